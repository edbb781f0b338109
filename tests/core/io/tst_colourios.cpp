/*
 * Checks a two-state colour indicator and an RGBW output, mostly through their common base class,
 * so that one test body can serve both. Table rows name the kind, makeColourIos builds the object,
 * and the test compares status, condition results, parameter streams or the master record with
 * literal values. Stored forms are written out as hex, so a change of layout or field order shows
 * up as a failed comparison. The tests build their own I/O objects; what they share is Qt's
 * process-wide meta type registry, which makes the order of the test slots matter.
 */
#include "core/io/myrgbwio.h"
#include "core/io/qoutputc8io.h"
#include "core/modules/qbasemodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Smallest module that can be instantiated: it owns no I/O and answers the overrides with fixed
// values. It exists to give an I/O a parent whose address can be written to a master record.
class TestModuleColourIos : public QBaseModule
{
public:
    // The address is the one value a caller chooses. masterRecord passes 0x0311 and expects to
    // find it in the record of the I/O.
    explicit TestModuleColourIos(quint16 localAdr)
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

// Travels through the test tables as a plain int, so the enum needs no meta type declaration of
// its own.
enum KindColourIos { C8, Rgbw };

// Any kind other than C8 gives an RGBW output. Tests cast the result back with static_cast, which
// is valid only while they branch on the same kind value they passed in here.
std::unique_ptr<QBaseIo> makeColourIos(int kind, QBaseModule* module = nullptr, int number = 0)
{
    if (kind == C8)
        return std::make_unique<QOutputC8Io>(module, number);
    return std::make_unique<MyRgbwIo>(module, number);
}

MyRgbwUpdateType update(quint8 red, quint8 green, quint8 blue, quint8 white, qint32 flags = 0)
{
    MyRgbwUpdateType u;
    u.red = red;
    u.green = green;
    u.blue = blue;
    u.white = white;
    u.stateFlags = flags;
    return u;
}

// One step of a status sequence: a push (or a reset when reset is set) and
// what the I/O shows afterwards.
struct StepColourIos
{
    // When set, the step calls resetStatus() and the fields on, levels and reported are not looked
    // at.
    bool reset;
    bool on;                 // the colour indicator's push
    MyRgbwUpdateType levels; // the RGBW output's push
    // Expected return value of the push: true when it is the first one since construction or a
    // reset, or when it changes the stored state.
    bool reported;
    bool icon;
    QString label;
};
using StepsColourIos = QList<StepColourIos>;

// The icon is expected to follow the pushed state, and the label to stay empty, since the
// indicator has no status text.
StepColourIos c8(bool on, bool reported) { return {false, on, {}, reported, on, QString()}; }
StepColourIos rgbw(const MyRgbwUpdateType& u, bool reported, bool icon, const QString& label)
{
    return {false, false, u, reported, icon, label};
}
// The defaults suit the indicator. RGBW rows pass NoStatus as the label, because a reset output
// shows dashes instead of an empty text.
StepColourIos resetColourIos(bool icon = false, const QString& label = QString()) { return {true, false, {}, false, icon, label}; }

// Base block with voice control on (light, "Hall"), image "ab", dynamic, Modbus subtype.
const QByteArray ConfiguredBaseColourIos("00000004" "00000001" "01" "01" "00000008" "00480061006c006c"
                                "00000002" "6162" "01" "00000002" "00000000");
// The same fields for an untouched I/O. The name is ffffffff, which is how QDataStream writes a
// null QString; an empty but non-null one would give 00000000 and fail the comparison.
const QByteArray DefaultBaseColourIos("00000004" "00000001" "00" "00" "ffffffff" "00000000" "00" "00000000" "00000000");

// The values set here and the bytes in ConfiguredBaseColourIos describe the same state, so change
// them together. Only base class setters are used, so it works for both kinds.
void configureColourIos(QBaseIo& io)
{
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setVoiceAssistantType(MyZvEnum::VA_LIGHT);
    voice.setFriendlyName(QStringLiteral("Hall"));
    io.setParamVoiceControl(voice);
    io.setImageXolm05(QStringLiteral("ab"), QBaseIo::ImageXolm05);
    io.setIsDynamicIo(true);
    io.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
}

// Hex text lets a block be compared directly with the constants above, and a failed comparison
// prints something readable.
QByteArray paramHexColourIos(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); }).toHex();
}

