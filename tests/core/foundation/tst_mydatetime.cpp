/*
 * Compares MyDateTime's clock and time zone answers with those of Qt itself. The clock tests read
 * a time, let the real clock move on and read again, so that a held instant and a running clock
 * give different results. The zone tests compare what timeZone returns with a QTimeZone built
 * directly, and check apart from that which ids count as well formed. A fixed time set in one test
 * outlasts that test's body, so cleanup resets it before the next.
 */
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
    void wellFormedZoneIds_data();
    void wellFormedZoneIds();
};

namespace {

// Sleeps until the real clock has moved on by at least one millisecond.
void letClockMoveMyDateTime()
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    // With start at 1000 the loop ends at 1002 or later, so a reading before the wait and one
    // after it differ even at millisecond precision.
    while (QDateTime::currentMSecsSinceEpoch() <= start + 1)
        QThread::usleep(500);
}

} // namespace

void TestMyDateTime::cleanup()
{
    // QtTest runs this after each test function and data row, also when a failed QCOMPARE has left
    // the test early; a reset at the end of the test body would be skipped then.
    MyDateTime::clearFixed();
}

void TestMyDateTime::sameInstantHoldsOneMoment()
{
    // Read before the scope opens, so it is a lower bound for the held instant whether that is
    // taken by the constructor or by the first reading.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const MyDateTime::SameInstant scope;
    const QDateTime local = MyDateTime::currentDateTime();
    letClockMoveMyDateTime();
    const QDateTime utc = MyDateTime::currentDateTimeUtc();
    QCOMPARE(MyDateTime::currentDateTime(), local);
    QCOMPARE(MyDateTime::currentDate(), local.date());
    // QDateTime equality compares moments, not time specs, so the local and UTC forms need checks
    // of their own.
    QCOMPARE(local.timeSpec(), Qt::LocalTime);
    QCOMPARE(utc.timeSpec(), Qt::UTC);
    QCOMPARE(utc.toMSecsSinceEpoch(), local.toMSecsSinceEpoch());
    QVERIFY(local.toMSecsSinceEpoch() >= before);
    QVERIFY(local.toMSecsSinceEpoch() < QDateTime::currentMSecsSinceEpoch());
    QCOMPARE(MyDateTime::systemTimeZoneId(), QTimeZone::systemTimeZoneId());
}

