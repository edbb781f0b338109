#include "core/objects/qvarsysobj.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

QVarSysObj::QVarSysObj(const EnumVarSys& kind)
    : QVarObj(nullptr, QBaseIoDefs::TypeVarSysObj, int(kind))
{
    m_moduleType = 253;
    m_onChangeEnabled = false;
    m_isFollowable = true;
    if (kind != VarSysSimulation && kind != VarSysDayNight) {
        m_varSysType = VarSysUnknown;
        QBaseIo::zv2_setOffset(VarSysUnknown);
        setIoName(QStringLiteral("???"));
        return;
    }
    m_varSysType = kind;
    QBaseIo::zv2_setOffset(kind);
    m_typeOfVariable = VarBoolean;
    setEnableForSimulation(false);
    setEnableForAmbiance(false);
    setHiddenScreen(true);
    m_onChangeEnabled = true;
    if (kind == VarSysSimulation) {
        setIoName(tr("Presence Simulation"));
        m_conditionMap.insert(tr("True"), MyCondition::CondActOn);
        m_conditionMap.insert(tr("False"), MyCondition::CondActOff);
        setEnableForMemo(true);
        setIconOn(QStringLiteral(":/Icons/SimulOnIco"));
        setIconOff(QStringLiteral(":/Icons/SimulOffIco"));
        setImage(34, 0);
    } else {
        setIoName(tr("Day/Night"));
        m_conditionMap.insert(tr("Day"), MyCondition::CondActOn);
        m_conditionMap.insert(tr("Night"), MyCondition::CondActOff);
        setEnableForMemo(false);
        setIconOn(QStringLiteral(":/Icons/SunIco"));
        setIconOff(QStringLiteral(":/Icons/MoonIco"));
        setImage(36, 0);
    }
    setImage(21, 1);
}

QVarSysObj::~QVarSysObj() = default;

void QVarSysObj::setVarSysType(const EnumVarSys& kind)
{
    Q_UNUSED(kind)
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qvarsysobj VarSys type can not be modified,")
        << "VarSys type can not be modified, abort";
}

void QVarSysObj::zv2_setOffset(const int& offset)
{
    Q_UNUSED(offset)
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qvarsysobj Error offset can not be set for")
        << "Error offset can not be set for VarSys!";
}

void QVarSysObj::setState(const quint8& state)
{
    const quint8 value = boundedValue(state);
    if (value == m_state)
        return;
    m_state = value;
    setInitialStatus(true);
}

QString QVarSysObj::getLabelStatus() const
{
    if (m_varSysType == VarSysDayNight)
        return m_state != 0 ? tr("Day") : tr("Night");
    if (m_typeOfVariable == VarNumeric)
        return QString::number(m_state);
    return m_state != 0 ? tr("True") : tr("False");
}

MyCondition::ConditionResult QVarSysObj::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                         const QVariant& value) const
{
    bool handled = false;
    const MyCondition::ConditionResult result = matchState(action, value, handled);
    if (!handled)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qvarsysobj Action")
            << "Action" << int(action) << "not handled for type QVarSysObj";
    return result;
}

void QVarSysObj::serializeParam(QDataStream& out) const
{
    out << ParamVersion;
    QVarObj::serializeParam(out);
}

void QVarSysObj::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "QVarSysObj", version, {ParamVersion}))
        return;
    QVarObj::deSerializeParam(in);
}
