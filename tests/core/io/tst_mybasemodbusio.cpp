#include "core/io/mybasemodbusio.h"

#include "core/io/mytormodbusio.h"
#include "core/modules/virtual/mybasemodbusmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/status/myluascriptstatus.h"
#include "core/status/mymodbusregstatus.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <memory>

namespace {

using RegTypeMyBaseModbusIo = MyZvEnum::EnumThirdPartySensorRegisterType;
using ModbusType = MyModbusRegItem::EnumModbusRegType;

MyModbusRegItem reg(ModbusType type, quint16 address)
{
    MyModbusRegItem item;
    item.setModbusType(type);
    item.setAddressOffset(address);
    return item;
}

// An item of that register type reading the given registers, with a script so
// it differs from a default item.
MyLuaModbusItem item(RegTypeMyBaseModbusIo type, const QList<MyModbusRegItem>& regs = {}, const QString& script = QString())
{
    MyLuaModbusItem result;
    result.getModbusZvItemRef().setZvRegType(type);
    result.getModbusZvItemRef().setModbusRegs(regs);
    result.setScriptIn(script);
    return result;
}

QList<int> typesMyBaseModbusIo(const QList<RegTypeMyBaseModbusIo>& list)
{
    QList<int> result;
    for (const RegTypeMyBaseModbusIo type : list)
        result.append(int(type));
    return result;
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Modules of the three Modbus device types and of others, for getSlaveId.
class ModbusDevice : public MyBaseModbusModule
{
public:
    ModbusDevice(QBaseModuleDefs::ModuleType type, quint16 slaveId)
        : MyBaseModbusModule(type, (quint32(type) << 24) | 5u, QVersionNumber(1, 0))
    {
        // As the concrete devices do: the record right after the base.
        m_param = std::make_unique<MyParamBaseModbusModule>();
        setSlaveId(slaveId);
    }
    QString getNodeIcon() const override { return QString(); }
    bool isBaseIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatus(const MyZvEnum::StatusType&) const override { return MyStatusData(); }
    int getNumberOfIo() const override { return 0; }
    int getNumberOfIo(const QBaseIoDefs::TypeIo&) const override { return 0; }
    QBaseIo* getIo(int) const override { return nullptr; }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo&, int) const override { return nullptr; }
    int getIoTypeIndex(const QBaseIo*) const override { return -1; }
};

class OtherModule : public QBaseModule
{
public:
    explicit OtherModule(QBaseModuleDefs::ModuleType type)
        : QBaseModule(type, (quint32(type) << 24) | 6u, QVersionNumber(1, 0))
    {
    }
    QString getNodeIcon() const override { return QString(); }
    bool isBaseIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatus(const MyZvEnum::StatusType&) const override { return MyStatusData(); }
    int getNumberOfIo() const override { return 0; }
    int getNumberOfIo(const QBaseIoDefs::TypeIo&) const override { return 0; }
    QBaseIo* getIo(int) const override { return nullptr; }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo&, int) const override { return nullptr; }
    int getIoTypeIndex(const QBaseIo*) const override { return -1; }
};

} // namespace

Q_DECLARE_METATYPE(QList<MyLuaModbusItem>)

class TestMyBaseModbusIo : public QObject
{
    Q_OBJECT

private slots:
    void defaultSendOnChange_data();
    void defaultSendOnChange();
    void writesBlockOfVersion2();
    void readsGoldenBlocks_data();
    void readsGoldenBlocks();
    void damagedBlockChangesNothing_data();
    void damagedBlockChangesNothing();
    void setRegisterListLaterItemWins();
    void lookupsOfMissingTypes();
    void registerTypesOfAModbusRegister();
    void registerValueReachesEverySharingItem();
    void registerValueFromStatusRecord();
    void luaScriptStatus();
    void fillZvLuaConstantsFollowsKeys();
    void slaveIdOfOwningDevice_data();
    void slaveIdOfOwningDevice();
};

void TestMyBaseModbusIo::defaultSendOnChange_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("expected");
    const QList<int> on = {2, 3, 4, 5, 6, 33, 34, 35, 38};
    for (int type = 0; type <= 41; ++type)
        QTest::addRow("%d", type) << type << on.contains(type);
}

