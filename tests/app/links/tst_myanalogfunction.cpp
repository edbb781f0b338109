/*
 * Drives the analog function dialog through its widgets and checks what reaches the project's
 * function table. A test builds a small project with FunctionProject, opens the dialog on it, then
 * chooses list rows, clicks the chart or presses buttons. Two text forms carry most checks:
 * tableOf reads the points being edited in the dialog, pointsOf reads the points held by a stored
 * function, so a difference between them shows an edit not yet saved. Chart clicks need showDialog
 * first, because pixel positions depend on a laid out plot area. Expected debug messages are
 * announced before the step that prints them, as Qt Test fails a test whose announced message
 * never comes.
 */
#include "app/links/myanalogfunction.h"
#include "app/objects/objectformfixture.h"
#include "core/io/qdimio.h"
#include "core/io/qin10vio.h"
#include "core/io/qinputio.h"
#include "core/io/qtorio.h"
#include "core/links/mybaselinkanalog.h"
#include "core/links/qbaselink.h"
#include "core/project/myfunctionclass.h"
#include "core/project/myglobaldata.h"
#include "gui/charts/myanalogfunctionview.h"
#include "support/testmain.h"

#include <QApplication>
#include <QChart>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace AnalogFunctionEditorTest {

// Names are passed as the dialog spells them: PushButtonNew starts with a capital P, unlike
// pushButtonSave and pushButtonDelete.
template<typename T> T* editorWidget(QObject& parent, const char* name)
{
    return ObjectFormFixture::child<T>(parent, name);
}

// A project with the named functions, each a straight line from (0, 0) to
// (100, n * 10) for the n-th.
struct FunctionProject : ObjectFormFixture::Project
{
    // The base class has already built the project when this body runs, so the table can be filled
    // here. The ids handed out by addFunction are kept in the order of the names, which lets
    // function(n) find the n-th one.
    explicit FunctionProject(const QStringList& names)
    {
        for (int n = 0; n < names.size(); ++n) {
            MyFunctionClass function;
            function.setName(names.at(n));
            function.fillSelectedValueatIndex(0, 0);
            // The value comes first and the position second: 100 is stored at x = (n + 1) * 10.
            // For the second name that is x = 20, which pointsOf prints as "20:100".
            function.fillSelectedValueatIndex(100, qint8((n + 1) * 10));
            // Fills in the values between the selected points; the tests read such values through
            // getTrueVal.
            function.computeTrueValue();
            ids.append(table().addFunction(function));
        }
    }
    MyGlobalData& table() { return project->getGlobalData(); }
    // Goes by the id recorded at construction, not by the place in the table, so it fits functions
    // made by this fixture. One added or moved up through the dialog is reached with
    // getFunctionPointerbyOffset instead.
    MyFunctionClass* function(int n) { return table().getFunctionPointerbyId(ids.at(n)); }
    // Reads the table afresh in offset order, so a call after Save or Delete shows the new
    // contents.
    QStringList names()
    {
        QStringList names;
        for (int i = 0; i < table().getItemCount(MyGlobalData::TableFunction); ++i)
            names << table().getFunctionPointerbyOffset(i)->getName();
        return names;
    }

    // Filled by the constructor alone: saving a new function adds nothing here, and deleting one
    // leaves its id behind.
    QList<int> ids;
};

// The selected values other than 255, "x:y" in x order.
QString pointsOf(const MyFunctionClass& function)
{
    // Empty positions are skipped, so a function with points at x 0 and 20 gives two entries, "0:0
    // 20:100", and one without points gives an empty string.
    QStringList texts;
    for (int x = 0; x < MyFunctionClass::PositionCount; ++x) {
        if (function.getSelectedVal()[x] != MyFunctionClass::NoPoint)
            texts << QStringLiteral("%1:%2").arg(x).arg(function.getSelectedVal()[x]);
    }
    return texts.join(QLatin1Char(' '));
}

// The table's rows, "x:y".
QString tableOf(MyAnalogFunction& dialog)
{
    // QTableWidget::item returns null for a cell that was never given an item, so both columns
    // must be filled in each row. A table without rows gives an empty string.
    auto* table = editorWidget<QTableWidget>(dialog, "tableWidgetFunction");
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, 0)->text() + QLatin1Char(':') + table->item(row, 1)->text();
    return texts.join(QLatin1Char(' '));
}

