/*
 * Checks MyStatusData, the record of one pushed status message: a frame counter, a type, an
 * address and pairs of index and variant. Helpers build the bytes by hand or with the record's own
 * writer, and the tests read them through the constructor or operator>>. Three outcomes are kept
 * apart: a sound push is read whole, a damaged one gives an empty record or leaves the given one
 * unchanged, and a value of a foreign type or newer version is carried as raw bytes together with
 * the pairs behind it. initTestCase has to register the types first.
 */
#include "core/status/mystatusdata.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/foundation/myzvenum.h"
#include "core/status/myclockstatus.h"
#include "core/status/mycloudstatus.h"
#include "core/status/myemmcstoragestatus.h"
#include "core/status/mypowersupplyiostatus.h"
#include "core/status/mysoundiostatus.h"
#include "core/status/mytempiostatus.h"
#include "core/status/mytoriostatus.h"
#include "core/status/mywindiostatus.h"
#include "core/status/myzvbusgwstatus.h"
#include "core/doorstation/mydoorbirditem.h"
#include "core/io/myrgbwio.h"
#include "core/io/qtempio.h"
#include "core/params/mycardaccessitem.h"
#include "core/project/myappinformation.h"
#include "core/status/myeventlogitem.h"
#include "core/status/myluascriptstatus.h"
#include "core/status/mymodbusregstatus.h"
#include "core/status/myosupdatestatus.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/teststatusios.h"
#include "support/teststatusmaster.h"

#include <QRandomGenerator>
#include <QTimeZone>
#include <QtEndian>
#include <QtTest>

namespace {

using IoStatusList = MyStatusData::IoStatusList;

// Bytes as the master writes them: default stream settings (big-endian,
// doubles for floats).
template <typename... Args>
QByteArray streamedMyStatusData(const Args&... args)
{
    // The arguments follow one another with nothing between them, and each takes the width of its
    // C++ type. That is why callers spell out qint32 or quint8: a plain int in place of a quint8
    // would add three bytes and shift everything after it.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (out << ... << args);
    return bytes;
}

// Head of a version-3 push: version, frame counter, type, address.
QByteArray head3(quint8 counter = 0, qint32 type = 1, quint32 address = 0x01000005)
{
    // 4 + 1 + 4 + 4 = 13 bytes. The caller has to add the pair count as a quint32 and then the
    // pairs, or the push counts as cut short.
    return streamedMyStatusData(qint32(3), counter, type, address);
}

// Uses only the setters, so the result is a record the reader had no part in, fit to compare with
// what the reader gives. The list keeps the order it is given in, which matters to both the bytes
// and the comparison.
MyStatusData make(uchar counter, QBaseIoDefs::TypeIo type, quint32 address, const IoStatusList& list)
{
    MyStatusData data;
    data.setFrameCounter(counter);
    data.setType(type);
    data.setAdrAbsolue(address);
    data.setIoStatusList(list);
    return data;
}

// A relay push: counter 7, type 1, module 0x01000123, I/O 2 on.
const char* const kRelayPushHex = "00000003"  // version
                                  "07"        // frame counter
                                  "00000001"  // type
                                  "01000123"  // absolute address
                                  "00000001"  // pair count
                                  "00000002"  // index
                                  "00000001"  // variant: bool
                                  "00"        // not null
                                  "01";       // true

void verifyEmpty(const MyStatusData& data)
{
    // A failed QCOMPARE returns from this helper only; the failure is recorded, but the calling
    // test runs on.
    QCOMPARE(int(data.getFrameCounter()), 0);
    QCOMPARE(data.getType(), QBaseIoDefs::TypeUnknown);
    QCOMPARE(data.getAdrAbsolue(), quint32(0));
    QVERIFY(data.getIoStatusList().isEmpty());
}


// One value of every kind a master pushes, as the program's own writers write
// it: each record as built and as a status widget shows it, the record lists,
// the DMX channel list, a temperature sensor's single values, the other
// records the modules merge, the shared enumerations and plain values.
void addPushedValueRows()
{
    // everyPushedValueIsReadWhole() and everyPushedValueCutShortIsRefused() both take their rows
    // from here, so one row for a new kind of value tests it whole and cut at each byte.
    QTest::addColumn<QVariant>("value");
    const auto row = [](const char* name, const QVariant& value) { QTest::newRow(name) << value; };

    row("MyClockStatus as built", QVariant::fromValue(MyClockStatus()));
    row("MyCloudStatus as built", QVariant::fromValue(MyCloudStatus()));
    row("MyCpuStatus as built", QVariant::fromValue(MyCpuStatus()));
    row("MyXhumoComboIoStatus as built", QVariant::fromValue(MyXhumoComboIoStatus()));
    row("MyZvBusGwStatus as built", QVariant::fromValue(MyZvBusGwStatus()));
    row("MyDimIoStatus as built", QVariant::fromValue(MyDimIoStatus()));
    row("MyXseluIoStatus as built", QVariant::fromValue(MyXseluIoStatus()));
    row("MyElecIoStatus as built", QVariant::fromValue(MyElecIoStatus()));
    row("MyEmmcStorageStatus as built", QVariant::fromValue(MyEmmcStorageStatus()));
    row("MyBvokIoStatus as built", QVariant::fromValue(MyBvokIoStatus()));
    row("MyLuaScriptStatus as built", QVariant::fromValue(MyLuaScriptStatus()));
    row("MyMemStatus as built", QVariant::fromValue(MyMemStatus()));
    row("MyModbusRegStatus as built", QVariant::fromValue(MyModbusRegStatus()));
    row("MyOsUpdateStatus as built", QVariant::fromValue(MyOsUpdateStatus()));
    row("MyPowerSupplyIoStatus as built", QVariant::fromValue(MyPowerSupplyIoStatus()));
    row("MySoundIoStatus as built", QVariant::fromValue(MySoundIoStatus()));
    row("MyTempIoStatus as built", QVariant::fromValue(MyTempIoStatus()));
    row("MyTorIoStatus as built", QVariant::fromValue(MyTorIoStatus()));
    row("MyWindIoStatus as built", QVariant::fromValue(MyWindIoStatus()));

    // The sample helper lists the types it handles, so a type added there gets a row without a
    // change here. The text behind qPrintable() lives until the end of the statement, which covers
    // the newRow() call.
    for (QBaseIoDefs::TypeIo type : TestStatusIos::handledTypes()) {
        const QVariant value = TestStatusIos::sampleValue(type);
        QTest::newRow(qPrintable(QStringLiteral("value of I/O type %1").arg(int(type)))) << value;
    }
    for (QBaseIoDefs::TypeIo type : TestStatusMaster::handledTypes()) {
        const QVariant value = TestStatusMaster::sampleValue(type);
        QTest::newRow(qPrintable(QStringLiteral("value of object type %1").arg(int(type)))) << value;
    }

    MyModbusRegStatus reg;
    reg.setAddress(40001);
    reg.setValue(1234);
    // A filled element in front of an untouched one: the reader must find the exact end of the
    // first to land on the second.
    row("QList<MyModbusRegStatus>", QVariant::fromValue(QList<MyModbusRegStatus>{reg, MyModbusRegStatus()}));
    MyLuaScriptStatus script;
    script.setInErrorStr(QStringLiteral("line 3: attempt to index a nil value"));
    row("QList<MyLuaScriptStatus>", QVariant::fromValue(QList<MyLuaScriptStatus>{script, MyLuaScriptStatus()}));
    row("QList<MyDmxChannelData> of three channels",
        TestStatusIos::dmxChannels({{255, {}}, {0, MyDmxChannelData::DmxStateColorCycle}, {17, {}}}));
    // Without channels the value is just a count of 0, the shortest form a list can have.
    row("QList<MyDmxChannelData> empty", QVariant::fromValue(QList<MyDmxChannelData>()));

    row("MyHeatingSetPointType", QVariant::fromValue(MyHeatingSetPointType{21.5}));
    row("MyCoolingSetPointType", QVariant::fromValue(MyCoolingSetPointType{25.0}));
    row("MyModeTemperatureType", QVariant::fromValue(MyModeTemperatureType{MyZvEnum::ModeComfort}));
    // A mode nobody has set is a value of its own and must come back unset; the same goes for the
    // regulation mode and the full update below.
    row("MyModeTemperatureType unset", QVariant::fromValue(MyModeTemperatureType()));
    row("MyModeRegulType", QVariant::fromValue(MyModeRegulType{MyZvEnum::ModeCool}));
    row("MyModeRegulType unset", QVariant::fromValue(MyModeRegulType()));
    row("MytemperatureUpdateType", QVariant::fromValue(MytemperatureUpdateType{19.75}));
    row("MyTemperatureUpdateRawType", QVariant::fromValue(MyTemperatureUpdateRawType{-3.25}));
    MytemperatureFullUpdateType full;
    // The five temperatures all differ, so a reader that mixed up two fields would write other
    // bytes back.
    full.finalTemperature = 20.5;
    full.currentHeatingSetPoint = 21.0;
    full.currentCoolingSetPoint = 24.0;
    full.profileHeatingSetPoint = 20.0;
    full.profileCoolingSetPoint = 26.0;
    full.modeTemperature = MyZvEnum::ModeAuto;
    full.modeRegulation = MyZvEnum::ModeHeat;
    row("MytemperatureFullUpdateType", QVariant::fromValue(full));
    row("MytemperatureFullUpdateType unset", QVariant::fromValue(MytemperatureFullUpdateType()));

    MyRgbwUpdateType rgbw;
    rgbw.red = 255;
    rgbw.green = 128;
    rgbw.white = 9;
    rgbw.stateFlags = MyRgbwUpdateType::StateColorCycle;
    row("MyRgbwUpdateType", QVariant::fromValue(rgbw));
    row("MyDoorBirdItem as built", QVariant::fromValue(MyDoorBirdItem()));
    MyDoorBirdItem station;
    station.setHostName(QStringLiteral("bha-1CCAE3700000"));
    station.setIp(QHostAddress(QStringLiteral("127.0.0.1")));
    station.setPort(80);
    station.setListOfRelay({QStringLiteral("1"), QStringLiteral("2")});
    row("MyDoorBirdItem", QVariant::fromValue(station));
    row("MyCardAccessItem as built", QVariant::fromValue(MyCardAccessItem()));
    MyCardAccessItem card;
    card.setId(QByteArray::fromHex("04a1b2c3d4e5f6"));
    card.setName(QStringLiteral("Front door card"));
    row("MyCardAccessItem", QVariant::fromValue(card));
    row("MyEventLogItem as built", QVariant::fromValue(MyEventLogItem()));
    MyEventLogItem event;
    event.setSeen(true);
    event.setRelatedIoIndex({2, 5});
    event.setData(QByteArray("Filter to be replaced"));
    event.setTimestamp(1700000000);
    row("MyEventLogItem", QVariant::fromValue(event));
    row("MyTempProfileItem as built", QVariant::fromValue(MyTempProfileItem()));
    MyTempProfileItem profile;
    profile.setId(3);
    profile.setName(QStringLiteral("Week days"));
    // The band is a record with a version of its own inside the profile, so this row also covers
    // nested records.
    MyTempPlageItem morning;
    morning.setTemperature(21.0);
    morning.setTimeBegin(QTime(6, 30));
    profile.setPlages({morning});
    profile.setLastProfileUpdateTime(QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC));
    row("MyTempProfileItem", QVariant::fromValue(profile));

