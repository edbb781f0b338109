/*
 * Checks what each kind of link decides when it is built between an input and an output: its
 * default command, type of action, parameter record and the types of its two ends. Later tests
 * cover duplication, the serialized identity, replacing an I/O, icons and input texts.
 * Table-driven tests come in pairs: a slot ending in _data fills the rows, and its partner builds
 * the ends from numeric I/O types, builds the link and compares. Each test creates its own project
 * and end objects before its links, so the links are destroyed first, and no state passes from one
 * test to another through the class.
 */
#include "core/io/myaccessctrlio.h"
#include "core/io/mybvokio.h"
#include "core/io/myfanio.h"
#include "core/io/mygestureio.h"
#include "core/io/myhumidityio.h"
#include "core/io/myinputtriggerio.h"
#include "core/io/myledindicatorio.h"
#include "core/io/myrgbwio.h"
#include "core/io/mytorbasictempoio.h"
#include "core/io/myxhumocomboio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qfyroio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qmovio.h"
#include "core/io/qnepobtio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qoutputc8io.h"
#include "core/io/qpoluio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/io/qtextinputio.h"
#include "core/io/qtextoutputio.h"
#include "core/io/qtorio.h"
#include "core/io/qvideoio.h"
#include "core/io/qvokenoutio.h"
#include "core/links/mylinkiodaliio.h"
#include "core/links/qlinkanalogio.h"
#include "core/links/qlinkanalogoutput.h"
#include "core/links/qlinkclockio.h"
#include "core/links/qlinkclockoutput.h"
#include "core/links/qlinkioambiance.h"
#include "core/links/qlinkioio.h"
#include "core/links/qlinkiomemo.h"
#include "core/links/qlinkiotemperaturezone.h"
#include "core/links/qlinkiovariable.h"
#include "core/links/qlinkiovarsys.h"
#include "core/links/qlinkonchange.h"
#include "core/links/qlinkperiodio.h"
#include "core/links/qlinkperiodoutput.h"
#include "core/links/qlinkstring.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/qbaseparam.h"
#include "core/project/myobxmanager.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QDataStream>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {
// Captures what a link's serialize() writes as plain bytes. The round-trip test uses the result
// twice: as input for deSerialize() and as the reference that a second serialization must match.
QByteArray identityOfLink(const QBaseLink& link)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream format is pinned, and the reader in identityBlockRoundTrips sets the same
    // version. With different versions on the two sides, Qt types could be encoded and decoded
    // differently.
    out.setVersion(QDataStream::Qt_5_15);
    link.serialize(out);
    return bytes;
}
} // namespace

// QtTest finds the private slots through the meta-object and runs them in the order of
// declaration. A slot named like another plus _data is not a test itself; it supplies the rows for
// that other slot.
class TestLinkKinds : public QObject
{
    Q_OBJECT

private slots:
    void ioToIoDefaults_data();
    void ioToIoDefaults();
    void ventilationModuleGetsOff();
    void noActionForUnhandledOutput();
    void clockAndPeriodicDefaults_data();
    void clockAndPeriodicDefaults();
    void memoDefaults_data();
    void memoDefaults();
    void variableDefaults();
    void gestureOnlyOnMemoAndVariable();
    void endTypes_data();
    void endTypes();
    void clockWithoutOutput();
    void duplicatesAreEqualWithOwnIdentity();
    void duplicateOnOtherInputs();
    void identityBlockRoundTrips();
    void replaceIo();
    void icons();
    void inputTexts();
};

