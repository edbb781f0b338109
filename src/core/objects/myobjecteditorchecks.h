#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>

class QBaseIo;
class QMemoObj;

// What the zone, group and follower editors ask before they write or offer
// something: answered from the model and the editor's own lists, without
// touching the project. An empty text means the value can be stored.
namespace MyObjectEditorChecks {

// A zone's sensors: none, or more than a zone record holds (64).
QString zoneSensorsRefusal(int sensorCount);

// A DMX group may not mix outputs of the two DMX interface models (XLUXA01
// and XLUXA02): the refusal for such a member list, empty otherwise.
QString dmxGroupRefusal(const QList<QBaseIo*>& members);

// A hidden-mode mask written back from the modes shown: the bits of the
// modes (modeBits) follow the shown ones, every other bit keeps its stored
// value, so a zone whose shown modes did not change keeps its stored mask.
quint32 hiddenModeMask(quint32 stored, quint32 modeBits, quint32 shownBits);

// Everything that follows the follower, directly or through a chain of
// followers (the members of a following group count as followers), with the
// follower itself and the members of a follower group. None of them can be
// followed by the follower without making a loop.
QSet<const QBaseIo*> followerChain(const QBaseIo* followerIo, const QMemoObj* followerGroup);

} // namespace MyObjectEditorChecks
