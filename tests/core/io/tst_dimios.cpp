/*
 * Runs one set of data-driven tests over two level-driven I/O classes, QDimIo and QOut10VIo. A
 * row's kind number goes to makeDimIos, which hands back the object as a QBaseIo, and pushLevel,
 * pushRecord and statusOf then hide the different method names of the two classes. Status tests
 * push levels or records and compare the return value, label, icons and flags. Stream tests
 * compare hex text, where configureDimIos and the Configured constants describe the same settings
 * and have to be changed together. The test object holds no data, so a test builds its own I/O and
 * does not depend on the one before it.
 */
#include "core/io/qdimio.h"
#include "core/io/qout10vio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Travels through the test tables as a plain int, so the enum needs no metatype. TypedOut10V is
// the same class as Out10V, built through the constructor that takes a type.
enum KindDimIos { Dim, Out10V, TypedOut10V };

// The caller owns the result. Callers dereference it unchecked, so a new kind needs its own case
// here before a row may use it.
std::unique_ptr<QBaseIo> makeDimIos(int kind, QBaseModule* module = nullptr, int number = 0)
{
    switch (KindDimIos(kind)) {
    case Dim:
        return std::make_unique<QDimIo>(module, number);
    case Out10V:
        return std::make_unique<QOut10VIo>(module, number);
    case TypedOut10V:
        // A master builds its 0-10 V outputs with the type it is given.
        return std::make_unique<QOut10VIo>(module, QBaseIoDefs::TypeIo(22), number);
    }
    // Reached only when the number matches none of the three kinds.
    return nullptr;
}

// The level setter of either class.
bool pushLevel(QBaseIo& io, quint8 level)
{
    // The pointer form of dynamic_cast gives null for the other class instead of throwing, and
    // that null selects the 0-10 V branch.
    if (auto* dim = dynamic_cast<QDimIo*>(&io))
        return dim->setDimIoStatus(level);
    // Correct only because makeDimIos builds nothing but these two classes; a third one would need
    // its own test before this unchecked cast.
    return static_cast<QOut10VIo&>(io).setStatus(level);
}

// Pushes a whole status record, with operating time and dimming flags, where pushLevel passes a
// level alone. The tests expect the two paths to differ: a level moves the on icon, a record does
// not.
bool pushRecord(QBaseIo& io, const MyDimIoStatus& status)
{
    if (auto* dim = dynamic_cast<QDimIo*>(&io))
        return dim->setDimIoStatus(status);
    return static_cast<QOut10VIo&>(io).setDimStatus(status);
}

// Gives a reference and not a copy, so the I/O has to outlive the result.
const MyDimIoStatus& statusOf(const QBaseIo& io)
{
    if (auto* dim = dynamic_cast<const QDimIo*>(&io))
        return dim->getDimIoStatus();
    return static_cast<const QOut10VIo&>(io).getDimStatus();
}

MyDimIoStatus makeRecord(quint8 level, quint32 minutes)
{
    MyDimIoStatus status;
    status.setValue(level);
    // With 0 minutes the setter is not called at all, so the record stays one that was given no
    // operating time, which differs from one given a time of 0.
    if (minutes)
        status.setCurrentOperatingTime(minutes);
    return status;
}

// One action on an I/O together with the state expected right after it. The builders below fill
// the fields by position, so a change in field order has to be repeated in them.
struct StepDimIos
{
    enum Op { Level, LevelSide, Record, Reset };
    Op op;
    // The level as pushed. It can differ from the level in the label, as 150 gives "100%" on a
    // 0-10 V output.
    quint8 level;
    quint32 extra;  // the side for LevelSide, the minutes for Record
    bool reported;  // ignored for Reset
    QString label;
    bool icon;
    QString iconOn;
    // Expected answer of isInitialStatusReceived: true after a push, false after a reset.
    bool initial;
};
using StepsDimIos = QList<StepDimIos>;

// %1 stands for a three-digit step, so level 40 leads to DimIco040.
const QString DimPattern = QStringLiteral(":/Icons/DimIco%1");

