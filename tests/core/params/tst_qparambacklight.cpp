#include "core/params/qparambacklight.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

using Mode = QParamBacklight::NightIntensityMode;

Q_DECLARE_METATYPE(QParamBacklight)

namespace {

enum FieldQParamBacklight { StartNight, EndNight, NightOff, NightOn, DayOn, DayOff, IntensityMode, Version };

QParamBacklight makeBacklight(const QTime& start, const QTime& end, quint8 nightOff, quint8 nightOn,
                              quint8 dayOn, quint8 dayOff, Mode mode)
{
    QParamBacklight param;
    param.setStartNight(start);
    param.setEndNight(end);
    param.setNightOffPercent(nightOff);
    param.setNightOnPercent(nightOn);
    param.setDayOnPercent(dayOn);
    param.setDayOffPercent(dayOff);
    param.setNightIntensityMode(mode);
    return param;
}

// Every field away from its default, to see that a refused read keeps them.
QParamBacklight nonDefaultQParamBacklight()
{
    return makeBacklight(QTime(21, 30, 15), QTime(5, 45), 10, 20, 80, 70, QParamBacklight::UserNight);
}

// nonDefault() with one field changed.
QParamBacklight changed(FieldQParamBacklight field)
{
    QParamBacklight param = nonDefaultQParamBacklight();
    switch (field) {
    case StartNight:
        param.setStartNight(QTime(21, 30, 16));
        break;
    case EndNight:
        param.setEndNight(QTime());
        break;
    case NightOff:
        param.setNightOffPercent(11);
        break;
    case NightOn:
        param.setNightOnPercent(21);
        break;
    case DayOn:
        param.setDayOnPercent(81);
        break;
    case DayOff:
        param.setDayOffPercent(71);
        break;
    case IntensityMode:
        param.setNightIntensityMode(QParamBacklight::AstronomicalNight);
        break;
    case Version:
        param.setVersion(1);
        break;
    }
    return param;
}

QByteArray nonDefaultBytes()
{
    return QByteArray::fromHex("00000001" "049d4258" "013bdb60" "0a" "14" "50" "46" "02");
}

} // namespace

Q_DECLARE_METATYPE(FieldQParamBacklight)

class TestQParamBacklight : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void percentagesAreStoredAsGiven_data();
    void percentagesAreStoredAsGiven();
    void modeFromRaw_data();
    void modeFromRaw();
    void modeDescription();
    void comparison_data();
    void comparison();
    void assignmentCopiesFieldsAndBase();
    void selfAssignmentChangesNothing();
    void pointerForms();
    void streamForm_data();
    void streamForm();
    void readerRefuses_data();
    void readerRefuses();
    void unhandledModeReadsAsNoNightChange();
};

void TestQParamBacklight::defaults()
{
    const QParamBacklight param;
    QCOMPARE(param.getParamType(), qint32(0));
    QCOMPARE(param.getVersion(), quint32(0));
    QCOMPARE(param.getStartNight(), QTime(22, 0, 0, 0));
    QCOMPARE(param.getEndNight(), QTime(6, 0, 0, 0));
    QCOMPARE(param.getNightOffPercent(), quint8(50));
    QCOMPARE(param.getNightOnPercent(), quint8(50));
    QCOMPARE(param.getDayOnPercent(), quint8(90));
    QCOMPARE(param.getDayOffPercent(), quint8(90));
    QCOMPARE(param.getNightIntensityMode(), QParamBacklight::NoNightChange);
}

void TestQParamBacklight::percentagesAreStoredAsGiven_data()
{
    QTest::addColumn<quint8>("percent");

    // Nothing clamps: the dialogs keep the values in range.
    QTest::newRow("0") << quint8(0);
    QTest::newRow("100") << quint8(100);
    QTest::newRow("101") << quint8(101);
    QTest::newRow("255") << quint8(255);
}

void TestQParamBacklight::percentagesAreStoredAsGiven()
{
    QFETCH(quint8, percent);

    QParamBacklight param;
    param.setNightOffPercent(percent);
    param.setNightOnPercent(percent);
    param.setDayOnPercent(percent);
    param.setDayOffPercent(percent);
    QCOMPARE(param.getNightOffPercent(), percent);
    QCOMPARE(param.getNightOnPercent(), percent);
    QCOMPARE(param.getDayOnPercent(), percent);
    QCOMPARE(param.getDayOffPercent(), percent);
}