    row("MyZvEnum::InputPushStatus", QVariant::fromValue(MyZvEnum::DEB_COURT));
    row("MyZvEnum::StatusType", QVariant::fromValue(MyZvEnum::StatusTempSensors));
    row("MyZvEnum::ModeTemperature", QVariant::fromValue(MyZvEnum::ModeComfort));
    row("MyZvEnum::ModeRegulation", QVariant::fromValue(MyZvEnum::ModeHeat));
    row("MyZvEnum::GestureType", QVariant::fromValue(MyZvEnum::GestureType(1)));
    row("MyZvEnum::DoorStationStatus", QVariant::fromValue(MyZvEnum::DoorStationStatus(2)));
    // The flag sets combine two bits each: 0x11 is 0x10 and 0x01, 0x21 is 0x20 and 0x01, 0x82 is
    // 0x80 and 0x02. All of them have to come back as one number.
    row("MyZvEnum::DoorStationStatuses", QVariant::fromValue(MyZvEnum::DoorStationStatuses(0x11)));
    row("MyZvEnum::ScreenMenuType", QVariant::fromValue(MyZvEnum::ScreenMenuType(4)));
    row("MyZvEnum::ScreenMenuTypes", QVariant::fromValue(MyZvEnum::ScreenMenuTypes(0x21)));
    row("MyZvEnum::ScreenSpecialPopupType", QVariant::fromValue(MyZvEnum::ScreenSpecialPopupType(8)));
    row("MyZvEnum::ScreenSpecialPopupTypes", QVariant::fromValue(MyZvEnum::ScreenSpecialPopupTypes(0x82)));
    row("MyZvEnum::ElecPhaseNumber", QVariant::fromValue(MyZvEnum::ElecPhaseL1));

    row("flag", QVariant(true));
    // fromValue() keeps the narrow type. Passed straight to QVariant, a quint8 or quint16 would
    // become an int, and the row would test another kind of value.
    row("8-bit value", QVariant::fromValue(quint8(200)));
    row("16-bit value", QVariant::fromValue(quint16(320)));
    row("unsigned value", QVariant(7u));
    row("floating-point value", QVariant(45.27));
}

// A push of value for I/O 3 of a module, as the program writes it.
QByteArray pushOf(const QVariant& value)
{
    // One pair only, so the variant starts after 13 bytes of head, 4 of count and 4 of index.
    // everyPushedValueCutShortIsRefused() relies on this layout.
    return streamedMyStatusData(make(6, QBaseIoDefs::TypeUnknown, 0x34000301, {{3, value}}));
}
// A push read from its bytes, or from a stream that must be read to its end
// without an error (readWhole).
MyStatusData readPush(const QByteArray& bytes, bool fromBytes, bool& readWhole)
{
    // With fromBytes there is no stream to ask, so the flag just stays true, and the caller learns
    // of a failed read from the fields, which are then those of an empty record.
    readWhole = true;
    if (fromBytes)
        return MyStatusData(bytes);
    MyStatusData data;
    QDataStream in(bytes);
    in >> data;
    readWhole = in.status() == QDataStream::Ok && in.atEnd();
    return data;
}

} // namespace

// Several tests read the same bytes both through the constructor and through operator>>, because
// the two differ after a failure: the constructor yields an empty record, while the operator
// leaves the record it was given as it was.
class TestMyStatusData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void readFromBytes_data();
    void readFromBytes();
    void version2KeepsFrameCounter();

    void damagedBytes_data();
    void damagedBytes();
    void everyTruncationGivesEmptyRecord();
    void failedReadLeavesRecordAsItWas();
    void randomTailsNeverCrash();

    void writesVersion3();
    void roundTrip_data();
    void roundTrip();

    void comparison_data();
    void comparison();

    void copyRules();

    void registration();
    void registersCarriedRecordsInMastersOrder();
    void carriesClockStatus();
    void carriesSharedEnumerations_data();
    void carriesSharedEnumerations();
    void hostileDateAndTimeValues_data();
    void hostileDateAndTimeValues();
    void everyPushedValueIsReadWhole_data();
    void everyPushedValueIsReadWhole();
    void everyPushedValueCutShortIsRefused_data();
    void everyPushedValueCutShortIsRefused();
    void recordOfANewerVersionIsCarried_data();
    void recordOfANewerVersionIsCarried();
    void recordWithoutAVersionCostsThePush_data();
    void recordWithoutAVersionCostsThePush();
    void unknownValueInAPushIsKept_data();
    void unknownValueInAPushIsKept();
    void valueOfAnUnknownTypeKeepsTheRest_data();
    void valueOfAnUnknownTypeKeepsTheRest();
};

void TestMyStatusData::initTestCase()
{
    // Names and stream operators are registered for the whole process, so one call serves all
    // slots. registersCarriedRecordsInMastersOrder() later checks the ids this call led to.
    MyStatusData::registerMetaType();
}

void TestMyStatusData::readFromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QBaseIoDefs::TypeIo>("type");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<IoStatusList>("list");

    QTest::newRow("relay push, byte for byte")
        << QByteArray::fromHex(kRelayPushHex) << 7 << QBaseIoDefs::TypeTorIo << quint32(0x01000123)
        << IoStatusList{{2, QVariant(true)}};

    // The indexes are 0, 5, -1 and 9: plain signed numbers that need not follow on, with a
    // negative one taken as it is. 255 is the highest value the one-byte frame counter can hold.
    QTest::newRow("plain values of several kinds")
        << streamedMyStatusData(qint32(3), quint8(255), qint32(8), quint32(0x08ABCDEF), quint32(4),
                    qint32(0), QVariant(42), qint32(5), QVariant(21.5f), qint32(-1),
                    QVariant(QString("x")), qint32(9), QVariant::fromValue(quint16(1200)))
        << 255 << QBaseIoDefs::TypeTempIo << quint32(0x08ABCDEF)
        << IoStatusList{{0, QVariant(42)}, {5, QVariant(21.5f)}, {-1, QVariant(QString("x"))},
                        {9, QVariant::fromValue(quint16(1200))}};

    QTest::newRow("clock push without pairs")
        << streamedMyStatusData(qint32(3), quint8(1), qint32(45), quint32(0x2D000001), quint32(0))
        << 1 << QBaseIoDefs::TypeHorlObj << quint32(0x2D000001) << IoStatusList{};

    // Version 2 has no frame counter; the type follows the version directly. The constructor
    // starts from an empty record, so the counter is 0 here.
    QTest::newRow("version 2 variable push")
        << streamedMyStatusData(qint32(2), qint32(16), quint32(0x10000009), quint32(1), qint32(0), QVariant(1u))
        << 0 << QBaseIoDefs::TypeVarObj << quint32(0x10000009) << IoStatusList{{0, QVariant(1u)}};

    // Were the invalid variant dropped, the list would be shorter than the count in the push and
    // index 4 would be lost.
    QTest::newRow("invalid variant is a value like any other")
        << (head3(3) + streamedMyStatusData(quint32(1), qint32(4), QVariant()))
        << 3 << QBaseIoDefs::TypeTorIo << quint32(0x01000005) << IoStatusList{{4, QVariant()}};

    // 200 is neither refused nor turned into TypeUnknown, so the record can be passed on with the
    // type it came with.
    QTest::newRow("type outside the known ones is carried as is")
        << streamedMyStatusData(qint32(3), quint8(0), qint32(200), quint32(1), quint32(0))
        << 0 << static_cast<QBaseIoDefs::TypeIo>(200) << quint32(1) << IoStatusList{};
}

