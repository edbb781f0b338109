/*
 * Drives the MyDateTimeSetup dialog against a fake master over TCP and checks both ends: what the
 * widgets show and what bytes the master received. init() builds a rig of master, manager and
 * project for each test row; openMaster() then connects, and openAndRead() also waits for the
 * dialog's first read. Expected records are written by recordBytes() and received ones read by
 * decodeRecord(), apart from the dialog's own code. A reply or fault must be set on the master
 * before the exchange it is to affect.
 */
#include "app/master/mydatetimesetup.h"

#include "core/com/myframedecenum.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvcomdevice.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimeZone>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace tstmydatetimesetup {

// Command numbers by which the tests pick frames out of the fake master's log: 29 asks for data,
// 31 writes it. The read on opening and the read back after a write both count under 29.
constexpr quint8 AskDataCommand = 29;
constexpr quint8 SetDataCommand = 31;
// Long enough that no periodic read runs unless a test asks for one.
constexpr int QuietAskMs = 60000;
// Retry ticks of exchanges the master answers: a repeat would come after half
// a minute, so however late a reply comes under load, it comes first. The
// tests of repeats keep the master silent and shorten the ticks.
constexpr int AnsweredTickMs = 1000;
constexpr int RepeatTickMs = 1;
// A bound for a loaded machine; every wait ends as soon as its condition holds.
constexpr int WaitMs = 30000;

// Finds a widget by its type and object name. A name changed in the form therefore still compiles
// and shows up only when the test runs, and the warning then says which one is gone.
template<typename T> T* child(QDialog& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

QPushButton* applyButton(QDialog& dialog)
{
    return child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Apply);
}

// The timer doubles as the tests' sign that a request has ended: it is stopped while a read or
// write is under way and started again afterwards, whether the exchange succeeded, was refused or
// ran out of repeats. Waiting for isActive() is thus waiting for the dialog to be idle.
QTimer* askTimer(QDialog& dialog)
{
    return dialog.findChild<QTimer*>(QStringLiteral("timerAskNtp"));
}

// The time settings record, built and read from the stream layout alone:
// version 2, enabled, zone (length and bytes), synchronised, servers (count,
// then UTF-16 strings), date (Julian day), time (ms), spec, and for a zone
// spec the zone id as a string.
struct NtpRecord
{
    bool enabled = true;
    QByteArray zone;
    bool synchronized = false;
    QStringList servers;
    QDate date;
    QTime time;
    qint8 spec = 0;
    QString specZone;
    bool complete = false;
};

// Writes the length in bytes, not characters, and then the UTF-16 units: "UTC" gives 6 followed by
// three units. An empty string gives 0 and nothing after it.
void appendUtf16(QDataStream& out, const QString& text)
{
    out << quint32(text.size() * 2);
    for (const QChar c : text)
        out << quint16(c.unicode());
}

// Builds the record field by field, so an error in the program's own writer is not repeated here.
// Only a zone spec gets its tail, the zone id; for an offset spec the caller has to append the
// four offset bytes itself, as readShowsMasterSettings() does.
QByteArray recordBytes(const NtpRecord& record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(2) << quint8(record.enabled) << quint32(record.zone.size());
    out.writeRawData(record.zone.constData(), record.zone.size());
    out << quint8(record.synchronized) << quint32(record.servers.size());
    for (const QString& server : record.servers)
        appendUtf16(out, server);
    // A worked case: 2024-03-09 goes out as Julian day 2460379 and 21:05:07 as 75907000 ms, the
    // clock time as given, without conversion to another zone.
    out << qint64(record.date.toJulianDay()) << quint32(record.time.msecsSinceStartOfDay()) << record.spec;
    if (record.spec == Qt::TimeZone)
        appendUtf16(out, record.specZone);
    return bytes;
}

// Returns false on a length that is odd, above 4096 bytes or cut short. The marker 0xFFFFFFFF that
// QDataStream writes for a null QString is odd and so is refused too: a server name must arrive as
// an empty string, not a null one, for the record to count as complete.
bool readUtf16(QDataStream& in, QString& text)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok || length % 2 != 0 || length > 4096)
        return false;
    text.clear();
    for (quint32 i = 0; i < length / 2; ++i) {
        quint16 unit = 0;
        in >> unit;
        text.append(QChar(unit));
    }
    return in.status() == QDataStream::Ok;
}

// Reads back what recordBytes() writes. On trouble it returns early with complete still false, so
// a test has to check complete before it relies on the other fields. An offset spec would leave
// its four bytes unread and end as incomplete too.
NtpRecord decodeRecord(const QByteArray& bytes)
{
    NtpRecord record;
    QDataStream in(bytes);
    qint32 version = 0;
    quint8 enabled = 0;
    quint8 synchronized = 0;
    quint32 zoneLength = 0;
    in >> version >> enabled >> zoneLength;
    if (version != 2 || zoneLength > 256)
        return record;
    record.zone.resize(int(zoneLength));
    in.readRawData(record.zone.data(), int(zoneLength));
    quint32 count = 0;
    in >> synchronized >> count;
    if (count > 16)
        return record;
    for (quint32 i = 0; i < count; ++i) {
        QString server;
        if (!readUtf16(in, server))
            return record;
        record.servers.append(server);
    }
    qint64 julianDay = 0;
    quint32 msecs = 0;
    in >> julianDay >> msecs >> record.spec;
    if (record.spec == Qt::TimeZone && !readUtf16(in, record.specZone))
        return record;
    record.enabled = enabled != 0;
    record.synchronized = synchronized != 0;
    record.date = QDate::fromJulianDay(julianDay);
    record.time = QTime::fromMSecsSinceStartOfDay(int(msecs));
    // atEnd() turns surplus bytes into a failure as well, so a record with anything extra after it
    // is not taken as complete.
    record.complete = in.status() == QDataStream::Ok && in.atEnd();
    return record;
}

