#include "core/io/mypercentinputio.h"

#include "core/io/myscalelevels.h"

namespace {

bool readLevel(QDataStream& in, quint8& target)
{
    qint8 raw = 0;
    in >> raw;
    if (in.status() != QDataStream::Ok)
        return false;
    target = quint8(raw);
    return true;
}
} // namespace

MyPercentInputIo::MyPercentInputIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypePercentInputIo, number)
{
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);
    setIconOff(QStringLiteral(":/Icons/InPercentIco"));
    setIconOn(QStringLiteral(":/Icons/InPercentIco"));
    setImage(163, 0);
    setImage(135, 1);

    const int type = QBaseIoDefs::TypePercentInputIo;
    setConditionActions({MyCondition::CondActValueBetween, MyCondition::CondActValueLower,
                         MyCondition::CondActValueEqual,
                         MyCondition::CondActValueHigher}, type);
}

MyPercentInputIo::~MyPercentInputIo() = default;

void MyPercentInputIo::setLevels(const quint8& low, const quint8& high,
                                 const MyZvEnum::ScreenScaleRangeType& lowType,
                                 const MyZvEnum::ScreenScaleRangeType& middleType,
                                 const MyZvEnum::ScreenScaleRangeType& highType)
{
    MyScaleLevels::apply(low, high, lowType, middleType, highType, m_lowLevel, m_highLevel, m_lowRangeType,
                         m_middleRangeType, m_highRangeType);
}

bool MyPercentInputIo::setStatus(quint8 value)
{
    if (value == m_value && isInitialStatusReceived())
        return false;
    m_value = value;
    setInitialStatus(true);
    return true;
}

QString MyPercentInputIo::getLabelStatus() const
{
    return QStringLiteral("%1%").arg(m_value);
}

MyCondition::ConditionResult MyPercentInputIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                               const QVariant& value) const
{
    return MyScaleLevels::matchCondition(action, value, m_value, "MyPercentInputIo");
}

void MyPercentInputIo::serializeParam(QDataStream& out) const
{
    out << ParamVersion << qint8(m_lowLevel) << qint8(m_highLevel) << qint8(m_lowRangeType)
        << qint8(m_middleRangeType) << qint8(m_highRangeType);
    QBaseIo::serializeParam(out);
}

void MyPercentInputIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "MyPercentInputIo", version, {ParamVersion}))
        return;

    // Read whole, the base block included, before anything is set.
    quint8 lowLevel = m_lowLevel;
    quint8 highLevel = m_highLevel;
    MyZvEnum::ScreenScaleRangeType lowRange = m_lowRangeType;
    MyZvEnum::ScreenScaleRangeType middleRange = m_middleRangeType;
    MyZvEnum::ScreenScaleRangeType highRange = m_highRangeType;
    if (!readLevel(in, lowLevel) || !readLevel(in, highLevel))
        return;
    if (!MyScaleLevels::readRangeType(in, lowRange) || !MyScaleLevels::readRangeType(in, middleRange)
        || !MyScaleLevels::readRangeType(in, highRange))
        return;
    QBaseIo::deSerializeParam(in);
    if (in.status() != QDataStream::Ok)
        return;
    m_lowLevel = lowLevel;
    m_highLevel = highLevel;
    m_lowRangeType = lowRange;
    m_middleRangeType = middleRange;
    m_highRangeType = highRange;
}

void MyPercentInputIo::resetStatus()
{
    setInitialStatus(false);
    m_value = 0;
}
