#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qrula01module.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/mycardaccessitem.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>

namespace {

// A clock written as "<kind>/<S: system, -: not>/<p: plain, o: offset>/<table offset>",
// kind ss (sunset), sr (sunrise) or clk (an ordinary clock).
QHorlObj* makeClockObxObjects(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    QHorlObj* clock = nullptr;
    if (parts.at(0) == QLatin1String("clk")) {
        clock = new QHorlObj(MyZvEnum::ClockType(0));
    } else {
        const auto type = parts.at(0) == QLatin1String("ss") ? MyZvEnum::ClockSunset : MyZvEnum::ClockSunrise;
        auto* astro = new MyHorlAstroObj(type, QStringLiteral("Paris"), QTimeZone("Europe/Paris"), false);
        if (parts.at(2) == QLatin1String("o"))
            astro->setOffset(30);
        clock = astro;
    }
    clock->setSystem(parts.at(1) == QLatin1String("S"));
    clock->zv2_setOffset(parts.at(3).toInt());
    return clock;
}

QString describeClockObxObjects(const QHorlObj* clock)
{
    QString kind = QStringLiteral("clk");
    QString plain = QStringLiteral("p");
    if (const auto* astro = dynamic_cast<const MyHorlAstroObj*>(clock)) {
        kind = clock->getType() == MyZvEnum::ClockSunset ? QStringLiteral("ss") : QStringLiteral("sr");
        plain = astro->getOffset() == 0 ? QStringLiteral("p") : QStringLiteral("o");
    }
    return QStringLiteral("%1/%2/%3/%4")
        .arg(kind, clock->isSystem() ? QStringLiteral("S") : QStringLiteral("-"), plain)
        .arg(clock->zv2_getOffset());
}

} // namespace

class TestMyObxManagerObjects : public QObject
{
    Q_OBJECT

private slots:
    void systemClocks_data();
    void systemClocks();
    void systemClocksWithoutCity();
    void createdObjects();
    void variableLookups();
    void otherLookups();
    void defaultTftLayout();
};

void TestMyObxManagerObjects::systemClocks_data()
{
    QTest::addColumn<QStringList>("clocks");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("new project") << QStringList() << true << true << QStringList({"ss/S/p/1", "sr/S/p/2"});
    QTest::newRow("loaded without any") << QStringList() << false << true << QStringList({"ss/S/p/1", "sr/S/p/2"});
    QTest::newRow("plain sunset adopted, sunrise created")
        << QStringList({"ss/-/p/1"}) << false << true << QStringList({"ss/S/p/1", "sr/S/p/2"});
    QTest::newRow("system sunrise with an offset loses the flag")
        << QStringList({"ss/S/p/1", "sr/S/o/2"}) << false << true << QStringList({"ss/S/p/1", "sr/-/o/2", "sr/S/p/3"});
    QTest::newRow("two plain sunsets: the first one")
        << QStringList({"ss/-/p/1", "ss/-/p/2", "sr/S/p/3"}) << false << true
        << QStringList({"ss/S/p/1", "ss/-/p/2", "sr/S/p/3"});
    QTest::newRow("system sunset after a plain one stays")
        << QStringList({"ss/-/p/1", "ss/S/p/2", "sr/S/p/3"}) << false << false
        << QStringList({"ss/-/p/1", "ss/S/p/2", "sr/S/p/3"});
    QTest::newRow("lowest free offset")
        << QStringList({"clk/-/p/1", "clk/-/p/3", "ss/S/p/4"}) << false << true
        << QStringList({"clk/-/p/1", "clk/-/p/3", "ss/S/p/4", "sr/S/p/2"});
    QTest::newRow("all in place") << QStringList({"ss/S/p/1", "sr/S/p/2"}) << false << false
                                  << QStringList({"ss/S/p/1", "sr/S/p/2"});
    QTest::newRow("offset clocks are no candidates")
        << QStringList({"ss/-/o/1", "sr/-/o/2"}) << false << true
        << QStringList({"ss/-/o/1", "sr/-/o/2", "ss/S/p/3", "sr/S/p/4"});
    QTest::newRow("forced beside existing ones")
        << QStringList({"ss/S/p/1", "sr/S/p/2"}) << true << true
        << QStringList({"ss/S/p/1", "sr/S/p/2", "ss/S/p/3", "sr/S/p/4"});
}

