#include "core/io/qtempio.h"
#include "core/modules/bus/myridevodazamodule.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "testmodule.h"

#include <QDataStream>
#include <QtTest>

// The thermostat push-button: its sensor from the temperature module it
// builds on, the settings of its screen and its own parameter block in three
// versions.
struct TstThermostatPushButton : TestModules::ModuleTestSupport
{
    using Module = MyRidevodazaModule;

    static quint32 adr(quint32 serial = 0x000777)
    {
        return (quint32(QBaseModuleDefs::XPOLUTHERM01) << 24) | serial;
    }

    static QParamBx warmNights()
    {
        QParamBx param;
        param.setBeepValue(QParamBx::Beep);
        param.setEndNight(QTime(7, 15));
        param.setNightOnPercent(12);
        return param;
    }

    // Delay, duration, screensaver, date format and the two flags as each version stores them.
    static QByteArray screenFields(quint16 delay, quint16 duration, quint8 saver, quint8 date, quint8 clock24,
                                   quint8 proximity)
    {
        return TestStreams::written([=](QDataStream& out) {
            out << qint16(delay) << qint16(duration) << qint8(saver) << qint8(date) << qint8(clock24)
                << qint8(proximity);
        });
    }

    static QByteArray qint16s(quint16 value)
    {
        return TestStreams::written([value](QDataStream& out) { out << qint16(value); });
    }

    static QByteArray paramBlock(const Module& module)
    {
        return TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); });
    }
};

class TestThermostatPushButton : public QObject, private TstThermostatPushButton
{
    Q_OBJECT

private slots:
    void newModule();
    void recordConstructor();
    void validators_data();
    void validators();
    void settersKeepWhatTheyAreGiven();
    void blockWritten();
    void blockRead_data();
    void blockRead();
    void versionOneEndsWithTheParameters();
    void statusOfItsSensor();
};

void TestThermostatPushButton::newModule()
{
    const Module module(adr(), QVersionNumber(60));

    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XPOLUTHERM01);
    QCOMPARE(module.getScreenSaverDelay(), quint16(300));
    QCOMPARE(module.getScreenSaverDuration(), quint16(0));
    QCOMPARE(module.getScreenSaver(), Module::ScreenSaverNone);
    QCOMPARE(module.getDateFormat(), Module::DateFormatDayMonthYear);
    QVERIFY(module.getUse24hFormat());
    QVERIFY(!module.getUseProximitySensor());
    QCOMPARE(module.getSensitivity(), Module::TouchSensitivityVeryHigh);
    QCOMPARE(module.getParamConst().getBeepValue(), QParamBx::Tick);
    QVERIFY(!module.isEnableForMemo());

    QCOMPARE(module.getNumberOfIo(), 1);
    const QBaseIo* sensor = module.getSensorIo(0);
    QCOMPARE(sensor->getIoName(), QStringLiteral("Sensor XPOLUTHERM01"));
    QCOMPARE(sensor->getIconOff(), QStringLiteral(":/Icons/Ridevodaza01"));
    QCOMPARE(sensor->getIconOn(), QStringLiteral(":/Icons/Ridevodaza01"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/Ridevodaza01"));
    QCOMPARE(Module::getMenuIcon(), QStringLiteral(":/Icons/Ridevodaza01"));

    QVERIFY(module.isStm32Updatable());
    QVERIFY(module.isUpdatable());
    const Module added(adr(), QVersionNumber(255));
    QVERIFY(!added.isStm32Updatable());
    QVERIFY(!added.isUpdatable());

    const QMap<QString, Module::Xpolutherm01ScreenSaver> savers = Module::getScreenSaverEnumDescription();
    QCOMPARE(savers.size(), 2);
    QCOMPARE(savers.value(QStringLiteral("No screensaver")), Module::ScreenSaverNone);
    QCOMPARE(savers.value(QStringLiteral("Clock"), Module::ScreenSaverNone), Module::ScreenSaverClock);
}

void TestThermostatPushButton::recordConstructor()
{
    const TModule record = TestModules::moduleRecord(adr(), 0x44, 12, "living room");
    const Module module(&record, nullptr);
    QCOMPARE(module.getModuleName(), QStringLiteral("living room"));
    QCOMPARE(module.getSensorIo(0)->getIconOff(), QStringLiteral(":/Icons/Ridevodaza01"));
    QCOMPARE(module.getSensitivity(), Module::TouchSensitivityVeryHigh);
}

void TestThermostatPushButton::validators_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("screenSaver");
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("sensitivity");

    QTest::newRow("0") << 0 << 0 << 0 << 416;
    QTest::newRow("1") << 1 << 1 << 1 << 416;
    QTest::newRow("2") << 2 << 0 << 2 << 416;
    QTest::newRow("3") << 3 << 0 << 0 << 416;
    QTest::newRow("368") << 368 << 0 << 0 << 368;
    QTest::newRow("416") << 416 << 0 << 0 << 416;
    QTest::newRow("576") << 576 << 0 << 0 << 576;
    QTest::newRow("624") << 624 << 0 << 0 << 624;
    QTest::newRow("500") << 500 << 0 << 0 << 416;
}