QPushButton* button(MyAnalogFunction& dialog, const char* name)
{
    return editorWidget<QPushButton>(dialog, name);
}

MyAnalogFunctionView* chartOf(MyAnalogFunction& dialog)
{
    return editorWidget<MyAnalogFunctionView>(dialog, "graphicsViewFunction");
}

// The dialog shown, with its chart laid out for clicks.
void showDialog(MyAnalogFunction& dialog)
{
    dialog.resize(900, 640);
    // Layout takes place once the dialog is shown, and the plot area can get its size later still,
    // hence the two waits. The minimum width spreads the chart values over enough pixels for a
    // click to hit the intended one.
    dialog.show();
    // A failed check returns from this helper alone. The calling test carries on, already recorded
    // as failed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY(chartOf(dialog)->getChart()->plotArea().width() > 200);
}

// The chart's viewport pixel of a chart value, +0.5 so it truncates to it.
QPoint chartPixel(MyAnalogFunction& dialog, double x, double y)
{
    MyAnalogFunctionView* view = chartOf(dialog);
    QtCharts::QChart* chart = view->getChart();
    // The value passes from chart to scene to viewport coordinates. The last step rounds to a
    // whole pixel, and the added half keeps that rounding from dropping 60 to 59.
    return view->mapFromScene(chart->mapToScene(chart->mapToPosition(QPointF(x + 0.5, y + 0.5))));
}

void clickChart(MyAnalogFunction& dialog, double x, double y)
{
    // A QGraphicsView receives its mouse events through the viewport, so the clicks go there and
    // not to the view itself.
    QWidget* viewport = chartOf(dialog)->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, chartPixel(dialog, x, y));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, chartPixel(dialog, x, y));
}

} // namespace AnalogFunctionEditorTest

using namespace AnalogFunctionEditorTest;

// Qt Test runs the private slots in the order declared. A slot ending in _data supplies rows for
// the test of the same name, which then runs once per row.
class TestMyAnalogFunction : public QObject
{
    Q_OBJECT

private slots:
    void opensWithoutFunction();
    void opensWithFunction();
    void newThenSave();
    void renameKeepsListRow();
    void usedFunctionCannotBeDeleted();
    void functionLinkKeepsFunction_data();
    void functionLinkKeepsFunction();
    void writesMarkModified_data();
    void writesMarkModified();
    void deleteRebuildsList();
    void deleteSectionFromMenu();
};

// With no function passed in, the list is filled but nothing is chosen, and clicking the chart
// must leave Save disabled.
void TestMyAnalogFunction::opensWithoutFunction()
{
    FunctionProject install({"Linear", "Steep"});
    MyAnalogFunction dialog(nullptr, install.project.get(), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Editor of analog functions"));
    auto* list = editorWidget<QListWidget>(dialog, "listWidgetFunction");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("Steep"));
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(dialog.getSelectedFunction(), nullptr);
    QCOMPARE(chartOf(dialog)->getSeries(), nullptr);
    QVERIFY(!button(dialog, "pushButtonSave")->isEnabled());
    QVERIFY(!button(dialog, "pushButtonDelete")->isEnabled());
    QVERIFY(button(dialog, "PushButtonNew")->isEnabled());
    auto* table = editorWidget<QTableWidget>(dialog, "tableWidgetFunction");
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("coordinate\n(x)"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("coordinate\n(y)"));
    QCOMPARE(table->rowCount(), 0);

    showDialog(dialog);
    QTest::ignoreMessage(QtDebugMsg, " no function selected");
    clickChart(dialog, 50, 50);
    QVERIFY(!button(dialog, "pushButtonSave")->isEnabled());
    QTest::ignoreMessage(QtDebugMsg, "No series");
    // A disabled button ignores clicks, so the slot is called by name to reach its own check for a
    // missing function. Should the name not be found, invokeMethod merely returns false, but the
    // announced message would then be missing and fail the test.
    QMetaObject::invokeMethod(&dialog, "on_pushButtonSave_clicked");
    QTest::ignoreMessage(QtDebugMsg, "no function selected");
    QMetaObject::invokeMethod(&dialog, "on_pushButtonDelete_clicked");
    QCOMPARE(install.names(), QStringList({"Linear", "Steep"}));
}

