/*
 * Drives a MyObxManager through adds, takes, re-keys, reloads, lookups and clears, and compares
 * its public state with what each step should leave. Two helpers build addresses and modules, and
 * a third recomputes the address, local-address and master hashes from the module list, so the
 * random sequence can check the registry after each step. Most cases own a project on the stack
 * and hand it heap modules; a module taken back out belongs to the test again, which deletes it.
 * Signal spies count what the project emits, and expected warnings are announced just before the
 * call that logs them.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/myjerv05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qvarobj.h"
#include "core/params/mycardaccessitem.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextCodec>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Defs = QBaseModuleDefs;

// Packs the module type into the top byte and the serial into the low 24 bits: type 84 (0x54) with
// serial 1 gives 0x54000001, the form the expected log lines show. A serial above 0xFFFFFF would
// spill into the type byte, so callers mask or bound it first.
quint32 adrObxManager(quint32 type, quint32 serial)
{
    return (type << 24) | serial;
}

// A real module of the type at that serial (the model classes the registry
// tests move around: a relay module, a thermostat, three masters).
QBaseModule* makeObxManagerModule(quint32 type, quint32 serial)
{
    // Takes the bare serial, not a full address, since the type byte is added here. A type without
    // a case yields nullptr, so a test that needs another model must add a case first. The caller
    // owns the module until a project accepts it.
    const quint32 address = adrObxManager(type, serial);
    const QVersionNumber version(3);
    switch (type) {
    case 6:
        return new QMireModule(address, version);
    case 10:
        return new QRula01Module(address, version);
    case 82:
        return new MyJerv02Module(address, version);
    case 84:
        return new MyJerv04Module(address, version);
    case 103:
        return new MyJerv05Module(address, version);
    default:
        return nullptr;
    }
}

// Every invariant of the registry, checked at once; the first broken one is
// named in the failure text.
QString registryFaultObxManager(const MyObxManager& project)
{
    // The checks build on one another. Distinct modules that are each found under their own
    // address, plus equal sizes, prove that the hash holds no stale extra entry; a lookup alone
    // would miss one.
    const QList<QBaseModule*>& list = project.getModuleList();
    QSet<QBaseModule*> seen;
    int withLocal = 0;
    for (QBaseModule* module : list) {
        if (seen.contains(module))
            return QStringLiteral("module listed twice");
        seen.insert(module);
        if (project.getModuleHashList().value(module->getAbsoluteAdr()) != module)
            return QStringLiteral("address hash misses %1").arg(module->getAbsoluteAdr(), 0, 16);
        // Modules without a local address are left out of the count, so the local hash must be
        // exactly as large as the number of modules that have one. Two modules sharing a local
        // address count as a fault here, because one of the two lookups returns the other module.
        if (module->getLocalAdr() != QBaseModule::NoLocalAdr) {
            ++withLocal;
            if (project.getModuleLocaleHashList().value(module->getLocalAdr()) != module)
                return QStringLiteral("local hash misses %1").arg(module->getLocalAdr());
        }
    }
    if (project.getModuleHashList().size() != list.size())
        return QStringLiteral("address hash holds %1 for %2 modules").arg(project.getModuleHashList().size()).arg(list.size());
    if (project.getModuleLocaleHashList().size() != withLocal)
        return QStringLiteral("local hash holds %1 for %2").arg(project.getModuleLocaleHashList().size()).arg(withLocal);

    // Rebuilt from the list alone and compared as a whole, so a missing master, a leftover key and
    // a wrong pointer under a right key all show up in one comparison.
    QHash<unsigned int, MyBaseJervNgModule*> masters;
    for (QBaseModule* module : list) {
        if (Defs::isXjerv(module->getModuleType()))
            masters.insert(module->getAbsoluteAdr(), dynamic_cast<MyBaseJervNgModule*>(module));
    }
    if (masters != project.getMasterModuleList())
        return QStringLiteral("masters hash differs from the masters listed");
    // QHash gives its keys in no particular order, hence the sort. Because the type is the top
    // byte of the key, the lowest key means the lowest type first and the lowest serial second.
    // With no master listed, the main master must be null.
    QList<unsigned int> keys = masters.keys();
    std::sort(keys.begin(), keys.end());
    const MyBaseJervNgModule* main = keys.isEmpty() ? nullptr : masters.value(keys.first());
    if (project.getMainMasterConst() != main)
        return QStringLiteral("main master is not the lowest key");
    // An empty text means that each check held; callers test for that.
    return QString();
}

} // namespace

// QtTest runs the private slots as test cases in the order they are declared. init() and the slots
// ending in _data are treated apart: a _data slot supplies the rows for the case whose name it
// extends, so the two have to be renamed together.
class TestMyObxManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newProject();
    void cardsKeepTheFirstUnderAKey();
    void deleteCardRefusedOnlyWhenUsed();
    void modifiedIsSignalledEveryTime();
    void stationIdsStartAtTwo();
    void randomRegistrySequence();
    void moduleListedOnceOnly();
    void mainMaster();
    void takeDeParentsBuiltInChildren();
    void takeCleansCustomScreenLayouts();
    void reKeyAndReload();
    void reloadGivesTheListsHashes_data();
    void reloadGivesTheListsHashes();
    void fillChildList();
    void childListedByTwoModules();
    void clearKeepsSystemVariables();
    void nextFreeSerial();
    void defaultVirtualSerial();
    void nextFreeLocal_data();
    void nextFreeLocal();
    void moduleFromAddress_data();
    void moduleFromAddress();
    void hostNames_data();
    void hostNames();
    void isEmpty_data();
    void isEmpty();
    void searches();
    void parentXjerv();
};

// Each case expects its own lines, whatever ran just before it.
void TestMyObxManager::init()
{
    // QtTest calls init() before each test function and again before each data row, so rows of one
    // case do not share a budget either.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMyObxManager::newProject()
{
    MyObxManager project;
    QVERIFY(project.getModuleList().isEmpty());
    QVERIFY(!project.getMainMasterConst());
    QCOMPARE(project.getVariableSysList().size(), 2);
    // The order of the system variables matters as well as their types: moduleFromAddress() relies
    // on the first one being type 0 when it gives that variable a parent.
    QCOMPARE(int(project.getVariableSysList().at(0)->getVarSysType()), 0);
    QCOMPARE(int(project.getVariableSysList().at(1)->getVarSysType()), 9);
    QVERIFY(!project.isModified());
    QVERIFY(!project.isConverted());
    QCOMPARE(project.getVersion(), QVersionNumber(43, 8, 1));
    QCOMPARE(MyObxManager::getStaticVersion(), QVersionNumber(43, 8, 1));
    QCOMPARE(MyObxManager::getExtraVersion(), QStringLiteral("v43.8.1-0-g3d1bc44e"));
    QCOMPARE(project.getHouseLayoutName(), QStringLiteral("House"));
    QCOMPARE(project.getSDataCodec(), QTextCodec::codecForName("Windows-1252"));
    QCOMPARE(project.getAppInfo().getAppVersion(), QVersionNumber(43, 8, 1));
    QCOMPARE(project.getObxModule().getAbsoluteAdr(), 0xEF000000u);
    QCOMPARE(project.getObxModule().getVersion(), QVersionNumber(1));
    QVERIFY(project.getObxFilePath().isEmpty());
    QVERIFY(!project.getConversionInfoConst().hasError());

    // Names the project file's serialised sections carry.
    for (const char* name : {"MyBaseVokenModule*", "const MyBaseVokenModule*", "QMemoObj::MemoOption",
                             "QMemoObj::MemoOptions", "MyZvEnum::InputPushStatusEvent", "MyZvEnum::ScreenMenuTypes",
                             "MyZvEnum::ElecPhaseNumber", "MyCardAccessItem", "MyTempProfileItem", "MyStationClass",
                             "MyZvIoObject*", "MyCloudNotificationObj*", "MyEventLogItem", "MyParamVoiceControl"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    // QDataStream writes a custom type inside a QVariant by its registered name, and reading looks
    // that name up again. The round trip therefore needs both the name and the stream operators to
    // be registered; otherwise no value of this type would come back and the type name would not
    // match.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QVariant::fromValue(QMemoObj::MemoOptions(QMemoObj::MemoOption(1)));
    QDataStream in(bytes);
    QVariant back;
    in >> back;
    QCOMPARE(QByteArray(back.typeName()), QByteArray("QMemoObj::MemoOptions"));
}

void TestMyObxManager::cardsKeepTheFirstUnderAKey()
{
    MyObxManager project;
    // The spy is created before the first add, so it would also see a signal from the refused
    // second one. One signal for two adds shows that a taken key changes nothing and reports
    // nothing.
    QSignalSpy modified(&project, &MyObxManager::modified);
    auto first = QSharedPointer<MyCardAccessItem>::create();
    first->setName(QStringLiteral("First"));
    auto second = QSharedPointer<MyCardAccessItem>::create();
    second->setName(QStringLiteral("Second"));
    const QByteArray key = QByteArray::fromHex("010a0b");
    project.addCardAccessItem(key, first);
    project.addCardAccessItem(key, second);
    QCOMPARE(project.getCardAccessItems().size(), 1);
    // Shared pointers compare by the object they point to, so this proves the first item itself
    // was kept, not an equal copy or the second item.
    QCOMPARE(project.getCardAccessItems().value(key), first);
    QCOMPARE(modified.size(), 1);
    QVERIFY(project.isModified());
}

void TestMyObxManager::deleteCardRefusedOnlyWhenUsed()
{
    MyObxManager project;
    const QByteArray key = QByteArray::fromHex("010a0b");
    project.addCardAccessItem(key, QSharedPointer<MyCardAccessItem>::create());
    // Adding the card has raised the modified flag. It is lowered here so that the last check
    // tells whether the deletion raised it again.
    project.setModified(false);
    QVERIFY(!project.isCardAccesItemUsed(key, nullptr));
    project.deleteCardAccessItem(key);
    QVERIFY(project.getCardAccessItems().isEmpty());
    // Deleting leaves the flag to the caller.
    QVERIFY(!project.isModified());
}

void TestMyObxManager::modifiedIsSignalledEveryTime()
{
    MyObxManager project;
    QSignalSpy modified(&project, &MyObxManager::modified);
    // The new project is already unmodified, so neither call changes the value, and yet both must
    // emit. A shortcut that returns early when the flag is unchanged would break this.
    project.setModified(false);
    project.setModified(false);
    QCOMPARE(modified.size(), 2);
    QCOMPARE(modified.at(1).at(0).toBool(), false);
}

void TestMyObxManager::stationIdsStartAtTwo()
{
    MyGlobalData data;
    QCOMPARE(data.getStationCount(), 0);
    MyStationClass station;
    // The id set by the caller is not kept: the station comes in with 9 and is filed as 2, the
    // first id handed out. The next one gets 3, through the other overload.
    station.setId(9);
    station.setName(QStringLiteral("Jazz"));
    QCOMPARE(data.addStation(station), 2);
    QCOMPARE(data.addStation(QStringLiteral("Rock"), 98.3), 3);
    QCOMPARE(data.getStationCount(), 2);
    // Ids are counted per table, so the two stations have not moved this table's first id. A value
    // that names no known table gives -1.
    QCOMPARE(data.getNewId(MyGlobalData::TableCodeIr), 2);
    QCOMPARE(data.getNewId(MyGlobalData::EnumGlobalTable(6)), -1);
    // Clearing the table ids starts the numbering again at 2, even though 2 and 3 were already
    // given to stations.
    data.clearTableId();
    QCOMPARE(data.getNewId(MyGlobalData::TableStation), 2);
}

void TestMyObxManager::randomRegistrySequence()
{
    const quint32 seed = qEnvironmentVariableIsSet("AMBERVAULT_SEED") ? qEnvironmentVariableIntValue("AMBERVAULT_SEED")
                                                                      : QRandomGenerator::global()->generate();
    qInfo("registry sequence seed %u (AMBERVAULT_SEED=%u repeats it)", seed, seed);
    QRandomGenerator random(seed);

    MyObxManager project;
    QSignalSpy added(&project, &MyObxManager::moduleAddedToObx);
    QSignalSpy removed(&project, &MyObxManager::moduleRemovedFromObx);
    // Type 84 is listed twice, so it is drawn in two of six cases. That makes several masters at
    // once likely, which the checks on the masters hash and the main master need.
    const QList<quint32> types {6, 10, 82, 84, 84, 103};
    QSet<quint32> usedAddresses;
    QSet<quint16> usedLocals;
    int expectedAdded = 0;
    int expectedRemoved = 0;

    // Draws serials 1 to 64 until one is unused for the type. The narrow range makes freed
    // addresses come back often, which would expose entries left behind in the hashes. The loop
    // ends only if the type still has a free serial; the takes and clears keep the list short
    // enough for that.
    const auto freeAddress = [&](quint32 type) {
        quint32 address;
        do {
            address = adrObxManager(type, 1 + random.bounded(0x40u));
        } while (usedAddresses.contains(address));
        return address;
    };
    // Reads both addresses from the module, so it must run while the module still exists. For a
    // module without a local address the second removal finds nothing, because the none-address is
    // never put in the set.
    const auto forget = [&](QBaseModule* module) {
        usedAddresses.remove(module->getAbsoluteAdr());
        usedLocals.remove(module->getLocalAdr());
    };

    for (int step = 0; step < 600; ++step) {
        // The bounds below split 100 draws into 40 adds, 15 repeated adds, 20 takes, 13 re-keys, 9
        // reloads and 3 clears. An empty list leads to an add whatever was drawn, so the branches
        // that pick a listed module have one to pick.
        const int operation = random.bounded(100);
        // A copy rather than a reference: the project's own list changes during the step, while
        // this one keeps the state from before it.
        const QList<QBaseModule*> list = project.getModuleList();
        QString what;
        if (operation < 40 || list.isEmpty()) {
            const quint32 type = types.at(random.bounded(types.size()));
            const quint32 address = freeAddress(type);
            // The mask cuts the type byte off again, since the factory takes a serial and adds the
            // type itself.
            QBaseModule* module = makeObxManagerModule(type, address & 0xFFFFFF);
            // About half of the modules get a local address, so both kinds are mixed in one list.
            // It is kept unique through usedLocals, because the registry check reports two modules
            // on one local address, and it is set before the add so that the project can file it.
            if (random.bounded(2) == 0) {
                quint16 local;
                do {
                    local = quint16(1 + random.bounded(600));
                } while (usedLocals.contains(local));
                module->setLocalAdr(local);
                usedLocals.insert(local);
            }
            usedAddresses.insert(address);
            project.addModule(module);
            ++expectedAdded;
            what = QStringLiteral("add %1").arg(address, 0, 16);
        } else if (operation < 55) {
            QBaseModule* listed = list.at(random.bounded(list.size()));
            // Each refused add's own line, however many came before.
            MyLogRepeats::forgetBudgetsForTest();
            // Has to be announced before the call that logs it, once for each expected line.
            // QtTest fails the case if the announced message does not appear. The refused add
            // raises no expected count, so a signal from it would fail the comparison below.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is already in the project")));
            project.addModule(listed);
            what = QStringLiteral("add again");
        } else if (operation < 75) {
            QBaseModule* module = list.at(random.bounded(list.size()));
            // Must come before the take and the delete, because it reads the addresses from the
            // module.
            forget(module);
            const bool byAddress = random.bounded(2) == 0;
            // Both overloads, by address and by pointer, are drawn equally often and must leave
            // the same registry.
            QBaseModule* taken = byAddress ? project.takeModule(module->getAbsoluteAdr()) : project.takeModule(module);
            QCOMPARE(taken, module);
            // A second take of the same module returns null because it is no longer listed. The
            // module must still exist at this point, so the delete follows.
            QVERIFY(!project.takeModule(module));
            delete taken;
            ++expectedRemoved;
            what = QStringLiteral("take");
        } else if (operation < 88) {
            QBaseModule* module = list.at(random.bounded(list.size()));
            const quint32 oldAddress = module->getAbsoluteAdr();
            // Drawn while the old address is still marked as used, so the new one always differs
            // from it. The shift keeps the type, as a module's model does not change with its
            // address.
            const quint32 newAddress = freeAddress(oldAddress >> 24);
            usedAddresses.remove(oldAddress);
            usedAddresses.insert(newAddress);
            // The module gets its new address first and the registry is told afterwards. Passing 0
            // as the new address must give the same result as naming it, with the module filed
            // under the address it now carries.
            module->setModuleAdress(newAddress);
            project.updateModuleAddress(oldAddress, random.bounded(2) == 0 ? newAddress : 0);
            what = QStringLiteral("re-key %1 to %2").arg(oldAddress, 0, 16).arg(newAddress, 0, 16);
        } else if (operation < 97) {
            project.reloadModuleHash();
            what = QStringLiteral("reload");
        } else {
            // clear() has to emit one removal for each module listed, so the expected count grows
            // by the size of the list copied before the step.
            expectedRemoved += list.size();
            usedAddresses.clear();
            usedLocals.clear();
            project.clear();
            what = QStringLiteral("clear");
        }
        // Checked after each single step, so a broken rule is reported with the operation that
        // caused it. The seed and the step number go into the failure text with it.
        const QString fault = registryFaultObxManager(project);
        if (!fault.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2 (%3): %4").arg(seed).arg(step).arg(what, fault)));
        // Comparing running totals also covers the steps that must stay silent: a refused add, a
        // re-key or a reload that emitted either signal would put the totals out.
        QCOMPARE(added.size(), expectedAdded);
        QCOMPARE(removed.size(), expectedRemoved);
    }
}

void TestMyObxManager::moduleListedOnceOnly()
{
    MyObxManager project;
    QSignalSpy added(&project, &MyObxManager::moduleAddedToObx);
    QBaseModule* module = makeObxManagerModule(6, 5);
    project.addModule(module);
    // Only one warning is announced, for the repeated module. Adding nullptr is expected to change
    // nothing, so the list and the signal count both stay at one.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is already in the project, not added again")));
    project.addModule(module);
    project.addModule(nullptr);
    QCOMPARE(project.getModuleList().size(), 1);
    QCOMPARE(added.size(), 1);
    // Taking hands the module back to the caller, which has to delete it. Both the list and the
    // address hash must then be empty.
    delete project.takeModule(module);
    QVERIFY(project.getModuleList().isEmpty());
    QVERIFY(project.getModuleHashList().isEmpty());
}

void TestMyObxManager::mainMaster()
{
    MyObxManager project;
    QSignalSpy added(&project, &MyObxManager::moduleAddedToObx);
    QBaseModule* jerv04 = makeObxManagerModule(84, 2);
    project.addModule(jerv04);
    QCOMPARE(project.getMainMasterConst(), dynamic_cast<MyBaseJervNgModule*>(jerv04));
    // The signal's first argument is the absolute address, not the bare serial.
    QCOMPARE(added.first().first().toUInt(), adrObxManager(84, 2));
    QVERIFY(!project.isMultiMasterObx());

    // Added later and with the higher serial, this one still becomes the main master: 0x52000010
    // is lower than 0x54000002, because the type byte outweighs the serial. Insertion order plays
    // no part.
    QBaseModule* jerv02 = makeObxManagerModule(82, 16);
    project.addModule(jerv02);
    QVERIFY(project.isMultiMasterObx());
    QCOMPARE(project.getMainMasterConst(), dynamic_cast<MyBaseJervNgModule*>(jerv02));
    // Taking the main master must make the project choose again among those left, and taking the
    // last one must leave null instead of a pointer to a deleted module.
    delete project.takeModule(jerv02);
    QCOMPARE(project.getMainMasterConst(), dynamic_cast<MyBaseJervNgModule*>(jerv04));
    delete project.takeModule(jerv04);
    QVERIFY(!project.getMainMasterConst());
}

void TestMyObxManager::takeDeParentsBuiltInChildren()
{
    MyObxManager project;
    // Creating this master also registers a built-in child of type 90 under the same serial,
    // 0x5A000007, which is why the child can be looked up without being added.
    QBaseModule* master = project.CreateModuleItem(Defs::XJERV05, 7, QVersionNumber(1));
    QVERIFY(master);
    QBaseModule* child = project.getModuleFromAddress(adrObxManager(90, 7));
    QVERIFY(child);
    QVERIFY(child->getBuiltIn());
    QSignalSpy removed(&project, &MyObxManager::moduleRemovedFromObx);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Module .* is being de-parented from .* while it is a built-in "
                                                           "module\\. Built-in flag of child module will be reset ! "
                                                           "Destroy built-in module before its parent to avoid this\\.$")));
    // The take cuts the link on both sides: the child loses its parent and its built-in flag, and
    // the master's child list is emptied. Only the master's removal is signalled.
    QCOMPARE(project.takeModule(master), master);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().first().toUInt(), adrObxManager(103, 7));
    QVERIFY(!child->getBuiltIn());
    QVERIFY(!child->getParentModule().second);
    QVERIFY(master->getChildModules().isEmpty());
    // The child stays registered.
    QCOMPARE(project.getModuleList(), QList<QBaseModule*>({child}));
    // The master is the test's to delete once taken. As its child list is empty, the child left in
    // the project is no longer tied to it.
    delete master;
}

void TestMyObxManager::takeCleansCustomScreenLayouts()
{
    MyObxManager project;
    auto* custom = new QXolm02Module(Defs::ModuleType(50), adrObxManager(50, 1), QVersionNumber(3), QVersionNumber(3));
    auto* untouched = new QXolm02Module(Defs::ModuleType(55), adrObxManager(55, 2), QVersionNumber(3), QVersionNumber(3));
    // This flag is the only difference in set-up that the outcome depends on: both screens list
    // the same relay I/O, and only the one off its default layout must drop it when the relay is
    // taken.
    custom->setDefaultScreenLayout(false);
    project.addModule(custom);
    project.addModule(untouched);
    QBaseModule* relay = makeObxManagerModule(6, 3);
    project.addModule(relay);
    for (QXolm02Module* screen : {custom, untouched})
        QVERIFY(screen->getScreenLayout().addIteminList(relay->getIo(0), 0));

    QCOMPARE(project.takeModule(relay), relay);
    QVERIFY(!custom->getScreenLayoutConst().getIoInListItemConst(relay->getIo(0)));
    // A touch screen on its default layout is left alone.
    QVERIFY(untouched->getScreenLayoutConst().getIoInListItemConst(relay->getIo(0)));
    // This screen still lists an I/O of the relay, so its list is emptied before the relay is
    // deleted. In the other order it would hold a pointer to a destroyed object.
    untouched->getScreenLayout().clearAbstractList();
    delete relay;
}

void TestMyObxManager::reKeyAndReload()
{
    MyObxManager project;
    QBaseModule* relay = makeObxManagerModule(6, 1);
    QBaseModule* master = makeObxManagerModule(84, 9);
    relay->setLocalAdr(12);
    project.addModule(relay);
    project.addModule(master);

    // Setting the address changes the module only; the hashes still file it under serial 9 until
    // the update. The update has to move the entry in the masters hash as well as the one in the
    // address hash.
    master->setModuleAdress(adrObxManager(84, 3));
    project.updateModuleAddress(adrObxManager(84, 9), 0);
    QCOMPARE(project.getModuleFromAddress(adrObxManager(84, 3)), master);
    QVERIFY(!project.getModuleFromAddress(adrObxManager(84, 9)));
    QVERIFY(project.getMasterModuleList().contains(adrObxManager(84, 3)));
    QVERIFY(!project.getMasterModuleList().contains(adrObxManager(84, 9)));
    // Unknown old address: nothing moves.
    project.updateModuleAddress(adrObxManager(6, 77), adrObxManager(6, 78));
    QCOMPARE(project.getModuleHashList().size(), 2);

    // Both addresses change here without the registry being told, so only a full reload can bring
    // the hashes in line. The old local address 12 must be gone afterwards, not kept beside 13.
    relay->setModuleAdress(adrObxManager(6, 4));
    relay->setLocalAdr(13);
    project.reloadModuleHash();
    QCOMPARE(project.getModuleFromAddress(adrObxManager(6, 4)), relay);
    // The cast selects the lookup by local address; a plain 13 would not say which overload is
    // meant.
    QCOMPARE(project.getModuleFromAddress(quint16(13)), relay);
    QVERIFY(!project.getModuleFromAddress(quint16(12)));
    QCOMPARE(registryFaultObxManager(project), QString());
}

void TestMyObxManager::reloadGivesTheListsHashes_data()
{
    // Changes made to modules behind the registry's back, then a reload:
    // the hashes hold what the list gives, a later module winning an address,
    // whether the reload had anything to change or not.
    QTest::addColumn<int>("change");
    QTest::newRow("nothing changed") << 0;
    QTest::newRow("local address moved") << 1;
    QTest::newRow("two modules on one local address") << 2;
    QTest::newRow("absolute address moved") << 3;
    QTest::newRow("local address dropped") << 4;
    QTest::newRow("reloaded twice") << 5;
}

void TestMyObxManager::reloadGivesTheListsHashes()
{
    QFETCH(int, change);
    MyObxManager project;
    QList<QBaseModule*> modules;
    for (quint32 serial = 1; serial <= 4; ++serial) {
        QBaseModule* module = makeObxManagerModule(6, serial);
        // Serials 1 to 4 get local addresses 11 to 14, so the values used in the cases below can
        // be placed: 13 belongs to the third module, while 40 is free.
        module->setLocalAdr(quint16(serial + 10));
        QVERIFY(project.addModule(module));
        modules.append(module);
    }
    // This first reload sets a known starting point, so the second one meets hashes that already
    // match the list except for the change made in between.
    project.reloadModuleHash();
    switch (change) {
    case 1:
        modules.at(1)->setLocalAdr(40);
        break;
    case 2:
        // Puts the first module on 13, which the third already has. The third comes later in the
        // list, so it must win the entry.
        modules.at(0)->setLocalAdr(13);
        break;
    case 3:
        modules.at(2)->setModuleAdress(adrObxManager(6, 9));
        break;
    case 4:
        modules.at(3)->setLocalAdr(QBaseModule::NoLocalAdr);
        break;
    case 5:
        project.reloadModuleHash();
        break;
    default:
        break;
    }
    project.reloadModuleHash();
    // Built with plain inserts in list order. QHash::insert replaces the value under an existing
    // key, which gives the same rule of the later module winning that the reload has to follow.
    MyObxManager::ModuleHash expected;
    MyObxManager::LocalModuleHash expectedLocal;
    for (QBaseModule* module : project.getModuleList()) {
        expected.insert(module->getAbsoluteAdr(), module);
        if (module->getLocalAdr() != QBaseModule::NoLocalAdr)
            expectedLocal.insert(module->getLocalAdr(), module);
    }
    QCOMPARE(project.getModuleHashList(), expected);
    QCOMPARE(project.getModuleLocaleHashList(), expectedLocal);
    if (change == 2)
        QCOMPARE(project.getModuleFromAddress(quint16(13)), modules.at(2));
}

void TestMyObxManager::fillChildList()
{
    MyObxManager project;
    QBaseModule* master = makeObxManagerModule(84, 1);
    QBaseModule* relay = makeObxManagerModule(6, 2);
    QBaseModule* orphan = makeObxManagerModule(10, 3);
    project.addModule(master);
    project.addModule(relay);
    project.addModule(orphan);
    // As read from a file: the master names its children by address only,
    // one of which is missing; the thermostat names its parent by address.
    QBaseModule::ChildHash children;
    // A null value stands for a child known by address only. fillQBaseModuleInChildList() has to
    // replace it with the registered module or drop the entry.
    children.insert(relay->getAbsoluteAdr(), nullptr);
    children.insert(0x06000099, nullptr);
    master->setChildModules(children);
    orphan->assignNewParentModule(nullptr);

    // Addresses are logged in hex without leading zeros, so 0x06000099 appears as 6000099. The
    // second message is for the relay, which did not have the master 54000001 as its parent before
    // the call.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Unable to find instance of child 6000099$")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Force Child parent 54000001 to ")));
    project.fillQBaseModuleInChildList();
    // Two entries went in and one is left: the address without a module must be removed, not kept
    // with a null pointer. The link is then checked from both ends.
    QCOMPARE(master->getChildModules().size(), 1);
    QCOMPARE(master->getChildModules().value(relay->getAbsoluteAdr()), relay);
    QCOMPARE(relay->getParentModule().second, master);
}

void TestMyObxManager::childListedByTwoModules()
{
    MyObxManager project;
    QBaseModule* master = makeObxManagerModule(84, 1);
    QBaseModule* other = makeObxManagerModule(84, 2);
    QBaseModule* relay = makeObxManagerModule(6, 3);
    project.addModule(master);
    project.addModule(other);
    project.addModule(relay);
    // As two damaged parameter blocks give it: both masters list the relay,
    // the relay names the second one.
    QBaseModule::ChildHash children;
    children.insert(relay->getAbsoluteAdr(), nullptr);
    master->setChildModules(children);
    other->setChildModules(children);
    // The child's own parent decides which list keeps it. The first master names the relay too,
    // but must lose the entry although it comes earlier in the project.
    relay->setParentModule(other);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "Child 6000003 belongs to 54000002 and is not kept as its child$")));
    project.fillQBaseModuleInChildList();
    QVERIFY(master->getChildModules().isEmpty());
    QCOMPARE(other->getChildModules().value(relay->getAbsoluteAdr()), relay);
    QCOMPARE(relay->getParentModule().second, other);
    // Taking the relay leaves no list pointing at it (an ASan build checks it).
    delete project.takeModule(relay);
    QVERIFY(other->getChildModules().isEmpty());
    project.clear();
}

void TestMyObxManager::clearKeepsSystemVariables()
{
    MyObxManager project;
    project.addModule(makeObxManagerModule(84, 1));
    project.addModule(makeObxManagerModule(6, 2));
    project.getVariableList().append(new QVarObj(1));
    project.getClockList().append(new QHorlObj(MyZvEnum::ClockType(0)));
    project.createNewMemo(QMemoObj::MemoMixed);
    project.createNewZone();
    project.setObxFilePath(QStringLiteral("/tmp/x.obx"));
    project.setConverted(true);
    project.setHouseLayoutName(QStringLiteral("Villa"));
    // Copied before the clear so that the later comparison is by pointer: the same two objects
    // must survive, not be replaced by new ones of the same types.
    const QList<QVarSysObj*> systemVariables = project.getVariableSysList();

    // The spies are created after the set-up, which changes the project many times, so they count
    // only what clear() emits: one modified(false) and one removal for each of the two modules.
    QSignalSpy modified(&project, &MyObxManager::modified);
    QSignalSpy removed(&project, &MyObxManager::moduleRemovedFromObx);
    project.clear();
    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.first().first().toBool(), false);
    QCOMPARE(removed.size(), 2);
    QVERIFY(project.getModuleList().isEmpty());
    QVERIFY(project.getModuleHashList().isEmpty());
    QVERIFY(project.getMasterModuleList().isEmpty());
    QVERIFY(!project.getMainMasterConst());
    QVERIFY(project.getVariableList().isEmpty());
    QVERIFY(project.getClockList().isEmpty());
    QCOMPARE(project.getMemoCount(), 0);
    QVERIFY(project.getZoneList().isEmpty());
    QCOMPARE(project.getVariableSysList(), systemVariables);
    for (const QVarSysObj* varSys : systemVariables)
        QCOMPARE(varSys->getNumberOfLink(), 0);
    QCOMPARE(project.getHouseLayoutName(), QStringLiteral("House"));
    QVERIFY(!project.isModified());
    // Kept: path, converted flag, codec.
    QCOMPARE(project.getObxFilePath(), QStringLiteral("/tmp/x.obx"));
    QVERIFY(project.isConverted());
    QCOMPARE(project.getSDataCodec(), QTextCodec::codecForName("Windows-1252"));
}

void TestMyObxManager::nextFreeSerial()
{
    MyObxManager project;
    // The result is a full address with the type byte, not a bare serial, and numbering starts at
    // 1.
    QCOMPARE(project.getNextFreeSerial(Defs::ModuleType(6)), adrObxManager(6, 1));
    project.addModule(makeObxManagerModule(6, 1));
    project.addModule(makeObxManagerModule(6, 2));
    project.addModule(makeObxManagerModule(6, 4));
    project.addModule(makeObxManagerModule(10, 3));
    // The lowest gap is filled first: with 1, 2 and 4 taken the answer is 3, not 5. Serials are
    // counted per type, so the thermostat on 3 does not block it.
    QCOMPARE(project.getNextFreeSerial(Defs::ModuleType(6)), adrObxManager(6, 3));
    QCOMPARE(project.getNextFreeSerial(Defs::ModuleType(10)), adrObxManager(10, 1));
}

void TestMyObxManager::defaultVirtualSerial()
{
    MyObxManager project;
    // With no module in the project the whole value is 0xFFFFFFFF, without the asked type in the
    // top byte. The comparisons after the add mask that byte off and look at the serial alone.
    QCOMPARE(project.getDefaultVirtualSerial(Defs::ModuleType(6)), 0xFFFFFFFFu);
    project.addModule(makeObxManagerModule(6, 0xFFFFFF));
    // Virtual serials are handed out from the top down, so with 0xFFFFFF taken the next is
    // 0xFFFFFE. Type 10 has no module yet and still gets the highest one.
    QCOMPARE(project.getDefaultVirtualSerial(Defs::ModuleType(6)) & 0xFFFFFF, 0xFFFFFEu);
    QCOMPARE(project.getDefaultVirtualSerial(Defs::ModuleType(10)) & 0xFFFFFF, 0xFFFFFFu);
}

void TestMyObxManager::nextFreeLocal_data()
{
    QTest::addColumn<QList<int>>("locals");
    QTest::addColumn<int>("expected");
    QTest::newRow("no module") << QList<int>() << 1;
    QTest::newRow("gap at 3") << QList<int>({1, 2, 4}) << 3;
    // The module on 0xFFFF takes up no number, so only 1 counts as used and the answer is 2.
    QTest::newRow("none-address ignored") << QList<int>({0xFFFF, 1}) << 2;
    QList<int> all;
    for (int local = 1; local <= 600; ++local)
        all.append(local);
    // Local addresses run from 1 to 600. When they are all taken the result is 0xFFFF instead of
    // 601.
    QTest::newRow("all 600 taken") << all << 0xFFFF;
}

void TestMyObxManager::nextFreeLocal()
{
    QFETCH(QList<int>, locals);
    QFETCH(int, expected);
    MyObxManager project;
    quint32 serial = 1;
    for (int local : locals) {
        // Each module gets its own serial, so none is refused for its absolute address and only
        // the local addresses decide the result.
        QBaseModule* module = makeObxManagerModule(6, serial++);
        module->setLocalAdr(quint16(local));
        project.addModule(module);
    }
    QCOMPARE(int(project.getModuleNextFreeLocal()), expected);
}

void TestMyObxManager::moduleFromAddress_data()
{
    QTest::addColumn<quint32>("address");
    // The row gives a name and not a pointer, because the modules do not exist until the test
    // runs. A name the test has not filed stands for a null result.
    QTest::addColumn<QString>("expected");
    QTest::newRow("registered relay") << adrObxManager(6, 1) << "relay";
    QTest::newRow("unknown serial") << adrObxManager(6, 2) << "";
    QTest::newRow("245 through the hash") << adrObxManager(245, 1) << "module 245";
    QTest::newRow("249 through the hash") << adrObxManager(249, 1) << "module 249";
    QTest::newRow("250 through the hash") << adrObxManager(250, 1) << "module 250";
    for (quint32 kind : {244u, 246u, 247u, 248u, 251u, 252u, 255u})
        QTest::newRow(qPrintable(QStringLiteral("%1 names no module").arg(kind))) << adrObxManager(kind, 1) << "";
    // Kind 253 stands for system variables, with the variable's type as the serial: 9 is the
    // second one, which gets no parent here, and 0 is the first, which the test puts on the relay.
    QTest::newRow("day/night variable, no module") << adrObxManager(253, 9) << "";
    QTest::newRow("presence variable on the relay") << adrObxManager(253, 0) << "relay";
    // For kind 254 the low part is matched against a user variable's offset, and the lookup
    // returns that variable's parent. Offset 5 is the one the test sets; 6 matches no variable.
    QTest::newRow("user variable at offset 5") << adrObxManager(254, 5) << "relay";
    QTest::newRow("user variable at another offset") << adrObxManager(254, 6) << "";
}

void TestMyObxManager::moduleFromAddress()
{
    QFETCH(quint32, address);
    QFETCH(QString, expected);
    MyObxManager project;
    QBaseModule* relay = makeObxManagerModule(6, 1);
    project.addModule(relay);
    QHash<QString, QBaseModule*> named {{QStringLiteral("relay"), relay}};
    // A module the project refuses stays the caller's.
    std::vector<std::unique_ptr<QBaseModule>> refused;
    // Modules filed under object kinds the lookup still passes to the hash.
    for (quint32 kind : {245u, 249u, 250u, 248u}) {
        // Built as a relay, because the factory has no case for these kinds, and moved to the
        // wanted address before the add. The serial of 100 plus the kind is only temporary.
        QBaseModule* module = makeObxManagerModule(6, 100 + kind);
        module->setModuleAdress(adrObxManager(kind, 1));
        if (!project.addModule(module))
            refused.emplace_back(module);
        // Filed by name even if the project refused it. For 248 the rows expect null, although a
        // module with that very address was offered.
        named.insert(QStringLiteral("module %1").arg(kind), module);
    }
    // The parent given here is what the row for 253 with serial 0 expects back, since this first
    // system variable has type 0.
    project.getVariableSysList().first()->setVarParent(relay);
    auto* variable = new QVarObj(1);
    variable->zv2_setOffset(5);
    variable->setVarParent(relay);
    project.getVariableList().append(variable);

    QCOMPARE(project.getModuleFromAddress(address), named.value(expected, nullptr));
}

void TestMyObxManager::hostNames_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<quint32>("address");
    // The address column is the sum: + binds tighter than <<, so (85u << 24) + 77 is computed
    // first and then streamed as one value.
    QTest::newRow("xolm05") << "xolm05-77" << 85u << (85u << 24) + 77;
    // A prefix that is not recognised gives type 255, while the number after the dash is still
    // read as the serial. The address is then 255 in the top byte with 77 below it.
    QTest::newRow("xolm02") << "xolm02-77" << 255u << (255u << 24) + 77;
    QTest::newRow("xjerv02") << "xjerv02-3" << 82u << (82u << 24) + 3;
    QTest::newRow("xjerv03") << "xjerv03-3" << 83u << (83u << 24) + 3;
    // The number ends at the dot, so the domain must not disturb it: the expected serial is 1234.
    QTest::newRow("xjerv04 with domain") << "xjerv04-1234.local" << 84u << (84u << 24) + 1234;
    QTest::newRow("xjerv05") << "xjerv05-1" << 103u << (103u << 24) + 1;
    QTest::newRow("xjerv06") << "xjerv06-1" << 255u << (255u << 24) + 1;
    // Matching is case-sensitive: the same name in lower case would give 84.
    QTest::newRow("upper case") << "XJERV04-1" << 255u << (255u << 24) + 1;
    QTest::newRow("other") << "printer-9" << 255u << (255u << 24) + 9;
    // Without a number the type is still recognised and the serial is 0.
    QTest::newRow("no number") << "xjerv04" << 84u << (84u << 24);
}

void TestMyObxManager::hostNames()
{
    QFETCH(QString, host);
    QFETCH(quint32, type);
    QFETCH(quint32, address);
    QCOMPARE(MyObxManager::getModuleTypeByString(host), type);
    QCOMPARE(MyObxManager::getAbsAddressByString(host), address);
    // A URL's host is lower case whatever was typed, so only those compare.
    if (host != host.toLower())
        return;
    // The scheme, port and path must have no effect: the URL variants have to give the same type
    // and address as the bare host name.
    const QUrl url(QStringLiteral("wss://") + host + QStringLiteral(":17483/x"));
    QCOMPARE(MyObxManager::getModuleTypeByUrl(url), type);
    QCOMPARE(MyObxManager::getAbsAddressByUrl(url), address);
}

void TestMyObxManager::isEmpty_data()
{
    QTest::addColumn<QList<quint32>>("types");
    QTest::addColumn<bool>("used");  // an I/O of the first module is followed or in a memo
    QTest::addColumn<bool>("emptyFalse");
    QTest::addColumn<bool>("emptyTrue");
    QTest::newRow("no module") << QList<quint32>() << false << true << true;
    // A lone XJERV04 counts as empty under both arguments, even when one of its I/Os is in use.
    QTest::newRow("lone XJERV04") << QList<quint32>({84}) << false << true << true;
    QTest::newRow("lone XJERV04 in use") << QList<quint32>({84}) << true << true << true;
    // For the other masters the argument matters: unused, they count as empty with false but not
    // with true. Once in use they are not empty either way.
    QTest::newRow("lone unused XJERV02") << QList<quint32>({82}) << false << true << false;
    QTest::newRow("lone XJERV02 in use") << QList<quint32>({82}) << true << false << false;
    QTest::newRow("lone unused XJERV05") << QList<quint32>({103}) << false << true << false;
    // A module that is no master makes the project non-empty by itself, used or not, and so does a
    // second module next to a master.
    QTest::newRow("lone relay") << QList<quint32>({6}) << false << false << false;
    QTest::newRow("two modules") << QList<quint32>({84, 6}) << false << false << false;
}

void TestMyObxManager::isEmpty()
{
    QFETCH(QList<quint32>, types);
    QFETCH(bool, used);
    QFETCH(bool, emptyFalse);
    QFETCH(bool, emptyTrue);
    MyObxManager project;
    quint32 serial = 1;
    for (quint32 type : types)
        project.addModule(makeObxManagerModule(type, serial++));
    if (used) {
        QMemoObj* follower = project.createNewMemo(QMemoObj::MemoFollow);
        MyAbstractObject item;
        item.setItem(follower);
        // The first I/O that can be followed, or else the first in a memo.
        QBaseModule* module = project.getModule(0);
        for (int index = 0; index < module->getNumberOfIo() && !module->getIo(index)->isFollowed(); ++index)
            module->getIo(index)->setFollowItem(item);
        // If the module still counts as unused after the follow attempt, its first I/O goes into a
        // mixed memo, which is the other way of being in use.
        if (!project.isModuleUsed(module))
            QVERIFY(project.createNewMemo(QMemoObj::MemoMixed)->addIo(module->getIo(0)));
        // Makes sure that the set-up worked, as a row marked used would otherwise test isEmpty()
        // on an unused module. It also covers the overload that takes an address.
        QVERIFY(project.isModuleUsed(project.getModule(0)->getAbsoluteAdr()));
    }
    QCOMPARE(project.isEmpty(false), emptyFalse);
    QCOMPARE(project.isEmpty(true), emptyTrue);
}

void TestMyObxManager::searches()
{
    MyObxManager project;
    QBaseModule* master = makeObxManagerModule(84, 1);
    QBaseModule* relay = makeObxManagerModule(6, 0x001200);
    QBaseModule* thermostat = makeObxManagerModule(10, 2);
    project.addModule(master);
    project.addModule(relay);
    project.addModule(thermostat);
    // The link is set from both ends by hand: one call names the relay's parent, the other enters
    // the relay in the master's child list.
    relay->setParentModule(master);
    master->addChildModule(relay);

    // Indexes follow the order of the adds, so 1 is the relay. An index below zero or past the end
    // gives null.
    QCOMPARE(project.getModule(1), relay);
    QVERIFY(!project.getModule(-1));
    QVERIFY(!project.getModule(3));
    QCOMPARE(project.getModuleListByModType(Defs::ModuleType(6)), QList<QBaseModule*>({relay}));
    const QList<Defs::ModuleType> both {Defs::ModuleType(6), Defs::ModuleType(10)};
    // The last argument limits the search to one parent, and 0 means no limit. With the master's
    // address only the relay remains, as the thermostat was never linked to it.
    QCOMPARE(project.getModuleListByModType(both, false, 0), QList<QBaseModule*>({relay, thermostat}));
    QCOMPARE(project.getModuleListByModType(both, true, 0), QList<QBaseModule*>({relay}));
    QCOMPARE(project.getModuleListByModType(both, false, master->getAbsoluteAdr()), QList<QBaseModule*>({relay}));
    // An address that no module has must give an empty list, not fall back to the unlimited
    // search.
    QVERIFY(project.getModuleListByModType(both, false, 0x06000055).isEmpty());
    QCOMPARE(project.getListOfIpModule(0), QList<QBaseModule*>({master}));
    QVERIFY(project.getListOfIpModule(master->getAbsoluteAdr()).isEmpty());
    QVERIFY(project.containsFtpModule());
    QVERIFY(!project.getInterfaceModule(0x00120000));

    const QBaseIo* firstIo = relay->getIo(0);
    // The expected side is cast to the base type because QCOMPARE needs both arguments to have the
    // same type.
    QCOMPARE(project.getZvIoObjectFromExtendedAddress(firstIo->getExtendedAddr()),
             static_cast<const MyZvIoObject*>(firstIo));
    QVERIFY(!project.getZvIoObjectFromExtendedAddress(firstIo->getExtendedAddr() + 0x100));
    // The module address sits in the upper 32 bits, and this one belongs to no module. The
    // constant is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    QVERIFY(!project.getZvIoObjectFromExtendedAddress(quint64(0x06000055) << 32));

    MyObxManager noFtp;
    noFtp.addModule(makeObxManagerModule(6, 1));
    QVERIFY(!noFtp.containsFtpModule());
}

void TestMyObxManager::parentXjerv()
{
    MyObxManager project;
    // As with serial 7 in the take test, the type 90 child comes with the master and shares its
    // serial, here 4.
    QBaseModule* master = project.CreateModuleItem(Defs::XJERV05, 4, QVersionNumber(1));
    QBaseModule* child = project.getModuleFromAddress(adrObxManager(90, 4));
    QBaseModule* orphan = makeObxManagerModule(6, 1);
    project.addModule(orphan);
    // A master is its own answer, and a child leads to the master above it. A module without a
    // parent and a null pointer both give null, so callers may pass either.
    QCOMPARE(MyObxManager::getParentXjerv(master), master);
    QCOMPARE(MyObxManager::getParentXjerv(child), master);
    QCOMPARE(MyObxManager::getParentXjervConst(child), master);
    QVERIFY(!MyObxManager::getParentXjerv(orphan));
    QVERIFY(!MyObxManager::getParentXjerv(nullptr));
}

// The test class is declared in this source file, so the moc output has to be included here, after
// the class, for its slots and meta-object to be compiled in.
AMBERVAULT_TEST_APPLESS(TestMyObxManager)
#include "tst_myobxmanager.moc"
