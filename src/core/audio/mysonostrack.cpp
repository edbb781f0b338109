#include "core/audio/mysonostrack.h"

#include "core/audio/myaudiostreams.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QtDebug>

#include <utility>

MySonosTrack::MySonosTrack(QString trackName, QString artistName, QString albumName, QString trackImage,
                           int durationMs)
    : m_trackName(std::move(trackName))
    , m_artistName(std::move(artistName))
    , m_albumName(std::move(albumName))
    , m_trackImage(trackImage, QUrl::TolerantMode)
{
    setTrackDuration(durationMs);
}

void MySonosTrack::setTrackDuration(const int& durationMs)
{
    m_trackDuration = QTime(0, 0).addMSecs(durationMs);
}

QDataStream& operator<<(QDataStream& out, const MySonosTrack& track)
{
    out << MySonosTrack::StreamVersion << track.getTrackName() << track.getAlbumName() << track.getArtistName()
        << track.getTrackImage() << qint32(track.getTrackDuration().msecsSinceStartOfDay());
    return out;
}

QDataStream& operator>>(QDataStream& in, MySonosTrack& track)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead =
        MyStreamTools::readVersion(in, version, {MySonosTrack::StreamVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mysonostrack version of MySonosTrack not")
            << "!! version of MySonosTrack not handled" << quint32(version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    QString trackName;
    QString albumName;
    QString artistName;
    QUrl image;
    qint32 durationMs = 0;
    if (!MyStreamTools::readQString(in, trackName) || !MyStreamTools::readQString(in, albumName)
        || !MyStreamTools::readQString(in, artistName) || !MyAudioStreams::readUrl(in, image))
        return in;
    in >> durationMs;
    if (in.status() != QDataStream::Ok)
        return in;
    track.setTrackName(trackName);
    track.setAlbumName(albumName);
    track.setArtistName(artistName);
    track.setTrackImage(image);
    track.setTrackDuration(durationMs);
    return in;
}
