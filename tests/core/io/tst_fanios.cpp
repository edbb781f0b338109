/*
 * Tests three I/O classes, for a fan, a fan-coil unit and air vanes, from their constructor
 * settings through status changes, stepping and conditions to their stored forms. Status tests
 * replay a list of steps on one object, because labels, icons and the remembered speed depend on
 * what came before. Stepping tests first bring the object to a position and then narrow its
 * settings, and check the next and previous value with and without wrap. Parameter blocks are
 * compared as hex text, with shared constants for the base part, and the last test copies a fan
 * through a fixed-layout record.
 */
#include "core/io/myfanio.h"
#include "core/io/myswingio.h"
#include "core/io/myxhumocomboio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Table columns carry these as int, so no metatype is needed for the enum. makeFanIos casts them
// back.
enum KindFanIos { Fan, Combo, Swing };

// The caller owns the result. A number outside the enum matches no case and gives a null pointer,
// so a table must use the enum's values.
std::unique_ptr<QBaseIo> makeFanIos(int kind, QBaseModule* module = nullptr, int number = 0)
{
    switch (KindFanIos(kind)) {
    case Fan:
        return std::make_unique<MyFanIo>(module, number);
    case Combo:
        return std::make_unique<MyXhumoComboIo>(module, number);
    case Swing:
        return std::make_unique<MySwingIo>(module, number);
    }
    return nullptr;
}

// A module with just enough behaviour to be instantiated: the overrides return empty values, and
// the two getIo calls give null. What the record test needs from it is the local address.
class TestModuleFanIos : public QBaseModule
{
public:
    TestModuleFanIos()
        : QBaseModule(QBaseModuleDefs::ModuleType(1), (1u << 24) | 1234u, QVersionNumber(1, 0))
    {
        // The two bytes differ, so their order shows in the record: masterRecord expects 11 03.
        setLocalAdr(0x0311);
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
const QByteArray ConfiguredBaseFanIos("00000004" "00000001" "01" "01" "00000008" "00480061006c006c"
                                "00000002" "6162" "01" "00000002" "00000000");
// Base block of a new I/O.
const QByteArray DefaultBaseFanIos("00000004" "00000001" "00" "00" "ffffffff" "00000000" "00" "00000000" "00000000");

// Puts an object into the state that ConfiguredBaseFanIos and the configured rows of
// writesParamBlock_data spell out in hex. A value changed here must be changed there too. A
// fan-coil matches neither cast and gets the base settings alone.
void configureFanIos(QBaseIo& io)
{
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setVoiceAssistantType(MyZvEnum::VA_LIGHT);
    voice.setFriendlyName(QStringLiteral("Hall"));
    io.setParamVoiceControl(voice);
    io.setImageXolm05(QStringLiteral("ab"), QBaseIo::ImageXolm05);
    io.setIsDynamicIo(true);
    io.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    if (auto* fan = dynamic_cast<MyFanIo*>(&io)) {
        // The three values differ from the defaults of 3 speeds, off enabled and auto disabled, so
        // a field that is not written or read back shows up.
        fan->setNumberOfSpeed(5);
        fan->setFeatureOffEnabled(false);
        fan->setFeatureAutoEnabled(true);
    }
    if (auto* swing = dynamic_cast<MySwingIo*>(&io)) {
        // The freeze feature is left off between two enabled flags, so swapping it with a
        // neighbour in the block would be noticed.
        swing->setNumberOfPosition(4);
        swing->setFeatureSwingEnabled(true);
        swing->setFeatureAutoEnabled(true);
    }
}

// The settings a parameter block carries besides the base, as one text.
QString settings(const QBaseIo& io)
{
    // The flags print as 0 or 1, so a fan with five speeds, off disabled and auto enabled gives "5
    // 0 1". Vanes give positions, swing, freeze and auto in that order. A fan-coil has nothing
    // besides the base and gives an empty string.
    if (auto* fan = dynamic_cast<const MyFanIo*>(&io))
        return QStringLiteral("%1 %2 %3").arg(fan->getNumberOfSpeed()).arg(fan->getFeatureOffEnabled())
            .arg(fan->getFeatureAutoEnabled());
    if (auto* swing = dynamic_cast<const MySwingIo*>(&io))
        return QStringLiteral("%1 %2 %3 %4").arg(swing->getNumberOfPosition()).arg(swing->getFeatureSwingEnabled())
            .arg(swing->getFeatureFreezePosEnabled()).arg(swing->getFeatureAutoEnabled());
    return QString();
}

// Hex text makes a mismatch readable in the test log and can be compared directly with the block
// constants above.
QByteArray paramHexFanIos(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); }).toHex();
}

// One step of a fan scenario and the state expected after it. When reset is set, the test calls
// resetStatus and ignores speed and reported, while the remaining fields are still checked.
struct FanStep
{
    bool reset;
    quint8 speed;
    bool reported;
    quint8 speedAfter;
    // The last accepted speed other than 0. It survives both switching off and a reset.
    quint8 memo;
    const char* iconOn;
    const char* label;
};
using FanSteps = QList<FanStep>;

FanStep pushFanIos(quint8 speed, bool reported, quint8 after, quint8 memo, const char* iconOn, const char* label)
{
    return {false, speed, reported, after, memo, iconOn, label};
}

// One step of a fan-coil scenario. On a reset step the two inputs and reported are not used, and
// the icon and label are still compared.
struct ComboStep
{
    bool reset;
    qint32 speed;
    qint32 regulation;
    bool reported;
    const char* iconOn;
    const char* label;
};
using ComboSteps = QList<ComboStep>;

ComboStep combo(qint32 speed, qint32 regulation, bool reported, const char* iconOn, const char* label)
{
    return {false, speed, regulation, reported, iconOn, label};
}

// One step of a vane scenario. After a reset, position and reported play no part, and "after" must
// be 255.
struct SwingStep
{
    bool reset;
    quint8 position;
    bool reported;
    quint8 after;
    const char* label;
};
using SwingSteps = QList<SwingStep>;

SwingStep swing(quint8 position, bool reported, quint8 after, const char* label)
{
    return {false, position, reported, after, label};
}

