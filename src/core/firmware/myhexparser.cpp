#include "core/firmware/myhexparser.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QFile>

namespace myhexparser {

// The older masters map their flash from 0x400000 over 512 KiB: an S2 data
// record elsewhere would be written nowhere.
constexpr quint32 flashStart = 0x400000;
constexpr quint32 flashEnd = flashStart + 0x7FFFF;

struct RecordLayout
{
    char type;
    int addressDigits;
    int shortest;
};

// Address field from character 4, data right after it; the shortest line is
// counted without the checksum.
constexpr RecordLayout layouts[] = {
    {'1', 4, 12},
    {'2', 6, 12},
    {'3', 8, 15},
};

bool isHexText(const QString& text)
{
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    return true;
}

} // namespace myhexparser

MyHexParser::MyHexParser(const QString& fileName, quint32 headerAddress)
    : m_headerAddress(headerAddress), m_cursor(m_chunks.constEnd())
{
    load(fileName);
}

void MyHexParser::load(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myhexparser MHX file not found") << "MHX file not found" << fileName;
        return;
    }
    if (file.size() > MaxFileBytes) {
        refuse(QStringLiteral("File larger than %1 bytes").arg(MaxFileBytes));
        return;
    }
    int lineNumber = 0;
    while (!file.atEnd()) {
        if (!readLine(file.readLine(), ++lineNumber))
            return;
        if (m_storedBytes > MaxImageBytes) {
            refuse(QStringLiteral("Image larger than %1 bytes").arg(MaxImageBytes));
            return;
        }
    }
    compactChunks();
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myhexparser line 67") << m_headerChunk.getData();
    m_cursor = m_chunks.constBegin();
    file.close();
}

void MyHexParser::refuse(const QString& error)
{
    m_errorString = error;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myhexparser S-record image refused").noquote()
        << "S-record image refused:" << error;
    m_chunks.clear();
    m_headerChunk = MyChunkItem();
    m_cursor = m_chunks.constEnd();
}

bool MyHexParser::readLine(const QByteArray& raw, int lineNumber)
{
    if (raw.size() < 2 || raw.at(0) != 'S' || raw.at(1) < '0' || raw.at(1) > '9')
        return true;
    const int zero = raw.indexOf('\0');
    const QString whole = QString::fromLatin1(zero < 0 ? raw : raw.left(zero)).trimmed();
    const auto bad = [this, lineNumber](const QString& fault) {
        refuse(QStringLiteral("Line %1: %2").arg(lineNumber).arg(fault));
        return false;
    };
    // Every record: byte count, then as many bytes, the last one the checksum
    // (the ones' complement of the sum of the others).
    const QString body = whole.mid(2);
    if (!myhexparser::isHexText(body) || body.size() % 2 != 0 || body.size() < 4)
        return bad(QStringLiteral("not a record of hexadecimal bytes"));
    const QByteArray bytes = QByteArray::fromHex(body.toLatin1());
    if (quint8(bytes.at(0)) != bytes.size() - 1)
        return bad(QStringLiteral("byte count %1 where %2 bytes follow").arg(quint8(bytes.at(0))).arg(bytes.size() - 1));
    quint8 sum = 0;
    for (const char byte : bytes)
        sum += quint8(byte);
    if (sum != 0xFF)
        return bad(QStringLiteral("wrong checksum"));

    const myhexparser::RecordLayout* layout = nullptr;
    for (const auto& candidate : myhexparser::layouts) {
        if (raw.at(1) == candidate.type)
            layout = &candidate;
    }
    if (layout == nullptr)
        return true;
    QString line = whole;
    line.chop(2);
    if (line.size() < layout->shortest) {
        if (layout->type == '2')
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myhexparser Invalid line") << "Invalid line" << line << line.size();
        return true;
    }
    const QString address = line.mid(4, layout->addressDigits);
    const QString data = line.mid(4 + layout->addressDigits);
    const quint32 value = address.toUInt(nullptr, 16);
    if (layout->type == '2' && value != m_headerAddress && (value < myhexparser::flashStart || value > myhexparser::flashEnd)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myhexparser Address outside range %1").noquote()
            << QStringLiteral("Address outside range %1").arg(value, 8, 16, QLatin1Char('0'));
        return true;
    }
    storeRecord(value, QByteArray::fromHex(data.toLatin1()));
    return true;
}

void MyHexParser::storeRecord(quint32 address, const QByteArray& data)
{
    m_storedBytes += data.size();
    if (address == m_headerAddress)
        m_headerChunk.setChunk(address, data);
    else
        m_chunks.insert(address, data);
}

int MyHexParser::getBytesCount()
{
    int count = m_headerChunk.getData().size();
    for (const QByteArray& data : qAsConst(m_chunks))
        count += data.size();
    return count;
}

quint32 MyHexParser::getMemMapSize()
{
    if (m_chunks.isEmpty())
        return 0;
    const auto last = std::prev(m_chunks.constEnd());
    return last.key() + quint32(last.value().size()) - m_chunks.firstKey();
}

void MyHexParser::goFirstChunk()
{
    if (!m_chunks.isEmpty())
        m_cursor = m_chunks.constBegin();
}

MyChunkItem MyHexParser::getFirstChunk()
{
    if (m_chunks.isEmpty())
        return MyChunkItem();
    return MyChunkItem(m_chunks.firstKey(), m_chunks.first());
}

MyChunkItem MyHexParser::getNextChunk()
{
    if (m_chunks.isEmpty() || m_cursor == m_chunks.constEnd())
        return MyChunkItem();
    const MyChunkItem item(m_cursor.key(), m_cursor.value());
    ++m_cursor;
    return item;
}

void MyHexParser::compactChunks()
{
    if (m_chunks.isEmpty())
        return;
    QMap<quint32, QByteArray> compacted;
    auto it = m_chunks.constBegin();
    quint32 currentAddress = it.key();
    QByteArray currentData = it.value();
    for (++it; it != m_chunks.constEnd(); ++it) {
        if (quint64(currentAddress) + quint64(currentData.size()) == it.key()) {
            currentData.append(it.value());
        } else {
            compacted.insert(currentAddress, currentData);
            currentAddress = it.key();
            currentData = it.value();
        }
    }
    compacted.insert(currentAddress, currentData);
    m_chunks = compacted;
    m_cursor = m_chunks.constBegin();
}