// The label is passed in and not derived from the value, because the classes treat levels above
// 100 differently. The step is the rounded icon number: 55 goes with "060".
StepDimIos level(quint8 value, bool reported, const char* label, const char* step)
{
    return {StepDimIos::Level, value, 0, reported, QLatin1String(label), value != 0,
            QStringLiteral(":/Icons/DimIco") + QLatin1String(step), true};
}
// Stores the side as 1 or 0 in extra. Use it in dimmer rows only, since statusLifecycle casts the
// I/O to QDimIo for this step.
StepDimIos levelSide(quint8 value, bool up, bool reported, const char* label, const char* step)
{
    return {StepDimIos::LevelSide, value, up ? 1u : 0u, reported, QLatin1String(label), value != 0,
            QStringLiteral(":/Icons/DimIco") + QLatin1String(step), true};
}
// Records leave the on icon where the last level put it.
StepDimIos recordDimIos(quint8 value, quint32 minutes, bool reported, const char* label, const char* iconStep)
{
    // An empty iconStep means the bare path that statusLifecycle sets before its first step, so it
    // stands for "no level has moved the icon yet".
    return {StepDimIos::Record, value, minutes, reported, QLatin1String(label), value != 0,
            QStringLiteral(":/Icons/DimIco") + QLatin1String(iconStep), true};
}
// Expects level, label and received flag to go back to the start, but the on icon to stay. The
// caller therefore passes the step of the last level, such as "040" after level 40.
StepDimIos resetDimIos(const char* iconStep)
{
    return {StepDimIos::Reset, 0, 0, false, QStringLiteral("0%"), false,
            QStringLiteral(":/Icons/DimIco") + QLatin1String(iconStep), false};
}

// A module with just enough behaviour to be instantiated. It lists no I/Os of its own;
// masterRecord needs it for the local address.
class TestModuleDimIos : public QBaseModule
{
public:
    explicit TestModuleDimIos(quint16 localAdr)
        : QBaseModule(QBaseModuleDefs::ModuleType(1), (1u << 24) | 1234u, QVersionNumber(1, 0))
    {
        setLocalAdr(localAdr);
    }

    QString getNodeIcon() const override { return QString(); }
    bool isBaseIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatus(const MyZvEnum::StatusType&) const override { return MyStatusData(); }
    int getNumberOfIo() const override { return 0; }
    int getNumberOfIo(const QBaseIoDefs::TypeIo&) const override { return 0; }
    QBaseIo* getIo(int) const override { return nullptr; }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo&, int) const override { return nullptr; }
    int getIoTypeIndex(const QBaseIo*) const override { return 0; }
};

// Base block with voice control on (light, "Hall"), image "ab", dynamic, Modbus subtype.
const QByteArray ConfiguredBaseDimIos("00000004" "00000001" "01" "01" "00000008" "00480061006c006c"
                                "00000002" "6162" "01" "00000002" "00000000");
// Base block of a new I/O.
const QByteArray DefaultBaseDimIos("00000004" "00000001" "00" "00" "ffffffff" "00000000" "00" "00000000" "00000000");
// Dimmer settings: mode not single edge, 5 to 90, memory at 70, boost 20, begin at
// minimum, soft dimming cancelled, profile 2.
const QByteArray ConfiguredDimmer("00000001" "01" "05" "5a" "01" "46" "14" "01" "01" "02");
// Same field order as the configured block: range 0 to 100 (64 in hex), memory off with a stored
// level of 100, and zero for the rest. Reads that fail are expected to leave exactly these values.
const QByteArray DefaultDimmer("00000001" "00" "00" "64" "00" "64" "00" "00" "00" "00");

// Gives the I/O the settings that the Configured constants spell out in bytes. A value changed
// here without its byte there breaks writesParamBlock.
void configureDimIos(QBaseIo& io)
{
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setVoiceAssistantType(MyZvEnum::VA_LIGHT);
    voice.setFriendlyName(QStringLiteral("Hall"));
    io.setParamVoiceControl(voice);
    io.setImageXolm05(QStringLiteral("ab"), QBaseIo::ImageXolm05);
    io.setIsDynamicIo(true);
    io.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    if (auto* dim = dynamic_cast<QDimIo*>(&io)) {
        QParamDimmer& param = dim->getDimParamRef();
        param.setOutMode(QParamDimmer::OutModeNotSingleEdge);
        param.setValMin(5);
        param.setValMax(90);
        param.setUseMemo(1);
        param.setValMemo(70);
        param.setBoostvalue(20);
        param.setBeginAtMinValue(1);
        param.setCancelDediVar(1);
        param.setDimProfile(QParamDimmer::DimProfile2);
    }
    // These four values differ from the constructor's defaults (false, true, 10, 100). That lets
    // writesParamBlock show that they do not pass through the stream.
    if (auto* out = dynamic_cast<QOut10VIo*>(&io)) {
        out->setMode1_10V(true);
        out->setModeMemo(false);
        out->setMinDimLevel(20);
        out->setMaxDimLevel(80);
    }
}

QByteArray paramHexDimIos(const QBaseIo& io)
{
    // toHex writes lower-case digits, so the expected constants must be lower case too.
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); }).toHex();
}

} // namespace

// Has to stand at global scope, outside the unnamed namespace. Declaring the element type is
// enough for Qt to accept the QList of steps as a test column.
Q_DECLARE_METATYPE(StepDimIos)