// The casts let the tables pass numbers without a named meaning as well, such as speed 3 or
// regulation 24, to see how the I/O deals with them.
MyXhumoComboIoStatus makeCombo(qint32 speed, qint32 regulation)
{
    MyXhumoComboIoStatus status;
    status.setSpeed(MyXhumoComboIoStatus::SpeedStatus(speed));
    status.setRegulation(MyXhumoComboIoStatus::RegulationStatus(regulation));
    return status;
}

} // namespace

// Needed so that lists of these steps can be stored in table columns. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FanStep)
Q_DECLARE_METATYPE(ComboStep)
Q_DECLARE_METATYPE(SwingStep)

class TestFanIos : public QObject
{
    Q_OBJECT

private slots:
    void constructorSettings_data();
    void constructorSettings();
    void fanStatus_data();
    void fanStatus();
    void fanSteps_data();
    void fanSteps();
    void fanValidation_data();
    void fanValidation();
    void fanTexts();
    void comboStatus_data();
    void comboStatus();
    void comboSteps_data();
    void comboSteps();
    void swingStatus_data();
    void swingStatus();
    void swingSteps_data();
    void swingSteps();
    void swingTexts();
    void conditions_data();
    void conditions();
    void writesParamBlock_data();
    void writesParamBlock();
    void readsParamBlock_data();
    void readsParamBlock();
    void masterRecord();
};

void TestFanIos::constructorSettings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("followable");
    QTest::addColumn<bool>("restore");
    QTest::addColumn<QString>("iconOff");
    QTest::addColumn<QString>("iconOn");
    QTest::addColumn<int>("image0");
    QTest::addColumn<QStringList>("conditions");

    // The columns end with the first image and the condition texts. The texts must be listed in
    // alphabetical order, because the test sorts what it gets.
    QTest::newRow("fan") << int(Fan) << 13 << true << true << ":/Icons/FanOff" << ":/Icons/XkolaSpeed3" << 107
                         << QStringList{"Fan speed is"};
    QTest::newRow("fan-coil") << int(Combo) << 12 << true << true << ":/Icons/DefaultIco" << ":/Icons/DefaultIco" << 0
                              << QStringList{"Fan speed is", "Fan valve is"};
    QTest::newRow("vanes") << int(Swing) << 54 << false << false << ":/Icons/RtdDeflecteurIco"
                           << ":/Icons/RtdDeflecteurIco" << 107 << QStringList();
}

void TestFanIos::constructorSettings()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(bool, followable);
    QFETCH(bool, restore);
    QFETCH(QString, iconOff);
    QFETCH(QString, iconOn);
    QFETCH(int, image0);
    QFETCH(QStringList, conditions);

    const std::unique_ptr<QBaseIo> io = makeFanIos(kind, nullptr, 4);
    QCOMPARE(int(io->getQBaseIoType()), type);
    QCOMPARE(io->getIoNum(), quint8(4));
    QCOMPARE(io->getIsFollowable(), followable);
    QCOMPARE(io->isEnableForRestore(), restore);
    QVERIFY(!io->isEnableForSimulation());
    QVERIFY(io->isEnableForMemo());
    QCOMPARE(io->getIconOff(), iconOff);
    QCOMPARE(io->getIconOn(), iconOn);
    QCOMPARE(int(io->getImage(0)), image0);
    // The second image follows from the first: kinds that start with image 107 have 106 here, and
    // the fan-coil has 0 for both.
    QCOMPARE(int(io->getImage(1)), image0 ? 106 : 0);
    QVERIFY(io->getIoName().isEmpty());
    QVERIFY(!io->isInitialStatusReceived());

    // The keys come out of a hash in no fixed order, so they are sorted before the comparison.
    QStringList texts = io->getConditionMap().keys();
    texts.sort();
    QCOMPARE(texts, conditions);
    // The speed condition has action number 23 and the valve condition 24. The rows of
    // conditions_data use the same numbers.
    for (const QString& text : texts)
        QCOMPARE(int(io->getConditionMap().value(text)), text == QLatin1String("Fan speed is") ? 23 : 24);
}

// A step gives the pushed speed, whether it is reported, then the speed, remembered speed, icon
// and label that must follow. Speed 0 and automatic leave the icon alone, so it keeps showing the
// last speed that had one. In the first row, speed 4 is refused because the fan has three speeds,
// and 255 is refused as well.
void TestFanIos::fanStatus_data()
{
    QTest::addColumn<int>("speeds");
    QTest::addColumn<bool>("offEnabled");
    QTest::addColumn<FanSteps>("steps");

    QTest::newRow("three speeds with off")
        << 3 << true
        << FanSteps{pushFanIos(0, true, 0, 0, ":/Icons/XkolaSpeed3", "Off"),
                    pushFanIos(0, false, 0, 0, ":/Icons/XkolaSpeed3", "Off"),
                    pushFanIos(2, true, 2, 2, ":/Icons/XkolaSpeed2", "Speed 2"),
                    pushFanIos(2, false, 2, 2, ":/Icons/XkolaSpeed2", "Speed 2"),
                    pushFanIos(0, true, 0, 2, ":/Icons/XkolaSpeed2", "Off"),
                    pushFanIos(4, false, 0, 2, ":/Icons/XkolaSpeed2", "Off"),
                    pushFanIos(254, true, 254, 254, ":/Icons/XkolaSpeed2", "Automatic speed"),
                    pushFanIos(255, false, 254, 254, ":/Icons/XkolaSpeed2", "Automatic speed"),
                    pushFanIos(1, true, 1, 1, ":/Icons/XkolaSpeed1", "Speed 1"),
                    {true, 0, false, 0, 1, ":/Icons/XkolaSpeed1", "Off"},
                    pushFanIos(0, true, 0, 1, ":/Icons/XkolaSpeed1", "Off")};
    // With off disabled a 0 is refused both on a new fan and at speed 1, where the fan stays at 1.
    // The label still reads "Off" at the start, because an untouched fan holds speed 0.
    QTest::newRow("off disabled")
        << 3 << false
        << FanSteps{pushFanIos(0, false, 0, 0, ":/Icons/XkolaSpeed3", "Off"),
                    pushFanIos(1, true, 1, 1, ":/Icons/XkolaSpeed1", "Speed 1"),
                    pushFanIos(0, false, 1, 1, ":/Icons/XkolaSpeed1", "Speed 1"),
                    pushFanIos(3, true, 3, 3, ":/Icons/XkolaSpeed3", "Speed 3")};
    // Speed 5 is accepted and remembered, but the icon from speed 2 remains. Speed 6 is above the
    // count and changes nothing.
    QTest::newRow("five speeds keep the last icon above 3")
        << 5 << true
        << FanSteps{pushFanIos(2, true, 2, 2, ":/Icons/XkolaSpeed2", "Speed 2"),
                    pushFanIos(5, true, 5, 5, ":/Icons/XkolaSpeed2", "Speed 5"),
                    pushFanIos(6, false, 5, 5, ":/Icons/XkolaSpeed2", "Speed 5")};
}

