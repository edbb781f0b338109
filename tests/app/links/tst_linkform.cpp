/*
 * Builds a link between an input and an output, opens link_form on it, works the widgets by object
 * name and then checks what the link holds. A test runs in one order: prepare the link, construct
 * the form, edit, press OK or Cancel, read the link back; what is set on the link or its I/Os
 * before construction decides which pages and values the form shows. Ordinary cases take their
 * objects from a Rig, while clock, periodic and zone links are put together by hand because one of
 * their ends is not an I/O. Nearly all tests drive a form that is never shown, so they ask
 * isHidden() or read texts rather than rely on visibility. The later tables cover links holding
 * values that a widget cannot show: OK without an edit must leave them alone, and an edit must
 * replace them.
 */
#include "app/links/linkform.h"
#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qinputio.h"
#include "core/links/mycondition.h"
#include "core/links/mylinkiodaliio.h"
#include "core/links/qbaselink.h"
#include "core/objects/qcameraobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qzoneobj.h"
#include "core/links/mybaselinktemperature.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamglobal.h"
#include "core/params/qparamlinkcamera.h"
#include "core/params/qparamlinkdmx.h"
#include "core/params/qparamlinkir.h"
#include "core/objects/mycodeirclass.h"
#include "core/params/myparamlinkenv.h"
#include "core/params/myparamlinktext.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/myradiobuttonlistwidget.h"
#include "gui/widgets/qcolorshape.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testuserquestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace LinkFormTest {

// Finds a widget by its object name at any depth, since findChild() searches recursively by
// default. The type must match as well as the name. Many callers use the result without a null
// check, so the warning is what names the widget when a form has been changed.
template <typename T>
T* child(QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

// Reads the titles from left to right. Pages taken out of the tab widget are not counted, so
// comparing the whole list checks both which pages are there and their order.
QStringList tabTitles(link_form& form)
{
    auto* tabs = child<QTabWidget>(form, "tabLink");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Clicks the button as a user would. The handlers run during the click, so the tests read
// form.result() and the link on the next line without turning the event loop.
void press(link_form& form, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(form, "buttonBox")->button(which)->click();
}

// The radio button of one command in the action list; null when not offered.
QRadioButton* actionButton(link_form& form, QBaseLinkDefs::EnumCommand command)
{
    auto* list = child<MyRadioButtonListWidget>(form, "actionList");
    for (QRadioButton* button : list->radioButtons()) {
        // The button carries its command in the dynamic property "data". The comparison is between
        // two variants built from the enum type, so it does not depend on the button's text or its
        // place in the list.
        if (button->property("data") == QVariant::fromValue(command))
            return button;
    }
    return nullptr;
}

// Goes through click(), so the form's own handlers run and rebuild the pages. A failed QVERIFY2
// here leaves this helper and not the test that called it: the test is marked as failed but
// carries on. A click on a disabled button does nothing.
void choose(link_form& form, QBaseLinkDefs::EnumCommand command)
{
    QRadioButton* button = actionButton(form, command);
    QVERIFY2(button, "command not offered");
    button->click();
}

// An input I/O linked to an output I/O by a new link of the project, each on
// a module of the type given (0: no module). The link is never attached.
struct Rig
{
    // The order of the members matters because they are destroyed in reverse: the link goes first,
    // then the two I/Os it joins, then the modules those I/Os were given, and the project last.
    MyObxManager project;
    std::unique_ptr<QDummyModule> inModule;
    std::unique_ptr<QDummyModule> outModule;
    std::unique_ptr<QBaseIo> input;
    std::unique_ptr<QBaseIo> output;
    std::unique_ptr<QBaseLink> link;
    // Takes the message boxes the dialog would raise. Tests read the title and text of a message
    // from its list "asked", the newest being last().
    TestUserQuestion answers;

    // The output's module type comes before the input's. To give only the input a module, pass 0
    // in third place, as in Rig(input, output, 0, 6). With a type of 0 the module pointer stays
    // null and the I/O is created without a module.
    Rig(int inputType, int outputType, int outputModuleType = 0, int inputModuleType = 0)
    {
        if (inputModuleType)
            inModule = TestLinks::moduleOfType(quint16(inputModuleType));
        if (outputModuleType)
            outModule = TestLinks::moduleOfType(quint16(outputModuleType));
        input = TestLinks::ioOfType(inputType, inModule.get(), 1);
        // A door-station lock relay with its fixed timer of 5 s.
        if (outputType == QBaseIoDefs::TypeTorBasicTempoIo)
            output = std::make_unique<MyTorBasicTempoIo>(outModule.get(), 2, 5);
        else
            output = TestLinks::ioOfType(outputType, outModule.get(), 2);
        // The project picks the class of the link from the two ends, so tests cast it to what they
        // need. The rig owns the result, and tests check it with QVERIFY(rig.link) where the pair
        // might give no link.
        link.reset(project.CreateNewLinkItem(input.get(), output.get()));
        answers.install();
    }
};

} // namespace LinkFormTest

using namespace LinkFormTest;

// QtTest runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row and reads the columns with QFETCH by name and
// type.
class TestLinkForm : public QObject
{
    Q_OBJECT

private slots:
    void refused_data();
    void refused();
    void acceptWritesTheLink();
    void cancelWritesNothing();
    void tabsOfCommand_data();
    void tabsOfCommand();
    void clockLinkHasNoDelay();
    void integrityErrorKeepsDialogOpen();
    void functionCommandLocksPushModes();
    void pushModesWrittenOnOk_data();
    void pushModesWrittenOnOk();
    void blinkingPeriodStaysLonger_data();
    void blinkingPeriodStaysLonger();
    void dimmerValueOff_data();
    void dimmerValueOff();
    void shutterPulses();
    void textOutputLength_data();
    void textOutputLength();
    void humidityBetween();
    void onChangeInputSaved();
    void conditionsReachLinkOnlyOnOk_data();
    void conditionsReachLinkOnlyOnOk();
    void daliBroadcastDisablesActions();
    void plainDmxHidesUnusedChannels();
    void infraredKey();
    void fairshowCardAddedOnce();
    void accessCardIdShown_data();
    void accessCardIdShown();
    void textInputOfOtherModuleRefused();
    void tenVoltsWithoutComparisonNeedsFunction();
    void windUnitFollowsChoice();
    void periodicShowsItsPeriod();
    void ventilationSpeedList();
    void luxa02SwitchingMask_data();
    void luxa02SwitchingMask();
    void rgbwValueRecord();
    void setpointOnWrongLinkClosesDialog();
    void cameraChoice();
    void unhandledInputCloses();
    void zoneSetpoints();
    void storedValueKeptUntilEdited_data();
    void storedValueKeptUntilEdited();
    void missingInfraredCodeKept();
    void inputSideKeptUntilEdited_data();
    void inputSideKeptUntilEdited();
};

// The "no project" row leaves out the link as well, and the expected line names the Obx. It
// therefore also pins the order of the two checks: project first, then link.
void TestLinkForm::refused_data()
{
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("no project") << false << "No Obx provided, abort opening";
    QTest::newRow("no link") << true << "No Link provided, abort opening";
}

void TestLinkForm::refused()
{
    QFETCH(bool, withProject);
    QFETCH(QString, logLine);
    MyObxManager project;
    // The expected warning has to be announced before the form is built. A message announced here
    // that does not arrive fails the test, so this line is a check and not just a way to keep the
    // log quiet.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(logLine));
    link_form form(nullptr, nullptr, withProject ? &project : nullptr);
    // The spy is connected after the constructor has returned and still sees the signal, so the
    // form must put off its closing to the event loop. QTRY_COMPARE turns that loop while it
    // waits.
    QSignalSpy finished(&form, &QDialog::finished);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    QCOMPARE(form.getBaseLink(), nullptr);
}

// Sets one value on the Delay and Timer pages for each field and checks that OK writes them in
// seconds: 2 minutes become 120 and the delay of 30 seconds becomes 30.
void TestLinkForm::acceptWritesTheLink()
{
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeTorIo);
    QVERIFY(rig.link);
    link_form form(nullptr, rig.link.get(), &rig.project);
    // The Timer page comes with the command, so the command has to be chosen before the titles are
    // compared and the timer is set.
    choose(form, QBaseLinkDefs::CMDTEMPO);
    QCOMPARE(tabTitles(form), QStringList({"Input", "Output", "Condition", "Delay", "Timer"}));
    child<QTimeEdit>(form, "teTempoTime")->setTime(QTime(0, 2, 0));
    child<QRadioButton>(form, "rbNewPressExec")->setChecked(true);
    child<QRadioButton>(form, "rbStartTempoOff")->setChecked(true);
    child<QTimeEdit>(form, "teDelayTime")->setTime(QTime(0, 0, 30));
    child<QRadioButton>(form, "rbDelayStop")->setChecked(true);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.getBaseLink(), rig.link.get());
    QCOMPARE(rig.link->getAction(), QBaseLinkDefs::CMDTEMPO);
    QCOMPARE(rig.link->getTimeTempo(), quint16(120));
    // rbNewPressExec stands for TempoMode0, rbStartTempoOff for the inverted timer and rbDelayStop
    // for DelayMode1. These pairs tie the widgets to the stored values, so a swapped button shows
    // up here.
    QCOMPARE(rig.link->getModeTempo(), QBaseLink::TempoMode0);
    QCOMPARE(rig.link->getInvertedTempo(), true);
    QCOMPARE(rig.link->getTimeDelay(), quint16(30));
    QCOMPARE(rig.link->getModeDelay(), QBaseLink::DelayMode1);
    // The opener attaches a new link, never the dialog.
    QCOMPARE(rig.input->getNumberOfLink(), 0);
}

// Makes edits like those of the accepting test but presses Cancel. The form has to hold them in
// its widgets until OK, because nothing undoes a write to the link.
void TestLinkForm::cancelWritesNothing()
{
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeTorIo);
    // The command and timer are read before the form opens, so the test does not depend on a new
    // link's defaults. The delay is compared with 0 directly, the value of a link that was given
    // none.
    const QBaseLinkDefs::EnumCommand command = rig.link->getAction();
    const quint16 tempo = rig.link->getTimeTempo();
    link_form form(nullptr, rig.link.get(), &rig.project);
    choose(form, QBaseLinkDefs::CMDTEMPO);
    child<QTimeEdit>(form, "teTempoTime")->setTime(QTime(0, 2, 0));
    child<QTimeEdit>(form, "teDelayTime")->setTime(QTime(0, 0, 30));
    press(form, QDialogButtonBox::Cancel);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(rig.link->getAction(), command);
    QCOMPARE(rig.link->getTimeTempo(), tempo);
    QCOMPARE(rig.link->getTimeDelay(), quint16(0));
}

