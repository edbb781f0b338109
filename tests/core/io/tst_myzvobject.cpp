/*
 * Checks how MyZvObject and the derived MyZvIoObject pack a 64-bit extended address and how they
 * write and read it as a binary record. The address cases compare whole hexadecimal values, so a
 * field that spills into its neighbour shows up at once. The record cases go through write and
 * readMyZvObject, with bytes spelled out by hand, cut short or altered. They then look at the
 * stream status, the bytes consumed and what is left in the target object. Every case builds its
 * own objects, so the cases do not depend on each other's order.
 */
#include "core/io/myzvioobject.h"
#include "core/io/myzvobject.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QBuffer>
#include <QtTest>

#include <type_traits>

namespace {

using ModuleType = QBaseModuleDefs::ModuleType;
using TypeIoMyZvObject = QBaseIoDefs::TypeIo;

// The low word is zero, so the expected address of a child is this value with the absolute address
// in its low half, for instance 0xEF00000001000003 for type 1, number 3.
constexpr quint64 NoModuleParent = Q_UINT64_C(0xEF00000000000000);

// Takes the base class by reference, so a MyZvIoObject arrives unsliced and yields its own longer
// record.
QByteArray write(const MyZvObject& object)
{
    return TestStreams::streamed(object);
}

// Reads a record and reports how many bytes the reader consumed.
QDataStream::Status readMyZvObject(const QByteArray& bytes, MyZvObject& object, qint64* consumed = nullptr)
{
    // The stream works on a named buffer, so its position still tells where reading stopped after
    // a refused record.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    // Pinned so that the encoding does not depend on the default of the Qt release the test is
    // built with.
    in.setVersion(QDataStream::Qt_5_15);
    in >> object;
    if (consumed)
        *consumed = buffer.pos();
    // QDataStream keeps the first error set on it, so this is the status of the first failure, not
    // of the last read.
    return in.status();
}

// Identity record: version 1, object type, 64-bit extended address.
QByteArray objectRecord(quint8 type, const char* address16Hex)
{
    // Gives 4 + 1 + 8 = 13 bytes when address16Hex has its 16 digits. QDataStream is big-endian by
    // default, so the address bytes stand in the same order as in a hexadecimal literal.
    return QByteArray::fromHex("00000001") + QByteArray(1, char(type)) + QByteArray::fromHex(address16Hex);
}

} // namespace

// Qt Test runs each private slot as a case. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestMyZvObject : public QObject
{
    Q_OBJECT

private slots:
    void constructors_data();
    void constructors();
    void moduleAndIoIdentities();
    void ioSettersKeepLowWordInvariant();
    void updateModuleSerialKeepsTypeAndLowWord();
    void equality();
    void validateObjectType_data();
    void validateObjectType();
    void ioTypeFromAbsoluteAddress_data();
    void ioTypeFromAbsoluteAddress();
    void objectRecordGoldenBytes();
    void ioRecordGoldenBytes();
    void streamOperatorsArePolymorphic();
    void objectRecordRejectsBadType_data();
    void objectRecordRejectsBadType();
    void ioRecordRejectsBadType_data();
    void ioRecordRejectsBadType();
    void unknownVersionLeavesObjectAndStream();
    void truncatedRecordLeavesObject_data();
    void truncatedRecordLeavesObject();
    void ioRecordTakesHighWordFromEmbeddedRecord();
    void setAbsAddrOnlyPatchesUnsetAddress();
    void metaTypesAreRegistered();
};

// form picks the constructor in constructors(). In expected, bits 56 to 63 hold the module type,
// 32 to 55 the module serial, 24 to 31 the I/O type and 0 to 23 the number.
void TestMyZvObject::constructors_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<quint64>("expected");

    QTest::newRow("64-bit address") << 1 << Q_UINT64_C(0x1122334455667788);
    QTest::newRow("high and low words") << 2 << Q_UINT64_C(0x2A00000501000003);
    // Module type 42 is 0x2A. Serial 0x12345678 is cut to 0x345678 and number 0x77ABCDEF to
    // 0xABCDEF, with type 1 between them.
    QTest::newRow("module, serial, type, number cut to 24 bits") << 3 << Q_UINT64_C(0x2A34567801ABCDEF);
    // The low word is taken whole here, so no part of 0xDEADBEEF is masked.
    QTest::newRow("module, serial, low word") << 4 << Q_UINT64_C(0x2A345678DEADBEEF);
    QTest::newRow("high word, type, number cut to 24 bits") << 5 << Q_UINT64_C(0xEF0000003DABCDEF);
}

