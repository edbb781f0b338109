#pragma once

#include "core/firmware/mychunkitem.h"

#include <QMap>
#include <QString>

// A firmware image written as Motorola S-records (S1, S2 and S3 data
// records), read into chunks keyed by start address. Chunks that follow each
// other without a gap are merged; the record at the header address is kept
// apart. The parser is usable whatever the file held: a missing file or
// damaged lines leave fewer chunks, never a failure.
class MyHexParser
{
public:
    MyHexParser(const QString& fileName, quint32 headerAddress);

    MyChunkItem getHeaderChunk() const { return m_headerChunk; }
    // Bytes of every chunk plus those of the header.
    int getBytesCount();
    // From the first chunk's address to the end of the last one; the header
    // does not count.
    quint32 getMemMapSize();

    void goFirstChunk();
    MyChunkItem getFirstChunk();
    // The chunk at the cursor, then the cursor moves on; a default item past
    // the last one.
    MyChunkItem getNextChunk();

    // Merges chunks whose data ends where the next one starts.
    void compactChunks();

private:
    void load(const QString& fileName);
    void readLine(const QByteArray& raw);
    void storeRecord(quint32 address, const QByteArray& data);

    QMap<quint32, QByteArray> m_chunks;
    MyChunkItem m_headerChunk;
    quint32 m_headerAddress;
    QMap<quint32, QByteArray>::const_iterator m_cursor;
};