// The first three pages belong to all rows, Delay to all but the maintain row, and a command with
// settings of its own adds one page at the end. The fan row shows that the title depends on the
// output too: CMDVALDIM gives "Dimmer value" on a dimmer and "Speed value" on a fan.
void TestLinkForm::tabsOfCommand_data()
{
    QTest::addColumn<int>("outputType");
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("tabs");
    const QStringList fixed = {"Input", "Output", "Condition"};
    const QStringList delayed = fixed + QStringList{"Delay"};
    QTest::newRow("maintain removes the delay") << int(QBaseIoDefs::TypeTorIo) << int(QBaseLinkDefs::CMDMAINT) << fixed;
    QTest::newRow("on adds no page") << int(QBaseIoDefs::TypeTorIo) << int(QBaseLinkDefs::CMDON) << delayed;
    QTest::newRow("dimmer value") << int(QBaseIoDefs::TypeDimIo) << int(QBaseLinkDefs::CMDVALDIM)
                                  << delayed + QStringList{"Dimmer value"};
    QTest::newRow("fan speed value") << int(QBaseIoDefs::TypeFanIo) << int(QBaseLinkDefs::CMDVALDIM)
                                     << delayed + QStringList{"Speed value"};
    QTest::newRow("shutter pulse") << int(QBaseIoDefs::TypeNepoIo) << int(QBaseLinkDefs::CMDNEPOUP)
                                   << delayed + QStringList{"Pulse"};
    QTest::newRow("blinking") << int(QBaseIoDefs::TypeLedIo) << int(QBaseLinkDefs::CMDCLIGNO)
                              << delayed + QStringList{"Blinking"};
    QTest::newRow("colour") << int(QBaseIoDefs::TypePoluIo) << int(QBaseLinkDefs::CMDSETCOLOR)
                            << delayed + QStringList{"Color selection"};
    QTest::newRow("volume") << int(QBaseIoDefs::TypeSoundIo) << int(QBaseLinkDefs::CMDSNDSETVOL)
                            << delayed + QStringList{"Volume"};
}

void TestLinkForm::tabsOfCommand()
{
    QFETCH(int, outputType);
    QFETCH(int, command);
    QFETCH(QStringList, tabs);
    Rig rig(QBaseIoDefs::TypeInputIo, outputType);
    QVERIFY(rig.link);
    // The command is stored before the form is built, so this covers the pages made on opening.
    // Changing pages through a click is covered where choose() is used.
    rig.link->setAction(QBaseLinkDefs::EnumCommand(command));
    link_form form(nullptr, rig.link.get(), &rig.project);
    QCOMPARE(tabTitles(form), tabs);
    auto* tabWidget = child<QTabWidget>(form, "tabLink");
    // More than four titles means that the command brought its own page, and the form opens on it.
    // With five titles that is index 4. Rows with three or four titles leave the opening page
    // unchecked.
    if (tabs.size() > 4)
        QCOMPARE(tabWidget->currentIndex(), tabs.size() - 1);
}

// The input is a clock object and not an I/O, so the objects are built here. They are declared in
// an order that destroys the link before the relay and the clock.
void TestLinkForm::clockLinkHasNoDelay()
{
    MyObxManager project;
    QHorlObj clock(MyZvEnum::ClockType(0));
    auto relay = TestLinks::ioOfType(QBaseIoDefs::TypeTorIo, nullptr, 1);
    std::unique_ptr<QBaseLink> link(project.CreateNewLinkItem(&clock, relay.get()));
    QVERIFY(link);
    link->setAction(QBaseLinkDefs::CMDTEMPO);
    TestUserQuestion answers;
    answers.install();
    link_form form(nullptr, link.get(), &project);
    // Compared with a push button on the same command, only Delay is missing: Timer keeps its
    // place at the end.
    QCOMPARE(tabTitles(form), QStringList({"Input", "Output", "Condition", "Timer"}));
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for any
    // child here, because the dialog is not shown.
    QVERIFY(child<QWidget>(form, "gbInputInfo")->isHidden());
    QVERIFY(child<QWidget>(form, "gbNewPress")->isHidden());
}

void TestLinkForm::integrityErrorKeepsDialogOpen()
{
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeTorIo);
    rig.link->setAction(QBaseLinkDefs::CMDTEMPO);
    link_form form(nullptr, rig.link.get(), &rig.project);
    // A command the editor cannot store: nothing is written, the dialog stays.
    QTest::ignoreMessage(QtDebugMsg, "[ERROR] action not yet handled 44");
    // Calls the slot by its name, as if the list had reported CMDPULSE, without needing a button
    // for that command. The name is a string, so renaming the slot compiles here and fails when
    // the test runs.
    QMetaObject::invokeMethod(&form, "cb_actionList_radioButtonChanged",
                              Q_ARG(QVariant, QVariant::fromValue(QBaseLinkDefs::CMDPULSE)));
    press(form, QDialogButtonBox::Ok);
    // A dialog that has not finished has the result 0, which is also the number of
    // QDialog::Rejected. The accept at the end, on the same form, shows that it can still be used.
    QCOMPARE(form.result(), 0);
    QCOMPARE(rig.link->getAction(), QBaseLinkDefs::CMDTEMPO);
    // Choosing a command that can be stored clears the refusal, and the next OK goes through
    // without the form being opened again.
    choose(form, QBaseLinkDefs::CMDTEMPO);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

// A dimming function needs both short and long pushes, so the form takes these widgets out of the
// user's hands and ticks long push itself. The test then checks that going back to an ordinary
// command does not leave the forced ticks behind.
void TestLinkForm::functionCommandLocksPushModes()
{
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeDimIo);
    link_form form(nullptr, rig.link.get(), &rig.project);
    choose(form, QBaseLinkDefs::CMDFCTDIM);
    // The widget's name doubles as the failure message, so a failing pass through the loop says
    // which of the four was still enabled.
    for (const char* name : {"rbShortPush", "rbLongPush", "cbEndOfPush", "cbHandleLongPush"})
        QVERIFY2(!child<QAbstractButton>(form, name)->isEnabled(), name);
    QVERIFY(child<QCheckBox>(form, "cbHandleLongPush")->isChecked());
    // An ordinary command after a function one, long push off: both boxes cleared once.
    choose(form, QBaseLinkDefs::CMDONOFF);
    QVERIFY(!child<QCheckBox>(form, "cbHandleLongPush")->isChecked());
    QVERIFY(!child<QCheckBox>(form, "cbEndOfPush")->isChecked());
    // Long push can be picked only while long pushes are handled. With that box cleared the radio
    // button stays disabled, although the command itself no longer locks it.
    QVERIFY(!child<QRadioButton>(form, "rbLongPush")->isEnabled());
    press(form, QDialogButtonBox::Ok);
    // Short push with "end of push" cleared gives DEBCOURT. Had the ticks forced by the function
    // survived, the link would have been stored as an end of push.
    QCOMPARE(rig.link->getTypeAction(), QBaseLink::DEBCOURT);
}

// The type is made of two choices, short or long and start or end: DEBCOURT, FINCOURT, DEBLONG and
// FINLONG. The names in "clicks" are clicked in order, and each click on a check box toggles it.
void TestLinkForm::pushModesWrittenOnOk_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("typeAction");
    QTest::addColumn<bool>("longPush");

    QTest::newRow("short, start") << QStringList() << int(QBaseLink::DEBCOURT) << false;
    QTest::newRow("short, end") << QStringList({"cbEndOfPush"}) << int(QBaseLink::FINCOURT) << false;
    // With long pushes handled, a short push acts only on release.
    QTest::newRow("long push handled, short") << QStringList({"cbHandleLongPush"}) << int(QBaseLink::FINCOURT)
                                              << true;
    // Long push chosen after that keeps "Action on end of push" as the short push left it.
    QTest::newRow("long, end") << QStringList({"cbHandleLongPush", "rbLongPush"}) << int(QBaseLink::FINLONG) << true;
    // Handling long pushes ticks "end of push" by itself, so the third click takes that tick away:
    // end becomes start and the type is DEBLONG. The same click in the second row, from an empty
    // box, sets it.
    QTest::newRow("long, start") << QStringList({"cbHandleLongPush", "rbLongPush", "cbEndOfPush"})
                                 << int(QBaseLink::DEBLONG) << true;
}

void TestLinkForm::pushModesWrittenOnOk()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, typeAction);
    QFETCH(bool, longPush);
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeTorIo);
    link_form form(nullptr, rig.link.get(), &rig.project);
    choose(form, QBaseLinkDefs::CMDONOFF);
    for (const QString& name : clicks) {
        auto* button = child<QAbstractButton>(form, qPrintable(name));
        // Checked before each click because a click on a disabled button is silently ignored. The
        // order in the row matters: rbLongPush becomes available through cbHandleLongPush.
        QVERIFY2(button->isEnabled(), qPrintable(name));
        button->click();
    }
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(int(rig.link->getTypeAction()), typeAction);
    // Handling of long pushes is kept on the input I/O and not on the link, so OK writes to two
    // objects. Other links of the same input would see the change.
    QCOMPARE(dynamic_cast<QInputIo*>(rig.input.get())->getLongPush() != 0, longPush);
}

// The period must stay longer than the high time. When a choice breaks that, the form moves the
// other combo and keeps the one just chosen.
void TestLinkForm::blinkingPeriodStaysLonger_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("highTime");
    QTest::addColumn<QString>("period");
    // Trace of this row: the form opens at 500ms of 1s. Setting the period to 100ms first pulls
    // the high time down to 50ms, as in the next row. Choosing 500ms for the high time then leaves
    // the period too short, and it moves to 550ms.
    QTest::newRow("high time pushes the period") << "comboBoxTimeRaise" << "100ms" << "500ms" << "500ms" << "550ms";
    QTest::newRow("period pulls the high time") << "comboBoxPeriod" << "500ms" << "100ms" << "50ms" << "100ms";
    // Near the top of the list the steps are wider: a high time of 9s needs a period of 10s.
    QTest::newRow("9s forces 10s") << "comboBoxTimeRaise" << "100ms" << "9s" << "9s" << "10s";
}

void TestLinkForm::blinkingPeriodStaysLonger()
{
    QFETCH(QString, combo);
    QFETCH(QString, first);
    QFETCH(QString, chosen);
    QFETCH(QString, highTime);
    QFETCH(QString, period);
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeLedIo);
    link_form form(nullptr, rig.link.get(), &rig.project);
    auto* high = child<QComboBox>(form, "comboBoxTimeRaise");
    auto* periodBox = child<QComboBox>(form, "comboBoxPeriod");
    // Both combos offer the same number of steps, and a new link opens at half a period: 500ms
    // high in a period of 1s.
    QCOMPARE(high->count(), 28);
    QCOMPARE(periodBox->count(), 28);
    QCOMPARE(high->currentText(), QStringLiteral("500ms"));
    QCOMPARE(periodBox->currentText(), QStringLiteral("1s"));
    // Start from the other combo's first value, then choose.
    if (combo == QLatin1String("comboBoxTimeRaise"))
        periodBox->setCurrentText(first);
    else
        high->setCurrentText(first);
    child<QComboBox>(form, qPrintable(combo))->setCurrentText(chosen);
    QCOMPARE(high->currentText(), highTime);
    QCOMPARE(periodBox->currentText(), period);
}

// A value of 0 means different things to the two commands. CMDVALDIMOFF replaces it by 100 when OK
// is pressed, while CMDVALDIM stores it as it is.
void TestLinkForm::dimmerValueOff_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("value off at 0 stores 100") << int(QBaseLinkDefs::CMDVALDIMOFF) << 0 << 100;
    QTest::newRow("value at 0 stores 0") << int(QBaseLinkDefs::CMDVALDIM) << 0 << 0;
    QTest::newRow("value at 40") << int(QBaseLinkDefs::CMDVALDIM) << 40 << 40;
}