void TestMyBaseModbusIo::defaultSendOnChange()
{
    QFETCH(int, type);
    QFETCH(bool, expected);
    QCOMPARE(MyBaseModbusIo::getDefaultSendOnChange(RegTypeMyBaseModbusIo(type)), expected);
}

void TestMyBaseModbusIo::writesBlockOfVersion2()
{
    MyTorModbusIo io(nullptr, 0);
    const MyLuaModbusItem relay = io.getLuaItemConst(MyZvEnum::RegisterRelayState);
    const QByteArray relayBytes = TestStreams::streamed(relay);

    QCOMPARE(TestStreams::written([&io](QDataStream& out) { io.MyBaseModbusIo::serializeParam(out); }),
             hex("00000002" "00000001") + relayBytes + hex("01"));

    // Items go out in ascending register type, whatever the hash order.
    const MyLuaModbusItem error = item(MyZvEnum::RegisterError, {}, QStringLiteral("return 0"));
    io.setRegisterList(QList<MyLuaModbusItem> {relay, error});
    io.setBcstWorkingValues(false);
    QCOMPARE(TestStreams::written([&io](QDataStream& out) { io.MyBaseModbusIo::serializeParam(out); }),
             hex("00000002" "00000002") + TestStreams::streamed(error) + relayBytes + hex("00"));
}

void TestMyBaseModbusIo::readsGoldenBlocks_data()
{
    const MyLuaModbusItem error = item(MyZvEnum::RegisterError, {reg(MyModbusRegItem::ModbusRegTypeHolding, 7)},
                                       QStringLiteral("return 1"));
    const MyLuaModbusItem version = item(MyZvEnum::RegisterVersion, {}, QStringLiteral("return 2"));
    const QByteArray items = TestStreams::streamed(error) + TestStreams::streamed(version);

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<MyLuaModbusItem>>("expectedItems");
    QTest::addColumn<bool>("expectedBcst");
    QTest::addColumn<bool>("rewrites");
    // The flag starts false: version 1 carries none and keeps it.
    QTest::newRow("version 1") << hex("00000001" "00000002") + items << QList<MyLuaModbusItem> {error, version}
                               << false << false;
    QTest::newRow("version 2, flag on") << hex("00000002" "00000002") + items + hex("01")
                                        << QList<MyLuaModbusItem> {error, version} << true << true;
    QTest::newRow("version 2, any non-zero byte") << hex("00000002" "00000001") + TestStreams::streamed(error)
                                                         + hex("80")
                                                  << QList<MyLuaModbusItem> {error} << true << false;
    QTest::newRow("version 2, flag off") << hex("00000002" "00000000" "00") << QList<MyLuaModbusItem>() << false
                                         << true;
    QTest::newRow("count 0 empties the table") << hex("00000001" "00000000") << QList<MyLuaModbusItem>() << false
                                               << false;
}

void TestMyBaseModbusIo::readsGoldenBlocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<MyLuaModbusItem>, expectedItems);
    QFETCH(bool, expectedBcst);
    QFETCH(bool, rewrites);

    MyTorModbusIo io(nullptr, 0);
    io.setBcstWorkingValues(false);
    QDataStream in(bytes + hex("cafe"));
    in.setVersion(QDataStream::Qt_5_15);
    io.MyBaseModbusIo::deSerializeParam(in);

    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(in.device()->pos(), qint64(bytes.size()));
    // Read items keep what was stored: the constructor's defaults are gone
    // and no constants are refreshed.
    QCOMPARE(io.getLuaItemsCopy(), expectedItems);
    QCOMPARE(io.getBcstWorkingValues(), expectedBcst);

    // A canonical block of version 2 writes back to the same bytes.
    if (rewrites)
        QCOMPARE(TestStreams::written([&io](QDataStream& out) { io.MyBaseModbusIo::serializeParam(out); }), bytes);
}

