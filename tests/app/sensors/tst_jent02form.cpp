/*
 * Drives a jent02form settings dialog through its child widgets and checks what reaches the
 * QIn10VModule behind it. init() builds a fresh rig and module before a test, and open() puts a
 * dialog on one of the module's I/Os. A test then finds widgets by object name, changes them,
 * presses OK or Cancel and reads the module back. Voltage coupling, mode locks, refusals and list
 * widths are table driven through the _data slots. The dialogs are locals of the tests, so they
 * are gone before cleanup() destroys the rig they point into.
 */
#include "app/sensors/jent02form.h"
#include "app/tempprofiles/mytemperaturesensorwindow.h"
#include "core/io/qin10vio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/bus/qin10vmodule.h"
#include "sensorsrig.h"
#include "support/testmain.h"

#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

using namespace SensorsTest;

class TestJent02Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newModuleOpensWithDefaults();
    void voltageListsStayCoupled_data();
    void voltageListsStayCoupled();
    void valuesOffTheListsKeepOrClear_data();
    void valuesOffTheListsKeepOrClear();
    void okWritesEveryValue();
    void modeSwitchMovesTheName();
    void modeLockedByLinks_data();
    void modeLockedByLinks();
    void temperatureParametersOpenTheSensorWindow();
    void refusals_data();
    void refusals();
    void cancelWritesNothing();
    void listsShowEveryEntryWhole_data();
    void listsShowEveryEntryWhole();

private:
    // A null io stands for the analog input, so this helper cannot build a dialog without an I/O;
    // cancelWritesNothing() calls the constructor itself for that case. The dialog gets a raw
    // pointer to the rig's task manager and must not outlive m_rig.
    std::unique_ptr<jent02form> open(QBaseIo* io = nullptr)
    {
        return std::make_unique<jent02form>(nullptr, io ? io : m_module->getAnalogIo(), m_rig->manager.get());
    }

    std::unique_ptr<ObjectEditorsRig> m_rig;
    // Not owned by the test: set in init(), never deleted here, and cleared once the rig is gone.
    QIn10VModule* m_module = nullptr;
};

// A QVERIFY that fails in init() makes Qt Test skip the test function, so the tests use m_module
// and both of its I/Os without checking them again. The name given to the analog input is the one
// the default and cancel tests compare with.
void TestJent02Form::init()
{
    MyStatusData::registerMetaType();
    m_rig = std::make_unique<ObjectEditorsRig>();
    m_module = dynamic_cast<QIn10VModule*>(addUnderMaster(*m_rig, QBaseModuleDefs::XJENT02));
    QVERIFY(m_module && m_module->getAnalogIo() && m_module->getTemperatureIo());
    m_module->getAnalogIo()->setIoName(QStringLiteral("Tank level"));
}

void TestJent02Form::cleanup()
{
    // The rig goes first and the pointer is cleared after it, so that no test starts with a
    // pointer into a destroyed rig.
    m_rig.reset();
    m_module = nullptr;
}