void TestThermostatPushButton::validators()
{
    QFETCH(int, raw);
    QFETCH(int, screenSaver);
    QFETCH(int, dateFormat);
    QFETCH(int, sensitivity);

    if (raw <= 0xFF) {
        QCOMPARE(int(MyRidevodazaModule::validateScreenSaverEnum(quint8(raw))), screenSaver);
        QCOMPARE(int(MyRidevodazaModule::validateDateFormatEnum(quint8(raw))), dateFormat);
    }
    QCOMPARE(int(MyRidevodazaModule::validateSensitivityEnum(quint16(raw))), sensitivity);
}

void TestThermostatPushButton::settersKeepWhatTheyAreGiven()
{
    Module module(adr(), QVersionNumber(60));
    module.setSensitivity(Module::Xpolutherm01TouchSensitivity(500));
    module.setDateFormat(Module::Xpolutherm01DateFormat(9));
    module.setScreenSaverDelay(45);
    QCOMPARE(int(module.getSensitivity()), 500);
    QCOMPARE(int(module.getDateFormat()), 9);
    QCOMPARE(module.getScreenSaverDelay(), quint16(45));
}

void TestThermostatPushButton::blockWritten()
{
    Module module(adr(), QVersionNumber(60));
    module.setScreenSaverDelay(600);
    module.setScreenSaverDuration(90);
    module.setScreenSaver(Module::ScreenSaverClock);
    module.setDateFormat(Module::DateFormatYearMonthDay);
    module.setUse24hFormat(false);
    module.setUseProximitySensor(true);
    module.setSensitivity(Module::TouchSensitivityMedium);
    module.getParamRef() = warmNights();

    // Version 3, then the module base block, not the temperature module's.
    const QByteArray expected = qint32Bytes({3}) + screenFields(600, 90, 1, 2, 0, 1) +
                                TestStreams::streamed(warmNights()) + qint16s(576) +
                                newBaseBlock();
    QCOMPARE(paramBlock(module).toHex(), expected.toHex());

    Module copy(adr(1), QVersionNumber(60));
    QDataStream in(paramBlock(module));
    in.setVersion(QDataStream::Qt_5_15);
    copy.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(paramBlock(copy), paramBlock(module));
}

void TestThermostatPushButton::blockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("screenSaver");
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    const QByteArray param = TestStreams::streamed(warmNights());
    QTest::newRow("version 3, values outside the lists")
        << qint32Bytes({3}) + screenFields(120, 30, 2, 7, 1, 0) + param + qint16s(500) + storedBaseBlock() << QString()
        << true << 0 << 0 << 416 << true << ok;
    QTest::newRow("version 3") << qint32Bytes({3}) + screenFields(120, 30, 1, 1, 1, 0) + param + qint16s(624) +
            storedBaseBlock() << QString()
                               << true << 1 << 1 << 624 << true << ok;
    QTest::newRow("version 2 keeps the sensitivity")
        << qint32Bytes({2}) + screenFields(120, 30, 1, 2, 7, 0) + param + storedBaseBlock() << QString() << true << 1
        << 2 << 368 << true << ok;
    QTest::newRow("version 4") << qint32Bytes({4}) + screenFields(120, 30, 1, 1, 1, 0) + param
                               << "Unexpected class version unable to read param ! Got class version : 4" << false
                               << 0 << 0 << 368 << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 0") << qint32Bytes({0}) + storedBaseBlock()
                               << "Unexpected class version unable to read param ! Got class version : 0" << false
                               << 0 << 0 << 368 << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 2 cut in the parameters")
        << qint32Bytes({2}) + screenFields(120, 30, 1, 1, 1, 0) + param.left(9)
        << "Error while retreiving data status 1" << false << 0 << 0 << 368 << false << int(QDataStream::ReadPastEnd);
    QTest::newRow("version 3 cut before the sensitivity")
        << qint32Bytes({3}) + screenFields(120, 30, 1, 1, 1, 0) + param + QByteArray("\x01", 1)
        << "Error while retreiving data status 1" << false << 0 << 0 << 368 << false << int(QDataStream::ReadPastEnd);
    QTest::newRow("version unreadable") << QByteArray("\x00\x00", 2)
                                        << "MyRidevodazaModule : Unable to deSerializeParam version" << false << 0 << 0
                                        << 368 << false << int(QDataStream::ReadPastEnd);
}