void TestMyStatusData::readFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, counter);
    QFETCH(QBaseIoDefs::TypeIo, type);
    QFETCH(quint32, address);
    QFETCH(IoStatusList, list);

    const MyStatusData data(bytes);
    QCOMPARE(int(data.getFrameCounter()), counter);
    QCOMPARE(data.getType(), type);
    QCOMPARE(data.getAdrAbsolue(), address);
    // Compared before the loop, since at() must not be asked for a pair that is not there.
    QCOMPARE(data.getIoStatusList().size(), list.size());
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(data.getIoStatusList().at(i).first, list.at(i).first);
        // QVariant's == converts between number types, so an int 1200 would equal the quint16 1200
        // that was sent. The type is therefore compared separately, ahead of the value.
        QCOMPARE(data.getIoStatusList().at(i).second.userType(), list.at(i).second.userType());
        QCOMPARE(data.getIoStatusList().at(i).second, list.at(i).second);
    }
}

void TestMyStatusData::version2KeepsFrameCounter()
{
    MyStatusData data;
    // The record already has a counter of 9. Version 2 sends none, so operator>> leaves this field
    // alone while it replaces type, address and list.
    data.setFrameCounter(9);
    QDataStream in(streamedMyStatusData(qint32(2), qint32(1), quint32(0x01000001), quint32(1), qint32(0), QVariant(false)));
    in >> data;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(int(data.getFrameCounter()), 9);
    QCOMPARE(data.getType(), QBaseIoDefs::TypeTorIo);
    QCOMPARE(data.getAdrAbsolue(), quint32(0x01000001));
    QCOMPARE(data.getIoStatusList(), (IoStatusList{{0, QVariant(false)}}));
}

void TestMyStatusData::damagedBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("logType");  // -1: no line expected
    QTest::addColumn<QByteArray>("logLine");
    QTest::addColumn<int>("status");

    // QtDebugMsg is 0, so "no line" needs a number outside the message types.
    const int none = -1;
    const int debug = QtDebugMsg;
    const QByteArray noLine;
    const int pastEnd = QDataStream::ReadPastEnd;
    const int corrupt = QDataStream::ReadCorruptData;
    // Head, a count of 1 and index 0, 21 bytes in all. The rows that use it add only the variant,
    // damaged at the point they are about.
    const QByteArray oneValue = head3() + streamedMyStatusData(quint32(1), qint32(0));

    QTest::newRow("empty") << QByteArray() << none << noLine << pastEnd;
    QTest::newRow("three bytes") << QByteArray::fromHex("000000") << none << noLine << pastEnd;
    QTest::newRow("version 1")
        << streamedMyStatusData(qint32(1), qint32(1), quint32(1), quint32(0)) << debug
        << QByteArray("Version 1 of MyStatusData is broken and not handled") << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 7")
        << streamedMyStatusData(qint32(7), quint8(1), qint32(1), quint32(1), quint32(0)) << debug
        << QByteArray("Version of MyStatusData not handled 7") << int(QDataStream::ReadCorruptData);
    // ffffffff is -1 as a signed version; the log line shows the same 32 bits unsigned, as
    // 4294967295.
    QTest::newRow("version -1, shown unsigned")
        << QByteArray::fromHex("ffffffff00") << debug
        << QByteArray("Version of MyStatusData not handled 4294967295") << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 0 of random bytes")
        << QByteArray::fromHex("00000000deadbeef") << debug
        << QByteArray("Version of MyStatusData not handled 0") << int(QDataStream::ReadCorruptData);
    QTest::newRow("cut after the type") << streamedMyStatusData(qint32(3), quint8(1), qint32(1)) << none << noLine << pastEnd;
    QTest::newRow("version 2 cut in the address") << streamedMyStatusData(qint32(2), qint32(1), quint16(1)) << none << noLine << pastEnd;
    QTest::newRow("cut in the count") << (head3() + streamedMyStatusData(quint16(0))) << none << noLine << pastEnd;
    // The count claims 4294967295 pairs and one is there. The result is the same ReadPastEnd as
    // for a plain cut, so the count is treated as a claim that the data has to bear out.
    QTest::newRow("count beyond the data")
        << (head3() + streamedMyStatusData(quint32(0xFFFFFFFF), qint32(0), QVariant(true))) << none << noLine << pastEnd;
    // The text makes this single pair 4 + 5 + 4 + 52 = 65 bytes long, while a pair with a bool
    // takes 10. Two pairs would fit the size, so the gap shows only when the second one is due.
    QTest::newRow("two pairs announced, one sent")
        << (head3() + streamedMyStatusData(quint32(2), qint32(0), QVariant(QString("enough bytes for two pairs"))))
        << none << noLine << pastEnd;
    QTest::newRow("cut inside a value")
        << (oneValue + streamedMyStatusData(quint32(QMetaType::Int), qint8(0), quint16(1))) << none << noLine << pastEnd;
    // The length promises 200 bytes, which is 100 characters, and two bytes follow.
    QTest::newRow("cut inside a text")
        << (oneValue + streamedMyStatusData(quint32(QMetaType::QString), qint8(0), quint32(200), quint16(0x41)))
        << none << noLine << pastEnd;
    // QDataStream writes a null byte array as the length 0xFFFFFFFF. Nothing is cut off here;
    // there is simply no name, so the status is ReadCorruptData and not ReadPastEnd.
    QTest::newRow("null record name")
        << (oneValue + streamedMyStatusData(quint32(QMetaType::User), qint8(0), quint32(0xFFFFFFFF))) << none << noLine << corrupt;
    // All 100000 bytes are present, so the length itself is the reason for the refusal; comparing
    // it with the bytes left would not be enough.
    QTest::newRow("record name longer than any name")
        << (oneValue + streamedMyStatusData(quint32(QMetaType::User), qint8(0), quint32(100000)) + QByteArray(100000, 'A'))
        << none << noLine << corrupt;
    QTest::newRow("record name cut short")
        << (oneValue + streamedMyStatusData(quint32(QMetaType::User), qint8(0), quint32(40)) + QByteArray("MyTorIo"))
        << none << noLine << pastEnd;
    // The name is one that a push carries, so the read gets as far as the list, which announces
    // 2147483647 elements with no byte behind the count.
    QTest::newRow("record list announcing more than is left")
        << (oneValue + streamedMyStatusData(quint32(QMetaType::User), qint8(0), "QList<MyTorIoStatus>", quint32(0x7FFFFFFF)))
        << none << noLine << pastEnd;
    QTest::newRow("variant list with a huge count")
        << (oneValue + streamedMyStatusData(quint32(QMetaType::QVariantList), qint8(0), quint32(0x7FFFFFFF))) << none
        << noLine << corrupt;
    QTest::newRow("picture, which needs a GUI application")
        << (oneValue + streamedMyStatusData(quint32(QMetaType::QPixmap), qint8(0), quint32(0))) << none << noLine << corrupt;
    QTest::newRow("unknown built-in type id")
        << (oneValue + streamedMyStatusData(quint32(999), qint8(0))) << none << noLine << corrupt;
}

void TestMyStatusData::damagedBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, logType);
    QFETCH(QByteArray, logLine);
    QFETCH(int, status);

    // Covers a single line and fails the test if that line does not come. Each of the two reads
    // logs once, so the expectation is set again before the second.
    if (logType >= 0)
        QTest::ignoreMessage(QtMsgType(logType), logLine.constData());
    verifyEmpty(MyStatusData(bytes));

    MyStatusData data;
    QDataStream in(bytes);
    if (logType >= 0)
        QTest::ignoreMessage(QtMsgType(logType), logLine.constData());
    in >> data;
    QCOMPARE(int(in.status()), status);
    verifyEmpty(data);
}

void TestMyStatusData::everyTruncationGivesEmptyRecord()
{
    // The push is 67 bytes long: 13 of head, 4 of count, then pairs of 10, 23 and 17 bytes. A cut
    // at 27 falls exactly behind the first pair and still has to give an empty record, not one
    // with a single value.
    const QByteArray full = head3(5, 8, 0x08000010)
        + streamedMyStatusData(quint32(3), qint32(0), QVariant(true), qint32(1), QVariant(QString("salon")),
                   qint32(2), QVariant(19.5f));
    // Makes sure that the uncut push is sound; otherwise the loop would pass for the wrong reason.
    QCOMPARE(MyStatusData(full).getIoStatusList().size(), 3);

    for (int size = 0; size < full.size(); ++size) {
        const MyStatusData data(full.left(size));
        QVERIFY2(data == MyStatusData(), qPrintable(QString("cut at %1 bytes").arg(size)));
    }
}

