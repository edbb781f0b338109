/*
 * Checks the stored form of four records: the bytes each writes, what it reads back, and which
 * bytes it refuses. Helpers build the expected bytes word by word, so the layout is fixed here
 * independently of the code that writes it. For the current record, a QDataStream, a MyByteReader
 * and a view over the raw bytes must agree, on damaged input too. The tests share two pieces of
 * global state: Qt's type registry, filled once before the first test, and the log repeat budgets,
 * forgotten before each data row.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mybytereader.h"
#include "core/obx/myobxfiletools.h"
#include "core/obx/myparamngforobx.h"
#include "core/obx/myparamngioobx.h"
#include "core/obx/myparamngmoduleobx.h"
#include "core/obx/myupok01associatemodulelistobx.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QMetaEnum>
#include <QtTest>

#include <limits>

namespace {

// Big-endian bytes of the given 32-bit values.
QByteArray paramNgWords(std::initializer_list<quint32> words)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Each word must go out as a quint32, because the operand's type sets the width: a 64-bit
    // value would take eight bytes and shift every field after it.
    for (const quint32 word : words)
        out << word;
    return bytes;
}

// Takes any type with a QDataStream output operator. Callers compare the whole result, so an extra
// or lacking byte fails as well as a wrong one.
template <typename Record>
QByteArray paramNgStreamed(const Record& record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << record;
    return bytes;
}

// No field has its default value, so a field that is skipped when writing, or left over after
// reading, shows up in a comparison.
MyParamNgForObx paramNgSample()
{
    MyParamNgForObx record;
    record.setModuleAdr(0x06000012);
    record.setTypeIo(QBaseIoDefs::TypeTorIo);
    record.setOffsetIo(3);
    record.setData(QByteArray("\x01\x02\x03", 3));
    return record;
}

// What reading a record left: status, bytes taken, the record (its block
// told null from empty) and the log lines.
QString paramNgOutcome(int status, qint64 taken, const MyParamNgForObx& record, const QStringList& lines)
{
    // The row "version 1" read whole gives "status 0 taken 22 record 100663314 1 3 6162 lines ",
    // as five words and two bytes make 22. The log lines go in last, so a percent sign with a
    // digit in them is not taken for a placeholder.
    return QStringLiteral("status %1 taken %2 record %3 %4 %5 %6%7 lines %8")
        .arg(status)
        .arg(taken)
        .arg(record.getModuleAdr())
        .arg(int(record.getTypeIo()))
        .arg(record.getOffsetIo())
        .arg(QString::fromLatin1(record.getData().toHex()), record.getData().isNull() ? "null" : "")
        .arg(lines.join(QLatin1Char('|')));
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test
// but supplies the rows for the slot named before the suffix, and init() runs before each of those
// rows.
class TestMyParamNgForObx : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void currentRecordLayout();
    void readVersions_data();
    void readVersions();
    void byteReaderReadsAsTheStream_data();
    void byteReaderReadsAsTheStream();
    void unhandledIoTypeDropsTheItem_data();
    void unhandledIoTypeDropsTheItem();
    void typeIoValuesAsTheEnumeration();
    void equalityAndClear();
    void oldRecordsLayout();
    void oldRecordsRefuseOtherVersions();
    void oldIoRecordTakesUnknownTypeAsNone();
    void associationLayoutAndLimits();
    void recordsTravelAsQtData();
    void everyFormIsRegistered_data();
    void everyFormIsRegistered();
};

// Each case expects its own lines, whatever ran just before it.
void TestMyParamNgForObx::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMyParamNgForObx::initTestCase()
{
    // Runs once, ahead of the tests. QMetaType::load, the streaming of a QVariant and the lookup
    // by name all work through the run-time type registry, so they depend on this having been
    // done.
    MyObxManager::registerMetaType();
}

void TestMyParamNgForObx::currentRecordLayout()
{
    // The words are version, module address, I/O type, offset and block length, followed by the
    // raw block: 20 + 3 = 23 bytes. New records are written as version 1, although version 2 is
    // read too.
    const QByteArray expected = paramNgWords({1, 0x06000012, 1, 3, 3}) + QByteArray("\x01\x02\x03", 3);
    QCOMPARE(paramNgStreamed(paramNgSample()), expected);

    // A null block is written as the framework's null array and read back empty.
    MyParamNgForObx empty;
    QCOMPARE(paramNgStreamed(empty), paramNgWords({1, 0, 0, 0, 0xFFFFFFFF}));
    // Reading into a filled record proves that the empty values replace the old ones, the block
    // included.
    MyParamNgForObx read = paramNgSample();
    // The temporary array may go away at the end of this statement, since a QDataStream built on a
    // const QByteArray keeps its own shared copy.
    QDataStream in(paramNgStreamed(empty));
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read, empty);
}

void TestMyParamNgForObx::readVersions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("data");

    // QDataStream::Ok is an enumerator while the column is an int, and QTest checks the type of
    // each value streamed into a row, so the status is converted first.
    const int ok = QDataStream::Ok;
    QTest::newRow("version 1") << paramNgWords({1, 0x06000012, 1, 3, 2}) + QByteArray("ab") << ok
                               << QByteArray("ab");
    QTest::newRow("version 2") << paramNgWords({2, 0x06000012, 1, 3, 2}) + QByteArray("ab") << ok
                               << QByteArray("ab");
    QTest::newRow("version 2, length 0") << paramNgWords({2, 0x06000012, 1, 3, 0}) << ok << QByteArray();
    // Refused before anything is sized: the record stays as it was.
    QTest::newRow("version 2, length beyond the bytes left")
        << paramNgWords({2, 0x06000012, 1, 3, 0x7FFFFFF0}) + QByteArray("ab") << int(QDataStream::ReadPastEnd)
        << QByteArray("old");
    // As a signed number 0xFFFFFFFE is -2, which is corrupt data. The 0x7FFFFFF0 of the
    // neighbouring rows is positive, so there the bytes simply run out and the status is
    // ReadPastEnd.
    QTest::newRow("version 2, negative length") << paramNgWords({2, 0x06000012, 1, 3, 0xFFFFFFFE})
                                                << int(QDataStream::ReadCorruptData) << QByteArray("old");
    QTest::newRow("version 1, length beyond the bytes left")
        << paramNgWords({1, 0x06000012, 1, 3, 0x7FFFFFF0}) << int(QDataStream::ReadPastEnd) << QByteArray("old");
    // These eight bytes hold a complete version and address, yet readVersions() expects the
    // address to still be 0. Fields may therefore reach the record only once the whole item has
    // been read.
    QTest::newRow("version 1, cut in the numbers") << paramNgWords({1, 0x06000012}) << int(QDataStream::ReadPastEnd)
                                                   << QByteArray("old");
}

void TestMyParamNgForObx::readVersions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QByteArray, data);

    MyParamNgForObx record;
    // The block "old" and the default address 0 mark an untouched record; the refused rows expect
    // both to survive.
    record.setData(QByteArrayLiteral("old"));
    QDataStream in(bytes);
    in >> record;
    QCOMPARE(int(in.status()), status);
    // QByteArray's comparison treats null and empty as equal, so this cannot tell them apart.
    // paramNgOutcome() does so for the tests that need it.
    QCOMPARE(record.getData(), data);
    if (status == QDataStream::Ok) {
        QCOMPARE(record.getModuleAdr(), 0x06000012u);
        QCOMPARE(record.getTypeIo(), QBaseIoDefs::TypeTorIo);
        QCOMPARE(record.getOffsetIo(), 3u);
    } else {
        QCOMPARE(record.getModuleAdr(), 0u);
    }
}

void TestMyParamNgForObx::byteReaderReadsAsTheStream_data()
{
    // Brings in the rows together with their three columns. Rows added below must fill status and
    // data as well, although the test fetches only the bytes and takes its expected outcome from
    // the stream.
    readVersions_data();
    QTest::newRow("unhandled I/O type") << paramNgWords({1, 0x06000012, 0x7777, 3, 2}) + QByteArray("ab")
                                        << int(QDataStream::ReadCorruptData) << QByteArray();
    QTest::newRow("null block") << paramNgWords({1, 0x06000012, 1, 3, 0xFFFFFFFF}) << int(QDataStream::Ok)
                                << QByteArray();
    QTest::newRow("unknown version") << paramNgWords({3, 0x06000012, 1, 3, 0}) << int(QDataStream::ReadCorruptData)
                                     << QByteArray();
    // A block with bytes after it, as in a longer value: only its own taken.
    QTest::newRow("version 1, bytes after") << paramNgWords({1, 0x06000012, 1, 3, 2}) + QByteArray("abcd")
                                            << int(QDataStream::Ok) << QByteArray("ab");
    // The length 1 takes only "a", so reading must stop after 21 bytes and leave "bcd" for
    // whatever follows.
    QTest::newRow("version 2, bytes after") << paramNgWords({2, 0x06000012, 1, 3, 1}) + QByteArray("abcd")
                                            << int(QDataStream::Ok) << QByteArray("a");
    QTest::newRow("version 2, negative length") << paramNgWords({2, 0x06000012, 1, 3, 0x80000000}) + QByteArray("ab")
                                                << int(QDataStream::ReadCorruptData) << QByteArray();
}

// The project reader reads these records straight from their bytes: the same
// record, status, bytes taken and log lines as the stream, whole, cut at every
// length and with any byte changed.
void TestMyParamNgForObx::byteReaderReadsAsTheStream()
{
    QFETCH(QByteArray, bytes);
    const QList<QByteArray> variants = TestStreams::damagedForms(bytes, QByteArray::fromHex("00010280ff"));
    const int typeId = qMetaTypeId<MyParamNgForObx>();
    for (const QByteArray& variant : qAsConst(variants)) {
        MyParamNgForObx byStream;
        QString expected;
        {
            // init() runs once per row, but each variant is read three times here. Without a reset
            // before each reading, a line already logged by one could be held back in the next,
            // and the outcomes would differ for that reason alone.
            MyLogRepeats::forgetBudgetsForTest();
            TestLog::Lines lines(false);
            MyObxFileTools::BytesDevice device;
            QDataStream in(device.open(variant));
            in.setVersion(QDataStream::Qt_5_15);
            // The result says whether the type has stream operators registered, not whether the
            // bytes were good, so it must be true for damaged variants too. Their failure shows in
            // the stream's status.
            QVERIFY(QMetaType::load(in, typeId, &byStream));
            expected = paramNgOutcome(in.status(), in.device()->pos(), byStream, lines.lines());
        }
        MyParamNgForObx byReader;
        QString actual;
        {
            MyLogRepeats::forgetBudgetsForTest();
            TestLog::Lines lines(false);
            MyByteReader in(variant);
            byReader.deSerialize(in);
            actual = paramNgOutcome(in.status(), in.position(), byReader, lines.lines());
        }
        QCOMPARE(actual, expected);
        // The opening's form: the block's bytes left where they lie.
        MyParamNgForObx::View view;
        QString viewed;
        {
            MyLogRepeats::forgetBudgetsForTest();
            TestLog::Lines lines(false);
            MyByteReader in(variant.constData(), variant.size());
            MyParamNgForObx::deSerializeView(in, view);
            // The view is copied into a record so that the same outcome text can be built from it.
            // After a refused read the view must therefore look like a default record, as byStream
            // does.
            MyParamNgForObx asRecord;
            asRecord.setModuleAdr(view.getModuleAdr());
            asRecord.setTypeIo(view.getTypeIo());
            asRecord.setOffsetIo(view.getOffsetIo());
            // fromRawData() does not copy, which is fine while variant outlives asRecord. A null
            // pointer gives a null array, so the outcome still tells a null block from an empty
            // one.
            asRecord.setData(QByteArray::fromRawData(view.data, view.size));
            viewed = paramNgOutcome(in.status(), in.position(), asRecord, lines.lines());
        }
        QCOMPARE(viewed, expected);
        // With a null pointer there is no block to place. Otherwise both ends must lie within
        // variant, which proves that the view points into the caller's bytes and is valid only as
        // long as they are.
        if (view.data) {
            QVERIFY(view.data >= variant.constData());
            QVERIFY(view.data + view.size <= variant.constData() + variant.size());
        }
        const MyParamNgForObx::View again = byStream.view();
        QCOMPARE(QByteArray::fromRawData(again.data, again.size), byStream.getData());
        QCOMPARE(again.getModuleAdr(), byStream.getModuleAdr());
    }
}

void TestMyParamNgForObx::unhandledIoTypeDropsTheItem_data()
{
    QTest::addColumn<quint32>("typeIo");
    QTest::addColumn<quint32>("version");
    QTest::newRow("22, version 1") << 22u << 1u;
    QTest::newRow("69, version 1") << 69u << 1u;
    QTest::newRow("22, version 2") << 22u << 2u;
    QTest::newRow("negative") << 0xFFFFFFFFu << 1u;
}

void TestMyParamNgForObx::unhandledIoTypeDropsTheItem()
{
    QFETCH(quint32, typeIo);
    QFETCH(quint32, version);
    MyParamNgForObx record = paramNgSample();
    // The record starts with the sample's values, so a partial read would show: the bytes carry
    // another address, another offset and another block.
    const MyParamNgForObx before = record;
    QDataStream in(paramNgWords({version, 0x0600ab12, typeIo, 0, 1}) + QByteArray("x"));
    // The message must be announced before the read, and the test fails if it does not come. The
    // type is printed as a signed number, so 0xFFFFFFFF appears as -1, and the address keeps its
    // leading zero and lower-case digits.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("MyParamNgForObx: Unhandled IO type %1 for module 0x0600ab12")
                                        .arg(qint32(typeIo))));
    in >> record;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(record, before);
}

void TestMyParamNgForObx::typeIoValuesAsTheEnumeration()
{
    const QMetaEnum typeIo = QMetaEnum::fromType<QBaseIoDefs::TypeIo>();
    // The far values catch a check that narrows its argument: cut to 16 bits, 65536 would become
    // 0, the number an empty record writes for its type.
    QList<qint32> values{std::numeric_limits<qint32>::min(), -256, 1000, 65535, 65536, 0x7FFFFFFF};
    for (qint32 value = -300; value < 600; ++value)
        values.append(value);
    // Adds each enumerator with both neighbours, so the edges of every run of values are tried
    // even outside the range above.
    for (int i = 0; i < typeIo.keyCount(); ++i)
        values << typeIo.value(i) << typeIo.value(i) + 1 << typeIo.value(i) - 1;
    for (const qint32 value : qAsConst(values)) {
        // The enumeration's own meta data is the reference. If an enumerator is added and
        // isTypeIoValue() does not follow, the test fails and names that value.
        if (MyParamNgForObx::isTypeIoValue(value) != (typeIo.valueToKey(value) != nullptr))
            QFAIL(qPrintable(QStringLiteral("%1 answered as not the enumeration does").arg(value)));
    }
}

void TestMyParamNgForObx::equalityAndClear()
{
    const MyParamNgForObx sample = paramNgSample();
    MyParamNgForObx copy;
    copy = sample;
    QVERIFY(copy == sample);
    QVERIFY(!(copy != sample));
    copy.setOffsetIo(4);
    QVERIFY(copy != sample);
    copy = sample;
    // The shorter block is a prefix of the sample's, so equality has to take the length into
    // account and not just the leading bytes.
    copy.setData(QByteArray("\x01\x02", 2));
    QVERIFY(copy != sample);
    copy.clear();
    QCOMPARE(copy, MyParamNgForObx());
    QCOMPARE(copy.getModuleAdr(), 0u);
    QCOMPARE(copy.getTypeIo(), QBaseIoDefs::TypeUnknown);
    QVERIFY(copy.getData().isEmpty());
    QCOMPARE(QByteArray(MyParamNgForObx::metatypeName()), QByteArray("MyParamNgForObx"));
}

void TestMyParamNgForObx::oldRecordsLayout()
{
    MyParamNgIoObx io;
    io.setModuleAdr(0x06000012);
    io.setTypeIo(QBaseIoDefs::TypeDimIo);
    io.setOffsetIo(2);
    io.setData("zz");
    // The same five words as version 1 of the current record, with 3 as the number of TypeDimIo.
    QCOMPARE(paramNgStreamed(io), paramNgWords({1, 0x06000012, 3, 2, 2}) + QByteArray("zz"));
    MyParamNgIoObx ioRead;
    QDataStream ioIn(paramNgStreamed(io));
    ioIn >> ioRead;
    QCOMPARE(ioIn.status(), QDataStream::Ok);
    QCOMPARE(ioRead, io);

    MyParamNgModuleObx module;
    module.setModuleAdr(0x06000012);
    module.setData("q");
    // This record has neither type nor offset: version, address and length, then the block, 13
    // bytes in all.
    QCOMPARE(paramNgStreamed(module), paramNgWords({1, 0x06000012, 1}) + QByteArray("q"));
    MyParamNgModuleObx moduleRead;
    QDataStream moduleIn(paramNgStreamed(module));
    moduleIn >> moduleRead;
    QCOMPARE(moduleIn.status(), QDataStream::Ok);
    QCOMPARE(moduleRead, module);
    moduleRead.setData("r");
    QVERIFY(moduleRead != module);
    QCOMPARE(QByteArray(MyParamNgIoObx::metatypeName()), QByteArray("MyParamNgIoObx"));
    QCOMPARE(QByteArray(MyParamNgModuleObx::metatypeName()), QByteArray("MyParamNgModuleObx"));
}

void TestMyParamNgForObx::oldRecordsRefuseOtherVersions()
{
    MyParamNgIoObx io;
    // Version 2 is valid for the current record but not for this one, which knows only version 1.
    QDataStream ioIn(paramNgWords({2, 0x06000012, 3, 2, 0}));
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyParamNgIoObx not handled 2");
    ioIn >> io;
    QCOMPARE(ioIn.status(), QDataStream::ReadCorruptData);
    QCOMPARE(io, MyParamNgIoObx());

    MyParamNgModuleObx module;
    QDataStream moduleIn(paramNgWords({0, 0x06000012, 0}));
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyParamNgModuleObx not handled 0");
    moduleIn >> module;
    QCOMPARE(moduleIn.status(), QDataStream::ReadCorruptData);
    QCOMPARE(module, MyParamNgModuleObx());

    MyParamNgForObx current;
    QDataStream currentIn(paramNgWords({3, 0x06000012, 1, 0, 0}));
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyParamNgForObx not handled 3");
    currentIn >> current;
    QCOMPARE(currentIn.status(), QDataStream::ReadCorruptData);
    QCOMPARE(current, MyParamNgForObx());

    // A cut block changes nothing.
    MyParamNgModuleObx cut;
    // The length announces 8 bytes and 3 are there. The address before it is complete but must not
    // be stored either.
    QDataStream cutIn(paramNgWords({1, 0x06000012, 8}) + QByteArray("abc"));
    cutIn >> cut;
    QCOMPARE(cutIn.status(), QDataStream::ReadPastEnd);
    QCOMPARE(cut, MyParamNgModuleObx());
}

void TestMyParamNgForObx::oldIoRecordTakesUnknownTypeAsNone()
{
    MyParamNgIoObx io;
    // Type 22 makes the current record refuse the whole item. This older one reads on, replaces
    // the type with TypeUnknown and keeps offset and block.
    QDataStream in(paramNgWords({1, 0x06000012, 22, 5, 1}) + QByteArray("k"));
    in >> io;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(io.getTypeIo(), QBaseIoDefs::TypeUnknown);
    QCOMPARE(io.getOffsetIo(), 5u);
    QCOMPARE(io.getData(), QByteArray("k"));
}

void TestMyParamNgForObx::associationLayoutAndLimits()
{
    MyUpok01AssociateModuleListObx association;
    association.setModuleAdr(0x5E000001);
    association.setAssociatedModuleAbsoAdr({0xF5000001, 0xF5000002});
    QCOMPARE(paramNgStreamed(association), paramNgWords({1, 0x5E000001, 2, 0xF5000001, 0xF5000002}));
    MyUpok01AssociateModuleListObx read;
    QDataStream in(paramNgStreamed(association));
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read, association);

    // Same values in another order are another list.
    MyUpok01AssociateModuleListObx swapped = association;
    swapped.setAssociatedModuleAbsoAdr({0xF5000002, 0xF5000001});
    QVERIFY(swapped != association);

    // A count beyond the bytes left is refused before anything is sized.
    MyUpok01AssociateModuleListObx refused;
    // At four bytes a value, 0x40000000 values need 0x100000000 bytes, which is 0 in 32 bits. A
    // size check multiplying in 32 bits would let this count through.
    QDataStream hugeIn(paramNgWords({1, 0x5E000001, 0x40000000, 0xF5000001}));
    hugeIn >> refused;
    QCOMPARE(hugeIn.status(), QDataStream::ReadPastEnd);
    QCOMPARE(refused, MyUpok01AssociateModuleListObx());

    QDataStream otherIn(paramNgWords({2, 0x5E000001, 0}));
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyUpok01AssociateModuleListObx not handled 2");
    // The record is still at its defaults after the refusal above, so it can serve again to show
    // that an unknown version stores nothing.
    otherIn >> refused;
    QCOMPARE(refused, MyUpok01AssociateModuleListObx());
}

void TestMyParamNgForObx::recordsTravelAsQtData()
{
    // Each record goes through a QtData line and comes back as itself.
    MyParamNgIoObx io;
    io.setModuleAdr(0x06000012);
    io.setTypeIo(QBaseIoDefs::TypeTorIo);
    MyParamNgModuleObx module;
    module.setModuleAdr(0x06000013);
    MyUpok01AssociateModuleListObx association;
    association.setModuleAdr(0x5E000001);
    association.setAssociatedModuleAbsoAdr({1, 2, 3});
    const QList<QVariant> values = {QVariant::fromValue(paramNgSample()), QVariant::fromValue(io),
                                    QVariant::fromValue(module), QVariant::fromValue(association)};
    for (const QVariant& value : values) {
        const QByteArray line = MyObxFileWriter::qtDataLine(value);
        QVERIFY(line.endsWith("\r\n"));
        // The line is the hex text of a streamed QVariant, so decoding it gives bytes that a
        // QDataStream can read directly.
        QDataStream in(QByteArray::fromHex(line.trimmed()));
        QVariant read;
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        // For a custom type the stream carries the type's name, and reading looks that name up in
        // the registry to create the value.
        QCOMPARE(QByteArray(read.typeName()), QByteArray(value.typeName()));
        // In Qt 5, QVariant uses a custom type's own comparison only if comparators were
        // registered for it. Without them, two separately held values count as different even when
        // their contents match.
        QCOMPARE(read, value);
    }
}

void TestMyParamNgForObx::everyFormIsRegistered_data()
{
    QTest::addColumn<QString>("name");
    // Four records in seven forms each give 28 rows, named after the form so that a failure shows
    // which registration is lacking.
    for (const char* record :
         {"MyParamNgForObx", "MyParamNgIoObx", "MyParamNgModuleObx", "MyUpok01AssociateModuleListObx"}) {
        const QString base = QLatin1String(record);
        for (const QString& form :
             {base, base + QLatin1String("*"), QLatin1String("const ") + base + QLatin1String("*"),
              QLatin1String("QSharedPointer<") + base + QLatin1Char('>'),
              QLatin1String("QList<") + base + QLatin1Char('>'), QLatin1String("QList<") + base + QLatin1String("*>"),
              QLatin1String("QList<QSharedPointer<") + base + QLatin1String(">>")})
            QTest::newRow(qPrintable(form)) << form;
    }
}

void TestMyParamNgForObx::everyFormIsRegistered()
{
    QFETCH(QString, name);
    // The registry keeps names in Qt's normalized spelling, so the name is brought into that form
    // before the lookup. A name that is not registered gives UnknownType.
    QVERIFY(QMetaType::type(QMetaObject::normalizedType(qPrintable(name))) != QMetaType::UnknownType);
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after it
// for its meta-object code to be compiled.
AMBERVAULT_TEST_APPLESS(TestMyParamNgForObx)
#include "tst_myparamngforobx.moc"
