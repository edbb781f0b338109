/*
 * Exercises the relay I/O class and two classes derived from it, the LED indicator and the
 * temporised relay, through QTorIo pointers, so that a data-driven body can serve four kinds of
 * object. The data functions supply a kind with its expected values, makeQTorIo turns the kind
 * into a fresh object, and the test body drives it. Status tests push flags or records and look at
 * the return value, the icon and the first-status mark. Settings tests compare serialized bytes in
 * hex with shared base blocks, so one change in the stored layout shows in several tests. The last
 * test covers the fixed-layout record.
 */
#include "core/io/myledindicatorio.h"
#include "core/io/mytorbasictempoio.h"
#include "core/io/qtorio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Travels through the QtTest tables as an int, the type the data columns are declared with, and is
// cast back in makeQTorIo.
enum KindQTorIo { Relay, TypedRelay, Led, Tempo };

// The caller owns the result. It is held and deleted as a QTorIo whatever class was built, so the
// derived classes depend on a virtual destructor in the base.
std::unique_ptr<QTorIo> makeQTorIo(int kind, QBaseModule* module = nullptr, int number = 0)
{
    switch (KindQTorIo(kind)) {
    case Relay:
        return std::make_unique<QTorIo>(module, number);
    case TypedRelay:
        // Subclasses elsewhere (the Modbus relay) pass their own type.
        return std::make_unique<QTorIo>(module, QBaseIoDefs::TypeIo(2), number);
    case Led:
        return std::make_unique<MyLedIndicatorIo>(module, number);
    case Tempo:
        // The trailing 5 is the value constructorSettings expects back from getFixedTempoVal.
        return std::make_unique<MyTorBasicTempoIo>(module, number, 5);
    }
    // Reached for a kind without a case above. The tests use the pointer unchecked, so a new
    // enumerator needs its own case.
    return nullptr;
}

// One action plus what must hold right after it. The value and minutes are input; reported is the
// expected return of setTorIoStatus, icon that of getIconStatus and initial that of
// isInitialStatusReceived.
struct StepQTorIo
{
    enum Op { PushFlag, PushRecord, Reset };
    Op op;
    bool value;
    quint32 minutes;  // PushRecord only; a record with a time counts it
    bool reported;    // ignored for Reset
    bool icon;
    bool initial;
};
using StepsQTorIo = QList<StepQTorIo>;

// The last member is fixed to true because a push marks the first status as received even when it
// changes nothing and is not reported.
StepQTorIo flag(bool value, bool reported, bool icon) { return {StepQTorIo::PushFlag, value, 0, reported, icon, true}; }
// Zero minutes means that the operating time is left unset in the record, not that a time of zero
// is set.
StepQTorIo recordQTorIo(bool value, quint32 minutes, bool reported, bool icon)
{
    return {StepQTorIo::PushRecord, value, minutes, reported, icon, true};
}
// After a reset the icon is off and no first status counts as received, so the next push is a
// first one again.
StepQTorIo resetQTorIo() { return {StepQTorIo::Reset, false, 0, false, false, false}; }
// The temporised relay keeps its constructed state whatever is pushed.
StepQTorIo ignored(bool value) { return {StepQTorIo::PushFlag, value, 0, false, false, false}; }
// Differs from the constructed state in value and in operating time, so both parts of the record
// have to be dropped.
StepQTorIo ignoredRecord(bool value) { return {StepQTorIo::PushRecord, value, 10, false, false, false}; }

// Gives an I/O a parent with an address. It holds no I/Os itself: counts are zero and lookups
// return null, so the tests build and own the I/Os.
class TestModuleQTorIo : public QBaseModule
{
public:
    explicit TestModuleQTorIo(quint16 localAdr)
        : QBaseModule(QBaseModuleDefs::ModuleType(1), (1u << 24) | 1234u, QVersionNumber(1, 0))
    {
        // masterRecord finds this address again in the bytes of the record.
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
const QByteArray ConfiguredBaseQTorIo("00000004" "00000001" "01" "01" "00000008" "00480061006c006c"
                                "00000002" "6162" "01" "00000002" "00000000");
// Base block of a new I/O.
const QByteArray DefaultBaseQTorIo("00000004" "00000001" "00" "00" "ffffffff" "00000000" "00" "00000000" "00000000");
// Base block after an old relay record gave voice control on and "Hall".
const QByteArray VoiceOnlyBase("00000004" "00000001" "01" "00" "00000008" "00480061006c006c"
                               "00000000" "00" "00000000" "00000000");

// Moves the settings away from their defaults so that one lost in writing or reading shows in the
// hex. Against DefaultBaseQTorIo the two voice bytes and the dynamic byte go from 00 to 01, the
// null name (ffffffff) becomes 8 bytes of UTF-16, the image grows from 0 to 2 bytes and the
// subtype goes from 0 to 2.
void configureQTorIo(QBaseIo& io)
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

// Takes the base type, so the object's own serializeParam decides which version words stand in
// front of the base block.
QByteArray paramHexQTorIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); }).toHex();
}

} // namespace

