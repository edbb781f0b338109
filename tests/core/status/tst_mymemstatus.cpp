#include "core/status/mymemstatus.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyMemStatus mem(quint64 total, quint64 free, quint64 uptime, quint64 exe, quint64 data, quint64 osTotal)
{
    MyMemStatus status;
    status.setTotalRam(total);
    status.setFreeRam(free);
    status.setUptime(uptime);
    status.setOsExeSize(exe);
    status.setOsDataSize(data);
    status.setOsTotalSize(osTotal);
    return status;
}

MyMemStatus sampleMyMemStatus()
{
    return mem(Q_UINT64_C(1073741824), 1000, 90061, 3, 4, Q_UINT64_C(0x0102030405060708));
}

} // namespace

class TestMyMemStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaultAndClear();
    void goldenBytesAndRoundTrip();
    void comparison_data();
    void comparison();
    void pointerForms();
    void cutStream();
    void unknownVersionLeavesRecord();
};

void TestMyMemStatus::initTestCase()
{
    TestRecords::checkStreamsWhenNameKnownEarly(sampleMyMemStatus(), "MyMemStatus");
}

void TestMyMemStatus::defaultAndClear()
{
    QCOMPARE(MyMemStatus(), mem(0, 0, 0, 0, 0, 0));
    MyMemStatus status = sampleMyMemStatus();
    status.clear();
    QCOMPARE(status, mem(0, 0, 0, 0, 0, 0));
}

void TestMyMemStatus::goldenBytesAndRoundTrip()
{
    const QByteArray bytes = TestStreams::streamed(sampleMyMemStatus());
    QCOMPARE(bytes, QByteArray::fromHex("00000001"
                                        "0000000040000000"
                                        "00000000000003e8"
                                        "0000000000015fcd"
                                        "0000000000000003"
                                        "0000000000000004"
                                        "0102030405060708"));

    QDataStream in(bytes);
    MyMemStatus back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back, sampleMyMemStatus());
}

void TestMyMemStatus::comparison_data()
{
    QTest::addColumn<MyMemStatus>("other");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << mem(1, 2, 3, 4, 5, 6) << true;
    QTest::newRow("total") << mem(9, 2, 3, 4, 5, 6) << false;
    QTest::newRow("free") << mem(1, 9, 3, 4, 5, 6) << false;
    QTest::newRow("uptime") << mem(1, 2, 9, 4, 5, 6) << false;
    QTest::newRow("exe") << mem(1, 2, 3, 9, 5, 6) << false;
    QTest::newRow("data") << mem(1, 2, 3, 4, 9, 6) << false;
    QTest::newRow("os total") << mem(1, 2, 3, 4, 5, 9) << false;
}

void TestMyMemStatus::comparison()
{
    QFETCH(MyMemStatus, other);
    QFETCH(bool, equal);

    QCOMPARE(mem(1, 2, 3, 4, 5, 6) == other, equal);
    QCOMPARE(mem(1, 2, 3, 4, 5, 6) != other, !equal);
}

void TestMyMemStatus::pointerForms()
{
    TestRecords::checkPointerForms(sampleMyMemStatus());
}

void TestMyMemStatus::cutStream()
{
    // Cut inside the uptime: total and free stored, the rest kept.
    MyMemStatus record = mem(9, 9, 9, 9, 9, 9);
    QDataStream in(TestStreams::streamed(sampleMyMemStatus()).left(4 + 8 + 8 + 5));
    in >> record;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(record, mem(Q_UINT64_C(1073741824), 1000, 9, 9, 9, 9));
}

void TestMyMemStatus::unknownVersionLeavesRecord()
{
    MyMemStatus record = mem(9, 9, 9, 9, 9, 9);
    QDataStream in(QByteArray::fromHex("00000002") + TestStreams::streamed(sampleMyMemStatus()).mid(4));
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyMemStatus not handled 2");
    in >> record;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(record, mem(9, 9, 9, 9, 9, 9));
}

AMBERVAULT_TEST_APPLESS(TestMyMemStatus)
#include "tst_mymemstatus.moc"
