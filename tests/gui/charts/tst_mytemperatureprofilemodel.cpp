/*
 * Edits a temperature profile model through its public methods and checks that its ranges, table
 * rows, chart series and exported slots stay in agreement. Ranges are written from-to@set point in
 * decimal hours, stored slots as H:mm@degrees with a begin and no end. Both forms go through the
 * model: slots are imported into ranges, ranges are changed by adding, merging or removing, and
 * the result is exported to slots again. Fixed tables cover single rules, and seeded random edits
 * check what must hold after any mixture of them.
 */
#include "core/tempprofiles/mytempprofileitem.h"
#include "gui/charts/mytemperaturecolorseries.h"
#include "gui/charts/mytemperaturepreviewseries.h"
#include "core/tempprofiles/mytemperaturemath.h"
#include "gui/charts/chartstestsupport.h"
#include "support/testmain.h"

#include <QRandomGenerator>
#include <QValueAxis>
#include <QtTest>

#include <memory>

using namespace ChartsTestSupport;

class TestMyTemperatureProfileModel : public QObject
{
    Q_OBJECT

private slots:
    void edits_data();
    void edits();
    void importAndExport_data();
    void importAndExport();
    void storedProfileKeepsEveryMinute_data();
    void storedProfileKeepsEveryMinute();
    void invalidRangesAreRefused();
    void clickWithoutDragAddsNothing();
    void table();
    void selection();
    void heatingAndCoolingRanges();
    void randomEditsKeepChartAndListInStep_data();
    void randomEditsKeepChartAndListInStep();

private:
    static QExplicitlySharedDataPointer<MyTempProfileItem> profileOf(const QString& plages);
};

// A slot has no end of its own and lasts until the next one begins, or until midnight. An empty
// text gives a profile without slots, because empty parts are skipped instead of being read as a
// slot at an invalid time.
QExplicitlySharedDataPointer<MyTempProfileItem> TestMyTemperatureProfileModel::profileOf(const QString& plages)
{
    // "7:05@21 22:20@18"
    QExplicitlySharedDataPointer<MyTempProfileItem> profile(new MyTempProfileItem);
    QList<MyTempPlageItem> list;
    for (const QString& text : plages.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        MyTempPlageItem slot;
        slot.setTimeBegin(QTime::fromString(text.section(QLatin1Char('@'), 0, 0), QStringLiteral("H:mm")));
        slot.setTemperature(text.section(QLatin1Char('@'), 1).toDouble());
        list << slot;
    }
    profile->setPlages(list);
    return profile;
}

