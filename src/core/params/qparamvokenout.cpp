/*
 * Construction tags the record with its parameter kind.
 */
#include "core/params/qparamvokenout.h"

QParamVokenOut::QParamVokenOut()
{
    setParamType(ParamKindVokenOut);
}
