/*
 * Keeps the last levels and flags pushed for an RGBW output and answers for them as label, icon,
 * colour and channel conditions. A stream record is first read into a MyRgbwUpdateType, which
 * setStatus then copies into the members, reporting whether anything changed. The initial-status
 * mark ties the methods together: setStatus sets it and resetStatus clears it. While it is clear,
 * the label shows dashes and conditions do not apply.
 */
#include "core/io/myrgbwio.h"

#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>

bool MyRgbwUpdateType::operator==(const MyRgbwUpdateType& other) const
{
    return red == other.red && green == other.green && blue == other.blue && white == other.white
           && stateFlags == other.stateFlags;
}

QDataStream& operator<<(QDataStream& out, const MyRgbwUpdateType& update)
{
    out << MyRgbwUpdateType::StreamVersion << update.red << update.green << update.blue << update.white
        << update.stateFlags;
    return out;
}

QDataStream& operator>>(QDataStream& in, MyRgbwUpdateType& update)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {1, 2});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyRgbwUpdateType::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    // Locals take the values because the stream status is tested once, after all the reads;
    // reading straight into the target could leave it half changed.
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    quint8 white = 0;
    // Seeded from the target because version 1 carries no flags: the assignment at the end then
    // writes back the value already there.
    qint32 stateFlags = update.stateFlags;
    in >> red >> green >> blue >> white;
    if (version == 2)
        in >> stateFlags;
    // A short record leaves the target as it was.
    if (in.status() != QDataStream::Ok)
        return in;
    update.red = red;
    update.green = green;
    update.blue = blue;
    update.white = white;
    update.stateFlags = stateFlags;
    return in;
}

MyRgbwIo::MyRgbwIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeRgbwIo, number)
{
    m_isFollowable = true;
    m_onChangeEnabled = true;
    const int ioType = int(getQBaseIoType());
    // isStatusMatches handles these same actions. One added here alone would reach its default
    // branch and not apply.
    setConditionActions({MyCondition::CondActChannelHigher,
                         MyCondition::CondActChannelLower,
                         MyCondition::CondActChannelEqual, MyCondition::CondActChannelOn,
                         MyCondition::CondActChannelOff}, ioType);
    resetStatus();
    registerMetaType();
}

MyRgbwIo::~MyRgbwIo() = default;

void MyRgbwIo::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyRgbwUpdateType>();
}

bool MyRgbwIo::setStatus(const MyRgbwUpdateType& update)
{
    // After creation or a reset the stored levels are zero, so an output that is really off would
    // look unchanged. With first set, an update of 0, 0, 0, 0 still returns true; the same update
    // sent again returns false.
    const bool first = !isInitialStatusReceived();
    bool changed = false;
    auto take = [first, &changed](auto& stored, auto pushed) {
        if (first || stored != pushed) {
            stored = pushed;
            changed = true;
        }
    };
    take(m_red, update.red);
    take(m_green, update.green);
    take(m_blue, update.blue);
    take(m_white, update.white);
    // The masked bit is turned into a bool before the comparison: a raw 0x04 would differ from a
    // stored true each time. Flags 0x06 set both members, 0x04 the colour cycle alone.
    take(m_colorCycleActive, (update.stateFlags & MyRgbwUpdateType::StateColorCycle) != 0);
    take(m_secondStateFlag, (update.stateFlags & MyRgbwUpdateType::StateSecond) != 0);
    if (changed)
        setInitialStatus(true);
    return changed;
}

QColor MyRgbwIo::getRgb() const
{
    // White has no place in the colour, so an output lit by white alone gives black here while
    // getIconStatus reports it on.
    return QColor(m_red, m_green, m_blue);
}

bool MyRgbwIo::isOneColorOn() const
{
    return m_red != 0 || m_green != 0 || m_blue != 0;
}

bool MyRgbwIo::getIconStatus() const
{
    return isOneColorOn() || m_white != 0;
}

QString MyRgbwIo::getLabelStatus() const
{
    if (!isInitialStatusReceived())
        return tr("R: - G: - B: - W: -");
    return tr("R: %1 G: %2 B: %3 W: %4").arg(m_red).arg(m_green).arg(m_blue).arg(m_white);
}

quint8 MyRgbwIo::levelOf(rgbwColorChannel channel) const
{
    switch (channel) {
    case ChannelGreen:
        return m_green;
    case ChannelBlue:
        return m_blue;
    case ChannelWhite:
        return m_white;
    case ChannelRed:
        break;
    }
    return m_red;
}

MyCondition::ConditionResult MyRgbwIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                       const QVariant& value) const
{
    // The checks run from the type to the initial status to the length, and each failure gives
    // "not applicable" rather than "not met", so missing data is not taken for a false condition.
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondNotApplicable;
    if (!isInitialStatusReceived()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myrgbwio RGBW was not yet updated") << "RGBW was not yet updated";
        return MyCondition::CondNotApplicable;
    }
    const QByteArray bytes = value.toByteArray();
    if (bytes.size() < ConditionBytesNeeded) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myrgbwio Incomplete condition data for")
            << "Incomplete condition data for RGBW";
        return MyCondition::CondNotApplicable;
    }

    // The casts to quint8 matter where char is signed: a byte of 200 would otherwise compare as
    // -56. For example, bytes 0, 2, 0, 50 with CondActChannelHigher compare blue with 50, so a
    // blue level of 60 meets the condition. A channel byte above 3 reads red.
    const quint8 level = levelOf(validateRgbwColorChannelFromRaw(quint8(bytes.at(1)), nullptr));
    const quint8 compared = quint8(bytes.at(3));
    bool met = false;
    switch (action) {
    case MyCondition::CondActChannelOn:
        met = level != 0;
        break;
    case MyCondition::CondActChannelOff:
        met = level == 0;
        break;
    case MyCondition::CondActChannelEqual:
        met = level == compared;
        break;
    case MyCondition::CondActChannelHigher:
        met = level > compared;
        break;
    case MyCondition::CondActChannelLower:
        met = level < compared;
        break;
    default:
        return MyCondition::CondNotApplicable;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

void MyRgbwIo::resetStatus()
{
    setInitialStatus(false);
    m_red = 0;
    m_green = 0;
    m_blue = 0;
    m_white = 0;
}

QString MyRgbwIo::getChannelName(MyRgbwIo::rgbwColorChannel channel)
{
    switch (channel) {
    case ChannelRed:
        return tr("Red");
    case ChannelGreen:
        return tr("Green");
    case ChannelBlue:
        return tr("Blue");
    case ChannelWhite:
        return tr("White");
    }
    return tr("Not hanlded");
}

MyRgbwIo::rgbwColorChannel MyRgbwIo::validateRgbwColorChannelFromRaw(unsigned char raw, bool* ok)
{
    // One comparison is enough because the channels run from 0 to 3 without gaps and raw cannot be
    // negative: 3 gives white, 4 gives red with ok false.
    const bool valid = raw <= ChannelWhite;
    if (ok)
        *ok = valid;
    return valid ? rgbwColorChannel(raw) : ChannelRed;
}

void MyRgbwIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyRgbwIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyRgbwIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    // The base part follows the version in the same stream, so it is read only once the version is
    // accepted.
    if (!readParamVersion(in, "MyRgbwIo", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}
