/*
 * Holds the vane position of an air conditioner and works out which position a step forward or
 * back leads to. Numbered positions run from 0 to the configured count minus one; codes from
 * PositionAuto up are special states, and a step enters automatic, swing or stopped only when its
 * feature flag is on. The count has to be set, by its setter or from the parameter stream, before
 * setPosition takes a new numbered position. The step methods compute a code and leave the stored
 * position alone.
 */
#include "core/io/myswingio.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

MySwingIo::MySwingIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeSwingIo, number)
{
    m_isFollowable = false;
    setEnableForSimulation(false);
    setEnableForRestore(false);
    setImage(107, 0);
    setImage(106, 1);
    setIconOff(QStringLiteral(":/Icons/RtdDeflecteurIco"));
    setIconOn(QStringLiteral(":/Icons/RtdDeflecteurIco"));
}

MySwingIo::~MySwingIo() = default;

QString MySwingIo::getLabelStatus() const
{
    switch (m_position) {
    case PositionAuto:
        return tr("Auto",
                  "Some air-conditioners have an automatic position that let device automatically choose position "
                  "depending on heating/cooling/drying mode and/or fan speed.");
    case PositionStopped:
        return tr("Stopped",
                  "This means that vanes of air conditioner were swinging/moving and user stopped moving and vanes "
                  "now are stopped and in an undefined position.");
    case PositionSwing:
        return tr("Swing");
    case PositionUnknown:
        return tr("Unknown", "Position of vanes is in an unknown/undefined state");
    default:
        return tr("Position %1", "%1 will be the position 1, 2, 3, .. e.g. 'Position 1'").arg(m_position);
    }
}

