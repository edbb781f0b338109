#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mydatetime.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/bus/qrula02module.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

using Defs = QBaseModuleDefs;
using ModeTempModules = MyZvEnum::ModeTemperature;
using Regul = MyZvEnum::ModeRegulation;

namespace {

// The plain module, the module with display, and the display module built
// with the thermostat push-button's type.
enum ModelTempModules { Rula01, Rula02, Thermostat };

quint8 typeOfTempModules(ModelTempModules model)
{
    switch (model) {
    case Rula01:
        return Defs::XRULA01;
    case Rula02:
        return Defs::XRULA02;
    case Thermostat:
        return Defs::XPOLUTHERM01;
    }
    return 0;
}

quint32 adrOfTempModules(ModelTempModules model)
{
    return (quint32(typeOfTempModules(model)) << 24) | 0x1234;
}

std::unique_ptr<QBaseModule> makeTempModules(ModelTempModules model, const QVersionNumber& version = QVersionNumber(3))
{
    if (model == Rula01)
        return std::make_unique<QRula01Module>(adrOfTempModules(model), version);
    return std::make_unique<QRula02Module>(QBaseModuleDefs::ModuleType(typeOfTempModules(model)), adrOfTempModules(model), version);
}

QTempIo* sensorOf(const QBaseModule& module)
{
    return dynamic_cast<QTempIo*>(module.getIo(0));
}

MyStatusData pushTempModules(QBaseIoDefs::TypeIo type, quint32 address, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData data;
    data.setType(type);
    data.setAdrAbsolue(address);
    data.setIoStatusList(pairs);
    return data;
}

MytemperatureFullUpdateType fullUpdate(double temperature, ModeTempModules mode = MyZvEnum::ModeAuto,
                                       Regul regul = MyZvEnum::ModeHeat, double heat = 19.0, double cool = 24.0)
{
    MytemperatureFullUpdateType update;
    update.finalTemperature = temperature;
    update.currentHeatingSetPoint = heat;
    update.currentCoolingSetPoint = cool;
    update.modeTemperature = mode;
    update.modeRegulation = regul;
    return update;
}

QVariant fullValue(double temperature, ModeTempModules mode = MyZvEnum::ModeAuto, Regul regul = MyZvEnum::ModeHeat)
{
    return QVariant::fromValue(fullUpdate(temperature, mode, regul));
}

QVariant finalTempTempModules(double value)
{
    MytemperatureUpdateType update;
    update.finalTemperature = value;
    return QVariant::fromValue(update);
}

void assignWholeWeek(QTempIo& io, bool heating)
{
    QTempIo::ProfilePointer profile(new MyTempProfileItem);
    MyTempPlageItem range;
    range.setTimeBegin(QTime(0, 0));
    range.setTemperature(20.0);
    profile->addPlage(range);
    for (int entry = MyZvEnum::WeekMonday; entry <= MyZvEnum::WeekComfort; ++entry) {
        if (heating)
            io.assignHeatingProfile(MyZvEnum::OneWeekOfProfile(entry), profile);
        else
            io.assignCoolingProfile(MyZvEnum::OneWeekOfProfile(entry), profile);
    }
}

QByteArray hexTempModules(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// QBaseModule block: version 1, parent 0x54000001, no child, built-in set.
const char BaseBlockHexTempModules[] = "00000001" "54000001" "00000000" "01";

const QString Degree = QString(QChar(0xDF));

} // namespace

Q_DECLARE_METATYPE(ModelTempModules)

class TestTempModules : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void cleanupTestCase();
    void newModule_data();
    void newModule();
    void recordConstructor_data();
    void recordConstructor();
    void lookups_data();
    void lookups();
    void updateStatus_data();
    void updateStatus();
    void getStatus_data();
    void getStatus();
    void lcdModeTexts_data();
    void lcdModeTexts();
    void lcdCurrentTemp_data();
    void lcdCurrentTemp();
    void lcdSetPoint_data();
    void lcdSetPoint();
    void paramBlockGolden_data();
    void paramBlockGolden();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestTempModules::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestTempModules::initTestCase()
{
    // Profile set points depend on the day and time: keep them fixed.
    MyDateTime::setFixed(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    QTempIo::registerMetaType();
}

void TestTempModules::cleanupTestCase()
{
    MyDateTime::clearFixed();
}

void TestTempModules::newModule_data()
{
    QTest::addColumn<ModelTempModules>("model");
    QTest::addColumn<QString>("refName");
    QTest::addColumn<QString>("icon");

    QTest::newRow("XRULA01") << Rula01 << "XRULA01" << ":/Icons/T1Ico";
    QTest::newRow("XRULA02") << Rula02 << "XRULA02" << ":/Icons/T2Ico";
    QTest::newRow("built with the thermostat's type") << Thermostat << "XPOLUTHERM01" << ":/Icons/T2Ico";
}

void TestTempModules::newModule()
{
    QFETCH(ModelTempModules, model);
    QFETCH(QString, refName);
    QFETCH(QString, icon);

    const auto module = makeTempModules(model);
    QCOMPARE(int(module->getModuleType()), int(typeOfTempModules(model)));
    QCOMPARE(module->getRefName(), refName);
    QCOMPARE(module->getNodeIcon(), icon);
    QCOMPARE(model == Rula01 ? QRula01Module::getMenuIcon() : QRula02Module::getMenuIcon(), icon);
    QCOMPARE(QRula01Module::getVirtualVersion(), QVersionNumber(255));
    QCOMPARE(QRula02Module::getVirtualVersion(), QVersionNumber(255));
    QCOMPARE(module->isEnableForMemo(), false);
    QCOMPARE(module->isBaseIpModule(), false);
    // No update path of its own: the base's answers.
    QCOMPARE(module->isUpdatable(), false);
    QCOMPARE(module->isStm32Updatable(), false);

    QTempIo* sensor = sensorOf(*module);
    QVERIFY(sensor);
    QCOMPARE(sensor->getModule(), module.get());
    QCOMPARE(int(sensor->getIoNum()), 0);
    // Named after the module's own reference name, whatever the class.
    QCOMPARE(sensor->getIoName(), QStringLiteral("Sensor ") + refName);
    QCOMPARE(sensor->getImage(0), quint16(32));
    QCOMPARE(sensor->getImage(1), quint16(165));
    QCOMPARE(sensor->getImage(2), quint16(164));
    QCOMPARE(sensor->getIconOff(), icon);
    QCOMPARE(sensor->getIconOn(), icon);

    const auto virtualModule = makeTempModules(model, QRula01Module::getVirtualVersion());
    QVERIFY(virtualModule->isVirtualModule());
}

void TestTempModules::recordConstructor_data()
{
    QTest::addColumn<ModelTempModules>("model");
    QTest::newRow("XRULA01") << Rula01;
    QTest::newRow("XRULA02") << Rula02;
}

void TestTempModules::recordConstructor()
{
    QFETCH(ModelTempModules, model);

    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.localAdr = qToLittleEndian(quint16(0x0021));
    record.absoluteAdr = qToLittleEndian(adrOfTempModules(model));
    // The record's own type field is not what makes the class.
    record.moduleType = qToLittleEndian(quint16(3));
    record.version = qToLittleEndian(quint16(7));
    std::memcpy(record.name, "Hall", 4);

    std::unique_ptr<QBaseModule> module;
    if (model == Rula01)
        module = std::make_unique<QRula01Module>(&record, nullptr);
    else
        module = std::make_unique<QRula02Module>(Defs::XRULA02, &record, nullptr);

    QCOMPARE(int(module->getModuleType()), int(typeOfTempModules(model)));
    QCOMPARE(module->getModuleName(), QStringLiteral("Hall"));
    QCOMPARE(module->getVersion(), QVersionNumber(7));
    QCOMPARE(module->getNumberOfIo(), 1);
    QCOMPARE(module->isEnableForMemo(), false);
    QVERIFY(sensorOf(*module));
    QCOMPARE(sensorOf(*module)->getIoName(), QStringLiteral("Sensor ") + module->getRefName());
}

void TestTempModules::lookups_data()
{
    QTest::addColumn<ModelTempModules>("model");
    QTest::newRow("XRULA01") << Rula01;
    QTest::newRow("XRULA02") << Rula02;
}

void TestTempModules::lookups()
{
    QFETCH(ModelTempModules, model);
    const auto module = makeTempModules(model);
    QBaseIo* sensor = module->getIo(0);
    QVERIFY(sensor);

    QCOMPARE(module->getNumberOfIo(), 1);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeUnknown), 1);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeTempIo), 1);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeTorIo), 0);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeIn10VIo), 0);

    QVERIFY(!module->getIo(1));
    QVERIFY(!module->getIo(-1));
    QCOMPARE(module->getIo(QBaseIoDefs::TypeUnknown, 0), sensor);
    QCOMPARE(module->getIo(QBaseIoDefs::TypeTempIo, 0), sensor);
    QVERIFY(!module->getIo(QBaseIoDefs::TypeTempIo, 1));
    QVERIFY(!module->getIo(QBaseIoDefs::TypeTempIo, -1));
    QVERIFY(!module->getIo(QBaseIoDefs::TypeTorIo, 0));

    QCOMPARE(module->getSensorIo(0), sensor);
    QTest::ignoreMessage(QtDebugMsg, "QTempio not found, offset out of range");
    QVERIFY(!module->getSensorIo(1));
    QTest::ignoreMessage(QtDebugMsg, "QTempio not found, offset out of range");
    QVERIFY(!module->getSensorIo(-1));
    QVERIFY(!module->getInIo(0));
    QVERIFY(!module->getOutIo(0));

    QCOMPARE(module->getIoTypeIndex(sensor), 0);
    QCOMPARE(module->getIoTypeIndex(nullptr), -1);
    const auto other = makeTempModules(model);
    QCOMPARE(module->getIoTypeIndex(other->getIo(0)), -1);
    QTorIo relay(nullptr, 0);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Type of Io not handled"));
    QCOMPARE(module->getIoTypeIndex(&relay), -1);
}