void TestLinkForm::dimmerValueOff()
{
    QFETCH(int, command);
    QFETCH(int, shown);
    QFETCH(int, stored);
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeDimIo);
    rig.link->setAction(QBaseLinkDefs::EnumCommand(command));
    // 77 is none of the values the rows expect, so a form that showed a default or wrote nothing
    // would fail. It is set after the command and before the form opens.
    rig.link->setValDimmerRaw(77);
    link_form form(nullptr, rig.link.get(), &rig.project);
    QCOMPARE(child<QSpinBox>(form, "spinBoxDimmerValue")->value(), 77);
    child<QSpinBox>(form, "spinBoxDimmerValue")->setValue(shown);
    // The rise time is on the same page and is stored in seconds, so 5 seconds give 5. Setting it
    // in each row shows that the special case for 0 does not disturb it.
    child<QTimeEdit>(form, "teRiseTime")->setTime(QTime(0, 0, 5));
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(int(rig.link->getValDimmer()), stored);
    QCOMPARE(rig.link->getRiseTime(), quint16(5));
}

// Pulse and pause are stored in steps of 10 ms in data 1 and data 2. The rise time field holds the
// whole length of the train, and the number of pulses is worked out from it on opening.
void TestLinkForm::shutterPulses()
{
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeNepoIo);
    rig.link->setAction(QBaseLinkDefs::CMDPULSEUP);
    {
        // The block ends the first form before a second one opens on the same link, so the second
        // can take its values from nothing but the link.
        link_form form(nullptr, rig.link.get(), &rig.project);
        // A new link shows the defaults.
        QCOMPARE(child<QSpinBox>(form, "spinBoxPulseRaise")->value(), 200);
        QCOMPARE(child<QSpinBox>(form, "spinBoxPulsePause")->value(), 800);
        QCOMPARE(child<QSpinBox>(form, "spinBoxPulseNumber")->value(), 1);
        child<QSpinBox>(form, "spinBoxPulseRaise")->setValue(205);
        child<QSpinBox>(form, "spinBoxPulsePause")->setValue(795);
        child<QSpinBox>(form, "spinBoxPulseNumber")->setValue(3);
        press(form, QDialogButtonBox::Ok);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }
    // The division by 10 drops the rest: 205 ms become 20 and 795 ms become 79.
    QCOMPARE(rig.link->getData1(), quint8(20));
    QCOMPARE(rig.link->getData2(), quint8(79));
    // The total is built from the shortened values: 3 pulses of 20 + 79 give 297. With the typed
    // values, 3 times 100, the number could not be worked out exactly on reopening.
    QCOMPARE(rig.link->getRiseTime(), quint16(297));
    link_form again(nullptr, rig.link.get(), &rig.project);
    // Read back, the link gives 20 * 10 = 200, 79 * 10 = 790 and 297 / 99 = 3. The last digits
    // typed are gone, but the number of pulses is intact.
    QCOMPARE(child<QSpinBox>(again, "spinBoxPulseRaise")->value(), 200);
    QCOMPARE(child<QSpinBox>(again, "spinBoxPulsePause")->value(), 790);
    QCOMPARE(child<QSpinBox>(again, "spinBoxPulseNumber")->value(), 3);
}

// The two rows stand on either side of the limit: 124 characters are the longest text accepted and
// 125 the shortest refused.
void TestLinkForm::textOutputLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("124 characters") << 124 << true;
    QTest::newRow("125 characters") << 125 << false;
}

void TestLinkForm::textOutputLength()
{
    QFETCH(int, length);
    QFETCH(bool, accepted);
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeStringOutputIo, 22);
    QVERIFY(rig.link);
    rig.link->setAction(QBaseLinkDefs::CMDSENDSTR);
    link_form form(nullptr, rig.link.get(), &rig.project);
    QVERIFY(tabTitles(form).contains(QStringLiteral("Text")));
    const QString text(length, QLatin1Char('a'));
    child<QComboBox>(form, "comboBoxHandleOfText")->setCurrentText(text);
    // Counted after the text was typed and just before OK, so the one extra entry in the project's
    // text table is the work of OK and not of typing.
    const int textsBefore = rig.project.getGlobalData().getItemCount(MyGlobalData::TableText);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result() == QDialog::Accepted, accepted);
    if (accepted) {
        // OK leaves a text record on the link as well as an entry in the project's table. Both are
        // checked, since the link is of no use without its record.
        auto* record = dynamic_cast<MyParamLinkText*>(rig.link->getParamLink());
        QVERIFY(record);
        QCOMPARE(record->getText(), text);
        QCOMPARE(rig.project.getGlobalData().getItemCount(MyGlobalData::TableText), textsBefore + 1);
    } else {
        // Exactly one message: a second one would mean that the refusal was handled twice or that
        // saving went on after it.
        QCOMPARE(rig.answers.asked.size(), 1);
        QCOMPARE(rig.answers.asked.at(0).title, QStringLiteral("Error"));
        QCOMPARE(rig.answers.asked.at(0).text, QStringLiteral("The text is too long. Maximum 124 characters allowed!"));
    }
}

void TestLinkForm::humidityBetween()
{
    Rig rig(QBaseIoDefs::TypeHumidityIo, QBaseIoDefs::TypeTorIo);
    QVERIFY(rig.link);
    // Keep this pointer in mind when changing how the form saves: the last checks read the limits
    // through it after OK, so the dialog has to fill this record in place and not put a new one on
    // the link.
    auto* env = dynamic_cast<MyParamLinkEnv*>(rig.link->getParamLinkInput());
    QVERIFY(env);
    env->setAnalogDoubleFrom(40.0);
    env->setAnalogDoubleTo(60.0);
    // The comparison decides how many limits are shown. It has to be set before opening, since
    // "between" is what makes the second field appear.
    rig.link->setTypeAction(QBaseLink::TA_VALUE_BETWEEN);
    link_form form(nullptr, rig.link.get(), &rig.project);
    QVERIFY(child<QRadioButton>(form, "rbBetween")->isChecked());
    auto* second = child<QDoubleSpinBox>(form, "doubleValue2");
    QVERIFY(!second->isHidden());
    QCOMPARE(second->value(), 60.0);
    QCOMPARE(child<QDoubleSpinBox>(form, "doubleValue1")->value(), 40.0);
    QCOMPARE(second->suffix(), QStringLiteral(" %rH"));
    // The function choice is not offered for a humidity input, whatever the output is here.
    QVERIFY(child<QRadioButton>(form, "rbFunction")->isHidden());
    child<QRadioButton>(form, "rbAbove")->click();
    QVERIFY(second->isHidden());
    child<QDoubleSpinBox>(form, "doubleValue1")->setValue(55.5);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(rig.link->getTypeAction(), QBaseLink::TA_VALUE_ABOVE);
    QCOMPARE(env->analogDoubleFrom(), 55.5);
    // The upper limit is hidden but not erased: after "above" was chosen with 55.5, the record
    // still holds 60.0, so going back to "between" finds it again.
    QCOMPARE(env->analogDoubleTo(), 60.0);
}

// The input of this link is itself an output I/O, so the link reacts to its state. The input page
// then offers on, off and state change instead of push modes, and rbOff is stored as
// TA_OUTPUT_RESET.
void TestLinkForm::onChangeInputSaved()
{
    Rig rig(QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeTorIo);
    QVERIFY(rig.link);
    rig.link->setTypeAction(QBaseLink::TA_OUTPUT_CHANGE);
    link_form form(nullptr, rig.link.get(), &rig.project);
    QVERIFY(child<QRadioButton>(form, "rbStateChange")->isChecked());
    child<QRadioButton>(form, "rbOff")->click();
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(rig.link->getTypeAction(), QBaseLink::TA_OUTPUT_RESET);
}

// Both rows make the same deletion in the table. They differ only in the button pressed, so the
// link's conditions must change in the first and stay in the second.
void TestLinkForm::conditionsReachLinkOnlyOnOk_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestLinkForm::conditionsReachLinkOnlyOnOk()
{
    QFETCH(bool, accept);
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeTorIo);
    auto first = TestLinks::ioOfType(QBaseIoDefs::TypeTorIo, nullptr, 5);
    auto second = TestLinks::ioOfType(QBaseIoDefs::TypeDimIo, nullptr, 6);
    first->setIoName(QStringLiteral("First"));
    second->setIoName(QStringLiteral("Second"));
    // The conditions have to be on the link before the form opens, because the table is filled
    // from them. Their order gives the rows: First in row 0, Second in row 1.
    rig.link->addToCondition(MyCondition(first.get()));
    rig.link->addToCondition(MyCondition(second.get()));
    link_form form(nullptr, rig.link.get(), &rig.project);
    auto* table = child<QTableWidget>(form, "tableCondition");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Setting"));
    QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsEditable));
    // Delete the first row through the context menu.
    QTimer::singleShot(0, [&]() {
        // This runs while the menu is open. The timer is started before the slot is called because
        // the slot does not return until the menu has closed, so nothing after it could reach the
        // menu.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        menu->findChild<QAction*>(QStringLiteral("actionDeleteCondition"))->trigger();
        // Triggering the action from code does not close the menu. Without this call the slot
        // below would go on waiting.
        menu->close();
    });
    // The slot takes a position inside the table and finds the row from it, so the centre of the
    // first cell picks row 0.
    QMetaObject::invokeMethod(&form, "on_tableCondition_customContextMenuRequested",
                              Q_ARG(QPoint, table->visualItemRect(table->item(0, 0)).center()));
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(table->item(0, 0)->text().contains(QStringLiteral("Second")));
    // The row is gone from the table while the link still has two conditions: the form edits its
    // own copy until OK.
    QCOMPARE(rig.link->getConditionCount(), 2);
    press(form, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QCOMPARE(rig.link->getConditionCount(), accept ? 1 : 2);
    // Tells which condition is left and not just how many: after OK the second has moved to index
    // 0, after Cancel the first is still there.
    QCOMPARE(rig.link->getCondition(0)->getQBaseIo(), accept ? second.get() : first.get());
}

