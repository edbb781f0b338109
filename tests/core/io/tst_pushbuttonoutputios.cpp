/*
 * Checks two kinds of output, QPoluIo and QVokenOutIo, mostly through their shared QBaseIo
 * interface. Data rows pick a kind and the expected values; one helper builds the matching object,
 * another pushes an on/off state into it, and the assertions then read the result through the base
 * class. The tests cover construction, status changes, conditions and icons, then the two stored
 * forms: the versioned parameter stream and the fixed binary record. No state is shared between
 * rows: each builds its own outputs and, where one is needed, its own stub module.
 */
#include "core/io/qpoluio.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Picks the class under test. It travels through the data tables as an int column, hence the
// int(Polu) and int(Voken) casts in the rows.
enum KindPushButtonOutputIos { Polu, Voken };

class TestModulePushButtonOutputIos : public QBaseModule
{
public:
    // The second base argument packs the type into the top byte above a fixed 77: type 38 gives
    // 0x2600004D. The cast to quint32 comes before the shift so that the shift is done on an
    // unsigned value.
    TestModulePushButtonOutputIos(int type, quint16 localAdr)
        : QBaseModule(QBaseModuleDefs::ModuleType(type), (quint32(type) << 24) | 77u, QVersionNumber(1, 0))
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

// Both classes share the status setter by name only, not through a base.
bool pushPushButtonOutputIos(QBaseIo& io, bool on)
{
    // The pointer form of dynamic_cast yields null for the other class, which makes it usable as a
    // type test. Whatever is not a QPoluIo is then cast without a check, so the helper may only be
    // given one of the two classes. The returned bool is the setter's own answer, which
    // statusLifecycle() compares.
    if (auto* led = dynamic_cast<QPoluIo*>(&io))
        return led->setTorIoStatus(on);
    return static_cast<QVokenOutIo&>(io).setTorIoStatus(on);
}

// Any kind other than Polu produces a QVokenOutIo. The module stays owned by the caller; the tests
// declare it before the output, so it is destroyed after it. Null is a valid choice and stands for
// an output without a module.
std::unique_ptr<QBaseIo> makePushButtonOutputIos(int kind, QBaseModule* module = nullptr, int number = 0)
{
    if (kind == Polu)
        return std::make_unique<QPoluIo>(module, number);
    return std::make_unique<QVokenOutIo>(module, number);
}

// One action on an output plus what must be observable straight after it. statusLifecycle() plays
// a list of these on a single object, so the expected values of a step depend on the steps before
// it.
struct StepPushButtonOutputIos
{
    enum Op { Push, Reset };
    Op op;
    // State handed to the setter; a Reset step does not read it.
    bool value;
    // Expected return value of the setter: true for the first status after construction or a
    // reset, and for a real change, false for a repeat.
    bool reported;  // ignored for Reset
    // Expected icon status after the step, which also decides whether the on or the off icon must
    // be shown.
    bool icon;
    // Expected answer to whether a first status has arrived: true after a push, false after a
    // reset.
    bool initial;
};
using StepsPushButtonOutputIos = QList<StepPushButtonOutputIos>;

// A push always counts as the first status having arrived, whatever its value, so initial is fixed
// to true here.
StepPushButtonOutputIos pushed(bool value, bool reported, bool icon) { return {StepPushButtonOutputIos::Push, value, reported, icon, true}; }
StepPushButtonOutputIos resetPushButtonOutputIos() { return {StepPushButtonOutputIos::Reset, false, false, false, false}; }

// Base block with voice control on (light, "Hall"), image "ab", dynamic, Modbus subtype.
const QByteArray ConfiguredBasePushButtonOutputIos("00000004" "00000001" "01" "01" "00000008" "00480061006c006c"
                                "00000002" "6162" "01" "00000002" "00000000");

// Brings an output to the state that the hex constant above describes. Changing a value here
// without changing the constant breaks writesParamBlock().
void configurePushButtonOutputIos(QBaseIo& io)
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

// Fields of this kind of output that the parameter record leaves out.
void setOwnFields(QBaseIo& io)
{
    if (auto* led = dynamic_cast<QPoluIo*>(&io)) {
        led->getLedParamRef()->setOnColor(QColor(1, 2, 3));
        return;
    }
    auto& frame = static_cast<QVokenOutIo&>(io);
    frame.setTypeOutput(QVokenOutIo::FunctionClock);
    frame.setImageOnDbId(5);
    frame.setImageOffDbId(6);
    MyZvEnum::pictureListData picture;
    picture.pictureName = QStringLiteral("sun");
    frame.addPictureData(picture);
    frame.getOutParamRef()->setShowLabel(false);
}

// Gives the parameter block as hex text, so that expectations can be literals and a failed
// comparison prints readable digits. It also serves as a before and after snapshot in
// readsParamBlock().
QByteArray paramHexPushButtonOutputIos(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); }).toHex();
}

