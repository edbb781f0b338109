/*
 * Exercises QNodeData, a tagged holder that pairs a node type with a pointer to a project object,
 * a module address and an optional extra value. The tests build objects mostly as locals, wrap
 * them in nodes and read them back through getters chosen by the type of the output pointer. Two
 * ownership rules run through the checks: the wrapped object is only borrowed, while the extra
 * value is shared by plain copies and duplicated by deepCopy. The data-driven tests take their
 * rows from the slot of the same name ending in _data, and QCOMPARE or QVERIFY ends the test
 * function at the first mismatch.
 */
#include "core/foundation/qnodedata.h"
#include "core/io/qdummyio.h"
#include "core/io/qinputio.h"
#include "core/io/qtorio.h"
#include "core/links/mycondition.h"
#include "core/links/qlinkioio.h"
#include "core/modules/qdummymodule.h"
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
#include "core/project/masterrecords.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QtTest>

#include <cstring>
#include <memory>

class TestQNodeData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds init and cleanup by name and runs them around every test function, and around
    // every data row of the table-driven ones, so no state carries over from one row to the next.
    void init();
    void cleanup();
    void ioRecordTakesModuleAddress();
    void variablesReadAsIo();
    void nullObjects();
    void clocksAndPeriodicObjects();
    void extraValues_data();
    void extraValues();
    void translateRoomIdDefaults();
    void viewsShareButNeverFree();
    void viewOutlivesItsSource();
    void objectConstructors_data();
    void objectConstructors();
    void constructorsWithExtraValue();
    void typedGettersLogOtherDataTypes();
    void nodeText_data();
    void nodeText();
    void linkNodeText_data();
    void linkNodeText();
    void addItemInList();
    void comparisons();
    void deepCopyOwnsItsValue();
    void nodeTypeFromIoType_data();
    void nodeTypeFromIoType();

private:
    // Owned by the fixture: created in init, deleted in cleanup and null in between. I/O objects
    // built on it hold on to a module they do not own, so they must not outlive the test body.
    QDummyModule* m_module = nullptr;
};

void TestQNodeData::init()
{
    TModule record;
    // The record is a plain struct whose members start out indeterminate, so it is cleared before
    // the three fields that matter here are set.
    std::memset(&record, 0, sizeof record);
    record.used = 1;
    // A non-zero address makes it possible to tell a node that took its address from the module
    // from one that reports 0 for having none.
    record.absoluteAdr = 0x09001234;
    record.moduleType = 9;
    m_module = new QDummyModule(&record, nullptr);
}

void TestQNodeData::cleanup()
{
    // Locals of the test body are already destroyed when this runs, so I/Os built on the module go
    // before the module does.
    delete m_module;
    m_module = nullptr;
}

void TestQNodeData::ioRecordTakesModuleAddress()
{
    // The I/O gets its module and the number 3 but no address of its own, so the 0x09001234 read
    // from the node below can only have come through the module record.
    QDummyIo io(m_module, 3);
    const QNodeData node(&io);
    QCOMPARE(node.getNodeType(), qint32(QNodeData::NodeIo));
    QCOMPARE(node.getDataType(), QNodeData::DataIo);
    QCOMPARE(node.getModuleAbsoluteAdr(), quint32(0x09001234));
    QVERIFY(node.isValid());
    QBaseIo* out = nullptr;
    QVERIFY(node.getData(&out));
    QCOMPARE(out, static_cast<QBaseIo*>(&io));
    QBaseModule* module = nullptr;
    // A getter for another class must return false and leave the output as it was, which is why
    // the pointer is set to null first and checked afterwards.
    QVERIFY(!node.getData(&module));
    QVERIFY(!module);
}

void TestQNodeData::variablesReadAsIo()
{
    QVarObj variable(7u);
    // The expected message has to be registered before the code that logs it. Qt Test also fails
    // the function if the message never arrives, so this line checks that the warning is given.
    QTest::ignoreMessage(QtWarningMsg, "no parent for io");
    // The cast selects the QBaseIo overload. Passing the QVarObj pointer directly gives node type
    // 13, as the variable row of objectConstructors_data shows; through the base class the node
    // type is NodeIo, while the data type still reports a variable.
    const QNodeData node(static_cast<QBaseIo*>(&variable));
    QCOMPARE(node.getNodeType(), qint32(QNodeData::NodeIo));
    QCOMPARE(node.getDataType(), QNodeData::DataVariable);
    // This constructor takes a new node type and keeps the object of the source node, so the
    // variable can still be read as an I/O from an input node.
    const QNodeData input(QNodeData::NodeInput, node);
    QBaseIo* out = nullptr;
    QVERIFY(input.getData(&out));
    QCOMPARE(out, static_cast<QBaseIo*>(&variable));
}