void TestJent02Form::newModuleOpensWithDefaults()
{
    auto dialog = open();
    QVERIFY(m_rig->answers.asked.isEmpty());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings of %1").arg(m_module->getRefName()));
    QCOMPARE(dialog->size(), QSize(518, 502));
    QVERIFY(child<QRadioButton>(*dialog, "radioButtonTypeAnalog")->isChecked());
    QVERIFY(child<QRadioButton>(*dialog, "radioButtonTypeAnalog")->isEnabled());
    // isHidden() tells whether the button itself was hidden. The dialog is not shown here, so
    // isVisible() would be false for every child and prove nothing.
    QVERIFY(child<QToolButton>(*dialog, "toolButtonTempParam")->isHidden());
    QCOMPARE(child<QLineEdit>(*dialog, "lineEditName")->text(), QStringLiteral("Tank level"));
    auto* low = child<QComboBox>(*dialog, "comboBoxVoltMin");
    auto* high = child<QComboBox>(*dialog, "comboBoxVoltMax");
    // 33 entries in steps of 0.25 V: the low list runs from 0.00 to 32 x 0.25 = 8.00, the high
    // list from 2.00 to 10.00. Tests that pick a voltage by index rely on this spacing.
    QCOMPARE(low->count(), 33);
    QCOMPARE(high->count(), 33);
    QCOMPARE(low->itemText(32), QStringLiteral("8.00"));
    QCOMPARE(high->itemText(1), QStringLiteral("2.25"));
    QCOMPARE(low->currentText(), QStringLiteral("0.00"));
    QCOMPARE(high->currentText(), QStringLiteral("10.00"));
    QCOMPARE(child<QDoubleSpinBox>(*dialog, "spinboxPhysicLow")->value(), 0.0);
    QCOMPARE(child<QDoubleSpinBox>(*dialog, "spinboxPhysicHigh")->value(), 100.0);
    auto* period = child<QComboBox>(*dialog, "comboBoxPeriod");
    QCOMPARE(period->count(), 10);
    QCOMPARE(period->currentText(), QStringLiteral("1 minute"));
    QCOMPARE(period->itemText(9), QStringLiteral("12 hour"));
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxOffset")->currentText(), QStringLiteral("0 %"));
    QCOMPARE(child<QLineEdit>(*dialog, "lineEditMeasurementUnit")->text(), QStringLiteral("%"));
    // One I/O in use: the analog input, which the voice assistant does not take.
    QCOMPARE(statusEntries(*dialog), addressesOf({m_module->getAnalogIo()}));
    QCOMPARE(voiceRows(*dialog), 0);
    QVERIFY(showsConnection(*dialog, false));
    // The dialog stays open across the change, so this checks that it follows the connection and
    // does not just read it once on opening.
    setConnected(*m_rig, true);
    QVERIFY(showsConnection(*dialog, true));
}

void TestJent02Form::voltageListsStayCoupled_data()
{
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<bool>("lowFirst");
    QTest::addColumn<QString>("lowShown");
    QTest::addColumn<QString>("highShown");
    // With high at 5.00, choosing 8.00 as low leaves no room above it, and high goes to 10.00, its
    // last entry.
    QTest::newRow("low past high moves high") << "8.00" << "5.00" << false << "8.00" << "10.00";
    // The mirror case: low stands at 3.00, high is set to 2.00, and low drops to 0.00, its first
    // entry.
    QTest::newRow("high below low moves low") << "3.00" << "2.00" << true << "0.00" << "2.00";
    QTest::newRow("free within the window") << "1.00" << "9.00" << true << "1.00" << "9.00";
}

void TestJent02Form::voltageListsStayCoupled()
{
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(bool, lowFirst);
    QFETCH(QString, lowShown);
    QFETCH(QString, highShown);
    auto dialog = open();
    auto* lowBox = child<QComboBox>(*dialog, "comboBoxVoltMin");
    auto* highBox = child<QComboBox>(*dialog, "comboBoxVoltMax");
    // The list set last wins and pushes the other one, so the order decides which coupling is
    // tested. Setting low to 8.00 before high to 5.00 would move low instead of high in the first
    // row.
    if (lowFirst) {
        lowBox->setCurrentIndex(lowBox->findText(low));
        highBox->setCurrentIndex(highBox->findText(high));
    } else {
        highBox->setCurrentIndex(highBox->findText(high));
        lowBox->setCurrentIndex(lowBox->findText(low));
    }
    QCOMPARE(lowBox->currentText(), lowShown);
    QCOMPARE(highBox->currentText(), highShown);
    press(*dialog, QDialogButtonBox::Ok);
    // The module holds floats; formatting them with two decimals lets the stored value be compared
    // with the very text the list showed.
    QCOMPARE(QString::number(m_module->getBaseLow(), 'f', 2), lowShown);
    QCOMPARE(QString::number(m_module->getBaseHigh(), 'f', 2), highShown);
}

void TestJent02Form::valuesOffTheListsKeepOrClear_data()
{
    QTest::addColumn<float>("low");
    QTest::addColumn<QString>("lowShown");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("offset");
    QTest::newRow("low off the grid") << 3.1f << "0.00" << 45 << 7;
    QTest::newRow("on the grid") << 3.25f << "3.25" << 300 << 15;
}