void TestMyTemperatureProfileModel::edits_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("hourResolution");
    QTest::addColumn<QString>("action"); // "add <range>" with rules, or "merge <index>"
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("wasAdded"); // seriesAdded came for the added range

    // The rest of the day is filled with 0 degree ranges, so the added one stands at 1.
    QTest::newRow("on an empty model") << "" << 5 << "add 8-17@21" << "0-8@0 8-17@21 17-24@0" << 1 << true;
    // The range 3-10 cuts both neighbours: the first now ends at 3 and the second begins at 10.
    QTest::newRow("over the start of a range")
        << "0-6@0 6-24@20" << 5 << "add 3-10@25" << "0-3@0 3-10@25 10-24@20" << 1 << true;
    // The range 6-24 lies on both sides of the new one and becomes two, which puts the new range
    // at 2.
    QTest::newRow("split inside")
        << "0-6@0 6-24@20" << 5 << "add 10-12@25" << "0-6@0 6-10@20 10-12@25 12-24@20" << 2 << true;
    QTest::newRow("the whole day") << "0-8@0 8-17@21 17-24@0" << 5 << "add 0-24@19" << "0-24@19" << 0 << true;
    // The parts are snapped copies: 21.5 becomes 21 and, at 15 min, 7:05 becomes 7:00.
    QTest::newRow("snapped split parts")
        << "0-7.09@0 7.09-24@21.5" << 15 << "add 10-12@25" << "0-7.09@0 7-10@21 10-12@25 12-24@21" << 2 << true;
    // Adding what is there already changes nothing, so the range is neither announced nor
    // selected.
    QTest::newRow("same set point inside") << "0-6@0 6-24@20" << 5 << "add 10-12@20" << "0-6@0 6-24@20" << -1
                                           << false;
    QTest::newRow("touching ranges")
        << "0-8@18 8-24@20" << 5 << "add 8-12@25" << "0-8@18 8-12@25 12-24@20" << 1 << true;
    // The two set points count as equal, so the new range is absorbed by 0-8 and the result keeps
    // 21, not 21.04.
    QTest::newRow("21 against 21.04") << "0-8@21 8-24@0" << 5 << "add 8-12@21.04" << "0-12@21 12-24@0" << -1 << false;
    // The old end is x + width, a rounding step after the new one: no sliver is left.
    QTest::newRow("an end a rounding step apart")
        << "0-0.42000000000000004@0 0.42000000000000004-24@10" << 5 << "add 0.09-0.42@89"
        << "0-0.09@0 0.09-0.42@89 0.42-24@10" << 1 << true;
    // Both ranges end at 24, so a part is left before the new range and none after it; an empty
    // 24-24 must not appear.
    QTest::newRow("an equal end stays before")
        << "0-6@0 6-24@20" << 5 << "add 12-24@25" << "0-6@0 6-12@20 12-24@25" << 2 << true;
    // The first range has no predecessor and takes 0 instead. If the next range is at 0 too, as in
    // the row after this, the two join.
    QTest::newRow("first range turns to 0") << "0-8@18 8-24@21" << 5 << "merge 0" << "0-8@0 8-24@21" << -1 << false;
    QTest::newRow("first range merges with 0")
        << "0-8@18 8-24@0" << 5 << "merge 0" << "0-24@0" << -1 << false;
    // Taking 18 from the predecessor makes three neighbours equal, so the join has to go on past
    // the range itself and reach 22-24.
    QTest::newRow("middle range takes its predecessor's")
        << "0-8@18 8-22@21 22-24@18" << 5 << "merge 1" << "0-24@18" << -1 << false;
}

void TestMyTemperatureProfileModel::edits()
{
    QFETCH(QString, start);
    QFETCH(int, hourResolution);
    QFETCH(QString, action);
    QFETCH(QString, result);
    QFETCH(int, selected);
    QFETCH(bool, wasAdded);

    ModelFixture f;
    f.view.changeResolutionHour(hourResolution);
    fill(f.model, start);
    // The fill may leave a range selected. Without this, an expected -1 could not show that the
    // edit itself selects nothing.
    f.model.unselect(f.model.getIndexOfSelectedSeries());
    // Pointers only: the rules may have destroyed a range by the time it is checked.
    QList<const void*> added;
    connect(&f.model, &MyTemperatureProfileModel::seriesAdded, this,
            [&added](MyTemperatureSeries* range) { added << range; });

    const QString argument = action.section(QLatin1Char(' '), 1);
    MyTemperatureSeries* range = nullptr;
    if (action.startsWith(QLatin1String("add"))) {
        range = makeRange(f.model, argument);
        f.model.addSeries(range, false);
    } else {
        f.model.mergeWithPreviousSeries(argument.toUInt());
    }

    QCOMPARE(describe(f.model), result);
    QCOMPARE(f.model.getIndexOfSelectedSeries(), selected);
    // The range is compared by address and never read, as it may be gone. A merge creates no
    // range, and the null pointer then gives false.
    QCOMPARE(range && added.contains(range), wasAdded);
    QCOMPARE(f.chartSeriesCount(), f.model.size());
    QCOMPARE(f.model.rowCount(), f.model.size());
}

