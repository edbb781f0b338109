/*
 * Writes the same values once through a QDataStream and once through a MyByteWriter, and requires
 * equal bytes and equal status. A single template holds the values of each case, so both sides get
 * the same calls in the same order. Every case runs on a new writer and again on one that was
 * filled, failed and cleared, which shows that nothing old comes through. Two further tests cover
 * the room kept by clear() and two writers whose streams are open at the same time.
 */
#include "core/foundation/mybytewriter.h"
#include "support/testmain.h"

#include <QDateTime>
#include <QtTest>

#include <limits>

namespace {

// Each case has one row in the data table and one branch in the switch. It travels as an int, a
// type that test data can hold without registration.
enum CaseByteWriter {
    WriterIntegers,
    WriterLimits,
    WriterBools,
    WriterFloats,
    WriterDoubles,
    WriterNullText,
    WriterEmptyText,
    WriterAsciiText,
    WriterAccentedText,
    WriterSurrogateText,
    WriterLongText,
    WriterNullBytes,
    WriterEmptyBytes,
    WriterBytes,
    WriterRawData,
    WriterNegativeRawData,
    WriterMinusOneRawData,
    WriterLengthAndBytes,
    WriterRecordThenValues,
    WriterAfterFailure,
};

// The same values, written by a stream or by a writer.
template <typename Stream>
void writeCaseByteWriter(Stream& out, int kind)
{
    switch (CaseByteWriter(kind)) {
    case WriterIntegers:
        // qint8(-2) and quint8(0xFE) give the same byte, FE: the sign must not change what is
        // written. -70000 comes out as FFFEEE90.
        out << qint8(-2) << quint8(0xFE) << qint16(-300) << quint16(0xBEEF) << qint32(-70000) << quint32(0xDEADBEEF)
            << qint64(-5000000000LL) << quint64(0x0123456789ABCDEFULL);
        break;
    case WriterLimits:
        out << std::numeric_limits<qint8>::min() << std::numeric_limits<qint16>::min()
            << std::numeric_limits<qint32>::min() << std::numeric_limits<qint64>::min()
            << std::numeric_limits<quint64>::max();
        break;
    case WriterBools:
        out << true << false << true;
        break;
    case WriterFloats:
        // A stream of the version used here writes a float as a double by default, so 1.5f takes
        // eight bytes, 3FF8000000000000. A writer that put out four would fail.
        out << 1.5f << -0.0f << std::numeric_limits<float>::max() << std::numeric_limits<float>::infinity();
        break;
    case WriterDoubles:
        out << 0.1 << -1e300 << std::numeric_limits<double>::denorm_min();
        break;
    case WriterNullText:
        // Null text is the length FFFFFFFF alone; the empty text of the next case is the length
        // 00000000.
        out << QString();
        break;
    case WriterEmptyText:
        out << QString(QLatin1String(""));
        break;
    case WriterAsciiText:
        out << QStringLiteral("Kitchen light");
        break;
    case WriterAccentedText:
        out << QStringLiteral("Entr\u00e9e \u00e0 l'\u00e9tage");
        break;
    case WriterSurrogateText:
        // The first character lies outside the 16-bit range and becomes the pair D83D DCA1. With "
        // lamp" that makes seven units, so the length written is 14.
        out << QString::fromUtf8("\xF0\x9F\x92\xA1 lamp");
        break;
    case WriterLongText:
        // 140000 bytes of text after the four of the length, to make the writer grow far.
        out << QString(70000, QChar(0x20AC));
        break;
    case WriterNullBytes:
        out << QByteArray();
        break;
    case WriterEmptyBytes:
        out << QByteArray("");
        break;
    case WriterBytes:
        // A zero byte inside the data shows that the length counts, not a terminator.
        out << QByteArray::fromHex("00ff7f80") << QByteArray(5000, 'x');
        break;
    case WriterRawData:
        // Raw data gets no length in front: the bytes are 61 62 63, nothing for the empty call,
        // then 00000007.
        out.writeRawData("abc", 3);
        out.writeRawData("", 0);
        out << qint32(7);
        break;
    case WriterNegativeRawData:
        // The device returns -1 for any negative length, and the stream compares that with the
        // length asked for. For -2 they differ, so the status becomes WriteFailed and the 7 is
        // dropped.
        out.writeRawData("abc", -2);
        out << qint32(7);
        break;
    case WriterMinusOneRawData:
        // Here the returned -1 equals the length, so the status stays Ok and the 7 is written.
        // That is why -1 has a case of its own.
        out.writeRawData("abc", -1);
        out << qint32(7);
        break;
    case WriterLengthAndBytes:
        // Unlike raw data, each call puts its length first: 00000005 and the text, then 00000000
        // alone.
        out.writeBytes("hello", 5);
        out.writeBytes("", 0);
        break;
    case WriterRecordThenValues:
        // A value on either side of the record shows that the record lands between them, in order.
        out << qint32(1);
        MyByteWriter::writeRecord(out, QDateTime(QDate(2026, 12, 15), QTime(16, 30), Qt::UTC));
        out << QStringLiteral("after");
        break;
    case WriterAfterFailure:
        // Only this 1 may appear in the output; whatever follows the failure must be dropped by
        // both sides.
        out << qint32(1);
        out.setStatus(QDataStream::WriteFailed);
        out << qint32(2) << QStringLiteral("lost") << QByteArray("lost");
        out.writeRawData("lost", 4);
        MyByteWriter::writeRecord(out, QDateTime(QDate(2026, 12, 15), QTime(16, 30), Qt::UTC));
        break;
    }
}

struct OutcomeByteWriter
{
    QByteArray bytes;
    int status = 0;
};

OutcomeByteWriter byStreamByteWriter(int kind)
{
    OutcomeByteWriter outcome;
    QDataStream out(&outcome.bytes, QIODevice::WriteOnly);
    // Version and byte order shape every value, so they are set before the first write.
    out.setVersion(QDataStream::Qt_5_15);
    out.setByteOrder(QDataStream::BigEndian);
    writeCaseByteWriter(out, kind);
    outcome.status = out.status();
    return outcome;
}

// The bytes as seen in place, before the writer cuts them to size, must be
// the same.
OutcomeByteWriter byWriterByteWriter(MyByteWriter& out, int kind)
{
    writeCaseByteWriter(out, kind);
    // A deep copy, so it stays valid whatever bytes() does to the buffer afterwards.
    const QByteArray inPlace(out.constData(), out.size());
    if (inPlace != out.bytes())
        return {QByteArray("in place: ") + inPlace.toHex(), out.status()};
    // QCOMPARE cannot be used in a function that returns a value, so a mismatch above goes back as
    // bytes that differ from the expected ones and fails in the caller.
    return {out.bytes(), out.status()};
}

} // namespace

class TestMyByteWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesAsTheStream_data();
    void writesAsTheStream();
    void clearKeepsNothingButRoom();
    void streamInsideStream();
};

void TestMyByteWriter::writesAsTheStream_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("integers") << int(WriterIntegers);
    QTest::newRow("limits") << int(WriterLimits);
    QTest::newRow("bools") << int(WriterBools);
    QTest::newRow("floats") << int(WriterFloats);
    QTest::newRow("doubles") << int(WriterDoubles);
    QTest::newRow("null text") << int(WriterNullText);
    QTest::newRow("empty text") << int(WriterEmptyText);
    QTest::newRow("ascii text") << int(WriterAsciiText);
    QTest::newRow("accented text") << int(WriterAccentedText);
    QTest::newRow("surrogate text") << int(WriterSurrogateText);
    QTest::newRow("long text") << int(WriterLongText);
    QTest::newRow("null bytes") << int(WriterNullBytes);
    QTest::newRow("empty bytes") << int(WriterEmptyBytes);
    QTest::newRow("bytes") << int(WriterBytes);
    QTest::newRow("raw data") << int(WriterRawData);
    QTest::newRow("negative raw length") << int(WriterNegativeRawData);
    QTest::newRow("raw length -1") << int(WriterMinusOneRawData);
    QTest::newRow("length and bytes") << int(WriterLengthAndBytes);
    QTest::newRow("record through a stream") << int(WriterRecordThenValues);
    QTest::newRow("nothing after a failure") << int(WriterAfterFailure);
}

void TestMyByteWriter::writesAsTheStream()
{
    QFETCH(int, kind);
    // The stream's device complains of a negative length; the writer does not.
    if (kind == WriterNegativeRawData || kind == WriterMinusOneRawData)
        QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): Called with maxSize < 0");
    // The one warning expected above comes from this call. An expected message that does not
    // arrive fails the test, so only the two negative cases announce one.
    const OutcomeByteWriter expected = byStreamByteWriter(kind);

    MyByteWriter fresh;
    const OutcomeByteWriter actual = byWriterByteWriter(fresh, kind);
    QCOMPARE(actual.bytes.toHex(), expected.bytes.toHex());
    QCOMPARE(actual.status, expected.status);

    // A writer used before and cleared writes the same again.
    MyByteWriter reused;
    // Leaves 604 bytes and a failed status behind. If clear() kept either, the second run would
    // differ: old bytes in front, or nothing written at all.
    reused << QString(300, QLatin1Char('z'));
    reused.setStatus(QDataStream::WriteFailed);
    reused.clear();
    const OutcomeByteWriter again = byWriterByteWriter(reused, kind);
    QCOMPARE(again.bytes.toHex(), expected.bytes.toHex());
    QCOMPARE(again.status, expected.status);
}

void TestMyByteWriter::clearKeepsNothingButRoom()
{
    MyByteWriter writer;
    writer << QByteArray(1000, 'a');
    // Taken before clear(), to be compared with the capacity after it: a cleared writer can be
    // filled again without a new allocation.
    const int room = writer.bytes().capacity();
    writer.clear();
    QCOMPARE(writer.size(), 0);
    QCOMPARE(writer.status(), QDataStream::Ok);
    QCOMPARE(writer.bytes().capacity(), room);
}

// A record whose own writing needs a stream while another writer's stream is
// open gets a device of its own: both keep their bytes.
void TestMyByteWriter::streamInsideStream()
{
    MyByteWriter outer;
    MyByteWriter inner;
    outer << qint8(1);
    {
        MyByteWriter::Stream outerStream(outer);
        outerStream.stream() << qint8(2);
        {
            MyByteWriter::Stream innerStream(inner);
            innerStream.stream() << qint8(9);
        }
        outerStream.stream() << qint8(3);
    }
    // Written to the writer directly again, after the block has ended its stream. The bytes 01 to
    // 04 must come out in the order of the calls, whether they went through the stream or not.
    outer << qint8(4);
    QCOMPARE(outer.bytes(), QByteArray::fromHex("01020304"));
    QCOMPARE(inner.bytes(), QByteArray::fromHex("09"));
}

AMBERVAULT_TEST_APPLESS(TestMyByteWriter)
#include "tst_mybytewriter.moc"
