/*
 * Checks four checksum classes against known values and against slow reference calculations that
 * share no code with them. The three CRC engines are compared with a polynomial long division done
 * bit by bit, the fourth class with a plain 64-bit sum that is folded to 16 bits. Random data
 * comes from fixed seeds, so each run tests the same bytes. The 32-bit engine logs a debug line
 * for arrays that do not fill whole words; tests count it through a temporary message handler, and
 * reset the log budget first so that the line is not held back.
 */
#include "core/foundation/mycrc16.h"
#include "core/foundation/mycrc16zorvanis.h"
#include "core/foundation/mycrc32.h"
#include "core/foundation/mycrc8.h"
#include "core/foundation/mylogrepeats.h"
#include "support/testmain.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <QStringList>
#include <QtTest>

#include <vector>

namespace {

// Compared as a whole string with the logged line, so it must match character for character.
const char kSizeWarning[] = "Warning image size not a multiple of 4";

// CRC by its definition: the remainder of (message * x^N + init * x^L) modulo
// the generator, by long division over the message's bit string. Shares nothing
// with the engines' shift register.
quint32 referenceCrc(const QByteArray& bytes, int width, quint32 poly, quint32 init, bool reflectIn)
{
    std::vector<bool> bits;
    for (const char c : bytes) {
        const quint8 byte = quint8(c);
        // The highest bit goes first, or the lowest when the input is reflected: 0x01 enters as
        // 00000001 or as 10000000.
        for (int i = 0; i < 8; ++i)
            bits.push_back(reflectIn ? (byte >> i) & 1 : (byte >> (7 - i)) & 1);
    }
    const size_t messageBits = bits.size();
    // The zeros added are the multiplication by x^width; the remainder ends up in these places.
    // They also give init enough room when the message is shorter than the register.
    bits.resize(messageBits + size_t(width), false);
    // XORing init into the first bits equals starting the shift register with it. For an empty
    // message this leaves init itself as the result.
    for (int i = 0; i < width; ++i) {
        if ((init >> (width - 1 - i)) & 1)
            bits[size_t(i)] = !bits[size_t(i)];
    }

    std::vector<bool> generator(size_t(width) + 1);
    // The term x^width is implied by poly and has to be written out here: 0x07 at width 8 becomes
    // 1 00000111.
    generator[0] = true;
    for (int i = 0; i < width; ++i)
        generator[size_t(i) + 1] = (poly >> (width - 1 - i)) & 1;

    // Each set bit of the message is cancelled by the generator placed under it. The last start is
    // messageBits - 1, so i + j stays within the width bits added.
    for (size_t i = 0; i < messageBits; ++i) {
        if (!bits[i])
            continue;
        for (size_t j = 0; j < generator.size(); ++j)
            bits[i + j] = bits[i + j] != generator[j];
    }

    quint32 remainder = 0;
    for (int i = 0; i < width; ++i)
        remainder = (remainder << 1) | (bits[messageBits + size_t(i)] ? 1u : 0u);
    return remainder;
}

// Reverses the low width bits only: 0x12C4 over 16 bits gives 0x2348, 0x4A over 8 gives 0x52.
quint32 reflectBits(quint32 value, int width)
{
    quint32 reflected = 0;
    for (int i = 0; i < width; ++i)
        reflected |= ((value >> i) & 1u) << (width - 1 - i);
    return reflected;
}

// The byte order in which a 32-bit unit reading little-endian words sees an
// image: each group of four reversed, the last group padded with zeros.
QByteArray wordOrder(const QByteArray& image)
{
    // 11 22 33 44 55 becomes 44 33 22 11 00 00 00 55. The padding stands at the end of the image
    // but comes before the last byte once its word is reversed. An empty image stays empty.
    QByteArray padded = image;
    while (padded.size() % 4)
        padded.append('\0');
    QByteArray ordered;
    for (int i = 0; i < padded.size(); i += 4) {
        for (int j = 3; j >= 0; --j)
            ordered.append(padded.at(i + j));
    }
    return ordered;
}

// Takes the generator by reference, so successive calls go on in one sequence and give different
// data for each length.
QByteArray randomBytes(QRandomGenerator& random, int size)
{
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// No odd length is a multiple of 4, so each of them leaves a partial word. They also have one
// middle byte, around which the 16-bit test splits its data.
const QList<int> kOddLengths = {1, 3, 5, 7, 13, 31, 67, 255, 1021};

// Records debug messages instead of printing them, so a test can count them.
class DebugCapture
{
public:
    DebugCapture()
    {
        // The list is shared by all instances, so each capture starts by emptying it. Two captures
        // at once would mix their messages.
        s_messages.clear();
        m_previous = qInstallMessageHandler(&DebugCapture::handler);
    }
    // Puts back the handler that was there before, so messages logged later reach the test
    // framework again.
    ~DebugCapture() { qInstallMessageHandler(m_previous); }

    QStringList messages() const { return s_messages; }

private:
    // Static because Qt takes a plain function pointer. Messages of other types are dropped while
    // it is installed.
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtDebugMsg)
            s_messages.append(message);
    }

