#include "core/io/myabstractobject.h"
#include "core/io/mybvokio.h"
#include "core/io/qbaseio.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/links/mycondition.h"
#include "core/links/qbaselink.h"
#include "core/foundation/mydatetime.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/qquma04module.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qzoneobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/mymoduletransformation.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QtTest>

namespace ModuleTransformationTest {

using Kind = MyModuleTransformation::Kind;
using Type = QBaseModuleDefs::ModuleType;

// Serials above those the generated project uses.
constexpr quint32 FirstSerial = 0x4000;

QBaseModule* addModule(MyObxManager& project, Type type, quint32 serial)
{
    return project.CreateModuleItem(type, serial, QVersionNumber(3));
}

// A link from the input onto the output, held by the input.
QBaseLink* linkTo(MyObxManager& project, QBaseIo* from, QBaseIo* to)
{
    QBaseLink* link = project.CreateNewLinkItem(from, to);
    if (link)
        from->addLink(link);
    return link;
}

// Saved and opened again: empty when the opened project is the same.
QString reopened(MyObxManager& project)
{
    // Opening adds the installation's sunrise and sunset clocks.
    project.createSystemClocks(true);
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    if (!MyObxFileWriter(project).saveObxToDisk(saved, QStringLiteral("Villa"), true, true, true))
        return QStringLiteral("not saved");
    MyObxManager opened;
    QBuffer input;
    input.setData(saved.data());
    input.open(QIODevice::ReadOnly);
    MyObxFileReader reader(opened);
    if (!reader.openObx(input, QStringLiteral("villa.obx"), false))
        return QStringLiteral("not opened");
    return TestObxProject::compareProjects(project, opened);
}

MyModuleTransformation::Result transform(MyObxManager& project, int kind, const QList<QBaseModule*>& sources,
                                         const QList<QBaseModule*>& destinations, bool compact)
{
    MyModuleTransformation::Choice choice;
    choice.kind = kind;
    choice.sources = sources;
    choice.destinations = destinations;
    choice.compact = compact;
    return MyModuleTransformation(project).apply(choice, nullptr);
}

bool listed(const MyObxManager& project, const QBaseModule* module)
{
    return project.getModuleList().contains(const_cast<QBaseModule*>(module));
}

// Names, rooms and links that show where each I/O came from.
void markInput(MyObxManager& project, QBaseModule* module, int index, const QString& name, QBaseIo* target)
{
    QBaseIo* io = module->getIo(index);
    io->setIoName(name);
    io->setRoomId(100 + index);
    if (target)
        linkTo(project, io, target);
}

// An input module whose third input is missing, as a damaged project may hold.
class HoledQuma04 : public QQuma04Module
{
public:
    using QQuma04Module::QQuma04Module;
    QBaseIo* getIo(int index) const override { return index == 2 ? nullptr : QQuma04Module::getIo(index); }
};

QByteArray savedBytes(MyObxManager& project)
{
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    MyDateTime::setFixed(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    const bool written = MyObxFileWriter(project).saveObxToDisk(saved, QStringLiteral("Villa"), false, true, false);
    MyDateTime::clearFixed();
    return written ? saved.data() : QByteArray();
}

} // namespace ModuleTransformationTest

using namespace ModuleTransformationTest;

class TestMyModuleTransformation : public QObject
{
    Q_OBJECT

private slots:
    void twoSourcesOntoOneDestination_data();
    void twoSourcesOntoOneDestination();
    void nextDestinationStartsAtZero();
    void referencesFollowTheNewRelays();
    void displaysCarryParameters();
    void sourceKeptWhenAnIoFindsNoSlot_data();
    void sourceKeptWhenAnIoFindsNoSlot();
    void moduleInBothRolesIsRefused();
    void missingSourceIoChangesNothing();
    void masterGetsNewVedalo();
    void masterKeepsChosenVedalo();
    void masterInUseIsRefused_data();
    void masterInUseIsRefused();
};

void TestMyModuleTransformation::twoSourcesOntoOneDestination_data()
{
    QTest::addColumn<bool>("compact");
    // Destination slot -> "source name" (empty: the slot takes nothing).
    QTest::addColumn<QStringList>("names");
    QTest::newRow("gaps kept") << false << QStringList{"A0", "A1", "A2", "A3", "B0", "B1", "B2", "B3"};
    QTest::newRow("compacted") << true << QStringList{"A0", "A2", "B1", "B3", "", "", "", ""};
}

void TestMyModuleTransformation::twoSourcesOntoOneDestination()
{
    QFETCH(bool, compact);
    QFETCH(QStringList, names);
    MyObxManager project;
    TestObxProject::addEverything(project, true);
    QBaseModule* a = addModule(project, Type::XQUMA04, FirstSerial + 1);
    QBaseModule* b = addModule(project, Type::XQUMA04, FirstSerial + 2);
    QBaseModule* c = addModule(project, Type::XQUMA08, FirstSerial + 3);
    QBaseModule* relays = addModule(project, Type::XMIRE01, FirstSerial + 4);
    // A uses inputs 0 and 2, B inputs 1 and 3; every input is named.
    for (int i = 0; i < 4; ++i) {
        markInput(project, a, i, QStringLiteral("A%1").arg(i), i % 2 == 0 ? relays->getIo(i) : nullptr);
        markInput(project, b, i, QStringLiteral("B%1").arg(i), i % 2 == 1 ? relays->getIo(4 + i) : nullptr);
    }
    const QString untouched = c->getIo(7)->getIoName();
    const quint32 aAddress = a->getAbsoluteAdr();
    const quint32 bAddress = b->getAbsoluteAdr();

    // As opened: the new modules are listed by a master.
    TestObxProject::finishAsOpened(project);
    const MyModuleTransformation::Result result = transform(project, Kind::KindDryContacts, {a, b}, {c}, compact);

    QVERIFY(result.applied);
    QCOMPARE(result.kept.size(), 0);
    QVERIFY(!project.getModuleFromAddress(aAddress));
    QVERIFY(!project.getModuleFromAddress(bAddress));
    for (int slot = 0; slot < names.size(); ++slot) {
        QBaseIo* io = c->getIo(slot);
        const QString name = names.at(slot);
        if (name.isEmpty()) {
            QCOMPARE(io->getNumberOfLink(), 0);
            continue;
        }
        QCOMPARE(io->getIoName(), name);
        QCOMPARE(io->getRoomId(), 100 + name.mid(1).toInt());
        const bool linked = (name.startsWith('A') && name.mid(1).toInt() % 2 == 0)
                            || (name.startsWith('B') && name.mid(1).toInt() % 2 == 1);
        QCOMPARE(io->getNumberOfLink(), linked ? 1 : 0);
        if (linked)
            QCOMPARE(io->getLink(0)->getInput(), io);
    }
    if (compact)
        QCOMPARE(c->getIo(7)->getIoName(), untouched);
    QCOMPARE(reopened(project), QString());
}

void TestMyModuleTransformation::nextDestinationStartsAtZero()
{
    MyObxManager project;
    TestObxProject::addEverything(project, true);
    QBaseModule* source = addModule(project, Type::XQUMA08, FirstSerial + 1);
    QBaseModule* first = addModule(project, Type::XQUMA04, FirstSerial + 2);
    QBaseModule* second = addModule(project, Type::XQUMA04, FirstSerial + 3);
    QBaseModule* relays = addModule(project, Type::XMIRE01, FirstSerial + 4);
    auto* screen = static_cast<MyXolm05Module*>(addModule(project, Type::XOLM05, FirstSerial + 5));
    screen->setDefaultScreenLayout(false);
    for (int i = 0; i < 8; ++i)
        markInput(project, source, i, QStringLiteral("S%1").arg(i), relays->getIo(i));
    // The second destination's own I/O leaves the screen; the source's takes its place.
    screen->getScreenLayout().addIteminList(second->getIo(1), 0);
    screen->getScreenLayout().addIteminList(source->getIo(4), 0);

    // As opened: the new modules are listed by a master.
    TestObxProject::finishAsOpened(project);
    transform(project, Kind::KindDryContacts, {source}, {first, second}, false);

    for (int i = 0; i < 4; ++i) {
        QCOMPARE(first->getIo(i)->getIoName(), QStringLiteral("S%1").arg(i));
        QCOMPARE(second->getIo(i)->getIoName(), QStringLiteral("S%1").arg(4 + i));
        QCOMPARE(second->getIo(i)->getNumberOfLink(), 1);
    }
    QCOMPARE(screen->getScreenLayout().getItemAbstractListWithIo(second->getIo(0)).size(), 1);
    QCOMPARE(screen->getScreenLayout().getItemAbstractListWithIo(second->getIo(1)).size(), 0);
    QVERIFY(!listed(project, source));
    QCOMPARE(reopened(project), QString());
}

void TestMyModuleTransformation::referencesFollowTheNewRelays()
{
    MyObxManager project;
    TestObxProject::addEverything(project, true);
    QBaseModule* buttons = addModule(project, Type::XQUMA04, FirstSerial + 1);
    QBaseModule* source = addModule(project, Type::XMIRE01, FirstSerial + 2);
    QBaseModule* destination = addModule(project, Type::XMIRE01, FirstSerial + 3);
    QBaseIo* oldRelay = source->getIo(0);
    QBaseLink* link = linkTo(project, buttons->getIo(0), oldRelay);
    QVERIFY(link);
    link->addToCondition(MyCondition(source->getIo(1)));
    QMemoObj* memo = project.createNewMemo(QMemoObj::MemoMixed);
    memo->addIo(source->getIo(2));
    auto* group = new QAmbGroupObj();
    project.getAmbGroupList().append(group);
    group->addIoInList(source->getIo(3));
    source->getIo(0)->setConso(1234);

    // As opened: the new modules are listed by a master.
    TestObxProject::finishAsOpened(project);
    transform(project, Kind::KindRelays, {source}, {destination}, false);

    QCOMPARE(link->getOutputIo(), destination->getIo(0));
    QCOMPARE(link->getConditionConst(0).getQBaseIo(), destination->getIo(1));
    QVERIFY(memo->getItems().contains(destination->getIo(2)));
    QVERIFY(group->getAmbianceOutputs().contains(destination->getIo(3)));
    QCOMPARE(destination->getIo(0)->getConso(), quint16(1234));
    QVERIFY(!listed(project, source));
    QCOMPARE(reopened(project), QString());
}

void TestMyModuleTransformation::displaysCarryParameters()
{
    MyObxManager project;
    TestObxProject::addEverything(project, true);
    auto* oldScreen = static_cast<QXolm02Module*>(addModule(project, Type::XOLM04, FirstSerial + 1));
    auto* newScreen = static_cast<QXolm02Module*>(addModule(project, Type::XOLM02, FirstSerial + 2));
    QBaseModule* relays = addModule(project, Type::XMIRE01, FirstSerial + 3);
    auto* otherScreen = static_cast<MyXolm05Module*>(addModule(project, Type::XOLM05, FirstSerial + 4));
    otherScreen->setDefaultScreenLayout(false);

    linkTo(project, oldScreen->getInIo(0), relays->getIo(0));
    oldScreen->getInIo(0)->setIoName(QStringLiteral("Screen key"));
    auto* oldSensor = static_cast<QTempIo*>(oldScreen->getIo(QBaseIoDefs::TypeTempIo, 0));
    auto* newSensor = static_cast<QTempIo*>(newScreen->getIo(QBaseIoDefs::TypeTempIo, 0));
    QZoneObj* zone = project.createNewZone();
    zone->addTempIo(oldSensor);
    otherScreen->getScreenLayout().addIteminList(oldScreen->getInIo(0), 0);
    otherScreen->setTemperatureLayout({new MyAbstractObject(oldSensor)});
    oldScreen->setTemperatureLayout({new MyAbstractObject(oldSensor)});
    oldScreen->setDefaultScreenLayout(false);
    oldScreen->getParamRef().setUseDhcp(false);
    oldScreen->getParamRef().setAccesCode(4321);
    oldScreen->getParamRef().setSpeakerVolume(33);
    oldScreen->getParamRef().setHostAdress(QHostAddress(QStringLiteral("192.0.2.7")));

    // As opened: the new modules are listed by a master.
    TestObxProject::finishAsOpened(project);
    QTest::ignoreMessage(QtDebugMsg, "mismatch");
    transform(project, Kind::KindDisplays, {oldScreen}, {newScreen}, false);

    QVERIFY(!listed(project, oldScreen));
    QCOMPARE(newScreen->getInIo(0)->getIoName(), QStringLiteral("Screen key"));
    QCOMPARE(newScreen->getInIo(0)->getNumberOfLink(), 1);
    QVERIFY(zone->isInList(newSensor));
    QCOMPARE(newScreen->getParamConst().getUseDhcp(), false);
    QCOMPARE(newScreen->getParamConst().getAccessCode(), quint16(4321));
    QCOMPARE(newScreen->getParamConst().getSpeakerVolume(), quint8(33));
    QCOMPARE(newScreen->getParamConst().getHostAdress(), QHostAddress(QStringLiteral("192.0.2.7")));
    QVERIFY(!newScreen->isDefaultScreenLayout());
    QCOMPARE(newScreen->getTemperatureLayout().size(), 1);
    QCOMPARE(newScreen->getTemperatureLayout().first()->getIoData(), newSensor);
    QCOMPARE(otherScreen->getTemperatureLayout().first()->getIoData(), newSensor);
    QCOMPARE(otherScreen->getScreenLayout().getItemAbstractListWithIo(newScreen->getInIo(0)).size(), 1);
    QCOMPARE(reopened(project), QString());
}

void TestMyModuleTransformation::sourceKeptWhenAnIoFindsNoSlot_data()
{
    QTest::addColumn<bool>("videoUsed");
    QTest::newRow("no slot left") << false;
    QTest::newRow("type mismatch") << true;
}

void TestMyModuleTransformation::sourceKeptWhenAnIoFindsNoSlot()
{
    QFETCH(bool, videoUsed);
    MyObxManager project;
    TestObxProject::addEverything(project, true);
    QBaseModule* relays = addModule(project, Type::XMIRE01, FirstSerial + 3);
    QBaseModule* source = nullptr;
    QBaseModule* destination = nullptr;
    QBaseIo* stranded = nullptr;
    if (videoUsed) {
        source = addModule(project, Type::XOLM04, FirstSerial + 1);
        destination = addModule(project, Type::XOLM02, FirstSerial + 2);
        stranded = source->getIo(19);
        QMemoObj* memo = project.createNewMemo(QMemoObj::MemoMixed);
        memo->addIo(stranded);
        QTest::ignoreMessage(QtDebugMsg, "mismatch");
    } else {
        source = addModule(project, Type::XQUMA08, FirstSerial + 1);
        destination = addModule(project, Type::XQUMA04, FirstSerial + 2);
        for (int i = 0; i < 8; ++i)
            markInput(project, source, i, QStringLiteral("S%1").arg(i), relays->getIo(i));
        stranded = source->getIo(7);
    }
    // As opened: the new modules are listed by a master.
    TestObxProject::finishAsOpened(project);
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(source->getModuleNameWithAdr(false, false)
                                    + " still has used I/Os that were not carried over, it is kept in the project"));

