#include "core/project/qobxtools.h"

#include "core/foundation/mylogrepeats.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QIODevice>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAddressEntry>
#include <QTextCodec>
#include <QTime>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Conversions through the project's code page giving exactly the codec's own
// results. A codec backed by ICU opens a converter at every call, which
// dominates reading and writing the many short texts of a project; a
// single-byte code page (Windows-1252 and its kind) is therefore read once
// into a table per codec. Other codecs, and characters the table cannot give
// as the codec would, go through the codec. Safe from several threads.
namespace ObxToolsCodePage {

// The codec's conversions of every byte and of the characters they give.
struct CodePageTable
{
    bool singleByte = false;
    // Whether every byte below 0x80 reads as its own character.
    bool decodeKeepsAscii = false;
    std::array<QChar, 256> decode{};
    // Byte of each character below U+0100, -1 when the codec is asked.
    std::array<short, 256> encodeLow{};
    // Byte of the other characters the code page holds.
    QHash<ushort, uchar> encodeHigh;
};

std::unique_ptr<CodePageTable> buildCodePageTable(const QTextCodec* codec)
{
    auto table = std::make_unique<CodePageTable>();
    table->encodeLow.fill(-1);
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString one = codec->toUnicode(&byte, 1);
        if (one.size() != 1)
            return table;
        table->decode[size_t(b)] = one.at(0);
    }
    // Every byte followed by every byte, read at once: a multi-byte or
    // stateful codec (UTF-8 among them: "\xC3\xA9" is one character) joins
    // some of them, a single-byte one gives the characters one by one.
    QByteArray pairs(2 * 256 * 256, Qt::Uninitialized);
    QString expected(pairs.size(), Qt::Uninitialized);
    for (int i = 0; i < 256 * 256; ++i) {
        pairs[2 * i] = char(i >> 8);
        pairs[2 * i + 1] = char(i & 0xFF);
        expected[2 * i] = table->decode[size_t(i >> 8)];
        expected[2 * i + 1] = table->decode[size_t(i & 0xFF)];
    }
    if (codec->toUnicode(pairs) != expected)
        return table;
    table->singleByte = true;
    table->decodeKeepsAscii = true;
    for (int b = 0; b < 0x80; ++b)
        table->decodeKeepsAscii = table->decodeKeepsAscii && table->decode[size_t(b)].unicode() == b;

    QHash<ushort, int> uses;
    for (const QChar c : table->decode)
        ++uses[c.unicode()];
    for (int b = 0; b < 256; ++b) {
        const QChar c = table->decode[size_t(b)];
        // Replacement characters and characters two bytes give are left to the
        // codec, as are those it does not write back as their byte.
        if (c == QChar::ReplacementCharacter || uses.value(c.unicode()) != 1 || c.isSurrogate())
            continue;
        if (codec->fromUnicode(QString(c)) != QByteArray(1, char(b)))
            continue;
        if (c.unicode() < 0x100)
            table->encodeLow[c.unicode()] = short(b);
        else
            table->encodeHigh.insert(c.unicode(), uchar(b));
    }
    return table;
}

// Tables live as long as their codecs: for the whole run.
const CodePageTable& codePageTable(const QTextCodec* codec)
{
    static QMutex mutex;
    static QHash<const QTextCodec*, std::shared_ptr<const CodePageTable>> tables;
    thread_local const QTextCodec* lastCodec = nullptr;
    thread_local const CodePageTable* lastTable = nullptr;
    if (codec == lastCodec && lastTable)
        return *lastTable;
    QMutexLocker locker(&mutex);
    auto found = tables.find(codec);
    if (found == tables.end())
        found = tables.insert(codec, std::shared_ptr<const CodePageTable>(buildCodePageTable(codec)));
    lastCodec = codec;
    lastTable = found.value().get();
    return *lastTable;
}