void TestFanIos::fanStatus()
{
    QFETCH(int, speeds);
    QFETCH(bool, offEnabled);
    QFETCH(FanSteps, steps);

    MyFanIo io(nullptr, 0);
    io.setNumberOfSpeed(quint8(speeds));
    io.setFeatureOffEnabled(offEnabled);
    // Checked before the first step: a new fan already shows "Off", although no status has been
    // received.
    QCOMPARE(io.getLabelStatus(), QStringLiteral("Off"));
    for (int i = 0; i < steps.size(); ++i) {
        const FanStep& step = steps.at(i);
        // One row holds many steps, so the index is put into the failure text to show which of
        // them went wrong.
        const QByteArray where = "step " + QByteArray::number(i);
        if (step.reset) {
            io.resetStatus();
            QVERIFY2(!io.isInitialStatusReceived(), where.constData());
        } else {
            QVERIFY2(io.setFanSpeed(step.speed) == step.reported, where.constData());
        }
        QVERIFY2(io.getFanSpeed() == step.speedAfter, where.constData());
        QVERIFY2(io.getMemoFanSpeed() == step.memo, where.constData());
        // The icon is on for each speed other than 0, which includes automatic at 254.
        QVERIFY2(io.getIconStatus() == (step.speedAfter != 0), where.constData());
        QVERIFY2(io.getIconOn() == QLatin1String(step.iconOn), where.constData());
        QVERIFY2(io.getLabelStatus() == QLatin1String(step.label), where.constData());
    }
}

// The speeds form a sequence of off, 1 up to the count, and automatic at 254, with disabled
// members left out. Without wrap a step at either end stays where it is, and with wrap it goes on
// at the other end. At speed 3 with off and without automatic, next gives 3 or, with wrap, 0.
void TestFanIos::fanSteps_data()
{
    QTest::addColumn<int>("speeds");
    QTest::addColumn<bool>("offEnabled");
    QTest::addColumn<bool>("autoEnabled");
    QTest::addColumn<int>("current");
    // Next without and with wrap, then previous without and with wrap.
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("3 speeds, off: at 0") << 3 << true << false << 0 << QList<int>{1, 1, 0, 3};
    QTest::newRow("3 speeds, off: at 1") << 3 << true << false << 1 << QList<int>{2, 2, 0, 0};
    QTest::newRow("3 speeds, off: at 2") << 3 << true << false << 2 << QList<int>{3, 3, 1, 1};
    QTest::newRow("3 speeds, off: at 3 wraps to off") << 3 << true << false << 3 << QList<int>{3, 0, 2, 2};
    QTest::newRow("3 speeds, no off: at 3 wraps to 1") << 3 << false << false << 3 << QList<int>{3, 1, 2, 2};
    QTest::newRow("3 speeds, no off: at 1") << 3 << false << false << 1 << QList<int>{2, 2, 1, 3};
    // Going back from speed 1 with off disabled wraps to 254 and not to speed 3, since automatic
    // is the last member once it is enabled.
    QTest::newRow("3 speeds, no off, auto: at 1") << 3 << false << true << 1 << QList<int>{2, 2, 1, 254};
    QTest::newRow("3 speeds, off, auto: at 3") << 3 << true << true << 3 << QList<int>{254, 254, 2, 2};
    QTest::newRow("3 speeds, off, auto: at auto") << 3 << true << true << 254 << QList<int>{254, 0, 3, 3};
    QTest::newRow("3 speeds, off, auto: at 0") << 3 << true << true << 0 << QList<int>{1, 1, 0, 254};
    QTest::newRow("3 speeds, no off, auto: at auto") << 3 << false << true << 254 << QList<int>{254, 1, 3, 3};
    QTest::newRow("no speed, auto: at auto") << 0 << false << true << 254 << QList<int>{254, 254, 254, 254};
    QTest::newRow("no speed, off, auto: at 0") << 0 << true << true << 0 << QList<int>{254, 254, 0, 254};
    // With no numbered speeds the sequence is just off and automatic, so going back from 254 lands
    // on 0 directly.
    QTest::newRow("no speed, off, auto: at auto") << 0 << true << true << 254 << QList<int>{254, 0, 0, 0};
    QTest::newRow("no speed, off only: at 0") << 0 << true << false << 0 << QList<int>{0, 0, 0, 0};
}

void TestFanIos::fanSteps()
{
    QFETCH(int, speeds);
    QFETCH(bool, offEnabled);
    QFETCH(bool, autoEnabled);
    QFETCH(int, current);
    QFETCH(QList<int>, expected);

    MyFanIo io(nullptr, 0);
    // setFanSpeed refuses a speed above the count, and 0 while off is disabled. The fan is
    // therefore opened up first and brought to the start speed, and the row's own settings are
    // applied afterwards.
    io.setNumberOfSpeed(quint8(qMax(speeds, current == 254 ? 0 : current)));
    io.setFeatureOffEnabled(true);
    io.setFanSpeed(quint8(current));
    // Makes sure the start speed was taken. A refused one would leave the fan at 0 and the
    // expectations below would be compared from the wrong place.
    QCOMPARE(int(io.getFanSpeed()), current);
    io.setNumberOfSpeed(quint8(speeds));
    io.setFeatureOffEnabled(offEnabled);
    io.setFeatureAutoEnabled(autoEnabled);

    QCOMPARE(int(io.getNextFanSpeed(false)), expected.at(0));
    QCOMPARE(int(io.getNextFanSpeed(true)), expected.at(1));
    QCOMPARE(int(io.getPreviousFanSpeed(false)), expected.at(2));
    QCOMPARE(int(io.getPreviousFanSpeed(true)), expected.at(3));
}

