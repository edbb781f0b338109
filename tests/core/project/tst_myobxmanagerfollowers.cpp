/*
 * Exercises the project object on small projects built in memory: making and deleting follower
 * memos, finding where an I/O is used, replacing one I/O by another, and walking or querying the
 * I/Os. Most tests start from one fixture holding a push-button module and two relay modules, draw
 * links through its helper, call the project and compare the returned count, list or pointer.
 * Links count only once their holder has them, so a link is first created by the project and then
 * added to its source. Tests that free a module take it out of the project first.
 */
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/mycondition.h"
#include "core/links/qbaselink.h"
#include "core/io/qfyroio.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/io/qdaliio.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qmiro02module.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/bus/qselumodule.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/project/myobxmanager.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Packs a module address: type in the top byte, serial below it. Type 66 with serial 1 gives
// 0x42000001. The serial must stay below 2^24, or its high bits would be mixed into the type.
quint32 adrFollowers(quint32 type, quint32 serial)
{
    return (type << 24) | serial;
}

// A project with a push-button module (type 66) and two relay modules
// (type 6), in that order.
struct FollowersFixture
{
    // The project is declared first and the modules are plain pointers, so nothing here deletes a
    // module. A test that wants to delete one calls takeModule first and then frees it itself.
    MyObxManager project;
    QMiro02Module* buttons = new QMiro02Module(adrFollowers(66, 1), QVersionNumber(3));
    QMireModule* relaysA = new QMireModule(adrFollowers(6, 2), QVersionNumber(3));
    QMireModule* relaysB = new QMireModule(adrFollowers(6, 3), QVersionNumber(3));

    FollowersFixture()
    {
        // The order of these calls is the order of the module list, and the searches report their
        // results in that order. Tests that compare whole lists depend on it.
        project.addModule(buttons);
        project.addModule(relaysA);
        project.addModule(relaysB);
    }

    // The button and the LED with the same index belong together: a link from button(1) is
    // expected to bring led(1) into the follower.
    QBaseIo* button(int index) const { return buttons->getIo(QBaseIoDefs::TypeInputIo, index); }
    QBaseIo* led(int index) const { return buttons->getIo(QBaseIoDefs::TypeOutputC8Io, index); }

    // A link from the I/O onto the target, held by the I/O.
    template <typename Target>
    QBaseLink* link(QBaseIo* from, Target* to)
    {
        // The static type of the target selects the CreateNewLinkItem overload, so a caller with a
        // derived I/O may have to cast it to QBaseIo first. The factory returns null when it
        // refuses a pair; nothing is added then, and the tests check the returned pointer.
        QBaseLink* created = project.CreateNewLinkItem(from, to);
        if (created)
            from->addLink(created);
        return created;
    }
};

} // namespace

// QtTest runs the private slots as tests in the order of their declaration. A slot whose name ends
// in _data is not a test: it supplies the rows for the slot of the same name without that ending.
class TestMyObxManagerFollowers : public QObject
{
    Q_OBJECT

private slots:
    void twoLedsShareOneFollower();
    void ledUsedElsewhereIsDropped();
    void inputOntoSceneGivesNoFollower();
    void deleteFollowersAndUnused();
    void deleteFollowerGivesIdentity();
    void whereUsedOrderAndEdgeCases();
    void conditionSearchesByHolder();
    void linkSearchesInHolderOrder();
    void replaceIoMovesEveryReference();
    void replaceIoRefusesWhatCannotMove();
    void followerStillTargetedIsKept_data();
    void followerStillTargetedIsKept();
    void sensorOnTouchScreens();
    void screensFollowTheModuleList();
    void nextBaseIoCursor();
    void onChangeQueries();
    void onChangeQueriesFindTheEvent();
    void hardwareGroupsPriorFirst();
};

