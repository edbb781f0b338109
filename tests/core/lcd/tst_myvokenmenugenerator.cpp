#include "core/lcd/myvokenmenu.h"
#include "core/lcd/myvokenmenugenerator.h"
#include "core/lcd/myvokenscreenlayout.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "lcdmenufixture.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QtTest>

#include <algorithm>

namespace TstMyVokenMenuGeneratorLocal {

// Each menu as "type:first id-last id", ordered by first id.
QStringList describe(const MyVokenScreenLayout& layout)
{
    QList<QPair<int, QString>> menus;
    const MyVokenScreenLayout::MenuListByType byType = layout.getMenuListByType();
    for (auto type = byType.constBegin(); type != byType.constEnd(); ++type) {
        for (const QSharedPointer<MyVokenMenu>& menu : type.value()) {
            const QList<int> ids = menu->getFrameList();
            const int first = ids.isEmpty() ? -1 : ids.first();
            menus << qMakePair(first, QStringLiteral("%1:%2-%3").arg(int(type.key())).arg(first).arg(
                                          ids.isEmpty() ? -1 : ids.last()));
        }
    }
    std::sort(menus.begin(), menus.end());
    QStringList out;
    for (const auto& menu : menus)
        out << menu.second;
    return out;
}

} // namespace TstMyVokenMenuGeneratorLocal

// The layouts generated from a module's outputs, the module that keeps its
// layout, and the project that asks it which I/Os its screens show.
class TestMyVokenMenuGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layouts_data();
    void layouts();
    void nullModule();
    void newModulesShowTheirMainMenu();
    void moduleParameterSearch();
    void layoutsBuiltOnOpening();
};

void TestMyVokenMenuGenerator::initTestCase()
{
    MyZvEnum::registerMetaTypes();
    QTempIo::registerMetaType();
}

void TestMyVokenMenuGenerator::layouts_data()
{
    QTest::addColumn<QList<int>>("functions");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<int>("lastId");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("indexed");

    const QStringList none = {"", "", "", "", "", ""};
    QTest::newRow("temperature alone") << QList<int>{2, 0, 0, 0, 0, 0} << QStringList{"sensor", "", "", "", "", ""}
                                       << QStringList{"2:0-8"} << 8 << 2 << QList<int>{0, 8};
    QTest::newRow("second output a plain button")
        << QList<int>{2, 1, 0, 0, 0, 0} << QStringList{"sensor", "", "", "", "", ""}
        << QStringList{"2:0-8", "11:9-11"} << 11 << 11 << QList<int>{0, 9, 11};
    // The second menu replaces the first under the sensor; both stay indexed.
    QTest::newRow("two outputs on one sensor")
        << QList<int>{2, 2, 0, 0, 0, 0} << QStringList{"sensor", "sensor", "", "", "", ""}
        << QStringList{"2:9-17", "11:18-20"} << 20 << 11 << QList<int>{0, 8, 9, 17, 18};
    QTest::newRow("spare functions alone") << QList<int>{7, 0, 0, 0, 0, 0} << none << QStringList{} << -1 << -1
                                           << QList<int>{};
    QTest::newRow("spare function beside a temperature")
        << QList<int>{2, 8, 0, 0, 0, 0} << QStringList{"sensor", "", "", "", "", ""}
        << QStringList{"2:0-8", "11:9-11"} << 11 << 11 << QList<int>{};
    QTest::newRow("no output in use") << QList<int>{0, 0, 0, 0, 0, 0} << none << QStringList{"11:0-4"} << 4 << 11
                                      << QList<int>{0, 4};
    QTest::newRow("amplifier, fan, fan-coil, hvac")
        << QList<int>{3, 9, 6, 10, 0, 0} << QStringList{"sound", "fan", "combo", "hvacTemp", "", ""}
        << QStringList{"3:0-9", "9:10-13", "6:14-23", "10:24-35", "11:36-40"} << 40 << 11 << QList<int>{13, 35};
    QTest::newRow("fan-coil without its module's sensor")
        << QList<int>{6, 0, 0, 0, 0, 0} << QStringList{"bareCombo", "", "", "", "", ""} << QStringList{"6:-1--1"}
        << -1 << 6 << QList<int>{};
    QTest::newRow("six outputs") << QList<int>{1, 2, 5, 3, 9, 10}
                                 << QStringList{"", "sensor", "", "sound", "fan", "hvacTemp"}
                                 << QStringList{"2:0-8", "3:9-18", "9:19-22", "10:23-34", "11:35-41"} << 41 << 11
                                 << QList<int>{41};
}