// A low voltage off the 0.25 V grid leaves the first entry, which OK
// stores; a period or offset none of the entries carries shows no entry and
// is kept.
void TestJent02Form::valuesOffTheListsKeepOrClear()
{
    QFETCH(float, low);
    QFETCH(QString, lowShown);
    QFETCH(int, period);
    QFETCH(int, offset);
    // The values go into the module before open(), because the dialog fills its lists from the
    // module when it is built.
    m_module->setBaseLow(low);
    m_module->setHysteresysMaxTimeout(quint16(period));
    m_module->setHysteresys(quint16(offset));
    auto dialog = open();
    // One flag serves both lists: in the row with period 300 the offset 15 is listed too, in the
    // other row neither 45 nor 7 is. A new row that mixes the two, or uses another listed period,
    // needs its own column.
    const bool listed = period == 300;
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxVoltMin")->currentText(), lowShown);
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxPeriod")->currentIndex() >= 0, listed);
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxOffset")->currentIndex() >= 0, listed);
    press(*dialog, QDialogButtonBox::Ok);
    // For 3.1 the module now holds 0.00, so an untouched OK does change an off-grid voltage, while
    // period and offset come back as 45 and 7.
    QCOMPARE(QString::number(m_module->getBaseLow(), 'f', 2), lowShown);
    QCOMPARE(int(m_module->getHysteresysMaxTimeout()), period);
    QCOMPARE(int(m_module->getHysteresys()), offset);
}

void TestJent02Form::okWritesEveryValue()
{
    auto dialog = open();
    typeInto(child<QLineEdit>(*dialog, "lineEditName"), QStringLiteral("Pressure"));
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Basement"));
    auto* lowPhysic = child<QDoubleSpinBox>(*dialog, "spinboxPhysicLow");
    auto* highPhysic = child<QDoubleSpinBox>(*dialog, "spinboxPhysicHigh");
    // Selecting everything first makes the typed digits replace the value shown instead of being
    // inserted into it.
    lowPhysic->selectAll();
    QTest::keyClicks(lowPhysic, QStringLiteral("250.5"));
    highPhysic->selectAll();
    QTest::keyClicks(highPhysic, QStringLiteral("-12"));
    auto* unit = child<QLineEdit>(*dialog, "lineEditMeasurementUnit");
    typeInto(unit, QStringLiteral("kilopascal"));
    // The field stops taking characters after seven, so "kilopascal" ends as "kilopas", and that
    // is also what OK stores.
    QCOMPARE(unit->text(), QStringLiteral("kilopas"));
    // Entry 8 is the one before "12 hour" and is stored in seconds: 6 x 3600 = 21600. Entry 5 of
    // the offset list is stored as 25.
    child<QComboBox>(*dialog, "comboBoxPeriod")->setCurrentIndex(8);
    child<QComboBox>(*dialog, "comboBoxOffset")->setCurrentIndex(5);
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_module->getModuleName(), QStringLiteral("Basement"));
    QCOMPARE(m_module->getAnalogIo()->getIoName(), QStringLiteral("Pressure"));
    // A low physical value above the high one is stored as entered.
    QCOMPARE(m_module->getPhysicLow(), 250.5f);
    QCOMPARE(m_module->getPhysicHigh(), -12.0f);
    QCOMPARE(m_module->getMeasureUnit(), QStringLiteral("kilopas"));
    QCOMPARE(int(m_module->getHysteresysMaxTimeout()), 21600);
    QCOMPARE(int(m_module->getHysteresys()), 25);
    QCOMPARE(m_module->getConfigurationType(), In10VTypes::TypeIn10VIo);
}

