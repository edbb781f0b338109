#include "core/objects/myobjecteditorchecks.h"

#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"

#include <QVersionNumber>

namespace MyObjectEditorChecks {

QString zoneSensorsRefusal(int sensorCount)
{
    if (sensorCount == 0)
        return QCoreApplication::translate("ZoneForm", "You must add at least one item.");
    if (sensorCount > QZoneObj::MaxTempIos)
        return QCoreApplication::translate("ZoneForm",
                                           "A zone holds at most %1 temperature sensors: please remove %2 of them.")
            .arg(QZoneObj::MaxTempIos)
            .arg(sensorCount - QZoneObj::MaxTempIos);
    return QString();
}

QString dmxGroupRefusal(const QList<QBaseIo*>& members)
{
    if (!QMemoObj::mixesDmxGenerations(members))
        return QString();
    return QCoreApplication::translate("Memo_Form",
                                       "Mixed DMX groups (containing %1 outputs and %2 outputs) are not allowed.",
                                       "%1 will be replaced by 'XLUXA01'; %2 will be replaced 'XLUXA02'.")
        .arg(QBaseModuleDefs::getRefName(QBaseModuleDefs::XLUXA01, QVersionNumber()),
             QBaseModuleDefs::getRefName(QBaseModuleDefs::XLUXA02, QVersionNumber()));
}

quint32 hiddenModeMask(quint32 stored, quint32 modeBits, quint32 shownBits)
{
    return (stored & ~modeBits) | (~shownBits & modeBits);
}

QSet<const QBaseIo*> followerChain(const QBaseIo* followerIo, const QMemoObj* followerGroup)
{
    QSet<const QBaseIo*> chain;
    QList<const QBaseIo*> pending;
    const auto addGroup = [&pending](const QMemoObj* group) {
        if (!group)
            return;
        for (const QBaseIo* member : group->getItems())
            pending.append(member);
    };
    if (followerIo)
        pending.append(followerIo);
    addGroup(followerGroup);
    while (!pending.isEmpty()) {
        const QBaseIo* io = pending.takeLast();
        if (!io || chain.contains(io))
            continue;
        chain.insert(io);
        // What follows io: an output, a variable, or a group whose members follow.
        const MyAbstractObject follower = io->getFollowItem();
        switch (follower.getType()) {
        case MyAbstractObject::AbstractIo:
            pending.append(follower.getIoData());
            break;
        case MyAbstractObject::AbstractVar:
            pending.append(follower.getVarData());
            break;
        case MyAbstractObject::AbstractVarSys:
            pending.append(follower.getVarSysData());
            break;
        case MyAbstractObject::AbstractMemo:
        case MyAbstractObject::AbstractFollowMemo:
            addGroup(follower.getMemoData());
            break;
        default:
            break;
        }
    }
    return chain;
}

} // namespace MyObjectEditorChecks
