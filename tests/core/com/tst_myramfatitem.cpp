/*
 * Checks one entry of a memory table: its type code, the block size it derives from struct size
 * and count, and its QDataStream form. The stream starts with a version number and leaves the
 * block size out, so a reader computes it again. After a foreign version or a stream cut short the
 * item has to keep its old values, and only the stream's status tells of the failure.
 */
#include "core/com/myramfatitem.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QDataStream>
#include <QtTest>

class TstMyRamFatItem : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void blockSizeInEitherOrder();
    void validateType_data();
    void validateType();
    void streamRoundTrip();
    void streamLayout();
    void otherVersionLeavesItem();
    void truncatedStreamLeavesItem();
};

void TstMyRamFatItem::defaults()
{
    const MyRamFatItem item;
    QCOMPARE(int(item.getType()), 35);
    QCOMPARE(item.getAddress(), 0u);
    QCOMPARE(item.getStructSize(), 0u);
    QCOMPARE(item.getStructCount(), 0u);
    QCOMPARE(item.getBlockSize(), 0u);
}

// Either setter has to renew the product: 12 x 5 gives 60 whichever comes last, and a count of 0
// brings it back to 0.
void TstMyRamFatItem::blockSizeInEitherOrder()
{
    MyRamFatItem first;
    first.setStructSize(12);
    first.setStructCount(5);
    QCOMPARE(first.getBlockSize(), 60u);
    MyRamFatItem second;
    second.setStructCount(5);
    second.setStructSize(12);
    QCOMPARE(second.getBlockSize(), 60u);
    second.setStructCount(0);
    QCOMPARE(second.getBlockSize(), 0u);
}

void TstMyRamFatItem::validateType_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("34") << 34 << 34;
    QTest::newRow("35") << 35 << 35;
    // Codes from 0 to 35 pass unchanged and others become 35, the type a new item has: -1 and 1000
    // both give 35.
    QTest::newRow("-1") << -1 << 35;
    QTest::newRow("large") << 1000 << 35;
}

void TstMyRamFatItem::validateType()
{
    QFETCH(int, code);
    QFETCH(int, expected);
    QCOMPARE(MyRamFatItem::validateType(code), expected);
}

void TstMyRamFatItem::streamRoundTrip()
{
    MyRamFatItem item;
    item.setType(MyRamFatItem::FatItemType(7));
    item.setAddress(0x20001000);
    item.setStructSize(24);
    item.setStructCount(9);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << item;
    }
    MyRamFatItem read;
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(int(read.getType()), 7);
    QCOMPARE(read.getAddress(), 0x20001000u);
    QCOMPARE(read.getStructSize(), 24u);
    QCOMPARE(read.getStructCount(), 9u);
    // 24 x 9. Since this value is not in the stream, it shows that reading derives it again.
    QCOMPARE(read.getBlockSize(), 216u);
}

void TstMyRamFatItem::streamLayout()
{
    MyRamFatItem item;
    item.setType(MyRamFatItem::FatItemType(2));
    item.setAddress(0x11223344);
    item.setStructSize(3);
    item.setStructCount(4);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << item;
    // Version, type, address, struct size, struct count; the block size is not written.
    QCOMPARE(bytes.toHex(), QByteArray("00000001" "00000002" "11223344" "00000003" "00000004"));
}

void TstMyRamFatItem::otherVersionLeavesItem()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(2) << qint32(3) << quint32(0x100) << quint32(8) << quint32(2);
    }
    MyRamFatItem item;
    item.setAddress(0x42);
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyRamFatItem not handled 2");
    QDataStream in(bytes);
    in >> item;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    // Reading stops after the four bytes of the version. The sixteen bytes behind it stay unread,
    // because their layout under another version is unknown.
    QCOMPARE(in.device()->pos(), qint64(4));
    QCOMPARE(int(item.getType()), 35);
    QCOMPARE(item.getAddress(), 0x42u);
    QCOMPARE(item.getBlockSize(), 0u);
}

void TstMyRamFatItem::truncatedStreamLeavesItem()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Twelve of twenty bytes: version, type and address are readable, both sizes are missing.
        // The item must not take over the address 0x100 it could still read, so the fields have to
        // be read first and stored only once the stream is good.
        out << qint32(1) << qint32(3) << quint32(0x100);
    }
    MyRamFatItem item;
    QDataStream in(bytes);
    in >> item;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(int(item.getType()), 35);
    QCOMPARE(item.getAddress(), 0u);
}

AMBERVAULT_TEST_APPLESS(TstMyRamFatItem)
#include "tst_myramfatitem.moc"
