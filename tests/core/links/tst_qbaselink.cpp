/*
 * Checks what QBaseLink does for links of different kinds: storing command and type of action,
 * limiting times and modes, copying, owning parameter records, keeping conditions and reading its
 * identity block. Small subclasses supply the type of link, the ends and the master-table types
 * that the base reads through virtual getters or a setter. Many rules depend on order, such as a
 * command that brings its own type of action, so tests set the command before the type. Expected
 * log lines are announced before the call that writes them.
 */
#include "core/io/qdimio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qtorio.h"
#include "core/links/qbaselink.h"
#include "core/objects/qvarobj.h"
#include "core/params/myparamlinkaccessctrl.h"
#include "core/params/myparamlinkenv.h"
#include "core/params/myparamlinktext.h"
#include "core/params/qparamlinkcamera.h"
#include "core/params/qparamlinkdmx.h"
#include "core/params/qparamlinkir.h"
#include "core/params/qparamlinksetorder.h"
#include "core/params/qparamlinkstation.h"
#include "core/params/qparamlinkxpolu.h"
#include "support/teststreams.h"
#include "support/testlinks.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>
#include <typeinfo>

namespace {

using TypeAction = QBaseLink::EnumTypeAction;
using TypeLink = QBaseLink::EnumTypeLink;
using CommandQBaseLink = QBaseLinkDefs::EnumCommand;

// A link without ends whose type of link the test picks, which decides what setTypeAction accepts.
// The serial fills the low part of the absolute address.
class TestLinkQBaseLink : public TestLinkBase
{
public:
    explicit TestLinkQBaseLink(TypeLink typeLink = TL_NONE, quint32 serial = 7)
        : TestLinkBase(serial)
    {
        setTypeOfLink(typeLink);
    }
    // Hands everything to the base and sets no type of link itself, so what a copy holds has come
    // through the copying of the base.
    TestLinkQBaseLink(const TestLinkQBaseLink& other, quint32 serial)
        : TestLinkBase(other, serial)
    {
    }
};

// A link starting from an input, with the master-table input type the test gives.
class InputLink : public TestLinkBase
{
public:
    InputLink(QBaseIo* input, int zv2InputType)
        : TestLinkBase(3)
        , m_input(input)
        , m_zv2InputType(zv2InputType)
    {
    }
    QBaseIo* getInput() const override { return m_input; }
    int zv2_getInputType() const override { return m_zv2InputType; }

private:
    // Not owned and possibly null; the test keeps the input alive longer than the link.
    QBaseIo* m_input;
    int m_zv2InputType;
};

// Travels through the test data as int, which spares a metatype declaration.
enum InputKind { NoInput, PushButton, Infrared };

// A record whose destruction the test counts; its kind is the one given.
class CountedLinkParam : public QBaseParam
{
public:
    // The counter may be null when the test has no interest in deletions. The kind is free, so a
    // record can claim a kind that its class does not match.
    CountedLinkParam(qint32 kind, int* deletions)
        : m_deletions(deletions)
    {
        setParamType(kind);
    }
    ~CountedLinkParam() override
    {
        if (m_deletions)
            ++*m_deletions;
    }

private:
    // Points to a variable of the test function, which must outlive the record.
    int* m_deletions;
};

// A link whose two ends and master-table types the test chooses, for the
// where-used question.
class UsedLink : public TestLinkBase
{
public:
    UsedLink(QBaseIo* input, int inputType, QBaseIo* output, int outputType)
        : TestLinkBase(8)
        , m_input(input)
        , m_output(output)
        , m_inputType(inputType)
        , m_outputType(outputType)
    {
    }
    QBaseIo* getInput() const override { return m_input; }
    QBaseIo* getOutputIo() const override { return m_output; }
    int zv2_getInputType() const override { return m_inputType; }
    int zv2_getOutputType() const override { return m_outputType; }

private:
    // Both ends belong to the test and are only compared by address.
    QBaseIo* m_input;
    QBaseIo* m_output;
    int m_inputType;
    int m_outputType;
};

// The identity block of a link: MyZvIoObject version 1, type 59, absolute
// address, parent 0, then MyZvObject version 1, type 2, extended address.
QByteArray linkIdentityBlock(quint32 serial)
{
    // The type sits in the top byte and the serial in the lower 24 bits: 59 is 0x3B, so serial
    // 0x123456 gives 0x3B123456.
    const quint32 absolute = (59u << 24) | serial;
    return TestStreams::written([absolute](QDataStream& out) {
        // The casts fix the width of each field: 4 + 1 + 4 + 8 + 4 + 1 + 8 = 30 bytes. The type is
        // at offset 4, the address at 5, the embedded version at 17 and the extended address at
        // 22. The damaged blocks further down rely on these offsets.
        out << qint32(1) << quint8(59) << absolute << quint64(0) << qint32(1) << quint8(2) << quint64(absolute);
    });
}

// The placeholder takes the type that the link already holds, not the one being refused.
const char OnChangeWarning[] = "unexpected type action for on-change events %1";

} // namespace

class TestQBaseLink : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setTypeAction_data();
    void setTypeAction();
    void setTypeActionWithCommand_data();
    void setTypeActionWithCommand();
    void validateTypeAction_data();
    void validateTypeAction();
    void setTouche_data();
    void setTouche();
    void checkInputPushConfiguration_data();
    void checkInputPushConfiguration();
    void copy_data();
    void copy();
    void newLinkDefaults();
    void timing_data();
    void timing();
    void validateModes_data();
    void validateModes();
    void typeActionText_data();
    void typeActionText();
    void gesture();
    void copyTakesEverything();
    void copyDuplicatesRecords_data();
    void copyDuplicatesRecords();
    void duplicateParams_data();
    void duplicateParams();
    void paramRecordsOwned();
    void paramRecordsOfTheWrongSide();
    void conditionList();
    void replaceIoInConditions();
    void ifItemUsed_data();
    void ifItemUsed();
    void identityBlockRoundTrip();
    void identityBlockRefused_data();
    void identityBlockRefused();
    void metaTypes();
};

void TestQBaseLink::defaults()
{
    TestLinkQBaseLink link;
    QCOMPARE(link.getAction(), QBaseLinkDefs::CMDNOACTION);
    QCOMPARE(link.getTypeAction(), QBaseLink::TA_NONE);
    QCOMPARE(link.zv2_getTypeAction(), QBaseLink::TA_NONE);
    QCOMPARE(link.getTypeOfLink(), QBaseLink::TL_NONE);
    QCOMPARE(link.getTouche(), quint8(0));
}

