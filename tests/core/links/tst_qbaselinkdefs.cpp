/*
 * Checks the command enumeration of QBaseLinkDefs and what a link does when it is handed each
 * command. A data table pairs every named code with its key, generic text, effect on the link's
 * type of action and class; one test replays the rows against both the static lookups and a fresh
 * link. A second table feeds in codes without a name, and the other tests look at the enumeration
 * itself, the translation context and storage in QVariant. Log output is part of the expected
 * result, so messages are either captured or announced beforehand, and the repeat budgets are
 * reset before every row.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/links/qbaselink.h"
#include "core/links/qbaselinkdefs.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QMetaEnum>
#include <QTranslator>
#include <QtTest>

namespace {

using CommandQBaseLinkDefs = QBaseLinkDefs::EnumCommand;

// What setAction() does to the type of action besides storing the command.
enum TypeEffect { Unchanged = -1, Refused = -2, Cleared = -3 };

// Fixes the base constructor's argument so that a test can declare a plain local link and start
// every data row from a new object.
class TestLinkQBaseLinkDefs : public TestLinkBase
{
public:
    TestLinkQBaseLinkDefs()
        : TestLinkBase(1)
    {
    }
};

// Collects every message while alive, so silent paths can be checked too.
class MessageCapture
{
public:
    MessageCapture()
    {
        // The list is static and outlives each capture, so it must be emptied here or the lines of
        // the preceding row would show up again. For the same reason captures cannot be nested: an
        // inner one would wipe what the outer one had gathered.
        s_messages.clear();
        m_previous = qInstallMessageHandler(&MessageCapture::handle);
    }
    // Puts back the handler that was active before, which under Qt Test is the framework's own;
    // ignoreMessage() depends on that one being installed.
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    QStringList messages() const { return s_messages; }

private:
    // Qt takes a plain function pointer without user data, hence a static function and a static
    // list. The severity is dropped, so a test sees only the text of a message.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { s_messages << message; }
    static QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};
QStringList MessageCapture::s_messages;

// Marks every text with the context it was looked up in.
class ContextTranslator : public QTranslator
{
public:
    // A QTranslator with no file loaded reports itself empty, and installTranslator() returns
    // false for an empty one. Without this override the QVERIFY in translationContext() would
    // fail.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Passing both values to one arg() call replaces them in a single pass, so a %1 inside the
        // source text would be left alone. Context QBaseLink with text On gives "[QBaseLink]On".
        return QStringLiteral("[%1]%2").arg(QLatin1String(context), QLatin1String(sourceText));
    }
};

// Appends one row; the values must be streamed in the order and with the exact types of the
// addColumn() calls in commands_data(). The code leads the row name, as in "14 CMDNEPOFCT", which
// keeps names unique. typeEffect holds either a negative TypeEffect or, when not negative, the
// type of action the link must end up with.
void addCommand(int value, const char* enumerator, const char* text, int typeEffect, int commandClass)
{
    QTest::addRow("%d %s", value, enumerator) << value << QByteArray(enumerator) << QString::fromUtf8(text)
                                              << typeEffect << commandClass;
}

} // namespace

class TestQBaseLinkDefs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises this name and runs it before each test function and again before each
    // data row. A slot ending in _data supplies the rows of the slot with the same stem.
    void init();
    void commands_data();
    void commands();
    void unassignedCodes_data();
    void unassignedCodes();
    void enumeration();
    void translationContext();
    void variants();
};

// Each case expects its own lines, whatever ran just before it.
void TestQBaseLinkDefs::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

// The table lists every enumerator once, and enumeration() pins their number, so a new command
// needs a row here and a new count there. Text, type and class are independent: CMDDIRECTE has no
// text yet derives type 7, and it has class 9 like commands that derive nothing.
void TestQBaseLinkDefs::commands_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("enumerator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("typeEffect");
    QTest::addColumn<int>("commandClass");

    // value, enumerator, generic text, type of action set by setAction, class
    addCommand(0, "CMDNOACTION", "???", Unchanged, 9);
    addCommand(1, "CMDONOFF", "On/Off alternated", Unchanged, 9);
    addCommand(2, "CMDON", "On", Unchanged, 9);
    addCommand(3, "CMDOFF", "Off", Unchanged, 9);
    addCommand(4, "CMDMAINT", "Maintain", 6, 10);
    addCommand(5, "CMDVALDIM", "Value", Unchanged, 9);
    addCommand(6, "CMDFCTDIM", "Dimmer function", 5, 8);
    addCommand(7, "CMDTEMPO", "Timer", Unchanged, 9);
    addCommand(8, "CMDDIRECTE", "???", 7, 9);
    addCommand(9, "CMDINVERSE", "???", 7, 9);
    addCommand(10, "CMDNEPOUP", "Up", Unchanged, 9);
    addCommand(11, "CMDNEPODOWN", "Down", Unchanged, 9);
    addCommand(12, "CMDNEPOMAINTUP", "Up with hold", 9, 10);
    addCommand(13, "CMDNEPOMAINTDOWN", "Down with hold", 9, 10);
    addCommand(14, "CMDNEPOFCT", "Shutter function", 10, 8);
    addCommand(15, "CMDVALDIMOFF", "Value/Off alternated", Unchanged, 9);
    addCommand(16, "CMDINC", "Increase", Unchanged, 9);
    addCommand(17, "CMDDEC", "Decrease", Unchanged, 9);
    addCommand(18, "CMDSENDSTR", "Send text", Unchanged, 9);
    addCommand(20, "CMDFCTDIMWITHVAL", "???", 5, 8);
    addCommand(23, "CMDSETAMBIANCE", "Execute scene", Unchanged, 9);
    addCommand(24, "CMDMEMOAMBIANCE", "Memorize scene", Unchanged, 9);
    addCommand(25, "CMDSNDSRC", "Selection source", Unchanged, 9);
    addCommand(26, "CMDSNDNEXTSRC", "Next source", Unchanged, 9);
    addCommand(27, "CMDSNDPREVSRC", "Previous source", Unchanged, 9);
    addCommand(28, "CMDSNDOFF", "Off", Unchanged, 9);
    addCommand(29, "CMDSNDFCTVOLUP", "Rise the volume", 12, 8);
    addCommand(30, "CMDSNDFCTVOLDOWN", "Lower the volume", 13, 8);
    addCommand(31, "CMDSNDSETVOL", "Volume", Unchanged, 9);
    addCommand(32, "CMDSNDSETVOLMUTE", "Volume/Off alternated", Unchanged, 9);
    addCommand(33, "CMDSNDFUNCVOL", "Volume function", 14, 8);
    addCommand(34, "CMDSNDFMSEEKUP", "Up seeking", Unchanged, 9);
    addCommand(35, "CMDSNDFMSEEKDOWN", "Down seeking", Unchanged, 9);
    addCommand(36, "CMDSNDFMSETFREQ", "Frequency", Unchanged, 9);
    addCommand(37, "CMDSNDFMSETSTAT", "Station", Unchanged, 9);
    addCommand(38, "CMDSNDFMNEXTSTAT", "Next station", Unchanged, 9);
    addCommand(39, "CMDSNDFMPREVSTAT", "Previous station", Unchanged, 9);
    addCommand(40, "CMDSNDPOPUP", "???", Unchanged, 9);
    addCommand(41, "CMDTEMPOVAL", "Timer", Unchanged, 9);
    addCommand(42, "CMDIRSENDCODE", "IR send code", Unchanged, 9);
    addCommand(43, "CMDIRDIM", "IR code maintain", 15, 8);
    addCommand(44, "CMDPULSE", "???", Unchanged, 9);
    addCommand(45, "CMDUSSHUTUP", "American shutter function raise", 16, 8);
    addCommand(46, "CMDUSSHUTDOWN", "American shutter function drop", 17, 8);
    addCommand(47, "CMDFCTUSSHUT", "American shutter function", 18, 8);
    addCommand(48, "CMDPULSEUP", "Up pulse", Unchanged, 9);
    addCommand(49, "CMDPULSEDOWN", "Down pulse", Unchanged, 9);
    addCommand(50, "CMDPROPODIRECT", "???", 7, 9);
    addCommand(51, "CMDPROPOINVERSE", "???", 7, 9);
    addCommand(52, "CMDREGULFAN", "???", 7, 9);
    addCommand(53, "CMDCOOLHEAT", "???", 7, 9);
    addCommand(54, "CMDSETORDER", "Setpoint value", Unchanged, 9);
    addCommand(55, "CMDSETMODETEMP", "Temperature mode", Unchanged, 9);
    addCommand(56, "CMDINCMODETEMP", "Increment temp. mode", Unchanged, 9);
    addCommand(57, "CMDDECMODETEMP", "Decrement temp. mode", Unchanged, 9);
    addCommand(58, "CMDFANMODE", "Automatic mode", Unchanged, 9);
    addCommand(60, "CMDFCTDIMUP", "Dimmer function raise", 19, 8);
    addCommand(61, "CMDFCTDIMDOWN", "Dimmer function drop", 20, 8);
    addCommand(62, "CMDCLIGNO", "Blinking", Unchanged, 9);
    addCommand(63, "CMDFUNCTION", "???", Unchanged, 9);
    addCommand(64, "CMDGSMCALL", "???", Unchanged, 9);
    addCommand(65, "CMDNEXTSCENE", "???", Unchanged, 9);
    addCommand(66, "CMDTMPDETECTOR", "???", Unchanged, 9);
    addCommand(67, "CMDDMXONOFF", "On/Off alternated", Unchanged, 9);
    addCommand(68, "CMDDMXON", "On", Unchanged, 9);
    addCommand(69, "CMDDMXOFF", "Off", Unchanged, 9);
    addCommand(70, "CMDDMXMAINT", "Maintain", 6, 10);
    addCommand(71, "CMDDMXVALDIM", "Color value", Unchanged, 9);
    addCommand(72, "CMDDMXFCTDIM", "Dimmer function", 5, 8);
    addCommand(73, "CMDDMXTEMPOVAL", "Timer", Unchanged, 9);
    addCommand(74, "CMDDMXVALDIMOFF", "Color value/Off alternated", Unchanged, 9);
    addCommand(75, "CMDDMXFCTDIMUP", "DMX function raise", 19, 8);
    addCommand(76, "CMDDMXFCTDIMDOWN", "DMX function drop", 20, 8);
    addCommand(77, "CMDDMXCOLORCYCLEONOFF", "Color cycle", Unchanged, 9);
    addCommand(78, "CMDBEO", "???", Unchanged, 9);
    addCommand(79, "CMDSNDON", "On", Unchanged, 9);
    addCommand(80, "CMDSTARTCAMERA", "Start camera", Unchanged, 9);
    addCommand(81, "CMDSTOPCAMERA", "Stop camera", Unchanged, 9);
    addCommand(82, "CMDSETMODEREGUL", "Regulation mode", Unchanged, 9);
    addCommand(83, "CMDINCMODEREGUL", "Increment regul. mode", Unchanged, 9);
    addCommand(84, "CMDDECMODEREGUL", "Decrement regul. mode", Unchanged, 9);
    addCommand(85, "CMDDIRECTMIX", "???", 7, 9);
    addCommand(86, "CMDPROPOMIX", "???", 7, 9);
    addCommand(87, "CMDSETCOLOR", "Send Color", Unchanged, 9);
    addCommand(88, "CMDNEPOPOS", "???", Unchanged, 9);
    addCommand(89, "CMDSNDPLAYPAUSE", "Play / Pause", Unchanged, 9);
    addCommand(90, "CMDSNDPLAY", "Play", Unchanged, 9);
    addCommand(91, "CMDSNDPAUSE", "Pause", Unchanged, 9);
    addCommand(92, "CMDSNDSTOP", "Stop", Unchanged, 9);
    // Refused commands have an enumerator but are treated by setAction() like an unknown code: the
    // action falls back to CMDNOACTION and one error line is logged.
    addCommand(93, "CMDSNDTOGGLEMUTE", "???", Refused, 9);
    addCommand(94, "CMDSNDSEEK", "???", Refused, 9);
    addCommand(98, "CMDCOLORCYCLEONOFF", "Color cycle", Unchanged, 9);
    addCommand(100, "CMDSNDFCTVOLSTOP", "???", Refused, 9);
    addCommand(102, "CMDSTARTVIDEONEXTFILE", "Start next video file", Unchanged, 9);
    // Cleared commands also end as CMDNOACTION, but silently; the absence of a log line is the
    // only difference from Refused.
    addCommand(103, "CMDLPGETSTATUS", "???", Cleared, 9);
    addCommand(104, "CMDLPSIMULPUSH", "???", Cleared, 9);
}

void TestQBaseLinkDefs::commands()
{
    QFETCH(int, value);
    QFETCH(QByteArray, enumerator);
    QFETCH(QString, text);
    QFETCH(int, typeEffect);
    QFETCH(int, commandClass);

    const CommandQBaseLinkDefs command = CommandQBaseLinkDefs(value);
    QCOMPARE(QByteArray(QMetaEnum::fromType<CommandQBaseLinkDefs>().valueToKey(value)), enumerator);
    QCOMPARE(QBaseLinkDefs::getActionTextGeneric(command), text);
    QCOMPARE(QBaseLink::isComplexAction(command), commandClass);

    // Start from a type of action that no command derives.
    TestLinkQBaseLinkDefs link;
    // Because DEBLONG is never a derived result, finding it afterwards proves that setAction()
    // left the type alone rather than setting it to the same value.
    QVERIFY(link.setTypeAction(QBaseLink::DEBLONG));
    QStringList messages;
    {
        // The inner block limits the capture to setAction() alone and restores the previous
        // handler before any comparison runs.
        MessageCapture capture;
        link.setAction(command);
        messages = capture.messages();
    }
    switch (typeEffect) {
    case Unchanged:
        QCOMPARE(int(link.getAction()), value);
        QCOMPARE(link.getTypeAction(), QBaseLink::DEBLONG);
        QCOMPARE(messages, QStringList());
        break;
    case Refused:
        QCOMPARE(link.getAction(), QBaseLinkDefs::CMDNOACTION);
        QCOMPARE(link.getTypeAction(), QBaseLink::DEBLONG);
        // Comparing the whole list demands exactly one line. For CMDSNDSEEK it must read "[ERROR]
        // action not handled 94".
        QCOMPARE(messages, QStringList{QStringLiteral("[ERROR] action not handled %1").arg(value)});
        break;
    case Cleared:
        QCOMPARE(link.getAction(), QBaseLinkDefs::CMDNOACTION);
        QCOMPARE(link.getTypeAction(), QBaseLink::DEBLONG);
        QCOMPARE(messages, QStringList());
        break;
    // Remaining values are real types of action. CMDMAINT, for example, must store 4 as action and
    // change the type from DEBLONG to 6.
    default:
        QCOMPARE(int(link.getAction()), value);
        QCOMPARE(int(link.getTypeAction()), typeEffect);
        QCOMPARE(messages, QStringList());
        break;
    }
    // Both getters must agree after every outcome, including those where the type was left
    // untouched.
    QCOMPARE(link.zv2_getTypeAction(), link.getTypeAction());
}

void TestQBaseLinkDefs::unassignedCodes_data()
{
    QTest::addColumn<int>("value");

    // The first nine values are all the gaps between 0 and 104; 105, 255 and -1 lie outside the
    // range on either side.
    for (int value : {19, 21, 22, 59, 95, 96, 97, 99, 101, 105, 255, -1})
        QTest::addRow("%d", value) << value;
}

void TestQBaseLinkDefs::unassignedCodes()
{
    QFETCH(int, value);

    const CommandQBaseLinkDefs command = CommandQBaseLinkDefs(value);
    // valueToKey() returns null when no enumerator has the value, so this fails as soon as one of
    // these codes gets a name.
    QVERIFY(!QMetaEnum::fromType<CommandQBaseLinkDefs>().valueToKey(value));
    QCOMPARE(QBaseLinkDefs::getActionTextGeneric(command), QStringLiteral("???"));
    QCOMPARE(QBaseLink::isComplexAction(command), int(QBaseLink::CommandSimple));

    TestLinkQBaseLinkDefs link;
    // Gives the link a real action and a derived type first. The checks below can then show that a
    // refused code resets the action while the earlier type, TA_SHUTTER_FUNCTION, stays.
    link.setAction(QBaseLinkDefs::CMDNEPOFCT);
    // Must come before the call that logs. Qt Test swallows the matching line and fails the test
    // if it never arrives, so this also proves that the message is written.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("[ERROR] action not handled %1").arg(value)));
    link.setAction(command);
    QCOMPARE(link.getAction(), QBaseLinkDefs::CMDNOACTION);
    QCOMPARE(link.getTypeAction(), QBaseLink::TA_SHUTTER_FUNCTION);
}

void TestQBaseLinkDefs::enumeration()
{
    const QMetaEnum meta = QMetaEnum::fromType<CommandQBaseLinkDefs>();
    QCOMPARE(QByteArray(meta.name()), QByteArray("EnumCommand"));
    // 105 codes from 0 to 104 minus the nine gaps tested in unassignedCodes() leave 96, the number
    // of rows in commands_data().
    QCOMPARE(meta.keyCount(), 96);
    for (int i = 0; i < meta.keyCount(); ++i) {
        QVERIFY2(QByteArray(meta.key(i)).startsWith("CMD"), meta.key(i));
        QVERIFY(meta.value(i) >= 0 && meta.value(i) <= 104);
    }
    QCOMPARE(meta.keyToValue("CMDSNDON"), 79);
}

void TestQBaseLinkDefs::translationContext()
{
    ContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString on = QBaseLinkDefs::getActionTextGeneric(QBaseLinkDefs::CMDSNDON);
    const QString timer = QBaseLinkDefs::getActionTextGeneric(QBaseLinkDefs::CMDDMXTEMPOVAL);
    const QString none = QBaseLinkDefs::getActionTextGeneric(QBaseLinkDefs::CMDDIRECTE);
    const QString outside = QBaseLinkDefs::getActionTextGeneric(CommandQBaseLinkDefs(120));
    // All texts are fetched before the first comparison, since a failing QCOMPARE returns at once;
    // this way the translator is already gone and cannot affect later tests.
    QCoreApplication::removeTranslator(&translator);

    // The context is QBaseLink although the function belongs to QBaseLinkDefs. Translations are
    // looked up by context, so a different one would no longer find entries filed under QBaseLink.
    QCOMPARE(on, QStringLiteral("[QBaseLink]On"));
    QCOMPARE(timer, QStringLiteral("[QBaseLink]Timer"));
    // Commands without a text stay untranslated.
    QCOMPARE(none, QStringLiteral("???"));
    QCOMPARE(outside, QStringLiteral("???"));
}

void TestQBaseLinkDefs::variants()
{
    const QVariant maintain = QVariant::fromValue(QBaseLinkDefs::CMDMAINT);
    QCOMPARE(maintain, QVariant::fromValue(QBaseLinkDefs::CMDMAINT));
    // CMDMAINT and CMDDMXMAINT share text, type 6 and class 10, so only their codes, 4 and 70, can
    // tell the variants apart.
    QVERIFY(maintain != QVariant::fromValue(QBaseLinkDefs::CMDDMXMAINT));
    QCOMPARE(maintain.value<CommandQBaseLinkDefs>(), QBaseLinkDefs::CMDMAINT);
    // The type name carries its scope here, whereas QMetaEnum::name() in enumeration() gives just
    // "EnumCommand".
    QCOMPARE(QByteArray(maintain.typeName()), QByteArray("QBaseLinkDefs::EnumCommand"));
    QVERIFY(QMetaType::type("QBaseLinkDefs::EnumCommand") != QMetaType::UnknownType);
}

// The moc include after this is needed because the Q_OBJECT class is declared in a source file,
// not in a header.
AMBERVAULT_TEST_GUILESS(TestQBaseLinkDefs)
#include "tst_qbaselinkdefs.moc"