// Builds a list entry with just the name, id and offset filled in from the arguments; the name is
// taken as Latin-1.
MyZvEnum::pictureListData picture(const char* name, quint32 id, quint32 offset)
{
    MyZvEnum::pictureListData data;
    data.pictureName = QLatin1String(name);
    data.pictureId = id;
    data.fatOffset = offset;
    return data;
}

} // namespace

// Lets the step type travel through QTest::addColumn and QFETCH. The macro has to stand outside
// the unnamed namespace, and once the element type is declared Qt handles the QList of it without
// a further declaration.
Q_DECLARE_METATYPE(StepPushButtonOutputIos)

class TestPushButtonOutputIos : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here and calls the matching _data slot first to
    // collect the rows. freshFrame() and pictureList() have no such slot and run once.
    void constructorSettings_data();
    void constructorSettings();
    void statusLifecycle_data();
    void statusLifecycle();
    void conditions_data();
    void conditions();
    void functionAndIcons_data();
    void functionAndIcons();
    void freshFrame();
    void pictureList();
    void writesParamBlock_data();
    void writesParamBlock();
    void readsParamBlock_data();
    void readsParamBlock();
    void masterRecord_data();
    void masterRecord();
};

void TestPushButtonOutputIos::constructorSettings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("moduleType");  // 0: no module
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("followable");
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("iconOff");
    QTest::addColumn<QString>("iconOn");

    // The LED keeps the default icon with or without a module. The frame picks its icons by module
    // type: 38 and 41 each have a pair of their own, while type 39 and a missing module fall back
    // to the default.
    const QString base(":/Icons/DefaultIco");
    QTest::newRow("RGB LED") << int(Polu) << 0 << 60 << true << true << false << base << base;
    QTest::newRow("RGB LED on an LCD push-button") << int(Polu) << 38 << 60 << true << true << false << base << base;
    QTest::newRow("frame without module") << int(Voken) << 0 << 20 << false << false << true << base << base;
    QTest::newRow("frame on type 38") << int(Voken) << 38 << 20 << false << false << true
                                      << QString(":/Icons/VokenIcoOff") << QString(":/Icons/VokenIcoOn");
    QTest::newRow("frame on type 41") << int(Voken) << 41 << 20 << false << false << true
                                      << QString(":/Icons/JalenOutOff") << QString(":/Icons/JalenOutOn");
    QTest::newRow("frame on type 39") << int(Voken) << 39 << 20 << false << false << true << base << base;
}