// Followers are made per followed output, not per link: two buttons drive one relay, so
// createFollowers counts one new memo and that memo holds both LEDs. The memo takes its name from
// the relay, and the relation is checked from both sides, relay to memo and memo to relay.
void TestMyObxManagerFollowers::twoLedsShareOneFollower()
{
    FollowersFixture f;
    QBaseIo* relay = f.relaysA->getIo(0);
    relay->setIoName(QStringLiteral("Kitchen"));
    QVERIFY(f.link(f.button(0), relay));
    QVERIFY(f.link(f.button(1), relay));

    QCOMPARE(f.project.createFollowers(), 1);
    QCOMPARE(f.project.getMemoCount(), 1);
    QMemoObj* memo = f.project.getMemo(0);
    QCOMPARE(memo->getMemoType(), QMemoObj::MemoFollow);
    QCOMPARE(memo->getName(), QStringLiteral("Kitchen Followers"));
    QCOMPARE(memo->getItems(), QList<QBaseIo*>({f.led(0), f.led(1)}));
    QCOMPARE(relay->getFollowItem().getType(), MyAbstractObject::AbstractFollowMemo);
    QCOMPARE(relay->getFollowItem().getMemoData(), memo);
    QCOMPARE(f.project.getBaseIoFollowed(memo), relay);
    QCOMPARE(f.project.getFollowedItem(memo), relay);
    QVERIFY(f.project.isBaseIoFollowed(relay));

    // A second run makes nothing for an output already followed.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^already followed")));
    // One message is expected for each of the two links onto the relay. QtTest consumes one
    // registration per message and fails the test if a registered message does not come, so the
    // number of these lines matters.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^already followed")));
    QCOMPARE(f.project.createFollowers(), 0);
    QCOMPARE(f.project.getMemoCount(), 1);
}

// An LED that already serves another purpose cannot become a follower. Both buttons have a relay
// as their first link, so each would give a follower if its LED were free; with both LEDs taken
// the count is 0, and the single memo left is the mixed one made here.
void TestMyObxManagerFollowers::ledUsedElsewhereIsDropped()
{
    FollowersFixture f;
    QBaseIo* relay = f.relaysA->getIo(0);
    QVERIFY(f.link(f.button(0), relay));
    QVERIFY(f.link(f.button(1), f.relaysA->getIo(1)));
    // LED 0 is the output of a link, LED 1 is in a memo.
    QVERIFY(f.link(f.button(1), f.led(0)));
    f.project.createNewMemo(QMemoObj::MemoMixed)->addIo(f.led(1));

    QCOMPARE(f.project.createFollowers(), 0);
    QVERIFY(!relay->isFollowed());
    QCOMPARE(f.project.getMemoCount(), 1);
}

void TestMyObxManagerFollowers::inputOntoSceneGivesNoFollower()
{
    FollowersFixture f;
    auto* group = new QAmbGroupObj();
    f.project.getAmbGroupList().append(group);
    group->addIoInList(f.relaysA->getIo(0));
    QAmbScene* scene = group->createZv2AmbianceScene();
    // The order of these two links is the point of the test: the scene has to be the first link of
    // the button. With the relay first, the button would have an output that can be followed.
    QVERIFY(f.link(f.button(0), scene));
    // A later link onto a relay does not count: only the first link is followed.
    QVERIFY(f.link(f.button(0), f.relaysA->getIo(1)));

    // The 4 in the message is the output object kind of a scene link. The text is compared in
    // full, so a change of its wording or of that number fails the test.
    QTest::ignoreMessage(QtWarningMsg, "OutputObjectType not handle as followable IO 4");
    QCOMPARE(f.project.createFollowers(), 0);
    QCOMPARE(f.project.getMemoCount(), 0);
    QVERIFY(!f.relaysA->getIo(0)->isFollowed());
    QVERIFY(!f.relaysA->getIo(1)->isFollowed());
}

// Separates followers that go from those that stay. Four memos exist before the call: two made for
// relays, one driven by a link and one without any use. Three are deleted, the driven one remains,
// and a further clean-up finds nothing more to remove.
void TestMyObxManagerFollowers::deleteFollowersAndUnused()
{
    FollowersFixture f;
    QVERIFY(f.link(f.button(0), f.relaysA->getIo(0)));
    QVERIFY(f.link(f.button(1), f.relaysA->getIo(1)));
    QCOMPARE(f.project.createFollowers(), 2);
    // A follower nothing follows but that a link drives survives.
    auto* driven = f.project.createNewMemo(QMemoObj::MemoFollow);
    // Added after createFollowers, as the second link of button 0. It makes the memo the output of
    // a link, which is enough to keep it although no output has it as its follower.
    QVERIFY(f.link(f.button(0), driven));
    // A follower nothing uses goes.
    f.project.createNewMemo(QMemoObj::MemoFollow);
    QCOMPARE(f.project.getMemoCount(), 4);

    QCOMPARE(f.project.deleteFollowers(), 3);
    QCOMPARE(f.project.getMemoList(), QList<QMemoObj*>({driven}));
    QVERIFY(!f.relaysA->getIo(0)->isFollowed());
    QVERIFY(!f.relaysA->getIo(1)->isFollowed());
    QCOMPARE(f.project.deleteUnusedFollowers(), 0);
}