// 7:05 is 7.083 h and appears as 7.09, 22:20 as 22.34. A profile whose first slot is late gets a 0
// degree range from midnight, which comes out again as a slot of its own: 6:00@20 is exported as
// 0:00@0 6:00@20.
void TestMyTemperatureProfileModel::importAndExport_data()
{
    QTest::addColumn<QString>("plages");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QString>("exported"); // empty: the slots themselves

    QTest::newRow("three slots") << "0:00@18 7:05@21 22:20@18" << "0-7.09@18 7.09-22.34@21 22.34-24@18" << "";
    QTest::newRow("late first slot") << "6:00@20" << "0-6@0 6-24@20" << "0:00@0 6:00@20";
    QTest::newRow("one slot at midnight") << "0:00@19.5" << "0-24@19.5" << "";
    QTest::newRow("empty profile") << "" << "" << "";
}

void TestMyTemperatureProfileModel::importAndExport()
{
    QFETCH(QString, plages);
    QFETCH(QString, ranges);
    QFETCH(QString, exported);

    ModelFixture f;
    // Old ranges are put in first, so that the import is seen to replace them and not to add to
    // them.
    fill(f.model, "0-12@30 12-24@5");
    f.model.importFromObx(profileOf(plages));
    QCOMPARE(describe(f.model), ranges);
    QCOMPARE(f.chartSeriesCount(), f.model.size());

    const QList<MyTempPlageItem> expected = profileOf(exported.isEmpty() ? plages : exported)->getPlages();
    QCOMPARE(f.model.convertToObxFormat(), expected);
}

void TestMyTemperatureProfileModel::storedProfileKeepsEveryMinute_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<QString>("shape"); // %1 the minute tried, %2 a later one
    for (int grid : {5, 15}) {
        const QString at = QStringLiteral(", %1 min").arg(grid);
        QTest::newRow(qPrintable("second slot" + at)) << grid << "0:00@18 %1@21";
        QTest::newRow(qPrintable("middle slot" + at)) << grid << "0:00@18 %1@21 %2@18";
        QTest::newRow(qPrintable("first slot after midnight" + at)) << grid << "0:00@0 %1@21 %2@0";
    }
}

