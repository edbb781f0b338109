/*
 * Checks how MyAccessCtrlIo records card reads, how long a read counts as current, and what its
 * parameter block holds. Results depend on the age of a read, so the clock is fixed at T0 before
 * each test or data row, moved forward explicitly where time matters, and released afterwards.
 * Reads enter through setAccessIoStatus and are seen through the log, the current card and the
 * icon. The block tests compare hex text with a constant that spells out the bytes
 * configureMyAccessCtrlIo must lead to.
 */
#include "core/foundation/mydatetime.h"
#include "core/io/myaccessctrlio.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

// Tests express later moments as offsets from this instant, so the real time of the run has no
// effect.
const QDateTime T0(QDate(2026, 3, 1), QTime(12, 0, 0));

// Base block with voice control on (light, "Hall"), image "ab", dynamic, Modbus subtype.
const QByteArray ConfiguredBaseMyAccessCtrlIo("00000004" "00000001" "01" "01" "00000008" "00480061006c006c"
                                "00000002" "6162" "01" "00000002" "00000000");

// Apart from the id and the name, the cards are all alike, so two calls with the same arguments
// give equal items. An empty id is allowed here; refusing it is up to the I/O.
MyCardAccessItem card(const QByteArray& id, const QString& name = QStringLiteral("Ann"))
{
    MyCardAccessItem item(Q_UINT64_C(0x0102030400000000), 7);
    item.setId(id);
    item.setName(name);
    item.setBusSource(MyCardAccessItem::BusWiegand);
    return item;
}

// Has to stay in step with ConfiguredBaseMyAccessCtrlIo, which holds the same values as bytes. The
// name "Hall", for example, appears there as length 8 followed by four UTF-16 letters.
void configureMyAccessCtrlIo(QBaseIo& io)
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

// Hex text lets the result be compared directly with the constants and shows a difference in
// readable form.
QByteArray paramHexMyAccessCtrlIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); }).toHex();
}

} // namespace

class TestMyAccessCtrlIo : public QObject
{
    Q_OBJECT

private slots:
    void init() { MyDateTime::setFixed(T0); }
    // Qt Test also runs this after a failed test, so a fixed clock cannot leak into the next one.
    void cleanup() { MyDateTime::clearFixed(); }

    void constructor();
    void emptyIdIsRefused();
    void readsAndReset();
    void currentReadAndIcon_data();
    void currentReadAndIcon();
    void logKeepsNewest99();
    void neverInConditions_data();
    void neverInConditions();
    void paramBlock();
    void refusedVersions_data();
    void refusedVersions();
};

void TestMyAccessCtrlIo::constructor()
{
    MyAccessCtrlIo io(nullptr, 3);
    QCOMPARE(io.getQBaseIoType(), QBaseIoDefs::TypeAccessCtrlIo);
    // The number given to the constructor, 3, ends up in the low digits of the absolute address.
    QCOMPARE(io.getAbsAddr(), 0x28000003u);
    QVERIFY(!io.isEnableForScreen());
    QVERIFY(!io.isEnableForMemo());
    QVERIFY(!io.isEnableForRestore());
    QVERIFY(!io.isEnableForSimulation());
    QVERIFY(!io.isEnableForAmbiance());
    QVERIFY(!io.isEnableForCondition());
    QVERIFY(!io.getIsFollowable());
    QVERIFY(!io.getLedAutoFollow());
    QVERIFY(!io.getOnChangeEnabled());
    QVERIFY(io.getConditionMap().isEmpty());
    QVERIFY(io.getIoName().isEmpty());
    QVERIFY(io.getCardLog().isEmpty());
    QVERIFY(!io.getIconStatus());
    // The lookup is by name and fails for a type that nobody registered; Qt needs that
    // registration to pass such a value through a queued signal.
    QVERIFY(QMetaType::type("MyCardAccessItem") != QMetaType::UnknownType);
}

