/*
 * Opens the settings dialog of relay modules on an output, works its fields by object name the way
 * a user would, and compares the module before and after OK or Cancel. init() gives each test its
 * own ObjectEditorsRig, from which it takes the manager and the module. The dialogs are locals of
 * the test functions, so they are gone before cleanup() drops the rig. Field names count rows from
 * 1 while getIo() counts from 0, so row 2 of the dialog is getIo(1).
 */
#include "app/modules/mire_form.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/objects/objecteditorsrig.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/io/qtorio.h"
#include "support/testmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

using namespace ObjectEditorsTest;

namespace MireFormTest {

// Gives null where the dialog has no such row; rowsTitleAndEditedRow relies on that to prove where
// the list ends.
QLineEdit* mireName(QDialog& dialog, int row)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("lineEditName%1").arg(row));
}

QSpinBox* mireConsumption(QDialog& dialog, int row)
{
    return dialog.findChild<QSpinBox*>(QStringLiteral("spinBoxConsumption%1").arg(row));
}

void mireType(QLineEdit* edit, const QString& text)
{
    // Selecting first makes the typed keys replace the old name. An empty text sends no key at all
    // and would leave the old name, so a test that wants an empty field calls clear() instead.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void mirePress(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBoxOkCancel")->button(which), Qt::LeftButton);
}

} // namespace MireFormTest

using namespace MireFormTest;

class TestMireForm : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_rig.reset(new ObjectEditorsRig); }
    void cleanup() { m_rig.reset(); }

    void rowsTitleAndEditedRow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<QString>("model");
        // The second column is the number of outputs, which must equal both getNumberOfIo() and
        // the number of rows in the dialog.
        QTest::newRow("XMIRE01") << 6 << 8 << "XMIRE01";
        QTest::newRow("XWIKA01") << 8 << 4 << "XWIKA01";
        QTest::newRow("XPEDA01") << 40 << 5 << "XPEDA01";
        QTest::newRow("XPEDA02") << 106 << 8 << "XPEDA02";
    }
    // Opened from the second output: one row per output, only the second red.
    void rowsTitleAndEditedRow()
    {
        QFETCH(int, type);
        QFETCH(int, outputs);
        QFETCH(QString, model);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(type), 0x410);
        QCOMPARE(module->getNumberOfIo(), outputs);
        mire_form dialog(nullptr, module->getIo(1), m_rig->manager.get());
        QCOMPARE(dialog.windowTitle(), "Settings of " + model);
        // The mask keeps just these four hints and ignores other flags. The expected value is
        // their sum, 0x2000 + 0x8000 + 0x02000000 + 0x08000000, so each of the four must be set.
        QCOMPARE(int(dialog.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                                             Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)),
                 0x0A00A000);
        for (int row = 1; row <= outputs; ++row) {
            QVERIFY(mireName(dialog, row));
            QCOMPARE(mireName(dialog, row)->text(), module->getIo(row - 1)->getIoName());
        }
        QVERIFY(!mireName(dialog, outputs + 1));
        // The list editor marks the opened output's row number.
        QVERIFY(child<QLabel>(dialog, "labelNumber2")->styleSheet().contains("red"));
        QVERIFY(!child<QLabel>(dialog, "labelNumber1")->styleSheet().contains("red"));
        auto* tabs = child<QTabWidget>(dialog, "tabWidget");
        QCOMPARE(tabs->tabText(0), QStringLiteral("Settings"));
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(tabs->widget(2)->findChild<MyVoiceAssistantIoConfigForm*>());
    }

    // Consumptions are bounded by the editor; names are stored as typed, empty included.
    void okWritesNamesAndConsumptions()
    {
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::XWIKA01, 0x411);
        // 40000 lies above the editor's limit of 34463. The dialog shows the limit, and OK stores
        // it although nobody touched row 1.
        module->getIo(0)->setConso(40000);
        module->getIo(1)->setConso(120);
        module->getIo(2)->setIoName(QStringLiteral("Porch"));
        // Clears what the set-up calls may have marked, so that the check at the end sees the
        // effect of OK alone.
        m_rig->project->setModified(false);
        mire_form dialog(nullptr, module->getIo(0), m_rig->manager.get());
        QCOMPARE(mireConsumption(dialog, 1)->value(), 34463);
        QCOMPARE(mireConsumption(dialog, 2)->value(), 120);
        mireType(mireName(dialog, 2), QStringLiteral("Garden"));
        mireName(dialog, 3)->clear();
        mireConsumption(dialog, 4)->setValue(75);
        // The module name is taken to be the first line edit inside the info widget; adding
        // another one there could redirect this typing.
        mireType(dialog.findChild<MyModuleInfoWidget*>("moduleInfo")->findChild<QLineEdit*>(), QStringLiteral("Relays"));
        mirePress(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(module->getModuleName(), QStringLiteral("Relays"));
        QCOMPARE(int(module->getIo(0)->getConso()), 34463);
        QCOMPARE(module->getIo(1)->getIoName(), QStringLiteral("Garden"));
        QCOMPARE(int(module->getIo(1)->getConso()), 120);
        QCOMPARE(module->getIo(2)->getIoName(), QString());
        QCOMPARE(int(module->getIo(3)->getConso()), 75);
        // OK does not mark the project modified: the opener does.
        QVERIFY(!m_rig->project->isModified());
    }

    void cancelWritesNothing()
    {
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::XMIRE01, 0x412);
        module->setModuleName(QStringLiteral("Before"));
        // The name the module was created with is remembered, so the test does not depend on how
        // default names are built.
        const QString name = module->getIo(0)->getIoName();
        mire_form dialog(nullptr, module->getIo(0), m_rig->manager.get());
        mireType(mireName(dialog, 1), QStringLiteral("Changed"));
        mireConsumption(dialog, 1)->setValue(300);
        mirePress(dialog, QDialogButtonBox::Cancel);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(module->getIo(0)->getIoName(), name);
        // The consumption was never set here, so 0 is the value the new module started with.
        QCOMPARE(int(module->getIo(0)->getConso()), 0);
        QCOMPARE(module->getModuleName(), QStringLiteral("Before"));
    }

private:
    std::unique_ptr<ObjectEditorsRig> m_rig;
};

AMBERVAULT_TEST_WIDGETS(TestMireForm)
#include "tst_mire_form.moc"
