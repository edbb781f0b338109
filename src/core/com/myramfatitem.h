#pragma once

#include <QDataStream>
#include <QtGlobal>

// One entry of a module's RAM allocation table: the kind of block, where it
// starts, and the size and count of its structures.
class MyRamFatItem
{
public:
    // Kinds 0 to 34; their meaning belongs to the modules. 35 is none.
    enum FatItemType : qint32 {
        FatItemNone = 35,
    };

    MyRamFatItem() = default;

    FatItemType getType() const { return m_type; }
    quint32 getAddress() const { return m_address; }
    quint32 getStructSize() const { return m_structSize; }
    quint32 getStructCount() const { return m_structCount; }
    quint32 getBlockSize() const { return m_blockSize; }

    void setType(FatItemType type) { m_type = type; }
    void setAddress(quint32 address) { m_address = address; }
    void setStructSize(quint32 size);
    void setStructCount(quint32 count);

    // code when it is a kind (below 35 as an unsigned value), else 35.
    static int validateType(int code);

    static constexpr qint32 StreamVersion = 1;

private:
    FatItemType m_type = FatItemNone;
    quint32 m_address = 0;
    quint32 m_structSize = 0;
    quint32 m_structCount = 0;
    quint32 m_blockSize = 0;
};

QDataStream& operator<<(QDataStream& stream, const MyRamFatItem& item);
QDataStream& operator>>(QDataStream& stream, MyRamFatItem& item);