// A broadcast goes to the whole DALI bus, which rules out fade times and some commands. The test
// goes through the states in turn: opened as broadcast, unticked, ticked again with a forbidden
// command chosen, and finally saved without broadcast.
void TestLinkForm::daliBroadcastDisablesActions()
{
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeDaliIo, 63);
    auto* dali = dynamic_cast<MyLinkIoDaliIo*>(rig.link.get());
    QVERIFY(dali);
    dali->setBroadcast(true);
    link_form form(nullptr, rig.link.get(), &rig.project);
    auto* broadcast = child<QCheckBox>(form, "checkBoxDaliBroadcast");
    QVERIFY(!broadcast->isHidden());
    QVERIFY(broadcast->isChecked());
    for (const char* name : {"comboBoxRiseTimeDali", "comboBoxTabTempoRiseTimeDali"}) {
        // The fade time is picked from a list of 16 steps and not typed. Broadcast leaves both
        // lists on the first step and disabled.
        QCOMPARE(child<QComboBox>(form, name)->count(), 16);
        QCOMPARE(child<QComboBox>(form, name)->currentText(), QStringLiteral("0.0"));
        QVERIFY(!child<QComboBox>(form, name)->isEnabled());
    }
    // The ordinary rise time field gives way to the fade list, so a DALI link has one place to set
    // the time.
    QVERIFY(child<QWidget>(form, "teRiseTime")->isHidden());
    QRadioButton* function = actionButton(form, QBaseLinkDefs::CMDFCTDIM);
    QVERIFY(function);
    QVERIFY(!function->isEnabled());
    QCOMPARE(function->toolTip(), QStringLiteral("This action is not available for the DALI broadcast."));
    // Unticking must undo everything the tick did: the command is enabled again, its explanation
    // is removed and the fade list comes back.
    broadcast->setChecked(false);
    QVERIFY(function->isEnabled());
    QVERIFY(function->toolTip().isEmpty());
    QVERIFY(child<QComboBox>(form, "comboBoxRiseTimeDali")->isEnabled());
    // Checking again while the function is chosen falls back to on/off.
    function->click();
    broadcast->setChecked(true);
    QVERIFY(actionButton(form, QBaseLinkDefs::CMDONOFF)->isChecked());
    // The page of the dropped command must go too. On/off has no settings of its own, so four
    // pages are left.
    QCOMPARE(tabTitles(form), QStringList({"Input", "Output", "Condition", "Delay"}));
    // The link started as a broadcast, so saving without the tick shows that OK also clears the
    // flag and does not just set it.
    broadcast->setChecked(false);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(!dali->getBroadcast());
}

void TestLinkForm::plainDmxHidesUnusedChannels()
{
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeDmxIo, 52);
    auto* dmx = dynamic_cast<QDmxIo*>(rig.output.get());
    QVERIFY(dmx);
    // The channels are given before the form opens because their number decides how many boxes are
    // shown. Their order gives the bit of each one: red is bit 0, green bit 1 and blue bit 2.
    dmx->setChannels({TestLinks::dmxChannel(QDmxIo::DMX_CH_RED), TestLinks::dmxChannel(QDmxIo::DMX_CH_GREEN),
                      TestLinks::dmxChannel(QDmxIo::DMX_CH_BLUE)});
    rig.link->setAction(QBaseLinkDefs::CMDDMXONOFF);
    link_form form(nullptr, rig.link.get(), &rig.project);
    QCOMPARE(tabTitles(form).last(), QStringLiteral("DMX value"));
    // The form has eight boxes for eight possible channels. With three channels, boxes 1 to 3 stay
    // and 4 to 8 are hidden.
    for (int i = 1; i <= 8; ++i) {
        const QByteArray box = "checkBoxChannel" + QByteArray::number(i);
        QCOMPARE(child<QWidget>(form, box.constData())->isHidden(), i > 3);
    }
    // No channel chosen is refused before anything is written.
    press(form, QDialogButtonBox::Ok);
    // The refusal leaves the dialog usable: a box is ticked below and the same form is accepted.
    QCOMPARE(form.result(), 0);
    QCOMPARE(rig.answers.asked.last().text, QStringLiteral("Please select a least one DMX channel"));
    child<QCheckBox>(form, "checkBoxChannel2")->setChecked(true);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // Box n sets bit n - 1, so channel 2 alone gives 0x02.
    QCOMPARE(rig.link->getDmxMask(), quint8(0x02));
}

void TestLinkForm::infraredKey()
{
    Rig rig(QBaseIoDefs::TypeIrIo, QBaseIoDefs::TypeTorIo);
    QVERIFY(rig.link);
    link_form form(nullptr, rig.link.get(), &rig.project);
    auto* keys = child<QComboBox>(form, "comboIrKey");
    // Keys are counted from 1 and the list from 0, so index 4 is Key5 and stores 5. The key number
    // travels as the item's data, which keeps it independent of the text.
    QCOMPARE(keys->count(), 32);
    QCOMPARE(keys->itemText(4), QStringLiteral("Key5"));
    // A link on no key opens on key 1.
    QCOMPARE(keys->currentData().toInt(), 1);
    keys->setCurrentIndex(4);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(rig.link->getTouche(), quint8(5));
}

// The id is kept as bytes and may be text or raw. Text is shown as it is up to a zero byte, while
// other bytes are written as two hexadecimal digits each, so 7 bytes give 14 digits.
void TestLinkForm::accessCardIdShown_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("hexadecimal digits") << QByteArray("04A1B2C3") << "Badge (04A1B2C3)";
    // The length has to be passed. Without it the byte array would end at the zero by itself and
    // the form would not be given the two characters behind it.
    QTest::newRow("zero ends the text") << QByteArray("1A\0zz", 5) << "Badge (1A)";
    QTest::newRow("raw bytes") << QByteArray::fromHex("04a1b2c3d4e5f6") << "Badge (04A1B2C3D4E5F6)";
}

// A card id that is no text is offered with its bytes in hex.
void TestLinkForm::accessCardIdShown()
{
    QFETCH(QByteArray, id);
    QFETCH(QString, text);
    Rig rig(QBaseIoDefs::TypeAccessCtrlIo, QBaseIoDefs::TypeTorIo);
    QVERIFY(rig.link);
    auto card = QSharedPointer<MyCardAccessItem>::create();
    card->setId(id);
    card->setName(QStringLiteral("Badge"));
    // The card has to be in the project before the form is built, since the list of cards is
    // filled on opening.
    rig.project.addCardAccessItem(card->getUuid(), card);
    link_form form(nullptr, rig.link.get(), &rig.project);
    QVERIFY(child<QComboBox>(form, "comboAccessCard")->findText(text) >= 0);
}

// In this mode the form offers a card "Any (0)" that the project need not have. The three openings
// cover its life: offered and cancelled, offered and stored, then found in the project.
void TestLinkForm::fairshowCardAddedOnce()
{
    Rig rig(QBaseIoDefs::TypeAccessCtrlIo, QBaseIoDefs::TypeTorIo);
    QVERIFY(rig.link);
    rig.project.getParamGlobal().setFairshowMode(true);
    const int before = rig.project.getCardAccessItems().size();
    for (int opening = 0; opening < 3; ++opening) {
        link_form form(nullptr, rig.link.get(), &rig.project);
        // Offered at every opening, added to the project only by the OK that stores it.
        QCOMPARE(rig.project.getCardAccessItems().size(), before + (opening > 1 ? 1 : 0));
        auto* cards = child<QComboBox>(form, "comboAccessCard");
        QCOMPARE(cards->findText(QStringLiteral("Any (0)")) >= 0, true);
        // One entry more than before in all three openings, for two reasons: at first the form
        // adds the card to its list, and on the third opening the project supplies it. Two entries
        // there would mean that the form offered it twice.
        QCOMPARE(cards->count(), before + 1);
        if (opening == 0) {
            press(form, QDialogButtonBox::Cancel);
        } else {
            cards->setCurrentIndex(cards->findText(QStringLiteral("Any (0)")));
            press(form, QDialogButtonBox::Ok);
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
        // The third OK chooses the same card again and must not add another, so the number stays
        // at one above the start.
        QCOMPARE(rig.project.getCardAccessItems().size(), before + (opening > 0 ? 1 : 0));
    }
    // The first card of the project is taken to be the added one, which holds as long as a new
    // project starts with no cards.
    QCOMPARE(rig.link->getAccessCardUuid(), rig.project.getCardAccessItems().begin().value()->getUuid());
}

// The form gives up while setting up its input page, since the module given here does not suit a
// text input. It logs the reason and closes itself with Rejected, so no button is pressed.
void TestLinkForm::textInputOfOtherModuleRefused()
{
    Rig rig(QBaseIoDefs::TypeStringInputIo, QBaseIoDefs::TypeTorIo, 0, 6);
    QVERIFY(rig.link);
    QTest::ignoreMessage(QtWarningMsg, "Error while setup link parameters, abort opening");
    link_form form(nullptr, rig.link.get(), &rig.project);
    QSignalSpy finished(&form, &QDialog::finished);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
}

// A 10 V input on a dimmer can compare its value or drive the dimmer through a function. The test
// takes away the comparison, which leaves the function, and checks that the refusal for lack of
// one has not half changed the link.
void TestLinkForm::tenVoltsWithoutComparisonNeedsFunction()
{
    Rig rig(QBaseIoDefs::TypeIn10VIo, QBaseIoDefs::TypeDimIo);
    QVERIFY(rig.link);
    rig.link->setTypeAction(QBaseLink::TA_VALUE_BETWEEN);
    rig.link->setInputValue1(20);
    rig.link->setInputValue2(70);
    link_form form(nullptr, rig.link.get(), &rig.project);
    QVERIFY(child<QRadioButton>(form, "rbFunction")->isHidden());
    // One entry for each value from 0 to 100, so the index is the value: 20 and 70 open on the
    // entries 20 and 70.
    QCOMPARE(child<QComboBox>(form, "comboValue1")->count(), 101);
    QCOMPARE(child<QComboBox>(form, "comboValue1")->currentIndex(), 20);
    QCOMPARE(child<QComboBox>(form, "comboValue2")->currentIndex(), 70);
    QVERIFY(!child<QComboBox>(form, "comboBoxFunction")->isHidden());
    // With no comparison chosen the link becomes a function link, which needs a
    // function: refused, and the link keeps its command and comparison.
    const QBaseLinkDefs::EnumCommand command = rig.link->getAction();
    // A checked radio button in an exclusive group cannot be unchecked, from code either.
    // Exclusivity has to be switched off first to reach the state without a comparison.
    child<QRadioButton>(form, "rbBetween")->setAutoExclusive(false);
    child<QRadioButton>(form, "rbBetween")->setChecked(false);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), 0);
    QCOMPARE(rig.answers.asked.last().text, QStringLiteral("Please select a function"));
    // The command and all three comparison fields are read after the refused OK and again, in
    // part, after Cancel. A form that switched the command first and checked the function later
    // would fail here.
    QCOMPARE(rig.link->getAction(), command);
    QCOMPARE(rig.link->getTypeAction(), QBaseLink::TA_VALUE_BETWEEN);
    QCOMPARE(rig.link->getInputValue1(), qint8(20));
    QCOMPARE(rig.link->getInputValue2(), qint8(70));
    press(form, QDialogButtonBox::Cancel);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(rig.link->getAction(), command);
    QCOMPARE(rig.link->getTypeAction(), QBaseLink::TA_VALUE_BETWEEN);
}

// One pair of fields serves both the wind's direction and its speed. Changing the choice changes
// the unit and the range, and the new choice is stored together with the value.
void TestLinkForm::windUnitFollowsChoice()
{
    Rig rig(QBaseIoDefs::TypeWindIo, QBaseIoDefs::TypeTorIo);
    QVERIFY(rig.link);
    auto* env = dynamic_cast<MyParamLinkEnv*>(rig.link->getParamLinkInput());
    QVERIFY(env);
    env->setUseWindAngle(true);
    env->setAnalogDoubleFrom(270.0);
    rig.link->setTypeAction(QBaseLink::TA_VALUE_ABOVE);
    link_form form(nullptr, rig.link.get(), &rig.project);
    auto* first = child<QDoubleSpinBox>(form, "doubleValue1");
    // The angle is shown on a scale up to 360 degrees, which leaves room for the stored 270.
    QCOMPARE(first->suffix(), QString::fromUtf8(" \u00b0"));
    QCOMPARE(first->maximum(), 360.0);
    QCOMPARE(first->value(), 270.0);
    child<QRadioButton>(form, "rbSpeed")->click();
    QCOMPARE(first->suffix(), QStringLiteral(" km/h"));
    // 270 makes no sense as the new unit's value and is not carried over: the field shows 100 and
    // OK stores that 100 without further editing.
    QCOMPARE(first->value(), 100.0);
    press(form, QDialogButtonBox::Ok);
    QVERIFY(!env->getUseWindAngle());
    QCOMPARE(env->analogDoubleFrom(), 100.0);
}

