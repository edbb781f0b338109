/*
 * Feeds hand-built and framework-written bytes to the stream readers and checks what they return,
 * the stream status they leave, how far they read and what became of the target variable. The
 * helpers at the top build the byte strings; the _data functions list them with the expected
 * outcome, and QtTest runs the matching test once for each row. Targets start from a marker value
 * such as 99 or a day in 1999, which shows whether a reader wrote to them. Statuses and results
 * travel through the tables as int.
 */
#include "core/foundation/mybytereader.h"
#include "core/foundation/mystreamtools.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDateTime>
#include <QTimeZone>
#include <QVersionNumber>
#include <QtTest>

#include <climits>
#include <limits>

namespace {

// The framework's date-time form with a spec byte and whatever follows it.
QByteArray dateTimeBytesMyStreamTools(qint8 spec, const QByteArray& tail = QByteArray())
{
    return TestStreams::written([&](QDataStream& out) {
               // The spec byte uses the numbers of Qt::TimeSpec: 0 is local time, 1 is UTC, 2 is
               // an offset that follows in the tail as a qint32, and 3 is a zone whose text
               // follows there.
               out << QDate(2024, 5, 1) << QTime(8, 30) << spec;
           })
        + tail;
}

// The framework's date-time form for a day number, as a master may send one.
QByteArray dayDateTimeBytesMyStreamTools(qint64 julianDay, qint8 spec, const QByteArray& tail = QByteArray())
{
    // The day goes out as a bare number with midnight as the time, so a day that no date-time can
    // hold reaches the reader unchanged.
    return TestStreams::written([&](QDataStream& out) { out << julianDay << quint32(0) << spec; }) + tail;
}

QByteArray offsetMyStreamTools(qint32 offset)
{
    return TestStreams::written([&](QDataStream& out) { out << offset; });
}

// 1970-01-01, and the days on either side of it a date-time holds.
constexpr qint64 EpochDayMyStreamTools = 2440588;
// A date-time counts milliseconds in a qint64, and a day has 86400000 of them: the quotient is
// 106751991167 days. The two days taken off leave room at either end for the time of day and an
// offset of up to 14 hours.
constexpr qint64 DayReachMyStreamTools = std::numeric_limits<qint64>::max() / 86400000 - 2;

QByteArray textMyStreamTools(const QString& text)
{
    return TestStreams::streamed(text);
}

struct DateTimeRead
{
    QDateTime value;
    int status = QDataStream::Ok;
    bool ok = false;
    bool atEnd = false;
};

DateTimeRead readDateTimeMyStreamTools(const QByteArray& bytes)
{
    DateTimeRead read;
    // A successful read must replace this value and a refused one must leave it; dateTimeRefused
    // compares with the same date and time, so change both together.
    read.value = QDateTime(QDate(1999, 1, 1), QTime(1, 1), Qt::UTC);
    QDataStream in(bytes);
    // Fixed, so that the layout expected does not move with the Qt version the test is built with.
    in.setVersion(QDataStream::Qt_5_15);
    read.ok = MyStreamTools::readDateTime(in, read.value);
    read.status = in.status();
    // Lets the round trip prove that no byte of the value was left unread.
    read.atEnd = in.atEnd();
    return read;
}

} // namespace

class TestMyStreamTools : public QObject
{
    Q_OBJECT

private slots:
    void readVersion_data();
    void readVersion();
    void readVersionFromBytes_data();
    void readVersionFromBytes();
    void readVersionOrOlderForm_data();
    void readVersionOrOlderForm();
    void dateTimeRoundTrip_data();
    void dateTimeRoundTrip();
    void dateTimeRefused_data();
    void dateTimeRefused();
    void dateAndTimeRefused_data();
    void dateAndTimeRefused();
    void versionNumber_data();
    void versionNumber();
};