void TestThermostatPushButton::blockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, applied);
    QFETCH(int, screenSaver);
    QFETCH(int, dateFormat);
    QFETCH(int, sensitivity);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    Module module(adr(), QVersionNumber(60));
    const QByteArray before = paramBlock(module);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(int(module.getSensitivity()), sensitivity);
    QCOMPARE(module.getBuiltIn(), baseRead);
    if (!applied) {
        QCOMPARE(paramBlock(module), before);
        return;
    }
    QVERIFY(in.atEnd());
    QCOMPARE(module.getScreenSaverDelay(), quint16(120));
    QCOMPARE(module.getScreenSaverDuration(), quint16(30));
    QCOMPARE(int(module.getScreenSaver()), screenSaver);
    QCOMPARE(int(module.getDateFormat()), dateFormat);
    QVERIFY(module.getUse24hFormat());
    QVERIFY(!module.getUseProximitySensor());
    QVERIFY(module.getParamConst() == warmNights());
}

void TestThermostatPushButton::versionOneEndsWithTheParameters()
{
    Module module(adr(), QVersionNumber(60));
    const QByteArray trailer = QByteArray::fromHex("CAFE");
    const QByteArray block =
        qint32Bytes({1}) + screenFields(60, 10, 1, 2, 0, 1) + TestStreams::streamed(warmNights()) + trailer;
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(in.device()->readAll(), trailer);
    QCOMPARE(module.getScreenSaverDelay(), quint16(60));
    QCOMPARE(module.getScreenSaverDuration(), quint16(10));
    QCOMPARE(module.getScreenSaver(), Module::ScreenSaverClock);
    QCOMPARE(module.getDateFormat(), Module::DateFormatYearMonthDay);
    QVERIFY(!module.getUse24hFormat());
    QVERIFY(module.getUseProximitySensor());
    QVERIFY(module.getParamConst() == warmNights());
    QCOMPARE(module.getSensitivity(), Module::TouchSensitivityVeryHigh);
    QVERIFY(!module.getBuiltIn());
}

void TestThermostatPushButton::statusOfItsSensor()
{
    QTempIo::registerMetaType();
    Module module(adr(), QVersionNumber(60));
    module.setAway(true);
    MytemperatureFullUpdateType update;
    update.finalTemperature = 20.5;
    update.modeTemperature = MyZvEnum::ModeComfort;
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeTempIo);
    push.setAdrAbsolue(adr());
    push.setIoStatusList({{0, QVariant::fromValue(update)}});

    const MyStatusData answer = module.updateStatus(push);
    QVERIFY(!module.isAway());
    QCOMPARE(answer.getIoStatusList().size(), 1);
    QCOMPARE(dynamic_cast<const QTempIo*>(module.getSensorIo(0))->getStatusTemp(), 20.5f);
    const MyStatusData readOut = module.getStatus(MyZvEnum::StatusTempSensors);
    QCOMPARE(readOut.getType(), QBaseIoDefs::TypeTempIo);
    QCOMPARE(readOut.getIoStatusList().at(0).first, 0);
}

AMBERVAULT_TEST_APPLESS(TestThermostatPushButton)
#include "tst_thermostatpushbutton.moc"