// Lets a QtTest column carry lists of steps. The macro has to stand at global scope, after the
// full definition of the type and before addColumn uses it.
Q_DECLARE_METATYPE(StepQTorIo)

class TestQTorIo : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs the slots by name: it calls the one ending in _data first, then runs the plain
    // one once for each row.
    void constructorSettings_data();
    void constructorSettings();
    void statusLifecycle_data();
    void statusLifecycle();
    void firstFlagKeepsChangeFlagClear();
    void resetClearsWholeRecord();
    void conditions_data();
    void conditions();
    void nodeIconAndName();
    void writesParamBlock_data();
    void writesParamBlock();
    void readsParamBlock_data();
    void readsParamBlock();
    void masterRecord();
};

void TestQTorIo::constructorSettings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("followable");
    QTest::addColumn<bool>("onChange");
    QTest::addColumn<bool>("memo");
    QTest::addColumn<bool>("simulation");
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("ledAutoFollow");
    QTest::addColumn<bool>("hidden");

    // The given type changes nothing but the type number. The LED loses simulation and gains auto
    // follow and hiding, while the temporised relay keeps memo but loses following, on-change,
    // simulation and restore.
    QTest::newRow("relay") << int(Relay) << 1 << true << true << true << true << true << false << false;
    QTest::newRow("relay of a given type") << int(TypedRelay) << 2 << true << true << true << true << true
                                           << false << false;
    QTest::newRow("LED indicator") << int(Led) << 10 << true << true << true << false << true << true << true;
    QTest::newRow("temporised relay") << int(Tempo) << 52 << false << false << true << false << false << false
                                      << false;
}

void TestQTorIo::constructorSettings()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(bool, followable);
    QFETCH(bool, onChange);
    QFETCH(bool, memo);
    QFETCH(bool, simulation);
    QFETCH(bool, restore);
    QFETCH(bool, ledAutoFollow);
    QFETCH(bool, hidden);

    // A number other than zero shows that each constructor passes its argument on.
    const std::unique_ptr<QTorIo> io = makeQTorIo(kind, nullptr, 3);
    QCOMPARE(int(io->getQBaseIoType()), type);
    QCOMPARE(io->getIoNum(), quint8(3));
    QCOMPARE(io->getIsFollowable(), followable);
    QCOMPARE(io->getOnChangeEnabled(), onChange);
    QCOMPARE(io->isEnableForMemo(), memo);
    QCOMPARE(io->isEnableForSimulation(), simulation);
    QCOMPARE(io->isEnableForRestore(), restore);
    QCOMPARE(io->getLedAutoFollow(), ledAutoFollow);
    QCOMPARE(io->isHiddenScreen(), hidden);
    QVERIFY(io->isEnableForCondition());
    QVERIFY(io->getIoName().isEmpty());
    QCOMPARE(io->getIconOff(), QStringLiteral(":/Icons/TorBipOff"));
    QCOMPARE(io->getIconOn(), QStringLiteral(":/Icons/TorBipOn"));

    // The whole map is compared, so an extra action fails the test just as a missing one does.
    QHash<QString, MyCondition::EnumConditionAction> conditions;
    conditions.insert(QStringLiteral("On"), MyCondition::CondActOn);
    conditions.insert(QStringLiteral("Off"), MyCondition::CondActOff);
    QCOMPARE(io->getConditionMap(), conditions);

    // A new object is off with the change flag already set. resetStatus leaves the flag clear
    // instead, so the two states are not the same.
    QVERIFY(!io->isInitialStatusReceived());
    QCOMPARE(io->getTorIoStatus().getValue(), false);
    QCOMPARE(io->getTorIoStatus().getStatusOnOffChange(), true);

    // The downcast is valid for this kind alone, since makeQTorIo builds another class for the
    // others.
    if (kind == Tempo)
        QCOMPARE(static_cast<MyTorBasicTempoIo*>(io.get())->getFixedTempoVal(), 5);
}