// Shown before the first push and after a reset. The dashes keep "not known yet" apart from a real
// level of 0.
const QString NoStatus = QStringLiteral("R: - G: - B: - W: -");

} // namespace

// Declaring the element type is enough for Qt to accept QList<StepColourIos> as a column type. The
// macro has to stand outside any namespace, after the struct and before the first addColumn that
// uses it.
Q_DECLARE_METATYPE(StepColourIos)

class TestColourIos : public QObject
{
    Q_OBJECT

private slots:
    // First, so that the variant below makes the type name known before any registration.
    void updateRecordInVariant();
    // Qt Test runs the slots in the order declared here. A slot ending in _data is not a test: it
    // fills the table, and the slot of the same name then runs once per row.
    void constructorSettings_data();
    void constructorSettings();
    void statusLifecycle_data();
    void statusLifecycle();
    void rgbwResetKeepsFlags();
    void rgbwColour_data();
    void rgbwColour();
    void c8Conditions_data();
    void c8Conditions();
    void rgbwConditions_data();
    void rgbwConditions();
    void rgbwConditionWithoutStatus();
    void channels_data();
    void channels();
    void updateRecordStreams_data();
    void updateRecordStreams();
    void writesParamBlock_data();
    void writesParamBlock();
    void readsParamBlock_data();
    void readsParamBlock();
    void masterRecord_data();
    void masterRecord();
};

void TestColourIos::constructorSettings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("followable");
    QTest::addColumn<bool>("simulation");
    QTest::addColumn<bool>("ledAutoFollow");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QStringList>("conditionTexts");
    QTest::addColumn<QList<int>>("conditionKinds");

    // Types and condition kinds are given as numbers, so renumbering an enum fails the test. Texts
    // and kinds pair up by position: here "On" is 1 and "Off" is 2.
    QTest::newRow("colour indicator") << int(C8) << 15 << false << false << true << true
                                      << QStringList{"On", "Off"} << QList<int>{1, 2};
    // These kinds are the action numbers used in rgbwConditions_data: 35 higher, 36 lower, 34
    // equal, 32 on and 33 off.
    QTest::newRow("RGBW output") << int(Rgbw) << 46 << true << true << false << false
                                 << QStringList{"Higher than", "Lower than", "Equal to", "On", "Off"}
                                 << QList<int>{35, 36, 34, 32, 33};
}

