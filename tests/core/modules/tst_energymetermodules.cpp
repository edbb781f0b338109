#include "core/foundation/mylogrepeats.h"
#include "core/io/qelecio.h"
#include "core/io/qpulseio.h"
#include "core/modules/bus/mybato01module.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststatuslist.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

using Defs = QBaseModuleDefs;
using Flags = QFlags<MyElecIoStatus::UpdateElecType>;
using List = MyStatusData::IoStatusList;

namespace {

enum ModelEnergyMeterModules { Tri, Mono, Bato };

quint8 typeOfEnergyMeterModules(ModelEnergyMeterModules model)
{
    switch (model) {
    case Tri:
        return Defs::XTERNBATO01;
    case Mono:
        return Defs::XUNIBATO01;
    case Bato:
        return Defs::XBATO01;
    }
    return 0;
}

QString classOfEnergyMeterModules(ModelEnergyMeterModules model)
{
    switch (model) {
    case Tri:
        return QStringLiteral("QTriElecModule");
    case Mono:
        return QStringLiteral("QMonElecModule");
    case Bato:
        return QStringLiteral("MyBato01Module");
    }
    return QString();
}

quint32 adrOfEnergyMeterModules(ModelEnergyMeterModules model)
{
    return (quint32(typeOfEnergyMeterModules(model)) << 24) | 0x000789;
}

std::unique_ptr<QBaseModule> makeEnergyMeterModules(ModelEnergyMeterModules model, const QVersionNumber& version = QVersionNumber(4, 1))
{
    switch (model) {
    case Tri:
        return std::make_unique<QTriElecModule>(adrOfEnergyMeterModules(model), version);
    case Mono:
        return std::make_unique<QMonElecModule>(adrOfEnergyMeterModules(model), version);
    case Bato:
        return std::make_unique<MyBato01Module>(adrOfEnergyMeterModules(model), version);
    }
    return nullptr;
}

std::unique_ptr<QBaseModule> makeFromRecordEnergyMeterModules(ModelEnergyMeterModules model, const TModule* record)
{
    switch (model) {
    case Tri:
        return std::make_unique<QTriElecModule>(record, nullptr);
    case Mono:
        return std::make_unique<QMonElecModule>(record, nullptr);
    case Bato:
        return std::make_unique<MyBato01Module>(record, nullptr);
    }
    return nullptr;
}

QElecIo* meterOf(const QBaseModule& module)
{
    return dynamic_cast<QElecIo*>(module.getIo(0));
}

MyStatusData makePushEnergyMeterModules(quint32 absoluteAdr, QBaseIoDefs::TypeIo type, const List& pairs)
{
    MyStatusData push;
    push.setType(type);
    push.setAdrAbsolue(absoluteAdr);
    push.setIoStatusList(pairs);
    return push;
}

MyElecIoStatus voltages(quint16 l1, quint16 l2, quint16 l3)
{
    MyElecIoStatus status;
    status.setVoltage(MyZvEnum::ElecPhaseL1, l1);
    status.setVoltage(MyZvEnum::ElecPhaseL2, l2);
    status.setVoltage(MyZvEnum::ElecPhaseL3, l3);
    return status;
}

QVariant voltageValue(quint16 l1)
{
    MyElecIoStatus status;
    status.setVoltage(MyZvEnum::ElecPhaseL1, l1);
    return QVariant::fromValue(status);
}

QByteArray qint32sEnergyMeterModules(std::initializer_list<qint32> values)
{
    return TestStreams::written([values](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

// Base block with parent 0x54000001, no child and built-in set.
const QByteArray BaseBlockEnergyMeterModules = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

// Every flag but the per-phase ones of L2 and L3 and the tariffs T3 and T4.
constexpr quint32 BatoOnePhase = 0xFFFFFFFFu & ~0xC36D8u & ~0x6000000u;

} // namespace

Q_DECLARE_METATYPE(ModelEnergyMeterModules)

class TestEnergyMeterModules : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void newModule_data();
    void newModule();
    void moduleFromRecord_data();
    void moduleFromRecord();
    void updatable_data();
    void updatable();
    void frequency();
    void wiringConfig_data();
    void wiringConfig();
    void phaseRule_data();
    void phaseRule();
    void numberOfPhases_data();
    void numberOfPhases();
    void lookups_data();
    void lookups();
    void ioTypeIndex();
    void statusUpdate_data();
    void statusUpdate();
    void singlePhaseIgnoresOtherPhases();
    void pushForAnotherModule_data();
    void pushForAnotherModule();
    void statusQuery_data();
    void statusQuery();
    void osVersion();
    void paramBlockBytes_data();
    void paramBlockBytes();
    void paramBlockRead_data();
    void paramBlockRead();
    void phasesRestoredFromMeter_data();
    void phasesRestoredFromMeter();
};

// Each case expects its own lines, whatever ran just before it.
void TestEnergyMeterModules::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestEnergyMeterModules::initTestCase()
{
    MyElecIoStatus::registerMetaType();
}

void TestEnergyMeterModules::newModule_data()
{
    QTest::addColumn<ModelEnergyMeterModules>("model");
    QTest::addColumn<QString>("refName");
    QTest::addColumn<QString>("ioName");
    QTest::addColumn<QString>("nodeIcon");
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<int>("busType");

    QTest::newRow("three-phase") << Tri << "XTERNBATO01" << "Polyphase meter" << ":/Icons/TriElecAIco" << 16382u << 0;
    QTest::newRow("single-phase") << Mono << "XUNIBATO01" << "Single phase meter" << ":/Icons/MonoElecIco" << 2342u
                                  << 0;
    QTest::newRow("XBATO01") << Bato << "XBATO01" << "Meter XBATO01" << ":/Icons/MonoElecIco" << BatoOnePhase << 3;
}

void TestEnergyMeterModules::newModule()
{
    QFETCH(ModelEnergyMeterModules, model);
    QFETCH(QString, refName);
    QFETCH(QString, ioName);
    QFETCH(QString, nodeIcon);
    QFETCH(quint32, flags);
    QFETCH(int, busType);

    const auto module = makeEnergyMeterModules(model);
    QCOMPARE(int(module->getModuleType()), int(typeOfEnergyMeterModules(model)));
    QCOMPARE(module->getRefName(), refName);
    QCOMPARE(module->getModuleName(), QStringLiteral("Module ") + refName);
    QCOMPARE(module->getNodeIcon(), nodeIcon);
    QCOMPARE(int(module->getMainBusType()), busType);
    QVERIFY(!module->isBaseIpModule());
    QCOMPARE(module->getNumberOfIo(), 1);

    const QElecIo* meter = meterOf(*module);
    QVERIFY(meter);
    QCOMPARE(meter->getModule(), module.get());
    QCOMPARE(int(meter->getIoNum()), 0);
    QCOMPARE(meter->getIoName(), ioName);
    QCOMPARE(meter->getIconOff(), QStringLiteral(":/Icons/MonoElecIco"));
    QCOMPARE(meter->getIconOn(), QStringLiteral(":/Icons/MonoElecIco"));
    QCOMPARE(quint32(meter->getHandledValuesFlags()), flags);

    QCOMPARE(QTriElecModule::getMenuIcon(), QStringLiteral(":/Icons/TriElecAIco"));
    QCOMPARE(QMonElecModule::getMenuIcon(), QStringLiteral(":/Icons/MonoElecIco"));
    QCOMPARE(MyBato01Module::getMenuIcon(), QStringLiteral(":/Icons/MonoElecIco"));
    QCOMPARE(QTriElecModule::getVirtualVersion(), -1);
    QCOMPARE(QMonElecModule::getVirtualVersion(), -1);
    QCOMPARE(MyBato01Module::getVirtualVersion(), QVersionNumber(255));
    QCOMPARE(quint32(QMonElecModule::getHandledValuesFlags()), 2342u);
    QCOMPARE(quint32(MyBato01Module::getHandledValuesFlags()), 0xFFFFFFFFu);
}

void TestEnergyMeterModules::moduleFromRecord_data()
{
    QTest::addColumn<ModelEnergyMeterModules>("model");
    QTest::newRow("three-phase") << Tri;
    QTest::newRow("single-phase") << Mono;
    QTest::newRow("XBATO01") << Bato;
}

void TestEnergyMeterModules::moduleFromRecord()
{
    QFETCH(ModelEnergyMeterModules, model);

    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = 0x40;
    record.localAdr = qToLittleEndian(quint16(0x0033));
    record.absoluteAdr = qToLittleEndian(adrOfEnergyMeterModules(model));
    record.moduleType = qToLittleEndian(quint16(99));
    record.version = qToLittleEndian(quint16(6));
    std::memcpy(record.name, "Garage meter", 12);

    const auto module = makeFromRecordEnergyMeterModules(model, &record);
    QCOMPARE(int(module->getModuleType()), int(typeOfEnergyMeterModules(model)));
    QCOMPARE(module->getAbsoluteAdr(), adrOfEnergyMeterModules(model));
    QCOMPARE(module->getModuleName(), QStringLiteral("Garage meter"));
    QVERIFY(module->isAway());
    QVERIFY(meterOf(*module));
    if (auto* bato = dynamic_cast<MyBato01Module*>(module.get())) {
        QCOMPARE(bato->getNumberOfPhases(), MyZvEnum::ElecPhaseL1);
        QCOMPARE(bato->getMainBusType(), QBaseModule::BusTypeZvBusNg);
    }
}

void TestEnergyMeterModules::updatable_data()
{
    QTest::addColumn<ModelEnergyMeterModules>("model");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("updatable");
    QTest::addColumn<bool>("stm32");
    QTest::addColumn<bool>("tcp");

    QTest::newRow("three-phase real") << Tri << QVersionNumber(4) << true << true << false;
    QTest::newRow("three-phase virtual") << Tri << QVersionNumber(200) << false << false << false;
    QTest::newRow("single-phase real") << Mono << QVersionNumber(192) << true << true << false;
    QTest::newRow("single-phase virtual") << Mono << QVersionNumber(255) << false << false << false;
    QTest::newRow("XBATO01 real") << Bato << QVersionNumber(4) << true << false << true;
    QTest::newRow("XBATO01 virtual") << Bato << QVersionNumber(255) << true << false << true;
}

void TestEnergyMeterModules::updatable()
{
    QFETCH(ModelEnergyMeterModules, model);
    QFETCH(QVersionNumber, version);
    QFETCH(bool, updatable);
    QFETCH(bool, stm32);
    QFETCH(bool, tcp);

    const auto module = makeEnergyMeterModules(model, version);
    QCOMPARE(module->isUpdatable(), updatable);
    QCOMPARE(module->isStm32Updatable(), stm32);
    QCOMPARE(module->isTcpUpdatable(), tcp);
    QVERIFY(!module->isFtpUpdatable());
}

void TestEnergyMeterModules::frequency()
{
    QTriElecModule tri(adrOfEnergyMeterModules(Tri), QVersionNumber(4));
    QMonElecModule mono(adrOfEnergyMeterModules(Mono), QVersionNumber(4));
    QCOMPARE(tri.getFrequency(), MyZvEnum::Freq50Hz);
    QCOMPARE(mono.getFrequency(), MyZvEnum::Freq50Hz);
    tri.setFrequency(MyZvEnum::Freq60Hz);
    mono.setFrequency(MyZvEnum::Freq60Hz);
    QCOMPARE(tri.getFrequency(), MyZvEnum::Freq60Hz);
    QCOMPARE(mono.getFrequency(), MyZvEnum::Freq60Hz);
}

void TestEnergyMeterModules::wiringConfig_data()
{
    QTest::addColumn<int>("wiring");
    QTest::addColumn<quint32>("flags");

    QTest::newRow("star, 3 sensors") << 0 << 16382u;
    QTest::newRow("triangle, 3 wires") << 1 << 16382u;
    QTest::newRow("star, 2 sensors") << 2 << 16382u;
    QTest::newRow("triangle, 2 sensors") << 3 << 16382u;
    QTest::newRow("one single-phase line") << 4 << 2342u;
    QTest::newRow("two single-phase lines") << 8 << 7022u;
    QTest::newRow("three single-phase lines") << 12 << 16382u;
}

void TestEnergyMeterModules::wiringConfig()
{
    QFETCH(int, wiring);
    QFETCH(quint32, flags);

    QTriElecModule module(adrOfEnergyMeterModules(Tri), QVersionNumber(4));
    QCOMPARE(module.getWiringConfig(), QTriElecModule::WiringSinglePhase3);
    // Start from another wiring so the meter's flags must follow.
    module.setWiringConfig(wiring == 4 ? QTriElecModule::WiringSinglePhase2 : QTriElecModule::WiringSinglePhase1);
    module.setWiringConfig(QTriElecModule::EnumWiringConfig(wiring));

    QCOMPARE(int(module.getWiringConfig()), wiring);
    QCOMPARE(quint32(module.getHandledValuesFlags()), flags);
    QCOMPARE(quint32(meterOf(module)->getHandledValuesFlags()), flags);
}

void TestEnergyMeterModules::phaseRule_data()
{
    QTest::addColumn<int>("phases");
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<quint32>("expected");

    QTest::newRow("1 phase, all") << 1 << 0xFFFFFFFFu << BatoOnePhase;
    QTest::newRow("2 phases, all") << 2 << 0xFFFFFFFFu << (0xFFFFFFFFu & ~0x82490u & ~0x6000000u);
    QTest::newRow("3 phases, all") << 3 << 0xFFFFFFFFu << (0xFFFFFFFFu & ~0x6000000u);
    // The per-phase flags of the phases present are set, whatever came in.
    QTest::newRow("1 phase, none") << 1 << 0u << 0x20924u;
    QTest::newRow("2 phases, none") << 2 << 0u << 0x61B6Cu;
    QTest::newRow("3 phases, none") << 3 << 0u << 0xE3FFCu;
    QTest::newRow("other number as 3") << 0 << 0u << 0xE3FFCu;
    // Other flags keep their value.
    QTest::newRow("1 phase, frequency and totals") << 1 << (0x2u | 0x10000u | 0x800000u | 0x1u)
                                                  << (0x2u | 0x10000u | 0x800000u | 0x1u | 0x20924u);
    QTest::newRow("3 phases, tariffs") << 3 << 0x7800000u << (0x1800000u | 0xE3FFCu);
}

void TestEnergyMeterModules::phaseRule()
{
    QFETCH(int, phases);
    QFETCH(quint32, flags);
    QFETCH(quint32, expected);

    Flags patched(flags);
    MyBato01Module::patchHandledValuesFlags(MyZvEnum::ElecPhaseNumber(phases), patched);
    QCOMPARE(quint32(patched), expected);
}

void TestEnergyMeterModules::numberOfPhases_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<quint32>("expected");

    QTest::newRow("1 then 3") << 1 << 3 << (0xFFFFFFFFu & ~0x6000000u);
    QTest::newRow("3 then 2") << 3 << 2 << (0xFFFFFFFFu & ~0x82490u & ~0x6000000u);
    QTest::newRow("2 then 1") << 2 << 1 << BatoOnePhase;
}

void TestEnergyMeterModules::numberOfPhases()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(quint32, expected);