void TestMyStatusData::failedReadLeavesRecordAsItWas()
{
    const MyStatusData before = make(4, QBaseIoDefs::TypeDimIo, 0x03000002, {{1, QVariant(80)}});
    MyStatusData data = before;
    // Head and first pair are complete, so counter 9, the new type and one value have been read by
    // the time the second pair turns out to be missing. None of it may show in data, so a reader
    // can fill the record only after the last pair.
    QDataStream in(head3(9, 1, 0x01000001) + streamedMyStatusData(quint32(2), qint32(0), QVariant(true)));
    in >> data;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(data, before);
}

void TestMyStatusData::randomTailsNeverCrash()
{
    // The fixed seed gives the same 3000 pushes on each run, so the round number in a failure
    // message is enough to get the push back.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 3000; ++round) {
        // The upper bound is excluded, so a tail has 1 to 63 bytes.
        QByteArray tail(int(random.bounded(1, 64)), '\0');
        for (char& byte : tail)
            byte = char(random.bounded(256));
        // Keep most type ids small so the tail reaches the value readers.
        if (tail.size() >= 8 && round % 2 == 0)
            tail.replace(4, 4, streamedMyStatusData(quint32(random.bounded(40))));
        // The tail starts with the index of the first pair, so the bytes 4 to 7 replaced above are
        // the type id of its variant, now 0 to 39. The count is 0 to 3; with 0 the tail is just
        // left over and the read succeeds.
        const QByteArray bytes = head3() + streamedMyStatusData(quint32(random.bounded(4))) + tail;

        MyStatusData data;
        QDataStream in(bytes);
        in >> data;
        // A read that ends well may give any content. Only after a failure is there something to
        // compare, as the record then has to be still empty.
        if (in.status() != QDataStream::Ok)
            QVERIFY2(data == MyStatusData(), qPrintable("round " + QString::number(round)));
    }
}

void TestMyStatusData::writesVersion3()
{
    const MyStatusData data = make(7, QBaseIoDefs::TypeTorIo, 0x01000123, {{2, QVariant(true)}});
    // The same text is the input of the first row in readFromBytes_data(), so writer and reader
    // are held to one fixed form and not just to each other.
    QCOMPARE(streamedMyStatusData(data).toHex(), QByteArray(kRelayPushHex));

    // A float value takes 8 bytes under the default precision.
    const MyStatusData level = make(0, QBaseIoDefs::TypeAnalogInputIo, 1, {{0, QVariant(1.5f)}});
    // Type 57 is 39 in hex, and 26 is 38, the id of QMetaType::Float. The id still says float
    // although 1.5 follows as an 8-byte double, so the reader can give back the type that was
    // sent.
    QCOMPARE(streamedMyStatusData(level).toHex(),
             QByteArray("00000003" "00" "00000039" "00000001" "00000001" "00000000"
                        "00000026" "00" "3ff8000000000000"));
}

// Push-buttons, remote keys and shutters push the shared enumerations and
// event pairs, named as registered or as the framework names the pair: a push
// of them is read whole, with its values.
void TestMyStatusData::carriesSharedEnumerations_data()
{
    QTest::addColumn<bool>("registeredNames");
    QTest::newRow("framework names") << false;
    QTest::newRow("registered names") << true;
}

void TestMyStatusData::carriesSharedEnumerations()
{
    QFETCH(bool, registeredNames);
    const MyZvEnum::InputPushStatusEvent push(MyZvEnum::DEB_LONG, true);
    const MyZvEnum::TelecoPushStatusEvent key(MyZvEnum::FIN_COURT, 17);
    const MyStatusData sent = make(4, QBaseIoDefs::TypeInputIo, 0x02000010,
                                   {{0, QVariant::fromValue(push)},
                                    {1, QVariant::fromValue(key)},
                                    {2, QVariant::fromValue(MyZvEnum::NepoGoingDown)}});
    QByteArray bytes = streamedMyStatusData(sent);
    if (registeredNames) {
        // A type name travels as a length followed by the text and its closing zero. Searching for
        // and replacing the two together keeps the length right, as the two spellings differ in
        // size.
        const auto named = [](const QByteArray& name) { return streamedMyStatusData(name.constData()); };
        for (const auto& names : {qMakePair(QByteArray("QPair<MyZvEnum::InputPushStatus,bool>"),
                                            QByteArray("MyZvEnum::InputPushStatusEvent")),
                                  qMakePair(QByteArray("QPair<MyZvEnum::InputPushStatus,int>"),
                                            QByteArray("MyZvEnum::TelecoPushStatusEvent"))}) {
            // If the framework spelled the pair differently, the replace would do nothing and this
            // row would quietly test the same bytes as the other one.
            QVERIFY(bytes.contains(named(names.first)));
            bytes.replace(named(names.first), named(names.second));
        }
    }
    QDataStream in(bytes);
    MyStatusData back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    const IoStatusList& values = back.getIoStatusList();
    // Checked first, because the at() calls below need all three pairs.
    QCOMPARE(values.size(), 3);
    QCOMPARE(values.at(0).second.value<MyZvEnum::InputPushStatusEvent>(), push);
    QCOMPARE(values.at(1).second.value<MyZvEnum::TelecoPushStatusEvent>(), key);
    QCOMPARE(values.at(2).second.value<MyZvEnum::NepoOutputStatus>(), MyZvEnum::NepoGoingDown);
}

void TestMyStatusData::roundTrip_data()
{
    QTest::addColumn<MyStatusData>("data");
    // The indexes run 0, 1, 7, 3, 4 and must come back in that order. The byte array is given its
    // length of 2, since it begins with a zero that would end it as a C string.
    QTest::newRow("plain values") << make(200, QBaseIoDefs::TypeTempIo, 0x08FFFFFF,
                                          {{0, QVariant(true)}, {1, QVariant(-12)}, {7, QVariant(22.25)},
                                           {3, QVariant(QString("Living room"))},
                                           {4, QVariant(QByteArray("\x00\x01", 2))}});
    // The allow-list's records, alone and as lists, read by their cached ids.
    QTest::newRow("carried record and record list")
        << make(9, QBaseIoDefs::TypeTorIo, 0x06000003,
                {{0, QVariant::fromValue(MyTorIoStatus())},
                 {1, QVariant::fromValue(QList<MyTorIoStatus>{MyTorIoStatus(), MyTorIoStatus()})},
                 {2, QVariant(7)}});
}

void TestMyStatusData::roundTrip()
{
    QFETCH(MyStatusData, data);
    QDataStream in(streamedMyStatusData(data));
    MyStatusData back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    // Equal values can still have different types here, because the variants compare by value; the
    // loop below compares the types as well.
    QCOMPARE(back, data);
    for (int i = 0; i < data.getIoStatusList().size(); ++i)
        QCOMPARE(back.getIoStatusList().at(i).second.userType(), data.getIoStatusList().at(i).second.userType());
}

void TestMyStatusData::comparison_data()
{
    QTest::addColumn<MyStatusData>("a");
    QTest::addColumn<MyStatusData>("b");
    QTest::addColumn<bool>("equal");

    const IoStatusList list{{0, QVariant(true)}, {1, QVariant(50)}};
    // Left side of every row but the one with empty records. Each unequal record changes one thing
    // only, so a row name says what the comparison missed.
    const MyStatusData base = make(3, QBaseIoDefs::TypeDimIo, 0x03000001, list);

    QTest::newRow("same fields") << base << make(3, QBaseIoDefs::TypeDimIo, 0x03000001, list) << true;
    QTest::newRow("empty records") << MyStatusData() << MyStatusData() << true;
    QTest::newRow("frame counter") << base << make(4, QBaseIoDefs::TypeDimIo, 0x03000001, list) << false;
    QTest::newRow("type") << base << make(3, QBaseIoDefs::TypeTorIo, 0x03000001, list) << false;
    QTest::newRow("address") << base << make(3, QBaseIoDefs::TypeDimIo, 0x03000002, list) << false;
    QTest::newRow("one pair more")
        << base << make(3, QBaseIoDefs::TypeDimIo, 0x03000001, list + IoStatusList{{2, QVariant(0)}}) << false;
    QTest::newRow("index")
        << base << make(3, QBaseIoDefs::TypeDimIo, 0x03000001, {{0, QVariant(true)}, {2, QVariant(50)}}) << false;
    QTest::newRow("value")
        << base << make(3, QBaseIoDefs::TypeDimIo, 0x03000001, {{0, QVariant(true)}, {1, QVariant(51)}}) << false;
    // Same pairs, other order: the list is compared position by position and not as a set of
    // indexes.
    QTest::newRow("order of pairs")
        << base << make(3, QBaseIoDefs::TypeDimIo, 0x03000001, {{1, QVariant(50)}, {0, QVariant(true)}}) << false;
    // An int 50 and an unsigned 50 are different types, but QVariant compares numbers by value, so
    // the records count as equal.
    QTest::newRow("values the variant comparison finds equal")
        << base << make(3, QBaseIoDefs::TypeDimIo, 0x03000001, {{0, QVariant(true)}, {1, QVariant(50u)}}) << true;
}

