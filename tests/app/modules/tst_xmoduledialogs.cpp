/*
 * Opens the settings dialogs of several bus modules on modules built in a test rig, works their
 * widgets as a user would and checks what reaches the module. A test usually sets values on the
 * module, constructs the dialog on one of its I/Os, checks the widgets, edits them, presses OK and
 * reads the module back. Most tests share the rig that init() renews, so nothing carries over from
 * one data row to the next. fanNameGoesToItsIo() brings its own rig and enters through the
 * window's edit path instead. Wrong module types and stored values that a dialog cannot show are
 * covered too.
 */
#include "app/mainwindow/editpathrig.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/modules/xbato01form.h"
#include "app/modules/xhavi0xform.h"
#include "app/modules/xhumoform.h"
#include "app/objects/objecteditorsrig.h"
#include "core/io/qelecio.h"
#include "core/modules/bus/mybato01module.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/params/myparamxhumo.h"
#include "gui/status/mystatuslistwidget.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace ObjectEditorsTest;

namespace XModuleDialogsTest {

// Selecting everything first makes the first keystroke replace the old text. With an empty text no
// key is sent and the old content stays, so this helper cannot clear a field.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Takes the first line edit found inside the module info widget, so it depends on the name field
// being the one findChild() meets first.
QLineEdit* infoName(QDialog& dialog)
{
    return child<MyModuleInfoWidget>(dialog, "moduleInfo")->findChild<QLineEdit*>();
}

// The box is looked up by object name: the default fits the supply and meter dialogs, while
// xhumoform needs "buttonBoxOkCancel". Clicking the real button also runs the dialog's own checks,
// which calling accept() directly could bypass.
void pressOk(QDialog& dialog, const char* box = "buttonBox")
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, box)->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace XModuleDialogsTest

using namespace XModuleDialogsTest;

