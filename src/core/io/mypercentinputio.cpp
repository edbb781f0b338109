#include "core/io/mypercentinputio.h"

#include "core/io/myscalelevels.h"

#include <QDebug>

namespace {
// Bytes 1 and 2 of the condition data are read.
constexpr int ConditionBytesNeededMyPercentInputIo = 3;

// Reads one range type; a bad one is stored as none and marks the stream corrupt.
bool readRangeTypeMyPercentInputIo(QDataStream& in, MyZvEnum::ScreenScaleRangeType& target)
{
    qint8 raw = 0;
    in >> raw;
    if (in.status() != QDataStream::Ok)
        return false;
    bool ok = false;
    target = MyZvEnum::validateScreenScaleRangeType(quint8(raw), &ok);
    if (!ok) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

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
    for (const MyCondition::EnumConditionAction action :
         {MyCondition::CondActValueBetween, MyCondition::CondActValueLower, MyCondition::CondActValueEqual,
          MyCondition::CondActValueHigher}) {
        m_conditionMap.insert(MyCondition::getConditionActionText(action, type), action);
    }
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
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondNotApplicable;
    const QByteArray bytes = value.toByteArray();
    const bool complete = bytes.size() >= ConditionBytesNeededMyPercentInputIo;
    const quint8 first = complete ? quint8(bytes.at(1)) : 0;
    const quint8 second = complete ? quint8(bytes.at(2)) : 0;
    bool met = false;
    switch (action) {
    case MyCondition::CondActValueBetween:
        met = first <= m_value && m_value <= second;
        break;
    case MyCondition::CondActValueHigher:
        met = m_value > first;
        break;
    case MyCondition::CondActValueLower:
        met = m_value < first;
        break;
    case MyCondition::CondActValueEqual:
        met = m_value == first;
        break;
    default:
        qWarning() << "Action" << int(action) << "not handled for MyPercentInputIo";
        return MyCondition::CondNotApplicable;
    }
    if (!complete)
        return MyCondition::CondNotApplicable;
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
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
    if (!readRangeTypeMyPercentInputIo(in, lowRange) || !readRangeTypeMyPercentInputIo(in, middleRange)
        || !readRangeTypeMyPercentInputIo(in, highRange))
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
