#include "core/objects/qvarobj.h"

#include "core/foundation/mylogrepeats.h"
#include "core/links/qbaselink.h"

#include <QDebug>

namespace {
// The links of a variable whose output getter answers the object, in list order.
template <typename Getter, typename T>
QList<QBaseLink*> linksWithOutputQVarObj(const QList<QBaseLink*>& links, Getter getter, const T* object)
{
    QList<QBaseLink*> found;
    if (!object)
        return found;
    for (QBaseLink* link : links) {
        if (link && (link->*getter)() == object)
            found.append(link);
    }
    return found;
}
} // namespace

QVarObj::QVarObj(QBaseModule* module, const QBaseIoDefs::TypeIo& type, const int& number)
    : QBaseIo(module, type, number)
{
    m_isFollowable = true;
    m_onChangeEnabled = true;
    setEnableForScreen(true);
    setHiddenScreen(true);
    setIconOn(QStringLiteral(":/Icons/VarIcoOn"));
    setIconOff(QStringLiteral(":/Icons/VarIcoOff"));
    setImage(138, 0);
    setImage(137, 1);
    setCondition(m_typeOfVariable);
}

QVarObj::QVarObj(unsigned int number)
    : QVarObj(nullptr, QBaseIoDefs::TypeVarObj, int(number))
{
}

QVarObj::~QVarObj() = default;

quint32 QVarObj::getAbsoluteAdr() const
{
    return (m_moduleType << 24) | quint32(zv2_getOffset());
}

void QVarObj::setTypeofVariable(quint8 type)
{
    if (type == VarBoolean || type == VarNumeric)
        m_typeOfVariable = EnumVariableType(type);
    else
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qvarobj [ERROR] type of variable unknown")
            << "[ERROR] type of variable unknown :" << int(type);
    if (m_typeOfVariable == VarBoolean) {
        // A boolean holds 0 or 1 only, whatever it held as a number.
        m_maxi = 1;
        m_defaultValue = boundedValue(m_defaultValue);
        m_state = boundedValue(m_state);
    }
    setCondition(m_typeOfVariable);
}

void QVarObj::setMaxi(quint8 maxi)
{
    if (m_typeOfVariable == VarBoolean) {
        m_maxi = 1;
    } else if (maxi > MaxNumericValue) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qvarobj [WARNING]maxi value too high")
            << "[WARNING]maxi value too high (max 100)" << int(maxi);
        m_maxi = MaxNumericValue;
    } else {
        m_maxi = maxi;
    }
    // Neither the start-up value nor the current one may stay above it.
    m_defaultValue = boundedValue(m_defaultValue);
    m_state = boundedValue(m_state);
}

void QVarObj::setDefaultValue(quint8 value)
{
    if (value > m_maxi) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qvarobj Default value too high (max")
            << "Default value too high (max " << int(m_maxi) << ")" << int(value);
        m_defaultValue = m_maxi;
        return;
    }
    m_defaultValue = value;
}

quint8 QVarObj::boundedValue(quint8 value) const
{
    if (m_typeOfVariable == VarBoolean)
        return value != 0 ? 1 : 0;
    return qMin(value, m_maxi);
}

QVarObj::EnumVariableType QVarObj::validateVariableType(int type)
{
    if (type == VarBoolean || type == VarNumeric)
        return EnumVariableType(type);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qvarobj Variable type not handled, set")
        << "Variable type not handled, set to default" << int(VarNumeric);
    return VarNumeric;
}

void QVarObj::setCondition(EnumVariableType type)
{
    const int ioType = int(getQBaseIoType());
    const auto add = [&](MyCondition::EnumConditionAction action) {
        m_conditionMap.insert(MyCondition::getConditionActionText(action, ioType), action);
    };
    if (type == VarBoolean) {
        add(MyCondition::CondActOn);
        add(MyCondition::CondActOff);
    } else {
        add(MyCondition::CondActVarEqual);
        add(MyCondition::CondActVarNot);
        add(MyCondition::CondActVarLower);
        add(MyCondition::CondActVarHigher);
    }
}

void QVarObj::setState(const quint8& state)
{
    m_state = boundedValue(state);
    setInitialStatus(true);
}

bool QVarObj::setVarState(const quint8& state)
{
    // A numeric value beyond the maximum is not one the variable can hold.
    if (m_typeOfVariable == VarNumeric && state > m_maxi)
        return false;
    const quint8 value = boundedValue(state);
    if (value == m_state && isInitialStatusReceived())
        return false;
    m_state = value;
    setInitialStatus(true);
    return true;
}

quint8 QVarObj::getNextIncreaseVal() const
{
    if (m_typeOfVariable == VarBoolean)
        return 1;
    if (m_state < m_maxi)
        return quint8(m_state + 1);
    return m_loop ? 0 : m_maxi;
}

quint8 QVarObj::getNextDecreaseVal() const
{
    if (m_typeOfVariable == VarBoolean)
        return 0;
    if (m_state == 0)
        return m_loop ? m_maxi : 0;
    return quint8(m_state - 1);
}

MyStatusData QVarObj::getStatus(const MyZvEnum::StatusType& kind) const
{
    MyStatusData status;
    if (kind != MyZvEnum::StatusAll && kind != MyZvEnum::StatusInputs && kind != MyZvEnum::StatusOutputs)
        return status;
    status.setType(getQBaseIoType());
    status.setAdrAbsolue(getAbsoluteAdr());
    status.setIoStatusList({qMakePair(0, QVariant(int(m_state)))});
    return status;
}

