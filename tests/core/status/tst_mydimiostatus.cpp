/*
 * Checks MyDimIoStatus, whose on/off change flag is worked out by setValue() from the old and new
 * level rather than given by the caller. Assignment and reading set it by the same rule, so the
 * tests look at what the target held before as well as at what arrives. The flag is left out of
 * both comparison and the stream. Writing produces version 2, while reading also takes version 1,
 * and a short or unknown record leaves the target as it was. The last slot sends the record by
 * type name through a QVariant and a MyStatusData push.
 */
#include "core/status/mydimiostatus.h"
#include "core/status/mystatusdata.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

// The order matters: setCurrentOperatingTime() switches the used flag on, so
// setOperatingTimeUsed() has to come last for used = false to hold. A non-zero value leaves the
// change flag set, since the level starts at 0.
MyDimIoStatus makeStatusMyDimIoStatus(quint8 value, quint32 flags, quint32 minutes, bool used)
{
    MyDimIoStatus status;
    status.setValue(value);
    status.setDimStat(MyDimIoStatus::DimStates(flags));
    status.setCurrentOperatingTime(minutes);
    status.setOperatingTimeUsed(used);
    return status;
}

} // namespace

class TestMyDimIoStatus : public QObject
{
    Q_OBJECT

private slots:
    void defaultAndClearedStates();
    void setValueTracksOnOffChange_data();
    void setValueTracksOnOffChange();
    void operatingTime();
    void validateDimState_data();
    void validateDimState();
    void equalityIgnoresChangeFlag_data();
    void equalityIgnoresChangeFlag();
    void assignmentGoesThroughSetValue();
    void pointerForms();
    void writesVersionTwo_data();
    void writesVersionTwo();
    void reads_data();
    void reads();
    void registersFlagTypes();
    void travelsInVariantsAndPushes();
};

void TestMyDimIoStatus::defaultAndClearedStates()
{
    MyDimIoStatus status;
    QCOMPARE(status.getValue(), quint8(0));
    QCOMPARE(status.getCurrentOperatingTime(), quint32(0));
    QCOMPARE(quint32(status.getDimStat()), quint32(0));
    // A new record reports a change though nothing was set; a cleared one does not, even when the
    // level drops from 40 to 0 as below.
    QCOMPARE(status.getStatusOnOffChange(), true);
    QCOMPARE(status.getOperatingTimeUsed(), false);

    status = makeStatusMyDimIoStatus(40, 3, 42, true);
    status.clear();
    QCOMPARE(status.getValue(), quint8(0));
    QCOMPARE(status.getCurrentOperatingTime(), quint32(0));
    QCOMPARE(quint32(status.getDimStat()), quint32(0));
    QCOMPARE(status.getStatusOnOffChange(), false);
    QCOMPARE(status.getOperatingTimeUsed(), false);
}

void TestMyDimIoStatus::setValueTracksOnOffChange_data()
{
    QTest::addColumn<quint8>("before");
    QTest::addColumn<quint8>("after");
    QTest::addColumn<bool>("changed");

    QTest::newRow("0 then 0") << quint8(0) << quint8(0) << false;
    QTest::newRow("0 then 30") << quint8(0) << quint8(30) << true;
    QTest::newRow("30 then 60") << quint8(30) << quint8(60) << false;
    QTest::newRow("60 then 0") << quint8(60) << quint8(0) << true;
    QTest::newRow("60 then 60") << quint8(60) << quint8(60) << false;
}

void TestMyDimIoStatus::setValueTracksOnOffChange()
{
    QFETCH(quint8, before);
    QFETCH(quint8, after);
    QFETCH(bool, changed);

    MyDimIoStatus status;
    status.setValue(before);
    // The second call has to replace the flag left by the first. With 60 then 60, the step from 0
    // to 60 sets it and the repeat clears it.
    status.setValue(after);
    QCOMPARE(status.getValue(), after);
    QCOMPARE(status.getStatusOnOffChange(), changed);
}

void TestMyDimIoStatus::operatingTime()
{
    MyDimIoStatus status;
    status.setCurrentOperatingTime(1500);
    QCOMPARE(status.getCurrentOperatingTime(), quint32(1500));
    QCOMPARE(status.getOperatingTimeUsed(), true);
    status.setOperatingTimeUsed(false);
    QCOMPARE(status.getCurrentOperatingTime(), quint32(1500));
    QCOMPARE(status.getOperatingTimeUsed(), false);
}

void TestMyDimIoStatus::validateDimState_data()
{
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<quint32>("expected");

    QTest::newRow("none") << quint32(0) << quint32(0);
    QTest::newRow("dimming") << quint32(1) << quint32(1);
    QTest::newRow("up") << quint32(2) << quint32(2);
    // 3 is 1 and 2 combined. The value has to equal a single state, so the result is 0 and not one
    // of its bits.
    QTest::newRow("two flags are not one state") << quint32(3) << quint32(0);
    QTest::newRow("unknown") << quint32(0x80000000) << quint32(0);
}