// The codec's own conversions, through the code page's table when it has one.
QString obxCodecToUnicode(const QTextCodec* codec, const char* bytes, int size)
{
    if (size <= 0)
        return QString();
    const CodePageTable& table = codePageTable(codec);
    if (!table.singleByte)
        return codec->toUnicode(bytes, size);
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    int i = 0;
#if defined(__SSE2__)
    // Eight bytes a turn while all are below 0x80.
    if (table.decodeKeepsAscii) {
        for (; i + 8 <= size; i += 8) {
            const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + i));
            if ((_mm_movemask_epi8(eight) & 0xFF) != 0)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(eight, _mm_setzero_si128()));
        }
    }
#endif
    for (; i < size; ++i)
        out[i] = table.decode[uchar(bytes[i])];
    return text;
}

// Whether the size bytes read through the code page's table give text; false
// when the codec would have to be asked.
bool obxCodecTextEquals(const QTextCodec* codec, const char* bytes, int size, const QString& text)
{
    if (text.size() != size)
        return false;
    const CodePageTable& table = codePageTable(codec);
    if (!table.singleByte)
        return false;
    const QChar* chars = text.constData();
    int i = 0;
#if defined(__SSE2__)
    // Eight bytes a turn while all are below 0x80, where the page keeps them.
    if (table.decodeKeepsAscii) {
        for (; i + 8 <= size; i += 8) {
            const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + i));
            if ((_mm_movemask_epi8(eight) & 0xFF) != 0)
                break;
            const __m128i wide = _mm_unpacklo_epi8(eight, _mm_setzero_si128());
            const __m128i held = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(wide, held)) != 0xFFFF)
                return false;
        }
    }
#endif
    for (; i < size; ++i) {
        if (chars[i] != table.decode[uchar(bytes[i])])
            return false;
    }
    return true;
}

// The page's byte for a character, -1 when the codec is to be asked.
inline int encodeThroughTable(const CodePageTable& table, ushort c)
{
    if (c < 0x100)
        return table.encodeLow[c];
    const auto found = table.encodeHigh.constFind(c);
    return found != table.encodeHigh.cend() ? int(found.value()) : -1;
}

QByteArray obxCodecFromUnicode(const QTextCodec* codec, const QChar* text, int size)
{
    if (size <= 0)
        return QByteArray();
    const CodePageTable& table = codePageTable(codec);
    if (!table.singleByte)
        return codec->fromUnicode(text, size);
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    for (int i = 0; i < size; ++i) {
        const int b = encodeThroughTable(table, text[i].unicode());
        // The codec's own substitutes for what the page does not hold.
        if (b < 0)
            return codec->fromUnicode(text, size);
        out[i] = char(b);
    }
    return bytes;
}

// Whether the page gives every character below 0x80 as its own byte. Tables
// never change: the answer for the last one asked about is kept.
bool obxCodePageKeepsAscii(const CodePageTable& table)
{
    thread_local const CodePageTable* checked = nullptr;
    thread_local bool keeps = false;
    if (checked != &table) {
        keeps = true;
        for (int c = 0; c < 0x80 && keeps; ++c)
            keeps = table.encodeLow[size_t(c)] == c;
        checked = &table;
    }
    return keeps;
}

// The text into field through the code page's table, as the codec would
// write it, up to a zero byte, and the zero after it; false, with field
// untouched, when the codec is to be asked or the text is longer than maxBytes.
bool obxCodecIntoField(const QTextCodec* codec, const QString& text, char* field, int maxBytes)
{
    constexpr int Room = 512;
    const int size = text.size();
    if (size > maxBytes || size > Room)
        return false;
    const CodePageTable& table = codePageTable(codec);
    if (!table.singleByte)
        return false;
    char bytes[Room];
    const QChar* chars = text.constData();
    int i = 0;
    if (obxCodePageKeepsAscii(table)) {
#if defined(__SSE2__)
        // Eight characters a turn while all are below 0x80.
        const __m128i high = _mm_set1_epi16(short(0xFF80));
        for (; i + 8 <= size; i += 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
            const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(units, high), _mm_setzero_si128());
            if (_mm_movemask_epi8(ascii) != 0xFFFF)
                break;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes + i), _mm_packus_epi16(units, units));
        }