void TestMyObxManagerFollowers::deleteFollowerGivesIdentity()
{
    FollowersFixture f;
    QBaseIo* relay = f.relaysA->getIo(0);
    QVERIFY(f.link(f.button(0), relay));
    QCOMPARE(f.project.createFollowers(), 1);
    // The address has to be read now: the memo no longer exists once deleteFollower returns, and
    // the returned identity is compared with this value.
    const quint32 identity = f.project.getMemo(0)->getAbsoluteAdr();

    // The spy starts after the follower was made, so it counts the signals of the deletion alone.
    // One deletion must announce one change, not one for the memo and another for the relay.
    QSignalSpy modified(&f.project, &MyObxManager::modified);
    QCOMPARE(f.project.deleteFollower(relay), identity);
    QCOMPARE(f.project.getMemoCount(), 0);
    QVERIFY(!relay->isFollowed());
    QCOMPARE(modified.size(), 1);
    // A null output is accepted and gives 0, the same value as when no follower was deleted.
    QCOMPARE(f.project.deleteFollower(nullptr), 0u);
}

// Covers the different meanings of being used. Either end of an ordinary button link counts as
// used, an I/O placed on a screen page counts as being on the layout only, and a temperature
// sensor whose only link is an ordinary one does not count.
void TestMyObxManagerFollowers::whereUsedOrderAndEdgeCases()
{
    FollowersFixture f;
    QBaseIo* relay = f.relaysA->getIo(0);
    QBaseIo* spare = f.relaysB->getIo(0);
    QVERIFY(!f.project.isIoUsed(relay));
    QBaseLink* first = f.link(f.button(0), relay);
    QVERIFY(first);
    QVERIFY(f.project.isIoUsed(relay));
    QVERIFY(f.project.isIoUsed(f.button(0)));
    // Exactly that link is left out.
    QVERIFY(f.project.getIoLinkList(relay, first).isEmpty());
    QCOMPARE(f.project.getIoLinkList(relay, nullptr), QList<QBaseLink*>({first}));

    // Only on a touch-screen page: not used, but on the layout.
    auto* screen = new QXolm02Module(QBaseModuleDefs::ModuleType(50), adrFollowers(50, 4), QVersionNumber(3),
                                     QVersionNumber(3));
    screen->setDefaultScreenLayout(false);
    f.project.addModule(screen);
    QVERIFY(screen->getScreenLayout().addIteminList(spare, 0));
    QVERIFY(!f.project.isIoUsed(spare));
    QVERIFY(f.project.isIoInHouseLayout(spare));
    f.project.deleteFromScreen(spare);
    QVERIFY(!f.project.isIoInHouseLayout(spare));

    // A sensor with an ordinary link only is not used.
    QTempIo sensor(nullptr, 1);
    auto* sensorLink = f.project.CreateNewLinkItem(&sensor, f.relaysB->getIo(1));
    QVERIFY(sensorLink);
    sensor.addLink(sensorLink);
    QVERIFY(!f.project.isIoUsed(&sensor));

    // Links onto a system variable, whatever holds them, in holder order.
    QVarSysObj* varSys = f.project.getVariableSysList().value(0);
    QVERIFY(varSys);
    // Clocks and periodic objects are not I/Os, so the fixture's link helper cannot take them as a
    // source; their links are created and added by hand below. A variable is an I/O and goes
    // through the helper.
    auto* clock = new QHorlObj(MyZvEnum::ClockType(0));
    auto* periodic = new QPeriodicObj();
    auto* variable = new QVarObj(9u);
    f.project.getClockList().append(clock);
    f.project.getPeriodicList().append(periodic);
    f.project.getVariableList().append(variable);
    QBaseLink* fromButton = f.link(f.button(1), varSys);
    QBaseLink* fromClock = f.project.CreateNewLinkItem(clock, varSys);
    clock->addLink(fromClock);
    QBaseLink* fromPeriodic = f.project.CreateNewLinkItem(periodic, varSys);
    periodic->addLink(fromPeriodic);
    QBaseLink* fromVariable = f.link(variable, varSys);
    QCOMPARE(f.project.searchAllLinksWithVariable(varSys),
             QList<QBaseLink*>({fromButton, fromClock, fromPeriodic, fromVariable}));

    // A notification not in the list is left alone.
    MyCloudNotificationObj stranger;
    auto* listed = f.project.createNewCloudNotification();
    // The project has to look for the notification in its list before deleting it: this one lives
    // on the stack, and a delete on it would be undefined behaviour. The size of 1 shows that the
    // listed one was not removed in its place.
    f.project.deleteCloudNotif(&stranger);
    QCOMPARE(f.project.getCloudNotifs().size(), 1);
    f.project.deleteCloudNotif(listed);
    QVERIFY(f.project.getCloudNotifs().isEmpty());
}