void TestMyDimIoStatus::validateDimState()
{
    QFETCH(quint32, raw);
    QFETCH(quint32, expected);
    QCOMPARE(quint32(MyDimIoStatus::validateDimState(raw)), expected);
}

void TestMyDimIoStatus::equalityIgnoresChangeFlag_data()
{
    QTest::addColumn<MyDimIoStatus>("left");
    QTest::addColumn<MyDimIoStatus>("right");
    QTest::addColumn<bool>("equal");

    MyDimIoStatus fresh;
    MyDimIoStatus flagCleared;
    // Setting 0 over 0 clears the change flag that a new record starts with and alters nothing
    // else, so the two records differ in that flag alone.
    flagCleared.setValue(0);
    QTest::newRow("change flag differs only") << fresh << flagCleared << true;
    QTest::newRow("same fields") << makeStatusMyDimIoStatus(50, 2, 7, true) << makeStatusMyDimIoStatus(50, 2, 7, true) << true;
    QTest::newRow("level differs") << makeStatusMyDimIoStatus(50, 2, 7, true) << makeStatusMyDimIoStatus(51, 2, 7, true) << false;
    QTest::newRow("dim state differs") << makeStatusMyDimIoStatus(50, 2, 7, true) << makeStatusMyDimIoStatus(50, 0, 7, true) << false;
    QTest::newRow("time differs") << makeStatusMyDimIoStatus(50, 2, 7, true) << makeStatusMyDimIoStatus(50, 2, 8, true) << false;
    QTest::newRow("used flag differs") << makeStatusMyDimIoStatus(50, 2, 7, true) << makeStatusMyDimIoStatus(50, 2, 7, false) << false;
}

void TestMyDimIoStatus::equalityIgnoresChangeFlag()
{
    QFETCH(MyDimIoStatus, left);
    QFETCH(MyDimIoStatus, right);
    QFETCH(bool, equal);

    QCOMPARE(left == right, equal);
    QCOMPARE(left != right, !equal);
    // The pointer form compares the record pointed to: left and right are separate objects, so
    // comparing addresses would fail the equal rows.
    QCOMPARE(left == &right, equal);
    QCOMPARE(left != &right, !equal);
}

void TestMyDimIoStatus::assignmentGoesThroughSetValue()
{
    MyDimIoStatus stored = makeStatusMyDimIoStatus(50, 0, 0, false);
    // Built from level 0 to level 0, so its own change flag is clear. The true seen after the
    // first assignment therefore comes from the step 50 to 0 and is not copied.
    const MyDimIoStatus off = makeStatusMyDimIoStatus(0, 1, 90, true);

    stored = off;
    QCOMPARE(stored.getValue(), quint8(0));
    QCOMPARE(quint32(stored.getDimStat()), quint32(1));
    QCOMPARE(stored.getCurrentOperatingTime(), quint32(90));
    QCOMPARE(stored.getOperatingTimeUsed(), true);
    QCOMPARE(stored.getStatusOnOffChange(), true);

    stored = off;
    QCOMPARE(stored.getStatusOnOffChange(), false);

    // A move between two non-zero levels is no on/off change.
    stored = makeStatusMyDimIoStatus(30, 0, 0, false);
    // The temporary carries a set flag from its own step 0 to 60, yet the target moves 30 to 60
    // and ends with it clear.
    stored = makeStatusMyDimIoStatus(60, 0, 0, false);
    QCOMPARE(stored.getStatusOnOffChange(), false);

    // Self-assignment keeps the flag the last real assignment left.
    stored.setValue(0);
    const auto& itself = stored;
    // The level went from 60 to 0 just before. Running setValue(0) again here would clear the
    // flag, so assignment has to leave a record alone when source and target are the same.
    stored = itself;
    QCOMPARE(stored.getStatusOnOffChange(), true);
}

void TestMyDimIoStatus::pointerForms()
{
    TestRecords::checkPointerForms(makeStatusMyDimIoStatus(70, 2, 12, true));
}

void TestMyDimIoStatus::writesVersionTwo_data()
{
    QTest::addColumn<MyDimIoStatus>("status");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("default") << MyDimIoStatus() << QByteArray("00000002" "00" "00000000" "00000000" "00");
    // Four different time bytes reveal a wrong byte order. 100 is 64 in hex, and flags 3 are
    // written as they stand, although validateDimState() would turn 3 into 0.
    QTest::newRow("dimming up, time counted") << makeStatusMyDimIoStatus(100, 3, 0x01020304, true)
                                              << QByteArray("00000002" "64" "00000003" "01020304" "01");
    QTest::newRow("time without use flag") << makeStatusMyDimIoStatus(45, 0, 90, false)
                                           << QByteArray("00000002" "2d" "00000000" "0000005a" "00");
}

void TestMyDimIoStatus::writesVersionTwo()
{
    QFETCH(MyDimIoStatus, status);
    QFETCH(QByteArray, hex);

    const QByteArray bytes = TestStreams::streamed(status);
    QCOMPARE(bytes.toHex(), hex);
    // StreamSize includes the version: 4 + 1 + 4 + 4 + 1 = 14 bytes.
    QCOMPARE(bytes.size(), MyDimIoStatus::StreamSize);
}