void TestPushButtonOutputIos::constructorSettings()
{
    QFETCH(int, kind);
    QFETCH(int, moduleType);
    QFETCH(int, type);
    QFETCH(bool, followable);
    QFETCH(bool, restore);
    QFETCH(bool, hidden);
    QFETCH(QString, iconOff);
    QFETCH(QString, iconOn);

    // Stays null when the row's module type is 0, and module.get() then passes that null on to the
    // constructor.
    std::unique_ptr<TestModulePushButtonOutputIos> module;
    if (moduleType)
        module = std::make_unique<TestModulePushButtonOutputIos>(moduleType, 0x0102);
    const std::unique_ptr<QBaseIo> io = makePushButtonOutputIos(kind, module.get(), 4);
    QCOMPARE(int(io->getQBaseIoType()), type);
    QCOMPARE(io->getIoNum(), quint8(4));
    QVERIFY(io->getOnChangeEnabled());
    QVERIFY(io->getLedAutoFollow());
    QVERIFY(!io->isEnableForSimulation());
    QCOMPARE(io->getIsFollowable(), followable);
    QCOMPARE(io->isEnableForRestore(), restore);
    QCOMPARE(io->isHiddenScreen(), hidden);
    QVERIFY(io->isEnableForCondition());
    QVERIFY(io->isEnableForMemo());
    QVERIFY(io->getIoName().isEmpty());
    QCOMPARE(io->getIconOff(), iconOff);
    QCOMPARE(io->getIconOn(), iconOn);

    // The whole map is compared, so an additional action offered by an output fails the test just
    // as a missing one does.
    QHash<QString, MyCondition::EnumConditionAction> conditions;
    conditions.insert(QStringLiteral("On"), MyCondition::CondActOn);
    conditions.insert(QStringLiteral("Off"), MyCondition::CondActOff);
    QCOMPARE(io->getConditionMap(), conditions);
    // A new output shows off but has not yet received a status. The two facts are separate, and
    // that is why a first push of false still counts as news in statusLifecycle().
    QVERIFY(!io->isInitialStatusReceived());
    QVERIFY(!io->getIconStatus());
}

void TestPushButtonOutputIos::statusLifecycle_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<StepsPushButtonOutputIos>("steps");

    // Pushing false on a new output is reported although the icon does not change, because it is
    // the first status. The second false is a repeat and returns false; after the reset the same
    // value is reported again.
    const StepsPushButtonOutputIos offFirst{pushed(false, true, false), pushed(false, false, false), resetPushButtonOutputIos(), pushed(false, true, false)};
    const StepsPushButtonOutputIos onFirst{pushed(true, true, true), pushed(true, false, true), resetPushButtonOutputIos(), pushed(true, true, true)};
    const StepsPushButtonOutputIos backAndForth{pushed(true, true, true), pushed(false, true, false), pushed(false, false, false),
                             pushed(true, true, true)};
    // The reset must drop the icon from on to off by itself. The following push of false is then
    // reported although off is already shown, which proves that the reset also forgot that a
    // status had arrived.
    const StepsPushButtonOutputIos onThenReset{pushed(true, true, true), resetPushButtonOutputIos(), pushed(false, true, false)};

    QTest::newRow("RGB LED, off first") << int(Polu) << offFirst;
    QTest::newRow("RGB LED, on first") << int(Polu) << onFirst;
    QTest::newRow("RGB LED, back and forth") << int(Polu) << backAndForth;
    QTest::newRow("RGB LED, reset clears the state") << int(Polu) << onThenReset;
    QTest::newRow("frame, off first") << int(Voken) << offFirst;
    QTest::newRow("frame, on first") << int(Voken) << onFirst;
    QTest::newRow("frame, back and forth") << int(Voken) << backAndForth;
    QTest::newRow("frame, reset clears the state") << int(Voken) << onThenReset;
}

void TestPushButtonOutputIos::statusLifecycle()
{
    QFETCH(int, kind);
    QFETCH(StepsPushButtonOutputIos, steps);

    TestModulePushButtonOutputIos module(38, 0x0102);
    const std::unique_ptr<QBaseIo> io = makePushButtonOutputIos(kind, &module);
    io->setIoName(QStringLiteral("Key"));
    for (int i = 0; i < steps.size(); ++i) {
        const StepPushButtonOutputIos& step = steps.at(i);
        // The loop runs inside a single data row, so the step index is added to the failure text
        // to tell which step broke.
        const QByteArray where = QByteArray("step ") + QByteArray::number(i);
        if (step.op == StepPushButtonOutputIos::Push)
            QVERIFY2(pushPushButtonOutputIos(*io, step.value) == step.reported, where.constData());
        else
            io->resetStatus();
        QVERIFY2(io->getIconStatus() == step.icon, where.constData());
        // The name and the empty status label must survive each step; only the icon follows the
        // state.
        QVERIFY2(io->getLabelStatus().isEmpty(), where.constData());
        QVERIFY2(io->getIoName(true) == QStringLiteral("Key"), where.constData());
        QVERIFY2(io->getNodeIcon(true) == (step.icon ? io->getIconOn() : io->getIconOff()), where.constData());
        QVERIFY2(io->isInitialStatusReceived() == step.initial, where.constData());
    }
}

