#include "core/io/myxhumocomboio.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

namespace {

// Speed conditions are stored with the speed number the link editor offers
// (0 to 3); the unit reports speed 3 as the bit 4.
int speedNumber(MyXhumoComboIoStatus::SpeedStatus speed)
{
    return speed == MyXhumoComboIoStatus::Speed3 ? 3 : int(speed);
}

} // namespace

MyXhumoComboIo::MyXhumoComboIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeXhumoComboIo, number)
{
    MyXhumoComboIoStatus::registerMetaType();
    m_isFollowable = true;
    setEnableForSimulation(false);
    const int ioType = int(getQBaseIoType());
    setConditionActions({MyCondition::CondActFanSpeed,
                         MyCondition::CondActFanValve}, ioType);
}

MyXhumoComboIo::~MyXhumoComboIo() = default;

bool MyXhumoComboIo::getIconStatus() const
{
    return m_status.getSpeed() != MyXhumoComboIoStatus::SpeedOff;
}

QString MyXhumoComboIo::getLabelStatus() const
{
    return QStringLiteral("%1 %2").arg(getRegulationText(m_status.getRegulation()), getSpeedText(m_status.getSpeed()));
}

MyCondition::ConditionResult MyXhumoComboIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                             const QVariant& value) const
{
    if (value.userType() != QMetaType::Int)
        return MyCondition::CondNotApplicable;
    switch (action) {
    case MyCondition::CondActFanSpeed:
        return value.toInt() == speedNumber(m_status.getSpeed()) ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondActFanValve:
        return value.toInt() == int(m_status.getRegulation()) ? MyCondition::CondMet : MyCondition::CondNotMet;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxhumocomboio Action")
            << "Action" << int(action) << "not handled for QfanIo";
        return MyCondition::CondNotMet;
    }
}

bool MyXhumoComboIo::setStatus(const MyXhumoComboIoStatus& status)
{
    if (status == m_status && isInitialStatusReceived())
        return false;
    m_status = status;

    const bool heating = status.getRegulation() == MyXhumoComboIoStatus::RegulationHeating;
    const bool cooling = status.getRegulation() == MyXhumoComboIoStatus::RegulationCooling;
    if (heating || cooling) {
        const QString family = heating ? QStringLiteral(":/Icons/FanHeatSpeed%1") : QStringLiteral(":/Icons/FanCoolSpeed%1");
        switch (status.getSpeed()) {
        case MyXhumoComboIoStatus::Speed1:
            setIconOn(family.arg(1));
            break;
        case MyXhumoComboIoStatus::Speed2:
            setIconOn(family.arg(2));
            break;
        case MyXhumoComboIoStatus::Speed3:
            setIconOn(family.arg(3));
            break;
        default:
            break;
        }
    }
    setInitialStatus(true);
    return true;
}

MyXhumoComboIoStatus::SpeedStatus MyXhumoComboIo::getNextSpeed(bool wrap) const
{
    switch (m_status.getSpeed()) {
    case MyXhumoComboIoStatus::SpeedOff:
        return MyXhumoComboIoStatus::Speed1;
    case MyXhumoComboIoStatus::Speed1:
        return MyXhumoComboIoStatus::Speed2;
    case MyXhumoComboIoStatus::Speed2:
        return MyXhumoComboIoStatus::Speed3;
    case MyXhumoComboIoStatus::Speed3:
        return wrap ? MyXhumoComboIoStatus::SpeedOff : MyXhumoComboIoStatus::Speed3;
    }
    return MyXhumoComboIoStatus::SpeedOff;
}

MyXhumoComboIoStatus::SpeedStatus MyXhumoComboIo::getPrevSpeed(bool wrap) const
{
    switch (m_status.getSpeed()) {
    case MyXhumoComboIoStatus::SpeedOff:
        return wrap ? MyXhumoComboIoStatus::Speed3 : MyXhumoComboIoStatus::SpeedOff;
    case MyXhumoComboIoStatus::Speed2:
        return MyXhumoComboIoStatus::Speed1;
    case MyXhumoComboIoStatus::Speed3:
        return MyXhumoComboIoStatus::Speed2;
    case MyXhumoComboIoStatus::Speed1:
        break;
    }
    return MyXhumoComboIoStatus::SpeedOff;
}

QString MyXhumoComboIo::getSpeedText(MyXhumoComboIoStatus::SpeedStatus speed)
{
    switch (speed) {
    case MyXhumoComboIoStatus::SpeedOff:
        return tr("Off");
    case MyXhumoComboIoStatus::Speed1:
        return tr("Speed %1").arg(1);
    case MyXhumoComboIoStatus::Speed2:
        return tr("Speed %1").arg(2);
    case MyXhumoComboIoStatus::Speed3:
        return tr("Speed %1").arg(3);
    }
    return QString();
}

QString MyXhumoComboIo::getRegulationText(MyXhumoComboIoStatus::RegulationStatus regulation)
{
    switch (regulation) {
    case MyXhumoComboIoStatus::RegulationOff:
        return tr("Off");
    case MyXhumoComboIoStatus::RegulationHeating:
        return tr("Heating");
    case MyXhumoComboIoStatus::RegulationCooling:
        return tr("Cooling");
    }
    return QString();
}

void MyXhumoComboIo::resetStatus()
{
    setInitialStatus(false);
    m_status.setSpeed(MyXhumoComboIoStatus::SpeedOff);
    m_status.setRegulation(MyXhumoComboIoStatus::RegulationOff);
}

void MyXhumoComboIo::serializeParam(QDataStream& out) const
{
    out << ParamVersion;
    QBaseIo::serializeParam(out);
}

void MyXhumoComboIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "MyXhumoComboIo", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}
