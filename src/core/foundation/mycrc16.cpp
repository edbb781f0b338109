#include "core/foundation/mycrc16.h"

MyCrc16::MyCrc16(quint16 init, quint16 poly, bool reflectIn)
    : m_poly(poly)
    , m_init(init)
    , m_widthMask(0xFFFF)
    , m_topBit(0x8000)
    , m_register(init)
    , m_reflectIn(reflectIn)
{
}

void MyCrc16::clear()
{
    m_register = m_init;
}

void MyCrc16::addData(quint8 byte)
{
    if (m_reflectIn)
        byte = reverse8(byte);
    quint32 reg = m_register ^ (quint32(byte) << 8);
    for (int bit = 0; bit < 8; ++bit) {
        if (reg & m_topBit)
            reg = (reg << 1) ^ m_poly;
        else
            reg <<= 1;
        reg &= m_widthMask;
    }
    m_register = quint16(reg);
}

void MyCrc16::addData(QByteArray data)
{
    for (const char byte : qAsConst(data))
        addData(quint8(byte));
}

quint8 MyCrc16::reverse8(quint8 value)
{
    quint8 reversed = 0;
    for (int bit = 0; bit < 8; ++bit) {
        reversed = quint8((reversed << 1) | (value & 1));
        value >>= 1;
    }
    return reversed;
}

quint16 MyCrc16::reverse16(quint16 value)
{
    return quint16((quint16(reverse8(quint8(value))) << 8) | reverse8(quint8(value >> 8)));
}

quint16 MyCrc16::getResult(bool reflectOut) const
{
    return reflectOut ? reverse16(m_register) : m_register;
}

QByteArray MyCrc16::getResultArray(bool highFirst, bool reflectOut) const
{
    const quint16 value = getResult(reflectOut);
    const char high = char(quint8(value >> 8));
    const char low = char(quint8(value));
    QByteArray bytes;
    bytes.append(highFirst ? high : low);
    bytes.append(highFirst ? low : high);
    return bytes;
}
