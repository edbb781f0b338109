#include "core/io/myanaloginmodbusio.h"
#include "core/io/mydevicestatusmodbusio.h"
#include "core/io/myelecmodbusio.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/mypercentinmodbusio.h"
#include "core/io/myswingmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/mytormodbusio.h"
#include "core/io/qelecio.h"
#include "core/io/qinputio.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/modules/virtual/myelecmodbusmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/status/myeleciostatus.h"
#include "core/status/myeventlogitem.h"
#include "core/status/myluascriptstatus.h"
#include "core/status/mymodbusregstatus.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "testmodule.h"

#include <QDataStream>
#include <QtTest>

#include <functional>
#include <memory>

using Defs = QBaseModuleDefs;
using Io = QBaseIoDefs;
using RegTypeModbusDevices = MyZvEnum::EnumThirdPartySensorRegisterType;

namespace {

const quint32 GenAdrModbusDevices = 0xF1FFFFF0;

using PushModbusDevices = TestModules::ModuleTestSupport;

MyModbusRegItem regOfModbusDevices(MyModbusRegItem::EnumModbusRegType type, quint16 address)
{
    MyModbusRegItem reg;
    reg.setModbusType(type);
    reg.setAddressOffset(address);
    return reg;
}

// An item of that register type reading holding registers from address on,
// one per count.
MyLuaModbusItem itemOfModbusDevices(RegTypeModbusDevices type, quint16 address, int registers = 1)
{
    MyLuaModbusItem item;
    item.getModbusZvItemRef().setZvRegType(type);
    for (int i = 0; i < registers; ++i)
        item.getModbusZvItemRef().addModbusReg(regOfModbusDevices(MyModbusRegItem::ModbusRegTypeHolding,
                                                                  quint16(address + i)));
    return item;
}

// Gives the I/O exactly these items.
void setItemsOfModbusDevices(QBaseIo* io, const QList<MyLuaModbusItem>& items)
{
    auto* modbusIo = dynamic_cast<MyBaseModbusIo*>(io);
    QVERIFY(modbusIo);
    modbusIo->setRegisterList(items);
}

// The relay-state item reading holding 10 and its two extensions 11 and 12.
MyLuaModbusItem extendedItemOfModbusDevices()
{
    MyLuaModbusItem item = itemOfModbusDevices(MyZvEnum::RegisterRelayState, 10);
    item.getModbusZvItemRef().addModbusReg(regOfModbusDevices(MyModbusRegItem::ModbusRegTypeExtension, 11));
    item.getModbusZvItemRef().addModbusReg(regOfModbusDevices(MyModbusRegItem::ModbusRegTypeExtension, 12));
    return item;
}

// The error item, starting with extension 20: no register before it.
MyLuaModbusItem leadingExtensionItemOfModbusDevices()
{
    MyLuaModbusItem item;
    item.getModbusZvItemRef().setZvRegType(MyZvEnum::RegisterError);
    item.getModbusZvItemRef().addModbusReg(regOfModbusDevices(MyModbusRegItem::ModbusRegTypeExtension, 20));
    return item;
}

MyModbusRegStatus regStatusOfModbusDevices(quint16 address, quint16 value,
                                           MyModbusRegItem::ModBusError error = MyModbusRegItem::MbErrorNone)
{
    MyModbusRegStatus status;
    status.setType(MyModbusRegItem::ModbusRegTypeHolding);
    status.setAddress(address);
    status.setValue(value);
    status.setError(error);
    return status;
}

MyEventLogItem eventOfModbusDevices(qint64 timestamp)
{
    MyEventLogItem event;
    event.setTimestamp(timestamp);
    event.setData(QByteArray("E12"));
    return event;
}

QList<const MyLuaModbusItem*> addressesOfModbusDevices(const MyBaseModbusModule::LuaItemRefList& items)
{
    QList<const MyLuaModbusItem*> result;
    for (const MyLuaModbusItem& item : items)
        result.append(&item);
    return result;
}

// A new device of the class of that module type.
std::unique_ptr<MyBaseModbusModule> makeDeviceModbusDevices(int type)
{
    const quint32 adr = (quint32(type) << 24) | 0xFFFFFE;
    if (type == QBaseModuleDefs::MODBUS)
        return std::make_unique<MyGenModbusModule>(adr, QVersionNumber(1, 0, 0));
    if (type == QBaseModuleDefs::MODBUS_ENERGY_METER)
        return std::make_unique<MyElecModbusModule>(adr, QVersionNumber(1, 0, 0));
    return std::make_unique<MyAircoModbusModule>(adr, QVersionNumber(1, 0, 0));
}

// A device whose class forgot to create its record.
class RecordlessModbusDevices : public MyBaseModbusModule
{
public:
    RecordlessModbusDevices()
        : MyBaseModbusModule(QBaseModuleDefs::MODBUS, GenAdrModbusDevices, QVersionNumber(1))
    {
    }
    QString getNodeIcon() const override { return QString(); }
    MyStatusData updateStatus(MyStatusData) override { return MyStatusData(); }
    MyStatusData getStatus(const MyZvEnum::StatusType&) const override { return MyStatusData(); }
};

} // namespace

class TestModbusDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newDevices_data();
    void newDevices();
    void devicesFromRecordHaveNoIo();
    void genericFactory_data();
    void genericFactory();
    void lookupsByNumberAndPosition();
    void registerListAfterDeletion();
    void registersPerInterface();
    void ioListForRegisterType();
    void luaItemOfMissingIo();
    void awayMarksRegisters();
    void parameterAccess();
    void modbusBlock_data();
    void modbusBlock();
    void genericPushes();
    void genericPushOfRegisterStatuses();
    void genericPushWrongKinds();
    void genericPushByNumberAboveCount_data();
    void genericPushByNumberAboveCount();
    void genericSnapshot();
    void workingValues();
    void extensionRegisterPush_data();
    void extensionRegisterPush();
    void meterPushesAndSnapshot();
};

void TestModbusDevices::initTestCase()
{
    MyStatusData::registerMetaType();
    MyEventLogItem::registerMetaType();
    QTempIo::registerMetaType();
}

void TestModbusDevices::newDevices_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("refName");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("allAsOne");
    QTest::addColumn<QList<int>>("ioTypes");
    QTest::addColumn<QStringList>("ioNames");

    QTest::newRow("generic") << int(Defs::MODBUS) << "MODBUS" << ":/Icons/InterfaceModbusIco" << false
                             << QList<int>() << QStringList();
    QTest::newRow("meter") << int(Defs::MODBUS_ENERGY_METER) << "MODBUS ENERGY METER"
                           << ":/Icons/InterfaceModbusIco" << true << QList<int>{24, 55}
                           << QStringList{"Meter MODBUS ENERGY METER", "Status MODBUS ENERGY METER"};
    QTest::newRow("hvac") << int(Defs::MODBUS_HVAC) << "MODBUS HVAC" << ":/Icons/CoolMaster" << true
                          << QList<int>{8, 13, 54, 55}
                          << QStringList{"Sensor MODBUS HVAC", "Fan MODBUS HVAC", "Vanes MODBUS HVAC",
                                         "Status MODBUS HVAC"};
}