// Each row holds an input type, an output type and the expected defaults. The columns are all int,
// so enum values are cast when streamed in: QtTest checks the type of each value against its
// column at run time.
void TestLinkKinds::ioToIoDefaults_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("typeAction");
    QTest::addColumn<int>("record");

    const int none = QBaseParam::ParamKindNone;
    // These five outputs share one default. The row "push to 15", for instance, expects CMDONOFF,
    // type of action 0 and no parameter record.
    for (int output : {1, 10, 15, 20, 60})
        QTest::newRow(qPrintable(QStringLiteral("push to %1").arg(output)))
            << 2 << output << int(QBaseLinkDefs::CMDONOFF) << 0 << none;
    // For a dimmer the input decides the command. Each of the four outputs gets five rows: input 2
    // expects the function command, 34 a plain CMDON, and 40, 49 and 53 expect CMDVALDIMOFF, which
    // makes 20 rows.
    for (int output : {3, 23, 29, 42}) {
        // A function command brings its own type of action, never an on-change one.
        QTest::newRow(qPrintable(QStringLiteral("push to dimmer %1").arg(output)))
            << 2 << output << int(QBaseLinkDefs::CMDFCTDIM) << int(QBaseLink::TA_DIM_FUNCTION) << none;
        QTest::newRow(qPrintable(QStringLiteral("motion to dimmer %1").arg(output)))
            << 34 << output << int(QBaseLinkDefs::CMDON) << 0 << none;
        for (int input : {40, 49, 53})
            QTest::newRow(qPrintable(QStringLiteral("%1 to dimmer %2").arg(input).arg(output)))
                << input << output << int(QBaseLinkDefs::CMDVALDIMOFF) << 0 << none;
    }
    QTest::newRow("push to text") << 2 << 5 << int(QBaseLinkDefs::CMDSENDSTR) << 0 << none;
    // Shutters follow the same pattern with five rows per output. Only input 2 expects the
    // function command with its own type of action; the other four inputs expect CMDNEPOUP with 0.
    for (int output : {6, 7}) {
        QTest::newRow(qPrintable(QStringLiteral("push to shutter %1").arg(output)))
            << 2 << output << int(QBaseLinkDefs::CMDNEPOFCT) << int(QBaseLink::TA_SHUTTER_FUNCTION) << none;
        for (int input : {34, 40, 49, 53})
            QTest::newRow(qPrintable(QStringLiteral("%1 to shutter %2").arg(input).arg(output)))
                << input << output << int(QBaseLinkDefs::CMDNEPOUP) << 0 << none;
    }
    QTest::newRow("push to fan regulator") << 2 << 12 << int(QBaseLinkDefs::CMDOFF) << 0 << none;
    QTest::newRow("push to ventilation") << 2 << 13 << int(QBaseLinkDefs::CMDVALDIM) << 0 << none;
    QTest::newRow("push to sound") << 2 << 18 << int(QBaseLinkDefs::CMDSNDON) << 0 << none;
    // Both infrared rows expect a parameter record of kind ParamKindLinkIr, so here the record
    // goes with the output and not with the input.
    QTest::newRow("push to infrared emitter")
        << 2 << 19 << int(QBaseLinkDefs::CMDIRSENDCODE) << 0 << int(QBaseParam::ParamKindLinkIr);
    QTest::newRow("motion to infrared emitter")
        << 34 << 19 << int(QBaseLinkDefs::CMDIRSENDCODE) << 0 << int(QBaseParam::ParamKindLinkIr);
    QTest::newRow("motion to dmx") << 34 << 25 << int(QBaseLinkDefs::CMDDMXON) << 0 << none;
    // Of the three dmx rows this is the only one with a record. It goes with CMDDMXTEMPOVAL, while
    // CMDDMXON and CMDDMXFCTDIM on the same output expect none.
    QTest::newRow("access to dmx")
        << 40 << 25 << int(QBaseLinkDefs::CMDDMXTEMPOVAL) << 0 << int(QBaseParam::ParamKindLinkDmx);
    QTest::newRow("push to dmx")
        << 2 << 25 << int(QBaseLinkDefs::CMDDMXFCTDIM) << int(QBaseLink::TA_DIM_FUNCTION) << none;
    QTest::newRow("push to video") << 2 << 31 << int(QBaseLinkDefs::CMDSTARTCAMERA) << 0 << none;
    // Output 46 has a different default for each of the three inputs tried: 34 expects CMDDMXON,
    // 49 CMDTEMPOVAL and 2 CMDDMXONOFF.
    QTest::newRow("motion to rgbw") << 34 << 46 << int(QBaseLinkDefs::CMDDMXON) << 0 << none;
    QTest::newRow("gesture to rgbw") << 49 << 46 << int(QBaseLinkDefs::CMDTEMPOVAL) << 0 << none;
    QTest::newRow("push to rgbw") << 2 << 46 << int(QBaseLinkDefs::CMDDMXONOFF) << 0 << none;
    QTest::newRow("push to basic tempo relay") << 2 << 52 << int(QBaseLinkDefs::CMDTEMPO) << 0 << none;
}

// Runs once per row. The QFETCH names must match the column names of ioToIoDefaults_data, because
// the values are looked up by name.
void TestLinkKinds::ioToIoDefaults()
{
    QFETCH(int, input);
    QFETCH(int, output);
    QFETCH(int, command);
    QFETCH(int, typeAction);
    QFETCH(int, record);

    // Order of declaration matters: locals are destroyed in reverse, so the link goes before the
    // two ends and the project it was given.
    MyObxManager project;
    const auto in = TestLinks::ioOfType(input, nullptr, 0);
    const auto out = TestLinks::ioOfType(output, nullptr, 1);
    QLinkIoIo link(&project, in.get(), out.get());
    // QCOMPARE wants the same type on both sides, hence the casts to int here and to qint32 for
    // the object types below.
    QCOMPARE(int(link.getAction()), command);
    QCOMPARE(int(link.getTypeAction()), typeAction);
    QCOMPARE(int(link.getTypeOfLink()), int(QBaseLink::TL_IO_IO));
    QCOMPARE(link.getParamType(), record);
    QCOMPARE(link.getInputObjectType(), qint32(QBaseLink::LinkObjIo));
    QCOMPARE(link.getOutputObjectType(), qint32(QBaseLink::LinkObjIo));
    // No row here uses a gesture that an I/O-to-I/O link would take up: even input 49 must leave
    // the gesture at 0.
    QCOMPARE(int(link.getGesture()), 0);
    QVERIFY(link.isValid());
    // The pointers themselves are compared, so the link has to refer to the very objects it was
    // given and not to copies of them.
    QCOMPARE(link.getInput(), in.get());
    QCOMPARE(link.getOutputIo(), out.get());
}