    MyBato01Module module(adrOfEnergyMeterModules(Bato), QVersionNumber(4));
    QCOMPARE(module.getNumberOfPhases(), MyZvEnum::ElecPhaseL1);
    module.setNumberOfPhases(MyZvEnum::ElecPhaseNumber(first));
    // Flags cleared by hand come back with the next number.
    meterOf(module)->setHandledValuesFlags(Flags(MyElecIoStatus::UpdateElecFrequency));
    module.setNumberOfPhases(MyZvEnum::ElecPhaseNumber(second));

    QCOMPARE(int(module.getNumberOfPhases()), second);
    QCOMPARE(quint32(meterOf(module)->getHandledValuesFlags()), expected);
}

void TestEnergyMeterModules::lookups_data()
{
    QTest::addColumn<ModelEnergyMeterModules>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("found");

    const struct
    {
        ModelEnergyMeterModules model;
        const char* name;
        int otherCount;
    } models[] = {{Tri, "three-phase", 0}, {Mono, "single-phase", 0}, {Bato, "XBATO01", -1}};
    for (const auto& m : models) {
        const QByteArray name(m.name);
        QTest::newRow(name + ", any type") << m.model << 0 << 0 << 1 << true;
        QTest::newRow(name + ", meter") << m.model << 24 << 0 << 1 << true;
        QTest::newRow(name + ", meter, index 1") << m.model << 24 << 1 << 1 << false;
        QTest::newRow(name + ", any type, index 1") << m.model << 0 << 1 << 1 << false;
        QTest::newRow(name + ", meter, negative") << m.model << 24 << -1 << 1 << false;
        QTest::newRow(name + ", relay type") << m.model << 1 << 0 << m.otherCount << false;
    }
}