void TestMyDimIoStatus::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("logLine");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<quint8>("value");
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<quint32>("minutes");
    QTest::addColumn<bool>("used");
    QTest::addColumn<bool>("onOffChange");

    const int ok = QDataStream::Ok;
    const int pastEnd = QDataStream::ReadPastEnd;
    const QByteArray none;
    // The target starts at level 20, flags 1, 5 minutes, time counted, change flag clear.
    QTest::newRow("version 2")
        << QByteArray::fromHex("00000002" "00" "00000002" "0000005a" "01") << none << ok << quint8(0)
        << quint32(2) << quint32(90) << true << true;
    // The time of 90 has to be applied before the used byte 0; the other way round, setting the
    // time would switch the use on again. 20 to 50 is no on/off change.
    QTest::newRow("version 2, used byte has the last word")
        << QByteArray::fromHex("00000002" "32" "00000000" "0000005a" "00") << none << ok << quint8(50)
        << quint32(0) << quint32(90) << false << false;
    // Version 1 ends after the flags, nine bytes in all, so the target's 5 minutes and its used
    // flag stay.
    QTest::newRow("version 1 keeps the time")
        << QByteArray::fromHex("00000001" "00" "00000003") << none << ok << quint8(0) << quint32(3) << quint32(5)
        << true << true;
    QTest::newRow("unknown version")
        << QByteArray::fromHex("00000003" "00" "00000000" "0000005a" "00")
        << QByteArray("!! version of MyDimIoStatus not handled 3") << int(QDataStream::ReadCorruptData)
        << quint8(20) << quint32(1) << quint32(5)
        << true << false;
    // 13 of the 14 bytes are there, yet no field is stored: the reader has to have the whole
    // record before it touches the target.
    QTest::newRow("version 2 cut before the used byte")
        << QByteArray::fromHex("00000002" "00" "00000000" "0000005a") << none << pastEnd << quint8(20) << quint32(1)
        << quint32(5) << true << false;
    QTest::newRow("version 1 cut in the flags")
        << QByteArray::fromHex("00000001" "00" "0000") << none << pastEnd << quint8(20) << quint32(1) << quint32(5)
        << true << false;
    QTest::newRow("cut in the version") << QByteArray::fromHex("0000") << none << pastEnd << quint8(20)
                                        << quint32(1) << quint32(5) << true << false;
}

void TestMyDimIoStatus::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, logLine);
    QFETCH(int, streamStatus);
    QFETCH(quint8, value);
    QFETCH(quint32, flags);
    QFETCH(quint32, minutes);
    QFETCH(bool, used);
    QFETCH(bool, onOffChange);

    MyDimIoStatus status = makeStatusMyDimIoStatus(20, 1, 5, true);
    // Building the target moved the level from 0 to 20 and set the flag; repeating 20 clears it,
    // as the rows expect.
    status.setValue(20);
    if (!logLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, logLine.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> status;
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(status.getValue(), value);
    QCOMPARE(quint32(status.getDimStat()), flags);
    QCOMPARE(status.getCurrentOperatingTime(), minutes);
    QCOMPARE(status.getOperatingTimeUsed(), used);
    QCOMPARE(status.getStatusOnOffChange(), onOffChange);
}

void TestMyDimIoStatus::registersFlagTypes()
{
    MyDimIoStatus::registerMetaType();
    QCOMPARE(QMetaType::type("MyDimIoStatus::DimState"), qMetaTypeId<MyDimIoStatus::DimState>());
    QCOMPARE(QMetaType::type("MyDimIoStatus::DimStates"), qMetaTypeId<MyDimIoStatus::DimStates>());
    QVERIFY(QMetaType::type("MyDimIoStatus *") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<MyDimIoStatus>") != QMetaType::UnknownType);
}

void TestMyDimIoStatus::travelsInVariantsAndPushes()
{
    const MyDimIoStatus level = makeStatusMyDimIoStatus(65, 2, 321, true);
    TestRecords::checkStreamsWhenNameKnownEarly(level, "MyDimIoStatus");

    // A push carrying the record by name comes back as the same record.
    MyStatusData::registerMetaType();
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeDimIo);
    push.setAdrAbsolue(0x14000123);
    push.appendStatusItem(qMakePair(2, QVariant::fromValue(level)));
    const MyStatusData back(TestStreams::streamed(push));
    // A failing QCOMPARE leaves the slot, which keeps at(0) from running on an empty list.
    QCOMPARE(back.getIoStatusList().size(), 1);
    const QVariant value = back.getIoStatusList().at(0).second;
    // value<MyDimIoStatus>() gives a default record when the type does not fit, so the name is
    // checked first.
    QCOMPARE(QByteArray(value.typeName()), QByteArray("MyDimIoStatus"));
    QVERIFY(value.value<MyDimIoStatus>() == level);
}

AMBERVAULT_TEST_APPLESS(TestMyDimIoStatus)
#include "tst_mydimiostatus.moc"