class TestDimIos : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot named like the test plus _data first and runs the test once per row it
    // adds. dimSideKeepsOtherFlags has no such slot and runs once.
    void constructorSettings_data();
    void constructorSettings();
    void statusLifecycle_data();
    void statusLifecycle();
    void iconSteps_data();
    void iconSteps();
    void patternWithoutPlaceholder_data();
    void patternWithoutPlaceholder();
    void dimSideKeepsOtherFlags();
    void resetLeavesChangeFlag_data();
    void resetLeavesChangeFlag();
    void conditions_data();
    void conditions();
    void writesParamBlock_data();
    void writesParamBlock();
    void readsParamBlock_data();
    void readsParamBlock();
    void masterRecord_data();
    void masterRecord();
};

void TestDimIos::constructorSettings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("followable");

    QTest::newRow("dimmer") << int(Dim) << 3 << true;
    QTest::newRow("0-10 V output") << int(Out10V) << 23 << false;
    // The type handed to the constructor replaces the 23 that the plain constructor gives.
    QTest::newRow("0-10 V output of a given type") << int(TypedOut10V) << 22 << false;
}

void TestDimIos::constructorSettings()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(bool, followable);

    const std::unique_ptr<QBaseIo> io = makeDimIos(kind, nullptr, 4);
    QCOMPARE(int(io->getQBaseIoType()), type);
    QCOMPARE(io->getIoNum(), quint8(4));
    QCOMPARE(io->getIsFollowable(), followable);
    QVERIFY(io->getOnChangeEnabled());
    QVERIFY(io->getIoName().isEmpty());
    // The creating module gives the icons; until then the base's default holds.
    QCOMPARE(io->getIconOn(), QStringLiteral(":/Icons/DefaultIco"));
    QCOMPARE(io->getIconOff(), QStringLiteral(":/Icons/DefaultIco"));

    // The whole map is compared, so an additional condition fails the test just as a missing one
    // does.
    QHash<QString, MyCondition::EnumConditionAction> conditions;
    conditions.insert(QStringLiteral("On"), MyCondition::CondActOn);
    conditions.insert(QStringLiteral("Off"), MyCondition::CondActOff);
    conditions.insert(QStringLiteral("Higher than"), MyCondition::CondActLevelHigher);
    conditions.insert(QStringLiteral("Lower than"), MyCondition::CondActLevelLower);
    QCOMPARE(io->getConditionMap(), conditions);

    QVERIFY(!io->isInitialStatusReceived());
    const MyDimIoStatus& status = statusOf(*io);
    QCOMPARE(status.getValue(), quint8(0));
    QCOMPARE(status.getCurrentOperatingTime(), quint32(0));
    QCOMPARE(quint32(status.getDimStat()), quint32(0));
    // A fresh record starts with the change flag set even though its level is 0.
    // resetLeavesChangeFlag builds on this start value.
    QCOMPARE(status.getStatusOnOffChange(), true);
    QCOMPARE(status.getOperatingTimeUsed(), false);
    QCOMPARE(io->getIconStatus(), false);

    if (auto* dim = dynamic_cast<QDimIo*>(io.get()))
        QVERIFY(dim->getDimParamConst() == QParamDimmer());
    if (auto* out = dynamic_cast<QOut10VIo*>(io.get())) {
        QCOMPARE(out->getMode1_10V(), false);
        QCOMPARE(out->getModeMemo(), true);
        QCOMPARE(out->getMinDimLevel(), quint8(10));
        QCOMPARE(out->getMaxDimLevel(), quint8(100));
        // Plain settings: no range check.
        out->setMinDimLevel(200);
        out->setMaxDimLevel(3);
        QCOMPARE(out->getMinDimLevel(), quint8(200));
        QCOMPARE(out->getMaxDimLevel(), quint8(3));
    }
}

