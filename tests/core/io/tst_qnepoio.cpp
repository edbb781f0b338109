/*
 * Runs QNepoIo and QNepobtIo through shared data tables and pins down where the two agree and
 * where they differ. Several tests build a Shutter, push raw status numbers or parameter bytes
 * into it, and compare the status, label, icon or bytes that come back. Expected values are
 * spelled out as plain numbers and hex, so a renumbered enum or a changed stream layout shows up
 * as a failure. Run times and the master record are tested on QNepoIo alone.
 */
#include "core/io/qnepobtio.h"
#include "core/io/qnepoio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using StatusQNepoIo = MyZvEnum::NepoOutputStatus;

// Both shutter kinds behind one face, so one table drives them.
class Shutter
{
public:
    explicit Shutter(bool lowVoltage, QBaseModule* module = nullptr, int number = 0)
    {
        // Exactly one of the two pointers is set here and stays set for the object's life. The
        // other methods rely on that: a null m_nepo means m_nepobt is valid.
        if (lowVoltage)
            m_nepobt = std::make_unique<QNepobtIo>(module, number);
        else
            m_nepo = std::make_unique<QNepoIo>(module, number);
    }

    // The cast gives the conditional a common type; two sibling classes would not convert to each
    // other.
    QBaseIo& io() { return m_nepo ? static_cast<QBaseIo&>(*m_nepo) : *m_nepobt; }
    // Takes a plain int so tables can also send numbers such as 6. The result is the setter's own
    // answer, which the sequences compare with their reported column.
    bool push(int status)
    {
        return m_nepo ? m_nepo->setNepoIoStatus(StatusQNepoIo(status)) : m_nepobt->setNepobtIoStatus(StatusQNepoIo(status));
    }
    int status() const { return m_nepo ? m_nepo->getNepoIoStatus() : m_nepobt->getNepobtIoStatus(); }

private:
    std::unique_ptr<QNepoIo> m_nepo;
    std::unique_ptr<QNepobtIo> m_nepobt;
};

// One step of a sequence: what is pushed, then what the shutter must show afterwards. Rows are
// brace-initialised by position, so the field order matters.
struct StepQNepoIo
{
    int push;          // -1: reset
    // Expected return value of the setter; not looked at for a reset step.
    bool reported;
    int state;
    const char* label;
    // The two kinds differ only in their icon, so a step carries one expectation for each and the
    // test picks by lowVoltage.
    bool iconNepo;
    bool iconNepobt;
};
using StepsQNepoIo = QList<StepQNepoIo>;

// Lies outside the pushed numbers, which run from 0 to 6 in the sequences.
constexpr int ResetStepQNepoIo = -1;

// Minimal module that gives a shutter an owner with a known local address. It lists no outputs
// itself, so the IOs are built on it directly.
class TestModuleQNepoIo : public QBaseModule
{
public:
    TestModuleQNepoIo()
        : QBaseModule(QBaseModuleDefs::ModuleType(1), (1u << 24) | 77u, QVersionNumber(1, 0))
    {
        // Reappears as the bytes 42 00 in the master record test.
        setLocalAdr(0x0042);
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

// Serializes only the parameters. toHex gives lowercase digits, so expected strings must be
// lowercase too.
QByteArray paramHexQNepoIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); }).toHex();
}

// Base block with voice control on (shutter, "Hall"), no image, not dynamic, standard subtype.
const QByteArray ConfiguredBaseQNepoIo("00000004" "00000001" "01" "08" "00000008" "00480061006c006c"
                                "00000000" "00" "00000000" "00000000");
// A null QString is streamed as ffffffff, while an empty one would be 00000000, so this also
// checks that the friendly name was never set.
const QByteArray DefaultBaseQNepoIo("00000004" "00000001" "00" "00" "ffffffff" "00000000" "00" "00000000" "00000000");

} // namespace

// Needed before StepsQNepoIo can be a test column; Qt then handles the QList of it by itself.
Q_DECLARE_METATYPE(StepQNepoIo)

class TestQNepoIo : public QObject
{
    Q_OBJECT

private slots:
    void constructorSettings_data();
    void constructorSettings();
    void runTimes();
    void directionSequences_data();
    void directionSequences();
    void iconTable_data();
    void iconTable();
    void answersNoCondition_data();
    void answersNoCondition();
    void paramBlock_data();
    void paramBlock();
    void rejectedParamBlock_data();
    void rejectedParamBlock();
    void masterRecordCarriesNoRunTimes();
};

