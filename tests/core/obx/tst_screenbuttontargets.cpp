#include "core/dmxdali/mydalislavedata.h"
#include "core/dmxdali/myxselucommissioning.h"
#include "core/foundation/mydatetime.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/io/qdaliio.h"
#include "core/modules/bus/qselumodule.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myhouselayout.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QtTest>

#include <functional>

// A touch screen's button names its I/O by the I/O's place in the saved
// tables: an I/O added before that place, in any way the program adds one,
// must leave the saved and reopened button naming the same I/O.
class TestScreenButtonTargets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void buttonKeepsItsIo_data();
    void buttonKeepsItsIo();
};

namespace screenbuttontargets {

constexpr quint32 DaliSerial = 0x11;
constexpr quint32 RelaySerial = 0x12;
constexpr quint32 ScreenSerial = 0x13;
constexpr int TargetIo = 3;

QByteArray saveProject(MyObxManager& project)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    if (!MyObxFileWriter(project).saveObxToDisk(buffer, QStringLiteral("Villa"), true, true, true))
        return QByteArray();
    return buffer.data();
}

bool openProject(const QByteArray& bytes, MyObxManager& project)
{
    return TestObxProject::openedFrom(bytes, project);
}

QSeluModule* daliInterface(const MyObxManager& project)
{
    return dynamic_cast<QSeluModule*>(
        project.getModuleFromAddress((quint32(QBaseModuleDefs::XSELU01) << 24) | DaliSerial));
}

QXolm02Module* touchScreen(const MyObxManager& project)
{
    return dynamic_cast<QXolm02Module*>(
        project.getModuleFromAddress((quint32(QBaseModuleDefs::XOLM02) << 24) | ScreenSerial));
}

// The I/Os the screen's own tree shows, by identity, in the tree's order.
QList<unsigned long long> buttonTargets(const MyObxManager& project)
{
    QList<unsigned long long> targets;
    QXolm02Module* screen = touchScreen(project);
    if (!screen)
        return targets;
    for (const AbstractItemRoomFloor& item : screen->getScreenLayout().getAbstractItems()) {
        if (item.item && item.item->getIoData())
            targets << item.item->getIoData()->getExtendedAddr();
    }
    return targets;
}

// A DALI interface with one ballast, a relay module listed after it, and a
// touch screen whose own tree shows one of the relays.
void buildProject(MyObxManager& project)
{
    project.clear();
    QBaseModule* dali = project.CreateModuleItem(QBaseModuleDefs::XSELU01, DaliSerial, QVersionNumber(2));
    QBaseModule* relays = project.CreateModuleItem(QBaseModuleDefs::XMIRE01, RelaySerial, QVersionNumber(2));
    auto* screen = dynamic_cast<QXolm02Module*>(
        project.CreateModuleItem(QBaseModuleDefs::XOLM02, ScreenSerial, QVersionNumber(2)));
    QVERIFY(dali && relays && screen);
    dali->createDynamicIo(QBaseIoDefs::TypeDaliIo, 0);
    screen->setDefaultScreenLayout(false);
    QBaseIo* target = relays->getIo(TargetIo);
    QVERIFY(target);
    QVERIFY(screen->getScreenLayout().addIteminList(target, 0));
}

// What each way of adding an I/O to the DALI interface does to it.
using AddIo = std::function<void(MyObxManager& project, QSeluModule& dali)>;

} // namespace screenbuttontargets

Q_DECLARE_METATYPE(screenbuttontargets::AddIo)

void TestScreenButtonTargets::initTestCase()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
}

void TestScreenButtonTargets::cleanupTestCase()
{
    MyDateTime::clearFixed();
}

void TestScreenButtonTargets::buttonKeepsItsIo_data()
{
    using namespace screenbuttontargets;
    QTest::addColumn<AddIo>("addIo");
    // The commissioning window's OK with a found slave kept.
    QTest::newRow("commissioning keeps a found slave") << AddIo([](MyObxManager& project, QSeluModule& dali) {
        MyXseluCommissioning commissioning(&dali, &project, nullptr, nullptr);
        commissioning.loadObxIos();
        MyDaliSlaveData slave;
        slave.setMode(MyDaliSlaveData::ModeToAdd);
        slave.setIoName(QStringLiteral("LED"));
        commissioning.scannedSlaves.insert(9, slave);
        QVERIFY(commissioning.applyNewCfgToModule());
    });
    // The module's factory of dynamic I/Os, as opening and pasting use it.
    QTest::newRow("dynamic I/O created") << AddIo([](MyObxManager&, QSeluModule& dali) {
        QVERIFY(dali.createDynamicIo(QBaseIoDefs::TypeDaliIo, 5));
    });
    // An I/O built apart and handed to the module, as the Modbus window does.
    QTest::newRow("dynamic I/O handed over") << AddIo([](MyObxManager&, QSeluModule& dali) {
        dali.addDynamicIo(new QDaliIo(&dali, 6));
    });
    // Two at once, before one save.
    QTest::newRow("two dynamic I/Os handed over") << AddIo([](MyObxManager&, QSeluModule& dali) {
        dali.addDynamicIo(QList<QBaseIo*>{new QDaliIo(&dali, 6), new QDaliIo(&dali, 7)});
    });
}

void TestScreenButtonTargets::buttonKeepsItsIo()
{
    using namespace screenbuttontargets;
    QFETCH(AddIo, addIo);
    MyObxManager built;
    buildProject(built);
    if (QTest::currentTestFailed())
        return;
    const QByteArray first = saveProject(built);
    QVERIFY(!first.isEmpty());

    // The project as opened: every I/O holds the place the file gave it.
    MyObxManager opened;
    QVERIFY(openProject(first, opened));
    const QList<unsigned long long> targets = buttonTargets(opened);
    QCOMPARE(targets.size(), 1);
    QSeluModule* dali = daliInterface(opened);
    QVERIFY(dali);
    const int before = dali->getNumberOfIo();
    addIo(opened, *dali);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(dali->getNumberOfIo() > before);
    QCOMPARE(buttonTargets(opened), targets);

    const QByteArray second = saveProject(opened);
    QVERIFY(!second.isEmpty());
    MyObxManager reopened;
    QVERIFY(openProject(second, reopened));
    QCOMPARE(buttonTargets(reopened), targets);
    QSeluModule* reopenedDali = daliInterface(reopened);
    QVERIFY(reopenedDali);
    QCOMPARE(reopenedDali->getNumberOfIo(), dali->getNumberOfIo());
}

AMBERVAULT_TEST_GUILESS(TestScreenButtonTargets)
#include "tst_screenbuttontargets.moc"