void TestDimIos::statusLifecycle_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<StepsDimIos>("steps");

    // A repeated level is no change, but after a reset the same 40 is reported again, because it
    // is then the first status received.
    const StepsDimIos levels{level(40, true, "40%", "040"), level(40, false, "40%", "040"), resetDimIos("040"),
                       level(40, true, "40%", "040"), level(55, true, "55%", "060")};
    // Level 0 equals the start value, yet the first push must report a change. Comparing levels
    // alone would miss it; the received flag has to count as well.
    const StepsDimIos zeroFirst{level(0, true, "0%", "010"), level(0, false, "0%", "010"), resetDimIos("010"),
                          level(0, true, "0%", "010")};
    // The operating time alone makes a record a change: 60 with 90 minutes is reported after 60
    // without. The later level(60) repeats the value, so it reports nothing and leaves the icon
    // alone. Level 20 moves the icon to 020, where the record of 70 then leaves it.
    const StepsDimIos records{recordDimIos(60, 0, true, "60%", ""), recordDimIos(60, 0, false, "60%", ""),
                        recordDimIos(60, 90, true, "60%", ""), recordDimIos(60, 90, false, "60%", ""), resetDimIos(""),
                        recordDimIos(60, 90, true, "60%", ""), level(60, false, "60%", ""),
                        level(20, true, "20%", "020"), recordDimIos(70, 90, true, "70%", "020")};

    QTest::newRow("dimmer, levels") << int(Dim) << levels;
    QTest::newRow("dimmer, level 0 first") << int(Dim) << zeroFirst;
    QTest::newRow("dimmer, records") << int(Dim) << records;
    // The side counts as part of the status: 40 up after 40 down is reported, and 40 up once more
    // is not.
    QTest::newRow("dimmer, a new side alone is a change")
        << int(Dim)
        << StepsDimIos{levelSide(40, false, true, "40%", "040"), levelSide(40, true, true, "40%", "040"),
                 levelSide(40, true, false, "40%", "040"), levelSide(40, false, true, "40%", "040"),
                 levelSide(80, false, true, "80%", "080"), resetDimIos("080"),
                 levelSide(0, false, true, "0%", "010")};
    // The dimmer keeps and shows 150 as it came; only the icon step stops at 100.
    QTest::newRow("dimmer, level above 100 kept") << int(Dim)
                                                  << StepsDimIos{level(150, true, "150%", "100"),
                                                           level(150, false, "150%", "100")};
    QTest::newRow("0-10 V, levels") << int(Out10V) << levels;
    QTest::newRow("0-10 V, level 0 first") << int(Out10V) << zeroFirst;
    QTest::newRow("0-10 V, records") << int(Out10V) << records;
    // The level is limited to 100 before it is compared with the stored one. Comparing the raw 150
    // with the stored 100 would report a change on each repeat, and so would 255.
    QTest::newRow("0-10 V, a repeated level above 100 is no change")
        << int(Out10V)
        << StepsDimIos{level(40, true, "40%", "040"), level(150, true, "100%", "100"), level(150, false, "100%", "100"),
                 level(100, false, "100%", "100"), level(255, false, "100%", "100"), resetDimIos("100"),
                 level(150, true, "100%", "100")};
    QTest::newRow("0-10 V of a given type, levels") << int(TypedOut10V) << levels;
}

void TestDimIos::statusLifecycle()
{
    QFETCH(int, kind);
    QFETCH(StepsDimIos, steps);

    const std::unique_ptr<QBaseIo> io = makeDimIos(kind);
    io->setIconOff(QStringLiteral(":/Icons/DimIco000"));
    // The path without a number matches no step, so it shows whether a level has replaced the icon
    // yet.
    io->setIconOn(QStringLiteral(":/Icons/DimIco"));
    io->setIconOnPattern(DimPattern);
    io->setIoName(QStringLiteral("Desk"));
    // The steps share one I/O, so what a step expects depends on those before it. Inserting or
    // moving a step can change the results of later ones.
    for (int i = 0; i < steps.size(); ++i) {
        const StepDimIos& step = steps.at(i);
        // Names the failing step in the QVERIFY2 messages. It is a local variable because
        // constData is only valid while the array lives.
        const QByteArray where = QByteArray("step ") + QByteArray::number(i);
        switch (step.op) {
        case StepDimIos::Level:
            QVERIFY2(pushLevel(*io, step.level) == step.reported, where.constData());
            break;
        // The braces give the reference below its own scope; without them the later case labels
        // would jump past its initialisation.
        case StepDimIos::LevelSide: {
            auto& dim = static_cast<QDimIo&>(*io);
            QVERIFY2(dim.setDimIoStatus(step.level, step.extra != 0) == step.reported, where.constData());
            // Checked for unreported steps too: a push that changes nothing must still leave the
            // side as pushed.
            QVERIFY2(dim.getDimSide() == (step.extra != 0), where.constData());
            break;
        }
        case StepDimIos::Record:
            QVERIFY2(pushRecord(*io, makeRecord(step.level, step.extra)) == step.reported, where.constData());
            QVERIFY2(statusOf(*io).getCurrentOperatingTime() == step.extra, where.constData());
            break;
        case StepDimIos::Reset:
            io->resetStatus();
            break;
        }
        QCOMPARE(io->getLabelStatus(), step.label);
        // Passing true adds the status label in brackets, for example "Desk [40%]".
        QCOMPARE(io->getIoName(true), QStringLiteral("Desk [%1]").arg(step.label));
        QVERIFY2(io->getIconStatus() == step.icon, where.constData());
        QCOMPARE(io->getIconOn(), step.iconOn);
        // With true the node icon follows the on/off state: the on icon for a level above 0,
        // otherwise the off icon set before the loop.
        QCOMPARE(io->getNodeIcon(true), step.icon ? step.iconOn : QStringLiteral(":/Icons/DimIco000"));
        QVERIFY2(io->isInitialStatusReceived() == step.initial, where.constData());
    }
}

