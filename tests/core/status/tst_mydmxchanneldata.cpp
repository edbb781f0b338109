/*
 * Checks MyDmxChannelData, which streams as six bytes without a version: offset, value and 32 bits
 * of states. The same hex strings serve as expected output and as input, a cut record is shown to
 * leave its target unchanged, and registration is exercised by sending a list through a QVariant
 * by type name.
 */
#include "core/status/mydmxchanneldata.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

class TestMyDmxChannelData : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndEquality();
    void streams_data();
    void streams();
    void cutRecordChangesNothing();
    void registration();
};

void TestMyDmxChannelData::defaultsAndEquality()
{
    const MyDmxChannelData data;
    QCOMPARE(data.getOffset(), quint8(0));
    QCOMPARE(data.getValue(), quint8(0));
    QCOMPARE(int(data.getStates()), 0);

    MyDmxChannelData other;
    other.setOffset(1);
    QVERIFY(other != data);
    // Back to defaults, so that the next inequality rests on one field alone.
    other = MyDmxChannelData();
    other.setValue(1);
    QVERIFY(other != data);
    other = MyDmxChannelData();
    other.setStates(MyDmxChannelData::DmxStateColorCycle);
    QVERIFY(other != data);
}

void TestMyDmxChannelData::streams_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("states");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("empty") << 0 << 0 << 0 << QByteArray("0000" "00000000");
    QTest::newRow("colour cycle") << 7 << 200 << 4 << QByteArray("07c8" "00000004");
    // -1 becomes ffffffff, so no bit may be masked away in either direction, while 255 is the top
    // of the offset byte's range.
    QTest::newRow("unknown state bits kept") << 255 << 1 << -1 << QByteArray("ff01" "ffffffff");
}

void TestMyDmxChannelData::streams()
{
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(int, states);
    QFETCH(QByteArray, hex);

    MyDmxChannelData data;
    data.setOffset(quint8(offset));
    data.setValue(quint8(value));
    data.setStates(MyDmxChannelData::DmxStates(states));
    QCOMPARE(TestStreams::streamed(data).toHex(), hex);

    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyDmxChannelData back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back == data);
}

void TestMyDmxChannelData::cutRecordChangesNothing()
{
    const QByteArray bytes = QByteArray::fromHex("0102" "0000");
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyDmxChannelData data;
    // Offset 1 and value 2 arrive whole and the states stop after two of four bytes. The 9 must
    // still be there afterwards, so the fields may be stored only after the complete record was
    // read.
    data.setValue(9);
    in >> data;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(data.getOffset(), quint8(0));
    QCOMPARE(data.getValue(), quint8(9));
}

void TestMyDmxChannelData::registration()
{
    // A variant made before any record was built still streams the record.
    MyDmxChannelData::registerMetaType();
    // Reading a variant looks the type up by its name, so each spelling has to be known. QVERIFY2
    // puts the missing name into the failure.
    for (const char* name : {"MyDmxChannelData", "MyDmxChannelData *", "const MyDmxChannelData *",
                             "QList<MyDmxChannelData>", "QList<MyDmxChannelData *>", "MyDmxChannelData::DmxStates"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    MyDmxChannelData first;
    first.setOffset(2);
    first.setValue(3);
    first.setStates(MyDmxChannelData::DmxStateColorCycle);
    // The second element, all zeros, has to come back as its own record.
    const QList<MyDmxChannelData> list{first, MyDmxChannelData()};
    const QByteArray bytes = TestStreams::streamed(QVariant::fromValue(list));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(QByteArray(back.typeName()), QByteArray("QList<MyDmxChannelData>"));
    QCOMPARE(back.value<QList<MyDmxChannelData>>(), list);
}

AMBERVAULT_TEST_APPLESS(TestMyDmxChannelData)
#include "tst_mydmxchanneldata.moc"
