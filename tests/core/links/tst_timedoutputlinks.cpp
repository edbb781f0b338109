/*
 * Checks the links through which a clock or a periodic object acts on a memo, a variable, a system
 * variable or a cloud notification. The constructor picks a default action from the kind and type
 * of the output, so an output's type has to be set before its link is built. The clock and
 * periodic classes are tested side by side, because their defaults agree for some outputs and
 * differ for others. The tests then cover the getters, codes and icons that depend on the output,
 * the copies, and the refusal of a link that lacks an end.
 */
#include "core/links/qlinkclockoutput.h"
#include "core/links/qlinkperiodoutput.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/params/qbaseparam.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

// No objects are kept in members: each slot builds its own project and ends, so a single slot can
// be run by name without the others.
class TestTimedOutputLinks : public QObject
{
    Q_OBJECT

private slots:
    void memoDefaults_data();
    void memoDefaults();
    void variableAndNotificationDefaults_data();
    void variableAndNotificationDefaults();
    void gettersByOutputKind();
    void masterTableCodes();
    void icons();
    void duplicates();
    void refusedWithoutEnds();
};

// Each row gives a memo type, the action that each class of link starts with, and whether its
// constructor logs that it has no default for that type. The type is the memo's numeric value, so
// that values without a name can be tested as well.
void TestTimedOutputLinks::memoDefaults_data()
{
    QTest::addColumn<int>("memoType");
    QTest::addColumn<int>("clockCommand");
    QTest::addColumn<int>("periodicCommand");
    QTest::addColumn<bool>("clockLogs");
    QTest::addColumn<bool>("periodicLogs");

    const int on = QBaseLinkDefs::CMDON;
    const int none = QBaseLinkDefs::CMDNOACTION;
    QTest::newRow("mixed") << 0 << on << on << false << false;
    QTest::newRow("shutters") << 1 << 10 << 10 << false << false;
    QTest::newRow("dimmers") << 2 << on << on << false << false;
    QTest::newRow("audio") << 3 << 28 << 28 << false << false;
    QTest::newRow("fan-coil") << 4 << 3 << 3 << false << false;
    // For a type without a default the two classes fall back differently: the clock link takes
    // CMDON and the periodic link takes no action. Both log it. Types 7, 12 and 15 follow the same
    // path.
    QTest::newRow("type 5") << 5 << on << none << true << true;
    // Both classes have a default for this type, but not the same one, so their tables cannot be
    // merged into one.
    QTest::newRow("dmx") << 6 << 68 << 71 << false << false;
    QTest::newRow("type 7") << 7 << on << none << true << true;
    QTest::newRow("video") << 8 << 80 << 80 << false << false;
    QTest::newRow("colour leds") << 9 << on << on << false << false;
    QTest::newRow("fans") << 10 << 5 << 5 << false << false;
    QTest::newRow("dali") << 11 << on << on << false << false;
    QTest::newRow("type 12") << 12 << on << none << true << true;
    QTest::newRow("lighting drivers") << 13 << on << on << false << false;
    // Only the clock link has a default here. The periodic link treats the type as unknown, which
    // is why the two logging columns are separate.
    QTest::newRow("rgbw") << 14 << 68 << none << false << true;
    QTest::newRow("above 14") << 15 << on << none << true << true;
}

