/*
 * Drives the condition tab of link_form and checks how a list edited in condition_form travels
 * back, first into the table and then into the link. ConditionRig builds the project, the link and
 * a driver that TestUserQuestion runs when a condition_form opens; the driver notes how many
 * conditions were loaded, applies the optional edit and presses the chosen button. A test
 * therefore sets edit and close before it opens the editor. Accepting the condition editor changes
 * the table at once, while the link keeps its conditions until Ok of link_form.
 */
#include "app/links/condition_form.h"
#include "app/links/linkform.h"
#include "core/io/qbaseio.h"
#include "core/links/mycondition.h"
#include "core/links/qbaselink.h"
#include "core/objects/qvarobj.h"
#include "core/project/myobxmanager.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace LinkConditionsTest {

// A relay-to-relay link with two conditions: a variable of the project and a clock.
struct ConditionRig
{
    MyObxManager project;
    std::unique_ptr<QBaseIo> input = TestLinks::ioOfType(QBaseIoDefs::TypeInputIo, nullptr, 1);
    std::unique_ptr<QBaseIo> output = TestLinks::ioOfType(QBaseIoDefs::TypeTorIo, nullptr, 2);
    // Declared after the project, the input and the output, so it is destroyed before them, while
    // the objects it joins still exist.
    std::unique_ptr<QBaseLink> link;
    QVarObj* variable = new QVarObj(7);
    TestUserQuestion answers;
    // Conditions the editor was given, and the button its driver presses.
    int loaded = -1;
    std::function<void(condition_form&)> edit;
    QDialogButtonBox::StandardButton close = QDialogButtonBox::Ok;

    ConditionRig()
    {
        variable->setIoName(QStringLiteral("Holiday"));
        project.getVariableList().append(variable);
        link.reset(project.CreateNewLinkItem(input.get(), output.get()));
        // The order matters to the tests: the variable becomes condition 0 and table row 0, the
        // clock before 8:00 condition 1 and row 1.
        link->addToCondition(MyCondition(variable));
        MyCondition clock(QBaseIoDefs::TypeHorlObj);
        clock.setTimeBegin(MyCondition::CondActBefore, QTime(8, 0), {Qt::Monday});
        link->addToCondition(clock);
        answers.install();
        // The lambda holds this, so the rig must outlive the dialogs it answers. It reads edit and
        // close anew on each run, which lets a test change them between two openings.
        answers.setDriver(QStringLiteral("condition_form"), [this](QObject* object) {
            auto* editor = qobject_cast<condition_form*>(object);
            loaded = editor->getConditionCount();
            if (edit)
                edit(*editor);
            editor->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(close)->click();
            return editor->result();
        });
    }
};

QTableWidget* linkTable(link_form& form)
{
    return form.findChild<QTableWidget*>(QStringLiteral("tableCondition"));
}

// Opens the tab's context menu at pos and triggers the entry of that name.
void triggerTableMenu(link_form& form, const QPoint& pos, const char* entry)
{
    // Queued before the slot runs, because callers check the outcome as soon as this function
    // returns: the menu and the dialog it leads to have to finish inside the invokeMethod call. A
    // failed QVERIFY in here leaves only the lambda.
    QTimer::singleShot(0, [entry]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* action = menu->findChild<QAction*>(QLatin1String(entry));
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        menu->close();
        action->trigger();
    });
    QMetaObject::invokeMethod(&form, "on_tableCondition_customContextMenuRequested", Q_ARG(QPoint, pos));
}

void pressLinkButton(link_form& form, QDialogButtonBox::StandardButton which)
{
    form.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which)->click();
}

} // namespace LinkConditionsTest

using namespace LinkConditionsTest;

class TestLinkFormConditions : public QObject
{
    Q_OBJECT

private slots:
    void editorResultReachesLinkOnOk_data();
    void editorResultReachesLinkOnOk();
    void doubleClickOpensWholeList();
    void emptyResultAndMissingObject();
    void deleteBelowLastRow();
};

void TestLinkFormConditions::editorResultReachesLinkOnOk_data()
{
    QTest::addColumn<bool>("editorAccepted");
    QTest::addColumn<bool>("linkAccepted");
    QTest::addColumn<int>("tableRows");
    QTest::addColumn<int>("linkConditions");
    // The two numbers are the table rows before link_form closes and the link's conditions after
    // it: cancelling link_form leaves 3 rows but still 2 conditions.
    QTest::newRow("both accepted") << true << true << 3 << 3;
    QTest::newRow("link editor cancelled") << true << false << 3 << 2;
    QTest::newRow("condition editor cancelled") << false << true << 2 << 2;
}