void TestQParamBacklight::modeFromRaw_data()
{
    QTest::addColumn<quint8>("raw");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("warns");

    QTest::newRow("0") << quint8(0) << 0 << false;
    QTest::newRow("1") << quint8(1) << 1 << false;
    QTest::newRow("2, the last") << quint8(2) << 2 << false;
    QTest::newRow("3, above") << quint8(3) << 0 << true;
    QTest::newRow("128") << quint8(128) << 0 << true;
    QTest::newRow("255") << quint8(255) << 0 << true;
}

void TestQParamBacklight::modeFromRaw()
{
    QFETCH(quint8, raw);
    QFETCH(int, stored);
    QFETCH(bool, warns);

    if (warns) {
        const QString line = QStringLiteral(
            "Unhandled value from Zv2 structure for intensityMode %1. Forced to NoNightChange.").arg(raw);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(line));
    }
    QParamBacklight param;
    param.setNightIntensityMode(QParamBacklight::AstronomicalNight);
    param.setNightIntensityModeFromRaw(raw);
    QCOMPARE(int(param.getNightIntensityMode()), stored);
}

void TestQParamBacklight::modeDescription()
{
    const QMap<QString, Mode> description = QParamBacklight::getNightIntensityModeEnumDescription();
    QCOMPARE(description.size(), 3);
    QCOMPARE(description.value("Disabled", Mode(-1)), QParamBacklight::NoNightChange);
    QCOMPARE(description.value("Astronomical", Mode(-1)), QParamBacklight::AstronomicalNight);
    QCOMPARE(description.value("User", Mode(-1)), QParamBacklight::UserNight);
    QCOMPARE(int(QParamBacklight::NoNightChange), 0);
    QCOMPARE(int(QParamBacklight::AstronomicalNight), 1);
    QCOMPARE(int(QParamBacklight::UserNight), 2);
}

void TestQParamBacklight::comparison_data()
{
    QTest::addColumn<QParamBacklight>("other");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << nonDefaultQParamBacklight() << true;
    QTest::newRow("start of night") << changed(StartNight) << false;
    QTest::newRow("end of night") << changed(EndNight) << false;
    QTest::newRow("night off") << changed(NightOff) << false;
    QTest::newRow("night on") << changed(NightOn) << false;
    QTest::newRow("day on") << changed(DayOn) << false;
    QTest::newRow("day off") << changed(DayOff) << false;
    QTest::newRow("mode") << changed(IntensityMode) << false;
    QTest::newRow("version of the base") << changed(Version) << false;
}

void TestQParamBacklight::comparison()
{
    QFETCH(QParamBacklight, other);
    QFETCH(bool, equal);

    QCOMPARE(other == nonDefaultQParamBacklight(), equal);
    QCOMPARE(other != nonDefaultQParamBacklight(), !equal);
    QParamBacklight assigned;
    assigned = other;
    QVERIFY(assigned == other);
}

void TestQParamBacklight::assignmentCopiesFieldsAndBase()
{
    QParamBacklight source = nonDefaultQParamBacklight();
    source.setVersion(7);
    QParamBacklight target;
    QParamBacklight& result = (target = source);
    QCOMPARE(&result, &target);
    QCOMPARE(target.getVersion(), quint32(7));
    QCOMPARE(target.getStartNight(), QTime(21, 30, 15));
    QCOMPARE(target.getEndNight(), QTime(5, 45));
    QCOMPARE(target.getNightOffPercent(), quint8(10));
    QCOMPARE(target.getNightOnPercent(), quint8(20));
    QCOMPARE(target.getDayOnPercent(), quint8(80));
    QCOMPARE(target.getDayOffPercent(), quint8(70));
    QCOMPARE(target.getNightIntensityMode(), QParamBacklight::UserNight);

    const QParamBacklight copy(source);
    QVERIFY(copy == source);
}

void TestQParamBacklight::selfAssignmentChangesNothing()
{
    QParamBacklight param = nonDefaultQParamBacklight();
    QParamBacklight& self = param;
    param = self;
    QVERIFY(param == nonDefaultQParamBacklight());
}

