#include "core/status/myclockstatus.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyClockStatus clockStatus(quint32 time, quint8 weekDays, quint8 day, quint8 month, quint8 year, quint16 offset,
                          bool enable, bool anticipate)
{
    MyClockStatus status;
    status.setTime(time);
    status.setWeekDayMask(weekDays);
    status.setDayMask(day);
    status.setMonthMask(month);
    status.setYearMask(year);
    status.setOffset(offset);
    status.setEnable(enable);
    status.setAnticipate(anticipate);
    return status;
}

// 07:30:00, Monday and Friday, 14 March 2024, shifted 90 minutes ahead.
MyClockStatus sampleMyClockStatus()
{
    return clockStatus(27000000, 0x22, 14, 3, 24, 5400, true, true);
}

MyClockStatus untouchedMyClockStatus()
{
    return clockStatus(1, 2, 3, 4, 5, 6, false, true);
}

} // namespace

class TestMyClockStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaultIsAllZero();
    void goldenBytesAndRoundTrip();
    void version1KeepsOffsetAndAnticipate();
    void nonZeroFlagBytesAreTrue();
    void comparison_data();
    void comparison();
    void pointerForms();
    void cutStreamChangesNothing_data();
    void cutStreamChangesNothing();
    void unknownVersionLeavesRecord();
};

void TestMyClockStatus::initTestCase()
{
    TestRecords::checkStreamsWhenNameKnownEarly(sampleMyClockStatus(), "MyClockStatus");
}

void TestMyClockStatus::defaultIsAllZero()
{
    const MyClockStatus status;
    QCOMPARE(status.getTime(), quint32(0));
    QCOMPARE(status.getWeekDayMask(), quint8(0));
    QCOMPARE(status.getdayMask(), quint8(0));
    QCOMPARE(status.getmonthMask(), quint8(0));
    QCOMPARE(status.getyearMask(), quint8(0));
    QCOMPARE(status.getOffset(), quint16(0));
    QCOMPARE(status.getEnable(), false);
    QCOMPARE(status.getAnticipate(), false);
    QCOMPARE(status, clockStatus(0, 0, 0, 0, 0, 0, false, false));
}

void TestMyClockStatus::goldenBytesAndRoundTrip()
{
    const QByteArray bytes = TestStreams::streamed(sampleMyClockStatus());
    QCOMPARE(bytes, QByteArray::fromHex("00000002"   // version
                                        "019bfcc0"   // time
                                        "01"         // enable
                                        "22"         // week days
                                        "0e" "03" "18" // day, month, year
                                        "1518"       // offset
                                        "01"));      // anticipate

    QDataStream in(bytes);
    MyClockStatus back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back, sampleMyClockStatus());
    QVERIFY(in.atEnd());
}

void TestMyClockStatus::version1KeepsOffsetAndAnticipate()
{
    MyClockStatus record = untouchedMyClockStatus();
    QDataStream in(QByteArray::fromHex("00000001" "019bfcc0" "01" "22" "0e" "03" "18"));
    in >> record;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(record, clockStatus(27000000, 0x22, 14, 3, 24, 6, true, true));
    QVERIFY(in.atEnd());
}

void TestMyClockStatus::nonZeroFlagBytesAreTrue()
{
    MyClockStatus record;
    QDataStream in(QByteArray::fromHex("00000002" "00000000" "80" "00" "00" "00" "00" "0000" "02"));
    in >> record;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(record.getEnable(), true);
    QCOMPARE(record.getAnticipate(), true);
}

void TestMyClockStatus::comparison_data()
{
    QTest::addColumn<MyClockStatus>("other");
    QTest::addColumn<bool>("equal");

    const MyClockStatus s = sampleMyClockStatus();
    QTest::newRow("same") << s << true;
    QTest::newRow("time") << clockStatus(27000001, 0x22, 14, 3, 24, 5400, true, true) << false;
    QTest::newRow("week days") << clockStatus(27000000, 0x23, 14, 3, 24, 5400, true, true) << false;
    QTest::newRow("day") << clockStatus(27000000, 0x22, 15, 3, 24, 5400, true, true) << false;
    QTest::newRow("month") << clockStatus(27000000, 0x22, 14, 4, 24, 5400, true, true) << false;
    QTest::newRow("year") << clockStatus(27000000, 0x22, 14, 3, 25, 5400, true, true) << false;
    QTest::newRow("offset") << clockStatus(27000000, 0x22, 14, 3, 24, 5401, true, true) << false;
    QTest::newRow("enable") << clockStatus(27000000, 0x22, 14, 3, 24, 5400, false, true) << false;
    QTest::newRow("anticipate only") << clockStatus(27000000, 0x22, 14, 3, 24, 5400, true, false) << false;
}

void TestMyClockStatus::comparison()
{
    QFETCH(MyClockStatus, other);
    QFETCH(bool, equal);

    QCOMPARE(sampleMyClockStatus() == other, equal);
    QCOMPARE(sampleMyClockStatus() != other, !equal);
}

void TestMyClockStatus::pointerForms()
{
    TestRecords::checkPointerForms(sampleMyClockStatus());
}

void TestMyClockStatus::cutStreamChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray v2 = TestStreams::streamed(sampleMyClockStatus());
    QTest::newRow("version 2, inside the version") << v2.left(3);
    QTest::newRow("version 2, after the time") << v2.left(8);
    QTest::newRow("version 2, after the masks") << v2.left(13);
    QTest::newRow("version 2, inside the offset") << v2.left(14);
    QTest::newRow("version 2, before the anticipate flag") << v2.left(15);
    QTest::newRow("version 1, after the month") << QByteArray::fromHex("00000001" "019bfcc0" "01" "22" "0e" "03");
}

void TestMyClockStatus::cutStreamChangesNothing()
{
    QFETCH(QByteArray, bytes);

    MyClockStatus record = untouchedMyClockStatus();
    QDataStream in(bytes);
    in >> record;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(record, untouchedMyClockStatus());
}

void TestMyClockStatus::unknownVersionLeavesRecord()
{
    MyClockStatus record = untouchedMyClockStatus();
    QByteArray bytes = TestStreams::streamed(sampleMyClockStatus());
    bytes[3] = 3;
    QDataStream in(bytes);
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyClockStatus not handled 3");
    in >> record;
    // Marked corrupt: a status push read on after it would misread every value.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(in.device()->pos(), qint64(4));
    QCOMPARE(record, untouchedMyClockStatus());
}

AMBERVAULT_TEST_APPLESS(TestMyClockStatus)
#include "tst_myclockstatus.moc"