// Follows the dialog from a preselected function to another row and an edit, then shows that
// Cancel leaves the stored points alone.
void TestMyAnalogFunction::opensWithFunction()
{
    FunctionProject install({"Linear", "Steep"});
    MyAnalogFunction dialog(nullptr, install.project.get(), install.function(1));
    auto* list = editorWidget<QListWidget>(dialog, "listWidgetFunction");
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(dialog.getSelectedFunction(), install.function(1));
    QCOMPARE(editorWidget<QLineEdit>(dialog, "lineEditFunctionName")->text(), QStringLiteral("Steep"));
    QCOMPARE(editorWidget<QGroupBox>(dialog, "groupBoxFunctionDetails")->title(), QStringLiteral("Steep"));
    // Steep is the second function, so its upper point lies at (1 + 1) * 10 = 20.
    QCOMPARE(tableOf(dialog), QStringLiteral("0:0 20:100"));
    // Loaded, but Delete waits for a row choice and Save for a change.
    QVERIFY(!button(dialog, "pushButtonDelete")->isEnabled());
    QVERIFY(!button(dialog, "pushButtonSave")->isEnabled());
    // Choosing a row loads its points without counting as a change: Delete becomes available while
    // Save stays disabled.
    list->setCurrentRow(0);
    QCOMPARE(tableOf(dialog), QStringLiteral("0:0 10:100"));
    QVERIFY(button(dialog, "pushButtonDelete")->isEnabled());
    QVERIFY(!button(dialog, "pushButtonSave")->isEnabled());

    showDialog(dialog);
    clickChart(dialog, 60, 40);
    QVERIFY(button(dialog, "pushButtonSave")->isEnabled());
    // The table stays in x order, so the point clicked at 60 follows the one at 10.
    QCOMPARE(tableOf(dialog), QStringLiteral("0:0 10:100 60:40"));
    // Nothing reaches the function before Save.
    QCOMPARE(pointsOf(*install.function(0)), QStringLiteral("0:0 10:100"));
    editorWidget<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(pointsOf(*install.function(0)), QStringLiteral("0:0 10:100"));
}

// New starts a separate set of points, and the function joins the project when Save is pressed.
void TestMyAnalogFunction::newThenSave()
{
    FunctionProject install({"Linear", "Steep"});
    MyAnalogFunction dialog(nullptr, install.project.get(), install.function(0));
    showDialog(dialog);
    button(dialog, "PushButtonNew")->click();
    QCOMPARE(editorWidget<QLineEdit>(dialog, "lineEditFunctionName")->text(), QStringLiteral("Function #3"));
    // Until Save, the selected function is still the one chosen before New, although the chart
    // already shows the new points.
    QCOMPARE(dialog.getSelectedFunction(), install.function(0));
    // A new function starts with a single point, which appears as "0:0" in the table after the
    // next clicks. That alone does not enable Save.
    QCOMPARE(chartOf(dialog)->getSeries()->count(), 1);
    QVERIFY(!button(dialog, "pushButtonSave")->isEnabled());

    clickChart(dialog, 50, 100);
    clickChart(dialog, 100, 0);
    QVERIFY(button(dialog, "pushButtonSave")->isEnabled());
    QCOMPARE(tableOf(dialog), QStringLiteral("0:0 50:100 100:0"));
    editorWidget<QLineEdit>(dialog, "lineEditFunctionName")->setText(QStringLiteral("Peak"));
    button(dialog, "pushButtonSave")->click();

    QCOMPARE(install.names(), QStringList({"Linear", "Steep", "Peak"}));
    // The new function has no entry in install.ids, so it is fetched by offset: two functions
    // existed, which puts it at offset 2.
    MyFunctionClass* peak = install.table().getFunctionPointerbyOffset(2);
    QCOMPARE(dialog.getSelectedFunction(), peak);
    QCOMPARE(editorWidget<QListWidget>(dialog, "listWidgetFunction")->currentRow(), 2);
    QCOMPARE(editorWidget<QListWidget>(dialog, "listWidgetFunction")->currentItem()->text(), QStringLiteral("Peak"));
    QCOMPARE(pointsOf(*peak), QStringLiteral("0:0 50:100 100:0"));
    // Save also works out the values between the points. From (0, 0) to (50, 100), x = 25 gives
    // 100 * 25 / 50 = 50; on the way down to (100, 0), x = 75 gives 50 again.
    QCOMPARE(int(peak->getTrueVal()[25]), 50);
    QCOMPARE(int(peak->getTrueVal()[75]), 50);
    QCOMPARE(peak->getFunctionType(), MyFunctionClass::FunctionLine);
    QCOMPARE(editorWidget<QGroupBox>(dialog, "groupBoxFunctionDetails")->title(), QStringLiteral("Peak"));
    QVERIFY(!button(dialog, "pushButtonSave")->isEnabled());
    QVERIFY(button(dialog, "pushButtonDelete")->isEnabled());
    // Save is not undone by Cancel.
    dialog.reject();
    QCOMPARE(install.names().size(), 3);
}