void TestMyStreamTools::readVersion_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint32>("version");
    // Whether the refusal counts as a record a newer writer wrote.
    QTest::addColumn<bool>("newer");

    // The ff after the version is there to be left alone: the position must be 4 although a fifth
    // byte exists.
    QTest::newRow("known") << QByteArray::fromHex("00000002ff") << int(MyStreamTools::VersionKnown)
                           << int(QDataStream::Ok) << 2 << false;
    // 3 lies above the highest known version, 2, and so counts as newer. The 0 and -1 of the next
    // rows are just as unknown but do not count. In all three the value read is still handed out.
    QTest::newRow("unknown") << QByteArray::fromHex("00000003ff") << int(MyStreamTools::VersionUnknown)
                             << int(QDataStream::ReadCorruptData) << 3 << true;
    QTest::newRow("zero") << QByteArray::fromHex("00000000") << int(MyStreamTools::VersionUnknown)
                          << int(QDataStream::ReadCorruptData) << 0 << false;
    QTest::newRow("negative") << QByteArray::fromHex("ffffffff") << int(MyStreamTools::VersionUnknown)
                              << int(QDataStream::ReadCorruptData) << -1 << false;
    // Two bytes cannot fill a qint32, so there is no version to report and the variable keeps its
    // 99.
    QTest::newRow("cut") << QByteArray::fromHex("0000") << int(MyStreamTools::VersionUnreadable)
                         << int(QDataStream::ReadPastEnd) << 99 << false;
}

void TestMyStreamTools::readVersion()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(int, status);
    QFETCH(qint32, version);
    QFETCH(bool, newer);

    QDataStream in(bytes);
    qint32 read = 99;
    // The counter carries on from row to row, so the test looks at the difference and not at the
    // value.
    const quint64 newerBefore = MyStreamTools::newerVersionsRefused();
    QCOMPARE(int(MyStreamTools::readVersion(in, read, {1, 2})), result);
    QCOMPARE(MyStreamTools::newerVersionsRefused() - newerBefore, quint64(newer ? 1 : 0));
    QCOMPARE(int(in.status()), status);
    QCOMPARE(read, version);
    // Only the version is consumed: what follows is never read from its middle.
    QCOMPARE(in.device()->pos(), qint64(qMin(4, bytes.size())));
}

void TestMyStreamTools::readVersionFromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("failedBefore");

    // In "byte-swapped" a reader that took the bytes in the wrong order would see the known
    // version 1. "high bit" is negative when read as signed but is a known version in the unsigned
    // comparison.
    const QList<QPair<const char*, QByteArray>> blocks = {
        {"first known", QByteArray::fromHex("00000001ff")}, {"second known", QByteArray::fromHex("00000002")},
        {"unknown", QByteArray::fromHex("0000000300")},     {"negative", QByteArray::fromHex("ffffffff")},
        {"high bit", QByteArray::fromHex("80000001")},     {"byte-swapped", QByteArray::fromHex("01000000")},
    };
    for (const auto& block : blocks) {
        // Each block is cut at every length, from empty to whole. The five bytes of "first known"
        // give six lengths and, with and without an earlier failure, twelve rows.
        for (int length = 0; length <= block.second.size(); ++length) {
            QTest::addRow("%s, %d bytes", block.first, length) << block.second.left(length) << false;
            QTest::addRow("%s, %d bytes, failed before", block.first, length) << block.second.left(length) << true;
        }
    }
}

// Read straight from the bytes, a version gives the answer, value, status and
// position the stream gives, for signed and unsigned versions.
namespace {

// The stream's answer is the reference here; no row states an expected result. Known versions are
// passed in the type under test, so that signed and unsigned comparisons are both covered.
template <typename Version>
void compareVersionReadsMyStreamTools(const QByteArray& bytes, QDataStream::Status failedWith,
                                      std::initializer_list<Version> known)
{
    QDataStream stream(bytes);
    MyByteReader reader(bytes);
    // Both sources start in the same failed state, to show that the byte reader treats an earlier
    // error as the stream does.
    if (failedWith != QDataStream::Ok) {
        stream.setStatus(failedWith);
        reader.setStatus(failedWith);
    }
    Version fromStream = 99;
    Version fromReader = 99;
    const quint64 beforeReader = MyStreamTools::newerVersionsRefused();
    const int readerResult = int(MyStreamTools::readVersion(reader, fromReader, known));
    // Taken between the two reads, because both add to the same counter: the difference before
    // this point belongs to the reader, the one after it to the stream.
    const quint64 beforeStream = MyStreamTools::newerVersionsRefused();
    QCOMPARE(readerResult, int(MyStreamTools::readVersion(stream, fromStream, known)));
    QCOMPARE(beforeStream - beforeReader, MyStreamTools::newerVersionsRefused() - beforeStream);
    QCOMPARE(fromReader, fromStream);
    QCOMPARE(int(reader.status()), int(stream.status()));
    QCOMPARE(reader.position(), stream.device()->pos());
}

} // namespace