    static QStringList s_messages;
    QtMessageHandler m_previous;
};

// The one definition of the static list, which the handler can reach without an object.
QStringList DebugCapture::s_messages;

} // namespace

class TestMyCrc : public QObject
{
    Q_OBJECT

private slots:
    // Each case meets its lines' whole burst, whatever case ran before.
    void init() { MyLogRepeats::forgetBudgetsForTest(); }
    void crc32CheckValues_data();
    void crc32CheckValues();
    void crc32WarnsOncePerShortArray_data();
    void crc32WarnsOncePerShortArray();
    void crc32PartialWordIsZeroPadded();
    void crc32ByteOrderOfResult();
    void crc32Clear();
    void crc32MatchesReference_data();
    void crc32MatchesReference();

    void crc16CheckValues_data();
    void crc16CheckValues();
    void crc16Reverse_data();
    void crc16Reverse();
    void crc16ResultArray_data();
    void crc16ResultArray();
    void crc16Clear();
    void crc16MatchesReference_data();
    void crc16MatchesReference();

    void crc8CheckValues_data();
    void crc8CheckValues();
    void crc8Reverse();
    void crc8Clear();
    void crc8MatchesReference_data();
    void crc8MatchesReference();

    void zorvanisCheckValues_data();
    void zorvanisCheckValues();
    void zorvanisResultArray();
    void zorvanisClear();
    void zorvanisSumWraps();
    void zorvanisMatchesReference();
};

void TestMyCrc::crc32CheckValues_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("byteByByte");
    QTest::addColumn<bool>("warns");
    QTest::addColumn<quint32>("expected");

    // Nine bytes make two full words and a third from the "9" and three zeros, so the result
    // differs from the one byte by byte, which has neither padding nor reordering.
    QTest::newRow("123456789 as words") << QByteArray("123456789") << false << true << 0xAFF19057u;
    QTest::newRow("12345678 as words") << QByteArray("12345678") << false << false << 0xFEFC54F9u;
    QTest::newRow("123456789 byte by byte") << QByteArray("123456789") << true << false << 0x0376E6E7u;
    // No data leaves the start value unchanged. Zero bytes count as whole words, so nothing is
    // logged.
    QTest::newRow("empty array") << QByteArray() << false << false << 0xFFFFFFFFu;
}

void TestMyCrc::crc32CheckValues()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, byteByByte);
    QFETCH(bool, warns);
    QFETCH(quint32, expected);

    MyCrc32 crc(0xFFFFFFFF, 0x04C11DB7);
    // Has to be set before the data is added. It demands the line as well as hiding it: if the
    // line does not come, the test fails.
    if (warns)
        QTest::ignoreMessage(QtDebugMsg, kSizeWarning);
    // addData also takes a quint32, so the cast to quint8 decides that one byte is fed and not a
    // word.
    if (byteByByte) {
        for (const char byte : input)
            crc.addData(quint8(byte));
    } else {
        crc.addData(input);
    }
    QCOMPARE(crc.getResult(), expected);
}

void TestMyCrc::crc32WarnsOncePerShortArray_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("warnings");

    // Sizes 0, 4 and 8 expect no line, the other seven expect one.
    for (int size = 0; size <= 9; ++size)
        QTest::addRow("%d bytes", size) << size << (size % 4 ? 1 : 0);
}