void TestMyStatusData::comparison()
{
    QFETCH(MyStatusData, a);
    QFETCH(MyStatusData, b);
    QFETCH(bool, equal);

    QCOMPARE(a == b, equal);
    // Asked from both sides, so that a list which only begins like the other one cannot pass in
    // one direction.
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
    // The pointer form compares the record pointed to, not the address. Null equals nothing, not
    // even an empty record.
    QCOMPARE(a == &b, equal);
    QCOMPARE(a == static_cast<const MyStatusData*>(nullptr), false);
    // Holds only if the record's comparison is registered with the meta-type system; Qt 5 would
    // otherwise compare the addresses of the two copies.
    QCOMPARE(QVariant::fromValue(a) == QVariant::fromValue(b), equal);
}

void TestMyStatusData::copyRules()
{
    const MyStatusData original = make(11, QBaseIoDefs::TypeWindIo, 0x29000004, {{0, QVariant(3)}});

    MyStatusData copied(original);
    QCOMPARE(copied, original);
    MyStatusData fromPointer(&original);
    QCOMPARE(fromPointer, original);
    // Building from null gives an empty record, whereas assigning null, further down, changes
    // nothing.
    QCOMPARE(MyStatusData(static_cast<const MyStatusData*>(nullptr)), MyStatusData());

    MyStatusData assigned;
    assigned = original;
    QCOMPARE(assigned, original);
    MyStatusData assignedFromPointer;
    assignedFromPointer = &original;
    QCOMPARE(int(assignedFromPointer.getFrameCounter()), 11);
    QCOMPARE(assignedFromPointer.getType(), QBaseIoDefs::TypeWindIo);
    QCOMPARE(assignedFromPointer.getAdrAbsolue(), quint32(0x29000004));
    QCOMPARE(assignedFromPointer.getIoStatusList(), original.getIoStatusList());

    // The target already holds the values of original, so a null that cleared it would show at
    // once.
    assignedFromPointer = static_cast<const MyStatusData*>(nullptr);
    QCOMPARE(assignedFromPointer, original);
    // Assigning a record from its own address must not empty the list before it has been copied.
    assignedFromPointer = &assignedFromPointer;
    QCOMPARE(assignedFromPointer, original);

    // Copies are values: changing one leaves the other alone.
    copied.appendStatusItem({1, QVariant(4)});
    // With the appended pair this changes both a plain field and the list, whose storage Qt shares
    // between copies until one of them is written to.
    copied.setFrameCounter(12);
    QCOMPARE(original.getIoStatusList().size(), 1);
    QCOMPARE(int(original.getFrameCounter()), 11);
    QCOMPARE(copied.getIoStatusList().last(), (QPair<int, QVariant>(1, QVariant(4))));
}

void TestMyStatusData::registration()
{
    QCOMPARE(QByteArray(MyStatusData::metatypeName()), QByteArray("MyStatusData"));
    const int id = QMetaType::type("MyStatusData");
    QCOMPARE(id, qMetaTypeId<MyStatusData>());

    // Each entry holds a type's spelling and the id of the C++ type, so the loop shows that text
    // and type lead to the same registration.
    const QList<QPair<const char*, int>> forms{
        {"MyStatusData *", qMetaTypeId<MyStatusData*>()},
        {"QSharedPointer<MyStatusData>", qMetaTypeId<QSharedPointer<MyStatusData>>()},
        {"const MyStatusData *", qMetaTypeId<const MyStatusData*>()},
        {"QList<MyStatusData>", qMetaTypeId<QList<MyStatusData>>()},
        {"QList<MyStatusData *>", qMetaTypeId<QList<MyStatusData*>>()},
        {"QList<QSharedPointer<MyStatusData>>", qMetaTypeId<QList<QSharedPointer<MyStatusData>>>()},
    };
    for (const auto& form : forms)
        QCOMPARE(QMetaType::type(QMetaObject::normalizedType(form.first)), form.second);

    // Calling it again must not lead to a new id, since variants and caches refer to a type by the
    // id they met first.
    MyStatusData::registerMetaType();
    QCOMPARE(QMetaType::type("MyStatusData"), id);

    // Stream operators are in place for the record and its plain list.
    const MyStatusData data = make(1, QBaseIoDefs::TypeTorIo, 0x01000001, {{0, QVariant(true)}});
    const QVariant single = QVariant::fromValue(data);
    const QVariant list = QVariant::fromValue(QList<MyStatusData>{data, MyStatusData()});
    // A variant with a user type writes its head, the type name and then the value through the
    // operators registered for that type; without them neither value could come back.
    const QByteArray bytes = streamedMyStatusData(single, list);
    QVERIFY(bytes.contains("MyStatusData"));
    QDataStream in(bytes);
    QVariant singleBack;
    QVariant listBack;
    in >> singleBack >> listBack;
    QCOMPARE(in.status(), QDataStream::Ok);
    // The id in the stream is the general one for user types, so the reader gets this one by
    // looking up the name.
    QCOMPARE(singleBack.userType(), id);
    QCOMPARE(singleBack.value<MyStatusData>(), data);
    QCOMPARE(listBack.value<QList<MyStatusData>>(), (QList<MyStatusData>{data, MyStatusData()}));
}

void TestMyStatusData::registersCarriedRecordsInMastersOrder()
{
    // Ids are handed out in registration order; initTestCase registered them.
    const char* const order[] = {
        "MyClockStatus",     "MyCloudStatus",    "MyCpuStatus",          "MyXhumoComboIoStatus",
        "MyZvBusGwStatus",   "MyDimIoStatus",    "MyXseluIoStatus",      "MyElecIoStatus",
        "MyEmmcStorageStatus", "MyBvokIoStatus", "MyLuaScriptStatus",    "MyMemStatus",
        "MyModbusRegStatus", "MyOsUpdateStatus", "MyPowerSupplyIoStatus", "MySoundIoStatus",
        "MyTempIoStatus",    "MyTorIoStatus",    "MyWindIoStatus",
    };
    // QMetaType::type() gives 0 for an unknown name. Starting from 0 thus makes the first name
    // prove that it is registered, and a missing name later in the list fails the same comparison.
    int previous = 0;
    for (const char* name : order) {
        const int id = QMetaType::type(name);
        // An id stays with the first registration of a name. Registering one of these types
        // earlier, ahead of the others, would therefore break the order.
        QVERIFY2(id > previous, name);
        previous = id;
    }
}

void TestMyStatusData::carriesClockStatus()
{
    MyClockStatus clock;
    // Fields are set so that the comparison at the end is about the content carried and not just
    // about the type.
    clock.setTime(3600000);
    clock.setOffset(900);
    clock.setAnticipate(true);
    const MyStatusData push = make(2, QBaseIoDefs::TypeUnknown, 0xF8000003, {{0, QVariant::fromValue(clock)}});

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << push;
    QVERIFY(bytes.contains("MyClockStatus"));
    const MyStatusData back(bytes);
    QCOMPARE(back.getIoStatusList().size(), 1);
    QCOMPARE(back.getIoStatusList().first().second.value<MyClockStatus>(), clock);
}

void TestMyStatusData::hostileDateAndTimeValues_data()
{
    // A row writes a sound value and then takes out "replaced" bytes at "patchAt" and puts "patch"
    // in, which may be longer than what it replaces.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("patchAt");
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<int>("replaced");
    QTest::addColumn<int>("status");
    // The zone of the date-time read, and whether it is carried as stored
    // because this computer's zone database lacks it.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<bool>("carried");

    // In UTC the value ends with the spec byte at offset 12, so a zone id can be put in its place
    // with nothing left over behind it.
    const QVariant stamp = QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);
    const auto zone = [](const QByteArray& id) {
        // Every byte of the id, a zero too.
        return QByteArray::fromHex("03") + streamedMyStatusData(QString::fromLatin1(id.constData(), id.size()));
    };
    const QByteArray unknown("Nowhere/Atlantis");
    // The row for an unknown zone rests on this: on a computer that knew the name, the read would
    // give an ordinary date-time.
    QVERIFY(!QTimeZone::isTimeZoneIdAvailable(unknown));
    const QByteArray paris("Europe/Paris");
    // Offsets inside the value: date (8 bytes), time (4), spec (1).
    QTest::newRow("date-time of spec 7") << stamp << 12 << QByteArray::fromHex("07") << 1
                                         << int(QDataStream::ReadCorruptData) << QByteArray() << false;
    QTest::newRow("date-time in a zone unknown here") << stamp << 12 << zone(unknown) << 1 << int(QDataStream::Ok)
                                                      << unknown << true;
    // "Europe/Par", a zero and an "s" make 12 characters, hence the explicit length. Cut at the
    // zero, the id would look like a harmless shorter name.
    QTest::newRow("date-time in a zone id with a zero") << stamp << 12 << zone(QByteArray("Europe/Par\0s", 12)) << 1
                                                        << int(QDataStream::ReadCorruptData) << QByteArray() << false;
    // A well-formed id that is merely unknown is carried, as in the row above for such a zone. One
    // that does not have the shape of a zone id is damage.
    QTest::newRow("date-time in a zone id of another shape")
        << stamp << 12 << zone("Europe/../Paris") << 1 << int(QDataStream::ReadCorruptData) << QByteArray() << false;
    QTest::newRow("date-time in a known zone") << stamp << 12 << zone(paris) << 1 << int(QDataStream::Ok) << paris
                                               << false;
    // A time travels as milliseconds since midnight. 055d4a80 is 90000000, which is 25 times
    // 3600000, and a day has only 86400000.
    QTest::newRow("time of 25 hours") << QVariant(QTime(8, 0)) << 0 << QByteArray::fromHex("055d4a80") << 4
                                      << int(QDataStream::ReadCorruptData) << QByteArray() << false;
    // A date travels as a signed 64-bit day number, and this is the highest one that fits.
    QTest::newRow("day beyond the calendar") << QVariant(QDate(2024, 5, 1)) << 0
                                             << QByteArray::fromHex("7fffffffffffffff") << 8
                                             << int(QDataStream::ReadCorruptData) << QByteArray() << false;
}

