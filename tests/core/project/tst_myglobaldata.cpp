/*
 * Exercises the in-memory tables of MyGlobalData: stations, station groups, IR codes, temperature
 * profiles, functions, texts and webradios. Three different numbers lead to an item and must not
 * be confused: the id, which the table hands out from 2 upwards; the offset, which is the position
 * in the table; and the zv2 offset, a value carried by the item itself. Tests add items, then read
 * them back by these keys, replace or remove them, and check both the answer and what a failed
 * call leaves untouched. Stations and groups are linked by station id, so removing a station also
 * has to update the groups.
 */
#include "core/project/myglobaldata.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QtTest>

#include <limits>

// QtTest runs the private slots in declaration order, and a slot ending in _data supplies the rows
// for the slot of the same name. Every test builds its own MyGlobalData, so no ids or items carry
// over from one to the next.
class TestMyGlobalData : public QObject
{
    Q_OBJECT

private slots:
    void firstIdsAreTwoAgainAfterClearAll();
    void unknownTableValues();
    void removedIdIsNotHandedOutAgain();
    void addStationReplacesTheCarriedId();
    void lookupsByIdAndZv2Offset_data();
    void lookupsByIdAndZv2Offset();
    void setZv2Offset_data();
    void setZv2Offset();
    void stationLookups();
    void stationRefreshAndRemove();
    void removedStationLeavesTheGroups();
    void stationNameByFreq_data();
    void stationNameByFreq();
    void stationGroups();
    void writablePointersDetachFromCopies();
    void irCodes();
    void addProfileKeepsAPositiveId_data();
    void addProfileKeepsAPositiveId();
    void addProfileFromSlotsSortsAndMerges();
    void profileLookups();
    void removeProfileTakesThatObjectOnly();
    void functions();
    void textsAreHeldOnce();
    void missingTextGivesADetachedEmptyItem();
    void webradios();
};

namespace {
MyTempPlageItem globalDataPlage(int hour, double temperature)
{
    MyTempPlageItem plage;
    plage.setTimeBegin(QTime(hour, 0));
    plage.setTemperature(temperature);
    return plage;
}

// The station gets no id here, because addStation assigns one whatever the argument carries.
MyStationClass globalDataStation(const QString& name, double freq, int zv2Offset)
{
    MyStationClass station;
    station.setName(name);
    station.setFreq(freq);
    station.setZv2Offset(zv2Offset);
    return station;
}

// One item in every table, each at a known master-table offset: station 2 at
// 10, group 2 at 11, IR code 2 at 12, profile 2 at 13, function 2 at 14 and a
// text of id 6 at 15 and 16.
void fillEveryGlobalTable(MyGlobalData& data)
{
    // The returned ids are ignored: on a freshly built object the first add to a counted table
    // gives 2. Calling this on data already in use would break the ids that the tests rely on.
    data.addStation(globalDataStation(QStringLiteral("Jazz"), 98.2, 10));
    MyStationGroupClass group;
    group.zv2Offset = 11;
    data.addStationGroup(group);
    MyCodeIrClass code;
    code.setOffset(12);
    data.addIrCode(code);
    // A profile takes its zv2 offset as the third argument, while the other items carry theirs in
    // before the add.
    data.addProfile(QStringLiteral("Day"), {}, 13);
    MyFunctionClass function;
    function.m_zv2Offset = 14;
    data.addFunction(function);
    // The returned pointer shares the item with the table, and QExplicitlySharedDataPointer does
    // not detach on write, so the id and offsets set below reach the stored text. The id has to be
    // set by hand because texts get none from the table.
    QExplicitlySharedDataPointer<MyTextItem> text = data.addText(QStringLiteral("Hall"));
    text->setId(6);
    text->zv2_addOffset(15);
    text->zv2_addOffset(16);
}
} // namespace

void TestMyGlobalData::firstIdsAreTwoAgainAfterClearAll()
{
    // The object is kept across both rounds on purpose. If clearAll emptied the tables but left
    // the counters alone, the second round would get 3 instead of 2.
    MyGlobalData data;
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(data.addStation(QStringLiteral("Jazz"), 98.2), 2);
        QCOMPARE(data.addStationGroup(QStringLiteral("Morning")), 2);
        QCOMPARE(data.addIrCode(MyCodeIrClass()), 2);
        QCOMPARE(data.addProfile(QStringLiteral("Day"), {}, 0), 2);
        QCOMPARE(data.addFunction(MyFunctionClass()), 2);
        data.addText(QStringLiteral("Hall"));
        data.addWebradio(QExplicitlySharedDataPointer<MyWebradioItem>(new MyWebradioItem));
        // The loop needs the enumerators from TableStation to TableText to be consecutive.
        // Webradios are not one of these tables, which is why they are checked separately through
        // getWebradios.
        for (int table = MyGlobalData::TableStation; table <= MyGlobalData::TableText; ++table)
            QCOMPARE(data.getItemCount(MyGlobalData::EnumGlobalTable(table)), 1);

        data.clearAll();
        for (int table = MyGlobalData::TableStation; table <= MyGlobalData::TableText; ++table)
            QCOMPARE(data.getItemCount(MyGlobalData::EnumGlobalTable(table)), 0);
        QVERIFY(data.getWebradios().isEmpty());
    }
}

