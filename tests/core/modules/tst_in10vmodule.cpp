/*
 * Checks a QIn10VModule, which holds an analog I/O and a temperature I/O under the same number and
 * shows one of them according to its configuration type. The tests switch the configuration, then
 * look at lookups, names, links, settings, pushed statuses and queries from both sides. In the
 * sensor configuration a pushed reading is scaled to the physical range and corrected by the
 * sensor's compensation, so range and compensation must be set before the push. The last tests pin
 * the bytes of the parameter block, which holds neither the configuration nor the analog settings.
 * Log budgets are reset before each run because many rows expect a log line.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/io/qin10vio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/bus/qin10vmodule.h"
#include "core/params/qparamanaloginput.h"
#include "core/params/qparamsensor.h"
#include "core/project/masterrecords.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>

using Defs = QBaseModuleDefs;
using InType = In10VTypes::InType;

namespace {

// The high byte is the module type and the low part the module's own number; adding 1 gives an
// address of the same type that belongs to another module.
const quint32 ModuleAdrQIn10VModule = (quint32(Defs::XJENT02) << 24) | 0x0456;

// Which of the module's two I/Os a lookup gives.
enum Which { None, Analog, Temperature };

// Turns a pointer into a value that a data table can name before the module exists. Null and an
// I/O that is neither of the two both give None.
Which whichOf(const QIn10VModule& module, const QBaseIo* io)
{
    if (!io)
        return None;
    if (io == module.getAnalogIo())
        return Analog;
    if (io == module.getTemperatureIo())
        return Temperature;
    return None;
}

MyStatusData pushQIn10VModule(QBaseIoDefs::TypeIo type, quint32 address, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData data;
    data.setType(type);
    data.setAdrAbsolue(address);
    data.setIoStatusList(pairs);
    return data;
}

// A temperature in its final form: the module stores it unchanged. It is also the form in which
// updateStatus() reports a reading it has worked out.
QVariant finalTempQIn10VModule(double value)
{
    MytemperatureUpdateType update;
    update.finalTemperature = value;
    return QVariant::fromValue(update);
}

// A temperature before correction: the module adds the sensor's compensation, so 21.0 with a
// compensation of 0.5 is stored as 21.5.
QVariant rawTemp(double value)
{
    MyTemperatureUpdateRawType update;
    update.rawTemperature = value;
    return QVariant::fromValue(update);
}

// A set point travels through the same push as a temperature but must leave the measured
// temperature alone.
QVariant heatSp(double value)
{
    MyHeatingSetPointType update;
    update.heatingSetPoint = value;
    return QVariant::fromValue(update);
}

// A link the analog input owns; the command does not matter here.
class PlainLinkQIn10VModule : public TestLinkBase
{
public:
    PlainLinkQIn10VModule()
        : TestLinkBase(1)
    {
    }
};

// Two digits make one byte, so "00000002" gives the four bytes of a version and "0000" a version
// cut short.
QByteArray hexQIn10VModule(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// QBaseModule block: version 1, parent 0x54000001, no child, built-in set.
const char BaseBlockHexQIn10VModule[] = "00000001" "54000001" "00000000" "01";

} // namespace

// Needed to use these types as table columns and in QFETCH. The macro specialises a Qt template,
// so it must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Which)
Q_DECLARE_METATYPE(InType)

class TestQIn10VModule : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void newModule();
    void recordConstructor();
    void lookups_data();
    void lookups();
    void temperatureIoTakesTheAnalogOffset();
    void setConfigurationType_data();
    void setConfigurationType();
    void analogSettings_data();
    void analogSettings();
    void updateStatus_data();
    void updateStatus();
    void getStatus_data();
    void getStatus();
    void paramBlockGolden();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestQIn10VModule::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

// Runs once before the first data table is filled, so the temperature update types are registered
// by the time they are used in a QVariant.
void TestQIn10VModule::initTestCase()
{
    QTempIo::registerMetaType();
}

void TestQIn10VModule::newModule()
{
    QIn10VModule module(ModuleAdrQIn10VModule, QVersionNumber(4));
    QCOMPARE(module.getModuleType(), Defs::XJENT02);
    QCOMPARE(module.getRefName(), QStringLiteral("XJENT02"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/In10VIco"));
    QCOMPARE(QIn10VModule::getMenuIcon(), QStringLiteral(":/Icons/In10VIco"));
    QCOMPARE(QIn10VModule::getVirtualVersion(), QVersionNumber(255));
    QCOMPARE(module.isBaseIpModule(), false);
    QCOMPARE(module.isUpdatable(), false);
    QCOMPARE(module.isStm32Updatable(), false);
    QCOMPARE(module.getConfigurationType(), In10VTypes::TypeIn10VIo);

    QIn10VIo* analog = module.getAnalogIo();
    QVERIFY(analog);
    QCOMPARE(analog->getModule(), &module);
    QCOMPARE(int(analog->getIoNum()), 0);
    QCOMPARE(analog->getIoName(), QStringLiteral("0-10V input"));
    QCOMPARE(analog->getIconOff(), QStringLiteral(":/Icons/In10VIco"));
    QCOMPARE(analog->getIconOn(), QStringLiteral(":/Icons/In10VIco"));
    QCOMPARE(analog->getImage(0), quint16(163));
    QCOMPARE(analog->getImage(1), quint16(135));
    QCOMPARE(analog->getAnalogParamConst()->getType(), QParamAnalogInput::AnalogTypeInput);

    // The temperature I/O exists from the start, although a new module is in the analog
    // configuration and doesn't show it.
    QTempIo* sensor = module.getTemperatureIo();
    QVERIFY(sensor);
    QCOMPARE(sensor->getModule(), &module);
    // Also 0, like the analog I/O: the two share one place in the module, and the configuration
    // decides which of them the lookups give.
    QCOMPARE(int(sensor->getIoNum()), 0);
    QCOMPARE(sensor->getIoName(), QStringLiteral("0-10V T° sensor"));
    QCOMPARE(sensor->getIconOff(), QStringLiteral(":/Icons/In10VIco"));
    QCOMPARE(sensor->getIconOn(), QStringLiteral(":/Icons/In10VIco"));
    QCOMPARE(sensor->getImage(0), quint16(32));
    QCOMPARE(sensor->getImage(1), quint16(165));
    QCOMPARE(sensor->getImage(2), quint16(164));

    // The analog record's defaults, seen through the module.
    QCOMPARE(module.getHysteresys(), quint16(0));
    QCOMPARE(module.getHysteresysMinTimeout(), quint16(3));
    QCOMPARE(module.getHysteresysMaxTimeout(), quint16(60));
    // By default an input of 0 to 10 stands for 0 to 100 %.
    QCOMPARE(module.getBaseLow(), 0.0f);
    QCOMPARE(module.getBaseHigh(), 10.0f);
    QCOMPARE(module.getPhysicLow(), 0.0f);
    QCOMPARE(module.getPhysicHigh(), 100.0f);
    QCOMPARE(module.getMeasureUnit(), QStringLiteral("%"));

    // Built with version 255, the value of getVirtualVersion(), the module counts as virtual.
    QIn10VModule virtualModule(ModuleAdrQIn10VModule, QIn10VModule::getVirtualVersion());
    QVERIFY(virtualModule.isVirtualModule());
}

// Builds the module from a stored record whose number fields are little-endian. No configuration
// is set here, so the module has to start with the analog I/O visible.
void TestQIn10VModule::recordConstructor()
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.absoluteAdr = qToLittleEndian(ModuleAdrQIn10VModule);
    record.moduleType = qToLittleEndian(quint16(3));
    record.version = qToLittleEndian(quint16(12));
    // Four letters are copied without a terminator; the zeros from memset end the name.
    std::memcpy(record.name, "Tank", 4);

    QIn10VModule module(&record, nullptr);
    QCOMPARE(module.getModuleType(), Defs::XJENT02);
    QCOMPARE(module.getModuleName(), QStringLiteral("Tank"));
    QCOMPARE(module.getVersion(), QVersionNumber(12));
    // Two I/O objects exist, but the module counts just the visible one.
    QCOMPARE(module.getNumberOfIo(), 1);
    QCOMPARE(module.getIo(0), module.getAnalogIo());
}

// The row names explain the type numbers: 0 matches the visible I/O, 21 the analog one, 8 the
// sensor, 1 a relay. "count" is what the type alone gives, while "typed" also depends on the
// index.
void TestQIn10VModule::lookups_data()
{
    QTest::addColumn<InType>("config");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<Which>("typed");

    const InType analog = In10VTypes::TypeIn10VIo;
    const InType sensor = In10VTypes::TypeIn10VSensor;
    QTest::newRow("analog: any type") << analog << 0 << 0 << 1 << Analog;
    QTest::newRow("analog: analog type") << analog << 21 << 0 << 1 << Analog;
    QTest::newRow("analog: sensor type") << analog << 8 << 0 << 0 << None;
    QTest::newRow("analog: analog type, index 1") << analog << 21 << 1 << 1 << None;
    QTest::newRow("analog: analog type, negative") << analog << 21 << -1 << 1 << None;
    QTest::newRow("analog: relay type") << analog << 1 << 0 << 0 << None;
    QTest::newRow("sensor: any type") << sensor << 0 << 0 << 1 << Temperature;
    QTest::newRow("sensor: sensor type") << sensor << 8 << 0 << 1 << Temperature;
    // The two configurations are not mirror images. Type 21 still finds the analog I/O while the
    // sensor is visible, but type 8 finds nothing while the analog I/O is visible.
    QTest::newRow("sensor: analog type still") << sensor << 21 << 0 << 1 << Analog;
    QTest::newRow("sensor: sensor type, index 1") << sensor << 8 << 1 << 1 << None;
    QTest::newRow("sensor: any type, negative") << sensor << 0 << -1 << 1 << None;
    QTest::newRow("sensor: relay type") << sensor << 1 << 0 << 0 << None;
}

void TestQIn10VModule::lookups()
{
    QFETCH(InType, config);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(Which, typed);

    QIn10VModule module(ModuleAdrQIn10VModule, QVersionNumber(4));
    QVERIFY(module.setConfigurationType(config));
    const bool sensor = config == In10VTypes::TypeIn10VSensor;

    // The untyped count stays 1 in both configurations, so index 0 is the one valid index.
    QCOMPARE(module.getNumberOfIo(), 1);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    QCOMPARE(whichOf(module, module.getIo(QBaseIoDefs::TypeIo(type), index)), typed);

    // The visible I/O of the configuration answers the untyped getters.
    QCOMPARE(whichOf(module, module.getIo(0)), sensor ? Temperature : Analog);
    QVERIFY(!module.getIo(1));
    QVERIFY(!module.getIo(-1));
    // The analog I/O counts as an input and the temperature I/O as a sensor, so exactly one of
    // these two lookups succeeds at index 0.
    QCOMPARE(whichOf(module, module.getInIo(0)), sensor ? None : Analog);
    QCOMPARE(whichOf(module, module.getSensorIo(0)), sensor ? Temperature : None);
    QVERIFY(!module.getInIo(1));
    QVERIFY(!module.getInIo(-1));
    QVERIFY(!module.getSensorIo(1));
    QVERIFY(!module.getSensorIo(-1));
    QVERIFY(!module.getOutIo(0));

    // Both I/Os keep their index, whichever is visible.
    QCOMPARE(module.getIoTypeIndex(module.getAnalogIo()), 0);
    QCOMPARE(module.getIoTypeIndex(module.getTemperatureIo()), 0);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
    // Its I/Os have the same types and numbers as this module's, so the -1 below shows that the
    // search compares objects.
    QIn10VModule other(ModuleAdrQIn10VModule + 1, QVersionNumber(4));
    QCOMPARE(module.getIoTypeIndex(other.getAnalogIo()), -1);
    QCOMPARE(module.getIoTypeIndex(other.getTemperatureIo()), -1);
}

// The two I/Os must agree on their offset whichever is visible, because a caller reads it from the
// visible one while it is set on the analog one.
void TestQIn10VModule::temperatureIoTakesTheAnalogOffset()
{
    QIn10VModule module(ModuleAdrQIn10VModule, QVersionNumber(4));
    module.getAnalogIo()->zv2_setOffset(0x0123);
    QVERIFY(module.setConfigurationType(In10VTypes::TypeIn10VSensor));
    QBaseIo* visible = module.getIo(0);
    QCOMPARE(visible->getQBaseIoType(), QBaseIoDefs::TypeTempIo);
    QCOMPARE(visible->zv2_getOffset(), 0x0123);

    // Set after the switch and still seen by the temperature I/O. An offset copied once during the
    // switch would still read 0x0123.
    module.getAnalogIo()->zv2_setOffset(0x0200);
    QCOMPARE(module.getTemperatureIo()->zv2_getOffset(), 0x0200);
}

// A switch is blocked by links on the I/O that would be hidden. An accepted change of
// configuration carries the name of the formerly visible I/O over to the other one and sets the
// analog type to 1 for the analog configuration or 0 for the sensor. The columns "from" and "to"
// differ in type because one row passes a number outside the two known kinds.
void TestQIn10VModule::setConfigurationType_data()
{
    QTest::addColumn<InType>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("analogLink");
    QTest::addColumn<bool>("regulationLink");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("debug");
    QTest::addColumn<QString>("analogName");
    QTest::addColumn<QString>("sensorName");
    QTest::addColumn<int>("analogType");

    const InType analog = In10VTypes::TypeIn10VIo;
    const InType sensor = In10VTypes::TypeIn10VSensor;
    const QString linksPresent = QStringLiteral("Error: links present, unable to set in TypeIn10VSensor mode");
    const QString regulPresent =
        QStringLiteral("Error: regulation links present, unable to set in TypeIn10VIo mode");
    // Names given before the switch: "Tank level" to the analog I/O, "Tank
    // sensor" to the temperature I/O.
    QTest::newRow("to sensor") << analog << 1 << false << false << true << QString() << "Tank level"
                               << "Tank level" << 0;
    // The link sits on the analog I/O, which the switch would hide. The refusal leaves both names
    // and the analog type 1 as they were.
    QTest::newRow("to sensor, analog link") << analog << 1 << true << false << false << linksPresent << "Tank level"
                                            << "Tank sensor" << 1;
    // The regulation link belongs to the temperature I/O, which is about to become visible, so it
    // doesn't stand in the way.
    QTest::newRow("to sensor, regulation link only") << analog << 1 << false << true << true << QString()
                                                     << "Tank level" << "Tank level" << 0;
    // The name travels in the other direction here: "Tank sensor" replaces "Tank level" on the
    // analog I/O, and the type returns to 1.
    QTest::newRow("to analog") << sensor << 0 << false << false << true << QString() << "Tank sensor"
                               << "Tank sensor" << 1;
    // The regulation link would end up on the hidden sensor, so the module stays in the sensor
    // configuration with its analog type still 0.
    QTest::newRow("to analog, regulation link") << sensor << 0 << false << true << false << regulPresent
                                                << "Tank level" << "Tank sensor" << 0;
    QTest::newRow("to analog, analog link only") << sensor << 0 << true << false << true << QString()
                                                 << "Tank sensor" << "Tank sensor" << 1;
    // Asking for the current configuration is accepted but copies no name, so the two I/Os keep
    // their different names.
    QTest::newRow("analog again") << analog << 0 << false << false << true << QString() << "Tank level"
                                  << "Tank sensor" << 1;
    QTest::newRow("sensor again") << sensor << 1 << false << false << true << QString() << "Tank level"
                                  << "Tank sensor" << 0;
    // The value 7 is accepted and stored, yet neither names nor analog type react to it.
    QTest::newRow("other kind: stored as it is") << analog << 7 << false << false << true << QString()
                                                 << "Tank level" << "Tank sensor" << 1;
}

void TestQIn10VModule::setConfigurationType()
{
    QFETCH(InType, from);
    QFETCH(int, to);
    QFETCH(bool, analogLink);
    QFETCH(bool, regulationLink);
    QFETCH(bool, accepted);
    QFETCH(QString, debug);
    QFETCH(QString, analogName);
    QFETCH(QString, sensorName);
    QFETCH(int, analogType);

    // Declared before the module and so destroyed after it; the regulation link made below points
    // to this relay and must not outlive it.
    QTorIo relay(nullptr, 0);
    QIn10VModule module(ModuleAdrQIn10VModule, QVersionNumber(4));
    // Comes before the names are given, because going to the sensor configuration copies a name
    // and would mix up the starting state.
    QVERIFY(module.setConfigurationType(from));
    QIn10VIo* analog = module.getAnalogIo();
    QTempIo* sensor = module.getTemperatureIo();
    analog->setIoName(QStringLiteral("Tank level"));
    sensor->setIoName(QStringLiteral("Tank sensor"));
    if (analogLink)
        analog->addLink(new PlainLinkQIn10VModule);
    if (regulationLink)
        sensor->addRegulationLink(new QRegulationLink(nullptr, sensor, &relay));

    // An empty text means that no line is expected. Otherwise the line must be announced before
    // the switch, and its absence fails the test.
    if (!debug.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
    QCOMPARE(module.setConfigurationType(InType(to)), accepted);
    // After a refusal the old configuration must still be in force; after acceptance the number
    // comes back as given, 7 included.
    QCOMPARE(int(module.getConfigurationType()), accepted ? to : int(from));
    QCOMPARE(analog->getIoName(), analogName);
    QCOMPARE(sensor->getIoName(), sensorName);
    QCOMPARE(int(analog->getAnalogParamConst()->getType()), analogType);
    // Links are never moved or deleted by a switch.
    QCOMPARE(analog->getNumberOfLink(), analogLink ? 1 : 0);
    QCOMPARE(sensor->getRegulationLinkCount(), regulationLink ? 1 : 0);
}

// "value" goes into the setter and "stored" must come out. Values beyond a limit are moved to that
// limit and not rejected: a hysteresis of 150 is stored as 100, and a minimum timeout of 0 as 3.
void TestQIn10VModule::analogSettings_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("stored");

    QTest::newRow("hysteresis") << "hysteresis" << 40.0 << 40.0;
    QTest::newRow("hysteresis above 100") << "hysteresis" << 150.0 << 100.0;
    QTest::newRow("min timeout") << "minTimeout" << 10.0 << 10.0;
    QTest::newRow("min timeout 0") << "minTimeout" << 0.0 << 3.0;
    // The largest quint16 passes through without being cut, unlike a hysteresis above 100.
    QTest::newRow("max timeout unlimited") << "maxTimeout" << 65535.0 << 65535.0;
    QTest::newRow("base low") << "baseLow" << 1.5 << 1.5;
    // The low base stops at 8 and the high base, in the row after next, at 2, on a scale whose
    // defaults are 0 and 10.
    QTest::newRow("base low above 8") << "baseLow" << 9.0 << 8.0;
    QTest::newRow("base high") << "baseHigh" << 7.5 << 7.5;
    QTest::newRow("base high 1") << "baseHigh" << 1.0 << 2.0;
    QTest::newRow("physic low") << "physicLow" << -20.0 << -20.0;
    // The physical limits are held within -3250 to 3250 on both ends: -5000 becomes -3250, and
    // 5000 for the high end becomes 3250.
    QTest::newRow("physic low below range") << "physicLow" << -5000.0 << -3250.0;
    QTest::newRow("physic high 5000") << "physicHigh" << 5000.0 << 3250.0;
    // The setter takes a float, and 0.1 has no exact float form. The expected value is therefore
    // 0.1f widened to double, which differs slightly from 0.1.
    QTest::newRow("physic high, single precision") << "physicHigh" << 0.1 << double(0.1f);
}

// Each branch sets one value through the module, then reads it from the module and from the analog
// I/O's parameters, which shows that both look at the same record.
void TestQIn10VModule::analogSettings()
{
    QFETCH(QString, setting);
    QFETCH(double, value);
    QFETCH(double, stored);

    QIn10VModule module(ModuleAdrQIn10VModule, QVersionNumber(4));
    // Fetched before the setter runs, so the pointer must stay valid and show the new value; a
    // setter that replaced the parameter object would break this.
    const QParamAnalogInput* param = module.getAnalogIo()->getAnalogParamConst();
    if (setting == QLatin1String("hysteresis")) {
        module.setHysteresys(quint16(value));
        QCOMPARE(double(module.getHysteresys()), stored);
        QCOMPARE(double(param->getHysteresys()), stored);
    } else if (setting == QLatin1String("minTimeout")) {
        module.setHysteresysMinTimeout(quint16(value));
        QCOMPARE(double(module.getHysteresysMinTimeout()), stored);
        QCOMPARE(double(param->getHysteresysMinTimeout()), stored);
    } else if (setting == QLatin1String("maxTimeout")) {
        module.setHysteresysMaxTimeout(quint16(value));
        QCOMPARE(double(module.getHysteresysMaxTimeout()), stored);
        QCOMPARE(double(param->getHysteresysMaxTimeout()), stored);
    } else if (setting == QLatin1String("baseLow")) {
        module.setBaseLow(float(value));
        QCOMPARE(double(module.getBaseLow()), stored);
        QCOMPARE(param->getBaseLow(), stored);
    } else if (setting == QLatin1String("baseHigh")) {
        module.setBaseHigh(float(value));
        QCOMPARE(double(module.getBaseHigh()), stored);
        QCOMPARE(param->getBaseHigh(), stored);
    } else if (setting == QLatin1String("physicLow")) {
        module.setPhysicLow(float(value));
        QCOMPARE(double(module.getPhysicLow()), stored);
        QCOMPARE(param->getPhysicLow(), stored);
    } else {
        // Reached by any setting name not matched above, so the names in the data table must be
        // spelled exactly as in these comparisons.
        module.setPhysicHigh(float(value));
        QCOMPARE(double(module.getPhysicHigh()), stored);
        QCOMPARE(param->getPhysicHigh(), stored);
    }
}

// "value" is pushed, "echoed" is what the returned record must carry, and the last two columns are
// the states of the analog and the temperature I/O afterwards. Rows with "reported" false expect
// no pair in the result.
void TestQIn10VModule::updateStatus_data()
{
    QTest::addColumn<InType>("config");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("debug");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<QVariant>("echoed");
    QTest::addColumn<int>("analogValue");
    QTest::addColumn<double>("temperature");

    const InType analog = In10VTypes::TypeIn10VIo;
    const InType sensor = In10VTypes::TypeIn10VSensor;
    // The module appends the type name of the rejected value, as the list row shows.
    const QString badType = QStringLiteral("Bad Type of data (expected to be convertible to UInt)");
    const QVariant none;

    // Analog configuration: the value's low byte is the input value.
    QTest::newRow("analog: value") << analog << ModuleAdrQIn10VModule << 21 << 0 << QVariant(55) << QString() << true
                                   << QVariant(55) << 55 << 0.0;
    QTest::newRow("analog: any type") << analog << ModuleAdrQIn10VModule << 0 << 0 << QVariant(7u) << QString() << true
                                      << QVariant(7u) << 7 << 0.0;
    // 300 is 0x12C, whose low byte 0x2C is 44. The I/O stores 44, while the returned record
    // repeats the full 300.
    QTest::newRow("analog: low byte") << analog << ModuleAdrQIn10VModule << 21 << 0 << QVariant(300) << QString() << true
                                      << QVariant(300) << 44 << 0.0;
    // Text is a convertible type, so it is accepted even when it holds no number: the input
    // becomes 0 and the pushed text is returned.
    QTest::newRow("analog: text not a number") << analog << ModuleAdrQIn10VModule << 21 << 0 << QVariant(QStringLiteral("x"))
                                               << QString() << true << QVariant(QStringLiteral("x")) << 0 << 0.0;
    // A list can't be converted to an unsigned number at all, so it is dropped with a debug line.
    QTest::newRow("analog: list") << analog << ModuleAdrQIn10VModule << 21 << 0 << QVariant(QVariantList {1, 2})
                                  << badType + " QVariantList" << false << none << 0 << 0.0;
    QTest::newRow("analog: index 1") << analog << ModuleAdrQIn10VModule << 21 << 1 << QVariant(55) << QString() << false << none
                                     << 0 << 0.0;
    // Type 8 has a count of 0 in the analog configuration, so the pair finds no I/O.
    QTest::newRow("analog: sensor type") << analog << ModuleAdrQIn10VModule << 8 << 0 << QVariant(55) << QString() << false
                                         << none << 0 << 0.0;
    QTest::newRow("analog: another module") << analog << ModuleAdrQIn10VModule + 1 << 21 << 0 << QVariant(55) << QString()
                                            << false << none << 0 << 0.0;

    // Temperature configuration, physical range -20..80, compensation 0.5.
    QTest::newRow("sensor: reading") << sensor << ModuleAdrQIn10VModule << 8 << 0 << QVariant(50) << QString() << true
                                     << finalTempQIn10VModule(30.5) << 0 << 30.5;
    // The reading is a percentage of the physical range: 25 % of the 100 degrees from -20 to 80
    // gives 5, and the compensation makes it 5.5. The reading of 50 above gives 30 + 0.5 in the
    // same way.
    QTest::newRow("sensor: reading, any type") << sensor << ModuleAdrQIn10VModule << 0 << 0 << QVariant(25) << QString()
                                               << true << finalTempQIn10VModule(5.5) << 0 << 5.5;
    // Cut to one byte before scaling: 300 becomes 44, then -20 + 44 + 0.5 = 24.5.
    QTest::newRow("sensor: reading cut to its low byte")
        << sensor << ModuleAdrQIn10VModule << 8 << 0 << QVariant(300) << QString() << true << finalTempQIn10VModule(24.5) << 0 << 24.5;
    // The text converts to 0, the bottom of the range, so the result is -20 + 0.5 = -19.5.
    QTest::newRow("sensor: text reads as 0") << sensor << ModuleAdrQIn10VModule << 8 << 0 << QVariant(QStringLiteral("x"))
                                             << QString() << true << finalTempQIn10VModule(-19.5) << 0 << -19.5;
    // Already a temperature, so no scaling takes place; just the compensation is added.
    QTest::newRow("sensor: raw temperature") << sensor << ModuleAdrQIn10VModule << 8 << 0 << rawTemp(21.0) << QString() << true
                                             << finalTempQIn10VModule(21.5) << 0 << 21.5;
    // The compensation must not be added to a final temperature, or it would count twice.
    QTest::newRow("sensor: final temperature as it is")
        << sensor << ModuleAdrQIn10VModule << 8 << 0 << finalTempQIn10VModule(22.0) << QString() << true << finalTempQIn10VModule(22.0) << 0 << 22.0;
    // The set point is accepted and reported, but the measured temperature stays at 0.
    QTest::newRow("sensor: set point as it is") << sensor << ModuleAdrQIn10VModule << 8 << 0 << heatSp(19.0) << QString()
                                                << true << heatSp(19.0) << 0 << 0.0;
    QTest::newRow("sensor: invalid value dropped") << sensor << ModuleAdrQIn10VModule << 8 << 0 << none << QString() << false
                                                   << none << 0 << 0.0;
    // Type 21 does find the analog I/O in this configuration, as lookups() shows, yet a push with
    // that type must change nothing.
    QTest::newRow("sensor: analog type dropped") << sensor << ModuleAdrQIn10VModule << 21 << 0 << QVariant(50) << QString()
                                                 << false << none << 0 << 0.0;
    QTest::newRow("sensor: another module") << sensor << ModuleAdrQIn10VModule + 1 << 8 << 0 << QVariant(50) << QString()
                                            << false << none << 0 << 0.0;
}

// Pushes one value into a prepared module, compares the result record and both I/Os with the row,
// then pushes the same value again to see that it is no longer reported.
void TestQIn10VModule::updateStatus()
{
    QFETCH(InType, config);
    QFETCH(quint32, address);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(QString, debug);
    QFETCH(bool, reported);
    QFETCH(QVariant, echoed);
    QFETCH(int, analogValue);
    QFETCH(double, temperature);

    QIn10VModule module(ModuleAdrQIn10VModule, QVersionNumber(4));
    QVERIFY(module.setConfigurationType(config));
    // Range and compensation are set before the push because the temperature is worked out when
    // the reading arrives. They are set in both configurations, and the analog value must stay
    // unaffected by them.
    module.setPhysicLow(-20.0f);
    module.setPhysicHigh(80.0f);
    module.getTemperatureIo()->getParamSensor()->setCompensation(0.5);
    // Starts as away so that an accepted push, which clears the flag, can be told from a refused
    // one, which leaves it.
    module.setAway(true);

    if (address != ModuleAdrQIn10VModule)
        QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    if (!debug.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
    const MyStatusData result = module.updateStatus(pushQIn10VModule(QBaseIoDefs::TypeIo(type), address, {{index, value}}));

    const bool refused = address != ModuleAdrQIn10VModule;
    // A refused push changes nothing, the away flag included, and is
    // answered with the empty record.
    QCOMPARE(module.isAway(), refused);
    // An accepted push is answered with its own type and address even when no pair is reported;
    // the empty record is kept for a wrong address.
    QCOMPARE(int(result.getType()), refused ? 0 : type);
    QCOMPARE(result.getAdrAbsolue(), refused ? 0u : ModuleAdrQIn10VModule);
    QCOMPARE(result.getIoStatusList().size(), reported ? 1 : 0);
    // The hidden analog I/O must stay at 0 in the sensor configuration, whatever reading was
    // pushed.
    QCOMPARE(int(module.getAnalogIo()->getValue()), analogValue);
    QCOMPARE(module.getAnalogIo()->isInitialStatusReceived(), reported && config == In10VTypes::TypeIn10VIo);
    QCOMPARE(double(module.getTemperatureIo()->getStatusTemp()), temperature);
    if (!reported)
        return;

    const QPair<int, QVariant> pair = result.getIoStatusList().first();
    QCOMPARE(pair.first, index);
    // The types are compared first because a pushed int may come back as a temperature update.
    // Temperature updates are then unwrapped to compare their number, set points are checked by
    // type alone, and other values are compared as QVariants.
    QCOMPARE(pair.second.userType(), echoed.userType());
    if (echoed.userType() == qMetaTypeId<MytemperatureUpdateType>())
        QCOMPARE(pair.second.value<MytemperatureUpdateType>().finalTemperature,
                 echoed.value<MytemperatureUpdateType>().finalTemperature);
    else if (echoed.userType() != qMetaTypeId<MyHeatingSetPointType>())
        QCOMPARE(pair.second, echoed);

    // The same value again changes nothing and is not reported.
    QCOMPARE(module.updateStatus(pushQIn10VModule(QBaseIoDefs::TypeIo(type), address, {{index, value}})).getIoStatusList().size(),
             0);
}

void TestQIn10VModule::getStatus_data()
{
    QTest::addColumn<InType>("config");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");  // -1: the empty status

    // Builds ten rows, five query kinds for each configuration. The analog one answers kinds 0 and
    // 97 with type 21, the sensor one kinds 0 and 4 with type 0; the other kinds must give the
    // empty status.
    for (InType config : {In10VTypes::TypeIn10VIo, In10VTypes::TypeIn10VSensor}) {
        const bool sensor = config == In10VTypes::TypeIn10VSensor;
        const QByteArray name = sensor ? "sensor, kind " : "analog, kind ";
        for (int kind : {0, 1, 2, 4, 97}) {
            int type = -1;
            if (!sensor && (kind == 0 || kind == 97))
                type = 21;
            if (sensor && (kind == 0 || kind == 4))
                type = 0;
            QTest::newRow(name + QByteArray::number(kind)) << config << kind << type;
        }
    }
}

void TestQIn10VModule::getStatus()
{
    QFETCH(InType, config);
    QFETCH(int, kind);
    QFETCH(int, type);

    QIn10VModule module(ModuleAdrQIn10VModule, QVersionNumber(4));
    QVERIFY(module.setConfigurationType(config));
    const auto statusKind = MyZvEnum::StatusType(kind);
    // Before a first push the answer is empty for each kind, including those that give a status
    // later.
    QCOMPARE(module.getStatus(statusKind), MyStatusData());

    // With a range of 0 to 40 and no compensation set, the reading of 50 pushed below becomes 50 %
    // of 40, which is 20.0.
    module.setPhysicLow(0.0f);
    module.setPhysicHigh(40.0f);
    // TypeUnknown reaches whichever I/O is visible, so the same push serves both configurations.
    module.updateStatus(pushQIn10VModule(QBaseIoDefs::TypeUnknown, ModuleAdrQIn10VModule, {{0, QVariant(50)}}));
    const MyStatusData status = module.getStatus(statusKind);
    if (type < 0) {
        QCOMPARE(status, MyStatusData());
        return;
    }
    QCOMPARE(int(status.getType()), type);
    QCOMPARE(status.getAdrAbsolue(), ModuleAdrQIn10VModule);
    QCOMPARE(status.getIoStatusList().size(), 1);
    const QPair<int, QVariant> pair = status.getIoStatusList().first();
    QCOMPARE(pair.first, 0);
    if (config == In10VTypes::TypeIn10VIo) {
        // Pushed as an int, the value returns as a single byte, the form in which the analog I/O
        // holds it.
        QCOMPARE(pair.second.userType(), int(QMetaType::UChar));
        QCOMPARE(pair.second.toInt(), 50);
    } else {
        // The query gives the full update type, whereas updateStatus() reports a reading as
        // MytemperatureUpdateType.
        QCOMPARE(pair.second.userType(), qMetaTypeId<MytemperatureFullUpdateType>());
        QCOMPARE(pair.second.value<MytemperatureFullUpdateType>().finalTemperature, 20.0);
    }
}

// Pins the written bytes and then reads a block back. The expected block is version 2 followed by
// an untouched base block, although range and configuration were changed first.
void TestQIn10VModule::paramBlockGolden()
{
    QIn10VModule module(ModuleAdrQIn10VModule, QVersionNumber(4));
    // The analog settings are not part of the module's block.
    module.setPhysicHigh(55.0f);
    QVERIFY(module.setConfigurationType(In10VTypes::TypeIn10VSensor));
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));

    const QByteArray bytes = hexQIn10VModule("00000002") + hexQIn10VModule(BaseBlockHexQIn10VModule);
    QIn10VModule copy(ModuleAdrQIn10VModule, QVersionNumber(4));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    copy.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Reading must use up the whole block; a leftover or missing byte would shift whatever comes
    // next in the same stream.
    QVERIFY(in.atEnd());
    QCOMPARE(copy.getParentModule().first, 0x54000001u);
    QCOMPARE(copy.getBuiltIn(), true);
    // The configuration isn't in the block, so the copy keeps the analog default.
    QCOMPARE(copy.getConfigurationType(), In10VTypes::TypeIn10VIo);
    // Writing the copy again must give the same 17 bytes, so nothing read from the block is lost
    // or altered.
    QCOMPARE(TestStreams::written([&copy](QDataStream& out) { copy.serializeParam(out); }), bytes);
}

void TestQIn10VModule::paramBlockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    QTest::newRow("version 2") << hexQIn10VModule("00000002") + hexQIn10VModule(BaseBlockHexQIn10VModule) << QString() << true << ok;
    // The block starts with the base block's version, 1, in place of the module's. After the
    // warning the stream goes back, and the base block is read in full.
    QTest::newRow("older program: base block only")
        << hexQIn10VModule(BaseBlockHexQIn10VModule) << "QIn10VModule::deSerializeParam : unhandled old version. Rollback." << true << ok;
    // A version above 2 is refused before the base block is touched, so the valid data behind it
    // is ignored and the stream is marked corrupt.
    QTest::newRow("version 3") << hexQIn10VModule("00000003") + hexQIn10VModule(BaseBlockHexQIn10VModule)
                               << "QIn10VModule: Unexpected version, unable to read param" << false
                               << int(QDataStream::ReadCorruptData);
    // Two bytes are too few for the four-byte version.
    QTest::newRow("version unreadable") << hexQIn10VModule("0000") << "QIn10VModule : Unable to deSerializeParam version"
                                        << false << int(QDataStream::ReadCorruptData);
}

void TestQIn10VModule::paramBlockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    QIn10VModule module(ModuleAdrQIn10VModule, QVersionNumber(4));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    // Stream formats differ between Qt versions, so the reader's format is fixed and doesn't
    // follow the Qt in use.
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    // Where the base block isn't read, the parent must still be the 0 of a new module.
    QCOMPARE(module.getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module.getBuiltIn(), baseRead);
    // Holds for the old form too: after going back, the 13 bytes of the base block are consumed to
    // the end. Failed reads stop early, so their position isn't checked.
    if (baseRead)
        QVERIFY(in.atEnd());
}

AMBERVAULT_TEST_APPLESS(TestQIn10VModule)
#include "tst_in10vmodule.moc"
