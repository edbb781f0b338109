/*
 * Exercises the meter dialog by typing into its widgets, calling its status callbacks and emitting
 * the signals it listens to, then reading back the labels, the task step and the module behind it.
 * The init slot builds a fresh rig with one meter module, the tests open the dialog on that
 * module's I/O, and cleanup tears the rig down. Meter replies are mostly built by hand and emitted
 * from the manager, so the step sequence can be followed without a session. The last test instead
 * runs a real session against a fake master and checks the bytes that travel.
 */
#include "app/sensors/unibato01form.h"
#include "core/com/myframedec.h"
#include "core/com/mymoduleexchange.h"
#include "core/foundation/mydatetime.h"
#include "core/io/qelecio.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "sensorsrig.h"
#include "support/fakemaster.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QtEndian>

using namespace SensorsTest;

namespace Unibato01FormTest {

// Sends a real mouse click instead of calling accept or reject, so the button wiring is tested
// too. The box must hold the requested standard button, since button() gives null for one it
// lacks.
void unibatoPress(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBoxOKCancel")->button(which), Qt::LeftButton);
}

// A CODATA reply of the meter: type, 7, a sequence byte, then the counter record.
MyFrameDec counterReply(quint8 type, quint8 year, quint8 month, quint8 day, quint64 wattSeconds)
{
    // The reply is 22 bytes: 3 of header, 3 of date, 8 of counter and 8 zeros. The year is an
    // offset from 2000, so 26, 2, 14 is shown as 14 February 2026.
    QByteArray data;
    data.append(char(type)).append(char(7)).append(char(0));
    data.append(char(year)).append(char(month)).append(char(day));
    uchar counter[8];
    // The counter travels with its high byte first: 36000000 becomes 00 00 00 00 02 25 51 00.
    qToBigEndian(wattSeconds, counter);
    // The length is given because the counter holds zero bytes. Without it, append would stop at
    // the first zero and usually add nothing.
    data.append(reinterpret_cast<const char*>(counter), 8);
    data.append(QByteArray(8, '\0'));
    MyFrameDec frame;
    frame.setCommand(MyFrameDecEnum::CODATA, data);
    return frame;
}

// Builds a reply that counts by its command alone. The reset test uses it for the hello and for
// the acknowledge, whose data is empty here.
MyFrameDec replyOf(MyFrameDecEnum::HDR_Command command)
{
    MyFrameDec frame;
    frame.setCommand(command, QByteArray());
    return frame;
}

} // namespace Unibato01FormTest

using namespace Unibato01FormTest;

// The rig owns the project, the manager and the scripted answers to message boxes. m_module is a
// plain pointer to the module added through that rig, so cleanup clears both together.
class TestUnibato01Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnTheMeter();
    void refusals_data();
    void refusals();
    void okWritesNameAndFrequency();
    void cancelWritesNothing();
    void counterRead_data();
    void counterRead();
    void resetAfterConfirmation_data();
    void resetAfterConfirmation();
    void pushesOfTheEditedIoRefresh();
    void onlyTheMetersOwnPushesAreRead_data();
    void onlyTheMetersOwnPushesAreRead();
    void readFromTheMeterBehindAFakeMaster();

private:
    // The dialog is given this I/O and not the module, yet it also edits the module's name and
    // frequency: it has to find the module from the I/O.
    QElecIo* meter() const { return ObjectEditorsRig::io<QElecIo>(m_module, QBaseIoDefs::TypeElecIo); }
    // The caller owns the dialog. Held in a local, it is destroyed when the test returns, before
    // cleanup releases the manager and project it uses.
    std::unique_ptr<unibato01form> open() { return std::make_unique<unibato01form>(nullptr, meter(), m_rig->manager.get()); }

    std::unique_ptr<ObjectEditorsRig> m_rig;
    QMonElecModule* m_module = nullptr;
};

// Runs before each data row as well as before each plain test, so no row sees what an earlier one
// wrote into the module.
void TestUnibato01Form::init()
{
    MyStatusData::registerMetaType();
    TestTreatComPcRig::registerTypes();
    m_rig = std::make_unique<ObjectEditorsRig>();
    m_module = dynamic_cast<QMonElecModule*>(addUnderMaster(*m_rig, QBaseModuleDefs::XUNIBATO01));
    // A failed check in init makes Qt Test skip the test function, so the tests can use m_module
    // and meter() without checking them again.
    QVERIFY(m_module && meter());
}