// The zones the masters know, one per line in the program's resources. If the resource cannot be
// opened the list is empty, and the count of 425 in zonesOfPlatformAndList() fails first.
QStringList resourceZones()
{
    QFile file(QStringLiteral(":/docs/xjerv02-tz.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The ways a write can fail, each told in the dialog.
enum WriteFailure {
    OtherMaster,
    NoMasterNamed,
    Refused,
    Silent,
    Garbled,
    ClosedAtIdentity,
    ClosedAtWrite,
    ClosedBeforeApply,
};

// The question about the master's identity that goes out before a clock write; closing the
// connection on it ends the attempt with no write sent.
constexpr quint8 AskMasterIdCommand = 41;
// openMaster() gives this as the session's serial. Its low part 0x0100 is 256, the number in the
// XJERV02[256] of the dialog's messages.
constexpr quint32 SessionMaster = 0x52000100;

const QDateTime FixedNow(QDate(2026, 7, 14), QTime(10, 20, 30), Qt::LocalTime);

} // namespace tstmydatetimesetup

using namespace tstmydatetimesetup;

// Qt Test runs init() and cleanup() around each data row, so no row sees the project, session or
// recorded questions of another. The dialog under test is a local of each test and is destroyed
// before cleanup() takes down the manager and project it was given.
class TstMyDateTimeSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void refusedWithoutConnectedMaster_data();
    void refusedWithoutConnectedMaster();
    void readShowsMasterSettings_data();
    void readShowsMasterSettings();
    void zoneWithAZeroByteIsNotShown();
    void zoneUnknownHereIsShownAsSent();
    void zonesOfPlatformAndList();
    void projectZoneSelection_data();
    void projectZoneSelection();
    void applyWithoutNtpSendsManualTime_data();
    void applyWithoutNtpSendsManualTime();
    void applyWithNtpSendsNowInZone();
    void serverNames_data();
    void serverNames();
    void applyUnchangedLeavesProject_data();
    void applyUnchangedLeavesProject();
    void applyChangedStoresZoneAndNtpOnly();
    void noAnswerEndsRequest_data();
    void noAnswerEndsRequest();
    void refusalEndsRequest_data();
    void refusalEndsRequest();
    void damagedReplyEndsRequest();
    void periodicReadWhileIdle();
    void disconnectedMasterKeepsTrying();
    void linkDropDuringRetryEndsRequest();
    void writeFailureIsTold_data();
    void writeFailureIsTold();

private:
    bool openMaster(int tickMs = AnsweredTickMs);
    std::unique_ptr<MyDateTimeSetup> makeDialog();
    // Opens the dialog and waits for its first read to end.
    std::unique_ptr<MyDateTimeSetup> openAndRead();
    void apply(MyDateTimeSetup& dialog);
    void setProjectNtp(const QByteArray& zone, bool enabled);

    std::unique_ptr<TestTreatComPcRig> m_rig;
    // Stands in for the message boxes: it records each question in asked and replies with the
    // answers queued by addAnswer().
    std::unique_ptr<TestUserQuestion> m_answers;
    // The address the session is opened for.
    quint32 m_sessionMaster = SessionMaster;
};

void TstMyDateTimeSetup::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TstMyDateTimeSetup::init()
{
    MyDateTime::setFixed(FixedNow);
    MyDateTimeSetup::setAskNtpIntervalMs(QuietAskMs);
    m_sessionMaster = SessionMaster;
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_rig = std::make_unique<TestTreatComPcRig>();
    QVERIFY(m_rig->create());
    // The master's usual reply: NTP on and synchronised, Brussels time. Tests that do not set a
    // record of their own get it after a write too, whatever zone they sent.
    NtpRecord reply;
    reply.zone = "Europe/Brussels";
    reply.synchronized = true;
    reply.servers = QStringList{QStringLiteral("0.pool.ntp.org")};
    reply.date = QDate(2026, 7, 14);
    reply.time = QTime(12, 0, 5);
    reply.spec = Qt::TimeZone;
    reply.specZone = QStringLiteral("Europe/Brussels");
    m_rig->master->setNtpRecord(recordBytes(reply));
}

// Also restores the interval and the clock, which are static and would otherwise carry over into
// whatever runs next in the program.
void TstMyDateTimeSetup::cleanup()
{
    m_rig.reset();
    m_answers.reset();
    MyDateTimeSetup::setAskNtpIntervalMs(MyDateTimeSetup::DefaultAskNtpMs);
    MyDateTime::clearFixed();
}

// Listening comes before joinUrl(), which needs a master to connect to. The result is true only
// when the session has opened within WaitMs, so a failure of listen(), joinUrl() or the wait fails
// the calling test.
bool TstMyDateTimeSetup::openMaster(int tickMs)
{
    MyTreatComPc* manager = m_rig->manager.get();
    if (!m_rig->master->listen())
        return false;
    manager->setRetryTickMs(tickMs);
    manager->setRetryFloorMs(5);
    MyZvComDevice device;
    device.setUrl(m_rig->master->tcpUrl(), MyZvComDevice::TargetLan, true);
    device.setModType(MyZvComDevice::MODXJERV02);
    device.setSerial(m_sessionMaster);
    return manager->joinUrl(device)
        && waitForTreatComPc([manager] { return manager->getSessionState() == MyZvFtdi::SessionOpened; }, WaitMs);
}

// Does not wait for the first read, so a caller that needs the master's reply has to wait for it.
std::unique_ptr<MyDateTimeSetup> TstMyDateTimeSetup::makeDialog()
{
    auto dialog = std::make_unique<MyDateTimeSetup>(nullptr, m_rig->manager.get(), *m_rig->project);
    dialog->show();
    return dialog;
}

// Leaves the dialog idle with its first read ended. The master's log is cleared last, so the
// counts a test takes afterwards cover only its own writes and the read that follows them. Returns
// null when the session or the read does not come about, which callers check with QVERIFY.
std::unique_ptr<MyDateTimeSetup> TstMyDateTimeSetup::openAndRead()
{
    if (!openMaster())
        return nullptr;
    auto dialog = makeDialog();
    MyDateTimeSetup* shown = dialog.get();
    if (!waitForTreatComPc([shown] { return askTimer(*shown)->isActive(); }, WaitMs))
        return nullptr;
    m_rig->master->clearReceived();
    return dialog;
}

// Clicks the real button, so a disabled one cannot be passed over. A failed QVERIFY in here
// returns to the calling test, which goes on to its next line.
void TstMyDateTimeSetup::apply(MyDateTimeSetup& dialog)
{
    QPushButton* button = applyButton(dialog);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Changes a copy of the project's settings and stores it back. Clearing the modified flag at the
// end makes a later isModified() tell about the dialog alone. It has to run before the dialog is
// made, which takes its zone from the project.
void TstMyDateTimeSetup::setProjectNtp(const QByteArray& zone, bool enabled)
{
    MyParamGlobal& global = m_rig->project->getParamGlobal();
    MyNtpInfo info = global.getNtpInfo();
    info.setTimeZone(zone);
    info.setEnabled(enabled);
    global.setNtpInfo(info);
    m_rig->project->setModified(false);
}

void TstMyDateTimeSetup::form()
{
    QVERIFY(openMaster());
    auto dialog = makeDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Clock configuration"));
    QCOMPARE(child<QLabel>(*dialog, "labelMasterTime")->text(), QStringLiteral("-"));
    QCOMPARE(child<QLabel>(*dialog, "labelTzVal")->text(), QStringLiteral("-"));
    auto* servers = child<QLineEdit>(*dialog, "lineEditNtpServers");
    QCOMPARE(servers->text(), QStringLiteral("0.pool.ntp.org"));
    QCOMPARE(servers->toolTip(),
             QStringLiteral("List of space-separated NTP servers to use. i.e. \"0.pool.ntp.org 1.pool.ntp.org\""));
    auto* dst = child<QCheckBox>(*dialog, "chkDstAutoTz");
    QVERIFY(dst->isChecked());
    QVERIFY(!dst->isEnabled());
    QCOMPARE(dst->toolTip(), QStringLiteral("Daylight Saving Time is handled by timezone. It is not possible to override "
                                            "specifications of the selected timezone."));
    QCOMPARE(child<QGroupBox>(*dialog, "groupBoxManual")->toolTip(),
             QStringLiteral("Date/Time can be set manually when NTP is disabled"));
    QCOMPARE(child<QTimeEdit>(*dialog, "timeEdit")->time(), FixedNow.time());
    QCOMPARE(child<QCalendarWidget>(*dialog, "calendarWidget")->selectedDate(), FixedNow.date());
    QVERIFY(child<QGroupBox>(*dialog, "groupBoxTZ")->font().bold());
    QVERIFY(!child<QLabel>(*dialog, "labelContinentTZ")->font().bold());

    // NTP on: the manual setting is off, and the other way round.
    auto* ntp = child<QGroupBox>(*dialog, "groupBoxNtp");
    auto* manual = child<QGroupBox>(*dialog, "groupBoxManual");
    QVERIFY(ntp->isChecked());
    QVERIFY(!manual->isEnabled());
    ntp->setChecked(false);
    QVERIFY(manual->isEnabled());
    ntp->setChecked(true);
    QVERIFY(!manual->isEnabled());
}

void TstMyDateTimeSetup::refusedWithoutConnectedMaster_data()
{
    QTest::addColumn<bool>("withManager");
    QTest::newRow("no task manager") << false;
    QTest::newRow("not connected") << true;
}

void TstMyDateTimeSetup::refusedWithoutConnectedMaster()
{
    QFETCH(bool, withManager);
    MyDateTimeSetup dialog(nullptr, withManager ? m_rig->manager.get() : nullptr, *m_rig->project);
    // The question is asked by the time show() returns, while the closing has to come later from
    // the event loop: wait() counts only signals that arrive after it is called.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->asked.first().text, QStringLiteral("Please open a communication port."));
    QCOMPARE(m_answers->asked.first().buttons, MyUserQuestion::Buttons(MyUserQuestion::Ok));
    QVERIFY(finished.wait(WaitMs));
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    // Nothing else was done: no zones, no request, no timer.
    QCOMPARE(child<QComboBox>(dialog, "comboBoxContinentTZ")->count(), 0);
    QCOMPARE(dialog.getCurrentRequest(), qint32(MyDateTimeSetup::RequestIdle));
    QVERIFY(!askTimer(dialog)->isActive());
}

void TstMyDateTimeSetup::readShowsMasterSettings_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("synchronized");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("zoneText");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("synchronised") << true << true << QByteArray("Asia/Tokyo") << "Asia/Tokyo" << ":/Icons/YesVGreen"
                                  << "Enabled: true - Synchronized: true";
    QTest::newRow("not synchronised") << true << false << QByteArray("Asia/Tokyo") << "Asia/Tokyo"
                                      << ":/Icons/NoXRed" << "Enabled: true - Synchronized: false";
    QTest::newRow("disabled") << false << false << QByteArray("UTC") << "UTC" << ":/Icons/NoXRed"
                              << "Enabled: false - Synchronized: false";
}

void TstMyDateTimeSetup::readShowsMasterSettings()
{
    QFETCH(bool, enabled);
    QFETCH(bool, synchronized);
    QFETCH(QByteArray, zone);
    QFETCH(QString, zoneText);
    QFETCH(QString, picture);
    QFETCH(QString, toolTip);
    NtpRecord reply;
    reply.enabled = enabled;
    reply.synchronized = synchronized;
    reply.zone = zone;
    reply.date = QDate(2025, 12, 31);
    reply.time = QTime(23, 59, 58);
    // An offset spec carries its seconds from UTC after it, which recordBytes() leaves out: 0x0e10
    // is 3600, one hour.
    reply.spec = Qt::OffsetFromUTC;
    m_rig->master->setNtpRecord(recordBytes(reply) + QByteArray("\0\0\x0e\x10", 4)); // +01:00
    QVERIFY(openMaster());
    auto dialog = makeDialog();
    QVERIFY(waitForTreatComPc([&] { return askTimer(*dialog)->isActive(); }, WaitMs));

    const QList<FakeMasterFrame> asks = m_rig->master->receivedFrames(AskDataCommand);
    QCOMPARE(asks.size(), 1);
    QCOMPARE(asks.first().data, QByteArray::fromHex("5205"));
    QVERIFY(asks.first().ackRequested);
    QCOMPARE(child<QLabel>(*dialog, "labelTzVal")->text(), zoneText);
    auto* ntp = child<QLabel>(*dialog, "labelNtpVal");
    QCOMPARE(ntp->toolTip(), toolTip);
    QCOMPARE(ntp->pixmap(Qt::ReturnByValue).toImage(), QPixmap(picture).toImage());
    const QDateTime shown(reply.date, reply.time, Qt::OffsetFromUTC, 3600);
    QCOMPARE(child<QLabel>(*dialog, "labelMasterTime")->text(), shown.toString());
    QVERIFY(applyButton(*dialog)->isEnabled());
    QCOMPARE(askTimer(*dialog)->interval(), QuietAskMs);
    QCOMPARE(dialog->getCurrentRequest(), qint32(MyDateTimeSetup::RequestIdle));
}

// The framework reads a zone id up to its first zero: "Europe/Paris\0junk"
// would show, and go back, as Europe/Paris. The reply is damage: nothing of it
// is shown and the read ends.
void TstMyDateTimeSetup::zoneWithAZeroByteIsNotShown()
{
    NtpRecord reply;
    reply.enabled = false;
    reply.synchronized = true;
    // The explicit length 17 is 12 for Europe/Paris, one zero byte and 4 for junk; without it the
    // byte array would end at the zero and the case would test nothing.
    reply.zone = QByteArray("Europe/Paris\0junk", 17);
    reply.date = QDate(2025, 12, 31);
    reply.time = QTime(23, 59, 58);
    reply.spec = Qt::OffsetFromUTC;
    m_rig->master->setNtpRecord(recordBytes(reply) + QByteArray("\0\0\x0e\x10", 4));
    QVERIFY(openMaster());
    auto dialog = makeDialog();
    // Being idle is not enough to wait for, as the dialog may be idle before it has asked; the
    // frame in the master's log shows that the read was really sent.
    QVERIFY(waitForTreatComPc([&] { return dialog->getCurrentRequest() == MyDateTimeSetup::RequestIdle
                                           && !m_rig->master->receivedFrames(AskDataCommand).isEmpty(); },
                              WaitMs));
    QVERIFY(waitForTreatComPc([&] { return askTimer(*dialog)->isActive(); }, WaitMs));
    QVERIFY(!child<QLabel>(*dialog, "labelTzVal")->text().contains(QLatin1String("Europe/Paris")));
    const QDateTime sent(reply.date, reply.time, Qt::OffsetFromUTC, 3600);
    QVERIFY(child<QLabel>(*dialog, "labelMasterTime")->text() != sent.toString());
}

// A zone newer than this computer's zone database (as "Europe/Kyiv" is for
// one of before 2022) is the master's own: shown as sent, said unknown here.
void TstMyDateTimeSetup::zoneUnknownHereIsShownAsSent()
{
    NtpRecord reply;
    reply.enabled = true;
    reply.synchronized = true;
    // A made-up id, so no zone database can know it. It stands both as the record's zone and as
    // the zone of its date, and each label marks it as unknown in its own wording.
    reply.zone = "Mars/Olympus";
    reply.date = QDate(2025, 12, 31);
    reply.time = QTime(23, 59, 58);
    reply.spec = Qt::TimeZone;
    reply.specZone = QStringLiteral("Mars/Olympus");
    m_rig->master->setNtpRecord(recordBytes(reply));
    QVERIFY(openMaster());
    auto dialog = makeDialog();
    QVERIFY(waitForTreatComPc([&] { return askTimer(*dialog)->isActive(); }, WaitMs));
    QCOMPARE(dialog->getCurrentRequest(), qint32(MyDateTimeSetup::RequestIdle));
    QCOMPARE(child<QLabel>(*dialog, "labelTzVal")->text(), QStringLiteral("Mars/Olympus (unknown on this computer)"));
    QCOMPARE(child<QLabel>(*dialog, "labelMasterTime")->text(),
             QStringLiteral("2025-12-31 23:59:58 (Mars/Olympus, unknown on this computer)"));
}

void TstMyDateTimeSetup::zonesOfPlatformAndList()
{
    // A listed zone: a stored one the list lacks is appended to it.
    setProjectNtp("Europe/Brussels", true);
    QVERIFY(openMaster());
    auto dialog = makeDialog();
    const QStringList listed = resourceZones();
    QCOMPARE(listed.size(), 425);
    QStringList expected;
    // The expected list is the overlap of the two sources in the platform's order, so it holds on
    // computers whose zone databases differ. The combo must match it in content and order.
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        if (listed.contains(QString::fromLatin1(id)))
            expected.append(QString::fromLatin1(id));
    }
    auto* combo = child<QComboBox>(*dialog, "comboBoxContinentTZ");
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i) {
        QCOMPARE(combo->itemData(i).toByteArray(), combo->itemText(i).toLatin1());
        offered.append(combo->itemText(i));
    }
    QCOMPARE(offered, expected);
    QVERIFY(offered.contains(QStringLiteral("UTC")));
    QVERIFY(offered.contains(QStringLiteral("Europe/Brussels")));
    // Known to the platform but not to the masters.
    QVERIFY(!offered.contains(QStringLiteral("Asia/Qostanay")));
    QVERIFY(!offered.contains(QStringLiteral("Etc/GMT+5")));
}

