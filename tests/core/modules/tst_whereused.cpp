/*
 * Tests the searches by which QBaseModule finds where an object is used: as the output of a link,
 * in a link's condition, or in a regulation link held by a temperature sensor. SlotModule gives
 * the base class a known row of I/O slots, linkOn and regulationOn hang links on those I/Os, and
 * the searches then go from slot to link to condition. Expected lists are compared in order, and
 * that order follows the slots. A new module and new target objects are made before each test and
 * deleted after it, so no link is left over for the next one.
 */
#include "core/modules/qbasemodule.h"

#include "core/io/qdimio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/mytempioslave.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "testmodule.h"

#include <QtTest>

using namespace TestModules;
using Io = QBaseIoDefs;

namespace {

using FakeLink = TestOutputLink;

} // namespace

// Named, not anonymous: the test class holds a pointer to it.
namespace WhereUsedFixtures {

// A module presenting the I/O slots it is given, nulls included, in order;
// the typed getters see the slots of one declared type. It owns the I/Os.
class SlotModule : public QBaseModule
{
public:
    SlotModule()
        : QBaseModule(QBaseModuleDefs::XWIKA01, adr(8, 1), QVersionNumber(1))
    {
    }
    // Null slots need no check here, since deleting a null pointer does nothing.
    ~SlotModule() override { qDeleteAll(m_ios); }

    // Records the type the caller declares and does not ask the I/O for it. That is what lets an
    // empty slot have a type, and lets a CountingIo sit in a temperature slot. The pointer comes
    // back with its own class, so the caller can store it without a cast.
    template<typename T>
    T* add(T* io, Io::TypeIo type)
    {
        m_types.append(type);
        m_ios.append(io);
        return io;
    }
    // The template argument is spelled out because a bare nullptr gives the compiler nothing to
    // deduce it from.
    void addNull(Io::TypeIo type) { add<QBaseIo>(nullptr, type); }

    QString getNodeIcon() const override { return QString(); }
    bool isBaseIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData) override { return MyStatusData(); }
    MyStatusData getStatus(const MyZvEnum::StatusType&) const override { return MyStatusData(); }
    int getNumberOfIo() const override { return m_ios.size(); }
    int getNumberOfIo(const Io::TypeIo& type) const override
    {
        // TypeUnknown stands for any type. Null slots are counted too: after init, TypeTorIo gives
        // 2, the relay and the empty slot.
        return type == Io::TypeUnknown ? m_ios.size() : m_types.count(type);
    }
    // QList::value returns a null pointer for an index outside the list, negative ones included.
    QBaseIo* getIo(int index) const override { return m_ios.value(index); }
    QBaseIo* getIo(const Io::TypeIo& type, int index) const override
    {
        // The index is counted down on matching slots only, because && skips the decrement for the
        // others. For TypeTempIo and index 1 after init, sensorA in slot 3 takes it from 1 to 0
        // and sensorB in slot 4 is returned. A negative index never reaches 0 and ends in null.
        for (int i = 0; i < m_ios.size(); ++i) {
            if ((type == Io::TypeUnknown || m_types.at(i) == type) && index-- == 0)
                return m_ios.at(i);
        }
        return nullptr;
    }
    // Gives the position in the whole slot list, not within the type: the dimmer is 2 after init.
    // A null argument finds the first empty slot, if there is one. The const_cast only suits the
    // list's element type; the I/O is not changed.
    int getIoTypeIndex(const QBaseIo* io) const override { return m_ios.indexOf(const_cast<QBaseIo*>(io)); }

private:
    // The two lists run in parallel: entry i of m_types is the declared type of slot i. They grow
    // together in add and must keep the same length.
    QList<QBaseIo*> m_ios;
    QList<Io::TypeIo> m_types;
};
} // namespace WhereUsedFixtures
using WhereUsedFixtures::SlotModule;

namespace {

// The link is attached while still bare, and the tests fill in its target, action or conditions
// afterwards. The searches must therefore read these when called, not when the link is added.
FakeLink* linkOn(QBaseIo* owner)
{
    auto* link = new FakeLink;
    owner->addLink(link);
    return link;
}

// The callers name the same sensor twice, once in the link's constructor and once here as the
// holder that the search starts from.
QRegulationLink* regulationOn(QTempIo* sensor, QRegulationLink* link)
{
    sensor->addRegulationLink(link);
    return link;
}

} // namespace