void TestMyStreamTools::readVersionFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, failedBefore);

    // The signed and the unsigned run start from different errors, so both kinds of earlier
    // failure are compared.
    compareVersionReadsMyStreamTools<qint32>(bytes, failedBefore ? QDataStream::ReadCorruptData : QDataStream::Ok,
                                             {1, 2});
    // A failed QCOMPARE returns from the helper alone, so the failure has to be asked for here to
    // keep the second comparison from running.
    if (QTest::currentTestFailed())
        return;
    compareVersionReadsMyStreamTools<quint32>(bytes, failedBefore ? QDataStream::ReadPastEnd : QDataStream::Ok,
                                              {2u, 0x80000001u});
}

void TestMyStreamTools::readVersionOrOlderForm_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("olderForm");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("pos");
    QTest::addColumn<bool>("newer");

    // Known 2 and 3; an older record starts with its inner version, 0 or 1.
    QTest::newRow("known") << QByteArray::fromHex("00000003ff") << int(MyStreamTools::VersionKnown) << false
                           << int(QDataStream::Ok) << qint64(4) << false;
    // An older form is a success too, but the position goes back to 0: those four bytes are the
    // start of the older record, whose own reader needs them.
    QTest::newRow("older form, 1") << QByteArray::fromHex("00000001ff") << int(MyStreamTools::VersionKnown) << true
                                   << int(QDataStream::Ok) << qint64(0) << false;
    QTest::newRow("older form, 0") << QByteArray::fromHex("00000000") << int(MyStreamTools::VersionKnown) << true
                                   << int(QDataStream::Ok) << qint64(0) << false;
    QTest::newRow("unknown") << QByteArray::fromHex("00000004ff") << int(MyStreamTools::VersionUnknown) << false
                             << int(QDataStream::ReadCorruptData) << qint64(4) << true;
    // -1 is below the older form's limit of 1 as well, so this row pins that negative numbers are
    // sorted out before that comparison counts.
    QTest::newRow("negative is unknown, not older")
        << QByteArray::fromHex("ffffffff") << int(MyStreamTools::VersionUnknown) << false
        << int(QDataStream::ReadCorruptData) << qint64(4) << false;
    // The same two bytes leave ReadPastEnd after readVersion but ReadCorruptData here.
    QTest::newRow("cut") << QByteArray::fromHex("0000") << int(MyStreamTools::VersionUnreadable) << false
                         << int(QDataStream::ReadCorruptData) << qint64(2) << false;
}

void TestMyStreamTools::readVersionOrOlderForm()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(bool, olderForm);
    QFETCH(int, status);
    QFETCH(qint64, pos);
    QFETCH(bool, newer);

    QDataStream in(bytes);
    qint32 read = 99;
    // Starts as the opposite of what is expected, so the call has to set it in every row, also
    // when it fails.
    bool older = !olderForm;
    const quint64 newerBefore = MyStreamTools::newerVersionsRefused();
    // 2 and 3 are the known versions, and 1 is the highest number still taken for an older form.
    QCOMPARE(int(MyStreamTools::readVersionOrOlderForm(in, read, {2, 3}, 1, older)), result);
    QCOMPARE(MyStreamTools::newerVersionsRefused() - newerBefore, quint64(newer ? 1 : 0));
    QCOMPARE(older, olderForm);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(in.device()->pos(), pos);
}

