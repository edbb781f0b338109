#include "core/foundation/mycrc8.h"

MyCrc8::MyCrc8(quint8 init, quint8 poly, bool reflectIn, bool reflectOut)
    : m_poly(poly)
    , m_init(init)
    , m_register(init)
    , m_reflectIn(reflectIn)
    , m_reflectOut(reflectOut)
{
}

void MyCrc8::clear()
{
    m_register = quint8(m_init);
}

quint8 MyCrc8::reverse(quint8 value) const
{
    quint8 reversed = 0;
    for (int bit = 0; bit < 8; ++bit) {
        reversed = quint8((reversed << 1) | (value & 1));
        value >>= 1;
    }
    return reversed;
}

void MyCrc8::addData(quint8 byte)
{
    if (m_reflectIn)
        byte = reverse(byte);
    quint32 reg = m_register ^ byte;
    for (int bit = 0; bit < 8; ++bit) {
        if (reg & 0x80)
            reg = (reg << 1) ^ m_poly;
        else
            reg <<= 1;
        reg &= 0xFF;
    }
    m_register = quint8(reg);
}

void MyCrc8::addData(const QByteArray& data)
{
    for (const char byte : data)
        addData(quint8(byte));
}

quint8 MyCrc8::getResult(bool reflectOut) const
{
    return reflectOut ? reverse(m_register) : m_register;
}