void TestMyZvObject::constructors()
{
    QFETCH(int, form);
    QFETCH(quint64, expected);

    const MyZvObject::ObjectType type = MyZvObject::ZvObjIo;
    // This serial and the number below are wider than 24 bits on purpose: without a mask, 0x12
    // would spill into the module type byte and 0x77 into the I/O type byte.
    const quint32 wideSerial = 0x12345678;
    const quint32 wideNumber = 0x77ABCDEF;
    // Address 0 is expected by no row, so a form that the switch does not know would fail.
    MyZvObject object(type, quint64(0));
    switch (form) {
    case 1:
        object = MyZvObject(type, Q_UINT64_C(0x1122334455667788));
        break;
    case 2:
        object = MyZvObject(type, quint32(0x2A000005), quint32(0x01000003));
        break;
    case 3:
        object = MyZvObject(type, ModuleType(42), wideSerial, TypeIoMyZvObject(1), wideNumber);
        break;
    case 4:
        // Forms 4 and 5 both take four arguments, so the explicit types of the arguments decide
        // which constructor runs.
        object = MyZvObject(type, ModuleType(42), wideSerial, quint32(0xDEADBEEF));
        break;
    case 5:
        object = MyZvObject(type, quint32(0xEF000000), TypeIoMyZvObject(61), wideNumber);
        break;
    }
    QCOMPARE(object.getZvObjType(), type);
    QCOMPARE(object.getExtendedAddr(), expected);
}

void TestMyZvObject::moduleAndIoIdentities()
{
    // A module has I/O type 0 and number 0, which leaves the low word empty: the address is
    // 0x2A00000500000000.
    const MyZvObject module(MyZvObject::ZvObjModule, ModuleType(42), quint32(5), TypeIoMyZvObject(0), quint32(0));
    QCOMPARE(module.getExtendedAddr(), (Q_UINT64_C(42) << 56) | (Q_UINT64_C(5) << 32));
    QCOMPARE(module.getExtendedAddr() & 0xFFFFFFFF, quint64(0));

    const MyZvIoObject io(NoModuleParent, TypeIoMyZvObject(1), 3);
    QCOMPARE(io.getZvObjType(), MyZvObject::ZvObjIo);
    QCOMPARE(io.getZvIoObjType(), TypeIoMyZvObject(1));
    QCOMPARE(io.getAbsAddr(), quint32((1 << 24) | 3));
    QCOMPARE(io.getExtendedAddr() >> 32, quint64(0xEF000000));
    // The rule most cases here rest on: the low word of the extended address equals the absolute
    // address.
    QCOMPARE(io.getExtendedAddr() & 0xFFFFFFFF, quint64(io.getAbsAddr()));
    QCOMPARE(io.getParentExtAddr(), NoModuleParent);

    // The parent keeps only its high word.
    const MyZvIoObject child(Q_UINT64_C(0x2A00000512345678), TypeIoMyZvObject(3), 0x1234567);
    QCOMPARE(child.getParentExtAddr(), Q_UINT64_C(0x2A00000500000000));
    // Number 0x1234567 needs 25 bits. It is cut to 0x234567 so that the type byte stays 3.
    QCOMPARE(child.getAbsAddr(), quint32(0x03234567));
    QCOMPARE(child.getExtendedAddr(), Q_UINT64_C(0x2A00000503234567));
}

void TestMyZvObject::ioSettersKeepLowWordInvariant()
{
    MyZvIoObject io(Q_UINT64_C(0x2A00000500000000), TypeIoMyZvObject(1), 7);

    // Changing the type must replace the top byte of the absolute address and the same byte in the
    // extended address, leaving number 7 and the module part alone.
    io.setIoType(TypeIoMyZvObject(3));
    QCOMPARE(io.getZvIoObjType(), TypeIoMyZvObject(3));
    QCOMPARE(io.getAbsAddr(), quint32(0x03000007));
    QCOMPARE(io.getExtendedAddr(), Q_UINT64_C(0x2A00000503000007));

    // 0x7F is dropped and only 0x123456 goes in, so the type byte 3 survives.
    io.updateIoSerial(0x7F123456);
    QCOMPARE(io.getAbsAddr(), quint32(0x03123456));
    QCOMPARE(io.getExtendedAddr(), Q_UINT64_C(0x2A00000503123456));

    // The parent field changes alone, low word included.
    io.setParentExtAddr(Q_UINT64_C(0x1100000099999999));
    // The constructor clears the low word of the parent, this setter does not. Afterwards the high
    // word 0x2A000005 of the extended address no longer matches the parent.
    QCOMPARE(io.getParentExtAddr(), Q_UINT64_C(0x1100000099999999));
    QCOMPARE(io.getExtendedAddr(), Q_UINT64_C(0x2A00000503123456));
}