void TestMyStatusData::hostileDateAndTimeValues()
{
    QFETCH(QVariant, value);
    QFETCH(int, patchAt);
    QFETCH(QByteArray, patch);
    QFETCH(int, replaced);
    QFETCH(int, status);
    QFETCH(QByteArray, zone);
    QFETCH(bool, carried);

    // Another value before it, which a carried date-time leaves in the push.
    const QVariant other = QVariant(qint32(42));
    // The value to be patched is the last pair, so a patch that changes its length shifts nothing
    // behind it.
    const MyStatusData source = make(1, QBaseIoDefs::TypeTorIo, 0x01000001, {{1, other}, {0, value}});
    QByteArray bytes = streamedMyStatusData(source);
    // The value follows the variant head: type id (4 bytes) and null flag (1).
    const int valueAt = bytes.size() - (streamedMyStatusData(value).size() - 5);
    // For the unknown zone the single spec byte gives way to 37 bytes: the new spec, 4 bytes of
    // length and 16 characters of 2 bytes each.
    bytes.replace(valueAt + patchAt, replaced, patch);

    // Counter, type and address all differ from those in the push, so any part of a refused read
    // that got through would show.
    MyStatusData read = make(9, QBaseIoDefs::TypeDimIo, 5, {});
    const MyStatusData before = read;
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(int(in.status()), status);
    if (status != QDataStream::Ok) {
        QCOMPARE(read, before);
        return;
    }
    QVERIFY(in.atEnd());
    QCOMPARE(read.getIoStatusList().size(), 2);
    // The value in front of the date-time is decoded in the normal way; an unknown zone does not
    // turn the rest of the push into raw bytes.
    QCOMPARE(read.getIoStatusList().at(0).second, other);
    const QVariant readValue = read.getIoStatusList().at(1).second;
    if (carried) {
        // QDateTime needs a zone that this computer knows, so date, time and zone id come back as
        // three separate fields.
        const auto kept = readValue.value<MyStreamTools::UnknownZoneDateTime>();
        QCOMPARE(kept.zoneId.toLatin1(), zone);
        QCOMPARE(kept.date, QDate(2024, 5, 1));
        QCOMPARE(kept.time, QTime(8, 0));
    } else {
        QCOMPARE(readValue.toDateTime().timeZone().id(), zone);
    }
    // What was read can be pushed on again, as it came.
    QCOMPARE(streamedMyStatusData(read).toHex(), bytes.toHex());
    // The record it writes is read once more, which shows that the carried form can also be read
    // back and compares equal.
    QCOMPARE(MyStatusData(streamedMyStatusData(read)), read);
}

void TestMyStatusData::everyPushedValueIsReadWhole_data()
{
    addPushedValueRows();
}

// What the program's writer writes, the push reader reads whole: the same
// kind of value, which writes the same bytes again.
void TestMyStatusData::everyPushedValueIsReadWhole()
{
    QFETCH(QVariant, value);
    QVERIFY(value.isValid());
    const QByteArray bytes = pushOf(value);

    MyStatusData back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.getIoStatusList().size(), 1);
    const QVariant read = back.getIoStatusList().first().second;
    // The name is compared before the bytes, so a value that came back as another type is reported
    // as such and not as a difference in hex.
    QCOMPARE(QByteArray(read.typeName()), QByteArray(value.typeName()));
    // Comparing bytes does not depend on each type's own ==, and it shows a field the reader
    // dropped whenever that field was away from its default.
    QCOMPARE(streamedMyStatusData(back).toHex(), bytes.toHex());
}

void TestMyStatusData::everyPushedValueCutShortIsRefused_data()
{
    addPushedValueRows();
}

// A push cut anywhere inside its value is refused and changes nothing.
void TestMyStatusData::everyPushedValueCutShortIsRefused()
{
    QFETCH(QVariant, value);
    const QByteArray bytes = pushOf(value);
    // 13 bytes of head, 4 of count and 4 of index: 21. The first cut leaves nothing of the
    // variant, the last one lacks only its final byte. Cuts further to the front are covered by
    // everyTruncationGivesEmptyRecord().
    const int valueStart = head3().size() + 4 + 4;
    const MyStatusData before = make(9, QBaseIoDefs::TypeDimIo, 0x03000002, {{1, QVariant(80)}});
    // The records' readers say what they could not read: many lines, not checked here.
    const TestLog::Lines quiet(false);
    for (int size = valueStart; size < bytes.size(); ++size) {
        // A fresh copy for each cut, so a change made by one read cannot hide behind the next. For
        // user types some cuts fall inside the type name, before the record's own reader has any
        // part in it.
        MyStatusData data = before;
        QDataStream in(bytes.left(size));
        in >> data;
        QVERIFY2(in.status() != QDataStream::Ok, qPrintable(QStringLiteral("read whole when cut at %1 bytes").arg(size)));
        QVERIFY2(data == before, qPrintable(QStringLiteral("changed when cut at %1 bytes").arg(size)));
    }
}

namespace {

// Every versioned record a push carries, with where a version sits in its
// own bytes (from their end when negative): the record's own, that of a
// record inside it, or that of an element of a list of them.
void addVersionedRecordRows()
{
    // Shared by the tests for newer versions and for versions of 0 and below. The offset counts
    // within the bytes that QMetaType::save() writes, so without the variant's head and type name.
    QTest::addColumn<QVariant>("record");
    QTest::addColumn<int>("versionAt");
    const auto own = [](const char* name, const QVariant& value) { QTest::newRow(name) << value << 0; };

    own("MyClockStatus", QVariant::fromValue(MyClockStatus()));
    own("MyCloudStatus", QVariant::fromValue(MyCloudStatus()));
    own("MyCpuStatus", QVariant::fromValue(MyCpuStatus()));
    own("MyXhumoComboIoStatus", QVariant::fromValue(MyXhumoComboIoStatus()));
    own("MyZvBusGwStatus", QVariant::fromValue(MyZvBusGwStatus()));
    own("MyDimIoStatus", QVariant::fromValue(MyDimIoStatus()));
    own("MyXseluIoStatus", QVariant::fromValue(MyXseluIoStatus()));
    own("MyElecIoStatus", QVariant::fromValue(MyElecIoStatus()));
    own("MyEmmcStorageStatus", QVariant::fromValue(MyEmmcStorageStatus()));
    own("MyBvokIoStatus", QVariant::fromValue(MyBvokIoStatus()));
    own("MyLuaScriptStatus", QVariant::fromValue(MyLuaScriptStatus()));
    own("MyMemStatus", QVariant::fromValue(MyMemStatus()));
    own("MyModbusRegStatus", QVariant::fromValue(MyModbusRegStatus()));
    own("MyOsUpdateStatus", QVariant::fromValue(MyOsUpdateStatus()));
    own("MyPowerSupplyIoStatus", QVariant::fromValue(MyPowerSupplyIoStatus()));
    own("MySoundIoStatus", QVariant::fromValue(MySoundIoStatus()));
    own("MyTempIoStatus", QVariant::fromValue(MyTempIoStatus()));
    own("MyTorIoStatus", QVariant::fromValue(MyTorIoStatus()));
    own("MyWindIoStatus", QVariant::fromValue(MyWindIoStatus()));
    own("MyRgbwUpdateType", QVariant::fromValue(MyRgbwUpdateType()));
    own("MyDoorBirdItem", QVariant::fromValue(MyDoorBirdItem()));
    own("MyCardAccessItem", QVariant::fromValue(MyCardAccessItem()));
    own("MyEventLogItem", QVariant::fromValue(MyEventLogItem()));
    own("MyTempProfileItem", QVariant::fromValue(MyTempProfileItem()));

    // Version, revision, two wear levels, end of life, size and count.
    MyEmmcStorageStatus storage;
    // Without a partition there would be no inner version to change. Revision, wear levels and end
    // of life take a byte each, so its version sits at 4 + 4 + 8 + 4 = 20.
    storage.addPartition(MyPartitionInfo());
    QTest::newRow("partition inside MyEmmcStorageStatus") << QVariant::fromValue(storage) << 4 + 4 + 8 + 4;
    // The first time band of a profile, found by its own bytes.
    MyTempProfileItem profile;
    MyTempPlageItem plage;
    // Set away from the defaults, so that the search for the band's bytes below has something
    // distinctive to find in the profile.
    plage.setTemperature(19.5);
    plage.setTimeBegin(QTime(7, 15));
    profile.setPlages({plage});
    const QByteArray profileBytes = streamedMyStatusData(profile);
    QTest::newRow("time band inside MyTempProfileItem")
        << QVariant::fromValue(profile) << int(profileBytes.indexOf(streamedMyStatusData(plage)));
    // The identity the card record ends with.
    const MyCardAccessItem card;
    QByteArray identity;
    {
        QDataStream out(&identity, QIODevice::WriteOnly);
        // The qualified name calls the base class's own version even if the card overrides it, so
        // only the identity part is written. Its size, taken as negative, places its version from
        // the end of the record.
        card.MyZvIoObject::serialize(out);
    }
    QTest::newRow("identity inside MyCardAccessItem") << QVariant::fromValue(card) << -identity.size();
    // The count, then the first element whole.
    const int regSize = streamedMyStatusData(MyModbusRegStatus()).size();
    QTest::newRow("second element of QList<MyModbusRegStatus>")
        << QVariant::fromValue(QList<MyModbusRegStatus>{MyModbusRegStatus(), MyModbusRegStatus()}) << 4 + regSize;
    QTest::newRow("first element of QList<MyLuaScriptStatus>")
        << QVariant::fromValue(QList<MyLuaScriptStatus>{MyLuaScriptStatus()}) << 4;
}

// A push of 7 for I/O 1, record for I/O 2 and true for I/O 3, with the
// version at versionAt in the record's own bytes made version; restStart
// gets where the record's pair starts.
QByteArray pushWithRecordVersion(const QVariant& record, int versionAt, qint32 version, int& restStart,
                                 qint32* written = nullptr)
{
    // The record's bytes alone, to learn their length and to check the offset. An empty result
    // reports a failure at any step, which the callers check.
    QByteArray own;
    {
        QDataStream out(&own, QIODevice::WriteOnly);
        if (!QMetaType::save(out, record.userType(), record.constData()))
            return QByteArray();
    }
    // A negative offset counts from the end: with 30 bytes and -12, the version is at 18.
    const int at = versionAt < 0 ? own.size() + versionAt : versionAt;
    // Four bytes must fit. This also stops a row whose search found nothing: indexOf() then gives
    // -1, which points at the last byte, where no 32-bit version fits.
    if (at < 0 || at + 4 > own.size())
        return QByteArray();
    // Optional, for a caller that needs to know which version the writer puts there; the stream is
    // big-endian, so the bytes have to be converted.
    if (written)
        *written = qFromBigEndian<qint32>(own.constData() + at);

    QByteArray bytes = streamedMyStatusData(
        make(6, QBaseIoDefs::TypeUnknown, 0x34000301, {{1, QVariant(7)}, {2, record}, {3, QVariant(true)}}));
    // Searched with its index in front, which makes the match longer and restStart the start of
    // the whole pair. It has to occur exactly once, or the place to patch would be uncertain.
    const QByteArray pair = streamedMyStatusData(qint32(2), record);
    restStart = bytes.indexOf(pair);
    if (restStart < 0 || bytes.count(pair) != 1)
        return QByteArray();
    // pair.size() - own.size() is what stands in front of the record's bytes: index, type id, null
    // flag and type name. Four bytes replace four, so all other positions stay valid.
    bytes.replace(restStart + pair.size() - own.size() + at, 4, streamedMyStatusData(version));
    return bytes;
}

} // namespace