void TestQParamBacklight::pointerForms()
{
    TestRecords::checkPointerForms(nonDefaultQParamBacklight());
}

void TestQParamBacklight::streamForm_data()
{
    QTest::addColumn<QParamBacklight>("param");
    QTest::addColumn<QByteArray>("bytes");

    // Version, start, end (milliseconds since midnight), night off, night on,
    // day on, day off, mode.
    QTest::newRow("defaults") << QParamBacklight()
                              << QByteArray::fromHex("00000001" "04b87f00" "01499700" "32" "32" "5a" "5a" "00");
    QTest::newRow("user night") << nonDefaultQParamBacklight() << nonDefaultBytes();
    QTest::newRow("percentages above 127, astronomical")
        << makeBacklight(QTime(0, 0), QTime(23, 59, 59), 0, 255, 200, 128, QParamBacklight::AstronomicalNight)
        << QByteArray::fromHex("00000001" "00000000" "05265818" "00" "ff" "c8" "80" "01");
    QTest::newRow("null times") << makeBacklight(QTime(), QTime(), 1, 2, 3, 4, QParamBacklight::NoNightChange)
                                << QByteArray::fromHex("00000001" "ffffffff" "ffffffff" "01" "02" "03" "04" "00");
}

void TestQParamBacklight::streamForm()
{
    QFETCH(QParamBacklight, param);
    QFETCH(QByteArray, bytes);

    QCOMPARE(TestStreams::streamed(param).toHex(), bytes.toHex());

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QParamBacklight back = changed(IntensityMode);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(back == param);
}

void TestQParamBacklight::readerRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("consumed");
    QTest::addColumn<QString>("log");

    const QByteArray good = nonDefaultBytes();
    QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd) << qint64(0) << "";
    QTest::newRow("version cut") << good.left(3) << int(QDataStream::ReadPastEnd) << qint64(3) << "";
    QTest::newRow("version only") << good.left(4) << int(QDataStream::ReadPastEnd) << qint64(4) << "";
    QTest::newRow("end of night cut") << good.left(10) << int(QDataStream::ReadPastEnd) << qint64(10) << "";
    QTest::newRow("percentages missing") << good.left(12) << int(QDataStream::ReadPastEnd) << qint64(12) << "";
    QTest::newRow("mode missing") << good.left(16) << int(QDataStream::ReadPastEnd) << qint64(16) << "";
    // The fields of an unknown version stay in the stream.
    QByteArray version2 = good;
    version2[3] = 2;
    QTest::newRow("version 2") << version2 << int(QDataStream::ReadCorruptData) << qint64(4)
                               << "QParamBacklight class version not handled : 2";
    QTest::newRow("version 0") << QByteArray::fromHex("00000000") << int(QDataStream::ReadCorruptData) << qint64(4)
                               << "QParamBacklight class version not handled : 0";
    QTest::newRow("version -1") << QByteArray::fromHex("ffffffff") + good.mid(4) << int(QDataStream::ReadCorruptData)
                                << qint64(4) << "QParamBacklight class version not handled : -1";
}

void TestQParamBacklight::readerRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(qint64, consumed);
    QFETCH(QString, log);

    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QParamBacklight param = nonDefaultQParamBacklight();
    in >> param;
    QCOMPARE(int(in.status()), status);
    QCOMPARE(in.device()->pos(), consumed);
    QVERIFY(param == nonDefaultQParamBacklight());
}

void TestQParamBacklight::unhandledModeReadsAsNoNightChange()
{
    QByteArray bytes = nonDefaultBytes();
    bytes[bytes.size() - 1] = 3;
    QTest::ignoreMessage(QtWarningMsg,
                         "Unhandled value from Zv2 structure for intensityMode 3. Forced to NoNightChange.");
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QParamBacklight param;
    in >> param;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(param.getNightIntensityMode(), QParamBacklight::NoNightChange);
    QParamBacklight expected = nonDefaultQParamBacklight();
    expected.setNightIntensityMode(QParamBacklight::NoNightChange);
    QVERIFY(param == expected);
}

AMBERVAULT_TEST_APPLESS(TestQParamBacklight)
#include "tst_qparambacklight.moc"