// The default for a fan output also depends on the module it sits on. The same push gives CMDOFF
// when the module is of type 23 and CMDVALDIM when it is of type 40.
void TestLinkKinds::ventilationModuleGetsOff()
{
    MyObxManager project;
    const auto ventilationModule = TestLinks::moduleOfType(23);
    const auto otherModule = TestLinks::moduleOfType(40);
    QInputIo push(nullptr, 0);
    MyFanIo onVentilation(ventilationModule.get(), 0);
    MyFanIo elsewhere(otherModule.get(), 0);
    QCOMPARE(QLinkIoIo(&project, &push, &onVentilation).getAction(), QBaseLinkDefs::CMDOFF);
    QCOMPARE(QLinkIoIo(&project, &push, &elsewhere).getAction(), QBaseLinkDefs::CMDVALDIM);
}

// An output without a default command does not make the link invalid. The link is built with
// CMDNOACTION and reports the case in a debug message.
void TestLinkKinds::noActionForUnhandledOutput()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QTempIo sensor(nullptr, 1);
    // The name must be set before the link is built, because the message expected below contains
    // it and is written during construction.
    sensor.setIoName(QStringLiteral("Hall"));
    // Registered before the constructor runs, since the test fails if the message does not arrive
    // afterwards. The pattern ends in 8, the same I/O type that the "sensor" row of
    // clockAndPeriodicDefaults_data uses.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^No action for this link on output .*Hall.* 8$"));
    QLinkIoIo link(&project, &push, &sensor);
    QCOMPARE(link.getAction(), QBaseLinkDefs::CMDNOACTION);
    QVERIFY(link.isValid());
}

// One row serves both a clock link and a periodic link to the same output. Their commands differ
// in two places only: the switch outputs (CMDON against CMDONOFF) and output 46 (CMDDMXON against
// CMDNOACTION).
void TestLinkKinds::clockAndPeriodicDefaults_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("clockCommand");
    QTest::addColumn<int>("periodicCommand");
    QTest::addColumn<int>("record");

    const int none = QBaseParam::ParamKindNone;
    const int on = QBaseLinkDefs::CMDON;
    const int onOff = QBaseLinkDefs::CMDONOFF;
    for (int output : {1, 10, 15, 20, 60})
        QTest::newRow(qPrintable(QStringLiteral("switch %1").arg(output))) << output << on << onOff << none;
    for (int output : {3, 23, 42})
        QTest::newRow(qPrintable(QStringLiteral("dimmer %1").arg(output))) << output << on << on << none;
    QTest::newRow("text") << 5 << int(QBaseLinkDefs::CMDSENDSTR) << int(QBaseLinkDefs::CMDSENDSTR) << none;
    for (int output : {6, 7})
        QTest::newRow(qPrintable(QStringLiteral("shutter %1").arg(output)))
            << output << int(QBaseLinkDefs::CMDNEPOUP) << int(QBaseLinkDefs::CMDNEPOUP) << none;
    QTest::newRow("fan regulator") << 12 << int(QBaseLinkDefs::CMDOFF) << int(QBaseLinkDefs::CMDOFF) << none;
    QTest::newRow("ventilation") << 13 << int(QBaseLinkDefs::CMDVALDIM) << int(QBaseLinkDefs::CMDVALDIM) << none;
    QTest::newRow("sound") << 18 << int(QBaseLinkDefs::CMDSNDOFF) << int(QBaseLinkDefs::CMDSNDOFF) << none;
    QTest::newRow("infrared") << 19 << int(QBaseLinkDefs::CMDIRSENDCODE) << int(QBaseLinkDefs::CMDIRSENDCODE)
                              << int(QBaseParam::ParamKindLinkIr);
    QTest::newRow("video") << 31 << int(QBaseLinkDefs::CMDSTARTCAMERA) << int(QBaseLinkDefs::CMDSTARTCAMERA) << none;
    QTest::newRow("rgbw") << 46 << int(QBaseLinkDefs::CMDDMXON) << int(QBaseLinkDefs::CMDNOACTION) << none;
    QTest::newRow("basic tempo") << 52 << int(QBaseLinkDefs::CMDTEMPO) << int(QBaseLinkDefs::CMDTEMPO) << none;
    QTest::newRow("sensor") << 8 << int(QBaseLinkDefs::CMDNOACTION) << int(QBaseLinkDefs::CMDNOACTION) << none;
}

