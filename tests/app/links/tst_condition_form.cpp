/*
 * Checks which project objects the condition dialog offers, the ways in which one becomes a row of
 * the condition table, and what loading and accepting do with the conditions. A test builds a
 * project, empty or filled by Project, hands it to condition_form and works on the form's child
 * widgets, found by object name through widget(). A list item leads through its node data to the
 * object; once added, a row is shown by a MyConditionItemData in column 1 and read back as a
 * MyCondition with getCondition(). The form keeps a pointer to the project, so the project is
 * declared first and destroyed last.
 */
#include "app/links/condition_form.h"

#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/project/myobxmanager.h"
#include "gui/links/myconditionitemdata.h"
#include "gui/links/mytablewidget.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mylistwidget.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace ConditionFormTest {

template <typename T>
T* widget(QObject& parent, const char* name)
{
    // The search goes through all descendants and also accepts subclasses of T, so the table can
    // be fetched as a plain QTableWidget although it is a myTableWidget. A wrong name gives null,
    // and the warning tells which name it was.
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

QStringList tabTitles(condition_form& form)
{
    auto* tabs = widget<QTabWidget>(form, "tabCondition");
    // The titles are in tab order, which candidateOrder() relies on when it compares positions.
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

QBaseIo* ioOfItem(QListWidgetItem* item)
{
    // Stays null when the item has no node data or the node does not hold an I/O, so a caller can
    // test the result.
    QBaseIo* io = nullptr;
    if (auto* data = item->data(MyTreeWidget::NodeDataRole).value<QNodeData*>())
        data->getData(&io);
    return io;
}

QStringList texts(QListWidget* list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

QTableWidget* conditionTable(condition_form& form)
{
    return widget<QTableWidget>(form, "tableCondition");
}

MyConditionItemData* rowWidget(condition_form& form, int row)
{
    // Column 1 holds the widget that runs the row; columns 0 and 2 show its name label and its
    // settings widget. A row that does not exist gives null.
    return qobject_cast<MyConditionItemData*>(conditionTable(form)->cellWidget(row, 1));
}

QString rowName(condition_form& form, int row)
{
    return rowWidget(form, row)->getInputName();
}

// Runs the context menu the call opens and, when given, triggers its one entry
// if enabled; returns whether that entry was enabled.
bool runMenu(const std::function<void()>& open, bool trigger)
{
    bool enabled = false;
    // The timer is set before open() is called, because the menu blocks there and the callback has
    // to run inside the menu's own event loop. The call must not return before the menu is closed,
    // since the callback refers to variables of this function.
    QTimer::singleShot(0, [&]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed check leaves the callback only, not the test function. The failure is recorded,
        // and enabled stays false for the caller.
        QVERIFY(menu);
        // value(0) gives null for a menu without entries, where an index access would be invalid.
        QAction* entry = menu->actions().value(0);
        QVERIFY(entry);
        enabled = entry->isEnabled();
        if (trigger && enabled)
            entry->trigger();
        // Closes the menu for a disabled entry too, as the blocked call in open() would not return
        // otherwise.
        menu->close();
    });
    open();
    return enabled;
}

// One module of every kind and the system objects, with one I/O kept out of
// conditions and the first LCD push-button output given its function.
struct Project
{
    MyObxManager manager;
    // The first relay output that was enabled for conditions, or null if there is none. It belongs
    // to the manager, and the lists of the form must leave it out.
    QBaseIo* excluded = nullptr;
    QVokenOutIo* lcdOutput = nullptr;

    // Fills the project, then goes once through all I/Os to set up the two special cases. Both
    // take the first match in module order, so the result is the same on every run.
    Project()
    {
        TestObxProject::addEveryModule(manager);
        TestObxProject::addEverySystemObject(manager);
        for (QBaseModule* module : manager.getModuleList()) {
            for (int i = 0; i < module->getNumberOfIo(); ++i) {
                QBaseIo* io = module->getIo(i);
                // An I/O index can be empty, so gaps are skipped here and again where
                // candidateOrder() builds its expected list.
                if (!io)
                    continue;
                // Testing excluded first limits this to one output. The others stay enabled, and
                // the list of outputs still has something to show.
                if (!excluded && io->getQBaseIoType() == QBaseIoDefs::TypeTorIo && io->isEnableForCondition()) {
                    excluded = io;
                    io->setEnableForCondition(false);
                }
                auto* lcd = dynamic_cast<QVokenOutIo*>(io);
                if (lcd && !lcdOutput) {
                    lcdOutput = lcd;
                    // Just this one LCD output gets function type 1, all later ones get 0.
                    // candidateLists() can then require type 1 of any LCD output it meets.
                    lcd->setTypeOutput(1);
                } else if (lcd) {
                    lcd->setTypeOutput(0);
                }
            }
        }
    }
};

} // namespace ConditionFormTest

using namespace ConditionFormTest;

// There is no init() or cleanup(): each test builds its own project and form, and no state passes
// from one to the next.
class TestConditionForm : public QObject
{
    Q_OBJECT

private slots:
    void withoutProjectRejects();
    void emptyProjectOffersClocks();
    void candidateLists_data();
    void candidateLists();
    void candidateOrder();
    void addPaths();
    void dragsFromOtherSourcesRefused();
    void listMenu();
    void deleteRows();
    void acceptSwapsRanges();
    void loadDropsConditionsWithoutObject();
    void f6AlternatesFocus();
};

void TestConditionForm::withoutProjectRejects()
{
    // Has to come before the constructor, which writes the warning. If the message does not
    // appear, the test fails.
    QTest::ignoreMessage(QtWarningMsg, "No Obx provided, abort opening");
    condition_form form(nullptr, nullptr);
    QSignalSpy rejected(&form, &QDialog::rejected);
    // The rejection is not there yet when the constructor returns but comes through the event
    // loop, so code that connects to the signal after construction still receives it.
    QCOMPARE(rejected.count(), 0);
    QTRY_COMPARE(rejected.count(), 1);
}

void TestConditionForm::emptyProjectOffersClocks()
{
    MyObxManager project;
    condition_form form(nullptr, &project);
    QCOMPARE(form.objectName(), QStringLiteral("condition_form"));
    // Tabs without candidates are left out. Clocks need no object, and the system variables come
    // with the manager itself, so these two remain in an empty project.
    QCOMPARE(tabTitles(form), QStringList({"Clocks", "System variables"}));
    QCOMPARE(widget<QListWidget>(form, "listVarSysWidget")->count(), project.getVariableSysList().size());
    auto* table = conditionTable(form);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Condition"));
    auto* clock = widget<QPushButton>(form, "pushButton");
    QCOMPARE(clock->text(), QStringLiteral("Add new condition on clock"));
    clock->click();
    clock->click();
    QCOMPARE(form.getConditionCount(), 2);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(form.getCondition(1)->getConditionInputType(), qint32(MyCondition::InputClock));
    // With two conditions the valid rows are 0 and 1. The first index past the end and a negative
    // one both give null.
    QCOMPARE(form.getCondition(2), nullptr);
    QCOMPARE(form.getCondition(-1), nullptr);
}

void TestConditionForm::candidateLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("types");
    // The numbers are the I/O types that a list may contain. A list can show fewer of them, but no
    // type outside its row.
    QTest::newRow("outputs") << "listTorWidget" << QList<int>{1};
    QTest::newRow("dimmers") << "listDimWidget" << QList<int>{3, 23, 25, 29, 42, 46};
    QTest::newRow("inputs") << "listInputWidget" << QList<int>{2};
    QTest::newRow("temperature") << "listTempSensorWidget" << QList<int>{8};
    QTest::newRow("sensors") << "listSensorWidget" << QList<int>{21, 36, 37, 38, 39, 41, 56, 57};
    QTest::newRow("misc") << "listMisc" << QList<int>{12, 13};
    QTest::newRow("LED indicators") << "listLedWidget" << QList<int>{10, 15, 20, 60};
}