void TstMyDateTimeSetup::projectZoneSelection_data()
{
    QTest::addColumn<QByteArray>("projectZone");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("appended");
    QTest::newRow("offered") << QByteArray("Asia/Tokyo") << "Asia/Tokyo" << false;
    // Shown as stored, so Apply keeps it.
    QTest::newRow("not offered") << QByteArray("Asia/Qostanay") << "Asia/Qostanay" << true;
    // Text and data part here: the text gets the remark, the data stays the plain id, which is
    // what Apply sends.
    QTest::newRow("unknown on this computer")
        << QByteArray("Mars/Olympus") << "Mars/Olympus (unknown on this computer)" << true;
}

void TstMyDateTimeSetup::projectZoneSelection()
{
    QFETCH(QByteArray, projectZone);
    QFETCH(QString, shown);
    QFETCH(bool, appended);
    setProjectNtp(projectZone, true);
    QCOMPARE(m_rig->project->getParamGlobalConst().getNtpInfo().getTimeZone(), projectZone);
    QVERIFY(openMaster());
    auto dialog = makeDialog();
    auto* combo = child<QComboBox>(*dialog, "comboBoxContinentTZ");
    QCOMPARE(combo->currentText(), shown);
    QCOMPARE(combo->currentData().toByteArray(), projectZone);
    // A zone the list lacks is added as the last entry, so being last stands for appended. This
    // needs an offered zone that is not itself the last one.
    QCOMPARE(combo->currentIndex() == combo->count() - 1, appended);
}

