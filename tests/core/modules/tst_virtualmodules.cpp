/*
 * Tests virtual modules through three classes: MyObxModule, which takes I/Os added at run time, a
 * bare subclass of MyBaseVirtualModule, and MyVirtualXbvokioModule, which presents one MyBvokIo as
 * a module of its own. The tests share no state; each builds the modules it needs. Parameter
 * blocks are compared as raw bytes: one helper captures what serializeParam writes, and the block
 * test feeds hand-made bytes to deSerializeParam and then checks both the module and the stream
 * status.
 */
#include "core/io/mybvokio.h"
#include "core/modules/mybusmoduletools.h"
#include "core/modules/virtual/mybasevirtualmodule.h"
#include "core/modules/virtual/myobxmodule.h"
#include "core/modules/virtual/myvirtualxbvokiomodule.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "testmodule.h"

#include <QDataStream>
#include <QtTest>

#include <memory>

using TestModules::CountingIo;
using TestModules::TestModule;

namespace {

// The smallest concrete virtual module, for the block of the virtual base.
class VirtualModuleOfVirtualModules : public MyBaseVirtualModule
{
public:
    explicit VirtualModuleOfVirtualModules(quint32 absoluteAdr)
        : MyBaseVirtualModule(QBaseModuleDefs::MODBUS, absoluteAdr, QVersionNumber(1))
    {
    }
    QString getNodeIcon() const override { return QString(); }
    bool isBaseIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData) override { return MyStatusData(); }
    MyStatusData getStatus(const MyZvEnum::StatusType&) const override { return MyStatusData(); }
    // The I/O queries answer as a module with no I/O does: count 0, null pointer, index -1.
    int getNumberOfIo() const override { return 0; }
    int getNumberOfIo(const QBaseIoDefs::TypeIo&) const override { return 0; }
    QBaseIo* getIo(int) const override { return nullptr; }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo&, int) const override { return nullptr; }
    int getIoTypeIndex(const QBaseIo*) const override { return -1; }
};

// Takes the module by its base class, so the same helper serves the three module classes tested
// here.
QByteArray blockOfVirtualModules(const QBaseModule& module)
{
    return TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); });
}

// Parent 0x41000007, no child, built in.
const QByteArray BaseBlockOfVirtualModules = QByteArray::fromHex("00000001" "41000007" "00000000" "01");

} // namespace

class TestVirtualModules : public QObject
{
    Q_OBJECT

private slots:
    void projectModuleIdentity();
    void projectModuleLookups();
    void projectModuleStatusAndBlock();
    // Qt Test finds this by its _data suffix and calls it for the rows, then runs virtualBaseBlock
    // once per row.
    void virtualBaseBlock_data();
    void virtualBaseBlock();
    void driverWrapper();
};

void TestVirtualModules::projectModuleIdentity()
{
    // A default-made module already has an address and the built-in flag, but its version is null
    // until the other constructor is given one.
    const MyObxModule project;
    QCOMPARE(project.getModuleType(), QBaseModuleDefs::OBX_MODULE);
    QCOMPARE(project.getAbsoluteAdr(), 0xEF000000u);
    QVERIFY(project.getVersion().isNull());
    QVERIFY(project.getBuiltIn());
    QCOMPARE(project.getRefName(), QStringLiteral("OBX MODULE"));
    QCOMPARE(project.getNodeIcon(), QString());
    QVERIFY(!project.isBaseIpModule());
    QCOMPARE(project.getNumberOfIo(), 0);

    const MyObxModule made(0xEF000003, QVersionNumber(2, 1));
    QCOMPARE(made.getModuleType(), QBaseModuleDefs::OBX_MODULE);
    QCOMPARE(made.getAbsoluteAdr(), 0xEF000003u);
    QCOMPARE(made.getVersion(), QVersionNumber(2, 1));
    QVERIFY(made.getBuiltIn());
}