void TestMyObxManagerFollowers::conditionSearchesByHolder()
{
    FollowersFixture f;
    QMemoObj* memo = f.project.createNewMemo(QMemoObj::MemoMixed);
    QBaseIo* tested = f.relaysB->getIo(1);
    auto* variable = new QVarObj(9u);
    f.project.getVariableList().append(variable);
    QBaseLink* byButton = f.link(f.button(0), f.relaysA->getIo(0));
    QBaseLink* byVariable = f.link(variable, f.relaysA->getIo(1));
    QVERIFY(byButton);
    QVERIFY(byVariable);
    // Both links get the same two conditions, so any difference between the searches below comes
    // from the kind of holder and not from the conditions.
    for (QBaseLink* link : {byButton, byVariable}) {
        link->addToCondition(MyCondition(memo));
        link->addToCondition(MyCondition(tested));
    }
    // Memo conditions are looked for in links of modules, clocks and periodic
    // objects only; I/O conditions in every holder.
    QCOMPARE(f.project.searchMemoInCondition(memo), QList<QBaseLink*>({byButton}));
    QCOMPARE(f.project.searchIoInCondition(tested), QList<QBaseLink*>({byButton, byVariable}));
    QVERIFY(f.project.isIoInCondition(tested));

    // The replacement must reach the condition of the link held by the variable too, not just the
    // one held by the module. Afterwards the old I/O is found in no condition and the new one in
    // both links, in the same order.
    QVERIFY(f.project.replaceIo(tested, f.relaysB->getIo(2)));
    QVERIFY(f.project.searchIoInCondition(tested).isEmpty());
    QCOMPARE(f.project.searchIoInCondition(f.relaysB->getIo(2)), QList<QBaseLink*>({byButton, byVariable}));
}

void TestMyObxManagerFollowers::linkSearchesInHolderOrder()
{
    FollowersFixture f;
    QBaseIo* relay = f.relaysA->getIo(0);
    QMemoObj* memo = f.project.createNewMemo(QMemoObj::MemoMixed);
    memo->addIo(f.relaysB->getIo(1));
    // Created in reverse on purpose: the link of button 1 is made before that of button 0. The
    // searches must still list button 0 first, which shows that the order comes from the holders
    // and not from the time of creation.
    QBaseLink* second = f.link(f.button(1), relay);
    QBaseLink* first = f.link(f.button(0), relay);
    QBaseLink* toMemo = f.link(f.button(0), memo);
    QBaseLink* elsewhere = f.link(f.button(1), f.relaysB->getIo(0));
    QVERIFY(first);
    QVERIFY(second);
    QVERIFY(toMemo);
    QVERIFY(elsewhere);
    // A push-button link onto a relay starts with the on/off command, so after this change it is
    // the one link in the project with the off command.
    elsewhere->setAction(QBaseLinkDefs::CMDOFF);

    // Module I/Os in list order, each I/O's links in its own order.
    QCOMPARE(f.project.searchAllLinksWithIo(relay), QList<QBaseLink*>({first, second}));
    QCOMPARE(f.project.searchAllLinksWithMemo(memo), QList<QBaseLink*>({toMemo}));
    QCOMPARE(f.project.searchAllLinksWithAction(QBaseLinkDefs::CMDOFF), QList<QBaseLink*>({elsewhere}));
    // The link onto the memo is left out because its type differs; the three links onto relays
    // come in holder order, with the two of button 1 in the order they were added.
    QCOMPARE(f.project.getAllLinkListType(QBaseLink::TL_IO_IO), QList<QBaseLink*>({first, second, elsewhere}));
    QVERIFY(f.project.searchAllLinksWithIo(f.relaysA->getIo(5)).isEmpty());

    // Every scene of every group, group by group.
    auto* living = new QAmbGroupObj();
    auto* garden = new QAmbGroupObj();
    f.project.getAmbGroupList() << living << garden;
    QAmbScene* evening = living->createZv2AmbianceScene();
    QAmbScene* night = living->createZv2AmbianceScene();
    QAmbScene* lamps = garden->createZv2AmbianceScene();
    QCOMPARE(f.project.getAllScenes(), QList<QAmbScene*>({evening, night, lamps}));
}

