/*
 * Fixes the rules of a QVarObj, a variable with a type, a maximum, a default and a state, and of
 * its conditions, statuses, texts, links and saved block. The limits depend on one another: the
 * type bounds the maximum, and the maximum bounds the default and the state, so the tests call the
 * setters in that order. Two ways lead to the state: setState adjusts what it is given, while
 * setVarState refuses a number above the maximum and reports whether something changed.
 * updateStatus takes pushed records and answers with what was applied.
 */
#include "core/objects/qvarobj.h"

#include "core/modules/bus/qselumodule.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarsysobj.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/teststatuslist.h"
#include "support/teststreams.h"

#include <QtTest>

#include <memory>

namespace {

// The order of the setters matters. A new variable is boolean, where a maximum of 50 would become
// 1, so the type comes first; the state is cut to the maximum, so it comes last. setState also
// marks the initial status as received, even with the default 0. The caller owns the returned
// object.
QVarObj* makeNumericQVarObj(quint8 maxi, quint8 state = 0, quint8 loop = 0)
{
    auto* variable = new QVarObj(7u);
    variable->setTypeofVariable(QVarObj::VarNumeric);
    variable->setMaxi(maxi);
    variable->setLoop(loop);
    variable->setState(state);
    return variable;
}

// A variable with a name and the two base-record fields the blocks carry.
void setBaseFieldsQVarObj(QVarObj& variable, const QString& name, const QString& friendlyName, const QString& image)
{
    variable.setIoName(name);
    MyParamVoiceControl voice;
    voice.setFriendlyName(friendlyName);
    variable.setParamVoiceControl(voice);
    variable.setImageXolm05(image, QBaseIo::ImageXolm05);
}

} // namespace

class TestQVarObj : public QObject
{
    Q_OBJECT

private slots:
    void newVariable();
    void limits_data();
    void limits();
    void maximumReclampsDefaultAndState();
    void typeOfVariable();
    void nextValues_data();
    void nextValues();
    void conditions_data();
    void conditions();
    void conditionMapGrows();
    void stateAndVarState();
    void getStatus();
    void updateStatus();
    void texts();
    void parentModule();
    void linkSearches();
    void paramBlockRoundTrip();
    void paramBlockRefused_data();
    void paramBlockRefused();
};

void TestQVarObj::newVariable()
{
    QVarObj variable(12u);
    QCOMPARE(variable.getQBaseIoType(), QBaseIoDefs::TypeVarObj);
    QCOMPARE(variable.getTypeofVariable(), QVarObj::VarBoolean);
    QCOMPARE(int(variable.getMaxi()), 1);
    QCOMPARE(int(variable.getDefaultValue()), 0);
    QCOMPARE(int(variable.getMini()), 0);
    QCOMPARE(int(variable.getLoop()), 0);
    QCOMPARE(int(variable.getMasterOnly()), 0);
    QCOMPARE(int(variable.getState()), 0);
    QVERIFY(!variable.isInitialStatusReceived());
    // The module type is the top byte of the address: 254 is 0xFE, and with offset 3 the absolute
    // address is 0xFE000003.
    QCOMPARE(variable.getModuleType(), 254u);
    QCOMPARE(variable.getModule(), static_cast<QBaseModule*>(nullptr));
    variable.zv2_setOffset(3);
    QCOMPARE(variable.getAbsoluteAdr(), 0xFE000003u);

    QHash<QString, MyCondition::EnumConditionAction> expected;
    expected.insert(QStringLiteral("True"), MyCondition::CondActOn);
    expected.insert(QStringLiteral("False"), MyCondition::CondActOff);
    QCOMPARE(variable.getConditionMap(), expected);

    QCOMPARE(variable.getNodeIcon(true), QStringLiteral(":/Icons/VarIcoOff"));
    QCOMPARE(variable.getIconOn(), QStringLiteral(":/Icons/VarIcoOn"));
    QCOMPARE(int(variable.getImage(0)), 138);
    QCOMPARE(int(variable.getImage(1)), 137);
    QCOMPARE(int(variable.getImage(2)), 0);
    QCOMPARE(int(variable.getImage(9)), 0);
    QVERIFY(variable.getIsFollowable());
    QVERIFY(variable.getOnChangeEnabled());
    QVERIFY(!variable.getOnChangeStatus());
    QVERIFY(variable.isEnableForScreen());
    QVERIFY(variable.isHiddenScreen());
    QVERIFY(variable.isEnableForMemo());
    QVERIFY(variable.isEnableForRestore());
    QVERIFY(variable.isEnableForSimulation());
    QVERIFY(variable.isEnableForCondition());
    QVERIFY(variable.isEnableForAmbiance());
    // No parent module is set, so there is no local address to print.
    QVERIFY(variable.getLocaleAdrInString(true).isEmpty());
}

