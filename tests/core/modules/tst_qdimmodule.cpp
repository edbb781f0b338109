#include "core/foundation/mylogrepeats.h"
#include "core/io/qdimio.h"
#include "core/modules/bus/qdimmodule.h"
#include "support/testmain.h"
#include "support/teststatuslist.h"
#include "testmodule.h"

#include <QtTest>

#include <memory>

namespace {

constexpr quint32 ModuleAdrQDimModule = (quint32(9) << 24) | 0x001234;

MyStatusData pushQDimModule(quint32 absoluteAdr, int type, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeIo(type));
    push.setAdrAbsolue(absoluteAdr);
    push.setIoStatusList(pairs);
    return push;
}

MyDimIoStatus dimStatusQDimModule(quint8 level, bool up)
{
    MyDimIoStatus status;
    status.setValue(level);
    status.setDimStat(up ? MyDimIoStatus::DimStates(MyDimIoStatus::DimStateUp) : MyDimIoStatus::DimStates());
    return status;
}

QDimIo* dimmerOfQDimModule(const QDimModule& module, int index)
{
    return dynamic_cast<QDimIo*>(module.getIo(index));
}

} // namespace

class TestQDimModule : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void newModule();
    void moduleFromRecord();
    void ioGetters_data();
    void ioGetters();
    void ioTypeIndex();
    void firmwareRules_data();
    void firmwareRules();
    void statusUpdate_data();
    void statusUpdate();
    void directionMaskSetsEveryOutput();
    void pushForAnotherModule();
    void statusQuery();
    void paramBlock();
};

// Each case expects its own lines, whatever ran just before it.
void TestQDimModule::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestQDimModule::initTestCase()
{
    MyDimIoStatus::registerMetaType();
}

void TestQDimModule::newModule()
{
    const QDimModule module(ModuleAdrQDimModule, QVersionNumber(46, 2));

    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XVEDA01);
    QCOMPARE(module.getRefName(), QStringLiteral("XVEDA01"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/DimIco000"));
    QCOMPARE(QDimModule::getMenuIcon(), QStringLiteral(":/Icons/DimIco000"));
    QCOMPARE(QDimModule::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(!module.isBaseIpModule());
    QCOMPARE(module.getNumberOfIo(), 8);

    for (int i = 0; i < 8; ++i) {
        const QDimIo* dimmer = dimmerOfQDimModule(module, i);
        QVERIFY(dimmer);
        QCOMPARE(dimmer->getModule(), &module);
        QCOMPARE(dimmer->getQBaseIoType(), QBaseIoDefs::TypeDimIo);
        QCOMPARE(int(dimmer->getIoNum()), i);
        QCOMPARE(dimmer->getIoName(), QStringLiteral("DIM %1").arg(i + 1));
        QCOMPARE(dimmer->getImage(0), quint16(7));
        QCOMPARE(dimmer->getImage(1), quint16(24));
        QCOMPARE(dimmer->getIconOff(), QStringLiteral(":/Icons/DimIco000"));
        QCOMPARE(dimmer->getIconOn(), QStringLiteral(":/Icons/DimIco100"));
        QVERIFY(!dimmer->isInitialStatusReceived());
    }
}

void TestQDimModule::moduleFromRecord()
{
    const TModule record = TestModules::moduleRecord(ModuleAdrQDimModule, 0x12, 45, "Living dimmers");
    const QDimModule module(&record, nullptr);
    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XVEDA01);
    QCOMPARE(module.getAbsoluteAdr(), ModuleAdrQDimModule);
    QCOMPARE(module.getLocalAdr(), quint16(0x12));
    QCOMPARE(module.getModuleName(), QStringLiteral("Living dimmers"));
    QVERIFY(module.isAway());
    QCOMPARE(module.getNumberOfIo(), 8);
    QCOMPARE(module.getIo(7)->getIoName(), QStringLiteral("DIM 8"));
}

void TestQDimModule::ioGetters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("found");

    QTest::newRow("any type, first") << 0 << 0 << 8 << true;
    QTest::newRow("dimmer, last") << 3 << 7 << 8 << true;
    QTest::newRow("dimmer, one past the last") << 3 << 8 << 8 << false;
    QTest::newRow("dimmer, negative") << 3 << -1 << 8 << false;
    QTest::newRow("relay type") << 1 << 0 << 0 << false;
    QTest::newRow("0-10 V output type") << 23 << 0 << 0 << false;
}

