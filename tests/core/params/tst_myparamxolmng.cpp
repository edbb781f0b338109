/*
 * Checks MyParamXolmNg: its defaults, the sensor it displays, comparison, and a stream format that
 * has grown through versions 1 to 10. The bytes are built by hand from a plain struct of raw
 * values, once with the fields an old version carries and once as the version 10 record expected
 * after reading and writing again. The sensor is held twice, as a pointer and as a stored triple
 * of address, type and index. Comparison looks at the pointer and the stream carries the triple,
 * which is why several tests compare streamed bytes instead of using operator==.
 */
#include "core/io/qtempio.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myparamxolmng.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

// A module that finds its one sensor at index 2 of its temperature I/Os.
class SensorModuleTstXolmNg : public QBaseModule
{
public:
    // The address works out as 0x01001234, the same number that storedFieldsTstXolmNg puts into
    // its sensor triple.
    SensorModuleTstXolmNg()
        : QBaseModule(QBaseModuleDefs::ModuleType(1), (1u << 24) | 0x1234u, QVersionNumber(1, 0))
    {
    }

    // Set after the sensor is built, because the sensor needs the module first. The module does
    // not own it. While this is null, a real sensor gets the index -1.
    const QBaseIo* known = nullptr;

    QString getNodeIcon() const override { return QString(); }
    bool isBaseIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatus(const MyZvEnum::StatusType&) const override { return MyStatusData(); }
    int getNumberOfIo() const override { return 0; }
    int getNumberOfIo(const QBaseIoDefs::TypeIo&) const override { return 0; }
    QBaseIo* getIo(int) const override { return nullptr; }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo&, int) const override { return nullptr; }
    int getIoTypeIndex(const QBaseIo* io) const override { return io == known ? 2 : -1; }
};

// Raw values in the order and width of the stream. The initial values have to match the defaults
// of MyParamXolmNg, because expectedFieldsTstXolmNg starts from them for the fields an old record
// lacks.
struct XolmNgFieldsTstXolmNg {
    MyEthCfg ethCfg;
    qint8 defaultLayout = 1;
    qint16 offsets[3] = {0, 0, 0};
    MyParamBacklightXolmNg backlight;
    qint32 sensor[3] = {0, 0, -1};
    qint8 soundVolume = 10;
    qint32 menus = 0;
    qint32 popups = 0;
    qint8 callVolume = 10;
    qint8 repeat = 1;
    qint8 useSchedule = 0;
    qint8 schedule[4] = {-1, -1, -1, -1};
};

// Each version's layout written by hand.
QByteArray writeXolmNgTstXolmNg(qint32 version, const XolmNgFieldsTstXolmNg& f)
{
    // Each version keeps the earlier layout and appends to it, so the conditions add up: version 4
    // writes the settings, layout, backlight and sensor. Version 10 has the same fields as 9.
    // Versions 0 and 11 can be passed as well, which is how the refused records are made.
    return TestStreams::written([&](QDataStream& out) {
        out << version << f.ethCfg;
        if (version >= 2)
            out << f.defaultLayout << f.offsets[0] << f.offsets[1] << f.offsets[2];
        if (version >= 3)
            out << f.backlight;
        if (version >= 4)
            out << f.sensor[0] << f.sensor[1] << f.sensor[2];
        if (version >= 5)
            out << f.soundVolume;
        if (version >= 6)
            out << f.menus;
        if (version >= 7)
            out << f.popups;
        if (version >= 8)
            out << f.callVolume;
        // The schedule is four single bytes: hour and minute of the first time, then of the
        // second.
        if (version >= 9) {
            out << f.repeat << f.useSchedule;
            for (qint8 byte : f.schedule)
                out << byte;
        }
    });
}

