#include "core/foundation/mycrc32.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

MyCrc32::MyCrc32(quint32 init, quint32 poly)
    : m_poly(poly)
    , m_init(init)
    , m_widthMask(0xFFFFFFFFu)
    , m_topBit(0x80000000u)
    , m_register(init)
{
}

void MyCrc32::clear()
{
    m_register = m_init;
}

void MyCrc32::addData(quint8 byte)
{
    m_register ^= quint32(byte) << 24;
    for (int bit = 0; bit < 8; ++bit) {
        if (m_register & m_topBit)
            m_register = (m_register << 1) ^ m_poly;
        else
            m_register <<= 1;
        m_register &= m_widthMask;
    }
}

void MyCrc32::addData(quint32 word)
{
    addData(quint8(word >> 24));
    addData(quint8(word >> 16));
    addData(quint8(word >> 8));
    addData(quint8(word));
}

void MyCrc32::addData(QByteArray data)
{
    const int size = data.size();
    const int wholeWords = size / 4;
    const auto byteAt = [&data](int index) { return quint32(quint8(data.at(index))); };

    for (int i = 0; i < wholeWords; ++i) {
        const int base = i * 4;
        addData(quint32(byteAt(base) | (byteAt(base + 1) << 8) | (byteAt(base + 2) << 16)
                        | (byteAt(base + 3) << 24)));
    }

    const int rest = size % 4;
    if (rest == 0)
        return;

    MY_LOG_REPEATS(QtDebugMsg, "mycrc32 Warning image size not a multiple of 4",
        QStringLiteral("Warning image size not a multiple of 4"));
    // The target reads a full word past the image end; the missing bytes count as zero.
    quint32 word = 0;
    for (int i = 0; i < rest; ++i)
        word |= byteAt(wholeWords * 4 + i) << (8 * i);
    addData(word);
}

quint32 MyCrc32::getResult() const
{
    return m_register;
}

QByteArray MyCrc32::getResult(bool bigEndian) const
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
        bytes[i] = char(quint8(m_register >> shift));
    }
    return bytes;
}
