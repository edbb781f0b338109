// The link editor's analogue function choice and its way into the function
// editor.
#include "app/links/linkform.h"
#include "app/links/myanalogfunction.h"
#include "core/io/qbaseio.h"
#include "core/links/mybaselinkanalog.h"
#include "core/links/qbaselink.h"
#include "core/project/myfunctionclass.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "gui/charts/myanalogfunctionview.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QChart>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace LinkFormFunctionTest {

// Searches the children recursively and matches type as well as name, so a widget of another class
// counts as not found. The result is then null; the warning tells which name was asked for.
template<typename T> T* widgetNamed(QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

// A 0-10 V input driving a dimmer through the function "Steep" of a
// project holding "Linear" and "Steep".
struct FunctionLinkRig
{
    MyObxManager project;
    std::unique_ptr<QBaseIo> input;
    std::unique_ptr<QBaseIo> output;
    std::unique_ptr<QBaseLink> link;
    TestUserQuestion answers;
    // Filled in the order of creation: ids.at(0) belongs to Linear and ids.at(1) to Steep.
    QList<int> ids;

    explicit FunctionLinkRig(int inputType = QBaseIoDefs::TypeIn10VIo)
    {
        for (const char* name : {"Linear", "Steep"}) {
            MyFunctionClass function;
            function.setName(QLatin1String(name));
            function.fillSelectedValueatIndex(0, 0);
            ids.append(project.getGlobalData().addFunction(function));
        }
        input = TestLinks::ioOfType(inputType, nullptr, 1);
        output = TestLinks::ioOfType(QBaseIoDefs::TypeDimIo, nullptr, 2);
        link.reset(project.CreateNewLinkItem(input.get(), output.get()));
        // With the default input the link is an analogue one and gets Steep. With TypeInputIo the
        // cast gives null, and the link keeps the action CreateNewLinkItem gave it.
        if (auto* analog = dynamic_cast<MyBaseLinkAnalog*>(link.get())) {
            link->setTypeAction(QBaseLink::TA_FUNCTION);
            link->setAction(QBaseLinkDefs::CMDFUNCTION);
            analog->setFunctionId(ids.at(1));
        }
        answers.install();
    }
};

QStringList comboTexts(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

void pressButton(QObject& dialog, QDialogButtonBox::StandardButton which)
{
    widgetNamed<QDialogButtonBox>(dialog, "buttonBox")->button(which)->click();
}

} // namespace LinkFormFunctionTest

using namespace LinkFormFunctionTest;

// Each test opens link_form on a FunctionLinkRig and, where the function editor is involved,
// registers a driver for MyAnalogFunction before pushButtonEditFunction is clicked. The driver
// acts inside the editor and returns its result, and the test then reads comboBoxFunction and,
// after Ok, the link.
class TestLinkFormFunction : public QObject
{
    Q_OBJECT

private slots:
    void editButtonFollowsTheCombo();
    void acceptedEditorSelectsItsFunction();
    void rejectedEditorKeepsTheChoice_data();
    void rejectedEditorKeepsTheChoice();
};

void TestLinkFormFunction::editButtonFollowsTheCombo()
{
    FunctionLinkRig analogue;
    QVERIFY(analogue.link);
    link_form form(nullptr, analogue.link.get(), &analogue.project);
    QCOMPARE(widgetNamed<QComboBox>(form, "comboBoxFunction")->currentText(), QStringLiteral("Steep"));
    // isHidden() works without showing the form: it tells whether the widget itself was hidden,
    // while isVisible() would be false for both links.
    QVERIFY(!widgetNamed<QPushButton>(form, "pushButtonEditFunction")->isHidden());

    FunctionLinkRig push(QBaseIoDefs::TypeInputIo);
    link_form pushForm(nullptr, push.link.get(), &push.project);
    QVERIFY(widgetNamed<QPushButton>(pushForm, "pushButtonEditFunction")->isHidden());
    QVERIFY(widgetNamed<QComboBox>(pushForm, "comboBoxFunction")->isHidden());
}

void TestLinkFormFunction::acceptedEditorSelectsItsFunction()
{
    FunctionLinkRig rig;
    QVERIFY(rig.link);
    link_form form(nullptr, rig.link.get(), &rig.project);
    MyFunctionClass* opened = nullptr;
    // opened is captured by reference and filled when the editor starts, before New changes the
    // selection, so it holds the function the editor was opened on.
    rig.answers.setDriver(QStringLiteral("MyAnalogFunction"), [&opened](QObject* object) {
        auto* editor = qobject_cast<MyAnalogFunction*>(object);
        opened = editor->getSelectedFunction();
        editor->resize(900, 640);
        editor->show();
        // The click into the chart needs real geometry, so the driver waits for the window and for
        // a plot area wider than 200. If either fails to come it returns Rejected, and the
        // comparison of the combo's texts below fails.
        if (!QTest::qWaitForWindowExposed(editor))
            return int(QDialog::Rejected);
        auto* view = widgetNamed<MyAnalogFunctionView>(*editor, "graphicsViewFunction");
        if (!TestMain::waitFor([view]() { return view->getChart()->plotArea().width() > 200; }))
            return int(QDialog::Rejected);
        widgetNamed<QPushButton>(*editor, "PushButtonNew")->click();
        widgetNamed<QLineEdit>(*editor, "lineEditFunctionName")->setText(QStringLiteral("Peak"));
        QtCharts::QChart* chart = view->getChart();
        // Axis values become chart coordinates, then scene coordinates, then viewport coordinates.
        // The click goes to the viewport, since a graphics view takes its mouse events there.
        const QPoint top = view->mapFromScene(chart->mapToScene(chart->mapToPosition(QPointF(50.5, 100.5))));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, top);
        widgetNamed<QPushButton>(*editor, "pushButtonSave")->click();
        pressButton(*editor, QDialogButtonBox::Ok);
        return editor->result();
    });
    widgetNamed<QPushButton>(form, "pushButtonEditFunction")->click();
    QCOMPARE(rig.answers.dialogsRun, QStringList{"MyAnalogFunction"});
    QCOMPARE(opened, rig.project.getGlobalData().getFunctionPointerbyId(rig.ids.at(1)));
    auto* combo = widgetNamed<QComboBox>(form, "comboBoxFunction");
    QCOMPARE(comboTexts(combo), QStringList({"Linear", "Steep", "Peak"}));
    QCOMPARE(combo->currentText(), QStringLiteral("Peak"));
    // The link takes the function only when the link editor is accepted.
    auto* analog = dynamic_cast<MyBaseLinkAnalog*>(rig.link.get());
    QCOMPARE(analog->getFunctionId(), rig.ids.at(1));
    pressButton(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // Peak was created inside the editor, so its id is not in the rig's list; it is looked up as
    // the third function, offset 2.
    QCOMPARE(analog->getFunctionId(), rig.project.getGlobalData().getFunctionPointerbyOffset(2)->getId());
}

void TestLinkFormFunction::rejectedEditorKeepsTheChoice_data()
{
    QTest::addColumn<int>("deletedRow");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("chosen");
    // A deletion outlasts the Cancel of the editor. Row 0 removes Linear and leaves Steep chosen;
    // row 1 removes Steep itself and leaves the combo without a choice; -1 deletes nothing.
    QTest::newRow("nothing changed") << -1 << QStringList{"Linear", "Steep"} << "Steep";
    QTest::newRow("another deleted") << 0 << QStringList{"Steep"} << "Steep";
    QTest::newRow("the chosen deleted") << 1 << QStringList{"Linear"} << "";
}

void TestLinkFormFunction::rejectedEditorKeepsTheChoice()
{
    QFETCH(int, deletedRow);
    QFETCH(QStringList, listed);
    QFETCH(QString, chosen);
    FunctionLinkRig rig;
    link_form form(nullptr, rig.link.get(), &rig.project);
    rig.answers.setDriver(QStringLiteral("MyAnalogFunction"), [deletedRow](QObject* object) {
        auto* editor = qobject_cast<MyAnalogFunction*>(object);
        if (deletedRow >= 0) {
            // The editor opens on the chosen function with Delete off until a row is picked.
            auto* list = widgetNamed<QListWidget>(*editor, "listWidgetFunction");
            // With two functions, 1 - deletedRow is the other row. Going there first makes the
            // second call a real change: for row 1, already current since Steep is open, the rows
            // are 0 and then 1.
            list->setCurrentRow(1 - deletedRow);
            list->setCurrentRow(deletedRow);
            widgetNamed<QPushButton>(*editor, "pushButtonDelete")->click();
        }
        pressButton(*editor, QDialogButtonBox::Cancel);
        return editor->result();
    });
    widgetNamed<QPushButton>(form, "pushButtonEditFunction")->click();
    // The editor is destroyed when it closes; a second click opens a new one.
    QCOMPARE(form.findChildren<MyAnalogFunction*>().size(), 0);
    if (deletedRow < 0) {
        widgetNamed<QPushButton>(form, "pushButtonEditFunction")->click();
        QCOMPARE(form.findChildren<MyAnalogFunction*>().size(), 0);
        // Two runs of the driver prove that the second click opened an editor again, after the
        // first one was cancelled.
        QCOMPARE(rig.answers.dialogsRun.count(QStringLiteral("MyAnalogFunction")), 2);
    }
    auto* combo = widgetNamed<QComboBox>(form, "comboBoxFunction");
    QCOMPARE(comboTexts(combo), listed);
    QCOMPARE(combo->currentText(), chosen);
    pressButton(form, QDialogButtonBox::Ok);
    if (chosen.isEmpty()) {
        // The deleted function is never written into the link.
        QCOMPARE(form.result(), 0);
        // Rejected is 0 as well, and so is the result of a dialog not yet closed, so the box's
        // text is what shows the refusal.
        QCOMPARE(rig.answers.asked.last().text, QStringLiteral("Please select a function"));
    } else {
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(dynamic_cast<MyBaseLinkAnalog*>(rig.link.get())->getFunctionId(), rig.ids.at(1));
    }
}

AMBERVAULT_TEST_WIDGETS(TestLinkFormFunction)

#include "tst_linkformfunction.moc"
