#pragma once

#include <QList>
#include <QString>

class MySonosTrack;

// A playlist of a Sonos player. The track count is held apart from the track
// list, and the tracks are not owned.
class MySonosPlaylist
{
public:
    MySonosPlaylist(unsigned char id, QString name, unsigned int nbrOfTrack);

    void setId(const unsigned char& id) { m_id = id; }
    unsigned char getId() const { return m_id; }
    void setName(const QString& name) { m_name = name; }
    QString getName() const { return m_name; }
    void setNbrOfTrack(const unsigned int& nbrOfTrack) { m_nbrOfTrack = nbrOfTrack; }
    unsigned int getNbrOfTrack() const { return m_nbrOfTrack; }

    // Neither touches the track count.
    void setPlaylist(const QList<MySonosTrack*>& playlist);
    QList<MySonosTrack*> getPlaylist() const { return m_playlist; }

private:
    unsigned char m_id;
    QString m_name;
    unsigned int m_nbrOfTrack;
    QList<MySonosTrack*> m_playlist;
};
