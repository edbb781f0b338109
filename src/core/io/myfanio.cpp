#include "core/io/myfanio.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

MyFanIo::MyFanIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeFanIo, number)
{
    m_isFollowable = true;
    setEnableForSimulation(false);
    setConditionActions({MyCondition::CondActFanSpeed}, int(getQBaseIoType()));
    setImage(107, 0);
    setImage(106, 1);
    setIconOff(QStringLiteral(":/Icons/FanOff"));
    setIconOn(QStringLiteral(":/Icons/XkolaSpeed3"));
}

MyFanIo::~MyFanIo() = default;

bool MyFanIo::getIconStatus() const
{
    return m_fanSpeed != SpeedOff;
}

QString MyFanIo::getLabelStatus() const
{
    switch (m_fanSpeed) {
    case SpeedOff:
        return tr("Off");
    case SpeedAuto:
        return tr("Automatic speed");
    case SpeedUnknown:
        return tr("Unknown", "Speed of fan in an unknown/undefined state");
    default:
        return tr("Speed %1").arg(m_fanSpeed);
    }
}

MyCondition::ConditionResult MyFanIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                      const QVariant& value) const
{
    if (value.userType() != QMetaType::Int)
        return MyCondition::CondNotApplicable;
    if (action == MyCondition::CondActFanSpeed)
        return value.toInt() == int(m_fanSpeed) ? MyCondition::CondMet : MyCondition::CondNotMet;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myfanio Action") << "Action" << int(action) << "not handled for MyFanIo";
    return MyCondition::CondNotMet;
}

bool MyFanIo::setFanSpeed(const quint8& speed)
{
    if (speed == SpeedUnknown)
        return false;
    if (speed == SpeedOff) {
        if (!m_featureOffEnabled)
            return false;
        if (m_fanSpeed == SpeedOff && isInitialStatusReceived())
            return false;
        m_fanSpeed = SpeedOff;
        setInitialStatus(true);
        return true;
    }
    if (speed != SpeedAuto && speed > m_numberOfSpeed)
        return false;
    if (speed == m_fanSpeed && isInitialStatusReceived())
        return false;

    storeFanSpeed(speed, true);
    return true;
}

void MyFanIo::storeFanSpeed(quint8 speed, bool keepAsMemo)
{
    m_fanSpeed = speed;
    switch (speed) {
    case 1:
        setIconOn(QStringLiteral(":/Icons/XkolaSpeed1"));
        break;
    case 2:
        setIconOn(QStringLiteral(":/Icons/XkolaSpeed2"));
        break;
    case 3:
        setIconOn(QStringLiteral(":/Icons/XkolaSpeed3"));
        break;
    default:
        break;
    }
    if (keepAsMemo)
        m_memoFanSpeed = speed;
    setInitialStatus(true);
}

quint8 MyFanIo::getNextFanSpeed(bool wrap) const
{
    const quint8 s = m_fanSpeed;
    const quint8 n = m_numberOfSpeed;
    // The first speed a wrap lands on, or fallback when the fan has none.
    const auto firstOr = [this, n](quint8 fallback) -> quint8 {
        if (m_featureOffEnabled)
            return SpeedOff;
        return n > 0 ? 1 : fallback;
    };

    if (s == SpeedAuto)
        return wrap ? firstOr(SpeedAuto) : SpeedAuto;
    if (s == SpeedOff) {
        if (n > 0)
            return 1;
        return m_featureAutoEnabled ? SpeedAuto : SpeedOff;
    }
    if (s == SpeedUnknown) {
        if (m_featureOffEnabled)
            return SpeedOff;
        if (n > 0)
            return 1;
        return m_featureAutoEnabled ? SpeedAuto : SpeedUnknown;
    }
    if (s < n)
        return quint8(s + 1);
    if (m_featureAutoEnabled)
        return SpeedAuto;
    return wrap ? firstOr(s) : s;
}

