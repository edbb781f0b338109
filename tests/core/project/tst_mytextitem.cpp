/*
 * Exercises a text item that carries an id, a text and an ordered list of offsets without
 * duplicates. Most tests start from one sample item and its exact stream bytes, built by two
 * helpers that must describe the same value. Writing is compared with those bytes, and reading is
 * tried with whole, shortened and altered copies of them. A read that fails must leave the target
 * item exactly as it was, which the equality operators then confirm, so equality itself is tested
 * field by field.
 */
#include "core/project/mytextitem.h"
#include "support/testrecords.h"
#include "support/teststreams.h"
#include "support/testmain.h"

#include <QtTest>

class TestMyTextItem : public QObject
{
    Q_OBJECT

private slots:
    void offsets();
    void equality_data();
    void equality();
    void assignmentKeepsReferenceCount();
    void streamGoldenBytes();
    void streamRoundTrip();
    void unknownVersionChangesNothing();
    void shortRecordChangesNothing_data();
    void shortRecordChangesNothing();
    void forgedCountChangesNothing();
    void debugForm();
    void variantStreams();
};

namespace {
// Returns a fresh item on each call, so a test may change its copy without affecting another. It
// has to stay in step with hallTextItemBytes.
MyTextItem hallTextItem()
{
    MyTextItem item;
    item.setId(4);
    item.setCurrentText(QStringLiteral("Hall"));
    item.zv2_addOffset(12);
    item.zv2_addOffset(30);
    return item;
}

// Version 1, id 4, "Hall" in the framework's text form, two offsets 12 and 30.
QByteArray hallTextItemBytes()
{
    // The fields start at bytes 0 (version), 4 (id), 8 (text length in bytes), 12 (text), 20
    // (offset count) and 24 (offsets), 32 bytes in all. The tests below patch and cut at these
    // positions.
    return QByteArray::fromHex("00000001"
                               "00000004"
                               "00000008" "00480061006c006c"
                               "00000002" "0000000c" "0000001e");
}
} // namespace

void TestMyTextItem::offsets()
{
    MyTextItem item;
    QCOMPARE(item.getFirstZv2Offset(), -1);
    QVERIFY(!item.zv2_containOffset(12));

    item.zv2_addOffset(12);
    item.zv2_addOffset(30);
    // Adding 12 a second time changes nothing: the list stays 12, 30 in the order of first
    // insertion.
    item.zv2_addOffset(12);
    QCOMPARE(item.zv2_getZv2Offset(), (QList<int>{12, 30}));
    QCOMPARE(item.getFirstZv2Offset(), 12);
    QVERIFY(item.zv2_containOffset(30));

    item.zv2_setOffsets({7, 8});
    QCOMPARE(item.zv2_getZv2Offset(), (QList<int>{7, 8}));
    QVERIFY(!item.zv2_containOffset(12));
    QVERIFY(item.zv2_containOffset(8));

    item.zv2_clearListOffset();
    QCOMPARE(item.getFirstZv2Offset(), -1);
    QVERIFY(!item.zv2_containOffset(7));
    // 7 was in the list before the clear, so this also shows that clearing resets the duplicate
    // check along with the list.
    item.zv2_addOffset(7);
    QCOMPARE(item.zv2_getZv2Offset(), QList<int>{7});
}

void TestMyTextItem::equality_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << 4 << QList<int>{12, 30} << QStringLiteral("Hall") << true;
    QTest::newRow("other offsets") << 4 << QList<int>{12} << QStringLiteral("Hall") << false;
    // Order counts in the comparison: 30, 12 is not equal to 12, 30.
    QTest::newRow("offsets in another order") << 4 << QList<int>{30, 12} << QStringLiteral("Hall") << false;
    QTest::newRow("other id") << 5 << QList<int>{12, 30} << QStringLiteral("Hall") << false;
    QTest::newRow("other text") << 4 << QList<int>{12, 30} << QStringLiteral("hall") << false;
}

void TestMyTextItem::equality()
{
    QFETCH(int, id);
    QFETCH(QList<int>, offsets);
    QFETCH(QString, text);
    QFETCH(bool, equal);

    MyTextItem other;
    other.setId(id);
    other.zv2_setOffsets(offsets);
    other.setCurrentText(text);
    QCOMPARE(hallTextItem() == other, equal);
    QCOMPARE(hallTextItem() != other, !equal);
}