void TestMyGlobalData::unknownTableValues()
{
    MyGlobalData data;
    fillEveryGlobalTable(data);
    // Casting lets values through that name no table, one negative and two too large. Every access
    // has to answer with its neutral result, -1, 0 or false, rather than fall into some real
    // table.
    for (int value : {-1, 6, 99}) {
        const auto table = MyGlobalData::EnumGlobalTable(value);
        QCOMPARE(data.getNewId(table), -1);
        QCOMPARE(data.getItemCount(table), 0);
        QCOMPARE(data.getOffsetFromId(table, 2), -1);
        QCOMPARE(data.getIdFromZv2Offset(table, 10), -1);
        QCOMPARE(data.getzv2OffsetFromId(table, 2), -1);
        // The expected message must be registered before the call that logs it, and one
        // registration covers one message, so it is repeated for each value. The call's arguments
        // are the table, the new zv2 offset 3 and the id 2.
        QTest::ignoreMessage(QtDebugMsg, "[Error] data not found (zv2Offset not updated)");
        QVERIFY(!data.setZv2Offset(table, 3, 2));
    }
    // No counter moved.
    QCOMPARE(data.getNewId(MyGlobalData::TableStation), 3);
}

void TestMyGlobalData::removedIdIsNotHandedOutAgain()
{
    MyGlobalData data;
    QCOMPARE(data.addStation(QStringLiteral("A"), 90.0), 2);
    QCOMPARE(data.addStation(QStringLiteral("B"), 91.0), 3);
    QCOMPARE(data.addStation(QStringLiteral("C"), 92.0), 4);
    QVERIFY(data.removeStationById(3));
    QVERIFY(!data.removeStationById(3));
    // Two stations are left at this point, so an id worked out from the table size would be 4 and
    // clash with C. The counter runs on regardless of removals and gives 5.
    QCOMPARE(data.addStation(QStringLiteral("D"), 93.0), 5);
    // Positions close up after a removal while ids stay: 2, 4 and 5 now stand at 0, 1 and 2.
    // Position 3 is one past the end and gives -1, as does a negative position.
    QCOMPARE(data.getStationIdByOffset(0), 2);
    QCOMPARE(data.getStationIdByOffset(1), 4);
    QCOMPARE(data.getStationIdByOffset(2), 5);
    QCOMPARE(data.getStationIdByOffset(3), -1);
    QCOMPARE(data.getStationIdByOffset(-1), -1);
}

void TestMyGlobalData::addStationReplacesTheCarriedId()
{
    MyGlobalData data;
    MyStationClass station = globalDataStation(QStringLiteral("Jazz"), 98.2, 7);
    // Id 9 must not survive the add. The lookups below show that it finds nothing and that the
    // stored copy itself carries 2, with its other values unchanged.
    station.setId(9);
    QCOMPARE(data.addStation(station), 2);
    MyStationClass stored;
    QVERIFY(!data.getStation(stored, 9));
    QVERIFY(data.getStation(stored, 2));
    QCOMPARE(stored.getId(), 2);
    QCOMPARE(stored.getZv2Offset(), 7);
    QCOMPARE(stored.getFreq(), 98.2);
    QCOMPARE(stored.getName(), QStringLiteral("Jazz"));

    QCOMPARE(data.addStation(QStringLiteral("Rock"), 101.5), 3);
    QVERIFY(data.getStationById(stored, 3));
    // A station added by name and frequency has no zv2 offset yet, which is expressed as -1. A
    // group added by name starts with 0 instead, see stationGroups.
    QCOMPARE(stored.getZv2Offset(), -1);
    QCOMPARE(stored.getFreq(), 101.5);
}

void TestMyGlobalData::lookupsByIdAndZv2Offset_data()
{
    // The table travels as an int and is cast back after the fetch. QFETCH finds a column by its
    // name, and its type must match the one declared here.
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("zv2Offset");
    QTest::addColumn<int>("zv2OfSecondOffset"); // id found through a later offset, -1 when none

    QTest::newRow("station") << int(MyGlobalData::TableStation) << 2 << 10 << -1;
    QTest::newRow("station group") << int(MyGlobalData::TableStationGroup) << 2 << 11 << -1;
    QTest::newRow("IR code") << int(MyGlobalData::TableCodeIr) << 2 << 12 << -1;
    QTest::newRow("profile") << int(MyGlobalData::TableTempProfile) << 2 << 13 << -1;
    QTest::newRow("function") << int(MyGlobalData::TableFunction) << 2 << 14 << -1;
    QTest::newRow("text, first of its offsets") << int(MyGlobalData::TableText) << 6 << 15 << 6;
}