// Also runs after a failed test. A test that stops halfway with the clock fixed at 5 November 2027
// therefore cannot pass that date on to the next one.
void TestUnibato01Form::cleanup()
{
    MyDateTime::clearFixed();
    m_rig.reset();
    m_module = nullptr;
}

void TestUnibato01Form::opensOnTheMeter()
{
    // Set before the dialog opens, because the combo is filled from the module at construction. 60
    // Hz differs from the module's initial 50 Hz, so a combo left at its first entry would be
    // noticed.
    m_module->setFrequency(MyZvEnum::Freq60Hz);
    auto dialog = open();
    QVERIFY(m_rig->answers.asked.isEmpty());
    QCOMPARE(meter()->getIoName(), QStringLiteral("Single phase meter"));
    QCOMPARE(child<QLineEdit>(*dialog, "leIoName")->text(), QStringLiteral("Single phase meter"));
    QCOMPARE(child<QComboBox>(*dialog, "cbFreq")->currentText(), QStringLiteral("60Hz"));
    QCOMPARE(child<QComboBox>(*dialog, "cbFreq")->count(), 2);
    // A dash stands for a counter that has not been read yet. It is distinct from a reading of
    // zero, which is shown as "0 Wh".
    QCOMPARE(child<QLabel>(*dialog, "labelReadingConsumption")->text(), QStringLiteral("-"));
    QCOMPARE(child<QTabWidget>(*dialog, "tabWidget")->count(), 2);
    QCOMPARE(statusEntries(*dialog), addressesOf({meter()}));
    // StepEnded is also the resting state: opening the dialog asks the meter nothing.
    QCOMPARE(dialog->getTaskStep(), int(unibato01form::StepEnded));
    // The connection is switched while the dialog is open, so the display has to follow the change
    // and not just the state found at opening.
    QVERIFY(showsConnection(*dialog, false));
    setConnected(*m_rig, true);
    QVERIFY(showsConnection(*dialog, true));
}

void TestUnibato01Form::refusals_data()
{
    QTest::addColumn<int>("manager"); // 0 none, 1 without project, 2 the rig's
    QTest::addColumn<bool>("withIo");
    QTest::addColumn<QString>("text");
    // Both the manager and the I/O are missing in this row. The expected text is the one about the
    // port, which fixes the order of the two checks.
    QTest::newRow("no task manager first") << 0 << false << "Please open a communication port.";
    QTest::newRow("no project") << 1 << true << "No OBX file opened.";
    QTest::newRow("no I/O") << 2 << false << "Invalid Io.";
}

void TestUnibato01Form::refusals()
{
    QFETCH(int, manager);
    QFETCH(bool, withIo);
    QFETCH(QString, text);
    MyTreatComPc bare(*m_rig->settings, nullptr);
    // The "manager" column is the index into this array: 0 gives null, 1 the manager built without
    // a project, 2 the rig's own.
    MyTreatComPc* managers[] = {nullptr, &bare, m_rig->manager.get()};
    unibato01form dialog(nullptr, withIo ? meter() : nullptr, managers[manager]);
    dialog.show();
    QVERIFY(refusedWith(*m_rig, dialog, QStringLiteral("Error"), text));
}