class TestWhereUsed : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void conditionInputsByKind();
    void outputSearches();
    void actionSearch();
    void conditionSearchesCountPerCondition();
    void conditionSearchOnIoListsLinkOnce();
    void isInConditionStopsAtFirst();
    void nullObjectsNameNothing();
    void regulationSearches();
    void moduleWithoutSensors();
    void sensorThatIsNotATempIo();
    void slaveSensors();

private:
    // The module owns the relay, the dimmer and both sensors. The objects from memo onwards belong
    // to the test class, which deletes them itself.
    SlotModule* module = nullptr;
    QTorIo* relay = nullptr;
    QDimIo* dimmer = nullptr;
    QTempIo* sensorA = nullptr;
    QTempIo* sensorB = nullptr;
    QMemoObj* memo = nullptr;
    QMemoObj* otherMemo = nullptr;
    QAmbScene* scene = nullptr;
    QVarObj* variable = nullptr;
    QVarSysObj* varSys = nullptr;
    QZoneObj* zone = nullptr;
    MyCloudNotificationObj* notification = nullptr;
};

void TestWhereUsed::init()
{
    module = new SlotModule;
    relay = module->add(new QTorIo(module, 0), Io::TypeTorIo);
    // An empty slot right behind the relay makes the searches step over a null I/O to reach the
    // dimmer and the sensors. It also shifts the positions: the dimmer has I/O number 1 but sits
    // in slot 2.
    module->addNull(Io::TypeTorIo);
    dimmer = module->add(new QDimIo(module, 1), Io::TypeDimIo);
    sensorA = module->add(new QTempIo(module, 2), Io::TypeTempIo);
    sensorB = module->add(new QTempIo(module, 3), Io::TypeTempIo);
    // Two memos of the same kind, so that a search has to tell them apart by object and not by
    // kind.
    memo = new QMemoObj(QMemoObj::MemoMixed);
    otherMemo = new QMemoObj(QMemoObj::MemoMixed);
    scene = new QAmbScene(nullptr);
    variable = new QVarObj(1);
    varSys = new QVarSysObj(QVarSysObj::VarSysDayNight);
    zone = new QZoneObj(0x44000001);
    notification = new MyCloudNotificationObj(~Q_UINT64_C(0), 1);
}

void TestWhereUsed::cleanup()
{
    // The module goes first and takes its I/Os with it, so they are gone before the objects that
    // their links and conditions name.
    delete module;
    delete memo;
    delete otherMemo;
    delete scene;
    delete variable;
    delete varSys;
    delete zone;
    delete notification;
}

void TestWhereUsed::conditionInputsByKind()
{
    // Each condition answers only for its own kind, so no search of another
    // kind can mistake it for a use.
    const MyCondition onMemo(memo);
    QCOMPARE(onMemo.getConditionInputType(), qint32(MyCondition::InputMemo));
    QCOMPARE(onMemo.getInputMemo(), memo);
    QCOMPARE(onMemo.getInputScene(), static_cast<QAmbScene*>(nullptr));
    QCOMPARE(onMemo.getQBaseIo(), static_cast<QBaseIo*>(nullptr));
    // A condition made from a memo starts with a usable action and a 1 in its second data byte,
    // while one made from a scene starts with no action.
    QCOMPARE(onMemo.getConditionDataConst().conditionAction, MyCondition::CondActMemoAtLeastOn);
    QCOMPARE(onMemo.getConditionDataConst().data[1], quint8(1));

    const MyCondition onScene(scene);
    QCOMPARE(onScene.getConditionInputType(), qint32(MyCondition::InputScene));
    QCOMPARE(onScene.getInputScene(), scene);
    QCOMPARE(onScene.getInputMemo(), static_cast<QMemoObj*>(nullptr));
    QCOMPARE(onScene.getConditionDataConst().conditionAction, MyCondition::CondActNone);

    // The cast picks the constructor, since a bare nullptr would fit several. A null memo gives
    // InputNone rather than a memo condition holding null, and the null scene below does the same.
    const MyCondition onNullMemo(static_cast<QMemoObj*>(nullptr));
    QCOMPARE(onNullMemo.getConditionInputType(), qint32(MyCondition::InputNone));
    QCOMPARE(onNullMemo.getConditionDataConst().conditionAction, MyCondition::CondActNone);
    const MyCondition onNullScene(static_cast<QAmbScene*>(nullptr));
    QCOMPARE(onNullScene.getConditionInputType(), qint32(MyCondition::InputNone));
}