void TestTempModules::updateStatus_data()
{
    QTest::addColumn<ModelTempModules>("model");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<double>("temperature");

    for (ModelTempModules model : {Rula01, Rula02}) {
        const QByteArray name = model == Rula01 ? "01: " : "02: ";
        const quint32 own = adrOfTempModules(model);
        QTest::newRow(name + "full record, sensor type") << model << own << 8 << 0 << fullValue(21.5) << true << 21.5;
        QTest::newRow(name + "temperature, any type") << model << own << 0 << 0 << finalTempTempModules(18.0) << true << 18.0;
        QTest::newRow(name + "value the sensor ignores") << model << own << 8 << 0 << QVariant(42) << true << 0.0;
        QTest::newRow(name + "index 1") << model << own << 8 << 1 << fullValue(21.5) << false << 0.0;
        QTest::newRow(name + "relay type") << model << own << 1 << 0 << fullValue(21.5) << false << 0.0;
        QTest::newRow(name + "another module") << model << own + 1 << 8 << 0 << fullValue(21.5) << false << 0.0;
    }
}

void TestTempModules::updateStatus()
{
    QFETCH(ModelTempModules, model);
    QFETCH(quint32, address);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(bool, handled);
    QFETCH(double, temperature);

    const auto module = makeTempModules(model);
    module->setAway(true);
    QTempIo* sensor = sensorOf(*module);

    if (address != module->getAbsoluteAdr())
        QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    const MyStatusData result = module->updateStatus(pushTempModules(QBaseIoDefs::TypeIo(type), address, {{index, value}}));

    // A push for another module is no sign of life and gets the empty record.
    const bool refused = address != module->getAbsoluteAdr();
    QCOMPARE(module->isAway(), refused);
    QCOMPARE(int(result.getType()), refused ? 0 : type);
    QCOMPARE(result.getAdrAbsolue(), handled ? module->getAbsoluteAdr() : 0u);
    QCOMPARE(result.getIoStatusList().size(), handled ? 1 : 0);
    QCOMPARE(double(sensor->getStatusTemp()), temperature);

    if (!handled)
        return;
    QCOMPARE(result.getIoStatusList().first().first, index);
    QCOMPARE(result.getIoStatusList().first().second.userType(), value.userType());
    // Pairs the sensor took are reported again even when nothing moved.
    const MyStatusData again = module->updateStatus(pushTempModules(QBaseIoDefs::TypeIo(type), address, {{index, value}}));
    QCOMPARE(again.getIoStatusList().size(), 1);
    QCOMPARE(double(sensor->getStatusTemp()), temperature);
}