MyStatusData QVarObj::updateStatus(MyStatusData status)
{
    if (status.getType() != getQBaseIoType() || status.getAdrAbsolue() != getAbsoluteAdr()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qvarobj Type of status not handled")
            << "Type of status not handled" << int(status.getType());
        return MyStatusData();
    }
    MyStatusData result;
    result.setType(getQBaseIoType());
    result.setAdrAbsolue(status.getAdrAbsolue());
    MyStatusData::IoStatusList changes;
    const MyStatusData::IoStatusList& pairs = status.getIoStatusList();
    for (const QPair<int, QVariant>& pair : pairs) {
        bool converted = false;
        const uint value = pair.second.toUInt(&converted);
        if (!converted) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qvarobj status can not be converted to")
                << "status can not be converted to an unsigned integer" << pair.second.typeName();
            continue;
        }
        // A variable has one value only: the rest of the push is not for it.
        // What was applied before still reaches the displays.
        if (pair.first != 0)
            break;
        if (setVarState(quint8(value)))
            changes.append(qMakePair(0, QVariant(int(m_state))));
    }
    if (!changes.isEmpty())
        result.setIoStatusList(changes);
    return result;
}

QList<QBaseLink*> QVarObj::searchLinksInVarWithIo(QBaseIo* io) const
{
    return linksWithOutputQVarObj(getLinksConst(), &QBaseLink::getOutputIo, io);
}

QList<QBaseLink*> QVarObj::searchLinksInVarWithMemo(QMemoObj* memo) const
{
    return linksWithOutputQVarObj(getLinksConst(), &QBaseLink::getOutputMemo, memo);
}

QList<QBaseLink*> QVarObj::searchLinksInVarWithAmbScn(QAmbScene* scene) const
{
    return linksWithOutputQVarObj(getLinksConst(), &QBaseLink::getOutputAmbScene, scene);
}

QList<QBaseLink*> QVarObj::searchLinksInVarWithVar(QVarObj* variable) const
{
    return linksWithOutputQVarObj(getLinksConst(), &QBaseLink::getOutputVariable, variable);
}

QList<QBaseLink*> QVarObj::searchLinksInVarWithZone(QZoneObj* zone) const
{
    return linksWithOutputQVarObj(getLinksConst(), &QBaseLink::getOutputZone, zone);
}

QList<QBaseLink*> QVarObj::searchLinksInVarWithCloudNotif(MyCloudNotificationObj* notification) const
{
    return linksWithOutputQVarObj(getLinksConst(), &QBaseLink::getCloudNotifOutput, notification);
}

QList<QBaseLink*> QVarObj::searchLinksInVarWithAction(QBaseLinkDefs::EnumCommand command) const
{
    QList<QBaseLink*> found;
    for (QBaseLink* link : getLinksConst()) {
        if (link && link->getAction() == command)
            found.append(link);
    }
    return found;
}

void QVarObj::resetStatus()
{
    m_state = 0;
    setInitialStatus(false);
}

QString QVarObj::getLabelStatus() const
{
    if (m_typeOfVariable == VarNumeric)
        return QString::number(m_state);
    return m_state != 0 ? tr("True") : tr("False");
}

QString QVarObj::getName(bool withStatus) const
{
    if (!withStatus)
        return getIoName();
    return QStringLiteral("%1 [%2]").arg(getIoName(), getLabelStatus());
}

bool QVarObj::getIconStatus() const
{
    return m_state != 0;
}

QString QVarObj::getNodeIcon(bool withStatus) const
{
    return withStatus && getIconStatus() ? getIconOn() : getIconOff();
}

QString QVarObj::getLocaleAdrInString(bool hex) const
{
    return QBaseIo::getAbsoluteAdrInString(hex);
}

MyCondition::ConditionResult QVarObj::matchState(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value, bool& handled) const
{
    const int compared = value.toInt();
    const int state = m_state;
    handled = true;
    bool met = false;
    switch (action) {
    case MyCondition::CondActOn:
        met = state == 1;
        break;
    case MyCondition::CondActOff:
        met = state == 0;
        break;
    case MyCondition::CondActBefore:
    case MyCondition::CondActVarLower:
        met = state < compared;
        break;
    case MyCondition::CondActAfter:
    case MyCondition::CondActVarHigher:
        met = state > compared;
        break;
    case MyCondition::CondActVarEqual:
    case MyCondition::CondActMemoEqual:
        met = state == compared;
        break;
    case MyCondition::CondActVarNot:
        met = state != compared;
        break;
    default:
        handled = false;
        return MyCondition::CondNotApplicable;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

MyCondition::ConditionResult QVarObj::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                      const QVariant& value) const
{
    bool handled = false;
    const MyCondition::ConditionResult result = matchState(action, value, handled);
    if (!handled)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qvarobj Action")
            << "Action" << int(action) << "not handled for type QVarObj";
    return result;
}

void QVarObj::serializeParam(QDataStream& out) const
{
    out << ParamVersion;
    QBaseIo::serializeParam(out);
}

void QVarObj::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "QVarObj", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}
