#include "core/io/qdummyio.h"
#include "core/links/mycondition.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "objectlinks.h"
#include "support/testmain.h"

#include <QPointer>
#include <QtTest>

namespace {

MyStatusData clockPush(quint32 address, const QVariant& value, int index = 0)
{
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeHorlObj);
    push.setAdrAbsolue(address);
    push.appendStatusItem(qMakePair(index, value));
    return push;
}

MyClockStatus clockStatusAt(quint32 time, bool enable)
{
    MyClockStatus status;
    status.setTime(time);
    status.setWeekDayMask(0x3E);
    status.setEnable(enable);
    return status;
}

} // namespace

class TestQHorlObj : public QObject
{
    Q_OBJECT

private slots:
    void newClock();
    void startupClockName();
    void configurationStatus_data();
    void configurationStatus();
    void addressFollowsOffset();
    void systemClockKeepsItsType();
    void pictures();
    void addLink();
    void moveLink();
    void deleteLinks();
    void searchesByOutput();
    void searchesInConditions();
    void pushOfAnotherType();
    void fullStatusPush();
    void enablePush();
    void pushOfUnexpectedValue();
    void statusRecordAndReset();
    void paramRoundTrip();
    void paramRefusesWithoutChange_data();
    void paramRefusesWithoutChange();
};

void TestQHorlObj::newClock()
{
    const QHorlObj clock(MyZvEnum::ClockStandard);
    QCOMPARE(clock.getType(), MyZvEnum::ClockStandard);
    QCOMPARE(clock.getZvIoObjType(), QBaseIoDefs::TypeHorlObj);
    QCOMPARE(clock.getParentExtAddr(), quint64(0));
    QCOMPARE(clock.getWeekDay(), uchar(0x7F));
    QCOMPARE(clock.getTime(), 0u);
    QCOMPARE(clock.getMaskDay(), uchar(0));
    QCOMPARE(clock.getMaskMonth(), uchar(0));
    QCOMPARE(clock.getMaskYear(), uchar(0));
    QCOMPARE(clock.getRoom(), ushort(0));
    QCOMPARE(clock.getImage(0), ushort(54));
    QCOMPARE(clock.getImage(1), ushort(0));
    QCOMPARE(clock.getImage(3), ushort(0));
    QCOMPARE(clock.getImageDbIdx(0), 0);
    QVERIFY(!clock.isExpand());
    QVERIFY(!clock.isHiddenScreen());
    QVERIFY(!clock.isSystem());
    QCOMPARE(clock.getName(), QStringLiteral("Clock"));
    QVERIFY(clock.getImageXolm05().isEmpty());
    QCOMPARE(clock.getLinkCount(), 0);
    QVERIFY(!clock.isInitialStatusReceived());

    const MyClockStatus& status = clock.getClockStatus();
    QCOMPARE(status.getTime(), 0u);
    QCOMPARE(status.getWeekDayMask(), quint8(0x7F));
    QCOMPARE(status.getdayMask(), quint8(0));
    QVERIFY(status.getEnable());
    QCOMPARE(status.getOffset(), quint16(0));
    QVERIFY(!status.getAnticipate());
}

void TestQHorlObj::startupClockName()
{
    QCOMPARE(QHorlObj(MyZvEnum::ClockStartup).getName(), QStringLiteral("Startup clock"));
    QCOMPARE(QHorlObj(MyZvEnum::ClockLegacy).getName(), QStringLiteral("Clock"));
}

void TestQHorlObj::configurationStatus_data()
{
    QTest::addColumn<int>("weekDay");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("0xFF") << 0xFF << 0x7F << false;
    QTest::newRow("0x00") << 0x00 << 0x00 << true;
    QTest::newRow("weekdays") << 0x3E << 0x3E << true;
    QTest::newRow("weekdays disabled") << 0xBE << 0x3E << false;
}

void TestQHorlObj::configurationStatus()
{
    QFETCH(int, weekDay);
    QHorlObj clock(MyZvEnum::ClockStandard);
    clock.setWeekDay(uchar(weekDay));
    clock.setTime(27000000u);
    clock.setMaskDay(21);
    clock.setMaskMonth(6);
    clock.setMaskYear(24);
    const MyClockStatus status = clock.getClockStatusFromConfig();
    QTEST(int(status.getWeekDayMask()), "mask");
    QTEST(status.getEnable(), "enabled");
    QCOMPARE(status.getTime(), 27000000u);
    QCOMPARE(status.getdayMask(), quint8(21));
    QCOMPARE(status.getmonthMask(), quint8(6));
    QCOMPARE(status.getyearMask(), quint8(24));

    // The stored status follows only when asked to.
    QVERIFY(clock.getClockStatus() != status);
    clock.copyConfigToStatus();
    QCOMPARE(clock.getClockStatus(), status);
    QVERIFY(!clock.isInitialStatusReceived());
}

