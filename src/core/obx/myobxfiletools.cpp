#include "core/obx/myobxfiletools.h"

#include "core/foundation/mylogrepeats.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QtDebug>

#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace ObxFileToolsDetail {

// A hexadecimal digit's value, -1 for any other character.
const qint8* hexDigitValues()
{
    static const struct Table
    {
        qint8 values[256];
        Table()
        {
            for (int c = 0; c < 256; ++c)
                values[c] = -1;
            for (int d = 0; d < 10; ++d)
                values['0' + d] = qint8(d);
            for (int d = 0; d < 6; ++d) {
                values['a' + d] = qint8(10 + d);
                values['A' + d] = qint8(10 + d);
            }
        }
    } table;
    return table.values;
}

// Appends what is written to its bytes; reads nothing.
class ScratchDevice : public QIODevice
{
public:
    QByteArray bytes;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        bytes.append(data, int(length));
        return length;
    }
};

// The device ScratchStream reuses on this thread, and whether a stream has it.
struct ScratchBuffer
{
    ScratchDevice device;
    bool taken = false;
};

ScratchBuffer& scratchBuffer()
{
    thread_local ScratchBuffer scratch;
    return scratch;
}

// Room kept between uses; a larger value's room is given back after it.
constexpr int ScratchRoom = 4096;
constexpr int ScratchRoomKept = 64 * 1024;

// The byte a pair of hexadecimal digits stands for, by the pair's two bytes
// as the machine reads them together; -1 for any pair holding another character.
const qint16* hexPairValues()
{
    static const std::vector<qint16> table = [] {
        std::vector<qint16> values(65536, qint16(-1));
        const qint8* digits = hexDigitValues();
        for (int first = 0; first < 256; ++first) {
            for (int second = 0; second < 256; ++second) {
                if (digits[first] < 0 || digits[second] < 0)
                    continue;
                const uchar pair[2] = {uchar(first), uchar(second)};
                quint16 key = 0;
                std::memcpy(&key, pair, sizeof key);
                values[key] = qint16((digits[first] << 4) | digits[second]);
            }
        }
        return values;
    }();
    return table.data();
}

// As hexPairValues, with a blank counting as a 0 digit.
const qint16* hexPairValuesWithBlanks()
{
    static const std::vector<qint16> table = [] {
        std::vector<qint16> values(hexPairValues(), hexPairValues() + 65536);
        const qint8* digits = hexDigitValues();
        for (int other = 0; other < 256; ++other) {
            const int digit = other == ' ' ? 0 : digits[other];
            if (digit < 0)
                continue;
            const uchar blankFirst[2] = {uchar(' '), uchar(other)};
            const uchar blankSecond[2] = {uchar(other), uchar(' ')};
            quint16 key = 0;
            std::memcpy(&key, blankFirst, sizeof key);
            values[key] = qint16(digit);
            std::memcpy(&key, blankSecond, sizeof key);
            values[key] = qint16(digit << 4);
        }
        return values;
    }();
    return table.data();
}

} // namespace ObxFileToolsDetail

#if defined(__x86_64__) && defined(__GNUC__)
namespace ObxFileToolsDetail {

// Sixteen pairs at in into out; whether every character was a digit (or,
// with blanks, a blank).
__attribute__((target("avx2"))) inline bool decodeHexBlockAvx2(const char* in, quint8* out, bool blanks)
{
    const __m256i zeroChar = _mm256_set1_epi8('0');
    __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
    if (blanks)
        c = _mm256_blendv_epi8(c, zeroChar, _mm256_cmpeq_epi8(c, _mm256_set1_epi8(' ')));
    const __m256i digit = _mm256_sub_epi8(c, zeroChar);
    const __m256i isDigit = _mm256_cmpeq_epi8(_mm256_min_epu8(digit, _mm256_set1_epi8(9)), digit);
    const __m256i letter = _mm256_sub_epi8(_mm256_or_si256(c, _mm256_set1_epi8(0x20)), _mm256_set1_epi8('a'));
    const __m256i isLetter = _mm256_cmpeq_epi8(_mm256_min_epu8(letter, _mm256_set1_epi8(5)), letter);
    const __m256i value = _mm256_blendv_epi8(_mm256_add_epi8(letter, _mm256_set1_epi8(10)), digit, isDigit);
    // Each 16-bit lane's pair made one byte, its first digit counting 16
    // times; packed per 128-bit half, then the two halves brought together.
    const __m256i bytes = _mm256_maddubs_epi16(value, _mm256_set1_epi16(0x0110));
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(bytes, bytes), 0x08);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(packed));
    return _mm256_movemask_epi8(_mm256_or_si256(isDigit, isLetter)) == -1;
}

