/*
 * Runs the same script of small reads on a MyByteReader and on a QDataStream over the same bytes,
 * and requires the two traces to be equal. One template carries out a read on either of them, so a
 * difference in a trace comes from the readers and not from the test. Scripts can also switch to
 * the reader's own stream in mid-run, which shows whether position and status pass between the
 * two. The input is cut at every length, so each script also runs into the end at every place it
 * can. A last test pins a few results to fixed numbers, without the stream as a judge.
 */
#include "core/foundation/mybytereader.h"
#include "core/obx/myobxfiletools.h"
#include "core/obx/myparamngforobx.h"
#include "support/testmain.h"

#include <QIODevice>
#include <QtTest>

namespace {

// One read as a test script names it: "i32", "str", "raw:5", "skip:-3",
// "fail" (marks the reader corrupt), "reset", "peek:4", and "stream:<read>"
// for a read through the reader's stream.
// What a read gave: the value, the status and the position after it.
template <typename Number, typename Stream>
QString readNumberByteReaderTest(Stream& in)
{
    // The preset 0x5A shows what a failed read does to its target: a value left alone prints 90, a
    // value cleared prints 0.
    Number value = Number(0x5A);
    in >> value;
    // QString::number prints qint8 and quint8 as numbers too, so a byte such as 200 does not turn
    // into a character in the trace.
    return QString::number(value);
}

// Works on a QDataStream and on a MyByteReader alike, so it may use only calls that both have. The
// device is needed for "peek" alone; a caller that passes nullptr must keep "peek" away from here.
template <typename Stream>
QString readOneByteReaderTest(Stream& in, const QString& op, QIODevice* device)
{
    const QString name = op.section(QLatin1Char(':'), 0, 0);
    // An op without a colon gives an empty section, and toInt() makes that 0. A sign is kept:
    // "skip:-3" gives -3.
    const int count = op.section(QLatin1Char(':'), 1, 1).toInt();
    if (name == QLatin1String("i8"))
        return readNumberByteReaderTest<qint8>(in);
    if (name == QLatin1String("u8"))
        return readNumberByteReaderTest<quint8>(in);
    if (name == QLatin1String("i16"))
        return readNumberByteReaderTest<qint16>(in);
    if (name == QLatin1String("u16"))
        return readNumberByteReaderTest<quint16>(in);
    if (name == QLatin1String("i32"))
        return readNumberByteReaderTest<qint32>(in);
    if (name == QLatin1String("u32"))
        return readNumberByteReaderTest<quint32>(in);
    if (name == QLatin1String("i64"))
        return readNumberByteReaderTest<qint64>(in);
    if (name == QLatin1String("u64"))
        return readNumberByteReaderTest<quint64>(in);
    if (name == QLatin1String("bool")) {
        bool value = true;
        in >> value;
        return value ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (name == QLatin1String("str")) {
        QString text = QStringLiteral("old");
        in >> text;
        // Null and empty text are told apart, since the format stores them differently: length
        // 0xffffffff for null, 0 for empty.
        return text.isNull() ? QStringLiteral("<null>") : QLatin1Char('"') + text + QLatin1Char('"');
    }
    if (name == QLatin1String("raw")) {
        // One byte more than asked for, and at least one for a negative count, so that a write
        // past the requested length shows in the hex. "raw:3" over 01 02 03 gives "3 0102035a".
        QByteArray bytes(qMax(count, 0) + 1, '\x5A');
        const int read = in.readRawData(bytes.data(), count);
        return QString::number(read) + QLatin1Char(' ') + QString::fromLatin1(bytes.toHex());
    }
    if (name == QLatin1String("skip"))
        return QString::number(in.skipRawData(count));
    if (name == QLatin1String("fail")) {
        // QDataStream keeps its first failure: a status set while another failure stands is
        // ignored until resetStatus().
        in.setStatus(QDataStream::ReadCorruptData);
        return QString();
    }
    if (name == QLatin1String("reset")) {
        in.resetStatus();
        return QString();
    }
    if (name == QLatin1String("peek")) {
        QByteArray bytes(count, '\x5A');
        return QString::number(device->peek(bytes.data(), count)) + QLatin1Char(' ')
               + QString::fromLatin1(bytes.toHex());
    }
    return QStringLiteral("unknown op");
}

QString traceLineByteReaderTest(const QString& op, const QString& value, int status, qint64 position)
{
    return QStringLiteral("%1 -> %2 status %3 at %4").arg(op, value).arg(status).arg(position);
}

// The reads of script on a stream over bytes, as blocks are read.
QStringList streamTraceByteReaderTest(const QByteArray& bytes, const QStringList& script)
{
    // Declared before the stream, so that it is destroyed after the stream that points to it.
    MyObxFileTools::BytesDevice device;
    QDataStream in(device.open(bytes));
    MyParamNgForObx::prepareBlockStream(in);
    QStringList trace;
    for (const QString& op : script) {
        // Here every read goes through a stream already, so the prefix of seven characters is
        // dropped. The trace still names the full op, or its lines would differ from the reader's.
        const QString read = op.startsWith(QLatin1String("stream:")) ? op.mid(7) : op;
        const QString value = readOneByteReaderTest(in, read, in.device());
        trace << traceLineByteReaderTest(op, value, in.status(), in.device()->pos());
    }
    return trace;
}

// The same reads on a byte reader.
QStringList readerTraceByteReaderTest(const QByteArray& bytes, const QStringList& script)
{
    MyByteReader in(bytes);
    QStringList trace;
    for (const QString& op : script) {
        QString value;
        if (op.startsWith(QLatin1String("stream:"))) {
            // The stream lives only for this branch. Status and position are taken from the reader
            // further down, after it is gone, so whatever was read or set through it must have
            // reached the reader by then.
            MyByteReader::Stream stream(in);
            value = readOneByteReaderTest(stream.stream(), op.mid(7), stream.stream().device());
        } else if (op.startsWith(QLatin1String("peek:"))) {
            // The reader peeks by itself and has no device to hand over, so this op is handled
            // here, and the nullptr passed below is not used.
            const int count = op.mid(5).toInt();
            QByteArray peeked(count, '\x5A');
            value = QString::number(in.peek(peeked.data(), count)) + QLatin1Char(' ')
                    + QString::fromLatin1(peeked.toHex());
        } else {
            value = readOneByteReaderTest(in, op, nullptr);
        }
        trace << traceLineByteReaderTest(op, value, in.status(), in.position());
    }
    return trace;
}

// Lets a row write its input with the same stream settings that the expected trace is read with.
QByteArray streamedByteReaderTest(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    MyParamNgForObx::prepareBlockStream(out);
    write(out);
    return bytes;
}

} // namespace

class TestMyByteReader : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheStream_data();
    void readsAsTheStream();
    void bytesLeftAndEnd();
};