#endif
        for (; i < size && chars[i].unicode() < 0x80; ++i)
            bytes[i] = char(chars[i].unicode());
    }
    for (; i < size; ++i) {
        const int b = encodeThroughTable(table, chars[i].unicode());
        if (b < 0)
            return false;
        bytes[i] = char(b);
    }
    const void* nul = size > 0 ? std::memchr(bytes, '\0', size_t(size)) : nullptr;
    const int length = nul ? int(static_cast<const char*>(nul) - bytes) : size;
    if (length > 0)
        std::memcpy(field, bytes, size_t(length));
    field[length] = '\0';
    return true;
}

} // namespace ObxToolsCodePage

namespace {

const QTextCodec* codecOrDefault(const QTextCodec* codec)
{
    return codec ? codec : QObxTools::defaultCodec();
}

// Longest prefix of text, in whole characters, whose encoding fits in
// maxBytes; its length in characters goes to *chars when given.
QByteArray encodeFitting(const QString& text, int maxBytes, const QTextCodec* codec, int* chars = nullptr)
{
    QByteArray encoded = ObxToolsCodePage::obxCodecFromUnicode(codec, text.constData(), text.size());
    if (chars)
        *chars = text.size();
    if (encoded.size() <= maxBytes)
        return encoded;
    int low = 0;
    int high = text.size();
    QByteArray best;
    while (low < high) {
        int mid = (low + high + 1) / 2;
        if (mid < text.size() && text.at(mid).isLowSurrogate())
            --mid; // never split a surrogate pair
        if (mid <= low) {
            high = low;
            break;
        }
        const QByteArray candidate = ObxToolsCodePage::obxCodecFromUnicode(codec, text.constData(), mid);
        if (candidate.size() <= maxBytes) {
            low = mid;
            best = candidate;
        } else {
            high = mid - 1;
        }
    }
    if (chars)
        *chars = low;
    return best;
}

// One hex field of a table line: the first width characters of source, parsed
// by convert; 0 when they do not parse. Consumed whether they parse or not.
template<typename Source, typename Value, typename Convert>
bool readObxHexField(Source& source, Value& value, bool consume, int width, Convert convert)
{
    if (source.isEmpty()) {
        value = 0;
        return false;
    }
    bool ok = false;
    const Value parsed = convert(source.left(width), ok);
    value = ok ? parsed : Value(0);
    if (consume)
        source.remove(0, width);
    return ok;
}

// Low byte of a parsed number, as the value types take it.
signed char obxLowByteSigned(qint64 number)
{
    const int low = int(number & 0xFF);
    return static_cast<signed char>(low >= 0x80 ? low - 0x100 : low);
}

char obxLowByteChar(qint64 number)
{
    const unsigned char low = static_cast<unsigned char>(number & 0xFF);
    char out;
    std::memcpy(&out, &low, 1);
    return out;
}

// Eight hex digits above 0x7FFFFFFF stand for a negative 32-bit number.
int obxUnsignedAsSigned(quint32 number)
{
    return int(qint64(number) - (number > 0x7FFFFFFFu ? (qint64(1) << 32) : 0));
}

template<typename Source>
bool readObxHexUChar(Source& source, unsigned char& value, bool consume)
{
    return readObxHexField(source, value, consume, 2, [](const Source& digits, bool& ok) {
        return static_cast<unsigned char>(digits.toUInt(&ok, 16) & 0xFF);
    });
}

template<typename Source>
bool readObxHexChar(Source& source, char& value, bool consume)
{
    return readObxHexField(source, value, consume, 2, [](const Source& digits, bool& ok) {
        return obxLowByteChar(digits.toUInt(&ok, 16));
    });
}

template<typename Source>
bool readObxHexSChar(Source& source, signed char& value, bool consume)
{
    return readObxHexField(source, value, consume, 2, [](const Source& digits, bool& ok) {
        return obxLowByteSigned(digits.toInt(&ok, 16));
    });
}

template<typename Source>
bool readObxHexShort(Source& source, short& value, bool consume)
{
    return readObxHexField(source, value, consume, 4,
                           [](const Source& digits, bool& ok) { return digits.toShort(&ok, 16); });
}

template<typename Source>
bool readObxHexUInt(Source& source, unsigned int& value, bool consume)
{
    return readObxHexField(source, value, consume, 8,
                           [](const Source& digits, bool& ok) { return digits.toUInt(&ok, 16); });
}

template<typename Source>
bool readObxHexInt(Source& source, int& value, bool consume)
{
    return readObxHexField(source, value, consume, 8, [](const Source& digits, bool& ok) {
        return obxUnsignedAsSigned(digits.toUInt(&ok, 16));
    });
}

quint32 obxIpv4Value(const QHostAddress& address)
{
    return address.protocol() == QAbstractSocket::IPv4Protocol ? address.toIPv4Address() : 0;
}

// The digest is built chunk by chunk, so a large file never sits in memory whole.
constexpr int ObxMd5ChunkSize = 64 * 1024;

} // namespace

