#pragma once

#include <QByteArray>
#include <QtGlobal>

// The 16-bit checksum of LCD push buttons: a plain byte sum whose carries are
// folded back into the low 16 bits (no complement).
class MyCrc16Zorvanis
{
public:
    explicit MyCrc16Zorvanis(quint16 init);

    void clear();

    void addData(quint8 byte);
    void addData(QByteArray data);

    quint16 getResult() const;
    // High byte first when highFirst is true.
    QByteArray getResult(bool highFirst) const;

private:
    quint16 m_init;
    quint32 m_sum;
};
