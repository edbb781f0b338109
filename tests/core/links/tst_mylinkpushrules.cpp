/*
 * Checks the rules that tie the push buttons of a link form to the chosen command and the kind of
 * input. Button states are written as short texts, turned into Buttons by pushButtonsOf and back
 * by pushText, so a data row reads as before and after. The main rule function changes the buttons
 * and the remembered previous command in place; the other tests cover the conversion between
 * buttons and type of action, and the values used on storing and opening.
 */
#include "core/links/mylinkpushrules.h"
#include "support/testmain.h"

#include <QtTest>

// Needed at global scope before the enum can be a column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(MyLinkPushRules::InputKind)

namespace TstLinkPushRules {
using MyLinkPushRules::Buttons;
using MyLinkPushRules::InputKind;
using PushCommand = QBaseLinkDefs::EnumCommand;

// Checked: "S" or "L" for the chosen push, then "E" end of push and "H"
// handle long push, "." when unchecked. Enabled: "s", "l", "e", "h" for the
// four buttons in that order, "." when disabled.
Buttons pushButtonsOf(const char* checked, const char* enabled)
{
    // Reads three characters of checked and four of enabled without looking at the length, so
    // shorter texts are not allowed. A character other than the expected letter counts as off.
    // "SE." with "sl.h" gives short push at its end, with the end button locked.
    Buttons result;
    result.longPush = checked[0] == 'L';
    result.endOfPush = checked[1] == 'E';
    result.handleLongPush = checked[2] == 'H';
    result.shortPushEnabled = enabled[0] == 's';
    result.longPushEnabled = enabled[1] == 'l';
    result.endOfPushEnabled = enabled[2] == 'e';
    result.handleLongPushEnabled = enabled[3] == 'h';
    return result;
}

// The reverse of pushButtonsOf, with a blank between the two groups. Comparing texts makes a
// failed check show which button differs.
QByteArray pushText(const Buttons& value)
{
    QByteArray result;
    result += value.longPush ? 'L' : 'S';
    result += value.endOfPush ? 'E' : '.';
    result += value.handleLongPush ? 'H' : '.';
    result += ' ';
    result += value.shortPushEnabled ? 's' : '.';
    result += value.longPushEnabled ? 'l' : '.';
    result += value.endOfPushEnabled ? 'e' : '.';
    result += value.handleLongPushEnabled ? 'h' : '.';
    return result;
}
} // namespace TstLinkPushRules

using namespace TstLinkPushRules;

class TestMyLinkPushRules : public QObject
{
    Q_OBJECT

private slots:
    void apply_data();
    void apply();
    void otherInputTakesNoRules();
    void showTypeAction_data();
    void showTypeAction();
    void typeActionRoundTrip_data();
    void typeActionRoundTrip();
    void longPushToStore_data();
    void longPushToStore();
    void openingTypeAction_data();
    void openingTypeAction();
};

