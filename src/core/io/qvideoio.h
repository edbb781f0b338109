#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"

#include <QCoreApplication>

// The video pop-up of a touch screen: it shows a door station's stream and
// only reports the door-station flags that the master pushes.
class QVideoIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QVideoIo)

public:
    QVideoIo(QBaseModule* module, int number);
    ~QVideoIo() override;

    MyZvEnum::DoorStationStatuses getStatus() const { return m_status; }
    bool updateStatus(const MyZvEnum::DoorStationStatuses& status);

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

private:
    MyZvEnum::DoorStationStatuses m_status;
};