void TestColourIos::constructorSettings()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(bool, followable);
    QFETCH(bool, simulation);
    QFETCH(bool, ledAutoFollow);
    QFETCH(bool, hidden);
    QFETCH(QStringList, conditionTexts);
    QFETCH(QList<int>, conditionKinds);

    const std::unique_ptr<QBaseIo> io = makeColourIos(kind, nullptr, 3);
    QCOMPARE(int(io->getQBaseIoType()), type);
    // QCOMPARE wants the same type on both sides, hence the casts on the expected values.
    QCOMPARE(io->getIoNum(), quint8(3));
    QCOMPARE(io->getIsFollowable(), followable);
    QVERIFY(io->getOnChangeEnabled());
    QVERIFY(io->isEnableForMemo());
    QCOMPARE(io->isEnableForSimulation(), simulation);
    QCOMPARE(io->getLedAutoFollow(), ledAutoFollow);
    QCOMPARE(io->isHiddenScreen(), hidden);
    QVERIFY(io->getIoName().isEmpty());
    // The creating module gives the icons.
    QCOMPARE(io->getIconOn(), QStringLiteral(":/Icons/DefaultIco"));
    QCOMPARE(io->getIconOff(), QStringLiteral(":/Icons/DefaultIco"));
    QVERIFY(!io->isInitialStatusReceived());

    // The row's two lists are joined into a hash, so the comparison does not depend on the order
    // in which a class adds its conditions. Both lists need the same length, as the loop indexes
    // them together.
    QHash<QString, MyCondition::EnumConditionAction> conditions;
    for (int i = 0; i < conditionTexts.size(); ++i)
        conditions.insert(conditionTexts.at(i), MyCondition::EnumConditionAction(conditionKinds.at(i)));
    QCOMPARE(io->getConditionMap(), conditions);

    if (kind == C8) {
        const auto* c8 = static_cast<const QOutputC8Io*>(io.get());
        QCOMPARE(c8->getOnColor(), QColor(255, 0, 0));
        QCOMPARE(c8->getOffColor(), QColor(0, 0, 255));
    } else {
        const auto* rgbw = static_cast<const MyRgbwIo*>(io.get());
        QCOMPARE(rgbw->getParamMinValue(), quint8(0));
        QCOMPARE(rgbw->getParamMaxValue(), quint8(100));
        QVERIFY(rgbw->getParamUseMemo());
        QVERIFY(!rgbw->isColorCycleActive());
        // The lookup goes by name and gives UnknownType for a name that was not registered.
        QVERIFY(QMetaType::type("MyRgbwUpdateType") != QMetaType::UnknownType);
    }
}

void TestColourIos::statusLifecycle_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<StepsColourIos>("steps");

    // An indicator starts with its icon off, yet the first "off" push must be reported, because no
    // status had arrived before. The repeat is silent, and after the reset the same push counts as
    // news again.
    QTest::newRow("indicator, off first")
        << int(C8) << StepsColourIos{c8(false, true), c8(false, false), resetColourIos(), c8(false, true), c8(true, true)};
    QTest::newRow("indicator, on first")
        << int(C8) << StepsColourIos{c8(true, true), c8(true, false), resetColourIos(), c8(true, true), c8(false, true)};

    const QString zero = QStringLiteral("R: 0 G: 0 B: 0 W: 0");
    const QString lit = QStringLiteral("R: 10 G: 20 B: 30 W: 40");
    QTest::newRow("RGBW, all zero first")
        << int(Rgbw)
        << StepsColourIos{rgbw(update(0, 0, 0, 0), true, false, zero), rgbw(update(0, 0, 0, 0), false, false, zero),
                 resetColourIos(false, NoStatus), rgbw(update(0, 0, 0, 0), true, false, zero)};
    // The last step moves white alone from 40 to 41, which shows that a difference in a single
    // channel is enough for a report.
    QTest::newRow("RGBW, levels")
        << int(Rgbw)
        << StepsColourIos{rgbw(update(10, 20, 30, 40), true, true, lit), rgbw(update(10, 20, 30, 40), false, true, lit),
                 resetColourIos(false, NoStatus), rgbw(update(10, 20, 30, 40), true, true, lit),
                 rgbw(update(10, 20, 30, 41), true, true, QStringLiteral("R: 10 G: 20 B: 30 W: 41"))};
    // White counts for the icon, while isOneColorOn() leaves it out; compare the "white ignored"
    // row in rgbwColour_data.
    QTest::newRow("RGBW, white alone lights the icon")
        << int(Rgbw) << StepsColourIos{rgbw(update(0, 0, 0, 7), true, true, QStringLiteral("R: 0 G: 0 B: 0 W: 7"))};
    // The levels stay the same, so only the flags decide: 0 to 4 is reported, 4 to 4 is not, 4 to
    // 6 is. The last push sends 14, of which 6 is kept, and that equals the stored value.
    QTest::newRow("RGBW, flags alone are changes")
        << int(Rgbw)
        << StepsColourIos{rgbw(update(1, 2, 3, 4), true, true, QStringLiteral("R: 1 G: 2 B: 3 W: 4")),
                 rgbw(update(1, 2, 3, 4, 4), true, true, QStringLiteral("R: 1 G: 2 B: 3 W: 4")),
                 rgbw(update(1, 2, 3, 4, 4), false, true, QStringLiteral("R: 1 G: 2 B: 3 W: 4")),
                 rgbw(update(1, 2, 3, 4, 6), true, true, QStringLiteral("R: 1 G: 2 B: 3 W: 4")),
                 // Flags other than 2 and 4 are not kept.
                 rgbw(update(1, 2, 3, 4, 6 | 8), false, true, QStringLiteral("R: 1 G: 2 B: 3 W: 4"))};
}

