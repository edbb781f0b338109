#include "core/status/mystatusdata.h"
#include "core/status/mytoriostatus.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyTorIoStatus makeStatusMyTorIoStatus(bool value, quint32 minutes, bool used)
{
    MyTorIoStatus status;
    status.setValue(value);
    status.setCurrentOperatingTime(minutes);
    status.setOperatingTimeUsed(used);
    return status;
}

} // namespace

class TestMyTorIoStatus : public QObject
{
    Q_OBJECT

private slots:
    void defaultAndClearedStates();
    void setValueTracksChange_data();
    void setValueTracksChange();
    void operatingTime();
    void equalityIgnoresChangeFlag_data();
    void equalityIgnoresChangeFlag();
    void assignmentGoesThroughSetValue();
    void pointerForms();
    void writesVersionOne_data();
    void writesVersionOne();
    void reads_data();
    void reads();
    void travelsInVariantsAndPushes();
};

void TestMyTorIoStatus::defaultAndClearedStates()
{
    MyTorIoStatus status;
    QCOMPARE(status.getValue(), false);
    QCOMPARE(status.getCurrentOperatingTime(), quint32(0));
    QCOMPARE(status.getStatusOnOffChange(), true);
    QCOMPARE(status.getOperatingTimeUsed(), false);

    status = makeStatusMyTorIoStatus(true, 42, true);
    status.clear();
    QCOMPARE(status.getValue(), false);
    QCOMPARE(status.getCurrentOperatingTime(), quint32(0));
    QCOMPARE(status.getStatusOnOffChange(), false);
    QCOMPARE(status.getOperatingTimeUsed(), false);
}

void TestMyTorIoStatus::setValueTracksChange_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::addColumn<bool>("changed");

    QTest::newRow("off to on") << false << true << true;
    QTest::newRow("on to off") << true << false << true;
    QTest::newRow("off again") << false << false << false;
    QTest::newRow("on again") << true << true << false;
}

void TestMyTorIoStatus::setValueTracksChange()
{
    QFETCH(bool, before);
    QFETCH(bool, after);
    QFETCH(bool, changed);

    MyTorIoStatus status;
    status.setValue(before);
    status.setValue(after);
    QCOMPARE(status.getValue(), after);
    QCOMPARE(status.getStatusOnOffChange(), changed);
}

void TestMyTorIoStatus::operatingTime()
{
    MyTorIoStatus status;
    status.setCurrentOperatingTime(1500);
    QCOMPARE(status.getCurrentOperatingTime(), quint32(1500));
    QCOMPARE(status.getOperatingTimeUsed(), true);
    status.setOperatingTimeUsed(false);
    QCOMPARE(status.getCurrentOperatingTime(), quint32(1500));
    QCOMPARE(status.getOperatingTimeUsed(), false);
}

void TestMyTorIoStatus::equalityIgnoresChangeFlag_data()
{
    QTest::addColumn<MyTorIoStatus>("left");
    QTest::addColumn<MyTorIoStatus>("right");
    QTest::addColumn<bool>("equal");

    MyTorIoStatus fresh;
    MyTorIoStatus flagCleared;
    flagCleared.setValue(false);
    QTest::newRow("change flag differs only") << fresh << flagCleared << true;
    QTest::newRow("same fields") << makeStatusMyTorIoStatus(true, 7, true) << makeStatusMyTorIoStatus(true, 7, true) << true;
    QTest::newRow("value differs") << makeStatusMyTorIoStatus(true, 7, true) << makeStatusMyTorIoStatus(false, 7, true) << false;
    QTest::newRow("time differs") << makeStatusMyTorIoStatus(true, 7, true) << makeStatusMyTorIoStatus(true, 8, true) << false;
    QTest::newRow("used flag differs") << makeStatusMyTorIoStatus(true, 7, true) << makeStatusMyTorIoStatus(true, 7, false) << false;
}

void TestMyTorIoStatus::equalityIgnoresChangeFlag()
{
    QFETCH(MyTorIoStatus, left);
    QFETCH(MyTorIoStatus, right);
    QFETCH(bool, equal);

    QCOMPARE(left == right, equal);
    QCOMPARE(left != right, !equal);
    QCOMPARE(left == &right, equal);
    QCOMPARE(left != &right, !equal);
}