QTextCodec* QObxTools::defaultCodec()
{
    // Found once: the framework looks a name up anew at every call.
    static QTextCodec* const codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}

void QObxTools::setTextFromQstring(const QString& text, char* field, int len, const QTextCodec* codec)
{
    if (!field || len < 0)
        return;
    const int limit = len == 0 ? 63 : len;
    if (ObxToolsCodePage::obxCodecIntoField(codecOrDefault(codec), text, field, limit - 1))
        return;
    QByteArray encoded = encodeFitting(text, limit - 1, codecOrDefault(codec));
    const int nul = encoded.indexOf('\0');
    if (nul >= 0)
        encoded.truncate(nul);
    std::memcpy(field, encoded.constData(), size_t(encoded.size()));
    field[encoded.size()] = '\0';
}

QString QObxTools::textFitting(const QString& text, int maxBytes, const QTextCodec* codec)
{
    int chars = 0;
    encodeFitting(text, qMax(0, maxBytes), codecOrDefault(codec), &chars);
    return text.left(chars);
}

namespace {

// The bytes of a text field before its first zero; 0 for no field.
int textFieldSizeQObxTools(const char* field, int len)
{
    if (!field || len <= 0)
        return 0;
    const void* nul = std::memchr(field, '\0', size_t(len));
    return nul ? int(static_cast<const char*>(nul) - field) : len;
}

} // namespace

QString QObxTools::getQStringFromText(const char* field, int len, const QTextCodec* codec)
{
    const int size = textFieldSizeQObxTools(field, len);
    return ObxToolsCodePage::obxCodecToUnicode(codecOrDefault(codec), field, size);
}

void QObxTools::setQStringFromText(QString& text, const char* field, int len, const QTextCodec* codec)
{
    const int size = textFieldSizeQObxTools(field, len);
    // An empty field gives the null text, which an empty one is not.
    if (size == 0) {
        text = QString();
        return;
    }
    const QTextCodec* pageCodec = codecOrDefault(codec);
    if (!ObxToolsCodePage::obxCodecTextEquals(pageCodec, field, size, text))
        text = ObxToolsCodePage::obxCodecToUnicode(pageCodec, field, size);
}

bool QObxTools::asciiHexToVal(QString& source, unsigned char& value, bool consume)
{
    return readObxHexUChar(source, value, consume);
}

bool QObxTools::asciiHexToVal(QString& source, char& value, bool consume)
{
    return readObxHexChar(source, value, consume);
}

bool QObxTools::asciiHexToVal(QString& source, signed char& value, bool consume)
{
    return readObxHexSChar(source, value, consume);
}