void TestEnergyMeterModules::lookups()
{
    QFETCH(ModelEnergyMeterModules, model);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(bool, found);

    const auto module = makeEnergyMeterModules(model);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    QCOMPARE(module->getIo(QBaseIoDefs::TypeIo(type), index), found ? meterOf(*module) : nullptr);
    QCOMPARE(module->getIo(index) != nullptr, index == 0);
    QVERIFY(!module->getOutIo(index));
    if (model != Bato)
        QCOMPARE(module->getInIo(index), module->getIo(index));
    else
        QVERIFY(!module->getInIo(index));
}

void TestEnergyMeterModules::ioTypeIndex()
{
    QTriElecModule tri(adrOfEnergyMeterModules(Tri), QVersionNumber(4));
    QMonElecModule mono(adrOfEnergyMeterModules(Mono), QVersionNumber(4));
    MyBato01Module bato(adrOfEnergyMeterModules(Bato), QVersionNumber(4));
    const QElecIo stranger(nullptr, 5);
    const QPulseIo otherType(nullptr, 2);

    for (const QBaseModule* module : {static_cast<QBaseModule*>(&tri), static_cast<QBaseModule*>(&mono),
                                      static_cast<QBaseModule*>(&bato)}) {
        QCOMPARE(module->getIoTypeIndex(module->getIo(0)), 0);
        QCOMPARE(module->getIoTypeIndex(nullptr), -1);
    }
    // The three-phase meter answers the I/O number of its own meters only.
    QTriElecModule otherTri(adrOfEnergyMeterModules(Tri) + 1, QVersionNumber(4));
    QCOMPARE(tri.getIoTypeIndex(otherTri.getIo(0)), -1);
    QCOMPARE(tri.getIoTypeIndex(&stranger), -1);
    QCOMPARE(mono.getIoTypeIndex(&stranger), -1);
    QCOMPARE(bato.getIoTypeIndex(&stranger), -1);
    QCOMPARE(mono.getIoTypeIndex(bato.getIo(0)), -1);
    QCOMPARE(tri.getIoTypeIndex(&otherType), -1);
    QCOMPARE(mono.getIoTypeIndex(&otherType), -1);
    QCOMPARE(bato.getIoTypeIndex(&otherType), -1);
}

