/*
 * Checks a regulation link, which reads a temperature sensor and drives one output (an IO, a
 * group, a variable or a system variable), with a list of conditions kept beside those two ends.
 * The tests build their objects as locals and hand the link plain pointers, so the sensor and
 * output have to live as long as the link. Behaviour is followed from the constructor's defaults
 * through stored commands, IO replacement, copying and condition checks to the displayed texts and
 * the zv2 type and offset numbers. Expected warnings are registered before the call that logs
 * them, because QtTest fails a test whose announced message never arrives.
 */
#include "core/links/qregulationlink.h"

#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/modules/testmodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>

using TestLinks::PlainIo;

// QtTest runs the private slots in the order they are declared. A slot ending in _data is not a
// test: it fills the table for the slot of the same name, which then runs once per row. The class
// has no fields, so no state passes from one test to the next.
class TestQRegulationLink : public QObject
{
    Q_OBJECT

private slots:
    void newLinkDefaults();
    void fanCoilOutput();
    void setActionFromFile_data();
    void setActionFromFile();
    void editorSetsAnyCommand();
    void conditions();
    void replaceIo();
    void copies();
    void duplicateWithoutOutput();
    void conditionsMetAndDescribed();
    void replaceIoInConditions();
    void actionText_data();
    void actionText();
    void description();
    void masterTableCodes_data();
    void masterTableCodes();
};

void TestQRegulationLink::newLinkDefaults()
{
    // The ends are declared before the link, here and in the other tests. Locals are destroyed in
    // reverse order, so the link goes first, while its sensor and output still exist.
    QTempIo sensor(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 1);
    const QRegulationLink link(nullptr, &sensor, &relay);
    QCOMPARE(link.getInput(), &sensor);
    QCOMPARE(link.getOutputIo(), &relay);
    // 50 is the command whose text is "Proportional direct regulation" in actionText_data. It is
    // the default for a relay output; fanCoilOutput shows another output getting another default.
    QCOMPARE(int(link.getAction()), 50);
    QCOMPARE(link.getMaxRegulationTemp(), 0.5f);
    QCOMPARE(link.getMinRegulationTemp(), 1.0f);
    // QCOMPARE compares floats with a relative tolerance, which shrinks to nothing when the
    // expected value is 0, so the offset must be exactly zero here.
    QCOMPARE(link.getRegulationOffset(), 0.0f);
    QCOMPARE(link.getRegulationPeriod(), quint16(300));
    QVERIFY(!link.getInvertOutput());
    // Both ends are IOs and share code 1. A group output gives 3, as the copies test shows.
    QCOMPARE(link.getInputTypeObject(), 1);
    QCOMPARE(link.getOutputTypeObject(), 1);
    QCOMPARE(link.getConditionCount(), 0);
}

void TestQRegulationLink::fanCoilOutput()
{
    TestModules::TestModule fanCoil(QBaseModuleDefs::XHUMO01, TestModules::adr(39, 5), QVersionNumber(1, 0), 1);
    QTempIo sensor(nullptr, 0);
    // The defaults depend on the output passed in. The same constructor call that gives action 50
    // and period 300 for a relay gives action 52 and period 0 for this module's IO.
    const QRegulationLink link(nullptr, &sensor, fanCoil.fixedIo(0));
    QCOMPARE(int(link.getAction()), 52);
    QCOMPARE(link.getRegulationPeriod(), quint16(0));
}

void TestQRegulationLink::setActionFromFile_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("logged");
    // These seven commands are accepted silently. For 8, addRow formats the row name "8", then
    // stores 8 as input, 8 as the expected stored value, and false for the warning.
    for (int action : {8, 9, 50, 51, 52, 85, 86})
        QTest::addRow("%d", action) << action << action << false;
    // Kept as read, so the file loses nothing; the link reads as invalid.
    QTest::newRow("53") << 53 << 53 << true;
    // Zero gets no special meaning as "unset": it is stored, warned about and makes the link
    // invalid, just like 53.
    QTest::newRow("0 is refused too") << 0 << 0 << true;
    // The stored command must survive as a negative number, so the value can't pass through an
    // unsigned or narrowed field on its way to getAction.
    QTest::newRow("-1") << -1 << -1 << true;
}