void TestMyLinkPushRules::apply_data()
{
    // The columns must stand in the order in which the row helper streams its values.
    QTest::addColumn<InputKind>("kind");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("startShortAllowed");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("previous");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("previousAfter");

    const int onOff = QBaseLinkDefs::CMDONOFF;
    const int maintain = QBaseLinkDefs::CMDMAINT;
    const int function = QBaseLinkDefs::CMDFCTDIM;
    const int none = QBaseLinkDefs::CMDNOACTION;
    const auto row = [](const char* name, InputKind kind, bool forced, bool setting, bool startShort, int action,
                        int previous, const char* before, const char* after, int previousAfter) {
        const QByteArray from(before);
        QTest::newRow(name) << kind << forced << setting << startShort << action << previous << from
                            << QByteArray(after) << previousAfter;
    };
    const InputKind push = InputKind::PushButton;
    // With long push not handled, the long button is locked and the short push may still choose
    // between start and end.
    row("ordinary without long push", push, false, false, true, onOff, none, "S.. sleh", "S.. s.eh", none);
    // Once long push is handled, a short push can only act at its end: E is ticked and its button
    // locked, while the long button becomes available.
    row("ordinary, long push handled, short", push, false, false, true, onOff, none, "S.H sleh", "SEH sl.h", none);
    row("ordinary, long push handled, long", push, false, false, true, onOff, none, "L.H sleh", "L.H sleh", none);
    // Same result as the row before, but the handle button is locked too, because the long push is
    // not this link's to switch off.
    row("forced by another link", push, true, true, true, onOff, none, "S.H sleh", "SEH sl..", none);
    // A maintained command with long push in use moves to the long push: S.. becomes L.H, and only
    // the long and handle buttons stay enabled.
    row("maintained, setting on", push, false, true, true, maintain, none, "S.. sleh", "L.H .l.h", none);
    row("maintained, long push handled", push, false, false, true, maintain, none, "S.H sleh", "L.H .l.h", none);
    // Without long push the maintained command stays on the short push, and the choice of its end
    // is locked.
    row("maintained, no long push", push, false, false, true, maintain, none, "S.. sleh", "S.. s..h", none);
    // A function command locks all four buttons and ticks the handle button, leaving short push
    // without its end.
    row("function", push, false, false, true, function, none, "S.. sleh", "S.H ....", none);
    // Leaving a function clears the ticks that it left behind, here SEH to S.., and the previous
    // command turns to none so that the clearing happens once.
    row("ordinary after function resets once", push, false, false, true, onOff, function, "SEH ....", "S.. s.eh",
        none);
    // With the long push setting on there is nothing to clear: the ticks stay and the previous
    // command is kept as it was.
    row("ordinary after function, setting on", push, false, true, true, onOff, function, "SEH ....", "SEH sl.h",
        function);
    // When the start of a short push is not allowed, E is ticked and locked even though long push
    // is not handled.
    row("no start of short push", push, false, false, false, onOff, none, "S.. sleh", "SE. s..h", none);
    // That restriction concerns the short push alone, so a chosen long push passes unchanged.
    row("no start of short push, long", push, false, false, false, onOff, none, "L.H sleh", "L.H sleh", none);
    row("infrared key forced", InputKind::Infrared, true, false, true, onOff, none, "S.. sleh", "SEH sl..", none);
    row("infrared key free", InputKind::Infrared, false, false, true, onOff, none, "S.. sl.h", "S.. s.eh", none);
    row("infrared key maintained", InputKind::Infrared, false, true, true, maintain, none, "S.. sleh", "L.H .l.h",
        none);
    // A basic input has no long push: H is cleared and its button locked even with the setting on,
    // and a maintained command below leaves only the short button.
    row("basic input ordinary", InputKind::BasicInput, false, true, true, onOff, none, "S.H sleh", "S.. s.e.", none);
    row("basic input maintained", InputKind::BasicInput, false, true, true, maintain, none, "S.H sleh", "S.. s...",
        none);
    row("basic input function", InputKind::BasicInput, false, false, true, function, none, "S.. sleh", "S.H ....",
        none);
}

void TestMyLinkPushRules::apply()
{
    QFETCH(InputKind, kind);
    QFETCH(bool, forced);
    QFETCH(bool, setting);
    QFETCH(bool, startShortAllowed);
    QFETCH(int, action);
    QFETCH(int, previous);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, previousAfter);

    MyLinkPushRules::Input input;
    input.kind = kind;
    input.longPushForced = forced;
    input.longPushSetting = setting;
    input.pushInput = true;
    input.startShortPushAllowed = startShortAllowed;
    // The enabled group starts at offset 4, after three ticks and the blank.
    Buttons value = pushButtonsOf(before.constData(), before.constData() + 4);
    PushCommand previousAction = PushCommand(previous);
    // Buttons and previous command are both read and written by the call; true means that rules
    // exist for this kind of input.
    QVERIFY(MyLinkPushRules::apply(value, input, PushCommand(action), previousAction));
    QCOMPARE(pushText(value), after);
    QCOMPARE(int(previousAction), previousAfter);

    // The rules are stable: a second run with the same action changes nothing.
    const Buttons once = value;
    // The previous command goes in as the first run left it. In the row that resets, it is none by
    // now, so ticks made later would not be cleared again.
    QVERIFY(MyLinkPushRules::apply(value, input, PushCommand(action), previousAction));
    QCOMPARE(pushText(value), pushText(once));
}

// The answer is false and neither argument changes, although a refused start of short push and a
// previous function command would both alter the buttons of a push button.
void TestMyLinkPushRules::otherInputTakesNoRules()
{
    MyLinkPushRules::Input input;
    input.kind = InputKind::Other;
    input.pushInput = true;
    input.startShortPushAllowed = false;
    Buttons value = pushButtonsOf("L.H", "sleh");
    PushCommand previous = QBaseLinkDefs::CMDFCTDIM;
    QVERIFY(!MyLinkPushRules::apply(value, input, QBaseLinkDefs::CMDONOFF, previous));
    QCOMPARE(pushText(value), QByteArray("L.H sleh"));
    QCOMPARE(previous, QBaseLinkDefs::CMDFCTDIM);
}