void TestColourIos::statusLifecycle()
{
    QFETCH(int, kind);
    QFETCH(StepsColourIos, steps);

    const std::unique_ptr<QBaseIo> io = makeColourIos(kind);
    // State before any push, which the steps themselves do not cover.
    QCOMPARE(io->getLabelStatus(), kind == Rgbw ? NoStatus : QString());
    QVERIFY(!io->getIconStatus());
    for (int i = 0; i < steps.size(); ++i) {
        const StepColourIos& step = steps.at(i);
        // All steps run on one object through the same checks, so a failure message has to carry
        // the step index to be of use.
        const QByteArray where = QByteArray("step ") + QByteArray::number(i);
        if (step.reset) {
            io->resetStatus();
        } else {
            // The two classes take their status through different setters, so the push cannot go
            // through the base pointer.
            const bool reported = kind == C8 ? static_cast<QOutputC8Io*>(io.get())->setTorIoStatus(step.on)
                                             : static_cast<MyRgbwIo*>(io.get())->setStatus(step.levels);
            QVERIFY2(reported == step.reported, where.constData());
        }
        QVERIFY2(io->getIconStatus() == step.icon, where.constData());
        QVERIFY2(io->getLabelStatus() == step.label, qPrintable(where + " " + io->getLabelStatus()));
        // A push marks the status as received even when it reports no change; a reset takes the
        // mark away.
        QVERIFY2(io->isInitialStatusReceived() == !step.reset, where.constData());
    }
}

// A reset clears the levels and the received mark but leaves the two state flags as they were.
void TestColourIos::rgbwResetKeepsFlags()
{
    MyRgbwIo io(nullptr, 0);
    // 6 is 2 | 4, so both flag queries must answer true.
    QVERIFY(io.setStatus(update(9, 9, 9, 9, 6)));
    QVERIFY(io.isColorCycleActive());
    QVERIFY(io.isSecondStateFlag());
    io.resetStatus();
    QCOMPARE(io.getRed(), quint8(0));
    QCOMPARE(io.getWhite(), quint8(0));
    QVERIFY(io.isColorCycleActive());
    QVERIFY(io.isSecondStateFlag());
    // The levels read 0 here, yet the label shows dashes: it depends on whether a status has been
    // received, not on the numbers alone.
    QCOMPARE(io.getLabelStatus(), NoStatus);
    QVERIFY(!io.getIconStatus());
    // The first push after a reset is stored whole even when nothing differs.
    QVERIFY(io.setStatus(update(0, 0, 0, 0, 6)));
    QVERIFY(!io.setStatus(update(0, 0, 0, 0, 6)));
}

void TestColourIos::rgbwColour_data()
{
    QTest::addColumn<MyRgbwUpdateType>("levels");
    QTest::addColumn<QColor>("rgb");
    QTest::addColumn<bool>("oneColorOn");

    // A white level of 200 leaves the colour black and isOneColorOn() false, as both look at red,
    // green and blue only.
    QTest::newRow("white ignored") << update(0, 0, 0, 200) << QColor(0, 0, 0) << false;
    QTest::newRow("blue") << update(0, 0, 1, 0) << QColor(0, 0, 1) << true;
    QTest::newRow("mixed") << update(255, 128, 7, 3) << QColor(255, 128, 7) << true;
}