void TestQNodeData::nullObjects()
{
    // The two null cases differ: a null I/O drops to DataNone, whereas a null module keeps
    // DataModule. The data type alone therefore does not tell whether there is an object; isValid
    // does.
    const QNodeData io(static_cast<QBaseIo*>(nullptr));
    QCOMPARE(io.getNodeType(), qint32(QNodeData::NodeIo));
    QCOMPARE(io.getDataType(), QNodeData::DataNone);
    QVERIFY(!io.isValid());
    const QNodeData module(static_cast<QBaseModule*>(nullptr));
    QCOMPARE(module.getNodeType(), qint32(QNodeData::NodeModule));
    QCOMPARE(module.getDataType(), QNodeData::DataModule);
    QVERIFY(!module.isValid());
    long long key = 1;
    // The key getter succeeds even for a null object and writes 0, so its return value says
    // nothing about validity. The starting value 1 proves that the 0 was really written. A null
    // output pointer is refused.
    QVERIFY(module.getData(&key));
    QCOMPARE(key, 0LL);
    QVERIFY(!module.getData(static_cast<long long*>(nullptr)));
}

void TestQNodeData::clocksAndPeriodicObjects()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;

    const QNodeData clockNode(&clock);
    QCOMPARE(clockNode.getNodeType(), qint32(QNodeData::NodeClock));
    QCOMPARE(clockNode.getDataType(), QNodeData::DataClock);
    QCOMPARE(clockNode.getModuleAbsoluteAdr(), 0u);
    QVERIFY(clockNode.isValid());
    QHorlObj* readClock = nullptr;
    QVERIFY(clockNode.getData(&readClock));
    QCOMPARE(readClock, &clock);
    QPeriodicObj* readPeriodic = nullptr;
    // Clocks and periodic objects are separate data types, and a clock does not read as an I/O
    // either, unlike a variable.
    QVERIFY(!clockNode.getData(&readPeriodic));
    QCOMPARE(readPeriodic, static_cast<QPeriodicObj*>(nullptr));
    QBaseIo* readIo = nullptr;
    QVERIFY(!clockNode.getData(&readIo));

    const QNodeData periodicNode(&periodic);
    QCOMPARE(periodicNode.getNodeType(), qint32(QNodeData::NodePeriodic));
    QCOMPARE(periodicNode.getDataType(), QNodeData::DataPeriodic);
    QVERIFY(periodicNode.getData(&readPeriodic));
    QCOMPARE(readPeriodic, &periodic);
    // readClock still holds the clock from the first half, so it is cleared here; otherwise the
    // null check after the refused read would fail.
    readClock = nullptr;
    QVERIFY(!periodicNode.getData(&readClock));
    QCOMPARE(readClock, static_cast<QHorlObj*>(nullptr));

    // With a node type of the tree's choosing and an extra value.
    QNodeData withExtra(21, &clock, QNodeData::ExtraInt);
    QCOMPARE(withExtra.getNodeType(), 21);
    QCOMPARE(withExtra.getDataType(), QNodeData::DataClock);
    QVERIFY(withExtra.setExtraData(7));
    QNodeData copy;
    // A deep copy has equal content but its own extra value. deepCompare looks at content and so
    // returns true, while the comparison operators look at whether the extra value is the same
    // shared one and so report a difference.
    copy.deepCopy(withExtra);
    QVERIFY(copy.deepCompare(withExtra));
    QVERIFY(copy != withExtra);
    const QNodeData periodicExtra(19, &periodic, QNodeData::ExtraString);
    QCOMPARE(periodicExtra.getNodeExtraType(), QNodeData::ExtraString);
    QVERIFY(periodicExtra.getData(&readPeriodic));

    const QNodeData nullClock(static_cast<QHorlObj*>(nullptr));
    QVERIFY(!nullClock.isValid());
    // Typed getters refuse a null object, in contrast to the key getter used on the null module in
    // nullObjects.
    QVERIFY(!nullClock.getData(&readClock));
}

void TestQNodeData::extraValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("none") << int(QNodeData::ExtraNone);
    QTest::newRow("bool") << int(QNodeData::ExtraBool);
    QTest::newRow("char") << int(QNodeData::ExtraChar);
    QTest::newRow("int") << int(QNodeData::ExtraInt);
    QTest::newRow("string") << int(QNodeData::ExtraString);
    // A number with no setter or getter in this test: the node must still be constructible, and
    // the calls below must all return false.
    QTest::newRow("above 5") << 6;
}