void TestQTorIo::statusLifecycle_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<StepsQTorIo>("steps");

    // The first off is reported although the object is off already, because no status had been
    // received. The second is not, and after the reset the same off counts as a first one again.
    const StepsQTorIo offFirst{flag(false, true, false), flag(false, false, false), resetQTorIo(), flag(false, true, false)};
    const StepsQTorIo onFirst{flag(true, true, true), flag(true, false, true), resetQTorIo(), flag(true, true, true)};
    // Operating time counts as a change of its own: going from no time to 90 minutes is reported
    // with the value still on, while the same 90 minutes again is not.
    const StepsQTorIo records{recordQTorIo(true, 0, true, true), recordQTorIo(true, 0, false, true), recordQTorIo(true, 90, true, true),
                        recordQTorIo(true, 90, false, true), resetQTorIo(), recordQTorIo(true, 90, true, true)};

    QTest::newRow("relay, off first") << int(Relay) << offFirst;
    QTest::newRow("relay, on first") << int(Relay) << onFirst;
    QTest::newRow("relay, flags back and forth")
        << int(Relay) << StepsQTorIo{flag(true, true, true), flag(false, true, false), flag(false, false, false)};
    QTest::newRow("relay, records") << int(Relay) << records;
    // Flags and records share one stored status. A record equal to the flag before it is not news,
    // but one with the other value is.
    QTest::newRow("relay, record after flag with same value")
        << int(Relay) << StepsQTorIo{flag(true, true, true), recordQTorIo(true, 0, false, true), recordQTorIo(false, 0, true, false)};
    QTest::newRow("relay of a given type, on first") << int(TypedRelay) << onFirst;
    QTest::newRow("LED, off first") << int(Led) << offFirst;
    QTest::newRow("LED, on first") << int(Led) << onFirst;
    QTest::newRow("LED, records") << int(Led) << records;
    // The first-status mark stays false throughout, so these pushes are dropped whole and not
    // merely left unreported.
    QTest::newRow("temporised relay")
        << int(Tempo) << StepsQTorIo{ignored(true), ignored(true), ignoredRecord(true), resetQTorIo(), ignored(true)};
}

void TestQTorIo::statusLifecycle()
{
    QFETCH(int, kind);
    QFETCH(StepsQTorIo, steps);

    const std::unique_ptr<QTorIo> io = makeQTorIo(kind);
    // One object goes through all steps, so each expected result depends on the steps before it.
    for (int i = 0; i < steps.size(); ++i) {
        const StepQTorIo& step = steps.at(i);
        // Names the failing step, which the row name alone would not tell.
        const QByteArray where = QByteArray("step ") + QByteArray::number(i);
        switch (step.op) {
        case StepQTorIo::PushFlag:
            QVERIFY2(io->setTorIoStatus(step.value) == step.reported, where.constData());
            break;
        case StepQTorIo::PushRecord: {
            MyTorIoStatus pushed;
            pushed.setValue(step.value);
            // Setting a time also makes the record count it, so a step without minutes must not
            // call the setter, not even with 0.
            if (step.minutes)
                pushed.setCurrentOperatingTime(step.minutes);
            QVERIFY2(io->setTorIoStatus(pushed) == step.reported, where.constData());
            break;
        }
        case StepQTorIo::Reset:
            io->resetStatus();
            break;
        }
        // The icon, the empty label and the first-status mark are checked after resets too, not
        // just after pushes.
        QVERIFY2(io->getIconStatus() == step.icon, where.constData());
        QVERIFY2(io->getLabelStatus().isEmpty(), where.constData());
        QVERIFY2(io->isInitialStatusReceived() == step.initial, where.constData());
    }
}

// The first off is reported because it is the first, yet the stored change flag ends up false,
// since the value did not move. A later on is reported and sets the flag.
void TestQTorIo::firstFlagKeepsChangeFlagClear()
{
    QTorIo io(nullptr, 0);
    QVERIFY(io.setTorIoStatus(false));
    QCOMPARE(io.getTorIoStatus().getValue(), false);
    QCOMPARE(io.getTorIoStatus().getStatusOnOffChange(), false);
    QVERIFY(!io.setTorIoStatus(false));

    QVERIFY(io.setTorIoStatus(true));
    QCOMPARE(io.getTorIoStatus().getStatusOnOffChange(), true);
}

