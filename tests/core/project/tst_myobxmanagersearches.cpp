#include "core/doorstation/mydoorbirditem.h"
#include "core/io/myabstractobject.h"
#include "core/io/mybasemodbusio.h"
#include "core/io/qbaseio.h"
#include "core/io/qcamio.h"
#include "core/io/qvideoio.h"
#include "core/links/qbaselink.h"
#include "core/modules/bus/mydoorbirdmodule.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qmiro02module.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qcameraobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/qparamlinkcamera.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QtTest>

namespace {

quint32 adrSearches(quint32 type, quint32 serial)
{
    return (type << 24) | serial;
}

// A project holding links of every kind of holder: a push-button module, a
// relay module, a clock, a periodic object, a variable and a system variable.
struct SearchesFixture
{
    MyObxManager project;
    QMiro02Module* buttons = new QMiro02Module(adrSearches(66, 1), QVersionNumber(3));
    QMireModule* relays = new QMireModule(adrSearches(6, 2), QVersionNumber(3));
    QHorlObj* clock = new QHorlObj(MyZvEnum::ClockType(0));
    QPeriodicObj* periodic = new QPeriodicObj();
    QVarObj* variable = new QVarObj(9u);
    QVarSysObj* varSys = nullptr;

    SearchesFixture()
    {
        project.addModule(buttons);
        project.addModule(relays);
        project.getClockList().append(clock);
        project.getPeriodicList().append(periodic);
        project.getVariableList().append(variable);
        varSys = project.getVariableSysList().value(0);
    }

    QBaseIo* button(int index) const { return buttons->getIo(QBaseIoDefs::TypeInputIo, index); }

    // One link onto the target from each kind of holder, made in reverse
    // holder order so that the searches' order cannot come from creation.
    template <typename Target>
    QList<QBaseLink*> linkFromEveryHolder(Target* target)
    {
        QBaseLink* fromVarSys = project.CreateNewLinkItem(static_cast<QBaseIo*>(varSys), target);
        QBaseLink* fromVariable = project.CreateNewLinkItem(static_cast<QBaseIo*>(variable), target);
        QBaseLink* fromPeriodic = project.CreateNewLinkItem(periodic, target);
        QBaseLink* fromClock = project.CreateNewLinkItem(clock, target);
        QBaseLink* fromButton = project.CreateNewLinkItem(button(0), target);
        const QList<QBaseLink*> links{fromButton, fromClock, fromPeriodic, fromVariable, fromVarSys};
        if (links.contains(nullptr))
            return {};
        varSys->addLink(fromVarSys);
        variable->addLink(fromVariable);
        periodic->addLink(fromPeriodic);
        clock->addLink(fromClock);
        button(0)->addLink(fromButton);
        return links;
    }
};

// One register item; an I/O holds one item per register type.
MyLuaModbusItem searchesModbusItem(MyZvEnum::EnumThirdPartySensorRegisterType type, quint16 address)
{
    MyModbusRegItem reg;
    reg.setModbusType(MyModbusRegItem::ModbusRegTypeHolding);
    reg.setAddressOffset(address);
    MyLuaModbusItem item;
    item.getModbusZvItemRef().setZvRegType(type);
    item.getModbusZvItemRef().addModbusReg(reg);
    return item;
}

} // namespace

class TestMyObxManagerSearches : public QObject
{
    Q_OBJECT

private slots:
    void doorStationCameraShownIsUsed_data();
    void doorStationCameraShownIsUsed();
    void linksOntoSceneInHolderOrder();
    void linksOntoZoneInHolderOrder();
    void linksOntoNotificationInHolderOrder();
    void linksOntoVariableInHolderOrder();
    void cameraInLinksOfModuleIos();
    void abstractItemSameKindSameObject();
    void collectIoInRoomSkipsEmptySlots();
    void registersCountedWithoutExcluded();
};

void TestMyObxManagerSearches::linksOntoSceneInHolderOrder()
{
    SearchesFixture f;
    auto* group = new QAmbGroupObj();
    f.project.getAmbGroupList().append(group);
    QAmbScene* scene = group->createZv2AmbianceScene();
    QAmbScene* other = group->createZv2AmbianceScene();
    const QList<QBaseLink*> links = f.linkFromEveryHolder(scene);
    QCOMPARE(links.size(), 5);
    QCOMPARE(f.project.searchAllLinksWithAmbScene(scene), links);
    QVERIFY(f.project.searchAllLinksWithAmbScene(other).isEmpty());
    QVERIFY(f.project.searchAllLinksWithAmbScene(nullptr).isEmpty());
}

void TestMyObxManagerSearches::linksOntoZoneInHolderOrder()
{
    SearchesFixture f;
    QZoneObj* zone = f.project.createNewZone();
    QVERIFY(zone);
    QZoneObj* other = f.project.createNewZone();
    const QList<QBaseLink*> links = f.linkFromEveryHolder(zone);
    QCOMPARE(links.size(), 5);
    QCOMPARE(f.project.searchAllLinksWithTempZone(zone), links);
    QVERIFY(f.project.searchAllLinksWithTempZone(other).isEmpty());
    QVERIFY(f.project.searchAllLinksWithTempZone(nullptr).isEmpty());
}

