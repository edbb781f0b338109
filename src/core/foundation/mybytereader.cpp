/*
 * Decodes strings and raw runs from a flat byte range by clamping to bytesLeft(), copying out and
 * advancing m_pos, with the first failure kept in m_status. Stream lends the same range to a
 * QDataStream: its constructor hands position and status to a device, and its destructor takes
 * both back. The reader must therefore not be read while a Stream on it lives. One device per
 * thread is reused; a nested Stream allocates its own.
 */
#include "core/foundation/mybytereader.h"

#include <QIODevice>
#include <QString>
#include <QtEndian>

#include <cstring>

namespace {

// Reads in place from the reader's bytes, as an unbuffered device over a
// byte array does.
class ByteReaderDevice : public QIODevice
{
public:
    const char* data = nullptr;
    qint64 length = 0;

    qint64 size() const override { return length; }

protected:
    qint64 readData(char* out, qint64 maxLength) override
    {
        // With 10 bytes, position 8 and a request for 4, this gives 2.
        const qint64 count = qMin(maxLength, length - pos());
        if (count <= 0)
            return 0;
        std::memcpy(out, data + pos(), size_t(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

// The device streams on this thread reuse, and whether one has it.
struct ByteReaderShared
{
    ByteReaderDevice device;
    bool taken = false;
};

ByteReaderShared& byteReaderShared()
{
    thread_local ByteReaderShared shared;
    return shared;
}

} // namespace

// m_bytes shares the caller's bytes and so keeps m_data valid for the reader's life; it must stay
// declared before m_data and m_size, which are initialised from it.
MyByteReader::MyByteReader(const QByteArray& bytes)
    : m_bytes(bytes)
    , m_data(m_bytes.constData())
    , m_size(m_bytes.size())
{
}

MyByteReader::MyByteReader(const char* data, int size)
    : m_data(data)
    , m_size(size)
{
}

int MyByteReader::peek(char* data, int length) const
{
    const int count = int(qBound<qint64>(0, qint64(length), bytesLeft()));
    if (count > 0)
        std::memcpy(data, m_data + m_pos, size_t(count));
    return count;
}

void MyByteReader::readPastEnd()
{
    // Three bytes left for a quint32 are consumed too, so later reads also find nothing.
    m_pos = m_size;
    setStatus(QDataStream::ReadPastEnd);
}

MyByteReader& MyByteReader::operator>>(QString& text)
{
    quint32 length = 0;
    *this >> length;
    if (length == 0xFFFFFFFFu) {
        text.clear();
        return *this;
    }
    // A length not read is 0: the text is then empty, not null.
    if (length == 0) {
        // Shared, so no room is made for it.
        static const QString emptyText = QString(QLatin1String(""));
        text = emptyText;
        return *this;
    }
    // UTF-16 units take two bytes, so an odd length is damage; only the four length bytes have
    // been taken.
    if (length & 1u) {
        text.clear();
        setStatus(QDataStream::ReadCorruptData);
        return *this;
    }
    // Checked before the string is allocated, so a damaged length cannot claim more memory than
    // the bytes present justify.
    if (qint64(length) > bytesLeft()) {
        text.clear();
        readPastEnd();
        return *this;
    }
    const int units = int(length / 2);
    QString read(units, Qt::Uninitialized);
    qFromBigEndian<quint16>(m_data + m_pos, units, read.data());
    m_pos += qint64(length);
    text = std::move(read);
    return *this;
}

int MyByteReader::readRawData(char* data, int length)
{
    if (length < 0) {
        if (length != -1)
            setStatus(QDataStream::ReadPastEnd);
        return -1;
    }
    const int count = int(qMin(qint64(length), bytesLeft()));
    if (count > 0) {
        std::memcpy(data, m_data + m_pos, size_t(count));
        m_pos += count;
    }
    if (count != length)
        setStatus(QDataStream::ReadPastEnd);
    return count;
}

int MyByteReader::skipRawData(int length)
{
    if (length < 0) {
        if (length != -1)
            setStatus(QDataStream::ReadPastEnd);
        return -1;
    }
    const int count = int(qMin(qint64(length), bytesLeft()));
    m_pos += count;
    if (count != length)
        setStatus(QDataStream::ReadPastEnd);
    return count;
}

MyByteReader::Stream::Stream(MyByteReader& reader)
    : m_reader(reader)
{
    ByteReaderShared& shared = byteReaderShared();
    ByteReaderDevice* device = &shared.device;
    // True when a record's operator opens another Stream on this thread while one is alive.
    if (shared.taken) {
        device = new ByteReaderDevice();
        m_ownDevice = true;
    } else {
        shared.taken = true;
    }
    device->data = reader.m_data;
    device->length = reader.m_size;
    // Opened once: reopening costs more than a small value's reading.
    if (!device->isOpen())
        device->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // A reused device still has the position of its last use.
    device->seek(reader.m_pos);
    m_device = device;
    m_stream.setDevice(device);
    m_stream.setVersion(reader.version());
    m_stream.setByteOrder(reader.byteOrder());
    m_stream.setStatus(reader.m_status);
}

MyByteReader::Stream::~Stream()
{
    m_reader.m_pos = m_device->pos();
    // Assigned directly, since setStatus() would ignore a status the stream had reset to Ok.
    m_reader.m_status = m_stream.status();
    // m_stream is destroyed after this body, so it must let go of the device first.
    m_stream.setDevice(nullptr);
    if (m_ownDevice) {
        delete m_device;
    } else {
        static_cast<ByteReaderDevice*>(m_device)->data = nullptr;
        static_cast<ByteReaderDevice*>(m_device)->length = 0;
        byteReaderShared().taken = false;
    }
}