// One call must update every place that names the old I/O: the output of the link, the content of
// the mixed memo, and the follow item that leads to the follower. The follower is also renamed
// after the new output, from the name Hall to Hall Followers.
void TestMyObxManagerFollowers::replaceIoMovesEveryReference()
{
    FollowersFixture f;
    QBaseIo* oldIo = f.relaysA->getIo(0);
    QBaseIo* newIo = f.relaysB->getIo(0);
    newIo->setIoName(QStringLiteral("Hall"));
    QBaseLink* link = f.link(f.button(0), oldIo);
    QVERIFY(link);
    QCOMPARE(f.project.createFollowers(), 1);
    QMemoObj* follower = f.project.getMemo(0);
    QMemoObj* group = f.project.createNewMemo(QMemoObj::MemoMixed);
    group->addIo(oldIo);

    // A null replacement is refused with a warning and a false result, before the valid call that
    // follows; the checks after that call would fail if the refused one had changed the link.
    QTest::ignoreMessage(QtWarningMsg, "one io is nullptr");
    QVERIFY(!f.project.replaceIo(oldIo, nullptr));

    QVERIFY(f.project.replaceIo(oldIo, newIo));
    QCOMPARE(link->getOutputIo(), newIo);
    QVERIFY(group->isIoInList(newIo));
    QVERIFY(!group->isIoInList(oldIo));
    QCOMPARE(follower->getName(), QStringLiteral("Hall Followers"));
    QCOMPARE(newIo->getFollowItem().getMemoData(), follower);
    QVERIFY(!oldIo->isFollowed());
    QVERIFY(!f.project.isIoUsed(oldIo));

    // The old module goes; the follower still belongs to the new I/O.
    QCOMPARE(f.project.takeModule(f.relaysA), f.relaysA);
    delete f.relaysA;
    QCOMPARE(f.project.deleteFollowers(), 1);
    QVERIFY(!newIo->isFollowed());
}

void TestMyObxManagerFollowers::replaceIoRefusesWhatCannotMove()
{
    // Made before the project, so they outlive the link that drives them.
    QFyroIo oldEmitter(nullptr, 1);
    QFyroIo newEmitter(nullptr, 2);
    FollowersFixture f;
    auto* amplifier = new QAmpliModule(adrFollowers(QBaseModuleDefs::XSONA01, 5), QVersionNumber(3));
    f.project.addModule(amplifier);
    // The emitter is now named in two places, the amplifier's parameters and a link. That allows
    // the test to see whether a refused replacement leaves one of them changed.
    amplifier->getParamRef().setEmitter(0, &oldEmitter);
    // The cast makes the helper deduce QBaseIo as its target type, so that the I/O overload of the
    // factory is used.
    QBaseLink* link = f.link(f.button(0), static_cast<QBaseIo*>(&oldEmitter));
    QVERIFY(link);
    QCOMPARE(f.project.searchInModuleParameter(&oldEmitter), QList<QBaseModule*>({amplifier}));

    // A relay cannot stand for the emitter in the parameters: nothing moves.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is named in the parameters of")));
    // The link alone could have been moved to a relay, but the parameter slot takes an emitter.
    // The refusal must come before any change, so both references are checked to be as they were.
    QVERIFY(!f.project.replaceIo(&oldEmitter, f.relaysB->getIo(0)));
    QCOMPARE(link->getOutputIo(), static_cast<QBaseIo*>(&oldEmitter));
    QCOMPARE(amplifier->getParamConst().getEmitter(0), &oldEmitter);

    QVERIFY(f.project.replaceIo(&oldEmitter, &newEmitter));
    QCOMPARE(link->getOutputIo(), static_cast<QBaseIo*>(&newEmitter));
    QCOMPARE(amplifier->getParamConst().getEmitter(0), &newEmitter);
    QVERIFY(!f.project.isIoUsed(&oldEmitter));
    amplifier->getParamRef().setEmitter(0, nullptr);
}

void TestMyObxManagerFollowers::followerStillTargetedIsKept_data()
{
    // The two columns are independent: the first chooses what still names the follower, a
    // condition or a link output, and the second chooses the call under test, deleteFollower for
    // one relay or deleteFollowers for all.
    QTest::addColumn<bool>("asCondition");
    QTest::addColumn<bool>("oneFollower");
    QTest::newRow("link output, all followers") << false << false;
    QTest::newRow("condition, all followers") << true << false;
    QTest::newRow("link output, one follower") << false << true;
    QTest::newRow("condition, one follower") << true << true;
}