void TestTempModules::getStatus_data()
{
    QTest::addColumn<ModelTempModules>("model");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("listed");

    for (ModelTempModules model : {Rula01, Rula02}) {
        const QByteArray name = model == Rula01 ? "01 kind " : "02 kind ";
        for (int kind : {0, 1, 2, 4, 97})
            QTest::newRow(name + QByteArray::number(kind)) << model << kind << (kind == 0 || kind == 4);
    }
}

void TestTempModules::getStatus()
{
    QFETCH(ModelTempModules, model);
    QFETCH(int, kind);
    QFETCH(bool, listed);

    const auto module = makeTempModules(model);
    const auto statusKind = MyZvEnum::StatusType(kind);
    // Nothing received yet: nothing to report.
    QCOMPARE(module->getStatus(statusKind), MyStatusData());

    QTempIo* sensor = sensorOf(*module);
    sensor->setAbscenceHeatSetPoint(16.5f);
    sensor->setAbscenceCoolSetPoint(28.0f);
    MytemperatureFullUpdateType pushed = fullUpdate(21.5, MyZvEnum::ModeAbsence, MyZvEnum::ModeCool, 19.0, 24.5);
    module->updateStatus(pushTempModules(QBaseIoDefs::TypeTempIo, module->getAbsoluteAdr(), {{0, QVariant::fromValue(pushed)}}));

    const MyStatusData status = module->getStatus(statusKind);
    if (!listed) {
        QCOMPARE(status, MyStatusData());
        return;
    }
    QCOMPARE(int(status.getType()), model == Rula01 ? 0 : 8);
    QCOMPARE(status.getAdrAbsolue(), module->getAbsoluteAdr());
    QCOMPARE(status.getIoStatusList().size(), 1);
    const QPair<int, QVariant> pair = status.getIoStatusList().first();
    QCOMPARE(pair.first, 0);
    QCOMPARE(pair.second.userType(), qMetaTypeId<MytemperatureFullUpdateType>());
    const auto record = pair.second.value<MytemperatureFullUpdateType>();
    QCOMPARE(record.finalTemperature, 21.5);
    QCOMPARE(record.currentHeatingSetPoint, 19.0);
    QCOMPARE(record.currentCoolingSetPoint, 24.5);
    // In absence the profile set points are the absence ones.
    QCOMPARE(record.profileHeatingSetPoint, 16.5);
    QCOMPARE(record.profileCoolingSetPoint, 28.0);
    QCOMPARE(record.modeTemperature, MyZvEnum::ModeAbsence);
    QCOMPARE(record.modeRegulation, MyZvEnum::ModeCool);

    sensor->resetStatus();
    QCOMPARE(module->getStatus(statusKind), MyStatusData());
}

