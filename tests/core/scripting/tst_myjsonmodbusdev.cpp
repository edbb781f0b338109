#include "core/foundation/mylogrepeats.h"
#include "core/scripting/myjsonmodbusdev.h"
#include "support/testmain.h"

#include <QtTest>

#include <functional>

namespace {

using JsonDev = MyJsonModbusDev;

const char* const jsonAddIoWarning = "addIo() must be called prior to a data for a new IO";

// One family of per-I/O data, its values carried as bytes (the register list
// as one register named by them) so one table covers all seven.
struct JsonDevFamily
{
    const char* name;
    std::function<void(JsonDev&, JsonDev::IoType, int, JsonDev::LuaScriptType, const QByteArray&)> set;
    std::function<QByteArray(const JsonDev&, JsonDev::IoType, int, JsonDev::LuaScriptType)> get;
};

QList<MyJsonModbusReg> jsonRegsNamed(const QByteArray& name)
{
    MyJsonModbusReg reg;
    reg.setName(QString::fromUtf8(name));
    return {reg};
}

template <typename Set, typename Get>
JsonDevFamily jsonBytesFamily(const char* name, Set set, Get get)
{
    return {name,
            [set](JsonDev& dev, JsonDev::IoType t, int i, JsonDev::LuaScriptType k, const QByteArray& v) { (dev.*set)(t, i, k, v); },
            [get](const JsonDev& dev, JsonDev::IoType t, int i, JsonDev::LuaScriptType k) { return (dev.*get)(t, i, k); }};
}

const QList<JsonDevFamily>& jsonDevFamilies()
{
    static const QList<JsonDevFamily> all = {
        {"LuaMbRegs",
         [](JsonDev& dev, JsonDev::IoType t, int i, JsonDev::LuaScriptType k, const QByteArray& v) {
             dev.setLuaMbRegs(t, i, k, jsonRegsNamed(v));
         },
         [](const JsonDev& dev, JsonDev::IoType t, int i, JsonDev::LuaScriptType k) {
             const QList<MyJsonModbusReg> regs = dev.getLuaMbRegs(t, i, k);
             return regs.isEmpty() ? QByteArray() : regs.first().getName().toUtf8();
         }},
        jsonBytesFamily("LuaMb2zvScript", &JsonDev::setLuaMb2zvScript, &JsonDev::getLuaMb2zvScript),
        jsonBytesFamily("LuaMb2zvVars", &JsonDev::setLuaMb2zvVars, &JsonDev::getLuaMb2zvVars),
        jsonBytesFamily("LuaMb2zvRetinfo", &JsonDev::setLuaMb2zvRetinfo, &JsonDev::getLuaMb2zvRetinfo),
        jsonBytesFamily("LuaZv2mbScript", &JsonDev::setLuaZv2mbScript, &JsonDev::getLuaZv2mbScript),
        jsonBytesFamily("LuaZv2mbVars", &JsonDev::setLuaZv2mbVars, &JsonDev::getLuaZv2mbVars),
        jsonBytesFamily("LuaZv2mbRetinfo", &JsonDev::setLuaZv2mbRetinfo, &JsonDev::getLuaZv2mbRetinfo),
    };
    return all;
}

void addJsonDevFamilyRows()
{
    QTest::addColumn<int>("family");
    for (int i = 0; i < jsonDevFamilies().size(); ++i)
        QTest::newRow(jsonDevFamilies().at(i).name) << i;
}

MyJsonModbusReg jsonDevReg(MyJsonModbusReg::RegType type, quint16 address)
{
    MyJsonModbusReg r;
    r.setType(type);
    r.setAddress(address);
    return r;
}

} // namespace

class TestMyJsonModbusDev : public QObject
{
    Q_OBJECT

private slots:
    // Each case meets its lines' whole burst, whatever case ran before.
    void init() { MyLogRepeats::forgetBudgetsForTest(); }
    void newRecordDefaults();
    void ioCounts();
    void setterNeedsAddIo_data() { addJsonDevFamilyRows(); }
    void setterNeedsAddIo();
    void kindsOfOneIo_data() { addJsonDevFamilyRows(); }
    void kindsOfOneIo();
    void gettersOfNothingAreEmpty_data() { addJsonDevFamilyRows(); }
    void gettersOfNothingAreEmpty();
    void familiesAreIndependent_data() { addJsonDevFamilyRows(); }
    void familiesAreIndependent();
    void hasReg_data();
    void hasReg();
    void validateMbDevType_data();
    void validateMbDevType();
};

