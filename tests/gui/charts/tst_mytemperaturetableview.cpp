/*
 * Checks the table that lists the ranges of a chart model by number, start time and set point, and
 * lets the user edit or remove them. The delegate makes an editor for a cell, fills it from the
 * model and writes the value back; the model then adjusts the neighbouring ranges and merges equal
 * ones. The tests call these delegate steps directly instead of opening editors in the view. After
 * changes they compare the model's ranges with the number of series in the chart, which have to
 * stay in step.
 */
#include "gui/charts/chartstestsupport.h"
#include "gui/charts/mytemperaturetabledelegate.h"
#include "gui/charts/mytemperaturetablemenu.h"
#include "gui/charts/mytemperaturetableview.h"
#include "support/testmain.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

using namespace ChartsTestSupport;

// The model sits in the base class, so it is built before the table and destroyed after it.
struct TableFixture : ModelFixture
{
    MyTemperatureTableView table;

    explicit TableFixture(const QString& ranges)
    {
        fill(model, ranges);
        table.setModel(&model);
    }
    MyTemperatureTableDelegate* delegate() const
    {
        return qobject_cast<MyTemperatureTableDelegate*>(table.itemDelegate());
    }
    // The caller owns the editor although the viewport is its parent. It has to be destroyed
    // before the fixture, otherwise the viewport would delete it first and the pointer would
    // delete it again. A local declared after the fixture meets this.
    std::unique_ptr<QWidget> editor(int row, int column) const
    {
        return std::unique_ptr<QWidget>(
            delegate()->createEditor(table.viewport(), QStyleOptionViewItem(), model.index(row, column)));
    }
};

class TestMyTemperatureTableView : public QObject
{
    Q_OBJECT

private slots:
    void freshTable();
    void setPointsReadWholeAtTheMinimumWidth();
    void timeEditorBounds_data();
    void timeEditorBounds();
    void editorsShowTheRange();
    void edits_data();
    void edits();
    void upAndDownKeys();
    void removeMenu_data();
    void removeMenu();
};

void TestMyTemperatureTableView::freshTable()
{
    TableFixture f("0-8@0 8-24@21");
    QCOMPARE(f.table.minimumWidth(), 300);
    QVERIFY(f.delegate());
    QCOMPARE(f.table.getModel(), &f.model);
    QCOMPARE(f.delegate()->getModel(), &f.model);
    // The number column has no editor.
    std::unique_ptr<QWidget> plain = f.editor(0, 0);
    // Compares the exact class name, because a cast to QWidget would succeed for a real editor as
    // well.
    QCOMPARE(QByteArray(plain->metaObject()->className()), QByteArray("QWidget"));
    std::unique_ptr<QWidget> setPoint = f.editor(0, 2);
    auto* spinBox = qobject_cast<QDoubleSpinBox*>(setPoint.get());
    QVERIFY(spinBox);
    QCOMPARE(spinBox->minimum(), -20.0);
    QCOMPARE(spinBox->maximum(), 100.0);
    QCOMPARE(spinBox->suffix(), QStringLiteral(" °C"));
    QCOMPARE(spinBox->decimals(), 1);
    QCOMPARE(spinBox->singleStep(), 1.0);
}

