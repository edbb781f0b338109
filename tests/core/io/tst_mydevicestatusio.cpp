#include "core/io/mydevicestatusio.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <cstring>

namespace {

MyEventLogItem makeEvent(qint64 timestamp, MyEventLogItem::LevelStatus level, const QByteArray& data)
{
    MyEventLogItem item;
    item.setTimestamp(timestamp);
    item.setLevelStatus(level);
    item.setData(data);
    return item;
}

// Base block of a new I/O.
const QByteArray DefaultBaseMyDeviceStatusIo("00000004" "00000001" "00" "00" "ffffffff" "00000000" "00" "00000000" "00000000");
// One warning event "E1" at time stamp 16, as the log writes it: key, then the item.
const QByteArray EventHex("0000000000000010"
                          "00000001" "00" "00000000" "00000000" "00000001" "00000002" "4531"
                          "0000000000000010" "0000000000000000");

QByteArray paramHexMyDeviceStatusIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); }).toHex();
}

struct StepMyDeviceStatusIo
{
    enum Op { Add, Set, Reset };
    Op op;
    qint64 timestamp;
    int level;
    QByteArray data;
    qint64 lastKey;
    QString label;
    bool icon;
};
using StepsMyDeviceStatusIo = QList<StepMyDeviceStatusIo>;

StepMyDeviceStatusIo add(qint64 ts, int level, const QByteArray& data, qint64 lastKey, const QString& label, bool icon)
{
    return {StepMyDeviceStatusIo::Add, ts, level, data, lastKey, label, icon};
}
StepMyDeviceStatusIo set(qint64 ts, int level, const QByteArray& data, qint64 lastKey, const QString& label, bool icon)
{
    return {StepMyDeviceStatusIo::Set, ts, level, data, lastKey, label, icon};
}
StepMyDeviceStatusIo resetMyDeviceStatusIo() { return {StepMyDeviceStatusIo::Reset, 0, 0, QByteArray(), 0, QStringLiteral("Ok"), false}; }

} // namespace

Q_DECLARE_METATYPE(StepMyDeviceStatusIo)

class TestMyDeviceStatusIo : public QObject
{
    Q_OBJECT

private slots:
    void constructorSettings();
    void eventSequences_data();
    void eventSequences();
    void addsListsAndHashes();
    void featuresAndUsable();
    void writesGoldenBytes();
    void roundTripsEventCounts_data();
    void roundTripsEventCounts();
    void readsVersionOne();
    void readFailures_data();
    void readFailures();
    void masterRecord();
};

void TestMyDeviceStatusIo::constructorSettings()
{
    const MyDeviceStatusIo io(nullptr, 4);
    QCOMPARE(int(io.getQBaseIoType()), 55);
    QCOMPARE(io.getIoNum(), quint8(4));
    QVERIFY(!io.isEnableForScreen());
    QVERIFY(!io.isEnableForRestore());
    QVERIFY(!io.isEnableForSimulation());
    QVERIFY(!io.getIsFollowable());
    QVERIFY(io.isHiddenScreen());
    QCOMPARE(io.getImage(0), quint16(235));
    QCOMPARE(io.getImage(1), quint16(235));
    QCOMPARE(io.getIconOff(), QStringLiteral(":/Icons/SettingsVertIco"));
    QCOMPARE(io.getIconOn(), QStringLiteral(":/Icons/SettingsRougeIco"));
    QVERIFY(io.getConditionMap().isEmpty());
    QVERIFY(io.getIoName().isEmpty());
    QCOMPARE(io.getLabelStatus(), QStringLiteral("Ok"));
    QVERIFY(!io.getIconStatus());
    QVERIFY(!io.hasEvents());
    QCOMPARE(io.getLastEvent().getLevelStatus(), MyEventLogItem::LvlUnknown);
    QVERIFY(!io.isUsable());
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondActOn, QVariant(1))), 2);
}

void TestMyDeviceStatusIo::eventSequences_data()
{
    QTest::addColumn<StepsMyDeviceStatusIo>("steps");

    const int normal = MyEventLogItem::LvlNormal;
    const int warning = MyEventLogItem::LvlWarning;
    const int unknown = MyEventLogItem::LvlUnknown;
    QTest::newRow("out of order time stamps")
        << StepsMyDeviceStatusIo{add(10, warning, "ten", 10, "ten", true), add(30, normal, "thirty", 30, "thirty", false),
                 add(20, warning, "twenty", 30, "thirty", false)};
    QTest::newRow("set never lowers the last key")
        << StepsMyDeviceStatusIo{add(30, warning, "thirty", 30, "thirty", true), set(5, warning, "five", 30, "??", false),
                 add(30, normal, "again", 30, "again", false)};
    QTest::newRow("text ends at NUL")
        << StepsMyDeviceStatusIo{add(7, int(MyEventLogItem::LvlCritical), QByteArray("Filter\0more", 11), 7, "Filter", true)};
    QTest::newRow("Latin-1 text") << StepsMyDeviceStatusIo{add(7, warning, "caf\xe9", 7, QString::fromUtf8("caf\xc3\xa9"), true)};
    QTest::newRow("unknown level lights the icon") << StepsMyDeviceStatusIo{add(3, unknown, "", 3, "", true)};
    QTest::newRow("same time stamp replaces")
        << StepsMyDeviceStatusIo{add(3, warning, "a", 3, "a", true), add(3, normal, "b", 3, "b", false)};
    QTest::newRow("reset") << StepsMyDeviceStatusIo{add(9, warning, "x", 9, "x", true), resetMyDeviceStatusIo(), add(2, normal, "y", 2, "y", false)};
}