void TestMyDateTime::sameInstantNestsAndEnds()
{
    // Declared outside both scopes, so that the held time can still be compared after they end.
    QDateTime first;
    {
        const MyDateTime::SameInstant outer;
        first = MyDateTime::currentDateTimeUtc();
        letClockMoveMyDateTime();
        {
            const MyDateTime::SameInstant inner;
            QCOMPARE(MyDateTime::currentDateTimeUtc(), first);
        }
        // Waits again after the inner scope has gone: if its end released the instant, the next
        // reading would be later than first.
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
    // The new thread opens no scope of its own, so it must read the running clock. The join comes
    // before other is read, which keeps the two threads from touching it at once.
    std::thread thread([&other] { other = MyDateTime::currentDateTimeUtc(); });
    thread.join();
    QVERIFY(other > held);
    QCOMPARE(MyDateTime::currentDateTimeUtc(), held);
}

void TestMyDateTime::fixedClockWinsOverSameInstant()
{
    const QDateTime fixed(QDate(2026, 3, 4), QTime(7, 5), Qt::UTC);
    const MyDateTime::SameInstant scope;
    // The result is dropped on purpose: the reading makes sure that the scope has its instant
    // before the fixed time is set, the harder order for the fixed time to win.
    MyDateTime::currentDateTime();
    MyDateTime::setFixed(fixed);
    QCOMPARE(MyDateTime::currentDateTimeUtc(), fixed);
    QCOMPARE(MyDateTime::currentDateTime(), fixed.toLocalTime());
}

void TestMyDateTime::timeZoneAsTheFramework_data()
{
    QTest::addColumn<QByteArray>("id");
    // Whether the framework is asked; an id of another shape names no zone.
    QTest::addColumn<bool>("lookedUp");
    QTest::newRow("Brussels") << QByteArray("Europe/Brussels") << true;
    QTest::newRow("UTC") << QByteArray("UTC") << true;
    QTest::newRow("offset") << QByteArray("UTC+02:00") << true;
    QTest::newRow("unknown") << QByteArray("Atlantis/Capital") << true;
    // The empty id is compared with the framework's answer, although wellFormedZoneIds expects it
    // to be ill formed; the two tables differ here.
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("garbage") << QByteArray("\xff/..\n", 5) << false;
    QTest::newRow("a parent folder") << QByteArray("Europe/../../etc/passwd") << false;
    // The framework reads these up to the zero, as another zone: they name none.
    QTest::newRow("UTC, then zeros") << QByteArray("UTC\0\0ji(\0\0", 10) << false;
    // The explicit length, 15 characters and the zero, keeps the zero in the id; without a length
    // the QByteArray would stop before it.
    QTest::newRow("a zone, then a zero") << QByteArray("Europe/Brussels\0", 16) << false;
}

void TestMyDateTime::timeZoneAsTheFramework()
{
    QFETCH(QByteArray, id);
    QFETCH(bool, lookedUp);
    const QTimeZone expected = lookedUp ? QTimeZone(id) : QTimeZone();
    // Asks twice, so that an answer remembered from the first round is compared as well.
    for (int round = 0; round < 2; ++round) {
        const QTimeZone zone = MyDateTime::timeZone(id);
        QCOMPARE(zone.isValid(), expected.isValid());
        QCOMPARE(zone, expected);
    }
}

void TestMyDateTime::wellFormedZoneIds_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<bool>("wellFormed");
    // Whatever this computer's zone database holds.
    QTest::newRow("a zone") << QByteArray("Europe/Kyiv") << true;
    QTest::newRow("a zone none has") << QByteArray("Mars/Olympus") << true;
    QTest::newRow("three levels") << QByteArray("America/Argentina/ComodRivadavia") << true;
    QTest::newRow("an offset zone") << QByteArray("Etc/GMT-14") << true;
    QTest::newRow("a custom offset") << QByteArray("UTC+05:45") << true;
    QTest::newRow("a single name") << QByteArray("UTC") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("a slash first") << QByteArray("/Europe/Kyiv") << false;
    QTest::newRow("a slash last") << QByteArray("Europe/") << false;
    QTest::newRow("two slashes") << QByteArray("Europe//Kyiv") << false;
    QTest::newRow("a parent folder") << QByteArray("Europe/../Kyiv") << false;
    QTest::newRow("this folder") << QByteArray("./Kyiv") << false;
    // Length 4 takes in the zero after the three letters; without it this row would repeat the
    // well-formed "UTC".
    QTest::newRow("a zero") << QByteArray("UTC\0", 4) << false;
    QTest::newRow("a blank") << QByteArray("Europe/New York") << false;
    QTest::newRow("a sign no zone has") << QByteArray("Europe/!russels") << false;
    QTest::newRow("a letter beyond ASCII") << QByteArray("Europe/Z\xc3\xbcrich") << false;
    // This row and the next mark the limit: 128 bytes pass, 129 do not.
    QTest::newRow("too long") << QByteArray(129, 'a') << false;
    QTest::newRow("as long as may be") << QByteArray(128, 'a') << true;
}

void TestMyDateTime::wellFormedZoneIds()
{
    QFETCH(QByteArray, id);
    QFETCH(bool, wellFormed);
    QCOMPARE(MyDateTime::isWellFormedZoneId(id), wellFormed);
}

void TestMyDateTime::timeZoneCacheStaysRight()
{
    // More ids than the cache keeps: each answer is still the framework's.
    for (int i = 0; i < 200; ++i) {
        // Gives 133 different unknown ids, with Brussels asked again at 0, 3, 6 and so on up to
        // 198, so a real zone is looked up between the newcomers throughout.
        const QByteArray id = i % 3 == 0 ? QByteArray("Europe/Brussels") : "Nowhere/Place" + QByteArray::number(i);
        QCOMPARE(MyDateTime::timeZone(id), QTimeZone(id));
    }
}

AMBERVAULT_TEST_APPLESS(TestMyDateTime)
#include "tst_mydatetime.moc"