// Saving an existing function under a new name changes it in place: the table keeps two functions,
// the group box title follows, and the list row goes on showing the former name.
void TestMyAnalogFunction::renameKeepsListRow()
{
    FunctionProject install({"Linear", "Steep"});
    MyAnalogFunction dialog(nullptr, install.project.get(), install.function(1));
    showDialog(dialog);
    // Steep already has a point at x = 0, so the click replaces its y of 0 with 30 and adds no
    // second point.
    clickChart(dialog, 0, 30);
    editorWidget<QLineEdit>(dialog, "lineEditFunctionName")->setText(QStringLiteral("Gentle"));
    button(dialog, "pushButtonSave")->click();
    QCOMPARE(install.function(1)->getName(), QStringLiteral("Gentle"));
    QCOMPARE(editorWidget<QGroupBox>(dialog, "groupBoxFunctionDetails")->title(), QStringLiteral("Gentle"));
    QCOMPARE(editorWidget<QListWidget>(dialog, "listWidgetFunction")->item(1)->text(), QStringLiteral("Steep"));
    QCOMPARE(pointsOf(*install.function(1)), QStringLiteral("0:30 20:100"));
    // Halfway between (0, 30) and (20, 100): 30 + 70 * 10 / 20 = 65. The old line would give 50,
    // so this shows that the values were computed again.
    QCOMPARE(int(install.function(1)->getTrueVal()[10]), 65);
    QCOMPARE(install.names().size(), 2);
}

void TestMyAnalogFunction::usedFunctionCannotBeDeleted()
{
    FunctionProject install({"Linear", "Steep"});
    ObjectFormFixture::FormModule* owner = install.module(19);
    QIn10VIo* level = install.io<QIn10VIo>(owner, QStringLiteral("Level"));
    QDimIo* lamp = install.io<QDimIo>(owner, QStringLiteral("Lamp"));
    QBaseLink* link = install.project->CreateNewLinkItem(level, lamp);
    QVERIFY(link);
    // The action makes this link count as a user of the function, as the switch to CMDON at the
    // end shows.
    link->setAction(QBaseLinkDefs::CMDFUNCTION);
    auto* analog = dynamic_cast<MyBaseLinkAnalog*>(link);
    QVERIFY(analog);
    analog->setFunctionId(install.ids.at(1));
    // The link is attached to its input before the dialog opens, so it belongs to the project's
    // wiring when use is checked.
    QVERIFY(level->addLink(link));

    MyAnalogFunction dialog(nullptr, install.project.get(), nullptr);
    QCOMPARE(dialog.functionIsUsed(install.ids.at(0)), false);
    // Printed when the row of a used function is chosen, so it has to be announced before
    // setCurrentRow.
    QTest::ignoreMessage(QtDebugMsg, "function is used");
    editorWidget<QListWidget>(dialog, "listWidgetFunction")->setCurrentRow(1);
    QVERIFY(!button(dialog, "pushButtonDelete")->isEnabled());
    editorWidget<QListWidget>(dialog, "listWidgetFunction")->setCurrentRow(0);
    QVERIFY(button(dialog, "pushButtonDelete")->isEnabled());
    // Another command does not hold the function.
    link->setAction(QBaseLinkDefs::CMDON);
    // The link still carries the function's id, but the answer follows its present action, even
    // for a dialog that is already open.
    QCOMPARE(dialog.functionIsUsed(install.ids.at(1)), false);
}

void TestMyAnalogFunction::functionLinkKeepsFunction_data()
{
    // Column name and type must match the QFETCH in the test.
    QTest::addColumn<bool>("analogue");
    QTest::newRow("0-10 V input, function command") << true;
    QTest::newRow("push-button acting through a function") << false;
}