void TestQDimModule::ioGetters()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(bool, found);

    const QDimModule module(ModuleAdrQDimModule, QVersionNumber(46));
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    QBaseIo* const expected = found ? module.getIo(index) : nullptr;
    QCOMPARE(module.getIo(QBaseIoDefs::TypeIo(type), index), expected);
    QCOMPARE(module.getIo(index) != nullptr, index >= 0 && index < 8);
    QCOMPARE(module.getOutIo(index), module.getIo(index));
    QVERIFY(!module.getInIo(index));
    QVERIFY(!module.getSensorIo(index));
}

void TestQDimModule::ioTypeIndex()
{
    const QDimModule module(ModuleAdrQDimModule, QVersionNumber(46));
    const QDimModule other(ModuleAdrQDimModule + 1, QVersionNumber(46));
    const QDimIo loose(nullptr, 0);

    for (int i = 0; i < 8; ++i)
        QCOMPARE(module.getIoTypeIndex(module.getIo(i)), i);
    QCOMPARE(module.getIoTypeIndex(other.getIo(3)), -1);
    QCOMPARE(module.getIoTypeIndex(&loose), -1);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
}

void TestQDimModule::firmwareRules_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<int>("paramVersion");
    QTest::addColumn<bool>("stm32");
    QTest::addColumn<bool>("updatable");

    QTest::newRow("no version") << QVersionNumber() << 0 << true << true;
    QTest::newRow("0.1") << QVersionNumber(0, 1) << 0 << true << true;
    QTest::newRow("36.9") << QVersionNumber(36, 9) << 0 << false << false;
    QTest::newRow("37.0") << QVersionNumber(37, 0) << 0 << true << true;
    QTest::newRow("44.3") << QVersionNumber(44, 3) << 0 << true << true;
    QTest::newRow("45.1") << QVersionNumber(45, 1) << 1 << true << true;
    QTest::newRow("46.0") << QVersionNumber(46, 0) << 2 << true << true;
    QTest::newRow("52.4") << QVersionNumber(52, 4) << 2 << true << true;
    QTest::newRow("virtual 255") << QVersionNumber(255) << 2 << false << false;
}

void TestQDimModule::firmwareRules()
{
    QFETCH(QVersionNumber, version);
    QFETCH(int, paramVersion);
    QFETCH(bool, stm32);
    QFETCH(bool, updatable);

    const QDimModule module(ModuleAdrQDimModule, version);
    QCOMPARE(module.getParamVersion(), paramVersion);
    QCOMPARE(module.isStm32Updatable(), stm32);
    QCOMPARE(module.isUpdatable(), updatable);
}

