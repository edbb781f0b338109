#include "core/io/qout10vio.h"

#include "core/foundation/mybytewriter.h"
#include "core/io/mydimlevel.h"

#include <QDebug>

namespace {
constexpr quint8 MaxLevel = 100;
} // namespace

QOut10VIo::QOut10VIo(QBaseModule* module, const QBaseIoDefs::TypeIo& type, const int& number)
    : QBaseIo(module, type, number)
{
    m_countsStatusChanges = true;
    m_onChangeEnabled = true;
    const int ioType = int(getQBaseIoType());
    setConditionActions({MyCondition::CondActOn, MyCondition::CondActOff,
                         MyCondition::CondActLevelHigher,
                         MyCondition::CondActLevelLower}, ioType);
}

QOut10VIo::QOut10VIo(QBaseModule* module, int number)
    : QOut10VIo(module, QBaseIoDefs::TypeOut10VIo, number)
{
}

QOut10VIo::~QOut10VIo() = default;

void QOut10VIo::setIconOnPattern(const QString& pattern)
{
    m_iconOnPattern = MyDimLevel::acceptedPattern(pattern);
}

bool QOut10VIo::getIconStatus() const
{
    return m_status.getValue() != 0;
}

QString QOut10VIo::getLabelStatus() const
{
    return MyDimLevel::getLabel(m_status.getValue());
}

MyCondition::ConditionResult QOut10VIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                        const QVariant& value) const
{
    return MyDimLevel::matches(m_status.getValue(), action, value, "QOut10VIo");
}

bool QOut10VIo::setStatus(const unsigned char& level)
{
    // Clamp first: a repeated level above 100 is the same stored 100, not a change.
    const quint8 stored = level > MaxLevel ? MaxLevel : level;
    if (stored == m_status.getValue() && isInitialStatusReceived())
        return false;
    m_status.setValue(stored);
    countStatusChange();
    if (!m_iconOnPattern.isEmpty())
        setIconOn(MyDimLevel::getIconOn(m_iconOnPattern, stored));
    setInitialStatus(true);
    return true;
}

bool QOut10VIo::setDimStatus(const MyDimIoStatus& status)
{
    if (status == m_status && isInitialStatusReceived())
        return false;
    m_status = status;
    countStatusChange();
    setInitialStatus(true);
    return true;
}

bool QOut10VIo::getDimSide() const
{
    return m_status.getDimStat().testFlag(MyDimIoStatus::DimStateUp);
}

void QOut10VIo::setDimSide(bool up)
{
    MyDimIoStatus::DimStates state = m_status.getDimStat();
    state.setFlag(MyDimIoStatus::DimStateUp, up);
    m_status.setDimStat(state);
    countStatusChange();
}

void QOut10VIo::resetStatus()
{
    setInitialStatus(false);
    // Assigned rather than cleared, so the change flag tells whether the output was on.
    m_status = MyDimIoStatus();
    countStatusChange();
}

void QOut10VIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void QOut10VIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void QOut10VIo::deSerializeParam(QDataStream& in)
{
    deSerializeVersionedParam(in, "QOut10VIo", {ParamVersion});
}

void QOut10VIo::deSerializeParam(MyByteReader& in)
{
    deSerializeVersionedParam(in, "QOut10VIo", {ParamVersion});
}