void TestMyBaseModbusIo::damagedBlockChangesNothing_data()
{
    const QByteArray one = TestStreams::streamed(item(MyZvEnum::RegisterError, {}, QStringLiteral("x")));

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");
    QTest::newRow("no version") << hex("0000") << "Unable to extract version of MyBaseModbusIo parameters !!"
                                << int(QDataStream::ReadPastEnd);
    QTest::newRow("version 3") << hex("00000003" "00000000" "01")
                               << "Version 3 of MyBaseModbusIo parameters not handled !!"
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 0") << hex("00000000") << "Version 0 of MyBaseModbusIo parameters not handled !!"
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("no count") << hex("00000002" "0000")
                              << "Unable to extract MyBaseModbusIo parameters count32 in version 2 !!"
                              << int(QDataStream::ReadPastEnd);
    QTest::newRow("second item missing")
        << hex("00000001" "00000002") + one << "Unable to extract MyLuaModbusItem for MyBaseModbusIo in version 1 !!"
        << int(QDataStream::ReadPastEnd);
    // A negative count is a huge unsigned one: read until the data runs out.
    QTest::newRow("negative count") << hex("00000002" "ffffffff") + one
                                    << "Unable to extract MyLuaModbusItem for MyBaseModbusIo in version 2 !!"
                                    << int(QDataStream::ReadPastEnd);
    QTest::newRow("item cut short") << hex("00000002" "00000001") + one.left(one.size() - 1)
                                    << "Unable to extract MyLuaModbusItem for MyBaseModbusIo in version 2 !!"
                                    << int(QDataStream::ReadPastEnd);
    // The items were whole but the block was not: nothing of it is applied.
    QTest::newRow("no broadcast byte") << hex("00000002" "00000001") + one
                                       << "Unable to extract MyBaseModbusIo parameters bcstRaw8 in version 2 !!"
                                       << int(QDataStream::ReadPastEnd);
}

void TestMyBaseModbusIo::damagedBlockChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(int, status);

    MyTorModbusIo io(nullptr, 0);
    io.setBcstWorkingValues(false);
    const QList<MyLuaModbusItem> before = io.getLuaItemsCopy();

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    io.MyBaseModbusIo::deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(io.getLuaItemsCopy(), before);
    QCOMPARE(io.getBcstWorkingValues(), false);
}

void TestMyBaseModbusIo::setRegisterListLaterItemWins()
{
    MyTorModbusIo io(nullptr, 0);
    const MyLuaModbusItem first = item(MyZvEnum::RegisterError, {}, QStringLiteral("first"));
    const MyLuaModbusItem second = item(MyZvEnum::RegisterError, {}, QStringLiteral("second"));
    const MyLuaModbusItem analog = item(MyZvEnum::RegisterAnalogInput);

    io.setRegisterList(QList<MyLuaModbusItem> {first, analog, second});
    QCOMPARE(typesMyBaseModbusIo(io.getRegisterTypeList()), (QList<int> {4, 37}));
    QCOMPARE(io.getLuaItemConst(MyZvEnum::RegisterError).getScriptIn(), QStringLiteral("second"));
    // Exactly the listed types: no defaults come back, no constants are filled.
    QVERIFY(!io.hasRegister(MyZvEnum::RegisterRelayState));

    io.setRegisterList(MyBaseModbusIo::LuaItemRefList {std::cref(second), std::cref(first)});
    QCOMPARE(typesMyBaseModbusIo(io.getRegisterTypeList()), QList<int> {4});
    QCOMPARE(io.getLuaItemConst(MyZvEnum::RegisterError).getScriptIn(), QStringLiteral("first"));

    io.updateRegister(second);
    QCOMPARE(io.getLuaItemConst(MyZvEnum::RegisterError).getScriptIn(), QStringLiteral("second"));
    QCOMPARE(io.getLuaItemsHashConst().size(), 1);

    io.setRegisterList(QList<MyLuaModbusItem>());
    QVERIFY(io.getLuaItems().isEmpty());
}

void TestMyBaseModbusIo::lookupsOfMissingTypes()
{
    MyTorModbusIo io(nullptr, 0);
    QCOMPARE(io.getLuaItemConst(MyZvEnum::RegisterVersion), MyLuaModbusItem());
    QVERIFY(io.getModbusItemList(MyZvEnum::RegisterVersion).isEmpty());
    QVERIFY(!io.hasModbusItemList(MyZvEnum::RegisterVersion));
    QCOMPARE(typesMyBaseModbusIo(io.getRegisterTypeList()), QList<int> {34});

    MyLuaModbusItem& added = io.getLuaItem(MyZvEnum::RegisterVersion);
    QCOMPARE(int(added.getZvRegType()), 0);
    QCOMPARE(typesMyBaseModbusIo(io.getRegisterTypeList()), (QList<int> {34, 35}));
    added.setScriptIn(QStringLiteral("edited"));
    QCOMPARE(io.getLuaItemConst(MyZvEnum::RegisterVersion).getScriptIn(), QStringLiteral("edited"));
    // An existing item is handed out, not replaced.
    QCOMPARE(&io.getLuaItem(MyZvEnum::RegisterVersion), &added);
}