void TestMyByteReader::readsAsTheStream_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("script");

    // 32 bytes in all. The last one is 2 and is read as a bool, which covers a nonzero byte other
    // than 1.
    const QByteArray numbers = streamedByteReaderTest([](QDataStream& out) {
        out << qint8(-3) << quint8(200) << qint16(-2) << quint16(65000) << qint32(-70000) << quint32(4000000000u)
            << qint64(-5) << quint64(Q_UINT64_C(0x8000000000000001)) << true << qint8(2);
    });
    QTest::newRow("numbers") << numbers
                             << QStringList{"i8", "u8", "i16", "u16", "i32", "u32", "i64", "u64", "bool", "bool"};
    // The first nine reads take 31 of the 32 bytes, so the final i32 finds one byte and fails even
    // on the uncut input.
    QTest::newRow("numbers read as others")
        << numbers << QStringList{"u64", "i32", "u16", "i8", "bool", "i64", "u32", "i16", "u8", "i32"};

    // Four texts against five or six reads: the reads left over meet the end of the data.
    const QByteArray texts = streamedByteReaderTest([](QDataStream& out) {
        out << QStringLiteral("Hall \u00e9\u20ac") << QString() << QString(QLatin1String("")) << QStringLiteral("x");
    });
    QTest::newRow("texts") << texts << QStringList{"str", "str", "str", "str", "str"};
    QTest::newRow("texts through the stream")
        << texts << QStringList{"stream:str", "str", "stream:str", "stream:str", "str", "stream:str"};
    // An odd length, a length past the end, the longest length there is.
    QTest::newRow("odd text length") << QByteArray::fromHex("0000000300410042") << QStringList{"str", "i8", "str"};
    // The length says 0x10, which is 16 bytes, but four follow.
    QTest::newRow("text past the end") << QByteArray::fromHex("0000001000410042") << QStringList{"str", "i8"};
    // 0xffffffff stands for null text, so 0xfffffffe is the largest length that claims any
    // characters. Only four bytes follow it.
    QTest::newRow("huge text") << QByteArray::fromHex("fffffffe00410042") << QStringList{"str", "u16"};

    const QByteArray raw = QByteArray::fromHex("0102030405060708090a0b0c");
    // After raw:3, skip:2 and raw:4 the position is 9 of 12, so skip:9 asks for more than the
    // three bytes left.
    QTest::newRow("raw and skip") << raw
                                  << QStringList{"raw:3", "skip:2", "raw:0", "skip:0", "raw:4", "skip:9", "raw:2"};
    QTest::newRow("negative lengths")
        << raw << QStringList{"raw:-1", "skip:-1", "i8", "skip:-3", "reset", "raw:-4", "reset", "i8"};
    QTest::newRow("reads go on after a failure")
        << raw << QStringList{"i8", "fail", "i16", "str", "reset", "u32", "fail", "fail", "reset", "raw:20", "i8"};
    QTest::newRow("peek") << raw << QStringList{"peek:4", "i16", "peek:0", "skip:8", "peek:4", "i8", "peek:1"};
    // "fail" comes before a read through the stream, and "stream:fail" before a read by the
    // reader, so a status is carried over in both directions; the same goes for the two resets.
    QTest::newRow("stream and reader in turn")
        << numbers
        << QStringList{"i8", "stream:u8", "stream:i16", "u16", "fail", "stream:i32", "reset", "stream:reset",
                       "u32", "stream:i64", "stream:fail", "u64", "stream:raw:4"};
    QTest::newRow("nothing") << QByteArray() << QStringList{"i32", "str", "raw:1", "skip:1", "stream:i8", "bool"};
}

