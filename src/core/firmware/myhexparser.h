#pragma once

#include "core/firmware/mychunkitem.h"

#include <QMap>
#include <QString>

// A firmware image written as Motorola S-records (S1, S2 and S3 data
// records), read into chunks keyed by start address. Chunks that follow each
// other without a gap are merged; the record at the header address is kept
// apart. Every record's byte count and checksum are checked: a damaged line
// or an image beyond the size cap refuses the whole image (no chunk, no
// header), never one with a hole, and hasError() tells the first fault.
class MyHexParser
{
public:
    // Data bytes an image may hold, and the size of a file that may hold them.
    static constexpr int MaxImageBytes = 16 * 1024 * 1024;
    static constexpr qint64 MaxFileBytes = qint64(MaxImageBytes) * 3;

    MyHexParser(const QString& fileName, quint32 headerAddress);

    bool hasError() const { return !m_errorString.isEmpty(); }
    // "Line <n>: <fault>" for the first bad line, or what else refused the image.
    QString errorString() const { return m_errorString; }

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
    // False, with the error set, when the line is a damaged record.
    bool readLine(const QByteArray& raw, int lineNumber);
    void storeRecord(quint32 address, const QByteArray& data);
    void refuse(const QString& error);

    QMap<quint32, QByteArray> m_chunks;
    MyChunkItem m_headerChunk;
    quint32 m_headerAddress;
    qint64 m_storedBytes = 0;
    QString m_errorString;
    QMap<quint32, QByteArray>::const_iterator m_cursor;
};
