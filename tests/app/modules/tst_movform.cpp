/*
 * Tests the settings dialog of motion detector modules: what it shows for each model and version,
 * what OK writes back, and which openings it refuses. Each test takes a new rig, sets version and
 * values on the module first, and only then builds the dialog on one of its inputs. Except in
 * refusals() the dialogs are never shown, so visibility is read from the hidden flag, and clicks
 * go straight to the widgets. The smart detector's timer is the part with most rules, and
 * smartTimer_data lists its cases as stored values, user action and written values.
 */
#include "app/modules/movform.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/objects/objecteditorsrig.h"
#include "app/voice/myvoiceassistantioconfigtable.h"
#include "core/io/myluxio.h"
#include "core/io/qmovio.h"
#include "core/modules/family/mybasesmartmovmodule.h"
#include "gui/status/mystatuslistwidget.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>

using namespace ObjectEditorsTest;

namespace MovFormTest {

// A timer link on the motion input.
class MovTempoLink : public TestLinkBase
{
public:
    MovTempoLink()
        : TestLinkBase(1)
    {
        // The "timer link" row of smartTimer depends on the dialog recognising this link, because
        // its smart detector group must then come up disabled.
        setAction(QBaseLinkDefs::EnumCommand(7));
    }
};

void movPress(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBoxOkCancel")->button(which), Qt::LeftButton);
}

bool movShown(QDialog& dialog, const char* name)
{
    // isVisible() would be false for each widget of a dialog that was never shown. isHidden()
    // tells whether the widget itself was hidden, and does not look at its parents.
    return !child<QWidget>(dialog, name)->isHidden();
}

} // namespace MovFormTest

using namespace MovFormTest;

