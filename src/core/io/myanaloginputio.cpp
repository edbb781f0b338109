/*
 * Holds one analogue float, drops tiny moves as values are pushed in, and presents it as text, as
 * a percentage of its range and as a condition operand. Scale levels and condition matching are
 * delegated to MyScaleLevels. Parameters are written as version, range, length-prefixed UTF-8
 * unit, scale and base block; reading follows the same order into locals and sets the fields of
 * this class last. The value itself is not serialized.
 */
#include "core/io/myanaloginputio.h"

#include "core/io/myscalelevels.h"

#include <QtMath>

#include <limits>

namespace {
constexpr float ValueDeadband = 0.001f;

// Reads len raw bytes in bounded chunks, so a damaged length cannot make us
// allocate more than the stream really holds.
bool readRawBytesMyAnalogInputIo(QDataStream& in, qint32 len, QByteArray& out)
{
    constexpr int Chunk = 64 * 1024;
    out.clear();
    // A negative length is flagged as corrupt data; zero skips the loop and gives an empty array.
    if (len < 0) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    while (out.size() < len) {
        // For 70000 bytes the first pass asks for 65536 and the second for the remaining 4464.
        const int want = qMin(Chunk, len - out.size());
        const int start = out.size();
        out.resize(start + want);
        if (in.readRawData(out.data() + start, want) != want) {
            out.clear();
            in.setStatus(QDataStream::ReadPastEnd);
            return false;
        }
    }
    return in.status() == QDataStream::Ok;
}

} // namespace

MyAnalogInputIo::MyAnalogInputIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeAnalogInputIo, number)
{
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);
    setIconOff(QStringLiteral(":/Icons/InAnalogIco"));
    setIconOn(QStringLiteral(":/Icons/InAnalogIco"));
    setImage(163, 0);
    setImage(135, 1);

    const int type = QBaseIoDefs::TypeAnalogInputIo;
    setConditionActions({MyCondition::CondActValueBetween, MyCondition::CondActValueLower,
                         MyCondition::CondActValueEqual,
                         MyCondition::CondActValueHigher}, type);
}

MyAnalogInputIo::~MyAnalogInputIo() = default;

void MyAnalogInputIo::setLevels(const float& low, const float& high, const MyZvEnum::ScreenScaleRangeType& lowType,
                                const MyZvEnum::ScreenScaleRangeType& middleType,
                                const MyZvEnum::ScreenScaleRangeType& highType)
{
    MyScaleLevels::apply(low, high, lowType, middleType, highType, m_lowLevel, m_highLevel, m_lowRangeType,
                         m_middleRangeType, m_highRangeType);
}

bool MyAnalogInputIo::setStatus(float value)
{
    // The deadband applies only once a status was received, so a first value of 0 is still
    // reported. It compares with the last stored value, so slow drift adds up: from 20.0, a move
    // to 20.0006 is dropped but 20.0012 is then kept.
    if (isInitialStatusReceived() && qAbs(m_value - value) < ValueDeadband)
        return false;
    m_value = value;
    setInitialStatus(true);
    return true;
}

bool MyAnalogInputIo::getHasLimits() const
{
    // The absolute difference lets a range with min above max count too; the default 0 to 0 does
    // not.
    return qAbs(m_max - m_min) >= 0.001f;
}

int MyAnalogInputIo::getPercentValue() const
{
    if (m_max == m_min)
        return 0;
    // With a range of 4 to 20, a value of 12 gives 50 and 24 gives 125: the result is not clamped
    // to 0..100.
    const float percent = (m_value - m_min) * 100.0f / (m_max - m_min);
    // A tiny range or a value far outside it must not overflow the conversion.
    if (!qIsFinite(percent))
        return 0;
    // The largest int rounds up to 2147483648 as a float, which no int can hold, so the bound
    // itself must be caught here as well.
    if (percent >= float(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (percent <= float(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(percent);
}

QString MyAnalogInputIo::getLabelStatus() const
{
    QString text = QString::number(double(m_value), 'f', 3) + m_unit;
    // A value of 12 with unit V and range 4 to 20 reads "12.000V (50%)"; no space is put before
    // the unit.
    if (getHasLimits())
        text += QStringLiteral(" (%1%)").arg(getPercentValue());
    return text;
}

MyCondition::ConditionResult MyAnalogInputIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                              const QVariant& value) const
{
    return MyScaleLevels::matchCondition(action, value, m_value, "MyAnalogInputIo");
}

void MyAnalogInputIo::serializeParam(QDataStream& out) const
{
    const QByteArray unit = m_unit.toUtf8();
    // The length counts UTF-8 bytes, not characters: a degree sign followed by C is stored as 3.
    out << ParamVersion << m_min << m_max << qint32(unit.size());
    out.writeRawData(unit.constData(), unit.size());
    out << m_lowLevel << m_highLevel << qint8(m_lowRangeType) << qint8(m_middleRangeType)
        << qint8(m_highRangeType);
    QBaseIo::serializeParam(out);
}

void MyAnalogInputIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "MyAnalogInputIo", version, {ParamVersion}))
        return;

    // Read whole, the base block included, before anything is set.
    float min = 0.0f;
    float max = 0.0f;
    qint32 unitSize = 0;
    in >> min >> max >> unitSize;
    if (in.status() != QDataStream::Ok)
        return;
    QByteArray unit;
    if (!readRawBytesMyAnalogInputIo(in, unitSize, unit))
        return;
    float lowLevel = 0.0f;
    float highLevel = 0.0f;
    in >> lowLevel >> highLevel;
    MyZvEnum::ScreenScaleRangeType lowRange = m_lowRangeType;
    MyZvEnum::ScreenScaleRangeType middleRange = m_middleRangeType;
    MyZvEnum::ScreenScaleRangeType highRange = m_highRangeType;
    if (in.status() != QDataStream::Ok || !MyScaleLevels::readRangeType(in, lowRange)
        || !MyScaleLevels::readRangeType(in, middleRange) || !MyScaleLevels::readRangeType(in, highRange))
        return;
    // The base block is read before the assignments below, so a failure in it leaves the fields of
    // this class unchanged.
    QBaseIo::deSerializeParam(in);
    if (in.status() != QDataStream::Ok)
        return;

    m_min = min;
    m_max = max;
    // The unit ends at the first NUL byte: V followed by two NULs loads as V.
    const int end = unit.indexOf('\0');
    m_unit = QString::fromUtf8(end < 0 ? unit : unit.left(end));
    m_lowLevel = lowLevel;
    m_highLevel = highLevel;
    m_lowRangeType = lowRange;
    m_middleRangeType = middleRange;
    m_highRangeType = highRange;
}

void MyAnalogInputIo::resetStatus()
{
    // Without this, a first value of 0 after the reset would fall in the deadband and be dropped.
    setInitialStatus(false);
    m_value = 0.0f;
}
