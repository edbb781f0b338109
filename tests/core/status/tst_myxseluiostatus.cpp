#include "core/status/myxseluiostatus.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyXseluIoStatus makeStatusMyXseluIoStatus(quint8 value, quint32 dim, quint32 hw, quint32 tx = 0, quint32 noReply = 0,
                           quint32 collisions = 0)
{
    MyXseluIoStatus status;
    status.setValue(value);
    status.setDimStat(MyXseluIoStatus::DimStates(dim));
    status.setHwStat(QFlags<MyXseluIoStatus::HwState>(MyXseluIoStatus::HwState(hw)));
    status.setStatTxFrameCnt(tx);
    status.setStatRxNoReplyCnt(noReply);
    status.setStatRxCollisionCnt(collisions);
    return status;
}

} // namespace

class TestMyXseluIoStatus : public QObject
{
    Q_OBJECT

private slots:
    // First, so the record's name is known before its registration.
    void travelsInVariants();
    void defaults();
    void setValueTracksOnOffChange_data();
    void setValueTracksOnOffChange();
    void validators_data();
    void validators();
    void equalityIgnoresCounters_data();
    void equalityIgnoresCounters();
    void assignmentLeavesCounters();
    void pointerForms();
    void writesVersionTwo();
    void reads_data();
    void reads();
    void registersFlagTypes();
};

void TestMyXseluIoStatus::travelsInVariants()
{
    TestRecords::checkStreamsWhenNameKnownEarly(makeStatusMyXseluIoStatus(40, 2, 0x81), "MyXseluIoStatus");
}

void TestMyXseluIoStatus::defaults()
{
    const MyXseluIoStatus status;
    QCOMPARE(status.getValue(), quint8(0));
    QCOMPARE(quint32(status.getDimStat()), quint32(0));
    QCOMPARE(quint32(status.getHwStat()), quint32(0));
    QCOMPARE(status.getStatTxFrameCnt(), quint32(0));
    QCOMPARE(status.getStatRxCollisionCnt(), quint32(0));
    QCOMPARE(status.getStatRxNoReplyCnt(), quint32(0));
    QCOMPARE(status.getStatusOnOffChange(), true);
}

void TestMyXseluIoStatus::setValueTracksOnOffChange_data()
{
    QTest::addColumn<quint8>("before");
    QTest::addColumn<quint8>("after");
    QTest::addColumn<bool>("changed");

    QTest::newRow("40 then 0") << quint8(40) << quint8(0) << true;
    QTest::newRow("20 then 40") << quint8(20) << quint8(40) << false;
    QTest::newRow("0 then 1") << quint8(0) << quint8(1) << true;
    QTest::newRow("0 then 0") << quint8(0) << quint8(0) << false;
}

void TestMyXseluIoStatus::setValueTracksOnOffChange()
{
    QFETCH(quint8, before);
    QFETCH(quint8, after);
    QFETCH(bool, changed);

    MyXseluIoStatus status;
    status.setValue(before);
    status.setValue(after);
    QCOMPARE(status.getValue(), after);
    QCOMPARE(status.getStatusOnOffChange(), changed);
}

void TestMyXseluIoStatus::validators_data()
{
    QTest::addColumn<bool>("hardware");
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<quint32>("expected");

    QTest::newRow("dim none") << false << 0u << 0u;
    QTest::newRow("dimming") << false << 1u << 1u;
    QTest::newRow("up") << false << 2u << 2u;
    QTest::newRow("dim 3") << false << 3u << 0u;
    QTest::newRow("hw none") << true << 0u << 0u;
    QTest::newRow("gear failure") << true << 1u << 1u;
    QTest::newRow("missing short address") << true << 64u << 64u;
    QTest::newRow("power failure") << true << 128u << 128u;
    QTest::newRow("two bits") << true << 3u << 0u;
    QTest::newRow("above the byte") << true << 256u << 0u;
}

void TestMyXseluIoStatus::validators()
{
    QFETCH(bool, hardware);
    QFETCH(quint32, raw);
    QFETCH(quint32, expected);

    const quint32 result = hardware ? quint32(MyXseluIoStatus::validateHwState(raw))
                                    : quint32(MyXseluIoStatus::validateDimState(raw));
    QCOMPARE(result, expected);
}

void TestMyXseluIoStatus::equalityIgnoresCounters_data()
{
    QTest::addColumn<MyXseluIoStatus>("left");
    QTest::addColumn<MyXseluIoStatus>("right");
    QTest::addColumn<bool>("equal");

    QTest::newRow("counters differ only") << makeStatusMyXseluIoStatus(40, 1, 4, 1, 2, 3) << makeStatusMyXseluIoStatus(40, 1, 4, 9, 8, 7) << true;
    QTest::newRow("level differs") << makeStatusMyXseluIoStatus(40, 1, 4) << makeStatusMyXseluIoStatus(41, 1, 4) << false;
    QTest::newRow("dim state differs") << makeStatusMyXseluIoStatus(40, 1, 4) << makeStatusMyXseluIoStatus(40, 2, 4) << false;
    QTest::newRow("hardware state differs") << makeStatusMyXseluIoStatus(40, 1, 4) << makeStatusMyXseluIoStatus(40, 1, 5) << false;
}

