#pragma once

#include <QByteArray>
#include <QtGlobal>

// CRC-32 in the plain shift-register form, most significant bit first, without
// final XOR. Arrays are fed as little-endian 32-bit words, the way a 32-bit
// microcontroller's CRC unit reads an image from its memory.
class MyCrc32
{
public:
    MyCrc32(quint32 init, quint32 poly);
    // The modules' CRC unit (an STM32's): initial value all ones, polynomial 0x04C11DB7.
    static MyCrc32 stm32() { return MyCrc32(0xFFFFFFFFu, 0x04C11DB7u); }

    void clear();

    void addData(quint8 byte);
    // The word's four bytes, most significant first.
    void addData(quint32 word);
    // Groups of four bytes taken as little-endian words; a short last group is
    // padded with zero high bytes.
    void addData(QByteArray data);

    quint32 getResult() const;
    // Most significant byte first when bigEndian is true.
    QByteArray getResult(bool bigEndian) const;

private:
    quint32 m_poly;
    quint32 m_init;
    quint32 m_widthMask;
    quint32 m_topBit;
    quint32 m_register;
};
