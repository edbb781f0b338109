#include "core/foundation/mylogrepeats.h"
#include "core/io/qout10vio.h"
#include "core/modules/bus/qout10vmodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststatuslist.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

constexpr quint32 ModuleAdrOut10VModule = (quint32(36) << 24) | 0x000456;

MyStatusData makePushOut10VModule(quint32 absoluteAdr, QBaseIoDefs::TypeIo type, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData push;
    push.setType(type);
    push.setAdrAbsolue(absoluteAdr);
    push.setIoStatusList(pairs);
    return push;
}

MyDimIoStatus dimStatus(quint8 level, bool up)
{
    MyDimIoStatus status;
    status.setValue(level);
    status.setDimStat(up ? MyDimIoStatus::DimStates(MyDimIoStatus::DimStateUp) : MyDimIoStatus::DimStates());
    return status;
}

QByteArray qint32sOut10VModule(std::initializer_list<qint32> values)
{
    return TestStreams::written([values](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

// Base block with parent 0x54000001, no child and built-in set.
const QByteArray BaseBlockOut10VModule = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

QOut10VIo* outputOf(const QOut10VModule& module)
{
    return dynamic_cast<QOut10VIo*>(module.getIo(0));
}

} // namespace


class TestOut10VModule : public QObject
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
    void statusUpdate_data();
    void statusUpdate();
    void pushForAnotherModule();
    void statusQuery();
    void paramBlockBytes();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestOut10VModule::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestOut10VModule::initTestCase()
{
    MyDimIoStatus::registerMetaType();
}

void TestOut10VModule::newModule()
{
    const QOut10VModule module(ModuleAdrOut10VModule, QVersionNumber(3, 1));

    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XEXA02);
    QCOMPARE(module.getRefName(), QStringLiteral("XEXA02"));
    QCOMPARE(module.getModuleName(), QStringLiteral("Module XEXA02"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/Out10VIco000"));
    QCOMPARE(QOut10VModule::getMenuIcon(), QStringLiteral(":/Icons/Out10VIco000"));
    QCOMPARE(QOut10VModule::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(!module.isBaseIpModule());
    QVERIFY(!module.isUpdatable());
    QVERIFY(!module.isStm32Updatable());

    const QOut10VIo* output = outputOf(module);
    QVERIFY(output);
    QCOMPARE(output->getModule(), &module);
    QCOMPARE(output->getQBaseIoType(), QBaseIoDefs::TypeOut10VIo);
    QCOMPARE(int(output->getIoNum()), 0);
    QCOMPARE(output->getIoName(), QStringLiteral("0 - 10V"));
    QCOMPARE(output->getImage(0), quint16(7));
    QCOMPARE(output->getImage(1), quint16(24));
    QCOMPARE(output->getIconOff(), QStringLiteral(":/Icons/Out10VIco000"));
    QCOMPARE(output->getIconOn(), QStringLiteral(":/Icons/Out10VIco100"));
    QVERIFY(!output->isInitialStatusReceived());
}

void TestOut10VModule::moduleFromRecord()
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = 0x40;
    record.localAdr = qToLittleEndian(quint16(0x0021));
    record.absoluteAdr = qToLittleEndian(ModuleAdrOut10VModule);
    record.moduleType = qToLittleEndian(quint16(99));
    record.version = qToLittleEndian(quint16(5));
    std::memcpy(record.name, "Hall 0-10", 9);

    const QOut10VModule module(&record, nullptr);
    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XEXA02);
    QCOMPARE(module.getAbsoluteAdr(), ModuleAdrOut10VModule);
    QCOMPARE(module.getLocalAdr(), quint16(0x21));
    QCOMPARE(module.getModuleName(), QStringLiteral("Hall 0-10"));
    QVERIFY(module.isAway());
    QCOMPARE(module.getNumberOfIo(), 1);
    QCOMPARE(module.getIo(0)->getIoName(), QStringLiteral("0 - 10V"));
}

void TestOut10VModule::ioGetters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("found");

    QTest::newRow("any type") << 0 << 0 << 1 << true;
    QTest::newRow("0-10 V output") << 23 << 0 << 1 << true;
    QTest::newRow("0-10 V output, index 1") << 23 << 1 << 1 << false;
    QTest::newRow("0-10 V output, negative") << 23 << -1 << 1 << false;
    QTest::newRow("any type, index 1") << 0 << 1 << 1 << false;
    QTest::newRow("dimmer type") << 3 << 0 << 0 << false;
    QTest::newRow("0-10 V input type") << 21 << 0 << 0 << false;
}

void TestOut10VModule::ioGetters()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(bool, found);

    const QOut10VModule module(ModuleAdrOut10VModule, QVersionNumber(3));
    QCOMPARE(module.getNumberOfIo(), 1);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    QCOMPARE(module.getIo(QBaseIoDefs::TypeIo(type), index), found ? module.getIo(0) : nullptr);
    // Untyped and output getters answer the index alone.
    QCOMPARE(module.getIo(index) != nullptr, index == 0);
    QCOMPARE(module.getOutIo(index), module.getIo(index));
    QVERIFY(!module.getInIo(index));
    QVERIFY(!module.getSensorIo(index));
}

