/*
 * Puts the settings dialogs for modules with 4, 8 and 20 inputs through one set of data-driven
 * tests. The tests build a module in a new rig, open the dialog for one of its inputs, work the
 * widgets, and compare the widgets or the stored values with what is expected. Small helpers turn
 * the row count into a dialog class, module type and button box name, so the same test body serves
 * the three forms. Stored values are set before the dialog is opened, because the checks expect to
 * find them in the widgets.
 */
#include "app/modules/mymoduleinfowidget.h"
#include "app/modules/quma04form.h"
#include "app/modules/quma08_form.h"
#include "app/modules/quma20form.h"
#include "app/objects/objecteditorsrig.h"
#include "core/io/qinputio.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace ObjectEditorsTest;

namespace InputModuleDialogsTest {

// A link on an input with the command and type of action a case needs.
class QumaTestLink : public TestLinkBase
{
public:
    QumaTestLink(QBaseLinkDefs::EnumCommand command, EnumTypeAction typeAction)
        : TestLinkBase(1)
    {
        setAction(command);
        setTypeAction(typeAction);
    }
};

// The dialog gets no parent, so the caller has to delete it; the tests hold it in a unique_ptr.
// Counts other than 4 and 8 give the 20-input form.
MyInputModuleDialog* openQuma(int rows, QBaseIo* io, MyTreatComPc* manager)
{
    switch (rows) {
    case 4:
        return new quma04form(nullptr, io, manager);
    case 8:
        return new Quma08_form(nullptr, io, manager);
    default:
        return new quma20form(nullptr, io, manager);
    }
}

// Has to branch on the same counts as openQuma(), since the module made from this type supplies
// the input that the form is opened on: 4 gives 15, 8 gives 1 and 20 gives 70.
int qumaType(int rows)
{
    return rows == 4 ? 15 : rows == 8 ? 1 : 70;
}

const char* qumaBox(int rows)
{
    return rows == 8 ? "buttonBoxOkCancel" : "buttonBox";
}

// Clicks the button itself instead of calling accept() or reject(), so the connection from the
// button box to the dialog is tested too.
void qumaPress(QDialog& dialog, int rows, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, qumaBox(rows))->button(which), Qt::LeftButton);
}

} // namespace InputModuleDialogsTest

using namespace InputModuleDialogsTest;

class TestInputModuleDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_rig.reset(new ObjectEditorsRig); }
    // Runs after each data row, even when a check has failed. The dialogs are local to the test
    // bodies, so they are gone before the rig and the manager they were given.
    void cleanup() { m_rig.reset(); }

    // okWritesEveryRow_data() and cancelWritesNothing_data() reuse these rows. Those tests fetch
    // only the row count, but a row added here runs in them as well.
    void rows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("title");
        // Object name of the invert boxes without its number. The 4-input form spells it with a
        // small i, and findChild() is case-sensitive.
        QTest::addColumn<QString>("invertName");
        QTest::addColumn<int>("nameWidth");
        QTest::newRow("XQUMA04") << 4 << "" << "cbinvert" << 250;
        QTest::newRow("XQUMA08") << 8 << "Settings of XQUMA08" << "cbInvert" << 220;
        QTest::newRow("XQUMA20") << 20 << "" << "cbInvert" << 250;
    }
    // One row per input; the opened input's name in red; stored settings and tool tips.
    void rows()
    {
        QFETCH(int, rows);
        QFETCH(QString, title);
        QFETCH(QString, invertName);
        QFETCH(int, nameWidth);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(qumaType(rows)), 0x420);
        // Catches a wrong pairing in qumaType() before the loop below asks for inputs the module
        // doesn't have.
        QCOMPARE(module->getNumberOfIo(), rows);
        // Index 2 exists even in the smallest module. This input is both the opened one and the
        // only one with stored settings, so red text and ticked boxes are expected at row 2 and
        // nowhere else.
        auto* third = dynamic_cast<QInputIo*>(module->getIo(2));
        third->setInverted(true);
        third->setLongPush(true);
        std::unique_ptr<MyInputModuleDialog> dialog(openQuma(rows, third, m_rig->manager.get()));
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(dialog->rowCount(), rows);
        // Valid rows run from 0 to rows - 1. An index just past either end has to give a null
        // pointer.
        QVERIFY(!dialog->getLineEdit(rows) && !dialog->getCbLong(-1) && !dialog->getCbInvert(rows));
        for (int row = 0; row < rows; ++row) {
            // Widget names count from 1 while rows count from 0: row 2 of the 4-input form is
            // edInput3 with cbinvert3.
            const QString number = QString::number(row + 1);
            QCOMPARE(dialog->getLineEdit(row), dialog->findChild<QLineEdit*>("edInput" + number));
            QCOMPARE(dialog->getCbInvert(row), dialog->findChild<QCheckBox*>(invertName + number));
            QCOMPARE(dialog->getLineEdit(row)->text(), module->getIo(row)->getIoName());
            QCOMPARE(dialog->getLineEdit(row)->styleSheet(), QString(row == 2 ? "QLineEdit {color:red}" : ""));
            QCOMPARE(dialog->getLineEdit(row)->minimumWidth(), nameWidth);
            QCOMPARE(dialog->getLineEdit(row)->maxLength(), rows == 20 && row == 7 ? 33 : 32);
            QCOMPARE(dialog->getCbLong(row)->isChecked(), row == 2);
            QCOMPARE(dialog->getCbInvert(row)->isChecked(), row == 2);
            QCOMPARE(dialog->getCbLong(row)->isEnabled(), true);
            QCOMPARE(dialog->getCbLong(row)->toolTip(), QString(rows == 8 ? "Enable long push" : ""));
            QCOMPARE(dialog->getCbInvert(row)->toolTip(),
                     QStringLiteral("Invert button status. Usefull for normally closed (NC) pushbuttons and detectors."));
        }
        // The number labels of the 4- and 8-input forms.
        QCOMPARE(bool(dialog->findChild<QLabel*>("labelNumber0")), rows != 20);
    }

    void okWritesEveryRow_data() { rows_data(); }
    // Long push on moves push links to the end of the push; inverted and names are written.
    void okWritesEveryRow()
    {
        QFETCH(int, rows);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(qumaType(rows)), 0x421);
        auto* first = dynamic_cast<QInputIo*>(module->getIo(0));
        auto* last = dynamic_cast<QInputIo*>(module->getIo(rows - 1));
        // Starts inverted, so the single click below has to switch it off and a written false can
        // be told from a setting that was never stored.
        last->setInverted(true);
        // The pointer is kept because OK changes this link in place: its type goes from DEBCOURT
        // to FINCOURT while its action stays 2.
        auto* push = new QumaTestLink(QBaseLinkDefs::EnumCommand(2), QBaseLink::DEBCOURT);
        first->addLink(push);
        std::unique_ptr<MyInputModuleDialog> dialog(openQuma(rows, first, m_rig->manager.get()));
        // The click lands near the top left corner, on the box or its label, because the centre of
        // a wide check box can lie outside the area that reacts.
        QTest::mouseClick(dialog->getCbLong(0), Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseClick(dialog->getCbInvert(rows - 1), Qt::LeftButton, {}, QPoint(2, 2));
        // Without the selection the typed text would be added to the stored name instead of
        // replacing it.
        dialog->getLineEdit(rows - 1)->selectAll();
        QTest::keyClicks(dialog->getLineEdit(rows - 1), QStringLiteral("Back door"));
        qumaPress(*dialog, rows, QDialogButtonBox::Ok);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // A ticked box is written as 8, not as 1, so the number itself is compared.
        QCOMPARE(int(first->getLongPush()), 8);
        QCOMPARE(push->getTypeAction(), QBaseLink::FINCOURT);
        QCOMPARE(int(push->getAction()), 2);
        QCOMPARE(last->getInverted(), false);
        QCOMPARE(last->getIoName(), QStringLiteral("Back door"));
    }

    // A link that needs long push disables the box, which keeps what is stored; OK keeps it.
    void forcedLongPush_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored off") << false;
        QTest::newRow("stored on") << true;
    }
    void forcedLongPush()
    {
        QFETCH(bool, stored);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::XQUMA04, 0x422);
        auto* input = dynamic_cast<QInputIo*>(module->getIo(1));
        input->setLongPush(quint8(stored ? 8 : 0));
        // The link has to be on the input before the form is built, as the state of the box is
        // checked straight after construction.
        input->addLink(new QumaTestLink(QBaseLinkDefs::EnumCommand(2), QBaseLink::DEBLONG));
        quma04form dialog(nullptr, input, m_rig->manager.get());
        QCheckBox* longPush = dialog.getCbLong(1);
        QVERIFY(!longPush->isEnabled());
        QCOMPARE(longPush->toolTip(), QStringLiteral("Long push selection is forced due to a link"));
        QCOMPARE(longPush->isChecked(), stored);
        qumaPress(dialog, 4, QDialogButtonBox::Ok);
        QCOMPARE(int(input->getLongPush()), stored ? 8 : 0);
    }

    // The name field refuses what is beyond its length.
    void nameLength_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kept");
        QTest::newRow("XQUMA04") << 4 << 0 << 32;
        QTest::newRow("XQUMA08") << 8 << 7 << 32;
        // Input 8 is row 7. The row after it is tested too, which ties the longer limit to that
        // one field.
        QTest::newRow("XQUMA20 input 8") << 20 << 7 << 33;
        QTest::newRow("XQUMA20 input 9") << 20 << 8 << 32;
    }
    void nameLength()
    {
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(int, kept);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(qumaType(rows)), 0x423);
        std::unique_ptr<MyInputModuleDialog> dialog(openQuma(rows, module->getIo(0), m_rig->manager.get()));
        dialog->getLineEdit(row)->clear();
        // The field was emptied first, so its final length is the limit itself: of 40 keys, 8 are
        // dropped at a limit of 32 and 7 at 33.
        QTest::keyClicks(dialog->getLineEdit(row), QString(40, QLatin1Char('x')));
        QCOMPARE(dialog->getLineEdit(row)->text().size(), kept);
    }

    void cancelWritesNothing_data() { rows_data(); }
    void cancelWritesNothing()
    {
        QFETCH(int, rows);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(qumaType(rows)), 0x424);
        module->setModuleName(QStringLiteral("Hall"));
        auto* input = dynamic_cast<QInputIo*>(module->getIo(0));
        // Read before the dialog opens, so the test doesn't depend on the name a new module gives
        // its inputs.
        const QString name = input->getIoName();
        std::unique_ptr<MyInputModuleDialog> dialog(openQuma(rows, input, m_rig->manager.get()));
        // Each value set here differs from the stored one; otherwise a write on Cancel would go
        // unnoticed.
        dialog->getLineEdit(0)->setText(QStringLiteral("Changed"));
        dialog->getCbLong(0)->setChecked(true);
        dialog->getCbInvert(0)->setChecked(true);
        dialog->findChild<MyModuleInfoWidget*>("moduleInfo")->findChild<QLineEdit*>()->setText("Other");
        qumaPress(*dialog, rows, QDialogButtonBox::Cancel);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(input->getIoName(), name);
        QCOMPARE(int(input->getLongPush()), 0);
        QCOMPARE(input->getInverted(), false);
        QCOMPARE(module->getModuleName(), QStringLiteral("Hall"));
    }

private:
    std::unique_ptr<ObjectEditorsRig> m_rig;
};

AMBERVAULT_TEST_WIDGETS(TestInputModuleDialogs)
#include "tst_inputmoduledialogs.moc"
