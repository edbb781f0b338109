/*
 * Takes out of an INI settings file the lines whose serialized values would not read back, and
 * leaves the other bytes as they stand. readLine cuts the file into logical lines, unescapedValues
 * turns what follows the '=' into texts, and judge gives each text a verdict, with StreamWalk
 * checking serialized bytes before a QDataStream sees them. withoutUnreadableValues acts on the
 * verdicts, withCarriedLines puts back lines it set aside, and repair applies the removal to a
 * file on disk. Cutting and unescaping must follow the framework's reader step by step, or a value
 * would be judged in another form than it is read.
 */
#include "core/foundation/mysettingsfilecheck.h"

#include "core/foundation/myatomicfile.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/mystartupnotices.h"
#include "core/foundation/mylogrepeats.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTextCodec>
#include <QTimeZone>
#include <QVariant>

namespace MySettingsFileCheckDetail {

// The outermost value is at depth 0, so a value at depth 16 still passes and one at 17 is refused.
// A nested list costs only 8 bytes of input per level (type and count), so without a limit a long
// value could exhaust the stack.
constexpr int MaxDepth = 16;

// Walks a data stream as the framework's QVariant reader would, without
// allocating: each length and count must fit in the bytes that follow.
class StreamWalk
{
public:
    // qt4: the stream version the framework uses for "@Variant(" values;
    // otherwise the version of "@DateTime(" values.
    StreamWalk(const QByteArray& bytes, bool qt4)
        : m_bytes(bytes)
        , m_qt4(qt4)
    {
    }

    // Moves past one value, type number first, and tells whether it is whole. Bytes after it are
    // not looked at, so the closing bracket that judge leaves at the end does no harm.
    bool variant(int depth)
    {
        if (depth > MaxDepth)
            return false;
        quint32 type = 0;
        if (!u32(type))
            return false;
        if (!m_qt4 && !skip(1))   // the null flag
            return false;
        // In the newer format only a date-time is expected, so any other type number is refused.
        if (!m_qt4)
            return type == 16 && dateTime();
        switch (type) {
        case 0:   // invalid
            return true;
        case 1:   // bool
            return skip(1);
        case 2:   // int
        case 3:   // uint
            return skip(4);
        case 4:   // long long
        case 5:   // unsigned long long
        case 6:   // double
            return skip(8);
        case 7:   // QChar
            return skip(2);
        case 8:    // QVariantMap
        case 28: { // QVariantHash
            quint32 count = 0;
            // An entry takes at least 8 bytes: 4 for the key's length and 4 for the value's type.
            // With 20 bytes left, a count of 3 fails at once (24 > 20) and the loop never starts.
            if (!counted(count, 8))
                return false;
            for (quint32 i = 0; i < count; ++i) {
                if (!string() || !variant(depth + 1))
                    return false;
            }
            return true;
        }
        case 9: {   // QVariantList
            quint32 count = 0;
            if (!counted(count, 4))
                return false;
            for (quint32 i = 0; i < count; ++i) {
                if (!variant(depth + 1))
                    return false;
            }
            return true;
        }
        case 10:   // QString
        case 18:   // QLocale, by its name
            return string();
        case 11: {   // QStringList
            quint32 count = 0;
            if (!counted(count, 4))
                return false;
            for (quint32 i = 0; i < count; ++i) {
                if (!string())
                    return false;
            }
            return true;
        }
        case 12:   // QByteArray
        case 17:   // QUrl, as bytes
            return bytes();
        case 13: {   // QBitArray
            quint32 bits = 0;
            // Bits are rounded up to whole bytes: 9 bits take (9 + 7) / 8 = 2.
            return u32(bits) && skip((qint64(bits) + 7) / 8);
        }
        case 14:   // QDate
        case 15:   // QTime
            return skip(4);
        case 16:   // QDateTime
            // Day, time and a one-byte spec: 4 + 4 + 1.
            return skip(9);
        case 127:   // a type by its name: only the program's own list of numbers
            return userType();
        default:
            return false;
        }
    }

private:
    qint64 left() const { return m_bytes.size() - m_pos; }

    bool skip(qint64 count)
    {
        // count has 64 bits so that a length near 4 GiB read from the data stays large instead of
        // turning negative. Once it is within left(), it fits the int below.
        if (count < 0 || count > left())
            return false;
        m_pos += int(count);
        return true;
    }

