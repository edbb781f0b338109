/*
 * Tests MyLuaModbusItem, which joins a set of Modbus registers with an input script, an output
 * script and named Lua constants. Part of the cases cover the item in memory: validity, equality,
 * constants, register values and the static tables per register kind. The others cover its stream
 * form, with records put together byte by byte by the small helpers so that versions, lengths and
 * counts can be wrong on purpose. Two rules run through the stream cases: a damaged record leaves
 * the target as it was, and script states are written but not read back.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/scripting/myluamodbusitem.h"
#include "core/status/mymodbusregstatus.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

using Reg = MyModbusRegItem;
using Kind = MyZvEnum::EnumThirdPartySensorRegisterType;

// Without the register the set still has its kind, which is what the isValid rows need to tell "no
// register" from "no set".
MyModbusZvItem relaySet(bool withRegister = true)
{
    MyModbusZvItem set;
    set.setZvRegType(MyZvEnum::RegisterRelayState);
    if (withRegister) {
        Reg reg;
        reg.setModbusType(Reg::ModbusRegTypeCoil);
        // registerValuesReachTheSet addresses the coil by this offset, so the two must agree.
        reg.setAddressOffset(3);
        set.addModbusReg(reg);
    }
    return set;
}

// Builds a new item on each call, with both mandatory flags and both script states left at their
// defaults. Two calls give equal items, which the equality and damaged-record cases use as their
// reference.
MyLuaModbusItem relayItem()
{
    MyLuaModbusItem item;
    item.setModbusZvItem(relaySet());
    item.setScriptIn("--VESKO\nreturn mb_r");
    item.setScriptOut("--VESKO\nreturn zv_relaystate");
    item.setZvLuaConstants(MyLuaModbusItem::getZvRegAndConstLuaList(MyZvEnum::RegisterRelayState));
    return item;
}

// Texts of the item's stream form: unsigned 32-bit byte count, raw UTF-8.
QByteArray text(quint32 count, const QByteArray& bytes)
{
    // The count is written apart from the bytes, so a record can announce more than it holds, such
    // as text(0x7FFFFFF0u, "abc").
    return TestStreams::written([&](QDataStream& out) {
        out << count;
        out.writeRawData(bytes.constData(), bytes.size());
    });
}

QByteArray u32(quint32 value)
{
    return TestStreams::written([&](QDataStream& out) { out << value; });
}

// One entry of the constants list: signed 32-bit value, then the name as counted text. constant(1,
// "A") takes 4 + 4 + 1 = 9 bytes.
QByteArray constant(qint32 value, const QByteArray& name)
{
    return TestStreams::written([&](QDataStream& out) { out << value; }) + text(quint32(name.size()), name);
}

// Written by the set's own operator, so records put together here stay valid up to the part a case
// damages.
QByteArray emptySet()
{
    return TestStreams::streamed(MyModbusZvItem());
}

} // namespace

class TestMyLuaModbusItem : public QObject
{
    Q_OBJECT

private slots:
    // Each case meets its lines' whole burst, whatever case ran before.
    void init() { MyLogRepeats::forgetBudgetsForTest(); }
    void streamsWhenNameKnownEarly();
    void defaults();
    void scriptsAreTrimmed();
    void isValid_data();
    void isValid();
    void equality();
    void constantsEditing();
    void registerKinds_data();
    void registerKinds();
    void kindsOutsideTable_data();
    void kindsOutsideTable();
    void descriptions();
    void scriptStates_data();
    void scriptStates();
    void registerValuesReachTheSet();
    void goldenRecordAndRoundTrip();
    void version1IsReadCompletely();
    void damagedRecordLeavesItem_data();
    void damagedRecordLeavesItem();
    void constantNamesMustBeLuaIdentifiers();
};

void TestMyLuaModbusItem::streamsWhenNameKnownEarly()
{
    const MyLuaModbusItem value = relayItem();
    TestRecords::checkStreamsWhenNameKnownEarly(value, "MyLuaModbusItem");
    TestRecords::checkPointerForms(value);
    // The enum has to be registered under its qualified name and with its keys. fromValue() needs
    // the first, and valueToKey() below returns null without the second.
    QCOMPARE(QByteArray(QVariant::fromValue(MyLuaModbusItem::LuaScriptErrorNone).typeName()),
             QByteArray("MyLuaModbusItem::LuaScriptError"));
    QCOMPARE(QMetaEnum::fromType<MyLuaModbusItem::LuaScriptError>().valueToKey(3), "LuaScriptErrorBadReturn");
}

void TestMyLuaModbusItem::defaults()
{
    const MyLuaModbusItem item;
    QCOMPARE(item.getZvRegType(), MyZvEnum::RegisterUnknown);
    QVERIFY(item.getModbusZvItemConst() == MyModbusZvItem());
    // Both scripts count as mandatory until a caller says otherwise, so an item that needs only
    // one has to clear the other flag.
    QCOMPARE(item.getScriptInMandatory(), true);
    QCOMPARE(item.getScriptOutMandatory(), true);
    QVERIFY(item.getScriptIn().isEmpty());
    QVERIFY(item.getScriptOut().isEmpty());
    QVERIFY(item.getZvLuaConstants().isEmpty());
    QCOMPARE(item.getScriptInError(), MyLuaModbusItem::LuaScriptErrorUnknown);
    QCOMPARE(item.getScriptOutError(), MyLuaModbusItem::LuaScriptErrorUnknown);
    // The error text is a field of its own and not derived from the state: stringize() turns state
    // 0 into "Unknown state", while a new item says "Script never run".
    QCOMPARE(item.getScriptInErrorStr(), QStringLiteral("Script never run"));
    QCOMPARE(item.getScriptOutErrorStr(), QStringLiteral("Script never run"));
    QCOMPARE(MyLuaModbusItem::metatypeName(), "MyLuaModbusItem");
}

void TestMyLuaModbusItem::scriptsAreTrimmed()
{
    MyLuaModbusItem item;
    // Only the ends are trimmed; the line break between the two script lines must stay, or the
    // code after the `--` comment would become part of it.
    item.setScriptIn(" \n\t--VESKO\nreturn 1\r\n  ");
    // A script of white space alone ends up empty.
    item.setScriptOut("\n\n");
    QCOMPARE(item.getScriptIn(), QStringLiteral("--VESKO\nreturn 1"));
    QVERIFY(item.getScriptOut().isEmpty());
}

void TestMyLuaModbusItem::isValid_data()
{
    QTest::addColumn<bool>("inMandatory");
    QTest::addColumn<bool>("outMandatory");
    QTest::addColumn<QString>("scriptIn");
    QTest::addColumn<QString>("scriptOut");
    QTest::addColumn<bool>("withRegister");
    QTest::addColumn<bool>("valid");

    // The rows spell out two rules. A mandatory script must be set, whether or not there is a
    // register; and as soon as either script is set, the set needs a register. With no script set
    // and none mandatory, an item without registers is valid.
    QTest::newRow("nothing, nothing needed") << false << false << "" << "" << false << true;
    QTest::newRow("output mandatory, missing") << false << true << "" << "" << true << false;
    QTest::newRow("input only, no register") << false << false << "in" << "" << false << false;
    QTest::newRow("input only, register") << false << false << "in" << "" << true << true;
    QTest::newRow("input mandatory, missing") << true << false << "" << "out" << true << false;
    QTest::newRow("output only, register") << false << false << "" << "out" << true << true;
    QTest::newRow("output only, no register") << false << false << "" << "out" << false << false;
    QTest::newRow("both mandatory, both set") << true << true << "in" << "out" << true << true;
    QTest::newRow("both mandatory, no register") << true << true << "in" << "out" << false << false;
}

void TestMyLuaModbusItem::isValid()
{
    QFETCH(bool, inMandatory);
    QFETCH(bool, outMandatory);
    QFETCH(QString, scriptIn);
    QFETCH(QString, scriptOut);
    QFETCH(bool, withRegister);
    QFETCH(bool, valid);

    // The flags have to be set in each row, because a new item starts with both scripts mandatory.
    MyLuaModbusItem item;
    item.setModbusZvItem(relaySet(withRegister));
    item.setScriptInMandatory(inMandatory);
    item.setScriptOutMandatory(outMandatory);
    item.setScriptIn(scriptIn);
    item.setScriptOut(scriptOut);
    QCOMPARE(item.isValid(), valid);
}

void TestMyLuaModbusItem::equality()
{
    const MyLuaModbusItem a = relayItem();
    MyLuaModbusItem b = relayItem();
    // Equality leaves the mandatory flags out, and the last value of a register as well. Code that
    // has to notice a change in them must compare them itself, as damagedRecordLeavesItem does.
    b.setScriptInMandatory(false);
    b.setScriptOutMandatory(false);
    QVERIFY(a == b);
    b.getModbusZvItemRef().getModbusRegs()[0].setLastValue(4);
    QVERIFY(a == b);

    // b is rebuilt before each change, so every inequality below comes from a single field.
    b = relayItem();
    b.setScriptOutErrorStr("boom");
    QVERIFY(a != b);
    b = relayItem();
    b.setScriptInError(MyLuaModbusItem::LuaScriptErrorNone);
    QVERIFY(a != b);
    b = relayItem();
    b.addZvLuaConstants(1, "ZV_ONE");
    QVERIFY(a != b);
    b = relayItem();
    // Unlike a register's last value, this setting of the set does count.
    b.getModbusZvItemRef().setSendOnChange(true);
    QVERIFY(a != b);

    // Assignment copies what equality leaves out.
    MyLuaModbusItem c;
    c.setScriptInMandatory(false);
    c = relayItem();
    QCOMPARE(c.getScriptInMandatory(), true);
}

void TestMyLuaModbusItem::constantsEditing()
{
    MyLuaModbusItem item;
    item.setZvLuaConstants(MyLuaModbusItem::getZvRegAndConstLuaList(MyZvEnum::RegisterFanSpeed));
    item.addZvLuaConstants(254, "ZV_FULL");
    QCOMPARE(item.getZvLuaConstants().size(), 3);
    QCOMPARE(item.getZvLuaConstants().value(254), QStringLiteral("ZV_FULL"));

    // Two pairs are added but the size goes from 3 to 4, because one of them replaces an entry
    // with the same value. QMap sorts by key, so 7 is listed before 254 although it was added
    // later.
    item.addZvLuaConstants(QHash<int, QString>{{0, "ZV_STOP"}, {7, "ZV_SEVEN"}});
    QCOMPARE(item.getZvLuaConstants().values(),
             (QStringList{"ZV_ERROR", "ZV_STOP", "ZV_SEVEN", "ZV_FULL"}));
    item.clearZvLuaConstants();
    QVERIFY(item.getZvLuaConstants().isEmpty());
}

// Each row gives one register kind: its Lua name, the number of values its script returns or
// takes, whether it is sent on change, and its constants. Names and values are parallel lists in
// ascending order of value, the order in which QMap returns them, so ZV_ERROR with -1 comes first.
void TestMyLuaModbusItem::registerKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("luaName");
    QTest::addColumn<int>("args");
    QTest::addColumn<bool>("txOnChange");
    QTest::addColumn<QStringList>("constants");
    QTest::addColumn<QList<int>>("values");

    QTest::newRow("1 temperature") << 1 << "zv_temperature" << 1 << false << QStringList() << QList<int>();
    // The values have gaps (2 is followed by 5), so they cannot be worked out from the position of
    // a name.
    QTest::newRow("3 mode") << 3 << "zv_mode" << 1 << true
                            << QStringList{"ZV_ERROR", "ZV_OFF", "ZV_HEAT", "ZV_COOL", "ZV_AUTO", "ZV_DRY", "ZV_FAN"}
                            << QList<int>{-1, 0, 1, 2, 5, 6, 7};
    // Three arguments: the level, a description and a manufacturer code, as the help text checked
    // in descriptions() says.
    QTest::newRow("4 error") << 4 << "zv_error" << 3 << true
                             << QStringList{"ZV_ERROR", "ZV_LVLNORMAL", "ZV_LVLWARNING", "ZV_LVLCRITICAL"}
                             << QList<int>{-1, 0, 1, 2};
    QTest::newRow("6 vanes") << 6 << "zv_vanespos" << 1 << true
                             << QStringList{"ZV_ERROR", "ZV_AUTOPOS", "ZV_FROZENPOS", "ZV_SWING"}
                             << QList<int>{-1, 252, 253, 254};
    QTest::newRow("7 frequency") << 7 << "zv_elecfreq" << 1 << false << QStringList() << QList<int>();
    QTest::newRow("33 tariff") << 33 << "zv_electindicator" << 1 << false << QStringList() << QList<int>();
    QTest::newRow("35 version") << 35 << "zv_version" << 2 << true << QStringList() << QList<int>();
    QTest::newRow("36 percent") << 36 << "zv_percent" << 1 << false << QStringList{"ZV_ERROR", "ZV_OFF", "ZV_ON"}
                                << QList<int>{-1, 0, 100};
    QTest::newRow("38 serial") << 38 << "zv_serial" << 1 << true << QStringList() << QList<int>();
    // Kinds 39 and 40 stand for requests over many registers, so they have a name but no arguments
    // and no constants. 40 is the last kind of the table.
    QTest::newRow("39 all") << 39 << "zv_all" << 0 << false << QStringList() << QList<int>();
    QTest::newRow("40 all but tx") << 40 << "zv_allbutautotx" << 0 << false << QStringList() << QList<int>();
}

void TestMyLuaModbusItem::registerKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, luaName);
    QFETCH(int, args);
    QFETCH(bool, txOnChange);
    QFETCH(QStringList, constants);
    QFETCH(QList<int>, values);

    const Kind type = Kind(kind);
    QCOMPARE(MyLuaModbusItem::getRegisterName(type), luaName);
    QCOMPARE(MyLuaModbusItem::getRegisterArgsCount(type), args);
    QCOMPARE(MyLuaModbusItem::needsTxOnChange(type), txOnChange);
    const QMap<int, QString> map = MyLuaModbusItem::getZvRegAndConstLuaList(type);
    QCOMPARE(map.values(), constants);
    QCOMPARE(map.keys(), values);

    // The overload without a parameter takes the kind from the item's set, so changing the set
    // through the reference must be enough.
    MyLuaModbusItem item;
    item.getModbusZvItemRef().setZvRegType(type);
    QCOMPARE(item.getRegisterName(), luaName);
}

void TestMyLuaModbusItem::kindsOutsideTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("0 unusable") << 0;
    QTest::newRow("41") << 41;
    QTest::newRow("-1") << -1;
}

void TestMyLuaModbusItem::kindsOutsideTable()
{
    QFETCH(int, kind);
    const Kind type = Kind(kind);
    if (kind == 0) {
        // Only the name and the help text refuse kind 0 out loud.
        QTest::ignoreMessage(QtCriticalMsg, "Type MyZvEnum::RegisterUnknown can not be used !");
        QTest::ignoreMessage(QtCriticalMsg, "Type MyZvEnum::RegisterUnknown can not be used !");
    } else {
        // An unknown kind is reported by each of the five functions called below, hence five
        // expected lines. An expected message that does not arrive fails the row, so adding or
        // removing a call means changing the count. It also needs the reset in init(), which runs
        // before every row, because a used-up log budget would swallow some of them.
        const QByteArray warning = "Register kind " + QByteArray::number(kind) + " is not a known kind of MyLuaModbusItem";
        for (int i = 0; i < 5; ++i)
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
    }
    QCOMPARE(MyLuaModbusItem::getRegisterName(type), QString());
    QCOMPARE(MyLuaModbusItem::getRegisterDescription(type), QString());
    QCOMPARE(MyLuaModbusItem::getRegisterArgsCount(type), 0);
    // The fallbacks are an empty text, 0, false and an empty map, so the caller gets a usable
    // value even for a kind outside the table.
    QCOMPARE(MyLuaModbusItem::needsTxOnChange(type), false);
    QVERIFY(MyLuaModbusItem::getZvRegAndConstLuaList(type).isEmpty());
}

void TestMyLuaModbusItem::descriptions()
{
    // Compared in full, so a changed wording in the item has to be changed here as well.
    QCOMPARE(MyLuaModbusItem::getRegisterDescription(MyZvEnum::RegisterError),
             QStringLiteral("Holds error information. Format: <error level>, <error description>, <manufacturer "
                            "error code> (e.g. ZV_LVLCRITICAL, \"pump defect\", 65)."));
    QCOMPARE(MyLuaModbusItem::getRegisterDescription(MyZvEnum::RegisterVoltageL3),
             QStringLiteral("Holds the voltage of the phase 3 in V unit. In decimal floating-point format "
                            "(e.g. 248.9 = 238.9 V)."));
    QCOMPARE(MyLuaModbusItem::getRegisterDescription(MyZvEnum::RegisterSerialNumber),
             QStringLiteral("Holds the serial number of the device. In string format (e.g. \"162VX5687T\")."));
    QCOMPARE(MyLuaModbusItem::getRegisterDescription(MyZvEnum::RegisterAllButTxOnChange),
             QStringLiteral("Request all registers at once"));
}

void TestMyLuaModbusItem::scriptStates_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << true << "Unknown state";
    QTest::newRow("1") << 1 << true << "No error";
    QTest::newRow("3") << 3 << true << "Unexpected returned values";
    QTest::newRow("4") << 4 << true << "No script set";
    // 5 is the first number after the known states. stringize() then returns the number as text,
    // while validateLuaScriptError() falls back to 0.
    QTest::newRow("5") << 5 << false << "5";
    QTest::newRow("255") << 255 << false << "255";
}

void TestMyLuaModbusItem::scriptStates()
{
    QFETCH(int, raw);
    QFETCH(bool, accepted);
    QFETCH(QString, text);

    QCOMPARE(MyLuaModbusItem::stringize(MyLuaModbusItem::LuaScriptError(raw)), text);
    // One line for each of the two validateLuaScriptError calls below, with and without the flag.
    if (!accepted) {
        const QByteArray warning = "Bad ScriptError " + QByteArray::number(raw);
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    }
    bool ok = !accepted;
    const MyLuaModbusItem::LuaScriptError state = MyLuaModbusItem::validateLuaScriptError(quint8(raw), &ok);
    QCOMPARE(ok, accepted);
    // 0 is also a valid state (first row), so a result of 0 alone does not show a refusal; the
    // flag does.
    QCOMPARE(int(state), accepted ? raw : 0);
    QCOMPARE(int(MyLuaModbusItem::validateLuaScriptError(quint8(raw))), accepted ? raw : 0);
}

void TestMyLuaModbusItem::registerValuesReachTheSet()
{
    MyLuaModbusItem item = relayItem();
    QVERIFY(item.setModbusRegisterValue(Reg::ModbusRegTypeCoil, 3, 1, Reg::MbErrorNone));
    // The same value and error again give false: the result says whether something changed, not
    // whether the register exists.
    QVERIFY(!item.setModbusRegisterValue(Reg::ModbusRegTypeCoil, 3, 1, Reg::MbErrorNone));
    QCOMPARE(item.getModbusZvItemConst().getModbusRegsConst().at(0).getLastValue(), quint16(1));

    MyModbusRegStatus status;
    status.setType(Reg::ModbusRegTypeCoil);
    status.setAddress(3);
    status.setValue(0);
    // A new error counts as a change too. The status overload goes to the same coil through type
    // and address.
    status.setError(Reg::MbErrorNoReply);
    QVERIFY(item.setModbusRegisterValue(status));
    QCOMPARE(item.getModbusZvItemConst().getModbusRegsConst().at(0).getLastError(), Reg::MbErrorNoReply);

    QTest::ignoreMessage(QtWarningMsg,
                         "This ModBus reg not declared for 34 : type= 1 - addr= 3 - value= 1 - error= 0");
    // Address 3 exists, but as a coil. Type and address must both match, otherwise the call warns,
    // naming the set's kind (34, relay state), and returns false.
    QVERIFY(!item.setModbusRegisterValue(Reg::ModbusRegTypeHolding, 3, 1, Reg::MbErrorNone));
}

void TestMyLuaModbusItem::goldenRecordAndRoundTrip()
{
    MyLuaModbusItem item;
    item.setModbusZvItem(relaySet(false));
    item.setScriptIn("a");
    // "\xc3\xa9" is one letter in UTF-8, so this name has 4 characters but 5 bytes. It shows that
    // the stored length counts bytes.
    item.setZvLuaConstants({{-1, "E"}, {1, "ZV_\xc3\xa9"}});
    item.setScriptOutMandatory(false);
    item.setScriptInError(MyLuaModbusItem::LuaScriptErrorNone);
    item.setScriptOutError(MyLuaModbusItem::LuaScriptErrorNoScript);
    item.setScriptInErrorStr("ran");

    const QByteArray bytes = TestStreams::streamed(item);
    // Read in order: version 2; the set, whose second number 0x22 is kind 34; the input script, 1
    // byte, "a"; an empty output script; 2 constants, -1 with "E" and 1 with the 5-byte name; the
    // mandatory flags 1 and 0; the states 1 and 4. The error text "ran" is not stored. Any change
    // in these bytes changes the format of saved records and calls for a new version number.
    QCOMPARE(bytes.toHex(), QByteArray("00000002"
                                       "00000001" "00000022" "00" "00000000" "00000000" "00000000"
                                       "0000000161"
                                       "00000000"
                                       "00000002"
                                       "ffffffff" "0000000145"
                                       "00000001" "000000055a565fc3a9"
                                       "01" "00"
                                       "01" "04"));

    // Not a Lua identifier: the non-ASCII name is dropped when read back.
    QTest::ignoreMessage(QtWarningMsg, QString::fromUtf8("Lua constant dropped from MyLuaModbusItem, its name is "
                                                         "not a Lua identifier: \"ZV_\xc3\xa9\"")
                                           .toUtf8()
                                           .constData());
    MyLuaModbusItem read;
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Nothing may be left over, because an item can be followed by other data in the same stream.
    QVERIFY(in.atEnd());
    QCOMPARE(read.getScriptIn(), QStringLiteral("a"));
    QVERIFY(read.getModbusZvItemConst() == item.getModbusZvItemConst());
    QCOMPARE(read.getZvLuaConstants(), (QMap<int, QString>{{-1, "E"}}));
    QCOMPARE(read.getScriptInMandatory(), true);
    QCOMPARE(read.getScriptOutMandatory(), false);
    // Script states are live values: never taken from a record.
    QCOMPARE(read.getScriptInError(), MyLuaModbusItem::LuaScriptErrorUnknown);
    QCOMPARE(read.getScriptInErrorStr(), QStringLiteral("Script never run"));

    // A full item with valid names comes back equal but for its live states.
    const MyLuaModbusItem relay = relayItem();
    MyLuaModbusItem back;
    // QDataStream keeps its own shared copy of the byte array, so passing a temporary is fine.
    QDataStream in2(TestStreams::streamed(relay));
    in2 >> back;
    QCOMPARE(in2.status(), QDataStream::Ok);
    // Equality includes the script states, and these match only because relayItem() never sets
    // them.
    QVERIFY(back == relay);
}

void TestMyLuaModbusItem::version1IsReadCompletely()
{
    // Version 1 ends after the two mandatory flags, here 00 and 01; version 2 adds two state
    // bytes. The reader must not ask for those, or the stream would end with ReadPastEnd. The
    // 3-byte script " x " comes back as "x", so reading trims as setScriptIn does.
    const QByteArray bytes = u32(1) + TestStreams::streamed(relaySet()) + text(3, " x ") + text(0, {}) + u32(1)
                             + constant(7, "ZV_SEVEN") + QByteArray::fromHex("0001");
    MyLuaModbusItem read;
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(read.getModbusZvItemConst() == relaySet());
    QCOMPARE(read.getScriptIn(), QStringLiteral("x"));
    QCOMPARE(read.getZvLuaConstants(), (QMap<int, QString>{{7, "ZV_SEVEN"}}));
    QCOMPARE(read.getScriptInMandatory(), false);
    QCOMPARE(read.getScriptOutMandatory(), true);
}

void TestMyLuaModbusItem::damagedRecordLeavesItem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("warning");

    const QByteArray set = emptySet();
    const QByteArray scripts = text(1, "i") + text(1, "o");
    // The number at the end of the warning is the stream status: 1 is ReadPastEnd, 2 is
    // ReadCorruptData.
    const QString unable = "Unable to perform MyLuaModbusItem::operator>>() for %1 1";
    QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd)
                           << "Unable to extract version for MyLuaModbusItem::operator>>() 1";
    // A set follows the version, so the refusal comes from the number 3 and not from missing data.
    QTest::newRow("version 3") << u32(3) + set << int(QDataStream::ReadCorruptData)
        << "!! version of MyLuaModbusItem not handled 3";
    // Six bytes hold the set's first 32-bit number and half of the second.
    QTest::newRow("set cut") << u32(2) + set.left(6) << int(QDataStream::ReadPastEnd) << unable.arg("setModbusZvItem");
    QTest::newRow("input beyond data") << u32(2) + set + text(0x7FFFFFF0u, "abc") << int(QDataStream::ReadPastEnd)
                                       << unable.arg("setScriptIn");
    // Two kinds of bad length: 0x7FFFFFF0 in the row before still fits a signed 32-bit size and
    // fails for lack of data, whereas 0xFFFFFFF0 does not fit and is reported as corrupt.
    QTest::newRow("input length past 2^31") << u32(2) + set + text(0xFFFFFFF0u, "abc")
                                            << int(QDataStream::ReadCorruptData)
                                            << "Unable to perform MyLuaModbusItem::operator>>() for setScriptIn 2";
    QTest::newRow("output missing") << u32(2) + set + text(1, "i") << int(QDataStream::ReadPastEnd)
                                    << unable.arg("setScriptOut");
    // Announces about a billion pairs but holds one. The reader has to run out of data after the
    // first pair, so the count by itself proves nothing.
    QTest::newRow("constant count beyond data")
        << u32(2) + set + scripts + u32(0x40000000) + constant(1, "A") << int(QDataStream::ReadPastEnd)
        << unable.arg("setZvLuaConstants");
    // The second pair has its value but no name. The first pair was read correctly and must still
    // not reach the item.
    QTest::newRow("ends inside constants") << u32(2) + set + scripts + u32(2) + constant(1, "A") + u32(2)
                                           << int(QDataStream::ReadPastEnd) << unable.arg("setZvLuaConstants");
    QTest::newRow("flags missing") << u32(2) + set + scripts + u32(0) + QByteArray(1, '\1')
                                   << int(QDataStream::ReadPastEnd) << unable.arg("setLuaMandat");
    // Both flags are present, but a version 2 record also needs the two state bytes. They are
    // reported under the same step name as the flags.
    QTest::newRow("states missing") << u32(2) + set + scripts + u32(0) + QByteArray::fromHex("0000")
                                    << int(QDataStream::ReadPastEnd) << unable.arg("setLuaMandat");
}

void TestMyLuaModbusItem::damagedRecordLeavesItem()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, warning);

    // Filled with values that differ from a new item's, so a reader that resets its target is
    // noticed as well as one that changes it halfway.
    MyLuaModbusItem before = relayItem();
    before.setScriptOutMandatory(false);
    MyLuaModbusItem read = before;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(int(in.status()), status);
    // Equality ignores the mandatory flags, so the two lines below check them apart. In the
    // "states missing" row both flags were read as 0, yet the input flag must still be true.
    QVERIFY(read == before);
    QCOMPARE(read.getScriptInMandatory(), true);
    QCOMPARE(read.getScriptOutMandatory(), false);
}

void TestMyLuaModbusItem::constantNamesMustBeLuaIdentifiers()
{
    // Five pairs, of which two names are usable. A name must be a single Lua identifier: a whole
    // statement, the reserved word "end" and an empty text are each dropped with a warning of
    // their own. The last four bytes are both flags set and both states 0.
    const QByteArray bytes = u32(2) + emptySet() + text(0, {}) + text(0, {}) + u32(5) + constant(1, "ZV_ON")
                             + constant(2, "x = os.execute('rm -rf /') --") + constant(3, "end")
                             + constant(4, "") + constant(1, "ZV_LATER") + QByteArray::fromHex("01010000");
    QTest::ignoreMessage(QtWarningMsg, "Lua constant dropped from MyLuaModbusItem, its name is not a Lua "
                                       "identifier: \"x = os.execute('rm -rf /') --\"");
    QTest::ignoreMessage(QtWarningMsg,
                         "Lua constant dropped from MyLuaModbusItem, its name is not a Lua identifier: \"end\"");
    QTest::ignoreMessage(QtWarningMsg,
                         "Lua constant dropped from MyLuaModbusItem, its name is not a Lua identifier: \"\"");
    MyLuaModbusItem read;
    QDataStream in(bytes);
    in >> read;
    // A dropped name is no stream error: the remaining pairs, flags and states are still read, and
    // the stream ends exactly after them.
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    // A later pair with the same value replaces the earlier one.
    QCOMPARE(read.getZvLuaConstants(), (QMap<int, QString>{{1, "ZV_LATER"}}));
}

AMBERVAULT_TEST_APPLESS(TestMyLuaModbusItem)
#include "tst_myluamodbusitem.moc"