void TestMyDeviceStatusIo::eventSequences()
{
    QFETCH(StepsMyDeviceStatusIo, steps);

    MyDeviceStatusIo io(nullptr, 0);
    io.setFeatureErrorEnabled(true);
    for (int i = 0; i < steps.size(); ++i) {
        const StepMyDeviceStatusIo& step = steps.at(i);
        const QByteArray where = QByteArray("step ") + QByteArray::number(i);
        const MyEventLogItem item = makeEvent(step.timestamp, MyEventLogItem::LevelStatus(step.level), step.data);
        switch (step.op) {
        case StepMyDeviceStatusIo::Add: io.addEvent(item); break;
        case StepMyDeviceStatusIo::Set: io.setEvent(item); break;
        case StepMyDeviceStatusIo::Reset: io.clearEvents(); break;
        }
        QVERIFY2(io.getLastEventKey() == step.lastKey, where.constData());
        QVERIFY2(io.getLabelStatus() == step.label, where.constData());
        QVERIFY2(io.getIconStatus() == step.icon, where.constData());
    }
    // Reset keeps the feature switches.
    QVERIFY(io.getFeatureErrorEnabled());
}

void TestMyDeviceStatusIo::addsListsAndHashes()
{
    MyDeviceStatusIo io(nullptr, 0);
    io.addEvent(QList<MyEventLogItem>{makeEvent(5, MyEventLogItem::LvlNormal, "a"), makeEvent(8, MyEventLogItem::LvlWarning, "b")});
    QCOMPARE(io.getLastEventKey(), qint64(8));
    QCOMPARE(io.getEvents().size(), 2);

    // A hash is keyed by its own keys, not the items' time stamps.
    QHash<qint64, MyEventLogItem> hash;
    hash.insert(40, makeEvent(1, MyEventLogItem::LvlCritical, "c"));
    io.addEvent(hash);
    QCOMPARE(io.getLastEventKey(), qint64(40));
    QCOMPARE(io.getLabelStatus(), QStringLiteral("c"));

    io.setEvent(QList<MyEventLogItem>{makeEvent(2, MyEventLogItem::LvlNormal, "d")});
    QCOMPARE(io.getEvents().size(), 1);
    QCOMPARE(io.getLabelStatus(), QStringLiteral("??"));
    QCOMPARE(io.getLastEvent().getLevelStatus(), MyEventLogItem::LvlUnknown);
}

void TestMyDeviceStatusIo::featuresAndUsable()
{
    for (int feature = 0; feature < 3; ++feature) {
        MyDeviceStatusIo io(nullptr, 0);
        io.setFeatureVersionEnabled(feature == 0);
        io.setFeatureSerialEnabled(feature == 1);
        io.setFeatureErrorEnabled(feature == 2);
        QVERIFY(io.isUsable());
    }
    MyDeviceStatusIo io(nullptr, 0);
    io.setExtVersion("1.2");
    io.setExtserial("SN9");
    QCOMPARE(io.getExtVersion(), QByteArray("1.2"));
    QCOMPARE(io.getExtSerial(), QByteArray("SN9"));
    io.resetStatus();
    QCOMPARE(io.getExtVersion(), QByteArray("1.2"));
}

void TestMyDeviceStatusIo::writesGoldenBytes()
{
    MyDeviceStatusIo io(nullptr, 0);
    QCOMPARE(paramHexMyDeviceStatusIo(io), QByteArray("00000002" "00" "000000" + DefaultBaseMyDeviceStatusIo));

    io.addEvent(makeEvent(16, MyEventLogItem::LvlWarning, "E1"));
    io.setFeatureVersionEnabled(true);
    io.setFeatureErrorEnabled(true);
    const QByteArray hex("00000002" "01" + EventHex + "010001" + DefaultBaseMyDeviceStatusIo);
    QCOMPARE(paramHexMyDeviceStatusIo(io), hex);

    MyDeviceStatusIo back(nullptr, 0);
    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.getEvents(), io.getEvents());
    QVERIFY(back.getFeatureVersionEnabled());
    QVERIFY(!back.getFeatureSerialEnabled());
    QVERIFY(back.getFeatureErrorEnabled());
    QCOMPARE(back.getLabelStatus(), QStringLiteral("E1"));
}

void TestMyDeviceStatusIo::roundTripsEventCounts_data()
{
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("stored");

    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("255") << 255 << 255;
    QTest::newRow("256") << 256 << 255;
    QTest::newRow("300") << 300 << 255;
}