void TestTempModules::lcdModeTexts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("regul");
    QTest::addColumn<QString>("modeText");
    QTest::addColumn<QString>("regulText");

    QTest::newRow("absence, off") << 1 << 0 << "  ABSENCE" << "OFF   ";
    QTest::newRow("automatic, heat") << 2 << 1 << "AUTOMATIC" << "HEAT  ";
    QTest::newRow("mode 3, cool") << 3 << 2 << "" << "COOL  ";
    QTest::newRow("mode 4, mixed") << 4 << 3 << "" << "MIXED ";
    QTest::newRow("comfort, unknown") << 5 << 4 << "  COMFORT" << " -    ";
    QTest::newRow("frost, auto") << 6 << 5 << "    FROST" << "AUTO  ";
    QTest::newRow("unknown, dry") << 255 << 6 << "       - " << "DRY   ";
    QTest::newRow("unknown, fan") << 255 << 7 << "       - " << "FAN   ";
    QTest::newRow("unknown, regulation 8") << 255 << 8 << "       - " << "";
}

void TestTempModules::lcdModeTexts()
{
    QFETCH(int, mode);
    QFETCH(int, regul);
    QFETCH(QString, modeText);
    QFETCH(QString, regulText);

    QRula02Module module(Defs::XRULA02, adrOfTempModules(Rula02), QVersionNumber(3));
    module.updateStatus(pushTempModules(QBaseIoDefs::TypeTempIo, module.getAbsoluteAdr(),
                             {{0, fullValue(20.0, ModeTempModules(mode), Regul(regul))}}));
    QCOMPARE(module.getLcdTempModeString(), modeText);
    QCOMPARE(module.getLcdRegulModeString(), regulText);
}