// The plain numbers all differ from the defaults in the struct, so a field that the reader skips
// or mixes up becomes visible.
XolmNgFieldsTstXolmNg storedFieldsTstXolmNg()
{
    XolmNgFieldsTstXolmNg f;
    f.ethCfg.setDhcpEnabled(false);
    f.ethCfg.setDns(QHostAddress(QStringLiteral("198.51.100.53")));
    f.defaultLayout = 0;
    // 40000 does not fit into a qint16. Its bits, 0x9c40, are stored and stand for -25536 when
    // taken as signed. readsEveryVersion expects 40000 back, so the reader has to treat the field
    // as unsigned.
    f.offsets[0] = qint16(quint16(40000));
    f.offsets[1] = 7;
    f.offsets[2] = 9;
    f.backlight.setPercentageDay(70);
    f.sensor[0] = 0x01001234;
    f.sensor[1] = QBaseIoDefs::TypeTempIo;
    f.sensor[2] = 3;
    f.soundVolume = 4;
    f.menus = 0x5;
    f.popups = 0x3;
    f.callVolume = 8;
    f.repeat = 0;
    f.useSchedule = 1;
    // Together with the next three lines this gives 8:30 and 19:45.
    f.schedule[0] = 8;
    f.schedule[1] = 30;
    f.schedule[2] = 19;
    f.schedule[3] = 45;
    return f;
}

// The stored fields a version carries over the defaults.
XolmNgFieldsTstXolmNg expectedFieldsTstXolmNg(qint32 version)
{
    // For version 4, for example, the sensor triple comes from the stored set, while the sound
    // volume stays at the default 10 and not the stored 4.
    const XolmNgFieldsTstXolmNg stored = storedFieldsTstXolmNg();
    XolmNgFieldsTstXolmNg e;
    e.ethCfg = stored.ethCfg;
    if (version >= 2) {
        e.defaultLayout = stored.defaultLayout;
        std::copy(std::begin(stored.offsets), std::end(stored.offsets), std::begin(e.offsets));
    }
    if (version >= 3)
        e.backlight = stored.backlight;
    if (version >= 4)
        std::copy(std::begin(stored.sensor), std::end(stored.sensor), std::begin(e.sensor));
    if (version >= 5)
        e.soundVolume = stored.soundVolume;
    if (version >= 6)
        e.menus = stored.menus;
    if (version >= 7)
        e.popups = stored.popups;
    if (version >= 8)
        e.callVolume = stored.callVolume;
    if (version >= 9) {
        e.repeat = stored.repeat;
        e.useSchedule = stored.useSchedule;
        std::copy(std::begin(stored.schedule), std::end(stored.schedule), std::begin(e.schedule));
    }
    return e;
}

} // namespace

class TestMyParamXolmNg : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void displayedSensor();
    void sensorWithoutModuleOrIndexIsRefused();
    void comparisonTakesTheSensorPointer();
    void pointerForms();
    void readsEveryVersion_data();
    void readsEveryVersion();
    void versionThreeKeepsTheLaterDefaults();
    void refusedSensorTypesReset_data();
    void refusedSensorTypesReset();
    void nullScheduleIsWrittenAsMinusOne();
    void refusedRecordsChangeNothing_data();
    void refusedRecordsChangeNothing();
    void registersTheBacklight();
};

void TestMyParamXolmNg::defaults()
{
    const MyParamXolmNg param;
    QVERIFY(param.getEthCfg() == MyEthCfg());
    QCOMPARE(param.getUsedDefaultScreenLayout(), true);
    QCOMPARE(param.getZv2HouseLayoutOffset(), 0);
    QCOMPARE(param.getZv2_temperatureLayoutOffset(), 0);
    QCOMPARE(param.getZv2_clockLayoutOffset(), 0);
    QCOMPARE(param.getBacklightCfg(), MyParamBacklightXolmNg());
    QVERIFY(!param.getDisplayedSensor());
    // No sensor means address 0, unknown type and index -1. The index cannot be 0 here, as that is
    // a valid position.
    QCOMPARE(param.getDisplaySensorAdr(), quint32(0));
    QCOMPARE(param.getDisplaySensorTypeIo(), QBaseIoDefs::TypeUnknown);
    QCOMPARE(param.getDisplaySensorIoOffset(), -1);
    QCOMPARE(param.getSoundVolume(), quint8(10));
    QCOMPARE(param.getCallVolume(), quint8(10));
    QCOMPARE(int(param.getMenusToHide()), 0);
    QCOMPARE(int(param.getPopupsReadonly()), 0);
    QCOMPARE(param.getRepeatCallBell(), true);
    QCOMPARE(param.getUseScheduleBell(), false);
    // Null times stand for a schedule that was not set. Midnight would be a valid time and is not
    // null.
    QVERIFY(param.getScheduleBellTime().first.isNull());
    QVERIFY(param.getScheduleBellTime().second.isNull());
}