void TestMyStreamTools::dateTimeRoundTrip_data()
{
    QTest::addColumn<QDateTime>("value");

    QTest::newRow("local") << QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::LocalTime);
    QTest::newRow("UTC") << QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::UTC);
    QTest::newRow("offset") << QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::OffsetFromUTC, 5400);
    QTest::newRow("zone") << QDateTime(QDate(2024, 5, 1), QTime(8, 30), QTimeZone("Europe/Paris"));
    QTest::newRow("custom zone")
        << QDateTime(QDate(2024, 5, 1), QTime(8, 30),
                     QTimeZone("Site/Time", 7200, QStringLiteral("Site"), QStringLiteral("ST"), QLocale::France));
    QTest::newRow("null") << QDateTime();
    QTest::newRow("null time") << QDateTime(QDate(2024, 5, 1), QTime(), Qt::UTC);
    QTest::newRow("offset of 14 hours") << QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::OffsetFromUTC, 14 * 3600);
    QTest::newRow("offset of -14 hours") << QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::OffsetFromUTC, -14 * 3600);
    // The outermost days that must still be accepted. dateTimeRefused_data has the days one
    // further out, so the two tables fix the limit from both sides.
    const QDate last = QDate::fromJulianDay(EpochDayMyStreamTools + DayReachMyStreamTools);
    const QDate first = QDate::fromJulianDay(EpochDayMyStreamTools - DayReachMyStreamTools);
    QTest::newRow("last day a date-time holds") << QDateTime(last, QTime(23, 59, 59, 999), Qt::UTC);
    QTest::newRow("first day a date-time holds") << QDateTime(first, QTime(0, 0), Qt::UTC);
    QTest::newRow("last day, 14 hours ahead") << QDateTime(last, QTime(23, 59), Qt::OffsetFromUTC, 14 * 3600);
    QTest::newRow("first day, 14 hours behind") << QDateTime(first, QTime(0, 0), Qt::OffsetFromUTC, -14 * 3600);
}

void TestMyStreamTools::dateTimeRoundTrip()
{
    QFETCH(QDateTime, value);
    const DateTimeRead read = readDateTimeMyStreamTools(TestStreams::streamed(value));
    QVERIFY(read.ok);
    QCOMPARE(read.status, int(QDataStream::Ok));
    QVERIFY(read.atEnd);
    QCOMPARE(read.value, value);
    // Comparing date-times compares moments, so 08:30 UTC equals 10:30 at an offset of two hours.
    // The kind of time needs a check of its own.
    QCOMPARE(read.value.timeSpec(), value.timeSpec());
    // What was read can be written again: the framework's zone writer needs a real zone.
    QCOMPARE(TestStreams::streamed(read.value), TestStreams::streamed(value));
}