void TestPushButtonOutputIos::conditions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("state");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("warning");

    // An empty warning marks rows for which no message is announced. In the result column 1 means
    // the state matches the action, 0 that it does not, and 2 that the output cannot judge this
    // action. For example, a LED that is off, asked with action 2 (Off), gives 1.
    const QByteArray none;
    QTest::newRow("LED on, On") << int(Polu) << true << 1 << 1 << none;
    QTest::newRow("LED on, Off") << int(Polu) << true << 2 << 0 << none;
    QTest::newRow("LED off, On") << int(Polu) << false << 1 << 0 << none;
    QTest::newRow("LED off, Off") << int(Polu) << false << 2 << 1 << none;
    QTest::newRow("LED, level") << int(Polu) << true << 5 << 2 << QByteArray("Action 5 not handled for QPoluIo");
    QTest::newRow("LED, none") << int(Polu) << false << 0 << 2 << QByteArray("Action 0 not handled for QPoluIo");
    QTest::newRow("frame on, On") << int(Voken) << true << 1 << 1 << none;
    QTest::newRow("frame on, Off") << int(Voken) << true << 2 << 0 << none;
    QTest::newRow("frame off, On") << int(Voken) << false << 1 << 0 << none;
    QTest::newRow("frame off, Off") << int(Voken) << false << 2 << 1 << none;
    QTest::newRow("frame, temperature")
        << int(Voken) << true << 8 << 2 << QByteArray("Action 8 not handled for QVokenOutIo");
}

void TestPushButtonOutputIos::conditions()
{
    QFETCH(int, kind);
    QFETCH(bool, state);
    QFETCH(int, action);
    QFETCH(int, result);
    QFETCH(QByteArray, warning);

    const std::unique_ptr<QBaseIo> io = makePushButtonOutputIos(kind);
    pushPushButtonOutputIos(*io, state);
    // The expected message has to be registered before the call that emits it. Qt Test then also
    // fails the row if the message never arrives, so this checks the warning text as well as
    // silencing it.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    // The value is ignored.
    QCOMPARE(int(io->isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(1))), result);
}

