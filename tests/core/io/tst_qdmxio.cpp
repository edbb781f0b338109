#include "core/io/qdmxio.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <cstring>

namespace {

using Types = QList<int>;
using Values = QList<int>;

QDmxIo::structDmxChannel channel(int type, int value = 0, bool used = true)
{
    QDmxIo::structDmxChannel result;
    result.type = QDmxIo::EnumChannelType(type);
    result.value = quint8(value);
    result.used = used;
    return result;
}

// An output with these channel types, holding these values as pushed ones.
void shape(QDmxIo& io, const Types& types, const Values& values = Values())
{
    QList<QDmxIo::structDmxChannel> channels;
    for (const int type : types)
        channels.append(channel(type));
    io.setChannels(channels);
    for (int i = 0; i < values.size(); ++i)
        io.setDmxIoChannelValue(quint8(values.at(i)), quint8(i));
}

const int R = QDmxIo::DMX_CH_RED;
const int G = QDmxIo::DMX_CH_GREEN;
const int B = QDmxIo::DMX_CH_BLUE;
const int I = QDmxIo::DMX_CH_INTENSITY;
const int W = QDmxIo::DMX_CH_WHITE;

// Base block of a new I/O.
const QByteArray DefaultBaseQDmxIo("00000004" "00000001" "00" "00" "ffffffff" "00000000" "00" "00000000" "00000000");

QByteArray paramHexQDmxIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); }).toHex();
}

} // namespace

class TestQDmxIo : public QObject
{
    Q_OBJECT

private slots:
    void constructorSettings();
    void channelList();
    void outOfRangeChannels();
    void layoutTypes_data();
    void layoutTypes();
    void rebuildsLayouts_data();
    void rebuildsLayouts();
    void intensityAndLit_data();
    void intensityAndLit();
    void colourCycle_data();
    void colourCycle();
    void pushes();
    void conditions_data();
    void conditions();
    void channelTypeValidator();
    void paramBlock();
    void paramBlockFailures_data();
    void paramBlockFailures();
    void masterRecord();
};

void TestQDmxIo::constructorSettings()
{
    const QDmxIo io(nullptr, 2);
    QCOMPARE(int(io.getQBaseIoType()), 25);
    QCOMPARE(io.getIoName(), QStringLiteral("DMX output 3"));
    QVERIFY(io.getIsFollowable());
    QVERIFY(io.getOnChangeEnabled());
    QCOMPARE(io.getIconOff(), QStringLiteral(":/Icons/DmxOffIco"));
    QCOMPARE(io.getIconOn(), QStringLiteral(":/Icons/DmxOnIco"));
    QCOMPARE(io.getImage(0), quint16(7));
    QCOMPARE(io.getImage(1), quint16(24));
    QCOMPARE(io.getBaseAdress(), quint16(1));

    QHash<QString, MyCondition::EnumConditionAction> conditions;
    conditions.insert(QStringLiteral("Higher than"), MyCondition::CondActChannelHigher);
    conditions.insert(QStringLiteral("Lower than"), MyCondition::CondActChannelLower);
    conditions.insert(QStringLiteral("Equal to"), MyCondition::CondActChannelEqual);
    conditions.insert(QStringLiteral("On"), MyCondition::CondActChannelOn);
    conditions.insert(QStringLiteral("Off"), MyCondition::CondActChannelOff);
    QCOMPARE(io.getConditionMap(), conditions);

    QCOMPARE(io.getChannels().size(), 1);
    QCOMPARE(io.getChannelName(0), QStringLiteral("Chan. 1"));
    QCOMPARE(io.getChannelType(0), QDmxIo::DMX_CH_INTENSITY);
    QCOMPARE(io.getChannelMaxValue(0), quint8(255));
    QCOMPARE(io.getChannelMinValue(0), quint8(0));
    QVERIFY(io.isUsed(0));
    QVERIFY(!io.isInitialStatusReceived());
    QVERIFY(!io.getIconStatus());
    QCOMPARE(io.getLabelStatus(), QStringLiteral("         0"));
}