void TestMyGlobalData::lookupsByIdAndZv2Offset()
{
    QFETCH(int, table);
    QFETCH(int, id);
    QFETCH(int, zv2Offset);
    QFETCH(int, zv2OfSecondOffset);
    MyGlobalData data;
    fillEveryGlobalTable(data);
    const auto t = MyGlobalData::EnumGlobalTable(table);

    // Each table holds one item, so its position is 0 whatever its id. Id 3 exists in none of
    // them.
    QCOMPARE(data.getOffsetFromId(t, id), 0);
    QCOMPARE(data.getOffsetFromId(t, 3), -1);
    QCOMPARE(data.getIdFromZv2Offset(t, zv2Offset), id);
    // Neighbouring tables were filled with consecutive zv2 offsets, so the value plus one belongs
    // to the next table: 11 asked of the stations is the group's offset and must give -1. For the
    // text, 15 + 1 = 16 is its own second offset and still finds id 6.
    QCOMPARE(data.getIdFromZv2Offset(t, zv2Offset + 1), zv2OfSecondOffset);
    QCOMPARE(data.getIdFromZv2Offset(t, 99), -1);
    QCOMPARE(data.getzv2OffsetFromId(t, id), zv2Offset);
    QCOMPARE(data.getzv2OffsetFromId(t, 3), -1);
}

void TestMyGlobalData::setZv2Offset_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("station") << int(MyGlobalData::TableStation) << 2 << true << QString();
    QTest::newRow("station group") << int(MyGlobalData::TableStationGroup) << 2 << true << QString();
    // In this row and the next three the item exists, yet the call refuses to store and says so in
    // the log. Only stations and station groups accept a new zv2 offset this way.
    QTest::newRow("IR code") << int(MyGlobalData::TableCodeIr) << 2 << false << "table not handled";
    QTest::newRow("profile") << int(MyGlobalData::TableTempProfile) << 2 << false << "table not handled";
    QTest::newRow("function") << int(MyGlobalData::TableFunction) << 2 << false << "table not handled";
    QTest::newRow("text") << int(MyGlobalData::TableText) << 6 << false << "table not handled";
    QTest::newRow("missing station") << int(MyGlobalData::TableStation) << 3 << false
                                     << "[Error] data not found (zv2Offset not updated)";
    // Functions are not handled either, but a missing id reports that the data was not found. The
    // lookup therefore comes before the decision on the table.
    QTest::newRow("missing function") << int(MyGlobalData::TableFunction) << 3 << false
                                      << "[Error] data not found (zv2Offset not updated)";
}

void TestMyGlobalData::setZv2Offset()
{
    QFETCH(int, table);
    QFETCH(int, id);
    QFETCH(bool, stored);
    QFETCH(QString, logLine);
    MyGlobalData data;
    fillEveryGlobalTable(data);
    const auto t = MyGlobalData::EnumGlobalTable(table);
    const int before = data.getzv2OffsetFromId(t, id);

    // Must exist before the call under test so that its log output is captured and can be compared
    // line by line.
    TestLog::Lines lines;
    // QtTest fails a test whose announced message never arrives, so the announcement is made only
    // for rows that expect one.
    if (!logLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, logLine.toUtf8().constData());
    QCOMPARE(data.setZv2Offset(t, 40, id), stored);
    QCOMPARE(lines.lines(), logLine.isEmpty() ? QStringList() : QStringList(logLine));
    // 40 is not used by any item of the fill, so finding it proves the write. A refused call must
    // leave the former value, for example 12 for the IR code.
    QCOMPARE(data.getzv2OffsetFromId(t, id), stored ? 40 : before);
}