void TestQDimModule::statusUpdate_data()
{
    QTest::addColumn<MyStatusData::IoStatusList>("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<MyStatusData::IoStatusList>("pairs");
    QTest::addColumn<MyStatusData::IoStatusList>("changed");
    QTest::addColumn<int>("level2");
    QTest::addColumn<bool>("up2");
    QTest::addColumn<QString>("debug");

    using List = MyStatusData::IoStatusList;
    const QVariant record = QVariant::fromValue(dimStatusQDimModule(35, true));
    const QVariant text(QStringLiteral("50"));

    QTest::newRow("level and direction mask")
        << List() << 3 << List{{2, 75}, {8, 5}} << List{{2, 75}} << 75 << true << QString();
    QTest::newRow("level through type 0") << List() << 0 << List{{2, 64}} << List{{2, 64}} << 64 << false
                                          << QString();
    QTest::newRow("low byte of the level") << List() << 3 << List{{2, 0x150}} << List{{2, 0x150}} << 0x50
                                           << false << QString();
    QTest::newRow("repeated level") << List{{2, 40}} << 3 << List{{2, 40}} << List() << 40 << false << QString();
    QTest::newRow("dimmer record") << List() << 3 << List{{2, record}} << List{{2, record}} << 35 << true
                                   << QString();
    QTest::newRow("repeated dimmer record")
        << List{{2, record}} << 3 << List{{2, record}} << List() << 35 << true << QString();
    QTest::newRow("text value") << List() << 3 << List{{2, text}} << List() << 0 << false
                                << "status must be an int or a MyDimIoStatus QString";
    QTest::newRow("direction mask alone") << List() << 3 << List{{8, 4}} << List() << 0 << true << QString();
    QTest::newRow("direction mask that is no int")
        << List() << 3 << List{{8, QVariant(4u)}} << List() << 0 << false << QString();
    QTest::newRow("index past the mask") << List() << 3 << List{{9, 10}} << List() << 0 << false << QString();
    QTest::newRow("negative index") << List() << 3 << List{{-1, 10}} << List() << 0 << false << QString();
    QTest::newRow("type of another I/O") << List() << 1 << List{{2, 10}} << List() << 0 << false << QString();
}

void TestQDimModule::statusUpdate()
{
    QFETCH(MyStatusData::IoStatusList, before);
    QFETCH(int, type);
    QFETCH(MyStatusData::IoStatusList, pairs);
    QFETCH(MyStatusData::IoStatusList, changed);
    QFETCH(int, level2);
    QFETCH(bool, up2);
    QFETCH(QString, debug);

    QDimModule module(ModuleAdrQDimModule, QVersionNumber(46));
    if (!before.isEmpty())
        module.updateStatus(pushQDimModule(ModuleAdrQDimModule, 3, before));
    module.setAway(true);

    if (!debug.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
    const MyStatusData result = module.updateStatus(pushQDimModule(ModuleAdrQDimModule, type, pairs));

    QVERIFY(!module.isAway());
    QCOMPARE(int(result.getType()), type);
    QCOMPARE(result.getAdrAbsolue(), ModuleAdrQDimModule);
    QCOMPARE(result.getIoStatusList(), changed);
    QCOMPARE(int(dimmerOfQDimModule(module, 2)->getDimValue()), level2);
    QCOMPARE(dimmerOfQDimModule(module, 2)->getDimSide(), up2);
}

void TestQDimModule::directionMaskSetsEveryOutput()
{
    QDimModule module(ModuleAdrQDimModule, QVersionNumber(46));
    module.updateStatus(pushQDimModule(ModuleAdrQDimModule, 3, {{8, 0xFF}}));
    for (int i = 0; i < 8; ++i)
        QVERIFY(dimmerOfQDimModule(module, i)->getDimSide());

    const MyStatusData result = module.updateStatus(pushQDimModule(ModuleAdrQDimModule, 3, {{8, 0x81}}));
    QVERIFY(result.getIoStatusList().isEmpty());
    for (int i = 0; i < 8; ++i)
        QCOMPARE(dimmerOfQDimModule(module, i)->getDimSide(), i == 0 || i == 7);
    // Directions are no status received.
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
}

void TestQDimModule::pushForAnotherModule()
{
    QDimModule module(ModuleAdrQDimModule, QVersionNumber(46));
    module.setAway(true);

    QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    const MyStatusData result =
        module.updateStatus(pushQDimModule(ModuleAdrQDimModule + 1, 3, {{2, 80}, {8, 0xFF}}));

    QVERIFY(module.isAway());
    QCOMPARE(result, MyStatusData());
    for (int i = 0; i < 8; ++i) {
        QVERIFY(!dimmerOfQDimModule(module, i)->isInitialStatusReceived());
        QVERIFY(!dimmerOfQDimModule(module, i)->getDimSide());
    }
}

void TestQDimModule::statusQuery()
{
    QDimModule module(ModuleAdrQDimModule, QVersionNumber(46));
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());

    module.updateStatus(pushQDimModule(ModuleAdrQDimModule, 3, {{8, 0x08}, {5, 20}, {3, 55}}));
    const MyStatusData status = module.getStatus(MyZvEnum::StatusAll);
    QCOMPARE(status.getType(), QBaseIoDefs::TypeUnknown);
    QCOMPARE(status.getAdrAbsolue(), ModuleAdrQDimModule);
    QCOMPARE(status.getIoStatusList().size(), 2);
    QCOMPARE(status.getIoStatusList().at(0).first, 3);
    QVERIFY(status.getIoStatusList().at(0).second.value<MyDimIoStatus>() == dimStatusQDimModule(55, true));
    QCOMPARE(status.getIoStatusList().at(1).first, 5);
    QVERIFY(status.getIoStatusList().at(1).second.value<MyDimIoStatus>() == dimStatusQDimModule(20, false));
    QCOMPARE(module.getStatus(MyZvEnum::StatusOutputs), status);
    for (int kind : {1, 4, 8, 16, 97, 101})
        QCOMPARE(module.getStatus(MyZvEnum::StatusType(kind)), MyStatusData());

    dimmerOfQDimModule(module, 3)->resetStatus();
    dimmerOfQDimModule(module, 5)->resetStatus();
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
}

void TestQDimModule::paramBlock()
{
    TestModules::checkBaseOnlyParamBlock(
        [] { return std::unique_ptr<QBaseModule>(new QDimModule(ModuleAdrQDimModule, QVersionNumber(46))); },
        QStringLiteral("QDimModule"), 2);
}

AMBERVAULT_TEST_APPLESS(TestQDimModule)
#include "tst_qdimmodule.moc"