void TestQBaseLink::setTypeAction_data()
{
    QTest::addColumn<int>("typeLink");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("stored");

    // A plain link stores on-change types too; the restriction works in one direction only.
    QTest::newRow("plain link: push") << int(QBaseLink::TL_NONE) << 0 << 1 << true;
    QTest::newRow("plain link: back to none") << int(QBaseLink::TL_NONE) << 3 << 0 << true;
    QTest::newRow("plain link: on-change type") << int(QBaseLink::TL_NONE) << 0 << 31 << true;
    QTest::newRow("I/O link: long push") << int(QBaseLink::TL_IO_IO) << 1 << 3 << true;
    QTest::newRow("analog link: value between") << int(QBaseLink::TL_ANALOG_INPUT) << 0 << 24 << true;
    // An on-change link accepts 30, 31 and 32. The rows with 29 and 33 test just outside that
    // range, and the row with 0 shows that it cannot go back to no type.
    QTest::newRow("on-change: set") << int(QBaseLink::TL_ON_CHANGE) << 0 << 30 << true;
    QTest::newRow("on-change: reset") << int(QBaseLink::TL_ON_CHANGE) << 30 << 31 << true;
    QTest::newRow("on-change: change") << int(QBaseLink::TL_ON_CHANGE) << 31 << 32 << true;
    QTest::newRow("on-change: push refused") << int(QBaseLink::TL_ON_CHANGE) << 0 << 1 << false;
    QTest::newRow("on-change: push refused, set kept") << int(QBaseLink::TL_ON_CHANGE) << 30 << 1 << false;
    QTest::newRow("on-change: none refused") << int(QBaseLink::TL_ON_CHANGE) << 32 << 0 << false;
    QTest::newRow("on-change: 29 refused") << int(QBaseLink::TL_ON_CHANGE) << 31 << 29 << false;
    QTest::newRow("on-change: 33 refused") << int(QBaseLink::TL_ON_CHANGE) << 31 << 33 << false;
}

void TestQBaseLink::setTypeAction()
{
    QFETCH(int, typeLink);
    QFETCH(int, before);
    QFETCH(int, type);
    QFETCH(bool, stored);

    TestLinkQBaseLink link{TypeLink(typeLink)};
    // Zero is the state of a new link and is not set here, because an on-change link would refuse
    // it.
    if (before != 0)
        QVERIFY(link.setTypeAction(TypeAction(before)));
    // Has to be announced before the call; an announced message that does not arrive fails the
    // test.
    if (!stored)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QString::fromLatin1(OnChangeWarning).arg(before)));
    QCOMPARE(link.setTypeAction(TypeAction(type)), stored);
    // A refused type leaves the earlier one in place: 30 stays 30 after a push type is refused.
    QCOMPARE(int(link.getTypeAction()), stored ? type : before);
    QCOMPARE(link.getAction(), QBaseLinkDefs::CMDNOACTION);
}

void TestQBaseLink::setTypeActionWithCommand_data()
{
    QTest::addColumn<int>("typeLink");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("storedCommand");
    QTest::addColumn<int>("storedType");
    QTest::addColumn<QString>("message");

    const int plain = QBaseLink::TL_IO_IO;
    const int onChange = QBaseLink::TL_ON_CHANGE;
    // Simple commands keep the type given by the caller: command 2 with type 3 stores both.
    QTest::newRow("simple command takes the type") << plain << 3 << 2 << true << 2 << 3 << QString();
    QTest::newRow("timer at end of push") << plain << 2 << 7 << true << 7 << 2 << QString();
    // Function and maintain commands override the caller: command 6 given with type 1 ends with
    // type 5, and the rows below show 14 giving 10, 4 giving 6 and 13 giving 9.
    QTest::newRow("function command keeps its own type") << plain << 1 << 6 << true << 6 << 5 << QString();
    QTest::newRow("shutter function") << plain << 2 << 14 << true << 14 << 10 << QString();
    QTest::newRow("maintain command keeps its own type") << plain << 1 << 4 << true << 4 << 6 << QString();
    QTest::newRow("shutter hold") << plain << 4 << 13 << true << 13 << 9 << QString();
    // Regulation commands are simple: the given type wins over the derived one.
    QTest::newRow("direct regulation takes the type") << plain << 1 << 8 << true << 8 << 1 << QString();
    // The result speaks for the type of action, not for the command: 93 is logged and stored as 0,
    // type 2 is stored, and the answer is true.
    QTest::newRow("refused command still sets the type")
        << plain << 2 << 93 << true << 0 << 2 << QStringLiteral("[ERROR] action not handled 93");
    // Also ends as command 0, but without a log line.
    QTest::newRow("cleared command") << plain << 4 << 104 << true << 0 << 4 << QString();
    QTest::newRow("on-change with its type") << onChange << 31 << 2 << true << 2 << 31 << QString();
    // The command is stored although the type is refused, so false does not mean that the link is
    // unchanged.
    QTest::newRow("on-change with a push type")
        << onChange << 1 << 2 << false << 2 << 0 << QString::fromLatin1(OnChangeWarning).arg(0);
}

void TestQBaseLink::setTypeActionWithCommand()
{
    QFETCH(int, typeLink);
    QFETCH(int, type);
    QFETCH(int, command);
    QFETCH(bool, result);
    QFETCH(int, storedCommand);
    QFETCH(int, storedType);
    QFETCH(QString, message);

    TestLinkQBaseLink link{TypeLink(typeLink)};
    // The two messages come at different levels, debug for the line starting with [ERROR] and
    // warning for the on-change one, and ignoreMessage matches the level too.
    if (!message.isEmpty())
        QTest::ignoreMessage(message.startsWith(QLatin1String("[ERROR]")) ? QtDebugMsg : QtWarningMsg,
                             qPrintable(message));
    QCOMPARE(link.setTypeAction(TypeAction(type), CommandQBaseLink(command)), result);
    QCOMPARE(int(link.getAction()), storedCommand);
    QCOMPARE(int(link.getTypeAction()), storedType);
}

void TestQBaseLink::validateTypeAction_data()
{
    // Valid values are 1 to 32 and 39. Values inside the range without a name, such as 8 and 27,
    // pass as well; the rows around 32 and 39 fix the limits.
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("valid");

    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("8, no name") << 8 << true;
    QTest::newRow("27, no name") << 27 << true;
    QTest::newRow("32") << 32 << true;
    QTest::newRow("33") << 33 << false;
    QTest::newRow("38") << 38 << false;
    QTest::newRow("39") << 39 << true;
    QTest::newRow("40") << 40 << false;
    QTest::newRow("255") << 255 << false;
}

void TestQBaseLink::validateTypeAction()
{
    QFETCH(int, raw);
    QFETCH(bool, valid);

    TypeAction out = QBaseLink::DEBLONG;
    QCOMPARE(QBaseLink::validateTypeAction(quint8(raw), out), valid);
    // Written for refused values too: 40 answers false and still leaves 40 in out, so a caller has
    // to look at the result before using it.
    QCOMPARE(int(out), raw);
}

