#include "core/audio/myaudiostreams.h"

#include "core/foundation/mystreamtools.h"

#include <QUrl>

#include <limits>

bool MyAudioStreams::readNullableBytes(QDataStream& in, QByteArray& bytes)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    if (count == 0xFFFFFFFFu) {
        bytes = QByteArray();
        return true;
    }
    if (count > quint32(std::numeric_limits<int>::max())) {
        MyStreamTools::fail(in, QDataStream::ReadCorruptData);
        return false;
    }
    if (qint64(count) > MyStreamTools::bytesLeft(in)) {
        MyStreamTools::fail(in, QDataStream::ReadPastEnd);
        return false;
    }
    QByteArray read(int(count), '\0');
    if (in.readRawData(read.data(), int(count)) != int(count)) {
        MyStreamTools::fail(in, QDataStream::ReadPastEnd);
        return false;
    }
    bytes = read;
    return true;
}

bool MyAudioStreams::readUrl(QDataStream& in, QUrl& url)
{
    QByteArray encoded;
    if (!readNullableBytes(in, encoded))
        return false;
    // As the framework's own reader does it.
    url = QUrl(QString::fromLatin1(encoded));
    return true;
}