void TestMyStatusData::recordOfANewerVersionIsCarried_data()
{
    addVersionedRecordRows();
}

// A record a newer master wrote (its version, or that of a record inside it,
// above every version its reader knows) is no damage: the pairs before it are
// read, it and the pairs after it are kept as they came, and the push writes
// the same bytes again.
void TestMyStatusData::recordOfANewerVersionIsCarried()
{
    QFETCH(QVariant, record);
    QFETCH(int, versionAt);

    // The first call only finds out which version is written, and its bytes are dropped. The
    // second sends the next one, so a record written as version 1 goes out as 2.
    int restStart = -1;
    qint32 written = 0;
    QVERIFY(!pushWithRecordVersion(record, versionAt, 0, restStart, &written).isEmpty());
    QVERIFY(written > 0);
    const QByteArray bytes = pushWithRecordVersion(record, versionAt, written + 1, restStart);
    QVERIFY(!bytes.isEmpty());

    for (const bool fromBytes : {true, false}) {
        bool readWhole = false;
        const MyStatusData data = readPush(bytes, fromBytes, readWhole);
        QVERIFY(readWhole);
        QCOMPARE(int(data.getFrameCounter()), 6);
        QCOMPARE(data.getAdrAbsolue(), quint32(0x34000301));
        // Only the pair in front of the record is decoded. An unknown version tells nothing about
        // the length, so the reader cannot step over the record to the plain bool behind it.
        QCOMPARE(data.getIoStatusList(), (IoStatusList{{1, QVariant(7)}}));
        // The record's pair and the one after it; the carried bytes run from restStart to the end
        // of the push.
        QCOMPARE(data.getCarriedPairCount(), quint32(2));
        QCOMPARE(data.getCarriedPairs().toHex(), bytes.mid(restStart).toHex());
        // Needs the pair count to be 3 again, one decoded and two carried, with the carried bytes
        // put behind the decoded pair.
        QCOMPARE(streamedMyStatusData(data).toHex(), bytes.toHex());
    }
}

void TestMyStatusData::recordWithoutAVersionCostsThePush_data()
{
    addVersionedRecordRows();
}

// No writer writes a version of 0 or below: such bytes are damage, and a
// push gives no length that would let its other values be found.
void TestMyStatusData::recordWithoutAVersionCostsThePush()
{
    QFETCH(QVariant, record);
    QFETCH(int, versionAt);

    for (const qint32 version : {0, -1}) {
        int restStart = -1;
        const QByteArray bytes = pushWithRecordVersion(record, versionAt, version, restStart);
        QVERIFY(!bytes.isEmpty());
        const MyStatusData before = make(9, QBaseIoDefs::TypeDimIo, 0x03000002, {{1, QVariant(80)}});
        MyStatusData data = before;
        QDataStream in(bytes);
        in >> data;
        // Here the sound pair in front of the record is given up too, unlike with a version that
        // is too high, where it is still read.
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        QCOMPARE(data, before);
        QCOMPARE(MyStatusData(bytes), MyStatusData());
    }
}

void TestMyStatusData::unknownValueInAPushIsKept_data()
{
    // These records have a version their reader knows and only one number in them is new. Their
    // length is therefore known, and the pairs behind them can still be decoded.
    QTest::addColumn<QVariant>("record");
    // Where the value sits in the record's own bytes (from their end when
    // negative), and the bytes a newer master wrote there.
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("value");

    // Version, then the gateway's version byte, then its state.
    MyZvBusGwStatus gateway;
    // Offset 5 skips the 4 bytes of the record's version and this byte. A distinct 0x5a here would
    // show if the state were read from the wrong place.
    gateway.setVersion(0x5a);
    gateway.setDescription("gateway");
    QTest::newRow("bus gateway state 6") << QVariant::fromValue(gateway) << 5 << QByteArray::fromHex("06");
    QTest::newRow("update state 9") << QVariant::fromValue(MyOsUpdateStatus()) << 4 << QByteArray::fromHex("09");
    QTest::newRow("power supply kind 8") << QVariant::fromValue(MyPowerSupplyIoStatus()) << 4
                                         << QByteArray::fromHex("08");
    QTest::newRow("power supply kind 255") << QVariant::fromValue(MyPowerSupplyIoStatus()) << 4
                                           << QByteArray::fromHex("ff");
    // Kind, current, voltage, temperature and load, then the alarm.
    QTest::newRow("power supply alarm 165") << QVariant::fromValue(MyPowerSupplyIoStatus()) << 10
                                            << QByteArray::fromHex("a5");
    // 159 lies just below the valid alarms 160 to 164 and 165 just above, so neither end of the
    // range is enforced by the reader.
    QTest::newRow("power supply alarm 159") << QVariant::fromValue(MyPowerSupplyIoStatus()) << 10
                                            << QByteArray::fromHex("9f");
    QTest::newRow("storage revision 9") << QVariant::fromValue(MyEmmcStorageStatus()) << 4 << QByteArray::fromHex("09");
    // Revision and the two wear levels, then the end-of-life state.
    QTest::newRow("storage end of life 4") << QVariant::fromValue(MyEmmcStorageStatus()) << 7
                                           << QByteArray::fromHex("04");
    // Seen flag and the I/O's two numbers, then the level's 32 bits.
    QTest::newRow("event level 3") << QVariant::fromValue(MyEventLogItem()) << 13 << QByteArray::fromHex("00000003");
    // 256 has a low byte of 0, so it also shows that the level is kept in full and not cut to 8
    // bits.
    QTest::newRow("event level 256") << QVariant::fromValue(MyEventLogItem()) << 13 << QByteArray::fromHex("00000100");
    // Register kind (16 bits), then the two errors.
    QTest::newRow("script register kind 41") << QVariant::fromValue(MyLuaScriptStatus()) << 4
                                             << QByteArray::fromHex("0029");
    QTest::newRow("script register kind ffff") << QVariant::fromValue(MyLuaScriptStatus()) << 4
                                               << QByteArray::fromHex("ffff");
    QTest::newRow("script input error 5") << QVariant::fromValue(MyLuaScriptStatus()) << 6 << QByteArray::fromHex("05");
    QTest::newRow("script output error 80") << QVariant::fromValue(MyLuaScriptStatus()) << 7
                                            << QByteArray::fromHex("80");
    // Register kind, type, address and value, then the error.
    QTest::newRow("register kind 41") << QVariant::fromValue(MyModbusRegStatus()) << 4 << QByteArray::fromHex("0029");
    QTest::newRow("register kind 8000") << QVariant::fromValue(MyModbusRegStatus()) << 4 << QByteArray::fromHex("8000");
    QTest::newRow("register type 5") << QVariant::fromValue(MyModbusRegStatus()) << 6 << QByteArray::fromHex("05");
    QTest::newRow("register type fe") << QVariant::fromValue(MyModbusRegStatus()) << 6 << QByteArray::fromHex("fe");
    QTest::newRow("register error 7") << QVariant::fromValue(MyModbusRegStatus()) << 11 << QByteArray::fromHex("07");
    QTest::newRow("register error e5") << QVariant::fromValue(MyModbusRegStatus()) << 11 << QByteArray::fromHex("e5");
    // The error code's 32 bits, before the error text (empty here).
    QTest::newRow("cloud error 12") << QVariant::fromValue(MyCloudStatus()) << -8 << QByteArray::fromHex("0000000c");
    QTest::newRow("cloud error 256") << QVariant::fromValue(MyCloudStatus()) << -8 << QByteArray::fromHex("00000100");
    // The two modes end the record; the flags say both are there.
    MyTempIoStatus temperature;
    // Both modes have to be set: an unset one would not be at the end of the record, and the
    // offsets -2 and -1 would hit other fields.
    temperature.setModeRegul(MyZvEnum::ModeHeat);
    temperature.setModeTemp(MyZvEnum::ModeComfort);
    QTest::newRow("regulation mode 8") << QVariant::fromValue(temperature) << -2 << QByteArray::fromHex("08");
    QTest::newRow("regulation mode 254") << QVariant::fromValue(temperature) << -2 << QByteArray::fromHex("fe");
    QTest::newRow("temperature mode 3") << QVariant::fromValue(temperature) << -1 << QByteArray::fromHex("03");
    QTest::newRow("temperature mode 4") << QVariant::fromValue(temperature) << -1 << QByteArray::fromHex("04");
    // The direction, before the error flag; only read when its bit is set.
    MyWindIoStatus wind;
    // Any direction would do, as it is there to get the field written; the rows then put 150 (96)
    // and 176 (b0) in its place.
    wind.setDirection(MyZvEnum::WindDirection(160));
    QTest::newRow("wind direction 150") << QVariant::fromValue(wind) << -2 << QByteArray::fromHex("96");
    QTest::newRow("wind direction 176") << QVariant::fromValue(wind) << -2 << QByteArray::fromHex("b0");
    // Version and state, then the source.
    QTest::newRow("sound source 7") << QVariant::fromValue(MySoundIoStatus()) << 5 << QByteArray::fromHex("07");
}