void TestMyParamXolmNg::displayedSensor()
{
    SensorModuleTstXolmNg module;
    QTempIo sensor(&module, 4);
    module.known = &sensor;
    MyParamXolmNg param;
    // The address is taken from the parent module and the index from its getIoTypeIndex. That is
    // why 2 is expected below and not the 4 given to the sensor's constructor.
    param.setDisplayedSensor(&sensor);
    QCOMPARE(param.getDisplayedSensor(), &sensor);
    QCOMPARE(param.getDisplaySensorAdr(), module.getAbsoluteAdr());
    QCOMPARE(param.getDisplaySensorTypeIo(), QBaseIoDefs::TypeTempIo);
    QCOMPARE(param.getDisplaySensorIoOffset(), 2);

    // The stored triple alone leaves the pointer.
    param.setDisplayedSensor(quint32(0x02000001), QBaseIoDefs::TypeTempIo, 5);
    QCOMPARE(param.getDisplayedSensor(), &sensor);
    QCOMPARE(param.getDisplaySensorAdr(), quint32(0x02000001));
    QCOMPARE(param.getDisplaySensorIoOffset(), 5);

    // A null pointer clears the triple as well, even though the triple was last set on its own.
    param.setDisplayedSensor(static_cast<QTempIo*>(nullptr));
    QVERIFY(!param.getDisplayedSensor());
    QCOMPARE(param.getDisplaySensorAdr(), quint32(0));
    QCOMPARE(param.getDisplaySensorIoOffset(), -1);
}

void TestMyParamXolmNg::sensorWithoutModuleOrIndexIsRefused()
{
    // Without a parent module there is no address to store, so the call warns and leaves the
    // parameter without a sensor.
    QTempIo orphan(nullptr, 1);
    orphan.setIoName(QStringLiteral("Hall"));
    MyParamXolmNg param;
    QTest::ignoreMessage(QtWarningMsg, "Given temperature sensor has no parent module \"Hall\"");
    param.setDisplayedSensor(&orphan);
    QVERIFY(!param.getDisplayedSensor());
    QCOMPARE(param.getDisplaySensorIoOffset(), -1);

    // Its known pointer stays null, so getIoTypeIndex answers -1 for the sensor below. The parent
    // has an address, yet that address must not be stored either: a refused sensor leaves no half
    // filled triple.
    SensorModuleTstXolmNg module;
    QTempIo stranger(&module, 1);
    stranger.setIoName(QStringLiteral("Attic"));
    QTest::ignoreMessage(QtWarningMsg, "Unable to get IO Offset of given temperature sensor \"Attic\"");
    param.setDisplayedSensor(&stranger);
    QVERIFY(!param.getDisplayedSensor());
    QCOMPARE(param.getDisplaySensorAdr(), quint32(0));
}

void TestMyParamXolmNg::comparisonTakesTheSensorPointer()
{
    SensorModuleTstXolmNg module;
    QTempIo sensor(&module, 4);
    module.known = &sensor;
    MyParamXolmNg first;
    first.setDisplayedSensor(&sensor);
    MyParamXolmNg second = first;
    // Changes the address and the index but not the pointer, so the two objects still count as
    // equal.
    second.setDisplayedSensor(quint32(0x7000001), QBaseIoDefs::TypeTempIo, 9);
    QVERIFY(first == second);
    // This clears the pointer too, and now the comparison sees a difference.
    second.resetDisplaySensor();
    QVERIFY(first != second);

    second = first;
    // Only the first time is set. One half of the pair is enough to make the objects unequal.
    second.setScheduleBellTime({QTime(1, 0), QTime()});
    QVERIFY(first != second);
    second = first;
    second.setZv2_clockLayoutOffset(1);
    QVERIFY(first != second);
}

