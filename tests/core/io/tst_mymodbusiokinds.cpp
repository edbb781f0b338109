/*
 * Checks eight Modbus I/O kinds against literal tables: the description row of each kind, the
 * object built for it and the bytes that object saves must all agree. The tests are data-driven: a
 * _data slot lists rows keyed by the kind's id as an int, and the matching slot builds an object
 * through makeKindIo and reaches its Modbus side through modbusOf. kindRows compares description
 * and object, unansweredTypeWarns covers register types without a flag row, and recordBytes pins
 * the saved form and a load followed by a save. Objects are rebuilt for each row, while the log
 * budgets outlive a row, which is why init clears them.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/io/myanaloginmodbusio.h"
#include "core/io/mydevicestatusmodbusio.h"
#include "core/io/myelecmodbusio.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/mymodbusiokind.h"
#include "core/io/mypercentinmodbusio.h"
#include "core/io/myswingmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/mytormodbusio.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QCryptographicHash>
#include <QtTest>

#include <memory>

namespace TestMyModbusIoKindsTools {

// Maps a kind to its concrete class and hands ownership to the caller. The switch has no default,
// so a compiler that warns about unhandled enumerators can point to a kind added to the enum but
// not here. An id that matches no case gives null; kindRows checks for that, while the other tests
// dereference at once and rely on the case being present.
std::unique_ptr<QBaseIo> makeKindIo(MyModbusIoKind::Id id)
{
    switch (id) {
    case MyModbusIoKind::AnalogIn:
        return std::make_unique<MyAnalogInModbusIo>(nullptr, 3);
    case MyModbusIoKind::PercentIn:
        return std::make_unique<MyPercentInModbusIo>(nullptr, 3);
    case MyModbusIoKind::Elec:
        return std::make_unique<MyElecModbusIo>(nullptr, 3);
    case MyModbusIoKind::Fan:
        return std::make_unique<MyFanModbusIo>(nullptr, 3);
    case MyModbusIoKind::Swing:
        return std::make_unique<MySwingModbusIo>(nullptr, 3);
    case MyModbusIoKind::Temp:
        return std::make_unique<MyTempModbusIo>(nullptr, 3);
    case MyModbusIoKind::Tor:
        return std::make_unique<MyTorModbusIo>(nullptr, 3);
    case MyModbusIoKind::DeviceStatus:
        return std::make_unique<MyDeviceStatusModbusIo>(nullptr, 3);
    }
    return nullptr;
}

// Reaches the Modbus interface from the general base. The reference form of dynamic_cast throws
// std::bad_cast when the object is not also a MyBaseModbusIo, so there is no null to check. The
// result refers into io itself and must not outlive it.
MyBaseModbusIo& modbusOf(QBaseIo& io)
{
    return dynamic_cast<MyBaseModbusIo&>(io);
}

// Converts enum lists to ints for comparison with the int lists in the data tables. Order and
// duplicates are kept, so such a comparison also checks the order.
QList<int> kindInts(const QList<MyModbusIoKind::RegisterType>& types)
{
    QList<int> values;
    for (const MyModbusIoKind::RegisterType type : types)
        values.append(int(type));
    return values;
}

// Both ends are included: kindRange(7, 33) gives 27 values. A first above last gives an empty
// list.
QList<int> kindRange(int first, int last)
{
    QList<int> values;
    for (int value = first; value <= last; ++value)
        values.append(value);
    return values;
}

// An I/O as the editor leaves it: one item, of the kind's last handled type,
// with both scripts, and the broadcast flag off.
void fillKindIo(QBaseIo& io)
{
    MyBaseModbusIo& modbus = modbusOf(io);
    // constLast needs a non-empty list, so each kind must handle at least one type. The
    // temperature kind handles 1, 2 and 3, so its item gets type 3, although a new I/O of that
    // kind holds only type 1.
    const auto type = modbus.getHandledZvRegTypesForLuaFromStatic().constLast();
    MyLuaModbusItem item;
    item.getModbusZvItemRef().setZvRegType(type);
    item.setScriptIn(QStringLiteral("return reg[1] / 10"));
    item.setScriptOut(QStringLiteral("reg[1] = value"));
    modbus.setRegisterList(QList<MyLuaModbusItem> {item});
    modbus.setBcstWorkingValues(false);
}

// serializeParam is called through QBaseIo and still writes the concrete class's whole record, not
// just the base part. recordBytes reads these bytes back as Qt_5_15, so they must be written in a
// matching encoding.
QByteArray kindRecord(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); });
}

} // namespace TestMyModbusIoKindsTools

// A slot whose name ends in _data only fills the table for the slot of the same name, which Qt
// Test then runs once per row, calling init before each run.
class TestMyModbusIoKinds : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void kindRows_data();
    void kindRows();
    void unansweredTypeWarns_data();
    void unansweredTypeWarns();
    void recordBytes_data();
    void recordBytes();
};

// Each case expects its own lines, whatever ran just before it.
void TestMyModbusIoKinds::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMyModbusIoKinds::kindRows_data()
{
    using TestMyModbusIoKindsTools::kindRange;
    // handled and created are compared in their stored order, while answered is compared with a
    // sorted list and so must be written in ascending order. The two mandatory columns name the
    // answered types whose flag is true; an answered type left out of one must answer false there.
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QList<int>>("handled");
    QTest::addColumn<QList<int>>("answered");
    QTest::addColumn<QList<int>>("inMandatory");
    QTest::addColumn<QList<int>>("outMandatory");
    QTest::addColumn<QList<int>>("created");
    QTest::addColumn<bool>("described");

    QTest::newRow("analogue in") << int(MyModbusIoKind::AnalogIn) << QByteArray("MyAnalogInModbusIo")
                                 << QList<int> {37} << QList<int> {4, 37} << QList<int> {4, 37} << QList<int> {}
                                 << QList<int> {37} << true;
    QTest::newRow("percent in") << int(MyModbusIoKind::PercentIn) << QByteArray("MyPercentInModbusIo")
                                << QList<int> {36} << QList<int> {4, 36} << QList<int> {4, 36} << QList<int> {}
                                << QList<int> {36} << true;
    // Type 4 is put in front of the range to keep the list ascending. Every kind answers type 4,
    // though only device status handles it, and electricity is the one kind that answers false for
    // its in script.
    QTest::newRow("electricity") << int(MyModbusIoKind::Elec) << QByteArray("MyElecModbusIo") << kindRange(7, 33)
                                 << (QList<int> {4} + kindRange(7, 33)) << kindRange(7, 33) << QList<int> {}
                                 << kindRange(7, 33) << true;
    QTest::newRow("fan") << int(MyModbusIoKind::Fan) << QByteArray("MyFanModbusIo") << QList<int> {5}
                         << QList<int> {4, 5} << QList<int> {4, 5} << QList<int> {5} << QList<int> {5} << true;
    QTest::newRow("swing") << int(MyModbusIoKind::Swing) << QByteArray("MySwingModbusIo") << QList<int> {6}
                           << QList<int> {4, 6} << QList<int> {4, 6} << QList<int> {6} << QList<int> {6} << true;
    // A new temperature I/O creates type 1 alone, although 2 and 3 are handled too. Those two need
    // an out script, while 1 and 4 do not.
    QTest::newRow("temperature") << int(MyModbusIoKind::Temp) << QByteArray("MyTempModbusIo")
                                 << QList<int> {1, 2, 3} << QList<int> {1, 2, 3, 4} << QList<int> {1, 2, 3, 4}
                                 << QList<int> {2, 3} << QList<int> {1} << true;
    QTest::newRow("relay") << int(MyModbusIoKind::Tor) << QByteArray("MyTorModbusIo") << QList<int> {34}
                           << QList<int> {4, 34} << QList<int> {4, 34} << QList<int> {34} << QList<int> {34}
                           << true;
    // Type 38 is handled and answered but not created, and this is the one row that expects
    // describeCreated to be false.
    QTest::newRow("device status") << int(MyModbusIoKind::DeviceStatus) << QByteArray("MyDeviceStatusModbusIo")
                                   << QList<int> {4, 35, 38} << QList<int> {4, 35, 38} << QList<int> {4, 35, 38}
                                   << QList<int> {} << QList<int> {4, 35} << false;
}

void TestMyModbusIoKinds::kindRows()
{
    using namespace TestMyModbusIoKindsTools;
    QFETCH(int, id);
    QFETCH(QByteArray, className);
    QFETCH(QList<int>, handled);
    QFETCH(QList<int>, answered);
    QFETCH(QList<int>, inMandatory);
    QFETCH(QList<int>, outMandatory);
    QFETCH(QList<int>, created);
    QFETCH(bool, described);

    const MyModbusIoKind& kind = MyModbusIoKind::of(MyModbusIoKind::Id(id));
    QCOMPARE(QByteArray(kind.className), className);
    QCOMPARE(kindInts(kind.handled), handled);
    QCOMPARE(kindInts(kind.created), created);
    QCOMPARE(kind.describeCreated, described);
    QList<int> rows;
    for (const MyModbusIoKind::Mandatory& row : kind.mandatory)
        rows.append(int(row.type));
    // The flag rows may be stored in any order, so they are sorted first. A type listed twice
    // would still fail, because list equality also compares the length.
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, answered);

    // The I/O of that kind answers from its row.
    const auto io = makeKindIo(MyModbusIoKind::Id(id));
    QVERIFY(io);
    const MyBaseModbusIo& modbus = modbusOf(*io);
    // Compares addresses, not contents: of() and ioKind() must lead to the same description
    // object. Returning a copy with equal fields would fail here.
    QCOMPARE(&modbus.ioKind(), &kind);
    QCOMPARE(kindInts(modbus.getHandledZvRegTypesForLuaFromStatic()), handled);
    QCOMPARE(io->getSubTypeIo(), QBaseIoDefs::SubTypeModbus);
    // A type without a row also answers false, as unansweredTypeWarns shows, so the value alone
    // cannot tell a real false from the fallback. Finding the row first settles that, and the type
    // number serves as the failure message.
    for (const int type : answered) {
        const auto regType = MyModbusIoKind::RegisterType(type);
        QVERIFY2(kind.findMandatory(regType), QByteArray::number(type));
        QCOMPARE(modbus.getDefaultInScriptMandatory(regType), inMandatory.contains(type));
        QCOMPARE(modbus.getDefaultOutScriptMandatory(regType), outMandatory.contains(type));
    }
}

void TestMyModbusIoKinds::unansweredTypeWarns_data()
{
    // Apart from 0, which no kind lists, each type is one that another kind handles. For example
    // 36 belongs to percent in, while analogue in answers only 4 and 37.
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("type");
    QTest::newRow("analogue in, percent") << int(MyModbusIoKind::AnalogIn) << 36;
    QTest::newRow("percent in, analogue") << int(MyModbusIoKind::PercentIn) << 37;
    QTest::newRow("electricity, relay") << int(MyModbusIoKind::Elec) << 34;
    QTest::newRow("fan, vanes") << int(MyModbusIoKind::Fan) << 6;
    QTest::newRow("swing, fan") << int(MyModbusIoKind::Swing) << 5;
    QTest::newRow("temperature, frequency") << int(MyModbusIoKind::Temp) << 7;
    QTest::newRow("relay, unknown") << int(MyModbusIoKind::Tor) << 0;
    QTest::newRow("device status, relay") << int(MyModbusIoKind::DeviceStatus) << 34;
}

void TestMyModbusIoKinds::unansweredTypeWarns()
{
    using namespace TestMyModbusIoKindsTools;
    QFETCH(int, id);
    QFETCH(int, type);
    const MyModbusIoKind& kind = MyModbusIoKind::of(MyModbusIoKind::Id(id));
    const auto regType = MyModbusIoKind::RegisterType(type);
    // Guards the table itself: once a kind gains a row for this type, the case fails here instead
    // of on a missing warning.
    QVERIFY(!kind.findMandatory(regType));

    const auto io = makeKindIo(MyModbusIoKind::Id(id));
    const QByteArray warning =
        QByteArray(kind.className) + " has no default script mandatory flag for register type " + QByteArray::number(type);
    // The message must be announced before the call that logs it, and the case fails if it never
    // arrives. Both getters log the same text, so it is announced twice, and the repeat limiter
    // has to let the second one through.
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QCOMPARE(modbusOf(*io).getDefaultInScriptMandatory(regType), false);
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QCOMPARE(modbusOf(*io).getDefaultOutScriptMandatory(regType), false);
}

// The records each class wrote before its kinds shared one implementation:
// a new I/O's (its SHA-1: the meter's runs to kilobytes) and that of an I/O
// filled as fillKindIo leaves it.
void TestMyModbusIoKinds::recordBytes_data()
{
    // Both expectations are compared with toHex output, so they must be lowercase and without
    // separators. The filled record is spelled out in full, so a failure can show where the bytes
    // differ.
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("freshSha1");
    QTest::addColumn<QByteArray>("filledHex");

    // Adjacent literals join into one string. Full lines hold 48 bytes and do not break at field
    // borders, so a field that changes length shifts all the later lines of its row.
    QTest::newRow("MyAnalogInModbusIo") << int(MyModbusIoKind::AnalogIn) << QByteArray("b8de1474c33823c799cde33970bcb7c4ba740784")
                               << QByteArray(
            "000000010000000200000001000000020000000100000025000000000000000000000000000000001272657475726e20"
            "7265675b315d202f2031300000000e7265675b315d203d2076616c756500000000010100000000000001000000000000"
            "00000000000000000000000000000000000000000000000000000000000000000000000004000000010000ffffffff00"
            "000000000000000200000000");
    QTest::newRow("MyPercentInModbusIo") << int(MyModbusIoKind::PercentIn) << QByteArray("c9e3133d3194e004ce7c72203367e002d057eb42")
                               << QByteArray(
            "000000010000000200000001000000020000000100000024000000000000000000000000000000001272657475726e20"
            "7265675b315d202f2031300000000e7265675b315d203d2076616c756500000000010100000000000001000000000000"
            "000004000000010000ffffffff00000000000000000200000000");
    QTest::newRow("MyElecModbusIo") << int(MyModbusIoKind::Elec) << QByteArray("e7a9d17246426fda1a916f805da50784891ea737")
                               << QByteArray(
            "000000010000000200000001000000020000000100000021000000000000000000000000000000001272657475726e20"
            "7265675b315d202f2031300000000e7265675b315d203d2076616c756500000000010100000000000001000000000000"
            "0004000000010000ffffffff00000000000000000200000000");
    QTest::newRow("MyFanModbusIo") << int(MyModbusIoKind::Fan) << QByteArray("47b98bd8ce6859695ca734a3a0abc9af25d41923")
                               << QByteArray(
            "000000010000000200000001000000020000000100000005000000000000000000000000000000001272657475726e20"
            "7265675b315d202f2031300000000e7265675b315d203d2076616c756500000000010100000000000002030001000000"
            "04000000010000ffffffff00000000000000000200000000");
    QTest::newRow("MySwingModbusIo") << int(MyModbusIoKind::Swing) << QByteArray("0912f9d63b6e8a8d3d8db4f39bd5b67125c90398")
                               << QByteArray(
            "000000010000000200000001000000020000000100000006000000000000000000000000000000001272657475726e20"
            "7265675b315d202f2031300000000e7265675b315d203d2076616c756500000000010100000000000001000000000000"
            "0004000000010000ffffffff00000000000000000200000000");
    // This record is longer than its neighbours because the temperature class writes its step and
    // four limits, five doubles or 40 bytes, between its version and the Modbus block.
    QTest::newRow("MyTempModbusIo") << int(MyModbusIoKind::Temp) << QByteArray("a917a73174d6e2e122c01d76f540f1125a6652a7")
                               << QByteArray(
            "000000013fe00000000000004024000000000000403e0000000000004034000000000000404400000000000000000002"
            "00000001000000020000000100000003000000000000000000000000000000001272657475726e207265675b315d202f"
            "2031300000000e7265675b315d203d2076616c756500000000010100000000000003010000000004000000010000ffff"
            "ffff00000000000000000200000000");
    QTest::newRow("MyTorModbusIo") << int(MyModbusIoKind::Tor) << QByteArray("479d95baf54e44df456930ab26b01c528bd2a61b")
                               << QByteArray(
            "000000010000000200000001000000020000000100000022000000000000000000000000000000001272657475726e20"
            "7265675b315d202f2031300000000e7265675b315d203d2076616c756500000000010100000000000002000000040000"
            "00010000ffffffff00000000000000000200000000");
    QTest::newRow("MyDeviceStatusModbusIo") << int(MyModbusIoKind::DeviceStatus) << QByteArray("1e6d9a39f18ce085743f64dc3ddb81e0cf84c5d5")
                               << QByteArray(
            "000000010000000200000001000000020000000100000026000000000000000000000000000000001272657475726e20"
            "7265675b315d202f2031300000000e7265675b315d203d2076616c756500000000010100000000000002000001000000"
            "0004000000010000ffffffff00000000000000000200000000");
}

void TestMyModbusIoKinds::recordBytes()
{
    using namespace TestMyModbusIoKindsTools;
    QFETCH(int, id);
    QFETCH(QByteArray, freshSha1);
    QFETCH(QByteArray, filledHex);

    const auto io = makeKindIo(MyModbusIoKind::Id(id));
    // The hash covers the object as constructed, so it has to be taken before fillKindIo changes
    // it.
    QCOMPARE(QCryptographicHash::hash(kindRecord(*io), QCryptographicHash::Sha1).toHex(), freshSha1);
    fillKindIo(*io);
    const QByteArray filled = kindRecord(*io);
    QCOMPARE(filled.toHex(), filledHex);

    // Read into a new I/O of the kind and written again: the same bytes.
    const auto copy = makeKindIo(MyModbusIoKind::Id(id));
    QDataStream in(filled);
    in.setVersion(QDataStream::Qt_5_15);
    copy->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Catches a reader that takes fewer bytes than the writer produced; inside a longer stream the
    // leftover would be read as the start of the next value.
    QVERIFY(in.atEnd());
    // A new temperature I/O starts with this flag on, so for that kind finding it off shows that
    // the load restored it.
    QCOMPARE(modbusOf(*copy).getBcstWorkingValues(), false);
    QCOMPARE(kindRecord(*copy), filled);
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class.
AMBERVAULT_TEST_APPLESS(TestMyModbusIoKinds)
#include "tst_mymodbusiokinds.moc"