void TestPushButtonOutputIos::functionAndIcons_data()
{
    QTest::addColumn<int>("moduleType");  // 0: no module
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("iconOff");
    QTest::addColumn<QString>("iconOn");

    const QString vokenOff(":/Icons/VokenIcoOff"), vokenOn(":/Icons/VokenIcoOn");
    const QString jalenOff(":/Icons/JalenOutOff"), jalenOn(":/Icons/JalenOutOn");
    // The icons set before the call stay on other module types.
    const QString keptOff(":/Icons/KeptOff"), keptOn(":/Icons/KeptOn");

    // Two things are told apart here: which number is stored and which icons follow. 4, 11 and -1
    // are not accepted and are stored as 0, whereas 7 and 8 are stored as given yet show the same
    // icons as no function.
    QTest::newRow("38, none") << 38 << 0 << 0 << vokenOff << vokenOn;
    QTest::newRow("38, button") << 38 << 1 << 1 << vokenOff << vokenOn;
    QTest::newRow("38, temperature") << 38 << 2 << 2 << QString(":/Icons/VokenTemp") << QString(":/Icons/VokenTemp");
    QTest::newRow("38, sound") << 38 << 3 << 3 << QString(":/Icons/VokenSound") << QString(":/Icons/VokenSound");
    QTest::newRow("38, 4 is no function") << 38 << 4 << 0 << vokenOff << vokenOn;
    QTest::newRow("38, clock") << 38 << 5 << 5 << QString(":/Icons/VokenClock") << QString(":/Icons/VokenClock");
    QTest::newRow("38, XHUMO") << 38 << 6 << 6 << QString(":/Icons/VokenFan") << QString(":/Icons/VokenFan");
    QTest::newRow("38, 7") << 38 << 7 << 7 << vokenOff << vokenOn;
    QTest::newRow("38, 8") << 38 << 8 << 8 << vokenOff << vokenOn;
    QTest::newRow("38, XKOLA") << 38 << 9 << 9 << QString(":/Icons/VokenFan") << QString(":/Icons/VokenFan");
    QTest::newRow("38, HVAC") << 38 << 10 << 10 << QString(":/Icons/VokenFan") << QString(":/Icons/VokenFan");
    QTest::newRow("38, 11") << 38 << 11 << 0 << vokenOff << vokenOn;
    QTest::newRow("38, negative") << 38 << -1 << 0 << vokenOff << vokenOn;
    QTest::newRow("41, none") << 41 << 0 << 0 << jalenOff << jalenOn;
    QTest::newRow("41, button") << 41 << 1 << 1 << jalenOff << jalenOn;
    QTest::newRow("41, temperature") << 41 << 2 << 2 << QString(":/Icons/JalenTemp") << QString(":/Icons/JalenTemp");
    QTest::newRow("41, sound") << 41 << 3 << 3 << QString(":/Icons/JalenSound") << QString(":/Icons/JalenSound");
    QTest::newRow("41, 4 is no function") << 41 << 4 << 0 << jalenOff << jalenOn;
    QTest::newRow("41, clock") << 41 << 5 << 5 << QString(":/Icons/JalenClock") << QString(":/Icons/JalenClock");
    QTest::newRow("41, XHUMO") << 41 << 6 << 6 << QString(":/Icons/JalenFan") << QString(":/Icons/JalenFan");
    QTest::newRow("41, 8") << 41 << 8 << 8 << jalenOff << jalenOn;
    QTest::newRow("41, XKOLA") << 41 << 9 << 9 << QString(":/Icons/JalenFan") << QString(":/Icons/JalenFan");
    QTest::newRow("41, HVAC") << 41 << 10 << 10 << QString(":/Icons/JalenFan") << QString(":/Icons/JalenFan");
    // On type 39 and without a module the number is still checked and stored, so 9 stays 9 and 4
    // becomes 0, but the icons are left untouched.
    QTest::newRow("39, XKOLA") << 39 << 9 << 9 << keptOff << keptOn;
    QTest::newRow("39, 4") << 39 << 4 << 0 << keptOff << keptOn;
    QTest::newRow("no module, clock") << 0 << 5 << 5 << keptOff << keptOn;
}

void TestPushButtonOutputIos::functionAndIcons()
{
    QFETCH(int, moduleType);
    QFETCH(int, function);
    QFETCH(int, stored);
    QFETCH(QString, iconOff);
    QFETCH(QString, iconOn);

    std::unique_ptr<TestModulePushButtonOutputIos> module;
    if (moduleType)
        module = std::make_unique<TestModulePushButtonOutputIos>(moduleType, 0x0102);
    QVokenOutIo frame(module.get(), 1);
    // Start from a menu so that every row shows the icons really being set.
    frame.setTypeOutput(QVokenOutIo::FunctionTemperature);
    // These must be set after the first setTypeOutput(), which would replace them on types 38 and
    // 41. They match none of the built-in icons, so an icon that was not updated by the next call
    // cannot pass for the right one.
    frame.setIconOff(QStringLiteral(":/Icons/KeptOff"));
    frame.setIconOn(QStringLiteral(":/Icons/KeptOn"));

    frame.setTypeOutput(function);
    QCOMPARE(frame.getOutputFunctionType(), stored);
    // In use means having a stored function: a rejected number such as 4 ends up as 0 and so
    // leaves the frame unused.
    QCOMPARE(frame.isUsed(), stored != 0);
    QCOMPARE(frame.getIconOff(), iconOff);
    QCOMPARE(frame.getIconOn(), iconOn);
}