// For count of 16 or more. The last block is decoded again where it overlaps
// the one before, which writes the same bytes.
__attribute__((target("avx2"))) bool decodeHexPairsAvx2(const char* in, int count, quint8* out, bool blanks)
{
    bool valid = true;
    int i = 0;
    for (; i + 16 <= count; i += 16)
        valid &= decodeHexBlockAvx2(in + 2 * i, out + i, blanks);
    if (i < count)
        valid &= decodeHexBlockAvx2(in + 2 * (count - 16), out + count - 16, blanks);
    return valid;
}

bool hexPairsAvx2()
{
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported;
}

} // namespace ObxFileToolsDetail
#endif

bool MyObxFileTools::decodeHexPairs(const char* in, int count, quint8* out, bool blanks)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (count >= 16 && ObxFileToolsDetail::hexPairsAvx2())
        return ObxFileToolsDetail::decodeHexPairsAvx2(in, count, out, blanks);
#endif
    return decodeHexPairsPortable(in, count, out, blanks);
}

bool MyObxFileTools::decodeHexPairsPortable(const char* in, int count, quint8* out, bool blanks)
{
#ifdef __SSE2__
    // Eight pairs at a time: each character's digit value, checked, then the
    // pairs joined into bytes. The last block is decoded again where it
    // overlaps the one before, which writes the same bytes.
    if (count >= 8) {
        const __m128i zeroChar = _mm_set1_epi8('0');
        const __m128i blankChar = _mm_set1_epi8(' ');
        const __m128i lowerCase = _mm_set1_epi8(0x20);
        const __m128i letterA = _mm_set1_epi8('a');
        const __m128i nine = _mm_set1_epi8(9);
        const __m128i five = _mm_set1_epi8(5);
        const __m128i ten = _mm_set1_epi8(10);
        const __m128i lowByte = _mm_set1_epi16(0x00FF);
        __m128i valid = _mm_set1_epi8(-1);
        const auto block = [&](int at) {
            __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 2 * at));
            if (blanks) {
                const __m128i isBlank = _mm_cmpeq_epi8(c, blankChar);
                c = _mm_or_si128(_mm_andnot_si128(isBlank, c), _mm_and_si128(isBlank, zeroChar));
            }
            const __m128i digit = _mm_sub_epi8(c, zeroChar);
            const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(digit, nine), digit);
            const __m128i letter = _mm_sub_epi8(_mm_or_si128(c, lowerCase), letterA);
            const __m128i isLetter = _mm_cmpeq_epi8(_mm_min_epu8(letter, five), letter);
            valid = _mm_and_si128(valid, _mm_or_si128(isDigit, isLetter));
            const __m128i value = _mm_or_si128(_mm_and_si128(isDigit, digit),
                                               _mm_and_si128(isLetter, _mm_add_epi8(letter, ten)));
            // Each 16-bit lane holds a pair: its first digit low, its second high.
            const __m128i bytes = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(value, lowByte), 4),
                                               _mm_srli_epi16(value, 8));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(bytes, bytes));
        };
        int i = 0;
        for (; i + 8 <= count; i += 8)
            block(i);
        if (i < count)
            block(count - 8);
        return _mm_movemask_epi8(valid) == 0xFFFF;
    }
#endif
    const qint16* pairs =
        blanks ? ObxFileToolsDetail::hexPairValuesWithBlanks() : ObxFileToolsDetail::hexPairValues();
    int invalid = 0;
    for (int i = 0; i < count; ++i) {
        quint16 key = 0;
        std::memcpy(&key, in + 2 * i, sizeof key);
        const int value = pairs[key];
        invalid |= value;
        out[i] = quint8(value);
    }
    return invalid >= 0;
}

int MyObxFileTools::hexDigitValue(char c)
{
    return ObxFileToolsDetail::hexDigitValues()[uchar(c)];
}

QIODevice* MyObxFileTools::BytesDevice::open(const QByteArray& bytes)
{
    // Opened once: reopening costs more than a small value's reading.
    if (!m_reader.isOpen())
        m_reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_reader.bytes = bytes;
    m_reader.seek(0);
    return &m_reader;
}

qint64 MyObxFileTools::BytesDevice::Reader::readData(char* data, qint64 maxLength)
{
    const qint64 at = pos();
    const qint64 length = qMin(maxLength, qint64(bytes.size()) - at);
    if (length <= 0)
        return 0;
    std::memcpy(data, bytes.constData() + at, size_t(length));
    return length;
}