void TstMyDateTimeSetup::applyWithoutNtpSendsManualTime_data()
{
    QTest::addColumn<QByteArray>("projectZone");
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("a listed zone") << QByteArray("Europe/Brussels") << QByteArray("America/New_York");
    // The project's zone, which this computer's zone database lacks: the
    // date and time typed still go, in that zone.
    QTest::newRow("a zone unknown here") << QByteArray("Mars/Olympus") << QByteArray("Mars/Olympus");
}

void TstMyDateTimeSetup::applyWithoutNtpSendsManualTime()
{
    QFETCH(QByteArray, projectZone);
    QFETCH(QByteArray, zone);
    setProjectNtp(projectZone, true);
    auto dialog = openAndRead();
    QVERIFY(dialog);
    auto* ntp = child<QGroupBox>(*dialog, "groupBoxNtp");
    ntp->setChecked(false);
    auto* combo = child<QComboBox>(*dialog, "comboBoxContinentTZ");
    combo->setCurrentIndex(combo->findData(zone));
    QCOMPARE(combo->currentData().toByteArray(), zone);
    child<QCalendarWidget>(*dialog, "calendarWidget")->setSelectedDate(QDate(2024, 3, 9));
    child<QTimeEdit>(*dialog, "timeEdit")->setTime(QTime(21, 5, 7));
    apply(*dialog);
    QVERIFY(waitForTreatComPc([&] { return m_rig->master->clockWrites().size() == 1; }, WaitMs));

    // The whole write, byte by byte: type, kind 5, the guard word, the record.
    const QList<FakeMasterFrame> writes = m_rig->master->receivedFrames(SetDataCommand);
    QCOMPARE(writes.size(), 1);
    // The manual date and time go out exactly as typed, labelled with the chosen zone: 21:05:07
    // stays 21:05:07 for America/New_York. The server is still sent although NTP is off, and
    // synchronised goes out as false although the master's last reply said true.
    NtpRecord sent;
    sent.enabled = false;
    sent.zone = zone;
    sent.synchronized = false;
    sent.servers = QStringList{QStringLiteral("0.pool.ntp.org")};
    sent.date = QDate(2024, 3, 9);
    sent.time = QTime(21, 5, 7);
    sent.spec = Qt::TimeZone;
    sent.specZone = QString::fromLatin1(zone);
    QCOMPARE(writes.first().data, QByteArray::fromHex("5205") + QByteArray("GUARD") + recordBytes(sent));
    QVERIFY(writes.first().ackRequested);
    QCOMPARE(m_rig->master->clockWrites().first(), recordBytes(sent));

    // The acknowledge reads the settings back.
    QVERIFY(waitForTreatComPc([&] { return m_rig->master->receivedFrames(AskDataCommand).size() == 1; }, WaitMs));
    QVERIFY(waitForTreatComPc([&] { return askTimer(*dialog)->isActive(); }, WaitMs));
    QVERIFY(applyButton(*dialog)->isEnabled());
    // The fake master still answers with the record from init(), so the label shows its zone and
    // not the one just sent: the display follows the master's reply.
    QCOMPARE(child<QLabel>(*dialog, "labelTzVal")->text(), QStringLiteral("Europe/Brussels"));

    const MyNtpInfo stored = m_rig->project->getParamGlobalConst().getNtpInfo();
    QCOMPARE(stored.getTimeZone(), zone);
    QVERIFY(!stored.getEnabled());
    // In the second row the zone is unchanged, so the switch from NTP on to off is what marks the
    // project.
    QVERIFY(m_rig->project->isModified());
}