void TestMyBaseModbusIo::registerTypesOfAModbusRegister()
{
    MyTorModbusIo io(nullptr, 0);
    io.setRegisterList(QList<MyLuaModbusItem> {
        item(MyZvEnum::RegisterRelayState, {reg(MyModbusRegItem::ModbusRegTypeCoil, 3)}),
        item(MyZvEnum::RegisterError, {reg(MyModbusRegItem::ModbusRegTypeHolding, 3),
                                       reg(MyModbusRegItem::ModbusRegTypeCoil, 3)}),
    });
    QCOMPARE(typesMyBaseModbusIo(io.getRegisterTypeList(MyModbusRegItem::ModbusRegTypeCoil, 3)), (QList<int> {4, 34}));
    QCOMPARE(typesMyBaseModbusIo(io.getRegisterTypeList(MyModbusRegItem::ModbusRegTypeHolding, 3)), QList<int> {4});
    QVERIFY(io.getRegisterTypeList(MyModbusRegItem::ModbusRegTypeHolding, 4).isEmpty());
    QCOMPARE(io.getModbusItemList(MyZvEnum::RegisterError).size(), 2);
}

void TestMyBaseModbusIo::registerValueReachesEverySharingItem()
{
    MyTorModbusIo io(nullptr, 0);
    const MyModbusRegItem shared = reg(MyModbusRegItem::ModbusRegTypeHolding, 40);
    io.setRegisterList(QList<MyLuaModbusItem> {
        item(MyZvEnum::RegisterRelayState, {shared}),
        item(MyZvEnum::RegisterError, {reg(MyModbusRegItem::ModbusRegTypeInput, 1), shared}),
        item(MyZvEnum::RegisterVersion, {reg(MyModbusRegItem::ModbusRegTypeHolding, 41)}),
    });

    QVERIFY(io.setRegisterValue(MyModbusRegItem::ModbusRegTypeHolding, 40, 1234, MyModbusRegItem::MbErrorNone));
    for (const RegTypeMyBaseModbusIo type : {MyZvEnum::RegisterRelayState, MyZvEnum::RegisterError}) {
        const MyModbusRegItem stored = io.getModbusItemList(type).last();
        QCOMPARE(stored.getLastValue(), quint16(1234));
        QCOMPARE(stored.getLastError(), MyModbusRegItem::MbErrorNone);
    }
    QCOMPARE(io.getModbusItemList(MyZvEnum::RegisterVersion).first().getLastError(), MyModbusRegItem::MbErrorUnknown);

    // The same value and error again changes nothing.
    QVERIFY(!io.setRegisterValue(MyModbusRegItem::ModbusRegTypeHolding, 40, 1234, MyModbusRegItem::MbErrorNone));
    // A new error alone is a change.
    QVERIFY(io.setRegisterValue(MyModbusRegItem::ModbusRegTypeHolding, 40, 1234, MyModbusRegItem::MbErrorNoReply));
    // No item uses this register (other type at the same address).
    QVERIFY(!io.setRegisterValue(MyModbusRegItem::ModbusRegTypeCoil, 40, 1, MyModbusRegItem::MbErrorNone));
}

void TestMyBaseModbusIo::registerValueFromStatusRecord()
{
    MyTorModbusIo io(nullptr, 0);
    io.setRegisterList(QList<MyLuaModbusItem> {
        item(MyZvEnum::RegisterRelayState, {reg(MyModbusRegItem::ModbusRegTypeCoil, 9)})});
    MyModbusRegStatus status;
    // The record's own register kind is not consulted.
    status.setZvReg(MyZvEnum::RegisterVersion);
    status.setType(MyModbusRegItem::ModbusRegTypeCoil);
    status.setAddress(9);
    status.setValue(1);
    status.setError(MyModbusRegItem::MbErrorNone);
    QVERIFY(io.setRegisterValue(status));
    QCOMPARE(io.getModbusItemList(MyZvEnum::RegisterRelayState).first().getLastValue(), quint16(1));
    QVERIFY(!io.setRegisterValue(status));
}