// The input is a periodic object, for which the page has nothing to edit: it shows the name and
// the period. 90 seconds appear as 00:01:30.
void TestLinkForm::periodicShowsItsPeriod()
{
    MyObxManager project;
    QPeriodicObj periodic;
    periodic.setName(QStringLiteral("Every minute and a half"));
    periodic.setPeriod(90);
    auto relay = TestLinks::ioOfType(QBaseIoDefs::TypeTorIo, nullptr, 1);
    std::unique_ptr<QBaseLink> link(project.CreateNewLinkItem(&periodic, relay.get()));
    QVERIFY(link);
    TestUserQuestion answers;
    answers.install();
    link_form form(nullptr, link.get(), &project);
    QStringList texts;
    // The labels are gathered from the whole input page and searched by text, so the test does not
    // depend on their object names or positions.
    for (QLabel* label : child<QWidget>(form, "tabInput")->findChildren<QLabel*>())
        texts << label->text();
    QVERIFY(texts.contains(QStringLiteral("Every minute and a half")));
    QVERIFY(texts.contains(QStringLiteral("00:01:30")));
    press(form, QDialogButtonBox::Ok);
    // A periodic event has no push to tell apart, and OK stores the plain start of a short push.
    QCOMPARE(link->getTypeAction(), QBaseLink::DEBCOURT);
}

void TestLinkForm::ventilationSpeedList()
{
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeFanIo);
    auto* fan = dynamic_cast<MyFanIo*>(rig.output.get());
    // The number of speeds and the two features shape the list, so they are set before the form
    // opens: Auto and Off come first, then one entry for each speed.
    fan->setNumberOfSpeed(3);
    fan->setFeatureOffEnabled(true);
    fan->setFeatureAutoEnabled(true);
    rig.link->setAction(QBaseLinkDefs::CMDVALDIM);
    rig.link->setValDimmerRaw(254);
    link_form form(nullptr, rig.link.get(), &rig.project);
    auto* speeds = child<QComboBox>(form, "comboBoxSpeed");
    QStringList texts;
    for (int i = 0; i < speeds->count(); ++i)
        texts << speeds->itemText(i);
    QCOMPARE(texts, QStringList({"Auto", "Off", "Speed 1", "Speed 2", "Speed 3"}));
    // A stored 254 opens on Auto, while an ordinary speed is stored by its number: "Speed 2" gives
    // 2.
    QCOMPARE(speeds->currentText(), QStringLiteral("Auto"));
    speeds->setCurrentText(QStringLiteral("Speed 2"));
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(rig.link->getValDimmer(), quint8(2));
}

// The channels are red, green, blue, white and, where present, intensity, on bits 0 to 4. Without
// intensity the colour part is 1 + 2 + 4 = 7 and white 8, so both give 15. With intensity the
// colour part is switched by bit 4 alone: 16, or 24 with white. A mask of -1 marks the row that
// must be refused.
void TestLinkForm::luxa02SwitchingMask_data()
{
    QTest::addColumn<bool>("withIntensity");
    QTest::addColumn<bool>("colour");
    QTest::addColumn<bool>("white");
    QTest::addColumn<int>("mask");
    QTest::newRow("RGBW white only") << false << false << true << 8;
    QTest::newRow("RGBW both") << false << true << true << 15;
    QTest::newRow("RGBWI both") << true << true << true << 24;
    QTest::newRow("RGBWI colour only") << true << true << false << 16;
    QTest::newRow("RGBW neither is refused") << false << false << false << -1;
}

void TestLinkForm::luxa02SwitchingMask()
{
    QFETCH(bool, withIntensity);
    QFETCH(bool, colour);
    QFETCH(bool, white);
    QFETCH(int, mask);
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeDmxIo, 74);
    auto* dmx = dynamic_cast<QDmxIo*>(rig.output.get());
    QList<QDmxIo::structDmxChannel> channels = {
        TestLinks::dmxChannel(QDmxIo::DMX_CH_RED), TestLinks::dmxChannel(QDmxIo::DMX_CH_GREEN),
        TestLinks::dmxChannel(QDmxIo::DMX_CH_BLUE), TestLinks::dmxChannel(QDmxIo::DMX_CH_WHITE)};
    // Intensity goes last, which puts it on bit 4 and leaves the bits of the other channels as
    // they are in the rows without it.
    if (withIntensity)
        channels.append(TestLinks::dmxChannel(QDmxIo::DMX_CH_INTENSITY));
    dmx->setChannels(channels);
    rig.link->setAction(QBaseLinkDefs::CMDDMXONOFF);
    rig.link->setDmxMask(0);
    link_form form(nullptr, rig.link.get(), &rig.project);
    QCOMPARE(tabTitles(form).last(), QStringLiteral("DMX value"));
    auto* rgb = child<QCheckBox>(form, "cbLuxa02RgbChannel");
    // A mask of 0 opens with the colour part chosen.
    QCOMPARE(rgb->isChecked(), !withIntensity);
    rgb->setChecked(colour);
    child<QCheckBox>(form, "cbLuxa02WhiteChannel")->setChecked(white);
    press(form, QDialogButtonBox::Ok);
    // Nothing is stored in the refused row, so the test ends before it would look at the mask.
    if (mask < 0) {
        QCOMPARE(form.result(), 0);
        QCOMPARE(rig.answers.asked.last().text, QStringLiteral("Select RGB or white channel"));
        return;
    }
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(int(rig.link->getDmxMask()), mask);
}

// One record holds five values and a mask that says which of them apply. All three boxes are
// ticked here, which gives the mask 1 + 2 + 4 = 7.
void TestLinkForm::rgbwValueRecord()
{
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeRgbwIo);
    QVERIFY(rig.link);
    rig.link->setAction(QBaseLinkDefs::CMDDMXVALDIM);
    auto* initial = new QParamLinkDmx();
    QVERIFY(rig.link->setParamLink(initial));
    link_form form(nullptr, rig.link.get(), &rig.project);
    QCOMPARE(tabTitles(form).last(), QStringLiteral("RGBW config"));
    child<QCheckBox>(form, "cbColor")->setChecked(true);
    child<QColorShape>(form, "csLuxa02Color")->setColor(Qt::red);
    child<QCheckBox>(form, "cbWhiteChannel")->setChecked(true);
    child<QSpinBox>(form, "spWhiteValue")->setValue(40);
    child<QCheckBox>(form, "cbRgbValue")->setChecked(true);
    child<QSpinBox>(form, "spRgbValue")->setValue(80);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // The record is fetched from the link again and the first pointer is not used, so the test
    // holds whether the form fills the old record or puts a new one in its place.
    auto* record = dynamic_cast<QParamLinkDmx*>(rig.link->getParamLink());
    QVERIFY(record);
    QCOMPARE(record->getDmxMask(), quint8(7));
    // The order of the values is red, green, blue, white, brightness. Qt::red supplies 255, 0, 0,
    // and the two spin boxes supply 40 and 80.
    const QList<int> expected = {255, 0, 0, 40, 80};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(int(record->getChannelValue(i)), expected.at(i));
}

// A set point can be stored on a temperature link and not on a link to a relay. The form opens all
// the same and finds out on OK; unlike an incomplete choice, which leaves the dialog open, this
// one ends it with Rejected.
void TestLinkForm::setpointOnWrongLinkClosesDialog()
{
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeTorIo);
    rig.link->setAction(QBaseLinkDefs::CMDSETORDER);
    link_form form(nullptr, rig.link.get(), &rig.project);
    QSignalSpy finished(&form, &QDialog::finished);
    QTest::ignoreMessage(QtWarningMsg, "myLink is not a QLinkIoTemperatureZone");
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(rig.answers.asked.last().title, QStringLiteral("Error"));
    QCOMPARE(rig.answers.asked.last().text, QStringLiteral("Unhandled link. Please contact support."));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
}

// Checks the list with no camera and with three of different types. The empty list must be refused
// with a message and must not store a link without a camera.
void TestLinkForm::cameraChoice()
{
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeVideoIo, 55);
    QVERIFY(rig.link);
    rig.link->setAction(QBaseLinkDefs::CMDSTARTCAMERA);
    {
        // No camera in the project: the choice is empty and refused.
        link_form form(nullptr, rig.link.get(), &rig.project);
        QCOMPARE(child<QComboBox>(form, "comboBoxSelectCamera")->count(), 0);
        press(form, QDialogButtonBox::Ok);
        QCOMPARE(form.result(), 0);
        QCOMPARE(rig.answers.asked.last().text, QStringLiteral("Please select a camera"));
    }
    const QList<QCameraObj::VideoType> types = {QCameraObj::VideoTypeLegacyIpCamera, QCameraObj::VideoTypeDoorStation,
                                                QCameraObj::VideoTypeIpCamera};
    std::vector<std::unique_ptr<QCameraObj>> cameras;
    for (int i = 0; i < types.size(); ++i) {
        cameras.push_back(std::make_unique<QCameraObj>());
        cameras.back()->setName(QStringLiteral("Camera %1").arg(i + 1));
        cameras.back()->setDeviceType(types.at(i));
        // The project's list is given plain pointers, while the vector above owns the cameras.
        rig.project.getCameraList().append(cameras.back().get());
    }
    link_form form(nullptr, rig.link.get(), &rig.project);
    auto* choice = child<QComboBox>(form, "comboBoxSelectCamera");
    // The door station is left out, so three cameras give two entries: "Camera 1" at index 0 and
    // "Camera 3" at index 1. The index in the list is therefore not the index in the project, and
    // the record must point to cameras.at(2).
    QCOMPARE(choice->count(), 2);
    QCOMPARE(choice->itemText(1), QStringLiteral("Camera 3"));
    choice->setCurrentIndex(1);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    auto* record = dynamic_cast<QParamLinkCamera*>(rig.link->getParamLink());
    QVERIFY(record);
    QCOMPARE(record->getCamera(), cameras.at(2).get());
    // The cameras are destroyed before the rig, because they were declared after it. Emptying the
    // list keeps the project from holding pointers to cameras that are gone.
    rig.project.getCameraList().clear();
}

void TestLinkForm::unhandledInputCloses()
{
    MyObxManager project;
    TestOutputLink link;
    QTest::ignoreMessage(QtWarningMsg, "Input not handled for this link");
    link_form form(nullptr, &link, &project);
    // The opener's wait: the queued close rejects the shown dialog.
    QSignalSpy finished(&form, &QDialog::finished);
    // open() shows the dialog and returns at once, so the test can wait for the signal itself.
    // exec() would block here until the dialog had closed.
    form.open();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
}