// The nineteen ranges don't fit into 300 pixels, so the scroll bar takes its share of the width.
// Temperatures alternate between -12 and 21 because equal neighbours would merge and leave too few
// rows.
void TestMyTemperatureTableView::setPointsReadWholeAtTheMinimumWidth()
{
    // Enough rows for a scroll bar, and the widest set point text.
    TableFixture f("0-1@-12 1-2@21 2-3@-12 3-4@21 4-5@-12 5-6@21 6-7@-12 7-8@21 8-9@-12 9-10@21 10-11@-12 "
                   "11-12@21 12-13@-12 13-14@21 14-15@-12 15-16@21 16-17@-12 17-18@21 18-24@-12");
    f.table.horizontalHeader()->setStretchLastSection(true);
    f.table.verticalHeader()->hide();
    f.table.resize(f.table.minimumWidth(), 300);
    f.table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.table));
    QVERIFY(f.table.verticalScrollBar()->isVisible());
    for (int column = 0; column < 3; ++column) {
        // QTableView makes this method protected while its base class has it public, so the call
        // goes through the base.
        const int needed = static_cast<QAbstractItemView&>(f.table).sizeHintForColumn(column);
        QVERIFY2(f.table.columnWidth(column) >= needed, qPrintable(QString::number(column)));
        QVERIFY(f.table.columnWidth(column) >= f.table.horizontalHeader()->sectionSizeHint(column));
    }
    // The right edge of the last column has to lie within the viewport, or the set points would be
    // cut off or need horizontal scrolling.
    QVERIFY(f.table.columnViewportPosition(2) + f.table.columnWidth(2) <= f.table.viewport()->width());
}

// A bound keeps one minute from the neighbouring start, so no range can shrink to nothing. The
// middle row lies between 0:00 and 17:00 and may go from 0:01 to 16:59. The last row has no
// successor and ends at 23:59.
void TestMyTemperatureTableView::timeEditorBounds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QTime>("minimum");
    QTest::addColumn<QTime>("maximum");

    QTest::newRow("first row") << 0 << QTime(0, 0) << QTime(7, 59);
    // A start stays between its neighbours' starts.
    QTest::newRow("middle row") << 1 << QTime(0, 1) << QTime(16, 59);
    QTest::newRow("last row") << 2 << QTime(8, 1) << QTime(23, 59);
}

void TestMyTemperatureTableView::timeEditorBounds()
{
    QFETCH(int, row);
    QFETCH(QTime, minimum);
    QFETCH(QTime, maximum);
    TableFixture f("0-8@0 8-17@21 17-24@0");
    std::unique_ptr<QWidget> editor = f.editor(row, 1);
    auto* timeEdit = qobject_cast<QTimeEdit*>(editor.get());
    QVERIFY(timeEdit);
    QCOMPARE(timeEdit->displayFormat(), QStringLiteral("hh:mm"));
    QCOMPARE(timeEdit->minimumTime(), minimum);
    QCOMPARE(timeEdit->maximumTime(), maximum);
}

// The model holds 21.56, but the spin box has one decimal and shows 21.6. The hour 7.09 is 7 hours
// and 5.4 minutes and appears as 7:05.
void TestMyTemperatureTableView::editorsShowTheRange()
{
    TableFixture f("0-7.09@0 7.09-24@21.56");
    std::unique_ptr<QWidget> time = f.editor(1, 1);
    f.delegate()->setEditorData(time.get(), f.model.index(1, 1));
    QCOMPARE(qobject_cast<QTimeEdit*>(time.get())->time(), QTime(7, 5));
    std::unique_ptr<QWidget> setPoint = f.editor(1, 2);
    f.delegate()->setEditorData(setPoint.get(), f.model.index(1, 2));
    QCOMPARE(qobject_cast<QDoubleSpinBox*>(setPoint.get())->value(), 21.6);
}

// Moving a start also moves the end of the range before it, so the day stays covered without a gap
// or an overlap.
void TestMyTemperatureTableView::edits_data()
{
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("result");

    QTest::newRow("start 8:00 to 9:30") << "0-8@0 8-17@21 17-24@0" << 1 << 1 << QVariant(QTime(9, 30))
                                        << "0-9.5@0 9.5-17@21 17-24@0";
    // 7:05 is 7.083 hours and is stored as 7.09. Rounded to 7.08 it would be 4.8 minutes and read
    // back as 7:04.
    QTest::newRow("start 8:00 to 7:05") << "0-8@0 8-17@21 17-24@0" << 1 << 1 << QVariant(QTime(7, 5))
                                        << "0-7.09@0 7.09-17@21 17-24@0";
    QTest::newRow("set point") << "0-8@0 8-17@21 17-24@0" << 1 << 2 << QVariant(22.5)
                               << "0-8@0 8-17@22.5 17-24@0";
    // Row 1 takes the 18 degrees of its predecessor, so 0-8 and 8-17 become the one range 0-17.
    QTest::newRow("equal set point merges") << "0-8@18 8-17@21 17-24@0" << 1 << 2 << QVariant(18.0)
                                            << "0-17@18 17-24@0";
}