    const MyModuleTransformation::Result result =
        transform(project, videoUsed ? Kind::KindDisplays : Kind::KindDryContacts, {source}, {destination}, false);

    QCOMPARE(result.kept, QList<QBaseModule*>{source});
    QVERIFY(listed(project, source));
    QVERIFY(project.isIoUsed(stranded));
    QCOMPARE(reopened(project), QString());
}

void TestMyModuleTransformation::moduleInBothRolesIsRefused()
{
    MyObxManager project;
    QBaseModule* relays = addModule(project, Type::XMIRE01, FirstSerial + 3);
    QBaseModule* partly = addModule(project, Type::XQUMA08, FirstSerial + 1);
    QBaseModule* other = addModule(project, Type::XQUMA04, FirstSerial + 2);
    markInput(project, partly, 0, QStringLiteral("P0"), relays->getIo(0));
    QVERIFY(MyModuleTransformation::sharesModule({partly}, {other, partly}));
    QVERIFY(!MyModuleTransformation::sharesModule({partly}, {other}));

    QTest::ignoreMessage(QtWarningMsg, "A module cannot be replaced by itself, transformation refused");
    const MyModuleTransformation::Result result =
        transform(project, Kind::KindDryContacts, {partly}, {partly, other}, false);

    QVERIFY(!result.applied);
    QVERIFY(listed(project, partly));
    QCOMPARE(partly->getIo(0)->getIoName(), QStringLiteral("P0"));
    QCOMPARE(partly->getIo(0)->getNumberOfLink(), 1);
}