void TestMyCrc::crc32WarnsOncePerShortArray()
{
    QFETCH(int, size);
    QFETCH(int, warnings);

    MyCrc32 crc(0xFFFFFFFF, 0x04C11DB7);
    QStringList messages;
    {
        // The inner block ends the capture before anything is compared. The messages are copied
        // out first.
        DebugCapture capture;
        crc.addData(QByteArray(size, 'x'));
        messages = capture.messages();
    }
    QCOMPARE(messages.size(), warnings);
    for (const QString& message : messages)
        QCOMPARE(message, QString::fromLatin1(kSizeWarning));
}

void TestMyCrc::crc32PartialWordIsZeroPadded()
{
    const QByteArray image = QByteArray::fromHex("1122334455");

    MyCrc32 wholeArray(0xFFFFFFFF, 0x04C11DB7);
    QTest::ignoreMessage(QtDebugMsg, kSizeWarning);
    wholeArray.addData(image);

    // The same five bytes as little-endian words: 11 22 33 44 reads as 0x44332211, and 55 with its
    // padding as 0x00000055.
    MyCrc32 asWords(0xFFFFFFFF, 0x04C11DB7);
    asWords.addData(quint32(0x44332211));
    asWords.addData(quint32(0x00000055));

    // The padding bytes come first for the engine: word 0x00000055 is fed 00 00 00 55.
    MyCrc32 asBytes(0xFFFFFFFF, 0x04C11DB7);
    for (const quint8 byte : {0x44, 0x33, 0x22, 0x11, 0x00, 0x00, 0x00, 0x55})
        asBytes.addData(byte);

    QCOMPARE(wholeArray.getResult(), asWords.getResult());
    QCOMPARE(wholeArray.getResult(), asBytes.getResult());
}

void TestMyCrc::crc32ByteOrderOfResult()
{
    // Nothing is fed, so the register still holds the start value, whose four different bytes make
    // any wrong order visible.
    const MyCrc32 fresh(0x1A2B3C4D, 0x04C11DB7);
    QCOMPARE(fresh.getResult(true), QByteArray::fromHex("1A2B3C4D"));
    QCOMPARE(fresh.getResult(false), QByteArray::fromHex("4D3C2B1A"));

    // Once more after real data, with the value known from the check table: the flag changes the
    // order of the bytes, not the number.
    MyCrc32 fed(0xFFFFFFFF, 0x04C11DB7);
    fed.addData(QByteArray("12345678"));
    QCOMPARE(fed.getResult(true), QByteArray::fromHex("FEFC54F9"));
    QCOMPARE(fed.getResult(false), QByteArray::fromHex("F954FCFE"));
}

void TestMyCrc::crc32Clear()
{
    MyCrc32 crc(0xFFFFFFFF, 0x04C11DB7);
    QCOMPARE(crc.getResult(), 0xFFFFFFFFu);
    crc.addData(QByteArray("12345678"));
    // Makes sure that the data changed the register; otherwise the check after clear() would prove
    // nothing.
    QVERIFY(crc.getResult() != 0xFFFFFFFFu);
    crc.clear();
    QCOMPARE(crc.getResult(), 0xFFFFFFFFu);
    crc.addData(QByteArray("12345678"));
    QCOMPARE(crc.getResult(), 0xFEFC54F9u);
}

void TestMyCrc::crc32MatchesReference_data()
{
    // Start value and polynomial vary together, so an engine with the first pair built in would
    // fail the other rows.
    QTest::addColumn<quint32>("init");
    QTest::addColumn<quint32>("poly");

    QTest::newRow("MPEG-2") << 0xFFFFFFFFu << 0x04C11DB7u;
    QTest::newRow("zero init") << 0u << 0x04C11DB7u;
    QTest::newRow("Castagnoli, odd init") << 0x12345678u << 0x1EDC6F41u;
    QTest::newRow("Koopman") << 0xDEADBEEFu << 0x741B8CD7u;
}