// The fan keeps its default of three speeds, so 3 is valid and 4 is not. A result of 255 stands
// for a refusal. Automatic needs its feature enabled here, whereas setFanSpeed in fanStatus
// accepts 254 on a fan that has it disabled.
void TestFanIos::fanValidation_data()
{
    QTest::addColumn<bool>("offEnabled");
    QTest::addColumn<bool>("autoEnabled");
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("result");

    QTest::newRow("off allowed") << true << false << 0 << 0;
    QTest::newRow("off refused") << false << false << 0 << 255;
    QTest::newRow("auto allowed") << false << true << 254 << 254;
    QTest::newRow("auto refused") << true << false << 254 << 255;
    QTest::newRow("last speed") << true << false << 3 << 3;
    QTest::newRow("above the speeds") << true << true << 4 << 255;
    QTest::newRow("unknown") << true << true << 255 << 255;
}

void TestFanIos::fanValidation()
{
    QFETCH(bool, offEnabled);
    QFETCH(bool, autoEnabled);
    QFETCH(int, raw);
    QFETCH(int, result);

    MyFanIo io(nullptr, 0);
    io.setFeatureOffEnabled(offEnabled);
    io.setFeatureAutoEnabled(autoEnabled);
    // Starts as the opposite of the expected answer, so the check below fails if validateSpeed
    // leaves the flag unwritten in either case.
    bool ok = result == 255;
    QCOMPARE(int(io.validateSpeed(quint8(raw), &ok)), result);
    QCOMPARE(ok, result != 255);
    // The flag is optional: with a null pointer the return value must be the same.
    QCOMPARE(int(io.validateSpeed(quint8(raw), nullptr)), result);
}

void TestFanIos::fanTexts()
{
    QCOMPARE(MyFanIo::getSpeedText(0), QStringLiteral("Off"));
    QCOMPARE(MyFanIo::getSpeedText(7), QStringLiteral("Speed 7"));
    // This static text is the short "Auto", while the status label of a fan at 254 reads
    // "Automatic speed". Changing one does not change the other.
    QCOMPARE(MyFanIo::getSpeedText(254), QStringLiteral("Auto"));
    QCOMPARE(MyFanIo::getSpeedText(255), QStringLiteral("Unknown"));

    QCOMPARE(int(MyFanIo::getSpeedFromRaw(0)), 0);
    QCOMPARE(int(MyFanIo::getSpeedFromRaw(2)), 2);
    // The raw form writes speed 3 as 4. A raw 3 is no valid code, so it gives 0 and a warning,
    // which has to be announced before the call.
    QCOMPARE(int(MyFanIo::getSpeedFromRaw(4)), 3);
    QTest::ignoreMessage(QtWarningMsg, "bad raw data for three speed xkola");
    QCOMPARE(int(MyFanIo::getSpeedFromRaw(3)), 0);

    QVERIFY(MyFanIo::isSpecialSpeedValid(0));
    QVERIFY(MyFanIo::isSpecialSpeedValid(254));
    QVERIFY(MyFanIo::isSpecialSpeedValid(255));
    QVERIFY(!MyFanIo::isSpecialSpeedValid(1));

    MyFanIo io(nullptr, 0);
    // A fan with no speeds is still usable while off or automatic remains. Taking off away leaves
    // nothing to select, and enabling automatic makes it usable again.
    io.setNumberOfSpeed(0);
    QVERIFY(io.isUsable());
    io.setFeatureOffEnabled(false);
    QVERIFY(!io.isUsable());
    io.setFeatureAutoEnabled(true);
    QVERIFY(io.isUsable());
}

// Speeds are coded 0, 1, 2 and 4, and regulation is 0 for off, 8 for heating and 16 for cooling.
// The icon changes when both parts select one, and otherwise stays as it was: after heating at
// speed 2, regulation 0 keeps the heating icon. A change in either part alone is enough to be
// reported.
void TestFanIos::comboStatus_data()
{
    QTest::addColumn<ComboSteps>("steps");

    QTest::newRow("heating then cooling")
        << ComboSteps{combo(0, 0, true, ":/Icons/DefaultIco", "Off Off"),
                      combo(0, 0, false, ":/Icons/DefaultIco", "Off Off"),
                      combo(2, 8, true, ":/Icons/FanHeatSpeed2", "Heating Speed 2"),
                      combo(2, 8, false, ":/Icons/FanHeatSpeed2", "Heating Speed 2"),
                      combo(2, 0, true, ":/Icons/FanHeatSpeed2", "Off Speed 2"),
                      combo(4, 16, true, ":/Icons/FanCoolSpeed3", "Cooling Speed 3"),
                      combo(1, 16, true, ":/Icons/FanCoolSpeed1", "Cooling Speed 1"),
                      combo(0, 16, true, ":/Icons/FanCoolSpeed1", "Cooling Off"),
                      combo(3, 8, true, ":/Icons/FanCoolSpeed1", "Heating "),
                      {true, 0, 0, false, ":/Icons/FanCoolSpeed1", "Off Off"},
                      combo(0, 0, true, ":/Icons/FanCoolSpeed1", "Off Off")};
    // Regulation 24 has no text, so the label begins with the separating space. The status is
    // stored and reported all the same.
    QTest::newRow("unknown regulation keeps the icon")
        << ComboSteps{combo(4, 8, true, ":/Icons/FanHeatSpeed3", "Heating Speed 3"),
                      combo(1, 24, true, ":/Icons/FanHeatSpeed3", " Speed 1")};
}