void TestWhereUsed::outputSearches()
{
    // Each link gets a single target of one kind. The two aimed at the dimmer hang on the first
    // and the last slot, so the search has to cover the whole row to list both.
    FakeLink* toDimmer1 = linkOn(relay);
    toDimmer1->outIo = dimmer;
    FakeLink* toMemo = linkOn(relay);
    toMemo->memo = memo;
    FakeLink* toScene = linkOn(dimmer);
    toScene->scene = scene;
    FakeLink* toVariable = linkOn(dimmer);
    toVariable->variable = variable;
    FakeLink* toVarSys = linkOn(sensorA);
    toVarSys->varSys = varSys;
    FakeLink* toZone = linkOn(sensorA);
    toZone->zone = zone;
    FakeLink* toNotif = linkOn(sensorB);
    toNotif->notification = notification;
    FakeLink* toDimmer2 = linkOn(sensorB);
    toDimmer2->outIo = dimmer;

    // The extra parentheses keep the comma inside the braces from being taken as a separator of
    // the macro's arguments.
    QCOMPARE(module->searchLinksWithIo(dimmer), (QList<QBaseLink*> {toDimmer1, toDimmer2}));
    // The relay carries two links but is the target of none: this search goes by a link's output,
    // not by the I/O that holds it.
    QCOMPARE(module->searchLinksWithIo(relay), QList<QBaseLink*> {});
    QCOMPARE(module->searchLinksWithMemo(memo), QList<QBaseLink*> {toMemo});
    QCOMPARE(module->searchLinksWithMemo(otherMemo), QList<QBaseLink*> {});
    QCOMPARE(module->searchLinksWithAmbScn(scene), QList<QBaseLink*> {toScene});
    QCOMPARE(module->searchLinksWithVar(variable), QList<QBaseLink*> {toVariable});
    // The pointer type selects the overload, and a system variable is matched against another
    // member of the link than a plain variable.
    QCOMPARE(module->searchLinksWithVar(varSys), QList<QBaseLink*> {toVarSys});
    QCOMPARE(module->searchLinksWithZone(zone), QList<QBaseLink*> {toZone});
    QCOMPARE(module->searchLinksWithCloudNotif(notification), QList<QBaseLink*> {toNotif});
}

void TestWhereUsed::actionSearch()
{
    FakeLink* on1 = linkOn(relay);
    on1->setAction(QBaseLinkDefs::EnumCommand(1));
    // Sits on the same I/O as the first link but has another action, so the search must judge link
    // by link.
    FakeLink* off = linkOn(relay);
    off->setAction(QBaseLinkDefs::EnumCommand(2));
    FakeLink* on2 = linkOn(sensorB);
    on2->setAction(QBaseLinkDefs::EnumCommand(1));

    QCOMPARE(module->searchLinksWithAction(QBaseLinkDefs::EnumCommand(1)), (QList<QBaseLink*> {on1, on2}));
    QCOMPARE(module->searchLinksWithAction(QBaseLinkDefs::EnumCommand(2)), QList<QBaseLink*> {off});
    // No link was given this action, and the answer is an empty list.
    QCOMPARE(module->searchLinksWithAction(QBaseLinkDefs::EnumCommand(14)), QList<QBaseLink*> {});
}

void TestWhereUsed::conditionSearchesCountPerCondition()
{
    FakeLink* twiceMemo = linkOn(relay);
    // The other memo stands between the two uses, so the repeats to be counted are not neighbours.
    twiceMemo->addToCondition(MyCondition(memo));
    twiceMemo->addToCondition(MyCondition(otherMemo));
    twiceMemo->addToCondition(MyCondition(memo));
    FakeLink* mixed = linkOn(dimmer);
    mixed->addToCondition(MyCondition(variable));
    mixed->addToCondition(MyCondition(varSys));
    mixed->addToCondition(MyCondition(scene));
    mixed->addToCondition(MyCondition(memo));

    // One entry per matching condition: the first link names the memo twice and is listed twice,
    // then comes the link on the dimmer. A caller that wants distinct links has to remove the
    // repeats.
    QCOMPARE(module->searchCondition(memo), (QList<QBaseLink*> {twiceMemo, twiceMemo, mixed}));
    QCOMPARE(module->searchCondition(otherMemo), QList<QBaseLink*> {twiceMemo});
    QCOMPARE(module->searchCondition(variable), QList<QBaseLink*> {mixed});
    QCOMPARE(module->searchCondition(varSys), QList<QBaseLink*> {mixed});
    QCOMPARE(module->searchCondition(scene), QList<QBaseLink*> {mixed});
    // A variable is an I/O too: the I/O search sees its condition.
    QCOMPARE(module->searchCondition(static_cast<QBaseIo*>(variable)), QList<QBaseLink*> {mixed});
}