void TestConditionForm::candidateLists()
{
    QFETCH(QString, list);
    QFETCH(QList<int>, types);
    Project project;
    QVERIFY(project.excluded);
    condition_form form(nullptr, &project.manager);
    auto* candidates = widget<QListWidget>(form, qPrintable(list));
    // An empty list would pass the loop below without checking anything.
    QVERIFY(candidates->count() > 0);
    // No tab may be left with an empty title.
    QVERIFY(tabTitles(form).contains(QString()) == false);
    QSet<int> seen;
    for (int i = 0; i < candidates->count(); ++i) {
        QBaseIo* io = ioOfItem(candidates->item(i));
        QVERIFY(io);
        QVERIFY(io != project.excluded);
        QVERIFY(io->isEnableForCondition());
        seen.insert(int(io->getQBaseIoType()));
        if (auto* lcd = dynamic_cast<QVokenOutIo*>(io))
            QCOMPARE(lcd->getOutputFunctionType(), 1);
    }
    // Tests that the types found are a subset of those allowed. On failure the message is the
    // number of the type that does not belong there.
    for (int type : seen)
        QVERIFY2(types.contains(type), qPrintable(QString::number(type)));
}

void TestConditionForm::candidateOrder()
{
    Project project;
    condition_form form(nullptr, &project.manager);
    for (const char* name : {"listSensorWidget", "listMisc", "listTempSensorWidget", "listVariableWidget",
                             "listMemoWidget", "listAmbianceWidget", "listVarSysWidget"}) {
        // Sorts a copy and compares it with the list as shown. QString's own comparison goes by
        // character code, so capitals come before small letters: "Zeta" stands before "alpha". The
        // form has to sort in the same way.
        QStringList sorted = texts(widget<QListWidget>(form, name));
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(texts(widget<QListWidget>(form, name)), sorted);
    }
    // The outputs follow the project's module order, then the I/O order.
    QList<QBaseIo*> expected;
    // Builds the expected outputs from the project without the form. LED indicators are left out
    // even if they have the output type, and the excluded output drops out through its condition
    // flag.
    for (QBaseModule* module : project.manager.getModuleList()) {
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (io && io->getQBaseIoType() == QBaseIoDefs::TypeTorIo && io->isEnableForCondition()
                && MyTreeWidget::getIoNodeType(io->getQBaseIoType()) != MyTreeWidget::NodeTypeLedIndicator)
                expected << io;
        }
    }
    auto* outputs = widget<QListWidget>(form, "listTorWidget");
    QList<QBaseIo*> listed;
    for (int i = 0; i < outputs->count(); ++i)
        listed << ioOfItem(outputs->item(i));
    // Compares pointers and not names, so two outputs with the same name cannot hide a wrong
    // order.
    QCOMPARE(listed, expected);
    // Groups of shutters and follower groups are never offered.
    auto* memos = widget<QListWidget>(form, "listMemoWidget");
    QVERIFY(memos->count() > 0);
    for (int i = 0; i < memos->count(); ++i) {
        QMemoObj* memo = nullptr;
        // getData() tells whether the node holds a memo object, so a foreign entry fails here
        // before the pointer is used.
        QVERIFY(memos->item(i)->data(MyTreeWidget::NodeDataRole).value<QNodeData*>()->getData(&memo));
        QVERIFY(memo->getMemoType() != QMemoObj::MemoShutter && memo->getMemoType() != QMemoObj::MemoFollow);
    }
    const QStringList titles = tabTitles(form);
    // Clocks stands directly behind Variables and Misc closes the row, whatever other tabs the
    // project brings in between.
    QCOMPARE(titles.indexOf(QStringLiteral("Clocks")), titles.indexOf(QStringLiteral("Variables")) + 1);
    QCOMPARE(titles.last(), QStringLiteral("Misc"));
}