// The second source misses an I/O: the first source, already checked, is not
// carried over either, and the project saves to the same bytes.
void TestMyModuleTransformation::missingSourceIoChangesNothing()
{
    MyObxManager project;
    TestObxProject::addEverything(project, true);
    QBaseModule* relays = addModule(project, Type::XMIRE01, FirstSerial + 3);
    QBaseModule* whole = addModule(project, Type::XQUMA04, FirstSerial + 1);
    auto* holed = new HoledQuma04((quint32(Type::XQUMA04) << 24) | (FirstSerial + 2), QVersionNumber(3));
    QVERIFY(project.addModule(holed));
    QBaseModule* destination = addModule(project, Type::XQUMA08, FirstSerial + 4);
    for (int i = 0; i < 4; ++i)
        markInput(project, whole, i, QStringLiteral("W%1").arg(i), relays->getIo(i));
    markInput(project, holed, 0, QStringLiteral("H0"), relays->getIo(4));
    TestObxProject::finishAsOpened(project);
    const QByteArray before = savedBytes(project);
    QVERIFY(!before.isEmpty());
    QVERIFY(!project.isModified());

    const QString why = QStringLiteral("The I/O 3 of %1 is missing: nothing has been transformed.")
                            .arg(holed->getModuleNameWithAdr(false, false));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(why));
    const MyModuleTransformation::Result result =
        transform(project, Kind::KindDryContacts, {whole, holed}, {destination}, false);

    QVERIFY(!result.applied);
    QCOMPARE(result.refusal, why);
    QVERIFY(result.removed.isEmpty());
    QCOMPARE(result.transferred, 0);
    QVERIFY(listed(project, whole));
    QCOMPARE(whole->getIo(0)->getNumberOfLink(), 1);
    QVERIFY(!project.isModified());
    QCOMPARE(savedBytes(project), before);
}

