#pragma once

#include <QByteArray>
#include <QDataStream>

// A DMX timing item: an 8-bit and a 16-bit value with a block of data that
// only travels in memory (neither compared nor streamed).
class MyTempoDmxItem
{
public:
    MyTempoDmxItem() = default;

    quint8 getFirstValue() const { return m_firstValue; }
    void setFirstValue(quint8 value) { m_firstValue = value; }
    qint16 getSecondValue() const { return m_secondValue; }
    void setSecondValue(qint16 value) { m_secondValue = value; }
    const QByteArray& getData() const { return m_data; }
    void setData(const QByteArray& data) { m_data = data; }

    bool operator==(const MyTempoDmxItem& other) const;
    bool operator!=(const MyTempoDmxItem& other) const { return !(*this == other); }
    bool operator==(const MyTempoDmxItem* other) const;
    bool operator!=(const MyTempoDmxItem* other) const { return !(*this == other); }
    MyTempoDmxItem(const MyTempoDmxItem& other) = default;
    MyTempoDmxItem& operator=(const MyTempoDmxItem& other) = default;
    MyTempoDmxItem& operator=(const MyTempoDmxItem* other);

private:
    quint8 m_firstValue = 0;
    qint16 m_secondValue = 0;
    QByteArray m_data;
};

QDataStream& operator<<(QDataStream& out, const MyTempoDmxItem& item);
QDataStream& operator>>(QDataStream& in, MyTempoDmxItem& item);
