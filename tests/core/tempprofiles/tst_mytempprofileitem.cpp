/*
 * Checks the slot and profile types for their defaults, equality, slot list edits, set point
 * lookup by time of day, and binary stream format. The small builders supply known profiles, and
 * hand-written byte strings fix the stored layout in both directions. The read tests start from an
 * object holding other values, so they show both that a good record replaces everything and that a
 * failed read changes nothing. Time stamps come from the clock in MyDateTime, which the test class
 * holds at Now. A test that moves the clock puts it back to Now for the tests after it.
 */
#include "core/foundation/mydatetime.h"
#include "core/tempprofiles/mytempplageitem.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QTimeZone>
#include <QtTest>

namespace {

// Three distinct moments of one day, so a check can tell where a stamp came from: Stamp (06:30) is
// set by hand, Now (09:00) is the usual fixed clock, and Later (10:00) is the moved clock. Being
// UTC, they give the same stream bytes in whatever zone the computer is set to.
const QDateTime Now(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
const QDateTime Later(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
const QDateTime Stamp(QDate(2026, 3, 2), QTime(6, 30), Qt::UTC);

MyTempPlageItem plage(const QTime& begin, double setPoint)
{
    MyTempPlageItem item;
    item.setTimeBegin(begin);
    item.setTemperature(setPoint);
    return item;
}

// The Monday plan of the examples: 20.0 from 06:00, 17.0 from 22:00.
QList<MyTempPlageItem> mondayPlages()
{
    // Listed by ascending begin time, because setPlages stores the list as given and the golden
    // bytes hold the slots in this order.
    return {plage(QTime(6, 0), 20.0), plage(QTime(22, 0), 17.0)};
}

MyTempProfileItem mondayProfile()
{
    MyTempProfileItem profile;
    profile.setId(3);
    profile.setName(QStringLiteral("Monday"));
    profile.setPlages(mondayPlages());
    // Must follow setPlages, which stamps the profile with the current clock. The other way round,
    // the profile would carry Now instead of Stamp, and its bytes would no longer match
    // ProfileGolden.
    profile.setLastProfileUpdateTime(Stamp);
    profile.zv2_setOffset(5);
    return profile;
}

// A profile unlike every record read in these tests, to see that a failed read
// leaves it alone.
MyTempProfileItem oldProfile()
{
    MyTempProfileItem profile;
    profile.setId(9);
    profile.setName(QStringLiteral("Old"));
    profile.setPlages({plage(QTime(7, 0), 18.5)});
    // Set after setPlages for the same reason as in mondayProfile. Later also differs from the
    // stamp in ProfileGolden, so a failed read that had already taken over the stamp would show.
    profile.setLastProfileUpdateTime(Later);
    profile.zv2_setOffset(7);
    return profile;
}

// Slot 06:30:15 at 20.5, version 1.
const QByteArray PlageGolden = QByteArray::fromHex("00000001"
                                                   "4034800000000000"
                                                   "061e0f");

// mondayProfile(), version 1.
const QByteArray ProfileGolden = QByteArray::fromHex("00000001"                 // version
                                                     "00000003"                 // id
                                                     "0000000c"                 // name, UTF-16
                                                     "004d006f006e006400610079" //
                                                     "00000002"                 // slot count
                                                     "00000001"
                                                     "4034000000000000"
                                                     "060000" // 06:00 at 20.0
                                                     "00000001"
                                                     "4031000000000000"
                                                     "160000"           // 22:00 at 17.0
                                                     "0000000000258dae" // 2026-03-02
                                                     "01650e40"         // 06:30 in ms
                                                     "01"               // UTC
                                                     "00000005");       // zv2 offset

// Builds a profile record with a chosen version and id 3, followed by raw bytes. Those bytes begin
// at the name length, so a caller can damage the name or the slot count while the header stays
// readable.
QByteArray profileBytes(qint32 version, const QByteArray& afterId)
{
    return TestStreams::written([&](QDataStream& out) { out << version << qint32(3); })
        + afterId;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared, with initTestCase first and
// cleanupTestCase last. A slot whose name ends in _data fills the table for the test of the same
// name, which then runs once per row, so both names must be changed together.
class TestMyTempProfileItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void defaults();
    void plageEquality_data();
    void plageEquality();
    void profileEquality_data();
    void profileEquality();
    void copyKeepsOwnReferenceCount();
    void getPlageOutOfRange_data();
    void getPlageOutOfRange();
    void addPlageKeepsOrderAndStampsOnlyAppends();
    void setPlagesAndClear();

    void setPointAt_data();
    void setPointAt();
    void keepSetPointChangesOnlyTheTime();
    void emptyProfileHasNoSetPoint();

    void plageGolden_data();
    void plageGolden();
    void profileGolden();
    void profileLittleEndianRoundTrip();
    void variantCarriesRegisteredName();
    void unknownVersionLeavesObject_data();
    void unknownVersionLeavesObject();
    void truncatedPlage_data();
    void truncatedPlage();
    void truncatedProfile_data();
    void truncatedProfile();
    void damagedProfile_data();
    void damagedProfile();
    void hostileUpdateStamp_data();
    void hostileUpdateStamp();
};

void TestMyTempProfileItem::initTestCase()
{
    // Holds the clock for the whole class. Without it, the checks that expect a stamp of exactly
    // Now would depend on the moment the test runs.
    MyDateTime::setFixed(Now);
}

void TestMyTempProfileItem::cleanupTestCase()
{
    // Releases the clock, which is state shared beyond this class.
    MyDateTime::clearFixed();
}

void TestMyTempProfileItem::defaults()
{
    const MyTempPlageItem slot;
    QCOMPARE(slot.getTemperature(), 0.0);
    QVERIFY(slot.getTimeBegin().isNull());

    const MyTempProfileItem profile;
    QCOMPARE(profile.getId(), -1);
    QCOMPARE(profile.zv2_getOffset(), -1);
    QCOMPARE(profile.getPlageCount(), 0);
    QVERIFY(profile.getName().isEmpty());
    // A new profile is stamped by the clock at construction, so its update time is not null even
    // though it holds no slots.
    QCOMPARE(profile.getLastProfileUpdateTime(), Now);
    QCOMPARE(profile.ref.loadRelaxed(), 0);

    QCOMPARE(MyTempPlageItem::metatypeName(), "MyTempPlageItem");
    QCOMPARE(MyTempProfileItem::metatypeName(), "MyTempProfileItem");
    // The lookup by name succeeds just for types already registered with QMetaType. Queued signals
    // and streamed variants find their types by such names, so the pointer, shared pointer and
    // list forms are looked up too, not just the two plain types. On a failure, the missing name
    // is printed.
    for (const char* name : {"MyTempPlageItem", "MyTempPlageItem *", "const MyTempPlageItem *",
                             "QSharedPointer<MyTempPlageItem>", "QList<MyTempPlageItem>",
                             "QList<MyTempPlageItem *>", "QList<QSharedPointer<MyTempPlageItem>>",
                             "MyTempProfileItem", "MyTempProfileItem *", "const MyTempProfileItem *",
                             "QSharedPointer<MyTempProfileItem>", "QList<MyTempProfileItem>",
                             "QList<MyTempProfileItem *>", "QList<QSharedPointer<MyTempProfileItem>>"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

void TestMyTempProfileItem::plageEquality_data()
{
    QTest::addColumn<MyTempPlageItem>("a");
    QTest::addColumn<MyTempPlageItem>("b");
    QTest::addColumn<bool>("equal");

    // NaN is unequal to itself, so two slots built from the same NaN must compare unequal. This
    // pins down that the set points are compared as plain doubles.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("same") << plage(QTime(6, 0), 20.0) << plage(QTime(6, 0), 20.0) << true;
    QTest::newRow("both default") << MyTempPlageItem() << MyTempPlageItem() << true;
    QTest::newRow("set point") << plage(QTime(6, 0), 20.0) << plage(QTime(6, 0), 20.1) << false;
    QTest::newRow("begin") << plage(QTime(6, 0), 20.0) << plage(QTime(6, 0, 1), 20.0) << false;
    // QTime() is null, while QTime(0, 0) is a valid time. A slot without a begin time is therefore
    // different from one that begins at midnight.
    QTest::newRow("null and midnight") << plage(QTime(), 20.0) << plage(QTime(0, 0), 20.0) << false;
    QTest::newRow("NaN") << plage(QTime(6, 0), nan) << plage(QTime(6, 0), nan) << false;
}

void TestMyTempProfileItem::plageEquality()
{
    QFETCH(MyTempPlageItem, a);
    QFETCH(MyTempPlageItem, b);
    QFETCH(bool, equal);

    // Both operators are checked in every row, so they cannot drift apart when one of them is
    // changed.
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

void TestMyTempProfileItem::profileEquality_data()
{
    QTest::addColumn<MyTempProfileItem>("other");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << mondayProfile() << true;
    // Each row below starts from a fresh mondayProfile and changes a single property, so a
    // property left out of the comparison makes exactly its own row fail.
    MyTempProfileItem p = mondayProfile();
    p.setId(4);
    QTest::newRow("id") << p << false;
    p = mondayProfile();
    p.setName(QStringLiteral("Tuesday"));
    QTest::newRow("name") << p << false;
    p = mondayProfile();
    p.addPlage(plage(QTime(12, 0), 19.0));
    // Puts back the stamp, so that the number of slots is the sole difference in this row,
    // whatever addPlage does to the update time.
    p.setLastProfileUpdateTime(Stamp);
    QTest::newRow("slot count") << p << false;
    p = mondayProfile();
    // A slot at 22:00 already exists, so addPlage replaces its 17.0 by 16.5. The count stays at 2
    // and the stamp stays as it was, which leaves the set point as the one difference.
    p.addPlage(plage(QTime(22, 0), 16.5));
    QTest::newRow("slot set point") << p << false;
    p = mondayProfile();
    p.setLastProfileUpdateTime(Later);
    QTest::newRow("update time") << p << false;
    p = mondayProfile();
    p.zv2_setOffset(6);
    QTest::newRow("offset") << p << false;
}

void TestMyTempProfileItem::profileEquality()
{
    QFETCH(MyTempProfileItem, other);
    QFETCH(bool, equal);

    QCOMPARE(mondayProfile() == other, equal);
    QCOMPARE(mondayProfile() != other, !equal);
}

void TestMyTempProfileItem::copyKeepsOwnReferenceCount()
{
    QExplicitlySharedDataPointer<MyTempProfileItem> shared(new MyTempProfileItem(mondayProfile()));
    // A second pointer raises the count to 2. A copy that wrongly took over the count would then
    // hold 2, which cannot be mistaken for the 0 of a fresh object or the 1 of an object with one
    // owner.
    QExplicitlySharedDataPointer<MyTempProfileItem> sameObject = shared;
    QCOMPARE(shared->ref.loadRelaxed(), 2);

    // The count belongs to the object in memory, not to its value. A copy starts at 0 because no
    // pointer holds it yet, and it still compares equal, so the count plays no part in equality.
    const MyTempProfileItem copy(*shared);
    QCOMPARE(copy.ref.loadRelaxed(), 0);
    QVERIFY(copy == *shared);

    QExplicitlySharedDataPointer<MyTempProfileItem> other(new MyTempProfileItem(oldProfile()));
    *other = *shared;
    // Assignment replaces the value but must leave both counts alone. If other took the 2 from
    // shared, its single pointer would bring the count down to 1 on release and the object would
    // never be deleted.
    QCOMPARE(other->ref.loadRelaxed(), 1);
    QCOMPARE(shared->ref.loadRelaxed(), 2);
    QVERIFY(*other == *shared);
}

void TestMyTempProfileItem::getPlageOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<MyTempPlageItem>("expected");

    QTest::newRow("first") << 0 << true << plage(QTime(6, 0), 20.0);
    QTest::newRow("last") << 1 << true << plage(QTime(22, 0), 17.0);
    // With two slots, the valid indexes are 0 and 1. An index outside that range yields a default
    // slot and sets the flag to false.
    QTest::newRow("count") << 2 << false << MyTempPlageItem();
    QTest::newRow("negative") << -1 << false << MyTempPlageItem();
}

void TestMyTempProfileItem::getPlageOutOfRange()
{
    QFETCH(int, index);
    QFETCH(bool, ok);
    QFETCH(MyTempPlageItem, expected);

    // Starts as the opposite of the expected answer, so the check fails if getPlage leaves the
    // flag untouched.
    bool found = !ok;
    QCOMPARE(mondayProfile().getPlage(index, found), expected);
    QCOMPARE(found, ok);
}

void TestMyTempProfileItem::addPlageKeepsOrderAndStampsOnlyAppends()
{
    MyTempProfileItem profile;
    // The profile was stamped Now when it was constructed. Moving the clock afterwards makes the
    // stamp written by the first addPlage visible.
    MyDateTime::setFixed(Later);

    profile.addPlage(plage(QTime(12, 0), 19.0));
    QCOMPARE(profile.getLastProfileUpdateTime(), Later);

    // From here on the clock differs from the stored stamp. The insertion at the front and the
    // change of a set point below must leave Later in place; a stamp written by mistake would read
    // Now.
    MyDateTime::setFixed(Now);
    profile.addPlage(plage(QTime(6, 0), 20.0));
    QCOMPARE(profile.getPlages(), (QList<MyTempPlageItem>{plage(QTime(6, 0), 20.0), plage(QTime(12, 0), 19.0)}));
    QCOMPARE(profile.getLastProfileUpdateTime(), Later);

    // Same begin time: only the set point changes.
    profile.addPlage(plage(QTime(6, 0), 21.0));
    QCOMPARE(profile.getPlages(), (QList<MyTempPlageItem>{plage(QTime(6, 0), 21.0), plage(QTime(12, 0), 19.0)}));
    QCOMPARE(profile.getLastProfileUpdateTime(), Later);

    // A slot without begin time comes before every timed one.
    profile.addPlage(plage(QTime(), 15.0));
    QCOMPARE(profile.getPlageCount(), 3);
    QCOMPARE(profile.getPlages().first(), plage(QTime(), 15.0));

    // 22:00 lies after all the existing slots, so this is an append and takes the current clock.
    // That makes the stamp change from Later to Now.
    profile.addPlage(plage(QTime(22, 0), 17.0));
    QCOMPARE(profile.getPlages().last(), plage(QTime(22, 0), 17.0));
    QCOMPARE(profile.getLastProfileUpdateTime(), Now);
}

void TestMyTempProfileItem::setPlagesAndClear()
{
    MyTempProfileItem profile = oldProfile();
    MyDateTime::setFixed(Later);

    // Taken as given: neither sorted nor merged.
    const QList<MyTempPlageItem> unsorted{plage(QTime(22, 0), 17.0), plage(QTime(6, 0), 20.0),
                                          plage(QTime(6, 0), 21.0)};
    // oldProfile already carries Later, which is also the clock here. Without first setting
    // another stamp, the check below would pass even if setPlages did not stamp at all.
    profile.setLastProfileUpdateTime(Stamp);
    profile.setPlages(unsorted);
    QCOMPARE(profile.getPlages(), unsorted);
    QCOMPARE(profile.getLastProfileUpdateTime(), Later);

    profile.setLastProfileUpdateTime(Stamp);
    // Removes the slots and stamps the profile, but id, name and offset stay. It empties the plan
    // without turning the object back into a default one.
    profile.clear();
    QCOMPARE(profile.getPlageCount(), 0);
    QCOMPARE(profile.getLastProfileUpdateTime(), Later);
    QCOMPARE(profile.getId(), 9);
    QCOMPARE(profile.getName(), QStringLiteral("Old"));
    QCOMPARE(profile.zv2_getOffset(), 7);

    MyDateTime::setFixed(Now);
}

void TestMyTempProfileItem::setPointAt_data()
{
    // In these rows validTo is the moment the set point stops holding: the begin of the following
    // slot, or 23:59:59 within the last of several slots.
    QTest::addColumn<QList<MyTempPlageItem>>("plages");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("setPoint");
    QTest::addColumn<QTime>("validTo");

    const QList<MyTempPlageItem> monday = mondayPlages();
    const QTime endOfDay(23, 59, 59);
    // A time before the first slot gets the set point of the first slot, not that of the last slot
    // carried over from the day before. With slots at 06:00 and 22:00, 03:00 gives 20.0, valid to
    // 22:00.
    QTest::newRow("before first slot") << monday << QTime(3, 0) << 20.0 << QTime(22, 0);
    QTest::newRow("just after midnight") << monday << QTime(0, 0) << 20.0 << QTime(22, 0);
    // A null time compares as less than every valid time, so it is treated like a time before the
    // first slot.
    QTest::newRow("null time") << monday << QTime() << 20.0 << QTime(22, 0);
    QTest::newRow("at first slot") << monday << QTime(6, 0) << 20.0 << QTime(22, 0);
    // A slot includes its begin and excludes the begin of the next one. At 21:59:59.999 the value
    // is still 20.0, and at 22:00 it is 17.0.
    QTest::newRow("last ms of first slot") << monday << QTime(21, 59, 59, 999) << 20.0 << QTime(22, 0);
    QTest::newRow("at last slot") << monday << QTime(22, 0) << 17.0 << endOfDay;
    QTest::newRow("inside last slot") << monday << QTime(23, 30) << 17.0 << endOfDay;
    QTest::newRow("just before midnight") << monday << QTime(23, 59, 59, 999) << 17.0 << endOfDay;

    const QList<MyTempPlageItem> three{plage(QTime(6, 0), 20.0), plage(QTime(8, 30), 18.0),
                                       plage(QTime(17, 0), 21.0)};
    QTest::newRow("three, first") << three << QTime(8, 29, 59) << 20.0 << QTime(8, 30);
    QTest::newRow("three, middle") << three << QTime(8, 30) << 18.0 << QTime(17, 0);
    QTest::newRow("three, last") << three << QTime(17, 0, 1) << 21.0 << endOfDay;

    const QList<MyTempPlageItem> fromMidnight{plage(QTime(0, 0), 16.0), plage(QTime(7, 0), 20.0)};
    QTest::newRow("slot at midnight") << fromMidnight << QTime(0, 0) << 16.0 << QTime(7, 0);

    // A single slot holds without end.
    const QList<MyTempPlageItem> single{plage(QTime(8, 0), 19.5)};
    // With one slot there is no change to wait for, so the end of validity is a null time and not
    // 23:59:59. A caller must expect that null value.
    QTest::newRow("single, before") << single << QTime(7, 0) << 19.5 << QTime();
    QTest::newRow("single, after") << single << QTime(20, 0) << 19.5 << QTime();
}

void TestMyTempProfileItem::setPointAt()
{
    QFETCH(QList<MyTempPlageItem>, plages);
    QFETCH(QTime, time);
    QFETCH(double, setPoint);
    QFETCH(QTime, validTo);

    MyTempProfileItem profile;
    profile.setPlages(plages);
    QCOMPARE(profile.getSetPointAt(time), setPoint);

    // Filled with values that no row expects, so that both fields have to be written by the call
    // for the checks to pass.
    MyTempPlageItem result = plage(QTime(1, 2, 3), -5.0);
    QVERIFY(profile.getSetPointAndTimeValidTo(time, result, false));
    QCOMPARE(result.getTemperature(), setPoint);
    // The begin time of the result does not hold the start of the slot that was found. It is
    // reused to return the end of validity.
    QCOMPARE(result.getTimeBegin(), validTo);
}

void TestMyTempProfileItem::keepSetPointChangesOnlyTheTime()
{
    const MyTempProfileItem profile = mondayProfile();
    MyTempPlageItem result = plage(QTime(1, 2, 3), 99.0);

    // With the last argument true, just the time is written. At 03:00 the profile would give 20.0,
    // but the caller's 99.0 stays and the time becomes 22:00.
    QVERIFY(profile.getSetPointAndTimeValidTo(QTime(3, 0), result, true));
    QCOMPARE(result, plage(QTime(22, 0), 99.0));
    QVERIFY(profile.getSetPointAndTimeValidTo(QTime(23, 0), result, true));
    QCOMPARE(result, plage(QTime(23, 59, 59), 99.0));
}

void TestMyTempProfileItem::emptyProfileHasNoSetPoint()
{
    MyTempProfileItem profile;
    profile.setName(QStringLiteral("Monday"));
    // This getter has no way to report failure: an empty profile gives 0.0, the same as a slot
    // that is really set to 0.0. The call below returns false instead, and so tells the two apart.
    QCOMPARE(profile.getSetPointAt(QTime(12, 0)), 0.0);

    MyTempPlageItem result = plage(QTime(1, 2, 3), 99.0);
    // Qt Test fails the test if this exact message does not appear, so the text is part of what is
    // checked. The inner quotes are those that qDebug puts around a QString.
    QTest::ignoreMessage(QtDebugMsg, "ERROR: No Plage for this profil \"Monday\"");
    QVERIFY(!profile.getSetPointAndTimeValidTo(QTime(12, 0), result, false));
    QCOMPARE(result, plage(QTime(1, 2, 3), 99.0));
}

void TestMyTempProfileItem::plageGolden_data()
{
    QTest::addColumn<MyTempPlageItem>("slot");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<MyTempPlageItem>("readBack");

    QTest::newRow("timed") << plage(QTime(6, 30, 15), 20.5) << PlageGolden << plage(QTime(6, 30, 15), 20.5);
    // Hour, minute and second of a null QTime are each -1, which is ff as one signed byte. Reading
    // three such bytes gives an invalid time, so the slot comes back null rather than as midnight.
    QTest::newRow("null begin") << MyTempPlageItem() << QByteArray::fromHex("00000001 0000000000000000 ffffff")
                                << MyTempPlageItem();
    // The time is stored as one byte each for hour, minute and second: 07:15:30.250 becomes 07 0f
    // 1e. The 250 ms are lost, so what is read back differs from what was written.
    QTest::newRow("milliseconds dropped") << plage(QTime(7, 15, 30, 250), -2.5)
                                          << QByteArray::fromHex("00000001 c004000000000000 070f1e")
                                          << plage(QTime(7, 15, 30), -2.5);
}

void TestMyTempProfileItem::plageGolden()
{
    QFETCH(MyTempPlageItem, slot);
    QFETCH(QByteArray, bytes);
    QFETCH(MyTempPlageItem, readBack);

    // Compared as hex text, so a failure prints readable bytes.
    QCOMPARE(TestStreams::streamed(slot).toHex(), bytes.toHex());

    QDataStream in(bytes);
    // The encoding of Qt types depends on the stream version, so it is fixed here instead of
    // following the Qt library in use.
    in.setVersion(QDataStream::Qt_5_15);
    MyTempPlageItem read = plage(QTime(1, 2, 3), 99.0);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Leftover bytes would mean that the reader takes fewer bytes than the writer produces, and
    // the next value in a longer stream would be read from the wrong place.
    QVERIFY(in.atEnd());
    QCOMPARE(read, readBack);
}

void TestMyTempProfileItem::profileGolden()
{
    QCOMPARE(TestStreams::streamed(mondayProfile()).toHex(), ProfileGolden.toHex());

    // The clock is moved away from Now during the read, so a stamp taken from the clock would be
    // neither the stored Stamp nor the usual Now.
    MyDateTime::setFixed(Later);
    QDataStream in(ProfileGolden);
    in.setVersion(QDataStream::Qt_5_15);
    MyTempProfileItem read = oldProfile();
    in >> read;
    // With the clock put back before the checks, a failing QCOMPARE, which returns at once, cannot
    // leave it moved for the tests that follow.
    MyDateTime::setFixed(Now);

    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    // The stamp is the one read, not the moment of reading.
    QCOMPARE(read.getLastProfileUpdateTime(), Stamp);
    QVERIFY(read == mondayProfile());
}

void TestMyTempProfileItem::profileLittleEndianRoundTrip()
{
    MyTempProfileItem profile = mondayProfile();
    // The name mixes characters inside and outside Latin-1. In UTF-16 the euro sign is 20ac, with
    // two different non-zero bytes, so a name read in the wrong byte order or cut to 8 bits would
    // not match.
    profile.setName(QStringLiteral("Séjour €"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out.setByteOrder(QDataStream::LittleEndian);
        out << profile;
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    // The byte order is not recorded in the data, so the reader has to be set to the same one as
    // the writer.
    in.setByteOrder(QDataStream::LittleEndian);
    MyTempProfileItem read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.getName(), profile.getName());
    QVERIFY(read == profile);
}

void TestMyTempProfileItem::variantCarriesRegisteredName()
{
    const QVariant profile = QVariant::fromValue(mondayProfile());
    const QVariant plages = QVariant::fromValue(mondayPlages());
    const QByteArray bytes = TestStreams::written([&](QDataStream& out) { out << profile << plages; });
    // QVariant stores a custom type under its registered name and looks that name up on reading.
    // Renaming a type would therefore make variants saved earlier unreadable, which is why the
    // names are searched for in the raw bytes.
    QVERIFY(bytes.contains("MyTempProfileItem"));
    QVERIFY(bytes.contains("QList<MyTempPlageItem>"));

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant readProfile;
    // The list needs its own registered stream operators to pass through a variant. Those of the
    // slot type alone are not enough.
    QVariant readSlots;
    in >> readProfile >> readSlots;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(readProfile.canConvert<MyTempProfileItem>());
    QVERIFY(readProfile.value<MyTempProfileItem>() == mondayProfile());
    QCOMPARE(readSlots.value<QList<MyTempPlageItem>>(), mondayPlages());
}

void TestMyTempProfileItem::unknownVersionLeavesObject_data()
{
    QTest::addColumn<bool>("isProfile");
    QTest::addColumn<qint32>("version");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("slot 0") << false << 0 << QByteArray("!! version of MyTempPlageItem not handled 0");
    QTest::newRow("slot 2") << false << 2 << QByteArray("!! version of MyTempPlageItem not handled 2");
    QTest::newRow("profile 2") << true << 2 << QByteArray("!! version of MyTempProfileItem not handled 2");
    QTest::newRow("profile -1") << true << -1 << QByteArray("!! version of MyTempProfileItem not handled -1");
}

void TestMyTempProfileItem::unknownVersionLeavesObject()
{
    QFETCH(bool, isProfile);
    QFETCH(qint32, version);
    QFETCH(QByteArray, message);

    // The rest of a valid record follows the unknown version.
    QByteArray bytes = isProfile ? ProfileGolden : PlageGolden;
    // The version is the first four bytes of either record, so replacing them leaves the rest well
    // formed. The failure can then come from nothing but the version.
    bytes.replace(0, 4, TestStreams::streamed(version));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);

    QTest::ignoreMessage(QtDebugMsg, message.constData());
    if (isProfile) {
        MyTempProfileItem read = oldProfile();
        in >> read;
        QVERIFY(read == oldProfile());
    } else {
        MyTempPlageItem read = plage(QTime(1, 2, 3), 99.0);
        in >> read;
        QCOMPARE(read, plage(QTime(1, 2, 3), 99.0));
    }
    // An unknown version has to be flagged on the stream as well as logged, since the caller of
    // operator>> has no other sign that the object was not filled.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestMyTempProfileItem::truncatedPlage_data()
{
    QTest::addColumn<int>("length");
    // One row for every cut from 0 to 14 of the 15 bytes, so the record ends once inside or before
    // every field. The full length is left out because that read succeeds.
    for (int length = 0; length < PlageGolden.size(); ++length)
        QTest::addRow("%d of %d bytes", length, PlageGolden.size()) << length;
}

void TestMyTempProfileItem::truncatedPlage()
{
    QFETCH(int, length);

    QDataStream in(PlageGolden.left(length));
    in.setVersion(QDataStream::Qt_5_15);
    MyTempPlageItem read = plage(QTime(1, 2, 3), 99.0);
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(read, plage(QTime(1, 2, 3), 99.0));
}

void TestMyTempProfileItem::truncatedProfile_data()
{
    QTest::addColumn<int>("length");
    // Covers cuts between fields as well as inside them, such as after the first slot. A reader
    // that assigned fields as they arrive would fail here, so the values must be complete before
    // the object is changed.
    for (int length = 0; length < ProfileGolden.size(); ++length)
        QTest::addRow("%d of %d bytes", length, ProfileGolden.size()) << length;
}

void TestMyTempProfileItem::truncatedProfile()
{
    QFETCH(int, length);

    QDataStream in(ProfileGolden.left(length));
    in.setVersion(QDataStream::Qt_5_15);
    MyTempProfileItem read = oldProfile();
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    // The comparison covers id, name, slots, stamp and offset, so a single field taken from the
    // cut record is noticed.
    QVERIFY(read == oldProfile());
}

void TestMyTempProfileItem::damagedProfile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("message");

    // Everything after the name: two slots, stamp and offset.
    const int afterName = 4 + 4 + 4 + 12;
    const QByteArray tail = ProfileGolden.mid(afterName + 4);

    // The count claims 2147483647 slots. Going through them one by one would report version 0 at
    // the third, as in the next row. ReadPastEnd without a message means the count is refused
    // before that, and no memory is reserved for it.
    QTest::newRow("slot count beyond the record")
        << profileBytes(1, QByteArray::fromHex("0000000c004d006f006e006400610079 7fffffff") + tail)
        << int(QDataStream::ReadPastEnd) << QByteArray();
    // The stamp is then taken for a third slot.
    QTest::newRow("slot count one too many")
        << profileBytes(1, QByteArray::fromHex("0000000c004d006f006e006400610079 00000003") + tail)
        << int(QDataStream::ReadCorruptData) << QByteArray("!! version of MyTempPlageItem not handled 0");
    QTest::newRow("name length beyond the record")
        << profileBytes(1, QByteArray::fromHex("7ffffffe 004d") + ProfileGolden.mid(afterName))
        << int(QDataStream::ReadPastEnd) << QByteArray();
    // The name length counts bytes, and UTF-16 needs two per character, so QDataStream reports an
    // odd length as corrupt data rather than as a short read.
    QTest::newRow("name length odd") << profileBytes(1, QByteArray::fromHex("00000003 004d00") + tail)
                                     << int(QDataStream::ReadCorruptData) << QByteArray();

    // A slot of unknown size: what follows it cannot be trusted.
    QByteArray badSlot = ProfileGolden;
    // Bytes 28 to 31 are the version of the first slot. The profile's own version stays valid, so
    // this shows that a failure inside a slot makes the whole profile read fail.
    badSlot.replace(afterName + 4, 4, QByteArray::fromHex("00000002"));
    QTest::newRow("slot of unknown version") << badSlot << int(QDataStream::ReadCorruptData)
                                             << QByteArray("!! version of MyTempPlageItem not handled 2");
}

void TestMyTempProfileItem::damagedProfile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QByteArray, message);

    // Rows without a message rely on the stream status alone. An empty text must not be
    // registered, since the test would then wait for a message that does not come.
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, message.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyTempProfileItem read = oldProfile();
    in >> read;
    QCOMPARE(int(in.status()), status);
    QVERIFY(read == oldProfile());
}

void TestMyTempProfileItem::hostileUpdateStamp_data()
{
    QTest::addColumn<QByteArray>("spec");
    QTest::addColumn<int>("status");
    // The zone the read stamp is in, and the one it is carried in when this
    // computer's zone database lacks it.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QByteArray>("carried");

    // Builds the end of a stream date-time that names a zone: 3 is the value of Qt::TimeZone, and
    // the id follows as a streamed QString.
    const auto zone = [](const QByteArray& id) {
        // Every byte of the id, a zero too.
        return QByteArray::fromHex("03") + TestStreams::streamed(QString::fromLatin1(id.constData(), id.size()));
    };
    // Such stamps loaded without complaint, then crashed the program when it wrote the profile again.
    QTest::newRow("time spec 7") << QByteArray::fromHex("07") << int(QDataStream::ReadCorruptData) << QByteArray()
                                 << QByteArray();
    // A zone named after this computer's zone database was built: carried,
    // and written back as it came.
    const QByteArray unknown("Nowhere/Atlantis");
    // The row below makes sense just where the zone database does not know this id, so the
    // assumption is checked first.
    QVERIFY(!QTimeZone::isTimeZoneIdAvailable(unknown));
    QTest::newRow("zone unknown here") << zone(unknown) << int(QDataStream::Ok) << QByteArray() << unknown;
    // The length 12 is given because a plain C string would end at the zero byte and leave the
    // shorter id Europe/Par, which would be a different case.
    QTest::newRow("zone id with a zero") << zone(QByteArray("Europe/Par\0s", 12)) << int(QDataStream::ReadCorruptData)
                                         << QByteArray() << QByteArray();
    QTest::newRow("zone id of another shape") << zone("Europe/../Paris") << int(QDataStream::ReadCorruptData)
                                              << QByteArray() << QByteArray();
    QTest::newRow("known zone") << zone("Europe/Paris") << int(QDataStream::Ok) << QByteArray("Europe/Paris")
                                << QByteArray();
}

void TestMyTempProfileItem::hostileUpdateStamp()
{
    QFETCH(QByteArray, spec);
    QFETCH(int, status);
    QFETCH(QByteArray, zone);
    QFETCH(QByteArray, carried);

    MyTempProfileItem source = oldProfile();
    // A date that appears nowhere else in the record, so that the search below finds the stamp and
    // not some other run of bytes.
    source.setLastProfileUpdateTime(QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC));
    QByteArray bytes = TestStreams::streamed(source);
    const QByteArray stamp = TestStreams::streamed(source.getLastProfileUpdateTime());
    // Searching for the stamp's own bytes avoids working out its offset, which shifts with the
    // length of the name and the number of slots.
    const int at = bytes.indexOf(stamp);
    QVERIFY(at > 0);
    // Date (8 bytes) and time (4) stay; the time-spec byte becomes a hostile one.
    bytes.replace(at + 12, 1, spec);

    MyTempProfileItem read;
    read.setName(QStringLiteral("Kept"));
    // A default profile is stamped by the clock, so it is kept as a copy and compared as a whole
    // after a rejected read.
    const MyTempProfileItem before = read;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> read;
    QCOMPARE(int(in.status()), status);
    if (status != QDataStream::Ok) {
        QVERIFY(read == before);
        return;
    }
    QVERIFY(in.atEnd());
    QCOMPARE(read.getName(), source.getName());
    QVERIFY(read.getPlages() == source.getPlages());
    QCOMPARE(read.zv2_getOffset(), source.zv2_getOffset());
    const QDateTime readStamp = read.getLastProfileUpdateTime();
    // A zone that is unknown here leaves the ordinary update time invalid, which the row expresses
    // as an empty zone. The date, time and id are then found in getLastUpdateInUnknownZone
    // instead.
    QCOMPARE(readStamp.isValid() ? readStamp.timeZone().id() : QByteArray(), zone);
    QCOMPARE(read.getLastUpdateInUnknownZone().zoneId.toLatin1(), carried);
    if (!carried.isEmpty()) {
        // The carried date and time are those written in the record, not converted, because the
        // offset of an unknown zone cannot be known.
        QCOMPARE(read.getLastUpdateInUnknownZone().date, QDate(2024, 5, 1));
        QCOMPARE(read.getLastUpdateInUnknownZone().time, QTime(8, 0));
    }
    // Written again without harm, as it came.
    QCOMPARE(TestStreams::streamed(read).toHex(), bytes.toHex());
    // A new stamp replaces the carried one.
    read.setPlages(read.getPlages());
    // If the carried stamp stayed after an edit, the profile would hold two update times, and the
    // old one could be written back in place of the new one.
    QVERIFY(read.getLastUpdateInUnknownZone().isNull());
    QCOMPARE(read.getLastProfileUpdateTime(), Now);
}

AMBERVAULT_TEST_APPLESS(TestMyTempProfileItem)
#include "tst_mytempprofileitem.moc"