void TestMyJsonModbusDev::newRecordDefaults()
{
    const JsonDev dev;
    QVERIFY(dev.getName().isEmpty());
    QVERIFY(dev.getDescription().isEmpty());
    QCOMPARE(dev.getType(), JsonDev::MbDevNone);
    QCOMPARE(dev.getAddress(), quint8(0));
    QCOMPARE(dev.getComCfg().getType(), MyJsonModbusComCfg::ConnectionSerial);
    QCOMPARE(dev.getComCfg().getPort(), quint16(65535));
    QVERIFY(dev.getSimulRegList().isEmpty());
    QVERIFY(dev.getIos().isEmpty());
}

void TestMyJsonModbusDev::ioCounts()
{
    JsonDev dev;
    QCOMPARE(dev.getIoCount(JsonDev::IoFan), 0);
    dev.addIo(JsonDev::IoFan);
    dev.addIo(JsonDev::IoFan);
    dev.addIo(JsonDev::IoFan);
    QCOMPARE(dev.getIoCount(JsonDev::IoFan), 3);
    QCOMPARE(dev.getIoCount(JsonDev::IoTemp), 0);
    QCOMPARE(dev.getIoCount(JsonDev::IoNone), 0);
    QCOMPARE(dev.getIos(), (QHash<JsonDev::IoType, int>{{JsonDev::IoFan, 3}}));
}

void TestMyJsonModbusDev::setterNeedsAddIo()
{
    QFETCH(int, family);
    const JsonDevFamily& f = jsonDevFamilies().at(family);
    JsonDev dev;

    QTest::ignoreMessage(QtWarningMsg, jsonAddIoWarning);
    f.set(dev, JsonDev::IoTemp, 0, JsonDev::LuaScriptTempMeas, "before");
    QCOMPARE(f.get(dev, JsonDev::IoTemp, 0, JsonDev::LuaScriptTempMeas), QByteArray());

    dev.addIo(JsonDev::IoTemp);
    f.set(dev, JsonDev::IoTemp, 0, JsonDev::LuaScriptTempMeas, "after");
    QCOMPARE(f.get(dev, JsonDev::IoTemp, 0, JsonDev::LuaScriptTempMeas), QByteArray("after"));

    QTest::ignoreMessage(QtWarningMsg, jsonAddIoWarning);
    f.set(dev, JsonDev::IoTemp, 1, JsonDev::LuaScriptTempMeas, "second");
    QCOMPARE(f.get(dev, JsonDev::IoTemp, 1, JsonDev::LuaScriptTempMeas), QByteArray());
    // The count of another kind opens nothing for this one.
    dev.addIo(JsonDev::IoFan);
    dev.addIo(JsonDev::IoFan);
    QTest::ignoreMessage(QtWarningMsg, jsonAddIoWarning);
    f.set(dev, JsonDev::IoTemp, 1, JsonDev::LuaScriptTempMeas, "second");
    QTest::ignoreMessage(QtWarningMsg, jsonAddIoWarning);
    f.set(dev, JsonDev::IoTemp, -1, JsonDev::LuaScriptTempMeas, "negative");
    QCOMPARE(f.get(dev, JsonDev::IoTemp, -1, JsonDev::LuaScriptTempMeas), QByteArray());
}

void TestMyJsonModbusDev::kindsOfOneIo()
{
    QFETCH(int, family);
    const JsonDevFamily& f = jsonDevFamilies().at(family);
    JsonDev dev;
    dev.addIo(JsonDev::IoElec);
    dev.addIo(JsonDev::IoElec);
    f.set(dev, JsonDev::IoElec, 1, JsonDev::LuaScriptElecVoltL1, "volt");
    f.set(dev, JsonDev::IoElec, 1, JsonDev::LuaScriptElecCurrentL1, "first");
    f.set(dev, JsonDev::IoElec, 1, JsonDev::LuaScriptElecCurrentL1, "last");
    QCOMPARE(f.get(dev, JsonDev::IoElec, 1, JsonDev::LuaScriptElecVoltL1), QByteArray("volt"));
    QCOMPARE(f.get(dev, JsonDev::IoElec, 1, JsonDev::LuaScriptElecCurrentL1), QByteArray("last"));
    QCOMPARE(f.get(dev, JsonDev::IoElec, 0, JsonDev::LuaScriptElecCurrentL1), QByteArray());
}