void TestMyParamXolmNg::pointerForms()
{
    MyParamXolmNg param;
    param.setCallVolume(3);
    param.setMenusToHide(MyZvEnum::ScreenMenuTypes(0x2));
    TestRecords::checkPointerForms(param);
}

void TestMyParamXolmNg::readsEveryVersion_data()
{
    QTest::addColumn<int>("version");
    // Runs through all versions the reader accepts. The neighbours 0 and 11 are in
    // refusedRecordsChangeNothing_data.
    for (int version = 1; version <= 10; ++version)
        QTest::newRow(qPrintable(QStringLiteral("v%1").arg(version))) << version;
}

void TestMyParamXolmNg::readsEveryVersion()
{
    QFETCH(int, version);

    QDataStream::Status status = QDataStream::Ok;
    const MyParamXolmNg read =
        TestStreams::readInto(writeXolmNgTstXolmNg(version, storedFieldsTstXolmNg()), MyParamXolmNg(), status);
    QCOMPARE(status, QDataStream::Ok);
    const QByteArray written = TestStreams::streamed(read);
    // Whatever version was read, writing produces version 10. Comparing the bytes also covers the
    // sensor triple, which operator== does not look at.
    QCOMPARE(written.toHex(), writeXolmNgTstXolmNg(10, expectedFieldsTstXolmNg(version)).toHex());
    if (version >= 2)
        QCOMPARE(read.getZv2HouseLayoutOffset(), 40000);
    if (version >= 9)
        QCOMPARE(read.getScheduleBellTime(), qMakePair(QTime(8, 30), QTime(19, 45)));

    // A second pass through the current format must change nothing, so a record settles after one
    // upgrade.
    const MyParamXolmNg again = TestStreams::readInto(written, MyParamXolmNg(), status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(TestStreams::streamed(again).toHex(), written.toHex());
}

void TestMyParamXolmNg::versionThreeKeepsTheLaterDefaults()
{
    MyParamXolmNg target;
    QDataStream::Status status = QDataStream::Ok;
    // The stored set has other values for the later fields, but a version 3 record ends after the
    // backlight. The values checked below can therefore only be defaults.
    const MyParamXolmNg read = TestStreams::readInto(writeXolmNgTstXolmNg(3, storedFieldsTstXolmNg()), target, status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.getBacklightCfg().getPercentageDay(), quint8(70));
    QCOMPARE(read.getDisplaySensorIoOffset(), -1);
    QCOMPARE(read.getSoundVolume(), quint8(10));
    QCOMPARE(read.getCallVolume(), quint8(10));
    QCOMPARE(int(read.getMenusToHide()), 0);
    QCOMPARE(int(read.getPopupsReadonly()), 0);
    QCOMPARE(read.getRepeatCallBell(), true);
    QCOMPARE(read.getUseScheduleBell(), false);
}

void TestMyParamXolmNg::refusedSensorTypesReset_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("kept");

    // These types make the reader drop the sensor. The list holds values beyond both ends of the
    // range, 200 and -1, as well as values in between.
    for (int type : {22, 28, 30, 32, 33, 35, 43, 47, 48, 69, 200, -1})
        QTest::newRow(qPrintable(QString::number(type))) << type << false;
    // Type 0 is kept although a reset leaves 0 too. The address and the index tell the two cases
    // apart.
    for (int type : {0, 12, 21, 23, 68})
        QTest::newRow(qPrintable(QString::number(type))) << type << true;
}