void TestMyModuleTransformation::masterGetsNewVedalo()
{
    MyObxManager project;
    QBaseModule* master = addModule(project, Type::XJERV02, 0x123);
    QBaseModule* bus = addModule(project, Type::XQUMA04, FirstSerial + 1);
    QBaseModule* relays = addModule(project, Type::XMIRE01, FirstSerial + 2);
    bus->assignNewParentModule(master);
    relays->assignNewParentModule(master);
    linkTo(project, bus->getIo(0), relays->getIo(0));

    const MyModuleTransformation::Result result = transform(project, Kind::KindMasterNewVedalo, {}, {}, false);

    QVERIFY(result.applied);
    QCOMPARE(project.getMasterModuleList().size(), 1);
    QBaseModule* newMaster = project.getModuleFromAddress((103u << 24) | 0x123);
    QVERIFY(newMaster);
    QBaseModule* vedalo = project.getModuleFromAddress((90u << 24) | 0x123);
    QVERIFY(vedalo);
    QVERIFY(vedalo->getBuiltIn());
    QCOMPARE(vedalo->getParentModule().second, newMaster);
    QCOMPARE(bus->getParentModule().second, newMaster);
    QCOMPARE(relays->getParentModule().second, newMaster);
    QVERIFY(newMaster->getChildModules().contains(bus->getAbsoluteAdr()));
    QVERIFY(project.isModified());
    QCOMPARE(reopened(project), QString());
}