void TestConditionForm::addPaths()
{
    Project project;
    condition_form form(nullptr, &project.manager);
    // The form is shown because key presses and the popup menu below need visible widgets.
    form.show();
    auto* variables = widget<MyListWidget>(form, "listVariableWidget");
    QListWidgetItem* item = variables->item(0);
    // Double click, Insert, the menu's "Add" and a drop all append a row, the
    // same object as often as it comes.
    emit variables->itemDoubleClicked(item);
    // Insert adds the current item, so the item is made current before the key is sent.
    variables->setCurrentItem(item);
    QTest::keyClick(variables, Qt::Key_Insert);
    QCOMPARE(form.getConditionCount(), 2);
    // Delete belongs to the table of conditions. In the list of candidates it must not remove a
    // row, and the count stays at 2.
    QTest::keyClick(variables, Qt::Key_Delete);
    QCOMPARE(form.getConditionCount(), 2);
    QVERIFY(runMenu([&]() {
                // The signal is invoked by name with a point in the middle of the item, since the
                // menu entry is enabled only over an item.
                QMetaObject::invokeMethod(variables, "customContextMenuRequested",
                                          Q_ARG(QPoint, variables->visualItemRect(item).center()));
            },
            true));
    auto* scenes = widget<MyListWidget>(form, "listVarSysWidget");
    scenes->setCurrentRow(0);
    auto* table = qobject_cast<myTableWidget*>(conditionTable(form));
    QVERIFY(table);
    QMimeData mime;
    mime.setData(QString::fromLatin1(MyListWidget::dragMimeType), QByteArray());
    // The event is made by hand and does not own the mime data, which therefore has to outlive it.
    // The signal is emitted directly with its source item, because no real drag is running that
    // could supply one.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    emit table->dragDropSignal(&drop, scenes->currentItem());
    // Two rows from double click and Insert, one from the menu and one from the drop make 4.
    QCOMPARE(form.getConditionCount(), 4);
    QCOMPARE(table->rowCount(), 4);
    QVarObj* variable = nullptr;
    QVERIFY(item->data(MyTreeWidget::NodeDataRole).value<QNodeData*>()->getData(&variable));
    // The first three rows come from the same item and refer to the same variable: adding does not
    // filter out duplicates.
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(form.getCondition(row)->getInputVar(), variable);
        QCOMPARE(rowName(form, row), variable->getName(false));
    }
    QCOMPARE(form.getCondition(3)->getConditionInputType(), qint32(MyCondition::InputVarSys));
    // The label and the settings shown in the table are the ones owned by the row's own widget, so
    // a change there reaches the right condition.
    QCOMPARE(table->cellWidget(3, 0), rowWidget(form, 3)->getNameLabelWidget());
    QCOMPARE(table->cellWidget(3, 2), rowWidget(form, 3)->getSettingsWidget());
    QVERIFY(!(table->item(3, 1)->flags() & Qt::ItemIsSelectable));
}