void TestQNepoIo::constructorSettings_data()
{
    QTest::addColumn<bool>("lowVoltage");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("followable");
    QTest::addColumn<bool>("memo");

    QTest::newRow("shutter") << false << 6 << true << false;
    QTest::newRow("low-voltage shutter") << true << 7 << false << true;
}

void TestQNepoIo::constructorSettings()
{
    QFETCH(bool, lowVoltage);
    QFETCH(int, type);
    QFETCH(bool, followable);
    QFETCH(bool, memo);

    Shutter shutter(lowVoltage, nullptr, 2);
    QBaseIo& io = shutter.io();
    QCOMPARE(int(io.getQBaseIoType()), type);
    QCOMPARE(io.getIoNum(), quint8(2));
    QCOMPARE(io.getIsFollowable(), followable);
    QCOMPARE(io.isEnableForMemo(), memo);
    QVERIFY(!io.isEnableForCondition());
    QVERIFY(io.isEnableForScreen());
    QVERIFY(io.isEnableForRestore());
    QVERIFY(!io.getOnChangeEnabled());
    QVERIFY(io.getConditionMap().isEmpty());
    QVERIFY(io.getIoName().isEmpty());
    QCOMPARE(io.getIconOn(), QStringLiteral(":/Icons/DefaultIco"));
    QCOMPARE(io.getIconOff(), QStringLiteral(":/Icons/DefaultIco"));
    // A new shutter already reads as stopped although nothing was received, so the status alone
    // cannot tell the two situations apart. isInitialStatusReceived does.
    QCOMPARE(shutter.status(), int(MyZvEnum::NepoStopped));
    QVERIFY(!io.isInitialStatusReceived());
    QVERIFY(io.getLabelStatus().isEmpty());
}

void TestQNepoIo::runTimes()
{
    QNepoIo io(nullptr, 0);
    // QTime() would be invalid; the default has to be a real zero time.
    QVERIFY(io.getUpTimeout().isValid());
    QCOMPARE(io.getUpTimeout(), QTime(0, 0));
    QCOMPARE(io.getDownTimeout(), QTime(0, 0));

    io.setUpTimeout(QTime(0, 1, 30, 500));
    io.setDownTimeout(QTime(0, 0, 45));
    QCOMPARE(io.getUpTimeout(), QTime(0, 1, 30, 500));
    QCOMPARE(io.getDownTimeout(), QTime(0, 0, 45));
    // Live status does not touch them.
    io.setNepoIoStatus(MyZvEnum::NepoGoingUp);
    io.resetStatus();
    QCOMPARE(io.getUpTimeout(), QTime(0, 1, 30, 500));
}

void TestQNepoIo::directionSequences_data()
{
    QTest::addColumn<bool>("lowVoltage");
    QTest::addColumn<StepsQNepoIo>("steps");

    // After a reset the shutter looks like a new one: stopped, no label, direction forgotten.
    const StepQNepoIo reset{ResetStepQNepoIo, false, 1, "", false, true};
    const QList<QPair<const char*, StepsQNepoIo>> sequences{
        {"stop first",
         {{1, true, 1, "", false, true}, {1, false, 1, "", false, true}, reset, {1, true, 1, "", false, true}}},
        {"up then stop",
         {{2, true, 2, "Going up", true, true}, {1, true, 4, "Up", false, true}, {1, false, 4, "Up", false, true},
          reset, {1, true, 1, "", false, true}}},
        {"down, stop, up",
         {{3, true, 3, "Going down", true, false}, {1, true, 5, "Down", false, false},
          {2, true, 2, "Going up", true, true}}},
        {"going up twice",
         {{2, true, 2, "Going up", true, true}, {2, false, 2, "Going up", true, true}, reset,
          {2, true, 2, "Going up", true, true}}},
        {"stop after a reported up",
         {{4, true, 4, "Up", false, true}, {1, false, 4, "Up", false, true}, {5, true, 5, "Down", false, false},
          {1, false, 5, "Down", false, false}}},
        {"no state",
         {{0, true, 0, "", false, false}, {0, false, 0, "", false, false}, {1, true, 1, "", false, true}}},
        {"unknown state",
         {{6, true, 6, "", false, false}, {6, false, 6, "", false, false}, {1, true, 1, "", false, true}}},
    };
    // Each sequence becomes two rows, one per kind, so the 7 sequences give 14 rows.
    for (const auto& sequence : sequences) {
        QTest::addRow("QNepoIo, %s", sequence.first) << false << sequence.second;
        QTest::addRow("QNepobtIo, %s", sequence.first) << true << sequence.second;
    }
}

