#include "app/objects/qvariableform.h"
#include "core/links/mycondition.h"
#include "core/links/qbaselink.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qvarobj.h"
#include "core/params/myparamglobal.h"
#include "objecteditorsrig.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

using namespace ObjectEditorsTest;

class TestQVariableForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newVariableProposedAndCreated();
    void cancelledNewVariableCreatesNothing();
    void numericDefaultIsCappedByTheLimit();
    void loadsAnExistingVariable_data();
    void loadsAnExistingVariable();
    void usedVariableKeepsItsType_data();
    void usedVariableKeepsItsType();
    void unusedVariableChangesType();
    void emptyNameIsStored();
    void withoutMasterNothingLoads();

private:
    std::unique_ptr<ObjectEditorsRig> m_rig;
    QBaseModule* m_master = nullptr;
};

void TestQVariableForm::init()
{
    m_rig = std::make_unique<ObjectEditorsRig>();
    m_master = m_rig->addModule(QBaseModuleDefs::XJERV04, 5);
    QVERIFY(m_master);
    m_rig->addModule(QBaseModuleDefs::XMIRE01, 1);
}

void TestQVariableForm::cleanup()
{
    m_rig.reset();
}

void TestQVariableForm::newVariableProposedAndCreated()
{
    MyParamGlobal& global = m_rig->project->getParamGlobal();
    while (global.getLastUniqueSerial() < 41)
        global.getNextUniqueSerial();
    qvariableform dialog(nullptr, nullptr, m_rig->project.get());
    dialog.show();
    QCOMPARE(child<QLineEdit>(dialog, "lineEditName")->text(), QString("Variable 42"));
    QVERIFY(child<QRadioButton>(dialog, "radioButtonTrueFalse")->isChecked());
    QVERIFY(child<QWidget>(dialog, "comboBoxDefaultTrueFalse")->isVisible());
    QVERIFY(!child<QWidget>(dialog, "spinBoxLimit")->isVisible());
    QVERIFY(child<QWidget>(dialog, "checkBoxMasterOnly")->isVisible());
    QCOMPARE(dialog.getEditedVariable(), nullptr);
    auto* combo = child<QComboBox>(dialog, "comboBoxDefaultTrueFalse");
    QCOMPARE(combo->itemText(0), QString("False"));
    QCOMPARE(combo->itemText(1), QString("True"));
    combo->setCurrentIndex(1);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVarObj* created = dialog.getEditedVariable();
    QVERIFY(created);
    QCOMPARE(m_rig->project->getVariableList(), QList<QVarObj*>({created}));
    QCOMPARE(global.getLastUniqueSerial(), 42u);
    QCOMPARE(created->getIoName(), QString("Variable 42"));
    QCOMPARE(created->getModule(), m_master);
    QCOMPARE(created->getTypeofVariable(), QVarObj::VarBoolean);
    QCOMPARE(int(created->getDefaultValue()), 1);
}