void TestMyGlobalData::stationLookups()
{
    MyGlobalData data;
    data.addStation(globalDataStation(QStringLiteral("Jazz"), 98.2, 10));
    data.addStation(globalDataStation(QStringLiteral("Rock"), 101.5, 11));
    // Shares both frequency and zv2 offset with the station before it, which makes the lookups
    // below show which of two matches wins.
    data.addStation(globalDataStation(QStringLiteral("Rock 2"), 101.5, 11));

    // Filled with recognisable values first, so that a failed lookup which wrote to its output
    // would be noticed. Position 3 is one past the last of three stations.
    MyStationClass out = globalDataStation(QStringLiteral("untouched"), 1.0, 1);
    QVERIFY(!data.getStationByOffset(out, 3));
    QVERIFY(!data.getStationByOffset(out, -1));
    QVERIFY(!data.getStationByZv2Offset(out, 12));
    QVERIFY(!data.searchStation(out, 101.4));
    QVERIFY(!data.getStation(out, 5));
    QCOMPARE(out.getName(), QStringLiteral("untouched"));

    QVERIFY(data.getStationByOffset(out, 1));
    QCOMPARE(out.getId(), 3);
    QVERIFY(data.getStationByZv2Offset(out, 11));
    QCOMPARE(out.getName(), QStringLiteral("Rock"));
    // Ids 3 and 4 both match 101.5 and the first in table order is returned. The same holds for
    // zv2 offset 11 above.
    QVERIFY(data.searchStation(out, 101.5));
    QCOMPARE(out.getId(), 3);

    QCOMPARE(data.getOffsetOfStation(2), 0);
    QCOMPARE(data.getOffsetOfStation(4), 2);
    // A missing id is not mistaken for the first station.
    QCOMPARE(data.getOffsetOfStation(9), -1);

    // Both lists follow table order, so a position in them is also a position in the table. The
    // second form prints the frequency with two decimals, 98.2 becoming 98.20.
    QCOMPARE(data.getListStationName(), QStringList({"Jazz", "Rock", "Rock 2"}));
    QCOMPARE(data.getListStationNameWithFreq(),
             QStringList({"Jazz [98.20MHz]", "Rock [101.50MHz]", "Rock 2 [101.50MHz]"}));
}

void TestMyGlobalData::stationRefreshAndRemove()
{
    MyGlobalData data;
    data.addStation(QStringLiteral("Jazz"), 98.2);
    data.addStation(QStringLiteral("Rock"), 101.5);

    MyStationClass replacement = globalDataStation(QStringLiteral("Pop"), 95.0, 20);
    replacement.setId(30);
    // Two stations occupy positions 0 and 1, so 2 is already outside. A refresh replaces an
    // existing entry and does not append.
    QVERIFY(!data.refreshStationByOffset(replacement, 2));
    QVERIFY(!data.refreshStationByOffset(replacement, -1));
    QVERIFY(!data.refreshStationById(replacement, 4));
    // The id passed separately selects the entry, here 3, and the whole record is then
    // overwritten, including its id, which becomes 30. Code that keeps the old id will no longer
    // find the station.
    QVERIFY(data.refreshStationById(replacement, 3));
    // The stored id becomes the argument's.
    MyStationClass out;
    QVERIFY(!data.getStation(out, 3));
    QVERIFY(data.getStation(out, 30));
    QCOMPARE(out, replacement);

    replacement.setId(31);
    QVERIFY(data.refreshStationByOffset(replacement, 0));
    QCOMPARE(data.getStationIdByOffset(0), 31);
    // Removal has to use the new id 31. The station with id 30 then moves from position 1 to 0.
    QVERIFY(data.removeStationById(31));
    QCOMPARE(data.getStationCount(), 1);
    QCOMPARE(data.getStationIdByOffset(0), 30);
}

void TestMyGlobalData::removedStationLeavesTheGroups()
{
    MyGlobalData data;
    const int jazz = data.addStation(QStringLiteral("Jazz"), 98.2);
    const int rock = data.addStation(QStringLiteral("Rock"), 101.5);
    const int morning = data.addStationGroup(QStringLiteral("Morning"));
    const int evening = data.addStationGroup(QStringLiteral("Evening"));
    // Morning ends up holding jazz, rock, jazz. The duplicate is there to show that removing the
    // station takes out every occurrence, not just the first, and leaves rock in place.
    data.addStationToStationGroup(morning, jazz);
    data.addStationToStationGroup(morning, rock);
    data.addStationToStationGroup(morning, jazz);
    data.addStationToStationGroup(evening, rock);

    QVERIFY(data.removeStationById(jazz));
    MyStationGroupClass group;
    QVERIFY(data.getStationGroup(group, morning));
    QCOMPARE(group.stationIds, QList<int>({rock}));
    QVERIFY(data.getStationGroup(group, evening));
    QCOMPARE(group.stationIds, QList<int>({rock}));

    // A failed removal changes no group.
    QVERIFY(!data.removeStationById(jazz));
    QVERIFY(data.getStationGroup(group, morning));
    QCOMPARE(group.stationIds, QList<int>({rock}));
}