// Pushes on with 600 minutes first, so that value, time and the time-used mark all have something
// to lose in the reset.
void TestQTorIo::resetClearsWholeRecord()
{
    QTorIo io(nullptr, 0);
    MyTorIoStatus pushed;
    pushed.setValue(true);
    pushed.setCurrentOperatingTime(600);
    QVERIFY(io.setTorIoStatus(pushed));
    QCOMPARE(io.getTorIoStatus().getCurrentOperatingTime(), quint32(600));

    io.resetStatus();
    QCOMPARE(io.getTorIoStatus().getValue(), false);
    QCOMPARE(io.getTorIoStatus().getCurrentOperatingTime(), quint32(0));
    QCOMPARE(io.getTorIoStatus().getOperatingTimeUsed(), false);
    QCOMPARE(io.getTorIoStatus().getStatusOnOffChange(), false);
    // Even the value the cleared record holds is reported as the first one.
    QVERIFY(io.setTorIoStatus(false));
}

void TestQTorIo::conditions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("pushed");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("warning");

    // An empty warning tells the test body to expect no message for the row.
    const QByteArray none;
    QTest::newRow("relay on, On") << int(Relay) << true << 1 << 1 << none;
    QTest::newRow("relay on, Off") << int(Relay) << true << 2 << 0 << none;
    QTest::newRow("relay off, On") << int(Relay) << false << 1 << 0 << none;
    QTest::newRow("relay off, Off") << int(Relay) << false << 2 << 1 << none;
    // Actions other than On (1) and Off (2) give result 2, neither match (1) nor mismatch (0),
    // along with a warning that carries the action number.
    QTest::newRow("relay, level condition")
        << int(Relay) << true << 5 << 2 << QByteArray("Action 5 not handled for QTorIo");
    QTest::newRow("relay, no action") << int(Relay) << true << 0 << 2 << QByteArray("Action 0 not handled for QTorIo");
    QTest::newRow("LED on, On") << int(Led) << true << 1 << 1 << none;
    QTest::newRow("LED on, Off") << int(Led) << true << 2 << 0 << none;
    // Pushes leave it off, and its On and Off answer from that state.
    QTest::newRow("temporised, On") << int(Tempo) << true << 1 << 0 << none;
    QTest::newRow("temporised, Off") << int(Tempo) << true << 2 << 1 << none;
    // The warning names QTorIo for the temporised relay as well, so the text does not follow the
    // class of the object.
    QTest::newRow("temporised, other")
        << int(Tempo) << true << 7 << 2 << QByteArray("Action 7 not handled for QTorIo");
}

void TestQTorIo::conditions()
{
    QFETCH(int, kind);
    QFETCH(bool, pushed);
    QFETCH(int, action);
    QFETCH(int, result);
    QFETCH(QByteArray, warning);

    const std::unique_ptr<QTorIo> io = makeQTorIo(kind);
    // The return value is left unchecked because it differs by kind: a first push is reported by a
    // relay or LED but not by the temporised relay.
    io->setTorIoStatus(pushed);
    // The expectation must be set before the call that warns. QtTest also fails the row if the
    // message never comes.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    // The 123 resembles neither on nor off, which shows that the answer comes from the stored
    // status and not from this argument.
    QCOMPARE(int(io->isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(123))), result);
}

void TestQTorIo::nodeIconAndName()
{
    MyTorBasicTempoIo lock(nullptr, 0, 5);
    lock.setIconOff(QStringLiteral(":/Icons/TorMonTempoOff"));
    lock.setIconOn(QStringLiteral(":/Icons/TorMonTempoOn"));
    // This push is dropped, so the node icon asked for below is still the off one, here with a
    // custom path.
    lock.setTorIoStatus(true);
    QCOMPARE(lock.getNodeIcon(true), QStringLiteral(":/Icons/TorMonTempoOff"));

    QTorIo relay(nullptr, 0);
    relay.setIoName(QStringLiteral("Kitchen"));
    relay.setTorIoStatus(true);
    QCOMPARE(relay.getNodeIcon(true), QStringLiteral(":/Icons/TorBipOn"));
    // With false the off icon comes back although the relay is on at this point.
    QCOMPARE(relay.getNodeIcon(false), QStringLiteral(":/Icons/TorBipOff"));
    // No status text, so no brackets.
    QCOMPARE(relay.getIoName(true), QStringLiteral("Kitchen"));
}

