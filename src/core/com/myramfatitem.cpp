#include "core/com/myramfatitem.h"

#include "core/status/mystatusrecord.h"

#include <QDebug>

void MyRamFatItem::setStructSize(quint32 size)
{
    m_structSize = size;
    m_blockSize = m_structSize * m_structCount;
}

void MyRamFatItem::setStructCount(quint32 count)
{
    m_structCount = count;
    m_blockSize = m_structSize * m_structCount;
}

int MyRamFatItem::validateType(int code)
{
    return quint32(code) < quint32(FatItemNone) ? code : int(FatItemNone);
}

QDataStream& operator<<(QDataStream& stream, const MyRamFatItem& item)
{
    stream << qint32(MyRamFatItem::StreamVersion) << qint32(item.getType()) << quint32(item.getAddress())
           << quint32(item.getStructSize()) << quint32(item.getStructCount());
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyRamFatItem& item)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(stream, version, {MyRamFatItem::StreamVersion}, "MyRamFatItem"))
        return stream;
    qint32 type = 0;
    quint32 address = 0;
    quint32 structSize = 0;
    quint32 structCount = 0;
    stream >> type >> address >> structSize >> structCount;
    if (stream.status() != QDataStream::Ok)
        return stream;
    item.setType(MyRamFatItem::FatItemType(MyRamFatItem::validateType(type)));
    item.setAddress(address);
    item.setStructSize(structSize);
    item.setStructCount(structCount);
    return stream;
}