// Type 0 is boolean and 1 is numeric. A boolean maximum is brought to 1 with no warning expected,
// while a numeric one stops at 100 with a warning. The default is then cut to the maximum just
// set: 60 against 50 gives 50. The blanks inside the warnings are part of the expected text.
void TestQVarObj::limits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("maxi");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("expectedMaxi");
    QTest::addColumn<int>("expectedDefault");
    QTest::addColumn<QString>("warning");

    QTest::newRow("boolean maximum is 1") << 0 << 50 << 1 << 1 << 1 << QString();
    QTest::newRow("boolean default above 1") << 0 << 1 << 5 << 1 << 1 << "Default value too high (max  1 ) 5";
    QTest::newRow("numeric 50") << 1 << 50 << 50 << 50 << 50 << QString();
    QTest::newRow("numeric 100") << 1 << 100 << 0 << 100 << 0 << QString();
    QTest::newRow("numeric 150 is 100") << 1 << 150 << 99 << 100 << 99 << "[WARNING]maxi value too high (max 100) 150";
    QTest::newRow("numeric default above") << 1 << 50 << 60 << 50 << 50 << "Default value too high (max  50 ) 60";
}

void TestQVarObj::limits()
{
    QFETCH(int, type);
    QFETCH(int, maxi);
    QFETCH(int, defaultValue);
    QFETCH(int, expectedMaxi);
    QFETCH(int, expectedDefault);
    QFETCH(QString, warning);

    QVarObj variable(1u);
    variable.setTypeofVariable(quint8(type));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    variable.setMaxi(quint8(maxi));
    variable.setDefaultValue(quint8(defaultValue));
    QCOMPARE(int(variable.getMaxi()), expectedMaxi);
    QCOMPARE(int(variable.getDefaultValue()), expectedDefault);
}

void TestQVarObj::maximumReclampsDefaultAndState()
{
    std::unique_ptr<QVarObj> variable(makeNumericQVarObj(50, 40));
    variable->setDefaultValue(45);
    // Lowering 50 to 10 pulls the default 45 and the state 40 down to 10. The old values are lost,
    // so raising the maximum to 80 can't bring them back.
    variable->setMaxi(10);
    QCOMPARE(int(variable->getDefaultValue()), 10);
    QCOMPARE(int(variable->getState()), 10);
    // A higher maximum changes neither.
    variable->setMaxi(80);
    QCOMPARE(int(variable->getDefaultValue()), 10);
    QCOMPARE(int(variable->getState()), 10);
    variable->setMini(3);
    variable->setMasterOnly(1);
    QCOMPARE(int(variable->getMini()), 3);
    QCOMPARE(int(variable->getMasterOnly()), 1);
}

void TestQVarObj::typeOfVariable()
{
    std::unique_ptr<QVarObj> variable(makeNumericQVarObj(50, 30));
    variable->setDefaultValue(20);
    QTest::ignoreMessage(QtDebugMsg, "[ERROR] type of variable unknown : 7");
    variable->setTypeofVariable(7);
    QCOMPARE(variable->getTypeofVariable(), QVarObj::VarNumeric);
    QCOMPARE(int(variable->getMaxi()), 50);

    // A boolean holds 0 or 1 only.
    variable->setTypeofVariable(QVarObj::VarBoolean);
    // The change to boolean applies its limits at once: maximum 50, default 20 and state 30 have
    // each become 1.
    QCOMPARE(int(variable->getMaxi()), 1);
    QCOMPARE(int(variable->getDefaultValue()), 1);
    QCOMPARE(int(variable->getState()), 1);

    QCOMPARE(QVarObj::validateVariableType(0), QVarObj::VarBoolean);
    QCOMPARE(QVarObj::validateVariableType(1), QVarObj::VarNumeric);
    // validateVariableType turns an unknown type into numeric, unlike setTypeofVariable, which
    // keeps the old one, so the two treat the same bad number differently.
    QTest::ignoreMessage(QtDebugMsg, "Variable type not handled, set to default 1");
    QCOMPARE(QVarObj::validateVariableType(5), QVarObj::VarNumeric);
}