void TestModbusDevices::newDevices()
{
    QFETCH(int, type);
    QFETCH(QString, refName);
    QFETCH(QString, icon);
    QFETCH(bool, allAsOne);
    QFETCH(QList<int>, ioTypes);
    QFETCH(QStringList, ioNames);

    const std::unique_ptr<MyBaseModbusModule> device = makeDeviceModbusDevices(type);

    QCOMPARE(int(device->getModuleType()), type);
    QCOMPARE(device->getRefName(), refName);
    QCOMPARE(device->getNodeIcon(), icon);
    QCOMPARE(device->isAllIoAsOne(), allAsOne);
    QVERIFY(device->getIs3rdPartyEth());
    QVERIFY(!device->isBaseIpModule());
    QVERIFY(!device->isStm32Updatable());
    QVERIFY(!device->isUpdatable());
    QVERIFY(device->getParamConst());
    QCOMPARE(device->getSlaveId(), quint16(0));
    QCOMPARE(device->getParamConst()->getComCfgConst().getConnectionType(),
             quint8(MyModbusComConfigItem::ConnectionNone));

    // Numbered 0, 1, ... in creation order.
    QCOMPARE(device->getNumberOfIo(), ioTypes.size());
    for (int n = 0; n < ioTypes.size(); ++n) {
        const QBaseIo* io = device->getIo(n);
        QVERIFY(io);
        QCOMPARE(int(io->getQBaseIoType()), ioTypes.at(n));
        QCOMPARE(io->getIoName(), ioNames.at(n));
        QCOMPARE(io->getModule(), device.get());
        QVERIFY(io->isDynamicIo());
    }
}

void TestModbusDevices::devicesFromRecordHaveNoIo()
{
    for (const quint8 type : {quint8(Defs::MODBUS), quint8(Defs::MODBUS_ENERGY_METER), quint8(Defs::MODBUS_HVAC)}) {
        const TModule record = TestModules::moduleRecord((quint32(type) << 24) | 0xFFFFFD, 0xFFFF, 1, "Slave");
        std::unique_ptr<MyBaseModbusModule> device;
        if (type == Defs::MODBUS)
            device = std::make_unique<MyGenModbusModule>(&record, nullptr);
        else if (type == Defs::MODBUS_ENERGY_METER)
            device = std::make_unique<MyElecModbusModule>(&record, nullptr);
        else
            device = std::make_unique<MyAircoModbusModule>(&record, nullptr);
        QCOMPARE(int(device->getModuleType()), int(type));
        QCOMPARE(device->getModuleName(), QStringLiteral("Slave"));
        QCOMPARE(device->getNumberOfIo(), 0);
        QVERIFY(device->getParamConst());
        QVERIFY(device->isAway()); // from the record
    }
}

void TestModbusDevices::genericFactory_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("modbus");

    QTest::newRow("relay") << 1 << "MyTorModbusIo" << true;
    QTest::newRow("temperature") << 8 << "MyTempModbusIo" << true;
    QTest::newRow("fan") << 13 << "MyFanModbusIo" << true;
    QTest::newRow("meter") << 24 << "MyElecModbusIo" << true;
    QTest::newRow("vanes") << 54 << "MySwingModbusIo" << true;
    QTest::newRow("device status") << 55 << "MyDeviceStatusModbusIo" << true;
    QTest::newRow("percent") << 56 << "MyPercentInModbusIo" << true;
    QTest::newRow("analog") << 57 << "MyAnalogInModbusIo" << true;
    QTest::newRow("push-button from the base") << 2 << "QInputIo" << false;
}

void TestModbusDevices::genericFactory()
{
    QFETCH(int, type);
    QFETCH(QString, className);
    QFETCH(bool, modbus);

    MyGenModbusModule device(GenAdrModbusDevices, QVersionNumber(1, 0, 0));
    QVERIFY(device.isIoTypeDynamic(Io::TypeIo(type)));
    QBaseIo* io = device.createDynamicIo(Io::TypeIo(type), 7);
    QVERIFY(io);
    QCOMPARE(int(io->getQBaseIoType()), type);
    QCOMPARE(int(io->getIoNum()), 7);
    QCOMPARE(device.getIo(7), io);
    QCOMPARE(bool(dynamic_cast<MyBaseModbusIo*>(io)), modbus);
    const QString name = QString::fromLatin1(typeid(*io).name());
    QVERIFY2(name.endsWith(className), qPrintable(name));

    // Every supported kind, in the dialog's order.
    QCOMPARE(MyGenModbusModule::getSupportedIo(),
             (QList<Io::TypeIo>{Io::TypeTorIo, Io::TypeTempIo, Io::TypePercentInputIo, Io::TypeAnalogInputIo,
                                Io::TypeFanIo, Io::TypeSwingIo, Io::TypeElecIo, Io::TypeDeviceStatusIo}));
    QVERIFY(!device.createDynamicIo(Io::TypeIo(59), 8));
}

void TestModbusDevices::lookupsByNumberAndPosition()
{
    MyGenModbusModule device(GenAdrModbusDevices, QVersionNumber(1, 0, 0));
    QBaseIo* analog5 = device.createDynamicIo(Io::TypeAnalogInputIo, 5);
    QBaseIo* relay3 = device.createDynamicIo(Io::TypeTorIo, 3);
    QBaseIo* analog1 = device.createDynamicIo(Io::TypeAnalogInputIo, 1);

    QCOMPARE(device.getNumberOfIo(), 3);
    QCOMPARE(device.getNumberOfIo(Io::TypeAnalogInputIo), 2);
    QCOMPARE(device.getNumberOfIo(Io::TypeFanIo), 0);
    QCOMPARE(device.getNumberOfIo(Io::TypeUnknown), 0);

    // Type 0 and the plain form look up the I/O number.
    QCOMPARE(device.getIo(5), analog5);
    QCOMPARE(device.getIo(Io::TypeUnknown, 5), analog5);
    QCOMPARE(device.getIo(Io::TypeUnknown, 3), relay3);
    QCOMPARE(device.getIo(0), nullptr);
    QCOMPARE(device.getIo(-1), nullptr);
    QCOMPARE(device.getIo(256 + 5), nullptr);
    // Another type takes the position in that type's list.
    QCOMPARE(device.getIo(Io::TypeAnalogInputIo, 0), analog5);
    QCOMPARE(device.getIo(Io::TypeAnalogInputIo, 1), analog1);
    QCOMPARE(device.getIo(Io::TypeAnalogInputIo, 2), nullptr);
    QCOMPARE(device.getIo(Io::TypeAnalogInputIo, -1), nullptr);
    QCOMPARE(device.getIo(Io::TypeFanIo, 0), nullptr);

    QCOMPARE(device.getIoTypeIndex(analog1), 1);
    QCOMPARE(device.getIoTypeIndex(relay3), 0);
    QCOMPARE(device.getIoTypeIndex(nullptr), -1);
    MyGenModbusModule other(GenAdrModbusDevices - 1, QVersionNumber(1, 0, 0));
    QCOMPARE(device.getIoTypeIndex(other.createDynamicIo(Io::TypeTorIo, 0)), -1);
}