// Builds both links on one shared output object, so a difference in command can come only from the
// kind of source.
void TestLinkKinds::clockAndPeriodicDefaults()
{
    QFETCH(int, output);
    QFETCH(int, clockCommand);
    QFETCH(int, periodicCommand);
    QFETCH(int, record);

    MyObxManager project;
    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    const auto out = TestLinks::ioOfType(output);
    QLinkClockIo clockLink(&project, &clock, out.get());
    QLinkPeriodIo periodicLink(&project, &periodic, out.get());
    QCOMPARE(int(clockLink.getAction()), clockCommand);
    QCOMPARE(int(periodicLink.getAction()), periodicCommand);
    QCOMPARE(clockLink.getParamType(), record);
    QCOMPARE(periodicLink.getParamType(), record);
    // The casts to the common base give the braced list a single element type; with two unrelated
    // pointer types it could not be deduced.
    for (const QBaseLink* link : {static_cast<const QBaseLink*>(&clockLink), static_cast<const QBaseLink*>(&periodicLink)}) {
        QCOMPARE(int(link->getTypeAction()), 0);
        // Unlike QLinkIoIo, which reports TL_IO_IO, these two kinds leave the type of link at 0.
        QCOMPARE(int(link->getTypeOfLink()), 0);
        QCOMPARE(link->getOutputObjectType(), qint32(QBaseLink::LinkObjIo));
        QVERIFY(link->isValid());
        QCOMPARE(link->getOutputIo(), out.get());
    }
    QCOMPARE(clockLink.getInputObjectType(), qint32(QBaseLink::LinkObjClock));
    QCOMPARE(periodicLink.getInputObjectType(), qint32(QBaseLink::LinkObjPeriodic));
    QCOMPARE(clockLink.getInputHorloge(), &clock);
    QCOMPARE(periodicLink.getInputPeriodic(), &periodic);
    // A clock is not an I/O, so getInput() has to be null and the source is reached through
    // getInputHorloge() instead.
    QCOMPARE(clockLink.getInput(), nullptr);
}

// Expected defaults by memo type and input type. The input matters for some memos: type 1 from
// input 2 expects CMDNEPOFCT with the shutter function, while the same memo from 4 or 34 expects
// CMDNEPOUP with 0.
void TestLinkKinds::memoDefaults_data()
{
    QTest::addColumn<int>("memo");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("typeAction");

    // A plain array keeps the rows short and lets the commands stay enum values; the loop below
    // does the cast to int that the columns need.
    const struct {
        int memo;
        int input;
        QBaseLinkDefs::EnumCommand command;
        int typeAction;
    } rows[] = {
        {0, 2, QBaseLinkDefs::CMDONOFF, 0},
        {9, 34, QBaseLinkDefs::CMDONOFF, 0},
        {1, 4, QBaseLinkDefs::CMDNEPOUP, 0},
        {1, 34, QBaseLinkDefs::CMDNEPOUP, 0},
        {1, 2, QBaseLinkDefs::CMDNEPOFCT, QBaseLink::TA_SHUTTER_FUNCTION},
        {2, 4, QBaseLinkDefs::CMDONOFF, 0},
        {11, 34, QBaseLinkDefs::CMDON, 0},
        {13, 2, QBaseLinkDefs::CMDFCTDIM, QBaseLink::TA_DIM_FUNCTION},
        {3, 2, QBaseLinkDefs::CMDSNDOFF, 0},
        {4, 2, QBaseLinkDefs::CMDOFF, 0},
        {10, 34, QBaseLinkDefs::CMDOFF, 0},
        {6, 4, QBaseLinkDefs::CMDDMXONOFF, 0},
        {6, 34, QBaseLinkDefs::CMDDMXON, 0},
        {6, 2, QBaseLinkDefs::CMDDMXFCTDIM, QBaseLink::TA_DIM_FUNCTION},
        {8, 2, QBaseLinkDefs::CMDSTARTCAMERA, 0},
        {14, 34, QBaseLinkDefs::CMDDMXON, 0},
        {14, 40, QBaseLinkDefs::CMDTEMPOVAL, 0},
        {14, 53, QBaseLinkDefs::CMDTEMPOVAL, 0},
        {14, 2, QBaseLinkDefs::CMDDMXONOFF, 0},
        {5, 2, QBaseLinkDefs::CMDON, 0},
    };
    // The name is made from both numbers, such as "memo 6 from 34", so a failure points to one
    // row. A new row should keep that pair unique.
    for (const auto& row : rows)
        QTest::newRow(qPrintable(QStringLiteral("memo %1 from %2").arg(row.memo).arg(row.input)))
            << row.memo << row.input << int(row.command) << row.typeAction;
}