void TestQBaseLink::setTouche_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("stored");

    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    // The highest offset accepted; 33 and above are stored as 0.
    QTest::newRow("32, the last key offset") << 32 << 32;
    QTest::newRow("33") << 33 << 0;
    QTest::newRow("255") << 255 << 0;
}

void TestQBaseLink::setTouche()
{
    QFETCH(int, touche);
    QFETCH(int, stored);

    TestLinkQBaseLink link;
    // A value other than 0 first, so that a refused offset is seen to reset the key and not to
    // keep the 5.
    link.setTouche(5);
    if (touche > 32)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Error Invalid key offset: %1 for ir link").arg(touche)));
    link.setTouche(quint8(touche));
    QCOMPARE(int(link.getTouche()), stored);
}

void TestQBaseLink::checkInputPushConfiguration_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("zv2InputType");
    QTest::addColumn<int>("longPush");

    // For these commands a push button must report long push, or the link could not tell a short
    // push from a long one. The value 8 is what getLongPush returns once it is on.
    for (int command : {6, 12, 13, 14, 43, 45, 46, 47, 60, 61, 72, 75, 76})
        QTest::addRow("command %d turns long push on", command) << command << int(PushButton) << 2 << 8;
    // Maintain-class and function-class commands the master handles without long push.
    for (int command : {4, 20, 29, 30, 33, 70, 2, 7})
        QTest::addRow("command %d leaves it", command) << command << int(PushButton) << 2 << 0;
    // The command would turn long push on, but an infrared input keeps its setting.
    QTest::newRow("infrared input left alone") << 14 << int(Infrared) << 2 << 0;
    // The same command and push button as in the first group; only the master-table type differs,
    // and that alone stops the change.
    QTest::newRow("input of another master-table type") << 14 << int(PushButton) << 5 << 0;
    // The value -1 marks the row that expects the error line instead of a change.
    QTest::newRow("no input") << 14 << int(NoInput) << 2 << -1;
}

void TestQBaseLink::checkInputPushConfiguration()
{
    QFETCH(int, command);
    QFETCH(int, input);
    QFETCH(int, zv2InputType);
    QFETCH(int, longPush);

    QInputIo pushButton(nullptr, 1);
    QIrIo infrared(nullptr, 2);
    // An infrared input is also a QInputIo, so the exemption cannot rest on a cast to that class
    // alone. The cast here gives both branches one type.
    QInputIo* io = input == Infrared ? static_cast<QInputIo*>(&infrared) : &pushButton;
    // Without an input, io still points to the push button, which lets the last check show that it
    // was not touched.
    InputLink link(input == NoInput ? nullptr : io, zv2InputType);
    link.setAction(CommandQBaseLink(command));
    if (longPush < 0)
        QTest::ignoreMessage(QtDebugMsg, "[ERROR] Input not found");
    link.checkInputPushConfiguration();
    // The marker -1 becomes 0 here, the value of an untouched input.
    QCOMPARE(int(io->getLongPush()), qMax(longPush, 0));
}

void TestQBaseLink::copy_data()
{
    QTest::addColumn<int>("typeLink");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("copiedType");

    QTest::newRow("I/O link at long push") << int(QBaseLink::TL_IO_IO) << 3 << 3;
    QTest::newRow("plain link without type") << int(QBaseLink::TL_NONE) << 0 << 0;
    // An on-change type can be copied only if the type of link is right by then, or if the copy
    // bypasses the check of the setter.
    QTest::newRow("on-change link on reset") << int(QBaseLink::TL_ON_CHANGE) << 31 << 31;
    // The copy holds what the source holds, silently: a zone link from an
    // output has no type of action yet, a maintain command brings 6.
    QTest::newRow("on-change link without type") << int(QBaseLink::TL_ON_CHANGE) << 0 << 0;
}

void TestQBaseLink::copy()
{
    QFETCH(int, typeLink);
    QFETCH(int, type);
    QFETCH(int, copiedType);

    TestLinkQBaseLink source{TypeLink(typeLink), 0x1234};
    // Set before the type, because a command can bring a type of its own.
    source.setAction(QBaseLinkDefs::CMDTEMPOVAL);
    if (type != 0)
        QVERIFY(source.setTypeAction(TypeAction(type)));
    source.setTouche(17);

    source.setInvertedTempo(true);
    // Created after the source is set up, so the empty list speaks for the copying alone.
    const TestLog::Lines log;
    const TestLinkQBaseLink copy(source, 0x4321);
    QCOMPARE(log.lines(), QStringList());
    // The copy is a link of its own.
    QCOMPARE(source.getAbsAddr(), (quint32(59) << 24) | 0x1234u);
    QCOMPARE(copy.getAbsAddr(), (quint32(59) << 24) | 0x4321u);
    QCOMPARE(int(copy.getTypeOfLink()), typeLink);
    QCOMPARE(int(copy.getTypeAction()), copiedType);
    // Read from the copy after a type was set, which shows that the type did not disturb the
    // command.
    QCOMPARE(copy.getAction(), QBaseLinkDefs::CMDTEMPOVAL);
    QCOMPARE(copy.getTouche(), quint8(17));
    QVERIFY(copy.getInvertedTempo());
}

