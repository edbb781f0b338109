/*
 * Checks the parser of S-record images by writing small files and comparing what it makes of them:
 * merged chunks, the separate header chunk, sizes, messages and errors. record() and bytes() build
 * the input lines, while walk() and chunk() bring result and expectation into the same text form.
 * load() applies this to each row of load_data(), and the remaining tests cover the walk through
 * the chunks, an absent file and the chunk item itself.
 */
#include "core/firmware/myhexparser.h"
#include "support/testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace MyHexParserTest {

// The header address passed where a row does not test another one. A record at this address is
// still taken as the header, which several rows use; the header stays empty only if the image has
// no such record.
constexpr quint32 noHeader = 0x47FF00;

// A data record with its byte count and checksum, as a linker writes it.
QByteArray record(char type, quint32 address, const QByteArray& data)
{
    // Type 1 has two address bytes and type 2 three. The rest get four, including the 0, 5 and 9
    // records built here.
    const int addressBytes = type == '1' ? 2 : type == '2' ? 3 : 4;
    QByteArray body;
    // The count covers address, data and the checksum byte. For type 2 at 0x400000 without data it
    // is 3 + 0 + 1 = 4.
    body.append(char(addressBytes + data.size() + 1));
    for (int i = addressBytes - 1; i >= 0; --i)
        body.append(char(address >> (8 * i)));
    body.append(data);
    // Eight bits wide on purpose: the sum runs over count, address and data and keeps the low
    // byte, whose complement is the checksum. For 04 40 00 00 the sum is 0x44 and the checksum
    // 0xBB, giving S204400000BB.
    quint8 sum = 0;
    for (const char byte : qAsConst(body))
        sum += quint8(byte);
    body.append(char(~sum));
    return QByteArray("S") + type + body.toHex().toUpper();
}

// Consecutive values from `first`, so bytes(16, 16) continues bytes(16) and the two joined equal
// bytes(32). This lets the merge rows notice swapped or lost data.
QByteArray bytes(int count, char first = 0)
{
    QByteArray data;
    for (int i = 0; i < count; ++i)
        data.append(char(first + i));
    return data;
}

// The chunks as "address:hex", walked the way a caller flashes them.
QStringList walk(MyHexParser& parser)
{
    QStringList chunks;
    // The walk ends at an item with address 0 and no data. Both are tested, so a chunk that really
    // lies at address 0 is still listed.
    for (MyChunkItem item = parser.getNextChunk(); item.getAddress() != 0 || !item.getData().isEmpty();
         item = parser.getNextChunk())
        chunks << QStringLiteral("%1:%2").arg(item.getAddress(), 0, 16).arg(QString::fromLatin1(item.getData().toHex()));
    return chunks;
}

// Must keep the format of walk(): lower-case hex without padding. An empty item gives "0:".
QString chunk(quint32 address, const QByteArray& data)
{
    return QStringLiteral("%1:%2").arg(address, 0, 16).arg(QString::fromLatin1(data.toHex()));
}

} // namespace MyHexParserTest