void TestFanIos::comboStatus()
{
    QFETCH(ComboSteps, steps);

    MyXhumoComboIo io(nullptr, 0);
    for (int i = 0; i < steps.size(); ++i) {
        const ComboStep& step = steps.at(i);
        const QByteArray where = "step " + QByteArray::number(i);
        if (step.reset) {
            io.resetStatus();
            QVERIFY2(!io.isInitialStatusReceived(), where.constData());
        } else {
            QVERIFY2(io.setStatus(makeCombo(step.speed, step.regulation)) == step.reported, where.constData());
            // The status is kept exactly as pushed, even when a part of it has no text. The check
            // is skipped after a reset, where nothing was pushed.
            QVERIFY2(io.getFanStatus() == makeCombo(step.speed, step.regulation), where.constData());
            QVERIFY2(io.isInitialStatusReceived(), where.constData());
        }
        // The icon state follows the speed alone. Cooling with speed 0 counts as off.
        QVERIFY2(io.getIconStatus() == (io.getSpeedStatus() != 0), where.constData());
        QVERIFY2(io.getIconOn() == QLatin1String(step.iconOn), where.constData());
        QVERIFY2(io.getLabelStatus() == QLatin1String(step.label), where.constData());
    }
}

// The sequence is 0, 1, 2, 4, so going up from 2 skips 3. A stored 3 is not a member and gives 0
// in each direction, with or without wrap.
void TestFanIos::comboSteps_data()
{
    QTest::addColumn<int>("speed");
    // Next without and with wrap, then previous without and with wrap.
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("off") << 0 << QList<int>{1, 1, 0, 4};
    QTest::newRow("speed 1") << 1 << QList<int>{2, 2, 0, 0};
    QTest::newRow("speed 2") << 2 << QList<int>{4, 4, 1, 1};
    QTest::newRow("speed 3") << 4 << QList<int>{4, 0, 2, 2};
    QTest::newRow("not a speed") << 3 << QList<int>{0, 0, 0, 0};
}

void TestFanIos::comboSteps()
{
    QFETCH(int, speed);
    QFETCH(QList<int>, expected);

    MyXhumoComboIo io(nullptr, 0);
    // Stepping looks at the speed, and the same heating regulation is used for each row.
    io.setStatus(makeCombo(speed, 8));
    QCOMPARE(int(io.getNextSpeed(false)), expected.at(0));
    QCOMPARE(int(io.getNextSpeed(true)), expected.at(1));
    QCOMPARE(int(io.getPrevSpeed(false)), expected.at(2));
    QCOMPARE(int(io.getPrevSpeed(true)), expected.at(3));

    // Codes without a meaning give an empty text. This is where the gaps in the fan-coil labels
    // come from.
    QCOMPARE(MyXhumoComboIo::getSpeedText(MyXhumoComboIoStatus::SpeedStatus(3)), QString());
    QCOMPARE(MyXhumoComboIo::getSpeedText(MyXhumoComboIoStatus::Speed3), QStringLiteral("Speed 3"));
    QCOMPARE(MyXhumoComboIo::getRegulationText(MyXhumoComboIoStatus::RegulationStatus(4)), QString());
}

// Four positions are numbered 0 to 3, so 4 is refused. 255 is the state before anything is
// received, and pushing it changes nothing: after 252 the vanes stay at 252. The special positions
// 252 to 254 are accepted although the matching features are disabled.
void TestFanIos::swingStatus_data()
{
    QTest::addColumn<SwingSteps>("steps");

    QTest::newRow("four positions")
        << SwingSteps{swing(255, false, 255, "Unknown"),
                      swing(4, false, 255, "Unknown"),
                      swing(0, true, 0, "Position 0"),
                      swing(0, false, 0, "Position 0"),
                      swing(253, true, 253, "Stopped"),
                      swing(254, true, 254, "Swing"),
                      swing(252, true, 252, "Auto"),
                      swing(255, false, 252, "Auto"),
                      swing(3, true, 3, "Position 3"),
                      {true, 0, false, 255, "Unknown"},
                      swing(3, true, 3, "Position 3")};
}

void TestFanIos::swingStatus()
{
    QFETCH(SwingSteps, steps);

    MySwingIo io(nullptr, 0);
    // New vanes have no positions at all, so the numbered steps would be refused without this.
    io.setNumberOfPosition(4);
    QCOMPARE(io.getLabelStatus(), QStringLiteral("Unknown"));
    for (int i = 0; i < steps.size(); ++i) {
        const SwingStep& step = steps.at(i);
        const QByteArray where = "step " + QByteArray::number(i);
        if (step.reset)
            io.resetStatus();
        else
            QVERIFY2(io.setPosition(step.position) == step.reported, where.constData());
        QVERIFY2(io.getPosition() == step.after, where.constData());
        QVERIFY2(io.getLabelStatus() == QLatin1String(step.label), where.constData());
        // The vanes keep their icon state off in each position of the row, including 254.
        QVERIFY2(!io.getIconStatus(), where.constData());
        // A refused or ignored position leaves the flag as it was.
        QVERIFY2(io.isInitialStatusReceived() == (step.after != 255), where.constData());
    }
}

