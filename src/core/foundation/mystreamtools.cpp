#include "core/foundation/mystreamtools.h"

#include <QIODevice>
#include <QtEndian>

#include <limits>

namespace {

constexpr quint32 NullTextLength = 0xFFFFFFFFu;
constexpr int ReadChunk = 64 * 1024;

// Reads count raw bytes; a sequential device is read in chunks, so the buffer
// grows only with what really arrives.
bool readRawMyStreamTools(QDataStream& in, QByteArray& bytes, int count)
{
    const QIODevice* device = in.device();
    if (device && !device->isSequential() && qint64(count) > device->bytesAvailable()) {
        MyStreamTools::fail(in, QDataStream::ReadPastEnd);
        return false;
    }
    bytes.clear();
    while (bytes.size() < count) {
        const int start = bytes.size();
        const int wanted = qMin(ReadChunk, count - start);
        bytes.resize(start + wanted);
        if (in.readRawData(bytes.data() + start, wanted) != wanted) {
            MyStreamTools::fail(in, QDataStream::ReadPastEnd);
            return false;
        }
    }
    return true;
}

} // namespace

namespace MyStreamTools {

qint64 bytesLeft(const QDataStream& in)
{
    const QIODevice* device = in.device();
    return device ? device->bytesAvailable() : 0;
}

void fail(QDataStream& in, QDataStream::Status status)
{
    if (in.status() == QDataStream::Ok)
        in.setStatus(status);
}

bool readUtf8Text(QDataStream& in, QString& text)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    if (count > quint32(std::numeric_limits<int>::max())) {
        fail(in, QDataStream::ReadCorruptData);
        return false;
    }
    QByteArray bytes;
    if (!readRawMyStreamTools(in, bytes, int(count)))
        return false;
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    text = QString::fromUtf8(bytes);
    return true;
}

void writeUtf8Text(QDataStream& out, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    out << qint32(bytes.size());
    out.writeRawData(bytes.constData(), bytes.size());
}

bool readQString(QDataStream& in, QString& text)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return false;
    if (length == NullTextLength) {
        text = QString();
        return true;
    }
    if ((length & 1u) || length > quint32(std::numeric_limits<int>::max())) {
        fail(in, QDataStream::ReadCorruptData);
        return false;
    }
    QByteArray raw;
    if (!readRawMyStreamTools(in, raw, int(length)))
        return false;
    const int units = int(length / 2);
    QString read(units, Qt::Uninitialized);
    ushort* data = reinterpret_cast<ushort*>(read.data());
    const uchar* bytes = reinterpret_cast<const uchar*>(raw.constData());
    const bool bigEndian = in.byteOrder() == QDataStream::BigEndian;
    for (int i = 0; i < units; ++i)
        data[i] = bigEndian ? qFromBigEndian<quint16>(bytes + 2 * i) : qFromLittleEndian<quint16>(bytes + 2 * i);
    text = read;
    return true;
}

bool readBytes(QDataStream& in, QByteArray& bytes)
{
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    if (count < 0) {
        fail(in, QDataStream::ReadCorruptData);
        return false;
    }
    QByteArray read;
    if (!readRawMyStreamTools(in, read, int(count)))
        return false;
    bytes = read;
    return true;
}

void writeBytes(QDataStream& out, const QByteArray& bytes)
{
    out << qint32(bytes.size());
    out.writeRawData(bytes.constData(), bytes.size());
}

bool readCount(QDataStream& in, quint32& count, qint64 minEntrySize)
{
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    if (minEntrySize > 0 && qint64(count) > bytesLeft(in) / minEntrySize) {
        fail(in, QDataStream::ReadPastEnd);
        return false;
    }
    return true;
}

} // namespace MyStreamTools