// A value a newer master names inside a record of a push costs nothing: the
// push is read whole, with the values around it, and writes the same bytes
// again.
void TestMyStatusData::unknownValueInAPushIsKept()
{
    QFETCH(QVariant, record);
    QFETCH(int, offset);
    QFETCH(QByteArray, value);

    QByteArray own;
    {
        QDataStream out(&own, QIODevice::WriteOnly);
        QVERIFY(QMetaType::save(out, record.userType(), record.constData()));
    }
    // Offsets from the end suit records whose front varies in length; -1 is the last byte, as for
    // the temperature mode.
    const int at = offset < 0 ? own.size() + offset : offset;
    QVERIFY(at >= 0 && at + value.size() <= own.size());
    QByteArray changed = own;
    changed.replace(at, value.size(), value);
    // Stops a row whose new bytes are what the writer gives anyway, as it would test nothing.
    QVERIFY(changed != own);

    const QByteArray written = streamedMyStatusData(
        make(6, QBaseIoDefs::TypeUnknown, 0x34000301, {{1, QVariant(7)}, {2, record}, {3, QVariant(true)}}));
    // The record's bytes must occur only once, or the replace below could change another part of
    // the push.
    QCOMPARE(written.count(own), 1);
    QByteArray bytes = written;
    bytes.replace(written.indexOf(own), own.size(), changed);

    MyStatusData back;
    QDataStream in(bytes);
    {
        // A carried value is no fault: reading it writes no line.
        MyLogRepeats::forgetBudgetsForTest();
        // Collects log lines for this block only, so just the read is judged and not the checks
        // after it.
        TestLog::Lines lines;
        in >> back;
        QCOMPARE(lines.lines(), QStringList());
    }
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.getIoStatusList().size(), 3);
    QCOMPARE(back.getIoStatusList().at(0).second, QVariant(7));
    // The record comes back as its own type among three decoded pairs, and is not set aside as raw
    // bytes like a record with a newer version.
    QCOMPARE(back.getIoStatusList().at(1).second.userType(), record.userType());
    QCOMPARE(back.getIoStatusList().at(2).second, QVariant(true));
    QCOMPARE(streamedMyStatusData(back).toHex(), bytes.toHex());
}

void TestMyStatusData::valueOfAnUnknownTypeKeepsTheRest_data()
{
    // A value under the user type id whose name is none the push carries: no
    // reader is chosen for it, whatever the name (a type a newer master
    // names, or a registered type a push never carries).
    QTest::addColumn<QByteArray>("value");
    // This is the head of a user type written by hand: the id, a null flag of 0 and the name. What
    // follows belongs to a type without a reader, so nothing tells where it ends.
    QTest::newRow("unregistered record name")
        << streamedMyStatusData(quint32(QMetaType::User), qint8(0), "MyNoSuchStatus", quint32(5));
    // Registered on purpose for the next row: Qt then knows the name and could read the value, yet
    // a push still does not.
    MyAppInformation::registerMetaType();
    QTest::newRow("application record, which no push carries")
        << streamedMyStatusData(QVariant::fromValue(MyAppInformation()));
    QTest::newRow("pointer form of a carried record")
        << streamedMyStatusData(quint32(QMetaType::User), qint8(0), "MyTorIoStatus *", quint32(0));
    // Names are matched as they are spelled. The blanks inside the brackets are enough to make
    // this a name that the push does not carry.
    QTest::newRow("carried record under another spelling")
        << streamedMyStatusData(quint32(QMetaType::User), qint8(0), "QList< MyTorIoStatus >", quint32(0));
    // Found by fuzzing: a built-in type named under the user id passed the
    // check of built-in ids, and what was read could not be read back.
    QTest::newRow("built-in type by name")
        << streamedMyStatusData(quint32(QMetaType::User), qint8(0), "QCborSimpleType", quint8(77));
    // The count of 2147483647 is not acted on, since nothing behind the name is interpreted; its 4
    // bytes are kept like any others.
    QTest::newRow("variant map by name, with a huge count")
        << streamedMyStatusData(quint32(QMetaType::User), qint8(0), "QVariantMap", quint32(0x7FFFFFFF));
    QTest::newRow("picture by name") << streamedMyStatusData(quint32(QMetaType::User), qint8(0), "QPixmap", quint32(0));
    // The push and its list have registered stream operators, but they are not read as values, so
    // pushes cannot be nested in one another.
    QTest::newRow("push inside a push") << streamedMyStatusData(QVariant::fromValue(MyStatusData()));
    QTest::newRow("list of pushes inside a push") << streamedMyStatusData(QVariant::fromValue(QList<MyStatusData>{}));
}

// A value of a type this program does not carry costs neither the push nor
// the values before it: it gives no length of its own, so it and the pairs
// after it are kept as they came and written back.
void TestMyStatusData::valueOfAnUnknownTypeKeepsTheRest()
{
    QFETCH(QByteArray, value);
    // The unknown value's pair with a plain 7 behind it: exactly the bytes that have to be found
    // in the record afterwards.
    const QByteArray rest = streamedMyStatusData(qint32(1)) + value + streamedMyStatusData(qint32(2), QVariant(7));
    // The count of 3 covers the bool at index 0 and the two pairs in rest.
    const QByteArray bytes = head3(4, 1, 0x01000005) + streamedMyStatusData(quint32(3), qint32(0), QVariant(true)) + rest;

    for (const bool fromBytes : {true, false}) {
        bool readWhole = false;
        const MyStatusData data = readPush(bytes, fromBytes, readWhole);
        QVERIFY(readWhole);
        QCOMPARE(int(data.getFrameCounter()), 4);
        QCOMPARE(data.getAdrAbsolue(), quint32(0x01000005));
        // Index 2 is missing although its 7 is sound, because its start cannot be known without
        // the length of the value before it.
        QCOMPARE(data.getIoStatusList(), (IoStatusList{{0, QVariant(true)}}));
        QCOMPARE(data.getCarriedPairCount(), quint32(2));
        QCOMPARE(data.getCarriedPairs().toHex(), rest.toHex());
        // The carried pairs count towards the number written in front, so a receiver that does
        // know the type gets all three.
        QCOMPARE(streamedMyStatusData(data).toHex(), bytes.toHex());
    }
}

// The macro takes the place of a main function for this test; the moc source included after it
// provides the slot table that Qt Test goes through.
AMBERVAULT_TEST_APPLESS(TestMyStatusData)
#include "tst_mystatusdata.moc"