void TestJent02Form::modeSwitchMovesTheName()
{
    auto dialog = open();
    auto* temperature = child<QRadioButton>(*dialog, "radioButtonTypeTemperature");
    // The click lands near the left edge, at the button's indicator. A radio button reacts on its
    // indicator and label only, so the default click at the centre could miss if the layout
    // stretches the widget.
    QTest::mouseClick(temperature, Qt::LeftButton, {}, QPoint(4, temperature->height() / 2));
    QVERIFY(temperature->isChecked());
    QVERIFY(!child<QToolButton>(*dialog, "toolButtonTempParam")->isHidden());
    // The module keeps its old type while the dialog is open; the switch takes effect with OK.
    QCOMPARE(m_module->getConfigurationType(), In10VTypes::TypeIn10VIo);
    typeInto(child<QLineEdit>(*dialog, "lineEditName"), QStringLiteral("Greenhouse"));
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(m_module->getConfigurationType(), In10VTypes::TypeIn10VSensor);
    // The name typed after the switch goes to the temperature sensor, the I/O that is in use in
    // the new mode.
    QCOMPARE(m_module->getTemperatureIo()->getIoName(), QStringLiteral("Greenhouse"));
    // Reopened in the new mode, it shows the sensor and its button.
    auto again = open(m_module->getTemperatureIo());
    QVERIFY(child<QRadioButton>(*again, "radioButtonTypeTemperature")->isChecked());
    QVERIFY(!child<QToolButton>(*again, "toolButtonTempParam")->isHidden());
    QCOMPARE(child<QLineEdit>(*again, "lineEditName")->text(), QStringLiteral("Greenhouse"));
    // Unlike the analog input, which gives no voice row in the defaults test, the temperature
    // sensor gives one.
    QCOMPARE(voiceRows(*again), 1);
}

void TestJent02Form::modeLockedByLinks_data()
{
    QTest::addColumn<int>("dependency"); // 0 link, 1 condition, 2 regulation link
    QTest::newRow("analog input in a link") << 0;
    QTest::newRow("analog input in a condition") << 1;
    QTest::newRow("sensor in a regulation link") << 2;
}

void TestJent02Form::modeLockedByLinks()
{
    QFETCH(int, dependency);
    QBaseModule* relays = m_rig->addModule(QBaseModuleDefs::XMIRE01, 1);
    QBaseIo* relay = relays->getIo(QBaseIoDefs::TypeTorIo, 0);
    QIn10VIo* analog = m_module->getAnalogIo();
    // The I/O the dialog is opened on; only the regulation case replaces it, because there the
    // sensor is the one in use.
    QBaseIo* opened = analog;
    if (dependency == 0) {
        QBaseLink* link = m_rig->project->CreateNewLinkItem(analog, relay);
        QVERIFY(link && analog->addLink(link));
    } else if (dependency == 1) {
        QBaseIo* button = relays->getIo(QBaseIoDefs::TypeTorIo, 1);
        QBaseLink* link = m_rig->project->CreateNewLinkItem(button, relay);
        QVERIFY(link && button->addLink(link));
        // Here the link runs from a button to a relay, and the analog input appears in its
        // condition alone. That is enough to lock the mode.
        link->addToCondition(MyCondition(analog));
    } else {
        // The module has to be in sensor mode before the sensor gets its regulation link, and the
        // dialog is then opened on that sensor.
        QVERIFY(m_module->setConfigurationType(In10VTypes::TypeIn10VSensor));
        opened = m_module->getTemperatureIo();
        m_module->getTemperatureIo()->addRegulationLink(
            new QRegulationLink(m_rig->project.get(), m_module->getTemperatureIo(), relay));
    }
    auto dialog = open(opened);
    // Both buttons are disabled, the checked one as well as the other, so the mode can be seen but
    // not changed.
    QVERIFY(!child<QRadioButton>(*dialog, "radioButtonTypeAnalog")->isEnabled());
    QVERIFY(!child<QRadioButton>(*dialog, "radioButtonTypeTemperature")->isEnabled());
    // The lock does not hide the parameter button: it still follows the mode and is visible in the
    // sensor case.
    QCOMPARE(child<QToolButton>(*dialog, "toolButtonTempParam")->isHidden(), dependency != 2);
}

