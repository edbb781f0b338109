#pragma once

#include <QByteArray>
#include <QtGlobal>

// Configurable CRC-16 in the plain shift-register form, most significant bit
// first, without final XOR; input bytes are optionally bit-reversed first.
class MyCrc16
{
public:
    MyCrc16(quint16 init, quint16 poly, bool reflectIn);

    void clear();

    void addData(quint8 byte);
    void addData(QByteArray data);

    static quint8 reverse8(quint8 value);
    // Each byte reversed and the two bytes swapped.
    static quint16 reverse16(quint16 value);

    // The register, bit-reversed over 16 bits when reflectOut is true.
    quint16 getResult(bool reflectOut) const;
    // getResult(reflectOut) as two bytes, high byte first when highFirst is true.
    QByteArray getResultArray(bool highFirst, bool reflectOut) const;

private:
    quint16 m_poly;
    quint16 m_init;
    quint16 m_widthMask;
    quint16 m_topBit;
    quint16 m_register;
    bool m_reflectIn;
};