void TestDimIos::iconSteps_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("iconOn");

    // Lists both sides of the step borders. Steps change at the fives: 14 still gives 010 and 15
    // gives 020, which is (level + 5) / 10 * 10 in whole numbers. Level 0 would come to 000 but is
    // raised to 010, and 255 would come to 260 but is held at 100.
    const struct {
        int level;
        const char* step;
    } steps[] = {{0, "010"},  {14, "010"}, {15, "020"}, {24, "020"}, {25, "030"}, {34, "030"}, {35, "040"},
                 {44, "040"}, {45, "050"}, {54, "050"}, {55, "060"}, {64, "060"}, {65, "070"}, {74, "070"},
                 {75, "080"}, {84, "080"}, {85, "090"}, {94, "090"}, {95, "100"}, {100, "100"}, {255, "100"}};
    for (const int kind : {int(Dim), int(Out10V)}) {
        const char* prefix = kind == Dim ? "dimmer" : "0-10 V";
        for (const auto& step : steps)
            QTest::addRow("%s, %d", prefix, step.level)
                << kind << step.level << QStringLiteral(":/Icons/DimIco") + QLatin1String(step.step);
    }
}

void TestDimIos::iconSteps()
{
    QFETCH(int, kind);
    QFETCH(int, level);
    QFETCH(QString, iconOn);

    const std::unique_ptr<QBaseIo> io = makeDimIos(kind);
    io->setIconOnPattern(DimPattern);
    // True for level 0 as well, since the first status received counts as a change.
    QVERIFY(pushLevel(*io, quint8(level)));
    QCOMPARE(io->getIconOn(), iconOn);
}

void TestDimIos::patternWithoutPlaceholder_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("dimmer") << int(Dim);
    QTest::newRow("0-10 V") << int(Out10V);
}

void TestDimIos::patternWithoutPlaceholder()
{
    QFETCH(int, kind);

    const std::unique_ptr<QBaseIo> io = makeDimIos(kind);
    io->setIconOn(QStringLiteral(":/Icons/DimIco100"));
    io->setIconOnPattern(DimPattern);
    // Replaces a working pattern with one that lacks %1, which must switch off the icons per
    // level. If the earlier pattern stayed in force, level 20 would turn the on icon into
    // DimIco020.
    io->setIconOnPattern(QStringLiteral(":/Icons/DimIco"));
    QVERIFY(pushLevel(*io, 20));
    QCOMPARE(io->getIconOn(), QStringLiteral(":/Icons/DimIco100"));
    QVERIFY(pushLevel(*io, 90));
    QCOMPARE(io->getIconOn(), QStringLiteral(":/Icons/DimIco100"));
}

// The side is one bit beside the dimming state: dimming is 1, and setting the side gives 1 + 2 =
// 3. Clearing it must return to 1; a setter that overwrote the whole field would lose the dimming
// bit.
void TestDimIos::dimSideKeepsOtherFlags()
{
    QDimIo dim(nullptr, 0);
    MyDimIoStatus dimming;
    dimming.setDimStat(MyDimIoStatus::DimStateDimming);
    QVERIFY(dim.setDimIoStatus(dimming));
    dim.setDimSide(true);
    QCOMPARE(quint32(dim.getDimIoStatus().getDimStat()), quint32(3));
    QVERIFY(dim.getDimSide());
    dim.setDimSide(false);
    QCOMPARE(quint32(dim.getDimIoStatus().getDimStat()), quint32(1));
    QVERIFY(!dim.getDimSide());

    QOut10VIo out(nullptr, 0);
    QVERIFY(out.setDimStatus(dimming));
    out.setDimSide(true);
    QCOMPARE(quint32(out.getDimStatus().getDimStat()), quint32(3));
    QVERIFY(out.getDimSide());
    out.setDimSide(false);
    QCOMPARE(quint32(out.getDimStatus().getDimStat()), quint32(1));
}

void TestDimIos::resetLeavesChangeFlag_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("changeFlag");

    // The dimmer ends with the flag false at either level, while the 0-10 V output's result
    // depends on the level it had before the reset.
    QTest::newRow("dimmer at 70") << int(Dim) << 70 << false;
    QTest::newRow("dimmer at 0") << int(Dim) << 0 << false;
    // Assigned a fresh record, so the flag says whether it was on.
    QTest::newRow("0-10 V at 70") << int(Out10V) << 70 << true;
    QTest::newRow("0-10 V at 0") << int(Out10V) << 0 << false;
}