void TestEnergyMeterModules::statusUpdate_data()
{
    QTest::addColumn<ModelEnergyMeterModules>("model");
    QTest::addColumn<List>("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<List>("pairs");
    QTest::addColumn<List>("changed");
    QTest::addColumn<int>("voltage");
    QTest::addColumn<bool>("warned");

    const QVariant v230 = voltageValue(230);
    const QVariant v232 = voltageValue(232);
    const QVariant number(5);
    for (ModelEnergyMeterModules model : {Tri, Mono, Bato}) {
        const QByteArray name = classOfEnergyMeterModules(model).toLatin1();
        // The XBATO01 echoes every pair it applied, changed or not.
        const bool echoes = model == Bato;
        QTest::newRow(name + ", record") << model << List() << 24 << List{{0, v230}} << List{{0, v230}} << 230
                                         << false;
        QTest::newRow(name + ", record through type 0")
            << model << List() << 0 << List{{0, v230}} << List{{0, v230}} << 230 << false;
        QTest::newRow(name + ", repeated record")
            << model << List{{0, v230}} << 24 << List{{0, v230}} << (echoes ? List{{0, v230}} : List()) << 230
            << false;
        QTest::newRow(name + ", int value") << model << List() << 24 << List{{0, number}} << List() << 0 << true;
        QTest::newRow(name + ", int then record")
            << model << List() << 24 << List{{0, number}, {0, v232}} << List{{0, v232}} << 232 << true;
        QTest::newRow(name + ", index past the meter")
            << model << List() << 24 << List{{1, v230}} << List() << 0 << false;
        QTest::newRow(name + ", type of another I/O")
            << model << List() << 1 << List{{0, v230}} << List() << 0 << false;
    }
}

void TestEnergyMeterModules::statusUpdate()
{
    QFETCH(ModelEnergyMeterModules, model);
    QFETCH(List, before);
    QFETCH(int, type);
    QFETCH(List, pairs);
    QFETCH(List, changed);
    QFETCH(int, voltage);
    QFETCH(bool, warned);

    const auto module = makeEnergyMeterModules(model);
    if (!before.isEmpty())
        module->updateStatus(makePushEnergyMeterModules(adrOfEnergyMeterModules(model), QBaseIoDefs::TypeElecIo, before));
    module->setAway(true);

    if (warned) {
        const QString warning = classOfEnergyMeterModules(model) + QStringLiteral(" only handles MyElecIoStatus. Received: int");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    }
    const MyStatusData result = module->updateStatus(makePushEnergyMeterModules(adrOfEnergyMeterModules(model), QBaseIoDefs::TypeIo(type), pairs));

    QVERIFY(!module->isAway());
    QCOMPARE(int(result.getType()), type);
    QCOMPARE(result.getAdrAbsolue(), adrOfEnergyMeterModules(model));
    QCOMPARE(result.getIoStatusList(), changed);
    QCOMPARE(int(meterOf(*module)->getVoltage(MyZvEnum::ElecPhaseL1)), voltage);
}

void TestEnergyMeterModules::singlePhaseIgnoresOtherPhases()
{
    MyBato01Module module(adrOfEnergyMeterModules(Bato), QVersionNumber(4));
    const QVariant value = QVariant::fromValue(voltages(231, 232, 233));
    MyStatusData result = module.updateStatus(makePushEnergyMeterModules(adrOfEnergyMeterModules(Bato), QBaseIoDefs::TypeElecIo, {{0, value}}));

    QCOMPARE(result.getIoStatusList(), (List{{0, value}}));
    const QElecIo* meter = meterOf(module);
    QCOMPARE(meter->getVoltage(MyZvEnum::ElecPhaseL1), quint16(231));
    QCOMPARE(meter->getVoltage(MyZvEnum::ElecPhaseL2), quint16(0));
    QCOMPARE(meter->getVoltage(MyZvEnum::ElecPhaseL3), quint16(0));
    QCOMPARE(quint32(meter->getHandledValuesFlags()), BatoOnePhase);

    // With three phases every line is taken.
    module.setNumberOfPhases(MyZvEnum::ElecPhaseL3);
    result = module.updateStatus(makePushEnergyMeterModules(adrOfEnergyMeterModules(Bato), QBaseIoDefs::TypeElecIo, {{0, value}}));
    QCOMPARE(meter->getVoltage(MyZvEnum::ElecPhaseL2), quint16(232));
    QCOMPARE(meter->getVoltage(MyZvEnum::ElecPhaseL3), quint16(233));

    // Tariff energies T3 and T4 are never taken.
    MyElecIoStatus tariffs;
    tariffs.setTotalEnergyTariff(2, 20);
    tariffs.setTotalEnergyTariff(3, 30);
    module.updateStatus(makePushEnergyMeterModules(adrOfEnergyMeterModules(Bato), QBaseIoDefs::TypeElecIo, {{0, QVariant::fromValue(tariffs)}}));
    QCOMPARE(meter->getTotalEnergy(2), 20);
    QCOMPARE(meter->getTotalEnergy(3), 0);
}

void TestEnergyMeterModules::pushForAnotherModule_data()
{
    QTest::addColumn<ModelEnergyMeterModules>("model");
    QTest::newRow("three-phase") << Tri;
    QTest::newRow("single-phase") << Mono;
    QTest::newRow("XBATO01") << Bato;
}

void TestEnergyMeterModules::pushForAnotherModule()
{
    QFETCH(ModelEnergyMeterModules, model);

    const auto module = makeEnergyMeterModules(model);
    module->setAway(true);
    QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    const MyStatusData result =
        module->updateStatus(makePushEnergyMeterModules(adrOfEnergyMeterModules(model) + 1, QBaseIoDefs::TypeElecIo, {{0, voltageValue(230)}}));

    // Refused whole: the module stays away and the answer is the empty record.
    QVERIFY(module->isAway());
    QCOMPARE(result, MyStatusData());
    QVERIFY(!meterOf(*module)->isInitialStatusReceived());
    QCOMPARE(meterOf(*module)->getVoltage(MyZvEnum::ElecPhaseL1), quint16(0));
}

void TestEnergyMeterModules::statusQuery_data()
{
    QTest::addColumn<ModelEnergyMeterModules>("model");
    QTest::addColumn<bool>("answers");

    QTest::newRow("three-phase") << Tri << false;
    QTest::newRow("single-phase") << Mono << true;
    QTest::newRow("XBATO01") << Bato << true;
}

void TestEnergyMeterModules::statusQuery()
{
    QFETCH(ModelEnergyMeterModules, model);
    QFETCH(bool, answers);

    const auto module = makeEnergyMeterModules(model);
    QCOMPARE(module->getStatus(MyZvEnum::StatusAll), MyStatusData());
    QCOMPARE(module->getStatus(MyZvEnum::StatusType(101)), MyStatusData());

    module->updateStatus(makePushEnergyMeterModules(adrOfEnergyMeterModules(model), QBaseIoDefs::TypeElecIo, {{0, voltageValue(229)}}));
    QVERIFY(meterOf(*module)->isInitialStatusReceived());

    for (int kind : {1, 2, 4, 97})
        QCOMPARE(module->getStatus(MyZvEnum::StatusType(kind)), MyStatusData());
    for (int kind : {0, 101}) {
        const MyStatusData status = module->getStatus(MyZvEnum::StatusType(kind));
        if (!answers) {
            QCOMPARE(status, MyStatusData());
            continue;
        }
        QCOMPARE(status.getType(), QBaseIoDefs::TypeUnknown);
        QCOMPARE(status.getAdrAbsolue(), adrOfEnergyMeterModules(model));
        QCOMPARE(status.getIoStatusList().size(), 1);
        QCOMPARE(status.getIoStatusList().first().first, 0);
        const MyElecIoStatus record = status.getIoStatusList().first().second.value<MyElecIoStatus>();
        QVERIFY(record == meterOf(*module)->getStatus());
        QCOMPARE(record.getVoltage(MyZvEnum::ElecPhaseL1), quint16(229));
    }
}

void TestEnergyMeterModules::osVersion()
{
    MyBato01Module module(adrOfEnergyMeterModules(Bato), QVersionNumber(4, 1));
    module.setOsVersion(QVersionNumber());
    QCOMPARE(module.getVersion(), QVersionNumber(4, 1));
    module.setOsVersion(QVersionNumber(5, 2, 7));
    QCOMPARE(module.getVersion(), QVersionNumber(5, 2, 7));
}

void TestEnergyMeterModules::paramBlockBytes_data()
{
    QTest::addColumn<ModelEnergyMeterModules>("model");
    QTest::newRow("three-phase") << Tri;
    QTest::newRow("single-phase") << Mono;
    QTest::newRow("XBATO01") << Bato;
}

void TestEnergyMeterModules::paramBlockBytes()
{
    QFETCH(ModelEnergyMeterModules, model);

    const auto module = makeEnergyMeterModules(model);
    // Frequency, wiring and phases are not part of the block.
    if (auto* tri = dynamic_cast<QTriElecModule*>(module.get())) {
        tri->setFrequency(MyZvEnum::Freq60Hz);
        tri->setWiringConfig(QTriElecModule::WiringSinglePhase1);
    }
    if (auto* bato = dynamic_cast<MyBato01Module*>(module.get()))
        bato->setNumberOfPhases(MyZvEnum::ElecPhaseL3);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module->serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));

    QDataStream in(qint32sEnergyMeterModules({2}) + BaseBlockEnergyMeterModules);
    in.setVersion(QDataStream::Qt_5_15);
    module->deSerializeParam(in);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module->serializeParam(out); }),
             qint32sEnergyMeterModules({2}) + BaseBlockEnergyMeterModules);
}