void TestQNodeData::extraValues()
{
    QFETCH(int, kind);
    QNodeData node(1, QNodeData::EnumExtraDataType(kind));

    // Each setter and getter answers only for its own kind.
    QCOMPARE(node.setExtraData(true), kind == QNodeData::ExtraBool);
    // The cast picks the signed char overload; a bare -5 would go to the int one. For the int row
    // the four setters return false, false, true, false, and the node ends up holding 42.
    QCOMPARE(node.setExtraData(static_cast<signed char>(-5)), kind == QNodeData::ExtraChar);
    QCOMPARE(node.setExtraData(42), kind == QNodeData::ExtraInt);
    QCOMPARE(node.setExtraData(QStringLiteral("hall")), kind == QNodeData::ExtraString);

    bool b = false;
    signed char c = 0;
    int i = 0;
    QString s;
    QCOMPARE(node.getExtraData(b), kind == QNodeData::ExtraBool);
    QCOMPARE(node.getExtraData(c), kind == QNodeData::ExtraChar);
    QCOMPARE(node.getExtraData(i), kind == QNodeData::ExtraInt);
    QCOMPARE(node.getExtraData(s), kind == QNodeData::ExtraString);
    if (kind == QNodeData::ExtraBool)
        QCOMPARE(b, true);
    if (kind == QNodeData::ExtraChar)
        QCOMPARE(int(c), -5);
    if (kind == QNodeData::ExtraInt)
        QCOMPARE(i, 42);
    if (kind == QNodeData::ExtraString)
        QCOMPARE(s, QStringLiteral("hall"));

    long long key = 0;
    // The key getter works for whichever kind holds a value, so it is true for bool, char, int and
    // string and false for none and 6. The range covers only the rows of this table:
    // viewOutlivesItsSource reads a key from an ExtraTranslateRoomId node as well.
    const bool hasValue = kind >= QNodeData::ExtraBool && kind <= QNodeData::ExtraString;
    QCOMPARE(node.getExtraData(key), hasValue);
}

void TestQNodeData::translateRoomIdDefaults()
{
    QNodeData node(1, QNodeData::ExtraTranslateRoomId);
    QNodeData::structTranslateRoomId value;
    // Spoils the field beforehand so that reading -1 back shows the getter overwrote it with the
    // default stored in the node.
    value.first = 9;
    QVERIFY(node.getExtraData(value));
    QCOMPARE(value.first, -1);
    QCOMPARE(value.second, -1);
    QCOMPARE(value.third, -1);
    QVERIFY(value.text.isNull());

    QNodeData text(1, QNodeData::ExtraString);
    // Unlike the plain mismatches in extraValues, this one has a log text to match, so it is
    // registered before the call. The node holds a string and must refuse the struct.
    QTest::ignoreMessage(QtDebugMsg, "ERROR bad type of qNode extradata structTranslateRoomId expected)");
    QVERIFY(!text.setExtraData(value));
}

void TestQNodeData::viewsShareButNeverFree()
{
    // Allocated on the heap so that the moment of its destruction is explicit: here the source is
    // destroyed last, in viewOutlivesItsSource first. Together the two tests cover both orders of
    // release.
    auto* owner = new QNodeData(4, QNodeData::ExtraString);
    QVERIFY(owner->setExtraData(QStringLiteral("kitchen")));
    {
        QNodeData view(*owner);
        QNodeData assigned;
        assigned = *owner;
        QVERIFY(view == *owner);
        QVERIFY(assigned == *owner);
        // Setting a value through a copy changes the value that all sharers see, so the owner
        // reads garage afterwards and no longer kitchen. Code that needs an independent value has
        // to use deepCopy.
        QVERIFY(view.setExtraData(QStringLiteral("garage"))); // writes through to the shared value
    } // views go first and must leave the value alive
    QString value;
    QVERIFY(owner->getExtraData(value));
    QCOMPARE(value, QStringLiteral("garage"));
    delete owner; // frees exactly once (checked under the sanitizer build)
}