void TestLinkFormConditions::editorResultReachesLinkOnOk()
{
    QFETCH(bool, editorAccepted);
    QFETCH(bool, linkAccepted);
    QFETCH(int, tableRows);
    QFETCH(int, linkConditions);
    ConditionRig rig;
    rig.close = editorAccepted ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
    rig.edit = [](condition_form& editor) {
        editor.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    };
    link_form form(nullptr, rig.link.get(), &rig.project);
    QTableWidget* table = linkTable(form);
    QCOMPARE(table->rowCount(), 2);
    triggerTableMenu(form, table->visualItemRect(table->item(0, 0)).center(), "actionAddCondition");
    QCOMPARE(rig.answers.dialogsRun, QStringList({"condition_form"}));
    QCOMPARE(rig.loaded, 2);
    QCOMPARE(table->rowCount(), tableRows);
    QCOMPARE(rig.link->getConditionCount(), 2);
    if (tableRows == 3) {
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Clock"));
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("After"));
    }
    pressLinkButton(form, linkAccepted ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QCOMPARE(rig.link->getConditionCount(), linkConditions);
    QCOMPARE(rig.link->getCondition(0)->getInputVar(), rig.variable);
    QCOMPARE(rig.link->getCondition(1)->getTimeBegin(), QTime(8, 0));
}

void TestLinkFormConditions::doubleClickOpensWholeList()
{
    ConditionRig rig;
    link_form form(nullptr, rig.link.get(), &rig.project);
    QTableWidget* table = linkTable(form);
    QVERIFY(!(table->item(1, 2)->flags() & Qt::ItemIsEditable));
    // Emitting the signal needs no shown window or mouse position. Row 1 is clicked, yet the
    // editor gets both conditions.
    emit table->itemDoubleClicked(table->item(1, 2));
    QCOMPARE(rig.loaded, 2);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Before"));
}

void TestLinkFormConditions::emptyResultAndMissingObject()
{
    ConditionRig rig;
    // A condition whose object is gone has no row in the editor.
    rig.link->addToCondition(MyCondition(static_cast<QBaseIo*>(nullptr)));
    link_form form(nullptr, rig.link.get(), &rig.project);
    QTableWidget* table = linkTable(form);
    // The table counts the condition without an object, the editor does not: 3 rows here, 2
    // loaded, and 2 rows once the editor's list replaces the table's.
    QCOMPARE(table->rowCount(), 3);
    emit table->itemDoubleClicked(table->item(0, 0));
    QCOMPARE(rig.loaded, 2);
    QCOMPARE(table->rowCount(), 2);
    rig.edit = [](condition_form& editor) {
        auto* rows = editor.findChild<QTableWidget*>(QStringLiteral("tableCondition"));
        // Each Delete must take away the current row, or the loop would not end; the current cell
        // is set again for the row that moved up.
        while (rows->rowCount() > 0) {
            rows->setCurrentCell(0, 0);
            QTest::keyClick(rows, Qt::Key_Delete);
        }
    };
    emit table->itemDoubleClicked(table->item(0, 0));
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Item"));
    pressLinkButton(form, QDialogButtonBox::Ok);
    QCOMPARE(rig.link->getConditionCount(), 0);
}

void TestLinkFormConditions::deleteBelowLastRow()
{
    ConditionRig rig;
    rig.answers.addAnswer(MyUserQuestion::Ok);
    link_form form(nullptr, rig.link.get(), &rig.project);
    // Shown with the tab selected so that the table has its real height when the point below the
    // rows is computed.
    form.show();
    form.findChild<QTabWidget*>(QStringLiteral("tabLink"))->setCurrentIndex(2);
    QTableWidget* table = linkTable(form);
    const QPoint below(5, table->viewport()->height() - 3);
    QVERIFY(!table->itemAt(below));
    // The entry is enabled even without a row under the pointer; it answers with the error box and
    // removes nothing.
    triggerTableMenu(form, below, "actionDeleteCondition");
    QCOMPARE(rig.answers.asked.size(), 1);
    QCOMPARE(rig.answers.asked.first().title, QStringLiteral("Error"));
    QCOMPARE(rig.answers.asked.first().text, QStringLiteral("No item Selected"));
    QCOMPARE(table->rowCount(), 2);
}

AMBERVAULT_TEST_WIDGETS(TestLinkFormConditions)
#include "tst_linkformconditions.moc"