void TestMyCrc::crc32MatchesReference()
{
    QFETCH(quint32, init);
    QFETCH(quint32, poly);

    // The seed is fixed, so a length that fails once fails again on the next run.
    QRandomGenerator random(0x32);
    for (const int length : kOddLengths) {
        const QByteArray image = randomBytes(random, length);
        // The reference divides a plain bit string, so the bytes must first be put in the order in
        // which the engine takes them from its words.
        const QByteArray engineOrder = wordOrder(image);
        const quint32 expected = referenceCrc(engineOrder, 32, poly, init, false);

        MyCrc32 asArray(init, poly);
        {
            // Every image is an image of its own: each meets the line's whole burst.
            MyLogRepeats::forgetBudgetsForTest();
            DebugCapture capture;
            asArray.addData(image);
            QCOMPARE(capture.messages().size(), 1);
        }
        // The message names the length, since one row covers all of them.
        QVERIFY2(asArray.getResult() == expected, qPrintable(QString::number(length)));

        // Fed one at a time, the bytes are neither reordered nor padded, so the reference takes
        // the image as it is.
        MyCrc32 asBytes(init, poly);
        for (const char byte : image)
            asBytes.addData(quint8(byte));
        QVERIFY2(asBytes.getResult() == referenceCrc(image, 32, poly, init, false),
                 qPrintable(QString::number(length)));

        // Whole words only: the engine sees each word most significant byte first.
        const QByteArray whole = image.left(length & ~3);
        // Length 13 is cut to 12, three words. Lengths 1 and 3 leave no word at all, and both
        // sides then give the start value.
        MyCrc32 asWords(init, poly);
        for (int i = 0; i < whole.size(); i += 4)
            asWords.addData(qFromLittleEndian<quint32>(whole.constData() + i));
        QVERIFY2(asWords.getResult() == referenceCrc(wordOrder(whole), 32, poly, init, false),
                 qPrintable(QString::number(length)));
    }
}

void TestMyCrc::crc16CheckValues_data()
{
    QTest::addColumn<quint16>("init");
    QTest::addColumn<quint16>("poly");
    QTest::addColumn<bool>("reflect");
    QTest::addColumn<quint16>("expected");

    // Standard check values, each the CRC of the text "123456789". In these rows input and output
    // are reflected together or not at all, so one flag serves for both.
    QTest::newRow("CCITT-FALSE") << quint16(0xFFFF) << quint16(0x1021) << false << quint16(0x29B1);
    QTest::newRow("XMODEM") << quint16(0x0000) << quint16(0x1021) << false << quint16(0x31C3);
    QTest::newRow("MODBUS") << quint16(0xFFFF) << quint16(0x8005) << true << quint16(0x4B37);
    QTest::newRow("ARC") << quint16(0x0000) << quint16(0x8005) << true << quint16(0xBB3D);
}

void TestMyCrc::crc16CheckValues()
{
    QFETCH(quint16, init);
    QFETCH(quint16, poly);
    QFETCH(bool, reflect);
    QFETCH(quint16, expected);

    MyCrc16 wholeArray(init, poly, reflect);
    wholeArray.addData(QByteArray("123456789"));
    QCOMPARE(wholeArray.getResult(reflect), expected);

    MyCrc16 byteByByte(init, poly, reflect);
    // A QByteArray leaves out the zero that ends the literal. Looping over the literal itself
    // would feed a tenth byte.
    for (const char byte : QByteArray("123456789"))
        byteByByte.addData(quint8(byte));
    QCOMPARE(byteByByte.getResult(reflect), expected);
}

void TestMyCrc::crc16Reverse_data()
{
    QTest::addColumn<quint16>("value");
    QTest::addColumn<quint16>("reversed");

    QTest::newRow("zero") << quint16(0x0000) << quint16(0x0000);
    QTest::newRow("lowest bit") << quint16(0x0001) << quint16(0x8000);
    QTest::newRow("highest bit") << quint16(0x8000) << quint16(0x0001);
    // 0001 0010 1100 0100 read backwards is 0010 0011 0100 1000.
    QTest::newRow("mixed") << quint16(0x12C4) << quint16(0x2348);
    QTest::newRow("asymmetric bytes") << quint16(0x00F1) << quint16(0x8F00);
    QTest::newRow("all ones") << quint16(0xFFFF) << quint16(0xFFFF);
}

void TestMyCrc::crc16Reverse()
{
    QFETCH(quint16, value);
    QFETCH(quint16, reversed);

    QCOMPARE(MyCrc16::reverse16(value), reversed);
    // Reversing twice must give the first value back, so each row is tested in both directions.
    QCOMPARE(MyCrc16::reverse16(reversed), value);
    // The low byte reversed is the high byte of the whole value reversed: 0xC4 gives 0x23, as in
    // 0x12C4 and 0x2348.
    QCOMPARE(MyCrc16::reverse8(quint8(value)), quint8(reversed >> 8));
}