void TestQNodeData::viewOutlivesItsSource()
{
    auto* source = new QNodeData(4, QNodeData::ExtraTranslateRoomId);
    QNodeData::structTranslateRoomId value;
    value.text = QStringLiteral("attic");
    QVERIFY(source->setExtraData(value));
    QNodeData view(*source);
    // Starts with an int value of its own, so the assignment has to release that one before it
    // joins the shared struct; forgetting this would leak, and freeing the wrong one would break
    // the other copies.
    QNodeData assigned(8, QNodeData::ExtraInt);
    assigned = *source; // drops its own value
    // The retyping constructor shares the extra value just as the copy constructor does; only the
    // node type changes, here from 4 to 17.
    const QNodeData retyped(17, *source);
    long long sourceKey = 0;
    // The key has to be read while the source still exists. Finding the same key in the view later
    // shows that the value was kept in place and not copied when the source went away.
    QVERIFY(source->getExtraData(sourceKey));
    delete source; // the copies keep the shared value alive

    QNodeData::structTranslateRoomId read;
    QVERIFY(view.getExtraData(read));
    QCOMPARE(read.text, QStringLiteral("attic"));
    QVERIFY(assigned.getExtraData(read));
    QVERIFY(retyped.getExtraData(read));
    QCOMPARE(retyped.getNodeType(), 17);
    long long viewKey = 0;
    QVERIFY(view.getExtraData(viewKey));
    QCOMPARE(viewKey, sourceKey);
    QVERIFY(view == assigned);
    // Freed once, with the last copy (checked under the sanitizer build).
}

// Node and data types are written as plain numbers, so renumbering an enumerator in QNodeData
// makes a row fail even where the code itself would still agree with its own names.
void TestQNodeData::objectConstructors_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<int>("dataType");
    QTest::newRow("variable") << 0 << 13 << 4;
    QTest::newRow("link") << 1 << 15 << 8;
    QTest::newRow("regulation link") << 2 << 16 << 9;
    QTest::newRow("memo") << 3 << 5 << 3;
    // Both memo rows share data type 3. The constructor looks at the kind of memo and gives 5 for
    // a mixed one and 6 for a follow memo.
    QTest::newRow("follow memo") << 4 << 6 << 3;
    QTest::newRow("scene") << 5 << 11 << 7;
    QTest::newRow("atmosphere group") << 6 << 12 << 6;
    QTest::newRow("zone") << 7 << 20 << 13;
    QTest::newRow("camera") << 8 << 28 << 16;
    QTest::newRow("system variable") << 9 << 29 << 17;
    QTest::newRow("cloud notification") << 10 << 31 << 18;
}

void TestQNodeData::objectConstructors()
{
    QFETCH(int, kind);
    QFETCH(int, nodeType);
    QFETCH(int, dataType);

    QVarObj variable(7u);
    QMemoObj memo(QMemoObj::MemoMixed);
    QMemoObj follow(QMemoObj::MemoFollow);
    QAmbGroupObj group;
    QAmbScene scene(&group);
    QZoneObj zone(3);
    QCameraObj camera;
    QVarSysObj varSys(QVarSysObj::VarSysDayNight);
    MyCloudNotificationObj notification(0, 5);
    // The link records are only pointed at, never used through these records.
    auto* link = reinterpret_cast<QBaseLink*>(quintptr(0x1000));
    auto* regulation = reinterpret_cast<QRegulationLink*>(quintptr(0x2000));

    // The constructor overload is fixed at compile time by the pointer type, so a run-time kind
    // needs one case per class, and the node has to live outside the switch to be checked after
    // it.
    std::unique_ptr<QNodeData> node;
    void* object = nullptr;
    switch (kind) {
    // The node keeps variables as QBaseIo pointers, so the expected address is that of the base
    // part. The cast matters if that part does not sit at the start of the object; the system
    // variable case does the same.
    case 0: node = std::make_unique<QNodeData>(&variable); object = static_cast<QBaseIo*>(&variable); break;
    case 1: node = std::make_unique<QNodeData>(link); object = link; break;
    case 2: node = std::make_unique<QNodeData>(regulation); object = regulation; break;
    case 3: node = std::make_unique<QNodeData>(&memo); object = &memo; break;
    case 4: node = std::make_unique<QNodeData>(&follow); object = &follow; break;
    case 5: node = std::make_unique<QNodeData>(&scene); object = &scene; break;
    case 6: node = std::make_unique<QNodeData>(&group); object = &group; break;
    case 7: node = std::make_unique<QNodeData>(&zone); object = &zone; break;
    case 8: node = std::make_unique<QNodeData>(&camera); object = &camera; break;
    case 9: node = std::make_unique<QNodeData>(&varSys); object = static_cast<QBaseIo*>(&varSys); break;
    default: node = std::make_unique<QNodeData>(&notification); object = &notification; break;
    }
    QCOMPARE(node->getNodeType(), nodeType);
    QCOMPARE(int(node->getDataType()), dataType);
    QCOMPARE(node->getNodeExtraType(), QNodeData::ExtraNone);
    // These objects are built without a module, so the address stays 0.
    QCOMPARE(node->getModuleAbsoluteAdr(), 0u);
    QVERIFY(node->isValid());
    long long key = 0;
    QVERIFY(node->getData(&key));
    // The key is the numeric address of the wrapped object, so it identifies that object only as
    // long as the object lives.
    QCOMPARE(key, static_cast<long long>(reinterpret_cast<quintptr>(object)));
}

