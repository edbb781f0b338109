/*
 * Checks eight Modbus I/O classes against a table of literal expectations, and checks the record
 * each one stores. Such a record is a version number, then the Modbus block, then the record of
 * the plain I/O class it extends; small helpers produce each part separately so the tests can
 * join, cut or damage them. The shared tests run once per kind and cover new objects, script
 * flags, round trips and refused records. The temperature I/O is left out of the tests that rely
 * on that layout. The last tests cover behaviour of the fan, device-status and electricity classes
 * alone.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/io/myanaloginmodbusio.h"
#include "core/io/mydevicestatusmodbusio.h"
#include "core/io/myelecmodbusio.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/mypercentinmodbusio.h"
#include "core/io/myswingmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/mytormodbusio.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <memory>

namespace {

using RegTypeModbusIos = MyZvEnum::EnumThirdPartySensorRegisterType;

// A new kind also needs an entry in AllKinds and a case in facts, makeModbusIos and handledOf, and
// a branch in plainBase if its record has the common layout. Test rows carry the value as int.
enum KindModbusIos { Tor, Temp, FanModbusIos, Elec, SwingModbusIos, DeviceStatus, PercentIn, AnalogIn };

// The data functions loop over this list, so a kind left out of it gets no rows and no failure
// tells of it.
const QList<KindModbusIos> AllKinds = {Tor, Temp, FanModbusIos, Elec, SwingModbusIos, DeviceStatus, PercentIn, AnalogIn};

// Both ends are included: range(7, 33) gives 27 values. A first value above the last gives an
// empty list.
QList<int> range(int first, int last)
{
    QList<int> values;
    for (int value = first; value <= last; ++value)
        values.append(value);
    return values;
}

// What each class declares: its plain I/O type, the register types it handles,
// the items a new I/O holds, and the rows of its default mandatory flags.
struct ClassFacts
{
    // Used as the row label and also as the class name inside the expected warnings, so it has to
    // match the logged text exactly.
    const char* name;
    int ioType;
    // Compared as a whole list, so the order counts as well as the content.
    QList<int> handled;
    // Can be shorter than handled: the temperature I/O handles 1, 2 and 3 but starts with 1 alone.
    QList<int> items;
    // Register types for which both default-flag getters reply without a warning. The reply itself
    // may still be false.
    QList<int> answered;
    // The answered types whose input script is mandatory by default. Each entry here and in
    // outMandatory must also be in answered, because the getters return false for the rest.
    QList<int> inMandatory;
    QList<int> outMandatory;
};

// The braces fill the fields in their declared order, so moving a field of ClassFacts shifts the
// meaning of each row. The numbers are written out rather than asked of the classes, which lets a
// changed register type or I/O type show up as a failure.
ClassFacts facts(KindModbusIos kind)
{
    switch (kind) {
    case Tor:
        // Read as: types 4 and 34 both have a default, both make the input script mandatory, and
        // only 34 makes the output script mandatory.
        return {"MyTorModbusIo", 1, {34}, {34}, {4, 34}, {4, 34}, {34}};
    case Temp:
        return {"MyTempModbusIo", 8, {1, 2, 3}, {1}, {1, 2, 3, 4}, {1, 2, 3, 4}, {2, 3}};
    case FanModbusIos:
        return {"MyFanModbusIo", 13, {5}, {5}, {4, 5}, {4, 5}, {5}};
    case Elec:
        // Type 4 is answered but is in neither mandatory list, so both its flags are false without
        // a warning. The explicit QList<int> is needed because a bare braced list cannot be an
        // operand of +.
        return {"MyElecModbusIo", 24, range(7, 33), range(7, 33), QList<int> {4} + range(7, 33), range(7, 33), {}};
    case SwingModbusIos:
        return {"MySwingModbusIo", 54, {6}, {6}, {4, 6}, {4, 6}, {6}};
    case DeviceStatus:
        return {"MyDeviceStatusModbusIo", 55, {4, 35, 38}, {4, 35}, {4, 35, 38}, {4, 35, 38}, {}};
    case PercentIn:
        return {"MyPercentInModbusIo", 56, {36}, {36}, {4, 36}, {4, 36}, {}};
    case AnalogIn:
        return {"MyAnalogInModbusIo", 57, {37}, {37}, {4, 37}, {4, 37}, {}};
    }
    // Reached only with a value outside the enum; the name is then a null pointer.
    return {};
}

// The object comes back as a QBaseIo so that one test body can serve the whole family; modbus()
// gives access to its Modbus side. A number outside the enum gives null.
std::unique_ptr<QBaseIo> makeModbusIos(int kind)
{
    switch (KindModbusIos(kind)) {
    case Tor:
        return std::make_unique<MyTorModbusIo>(nullptr, 0);
    case Temp:
        return std::make_unique<MyTempModbusIo>(nullptr, 0);
    case FanModbusIos:
        return std::make_unique<MyFanModbusIo>(nullptr, 0);
    case Elec:
        return std::make_unique<MyElecModbusIo>(nullptr, 0);
    case SwingModbusIos:
        return std::make_unique<MySwingModbusIo>(nullptr, 0);
    case DeviceStatus:
        return std::make_unique<MyDeviceStatusModbusIo>(nullptr, 0);
    case PercentIn:
        return std::make_unique<MyPercentInModbusIo>(nullptr, 0);
    case AnalogIn:
        return std::make_unique<MyAnalogInModbusIo>(nullptr, 0);
    }
    return nullptr;
}

// The returned pointer owns nothing and is valid only while the unique_ptr keeps the object. It is
// null when the object has no MyBaseModbusIo part.
MyBaseModbusIo* modbus(const std::unique_ptr<QBaseIo>& io)
{
    return dynamic_cast<MyBaseModbusIo*>(io.get());
}

// The list comes from a static function of each class, which cannot be reached through a base
// pointer, hence the switch. The enum values become int so they can be compared with ClassFacts.
QList<int> handledOf(int kind)
{
    QList<RegTypeModbusIos> list;
    switch (KindModbusIos(kind)) {
    case Tor:
        list = MyTorModbusIo::getHandledZvRegTypesForLua();
        break;
    case Temp:
        list = MyTempModbusIo::getHandledZvRegTypesForLua();
        break;
    case FanModbusIos:
        list = MyFanModbusIo::getHandledZvRegTypesForLua();
        break;
    case Elec:
        list = MyElecModbusIo::getHandledZvRegTypesForLua();
        break;
    case SwingModbusIos:
        list = MySwingModbusIo::getHandledZvRegTypesForLua();
        break;
    case DeviceStatus:
        list = MyDeviceStatusModbusIo::getHandledZvRegTypesForLua();
        break;
    case PercentIn:
        list = MyPercentInModbusIo::getHandledZvRegTypesForLua();
        break;
    case AnalogIn:
        list = MyAnalogInModbusIo::getHandledZvRegTypesForLua();
        break;
    }
    QList<int> result;
    for (const RegTypeModbusIos type : list)
        result.append(int(type));
    return result;
}

QList<int> ints(const QList<RegTypeModbusIos>& list)
{
    QList<int> result;
    for (const RegTypeModbusIos type : list)
        result.append(int(type));
    return result;
}

// The plain base's own record, as the class writes it after the Modbus block.
QByteArray plainBase(const QBaseIo& io)
{
    // The qualified names call the plain class's own function and bypass the override; an
    // unqualified call would write the whole record, Modbus block included. No branch fits the
    // temperature I/O, for which the result is empty.
    return TestStreams::written([&io](QDataStream& out) {
        if (auto* tor = dynamic_cast<const MyTorModbusIo*>(&io))
            tor->QTorIo::serializeParam(out);
        else if (auto* fan = dynamic_cast<const MyFanModbusIo*>(&io))
            fan->MyFanIo::serializeParam(out);
        else if (auto* elec = dynamic_cast<const MyElecModbusIo*>(&io))
            elec->QElecIo::serializeParam(out);
        else if (auto* swing = dynamic_cast<const MySwingModbusIo*>(&io))
            swing->MySwingIo::serializeParam(out);
        else if (auto* status = dynamic_cast<const MyDeviceStatusModbusIo*>(&io))
            status->MyDeviceStatusIo::serializeParam(out);
        else if (auto* percent = dynamic_cast<const MyPercentInModbusIo*>(&io))
            percent->MyPercentInputIo::serializeParam(out);
        else if (auto* analog = dynamic_cast<const MyAnalogInModbusIo*>(&io))
            analog->MyAnalogInputIo::serializeParam(out);
    });
}

// The type of the parameter decides what is written. Through MyBaseModbusIo it is the Modbus block
// alone, while recordModbusIos makes the same call through QBaseIo and gets the complete record.
QByteArray modbusBlock(const MyBaseModbusIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); });
}

QByteArray recordModbusIos(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); });
}

// Loads the bytes and checks how the stream ended. The stream version has to be set before reading
// because it decides how Qt types are decoded. A failed QCOMPARE marks the test as failed but
// returns only from this helper, so the caller's next lines still run.
void readModbusIos(QBaseIo& io, const QByteArray& bytes, QDataStream::Status expected = QDataStream::Ok)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    QCOMPARE(in.status(), expected);
}

// The family minus the temperature I/O, whose record starts with its own fields.
void addFamilyRows()
{
    QTest::addColumn<int>("kind");
    for (const KindModbusIos kind : AllKinds) {
        if (kind != Temp)
            QTest::newRow(facts(kind).name) << int(kind);
    }
}

} // namespace

class TestModbusIos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void defaultItems_data();
    void defaultItems();
    void mandatoryFlags_data();
    void mandatoryFlags();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void unreadableRecordLeavesObject_data();
    void unreadableRecordLeavesObject();
    void damagedModbusBlockStopsReader_data();
    void damagedModbusBlockStopsReader();
    void fanTakesEverySpeed();
    void deviceStatusFeaturesFollowItems();
    void deviceStatusFlagsAfterLoad();
    void elecConversions_data();
    void elecConversions();
};

// Each case expects its own lines, whatever ran just before it.
void TestModbusIos::init()
{
    // Qt Test calls init() before each data row and not just once per function. This matters
    // because ignoreMessage makes a test fail when the announced warning does not come.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestModbusIos::defaultItems_data()
{
    QTest::addColumn<int>("kind");
    for (const KindModbusIos kind : AllKinds)
        QTest::newRow(facts(kind).name) << int(kind);
}

void TestModbusIos::defaultItems()
{
    QFETCH(int, kind);
    const ClassFacts expected = facts(KindModbusIos(kind));
    const auto io = makeModbusIos(kind);
    MyBaseModbusIo* mb = modbus(io);
    // The pointer is used without further checks below, so a failed cast has to stop the test
    // here.
    QVERIFY(mb);

    QCOMPARE(int(io->getQBaseIoType()), expected.ioType);
    QCOMPARE(io->getSubTypeIo(), QBaseIoDefs::SubTypeModbus);
    QCOMPARE(handledOf(kind), expected.handled);
    // The same list has to come from the static function and from the one called on an instance.
    QCOMPARE(ints(mb->getHandledZvRegTypesForLuaFromStatic()), expected.handled);
    QCOMPARE(ints(mb->getRegisterTypeList()), expected.items);
    QCOMPARE(mb->getBcstWorkingValues(), true);

    // Register types that send on change by default, whichever class holds them. Of the
    // electricity items 7 to 33 only 33 does, while the items of the temperature, percent and
    // analog I/Os do not.
    const QList<int> sendOnChange = {4, 5, 6, 33, 34, 35};
    for (const int type : expected.items) {
        const auto regType = RegTypeModbusIos(type);
        // The item is held in a named variable because zv can refer to data inside it.
        const MyLuaModbusItem item = mb->getLuaItemConst(regType);
        const MyModbusZvItem& zv = item.getModbusZvItemConst();
        // Tells which item failed, for instance "MyTorModbusIo item 34", since all items of a kind
        // share one data row.
        const QByteArray where = QByteArray(expected.name) + " item " + QByteArray::number(type);
        QVERIFY2(item.getZvRegType() == regType, where);
        QVERIFY2(zv.getSendOnChange() == sendOnChange.contains(type), where);
        QVERIFY2(item.getScriptInMandatory() == expected.inMandatory.contains(type), where);
        QVERIFY2(item.getScriptOutMandatory() == expected.outMandatory.contains(type), where);
        // The device-status texts carry no register description.
        const QString description =
            kind == DeviceStatus ? QString() : MyLuaModbusItem::getRegisterDescription(regType);
        QVERIFY2(zv.getModbus2zvRetInfo() == description, where);
        QVERIFY2(zv.getZv2modbusRetInfo().isEmpty(), where);
        QVERIFY2(zv.getModbusRegsConst().isEmpty(), where);
        QVERIFY2(item.getScriptIn().isEmpty() && item.getScriptOut().isEmpty(), where);
        QVERIFY2(item.getZvLuaConstants() == MyLuaModbusItem::getZvRegAndConstLuaList(regType), where);
        QVERIFY2(item.getScriptInErrorStr() == QStringLiteral("Script never run"), where);
    }
}

void TestModbusIos::mandatoryFlags_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("in");
    QTest::addColumn<bool>("out");
    for (const KindModbusIos kind : AllKinds) {
        const ClassFacts f = facts(kind);
        // The range starts below the lowest listed type and ends above the highest, 38, so it
        // includes types that no class answers. With eight kinds this makes 336 rows.
        for (int type = 0; type <= 41; ++type) {
            QTest::addRow("%s type %d", f.name, type)
                << int(kind) << type << f.answered.contains(type) << f.inMandatory.contains(type)
                << f.outMandatory.contains(type);
        }
    }
}

void TestModbusIos::mandatoryFlags()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(bool, answered);
    QFETCH(bool, in);
    QFETCH(bool, out);
    const auto io = makeModbusIos(kind);

    // A type outside the class's row never throws: a warning and false.
    const QByteArray warning = QByteArray(facts(KindModbusIos(kind)).name)
                               + " has no default script mandatory flag for register type " + QByteArray::number(type);
    // Each ignoreMessage covers a single message and both getters warn, so it is armed again
    // before the second call.
    if (!answered)
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QCOMPARE(modbus(io)->getDefaultInScriptMandatory(RegTypeModbusIos(type)), in);
    if (!answered)
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QCOMPARE(modbus(io)->getDefaultOutScriptMandatory(RegTypeModbusIos(type)), out);
}

void TestModbusIos::recordRoundTrip_data()
{
    addFamilyRows();
}

void TestModbusIos::recordRoundTrip()
{
    QFETCH(int, kind);
    const auto source = makeModbusIos(kind);
    MyBaseModbusIo* mb = modbus(source);
    // Through setRegisterList, as the editor does: the device-status I/O then
    // stores the flags its items give, as a load does.
    QList<MyLuaModbusItem> items = mb->getLuaItemsCopy();
    // Makes the stored item differ from the one a new object holds; otherwise a load that did
    // nothing could pass. Calling first() needs a non-empty list, and each kind starts with at
    // least one item.
    items.first().setScriptIn(QStringLiteral("return regs[1]"));
    mb->setRegisterList(items);
    // Both this flag and the dynamic one are set to the opposite of their values in a new I/O, for
    // the same reason as the script.
    mb->setBcstWorkingValues(false);
    source->setIsDynamicIo(true);

    const QByteArray bytes = recordModbusIos(*source);
    // Fixes the layout: version 1 as four big-endian bytes, then the Modbus block, then the plain
    // class's record with nothing between them.
    QCOMPARE(bytes, QByteArray::fromHex("00000001") + modbusBlock(*mb) + plainBase(*source));

    const auto target = makeModbusIos(kind);
    // The extra ff byte follows the record as other data would in a longer stream. The load must
    // still end with status Ok and the same values.
    readModbusIos(*target, bytes + QByteArray::fromHex("ff"));
    QCOMPARE(modbus(target)->getLuaItemsCopy(), mb->getLuaItemsCopy());
    QCOMPARE(modbus(target)->getBcstWorkingValues(), false);
    QCOMPARE(target->isDynamicIo(), true);
    // Writing the loaded object again also covers fields that are not compared one by one above.
    QCOMPARE(recordModbusIos(*target), bytes);
}

void TestModbusIos::unreadableRecordLeavesObject_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    for (const KindModbusIos kind : AllKinds) {
        const QString name = QString::fromLatin1(facts(kind).name);
        // The version is readable but unknown, and more bytes follow it, so the refusal cannot
        // come from a short stream.
        QTest::addRow("%s version 2", facts(kind).name)
            << int(kind) << QByteArray::fromHex("00000002" "00000002" "00000000" "01")
            << QStringLiteral("Version 2 of %1 \"Unit\" parameters not handled !!").arg(name);
        // Three bytes are one too few for the 32-bit version number.
        QTest::addRow("%s no version", facts(kind).name)
            << int(kind) << QByteArray::fromHex("000000")
            << QStringLiteral("Unable to extract version of %1 \"Unit\" parameters !!").arg(name);
    }
}

void TestModbusIos::unreadableRecordLeavesObject()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const auto io = makeModbusIos(kind);
    // The expected warning quotes this name, so it must be set before the load.
    io->setIoName(QStringLiteral("Unit"));
    const QByteArray before = recordModbusIos(*io);

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    // The 3-byte row ends in ReadPastEnd because the stream itself runs out. The 13-byte row has a
    // complete version, so the status must be ReadCorruptData, which keeps a caller from reading
    // on at an unknown position.
    io->deSerializeParam(in);
    // Nothing gives the length of a record of an unknown version.
    QCOMPARE(in.status(), bytes.size() < 4 ? QDataStream::ReadPastEnd : QDataStream::ReadCorruptData);
    QCOMPARE(recordModbusIos(*io), before);
}

void TestModbusIos::damagedModbusBlockStopsReader_data()
{
    addFamilyRows();
}

void TestModbusIos::damagedModbusBlockStopsReader()
{
    QFETCH(int, kind);
    const auto source = makeModbusIos(kind);
    // Makes the plain record differ from a new object's, so that reading it by mistake would show
    // as isDynamicIo() turning true below.
    source->setIsDynamicIo(true);
    const QByteArray base = plainBase(*source);

    const auto io = makeModbusIos(kind);
    const QByteArray before = recordModbusIos(*io);
    // The Modbus block is of an unknown version: what follows it is not the
    // plain base's record and must not be read as one.
    QTest::ignoreMessage(QtWarningMsg, "Version 7 of MyBaseModbusIo parameters not handled !!");
    // The record's own version 1 is accepted; the 7 after it is the version of the Modbus block
    // inside.
    readModbusIos(*io, QByteArray::fromHex("00000001" "00000007") + base, QDataStream::ReadCorruptData);
    QCOMPARE(io->isDynamicIo(), false);
    QCOMPARE(recordModbusIos(*io), before);

    // A block cut inside its items: the items read so far are dropped too.
    const QByteArray block = modbusBlock(*modbus(source));
    QTest::ignoreMessage(QtWarningMsg, "Unable to extract MyBaseModbusIo parameters bcstRaw8 in version 2 !!");
    // Without its last byte the block cannot give bcstRaw8, as the warning says, and nothing read
    // before that may reach the object. The same I/O is used again because the first refused load
    // left it equal to "before".
    readModbusIos(*io, QByteArray::fromHex("00000001") + block.left(block.size() - 1), QDataStream::ReadPastEnd);
    QCOMPARE(recordModbusIos(*io), before);
}

void TestModbusIos::fanTakesEverySpeed()
{
    MyFanModbusIo fan(nullptr, 0);
    // 255 is the speed of a fan that has received no status yet, and its label is "Unknown".
    QCOMPARE(fan.getFanSpeed(), quint8(255));
    QCOMPARE(fan.getLabelStatus(), QStringLiteral("Unknown"));
    QCOMPARE(fan.getFeatureOffEnabled(), false);
    QCOMPARE(fan.getFeatureAutoEnabled(), true);
    QCOMPARE(fan.isInitialStatusReceived(), false);

    // Above the number of speeds, and off although the off feature is disabled.
    QVERIFY(fan.setFanSpeed(200));
    QCOMPARE(fan.getFanSpeed(), quint8(200));
    QCOMPARE(fan.getMemoFanSpeed(), quint8(200));
    // Setting the speed it already has returns false, which separates a change from a repeat.
    QVERIFY(!fan.setFanSpeed(200));

    QVERIFY(fan.setFanSpeed(2));
    QCOMPARE(fan.getIconOn(), QStringLiteral(":/Icons/XkolaSpeed2"));
    // Speed 0 is accepted but not remembered: the remembered speed goes 200, 2, stays 2 here, and
    // becomes 255 with the next call. The icon follows the last real speed and stays on 2 even
    // after 255.
    QVERIFY(fan.setFanSpeed(0));
    QCOMPARE(fan.getFanSpeed(), quint8(0));
    QCOMPARE(fan.getMemoFanSpeed(), quint8(2));
    QCOMPARE(fan.getIconOn(), QStringLiteral(":/Icons/XkolaSpeed2"));
    QVERIFY(fan.setFanSpeed(255));
    QCOMPARE(fan.getMemoFanSpeed(), quint8(255));
    QCOMPARE(fan.getIconOn(), QStringLiteral(":/Icons/XkolaSpeed2"));
}

void TestModbusIos::deviceStatusFeaturesFollowItems()
{
    MyDeviceStatusModbusIo io(nullptr, 0);
    // Two views of the features are compared here. The class's own getters work from the register
    // items, while the getters qualified with MyDeviceStatusIo:: show the flags that the plain
    // class stores.
    QCOMPARE(io.getFeatureVersionEnabled(), true);
    QCOMPARE(io.getFeatureSerialEnabled(), false);
    QCOMPARE(io.getFeatureErrorEnabled(), true);
    // The stored flags keep the plain defaults until a register list is set.
    QCOMPARE(io.MyDeviceStatusIo::getFeatureVersionEnabled(), false);
    QCOMPARE(io.MyDeviceStatusIo::getFeatureErrorEnabled(), false);

    MyLuaModbusItem error;
    error.getModbusZvItemRef().setZvRegType(MyZvEnum::RegisterError);
    MyLuaModbusItem serial;
    serial.getModbusZvItemRef().setZvRegType(MyZvEnum::RegisterSerialNumber);
    // Setting the list changes both views: the items now name error and serial, so version goes
    // off in each of them.
    io.setRegisterList(QList<MyLuaModbusItem> {error, serial});
    QCOMPARE(io.getFeatureVersionEnabled(), false);
    QCOMPARE(io.getFeatureSerialEnabled(), true);
    QCOMPARE(io.getFeatureErrorEnabled(), true);
    QCOMPARE(io.MyDeviceStatusIo::getFeatureVersionEnabled(), false);
    QCOMPARE(io.MyDeviceStatusIo::getFeatureSerialEnabled(), true);
    QCOMPARE(io.MyDeviceStatusIo::getFeatureErrorEnabled(), true);

    // The setters cannot override the items: serial stays on because its item is present, and
    // version stays off because it has none.
    io.setFeatureSerialEnabled(false);
    io.setFeatureVersionEnabled(true);
    QCOMPARE(io.getFeatureSerialEnabled(), true);
    QCOMPARE(io.getFeatureVersionEnabled(), false);

    // The reference form stores the flags too; error alone stays on.
    io.setRegisterList(MyBaseModbusIo::LuaItemRefList {std::cref(serial)});
    // The list now holds serial alone, so the stored error flag is false, while the class's own
    // getter reports error as on even without an item for it.
    QCOMPARE(io.MyDeviceStatusIo::getFeatureErrorEnabled(), false);
    QCOMPARE(io.getFeatureErrorEnabled(), true);
}

void TestModbusIos::deviceStatusFlagsAfterLoad()
{
    MyDeviceStatusModbusIo source(nullptr, 0);
    MyLuaModbusItem serial;
    serial.getModbusZvItemRef().setZvRegType(MyZvEnum::RegisterSerialNumber);
    source.setRegisterList(QList<MyLuaModbusItem> {serial});
    const QByteArray bytes = recordModbusIos(source);

    // Starts with the default items 4 and 35 and with its stored flags off. After the load, 38
    // must have replaced both items, and the stored flags must follow the loaded items.
    MyDeviceStatusModbusIo target(nullptr, 0);
    readModbusIos(target, bytes);
    QCOMPARE(ints(target.getRegisterTypeList()), QList<int> {38});
    QCOMPARE(target.MyDeviceStatusIo::getFeatureVersionEnabled(), false);
    QCOMPARE(target.MyDeviceStatusIo::getFeatureSerialEnabled(), true);
    QCOMPARE(target.MyDeviceStatusIo::getFeatureErrorEnabled(), false);
}

// A row with a register type other than 0 checks the way to the electricity type, and "inverse"
// adds the way back. Vanes and relay convert to 0, which does not lead back to them, so their
// inverse is off.
void TestModbusIos::elecConversions_data()
{
    QTest::addColumn<int>("registerType");
    QTest::addColumn<quint32>("elecType");
    QTest::addColumn<bool>("inverse");
    QTest::newRow("frequency") << 7 << quint32(MyElecIoStatus::UpdateElecFrequency) << true;
    QTest::newRow("power factor L1") << 8 << quint32(MyElecIoStatus::UpdateElecPowerFactorL1) << true;
    QTest::newRow("total power") << 22 << quint32(MyElecIoStatus::UpdateElecTotalPower) << true;
    QTest::newRow("tariff 4") << 32 << quint32(MyElecIoStatus::UpdateElecTotalEnergyT4) << true;
    QTest::newRow("tariff indicator") << 33 << quint32(MyElecIoStatus::UpdateElecTariffIndicator) << true;
    QTest::newRow("vanes") << 6 << quint32(0) << false;
    QTest::newRow("relay") << 34 << quint32(0) << false;
    QTest::newRow("unknown") << 0 << quint32(0) << false;
    // This row and the three after it test only the way back: a value that stands for no single
    // register type must give 0.
    QTest::newRow("flag 1") << 0 << quint32(1) << true;
    QTest::newRow("flag 6, a combination") << 0 << quint32(6) << true;
    QTest::newRow("bit 28") << 0 << quint32(0x10000000) << true;
    QTest::newRow("all") << 0 << quint32(MyElecIoStatus::UpdateElecAll) << true;
}

void TestModbusIos::elecConversions()
{
    QFETCH(int, registerType);
    QFETCH(quint32, elecType);
    QFETCH(bool, inverse);
    // Rows with register type 0 and a non-zero flag skip the forward check, because 0 converts to
    // 0 and not to that flag. Frequency (7) runs both checks, vanes (6) only this one, and flag 6
    // only the one below.
    if (registerType != 0 || elecType == 0)
        QCOMPARE(quint32(MyElecModbusIo::convertRegisterTypeToElecType(RegTypeModbusIos(registerType))), elecType);
    if (inverse) {
        QCOMPARE(int(MyElecModbusIo::convertElecTypeToRegisterType(MyElecIoStatus::UpdateElecType(elecType))),
                 registerType);
    }
}

AMBERVAULT_TEST_APPLESS(TestModbusIos)
#include "tst_modbusios.moc"