// Every link acting through a function names it by id, as the file stores
// it: Delete stays disabled for it and the function stays in the project.
void TestMyAnalogFunction::functionLinkKeepsFunction()
{
    QFETCH(bool, analogue);
    FunctionProject install({"Linear", "Steep"});
    ObjectFormFixture::FormModule* owner = install.module(19);
    // The two branches yield unrelated pointer types, so one is cast to QBaseIo* to give the
    // conditional expression a common type.
    QBaseIo* input = analogue ? static_cast<QBaseIo*>(install.io<QIn10VIo>(owner, QStringLiteral("Level")))
                              : install.io<QInputIo>(owner, QStringLiteral("Button"));
    QBaseIo* output = analogue ? static_cast<QBaseIo*>(install.io<QDimIo>(owner, QStringLiteral("Lamp")))
                               : install.io<QTorIo>(owner, QStringLiteral("Pump"));
    QBaseLink* link = install.project->CreateNewLinkItem(input, output);
    QVERIFY(link);
    // The push-button row uses CMDON and must still count as use, because its type action is
    // TA_FUNCTION. In usedFunctionCannotBeDeleted, CMDON set without that type action does not
    // count.
    QVERIFY(link->setTypeAction(QBaseLink::TA_FUNCTION, analogue ? QBaseLinkDefs::CMDFUNCTION : QBaseLinkDefs::CMDON));
    // The id is split into a low and a high byte: 0x0102 would be stored as 2 and 1. A low byte
    // above 127 turns negative in qint8, 200 becoming -56, yet keeps its bits.
    link->setInputValue1(qint8(install.ids.at(1) & 0xFF));
    link->setInputValue2(qint8(install.ids.at(1) >> 8));
    QVERIFY(input->addLink(link));

    MyAnalogFunction dialog(nullptr, install.project.get(), nullptr);
    showDialog(dialog);
    auto* list = editorWidget<QListWidget>(dialog, "listWidgetFunction");
    QTest::ignoreMessage(QtDebugMsg, "function is used");
    list->setCurrentRow(1);
    QVERIFY(!button(dialog, "pushButtonDelete")->isEnabled());
    // The click on the disabled button must have no effect, which the unchanged names confirm.
    QTest::mouseClick(button(dialog, "pushButtonDelete"), Qt::LeftButton);
    QCOMPARE(install.names(), QStringList({"Linear", "Steep"}));
    list->setCurrentRow(0);
    QVERIFY(button(dialog, "pushButtonDelete")->isEnabled());
}

void TestMyAnalogFunction::writesMarkModified_data()
{
    QTest::addColumn<QString>("write");
    // The text serves both as row name and as the value that picks the branch in the test.
    for (const char* write : {"save new", "save edited", "delete"})
        QTest::newRow(write) << QString::fromLatin1(write);
}

// Save and Delete write the function table at once, whatever the dialog's
// answer: the project is marked modified so that Exit asks to save it.
void TestMyAnalogFunction::writesMarkModified()
{
    QFETCH(QString, write);
    FunctionProject install({"Linear", "Steep"});
    // Cleared after the project has been filled and before the dialog exists, so a set flag at the
    // end comes from what was done in the dialog.
    install.project->setModified(false);
    MyAnalogFunction dialog(nullptr, install.project.get(), nullptr);
    showDialog(dialog);
    auto* list = editorWidget<QListWidget>(dialog, "listWidgetFunction");
    // Delete needs a chosen row, and so does editing; for "save new" the New button then moves
    // away from this function.
    list->setCurrentRow(1);
    if (write == QLatin1String("delete")) {
        QTest::mouseClick(button(dialog, "pushButtonDelete"), Qt::LeftButton);
        QCOMPARE(install.names().size(), 1);
    } else {
        if (write == QLatin1String("save new"))
            QTest::mouseClick(button(dialog, "PushButtonNew"), Qt::LeftButton);
        // Save is enabled by a change to the points, so both save rows need this click.
        clickChart(dialog, 50, 60);
        QTest::mouseClick(button(dialog, "pushButtonSave"), Qt::LeftButton);
        // Starting from two functions, a new one makes three, while an edited one leaves two.
        QCOMPARE(install.names().size(), write == QLatin1String("save new") ? 3 : 2);
    }
    QVERIFY(install.project->isModified());
    // Escape rejects the dialog, and the flag must survive that because the table has already been
    // written.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QVERIFY(install.project->isModified());
}