void TestQHorlObj::addressFollowsOffset()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    QCOMPARE(clock.getAbsoluteAdr(), 0xF8000000u);
    clock.zv2_setOffset(3);
    QCOMPARE(clock.zv2_getOffset(), 3);
    QCOMPARE(clock.getAbsoluteAdr(), 0xF8000003u);
}

void TestQHorlObj::systemClockKeepsItsType()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    clock.setType(MyZvEnum::ClockStartup);
    QCOMPARE(clock.getType(), MyZvEnum::ClockStartup);
    clock.setSystem(true);
    clock.setType(MyZvEnum::ClockStandard);
    QCOMPARE(clock.getType(), MyZvEnum::ClockStartup);
}

void TestQHorlObj::pictures()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    clock.setImage(12, 3);
    QCOMPARE(clock.getImage(3), ushort(12));
    QTest::ignoreMessage(QtDebugMsg, "Offset out of range ");
    clock.setImage(7, 4);
    QCOMPARE(clock.getImage(4), ushort(0));
    QTest::ignoreMessage(QtDebugMsg, "Offset out of range ");
    clock.setImage(7, -1);
    QCOMPARE(clock.getImage(-1), ushort(0));
    clock.setImageDbIdx(99, 2);
    QCOMPARE(clock.getImageDbIdx(2), 99);
    clock.setImageDbIdx(99, 4);
    QCOMPARE(clock.getImageDbIdx(4), 0);
}

void TestQHorlObj::addLink()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    QVERIFY(!clock.addLink(nullptr));
    QCOMPARE(clock.getLinkCount(), 0);
    auto* link = new TestLinkBase(1);
    QVERIFY(clock.addLink(link));
    // Held once: a second add would have it deleted twice.
    QVERIFY(!clock.addLink(link));
    QCOMPARE(clock.getLinkCount(), 1);
    QCOMPARE(clock.getLink(0), static_cast<QBaseLink*>(link));
    QCOMPARE(clock.getLink(1), static_cast<QBaseLink*>(nullptr));
    QCOMPARE(clock.getLink(-1), static_cast<QBaseLink*>(nullptr));
    QCOMPARE(clock.getLinks(), QList<QBaseLink*>({link}));
}

void TestQHorlObj::moveLink()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    auto* a = new TestLinkBase(1);
    auto* b = new TestLinkBase(2);
    auto* c = new TestLinkBase(3);
    TestLinkBase stranger(4);

    clock.addLink(a);
    QVERIFY(clock.moveLink(&stranger, nullptr)); // one link: nothing to move
    clock.addLink(b);
    clock.addLink(c);

    QVERIFY(!clock.moveLink(&stranger, a));
    QVERIFY(!clock.moveLink(nullptr, a));
    QVERIFY(!clock.moveLink(a, &stranger));
    QCOMPARE(clock.getLinks(), QList<QBaseLink*>({a, b, c}));

    QVERIFY(clock.moveLink(a, c));
    QCOMPARE(clock.getLinks(), QList<QBaseLink*>({b, c, a}));
    QVERIFY(clock.moveLink(a, b));
    QCOMPARE(clock.getLinks(), QList<QBaseLink*>({a, b, c}));
    QVERIFY(clock.moveLink(c, nullptr));
    QCOMPARE(clock.getLinks(), QList<QBaseLink*>({c, a, b}));
}

void TestQHorlObj::deleteLinks()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    clock.addLink(new TestLinkBase(1));
    auto* second = new TestLinkBase(2);
    clock.addLink(second);
    clock.addLink(new TestLinkBase(3));

    QTest::ignoreMessage(QtWarningMsg, "No link at specified offset 3 (max 3)");
    QVERIFY(!clock.deleteLink(clock.getLinkCount()));
    QTest::ignoreMessage(QtWarningMsg, "No link at specified offset -1 (max 3)");
    QVERIFY(!clock.deleteLink(-1));
    QCOMPARE(clock.getLinkCount(), 3);

    TestLinkBase stranger(9);
    QVERIFY(!clock.deleteLink(&stranger));
    QVERIFY(!clock.deleteLink(nullptr));
    QVERIFY(clock.deleteLink(second));
    QCOMPARE(clock.getLinkCount(), 2);
    QVERIFY(clock.deleteLink(0));
    QCOMPARE(clock.getLinkCount(), 1);
    clock.deleteAllLink();
    QCOMPARE(clock.getLinkCount(), 0);
}

