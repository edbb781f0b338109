/*
 * Fills in a dragged station and answers where it came from; the models read it back by casting
 * the mime data to this type.
 */
#include "core/audio/mystationmimedata.h"

MyStationMimeData::MyStationMimeData(int id, const QString& name, double frequency,
                                     MyStationModelNodeGroup* sourceGroup)
    : m_id(id)
    , m_name(name)
    , m_frequency(frequency)
    , m_sourceGroup(sourceGroup)
{
}

bool MyStationMimeData::isDroppedInSameGroup(const MyStationModelNodeGroup* group) const
{
    // The first test keeps a drag from the station list, whose source is null, from matching a
    // null group.
    return isInnerDrag() && m_sourceGroup == group;
}

QStringList MyStationMimeData::formats() const
{
    return {mimeType()};
}

QString MyStationMimeData::mimeType()
{
    return QStringLiteral("text/plain");
}
