#include "core/modules/qbasemodule.h"

#include "core/io/myanaloginputio.h"
#include "core/io/mybvokio.h"
#include "core/io/myco2io.h"
#include "core/io/mydevicestatusio.h"
#include "core/io/myfanio.h"
#include "core/io/myhumidityio.h"
#include "core/io/myinputtriggerio.h"
#include "core/io/myledindicatorio.h"
#include "core/io/myluxio.h"
#include "core/io/mypercentinputio.h"
#include "core/io/mypressureio.h"
#include "core/io/myrgbwio.h"
#include "core/io/myswingio.h"
#include "core/io/mytorbasictempoio.h"
#include "core/io/mywindio.h"
#include "core/io/myxhumocomboio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qelecio.h"
#include "core/io/qfyroio.h"
#include "core/io/qin10vio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qmovio.h"
#include "core/io/qnepobtio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qoutputc8io.h"
#include "core/io/qpoluio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "testmodule.h"

#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <typeinfo>

using namespace TestModules;
using Defs = QBaseModuleDefs;
using Io = QBaseIoDefs;

namespace {

TModule recordWithLastSerial(quint8 lastIoSerial)
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.absoluteAdr = qToLittleEndian(adr(8, 1));
    record.version = qToLittleEndian(quint16(1));
    record.lastIoSerial = lastIoSerial;
    return record;
}

// The exact class the factory must build for each type; absent types build nothing.
QHash<int, QByteArray> factoryClasses()
{
    return {
        {1, typeid(QTorIo).name()},           {2, typeid(QInputIo).name()},
        {3, typeid(QDimIo).name()},           {6, typeid(QNepoIo).name()},
        {7, typeid(QNepobtIo).name()},        {8, typeid(QTempIo).name()},
        {9, typeid(QIrIo).name()},            {10, typeid(MyLedIndicatorIo).name()},
        {12, typeid(MyXhumoComboIo).name()},  {13, typeid(MyFanIo).name()},
        {15, typeid(QOutputC8Io).name()},     {18, typeid(QSoundIo).name()},
        {19, typeid(QFyroIo).name()},         {21, typeid(QIn10VIo).name()},
        {23, typeid(QOut10VIo).name()},       {24, typeid(QElecIo).name()},
        {25, typeid(QDmxIo).name()},          {29, typeid(QDaliIo).name()},
        {34, typeid(QMovIo).name()},          {36, typeid(MyLuxIo).name()},
        {37, typeid(MyHumidityIo).name()},    {38, typeid(MyPressureIo).name()},
        {39, typeid(MyCo2Io).name()},         {41, typeid(MyWindIo).name()},
        {42, typeid(MyBvokIo).name()},        {46, typeid(MyRgbwIo).name()},
        {52, typeid(MyTorBasicTempoIo).name()}, {53, typeid(MyInputTriggerIo).name()},
        {54, typeid(MySwingIo).name()},       {55, typeid(MyDeviceStatusIo).name()},
        {56, typeid(MyPercentInputIo).name()}, {57, typeid(MyAnalogInputIo).name()},
        {60, typeid(QPoluIo).name()},
    };
}

} // namespace

class TestDynamicIos : public QObject
{
    Q_OBJECT

private slots:
    void factoryTable_data();
    void factoryTable();
    void factoryOutsideTable_data();
    void factoryOutsideTable();
    void temporisedRelayDelay();
    void lastSerialFollowsCreation_data();
    void lastSerialFollowsCreation();

    void addTwiceListsOnce();
    void hasAndCount();
    void flattenedInTypeOrder();
    void deleteRules();
    void deleteListForm();
};

void TestDynamicIos::factoryTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("className");

    const QHash<int, QByteArray> classes = factoryClasses();
    for (int type = 0; type <= 61; ++type)
        QTest::addRow("type %d", type) << type << classes.value(type);
}

