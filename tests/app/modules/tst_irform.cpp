/*
 * Tests the settings dialog of an infrared receiver module, which edits the name of its input and
 * the name of the module. Before each case init() builds a rig with one named module and then
 * clears the project's modified flag. The tests open the dialog on input 0, type into the two name
 * fields and compare the stored names after OK or Cancel. Further cases look at the window itself
 * and at the refusal to run without an input.
 */
#include "app/modules/irform.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/objects/objecteditorsrig.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QTabWidget>

using namespace ObjectEditorsTest;

namespace IrFormTest {

// Goes through the group first because the dialog has a second line edit for the input, which a
// search by type alone could return.
QLineEdit* irInfoName(QDialog& dialog)
{
    return child<MyModuleInfoWidget>(dialog, "gbModuleInfo")->findChild<QLineEdit*>();
}

// Key presses count as user edits and emit textEdited(), which setText() does not. An empty text
// sends no key, so the field keeps its content and is merely selected.
void irTypeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void irPress(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBoxOkCancel")->button(which), Qt::LeftButton);
}

} // namespace IrFormTest

using namespace IrFormTest;

class TestIrForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_rig.reset(new ObjectEditorsRig);
        m_module = m_rig->addModule(QBaseModuleDefs::XFOSI01, 0x215);
        // A failed check in init() makes Qt Test skip the test body, so the cases can use m_module
        // without testing it.
        QVERIFY(m_module);
        m_module->setModuleName(QStringLiteral("Lounge receiver"));
        // Has to come after the module is added and named, so that a flag found set later can only
        // stem from the test itself.
        m_rig->project->setModified(false);
    }
    void cleanup() { m_rig.reset(); }

    void showsAndWritesTheNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");
        const QString longName = QStringLiteral("A receiver name of forty characters long");
        QTest::newRow("typed name") << "Ir sensor" << "Remote eye" << "Ir sensor" << "Remote eye";
        QTest::newRow("unchanged") << "Ir sensor" << QString() << "Ir sensor" << "Ir sensor";
        // The field shows the first 32 of 40 characters, ending in "charact", yet OK without
        // typing has to leave all 40 stored.
        QTest::newRow("long stored name is kept") << longName << QString() << longName.left(32) << longName;
    }
    void showsAndWritesTheNames()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, written);
        QBaseIo* input = m_module->getIo(0);
        input->setIoName(stored);
        irform dialog(nullptr, input);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings of XFOSI01"));
        auto* edit = child<QLineEdit>(dialog, "lineEditSensorIR");
        QCOMPARE(edit->maxLength(), 32);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(irInfoName(dialog)->text(), QStringLiteral("Lounge receiver"));
        // An empty value means the field is left untouched, not that it is cleared.
        if (!typed.isEmpty())
            irTypeInto(edit, typed);
        irTypeInto(irInfoName(dialog), QStringLiteral("Hall receiver"));
        irPress(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(input->getIoName(), written);
        QCOMPARE(m_module->getModuleName(), QStringLiteral("Hall receiver"));
        // Both names have been written by now, and the dialog is still expected to leave the
        // project's modified flag alone.
        QVERIFY(!m_rig->project->isModified());
    }

    void cancelWritesNothing()
    {
        QBaseIo* input = m_module->getIo(0);
        irform dialog(nullptr, input);
        irTypeInto(child<QLineEdit>(dialog, "lineEditSensorIR"), QStringLiteral("Other"));
        irTypeInto(irInfoName(dialog), QStringLiteral("Other module"));
        irPress(dialog, QDialogButtonBox::Cancel);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // This case sets no input name, so the text is the one a new module comes with.
        QCOMPARE(input->getIoName(), QStringLiteral("Ir sensor"));
        QCOMPARE(m_module->getModuleName(), QStringLiteral("Lounge receiver"));
    }

    // Only the box, one group and the buttons: no tabs, status or voice settings.
    void hasNoTabs()
    {
        irform dialog(nullptr, m_module->getIo(0));
        QVERIFY(dialog.findChildren<QTabWidget*>().isEmpty());
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }

    // A long module name shows whole, from its start.
    void showsTheWholeName()
    {
        m_module->setModuleName(QStringLiteral("Living room receiver beside the television"));
        irform dialog(nullptr, m_module->getIo(0));
        dialog.show();
        // The layout gives the field its final width only once the window is shown, so the width
        // check below has to wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLineEdit* name = irInfoName(dialog);
        // A line edit scrolls to keep its cursor in view, so position 0 is what keeps the start of
        // a long name visible.
        QCOMPARE(name->cursorPosition(), 0);
        QVERIFY(name->width() >= name->fontMetrics().horizontalAdvance(name->text()));
    }

    void refusesWithoutInput()
    {
        // Has to be announced before the dialog exists, since the warning is matched when it is
        // logged. The test also fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "No infrared receiver input given, abort opening");
        irform dialog(nullptr, nullptr);
        // Nothing here would close an open dialog, so exec() has to return by itself or the test
        // would hang.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(m_rig->answers.asked.isEmpty());
    }

private:
    std::unique_ptr<ObjectEditorsRig> m_rig;
    QBaseModule* m_module = nullptr;
};

AMBERVAULT_TEST_WIDGETS(TestIrForm)
#include "tst_irform.moc"