void TestWhereUsed::conditionSearchOnIoListsLinkOnce()
{
    FakeLink* twice = linkOn(relay);
    // The cast selects the I/O constructor of MyCondition, so the dimmer is held as a plain I/O.
    twice->addToCondition(MyCondition(static_cast<QBaseIo*>(dimmer)));
    twice->addToCondition(MyCondition(static_cast<QBaseIo*>(dimmer)));
    FakeLink* once = linkOn(sensorA);
    once->addToCondition(MyCondition(static_cast<QBaseIo*>(relay)));
    once->addToCondition(MyCondition(static_cast<QBaseIo*>(dimmer)));

    // Unlike the memo search, this one lists a link once however many of its conditions match. The
    // second link matches only in its second condition, so a miss in the first must not end the
    // look at that link.
    QCOMPARE(module->searchCondition(static_cast<QBaseIo*>(dimmer)), (QList<QBaseLink*> {twice, once}));
    QCOMPARE(module->searchCondition(static_cast<QBaseIo*>(relay)), QList<QBaseLink*> {once});
    QCOMPARE(module->searchCondition(static_cast<QBaseIo*>(sensorB)), QList<QBaseLink*> {});
}

void TestWhereUsed::isInConditionStopsAtFirst()
{
    // All five conditions sit on one link in the last slot. The system variable comes fifth, so a
    // yes for it requires passing four conditions of other kinds.
    FakeLink* link = linkOn(sensorB);
    link->addToCondition(MyCondition(static_cast<QBaseIo*>(relay)));
    link->addToCondition(MyCondition(memo));
    link->addToCondition(MyCondition(scene));
    link->addToCondition(MyCondition(variable));
    link->addToCondition(MyCondition(varSys));

    // The casts to const pointers choose the overload for each kind of object.
    QVERIFY(module->isInCondition(static_cast<const QBaseIo*>(relay)));
    QVERIFY(!module->isInCondition(static_cast<const QBaseIo*>(dimmer)));
    QVERIFY(module->isInCondition(static_cast<const QMemoObj*>(memo)));
    QVERIFY(!module->isInCondition(static_cast<const QMemoObj*>(otherMemo)));
    QVERIFY(module->isInCondition(static_cast<const QAmbScene*>(scene)));
    QVERIFY(module->isInCondition(static_cast<const QVarObj*>(variable)));
    QVERIFY(module->isInCondition(static_cast<const QVarSysObj*>(varSys)));

    // Of kinds that the link does have conditions on, but other objects, so matching by kind alone
    // would wrongly answer yes.
    QVarObj unused(2);
    QAmbScene otherScene(nullptr);
    QVERIFY(!module->isInCondition(static_cast<const QVarObj*>(&unused)));
    QVERIFY(!module->isInCondition(static_cast<const QAmbScene*>(&otherScene)));
}

