#include "core/objects/qvarobj.h"

#include <QDebug>

namespace {
constexpr qint32 VarObjParamVersion = 1;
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
        qDebug() << "[ERROR] type of variable unknown :" << int(type);
    setCondition(m_typeOfVariable);
}

QVarObj::EnumVariableType QVarObj::validateVariableType(int type)
{
    if (type == VarBoolean || type == VarNumeric)
        return EnumVariableType(type);
    qDebug() << "Variable type not handled, set to default" << int(VarNumeric);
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
    m_state = state;
    setInitialStatus(true);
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
        qWarning() << "Action" << int(action) << "not handled for type QVarObj";
    return result;
}

void QVarObj::serializeParam(QDataStream& out) const
{
    out << VarObjParamVersion;
    QBaseIo::serializeParam(out);
}

void QVarObj::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "QVarObj", version, {VarObjParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}
