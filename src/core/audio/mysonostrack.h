#pragma once

#include <QDataStream>
#include <QString>
#include <QTime>
#include <QUrl>

// One track of a Sonos playlist. The duration is held as midnight plus the
// duration, so it stays under 24 hours.
class MySonosTrack
{
public:
    static constexpr qint32 StreamVersion = 1;

    MySonosTrack(QString trackName, QString artistName, QString albumName, QString trackImage, int durationMs);

    void setTrackName(const QString& name) { m_trackName = name; }
    QString getTrackName() const { return m_trackName; }
    void setArtistName(const QString& name) { m_artistName = name; }
    QString getArtistName() const { return m_artistName; }
    void setAlbumName(const QString& name) { m_albumName = name; }
    QString getAlbumName() const { return m_albumName; }
    void setTrackImage(const QUrl& image) { m_trackImage = image; }
    QUrl getTrackImage() const { return m_trackImage; }
    void setTrackDuration(const int& durationMs);
    QTime getTrackDuration() const { return m_trackDuration; }

private:
    QString m_trackName;
    QString m_artistName;
    QString m_albumName;
    QUrl m_trackImage;
    QTime m_trackDuration;
};

// The album comes before the artist in the stream.
QDataStream& operator<<(QDataStream& out, const MySonosTrack& track);
QDataStream& operator>>(QDataStream& in, MySonosTrack& track);