void TestWhereUsed::nullObjectsNameNothing()
{
    // Links and conditions without an object of the kind must not be taken
    // for uses of a null object.
    FakeLink* bare = linkOn(relay);
    // This link has no target set and its condition names an I/O. Its unset members are what a
    // search for null could be mistaken to match.
    bare->addToCondition(MyCondition(static_cast<QBaseIo*>(dimmer)));
    // Aimed at an I/O, so it offers no memo and no variable to the null regulation searches below.
    regulationOn(sensorA, new QRegulationLink(nullptr, sensorA, static_cast<QBaseIo*>(relay)));

    QCOMPARE(module->searchLinksWithIo(nullptr), QList<QBaseLink*> {});
    QCOMPARE(module->searchLinksWithMemo(nullptr), QList<QBaseLink*> {});
    QCOMPARE(module->searchLinksWithAmbScn(nullptr), QList<QBaseLink*> {});
    // The typed nulls are needed to choose between the two overloads of the variable search.
    QCOMPARE(module->searchLinksWithVar(static_cast<QVarObj*>(nullptr)), QList<QBaseLink*> {});
    QCOMPARE(module->searchLinksWithVar(static_cast<QVarSysObj*>(nullptr)), QList<QBaseLink*> {});
    QCOMPARE(module->searchLinksWithZone(nullptr), QList<QBaseLink*> {});
    QCOMPARE(module->searchLinksWithCloudNotif(nullptr), QList<QBaseLink*> {});
    QCOMPARE(module->searchCondition(static_cast<QMemoObj*>(nullptr)), QList<QBaseLink*> {});
    QCOMPARE(module->searchCondition(static_cast<QAmbScene*>(nullptr)), QList<QBaseLink*> {});
    QVERIFY(!module->isInCondition(static_cast<const QVarObj*>(nullptr)));
    QCOMPARE(module->searchRegulLinksWithMemo(nullptr), QList<QRegulationLink*> {});
    QCOMPARE(module->searchRegulLinksWithVar(nullptr), QList<QRegulationLink*> {});
    QVERIFY(!module->isIoInRegulLinks(nullptr));
    QCOMPARE(module->searchSlaveSensor(nullptr), QList<QTempIo*> {});
}

void TestWhereUsed::regulationSearches()
{
    QRegulationLink* toRelay = regulationOn(sensorA, new QRegulationLink(nullptr, sensorA, static_cast<QBaseIo*>(relay)));
    // The same condition twice, to show below that a regulation link is listed once per link and
    // not once per condition.
    toRelay->addToCondition(MyCondition(static_cast<QBaseIo*>(dimmer)));
    toRelay->addToCondition(MyCondition(static_cast<QBaseIo*>(dimmer)));
    QRegulationLink* toMemo = regulationOn(sensorA, new QRegulationLink(nullptr, sensorA, memo));
    QRegulationLink* toVariable = regulationOn(sensorB, new QRegulationLink(nullptr, sensorB, variable));
    toVariable->addToCondition(MyCondition(static_cast<QBaseIo*>(dimmer)));
    QRegulationLink* toRelayB = regulationOn(sensorB, new QRegulationLink(nullptr, sensorB, static_cast<QBaseIo*>(relay)));

    // Matches links by their output, across both sensors and in slot order.
    QCOMPARE(module->searchRegulLinksWithIo(relay), (QList<QRegulationLink*> {toRelay, toRelayB}));
    QCOMPARE(module->searchRegulLinksWithIo(dimmer), QList<QRegulationLink*> {});
    QCOMPARE(module->searchRegulLinksWithMemo(memo), QList<QRegulationLink*> {toMemo});
    QCOMPARE(module->searchRegulLinksWithVar(variable), QList<QRegulationLink*> {toVariable});
    // Looks at conditions instead of outputs. The first link has two on the dimmer and the
    // variable's link has one, which gives two entries in all.
    QCOMPARE(module->searchRegulCondition(dimmer), (QList<QRegulationLink*> {toRelay, toVariable}));
    QCOMPARE(module->searchRegulCondition(relay), QList<QRegulationLink*> {});
    // The two yes-or-no questions mirror each other: the relay is only an output here and the
    // dimmer only a condition input, so mixing up the two would fail in both directions.
    QVERIFY(module->isIoInRegulLinks(relay));
    QVERIFY(!module->isIoInRegulLinks(dimmer));
    QVERIFY(module->isInRegulCondition(dimmer));
    QVERIFY(!module->isInRegulCondition(relay));
    // Regulation links are not links: the link searches do not see them.
    QCOMPARE(module->searchLinksWithIo(relay), QList<QBaseLink*> {});
}

void TestWhereUsed::moduleWithoutSensors()
{
    // A second module beside the one from init. The memo, the variable and sensorA serve merely as
    // arguments; the searches must come back empty or false.
    TestModule relays(QBaseModuleDefs::XWIKA01, adr(8, 9), QVersionNumber(1), 2);
    QBaseIo* io = relays.fixedIo(0);

    QCOMPARE(relays.searchRegulLinksWithIo(io), QList<QRegulationLink*> {});
    QCOMPARE(relays.searchRegulLinksWithMemo(memo), QList<QRegulationLink*> {});
    QCOMPARE(relays.searchRegulLinksWithVar(variable), QList<QRegulationLink*> {});
    QCOMPARE(relays.searchRegulCondition(io), QList<QRegulationLink*> {});
    QVERIFY(!relays.isIoInRegulLinks(io));
    QVERIFY(!relays.isInRegulCondition(io));
    QCOMPARE(relays.searchSlaveSensor(sensorA), QList<QTempIo*> {});
}