void TestLinkKinds::memoDefaults()
{
    QFETCH(int, memo);
    QFETCH(int, input);
    QFETCH(int, command);
    QFETCH(int, typeAction);

    MyObxManager project;
    const auto in = TestLinks::ioOfType(input);
    // Braces are needed here. With parentheses the line would be parsed as the declaration of a
    // function named group that takes a parameter named memo.
    QMemoObj group{QMemoObj::EnumMemoType(memo)};
    QLinkIoMemo link(&project, in.get(), &group);
    QCOMPARE(int(link.getAction()), command);
    QCOMPARE(int(link.getTypeAction()), typeAction);
    QCOMPARE(int(link.getTypeOfLink()), 0);
    QCOMPARE(link.getInputObjectType(), qint32(QBaseLink::LinkObjIo));
    QCOMPARE(link.getOutputObjectType(), qint32(QBaseLink::LinkObjMemo));
    QCOMPARE(link.getOutputMemo(), &group);
    // A memo is not an I/O output: getOutputIo() stays null and only getOutputMemo() returns the
    // target. The variable links below behave differently.
    QCOMPARE(link.getOutputIo(), nullptr);
    // The inputs in the table have several types, but the zv2 input type is 2 for all of them, and
    // the output type is 9 whatever the memo type.
    QCOMPARE(link.zv2_getInputType(), 2);
    QCOMPARE(link.zv2_getOutputType(), 9);
    QVERIFY(link.isValid());
}

// The default command depends on the type of the target variable: CMDONOFF for the untouched one,
// CMDINC for the numeric one.
void TestLinkKinds::variableDefaults()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QVarObj boolean(1);
    QVarObj numeric(2);
    // Must come before the link is built, because the constructor picks the default command from
    // the variable's type at that moment.
    numeric.setTypeofVariable(QVarObj::VarNumeric);
    QlinkIoVariable toBoolean(&project, &push, &boolean);
    QlinkIoVariable toNumeric(&project, &push, &numeric);
    QCOMPARE(toBoolean.getAction(), QBaseLinkDefs::CMDONOFF);
    QCOMPARE(toNumeric.getAction(), QBaseLinkDefs::CMDINC);
    QCOMPARE(toNumeric.getOutputVariable(), &numeric);
    // A variable is itself a QBaseIo, so the same object comes back through getOutputVariable()
    // and through getOutputIo().
    QCOMPARE(toNumeric.getOutputIo(), static_cast<QBaseIo*>(&numeric));
    QCOMPARE(toNumeric.getOutputObjectType(), qint32(QBaseLink::LinkObjVariable));
    QCOMPARE(toNumeric.zv2_getOutputType(), 20);
    QCOMPARE(toNumeric.zv2_getInputType(), 2);

    QVarObj source(3);
    QVarSysObj system(QVarSysObj::VarSysSimulation);
    // The input object type follows the object passed in, not the link class: the same
    // QlinkIoVariable reports a variable or a system variable as its source.
    QCOMPARE(QlinkIoVariable(&project, &source, &boolean).getInputObjectType(), qint32(QBaseLink::LinkObjVariable));
    QCOMPARE(QlinkIoVariable(&project, &system, &boolean).getInputObjectType(), qint32(QBaseLink::LinkObjVarSys));
}

// One gesture input is tried on three kinds of link. Memo and variable links start with GestureUp,
// while an I/O-to-I/O link keeps GestureNone.
void TestLinkKinds::gestureOnlyOnMemoAndVariable()
{
    MyObxManager project;
    MyGestureIo gesture(nullptr, 0);
    QTorIo relay(nullptr, 1);
    QMemoObj group(QMemoObj::MemoMixed);
    QVarObj variable(1);
    QCOMPARE(QLinkIoMemo(&project, &gesture, &group).getGesture(), MyZvEnum::GestureUp);
    QCOMPARE(QlinkIoVariable(&project, &gesture, &variable).getGesture(), MyZvEnum::GestureUp);
    QCOMPARE(QLinkIoIo(&project, &gesture, &relay).getGesture(), MyZvEnum::GestureNone);
}

// Each end is described by two separate numberings, the object kind and the zv2 type. They do not
// move together: a text I/O has kind 1 like a relay, but zv2 type 23 where the relay has 2.
void TestLinkKinds::endTypes_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("inputKind");
    QTest::addColumn<int>("outputKind");
    QTest::addColumn<int>("zv2Input");
    QTest::addColumn<int>("zv2Output");

    QTest::newRow("push to relay") << 2 << 1 << 1 << 1 << 2 << 2;
    QTest::newRow("text in to text out") << 4 << 5 << 1 << 1 << 23 << 23;
    QTest::newRow("variable to variable") << 16 << 16 << 5 << 5 << 20 << 20;
    QTest::newRow("system variable to relay") << 17 << 1 << 8 << 1 << 22 << 2;
    QTest::newRow("relay to system variable") << 1 << 17 << 1 << 8 << 2 << 22;
}

