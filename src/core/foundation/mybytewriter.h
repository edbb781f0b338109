#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QtEndian>

#include <cstring>

class QIODevice;
class QString;

// Appends values straight to bytes, as a QDataStream at Qt_5_15 and
// big-endian on a device over the same bytes writes them: the same bytes and
// status. As with the stream, nothing is written once the status is not Ok.
// Without the device's calls per write, a value costs a few instructions.
class MyByteWriter
{
public:
    MyByteWriter() = default;
    MyByteWriter(const MyByteWriter&) = delete;
    MyByteWriter& operator=(const MyByteWriter&) = delete;

    static constexpr int version() { return QDataStream::Qt_5_15; }
    static constexpr QDataStream::ByteOrder byteOrder() { return QDataStream::BigEndian; }

    QDataStream::Status status() const { return m_status; }
    // Keeps an earlier failure, as QDataStream::setStatus does.
    void setStatus(QDataStream::Status status)
    {
        if (m_status == QDataStream::Ok)
            m_status = status;
    }
    void resetStatus() { m_status = QDataStream::Ok; }

    // Every byte written so far.
    const QByteArray& bytes() const
    {
        settle();
        return m_bytes;
    }
    int size() const { return m_size; }
    // The same bytes without cutting the room after them, so that writing
    // goes on without making room again; valid until the next write.
    const char* constData() const { return m_data ? m_data : m_bytes.constData(); }
    // Empties the bytes and resets the status; their room is kept.
    void clear();

    MyByteWriter& operator<<(qint8 value) { return writeNumber(value); }
    MyByteWriter& operator<<(quint8 value) { return writeNumber(value); }
    MyByteWriter& operator<<(qint16 value) { return writeNumber(value); }
    MyByteWriter& operator<<(quint16 value) { return writeNumber(value); }
    MyByteWriter& operator<<(qint32 value) { return writeNumber(value); }
    MyByteWriter& operator<<(quint32 value) { return writeNumber(value); }
    MyByteWriter& operator<<(qint64 value) { return writeNumber(value); }
    MyByteWriter& operator<<(quint64 value) { return writeNumber(value); }
    MyByteWriter& operator<<(bool value) { return writeNumber(qint8(value ? 1 : 0)); }
    // A float goes as a double: the stream's precision at this version.
    MyByteWriter& operator<<(float value) { return *this << double(value); }
    MyByteWriter& operator<<(double value)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return writeNumber(bits);
    }
    // The framework's text form: a byte length (all ones for a null text)
    // and UTF-16.
    MyByteWriter& operator<<(const QString& text);
    // The framework's byte-array form: a length (all ones for a null array)
    // and the bytes.
    MyByteWriter& operator<<(const QByteArray& bytes);

    // As QDataStream's: the count written, -1 once the status is not Ok or
    // for a negative length (which fails the writer unless it is -1).
    int writeRawData(const char* data, int length);
    // A 32-bit length and the bytes.
    MyByteWriter& writeBytes(const char* data, uint length);

    // A QDataStream appending to the same bytes, with the writer's status,
    // for values only a stream writes; once it is gone the writer goes on
    // after what the stream wrote, with the stream's status.
    class Stream
    {
    public:
        explicit Stream(MyByteWriter& writer);
        ~Stream();
        Stream(const Stream&) = delete;
        Stream& operator=(const Stream&) = delete;

        QDataStream& stream() { return m_stream; }

    private:
        MyByteWriter& m_writer;
        QIODevice* m_device = nullptr;
        bool m_ownDevice = false;
        QDataStream m_stream;
    };

    // A record only a stream writes, in a body written for both: to a stream
    // directly, to a writer through the writer's stream.
    template <typename Record>
    static void writeRecord(QDataStream& out, const Record& record)
    {
        out << record;
    }
    template <typename Record>
    static void writeRecord(MyByteWriter& out, const Record& record)
    {
        Stream stream(out);
        stream.stream() << record;
    }

private:
    // Room for length more bytes at the end; null once the status is not Ok.
    char* grow(int length)
    {
        if (Q_UNLIKELY(m_status != QDataStream::Ok))
            return nullptr;
        if (Q_UNLIKELY(m_size + length > m_room))
            makeRoom(length);
        char* at = m_data + m_size;
        m_size += length;
        return at;
    }
    void makeRoom(int length);
    // The bytes cut to what was written. Writing goes on through makeRoom,
    // so that bytes shared meanwhile are never written over.
    void settle() const;
    template <typename Number>
    MyByteWriter& writeNumber(Number value)
    {
        if (char* out = grow(int(sizeof(Number))))
            qToBigEndian<Number>(value, out);
        return *this;
    }

    // Written bytes, then room: m_room bytes from m_data, m_size of them written.
    mutable QByteArray m_bytes;
    mutable char* m_data = nullptr;
    mutable int m_room = 0;
    int m_size = 0;
    QDataStream::Status m_status = QDataStream::Ok;
};