void TestPushButtonOutputIos::freshFrame()
{
    QVokenOutIo frame(nullptr, 0);
    QVERIFY(!frame.isUsed());
    QCOMPARE(frame.getOutputFunctionType(), 0);
    // Both ids start with all bits set rather than at 0.
    QCOMPARE(frame.getImageOnDbId(), quint32(0xFFFFFFFF));
    QCOMPARE(frame.getImageOffDbId(), quint32(0xFFFFFFFF));
    QVERIFY(frame.getPictureDataList().isEmpty());
    QVERIFY(!frame.getOutput());
    QVERIFY(!frame.getLinkstatus());
    QVERIFY(frame.getOutParamConst());
    QCOMPARE(frame.getOutParamConst()->getParamType(), qint32(QBaseParam::ParamKindVokenOut));
    QVERIFY(frame.getOutParamConst()->getShowLabel());
    QCOMPARE(frame.getOutParamConst()->getTextSize(), MyVokenFrame::FontSmall);

    QPoluIo led(nullptr, 0);
    QVERIFY(led.getLedParamConst());
    QCOMPARE(led.getLedParamConst()->getParamType(), qint32(QBaseParam::ParamKindLedColor));
    QCOMPARE(led.getLedParamConst()->getOnColor(), QColor(255, 0, 0));
    QCOMPARE(led.getLedParamConst()->getOffColor(), QColor(0, 0, 255));
    // The change made through the writable accessor must be visible through the read-only one,
    // which shows that both reach the same parameter object and not a copy.
    led.getLedParamRef()->setOffColor(QColor(9, 9, 9));
    QCOMPARE(led.getLedParamConst()->getOffColor(), QColor(9, 9, 9));

    QPoluIo shown(nullptr, 1);
    frame.setOutput(&shown);
    frame.setImageOnDbId(12);
    frame.setImageOffDbId(13);
    frame.setLinkstatus(true);
    // The cast gives both sides of the comparison the same pointer type.
    QCOMPARE(frame.getOutput(), static_cast<QBaseIo*>(&shown));
    QCOMPARE(frame.getImageOnDbId(), quint32(12));
    QCOMPARE(frame.getImageOffDbId(), quint32(13));
    QVERIFY(frame.getLinkstatus());
}

void TestPushButtonOutputIos::pictureList()
{
    QVokenOutIo frame(nullptr, 0);
    frame.addPictureData(picture("a", 1, 100));
    frame.addPictureData(picture("b", 2, 200));
    // Kept const so that reading it cannot detach it. It goes on sharing its data with the frame's
    // list, which the isSharedWith() check further down relies on.
    const QList<MyZvEnum::pictureListData> stored = frame.getPictureDataList();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(0).pictureName, QStringLiteral("a"));
    QCOMPARE(stored.at(1).fatOffset, quint32(200));

    // The caller's copy is a copy: changing it leaves the frame alone.
    QList<MyZvEnum::pictureListData> copy = frame.getPictureDataList();
    // Appending detaches the local list from the shared data: it now has three entries while the
    // frame still has two.
    copy.append(picture("c", 3, 300));
    QCOMPARE(frame.getPictureDataList().size(), 2);

    // The frame's own list given back changes nothing, not even the sharing.
    frame.setPictureDataList(stored);
    QVERIFY(frame.getPictureDataList().isSharedWith(stored));

    // Unlike the list given back before, this one differs from what the frame holds, so it must
    // replace the content in full.
    frame.setPictureDataList(copy);
    QCOMPARE(frame.getPictureDataList(), copy);
    frame.setPictureDataList({});
    QVERIFY(frame.getPictureDataList().isEmpty());
}

void TestPushButtonOutputIos::writesParamBlock_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("hex");

    // Both kinds expect the same bytes: their own version number 1, followed by the base block
    // with its separate version 4. Nothing specific to either class follows.
    QTest::newRow("RGB LED") << int(Polu) << QByteArray("00000001" + ConfiguredBasePushButtonOutputIos);
    QTest::newRow("frame") << int(Voken) << QByteArray("00000001" + ConfiguredBasePushButtonOutputIos);
}