void TestUnibato01Form::okWritesNameAndFrequency()
{
    auto dialog = open();
    // The two name fields have different targets: leIoName goes to the I/O and editName to the
    // module.
    typeInto(child<QLineEdit>(*dialog, "leIoName"), QStringLiteral("Garage meter"));
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Garage"));
    child<QComboBox>(*dialog, "cbFreq")->setCurrentIndex(1);
    unibatoPress(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(meter()->getIoName(), QStringLiteral("Garage meter"));
    QCOMPARE(m_module->getModuleName(), QStringLiteral("Garage"));
    QCOMPARE(m_module->getFrequency(), MyZvEnum::Freq60Hz);
}

void TestUnibato01Form::cancelWritesNothing()
{
    // The module's starting name is read here because the test has no literal for it. The I/O name
    // and the frequency have known starting values and are compared with those.
    const QString name = m_module->getModuleName();
    auto dialog = open();
    typeInto(child<QLineEdit>(*dialog, "leIoName"), QStringLiteral("Other"));
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Other"));
    child<QComboBox>(*dialog, "cbFreq")->setCurrentIndex(1);
    unibatoPress(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(meter()->getIoName(), QStringLiteral("Single phase meter"));
    QCOMPARE(m_module->getModuleName(), name);
    QCOMPARE(m_module->getFrequency(), MyZvEnum::Freq50Hz);
}

void TestUnibato01Form::counterRead_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint64>("wattSeconds");
    QTest::addColumn<QString>("energy"); // empty: the reply is not taken
    // The counter is in watt-seconds: 36000000 / 3600 = 10000 Wh, shown as 10 kWh.
    QTest::newRow("10 kWh") << 46 << quint64(36000000) << "10 kWh";
    // Type 47 is not the type this meter replies with, 46. The same counter value is used as
    // above, so the type alone decides.
    QTest::newRow("three-phase reply ignored") << 47 << quint64(36000000) << "";
    QTest::newRow("0 Wh") << 46 << quint64(0) << "0 Wh";
}

// Ask-status reads the counter; only the matched reply of the meter's own
// type is decoded, and the counter line tells since when it counts.
void TestUnibato01Form::counterRead()
{
    QFETCH(int, type);
    QFETCH(quint64, wattSeconds);
    QFETCH(QString, energy);
    auto dialog = open();
    dialog->cb_statusWidget_askStatusRequested(0);
    QCOMPARE(dialog->getTaskStep(), int(unibato01form::StepCounterAsked));
    // The step is checked straight after the emit, so the dialog must handle the frame within the
    // signal call. A queued connection would fail the next checks.
    emit m_rig->manager->newFrameReceived(counterReply(quint8(type), 26, 2, 14, wattSeconds));
    auto* line = child<QLabel>(*dialog, "labelReadingConsumption");
    // A reply that is not taken must not end the step either: the dialog goes on waiting for the
    // right one.
    if (energy.isEmpty()) {
        QCOMPARE(line->text(), QStringLiteral("-"));
        QCOMPARE(dialog->getTaskStep(), int(unibato01form::StepCounterAsked));
        return;
    }
    QCOMPARE(dialog->getTaskStep(), int(unibato01form::StepEnded));
    // The expected date uses the same system locale and short format as the dialog, so the test
    // does not depend on the language of the machine.
    QCOMPARE(line->text(), QStringLiteral("%1 since %2")
                               .arg(energy, QLocale::system().toString(QDate(2026, 2, 14), QLocale::ShortFormat)));
}

void TestUnibato01Form::resetAfterConfirmation_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("sent");
    QTest::newRow("Yes") << int(MyUserQuestion::Yes) << true;
    QTest::newRow("No") << int(MyUserQuestion::No) << false;
}

void TestUnibato01Form::resetAfterConfirmation()
{
    QFETCH(int, answer);
    QFETCH(bool, sent);
    MyDateTime::setFixed(QDateTime(QDate(2027, 11, 5), QTime(10, 0)));
    auto dialog = open();
    // This is the record without the three header bytes: 1a 02 0e is 26, 2, 14 and 02255100 is
    // 36000000 watt-seconds. Decoding it does not touch the counter line, which is still a dash at
    // the end.
    dialog->monoElecDecodeAbso(QByteArray::fromHex("1a020e0000000002255100") + QByteArray(8, '\0'));
    // One answer is scripted, for the confirmation. The box about the lost connection, which
    // follows a Yes, has none of its own.
    m_rig->answers.addAnswer(MyUserQuestion::Button(answer));
    dialog->cb_statusWidget_clearRequested(0);
    // Without a session the reset's first frame cannot leave: a second box says so.
    QCOMPARE(m_rig->answers.asked.size(), sent ? 2 : 1);
    QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Reset counters"));
    QCOMPARE(m_rig->answers.asked.first().text, QStringLiteral("Do you really want to reset counters ?"));
    if (sent)
        QCOMPARE(m_rig->answers.asked.last().text,
                 QStringLiteral("The counters of %1 were not reset: the connection to the master was lost.")
                     .arg(m_module->getRefName()));
    if (!sent) {
        QCOMPARE(dialog->getTaskStep(), int(unibato01form::StepEnded));
        return;
    }
    // The reset goes forward by replies: StepReset waits for the hello, StepResetSent for the
    // acknowledge, and then the dialog is back at StepEnded.
    QCOMPARE(dialog->getTaskStep(), int(unibato01form::StepReset));
    emit m_rig->manager->newFrameReceived(replyOf(MyFrameDecEnum::COHELLO));
    QCOMPARE(dialog->getTaskStep(), int(unibato01form::StepResetSent));
    emit m_rig->manager->newFrameReceived(replyOf(MyFrameDecEnum::COACKN));
    QCOMPARE(dialog->getTaskStep(), int(unibato01form::StepEnded));
    // No read follows: the line keeps what it showed.
    QCOMPARE(child<QLabel>(*dialog, "labelReadingConsumption")->text(), QStringLiteral("-"));
}