void TestMyAccessCtrlIo::emptyIdIsRefused()
{
    MyAccessCtrlIo io(nullptr, 0);
    // With no earlier read, a refusal must leave no trace, not even the mark that a first status
    // has arrived.
    QVERIFY(!io.setAccessIoStatus(card(QByteArray())));
    QVERIFY(io.getCardLog().isEmpty());
    QVERIFY(!io.isInitialStatusReceived());
    QVERIFY(!io.getIconStatus());

    QVERIFY(io.setAccessIoStatus(card("\x01")));
    // Five seconds are enough for the first read to expire. If the refused card counted as a read,
    // the log would have two entries and the icon would be on again.
    MyDateTime::setFixed(T0.addSecs(5));
    QVERIFY(!io.setAccessIoStatus(card(QByteArray())));
    QCOMPARE(io.getCardLog().size(), 1);
    QVERIFY(!io.getIconStatus());
}

void TestMyAccessCtrlIo::readsAndReset()
{
    MyAccessCtrlIo io(nullptr, 0);
    // The same card twice is two reads: every presentation counts.
    QVERIFY(io.setAccessIoStatus(card("\x01", "Ann")));
    QVERIFY(io.isInitialStatusReceived());
    MyDateTime::setFixed(T0.addSecs(1));
    QVERIFY(io.setAccessIoStatus(card("\x01", "Ann")));
    // Comes at the same instant as the read before it, so its place at the front of the log cannot
    // come from the time alone.
    QVERIFY(io.setAccessIoStatus(card("\x02", "Bob")));
    QVERIFY(io.getLabelStatus().isEmpty());

    const QList<MyAccessCtrlIo::CardRead> log = io.getCardLog();
    QCOMPARE(log.size(), 3);
    QCOMPARE(log.at(0).first.getName(), QStringLiteral("Bob"));
    QCOMPARE(log.at(0).second, T0.addSecs(1));
    QCOMPARE(log.at(2).second, T0);
    QVERIFY(log.at(2).first == card("\x01", "Ann"));

    // Resetting the status keeps the log and the received mark; only clearCardLog() removes the
    // reads.
    io.resetStatus();
    QVERIFY(io.isInitialStatusReceived());
    QCOMPARE(io.getCardLog().size(), 3);

    io.clearCardLog();
    QVERIFY(io.getCardLog().isEmpty());
    // The clock still stands at the moment of the last read, so the icon is off because the log is
    // empty and not because the read expired.
    QVERIFY(!io.getIconStatus());
}

void TestMyAccessCtrlIo::currentReadAndIcon_data()
{
    QTest::addColumn<int>("msLater");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("icon");
    QTest::newRow("at once") << 0 << true << true;
    QTest::newRow("1 s") << 1000 << true << true;
    QTest::newRow("2 s") << 2000 << true << true;
    // Age is counted in whole seconds: 2900 ms is 2 and still current, while 3000 ms is 3 and is
    // not.
    QTest::newRow("2.9 s counts as 2") << 2900 << true << true;
    QTest::newRow("3 s") << 3000 << false << false;
    QTest::newRow("60 s") << 60000 << false << false;
}

void TestMyAccessCtrlIo::currentReadAndIcon()
{
    QFETCH(int, msLater);
    QFETCH(bool, current);
    QFETCH(bool, icon);

    MyAccessCtrlIo io(nullptr, 0);
    QVERIFY(io.setAccessIoStatus(card("\x0a\x0b", "Ann")));
    // The clock moves only after the read, which therefore keeps T0 as its time.
    MyDateTime::setFixed(T0.addMSecs(msLater));
    QCOMPARE(io.getIconStatus(), icon);
    QVERIFY(io.getLabelStatus().isEmpty());
    const MyCardAccessItem read = io.getCardAccessItem();
    QCOMPARE(read == card("\x0a\x0b", "Ann"), current);
    // Once the read has expired, the result is a default-constructed item and not the last card.
    QCOMPARE(read == MyCardAccessItem(), !current);
}