// A follower that something still names may not be deleted, whichever call is used. The refusal is
// reported as a warning and as a 0 result, and both the memo and the relay's follow item must
// stay, since removing just one would leave the relation half undone.
void TestMyObxManagerFollowers::followerStillTargetedIsKept()
{
    QFETCH(bool, asCondition);
    QFETCH(bool, oneFollower);

    FollowersFixture f;
    QBaseIo* relay = f.relaysA->getIo(0);
    // This link drives the relay and gives rise to the follower. In the condition rows it also
    // carries the condition on that follower, so the memo is named by the very link it was made
    // from.
    QBaseLink* driving = f.link(f.button(0), relay);
    QVERIFY(driving);
    QCOMPARE(f.project.createFollowers(), 1);
    QMemoObj* follower = f.project.getMemo(0);
    // Something else still names the follower.
    if (asCondition)
        driving->addToCondition(MyCondition(follower));
    else
        QVERIFY(f.link(f.button(1), follower));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^This memo is use ")));
    if (oneFollower)
        QCOMPARE(f.project.deleteFollower(relay), 0u);
    else
        QCOMPARE(f.project.deleteFollowers(), 0);
    // Kept whole: the memo, and the follow item that leads to it.
    QCOMPARE(f.project.getMemoList(), QList<QMemoObj*>({follower}));
    QCOMPARE(relay->getFollowItem().getMemoData(), follower);
    if (asCondition)
        QCOMPARE(f.project.searchMemoInCondition(follower).size(), 1);
    else
        QCOMPARE(f.project.searchAllLinksWithMemo(follower).size(), 1);
}

void TestMyObxManagerFollowers::sensorOnTouchScreens()
{
    FollowersFixture f;
    auto* screen = new QXolm02Module(QBaseModuleDefs::XOLM02, adrFollowers(QBaseModuleDefs::XOLM02, 7),
                                     QVersionNumber(3), QVersionNumber(3));
    auto* large = new MyXolm05Module(adrFollowers(QBaseModuleDefs::XOLM05, 8), QVersionNumber(3),
                                     QVersionNumber(3));
    auto* first = new QRula01Module(adrFollowers(QBaseModuleDefs::XRULA01, 9), QVersionNumber(3));
    auto* second = new QRula01Module(adrFollowers(QBaseModuleDefs::XRULA01, 10), QVersionNumber(3));
    // The braces list different module classes, so the element type is written out to convert them
    // to their common base.
    for (QBaseModule* module : QList<QBaseModule*>{screen, large, first, second})
        f.project.addModule(module);
    auto* oldSensor = dynamic_cast<QTempIo*>(first->getSensorIo(0));
    auto* newSensor = dynamic_cast<QTempIo*>(second->getSensorIo(0));
    QVERIFY(oldSensor && newSensor);
    // The page holds wrapper objects around I/Os, while the large screen holds the sensor itself
    // together with its address in the parameters. A replacement or a deletion has to update both
    // forms.
    screen->setTemperatureLayout({new MyAbstractObject(static_cast<QBaseIo*>(oldSensor))});
    large->setDisplayedSensor(oldSensor);

    // A relay cannot stand for a sensor on the page: nothing moves.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is on the temperature page of")));
    QVERIFY(!f.project.replaceIo(oldSensor, f.relaysB->getIo(0)));
    QCOMPARE(screen->getTemperatureLayout().first()->getIoData(), static_cast<QBaseIo*>(oldSensor));

    // Another sensor takes its place on the page and on the large screen.
    QVERIFY(f.project.replaceIo(oldSensor, newSensor));
    QCOMPARE(screen->getTemperatureLayout().size(), 1);
    QCOMPARE(screen->getTemperatureLayout().first()->getIoData(), static_cast<QBaseIo*>(newSensor));
    QCOMPARE(large->getDisplayedSensor(), newSensor);

    // Its module deleted, no screen keeps a handle on it.
    QCOMPARE(f.project.takeModule(second), second);
    delete second;
    QVERIFY(screen->getTemperatureLayout().isEmpty());
    QCOMPARE(large->getDisplayedSensor(), nullptr);
    // The address in the parameters must be cleared along with the handle; otherwise the screen
    // would still name a sensor whose module is gone.
    QCOMPARE(large->getParamXolm().getDisplaySensorAdr(), 0u);
}