void TestDimIos::resetLeavesChangeFlag()
{
    QFETCH(int, kind);
    QFETCH(int, level);
    QFETCH(bool, changeFlag);

    const std::unique_ptr<QBaseIo> io = makeDimIos(kind);
    // Level (in the rows at 70), minutes and dimming state all differ from a fresh record, so a
    // field that the reset forgets shows up below.
    MyDimIoStatus pushed = makeRecord(quint8(level), 600);
    pushed.setDimStat(MyDimIoStatus::DimStateUp);
    QVERIFY(pushRecord(*io, pushed));
    // Repeats the record's own level, so this push brings no switch between on and off. Its return
    // value is not checked.
    pushLevel(*io, quint8(level));

    io->resetStatus();
    QVERIFY(!io->isInitialStatusReceived());
    const MyDimIoStatus& status = statusOf(*io);
    QCOMPARE(status.getValue(), quint8(0));
    QCOMPARE(status.getCurrentOperatingTime(), quint32(0));
    QCOMPARE(quint32(status.getDimStat()), quint32(0));
    QCOMPARE(status.getOperatingTimeUsed(), false);
    QCOMPARE(status.getStatusOnOffChange(), changeFlag);
    if (auto* dim = dynamic_cast<QDimIo*>(io.get()))
        QCOMPARE(dim->getStatusOnOffChange(), changeFlag);
}

void TestDimIos::conditions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("action");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("warning");

    const QByteArray none;
    // Actions and results are plain numbers here. Action 1 is on, 2 off, 5 higher than, 6 lower
    // than; result 0 is no match, 1 a match and 2 a condition the class does not handle.
    for (const int kind : {int(Dim), int(Out10V)}) {
        const char* prefix = kind == Dim ? "dimmer" : "0-10 V";
        const QByteArray name = kind == Dim ? "QDimIo" : "QOut10VIo";
        QTest::addRow("%s at 30, On", prefix) << kind << 30 << 1 << QVariant(0) << 1 << none;
        QTest::addRow("%s at 0, On", prefix) << kind << 0 << 1 << QVariant(0) << 0 << none;
        QTest::addRow("%s at 30, Off", prefix) << kind << 30 << 2 << QVariant(0) << 0 << none;
        QTest::addRow("%s at 0, Off", prefix) << kind << 0 << 2 << QVariant(0) << 1 << none;
        // Both comparisons are strict: at level 50, neither "higher than 50" nor "lower than 50"
        // matches.
        QTest::addRow("%s at 50, higher than 50", prefix) << kind << 50 << 5 << QVariant(50) << 0 << none;
        QTest::addRow("%s at 50, higher than 49", prefix) << kind << 50 << 5 << QVariant(49) << 1 << none;
        QTest::addRow("%s at 50, lower than 51", prefix) << kind << 50 << 6 << QVariant(51) << 1 << none;
        QTest::addRow("%s at 50, lower than 50", prefix) << kind << 50 << 6 << QVariant(50) << 0 << none;
        // The value may arrive as text and is compared as a number: 50 is higher than "40".
        QTest::addRow("%s, value as text", prefix) << kind << 50 << 5 << QVariant(QStringLiteral("40")) << 1 << none;
        QTest::addRow("%s, temperature condition", prefix)
            << kind << 50 << 7 << QVariant(10) << 2 << QByteArray("Action 7 not handled for " + name);
        QTest::addRow("%s, no action", prefix)
            << kind << 50 << 0 << QVariant(10) << 2 << QByteArray("Action 0 not handled for " + name);
    }
}

void TestDimIos::conditions()
{
    QFETCH(int, kind);
    QFETCH(int, level);
    QFETCH(int, action);
    QFETCH(QVariant, value);
    QFETCH(int, result);
    QFETCH(QByteArray, warning);

    const std::unique_ptr<QBaseIo> io = makeDimIos(kind);
    QVERIFY(pushLevel(*io, quint8(level)));
    // ignoreMessage also fails the test when the announced message does not come, so the warning
    // is required and not just tolerated. Rows that expect none must not register an empty text.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QCOMPARE(int(io->isStatusMatches(MyCondition::EnumConditionAction(action), value)), result);
}

void TestDimIos::writesParamBlock_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("hex");

    // Order in the stream: the class's own version, the dimmer settings with their version, then
    // the base block.
    QTest::newRow("dimmer") << int(Dim) << QByteArray("00000001" + ConfiguredDimmer + ConfiguredBaseDimIos);
    // The four 0-10 V settings travel in the master tables only.
    QTest::newRow("0-10 V output") << int(Out10V) << QByteArray("00000001" + ConfiguredBaseDimIos);
}