void TestQDmxIo::channelList()
{
    QDmxIo io(nullptr, 0);
    // A list longer than a fixture allows keeps its first 8 channels.
    QList<QDmxIo::structDmxChannel> nine;
    for (int i = 0; i < 9; ++i)
        nine.append(channel(i % 5));
    io.setChannels(nine);
    QCOMPARE(io.getChannels().size(), 8);
    QCOMPARE(io.getChannelType(7), QDmxIo::EnumChannelType(2));
    QCOMPARE(io.appendChannel(channel(R)), -1);

    io.setUsed(2, false);
    QCOMPARE(io.getNumberOfChannel(), 7);
    io.popChannel(0);
    io.popChannel(-3);
    QCOMPARE(io.getChannels().size(), 8);
    io.popChannel(3);
    QCOMPARE(io.getChannels().size(), 5);
    QCOMPARE(io.appendChannel(channel(W)), 5);
    io.popChannel(20);
    QVERIFY(io.getChannels().isEmpty());
    QCOMPARE(io.getLabelStatus(), QString());

    io.setBaseAdress(600);
    QCOMPARE(io.getBaseAdress(), quint16(512));
    io.setBaseAdress(512);
    QCOMPARE(io.getBaseAdress(), quint16(512));
    io.setBaseAdress(0);
    QCOMPARE(io.getBaseAdress(), quint16(0));
}

void TestQDmxIo::outOfRangeChannels()
{
    QDmxIo io(nullptr, 0);
    shape(io, {R, G, B});
    for (const int index : {-1, 3}) {
        io.setUsed(index, false);
        io.setChannelName(index, QStringLiteral("x"));
        io.setChannelType(index, QDmxIo::DMX_CH_RED);
        io.setChannelMinValue(index, 5);
        io.setChannelMaxValue(index, 5);
        QVERIFY(!io.isUsed(index));
        QVERIFY(io.getChannelName(index).isEmpty());
        QCOMPARE(io.getChannelType(index), QDmxIo::DMX_CH_INTENSITY);
        QCOMPARE(io.getChannelMinValue(index), quint8(0));
        QCOMPARE(io.getChannelMaxValue(index), quint8(255));
    }
    QCOMPARE(io.getChannels().size(), 3);
    QTest::ignoreMessage(QtDebugMsg, "Error: channel offset out if range");
    QCOMPARE(io.getChannelValue(5), quint8(0));
    QTest::ignoreMessage(QtDebugMsg, "Error: channel offset out if range");
    QCOMPARE(int(io.getChanneldmxstate(5)), 0);
    QTest::ignoreMessage(QtDebugMsg, "Error: bad channel offset");
    QVERIFY(!io.setDmxIoChannelValue(1, 3));
    QTest::ignoreMessage(QtDebugMsg, "Error: bad channel offset");
    QVERIFY(!io.setDmxIoChannelState(MyDmxChannelData::DmxStateColorCycle, 3));
    QVERIFY(!io.isInitialStatusReceived());
}

void TestQDmxIo::layoutTypes_data()
{
    QTest::addColumn<Types>("types");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("rgb");
    QTest::addColumn<bool>("rgbStrict");
    QTest::addColumn<bool>("rgbi");
    QTest::addColumn<bool>("rgbw");
    QTest::addColumn<bool>("rgbwi");

    QTest::newRow("none") << Types{} << 5 << false << false << false << false << false;
    QTest::newRow("one") << Types{R} << 4 << false << false << false << false << false;
    QTest::newRow("two") << Types{I, I} << 5 << false << false << false << false << false;
    QTest::newRow("RGB") << Types{R, G, B} << 1 << true << true << false << false << false;
    QTest::newRow("BGR") << Types{B, G, R} << 5 << true << true << false << false << false;
    QTest::newRow("RGBI") << Types{R, G, B, I} << 2 << true << false << true << false << false;
    QTest::newRow("RGBW") << Types{R, G, B, W} << 3 << true << false << false << true << false;
    QTest::newRow("RGB and red") << Types{R, G, B, R} << 5 << true << true << false << false << false;
    QTest::newRow("IRGB") << Types{I, R, G, B} << 5 << true << false << true << false << false;
    QTest::newRow("RGBWI") << Types{R, G, B, W, I} << 6 << true << false << true << true << true;
    QTest::newRow("RGBIW") << Types{R, G, B, I, W} << 5 << true << false << true << true << true;
    QTest::newRow("six") << Types{R, G, B, W, I, I} << 5 << true << false << true << true << true;
}