void TestQNodeData::constructorsWithExtraValue()
{
    QMemoObj memo(QMemoObj::MemoMixed);
    QVarObj variable(7u);
    QVarSysObj varSys(QVarSysObj::VarSysDayNight);
    QAmbGroupObj group;
    QAmbScene scene(&group);
    QZoneObj zone(3);
    MyRoomObject room;
    MyCloudNotificationObj notification(0, 5);
    // An invented address, not an object. The node may store, compare and return it, but neither
    // the constructor nor the getter may follow it.
    MyCondition* condition = reinterpret_cast<MyCondition*>(quintptr(0x3000));

    // The node types from 40 upwards are arbitrary. The data type follows from the class of the
    // pointer, so the typed getters work whatever node type the caller picks.
    const QNodeData memoNode(40, &memo, QNodeData::ExtraBool);
    QMemoObj* readMemo = nullptr;
    QVERIFY(memoNode.getData(&readMemo));
    QCOMPARE(readMemo, &memo);
    // Starts as true so that reading false proves that a new ExtraBool value begins as false.
    bool flag = true;
    QVERIFY(memoNode.getExtraData(flag));
    QVERIFY(!flag);

    const QNodeData varNode(41, &variable, QNodeData::ExtraInt);
    QVarObj* readVar = nullptr;
    QVERIFY(varNode.getData(&readVar));
    QCOMPARE(readVar, &variable);
    // A variable can be read both by its own class and as a general I/O.
    QBaseIo* readIo = nullptr;
    QVERIFY(varNode.getData(&readIo));

    const QNodeData varSysNode(42, &varSys, QNodeData::ExtraNone);
    QVarSysObj* readVarSys = nullptr;
    QVERIFY(varSysNode.getData(&readVarSys));
    QCOMPARE(readVarSys, &varSys);

    const QNodeData sceneNode(43, &scene, QNodeData::ExtraString);
    QAmbScene* readScene = nullptr;
    QVERIFY(sceneNode.getData(&readScene));
    QCOMPARE(readScene, &scene);
    const QNodeData groupNode(44, &group, QNodeData::ExtraChar);
    QAmbGroupObj* readGroup = nullptr;
    QVERIFY(groupNode.getData(&readGroup));
    const QNodeData zoneNode(45, &zone, QNodeData::ExtraNone);
    QZoneObj* readZone = nullptr;
    QVERIFY(zoneNode.getData(&readZone));
    QCOMPARE(readZone, &zone);

    QNodeData roomNode(46, &room, QNodeData::ExtraTranslateRoomId);
    QCOMPARE(roomNode.getDataType(), QNodeData::DataRoom);
    MyRoomObject* readRoom = nullptr;
    QVERIFY(roomNode.getData(&readRoom));
    QCOMPARE(readRoom, &room);
    QNodeData::structTranslateRoomId ids;
    QVERIFY(roomNode.getExtraData(ids));
    QCOMPARE(ids.first, -1);

    const QNodeData conditionNode(22, condition, QNodeData::ExtraNone);
    QCOMPARE(conditionNode.getDataType(), QNodeData::DataCondition);
    MyCondition* readCondition = nullptr;
    QVERIFY(conditionNode.getData(&readCondition));
    QCOMPARE(readCondition, condition);

    const QNodeData notifNode(47, &notification, QNodeData::ExtraInt);
    MyCloudNotificationObj* readNotif = nullptr;
    QVERIFY(notifNode.getData(&readNotif));
    QCOMPARE(readNotif, &notification);

    // A getter of another class leaves its output alone.
    readScene = reinterpret_cast<QAmbScene*>(quintptr(0x10));
    QVERIFY(!zoneNode.getData(&readScene));
    QCOMPARE(readScene, reinterpret_cast<QAmbScene*>(quintptr(0x10)));
    // The class matches this time, so the refusal is due to the null output pointer alone. The
    // cast is needed to select the overload.
    QVERIFY(!zoneNode.getData(static_cast<QZoneObj**>(nullptr)));
}

void TestQNodeData::typedGettersLogOtherDataTypes()
{
    QZoneObj zone(3);
    const QNodeData node(&zone);
    QVarSysObj* varSys = nullptr;
    // The 13 in the three messages is the data type of the zone, the same number as in the zone
    // row of objectConstructors_data. Each message is registered just before the read that logs
    // it.
    QTest::ignoreMessage(QtDebugMsg, "Unhandled dataType for a QVarSysObj 13");
    QVERIFY(!node.getData(&varSys));
    MyCloudNotificationObj* notification = nullptr;
    QTest::ignoreMessage(QtDebugMsg, "Unhandled dataType for a MyCloudNotificationObj 13");
    QVERIFY(!node.getData(&notification));
    QVarObj* variable = nullptr;
    QTest::ignoreMessage(QtDebugMsg, "Unhandled dataType for a QVarObj 13");
    QVERIFY(!node.getData(&variable));
    QVERIFY(!variable && !varSys && !notification);
}