void TestMyVokenMenuGenerator::layouts()
{
    QFETCH(QList<int>, functions);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, menus);
    QFETCH(int, lastId);
    QFETCH(int, current);
    QFETCH(QList<int>, indexed);
    LcdMenuFixture fixture;
    QFanModule bareFanCoil(0x27000009u, QVersionNumber(1));
    for (int n = 0; n < 6; ++n) {
        QBaseIo* io = shown.at(n) == QLatin1String("bareCombo") ? bareFanCoil.getIo(QBaseIoDefs::TypeXhumoComboIo, 0)
                                                                 : fixture.related(shown.at(n));
        fixture.show(n, functions.at(n), io);
    }
    if (shown.contains(QStringLiteral("bareCombo")))
        QTest::ignoreMessage(QtWarningMsg, "MyVokenMenuXhumo01 tempIo null");
    // Neither a single menu nor a main menu: the module passes a null menu on.
    if (menus.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, "Given menu is null");

    const QSharedPointer<MyVokenScreenLayout> layout = fixture.voken.createScreenLayout();
    QVERIFY(layout);
    QCOMPARE(fixture.voken.getScreenLayout(), layout);
    QCOMPARE(TstMyVokenMenuGeneratorLocal::describe(*layout), menus);
    QCOMPARE(layout->getLastFrameId(), menus.isEmpty() ? 0 : lastId);
    const QSharedPointer<MyVokenMenu> shownMenu = layout->getCurrentMenuShown();
    QCOMPARE(shownMenu ? shownMenu->getType() : -1, current);
    if (shownMenu)
        QCOMPARE(layout->getCurrentFrameIdShownList(), shownMenu->getFrameList());
    for (int id : indexed)
        QVERIFY2(layout->getFrame(id), qPrintable(QString::number(id)));
}

void TestMyVokenMenuGenerator::nullModule()
{
    QTest::ignoreMessage(QtWarningMsg, "vokenModule null, abort");
    QVERIFY(!MyVokenMenuGenerator::generateScreenLayout(nullptr));
}

// Both models build their layout when created: a new module uses four plain
// buttons, so its main menu is shown.
void TestMyVokenMenuGenerator::newModulesShowTheirMainMenu()
{
    const QVoken01Module monochrome(0x26000100u, QVersionNumber(3));
    const QJalen02Module colour(0x29000101u, QVersionNumber(1));
    for (const MyBaseVokenModule* module : {static_cast<const MyBaseVokenModule*>(&monochrome),
                                            static_cast<const MyBaseVokenModule*>(&colour)}) {
        const QSharedPointer<MyVokenScreenLayout> layout = module->getScreenLayout();
        QVERIFY(layout);
        QCOMPARE(layout->getMenuCount(), 1);
        QCOMPARE(layout->getCurrentMenuShown()->getType(), int(MyVokenFrame::FunctionMainMenu));
        QCOMPARE(layout->getCurrentFrameIdShownList(), (QList<int>{0, 1, 2, 3, 4}));
    }
}