MyObxFileTools::ScratchStream::ScratchStream()
{
    ObxFileToolsDetail::ScratchBuffer& scratch = ObxFileToolsDetail::scratchBuffer();
    ObxFileToolsDetail::ScratchDevice* device = &scratch.device;
    if (scratch.taken) {
        device = new ObxFileToolsDetail::ScratchDevice();
        m_ownDevice = true;
    } else {
        scratch.taken = true;
    }
    QByteArray& bytes = device->bytes;
    if (bytes.capacity() > ObxFileToolsDetail::ScratchRoomKept)
        bytes = QByteArray();
    // Reserved room stays with the bytes when they are emptied.
    if (bytes.capacity() < ObxFileToolsDetail::ScratchRoom)
        bytes.reserve(ObxFileToolsDetail::ScratchRoom);
    bytes.resize(0);
    if (!device->isOpen())
        device->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    device->seek(0);
    m_device = device;
    m_bytes = &bytes;
    m_stream.setDevice(device);
}

MyObxFileTools::ScratchStream::~ScratchStream()
{
    m_stream.setDevice(nullptr);
    if (m_ownDevice)
        delete m_device;
    else
        ObxFileToolsDetail::scratchBuffer().taken = false;
}

QByteArray MyObxFileTools::fromHex(const QByteArray& text)
{
    QByteArray bytes;
    fromHex(text, bytes);
    return bytes;
}

void MyObxFileTools::fromHex(const QByteArray& text, QByteArray& bytes)
{
    const int length = text.size();
    if (length % 2 != 0) {
        bytes = QByteArray::fromHex(text);
        return;
    }
    bytes.resize(length / 2);
    // Anything but digit pairs is skipped there in its own way.
    if (!decodeHexPairs(text.constData(), length / 2, reinterpret_cast<quint8*>(bytes.data()), false))
        bytes = QByteArray::fromHex(text);
}

bool MyObxFileTools::writeTableName(QIODevice& device, const QByteArray& name)
{
    if (!device.isOpen() || !device.isWritable())
        return false;
    const QByteArray line = name.trimmed() + "\r\n";
    return device.write(line) == line.size();
}

bool MyObxFileTools::writeTableVersion(QIODevice& device, const int& version, const int& width)
{
    QByteArray line;
    if (version == 0) {
        line.fill('*', qMax(0, width));
    } else {
        // Hexadecimal, as every reader takes the two characters after "*[".
        line = "*[" + QByteArray::number(version, 16).rightJustified(2, ' ') + "]*";
        while (line.size() < width)
            line.append('*');
    }
    line.append("\r\n");
    return device.write(line) == line.size();
}

bool MyObxFileTools::writeTableHeader(QIODevice& device, const QByteArray& name, const int& version)
{
    if (!writeTableName(device, name))
        return false;
    return writeTableVersion(device, version, name.trimmed().size());
}

