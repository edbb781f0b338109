#include "core/params/mytempodmxitem.h"

#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyTempoDmxItem makeItem(quint8 first, qint16 second, const QByteArray& data)
{
    MyTempoDmxItem item;
    item.setFirstValue(first);
    item.setSecondValue(second);
    item.setData(data);
    return item;
}

} // namespace

Q_DECLARE_METATYPE(MyTempoDmxItem)

class TestMyTempoDmxItem : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void comparison_data();
    void comparison();
    void assignmentCopiesAllThreeFields();
    void pointerForms();
    void streamForm_data();
    void streamForm();
    void shortRecordChangesNothing_data();
    void shortRecordChangesNothing();
};

void TestMyTempoDmxItem::defaults()
{
    const MyTempoDmxItem item;
    QCOMPARE(item.getFirstValue(), quint8(0));
    QCOMPARE(item.getSecondValue(), qint16(0));
    QVERIFY(item.getData().isEmpty());
}

void TestMyTempoDmxItem::comparison_data()
{
    QTest::addColumn<MyTempoDmxItem>("other");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << makeItem(7, -300, "ab") << true;
    QTest::newRow("only the data differs") << makeItem(7, -300, "something else") << true;
    QTest::newRow("first value") << makeItem(8, -300, "ab") << false;
    QTest::newRow("second value") << makeItem(7, 300, "ab") << false;
}

void TestMyTempoDmxItem::comparison()
{
    QFETCH(MyTempoDmxItem, other);
    QFETCH(bool, equal);

    const MyTempoDmxItem reference = makeItem(7, -300, "ab");
    QCOMPARE(other == reference, equal);
    QCOMPARE(other != reference, !equal);
}

void TestMyTempoDmxItem::assignmentCopiesAllThreeFields()
{
    const MyTempoDmxItem source = makeItem(250, 32767, QByteArray("\x01\x02", 2));
    MyTempoDmxItem target = makeItem(1, 2, "old");
    target = source;
    QCOMPARE(target.getFirstValue(), quint8(250));
    QCOMPARE(target.getSecondValue(), qint16(32767));
    QCOMPARE(target.getData(), QByteArray("\x01\x02", 2));
}

void TestMyTempoDmxItem::pointerForms()
{
    const MyTempoDmxItem source = makeItem(5, 6, "data");
    MyTempoDmxItem target;
    QVERIFY(target != &source);
    target = &source;
    QVERIFY(target == &source);
    QCOMPARE(target.getData(), QByteArray("data"));
    QVERIFY(target != static_cast<const MyTempoDmxItem*>(nullptr));

    target = &target;
    QCOMPARE(target.getData(), QByteArray("data"));
    target = static_cast<const MyTempoDmxItem*>(nullptr);
    QVERIFY(target == source);
}

void TestMyTempoDmxItem::streamForm_data()
{
    QTest::addColumn<MyTempoDmxItem>("item");
    QTest::addColumn<QByteArray>("bytes");

    // No version: the first value, then the second; the data stays behind.
    QTest::newRow("zeros") << MyTempoDmxItem() << QByteArray::fromHex("00" "0000");
    QTest::newRow("values") << makeItem(0x12, 0x3456, "not streamed") << QByteArray::fromHex("12" "3456");
    QTest::newRow("high byte and negative") << makeItem(0xff, -2, QByteArray())
                                            << QByteArray::fromHex("ff" "fffe");
}

void TestMyTempoDmxItem::streamForm()
{
    QFETCH(MyTempoDmxItem, item);
    QFETCH(QByteArray, bytes);

    QCOMPARE(TestStreams::streamed(item).toHex(), bytes.toHex());

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyTempoDmxItem back = makeItem(1, 1, "kept");
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(back == item);
    QCOMPARE(back.getData(), QByteArray("kept"));
}

void TestMyTempoDmxItem::shortRecordChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("first value only") << QByteArray::fromHex("12");
    QTest::newRow("half of the second value") << QByteArray::fromHex("1234");
}

void TestMyTempoDmxItem::shortRecordChangesNothing()
{
    QFETCH(QByteArray, bytes);

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyTempoDmxItem item = makeItem(9, 99, "kept");
    in >> item;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(item.getFirstValue(), quint8(9));
    QCOMPARE(item.getSecondValue(), qint16(99));
}

AMBERVAULT_TEST_APPLESS(TestMyTempoDmxItem)
#include "tst_mytempodmxitem.moc"
