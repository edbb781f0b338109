#include "core/foundation/mycrc16zorvanis.h"

MyCrc16Zorvanis::MyCrc16Zorvanis(quint16 init)
    : m_init(init)
    , m_sum(init)
{
}

void MyCrc16Zorvanis::clear()
{
    m_sum = m_init;
}

void MyCrc16Zorvanis::addData(quint8 byte)
{
    m_sum += byte;
}

void MyCrc16Zorvanis::addData(QByteArray data)
{
    for (const char byte : qAsConst(data))
        m_sum += quint8(byte);
}

quint16 MyCrc16Zorvanis::getResult() const
{
    // Two folds always suffice: the first leaves at most 0x1FFFE.
    const quint32 once = (m_sum >> 16) + (m_sum & 0xFFFF);
    return quint16((once >> 16) + (once & 0xFFFF));
}

QByteArray MyCrc16Zorvanis::getResult(bool highFirst) const
{
    const quint16 value = getResult();
    const char high = char(quint8(value >> 8));
    const char low = char(quint8(value));
    QByteArray bytes;
    bytes.append(highFirst ? high : low);
    bytes.append(highFirst ? low : high);
    return bytes;
}