void TstMyDateTimeSetup::applyWithNtpSendsNowInZone()
{
    setProjectNtp("Asia/Tokyo", true);
    auto dialog = openAndRead();
    QVERIFY(dialog);
    // The hand-set date and time are not sent while NTP is on.
    child<QTimeEdit>(*dialog, "timeEdit")->setTime(QTime(1, 2, 3));
    apply(*dialog);
    QVERIFY(waitForTreatComPc([&] { return m_rig->master->clockWrites().size() == 1; }, WaitMs));
    const NtpRecord sent = decodeRecord(m_rig->master->clockWrites().first());
    QVERIFY(sent.complete);
    QVERIFY(sent.enabled);
    QCOMPARE(sent.zone, QByteArray("Asia/Tokyo"));
    // Now as the local clock shows it, relabelled with the zone.
    QCOMPARE(sent.date, FixedNow.date());
    QCOMPARE(sent.time, FixedNow.time());
    QCOMPARE(sent.spec, qint8(Qt::TimeZone));
    QCOMPARE(sent.specZone, QStringLiteral("Asia/Tokyo"));
}

// The text is split at every single space and empty parts are kept, so the count sent is the
// number of spaces plus one: "a.example  b.example" has two spaces and gives three names, the
// middle one empty.
void TstMyDateTimeSetup::serverNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("one") << "ntp.example.org" << QStringList{"ntp.example.org"};
    QTest::newRow("two, one space") << "a.example b.example" << QStringList{"a.example", "b.example"};
    QTest::newRow("two spaces: middle empty") << "a.example  b.example"
                                              << QStringList{"a.example", QString(), "b.example"};
    QTest::newRow("trailing space") << "a.example " << QStringList{"a.example", QString()};
}