void TestQBaseLink::newLinkDefaults()
{
    const TestLinkQBaseLink link(QBaseLink::TL_NONE, 0x123456);
    QCOMPARE(link.getAbsAddr(), 0x3B123456u);
    QCOMPARE(link.getZvIoObjType(), QBaseIoDefs::TypeLinkObj);
    QCOMPARE(link.getParentExtAddr(), quint64(0));
    // A link without ends is not valid.
    QVERIFY(!link.isValid());
    // The timer mode starts at 1 while the delay mode starts at 0, the same values that the two
    // validate functions fall back on.
    QCOMPARE(int(link.getModeTempo()), 1);
    QCOMPARE(int(link.getModeDelay()), 0);
    QCOMPARE(int(link.getTimeDelay()), 0);
    QCOMPARE(int(link.getTimeTempo()), 0);
    QVERIFY(!link.getInvertedTempo());
    QVERIFY(!link.getDelayHasElapsed());
    QCOMPARE(int(link.getModeMaint()), 0);
    QCOMPARE(int(link.getValDimmer()), 0);
    QCOMPARE(int(link.getRiseTime()), 0);
    QCOMPARE(int(link.getData1()), 0);
    QCOMPARE(int(link.getData2()), 0);
    QCOMPARE(int(link.getInputValue1()), 0);
    QCOMPARE(int(link.getInputValue2()), 0);
    QCOMPARE(link.getInputObjectType(), 0);
    QCOMPARE(link.getOutputObjectType(), 0);
    QCOMPARE(link.getParamType(), 0);
    QCOMPARE(link.getInputParamType(), 0);
    QVERIFY(!link.getParamLink());
    QVERIFY(!link.getParamLinkInput());
    QCOMPARE(link.getConditionCount(), 0);
    // With no ends to ask, the link shows the default icon and empty texts.
    QCOMPARE(link.getNodeIcon(true), QStringLiteral(":/Icons/DefaultIco"));
    QVERIFY(link.getInputLinkText().isEmpty());
    QVERIFY(link.getDmxChannelMaskText().isEmpty());
    QVERIFY(!link.getInput());
    QVERIFY(!link.getInputHorloge());
    QVERIFY(!link.getInputPeriodic());
    QVERIFY(!link.getOutputIo());
    QCOMPARE(link.zv2_getInputType(), 0);
    QCOMPARE(link.zv2_getOutputType(), 0);

    TestLinkQBaseLink writable;
    QDimIo dimmer(nullptr, 1);
    // The bare link has no place for an end, so both setters answer false even for a real dimmer.
    QVERIFY(!writable.setOutputIo(&dimmer));
    QVERIFY(!writable.setInputIo(&dimmer));
    // The data setters return the value that is now stored.
    QCOMPARE(int(writable.setData1(7)), 7);
    QCOMPARE(int(writable.setData2(9)), 9);
    // Reads the first data byte under another name: the 7 is the one given to setData1, so writing
    // one changes the other.
    QCOMPARE(int(writable.getSource()), 7);
    writable.setModeMaint(3);
    writable.setDelayHasElapsed(true);
    // Input values are signed, and a negative one comes back as it was.
    writable.setInputValue2(-4);
    QCOMPARE(int(writable.getModeMaint()), 3);
    QVERIFY(writable.getDelayHasElapsed());
    QCOMPARE(int(writable.getInputValue2()), -4);
}

void TestQBaseLink::timing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("stored");

    // The limit is 12 x 3600 = 43200 seconds. 50000 still fits in the 16-bit argument, so the cut
    // is made by the setter and not by the type.
    QTest::newRow("delay capped at 12 hours") << 0 << 50000 << 43200;
    QTest::newRow("delay of 12 hours") << 2 << 43200 << 43200;
    // Command 4 drops the delay altogether, while 70, a maintain command for DMX, keeps it.
    QTest::newRow("maintain keeps no delay") << 4 << 600 << 0;
    QTest::newRow("DMX maintain keeps its delay") << 70 << 600 << 600;
}

void TestQBaseLink::timing()
{
    QFETCH(int, command);
    QFETCH(int, delay);
    QFETCH(int, stored);

    TestLinkQBaseLink link;
    // The command comes first, since setTimeDelay looks at it to decide whether a delay is
    // allowed.
    link.setAction(CommandQBaseLink(command));
    QCOMPARE(int(link.setTimeDelay(quint16(delay))), stored);
    QCOMPARE(int(link.getTimeDelay()), stored);

    // A delay set before the command became 4 stays.
    TestLinkQBaseLink earlier;
    earlier.setTimeDelay(600);
    // The command does not clear a delay that is already there; the rule works only inside
    // setTimeDelay. It does set the type of action, to 6.
    earlier.setAction(QBaseLinkDefs::CMDMAINT);
    QCOMPARE(int(earlier.getTimeDelay()), 600);
    QCOMPARE(int(earlier.getTypeAction()), 6);
}

void TestQBaseLink::validateModes_data()
{
    QTest::addColumn<bool>("tempo");
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("valid");

    // Delay modes run from 0 to 3 without a gap; a refused value becomes 0.
    for (int raw : {0, 1, 2, 3})
        QTest::addRow("delay mode %d", raw) << false << raw << raw << true;
    QTest::newRow("delay mode 4") << false << 4 << 0 << false;
    QTest::newRow("delay mode 255") << false << 255 << 0 << false;
    // Timer modes have a gap: 0, 1 and 4 are valid, 2 and 3 are not. A refused value becomes 1,
    // not 0.
    for (int raw : {0, 1, 4})
        QTest::addRow("timer mode %d", raw) << true << raw << raw << true;
    QTest::newRow("timer mode 2") << true << 2 << 1 << false;
    QTest::newRow("timer mode 3") << true << 3 << 1 << false;
    QTest::newRow("timer mode 5") << true << 5 << 1 << false;
}

void TestQBaseLink::validateModes()
{
    QFETCH(bool, tempo);
    QFETCH(int, raw);
    QFETCH(int, stored);
    QFETCH(bool, valid);

    if (!valid)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 not handled %2")
                                                          .arg(tempo ? QStringLiteral("EnumModeTempo")
                                                                     : QStringLiteral("EnumModeDelay"))
                                                          .arg(raw)));
    if (tempo) {
        // Starts away from the fallback, so a refused value must really be overwritten: raw 2
        // turns mode 4 into 1. The delay branch does the same with mode 3 and fallback 0.
        QBaseLink::EnumModeTempo mode = QBaseLink::TempoMode4;
        QCOMPARE(QBaseLink::validateModeTempo(quint8(raw), mode), valid);
        QCOMPARE(int(mode), stored);
    } else {
        QBaseLink::EnumModeDelay mode = QBaseLink::DelayMode3;
        QCOMPARE(QBaseLink::validateModeDelay(quint8(raw), mode), valid);
        QCOMPARE(int(mode), stored);
    }
}

void TestQBaseLink::typeActionText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");

    // The start of a push has no text, so the link shows nothing extra for the usual case. Types 6
    // and 30 have none either.
    QTest::newRow("1") << 1 << QString();
    QTest::newRow("2") << 2 << QStringLiteral("end of push");
    QTest::newRow("3") << 3 << QStringLiteral("long push");
    QTest::newRow("4") << 4 << QStringLiteral("end of long push");
    QTest::newRow("6") << 6 << QString();
    QTest::newRow("21") << 21 << QStringLiteral("Value above");
    QTest::newRow("22") << 22 << QStringLiteral("Value under");
    QTest::newRow("23") << 23 << QStringLiteral("Value equal");
    QTest::newRow("24") << 24 << QStringLiteral("Value between");
    QTest::newRow("25") << 25 << QStringLiteral("function");
    QTest::newRow("30") << 30 << QString();
}

void TestQBaseLink::typeActionText()
{
    QFETCH(int, type);
    QFETCH(QString, text);

    TestLinkQBaseLink link;
    // Works for all rows because a plain link has no limit on the type; an on-change link would
    // refuse most of these.
    QVERIFY(link.setTypeAction(TypeAction(type)));
    QCOMPARE(link.getTypeActionText(), text);
}