void TestMyGlobalData::stationNameByFreq_data()
{
    QTest::addColumn<double>("stationFreq");
    QTest::addColumn<float>("asked");
    QTest::addColumn<QString>("expected");

    // Both frequencies are compared in steps of 0.1 MHz. When no station shares the step, the
    // answer is the asked frequency as text with two decimals.
    QTest::newRow("no station on that step") << 0.0 << 98.25f << "98.25";
    QTest::newRow("same 0.1 MHz step") << 98.2 << 98.25f << "Jazz";
    QTest::newRow("exact") << 98.2 << 98.2f << "Jazz";
    QTest::newRow("next step") << 98.3 << 98.25f << "98.25";
    // 98.19 falls in step 981 and the station in step 982. Rounding would put both in 982 and
    // wrongly give the station's name.
    QTest::newRow("steps truncate, not round") << 98.2 << 98.19f << "98.19";
    // Converting infinity, or a value such as 1e30, to an integer step is undefined in C++. These
    // rows require a plain number text for such input instead of a station match.
    QTest::newRow("infinite asks nothing") << 98.2 << std::numeric_limits<float>::infinity() << "inf";
    // The expected text is computed from the float, since 1e30f is only the nearest float to 1e30
    // and prints different digits.
    QTest::newRow("huge asks nothing") << 98.2 << 1e30f << QString::number(double(1e30f), 'f', 2);
}

void TestMyGlobalData::stationNameByFreq()
{
    QFETCH(double, stationFreq);
    QFETCH(float, asked);
    QFETCH(QString, expected);
    MyGlobalData data;
    data.addStation(QStringLiteral("Jazz"), stationFreq);
    QCOMPARE(data.getStationNameByFreq(asked), expected);
}

void TestMyGlobalData::stationGroups()
{
    MyGlobalData data;
    MyStationGroupClass group;
    group.id = 9;
    group.zv2Offset = 4;
    group.name = QStringLiteral("Morning");
    // No stations with ids 5 and 6 exist in this object. The group is stored as given, so its
    // members are not checked against the station table.
    group.stationIds = {5, 6};
    QCOMPARE(data.addStationGroup(group), 2);
    QCOMPARE(data.addStationGroup(QStringLiteral("Evening")), 3);

    MyStationGroupClass out;
    QVERIFY(!data.getStationGroup(out, 9));
    QVERIFY(data.getStationGroupById(out, 2));
    QCOMPARE(out.zv2Offset, 4);
    QCOMPARE(out.name, QStringLiteral("Morning"));
    QCOMPARE(out.stationIds, QList<int>({5, 6}));
    QVERIFY(data.getStationGroupByOffset(out, 1));
    QCOMPARE(out.id, 3);
    // The group added by name has zv2 offset 0 and no members.
    QCOMPARE(out.zv2Offset, 0);
    QVERIFY(out.stationIds.isEmpty());
    QVERIFY(!data.getStationGroupByOffset(out, 2));
    QVERIFY(data.getStationGroupByZv2Offset(out, 4));
    QCOMPARE(out.id, 2);
    QVERIFY(!data.getStationGroupByZv2Offset(out, 5));

    // No check of the station, duplicates kept.
    QVERIFY(data.addStationToStationGroup(3, 77));
    QVERIFY(data.addStationToStationGroup(3, 77));
    QVERIFY(!data.addStationToStationGroup(4, 77));
    QCOMPARE(data.getStationGroupPointer(3)->stationIds, QList<int>({77, 77}));
    QCOMPARE(data.getStationGroupPointer(4), nullptr);

    group.id = 12;
    QVERIFY(!data.refreshStationGroupByOffset(group, 2));
    QVERIFY(!data.refreshStationGroupById(group, 4));
    QVERIFY(data.refreshStationGroupById(group, 3));
    // The replaced group answers to id 12 but keeps position 1, so a refresh does not change the
    // table order.
    QCOMPARE(data.getOffsetFromId(MyGlobalData::TableStationGroup, 12), 1);
    group.id = 13;
    QVERIFY(data.refreshStationGroupByOffset(group, 0));
    QCOMPARE(data.getOffsetFromId(MyGlobalData::TableStationGroup, 13), 0);

    QVERIFY(data.removeStationGroupById(13));
    QVERIFY(!data.removeStationGroupById(13));
    QCOMPARE(data.getItemCount(MyGlobalData::TableStationGroup), 1);
}

void TestMyGlobalData::writablePointersDetachFromCopies()
{
    MyGlobalData data;
    fillEveryGlobalTable(data);
    // The copy is taken before any write. Each writable access below must reach data alone; a
    // pointer into storage still shared with the copy would change both.
    const MyGlobalData copy = data;

    data.getStationGroupPointer(2)->name = QStringLiteral("changed");
    data.getIrCodebyZv2Offset(12)->setName(QStringLiteral("changed"));
    data.getFunctionPointerbyId(2)->setName(QStringLiteral("changed"));
    // Adding a member writes to the stored group as well, so it has to detach just like the
    // pointer getters.
    data.addStationToStationGroup(2, 5);

    MyStationGroupClass group;
    // The fill left the names and the member list unset, so anything found here would have leaked
    // in from the writes to data.
    QVERIFY(copy.getStationGroup(group, 2));
    QVERIFY(group.name.isEmpty());
    QVERIFY(group.stationIds.isEmpty());
    MyCodeIrClass code;
    QVERIFY(copy.getIrCode(code, 2));
    QVERIFY(code.getName().isEmpty());
    MyFunctionClass function;
    QVERIFY(copy.getFunction(function, 2));
    QVERIFY(function.getName().isEmpty());

    QVERIFY(data.getStationGroup(group, 2));
    QCOMPARE(group.name, QStringLiteral("changed"));
    QVERIFY(data.getIrCode(code, 2));
    QCOMPARE(code.getName(), QStringLiteral("changed"));
    QVERIFY(data.getFunction(function, 2));
    QCOMPARE(function.getName(), QStringLiteral("changed"));
}

