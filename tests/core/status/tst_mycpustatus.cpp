/*
 * Checks that MyCpuStatus keeps a fixed eight-byte stream form, a version and four single bytes,
 * and that its reader fills a record field by field. cpu() builds the records to compare;
 * cutStream shortens the written bytes and unknownVersionLeavesRecord changes the version, both
 * reading into a record of nines.
 */
#include "core/status/mycpustatus.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyCpuStatus cpu(quint8 count, quint8 load1, quint8 load5, quint8 load15)
{
    MyCpuStatus status;
    status.setNbrCpu(count);
    status.set1minLoad(load1);
    status.set5minLoad(load5);
    status.set15minLoad(load15);
    return status;
}

} // namespace

class TestMyCpuStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaultAndClear();
    void goldenBytesAndRoundTrip();
    void comparison_data();
    void comparison();
    void pointerForms();
    void cutStream_data();
    void cutStream();
    void unknownVersionLeavesRecord();
};

// Runs before the tables, whose addColumn<MyCpuStatus> would register the type.
void TestMyCpuStatus::initTestCase()
{
    TestRecords::checkStreamsWhenNameKnownEarly(cpu(4, 37, 150, 255), "MyCpuStatus");
}

void TestMyCpuStatus::defaultAndClear()
{
    QCOMPARE(MyCpuStatus(), cpu(0, 0, 0, 0));
    MyCpuStatus status = cpu(4, 1, 2, 3);
    status.clear();
    QCOMPARE(status, cpu(0, 0, 0, 0));
}

void TestMyCpuStatus::goldenBytesAndRoundTrip()
{
    // 150 and 255 lie above 127, so a load handled as signed would show. 37, 150 and 255 are 25,
    // 96 and ff in the expected bytes.
    const MyCpuStatus original = cpu(4, 37, 150, 255);
    const QByteArray bytes = TestStreams::streamed(original);
    QCOMPARE(bytes, QByteArray::fromHex("00000001" "04" "25" "96" "ff"));

    QDataStream in(bytes);
    MyCpuStatus back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back, original);
}

void TestMyCpuStatus::comparison_data()
{
    QTest::addColumn<MyCpuStatus>("other");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << cpu(4, 1, 2, 3) << true;
    QTest::newRow("cores") << cpu(2, 1, 2, 3) << false;
    QTest::newRow("1 minute") << cpu(4, 9, 2, 3) << false;
    QTest::newRow("5 minutes") << cpu(4, 1, 9, 3) << false;
    QTest::newRow("15 minutes") << cpu(4, 1, 2, 9) << false;
}

void TestMyCpuStatus::comparison()
{
    QFETCH(MyCpuStatus, other);
    QFETCH(bool, equal);

    QCOMPARE(cpu(4, 1, 2, 3) == other, equal);
    QCOMPARE(cpu(4, 1, 2, 3) != other, !equal);
}

void TestMyCpuStatus::pointerForms()
{
    TestRecords::checkPointerForms(cpu(4, 1, 2, 3));
}

void TestMyCpuStatus::cutStream_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<MyCpuStatus>("expected");

    // Fields read before the cut are stored, those after it keep their values.
    QTest::newRow("inside the version") << 3 << cpu(9, 9, 9, 9);
    QTest::newRow("after the version") << 4 << cpu(9, 9, 9, 9);
    QTest::newRow("after the cores") << 5 << cpu(4, 9, 9, 9);
    // Seven bytes are the four of the version plus three fields, so 4, 37 and 150 arrive and only
    // the 15-minute load stays at 9.
    QTest::newRow("after the 5-minute load") << 7 << cpu(4, 37, 150, 9);
}

void TestMyCpuStatus::cutStream()
{
    QFETCH(int, length);
    QFETCH(MyCpuStatus, expected);

    // 9 occurs in none of the values written, which tells a kept field from a read one.
    MyCpuStatus record = cpu(9, 9, 9, 9);
    QDataStream in(TestStreams::streamed(cpu(4, 37, 150, 255)).left(length));
    in >> record;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(record, expected);
}

void TestMyCpuStatus::unknownVersionLeavesRecord()
{
    MyCpuStatus record = cpu(9, 9, 9, 9);
    // All eight bytes are present, so the refusal can come from version 2 alone and not from a
    // short stream.
    QDataStream in(QByteArray::fromHex("00000002" "04" "25" "96" "ff"));
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyCpuStatus not handled 2");
    in >> record;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(record, cpu(9, 9, 9, 9));
}

AMBERVAULT_TEST_APPLESS(TestMyCpuStatus)
#include "tst_mycpustatus.moc"
