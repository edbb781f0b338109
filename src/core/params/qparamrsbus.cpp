/*
 * Tags the record with its parameter kind and maps raw numbers to enum values, reporting whether
 * the number was known.
 */
#include "core/params/qparamrsbus.h"

QParamRsBus::QParamRsBus()
{
    setParamType(ParamKindRsBus);
}

bool QParamRsBus::validateParity(const int& raw, EnumParity& out)
{
    switch (raw) {
    case ParityNone:
    case ParityOdd:
    case ParityEven:
        out = EnumParity(raw);
        return true;
    default:
        // out is written on failure too, so a caller that ignores the result still holds a
        // declared value.
        out = ParityNone;
        return false;
    }
}

bool QParamRsBus::validateMode(const int& raw, EnumMode& out)
{
    switch (raw) {
    case Mode0:
    case Mode1:
        out = EnumMode(raw);
        return true;
    default:
        out = Mode1;
        return false;
    }
}