void TestLinkForm::zoneSetpoints()
{
    MyObxManager project;
    auto button = TestLinks::ioOfType(QBaseIoDefs::TypeInputIo, nullptr, 1);
    QZoneObj* zone = project.createNewZone();
    std::unique_ptr<QBaseLink> link(project.CreateNewLinkItem(button.get(), zone));
    // A link to a zone is reached through two types: the command belongs to the base link and the
    // set points to the temperature part. The cast gives the second view of the same object.
    auto* temperature = dynamic_cast<MyBaseLinkTemperature*>(link.get());
    QVERIFY(temperature);
    temperature->setSetpointHeat(20.5);
    temperature->setSetpointCold(25.0);
    temperature->setSetpointIsHeat(true);
    temperature->setSetpointIsCold(false);
    link->setAction(QBaseLinkDefs::CMDSETORDER);
    TestUserQuestion answers;
    answers.install();
    link_form form(nullptr, link.get(), &project);
    QCOMPARE(tabTitles(form).last(), QStringLiteral("Setpoint value"));
    QCOMPARE(child<QDoubleSpinBox>(form, "doubleSpinBoxHeat")->value(), 20.5);
    QVERIFY(child<QCheckBox>(form, "checkBoxSetpointValueHeat")->isChecked());
    QVERIFY(!child<QCheckBox>(form, "checkBoxSetpointValueCool")->isChecked());
    child<QDoubleSpinBox>(form, "doubleSpinBoxCool")->setValue(26.5);
    child<QCheckBox>(form, "checkBoxSetpointValueCool")->setChecked(true);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(temperature->getSetpointCold(), 26.5);
    QCOMPARE(temperature->getSetpointHeat(), 20.5);
    QVERIFY(temperature->getSetpointIsCold());
    QVERIFY(temperature->getSetpointIsHeat());
}

namespace LinkFormTest {

// An output that is not an I/O: a temperature zone.
constexpr int ZoneOutput = -1;

// The order gives the channel numbers used in the table below: channel 1 is red, 2 green and 3
// blue, on bits 0 to 2 of a mask.
QList<QDmxIo::structDmxChannel> rgbChannels()
{
    return {TestLinks::dmxChannel(QDmxIo::DMX_CH_RED), TestLinks::dmxChannel(QDmxIo::DMX_CH_GREEN),
            TestLinks::dmxChannel(QDmxIo::DMX_CH_BLUE)};
}

// Stores a value beyond what the editor's widget shows.
void storeBeyond(QBaseLink& link, QBaseIo* output, const QString& stored)
{
    // Either cast may give null. The branches below use the pointers without asking, so the name
    // of a row's stored value must go with the row's output type. The names are matched letter for
    // letter; one without a branch stores nothing, and the test's comparison of the field before
    // opening is there to notice it.
    auto* temperature = dynamic_cast<MyBaseLinkTemperature*>(&link);
    auto* dmx = dynamic_cast<QDmxIo*>(output);
    if (dmx)
        dmx->setChannels(rgbChannels());
    // Builds a record with the given mask and with the channel values counted from 0. The QVERIFY
    // inside returns from the lambda alone, so a failure does not stop the caller.
    const auto dmxRecord = [&link](quint8 mask, QList<int> values) {
        auto* record = new QParamLinkDmx();
        record->setDmxMask(mask);
        for (int i = 0; i < values.size(); ++i)
            record->setChannelValue(i, quint8(values.at(i)));
        QVERIFY(link.setParamLink(record));
    };
    if (stored == QLatin1String("timer 4000 s")) {
        link.setTimeTempo(4000);
    } else if (stored == QLatin1String("timer 0 s") || stored == QLatin1String("timer 60 s")) {
        link.setTimeTempo(stored == QLatin1String("timer 0 s") ? 0 : 60);
    } else if (stored == QLatin1String("101.75 MHz")) {
        link.setFrequency(101.75);
    } else if (stored == QLatin1String("80.00 MHz")) {
        link.setFrequency(80.0);
    } else if (stored == QLatin1String("period 1250 ms")) {
        // Blinking times are counted in steps of 50 ms: data 1 is the period, 25 * 50 = 1250 ms,
        // and data 2 the high time, 10 * 50 = 500 ms. In the next branch the roles turn round,
        // with a period of 2 s and a high time of 1250 ms.
        link.setData1(25);
        link.setData2(10);
    } else if (stored == QLatin1String("high time 1250 ms")) {
        link.setData1(40);
        link.setData2(25);
    } else if (stored == QLatin1String("pulse 2500 ms")) {
        // Pulse values are counted in steps of 10 ms, and the rise time is pulse plus pause times
        // the number of pulses. Here 250 + 80 = 330 stands for one pulse, so the length alone is
        // out of range and the number is good.
        link.setData1(250);
        link.setData2(80);
        link.setRiseTime(330);
    } else if (stored == QLatin1String("pause 2500 ms")) {
        link.setData1(20);
        link.setData2(250);
        link.setRiseTime(270);
    } else if (stored == QLatin1String("15 pulses")) {
        link.setData1(20);
        link.setData2(80);
        // 20 + 80 = 100 for one pulse, so 1500 means 15 of them. The branch below stores 150, one
        // and a half pulses, which no whole number can show.
        link.setRiseTime(1500);
    } else if (stored == QLatin1String("pulses 1.5")) {
        link.setData1(20);
        link.setData2(80);
        link.setRiseTime(150);
    } else if (stored == QLatin1String("value 150")) {
        link.setValDimmerRaw(150);
    } else if (stored == QLatin1String("speed 7")) {
        auto* fan = dynamic_cast<MyFanIo*>(output);
        // The fan gets three speeds so that a stored 7 has no entry in the list.
        fan->setNumberOfSpeed(3);
        link.setValDimmerRaw(7);
    } else if (stored == QLatin1String("speed step 5")) {
        link.setValDimmerRaw(5);
    } else if (stored == QLatin1String("DALI fade 20")) {
        link.setRiseTime(20);
    } else if (stored == QLatin1String("temperature mode 3")) {
        temperature->setModeTemperature(MyZvEnum::ModeTemperature(3));
    } else if (stored == QLatin1String("temperature mode unknown")) {
        temperature->setModeTemperature(MyZvEnum::ModeTempUnknown);
    } else if (stored == QLatin1String("regulation mode 4")) {
        temperature->setModeRegulation(MyZvEnum::ModeRegulUnkown);
    } else if (stored == QLatin1String("regulation mode 9")) {
        temperature->setModeRegulation(MyZvEnum::ModeRegulation(9));
    } else if (stored == QLatin1String("heating 120.0")) {
        temperature->setSetpointHeat(120.0);
    } else if (stored == QLatin1String("cooling 24.25")) {
        temperature->setSetpointCold(24.25);
    } else if (stored == QLatin1String("channel 1 at 250 of 200")) {
        QList<QDmxIo::structDmxChannel> channels = rgbChannels();
        // Lowers the limit of the first channel to 200 while its record says 250. The channels set
        // at the top of this function are replaced by this changed list.
        channels[0].maxValue = 200;
        dmx->setChannels(channels);
        dmxRecord(0x01, {250, 0, 0});
    } else if (stored == QLatin1String("channel 8 of 3")) {
        // 0x81 is bit 0 and bit 7, channels 1 and 8, on an output that has three channels.
        link.setDmxMask(0x81);
    } else if (stored == QLatin1String("cycle 20 s") || stored == QLatin1String("cycle 900 s")) {
        link.setRiseTime(stored == QLatin1String("cycle 20 s") ? 20 : 900);
    } else if (stored == QLatin1String("RGBW timer 0 s")) {
        dmxRecord(0x04, {10, 20, 30, 0, 0});
        link.setTimeTempo(0);
    }
}

// The link field the row is about, as text.
QString fieldText(const QBaseLink& link, const QString& field)
{
    // The temperature cast is null for a link to an I/O, so the temperature fields may be asked
    // for zone rows only. The DMX record may be absent, and then the text says so.
    const auto* temperature = dynamic_cast<const MyBaseLinkTemperature*>(&link);
    const auto* dmx = dynamic_cast<const QParamLinkDmx*>(link.getParamLink());
    if (field == QLatin1String("timer"))
        return QString::number(link.getTimeTempo());
    // Two decimals are needed to tell a kept value from a rounded one: 101.75 would come back as
    // 101.80 if the widget's single decimal had been stored.
    if (field == QLatin1String("frequency"))
        return QString::number(link.getFrequency(), 'f', 2);
    // The three fields are compared as one text because they depend on each other: changing the
    // pulse must change the total as well.
    if (field == QLatin1String("pulses"))
        return QStringLiteral("%1/%2/%3").arg(link.getData1()).arg(link.getData2()).arg(link.getRiseTime());
    if (field == QLatin1String("data 1"))
        return QString::number(link.getData1());
    if (field == QLatin1String("data 2"))
        return QString::number(link.getData2());
    if (field == QLatin1String("value"))
        return QString::number(link.getValDimmer());
    if (field == QLatin1String("rise time"))
        return QString::number(link.getRiseTime());
    if (field == QLatin1String("temperature mode"))
        return QString::number(int(temperature->getModeTemperature()));
    if (field == QLatin1String("regulation mode"))
        return QString::number(int(temperature->getModeRegulation()));
    if (field == QLatin1String("heating"))
        return QString::number(temperature->getSetpointHeat(), 'f', 2);
    if (field == QLatin1String("cooling"))
        return QString::number(temperature->getSetpointCold(), 'f', 2);
    if (field == QLatin1String("DMX channel 1"))
        return dmx ? QString::number(dmx->getChannelValue(0)) : QStringLiteral("no record");
    if (field == QLatin1String("DMX mask"))
        return QString::number(link.getDmxMask());
    // Matches none of the expected texts, so a misspelt field name in the table fails the row.
    return QStringLiteral("unknown field");
}

// Changes the widget as a user would.
void editWidget(link_form& form, const QString& name, const QVariant& value)
{
    // The kind of widget decides how the variant is read. A button ignores the value and is
    // clicked, so a row for a button needs just some valid value. A widget of any other kind is
    // left unchanged, and the row then fails on its edited text.
    QWidget* widget = child<QWidget>(form, qPrintable(name));
    QVERIFY(widget);
    if (auto* time = qobject_cast<QTimeEdit*>(widget))
        time->setTime(value.toTime());
    else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(widget))
        decimal->setValue(value.toDouble());
    else if (auto* spin = qobject_cast<QSpinBox*>(widget))
        spin->setValue(value.toInt());
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setCurrentText(value.toString());
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->click();
}

} // namespace LinkFormTest