void TestTempModules::lcdCurrentTemp_data()
{
    QTest::addColumn<bool>("received");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<QString>("text");

    QTest::newRow("no status yet") << false << 0.0 << QStringLiteral("--.-") + Degree + "C";
    QTest::newRow("two digits") << true << 21.5 << QStringLiteral("21.5") + Degree + "C";
    QTest::newRow("one digit, padded") << true << 5.0 << QStringLiteral(" 5.0") + Degree + "C";
    QTest::newRow("below zero") << true << -5.0 << QStringLiteral("-5.0") + Degree + "C";
    QTest::newRow("rounded to one decimal") << true << 19.96 << QStringLiteral("20.0") + Degree + "C";
}

void TestTempModules::lcdCurrentTemp()
{
    QFETCH(bool, received);
    QFETCH(double, temperature);
    QFETCH(QString, text);

    QRula02Module module(Defs::XRULA02, adrOfTempModules(Rula02), QVersionNumber(3));
    if (received)
        module.updateStatus(pushTempModules(QBaseIoDefs::TypeTempIo, module.getAbsoluteAdr(), {{0, finalTempTempModules(temperature)}}));
    QCOMPARE(module.getLcdCurrentTempString(), text);
    // The degree sign is the display's own code, one character.
    QCOMPARE(module.getLcdCurrentTempString().toLatin1().at(4), char(0xDF));
}

void TestTempModules::lcdSetPoint_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("heats");
    QTest::addColumn<bool>("cools");
    QTest::addColumn<QString>("text");

    // Current set points 19.0 and 24.0, absence set points 5.0 and 30.5.
    QTest::newRow("automatic, both") << 2 << true << true << "19.0|24.0";
    QTest::newRow("automatic, heating") << 2 << true << false << QStringLiteral("19.0") + Degree + "C   ";
    QTest::newRow("automatic, cooling") << 2 << false << true << QStringLiteral("24.0") + Degree + "C   ";
    QTest::newRow("absence, both") << 1 << true << true << " 5.0|30.5";
    QTest::newRow("absence, heating") << 1 << true << false << QStringLiteral(" 5.0") + Degree + "C   ";
    QTest::newRow("absence, cooling") << 1 << false << true << QStringLiteral("30.5") + Degree + "C   ";
    QTest::newRow("neither") << 2 << false << false << QStringLiteral("--.-") + Degree + "C   ";
    QTest::newRow("neither, absence") << 1 << false << false << QStringLiteral("--.-") + Degree + "C   ";
}

