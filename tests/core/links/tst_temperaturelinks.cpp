/*
 * Checks a link that sets a temperature zone from an I/O, a clock or a periodic object: the state
 * it starts in, what each command reads from it, its texts, its copies and the cases where it is
 * refused. Each test builds its own project, ends and link, with the ends declared before the link
 * that holds pointers to them, so they outlive it. Expected log lines are announced with
 * QTest::ignoreMessage() before the call that writes them, since Qt Test fails a test whose
 * announced line never comes. Links made by createValidLink() or duplicateLink() belong to the
 * caller and may be null.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/io/mygestureio.h"
#include "core/io/mytorbasictempoio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qtorio.h"
#include "core/links/qlinkiotemperaturezone.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A slot ending in _data is not a test: it fills the table for the slot of the same name,
// which then runs once per row, with init() called before every row.
class TestTemperatureLinks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newLinkDefaults();
    void maskBitsReachTheRecord();
    void data1ByCommand();
    void recordByCommand();
    void specificActionText_data();
    void specificActionText();
    void inputsOfEachKind_data();
    void inputsOfEachKind();
    void onChangeInputDuplicatesSilently();
    void refusedAtCreation();
    void clockAndPeriodicInputs();
    void duplicatesKeepTheirKind();
    void copyWithNullZoneKeepsZone();
    void replaceIo();
    void description();
    void missingZone();
    void missingEndsRefused_data();
    void missingEndsRefused();
};

// Each case expects its own lines, whatever ran just before it.
void TestTemperatureLinks::init()
{
    // Several cases provoke the same line, such as the one for a missing zone, and each waits for
    // it. A count of repeats carried over from an earlier case would make the result depend on
    // which tests ran before.
    MyLogRepeats::forgetBudgetsForTest();
}

// Fixes what a link to a zone holds before any setter is called, then shows that the link and its
// set point record each keep a mask of their own.
void TestTemperatureLinks::newLinkDefaults()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QZoneObj zone(0x44000001);
    QLinkIoTemperatureZone link(&project, &push, &zone);
    QCOMPARE(link.getSetpointHeat(), 21.0);
    QCOMPARE(link.getSetpointCold(), 30.0);
    QCOMPARE(link.getModeRegulation(), MyZvEnum::ModeOff);
    QCOMPARE(link.getModeTemperature(), MyZvEnum::ModeTempUnknown);
    // Bit value 1 stands for heating and 2 for cooling, so a new link has heating alone selected.
    // The two flag checks below read the same mask bit by bit.
    QCOMPARE(int(link.getRegulMask()), 1);
    QVERIFY(link.getSetpointIsHeat());
    QVERIFY(!link.getSetpointIsCold());
    // The record is reachable under CMDSETORDER; recordByCommand() shows getParamLink() returning
    // null for other commands, which would make the cast below fail.
    link.setAction(QBaseLinkDefs::CMDSETORDER);
    auto* record = dynamic_cast<QParamLinkSetOrder*>(link.getParamLink());
    QVERIFY(record);
    // The record starts with both bits set (1 + 2 = 3) while the link starts at 1. The two stay
    // different until setSetpointIsHeat() or setSetpointIsCold() is called, so one mask cannot be
    // read in place of the other.
    QCOMPARE(int(record->getModeRegulMask()), 3);
    QCOMPARE(int(link.getTypeOfLink()), int(QBaseLink::TL_TEMPERATURE));
    QCOMPARE(link.getOutputObjectType(), qint32(QBaseLink::LinkObjZone));
    QCOMPARE(link.getOutputZone(), &zone);
    QCOMPARE(link.zv2_getOutputType(), 39);
    QCOMPARE(link.getNodeIcon(false), zone.getNodeIcon(false));

    // The reader's mask goes to the link only.
    link.setRegulMask(QParamLinkSetOrder::MaskSetPointCooling);
    QCOMPARE(int(link.getRegulMask()), 2);
    QCOMPARE(int(record->getModeRegulMask()), 3);
}

void TestTemperatureLinks::maskBitsReachTheRecord()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QZoneObj zone(0x44000001);
    QLinkIoTemperatureZone link(&project, &push, &zone);
    // No action is set first: with a push input the link already starts on CMDSETORDER. The
    // pointer is fetched once and read after each setter, so the setters have to change this
    // record in place; replacing it would break the checks below.
    auto* record = dynamic_cast<QParamLinkSetOrder*>(link.getParamLink());
    QVERIFY(record);
    link.setSetpointIsHeat(false);
    QCOMPARE(int(link.getRegulMask()), 0);
    // The record goes from its initial 3 to 0, not to 2. The setter therefore copies the link's
    // whole mask (1 with the heating bit cleared) instead of clearing one bit in the record.
    QCOMPARE(int(record->getModeRegulMask()), 0);
    link.setSetpointIsCold(true);
    QCOMPARE(int(link.getRegulMask()), 2);
    QCOMPARE(int(record->getModeRegulMask()), 2);
    // The heating bit is off at this point (the mask is 2), yet the heating value must still reach
    // the record. The flags choose which set points apply; they do not stop a value from being
    // stored.
    link.setSetpointHeat(19.5);
    link.setSetpointCold(26.0);
    QCOMPARE(record->getSetPointHeating(), 19.5);
    QCOMPARE(record->getSetPointCooling(), 26.0);
}

// getData1() does not always return the stored byte: the current command decides which field is
// read. 77 is stored first and matches none of the other expected values, so a wrong choice of
// field shows up at once.
void TestTemperatureLinks::data1ByCommand()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QZoneObj zone(0x44000001);
    QLinkIoTemperatureZone link(&project, &push, &zone);
    link.setData1(77);
    link.setAction(QBaseLinkDefs::CMDSETMODEREGUL);
    link.setModeRegulation(MyZvEnum::ModeMix);
    // For CMDSETMODEREGUL the regulation mode is returned, and ModeMix has the value 3.
    QCOMPARE(link.getData1(), quint8(3));
    link.setAction(QBaseLinkDefs::CMDINC);
    link.setRegulMask(QParamLinkSetOrder::MaskSetPointCooling);
    // For CMDINC the mask is returned, here 2 for cooling alone. It tells the receiver of the
    // command which set point to raise.
    QCOMPARE(link.getData1(), quint8(2));
    link.setAction(QBaseLinkDefs::CMDSETMODETEMP);
    link.setModeTemperature(MyZvEnum::ModeComfort);
    QCOMPARE(link.getData1(), quint8(5));
    link.setAction(QBaseLinkDefs::CMDSETORDER);
    // Back on CMDSETORDER the stored byte is returned unchanged, so the mode and mask setters
    // above must not have written over it.
    QCOMPARE(link.getData1(), quint8(77));
}

void TestTemperatureLinks::recordByCommand()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QZoneObj zone(0x44000001);
    QLinkIoTemperatureZone link(&project, &push, &zone);
    // None of these commands has a parameter record. Where they need a value, such as a mode or a
    // mask, it is read through getData1() instead, as data1ByCommand() shows.
    for (QBaseLinkDefs::EnumCommand command :
         {QBaseLinkDefs::CMDINC, QBaseLinkDefs::CMDDEC, QBaseLinkDefs::CMDSETMODETEMP, QBaseLinkDefs::CMDINCMODETEMP,
          QBaseLinkDefs::CMDDECMODETEMP, QBaseLinkDefs::CMDSETMODEREGUL, QBaseLinkDefs::CMDINCMODEREGUL,
          QBaseLinkDefs::CMDDECMODEREGUL}) {
        link.setAction(command);
        QCOMPARE(link.getParamType(), 0);
        QCOMPARE(link.getParamLink(), nullptr);
    }
    link.setAction(QBaseLinkDefs::CMDSETORDER);
    // The link has just been through all the commands without a record, and the record must be
    // available again once the action returns to CMDSETORDER.
    QCOMPARE(link.getParamType(), qint32(QBaseParam::ParamKindLinkSetOrder));
    QVERIFY(link.getParamLink());

    link.setAction(QBaseLinkDefs::CMDON);
    // The two getters write the same text at different levels: a warning from getParamType(), a
    // debug line from getParamLink(). ignoreMessage() matches the level as well as the text, so
    // each call needs its own expectation, placed just before it.
    QTest::ignoreMessage(QtWarningMsg, "Unexpected action CMDON");
    QCOMPARE(link.getParamType(), 0);
    QTest::ignoreMessage(QtDebugMsg, "Unexpected action CMDON");
    QCOMPARE(link.getParamLink(), nullptr);
    // A command that a zone link does not handle gives this fixed word in place of an action name,
    // so the text is never built from a mask or mode that has no meaning for it.
    QCOMPARE(link.getSpecificActionText(), QStringLiteral("Failure"));
}

// The mode column is read as a temperature mode for CMDSETMODETEMP and as a regulation mode for
// the other commands. The suffix is only what follows the action's own name.
void TestTemperatureLinks::specificActionText_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("suffix");

    // The degree sign is built from its code point, so the expected text does not depend on the
    // encoding of this source file.
    const QString degrees = QString(QChar(0x00B0)) + QLatin1Char('C');
    // Heating comes before cooling, with " - " between them only when both are selected. A whole
    // number loses its decimals: 26.0 is shown as 26, while 21.5 keeps its half.
    QTest::newRow("set point, both") << int(QBaseLinkDefs::CMDSETORDER) << 3 << 0
                                     << QStringLiteral(": 21.5") + degrees + QStringLiteral("(Heat) - 26") + degrees
            + QStringLiteral("(Cool)");
    QTest::newRow("set point, heat") << int(QBaseLinkDefs::CMDSETORDER) << 1 << 0
                                     << QStringLiteral(": 21.5") + degrees + QStringLiteral("(Heat)");
    // With no side selected the colon goes too, so the text is the bare action name. CMDINC in the
    // next row follows the same rule.
    QTest::newRow("set point, none") << int(QBaseLinkDefs::CMDSETORDER) << 0 << 0 << QString();
    QTest::newRow("increase, no side") << int(QBaseLinkDefs::CMDINC) << 0 << 0 << QString();
    // The stepping commands name the sides without any temperature, because they move a set point
    // and do not give it a value.
    QTest::newRow("increase, both") << int(QBaseLinkDefs::CMDINC) << 3 << 0 << QStringLiteral(": (Heat) - (Cool)");
    QTest::newRow("decrease, cool") << int(QBaseLinkDefs::CMDDEC) << 2 << 0 << QStringLiteral(": (Cool)");
    // A mode without a name still leaves the colon and its space, unlike an empty mask, which
    // leaves nothing. The fan row below behaves the same way for regulation modes.
    QTest::newRow("mode none") << int(QBaseLinkDefs::CMDSETMODETEMP) << 1 << 255 << QStringLiteral(": ");
    QTest::newRow("mode absence") << int(QBaseLinkDefs::CMDSETMODETEMP) << 1 << 1 << QStringLiteral(": Absence");
    QTest::newRow("mode auto") << int(QBaseLinkDefs::CMDSETMODETEMP) << 1 << 2 << QStringLiteral(": Automatic");
    QTest::newRow("mode comfort") << int(QBaseLinkDefs::CMDSETMODETEMP) << 1 << 5 << QStringLiteral(": Comfort");
    QTest::newRow("mode frost") << int(QBaseLinkDefs::CMDSETMODETEMP) << 1 << 6 << QStringLiteral(": Frost");
    QTest::newRow("regulation off") << int(QBaseLinkDefs::CMDSETMODEREGUL) << 1 << 0 << QStringLiteral(": Off");
    QTest::newRow("regulation heat") << int(QBaseLinkDefs::CMDSETMODEREGUL) << 1 << 1 << QStringLiteral(": Heating");
    QTest::newRow("regulation cool") << int(QBaseLinkDefs::CMDSETMODEREGUL) << 1 << 2 << QStringLiteral(": Cooling");
    QTest::newRow("regulation mixed") << int(QBaseLinkDefs::CMDSETMODEREGUL) << 1 << 3 << QStringLiteral(": Mixed");
    QTest::newRow("regulation fan") << int(QBaseLinkDefs::CMDSETMODEREGUL) << 1 << 7 << QStringLiteral(": ");
    // Moving to the next or previous mode has no target to show, so even a full mask of 3 adds
    // nothing.
    QTest::newRow("next mode") << int(QBaseLinkDefs::CMDINCMODETEMP) << 3 << 0 << QString();
    QTest::newRow("previous regulation") << int(QBaseLinkDefs::CMDDECMODEREGUL) << 3 << 0 << QString();
}

void TestTemperatureLinks::specificActionText()
{
    QFETCH(int, command);
    QFETCH(int, mask);
    QFETCH(int, mode);
    QFETCH(QString, suffix);

    MyObxManager project;
    QInputIo push(nullptr, 0);
    QZoneObj zone(0x44000001);
    QLinkIoTemperatureZone link(&project, &push, &zone);
    link.setAction(QBaseLinkDefs::EnumCommand(command));
    link.setSetpointHeat(21.5);
    link.setSetpointCold(26.0);
    // The masked integer converts to bool, so for mask 2 the heating flag gets 0 (false) and the
    // cooling flag gets 2 (true). Both flags are set in every row, which overrides the heating bit
    // a new link starts with.
    link.setSetpointIsHeat(mask & 1);
    link.setSetpointIsCold(mask & 2);
    // Only the mode that matches the command is set. The rows that use neither mode carry 0, which
    // leaves regulation off, as it is on a new link.
    if (command == QBaseLinkDefs::CMDSETMODETEMP)
        link.setModeTemperature(MyZvEnum::ModeTemperature(mode));
    else
        link.setModeRegulation(MyZvEnum::ModeRegulation(mode));
    // The prefix is taken from getActionText(), so the table stays right if the name of a command
    // changes, and only the suffix is under test.
    QCOMPARE(link.getSpecificActionText(), link.getActionText(QBaseLinkDefs::EnumCommand(command)) + suffix);
}

// The input column only chooses the class built in the switch below; the others are expected
// results. Type 9 is the TL_TEMPERATURE that newLinkDefaults() checks for a push, and 10 is the
// TL_ON_CHANGE given to inputs that hold a state, such as a relay or a variable. The refused relay
// still reports its kind and type, and only its validity differs.
void TestTemperatureLinks::inputsOfEachKind_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("inputKind");
    QTest::addColumn<int>("typeOfLink");
    QTest::addColumn<int>("zv2Input");
    QTest::addColumn<bool>("valid");

    QTest::newRow("push") << 2 << 1 << 9 << 2 << true;
    QTest::newRow("relay") << 1 << 1 << 10 << 2 << true;
    QTest::newRow("variable") << 16 << 5 << 10 << 20 << true;
    QTest::newRow("system variable") << 17 << 8 << 10 << 22 << true;
    QTest::newRow("gesture") << 49 << 1 << 9 << 2 << true;
    QTest::newRow("basic tempo relay") << 52 << 1 << 9 << 2 << false;
}

void TestTemperatureLinks::inputsOfEachKind()
{
    QFETCH(int, input);
    QFETCH(int, inputKind);
    QFETCH(int, typeOfLink);
    QFETCH(int, zv2Input);
    QFETCH(bool, valid);

    MyObxManager project;
    QZoneObj zone(0x44000001);
    // Owns the input through its base class and is declared before the link, so it is destroyed
    // after it.
    std::unique_ptr<QBaseIo> io;
    switch (input) {
    case 1:
        io = std::make_unique<QTorIo>(nullptr, 0);
        break;
    case 2:
        io = std::make_unique<QInputIo>(nullptr, 0);
        break;
    case 16:
        io = std::make_unique<QVarObj>(1);
        break;
    case 17:
        io = std::make_unique<QVarSysObj>(QVarSysObj::VarSysDayNight);
        break;
    case 49:
        io = std::make_unique<MyGestureIo>(nullptr, 0);
        break;
    default:
        io = std::make_unique<MyTorBasicTempoIo>(nullptr, 0, 0);
        break;
    }
    // Only the refused row may announce the warning; in the other rows it would never come, and
    // the test would fail. The pattern is left open at the end because the message goes on with
    // details of the I/O.
    if (!valid)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^QLinkIoTemperatureZone: a basic temporized relay cannot set a "
                                                "temperature zone, link refused: "));
    // The constructor receives a plain QBaseIo pointer, so the link has to find out from the
    // object itself which kind of input it has.
    QLinkIoTemperatureZone link(&project, io.get(), &zone);
    QCOMPARE(link.getRefusalReason().isEmpty(), valid);
    QCOMPARE(link.getInputObjectType(), inputKind);
    QCOMPARE(int(link.getTypeOfLink()), typeOfLink);
    QCOMPARE(link.zv2_getInputType(), zv2Input);
    QCOMPARE(link.isValid(), valid);
    // A refused link is left without an action, so it cannot be mistaken for one that would send
    // the default set point order.
    QCOMPARE(link.getAction(), valid ? QBaseLinkDefs::CMDSETORDER : QBaseLinkDefs::CMDNOACTION);
    // A gesture input starts with GestureUp already chosen; any other input must report no gesture
    // at all.
    QCOMPARE(link.getGesture(), input == 49 ? MyZvEnum::GestureUp : MyZvEnum::GestureNone);
    // The input stays readable even on the refused link, which lets a caller say which I/O was at
    // fault.
    QCOMPARE(link.getInput(), io.get());
    if (input == 49)
        QCOMPARE(link.getInputLinkText(), QStringLiteral("Gesture Up "));
}

void TestTemperatureLinks::onChangeInputDuplicatesSilently()
{
    MyObxManager project;
    QZoneObj zone(0x44000001);
    QTorIo relay(nullptr, 0);
    QTorIo otherRelay(nullptr, 1);
    QLinkIoTemperatureZone link(&project, &relay, &zone);
    // A relay has no push to react to, so its link is of the on-change type and starts with type
    // of action 0, meaning none has been chosen.
    QCOMPARE(int(link.getTypeOfLink()), int(QBaseLink::TL_ON_CHANGE));
    QCOMPARE(int(link.getTypeAction()), 0);
    // No type of action yet is no fault to report on a copy.
    std::unique_ptr<QBaseLink> copy;
    {
        // The capture lives only inside this block, so it covers the copy and nothing from
        // building the first link. The copy itself is declared outside, so that it can still be
        // checked afterwards.
        const TestLog::Lines log;
        copy.reset(link.duplicateLink(&otherRelay));
        QCOMPARE(log.lines(), QStringList());
    }
    QVERIFY(copy && copy->isValid());
    QCOMPARE(int(copy->getTypeAction()), 0);
    QCOMPARE(copy->getInput(), static_cast<QBaseIo*>(&otherRelay));
}

// createValidLink() hands back either a usable link or null together with a reason, so a caller
// never has to deal with a half-built link.
void TestTemperatureLinks::refusedAtCreation()
{
    MyObxManager project;
    QZoneObj zone(0x44000001);
    MyTorBasicTempoIo relay(nullptr, 0, 0);
    // The name has to be set before the attempt, because the refusal text quotes it and the checks
    // look for it.
    relay.setIoName(QStringLiteral("Boiler"));
    QString reason;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot set a temperature zone, link refused: .*Boiler"));
    QCOMPARE(QBaseLink::createValidLink<QLinkIoTemperatureZone>(&reason, &project, static_cast<QBaseIo*>(&relay),
                                                                &zone),
             nullptr);
    QVERIFY(reason.contains(QStringLiteral("Boiler")));

    QTorIo other(nullptr, 1);
    // The same reason string is passed again after a failure, and the earlier text in it must not
    // affect the new attempt. The caller owns the link returned, hence the unique_ptr.
    std::unique_ptr<QLinkIoTemperatureZone> accepted(QBaseLink::createValidLink<QLinkIoTemperatureZone>(
        &reason, &project, static_cast<QBaseIo*>(&other), &zone));
    QVERIFY(accepted && accepted->isValid());
    QCOMPARE(accepted->getInput(), static_cast<QBaseIo*>(&other));
}

// Clocks and periodic objects are not I/Os, so each has its own getter and getInput() returns null
// for them. Code that handles a link of unknown origin should look at getInputObjectType() before
// choosing a getter.
void TestTemperatureLinks::clockAndPeriodicInputs()
{
    MyObxManager project;
    QZoneObj zone(0x44000001);
    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    QLinkIoTemperatureZone clockLink(&project, &clock, &zone);
    QLinkIoTemperatureZone periodicLink(&project, &periodic, &zone);
    QCOMPARE(clockLink.getInputObjectType(), qint32(QBaseLink::LinkObjClock));
    QCOMPARE(clockLink.getOutputObjectType(), qint32(QBaseLink::LinkObjZone));
    QCOMPARE(clockLink.zv2_getInputType(), 5);
    QCOMPARE(clockLink.getInputLinkText(), QString());
    QCOMPARE(clockLink.getInputHorloge(), &clock);
    QCOMPARE(clockLink.getInput(), nullptr);
    QCOMPARE(periodicLink.getInputObjectType(), qint32(QBaseLink::LinkObjPeriodic));
    QCOMPARE(periodicLink.zv2_getInputType(), 32);
    QCOMPARE(periodicLink.getInputPeriodic(), &periodic);
    QVERIFY(clockLink.isValid() && periodicLink.isValid());
}

void TestTemperatureLinks::duplicatesKeepTheirKind()
{
    MyObxManager project;
    QZoneObj zone(0x44000001);
    QHorlObj clock(MyZvEnum::ClockStandard);
    QHorlObj otherClock(MyZvEnum::ClockStandard);
    QInputIo push(nullptr, 0);
    QPeriodicObj periodic;
    QLinkIoTemperatureZone link(&project, &clock, &zone);
    // All three values differ from those of a new link: 18.5 against 21, a mask of 3 against 1,
    // and frost against unknown. A copy that simply kept its defaults would fail the checks below.
    link.setSetpointHeat(18.5);
    link.setSetpointIsCold(true);
    link.setModeTemperature(MyZvEnum::ModeFrost);

    // A copy must have the same kind of input as its source. Given an I/O or a periodic object, a
    // clock link warns and returns null, and each of the two calls writes its own line.
    QTest::ignoreMessage(QtWarningMsg, "Unhandled output");
    QCOMPARE(link.duplicateLink(&push), nullptr);
    QTest::ignoreMessage(QtWarningMsg, "Unhandled output");
    QCOMPARE(link.duplicateLink(&periodic), nullptr);

    std::unique_ptr<QBaseLink> copy(link.duplicateLink(&otherClock));
    auto* zoneCopy = dynamic_cast<QLinkIoTemperatureZone*>(copy.get());
    QVERIFY(zoneCopy);
    QCOMPARE(zoneCopy->getInputHorloge(), &otherClock);
    QCOMPARE(zoneCopy->getOutputZone(), &zone);
    QCOMPARE(zoneCopy->getSetpointHeat(), 18.5);
    QCOMPARE(zoneCopy->getRegulMask(), link.getRegulMask());
    QCOMPARE(zoneCopy->getModeTemperature(), MyZvEnum::ModeFrost);
    // The copy is a link in its own right, so it takes a new address instead of sharing its
    // source's.
    QVERIFY(zoneCopy->getAbsAddr() != link.getAbsAddr());
    // Both links are put on CMDSETORDER so that getParamLink() gives their records for comparison.
    zoneCopy->setAction(QBaseLinkDefs::CMDSETORDER);
    link.setAction(QBaseLinkDefs::CMDSETORDER);
    auto* copyRecord = dynamic_cast<QParamLinkSetOrder*>(zoneCopy->getParamLink());
    auto* sourceRecord = dynamic_cast<QParamLinkSetOrder*>(link.getParamLink());
    // The records must be equal in content but separate as objects. With a shared one, the write
    // to the copy at the end would also change what the source sends.
    QVERIFY(copyRecord && sourceRecord && copyRecord != sourceRecord);
    QCOMPARE(copyRecord->getModeRegulMask(), sourceRecord->getModeRegulMask());
    QCOMPARE(copyRecord->getSetPointCooling(), sourceRecord->getSetPointCooling());
    zoneCopy->setSetpointHeat(10.0);
    QCOMPARE(link.getSetpointHeat(), 18.5);
}

// In the copying constructor a null end means "keep the source's", not "leave empty". The cast on
// the null input tells the compiler which kind of input is meant.
void TestTemperatureLinks::copyWithNullZoneKeepsZone()
{
    MyObxManager project;
    QZoneObj zone(0x44000001);
    QZoneObj otherZone(0x44000002);
    QInputIo push(nullptr, 0);
    QLinkIoTemperatureZone link(&project, &push, &zone);
    QCOMPARE(QLinkIoTemperatureZone(link, static_cast<QBaseIo*>(nullptr), nullptr).getOutputZone(), &zone);
    QCOMPARE(QLinkIoTemperatureZone(link, static_cast<QBaseIo*>(nullptr), &otherZone).getOutputZone(), &otherZone);
    QCOMPARE(QLinkIoTemperatureZone(link, static_cast<QBaseIo*>(nullptr), nullptr).getInput(), &push);
}

void TestTemperatureLinks::replaceIo()
{
    MyObxManager project;
    QZoneObj zone(0x44000001);
    QTorIo relay(nullptr, 0);
    QTorIo otherRelay(nullptr, 1);
    QTorIo unrelated(nullptr, 2);
    QInputIo push(nullptr, 3);
    QLinkIoTemperatureZone link(&project, &relay, &zone);
    // The first argument is the I/O to be replaced. When it is not this link's input, nothing
    // happens and nothing is reported, so a caller can offer the same swap to many links.
    link.replaceIo(&unrelated, &otherRelay);
    QCOMPARE(link.getInput(), &relay);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not have the same type as"));
    // Here the I/O does match, but a push cannot take the place of a relay: the link warns and
    // keeps its old input, so it never ends up with a type that does not suit its source.
    link.replaceIo(&relay, &push);
    QCOMPARE(link.getInput(), &relay);
    link.replaceIo(&relay, &otherRelay);
    QCOMPARE(link.getInput(), &otherRelay);
}

void TestTemperatureLinks::description()
{
    MyObxManager project;
    QZoneObj zone(0x44000001);
    zone.setName(QStringLiteral("Living"));
    QIrIo receiver(nullptr, 0);
    QLinkIoTemperatureZone link(&project, &receiver, &zone);
    link.setTouche(3);
    // The text in brackets is taken from the link, so this test covers only how the pieces are put
    // together, not the set point wording.
    QCOMPARE(link.getDescription(false, false),
             QStringLiteral("Key 3 Living [") + link.getSpecificActionText() + QLatin1Char(']'));

    // The delay is in seconds: 90 becomes 00:01:30. The conditions are added before the type of
    // action is set, yet the text lists the type first, so the order of the pieces is fixed and
    // does not follow the calls.
    link.setTimeDelay(90);
    link.addToCondition(MyCondition(&receiver));
    // The same condition is added twice and counts as two; equal conditions are not merged.
    link.addToCondition(MyCondition(&receiver));
    link.setTypeAction(QBaseLink::FINCOURT);
    QCOMPARE(link.getDescription(false, false),
             QStringLiteral("Key 3 Living [") + link.getSpecificActionText()
                 + QStringLiteral("] [delay 00:01:30] [end of push] [2 conditions]"));

    QTorIo relay(nullptr, 1);
    QLinkIoTemperatureZone onChange(&project, &relay, &zone);
    const struct {
        QBaseLink::EnumTypeAction type;
        const char* piece;
    } rows[] = {{QBaseLink::TA_OUTPUT_SET, " [Parent -> On]"},
                {QBaseLink::TA_OUTPUT_RESET, " [Parent -> Off]"},
                {QBaseLink::TA_OUTPUT_CHANGE, " [On every parent changes]"}};
    // One link is taken through all three types, so each new type must replace the previous piece,
    // not add to it. The text starts directly with the zone's name, since a relay has no key to
    // announce.
    for (const auto& row : rows) {
        QVERIFY(onChange.setTypeAction(row.type));
        QCOMPARE(onChange.getDescription(false, false),
                 QStringLiteral("Living [") + onChange.getSpecificActionText() + QLatin1Char(']')
                     + QString::fromLatin1(row.piece));
    }
}

// Building the link directly, without createValidLink(), leaves an invalid object in the caller's
// hands. Its text and icon must still work without a zone, so that such a link can be displayed.
void TestTemperatureLinks::missingZone()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QTest::ignoreMessage(QtWarningMsg, "QLinkIoTemperatureZone: link built without its zone, left invalid");
    QLinkIoTemperatureZone link(&project, &push, nullptr);
    QVERIFY(!link.isValid());
    QCOMPARE(link.getOutputLinkText(false, false, true), QStringLiteral("Error  in link"));
    QCOMPARE(link.getNodeIcon(false), QStringLiteral(":/Icons/DefaultIco"));
}

void TestTemperatureLinks::missingEndsRefused_data()
{
    QTest::addColumn<int>("inputKind"); // 0 I/O, 1 clock, 2 periodic object
    QTest::addColumn<bool>("withInput");
    QTest::addColumn<bool>("withZone");
    QTest::addColumn<QString>("reason");

    const QString noInput = QStringLiteral("QLinkIoTemperatureZone: link built without its input, left invalid");
    const QString noZone = QStringLiteral("QLinkIoTemperatureZone: link built without its zone, left invalid");
    QTest::newRow("I/O without zone") << 0 << true << false << noZone;
    QTest::newRow("clock without zone") << 1 << true << false << noZone;
    QTest::newRow("periodic without zone") << 2 << true << false << noZone;
    QTest::newRow("no I/O") << 0 << false << true << noInput;
    QTest::newRow("no clock") << 1 << false << true << noInput;
    QTest::newRow("no periodic object") << 2 << false << true << noInput;
}

void TestTemperatureLinks::missingEndsRefused()
{
    QFETCH(int, inputKind);
    QFETCH(bool, withInput);
    QFETCH(bool, withZone);
    QFETCH(QString, reason);

    MyObxManager project;
    QZoneObj zone(0x44000001);
    QTorIo relay(nullptr, 0);
    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    // Null stands for the missing end. Since no row leaves out both, the expected reason is never
    // in doubt.
    QZoneObj* target = withZone ? &zone : nullptr;
    // Read before the attempt, so that any serial used up by the refused link would show in the
    // comparison below.
    const quint32 lastSerial = project.getParamGlobal().getLastUniqueSerial();

    QString given;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(reason));
    QLinkIoTemperatureZone* link = nullptr;
    switch (inputKind) {
    case 0:
        // The cast gives a missing input a type too, so the constructor for an I/O is chosen even
        // when the pointer is null. In the other two branches the conditional expression already
        // has the type of the clock or the periodic object.
        link = QBaseLink::createValidLink<QLinkIoTemperatureZone>(
            &given, &project, static_cast<QBaseIo*>(withInput ? &relay : nullptr), target);
        break;
    case 1:
        link = QBaseLink::createValidLink<QLinkIoTemperatureZone>(&given, &project, withInput ? &clock : nullptr,
                                                                  target);
        break;
    default:
        link = QBaseLink::createValidLink<QLinkIoTemperatureZone>(&given, &project,
                                                                  withInput ? &periodic : nullptr, target);
        break;
    }
    QCOMPARE(link, nullptr);
    QCOMPARE(given, reason);
    // A refused link draws no serial.
    QCOMPARE(project.getParamGlobal().getLastUniqueSerial(), lastSerial);
    std::unique_ptr<QLinkIoTemperatureZone> accepted(
        QBaseLink::createValidLink<QLinkIoTemperatureZone>(&given, &project, static_cast<QBaseIo*>(&relay), &zone));
    QVERIFY(accepted);
    // The accepted link takes exactly the next number. In each row one link is refused and one
    // made, and the counter moves by one, not two.
    QCOMPARE(project.getParamGlobal().getLastUniqueSerial(), lastSerial + 1);
}

// The include after this line is needed because the Q_OBJECT class is declared in a .cpp file: its
// meta-object code has to be compiled together with it.
AMBERVAULT_TEST_APPLESS(TestTemperatureLinks)
#include "tst_temperaturelinks.moc"
