/*
 * Compares the memoising casts with plain dynamic_cast over the objects of a fully populated
 * project. One list mixes modules, I/Os, variables, clocks and zones, and the same memo instances
 * see it from start to end, so answers remembered for one class are tested against objects of
 * others. Pointers are compared, not just success, which also catches a wrong base-class offset.
 * Counters at the end make sure the comparisons met real matches.
 */
#include "core/obx/myobxdowncast.h"

#include "core/io/mybasemodbusio.h"
#include "core/io/qbaseio.h"
#include "core/io/qinputio.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/modules/ip/mybasetouchscreenmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QtTest>

#include <functional>

// The reader's per-class casts answer as dynamic_cast does for every object
// a project holds, in any order, past the classes it remembers too.
class TestMyObxDowncastMemo : public QObject
{
    Q_OBJECT

private slots:
    void sameAsDynamicCast_data();
    void sameAsDynamicCast();
    void nullStaysNull();
};

namespace {

// Every addressed object of a project with every module, I/O family and
// system object: modules, their I/Os, variables, clocks and zones.
QList<MyZvObject*> downcastMemoObjects(MyObxManager& project)
{
    QList<MyZvObject*> objects;
    // Null modules and null I/Os are left out here, because the caller applies typeid to the
    // dereferenced pointers.
    for (QBaseModule* module : project.getModuleList()) {
        if (!module)
            continue;
        objects.append(module);
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            if (QBaseIo* io = module->getIo(i))
                objects.append(io);
        }
    }
    for (QVarObj* variable : project.getVariableList())
        objects.append(variable);
    for (QVarSysObj* variable : project.getVariableSysList())
        objects.append(variable);
    for (QHorlObj* clock : project.getClockList())
        objects.append(clock);
    for (QZoneObj* zone : project.getZoneList())
        objects.append(zone);
    return objects;
}

} // namespace

void TestMyObxDowncastMemo::sameAsDynamicCast_data()
{
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<int>("rounds");
    QTest::newRow("project order") << false << 1;
    // Reversing changes which classes a memo meets first and so which it keeps. The second round
    // asks again about classes it has already seen.
    QTest::newRow("reversed, twice") << true << 2;
}

void TestMyObxDowncastMemo::sameAsDynamicCast()
{
    QFETCH(bool, reversed);
    QFETCH(int, rounds);
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    TestObxProject::addEveryIoFamily(project);
    TestObxProject::addEverySystemObject(project);
    QList<MyZvObject*> objects = downcastMemoObjects(project);
    if (reversed)
        std::reverse(objects.begin(), objects.end());
    // More classes than the memo keeps: the later ones are cast as before.
    QSet<QByteArray> classes;
    // typeid on the dereferenced object gives its most derived class, so this counts concrete
    // classes and not the static MyZvObject type.
    for (const MyZvObject* object : objects)
        classes.insert(typeid(*object).name());
    QVERIFY2(classes.size() > 16, qPrintable(QString::number(classes.size())));

    // The memos live outside the loops so that what they remember carries over between objects and
    // rounds; creating them inside would test first-time casts alone.
    MyObxDowncastMemo<QBaseIo, MyZvObject> asIo;
    MyObxDowncastMemo<QVarObj, MyZvObject> asVariable;
    MyObxDowncastMemo<QVarSysObj, MyZvObject> asVarSys;
    MyObxDowncastMemo<const QInputIo, const QBaseIo> asPush;
    // A base that is not the first one, and a class beside the I/O tree.
    MyObxDowncastMemo<MyBaseIpModule, QBaseModule> asIpModule;
    MyObxDowncastMemo<const MyBaseTouchScreenModule, const QBaseModule> asTouchScreen;
    MyObxDowncastMemo<MyBaseModbusIo, QBaseIo> asModbusIo;
    int ios = 0;
    int pushes = 0;
    int ipModules = 0;
    int modbusIos = 0;
    for (int round = 0; round < rounds; ++round) {
        for (MyZvObject* object : qAsConst(objects)) {
            QBaseIo* io = asIo.cast(object);
            QCOMPARE(io, dynamic_cast<QBaseIo*>(object));
            QCOMPARE(asVariable.cast(object), dynamic_cast<QVarObj*>(object));
            QCOMPARE(asVarSys.cast(object), dynamic_cast<QVarSysObj*>(object));
            // The two module memos take a QBaseModule as source, so a real dynamic_cast narrows
            // the object first.
            if (auto* module = dynamic_cast<QBaseModule*>(object)) {
                MyBaseIpModule* ipModule = asIpModule(module);
                QCOMPARE(ipModule, dynamic_cast<MyBaseIpModule*>(module));
                QCOMPARE(asTouchScreen(module), dynamic_cast<const MyBaseTouchScreenModule*>(module));
                ipModules += ipModule ? 1 : 0;
            }
            // The remaining casts start from QBaseIo; other objects have been fully compared by
            // now.
            if (!io)
                continue;
            ++ios;
            MyBaseModbusIo* modbusIo = asModbusIo(io);
            QCOMPARE(modbusIo, dynamic_cast<MyBaseModbusIo*>(io));
            modbusIos += modbusIo ? 1 : 0;
            const QInputIo* push = asPush.cast(io);
            QCOMPARE(push, dynamic_cast<const QInputIo*>(io));
            pushes += push ? 1 : 0;
        }
    }
    // Two null pointers also compare equal, so these counts prove that matches occurred. Fewer
    // pushes than I/Os shows that asPush also answered null for some I/Os.
    QVERIFY(ios > 0);
    QVERIFY(pushes > 0);
    QVERIFY(pushes < ios);
    QVERIFY(ipModules > 0);
    QVERIFY(modbusIos > 0);
}

void TestMyObxDowncastMemo::nullStaysNull()
{
    // A null pointer has no dynamic type to look up, so the cast has to answer before it inspects
    // the object.
    MyObxDowncastMemo<QBaseIo, MyZvObject> asIo;
    QCOMPARE(asIo.cast(nullptr), static_cast<QBaseIo*>(nullptr));
}

AMBERVAULT_TEST_APPLESS(TestMyObxDowncastMemo)
#include "tst_myobxdowncast.moc"
