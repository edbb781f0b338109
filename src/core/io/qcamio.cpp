#include "core/io/qcamio.h"

#include "core/doorstation/mydoorbirditem.h"
#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QUrl>

namespace {
const qint32 ParamVersionQCamIo = 1;
} // namespace

QCamIo::QCamIo(QBaseModule* module, int number, const QCameraObj& camera)
    : QBaseIo(module, QBaseIoDefs::TypeCamIo, number)
    , m_camObj(camera)
{
    m_camObj.setParentIo(this);
    // Screens may still show the camera.
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForCondition(false);
    setEnableForAmbiance(false);
}

QCamIo::~QCamIo() = default;

bool QCamIo::updateStatus(const MyZvEnum::DoorStationStatuses& status)
{
    m_status = status;
    setInitialStatus(true);
    return true;
}

bool QCamIo::updateCameraObj(const MyDoorBirdItem& item)
{
    const QUrl link(item.getVideoLink(), QUrl::TolerantMode);
    const QUrl old = m_camObj.getUrl();
    if (link == old)
        return false;
    // Both URLs carry the station's account: never log their user info.
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qcamio Update cam URL")
        << "Update cam URL" << old.toString(QUrl::RemoveUserInfo) << link.toString(QUrl::RemoveUserInfo);
    m_camObj.setUrl(link);
    return true;
}

void QCamIo::setIoName(QString name)
{
    QBaseIo::setIoName(name);
    // The camera renames this I/O back only when the names differ, so this stops.
    if (m_camObj.getName() != getIoName())
        m_camObj.setName(getIoName());
}

bool QCamIo::setDataFromStruct(TIn* record, const QTextCodec* codec)
{
    if (!QBaseIo::setDataFromStruct(record, codec))
        return false;
    if (m_camObj.getName() != getIoName())
        m_camObj.setName(getIoName());
    return true;
}

MyCondition::ConditionResult QCamIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                     const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void QCamIo::serializeParam(QDataStream& out) const
{
    // The camera settings travel in the master's camera table and the flags
    // are live status: neither is stored here.
    serializeVersionedParam(out, ParamVersionQCamIo);
}

void QCamIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersionQCamIo);
}

void QCamIo::deSerializeParam(QDataStream& in)
{
    deSerializeVersionedParam(in, "QCamIo", {ParamVersionQCamIo});
}

void QCamIo::deSerializeParam(MyByteReader& in)
{
    deSerializeVersionedParam(in, "QCamIo", {ParamVersionQCamIo});
}

void QCamIo::resetStatus()
{
    // The flags stay until the next push.
    setInitialStatus(false);
}