// Expected texts contain markers from %1 to %6, because the addresses and descriptions are known
// only once nodeText has built the objects. The marker numbers follow the order of the fills list
// there.
void TestQNodeData::nodeText_data()
{
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<int>("object");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("text");

    // object: 0 module, 1 I/O, 2 variable, 3 memo, 4 scene, 5 group, 6 zone,
    // 7 system variable, 8 notification, 9 periodic object, 10 regulation link.
    QTest::newRow("module") << 2 << 0 << false << "Board [%1]";
    QTest::newRow("input") << 3 << 1 << false << "Lamp [%2]";
    QTest::newRow("output, hex") << 4 << 1 << true << "Lamp [%2]";
    QTest::newRow("temperature sensor") << 9 << 1 << false << "Lamp [%2]";
    QTest::newRow("infrared input") << 10 << 1 << false << "Lamp [%2]";
    QTest::newRow("generic I/O") << 17 << 1 << false << "Lamp [%2]";
    // The node type decides the layout and the object supplies the content: an input node on a
    // variable shows the name and address of the variable.
    QTest::newRow("input that is a variable") << 3 << 2 << false << "Counter [%3]";
    // Node types 7, 8 and 21 show the name without an address, although the object is the same I/O
    // as in the rows above.
    QTest::newRow("name only 7") << 7 << 1 << false << "Lamp";
    QTest::newRow("name only 8") << 8 << 1 << false << "Lamp";
    QTest::newRow("name only 21") << 21 << 1 << false << "Lamp";
    QTest::newRow("memo") << 5 << 3 << false << "Lights";
    QTest::newRow("follow memo") << 6 << 3 << false << "Lights";
    QTest::newRow("scene") << 11 << 4 << false << "Dinner";
    QTest::newRow("group") << 12 << 5 << false << "Living";
    QTest::newRow("variable") << 13 << 2 << false << "%4";
    QTest::newRow("zone") << 20 << 6 << false << "Upstairs";
    QTest::newRow("system variable") << 29 << 7 << false << "%5";
    QTest::newRow("notification") << 31 << 8 << false << "Alarm";
    QTest::newRow("periodic") << 19 << 9 << false << "%6";
    // The fallback text covers node types without a layout, such as 16 with this link class, 28
    // and 40, and also node types whose object is of the wrong class, such as a scene node on a
    // zone.
    QTest::newRow("regulation link") << 16 << 10 << false << " ??? ";
    QTest::newRow("camera node type") << 28 << 1 << false << " ??? ";
    QTest::newRow("beyond 31") << 40 << 1 << false << " ??? ";
    QTest::newRow("scene node on a zone") << 11 << 6 << false << " ??? ";
    QTest::newRow("module node on an I/O") << 2 << 1 << false << " ??? ";
}