// With loop set, a numeric value wraps at both ends: 10 of 10 goes to 0, and 0 goes to 10. Without
// it the value stays at the end. A boolean ignores loop: increase gives 1 and decrease gives 0,
// whatever the state.
void TestQVarObj::nextValues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("maxi");
    QTest::addColumn<int>("loop");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("increase");
    QTest::addColumn<int>("decrease");

    QTest::newRow("numeric at max, no loop") << 1 << 10 << 0 << 10 << 10 << 9;
    QTest::newRow("numeric at max, loop") << 1 << 10 << 1 << 10 << 0 << 9;
    QTest::newRow("numeric at 0, no loop") << 1 << 10 << 0 << 0 << 1 << 0;
    QTest::newRow("numeric at 0, loop") << 1 << 10 << 1 << 0 << 1 << 10;
    QTest::newRow("numeric at 4") << 1 << 10 << 1 << 4 << 5 << 3;
    QTest::newRow("boolean off") << 0 << 1 << 1 << 0 << 1 << 0;
    QTest::newRow("boolean on") << 0 << 1 << 1 << 1 << 1 << 0;
}

void TestQVarObj::nextValues()
{
    QFETCH(int, type);
    QFETCH(int, maxi);
    QFETCH(int, loop);
    QFETCH(int, state);
    QFETCH(int, increase);
    QFETCH(int, decrease);

    QVarObj variable(1u);
    variable.setTypeofVariable(quint8(type));
    variable.setMaxi(quint8(maxi));
    variable.setLoop(quint8(loop));
    variable.setState(quint8(state));
    // Both calls only compute a value. Had the first stored its result, the row that starts at 4
    // would go to 5 and then decrease to 4 instead of 3.
    QCOMPARE(int(variable.getNextIncreaseVal()), increase);
    QCOMPARE(int(variable.getNextDecreaseVal()), decrease);
}

// Every action of a variable condition with the values on both sides of
// the state, for user and system variables.
void TestQVarObj::conditions_data()
{
    QTest::addColumn<bool>("system");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");

    const int no = MyCondition::CondNotMet;
    const int yes = MyCondition::CondMet;
    const int undecided = MyCondition::CondNotApplicable;
    // True means exactly 1, not merely nonzero: a numeric state of 5 doesn't meet it, and a state
    // of 3 doesn't meet false either.
    QTest::newRow("true, state 1") << false << 0 << 1 << 1 << 0 << yes;
    QTest::newRow("true, state 0") << false << 0 << 0 << 1 << 0 << no;
    QTest::newRow("true, numeric state 5") << false << 1 << 5 << 1 << 0 << no;
    QTest::newRow("true, numeric state 1") << false << 1 << 1 << 1 << 0 << yes;
    QTest::newRow("false, state 0") << false << 0 << 0 << 2 << 0 << yes;
    QTest::newRow("false, numeric state 3") << false << 1 << 3 << 2 << 0 << no;
    // Some comparisons have two action numbers: 9 and 3 for lower, 10 and 4 for higher, 11 and 16
    // for equal. Lower and higher are strict, so with 9 or 10 a state of 5 against 5 is not met.
    QTest::newRow("lower 9, below") << false << 1 << 4 << 9 << 5 << yes;
    QTest::newRow("lower 9, equal") << false << 1 << 5 << 9 << 5 << no;
    QTest::newRow("lower 3, below") << false << 1 << 4 << 3 << 5 << yes;
    QTest::newRow("lower 3, above") << false << 1 << 6 << 3 << 5 << no;
    QTest::newRow("higher 10, above") << false << 1 << 6 << 10 << 5 << yes;
    QTest::newRow("higher 10, equal") << false << 1 << 5 << 10 << 5 << no;
    QTest::newRow("higher 4, above") << false << 1 << 6 << 4 << 5 << yes;
    QTest::newRow("higher 4, below") << false << 1 << 4 << 4 << 5 << no;
    QTest::newRow("equal 11, equal") << false << 1 << 5 << 11 << 5 << yes;
    QTest::newRow("equal 11, other") << false << 1 << 4 << 11 << 5 << no;
    QTest::newRow("equal 16, equal") << false << 1 << 0 << 16 << 0 << yes;
    QTest::newRow("equal 16, other") << false << 1 << 0 << 16 << 100 << no;
    QTest::newRow("not 43, equal") << false << 1 << 5 << 43 << 5 << no;
    QTest::newRow("not 43, other") << false << 1 << 4 << 43 << 5 << yes;
    // The value has to stay signed. Squeezed into 8 bits, -1 would be 255, and a state of 0 would
    // count as lower than it.
    QTest::newRow("lower than a negative value") << false << 1 << 0 << 9 << -1 << no;
    QTest::newRow("higher than a negative value") << false << 1 << 0 << 10 << -1 << yes;
    // An action that is not handled gives a third result, neither met nor unmet, so the caller can
    // tell it from a failed comparison.
    QTest::newRow("action 5 not handled") << false << 1 << 4 << 5 << 5 << undecided;
    QTest::newRow("action 12 not handled") << false << 0 << 1 << 12 << 1 << undecided;
    QTest::newRow("system: day") << true << 0 << 1 << 1 << 0 << yes;
    QTest::newRow("system: night") << true << 0 << 0 << 2 << 0 << yes;
    QTest::newRow("system: not 43") << true << 0 << 1 << 43 << 0 << yes;
    QTest::newRow("system: action 5 not handled") << true << 0 << 1 << 5 << 0 << undecided;
}

