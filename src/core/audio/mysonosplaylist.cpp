#include "core/audio/mysonosplaylist.h"

#include <utility>

MySonosPlaylist::MySonosPlaylist(unsigned char id, QString name, unsigned int nbrOfTrack)
    : m_id(id)
    , m_name(std::move(name))
    , m_nbrOfTrack(nbrOfTrack)
{
}

void MySonosPlaylist::setPlaylist(const QList<MySonosTrack*>& playlist)
{
    if (m_playlist != playlist)
        m_playlist = playlist;
}
