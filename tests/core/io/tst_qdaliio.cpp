#include "core/io/qdaliio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <cstring>

namespace {

class TestModuleQDaliIo : public QBaseModule
{
public:
    TestModuleQDaliIo()
        : QBaseModule(QBaseModuleDefs::ModuleType(1), (1u << 24) | 1234u, QVersionNumber(1, 0))
    {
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
const QByteArray ConfiguredBaseQDaliIo("00000004" "00000001" "01" "01" "00000008" "00480061006c006c"
                                "00000002" "6162" "01" "00000002" "00000000");
const QByteArray DefaultBaseQDaliIo("00000004" "00000001" "00" "00" "ffffffff" "00000000" "00" "00000000" "00000000");

MyXseluIoStatus makeStatusQDaliIo(quint8 value, quint32 dim, quint32 hw, quint32 tx = 0)
{
    MyXseluIoStatus status;
    status.setValue(value);
    status.setDimStat(MyXseluIoStatus::DimStates(dim));
    status.setHwStat(QFlags<MyXseluIoStatus::HwState>(MyXseluIoStatus::HwState(hw)));
    status.setStatTxFrameCnt(tx);
    return status;
}

QByteArray paramHexQDaliIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); }).toHex();
}

struct StepQDaliIo
{
    enum Op { Push, Level, Reset };
    Op op;
    MyXseluIoStatus status;
    bool reported;
    quint8 level;
    bool initial;
    bool onOffChange;
};
using StepsQDaliIo = QList<StepQDaliIo>;

StepQDaliIo pushQDaliIo(const MyXseluIoStatus& status, bool reported, quint8 level, bool onOffChange)
{
    return {StepQDaliIo::Push, status, reported, level, true, onOffChange};
}

} // namespace

Q_DECLARE_METATYPE(StepQDaliIo)

class TestQDaliIo : public QObject
{
    Q_OBJECT

private slots:
    void constructorSettings();
    void statusLifecycle_data();
    void statusLifecycle();
    void conditions_data();
    void conditions();
    void riseTimes_data();
    void riseTimes();
    void paramBlock();
    void readsParamBlock_data();
    void readsParamBlock();
    void masterRecord();
};

void TestQDaliIo::constructorSettings()
{
    QDaliIo io(nullptr, 5);
    QCOMPARE(int(io.getQBaseIoType()), 29);
    QCOMPARE(io.getIoName(), QStringLiteral("Dali 5"));
    QVERIFY(io.getIsFollowable());
    QVERIFY(io.getOnChangeEnabled());
    QVERIFY(io.isEnableForSimulation());
    QVERIFY(io.isEnableForRestore());
    QCOMPARE(io.getIconOff(), QStringLiteral(":/Icons/DaliOffIco"));
    QCOMPARE(io.getIconOn(), QStringLiteral(":/Icons/DaliOnIco"));
    QCOMPARE(io.getImage(0), quint16(7));
    QCOMPARE(io.getImage(1), quint16(24));
    QVERIFY(!io.isAway());
    QVERIFY(io.getDaliParamConst() == MyParamDaliSlave());

    QHash<QString, MyCondition::EnumConditionAction> conditions;
    conditions.insert(QStringLiteral("On"), MyCondition::CondActOn);
    conditions.insert(QStringLiteral("Off"), MyCondition::CondActOff);
    conditions.insert(QStringLiteral("Higher than"), MyCondition::CondActLevelHigher);
    conditions.insert(QStringLiteral("Lower than"), MyCondition::CondActLevelLower);
    QCOMPARE(io.getConditionMap(), conditions);

    // Shown before any status too.
    QVERIFY(!io.isInitialStatusReceived());
    QCOMPARE(io.getLabelStatus(), QStringLiteral("0%"));
    QVERIFY(!io.getIconStatus());

    io.setIoIsAway(true);
    QVERIFY(io.isAway());
}

