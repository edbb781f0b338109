/*
 * Checks the NTP settings record against a fixed clock: its defaults, how zone and date-time move
 * together, and the bytes it reads and writes. MyDateTime is shared by the tests and is fixed
 * before the first and released after the last; a test that shifts it sets it back, since a
 * default record takes its date-time from it. The stream tests use a hand-made version 2 frame,
 * version 1 records without a date-time, and patched or cut frames. A known zone id moves the
 * date-time, a well-formed unknown one is kept as stored, and a malformed one refuses the whole
 * record.
 */
#include "core/foundation/mydatetime.h"
#include "core/params/myntpinfo.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QScopeGuard>
#include <QTimeZone>
#include <QtTest>

namespace {

// Local time, as no time spec is given. Default records built while this is set carry the same
// date-time, which lets two of them compare equal.
const QDateTime FixedNowTstNtp(QDate(2024, 1, 2), QTime(3, 4, 5));

// The record a master reports: every field away from its default.
MyNtpInfo reportedNtpTstNtp()
{
    // The zone stays at its default, Europe/Brussels, which the date-time names too. The id
    // therefore stands twice in the frame: as 15 single bytes for the setting, and as 15 UTF-16
    // units, 30 bytes, at the end of the date-time.
    MyNtpInfo info;
    info.setSynchronized(true);
    info.setDateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), QTimeZone("Europe/Brussels")));
    return info;
}

// Its frame form, worked out by hand (big-endian).
const char* const ReportedNtpHexTstNtp =
    "00000002"                             // version 2
    "01"                                   // enabled
    "0000000f" "4575726f70652f4272757373656c73" // "Europe/Brussels"
    "01"                                   // synchronised
    "00000001"                             // one server
    "00000018" "0070006f006f006c002e006e00740070002e006f00720067" // "pool.ntp.org"
    "0000000000258ad7"                     // 2024-03-05 as a Julian day
    "023815b0"                             // 10:20:30.000 in ms
    "03"                                   // time spec: zone
    "0000001e" "004500750072006f00700065002f004200720075007300730065006c0073"; // its id

} // namespace

class TestMyNtpInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void defaultsAndClear();
    void clearKeepsItsInstant();
    void setTimeZoneMovesTheDateTime_data();
    void setTimeZoneMovesTheDateTime();
    void invalidDateTimeIsIgnored();
    void comparison();
    void pointerForms();
    void goldenFrame();
    void readsVersionOneWithoutDateTime();
    void nullDateTimeKeepsTheStoredOne();
    void readDateTimeAsStored_data();
    void readDateTimeAsStored();
    void emptyServerList();
    void refusedRecordsChangeNothing_data();
    void refusedRecordsChangeNothing();
    void unknownZonesKeptAsStored_data();
    void unknownZonesKeptAsStored();
    void debugText();
    void variantMadeBeforeRegistrationStillStreams();
    void listRoundTrip();
};

void TestMyNtpInfo::initTestCase()
{
    // Qt Test calls this before the first test. Without it, records built a moment apart could
    // hold different times and the comparisons with MyNtpInfo() would depend on timing.
    MyDateTime::setFixed(FixedNowTstNtp);
}

void TestMyNtpInfo::cleanupTestCase()
{
    MyDateTime::clearFixed();
}

void TestMyNtpInfo::defaultsAndClear()
{
    MyNtpInfo info;
    QCOMPARE(info.getEnabled(), true);
    QCOMPARE(info.getTimeZone(), QByteArray("Europe/Brussels"));
    QCOMPARE(info.getSynchronized(), false);
    QCOMPARE(info.getServerList(), QList<QString>{QStringLiteral("pool.ntp.org")});
    QCOMPARE(info.getDateTime(), FixedNowTstNtp);
    // The test makes no registration call of its own, so the name must already be known once a
    // record has been built.
    QVERIFY(QMetaType::type("MyNtpInfo") != QMetaType::UnknownType);

    info.setEnabled(false);
    info.setSynchronized(true);
    info.setServerList({});
    info.setTimeZone("Asia/Tokyo");
    // With the clock a minute further on, clear() has to take the time anew: the expected value is
    // 03:05:05, not the 03:04:05 the record was built with.
    MyDateTime::setFixed(FixedNowTstNtp.addSecs(60));
    info.clear();
    // Has to run while the clock is still shifted, because the MyNtpInfo() on the right takes its
    // own date-time from it.
    QCOMPARE(info, MyNtpInfo());
    QCOMPARE(info.getDateTime(), FixedNowTstNtp.addSecs(60));
    MyDateTime::setFixed(FixedNowTstNtp);
    // Built at another time, so not equal.
    QVERIFY(info != MyNtpInfo());
}