void TestEnergyMeterModules::paramBlockRead_data()
{
    QTest::addColumn<ModelEnergyMeterModules>("model");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    for (ModelEnergyMeterModules model : {Tri, Mono, Bato}) {
        const QString name = classOfEnergyMeterModules(model);
        const QByteArray row = name.toLatin1();
        QTest::newRow(row + ", version 2") << model << qint32sEnergyMeterModules({2}) + BaseBlockEnergyMeterModules << QString() << true << ok;
        QTest::newRow(row + ", base block only")
            << model << BaseBlockEnergyMeterModules << name + "::deSerializeParam : unhandled old version. Rollback." << true << ok;
        QTest::newRow(row + ", version 3") << model << qint32sEnergyMeterModules({3}) + BaseBlockEnergyMeterModules
                                           << name + ": Unexpected version, unable to read param" << false
                                           << int(QDataStream::ReadCorruptData);
        QTest::newRow(row + ", version unreadable")
            << model << QByteArray("\x00", 1) << name + " : Unable to deSerializeParam version" << false
            << int(QDataStream::ReadCorruptData);
    }
}

void TestEnergyMeterModules::paramBlockRead()
{
    QFETCH(ModelEnergyMeterModules, model);
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    const auto module = makeEnergyMeterModules(model);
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
}

void TestEnergyMeterModules::phasesRestoredFromMeter_data()
{
    QTest::addColumn<quint32>("storedFlags");
    QTest::addColumn<int>("phases");

    QTest::newRow("three phases") << (0xFFFFFFFFu & ~0x6000000u) << 3;
    QTest::newRow("two phases") << 0x61B6Eu << 2;
    QTest::newRow("one phase") << BatoOnePhase << 1;
    QTest::newRow("no per-phase flag") << 0x2u << 1;
}

void TestEnergyMeterModules::phasesRestoredFromMeter()
{
    QFETCH(quint32, storedFlags);
    QFETCH(int, phases);

    // The meter's own parameters are read first and still hold the phases last chosen.
    MyBato01Module module(adrOfEnergyMeterModules(Bato), QVersionNumber(4));
    meterOf(module)->setHandledValuesFlags(Flags(storedFlags));
    QDataStream in(qint32sEnergyMeterModules({2}) + BaseBlockEnergyMeterModules);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(module.getNumberOfPhases()), phases);
    QCOMPARE(quint32(meterOf(module)->getHandledValuesFlags()), storedFlags);
}

AMBERVAULT_TEST_APPLESS(TestEnergyMeterModules)
#include "tst_energymetermodules.moc"
