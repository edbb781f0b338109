#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QtEndian>

#include <initializer_list>

class QIODevice;
class QString;

// Reads values straight from bytes, as a QDataStream at Qt_5_15 and
// big-endian on a device over the same bytes reads them: the same values,
// statuses and bytes consumed, for whole, cut and damaged data alike. As
// with the stream, a read past the end takes what is left and zeroes the
// value, reading goes on after a failure, and the first failure stays.
// Without the device's calls per read, a value costs a few instructions.
class MyByteReader
{
public:
    explicit MyByteReader(const QByteArray& bytes);
    // Over size bytes at data, which must outlive the reader.
    MyByteReader(const char* data, int size);
    MyByteReader(const MyByteReader&) = delete;
    MyByteReader& operator=(const MyByteReader&) = delete;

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

    qint64 position() const { return m_pos; }
    qint64 size() const { return m_size; }
    qint64 bytesLeft() const { return m_size - m_pos; }
    bool atEnd() const { return m_pos >= m_size; }
    // The bytes from the position on.
    const char* current() const { return m_data + m_pos; }
    // Copies up to length bytes without taking them; the count copied.
    int peek(char* data, int length) const;
    // Takes count bytes already looked at through current(); count must not
    // exceed bytesLeft().
    void take(qint64 count) { m_pos += count; }

    // Takes the 32-bit version ahead when it is one of known, as reading it
    // would; false, with nothing taken, when the reader has failed, the
    // version is not all there or is not one of known (the full version
    // reader then reads and reports it).
    template <typename Version>
    bool takeKnownVersion(Version& version, std::initializer_list<Version> known)
    {
        static_assert(sizeof(Version) == 4, "a 32-bit version");
        if (m_status != QDataStream::Ok || bytesLeft() < 4)
            return false;
        const Version ahead = qFromBigEndian<Version>(m_data + m_pos);
        for (const Version candidate : known) {
            if (candidate == ahead) {
                version = ahead;
                m_pos += 4;
                return true;
            }
        }
        return false;
    }

    MyByteReader& operator>>(qint8& value) { return readNumber(value); }
    MyByteReader& operator>>(quint8& value) { return readNumber(value); }
    MyByteReader& operator>>(qint16& value) { return readNumber(value); }
    MyByteReader& operator>>(quint16& value) { return readNumber(value); }
    MyByteReader& operator>>(qint32& value) { return readNumber(value); }
    MyByteReader& operator>>(quint32& value) { return readNumber(value); }
    MyByteReader& operator>>(qint64& value) { return readNumber(value); }
    MyByteReader& operator>>(quint64& value) { return readNumber(value); }
    MyByteReader& operator>>(bool& value)
    {
        qint8 byte = 0;
        readNumber(byte);
        value = byte != 0;
        return *this;
    }
    // The framework's text form: a byte length (all ones for a null text)
    // and UTF-16, read as the framework reads it.
    MyByteReader& operator>>(QString& text);

    // As QDataStream's: the count read or skipped, short of length at the
    // end (the stream then reads past the end); -1 for a negative length,
    // which too reads past the end unless it is -1.
    int readRawData(char* data, int length);
    int skipRawData(int length);

    // A QDataStream over the same bytes, at the reader's position and with
    // its status, for values only a stream reads; once it is gone the reader
    // goes on after what the stream read, with the stream's status.
    class Stream
    {
    public:
        explicit Stream(MyByteReader& reader);
        ~Stream();
        Stream(const Stream&) = delete;
        Stream& operator=(const Stream&) = delete;

        QDataStream& stream() { return m_stream; }

    private:
        MyByteReader& m_reader;
        QIODevice* m_device = nullptr;
        bool m_ownDevice = false;
        QDataStream m_stream;
    };

    // A record only a stream reads, in a body written for both: from a
    // stream directly, from a reader through the reader's stream.
    template <typename Record>
    static void readRecord(QDataStream& in, Record& record)
    {
        in >> record;
    }
    template <typename Record>
    static void readRecord(MyByteReader& in, Record& record)
    {
        Stream stream(in);
        stream.stream() >> record;
    }

private:
    template <typename Number>
    MyByteReader& readNumber(Number& value)
    {
        if (Q_LIKELY(bytesLeft() >= qint64(sizeof(Number)))) {
            value = qFromBigEndian<Number>(m_data + m_pos);
            m_pos += qint64(sizeof(Number));
        } else {
            value = 0;
            readPastEnd();
        }
        return *this;
    }
    // The stream takes what is left of a cut value.
    void readPastEnd();

    QByteArray m_bytes;
    const char* m_data = nullptr;
    qint64 m_size = 0;
    qint64 m_pos = 0;
    QDataStream::Status m_status = QDataStream::Ok;
};