void TestColourIos::rgbwColour()
{
    QFETCH(MyRgbwUpdateType, levels);
    QFETCH(QColor, rgb);
    QFETCH(bool, oneColorOn);

    MyRgbwIo io(nullptr, 0);
    io.setStatus(levels);
    QCOMPARE(io.getRgb(), rgb);
    QCOMPARE(io.getRgb().alpha(), 255);
    QCOMPARE(io.isOneColorOn(), oneColorOn);
}

void TestColourIos::c8Conditions_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("result");

    // The result column holds the numeric answer: 1 for met, 0 for not met and 2 for an action the
    // indicator does not handle.
    QTest::newRow("on, On") << true << 1 << 1;
    QTest::newRow("on, Off") << true << 2 << 0;
    QTest::newRow("off, On") << false << 1 << 0;
    QTest::newRow("off, Off") << false << 2 << 1;
    // 32 is the RGBW output's "On". The indicator must refuse it although it is on at that moment.
    QTest::newRow("channel kind") << true << 32 << 2;
    QTest::newRow("no action") << true << 0 << 2;
}

void TestColourIos::c8Conditions()
{
    QFETCH(bool, on);
    QFETCH(int, action);
    QFETCH(int, result);

    QOutputC8Io io(nullptr, 0);
    io.setTorIoStatus(on);
    // The expected message has to be announced before the call that logs it. Qt Test also fails
    // the row if the message does not come, so it is announced for the refused actions only.
    if (result == 2)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Action %1 not handled for QOutputC8Io").arg(action)));
    // The value is 1 in all rows, so the differing results come from the state and the action.
    QCOMPARE(int(io.isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(1))), result);
}

void TestColourIos::rgbwConditions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");

    // Levels pushed: red 20, green 0, blue 200, white 5.
    QTest::newRow("red equal 20") << 34 << QByteArray::fromHex("00000014") << 1;
    // The second byte selects the channel and the fourth holds the level to compare with. Channel
    // 7 does not exist and falls back to red, whose 20 equals 0x14.
    QTest::newRow("invalid channel selects red") << 34 << QByteArray::fromHex("00070014") << 1;
    QTest::newRow("blue equal 20") << 34 << QByteArray::fromHex("00020014") << 0;
    QTest::newRow("blue higher than 199, unsigned") << 35 << QByteArray::fromHex("000200c7") << 1;
    // 0xc8 is 200, the very level of blue, and the answer is "not met": the comparison is strict.
    // The row "white lower than 5" checks the same for the other direction.
    QTest::newRow("blue higher than 200") << 35 << QByteArray::fromHex("000200c8") << 0;
    QTest::newRow("white lower than 6") << 36 << QByteArray::fromHex("00030006") << 1;
    QTest::newRow("white lower than 5") << 36 << QByteArray::fromHex("00030005") << 0;
    QTest::newRow("green on") << 32 << QByteArray::fromHex("00010000") << 0;
    QTest::newRow("green off") << 33 << QByteArray::fromHex("00010000") << 1;
    // Four bytes are enough; longer data is accepted and the surplus does not change the answer.
    QTest::newRow("red on, ten bytes") << 32 << QByteArray::fromHex("00000000000000000000") << 1;
    QTest::newRow("relay kind") << 1 << QByteArray::fromHex("00000000") << 2;
}

void TestColourIos::rgbwConditions()
{
    QFETCH(int, action);
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);

    MyRgbwIo io(nullptr, 0);
    io.setStatus(update(20, 0, 200, 5));
    QCOMPARE(int(io.isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(bytes))), result);
}