void TestJent02Form::temperatureParametersOpenTheSensorWindow()
{
    QVERIFY(m_module->setConfigurationType(In10VTypes::TypeIn10VSensor));
    auto dialog = open(m_module->getTemperatureIo());
    // The window's form is named "MyTemperatureSensorDialog".
    m_rig->answers.setDriver(QStringLiteral("MyTemperatureSensorDialog"), [](QObject* window) {
        return qobject_cast<MyTemperatureSensorWindow*>(window) ? 0 : -1;
    });
    child<QToolButton>(*dialog, "toolButtonTempParam")->click();
    QCOMPARE(m_rig->answers.dialogsRun, QStringList{"MyTemperatureSensorDialog"});
    // Cancel afterwards does not touch what the window did.
    press(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestJent02Form::refusals_data()
{
    QTest::addColumn<int>("manager"); // 0 none, 1 without project
    QTest::addColumn<QString>("text");
    QTest::newRow("no task manager") << 0 << "Please open a communication port.";
    QTest::newRow("no project") << 1 << "No OBX file opened.";
}

void TestJent02Form::refusals()
{
    QFETCH(int, manager);
    QFETCH(QString, text);
    // Declared before the dialog, so it is destroyed after it; the dialog may hold a pointer to
    // this manager for its whole life.
    MyTreatComPc bare(*m_rig->settings, nullptr);
    jent02form dialog(nullptr, m_module->getAnalogIo(), manager ? &bare : nullptr);
    dialog.show();
    QVERIFY(refusedWith(*m_rig, dialog, QStringLiteral("Error"), text));
}

// From the module node there is no I/O: a warning, no box, and the dialog
// rejects itself.
void TestJent02Form::cancelWritesNothing()
{
    {
        // Must come before the dialog is built. Qt Test also fails the test if the announced
        // warning never arrives, so this line is a check in itself.
        QTest::ignoreMessage(QtWarningMsg, "No IO provided, abort opening");
        jent02form dialog(nullptr, nullptr, m_rig->manager.get());
        dialog.show();
        // The dialog may close through the event loop after show() returns, hence the wait instead
        // of a direct check.
        QVERIFY(TestMain::waitFor([&]() { return !dialog.isVisible(); }));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(m_rig->answers.asked.isEmpty());
    }
    auto dialog = open();
    typeInto(child<QLineEdit>(*dialog, "lineEditName"), QStringLiteral("Other"));
    // Entry 4 is 1.00 V, so the 0.00 expected below shows that the choice was dropped.
    child<QComboBox>(*dialog, "comboBoxVoltMin")->setCurrentIndex(4);
    child<QRadioButton>(*dialog, "radioButtonTypeTemperature")->click();
    press(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(m_module->getAnalogIo()->getIoName(), QStringLiteral("Tank level"));
    QCOMPARE(m_module->getBaseLow(), 0.0f);
    QCOMPARE(m_module->getConfigurationType(), In10VTypes::TypeIn10VIo);
}


void TestJent02Form::listsShowEveryEntryWhole_data()
{
    QTest::addColumn<QString>("combo");
    for (const char* name : {"comboBoxVoltMin", "comboBoxVoltMax", "comboBoxPeriod", "comboBoxOffset"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Every entry of a list fits the list's text field as the dialog shows it.
void TestJent02Form::listsShowEveryEntryWhole()
{
    QFETCH(QString, combo);
    auto dialog = open();
    dialog->show();
    // The field width is only meaningful once the window is exposed and its layout and fonts are
    // settled.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* box = child<QComboBox>(*dialog, qPrintable(combo));
    // An empty list would pass the loop below without a single comparison.
    QVERIFY(box->count() > 0);
    QStyleOptionComboBox option;
    // initFrom() fills in what every widget has, such as rectangle, state and font. Whether the
    // box is editable or framed must be added by hand, since both affect the edit field's
    // rectangle.
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    for (int i = 0; i < box->count(); ++i) {
        const QString text = box->itemText(i);
        // A text exactly as wide as the field still passes; on failure the message names the entry
        // that does not fit.
        QVERIFY2(box->fontMetrics().horizontalAdvance(text) <= field.width(), qPrintable(text));
    }
}

// The Q_OBJECT class is defined in a .cpp, so the .moc include that follows has to stay: it
// carries the meta-object through which Qt Test finds the private slots.
AMBERVAULT_TEST_WIDGETS(TestJent02Form)
#include "tst_jent02form.moc"