void TestWhereUsed::sensorThatIsNotATempIo()
{
    // A type-8 I/O of another class is skipped with the search's own line.
    module->add(new CountingIo(module, Io::TypeTempIo, 9), Io::TypeTempIo);
    // Hangs on the last real sensor, in slot 4, just before the foreign I/O in slot 5. The list
    // searches have found their result by then and still go on to meet the foreign one.
    QRegulationLink* link = regulationOn(sensorB, new QRegulationLink(nullptr, sensorB, static_cast<QBaseIo*>(relay)));
    link->addToCondition(MyCondition(static_cast<QBaseIo*>(dimmer)));

    // One announcement covers one message, so it is repeated before each search.
    QTest::ignoreMessage(QtWarningMsg, "Unable to cast QBaseIo to QTempIo");
    QCOMPARE(module->searchRegulLinksWithIo(relay), QList<QRegulationLink*> {link});
    QTest::ignoreMessage(QtWarningMsg, "Unable to cast QBaseIo to QTempIo");
    QCOMPARE(module->searchRegulLinksWithMemo(memo), QList<QRegulationLink*> {});
    QTest::ignoreMessage(QtWarningMsg, "Unable to cast QBaseIo to QTempIo");
    QCOMPARE(module->searchRegulLinksWithVar(variable), QList<QRegulationLink*> {});
    QTest::ignoreMessage(QtWarningMsg, "Unable to cast QBaseIo to QTempIo");
    // The dimmer is no regulation output, so the search must cover every slot, the foreign one
    // included, before it can say no.
    QVERIFY(!module->isIoInRegulLinks(dimmer));
    // The condition searches log a slightly different text, and the announced message must match
    // it exactly.
    QTest::ignoreMessage(QtWarningMsg, "Unable to typecast Io to QTempIo");
    QCOMPARE(module->searchRegulCondition(dimmer), QList<QRegulationLink*> {link});
    QTest::ignoreMessage(QtWarningMsg, "Unable to typecast Io to QTempIo");
    // The relay is in no regulation condition, so this search too has to go through to the foreign
    // slot.
    QVERIFY(!module->isInRegulCondition(relay));
    // The slave search reports at debug level, and the level must match as well as the text.
    QTest::ignoreMessage(QtDebugMsg, "Qtempio = nullptr");
    QCOMPARE(module->searchSlaveSensor(sensorA), QList<QTempIo*> {});
}

void TestWhereUsed::slaveSensors()
{
    // An empty temperature slot ahead of sensorC: the search logs it and must go on to find
    // sensorC behind it.
    module->addNull(Io::TypeTempIo);
    QTempIo* sensorC = module->add(new QTempIo(module, 4), Io::TypeTempIo);
    MyTempIoSlave slaveB;
    slaveB.setSlaveTempIo(sensorB);
    MyTempIoSlave slaveA;
    slaveA.setSlaveTempIo(sensorA);
    // The list belongs to the master and names its slaves, while the search runs the other way,
    // from a slave to its masters.
    sensorA->getDependenciesList().append(slaveB);
    sensorB->getDependenciesList().append(slaveB); // itself: never its own master
    sensorC->getDependenciesList() << slaveA << slaveB;

    QTest::ignoreMessage(QtDebugMsg, "Qtempio = nullptr");
    // Three sensors list sensorB, but sensorB itself is left out of the answer, so sensorA and
    // sensorC remain.
    QCOMPARE(module->searchSlaveSensor(sensorB), (QList<QTempIo*> {sensorA, sensorC}));
    QTest::ignoreMessage(QtDebugMsg, "Qtempio = nullptr");
    // Only sensorC lists sensorA; what sensorA itself lists plays no part.
    QCOMPARE(module->searchSlaveSensor(sensorA), QList<QTempIo*> {sensorC});
    QTest::ignoreMessage(QtDebugMsg, "Qtempio = nullptr");
    // Having slaves does not put a sensor in the answer to its own search: no list names sensorC,
    // so the result is empty.
    QCOMPARE(module->searchSlaveSensor(sensorC), QList<QTempIo*> {});
}

AMBERVAULT_TEST_APPLESS(TestWhereUsed)
#include "tst_whereused.moc"