// The date-time of clear() is that of the instant it was called at, however
// late it is first asked or moved to a zone.
void TestMyNtpInfo::clearKeepsItsInstant()
{
    // QCOMPARE leaves the function when it fails, so the clock is put back by a guard; otherwise a
    // failure here would spread to the tests that follow.
    const auto restore = qScopeGuard([] { MyDateTime::setFixed(FixedNowTstNtp); });
    MyNtpInfo info;
    // Copied before the clock moves. The copy must hold the original instant as well, and must not
    // follow when info is later moved to another zone.
    const MyNtpInfo copy = info;
    MyDateTime::setFixed(FixedNowTstNtp.addSecs(3600));
    QCOMPARE(info.getDateTime(), FixedNowTstNtp);
    QCOMPARE(copy, info);
    info.setTimeZone("Asia/Tokyo");
    // Moving to a zone keeps the local date and clock time and swaps the zone: 03:04:05 local
    // becomes 03:04:05 in Tokyo. It is not a conversion of the instant.
    const QDateTime local = FixedNowTstNtp.toLocalTime();
    QCOMPARE(info.getDateTime(), QDateTime(local.date(), local.time(), QTimeZone("Asia/Tokyo")));
    QCOMPARE(copy.getDateTime(), FixedNowTstNtp);
}

void TestMyNtpInfo::setTimeZoneMovesTheDateTime_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<bool>("moved");

    QTest::newRow("Asia/Tokyo") << QByteArray("Asia/Tokyo") << true;
    QTest::newRow("UTC") << QByteArray("UTC") << true;
    // The id is still stored as given; only the date-time stays in the zone it had.
    QTest::newRow("no such zone") << QByteArray("Mars/Olympus") << false;
}

void TestMyNtpInfo::setTimeZoneMovesTheDateTime()
{
    QFETCH(QByteArray, zone);
    QFETCH(bool, moved);

    MyNtpInfo info;
    const QDateTime before = info.getDateTime();
    info.setTimeZone(zone);
    QCOMPARE(info.getTimeZone(), zone);
    // Same date and clock time; the zone only when it names one.
    QCOMPARE(info.getDateTime().date(), before.date());
    QCOMPARE(info.getDateTime().time(), before.time());
    QVERIFY(info.getDateTime().isValid());
    if (moved)
        QCOMPARE(info.getDateTime().timeZone(), QTimeZone(zone));
    else
        QCOMPARE(info.getDateTime(), before);
    // Whatever the zone, the record can be written (an invalid zone used to crash the writer).
    QVERIFY(!TestStreams::streamed(info).isEmpty());
}

void TestMyNtpInfo::invalidDateTimeIsIgnored()
{
    MyNtpInfo info;
    const QDateTime kept = info.getDateTime();
    info.setDateTime(QDateTime());
    QCOMPARE(info.getDateTime(), kept);
    // Date and time are fine here. The unknown zone alone makes the QDateTime invalid, and the
    // setter must ignore it just like a null one.
    info.setDateTime(QDateTime(QDate(2020, 1, 1), QTime(1, 0), QTimeZone("Mars/Olympus")));
    QCOMPARE(info.getDateTime(), kept);
}

void TestMyNtpInfo::comparison()
{
    const MyNtpInfo base;
    MyNtpInfo other = base;
    QVERIFY(other == base);
    // An added empty entry makes the lists differ, and so does letter case in the next check:
    // server names are compared as stored, not tidied up first.
    other.setServerList({QStringLiteral("pool.ntp.org"), QString()});
    QVERIFY(other != base);
    other = base;
    other.setServerList({QStringLiteral("POOL.NTP.ORG")});
    QVERIFY(other != base);
    other = base;
    other.setEnabled(false);
    QVERIFY(other != base);
    other = base;
    other.setSynchronized(true);
    QVERIFY(other != base);
    other = base;
    // One millisecond is enough, so equality does not round the date-time to seconds.
    other.setDateTime(base.getDateTime().addMSecs(1));
    QVERIFY(other != base);
}

void TestMyNtpInfo::pointerForms()
{
    TestRecords::checkPointerForms(reportedNtpTstNtp());
}