void TestDynamicIos::factoryTable()
{
    QFETCH(int, type);
    QFETCH(QByteArray, className);

    TestModule module(Defs::XWIKA01, adr(8, 1), QVersionNumber(1));
    QBaseIo* io = module.createDynamicIo(Io::TypeIo(type), 7);

    if (className.isEmpty()) {
        QVERIFY(!io);
        QVERIFY(module.getDynamicIosConst().isEmpty());
        return;
    }
    QVERIFY(io);
    QCOMPARE(QByteArray(typeid(*io).name()), className);
    QCOMPARE(int(io->getQBaseIoType()), type);
    QCOMPARE(io->getModule(), static_cast<QBaseModule*>(&module));
    QCOMPARE(io->getExtendedAddr() & 0xFFFFFF, Q_UINT64_C(7));
    QVERIFY(io->isDynamicIo());
    QCOMPARE(module.getDynamicIosConst().value(Io::TypeIo(type)), QList<QBaseIo*> {io});
    QVERIFY(module.hasDynamicIo(io));
}

void TestDynamicIos::factoryOutsideTable_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("dummy 11") << 11;
    QTest::newRow("cloud notification 61") << 61;
    QTest::newRow("cloud status 62") << 62;
    QTest::newRow("zone 68") << 68;
    QTest::newRow("255") << 255;
}

void TestDynamicIos::factoryOutsideTable()
{
    QFETCH(int, type);
    const TModule record = recordWithLastSerial(2);
    TestModule module(Defs::XWIKA01, &record, nullptr);
    module.createDynamicIo(Io::TypeDimIo, 1);

    QVERIFY(!module.createDynamicIo(Io::TypeIo(type), 40));
    QCOMPARE(module.getDynamicIosConst().keys(), QList<Io::TypeIo> {Io::TypeDimIo});
    QCOMPARE(module.getFlattenedDynamicIosCount(), 1);
    QCOMPARE(module.getLastIoSerial(), 2u);
}

void TestDynamicIos::temporisedRelayDelay()
{
    TestModule module(Defs::XWIKA01, adr(8, 1), QVersionNumber(1));
    auto* relay = dynamic_cast<MyTorBasicTempoIo*>(module.createDynamicIo(Io::TypeTorBasicTempoIo, 0));
    QVERIFY(relay);
    QCOMPARE(relay->getFixedTempoVal(), 1);
}

void TestDynamicIos::lastSerialFollowsCreation_data()
{
    QTest::addColumn<int>("recordSerial");
    QTest::addColumn<quint32>("created");
    QTest::addColumn<quint32>("expected");

    QTest::newRow("raised from below") << 2 << 5u << 5u;
    QTest::newRow("equal stays") << 5 << 5u << 5u;
    QTest::newRow("never lowered") << 9 << 5u << 9u;
    QTest::newRow("from zero") << 0 << 1u << 1u;
}

void TestDynamicIos::lastSerialFollowsCreation()
{
    QFETCH(int, recordSerial);
    QFETCH(quint32, created);
    QFETCH(quint32, expected);

    const TModule record = recordWithLastSerial(quint8(recordSerial));
    TestModule module(Defs::XWIKA01, &record, nullptr);
    QBaseIo* io = module.createDynamicIo(Io::TypeDimIo, created);
    QVERIFY(dynamic_cast<QDimIo*>(io));
    QCOMPARE(module.getLastIoSerial(), expected);
    QCOMPARE(module.getDynamicIosCount(Io::TypeDimIo), 1);
}

void TestDynamicIos::addTwiceListsOnce()
{
    TestModule module(Defs::XWIKA01, adr(8, 1), QVersionNumber(1));
    QBaseIo* io = module.createDynamicIo(Io::TypeTorIo, 3);
    module.addDynamicIo(io);
    QCOMPARE(module.getDynamicIosCount(Io::TypeTorIo), 1);

    QCOMPARE(module.takeDynamicIo(io), io);
    QVERIFY(module.getDynamicIosConst().contains(Io::TypeTorIo));
    QCOMPARE(module.getDynamicIosCount(Io::TypeTorIo), 0);
    QVERIFY(!module.hasDynamicIo(io));

    // Taking it again hands it back and changes nothing.
    QCOMPARE(module.takeDynamicIo(io), io);
    QCOMPARE(module.getDynamicIosConst().size(), 1);
    QCOMPARE(module.getFlattenedDynamicIosCount(), 0);
    delete io;
}