void TestQDaliIo::statusLifecycle_data()
{
    QTest::addColumn<StepsQDaliIo>("steps");

    const StepQDaliIo reset{StepQDaliIo::Reset, MyXseluIoStatus(), false, 0, false, true};
    QTest::newRow("pushes and reset")
        << StepsQDaliIo{pushQDaliIo(makeStatusQDaliIo(0, 0, 0), true, 0, false),
                 pushQDaliIo(makeStatusQDaliIo(0, 0, 0, 99), false, 0, false),
                 pushQDaliIo(makeStatusQDaliIo(40, 0, 0), true, 40, true),
                 pushQDaliIo(makeStatusQDaliIo(40, 1, 0), true, 40, false),
                 pushQDaliIo(makeStatusQDaliIo(40, 1, 0x02), true, 40, false),
                 pushQDaliIo(makeStatusQDaliIo(40, 1, 0x02, 1234), false, 40, false),
                 reset,
                 pushQDaliIo(makeStatusQDaliIo(0, 0, 0), true, 0, false)};
    QTest::newRow("level alone leaves the first-status flag")
        << StepsQDaliIo{{StepQDaliIo::Level, MyXseluIoStatus(), false, 100, false, true},
                 {StepQDaliIo::Level, MyXseluIoStatus(), false, 100, false, true},
                 pushQDaliIo(makeStatusQDaliIo(100, 0, 0), true, 100, false),
                 {StepQDaliIo::Level, MyXseluIoStatus(), false, 0, true, true}};
}

void TestQDaliIo::statusLifecycle()
{
    QFETCH(StepsQDaliIo, steps);

    QDaliIo io(nullptr, 0);
    for (int i = 0; i < steps.size(); ++i) {
        const StepQDaliIo& step = steps.at(i);
        const QByteArray where = "step " + QByteArray::number(i);
        switch (step.op) {
        case StepQDaliIo::Push:
            QVERIFY2(io.setStatus(step.status) == step.reported, where.constData());
            break;
        case StepQDaliIo::Level:
            io.setDimIoStatus(step.level);
            break;
        case StepQDaliIo::Reset:
            io.resetStatus();
            QVERIFY2(io.getStatus() == MyXseluIoStatus(), where.constData());
            break;
        }
        QVERIFY2(io.getStatus().getValue() == step.level, where.constData());
        QVERIFY2(io.isInitialStatusReceived() == step.initial, where.constData());
        QVERIFY2(io.getStatusOnOffChange() == step.onOffChange, where.constData());
        QVERIFY2(io.getIconStatus() == (step.level != 0), where.constData());
        QVERIFY2(io.getLabelStatus() == QString::number(step.level) + '%', where.constData());
        // The stored record never takes the bus counters.
        QVERIFY2(io.getStatus().getStatTxFrameCnt() == 0, where.constData());
    }
}

void TestQDaliIo::conditions_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("operand");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("warning");

    const QByteArray none;
    QTest::newRow("0, On") << 0 << 1 << 0 << 0 << none;
    QTest::newRow("0, Off") << 0 << 2 << 0 << 1 << none;
    QTest::newRow("1, On") << 1 << 1 << 0 << 1 << none;
    QTest::newRow("1, Off") << 1 << 2 << 0 << 0 << none;
    QTest::newRow("128, higher than 128") << 128 << 5 << 128 << 0 << none;
    QTest::newRow("129, higher than 128") << 129 << 5 << 128 << 1 << none;
    QTest::newRow("128, lower than 128") << 128 << 6 << 128 << 0 << none;
    QTest::newRow("127, lower than 128") << 127 << 6 << 128 << 1 << none;
    QTest::newRow("fan speed") << 10 << 23 << 10 << 0 << QByteArray("Action 23 not handled for QDaliIo");
}

void TestQDaliIo::conditions()
{
    QFETCH(int, level);
    QFETCH(int, action);
    QFETCH(int, operand);
    QFETCH(int, result);
    QFETCH(QByteArray, warning);

    QDaliIo io(nullptr, 0);
    io.setStatus(makeStatusQDaliIo(quint8(level), 0, 0));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QCOMPARE(int(io.isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(operand))), result);
}

