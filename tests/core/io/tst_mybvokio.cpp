#include "core/io/mybvokio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <cstring>

namespace {

class TestModuleMyBvokIo : public QBaseModule
{
public:
    explicit TestModuleMyBvokIo(quint16 localAdr)
        : QBaseModule(QBaseModuleDefs::XVEDALO01, (90u << 24) | 1234u, QVersionNumber(1, 0))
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

QVariant status(quint8 level, quint8 side)
{
    MyBvokIoStatus s;
    s.setValue(level);
    s.setDimSide(side);
    return QVariant::fromValue(s);
}

struct StepMyBvokIo
{
    bool reset;
    QVariant pushed;
    bool reported;
    bool icon;
    QString label;
    bool initial;
};
using StepsMyBvokIo = QList<StepMyBvokIo>;

StepMyBvokIo pushMyBvokIo(quint8 level, quint8 side, bool reported, const QString& label)
{
    return {false, status(level, side), reported, level != 0, label, true};
}
StepMyBvokIo resetMyBvokIo() { return {true, QVariant(), false, false, QString(), false}; }

const QByteArray ConfiguredBaseMyBvokIo("00000004" "00000001" "01" "01" "00000008" "00480061006c006c"
                                "00000002" "6162" "01" "00000002" "00000000");
const QByteArray DefaultBaseMyBvokIo("00000004" "00000001" "00" "00" "ffffffff" "00000000" "00" "00000000" "00000000");

QByteArray paramHexMyBvokIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); }).toHex();
}

} // namespace

Q_DECLARE_METATYPE(StepMyBvokIo)

class TestMyBvokIo : public QObject
{
    Q_OBJECT

private slots:
    void constructorSettings();
    void statusLifecycle_data();
    void statusLifecycle();
    void rejectedStatus_data();
    void rejectedStatus();
    void resetStatus();
    void conditions_data();
    void conditions();
    void groups_data();
    void groups();
    void currents_data();
    void currents();
    void possibleCurrents_data();
    void possibleCurrents();
    void writesParamBlock();
    void readsParamBlock_data();
    void readsParamBlock();
    void masterRecord();
};

void TestMyBvokIo::constructorSettings()
{
    MyBvokIo io(nullptr, 3);
    QCOMPARE(int(io.getQBaseIoType()), 42);
    QCOMPARE(io.getIoNum(), quint8(3));
    QCOMPARE(io.getIoName(), QStringLiteral("XBVOK 3"));
    QCOMPARE(io.getIconOff(), QStringLiteral(":/Icons/DaliOffIco"));
    QCOMPARE(io.getIconOn(), QStringLiteral(":/Icons/DaliOnIco"));
    QVERIFY(io.getIsFollowable());
    QVERIFY(io.getOnChangeEnabled());
    QVERIFY(!io.isInitialStatusReceived());

    QHash<QString, MyCondition::EnumConditionAction> conditions;
    conditions.insert(QStringLiteral("On"), MyCondition::CondActOn);
    conditions.insert(QStringLiteral("Off"), MyCondition::CondActOff);
    conditions.insert(QStringLiteral("Higher than"), MyCondition::CondActLevelHigher);
    conditions.insert(QStringLiteral("Lower than"), MyCondition::CondActLevelLower);
    QCOMPARE(io.getConditionMap(), conditions);

    QCOMPARE(io.getGroup(), 0ULL);
    QVERIFY(io.getVersion().isNull());
    QVERIFY(io.getUseMemo());
    QCOMPARE(io.getValMin(), quint8(1));
    QCOMPARE(io.getValMax(), quint8(100));
    QVERIFY(!io.isAway());
    QCOMPARE(io.getSelectedCurrent(), MyBvokIo::Current250mA);
    QCOMPARE(io.getCurrentDimValue(), quint8(0));
    QCOMPARE(io.getDimSide(), quint8(0));
}

void TestMyBvokIo::statusLifecycle_data()
{
    QTest::addColumn<StepsMyBvokIo>("steps");

    QTest::newRow("level 0 first")
        << StepsMyBvokIo{pushMyBvokIo(0, 0, true, "0%"), pushMyBvokIo(0, 0, false, "0%"), resetMyBvokIo(), pushMyBvokIo(0, 0, true, "0%")};
    QTest::newRow("level 80")
        << StepsMyBvokIo{pushMyBvokIo(80, 1, true, "80%"), pushMyBvokIo(80, 1, false, "80%"), resetMyBvokIo(), pushMyBvokIo(80, 1, true, "80%")};
    QTest::newRow("dim side alone is a change")
        << StepsMyBvokIo{pushMyBvokIo(40, 0, true, "40%"), pushMyBvokIo(40, 1, true, "40%"), pushMyBvokIo(40, 1, false, "40%"),
                 pushMyBvokIo(100, 1, true, "100%")};
}