void TestModbusDevices::registerListAfterDeletion()
{
    MyGenModbusModule device(GenAdrModbusDevices, QVersionNumber(1, 0, 0));
    QBaseIo* relay = device.createDynamicIo(Io::TypeTorIo, device.getNextIoSerial());          // 0
    QBaseIo* analog = device.createDynamicIo(Io::TypeAnalogInputIo, device.getNextIoSerial()); // 1
    QBaseIo* percent = device.createDynamicIo(Io::TypePercentInputIo, device.getNextIoSerial()); // 2
    QBaseIo* status = device.createDynamicIo(Io::TypeDeviceStatusIo, device.getNextIoSerial()); // 3
    setItemsOfModbusDevices(relay, {itemOfModbusDevices(MyZvEnum::RegisterRelayState, 10)});
    setItemsOfModbusDevices(analog, {itemOfModbusDevices(MyZvEnum::RegisterAnalogInput, 20),
                                     itemOfModbusDevices(MyZvEnum::RegisterError, 21)});
    setItemsOfModbusDevices(percent, {itemOfModbusDevices(MyZvEnum::RegisterPercentInput, 30),
                                      itemOfModbusDevices(MyZvEnum::RegisterError, 31),
                                      itemOfModbusDevices(MyZvEnum::RegisterVersion, 32)});
    setItemsOfModbusDevices(status, {itemOfModbusDevices(MyZvEnum::RegisterError, 40),
                                     itemOfModbusDevices(MyZvEnum::RegisterVersion, 41),
                                     itemOfModbusDevices(MyZvEnum::RegisterSerialNumber, 42),
                                     itemOfModbusDevices(MyZvEnum::RegisterMeasuredTemp, 43)});
    // A plain I/O among them counts for nothing.
    device.QBaseModule::createDynamicIo(Io::TypeInputIo, device.getNextIoSerial()); // 4

    const auto itemsOf = [](const QBaseIo* io) {
        return addressesOfModbusDevices(dynamic_cast<const MyBaseModbusIo*>(io)->getLuaItems());
    };
    QCOMPARE(addressesOfModbusDevices(device.getRegisterList()),
             itemsOf(relay) + itemsOf(analog) + itemsOf(percent) + itemsOf(status));

    // Deleting the relay leaves the numbers 1 to 4: four I/Os, yet number 4
    // lies above the count; every Modbus I/O still counts, lower numbers first.
    device.delDynamicIo(relay);
    QCOMPARE(device.getNumberOfIo(), 4);
    QCOMPARE(device.getRegisterList().size(), 9);
    QCOMPARE(addressesOfModbusDevices(device.getRegisterList()),
             itemsOf(analog) + itemsOf(percent) + itemsOf(status));
    device.delDynamicIo(analog);
    QCOMPARE(addressesOfModbusDevices(device.getRegisterList()), itemsOf(percent) + itemsOf(status));

    const MyGenModbusModule empty(GenAdrModbusDevices - 2, QVersionNumber(1, 0, 0));
    QVERIFY(empty.getRegisterList().isEmpty());
}

void TestModbusDevices::registersPerInterface()
{
    MyGenModbusModule first(GenAdrModbusDevices, QVersionNumber(1, 0, 0));
    MyGenModbusModule second(GenAdrModbusDevices - 1, QVersionNumber(1, 0, 0));
    MyRamq02Module interfaceModule(0x61000001, QVersionNumber(5));
    QBaseIo* gone = first.createDynamicIo(Io::TypeTorIo, first.getNextIoSerial());
    QBaseIo* kept = first.createDynamicIo(Io::TypeAnalogInputIo, first.getNextIoSerial());
    QBaseIo* late = first.createDynamicIo(Io::TypeTorIo, first.getNextIoSerial());
    setItemsOfModbusDevices(gone, {itemOfModbusDevices(MyZvEnum::RegisterRelayState, 1)});
    setItemsOfModbusDevices(kept, {itemOfModbusDevices(MyZvEnum::RegisterAnalogInput, 2),
                                   itemOfModbusDevices(MyZvEnum::RegisterError, 3)});
    setItemsOfModbusDevices(late, {itemOfModbusDevices(MyZvEnum::RegisterRelayState, 4)});
    setItemsOfModbusDevices(second.createDynamicIo(Io::TypeTorIo, 0),
                            {itemOfModbusDevices(MyZvEnum::RegisterRelayState, 5)});

    const QList<QBaseModule*> modules{&first, &second, &interfaceModule};
    QCOMPARE(MyBaseModbusModule::countNumberOfZorvanisRegisters(modules, interfaceModule), 5);
    QCOMPARE(MyBaseModbusModule::countNumberOfZorvanisRegisters(modules, first), 1);
    QCOMPARE(MyBaseModbusModule::countNumberOfZorvanisRegisters(modules, second), 4);

    first.delDynamicIo(gone);
    QCOMPARE(MyBaseModbusModule::countNumberOfZorvanisRegisters(modules, interfaceModule), 4);
    QCOMPARE(MyBaseModbusModule::countNumberOfZorvanisRegisters(modules, second), 3);
}

void TestModbusDevices::ioListForRegisterType()
{
    MyGenModbusModule device(GenAdrModbusDevices, QVersionNumber(1, 0, 0));
    QBaseIo* gone = device.createDynamicIo(Io::TypeTorIo, device.getNextIoSerial());
    QBaseIo* relay = device.createDynamicIo(Io::TypeTorIo, device.getNextIoSerial());
    QBaseIo* analog = device.createDynamicIo(Io::TypeAnalogInputIo, device.getNextIoSerial());
    setItemsOfModbusDevices(gone, {itemOfModbusDevices(MyZvEnum::RegisterError, 1)});
    setItemsOfModbusDevices(relay, {itemOfModbusDevices(MyZvEnum::RegisterRelayState, 2),
                                    itemOfModbusDevices(MyZvEnum::RegisterError, 3)});
    setItemsOfModbusDevices(analog, {itemOfModbusDevices(MyZvEnum::RegisterError, 4, 2)});
    device.delDynamicIo(gone);

    const MyBaseModbusModule::ModbusIoItemHash errors = device.getModbusIoListForZvReg(MyZvEnum::RegisterError);
    QCOMPARE(errors.size(), 2);
    QVERIFY(errors.contains(analog)); // number 2, above the count of two
    QCOMPARE(&errors.find(relay).value().get(),
             &dynamic_cast<MyBaseModbusIo*>(relay)->getLuaItemsHashConst().find(MyZvEnum::RegisterError).value());
    QCOMPARE(errors.find(analog).value().get().getModbusZvItemConst().getModbusRegsConst().size(), 2);
    QCOMPARE(device.getModbusIoListForZvReg(MyZvEnum::RegisterRelayState).keys(), QList<QBaseIo*>{relay});
    QVERIFY(device.getModbusIoListForZvReg(MyZvEnum::RegisterFanSpeed).isEmpty());
}