void TestMyAccessCtrlIo::logKeepsNewest99()
{
    MyAccessCtrlIo io(nullptr, 0);
    // Ids run from 1 to 100 and names from "0" to "99". The hundredth read pushes out the oldest,
    // so the log goes from "99" down to "1".
    for (int i = 0; i < 100; ++i)
        QVERIFY(io.setAccessIoStatus(card(QByteArray(1, char(i + 1)), QString::number(i))));
    const QList<MyAccessCtrlIo::CardRead> log = io.getCardLog();
    QCOMPARE(log.size(), 99);
    QCOMPARE(log.first().first.getName(), QStringLiteral("99"));
    QCOMPARE(log.last().first.getName(), QStringLiteral("1"));
}

void TestMyAccessCtrlIo::neverInConditions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("read");
    QTest::newRow("on, no read") << int(MyCondition::CondActOn) << false;
    QTest::newRow("on, after a read") << int(MyCondition::CondActOn) << true;
    QTest::newRow("off, after a read") << int(MyCondition::CondActOff) << true;
}

void TestMyAccessCtrlIo::neverInConditions()
{
    QFETCH(int, action);
    QFETCH(bool, read);
    MyAccessCtrlIo io(nullptr, 0);
    if (read)
        io.setAccessIoStatus(card("\x01"));
    // The answer is "not applicable" rather than a match or a mismatch, whatever the action and
    // whether or not a card was read.
    QCOMPARE(io.isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(1)),
             MyCondition::CondNotApplicable);
}

void TestMyAccessCtrlIo::paramBlock()
{
    MyAccessCtrlIo source(nullptr, 0);
    configureMyAccessCtrlIo(source);
    // Reads are live data: the block is the same with or without them.
    source.setAccessIoStatus(card("\x01"));
    // The class adds only its own version number, 1, in front of the base block. Both parts are
    // hex text here and become bytes further down.
    const QByteArray hex("00000001" + ConfiguredBaseMyAccessCtrlIo);
    QCOMPARE(paramHexMyAccessCtrlIo(source), hex);

    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyAccessCtrlIo target(nullptr, 0);
    target.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // A block read only in part would leave bytes behind and shift whatever follows it in a larger
    // stream.
    QVERIFY(in.atEnd());
    QCOMPARE(paramHexMyAccessCtrlIo(target), hex);
    QVERIFY(target.getCardLog().isEmpty());
}

void TestMyAccessCtrlIo::refusedVersions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<int>("streamStatus");
    // A complete base block follows the version, so the version alone can be the reason for
    // refusing it.
    QTest::newRow("version 2") << QByteArray::fromHex("00000002" + ConfiguredBaseMyAccessCtrlIo)
                               << QByteArray("Version 2 of MyAccessCtrlIo \"Reader\" parameters not handled !!")
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 0") << QByteArray::fromHex("00000000" + ConfiguredBaseMyAccessCtrlIo)
                               << QByteArray("Version 0 of MyAccessCtrlIo \"Reader\" parameters not handled !!")
                               << int(QDataStream::ReadCorruptData);
    // Two bytes cannot hold the 32-bit version, so the stream runs out and reports ReadPastEnd.
    QTest::newRow("no version") << QByteArray::fromHex("0000")
                                << QByteArray("Unable to extract version of MyAccessCtrlIo \"Reader\" parameters !!")
                                << int(QDataStream::ReadPastEnd);
}

void TestMyAccessCtrlIo::refusedVersions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, warning);
    QFETCH(int, streamStatus);

    MyAccessCtrlIo io(nullptr, 0);
    io.setIoName(QStringLiteral("Reader"));
    // Taken just before the load, so the comparison at the end shows that a refused block changes
    // no stored parameter.
    const QByteArray before = paramHexMyAccessCtrlIo(io);
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(paramHexMyAccessCtrlIo(io), before);
}

AMBERVAULT_TEST_APPLESS(TestMyAccessCtrlIo)
#include "tst_myaccessctrlio.moc"