void TstMyDateTimeSetup::serverNames()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, sent);
    auto dialog = openAndRead();
    QVERIFY(dialog);
    auto* edit = child<QLineEdit>(*dialog, "lineEditNtpServers");
    edit->clear();
    QTest::keyClicks(edit, typed);
    apply(*dialog);
    QVERIFY(waitForTreatComPc([&] { return m_rig->master->clockWrites().size() == 1; }, WaitMs));
    const NtpRecord record = decodeRecord(m_rig->master->clockWrites().first());
    // Also shows that an empty name was sent with length 0: readUtf16() refuses the null marker,
    // and the comparison below would not tell null from empty.
    QVERIFY(record.complete);
    QCOMPARE(record.servers, sent);
    // The project's servers are not the dialog's.
    QCOMPARE(m_rig->project->getParamGlobalConst().getNtpInfo().getServerList(),
             QList<QString>{QString::fromLatin1(MyNtpInfo::DefaultServer)});
}

void TstMyDateTimeSetup::applyUnchangedLeavesProject_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("offered") << QByteArray("Europe/Brussels");
    QTest::newRow("not offered") << QByteArray("Asia/Qostanay");
    QTest::newRow("unknown on this computer") << QByteArray("Mars/Olympus");
}

// Applying without a change must leave the project alone even for a zone that is not on offer: if
// the dialog fell back to an offered zone, the project would be marked as modified and its zone
// lost.
void TstMyDateTimeSetup::applyUnchangedLeavesProject()
{
    QFETCH(QByteArray, zone);
    setProjectNtp(zone, true);
    const MyNtpInfo before = m_rig->project->getParamGlobalConst().getNtpInfo();
    auto dialog = openAndRead();
    QVERIFY(dialog);
    apply(*dialog);
    QVERIFY(waitForTreatComPc([&] { return m_rig->master->clockWrites().size() == 1; }, WaitMs));
    QVERIFY(!m_rig->project->isModified());
    QVERIFY(m_rig->project->getParamGlobalConst().getNtpInfo() == before);
    const NtpRecord sent = decodeRecord(m_rig->master->clockWrites().first());
    QVERIFY(sent.enabled);
    QCOMPARE(sent.zone, zone);
}

// Only the zone and the NTP switch go to the project. The other fields get values unlike the
// dialog's own beforehand, so that one written back by mistake would show.
void TstMyDateTimeSetup::applyChangedStoresZoneAndNtpOnly()
{
    MyParamGlobal& global = m_rig->project->getParamGlobal();
    MyNtpInfo info = global.getNtpInfo();
    info.setTimeZone("Europe/Brussels");
    info.setServerList({QStringLiteral("keep.example")});
    info.setSynchronized(true);
    info.setDateTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), QTimeZone("Europe/Brussels")));
    global.setNtpInfo(info);
    m_rig->project->setModified(false);

    auto dialog = openAndRead();
    QVERIFY(dialog);
    auto* combo = child<QComboBox>(*dialog, "comboBoxContinentTZ");
    combo->setCurrentIndex(combo->findText(QStringLiteral("Asia/Tokyo")));
    child<QGroupBox>(*dialog, "groupBoxNtp")->setChecked(false);
    apply(*dialog);
    // Checked straight after the click, with no wait for the master: the project is changed by
    // Apply itself and does not depend on the answer.
    QVERIFY(m_rig->project->isModified());
    const MyNtpInfo stored = global.getNtpInfo();
    QCOMPARE(stored.getTimeZone(), QByteArray("Asia/Tokyo"));
    QVERIFY(!stored.getEnabled());
    QCOMPARE(stored.getServerList(), QList<QString>{QStringLiteral("keep.example")});
    QVERIFY(stored.getSynchronized());
    QCOMPARE(stored.getDateTime(), info.getDateTime());
    // Equal QDateTime values mean the same moment, which 02:04:05 UTC would satisfy as well; the
    // clock time is compared too, to see that the stored one is still in its zone.
    QCOMPARE(stored.getDateTime().time(), QTime(3, 4, 5));
    QVERIFY(waitForTreatComPc([&] { return m_rig->master->clockWrites().size() == 1; }, WaitMs));
}

void TstMyDateTimeSetup::noAnswerEndsRequest_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("read") << false;
    QTest::newRow("write") << true;
}

// A request without an answer is sent four times and then given up. For the write the dialog first
// gets a normal read at the slow tick, and only then is the master silenced and the tick
// shortened; for the read both must be in place before the dialog exists.
void TstMyDateTimeSetup::noAnswerEndsRequest()
{
    QFETCH(bool, write);
    std::unique_ptr<MyDateTimeSetup> dialog;
    if (write) {
        dialog = openAndRead();
        QVERIFY(dialog);
        m_rig->master->setClockWriteAnswer(FakeMaster::ClockWriteSilent);
        m_rig->manager->setRetryTickMs(RepeatTickMs);
        apply(*dialog);
        QVERIFY(waitForTreatComPc([&] { return !m_rig->master->clockWrites().isEmpty(); }, WaitMs));
    } else {
        m_rig->master->setSilentDataKind(MyDateTimeSetup::NtpDataKind);
        QVERIFY(openMaster(RepeatTickMs));
        dialog = makeDialog();
        QVERIFY(waitForTreatComPc([&] { return !m_rig->master->receivedFrames(AskDataCommand).isEmpty(); }, WaitMs));
    }
    // While the request runs, Apply is locked and the periodic read is held back, so that neither
    // starts a second request.
    QVERIFY(!applyButton(*dialog)->isEnabled());
    QVERIFY(!askTimer(*dialog)->isActive());
    // The number at the end is 1 for a write and 0 for a read. Qt Test fails the test if this
    // message does not come, so the line also proves that the time-out happened.
    QTest::ignoreMessage(QtDebugMsg, write ? "### !! Task timeout !! ### 1" : "### !! Task timeout !! ### 0");
    QVERIFY(waitForTreatComPc([&] { return askTimer(*dialog)->isActive(); }, WaitMs));
    QVERIFY(applyButton(*dialog)->isEnabled());
    QCOMPARE(dialog->getCurrentRequest(), qint32(MyDateTimeSetup::RequestIdle));
    // The first sending and three repeats; the last ones may still be on their way.
    const quint8 command = write ? SetDataCommand : AskDataCommand;
    QVERIFY(waitForTreatComPc([&] { return m_rig->master->receivedFrames(command).size() >= 4; }, WaitMs));
    QCOMPARE(m_rig->master->receivedFrames(command).size(), 4);
}