// QtTest runs the private slots as tests in the order they are declared; a slot ending in _data
// fills the rows for the test of the same name, and init() and cleanup() surround every row.
class TestXModuleDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Dialogs are locals of the tests, so they are destroyed before cleanup() drops the rig whose
    // manager they were given.
    void init() { m_rig.reset(new ObjectEditorsRig); }
    void cleanup() { m_rig.reset(); }

    void daliPowerSupplyNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("XHAVI04") << 94;
        QTest::newRow("XHAVI05") << 95;
    }
    void daliPowerSupplyNames()
    {
        QFETCH(int, type);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(type), 0x301);
        QBaseIo* supply = module->getIo(0);
        supply->setIoName(QStringLiteral("Supply"));
        module->setModuleName(QStringLiteral("Cabinet"));
        Xhavi0xForm dialog(nullptr, supply, m_rig->manager.get());
        // This dialog sets no title of its own, unlike the fan dialog, which names the module.
        QCOMPARE(dialog.windowTitle(), QString());
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        auto* name = child<QLineEdit>(dialog, "le_ioName");
        QCOMPARE(name->text(), QStringLiteral("Supply"));
        QCOMPARE(infoName(dialog)->text(), QStringLiteral("Cabinet"));
        typeInto(name, QStringLiteral("Main supply"));
        typeInto(infoName(dialog), QStringLiteral("Board"));
        pressOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // One OK stores two names in different places: the I/O's name on the supply and the
        // cabinet name on its module.
        QCOMPARE(supply->getIoName(), QStringLiteral("Main supply"));
        QCOMPARE(module->getModuleName(), QStringLiteral("Board"));
    }

    void meterPhases_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("written");
        QTest::newRow("new meter, 3 phases chosen") << 1 << "1 phase" << "3 phases" << 3;
        QTest::newRow("3 phases, 1 phase chosen") << 3 << "3 phases" << "1 phase" << 1;
        QTest::newRow("unchanged") << 3 << "3 phases" << "" << 3;
        // The list offers only 1 and 3, so a stored 2 selects nothing and the text is empty. OK
        // must then leave the 2 alone instead of writing a value taken from a missing selection.
        QTest::newRow("no matching entry is kept") << 2 << "" << "" << 2;
    }
    void meterPhases()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(QString, chosen);
        QFETCH(int, written);
        auto* module = dynamic_cast<MyBato01Module*>(m_rig->addModule(QBaseModuleDefs::ModuleType(104), 0x302));
        QVERIFY(module);
        module->setNumberOfPhases(MyZvEnum::ElecPhaseNumber(stored));
        auto* meter = dynamic_cast<QElecIo*>(module->getIo(0));
        QVERIFY(meter);
        xbato01form dialog(nullptr, meter, m_rig->manager.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(dialog.windowType(), Qt::Window);
        auto* mode = child<QComboBox>(dialog, "cbMode");
        QCOMPARE(mode->count(), 2);
        QCOMPARE(mode->itemData(0).toInt(), 1);
        QCOMPARE(mode->itemData(1).toInt(), 3);
        QCOMPARE(mode->currentText(), shown);
        // An empty "chosen" means the list is not touched. Looking up an empty text would give
        // index -1 and clear the selection, which would turn the "unchanged" row into a different
        // case.
        if (!chosen.isEmpty())
            mode->setCurrentIndex(mode->findText(chosen));
        typeInto(child<QLineEdit>(dialog, "le_ioName"), QStringLiteral("Kitchen meter"));
        pressOk(dialog);
        QCOMPARE(int(module->getNumberOfPhases()), written);
        QCOMPARE(meter->getIoName(), QStringLiteral("Kitchen meter"));
    }

    void meterStatusButtonsDoNothing()
    {
        auto* module = m_rig->addModule(QBaseModuleDefs::ModuleType(104), 0x303);
        xbato01form dialog(nullptr, module->getIo(0), m_rig->manager.get());
        auto* status = dialog.findChild<MyStatusListWidget*>();
        QVERIFY(status);
        // The signals are emitted by hand, as if the widget's buttons had been pressed; the check
        // is that no question reaches the user.
        emit status->askStatusRequested(1);
        emit status->clearRequested(1);
        QCOMPARE(m_rig->answers.asked.size(), 0);
    }

    void meterRefusesAnotherInput()
    {
        // Type 39 is a fan module, so its I/O is not the kind the meter dialog works on.
        QBaseModule* fan = m_rig->addModule(QBaseModuleDefs::ModuleType(39), 0x304);
        xbato01form dialog(nullptr, fan->getIo(0), m_rig->manager.get());
        dialog.show();
        QVERIFY(refusedWith(*m_rig, dialog, "Error", "Invalid input."));
    }

    // The module stores offsets as whole tenths and the dialog shows degrees: 57 appears as 5.7
    // and has to return as 57. Walking through every value from 0 to 200 would reveal a rounding
    // slip at a single step.
    void fanOffsetsComeBackUnchanged()
    {
        auto* module = dynamic_cast<QFanModule*>(m_rig->addModule(QBaseModuleDefs::ModuleType(39), 0x305));
        QVERIFY(module);
        for (int tenths = 0; tenths <= 200; ++tenths) {
            module->getParamRef().setSpeedOffset1(quint8(tenths));
            // Offset 3 runs against offset 1, so the two differ except at 100 and a mix-up of the
            // two fields would be noticed.
            module->getParamRef().setSpeedOffset3(quint8(200 - tenths));
            xhumoform dialog(nullptr, module->getIo(0), m_rig->manager.get());
            QCOMPARE(child<QDoubleSpinBox>(dialog, "doubleSpinBoxOffset1")->value(), tenths / 10.0);
            pressOk(dialog, "buttonBoxOkCancel");
            QCOMPARE(int(module->getParamConst().getSpeedOffset1()), tenths);
            QCOMPARE(int(module->getParamConst().getSpeedOffset3()), 200 - tenths);
        }
    }

    void fanSettings()
    {
        auto* module = dynamic_cast<QFanModule*>(m_rig->addModule(QBaseModuleDefs::ModuleType(39), 0x306));
        MyParamXhumo& param = module->getParamRef();
        // The parameters say what is disabled while the boxes say what is enabled, so each flag
        // appears inverted: absence true gives an unticked box, comfort false a ticked one. That
        // one enabled mode is enough to tick the "Cooling" group.
        param.setDisableInAbsenceCool(true);
        param.setDisableInAutoComfortCool(false);
        param.setDisableInGelCool(true);
        module->getIo(0)->setIoName(QStringLiteral("Fan coil"));
        xhumoform dialog(nullptr, module->getIo(0), m_rig->manager.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings of %1").arg(module->getRefName()));
        auto* output = child<QLineEdit>(dialog, "lineEditOutput");
        QCOMPARE(output->text(), QStringLiteral("Fan coil"));
        QCOMPARE(output->maxLength(), 32);
        auto* cooling = child<QGroupBox>(dialog, "groupBoxCooling");
        QVERIFY(cooling->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, "checkBoxCoolingAbsence")->isChecked());
        QVERIFY(child<QCheckBox>(dialog, "checkBoxCoolingComfort")->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, "checkBoxCoolingFrost")->isChecked());
        // The heating flags were not set above, so this tick reflects the state a new module
        // starts with.
        QVERIFY(child<QGroupBox>(dialog, "groupBoxHeating")->isChecked());
        auto* offset = child<QDoubleSpinBox>(dialog, "doubleSpinBoxOffset2");
        QCOMPARE(offset->maximum(), 20.0);
        QCOMPARE(offset->suffix(), QStringLiteral("°C"));

        // Unticking "Heating" disables the three heating modes; "Cooling"
        // ticked with nothing ticked inside disables all three as well.
        child<QGroupBox>(dialog, "groupBoxHeating")->setChecked(false);
        // Comfort was the only cooling mode still ticked, so the group now stays on with nothing
        // chosen inside it.
        child<QCheckBox>(dialog, "checkBoxCoolingComfort")->setChecked(false);
        // Forty characters are typed into a field limited to 32; the surplus keystrokes are
        // dropped, and the stored name is 32 characters long.
        typeInto(output, QString(40, QLatin1Char('x')));
        // 2.5 degrees is stored as 25 tenths.
        offset->setValue(2.5);
        pressOk(dialog, "buttonBoxOkCancel");
        QCOMPARE(module->getIo(0)->getIoName(), QString(32, QLatin1Char('x')));
        QCOMPARE(int(param.getSpeedOffset2()), 25);
        QVERIFY(param.getDisableInAbsenceHeat() && param.getDisableInAutoComfortHeat() && param.getDisableInGelHeat());
        QVERIFY(param.getDisableInAbsenceCool() && param.getDisableInAutoComfortCool() && param.getDisableInGelCool());

        // A second dialog shows how the saved flags read back: with all three modes disabled the
        // group itself is unticked, so "Cooling" ticked but empty does not survive a save.
        xhumoform again(nullptr, module->getIo(0), m_rig->manager.get());
        QVERIFY(!child<QGroupBox>(again, "groupBoxHeating")->isChecked());
        QVERIFY(!child<QCheckBox>(again, "checkBoxHeatingAbsence")->isChecked());
        QVERIFY(!child<QGroupBox>(again, "groupBoxCooling")->isChecked());
    }

    // Opened from any I/O of the generated project's fan-coil module through
    // the window's edit path, the dialog shows that I/O's name and writes it
    // back to that I/O alone; untouched, the project keeps its bytes.
    void fanNameGoesToItsIo_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        for (int number = 0; number < QFanModule::IoCount; ++number) {
            // An empty "typed" marks the row in which the name is left as it is.
            QTest::addRow("I/O %d untouched", number) << number << QString();
            QTest::addRow("I/O %d renamed", number) << number << QStringLiteral("Renamed %1").arg(number);
        }
    }
    void fanNameGoesToItsIo()
    {
        QFETCH(int, number);
        QFETCH(QString, typed);
        EditPathRig path;
        auto* module = path.firstModule<QFanModule>();
        QVERIFY(module);
        // Every I/O gets its own name, so a name read from or written to the wrong one cannot pass
        // unnoticed.
        QStringList names;
        for (int i = 0; i < QFanModule::IoCount; ++i) {
            module->getIo(i)->setIoName(QStringLiteral("Fan I/O %1").arg(i));
            names << module->getIo(i)->getIoName();
        }
        // Taken after the renaming above, so any later difference comes from the edit itself.
        const QByteArray before = path.bytes();
        QString shown;
        const int result = path.edit(QNodeData(module->getIo(number)), QStringLiteral("xhumoform"),
                                     [&](QDialog& dialog) {
                                         auto* output = child<QLineEdit>(dialog, "lineEditOutput");
                                         // The text is only recorded here and compared after
                                         // edit() returns, because a failing QCOMPARE inside the
                                         // lambda would leave the lambda but not the test.
                                         shown = output->text();
                                         if (!typed.isEmpty())
                                             typeInto(output, typed);
                                         pressOk(dialog, "buttonBoxOkCancel");
                                     });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(shown, names.at(number));
        if (!typed.isEmpty())
            names[number] = typed;
        QStringList after;
        for (int i = 0; i < QFanModule::IoCount; ++i)
            after << module->getIo(i)->getIoName();
        // Comparing the whole list proves both that the chosen I/O changed and that its neighbours
        // did not.
        QCOMPARE(after, names);
        if (typed.isEmpty())
            QVERIFY(path.bytes() == before);
    }

    void fanRefusesAnotherModuleWithoutABox()
    {
        QBaseModule* meter = m_rig->addModule(QBaseModuleDefs::ModuleType(104), 0x307);
        // The expected warning has to be announced before the constructor runs, as that is where
        // it is raised; QtTest fails the test if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "Unable to convert QBaseModule to QFanModule");
        xhumoform dialog(nullptr, meter->getIo(0), m_rig->manager.get());
        // Guards against a hang: if exec() did open the dialog, this timer would accept it from
        // the event loop, and the comparison with Rejected would fail.
        QTimer::singleShot(0, &dialog, [&dialog]() {
            if (dialog.isVisible())
                dialog.accept();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(m_rig->answers.asked.size(), 0);
        // OK on such a dialog writes nothing and leaves it open.
        QTest::ignoreMessage(QtWarningMsg, "parentModule is not initialized");
        // Shown without exec(), so that the OK handler can be tried on a dialog that has no
        // module.
        dialog.show();
        pressOk(dialog, "buttonBoxOkCancel");
        QVERIFY(dialog.isVisible());
    }

private:
    std::unique_ptr<ObjectEditorsRig> m_rig;
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file,
// not in a header.
AMBERVAULT_TEST_WIDGETS(TestXModuleDialogs)
#include "tst_xmoduledialogs.moc"
