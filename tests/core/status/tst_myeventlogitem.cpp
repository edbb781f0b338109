#include "core/status/myeventlogitem.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyEventLogItem sampleMyEventLogItem()
{
    MyEventLogItem item;
    item.setSeen(true);
    item.setRelatedIoIndex({3, -1});
    item.setLevelStatus(MyEventLogItem::LvlWarning);
    item.setData(QByteArray("Filter\0xy", 9));
    item.setTimestamp(0x0102030405060708LL);
    item.setTimestampSeen(-2);
    return item;
}

// The bytes of sample(): version, seen, index pair, level, length, data, timestamps.
const QByteArray SampleHexMyEventLogItem("00000001" "01" "00000003" "ffffffff" "00000001" "00000009" "46696c7465720078" "79"
                           "0102030405060708" "fffffffffffffffe");

} // namespace

class TestMyEventLogItem : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void levels_data();
    void levels();
    void equality_data();
    void equality();
    void pointerForms();
    void writesGoldenBytes();
    void readsBack();
    void readFailures_data();
    void readFailures();
    void registration();
};

void TestMyEventLogItem::defaults()
{
    const MyEventLogItem item;
    QCOMPARE(item.getSeen(), false);
    QCOMPARE(item.getLevelStatus(), MyEventLogItem::LvlUnknown);
    QCOMPARE(item.getRelatedIoIndex(), std::make_pair(0, 0));
    QVERIFY(item.getData().isEmpty());
    // A copy starts with its own reference count.
    const MyEventLogItem copy(sampleMyEventLogItem());
    QCOMPARE(int(copy.ref.loadRelaxed()), 0);
    QVERIFY(copy == sampleMyEventLogItem());
}

void TestMyEventLogItem::levels_data()
{
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");

    QTest::newRow("normal") << 0u << 0 << true << QStringLiteral("Normal");
    QTest::newRow("warning") << 1u << 1 << true << QStringLiteral("Warning");
    QTest::newRow("critical") << 2u << 2 << true << QStringLiteral("Critical");
    QTest::newRow("unknown") << 255u << 255 << true << QStringLiteral("Unknown");
    QTest::newRow("3") << 3u << 255 << false << QStringLiteral("Unknown");
    QTest::newRow("7") << 7u << 255 << false << QStringLiteral("Unknown");
    QTest::newRow("256") << 256u << 255 << false << QStringLiteral("Unknown");
}

void TestMyEventLogItem::levels()
{
    QFETCH(quint32, raw);
    QFETCH(int, level);
    QFETCH(bool, valid);
    QFETCH(QString, text);

    bool ok = !valid;
    QCOMPARE(int(MyEventLogItem::validateLevelStatus(raw, &ok)), level);
    QCOMPARE(ok, valid);
    QCOMPARE(int(MyEventLogItem::validateLevelStatus(raw, nullptr)), level);
    QCOMPARE(MyEventLogItem::getLevelString(MyEventLogItem::LevelStatus(level)), text);
    QVERIFY(MyEventLogItem::getLevelString(MyEventLogItem::LevelStatus(9)).isEmpty());
}

void TestMyEventLogItem::equality_data()
{
    QTest::addColumn<int>("field");
    for (int field = 0; field < 6; ++field)
        QTest::newRow(QByteArray::number(field).constData()) << field;
}

void TestMyEventLogItem::equality()
{
    QFETCH(int, field);
    MyEventLogItem other = sampleMyEventLogItem();
    switch (field) {
    case 0: other.setSeen(false); break;
    case 1: other.setRelatedIoIndex({3, 0}); break;
    case 2: other.setLevelStatus(MyEventLogItem::LvlCritical); break;
    case 3: other.setData(QByteArray("Filter\0xz", 9)); break;
    case 4: other.setTimestamp(1); break;
    case 5: other.setTimestampSeen(0); break;
    }
    QVERIFY(other != sampleMyEventLogItem());
    QVERIFY(!(other == sampleMyEventLogItem()));
}

void TestMyEventLogItem::pointerForms()
{
    TestRecords::checkPointerForms(sampleMyEventLogItem());
}

void TestMyEventLogItem::writesGoldenBytes()
{
    QCOMPARE(TestStreams::streamed(sampleMyEventLogItem()).toHex(), SampleHexMyEventLogItem);
    QCOMPARE(TestStreams::streamed(MyEventLogItem()).toHex(),
             QByteArray("00000001" "00" "00000000" "00000000" "000000ff" "00000000"
                        "0000000000000000" "0000000000000000"));
}