void TstMyDateTimeSetup::refusalEndsRequest_data()
{
    noAnswerEndsRequest_data();
}

void TstMyDateTimeSetup::refusalEndsRequest()
{
    QFETCH(bool, write);
    std::unique_ptr<MyDateTimeSetup> dialog;
    if (write) {
        dialog = openAndRead();
        QVERIFY(dialog);
        m_rig->master->setClockWriteAnswer(FakeMaster::ClockWriteNack, MyFrameDecEnum::ERRPARAM);
        QTest::ignoreMessage(QtWarningMsg, "Time settings request 1 refused by the master, code 13");
        apply(*dialog);
        QVERIFY(waitForTreatComPc([&] { return !m_rig->master->clockWrites().isEmpty(); }, WaitMs));
    } else {
        m_rig->master->setCommandFault(AskDataCommand, FakeMaster::nack(MyFrameDecEnum::ERRPARAM));
        QTest::ignoreMessage(QtWarningMsg, "Time settings request 0 refused by the master, code 13");
        QVERIFY(openMaster());
        dialog = makeDialog();
    }
    QVERIFY(waitForTreatComPc([&] { return askTimer(*dialog)->isActive(); }, WaitMs));
    QVERIFY(applyButton(*dialog)->isEnabled());
    QCOMPARE(dialog->getCurrentRequest(), qint32(MyDateTimeSetup::RequestIdle));
    // Nothing is repeated after the refusal, and a write refused reads nothing back.
    runForTreatComPc(100);
    QCOMPARE(m_rig->master->receivedFrames(write ? SetDataCommand : AskDataCommand).size(), 1);
    // In the write case the log was cleared by openAndRead(), so a read counted here would be one
    // that followed the refused write.
    QCOMPARE(m_rig->master->receivedFrames(AskDataCommand).size(), write ? 0 : 1);
}

void TstMyDateTimeSetup::damagedReplyEndsRequest()
{
    // Version 9: no reader knows it.
    m_rig->master->setNtpRecord(QByteArray::fromHex("00000009"));
    QTest::ignoreMessage(QtWarningMsg, "Unreadable time settings from the master");
    QVERIFY(openMaster());
    auto dialog = makeDialog();
    QVERIFY(waitForTreatComPc([&] { return askTimer(*dialog)->isActive(); }, WaitMs));
    QVERIFY(applyButton(*dialog)->isEnabled());
    QCOMPARE(child<QLabel>(*dialog, "labelTzVal")->text(), QStringLiteral("-"));
}

void TstMyDateTimeSetup::periodicReadWhileIdle()
{
    MyDateTimeSetup::setAskNtpIntervalMs(30);
    QVERIFY(openMaster());
    auto dialog = makeDialog();
    // The first read comes from opening the dialog, so three mean that the timer ran at least
    // twice and was started again after a read.
    QVERIFY(waitForTreatComPc([&] { return m_rig->master->receivedFrames(AskDataCommand).size() >= 3; }, WaitMs));
    QVERIFY(waitForTreatComPc([&] { return askTimer(*dialog)->isActive(); }, WaitMs));
    QCOMPARE(askTimer(*dialog)->interval(), 30);
}

void TstMyDateTimeSetup::disconnectedMasterKeepsTrying()
{
    auto dialog = openAndRead();
    QVERIFY(dialog);
    MyTreatComPc* manager = m_rig->manager.get();
    m_rig->master->closeAll();
    QVERIFY(waitForTreatComPc([manager] { return !manager->isConnected(); }, WaitMs));
    MyDateTimeSetup::setAskNtpIntervalMs(20);
    // Apply is told at once; the periodic reads end as aborted, silently, and the timer goes on.
    m_answers->addAnswer(MyUserQuestion::Ok);
    apply(*dialog);
    QVERIFY(waitForTreatComPc([&] { return !m_answers->asked.isEmpty(); }, WaitMs));
    runForTreatComPc(100);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().text, QStringLiteral("XJERV02[256] is not connected: its clock was not set."));
    // Cleared in openAndRead(), the log stays empty: neither the write nor the periodic reads
    // reached the master.
    QVERIFY(m_rig->master->receivedFrames().isEmpty());
    QVERIFY(applyButton(*dialog)->isEnabled());
    QVERIFY(askTimer(*dialog)->isActive());
    QCOMPARE(askTimer(*dialog)->interval(), 20);
    QCOMPARE(dialog->getCurrentRequest(), qint32(MyDateTimeSetup::RequestIdle));
}

// The write has left but its answer has not come when the link goes, so the message can only say
// that the clock may not be set. The drop itself must end the request; a dialog waiting for
// repeats would keep Apply locked.
void TstMyDateTimeSetup::linkDropDuringRetryEndsRequest()
{
    auto dialog = openAndRead();
    QVERIFY(dialog);
    MyTreatComPc* manager = m_rig->manager.get();
    m_rig->master->setClockWriteAnswer(FakeMaster::ClockWriteSilent);
    m_answers->addAnswer(MyUserQuestion::Ok);
    apply(*dialog);
    QVERIFY(waitForTreatComPc([&] { return !m_rig->master->clockWrites().isEmpty(); }, WaitMs));
    QVERIFY(!applyButton(*dialog)->isEnabled());
    // The link drops while the write waits for its answer, 300 s before its first repeat.
    m_rig->master->closeAll();
    QVERIFY(waitForTreatComPc([manager] { return !manager->isConnected(); }, WaitMs));
    QVERIFY(waitForTreatComPc([&] { return !m_answers->asked.isEmpty(); }, WaitMs));
    QCOMPARE(m_answers->asked.first().text,
             QStringLiteral("The connection to XJERV02[256] was lost: its clock may not be set."));
    QVERIFY(applyButton(*dialog)->isEnabled());
    QVERIFY(child<QDialogButtonBox>(*dialog, "buttonBox")->isEnabled());
    QVERIFY(askTimer(*dialog)->isActive());
    QCOMPARE(dialog->getCurrentRequest(), qint32(MyDateTimeSetup::RequestIdle));
}