void TestMyNtpInfo::goldenFrame()
{
    const MyNtpInfo reported = reportedNtpTstNtp();
    // The frame has 104 bytes. Later tests cut and patch it at fixed distances from either end, so
    // a change of its layout or texts means adjusting those offsets too.
    QCOMPARE(TestStreams::streamed(reported).toHex(), QByteArray(ReportedNtpHexTstNtp));

    QDataStream::Status status = QDataStream::Ok;
    const MyNtpInfo read = TestStreams::readInto(QByteArray::fromHex(ReportedNtpHexTstNtp), MyNtpInfo(), status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read, reported);
}

void TestMyNtpInfo::readsVersionOneWithoutDateTime()
{
    const QByteArray bytes = TestStreams::written([](QDataStream& out) {
        // A version 1 record ends after the server list. The reader must stop there and not wait
        // for a date-time, or the status would become ReadPastEnd.
        out << qint32(1) << false << QByteArray("Asia/Tokyo") << true << QList<QString>{QStringLiteral("a"), QStringLiteral("b")};
    });
    MyNtpInfo target;
    // Set in UTC so that the move to the zone read is visible: 02:02 UTC becomes 02:02 in Tokyo,
    // which is 17:02 UTC on the day before.
    target.setDateTime(QDateTime(QDate(2022, 2, 2), QTime(2, 2), Qt::UTC));
    QDataStream::Status status = QDataStream::Ok;
    const MyNtpInfo read = TestStreams::readInto(bytes, target, status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.getEnabled(), false);
    QCOMPARE(read.getTimeZone(), QByteArray("Asia/Tokyo"));
    QCOMPARE(read.getSynchronized(), true);
    QCOMPARE(read.getServerList(), (QList<QString>{QStringLiteral("a"), QStringLiteral("b")}));
    // Its date and clock time, moved into the zone read.
    QCOMPARE(read.getDateTime().date(), QDate(2022, 2, 2));
    QCOMPARE(read.getDateTime().time(), QTime(2, 2));
    QCOMPARE(read.getDateTime().timeZone(), QTimeZone("Asia/Tokyo"));
}

void TestMyNtpInfo::nullDateTimeKeepsTheStoredOne()
{
    MyNtpInfo stored;
    MyNtpInfo target;
    target.setDateTime(QDateTime(QDate(2022, 2, 2), QTime(2, 2), QTimeZone("Europe/Brussels")));
    const QByteArray bytes = TestStreams::written([&](QDataStream& out) {
        // The zone equals the one the target's date-time is in, so setting it changes nothing and
        // any difference would have to come from the null date-time.
        out << qint32(2) << true << QByteArray("Europe/Brussels") << false << QList<QString>() << QDateTime();
    });
    QDataStream::Status status = QDataStream::Ok;
    const MyNtpInfo read = TestStreams::readInto(bytes, target, status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.getDateTime(), target.getDateTime());
}

void TestMyNtpInfo::readDateTimeAsStored_data()
{
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QDateTime>("stored");

    // On this date many European zones skip from 02:00 to 03:00. On a machine set to one of them,
    // the local row names a clock time that does not exist.
    const QDate date(2023, 3, 26);
    const QTime time(2, 30, 15);
    // Covers the forms a QDateTime is stored in: named zone, UTC, fixed offset, here -18000
    // seconds, local time, and null. Combined with three zone ids they give 15 rows.
    const struct
    {
        const char* name;
        QDateTime dateTime;
    } dateTimes[] = {
        {"zone", QDateTime(date, time, QTimeZone("Asia/Tokyo"))},
        {"UTC", QDateTime(date, time, Qt::UTC)},
        {"offset", QDateTime(date, time, Qt::OffsetFromUTC, -5 * 3600)},
        {"local", QDateTime(date, time, Qt::LocalTime)},
        {"null", QDateTime()},
    };
    // Ids that name no zone are refused (refusedRecordsChangeNothing).
    for (const QByteArray& zoneId : {QByteArray("Europe/Paris"), QByteArray("Asia/Tokyo"), QByteArray()}) {
        // Pairs each id with each date-time, since the zone is applied first and a date-time that
        // follows must win over it, even when its own zone is a different one.
        for (const auto& dateTime : dateTimes) {
            // Gives tags such as "Europe/Paris, offset". An empty id gets a text of its own, so
            // that its rows can be told apart in the log. newRow() copies the tag, so the
            // temporary may go afterwards.
            QTest::newRow(QByteArray(zoneId.isEmpty() ? "empty id" : zoneId.constData())
                              .append(", ")
                              .append(dateTime.name)
                              .constData())
                << zoneId << dateTime.dateTime;
        }
    }
}