void TestMyDeviceStatusIo::roundTripsEventCounts()
{
    QFETCH(int, events);
    QFETCH(int, stored);

    MyDeviceStatusIo io(nullptr, 0);
    io.setFeatureSerialEnabled(true);
    for (int i = 1; i <= events; ++i)
        io.addEvent(makeEvent(1000 + i, MyEventLogItem::LvlWarning, "e" + QByteArray::number(i)));

    const QByteArray bytes = QByteArray::fromHex(paramHexMyDeviceStatusIo(io));
    QCOMPARE(int(quint8(bytes.at(4))), stored);

    MyDeviceStatusIo back(nullptr, 0);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.getEvents().size(), stored);
    QVERIFY(back.getFeatureSerialEnabled());
    // The newest events are the ones kept.
    for (int i = events - stored + 1; i <= events; ++i)
        QVERIFY(back.getEvents().value(1000 + i) == io.getEvents().value(1000 + i));
    QCOMPARE(back.getLastEventKey(), events ? qint64(1000 + events) : qint64(0));
    QCOMPARE(back.getLabelStatus(), events ? "e" + QString::number(events) : QStringLiteral("Ok"));
    // What follows the log is read in place.
    QCOMPARE(paramHexMyDeviceStatusIo(back).right(DefaultBaseMyDeviceStatusIo.size()), DefaultBaseMyDeviceStatusIo);
}

void TestMyDeviceStatusIo::readsVersionOne()
{
    MyDeviceStatusIo io(nullptr, 0);
    io.setFeatureVersionEnabled(true);
    const QByteArray bytes = QByteArray::fromHex("00000001" "01" + EventHex + DefaultBaseMyDeviceStatusIo);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(io.getLabelStatus(), QStringLiteral("E1"));
    QVERIFY(io.getFeatureVersionEnabled());
}

void TestMyDeviceStatusIo::readFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<int>("left");

    QTest::newRow("no version") << QByteArray::fromHex("0000")
                                << QByteArray("Unable to extract version of MyDeviceStatusIo \"Boiler\" parameters !!")
                                << 0;
    QTest::newRow("version 3") << QByteArray::fromHex("00000003" "00" "000000" + DefaultBaseMyDeviceStatusIo)
                               << QByteArray("Version 3 of MyDeviceStatusIo \"Boiler\" parameters not handled !!")
                               << 4 + DefaultBaseMyDeviceStatusIo.size() / 2;
    QTest::newRow("count above what follows")
        << QByteArray::fromHex("00000002" "02" + EventHex)
        << QByteArray("Unable to extract MyDeviceStatusIo \"Boiler\" parameters in version 2 !!") << 0;
    // The event's own reader refuses its version: the stream stops there.
    QTest::newRow("event of an unknown layout")
        << QByteArray::fromHex("00000002" "01" "0000000000000010" "00000002" "00" "000000" + DefaultBaseMyDeviceStatusIo)
        << QByteArray("Unable to extract MyDeviceStatusIo \"Boiler\" parameters in version 2 !!")
        << 4 + DefaultBaseMyDeviceStatusIo.size() / 2;
    QTest::newRow("no count") << QByteArray::fromHex("00000002")
                              << QByteArray("Unable to extract MyDeviceStatusIo \"Boiler\" parameters in version 2 !!")
                              << 0;
    QTest::newRow("no feature flags")
        << QByteArray::fromHex("00000002" "00" "01")
        << QByteArray("Unable to extract MyDeviceStatusIo \"Boiler\" parameters in version 2 !!") << 0;
}

void TestMyDeviceStatusIo::readFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, warning);
    QFETCH(int, left);

    MyDeviceStatusIo io(nullptr, 0);
    io.setIoName(QStringLiteral("Boiler"));
    io.addEvent(makeEvent(50, MyEventLogItem::LvlCritical, "old"));
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    QCOMPARE(int(in.device()->bytesAvailable()), left);
    if (bytes.size() > 5 && bytes.at(4) != 0)
        QCOMPARE(io.getLabelStatus(), QStringLiteral("old"));
    QVERIFY(!io.getFeatureVersionEnabled());
}

void TestMyDeviceStatusIo::masterRecord()
{
    MyDeviceStatusIo io(nullptr, 3);
    io.setIoName(QStringLiteral("Pump"));
    // Restore and simulation are off for this I/O, so neither reaches the record.
    io.setRestored(true);
    io.setSimulation(true);

    TIn record;
    std::memset(&record, 0, sizeof(record));
    io.fillStructFromObject(&record, nullptr);
    const QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));
    // In use; hidden on screens only; no module address; number 3.
    QCOMPARE(bytes.mid(0, 6).toHex(), QByteArray("010400000300"));
    QCOMPARE(bytes.mid(12, 4).toHex(), QByteArray("eb00eb00"));
    QCOMPARE(bytes.mid(36, 5).toHex(), QByteArray("50756d7000"));
}

AMBERVAULT_TEST_APPLESS(TestMyDeviceStatusIo)
#include "tst_mydevicestatusio.moc"