// Only screens in the project are cleaned when an object goes: one taken out
// keeps its page, one added after the sensor's module is cleaned.
void TestMyObxManagerFollowers::screensFollowTheModuleList()
{
    FollowersFixture f;
    auto* sensors = new QRula01Module(adrFollowers(QBaseModuleDefs::XRULA01, 9), QVersionNumber(3));
    f.project.addModule(sensors);
    auto* sensor = dynamic_cast<QTempIo*>(sensors->getSensorIo(0));
    QVERIFY(sensor);
    auto* inside = new MyXolm05Module(adrFollowers(QBaseModuleDefs::XOLM05, 8), QVersionNumber(3), QVersionNumber(3));
    auto* outside = new MyXolm05Module(adrFollowers(QBaseModuleDefs::XOLM05, 7), QVersionNumber(3), QVersionNumber(3));
    f.project.addModule(outside);
    f.project.addModule(inside);
    QCOMPARE(f.project.takeModule(outside), outside);
    // takeModule has handed the screen over, so the test owns it from here; the unique_ptr frees
    // it even when a check below returns early.
    std::unique_ptr<MyXolm05Module> keptOut(outside);
    inside->setDisplayedSensor(sensor);
    outside->setDisplayedSensor(sensor);

    // Read before the delete, as the later comparison still needs it. That comparison also shows
    // that a screen stores the address of the module the sensor belongs to.
    const quint32 sensorsAddress = sensors->getAbsoluteAdr();
    QCOMPARE(f.project.takeModule(sensors), sensors);
    delete sensors;
    QCOMPARE(inside->getDisplayedSensor(), nullptr);
    QCOMPARE(inside->getParamXolm().getDisplaySensorAdr(), 0u);
    // The screen taken out still designates the sensor; its handle is not
    // read, the sensor is gone.
    QCOMPARE(outside->getParamXolm().getDisplaySensorAdr(), sensorsAddress);
    // The handle in this screen points to a deleted sensor. It is cleared before the screen itself
    // is destroyed at the end of the test.
    outside->setDisplayedSensor(nullptr);
}

// The project keeps a position between calls: true starts at the first I/O, false moves on to the
// next, and null marks the end. A call with false before any start, after the end or after a clear
// logs the error text and returns null.
void TestMyObxManagerFollowers::nextBaseIoCursor()
{
    MyObxManager project;
    QTest::ignoreMessage(QtDebugMsg, "ERROR: GetNextBaseIo not initialize with get first item ");
    project.addModule(new QMireModule(adrFollowers(6, 2), QVersionNumber(3)));
    QVERIFY(!project.GetNextBaseIo(false));
    auto empty = TestLinks::moduleOfType(6);
    QCOMPARE(empty->getNumberOfIo(), 0);

    // A first module without I/Os is passed over.
    MyObxManager other;
    other.addModule(empty.release());
    auto* relays = new QMireModule(adrFollowers(6, 3), QVersionNumber(3));
    other.addModule(relays);
    QCOMPARE(other.GetNextBaseIo(true), relays->getIo(0));
    // Starts at 1 because the call with true has already delivered the first I/O. The total must
    // equal the relay module's own count, so the empty module in front adds nothing.
    int seen = 1;
    while (other.GetNextBaseIo(false))
        ++seen;
    QCOMPARE(seen, relays->getNumberOfIo());
    QTest::ignoreMessage(QtDebugMsg, "ERROR: GetNextBaseIo not initialize with get first item ");
    QVERIFY(!other.GetNextBaseIo(false));
    QCOMPARE(other.GetNextBaseIo(true), relays->getIo(0));
    // The lookup returns the first I/O with the given offset. If the first two relays share one
    // offset, the expected answer is therefore the first relay, otherwise the second.
    QCOMPARE(other.GetBaseIoFromZv2Offset(quint16(relays->getIo(1)->zv2_getOffset())),
             relays->getIo(1)->zv2_getOffset() == relays->getIo(0)->zv2_getOffset() ? relays->getIo(0)
                                                                                     : relays->getIo(1));

    // Clearing the project ends a walk.
    QVERIFY(other.GetNextBaseIo(true));
    // The walk has just been started, so the position refers to a module that the clear removes.
    // It must be forgotten; the module added next may not be reached by carrying on.
    other.clear();
    other.addModule(new QMireModule(adrFollowers(6, 4), QVersionNumber(3)));
    QTest::ignoreMessage(QtDebugMsg, "ERROR: GetNextBaseIo not initialize with get first item ");
    QVERIFY(!other.GetNextBaseIo(false));
}

// The queries give null rather than fail when there is nothing to find: a scene without a group, a
// null I/O, a memo whose item has no on-change event, and a relay that no on-change link reaches.
void TestMyObxManagerFollowers::onChangeQueries()
{
    FollowersFixture f;
    QAmbScene orphan(nullptr);
    QVERIFY(!f.project.getOnChangeIo(&orphan));
    QVERIFY(!f.project.getOnChangeIo(static_cast<QBaseIo*>(nullptr)));
    QMemoObj* memo = f.project.createNewMemo(QMemoObj::MemoMixed);
    memo->addIo(f.relaysA->getIo(0));
    QVERIFY(!f.project.getOnChangeIo(memo));
    QVERIFY(!f.project.ioIsInOnChangeEvent(f.relaysA->getIo(1)));
}