void TestQRegulationLink::setActionFromFile()
{
    QFETCH(int, action);
    QFETCH(int, stored);
    QFETCH(bool, logged);
    QTempIo sensor(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 1);
    QRegulationLink link(nullptr, &sensor, &relay);
    // The pattern is anchored at both ends, so the whole sentence is pinned, including the refused
    // number: row 53 expects "Invalid action 53 in a regulation link" and the rest.
    if (logged)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Invalid action %1 in a regulation link: kept, the "
                                                               "link is invalid until a regulation command is chosen$")
                                                    .arg(action)));
    // The return value and isValid must agree, while the value is stored either way. For 53,
    // setAction returns false, getAction still gives 53 and isValid is false; for 85 the results
    // are true, 85 and true.
    QCOMPARE(link.setAction(action), !logged);
    QCOMPARE(int(link.getAction()), stored);
    QCOMPARE(link.isValid(), !logged);
    if (logged)
        QVERIFY(link.getDescription(false, false).endsWith(QStringLiteral(" [Invalid regulation type]")));
}

void TestQRegulationLink::editorSetsAnyCommand()
{
    QTempIo sensor(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 1);
    QRegulationLink link(nullptr, &sensor, &relay);
    // Here the enumerator itself goes in, not a number as read from a file, and the same
    // enumerator must come back.
    link.setAction(QBaseLinkDefs::CMDON);
    QCOMPARE(link.getAction(), QBaseLinkDefs::CMDON);
}

void TestQRegulationLink::conditions()
{
    QTempIo sensor(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 1);
    PlainIo window(QBaseIoDefs::TypeTorIo, 2);
    QRegulationLink link(nullptr, &sensor, &relay);
    // The condition is a temporary that is gone at the end of this statement, so the reads below
    // work on what the link has stored.
    link.addToCondition(MyCondition(&window));
    QCOMPARE(link.getConditionCount(), 1);
    QCOMPARE(link.getCondition(0)->getQBaseIo(), &window);
    QCOMPARE(link.getConditionConst(0).getQBaseIo(), &window);
    // With one condition only index 0 exists. getCondition answers null on both sides of the
    // range, so callers can test its result; getConditionConst is called only with an index known
    // to exist.
    QVERIFY(!link.getCondition(1));
    QVERIFY(!link.getCondition(-1));
}

void TestQRegulationLink::replaceIo()
{
    QTempIo sensor(nullptr, 0);
    QTempIo otherSensor(nullptr, 1);
    // This object carries the temperature type code but is a PlainIo, not a QTempIo. A matching
    // code is not enough for the input, and the refusal below expects no warning.
    PlainIo notASensor(QBaseIoDefs::TypeTempIo, 2);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 3);
    PlainIo otherRelay(QBaseIoDefs::TypeTorIo, 4);
    PlainIo window(QBaseIoDefs::TypeTorIo, 5);
    QRegulationLink link(nullptr, &sensor, &relay);
    // The relay is both the output and the IO of a condition, so replacing it shows which of the
    // two uses replaceIo touches.
    link.addToCondition(MyCondition(&relay));

    link.replaceIo(&sensor, &notASensor);
    QCOMPARE(link.getInput(), &sensor);
    link.replaceIo(&sensor, &otherSensor);
    QCOMPARE(link.getInput(), &otherSensor);

    link.replaceIo(&relay, &otherRelay);
    QCOMPARE(link.getOutputIo(), &otherRelay);
    // Conditions are not the link's ends.
    QCOMPARE(link.getConditionConst(0).getQBaseIo(), &relay);

    // The output is otherRelay by now, so that is the IO to name as the old one. A sensor can't
    // stand in for a relay: the call warns and leaves the output alone.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not have the same type as"));
    link.replaceIo(&otherRelay, &sensor);
    QCOMPARE(link.getOutputIo(), &otherRelay);

    // A null on either side makes the call do nothing. Neither call may clear the output or put
    // the window in its place.
    link.replaceIo(nullptr, &window);
    link.replaceIo(&otherRelay, nullptr);
    QCOMPARE(link.getOutputIo(), &otherRelay);
}