// The record read is the one the setters give in the stream's order: the
// zone, then the date-time read (which a null one leaves alone).
void TestMyNtpInfo::readDateTimeAsStored()
{
    QFETCH(QByteArray, zoneId);
    QFETCH(QDateTime, stored);

    MyNtpInfo target;
    // Differs from the stored values in date, clock time and zone. For a null date-time with
    // Europe/Paris, the result is therefore 2021-07-08 09:10:11 in Paris.
    target.setDateTime(QDateTime(QDate(2021, 7, 8), QTime(9, 10, 11), QTimeZone("America/New_York")));
    const QByteArray bytes = TestStreams::written([&](QDataStream& out) {
        out << qint32(2) << false << zoneId << true << QList<QString> {QStringLiteral("a")} << stored;
    });
    QDataStream::Status status = QDataStream::Ok;
    const MyNtpInfo read = TestStreams::readInto(bytes, target, status);
    QCOMPARE(status, QDataStream::Ok);

    // The setters must be called in this order. With setTimeZone() after setDateTime(), the stored
    // date-time would be moved into the record's zone, and the expectation would be wrong.
    MyNtpInfo expected = target;
    expected.setEnabled(false);
    expected.setTimeZone(zoneId);
    expected.setSynchronized(true);
    expected.setServerList({QStringLiteral("a")});
    expected.setDateTime(stored);
    QCOMPARE(read, expected);
    QCOMPARE(read.getTimeZone(), zoneId);
    const QDateTime got = read.getDateTime();
    const QDateTime want = expected.getDateTime();
    QCOMPARE(got, want);
    // QDateTime equality compares instants only, so 02:00 UTC equals 11:00 in Tokyo. Spec, offset,
    // zone id, date and clock time are therefore checked one by one.
    QCOMPARE(got.timeSpec(), want.timeSpec());
    QCOMPARE(got.offsetFromUtc(), want.offsetFromUtc());
    QCOMPARE(got.timeZone().id(), want.timeZone().id());
    QCOMPARE(got.date(), want.date());
    QCOMPARE(got.time(), want.time());
}

void TestMyNtpInfo::emptyServerList()
{
    MyNtpInfo info;
    info.setServerList({});
    // The offset below adds up version 4, enabled flag 1, id length 4, id 15 and synchronised flag
    // 1, so the count starts at byte 25.
    const QByteArray bytes = TestStreams::streamed(info);
    // Count 0 right after the zone and the flag.
    QCOMPARE(bytes.mid(4 + 1 + 4 + 15 + 1, 4).toHex(), QByteArray("00000000"));
    QDataStream::Status status = QDataStream::Ok;
    const MyNtpInfo read = TestStreams::readInto(bytes, MyNtpInfo(), status);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(read.getServerList().isEmpty());
    QCOMPARE(read, info);
}