void TestMyModuleTransformation::masterKeepsChosenVedalo()
{
    MyObxManager project;
    QBaseModule* master = addModule(project, Type::XJERV04, 0x321);
    QBaseModule* vedalo = addModule(project, Type::XVEDALO01, FirstSerial + 1);
    QBaseModule* bus = addModule(project, Type::XQUMA04, FirstSerial + 2);
    vedalo->assignNewParentModule(master);
    bus->assignNewParentModule(master);
    vedalo->setModuleName(QStringLiteral("Kept dimmers"));
    auto* dimmers = static_cast<MyVedalo01Module*>(vedalo);
    dimmers->addBvokIo(new MyBvokIo(dimmers, 0));
    QBaseLink* link = linkTo(project, bus->getIo(0), dimmers->getIo(0));
    QVERIFY(link);

    const MyModuleTransformation::Result result = transform(project, Kind::KindMasterKeepVedalo, {vedalo}, {}, false);

    QVERIFY(result.applied);
    QBaseModule* newMaster = project.getModuleFromAddress((103u << 24) | 0x321);
    QVERIFY(newMaster);
    QCOMPARE(vedalo->getAbsoluteAdr(), (90u << 24) | 0x321);
    QCOMPARE(project.getModuleFromAddress((90u << 24) | 0x321), vedalo);
    QVERIFY(!project.getModuleFromAddress((90u << 24) | (FirstSerial + 1)));
    QVERIFY(vedalo->getBuiltIn());
    QCOMPARE(vedalo->getParentModule().second, newMaster);
    QCOMPARE(bus->getParentModule().second, newMaster);
    QCOMPARE(vedalo->getModuleName(), QStringLiteral("Kept dimmers"));
    QCOMPARE(link->getOutputIo(), vedalo->getIo(0));
    QCOMPARE(reopened(project), QString());
}