void TestVirtualModules::projectModuleLookups()
{
    MyObxModule project;
    auto* firstVariable = new CountingIo(&project, QBaseIoDefs::TypeVarObj, 0);
    auto* secondVariable = new CountingIo(&project, QBaseIoDefs::TypeVarObj, 1);
    auto* scene = new CountingIo(&project, QBaseIoDefs::TypeSceneObj, 0);
    project.addDynamicIo(firstVariable);
    project.addDynamicIo(secondVariable);
    project.addDynamicIo(scene);

    // Types held, not I/Os.
    QCOMPARE(project.getNumberOfIo(), 2);
    // With a type given, the count is of I/Os: two variables and one scene. The call without a
    // type gives 2 for the same three I/Os, because they are of two types.
    QCOMPARE(project.getNumberOfIo(QBaseIoDefs::TypeVarObj), 2);
    QCOMPARE(project.getNumberOfIo(QBaseIoDefs::TypeSceneObj), 1);
    QCOMPARE(project.getNumberOfIo(QBaseIoDefs::TypeTorIo), 0);
    // An index without a type finds nothing here, even though three I/Os are held; a caller has to
    // name the type.
    QCOMPARE(project.getIo(0), nullptr);
    QCOMPARE(project.getIo(QBaseIoDefs::TypeVarObj, 1), secondVariable);
    QCOMPARE(project.getIo(QBaseIoDefs::TypeSceneObj, 0), scene);
    QCOMPARE(project.getIo(QBaseIoDefs::TypeSceneObj, 5), nullptr);
    QCOMPARE(project.getIo(QBaseIoDefs::TypeVarObj, -1), nullptr);
    QCOMPARE(project.getIo(QBaseIoDefs::TypeTorIo, 0), nullptr);
    // The index counts within the I/O's own type, so the scene is 0 although it was added third.
    QCOMPARE(project.getIoTypeIndex(secondVariable), 1);
    QCOMPARE(project.getIoTypeIndex(scene), 0);
    QCOMPARE(project.getIoTypeIndex(nullptr), -1);

    // Has a held type and the next free variable number, 2, but was never added. The -1 shows that
    // type and number alone do not make an I/O the module's own.
    CountingIo stranger(nullptr, QBaseIoDefs::TypeVarObj, 2);
    QCOMPARE(project.getIoTypeIndex(&stranger), -1);
}

void TestVirtualModules::projectModuleStatusAndBlock()
{
    MyObxModule project;
    project.addDynamicIo(new CountingIo(&project, QBaseIoDefs::TypeVarObj, 0));
    for (const MyZvEnum::StatusType kind : {MyZvEnum::StatusAll, MyZvEnum::StatusInputs, MyZvEnum::StatusKind99})
        QCOMPARE(project.getStatus(kind), MyStatusData());

    // The push carries the module's own address, a held type and a held index, so the empty answer
    // cannot be put down to a mismatch.
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeVarObj);
    push.setAdrAbsolue(project.getAbsoluteAdr());
    push.setIoStatusList({{0, 1}});
    // Set before the push, so that an update which cleared the flag would be noticed.
    project.setAway(true);
    QCOMPARE(project.updateStatus(push), MyStatusData());
    // The pseudo-module is never shown present by a push.
    QVERIFY(project.isAway());

    // Only the module base's block, version 1, built in.
    QCOMPARE(blockOfVirtualModules(project), QByteArray::fromHex("00000001" "00000000" "00000000" "01"));
}

void TestVirtualModules::virtualBaseBlock_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const QByteArray one = QByteArray::fromHex("00000001");
    // Two versions follow each other: four bytes for the virtual base, then the module base's
    // block, which begins with a version of its own.
    QTest::newRow("version 1") << one + BaseBlockOfVirtualModules << QString() << true << int(QDataStream::Ok);
    // The block behind the version is intact, so the refusal and the ReadCorruptData status come
    // from the version number alone.
    QTest::newRow("version 2") << QByteArray::fromHex("00000002") + BaseBlockOfVirtualModules
                               << QStringLiteral("Unexpected version, unable to read param") << false
                               << int(QDataStream::ReadCorruptData);
    // Two bytes cannot fill the four-byte version, so QDataStream itself reports ReadPastEnd.
    QTest::newRow("cut version") << QByteArray::fromHex("0000")
                                 << QStringLiteral("MyBaseVirtualModule : Unable to deSerializeParam version")
                                 << false << int(QDataStream::ReadPastEnd);
}

