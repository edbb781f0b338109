#include "core/status/myosupdatestatus.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyOsUpdateStatus osUpdate(quint8 state, const QByteArray& description, quint64 time)
{
    MyOsUpdateStatus status;
    status.setState(MyOsUpdateStatus::UpdateState(state), description, time);
    return status;
}

MyOsUpdateStatus sampleMyOsUpdateStatus()
{
    return osUpdate(5, QByteArray("Installing 2.4.1\0tail", 22), Q_UINT64_C(1710412200123));
}

MyOsUpdateStatus untouchedMyOsUpdateStatus()
{
    return osUpdate(2, "old", 77);
}

// Version 1 with the raw state and description given.
QByteArray version1MyOsUpdateStatus(quint8 rawState, quint64 time, const QByteArray& description)
{
    return TestStreams::written([&](QDataStream& out) {
        out << qint32(1) << rawState << time << qint32(description.size());
        out.writeRawData(description.constData(), description.size());
    });
}

} // namespace

class TestMyOsUpdateStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void newRecord();
    void setters();
    void validator_data();
    void validator();
    void goldenBytesAndRoundTrip();
    void readsVersion1_data();
    void readsVersion1();
    void refusedRecordChangesNothing_data();
    void refusedRecordChangesNothing();
    void unknownVersionLeavesRecord();
    void comparison_data();
    void comparison();
    void pointerForms();
};

void TestMyOsUpdateStatus::initTestCase()
{
    TestRecords::checkStreamsWhenNameKnownEarly(sampleMyOsUpdateStatus(), "MyOsUpdateStatus");
}

void TestMyOsUpdateStatus::newRecord()
{
    const MyOsUpdateStatus status;
    QVERIFY(status.getDescription().isEmpty());
    QCOMPARE(status.getTime(), quint64(0));
    QCOMPARE(int(status.getState()), 0);
}

void TestMyOsUpdateStatus::setters()
{
    MyOsUpdateStatus status;
    status.setDescription("Downloading");
    status.setTime(42);
    status.setState(MyOsUpdateStatus::UpdateState(7));
    QCOMPARE(status.getDescription(), QByteArray("Downloading"));
    QCOMPARE(status.getTime(), quint64(42));
    QCOMPARE(int(status.getState()), 7);
}

void TestMyOsUpdateStatus::validator_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("valid");

    QTest::newRow("0") << 0 << 0 << true;
    QTest::newRow("4") << 4 << 4 << true;
    QTest::newRow("8, the last") << 8 << 8 << true;
    QTest::newRow("9") << 9 << 0 << false;
    QTest::newRow("255") << 255 << 0 << false;
}

void TestMyOsUpdateStatus::validator()
{
    QFETCH(int, raw);
    QFETCH(int, expected);
    QFETCH(bool, valid);

    bool ok = !valid;
    QCOMPARE(int(MyOsUpdateStatus::validateUpdateStateFromRaw(quint8(raw), &ok)), expected);
    QCOMPARE(ok, valid);
    QCOMPARE(int(MyOsUpdateStatus::validateUpdateStateFromRaw(quint8(raw))), expected);
}

void TestMyOsUpdateStatus::goldenBytesAndRoundTrip()
{
    // The writer writes the layout the reader knows, so a record survives a save.
    const QByteArray bytes = TestStreams::streamed(sampleMyOsUpdateStatus());
    QCOMPARE(bytes, QByteArray::fromHex("00000001"           // version
                                        "05"                 // state
                                        "0000018e3c82f8bb"   // time
                                        "00000016")          // description length
                        + QByteArray("Installing 2.4.1\0tail", 22));

    QDataStream in(bytes);
    MyOsUpdateStatus back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back, sampleMyOsUpdateStatus());
    QVERIFY(in.atEnd());
}

void TestMyOsUpdateStatus::readsVersion1_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<MyOsUpdateStatus>("expected");

    QTest::newRow("state 8") << version1MyOsUpdateStatus(8, 1000, "done") << osUpdate(8, "done", 1000);
    QTest::newRow("empty description") << version1MyOsUpdateStatus(0, 5, QByteArray()) << osUpdate(0, "", 5);
}

void TestMyOsUpdateStatus::readsVersion1()
{
    QFETCH(QByteArray, bytes);
    QFETCH(MyOsUpdateStatus, expected);

    MyOsUpdateStatus record = untouchedMyOsUpdateStatus();
    QDataStream in(bytes);
    in >> record;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(record, expected);
    QVERIFY(record.getDescription().isEmpty() == expected.getDescription().isEmpty());
}

void TestMyOsUpdateStatus::refusedRecordChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    const QByteArray good = version1MyOsUpdateStatus(3, 1000, "report");
    QTest::newRow("negative length")
        << TestStreams::written([](QDataStream& out) { out << qint32(1) << quint8(1) << quint64(5) << qint32(-2); })
        << int(QDataStream::ReadCorruptData);
    QTest::newRow("length beyond the data")
        << TestStreams::written([](QDataStream& out) {
               out << qint32(1) << quint8(1) << quint64(5) << qint32(0x7FFFFFFF);
               out.writeRawData("abc", 3);
           })
        << int(QDataStream::ReadPastEnd);
    QTest::newRow("cut in the time") << good.left(8) << int(QDataStream::ReadPastEnd);
    QTest::newRow("cut in the length") << good.left(15) << int(QDataStream::ReadPastEnd);
    QTest::newRow("cut in the description") << good.left(good.size() - 1) << int(QDataStream::ReadPastEnd);
}

void TestMyOsUpdateStatus::refusedRecordChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);

    MyOsUpdateStatus record = untouchedMyOsUpdateStatus();
    QDataStream in(bytes);
    in >> record;
    QCOMPARE(int(in.status()), status);
    QCOMPARE(record, untouchedMyOsUpdateStatus());
}

void TestMyOsUpdateStatus::unknownVersionLeavesRecord()
{
    MyOsUpdateStatus record = untouchedMyOsUpdateStatus();
    QDataStream in(QByteArray::fromHex("00000002"));
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyOsUpdateStatus not handled 2");
    in >> record;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(record, untouchedMyOsUpdateStatus());
}

void TestMyOsUpdateStatus::comparison_data()
{
    QTest::addColumn<MyOsUpdateStatus>("other");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << osUpdate(3, "abcd", 10) << true;
    QTest::newRow("state") << osUpdate(4, "abcd", 10) << false;
    QTest::newRow("one byte of the description") << osUpdate(3, "abce", 10) << false;
    QTest::newRow("time") << osUpdate(3, "abcd", 11) << false;
}

void TestMyOsUpdateStatus::comparison()
{
    QFETCH(MyOsUpdateStatus, other);
    QFETCH(bool, equal);

    QCOMPARE(osUpdate(3, "abcd", 10) == other, equal);
    QCOMPARE(osUpdate(3, "abcd", 10) != other, !equal);
}

void TestMyOsUpdateStatus::pointerForms()
{
    TestRecords::checkPointerForms(sampleMyOsUpdateStatus());
}

AMBERVAULT_TEST_APPLESS(TestMyOsUpdateStatus)
#include "tst_myosupdatestatus.moc"