MyCondition::ConditionResult MySwingIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                        const QVariant& value) const
{
    // Vane positions take no part in conditions, so each action gets the same answer.
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

bool MySwingIo::setPosition(const quint8& position)
{
    // Unknown is not accepted as a status: the last known position stays, and resetStatus is the
    // way back to unknown.
    if (position == PositionUnknown)
        return false;
    // Tested before the range check, so a position stored under a larger count is still confirmed
    // after the count was lowered. A repeat marks the status as received but does not count as a
    // change.
    if (position == m_position) {
        setInitialStatus(true);
        return false;
    }
    // With a count of 5, position 4 is taken and 5 to 251 are refused. Codes 252 to 254 pass
    // whatever the count and the feature flags are.
    if (position < PositionAuto && position >= m_numberOfPosition)
        return false;
    m_position = position;
    setInitialStatus(true);
    return true;
}

bool MySwingIo::isUsable() const
{
    return m_numberOfPosition > 0 || m_featureSwingEnabled || m_featureFreezePosEnabled || m_featureAutoEnabled;
}

// The order is the numbered positions, then automatic, swing and stopped, leaving out features
// that are off. With a count of 3, all features on and wrap set, the steps from 1 are 2, 252, 254,
// 253 and 0. Without wrap the last state returns itself.
quint8 MySwingIo::getNextPosition(bool wrap) const
{
    const quint8 p = m_position;
    const quint8 n = m_numberOfPosition;

    switch (p) {
    case PositionAuto:
        if (m_featureSwingEnabled)
            return PositionSwing;
        if (m_featureFreezePosEnabled)
            return PositionStopped;
        if (!wrap)
            return PositionAuto;
        return n > 0 ? 0 : PositionAuto;
    case PositionSwing:
        if (m_featureFreezePosEnabled)
            return PositionStopped;
        if (!wrap)
            return PositionSwing;
        if (n > 0)
            return 0;
        return m_featureAutoEnabled ? PositionAuto : PositionSwing;
    case PositionStopped:
        if (!wrap)
            return PositionStopped;
        if (n > 0)
            return 0;
        if (m_featureAutoEnabled)
            return PositionAuto;
        return m_featureSwingEnabled ? PositionSwing : PositionStopped;
    case PositionUnknown:
        // An unknown position has no place in the order, so the step goes to the first state
        // available, with or without wrap.
        if (n > 0)
            return 0;
        if (m_featureAutoEnabled)
            return PositionAuto;
        if (m_featureSwingEnabled)
            return PositionSwing;
        return m_featureFreezePosEnabled ? PositionStopped : PositionUnknown;
    default:
        break;
    }
    // A position beyond a lowered count goes the same way as the last one: with a count of 3, both
    // 2 and 7 move on to the special states.
    if (p + 1 < n)
        return quint8(p + 1);
    if (m_featureAutoEnabled)
        return PositionAuto;
    if (m_featureSwingEnabled)
        return PositionSwing;
    if (m_featureFreezePosEnabled)
        return PositionStopped;
    if (!wrap)
        return p;
    // Reached with no feature on, so the only way round is back to position 0.
    return n > 0 ? 0 : p;
}

// The order of the special states depends on the swing feature. With a count of 3 and all features
// on, the steps from swing are stopped, automatic, 2, 1, 0 and, with wrap, swing again. With swing
// off they run from automatic to stopped, 2, 1, 0 and, with wrap, back to automatic.
quint8 MySwingIo::getPreviousPosition(bool wrap) const
{
    const quint8 p = m_position;
    const quint8 n = m_numberOfPosition;
    // With a count of 0, n - 1 would become 255 as a quint8, which is the code for unknown; the
    // fallback is returned instead.
    const auto lastOr = [n](quint8 fallback) -> quint8 { return n > 0 ? quint8(n - 1) : fallback; };

    switch (p) {
    case PositionUnknown:
        if (m_featureSwingEnabled)
            return PositionSwing;
        if (m_featureAutoEnabled)
            return PositionAuto;
        if (m_featureFreezePosEnabled)
            return PositionStopped;
        return lastOr(PositionUnknown);
    case PositionSwing:
        if (m_featureFreezePosEnabled)
            return PositionStopped;
        if (m_featureAutoEnabled)
            return PositionAuto;
        return lastOr(PositionSwing);
    case PositionStopped:
        if (m_featureSwingEnabled) {
            if (m_featureAutoEnabled)
                return PositionAuto;
            // Without automatic and numbered positions just swing and stopped remain, so wrap goes
            // round to swing and no wrap stays here.
            return lastOr(wrap ? PositionSwing : PositionStopped);
        }
        if (n > 0)
            return quint8(n - 1);
        if (!wrap)
            return PositionStopped;
        return m_featureAutoEnabled ? PositionAuto : PositionStopped;
    case PositionAuto:
        // With swing on, stopped steps back to automatic, so stepping from automatic to stopped
        // would bounce between the two and never reach the numbered positions.
        if (m_featureSwingEnabled)
            return lastOr(wrap ? PositionSwing : PositionAuto);
        if (m_featureFreezePosEnabled)
            return PositionStopped;
        return lastOr(PositionAuto);
    default:
        break;
    }
    // The count is not looked at here, so a position beyond a lowered count walks down one at a
    // time until it is in range again.
    if (p > 0)
        return quint8(p - 1);
    if (!wrap)
        return 0;
    if (m_featureSwingEnabled)
        return PositionSwing;
    if (m_featureAutoEnabled)
        return PositionAuto;
    if (m_featureFreezePosEnabled)
        return PositionStopped;
    return lastOr(0);
}

// Takes the code as an argument instead of reading the stored position, so the result of a step
// can be labelled before it is applied.
QString MySwingIo::getPositionText(quint8 position)
{
    switch (position) {
    case PositionAuto:
        return tr("Auto",
                  "Some air-conditioners have an auto position that let device automatically choose position "
                  "depending on heating/cooling/drying mode and/or fan speed. Keep it as short as possible (String "
                  "can not exceed 7 characters. Sometime 8 characters are possible)!");
    case PositionStopped:
        return tr("Stopped",
                  "This means that vanes of air conditioner were swinging/moving and user stopped moving and vanes "
                  "now are stopped and in an undefined position. Keep it as short as possible (String can not "
                  "exceed 7 characters. Sometime 8 characters are possible)!");
    case PositionSwing:
        return tr("Swing",
                  "Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are "
                  "possible)!");
    case PositionUnknown:
        return tr("Unknown", "Position of vanes is in an unknown/undefined state");
    default:
        return tr("Pos. %1",
                  "'Pos.' means position and %1 will be replace by the number/index/offset of the position. Keep "
                  "it as short as possible (String can not exceed 7 characters. Sometime 8 characters are "
                  "possible)!")
            .arg(position);
    }
}

bool MySwingIo::isSpecialPositionValid(quint8 position)
{
    // The special codes fill the top of the quint8 range, so this covers 252 to 255, unknown
    // included.
    return position >= PositionAuto;
}

void MySwingIo::resetStatus()
{
    setInitialStatus(false);
    // Written directly because setPosition refuses the unknown code.
    m_position = PositionUnknown;
}

void MySwingIo::serializeParam(QDataStream& out) const
{
    // The count travels as a signed byte and is cast back on reading: 200 is stored as -56 and
    // returns as 200. The order of the fields must match deSerializeParam.
    out << ParamVersion << qint8(m_numberOfPosition) << qint8(m_featureSwingEnabled ? 1 : 0)
        << qint8(m_featureFreezePosEnabled ? 1 : 0) << qint8(m_featureAutoEnabled ? 1 : 0);
    QBaseIo::serializeParam(out);
}

void MySwingIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "MySwingIo", version, {ParamVersion}))
        return;
    qint8 numberOfPosition = 0;
    qint8 swing = 0;
    qint8 freeze = 0;
    qint8 automatic = 0;
    in >> numberOfPosition >> swing >> freeze >> automatic;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myswingio Unable to extract MySwingIo")
            << "Unable to extract MySwingIo" << getIoName(false) << "parameters in version" << version << "!!";
        return;
    }
    QBaseIo::deSerializeParam(in);
    if (in.status() != QDataStream::Ok)
        return;
    // Applied after both the own fields and the base part were read, so a failure in either leaves
    // the count and the feature flags as they were.
    setNumberOfPosition(quint8(numberOfPosition));
    setFeatureSwingEnabled(swing != 0);
    setFeatureFreezePosEnabled(freeze != 0);
    setFeatureAutoEnabled(automatic != 0);
}