void TestModbusDevices::luaItemOfMissingIo()
{
    MyGenModbusModule device(GenAdrModbusDevices, QVersionNumber(1, 0, 0));
    QBaseIo* relay = device.createDynamicIo(Io::TypeTorIo, 0);
    device.QBaseModule::createDynamicIo(Io::TypeInputIo, 1);

    // The item on the I/O itself, created when missing.
    MyLuaModbusItem& item = device.getLuaItem(Io::TypeTorIo, 0, MyZvEnum::RegisterVersion);
    item.setScriptIn(QStringLiteral("return 1"));
    QCOMPARE(dynamic_cast<MyBaseModbusIo*>(relay)->getLuaItemConst(MyZvEnum::RegisterVersion).getScriptIn(),
             QStringLiteral("return 1"));
    QCOMPARE(device.getLuaItemConst(Io::TypeUnknown, 0, MyZvEnum::RegisterVersion).getScriptIn(),
             QStringLiteral("return 1"));

    // No I/O there, or not a Modbus I/O: a blank item that reaches nothing.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^getLuaItem: no Modbus IO"));
    MyLuaModbusItem& blank = device.getLuaItem(Io::TypeTorIo, 4, MyZvEnum::RegisterVersion);
    QCOMPARE(blank.getScriptIn(), QString());
    blank.setScriptIn(QStringLiteral("lost"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^getLuaItem: no Modbus IO"));
    QCOMPARE(device.getLuaItem(Io::TypeInputIo, 0, MyZvEnum::RegisterVersion).getScriptIn(), QString());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^getLuaItemConst: no Modbus IO"));
    QCOMPARE(device.getLuaItemConst(Io::TypeUnknown, 9, MyZvEnum::RegisterVersion).getScriptIn(), QString());
}

void TestModbusDevices::awayMarksRegisters()
{
    MyGenModbusModule device(GenAdrModbusDevices, QVersionNumber(1, 0, 0));
    QBaseIo* relay = device.createDynamicIo(Io::TypeTorIo, 0);
    QBaseIo* analog = device.createDynamicIo(Io::TypeAnalogInputIo, 1);
    setItemsOfModbusDevices(relay, {itemOfModbusDevices(MyZvEnum::RegisterRelayState, 10, 2)});
    setItemsOfModbusDevices(analog, {itemOfModbusDevices(MyZvEnum::RegisterAnalogInput, 20),
                                     itemOfModbusDevices(MyZvEnum::RegisterError, 21)});
    auto* relayIo = dynamic_cast<MyBaseModbusIo*>(relay);
    auto* analogIo = dynamic_cast<MyBaseModbusIo*>(analog);
    relayIo->setRegisterValue(regStatusOfModbusDevices(10, 5, MyModbusRegItem::MbErrorNoReply));
    analogIo->setRegisterValue(regStatusOfModbusDevices(20, 7));

    const auto errors = [&device]() {
        QList<int> result;
        for (const MyLuaModbusItem& item : device.getRegisterList()) {
            for (const MyModbusRegItem& reg : item.getModbusZvItemConst().getModbusRegsConst())
                result.append(int(reg.getLastError()));
        }
        return result;
    };
    // The analog input's items in ascending register type: the error item first.
    QCOMPARE(errors(), (QList<int>{0xE0, 0xE3, 0xE3, 0}));

    device.setAway(true);
    QVERIFY(device.isAway());
    QCOMPARE(errors(), (QList<int>{0xE4, 0xE4, 0xE4, 0xE4}));

    // A status pushed meanwhile; a second away changes nothing.
    analogIo->setRegisterValue(regStatusOfModbusDevices(20, 8, MyModbusRegItem::MbErrorNoReply));
    device.setAway(true);
    QCOMPARE(errors(), (QList<int>{0xE4, 0xE4, 0xE4, 0xE0}));

    device.setAway(false);
    QVERIFY(!device.isAway());
    QCOMPARE(errors(), (QList<int>{0xE3, 0xE3, 0xE3, 0xE0}));
    const MyModbusRegItem cleared =
        relayIo->getLuaItemConst(MyZvEnum::RegisterRelayState).getModbusZvItemConst().getModbusRegsConst().at(0);
    QCOMPARE(int(cleared.getLastValue()), 0);
    QVERIFY(!cleared.getInitialStatusReceived());
}

void TestModbusDevices::parameterAccess()
{
    RecordlessModbusDevices recordless;
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^getSlaveId: m_param not initialized !!"));
    QCOMPARE(recordless.getSlaveId(), quint16(0));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^setSlaveId: m_param not initialized !!"));
    recordless.setSlaveId(3);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^setParam: m_param not initialized !!"));
    recordless.setParam(MyParamBaseModbusModule());
    QCOMPARE(recordless.getParam(), nullptr);
    QCOMPARE(recordless.getParamConst(), nullptr);

    MyGenModbusModule device(GenAdrModbusDevices, QVersionNumber(1, 0, 0));
    device.setSlaveId(17);
    QCOMPARE(device.getSlaveId(), quint16(17));
    QCOMPARE(device.getParamConst()->getIdSlave(), quint16(17));

    MyParamBaseModbusModule param;
    param.setIdSlave(0x1234);
    param.setInitRegister(MyModbusRegItem::ModbusRegTypeHolding, 7, 99);
    device.setParam(param);
    QCOMPARE(device.getSlaveId(), quint16(0x1234));
    QCOMPARE(device.getParam()->getInitRegister(MyModbusRegItem::ModbusRegTypeHolding, 7), 99);
}

void TestModbusDevices::modbusBlock_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<bool>("recordRead");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    MyParamBaseModbusModule param;
    param.setIdSlave(42);
    param.setInitRegister(MyModbusRegItem::ModbusRegTypeHolding, 3, 300);
    MyModbusSlaveSerialConfigItem serial;
    serial.setBaudRate(19200);
    param.getComCfg().setComConfig(serial);
    const QByteArray record = TestStreams::streamed(param);
    // Parent 0x61000009, no child, not built in.
    const QByteArray virtualBlock = QByteArray::fromHex("00000001" "00000001" "61000009" "00000000" "00");
    const QByteArray modbus = QByteArray::fromHex("00000001") + record + virtualBlock;
    const QByteArray two = QByteArray::fromHex("00000002");

    const QList<QPair<int, QString>> classes{{Defs::MODBUS, QStringLiteral("MyGenModbusModule")},
                                             {Defs::MODBUS_ENERGY_METER, QStringLiteral("MyElecModbusModule")},
                                             {Defs::MODBUS_HVAC, QStringLiteral("MyAircoModbusModule")}};
    for (const auto& cls : classes) {
        const QString& name = cls.second;
        const int type = cls.first;
        QTest::addRow("%s version 2", qPrintable(name))
            << type << two + modbus << QStringList() << true << true << int(QDataStream::Ok);
        QTest::addRow("%s old block", qPrintable(name))
            << type << modbus << QStringList{name + "::deSerializeParam : unhandled old version. Rollback."} << true
            << true << int(QDataStream::Ok);
        QTest::addRow("%s version 3", qPrintable(name))
            << type << QByteArray::fromHex("00000003") + modbus
            << QStringList{name + ": Unexpected version, unable to read param"} << false << false
            << int(QDataStream::ReadCorruptData);
        QTest::addRow("%s version cut", qPrintable(name))
            << type << QByteArray::fromHex("0000") << QStringList{name + " : Unable to deSerializeParam version"}
            << false << false << int(QDataStream::ReadCorruptData);
        QTest::addRow("%s modbus version 2", qPrintable(name))
            << type << two + two + record + virtualBlock
            << QStringList{QStringLiteral("Unexpected version, unable to read param")} << false << false
            << int(QDataStream::ReadCorruptData);
        QTest::addRow("%s record cut", qPrintable(name))
            << type << two + QByteArray::fromHex("00000001") + record.left(record.size() - 2)
            << QStringList{QStringLiteral("MyBaseModbusModule : Unable to deSerializeParam version")} << false
            << false << int(QDataStream::ReadPastEnd);
        QTest::addRow("%s virtual version 2", qPrintable(name))
            << type << two + QByteArray::fromHex("00000001") + record + QByteArray::fromHex("00000002")
            << QStringList{QStringLiteral("Unexpected version, unable to read param")} << true << false
            << int(QDataStream::ReadCorruptData);
    }
}

void TestModbusDevices::modbusBlock()
{
    QFETCH(int, type);
    QFETCH(QByteArray, block);
    QFETCH(QStringList, warnings);
    QFETCH(bool, recordRead);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    const std::unique_ptr<MyBaseModbusModule> device = makeDeviceModbusDevices(type);
    device->setSlaveId(5);

    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    device->deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(device->getSlaveId(), quint16(recordRead ? 42 : 5));
    QCOMPARE(device->getParamConst()->getInitRegister(MyModbusRegItem::ModbusRegTypeHolding, 3),
             recordRead ? 300 : -1);
    QCOMPARE(device->getParentModule().first, baseRead ? 0x61000009u : 0u);
    if (baseRead) {
        QVERIFY(in.atEnd());
        QCOMPARE(device->getParamConst()->getComCfgConst().getComSerialConfig().getBaudRate(), 19200u);
        // Written back as version 2 whatever was read.
        const QByteArray written = TestStreams::written([&device](QDataStream& out) { device->serializeParam(out); });
        QCOMPARE(written, block.startsWith(QByteArray::fromHex("00000002")) ? block
                                                                            : QByteArray::fromHex("00000002") + block);
    }
}

void TestModbusDevices::genericPushes()
{
    MyGenModbusModule device(GenAdrModbusDevices, QVersionNumber(1, 0, 0));
    auto* analog0 = dynamic_cast<MyAnalogInputIo*>(device.createDynamicIo(Io::TypeAnalogInputIo, 0));
    auto* relay1 = dynamic_cast<QTorIo*>(device.createDynamicIo(Io::TypeTorIo, 1));
    auto* fan2 = dynamic_cast<MyFanIo*>(device.createDynamicIo(Io::TypeFanIo, 2));
    auto* analog3 = dynamic_cast<MyAnalogInputIo*>(device.createDynamicIo(Io::TypeAnalogInputIo, 3));
    auto* status4 = dynamic_cast<MyDeviceStatusIo*>(device.createDynamicIo(Io::TypeDeviceStatusIo, 4));
    auto* percent5 = dynamic_cast<MyPercentInputIo*>(device.createDynamicIo(Io::TypePercentInputIo, 5));
    QVERIFY(analog0 && relay1 && fan2 && analog3 && status4 && percent5);
    device.setAway(true);

    // Type 0: the index is the I/O number.
    MyStatusData answer = device.updateStatus(PushModbusDevices::statusPush(
        GenAdrModbusDevices, Io::TypeUnknown,
        {{3, 21.5f}, {1, true}, {2, 2}, {5, 40}, {4, QVariant::fromValue(eventOfModbusDevices(100))}}));
    QVERIFY(!device.isAway());
    QCOMPARE(answer.getType(), Io::TypeUnknown);
    QCOMPARE(answer.getAdrAbsolue(), GenAdrModbusDevices);
    QCOMPARE(answer.getIoStatusList().size(), 5);
    QCOMPARE(analog3->getValue(), 21.5f);
    QVERIFY(!analog0->isInitialStatusReceived());
    QVERIFY(relay1->getIconStatus());
    QCOMPARE(int(fan2->getFanSpeed()), 2);
    QCOMPARE(int(percent5->getValue()), 40);
    QCOMPARE(status4->getLastEvent().getTimestamp(), qint64(100));

    // Another type: the index is the position in that type's list.
    answer = device.updateStatus(
        PushModbusDevices::statusPush(GenAdrModbusDevices, Io::TypeAnalogInputIo, {{0, 3.0f}}));
    QCOMPARE(answer.getIoStatusList(), (MyStatusData::IoStatusList{{0, 3.0f}}));
    QCOMPARE(analog0->getValue(), 3.0f);

    // Only changes are reported; an event always is.
    answer = device.updateStatus(PushModbusDevices::statusPush(
        GenAdrModbusDevices, Io::TypeUnknown,
        {{3, 21.5f}, {1, true}, {4, QVariant::fromValue(eventOfModbusDevices(100))}}));
    QCOMPARE(answer.getIoStatusList().size(), 1);
    QCOMPARE(answer.getIoStatusList().at(0).first, 4);

    // A byte array is the device's version, echoed even when unchanged.
    for (int round = 0; round < 2; ++round) {
        answer = device.updateStatus(
            PushModbusDevices::statusPush(GenAdrModbusDevices, Io::TypeDeviceStatusIo, {{0, QByteArray("2.4.1")}}));
        QCOMPARE(answer.getIoStatusList(), (MyStatusData::IoStatusList{{0, QByteArray("2.4.1")}}));
        QCOMPARE(status4->getExtVersion(), QByteArray("2.4.1"));
    }
}

void TestModbusDevices::genericPushOfRegisterStatuses()
{
    MyGenModbusModule device(GenAdrModbusDevices, QVersionNumber(1, 0, 0));
    QBaseIo* relay = device.createDynamicIo(Io::TypeTorIo, 0);
    QBaseIo* plain = device.QBaseModule::createDynamicIo(Io::TypeInputIo, 1);
    setItemsOfModbusDevices(relay, {itemOfModbusDevices(MyZvEnum::RegisterRelayState, 10, 3)});
    auto* relayIo = dynamic_cast<MyBaseModbusIo*>(relay);
    relayIo->setRegisterValue(regStatusOfModbusDevices(10, 1));
    relayIo->setRegisterValue(regStatusOfModbusDevices(12, 3));

    // Three statuses, one of which changes a register: one pair, holding it.
    const QList<MyModbusRegStatus> statuses{regStatusOfModbusDevices(10, 1), regStatusOfModbusDevices(11, 9),
                                            regStatusOfModbusDevices(12, 3)};
    MyStatusData answer = device.updateStatus(
        PushModbusDevices::statusPush(GenAdrModbusDevices, Io::TypeUnknown, {{0, QVariant::fromValue(statuses)}}));
    QCOMPARE(answer.getIoStatusList(),
             (MyStatusData::IoStatusList{{0, QVariant::fromValue(regStatusOfModbusDevices(11, 9))}}));

    // A single status is echoed as received when it changes something.
    const QVariant single = QVariant::fromValue(regStatusOfModbusDevices(11, 10));
    answer = device.updateStatus(PushModbusDevices::statusPush(GenAdrModbusDevices, Io::TypeTorIo, {{0, single}}));
    QCOMPARE(answer.getIoStatusList(), (MyStatusData::IoStatusList{{0, single}}));

    // Script states.
    MyLuaScriptStatus script;
    script.setZvReg(MyZvEnum::RegisterRelayState);
    script.setInError(MyLuaModbusItem::LuaScriptError(2));
    script.setInErrorStr(QStringLiteral("attempt to call a nil value"));
    answer = device.updateStatus(PushModbusDevices::statusPush(
        GenAdrModbusDevices, Io::TypeUnknown, {{0, QVariant::fromValue(QList<MyLuaScriptStatus>{script})}}));
    QCOMPARE(answer.getIoStatusList(), (MyStatusData::IoStatusList{{0, QVariant::fromValue(script)}}));
    QCOMPARE(relayIo->getLuaItemConst(MyZvEnum::RegisterRelayState).getScriptInErrorStr(),
             QStringLiteral("attempt to call a nil value"));
    answer = device.updateStatus(
        PushModbusDevices::statusPush(GenAdrModbusDevices, Io::TypeUnknown, {{0, QVariant::fromValue(script)}}));
    QVERIFY(answer.getIoStatusList().isEmpty());

    // An I/O without the Modbus part takes none of them.
    answer = device.updateStatus(PushModbusDevices::statusPush(
        GenAdrModbusDevices, Io::TypeUnknown,
        {{1, QVariant::fromValue(statuses)}, {1, QVariant::fromValue(regStatusOfModbusDevices(10, 4))}}));
    QVERIFY(answer.getIoStatusList().isEmpty());
    QVERIFY(!plain->isInitialStatusReceived());
}

void TestModbusDevices::genericPushWrongKinds()
{
    MyGenModbusModule device(GenAdrModbusDevices, QVersionNumber(1, 0, 0));
    auto* relay = dynamic_cast<QTorIo*>(device.createDynamicIo(Io::TypeTorIo, 0));
    auto* status = dynamic_cast<MyDeviceStatusIo*>(device.createDynamicIo(Io::TypeDeviceStatusIo, 1));
    auto* analog = dynamic_cast<MyAnalogInputIo*>(device.createDynamicIo(Io::TypeAnalogInputIo, 2));
    device.QBaseModule::createDynamicIo(Io::TypeInputIo, 3);

    QTest::ignoreMessage(QtDebugMsg, "status must be a boolean int");
    QTest::ignoreMessage(QtWarningMsg, "Unexpected status for TypeDeviceStatusIo QString");
    QTest::ignoreMessage(QtDebugMsg, "io not found 0 9");
    QTest::ignoreMessage(QtDebugMsg, " status not handled 2");
    QTest::ignoreMessage(QtDebugMsg, "status must be a float MyEventLogItem");
    const MyStatusData answer = device.updateStatus(PushModbusDevices::statusPush(
        GenAdrModbusDevices, Io::TypeUnknown,
        {{0, 1},
         {1, QStringLiteral("v2")},
         {9, true},
         {3, true},
         {2, QVariant::fromValue(eventOfModbusDevices(5))},
         {2, 12.0f}}));
    QCOMPARE(answer.getIoStatusList(), (MyStatusData::IoStatusList{{2, 12.0f}}));
    QVERIFY(!relay->isInitialStatusReceived());
    QVERIFY(!status->hasEvents());
    QCOMPARE(analog->getValue(), 12.0f);

    const MyStatusData again =
        device.updateStatus(PushModbusDevices::statusPush(GenAdrModbusDevices, Io::TypeUnknown, {{2, 13.0f}}));
    QCOMPARE(again.getIoStatusList().size(), 1);
}

void TestModbusDevices::genericPushByNumberAboveCount_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("relay") << int(Io::TypeTorIo) << QVariant(true);
    QTest::newRow("percent input") << int(Io::TypePercentInputIo) << QVariant::fromValue(quint8(40));
    QTest::newRow("analog input") << int(Io::TypeAnalogInputIo) << QVariant(1.0f);
}