void TestLinkKinds::endTypes()
{
    QFETCH(int, input);
    QFETCH(int, output);
    QFETCH(int, inputKind);
    QFETCH(int, outputKind);
    QFETCH(int, zv2Input);
    QFETCH(int, zv2Output);

    MyObxManager project;
    const auto in = TestLinks::ioOfType(input, nullptr, 1);
    const auto out = TestLinks::ioOfType(output, nullptr, 2);
    // QLinkIoIo also accepts variables and system variables as ends here, and must report their
    // own kinds (5 and 8) instead of the plain I/O kind.
    QLinkIoIo link(&project, in.get(), out.get());
    QCOMPARE(link.getInputObjectType(), inputKind);
    QCOMPARE(link.getOutputObjectType(), outputKind);
    QCOMPARE(link.zv2_getInputType(), zv2Input);
    QCOMPARE(link.zv2_getOutputType(), zv2Output);

    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    QTextOutputIo text(nullptr, 3, QStringLiteral("Text"));
    // A text output must give 23 from clock and periodic links as well, so the special case is not
    // tied to QLinkIoIo.
    QCOMPARE(QLinkClockIo(&project, &clock, &text).zv2_getOutputType(), 23);
    QCOMPARE(QLinkPeriodIo(&project, &periodic, &text).zv2_getOutputType(), 23);
    // The zv2 input type of these links comes from the kind of source alone. It stays 5 for a
    // clock and 32 for a periodic object, whatever output the row supplies.
    QCOMPARE(QLinkClockIo(&project, &clock, out.get()).zv2_getInputType(), 5);
    QCOMPARE(QLinkPeriodIo(&project, &periodic, out.get()).zv2_getInputType(), 32);
}

// A clock link may lose its output after it was built. The getters then have to cope with a null
// output and fall back to type 0 and the default icon.
void TestLinkKinds::clockWithoutOutput()
{
    MyObxManager project;
    QHorlObj clock(MyZvEnum::ClockStandard);
    QTorIo relay(nullptr, 1);
    QLinkClockIo link(&project, &clock, &relay);
    QVERIFY(link.setOutputIo(nullptr));
    // Placed after setOutputIo() and just before the getter, as it is the request for the output
    // type that writes this message.
    QTest::ignoreMessage(QtDebugMsg, "Error with output clock link");
    QCOMPARE(link.zv2_getOutputType(), 0);
    QCOMPARE(link.getNodeIcon(false), QStringLiteral(":/Icons/DefaultIco"));
}

// The copy must match the original in every setting compared here, yet have its own address and
// its own parameter record. The infrared output is useful because its links carry such a record.
void TestLinkKinds::duplicatesAreEqualWithOwnIdentity()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QFyroIo emitter(nullptr, 1);
    QLinkIoIo link(&project, &push, &emitter);
    // Distinct values are set so that a field left out of the copy shows up; comparing two links
    // with untouched defaults could hide it.
    link.setTimeDelay(65);
    link.setData1(7);
    link.setValDimmerPercent(40);
    link.addToCondition(MyCondition(&push));

    // The cast selects the QBaseIo overload, since a bare nullptr would fit the clock and periodic
    // overloads too. A null input means that the copy keeps the input of the original, and the
    // caller owns the returned link.
    std::unique_ptr<QBaseLink> copy(link.duplicateLink(static_cast<QBaseIo*>(nullptr)));
    QVERIFY(copy);
    QVERIFY(dynamic_cast<QLinkIoIo*>(copy.get()));
    QCOMPARE(copy->getInput(), &push);
    QCOMPARE(copy->getOutputIo(), &emitter);
    QCOMPARE(copy->getAction(), link.getAction());
    QCOMPARE(copy->getTypeAction(), link.getTypeAction());
    QCOMPARE(copy->getTypeOfLink(), link.getTypeOfLink());
    QCOMPARE(copy->getTimeDelay(), quint16(65));
    QCOMPARE(copy->getData1(), quint8(7));
    QCOMPARE(copy->getValDimmer(), quint8(40));
    QCOMPARE(copy->getConditionCount(), 1);
    QCOMPARE(copy->isValid(), true);
    QCOMPARE(copy->getParamType(), qint32(QBaseParam::ParamKindLinkIr));
    // Two links must not share one record object, or editing the parameters of one would change
    // the other.
    QVERIFY(copy->getParamLink() != link.getParamLink());
    QVERIFY(copy->getAbsAddr() != link.getAbsAddr());
    // Serials are handed out in sequence, so the copy gets the next one. This holds only while no
    // other link is created between the original and the copy.
    QCOMPARE(copy->getAbsAddr(), link.getAbsAddr() + 1);
    QCOMPARE(copy->getDescription(false, false), link.getDescription(false, false));
}