void TestMyXseluIoStatus::equalityIgnoresCounters()
{
    QFETCH(MyXseluIoStatus, left);
    QFETCH(MyXseluIoStatus, right);
    QFETCH(bool, equal);

    QCOMPARE(left == right, equal);
    QCOMPARE(left != right, !equal);
    QCOMPARE(left == &right, equal);
    QCOMPARE(left != &right, !equal);
}

void TestMyXseluIoStatus::assignmentLeavesCounters()
{
    MyXseluIoStatus stored = makeStatusMyXseluIoStatus(40, 0, 0, 1, 2, 3);
    stored = makeStatusMyXseluIoStatus(0, 2, 0x20, 100, 200, 300);
    QCOMPARE(stored.getValue(), quint8(0));
    QCOMPARE(quint32(stored.getDimStat()), quint32(2));
    QCOMPARE(quint32(stored.getHwStat()), quint32(0x20));
    QCOMPARE(stored.getStatusOnOffChange(), true);
    QCOMPARE(stored.getStatTxFrameCnt(), quint32(1));
    QCOMPARE(stored.getStatRxNoReplyCnt(), quint32(2));
    QCOMPARE(stored.getStatRxCollisionCnt(), quint32(3));
}

void TestMyXseluIoStatus::pointerForms()
{
    TestRecords::checkPointerForms(makeStatusMyXseluIoStatus(70, 2, 0x08));
}

void TestMyXseluIoStatus::writesVersionTwo()
{
    QCOMPARE(TestStreams::streamed(MyXseluIoStatus()).toHex(),
             QByteArray("00000002" "00" "00000000" "00000000" "00000000" "00000000" "00000000"));
    // The no-reply count comes before the collision count.
    QCOMPARE(TestStreams::streamed(makeStatusMyXseluIoStatus(100, 3, 0x81, 0x01020304, 5, 6)).toHex(),
             QByteArray("00000002" "64" "00000003" "00000081" "01020304" "00000005" "00000006"));
}

void TestMyXseluIoStatus::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("logLine");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<QList<quint32>>("after");

    const int ok = QDataStream::Ok;
    const int pastEnd = QDataStream::ReadPastEnd;
    // The target starts at level 20, dim 1, hardware 4, counters 7, 8, 9 (TX, no reply, collisions).
    const QList<quint32> unchanged{20, 1, 4, 7, 8, 9};
    QTest::newRow("version 2")
        << QByteArray::fromHex("00000002" "00" "00000002" "00000081" "0000000a" "0000000b" "0000000c") << QByteArray()
        << ok << QList<quint32>{0, 2, 0x81, 10, 11, 12};
    QTest::newRow("version 1 keeps the counters")
        << QByteArray::fromHex("00000001" "32" "00000000" "00000020") << QByteArray() << ok
        << QList<quint32>{50, 0, 0x20, 7, 8, 9};
    QTest::newRow("version 3") << QByteArray::fromHex("00000003" "00" "00000002" "00000081")
                               << QByteArray("!! version of MyXseluIoStatus not handled 3")
                               << int(QDataStream::ReadCorruptData) << unchanged;
    QTest::newRow("cut in the hardware state")
        << QByteArray::fromHex("00000002" "00" "00000002" "0000") << QByteArray() << pastEnd << unchanged;
    QTest::newRow("cut in the counters keeps the state read")
        << QByteArray::fromHex("00000002" "00" "00000002" "00000081" "0000000a" "0000") << QByteArray() << pastEnd
        << QList<quint32>{0, 2, 0x81, 7, 8, 9};
    QTest::newRow("cut in the version") << QByteArray::fromHex("000000") << QByteArray() << pastEnd << unchanged;
}

void TestMyXseluIoStatus::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, logLine);
    QFETCH(int, streamStatus);
    QFETCH(QList<quint32>, after);

    MyXseluIoStatus status = makeStatusMyXseluIoStatus(20, 1, 4, 7, 8, 9);
    if (!logLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, logLine.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> status;
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(quint32(status.getValue()), after.at(0));
    QCOMPARE(quint32(status.getDimStat()), after.at(1));
    QCOMPARE(quint32(status.getHwStat()), after.at(2));
    QCOMPARE(status.getStatTxFrameCnt(), after.at(3));
    QCOMPARE(status.getStatRxNoReplyCnt(), after.at(4));
    QCOMPARE(status.getStatRxCollisionCnt(), after.at(5));
}

void TestMyXseluIoStatus::registersFlagTypes()
{
    MyXseluIoStatus::registerMetaType();
    QCOMPARE(QMetaType::type("MyXseluIoStatus::DimState"), qMetaTypeId<MyXseluIoStatus::DimState>());
    QCOMPARE(QMetaType::type("MyXseluIoStatus::DimStates"), qMetaTypeId<MyXseluIoStatus::DimStates>());
    QVERIFY(QMetaType::type("QList<MyXseluIoStatus>") != QMetaType::UnknownType);
}

AMBERVAULT_TEST_APPLESS(TestMyXseluIoStatus)
#include "tst_myxseluiostatus.moc"