void TestMyNtpInfo::refusedRecordsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("log");

    const QByteArray golden = QByteArray::fromHex(ReportedNtpHexTstNtp);
    QTest::newRow("version 3") << QByteArray::fromHex("00000003") + golden.mid(4)
                               << int(QDataStream::ReadCorruptData) << "!! version of MyNtpInfo not handled 3";
    // Only the version is present. It must be judged before more is read, otherwise the status
    // would be ReadPastEnd.
    QTest::newRow("version 0") << QByteArray::fromHex("00000000") << int(QDataStream::ReadCorruptData)
                               << "!! version of MyNtpInfo not handled 0";
    // Three bytes short, so the cut falls inside the zone id at the end of the date-time, the very
    // last part to be read.
    QTest::newRow("cut in the date-time") << golden.left(golden.size() - 3) << int(QDataStream::ReadPastEnd)
                                          << QString();
    // The server name starts at byte 33 and needs 24 bytes, but only 7 are left.
    QTest::newRow("cut in a server name") << golden.left(40) << int(QDataStream::ReadPastEnd) << QString();
    // The empty zone id is accepted here; it is the count of 2147483647 servers with nothing
    // behind it that fails. The reader must notice the end of the data and not reserve room for
    // the claimed number.
    QTest::newRow("server count beyond the data")
        << QByteArray::fromHex("00000002" "01" "00000000" "00" "7fffffff") << int(QDataStream::ReadPastEnd)
        << QString();
    // A date-time zone id of a shape no zone has.
    QByteArray badZone = golden;
    // The last 30 bytes are the id and the 4 before them its length, now 14 for 7 UTF-16 units.
    // Both offsets use golden.size(), which stays valid after the first replacement has shortened
    // badZone.
    badZone.replace(golden.size() - 30, 30, QByteArray::fromHex("004d006100720073002f002e002e"));
    badZone.replace(golden.size() - 34, 4, QByteArray::fromHex("0000000e"));
    QTest::newRow("date-time in a zone of another shape") << badZone << int(QDataStream::ReadCorruptData)
                                                          << QString();
    // The framework cuts a zone id at its first zero: such an id would be
    // shown as another zone, and go back to the master as it came. An id of
    // a shape no zone has is damage too.
    const struct
    {
        const char* name;
        // Ids with zero bytes inside are built with an explicit length, because a QByteArray made
        // from plain text stops at the first zero and would lose the part under test.
        QByteArray id;
    } zoneIds[] = {
        {"zone id with zeros after UTC", QByteArray("UTC\0\0ji(\0\0", 10)},
        {"zone id with a zero at its end", QByteArray("Europe/Brussels\0", 16)},
        {"zone id of a zero", QByteArray(1, '\0')},
        {"zone id of another shape", QByteArray("Nowhere/../Land")},
        {"zone id of another shape, with a date-time", QByteArray("Europe/!russels")},
    };
    for (const auto& zone : zoneIds) {
        // The row's name decides: only one ending in "date-time" gets a real one. The others carry
        // a null date-time, so the refusal must come from the zone id itself and not from the
        // date-time after it.
        const bool withDateTime = QByteArray(zone.name).endsWith("date-time");
        const QByteArray bytes = TestStreams::written([&](QDataStream& out) {
            out << qint32(2) << true << zone.id << true << QList<QString> {QStringLiteral("pool.ntp.org")}
                << (withDateTime ? QDateTime(QDate(2024, 3, 5), QTime(10, 20), Qt::UTC) : QDateTime());
        });
        QTest::newRow(zone.name) << bytes << int(QDataStream::ReadCorruptData) << QString();
    }
}

void TestMyNtpInfo::refusedRecordsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, log);

    // Only the version rows log a message. It has to be announced before the read, and the test
    // fails if it does not come.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    const MyNtpInfo before;
    QDataStream::Status got = QDataStream::Ok;
    const MyNtpInfo after = TestStreams::readInto(bytes, before, got);
    QCOMPARE(int(got), status);
    // Both are default records unless the reader has taken over a field, so this fails if even the
    // flags or the zone read before the damage get through.
    QCOMPARE(after, before);
}

void TestMyNtpInfo::unknownZonesKeptAsStored_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QString>("dateTimeZone");

    // Well-formed ids this computer's zone database lacks: a newer database
    // may hold them, as "Europe/Kyiv" came in 2022.
    const QByteArray golden = QByteArray::fromHex(ReportedNtpHexTstNtp);
    QByteArray unknownDateTimeZone = golden;
    // Patched into the bytes, because a QDateTime made with an unknown zone is invalid and could
    // not serve to write one. The new id takes 24 bytes, 0x18, in place of 30.
    unknownDateTimeZone.replace(golden.size() - 30, 30,
                                QByteArray::fromHex("004d006100720073002f004f006c0079006d007000750073"));
    unknownDateTimeZone.replace(golden.size() - 34, 4, QByteArray::fromHex("00000018"));
    QTest::newRow("date-time in a zone unknown here")
        << unknownDateTimeZone << QByteArray("Europe/Brussels") << QStringLiteral("Mars/Olympus");
    const auto record = [](const QByteArray& zoneId, const QDateTime& dateTime) {
        return TestStreams::written([&](QDataStream& out) {
            out << qint32(2) << true << zoneId << true << QList<QString>{QStringLiteral("pool.ntp.org")} << dateTime;
        });
    };
    const QDateTime utc(QDate(2024, 3, 5), QTime(10, 20), Qt::UTC);
    // Only the record's own zone is unknown. The date-time is in UTC and stays usable, so no
    // unknown zone is expected for it.
    QTest::newRow("zone id unknown here") << record("Nowhere/Land", utc) << QByteArray("Nowhere/Land") << QString();
    QByteArray both = record("Mars/Olympus", QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), QTimeZone("Asia/Tokyo")));
    // Asia/Tokyo takes the last 20 bytes and is replaced by 24.
    both.replace(both.size() - 20, 20, QByteArray::fromHex("004d006100720073002f004f006c0079006d007000750073"));
    // both has grown by 4 bytes, so the length that stood 24 bytes from the end is now 28 from it.
    // The order of the two replacements matters for this offset.
    both.replace(both.size() - 28, 4, QByteArray::fromHex("00000018"));
    QTest::newRow("zone and date-time unknown here") << both << QByteArray("Mars/Olympus")
                                                     << QStringLiteral("Mars/Olympus");
}

