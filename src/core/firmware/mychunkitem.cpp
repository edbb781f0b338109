/*
 * Stores a start address with its bytes; setChunk replaces both, just as construction does.
 */
#include "core/firmware/mychunkitem.h"

MyChunkItem::MyChunkItem(const quint32& address, const QByteArray& data)
    : m_address(address), m_data(data)
{
}

void MyChunkItem::setChunk(const quint32& address, const QByteArray& data)
{
    m_address = address;
    m_data = data;
}