void TestMyObxManagerSearches::linksOntoNotificationInHolderOrder()
{
    SearchesFixture f;
    MyCloudNotificationObj* notification = f.project.createNewCloudNotification();
    MyCloudNotificationObj* other = f.project.createNewCloudNotification();
    const QList<QBaseLink*> links = f.linkFromEveryHolder(notification);
    QCOMPARE(links.size(), 5);
    QCOMPARE(f.project.searchAllLinksWithCloudNotif(notification), links);
    QVERIFY(f.project.searchAllLinksWithCloudNotif(other).isEmpty());
    QVERIFY(f.project.searchAllLinksWithCloudNotif(nullptr).isEmpty());
}

void TestMyObxManagerSearches::linksOntoVariableInHolderOrder()
{
    SearchesFixture f;
    auto* target = new QVarObj(10u);
    f.project.getVariableList().append(target);
    const QList<QBaseLink*> links = f.linkFromEveryHolder(target);
    QCOMPARE(links.size(), 5);
    QCOMPARE(f.project.searchAllLinksWithVariable(target), links);
    QVERIFY(f.project.searchAllLinksWithVariable(f.variable).isEmpty());
    QVERIFY(f.project.varIsUsedInObx(target));
    // A variable that only holds links of its own is used; one without is not.
    QVERIFY(f.project.varIsUsedInObx(f.variable));
    auto* unused = new QVarObj(11u);
    f.project.getVariableList().append(unused);
    QVERIFY(!f.project.varIsUsedInObx(unused));
}

void TestMyObxManagerSearches::doorStationCameraShownIsUsed_data()
{
    // The holder of the link that shows the door station's camera (-1: none),
    // by its place in linkFromEveryHolder: button, clock, periodic object,
    // variable, system variable.
    QTest::addColumn<int>("holder");
    QTest::newRow("no link") << -1;
    QTest::newRow("a button's link") << 0;
    QTest::newRow("a clock's link") << 1;
    QTest::newRow("a periodic object's link") << 2;
    QTest::newRow("a variable's link") << 3;
    QTest::newRow("a system variable's link") << 4;
}

// A door station's camera lives in its camera I/O: while a link shows it,
// the I/O and its module are in use, so that neither goes and leaves the
// link naming a camera that is no more.
void TestMyObxManagerSearches::doorStationCameraShownIsUsed()
{
    QFETCH(int, holder);
    SearchesFixture f;
    QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
    item->setMAC(QStringLiteral("1CCAE3705678"));
    auto* station = new MyDoorBirdModule(0xF5800020, item);
    f.project.addModule(station);
    QCamIo* cameraIo = nullptr;
    for (int index = 0; index < station->getNumberOfIo() && !cameraIo; ++index)
        cameraIo = dynamic_cast<QCamIo*>(station->getIo(index));
    QVERIFY(cameraIo);
    QVideoIo display(nullptr, 1);
    const QList<QBaseLink*> links = f.linkFromEveryHolder(static_cast<QBaseIo*>(&display));
    QCOMPARE(links.size(), 5);
    if (holder >= 0) {
        auto* shown = new QParamLinkCamera();
        shown->setCamera(cameraIo->getCamObject());
        QVERIFY(links.at(holder)->setParamLink(shown));
    }
    QCOMPARE(f.project.isIoUsed(cameraIo), holder >= 0);
    QCOMPARE(f.project.isModuleUsed(station), holder >= 0);
    // The links go before the display they point at.
    for (QBaseIo* io : {f.button(0), static_cast<QBaseIo*>(f.variable), static_cast<QBaseIo*>(f.varSys)})
        io->deleteAllLink();
    f.clock->deleteAllLink();
    f.periodic->deleteAllLink();
}

void TestMyObxManagerSearches::cameraInLinksOfModuleIos()
{
    SearchesFixture f;
    QCameraObj shown;
    QCameraObj onClockOnly;
    QCameraObj unused;
    QVideoIo display(nullptr, 1);

    QBaseLink* fromButton = f.project.CreateNewLinkItem(f.button(0), static_cast<QBaseIo*>(&display));
    QVERIFY(fromButton);
    auto* camera = new QParamLinkCamera();
    camera->setCamera(&shown);
    QVERIFY(fromButton->setParamLink(camera));
    f.button(0)->addLink(fromButton);

    // Links of clocks are not looked at.
    QBaseLink* fromClock = f.project.CreateNewLinkItem(f.clock, static_cast<QBaseIo*>(&display));
    QVERIFY(fromClock);
    auto* clockCamera = new QParamLinkCamera();
    clockCamera->setCamera(&onClockOnly);
    QVERIFY(fromClock->setParamLink(clockCamera));
    f.clock->addLink(fromClock);

    QVERIFY(f.project.isCameraInLinks(&shown));
    QVERIFY(!f.project.isCameraInLinks(&onClockOnly));
    QVERIFY(!f.project.isCameraInLinks(&unused));

    // The links go before the display they point at.
    f.button(0)->deleteAllLink();
    f.clock->deleteAllLink();
    QVERIFY(!f.project.isCameraInLinks(&shown));
}