void TestMyBvokIo::statusLifecycle()
{
    QFETCH(StepsMyBvokIo, steps);

    MyBvokIo io(nullptr, 0);
    QVERIFY(io.getLabelStatus().isEmpty());
    QVERIFY(!io.getIconStatus());
    for (int i = 0; i < steps.size(); ++i) {
        const StepMyBvokIo& step = steps.at(i);
        const QByteArray where = QByteArray("step ") + QByteArray::number(i);
        if (step.reset)
            io.resetStatus();
        else
            QVERIFY2(io.setStatus(step.pushed) == step.reported, where.constData());
        QVERIFY2(io.getIconStatus() == step.icon, where.constData());
        QVERIFY2(io.getLabelStatus() == step.label, qPrintable(where + " " + io.getLabelStatus()));
        QVERIFY2(io.isInitialStatusReceived() == step.initial, where.constData());
    }
}

void TestMyBvokIo::rejectedStatus_data()
{
    QTest::addColumn<QVariant>("pushed");
    QTest::addColumn<bool>("logged");

    QTest::newRow("invalid") << QVariant() << false;
    QTest::newRow("integer") << QVariant(80) << true;
    QTest::newRow("byte array") << QVariant(QByteArray("\x50\x01", 2)) << true;
}

void TestMyBvokIo::rejectedStatus()
{
    QFETCH(QVariant, pushed);
    QFETCH(bool, logged);

    MyBvokIo io(nullptr, 0);
    if (logged)
        QTest::ignoreMessage(QtDebugMsg, "Bad status type");
    QVERIFY(!io.setStatus(pushed));
    QVERIFY(!io.isInitialStatusReceived());
    QVERIFY(io.getLabelStatus().isEmpty());
}

void TestMyBvokIo::resetStatus()
{
    MyBvokIo io(nullptr, 0);
    QVERIFY(io.setStatus(status(80, 2)));
    io.resetStatus();
    QCOMPARE(io.getCurrentDimValue(), quint8(0));
    QCOMPARE(io.getDimSide(), quint8(0));
    QVERIFY(!io.isInitialStatusReceived());

    // The plain setters change the level without marking a status received.
    io.setCurrentDimValue(30);
    io.setDimSide(1);
    QVERIFY(!io.isInitialStatusReceived());
    QCOMPARE(io.getStatus().getValue(), quint8(30));
    QVERIFY(io.setStatus(status(30, 1)));
}

void TestMyBvokIo::conditions_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");

    QTest::newRow("on at 80") << 80 << 1 << 0 << 1;
    QTest::newRow("off at 80") << 80 << 2 << 0 << 0;
    QTest::newRow("on at 0") << 0 << 1 << 0 << 0;
    QTest::newRow("off at 0") << 0 << 2 << 0 << 1;
    QTest::newRow("80 higher than 79") << 80 << 5 << 79 << 1;
    QTest::newRow("80 higher than 80") << 80 << 5 << 80 << 0;
    QTest::newRow("80 lower than 81") << 80 << 6 << 81 << 1;
    QTest::newRow("80 lower than 80") << 80 << 6 << 80 << 0;
    QTest::newRow("channel kind") << 80 << 32 << 0 << 2;
    QTest::newRow("no action") << 80 << 0 << 0 << 2;
}

void TestMyBvokIo::conditions()
{
    QFETCH(int, level);
    QFETCH(int, action);
    QFETCH(int, value);
    QFETCH(int, result);

    MyBvokIo io(nullptr, 0);
    io.setStatus(status(quint8(level), 0));
    if (result == 2)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Action %1 not handled for MyBvokIo").arg(action)));
    QCOMPARE(int(io.isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(value))), result);
}

void TestMyBvokIo::groups_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<quint64>("bit");

    QTest::newRow("1") << 1 << true << quint64(1);
    QTest::newRow("33") << 33 << true << (quint64(1) << 32);
    QTest::newRow("64") << 64 << true << (quint64(1) << 63);
    QTest::newRow("0") << 0 << false << quint64(0);
    QTest::newRow("65") << 65 << false << quint64(0);
    QTest::newRow("-1") << -1 << false << quint64(0);
}

void TestMyBvokIo::groups()
{
    QFETCH(int, group);
    QFETCH(bool, accepted);
    QFETCH(quint64, bit);

    const quint64 others = 0x0000000100000002ULL & ~bit;
    MyBvokIo io(nullptr, 0);
    io.setGroup(others);
    QCOMPARE(io.addIoInGroup(group), accepted);
    QCOMPARE(quint64(io.getGroup()), others | bit);
    QCOMPARE(io.removeIoFromGroup(group), accepted);
    QCOMPARE(quint64(io.getGroup()), others);

    io.setGroup(~0ULL);
    QCOMPARE(io.removeIoFromGroup(group), accepted);
    QCOMPARE(quint64(io.getGroup()), ~bit);
}

void TestMyBvokIo::currents_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("code");

    QTest::newRow("250mA") << 0 << true << 0;
    QTest::newRow("500mA") << 2 << true << 2;
    QTest::newRow("5 without text") << 5 << true << 5;
    QTest::newRow("6") << 6 << false << 0;
    QTest::newRow("255") << 255 << false << 0;
}

void TestMyBvokIo::currents()
{
    QFETCH(int, raw);
    QFETCH(bool, valid);
    QFETCH(int, code);

    MyBvokIo::xbvokMaxCurrent current = MyBvokIo::Current350mA;
    QCOMPARE(MyBvokIo::validateXbvokMaxCurrent(quint8(raw), current), valid);
    QCOMPARE(int(current), code);
}