    bool u32(quint32& value)
    {
        if (left() < 4)
            return false;
        const auto* data = reinterpret_cast<const uchar*>(m_bytes.constData()) + m_pos;
        // Most significant byte first, the default order of QDataStream: 00 00 00 10 gives 16.
        value = (quint32(data[0]) << 24) | (quint32(data[1]) << 16) | (quint32(data[2]) << 8) | quint32(data[3]);
        m_pos += 4;
        return true;
    }

    // Reads a count and checks that so many elements of at least leastBytesEach bytes can still
    // follow. The product is taken in 64 bits, so a huge count cannot wrap round to a small one.
    bool counted(quint32& count, int leastBytesEach) { return u32(count) && qint64(count) * leastBytesEach <= left(); }

    // A QString: its length in bytes, 0xffffffff for a null string.
    bool string()
    {
        quint32 length = 0;
        if (!u32(length))
            return false;
        if (length == 0xffffffffU)
            return true;
        // Text is stored as two bytes per UTF-16 unit, so an odd length cannot be a string.
        return (length % 2) == 0 && skip(length);
    }

    bool bytes()
    {
        quint32 length = 0;
        if (!u32(length))
            return false;
        return length == 0xffffffffU || skip(length);
    }

    bool userType()
    {
        // Where the name begins, behind its 4-byte length; worked out before u32 moves m_pos.
        const int start = m_pos + 4;
        quint32 length = 0;
        if (!u32(length) || length == 0xffffffffU || !skip(length))
            return false;
        QByteArray name = m_bytes.mid(start, int(length));
        // The stored length may include a closing zero byte: 11 for the ten characters of
        // QList<int>.
        if (name.endsWith('\0'))
            name.chop(1);
        if (name != "QList<int>")
            return false;
        quint32 count = 0;
        return counted(count, 4) && skip(qint64(count) * 4);
    }

    // A date-time as the stream version of "@DateTime(" writes it: the
    // framework's time specs, 0 to 3, an offset after 2 and a zone after 3.
    bool dateTime()
    {
        if (!skip(8 + 4))   // the day and the time
            return false;
        if (left() < 1)
            return false;
        const auto spec = qint8(m_bytes.at(m_pos));
        m_pos += 1;
        switch (spec) {
        case Qt::LocalTime:
        case Qt::UTC:
            return true;
        case Qt::OffsetFromUTC:
            return skip(4);
        case Qt::TimeZone:
            return timeZone();
        default:
            return false;
        }
    }

    bool timeZone()
    {
        const int start = m_pos + 4;
        quint32 length = 0;
        if (!u32(length) || length == 0xffffffffU || (length % 2) != 0 || !skip(length))
            return false;
        const QString offsetId = QStringLiteral("OffsetFromUtc");
        QByteArray expected;
        // The id as the stream holds it, in big-endian UTF-16: a zero byte before each letter.
        for (const QChar c : offsetId)
            expected.append('\0').append(char(c.unicode()));
        // Any other id stands alone. This one is followed by the description of a zone made from
        // an offset, whose fields are walked in their stored order.
        if (m_bytes.mid(start, int(length)) != expected)
            return true;
        return string() && skip(4) && string() && string() && skip(4) && string();
    }