void TestMyLinkPushRules::showTypeAction_data()
{
    QTest::addColumn<int>("typeAction");
    QTest::addColumn<bool>("withLongPush");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // The type of action sets the push and its end and leaves H alone for a short push: LEH
    // becomes S.H.
    QTest::newRow("start of short push") << int(QBaseLink::DEBCOURT) << true << QByteArray("LEH")
                                         << QByteArray("S.H");
    QTest::newRow("end of short push") << int(QBaseLink::FINCOURT) << true << QByteArray("L..") << QByteArray("SE.");
    // A long push ticks H as well, since it can't work without being handled: SE. becomes L.H.
    QTest::newRow("start of long push") << int(QBaseLink::DEBLONG) << true << QByteArray("SE.") << QByteArray("L.H");
    QTest::newRow("end of long push") << int(QBaseLink::FINLONG) << true << QByteArray("S..") << QByteArray("LEH");
    // The form has no long push to show, so the value is ignored and the short push stays chosen.
    QTest::newRow("long push on a motion form") << int(QBaseLink::FINLONG) << false << QByteArray("S..")
                                                << QByteArray("S..");
    QTest::newRow("gesture value leaves them") << int(QBaseLink::TA_NONE) << true << QByteArray("LE.")
                                               << QByteArray("LE.");
    QTest::newRow("comparison value leaves them") << int(QBaseLink::TA_VALUE_ABOVE) << true << QByteArray("S.H")
                                                  << QByteArray("S.H");
}

void TestMyLinkPushRules::showTypeAction()
{
    QFETCH(int, typeAction);
    QFETCH(bool, withLongPush);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    Buttons value = pushButtonsOf(before.constData(), "sleh");
    MyLinkPushRules::showTypeAction(value, QBaseLink::EnumTypeAction(typeAction), withLongPush);
    // The enabled half is expected unchanged: showing a stored value must not lock or free a
    // button.
    QCOMPARE(pushText(value), after + " sleh");
}

void TestMyLinkPushRules::typeActionRoundTrip_data()
{
    QTest::addColumn<QByteArray>("checked");
    QTest::addColumn<int>("typeAction");

    QTest::newRow("short, start") << QByteArray("S..") << int(QBaseLink::DEBCOURT);
    QTest::newRow("short, end") << QByteArray("SE.") << int(QBaseLink::FINCOURT);
    QTest::newRow("long, start") << QByteArray("L.H") << int(QBaseLink::DEBLONG);
    QTest::newRow("long, end") << QByteArray("LEH") << int(QBaseLink::FINLONG);
}

// Reads the type of action from the buttons, shows it on a fresh set and reads it again. Starting
// from S.. means that showTypeAction itself has to set each tick the value needs.
void TestMyLinkPushRules::typeActionRoundTrip()
{
    QFETCH(QByteArray, checked);
    QFETCH(int, typeAction);
    const Buttons value = pushButtonsOf(checked.constData(), "sleh");
    QCOMPARE(int(MyLinkPushRules::typeAction(value)), typeAction);
    Buttons shown = pushButtonsOf("S..", "sleh");
    MyLinkPushRules::showTypeAction(shown, QBaseLink::EnumTypeAction(typeAction), true);
    QCOMPARE(int(MyLinkPushRules::typeAction(shown)), typeAction);
}

void TestMyLinkPushRules::longPushToStore_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("handle");
    QTest::addColumn<bool>("stored");

    QTest::newRow("ordinary, unticked") << int(QBaseLinkDefs::CMDONOFF) << false << false;
    QTest::newRow("ordinary, ticked") << int(QBaseLinkDefs::CMDONOFF) << true << true;
    QTest::newRow("maintained, unticked") << int(QBaseLinkDefs::CMDMAINT) << false << false;
    // The two function commands store long push even when the box is not ticked; for the other
    // commands here the box decides.
    QTest::newRow("dimming function, unticked") << int(QBaseLinkDefs::CMDFCTDIM) << false << true;
    QTest::newRow("shutter function, unticked") << int(QBaseLinkDefs::CMDNEPOFCT) << false << true;
}

void TestMyLinkPushRules::longPushToStore()
{
    QFETCH(int, command);
    QFETCH(bool, handle);
    QFETCH(bool, stored);
    Buttons value;
    value.handleLongPush = handle;
    QCOMPARE(MyLinkPushRules::longPushToStore(PushCommand(command), value), stored);
}

// Only the start of a short push is replaced, by its end, and only when the start is not allowed.
// The other stored values are shown as they are.
void TestMyLinkPushRules::openingTypeAction_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("startShortAllowed");
    QTest::addColumn<int>("shown");

    QTest::newRow("start allowed") << int(QBaseLink::DEBCOURT) << true << int(QBaseLink::DEBCOURT);
    QTest::newRow("start refused") << int(QBaseLink::DEBCOURT) << false << int(QBaseLink::FINCOURT);
    QTest::newRow("end kept") << int(QBaseLink::FINCOURT) << false << int(QBaseLink::FINCOURT);
    QTest::newRow("long kept") << int(QBaseLink::DEBLONG) << false << int(QBaseLink::DEBLONG);
}

void TestMyLinkPushRules::openingTypeAction()
{
    QFETCH(int, stored);
    QFETCH(bool, startShortAllowed);
    QFETCH(int, shown);
    QCOMPARE(int(MyLinkPushRules::openingTypeAction(QBaseLink::EnumTypeAction(stored), startShortAllowed)), shown);
}

AMBERVAULT_TEST_APPLESS(TestMyLinkPushRules)
#include "tst_mylinkpushrules.moc"