void TestMyCrc::crc16ResultArray_data()
{
    QTest::addColumn<bool>("highFirst");
    QTest::addColumn<bool>("reflectOut");
    QTest::addColumn<QByteArray>("expected");

    // Register 0x12C4; bit-reversed over 16 bits it is 0x2348.
    QTest::newRow("high first") << true << false << QByteArray::fromHex("12C4");
    QTest::newRow("low first") << false << false << QByteArray::fromHex("C412");
    QTest::newRow("reflected, high first") << true << true << QByteArray::fromHex("2348");
    // The bits are reversed first and the bytes ordered afterwards: 0x12C4 becomes 0x2348, then 48
    // 23.
    QTest::newRow("reflected, low first") << false << true << QByteArray::fromHex("4823");
}

void TestMyCrc::crc16ResultArray()
{
    QFETCH(bool, highFirst);
    QFETCH(bool, reflectOut);
    QFETCH(QByteArray, expected);

    // The start value serves as the register, with no data fed, so the row sees nothing but the
    // conversion of the result.
    const MyCrc16 crc(0x12C4, 0x1021, false);
    QCOMPARE(crc.getResultArray(highFirst, reflectOut), expected);
}

void TestMyCrc::crc16Clear()
{
    MyCrc16 crc(0xFFFF, 0x1021, false);
    crc.addData(QByteArray("garbage"));
    crc.clear();
    // Checked before new data is added, so that a wrong start value is not mistaken for a wrong
    // calculation.
    QCOMPARE(crc.getResult(false), quint16(0xFFFF));
    crc.addData(QByteArray("123456789"));
    QCOMPARE(crc.getResult(false), quint16(0x29B1));
}

void TestMyCrc::crc16MatchesReference_data()
{
    QTest::addColumn<quint16>("init");
    QTest::addColumn<quint16>("poly");
    QTest::addColumn<bool>("reflectIn");
    QTest::addColumn<bool>("reflectOut");

    QTest::newRow("CCITT-FALSE") << quint16(0xFFFF) << quint16(0x1021) << false << false;
    QTest::newRow("MODBUS") << quint16(0xFFFF) << quint16(0x8005) << true << true;
    // This row and the next reflect only one side, which shows that the two flags work
    // independently. The check values above cannot show that.
    QTest::newRow("DNP-like, reflected in only") << quint16(0x1D0F) << quint16(0x3D65) << true << false;
    QTest::newRow("T10-DIF, reflected out only") << quint16(0xACE1) << quint16(0x8BB7) << false << true;
}

void TestMyCrc::crc16MatchesReference()
{
    QFETCH(quint16, init);
    QFETCH(quint16, poly);
    QFETCH(bool, reflectIn);
    QFETCH(bool, reflectOut);

    QRandomGenerator random(0x16);
    for (const int length : kOddLengths) {
        const QByteArray data = randomBytes(random, length);
        quint32 expected = referenceCrc(data, 16, poly, init, reflectIn);
        // The reference leaves its remainder unreflected, so the output step is done here.
        if (reflectOut)
            expected = reflectBits(expected, 16);

        MyCrc16 oneShot(init, poly, reflectIn);
        oneShot.addData(data);
        QVERIFY2(oneShot.getResult(reflectOut) == expected, qPrintable(QString::number(length)));

        // The register carries over between calls.
        MyCrc16 split(init, poly, reflectIn);
        // Length 13 is fed as 6 bytes, 1 byte and 6 bytes. At length 1 both arrays are empty and
        // the single byte does all the work.
        split.addData(data.left(length / 2));
        split.addData(quint8(data.at(length / 2)));
        split.addData(data.mid(length / 2 + 1));
        QVERIFY2(split.getResult(reflectOut) == expected, qPrintable(QString::number(length)));
    }
}

void TestMyCrc::crc8CheckValues_data()
{
    QTest::addColumn<quint8>("init");
    QTest::addColumn<quint8>("poly");
    QTest::addColumn<bool>("reflect");
    QTest::addColumn<quint8>("expected");

    QTest::newRow("SMBUS") << quint8(0x00) << quint8(0x07) << false << quint8(0xF4);
    QTest::newRow("MAXIM-DOW") << quint8(0x00) << quint8(0x31) << true << quint8(0xA1);
}