// Each row stores a value outside what a widget can show, names that widget, and gives the field's
// text before and after an edit. "stored" must be a name known to storeBeyond() and "field" one
// known to fieldText().
void TestLinkForm::storedValueKeptUntilEdited_data()
{
    QTest::addColumn<int>("outputType");
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("stored");
    // The widget that cannot show the stored value and says so.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("storedText");
    // Empty: the widget cannot be edited.
    QTest::addColumn<QVariant>("edit");
    QTest::addColumn<QString>("editedText");

    // Keeps the rows short and typed. The values are streamed in the order in which the columns
    // were added above; a change to one must be made to the other.
    const auto row = [](const char* name, int output, int module, QBaseLinkDefs::EnumCommand command,
                        const char* stored, const char* widget, const char* field, const char* storedText,
                        const QVariant& edit, const char* editedText) {
        QTest::newRow(name) << output << module << int(command) << QString::fromLatin1(stored)
                            << QString::fromLatin1(widget) << QString::fromLatin1(field)
                            << QString::fromLatin1(storedText) << edit << QString::fromLatin1(editedText);
    };
    using D = QBaseIoDefs;
    using C = QBaseLinkDefs;
    // 4000 seconds are 1:06:40, more than a field of minutes and seconds can show. After the edit,
    // 10 minutes give 600.
    row("shutter timer 4000 s, shown at most 59:59", D::TypeNepoIo, 0, C::CMDNEPOUP, "timer 4000 s", "timeEditVolet",
        "timer", "4000", QTime(0, 10, 0), "600");
    row("FM 101.75 MHz, shown with one decimal", D::TypeSoundIo, 0, C::CMDSNDFMSETFREQ, "101.75 MHz",
        "doubleSpinBoxFreq", "frequency", "101.75", 99.5, "99.50");
    row("FM 80 MHz, below the band", D::TypeSoundIo, 0, C::CMDSNDFMSETFREQ, "80.00 MHz", "doubleSpinBoxFreq",
        "frequency", "80.00", 104.2, "104.20");
    // The list has no step of 1250 ms. Choosing 2s stores 2000 / 50 = 40 in data 1.
    row("blinking period 1250 ms, not in the list", D::TypeLedIo, 0, C::CMDCLIGNO, "period 1250 ms", "comboBoxPeriod",
        "data 1", "25", QStringLiteral("2s"), "40");
    row("blinking high time 1250 ms, not in the list", D::TypeLedIo, 0, C::CMDCLIGNO, "high time 1250 ms",
        "comboBoxTimeRaise", "data 2", "25", QStringLiteral("750ms"), "15");
    // Only the pulse is edited, to 500 ms = 50. The pause stays 80, and the total is worked out
    // again for the one pulse that was stored: 50 + 80 = 130.
    row("pulse of 2500 ms, above 2000", D::TypeNepoIo, 0, C::CMDPULSEUP, "pulse 2500 ms", "spinBoxPulseRaise",
        "pulses", "250/80/330", 500, "50/80/130");
    row("pause of 2500 ms, above 2000", D::TypeNepoIo, 0, C::CMDPULSEUP, "pause 2500 ms", "spinBoxPulsePause",
        "pulses", "20/250/270", 300, "20/30/50");
    row("15 pulses, above 10", D::TypeNepoIo, 0, C::CMDPULSEUP, "15 pulses", "spinBoxPulseNumber", "pulses",
        "20/80/1500", 5, "20/80/500");
    // 150 divided by 20 + 80 is 1.5. Untouched, the total must stay 150; with 2 chosen it becomes
    // 200.
    row("a pulse total that is no whole count", D::TypeNepoIo, 0, C::CMDPULSEUP, "pulses 1.5", "spinBoxPulseNumber",
        "pulses", "20/80/150", 2, "20/80/200");
    // The relay's own timer cannot be changed, so there is no edit and the second pass is skipped.
    // The row checks that showing 5 s does not overwrite the stored 60.
    row("door-station relay timer 60 s, fixed 5 s shown", D::TypeTorBasicTempoIo, 0, C::CMDTEMPO, "timer 60 s",
        "teTempoTime", "timer", "60", QVariant(), "");
    row("timer 0 s, shown at least 1 s", D::TypeTorIo, 0, C::CMDTEMPO, "timer 0 s", "teTempoTime", "timer", "0",
        QTime(0, 2, 0), "120");
    row("dimmer value 150, above 100 %", D::TypeDimIo, 0, C::CMDVALDIM, "value 150", "spinBoxDimmerValue", "value",
        "150", 40, "40");
    row("timer dimmer value 150, above 100 %", D::TypeDimIo, 0, C::CMDTEMPOVAL, "value 150",
        "spinBoxTempoDimmerValue", "value", "150", 60, "60");
    row("volume 150, above 100 %", D::TypeSoundIo, 0, C::CMDSNDSETVOL, "value 150", "spinBoxDimmerValue", "value",
        "150", 30, "30");
    row("fan speed 7, not in the list", D::TypeFanIo, 0, C::CMDVALDIM, "speed 7", "comboBoxSpeed", "value", "7",
        QStringLiteral("Speed 2"), "2");
    // A step of 5 is reduced to a tick in a check box. Clicking it stores 0, and leaving it alone
    // must keep the 5.
    row("fan step 5, a check box", D::TypeFanIo, 0, C::CMDINC, "speed step 5", "checkBoxSpeedBox", "value", "5",
        QVariant(true), "0");
    // The list shows seconds while the link keeps a code: "2.0" is stored as 4. A code of 20 has
    // no entry among the 16.
    row("DALI fade code 20, not in the list", D::TypeDaliIo, QBaseModuleDefs::XSELU01, C::CMDVALDIM, "DALI fade 20",
        "comboBoxRiseTimeDali", "rise time", "20", QStringLiteral("2.0"), "4");
    row("DALI timer fade code 20, not in the list", D::TypeDaliIo, QBaseModuleDefs::XSELU01, C::CMDTEMPO,
        "DALI fade 20", "comboBoxTabTempoRiseTimeDali", "rise time", "20", QStringLiteral("2.0"), "4");
    // The value is shown by radio buttons, so the note sits on the page "tabMode" and the edit
    // names the button to click instead of a value.
    row("temperature mode 3, no button", ZoneOutput, 0, C::CMDSETMODETEMP, "temperature mode 3", "tabMode",
        "temperature mode", "3", QStringLiteral("radioButtonComfort"), "5");
    row("temperature mode unknown, shown automatic", ZoneOutput, 0, C::CMDSETMODETEMP, "temperature mode unknown",
        "tabMode", "temperature mode", "255", QStringLiteral("radioButtonFrost"), "6");
    // The unknown mode is shown as heating, the form's fallback. Pressing OK must not turn that
    // display into a stored heating mode.
    row("regulation mode unknown, shown heating", ZoneOutput, 0, C::CMDSETMODEREGUL, "regulation mode 4",
        "tabRegulation", "regulation mode", "4", QStringLiteral("radioButtonCooling"), "2");
    row("regulation mode 9, no button", ZoneOutput, 0, C::CMDSETMODEREGUL, "regulation mode 9", "tabRegulation",
        "regulation mode", "9", QStringLiteral("radioButtonMixed"), "3");
    row("heating set point 120, above 100", ZoneOutput, 0, C::CMDSETORDER, "heating 120.0", "doubleSpinBoxHeat",
        "heating", "120.00", 21.5, "21.50");
    row("cooling set point 24.25, shown with one decimal", ZoneOutput, 0, C::CMDSETORDER, "cooling 24.25",
        "doubleSpinBoxCool", "cooling", "24.25", 26.0, "26.00");
    // The limit of 200 belongs to the channel and not to the widget type, so the same 250 could be
    // shown on a channel with a higher limit.
    row("DMX channel value 250, above the channel's 200", D::TypeDmxIo, 0, C::CMDDMXVALDIM,
        "channel 1 at 250 of 200", "spinBoxChannel1", "DMX channel 1", "250", 100, "100");
    // No widget is named because the extra channel has no visible box to carry the note.
    // Untouched, the mask stays 129. Ticking channel 2 stores 1 + 2 = 3, so an edit writes the
    // visible boxes and drops channel 8.
    row("DMX mask naming channel 8 of 3", D::TypeDmxIo, 0, C::CMDDMXONOFF, "channel 8 of 3", "", "DMX mask", "129",
        QStringLiteral("checkBoxChannel2"), "3");
    row("DMX colour cycle 20 s, below 30 s", D::TypeDmxIo, 0, C::CMDDMXCOLORCYCLEONOFF, "cycle 20 s", "teTempoCycle",
        "rise time", "20", QTime(0, 5, 0), "300");
    row("colour cycle 900 s, above 10 min", D::TypeRgbwIo, 0, C::CMDCOLORCYCLEONOFF, "cycle 900 s",
        "teTempoCycleLuxa02", "rise time", "900", QTime(0, 2, 0), "120");
    row("RGBW timer 0 s, shown at least 1 s", D::TypeRgbwIo, 0, C::CMDDMXTEMPOVAL, "RGBW timer 0 s",
        "teTempoTimeLuxa02", "timer", "0", QTime(0, 1, 0), "60");
}

void TestLinkForm::storedValueKeptUntilEdited()
{
    QFETCH(int, outputType);
    QFETCH(int, moduleType);
    QFETCH(int, command);
    QFETCH(QString, stored);
    QFETCH(QString, widget);
    QFETCH(QString, field);
    QFETCH(QString, storedText);
    QFETCH(QVariant, edit);
    QFETCH(QString, editedText);

    // Two links stored alike: one accepted untouched, one edited.
    for (const bool editing : {false, true}) {
        if (editing && !edit.isValid())
            break;
        MyObxManager zoneProject;
        std::unique_ptr<QBaseIo> button;
        std::unique_ptr<QBaseLink> zoneLink;
        std::unique_ptr<Rig> rig;
        TestUserQuestion answers;
        // Plain pointers into whichever set of objects is built below. The owners are declared
        // before the form, so the form is destroyed first.
        QBaseLink* link = nullptr;
        MyObxManager* project = nullptr;
        QBaseIo* output = nullptr;
        // A zone is no I/O and cannot be built by a Rig. This branch must install its own answers,
        // which the Rig does for itself in the other one; output stays null because no zone row
        // needs it.
        if (outputType == ZoneOutput) {
            button = TestLinks::ioOfType(QBaseIoDefs::TypeInputIo, nullptr, 1);
            zoneLink.reset(zoneProject.CreateNewLinkItem(button.get(), zoneProject.createNewZone()));
            link = zoneLink.get();
            project = &zoneProject;
            answers.install();
        } else {
            rig = std::make_unique<Rig>(QBaseIoDefs::TypeInputIo, outputType, moduleType);
            link = rig->link.get();
            project = &rig->project;
            output = rig->output.get();
        }
        QVERIFY(link);
        link->setAction(QBaseLinkDefs::EnumCommand(command));
        storeBeyond(*link, output, stored);
        // The push modes of the button store a start of short push.
        QVERIFY(link->setTypeAction(QBaseLink::DEBCOURT));
        // Makes sure that the odd value really is on the link before the form opens. If the setter
        // had adjusted it, the rest of the test would prove nothing.
        QCOMPARE(fieldText(*link, field), storedText);
        // A text of the link's fields, compared as a whole after the untouched pass. It catches a
        // widget that rewrites a field other than the one the row is about.
        const QString before = TestObxProject::linkFields(*project, *link);

        link_form form(nullptr, link, project);
        // The field says that it cannot show the stored value.
        const QString note = widget.isEmpty() ? QString() : child<QWidget>(form, qPrintable(widget))->toolTip();
        if (editing) {
            // A text naming a button means a click on that button, whatever widget carries the
            // note. Other texts, such as "2s", fall through to editWidget() and are chosen in the
            // row's own widget.
            if (edit.userType() == QMetaType::QString && edit.toString().contains(QLatin1String("radioButton")))
                child<QRadioButton>(form, qPrintable(edit.toString()))->click();
            else if (edit.userType() == QMetaType::QString && edit.toString().startsWith(QLatin1String("checkBox")))
                child<QCheckBox>(form, qPrintable(edit.toString()))->click();
            else
                editWidget(form, widget, edit);
        }
        press(form, QDialogButtonBox::Ok);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        if (editing) {
            QCOMPARE(fieldText(*link, field), editedText);
        } else {
            // The single field is compared first because its message is easy to read; the
            // comparison of the whole link follows for side effects.
            QCOMPARE(fieldText(*link, field), storedText);
            QCOMPARE(TestObxProject::linkFields(*project, *link), before);
        }
        // The tooltip was read right after opening, so an edit that clears it does not matter.
        // Rows without a widget have no note to check.
        QVERIFY2(widget.isEmpty() || note.contains(QStringLiteral("cannot be shown")), qPrintable(note));
    }
}