void TestQVarObj::conditions()
{
    QFETCH(bool, system);
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(int, action);
    QFETCH(int, value);
    QFETCH(int, result);

    std::unique_ptr<QVarObj> variable;
    if (system) {
        variable.reset(new QVarSysObj(QVarSysObj::VarSysDayNight));
    } else {
        variable.reset(new QVarObj(1u));
        variable->setTypeofVariable(quint8(type));
        variable->setMaxi(100);
    }
    variable->setState(quint8(state));
    if (result == MyCondition::CondNotApplicable) {
        // The warning names the class that judged the condition, so a system variable must report
        // itself and not its base.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Action %1 not handled for type %2")
                                                          .arg(action)
                                                          .arg(system ? "QVarSysObj" : "QVarObj")));
    }
    QCOMPARE(int(variable->isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(value))), result);
}

void TestQVarObj::conditionMapGrows()
{
    QVarObj variable(1u);
    variable.setTypeofVariable(QVarObj::VarNumeric);
    const QHash<QString, MyCondition::EnumConditionAction> map = variable.getConditionMap();
    // The type change alone adds the four comparisons to the two boolean entries. Calling
    // setCondition again with the same type must leave the map as it is.
    QCOMPARE(map.size(), 6);
    QCOMPARE(map.value(QStringLiteral("True")), MyCondition::CondActOn);
    QCOMPARE(map.value(QStringLiteral("False")), MyCondition::CondActOff);
    QCOMPARE(map.value(QStringLiteral("Equal to")), MyCondition::CondActVarEqual);
    QCOMPARE(map.value(QStringLiteral("Not")), MyCondition::CondActVarNot);
    QCOMPARE(map.value(QStringLiteral("Lower than")), MyCondition::CondActVarLower);
    QCOMPARE(map.value(QStringLiteral("Higher than")), MyCondition::CondActVarHigher);
    variable.setCondition(QVarObj::VarNumeric);
    QCOMPARE(variable.getConditionMap(), map);
}

void TestQVarObj::stateAndVarState()
{
    std::unique_ptr<QVarObj> numeric(makeNumericQVarObj(10));
    QVERIFY(numeric->isInitialStatusReceived());
    numeric->resetStatus();
    QVERIFY(!numeric->isInitialStatusReceived());
    // The first status after a reset counts even when it repeats the value.
    QVERIFY(numeric->setVarState(0));
    QVERIFY(!numeric->setVarState(0));
    // setVarState refuses 11 against a maximum of 10 and leaves the state at 0, while setState
    // further down cuts 60 to 10.
    QVERIFY(!numeric->setVarState(11));
    QCOMPARE(int(numeric->getState()), 0);
    QVERIFY(numeric->setVarState(10));
    QCOMPARE(int(numeric->getState()), 10);
    // Loading and editing never leave the state above the maximum.
    numeric->setState(60);
    QCOMPARE(int(numeric->getState()), 10);

    QVarObj boolean(2u);
    boolean.setState(0);
    QVERIFY(boolean.isInitialStatusReceived());
    // A boolean stores a value above 1 as 1, so 5 is a change from 0, and the 7 that follows is
    // none.
    QVERIFY(boolean.setVarState(5));
    QCOMPARE(int(boolean.getState()), 1);
    QVERIFY(!boolean.setVarState(7));
    QCOMPARE(boolean.isStatusMatches(MyCondition::CondActOn, QVariant()), MyCondition::CondMet);
    boolean.setState(9);
    QCOMPARE(int(boolean.getState()), 1);
    // resetStatus also clears the state, not only the mark that a status was received.
    boolean.resetStatus();
    QCOMPARE(int(boolean.getState()), 0);
}

