/*
 * Caps the access code at AccessCodeMax and reads the host address as an IPv4 number.
 */
#include "core/params/qparamxolm.h"

#include <QtGlobal>

void QParamXolm::setAccesCode(quint16 code)
{
    m_accessCode = qMin(code, AccessCodeMax);
}

quint32 QParamXolm::getIpAdr() const
{
    return m_hostAddress.toIPv4Address();
}