void TestUnibato01Form::pushesOfTheEditedIoRefresh()
{
    auto dialog = open();
    const QStringList before = statusTexts(*dialog);
    MyElecIoStatus status;
    status.setVoltage(MyZvEnum::ElecPhaseL1, 231);
    // The I/O already holds the new voltage before the first push. A refresh caused by the update
    // itself, or by the push of the wrong type, would therefore show up in the first comparison.
    meter()->updateStatus(status);
    auto push = QSharedPointer<MyStatusData>::create();
    push->setAdrAbsolue(m_module->getAbsoluteAdr());
    push->setType(QBaseIoDefs::TypeTempIo);
    push->setIoStatusList({qMakePair(0, QVariant(1))});
    emit m_rig->project->moduleStatusChanged(push, false);
    QCOMPARE(statusTexts(*dialog), before);
    // The same push object is sent again with nothing but its type changed, so the type is what
    // makes the dialog read it.
    push->setType(QBaseIoDefs::TypeElecIo);
    emit m_rig->project->moduleStatusChanged(push, false);
    QVERIFY(statusTexts(*dialog) != before);
}

void TestUnibato01Form::onlyTheMetersOwnPushesAreRead_data()
{
    QTest::addColumn<int>("addressShift");   // from the meter's address
    QTest::addColumn<int>("ioType");
    QTest::addColumn<int>("pushes");
    QTest::addColumn<bool>("refreshed");
    QTest::newRow("another module's push") << 1 << int(QBaseIoDefs::TypeElecIo) << 1 << false;
    // The large counts are there for the log check: a single line per push would give 2000 lines
    // here.
    QTest::newRow("a burst of other modules' pushes") << 7 << int(QBaseIoDefs::TypeElecIo) << 2000 << false;
    QTest::newRow("another module's push of another type") << 2 << int(QBaseIoDefs::TypeTorIo) << 50 << false;
    QTest::newRow("the meter's push of another I/O type") << 0 << int(QBaseIoDefs::TypeTempIo) << 10 << false;
    QTest::newRow("the meter's own push") << 0 << int(QBaseIoDefs::TypeElecIo) << 1 << true;
    QTest::newRow("a burst of the meter's own pushes") << 0 << int(QBaseIoDefs::TypeElecIo) << 200 << true;
}

// The dialog hears every push of the project: it reads only the meter's own,
// and logs none of them.
void TestUnibato01Form::onlyTheMetersOwnPushesAreRead()
{
    QFETCH(int, addressShift);
    QFETCH(int, ioType);
    QFETCH(int, pushes);
    QFETCH(bool, refreshed);
    auto dialog = open();
    const QStringList before = statusTexts(*dialog);
    MyElecIoStatus status;
    status.setVoltage(MyZvEnum::ElecPhaseL1, 231);
    meter()->updateStatus(status);
    auto push = QSharedPointer<MyStatusData>::create();
    // A shift of 0 keeps the meter's own address; 1, 2 and 7 turn the push into one from another
    // module.
    push->setAdrAbsolue(m_module->getAbsoluteAdr() + quint32(addressShift));
    push->setType(QBaseIoDefs::TypeIo(ioType));
    push->setIoStatusList({qMakePair(0, QVariant(1))});
    QStringList logged;
    {
        // The capture lives in its own block so that it covers the pushes and nothing else. The
        // lines are copied out before the block ends.
        const TestLog::Lines log(false);
        for (int n = 0; n < pushes; ++n)
            emit m_rig->project->moduleStatusChanged(push, false);
        logged = log.lines();
    }
    QVERIFY2(logged.isEmpty(), qPrintable(logged.mid(0, 3).join('\n')));
    // Compares two truth values: a row that expects no refresh fails if the texts changed, and the
    // other rows fail if they did not.
    QCOMPARE(statusTexts(*dialog) != before, refreshed);
}