void TestQNodeData::nodeText()
{
    QFETCH(int, nodeType);
    QFETCH(int, object);
    QFETCH(bool, hex);
    QFETCH(QString, text);

    m_module->setModuleName(QStringLiteral("Board"));
    QDummyIo io(m_module, 2);
    io.setIoName(QStringLiteral("Lamp"));
    QVarObj variable(7u);
    variable.setIoName(QStringLiteral("Counter"));
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.setName(QStringLiteral("Lights"));
    QAmbGroupObj group;
    group.setName(QStringLiteral("Living"));
    QAmbScene scene(&group);
    scene.setName(QStringLiteral("Dinner"));
    QZoneObj zone(3);
    zone.setName(QStringLiteral("Upstairs"));
    QVarSysObj varSys(QVarSysObj::VarSysDayNight);
    MyCloudNotificationObj notification(0, 5);
    notification.setName(QStringLiteral("Alarm"));
    QPeriodicObj periodic;
    // Usable as an invented address because the expected text for this row is the fallback, which
    // needs nothing from the link.
    auto* regulation = reinterpret_cast<QRegulationLink*>(quintptr(0x2000));

    std::unique_ptr<QNodeData> node;
    switch (object) {
    case 0: node = std::make_unique<QNodeData>(nodeType, m_module, QNodeData::ExtraNone); break;
    case 1: node = std::make_unique<QNodeData>(nodeType, static_cast<QBaseIo*>(&io), QNodeData::ExtraNone); break;
    case 2: node = std::make_unique<QNodeData>(nodeType, &variable, QNodeData::ExtraNone); break;
    case 3: node = std::make_unique<QNodeData>(nodeType, &memo, QNodeData::ExtraNone); break;
    case 4: node = std::make_unique<QNodeData>(nodeType, &scene, QNodeData::ExtraNone); break;
    case 5: node = std::make_unique<QNodeData>(nodeType, &group, QNodeData::ExtraNone); break;
    case 6: node = std::make_unique<QNodeData>(nodeType, &zone, QNodeData::ExtraNone); break;
    case 7: node = std::make_unique<QNodeData>(nodeType, &varSys, QNodeData::ExtraNone); break;
    case 8: node = std::make_unique<QNodeData>(nodeType, &notification, QNodeData::ExtraNone); break;
    case 9: node = std::make_unique<QNodeData>(nodeType, &periodic, QNodeData::ExtraNone); break;
    default: node = std::make_unique<QNodeData>(nodeType, regulation, QNodeData::ExtraNone); break;
    }

    // The local flag chooses the local address text, the hex flag its form.
    const QStringList fills {m_module->getAbsoluteAdrInString(hex), io.getAbsoluteAdrInString(hex),
                             variable.getAbsoluteAdrInString(hex),
                             QStringLiteral("%1 [%2]").arg(variable.getName(false), variable.getAbsoluteAdrInString(hex)),
                             varSys.getName(false), periodic.getNodeDescription()};
    // The inner arg call builds the marker: for i = 1, %%1 becomes %2, and Lamp [%2] then receives
    // the absolute address of the I/O. The addresses come from the objects themselves, so the test
    // fixes how the text is put together, not how an address is formatted.
    for (int i = 0; i < fills.size(); ++i)
        text.replace(QStringLiteral("%%1").arg(i + 1), fills.at(i));
    QCOMPARE(node->getNodeText(hex, false, false), text);
    // The local form is checked only for I/O rows that show an address. Name-only and fallback
    // rows contain no bracket and are skipped.
    if (object == 1 && text.contains(QLatin1Char('['))) {
        const QString local = QStringLiteral("Lamp [%1]").arg(io.getLocaleAdrInString(hex));
        QCOMPARE(node->getNodeText(hex, true, false), local);
    }
}

void TestQNodeData::linkNodeText_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<bool>("local");
    QTest::newRow("absolute") << false << false;
    QTest::newRow("absolute, hex") << true << false;
    QTest::newRow("local") << false << true;
    QTest::newRow("local, hex") << true << true;
}

void TestQNodeData::linkNodeText()
{
    QFETCH(bool, hex);
    QFETCH(bool, local);
    // Locals are destroyed in reverse order, so the link goes first, then the two I/Os and the
    // project it refers to. Keep the link declared last.
    MyObxManager project;
    QInputIo push(m_module, 0);
    push.setIoName(QStringLiteral("Push"));
    QTorIo relay(m_module, 1);
    relay.setIoName(QStringLiteral("Relay"));
    // A real link is needed here, because the node text is compared with the description that the
    // link builds from its ends.
    QLinkIoIo link(&project, &push, &relay);
    const QNodeData node(&link);
    const QString text = node.getNodeText(hex, local, false);
    QCOMPARE(text, link.getDescription(hex, local));
    // Guards against both sides of the comparison above being empty or lacking the linked I/O.
    QVERIFY(text.contains(QStringLiteral("Relay")));
}

void TestQNodeData::addItemInList()
{
    QDummyIo io(m_module, 1);
    QMemoObj memo(QMemoObj::MemoMixed);
    QMemoObj follow(QMemoObj::MemoFollow);
    QAmbGroupObj group;
    auto* link = reinterpret_cast<QBaseLink*>(quintptr(0x1000));
    auto* condition = reinterpret_cast<MyCondition*>(quintptr(0x3000));

    // addItemInList appends a newly allocated node for the object passed in, and the caller of the
    // list owns these nodes.
    QList<QNodeData*> list;
    QNodeData::addItemInList(list, static_cast<QBaseIo*>(&io));
    QNodeData::addItemInList(list, link);
    QNodeData::addItemInList(list, &group);
    QNodeData::addItemInList(list, &memo);
    QNodeData::addItemInList(list, &follow);
    QNodeData::addItemInList(list, condition);
    QList<int> nodeTypes;
    for (const QNodeData* node : qAsConst(list)) {
        nodeTypes.append(node->getNodeType());
        QCOMPARE(node->getNodeExtraType(), QNodeData::ExtraNone);
    }
    // The order is that of the calls above. The two memos again come out as 5 and 6, and the
    // condition as 22.
    QCOMPARE(nodeTypes, (QList<int> {17, 15, 12, 5, 6, 22}));
    QCOMPARE(list.first()->getModuleAbsoluteAdr(), quint32(0x09001234));
    // Frees the nodes only. The wrapped objects are locals or invented addresses, so a node that
    // deleted its object would break here.
    qDeleteAll(list);
}