void TestMyObxManagerFollowers::onChangeQueriesFindTheEvent()
{
    FollowersFixture f;
    QBaseIo* source = f.relaysA->getIo(0);
    QBaseIo* inMemo = f.relaysA->getIo(1);
    QBaseIo* inGroup = f.relaysA->getIo(2);
    QBaseIo* direct = f.relaysB->getIo(0);
    QBaseIo* quiet = f.relaysB->getIo(1);

    // Items without an on-change event come first in the memo and the group.
    QMemoObj* memo = f.project.createNewMemo(QMemoObj::MemoMixed);
    memo->addIo(quiet);
    memo->addIo(inMemo);
    auto* group = new QAmbGroupObj();
    f.project.getAmbGroupList().append(group);
    group->addIoInList(quiet);
    group->addIoInList(inGroup);
    QAmbScene* scene = group->createZv2AmbianceScene();

    // The source's on-change links reach a relay, the memo and the scene.
    QVERIFY(!f.project.getOnChangeIo(source));
    QBaseLink* toIo = f.project.CreateNewLinkItem(source, direct);
    QVERIFY(source->addOnChangeLink(toIo));
    QBaseLink* toMemo = f.project.CreateNewLinkItem(source, memo);
    QVERIFY(source->addOnChangeLink(toMemo));
    QBaseLink* toScene = f.project.CreateNewLinkItem(source, scene);
    QVERIFY(source->addOnChangeLink(toScene));
    QVERIFY(f.project.getOnChangeIo(source));
    QVERIFY(!f.project.getOnChangeIo(quiet));

    QCOMPARE(f.project.ioIsInOnChangeEvent(direct), source);
    QCOMPARE(f.project.ioIsInOnChangeEvent(inMemo), source);
    QCOMPARE(f.project.ioIsInOnChangeEvent(inGroup), source);
    // This relay is not the direct output of any link, but it stands in both the memo and the
    // group of the scene, and either is enough to lead back to the source.
    QCOMPARE(f.project.ioIsInOnChangeEvent(quiet), source);
    QVERIFY(!f.project.ioIsInOnChangeEvent(f.relaysB->getIo(2)));

    // A memo or scene whose items hold an on-change event names the first one.
    memo->addIo(source);
    QCOMPARE(f.project.getOnChangeIo(memo), source);
    // Added to the group after the scene was made and still found, so the query goes through the
    // current content of the scene's group.
    group->addIoInList(source);
    QCOMPARE(f.project.getOnChangeIo(scene), source);
    // Setting the status is enough to count as an event, without any on-change link of its own. In
    // the next memo this relay stands before the source, so it is the one returned.
    direct->setOnChangeStatus(true);
    QMemoObj* both = f.project.createNewMemo(QMemoObj::MemoMixed);
    both->addIo(direct);
    both->addIo(source);
    QCOMPARE(f.project.getOnChangeIo(both), direct);
}

// Hardware groups are handed out by option before list order. The memos are made as plain,
// avoided, prior, yet the prior one must get a lower group number than the plain one, and the
// avoided one gets none. Clearing takes the groups away again.
void TestMyObxManagerFollowers::hardwareGroupsPriorFirst()
{
    MyObxManager project;
    auto* dali = new QSeluModule(adrFollowers(63, 7), QVersionNumber(3));
    project.addModule(dali);
    for (int i = 0; i < 3; ++i)
        dali->createDynamicIo(QBaseIoDefs::TypeDaliIo, quint32(i));
    auto daliOutput = [dali](int index) { return dali->getIo(QBaseIoDefs::TypeDaliIo, index); };
    QMemoObj* plain = project.createNewMemo(QMemoObj::MemoDali);
    QMemoObj* avoided = project.createNewMemo(QMemoObj::MemoDali);
    QMemoObj* prior = project.createNewMemo(QMemoObj::MemoDali);
    // Each memo gets a DALI output of its own on the same module, so all three compete for the
    // groups of that one module.
    plain->addIo(daliOutput(0));
    avoided->addIo(daliOutput(1));
    prior->addIo(daliOutput(2));
    avoided->setMemoOptions(QMemoObj::AvoidAsHwGroup);
    prior->setMemoOptions(QMemoObj::PriorAsHwGroup);

    project.applyHwGroupForAllMemos();
    QVERIFY(prior->getIsHardwareMemo());
    QVERIFY(plain->getIsHardwareMemo());
    QVERIFY(!avoided->getIsHardwareMemo());
    // The prior memo, last in the list, took the first free group.
    QVERIFY(prior->getHardwareGroup().value(dali).first < plain->getHardwareGroup().value(dali).first);

    project.clearHwGroupForAllMemos();
    QVERIFY(!prior->getIsHardwareMemo());
    QVERIFY(!plain->getIsHardwareMemo());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output is
// included after it; without that the meta-object code would not be linked in.
AMBERVAULT_TEST_APPLESS(TestMyObxManagerFollowers)
#include "tst_myobxmanagerfollowers.moc"