void TestTimedOutputLinks::memoDefaults()
{
    QFETCH(int, memoType);
    QFETCH(int, clockCommand);
    QFETCH(int, periodicCommand);
    QFETCH(bool, clockLogs);
    QFETCH(bool, periodicLogs);

    MyObxManager project;
    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    // The braces matter: with parentheses, this line would be read as the declaration of a
    // function taking a parameter called memoType, and no memo would be built.
    QMemoObj memo{QMemoObj::EnumMemoType(memoType)};
    // Each expectation stands just before the constructor that fulfils it. The clock link names
    // the memo type in its line, whereas the periodic link writes a fixed text whose leading and
    // trailing spaces are part of the match.
    if (clockLogs)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Default action not handle for memo type %1")
                                                        .arg(memoType)));
    QLinkClockOutput clockLink(&project, &clock, &memo);
    if (periodicLogs)
        QTest::ignoreMessage(QtDebugMsg, " default action not handle ");
    QLinkPeriodOutput periodicLink(&project, &periodic, &memo);

    QCOMPARE(int(clockLink.getAction()), clockCommand);
    QCOMPARE(int(periodicLink.getAction()), periodicCommand);
    // The clock link has no parameter record for any memo type, DMX included; only the periodic
    // link differs there.
    QCOMPARE(clockLink.getParamType(), qint32(QBaseParam::ParamKindNone));
    // A periodic link to a DMX group carries its channels from the start.
    QCOMPARE(periodicLink.getParamType(),
             qint32(memoType == 6 ? QBaseParam::ParamKindLinkDmx : QBaseParam::ParamKindNone));
    // Both links are read through the base class, so one loop can hold them to the same rules.
    // They are valid even in the rows where no default action was found: a missing default is
    // logged but does not refuse the link.
    for (const QBaseLink* link : {static_cast<const QBaseLink*>(&clockLink), static_cast<const QBaseLink*>(&periodicLink)}) {
        QVERIFY(link->isValid());
        QCOMPARE(int(link->getTypeAction()), 0);
        QCOMPARE(link->getOutputObjectType(), qint32(QBaseLink::LinkObjMemo));
        QCOMPARE(link->getOutputMemo(), &memo);
        QCOMPARE(link->zv2_getOutputType(), 9);
    }
    QCOMPARE(clockLink.getInputObjectType(), qint32(QBaseLink::LinkObjClock));
    QCOMPARE(periodicLink.getInputObjectType(), qint32(QBaseLink::LinkObjPeriodic));
}

void TestTimedOutputLinks::variableAndNotificationDefaults_data()
{
    QTest::addColumn<int>("variableType");
    QTest::addColumn<int>("command");
    QTest::newRow("boolean") << 0 << int(QBaseLinkDefs::CMDOFF);
    QTest::newRow("numeric") << 1 << int(QBaseLinkDefs::CMDINC);
}

void TestTimedOutputLinks::variableAndNotificationDefaults()
{
    QFETCH(int, variableType);
    QFETCH(int, command);

    MyObxManager project;
    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    QVarObj variable(1);
    // Set before any link is built, because the constructors read the type to choose between
    // CMDOFF for a boolean and CMDINC for a number.
    variable.setTypeofVariable(quint8(variableType));
    QVarSysObj varSys(QVarSysObj::VarSysDayNight);
    varSys.setTypeofVariable(quint8(variableType));
    MyCloudNotificationObj notification;

    // The order matters for the checks by index below: 0 and 1 lead to the variable, 2 and 3 to
    // the system variable, with the clock link first in each pair.
    const std::unique_ptr<QBaseLink> links[] = {
        std::make_unique<QLinkClockOutput>(&project, &clock, &variable),
        std::make_unique<QLinkPeriodOutput>(&project, &periodic, &variable),
        std::make_unique<QLinkClockOutput>(&project, &clock, &varSys),
        std::make_unique<QLinkPeriodOutput>(&project, &periodic, &varSys),
    };
    for (const auto& link : links) {
        QCOMPARE(int(link->getAction()), command);
        QCOMPARE(int(link->getTypeAction()), 0);
        QVERIFY(link->isValid());
    }
    QCOMPARE(links[0]->getOutputObjectType(), qint32(QBaseLink::LinkObjVariable));
    QCOMPARE(links[2]->getOutputObjectType(), qint32(QBaseLink::LinkObjVarSys));

    // A notification has no variable type, so the default is CMDSENDSTR in both rows of the table.
    QLinkClockOutput toClockNotification(&project, &clock, &notification);
    QLinkPeriodOutput toPeriodicNotification(&project, &periodic, &notification);
    QCOMPARE(toClockNotification.getAction(), QBaseLinkDefs::CMDSENDSTR);
    QCOMPARE(toPeriodicNotification.getAction(), QBaseLinkDefs::CMDSENDSTR);
    QCOMPARE(toPeriodicNotification.getOutputObjectType(), qint32(QBaseLink::LinkObjCloudNotif));
}