void TestMyStreamTools::dateTimeRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    // The framework writes this text where a zone's id would stand when the zone is a custom one.
    // The id, offset, two names, country and comment follow, in the order customZone writes them.
    const QByteArray custom = textMyStreamTools(QStringLiteral("OffsetFromUtc"));
    const auto customZone = [](const QString& id, qint32 offset, qint32 country) {
        return TestStreams::written([&](QDataStream& out) {
            out << id << offset << QStringLiteral("Name") << QStringLiteral("N") << country << QString();
        });
    };
    // Qt::TimeSpec ends at 3, so 4, 7 and -1 name no kind of time and nothing after them could be
    // interpreted.
    QTest::newRow("spec 4") << dateTimeBytesMyStreamTools(4) << int(QDataStream::ReadCorruptData);
    QTest::newRow("spec 7") << dateTimeBytesMyStreamTools(7) << int(QDataStream::ReadCorruptData);
    QTest::newRow("spec -1") << dateTimeBytesMyStreamTools(-1) << int(QDataStream::ReadCorruptData);
    QTest::newRow("unknown zone id") << dateTimeBytesMyStreamTools(3, textMyStreamTools(QStringLiteral("Nowhere/Atlantis")))
                                     << int(QDataStream::ReadCorruptData);
    QTest::newRow("zone id that is a path")
        << dateTimeBytesMyStreamTools(3, textMyStreamTools(QStringLiteral("/etc/passwd")))
        << int(QDataStream::ReadCorruptData);
    QTest::newRow("empty zone id") << dateTimeBytesMyStreamTools(3, textMyStreamTools(QString()))
                                   << int(QDataStream::ReadCorruptData);
    // 15 hours are 54000 seconds, above the 50400 of 14 hours. The limit thus holds for custom
    // zones as it does for plain offsets.
    QTest::newRow("custom zone beyond 14 hours")
        << dateTimeBytesMyStreamTools(3, custom + customZone(QStringLiteral("Far/Away"), 15 * 3600, 0))
        << int(QDataStream::ReadCorruptData);
    QTest::newRow("custom zone without id")
        << dateTimeBytesMyStreamTools(3, custom + customZone(QString(), 3600, 0)) << int(QDataStream::ReadCorruptData);
    QTest::newRow("custom zone of an unknown country")
        << dateTimeBytesMyStreamTools(3, custom + customZone(QStringLiteral("Far/Away"), 3600, 100000))
        << int(QDataStream::ReadCorruptData);
    // The length claims far more than the two bytes that follow, so this ends as missing data and
    // not as corrupt data.
    QTest::newRow("zone id longer than the data")
        << dateTimeBytesMyStreamTools(3, QByteArray::fromHex("7ffffffe0041")) << int(QDataStream::ReadPastEnd);
    // A string's length is given in bytes of UTF-16, two for each unit, so 3 is corrupt even
    // though three bytes are there.
    QTest::newRow("odd zone id length") << dateTimeBytesMyStreamTools(3, QByteArray::fromHex("00000003004100"))
                                        << int(QDataStream::ReadCorruptData);
    QTest::newRow("offset cut") << dateTimeBytesMyStreamTools(2, QByteArray::fromHex("0000"))
                                << int(QDataStream::ReadPastEnd);
    // Beyond the offsets a zone may have; the framework's arithmetic wraps
    // round on the largest.
    QTest::newRow("offset of 14 hours and a second")
        << dateTimeBytesMyStreamTools(2, offsetMyStreamTools(14 * 3600 + 1)) << int(QDataStream::ReadCorruptData);
    // One second beyond the -50400 that the round trip accepts.
    QTest::newRow("offset of -14 hours and a second")
        << dateTimeBytesMyStreamTools(2, offsetMyStreamTools(-14 * 3600 - 1)) << int(QDataStream::ReadCorruptData);
    QTest::newRow("offset of INT_MAX") << dateTimeBytesMyStreamTools(2, offsetMyStreamTools(INT_MAX))
                                       << int(QDataStream::ReadCorruptData);
    QTest::newRow("offset of INT_MIN") << dateTimeBytesMyStreamTools(2, offsetMyStreamTools(INT_MIN))
                                       << int(QDataStream::ReadCorruptData);
    // Days a date holds but a date-time does not: the framework gives another year.
    for (const qint8 spec : {qint8(Qt::LocalTime), qint8(Qt::UTC)}) {
        // Local time and UTC have nothing after the spec byte, so these bytes are complete and the
        // day alone causes the refusal.
        QTest::addRow("day after the last a date-time holds, spec %d", spec)
            << dayDateTimeBytesMyStreamTools(EpochDayMyStreamTools + DayReachMyStreamTools + 1, spec)
            << int(QDataStream::ReadCorruptData);
        QTest::addRow("day before the first a date-time holds, spec %d", spec)
            << dayDateTimeBytesMyStreamTools(EpochDayMyStreamTools - DayReachMyStreamTools - 1, spec)
            << int(QDataStream::ReadCorruptData);
    }
    // A QDate still holds this day number, so the refusal must come from the narrower range of a
    // date-time. This row and the next show that the range is also checked when an offset or a
    // zone follows.
    QTest::newRow("day far beyond, with an offset")
        << dayDateTimeBytesMyStreamTools(2 * DayReachMyStreamTools, 2, offsetMyStreamTools(3600))
        << int(QDataStream::ReadCorruptData);
    QTest::newRow("day far beyond, in a zone")
        << dayDateTimeBytesMyStreamTools(2 * DayReachMyStreamTools, 3, textMyStreamTools(QStringLiteral("Europe/Paris")))
        << int(QDataStream::ReadCorruptData);
    // Chopping one byte removes the spec, leaving a whole date and time without their kind.
    QTest::newRow("no spec") << dateTimeBytesMyStreamTools(0).chopped(1) << int(QDataStream::ReadPastEnd);
}