void TestMyCrc::crc8CheckValues()
{
    QFETCH(quint8, init);
    QFETCH(quint8, poly);
    QFETCH(bool, reflect);
    QFETCH(quint8, expected);

    // Reflection of the output is given twice, to the constructor and to getResult(); only the
    // latter decides the result.
    MyCrc8 crc(init, poly, reflect, reflect);
    crc.addData(QByteArray("123456789"));
    QCOMPARE(crc.getResult(reflect), expected);
}

void TestMyCrc::crc8Reverse()
{
    const MyCrc8 crc(0, 0x07, false, false);
    QCOMPARE(crc.reverse(0x00), quint8(0x00));
    QCOMPARE(crc.reverse(0x01), quint8(0x80));
    // Values that are not their own mirror image: 1111 0001 becomes 1000 1111.
    QCOMPARE(crc.reverse(0xF1), quint8(0x8F));
    QCOMPARE(crc.reverse(0xA1), quint8(0x85));
}

void TestMyCrc::crc8Clear()
{
    // The reflect-out flag given at construction does not reflect the result;
    // only the argument of getResult does.
    MyCrc8 crc(0x4A, 0x07, false, true);
    // The constructor was told to reflect the output, yet without the argument the start value
    // comes back as it is.
    QCOMPARE(crc.getResult(false), quint8(0x4A));
    crc.addData(QByteArray("garbage"));
    crc.clear();
    QCOMPARE(crc.getResult(false), quint8(0x4A));
    QCOMPARE(crc.getResult(true), quint8(0x52));

    // The same value with the flag the other way round: the result must again follow the argument
    // alone.
    MyCrc8 notReflected(0x4A, 0x07, false, false);
    QCOMPARE(notReflected.getResult(true), quint8(0x52));
}

void TestMyCrc::crc8MatchesReference_data()
{
    QTest::addColumn<quint8>("init");
    QTest::addColumn<quint8>("poly");
    QTest::addColumn<bool>("reflectIn");
    QTest::addColumn<bool>("reflectOut");

    QTest::newRow("SMBUS") << quint8(0x00) << quint8(0x07) << false << false;
    QTest::newRow("MAXIM-DOW") << quint8(0x00) << quint8(0x31) << true << true;
    QTest::newRow("SAE-J1850 init") << quint8(0xFF) << quint8(0x1D) << false << false;
    // Input and output differ here, so an engine that used one flag for both would fail. The start
    // value is neither 0 nor all ones.
    QTest::newRow("reflected in only") << quint8(0x5A) << quint8(0x9B) << true << false;
}

void TestMyCrc::crc8MatchesReference()
{
    QFETCH(quint8, init);
    QFETCH(quint8, poly);
    QFETCH(bool, reflectIn);
    QFETCH(bool, reflectOut);

    QRandomGenerator random(0x08);
    for (const int length : kOddLengths) {
        const QByteArray data = randomBytes(random, length);
        quint32 expected = referenceCrc(data, 8, poly, init, reflectIn);
        // Eight bits are reversed here; the same helper serves the 16-bit test with its own width.
        if (reflectOut)
            expected = reflectBits(expected, 8);

        MyCrc8 oneShot(init, poly, reflectIn, reflectOut);
        oneShot.addData(data);
        QVERIFY2(oneShot.getResult(reflectOut) == expected, qPrintable(QString::number(length)));

        // Arrays and single bytes must lead to the same register.
        MyCrc8 byteByByte(init, poly, reflectIn, reflectOut);
        for (const char byte : data)
            byteByByte.addData(quint8(byte));
        QVERIFY2(byteByByte.getResult(reflectOut) == expected, qPrintable(QString::number(length)));
    }
}