// duplicateLink() can move the copy to another source, but only to one of the kind the link
// already has. A source of another kind yields nullptr and no copy.
void TestLinkKinds::duplicateOnOtherInputs()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QInputIo otherPush(nullptr, 5);
    QTorIo relay(nullptr, 1);
    QMemoObj group(QMemoObj::MemoMixed);
    QVarObj variable(1);
    QHorlObj clock(MyZvEnum::ClockStandard);
    QHorlObj otherClock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    QPeriodicObj otherPeriodic;

    QLinkIoIo ioLink(&project, &push, &relay);
    QLinkIoMemo memoLink(&project, &push, &group);
    QlinkIoVariable variableLink(&project, &push, &variable);
    QLinkClockIo clockLink(&project, &clock, &relay);
    QLinkPeriodIo periodicLink(&project, &periodic, &relay);

    for (const QBaseLink* link : {static_cast<const QBaseLink*>(&ioLink), static_cast<const QBaseLink*>(&memoLink),
                                  static_cast<const QBaseLink*>(&variableLink)}) {
        std::unique_ptr<QBaseLink> copy(link->duplicateLink(&otherPush));
        QCOMPARE(copy->getInput(), static_cast<QBaseIo*>(&otherPush));
        // Only the input changes: the copy still points to the output object of the original, be
        // it an I/O, a memo or a variable.
        QCOMPARE(copy->getLinkOutput(), link->getLinkOutput());
        QCOMPARE(link->duplicateLink(&otherClock), nullptr);
        QCOMPARE(link->duplicateLink(&otherPeriodic), nullptr);
    }
    std::unique_ptr<QBaseLink> clockCopy(clockLink.duplicateLink(&otherClock));
    QCOMPARE(clockCopy->getInputHorloge(), &otherClock);
    QCOMPARE(clockCopy->getOutputIo(), &relay);
    QCOMPARE(clockLink.duplicateLink(&otherPush), nullptr);
    QCOMPARE(clockLink.duplicateLink(&otherPeriodic), nullptr);
    std::unique_ptr<QBaseLink> periodicCopy(periodicLink.duplicateLink(&otherPeriodic));
    QCOMPARE(periodicCopy->getInputPeriodic(), &otherPeriodic);
    QCOMPARE(periodicLink.duplicateLink(&otherPush), nullptr);
    QCOMPARE(periodicLink.duplicateLink(&otherClock), nullptr);
}

// Writes the identity of 15 links of different classes and reads each one into a link of another
// identity, which must then take over both addresses exactly.
void TestLinkKinds::identityBlockRoundTrips()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QTorIo relay(nullptr, 1);
    QTextInputIo text(nullptr, 2, QStringLiteral("Keypad"));
    QDaliIo dali(nullptr, 3);
    MyHumidityIo humidity(nullptr, 4);
    QMemoObj group(QMemoObj::MemoMixed);
    QVarObj variable(1);
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    QAmbScene scene(nullptr);
    QZoneObj zone(0x44000001);
    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    QLinkIoIo ioLink(&project, &push, &relay);
    QLinkIoMemo memoLink(&project, &push, &group);
    QlinkIoVariable variableLink(&project, &push, &variable);
    QLinkClockIo clockLink(&project, &clock, &relay);
    QLinkPeriodIo periodicLink(&project, &periodic, &relay);
    QLinkClockOutput clockOutputLink(&project, &clock, &group);
    QLinkPeriodOutput periodicOutputLink(&project, &periodic, &variable);
    QLinkIoVarSys varSysLink(&project, &push, &dayNight);
    QLinkIoAmbiance sceneLink(&project, &push, &scene);
    QLinkOnChange onChangeLink(&project, &relay, &group);
    QLinkIoTemperatureZone zoneLink(&project, &push, &zone);
    QLinkString textLink(&project, &text, &relay);
    MyLinkIoDaliIo daliLink(&project, &push, &dali);
    QLinkAnalogIo analogLink(&project, &humidity, &relay);
    QLinkAnalogOutput analogOutputLink(&project, &humidity, &scene);

    // The list holds plain pointers to the locals above and owns nothing. A new kind of link has
    // to be added here as well as declared, or it is not tested.
    const QList<QBaseLink*> sources = {&ioLink,          &memoLink,           &variableLink, &clockLink,
                                       &periodicLink,    &clockOutputLink,    &periodicOutputLink,
                                       &varSysLink,      &sceneLink,          &onChangeLink, &zoneLink,
                                       &textLink,        &daliLink,           &analogLink,   &analogOutputLink};
    // A set drops equal values, so its size matches the list at the end only if all 15 addresses
    // differ.
    QSet<quint32> serials;
    for (QBaseLink* source : sources) {
        serials.insert(source->getAbsAddr());
        const QByteArray bytes = identityOfLink(*source);
        // The target is a QLinkIoIo whatever the class of the source, so the test also requires
        // that the identity block has one layout for all these kinds. The temporary link is gone
        // after this line; the duplicate lives on.
        std::unique_ptr<QBaseLink> target(QLinkIoIo(&project, &push, &relay).duplicateLink(&push));
        // Without this check the comparison after reading could pass even if deSerialize() changed
        // nothing.
        QVERIFY(target->getAbsAddr() != source->getAbsAddr());
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_15);
        target->deSerialize(in);
        // An Ok status shows that reading did not run past the end of the written bytes.
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(target->getAbsAddr(), source->getAbsAddr());
        QCOMPARE(target->getExtendedAddr(), source->getExtendedAddr());
        // Writing the target again must give identical bytes, which also covers values in the
        // block that the two address getters do not show.
        QCOMPARE(identityOfLink(*target), bytes);
    }
    // Every new link draws a serial of its own.
    QCOMPARE(serials.size(), sources.size());
}