void TestMyObxManagerObjects::systemClocks()
{
    QFETCH(QStringList, clocks);
    QFETCH(bool, force);
    QFETCH(bool, result);
    QFETCH(QStringList, after);

    MyObxManager project;
    QVERIFY(!project.getParamGlobalConst().getCity().cityName.isEmpty());
    for (const QString& clock : clocks)
        project.getClockList().append(makeClockObxObjects(clock));
    QSignalSpy modified(&project, &MyObxManager::modified);

    QCOMPARE(project.createSystemClocks(force), result);
    QStringList described;
    for (const QHorlObj* clock : project.getClockList())
        described << describeClockObxObjects(clock);
    QCOMPARE(described, after);
    QCOMPARE(modified.size(), 0);
    QVERIFY(!project.isModified());
    for (int k = clocks.size(); k < project.getClockList().size(); ++k) {
        const QHorlObj* created = project.getClockList().at(k);
        QCOMPARE(created->getName(), created->getType() == MyZvEnum::ClockSunset ? QStringLiteral("Sunset clock")
                                                                                  : QStringLiteral("Sunrise clock"));
    }
}

void TestMyObxManagerObjects::systemClocksWithoutCity()
{
    for (bool force : {false, true}) {
        MyObxManager project;
        project.getParamGlobal().setCityId(0xFFFFFFF0);
        QTest::ignoreMessage(QtWarningMsg, "Param global not initialized yet abort creating clock");
        QCOMPARE(project.createSystemClocks(force), false);
        QVERIFY(project.getClockList().isEmpty());
    }
}

void TestMyObxManagerObjects::createdObjects()
{
    MyObxManager project;
    QSignalSpy modified(&project, &MyObxManager::modified);

    QMemoObj* memo = project.createNewMemo(QMemoObj::MemoDimmer);
    QCOMPARE(project.getMemo(0), memo);
    QCOMPARE(int(memo->getMemoType()), int(QMemoObj::MemoDimmer));

    QZoneObj* first = project.createNewZone();
    QZoneObj* second = project.createNewZone();
    QVERIFY(first->getAbsAddr() != second->getAbsAddr());
    QCOMPARE(project.getZoneList().size(), 2);
    QCOMPARE(project.getZoneFromZvIoAddress(second->getAbsAddr()), second);

    MyCloudNotificationObj* notification = project.createNewCloudNotification();
    QCOMPARE(project.getCloudNotifs(), QList<MyCloudNotificationObj*>({notification}));
    QVERIFY(notification->getAbsAddr() != second->getAbsAddr());
    QCOMPARE(modified.size(), 4);

    auto* loaded = new MyCloudNotificationObj(~quint64(0), 99);
    project.addCloudNotif(loaded);
    QCOMPARE(project.getCloudNotifs().size(), 2);
    QCOMPARE(modified.size(), 4);
    // Read with its serial: no new object draws it again.
    QCOMPARE(project.getParamGlobal().getLastUniqueSerial(), 99u);
    auto card = QSharedPointer<MyCardAccessItem>::create(0, 150);
    project.addCardAccessItem(QByteArray::fromHex("0101"), card);
    QCOMPARE(project.getParamGlobal().getLastUniqueSerial(), 150u);
    QVERIFY((project.createNewZone()->getAbsAddr() & 0xFFFFFF) > 150u);
    // A serial left unset by an old format reserves nothing.
    project.addCloudNotif(new MyCloudNotificationObj(~quint64(0), 0xFFFFFF));
    QCOMPARE(project.getParamGlobal().getLastUniqueSerial(), 151u);
}

void TestMyObxManagerObjects::variableLookups()
{
    MyObxManager project;
    auto* zero = new QVarObj(1);
    zero->zv2_setOffset(1);
    auto* one = new QVarObj(2);
    one->zv2_setOffset(0);
    project.getVariableList() << zero << one;

    // By list position against by table offset.
    QCOMPARE(project.getVariable(0xFE000001), one);
    QCOMPARE(project.getVariableFromZv2Offset(0xFE000001), zero);
    QCOMPARE(project.GetVariableFromOffset(1), zero);
    QVERIFY(!project.getVariable(0xFE000002));
    QVERIFY(!project.getVariableFromZv2Offset(0xFE000007));

    QCOMPARE(project.getVariableSys(1), project.getVariableSysList().at(1));
    QCOMPARE(int(project.getVariableSysFromZv2Offset(0xFD000009)->getVarSysType()), 9);
    QVERIFY(!project.getVariableSysFromZv2Offset(0xFD000001));
    QCOMPARE(project.getVariableSysFromType(QVarSysObj::VarSysSimulation), project.getVariableSysList().at(0));
}