void TestMyParamXolmNg::refusedSensorTypesReset()
{
    QFETCH(int, type);
    QFETCH(bool, kept);

    XolmNgFieldsTstXolmNg stored = storedFieldsTstXolmNg();
    stored.sensor[1] = type;
    MyParamXolmNg target;
    // Gives the target a sensor of its own. A refused type has to clear it, not let the old triple
    // stand.
    target.setDisplayedSensor(quint32(0x99), QBaseIoDefs::TypeTempIo, 1);
    QDataStream::Status status = QDataStream::Ok;
    const MyParamXolmNg read = TestStreams::readInto(writeXolmNgTstXolmNg(10, stored), target, status);
    // A refused type costs only the sensor. The record as a whole still counts as read.
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.getDisplaySensorAdr(), kept ? quint32(0x01001234) : quint32(0));
    QCOMPARE(int(read.getDisplaySensorTypeIo()), kept ? type : 0);
    QCOMPARE(read.getDisplaySensorIoOffset(), kept ? 3 : -1);
}

void TestMyParamXolmNg::nullScheduleIsWrittenAsMinusOne()
{
    MyParamXolmNg param;
    // The switch is on while the times are null. The two are stored separately, and one does not
    // imply the other.
    param.setUseScheduleBell(true);
    const QByteArray bytes = TestStreams::streamed(param);
    // The schedule ends the record, and -1 in a signed byte is ff, so the four missing numbers
    // give ffffffff.
    QCOMPARE(bytes.right(4).toHex(), QByteArray("ffffffff"));
    QDataStream::Status status = QDataStream::Ok;
    MyParamXolmNg target;
    // Real times beforehand, so that reading -1 has to turn them back into null times.
    target.setScheduleBellTime({QTime(1, 2), QTime(3, 4)});
    const MyParamXolmNg read = TestStreams::readInto(bytes, target, status);
    QVERIFY(read.getScheduleBellTime().first.isNull());
    QVERIFY(read.getScheduleBellTime().second.isNull());
}

void TestMyParamXolmNg::refusedRecordsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("log");

    const QByteArray whole = writeXolmNgTstXolmNg(10, storedFieldsTstXolmNg());
    QTest::newRow("version 11") << writeXolmNgTstXolmNg(11, storedFieldsTstXolmNg())
                                << int(QDataStream::ReadCorruptData) << "!! version of MyParamXolmNg not handled 11";
    // Only the 4 version bytes exist. The status must still be corrupt data and not a read past
    // the end, so the version is judged before anything else is read.
    QTest::newRow("version 11 alone") << writeXolmNgTstXolmNg(11, storedFieldsTstXolmNg()).left(4)
                                      << int(QDataStream::ReadCorruptData)
                                      << "!! version of MyParamXolmNg not handled 11";
    QTest::newRow("version 0") << writeXolmNgTstXolmNg(0, storedFieldsTstXolmNg())
                               << int(QDataStream::ReadCorruptData) << "!! version of MyParamXolmNg not handled 0";
    // One byte is missing, the minute of the second time. All the other fields were readable by
    // then, so the reader may hand over its values only once the whole record is in.
    QTest::newRow("cut in the schedule") << whole.left(whole.size() - 1) << int(QDataStream::ReadPastEnd) << QString();
    // Leaves the version and 8 bytes of the network settings.
    QTest::newRow("cut in the network settings") << whole.left(12) << int(QDataStream::ReadPastEnd) << QString();
}

void TestMyParamXolmNg::refusedRecordsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, log);

    // This type reports an unknown version at debug level, whereas MyParamVoiceControl does so as
    // a warning.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    const MyParamXolmNg before;
    QDataStream::Status got = QDataStream::Ok;
    const MyParamXolmNg after = TestStreams::readInto(bytes, before, got);
    QCOMPARE(int(got), status);
    // Byte comparison again, so that a changed sensor triple would be noticed.
    QCOMPARE(TestStreams::streamed(after).toHex(), TestStreams::streamed(before).toHex());
}

void TestMyParamXolmNg::registersTheBacklight()
{
    // The test registers nothing itself. The names below must be known once a MyParamXolmNg has
    // been built.
    MyParamXolmNg param;
    Q_UNUSED(param)
    QVERIFY(QMetaType::type("MyParamBacklightXolmNg") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QSharedPointer<MyParamBacklightXolmNg>") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<QPair<MyParamBacklightXolmNg,QDateTime>>") != QMetaType::UnknownType);
}

AMBERVAULT_TEST_APPLESS(TestMyParamXolmNg)
#include "tst_myparamxolmng.moc"