void TestDimIos::writesParamBlock()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, hex);

    const std::unique_ptr<QBaseIo> source = makeDimIos(kind);
    configureDimIos(*source);
    QCOMPARE(paramHexDimIos(*source), hex);

    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    // The target is left unconfigured, so the equal output below can only come from what was read.
    const std::unique_ptr<QBaseIo> target = makeDimIos(kind);
    target->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Leftover bytes would shift whatever follows this I/O in a longer stream, so the read has to
    // use up the block exactly.
    QVERIFY(in.atEnd());
    QCOMPARE(paramHexDimIos(*target), hex);
    if (auto* dim = dynamic_cast<QDimIo*>(target.get()))
        QVERIFY(dim->getDimParamConst() == static_cast<QDimIo&>(*source).getDimParamConst());
    // The source was given 20 and 80, but the target still has its constructor values, because the
    // block does not carry them.
    if (auto* out = dynamic_cast<QOut10VIo*>(target.get())) {
        QCOMPARE(out->getMode1_10V(), false);
        QCOMPARE(out->getModeMemo(), true);
        QCOMPARE(out->getMinDimLevel(), quint8(10));
        QCOMPARE(out->getMaxDimLevel(), quint8(100));
    }
}

void TestDimIos::readsParamBlock_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("warnings");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<int>("left");
    QTest::addColumn<QByteArray>("blockAfter");

    const int corrupt = QDataStream::ReadCorruptData;
    const int pastEnd = QDataStream::ReadPastEnd;
    const QByteArray tail = QByteArray::fromHex(ConfiguredDimmer + ConfiguredBaseDimIos);
    const QByteArray baseTail = QByteArray::fromHex(ConfiguredBaseDimIos);
    // What the I/O writes after a failed read: its defaults. A bad block must not leave part of
    // its values behind.
    const QByteArray defaultDim("00000001" + DefaultDimmer + DefaultBaseDimIos);
    const QByteArray defaultOut("00000001" + DefaultBaseDimIos);

    QTest::newRow("dimmer, no version")
        << int(Dim) << QByteArray::fromHex("0000")
        << QByteArrayList{"Unable to extract version of QDimIo \"Kitchen\" parameters !!"} << pastEnd << 0
        << defaultDim;
    // Only the four version bytes are consumed. The rest stays in the stream, hence tail.size()
    // bytes left, and the status is set to corrupt so that the caller can notice.
    QTest::newRow("dimmer, version 2")
        << int(Dim) << QByteArray::fromHex("00000002") + tail
        << QByteArrayList{"Version 2 of QDimIo \"Kitchen\" parameters not handled !!"} << corrupt << tail.size()
        << defaultDim;
    QTest::newRow("dimmer, version 0")
        << int(Dim) << QByteArray::fromHex("00000000") + tail
        << QByteArrayList{"Version 0 of QDimIo \"Kitchen\" parameters not handled !!"} << corrupt << tail.size()
        << defaultDim;
    // Mode, minimum and maximum (1, 5, 90) are present before the cut, yet the defaults are
    // expected afterwards, so values read so far must not reach the I/O. Two warnings come: one
    // from the settings' reader and one from QDimIo.
    QTest::newRow("dimmer, cut inside the dimmer settings")
        << int(Dim) << QByteArray::fromHex("00000001" "00000001" "01" "05" "5a")
        << QByteArrayList{"operator>> Unable to extract IO NG parameters",
                          "Unable to extract QDimIo \"Kitchen\" parameters in version 1 !!"}
        << pastEnd << 0 << defaultDim;
    // With the cut already in the settings' version, the settings' reader gives no warning of its
    // own, and only the one from QDimIo is expected.
    QTest::newRow("dimmer, cut in the settings' version")
        << int(Dim) << QByteArray::fromHex("00000001" "0000")
        << QByteArrayList{"Unable to extract QDimIo \"Kitchen\" parameters in version 1 !!"} << pastEnd << 0
        << defaultDim;
    // The dimmer settings are complete here, but the base block fails. Defaults are still
    // expected, so the settings may only take effect once the base part has been read.
    QTest::newRow("dimmer, settings without the base block")
        << int(Dim) << QByteArray::fromHex("00000001" + ConfiguredDimmer)
        << QByteArrayList{"Unable to extract version of QBaseIo \"Kitchen\" parameters !!"} << pastEnd << 0
        << defaultDim;
    QTest::newRow("0-10 V, no version")
        << int(Out10V) << QByteArray::fromHex("000000")
        << QByteArrayList{"Unable to extract version of QOut10VIo \"Kitchen\" parameters !!"} << pastEnd << 0
        << defaultOut;
    QTest::newRow("0-10 V, version 2")
        << int(Out10V) << QByteArray::fromHex("00000002") + baseTail
        << QByteArrayList{"Version 2 of QOut10VIo \"Kitchen\" parameters not handled !!"} << corrupt << baseTail.size()
        << defaultOut;
    // The version is read as a signed number, so ffffffff shows as -1 in the warning and is
    // refused like the others.
    QTest::newRow("0-10 V, version -1")
        << int(Out10V) << QByteArray::fromHex("ffffffff") + baseTail
        << QByteArrayList{"Version -1 of QOut10VIo \"Kitchen\" parameters not handled !!"} << corrupt << baseTail.size()
        << defaultOut;
}