    // Held by reference, so the array must outlive the walk.
    const QByteArray& m_bytes;
    const bool m_qt4;
    int m_pos = 0;
};

// The framework's INI reader skips only these before a line: a '[' after a
// form feed starts no section.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// One logical line of the file as the framework's INI reader cuts it: a
// quoted text may run over several lines, a backslash escapes the line end,
// and an unquoted ';' starts a comment. False at the end of the data.
bool readLine(const QByteArray& data, int& dataPos, int& lineStart, int& lineLen, int& equalsPos)
{
    const int dataLen = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = dataPos;
    while (lineStart < dataLen && isSpace(data.at(lineStart)))
        ++lineStart;
    int i = lineStart;
    while (i < dataLen) {
        char ch = data.at(i);
        while (!isSpecial(ch)) {
            if (++i == dataLen)
                goto done;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            // Only the first unquoted '=' splits key from value, and i is already past it. In
            // a=b=c the value is b=c.
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                // Step back so that the line end stays out of the line; the next call skips it as
                // leading space.
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            if (i < dataLen) {
                const char escaped = data.at(i++);
                if (i < dataLen) {
                    const char next = data.at(i);
                    // CR LF and LF CR count as one line end, so one backslash covers both
                    // characters.
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else {   // ';'
            // A ';' that opens the line drops the text up to the line end, and the scan goes on
            // with the following line in the same call.
            if (i == lineStart + 1) {
                while (i < dataLen && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < dataLen && isSpace(data.at(i)))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                // Stop in front of the ';'. For a=1;note this call gives a=1, and the next one
                // meets ;note at its line start and passes over it.
                --i;
                goto done;
            }
        }
    }
done:
    // The next call goes on from here. A line that was found has at least one character, so a
    // length of 0 means that the data is used up.
    dataPos = i;
    lineLen = i - lineStart;
    return lineLen > 0;
}

// Characters before limit come from escapes or quoted text and stay. When a\x20 is followed by two
// plain spaces, limit is 2: the two plain spaces go and the escaped one is kept.
void chopTrailingSpaces(QString& text, int limit)
{
    int n = text.size() - 1;
    while (n >= limit && (text.at(n) == QLatin1Char(' ') || text.at(n) == QLatin1Char('\t')))
        text.truncate(n--);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A value's texts with their escapes undone, step by step as the framework
// reads them (a list when the value holds an unquoted comma). codec: the
// file's text codec, null for Latin-1.
QStringList unescapedValues(const QByteArray& str, int from, int to, QTextCodec* codec)
{
    // Pairs of the character after the backslash and the one it stands for. Hex and octal codes
    // are handled separately below.
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                      {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringList values;
    QString current;
    bool inQuotes = false;
    bool quoted = false;
    int i = from;
    const auto skipSpaces = [&]() {
        while (i < to && (str.at(i) == ' ' || str.at(i) == '\t'))
            ++i;
    };
    // The framework stops without the last chop when a value ends inside an
    // escape.
    bool chopAtEnd = true;
    skipSpaces();
    int chopLimit = 0;
    while (i < to) {
        const char ch = str.at(i);
        if (ch == '\\') {
            ++i;
            if (i >= to) {
                chopAtEnd = false;
                break;
            }
            const char code = str.at(i++);
            bool known = false;
            for (const auto& escape : escapes) {
                if (code == escape[0]) {
                    current += QLatin1Char(escape[1]);
                    known = true;
                    break;
                }
            }
            if (known) {
                chopLimit = current.size();
                continue;
            }
            if (code == 'x') {
                if (i >= to) {
                    chopAtEnd = false;
                    break;
                }
                if (hexValue(str.at(i)) >= 0) {
                    uint value = 0;
                    // Takes every hex digit that follows, not just two: \x41 gives the letter A,
                    // but \x41b is the single character 0x41b. Beyond four digits only the low 16
                    // bits survive, so \x12345 gives 0x2345.
                    while (i < to && hexValue(str.at(i)) >= 0)
                        value = (value << 4) + uint(hexValue(str.at(i++)));
                    current += QChar(ushort(value));
                    if (i >= to) {
                        chopAtEnd = false;
                        break;
                    }
                    chopLimit = current.size();
                    continue;
                }
            } else if (code >= '0' && code <= '7') {
                // Octal, again with no limit on the number of digits: \101 is 65, the letter A,
                // and \0 is the zero character.
                uint value = uint(code - '0');
                while (i < to && str.at(i) >= '0' && str.at(i) <= '7')
                    value = (value << 3) + uint(str.at(i++) - '0');
                current += QChar(ushort(value));
                if (i >= to) {
                    chopAtEnd = false;
                    break;
                }
                chopLimit = current.size();
                continue;
            } else if ((code == '\n' || code == '\r') && i < to) {
                // An escaped line end adds nothing to the text. Two different line-end characters
                // are passed over as a pair; of two equal ones only the first is escaped.
                const char next = str.at(i);
                if ((next == '\n' || next == '\r') && next != code)
                    ++i;
            }
            // An unknown escape gets here with nothing added: the backslash and the character
            // after it are both left out, as is an x with no hex digit behind it.
            chopLimit = current.size();
            continue;
        }
        if (ch == '"') {
            ++i;
            // Stays set until the next unquoted comma, so a value with quotes in it keeps its
            // trailing spaces.
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                // Spaces between the closing quote and what follows belong to neither, so they are
                // passed over here rather than chopped later.
                skipSpaces();
                chopLimit = current.size();
            }
            continue;
        }
        // An unquoted comma ends one value of a list: 1, 2 gives the texts 1 and 2. The flags and
        // the limit start afresh for the next value.
        if (ch == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingSpaces(current, chopLimit);
            values.append(current);
            current.clear();
            quoted = false;
            ++i;
            skipSpaces();
            chopLimit = 0;
            continue;
        }
        // The character at i is taken in any case. A comma inside quotes gets here too, and a
        // search starting at i itself would stop on it for ever.
        int j = i + 1;
        while (j < to && str.at(j) != '\\' && str.at(j) != '"' && str.at(j) != ',')
            ++j;
        if (codec) {
            // The run is decoded in one piece. It is cut only in front of ASCII characters, which
            // never occur inside a longer UTF-8 sequence, so its end splits no character.
            current += codec->toUnicode(str.constData() + i, j - i);
        } else {
            for (int k = i; k < j; ++k)
                current += QLatin1Char(str.at(k));
        }
        i = j;
    }
    if (chopAtEnd && !quoted)
        chopTrailingSpaces(current, chopLimit);
    // Added even when empty, so a key with nothing after its '=' still gives one value.
    values.append(current);
    return values;
}

} // namespace MySettingsFileCheckDetail

using namespace MySettingsFileCheckDetail;

namespace MySettingsFileCheckDetail {

// Readable values stay in the file and Unreadable ones are dropped. Carried marks a date-time in a
// named zone that this computer does not know: the framework can read it but not write it again.
enum class Verdict { Readable, Carried, Unreadable };

// The zone id of a walked "@DateTime(" value in a named zone.
QByteArray dateTimeZoneId(const QByteArray& bytes)
{
    // Type, null flag, day, time and spec, then the id's byte count.
    constexpr int IdAt = 4 + 1 + 8 + 4 + 1;
    // IdAt is 18, so at least 22 bytes must be there before the id's byte count can be read.
    if (bytes.size() < IdAt + 4)
        return QByteArray();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData()) + IdAt;
    const quint32 length = (quint32(data[0]) << 24) | (quint32(data[1]) << 16) | (quint32(data[2]) << 8) | data[3];
    // The count covers two bytes per character, 24 for Europe/Paris. The 0xffffffff of a null id
    // is odd and ends here too.
    if (length % 2 != 0 || qint64(length) > bytes.size() - IdAt - 4)
        return QByteArray();
    QByteArray id;
    for (quint32 i = 0; i < length; i += 2) {
        const ushort unit = ushort((data[4 + i] << 8) | data[5 + i]);
        // Only plain ASCII ids are given back; one with a zero or a character above 0x7f gives an
        // empty result.
        if (unit == 0 || unit > 0x7f)
            return QByteArray();
        id.append(char(unit));
    }
    return id;
}

Verdict judge(const QString& value)
{
    // Serialized values end with a bracket and start with one of the two prefixes below. Whatever
    // else a text holds, it is not walked and counts as readable.
    if (!value.endsWith(QLatin1Char(')')))
        return Verdict::Readable;
    bool qt4 = true;
    int offset = 0;
    if (value.startsWith(QLatin1String("@Variant("))) {
        offset = 9;
    } else if (value.startsWith(QLatin1String("@DateTime("))) {
        qt4 = false;
        offset = 10;
    } else {
        return Verdict::Readable;
    }
    // Each character stands for one byte. The offsets 9 and 10 are the lengths of the prefixes,
    // and the closing bracket remains as the last byte.
    const QByteArray bytes = value.midRef(offset).toLatin1();
    if (!StreamWalk(bytes, qt4).variant(0))
        return Verdict::Unreadable;
    if (qt4)
        return Verdict::Readable;
    // Walked, so reading it allocates nothing large: read it as the framework
    // will, and keep it only when the framework can write it again (a zone
    // the system does not know cannot be).
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_6);
    QVariant read;
    in >> read;
    if (in.status() != QDataStream::Ok || read.userType() != QMetaType::QDateTime)
        return Verdict::Unreadable;
    const QDateTime dateTime = read.toDateTime();
    // Local, UTC and offset times name no zone, so only a named zone that the system cannot
    // resolve goes on to the last check.
    if (dateTime.timeSpec() != Qt::TimeZone || dateTime.timeZone().isValid())
        return Verdict::Readable;
    // A zone a newer zone database names: kept, whatever this computer knows.
    return MyDateTime::isWellFormedZoneId(dateTimeZoneId(bytes)) ? Verdict::Carried : Verdict::Unreadable;
}

} // namespace MySettingsFileCheckDetail

bool MySettingsFileCheck::isReadable(const QString& value)
{
    // A carried value counts as readable here; isCarried tells the two apart.
    return judge(value) != Verdict::Unreadable;
}

bool MySettingsFileCheck::isCarried(const QString& value)
{
    return judge(value) == Verdict::Carried;
}

QByteArray MySettingsFileCheck::withoutUnreadableValues(const QByteArray& data, QStringList* dropped,
                                                        QList<CarriedLine>* carried)
{
    QByteArray kept;
    // Everything in data before this index is settled: copied to kept, or left out.
    int copied = 0;
    QString section;
    int dataPos = 0;
    // As the framework: a file that starts with a UTF-8 byte-order mark has
    // its texts read as UTF-8, the rest as Latin-1.
    QTextCodec* codec = nullptr;
    if (data.startsWith("\xef\xbb\xbf")) {
        codec = QTextCodec::codecForName("UTF-8");
        dataPos = 3;
    }
    int lineStart = 0;
    int lineLen = 0;
    int equalsPos = -1;
    while (readLine(data, dataPos, lineStart, lineLen, equalsPos)) {
        if (data.at(lineStart) == '[') {
            const int close = data.indexOf(']', lineStart);
            // A header without a closing bracket gives an empty name, which is treated as General
            // below.
            section = QString::fromLatin1(data.mid(lineStart + 1, close > lineStart ? close - lineStart - 1 : 0));
            continue;
        }
        if (equalsPos < 0)
            continue;
        // Escapes and continued lines can spell any value: each one is read
        // whole before it is judged.
        bool readable = true;
        bool carriedHere = false;
        for (const QString& value : unescapedValues(data, equalsPos + 1, lineStart + lineLen, codec)) {
            const Verdict verdict = judge(value);
            // A line stays or goes as a whole: one unreadable value in a list drops the others
            // with it, even when another of them is carried.
            readable = readable && verdict != Verdict::Unreadable;
            carriedHere = carriedHere || verdict == Verdict::Carried;
        }
        // A caller that passes no list for carried lines gets them left where they are.
        if (readable && (!carriedHere || !carried))
            continue;
        const QString key = QString::fromLatin1(data.mid(lineStart, equalsPos - lineStart)).trimmed();
        // Keys before any header and keys under General form one group, reported without a prefix:
        // theme, as against View/theme.
        const bool general = section.isEmpty() || section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
        if (readable) {
            // With its line end, so it goes back as it stands.
            int end = lineStart + lineLen;
            if (end < data.size() && data.at(end) == '\r')
                ++end;
            if (end < data.size() && data.at(end) == '\n')
                ++end;
            QByteArray bytes = data.mid(lineStart, end - lineStart);
            // The last line of a file may lack its line end. withCarriedLines inserts these bytes
            // in front of other lines, so each must bring one.
            if (!bytes.endsWith('\n'))
                bytes.append('\n');
            carried->append({general ? QString() : section, key, bytes});
        } else if (dropped) {
            dropped->append(general ? key : section + QLatin1Char('/') + key);
        }
        // Copies what lies between the last line taken out and this one. The line end is not part
        // of the line and stays: a=1, b=BAD and c=3 on three lines become a=1, an empty line and
        // c=3.
        kept.append(data.constData() + copied, lineStart - copied);
        copied = lineStart + lineLen;
    }
    // A line taken out has at least one character and would have moved copied past 0, so here
    // nothing was removed.
    if (copied == 0)
        return data;
    kept.append(data.constData() + copied, data.size() - copied);
    return kept;
}

QByteArray MySettingsFileCheck::withCarriedLines(const QByteArray& data, const QList<CarriedLine>& carried)
{
    if (carried.isEmpty())
        return data;
    QByteArray result = data;
    // Each line is checked against the result so far, including lines put back before it. A second
    // carried line with the same section and key is therefore left out.
    for (const CarriedLine& line : carried) {
        // A key the program wrote itself holds the program's value.
        bool held = false;
        {
            QByteArray probe = result;
            int dataPos = probe.startsWith("\xef\xbb\xbf") ? 3 : 0;
            int lineStart = 0;
            int lineLen = 0;
            int equalsPos = -1;
            QString section;
            while (!held && readLine(probe, dataPos, lineStart, lineLen, equalsPos)) {
                if (probe.at(lineStart) == '[') {
                    const int close = probe.indexOf(']', lineStart);
                    section = QString::fromLatin1(
                        probe.mid(lineStart + 1, close > lineStart ? close - lineStart - 1 : 0));
                    // Emptied to match the way withoutUnreadableValues stores the section of a
                    // General line.
                    if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                        section.clear();
                    continue;
                }
                // Keys are compared as they are written in the file, escapes included, since that
                // is the form in which they were set aside.
                held = equalsPos >= 0 && section == line.section
                       && QString::fromLatin1(probe.mid(lineStart, equalsPos - lineStart)).trimmed() == line.key;
            }
        }
        if (held)
            continue;
        const QByteArray header =
            "[" + (line.section.isEmpty() ? QByteArray("General") : line.section.toLatin1()) + "]";
        int at = -1;
        for (int from = 0; (from = result.indexOf(header, from)) >= 0; from += header.size()) {
            // A header counts only at the start of a line, so the same text inside a value, as in
            // x=[View], is not taken for the section.
            if (from == 0 || result.at(from - 1) == '\n') {
                at = from;
                break;
            }
        }
        if (at < 0) {
            // Without this line end, the new header would run on behind the last line and start no
            // section.
            if (!result.isEmpty() && !result.endsWith('\n'))
                result.append('\n');
            result.append(header + "\n" + line.bytes);
            continue;
        }
        int lineEnd = result.indexOf('\n', at);
        lineEnd = lineEnd < 0 ? result.size() : lineEnd + 1;
        // A header that ends the data without a line end gets one first, or the carried line would
        // join it.
        if (lineEnd == result.size() && !result.endsWith('\n')) {
            result.append('\n');
            lineEnd = result.size();
        }
        // Inserted straight after the header, ahead of the section's other keys, so several
        // carried lines of one section end up in reverse order.
        result.insert(lineEnd, line.bytes);
    }
    return result;
}

bool MySettingsFileCheck::repair(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened, a missing one included, gives nothing to repair and does not
    // count as a failure.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray data = file.readAll();
    file.close();
    QStringList dropped;
    // No list is passed for carried lines: they stay in the file and do not by themselves cause it
    // to be rewritten.
    const QByteArray kept = withoutUnreadableValues(data, &dropped);
    if (dropped.isEmpty())
        return true;
    // All keys share one kind, so a file with many bad values logs a burst of lines and then a
    // count. The notice further down still names every key.
    for (const QString& key : qAsConst(dropped))
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mysettingsfilecheck The settings value cannot be read").noquote()
            << QStringLiteral("The settings value %1 of %2 cannot be read: its default is used").arg(key, fileName);

    // The damaged file stays beside the repaired one, so nothing of it is lost.
    QString reason;
    // The && keeps the order: the file itself is replaced only once its copy has been written.
    // When the copy fails, the second write is not tried and reason tells why.
    const bool written = MyAtomicFile::writeFile(fileName + QStringLiteral(".damaged"), data, &reason)
                         && MyAtomicFile::writeFile(fileName, kept, &reason);
    if (!written)
        qWarning().noquote() << QStringLiteral("The settings file %1 could not be written back without its "
                                               "unreadable values: %2")
                                    .arg(fileName, reason);
    // Told on screen too: the user sees the settings back to their defaults.
    const QString keys = dropped.join(QStringLiteral(", "));
    const QString shownFile = QDir::toNativeSeparators(fileName);
    MyStartupNotices::add(
        QStringLiteral("settings values dropped"),
        written ? QCoreApplication::translate("MySettingsFileCheck",
                                              "Some settings could not be read and are back to their defaults: %1. "
                                              "The settings file as it was is kept as %2.")
                      .arg(keys, shownFile + QStringLiteral(".damaged"))
                : QCoreApplication::translate("MySettingsFileCheck",
                                              "Some settings could not be read and are back to their defaults for "
                                              "this run: %1. The settings file %2 could not be repaired: %3.")
                      .arg(keys, shownFile, reason));
    return written;

}