void TestMyZvObject::updateModuleSerialKeepsTypeAndLowWord()
{
    MyZvObject object(MyZvObject::ZvObjIo, Q_UINT64_C(0x2A00000503000007));
    // The serial is cut to 24 bits, so 0xAB does not touch module type 0x2A. The old serial 5 is
    // replaced, not merged: or-ing it in would give 0x123457.
    object.updateModuleSerial(0xAB123456);
    QCOMPARE(object.getExtendedAddr(), Q_UINT64_C(0x2A12345603000007));
}

void TestMyZvObject::equality()
{
    const MyZvIoObject a(Q_UINT64_C(0x2A00000500000000), TypeIoMyZvObject(1), 3);
    MyZvIoObject b(a);
    QVERIFY(a == b);
    QVERIFY(!(a != b));

    // Only the parent differs now, the extended addresses still agree, so comparing two I/O
    // objects has to include the parent.
    b.setParentExtAddr(Q_UINT64_C(0x2A00000600000000));
    QVERIFY(a != b);
    QCOMPARE(b.getExtendedAddr(), a.getExtendedAddr());

    const MyZvObject x(MyZvObject::ZvObjModule, Q_UINT64_C(5));
    // The same address with another object type is a different object.
    QVERIFY(x != MyZvObject(MyZvObject::ZvObjIo, Q_UINT64_C(5)));
    QVERIFY(x == MyZvObject(MyZvObject::ZvObjModule, Q_UINT64_C(5)));
    // Deleting a MyZvIoObject through a MyZvObject pointer is defined only if the base destructor
    // is virtual.
    QVERIFY(std::has_virtual_destructor<MyZvObject>::value);
}

// Rows 0 and 6 both expect 0, so the returned type alone cannot tell a valid 0 from a refused
// number; the ok flag does.
void TestMyZvObject::validateObjectType_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("0") << 0 << 0 << true;
    QTest::newRow("2") << 2 << 2 << true;
    QTest::newRow("5") << 5 << 5 << true;
    QTest::newRow("6") << 6 << 0 << false;
    QTest::newRow("255") << 255 << 0 << false;
}

void TestMyZvObject::validateObjectType()
{
    QFETCH(int, raw);
    QFETCH(int, expected);
    QFETCH(bool, accepted);

    // Starts as the opposite of the expected flag, so a call that leaves it untouched fails.
    bool ok = !accepted;
    QCOMPARE(int(MyZvObject::validateObjectType(quint8(raw), &ok)), expected);
    QCOMPARE(ok, accepted);
    // The flag is optional, and leaving it out does not change the result.
    QCOMPARE(int(MyZvObject::validateObjectType(quint8(raw))), expected);
}

// The type is the top byte of the address: 0x44000001 gives 68. A byte without a listed type gives
// 0, whether it is a gap such as 0x16 (22) or lies beyond the end such as 0x45 (69).
void TestMyZvObject::ioTypeFromAbsoluteAddress_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("expected");

    QTest::newRow("relay") << quint32(0x01000003) << 1;
    QTest::newRow("zone, the highest type") << quint32(0x44000001) << 68;
    QTest::newRow("22 has no meaning") << quint32(0x16000001) << 0;
    QTest::newRow("48 has no meaning") << quint32(0x30000001) << 0;
    QTest::newRow("69 is past the last type") << quint32(0x45000001) << 0;
    QTest::newRow("memo kind byte") << quint32(0xFC00001A) << 0;
}

void TestMyZvObject::ioTypeFromAbsoluteAddress()
{
    QFETCH(quint32, address);
    QFETCH(int, expected);
    QCOMPARE(int(MyZvIoObject::getZvIoObjType(address)), expected);
}