quint8 MyFanIo::getPreviousFanSpeed(bool wrap) const
{
    const quint8 s = m_fanSpeed;
    const quint8 n = m_numberOfSpeed;
    // Where a wrap below the lowest speed lands, or fallback when nowhere.
    const auto lastOr = [this, n](quint8 fallback) -> quint8 {
        if (m_featureAutoEnabled)
            return SpeedAuto;
        return n > 0 ? n : fallback;
    };

    if (s == SpeedUnknown)
        return lastOr(SpeedUnknown);
    if (s == SpeedAuto) {
        if (n > 0)
            return n;
        return m_featureOffEnabled ? SpeedOff : SpeedAuto;
    }
    if (s >= 2)
        return quint8(s - 1);
    if (s == 1) {
        if (m_featureOffEnabled)
            return SpeedOff;
        return wrap ? lastOr(1) : 1;
    }
    return wrap ? lastOr(SpeedOff) : SpeedOff;
}

bool MyFanIo::isUsable() const
{
    return m_numberOfSpeed > 0 || m_featureOffEnabled || m_featureAutoEnabled;
}

quint8 MyFanIo::validateSpeed(quint8 raw, bool* ok) const
{
    bool valid = false;
    if (raw == SpeedAuto)
        valid = m_featureAutoEnabled;
    else if (raw == SpeedOff)
        valid = m_featureOffEnabled;
    else
        valid = raw <= m_numberOfSpeed;
    if (ok)
        *ok = valid;
    return valid ? raw : SpeedUnknown;
}

QString MyFanIo::getSpeedText(quint8 speed)
{
    switch (speed) {
    case SpeedOff:
        return tr("Off",
                  "Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are "
                  "possible) !");
    case SpeedAuto:
        return tr("Auto",
                  "Means 'Automatic speed'. Keep it as short as possible (String can not exceed 7 characters. "
                  "Sometime 8 characters are possible) !");
    case SpeedUnknown:
        return tr("Unknown",
                  "Speed of fan is in an unknown/undefined state. Keep it as short as possible (String can not "
                  "exceed 7 characters. Sometime 8 characters are possible) !");
    default:
        return tr("Speed %1",
                  "%1 will be the speed value : 1, 2 or 3. Keep it as short as possible (String can not exceed 7 "
                  "characters. Sometime 8 characters are possible) !")
            .arg(speed);
    }
}

quint8 MyFanIo::getSpeedFromRaw(const quint8& raw)
{
    switch (raw) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 4:
        return 3;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myfanio bad raw data for three speed")
            << "bad raw data for three speed xkola";
        return 0;
    }
}

bool MyFanIo::isSpecialSpeedValid(quint8 speed)
{
    return speed == SpeedOff || speed == SpeedAuto || speed == SpeedUnknown;
}

void MyFanIo::resetStatus()
{
    setInitialStatus(false);
    m_fanSpeed = SpeedOff;
}

void MyFanIo::serializeParam(QDataStream& out) const
{
    out << ParamVersion << qint8(m_numberOfSpeed) << m_featureOffEnabled << m_featureAutoEnabled;
    QBaseIo::serializeParam(out);
}

void MyFanIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "MyFanIo", version, {1, ParamVersion}))
        return;

    qint8 numberOfSpeed = 0;
    bool offEnabled = false;
    bool autoEnabled = false;
    in >> numberOfSpeed >> offEnabled;
    if (version == ParamVersion)
        in >> autoEnabled;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myfanio Unable to extract MyFanIo")
            << "Unable to extract MyFanIo" << getIoName(false) << "parameters in version" << version << "!!";
        return;
    }
    // The first form had no automatic speed and no base part.
    if (version != 1) {
        QBaseIo::deSerializeParam(in);
        if (in.status() != QDataStream::Ok)
            return;
    }
    setNumberOfSpeed(quint8(numberOfSpeed));
    setFeatureOffEnabled(offEnabled);
    if (version != 1)
        setFeatureAutoEnabled(autoEnabled);
}