void TestMyObxManagerSearches::abstractItemSameKindSameObject()
{
    QVarObj variable(3u);
    QVarObj otherVariable(4u);
    QMemoObj follower(QMemoObj::MemoFollow);
    QMemoObj mixed(QMemoObj::MemoMixed);
    MyAbstractObject asVariable(&variable);
    MyAbstractObject asFollower(&follower);
    const QList<MyAbstractObject*> list{nullptr, &asVariable, &asFollower};

    MyAbstractObject sameVariable(&variable);
    QVERIFY(MyObxManager::abstractItemIsInList(list, &sameVariable));
    MyAbstractObject sameFollower(&follower);
    QCOMPARE(sameFollower.getType(), MyAbstractObject::AbstractFollowMemo);
    QVERIFY(MyObxManager::abstractItemIsInList(list, &sameFollower));
    // The same object under another kind of handle is not in the list.
    MyAbstractObject variableAsIo(static_cast<QBaseIo*>(&variable));
    QCOMPARE(variableAsIo.getType(), MyAbstractObject::AbstractIo);
    QVERIFY(!MyObxManager::abstractItemIsInList(list, &variableAsIo));
    MyAbstractObject another(&otherVariable);
    QVERIFY(!MyObxManager::abstractItemIsInList(list, &another));
    MyAbstractObject plainMemo(&mixed);
    QVERIFY(!MyObxManager::abstractItemIsInList(list, &plainMemo));
    QVERIFY(!MyObxManager::abstractItemIsInList(list, nullptr));
    QVERIFY(!MyObxManager::abstractItemIsInList({}, &sameVariable));
}

void TestMyObxManagerSearches::collectIoInRoomSkipsEmptySlots()
{
    SearchesFixture f;
    auto* device = new MyGenModbusModule(0xF1FFFFF0, QVersionNumber(1, 0, 0));
    QBaseIo* gone = device->createDynamicIo(QBaseIoDefs::TypeTorIo, device->getNextIoSerial());
    QBaseIo* kept = device->createDynamicIo(QBaseIoDefs::TypeTorIo, device->getNextIoSerial());
    QBaseIo* late = device->createDynamicIo(QBaseIoDefs::TypeTorIo, device->getNextIoSerial());
    QVERIFY(gone && kept && late);
    device->delDynamicIo(gone);
    f.project.addModule(device);
    QCOMPARE(device->getNumberOfIo(), 2);
    QVERIFY(!device->getIo(0));

    MyRoomObject kitchen;
    kitchen.setRoomId(7);
    f.relays->getIo(2)->setRoomId(7);
    f.relays->getIo(0)->setRoomId(7);
    f.button(1)->setRoomId(7);
    kept->setRoomId(7);
    f.relays->getIo(1)->setRoomId(8);

    const QString warning = QStringLiteral("IO @ offset 0 of module \"%1\" is nullptr !")
                                .arg(device->getModuleNameWithAdr(false, false));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // Modules in order, I/Os by index; the walk goes on past the empty slot.
    QCOMPARE(f.project.collectIoInRoom(kitchen),
             QList<QBaseIo*>({f.button(1), f.relays->getIo(0), f.relays->getIo(2), kept}));
}

void TestMyObxManagerSearches::registersCountedWithoutExcluded()
{
    MyObxManager project;
    MyGenModbusModule first(0xF1FFFFF0, QVersionNumber(1, 0, 0));
    MyGenModbusModule second(0xF1FFFFEF, QVersionNumber(1, 0, 0));
    QMireModule relays(adrSearches(6, 2), QVersionNumber(3));
    auto* io = dynamic_cast<MyBaseModbusIo*>(first.createDynamicIo(QBaseIoDefs::TypeTorIo, 0));
    QVERIFY(io);
    io->setRegisterList(QList<MyLuaModbusItem>{searchesModbusItem(MyZvEnum::RegisterRelayState, 1),
                                               searchesModbusItem(MyZvEnum::RegisterError, 2)});
    io = dynamic_cast<MyBaseModbusIo*>(second.createDynamicIo(QBaseIoDefs::TypeTorIo, 0));
    QVERIFY(io);
    io->setRegisterList(QList<MyLuaModbusItem>{searchesModbusItem(MyZvEnum::RegisterRelayState, 3),
                                               searchesModbusItem(MyZvEnum::RegisterError, 4),
                                               searchesModbusItem(MyZvEnum::RegisterVersion, 5)});

    const QList<QBaseModule*> modules{&first, &relays, &second};
    QCOMPARE(project.countNumberOfZorvanisRegisters(modules, relays), 5u);
    // The excluded module is not counted even though it is in the list.
    QCOMPARE(project.countNumberOfZorvanisRegisters(modules, first), 3u);
    QCOMPARE(project.countNumberOfZorvanisRegisters(modules, second), 2u);
    QCOMPARE(project.countNumberOfZorvanisRegisters({}, first), 0u);
}

AMBERVAULT_TEST_APPLESS(TestMyObxManagerSearches)
#include "tst_myobxmanagersearches.moc"