void TestMyEventLogItem::readsBack()
{
    const QByteArray bytes = QByteArray::fromHex(SampleHexMyEventLogItem);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyEventLogItem item;
    in >> item;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(item == sampleMyEventLogItem());
    QCOMPARE(item.getData().size(), 9);
}

void TestMyEventLogItem::readFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("msgType");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<bool>("seen");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("timestamp");

    const int pastEnd = QDataStream::ReadPastEnd;
    const int corrupt = QDataStream::ReadCorruptData;
    const QByteArray head("00000001" "01" "00000002" "00000003");
    const QByteArray none;
    const QByteArray old("old");

    // Whatever fails, the event keeps every field it had.
    QTest::newRow("version 2") << QByteArray::fromHex("00000002" "01") << int(QtDebugMsg)
                               << QByteArray("!! version of MyEventLogItem not handled 2") << corrupt << false << 1
                               << old << qint64(5);
    QTest::newRow("no version") << QByteArray::fromHex("0000") << int(QtDebugMsg) << none << pastEnd << false << 1
                                << old << qint64(5);
    QTest::newRow("cut in the level") << QByteArray::fromHex(head + "0000") << int(QtWarningMsg)
                                      << QByteArray("Unable to extract MyEventLogItem in version 1 !!") << pastEnd
                                      << false << 1 << old << qint64(5);
    QTest::newRow("no length") << QByteArray::fromHex(head + "00000002") << int(QtWarningMsg)
                               << QByteArray("Unable to extract data length for MyEventLogItem !!") << pastEnd
                               << false << 1 << old << qint64(5);
    QTest::newRow("length past the end")
        << QByteArray::fromHex(head + "000000ff" "7fffffff" "4142") << int(QtWarningMsg)
        << QByteArray("Unable to extract data for MyEventLogItem !!") << pastEnd << false << 1 << old << qint64(5);
    QTest::newRow("negative length")
        << QByteArray::fromHex(head + "00000000" "ffffffff") << int(QtWarningMsg)
        << QByteArray("Unable to extract data for MyEventLogItem !!") << pastEnd << false << 1 << old << qint64(5);
    QTest::newRow("ends after the data")
        << QByteArray::fromHex(head + "00000000" "00000002" "4142") << int(QtWarningMsg)
        << QByteArray("Unable to extract timestamps for MyEventLogItem !!") << pastEnd << false << 1 << old
        << qint64(5);
    QTest::newRow("cut in the timestamp seen")
        << QByteArray::fromHex(head + "00000000" "00000000" "0000000000000009" "00") << int(QtWarningMsg)
        << QByteArray("Unable to extract timestamps for MyEventLogItem !!") << pastEnd << false << 1 << old
        << qint64(5);
}

void TestMyEventLogItem::readFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, msgType);
    QFETCH(QByteArray, message);
    QFETCH(int, streamStatus);
    QFETCH(bool, seen);
    QFETCH(int, level);
    QFETCH(QByteArray, data);
    QFETCH(qint64, timestamp);

    MyEventLogItem item;
    item.setLevelStatus(MyEventLogItem::LvlWarning);
    item.setData("old");
    item.setTimestamp(5);
    item.setTimestampSeen(6);
    if (!message.isEmpty())
        QTest::ignoreMessage(QtMsgType(msgType), message.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> item;
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(item.getSeen(), seen);
    QCOMPARE(int(item.getLevelStatus()), level);
    QCOMPARE(item.getData(), data);
    QCOMPARE(item.getTimestamp(), timestamp);
    QCOMPARE(item.getTimestampSeen(), qint64(6));
}

void TestMyEventLogItem::registration()
{
    TestRecords::checkStreamsWhenNameKnownEarly(sampleMyEventLogItem(), "MyEventLogItem");
    for (const char* name : {"MyEventLogItem *", "QSharedPointer<MyEventLogItem>",
                             "QExplicitlySharedDataPointer<MyEventLogItem>", "const MyEventLogItem *",
                             "QList<MyEventLogItem>", "QList<MyEventLogItem *>",
                             "QList<QSharedPointer<MyEventLogItem>>",
                             "QList<QExplicitlySharedDataPointer<MyEventLogItem>>"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    // Many items later, the list still streams through a variant.
    QList<MyEventLogItem> list;
    for (int i = 0; i < 50; ++i)
        list.append(sampleMyEventLogItem());
    const QByteArray bytes = TestStreams::streamed(QVariant::fromValue(list));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.value<QList<MyEventLogItem>>(), list);
    QVERIFY(!MyStatusRecord::registerMetaType<MyEventLogItem>());
}

AMBERVAULT_TEST_APPLESS(TestMyEventLogItem)
#include "tst_myeventlogitem.moc"