bool QObxTools::asciiHexToVal(QString& source, unsigned short& value, bool consume)
{
    return readObxHexField(source, value, consume, 4,
                           [](const QString& digits, bool& ok) { return digits.toUShort(&ok, 16); });
}

bool QObxTools::asciiHexToVal(QString& source, short& value, bool consume)
{
    return readObxHexShort(source, value, consume);
}

bool QObxTools::asciiHexToVal(QString& source, unsigned int& value, bool consume)
{
    return readObxHexUInt(source, value, consume);
}

bool QObxTools::asciiHexToVal(QString& source, int& value, bool consume)
{
    return readObxHexInt(source, value, consume);
}

bool QObxTools::asciiHexToVal(QByteArray& source, unsigned char& value, bool consume)
{
    return readObxHexUChar(source, value, consume);
}

bool QObxTools::asciiHexToVal(QByteArray& source, char& value, bool consume)
{
    return readObxHexChar(source, value, consume);
}

bool QObxTools::asciiHexToVal(QByteArray& source, signed char& value, bool consume)
{
    return readObxHexSChar(source, value, consume);
}

bool QObxTools::asciiHexToVal(QByteArray& source, unsigned short& value, bool consume)
{
    return readObxHexField(source, value, consume, 4, [](QByteArray digits, bool& ok) {
        return digits.replace(' ', '0').toUShort(&ok, 16);
    });
}

bool QObxTools::asciiHexToVal(QByteArray& source, short& value, bool consume)
{
    return readObxHexShort(source, value, consume);
}

bool QObxTools::asciiHexToVal(QByteArray& source, unsigned int& value, bool consume)
{
    return readObxHexUInt(source, value, consume);
}

bool QObxTools::asciiHexToVal(QByteArray& source, int& value, bool consume)
{
    return readObxHexInt(source, value, consume);
}

bool QObxTools::getPipeText(QString& source, QString& text, bool consume)
{
    if (source.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qobxtools Src is empty") << "Src is empty";
        return false;
    }
    const int pipe = source.indexOf(QLatin1Char('|'));
    if (pipe < 0) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qobxtools No pipe in text").noquote() << "No pipe in text : " << source;
        return false;
    }
    text = source.left(pipe);
    if (consume)
        source.remove(0, pipe + 1);
    return true;
}

bool QObxTools::getPipeText(QByteArray& source, QString& text, bool consume)
{
    if (source.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qobxtools Src is empty") << "Src is empty";
        return false;
    }
    const int pipe = source.indexOf('|');
    if (pipe < 0) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qobxtools No pipe in text (555)").noquote()
            << "No pipe in text : " << QString::fromUtf8(source);
        return false;
    }
    QByteArray part = source.left(pipe);
    const int nul = part.indexOf('\0');
    if (nul >= 0)
        part.truncate(nul);
    text = QString::fromUtf8(part);
    if (consume)
        source.remove(0, pipe + 1);
    return true;
}

double QObxTools::zvFreqToDouble(const uchar& whole, const ushort& fraction)
{
    return whole + fraction / 10000.0;
}

QPair<quint8, quint16> QObxTools::doubleToZvFreq(const double& mhz)
{
    // Converting a double whose integer part does not fit is undefined.
    if (!std::isfinite(mhz) || std::fabs(mhz) >= 9.0e18)
        return qMakePair(quint8(0), quint16(0));
    const double whole = std::trunc(mhz);
    const qint64 wholeMhz = qint64(whole);
    const qint64 hundredths = qint64(std::round((mhz - whole) * 100.0));
    return qMakePair(quint8(wholeMhz & 0xFF), quint16((hundredths * 100) & 0xFFFF));
}

int QObxTools::compareFrequencies(const double& a, const double& b)
{
    if (std::fabs(a - b) < 0.01)
        return 0;
    return a < b ? -1 : 1;
}