void TestQDaliIo::riseTimes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << "0";
    QTest::newRow("1") << 1 << "0.7";
    QTest::newRow("4") << 4 << "2.0";
    QTest::newRow("9") << 9 << "11.3";
    QTest::newRow("12") << 12 << "32";
    QTest::newRow("15") << 15 << "90.5";
    QTest::newRow("16") << 16 << "?";
    QTest::newRow("-1") << -1 << "?";
}

void TestQDaliIo::riseTimes()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(QDaliIo::getRiseTimeValue(code), text);
}

void TestQDaliIo::paramBlock()
{
    QDaliIo source(nullptr, 1);
    QCOMPARE(paramHexQDaliIo(source), QByteArray("00000001" + DefaultBaseQDaliIo));

    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setVoiceAssistantType(MyZvEnum::VA_LIGHT);
    voice.setFriendlyName(QStringLiteral("Hall"));
    source.setParamVoiceControl(voice);
    source.setImageXolm05(QStringLiteral("ab"), QBaseIo::ImageXolm05);
    source.setIsDynamicIo(true);
    source.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    // Neither the away flag nor the status travel here.
    source.setIoIsAway(true);
    source.setStatus(makeStatusQDaliIo(50, 1, 2));
    const QByteArray hex("00000001" + ConfiguredBaseQDaliIo);
    QCOMPARE(paramHexQDaliIo(source), hex);

    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QDaliIo target(nullptr, 1);
    target.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(paramHexQDaliIo(target), hex);
    QVERIFY(!target.isAway());
}

void TestQDaliIo::readsParamBlock_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<int>("left");

    const QByteArray tail = QByteArray::fromHex(ConfiguredBaseQDaliIo);
    QTest::newRow("version 2") << QByteArray::fromHex("00000002") + tail
                               << QByteArray("Version 2 of QDaliIo \"Kitchen\" parameters not handled !!")
                               << int(QDataStream::ReadCorruptData) << tail.size();
    QTest::newRow("no version") << QByteArray::fromHex("0000")
                                << QByteArray("Unable to extract version of QDaliIo \"Kitchen\" parameters !!")
                                << int(QDataStream::ReadPastEnd) << 0;
}

void TestQDaliIo::readsParamBlock()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, warning);
    QFETCH(int, streamStatus);
    QFETCH(int, left);

    QDaliIo io(nullptr, 0);
    io.setIoName(QStringLiteral("Kitchen"));
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(int(in.device()->bytesAvailable()), left);
    QCOMPARE(paramHexQDaliIo(io), QByteArray("00000001" + DefaultBaseQDaliIo));
}

void TestQDaliIo::masterRecord()
{
    TestModuleQDaliIo module;
    QDaliIo dali(&module, 5);
    dali.setConso(0x1234);

    TIn record;
    std::memset(&record, 0, sizeof(record));
    dali.fillStructFromObject(&record, nullptr);
    const QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));
    QCOMPARE(bytes.mid(2, 4).toHex(), QByteArray("11030500"));
    QCOMPARE(bytes.mid(12, 4).toHex(), QByteArray("07001800"));
    QCOMPARE(bytes.mid(30, 2).toHex(), QByteArray("3412"));
    QCOMPARE(bytes.mid(36, 7).toHex(), QByteArray("44616c69203500"));

    QDaliIo copy(&module, 5);
    copy.setIoName(QStringLiteral("x"));
    QVERIFY(copy.setDataFromStruct(&record, nullptr));
    QCOMPARE(copy.getIoName(), QStringLiteral("Dali 5"));
    QCOMPARE(copy.getConso(), quint16(0x1234));
}

AMBERVAULT_TEST_APPLESS(TestQDaliIo)
#include "tst_qdaliio.moc"