void TestMyBvokIo::possibleCurrents_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("XBVOKD500") << quint32((81u << 24) | 0x123456) << QStringList{"250mA", "350mA", "500mA"};
    QTest::newRow("LED-driver module") << quint32((90u << 24) | 0x123456) << QStringList();
    QTest::newRow("unknown model") << quint32(0xFE000001) << QStringList();
    QTest::newRow("no address") << quint32(0) << QStringList();
}

void TestMyBvokIo::possibleCurrents()
{
    QFETCH(quint32, address);
    QFETCH(QStringList, texts);

    MyBvokIo io(nullptr, 0);
    io.setAddress(address);
    const QList<QPair<QString, MyBvokIo::xbvokMaxCurrent>> currents = io.getListOfPossibleCurrent();
    QCOMPARE(currents.size(), texts.size());
    for (int i = 0; i < currents.size(); ++i) {
        QCOMPARE(currents.at(i).first, texts.at(i));
        QCOMPARE(int(currents.at(i).second), i);
    }
}

void TestMyBvokIo::writesParamBlock()
{
    MyBvokIo source(nullptr, 0);
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setVoiceAssistantType(MyZvEnum::VA_LIGHT);
    voice.setFriendlyName(QStringLiteral("Hall"));
    source.setParamVoiceControl(voice);
    source.setImageXolm05(QStringLiteral("ab"), QBaseIo::ImageXolm05);
    source.setIsDynamicIo(true);
    source.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    // The driver's own settings are not in the record.
    source.setAddress(0x51000001);
    source.setValMax(90);
    source.setGroup(7);
    source.setSelectedCurrent(MyBvokIo::Current500mA);

    const QByteArray hex = "00000001" + ConfiguredBaseMyBvokIo;
    QCOMPARE(paramHexMyBvokIo(source), hex);

    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyBvokIo target(nullptr, 0);
    target.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(paramHexMyBvokIo(target), hex);
    QCOMPARE(target.getAddress(), 0u);
    QCOMPARE(target.getGroup(), 0ULL);
}

void TestMyBvokIo::readsParamBlock_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<int>("left");

    const QByteArray tail = QByteArray::fromHex(ConfiguredBaseMyBvokIo);
    QTest::newRow("version 2") << QByteArray::fromHex("00000002") + tail
                               << QByteArray("Version 2 of MyBvokIo \"Kitchen\" parameters not handled !!")
                               << int(QDataStream::ReadCorruptData) << tail.size();
    QTest::newRow("version -1") << QByteArray::fromHex("ffffffff") + tail
                                << QByteArray("Version -1 of MyBvokIo \"Kitchen\" parameters not handled !!")
                                << int(QDataStream::ReadCorruptData) << tail.size();
    QTest::newRow("no version") << QByteArray::fromHex("00")
                                << QByteArray("Unable to extract version of MyBvokIo \"Kitchen\" parameters !!")
                                << int(QDataStream::ReadPastEnd) << 0;
}

void TestMyBvokIo::readsParamBlock()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, warning);
    QFETCH(int, streamStatus);
    QFETCH(int, left);

    MyBvokIo io(nullptr, 0);
    io.setIoName(QStringLiteral("Kitchen"));
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(int(in.device()->bytesAvailable()), left);
    QCOMPARE(paramHexMyBvokIo(io), QByteArray("00000001" + DefaultBaseMyBvokIo));
}

void TestMyBvokIo::masterRecord()
{
    TestModuleMyBvokIo module(0x0311);
    MyBvokIo io(&module, 5);
    io.setIoName(QStringLiteral("Hall"));
    io.setImage(0x0102, 0);
    io.setConso(0x1234);

    TIn record;
    std::memset(&record, 0, sizeof(record));
    io.fillStructFromObject(&record, nullptr);
    QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));
    // In use; graph; local address; number.
    QCOMPARE(bytes.mid(0, 6).toHex(), QByteArray("010011030500"));
    QCOMPARE(bytes.mid(12, 8).toHex(), QByteArray("0201000000000000"));
    QCOMPARE(bytes.mid(30, 2).toHex(), QByteArray("3412"));
    QCOMPARE(bytes.mid(36, 5).toHex(), QByteArray("48616c6c00"));

    // The driver's own absence sets the away bit, whatever the module's presence.
    io.setIsAway(true);
    std::memset(&record, 0, sizeof(record));
    io.fillStructFromObject(&record, nullptr);
    bytes = QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record)));
    QCOMPARE(bytes.mid(0, 2).toHex(), QByteArray("0140"));

    MyBvokIo copy(&module, 5);
    QVERIFY(copy.setDataFromStruct(&record, nullptr));
    QCOMPARE(copy.getIoName(), QStringLiteral("Hall"));
    QCOMPARE(copy.getImage(0), quint16(0x0102));
    QCOMPARE(copy.getConso(), quint16(0x1234));
}

AMBERVAULT_TEST_APPLESS(TestMyBvokIo)
#include "tst_mybvokio.moc"