class TestMovForm : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_rig.reset(new ObjectEditorsRig); }
    void cleanup() { m_rig.reset(); }

    void models_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("detection");
        QTest::addColumn<bool>("smart");
        QTest::newRow("XPASO01") << 24 << "3.0" << false << false;
        QTest::newRow("XPASO06 7.2") << 88 << "7.2" << true << false;
        // The same type 88 appears with two versions: at 7.2 it has the light input's fields but
        // no smart detector, at 8.0 it has both.
        QTest::newRow("XPASO06 8.0") << 88 << "8.0" << true << true;
        QTest::newRow("XPASO07") << 101 << "1.0" << true << true;
    }
    // What each model shows; the voice tab lists only the motion input, the status tab all inputs.
    void models()
    {
        QFETCH(int, type);
        QFETCH(QString, version);
        QFETCH(bool, detection);
        QFETCH(bool, smart);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(type), 0x470);
        // The version decides which groups the dialog shows, so it is set before the dialog is
        // built.
        module->setVersion(QVersionNumber::fromString(version));
        movform dialog(nullptr, m_rig->manager.get(), module->getIo(0));
        QCOMPARE(dialog.windowTitle(), "Settings of " + module->getRefName());
        QCOMPARE(movShown(dialog, "groupBoxDetection"), detection);
        QCOMPARE(movShown(dialog, "le_luxName"), detection);
        QCOMPARE(movShown(dialog, "lb_luxVal"), detection);
        QCOMPARE(movShown(dialog, "groupBoxSmartDetector"), smart);
        QVERIFY(movShown(dialog, "groupBoxLeds") && movShown(dialog, "groupBoxSensitivity"));
        // The warning time field and the smart detector group exclude each other: one is hidden
        // exactly when the other is shown.
        QCOMPARE(movShown(dialog, "timeEditPreavis"), !smart);
        QCOMPARE(dialog.findChild<MyVoiceAssistantIoConfigTable*>()->rowCount(), 1);
        QCOMPARE(dialog.findChild<MyStatusListWidget*>() != nullptr, true);
        // Nothing was set on the module, so 50 is the sensitivity a new one comes up with.
        QCOMPARE(child<QSlider>(dialog, "horizontalSliderSensitivity")->value(), 50);
        QCOMPARE(m_rig->answers.asked.size(), 0);
    }

    // Borrows the rows of models(); the columns for detection and smart are simply not fetched by
    // this test.
    void voiceTabShowsWhole_data() { models_data(); }
    // The voice assistant's search row and table fit inside their tab at the dialog's own size.
    void voiceTabShowsWhole()
    {
        QFETCH(int, type);
        QFETCH(QString, version);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(type), 0x470);
        module->setVersion(QVersionNumber::fromString(version));
        movform dialog(nullptr, m_rig->manager.get(), module->getIo(0));
        // An empty answer means that nothing is cut off; any other text appears in the failure
        // message.
        QCOMPARE(voiceTabCut(dialog, "tabVoice"), QString());
    }

    // XPASO01 writes the motion input and the module name; a sensitivity above 100 is shown as 50
    // and kept until the slider moves.
    void basicDetector()
    {
        // The casts here and in the other tests are not checked, so a type number that does not
        // give the expected class ends in a crash rather than a failed comparison.
        auto* module = dynamic_cast<MyBaseMovModule*>(m_rig->addModule(QBaseModuleDefs::ModuleType(24), 0x471));
        module->setSensibility(150);
        auto* motion = dynamic_cast<QMovIo*>(module->getIo(0));
        movform dialog(nullptr, m_rig->manager.get(), motion);
        QCOMPARE(child<QSlider>(dialog, "horizontalSliderSensitivity")->value(), 50);
        child<QLineEdit>(dialog, "lineEditInput")->setText(QStringLiteral("Corridor"));
        // A click without a position goes to the middle of the widget, which in a wide check box
        // can miss both the box and its text. The point near the left edge hits the box itself.
        QTest::mouseClick(child<QCheckBox>(dialog, "checkBoxInverted"), Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseClick(child<QCheckBox>(dialog, "checkBoxLeds"), Qt::LeftButton, {}, QPoint(2, 2));
        movPress(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(motion->getIoName(), QStringLiteral("Corridor"));
        QVERIFY(motion->getInverted());
        QVERIFY(motion->getLightLed());
        // The slider stood at 50 when OK was pressed, so this fails if OK copies the slider
        // without regard to whether it was moved.
        QCOMPARE(int(module->getSensibility()), 150);
    }

    // The hysteresis never exceeds the threshold; disabled fields are still written.
    void noActionThreshold()
    {
        auto* module = dynamic_cast<MyBaseSmartMovModule*>(m_rig->addModule(QBaseModuleDefs::ModuleType(101), 0x472));
        module->setEnableNoAction(true);
        module->setLuxNoAction(500);
        module->setNoActionHysteresis(200);
        // The dialog also opens from the second input, the one whose name the field le_luxName
        // edits.
        movform dialog(nullptr, m_rig->manager.get(), module->getIo(1));
        auto* threshold = child<QSpinBox>(dialog, "spinBox");
        auto* hysteresis = child<QSpinBox>(dialog, "sb_hystVal");
        QVERIFY(threshold->isEnabled() && hysteresis->isEnabled());
        QCOMPARE(threshold->value(), 500);
        QCOMPARE(hysteresis->value(), 200);
        QCOMPARE(threshold->suffix(), QStringLiteral(" lx"));
        // Lowering the threshold from 500 to 100 pulls the hysteresis down from 200 to 100 at
        // once, before OK.
        threshold->setValue(100);
        QCOMPARE(hysteresis->value(), 100);
        // Unticking greys both fields, yet OK still writes the 100 they hold, and only the enable
        // flag becomes false.
        QTest::mouseClick(child<QCheckBox>(dialog, "check_NoAction"), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!threshold->isEnabled() && !hysteresis->isEnabled());
        child<QLineEdit>(dialog, "le_luxName")->setText(QStringLiteral("Light level"));
        movPress(dialog, QDialogButtonBox::Ok);
        QVERIFY(!module->getEnableNoAction());
        QCOMPARE(int(module->getLuxNoAction()), 100);
        QCOMPARE(int(module->getNoActionHysteresis()), 100);
        QCOMPARE(module->getIo(1)->getIoName(), QStringLiteral("Light level"));
    }

    void smartTimer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("version");
        // The stored time is in seconds, and 0 means that the smart detector is off: 90 is shown
        // as 1 min 30 s.
        QTest::addColumn<int>("tempo");
        QTest::addColumn<bool>("timerLink");
        QTest::addColumn<int>("toggle");
        QTest::addColumn<int>("writtenTempo");
        QTest::addColumn<int>("writtenPreavis");
        // toggle: 0 leave, 1 click "Enable smart detector"
        QTest::newRow("XPASO07 off, enabled") << 101 << "1.0" << 0 << false << 1 << 300 << 0;
        QTest::newRow("XPASO06 v8 off, enabled") << 88 << "8.1" << 0 << false << 1 << 300 << 0;
        QTest::newRow("stored 90 kept") << 101 << "1.0" << 90 << false << 0 << 90 << 30;
        QTest::newRow("stored 90, disabled") << 101 << "1.0" << 90 << false << 1 << 0 << 0;
        // Nothing is clicked here, but OK still clears both stored times, because the timer link
        // rules the smart detector out.
        QTest::newRow("timer link") << 101 << "1.0" << 90 << true << 0 << 0 << 0;
        // At version 7.0 the smart group is hidden, so OK must leave the stored 90 and 30 as they
        // are.
        QTest::newRow("XPASO06 v7 untouched") << 88 << "7.0" << 90 << false << 0 << 90 << 30;
    }
    void smartTimer()
    {
        QFETCH(int, type);
        QFETCH(QString, version);
        QFETCH(int, tempo);
        QFETCH(bool, timerLink);
        QFETCH(int, toggle);
        QFETCH(int, writtenTempo);
        QFETCH(int, writtenPreavis);
        auto* module = dynamic_cast<MyBaseSmartMovModule*>(m_rig->addModule(QBaseModuleDefs::ModuleType(type), 0x473));
        module->setVersion(QVersionNumber::fromString(version));
        module->setTempoValue(quint16(tempo));
        // A value other than 0 is needed to tell a warning time that was kept from one that was
        // cleared.
        module->setPreavisValue(30);
        auto* motion = dynamic_cast<QMovIo*>(module->getIo(0));
        if (timerLink)
            motion->addLink(new MovTempoLink);
        movform dialog(nullptr, m_rig->manager.get(), motion);
        auto* group = child<QGroupBox>(dialog, "groupBoxSmartDetector");
        auto* enable = child<QCheckBox>(dialog, "checkBoxEnablesmartDetector");
        auto* timer = child<QTimeEdit>(dialog, "timeEditTempo");
        // The link is added before the dialog is built, and the group's state is checked as it
        // stands on opening.
        QCOMPARE(group->isEnabled(), !timerLink);
        QCOMPARE(group->toolTip(), QString(timerLink ? "The 'Smart detector' function is not avalaible due to timer links" : ""));
        // With a timer link or a hidden group the controls inside cannot be used, so their state
        // is left unchecked.
        if (!timerLink && !group->isHidden()) {
            QCOMPARE(enable->isChecked(), tempo != 0);
            QCOMPARE(timer->isEnabled(), tempo != 0);
            // 1 min 30 s is written out because 90 is the only stored time in the table other than
            // 0; a row with another time needs this line changed too.
            QCOMPARE(timer->time(), tempo ? QTime(0, 1, 30) : QTime(0, 5, 0));
        }
        if (toggle)
            QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(2, 2));
        movPress(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(int(module->getTempoValue()), writtenTempo);
        QCOMPARE(int(module->getPreavisValue()), writtenPreavis);
    }

    // Openings the dialog refuses; only a missing task manager or project asks the user.
    void refusals()
    {
        // The expectation must be set before the constructor runs and must match the warning
        // letter for letter. A warning that never comes also fails the test.
        QTest::ignoreMessage(QtWarningMsg, "movform must be assciated to an IO");
        movform noIo(nullptr, m_rig->manager.get(), nullptr);
        noIo.show();
        // The dialog is shown first and must then disappear by itself. Polling lets the event loop
        // run, in case the closing happens there.
        QVERIFY(TestMain::waitFor([&]() { return !noIo.isVisible(); }));
        // An output of a relay module is an I/O but no motion input, so it takes the second way of
        // being refused.
        QBaseModule* relays = m_rig->addModule(QBaseModuleDefs::XMIRE01, 0x474);
        QTest::ignoreMessage(QtWarningMsg, "Unable to convert QBaseIo to QMovIo");
        movform notMotion(nullptr, m_rig->manager.get(), relays->getIo(0));
        notMotion.show();
        QVERIFY(TestMain::waitFor([&]() { return !notMotion.isVisible(); }));
        QCOMPARE(notMotion.result(), int(QDialog::Rejected));
        QCOMPARE(m_rig->answers.asked.size(), 0);
    }

    void cancelWritesNothing()
    {
        auto* module = dynamic_cast<MyBaseSmartMovModule*>(m_rig->addModule(QBaseModuleDefs::ModuleType(101), 0x475));
        const QString name = module->getIo(0)->getIoName();
        movform dialog(nullptr, m_rig->manager.get(), module->getIo(0));
        child<QLineEdit>(dialog, "lineEditInput")->setText(QStringLiteral("Changed"));
        // The three edits cover the input's name, the sensitivity and the timer, each of which OK
        // would have written.
        child<QSlider>(dialog, "horizontalSliderSensitivity")->setValue(90);
        child<QCheckBox>(dialog, "checkBoxEnablesmartDetector")->setChecked(true);
        movPress(dialog, QDialogButtonBox::Cancel);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(module->getIo(0)->getIoName(), name);
        // 50 and 0 are the values of a new module, not 90 or the time proposed on ticking the
        // smart detector.
        QCOMPARE(int(module->getSensibility()), 50);
        QCOMPARE(int(module->getTempoValue()), 0);
    }

private:
    std::unique_ptr<ObjectEditorsRig> m_rig;
};

AMBERVAULT_TEST_WIDGETS(TestMovForm)
#include "tst_movform.moc"