// The whole read through a master: the request carries the type and 7,
// and the meter's reply lands on the counter line.
void TestUnibato01Form::readFromTheMeterBehindAFakeMaster()
{
    // This test has a second rig with a real session. The rig made by init still supplies the
    // scripted answer to the reset question.
    TestTreatComPcRig com;
    QVERIFY(com.create(true));
    QMonElecModule* module = dynamic_cast<QMonElecModule*>(
        com.project->CreateModuleItem(QBaseModuleDefs::XUNIBATO01, 0x55, QVersionNumber(1)));
    QVERIFY(module);
    com.master->addLightModule(module->getAbsoluteAdr());
    // Describes the frame the dialog's request will arrive as, so that the fake can address its
    // reply. The sender type is known once the session is open, which is why txType is filled in
    // after com.open().
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.rxType = 3;
    request.rxAddr = module->getAbsoluteAdr();
    QVERIFY(com.open());
    request.txType = quint8(com.manager->getPcComType());
    const MyFrameDec reply = counterReply(46, 25, 12, 31, 7200);
    // The script is chosen by the first data bytes of the request: 2e is 46, the meter's type,
    // followed by 07. The counter of 7200 watt-seconds is 2 Wh.
    com.master->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("2e07"),
                             {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODATA, reply.getConstData()).toWire()});
    unibato01form dialog(nullptr, ObjectEditorsRig::io<QElecIo>(module, QBaseIoDefs::TypeElecIo), com.manager.get());
    dialog.cb_statusWidget_askStatusRequested(0);
    // StepEnded is also the state before the request. The wait is meaningful because the callback
    // has already moved the step to StepCounterAsked when it returns.
    QVERIFY(waitForTreatComPc([&dialog] { return dialog.getTaskStep() == unibato01form::StepEnded; }, 5000));
    QCOMPARE(child<QLabel>(dialog, "labelReadingConsumption")->text(),
             QStringLiteral("2 Wh since %1").arg(QLocale::system().toString(QDate(2025, 12, 31), QLocale::ShortFormat)));
    // The reset: the hello, then the record with the guard word and today.
    MyDateTime::setFixed(QDateTime(QDate(2027, 11, 5), QTime(10, 0)));
    com.master->setScriptFor(MyFrameDecEnum::COSETDATA, QByteArray::fromHex("2e07"),
                             {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COACKN, QByteArray()).toWire()});
    m_rig->answers.addAnswer(MyUserQuestion::Yes);
    dialog.cb_statusWidget_clearRequested(0);
    QVERIFY(waitForTreatComPc([&dialog] { return dialog.getTaskStep() == unibato01form::StepEnded; }, 5000));
    QByteArray record;
    // Runs through all received frames and keeps the last matching one, which is the reset record.
    for (const FakeMasterFrame& frame : com.master->receivedFrames()) {
        if (frame.rxAddr == module->getAbsoluteAdr() && frame.command == MyFrameDecEnum::COSETDATA)
            record = frame.data;
    }
    // After type, 7 and the sequence byte come the guard word and the date 1b 0b 05, that is 27,
    // 11, 5 for 5 November 2027. The 16 zeros set the counter and the tail to zero.
    QCOMPARE(record, QByteArray::fromHex("2e0700") + MyModuleExchange::meterResetGuardWord()
                         + QByteArray::fromHex("1b0b05") + QByteArray(16, '\0'));
}

AMBERVAULT_TEST_WIDGETS(TestUnibato01Form)
#include "tst_unibato01form.moc"
