/*
 * Keeps the settings of one DALI slave, with its levels tied together: the setters for maximum,
 * minimum, reset and physical minimum move the other levels when a new value would put them out of
 * order. Groups are numbered 1 to 16 and held as a bit mask. The stream reader gathers a record in
 * locals and then applies it through the same setters, so stored levels pass the same rules and a
 * failed read changes nothing. The base part is compared and assigned but not streamed.
 */
#include "core/params/myparamdalislave.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>

namespace {

constexpr qint32 DaliSlaveVersion = 1;
// Group n is bit n - 1, so 1 to 16 fill the 16-bit mask exactly.
constexpr int FirstGroup = 1;
constexpr int LastGroup = 16;

} // namespace

MyParamDaliSlave::MyParamDaliSlave() = default;

// Pulls the minimum and reset levels down with it. With minimum 100 and reset 200, a maximum of 80
// leaves all three at 80; a reset level of 0 stays 0.
void MyParamDaliSlave::setMaxValue(const quint8& value)
{
    m_maxValue = value;
    if (m_minValue > value)
        m_minValue = value;
    if (m_resetValue > value)
        m_resetValue = value;
}

// Pushes the maximum up when needed, the mirror of setMaxValue(): the value set last wins. With
// maximum 80 and reset 50, a minimum of 100 makes all three 100.
void MyParamDaliSlave::setMinValue(const quint8& value)
{
    m_minValue = value;
    if (m_maxValue < value)
        m_maxValue = value;
    // 0 switches the ballast off after a reset and is valid whatever the minimum.
    if (m_resetValue != 0 && m_resetValue < value)
        m_resetValue = value;
}

// Fits the value to the current limits instead of moving them. With minimum 10 and maximum 200,
// 250 becomes 200, 5 becomes 10 and 0 stays 0. The limits must therefore be set before the reset
// level.
void MyParamDaliSlave::setResetValue(const quint8& value)
{
    if (value > m_maxValue)
        m_resetValue = m_maxValue;
    else if (value == 0)
        m_resetValue = 0;
    else if (value < m_minValue)
        m_resetValue = m_minValue;
    else
        m_resetValue = value;
}

// Lowering the physical minimum does not lower the minimum: going from 30 to 10 leaves a minimum
// of 30 in place.
void MyParamDaliSlave::setPhysicalMin(const quint8& value)
{
    m_physicalMin = value;
    // Raised through the minimum's own setter so that a physical minimum above
    // the maximum or the reset level cannot leave the levels out of order.
    if (m_minValue < value)
        setMinValue(value);
}

// Returns false and leaves the mask alone for a group outside 1 to 16. The range test also keeps
// the shift count valid, as group 0 would shift by -1.
bool MyParamDaliSlave::setGroupMask(const int& group)
{
    if (group < FirstGroup || group > LastGroup)
        return false;
    // Group 5 sets bit 4: mask 0x0001 becomes 0x0011. Setting a group twice changes nothing.
    m_daliGroup = quint16(m_daliGroup | (1u << (group - 1)));
    return true;
}

bool MyParamDaliSlave::resetGroupMask(const int& group)
{
    if (group < FirstGroup || group > LastGroup)
        return false;
    // The complement is wider than the mask, and the cast brings the result back to 16 bits:
    // 0x0011 without group 5 is 0x0001.
    m_daliGroup = quint16(m_daliGroup & ~(1u << (group - 1)));
    return true;
}

// Leaves out the levels, address, fades, curve and groups, so two slaves configured differently
// can still match here.
bool MyParamDaliSlave::compareReadOnlyParams(const MyParamDaliSlave& other) const
{
    return getPhysicalMin() == other.getPhysicalMin()
        && getDaliType() == other.getDaliType()
        && getDaliVersion() == other.getDaliVersion()
        && getDaliSubVersion() == other.getDaliSubVersion()
        && getDaliEAN() == other.getDaliEAN()
        && getDaliSerial() == other.getDaliSerial();
}

bool MyParamDaliSlave::operator==(const MyParamDaliSlave& other) const
{
    // The getters take part one by one, so a new setting has to be added here, in the assignment
    // and in both stream operators.
    return getMaxValue() == other.getMaxValue()
        && getMinValue() == other.getMinValue()
        && getResetValue() == other.getResetValue()
        && getRememberLastValue() == other.getRememberLastValue()
        && getPhysicalMin() == other.getPhysicalMin()
        && getSysFailure() == other.getSysFailure()
        && getDaliType() == other.getDaliType()
        && getDaliVersion() == other.getDaliVersion()
        && getDaliSubVersion() == other.getDaliSubVersion()
        && getDaliEAN() == other.getDaliEAN()
        && getDaliAddress() == other.getDaliAddress()
        && getDaliSerial() == other.getDaliSerial()
        && getDaliFadeTime() == other.getDaliFadeTime()
        && getDaliFadeRate() == other.getDaliFadeRate()
        && getDaliCurve() == other.getDaliCurve()
        && getDaliGroup() == other.getDaliGroup()
        && QBaseParam::operator==(other);
}

bool MyParamDaliSlave::operator==(const MyParamDaliSlave* other) const
{
    return other && *this == *other;
}