void TestMyTorIoStatus::assignmentGoesThroughSetValue()
{
    MyTorIoStatus stored;
    stored.setValue(false);
    const MyTorIoStatus on = makeStatusMyTorIoStatus(true, 90, false);

    stored = on;
    QCOMPARE(stored.getValue(), true);
    QCOMPARE(stored.getCurrentOperatingTime(), quint32(90));
    QCOMPARE(stored.getOperatingTimeUsed(), false);
    QCOMPARE(stored.getStatusOnOffChange(), true);

    stored = on;
    QCOMPARE(stored.getStatusOnOffChange(), false);

    // Self-assignment keeps the flag the last real assignment left.
    stored.setValue(false);
    const auto& itself = stored;
    stored = itself;
    QCOMPARE(stored.getStatusOnOffChange(), true);
}

void TestMyTorIoStatus::pointerForms()
{
    TestRecords::checkPointerForms(makeStatusMyTorIoStatus(true, 12, true));
}

void TestMyTorIoStatus::writesVersionOne_data()
{
    QTest::addColumn<MyTorIoStatus>("status");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("default") << MyTorIoStatus() << QByteArray("00000001" "00" "00000000" "00");
    QTest::newRow("on, time counted") << makeStatusMyTorIoStatus(true, 0x01020304, true)
                                      << QByteArray("00000001" "01" "01020304" "01");
    QTest::newRow("time without use flag") << makeStatusMyTorIoStatus(false, 90, false)
                                           << QByteArray("00000001" "00" "0000005a" "00");
}

void TestMyTorIoStatus::writesVersionOne()
{
    QFETCH(MyTorIoStatus, status);
    QFETCH(QByteArray, hex);

    const QByteArray bytes = TestStreams::streamed(status);
    QCOMPARE(bytes.toHex(), hex);
    QCOMPARE(bytes.size(), MyTorIoStatus::StreamSize);
}

void TestMyTorIoStatus::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("logLine");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<bool>("value");
    QTest::addColumn<quint32>("minutes");
    QTest::addColumn<bool>("used");

    const int ok = QDataStream::Ok;
    const int pastEnd = QDataStream::ReadPastEnd;
    // The target starts as on, 5 minutes, time counted.
    QTest::newRow("any non-zero value byte is on")
        << QByteArray::fromHex("00000001" "02" "0000005a" "01") << QByteArray() << ok << true << quint32(90) << true;
    QTest::newRow("used byte has the last word")
        << QByteArray::fromHex("00000001" "00" "0000005a" "00") << QByteArray() << ok << false << quint32(90) << false;
    QTest::newRow("unknown version")
        << QByteArray::fromHex("00000007" "00" "0000005a" "00")
        << QByteArray("!! version of MyTorIoStatus not handled 7") << int(QDataStream::ReadCorruptData) << true
        << quint32(5) << true;
    QTest::newRow("cut in the time")
        << QByteArray::fromHex("00000001" "00" "0000") << QByteArray() << pastEnd << true << quint32(5) << true;
    QTest::newRow("cut before the used byte")
        << QByteArray::fromHex("00000001" "00" "0000005a") << QByteArray() << pastEnd << true << quint32(5) << true;
    QTest::newRow("cut in the version") << QByteArray::fromHex("0000") << QByteArray() << pastEnd << true
                                        << quint32(5) << true;
}

void TestMyTorIoStatus::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, logLine);
    QFETCH(int, streamStatus);
    QFETCH(bool, value);
    QFETCH(quint32, minutes);
    QFETCH(bool, used);

    MyTorIoStatus status = makeStatusMyTorIoStatus(true, 5, true);
    if (!logLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, logLine.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> status;
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(status.getValue(), value);
    QCOMPARE(status.getCurrentOperatingTime(), minutes);
    QCOMPARE(status.getOperatingTimeUsed(), used);
}

void TestMyTorIoStatus::travelsInVariantsAndPushes()
{
    const MyTorIoStatus on = makeStatusMyTorIoStatus(true, 321, true);
    TestRecords::checkStreamsWhenNameKnownEarly(on, "MyTorIoStatus");

    // A push carrying the record by name comes back as the same record.
    MyStatusData::registerMetaType();
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeTorIo);
    push.setAdrAbsolue(0x14000123);
    push.appendStatusItem(qMakePair(2, QVariant::fromValue(on)));
    const MyStatusData back(TestStreams::streamed(push));
    QCOMPARE(back.getIoStatusList().size(), 1);
    const QVariant value = back.getIoStatusList().at(0).second;
    QCOMPARE(QByteArray(value.typeName()), QByteArray("MyTorIoStatus"));
    QVERIFY(value.value<MyTorIoStatus>() == on);
}

AMBERVAULT_TEST_APPLESS(TestMyTorIoStatus)
#include "tst_mytoriostatus.moc"