void TestQVarObj::getStatus()
{
    std::unique_ptr<QVarObj> variable(makeNumericQVarObj(50, 42));
    variable->zv2_setOffset(5);
    // The variable answers these three kinds alike, with one entry at index 0 that holds the
    // state. For the temperature sensors the record is blank: unknown type, address 0 and no
    // entries.
    for (const auto kind : {MyZvEnum::StatusAll, MyZvEnum::StatusInputs, MyZvEnum::StatusOutputs}) {
        const MyStatusData status = variable->getStatus(kind);
        QCOMPARE(status.getType(), QBaseIoDefs::TypeVarObj);
        QCOMPARE(status.getAdrAbsolue(), 0xFE000005u);
        QCOMPARE(status.getIoStatusList(), (MyStatusData::IoStatusList{qMakePair(0, QVariant(42))}));
    }
    const MyStatusData other = variable->getStatus(MyZvEnum::StatusTempSensors);
    QCOMPARE(other.getType(), QBaseIoDefs::TypeUnknown);
    QCOMPARE(other.getAdrAbsolue(), 0u);
    QVERIFY(other.getIoStatusList().isEmpty());
}

void TestQVarObj::updateStatus()
{
    std::unique_ptr<QVarObj> variable(makeNumericQVarObj(10));
    variable->zv2_setOffset(5);
    variable->resetStatus();
    const quint32 address = 0xFE000005;

    // Type and address must both match. The first push has the right address with the wrong type,
    // the second the right type with an address one too high; the log prints the type number in
    // both cases. Address 0 in the answer tells that the push was not for this variable.
    QTest::ignoreMessage(QtDebugMsg, "Type of status not handled 17");
    MyStatusData answer = variable->updateStatus(TestStatus::push(QBaseIoDefs::TypeVarSysObj, address, {{0, 3}}));
    QCOMPARE(answer.getType(), QBaseIoDefs::TypeUnknown);
    QCOMPARE(answer.getAdrAbsolue(), 0u);
    QTest::ignoreMessage(QtDebugMsg, "Type of status not handled 16");
    answer = variable->updateStatus(TestStatus::push(QBaseIoDefs::TypeVarObj, 0xFE000006, {{0, 3}}));
    QCOMPARE(answer.getAdrAbsolue(), 0u);
    QCOMPARE(int(variable->getState()), 0);

    // A value above the maximum changes nothing; the record still names the variable.
    answer = variable->updateStatus(TestStatus::push(QBaseIoDefs::TypeVarObj, address, {{0, 11}}));
    // The push was for this variable, so type and address are filled in, but the empty list says
    // that nothing changed. A refused value doesn't count as the initial status either.
    QCOMPARE(answer.getType(), QBaseIoDefs::TypeVarObj);
    QCOMPARE(answer.getAdrAbsolue(), address);
    QVERIFY(answer.getIoStatusList().isEmpty());
    QVERIFY(!variable->isInitialStatusReceived());

    // An entry that can't be converted is skipped and doesn't end the push: after the text many,
    // the 4 in the second entry is still applied and reported.
    QTest::ignoreMessage(QtDebugMsg, "status can not be converted to an unsigned integer QString");
    answer = variable->updateStatus(
        TestStatus::push(QBaseIoDefs::TypeVarObj, address, {{0, QStringLiteral("many")}, {0, 4u}}));
    QCOMPARE(answer.getIoStatusList(), (MyStatusData::IoStatusList{qMakePair(0, QVariant(4))}));
    answer = variable->updateStatus(TestStatus::push(QBaseIoDefs::TypeVarObj, address, {{0, 4}}));
    QVERIFY(answer.getIoStatusList().isEmpty());

    // An entry for another index ends the push; what was applied is reported.
    answer = variable->updateStatus(TestStatus::push(QBaseIoDefs::TypeVarObj, address, {{0, 3}, {1, 5}, {0, 6}}));
    // 3 is applied, index 1 stops the reading, and the 6 behind it is not reached although its
    // index is 0. Entries for this variable must therefore come first in a push.
    QCOMPARE(int(variable->getState()), 3);
    QCOMPARE(answer.getIoStatusList(), (MyStatusData::IoStatusList{qMakePair(0, QVariant(3))}));

    // A boolean takes any value as on, and reports what it holds.
    QVarObj boolean(3u);
    boolean.zv2_setOffset(6);
    answer = boolean.updateStatus(TestStatus::push(QBaseIoDefs::TypeVarObj, 0xFE000006, {{0, 5}}));
    QCOMPARE(int(boolean.getState()), 1);
    QCOMPARE(answer.getIoStatusList(), (MyStatusData::IoStatusList{qMakePair(0, QVariant(1))}));
    answer = boolean.updateStatus(TestStatus::push(QBaseIoDefs::TypeVarObj, 0xFE000006, {{0, true}}));
    QVERIFY(answer.getIoStatusList().isEmpty());
}