void TestQRegulationLink::copies()
{
    QTempIo sensor(nullptr, 0);
    QTempIo otherSensor(nullptr, 1);
    QMemoObj memo(QMemoObj::MemoMixed);
    QVarObj variable(2u);
    QRegulationLink source(nullptr, &sensor, &memo);
    source.setAction(QBaseLinkDefs::CMDPROPOMIX);
    // The two temperatures, the period, the offset and the inversion all differ from the defaults
    // checked in newLinkDefaults (1.0 against 0.5, 600 against 300, and so on). A setting missed
    // by the copy would fall back to its default and be noticed.
    source.setMaxRegulationTemp(1.0f);
    source.setMinRegulationTemp(1.5f);
    source.setRegulationPeriod(600);
    source.setRegulationOffset(-0.5f);
    source.setInvertOutput(true);
    source.addToCondition(MyCondition(&variable));

    // duplicateLink returns a raw pointer that the caller owns, hence the unique_ptr. Only the
    // sensor is swapped; the output and the settings come from the source.
    const std::unique_ptr<QRegulationLink> copy(source.duplicateLink(&otherSensor));
    QVERIFY(copy);
    QCOMPARE(copy->getInput(), &otherSensor);
    QCOMPARE(copy->getOutputMemo(), &memo);
    // The output getters exclude one another: a link to a group answers null when asked for an IO.
    QVERIFY(!copy->getOutputIo());
    QCOMPARE(copy->getOutputTypeObject(), 3);
    QCOMPARE(copy->getInputTypeObject(), 1);
    QCOMPARE(copy->getAction(), QBaseLinkDefs::CMDPROPOMIX);
    QCOMPARE(copy->getMaxRegulationTemp(), 1.0f);
    QCOMPARE(copy->getMinRegulationTemp(), 1.5f);
    QCOMPARE(int(copy->getRegulationPeriod()), 600);
    QCOMPARE(copy->getRegulationOffset(), -0.5f);
    QVERIFY(copy->getInvertOutput());
    QCOMPARE(copy->getConditionCount(), 1);
    // The copied condition still points to the same variable as the source's condition. Copying a
    // link does not clone the objects its conditions refer to.
    QCOMPARE(copy->getConditionConst(0).getInputVar(), &variable);

    // A null sensor keeps the source's; another output of the same kind replaces it.
    QMemoObj otherMemo(QMemoObj::MemoMixed);
    const QRegulationLink moved(source, nullptr, &otherMemo);
    QCOMPARE(moved.getInput(), &sensor);
    QCOMPARE(moved.getOutputMemo(), &otherMemo);

    PlainIo relay(QBaseIoDefs::TypeTorIo, 3);
    QRegulationLink toRelay(nullptr, &sensor, &relay);
    // Relay and system variable outputs are copied here as well, since the output may be held as
    // any of several kinds and the copy has to keep the right one.
    const std::unique_ptr<QRegulationLink> relayCopy(toRelay.duplicateLink(&otherSensor));
    QCOMPARE(relayCopy->getOutputIo(), &relay);
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    QRegulationLink toVarSys(nullptr, &sensor, &dayNight);
    const std::unique_ptr<QRegulationLink> varSysCopy(toVarSys.duplicateLink(nullptr));
    QCOMPARE(varSysCopy->getOutputVarSys(), &dayNight);
    QCOMPARE(varSysCopy->getInput(), &sensor);
}

void TestQRegulationLink::duplicateWithoutOutput()
{
    QTempIo sensor(nullptr, 0);
    // The cast chooses the IO constructor. A bare nullptr would fit several pointer overloads and
    // not compile.
    const QRegulationLink link(nullptr, &sensor, static_cast<QBaseIo*>(nullptr));
    QTest::ignoreMessage(QtWarningMsg, "Unhandled output");
    QVERIFY(!link.duplicateLink(&sensor));
}