void TestOut10VModule::ioTypeIndex()
{
    const QOut10VModule module(ModuleAdrOut10VModule, QVersionNumber(3));
    const QOut10VModule other(ModuleAdrOut10VModule + 1, QVersionNumber(3));
    const QOut10VIo loose(nullptr, 0);

    QCOMPARE(module.getIoTypeIndex(module.getIo(0)), 0);
    QCOMPARE(module.getIoTypeIndex(other.getIo(0)), -1);
    QCOMPARE(module.getIoTypeIndex(&loose), -1);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
}

void TestOut10VModule::statusUpdate_data()
{
    QTest::addColumn<MyStatusData::IoStatusList>("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<MyStatusData::IoStatusList>("pairs");
    QTest::addColumn<MyStatusData::IoStatusList>("changed");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("warning");

    using List = MyStatusData::IoStatusList;
    const QVariant record = QVariant::fromValue(dimStatus(35, true));
    const QVariant text(QStringLiteral("50"));

    QTest::newRow("level above 100 is capped") << List() << 23 << List{{0, 150}} << List{{0, 150}} << 100 << false
                                               << QString();
    QTest::newRow("level through type 0") << List() << 0 << List{{0, 64}} << List{{0, 64}} << 64 << false
                                          << QString();
    QTest::newRow("repeated level") << List{{0, 40}} << 23 << List{{0, 40}} << List() << 40 << false << QString();
    QTest::newRow("new level") << List{{0, 40}} << 23 << List{{0, 41}} << List{{0, 41}} << 41 << false
                               << QString();
    QTest::newRow("dim direction set") << List() << 23 << List{{1, 3}} << List() << 0 << true << QString();
    QTest::newRow("dim direction cleared") << List{{1, 1}} << 23 << List{{1, 2}} << List() << 0 << false
                                           << QString();
    QTest::newRow("direction then level") << List() << 23 << List{{1, 1}, {0, 20}} << List{{0, 20}} << 20 << true
                                          << QString();
    QTest::newRow("dimmer record") << List() << 23 << List{{0, record}} << List{{0, record}} << 35 << true
                                   << QString();
    QTest::newRow("repeated dimmer record") << List{{0, record}} << 23 << List{{0, record}} << List() << 35
                                            << true << QString();
    QTest::newRow("text value") << List() << 23 << List{{0, text}} << List() << 0 << false
                                << "OU10V Status must be an int or a MyDimIoStatus: instead we have QString";
    QTest::newRow("unsigned value") << List() << 23 << List{{0, QVariant(10u)}} << List() << 0 << false
                                    << "OU10V Status must be an int or a MyDimIoStatus: instead we have uint";
    QTest::newRow("index past the direction") << List() << 23 << List{{2, 10}} << List() << 0 << false
                                              << QString();
    QTest::newRow("negative index") << List() << 23 << List{{-1, 10}} << List() << 0 << false << QString();
    QTest::newRow("type of another I/O") << List() << 3 << List{{0, 10}} << List() << 0 << false << QString();
}

void TestOut10VModule::statusUpdate()
{
    QFETCH(MyStatusData::IoStatusList, before);
    QFETCH(int, type);
    QFETCH(MyStatusData::IoStatusList, pairs);
    QFETCH(MyStatusData::IoStatusList, changed);
    QFETCH(int, level);
    QFETCH(bool, up);
    QFETCH(QString, warning);

    QOut10VModule module(ModuleAdrOut10VModule, QVersionNumber(3));
    if (!before.isEmpty())
        module.updateStatus(makePushOut10VModule(ModuleAdrOut10VModule, QBaseIoDefs::TypeOut10VIo, before));
    module.setAway(true);

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    const MyStatusData result = module.updateStatus(makePushOut10VModule(ModuleAdrOut10VModule, QBaseIoDefs::TypeIo(type), pairs));

    QVERIFY(!module.isAway());
    QCOMPARE(int(result.getType()), type);
    QCOMPARE(result.getAdrAbsolue(), ModuleAdrOut10VModule);
    QCOMPARE(result.getIoStatusList(), changed);
    QCOMPARE(int(outputOf(module)->getStatus()), level);
    QCOMPARE(outputOf(module)->getDimSide(), up);
}

void TestOut10VModule::pushForAnotherModule()
{
    QOut10VModule module(ModuleAdrOut10VModule, QVersionNumber(3));
    module.setAway(true);

    QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    const MyStatusData result =
        module.updateStatus(makePushOut10VModule(ModuleAdrOut10VModule + 1, QBaseIoDefs::TypeOut10VIo, {{0, 80}, {1, 1}}));

    QVERIFY(module.isAway());
    QCOMPARE(result, MyStatusData());
    QVERIFY(!outputOf(module)->isInitialStatusReceived());
    QVERIFY(!outputOf(module)->getDimSide());
    QCOMPARE(int(outputOf(module)->getStatus()), 0);
}

void TestOut10VModule::statusQuery()
{
    QOut10VModule module(ModuleAdrOut10VModule, QVersionNumber(3));
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());

    module.updateStatus(makePushOut10VModule(ModuleAdrOut10VModule, QBaseIoDefs::TypeOut10VIo, {{1, 1}, {0, 55}}));
    MyDimIoStatus expected = dimStatus(55, true);
    const MyStatusData status = module.getStatus(MyZvEnum::StatusAll);
    QCOMPARE(status.getType(), QBaseIoDefs::TypeOut10VIo);
    QCOMPARE(status.getAdrAbsolue(), ModuleAdrOut10VModule);
    QCOMPARE(status.getIoStatusList().size(), 1);
    QCOMPARE(status.getIoStatusList().first().first, 0);
    QVERIFY(status.getIoStatusList().first().second.value<MyDimIoStatus>() == expected);
    QCOMPARE(module.getStatus(MyZvEnum::StatusOutputs), status);
    for (int kind : {1, 4, 8, 97, 101})
        QCOMPARE(module.getStatus(MyZvEnum::StatusType(kind)), MyStatusData());

    outputOf(module)->resetStatus();
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
}