void TestQVarObj::texts()
{
    std::unique_ptr<QVarObj> numeric(makeNumericQVarObj(100, 42));
    numeric->setIoName(QStringLiteral("Level"));
    // The label is the number for a numeric variable and a word for a boolean; getName(true) puts
    // that label in brackets after the name.
    QCOMPARE(numeric->getLabelStatus(), QStringLiteral("42"));
    QCOMPARE(numeric->getName(true), QStringLiteral("Level [42]"));
    QCOMPARE(numeric->getName(false), QStringLiteral("Level"));
    QVERIFY(numeric->getIconStatus());
    QCOMPARE(numeric->getNodeIcon(true), QStringLiteral(":/Icons/VarIcoOn"));
    // With false the state is left out: the off icon is returned although the state is 42.
    QCOMPARE(numeric->getNodeIcon(false), QStringLiteral(":/Icons/VarIcoOff"));

    QVarObj boolean(2u);
    boolean.setIoName(QStringLiteral("Flag"));
    QCOMPARE(boolean.getName(true), QStringLiteral("Flag [False]"));
    boolean.setState(1);
    QCOMPARE(boolean.getLabelStatus(), QStringLiteral("True"));
}

void TestQVarObj::parentModule()
{
    // Declared before the variable, so that it is destroyed after it: the variable points to it.
    // The address puts 63 in the top byte, which gives 0x3F000010.
    QSeluModule master((quint32(63) << 24) | 0x10, QVersionNumber(3));
    QVarObj variable(4u);
    variable.setVarParent(&master);
    QCOMPARE(variable.getModule(), &master);
    QVERIFY(!variable.getLocaleAdrInString(false).isEmpty());
    QCOMPARE(variable.getLocaleAdrInString(true), variable.getAbsoluteAdrInString(true));
    // The identity stays the one it was built with.
    QCOMPARE(variable.getParentExtAddr(), 0xEF00000000000000ull);
}

void TestQVarObj::linkSearches()
{
    QVarObj variable(1u);
    QVarObj target(2u);
    QVarObj other(3u);
    auto* toTarget = new TestOutputLink(1);
    auto* toOther = new TestOutputLink(2);
    auto* toTargetToo = new TestOutputLink(3);
    auto* toIo = new TestOutputLink(4);
    toTarget->variable = &target;
    toOther->variable = &other;
    toTargetToo->variable = &target;
    // toIo leads to the same object as toOther, but through another member. The searches must keep
    // the two kinds of output apart, so each finds one link for other.
    toIo->outIo = &other;
    // Two links with different kinds of output share this action, since the search by action must
    // not depend on the output.
    toTarget->setAction(QBaseLinkDefs::EnumCommand(2));
    toIo->setAction(QBaseLinkDefs::EnumCommand(2));
    for (QBaseLink* link : {static_cast<QBaseLink*>(toTarget), static_cast<QBaseLink*>(toOther),
                            static_cast<QBaseLink*>(toTargetToo), static_cast<QBaseLink*>(toIo)})
        QVERIFY(variable.addLink(link));

    QCOMPARE(variable.searchLinksInVarWithVar(&target), (QList<QBaseLink*>{toTarget, toTargetToo}));
    QCOMPARE(variable.searchLinksInVarWithVar(&other), QList<QBaseLink*>{toOther});
    QCOMPARE(variable.searchLinksInVarWithIo(&other), QList<QBaseLink*>{toIo});
    QCOMPARE(variable.searchLinksInVarWithAction(QBaseLinkDefs::EnumCommand(2)), (QList<QBaseLink*>{toTarget, toIo}));
    // A null object is no output of any link.
    QVERIFY(variable.searchLinksInVarWithVar(nullptr).isEmpty());
    QVERIFY(variable.searchLinksInVarWithMemo(nullptr).isEmpty());
    QVERIFY(variable.searchLinksInVarWithAmbScn(nullptr).isEmpty());
    QVERIFY(variable.searchLinksInVarWithZone(nullptr).isEmpty());
    QVERIFY(variable.searchLinksInVarWithCloudNotif(nullptr).isEmpty());

    QMemoObj memo(QMemoObj::MemoMixed);
    toOther->memo = &memo;
    QCOMPARE(variable.searchLinksInVarWithMemo(&memo), QList<QBaseLink*>{toOther});
}