void TestQBaseLink::gesture()
{
    TestLinkQBaseLink link;
    // The gesture has no field of its own: it is kept in the first input value, so each of the two
    // setters changes what the other getter returns.
    link.setGesture(MyZvEnum::GestureType(5));
    QCOMPARE(int(link.getGesture()), 5);
    QCOMPARE(int(link.getInputValue1()), 5);
    link.setInputValue1(7);
    // The text must match to the last character, including the blank at its end. An unknown
    // gesture such as 7 reads as 0, with this warning.
    QTest::ignoreMessage(QtWarningMsg, "gesture not handled reset to UP ");
    QCOMPARE(int(link.getGesture()), 0);
}

void TestQBaseLink::copyTakesEverything()
{
    TestLinkQBaseLink source{QBaseLink::TL_IO_IO, 0x10};
    // Each value set from here on differs from that of a new link, so a member forgotten in the
    // copying shows up as its default.
    source.setAction(QBaseLinkDefs::CMDTEMPOVAL);
    QVERIFY(source.setTypeAction(QBaseLink::FINCOURT));
    source.setTimeDelay(65);
    source.setTimeTempo(90);
    source.setModeTempo(QBaseLink::TempoMode4);
    source.setInvertedTempo(true);
    source.setModeDelay(QBaseLink::DelayMode2);
    source.setDelayHasElapsed(true);
    source.setModeMaint(3);
    // The raw setter stores the 200 as given, and getValDimmer returns it unscaled.
    source.setValDimmerRaw(200);
    source.setRiseTime(12);
    source.setTouche(9);
    source.setData1(0x5c);
    source.setData2(0x12);
    source.setInputValue1(-3);
    source.setInputValue2(40);
    // Declared after the link and only pointed to by its condition; the condition is read while
    // both are alive.
    QVarObj variable(3u);
    source.addToCondition(MyCondition(&variable));

    const TestLinkQBaseLink copy(source, 0x11);
    QCOMPARE(copy.getAbsAddr(), (59u << 24) | 0x11u);
    // The extended address must follow the new serial as well. Only its lower 32 bits are
    // compared, the part that holds the absolute address.
    QCOMPARE(copy.getExtendedAddr() & 0xFFFFFFFFu, quint64((59u << 24) | 0x11u));
    QCOMPARE(source.getAbsAddr(), (59u << 24) | 0x10u);
    QCOMPARE(copy.getAction(), QBaseLinkDefs::CMDTEMPOVAL);
    QCOMPARE(copy.getTypeAction(), QBaseLink::FINCOURT);
    QCOMPARE(copy.getTypeOfLink(), QBaseLink::TL_IO_IO);
    QCOMPARE(int(copy.getTimeDelay()), 65);
    QCOMPARE(int(copy.getTimeTempo()), 90);
    QCOMPARE(copy.getModeTempo(), QBaseLink::TempoMode4);
    QVERIFY(copy.getInvertedTempo());
    QCOMPARE(copy.getModeDelay(), QBaseLink::DelayMode2);
    QVERIFY(copy.getDelayHasElapsed());
    QCOMPARE(int(copy.getModeMaint()), 3);
    QCOMPARE(int(copy.getValDimmer()), 200);
    QCOMPARE(int(copy.getRiseTime()), 12);
    QCOMPARE(int(copy.getTouche()), 9);
    QCOMPARE(int(copy.getData1()), 0x5c);
    QCOMPARE(int(copy.getData2()), 0x12);
    QCOMPARE(int(copy.getInputValue1()), -3);
    QCOMPARE(int(copy.getInputValue2()), 40);
    QCOMPARE(copy.getConditionCount(), 1);
    // The condition is copied, but the copy points to the same variable, which belongs to neither
    // link.
    QCOMPARE(copy.getConditionConst(0).getInputVar(), &variable);
}

void TestQBaseLink::copyDuplicatesRecords_data()
{
    QTest::addColumn<bool>("outputSide");
    QTest::addColumn<int>("kind");

    // Two records for each side, since the output record and the input record are held and copied
    // separately.
    QTest::newRow("infrared code") << true << int(QBaseParam::ParamKindLinkIr);
    QTest::newRow("set points") << true << int(QBaseParam::ParamKindLinkSetOrder);
    QTest::newRow("thresholds") << false << int(QBaseParam::ParamKindLinkEnv);
    QTest::newRow("access card") << false << int(QBaseParam::ParamKindLinkAccessCtrl);
}

void TestQBaseLink::copyDuplicatesRecords()
{
    QFETCH(bool, outputSide);
    QFETCH(int, kind);

    TestLinkQBaseLink source;
    // Created with new and not deleted here, because the link takes ownership when the setter
    // accepts it. The pointer is kept to compare addresses later.
    QBaseParam* record = nullptr;
    switch (kind) {
    case QBaseParam::ParamKindLinkIr: {
        auto* ir = new QParamLinkIr();
        ir->setLinkIdCode(33);
        record = ir;
        break;
    }
    case QBaseParam::ParamKindLinkSetOrder: {
        auto* setOrder = new QParamLinkSetOrder();
        setOrder->setSetPointHeating(19.0);
        setOrder->setSetPointCooling(27.5);
        record = setOrder;
        break;
    }
    case QBaseParam::ParamKindLinkEnv: {
        auto* env = new MyParamLinkEnv();
        env->setAnalogDoubleFrom(40.5);
        env->setAnalogUintTo(2000);
        env->setUseWindAngle(true);
        record = env;
        break;
    }
    default: {
        auto* card = new MyParamLinkAccessCtrl();
        card->setUuid(QByteArray::fromHex("0a0b"));
        record = card;
        break;
    }
    }
    // The flag picks the setter that accepts this kind; the other side would refuse it.
    QVERIFY(outputSide ? source.setParamLink(record) : source.setParamLinkInput(record));

    const TestLinkQBaseLink copy(source, 9);
    const QBaseParam* copied = outputSide ? copy.getParamLink() : copy.getParamLinkInput();
    QVERIFY(copied);
    // Both links free their records, so a shared pointer would be deleted twice.
    QVERIFY(copied != record);
    QCOMPARE(copied->getParamType(), qint32(kind));
    switch (kind) {
    case QBaseParam::ParamKindLinkIr:
        QCOMPARE(dynamic_cast<const QParamLinkIr*>(copied)->getLinkIdCode(), 33);
        break;
    case QBaseParam::ParamKindLinkSetOrder:
        // Both set points are checked, with different values, so that swapping them in the copy
        // would fail.
        QCOMPARE(dynamic_cast<const QParamLinkSetOrder*>(copied)->getSetPointHeating(), 19.0);
        QCOMPARE(dynamic_cast<const QParamLinkSetOrder*>(copied)->getSetPointCooling(), 27.5);
        break;
    case QBaseParam::ParamKindLinkEnv:
        QCOMPARE(dynamic_cast<const MyParamLinkEnv*>(copied)->analogDoubleFrom(), 40.5);
        QCOMPARE(int(dynamic_cast<const MyParamLinkEnv*>(copied)->analogUintTo()), 2000);
        QVERIFY(dynamic_cast<const MyParamLinkEnv*>(copied)->getUseWindAngle());
        break;
    default:
        // A copied access-control link has no card until one is picked.
        QVERIFY(copy.getAccessCardUuid().isEmpty());
        // The card of the source stays, so emptying happens in the copy alone.
        QCOMPARE(source.getAccessCardUuid(), QByteArray::fromHex("0a0b"));
        break;
    }
}