// replaceIo(old, new) changes an end only where it currently is the old I/O. Which ends are looked
// at depends on the kind of link.
void TestLinkKinds::replaceIo()
{
    MyObxManager project;
    QTorIo relayA(nullptr, 1);
    QTorIo relayB(nullptr, 2);
    QInputIo push(nullptr, 0);
    QHorlObj clock(MyZvEnum::ClockStandard);
    QMemoObj group(QMemoObj::MemoMixed);

    // Both ends of an I/O-to-I/O link that are the old I/O move.
    QLinkIoIo loop(&project, &relayA, &relayA);
    loop.replaceIo(&relayA, &relayB);
    QCOMPARE(loop.getInput(), &relayB);
    QCOMPARE(loop.getOutputIo(), &relayB);

    // A memo link moves its input only.
    QLinkIoMemo memoLink(&project, &relayA, &group);
    memoLink.replaceIo(&relayA, &relayB);
    QCOMPARE(memoLink.getInput(), &relayB);

    // A clock link moves its output; another type is refused with the warning.
    QLinkClockIo clockLink(&project, &clock, &relayA);
    // The numbers in the pattern are the I/O types: 1 for the relay in place and 2 for the push
    // offered instead. The refused call must leave the output as it was.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(\(1\) does not have the same type as .*\(2\)$)"));
    clockLink.replaceIo(&relayA, &push);
    QCOMPARE(clockLink.getOutputIo(), &relayA);
    // A null replacement is refused too, so this call cannot be used to clear the output;
    // clockWithoutOutput does that with setOutputIo().
    clockLink.replaceIo(&relayA, nullptr);
    QCOMPARE(clockLink.getOutputIo(), &relayA);
    // Works because both refused calls left relayA in place, so it still matches the old I/O. A
    // relay of the same type is accepted.
    clockLink.replaceIo(&relayA, &relayB);
    QCOMPARE(clockLink.getOutputIo(), &relayB);
}

// A link shows the icon of its output. The expected value is asked from the output object with the
// same flag, so the test does not depend on icon paths.
void TestLinkKinds::icons()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QTorIo relay(nullptr, 1);
    QMemoObj group(QMemoObj::MemoDimmer);
    QVarObj variable(1);
    QCOMPARE(QLinkIoIo(&project, &push, &relay).getNodeIcon(true), relay.getNodeIcon(true));
    QCOMPARE(QLinkIoMemo(&project, &push, &group).getNodeIcon(false), group.getNodeIcon(false));
    QCOMPARE(QlinkIoVariable(&project, &push, &variable).getNodeIcon(false), variable.getNodeIcon(false));
}

// The input text depends on the type of input: a key number for the infrared receiver, the gesture
// name for a gesture input, and an empty text for a push.
void TestLinkKinds::inputTexts()
{
    MyObxManager project;
    QIrIo receiver(nullptr, 0);
    MyGestureIo gesture(nullptr, 1);
    QInputIo push(nullptr, 2);
    QTorIo relay(nullptr, 3);

    QLinkIoIo keyLink(&project, &receiver, &relay);
    keyLink.setTouche(12);
    // The trailing space is part of the text and of the comparison; code that joins this text with
    // others may rely on it.
    QCOMPARE(keyLink.getInputLinkText(), QStringLiteral("Key 12 "));
    QMemoObj group(QMemoObj::MemoMixed);
    QCOMPARE(QLinkIoMemo(&project, &gesture, &group).getInputLinkText(), QStringLiteral("Gesture Up "));
    QCOMPARE(QLinkIoIo(&project, &push, &relay).getInputLinkText(), QString());

    // A missing end does not stop construction: the link warns, stays invalid and can still be
    // queried. Each expected warning is registered just before the call that writes it.
    QTest::ignoreMessage(QtWarningMsg, "QLinkIoIo: link built without its input or output, left invalid");
    QLinkIoIo noInput(&project, nullptr, &relay);
    QVERIFY(!noInput.isValid());
    QTest::ignoreMessage(QtWarningMsg, "Input is null");
    QCOMPARE(noInput.getInputLinkText(), QString());
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
// Without it the meta-object that lists the test slots would be undefined at link time.
AMBERVAULT_TEST_APPLESS(TestLinkKinds)
#include "tst_linkkinds.moc"