void TestModbusDevices::genericPushByNumberAboveCount()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);

    // After deletions a device's I/O numbers lie above its I/O count: the
    // push finds the I/O by its number all the same.
    MyGenModbusModule sparse(GenAdrModbusDevices - 1, QVersionNumber(1, 0, 0));
    QBaseIo* far = sparse.createDynamicIo(Io::TypeIo(type), 6);
    QVERIFY(far);
    QCOMPARE(sparse.getNumberOfIo(), 1);
    const MyStatusData answer =
        sparse.updateStatus(PushModbusDevices::statusPush(GenAdrModbusDevices - 1, Io::TypeUnknown, {{6, value}}));
    QCOMPARE(answer.getIoStatusList().size(), 1);
    QVERIFY(far->isInitialStatusReceived());
}

void TestModbusDevices::genericSnapshot()
{
    MyGenModbusModule device(GenAdrModbusDevices, QVersionNumber(1, 0, 0));
    QBaseIo* relay = device.createDynamicIo(Io::TypeTorIo, 0);
    QBaseIo* percent = device.createDynamicIo(Io::TypePercentInputIo, 1);
    QBaseIo* analog = device.createDynamicIo(Io::TypeAnalogInputIo, 2);
    QBaseIo* fan = device.createDynamicIo(Io::TypeFanIo, 3);
    QBaseIo* status = device.createDynamicIo(Io::TypeDeviceStatusIo, 4);
    QBaseIo* meter = device.createDynamicIo(Io::TypeElecIo, 5);
    QBaseIo* sensor = device.createDynamicIo(Io::TypeTempIo, 6);
    QBaseIo* vanes = device.createDynamicIo(Io::TypeSwingIo, 7);
    for (QBaseIo* io : {relay, percent, analog, fan, status, meter, sensor, vanes})
        dynamic_cast<MyBaseModbusIo*>(io)->setBcstWorkingValues(false);
    dynamic_cast<MySwingIo*>(vanes)->setNumberOfPosition(4);

    QCOMPARE(device.getStatus(MyZvEnum::StatusAll), MyStatusData());

    MyElecIoStatus power;
    power.setVoltage(MyZvEnum::ElecPhaseL1, 229);
    MytemperatureFullUpdateType temperature;
    temperature.finalTemperature = 22.5;
    temperature.modeTemperature = MyZvEnum::ModeComfort;
    temperature.modeRegulation = MyZvEnum::ModeCool;
    device.updateStatus(PushModbusDevices::statusPush(GenAdrModbusDevices, Io::TypeUnknown,
                                            {{0, true},
                                             {1, 55},
                                             {2, 4.25f},
                                             {3, 2},
                                             {4, QVariant::fromValue(eventOfModbusDevices(77))},
                                             {5, QVariant::fromValue(power)},
                                             {6, QVariant::fromValue(temperature)},
                                             {7, 3}}));

    const auto numbers = [&device](MyZvEnum::StatusType kind) {
        QList<int> result;
        const MyStatusData snapshot = device.getStatus(kind);
        for (const QPair<int, QVariant>& pair : snapshot.getIoStatusList())
            result.append(pair.first);
        return result;
    };
    QCOMPARE(device.getStatus(MyZvEnum::StatusAll).getType(), Io::TypeUnknown);
    QCOMPARE(device.getStatus(MyZvEnum::StatusAll).getAdrAbsolue(), GenAdrModbusDevices);
    // Sensors; fans, vanes, relays; meters; percent and analog; device status.
    QCOMPARE(numbers(MyZvEnum::StatusAll), (QList<int>{6, 3, 7, 0, 5, 1, 2, 4}));
    QCOMPARE(numbers(MyZvEnum::StatusTempSensors), QList<int>{6});
    QCOMPARE(numbers(MyZvEnum::StatusOutputs), (QList<int>{3, 7, 0}));
    QCOMPARE(numbers(MyZvEnum::StatusElecMeter), QList<int>{5});
    QCOMPARE(numbers(MyZvEnum::StatusHumidityAnalog), (QList<int>{1, 2}));
    QCOMPARE(device.getStatus(MyZvEnum::StatusKind3), MyStatusData());
    QCOMPARE(device.getStatus(MyZvEnum::StatusInputs), MyStatusData());

    const MyStatusData::IoStatusList all = device.getStatus(MyZvEnum::StatusAll).getIoStatusList();
    QCOMPARE(all.at(0).second.value<MytemperatureFullUpdateType>().finalTemperature, 22.5);
    QCOMPARE(all.at(1).second, QVariant(2));
    QCOMPARE(all.at(2).second, QVariant(3));
    QCOMPARE(all.at(3).second, QVariant(true));
    QCOMPARE(all.at(4).second.value<MyElecIoStatus>().getVoltage(MyZvEnum::ElecPhaseL1), quint16(229));
    QCOMPARE(all.at(5).second.toInt(), 55);
    QCOMPARE(all.at(6).second, QVariant(4.25f));
    QCOMPARE(all.at(7).second.value<MyEventLogItem>().getTimestamp(), qint64(77));
}