void TestOut10VModule::paramBlockBytes()
{
    QOut10VModule module(ModuleAdrOut10VModule, QVersionNumber(3));
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));

    QDataStream in(qint32sOut10VModule({2}) + BaseBlockOut10VModule);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }),
             qint32sOut10VModule({2}) + BaseBlockOut10VModule);
}

void TestOut10VModule::paramBlockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    QTest::newRow("version 2") << qint32sOut10VModule({2}) + BaseBlockOut10VModule << QString() << true << ok;
    QTest::newRow("older program: base block only")
        << BaseBlockOut10VModule << "QOut10VModule::deSerializeParam : unhandled old version. Rollback." << true << ok;
    QTest::newRow("version 3") << qint32sOut10VModule({3}) + BaseBlockOut10VModule
                               << "QOut10VModule: Unexpected version, unable to read param" << false
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("negative version") << qint32sOut10VModule({-1}) + BaseBlockOut10VModule
                                      << "QOut10VModule: Unexpected version, unable to read param" << false
                                      << int(QDataStream::ReadCorruptData);
    QTest::newRow("version unreadable") << QByteArray("\x00\x02", 2)
                                        << "QOut10VModule : Unable to deSerializeParam version" << false
                                        << int(QDataStream::ReadCorruptData);
}

void TestOut10VModule::paramBlockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    QOut10VModule module(ModuleAdrOut10VModule, QVersionNumber(3));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(module.getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module.getBuiltIn(), baseRead);
    if (baseRead)
        QVERIFY(in.atEnd());
}

AMBERVAULT_TEST_APPLESS(TestOut10VModule)
#include "tst_out10vmodule.moc"