// Replays the steps on one shutter, since the meaning of a stop depends on what came before. In
// "up then stop", 2 gives state 2, the following 1 turns it into 4 (Up), and a second 1 is not
// reported and leaves 4. After the reset the same 1 is reported again and gives plain 1, because
// no direction is remembered.
void TestQNepoIo::directionSequences()
{
    QFETCH(bool, lowVoltage);
    QFETCH(StepsQNepoIo, steps);

    Shutter shutter(lowVoltage);
    for (int i = 0; i < steps.size(); ++i) {
        const StepQNepoIo& step = steps.at(i);
        // The same check lines run for each step, so the message has to name the step that failed.
        const QByteArray where = QByteArray("step ") + QByteArray::number(i);
        if (step.push == ResetStepQNepoIo) {
            shutter.io().resetStatus();
            QVERIFY2(!shutter.io().isInitialStatusReceived(), where.constData());
        } else {
            QVERIFY2(shutter.push(step.push) == step.reported, where.constData());
            // Holds for unreported pushes too: a repeated status still counts as received.
            QVERIFY2(shutter.io().isInitialStatusReceived(), where.constData());
        }
        QVERIFY2(shutter.status() == step.state, where.constData());
        QCOMPARE(shutter.io().getLabelStatus(), QString::fromLatin1(step.label));
        QVERIFY2(shutter.io().getIconStatus() == (lowVoltage ? step.iconNepobt : step.iconNepo), where.constData());
    }
}

void TestQNepoIo::iconTable_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("iconNepo");
    QTest::addColumn<bool>("iconNepobt");

    QTest::newRow("0 no state") << 0 << false << false;
    QTest::newRow("1 stopped") << 1 << false << true;
    QTest::newRow("2 going up") << 2 << true << true;
    QTest::newRow("3 going down") << 3 << true << false;
    QTest::newRow("4 up") << 4 << false << true;
    QTest::newRow("5 down") << 5 << false << false;
    QTest::newRow("9 above the range") << 9 << false << false;
}

void TestQNepoIo::iconTable()
{
    QFETCH(int, state);
    QFETCH(bool, iconNepo);
    QFETCH(bool, iconNepobt);

    QNepoIo nepo(nullptr, 0);
    nepo.setIconOff(QStringLiteral(":/Icons/NepoOff"));
    nepo.setIconOn(QStringLiteral(":/Icons/NepoOn"));
    // A fresh object accepts its first status even when it equals the initial one, as in the row
    // for state 1.
    QVERIFY(nepo.setNepoIoStatus(StatusQNepoIo(state)));
    QCOMPARE(nepo.getIconStatus(), iconNepo);
    // QNepoIo shows its on icon only while moving: state 2 gives NepoOn, state 4 gives NepoOff.
    QCOMPARE(nepo.getNodeIcon(true), iconNepo ? QStringLiteral(":/Icons/NepoOn") : QStringLiteral(":/Icons/NepoOff"));

    QNepobtIo nepobt(nullptr, 0);
    QVERIFY(nepobt.setNepobtIoStatus(StatusQNepoIo(state)));
    QCOMPARE(nepobt.getIconStatus(), iconNepobt);
}

void TestQNepoIo::answersNoCondition_data()
{
    QTest::addColumn<bool>("lowVoltage");
    QTest::addColumn<int>("action");

    for (const int action : {0, 1, 2, 5, 6, 255}) {
        QTest::addRow("QNepoIo, action %d", action) << false << action;
        QTest::addRow("QNepobtIo, action %d", action) << true << action;
    }
}

void TestQNepoIo::answersNoCondition()
{
    QFETCH(bool, lowVoltage);
    QFETCH(int, action);

    Shutter shutter(lowVoltage);
    // Gives the shutter a live status, so the answer is not merely that of an output that has
    // heard nothing.
    shutter.push(2);
    QCOMPARE(shutter.io().isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(1)),
             MyCondition::CondNotApplicable);
}

void TestQNepoIo::paramBlock_data()
{
    QTest::addColumn<bool>("lowVoltage");
    QTest::newRow("QNepoIo") << false;
    QTest::newRow("QNepobtIo") << true;
}

void TestQNepoIo::paramBlock()
{
    QFETCH(bool, lowVoltage);

    Shutter source(lowVoltage);
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setVoiceAssistantType(MyZvEnum::VA_SHUTTER);
    voice.setFriendlyName(QStringLiteral("Hall"));
    source.io().setParamVoiceControl(voice);
    // Both kinds must write the same bytes: version 1, then the base block. "Hall" takes 8 bytes
    // there, two per character.
    const QByteArray hex("00000001" + ConfiguredBaseQNepoIo);
    QCOMPARE(paramHexQNepoIo(source.io()), hex);

    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    Shutter target(lowVoltage);
    target.io().deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Leftover bytes would shift whatever follows this block in a longer stream.
    QVERIFY(in.atEnd());
    // Writing the target again compares the whole block at once, without a getter for each field.
    QCOMPARE(paramHexQNepoIo(target.io()), hex);
}