// Going forward, the order is the numbered positions, then auto 252, swing 254 and stopped 253,
// leaving out disabled features. Without wrap the last one stays, and with wrap it leads back to
// the first. Going back is not an exact mirror of this, so each direction has its own expected
// values.
void TestFanIos::swingSteps_data()
{
    QTest::addColumn<int>("positions");
    // Swing, freeze and auto features.
    QTest::addColumn<QList<bool>>("features");
    QTest::addColumn<int>("current");
    // Next without and with wrap, then previous without and with wrap.
    QTest::addColumn<QList<int>>("expected");

    const QList<bool> none{false, false, false};
    const QList<bool> all{true, true, true};
    // From the unknown position forward starts at the first position and backward at the last one,
    // without needing wrap.
    QTest::newRow("4, none: unknown") << 4 << none << 255 << QList<int>{0, 0, 3, 3};
    // With nothing to select the result stays 255 in each direction.
    QTest::newRow("0, none: unknown") << 0 << none << 255 << QList<int>{255, 255, 255, 255};
    QTest::newRow("4, none: at 0") << 4 << none << 0 << QList<int>{1, 1, 0, 3};
    QTest::newRow("4, none: at 3") << 4 << none << 3 << QList<int>{3, 0, 2, 2};
    QTest::newRow("4, all: at 3") << 4 << all << 3 << QList<int>{252, 252, 2, 2};
    QTest::newRow("4, all: auto") << 4 << all << 252 << QList<int>{254, 254, 3, 3};
    // With freeze enabled, a swinging vane goes to stopped in both directions.
    QTest::newRow("4, all: swing") << 4 << all << 254 << QList<int>{253, 253, 253, 253};
    // Going back from stopped gives 252 and skips 254, although swing lies between them on the way
    // forward.
    QTest::newRow("4, all: stopped") << 4 << all << 253 << QList<int>{253, 0, 252, 252};
    // Going back from position 0 wraps to swing at 254, not to 253, even though stopped comes last
    // on the way forward.
    QTest::newRow("4, all: at 0") << 4 << all << 0 << QList<int>{1, 1, 0, 254};
    QTest::newRow("4, all: unknown") << 4 << all << 255 << QList<int>{0, 0, 254, 254};
    QTest::newRow("0, swing: swing") << 0 << QList<bool>{true, false, false} << 254
                                     << QList<int>{254, 254, 254, 254};
    // With just swing and freeze left, stopped is an end in both directions: it stays without wrap
    // and goes to swing with wrap.
    QTest::newRow("0, swing, freeze: stopped")
        << 0 << QList<bool>{true, true, false} << 253 << QList<int>{253, 254, 253, 254};
    QTest::newRow("0, freeze, auto: stopped")
        << 0 << QList<bool>{false, true, true} << 253 << QList<int>{253, 252, 253, 252};
    QTest::newRow("2, auto: auto") << 2 << QList<bool>{false, false, true} << 252 << QList<int>{252, 0, 1, 1};
    QTest::newRow("0, swing, auto: auto")
        << 0 << QList<bool>{true, false, true} << 252 << QList<int>{254, 254, 252, 254};
    // When swing is disabled and freeze enabled, auto goes to stopped whichever way it is stepped,
    // even with numbered positions below it.
    QTest::newRow("2, freeze, auto: auto")
        << 2 << QList<bool>{false, true, true} << 252 << QList<int>{253, 253, 253, 253};
    QTest::newRow("3, auto: at 0") << 3 << QList<bool>{false, false, true} << 0 << QList<int>{1, 1, 0, 252};
    QTest::newRow("3, freeze: at 0") << 3 << QList<bool>{false, true, false} << 0 << QList<int>{1, 1, 0, 253};
    QTest::newRow("3, freeze: at 2") << 3 << QList<bool>{false, true, false} << 2 << QList<int>{253, 253, 1, 1};
    QTest::newRow("4, swing: at 3") << 4 << QList<bool>{true, false, false} << 3 << QList<int>{254, 254, 2, 2};
    // The vanes can stand at 253 while freeze is disabled. Stepping still works from there:
    // forward wraps to 0, and backward enters the numbered positions at 1.
    QTest::newRow("2, swing: stopped") << 2 << QList<bool>{true, false, false} << 253
                                       << QList<int>{253, 0, 1, 1};
}

void TestFanIos::swingSteps()
{
    QFETCH(int, positions);
    QFETCH(QList<bool>, features);
    QFETCH(int, current);
    QFETCH(QList<int>, expected);

    MySwingIo io(nullptr, 0);
    // With 252 positions the numbers 0 to 251 are accepted, so each start value of the table can
    // be set. The real count and features follow, and the stored position stays. A start value of
    // 255 is ignored by setPosition, but is already the position of new vanes.
    io.setNumberOfPosition(252);
    io.setPosition(quint8(current));
    QCOMPARE(int(io.getPosition()), current);
    io.setNumberOfPosition(quint8(positions));
    io.setFeatureSwingEnabled(features.at(0));
    io.setFeatureFreezePosEnabled(features.at(1));
    io.setFeatureAutoEnabled(features.at(2));

    QCOMPARE(int(io.getNextPosition(false)), expected.at(0));
    QCOMPARE(int(io.getNextPosition(true)), expected.at(1));
    QCOMPARE(int(io.getPreviousPosition(false)), expected.at(2));
    QCOMPARE(int(io.getPreviousPosition(true)), expected.at(3));
}

void TestFanIos::swingTexts()
{
    QCOMPARE(MySwingIo::getPositionText(0), QStringLiteral("Pos. 0"));
    // 251 is the highest number that can be a plain position, as 252 and up have special meanings.
    // These texts use "Pos.", whereas the status label writes "Position" in full.
    QCOMPARE(MySwingIo::getPositionText(251), QStringLiteral("Pos. 251"));
    QCOMPARE(MySwingIo::getPositionText(252), QStringLiteral("Auto"));
    QCOMPARE(MySwingIo::getPositionText(253), QStringLiteral("Stopped"));
    QCOMPARE(MySwingIo::getPositionText(254), QStringLiteral("Swing"));
    QCOMPARE(MySwingIo::getPositionText(255), QStringLiteral("Unknown"));
    QVERIFY(!MySwingIo::isSpecialPositionValid(251));
    QVERIFY(MySwingIo::isSpecialPositionValid(252));

    MySwingIo io(nullptr, 0);
    // New vanes have neither positions nor features, so there is nothing to select. One feature is
    // enough to make them usable.
    QVERIFY(!io.isUsable());
    io.setFeatureFreezePosEnabled(true);
    QVERIFY(io.isUsable());
}