void TestQTorIo::writesParamBlock_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("hex");

    // A relay writes its own version word, 2, and then the 37-byte base block, 41 bytes in all.
    QTest::newRow("relay") << int(Relay) << QByteArray("00000002" + ConfiguredBaseQTorIo);
    QTest::newRow("LED indicator") << int(Led) << QByteArray("00000001" "00000002" + ConfiguredBaseQTorIo);
    // Same bytes as the LED: a version word 1 in front of the complete relay block. The 5 given to
    // the constructor is not stored here.
    QTest::newRow("temporised relay") << int(Tempo) << QByteArray("00000001" "00000002" + ConfiguredBaseQTorIo);
}

void TestQTorIo::writesParamBlock()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, hex);

    const std::unique_ptr<QTorIo> source = makeQTorIo(kind);
    configureQTorIo(*source);
    QCOMPARE(paramHexQTorIo(*source), hex);

    // The same bytes read into a new object give it the same settings.
    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    // Reader and writer must agree on the stream format; the version is pinned so that it does not
    // follow the default of the Qt in use.
    in.setVersion(QDataStream::Qt_5_15);
    const std::unique_ptr<QTorIo> target = makeQTorIo(kind);
    target->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Nothing may be left over: the reader has to consume exactly what the writer produced.
    QVERIFY(in.atEnd());
    QCOMPARE(paramHexQTorIo(*target), hex);
}

void TestQTorIo::readsParamBlock_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<int>("left");
    QTest::addColumn<QByteArray>("baseAfter");

    const int ok = QDataStream::Ok;
    const int pastEnd = QDataStream::ReadPastEnd;
    // Version 1 held just the voice flag and the name, with no base block and no assistant type.
    // That is why VoiceOnlyBase has type 00 where the configured block has 01.
    const QByteArray oldRelay("00000001" "01" "00000008" "00480061006c006c");
    // A complete, readable base block follows the refused version words, so a reader that carried
    // on regardless would change the settings and fail the comparison.
    const QByteArray tail = QByteArray::fromHex(ConfiguredBaseQTorIo);

    QTest::newRow("relay, old form: voice control only")
        << int(Relay) << QByteArray::fromHex(oldRelay) << QByteArray() << ok << 0 << VoiceOnlyBase;
    // The name announces 8 bytes but 2 follow. The voice flag before it was read as on, yet the
    // block afterwards is the default one, so a partial read must not be applied.
    QTest::newRow("relay, old form cut in the name")
        << int(Relay) << QByteArray::fromHex("00000001" "01" "00000008" "0048")
        << QByteArray("Unable to extract QTorIo \"Kitchen\" parameters in version 1 !!") << pastEnd << 0
        << DefaultBaseQTorIo;
    // The refused version word is consumed and the 37 bytes behind it are left in the stream.
    QTest::newRow("relay, version 3")
        << int(Relay) << QByteArray::fromHex("00000003") + tail
        << QByteArray("Unable to extract QTorIo \"Kitchen\" parameters in version 3 !!")
        << int(QDataStream::ReadCorruptData) << tail.size()
        << DefaultBaseQTorIo;
    QTest::newRow("relay, version 0")
        << int(Relay) << QByteArray::fromHex("00000000") + tail
        << QByteArray("Unable to extract QTorIo \"Kitchen\" parameters in version 0 !!")
        << int(QDataStream::ReadCorruptData) << tail.size()
        << DefaultBaseQTorIo;
    // Two bytes cannot fill the version word. They are used up all the same, so none are left.
    QTest::newRow("relay, no version") << int(Relay) << QByteArray::fromHex("0000")
                                       << QByteArray("Unable to extract version of QTorIo \"Kitchen\" parameters !!")
                                       << pastEnd << 0 << DefaultBaseQTorIo;
    QTest::newRow("LED, old relay form inside")
        << int(Led) << QByteArray::fromHex("00000001" + oldRelay) << QByteArray() << ok << 0 << VoiceOnlyBase;
    // The LED accepts 1 as its own version. It stops at the first word, so 4 + 37 = 41 bytes
    // remain.
    QTest::newRow("LED, relay version first")
        << int(Led) << QByteArray::fromHex("00000002" "00000002") + tail
        << QByteArray("Version 2 of MyLedIndicatorIo \"Kitchen\" parameters not handled !!")
        << int(QDataStream::ReadCorruptData)
        << tail.size() + 4 << DefaultBaseQTorIo;
    // Here the LED word is accepted and the relay part refuses the 9, so the warning names QTorIo
    // and 37 bytes remain.
    QTest::newRow("LED, unknown relay version inside")
        << int(Led) << QByteArray::fromHex("00000001" "00000009") + tail
        << QByteArray("Unable to extract QTorIo \"Kitchen\" parameters in version 9 !!")
        << int(QDataStream::ReadCorruptData) << tail.size()
        << DefaultBaseQTorIo;
    QTest::newRow("LED, no version")
        << int(Led) << QByteArray()
        << QByteArray("Unable to extract version of MyLedIndicatorIo \"Kitchen\" parameters !!") << pastEnd << 0
        << DefaultBaseQTorIo;
    QTest::newRow("temporised, relay version first")
        << int(Tempo) << QByteArray::fromHex("00000002" "00000002") + tail
        << QByteArray("Version 2 of MyTorBasicTempoIo \"Kitchen\" parameters not handled !!")
        << int(QDataStream::ReadCorruptData)
        << tail.size() + 4 << DefaultBaseQTorIo;
    QTest::newRow("temporised, no version")
        << int(Tempo) << QByteArray::fromHex("000000")
        << QByteArray("Unable to extract version of MyTorBasicTempoIo \"Kitchen\" parameters !!") << pastEnd << 0
        << DefaultBaseQTorIo;
    QTest::newRow("temporised, old relay form inside")
        << int(Tempo) << QByteArray::fromHex("00000001" + oldRelay) << QByteArray() << ok << 0 << VoiceOnlyBase;
}