void TestQHorlObj::searchesByOutput()
{
    QDummyIo io(nullptr, 1);
    QDummyIo other(nullptr, 2);
    QMemoObj memo(QMemoObj::EnumMemoType(0));
    QHorlObj clock(MyZvEnum::ClockStandard);
    auto* toIo = new TestObjectLink(1, &io);
    auto* toMemo = new TestObjectLink(2, nullptr, &memo);
    auto* toIoAgain = new TestObjectLink(3, &io);
    clock.addLink(toIo);
    clock.addLink(toMemo);
    clock.addLink(toIoAgain);
    toMemo->setAction(QBaseLinkDefs::EnumCommand(68));

    QCOMPARE(clock.searchLinksInHorlWithIo(&io), QList<QBaseLink*>({toIo, toIoAgain}));
    QVERIFY(clock.searchLinksInHorlWithIo(&other).isEmpty());
    QCOMPARE(clock.searchLinksInHorlWithMemo(&memo), QList<QBaseLink*>({toMemo}));
    // A null object finds nothing, not every link of another kind.
    QVERIFY(clock.searchLinksInHorlWithIo(nullptr).isEmpty());
    QVERIFY(clock.searchLinksInHorlWithMemo(nullptr).isEmpty());
    QCOMPARE(clock.searchLinksInHorlWithAction(QBaseLinkDefs::EnumCommand(68)), QList<QBaseLink*>({toMemo}));
    QVERIFY(!clock.ioIsUsed(&other));
}

void TestQHorlObj::searchesInConditions()
{
    QDummyIo io(nullptr, 1);
    QMemoObj memo(QMemoObj::EnumMemoType(0));
    QHorlObj clock(MyZvEnum::ClockStandard);
    auto* twice = new TestLinkBase(1);
    twice->addToCondition(MyCondition(&io));
    twice->addToCondition(MyCondition(&io));
    auto* onMemo = new TestLinkBase(2);
    onMemo->addToCondition(MyCondition(&memo));
    clock.addLink(twice);
    clock.addLink(onMemo);

    QCOMPARE(clock.searchCondition(&io), QList<QBaseLink*>({twice, twice}));
    QVERIFY(clock.isInCondition(static_cast<const QBaseIo*>(&io)));
    QCOMPARE(clock.searchCondition(&memo), QList<QBaseLink*>({onMemo}));
    QVERIFY(clock.isInCondition(static_cast<const QMemoObj*>(&memo)));
    QVERIFY(clock.searchCondition(static_cast<QMemoObj*>(nullptr)).isEmpty());
    QVERIFY(!clock.isInCondition(static_cast<const QBaseIo*>(nullptr)));
    QVERIFY(clock.ioIsUsed(&io));
}

void TestQHorlObj::pushOfAnotherType()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    MyStatusData push = clockPush(clock.getAbsoluteAdr(), QVariant::fromValue(clockStatusAt(1000, true)));
    push.setType(QBaseIoDefs::TypeVarObj);
    QTest::ignoreMessage(QtWarningMsg, "Type of status not handled 16");
    const MyStatusData result = clock.updateStatus(push);
    QCOMPARE(result, MyStatusData());
    QVERIFY(!clock.isInitialStatusReceived());
}

void TestQHorlObj::fullStatusPush()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    clock.zv2_setOffset(2);
    // Equal to the stored one, but no status received yet: stored and reported.
    const MyClockStatus same = clock.getClockStatus();
    MyStatusData result = clock.updateStatus(clockPush(clock.getAbsoluteAdr(), QVariant::fromValue(same), 4));
    QVERIFY(clock.isInitialStatusReceived());
    QCOMPARE(result.getType(), QBaseIoDefs::TypeHorlObj);
    QCOMPARE(result.getAdrAbsolue(), 0xF8000002u);
    QCOMPARE(result.getIoStatusList().size(), 1);
    QCOMPARE(result.getIoStatusList().at(0).first, 4);

    // The same again is no change.
    result = clock.updateStatus(clockPush(clock.getAbsoluteAdr(), QVariant::fromValue(same)));
    QVERIFY(result.getIoStatusList().isEmpty());

    const MyClockStatus other = clockStatusAt(3600000, false);
    result = clock.updateStatus(clockPush(clock.getAbsoluteAdr(), QVariant::fromValue(other)));
    QCOMPARE(result.getIoStatusList().size(), 1);
    QCOMPARE(clock.getClockStatus(), other);
    // The configuration never follows a push.
    QCOMPARE(clock.getTime(), 0u);
    QCOMPARE(clock.getWeekDay(), uchar(0x7F));
}

