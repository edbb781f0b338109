#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QList>

// Locating, dumping and writing the named, versioned sections of a project
// file. Every function reports failure by its result and never throws.
class MyObxFileTools
{
public:
    MyObxFileTools() = delete;

    // Where a section lies on a device: data start is the first line after
    // the version line, data end where the next section's name line starts
    // (or the device's end); -1 when unknown.
    struct TableMapping
    {
        QByteArray name;
        int version = 0;
        qint64 dataStart = -1;
        qint64 dataEnd = -1;
    };

    // A section and its lines, each without its line end.
    struct TableDump : TableMapping
    {
        QList<QByteArray> lines;
    };

    // Longest line a reader takes; the rest of a longer line is skipped.
    static constexpr qint64 maxLineLength = 64 * 1024 * 1024;

    static bool writeTableName(QIODevice& device, const QByteArray& name);
    static bool writeTableVersion(QIODevice& device, const int& version, const int& width);
    static bool writeTableHeader(QIODevice& device, const QByteArray& name, const int& version);

    // 0 for a row of stars or a line without a version, -1 for a version
    // that is not a hexadecimal number.
    static int extractTableVersion(const QByteArray& line);

    static bool findNextTable(QIODevice& device, TableMapping& mapping);
    static bool dumpTable(QIODevice& device, const TableMapping& mapping, QList<QByteArray>& lines);
    static bool readTable(QIODevice& device, const QByteArray& name, TableDump& dump);
    static bool dumpNextTable(QIODevice& device, TableDump& dump);
    static bool readTablesMap(QIODevice& device, QHash<QByteArray, TableMapping>& tables);
    static bool readTables(QIODevice& device, QHash<QByteArray, TableDump>& tables);

    // One line without its line end (LF, and a CR before it), at most
    // maxLineLength bytes; a longer line is cut and its rest skipped.
    static QByteArray readCappedLine(QIODevice& device);

    // One line without its line end, at most maxLength - 1 bytes, read in
    // small pieces so a line costs its own length, not the cap. cut tells
    // that more bytes of the line follow; they are left on the device for
    // skipRestOfLine.
    static QByteArray readLineUpTo(QIODevice& device, qint64 maxLength, bool& cut);
    static void skipRestOfLine(QIODevice& device);

    // A device reading bytes in place, for one stream after another.
    // QDataStream(const QByteArray&) makes a buffered device per stream:
    // each allocates a 16 KiB read chunk and copies through it, which costs
    // more than the small values read here.
    class BytesDevice
    {
    public:
        BytesDevice() = default;
        BytesDevice(const BytesDevice&) = delete;
        BytesDevice& operator=(const BytesDevice&) = delete;

        // The device, reading bytes from their start; a stream on it reads
        // what a stream on the bytes themselves would.
        QIODevice* open(const QByteArray& bytes);

    private:
        // Reads its bytes from the position, as QBuffer does with more calls
        // per read: a project's values are many reads of a few bytes.
        class Reader : public QIODevice
        {
        public:
            QByteArray bytes;
            qint64 size() const override { return bytes.size(); }

        protected:
            qint64 readData(char* data, qint64 maxLength) override;
            qint64 writeData(const char*, qint64) override { return -1; }
        };

        Reader m_reader;
    };

    // A stream writing into bytes kept from one use to the next, for the many
    // small values a save writes: QDataStream(QByteArray*) makes and opens a
    // buffer device per stream, which costs more than such a value, and the
    // buffer's own writing costs more than the append its device does. The
    // stream starts as a new QDataStream does, on no bytes; a use inside
    // another gets a device of its own.
    class ScratchStream
    {
    public:
        ScratchStream();
        ~ScratchStream();
        ScratchStream(const ScratchStream&) = delete;
        ScratchStream& operator=(const ScratchStream&) = delete;

        QDataStream& stream() { return m_stream; }
        // Every byte written so far.
        const QByteArray& bytes() const { return *m_bytes; }

    private:
        QIODevice* m_device = nullptr;
        const QByteArray* m_bytes = nullptr;
        bool m_ownDevice = false;
        QDataStream m_stream;
    };

    // A hexadecimal digit's value, -1 for any other character.
    static int hexDigitValue(char c);
    // Decodes count pairs of hexadecimal digits at in into out, with a blank
    // counting as a 0 digit when blanks is set. False when a character of the
    // pairs is neither a digit nor such a blank; out then holds no meaning.
    static bool decodeHexPairs(const char* in, int count, quint8* out, bool blanks);
    // The same with the instructions every x86-64 processor has (or none
    // elsewhere); decodeHexPairs uses wider ones where the processor has them.
    static bool decodeHexPairsPortable(const char* in, int count, quint8* out, bool blanks);

    // The bytes of a hexadecimal text, as QByteArray::fromHex gives them;
    // quicker for the usual text of only digit pairs.
    static QByteArray fromHex(const QByteArray& text);
    // The same into bytes, whose room is reused.
    static void fromHex(const QByteArray& text, QByteArray& bytes);
};