void TestMyObxManagerObjects::otherLookups()
{
    MyObxManager project;
    auto* clock = new QHorlObj(MyZvEnum::ClockType(0));
    clock->zv2_setOffset(4);
    project.getClockList().append(clock);
    QCOMPARE(project.getHorlogeFromZv2Offset(4), clock);
    QCOMPARE(project.getClockFromAddress(0xF8000004), clock);
    QVERIFY(!project.getClockFromAddress(0xF8000005));

    QMemoObj* memo = project.createNewMemo(QMemoObj::MemoMixed);
    memo->zv2_setOffset(6);
    QCOMPARE(project.getMemoFromZv2Offset(6), memo);
    QCOMPARE(project.getMemoFromAddress(memo->getAbsoluteAdr()), memo);
    QVERIFY(!project.getMemo(-1));
    QVERIFY(!project.getMemo(1));
    QCOMPARE(project.getMemoCount(), 1);

    auto* group = new QAmbGroupObj;
    auto* scene = new QAmbScene(group);
    scene->zv2_setOffset(8);
    group->appendScene(scene);
    project.getAmbGroupList().append(group);
    QCOMPARE(project.getAmbianceSceneFromZv2Offset(8), scene);
    QCOMPARE(project.getAmbianceSceneFromAddress(0xFB000008), scene);
    QVERIFY(!project.getAmbianceSceneFromAddress(0xFB000009));

    QCOMPARE(project.getItemZv2OffsetFromObj(9, qint64(memo)), 6);
    QCOMPARE(project.getItemZv2OffsetFromObj(11, qint64(scene)), 8);
    QCOMPARE(project.getItemZv2OffsetFromObj(3, qint64(scene)), -1);
    QCOMPARE(project.getItemZv2OffsetFromObj(9, 0), -1);
}

void TestMyObxManagerObjects::defaultTftLayout()
{
    MyObxManager project;
    auto* relay = new QMireModule(0x06000001, QVersionNumber(3));
    auto* shown = new QRula01Module(0x0A000002, QVersionNumber(3));
    auto* hidden = new QRula01Module(0x0A000003, QVersionNumber(3));
    project.addModule(relay);
    project.addModule(shown);
    project.addModule(hidden);
    relay->getIo(0)->setHiddenScreen(true);
    relay->getIo(1)->setEnableForScreen(false);
    hidden->getIo(0)->setHiddenScreen(true);
    shown->getIo(0)->setEnableForScreen(false);
    QZoneObj* zone = project.createNewZone();
    zone->setHiddenScreen(false);
    // A new zone starts hidden.
    project.createNewZone();
    auto* clock = new QHorlObj(MyZvEnum::ClockType(0));
    auto* hiddenClock = new QHorlObj(MyZvEnum::ClockType(0));
    hiddenClock->setHiddenScreen(true);
    project.getClockList() << clock << hiddenClock;

    project.createDefaultTftLayout();
    const MyHouseLayout& layout = project.getHouseLayoutRef();
    QVERIFY(!layout.getIoInListItemConst(relay->getIo(0)));
    QVERIFY(!layout.getIoInListItemConst(relay->getIo(1)));
    QVERIFY(layout.getIoInListItemConst(relay->getIo(2)));
    QVERIFY(!layout.getIoInListItemConst(shown->getIo(0)));
    // Only the house layout checks the enable flag.
    QCOMPARE(project.getDefaultTempLayout().size(), 2);
    QCOMPARE(project.getDefaultTempLayout().at(0)->getIoData(), shown->getIo(0));
    QCOMPARE(project.getDefaultTempLayout().at(1)->getZoneData(), zone);
    QCOMPARE(project.getDefaultClockLayout(), QList<QHorlObj*>({clock}));

    // Rebuilt, not appended to.
    project.createDefaultTftLayout();
    QCOMPARE(project.getDefaultTempLayout().size(), 2);
}

AMBERVAULT_TEST_APPLESS(TestMyObxManagerObjects)
#include "tst_myobxmanagerobjects.moc"
