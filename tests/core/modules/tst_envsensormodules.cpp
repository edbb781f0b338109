/*
 * Exercises two environment sensor modules, one with temperature, humidity, pressure and
 * luminosity, the other with air quality, temperature and humidity, from construction to saved
 * parameters. Small helpers build a module for a given model and wrap values into status pushes;
 * nearly all tests then run the same body over table rows for both models. A value goes in through
 * updateStatus, which answers with what it accepted, and is checked on the I/O itself and again
 * through getStatus. The tests build their own modules, so the state carried between them is
 * limited to the log budgets that init resets and the meta type registration done once at the
 * start.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/io/myco2io.h"
#include "core/io/myhumidityio.h"
#include "core/io/myluxio.h"
#include "core/io/mypressureio.h"
#include "core/io/mywindio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/mypero01module.h"
#include "core/modules/bus/mypero02module.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

using Defs = QBaseModuleDefs;

namespace {

// Selects the module class in the table rows. The helpers below test for Pero01 and treat any
// other value as Pero02, so a third model would need a branch in each of them.
enum ModelEnvSensorModules { Pero01, Pero02 };

quint8 typeOfEnvSensorModules(ModelEnvSensorModules model)
{
    return model == Pero01 ? Defs::XPERO01 : Defs::XPERO02;
}

quint32 adrOfEnvSensorModules(ModelEnvSensorModules model)
{
    // The module type fills the top byte and 0x0789 the lower bits: a type byte of 0x54 would give
    // 0x54000789. The cast comes before the shift because a quint8 is promoted to int, where
    // shifting a value of 128 or more by 24 would reach the sign bit.
    return (quint32(typeOfEnvSensorModules(model)) << 24) | 0x0789;
}

// The default version 2.1 stands for a module with real hardware. Passing 255, the value both
// getVirtualVersion calls return, makes a virtual module instead.
std::unique_ptr<QBaseModule> makeEnvSensorModules(ModelEnvSensorModules model, const QVersionNumber& version = QVersionNumber(2, 1))
{
    if (model == Pero01)
        return std::make_unique<MyPero01Module>(adrOfEnvSensorModules(model), version);
    return std::make_unique<MyPero02Module>(adrOfEnvSensorModules(model), version);
}

// Builds the record that updateStatus takes. The index in each pair depends on the type: with a
// real type it counts within that kind, with type 0 it counts across the whole module. Luminosity
// on the first model is thus index 0 under type 36 but index 3 under type 0.
MyStatusData pushEnvSensorModules(QBaseIoDefs::TypeIo type, quint32 address, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData data;
    data.setType(type);
    data.setAdrAbsolue(address);
    data.setIoStatusList(pairs);
    return data;
}

// Temperatures travel as a structure inside the QVariant, not as a bare double like the other
// readings. Only finalTemperature is set here.
QVariant finalTempEnvSensorModules(double value)
{
    MytemperatureUpdateType update;
    update.finalTemperature = value;
    return QVariant::fromValue(update);
}

// The measured value an I/O holds, whatever its kind.
double measured(const QBaseIo* io)
{
    // A dynamic_cast of a null pointer yields null, so a null I/O falls through all the branches
    // like an unknown kind does.
    if (const auto* temp = dynamic_cast<const QTempIo*>(io))
        return double(temp->getStatusTemp());
    if (const auto* humidity = dynamic_cast<const MyHumidityIo*>(io))
        return humidity->getHumidty();
    if (const auto* pressure = dynamic_cast<const MyPressureIo*>(io))
        return pressure->getPressure();
    if (const auto* lux = dynamic_cast<const MyLuxIo*>(io))
        return double(lux->getCurrentLux());
    if (const auto* co2 = dynamic_cast<const MyCo2Io*>(io))
        return co2->getCo2();
    // No row expects a negative reading, so -1 can't be mistaken for a stored value, whereas 0 is
    // what an I/O holds before its first push.
    return -1.0;
}

QByteArray hexEnvSensorModules(const char* digits)
{
    // QByteArray::fromHex skips characters that are not hex digits, so a mistyped letter shortens
    // the block rather than raising an error.
    return QByteArray::fromHex(digits);
}

// QBaseModule block: version 1, parent 0x54000001, no child, built-in set.
const char BaseBlockHexEnvSensorModules[] = "00000001" "54000001" "00000000" "01";

} // namespace

// Lets QtTest carry the enum in a QVariant for addColumn and QFETCH. The macro specialises a
// template, so it has to stand at global scope, outside the unnamed namespace, and before the
// first use in a table.
Q_DECLARE_METATYPE(ModelEnvSensorModules)

class TestEnvSensorModules : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds these slots by name. A slot ending in _data fills the table for the slot it is
    // named after, which then runs once per row; init runs before every row and initTestCase once
    // before everything else.
    void init();
    void initTestCase();
    void newModule_data();
    void newModule();
    void recordConstructor_data();
    void recordConstructor();
    void countsByType_data();
    void countsByType();
    void lookups_data();
    void lookups();
    void clearIos();
    void updateStatus_data();
    void updateStatus();
    void smallMovesAreDropped_data();
    void smallMovesAreDropped();
    void getStatus_data();
    void getStatus();
    void paramBlockGolden_data();
    void paramBlockGolden();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestEnvSensorModules::init()
{
    // A message announced with ignoreMessage must really arrive or the row fails. A line held back
    // because an earlier row had already logged it would therefore break a later row.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestEnvSensorModules::initTestCase()
{
    // Done before any table is filled, since the rows of updateStatus already put temperature
    // structures into QVariants.
    QTempIo::registerMetaType();
}

void TestEnvSensorModules::newModule_data()
{
    QTest::addColumn<ModelEnvSensorModules>("model");
    QTest::addColumn<QString>("refName");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QList<int>>("ioTypes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ioIcons");

    // The three lists run in parallel, one entry per I/O in creation order. Values are streamed in
    // the order of the addColumn calls and must have exactly the column's type, or QtTest stops
    // the run.
    QTest::newRow("XPERO01") << Pero01 << "XPERO01" << ":/Icons/Xpero01" << QList<int> {8, 37, 38, 36}
                             << QStringList {"Sensor XPERO01", "Humidity XPERO01", "Pressure XPERO01",
                                             "Luminosity XPERO01"}
                             << QStringList {":/Icons/XkemaTemp", ":/Icons/XperoHum", ":/Icons/XperoPre",
                                             ":/Icons/XperoLux"};
    // Air quality comes first on this model, so its temperature is I/O 1, not 0. Later tables
    // depend on this order.
    QTest::newRow("XPERO02") << Pero02 << "XPERO02" << ":/Icons/Xpero02" << QList<int> {39, 8, 37}
                             << QStringList {"Air Quality XPERO02", "Sensor XPERO02", "Humidity XPERO02"}
                             << QStringList {":/Icons/Xpero02Co2", ":/Icons/XkemaTemp", ":/Icons/XperoHum"};
}

void TestEnvSensorModules::newModule()
{
    QFETCH(ModelEnvSensorModules, model);
    QFETCH(QString, refName);
    QFETCH(QString, icon);
    QFETCH(QList<int>, ioTypes);
    QFETCH(QStringList, names);
    QFETCH(QStringList, ioIcons);

    const auto module = makeEnvSensorModules(model);
    // QCOMPARE needs both sides to have the same type, hence the casts to int here and to quint16
    // further down.
    QCOMPARE(int(module->getModuleType()), int(typeOfEnvSensorModules(model)));
    QCOMPARE(module->getRefName(), refName);
    QCOMPARE(module->getNodeIcon(), icon);
    QCOMPARE(model == Pero01 ? MyPero01Module::getMenuIcon() : MyPero02Module::getMenuIcon(), icon);
    QCOMPARE(MyPero01Module::getVirtualVersion(), QVersionNumber(255));
    QCOMPARE(MyPero02Module::getVirtualVersion(), QVersionNumber(255));
    QCOMPARE(module->isBaseIpModule(), false);
    QCOMPARE(module->isUpdatable(), true);
    QCOMPARE(module->isStm32Updatable(), true);
    // getPolymorphModType is called through the concrete class. The static_cast is valid only
    // because makeEnvSensorModules chose the class from the same model value; a mismatch would be
    // undefined behaviour.
    const QBaseModuleDefs::ModuleType polymorph =
        model == Pero01 ? static_cast<MyPero01Module*>(module.get())->getPolymorphModType()
                        : static_cast<MyPero02Module*>(module.get())->getPolymorphModType();
    QCOMPARE(polymorph, Defs::XLUNE01);

    QCOMPARE(module->getNumberOfIo(), ioTypes.size());
    for (int i = 0; i < ioTypes.size(); ++i) {
        const QBaseIo* io = module->getIo(i);
        QVERIFY(io);
        QCOMPARE(io->getModule(), module.get());
        QCOMPARE(int(io->getQBaseIoType()), ioTypes.at(i));
        // Numbered across the lists in creation order.
        QCOMPARE(int(io->getIoNum()), i);
        QCOMPARE(io->getIoName(), names.at(i));
        QCOMPARE(io->getIconOff(), ioIcons.at(i));
        QCOMPARE(io->getIconOn(), ioIcons.at(i));
        // Only the temperature I/O has image numbers of its own; the other kinds answer 0 for all
        // three states.
        const bool temperature = ioTypes.at(i) == QBaseIoDefs::TypeTempIo;
        QCOMPARE(io->getImage(0), quint16(temperature ? 32 : 0));
        QCOMPARE(io->getImage(1), quint16(temperature ? 165 : 0));
        QCOMPARE(io->getImage(2), quint16(temperature ? 164 : 0));
    }

    // Added without hardware: never updatable.
    const auto virtualModule = makeEnvSensorModules(model, QVersionNumber(255));
    QVERIFY(virtualModule->isVirtualModule());
    QCOMPARE(virtualModule->isUpdatable(), false);
    QCOMPARE(virtualModule->isStm32Updatable(), false);
}

void TestEnvSensorModules::recordConstructor_data()
{
    QTest::addColumn<ModelEnvSensorModules>("model");
    QTest::newRow("XPERO01") << Pero01;
    QTest::newRow("XPERO02") << Pero02;
}

void TestEnvSensorModules::recordConstructor()
{
    QFETCH(ModelEnvSensorModules, model);

    TModule record;
    // Clears the fields not set below and also supplies the end of the name: the memcpy copies the
    // five letters of "Attic" without a terminator.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    // The multi-byte fields of the record are stored little-endian, whatever the byte order of the
    // machine running the test.
    record.absoluteAdr = qToLittleEndian(adrOfEnvSensorModules(model));
    // Both models get the same number here, yet each row expects its own module type below. The
    // type must therefore come from the class or the address, not from this field.
    record.moduleType = qToLittleEndian(quint16(3));
    record.version = qToLittleEndian(quint16(5));
    std::memcpy(record.name, "Attic", 5);

    std::unique_ptr<QBaseModule> module;
    if (model == Pero01)
        module = std::make_unique<MyPero01Module>(&record, nullptr);
    else
        module = std::make_unique<MyPero02Module>(&record, nullptr);
    QCOMPARE(int(module->getModuleType()), int(typeOfEnvSensorModules(model)));
    QCOMPARE(module->getModuleName(), QStringLiteral("Attic"));
    QCOMPARE(module->getNumberOfIo(), model == Pero01 ? 4 : 3);
}

void TestEnvSensorModules::countsByType_data()
{
    QTest::addColumn<ModelEnvSensorModules>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");

    // The numbers are I/O types: 8 temperature, 36 luminosity, 37 humidity, 38 pressure, 39 air
    // quality, 41 wind, and 0 for any type, which counts the whole module.
    QTest::newRow("01 any") << Pero01 << 0 << 4;
    QTest::newRow("01 temperature") << Pero01 << 8 << 1;
    QTest::newRow("01 humidity") << Pero01 << 37 << 1;
    QTest::newRow("01 pressure") << Pero01 << 38 << 1;
    QTest::newRow("01 luminosity") << Pero01 << 36 << 1;
    // A kind the module does not have gives -1, not 0. Zero is kept for a kind it knows but whose
    // list is empty, as clearIos shows.
    QTest::newRow("01 air quality") << Pero01 << 39 << -1;
    QTest::newRow("01 wind") << Pero01 << 41 << -1;
    QTest::newRow("02 any") << Pero02 << 0 << 3;
    QTest::newRow("02 air quality") << Pero02 << 39 << 1;
    QTest::newRow("02 temperature") << Pero02 << 8 << 1;
    QTest::newRow("02 humidity") << Pero02 << 37 << 1;
    QTest::newRow("02 luminosity") << Pero02 << 36 << -1;
    QTest::newRow("02 wind") << Pero02 << 41 << -1;
}

void TestEnvSensorModules::countsByType()
{
    QFETCH(ModelEnvSensorModules, model);
    QFETCH(int, type);
    QFETCH(int, count);
    QCOMPARE(makeEnvSensorModules(model)->getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
}

void TestEnvSensorModules::lookups_data()
{
    QTest::addColumn<ModelEnvSensorModules>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("position");  // module-wide position of the answer, -1 for null

    QTest::newRow("01 any 3") << Pero01 << 0 << 3 << 3;
    // The first model has four I/Os, so 3 is the last valid index and 4 the first one that gives
    // null.
    QTest::newRow("01 any past the end") << Pero01 << 0 << 4 << -1;
    QTest::newRow("01 any negative") << Pero01 << 0 << -1 << -1;
    QTest::newRow("01 temperature") << Pero01 << 8 << 0 << 0;
    QTest::newRow("01 humidity") << Pero01 << 37 << 0 << 1;
    QTest::newRow("01 pressure") << Pero01 << 38 << 0 << 2;
    QTest::newRow("01 luminosity") << Pero01 << 36 << 0 << 3;
    QTest::newRow("01 luminosity 1") << Pero01 << 36 << 1 << -1;
    QTest::newRow("01 humidity negative") << Pero01 << 37 << -1 << -1;
    QTest::newRow("01 air quality") << Pero01 << 39 << 0 << -1;
    QTest::newRow("02 any 0") << Pero02 << 0 << 0 << 0;
    QTest::newRow("02 any past the end") << Pero02 << 0 << 3 << -1;
    // Index and position differ once a type is given: on this model temperature is index 0 of its
    // kind but position 1 in the module.
    QTest::newRow("02 air quality") << Pero02 << 39 << 0 << 0;
    QTest::newRow("02 temperature") << Pero02 << 8 << 0 << 1;
    QTest::newRow("02 humidity") << Pero02 << 37 << 0 << 2;
    QTest::newRow("02 temperature 1") << Pero02 << 8 << 1 << -1;
    QTest::newRow("02 pressure") << Pero02 << 38 << 0 << -1;
}

void TestEnvSensorModules::lookups()
{
    QFETCH(ModelEnvSensorModules, model);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, position);

    const auto module = makeEnvSensorModules(model);
    QBaseIo* io = module->getIo(QBaseIoDefs::TypeIo(type), index);
    // The expected pointer comes from the module-wide overload of getIo, so the two ways of
    // addressing an I/O must lead to the same object.
    QCOMPARE(io, position < 0 ? nullptr : module->getIo(position));
    // Rows that expect null stop here, because getIoTypeIndex answers -1 for a null pointer and
    // not 0.
    if (!io)
        return;
    // Each I/O is first in the list of its kind.
    QCOMPARE(module->getIoTypeIndex(io), 0);
}

void TestEnvSensorModules::clearIos()
{
    MyPero01Module pero01(adrOfEnvSensorModules(Pero01), QVersionNumber(2));
    QBaseIo* temp = pero01.getIo(0);
    // getSensorIo indexes the temperature list alone. On the second model, further down, index 0
    // leads to I/O 1 for the same reason.
    QCOMPARE(pero01.getSensorIo(0), temp);
    // Each ignoreMessage call covers a single message, so it is repeated before every call that is
    // expected to log.
    QTest::ignoreMessage(QtDebugMsg, "QTempio not found, offset out of range");
    QVERIFY(!pero01.getSensorIo(1));
    QTest::ignoreMessage(QtDebugMsg, "QTempio not found, offset out of range");
    QVERIFY(!pero01.getSensorIo(-1));
    QCOMPARE(pero01.getIoTypeIndex(nullptr), -1);
    MyPero01Module other(adrOfEnvSensorModules(Pero01) + 1, QVersionNumber(2));
    // Same kind and same position but owned by another module, and still -1: the lookup goes by
    // the object itself, not by its type or number.
    QCOMPARE(pero01.getIoTypeIndex(other.getIo(2)), -1);
    MyWindIo wind(nullptr, 0);
    // A kind the module does not handle is logged as well as refused, unlike the null and foreign
    // pointers above. The pattern fixes only the start of the message.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Type of Io not handled"));
    QCOMPARE(pero01.getIoTypeIndex(&wind), -1);

    pero01.clearIos();
    QCOMPARE(pero01.getNumberOfIo(), 0);
    // The temperature list still exists after clearing, so the count is 0 rather than the -1 given
    // for a kind the module never had.
    QCOMPARE(pero01.getNumberOfIo(QBaseIoDefs::TypeTempIo), 0);
    QVERIFY(!pero01.getIo(0));

    MyPero02Module pero02(adrOfEnvSensorModules(Pero02), QVersionNumber(2));
    QCOMPARE(pero02.getSensorIo(0), pero02.getIo(1));
    pero02.clearIos();
    QCOMPARE(pero02.getNumberOfIo(), 0);
    QVERIFY(!pero02.getIo(QBaseIoDefs::TypeCo2Io, 0));
}

void TestEnvSensorModules::updateStatus_data()
{
    QTest::addColumn<ModelEnvSensorModules>("model");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<int>("position");  // I/O whose value is checked
    QTest::addColumn<double>("stored");

    const quint32 adr01 = adrOfEnvSensorModules(Pero01);
    const quint32 adr02 = adrOfEnvSensorModules(Pero02);
    QTest::newRow("01 temperature") << Pero01 << adr01 << 8 << 0 << finalTempEnvSensorModules(21.5) << true << 0 << 21.5;
    QTest::newRow("01 temperature, any type") << Pero01 << adr01 << 0 << 0 << finalTempEnvSensorModules(19.0) << true << 0 << 19.0;
    QTest::newRow("01 humidity") << Pero01 << adr01 << 37 << 0 << QVariant(45.5) << true << 1 << 45.5;
    QTest::newRow("01 humidity as text") << Pero01 << adr01 << 37 << 0 << QVariant(QStringLiteral("52.5")) << true
                                         << 1 << 52.5;
    // A list has no numeric value and reads as 0. Humidity stores and reports that 0, while
    // pressure and luminosity drop a list altogether. The report appears although the I/O already
    // held 0, because a first reading counts as news.
    QTest::newRow("01 humidity, no number: 0") << Pero01 << adr01 << 37 << 0 << QVariant(QVariantList {1}) << true
                                               << 1 << 0.0;
    QTest::newRow("01 pressure") << Pero01 << adr01 << 38 << 0 << QVariant(1013.2) << true << 2 << 1013.2;
    QTest::newRow("01 pressure, list dropped") << Pero01 << adr01 << 38 << 0 << QVariant(QVariantList {1}) << false
                                               << 2 << 0.0;
    QTest::newRow("01 luminosity") << Pero01 << adr01 << 36 << 0 << QVariant(850) << true << 3 << 850.0;
    QTest::newRow("01 luminosity, any type") << Pero01 << adr01 << 0 << 3 << QVariant(12u) << true << 3 << 12.0;
    // Text is accepted as a kind of value that may hold a number, so "dark" is taken as 0 and
    // reported, whereas the list in the next luminosity row is dropped.
    QTest::newRow("01 luminosity, text not a number")
        << Pero01 << adr01 << 36 << 0 << QVariant(QStringLiteral("dark")) << true << 3 << 0.0;
    QTest::newRow("01 luminosity, list dropped") << Pero01 << adr01 << 36 << 0 << QVariant(QVariantList {1}) << false
                                                 << 3 << 0.0;
    // For rows that report nothing, position names an I/O that must be left untouched: it still
    // reads 0 and has not received its first status.
    QTest::newRow("01 humidity index 1") << Pero01 << adr01 << 37 << 1 << QVariant(45.5) << false << 1 << 0.0;
    QTest::newRow("01 air quality type") << Pero01 << adr01 << 39 << 0 << QVariant(600.0) << false << 1 << 0.0;
    // The addition binds tighter than the stream operator and stays a quint32, as the address
    // column requires. The result has the right type byte but belongs to a different module.
    QTest::newRow("01 another module") << Pero01 << adr01 + 1 << 37 << 0 << QVariant(45.5) << false << 1 << 0.0;
    QTest::newRow("02 air quality") << Pero02 << adr02 << 39 << 0 << QVariant(640.0) << true << 0 << 640.0;
    QTest::newRow("02 air quality, text not a number")
        << Pero02 << adr02 << 39 << 0 << QVariant(QStringLiteral("bad")) << true << 0 << 0.0;
    QTest::newRow("02 temperature, any type") << Pero02 << adr02 << 0 << 1 << finalTempEnvSensorModules(22.0) << true << 1 << 22.0;
    QTest::newRow("02 humidity") << Pero02 << adr02 << 37 << 0 << QVariant(61) << true << 2 << 61.0;
    QTest::newRow("02 luminosity type") << Pero02 << adr02 << 36 << 0 << QVariant(5) << false << 0 << 0.0;
    QTest::newRow("02 another module") << Pero02 << adr01 << 39 << 0 << QVariant(640.0) << false << 0 << 0.0;
}

void TestEnvSensorModules::updateStatus()
{
    QFETCH(ModelEnvSensorModules, model);
    QFETCH(quint32, address);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(bool, reported);
    QFETCH(int, position);
    QFETCH(double, stored);

    const auto module = makeEnvSensorModules(model);
    // Set beforehand so that the effect of the push on the flag can be seen.
    module->setAway(true);
    // Has to be registered before the push that triggers the warning.
    if (address != module->getAbsoluteAdr())
        QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    const MyStatusData result = module->updateStatus(pushEnvSensorModules(QBaseIoDefs::TypeIo(type), address, {{index, value}}));

    const bool refused = address != module->getAbsoluteAdr();
    // A refused push changes nothing, the away flag included, and is
    // answered with the empty record; otherwise the answer carries the push's
    // type and address.
    QCOMPARE(module->isAway(), refused);
    QCOMPARE(int(result.getType()), refused ? 0 : type);
    QCOMPARE(result.getAdrAbsolue(), refused ? 0u : address);
    // The report echoes the pushed QVariant, not the converted reading. Humidity sent as the text
    // "52.5" comes back as text, while the I/O stores the number 52.5.
    const MyStatusData::IoStatusList expected =
        reported ? MyStatusData::IoStatusList {{index, value}} : MyStatusData::IoStatusList {};
    QCOMPARE(result.getIoStatusList(), expected);
    QCOMPARE(measured(module->getIo(position)), stored);
    QCOMPARE(module->getIo(position)->isInitialStatusReceived(), reported);

    // The same value again is not reported.
    if (reported)
        QCOMPARE(module->updateStatus(pushEnvSensorModules(QBaseIoDefs::TypeIo(type), address, {{index, value}}))
                     .getIoStatusList()
                     .size(),
                 0);
}

void TestEnvSensorModules::smallMovesAreDropped_data()
{
    QTest::addColumn<ModelEnvSensorModules>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<double>("stored");

    // A move of 0.05 is dropped and the stored value stays at 45.0, not 45.05. The row after it
    // shows that 0.2 is enough, so the humidity limit lies between the two.
    QTest::newRow("humidity by 0.05") << Pero01 << 37 << 45.0 << 45.05 << false << 45.0;
    QTest::newRow("humidity by 0.2") << Pero01 << 37 << 45.0 << 45.2 << true << 45.2;
    QTest::newRow("pressure by 0.05") << Pero01 << 38 << 1000.0 << 1000.05 << false << 1000.0;
    QTest::newRow("pressure down by 0.5") << Pero01 << 38 << 1000.0 << 999.5 << true << 999.5;
    QTest::newRow("luminosity by 1") << Pero01 << 36 << 100.0 << 101.0 << true << 101.0;
    QTest::newRow("air quality by 0.05") << Pero02 << 39 << 500.0 << 500.05 << false << 500.0;
    QTest::newRow("air quality by 1") << Pero02 << 39 << 500.0 << 501.0 << true << 501.0;
}

void TestEnvSensorModules::smallMovesAreDropped()
{
    QFETCH(ModelEnvSensorModules, model);
    QFETCH(int, type);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(bool, reported);
    QFETCH(double, stored);

    const auto module = makeEnvSensorModules(model);
    const auto ioType = QBaseIoDefs::TypeIo(type);
    // Luminosity is pushed as an int, the type getStatus also returns for it; the other kinds are
    // pushed as doubles.
    const QVariant firstValue = type == 36 ? QVariant(int(first)) : QVariant(first);
    const QVariant secondValue = type == 36 ? QVariant(int(second)) : QVariant(second);
    // The first push must be reported, otherwise the second would be judged as a first reading and
    // not as a move.
    QCOMPARE(module->updateStatus(pushEnvSensorModules(ioType, module->getAbsoluteAdr(), {{0, firstValue}})).getIoStatusList().size(),
             1);
    const MyStatusData result = module->updateStatus(pushEnvSensorModules(ioType, module->getAbsoluteAdr(), {{0, secondValue}}));
    QCOMPARE(result.getIoStatusList().size(), reported ? 1 : 0);
    QCOMPARE(measured(module->getIo(ioType, 0)), stored);
}

void TestEnvSensorModules::getStatus_data()
{
    QTest::addColumn<ModelEnvSensorModules>("model");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("numbers");

    // The kinds used are 0 for everything, 1 for sensor values without temperature, 2 for outputs
    // and 4 for temperatures. The lists hold module-wide I/O numbers in the order they are
    // expected back.
    QTest::newRow("01 everything") << Pero01 << 0 << QList<int> {0, 1, 2, 3};
    QTest::newRow("01 sensor values") << Pero01 << 1 << QList<int> {1, 2, 3};
    QTest::newRow("01 temperatures") << Pero01 << 4 << QList<int> {0};
    QTest::newRow("01 outputs") << Pero01 << 2 << QList<int> {};
    QTest::newRow("01 humidity and analog") << Pero01 << 97 << QList<int> {};
    // Temperatures are listed before the other sensors whatever their number, so I/O 1 precedes
    // I/O 0 here. On the first model the temperature is I/O 0 and the order looks natural.
    QTest::newRow("02 everything") << Pero02 << 0 << QList<int> {1, 0, 2};
    QTest::newRow("02 sensor values") << Pero02 << 1 << QList<int> {0, 2};
    QTest::newRow("02 temperatures") << Pero02 << 4 << QList<int> {1};
    QTest::newRow("02 outputs") << Pero02 << 2 << QList<int> {};
}

void TestEnvSensorModules::getStatus()
{
    QFETCH(ModelEnvSensorModules, model);
    QFETCH(int, kind);
    QFETCH(QList<int>, numbers);

    const auto module = makeEnvSensorModules(model);
    const auto statusKind = MyZvEnum::StatusType(kind);
    // Before any push no I/O has a reading, so every kind gives the empty record, without even the
    // module's address.
    QCOMPARE(module->getStatus(statusKind), MyStatusData());

    const quint32 adr = module->getAbsoluteAdr();
    if (model == Pero01)
        module->updateStatus(pushEnvSensorModules(QBaseIoDefs::TypeUnknown, adr,
                                  {{0, finalTempEnvSensorModules(21.5)}, {1, QVariant(40.5)}, {2, QVariant(990.5)},
                                   {3, QVariant(300)}}));
    else
        module->updateStatus(pushEnvSensorModules(QBaseIoDefs::TypeUnknown, adr,
                                  {{0, QVariant(700.0)}, {1, finalTempEnvSensorModules(20.0)}, {2, QVariant(55.5)}}));

    const MyStatusData status = module->getStatus(statusKind);
    // A kind that selects nothing must still give the empty record after all sensors have received
    // values, so the emptiness comes from the selection and not from absent readings.
    if (numbers.isEmpty()) {
        QCOMPARE(status, MyStatusData());
        return;
    }
    QCOMPARE(int(status.getType()), 0);
    QCOMPARE(status.getAdrAbsolue(), adr);
    QCOMPARE(status.getIoStatusList().size(), numbers.size());
    for (int i = 0; i < numbers.size(); ++i) {
        const QPair<int, QVariant> pair = status.getIoStatusList().at(i);
        QCOMPARE(pair.first, numbers.at(i));
        const QBaseIo* io = module->getIo(pair.first);
        switch (io->getQBaseIoType()) {
        case QBaseIoDefs::TypeTempIo:
            // Temperature goes in as MytemperatureUpdateType but comes out as the separate type
            // MytemperatureFullUpdateType. Reading it with the wrong one would give a default-made
            // value, so the type is checked first.
            QCOMPARE(pair.second.userType(), qMetaTypeId<MytemperatureFullUpdateType>());
            QCOMPARE(pair.second.value<MytemperatureFullUpdateType>().finalTemperature, measured(io));
            break;
        case QBaseIoDefs::TypeLuxIo:
            QCOMPARE(pair.second.userType(), int(QMetaType::Int));
            // Must match the 300 pushed to I/O 3 above.
            QCOMPARE(pair.second.toInt(), 300);
            break;
        default:
            QCOMPARE(pair.second.userType(), int(QMetaType::Double));
            QCOMPARE(pair.second.toDouble(), measured(io));
            break;
        }
    }

    // Sensors reset since their last value are left out.
    for (int i = 0; i < module->getNumberOfIo(); ++i)
        module->getIo(i)->resetStatus();
    QCOMPARE(module->getStatus(statusKind), MyStatusData());
}

void TestEnvSensorModules::paramBlockGolden_data()
{
    QTest::addColumn<ModelEnvSensorModules>("model");
    QTest::newRow("XPERO01") << Pero01;
    QTest::newRow("XPERO02") << Pero02;
}

void TestEnvSensorModules::paramBlockGolden()
{
    QFETCH(ModelEnvSensorModules, model);
    const auto module = makeEnvSensorModules(model);
    // A fresh module writes 17 bytes: its own version 2, then the base block with version 1, no
    // parent, no child and the built-in flag at 0.
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module->serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));

    const QByteArray bytes = hexEnvSensorModules("00000002") + hexEnvSensorModules(BaseBlockHexEnvSensorModules);
    const auto copy = makeEnvSensorModules(model);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    copy->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // The 4 version bytes and the 13 of the base block must be used up exactly, or whatever
    // follows in the stream would be read from the wrong place.
    QVERIFY(in.atEnd());
    QCOMPARE(copy->getParentModule().first, 0x54000001u);
    QCOMPARE(copy->getBuiltIn(), true);
    // Writing the copy again must give the same bytes, which catches a field that is read but not
    // written back or is handled in a different order.
    QCOMPARE(TestStreams::written([&copy](QDataStream& out) { copy->serializeParam(out); }), bytes);
}

void TestEnvSensorModules::paramBlockRead_data()
{
    QTest::addColumn<ModelEnvSensorModules>("model");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    for (ModelEnvSensorModules model : {Pero01, Pero02}) {
        const QString cls = model == Pero01 ? QStringLiteral("MyPero01Module") : QStringLiteral("MyPero02Module");
        const QByteArray name = model == Pero01 ? "01: " : "02: ";
        QTest::newRow(name + "version 2") << model << hexEnvSensorModules("00000002") + hexEnvSensorModules(BaseBlockHexEnvSensorModules) << QString() << true << ok;
        // Here the stream starts directly with the base block, whose own version 1 is read as the
        // module's version. The module steps back and lets the base class read the same four bytes
        // again; without that step the parent address would be taken for the base version.
        QTest::newRow(name + "older program: base block only")
            << model << hexEnvSensorModules(BaseBlockHexEnvSensorModules) << cls + "::deSerializeParam : unhandled old version. Rollback." << true
            << ok;
        // A version above 2 is refused before the base block is touched, so parent and built-in
        // flag keep their defaults although valid bytes follow.
        QTest::newRow(name + "version 3") << model << hexEnvSensorModules("00000003") + hexEnvSensorModules(BaseBlockHexEnvSensorModules)
                                          << cls + ": Unexpected version, unable to read param" << false
                                          << int(QDataStream::ReadCorruptData);
        // One byte is too short for the four-byte version. A short read alone would leave the
        // stream at ReadPastEnd; the module is expected to end with ReadCorruptData, as for an
        // unknown version.
        QTest::newRow(name + "version unreadable") << model << hexEnvSensorModules("00")
                                                   << cls + " : Unable to deSerializeParam version" << false
                                                   << int(QDataStream::ReadCorruptData);
    }
}

void TestEnvSensorModules::paramBlockRead()
{
    QFETCH(ModelEnvSensorModules, model);
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    const auto module = makeEnvSensorModules(model);
    // The text must match the logged line exactly, including the spacing around the colon, which
    // differs between the three messages.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module->deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(module->getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module->getBuiltIn(), baseRead);
    // Only a successful read promises to consume the whole block; where the version was refused,
    // the position in the stream is left unchecked.
    if (baseRead)
        QVERIFY(in.atEnd());
}

// The test class is declared in a .cpp file, so the code moc generates for Q_OBJECT has to be
// included below; without it the class's meta object would be undefined when linking.
AMBERVAULT_TEST_APPLESS(TestEnvSensorModules)
#include "tst_envsensormodules.moc"
