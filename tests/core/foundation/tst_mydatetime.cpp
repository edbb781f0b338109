#include "core/foundation/mydatetime.h"
#include "support/testmain.h"

#include <QThread>
#include <QTimeZone>
#include <QtTest>

#include <thread>

class TestMyDateTime : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void sameInstantHoldsOneMoment();
    void sameInstantNestsAndEnds();
    void sameInstantKeepsToItsThread();
    void fixedClockWinsOverSameInstant();
    void timeZoneAsTheFramework_data();
    void timeZoneAsTheFramework();
    void timeZoneCacheStaysRight();
};

namespace {

// Sleeps until the real clock has moved on by at least one millisecond.
void letClockMoveMyDateTime()
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    while (QDateTime::currentMSecsSinceEpoch() <= start + 1)
        QThread::usleep(500);
}

} // namespace

void TestMyDateTime::cleanup()
{
    MyDateTime::clearFixed();
}

void TestMyDateTime::sameInstantHoldsOneMoment()
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const MyDateTime::SameInstant scope;
    const QDateTime local = MyDateTime::currentDateTime();
    letClockMoveMyDateTime();
    const QDateTime utc = MyDateTime::currentDateTimeUtc();
    QCOMPARE(MyDateTime::currentDateTime(), local);
    QCOMPARE(MyDateTime::currentDate(), local.date());
    QCOMPARE(local.timeSpec(), Qt::LocalTime);
    QCOMPARE(utc.timeSpec(), Qt::UTC);
    QCOMPARE(utc.toMSecsSinceEpoch(), local.toMSecsSinceEpoch());
    QVERIFY(local.toMSecsSinceEpoch() >= before);
    QVERIFY(local.toMSecsSinceEpoch() < QDateTime::currentMSecsSinceEpoch());
    QCOMPARE(MyDateTime::systemTimeZoneId(), QTimeZone::systemTimeZoneId());
}

void TestMyDateTime::sameInstantNestsAndEnds()
{
    QDateTime first;
    {
        const MyDateTime::SameInstant outer;
        first = MyDateTime::currentDateTimeUtc();
        letClockMoveMyDateTime();
        {
            const MyDateTime::SameInstant inner;
            QCOMPARE(MyDateTime::currentDateTimeUtc(), first);
        }
        letClockMoveMyDateTime();
        QCOMPARE(MyDateTime::currentDateTimeUtc(), first);
    }
    // Once the outermost scope ends, the clock runs again, and a new scope
    // takes a new instant.
    letClockMoveMyDateTime();
    QVERIFY(MyDateTime::currentDateTimeUtc() > first);
    const MyDateTime::SameInstant later;
    QVERIFY(MyDateTime::currentDateTime() > first);
}

void TestMyDateTime::sameInstantKeepsToItsThread()
{
    const MyDateTime::SameInstant scope;
    const QDateTime held = MyDateTime::currentDateTimeUtc();
    letClockMoveMyDateTime();
    QDateTime other;
    std::thread thread([&other] { other = MyDateTime::currentDateTimeUtc(); });
    thread.join();
    QVERIFY(other > held);
    QCOMPARE(MyDateTime::currentDateTimeUtc(), held);
}

void TestMyDateTime::fixedClockWinsOverSameInstant()
{
    const QDateTime fixed(QDate(2026, 3, 4), QTime(7, 5), Qt::UTC);
    const MyDateTime::SameInstant scope;
    MyDateTime::currentDateTime();
    MyDateTime::setFixed(fixed);
    QCOMPARE(MyDateTime::currentDateTimeUtc(), fixed);
    QCOMPARE(MyDateTime::currentDateTime(), fixed.toLocalTime());
}

void TestMyDateTime::timeZoneAsTheFramework_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::newRow("Brussels") << QByteArray("Europe/Brussels");
    QTest::newRow("UTC") << QByteArray("UTC");
    QTest::newRow("offset") << QByteArray("UTC+02:00");
    QTest::newRow("unknown") << QByteArray("Atlantis/Capital");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\xff/..\n", 5);
    // The framework reads these up to the zero, as another zone: they name none.
    QTest::newRow("UTC, then zeros") << QByteArray("UTC\0\0ji(\0\0", 10);
    QTest::newRow("a zone, then a zero") << QByteArray("Europe/Brussels\0", 16);
}

void TestMyDateTime::timeZoneAsTheFramework()
{
    QFETCH(QByteArray, id);
    const QTimeZone expected = id.contains('\0') ? QTimeZone() : QTimeZone(id);
    for (int round = 0; round < 2; ++round) {
        const QTimeZone zone = MyDateTime::timeZone(id);
        QCOMPARE(zone.isValid(), expected.isValid());
        QCOMPARE(zone, expected);
    }
}

void TestMyDateTime::timeZoneCacheStaysRight()
{
    // More ids than the cache keeps: each answer is still the framework's.
    for (int i = 0; i < 200; ++i) {
        const QByteArray id = i % 3 == 0 ? QByteArray("Europe/Brussels") : "Nowhere/Place" + QByteArray::number(i);
        QCOMPARE(MyDateTime::timeZone(id), QTimeZone(id));
    }
}

AMBERVAULT_TEST_APPLESS(TestMyDateTime)
#include "tst_mydatetime.moc"