// A link has one output and one input, and only the getter for their actual kind returns them. The
// others must return null and not the same pointer under a wrong type, since callers may use null
// to tell the kinds apart.
void TestTimedOutputLinks::gettersByOutputKind()
{
    MyObxManager project;
    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    QVarObj variable(1);
    QVarSysObj varSys(QVarSysObj::VarSysDayNight);
    MyCloudNotificationObj notification;

    const QLinkClockOutput toVariable(&project, &clock, &variable);
    QCOMPARE(toVariable.getOutputMemo(), nullptr);
    QCOMPARE(toVariable.getOutputVariable(), &variable);
    QCOMPARE(toVariable.getOutputVarSys(), nullptr);
    QCOMPARE(toVariable.getCloudNotifOutput(), nullptr);
    QCOMPARE(toVariable.getInputHorloge(), &clock);
    QCOMPARE(toVariable.getInputPeriodic(), nullptr);
    QCOMPARE(toVariable.getInput(), nullptr);

    const QLinkPeriodOutput toVarSys(&project, &periodic, &varSys);
    QCOMPARE(toVarSys.getOutputVarSys(), &varSys);
    QCOMPARE(toVarSys.getOutputVariable(), nullptr);
    QCOMPARE(toVarSys.getInputPeriodic(), &periodic);
    QCOMPARE(toVarSys.getInputHorloge(), nullptr);

    const QLinkPeriodOutput toNotification(&project, &periodic, &notification);
    QCOMPARE(toNotification.getCloudNotifOutput(), &notification);
    QCOMPARE(toNotification.getOutputMemo(), nullptr);
}

// The input code depends on the class of the link, 5 for a clock and 32 for a periodic object, and
// the output code on the kind of output. A variable and a system variable have the same codes, 20
// and 22, when they are the input of a temperature link.
void TestTimedOutputLinks::masterTableCodes()
{
    MyObxManager project;
    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    QMemoObj memo(QMemoObj::MemoMixed);
    QVarObj variable(1);
    QVarSysObj varSys(QVarSysObj::VarSysDayNight);
    MyCloudNotificationObj notification;

    QCOMPARE(QLinkClockOutput(&project, &clock, &memo).zv2_getInputType(), 5);
    QCOMPARE(QLinkClockOutput(&project, &clock, &memo).zv2_getOutputType(), 9);
    QCOMPARE(QLinkClockOutput(&project, &clock, &variable).zv2_getOutputType(), 20);
    QCOMPARE(QLinkClockOutput(&project, &clock, &varSys).zv2_getOutputType(), 22);
    QCOMPARE(QLinkPeriodOutput(&project, &periodic, &notification).zv2_getInputType(), 32);
    QCOMPARE(QLinkPeriodOutput(&project, &periodic, &notification).zv2_getOutputType(), 239);
}

void TestTimedOutputLinks::icons()
{
    MyObxManager project;
    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    QMemoObj memo(QMemoObj::MemoShutter);
    QVarSysObj varSys(QVarSysObj::VarSysDayNight);
    varSys.setState(1);
    MyCloudNotificationObj notification;

    QCOMPARE(QLinkClockOutput(&project, &clock, &memo).getNodeIcon(false), memo.getNodeIcon(false));
    // The link shows its output's icon and passes its argument on. Both values are tried, so a
    // link that ignored the argument would be caught wherever the two icons differ.
    QCOMPARE(QLinkPeriodOutput(&project, &periodic, &varSys).getNodeIcon(true), varSys.getNodeIcon(true));
    QCOMPARE(QLinkPeriodOutput(&project, &periodic, &varSys).getNodeIcon(false), varSys.getNodeIcon(false));
    QCOMPARE(QLinkClockOutput(&project, &clock, &notification).getNodeIcon(false), notification.getNodeIcon());
}

