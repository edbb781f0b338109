#include "core/params/myparamxhumo.h"

#include <QtGlobal>

MyParamXhumo::MyParamXhumo()
{
    setParamType(ParamKindXhumo);
}

void MyParamXhumo::setSpeedOffset1(quint8 offset)
{
    m_speedOffset1 = qMin(offset, SpeedOffsetMax);
}

void MyParamXhumo::setSpeedOffset2(quint8 offset)
{
    m_speedOffset2 = qMin(offset, SpeedOffsetMax);
}

void MyParamXhumo::setSpeedOffset3(quint8 offset)
{
    m_speedOffset3 = qMin(offset, SpeedOffsetMax);
}
