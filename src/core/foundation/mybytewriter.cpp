/*
 * Appends to a QByteArray that is kept longer than its content, with m_size marking where the
 * written part ends. makeRoom() enlarges it and renews the write pointer; settle() cuts it to
 * m_size and drops that pointer, which sends the next write back through makeRoom(). A Stream
 * settles first, appends to the array itself and sets m_size on destruction, so the writer must
 * not be used in between.
 */
#include "core/foundation/mybytewriter.h"

#include <QIODevice>
#include <QString>

namespace {

// Appends what is written to a writer's bytes, as a device over them would.
class ByteWriterDevice : public QIODevice
{
public:
    QByteArray* target = nullptr;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        target->append(data, int(length));
        return length;
    }
};

// The device streams on this thread reuse, and whether one has it.
struct ByteWriterShared
{
    ByteWriterDevice device;
    bool taken = false;
};

ByteWriterShared& byteWriterShared()
{
    thread_local ByteWriterShared shared;
    return shared;
}

} // namespace

void MyByteWriter::clear()
{
    m_size = 0;
    m_status = QDataStream::Ok;
}

void MyByteWriter::makeRoom(int length)
{
    // A first 4-byte write makes 256 bytes of room; 4 more at a full 256 give max(260, 512) = 512.
    const int needed = m_size + length;
    int room = m_bytes.size();
    if (needed > room)
        room = qMax(qMax(needed, 2 * room), 256);
    // Kept when the bytes are cut to nothing; a shared copy is left alone.
    m_bytes.reserve(room);
    m_bytes.resize(room);
    // Taken anew because resizing may have moved the bytes.
    m_data = m_bytes.data();
    m_room = room;
}

void MyByteWriter::settle() const
{
    if (m_bytes.size() != m_size)
        m_bytes.resize(m_size);
    m_data = nullptr;
    m_room = 0;
}

MyByteWriter& MyByteWriter::operator<<(const QString& text)
{
    if (text.isNull())
        return *this << quint32(0xFFFFFFFFu);
    // The text "ab" gives the length 4, then 00 61 00 62; an empty text that is not null gives
    // just the length 0.
    const int units = text.size();
    *this << quint32(units) * 2u;
    if (char* out = grow(units * 2))
        qToBigEndian<quint16>(text.utf16(), units, out);
    return *this;
}

MyByteWriter& MyByteWriter::operator<<(const QByteArray& bytes)
{
    if (bytes.isNull())
        return *this << quint32(0xFFFFFFFFu);
    return writeBytes(bytes.constData(), uint(bytes.size()));
}

int MyByteWriter::writeRawData(const char* data, int length)
{
    // Tested first, so that grow() below does not return null to memcpy.
    if (m_status != QDataStream::Ok)
        return -1;
    if (length < 0) {
        if (length != -1)
            setStatus(QDataStream::WriteFailed);
        return -1;
    }
    if (length == 0)
        return 0;
    std::memcpy(grow(length), data, size_t(length));
    return length;
}

MyByteWriter& MyByteWriter::writeBytes(const char* data, uint length)
{
    *this << quint32(length);
    if (length > 0)
        writeRawData(data, int(length));
    return *this;
}

MyByteWriter::Stream::Stream(MyByteWriter& writer)
    : m_writer(writer)
{
    ByteWriterShared& shared = byteWriterShared();
    ByteWriterDevice* device = &shared.device;
    if (shared.taken) {
        device = new ByteWriterDevice();
        m_ownDevice = true;
    } else {
        shared.taken = true;
    }
    // The device appends after the array's last byte, so unused room must go first: 10 written
    // bytes in 256 would otherwise be continued at 256.
    writer.settle();
    device->target = &writer.m_bytes;
    // Opened once: reopening costs more than a small value's writing.
    if (!device->isOpen())
        device->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    device->seek(writer.m_bytes.size());
    m_device = device;
    m_stream.setDevice(device);
    m_stream.setVersion(writer.version());
    m_stream.setByteOrder(writer.byteOrder());
    m_stream.setStatus(writer.m_status);
}

MyByteWriter::Stream::~Stream()
{
    m_writer.m_status = m_stream.status();
    m_writer.m_size = m_writer.m_bytes.size();
    // Detached before the device goes, as m_stream outlives this body.
    m_stream.setDevice(nullptr);
    if (m_ownDevice) {
        delete m_device;
    } else {
        static_cast<ByteWriterDevice*>(m_device)->target = nullptr;
        byteWriterShared().taken = false;
    }
}