void TestMyBaseModbusIo::luaScriptStatus()
{
    MyTorModbusIo io(nullptr, 0);
    MyLuaScriptStatus status;
    status.setZvReg(MyZvEnum::RegisterVersion);
    status.setInError(MyLuaModbusItem::LuaScriptErrorNone);
    QVERIFY(!io.setLuaScriptStatus(status));
    QVERIFY(!io.hasRegister(MyZvEnum::RegisterVersion));

    status.setZvReg(MyZvEnum::RegisterRelayState);
    status.setInErrorStr(QStringLiteral("ok"));
    status.setOutError(MyLuaModbusItem::LuaScriptErrorInvalid);
    status.setOutErrorStr(QStringLiteral("line 3"));
    QVERIFY(io.setLuaScriptStatus(status));
    const MyLuaModbusItem relay = io.getLuaItemConst(MyZvEnum::RegisterRelayState);
    QCOMPARE(relay.getScriptInError(), MyLuaModbusItem::LuaScriptErrorNone);
    QCOMPARE(relay.getScriptInErrorStr(), QStringLiteral("ok"));
    QCOMPARE(relay.getScriptOutError(), MyLuaModbusItem::LuaScriptErrorInvalid);
    QCOMPARE(relay.getScriptOutErrorStr(), QStringLiteral("line 3"));
    QVERIFY(!io.setLuaScriptStatus(status));

    // Any one of the four fields is a change.
    status.setOutErrorStr(QStringLiteral("line 4"));
    QVERIFY(io.setLuaScriptStatus(status));
    QCOMPARE(io.getLuaItemConst(MyZvEnum::RegisterRelayState).getScriptOutErrorStr(), QStringLiteral("line 4"));
}

void TestMyBaseModbusIo::fillZvLuaConstantsFollowsKeys()
{
    MyTorModbusIo io(nullptr, 0);
    MyLuaModbusItem mode = item(MyZvEnum::RegisterTempMode);
    mode.addZvLuaConstants(99, QStringLiteral("STALE"));
    io.setRegisterList(QList<MyLuaModbusItem> {mode});
    QVERIFY(io.getLuaItemConst(MyZvEnum::RegisterTempMode).getZvLuaConstants().contains(99));

    io.fillZvLuaConstants();
    QCOMPARE(io.getLuaItemConst(MyZvEnum::RegisterTempMode).getZvLuaConstants(),
             MyLuaModbusItem::getZvRegAndConstLuaList(MyZvEnum::RegisterTempMode));
}

void TestMyBaseModbusIo::slaveIdOfOwningDevice_data()
{
    QTest::addColumn<int>("moduleKind");
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("expected");
    // moduleKind: 0 Modbus device, 1 other module class, 2 no module.
    QTest::newRow("generic device") << 0 << 241 << 17;
    QTest::newRow("energy meter") << 0 << 242 << 18;
    QTest::newRow("HVAC device") << 0 << 243 << 19;
    QTest::newRow("module of another type") << 1 << 97 << 0;
    QTest::newRow("Modbus type without device class") << 1 << 241 << 0;
    QTest::newRow("no module") << 2 << 0 << 0;
}

void TestMyBaseModbusIo::slaveIdOfOwningDevice()
{
    QFETCH(int, moduleKind);
    QFETCH(int, moduleType);
    QFETCH(int, expected);

    std::unique_ptr<QBaseModule> module;
    if (moduleKind == 0)
        module = std::make_unique<ModbusDevice>(QBaseModuleDefs::ModuleType(moduleType), quint16(moduleType - 224));
    else if (moduleKind == 1)
        module = std::make_unique<OtherModule>(QBaseModuleDefs::ModuleType(moduleType));

    MyTorModbusIo io(module.get(), 0);
    if (expected == 0)
        QTest::ignoreMessage(QtWarningMsg, "Parent module is not an handled MyBaseModbusModule");
    QCOMPARE(int(io.getSlaveId()), expected);
}

AMBERVAULT_TEST_APPLESS(TestMyBaseModbusIo)
#include "tst_mybasemodbusio.moc"
