/*
 * Checks the helpers that convert between the stored form of project data and Qt values:
 * fixed-size text fields, hex and pipe-separated text, frequencies, temperatures, times of day,
 * MD5 digests and IPv4 rules. Most tests are table driven, with a data function that supplies rows
 * to the test of the same name. Text results are compared with what QTextCodec gives, so the
 * helpers have to agree with the codec byte for byte. Where a call must write an output or an
 * ending zero, tests fill the target with another value first. The repeat budget for log lines is
 * reset before each row, as some rows expect a message.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/project/qobxtools.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTime>
#include <QtTest>

#include "support/testfiles.h"

#include <cstring>
#include <limits>

namespace {

// Delivers some bytes, then fails, like a file whose medium went away.
class FailingMd5Device : public QIODevice
{
public:
    // Counts the bytes handed out so far, so that a test can see that reading really began before
    // the failure.
    qint64 delivered = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // After 100 bytes the device reports an error with -1. Returning 0 would mean that no data
        // is there, not that reading failed.
        if (delivered >= 100)
            return -1;
        // Hands out no more than the caller's buffer takes and no more than is left of the 100
        // bytes.
        const qint64 n = qMin<qint64>(maxSize, 100 - delivered);
        std::memset(data, 'x', size_t(n));
        delivered += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

// A text field as stored: the literal's bytes and its ending zero.
template <int Size>
QByteArray obxToolsField(const char (&text)[Size])
{
    // Size includes the literal's ending zero, so Hall gives five bytes. Passing the size also
    // keeps zeros inside the literal, at which a plain char pointer would stop.
    return QByteArray(text, Size);
}

// 200000 bytes that no chunk size divides.
QByteArray obxToolsMd5Pattern()
{
    // The array can start uninitialised because the loop writes each byte. The values begin 3, 10,
    // 17 and repeat after 256 bytes.
    QByteArray bytes(200000, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

} // namespace

class TestQObxTools : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void setText_data();
    void setText();
    void setTextKeepsBytesAfterNul();
    void setTextAsTheCodec_data();
    void setTextAsTheCodec();
    void setTextNeverSplitsACharacter_data();
    void setTextNeverSplitsACharacter();
    void getTextStopsAtFieldEnd();
    void textsMatchTheCodec_data();
    void textsMatchTheCodec();
    void defaultCodecRoundTrip();
    void setQStringFromTextAsRead_data();
    void setQStringFromTextAsRead();

    void asciiHexToVal_data();
    void asciiHexToVal();
    void getPipeText_data();
    void getPipeText();
    void frequencies_data();
    void frequencies();
    void compareFrequencies_data();
    void compareFrequencies();
    void doubleToZvTemp_data();
    void doubleToZvTemp();
    void floatToZvTemp_data();
    void floatToZvTemp();
    void timeOfDay_data();
    void timeOfDay();
    void md5Rfc1321_data();
    void md5Rfc1321();
    void md5FromPositionInChunks();
    void md5WithoutReadableDevice();
    void decoratedMd5MatchesMd5sum_data();
    void decoratedMd5MatchesMd5sum();
    void decoratedMd5MissingFile();
    void ipv4Rules_data();
    void ipv4Rules();
    void gatewayRule_data();
    void gatewayRule();
};

// Each case expects its own lines, whatever ran just before it.
void TestQObxTools::init()
{
    // Runs before every data row. QTest::ignoreMessage fails a test whose message does not arrive,
    // so a line held back as a repeat of an earlier row would break the next one.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestQObxTools::setText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("len");
    QTest::addColumn<QByteArray>("expected"); // bytes up to and including the NUL

    // The length counts the ending zero, so a 16-byte field keeps 15 of the 20 letters.
    QTest::newRow("longer than field") << QString(20, 'a') << 16 << QByteArray(15, 'a').append('\0');
    QTest::newRow("fills field") << QString(15, 'b') << 16 << QByteArray(15, 'b').append('\0');
    QTest::newRow("short") << QStringLiteral("Hall") << 16 << QByteArrayLiteral("Hall\0");
    // A length of 0 is taken as 63, which leaves room for 62 letters and the zero.
    QTest::newRow("len 0 means 63") << QString(80, 'c') << 0 << QByteArray(62, 'c').append('\0');
    QTest::newRow("empty") << QString() << 8 << QByteArray(1, '\0');
    QTest::newRow("stops at embedded nul") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") << 8
                                           << QByteArrayLiteral("ab\0");
}

void TestQObxTools::setText()
{
    QFETCH(QString, text);
    QFETCH(int, len);
    QFETCH(QByteArray, expected);

    // The filler is not zero, so the ending zero has to come from the call. 64 bytes also hold the
    // 63 that a length of 0 stands for.
    QByteArray field(64, '\x7f');
    QObxTools::setTextFromQstring(text, field.data(), len, nullptr);
    // Compares only up to the zero; what lies behind it is the subject of the next test.
    QCOMPARE(field.left(expected.size()), expected);
}

void TestQObxTools::setTextKeepsBytesAfterNul()
{
    QByteArray field(16, 'z');
    QObxTools::setTextFromQstring(QStringLiteral("ab"), field.data(), 16, nullptr);
    // Two letters and the zero are written, and the other 13 bytes keep their old value. The field
    // is not padded with zeros.
    QCOMPARE(field, QByteArrayLiteral("ab\0zzzzzzzzzzzzz"));
}

void TestQObxTools::setTextAsTheCodec_data()
{
    QTest::addColumn<QByteArray>("codecName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("len");

    // 44 characters long, so it fits a 64-byte field even when one character is replaced by a euro
    // sign, which takes three bytes in UTF-8.
    const QString ascii = QStringLiteral("Relay output of the upstairs bathroom, 24 V ");
    // Three pages with one byte per character and one with a varying number, so the same texts
    // take different paths through encoding.
    const QList<QByteArray> codecs = {"Windows-1252", "Windows-1250", "ISO-8859-1", "UTF-8"};
    const QList<QPair<const char*, QString>> texts = {
        {"empty", QString(QLatin1String(""))},
        {"ascii", QStringLiteral("Living room")},
        {"accented", QString::fromUtf8("Caf\xc3\xa9 \xc3\xa0 \xc3\xa9t\xc3\xa9")},
        {"euro and quotes", QString::fromUtf8("\xe2\x82\xac \xe2\x80\x9cok\xe2\x80\x9d")},
        {"off the page", QString::fromUtf8("a\xe4\xb8\xad\x62")},
        {"latin-1 control", QString(QChar(0x81)) + QStringLiteral("x")},
        {"embedded nul", QStringLiteral("ab") + QChar(0) + QString::fromUtf8("\xc3\xa9")},
        {"fills the field", QString(15, QLatin1Char('f'))},
    };
    // Long texts, read eight characters at a time, with what stops that
    // early or late.
    const QList<QPair<const char*, QString>> longTexts = {
        {"long ascii", ascii},
        {"long, accent 7th", ascii.left(6) + QChar(0xE9) + ascii.mid(7)},
        {"long, accent 9th", ascii.left(8) + QChar(0xE9) + ascii.mid(9)},
        {"long, euro 40th", ascii.left(39) + QChar(0x20AC) + ascii.mid(40)},
        {"long, nul 20th", ascii.left(19) + QChar(0) + ascii.mid(20)},
        {"long, off the page 17th", ascii.left(16) + QChar(0x4E2D) + ascii.mid(17)},
        {"long, fills the field", QString(63, QLatin1Char('g'))},
    };
    for (const QByteArray& codec : codecs) {
        for (const auto& text : texts)
            QTest::addRow("%s %s", codec.constData(), text.first) << codec << text.second << 16;
        for (const auto& text : longTexts)
            QTest::addRow("%s %s", codec.constData(), text.first) << codec << text.second << 64;
    }
}

// A text that fits: the codec's own bytes up to a zero, the zero, and the rest
// of the field as it was.
void TestQObxTools::setTextAsTheCodec()
{
    QFETCH(QByteArray, codecName);
    QFETCH(QString, text);
    QFETCH(int, len);

    const QTextCodec* codec = QTextCodec::codecForName(codecName);
    QVERIFY(codec);
    QByteArray encoded = codec->fromUnicode(text);
    // The rule tested here holds only for texts that fit with their zero. The check stops a row
    // that would need cutting, which setTextNeverSplitsACharacter covers.
    QVERIFY(encoded.size() < len);
    // A zero inside the encoded text ends the stored text, so the expected bytes are cut there
    // too.
    const int nul = encoded.indexOf('\0');
    if (nul >= 0)
        encoded.truncate(nul);
    // For Living room in a 16-byte field this gives 11 text bytes, the zero, and 16 - 1 - 11 = 4
    // filler bytes.
    const QByteArray expected = encoded + '\0' + QByteArray(len - 1 - encoded.size(), 'z');

    QByteArray field(len, 'z');
    QObxTools::setTextFromQstring(text, field.data(), len, codec);
    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(field.toHex(), expected.toHex());
    // Again, with the code page's table built.
    field.fill('z');
    // The outcome must be the same whether the call is the first one for this codec or a later
    // one.
    QObxTools::setTextFromQstring(text, field.data(), len, codec);
    QCOMPARE(field.toHex(), expected.toHex());
}

void TestQObxTools::setTextNeverSplitsACharacter_data()
{
    QTest::addColumn<QByteArray>("codecName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("len");
    QTest::addColumn<QString>("expected");

    // "é" is two bytes in UTF-8, so a cut must fall before or after both.
    QTest::newRow("utf8 fits exactly") << QByteArray("UTF-8") << QString::fromUtf8("a\xc3\xa9" "a\xc3\xa9") << 5
                                       << QString::fromUtf8("a\xc3\xa9" "a");
    // The text takes 4 bytes, but a length of 4 leaves 3 for it. Cutting after 3 bytes would keep
    // half of the é, so it is dropped whole and ab remains.
    QTest::newRow("utf8 would split") << QByteArray("UTF-8") << QString::fromUtf8("ab\xc3\xa9") << 4
                                      << QStringLiteral("ab");
    // The last character takes four bytes in UTF-8 and two units in a QString. With the letter a
    // that makes 5 bytes where only 4 are free, so both units have to go together.
    QTest::newRow("utf8 surrogate pair") << QByteArray("UTF-8") << QString::fromUtf8("a\xf0\x9f\x98\x80") << 5
                                         << QStringLiteral("a");
    // With one byte per character the cut is simple: three of the four characters fit in front of
    // the zero.
    QTest::newRow("cp1252 single bytes") << QByteArray("Windows-1252") << QString::fromUtf8("\xc3\xa9t\xc3\xa9s") << 4
                                         << QString::fromUtf8("\xc3\xa9t\xc3\xa9");
    QTest::newRow("utf8 short text whole") << QByteArray("UTF-8") << QString::fromUtf8("\xc3\xa9t") << 64
                                           << QString::fromUtf8("\xc3\xa9t");
    // 32 letters of two bytes make 64, but only 63 bytes are free. 31 letters use 62 of them, and
    // the last free byte stays without a character.
    QTest::newRow("utf8 64 bytes of two-byte letters") << QByteArray("UTF-8") << QString(32, QChar(0xE9)) << 64
                                                       << QString(31, QChar(0xE9));
}

void TestQObxTools::setTextNeverSplitsACharacter()
{
    QFETCH(QByteArray, codecName);
    QFETCH(QString, text);
    QFETCH(int, len);
    QFETCH(QString, expected);

    const QTextCodec* codec = QTextCodec::codecForName(codecName);
    QVERIFY(codec);
    // The filler holds no zero, so the check for one below proves that the call ended the text.
    QByteArray field(len, '\x55');
    QObxTools::setTextFromQstring(text, field.data(), len, codec);
    QVERIFY(field.contains('\0'));
    QCOMPARE(QObxTools::getQStringFromText(field.constData(), len, codec), expected);
    // What an editor lets the user type is what the field keeps.
    QCOMPARE(QObxTools::textFitting(text, len - 1, codec), expected);
    // Fitting a text that already fits returns it unchanged, so applying the limit again, for
    // instance on each keystroke, loses nothing more.
    QCOMPARE(QObxTools::textFitting(expected, len - 1, codec), expected);
}

void TestQObxTools::getTextStopsAtFieldEnd()
{
    // A 64-byte field without terminating zero, followed by bytes that must not be read.
    QByteArray buffer(64, 'n');
    buffer.append("OVERRUN");
    // The length bounds the read when no zero is found: the result is 64 letters, without the
    // bytes that follow.
    QCOMPARE(QObxTools::getQStringFromText(buffer.constData(), 64, nullptr), QString(64, 'n'));
    // A length of 0 and a null pointer both give an empty text, whatever the other argument says.
    QCOMPARE(QObxTools::getQStringFromText(buffer.constData(), 0, nullptr), QString());
    QCOMPARE(QObxTools::getQStringFromText(nullptr, 64, nullptr), QString());
}

void TestQObxTools::textsMatchTheCodec_data()
{
    QTest::addColumn<QByteArray>("codecName");
    // This page and the next three use one byte per character.
    QTest::newRow("Windows-1252") << QByteArray("Windows-1252");
    QTest::newRow("ISO-8859-15") << QByteArray("ISO-8859-15");
    QTest::newRow("KOI8-R") << QByteArray("KOI8-R");
    QTest::newRow("Windows-1251") << QByteArray("Windows-1251");
    // Multi-byte pages: byte by byte, "\xC3\xA9" would give two characters.
    QTest::newRow("UTF-8") << QByteArray("UTF-8");
    // In Shift_JIS a character takes one or two bytes, and in UTF-16LE an ASCII letter contains a
    // zero byte.
    QTest::newRow("Shift_JIS") << QByteArray("Shift_JIS");
    QTest::newRow("UTF-16LE") << QByteArray("UTF-16LE");
}

// The text fields read and write exactly what the project's codec gives,
// for every byte and for characters the page may lack.
void TestQObxTools::textsMatchTheCodec()
{
    QFETCH(QByteArray, codecName);
    const QTextCodec* codec = QTextCodec::codecForName(codecName);
    QVERIFY(codec);

    QByteArray every;
    // Starts at 1 because a zero byte would end the field's text instead of being decoded.
    for (int b = 1; b < 256; ++b) {
        const char byte = char(b);
        every.append(byte);
        // A single byte that only begins a longer character is covered too, as the codec's own
        // answer for it is what counts.
        QCOMPARE(QObxTools::getQStringFromText(&byte, 1, codec), codec->toUnicode(&byte, 1));
    }
    // Decodes all 255 bytes in one go, so for multi-byte pages neighbouring bytes combine just as
    // they do in the codec.
    QCOMPARE(QObxTools::getQStringFromText(every.constData(), every.size(), codec), codec->toUnicode(every));
    // These UTF-8 bytes are read with each codec in turn, mostly the wrong one. The garbled result
    // must still be the codec's own.
    const QByteArray utf8 = QStringLiteral("Cuisine \u00e9t\u00e9 \u20ac 5").toUtf8();
    QCOMPARE(QObxTools::getQStringFromText(utf8.constData(), utf8.size(), codec), codec->toUnicode(utf8));
    // Plain runs of every length around the eight-byte steps, with one byte
    // above 0x7F anywhere or nowhere, and read from an odd address.
    for (int length = 1; length <= 33; ++length) {
        // A value of -1 leaves the run plain, and the others put the high byte at each position in
        // turn. Length 9 thus gives ten variants, including one with the high byte just after the
        // first eight.
        for (int high = -1; high < length; ++high) {
            QByteArray field(length + 1, 'a');
            for (int i = 0; i < length; ++i)
                field[i + 1] = char('A' + (i % 26));
            if (high >= 0)
                field[high + 1] = char(0xE9);
            const QByteArray text = field.mid(1);
            // The text begins one byte into the buffer, and the length passed does not include
            // that leading byte.
            QCOMPARE(QObxTools::getQStringFromText(field.constData() + 1, length, codec), codec->toUnicode(text));
        }
    }

    // Holds the 224 characters from U+0020 to U+00FF, among them the control characters from 0x80
    // to 0x9F, which not every page can store.
    QString latin;
    for (int c = 0x20; c < 0x100; ++c)
        latin.append(QChar(c));
    // Among the texts are Cyrillic and Japanese, a character outside the basic plane, half of a
    // surrogate pair and the replacement character, so most pages meet something they cannot
    // encode.
    const QStringList texts = {
        codec->toUnicode(every),
        latin,
        QStringLiteral("Salle \u00e0 manger \u20ac\u201e\u0160\u017e\u0178"),
        QStringLiteral("\u041a\u0443\u0445\u043d\u044f \u0451\u0401"),
        QStringLiteral("\u65e5\u672c\u8a9e \u00e9"),
        QStringLiteral("x \U0001F642 y"),
        QString(QChar(0xD800)) + QLatin1Char('a'),
        QString(QChar::ReplacementCharacter),
    };
    for (const QString& text : texts) {
        QByteArray expected = codec->fromUnicode(text);
        // UTF-16LE puts zero bytes into ordinary letters, and the field's text ends at the first
        // of them, so the expected bytes are cut at the same place.
        if (expected.contains('\0'))
            expected.truncate(expected.indexOf('\0'));
        // 2048 bytes leave ample room for each of these texts, so a difference cannot come from
        // cutting.
        QByteArray field(2048, '\x55');
        QObxTools::setTextFromQstring(text, field.data(), field.size(), codec);
        QCOMPARE(field.left(field.indexOf('\0')), expected);
    }
}

void TestQObxTools::defaultCodecRoundTrip()
{
    const QString name = QString::fromUtf8("S\xc3\xa9jour \xe2\x82\xac \xc3\x9f"); // "Séjour € ß"
    char field[64];
    // A null codec stands for Windows-1252 in both directions: é becomes e9, the euro sign 80 and
    // ß df, one byte each.
    QObxTools::setTextFromQstring(name, field, sizeof field, nullptr);
    QCOMPARE(QByteArray(field), QByteArray("S\xe9jour \x80 \xdf")); // Windows-1252 bytes
    QCOMPARE(QObxTools::getQStringFromText(field, sizeof field, nullptr), name);
}

void TestQObxTools::setQStringFromTextAsRead_data()
{
    QTest::addColumn<QByteArray>("codecName");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("len");
    QTest::addColumn<QString>("before");
    // Tells whether the string must still use the same data afterwards, which means that no new
    // text was stored in it.
    QTest::addColumn<bool>("kept");

    const QByteArray cp1252("Windows-1252");
    const QString cuisine = QString::fromUtf8("Cuisine \xc3\xa9t\xc3\xa9");
    // A field equal to the current text leaves the string alone, so its data is not copied again.
    QTest::newRow("same ascii text kept") << cp1252 << obxToolsField("Input QUMA4 1") << 64
                                          << QStringLiteral("Input QUMA4 1") << true;
    QTest::newRow("same accented text kept") << cp1252 << obxToolsField("Cuisine \xe9t\xe9") << 64 << cuisine
                                             << true;
    QTest::newRow("one character differs") << cp1252 << obxToolsField("Input QUMA4 2") << 64
                                           << QStringLiteral("Input QUMA4 1") << false;
    QTest::newRow("accent differs") << cp1252 << obxToolsField("Cuisine \xe8t\xe9") << 64 << cuisine << false;
    // Runs of eight plain bytes are compared at once: differences inside a run,
    // at its last character and after a byte above 0x7F.
    QTest::newRow("differs inside the first eight") << cp1252 << obxToolsField("Inbut QUMA4 1") << 64
                                                    << QStringLiteral("Input QUMA4 1") << false;
    QTest::newRow("differs at the sixteenth") << cp1252 << obxToolsField("Kitchen light 01") << 64
                                              << QStringLiteral("Kitchen light 02") << false;
    QTest::newRow("same sixteen") << cp1252 << obxToolsField("Kitchen light 01") << 64
                                  << QStringLiteral("Kitchen light 01") << true;
    QTest::newRow("accent in the first eight, same") << cp1252 << obxToolsField("Entr\xe9\x65 du salon") << 64
                                                     << QString::fromUtf8("Entr\xc3\xa9\x65 du salon") << true;
    QTest::newRow("accent in the first eight, differs after")
        << cp1252 << obxToolsField("Entr\xe9\x65 du salon") << 64 << QString::fromUtf8("Entr\xc3\xa9\x65 du salot")
        << false;
    // U+0132 shares its low byte with '2'.
    QTest::newRow("same low byte, other character") << cp1252 << obxToolsField("Salle 12") << 64
                                                    << QStringLiteral("Salle 1") + QChar(0x0132) << false;
    // The text matches the start of the field in this row and the field matches the start of the
    // text in the next two, so both have to end at the same place to count as equal.
    QTest::newRow("longer text") << cp1252 << obxToolsField("Input QUMA4 12") << 64
                                 << QStringLiteral("Input QUMA4 1") << false;
    QTest::newRow("shorter text") << cp1252 << obxToolsField("Input") << 64 << QStringLiteral("Input QUMA4 1")
                                  << false;
    QTest::newRow("prefix of the text") << cp1252 << obxToolsField("Input QUMA4") << 64
                                        << QStringLiteral("Input QUMA4 1") << false;
    QTest::newRow("null text") << cp1252 << obxToolsField("Key") << 64 << QString() << false;
    // Reading an empty field gives a null string. An empty string that is not null therefore does
    // not count as the same value and is replaced.
    QTest::newRow("empty field, empty text") << cp1252 << QByteArray(4, '\0') << 64 << QString(QLatin1String(""))
                                             << false;
    // Both null: one and the same empty data.
    QTest::newRow("empty field, null text") << cp1252 << QByteArray(4, '\0') << 64 << QString() << true;
    QTest::newRow("empty field, some text") << cp1252 << QByteArray(4, '\0') << 64 << QStringLiteral("Key")
                                            << false;
    // Without a zero the field's text ends at the length, here after 64 letters, and it still
    // counts as equal.
    QTest::newRow("field without its zero") << cp1252 << QByteArray(64, 'n') << 64 << QString(64, QLatin1Char('n'))
                                            << true;
    // The field ends after 64 letters while the text has 65, so the comparison must not stop at
    // the end of the field and call them equal.
    QTest::newRow("field without its zero, text longer") << cp1252 << QByteArray(64, 'n') << 64
                                                         << QString(65, QLatin1Char('n')) << false;
    // The test passes a null array on as a null pointer; the existing text is then replaced by the
    // empty result.
    QTest::newRow("no field") << cp1252 << QByteArray() << 64 << QStringLiteral("Key") << false;
    // With a length of 0 nothing is read, so the text Key is replaced although the bytes spell the
    // same word.
    QTest::newRow("no length") << cp1252 << obxToolsField("Key") << 0 << QStringLiteral("Key") << false;
    // Multi-byte pages always go through the codec.
    QTest::newRow("utf-8 same text") << QByteArray("UTF-8") << obxToolsField("Cuisine \xc3\xa9t\xc3\xa9") << 64
                                     << cuisine << false;
    QTest::newRow("utf-8 other text") << QByteArray("UTF-8") << obxToolsField("Salon") << 64 << cuisine << false;
    // Even plain ASCII is stored anew for a multi-byte page, as nothing is compared in place
    // there.
    QTest::newRow("shift_jis ascii") << QByteArray("Shift_JIS") << obxToolsField("Salon") << 64
                                     << QStringLiteral("Salon") << false;
    // KOI8-R has one byte per character, so the text is compared in place even though all five
    // bytes lie above 0x7F.
    QTest::newRow("koi8-r same text") << QByteArray("KOI8-R") << obxToolsField("\xeb\xd5\xc8\xce\xd1") << 64
                                      << QString::fromUtf8("\xd0\x9a\xd1\x83\xd1\x85\xd0\xbd\xd1\x8f") << true;
}

// The field's text as getQStringFromText reads it, null or not alike; a text
// already holding that value keeps its data.
void TestQObxTools::setQStringFromTextAsRead()
{
    QFETCH(QByteArray, codecName);
    QFETCH(QByteArray, field);
    QFETCH(int, len);
    QFETCH(QString, before);
    QFETCH(bool, kept);

    const QTextCodec* codec = QTextCodec::codecForName(codecName);
    QVERIFY(codec);
    // constData of a null array still points at a zero byte, so the null pointer has to be passed
    // explicitly.
    const char* bytes = field.isNull() ? nullptr : field.constData();
    const QString expected = QObxTools::getQStringFromText(bytes, len, codec);
    // The copy shares its data with before until something is assigned to it. As before stays
    // alive, its data cannot be freed and reused, which makes the sharing check below reliable.
    QString text = before;
    QObxTools::setQStringFromText(text, bytes, len, codec);
    QCOMPARE(text, expected);
    // Comparing strings treats null and empty as equal, so the null state needs a check of its
    // own.
    QCOMPARE(text.isNull(), expected.isNull());
    QCOMPARE(text.isSharedWith(before), kept);
}

void TestQObxTools::asciiHexToVal_data()
{
    QTest::addColumn<bool>("fromBytes");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("consume");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<QByteArray>("rest");

    const QStringList types{"uchar", "char", "schar", "ushort", "short", "uint", "int"};
    // Each of these rows runs for both the QByteArray and the QString source, which have to agree
    // on all of them.
    for (const bool fromBytes : {false, true}) {
        const char* kind = fromBytes ? "bytes" : "string";
        for (const QString& type : types) {
            // An empty source fails for each target type and sets the value to 0.
            QTest::addRow("%s %s empty", kind, qPrintable(type)) << fromBytes << type << QByteArray() << true << false
                                                               << 0LL << QByteArray();
        }
        // G is no hex digit, so the call fails, yet the two characters are removed when consuming
        // is on.
        QTest::addRow("%s uchar 1G consumed", kind) << fromBytes << "uchar" << QByteArray("1G") << true << false << 0LL
                                                    << QByteArray();
        // With consuming off the source stays whole, after a failure as well.
        QTest::addRow("%s uchar 1G kept", kind) << fromBytes << "uchar" << QByteArray("1G7") << false << false << 0LL
                                                << QByteArray("1G7");
        QTest::addRow("%s uchar FF", kind) << fromBytes << "uchar" << QByteArray("FF") << true << true << 255LL
                                           << QByteArray();
        QTest::addRow("%s char FF", kind) << fromBytes << "char" << QByteArray("FF") << true << true << 255LL
                                          << QByteArray();
        // The signed reader takes FF as the bit pattern of -1 rather than refusing it as 255.
        QTest::addRow("%s schar FF", kind) << fromBytes << "schar" << QByteArray("FF") << true << true << -1LL
                                           << QByteArray();
        QTest::addRow("%s schar 7f", kind) << fromBytes << "schar" << QByteArray("7f") << true << true << 127LL
                                           << QByteArray();
        // Takes the first two characters, a blank and a, reads the blank as 0 and gets 10. The two
        // zeros remain in the source.
        QTest::addRow("%s uchar blank for leading zero", kind) << fromBytes << "uchar" << QByteArray(" a00") << true
                                                               << true << 10LL << QByteArray("00");
        // The target type sets how many characters are taken: two per byte, so 2 here, 4 for
        // ushort and 8 for uint.
        QTest::addRow("%s uchar takes two", kind) << fromBytes << "uchar" << QByteArray("12345678AB") << true << true
                                                  << 0x12LL << QByteArray("345678AB");
        QTest::addRow("%s ushort takes four", kind) << fromBytes << "ushort" << QByteArray("12345678AB") << true
                                                    << true << 0x1234LL << QByteArray("5678AB");
        QTest::addRow("%s uint takes eight", kind) << fromBytes << "uint" << QByteArray("12345678AB") << true << true
                                                   << 0x12345678LL << QByteArray("AB");
        // A source shorter than the full width is read as far as it goes, so a single a gives 10
        // and not 0xa000.
        QTest::addRow("%s ushort short source", kind) << fromBytes << "ushort" << QByteArray("a") << true << true
                                                      << 10LL << QByteArray();
        QTest::addRow("%s short 7FFF", kind) << fromBytes << "short" << QByteArray("7FFF") << true << true << 32767LL
                                             << QByteArray();
        // Unlike signed char and int, short does not accept the bit pattern of a negative number:
        // FFFF is 65535, above 32767, so the call fails with 0.
        QTest::addRow("%s short FFFF does not fit", kind) << fromBytes << "short" << QByteArray("FFFF") << true
                                                          << false << 0LL << QByteArray();
        QTest::addRow("%s uint eight F", kind) << fromBytes << "uint" << QByteArray("FFFFFFFF") << true << true
                                               << 4294967295LL << QByteArray();
        QTest::addRow("%s int eight F", kind) << fromBytes << "int" << QByteArray("FFFFFFFF") << true << true << -1LL
                                              << QByteArray();
        // The highest bit alone gives the smallest int, and with consuming off all eight
        // characters stay.
        QTest::addRow("%s int 80000000", kind) << fromBytes << "int" << QByteArray("80000000") << false << true
                                               << qlonglong(std::numeric_limits<int>::min())
                                               << QByteArray("80000000");
        // The bad digit is the last of the eight taken. All eight are removed and the value is 0,
        // not the part read before the bad digit.
        QTest::addRow("%s uint bad digit consumed", kind) << fromBytes << "uint" << QByteArray("0000000Z12") << true
                                                          << false << 0LL << QByteArray("12");
    }
    // Only the byte form reads blanks as zeros; the text form ignores a trailing blank.
    QTest::newRow("bytes ushort 1A2 blank") << true << "ushort" << QByteArray("1A2 ") << true << true << 0x1A20LL
                                            << QByteArray();
    // Both blanks count as zeros, so the four bytes read as 0102.
    QTest::newRow("bytes ushort inner blanks") << true << "ushort" << QByteArray(" 1 2") << true << true << 0x0102LL
                                               << QByteArray();
    // Here the trailing blank is dropped instead of read as a digit, so the result is 0x1A2, while
    // the same characters as bytes give 0x1A20.
    QTest::newRow("string ushort 1A2 blank") << false << "ushort" << QByteArray("1A2 ") << true << true << 0x1A2LL
                                             << QByteArray();
    // A blank between two digits makes the text form fail, where the byte form reads 0x0102.
    QTest::newRow("string ushort inner blanks") << false << "ushort" << QByteArray(" 1 2") << true << false << 0LL
                                                << QByteArray();
}

namespace {

// Calls the overload for one source and value type and widens the result, so that rows of all
// types can share a single column. Signed values keep their sign and unsigned ones stay positive:
// eight F give -1 for int and 4294967295 for unsigned int.
template<typename Source, typename Value>
bool runObxHexReader(Source& source, bool consume, qlonglong& out)
{
    Value value = Value(0x5A); // must be overwritten, even on failure
    const bool ok = QObxTools::asciiHexToVal(source, value, consume);
    out = qlonglong(value);
    return ok;
}

// Picks the value type from the row's type name. A name not listed falls through to int, so a new
// type in the data table needs its own branch here.
template<typename Source>
bool runObxHexReaderOf(const QString& type, Source& source, bool consume, qlonglong& out)
{
    if (type == "uchar")
        return runObxHexReader<Source, unsigned char>(source, consume, out);
    if (type == "char") {
        const bool ok = runObxHexReader<Source, char>(source, consume, out);
        // Whether plain char is signed depends on the platform. Going through quint8 makes FF come
        // out as 255 either way, as the rows expect.
        out = qlonglong(quint8(out)); // same bits as the unsigned reader
        return ok;
    }
    if (type == "schar")
        return runObxHexReader<Source, signed char>(source, consume, out);
    if (type == "ushort")
        return runObxHexReader<Source, unsigned short>(source, consume, out);
    if (type == "short")
        return runObxHexReader<Source, short>(source, consume, out);
    if (type == "uint")
        return runObxHexReader<Source, unsigned int>(source, consume, out);
    return runObxHexReader<Source, int>(source, consume, out);
}

} // namespace

void TestQObxTools::asciiHexToVal()
{
    QFETCH(bool, fromBytes);
    QFETCH(QString, type);
    QFETCH(QByteArray, source);
    QFETCH(bool, consume);
    QFETCH(bool, ok);
    QFETCH(qlonglong, value);
    QFETCH(QByteArray, rest);

    // No row expects -99, so a reader that leaves its output unset cannot pass.
    qlonglong read = -99;
    if (fromBytes) {
        // Works on a copy because the call shortens its source when consuming is on.
        QByteArray bytes = source;
        QCOMPARE(runObxHexReaderOf(type, bytes, consume, read), ok);
        QCOMPARE(bytes, rest);
    } else {
        QString text = QString::fromLatin1(source);
        QCOMPARE(runObxHexReaderOf(type, text, consume, read), ok);
        QCOMPARE(text, QString::fromLatin1(rest));
    }
    QCOMPARE(read, value);
}

void TestQObxTools::getPipeText_data()
{
    QTest::addColumn<bool>("fromBytes");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("consume");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<QString>("log");

    for (const bool fromBytes : {false, true}) {
        const char* kind = fromBytes ? "bytes" : "string";
        // The text before the first pipe is returned, and the pipe is removed together with it, so
        // the next call starts at Kitchen.
        QTest::addRow("%s consumed", kind) << fromBytes << QByteArray("Hall|Kitchen|") << true << true << "Hall"
                                           << QByteArray("Kitchen|") << QString();
        QTest::addRow("%s kept", kind) << fromBytes << QByteArray("Hall|Kitchen|") << false << true << "Hall"
                                       << QByteArray("Hall|Kitchen|") << QString();
        // A pipe at the very start is a valid empty part: the call succeeds and overwrites the
        // result with an empty text.
        QTest::addRow("%s empty part", kind) << fromBytes << QByteArray("|x") << true << true << "" << QByteArray("x")
                                             << QString();
        // Without a pipe the call fails, and both the source and the result keep their content
        // although consuming is on. The rest of the source is not returned as a last part.
        QTest::addRow("%s no pipe", kind) << fromBytes << QByteArray("Hall") << true << false << "unchanged"
                                          << QByteArray("Hall") << "No pipe in text :  Hall";
        QTest::addRow("%s empty", kind) << fromBytes << QByteArray() << true << false << "unchanged" << QByteArray()
                                        << "Src is empty";
    }
    // The byte form decodes the part as UTF-8, so c3 a9 becomes one character.
    QTest::newRow("bytes utf8") << true << QByteArray("S\xc3\xa9jour|") << true << true
                                << QString::fromUtf8("S\xc3\xa9jour") << QByteArray() << QString();
    // The returned text ends at the zero byte, but the part is removed up to and including the
    // pipe, so cd is lost and ef remains. The explicit size of 8 keeps the zero from ending the
    // array.
    QTest::newRow("bytes cut at nul") << true << QByteArray("ab\0cd|ef", 8) << true << true << "ab"
                                      << QByteArray("ef") << QString();
}

void TestQObxTools::getPipeText()
{
    QFETCH(bool, fromBytes);
    QFETCH(QByteArray, source);
    QFETCH(bool, consume);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    QFETCH(QByteArray, rest);
    QFETCH(QString, log);

    // The announced message is required as well as hidden: the test fails if the call does not log
    // exactly this text.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    // Rows that fail expect this word back, which shows that the result is written on success
    // only.
    QString result = QStringLiteral("unchanged");
    if (fromBytes) {
        QByteArray bytes = source;
        QCOMPARE(QObxTools::getPipeText(bytes, result, consume), ok);
        QCOMPARE(bytes, rest);
    } else {
        QString string = QString::fromLatin1(source);
        QCOMPARE(QObxTools::getPipeText(string, result, consume), ok);
        QCOMPARE(string, QString::fromLatin1(rest));
    }
    QCOMPARE(result, text);
}

// A frequency is stored as whole megahertz and a fraction in ten-thousandths, rounded to
// hundredths. So 100.07 becomes 100 and 700, and 105.47 becomes 105 and 4700.
void TestQObxTools::frequencies_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("fraction");
    QTest::addColumn<double>("readBack");

    QTest::newRow("87.5") << 87.5 << 87 << 5000 << 87.5;
    QTest::newRow("100.07") << 100.07 << 100 << 700 << 100.07;
    // The fraction rounds up to a full 10000 and is not carried into the whole part. Reading adds
    // 107 and 1.0, which gives 108.
    QTest::newRow("107.999 rounds up") << 107.999 << 107 << 10000 << 108.0;
    QTest::newRow("88.1") << 88.1 << 88 << 1000 << 88.1;
    QTest::newRow("105.47") << 105.47 << 105 << 4700 << 105.47;
    // 99.125 is exact in binary, so this is a true half: it rounds away from zero to 1300 and not
    // down to 1200.
    QTest::newRow("hundredth half rounds up") << 99.125 << 99 << 1300 << 99.13;
    // Values that are not finite or far too large for the whole part are stored as 0 and 0,
    // without an error flag.
    QTest::newRow("NaN") << qQNaN() << 0 << 0 << 0.0;
    QTest::newRow("+inf") << qInf() << 0 << 0 << 0.0;
    QTest::newRow("-inf") << -qInf() << 0 << 0 << 0.0;
    QTest::newRow("huge") << 1e300 << 0 << 0 << 0.0;
}

void TestQObxTools::frequencies()
{
    QFETCH(double, mhz);
    QFETCH(int, whole);
    QFETCH(int, fraction);
    QFETCH(double, readBack);

    const QPair<quint8, quint16> pair = QObxTools::doubleToZvFreq(mhz);
    QCOMPARE(int(pair.first), whole);
    QCOMPARE(int(pair.second), fraction);
    QCOMPARE(QObxTools::zvFreqToDouble(pair.first, pair.second), readBack);
}

void TestQObxTools::compareFrequencies_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("result");

    // Differences below a hundredth count as equal, as the stored form could not hold them anyway.
    // The result is 0, 1 or -1, like that of a sort comparison.
    QTest::newRow("within a hundredth") << 100.004 << 100.0 << 0;
    // 100.01 has no exact binary form, so the result must not depend on the tiny error in the
    // difference.
    QTest::newRow("a hundredth above") << 100.01 << 100.0 << 1;
    QTest::newRow("a hundredth below") << 100.0 << 100.01 << -1;
    QTest::newRow("equal") << 87.5 << 87.5 << 0;
    // The pair 107 and 10000 left by rounding has to compare equal to 108.0.
    QTest::newRow("stored and asked") << QObxTools::zvFreqToDouble(107, 10000) << 108.0 << 0;
}

void TestQObxTools::compareFrequencies()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, result);
    QCOMPARE(QObxTools::compareFrequencies(a, b), result);
}

// A temperature is stored as a degrees byte with the sign in its top bit and the amount in the
// other seven, plus a byte of tenths. So -127.0 becomes 0xFF and 0, and the seven bits limit the
// range to 127 either way.
void TestQObxTools::doubleToZvTemp_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<double>("readBack");

    // The amount rounds to 0.0 but the sign bit stays set, giving 0x80. Reading this back has to
    // compare equal to 0.
    QTest::newRow("-0.04") << -0.04 << true << 0x80 << 0 << 0.0;
    // Unlike the frequencies, tenths that round up to ten are carried: 19.96 is stored as 20 and
    // 0, not as 19 and 10.
    QTest::newRow("19.96 carries") << 19.96 << true << 20 << 0 << 20.0;
    // As a double 5.55 lies slightly below the half, so its tenths round down to 5. The degrees
    // byte is 0x80 plus 5.
    QTest::newRow("-5.55") << -5.55 << true << 0x85 << 5 << -5.5;
    QTest::newRow("21.3") << 21.3 << true << 21 << 3 << 21.3;
    QTest::newRow("127.0") << 127.0 << true << 127 << 0 << 127.0;
    QTest::newRow("-127.0") << -127.0 << true << 0xFF << 0 << -127.0;
    // Anything beyond 127.0 is refused, even by half a tenth; it is not rounded or clamped to the
    // limit. The pair is then 0 and 0.
    QTest::newRow("127.05") << 127.05 << false << 0 << 0 << 0.0;
    QTest::newRow("-127.05") << -127.05 << false << 0 << 0 << 0.0;
    QTest::newRow("NaN") << qQNaN() << false << 0 << 0 << 0.0;
    QTest::newRow("+inf") << qInf() << false << 0 << 0 << 0.0;
    QTest::newRow("-inf") << -qInf() << false << 0 << 0 << 0.0;
    QTest::newRow("huge") << 1e300 << false << 0 << 0 << 0.0;
}

void TestQObxTools::doubleToZvTemp()
{
    QFETCH(double, value);
    QFETCH(bool, ok);
    QFETCH(int, degrees);
    QFETCH(int, tenths);
    QFETCH(double, readBack);

    if (!ok)
        QTest::ignoreMessage(QtWarningMsg, "Error Temperatur out of range (-127 to 127 °C) reset to 0");
    // Starts as the opposite of the expected flag, so the call has to set it in both the good and
    // the bad case.
    bool converted = !ok;
    const QPair<quint8, quint8> pair = QObxTools::doubleToZvTemp(value, &converted);
    QCOMPARE(converted, ok);
    QCOMPARE(int(pair.first), degrees);
    QCOMPARE(int(pair.second), tenths);
    QCOMPARE(QObxTools::zvTempToDouble(pair.first, pair.second), readBack);
    QCOMPARE(QObxTools::zvTempToFloat(pair.first, pair.second), float(readBack));
    // Each ignoreMessage covers one message only, and the second call below logs the same warning
    // again.
    if (!ok)
        QTest::ignoreMessage(QtWarningMsg, "Error Temperatur out of range (-127 to 127 °C) reset to 0");
    QCOMPARE(QObxTools::doubleToZvTemp(value), pair); // no flag to set
}

void TestQObxTools::floatToZvTemp_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("tenths");

    QTest::newRow("21.3f") << 21.3f << true << 21 << 3;
    // Carries just as the double does: the tenths round up to ten and 20 and 0 are stored.
    QTest::newRow("19.96f") << 19.96f << true << 20 << 0;
    // Widened to double, -5.55f is -5.5500002: its tenths round to 6.
    QTest::newRow("-5.55f") << -5.55f << true << 0x85 << 6;
    QTest::newRow("127f") << 127.0f << true << 127 << 0;
    // Stays above 127 as a float too, so it is refused like the double 127.05.
    QTest::newRow("127.05f") << 127.05f << false << 0 << 0;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << false << 0 << 0;
    QTest::newRow("-inf") << -std::numeric_limits<float>::infinity() << false << 0 << 0;
}

void TestQObxTools::floatToZvTemp()
{
    QFETCH(float, value);
    QFETCH(bool, ok);
    QFETCH(int, degrees);
    QFETCH(int, tenths);

    if (!ok)
        QTest::ignoreMessage(QtWarningMsg, "Error Temperatur out of range (-127 to 127 °C) reset to 0");
    // Preset to the wrong answer, so a flag that is never written fails the test.
    bool converted = !ok;
    const QPair<quint8, quint8> pair = QObxTools::floatToZvTemp(value, &converted);
    QCOMPARE(converted, ok);
    QCOMPARE(int(pair.first), degrees);
    QCOMPARE(int(pair.second), tenths);
}

void TestQObxTools::timeOfDay_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<uint>("ms");
    QTest::addColumn<bool>("fromMsValid");

    QTest::newRow("midnight") << QTime(0, 0) << 0u << true;
    // 3600000 for the hour, 120000 for the minutes, 3000 for the seconds and 4 make 3723004.
    QTest::newRow("01:02:03.004") << QTime(1, 2, 3, 4) << 3723004u << true;
    QTest::newRow("last ms") << QTime(23, 59, 59, 999) << 86399999u << true;
    // An invalid time is stored as 0, which reads back as midnight, so the difference between the
    // two is lost.
    QTest::newRow("invalid time") << QTime() << 0u << true;
    // Valid counts end at 86399999. A whole day gives an invalid time instead of wrapping round to
    // midnight.
    QTest::newRow("a whole day") << QTime() << 86400000u << false;
    QTest::newRow("largest count") << QTime() << 0xFFFFFFFFu << false;
}

void TestQObxTools::timeOfDay()
{
    QFETCH(QTime, time);
    QFETCH(uint, ms);
    QFETCH(bool, fromMsValid);

    // Rows with an invalid time and a count other than 0 describe only the way from the count to
    // the time, so converting the time is skipped for them.
    if (time.isValid() || ms == 0)
        QCOMPARE(QObxTools::qtimeToZvTimeMs(time), quint32(ms));
    const QTime back = QObxTools::zvTimeMsToQtime(ms);
    QCOMPARE(back.isValid(), fromMsValid);
    if (fromMsValid)
        QCOMPARE(back.msecsSinceStartOfDay(), int(ms));
}

// These are the seven messages of the test suite in RFC 1321. The last two are the ones that need
// a second 64-byte block: 62 characters leave too little room for the padding and length, and 80
// exceed one block by themselves.
void TestQObxTools::md5Rfc1321_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("digest");

    QTest::newRow("empty") << QByteArray("") << QByteArray("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("a") << QByteArray("a") << QByteArray("0cc175b9c0f1b6a831c399e269772661");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("message digest") << QByteArray("message digest") << QByteArray("f96b697d7cb7938d525a2f31aaf161d0");
    QTest::newRow("alphabet") << QByteArray("abcdefghijklmnopqrstuvwxyz")
                              << QByteArray("c3fcd3d76192e4007dfb496cca67e13b");
    QTest::newRow("alphanumeric") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
                                  << QByteArray("d174ab98d277d9f5a5611c2c9f419d9f");
    QTest::newRow("eighty digits") << QByteArray("1234567890").repeated(8)
                                   << QByteArray("57edf4a22be3c955ac49da2e2107b67a");
}

void TestQObxTools::md5Rfc1321()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, digest);

    QBuffer buffer(&message);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const QByteArray md5 = QObxTools::generateMd5(&buffer);
    // The digest is returned as 16 raw bytes, not as hex text, which is why the tests convert it
    // before comparing.
    QCOMPARE(md5.size(), 16);
    QCOMPARE(md5.toHex(), digest);
}

void TestQObxTools::md5FromPositionInChunks()
{
    QByteArray data = obxToolsMd5Pattern();
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // Expected digests from md5sum over the same bytes.
    QCOMPARE(QObxTools::generateMd5(&buffer).toHex(), QByteArray("d7f02347e9fd18d5b486e864a9d37c08"));
    // The device is left at its end, so a caller that wants to read the data again has to seek
    // back first.
    QVERIFY(buffer.atEnd());
    // Hashing starts at the current position and does not rewind, so this digest covers the last
    // 199000 bytes only.
    QVERIFY(buffer.seek(1000));
    QCOMPARE(QObxTools::generateMd5(&buffer).toHex(), QByteArray("2d42da73b2aaede74fa3c274a0c3f791"));
    // At the end nothing is left: the digest of nothing.
    QCOMPARE(QObxTools::generateMd5(&buffer).toHex(), QByteArray("d41d8cd98f00b204e9800998ecf8427e"));
}

void TestQObxTools::md5WithoutReadableDevice()
{
    // A missing device, a closed one and one opened only for writing give an empty array. That
    // differs from the 16 bytes returned for a readable device without data.
    QCOMPARE(QObxTools::generateMd5(nullptr), QByteArray());
    QByteArray data("abc");
    QBuffer closed(&data);
    QCOMPARE(QObxTools::generateMd5(&closed), QByteArray());
    QBuffer writeOnly(&data);
    QVERIFY(writeOnly.open(QIODevice::WriteOnly));
    QCOMPARE(QObxTools::generateMd5(&writeOnly), QByteArray());
    FailingMd5Device failing;
    QVERIFY(failing.open(QIODevice::ReadOnly));
    // An error in mid-read has to discard the digest of the bytes seen so far, or a partly read
    // file would look like a complete one.
    QCOMPARE(QObxTools::generateMd5(&failing), QByteArray());
    // All 100 bytes were delivered, so the failure came during reading and not before it.
    QCOMPARE(failing.delivered, 100);
}

void TestQObxTools::decoratedMd5MatchesMd5sum_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("line"); // as md5sum prints it for the same file

    // The line is the hex digest, two spaces, the file name and a newline. Both rows expect the
    // same digest, as the test writes the same content for each.
    QTest::newRow("plain name") << "fixture.obx" << QByteArray("5cdf2684cbe6d5978b0349d8130abab9  fixture.obx\n");
    QTest::newRow("utf8 name") << QString::fromUtf8("app name \xc3\xa9.obx")
                               << QByteArray("5cdf2684cbe6d5978b0349d8130abab9  app name \xc3\xa9.obx\n");
}

void TestQObxTools::decoratedMd5MatchesMd5sum()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, line);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file lies in a subdirectory, yet the expected line has only its name, so the directory
    // part must be left out.
    const QString path = TestFiles::write(dir.path(), QStringLiteral("sub/") + fileName, "Ambervault md5 fixture\n");
    QByteArray raw;
    QCOMPARE(QObxTools::generateDecoratedMd5(path, raw), line);
    // The second argument receives the same digest as raw bytes; the overload without it has to
    // return the same line.
    QCOMPARE(raw, QByteArray::fromHex("5cdf2684cbe6d5978b0349d8130abab9"));
    QCOMPARE(QObxTools::generateDecoratedMd5(path), line);
}

void TestQObxTools::decoratedMd5MissingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The old content must be cleared on failure, so that a caller cannot take an earlier digest
    // for that of the missing file.
    QByteArray raw("stale");
    QCOMPARE(QObxTools::generateDecoratedMd5(dir.filePath("missing.obx"), raw), QByteArray());
    QCOMPARE(raw, QByteArray());
    QCOMPARE(QObxTools::generateDecoratedMd5(dir.filePath("missing.obx")), QByteArray());
}

// Judges host and netmask rules on the same addresses. A host may have neither 0 nor 255 as its
// first or last number, whatever the network's mask. A netmask is a run of one bits followed by
// zero bits, with at least one of each, and no row passes both rules.
void TestQObxTools::ipv4Rules_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("netmask");

    QTest::newRow("192.168.1.0") << "192.168.1.0" << false << false;
    QTest::newRow("192.168.1.255") << "192.168.1.255" << false << false;
    QTest::newRow("10.0.0.1") << "10.0.0.1" << true << false;
    // The host rule accepts this multicast address, as it looks only at the outer numbers.
    QTest::newRow("224.0.0.1") << "224.0.0.1" << true << false;
    QTest::newRow("0.1.2.3") << "0.1.2.3" << false << false;
    QTest::newRow("255.1.2.3") << "255.1.2.3" << false << false;
    QTest::newRow("255.255.255.0") << "255.255.255.0" << false << true;
    QTest::newRow("128.0.0.0") << "128.0.0.0" << false << true;
    QTest::newRow("255.255.255.254") << "255.255.255.254" << false << true;
    // 255 is refused only at the ends: here it stands in the middle, while 254 and 1 are fine as
    // first and last numbers.
    QTest::newRow("254.255.255.1") << "254.255.255.1" << true << false;
    // The one bits are interrupted by zeros, so this is no netmask.
    QTest::newRow("255.0.255.0") << "255.0.255.0" << false << false;
    // All ones and, in the next row, all zeros are refused as a netmask, although neither has a
    // gap in its bits.
    QTest::newRow("255.255.255.255") << "255.255.255.255" << false << false;
    QTest::newRow("0.0.0.0") << "0.0.0.0" << false << false;
    QTest::newRow("ipv6") << "fe80::1" << false << false;
    // The IPv4 part alone would be a valid netmask, but an address written in IPv6 form is refused
    // without unwrapping it.
    QTest::newRow("mapped ipv6") << "::ffff:255.255.255.0" << false << false;
    QTest::newRow("null") << "" << false << false;
}

void TestQObxTools::ipv4Rules()
{
    QFETCH(QString, address);
    QFETCH(bool, host);
    QFETCH(bool, netmask);

    const QHostAddress parsed(address);
    QCOMPARE(QObxTools::isValidHostIp(parsed), host);
    QCOMPARE(QObxTools::isValidNetmaskIp(parsed), netmask);
}

void TestQObxTools::gatewayRule_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<bool>("valid");

    QTest::newRow("same /24") << "192.168.1.10" << "255.255.255.0" << "192.168.1.1" << true;
    QTest::newRow("other /24") << "192.168.1.10" << "255.255.255.0" << "192.168.2.1" << false;
    QTest::newRow("same /16") << "192.168.1.10" << "255.255.0.0" << "192.168.2.1" << true;
    QTest::newRow("ipv6 gateway") << "192.168.1.10" << "255.255.255.0" << "fe80::1" << false;
    // Both addresses share the same 64-bit prefix, so the refusal comes from the protocol and not
    // from the network comparison.
    QTest::newRow("ipv6 interface") << "fe80::2" << "ffff:ffff:ffff:ffff::" << "fe80::1" << false;
    QTest::newRow("null gateway") << "192.168.1.10" << "255.255.255.0" << "" << false;
}

void TestQObxTools::gatewayRule()
{
    QFETCH(QString, ip);
    QFETCH(QString, netmask);
    QFETCH(QString, gateway);
    QFETCH(bool, valid);

    QNetworkAddressEntry entry;
    // The address has to be set before the netmask, because QNetworkAddressEntry drops a netmask
    // whose protocol differs from that of its current address.
    entry.setIp(QHostAddress(ip));
    entry.setNetmask(QHostAddress(netmask));
    QCOMPARE(QObxTools::isValidGwIp(entry, QHostAddress(gateway)), valid);
}

AMBERVAULT_TEST_APPLESS(TestQObxTools)
#include "tst_qobxtools.moc"