void TestDimIos::readsParamBlock()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, warnings);
    QFETCH(int, streamStatus);
    QFETCH(int, left);
    QFETCH(QByteArray, blockAfter);

    const std::unique_ptr<QBaseIo> io = makeDimIos(kind);
    // The warnings quote the I/O's name, so it has to be set before the read.
    io->setIoName(QStringLiteral("Kitchen"));
    for (const QByteArray& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io->deSerializeParam(in);
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(int(in.device()->bytesAvailable()), left);
    // Writing the I/O out again checks its streamed settings in one comparison.
    QCOMPARE(paramHexDimIos(*io), blockAfter);
}

void TestDimIos::masterRecord_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("dimmer") << int(Dim);
    QTest::newRow("0-10 V output") << int(Out10V);
}

void TestDimIos::masterRecord()
{
    QFETCH(int, kind);

    // Declared before the I/Os that are given its address, so it is destroyed after them.
    TestModuleDimIos module(0x0311);
    const std::unique_ptr<QBaseIo> io = makeDimIos(kind, &module, 5);
    io->setIoName(QStringLiteral("Hall"));
    io->setExpand(true);
    io->setImage(0x0102, 0);
    io->setConso(0x1234);
    // Live status is never stored.
    QVERIFY(pushLevel(*io, 80));

    // This local hides the step builder of the same name for the rest of the function.
    TIn recordDimIos;
    // Clears the whole structure, padding included, because the raw bytes are compared below and
    // fields left unfilled must read as zero.
    std::memset(&recordDimIos, 0, sizeof(recordDimIos));
    io->fillStructFromObject(&recordDimIos, nullptr);
    // Numbers appear low byte first: the module's address 0x0311 reads 1103. The offsets below fix
    // the record's layout, so a field moved or resized in TIn fails here.
    const QByteArray bytes(reinterpret_cast<const char*>(&recordDimIos), int(sizeof(recordDimIos)));
    // In use; expanded; local address; number.
    QCOMPARE(bytes.mid(0, 6).toHex(), QByteArray("018011030500"));
    QCOMPARE(bytes.mid(6, 6).toHex(), QByteArray("000000000000"));
    // Image 0x0102 sits in the first place as 0201; the places after it were not set and stay
    // zero.
    QCOMPARE(bytes.mid(12, 8).toHex(), QByteArray("0201000000000000"));
    QCOMPARE(bytes.mid(20, 10).toHex(), QByteArray("00000000000000000000"));
    QCOMPARE(bytes.mid(30, 2).toHex(), QByteArray("3412"));
    // The name starts at offset 36 as single bytes, "Hall" being 48 61 6c 6c, and ends with a zero
    // byte.
    QCOMPARE(bytes.mid(36, 5).toHex(), QByteArray("48616c6c00"));

    const std::unique_ptr<QBaseIo> copy = makeDimIos(kind, &module, 5);
    QVERIFY(copy->setDataFromStruct(&recordDimIos, nullptr));
    QCOMPARE(copy->getIoName(), QStringLiteral("Hall"));
    QVERIFY(copy->isExpand());
    QCOMPARE(copy->getImage(0), quint16(0x0102));
    QCOMPARE(copy->getConso(), quint16(0x1234));
    // The source stood at 80 when the record was filled, but a restored I/O starts at 0 and still
    // waits for its first status.
    QCOMPARE(statusOf(*copy).getValue(), quint8(0));
    QVERIFY(!copy->isInitialStatusReceived());

    // Same module but number 6, while the record carries 5. The record must be refused before
    // anything is taken over, which is why the name has to remain empty.
    const std::unique_ptr<QBaseIo> other = makeDimIos(kind, &module, 6);
    QVERIFY(!other->setDataFromStruct(&recordDimIos, nullptr));
    QVERIFY(other->getIoName().isEmpty());
}

AMBERVAULT_TEST_APPLESS(TestDimIos)
#include "tst_dimios.moc"