void TestMyByteReader::readsAsTheStream()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, script);

    // Whole, and cut at every length.
    for (int length = bytes.size(); length >= 0; --length) {
        const QByteArray cut = bytes.left(length);
        const QStringList expected = streamTraceByteReaderTest(cut, script);
        const QStringList actual = readerTraceByteReaderTest(cut, script);
        // QCOMPARE names only the first differing entry of two lists. The full traces show the
        // reads that led up to it.
        if (actual != expected) {
            qWarning().noquote() << "Cut at" << length << "\nstream:\n" << expected.join(QLatin1Char('\n'))
                                 << "\nreader:\n" << actual.join(QLatin1Char('\n'));
        }
        QCOMPARE(actual, expected);
    }
}

void TestMyByteReader::bytesLeftAndEnd()
{
    MyByteReader in(QByteArray::fromHex("000000010203"));
    QCOMPARE(in.size(), qint64(6));
    QCOMPARE(in.bytesLeft(), qint64(6));
    QVERIFY(!in.atEnd());
    qint32 value = 0;
    in >> value;
    QCOMPARE(value, 1);
    // The next read needs four bytes and finds two. It must give 0, use up those two and report
    // the end.
    QCOMPARE(in.bytesLeft(), qint64(2));
    in >> value;
    QCOMPARE(value, 0);
    QVERIFY(in.atEnd());
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    // The first failure stays.
    in.setStatus(QDataStream::ReadCorruptData);
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included here, below the
// class.
AMBERVAULT_TEST_APPLESS(TestMyByteReader)
#include "tst_mybytereader.moc"