void TestMyStreamTools::dateTimeRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    const DateTimeRead read = readDateTimeMyStreamTools(bytes);
    QVERIFY(!read.ok);
    QCOMPARE(read.status, status);
    // The marker set before the read: a refused value must not be written even in part.
    QCOMPARE(read.value, QDateTime(QDate(1999, 1, 1), QTime(1, 1), Qt::UTC));
}

void TestMyStreamTools::dateAndTimeRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isDate");
    QTest::addColumn<int>("status");

    QTest::newRow("day beyond the calendar") << QByteArray::fromHex("7fffffffffffffff") << true
                                             << int(QDataStream::ReadCorruptData);
    // One above the smallest qint64. That smallest number itself is how a null date is stored, as
    // the next row shows, so the two neighbours must be told apart.
    QTest::newRow("day before the calendar") << QByteArray::fromHex("8000000000000001") << true
                                             << int(QDataStream::ReadCorruptData);
    QTest::newRow("null day") << QByteArray::fromHex("8000000000000000") << true << int(QDataStream::Ok);
    // 05265c00 is 86400000 milliseconds, a full day and one more than a time can be; 05265bff
    // below is 23:59:59.999.
    QTest::newRow("time of 24 hours") << QByteArray::fromHex("05265c00") << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("last millisecond") << QByteArray::fromHex("05265bff") << false << int(QDataStream::Ok);
    // All ones is -1, the number a null time is stored as, so it is accepted although it lies
    // outside the day.
    QTest::newRow("null time") << QByteArray::fromHex("ffffffff") << false << int(QDataStream::Ok);
    QTest::newRow("time cut") << QByteArray::fromHex("0526") << false << int(QDataStream::ReadPastEnd);
}

void TestMyStreamTools::dateAndTimeRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isDate);
    QFETCH(int, status);

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    bool ok = false;
    if (isDate) {
        QDate date(2000, 1, 1);
        ok = MyStreamTools::readDate(in, date);
        // The one date row that succeeds is the null day, so success is compared with a null date.
        // A row with a real day would need an expected value of its own.
        QCOMPARE(date, ok ? QDate() : QDate(2000, 1, 1));
    } else {
        QTime time(1, 2);
        ok = MyStreamTools::readTime(in, time);
        // Two different times succeed, so the result is written again and compared with the input
        // instead of with a fixed value.
        if (ok)
            QCOMPARE(TestStreams::streamed(time), bytes);
        else
            QCOMPARE(time, QTime(1, 2));
    }
    QCOMPARE(ok, status == QDataStream::Ok);
    QCOMPARE(int(in.status()), status);
}

void TestMyStreamTools::versionNumber_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QVersionNumber>("expected");

    // Must equal the start value in versionNumber: the refused rows expect the target to be
    // unchanged.
    const QVersionNumber before(9, 9);
    QTest::newRow("three segments") << TestStreams::streamed(QVersionNumber(3, 2, 1)) << int(QDataStream::Ok)
                                    << QVersionNumber(3, 2, 1);
    QTest::newRow("none") << TestStreams::streamed(QVersionNumber()) << int(QDataStream::Ok) << QVersionNumber();
    // The framework's reader makes room for the count first: these asked for gigabytes.
    QTest::newRow("count all ones") << QByteArray::fromHex("ffffffff00") << int(QDataStream::ReadPastEnd) << before;
    // Announces three segments but carries one, so the segment that could be read must not reach
    // the target.
    QTest::newRow("count beyond the data") << QByteArray::fromHex("0000000300000001") << int(QDataStream::ReadPastEnd)
                                           << before;
}

void TestMyStreamTools::versionNumber()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QVersionNumber, expected);

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVersionNumber version(9, 9);
    // The return value and the stream status have to agree: true exactly when the status is still
    // Ok.
    QCOMPARE(MyStreamTools::readVersionNumber(in, version), status == QDataStream::Ok);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(version, expected);
}

AMBERVAULT_TEST_APPLESS(TestMyStreamTools)
#include "tst_mystreamtools.moc"