// Action 23 compares the speed and 24 the regulation. A text operand is not converted and gives 2,
// as do the vanes, which offer no condition. The fan and the fan-coil answer an action they do not
// know with 0 and a warning.
void TestFanIos::conditions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("regulation");
    QTest::addColumn<int>("action");
    QTest::addColumn<QVariant>("operand");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("warning");

    const QByteArray none;
    QTest::newRow("fan at 2, speed 2") << int(Fan) << 2 << 0 << 23 << QVariant(2) << 1 << none;
    QTest::newRow("fan at 2, speed 3") << int(Fan) << 2 << 0 << 23 << QVariant(3) << 0 << none;
    QTest::newRow("fan at 254, auto") << int(Fan) << 254 << 0 << 23 << QVariant(254) << 1 << none;
    QTest::newRow("fan, text operand") << int(Fan) << 2 << 0 << 23 << QVariant(QStringLiteral("2")) << 2 << none;
    QTest::newRow("fan, On") << int(Fan) << 2 << 0 << 1 << QVariant(2) << 0
                             << QByteArray("Action 1 not handled for MyFanIo");
    // The link editor offers the speeds 0 to 3; the unit reports speed 3 as 4.
    QTest::newRow("fan-coil at speed 3, speed 3") << int(Combo) << 4 << 8 << 23 << QVariant(3) << 1 << none;
    // Raw speed 2 is also speed 2 for the user, so the codes differ for the third speed alone.
    QTest::newRow("fan-coil at speed 2, speed 3") << int(Combo) << 2 << 8 << 23 << QVariant(3) << 0 << none;
    QTest::newRow("fan-coil at speed 2, speed 2") << int(Combo) << 2 << 8 << 23 << QVariant(2) << 1 << none;
    QTest::newRow("fan-coil off, off") << int(Combo) << 0 << 8 << 23 << QVariant(0) << 1 << none;
    QTest::newRow("fan-coil heating, heating") << int(Combo) << 4 << 8 << 24 << QVariant(8) << 1 << none;
    QTest::newRow("fan-coil heating, cooling") << int(Combo) << 4 << 8 << 24 << QVariant(16) << 0 << none;
    QTest::newRow("fan-coil, text operand") << int(Combo) << 4 << 8 << 24 << QVariant(QStringLiteral("8")) << 2
                                            << none;
    // The expected text must match the logged one exactly, including the class name it carries.
    QTest::newRow("fan-coil, Off") << int(Combo) << 4 << 8 << 2 << QVariant(0) << 0
                                   << QByteArray("Action 2 not handled for QfanIo");
    QTest::newRow("vanes") << int(Swing) << 2 << 0 << 23 << QVariant(2) << 2 << none;
}

void TestFanIos::conditions()
{
    QFETCH(int, kind);
    QFETCH(int, state);
    QFETCH(int, regulation);
    QFETCH(int, action);
    QFETCH(QVariant, operand);
    QFETCH(int, result);
    QFETCH(QByteArray, warning);

    const std::unique_ptr<QBaseIo> io = makeFanIos(kind);
    // One of the three casts succeeds for each kind. The setters are checked because a refused
    // state would leave the initial one, and the condition would then be tested against the wrong
    // value.
    if (auto* fan = dynamic_cast<MyFanIo*>(io.get()))
        QVERIFY(fan->setFanSpeed(quint8(state)));
    if (auto* unit = dynamic_cast<MyXhumoComboIo*>(io.get()))
        QVERIFY(unit->setStatus(makeCombo(state, regulation)));
    if (auto* vanes = dynamic_cast<MySwingIo*>(io.get())) {
        // State 2 is refused while the count is 0, so the count has to be set first.
        vanes->setNumberOfPosition(4);
        QVERIFY(vanes->setPosition(quint8(state)));
    }
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QCOMPARE(int(io->isStatusMatches(MyCondition::EnumConditionAction(action), operand)), result);
}

// Each block starts with a 32-bit version, followed by one byte per setting and then the base
// part. The fan writes version 2 with speeds, off and auto. The vanes write version 1 with
// positions, swing, freeze and auto. The fan-coil adds nothing between version and base.
void TestFanIos::writesParamBlock_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("defaultHex");
    QTest::addColumn<QByteArray>("configuredHex");

    QTest::newRow("fan") << int(Fan) << QByteArray("00000002" "03" "01" "00" + DefaultBaseFanIos)
                         << QByteArray("00000002" "05" "00" "01" + ConfiguredBaseFanIos);
    QTest::newRow("fan-coil") << int(Combo) << QByteArray("00000001" + DefaultBaseFanIos)
                              << QByteArray("00000001" + ConfiguredBaseFanIos);
    QTest::newRow("vanes") << int(Swing) << QByteArray("00000001" "00" "00" "00" "00" + DefaultBaseFanIos)
                           << QByteArray("00000001" "04" "01" "00" "01" + ConfiguredBaseFanIos);
}

void TestFanIos::writesParamBlock()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, defaultHex);
    QFETCH(QByteArray, configuredHex);

    const std::unique_ptr<QBaseIo> source = makeFanIos(kind);
    // Done before configureFanIos changes the object, so it fixes the default values as well as
    // the layout.
    QCOMPARE(paramHexFanIos(*source), defaultHex);
    configureFanIos(*source);
    QCOMPARE(paramHexFanIos(*source), configuredHex);

    const QByteArray bytes = QByteArray::fromHex(configuredHex);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    const std::unique_ptr<QBaseIo> target = makeFanIos(kind);
    target->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Together with the good stream status this shows that reading takes exactly as many bytes as
    // writing produced.
    QVERIFY(in.atEnd());
    QCOMPARE(paramHexFanIos(*target), configuredHex);
    // Compares through the getters too. Equal hex alone would not notice two fields swapped in
    // both writing and reading.
    QCOMPARE(settings(*target), settings(*source));
}