// The link names a code that the project does not have. The form must show the gap as an entry of
// its own and not fall back to the first code, because OK would then store a different code
// without the user asking for it.
void TestLinkForm::missingInfraredCodeKept()
{
    Rig rig(QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeFyroIo);
    auto* emitter = dynamic_cast<QFyroIo*>(rig.output.get());
    for (const char* name : {"Power", "Volume up"}) {
        MyCodeIrClass code;
        code.setName(QString::fromLatin1(name));
        // A code needs two steps to be offered: it is added to the project, which gives its id,
        // and that id is listed on the emitter.
        const int id = rig.project.getGlobalData().addIrCode(code);
        emitter->addIrcodeIo(id);
    }
    rig.link->setAction(QBaseLinkDefs::CMDIRSENDCODE);
    auto* record = new QParamLinkIr();
    record->setLinkIdCode(4711);
    QVERIFY(rig.link->setParamLink(record));
    rig.link->setRiseTime(250);
    QVERIFY(rig.link->setTypeAction(QBaseLink::DEBCOURT));
    const QString before = TestObxProject::linkFields(rig.project, *rig.link);
    {
        link_form form(nullptr, rig.link.get(), &rig.project);
        auto* codes = child<QComboBox>(form, "comboBoxIRCode");
        // Two real codes and one entry for the missing one, which is current and carries 4711 as
        // its data. That is how OK can write the same id back.
        QCOMPARE(codes->count(), 3);
        QCOMPARE(codes->currentText(), QStringLiteral("Missing code (id 4711)"));
        QCOMPARE(codes->currentData().toInt(), 4711);
        press(form, QDialogButtonBox::Ok);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }
    QCOMPARE(TestObxProject::linkFields(rig.project, *rig.link), before);
    auto* kept = dynamic_cast<QParamLinkIr*>(rig.link->getParamLink());
    QVERIFY(kept);
    QCOMPARE(kept->getLinkIdCode(), 4711);

    // Another code chosen is stored.
    link_form form(nullptr, rig.link.get(), &rig.project);
    auto* codes = child<QComboBox>(form, "comboBoxIRCode");
    codes->setCurrentText(QStringLiteral("Volume up"));
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    auto* chosen = dynamic_cast<QParamLinkIr*>(rig.link->getParamLink());
    QVERIFY(chosen);
    // The id is compared with the data of the chosen entry, since the project gave out the number.
    // The line below rules out that the entry still carried the missing id.
    QCOMPARE(chosen->getLinkIdCode(), codes->currentData().toInt());
    QVERIFY(chosen->getLinkIdCode() != 4711);
}

// Covers the input half of the link: the type of push and the infrared key. The stored values may
// be ones the page cannot show, such as type 0 or key 0, and only an edit may replace them.
void TestLinkForm::inputSideKeptUntilEdited_data()
{
    QTest::addColumn<int>("inputType");
    QTest::addColumn<int>("storedType");
    QTest::addColumn<int>("storedKey");
    // Whether the input may act at the start of a short push.
    QTest::addColumn<bool>("startAllowed");
    // Buttons clicked, then the key chosen (0: none) and the command chosen (CMDNOACTION: none).
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("chosenKey");
    QTest::addColumn<int>("chosenCommand");
    QTest::addColumn<int>("typeAction");
    QTest::addColumn<int>("key");

    using D = QBaseIoDefs;
    using L = QBaseLink;
    const int none = QBaseLinkDefs::CMDNOACTION;
    const int on = QBaseLinkDefs::CMDON;
    // Type 0 is none of the four push types, so the page has to show something else. OK without an
    // edit keeps the 0.
    QTest::newRow("push, type 0, untouched") << int(D::TypeInputIo) << 0 << 0 << true << QStringList() << 0 << none
                                             << 0 << 0;
    QTest::newRow("push, type 0, end of push chosen") << int(D::TypeInputIo) << 0 << 0 << true
                                                      << QStringList({"cbEndOfPush"}) << 0 << none
                                                      << int(L::FINCOURT) << 0;
    // The push widgets are not touched here, but choosing another command is an edit as well: the
    // type shown on the page is then written and 0 becomes DEBCOURT.
    QTest::newRow("push, type 0, command changed") << int(D::TypeInputIo) << 0 << 0 << true << QStringList() << 0
                                                   << on << int(L::DEBCOURT) << 0;
    QTest::newRow("push, long push end, untouched") << int(D::TypeInputIo) << int(L::FINLONG) << 0 << true
                                                    << QStringList() << 0 << none << int(L::FINLONG) << 0;
    // The opening turns a start into an end of push where the input cannot act at the start.
    QTest::newRow("push, start not allowed") << int(D::TypeInputIo) << int(L::DEBCOURT) << 0 << false
                                             << QStringList() << 0 << none << int(L::FINCOURT) << 0;
    QTest::newRow("motion, type 0, untouched") << int(D::TypeMovIo) << 0 << 0 << true << QStringList() << 0 << none
                                               << 0 << 0;
    QTest::newRow("motion, type 0, end of push chosen") << int(D::TypeMovIo) << 0 << 0 << true
                                                        << QStringList({"cbEndOfPush"}) << 0 << none
                                                        << int(L::FINCOURT) << 0;
    // The key list has no entry for 0 and opens on key 1. Untouched, the link must keep 0 and not
    // take the key that happens to be shown.
    QTest::newRow("infrared, key 0, untouched") << int(D::TypeIrIo) << int(L::DEBCOURT) << 0 << true << QStringList()
                                                << 0 << none << int(L::DEBCOURT) << 0;
    QTest::newRow("infrared, key 0, key 5 chosen") << int(D::TypeIrIo) << int(L::DEBCOURT) << 0 << true
                                                   << QStringList() << 5 << none << int(L::DEBCOURT) << 5;
    QTest::newRow("infrared, key 7, untouched") << int(D::TypeIrIo) << int(L::FINCOURT) << 7 << true << QStringList()
                                                << 0 << none << int(L::FINCOURT) << 7;
    QTest::newRow("infrared, type 0, untouched") << int(D::TypeIrIo) << 0 << 3 << true << QStringList() << 0 << none
                                                 << 0 << 3;
    // The two halves are kept apart: editing the push type replaces the 0 by FINCOURT and leaves
    // key 3 as it was.
    QTest::newRow("infrared, type 0, end of push chosen") << int(D::TypeIrIo) << 0 << 3 << true
                                                          << QStringList({"cbEndOfPush"}) << 0 << none
                                                          << int(L::FINCOURT) << 3;
    QTest::newRow("on-change, off, untouched") << int(D::TypeTorIo) << int(L::TA_OUTPUT_RESET) << 0 << true
                                               << QStringList() << 0 << none << int(L::TA_OUTPUT_RESET) << 0;
    QTest::newRow("on-change, off, state change chosen") << int(D::TypeTorIo) << int(L::TA_OUTPUT_RESET) << 0 << true
                                                         << QStringList({"rbStateChange"}) << 0 << none
                                                         << int(L::TA_OUTPUT_CHANGE) << 0;
    // An on-change link stores only On, Off or State change: another type becomes On.
    QTest::newRow("on-change, other type, untouched") << int(D::TypeTorIo) << int(L::TA_DIRECT) << 0 << true
                                                      << QStringList() << 0 << none << int(L::TA_OUTPUT_SET) << 0;
}

void TestLinkForm::inputSideKeptUntilEdited()
{
    QFETCH(int, inputType);
    QFETCH(int, storedType);
    QFETCH(int, storedKey);
    QFETCH(bool, startAllowed);
    QFETCH(QStringList, clicks);
    QFETCH(int, chosenKey);
    QFETCH(int, chosenCommand);
    QFETCH(int, typeAction);
    QFETCH(int, key);
    Rig rig(inputType, QBaseIoDefs::TypeTorIo);
    QVERIFY(rig.link);
    // The permission belongs to push inputs. For inputs of another class the cast gives null and
    // the column has no effect.
    if (auto* push = dynamic_cast<QInputIo*>(rig.input.get()))
        push->setStartShortPushAllowed(startAllowed);
    rig.link->setAction(QBaseLinkDefs::CMDONOFF);
    if (storedType == QBaseLink::TA_DIRECT) {
        // Only a command of that family gives an on-change link another type.
        rig.link->setAction(QBaseLinkDefs::CMDDIRECTE);
        // Going back to on/off leaves the type that the direct command brought. The comparison
        // below confirms it before the form opens.
        rig.link->setAction(QBaseLinkDefs::CMDONOFF);
    } else {
        QVERIFY(rig.link->setTypeAction(QBaseLink::EnumTypeAction(storedType)));
    }
    QCOMPARE(int(rig.link->getTypeAction()), storedType);
    rig.link->setTouche(quint8(storedKey));
    // A stored link is one of its input's links; detached again before the rig goes.
    struct Attached
    {
        QBaseIo* input;
        QBaseLink* link;
        // Takes the link out of the input again without deleting it, as the rig still owns it.
        // Declared after the rig and before the form, this object is destroyed between the two:
        // the form has gone and the input still exists.
        ~Attached() { input->takeLink(link); }
    } attached{rig.input.get(), rig.link.get()};
    rig.input->addLink(attached.link);
    link_form form(nullptr, rig.link.get(), &rig.project);
    for (const QString& name : clicks) {
        auto* button = child<QAbstractButton>(form, qPrintable(name));
        // A disabled button would swallow the click and the row would pass or fail for the wrong
        // reason, so this is checked first and the message names the button.
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    if (chosenKey) {
        auto* keys = child<QComboBox>(form, "comboIrKey");
        // Looks the key up by its number and not by its position, so key 5 is found at index 4.
        keys->setCurrentIndex(keys->findData(chosenKey));
    }
    // The command comes after the clicks on the input page, and CMDNOACTION in a row leaves the
    // stored on/off command alone.
    if (chosenCommand != QBaseLinkDefs::CMDNOACTION)
        choose(form, QBaseLinkDefs::EnumCommand(chosenCommand));
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(int(rig.link->getTypeAction()), typeAction);
    QCOMPARE(int(rig.link->getTouche()), key);
}

// The test class has Q_OBJECT and is defined in a source file, so the code made by moc has to be
// included here, below the class. Without it the slots could not be found or linked.
AMBERVAULT_TEST_WIDGETS(TestLinkForm)
#include "tst_linkform.moc"