void TestQVarObj::paramBlockRoundTrip()
{
    std::unique_ptr<QVarObj> variable(makeNumericQVarObj(20, 5));
    setBaseFieldsQVarObj(*variable, QStringLiteral("Level"), QStringLiteral("level"), QStringLiteral("level.png"));
    const QByteArray block = TestStreams::paramBlock(*variable);
    QVERIFY(block.startsWith(TestStreams::int32Bytes(1)));

    QVarObj copy(8u);
    QDataStream in(block);
    copy.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Reading must stop exactly at the end of the block; bytes left over would be taken for the
    // next record in a longer stream.
    QVERIFY(in.atEnd());
    QCOMPARE(copy.getParamVoiceControl().getFriendlyName(), QStringLiteral("level"));
    QCOMPARE(copy.getImageXolm05(QBaseIo::ImageXolm05), QStringLiteral("level.png"));
    // Only the base record travels here: the rest is in the master table.
    QCOMPARE(int(copy.getMaxi()), 1);
    // The objects were built with 7 and 8, and their maxima are 20 and 1, yet the blocks are
    // equal: neither number travels in the block.
    QCOMPARE(TestStreams::paramBlock(copy), block);
}

void TestQVarObj::paramBlockRefused_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<int>("status");

    QVarObj source(1u);
    setBaseFieldsQVarObj(source, QStringLiteral("Other"), QStringLiteral("new"), QStringLiteral("new.png"));
    const QByteArray good = TestStreams::paramBlock(source);

    // One byte is too short for the 4-byte version, so the stream itself reports the end of the
    // data.
    QTest::newRow("no version") << QByteArray::fromHex("00")
                                << QStringList{"Unable to extract version of QVarObj \"Level\" parameters !!"}
                                << int(QDataStream::ReadPastEnd);
    // Replaces the first 4 bytes and keeps the rest intact, so nothing but the version can be the
    // reason for the refusal. The bytes read well; the corrupt status is how the reader tells its
    // caller.
    QTest::newRow("version 2") << QByteArray(TestStreams::int32Bytes(2) + good.mid(4))
                               << QStringList{"Version 2 of QVarObj \"Level\" parameters not handled !!"}
                               << int(QDataStream::ReadCorruptData);
    // The base record applies its first fields before it fails; the variable keeps none.
    QTest::newRow("base record cut") << good.left(good.size() - 2)
                                     << QStringList{"Unable to extract QBaseIo \"Level\" parameters in version 4 !!"}
                                     << int(QDataStream::ReadPastEnd);
}

void TestQVarObj::paramBlockRefused()
{
    QFETCH(QByteArray, block);
    QFETCH(QStringList, warnings);
    QFETCH(int, status);

    QVarObj variable(3u);
    setBaseFieldsQVarObj(variable, QStringLiteral("Level"), QStringLiteral("old"), QStringLiteral("old.png"));
    // The serialized form serves as a snapshot. Comparing it afterwards shows that a refused block
    // leaves the saved fields as they were, even if some had been read before the failure.
    const QByteArray before = TestStreams::paramBlock(variable);

    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    variable.deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(TestStreams::paramBlock(variable), before);
}

// The generated moc file follows because the Q_OBJECT class is declared in a .cpp file, and its
// code has to be compiled together with it.
AMBERVAULT_TEST_APPLESS(TestQVarObj)
#include "tst_qvarobj.moc"