// Each row gives the input, the expected warning, the stream status, the number of unread bytes
// and the settings and base part afterwards. Failed reads must leave the object as it was before,
// and not half filled.
void TestFanIos::readsParamBlock_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("settingsAfter");
    QTest::addColumn<QByteArray>("baseAfter");

    const int ok = QDataStream::Ok;
    const int pastEnd = QDataStream::ReadPastEnd;
    const QByteArray tail = QByteArray::fromHex(ConfiguredBaseFanIos);
    // Fans start with 3 speeds, off and auto enabled; vanes with 2 positions and no feature.
    const QString fanStart("3 1 1");
    const QString swingStart("2 0 0 0");

    // Version 1 holds the speeds and off, but no auto byte. Reading ends there with a good status,
    // so the whole base part is left in the stream and auto keeps the value set by the test.
    QTest::newRow("fan, first form leaves auto and the base")
        << int(Fan) << QByteArray::fromHex("00000001" "05" "00") + tail << QByteArray() << ok << tail.size()
        << "5 0 1" << DefaultBaseFanIos;
    // An unknown version marks the stream corrupt before anything else is read: the 3 setting
    // bytes and the tail are still there.
    QTest::newRow("fan, version 3")
        << int(Fan) << QByteArray::fromHex("00000003" "05" "00" "00") + tail
        << QByteArray("Version 3 of MyFanIo \"Kitchen\" parameters not handled !!")
        << int(QDataStream::ReadCorruptData) << tail.size() + 3
        << fanStart << DefaultBaseFanIos;
    // The speed and off bytes are present and the auto byte is missing. The fan stays at "3 1 1",
    // so the values that could be read are not applied either.
    QTest::newRow("fan, cut in the fields")
        << int(Fan) << QByteArray::fromHex("00000002" "05" "00")
        << QByteArray("Unable to extract MyFanIo \"Kitchen\" parameters in version 2 !!") << pastEnd << 0
        << fanStart << DefaultBaseFanIos;
    QTest::newRow("fan, no version")
        << int(Fan) << QByteArray::fromHex("000000")
        << QByteArray("Unable to extract version of MyFanIo \"Kitchen\" parameters !!") << pastEnd << 0 << fanStart
        << DefaultBaseFanIos;
    QTest::newRow("fan-coil, version 2")
        << int(Combo) << QByteArray::fromHex("00000002") + tail
        << QByteArray("Version 2 of MyXhumoComboIo \"Kitchen\" parameters not handled !!")
        << int(QDataStream::ReadCorruptData) << tail.size()
        << QString() << DefaultBaseFanIos;
    QTest::newRow("fan-coil, no version")
        << int(Combo) << QByteArray()
        << QByteArray("Unable to extract version of MyXhumoComboIo \"Kitchen\" parameters !!") << pastEnd << 0
        << QString() << DefaultBaseFanIos;
    // Bytes 02 and FF both count as true, which gives "6 1 1 0".
    QTest::newRow("vanes, any non-zero byte is a set flag")
        << int(Swing) << QByteArray::fromHex("00000001" "06" "02" "ff" "00") + tail << QByteArray() << ok << 0
        << "6 1 1 0" << ConfiguredBaseFanIos;
    QTest::newRow("vanes, version 2")
        << int(Swing) << QByteArray::fromHex("00000002" "06" "02" "ff" "00") + tail
        << QByteArray("Version 2 of MySwingIo \"Kitchen\" parameters not handled !!")
        << int(QDataStream::ReadCorruptData) << tail.size() + 4
        << swingStart << DefaultBaseFanIos;
    // The last flag is missing, and neither the count 6 nor the two flags before it are taken
    // over.
    QTest::newRow("vanes, cut in the flags")
        << int(Swing) << QByteArray::fromHex("00000001" "06" "02" "ff")
        << QByteArray("Unable to extract MySwingIo \"Kitchen\" parameters in version 1 !!") << pastEnd << 0
        << swingStart << DefaultBaseFanIos;
    QTest::newRow("vanes, no version")
        << int(Swing) << QByteArray::fromHex("00")
        << QByteArray("Unable to extract version of MySwingIo \"Kitchen\" parameters !!") << pastEnd << 0
        << swingStart << DefaultBaseFanIos;
}

void TestFanIos::readsParamBlock()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, warning);
    QFETCH(int, streamStatus);
    QFETCH(int, left);
    QFETCH(QString, settingsAfter);
    QFETCH(QByteArray, baseAfter);

    const std::unique_ptr<QBaseIo> io = makeFanIos(kind);
    // The name shows up in the warnings. It is not part of the block, since rows expecting an
    // unchanged base still end in the default one.
    io->setIoName(QStringLiteral("Kitchen"));
    // Auto for the fan and two positions for the vanes differ from the defaults, so a failed read
    // that reset the object would be seen.
    if (auto* fan = dynamic_cast<MyFanIo*>(io.get()))
        fan->setFeatureAutoEnabled(true);
    if (auto* vanes = dynamic_cast<MySwingIo*>(io.get()))
        vanes->setNumberOfPosition(2);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io->deSerializeParam(in);
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(int(in.device()->bytesAvailable()), left);
    QCOMPARE(settings(*io), settingsAfter);
    // The base part comes last in each block, so comparing the end checks it without regard to the
    // settings in front.
    QVERIFY(paramHexFanIos(*io).endsWith(baseAfter));
}

void TestFanIos::masterRecord()
{
    // Declared before the fans that point to it, so it is destroyed after them.
    TestModuleFanIos module;
    MyFanIo fan(&module, 5);
    fan.setIoName(QStringLiteral("Hall"));
    fan.setConso(0x1234);

    TIn record;
    // Clears the record so that bytes the fan does not fill have a known value.
    std::memset(&record, 0, sizeof(record));
    fan.fillStructFromObject(&record, nullptr);
    const QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));
    // Checks the layout at fixed byte offsets, low byte first: address 0x0311 gives 11 03,
    // followed by the I/O number 5. A changed field order or padding in TIn would break this.
    QCOMPARE(bytes.mid(2, 4).toHex(), QByteArray("11030500"));
    // 6B 00 and 6A 00 are 107 and 106, the two default images of a fan.
    QCOMPARE(bytes.mid(12, 4).toHex(), QByteArray("6b006a00"));
    QCOMPARE(bytes.mid(30, 2).toHex(), QByteArray("3412"));
    // The four letters of "Hall" and a zero byte that ends the text.
    QCOMPARE(bytes.mid(36, 5).toHex(), QByteArray("48616c6c00"));

    // Has the same module and number as the fan that filled the record, and so accepts it.
    MyFanIo copy(&module, 5);
    QVERIFY(copy.setDataFromStruct(&record, nullptr));
    QCOMPARE(copy.getIoName(), QStringLiteral("Hall"));
    QCOMPARE(copy.getConso(), quint16(0x1234));

    // Number 6 does not match the 5 in the record, so the data is refused and the name stays
    // empty.
    MyFanIo other(&module, 6);
    QVERIFY(!other.setDataFromStruct(&record, nullptr));
    QVERIFY(other.getIoName().isEmpty());
}

AMBERVAULT_TEST_APPLESS(TestFanIos)
#include "tst_fanios.moc"