// Compares with fixed bytes in both directions, since a plain round trip would not notice the
// writer and the reader changing together.
void TestMyZvObject::objectRecordGoldenBytes()
{
    const MyZvObject module(MyZvObject::ZvObjModule, ModuleType(42), quint32(5), TypeIoMyZvObject(0), quint32(0));
    const QByteArray golden = objectRecord(1, "2a00000500000000");
    QCOMPARE(golden.size(), 13);
    QCOMPARE(write(module), golden);

    // Type and address both differ from the record, so equality below proves that both were read.
    MyZvObject read_back(MyZvObject::ZvObjNone, quint64(0));
    qint64 consumed = 0;
    QCOMPARE(readMyZvObject(golden, read_back, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(13));
    QVERIFY(read_back == module);
    QCOMPARE(write(read_back), golden);
}

void TestMyZvObject::ioRecordGoldenBytes()
{
    const MyZvIoObject io(NoModuleParent, TypeIoMyZvObject(1), 3);
    // Version, type byte, absolute address, parent, then the 13-byte identity.
    const QByteArray golden = QByteArray::fromHex("00000001" "01" "01000003" "ef00000000000000")
        + objectRecord(2, "ef00000001000003");
    // 4 + 1 + 4 + 8 = 17 outer bytes, plus 13 for the embedded identity.
    QCOMPARE(golden.size(), 30);
    QCOMPARE(write(io), golden);

    MyZvIoObject read_back(0, TypeIoMyZvObject(0), 0);
    qint64 consumed = 0;
    QCOMPARE(readMyZvObject(golden, read_back, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(30));
    QVERIFY(read_back == io);
    QCOMPARE(write(read_back), golden);
}

void TestMyZvObject::streamOperatorsArePolymorphic()
{
    const MyZvIoObject io(Q_UINT64_C(0x2A00000500000000), TypeIoMyZvObject(59), 9);
    const MyZvObject& base = io;
    // 30 bytes and not 13: the operator follows the real type of the object behind the base
    // reference.
    QCOMPARE(write(base).size(), 30);
    QCOMPARE(write(base), write(io));
}

void TestMyZvObject::objectRecordRejectsBadType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("accepted");

    // A kind this program does not list is carried, logged, no longer refused.
    QTest::newRow("5 accepted") << 5 << true;
    QTest::newRow("6 carried") << 6 << false;
    QTest::newRow("200 carried") << 200 << false;
}

// Despite its name, the read succeeds in each row. Where validateObjectType turns 6 into 0, the
// reader keeps 6 in the object and takes the address as well; only the warning sets these rows
// apart.
void TestMyZvObject::objectRecordRejectsBadType()
{
    QFETCH(int, type);
    QFETCH(bool, accepted);

    MyZvObject object(MyZvObject::ZvObjModule, Q_UINT64_C(0x1111));
    // Qt Test fails a case whose announced message never arrives, so this also proves that the
    // warning is logged.
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Type of MyZvObject is not handled %1").arg(type)));
    const QDataStream::Status status = readMyZvObject(objectRecord(quint8(type), "2a00000500000000"), object);

    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(int(object.getZvObjType()), type);
    QCOMPARE(object.getExtendedAddr(), Q_UINT64_C(0x2A00000500000000));
}

// 22, 35 and 48 lie below the highest type 68, so an upper limit alone would let them through; 69
// is the first number past it.
void TestMyZvObject::ioRecordRejectsBadType_data()
{
    QTest::addColumn<int>("type");

    QTest::newRow("22") << 22;
    QTest::newRow("35") << 35;
    QTest::newRow("48") << 48;
    QTest::newRow("69") << 69;
}

void TestMyZvObject::ioRecordRejectsBadType()
{
    QFETCH(int, type);

    MyZvIoObject io(Q_UINT64_C(0x2A00000500000000), TypeIoMyZvObject(1), 7);
    const quint64 oldExtended = io.getExtendedAddr();
    // Address, parent and embedded identity all differ from those of io, so a value that leaked in
    // from the refused record would show.
    const QByteArray record = QByteArray::fromHex("00000001") + QByteArray(1, char(type))
        + QByteArray::fromHex("16000001" "3300000900000000") + objectRecord(2, "3300000916000001");

    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Type of MyZvIoObject is not handled %1").arg(type)));
    qint64 consumed = 0;
    QCOMPARE(readMyZvObject(record, io, &consumed), QDataStream::ReadCorruptData);
    // The embedded 13-byte identity stays unread.
    QCOMPARE(consumed, qint64(record.size() - 13));
    // Of the fields checked here, the type is the one that changes: it drops to 0, while the
    // absolute address keeps 1 in its top byte.
    QCOMPARE(io.getZvIoObjType(), TypeIoMyZvObject(0));
    QCOMPARE(io.getAbsAddr(), quint32(0x01000007));
    QCOMPARE(io.getParentExtAddr(), Q_UINT64_C(0x2A00000500000000));
    QCOMPARE(io.getExtendedAddr(), oldExtended);
}

void TestMyZvObject::unknownVersionLeavesObjectAndStream()
{
    MyZvObject object(MyZvObject::ZvObjModule, Q_UINT64_C(0x1111));
    // An unknown version is logged as a debug message, a cut record as a warning, so the message
    // type matters here.
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyZvObject not handled 2");
    qint64 consumed = 0;
    QCOMPARE(readMyZvObject(QByteArray::fromHex("00000002" "02" "2a00000500000000"), object, &consumed),
             QDataStream::ReadCorruptData);
    // Reading stops right after the version; the 9 bytes of the body stay in the stream.
    QCOMPARE(consumed, qint64(4));
    QCOMPARE(object.getZvObjType(), MyZvObject::ZvObjModule);
    QCOMPARE(object.getExtendedAddr(), Q_UINT64_C(0x1111));

    MyZvIoObject io(Q_UINT64_C(0x2A00000500000000), TypeIoMyZvObject(1), 7);
    const MyZvIoObject before(io);
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyZvIoObject not handled 0");
    // The record is also too short, yet the status is ReadCorruptData and not ReadPastEnd, because
    // the version is judged before the body is touched.
    QCOMPARE(readMyZvObject(QByteArray::fromHex("00000000" "03" "03000001"), io, &consumed),
             QDataStream::ReadCorruptData);
    QCOMPARE(consumed, qint64(4));
    QVERIFY(io == before);
}

// length is the number of bytes kept. The message gives version 0 while the version itself is cut
// and 1 once it has been read.
void TestMyZvObject::truncatedRecordLeavesObject_data()
{
    QTest::addColumn<bool>("ioRecord");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");

    const QString object = QStringLiteral("Unable to extract MyZvObject in version %1 !!");
    const QString io = QStringLiteral("Unable to extract MyZvIoObject in version %1 !!");
    QTest::newRow("identity: empty") << false << 0 << object.arg(0);
    QTest::newRow("identity: half a version") << false << 2 << object.arg(0);
    QTest::newRow("identity: no address") << false << 5 << object.arg(1);
    QTest::newRow("identity: address cut") << false << 12 << object.arg(1);
    QTest::newRow("I/O: no type") << true << 4 << io.arg(1);
    // 16 is one byte short of the 17 outer bytes, so the cut falls before the embedded identity.
    QTest::newRow("I/O: parent cut") << true << 16 << io.arg(1);
}

void TestMyZvObject::truncatedRecordLeavesObject()
{
    QFETCH(bool, ioRecord);
    QFETCH(int, length);
    QFETCH(QString, message);

    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    if (ioRecord) {
        MyZvIoObject io(Q_UINT64_C(0x2A00000500000000), TypeIoMyZvObject(1), 7);
        const MyZvIoObject before(io);
        const QByteArray full = write(MyZvIoObject(NoModuleParent, TypeIoMyZvObject(3), 9));
        QCOMPARE(readMyZvObject(full.left(length), io), QDataStream::ReadPastEnd);
        // At length 16 the type 3 and the address have already been read, yet neither may reach
        // the object.
        QVERIFY(io == before);
    } else {
        MyZvObject object(MyZvObject::ZvObjModule, Q_UINT64_C(0x1111));
        const QByteArray full = objectRecord(2, "2a00000500000000");
        QCOMPARE(readMyZvObject(full.left(length), object), QDataStream::ReadPastEnd);
        QCOMPARE(object.getZvObjType(), MyZvObject::ZvObjModule);
        QCOMPARE(object.getExtendedAddr(), Q_UINT64_C(0x1111));
    }
}

void TestMyZvObject::ioRecordTakesHighWordFromEmbeddedRecord()
{
    // The embedded identity disagrees with the outer fields: its high word is
    // kept, its low word gives way to the absolute address.
    const QByteArray record = QByteArray::fromHex("00000001" "03" "03000009" "2a00000500000000")
        + objectRecord(2, "1100000777777777");
    MyZvIoObject io(0, TypeIoMyZvObject(0), 0);
    QCOMPARE(readMyZvObject(record, io), QDataStream::Ok);
    // 0x11000007 comes from the embedded record and 0x03000009 from the outer address; 0x77777777
    // is dropped.
    QCOMPARE(io.getExtendedAddr(), Q_UINT64_C(0x1100000703000009));

    // An embedded record refused for its version refuses the whole identity.
    const QByteArray oldEmbedded = QByteArray::fromHex("00000001" "03" "03000009" "2a00000500000000")
        + QByteArray::fromHex("00000009" "02" "1100000777777777");
    MyZvIoObject other(Q_UINT64_C(0x5500000100000000), TypeIoMyZvObject(1), 1);
    const MyZvIoObject otherBefore(other);
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyZvObject not handled 9");
    QCOMPARE(readMyZvObject(oldEmbedded, other), QDataStream::ReadCorruptData);
    // The outer fields were complete and valid, but they must not stay once the embedded record is
    // refused.
    QVERIFY(other == otherBefore);
    QCOMPARE(other.getExtendedAddr(), Q_UINT64_C(0x5500000101000001));
}

void TestMyZvObject::setAbsAddrOnlyPatchesUnsetAddress()
{
    MyZvIoObject unset(Q_UINT64_C(0xFFFFFFFFFFFFFFFF), TypeIoMyZvObject(61), 0xFFFFFFFF);
    // Number 0xFFFFFFFF is cut to 24 bits under type 61 (0x3D), giving 0x3DFFFFFF, the 1040187391
    // of the message.
    QCOMPARE(unset.getAbsAddr(), quint32(0x3DFFFFFF));
    QTest::ignoreMessage(QtWarningMsg, "Patching AbsAddr from 1040187391 to 42");
    unset.setAbsAddr(42);
    QCOMPARE(unset.getAbsAddr(), quint32(42));
    // The low word follows the new address, the module part stays.
    QCOMPARE(unset.getExtendedAddr(), Q_UINT64_C(0xFFFFFFFF0000002A));

    // Only 24 bits survive: the type byte is cleared.
    MyZvIoObject wide(Q_UINT64_C(0xFFFFFFFF00000000), TypeIoMyZvObject(61), 0xFFFFFF);
    // The message shows the value as passed, 0x3D00002A, not the 0x2A that is stored.
    QTest::ignoreMessage(QtWarningMsg, "Patching AbsAddr from 1040187391 to 1023410218");
    wide.setAbsAddr(0x3D00002A);
    QCOMPARE(wide.getAbsAddr(), quint32(0x2A));

    // Parent and type are those of the object before it, so number 5 in place of 0xFFFFFF is what
    // makes the address count as set.
    MyZvIoObject set(Q_UINT64_C(0xFFFFFFFF00000000), TypeIoMyZvObject(61), 5);
    QTest::ignoreMessage(QtWarningMsg, "Absolute address is already set to 1023410181 !");
    set.setAbsAddr(42);
    QCOMPARE(set.getAbsAddr(), quint32(0x3D000005));
}

void TestMyZvObject::metaTypesAreRegistered()
{
    const MyZvIoObject io(0, TypeIoMyZvObject(1), 1);
    QCOMPARE(MyZvObject::metatypeName(), QStringLiteral("MyZvObject"));
    QCOMPARE(MyZvIoObject::metatypeName(), QStringLiteral("MyZvIoObject"));
    // These lookups stand before the explicit registration calls below, so the types must have
    // been registered by then. UnknownType means that nothing is registered under that name.
    for (const char* name : {"MyZvObject*", "QSharedPointer<MyZvObject>", "const MyZvObject*", "QList<MyZvObject*>",
                             "QList<QSharedPointer<MyZvObject>>", "MyZvIoObject*", "QSharedPointer<MyZvIoObject>",
                             "const MyZvIoObject*", "QList<MyZvIoObject*>", "QList<QSharedPointer<MyZvIoObject>>"}) {
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    }
    // Registering again is harmless.
    MyZvObject::registerMetaType();
    MyZvIoObject::registerMetaType();
}

// The include that follows brings in the moc code, needed because a Q_OBJECT class is defined in a
// source file.
AMBERVAULT_TEST_APPLESS(TestMyZvObject)
#include "tst_myzvobject.moc"
