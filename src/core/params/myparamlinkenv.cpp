#include "core/params/myparamlinkenv.h"

#include <cmath>
#include <limits>

namespace {
// Truncation towards zero that stays defined for values outside the target
// range (they saturate) and for NaN (0).
template <typename Int>
Int truncateLinkEnvValue(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= double(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (value >= double(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return Int(value);
}
} // namespace

MyParamLinkEnv::MyParamLinkEnv()
{
    setParamType(ParamKindLinkEnv);
}

MyParamLinkEnv::~MyParamLinkEnv() = default;

double MyParamLinkEnv::getDouble(quint8 high, quint8 low, quint8 tenths)
{
    return double(quint16((high << 8) | low)) + tenths / 10.0;
}

bool MyParamLinkEnv::setDoubleValue(double value, quint8& high, quint8& low, quint8& tenths) const
{
    const qint32 whole = truncateLinkEnvValue<qint32>(value);
    high = quint8((whole >> 8) & 0xFF);
    low = quint8(whole & 0xFF);
    // The digit is taken on the low 32 bits read as unsigned, as the master does.
    const qint64 scaled = truncateLinkEnvValue<qint64>(value * 10.0);
    tenths = quint8(quint32(scaled & 0xFFFFFFFF) % 10u);
    return true;
}