void TestPushButtonOutputIos::writesParamBlock()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, hex);

    TestModulePushButtonOutputIos module(38, 0x0102);
    const std::unique_ptr<QBaseIo> source = makePushButtonOutputIos(kind, &module);
    configurePushButtonOutputIos(*source);
    setOwnFields(*source);
    // Switches the output on before writing, so that a live state leaking into the stream would
    // show up as a difference in the hex.
    pushPushButtonOutputIos(*source, true);
    QCOMPARE(paramHexPushButtonOutputIos(*source), hex);

    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    // Pins the stream format, so that decoding does not depend on the Qt release the test is built
    // against.
    in.setVersion(QDataStream::Qt_5_15);
    const std::unique_ptr<QBaseIo> target = makePushButtonOutputIos(kind, &module);
    target->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Being at the end proves that the reader took in the whole block. A reader that stopped early
    // could still report Ok, and the bytes it left would be misread as whatever follows in a
    // longer stream.
    QVERIFY(in.atEnd());
    QCOMPARE(paramHexPushButtonOutputIos(*target), hex);
    // Live state is never stored.
    QVERIFY(!target->getIconStatus());
    QVERIFY(!target->isInitialStatusReceived());
}

void TestPushButtonOutputIos::readsParamBlock_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<int>("left");

    // ReadCorruptData has to be set by the reader itself, since an unsupported version is still a
    // well-formed integer to QDataStream. ReadPastEnd comes from the stream when too few bytes are
    // there.
    const int corrupt = QDataStream::ReadCorruptData;
    const int pastEnd = QDataStream::ReadPastEnd;
    // The base block as raw bytes, 37 in all. After a rejected version just the four version bytes
    // may be used up, so these 37 must be left unread.
    const QByteArray tail = QByteArray::fromHex(ConfiguredBasePushButtonOutputIos);

    QTest::newRow("LED, version 2") << int(Polu) << QByteArray::fromHex("00000002") + tail
                                    << QByteArray("Version 2 of QPoluIo \"Key\" parameters not handled !!") << corrupt
                                    << tail.size();
    QTest::newRow("LED, version 0") << int(Polu) << QByteArray::fromHex("00000000") + tail
                                    << QByteArray("Version 0 of QPoluIo \"Key\" parameters not handled !!") << corrupt
                                    << tail.size();
    QTest::newRow("LED, version -1") << int(Polu) << QByteArray::fromHex("ffffffff")
                                     << QByteArray("Version -1 of QPoluIo \"Key\" parameters not handled !!") << corrupt
                                     << 0;
    // Three bytes cannot fill the four-byte version. The failed read uses them up, so nothing is
    // left.
    QTest::newRow("LED, no version") << int(Polu) << QByteArray::fromHex("000000")
                                     << QByteArray("Unable to extract version of QPoluIo \"Key\" parameters !!")
                                     << pastEnd << 0;
    QTest::newRow("frame, version 2")
        << int(Voken) << QByteArray::fromHex("00000002") + tail
        << QByteArray("Version 2 of QVokenOutIo \"Key\" parameters not handled !!") << corrupt << tail.size();
    QTest::newRow("frame, empty") << int(Voken) << QByteArray()
                                  << QByteArray("Unable to extract version of QVokenOutIo \"Key\" parameters !!")
                                  << pastEnd << 0;
    // Here the frame's version 1 and the base version 4 are both accepted, and the data ends three
    // bytes into the next four-byte value. The warning therefore names QBaseIo and its version 4,
    // not the frame.
    QTest::newRow("frame, base block cut short")
        << int(Voken) << QByteArray::fromHex("00000001" "00000004" "000000")
        << QByteArray("Unable to extract QBaseIo \"Key\" parameters in version 4 !!") << pastEnd << 0;
}