void TestQNodeData::comparisons()
{
    QDummyIo io(m_module, 1);
    QNodeData a(QNodeData::NodeOutput, &io, QNodeData::ExtraInt);
    QNodeData b(QNodeData::NodeOutput, &io, QNodeData::ExtraInt);
    QVERIFY(a != b); // different extra values
    QVERIFY(a.deepCompare(b)); // same content, same module address
    // Now a holds 3 and b still has its default, so the contents differ; after b is set to 3 as
    // well they match again, although the two values remain separate.
    QVERIFY(a.setExtraData(3));
    QVERIFY(!a.deepCompare(b));
    QVERIFY(b.setExtraData(3));
    QVERIFY(a.deepCompare(b));
    // The module address counts as content: both nodes took 0x09001234 from the I/O, and setting
    // one to 0 is enough to make them differ.
    b.setModuleAbsoluteAdr(0);
    QVERIFY(!a.deepCompare(b));
    QVERIFY(a.deepCompare(a));

    QNodeData none1(2, QNodeData::ExtraNone);
    QNodeData none2(2, QNodeData::ExtraNone);
    QVERIFY(none1 == none2);
    // Without extra values the nodes are equal, yet compareInnerExtraData returns false because
    // there is nothing to compare. A false result from it therefore does not mean that two values
    // differ.
    QVERIFY(!none1.compareInnerExtraData(none2));
}

void TestQNodeData::deepCopyOwnsItsValue()
{
    // The target begins with another node type and a bool value, so the copy has to replace both:
    // 9 becomes 3, and the bool gives way to a string.
    QNodeData copy(9, QNodeData::ExtraBool);
    {
        QNodeData source(3, QNodeData::ExtraString);
        QVERIFY(source.setExtraData(QStringLiteral("porch")));
        // Set after construction, so the 77 found in the copy shows that deepCopy takes over the
        // current module address as well. The source is destroyed at the end of this block, before
        // the copy is read.
        source.setModuleAbsoluteAdr(77);
        copy.deepCopy(source);
        QVERIFY(copy.deepCompare(source));
        QVERIFY(copy != source); // its own value
    }
    QString value;
    QVERIFY(copy.getExtraData(value));
    QCOMPARE(value, QStringLiteral("porch"));
    QCOMPARE(copy.getNodeType(), 3);
    QCOMPARE(copy.getModuleAbsoluteAdr(), quint32(77));
}

// Several I/O types can share one node type: 2 and 57 both give an input node (3), 1 and 60 both
// an output node (4). The plain numbers pin the values on both sides.
void TestQNodeData::nodeTypeFromIoType_data()
{
    QTest::addColumn<int>("ioType");
    QTest::addColumn<int>("nodeType");
    QTest::newRow("push-button") << 2 << 3;
    QTest::newRow("analog input") << 57 << 3;
    QTest::newRow("relay") << 1 << 4;
    QTest::newRow("rgb led") << 60 << 4;
    QTest::newRow("temperature") << 8 << 9;
    QTest::newRow("infrared") << 9 << 10;
    QTest::newRow("scene") << 44 << 11;
    QTest::newRow("variable") << 16 << 13;
    QTest::newRow("clock") << 45 << 14;
    QTest::newRow("camera") << 14 << 28;
    QTest::newRow("system variable") << 17 << 29;
    QTest::newRow("cloud notification") << 61 << 31;
    QTest::newRow("device status") << 55 << 32;
    // From here on the I/O types have no node type of their own and must give 0, including 200,
    // which lies beyond the other rows.
    QTest::newRow("placeholder") << 11 << 0;
    QTest::newRow("link") << 59 << 0;
    QTest::newRow("cloud status") << 62 << 0;
    QTest::newRow("unknown") << 0 << 0;
    QTest::newRow("beyond") << 200 << 0;
}

void TestQNodeData::nodeTypeFromIoType()
{
    QFETCH(int, ioType);
    QFETCH(int, nodeType);
    QCOMPARE(QNodeData::getNodeTypeFromIoType(QBaseIoDefs::TypeIo(ioType)), nodeType);
}

// The class uses Q_OBJECT inside a .cpp file, so its generated moc code has to be included after
// the class; without it the meta-object through which Qt Test finds the slots would be missing at
// link time.
AMBERVAULT_TEST_GUILESS(TestQNodeData)
#include "tst_qnodedata.moc"