void TestQRegulationLink::conditionsMetAndDescribed()
{
    QTempIo sensor(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 3);
    QRegulationLink link(nullptr, &sensor, &relay);
    // An empty list counts as met, so a link without conditions is never held back, and its
    // description is empty rather than a placeholder.
    QVERIFY(link.conditionsAreMet());
    QVERIFY(link.getConditionsDescription(true).isEmpty());

    QVarObj variable(2u);
    variable.setIoName(QStringLiteral("Guests <2>"));
    variable.setState(1);
    link.addToCondition(MyCondition(&variable));
    QVERIFY(link.conditionsAreMet());
    // This window never gets a state. Checking a condition on it logs the bad initial state and
    // counts as not met, which makes the whole list fail although the variable's condition still
    // holds.
    QTorIo window(nullptr, 5);
    window.setIoName(QStringLiteral("Window"));
    MyCondition windowOpen(static_cast<QBaseIo*>(&window));
    windowOpen.getConditionDataRef().conditionAction = MyCondition::CondActOn;
    link.addToCondition(windowOpen);
    QTest::ignoreMessage(QtWarningMsg, "CHECK COND : BAD INIT STAT Window");
    QVERIFY(!link.conditionsAreMet());

    const QString variableIcon = variable.getNodeIcon(false).toHtmlEscaped();
    const QString windowIcon = window.getNodeIcon(false).toHtmlEscaped();
    // Names are HTML-escaped, so "Guests <2>" becomes "Guests &lt;2&gt;" and can't break the
    // markup. With false, both entries are black whatever their state. The three texts go into one
    // arg call, so a percent sign inside a name is not taken for a placeholder.
    QCOMPARE(link.getConditionsDescription(false),
             QStringLiteral("<img src='%1'> <font color='black'>Guests &lt;2&gt; ?= True </font>"
                            "<br><img src='%2'> <font color='black'>%3 ?= On </font>")
                 .arg(variableIcon, windowIcon, window.getNameWithAddress(false, false, false)));

    QAmbGroupObj group;
    QAmbScene scene(&group);
    link.addToCondition(MyCondition(&scene));
    QTest::ignoreMessage(QtWarningMsg, "CHECK COND : BAD INIT STAT Window");
    QTest::ignoreMessage(QtWarningMsg, "Type not handled 4");
    const QString described = link.getConditionsDescription(true);
    // With true, the conditions are evaluated and coloured. The list holds a met condition, an
    // unmet one and a scene whose type is not handled, giving one entry of each colour, and three
    // entries need two line breaks.
    QCOMPARE(described.count(QStringLiteral("<font color='green'>")), 1);
    QCOMPARE(described.count(QStringLiteral("<font color='red'>")), 1);
    QCOMPARE(described.count(QStringLiteral("<font color='orange'>")), 1);
    QCOMPARE(described.count(QStringLiteral("<br>")), 2);

    link.clearConditions();
    QCOMPARE(link.getConditionCount(), 0);
    // The list was emptied just before, so the size of 2 counts only the entries passed here.
    link.setListOfCondition({MyCondition(&variable), MyCondition(&scene)});
    QCOMPARE(link.getListOfCondition().size(), 2);
}

// The counterpart of replaceIo: this call changes the IOs inside the conditions and leaves the
// link's ends alone. The relay again plays both parts to show it.
void TestQRegulationLink::replaceIoInConditions()
{
    QTempIo sensor(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 3);
    PlainIo otherRelay(QBaseIoDefs::TypeTorIo, 4);
    PlainIo dimmer(QBaseIoDefs::TypeDimIo, 5);
    QRegulationLink link(nullptr, &sensor, &relay);
    link.addToCondition(MyCondition(&relay));

    // The numbers in brackets are the IO types, 1 for the relay and 3 for the dimmer. Names are
    // asked of the objects, so the expected text follows their address format.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 (1) does not have the same type as %2 (3)")
                                                      .arg(relay.getNameWithAddress(false, false, false),
                                                           dimmer.getNameWithAddress(false, false, false))));
    link.replaceIoInConditions(&relay, &dimmer);
    QCOMPARE(link.getConditionConst(0).getQBaseIo(), &relay);
    // A null replacement is ignored: the next call still finds the relay in the condition and can
    // replace it.
    link.replaceIoInConditions(&relay, nullptr);
    link.replaceIoInConditions(&relay, &otherRelay);
    QCOMPARE(link.getConditionConst(0).getQBaseIo(), &otherRelay);
    // The link's own output is left to replaceIo.
    QCOMPARE(link.getOutputIo(), &relay);
}

void TestQRegulationLink::actionText_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("text");

    QTest::newRow("8") << 8 << QStringLiteral("Direct regulation");
    QTest::newRow("9") << 9 << QStringLiteral("Inverted regulation");
    QTest::newRow("50") << 50 << QStringLiteral("Proportional direct regulation");
    QTest::newRow("51") << 51 << QStringLiteral("Proportional inverted regulation");
    QTest::newRow("52") << 52 << QStringLiteral("Fan regulation");
    QTest::newRow("85") << 85 << QStringLiteral("Mixed regulation");
    QTest::newRow("86") << 86 << QStringLiteral("Mixed proportional regulation");
    QTest::newRow("0") << 0 << QStringLiteral("Invalid regulation type");
    QTest::newRow("53") << 53 << QStringLiteral("Invalid regulation type");
}

void TestQRegulationLink::actionText()
{
    QFETCH(int, command);
    QFETCH(QString, text);

    QTempIo sensor(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 3);
    const QRegulationLink link(nullptr, &sensor, &relay);
    // The text depends on the argument, not on the link's own action, which stays at 50
    // throughout. Row 8 must therefore give "Direct regulation".
    QCOMPARE(link.getActionText(QBaseLinkDefs::EnumCommand(command)), text);
}