void TestVirtualModules::virtualBaseBlock()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    VirtualModuleOfVirtualModules module(0xF1000010);
    // Set before the block is written: the bytes must still equal those of a new module, which
    // shows that this address is not serialized.
    module.setParentModuleAdr(0x61000001);
    QCOMPARE(blockOfVirtualModules(module),
             QByteArray::fromHex("00000001") + TestModules::ModuleTestSupport::newBaseBlock());

    // The expected message has to be announced before the call that logs it, and Qt Test fails the
    // test if it never arrives.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    // Fixes the stream format, so that decoding does not follow the default of the Qt library in
    // use.
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    // One column serves both checks: the good block ends in 01 and names a parent, while a refused
    // block leaves the flag clear and the parent at 0.
    QCOMPARE(module.getBuiltIn(), baseRead);
    QCOMPARE(module.getParentModule().first, baseRead ? 0x41000007u : 0u);
    // The stream never carries it.
    QCOMPARE(module.getParentModuleAdr(), 0x61000001u);
    if (baseRead)
        QVERIFY(in.atEnd());
    // The cut row is left out because its stream holds two bytes and can never stand at position
    // 4.
    if (!warning.isEmpty() && status != QDataStream::ReadPastEnd)
        QCOMPARE(in.device()->pos(), qint64(4)); // nothing read past the version
}

void TestVirtualModules::driverWrapper()
{
    // Declared before the driver and the wrapper, so it is destroyed after both, which point to
    // it.
    TestModule lightBus(QBaseModuleDefs::XVEDALO01, 0x66000001, QVersionNumber(3));
    MyBvokIo driver(&lightBus, 4);
    driver.setAddress(0x5A00ABCD);
    driver.setVersion(QVersionNumber(2, 7));
    driver.setIoName(QStringLiteral("Corridor driver"));

    const MyVirtualXbvokioModule wrapper(driver);
    // The type comes from the top byte of the driver's address: 0x5A00ABCD gives 0x5A.
    QCOMPARE(int(wrapper.getModuleType()), 0x5A);
    QCOMPARE(wrapper.getAbsoluteAdr(), 0x5A00ABCDu);
    QCOMPARE(wrapper.getVersion(), QVersionNumber(2, 7));
    QCOMPARE(wrapper.getModuleName(), QStringLiteral("Corridor driver"));
    QCOMPARE(wrapper.getParentModule().second, &lightBus);
    QCOMPARE(wrapper.getNodeIcon(), driver.getNodeIcon(false));
    QVERIFY(!wrapper.isBaseIpModule());
    QVERIFY(wrapper.isUpdatable());
    QVERIFY(wrapper.isStm32Updatable());

    QCOMPARE(wrapper.getNumberOfIo(), 1);
    // The driver has number 4 on its bus but stands at index 0 here, and the wrapper hands out the
    // same object, not a copy.
    QCOMPARE(wrapper.getIo(0), &driver);
    QCOMPARE(wrapper.getIo(1), nullptr);
    QCOMPARE(wrapper.getIo(-1), nullptr);
    QCOMPARE(wrapper.getNumberOfIo(QBaseIoDefs::TypeBvokIo), 1);
    QCOMPARE(wrapper.getNumberOfIo(QBaseIoDefs::TypeDimIo), 0);
    QCOMPARE(wrapper.getIo(QBaseIoDefs::TypeBvokIo, 0), &driver);
    QCOMPARE(wrapper.getIo(QBaseIoDefs::TypeBvokIo, 1), nullptr);
    QCOMPARE(wrapper.getIo(QBaseIoDefs::TypeDimIo, 0), nullptr);
    QCOMPARE(wrapper.getIoTypeIndex(&driver), 0);
    QCOMPARE(wrapper.getIoTypeIndex(lightBus.getIo(0)), -1);
    QCOMPARE(wrapper.getStatus(MyZvEnum::StatusAll), MyStatusData());
    // The module base's own block, naming the light-bus module as parent.
    QCOMPARE(blockOfVirtualModules(wrapper), QByteArray::fromHex("00000001" "66000001" "00000000" "00"));
}

// The .moc include that follows is needed because a Q_OBJECT class is declared in a source file;
// without it the class's meta-object code would be missing at link time.
AMBERVAULT_TEST_APPLESS(TestVirtualModules)
#include "tst_virtualmodules.moc"