namespace {

// The version text of a line the writer makes, "*[" two characters "]" and
// at least two stars, where the general pattern captures the two
// characters. False for any other line.
bool canonicalTableVersionObxFileTools(const QByteArray& line, QString& captured)
{
    constexpr int Text = 2;
    const int close = 2 + Text;
    if (line.size() < close + 3 || line.at(0) != '*' || line.at(1) != '[' || line.at(close) != ']')
        return false;
    for (int i = 2; i < close; ++i) {
        const char c = line.at(i);
        if (!(c == ' ' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    for (int i = close + 1; i < line.size(); ++i) {
        if (line.at(i) != '*')
            return false;
    }
    captured = QString::fromLatin1(line.constData() + 2, Text);
    return true;
}

} // namespace

int MyObxFileTools::extractTableVersion(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    QString captured;
    // Without a bracket the pattern captures nothing, whatever it matches.
    if (!trimmed.contains('['))
        return 0;
    if (!canonicalTableVersionObxFileTools(trimmed, captured)) {
        static const QRegularExpression versionLine(
            QStringLiteral("[\\*]{1,}\\[(?<version>.*)\\][\\*]{2,}|[\\*]{8,}"));
        const QRegularExpressionMatch match = versionLine.match(QString::fromLatin1(trimmed));
        captured = match.hasMatch() ? match.captured(QStringLiteral("version")) : QString();
    }
    if (captured.isEmpty())
        return 0;
    bool ok = false;
    const int version = captured.trimmed().toInt(&ok, 16);
    return ok ? version : -1;
}

QByteArray MyObxFileTools::readLineUpTo(QIODevice& device, qint64 maxLength, bool& cut)
{
    // QIODevice::readLine(maxSize) allocates maxSize bytes for every line.
    cut = false;
    QByteArray line;
    char piece[4096];
    bool ended = false;
    while (!ended && line.size() < maxLength - 1) {
        const qint64 room = qMin<qint64>(qint64(sizeof piece), maxLength - line.size());
        const qint64 read = device.readLine(piece, room);
        if (read <= 0)
            break;
        line.append(piece, int(read));
        ended = piece[read - 1] == '\n';
    }
    if (!ended && line.size() >= maxLength - 1 && !device.atEnd())
        cut = true;
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

void MyObxFileTools::skipRestOfLine(QIODevice& device)
{
    char piece[4096];
    for (;;) {
        const qint64 read = device.readLine(piece, qint64(sizeof piece));
        if (read <= 0 || piece[read - 1] == '\n')
            return;
    }
}

QByteArray MyObxFileTools::readCappedLine(QIODevice& device)
{
    bool cut = false;
    const QByteArray line = readLineUpTo(device, maxLineLength, cut);
    if (cut) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletools Project file line longer than").noquote()
            << "Project file line longer than" << maxLineLength << "bytes cut at" << device.pos();
        skipRestOfLine(device);
    }
    return line;
}

bool MyObxFileTools::findNextTable(QIODevice& device, TableMapping& mapping)
{
    mapping.dataStart = -1;
    mapping.dataEnd = -1;
    if (device.isSequential())
        return false;

    bool found = false;
    qint64 previousPosition = -1;
    qint64 versionPosition = -1;
    QByteArray previousLine;
    while (!device.atEnd()) {
        const qint64 position = device.pos();
        const QByteArray line = readCappedLine(device);
        if (!line.isEmpty() && line.startsWith('*')) {
            // A star line right after the version line has no name line of
            // its own: it belongs to this section. Taken as the next one, the
            // search would start again at the version line, for ever.
            if (found && previousPosition != versionPosition) {
                mapping.dataEnd = previousPosition;
                break;
            }
            if (!found) {
                found = true;
                versionPosition = position;
                mapping.name = previousLine;
                mapping.dataStart = device.pos();
                mapping.version = extractTableVersion(line);
            }
        }
        previousPosition = position;
        previousLine = line;
    }
    if (!found)
        return false;
    if (mapping.dataEnd == -1)
        mapping.dataEnd = device.pos();
    if (!device.seek(mapping.dataEnd))
        return false;
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "myobxfiletools Table found").noquote()
        << "Table found :" << mapping.name << "version" << mapping.version << "start" << mapping.dataStart << "end"
        << mapping.dataEnd;
    return true;
}

bool MyObxFileTools::dumpTable(QIODevice& device, const TableMapping& mapping, QList<QByteArray>& lines)
{
    if (mapping.dataStart == -1 || mapping.dataEnd == -1 || device.isSequential())
        return false;
    if (!device.seek(mapping.dataStart))
        return false;
    while (device.pos() < mapping.dataEnd && !device.atEnd())
        lines.append(readCappedLine(device));
    return true;
}

bool MyObxFileTools::readTable(QIODevice& device, const QByteArray& name, TableDump& dump)
{
    if (device.isSequential())
        return false;
    for (;;) {
        if (device.atEnd())
            return dumpTable(device, dump, dump.lines);
        TableMapping mapping;
        if (!findNextTable(device, mapping))
            return false;
        if (mapping.name == name) {
            static_cast<TableMapping&>(dump) = mapping;
            return dumpTable(device, dump, dump.lines);
        }
    }
}

bool MyObxFileTools::dumpNextTable(QIODevice& device, TableDump& dump)
{
    if (!findNextTable(device, dump))
        return false;
    return dumpTable(device, dump, dump.lines);
}

bool MyObxFileTools::readTablesMap(QIODevice& device, QHash<QByteArray, TableMapping>& tables)
{
    if (!device.seek(0))
        return false;
    while (!device.atEnd()) {
        TableMapping mapping;
        if (!findNextTable(device, mapping))
            return false;
        tables.insert(mapping.name, mapping);
    }
    return true;
}

bool MyObxFileTools::readTables(QIODevice& device, QHash<QByteArray, TableDump>& tables)
{
    if (!device.seek(0))
        return false;
    while (!device.atEnd()) {
        TableDump dump;
        if (!dumpNextTable(device, dump))
            return false;
        tables.insert(dump.name, dump);
    }
    return true;
}