void TestQDmxIo::layoutTypes()
{
    QFETCH(Types, types);
    QFETCH(int, layout);
    QFETCH(bool, rgb);
    QFETCH(bool, rgbStrict);
    QFETCH(bool, rgbi);
    QFETCH(bool, rgbw);
    QFETCH(bool, rgbwi);

    QDmxIo io(nullptr, 0);
    shape(io, types);
    QCOMPARE(int(io.getDmxType()), layout);
    QCOMPARE(io.isRgbSlave(false), rgb);
    QCOMPARE(io.isRgbSlave(true), rgbStrict);
    QCOMPARE(io.isRgbiSlave(), rgbi);
    QCOMPARE(io.isRgbwSlave(), rgbw);
    QCOMPARE(io.isRgbwiSlave(), rgbwi);
}

void TestQDmxIo::rebuildsLayouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<Types>("types");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("derived");

    QTest::newRow("RGB") << 1 << Types{R, G, B} << QStringList{"Red", "Green", "Blue"} << 1;
    QTest::newRow("RGBI") << 2 << Types{R, G, B, I} << QStringList{"Red", "Green", "Blue", "Intens."} << 2;
    QTest::newRow("RGBW") << 3 << Types{R, G, B, W} << QStringList{"Red", "Green", "Blue", "White"} << 3;
    QTest::newRow("channel") << 4 << Types{I} << QStringList{"Intens."} << 4;
    QTest::newRow("RGBWI") << 6 << Types{R, G, B, W, I} << QStringList{"Red", "Green", "Blue", "White", "Intens."}
                           << 6;
    QTest::newRow("multichannel") << 5 << Types{I} << QStringList{"Chan. 1"} << 4;
    QTest::newRow("unknown") << 0 << Types{I} << QStringList{"Chan. 1"} << 4;
}

void TestQDmxIo::rebuildsLayouts()
{
    QFETCH(int, layout);
    QFETCH(Types, types);
    QFETCH(QStringList, names);
    QFETCH(int, derived);

    QDmxIo io(nullptr, 0);
    shape(io, {W, W, W, W, W, W, W}, {9, 9, 9, 9, 9, 9, 9});
    io.setUsed(0, false);
    QVERIFY(io.setDmxType(MyZvEnum::EnumDmxIoType(layout)));
    QCOMPARE(int(io.getDmxType()), derived);
    QCOMPARE(io.getChannels().size(), types.size());
    QCOMPARE(io.getNumberOfChannel(), types.size());
    for (int i = 0; i < types.size(); ++i) {
        QCOMPARE(int(io.getChannelType(i)), types.at(i));
        QCOMPARE(io.getChannelName(i), names.at(i));
        QCOMPARE(io.getChannelMaxValue(i), quint8(255));
        QCOMPARE(io.getChannelMinValue(i), quint8(0));
        QCOMPARE(io.getChannelValue(i), quint8(0));
    }
}

void TestQDmxIo::intensityAndLit_data()
{
    QTest::addColumn<Types>("types");
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("intensity");
    QTest::addColumn<int>("withWhite");
    QTest::addColumn<bool>("lit");

    QTest::newRow("RGB") << Types{R, G, B} << Values{10, 40, 20} << 40 << 40 << true;
    QTest::newRow("RGB dark") << Types{R, G, B} << Values{0, 0, 0} << 0 << 0 << false;
    QTest::newRow("RGBI") << Types{R, G, B, I} << Values{200, 0, 0, 30} << 30 << 30 << true;
    QTest::newRow("RGBI no intensity") << Types{R, G, B, I} << Values{200, 0, 0, 0} << 0 << 0 << false;
    QTest::newRow("RGBI intensity only") << Types{R, G, B, I} << Values{0, 0, 0, 90} << 90 << 90 << false;
    QTest::newRow("RGBW") << Types{R, G, B, W} << Values{10, 0, 0, 70} << 10 << 70 << true;
    QTest::newRow("RGBW white only") << Types{R, G, B, W} << Values{0, 0, 0, 70} << 0 << 70 << true;
    QTest::newRow("RGBWI white") << Types{R, G, B, W, I} << Values{0, 0, 0, 50, 0} << 0 << 50 << true;
    QTest::newRow("RGBWI no intensity") << Types{R, G, B, W, I} << Values{100, 0, 0, 0, 0} << 0 << 0 << false;
    QTest::newRow("RGBWI") << Types{R, G, B, W, I} << Values{100, 0, 0, 20, 60} << 60 << 60 << true;
    QTest::newRow("multichannel") << Types{I, W} << Values{5, 80} << 80 << 80 << true;
    QTest::newRow("channel") << Types{I} << Values{0} << 0 << 0 << false;
}

