#pragma once

#include <QByteArray>
#include <QtGlobal>

// One piece of a firmware image: a start address and the bytes from there on.
class MyChunkItem
{
public:
    MyChunkItem() = default;
    MyChunkItem(const quint32& address, const QByteArray& data);

    void setChunk(const quint32& address, const QByteArray& data);
    MyChunkItem getChunk() const { return *this; }
    quint32 getAddress() const { return m_address; }
    QByteArray getData() const { return m_data; }

private:
    quint32 m_address = 0;
    QByteArray m_data;
};