// Goes through the reasons for "not applicable" one by one, then ends with the first call again to
// show that the condition data had been valid all along.
void TestColourIos::rgbwConditionWithoutStatus()
{
    MyRgbwIo io(nullptr, 0);
    const QVariant bytes(QByteArray::fromHex("00000000"));
    QTest::ignoreMessage(QtDebugMsg, "RGBW was not yet updated");
    QCOMPARE(io.isStatusMatches(MyCondition::CondActChannelOff, bytes), MyCondition::CondNotApplicable);

    // All levels are zero, as in a new object, but now a status has been received and conditions
    // can be judged.
    io.setStatus(update(0, 0, 0, 0));
    QTest::ignoreMessage(QtDebugMsg, "Incomplete condition data for RGBW");
    // Three bytes, one short of the four that hold a channel and a level.
    QCOMPARE(io.isStatusMatches(MyCondition::CondActChannelOff, QVariant(QByteArray::fromHex("000000"))),
             MyCondition::CondNotApplicable);
    // A plain number is not condition data.
    QCOMPARE(io.isStatusMatches(MyCondition::CondActChannelOff, QVariant(0)), MyCondition::CondNotApplicable);
    QCOMPARE(io.isStatusMatches(MyCondition::CondActChannelOff, bytes), MyCondition::CondMet);
}

void TestColourIos::channels_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");

    QTest::newRow("red") << 0 << 0 << true << "Red";
    QTest::newRow("green") << 1 << 1 << true << "Green";
    QTest::newRow("blue") << 2 << 2 << true << "Blue";
    QTest::newRow("white") << 3 << 3 << true << "White";
    // Numbers outside 0 to 3 come back as channel 0, the same as red, so only the ok flag tells a
    // caller that the input was invalid.
    QTest::newRow("4") << 4 << 0 << false << "Not hanlded";
    QTest::newRow("255") << 255 << 0 << false << "Not hanlded";
}

void TestColourIos::channels()
{
    QFETCH(int, raw);
    QFETCH(int, channel);
    QFETCH(bool, valid);
    QFETCH(QString, name);

    // Starts as the opposite of the expected value, so the check below passes only if the call
    // really writes the flag.
    bool ok = !valid;
    QCOMPARE(int(MyRgbwIo::validateRgbwColorChannelFromRaw(quint8(raw), &ok)), channel);
    QCOMPARE(ok, valid);
    // The flag pointer is optional, and the fallback to red works without it.
    QCOMPARE(int(MyRgbwIo::validateRgbwColorChannelFromRaw(quint8(raw), nullptr)), channel);
    // The raw number is cast without validation, so 4 reaches the default text instead of being
    // turned into "Red" first.
    QCOMPARE(MyRgbwIo::getChannelName(MyRgbwIo::rgbwColorChannel(raw)), name);
}

void TestColourIos::updateRecordStreams_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<MyRgbwUpdateType>("expected");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<bool>("warned");

    // The target starts as levels 1, 2, 3, 4 with flags 4.
    const MyRgbwUpdateType before = update(1, 2, 3, 4, 4);
    // The columns are int, and a row has to be filled with exactly the column's type, so the
    // stream states are converted first.
    const int ok = QDataStream::Ok;
    const int pastEnd = QDataStream::ReadPastEnd;
    // The record is a four-byte version, one byte per level and four bytes of flags: 0a141e28 is
    // 10, 20, 30, 40, followed by 6.
    QTest::newRow("version 2") << QByteArray("000000020a141e2800000006") << update(10, 20, 30, 40, 6) << ok << false;
    // Version 1 ends after the levels, so the target's own flags, 4, must survive the read.
    QTest::newRow("version 1 keeps the flags") << QByteArray("000000010a141e28") << update(10, 20, 30, 40, 4) << ok
                                               << false;
    QTest::newRow("version 3") << QByteArray("000000030a141e2800000006") << before
        << int(QDataStream::ReadCorruptData) << true;
    // The four levels are complete in this input and only the flags are cut. The target still
    // keeps all its old values, so nothing may be stored before the whole record has been read.
    QTest::newRow("version 2 cut in the flags") << QByteArray("000000020a141e280000") << before << pastEnd << false;
    QTest::newRow("version 1 cut in the levels") << QByteArray("000000010a14") << before << pastEnd << false;
    QTest::newRow("no version") << QByteArray("0000") << before << pastEnd << false;
}