void TestModbusDevices::workingValues()
{
    MyGenModbusModule device(GenAdrModbusDevices, QVersionNumber(1, 0, 0));
    QBaseIo* relay = device.createDynamicIo(Io::TypeTorIo, 4);
    const MyLuaModbusItem item = extendedItemOfModbusDevices();
    MyLuaModbusItem leading = leadingExtensionItemOfModbusDevices();
    leading.setScriptOutErrorStr(QStringLiteral("never"));
    setItemsOfModbusDevices(relay, {item, leading});
    auto* relayIo = dynamic_cast<MyBaseModbusIo*>(relay);
    relayIo->setRegisterValue(regStatusOfModbusDevices(10, 6, MyModbusRegItem::MbErrorNoReply));

    // No first status yet: only the working values, registers then scripts.
    const MyStatusData::IoStatusList pairs = device.getStatus(MyZvEnum::StatusOutputs).getIoStatusList();
    QCOMPARE(pairs.size(), 2);
    QCOMPARE(pairs.at(0).first, 4);
    QCOMPARE(pairs.at(1).first, 4);
    const QList<MyModbusRegStatus> registers = pairs.at(0).second.value<QList<MyModbusRegStatus>>();
    QCOMPARE(registers.size(), 4);
    // Items in ascending register type: the error item (4) first. A leading
    // extension register has no register before it and reports 0; the others
    // report the holding register they extend.
    QCOMPARE(registers.at(0).getZvReg(), MyZvEnum::RegisterError);
    QCOMPARE(registers.at(0).getType(), MyModbusRegItem::ModbusRegTypeNone);
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(registers.at(i).getZvReg(), MyZvEnum::RegisterRelayState);
        QCOMPARE(registers.at(i).getType(), MyModbusRegItem::ModbusRegTypeHolding);
        QCOMPARE(int(registers.at(i).getAddress()), 9 + i);
    }
    QCOMPARE(int(registers.at(1).getValue()), 6);
    QCOMPARE(registers.at(1).getError(), MyModbusRegItem::MbErrorNoReply);
    QCOMPARE(registers.at(2).getError(), MyModbusRegItem::MbErrorUnknown);
    const QList<MyLuaScriptStatus> scripts = pairs.at(1).second.value<QList<MyLuaScriptStatus>>();
    QCOMPARE(scripts.size(), 2);
    QCOMPARE(scripts.at(0).getZvReg(), MyZvEnum::RegisterError);
    QCOMPARE(scripts.at(0).getOutErrorStr(), QStringLiteral("never"));
    QCOMPARE(scripts.at(1).getZvReg(), MyZvEnum::RegisterRelayState);

    relayIo->setBcstWorkingValues(false);
    QCOMPARE(device.getStatus(MyZvEnum::StatusOutputs), MyStatusData());

    // An I/O without items still reports two empty lists.
    relayIo->setBcstWorkingValues(true);
    relayIo->setRegisterList(QList<MyLuaModbusItem>());
    const MyStatusData::IoStatusList empty = device.getStatus(MyZvEnum::StatusAll).getIoStatusList();
    QCOMPARE(empty.size(), 2);
    QVERIFY(empty.at(0).second.value<QList<MyModbusRegStatus>>().isEmpty());
    QVERIFY(empty.at(1).second.value<QList<MyLuaScriptStatus>>().isEmpty());
}