void TestPushButtonOutputIos::readsParamBlock()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, warning);
    QFETCH(int, streamStatus);
    QFETCH(int, left);

    TestModulePushButtonOutputIos module(41, 0x0102);
    const std::unique_ptr<QBaseIo> io = makePushButtonOutputIos(kind, &module);
    io->setIoName(QStringLiteral("Key"));
    // The output is fully configured and switched on first, so that a failed read that overwrote
    // or reset something would be noticed.
    configurePushButtonOutputIos(*io);
    setOwnFields(*io);
    pushPushButtonOutputIos(*io, true);
    const QByteArray before = paramHexPushButtonOutputIos(*io);
    const QString iconOn = io->getIconOn();

    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io->deSerializeParam(in);
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(int(in.device()->bytesAvailable()), left);
    // A failed read must change nothing: the parameters, the live state and the icon all have to
    // be what they were before. The icon is checked separately because the frame's function, which
    // determines it, is not part of the parameter block.
    QCOMPARE(paramHexPushButtonOutputIos(*io), before);
    QVERIFY(io->getIconStatus());
    QVERIFY(io->isInitialStatusReceived());
    QCOMPARE(io->getIconOn(), iconOn);
}

void TestPushButtonOutputIos::masterRecord_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint8>("graphIn");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<quint8>("graphKept");

    // Simulation stays off on both; the frame is also never restored and
    // always hidden on the touch screens.
    QTest::newRow("RGB LED, expanded") << int(Polu) << quint8(0x80) << QByteArray("018011030600") << quint8(0x80);
    QTest::newRow("RGB LED, every bit") << int(Polu) << quint8(0x8E) << QByteArray("018011030600") << quint8(0x8C);
    QTest::newRow("frame, expanded") << int(Voken) << quint8(0x80) << QByteArray("018411030600") << quint8(0x80);
    QTest::newRow("frame, every bit") << int(Voken) << quint8(0x8E) << QByteArray("018411030600") << quint8(0x84);
}

void TestPushButtonOutputIos::masterRecord()
{
    QFETCH(int, kind);
    QFETCH(quint8, graphIn);
    QFETCH(QByteArray, head);
    QFETCH(quint8, graphKept);

    // The address has two different bytes so that their order shows: 0x0311 must appear as 11 03
    // in the record, followed by the number 6 as 06 00.
    TestModulePushButtonOutputIos module(38, 0x0311);
    const std::unique_ptr<QBaseIo> io = makePushButtonOutputIos(kind, &module, 6);
    io->setIoName(QStringLiteral("Hall"));
    io->setExpand(true);
    io->setImage(0x0102, 1);
    io->setConso(0x1234);
    setOwnFields(*io);

    TIn record;
    // The record is compared as raw bytes, so whatever the output leaves unwritten needs a known
    // value.
    std::memset(&record, 0, sizeof(record));
    io->fillStructFromObject(&record, nullptr);
    const QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));
    // In use; graph; local address; number.
    QCOMPARE(bytes.mid(0, 6).toHex(), head);
    // The image was set at index 1, so 0x0102 lands in the second two-byte slot, low byte first,
    // and the slots around it stay zero.
    QCOMPARE(bytes.mid(12, 8).toHex(), QByteArray("0000020100000000"));
    QCOMPARE(bytes.mid(30, 2).toHex(), QByteArray("3412"));
    QCOMPARE(bytes.mid(36, 5).toHex(), QByteArray("48616c6c00"));

    // Replaces the graph byte just written, so the loading half is checked against the row's own
    // input and not against what the writing half produced.
    record.graph = graphIn;
    // Built with the same module and number as the source, so that the record is accepted. With
    // number 7 further down the same record is refused, and the refused output must keep its empty
    // name.
    const std::unique_ptr<QBaseIo> copy = makePushButtonOutputIos(kind, &module, 6);
    QVERIFY(copy->setDataFromStruct(&record, nullptr));
    QCOMPARE(copy->getIoName(), QStringLiteral("Hall"));
    QCOMPARE(copy->getImage(1), quint16(0x0102));
    QCOMPARE(copy->getConso(), quint16(0x1234));
    QCOMPARE(copy->getGraph(), graphKept);

    const std::unique_ptr<QBaseIo> other = makePushButtonOutputIos(kind, &module, 7);
    QVERIFY(!other->setDataFromStruct(&record, nullptr));
    QVERIFY(other->getIoName().isEmpty());
}

// The test class is declared in this source file, so its moc output is included after it, at the
// end, where the class is already complete.
AMBERVAULT_TEST_APPLESS(TestPushButtonOutputIos)
#include "tst_pushbuttonoutputios.moc"