void TestQTorIo::readsParamBlock()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, warning);
    QFETCH(int, streamStatus);
    QFETCH(int, left);
    QFETCH(QByteArray, baseAfter);

    const std::unique_ptr<QTorIo> io = makeQTorIo(kind);
    // The name appears in the warnings but not in the parameter block, so the expected base blocks
    // stay free of it.
    io->setIoName(QStringLiteral("Kitchen"));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io->deSerializeParam(in);
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(int(in.device()->bytesAvailable()), left);
    // Comparing the end of the hex skips the version words in front, which differ between a relay
    // and the two derived classes.
    QVERIFY(paramHexQTorIo(*io).endsWith(baseAfter));
}

void TestQTorIo::masterRecord()
{
    // Declared before the I/Os that point to it, so it is destroyed after them.
    TestModuleQTorIo module(0x0311);
    MyLedIndicatorIo led(&module, 5);
    led.setIoName(QStringLiteral("Hall"));
    led.setExpand(true);
    led.setImage(0x0102, 0);
    led.setConso(0x1234);

    // This local hides the helper function of the same name for the rest of the test.
    TIn recordQTorIo;
    // The record is compared as raw memory below, so bytes that are not filled in have to be zero
    // rather than leftovers.
    std::memset(&recordQTorIo, 0, sizeof(recordQTorIo));
    led.fillStructFromObject(&recordQTorIo, nullptr);
    const QByteArray bytes(reinterpret_cast<const char*>(&recordQTorIo), int(sizeof(recordQTorIo)));
    // In use; hidden on screens (the LED's own setting) and expanded; local address; number.
    QCOMPARE(bytes.mid(0, 6).toHex(), QByteArray("018411030500"));
    // Image 0x0102 is stored low byte first as 02 01. The six bytes behind it stay zero because no
    // other image was set.
    QCOMPARE(bytes.mid(12, 8).toHex(), QByteArray("0201000000000000"));
    QCOMPARE(bytes.mid(30, 2).toHex(), QByteArray("3412"));
    // The four letters of the name followed by a terminating zero.
    QCOMPARE(bytes.mid(36, 5).toHex(), QByteArray("48616c6c00"));

    MyLedIndicatorIo copy(&module, 5);
    QVERIFY(copy.setDataFromStruct(&recordQTorIo, nullptr));
    QCOMPARE(copy.getIoName(), QStringLiteral("Hall"));
    QVERIFY(copy.isExpand());
    QCOMPARE(copy.getImage(0), quint16(0x0102));
    QCOMPARE(copy.getConso(), quint16(0x1234));

    // Differs from the LED in both class and number. The record is refused and the name stays
    // empty, so nothing is taken over before the refusal.
    QTorIo other(&module, 6);
    QVERIFY(!other.setDataFromStruct(&recordQTorIo, nullptr));
    QVERIFY(other.getIoName().isEmpty());
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file
// and not in a header.
AMBERVAULT_TEST_APPLESS(TestQTorIo)
#include "tst_qtorio.moc"