// A stored profile comes back exactly, whatever minute its slots begin at and
// whatever the cursor grid: loading adds no 0 °C range.
void TestMyTemperatureProfileModel::storedProfileKeepsEveryMinute()
{
    QFETCH(int, grid);
    QFETCH(QString, shape);
    ModelFixture f;
    f.view.changeResolutionHour(grid);
    // Hours without padding and minutes with two digits, the H:mm that profileOf reads: 65 becomes
    // 1:05.
    const auto timeText = [](int minute) {
        return QStringLiteral("%1:%2").arg(minute / 60).arg(minute % 60, 2, 10, QLatin1Char('0'));
    };
    // A step of 7 minutes meets every minute of the quarter hour, spread over the day.
    for (int minute = 1; minute < 24 * 60 - 1; minute += 7) {
        // Picks a later minute up to 23:59: the remainder is at most 1438 - minute, so the sum is
        // at most 1439. For minute 8 it is 8 + 1 + 56 = 65, or 1:05. The loop ends below 1439,
        // which keeps the divisor from reaching 0.
        const int later = minute + 1 + (minute * 7) % (24 * 60 - 1 - minute);
        const QString plages = shape.arg(timeText(minute), timeText(later));
        const QExplicitlySharedDataPointer<MyTempProfileItem> profile = profileOf(plages);
        f.model.importFromObx(profile);
        // Seventeen significant digits tell any two doubles apart, so a failure message shows an
        // end that is one rounding step off.
        QString exact;
        for (int i = 0; i < f.model.size(); ++i)
            exact += QString::asprintf(" [%.17g %.17g]", f.model[uint(i)]->getMinX(), f.model[uint(i)]->getMaxX());
        QVERIFY2(f.model.convertToObxFormat() == profile->getPlages(),
                 qPrintable(plages + QLatin1String(" -> ") + describe(f.model) + exact));
        QCOMPARE(f.model.size(), profile->getPlageCount());
        // Delivers the pending deletions after each import, so that replaced ranges do not pile up
        // over the 206 rounds of the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A range of no length and one that was given no values are both refused before anything is
// announced: a signal for them would make listeners refresh for a range that is not in the model.
void TestMyTemperatureProfileModel::invalidRangesAreRefused()
{
    ModelFixture f;
    QSignalSpy addedSpy(&f.model, &MyTemperatureProfileModel::seriesAdded);
    QSignalSpy layoutSpy(&f.model, &MyTemperatureProfileModel::layoutChanged);
    f.model.addSeries(makeRange(f.model, "8-8@21"), false);
    auto* empty = new MyTemperatureSeries(f.model.getChart());
    QVERIFY(!empty->isValid());
    f.model.addSeries(empty, false);
    QVERIFY(f.model.isEmpty());
    QCOMPARE(addedSpy.count(), 0);
    QCOMPARE(layoutSpy.count(), 0);
    QCOMPARE(f.chartSeriesCount(), 0);
}

// While a preview runs it counts in size but not in rowCount, hence 2 and 1 here, so the table
// shows real ranges only. Ending it where it began takes it out with one seriesRemoved, and
// aborting it must restore the size too.
void TestMyTemperatureProfileModel::clickWithoutDragAddsNothing()
{
    ModelFixture f;
    fill(f.model, "0-24@20");
    QSignalSpy removedSpy(&f.model, &MyTemperatureProfileModel::seriesRemoved);
    f.model.startPreview(100, 100);
    QVERIFY(f.model.hasPreview());
    QCOMPARE(f.model.size(), 2);
    QCOMPARE(f.model.rowCount(), 1);
    f.model.endPreview(100, 100);
    QVERIFY(!f.model.hasPreview());
    QCOMPARE(describe(f.model), QStringLiteral("0-24@20"));
    QCOMPARE(removedSpy.count(), 1);
    QCOMPARE(f.chartSeriesCount(), 1);

    f.model.startPreview(100, 100);
    f.model.abortPreview();
    QVERIFY(!f.model.hasPreview());
    QCOMPARE(f.model.size(), 1);
}

void TestMyTemperatureProfileModel::table()
{
    ModelFixture f;
    f.model.importFromObx(profileOf("6:00@20 22:20@18.5"));
    QCOMPARE(f.model.rowCount(), 3);
    QCOMPARE(f.model.columnCount(), 3);
    // Read row by row, three cells each. The row at 0:00 is the 0 degree range that the import
    // adds before the first slot at 6:00.
    const QStringList expected{"1", "0:00", "0 °C", "2", "6:00", "20 °C", "3", "22:20", "18.5 °C"};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QModelIndex index = f.model.index(row, column);
            QCOMPARE(index.data().toString(), expected.at(row * 3 + column));
            QCOMPARE(index.data(Qt::TextAlignmentRole).toUInt(), uint(Qt::AlignRight | Qt::AlignVCenter));
            QCOMPARE(index.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
            QVERIFY(!index.data(Qt::ToolTipRole).isValid());
        }
    }
    // The number column delivers an int, not text, which comparing strings above would not reveal.
    QCOMPARE(f.model.index(0, 0).data().type(), QVariant::Int);
    QCOMPARE(f.model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("#"));
    QCOMPARE(f.model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Start time"));
    QCOMPARE(f.model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("°C"));
    QVERIFY(!f.model.headerData(3, Qt::Horizontal).isValid());
    QVERIFY(!f.model.headerData(0, Qt::Vertical).isValid());
}

void TestMyTemperatureProfileModel::selection()
{
    ModelFixture f;
    fill(f.model, "0-8@0 8-17@21 17-24@0");
    f.model.unselect(f.model.getIndexOfSelectedSeries());
    QSignalSpy selectedSpy(&f.model, &MyTemperatureProfileModel::selectedSeries);

    // With nothing selected, next starts at the first range. At either end, next and previous
    // leave the selection where it is.
    f.model.selectNextSeries();
    QCOMPARE(f.model.getIndexOfSelectedSeries(), 0);
    QCOMPARE(f.model[0]->color(), MyTemperatureSeries::SelectionColor);
    f.model.selectPreviousSeries();
    QCOMPARE(f.model.getIndexOfSelectedSeries(), 0);
    f.model.select(2);
    QCOMPARE(f.model[0]->color(), f.model[0]->getOwnColor());
    f.model.selectNextSeries();
    QCOMPARE(f.model.getIndexOfSelectedSeries(), 2);
    // One signal for range 0 and one for range 2; the two calls that hit an end must emit none.
    QCOMPARE(selectedSpy.count(), 2);

    // A removed range is destroyed and no longer selected.
    f.model.removeSeriesAt(2);
    QCOMPARE(f.model.getIndexOfSelectedSeries(), -1);
    // Both getters return pointers to ranges, so they have to give null once the range they would
    // name is destroyed.
    QVERIFY(!f.model.getSelectedSeries());
    QVERIFY(!f.model.getLastInsertedSeries());
}

// Unlike an import, these fills leave the hours before the first slot empty: heating from 6:00
// begins with 6-22, not with 0-6@0. A cooling range hangs from the top, from its set point of 26
// up to 100, and describe prints the upper edge, so its set point is read from getMinY.
void TestMyTemperatureProfileModel::heatingAndCoolingRanges()
{
    ModelFixture f;
    QExplicitlySharedDataPointer<MyTempProfileItem> heating = profileOf("6:00@18 22:00@16");
    heating->setId(4);
    QExplicitlySharedDataPointer<MyTempProfileItem> cooling = profileOf("0:00@26");
    cooling->setId(7);
    QSignalSpy profileSpy(&f.model, &MyTemperatureProfileModel::profileChanged);

    MyTemperatureProfileModel::fillModelWithHeatingSeries(f.model, heating);
    MyTemperatureProfileModel::fillModelWithCoolingSeries(f.model, cooling);
    QCOMPARE(describe(f.model), QStringLiteral("6-22@18 22-24@16 0-24@100"));
    QCOMPARE(f.model.getHeatingProfile(), 4);
    QCOMPARE(f.model.getCoolingProfile(), 7);
    QCOMPARE(f.model[2]->getMinY(), 26.0);
    QCOMPARE(f.model[0]->color(), QColor(255, 0, 0));
    QCOMPARE(f.model[2]->color(), QColor(0, 0, 255));
    QCOMPARE(f.view.getHeatingSeriesWithMaxY(), f.model[0]);
    QCOMPARE(f.view.getHeatingSeriesWithMinY(), f.model[1]);
    QCOMPARE(f.view.getCoolingSeriesWithMinY(), f.model[2]);
    auto* axis = static_cast<QtCharts::QValueAxis*>(f.view.chart()->axes(Qt::Vertical).first());
    // The cooling ranges reach up to 100, yet the axis still ends at 30.
    QCOMPARE(axis->max(), 30.0);

    // The heating profile goes, the cooling ranges stay.
    f.model.removeHeatingSeries();
    QCOMPARE(describe(f.model), QStringLiteral("0-24@100"));
    QCOMPARE(f.model.getHeatingProfile(), -1);
    QCOMPARE(f.model.getCoolingProfile(), 7);
    QCOMPARE(f.chartSeriesCount(), 1);
    // There are no heating ranges left to remove, but this call is expected to signal as well: 4
    // from the two fills and 2 from the two removals make 6.
    f.model.removeHeatingSeries();
    // Two per fill (the removal, then the id), one per removal.
    QCOMPARE(profileSpy.count(), 6);
}

void TestMyTemperatureProfileModel::randomEditsKeepChartAndListInStep_data()
{
    // Fixed seeds, so a run fails or passes the same every time; 2297405204
    // once left a sliver range after a split.
    QTest::addColumn<quint32>("seed");
    // The type is unsigned because 2297405204 and 3141592653 do not fit into a signed 32 bit int.
    for (quint32 seed : {1u, 2u, 3u, 17u, 4242u, 2297405204u, 3141592653u, 271828182u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestMyTemperatureProfileModel::randomEditsKeepChartAndListInStep()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    ModelFixture f;
    f.view.changeResolutionTemperature(1);
    // Minutes on the 5 minute grid: bounded(289) gives 0 to 288, so the result runs from 0 to 1440
    // and midnight at the end of the day can be drawn too.
    const auto hour = [&random]() { return random.bounded(24 * 12 + 1) * 5; };

    for (int step = 0; step < 200; ++step) {
        const int kind = random.bounded(10);
        QString what;
        // Of ten kinds, 0 to 5 add, 6 to 8 merge and 9 reloads. An empty model always adds, since
        // a merge needs an existing index to draw.
        if (kind < 6 || f.model.isEmpty()) {
            // Drawn in two statements to fix their order; as arguments of one call they could be
            // evaluated either way round, and a seed would not repeat the same run on each
            // compiler. Equal times are possible and give a range that the model refuses.
            const int a = hour();
            const int b = hour();
            const double start = MyTemperatureMath::formatMinutesToDouble(std::min(a, b));
            const double end = MyTemperatureMath::formatMinutesToDouble(std::max(a, b));
            const int setPoint = random.bounded(-20, 101);
            what = QStringLiteral("add %1-%2@%3").arg(start).arg(end).arg(setPoint);
            // Chart times as the editor computes them, not read back from text.
            f.model.addSeries(makeRange(f.model, start, end, setPoint), false);
        } else if (kind < 9) {
            const uint index = random.bounded(uint(f.model.size()));
            what = QStringLiteral("merge %1").arg(index);
            f.model.mergeWithPreviousSeries(index);
        } else {
            // Sends the current state out as slots and back in. The slots must survive this
            // unchanged, whatever edits came before.
            what = QStringLiteral("reload");
            QExplicitlySharedDataPointer<MyTempProfileItem> profile(new MyTempProfileItem);
            profile->setPlages(f.model.convertToObxFormat());
            f.model.importFromObx(profile);
            QCOMPARE(f.model.convertToObxFormat(), profile->getPlages());
        }
        const QString state = describe(f.model);
        QVERIFY2(f.chartSeriesCount() == f.model.size(), qPrintable(what + QLatin1String(" -> ") + state));
        QVERIFY2(f.model.rowCount() == f.model.size(), qPrintable(what + QLatin1String(" -> ") + state));
        // A non-empty profile covers the day in order, without neighbours of one set point.
        if (f.model.isEmpty())
            continue;
        // The outer ends are compared exactly, 0 and 24, while inner borders get a tolerance
        // because their ends are sums.
        QVERIFY2(f.model[0]->getMinX() == 0.0, qPrintable(what + QLatin1String(" -> ") + state));
        QVERIFY2(f.model[uint(f.model.size() - 1)]->getMaxX() == 24.0, qPrintable(what + " -> " + state));
        for (int i = 1; i < f.model.size(); ++i) {
            // x + width may differ from the next start by a rounding step.
            QVERIFY2(qAbs(f.model[uint(i - 1)]->getMaxX() - f.model[uint(i)]->getMinX()) < 1e-9,
                     qPrintable(what + " -> " + state));
            // Set points are compared as the text shown to the user, in line with the edit rule
            // that treats 21 and 21.04 as one.
            QVERIFY2(MyTemperatureSeries::formatDegree(f.model[uint(i - 1)]->getMaxY())
                         != MyTemperatureSeries::formatDegree(f.model[uint(i)]->getMaxY()),
                     qPrintable(what + " -> " + state));
        }
    }
}

AMBERVAULT_TEST_WIDGETS(TestMyTemperatureProfileModel)
#include "tst_mytemperatureprofilemodel.moc"