void TestMyTextItem::assignmentKeepsReferenceCount()
{
    // Both pointers share one item, so its count is 2 when the assignment below overwrites the
    // value. Copying the count from the right-hand side would let the first reset delete an item
    // still in use.
    QExplicitlySharedDataPointer<MyTextItem> held(new MyTextItem);
    const QExplicitlySharedDataPointer<MyTextItem> second = held;
    *held = hallTextItem();
    QCOMPARE(*second, hallTextItem());
    // Both holders are still counted: dropping one keeps the item alive.
    held.reset();
    QCOMPARE(second->getCurrentText(), QStringLiteral("Hall"));

    // A copy on the stack equals its source in value, while its lifetime does not depend on the
    // shared pointers.
    const MyTextItem copy(*second);
    QCOMPARE(copy, hallTextItem());
}

void TestMyTextItem::streamGoldenBytes()
{
    QCOMPARE(TestStreams::streamed(hallTextItem()), hallTextItemBytes());
}

void TestMyTextItem::streamRoundTrip()
{
    QDataStream in(hallTextItemBytes());
    // The stream version is pinned because Qt's encoding of its own types can depend on it.
    in.setVersion(QDataStream::Qt_5_15);
    MyTextItem item;
    in >> item;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(item, hallTextItem());
    // Offsets read back are known to the duplicate check.
    item.zv2_addOffset(30);
    QCOMPARE(item.zv2_getZv2Offset(), (QList<int>{12, 30}));
}

void TestMyTextItem::unknownVersionChangesNothing()
{
    QByteArray bytes = hallTextItemBytes();
    // Byte 3 is the low byte of the big-endian version, so the record now claims version 2.
    bytes[3] = 2;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyTextItem item = hallTextItem();
    // The item's text differs from the one in the bytes, so a read that went on past the version
    // would show up in the comparison.
    item.setCurrentText(QStringLiteral("Kitchen"));
    const MyTextItem before = item;
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyTextItem not handled 2");
    in >> item;
    QCOMPARE(item, before);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    // Only the four version bytes are consumed; the rest of the record stays unread.
    QCOMPARE(in.device()->pos(), qint64(4));
}

void TestMyTextItem::shortRecordChangesNothing_data()
{
    QTest::addColumn<int>("length");

    // The cuts fall inside the version (2), after it (4), inside the id (6), the text length (10)
    // and the text (14), after the text (20), inside the count (22) and inside the offsets (26,
    // 30, 31). The full record has 32 bytes.
    for (int length : {2, 4, 6, 10, 14, 20, 22, 26, 30, 31})
        QTest::addRow("cut to %d bytes", length) << length;
}

void TestMyTextItem::shortRecordChangesNothing()
{
    QFETCH(int, length);

    QDataStream in(hallTextItemBytes().left(length));
    in.setVersion(QDataStream::Qt_5_15);
    MyTextItem item;
    // Id, text and offset all differ from the record, so a field stored before the stream ran dry
    // would be noticed.
    item.setId(9);
    item.setCurrentText(QStringLiteral("Kitchen"));
    item.zv2_addOffset(3);
    const MyTextItem before = item;
    in >> item;
    QVERIFY(in.status() != QDataStream::Ok);
    QCOMPARE(item, before);
}

void TestMyTextItem::forgedCountChangesNothing()
{
    QByteArray bytes = hallTextItemBytes();
    // A count of 0x7fffffff offsets with only two behind it.
    bytes.replace(20, 4, QByteArray::fromHex("7fffffff"));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyTextItem item;
    in >> item;
    // The read has to end when the bytes run out, with the item still equal to a default one
    // rather than holding the two offsets present.
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(item, MyTextItem());
}

void TestMyTextItem::debugForm()
{
    QString text;
    QDebug(&text) << hallTextItem();
    // The text is trimmed because QDebug puts a space after each streamed value.
    QCOMPARE(text.trimmed(), QStringLiteral("(ID:4, ZV2Offset:(12, 30), Text:Hall)"));
}

void TestMyTextItem::variantStreams()
{
    TestRecords::checkStreamsWhenNameKnownEarly(hallTextItem(), "MyTextItem");
}

AMBERVAULT_TEST_APPLESS(TestMyTextItem)
#include "tst_mytextitem.moc"
