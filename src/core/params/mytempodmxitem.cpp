#include "core/params/mytempodmxitem.h"

bool MyTempoDmxItem::operator==(const MyTempoDmxItem& other) const
{
    return getFirstValue() == other.getFirstValue() && getSecondValue() == other.getSecondValue();
}

bool MyTempoDmxItem::operator==(const MyTempoDmxItem* other) const
{
    return other && *this == *other;
}

MyTempoDmxItem& MyTempoDmxItem::operator=(const MyTempoDmxItem* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

// No version: the item is the first value and the second value, nothing more.
QDataStream& operator<<(QDataStream& out, const MyTempoDmxItem& item)
{
    out << qint8(item.getFirstValue()) << item.getSecondValue();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyTempoDmxItem& item)
{
    quint8 first = 0;
    qint16 second = 0;
    in >> first >> second;
    if (in.status() != QDataStream::Ok)
        return in;
    item.setFirstValue(first);
    item.setSecondValue(second);
    return in;
}