class TestMyHexParser : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_dir.reset(new QTemporaryDir); }

    void load_data()
    {
        using MyHexParserTest::bytes;
        using MyHexParserTest::chunk;
        using MyHexParserTest::record;
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<quint32>("headerAddress");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("chunks");
        QTest::addColumn<QString>("header");
        QTest::addColumn<quint32>("memMapSize");
        QTest::addColumn<int>("bytesCount");
        QTest::addColumn<QString>("error");

        const quint32 none = MyHexParserTest::noHeader;
        const QString noChunk = chunk(0, QByteArray());
        // The two neighbours become one chunk. The header record is left out of the map size of 32
        // but included in the byte count: 32 + 8 = 40.
        QTest::newRow("adjacent S2 merge, header apart")
            << record('0', 0, "hdr") + "\n" + record('2', 0x400000, bytes(16)) + "\n"
                   + record('2', 0x400010, bytes(16, 16)) + "\n" + record('2', none, bytes(8, 'a')) + "\n"
                   + record('9', 0, QByteArray()) + "\n"
            << none << QStringList() << QStringList{chunk(0x400000, bytes(32))} << chunk(none, bytes(8, 'a'))
            << 32u << 40 << QString();
        // The map size spans the gap: 0x400030 less 0x400000 is 48, though only 32 bytes are
        // present.
        QTest::newRow("gap keeps two chunks")
            << record('2', 0x400000, bytes(16)) + "\n" + record('2', 0x400020, bytes(16)) + "\n" << none
            << QStringList() << QStringList{chunk(0x400000, bytes(16)), chunk(0x400020, bytes(16))} << noChunk
            << 48u << 32 << QString();
        // The records come in descending order and are listed ascending. The 12 is the end of the
        // last chunk, 0x40000C, less the start of the first, 0x400000.
        QTest::newRow("overlap keeps two chunks")
            << record('2', 0x400008, bytes(4)) + "\n" + record('2', 0x400000, bytes(16)) + "\n" << none
            << QStringList() << QStringList{chunk(0x400000, bytes(16)), chunk(0x400008, bytes(4))} << noChunk
            << 12u << 20 << QString();
        // Type 2 data is accepted from 0x400000 to 0x47FFFF. The records one step beyond either
        // end are dropped with a message, but the image is not refused.
        QTest::newRow("S2 outside the flash")
            << record('2', 0x480000, bytes(4)) + "\n" + record('2', 0x3FFFFF, bytes(1)) + "\n"
                   + record('2', 0x47FFFF, bytes(1)) + "\n"
            << none << QStringList{"Address outside range 00480000", "Address outside range 003fffff"}
            << QStringList{chunk(0x47FFFF, bytes(1))} << noChunk << 1u << 1 << QString();
        // The header address takes precedence over the range check, so the record is kept and no
        // message appears.
        QTest::newRow("S2 outside the flash at the header address")
            << record('2', 0x480000, bytes(4)) + "\n" << quint32(0x480000) << QStringList() << QStringList()
            << chunk(0x480000, bytes(4)) << 0u << 4 << QString();
        // A header inside the flash is not merged with its neighbour: the chunk starts at
        // 0x400010, and the header's 16 bytes appear in the byte count alone.
        QTest::newRow("S2 header inside the flash")
            << record('2', 0x400000, bytes(16)) + "\n" + record('2', 0x400010, bytes(16)) + "\n" << quint32(0x400000)
            << QStringList() << QStringList{chunk(0x400010, bytes(16))} << chunk(0x400000, bytes(16)) << 16u << 32 << QString();
        // The lines end in CR LF here, which must not count as part of the record.
        QTest::newRow("S3 not range-checked")
            << record('3', 0x08000000, bytes(8)) + "\r\n" + record('3', 0x08000008, bytes(8, 8)) + "\r\n" << none
            << QStringList() << QStringList{chunk(0x08000000, bytes(16))} << noChunk << 16u << 16 << QString();
        QTest::newRow("S1 header and chunk")
            << record('1', 0x0100, bytes(4)) + "\n" + record('1', 0x0200, bytes(2)) + "\n" << quint32(0x0100)
            << QStringList() << QStringList{chunk(0x0200, bytes(2))} << chunk(0x0100, bytes(4)) << 2u << 6 << QString();
        QTest::newRow("S1 record without data skipped")
            << record('1', 0x0100, QByteArray()) + "\n" + record('1', 0x0200, QByteArray::fromHex("ABCD")) + "\n"
            << none << QStringList() << QStringList{chunk(0x0200, QByteArray::fromHex("ABCD"))} << noChunk << 2u << 2
            << QString();
        // Replacement is by address and complete: the two new bytes leave nothing of the earlier
        // four. The byte count follows what is kept, 2 + 3 = 5.
        QTest::newRow("later record replaces earlier")
            << record('2', 0x400000, bytes(4)) + "\n" + record('2', 0x400000, bytes(2, 9)) + "\n"
                   + record('2', none, bytes(2)) + "\n" + record('2', none, bytes(3, 5)) + "\n"
            << none << QStringList() << QStringList{chunk(0x400000, bytes(2, 9))} << chunk(none, bytes(3, 5)) << 2u
            << 5 << QString();
        QTest::newRow("only S0 S5 S9")
            << record('0', 0, "name") + "\n" + record('5', 0x0003, QByteArray()) + "\n" + record('9', 0, QByteArray())
                   + "\n"
            << none << QStringList() << QStringList() << noChunk << 0u << 0 << QString();
        // A record has to begin with a capital S in the first column. The indented line, the one
        // with a small s, the colon line and the lone S are passed over without a message or an
        // error.
        QTest::newRow("foreign lines skipped")
            << QByteArray("\n\n  ") + record('2', 0x400000, bytes(2)) + "\n" + "s2" + record('2', 0x400010, bytes(2)).mid(2)
                   + "\n:10000000\nS\n" + record('2', 0x400020, bytes(2)) + "\n"
            << none << QStringList() << QStringList{chunk(0x400020, bytes(2))} << noChunk << 2u << 2 << QString();
        // The zero is added as its own array because a string literal would end there. The record
        // before it counts although no line end follows.
        QTest::newRow("text stops at a zero byte")
            << record('2', 0x400000, bytes(2)) + QByteArray(1, '\0') + "FFFF\n" << none << QStringList()
            << QStringList{chunk(0x400000, bytes(2))} << noChunk << 2u << 2 << QString();
        // The line is quoted without its checksum, which leaves 10 characters. Type 2 reports a
        // record without data; type 1 above skips it silently.
        QTest::newRow("S2 record without data")
            << record('2', 0x400000, QByteArray()) + "\n" << none << QStringList{"Invalid line \"S204400000\" 10"}
            << QStringList() << noChunk << 0u << 0 << QString();
        // Damaged lines refuse the whole image: never a hole, a shifted or a made-up byte.
        QByteArray wrongSum = record('2', 0x400010, bytes(16, 16));
        // Picks a digit that differs from the present one in any case, so the checksum is sure to
        // be wrong.
        wrongSum[wrongSum.size() - 1] = wrongSum.back() == '0' ? '1' : '0';
        QTest::newRow("wrong checksum")
            << record('2', 0x400000, bytes(16)) + "\n" + wrongSum + "\n" + record('2', 0x400020, bytes(16)) + "\n"
            << none << QStringList() << QStringList() << noChunk << 0u << 0 << "Line 2: wrong checksum";
        QByteArray wrongCount = record('2', 0x400000, bytes(4));
        // Overwrites the two count digits after "S2". The true count is 3 address bytes + 4 data
        // bytes + 1 = 8. The checksum no longer fits either, but the count is what must be
        // reported.
        wrongCount.replace(2, 2, "09");
        QTest::newRow("wrong byte count")
            << record('0', 0, "hdr") + "\n" + wrongCount + "\n" << none << QStringList() << QStringList() << noChunk
            << 0u << 0 << "Line 2: byte count 9 where 8 bytes follow";
        // The sum of 03 00 00 is 3, so the right checksum would be FC. A fault in a line that
        // carries no data still discards the header read before it.
        QTest::newRow("bad header line refuses the header too")
            << record('2', none, bytes(8)) + "\n" + QByteArray("S9030000FB\n") << none << QStringList()
            << QStringList() << noChunk << 0u << 0 << "Line 2: wrong checksum";
        // After "S2" there are 13 digits, which cannot be split into bytes.
        QTest::newRow("odd data digits")
            << QByteArray("S20640000012300\n") << none << QStringList() << QStringList() << noChunk << 0u << 0
            << "Line 1: not a record of hexadecimal bytes";
        QTest::newRow("non-hex data")
            << record('2', 0x400000, bytes(2)) + "\nS206400000G1FF00\n" << none << QStringList() << QStringList()
            << noChunk << 0u << 0 << "Line 2: not a record of hexadecimal bytes";
    }

