#include "core/io/mybvokio.h"

#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"
#include "core/modules/qbasemoduledefs.h"

#include <QDebug>

namespace {

constexpr unsigned char HighestCurrentCode = 5;

} // namespace

MyBvokIo::MyBvokIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeBvokIo, number)
{
    // The driver's number on the module, as the scan listed it.
    setIoName(tr("XBVOK %1").arg(number));
    setIconOff(QStringLiteral(":/Icons/DaliOffIco"));
    setIconOn(QStringLiteral(":/Icons/DaliOnIco"));
    m_isFollowable = true;
    m_onChangeEnabled = true;
    const int ioType = int(getQBaseIoType());
    setConditionActions({MyCondition::CondActOn, MyCondition::CondActOff,
                         MyCondition::CondActLevelHigher,
                         MyCondition::CondActLevelLower}, ioType);
}

MyBvokIo::~MyBvokIo() = default;

bool MyBvokIo::isAway() const
{
    return m_away;
}

bool MyBvokIo::addIoInGroup(int group)
{
    if (group < 1 || group > GroupCount)
        return false;
    m_group |= 1ULL << (group - 1);
    return true;
}

bool MyBvokIo::removeIoFromGroup(int group)
{
    if (group < 1 || group > GroupCount)
        return false;
    m_group &= ~(1ULL << (group - 1));
    return true;
}

bool MyBvokIo::validateXbvokMaxCurrent(unsigned char raw, MyBvokIo::xbvokMaxCurrent& current)
{
    if (raw > HighestCurrentCode) {
        current = Current250mA;
        return false;
    }
    current = xbvokMaxCurrent(raw);
    return true;
}

QList<QPair<QString, MyBvokIo::xbvokMaxCurrent>> MyBvokIo::getListOfPossibleCurrent() const
{
    QList<QPair<QString, xbvokMaxCurrent>> currents;
    QBaseModuleDefs::ModuleType model;
    if (!QBaseModuleDefs::validateModuleType(quint8(m_address >> 24), model))
        return currents;
    if (model == QBaseModuleDefs::XBVOKD500) {
        currents.append(qMakePair(tr("250mA"), Current250mA));
        currents.append(qMakePair(tr("350mA"), Current350mA));
        currents.append(qMakePair(tr("500mA"), Current500mA));
    }
    return currents;
}

bool MyBvokIo::setStatus(const QVariant& value)
{
    if (!value.isValid())
        return false;
    if (QByteArray(value.typeName()) != MyBvokIoStatus::metatypeName()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybvokio Bad status type") << "Bad status type";
        return false;
    }
    // A failed conversion gives the default record, level 0 and side 0.
    const MyBvokIoStatus status = value.value<MyBvokIoStatus>();
    if (status == m_status && isInitialStatusReceived())
        return false;
    m_status = status;
    setInitialStatus(true);
    return true;
}

bool MyBvokIo::getIconStatus() const
{
    return m_status.getValue() != 0;
}

QString MyBvokIo::getLabelStatus() const
{
    if (!isInitialStatusReceived())
        return QString();
    return tr("%1%").arg(m_status.getValue());
}

MyCondition::ConditionResult MyBvokIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                       const QVariant& value) const
{
    const int level = m_status.getValue();
    bool met = false;
    switch (action) {
    case MyCondition::CondActOn:
        met = level != 0;
        break;
    case MyCondition::CondActOff:
        met = level == 0;
        break;
    case MyCondition::CondActLevelHigher:
        met = level > value.toInt();
        break;
    case MyCondition::CondActLevelLower:
        met = level < value.toInt();
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybvokio Action") << "Action" << int(action) << "not handled for MyBvokIo";
        return MyCondition::CondNotApplicable;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

void MyBvokIo::resetStatus()
{
    setInitialStatus(false);
    m_status = MyBvokIoStatus();
}

void MyBvokIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyBvokIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyBvokIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "MyBvokIo", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}
