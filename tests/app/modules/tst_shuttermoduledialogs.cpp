#include "app/modules/mymoduleinfowidget.h"
#include "app/modules/nepobtform.h"
#include "app/modules/nepoform.h"
#include "app/modules/wikavform.h"
#include "app/objects/objecteditorsrig.h"
#include "core/io/qnepobtio.h"
#include "core/io/qnepoio.h"
#include "core/modules/bus/qnepobtmodule.h"
#include "core/params/qparamnepobt.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>

using namespace ObjectEditorsTest;

namespace ShutterDialogsTest {

MyShutterModuleDialog* openShutters(int shutters, QBaseIo* io, MyTreatComPc* manager)
{
    if (shutters == 4)
        return new nepoform(nullptr, io, manager);
    return new wikavform(nullptr, io, manager);
}

int shutterType(int shutters)
{
    return shutters == 4 ? 7 : 34;
}

void shutterPress(QDialog& dialog, const char* box, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, box)->button(which), Qt::LeftButton);
}

QNepoIo* shutterIo(QBaseModule* module, int index)
{
    return dynamic_cast<QNepoIo*>(module->getIo(index));
}

} // namespace ShutterDialogsTest

using namespace ShutterDialogsTest;

class TestShutterModuleDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_rig.reset(new ObjectEditorsRig); }
    void cleanup() { m_rig.reset(); }

    void grid_data()
    {
        QTest::addColumn<int>("shutters");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("box");
        QTest::newRow("XNEPO01") << 4 << "XNEPO01" << "buttonBoxOkCancel";
        QTest::newRow("XWIKA02") << 2 << "XWIKA02" << "buttonBox";
    }
    // One row per shutter; odd stored seconds come up one; OK writes every row.
    void grid()
    {
        QFETCH(int, shutters);
        QFETCH(QString, model);
        QFETCH(QString, box);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(shutterType(shutters)), 0x440);
        shutterIo(module, 0)->setUpTimeout(QTime(0, 1, 7));
        shutterIo(module, 1)->setDownTimeout(QTime(0, 0, 30));
        std::unique_ptr<MyShutterModuleDialog> dialog(
            openShutters(shutters, shutterIo(module, 1), m_rig->manager.get()));
        QCOMPARE(dialog->windowTitle(), "Settings of " + model);
        QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        auto* tabs = child<QTabWidget>(*dialog, "tabWidget");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Outputs"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Voice assistant"));
        QVERIFY(tabs->tabIcon(0).isNull());
        QVERIFY(!dialog->findChild<QWidget*>("scrollAreaStatus"));
        for (int row = 0; row < shutters; ++row) {
            QVERIFY(dialog->getLineEdit(row) && dialog->getTimeEditUp(row) && dialog->getTimeEditDown(row));
            QCOMPARE(dialog->getLineEdit(row)->styleSheet(), QString(row == 1 ? "QLineEdit {color:red}" : ""));
        }
        if (shutters == 2)
            QTest::ignoreMessage(QtWarningMsg, "Unable to get lineEditName 2");
        QVERIFY(!dialog->getLineEdit(shutters));
        QCOMPARE(dialog->getTimeEditUp(0)->time(), QTime(0, 1, 8));
        QCOMPARE(dialog->getTimeEditDown(1)->time(), QTime(0, 0, 30));
        dialog->getLineEdit(shutters - 1)->setText(QStringLiteral("Bedroom"));
        shutterPress(*dialog, box.toLatin1().constData(), QDialogButtonBox::Ok);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(shutterIo(module, 0)->getUpTimeout(), QTime(0, 1, 8));
        QCOMPARE(shutterIo(module, 1)->getDownTimeout(), QTime(0, 0, 30));
        QCOMPARE(module->getIo(shutters - 1)->getIoName(), QStringLiteral("Bedroom"));
    }

    // Typed times keep even seconds and stop at 08:30, the longest travel
    // time the project file keeps, in both the four- and two-shutter dialogs.
    void evenSeconds_data()
    {
        QTest::addColumn<int>("shutters");
        QTest::addColumn<QTime>("typed");
        QTest::addColumn<QTime>("kept");
        for (int shutters : {4, 2}) {
            QTest::addRow("%d: 03:25", shutters) << shutters << QTime(0, 3, 25) << QTime(0, 3, 26);
            QTest::addRow("%d: 01:07", shutters) << shutters << QTime(0, 1, 7) << QTime(0, 1, 8);
            QTest::addRow("%d: 08:29", shutters) << shutters << QTime(0, 8, 29) << QTime(0, 8, 30);
            QTest::addRow("%d: 08:30", shutters) << shutters << QTime(0, 8, 30) << QTime(0, 8, 30);
            QTest::addRow("%d: 09:00", shutters) << shutters << QTime(0, 9, 0) << QTime(0, 8, 30);
            QTest::addRow("%d: beyond", shutters) << shutters << QTime(0, 12, 0) << QTime(0, 8, 30);
        }
    }
    void evenSeconds()
    {
        QFETCH(int, shutters);
        QFETCH(QTime, typed);
        QFETCH(QTime, kept);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(shutterType(shutters)), 0x441);
        std::unique_ptr<MyShutterModuleDialog> dialog(openShutters(shutters, module->getIo(0), m_rig->manager.get()));
        for (int row = 0; row < shutters; ++row) {
            dialog->getTimeEditUp(row)->setTime(typed);
            dialog->getTimeEditDown(row)->setTime(typed);
            QCOMPARE(dialog->getTimeEditUp(row)->time(), kept);
            QCOMPARE(dialog->getTimeEditDown(row)->time(), kept);
        }
    }

    void cancelWritesNothing_data() { grid_data(); }
    void cancelWritesNothing()
    {
        QFETCH(int, shutters);
        QFETCH(QString, box);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(shutterType(shutters)), 0x442);
        module->setModuleName(QStringLiteral("Shutters"));
        const QString name = module->getIo(0)->getIoName();
        std::unique_ptr<MyShutterModuleDialog> dialog(
            openShutters(shutters, module->getIo(0), m_rig->manager.get()));
        dialog->getLineEdit(0)->setText(QStringLiteral("Changed"));
        dialog->getTimeEditUp(0)->setTime(QTime(0, 2, 0));
        dialog->findChild<MyModuleInfoWidget*>("moduleInfo")->findChild<QLineEdit*>()->setText("Other");
        shutterPress(*dialog, box.toLatin1().constData(), QDialogButtonBox::Cancel);
        QCOMPARE(module->getIo(0)->getIoName(), name);
        QCOMPARE(shutterIo(module, 0)->getUpTimeout(), QTime(0, 0));
        QCOMPARE(module->getModuleName(), QStringLiteral("Shutters"));
    }

    // Failed openings are logged and close the dialog without a box.
    void shuttersRefuseToOpen()
    {
        QTest::ignoreMessage(QtWarningMsg, "no mIo given, abort");
        wikavform noIo(nullptr, nullptr, m_rig->manager.get());
        noIo.show();
        QVERIFY(TestMain::waitFor([&]() { return !noIo.isVisible(); }));
        QCOMPARE(noIo.result(), int(QDialog::Rejected));
        QBaseModule* relays = m_rig->addModule(QBaseModuleDefs::XMIRE01, 0x443);
        QTest::ignoreMessage(QtWarningMsg, "Unable to convert QBaseIo to QNepoIo");
        nepoform wrongModule(nullptr, relays->getIo(0), m_rig->manager.get());
        wrongModule.show();
        QVERIFY(TestMain::waitFor([&]() { return !wrongModule.isVisible(); }));
        QCOMPARE(m_rig->answers.asked.size(), 0);
    }

    // Power and voltage: zero is refused, and so is a current above 8 A.
    void motorChecks_data()
    {
        QTest::addColumn<int>("power");
        QTest::addColumn<int>("voltage");
        QTest::addColumn<int>("check");
        QTest::newRow("192 W at 24 V is 8 A") << 192 << 24 << int(nepobtform::MotorOk);
        QTest::newRow("193 W at 24 V") << 193 << 24 << int(nepobtform::MotorCurrentTooHigh);
        QTest::newRow("96 W at 12 V") << 96 << 12 << int(nepobtform::MotorOk);
        QTest::newRow("97 W at 12 V") << 97 << 12 << int(nepobtform::MotorCurrentTooHigh);
        QTest::newRow("no power, no voltage") << 0 << 0 << int(nepobtform::MotorNoPower);
        QTest::newRow("no voltage") << 60 << 0 << int(nepobtform::MotorNoVoltage);
    }
    void motorChecks()
    {
        QFETCH(int, power);
        QFETCH(int, voltage);
        QFETCH(int, check);
        QCOMPARE(int(nepobtform::checkMotor(power, voltage)), check);
        const QString texts[] = {QString(), "Please enter the motor power", "Please enter a supply voltage",
                                 "Warning the consumption or the module is too high. We suggest you to use a XWIKA02. "
                                 "The current is limited to 8 amps for this module."};
        auto* module = dynamic_cast<QNepobtModule*>(m_rig->addModule(QBaseModuleDefs::RIVIZOZ01, 0x444));
        nepobtform dialog(nullptr, module->getIo(0));
        dialog.show();
        child<QSpinBox>(dialog, "spinBoxPower")->setValue(power);
        child<QSpinBox>(dialog, "spinBoxVoltage")->setValue(voltage);
        child<QLineEdit>(dialog, "lineEditName")->setText(QStringLiteral("Veranda"));
        shutterPress(dialog, "buttonBoxOkCancel", QDialogButtonBox::Ok);
        if (check == nepobtform::MotorOk) {
            QCOMPARE(m_rig->answers.asked.size(), 0);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(int(module->getParamConst().getWatt()), power);
            QCOMPARE(module->getIo(0)->getIoName(), QStringLiteral("Veranda"));
            return;
        }
        QCOMPARE(m_rig->answers.asked.size(), 1);
        QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Error"));
        QCOMPARE(m_rig->answers.asked.first().text, texts[check]);
        QVERIFY(dialog.isVisible());
        QVERIFY(module->getIo(0)->getIoName() != QStringLiteral("Veranda"));
        if (check == nepobtform::MotorNoPower)
            QCOMPARE(dialog.focusWidget(), child<QSpinBox>(dialog, "spinBoxPower"));
        if (check == nepobtform::MotorNoVoltage)
            QCOMPARE(dialog.focusWidget(), child<QSpinBox>(dialog, "spinBoxVoltage"));
    }

    // Times as seconds, the over-consumption box inverted, sensitivity above 10 shown as 5.
    void singleShutterRecord()
    {
        auto* module = dynamic_cast<QNepobtModule*>(m_rig->addModule(QBaseModuleDefs::RIVIZOZ01, 0x445));
        QParamNepobt& param = module->getParamRef();
        param.setTimeUp(67);
        param.setTimeDown(600);
        param.setNoIntensityCheck(false);
        param.setRetourHaut(true);
        param.setRetourBas(false);
        nepobtform dialog(nullptr, module->getIo(0));
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings of RIVIZOZ01"));
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditTimeUp")->time(), QTime(0, 1, 7));
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditTimeDown")->time(), QTime(0, 10, 0));
        auto* check = child<QCheckBox>(dialog, "checkBoxConsumptionCheck");
        QVERIFY(check->isChecked());
        QVERIFY(child<QCheckBox>(dialog, "checkBoxUp")->isChecked());
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(2, 2));
        child<QTimeEdit>(dialog, "timeEditTimeUp")->setTime(QTime(0, 3, 25));
        child<QCheckBox>(dialog, "checkBoxDown")->setChecked(true);
        child<QSlider>(dialog, "horizontalSliderSensitivity")->setValue(9);
        shutterPress(dialog, "buttonBoxOkCancel", QDialogButtonBox::Ok);
        QCOMPARE(int(param.getUpTimeout()), 205);
        QCOMPARE(int(param.getDownTimeout()), 600);
        QVERIFY(param.getNoIntensityCheck());
        QVERIFY(param.getRetourBas());
        QVERIFY(param.getRetourHaut());
        QCOMPARE(int(param.getSensitivity()), 9);
    }

    void singleShutterCancel()
    {
        auto* module = dynamic_cast<QNepobtModule*>(m_rig->addModule(QBaseModuleDefs::RIVIZOZ01, 0x447));
        const QString name = module->getIo(0)->getIoName();
        nepobtform dialog(nullptr, module->getIo(0));
        child<QLineEdit>(dialog, "lineEditName")->setText(QStringLiteral("Changed"));
        child<QSpinBox>(dialog, "spinBoxPower")->setValue(100);
        shutterPress(dialog, "buttonBoxOkCancel", QDialogButtonBox::Cancel);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(module->getIo(0)->getIoName(), name);
        QCOMPARE(int(module->getParamConst().getWatt()), 60);
    }

private:
    std::unique_ptr<ObjectEditorsRig> m_rig;
};

AMBERVAULT_TEST_WIDGETS(TestShutterModuleDialogs)
#include "tst_shuttermoduledialogs.moc"