void TestQRegulationLink::description()
{
    QTempIo sensor(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 3);
    QRegulationLink toRelay(nullptr, &sensor, &relay);
    QVarObj variable(2u);
    // The same condition is added three times. Duplicates are neither merged nor refused, so the
    // description counts 3.
    for (int i = 0; i < 3; ++i)
        toRelay.addToCondition(MyCondition(&variable));
    QCOMPARE(toRelay.getDescription(true, false),
             relay.getNameWithAddress(false, true, false) + QStringLiteral(" [Proportional direct regulation] [3 conditions]"));
    QCOMPARE(toRelay.getNodeIcon(true), relay.getNodeIcon(true));

    // No action is set on this link: a group of this kind starts with fan regulation, just as the
    // fan coil module's IO does.
    QMemoObj memo(QMemoObj::MemoXhumo);
    memo.setName(QStringLiteral("Fan coils"));
    const QRegulationLink toMemo(nullptr, &sensor, &memo);
    QCOMPARE(toMemo.getDescription(false, false), QStringLiteral("Fan coils [Fan regulation]"));

    variable.setIoName(QStringLiteral("Heating demand"));
    QRegulationLink toVariable(nullptr, &sensor, &variable);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid action 0 in a regulation link"));
    toVariable.setAction(0);
    QCOMPARE(toVariable.getDescription(false, false), QStringLiteral("Heating demand [Invalid regulation type]"));
    QCOMPARE(toVariable.getNodeIcon(false), variable.getNodeIcon(false));

    // Without an output there is no name or icon to borrow, so the link falls back to a fixed
    // error text and the default icon instead of following the null pointer.
    const QRegulationLink toNothing(nullptr, &sensor, static_cast<QVarSysObj*>(nullptr));
    QCOMPARE(toNothing.getDescription(false, false), QStringLiteral("Error in link"));
    QCOMPARE(toNothing.getNodeIcon(false), QStringLiteral(":/Icons/DefaultIco"));
}

void TestQRegulationLink::masterTableCodes_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("offset");

    // The first number only selects a case in the switch of the test below. The other two are the
    // expected output type and offset: the relay row wants type 2 and offset 14.
    QTest::newRow("relay") << 0 << 2 << 14;
    QTest::newRow("text output") << 1 << 23 << 15;
    QTest::newRow("group") << 2 << 9 << 16;
    QTest::newRow("variable") << 3 << 20 << 17;
    QTest::newRow("system variable, offset of its kind") << 4 << 22 << 9;
}

void TestQRegulationLink::masterTableCodes()
{
    QFETCH(int, output);
    QFETCH(int, type);
    QFETCH(int, offset);

    QTempIo sensor(nullptr, 0);
    // Every offset set here is different, so a link that read the sensor's offset for its output,
    // or mixed up two outputs, would give a wrong number.
    sensor.zv2_setOffset(31);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 3);
    relay.zv2_setOffset(14);
    PlainIo text(QBaseIoDefs::TypeStringOutputIo, 4);
    text.zv2_setOffset(15);
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.zv2_setOffset(16);
    QVarObj variable(2u);
    variable.zv2_setOffset(17);
    // No offset is set on the system variable. The 9 expected in its row comes from its kind.
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);

    std::unique_ptr<QRegulationLink> link;
    switch (output) {
    case 0:
        link = std::make_unique<QRegulationLink>(nullptr, &sensor, &relay);
        break;
    // The relay and the text output are both PlainIo objects and use the same constructor, yet
    // expect types 2 and 23. The output code thus depends on the IO's type, not just on its being
    // an IO.
    case 1:
        link = std::make_unique<QRegulationLink>(nullptr, &sensor, &text);
        break;
    case 2:
        link = std::make_unique<QRegulationLink>(nullptr, &sensor, &memo);
        break;
    case 3:
        link = std::make_unique<QRegulationLink>(nullptr, &sensor, &variable);
        break;
    default:
        link = std::make_unique<QRegulationLink>(nullptr, &sensor, &dayNight);
        break;
    }
    QCOMPARE(link->zv2_getInputType(), 2);
    QCOMPARE(link->zv2GetInputNumOffset(), 31);
    QCOMPARE(link->zv2_getOutputType(), type);
    QCOMPARE(link->zv2GetOutputNumOffset(), offset);
}

// The class uses Q_OBJECT inside a .cpp file, so the code moc generates for it has to be included
// after the class definition.
AMBERVAULT_TEST_APPLESS(TestQRegulationLink)
#include "tst_qregulationlink.moc"