void TestColourIos::updateRecordStreams()
{
    QFETCH(QByteArray, hex);
    QFETCH(MyRgbwUpdateType, expected);
    QFETCH(int, streamStatus);
    QFETCH(bool, warned);

    // Has to equal "before" in the data table, since the failing rows expect the target unchanged.
    MyRgbwUpdateType target = update(1, 2, 3, 4, 4);
    if (warned)
        QTest::ignoreMessage(QtDebugMsg, "!! version of MyRgbwUpdateType not handled 3");
    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    // Fixes the encoding, so the expected bytes do not depend on the default of the Qt library in
    // use.
    in.setVersion(QDataStream::Qt_5_15);
    in >> target;
    QCOMPARE(int(in.status()), streamStatus);
    QVERIFY(target == expected);

    // A complete version 2 record must come out of the writer byte for byte. The status check
    // leaves out the cut row, which starts with the same version.
    if (hex.startsWith("00000002") && streamStatus == QDataStream::Ok)
        QCOMPARE(TestStreams::streamed(target).toHex(), hex);
}

void TestColourIos::updateRecordInVariant()
{
    const MyRgbwUpdateType value = update(5, 6, 7, 8, 4);
    // Has to stay ahead of registerMetaType(): the point is that a variant made before the
    // registration can still be streamed afterwards.
    const QVariant early = QVariant::fromValue(value);
    MyRgbwIo::registerMetaType();
    QCOMPARE(QByteArray(MyRgbwIo::metatypeName()), QByteArray("MyRgbwUpdateType"));

    // A streamed variant of a custom type carries the type's name, and reading finds the type
    // again through that name.
    const QByteArray bytes = TestStreams::streamed(early);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(QByteArray(back.typeName()), QByteArray("MyRgbwUpdateType"));
    QVERIFY(back.value<MyRgbwUpdateType>() == value);
    QVERIFY(MyRgbwUpdateType() == update(0, 0, 0, 0, 0));
}

void TestColourIos::writesParamBlock_data()
{
    QTest::addColumn<int>("kind");

    QTest::newRow("colour indicator") << int(C8);
    QTest::newRow("RGBW output") << int(Rgbw);
}

void TestColourIos::writesParamBlock()
{
    QFETCH(int, kind);

    // The class puts its own version, 1, in front of the base block. Both kinds are expected to
    // write identical bytes.
    const QByteArray hex = "00000001" + ConfiguredBaseColourIos;
    const std::unique_ptr<QBaseIo> source = makeColourIos(kind);
    configureColourIos(*source);
    // Colours and the RGBW parameters travel in the master tables only.
    if (kind == C8)
        static_cast<QOutputC8Io*>(source.get())->setOnColor(Qt::green);
    else
        static_cast<MyRgbwIo*>(source.get())->setParamMaxValue(80);
    QCOMPARE(paramHexColourIos(*source), hex);

    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    // Reading into a fresh object and writing it again shows that the values arrived, and atEnd()
    // that the reader consumed exactly what the writer produced.
    const std::unique_ptr<QBaseIo> target = makeColourIos(kind);
    target->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(paramHexColourIos(*target), hex);
}

void TestColourIos::readsParamBlock_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<int>("left");

    const int corrupt = QDataStream::ReadCorruptData;
    const int pastEnd = QDataStream::ReadPastEnd;
    // A valid base block follows the wrong version, so the version alone can be the cause of the
    // refusal.
    const QByteArray tail = QByteArray::fromHex(ConfiguredBaseColourIos);
    const struct
    {
        KindColourIos kind;
        const char* name;
    } classes[] = {{C8, "QOutputC8Io"}, {Rgbw, "MyRgbwIo"}};
    for (const auto& c : classes) {
        const QByteArray name(c.name);
        // The reader must stop right after the version: of 41 bytes it takes 4 and leaves the 37
        // of the base block unread.
        QTest::newRow(name + ", version 2")
            << int(c.kind) << QByteArray::fromHex("00000002") + tail
            << QByteArray("Version 2 of " + name + " \"Kitchen\" parameters not handled !!") << corrupt << tail.size();
        QTest::newRow(name + ", version 0")
            << int(c.kind) << QByteArray::fromHex("00000000") + tail
            << QByteArray("Version 0 of " + name + " \"Kitchen\" parameters not handled !!") << corrupt << tail.size();
        // Three bytes cannot fill the four-byte version. This gives a different warning and stream
        // state, and nothing is left to read.
        QTest::newRow(name + ", no version")
            << int(c.kind) << QByteArray::fromHex("000000")
            << QByteArray("Unable to extract version of " + name + " \"Kitchen\" parameters !!") << pastEnd << 0;
    }
}