void TestMyGlobalData::irCodes()
{
    MyGlobalData data;
    MyCodeIrClass code;
    code.setId(9);
    // For an IR code, setOffset sets the value that the zv2 lookups use. getIrCodeByOffset goes by
    // position instead: here position 0 has zv2 offset 3.
    code.setOffset(3);
    code.setName(QStringLiteral("Play"));
    QCOMPARE(data.addIrCode(code), 2);
    QCOMPARE(data.addIrCode(MyCodeIrClass()), 3);

    MyCodeIrClass out;
    QVERIFY(!data.getIrCode(out, 9));
    QVERIFY(data.getIrCode(out, 2));
    QCOMPARE(out.getId(), 2);
    QCOMPARE(out.getOffset(), 3);
    QCOMPARE(out.getName(), QStringLiteral("Play"));
    QVERIFY(data.getIrCodeByOffset(out, 1));
    QCOMPARE(out.getId(), 3);
    // A failed lookup by position also logs the position asked for, so each of the two failures
    // needs its own announcement.
    QTest::ignoreMessage(QtDebugMsg, "Code Ir not found at offset 2");
    QVERIFY(!data.getIrCodeByOffset(out, 2));
    QTest::ignoreMessage(QtDebugMsg, "Code Ir not found at offset -1");
    QVERIFY(!data.getIrCodeByOffset(out, -1));
    // The output still holds the code from the last successful lookup.
    QCOMPARE(out.getId(), 3);

    QCOMPARE(data.getIrCodebyZv2Offset(3)->getId(), 2);
    QCOMPARE(data.getIrCodebyZv2Offset(4), nullptr);

    MyCodeIrClass replacement;
    replacement.setId(20);
    replacement.setOffset(21);
    replacement.setName(QStringLiteral("Pause"));
    QVERIFY(!data.refreshItem(replacement, 4));
    // The second argument is the id of the entry to replace, not a position. Id 3 is the second
    // code, which is why the result is read back at position 1, now under id 20.
    QVERIFY(data.refreshItem(replacement, 3));
    QVERIFY(data.getIrCodeByOffset(out, 1));
    QCOMPARE(out.getId(), 20);
    QCOMPARE(out.getOffset(), 21);
    QCOMPARE(out.getName(), QStringLiteral("Pause"));
}

void TestMyGlobalData::addProfileKeepsAPositiveId_data()
{
    QTest::addColumn<int>("carriedId");
    QTest::addColumn<int>("storedId");
    QTest::addColumn<int>("nextCounterValue");

    // A positive id is kept and uses up nothing, so the counter still stands at 2. With -1 or 0
    // the profile counts as having no id: it gets 2 and the counter moves on to 3.
    QTest::newRow("own positive id") << 7 << 7 << 2;
    QTest::newRow("id -1") << -1 << 2 << 3;
    QTest::newRow("id 0") << 0 << 2 << 3;
}

void TestMyGlobalData::addProfileKeepsAPositiveId()
{
    QFETCH(int, carriedId);
    QFETCH(int, storedId);
    QFETCH(int, nextCounterValue);
    MyGlobalData data;
    QExplicitlySharedDataPointer<MyTempProfileItem> profile(new MyTempProfileItem);
    profile->setId(carriedId);
    QCOMPARE(data.addProfile(profile), storedId);
    // The table holds the caller's object and not a copy, so the assigned id shows in the caller's
    // pointer. The next comparison is by address and confirms it.
    QCOMPARE(profile->getId(), storedId);
    QCOMPARE(data.getProfilePtr(storedId), profile);
    QCOMPARE(data.getNewId(MyGlobalData::TableTempProfile), nextCounterValue);
}