// Deleting the middle function checks that the remaining rows still lead to the right functions
// once the offsets have shifted.
void TestMyAnalogFunction::deleteRebuildsList()
{
    FunctionProject install({"Linear", "Steep", "Flat"});
    MyAnalogFunction dialog(nullptr, install.project.get(), nullptr);
    auto* list = editorWidget<QListWidget>(dialog, "listWidgetFunction");
    list->setCurrentRow(1);
    button(dialog, "pushButtonDelete")->click();
    QCOMPARE(install.names(), QStringList({"Linear", "Flat"}));
    QCOMPARE(list->count(), 2);
    // The rebuilt list has no current row, so the chart, the table and Delete return to the state
    // of a dialog opened without a function.
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(dialog.getSelectedFunction(), nullptr);
    QCOMPARE(chartOf(dialog)->getSeries(), nullptr);
    QCOMPARE(tableOf(dialog), QString());
    QVERIFY(!button(dialog, "pushButtonDelete")->isEnabled());
    list->setCurrentRow(1);
    // Flat has moved from offset 2 to offset 1, in step with its list row. Its points confirm it:
    // as the third function it ends at x = 30.
    QCOMPARE(dialog.getSelectedFunction(), install.table().getFunctionPointerbyOffset(1));
    QCOMPARE(tableOf(dialog), QStringLiteral("0:0 30:100"));
    list->setCurrentRow(0);
    QCOMPARE(tableOf(dialog), QStringLiteral("0:0 10:100"));
    // Delete is not undone by Cancel either.
    dialog.reject();
    QCOMPARE(install.names(), QStringList({"Linear", "Flat"}));
}

void TestMyAnalogFunction::deleteSectionFromMenu()
{
    FunctionProject install({"Linear"});
    MyFunctionClass* function = install.function(0);
    // Value first, position second: these two calls store y = 40 at x = 20 and y = 20 at x = 40.
    function->fillSelectedValueatIndex(40, 20);
    function->fillSelectedValueatIndex(20, 40);
    MyAnalogFunction dialog(nullptr, install.project.get(), function);
    showDialog(dialog);
    QCOMPARE(tableOf(dialog), QStringLiteral("0:0 10:100 20:40 40:20"));
    MyAnalogFunctionView* view = chartOf(dialog);
    // x = 30 lies between the points at 20 and 40, so the click picks out the section joining
    // them.
    const QPoint between = chartPixel(dialog, 30, 50);
    QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, between);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, between);
    QString entry;
    // Set up before the event is sent, because the open menu runs its own event loop and holds up
    // the code below. The timer fires inside that loop, triggers the entry and closes the menu. If
    // a check in the lambda fails, entry stays empty and the comparison of its text fails too.
    QTimer::singleShot(0, [&entry]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        auto* action = menu->findChild<QAction*>(QStringLiteral("actionDeleteSection"));
        QVERIFY(action);
        entry = action->text();
        action->trigger();
        menu->close();
    });
    // Mouse events sent by Qt Test do not bring about a context menu event, so one is built by
    // hand at the same spot as the right click.
    QContextMenuEvent event(QContextMenuEvent::Mouse, between, view->viewport()->mapToGlobal(between));
    QApplication::sendEvent(view->viewport(), &event);
    QCOMPARE(entry, QStringLiteral("Delete section"));
    // Of the section's two ends, the left one at x = 20 is removed and the one at 40 stays, so the
    // line now runs from 10 straight to 40.
    QCOMPARE(tableOf(dialog), QStringLiteral("0:0 10:100 40:20"));
    QVERIFY(button(dialog, "pushButtonSave")->isEnabled());
    // The function changes only on Save.
    QCOMPARE(pointsOf(*function), QStringLiteral("0:0 10:100 20:40 40:20"));
    button(dialog, "pushButtonSave")->click();
    QCOMPARE(pointsOf(*function), QStringLiteral("0:0 10:100 40:20"));
}

// Q_OBJECT is used in a .cpp file here, so the .moc include below is needed and has to follow the
// class definition.
AMBERVAULT_TEST_WIDGETS(TestMyAnalogFunction)

#include "tst_myanalogfunction.moc"