// A temperature output of one module showing another module's sensor makes
// that sensor used in the first module's parameters, for the project too;
// the module's own sensor never counts.
void TestMyVokenMenuGenerator::moduleParameterSearch()
{
    MyObxManager project;
    auto* screen = dynamic_cast<MyBaseVokenModule*>(
        project.CreateModuleItem(QBaseModuleDefs::XVOKEN01, 0x000201, QVersionNumber(3)));
    auto* other = dynamic_cast<MyBaseVokenModule*>(
        project.CreateModuleItem(QBaseModuleDefs::XVOKEN01, 0x000202, QVersionNumber(3)));
    QVERIFY(screen && other && screen->getSensorIo() && other->getSensorIo());
    QTempIo* foreign = other->getSensorIo();
    QTempIo* own = screen->getSensorIo();
    QVERIFY(!project.isIoUsed(foreign));

    auto* first = dynamic_cast<QVokenOutIo*>(screen->getIo(QBaseIoDefs::TypeVokenOutIo, 0));
    auto* second = dynamic_cast<QVokenOutIo*>(screen->getIo(QBaseIoDefs::TypeVokenOutIo, 1));
    first->setTypeOutput(MyVokenFrame::FunctionTemperature);
    first->setOutput(foreign);
    second->setTypeOutput(MyVokenFrame::FunctionTemperature);
    second->setOutput(own);
    // The layout is what answers: nothing changes until it is generated again.
    QVERIFY(!screen->isIoInModuleParameter(foreign));
    screen->createScreenLayout();

    QVERIFY(screen->isIoInModuleParameter(foreign));
    QCOMPARE(screen->searchIoInModuleParameter(foreign), screen);
    QVERIFY(!screen->isIoInModuleParameter(own));
    QCOMPARE(screen->searchIoInModuleParameter(own), nullptr);
    QVERIFY(!other->isIoInModuleParameter(foreign));
    QVERIFY(!screen->isIoInModuleParameter(nullptr));
    QVERIFY(project.isIoUsed(foreign));
    QCOMPARE(project.searchInModuleParameter(foreign), QList<QBaseModule*>{screen});
}

// Opening a project regenerates every LCD module's layout from its outputs.
void TestMyVokenMenuGenerator::layoutsBuiltOnOpening()
{
    MyObxManager saved;
    auto* module = dynamic_cast<MyBaseVokenModule*>(
        saved.CreateModuleItem(QBaseModuleDefs::XVOKEN01, 0x000301, QVersionNumber(3)));
    QVERIFY(module);
    for (int n = 0; n < MyBaseVokenModule::KeyCount; ++n) {
        auto* output = dynamic_cast<QVokenOutIo*>(module->getIo(QBaseIoDefs::TypeVokenOutIo, n));
        output->setTypeOutput(n < 2 ? MyVokenFrame::FunctionButton : MyVokenFrame::FunctionNone);
    }
    QBuffer file;
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(saved).saveObxToDisk(file, QStringLiteral("Villa"), true, true, true));

    MyObxManager opened;
    QBuffer input;
    input.setData(file.data());
    QVERIFY(input.open(QIODevice::ReadOnly));
    MyObxFileReader reader(opened);
    QVERIFY(reader.openObx(input, QStringLiteral("villa.obx"), false));
    MyBaseVokenModule* read = nullptr;
    for (QBaseModule* candidate : opened.getModuleList()) {
        if (candidate->getAbsoluteAdr() == module->getAbsoluteAdr())
            read = dynamic_cast<MyBaseVokenModule*>(candidate);
    }
    QVERIFY(read);
    const QSharedPointer<MyVokenScreenLayout> layout = read->getScreenLayout();
    QVERIFY(layout);
    // Two plain buttons: the main menu with its background and two tiles.
    QCOMPARE(TstMyVokenMenuGeneratorLocal::describe(*layout), QStringList{"11:0-2"});
    QCOMPARE(layout->getCurrentMenuShown()->getType(), int(MyVokenFrame::FunctionMainMenu));
}

AMBERVAULT_TEST_APPLESS(TestMyVokenMenuGenerator)
#include "tst_myvokenmenugenerator.moc"