void TestConditionForm::dragsFromOtherSourcesRefused()
{
    MyObxManager project;
    condition_form form(nullptr, &project);
    auto* table = conditionTable(form);
    QMimeData text;
    text.setText(QStringLiteral("relay"));
    QDragEnterEvent enterText(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QTest::ignoreMessage(QtDebugMsg, " not a drop from a tablewidget");
    // Drag events of an item view arrive at its viewport, so the test sends them there and not to
    // the table. The expected debug line is set up before each refused event.
    QApplication::sendEvent(table->viewport(), &enterText);
    QVERIFY(!enterText.isAccepted());
    QMimeData list;
    // The data is empty: the format name alone decides whether a drag is accepted.
    list.setData(QString::fromLatin1(MyListWidget::dragMimeType), QByteArray());
    QDragEnterEvent enterList(QPoint(5, 5), Qt::CopyAction, &list, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &enterList);
    QVERIFY(enterList.isAccepted());
    // The move is judged by its own mime data, so the text is refused again even though the enter
    // event just before was accepted.
    QDragMoveEvent moveText(QPoint(6, 6), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QTest::ignoreMessage(QtDebugMsg, " not a drop from a tablewidget");
    QApplication::sendEvent(table->viewport(), &moveText);
    QVERIFY(!moveText.isAccepted());
    // No drag is running: the drop has no source list and adds nothing.
    QDropEvent drop(QPointF(6, 6), Qt::CopyAction, &list, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &drop);
    QCOMPARE(form.getConditionCount(), 0);
}

void TestConditionForm::listMenu()
{
    Project project;
    condition_form form(nullptr, &project.manager);
    form.show();
    // The tab is brought to the front so that its list is laid out; otherwise the item rectangles
    // and the free space below could not be relied on.
    widget<QTabWidget>(form, "tabCondition")->setCurrentWidget(widget<QWidget>(form, "tabVarSys"));
    auto* list = widget<QListWidget>(form, "listVarSysWidget");
    // Subtracting (-2, 2) moves the point two pixels to the right and two up: a corner at (0, 99)
    // gives (2, 97), still inside the viewport.
    const QPoint below = list->viewport()->rect().bottomLeft() - QPoint(-2, 2);
    QVERIFY(!list->itemAt(below));
    // Over free space the menu still opens, but its entry is disabled. runMenu() returns false,
    // and no condition is added.
    QVERIFY(!runMenu([&]() { QMetaObject::invokeMethod(list, "customContextMenuRequested", Q_ARG(QPoint, below)); },
                     true));
    QCOMPARE(form.getConditionCount(), 0);
    QVERIFY(runMenu([&]() {
                QMetaObject::invokeMethod(list, "customContextMenuRequested",
                                          Q_ARG(QPoint, list->visualItemRect(list->item(0)).center()));
            },
            true));
    QCOMPARE(form.getConditionCount(), 1);
    // The condition refers to the very object behind the list item that was clicked, not to a
    // copy.
    QCOMPARE(form.getCondition(0)->getQBaseIo(), ioOfItem(list->item(0)));
}

void TestConditionForm::deleteRows()
{
    MyObxManager project;
    condition_form form(nullptr, &project);
    form.show();
    auto* table = conditionTable(form);
    auto* clock = widget<QPushButton>(form, "pushButton");
    for (int i = 0; i < 3; ++i)
        clock->click();
    // Each row has its own "timeStart", so the search starts at the settings widget of one row;
    // from the form it could find that of another. The times 1:00 and 2:00 mark the rows, so that
    // the checks can tell which ones are left.
    widget<QTimeEdit>(*rowWidget(form, 1)->getSettingsWidget(), "timeStart")->setTime(QTime(1, 0));
    widget<QTimeEdit>(*rowWidget(form, 2)->getSettingsWidget(), "timeStart")->setTime(QTime(2, 0));
    // Delete without a current row removes nothing.
    table->setCurrentCell(-1, -1);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(form.getConditionCount(), 3);
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(form.getConditionCount(), 2);
    QCOMPARE(table->rowCount(), 2);
    // After row 0 is gone the others move up by one, in the table and in the conditions alike. The
    // former row 1 now answers at index 0.
    QCOMPARE(form.getCondition(0)->getTimeBegin(), QTime(1, 0));
    QCOMPARE(form.getCondition(1)->getTimeBegin(), QTime(2, 0));
    // The menu: disabled over empty space, else it deletes the current row.
    const QPoint empty(5, table->viewport()->height() - 3);
    // Makes sure that the point really lies below the last row, as the disabled entry would prove
    // nothing otherwise.
    QVERIFY(!table->itemAt(empty));
    QVERIFY(!runMenu([&]() { QMetaObject::invokeMethod(&form, "on_tableCondition_customContextMenuRequested",
                                                       Q_ARG(QPoint, empty)); },
                     true));
    QCOMPARE(form.getConditionCount(), 2);
    // The menu deletes the current row, and calling the slot directly does not change the current
    // cell as a real click would. It is therefore set first.
    table->setCurrentCell(1, 0);
    QVERIFY(runMenu([&]() {
                QMetaObject::invokeMethod(&form, "on_tableCondition_customContextMenuRequested",
                                          Q_ARG(QPoint, table->visualItemRect(table->item(1, 0)).center()));
            },
            true));
    QCOMPARE(form.getConditionCount(), 1);
    QCOMPARE(form.getCondition(0)->getTimeBegin(), QTime(1, 0));
    // The remaining row still reports its height to its own table row.
    auto* combo = widget<QComboBox>(*rowWidget(form, 0), "comboAction");
    // This row was made as row 1 and now stands at 0. If it still reported its height for the old
    // number, row 0 would keep a height that is too small for the new settings.
    combo->setCurrentText(QStringLiteral("Date between"));
    QVERIFY(table->rowHeight(0) >= rowWidget(form, 0)->GetMinimumHeight());
}

void TestConditionForm::acceptSwapsRanges()
{
    Project project;
    condition_form form(nullptr, &project.manager);
    QBaseIo* lux = nullptr;
    auto* sensors = widget<QListWidget>(form, "listSensorWidget");
    // Stops at the first light sensor, so exactly one row is added and its widget is found at row
    // 0.
    for (int i = 0; i < sensors->count() && !lux; ++i) {
        if (ioOfItem(sensors->item(i))->getQBaseIoType() == QBaseIoDefs::TypeLuxIo) {
            lux = ioOfItem(sensors->item(i));
            emit sensors->itemDoubleClicked(sensors->item(i));
        }
    }
    QVERIFY(lux);
    MyConditionItemData* row = rowWidget(form, 0);
    widget<QComboBox>(*row, "comboAction")->setCurrentText(QStringLiteral("Between"));
    // The limits are entered the wrong way round, 500 before 100, to see them put in order when
    // the dialog is accepted.
    widget<QSpinBox>(*row->getSettingsWidget(), "spinValue1")->setValue(500);
    widget<QSpinBox>(*row->getSettingsWidget(), "spinValue2")->setValue(100);
    widget<QPushButton>(form, "pushButton")->click();
    MyConditionItemData* night = rowWidget(form, 1);
    widget<QComboBox>(*night, "comboAction")->setCurrentText(QStringLiteral("Time between"));
    widget<QTimeEdit>(*night->getSettingsWidget(), "timeStart")->setTime(QTime(22, 0));
    widget<QTimeEdit>(*night->getSettingsWidget(), "timeEnd")->setTime(QTime(6, 0));
    QSignalSpy accepted(&form, &QDialog::accepted);
    widget<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(accepted.count(), 1);
    const MyCondition* luxCondition = form.getCondition(0);
    // Each limit takes two bytes, high byte first. Bytes 0 and 100 give 100 as the lower limit;
    // bytes 1 and 244 give 1 * 256 + 244 = 500 as the upper one.
    QCOMPARE(int(luxCondition->getConditionDataConst().data[1]), 0);
    QCOMPARE(int(luxCondition->getConditionDataConst().data[2]), 100);
    QCOMPARE(int(luxCondition->getConditionDataConst().data[3]), 1);
    QCOMPARE(int(luxCondition->getConditionDataConst().data[4]), 244);
    QTime start;
    QTime end;
    form.getCondition(1)->getTimeBetween(start, end);
    // A time range is not put in order: 22:00 to 6:00 runs across midnight, and swapping it would
    // turn the night into the day.
    QCOMPARE(start, QTime(22, 0));
    QCOMPARE(end, QTime(6, 0));

    condition_form cancelled(nullptr, &project.manager);
    // The second form works on the same project and shows that Cancel leads to a rejection and not
    // to the path above.
    QSignalSpy rejected(&cancelled, &QDialog::rejected);
    widget<QDialogButtonBox>(cancelled, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(rejected.count(), 1);
}

void TestConditionForm::loadDropsConditionsWithoutObject()
{
    Project project;
    QList<MyCondition> conditions = TestObxProject::conditionOfEveryKind(project.manager);
    QVERIFY(conditions.size() >= 5);
    // The cast selects the constructor for an I/O pointer, and the null pointer leaves the
    // condition without an object. It goes in at index 1 so that valid conditions stand before and
    // after it.
    conditions.insert(1, MyCondition(static_cast<QBaseIo*>(nullptr)));
    condition_form form(nullptr, &project.manager);
    form.addConditions(conditions);
    QCOMPARE(form.getConditionCount(), conditions.size() - 1);
    // Removes the same entry from the expected list, so that index i means the same condition on
    // both sides.
    conditions.removeAt(1);
    for (int i = 0; i < conditions.size(); ++i) {
        const MyCondition* result = form.getCondition(i);
        // Type, action and name are compared one by one, which shows that the conditions after the
        // dropped one have closed up in their old order.
        QCOMPARE(result->getConditionInputType(), conditions.at(i).getConditionInputType());
        QCOMPARE(int(result->getConditionDataConst().conditionAction),
                 int(conditions.at(i).getConditionDataConst().conditionAction));
        QCOMPARE(result->getInputName(false, false, false), conditions.at(i).getInputName(false, false, false));
    }
}

void TestConditionForm::f6AlternatesFocus()
{
    MyObxManager project;
    condition_form form(nullptr, &project);
    form.show();
    QApplication::setActiveWindow(&form);
    // A widget has the focus only in an active window, so hasFocus() would stay false without this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTabBar* bar = widget<QTabWidget>(form, "tabCondition")->tabBar();
    bar->setFocus();
    QTRY_VERIFY(bar->hasFocus());
    // The key is sent to the form and not to the tab bar, and the focus moves to the button. The
    // second press brings it back, so two presses make a full round.
    QTest::keyClick(&form, Qt::Key_F6);
    QTRY_VERIFY(widget<QPushButton>(form, "pushButton")->hasFocus());
    QTest::keyClick(&form, Qt::Key_F6);
    QTRY_VERIFY(bar->hasFocus());
}

AMBERVAULT_TEST_WIDGETS(TestConditionForm)
#include "tst_condition_form.moc"