double QObxTools::zvTempToDouble(uchar degrees, uchar tenths)
{
    const double fraction = tenths / 10.0;
    if (degrees & 0x80)
        return -double(degrees & 0x7F) - fraction;
    return degrees + fraction;
}

float QObxTools::zvTempToFloat(uchar degrees, uchar tenths)
{
    const float fraction = tenths / 10.0f;
    if (degrees & 0x80)
        return -float(degrees & 0x7F) - fraction;
    return degrees + fraction;
}

QPair<quint8, quint8> QObxTools::doubleToZvTemp(const double& value, bool* ok)
{
    if (ok)
        *ok = false;
    // Written so that NaN fails too.
    if (!(value >= -127.0 && value <= 127.0)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qobxtools Error Temperatur out of range")
            << "Error Temperatur out of range (-127 to 127 °C) reset to 0";
        return qMakePair(quint8(0), quint8(0));
    }
    const double magnitude = std::fabs(value);
    int whole = int(magnitude);
    int tenths = int(std::round((magnitude - whole) * 10.0));
    if (tenths > 9) {
        whole += 1;
        tenths %= 10;
    }
    quint8 degrees = quint8(whole);
    if (value < 0)
        degrees |= 0x80;
    if (ok)
        *ok = true;
    return qMakePair(degrees, quint8(tenths));
}

QPair<quint8, quint8> QObxTools::floatToZvTemp(const float& value, bool* ok)
{
    return doubleToZvTemp(double(value), ok);
}

quint32 QObxTools::qtimeToZvTimeMs(const QTime& time)
{
    return time.isValid() ? quint32(time.msecsSinceStartOfDay()) : 0;
}

QTime QObxTools::zvTimeMsToQtime(const quint32& ms)
{
    constexpr quint32 MsPerDay = 24u * 60u * 60u * 1000u;
    if (ms >= MsPerDay)
        return QTime();
    return QTime::fromMSecsSinceStartOfDay(int(ms));
}

QByteArray QObxTools::generateMd5(QIODevice* device)
{
    if (!device || !device->isOpen() || !device->isReadable())
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray chunk(ObxMd5ChunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = device->read(chunk.data(), chunk.size());
        if (got < 0)
            return QByteArray();
        if (got == 0)
            break;
        hash.addData(chunk.constData(), int(got));
    }
    return hash.result();
}

QByteArray QObxTools::generateDecoratedMd5(const QString& path, QByteArray& rawMd5)
{
    rawMd5.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    rawMd5 = generateMd5(&file);
    if (rawMd5.isEmpty())
        return QByteArray();
    return rawMd5.toHex() + "  " + QFileInfo(path).fileName().toUtf8() + '\n';
}

QByteArray QObxTools::generateDecoratedMd5(const QString& path)
{
    QByteArray rawMd5;
    return generateDecoratedMd5(path, rawMd5);
}

bool QObxTools::isValidHostIp(const QHostAddress& address)
{
    const quint32 value = obxIpv4Value(address);
    const quint32 first = value >> 24;
    const quint32 last = value & 0xFF;
    return first != 0 && first != 0xFF && last != 0 && last != 0xFF;
}

bool QObxTools::isValidNetmaskIp(const QHostAddress& netmask)
{
    const quint32 value = obxIpv4Value(netmask);
    if (value == 0 || value == 0xFFFFFFFFu)
        return false;
    // Ones from the top then zeros only: the inverted mask is a run of low ones.
    const quint32 hostBits = ~value;
    return (hostBits & (hostBits + 1)) == 0;
}

bool QObxTools::isValidGwIp(const QNetworkAddressEntry& interfaceEntry, const QHostAddress& gateway)
{
    if (interfaceEntry.ip().protocol() != QAbstractSocket::IPv4Protocol
        || gateway.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 mask = obxIpv4Value(interfaceEntry.netmask());
    return (interfaceEntry.ip().toIPv4Address() & mask) == (gateway.toIPv4Address() & mask);
}
