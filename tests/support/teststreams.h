#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QList>

namespace TestStreams {

// The bytes that fn writes on a data stream set up as the project's records are.
template<typename Fn>
QByteArray written(Fn&& fn)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    fn(out);
    return bytes;
}

// The bytes of value written with its stream operator.
template<typename T>
QByteArray streamed(const T& value)
{
    return written([&value](QDataStream& out) { out << value; });
}

// A signed 32-bit value as the records write it.
inline QByteArray int32Bytes(qint32 value)
{
    return written([value](QDataStream& out) { out << value; });
}

// The parameter block an object writes with its serializeParam.
template<typename T>
QByteArray paramBlock(const T& object)
{
    return written([&object](QDataStream& out) { object.serializeParam(out); });
}

// value after bytes were read into it with its stream operator; status gets
// the stream's status.
template<typename T>
T readInto(const QByteArray& bytes, T value, QDataStream::Status& status)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> value;
    status = in.status();
    return value;
}

// bytes whole, cut at every length, and with each byte in turn changed to
// each of values (where it differs): the forms a damaged record takes.
inline QList<QByteArray> damagedForms(const QByteArray& bytes, const QByteArray& values)
{
    QList<QByteArray> forms;
    for (int length = bytes.size(); length >= 0; --length)
        forms << bytes.left(length);
    for (int at = 0; at < bytes.size(); ++at) {
        for (const char value : values) {
            if (bytes.at(at) == value)
                continue;
            QByteArray changed = bytes;
            changed[at] = value;
            forms << changed;
        }
    }
    return forms;
}

} // namespace TestStreams