void TestTimedOutputLinks::duplicates()
{
    MyObxManager project;
    QHorlObj clock(MyZvEnum::ClockStandard);
    QHorlObj otherClock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    QPeriodicObj otherPeriodic;
    QMemoObj memo(QMemoObj::MemoDmx);
    QVarObj variable(1);
    MyCloudNotificationObj notification;

    QLinkClockOutput clockLink(&project, &clock, &memo);
    // The action, delay and condition are set by hand so that the copy has something to carry over
    // beyond what its constructor would choose.
    clockLink.setAction(QBaseLinkDefs::CMDDMXOFF);
    clockLink.setTimeDelay(30);
    clockLink.addToCondition(MyCondition());
    std::unique_ptr<QBaseLink> copy(clockLink.duplicateLink(&otherClock));
    QVERIFY(copy);
    QCOMPARE(copy->getInputHorloge(), &otherClock);
    QCOMPARE(copy->getOutputMemo(), &memo);
    QCOMPARE(copy->getAction(), QBaseLinkDefs::CMDDMXOFF);
    QCOMPARE(copy->getTypeAction(), clockLink.getTypeAction());
    QCOMPARE(copy->getTimeDelay(), quint16(30));
    QCOMPARE(copy->getConditionCount(), 1);
    QVERIFY(copy->isValid());
    QVERIFY(copy->getAbsAddr() != clockLink.getAbsAddr());
    // The cast picks the overload for an I/O. A clock link cannot be driven by one, so the result
    // is null; a caller has to check for that before using the copy.
    QCOMPARE(clockLink.duplicateLink(static_cast<QBaseIo*>(nullptr)), nullptr);
    // Another kind of input never takes a clock link over, and says nothing.
    QCOMPARE(clockLink.duplicateLink(&otherPeriodic), nullptr);

    QLinkPeriodOutput periodicLink(&project, &periodic, &memo);
    std::unique_ptr<QBaseLink> periodicCopy(periodicLink.duplicateLink(&otherPeriodic));
    QVERIFY(periodicCopy);
    QCOMPARE(periodicCopy->getInputPeriodic(), &otherPeriodic);
    QCOMPARE(periodicCopy->getParamType(), qint32(QBaseParam::ParamKindLinkDmx));
    // The DMX record is duplicated, not shared, so changing the channels of one link leaves the
    // other alone.
    QVERIFY(periodicCopy->getParamLink() != periodicLink.getParamLink());
    QCOMPARE(periodicLink.duplicateLink(&otherClock), nullptr);

    QLinkPeriodOutput toVariable(&project, &periodic, &variable);
    // A null pointer of the right kind is accepted and means "keep the same input", in contrast to
    // the null I/O given to the clock link above, which yields no copy.
    std::unique_ptr<QBaseLink> variableCopy(toVariable.duplicateLink(static_cast<QPeriodicObj*>(nullptr)));
    QVERIFY(variableCopy);
    QCOMPARE(variableCopy->getInputPeriodic(), &periodic);
    QCOMPARE(variableCopy->getOutputVariable(), &variable);

    QLinkClockOutput toNotification(&project, &clock, &notification);
    // Links to a cloud notification are not copied: even with a suitable clock the call warns and
    // returns null.
    QTest::ignoreMessage(QtWarningMsg, "Unhandled output");
    QCOMPARE(toNotification.duplicateLink(&otherClock), nullptr);
}

void TestTimedOutputLinks::refusedWithoutEnds()
{
    MyObxManager project;
    QHorlObj clock(MyZvEnum::ClockStandard);
    QMemoObj memo(QMemoObj::MemoMixed);
    QString reason;
    QTest::ignoreMessage(QtWarningMsg, "QLinkClockOutput: link built without its input or its output, refused");
    // The null memo is cast so that the constructor for a memo is chosen. The reason returned is
    // the same text as the logged line, and it does not say which of the two ends is missing.
    QCOMPARE(QBaseLink::createValidLink<QLinkClockOutput>(&reason, &project, &clock, static_cast<QMemoObj*>(nullptr)),
             nullptr);
    QCOMPARE(reason, QStringLiteral("QLinkClockOutput: link built without its input or its output, refused"));
    QTest::ignoreMessage(QtWarningMsg, "QLinkPeriodOutput: link built without its input or its output, refused");
    // The reason pointer may itself be null when the caller does not want the text; the line is
    // still logged.
    QCOMPARE(QBaseLink::createValidLink<QLinkPeriodOutput>(nullptr, &project, static_cast<QPeriodicObj*>(nullptr),
                                                           &memo),
             nullptr);
    // With both ends present the same call succeeds, which shows that the refusals above came from
    // the missing end alone.
    std::unique_ptr<QLinkClockOutput> made(QBaseLink::createValidLink<QLinkClockOutput>(&reason, &project, &clock,
                                                                                        &memo));
    QVERIFY(made && made->isValid());
}

AMBERVAULT_TEST_APPLESS(TestTimedOutputLinks)
#include "tst_timedoutputlinks.moc"