MyParamDaliSlave& MyParamDaliSlave::operator=(const MyParamDaliSlave& other)
{
    if (&other == this)
        return *this;
    // Copies the fields directly, not through the setters, so no level is adjusted on the way.
    m_maxValue = other.m_maxValue;
    m_minValue = other.m_minValue;
    m_resetValue = other.m_resetValue;
    m_rememberLastValue = other.m_rememberLastValue;
    m_physicalMin = other.m_physicalMin;
    m_sysFailure = other.m_sysFailure;
    m_daliType = other.m_daliType;
    m_daliVersion = other.m_daliVersion;
    m_daliSubVersion = other.m_daliSubVersion;
    m_daliEan = other.m_daliEan;
    m_daliAddress = other.m_daliAddress;
    m_daliSerial = other.m_daliSerial;
    m_daliFadeTime = other.m_daliFadeTime;
    m_daliFadeRate = other.m_daliFadeRate;
    m_daliCurve = other.m_daliCurve;
    m_daliGroup = other.m_daliGroup;
    QBaseParam::operator=(other);
    return *this;
}

MyParamDaliSlave& MyParamDaliSlave::operator=(const MyParamDaliSlave* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const MyParamDaliSlave& param)
{
    // A record is always 31 bytes: 4 for the version and 27 for the fields, in the order the
    // reader expects. The signed casts keep the bits, so level 254 goes out as -2 and is read back
    // as 254.
    out << DaliSlaveVersion
        << qint8(param.getMaxValue())
        << qint8(param.getMinValue())
        << qint8(param.getResetValue())
        << qint8(param.getRememberLastValue() ? 1 : 0)
        << qint8(param.getPhysicalMin())
        << qint8(param.getSysFailure())
        << qint8(param.getDaliType())
        << qint8(param.getDaliVersion())
        << qint8(param.getDaliSubVersion())
        << qint64(param.getDaliEAN())
        << qint8(param.getDaliAddress())
        << qint32(param.getDaliSerial())
        << qint8(param.getDaliFadeTime())
        << qint8(param.getDaliFadeRate())
        << qint8(param.getDaliCurve())
        << qint16(param.getDaliGroup());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyParamDaliSlave& param)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {0, DaliSlaveVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myparamdalislave version of MyParamDaliSlave not")
            << "!! version of MyParamDaliSlave not handled" << version;
    // An unreadable version returns here without a log line from this operator. A version 0 record
    // returns just below, with param keeping its values and the stream status still good.
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    // Version 0 records carry no fields.
    if (version == 0)
        return in;

    // Locals hold the record until it is complete; the setters adjust each other's levels, so a
    // half-applied record could not simply be undone.
    quint8 maxValue = 0;
    quint8 minValue = 0;
    quint8 resetValue = 0;
    quint8 remember = 0;
    quint8 physicalMin = 0;
    quint8 sysFailure = 0;
    quint8 rawType = 0;
    quint8 daliVersion = 0;
    quint8 daliSubVersion = 0;
    quint64 ean = 0;
    quint8 address = 0;
    quint32 serial = 0;
    quint8 fadeTime = 0;
    quint8 fadeRate = 0;
    quint8 rawCurve = 0;
    quint16 groups = 0;
    // Turns an exception raised while reading into a stream error, so callers need only look at
    // the status.
    try {
        in >> maxValue >> minValue >> resetValue >> remember >> physicalMin >> sysFailure
            >> rawType >> daliVersion >> daliSubVersion >> ean >> address >> serial
            >> fadeTime >> fadeRate >> rawCurve >> groups;
    } catch (...) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparamdalislave Unable to de-serialize") << "Unable to de-serialize";
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    // Reached when the stream ends early, which sets the status without an exception.
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparamdalislave operator>>") << "operator>>"
                                                                           << "Unable to extract IO NG parameters";
        return in;
    }

    // A device type or curve this program does not list is carried as stored:
    // both are written back as the byte they came as.
    const MyZvEnum::DaliType type = MyZvEnum::DaliType(rawType);
    const MyZvEnum::EnumDaliCurve curve = MyZvEnum::EnumDaliCurve(rawCurve);

    // Maximum first, then minimum, then reset: the interlocks settle the
    // levels into order whatever the stream holds.
    param.setMaxValue(maxValue);
    // Stored levels 100, 120 and 50 for maximum, minimum and reset end as 120, 120 and 120: the
    // minimum lifts the maximum, then the reset level is raised to the minimum. What param held
    // before does not affect this.
    param.setMinValue(minValue);
    param.setResetValue(resetValue);
    param.setRememberLastValue(remember != 0);
    // Comes after the levels so that a stored minimum below it is raised; setMinValue() itself
    // does not look at the physical minimum.
    param.setPhysicalMin(physicalMin);
    param.setSysFailure(sysFailure);
    param.setDaliType(type);
    param.setDaliVersion(daliVersion);
    param.setDaliSubVersion(daliSubVersion);
    param.setDaliEAN(ean);
    param.setDaliSerial(serial);
    param.setDaliAddress(address);
    param.setDaliFadeTime(fadeTime);
    param.setDaliFadeRate(fadeRate);
    param.setDaliCurve(curve);
    // Replaces the whole mask, so groups set in param before the read are not kept.
    param.setDaliGroup(groups);
    return in;
}