// The texts keep two outcomes apart. "Was not set" is for a write that never went out or that the
// master refused; "may not be set" is for one that went out and got no usable answer. The last
// column counts the writes the fake master recorded: 4 is the first sending and three repeats, and
// a write on which it closes the connection counts as 0.
void TstMyDateTimeSetup::writeFailureIsTold_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("writes");
    QTest::newRow("another master on the connection")
        << int(OtherMaster)
        << "XJERV02[256]: the master on its connection is 52000200, not 52000100.\nNo clock was set." << 0;
    QTest::newRow("the session names no master")
        << int(NoMasterNamed) << "The project names no master for this connection: no clock was set." << 0;
    QTest::newRow("refused") << int(Refused)
                             << "XJERV02[256] refused the clock settings (error 13): its clock was not set." << 1;
    QTest::newRow("silent") << int(Silent) << "XJERV02[256] did not answer: its clock may not be set." << 4;
    QTest::newRow("garbled acknowledge") << int(Garbled) << "XJERV02[256] did not answer: its clock may not be set."
                                         << 4;
    QTest::newRow("connection closed at the identity question")
        << int(ClosedAtIdentity) << "The connection to XJERV02[256] was lost: its clock was not set." << 0;
    QTest::newRow("connection closed at the write")
        << int(ClosedAtWrite) << "The connection to XJERV02[256] was lost: its clock may not be set." << 0;
    QTest::newRow("connection closed before Apply")
        << int(ClosedBeforeApply) << "XJERV02[256] is not connected: its clock was not set." << 0;
}

// Each failure is arranged at the moment it has to strike, and then the same checks follow for
// all: one warning box, the same text in the dialog's time label, Apply free again and the
// expected number of writes.
void TstMyDateTimeSetup::writeFailureIsTold()
{
    QFETCH(int, failure);
    QFETCH(QString, told);
    QFETCH(int, writes);
    // openMaster() reads this when the session opens, so it must be set before openAndRead().
    if (failure == NoMasterNamed)
        m_sessionMaster = 0;
    if (failure == OtherMaster)
        m_rig->master->setAbsoluteAddress(0x52000200);
    auto dialog = openAndRead();
    QVERIFY(dialog);
    MyTreatComPc* manager = m_rig->manager.get();
    switch (failure) {
    case Refused:
        m_rig->master->setClockWriteAnswer(FakeMaster::ClockWriteNack, MyFrameDecEnum::ERRPARAM);
        QTest::ignoreMessage(QtWarningMsg, "Time settings request 1 refused by the master, code 13");
        break;
    case Silent:
        m_rig->master->setClockWriteAnswer(FakeMaster::ClockWriteSilent);
        manager->setRetryTickMs(RepeatTickMs);
        QTest::ignoreMessage(QtDebugMsg, "### !! Task timeout !! ### 1");
        break;
    case Garbled:
        // The write arrives but its acknowledge is unreadable, which counts as no answer: it is
        // repeated as for silence and given up with the same text.
        m_rig->master->setCommandFault(SetDataCommand, FakeMaster::garble());
        manager->setRetryTickMs(RepeatTickMs);
        QTest::ignoreMessage(QtDebugMsg, "### !! Task timeout !! ### 1");
        break;
    case ClosedAtIdentity:
        m_rig->master->setCommandFault(AskMasterIdCommand, FakeMaster::close());
        break;
    case ClosedAtWrite:
        m_rig->master->setCommandFault(SetDataCommand, FakeMaster::close());
        break;
    case ClosedBeforeApply:
        m_rig->master->closeAll();
        // The manager has to have noticed the loss before Apply, or this would turn into one of
        // the two cases above.
        QVERIFY(waitForTreatComPc([manager] { return !manager->isConnected(); }, WaitMs));
        break;
    default:
        break;
    }
    m_answers->addAnswer(MyUserQuestion::Ok);
    apply(*dialog);
    // Told as soon as it is known: no wait for a repeat 300 s later.
    QVERIFY(waitForTreatComPc([&] { return !m_answers->asked.isEmpty(); }, WaitMs));
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconWarning);
    QCOMPARE(m_answers->asked.first().text, told);
    QCOMPARE(child<QLabel>(*dialog, "labelMasterTime")->text(), told);
    // The reason's lines take room from nothing: the window grows to show them and the calendar whole.
    const QLabel* label = child<QLabel>(*dialog, "labelMasterTime");
    const QCalendarWidget* calendar = child<QCalendarWidget>(*dialog, "calendarWidget");
    // The window grows in later layout events, so the sizes are tried again until they fit.
    // heightForWidth() gives the height the label's wrapped lines need at its present width.
    QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(QStringLiteral("label %1 high, needs %2").arg(label->height()).arg(
                     label->heightForWidth(label->width()))));
    QTRY_VERIFY2(calendar->height() >= calendar->sizeHint().height(),
                 qPrintable(QStringLiteral("calendar %1 high, needs %2").arg(calendar->height()).arg(
                     calendar->sizeHint().height())));
    QVERIFY(applyButton(*dialog)->isEnabled());
    QCOMPARE(dialog->getCurrentRequest(), qint32(MyDateTimeSetup::RequestIdle));
    // The box can appear while the last repeats are still on their way; waiting for at least the
    // expected number and then comparing exactly catches both too few and too many.
    QVERIFY(waitForTreatComPc([&] { return m_rig->master->clockWrites().size() >= writes; }, WaitMs));
    QCOMPARE(m_rig->master->clockWrites().size(), writes);
    // A write not sent reads nothing back either.
    if (writes == 0)
        QCOMPARE(m_rig->master->receivedFrames(SetDataCommand).size(), failure == ClosedAtWrite ? 1 : 0);
}

AMBERVAULT_TEST_WIDGETS(TstMyDateTimeSetup)
#include "tst_mydatetimesetup.moc"