void TestDynamicIos::hasAndCount()
{
    TestModule module(Defs::XWIKA01, adr(8, 1), QVersionNumber(1), 1);
    TestModule other(Defs::XWIKA01, adr(8, 2), QVersionNumber(1));
    QBaseIo* a = module.createDynamicIo(Io::TypeDimIo, 1);
    QBaseIo* b = module.createDynamicIo(Io::TypeDimIo, 2);
    QBaseIo* foreign = other.createDynamicIo(Io::TypeDimIo, 1);

    QVERIFY(module.hasDynamicIo(a));
    QVERIFY(module.hasDynamicIo(b));
    QVERIFY(!module.hasDynamicIo(foreign));
    QVERIFY(!module.hasDynamicIo(module.fixedIo(0))); // fixed, not dynamic
    QVERIFY(!module.hasDynamicIo(nullptr));
    QCOMPARE(module.getDynamicIosCount(Io::TypeDimIo), 2);
    QCOMPARE(module.getDynamicIosCount(Io::TypeTorIo), 0);
    QVERIFY(!module.getDynamicIosConst().contains(Io::TypeTorIo)); // counting adds no entry
}

void TestDynamicIos::flattenedInTypeOrder()
{
    TestModule module(Defs::XWIKA01, adr(8, 1), QVersionNumber(1));
    QBaseIo* sensor = module.createDynamicIo(Io::TypeTempIo, 1);
    QBaseIo* relay1 = module.createDynamicIo(Io::TypeTorIo, 2);
    QBaseIo* dimmer = module.createDynamicIo(Io::TypeDimIo, 3);
    QBaseIo* relay2 = module.createDynamicIo(Io::TypeTorIo, 4);

    QCOMPARE(module.getFlattenedDynamicIos(), (QList<QBaseIo*> {relay1, relay2, dimmer, sensor}));
    QCOMPARE(module.getFlattenedDynamicIosCount(), 4);

    // An emptied type keeps its entry but adds nothing to the flat list.
    module.delDynamicIo(dimmer);
    QCOMPARE(module.getFlattenedDynamicIos(), (QList<QBaseIo*> {relay1, relay2, sensor}));
    QCOMPARE(module.getFlattenedDynamicIosCount(), 3);
}

void TestDynamicIos::deleteRules()
{
    int deaths = 0;
    const TModule record = recordWithLastSerial(0);
    TestModule module(Defs::XWIKA01, &record, nullptr);
    auto* io = new CountingIo(&module, Io::TypeDimIo, 4, &deaths);
    module.addDynamicIo(io);

    module.delDynamicIo(io);
    QCOMPARE(deaths, 1);
    QCOMPARE(module.getDynamicIosCount(Io::TypeDimIo), 0);
    QVERIFY(module.getDynamicIosConst().contains(Io::TypeDimIo));
    QCOMPARE(module.getLastIoSerial(), 4u); // deleting never gives a serial back

    module.delDynamicIo(static_cast<QBaseIo*>(nullptr));

    // Not held as dynamic (taken out earlier): the caller still owns it.
    auto* taken = new CountingIo(&module, Io::TypeDimIo, 5, &deaths);
    module.addDynamicIo(taken);
    module.takeDynamicIo(taken);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^IO is not a dynamic IO of this module, not deleted"));
    module.delDynamicIo(taken);
    QCOMPARE(deaths, 1);
    delete taken;
    QCOMPARE(deaths, 2);
}

void TestDynamicIos::deleteListForm()
{
    int deaths = 0;
    TestModule module(Defs::XWIKA01, adr(8, 1), QVersionNumber(1));
    auto* a = new CountingIo(&module, Io::TypeTorIo, 1, &deaths);
    auto* b = new CountingIo(&module, Io::TypeDimIo, 2, &deaths);
    auto* kept = new CountingIo(&module, Io::TypeDimIo, 3, &deaths);
    module.addDynamicIo(QList<QBaseIo*> {a, b, kept});

    module.delDynamicIo(QList<QBaseIo*> {a, nullptr, b});
    QCOMPARE(deaths, 2);
    QCOMPARE(module.getFlattenedDynamicIos(), QList<QBaseIo*> {kept});
}

AMBERVAULT_TEST_APPLESS(TestDynamicIos)
#include "tst_dynamicios.moc"
