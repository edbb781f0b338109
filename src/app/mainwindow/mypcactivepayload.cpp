#include "app/mainwindow/mypcactivepayload.h"

#include "core/io/qbaseio.h"
#include "core/io/qbaseiodefs.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"

#include <QDataStream>
#include <QIODevice>

QByteArray MyPcActivePayload::record(qint8 counter, qint32 first, qint32 second, qint32 third, qint32 fourth)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out.setByteOrder(QDataStream::BigEndian);
    out << counter << first << second << third << fourth;
    return data;
}

bool MyPcActivePayload::isSteppedOutput(const QBaseIo& io)
{
    return io.getQBaseIoType() == QBaseIoDefs::TypeFanIo || io.getQBaseIoType() == QBaseIoDefs::TypeSwingIo;
}

QByteArray MyPcActivePayload::ioRecord(qint8 counter, const QBaseIo& io, qint32 code)
{
    const QBaseModule* module = io.getModule();
    if (!module)
        return QByteArray();
    QByteArray data = record(counter, qint32(module->getAbsoluteAdr()), qint32(io.getQBaseIoType()),
                             qint32(module->getIoTypeIndex(&io)), code);
    if (isSteppedOutput(io))
        data.append(char(1));
    return data;
}

QByteArray MyPcActivePayload::groupRecord(qint8 counter, const QMemoObj& group)
{
    return record(counter, qint32(group.zv2_getOffset()) - GroupBase, qint32(group.getMemoType()), 0, ActionToggle);
}

QByteArray MyPcActivePayload::sceneRecord(qint8 counter, const QAmbScene& scene)
{
    return record(counter, qint32(scene.zv2_getOffset()) - SceneBase, 0, 0, ActionScene);
}

QByteArray MyPcActivePayload::variableRecord(qint8 counter, const QVarObj& variable, bool decrease)
{
    qint32 action = ActionToggle;
    if (variable.getTypeofVariable() == QVarObj::VarNumeric)
        action = decrease ? ActionDecrease : ActionIncrease;
    return record(counter, qint32(variable.zv2_getOffset()) - VariableBase, qint32(variable.getTypeofVariable()), 0,
                  action);
}

QByteArray MyPcActivePayload::systemVariableRecord(qint8 counter, const QVarSysObj& variable)
{
    return record(counter, qint32(variable.zv2_getOffset()) - SystemVariableBase,
                  qint32(variable.getTypeofVariable()), 0, ActionToggle);
}

QByteArray MyPcActivePayload::clockRecord(qint8 counter, const QHorlObj& clock)
{
    return record(counter, qint32(clock.getAbsoluteAdr()), ClockType, 0, ActionToggle);
}