void TestMyCrc::zorvanisCheckValues_data()
{
    QTest::addColumn<quint16>("init");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<quint16>("expected");

    // The codes 0x31 to 0x39 add up to 477, which is 0x01DD. There is no polynomial here, just a
    // sum.
    QTest::newRow("123456789") << quint16(0) << QByteArray("123456789") << quint16(0x01DD);
    QTest::newRow("empty keeps init") << quint16(0xBEEF) << QByteArray() << quint16(0xBEEF);
    // 1000 x 255 = 255000 = 0x3E418, and 0x3 + 0xE418 = 0xE41B.
    QTest::newRow("1000 x FF folds once") << quint16(0) << QByteArray(1000, '\xFF') << quint16(0xE41B);
    // 300 x 255 = 76500 = 0x12AD4, and 0x1 + 0x2AD4 = 0x2AD5.
    QTest::newRow("300 x FF folds once") << quint16(0) << QByteArray(300, '\xFF') << quint16(0x2AD5);
    // The sum is exactly 0xFFFF, the largest that needs no fold, and it must stay as it is instead
    // of becoming 0.
    QTest::newRow("init counts in the sum") << quint16(0xFF00) << QByteArray(1, '\xFF') << quint16(0xFFFF);
    // 0xFFFF + 0x01 = 0x10000 folds to 0x0001: no complement, carry folded back.
    QTest::newRow("carry out of 16 bits") << quint16(0xFFFF) << QByteArray(1, '\x01') << quint16(0x0001);
    // 1 + 514 x 0xFF = 0x1FFFF; the first fold gives 0x10000, the second 0x0001.
    QTest::newRow("second fold") << quint16(0x0001) << QByteArray(514, '\xFF') << quint16(0x0001);
}

void TestMyCrc::zorvanisCheckValues()
{
    QFETCH(quint16, init);
    QFETCH(QByteArray, input);
    QFETCH(quint16, expected);

    MyCrc16Zorvanis wholeArray(init);
    wholeArray.addData(input);
    QCOMPARE(wholeArray.getResult(), expected);

    MyCrc16Zorvanis byteByByte(init);
    for (const char byte : input)
        byteByByte.addData(quint8(byte));
    QCOMPARE(byteByByte.getResult(), expected);
}

void TestMyCrc::zorvanisResultArray()
{
    MyCrc16Zorvanis crc(0);
    // The two bytes of 0xE41B differ, so a swapped order cannot pass.
    crc.addData(QByteArray(1000, '\xFF'));
    QCOMPARE(crc.getResult(true), QByteArray::fromHex("E41B"));
    QCOMPARE(crc.getResult(false), QByteArray::fromHex("1BE4"));
}

void TestMyCrc::zorvanisClear()
{
    MyCrc16Zorvanis crc(0x0102);
    crc.addData(QByteArray("123456789"));
    crc.clear();
    QCOMPARE(crc.getResult(), quint16(0x0102));
    crc.addData(QByteArray("123456789"));
    // clear() returns to the start value given, not to 0: 0x0102 + 0x01DD = 0x02DF, with no carry
    // to fold.
    QCOMPARE(crc.getResult(), quint16(0x0102 + 0x01DD));
}

void TestMyCrc::zorvanisSumWraps()
{
    // 16843009 bytes of 0xFF sum to exactly 0xFFFFFFFF; one more wraps the sum to 0xFE.
    MyCrc16Zorvanis crc(0);
    crc.addData(QByteArray(16843009, '\xFF'));
    // 0xFFFFFFFF folds to 0xFFFF + 0xFFFF = 0x1FFFE, and that to 0xFFFF.
    QCOMPARE(crc.getResult(), quint16(0xFFFF));
    // The expected 0x00FE pins two things: the sum is 32 bits wide, and getResult() does not store
    // its folded value. A wider sum, or adding 0xFF to a stored 0xFFFF, would give 0x00FF.
    crc.addData(quint8(0xFF));
    QCOMPARE(crc.getResult(), quint16(0x00FE));
}

void TestMyCrc::zorvanisMatchesReference()
{
    QRandomGenerator random(0x2016);
    for (const quint16 init : {quint16(0), quint16(0x8001), quint16(0xFFFF)}) {
        for (const int length : kOddLengths) {
            const QByteArray data = randomBytes(random, length);
            // 64 bits wide and not folded until the end. The largest possible sum, 0xFFFF + 1021 x
            // 255 = 325890, also stays far below 32 bits, so wrapping plays no part here.
            quint64 sum = init;
            for (const char byte : data)
                sum += quint8(byte);
            // Folds until the value fits, since one fold can itself carry: 0x1FFFF gives 0x10000,
            // then 0x0001.
            while (sum > 0xFFFF)
                sum = (sum >> 16) + (sum & 0xFFFF);

            MyCrc16Zorvanis crc(init);
            crc.addData(data);
            QVERIFY2(crc.getResult() == sum, qPrintable(QString::number(length)));
        }
    }
}

AMBERVAULT_TEST_APPLESS(TestMyCrc)
#include "tst_mycrc.moc"