void TestMyTemperatureTableView::edits()
{
    QFETCH(QString, ranges);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QString, result);
    TableFixture f(ranges);
    std::unique_ptr<QWidget> editor = f.editor(row, column);
    // The type of the editor tells which column is edited: time for the start, a number for the
    // set point.
    if (auto* timeEdit = qobject_cast<QTimeEdit*>(editor.get()))
        timeEdit->setTime(value.toTime());
    else
        qobject_cast<QDoubleSpinBox*>(editor.get())->setValue(value.toDouble());
    f.delegate()->setModelData(editor.get(), &f.model, f.model.index(row, column));
    QCOMPARE(describe(f.model), result);
    // A merge has to take the series of the vanished range out of the chart too.
    QCOMPARE(f.chartSeriesCount(), f.model.size());
}

void TestMyTemperatureTableView::upAndDownKeys()
{
    TableFixture f("0-8@0 8-17@21 17-24@0");
    // The spy exists before row 0 is selected, so the count of one after the Down key also shows
    // that selecting from code activates nothing.
    QSignalSpy activated(&f.table, &QAbstractItemView::activated);
    f.table.selectRow(0);
    QTest::keyClick(&f.table, Qt::Key_Down);
    QCOMPARE(f.table.currentIndex().row(), 1);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.last().at(0).toModelIndex().row(), 1);
    QTest::keyClick(&f.table, Qt::Key_Up);
    QCOMPARE(f.table.currentIndex().row(), 0);
    // Other keys open no editor.
    QTest::keyClick(&f.table, Qt::Key_F2);
    QTest::keyClick(&f.table, Qt::Key_A);
    QVERIFY(!f.table.findChild<QTimeEdit*>());
    QCOMPARE(f.table.currentIndex().row(), 0);
}

// A removed range leaves its time to its predecessor: 0-8@18 extends to 17 when 8-17 goes. If it
// was the only one, the model ends up empty.
void TestMyTemperatureTableView::removeMenu_data()
{
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<int>("row"); // -1: nothing selected
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("result");

    QTest::newRow("nothing selected") << "0-8@18 8-24@21" << -1 << false << "0-8@18 8-24@21";
    QTest::newRow("the only range") << "0-24@20" << 0 << true << "";
    QTest::newRow("into predecessor") << "0-8@18 8-17@21 17-24@0" << 1 << true << "0-17@18 17-24@0";
}

void TestMyTemperatureTableView::removeMenu()
{
    QFETCH(QString, ranges);
    QFETCH(int, row);
    QFETCH(bool, opens);
    QFETCH(QString, result);
    TableFixture f(ranges);
    f.table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.table));
    if (row >= 0)
        f.table.selectRow(row);
    MyTemperatureTableMenu* menu = f.table.getMenu();
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Remove"));
    // Without a selected row there is nothing to remove, so the menu must stay closed.
    f.table.displayRightClickMenu(QPoint(5, 5));
    QCOMPARE(menu->isVisible(), opens);
    QCOMPARE(menu->hasSelectedElements(), row >= 0);
    if (opens) {
        QCOMPARE(menu->getLastSelectedElementIdx(), row);
        // Has to be checked before the action is triggered, as the removal takes this range out of
        // the model.
        QCOMPARE(menu->getLastSelectedSeries(), f.model[uint(row)]);
        menu->actions().first()->trigger();
        // Triggering an action from code doesn't close the menu, so it is closed by hand.
        menu->hide();
    }
    QCOMPARE(describe(f.model), result);
    QCOMPARE(f.chartSeriesCount(), f.model.size());
}

AMBERVAULT_TEST_WIDGETS(TestMyTemperatureTableView)
#include "tst_mytemperaturetableview.moc"
