#pragma once

#include <QByteArray>
#include <QtGlobal>

// Configurable CRC-8 in the plain shift-register form, most significant bit
// first, without final XOR; input bytes are optionally bit-reversed first.
class MyCrc8
{
public:
    MyCrc8(quint8 init, quint8 poly, bool reflectIn, bool reflectOut);

    void clear();

    quint8 reverse(quint8 value) const;

    void addData(quint8 byte);
    void addData(const QByteArray& data);

    // The register, bit-reversed when reflectOut is true.
    quint8 getResult(bool reflectOut) const;

private:
    quint16 m_poly;
    quint16 m_init;
    quint8 m_register;
    bool m_reflectIn;
    // Kept with the parameters; the caller picks the result's reflection per read.
    [[maybe_unused]] bool m_reflectOut;
};