void TestMyModuleTransformation::masterInUseIsRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("new vedalo") << int(Kind::KindMasterNewVedalo);
    QTest::newRow("kept vedalo") << int(Kind::KindMasterKeepVedalo);
}

void TestMyModuleTransformation::masterInUseIsRefused()
{
    QFETCH(int, kind);
    MyObxManager project;
    QBaseModule* master = addModule(project, Type::XJERV02, 0x123);
    QBaseModule* vedalo = addModule(project, Type::XVEDALO01, FirstSerial + 1);
    project.createNewMemo(QMemoObj::MemoMixed)->addIo(master->getIo(0));
    QVERIFY(MyModuleTransformation(project).masterIsInUse());

    QTest::ignoreMessage(QtWarningMsg, qPrintable(master->getModuleNameWithAdr(false, false)
                                                  + " is still used, the master is not replaced"));
    const MyModuleTransformation::Result result = transform(project, kind, {vedalo}, {}, false);

    QVERIFY(!result.applied);
    QCOMPARE(project.getModuleFromAddress(master->getAbsoluteAdr()), master);
    QCOMPARE(vedalo->getAbsoluteAdr(), (90u << 24) | (FirstSerial + 1));
}

AMBERVAULT_TEST_APPLESS(TestMyModuleTransformation)
#include "tst_mymoduletransformation.moc"