void TestQDmxIo::intensityAndLit()
{
    QFETCH(Types, types);
    QFETCH(Values, values);
    QFETCH(int, intensity);
    QFETCH(int, withWhite);
    QFETCH(bool, lit);

    QDmxIo io(nullptr, 0);
    shape(io, types, values);
    QCOMPARE(int(io.getIntensity(false)), intensity);
    QCOMPARE(int(io.getIntensity(true)), withWhite);
    QCOMPARE(io.isVisuallyOn(), lit);
    QCOMPARE(io.getIconStatus(), lit);
}

void TestQDmxIo::colourCycle_data()
{
    QTest::addColumn<Types>("types");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("one channel") << Types{R} << false;
    QTest::newRow("RGB") << Types{R, G, B} << true;
    QTest::newRow("RBG") << Types{R, B, G} << true;
    QTest::newRow("IRGB") << Types{I, R, G, B} << true;
    QTest::newRow("RGIB") << Types{R, G, I, B} << false;
    QTest::newRow("RG") << Types{R, G} << false;
    QTest::newRow("no red") << Types{I, G, B} << false;
}

void TestQDmxIo::colourCycle()
{
    QFETCH(Types, types);
    QFETCH(bool, allowed);

    QDmxIo io(nullptr, 0);
    shape(io, types);
    QCOMPARE(io.isColorCycleAllowed(), allowed);
}

void TestQDmxIo::pushes()
{
    QDmxIo io(nullptr, 0);
    shape(io, {R, G, B});
    // The first value is reported even when it is what the channel holds.
    QVERIFY(io.setDmxStatus(0, 1));
    QVERIFY(io.isInitialStatusReceived());
    QVERIFY(!io.setDmxIoChannelValue(0, 1));
    QVERIFY(io.setDmxIoChannelValue(7, 1));
    QCOMPARE(io.getLabelStatus(), QStringLiteral("         0          7          0"));

    MyDmxChannelData far;
    far.setOffset(9);
    far.setValue(1);
    MyDmxChannelData blue;
    blue.setOffset(2);
    blue.setValue(255);
    QTest::ignoreMessage(QtDebugMsg, "offset out of range");
    QVERIFY(io.SetDmxIoStatus({far, blue}));
    QCOMPARE(io.getChannelValue(2), quint8(255));
    QVERIFY(!io.SetDmxIoStatus({blue}));

    MyDmxChannelData cycle = blue;
    cycle.setStates(MyDmxChannelData::DmxStateColorCycle);
    QVERIFY(io.SetDmxIoStatus({cycle}));
    QVERIFY(io.isColorCycleActive());
    QCOMPARE(io.getLabelStatus(), QStringLiteral("Color cycle"));

    io.resetStatus();
    QVERIFY(!io.isInitialStatusReceived());
    QVERIFY(!io.isColorCycleActive());
    QCOMPARE(io.getChannelValue(2), quint8(0));
    QVERIFY(!io.getIconStatus());
    QVERIFY(io.setDmxIoChannelState(MyDmxChannelData::DmxStates(), 0));
}

void TestQDmxIo::conditions_data()
{
    QTest::addColumn<Types>("types");
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("compared");
    QTest::addColumn<int>("result");

    const Types rgbi{R, G, B, I};
    const Values lit{10, 20, 30, 40};
    QTest::newRow("red on") << rgbi << lit << 0x01 << 32 << 0 << 1;
    QTest::newRow("mask 0 is channel 0") << rgbi << Values{0, 20, 30, 40} << 0x00 << 33 << 0 << 1;
    QTest::newRow("mask 6 tests blue") << rgbi << lit << 0x06 << 34 << 30 << 1;
    QTest::newRow("blue higher") << rgbi << lit << 0x04 << 35 << 29 << 1;
    QTest::newRow("blue not higher") << rgbi << lit << 0x04 << 35 << 30 << 0;
    QTest::newRow("blue lower") << rgbi << lit << 0x04 << 36 << 31 << 1;
    QTest::newRow("intensity of RGBI") << rgbi << lit << 0x08 << 34 << 40 << 1;
    QTest::newRow("channel past the end") << rgbi << lit << 0x10 << 32 << 0 << 2;
    QTest::newRow("other action") << rgbi << lit << 0x01 << 1 << 0 << 2;
    QTest::newRow("multichannel average") << Types{I, I, W} << Values{10, 20, 31} << 0x02 << 34 << 20 << 1;
    QTest::newRow("white of multichannel") << Types{I, W, W} << Values{0, 5, 9} << 0x04 << 34 << 5 << 1;
    QTest::newRow("single channel off") << Types{I} << Values{0} << 0x01 << 33 << 0 << 1;
}