void TestTempModules::lcdSetPoint()
{
    QFETCH(int, mode);
    QFETCH(bool, heats);
    QFETCH(bool, cools);
    QFETCH(QString, text);

    QRula02Module module(Defs::XRULA02, adrOfTempModules(Rula02), QVersionNumber(3));
    QTempIo* sensor = sensorOf(module);
    if (heats)
        assignWholeWeek(*sensor, true);
    if (cools)
        assignWholeWeek(*sensor, false);
    sensor->setAbscenceHeatSetPoint(5.0f);
    sensor->setAbscenceCoolSetPoint(30.5f);
    module.updateStatus(pushTempModules(QBaseIoDefs::TypeTempIo, module.getAbsoluteAdr(), {{0, fullValue(20.0, ModeTempModules(mode))}}));
    QCOMPARE(sensor->canHeat(), heats);
    QCOMPARE(sensor->canCool(), cools);
    QCOMPARE(module.getLcdSetPointString(), text);
}

void TestTempModules::paramBlockGolden_data()
{
    QTest::addColumn<ModelTempModules>("model");
    QTest::newRow("XRULA01") << Rula01;
    QTest::newRow("XRULA02") << Rula02;
}

void TestTempModules::paramBlockGolden()
{
    QFETCH(ModelTempModules, model);
    const auto module = makeTempModules(model);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module->serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));

    const QByteArray bytes = hexTempModules("00000002") + hexTempModules(BaseBlockHexTempModules);
    const auto copy = makeTempModules(model);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    copy->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(copy->getParentModule().first, 0x54000001u);
    QCOMPARE(copy->getBuiltIn(), true);
    QCOMPARE(TestStreams::written([&copy](QDataStream& out) { copy->serializeParam(out); }), bytes);
}

void TestTempModules::paramBlockRead_data()
{
    QTest::addColumn<ModelTempModules>("model");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    for (ModelTempModules model : {Rula01, Rula02}) {
        const QString cls = model == Rula01 ? QStringLiteral("QRula01Module") : QStringLiteral("QRula02Module");
        const QByteArray name = model == Rula01 ? "01: " : "02: ";
        QTest::newRow(name + "version 2") << model << hexTempModules("00000002") + hexTempModules(BaseBlockHexTempModules) << QString() << true << ok;
        QTest::newRow(name + "older program: base block only")
            << model << hexTempModules(BaseBlockHexTempModules) << cls + "::deSerializeParam : unhandled old version. Rollback." << true
            << ok;
        QTest::newRow(name + "base version 0") << model << hexTempModules("00000000" "00000063")
                                               << cls + "::deSerializeParam : unhandled old version. Rollback."
                                               << false << ok;
        QTest::newRow(name + "version 3") << model << hexTempModules("00000003") + hexTempModules(BaseBlockHexTempModules)
                                          << cls + ": Unexpected version, unable to read param" << false
                                          << int(QDataStream::ReadCorruptData);
        QTest::newRow(name + "negative version") << model << hexTempModules("fffffffe") + hexTempModules(BaseBlockHexTempModules)
                                                 << cls + ": Unexpected version, unable to read param" << false
                                                 << int(QDataStream::ReadCorruptData);
        QTest::newRow(name + "version unreadable") << model << hexTempModules("000002")
                                                   << cls + " : Unable to deSerializeParam version" << false
                                                   << int(QDataStream::ReadCorruptData);
    }
}

void TestTempModules::paramBlockRead()
{
    QFETCH(ModelTempModules, model);
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    const auto module = makeTempModules(model);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module->deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(module->getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module->getBuiltIn(), baseRead);
    if (baseRead)
        QVERIFY(in.atEnd());
    QCOMPARE(module->getNumberOfIo(), 1);
}

AMBERVAULT_TEST_APPLESS(TestTempModules)
#include "tst_tempmodules.moc"