// Read, kept and written back byte for byte; a known zone set later takes
// the stored date and clock time.
void TestMyNtpInfo::unknownZonesKeptAsStored()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, zoneId);
    QFETCH(QString, dateTimeZone);

    QDataStream::Status status = QDataStream::Ok;
    const MyNtpInfo read = TestStreams::readInto(bytes, MyNtpInfo(), status);
    QCOMPARE(int(status), int(QDataStream::Ok));
    QCOMPARE(read.getTimeZone(), zoneId);
    QCOMPARE(read.getServerList(), QList<QString>{QStringLiteral("pool.ntp.org")});
    QCOMPARE(read.getUnknownZoneDateTime().zoneId, dateTimeZone);
    // A date-time whose zone is unknown here is held apart, in getUnknownZoneDateTime(), and
    // getDateTime() then gives an invalid value. Callers have to look at both.
    QCOMPARE(read.getDateTime().isValid(), dateTimeZone.isEmpty());
    QCOMPARE(TestStreams::streamed(read).toHex(), bytes.toHex());
    // The copy must carry the unknown zone's date-time along as well.
    QCOMPARE(MyNtpInfo(read), read);

    // Works on a copy, so that read is still there in its stored form for the last comparison.
    MyNtpInfo moved = read;
    moved.setTimeZone("Asia/Tokyo");
    QVERIFY(moved.getUnknownZoneDateTime().isNull());
    // The rows with an unknown date-time zone hold 10:20:30 and must show it in Tokyo time. The
    // row left out holds 10:20:00 in UTC.
    if (!dateTimeZone.isEmpty()) {
        QCOMPARE(moved.getDateTime(), QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), QTimeZone("Asia/Tokyo")));
        QVERIFY(moved != read);
    }
}

void TestMyNtpInfo::debugText()
{
    QString text;
    QDebug(&text) << reportedNtpTstNtp();
    // Only the start and the closing bracket are checked: what QDateTime prints after the seconds
    // is left open. The second argument shows the whole text on failure.
    QVERIFY2(text.startsWith(QStringLiteral("(Enabled: true, time zone: Europe/Brussels, sync'ed: true, "
                                            "servers: (pool.ntp.org), datetime: QDateTime(2024-03-05 10:20:30")),
             qPrintable(text));
    QVERIFY(text.trimmed().endsWith(QLatin1Char(')')));
}

void TestMyNtpInfo::variantMadeBeforeRegistrationStillStreams()
{
    TestRecords::checkStreamsWhenNameKnownEarly(reportedNtpTstNtp(), "MyNtpInfo");
}

void TestMyNtpInfo::listRoundTrip()
{
    // Two different records, one after the other, so a record that reads too much or too little
    // spoils the next.
    const QList<MyNtpInfo> list{reportedNtpTstNtp(), MyNtpInfo()};
    const QByteArray bytes = TestStreams::streamed(list);
    QDataStream in(bytes);
    // Fixes the stream format, so that the result does not hang on the default of the Qt in use.
    in.setVersion(QDataStream::Qt_5_15);
    QList<MyNtpInfo> read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read, list);

    // A count beyond the data leaves the list as it was.
    QDataStream cut(QByteArray::fromHex("0000ffff00000002"));
    // The count says 65535 records, but only four bytes follow: the version 2 of the first one.
    // Qt's stock reading of a QList empties the list first, so the record count below also checks
    // that the old content is kept or put back.
    QList<MyNtpInfo> kept{MyNtpInfo()};
    cut >> kept;
    // Running out of data must still be reported, although the list looks as if nothing had
    // happened; the status is the caller's only sign.
    QCOMPARE(cut.status(), QDataStream::ReadPastEnd);
    QCOMPARE(kept.size(), 1);
}

AMBERVAULT_TEST_APPLESS(TestMyNtpInfo)
#include "tst_myntpinfo.moc"