void TestColourIos::readsParamBlock()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, warning);
    QFETCH(int, streamStatus);
    QFETCH(int, left);

    const std::unique_ptr<QBaseIo> io = makeColourIos(kind);
    // Has to be set before reading, because the warning quotes the name.
    io->setIoName(QStringLiteral("Kitchen"));
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io->deSerializeParam(in);
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(int(in.device()->bytesAvailable()), left);
    // A refused block leaves the parameters at their defaults. The name "Kitchen" does not show up
    // in the hex, as it is not part of this block.
    QCOMPARE(paramHexColourIos(*io), QByteArray("00000001" + DefaultBaseColourIos));
}

void TestColourIos::masterRecord_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("head");

    // In use; graph (the indicator is hidden on screens and cannot be simulated); local address; number.
    QTest::newRow("colour indicator") << int(C8) << QByteArray("018411030500");
    // The graph byte is 82 here and 84 for the indicator, although masterRecord calls
    // setSimulation(true) on both. The address 0x0311 appears as 1103, low byte first.
    QTest::newRow("RGBW output") << int(Rgbw) << QByteArray("018211030500");
}

void TestColourIos::masterRecord()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, head);

    // Declared before the I/O objects that point to it, so it is destroyed after them.
    TestModuleColourIos module(0x0311);
    const std::unique_ptr<QBaseIo> io = makeColourIos(kind, &module, 5);
    io->setIoName(QStringLiteral("Hall"));
    io->setExpand(true);
    io->setImage(0x0102, 0);
    io->setConso(0x1234);
    io->setSimulation(true);

    TIn record;
    // Clears the record so that bytes fillStructFromObject does not write have a known value and
    // the comparisons below are repeatable.
    std::memset(&record, 0, sizeof(record));
    io->fillStructFromObject(&record, nullptr);
    const QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));
    // The slices sit at fixed offsets, so moving or resizing a field of TIn breaks them even if
    // writing and reading still agree with each other.
    QCOMPARE(bytes.mid(0, 6).toHex(), head);
    // Image 0x0102 lies in the first slot, low byte first; the six bytes after it stay zero
    // because only index 0 was set.
    QCOMPARE(bytes.mid(12, 8).toHex(), QByteArray("0201000000000000"));
    QCOMPARE(bytes.mid(30, 2).toHex(), QByteArray("3412"));
    // The name is stored with one byte per character and a closing zero, unlike the two-byte
    // characters of the voice control name in the parameter block.
    QCOMPARE(bytes.mid(36, 5).toHex(), QByteArray("48616c6c00"));

    // Built with the same module and number but otherwise untouched, so the values checked below
    // can only come from the record.
    const std::unique_ptr<QBaseIo> copy = makeColourIos(kind, &module, 5);
    QVERIFY(copy->setDataFromStruct(&record, nullptr));
    QCOMPARE(copy->getIoName(), QStringLiteral("Hall"));
    QVERIFY(copy->isExpand());
    QCOMPARE(copy->getImage(0), quint16(0x0102));
    QCOMPARE(copy->getConso(), quint16(0x1234));
}

// The test class is declared in this source file, so the moc output has to be included after it;
// without that its slots have no meta-object code and the program does not link.
AMBERVAULT_TEST_APPLESS(TestColourIos)
#include "tst_colourios.moc"