void TestMyGlobalData::addProfileFromSlotsSortsAndMerges()
{
    MyGlobalData data;
    const int id = data.addProfile(QStringLiteral("Day"),
                                   {globalDataPlage(12, 20.0), globalDataPlage(6, 18.0), globalDataPlage(12, 21.5)}, 8);
    QCOMPARE(id, 2);
    const QExplicitlySharedDataPointer<MyTempProfileItem> profile = data.getProfilePtr(id);
    QVERIFY(profile);
    QCOMPARE(profile->getName(), QStringLiteral("Day"));
    QCOMPARE(profile->zv2_getOffset(), 8);
    // The slots go in as 12 h, 6 h, 12 h and come out ordered by begin time. Of two slots with the
    // same begin the later in the input wins, so 12 h has 21.5 and not 20.0.
    QCOMPARE(profile->getPlages(), QList<MyTempPlageItem>({globalDataPlage(6, 18.0), globalDataPlage(12, 21.5)}));

    // A null profile is refused and moves no counter.
    QCOMPARE(data.addProfile(QExplicitlySharedDataPointer<MyTempProfileItem>()), -1);
    QCOMPARE(data.getProfiles().size(), 1);
    // The one stored profile took id 2, so 3 is next. A refused add that had drawn an id would
    // leave 4 here.
    QCOMPARE(data.getNewId(MyGlobalData::TableTempProfile), 3);
}

void TestMyGlobalData::profileLookups()
{
    MyGlobalData data;
    data.addProfile(QStringLiteral("Day"), {}, 4);
    QExplicitlySharedDataPointer<MyTempProfileItem> night(new MyTempProfileItem);
    data.addProfile(night);
    // An editor may change the id in place; the id lookups follow it.
    night->setId(-1);

    // A separate object that is in no table. As these pointers compare by address, any write by a
    // failed lookup would show.
    const QExplicitlySharedDataPointer<MyTempProfileItem> marker(new MyTempProfileItem);
    QExplicitlySharedDataPointer<MyTempProfileItem> out = marker;
    QVERIFY(!data.getProfile(out, 5));
    // getProfileById refuses a negative id even though night carries -1 at this moment. getProfile
    // below accepts the same value and finds it, so the two are not interchangeable.
    QVERIFY(!data.getProfileById(out, -1));
    QVERIFY(!data.getProfileByOffset(out, 2));
    QVERIFY(!data.getProfileByOffset(out, -1));
    QVERIFY(!data.getProfileByZv2Offset(out, -1)); // night's offset, refused as negative
    QVERIFY(!data.getProfileByZv2Offset(out, 5));
    QCOMPARE(out, marker);

    QVERIFY(data.getProfile(out, -1));
    QCOMPARE(out, night);
    QVERIFY(data.getProfileById(out, 2));
    QCOMPARE(out->getName(), QStringLiteral("Day"));
    QVERIFY(data.getProfileByOffset(out, 1));
    QCOMPARE(out, night);
    QVERIFY(data.getProfileByZv2Offset(out, 4));
    QCOMPARE(out->getId(), 2);
    QCOMPARE(data.getOffsetOfProfile(-1), 1);
    // 3 was the id night received when it was added. After the change in place nothing answers to
    // it any more.
    QCOMPARE(data.getOffsetOfProfile(3), -1);
    QVERIFY(!data.getProfilePtr(3));
}

void TestMyGlobalData::removeProfileTakesThatObjectOnly()
{
    MyGlobalData data;
    QExplicitlySharedDataPointer<MyTempProfileItem> day(new MyTempProfileItem);
    data.addProfile(day);
    // Equal in content but a different object. Removal goes by address, so neither this copy nor a
    // null pointer may take day out of the table.
    const QExplicitlySharedDataPointer<MyTempProfileItem> lookalike(new MyTempProfileItem(*day));
    QVERIFY(*lookalike == *day);

    data.removeProfile(lookalike);
    QCOMPARE(data.getProfiles().size(), 1);
    data.removeProfile(QExplicitlySharedDataPointer<MyTempProfileItem>());
    QCOMPARE(data.getProfiles().size(), 1);
    data.removeProfile(day);
    QVERIFY(data.getProfiles().isEmpty());
    // The table's reference only: the holder keeps the profile.
    QCOMPARE(day->ref.loadRelaxed(), 1);
    // The profile outlives its removal with its id intact, so a holder can go on using it.
    QCOMPARE(day->getId(), 2);
}

void TestMyGlobalData::functions()
{
    MyGlobalData data;
    MyFunctionClass function;
    function.m_id = 9;
    function.m_zv2Offset = 3;
    function.setName(QStringLiteral("Curve"));
    QCOMPARE(data.addFunction(function), 2);
    QCOMPARE(data.addFunction(MyFunctionClass()), 3);

    MyFunctionClass out;
    QVERIFY(!data.getFunction(out, 9));
    QVERIFY(data.getFunction(out, 2));
    QCOMPARE(out.m_id, 2);
    QCOMPARE(out.m_zv2Offset, 3);
    QCOMPARE(out.getName(), QStringLiteral("Curve"));
    // Id 3 stands at position 1, and both getters must return the address of the same stored
    // function. Unknown ids and positions give a null pointer, which callers have to check.
    QCOMPARE(data.getFunctionPointerbyId(3), data.getFunctionPointerbyOffset(1));
    QCOMPARE(data.getFunctionPointerbyId(4), nullptr);
    QCOMPARE(data.getFunctionPointerbyOffset(2), nullptr);
    QCOMPARE(data.getFunctionPointerbyOffset(-1), nullptr);

    function.m_id = 20;
    function.m_zv2Offset = 21;
    QVERIFY(!data.refreshItem(function, 4));
    QVERIFY(data.refreshItem(function, 3));
    // The pointer is fetched again after the refresh. As with IR codes, the entry keeps its
    // position while its id changes from 3 to 20.
    QCOMPARE(data.getFunctionPointerbyOffset(1)->m_id, 20);
    QCOMPARE(data.getFunctionPointerbyOffset(1)->m_zv2Offset, 21);

    QVERIFY(data.removeFunctionById(20));
    QVERIFY(!data.removeFunctionById(20));
    QCOMPARE(data.getItemCount(MyGlobalData::TableFunction), 1);
}