void TestModbusDevices::extensionRegisterPush_data()
{
    // A pushed register status, and the register it reaches: the item's
    // register kind and the register's place in it (-1: none).
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("place");

    const int holding = MyModbusRegItem::ModbusRegTypeHolding;
    const int input = MyModbusRegItem::ModbusRegTypeInput;
    const int extension = MyModbusRegItem::ModbusRegTypeExtension;
    const int relay = MyZvEnum::RegisterRelayState;
    const int error = MyZvEnum::RegisterError;
    QTest::newRow("the holding register") << holding << 10 << relay << 0;
    // As the module's own status names them: by the register they continue.
    QTest::newRow("first extension by its holding") << holding << 11 << relay << 1;
    QTest::newRow("second extension by its holding") << holding << 12 << relay << 2;
    QTest::newRow("extension of an input by its input") << input << 31 << error << 2;
    QTest::newRow("leading extension by no type") << 0 << 20 << error << 0;
    QTest::newRow("extension by its own type") << extension << 11 << relay << 1;
    QTest::newRow("another type at an extension's address") << input << 11 << -1 << -1;
    QTest::newRow("a type no register continues") << holding << 31 << -1 << -1;
    QTest::newRow("an address nobody reads") << holding << 13 << -1 << -1;
}

void TestModbusDevices::extensionRegisterPush()
{
    QFETCH(int, type);
    QFETCH(int, address);
    QFETCH(int, kind);
    QFETCH(int, place);

    MyGenModbusModule device(GenAdrModbusDevices, QVersionNumber(1, 0, 0));
    QBaseIo* relay = device.createDynamicIo(Io::TypeTorIo, 4);
    const MyLuaModbusItem item = extendedItemOfModbusDevices();
    MyLuaModbusItem other = leadingExtensionItemOfModbusDevices();
    other.getModbusZvItemRef().addModbusReg(regOfModbusDevices(MyModbusRegItem::ModbusRegTypeInput, 30));
    other.getModbusZvItemRef().addModbusReg(regOfModbusDevices(MyModbusRegItem::ModbusRegTypeExtension, 31));
    setItemsOfModbusDevices(relay, {item, other});
    auto* relayIo = dynamic_cast<MyBaseModbusIo*>(relay);

    MyModbusRegStatus status;
    status.setType(MyModbusRegItem::EnumModbusRegType(type));
    status.setAddress(quint16(address));
    status.setValue(77);
    status.setError(MyModbusRegItem::MbErrorNone);
    const MyStatusData answer = device.updateStatus(PushModbusDevices::statusPush(
        GenAdrModbusDevices, Io::TypeUnknown, {{4, QVariant::fromValue(QList<MyModbusRegStatus>{status})}}));

    // Only the named register takes the value, and the answer says so.
    QCOMPARE(answer.getIoStatusList().size(), place < 0 ? 0 : 1);
    for (const MyZvEnum::EnumThirdPartySensorRegisterType each : {MyZvEnum::RegisterRelayState, MyZvEnum::RegisterError}) {
        const QList<MyModbusRegItem> regs = relayIo->getLuaItemConst(each).getModbusZvItemConst().getModbusRegsConst();
        for (int i = 0; i < regs.size(); ++i) {
            const bool named = int(each) == kind && i == place;
            QCOMPARE(int(regs.at(i).getLastValue()), named ? 77 : 0);
            QCOMPARE(regs.at(i).getLastError(), named ? MyModbusRegItem::MbErrorNone : MyModbusRegItem::MbErrorUnknown);
        }
    }

    // The module's own status reports the value under the name the push used,
    // so what it reports can be pushed back.
    if (place < 0 || type == MyModbusRegItem::ModbusRegTypeExtension)
        return;
    const MyStatusData::IoStatusList pairs = device.getStatus(MyZvEnum::StatusOutputs).getIoStatusList();
    QVERIFY(!pairs.isEmpty());
    bool reported = false;
    for (const MyModbusRegStatus& each : pairs.at(0).second.value<QList<MyModbusRegStatus>>()) {
        if (each.getType() == status.getType() && each.getAddress() == status.getAddress()) {
            QCOMPARE(int(each.getValue()), 77);
            reported = true;
        }
    }
    QVERIFY(reported);
}