void TestMyJsonModbusDev::gettersOfNothingAreEmpty()
{
    QFETCH(int, family);
    const JsonDevFamily& f = jsonDevFamilies().at(family);
    JsonDev dev;
    dev.addIo(JsonDev::IoRelay);
    f.set(dev, JsonDev::IoRelay, 0, JsonDev::LuaScriptRelayState, "relay");
    QCOMPARE(f.get(dev, JsonDev::IoRelay, 0, JsonDev::LuaScriptVersion), QByteArray());
    QCOMPARE(f.get(dev, JsonDev::IoRelay, 5, JsonDev::LuaScriptRelayState), QByteArray());
    QCOMPARE(f.get(dev, JsonDev::IoVanes, 0, JsonDev::LuaScriptRelayState), QByteArray());
    QVERIFY(dev.getLuaMbRegs(JsonDev::IoVanes, 0, JsonDev::LuaScriptVanesPos).isEmpty());
}

void TestMyJsonModbusDev::familiesAreIndependent()
{
    QFETCH(int, family);
    JsonDev dev;
    dev.addIo(JsonDev::IoStatus);
    jsonDevFamilies().at(family).set(dev, JsonDev::IoStatus, 0, JsonDev::LuaScriptError, "stored");
    for (int other = 0; other < jsonDevFamilies().size(); ++other) {
        const QByteArray expected = other == family ? QByteArray("stored") : QByteArray();
        QVERIFY2(jsonDevFamilies().at(other).get(dev, JsonDev::IoStatus, 0, JsonDev::LuaScriptError) == expected,
                 jsonDevFamilies().at(other).name);
    }
}

void TestMyJsonModbusDev::hasReg_data()
{
    // The list holds an input register at 7 and the row's register, if any.
    QTest::addColumn<bool>("withRegister");
    QTest::addColumn<uint>("type");
    QTest::addColumn<uint>("address");
    QTest::addColumn<bool>("found");

    QTest::newRow("empty list") << false << 0u << 0u << false;
    QTest::newRow("type and address") << true << uint(MyJsonModbusReg::RegTypeHolding) << 100u << true;
    QTest::newRow("type only") << true << uint(MyJsonModbusReg::RegTypeHolding) << 101u << false;
    QTest::newRow("address only") << true << uint(MyJsonModbusReg::RegTypeCoil) << 100u << false;
}

void TestMyJsonModbusDev::hasReg()
{
    QFETCH(bool, withRegister);
    QFETCH(uint, type);
    QFETCH(uint, address);
    QFETCH(bool, found);
    JsonDev dev;
    if (withRegister)
        dev.setSimulRegList({jsonDevReg(MyJsonModbusReg::RegTypeInput, 7), jsonDevReg(MyJsonModbusReg::RegType(type), quint16(address))});
    QCOMPARE(dev.hasReg(MyJsonModbusReg::RegTypeHolding, 100), found);
    QCOMPARE(dev.hasReg(MyJsonModbusReg::RegTypeInput, 7), withRegister);
}

void TestMyJsonModbusDev::validateMbDevType_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<uint>("type");
    QTest::addColumn<bool>("ok");

    QTest::newRow("0") << 0u << 0u << false;
    QTest::newRow("1") << 1u << 1u << true;
    QTest::newRow("6") << 6u << 6u << true;
    QTest::newRow("7") << 7u << 0u << false;
    QTest::newRow("large") << 0xFFFFFFFFu << 0u << false;
}

void TestMyJsonModbusDev::validateMbDevType()
{
    QFETCH(uint, value);
    QFETCH(uint, type);
    QFETCH(bool, ok);
    bool flag = !ok;
    QCOMPARE(uint(JsonDev::validateMbDevType(value, &flag)), type);
    QCOMPARE(flag, ok);
    QCOMPARE(uint(JsonDev::validateMbDevType(value, nullptr)), type);
}

AMBERVAULT_TEST_APPLESS(TestMyJsonModbusDev)
#include "tst_myjsonmodbusdev.moc"