void TestQBaseLink::duplicateParams_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("mislabelled");
    QTest::addColumn<QString>("message");

    // The number is the kind stored in the record, which tells duplicateParams the class to build.
    QTest::newRow("xpolu") << 15 << false << QString();
    QTest::newRow("infrared") << 16 << false << QString();
    QTest::newRow("camera") << 17 << false << QString();
    QTest::newRow("DMX") << 18 << false << QString();
    QTest::newRow("set points") << 19 << false << QString();
    QTest::newRow("station") << 20 << false << QString();
    QTest::newRow("thresholds") << 22 << false << QString();
    QTest::newRow("access card") << 24 << false << QString();
    QTest::newRow("text") << 26 << false << QString();
    // A kind that has no class of its own among the link records; only its base part is copied.
    QTest::newRow("another kind") << 8 << false << QString();
    // The kind alone is not trusted: a record labelled 20 whose class is another gives a warning
    // and no copy.
    QTest::newRow("station kind on another class")
        << 20 << true << QStringLiteral("Link record of kind 20 is not a QParamLinkStation, not copied");
    QTest::newRow("DMX kind on another class")
        << 18 << true << QStringLiteral("Link record of kind 18 is not a QParamLinkDmx, not copied");
    // No warning here, because nothing is read from the source: the result is a new empty card
    // record whatever the class.
    QTest::newRow("access-card kind on another class") << 24 << true << QString();
}