void TestModbusDevices::meterPushesAndSnapshot()
{
    const quint32 adr = 0xF2FFFFFE;
    MyElecModbusModule device(adr, QVersionNumber(1, 0, 0));
    auto* meter = dynamic_cast<QElecIo*>(device.getIo(0));
    auto* status = dynamic_cast<MyDeviceStatusIo*>(device.getIo(1));
    QVERIFY(meter && status);
    // The module base's plain classes.
    QVERIFY(!dynamic_cast<MyBaseModbusIo*>(meter));
    QCOMPARE(device.getStatus(MyZvEnum::StatusAll), MyStatusData());

    MyElecIoStatus power;
    power.setVoltage(MyZvEnum::ElecPhaseL2, 233);
    const QVariant event = QVariant::fromValue(eventOfModbusDevices(9));
    QTest::ignoreMessage(QtDebugMsg, "io not found 0 4");
    const MyStatusData answer = device.updateStatus(
        PushModbusDevices::statusPush(adr, Io::TypeUnknown,
                            {{1, QStringLiteral("not an event")},
                             {0, QVariant::fromValue(regStatusOfModbusDevices(1, 1))},
                             {4, event},
                             {0, QVariant::fromValue(power)},
                             {1, event}}));
    QCOMPARE(answer.getType(), Io::TypeUnknown);
    QCOMPARE(answer.getAdrAbsolue(), adr);
    QCOMPARE(answer.getIoStatusList(), (MyStatusData::IoStatusList{{0, QVariant::fromValue(power)}, {1, event}}));
    QCOMPARE(meter->getVoltage(MyZvEnum::ElecPhaseL2), quint16(233));

    const auto numbers = [&device](MyZvEnum::StatusType kind) {
        QList<int> result;
        const MyStatusData snapshot = device.getStatus(kind);
        for (const QPair<int, QVariant>& pair : snapshot.getIoStatusList())
            result.append(pair.first);
        return result;
    };
    QCOMPARE(numbers(MyZvEnum::StatusAll), (QList<int>{0, 1}));
    QCOMPARE(numbers(MyZvEnum::StatusElecMeter), QList<int>{0});
    QVERIFY(numbers(MyZvEnum::StatusOutputs).isEmpty());
    const MyStatusData all = device.getStatus(MyZvEnum::StatusAll);
    QCOMPARE(all.getIoStatusList().at(1).second.value<MyEventLogItem>().getTimestamp(), qint64(9));
}

AMBERVAULT_TEST_APPLESS(TestModbusDevices)
#include "tst_modbusdevices.moc"