void TestQNepoIo::rejectedParamBlock_data()
{
    QTest::addColumn<bool>("lowVoltage");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<int>("left");

    // The tail is a valid, non-default block. If a rejected version were read anyway, voice
    // control and "Hall" would show up in the result.
    const QByteArray tail = QByteArray::fromHex(ConfiguredBaseQNepoIo);
    QTest::newRow("QNepoIo, version 2")
        << false << QByteArray::fromHex("00000002") + tail
        << QByteArray("Version 2 of QNepoIo \"Shutter 1 Hall\" parameters not handled !!")
        << int(QDataStream::ReadCorruptData)
        << tail.size();
    QTest::newRow("QNepobtIo, version 0")
        << true << QByteArray::fromHex("00000000") + tail
        << QByteArray("Version 0 of QNepobtIo \"Shutter 1 Hall\" parameters not handled !!")
        << int(QDataStream::ReadCorruptData) << tail.size();
    QTest::newRow("QNepoIo, no version")
        << false << QByteArray::fromHex("01")
        << QByteArray("Unable to extract version of QNepoIo \"Shutter 1 Hall\" parameters !!")
        << int(QDataStream::ReadPastEnd) << 0;
    QTest::newRow("QNepobtIo, no version")
        << true << QByteArray()
        << QByteArray("Unable to extract version of QNepobtIo \"Shutter 1 Hall\" parameters !!")
        << int(QDataStream::ReadPastEnd) << 0;
}

void TestQNepoIo::rejectedParamBlock()
{
    QFETCH(bool, lowVoltage);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, warning);
    QFETCH(int, streamStatus);
    QFETCH(int, left);

    Shutter shutter(lowVoltage);
    // The warning text quotes this name. It is not part of the parameter block, so the final
    // comparison still expects plain defaults.
    shutter.io().setIoName(QStringLiteral("Shutter 1 Hall"));
    // Must come before the read. The test also fails if this exact warning never appears.
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    shutter.io().deSerializeParam(in);
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(int(in.device()->bytesAvailable()), left);
    QCOMPARE(paramHexQNepoIo(shutter.io()), QByteArray("00000001" + DefaultBaseQNepoIo));
}

void TestQNepoIo::masterRecordCarriesNoRunTimes()
{
    TestModuleQNepoIo module;
    // Same module, number and name for both, so the run times are the only difference that could
    // reach the records.
    QNepoIo slow(&module, 1);
    QNepoIo fast(&module, 1);
    for (QNepoIo* io : {&slow, &fast}) {
        io->setIoName(QStringLiteral("Blind"));
        io->setRestored(true);
    }
    slow.setUpTimeout(QTime(0, 2));
    slow.setDownTimeout(QTime(0, 1, 50));
    fast.setUpTimeout(QTime(0, 0, 20));

    TIn slowRecord;
    TIn fastRecord;
    // The structs are compared as raw memory, so bytes that the fill leaves untouched, padding
    // included, need a known value.
    std::memset(&slowRecord, 0, sizeof(slowRecord));
    std::memset(&fastRecord, 0, sizeof(fastRecord));
    slow.fillStructFromObject(&slowRecord, nullptr);
    fast.fillStructFromObject(&fastRecord, nullptr);

    const QByteArray bytes(reinterpret_cast<const char*>(&slowRecord), int(sizeof(slowRecord)));
    QCOMPARE(bytes, QByteArray(reinterpret_cast<const char*>(&fastRecord), int(sizeof(fastRecord))));
    // In use, restored, local address, number, then the name.
    QCOMPARE(bytes.mid(0, 6).toHex(), QByteArray("010842000100"));
    // "Blind" with its terminating zero, starting at offset 36. Moving a field of the record would
    // break these offsets.
    QCOMPARE(bytes.mid(36, 6).toHex(), QByteArray("426c696e6400"));

    QNepoIo copy(&module, 1);
    QVERIFY(copy.setDataFromStruct(&slowRecord, nullptr));
    QCOMPARE(copy.getIoName(), QStringLiteral("Blind"));
    QVERIFY(copy.isRestored());
    // slow had two minutes, yet the copy keeps its default zero: run times do not survive a trip
    // through the record.
    QCOMPARE(copy.getUpTimeout(), QTime(0, 0));
}

AMBERVAULT_TEST_APPLESS(TestQNepoIo)
#include "tst_qnepoio.moc"