void TestQHorlObj::enablePush()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    // Before any full status a lone enable is ignored.
    MyStatusData result = clock.updateStatus(clockPush(clock.getAbsoluteAdr(), QVariant(false)));
    QVERIFY(result.getIoStatusList().isEmpty());
    QVERIFY(clock.getClockStatus().getEnable());

    clock.updateStatus(clockPush(clock.getAbsoluteAdr(), QVariant::fromValue(clockStatusAt(5000, true))));
    result = clock.updateStatus(clockPush(clock.getAbsoluteAdr(), QVariant(true), 7));
    QVERIFY(result.getIoStatusList().isEmpty());
    result = clock.updateStatus(clockPush(clock.getAbsoluteAdr(), QVariant(false), 7));
    QCOMPARE(result.getIoStatusList().size(), 1);
    QCOMPARE(result.getIoStatusList().at(0).first, 7);
    const MyClockStatus reported = result.getIoStatusList().at(0).second.value<MyClockStatus>();
    QVERIFY(!reported.getEnable());
    QCOMPARE(reported.getTime(), 5000u);
    QVERIFY(!clock.getClockStatus().getEnable());

    // A system clock takes no lone enable.
    clock.setSystem(true);
    result = clock.updateStatus(clockPush(clock.getAbsoluteAdr(), QVariant(true)));
    QVERIFY(result.getIoStatusList().isEmpty());
    QVERIFY(!clock.getClockStatus().getEnable());
}

void TestQHorlObj::pushOfUnexpectedValue()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    MyStatusData push = clockPush(clock.getAbsoluteAdr(), QVariant(42));
    push.appendStatusItem(qMakePair(1, QVariant::fromValue(clockStatusAt(9000, true))));
    QTest::ignoreMessage(QtWarningMsg, "bad QVariant format int");
    const MyStatusData result = clock.updateStatus(push);
    QCOMPARE(result.getIoStatusList().size(), 1);
    QCOMPARE(result.getIoStatusList().at(0).first, 1);
    QCOMPARE(clock.getClockStatus().getTime(), 9000u);
}

void TestQHorlObj::statusRecordAndReset()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    clock.zv2_setOffset(5);
    clock.setClockStatus(clockStatusAt(7000, true));
    QVERIFY(clock.isInitialStatusReceived());
    const MyStatusData status = clock.getStatus();
    QCOMPARE(status.getType(), QBaseIoDefs::TypeHorlObj);
    QCOMPARE(status.getAdrAbsolue(), 0xF8000005u);
    QCOMPARE(status.getIoStatusList().size(), 1);
    QCOMPARE(status.getIoStatusList().at(0).first, 0);
    QCOMPARE(status.getIoStatusList().at(0).second.value<MyClockStatus>(), clockStatusAt(7000, true));

    clock.resetStatus();
    QVERIFY(!clock.isInitialStatusReceived());
    QCOMPARE(clock.getClockStatus(), MyClockStatus());
}

void TestQHorlObj::paramRoundTrip()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        clock.serializeParam(out);
    }
    QCOMPARE(bytes, QByteArray::fromHex("0000000100000000"));

    clock.setImageXolm05(QString::fromUtf8("réveil.png"));
    bytes.clear();
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        clock.serializeParam(out);
    }
    QCOMPARE(bytes.size(), 8 + QString::fromUtf8("réveil.png").toUtf8().size());

    QHorlObj copy(MyZvEnum::ClockStandard);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    copy.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(copy.getImageXolm05(), QString::fromUtf8("réveil.png"));
}

void TestQHorlObj::paramRefusesWithoutChange_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warning");

    QTest::newRow("version 2") << QByteArray::fromHex("000000020000000141")
                               << QStringLiteral("Version of clock param NG not handled for \"Morning\"");
    QTest::newRow("no version") << QByteArray::fromHex("0000")
                                << QStringLiteral("deSerializeParam Unable to extract version of clock param NG");
    QTest::newRow("no length") << QByteArray::fromHex("00000001")
                               << QStringLiteral("deSerializeParam Unable to extract clock param NG");
    QTest::newRow("short name") << QByteArray::fromHex("000000010000000541")
                                << QStringLiteral("deSerializeParam Unable to extract clock param NG");
    QTest::newRow("negative length") << QByteArray::fromHex("00000001FFFFFFFF41")
                                     << QStringLiteral("deSerializeParam Unable to extract clock param NG");
    QTest::newRow("huge length") << QByteArray::fromHex("000000017FFFFFFF41")
                                 << QStringLiteral("deSerializeParam Unable to extract clock param NG");
}

void TestQHorlObj::paramRefusesWithoutChange()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);

    QHorlObj clock(MyZvEnum::ClockStandard);
    clock.setName(QStringLiteral("Morning"));
    clock.setImageXolm05(QStringLiteral("kept.png"));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    clock.deSerializeParam(in);
    QCOMPARE(clock.getImageXolm05(), QStringLiteral("kept.png"));
    QCOMPARE(clock.getName(), QStringLiteral("Morning"));
    // An unknown version marks the stream, so no outer reader goes on.
    if (warning.startsWith(QLatin1String("Version of")))
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

AMBERVAULT_TEST_APPLESS(TestQHorlObj)
#include "tst_qhorlobj.moc"
