#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>

// Bounded readers for records that come from files and frames. Every length and
// count is checked against what the stream still holds before room is made for
// it, so a damaged record cannot make a reader allocate what is not there.
namespace MyStreamTools {

// Bytes still to read; 0 without a device.
qint64 bytesLeft(const QDataStream& in);

// Marks the stream failed unless an earlier failure is already recorded.
void fail(QDataStream& in, QDataStream::Status status);

// A 32-bit byte count, then that many UTF-8 bytes, decoded up to the first zero
// byte (the masters write C strings). A count above 2^31 - 1 marks the stream
// corrupt, one beyond the data left marks it read past the end. On a sequential
// device the text is read as it arrives.
bool readUtf8Text(QDataStream& in, QString& text);
void writeUtf8Text(QDataStream& out, const QString& text);

// The framework's own text form (byte length, all ones for a null text, then
// UTF-16 in the stream's byte order), with its length checked first.
bool readQString(QDataStream& in, QString& text);

// A signed 32-bit byte count, then that many raw bytes. A negative count marks
// the stream corrupt, one beyond the data left marks it read past the end.
bool readBytes(QDataStream& in, QByteArray& bytes);
void writeBytes(QDataStream& out, const QByteArray& bytes);

// A 32-bit entry count that cannot hold more entries of at least minEntrySize
// bytes than the stream still has.
bool readCount(QDataStream& in, quint32& count, qint64 minEntrySize);

} // namespace MyStreamTools