void TestQBaseLink::duplicateParams()
{
    QFETCH(int, kind);
    QFETCH(bool, mislabelled);
    QFETCH(QString, message);

    std::unique_ptr<QBaseParam> record;
    if (mislabelled || kind == 8) {
        // No deletion is counted in this test, hence the null counter.
        record = std::make_unique<CountedLinkParam>(kind, nullptr);
    } else {
        switch (kind) {
        case 15: {
            auto typed = std::make_unique<QParamLinkXpolu>();
            typed->setSelectedColor(Qt::green);
            record = std::move(typed);
            break;
        }
        case 16: {
            auto typed = std::make_unique<QParamLinkIr>();
            typed->setLinkIdCode(12);
            record = std::move(typed);
            break;
        }
        case 17:
            record = std::make_unique<QParamLinkCamera>();
            break;
        case 18: {
            auto typed = std::make_unique<QParamLinkDmx>();
            typed->setDmxMask(0x05);
            typed->setChannelValue(2, 80);
            record = std::move(typed);
            break;
        }
        case 19:
            record = std::make_unique<QParamLinkSetOrder>();
            break;
        case 20: {
            auto typed = std::make_unique<QParamLinkStation>();
            MyStationClass station;
            station.setName(QStringLiteral("Jazz"));
            typed->setStation(station);
            record = std::move(typed);
            break;
        }
        case 22:
            record = std::make_unique<MyParamLinkEnv>();
            break;
        case 24: {
            auto typed = std::make_unique<MyParamLinkAccessCtrl>();
            typed->setUuid("card");
            record = std::move(typed);
            break;
        }
        // Reached by kind 26 only, since kind 8 and the mislabelled records were built above.
        default: {
            auto typed = std::make_unique<MyParamLinkText>();
            QExplicitlySharedDataPointer<MyTextItem> item(new MyTextItem);
            item->setCurrentText(QStringLiteral("Hello"));
            typed->setItemText(item);
            record = std::move(typed);
            break;
        }
        }
    }
    // Set for every record, so the check at the end shows whether the base part was copied along
    // with the fields of the class.
    record->setVersion(4);

    if (!message.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    // The caller owns the result, which is why it goes straight into a unique_ptr.
    const std::unique_ptr<QBaseParam> copy(QBaseLink::duplicateParams(record.get()));
    if (!message.isEmpty()) {
        QVERIFY(!copy);
        // Nothing more can be checked on a null copy, and the lines below would dereference it.
        return;
    }
    QVERIFY(copy);
    QVERIFY(copy.get() != record.get());
    QCOMPARE(copy->getParamType(), qint32(kind));
    switch (kind) {
    case 15:
        // Compares content through the operator of the class; the addresses were already shown to
        // differ.
        QVERIFY(*dynamic_cast<QParamLinkXpolu*>(copy.get()) == *dynamic_cast<QParamLinkXpolu*>(record.get()));
        break;
    case 16:
        QVERIFY(*dynamic_cast<QParamLinkIr*>(copy.get()) == *dynamic_cast<QParamLinkIr*>(record.get()));
        break;
    case 18:
        QVERIFY(*dynamic_cast<QParamLinkDmx*>(copy.get()) == *dynamic_cast<QParamLinkDmx*>(record.get()));
        break;
    case 20:
        QVERIFY(*dynamic_cast<QParamLinkStation*>(copy.get()) == *dynamic_cast<QParamLinkStation*>(record.get()));
        break;
    case 24:
        // Always a new, empty card record.
        QVERIFY(dynamic_cast<MyParamLinkAccessCtrl*>(copy.get()));
        QVERIFY(dynamic_cast<MyParamLinkAccessCtrl*>(copy.get())->getUuid().isEmpty());
        // Leaves before the version check, as the new card record is not a copy of the old one.
        return;
    case 26:
        QCOMPARE(dynamic_cast<MyParamLinkText*>(copy.get())->itemText(),
                 dynamic_cast<MyParamLinkText*>(record.get())->itemText());
        break;
    case 8: {
        // Only the base part of a record of another kind.
        const QBaseParam& base = *copy;
        // On a reference to a polymorphic class typeid gives the real type of the object, so this
        // shows that the CountedLinkParam part is gone.
        QCOMPARE(typeid(base), typeid(QBaseParam));
        break;
    }
    // Camera, set points and thresholds end here, with kind and version compared but not their own
    // fields.
    default:
        break;
    }
    QCOMPARE(copy->getVersion(), quint32(4));
    // A null record gives a null copy, so callers need not test for it first.
    QVERIFY(!QBaseLink::duplicateParams(nullptr));
}

void TestQBaseLink::paramRecordsOwned()
{
    // Stands outside the inner block, so deletions made by the destructor of the link can still be
    // counted.
    int deletions = 0;
    {
        TestLinkQBaseLink link;
        auto* first = new CountedLinkParam(QBaseParam::ParamKindLinkIr, &deletions);
        QVERIFY(link.setParamLink(first));
        // Giving the same record again must not free it, or the link would be left with a dangling
        // pointer.
        QVERIFY(link.setParamLink(first));
        QCOMPARE(deletions, 0);
        QCOMPARE(link.getParamType(), qint32(QBaseParam::ParamKindLinkIr));
        // Replacing frees the old record, which brings the count to 1; deleting the new one below
        // brings it to 2.
        QVERIFY(link.setParamLink(new CountedLinkParam(QBaseParam::ParamKindLinkDmx, &deletions)));
        QCOMPARE(deletions, 1);
        link.deleteParamLink();
        QCOMPARE(deletions, 2);
        QCOMPARE(link.getParamType(), 0);

        // The input side frees what it held too.
        QVERIFY(link.setParamLinkInput(new CountedLinkParam(QBaseParam::ParamKindLinkEnv, &deletions)));
        // Replaces the thresholds, count 3. The text kind is accepted on the input side here and
        // on the output side below.
        QVERIFY(link.setParamLinkInput(new CountedLinkParam(QBaseParam::ParamKindLinkText, &deletions)));
        QCOMPARE(deletions, 3);
        QCOMPARE(link.getInputParamType(), qint32(QBaseParam::ParamKindLinkText));
        // The link now holds one record on each side, so its end takes the count from 3 to 5.
        QVERIFY(link.setParamLink(new CountedLinkParam(QBaseParam::ParamKindLinkText, &deletions)));
    }
    // The destructor frees both.
    QCOMPARE(deletions, 5);
}

void TestQBaseLink::paramRecordsOfTheWrongSide()
{
    int deletions = 0;
    TestLinkQBaseLink link;
    QVERIFY(link.setParamLink(new CountedLinkParam(QBaseParam::ParamKindLinkIr, &deletions)));
    // Can live on the stack because a refused record stays with the caller. If the link took it,
    // it would be deleted twice.
    CountedLinkParam thresholds(QBaseParam::ParamKindLinkEnv, &deletions);
    QTest::ignoreMessage(QtWarningMsg, "Link record of kind 22 belongs to the input side, refused as output record");
    QVERIFY(!link.setParamLink(&thresholds));
    // The refusal happens before the old record is freed, so the infrared one is still there.
    QCOMPARE(link.getParamType(), qint32(QBaseParam::ParamKindLinkIr));

    CountedLinkParam station(QBaseParam::ParamKindLinkStation, &deletions);
    QTest::ignoreMessage(QtWarningMsg, "Link record of kind 20 belongs to the output side, refused as input record");
    QVERIFY(!link.setParamLinkInput(&station));
    QVERIFY(!link.getParamLinkInput());
    // Neither the refused records nor the held one have been deleted at this point.
    QCOMPARE(deletions, 0);
}

void TestQBaseLink::conditionList()
{
    TestLinkQBaseLink link;
    QVarObj first(1u);
    QVarObj second(2u);
    // The result is the number of conditions after adding, not the index of the new one.
    QCOMPARE(link.addToCondition(MyCondition(&first)), 1);
    QCOMPARE(link.addToCondition(MyCondition(&second)), 2);
    // With two conditions 2 is the first index past the end. Bad indexes give null here and false
    // from deleteCondition, and leave the list as it is.
    QVERIFY(!link.getCondition(2));
    QVERIFY(!link.getCondition(-1));
    QCOMPARE(link.getCondition(1)->getInputVar(), &second);
    QVERIFY(!link.deleteCondition(2));
    QVERIFY(!link.deleteCondition(-1));
    QCOMPARE(link.getConditionCount(), 2);
    // Removing the first one moves the rest down, so the second variable is now at index 0.
    // Indexes kept from before are no longer right.
    QVERIFY(link.deleteCondition(0));
    QCOMPARE(link.getAllConditions().size(), 1);
    QCOMPARE(link.getConditionConst(0).getInputVar(), &second);
    link.clearConditions();
    QCOMPARE(link.getConditionCount(), 0);
}

void TestQBaseLink::replaceIoInConditions()
{
    QTorIo relay(nullptr, 1);
    QTorIo otherRelay(nullptr, 2);
    QDimIo dimmer(nullptr, 3);
    QVarObj variable(4u);
    TestLinkQBaseLink link;
    // The relay is put at positions 0 and 3, with a dimmer and a variable between, to show that
    // all matches are replaced and nothing else.
    link.addToCondition(MyCondition(static_cast<QBaseIo*>(&relay)));
    link.addToCondition(MyCondition(static_cast<QBaseIo*>(&dimmer)));
    link.addToCondition(MyCondition(&variable));
    link.addToCondition(MyCondition(static_cast<QBaseIo*>(&relay)));

    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 (1) does not have the same type as %2 (3)")
                                                      .arg(relay.getNameWithAddress(false, false, false),
                                                           dimmer.getNameWithAddress(false, false, false))));
    // A relay cannot give way to a dimmer: the types differ, so there is a warning and no
    // condition changes.
    link.replaceIoInConditions(&relay, &dimmer);
    QCOMPARE(link.getConditionConst(0).getQBaseIo(), static_cast<QBaseIo*>(&relay));

    // A null on either side does nothing and logs nothing.
    link.replaceIoInConditions(nullptr, &otherRelay);
    link.replaceIoInConditions(&relay, nullptr);
    QCOMPARE(link.getConditionConst(0).getQBaseIo(), static_cast<QBaseIo*>(&relay));

    link.replaceIoInConditions(&relay, &otherRelay);
    QCOMPARE(link.getConditionConst(0).getQBaseIo(), static_cast<QBaseIo*>(&otherRelay));
    QCOMPARE(link.getConditionConst(1).getQBaseIo(), static_cast<QBaseIo*>(&dimmer));
    // A condition on a variable also answers through getQBaseIo, so the replacement passes over it
    // by comparing pointers.
    QCOMPARE(link.getConditionConst(2).getQBaseIo(), static_cast<QBaseIo*>(&variable));
    QCOMPARE(link.getConditionConst(3).getQBaseIo(), static_cast<QBaseIo*>(&otherRelay));
}