void TestMyGlobalData::textsAreHeldOnce()
{
    MyGlobalData data;
    const QExplicitlySharedDataPointer<MyTextItem> first = data.addText(QStringLiteral("A"));
    QCOMPARE(first->getCurrentText(), QStringLiteral("A"));
    // Adding a string that is already held returns the existing item, so two users of the same
    // text share one object. The comparison is case-sensitive, and "a" becomes a second item.
    QCOMPARE(data.addText(QStringLiteral("A")), first);
    QCOMPARE(data.getTexts().size(), 1);
    const QExplicitlySharedDataPointer<MyTextItem> lower = data.addText(QStringLiteral("a"));
    QVERIFY(lower != first);
    QCOMPARE(data.getTexts().size(), 2);

    // The form taking a pointer ignores an object already in the table, and also a null pointer.
    data.addText(first);
    data.addText(QExplicitlySharedDataPointer<MyTextItem>());
    QCOMPARE(data.getTexts().size(), 2);
    // Has the same text as first but is another object, and it is added. The pointer form looks at
    // identity where the string form looks at content.
    const QExplicitlySharedDataPointer<MyTextItem> other(new MyTextItem(*first));
    data.addText(other);
    QCOMPARE(data.getTexts(), QList<QExplicitlySharedDataPointer<MyTextItem>>({first, lower, other}));
    // No table id is given to texts.
    QCOMPARE(lower->getId(), 0);
}

void TestMyGlobalData::missingTextGivesADetachedEmptyItem()
{
    MyGlobalData data;
    const QExplicitlySharedDataPointer<MyTextItem> hall = data.addText(QStringLiteral("Hall"));
    hall->zv2_addOffset(3);
    hall->zv2_addOffset(8);

    bool found = false;
    // The second offset of a text finds it just as the first would.
    QCOMPARE(data.getItemTextFromzv2Offset(8, &found), hall);
    QVERIFY(found);

    QTest::ignoreMessage(QtWarningMsg, " QExplicitlySharedDataPointer<MyTextItem> not found");
    const QExplicitlySharedDataPointer<MyTextItem> missing = data.getItemTextFromzv2Offset(4, &found);
    QVERIFY(!found);
    // A miss yields an empty item rather than null, so a caller may dereference the result but has
    // to look at the flag to tell a miss from a real empty text.
    QVERIFY(missing);
    QVERIFY(missing->getCurrentText().isEmpty());
    QCOMPARE(missing->getFirstZv2Offset(), -1);
    // The substitute is not entered in the table, so writing to it would not be kept there.
    QCOMPARE(data.getTexts().size(), 1);

    // The flag argument is optional, and the warning is logged with or without it.
    QTest::ignoreMessage(QtWarningMsg, " QExplicitlySharedDataPointer<MyTextItem> not found");
    QVERIFY(data.getItemTextFromzv2Offset(4));
}

void TestMyGlobalData::webradios()
{
    MyGlobalData data;
    const QExplicitlySharedDataPointer<MyWebradioItem> first(new MyWebradioItem);
    const QExplicitlySharedDataPointer<MyWebradioItem> second(new MyWebradioItem);
    data.addWebradio(first);
    QList<QExplicitlySharedDataPointer<MyWebradioItem>> list = data.getWebradios();
    list.append(second);
    // The copy taken is not the table.
    QCOMPARE(data.getWebradios().size(), 1);
    data.setWebradios(list);
    QCOMPARE(data.getWebradios(), list);
    // Passes the table its own list. A setter that cleared its storage before reading the argument
    // could lose the entries here.
    data.setWebradios(data.getWebradios());
    QCOMPARE(data.getWebradios(), list);
    data.setWebradios({});
    QVERIFY(data.getWebradios().isEmpty());
}

// The class with Q_OBJECT is defined in this source file, so the generated moc file has to be
// included after it.
AMBERVAULT_TEST_APPLESS(TestMyGlobalData)
#include "tst_myglobaldata.moc"