void TestQDmxIo::conditions()
{
    QFETCH(Types, types);
    QFETCH(Values, values);
    QFETCH(int, mask);
    QFETCH(int, action);
    QFETCH(int, compared);
    QFETCH(int, result);

    QDmxIo io(nullptr, 0);
    shape(io, types, values);
    const QByteArray data = QByteArray(1, 0) + char(mask) + char(0) + char(compared) + QByteArray(6, 0);
    QCOMPARE(int(io.isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(data))), result);
}

void TestQDmxIo::channelTypeValidator()
{
    QDmxIo::EnumChannelType type = QDmxIo::DMX_CH_RED;
    QVERIFY(QDmxIo::validateChannelType(4, type));
    QCOMPARE(type, QDmxIo::DMX_CH_WHITE);
    QTest::ignoreMessage(QtDebugMsg, "Error Bad channel type 5 -> reset to DMX_CH_INTENSITY");
    QVERIFY(!QDmxIo::validateChannelType(5, type));
    QCOMPARE(type, QDmxIo::DMX_CH_INTENSITY);

    // Conditions before the first status, with short data or no byte array.
    QDmxIo io(nullptr, 0);
    QTest::ignoreMessage(QtDebugMsg, "DMXIO was not yet updated");
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondActChannelOn, QVariant(QByteArray(10, 0)))), 2);
    io.setDmxStatus(1, 0);
    QTest::ignoreMessage(QtDebugMsg, "Incomplete condition data for DMXIO");
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondActChannelOn, QVariant(QByteArray(3, 0)))), 2);
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondActChannelOn, QVariant(1))), 2);
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondActChannelOn, QVariant(QByteArray(4, 0)))), 1);
}

void TestQDmxIo::paramBlock()
{
    QDmxIo io(nullptr, 0);
    shape(io, {R, G, B});
    const QByteArray hex("00000001" + DefaultBaseQDmxIo);
    QCOMPARE(paramHexQDmxIo(io), hex);

    QDmxIo back(nullptr, 0);
    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    // The channels are not part of the record.
    QCOMPARE(back.getChannels().size(), 1);
}

void TestQDmxIo::paramBlockFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<int>("left");

    QTest::newRow("no version") << QByteArray::fromHex("00")
                                << QByteArray("Unable to extract version of QDmxIo \"Stage\" parameters !!")
                                << int(QDataStream::ReadPastEnd) << 0;
    QTest::newRow("version 2") << QByteArray::fromHex("00000002" + DefaultBaseQDmxIo)
                               << QByteArray("Version 2 of QDmxIo \"Stage\" parameters not handled !!")
                               << int(QDataStream::ReadCorruptData) << DefaultBaseQDmxIo.size() / 2;
}

void TestQDmxIo::paramBlockFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, warning);
    QFETCH(int, streamStatus);
    QFETCH(int, left);

    QDmxIo io(nullptr, 0);
    io.setIoName(QStringLiteral("Stage"));
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(int(in.device()->bytesAvailable()), left);
}

void TestQDmxIo::masterRecord()
{
    QDmxIo io(nullptr, 0);
    TIn record;
    std::memset(&record, 0, sizeof(record));
    io.fillStructFromObject(&record, nullptr);
    const QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));
    QCOMPARE(bytes.mid(0, 6).toHex(), QByteArray("010000000000"));
    QCOMPARE(bytes.mid(12, 4).toHex(), QByteArray("07001800"));
    QCOMPARE(bytes.mid(36, 13), QByteArray("DMX output 1", 13));

    // The record belongs to the I/O of its number only.
    QDmxIo other(nullptr, 5);
    QVERIFY(!other.setDataFromStruct(&record, nullptr));
    QCOMPARE(other.getIoName(), QStringLiteral("DMX output 6"));
    QDmxIo same(nullptr, 0);
    same.setIoName(QStringLiteral("Stage"));
    QVERIFY(same.setDataFromStruct(&record, nullptr));
    QCOMPARE(same.getIoName(), QStringLiteral("DMX output 1"));
    QCOMPARE(same.getImage(1), quint16(24));
}

AMBERVAULT_TEST_APPLESS(TestQDmxIo)
#include "tst_qdmxio.moc"
