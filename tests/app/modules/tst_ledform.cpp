/*
 * Tests the settings dialog of a module with four outputs. Each case adds a module to a new rig,
 * opens the dialog on one output and checks the fields, then the stored names after OK or Cancel.
 * One case instead emits the manager's connection signal by hand and watches the status list
 * become enabled.
 */
#include "app/modules/ledform.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/objects/objecteditorsrig.h"
#include "gui/status/mystatuslistwidget.h"
#include "support/testmain.h"

#include <QLabel>
#include <QLineEdit>

using namespace ObjectEditorsTest;

namespace LedFormTest {

void ledPress(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBoxOkCancel")->button(which), Qt::LeftButton);
}

} // namespace LedFormTest

using namespace LedFormTest;

class TestLedForm : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_rig.reset(new ObjectEditorsRig); }
    void cleanup() { m_rig.reset(); }

    void opened_data()
    {
        QTest::addColumn<int>("opened");
        // The temporary byte array lives until the end of the statement, which is enough because
        // newRow() copies the title.
        for (int index = 0; index < 4; ++index)
            QTest::newRow(QByteArray::number(index).constData()) << index;
    }
    // Every output opens the same dialog, none marked; names over 32 characters are cut.
    void opened()
    {
        QFETCH(int, opened);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(14), 0x460);
        QCOMPARE(module->getNumberOfIo(), 4);
        module->getIo(2)->setIoName(QString(40, QLatin1Char('l')));
        ledform dialog(nullptr, module->getIo(opened), m_rig->manager.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings of XSOLI01"));
        for (int index = 0; index < 4; ++index) {
            // The loop makes no exception for the opened output: its style sheet has to be empty
            // as well.
            QCOMPARE(dialog.getLineEdit(index)->styleSheet(), QString());
            QCOMPARE(dialog.getLineEdit(index)->minimumWidth(), 220);
        }
        QCOMPARE(dialog.getLineEdit(0)->text(), QStringLiteral("Led 1"));
        QCOMPARE(dialog.getLineEdit(2)->text(), QString(32, QLatin1Char('l')));
        QVERIFY(!dialog.getLineEdit(4));
        // Emptying a field is an edit, so output 3 is stored with an empty name. Output 2 is cut
        // to 32 characters in its field but not edited, and so keeps its 40.
        dialog.getLineEdit(3)->clear();
        ledPress(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The edit shows the first 32 characters; the untouched name is kept whole.
        QCOMPARE(module->getIo(2)->getIoName(), QString(40, QLatin1Char('l')));
        QCOMPARE(module->getIo(3)->getIoName(), QString());
        QCOMPARE(module->getIo(0)->getIoName(), QStringLiteral("Led 1"));
    }

    // The status list follows the connection.
    void statusFollowsTheConnection()
    {
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(14), 0x461);
        ledform dialog(nullptr, module->getIo(0), m_rig->manager.get());
        auto* status = dialog.findChild<MyStatusListWidget*>();
        QVERIFY(!status->isEnabled());
        // Emitting the signal directly needs no device. No event loop runs before the next check,
        // so the list has to react before emit returns.
        emit m_rig->manager->connectStateChanged(true, MyZvFtdi::SessionState(6), QString());
        QVERIFY(status->isEnabled());
        QCOMPARE(status->toolTip(), QString());
    }

    void cancelWritesNothing()
    {
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(14), 0x462);
        ledform dialog(nullptr, module->getIo(0), m_rig->manager.get());
        // Both names are changed in the widgets only; Cancel has to drop the two of them.
        dialog.getLineEdit(0)->setText(QStringLiteral("Changed"));
        dialog.findChild<MyModuleInfoWidget*>("moduleInfo")->findChild<QLineEdit*>()->setText("Other");
        ledPress(dialog, QDialogButtonBox::Cancel);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(module->getIo(0)->getIoName(), QStringLiteral("Led 1"));
        // The module was given no name here, so the check only rules out the typed one.
        QVERIFY(module->getModuleName() != QStringLiteral("Other"));
    }

private:
    std::unique_ptr<ObjectEditorsRig> m_rig;
};

AMBERVAULT_TEST_WIDGETS(TestLedForm)
#include "tst_ledform.moc"