void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(quint32, headerAddress);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, chunks);
        QFETCH(QString, header);
        QFETCH(quint32, memMapSize);
        QFETCH(int, bytesCount);
        QFETCH(QString, error);

        // The file is parsed in the constructor, so the expected messages must be announced before
        // it. One that fails to appear fails the row.
        for (const QString& message : messages)
            QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
        if (!error.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable("S-record image refused: " + error));
        MyHexParser parser(write(file), headerAddress);
        // hasError() and errorString() must agree: an error is flagged exactly when there is a
        // text for it.
        QCOMPARE(parser.hasError(), !error.isEmpty());
        QCOMPARE(parser.errorString(), error);
        QCOMPARE(MyHexParserTest::walk(parser), chunks);
        const MyChunkItem head = parser.getHeaderChunk();
        QCOMPARE(MyHexParserTest::chunk(head.getAddress(), head.getData()), header);
        QCOMPARE(parser.getMemMapSize(), memMapSize);
        QCOMPARE(parser.getBytesCount(), bytesCount);
    }

    void walkAndRestart()
    {
        using MyHexParserTest::bytes;
        using MyHexParserTest::record;
        // Written out of order and with gaps, so that the chunks have to be sorted and cannot
        // merge.
        MyHexParser parser(write(record('3', 0x20, bytes(2)) + "\n" + record('3', 0x10, bytes(2)) + "\n"
                                 + record('3', 0x30, bytes(2)) + "\n"),
                           MyHexParserTest::noHeader);
        QCOMPARE(parser.getFirstChunk().getAddress(), 0x10u);
        QCOMPARE(parser.getNextChunk().getAddress(), 0x10u);
        // getFirstChunk() does not move the walk: the next call still goes on to 0x20.
        QCOMPARE(parser.getFirstChunk().getAddress(), 0x10u);
        QCOMPARE(parser.getNextChunk().getAddress(), 0x20u);
        QCOMPARE(parser.getNextChunk().getAddress(), 0x30u);
        const MyChunkItem past = parser.getNextChunk();
        QCOMPARE(past.getAddress(), 0u);
        QVERIFY(past.getData().isEmpty());
        // Asking again after the end must keep giving the empty item, which walk() relies on to
        // stop.
        QVERIFY(parser.getNextChunk().getData().isEmpty());
        parser.goFirstChunk();
        QCOMPARE(parser.getNextChunk().getData(), bytes(2));
    }

    // An absent file is reported by a warning and leaves a parser with no chunks, on which all the
    // calls below must still work.
    void missingFile()
    {
        const QString path = m_dir->filePath("absent.mhx");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("MHX file not found \"%1\"").arg(path)));
        MyHexParser parser(path, 0x400000);
        QCOMPARE(parser.getMemMapSize(), 0u);
        QCOMPARE(parser.getBytesCount(), 0);
        QCOMPARE(parser.getHeaderChunk().getAddress(), 0u);
        QVERIFY(parser.getFirstChunk().getData().isEmpty());
        QVERIFY(parser.getNextChunk().getData().isEmpty());
        parser.goFirstChunk();
        QVERIFY(parser.getNextChunk().getData().isEmpty());
    }

    void chunkItem()
    {
        MyChunkItem item;
        QCOMPARE(item.getAddress(), 0u);
        QVERIFY(item.getData().isEmpty());
        item.setChunk(0x400010, "ab");
        const MyChunkItem copy = item.getChunk();
        QCOMPARE(copy.getAddress(), 0x400010u);
        QCOMPARE(copy.getData(), QByteArray("ab"));
    }

private:
    QString write(const QByteArray& content)
    {
        // The same name is used each time; init() supplies a new directory for every test and data
        // row.
        const QString path = m_dir->filePath("image.mhx");
        QFile file(path);
        // qFatal() is used since QVERIFY holds a plain return and cannot stand in a function that
        // returns a value. The file is closed when it goes out of scope, so its content is
        // complete before the parser opens it.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Replacing the object in init() deletes the previous directory together with its image.
    std::unique_ptr<QTemporaryDir> m_dir;
};

AMBERVAULT_TEST_APPLESS(TestMyHexParser)
#include "tst_myhexparser.moc"