void TestQVariableForm::cancelledNewVariableCreatesNothing()
{
    const quint32 serial = m_rig->project->getParamGlobal().getLastUniqueSerial();
    qvariableform dialog(nullptr, nullptr, m_rig->project.get());
    dialog.show();
    press(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(m_rig->project->getVariableList().isEmpty());
    QCOMPARE(dialog.getEditedVariable(), nullptr);
    QCOMPARE(m_rig->project->getParamGlobal().getLastUniqueSerial(), serial);
}

void TestQVariableForm::numericDefaultIsCappedByTheLimit()
{
    qvariableform dialog(nullptr, nullptr, m_rig->project.get());
    dialog.show();
    QTest::mouseClick(child<QRadioButton>(dialog, "radioButtonValue"), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QVERIFY(child<QWidget>(dialog, "spinBoxLimit")->isVisible());
    QVERIFY(!child<QWidget>(dialog, "comboBoxDefaultTrueFalse")->isVisible());
    child<QSpinBox>(dialog, "spinBoxLimit")->setValue(10);
    child<QSpinBox>(dialog, "spinBoxDefaultValue")->setValue(25);
    child<QCheckBox>(dialog, "checkBoxLoop")->setChecked(true);
    child<QCheckBox>(dialog, "checkBoxMasterOnly")->setChecked(true);
    press(dialog, QDialogButtonBox::Ok);
    QVarObj* created = dialog.getEditedVariable();
    QVERIFY(created);
    QCOMPARE(created->getTypeofVariable(), QVarObj::VarNumeric);
    QCOMPARE(int(created->getMaxi()), 10);
    QCOMPARE(int(created->getDefaultValue()), 10);
    QCOMPARE(int(created->getLoop()), 1);
    QCOMPARE(int(created->getMasterOnly()), 1);
}

void TestQVariableForm::loadsAnExistingVariable_data()
{
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<QString>("shown");
    QTest::newRow("true/false read as 5 shows True") << false << 5 << "True";
    QTest::newRow("true/false 0 shows False") << false << 0 << "False";
    QTest::newRow("numeric") << true << 7 << "";
}

void TestQVariableForm::loadsAnExistingVariable()
{
    QFETCH(bool, numeric);
    QFETCH(int, defaultValue);
    QFETCH(QString, shown);
    auto* variable = new QVarObj(9);
    m_rig->project->getVariableList().append(variable);
    variable->setIoName("Counter");
    variable->setMasterOnly(1);
    if (numeric) {
        variable->setTypeofVariable(QVarObj::VarNumeric);
        variable->setMaxi(20);
        variable->setLoop(1);
        variable->setDefaultValue(quint8(defaultValue));
    } else {
        // As a project file can hold it: the setter would lower it.
        variable->setMaxi(1);
        if (defaultValue > 1)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Default value too high"));
        variable->setDefaultValue(quint8(defaultValue));
    }
    qvariableform dialog(nullptr, variable, m_rig->project.get());
    dialog.show();
    QCOMPARE(child<QLineEdit>(dialog, "lineEditName")->text(), QString("Counter"));
    QVERIFY(child<QCheckBox>(dialog, "checkBoxMasterOnly")->isChecked());
    QCOMPARE(child<QRadioButton>(dialog, "radioButtonValue")->isChecked(), numeric);
    if (numeric) {
        QCOMPARE(child<QSpinBox>(dialog, "spinBoxLimit")->value(), 20);
        QCOMPARE(child<QSpinBox>(dialog, "spinBoxDefaultValue")->value(), 7);
        QVERIFY(child<QCheckBox>(dialog, "checkBoxLoop")->isChecked());
    }
    if (!numeric)
        QCOMPARE(child<QComboBox>(dialog, "comboBoxDefaultTrueFalse")->currentText(), shown);
    QCOMPARE(dialog.getEditedVariable(), variable);
}

void TestQVariableForm::usedVariableKeepsItsType_data()
{
    QTest::addColumn<bool>("numeric");
    QTest::newRow("numeric") << true;
    QTest::newRow("true/false") << false;
}

void TestQVariableForm::usedVariableKeepsItsType()
{
    QFETCH(bool, numeric);
    auto* variable = new QVarObj(9);
    m_rig->project->getVariableList().append(variable);
    variable->setTypeofVariable(numeric ? QVarObj::VarNumeric : QVarObj::VarBoolean);
    // Driven by a clock's link.
    auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
    m_rig->project->getClockList().append(clock);
    QVERIFY(clock->addLink(m_rig->project->CreateNewLinkItem(clock, variable)));
    QVERIFY(m_rig->project->varIsUsedInObx(variable));
    qvariableform dialog(nullptr, variable, m_rig->project.get());
    auto* other = child<QRadioButton>(dialog, numeric ? "radioButtonTrueFalse" : "radioButtonValue");
    QVERIFY(!other->isEnabled());
    QCOMPARE(other->toolTip(), QString("This variable is used. Unable to change its type !"));
}

void TestQVariableForm::unusedVariableChangesType()
{
    auto* variable = new QVarObj(9);
    m_rig->project->getVariableList().append(variable);
    variable->setTypeofVariable(QVarObj::VarNumeric);
    variable->setMaxi(30);
    variable->setLoop(1);
    qvariableform dialog(nullptr, variable, m_rig->project.get());
    dialog.show();
    QVERIFY(child<QRadioButton>(dialog, "radioButtonTrueFalse")->isEnabled());
    QTest::mouseClick(child<QRadioButton>(dialog, "radioButtonTrueFalse"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(4, 4));
    QVERIFY(child<QWidget>(dialog, "comboBoxDefaultTrueFalse")->isVisible());
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(variable->getTypeofVariable(), QVarObj::VarBoolean);
    QCOMPARE(int(variable->getDefaultValue()), 0);
    QCOMPARE(int(variable->getLoop()), 1);
    QCOMPARE(m_rig->project->getVariableList().size(), 1);
}

void TestQVariableForm::emptyNameIsStored()
{
    auto* variable = new QVarObj(9);
    m_rig->project->getVariableList().append(variable);
    variable->setIoName("Named");
    qvariableform dialog(nullptr, variable, m_rig->project.get());
    dialog.show();
    child<QLineEdit>(dialog, "lineEditName")->clear();
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(variable->getIoName(), QString());
}

void TestQVariableForm::withoutMasterNothingLoads()
{
    MyObxManager noMaster;
    auto* variable = new QVarObj(4);
    noMaster.getVariableList().append(variable);
    variable->setIoName("Lonely");
    QTest::ignoreMessage(QtWarningMsg, "Obx does not contain any XJERV !");
    qvariableform dialog(nullptr, variable, &noMaster);
    dialog.show();
    QCOMPARE(child<QLineEdit>(dialog, "lineEditName")->text(), QString());
    // It refuses to work: nothing loaded, nothing written.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(variable->getIoName(), QString("Lonely"));
}

AMBERVAULT_TEST_WIDGETS(TestQVariableForm)
#include "tst_qvariableform.moc"
