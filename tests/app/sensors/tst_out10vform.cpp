#include "app/sensors/out10vform.h"
#include "core/io/qout10vio.h"
#include "sensorsrig.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QSpinBox>

using namespace SensorsTest;

class TestOut10VForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newOutputOpensWithDefaults();
    void okWritesTheOutput_data();
    void okWritesTheOutput();
    void maximumBelowMinimum();
    void refusals_data();
    void refusals();
    void cancelWritesNothing();

private:
    QOut10VIo* output() const { return ObjectEditorsRig::io<QOut10VIo>(m_module, QBaseIoDefs::TypeOut10VIo); }
    std::unique_ptr<out10vform> open() { return std::make_unique<out10vform>(nullptr, output(), m_rig->manager.get()); }
    void pressOk(QDialog& dialog, bool ok)
    {
        auto* box = child<QDialogButtonBox>(dialog, "buttonBoxOkCancel");
        QTest::mouseClick(box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    }

    std::unique_ptr<ObjectEditorsRig> m_rig;
    QBaseModule* m_module = nullptr;
};

void TestOut10VForm::init()
{
    MyStatusData::registerMetaType();
    m_rig = std::make_unique<ObjectEditorsRig>();
    m_module = addUnderMaster(*m_rig, QBaseModuleDefs::XEXA02);
    QVERIFY(output());
    output()->setIoName(QStringLiteral("Valve"));
}

void TestOut10VForm::cleanup()
{
    m_rig.reset();
    m_module = nullptr;
}

void TestOut10VForm::newOutputOpensWithDefaults()
{
    auto dialog = open();
    QVERIFY(m_rig->answers.asked.isEmpty());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings of %1").arg(m_module->getRefName()));
    QVERIFY(!child<QCheckBox>(*dialog, "checkBox10VMode")->isChecked());
    QVERIFY(child<QCheckBox>(*dialog, "checkBoxRememberLastValue")->isChecked());
    auto* maximum = child<QSpinBox>(*dialog, "spinBoxMaxLvl");
    QCOMPARE(maximum->value(), 100);
    QCOMPARE(maximum->minimum(), 10);
    QCOMPARE(maximum->maximum(), 100);
    QCOMPARE(child<QLineEdit>(*dialog, "lineEditInputOutput")->text(), QStringLiteral("Valve"));
    QCOMPARE(statusEntries(*dialog), addressesOf({output()}));
    QCOMPARE(voiceRows(*dialog), 1);
    QVERIFY(showsConnection(*dialog, false));
    setConnected(*m_rig, true);
    QVERIFY(showsConnection(*dialog, true));
}

void TestOut10VForm::okWritesTheOutput_data()
{
    QTest::addColumn<bool>("mode110");
    QTest::addColumn<bool>("memo");
    QTest::addColumn<QString>("typedMax");
    QTest::addColumn<int>("savedMax");
    QTest::addColumn<QString>("name");
    QTest::newRow("1-10 V, no memo, 80 %") << true << false << "80" << 80 << "Fan";
    QTest::newRow("unchanged") << false << true << "" << 100 << "Valve";
    QTest::newRow("below the minimum is refused") << false << true << "5" << 100 << "";
}

void TestOut10VForm::okWritesTheOutput()
{
    QFETCH(bool, mode110);
    QFETCH(bool, memo);
    QFETCH(QString, typedMax);
    QFETCH(int, savedMax);
    QFETCH(QString, name);
    auto dialog = open();
    if (mode110)
        child<QCheckBox>(*dialog, "checkBox10VMode")->click();
    if (!memo)
        child<QCheckBox>(*dialog, "checkBoxRememberLastValue")->click();
    if (!typedMax.isEmpty()) {
        auto* maximum = child<QSpinBox>(*dialog, "spinBoxMaxLvl");
        maximum->selectAll();
        QTest::keyClicks(maximum, typedMax);
        QTest::keyClick(maximum, Qt::Key_Tab);
    }
    typeInto(child<QLineEdit>(*dialog, "lineEditInputOutput"), name);
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Boiler"));
    pressOk(*dialog, true);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(output()->getMode1_10V(), mode110);
    QCOMPARE(output()->getModeMemo(), memo);
    QCOMPARE(int(output()->getMaxDimLevel()), savedMax);
    QCOMPARE(output()->getIoName(), name);
    QCOMPARE(m_module->getModuleName(), QStringLiteral("Boiler"));
}

void TestOut10VForm::maximumBelowMinimum()
{
    output()->setMinDimLevel(30);
    output()->setMaxDimLevel(20);
    auto dialog = open();
    QCOMPARE(child<QSpinBox>(*dialog, "spinBoxMaxLvl")->value(), 30);
    auto* name = child<QLineEdit>(*dialog, "lineEditInputOutput");
    typeInto(name, QString(40, QLatin1Char('x')));
    QCOMPARE(name->text().size(), 32);
    pressOk(*dialog, true);
    QCOMPARE(int(output()->getMaxDimLevel()), 30);
}

void TestOut10VForm::refusals_data()
{
    QTest::addColumn<int>("manager"); // 0 none, 1 without project
    QTest::addColumn<QString>("text");
    QTest::newRow("no task manager") << 0 << "Please open a communication port.";
    QTest::newRow("no project") << 1 << "No OBX file opened.";
}

void TestOut10VForm::refusals()
{
    QFETCH(int, manager);
    QFETCH(QString, text);
    MyTreatComPc bare(*m_rig->settings, nullptr);
    out10vform dialog(nullptr, output(), manager ? &bare : nullptr);
    dialog.show();
    QVERIFY(refusedWith(*m_rig, dialog, QStringLiteral("Error"), text));
}

void TestOut10VForm::cancelWritesNothing()
{
    // Another kind of I/O: a warning and a quiet reject.
    {
        QBaseModule* sensor = addUnderMaster(*m_rig, QBaseModuleDefs::XPERO01, 50);
        QTest::ignoreMessage(QtWarningMsg, "Unable to convert QBaseIo to QOut10VIo");
        out10vform dialog(nullptr, sensor->getIo(0), m_rig->manager.get());
        dialog.show();
        QVERIFY(TestMain::waitFor([&]() { return !dialog.isVisible(); }));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(m_rig->answers.asked.isEmpty());
    }
    const MyParamVoiceControl voice = output()->getParamVoiceControl();
    auto dialog = open();
    child<QCheckBox>(*dialog, "checkBox10VMode")->click();
    typeInto(child<QLineEdit>(*dialog, "lineEditInputOutput"), QStringLiteral("Other"));
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Other"));
    pressOk(*dialog, false);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(!output()->getMode1_10V());
    QCOMPARE(output()->getIoName(), QStringLiteral("Valve"));
    QVERIFY(m_module->getModuleName() != QStringLiteral("Other"));
    QVERIFY(output()->getParamVoiceControl() == voice);
}

AMBERVAULT_TEST_WIDGETS(TestOut10VForm)
#include "tst_out10vform.moc"