void TestQBaseLink::ifItemUsed_data()
{
    QTest::addColumn<int>("inputType");
    QTest::addColumn<int>("outputType");
    QTest::addColumn<int>("where");
    QTest::addColumn<bool>("used");

    // where: 0 input, 1 output, 2 condition, 3 nowhere
    QTest::newRow("input I/O") << 2 << 2 << 0 << true;
    // The input address matches, but with type 20 or 23 the input is not counted as an I/O in use.
    QTest::newRow("input variable") << 20 << 2 << 0 << false;
    QTest::newRow("input text") << 23 << 2 << 0 << false;
    QTest::newRow("output I/O") << 2 << 2 << 1 << true;
    // Type 23 counts on the output side though not on the input side, while type 9 counts on
    // neither the output nor through its address.
    QTest::newRow("output text") << 2 << 23 << 1 << true;
    QTest::newRow("output memo") << 2 << 9 << 1 << false;
    // Conditions are searched whatever the types of the two ends are.
    QTest::newRow("condition") << 5 << 9 << 2 << true;
    QTest::newRow("nowhere") << 2 << 2 << 3 << false;
}

void TestQBaseLink::ifItemUsed()
{
    QFETCH(int, inputType);
    QFETCH(int, outputType);
    QFETCH(int, where);
    QFETCH(bool, used);

    QTorIo searched(nullptr, 1);
    QTorIo other(nullptr, 2);
    // The searched relay stands in one place at most and the other relay fills the rest, so each
    // row tests a single path and no end is null.
    UsedLink link(where == 0 ? &searched : &other, inputType, where == 1 ? &searched : &other, outputType);
    link.addToCondition(MyCondition(static_cast<QBaseIo*>(where == 2 ? &searched : &other)));
    QCOMPARE(link.ifItemUsed(&searched), used);
}

void TestQBaseLink::identityBlockRoundTrip()
{
    const TestLinkQBaseLink source(QBaseLink::TL_NONE, 0x123456);
    const QByteArray bytes = TestStreams::written([&source](QDataStream& out) { source.serialize(out); });
    // Compared as hex, which keeps a failure readable and shows the first wrong byte.
    QCOMPARE(bytes.toHex(), linkIdentityBlock(0x123456).toHex());

    TestLinkQBaseLink target(QBaseLink::TL_NONE, 7);
    QDataStream in(bytes);
    // Fixed, so that the reading does not change with the Qt release the test is built on.
    in.setVersion(QDataStream::Qt_5_15);
    target.deSerialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Everything written must also be read; bytes left over would shift whatever follows the block
    // in a stream.
    QVERIFY(in.atEnd());
    // The serial 7 given at construction has been replaced by the one in the block.
    QCOMPARE(target.getAbsAddr(), 0x3B123456u);
    // The casts limit the comparison to the identity part, which is all that the block holds.
    QVERIFY(static_cast<const MyZvIoObject&>(target) == static_cast<const MyZvIoObject&>(source));
}

void TestQBaseLink::identityBlockRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("messages");

    const QByteArray good = linkIdentityBlock(0x55);
    QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd)
                           << QStringList{QStringLiteral("QBaseLink: identity block ends before its version, link unchanged")};
    // Two bytes are not enough for the four-byte version, so this counts as an end before the
    // version.
    QTest::newRow("cut in the version") << good.left(2) << int(QDataStream::ReadPastEnd)
                                        << QStringList{QStringLiteral("QBaseLink: identity block ends before its version, link unchanged")};
    // The cuts fall right after the version, the type, the parent and the embedded version, and
    // one byte before the end. Of 30 bytes 4 are the version, so a cut at 17 reports 13 of 26.
    for (int length : {4, 5, 17, 21, 29})
        QTest::addRow("cut to %d bytes", length)
            << good.left(length) << int(QDataStream::ReadPastEnd)
            << QStringList{QStringLiteral("QBaseLink: identity block cut short, %1 of 26 bytes after the version, link unchanged")
                               .arg(length - 4)};
    QByteArray version2 = good;
    // QDataStream writes the high byte first, so offset 3 is the low byte of the version.
    version2[3] = 2;
    QTest::newRow("unknown version") << version2 << int(QDataStream::ReadCorruptData)
                                     << QStringList{QStringLiteral("QBaseLink: identity block version 2 not handled, link unchanged")};
    QByteArray badType = good;
    // Offset 4 is the type byte. Two lines are expected, one from the check of the type and one
    // from the link that gives up.
    badType[4] = 22;
    QTest::newRow("I/O type not accepted")
        << badType << int(QDataStream::ReadCorruptData)
        << QStringList{QStringLiteral("Type of MyZvIoObject is not handled 22"),
                       QStringLiteral("QBaseLink: identity block damaged, link unchanged")};
    QByteArray innerVersion = good;
    // Offset 20 is the low byte of the embedded version at 17 to 20. The outer part is still good,
    // so the fault is found only while reading the inner one.
    innerVersion[20] = 3;
    QTest::newRow("embedded version unknown")
        << innerVersion << int(QDataStream::ReadCorruptData)
        << QStringList{QStringLiteral("!! version of MyZvObject not handled 3"),
                       QStringLiteral("QBaseLink: identity block damaged, link unchanged")};
    QByteArray notALink = good;
    // The type byte and the top byte of the address change together. Such a block is accepted as
    // an I/O identity and refused only because a link must have type 59.
    notALink[4] = 1;
    notALink[5] = 1;
    QTest::newRow("identity of a relay")
        << notALink << int(QDataStream::ReadCorruptData)
        << QStringList{QStringLiteral("QBaseLink: identity block of I/O type 1 is not a link, link unchanged")};
}

void TestQBaseLink::identityBlockRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QStringList, messages);

    TestLinkQBaseLink link(QBaseLink::TL_NONE, 0x99);
    // Deliberately takes only the identity part of the link, as the state to compare with
    // afterwards.
    const MyZvIoObject before = link;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    // All lines are announced before the read, in the order in which they come. Those starting
    // with !! are at debug level, the others are warnings.
    for (const QString& message : messages)
        QTest::ignoreMessage(message.startsWith(QLatin1String("!!")) ? QtDebugMsg : QtWarningMsg,
                             qPrintable(message));
    link.deSerialize(in);
    QCOMPARE(int(in.status()), status);
    // A block is taken over whole or not at all: even when the damage lies near its end, nothing
    // of it reaches the link.
    QVERIFY(static_cast<const MyZvIoObject&>(link) == before);
    QCOMPARE(link.getAbsAddr(), 0x3B000099u);
}

void TestQBaseLink::metaTypes()
{
    // Must run before the lookups, since QMetaType finds a type by name only after it has been
    // registered.
    QBaseLink::registerMetaType();
    for (const char* name : {"QBaseLink *", "const QBaseLink *", "QSharedPointer<QBaseLink>", "QList<QBaseLink *>",
                             "QList<QSharedPointer<QBaseLink>>"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

AMBERVAULT_TEST_APPLESS(TestQBaseLink)
#include "tst_qbaselink.moc"
