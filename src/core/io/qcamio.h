#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"
#include "core/objects/qcameraobj.h"

class MyDoorBirdItem;

// The camera of a door station. It holds its own copy of the camera settings,
// whose stream address follows the door-station record, and keeps the
// door-station flags that the master pushes.
class QCamIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QCamIo)

public:
    QCamIo(QBaseModule* module, int number, const QCameraObj& camera);
    ~QCamIo() override;

    QCameraObj* getCamObject() { return &m_camObj; }
    const QCameraObj& getCamObjectConst() const { return m_camObj; }

    MyZvEnum::DoorStationStatuses getStatus() const { return m_status; }
    bool updateStatus(const MyZvEnum::DoorStationStatuses& status);
    // Takes the station's current video link as the camera's URL; true when
    // it changed.
    bool updateCameraObj(const MyDoorBirdItem& item);

    void setIoName(QString name) override;
    bool setDataFromStruct(TIn* record, const QTextCodec* codec) override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

private:
    QCameraObj m_camObj;
    MyZvEnum::DoorStationStatuses m_status;
};
