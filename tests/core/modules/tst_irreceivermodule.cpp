#include "core/foundation/mylogrepeats.h"
#include "core/io/qirio.h"
#include "core/modules/bus/qirmodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststatuslist.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QMetaType>
#include <QtEndian>
#include <QtTest>

#include <cstring>

using EventIrReceiverModule = MyZvEnum::TelecoPushStatusEvent;
using List = MyStatusData::IoStatusList;

namespace {

constexpr quint32 ModuleAdrIrReceiverModule = (quint32(13) << 24) | 0x000321;

MyStatusData makePushIrReceiverModule(quint32 absoluteAdr, QBaseIoDefs::TypeIo type, const List& pairs)
{
    MyStatusData push;
    push.setType(type);
    push.setAdrAbsolue(absoluteAdr);
    push.setIoStatusList(pairs);
    return push;
}

QVariant eventValueIrReceiverModule(MyZvEnum::InputPushStatus status, qint32 key)
{
    return QVariant::fromValue(EventIrReceiverModule(status, key));
}

QByteArray qint32sIrReceiverModule(std::initializer_list<qint32> values)
{
    return TestStreams::written([values](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

// Base block with parent 0x54000001, no child and built-in set.
const QByteArray BaseBlockIrReceiverModule = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

QIrIo* irOf(const QIrModule& module)
{
    return dynamic_cast<QIrIo*>(module.getIo(0));
}

} // namespace


class TestIrReceiverModule : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void newModule();
    void moduleFromRecord();
    void lookups_data();
    void lookups();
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
void TestIrReceiverModule::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestIrReceiverModule::initTestCase()
{
    MyZvEnum::registerMetaTypes();
}

void TestIrReceiverModule::newModule()
{
    const QIrModule module(ModuleAdrIrReceiverModule, QVersionNumber(7, 2));

    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XFOSI01);
    QCOMPARE(module.getRefName(), QStringLiteral("XFOSI01"));
    QCOMPARE(module.getModuleName(), QStringLiteral("Module XFOSI01"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/IrIcoOff"));
    QCOMPARE(QIrModule::getMenuIcon(), QStringLiteral(":/Icons/IrIcoOff"));
    QCOMPARE(QIrModule::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(!module.isBaseIpModule());
    QVERIFY(!module.isUpdatable());
    QVERIFY(!module.isStm32Updatable());
    QVERIFY(!module.isFtpUpdatable());
    QVERIFY(!module.isTcpUpdatable());

    const QIrIo* ir = irOf(module);
    QVERIFY(ir);
    QCOMPARE(ir->getModule(), &module);
    QCOMPARE(ir->getQBaseIoType(), QBaseIoDefs::TypeIrIo);
    QCOMPARE(int(ir->getIoNum()), 0);
    QCOMPARE(ir->getIoName(), QStringLiteral("Ir sensor"));
    QCOMPARE(ir->getImage(0), quint16(0));
    QCOMPARE(ir->getImage(1), quint16(0));
    QCOMPARE(ir->getIconOff(), QStringLiteral(":/Icons/IrIcoOff"));
    QCOMPARE(ir->getIconOn(), QStringLiteral(":/Icons/IrIcoOn"));
}

void TestIrReceiverModule::moduleFromRecord()
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = 0x80;
    record.localAdr = qToLittleEndian(quint16(0x0009));
    record.absoluteAdr = qToLittleEndian(ModuleAdrIrReceiverModule);
    record.moduleType = qToLittleEndian(quint16(99));
    record.version = qToLittleEndian(quint16(7));
    std::memcpy(record.name, "Lounge IR", 9);

    const QIrModule module(&record, nullptr);
    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XFOSI01);
    QCOMPARE(module.getModuleName(), QStringLiteral("Lounge IR"));
    QVERIFY(module.isExpand());
    QVERIFY(!module.isAway());
    QCOMPARE(irOf(module)->getIoName(), QStringLiteral("Ir sensor"));
}

void TestIrReceiverModule::lookups_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("found");

    QTest::newRow("any type") << 0 << 0 << 1 << true;
    QTest::newRow("infrared input") << 9 << 0 << 1 << true;
    QTest::newRow("infrared input, index 1") << 9 << 1 << 1 << false;
    QTest::newRow("infrared input, negative") << 9 << -1 << 1 << false;
    QTest::newRow("push-button type") << 2 << 0 << 0 << false;
    QTest::newRow("emitter type") << 19 << 0 << 0 << false;
}

void TestIrReceiverModule::lookups()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(bool, found);

    const QIrModule module(ModuleAdrIrReceiverModule, QVersionNumber(7));
    QCOMPARE(module.getNumberOfIo(), 1);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    QCOMPARE(module.getIo(QBaseIoDefs::TypeIo(type), index), found ? module.getIo(0) : nullptr);
    QCOMPARE(module.getIo(index) != nullptr, index == 0);
    QCOMPARE(module.getInIo(index), module.getIo(index));
    QVERIFY(!module.getOutIo(index));
    QVERIFY(!module.getSensorIo(index));
}

void TestIrReceiverModule::ioTypeIndex()
{
    const QIrModule module(ModuleAdrIrReceiverModule, QVersionNumber(7));
    const QIrModule other(ModuleAdrIrReceiverModule + 1, QVersionNumber(7));

    QCOMPARE(module.getIoTypeIndex(module.getIo(0)), 0);
    QCOMPARE(module.getIoTypeIndex(other.getIo(0)), -1);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
}

void TestIrReceiverModule::statusUpdate_data()
{
    QTest::addColumn<List>("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<List>("pairs");
    QTest::addColumn<List>("changed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("messages");

    const QVariant shortKey5 = eventValueIrReceiverModule(MyZvEnum::DEB_COURT, 5);
    const QVariant longKey5 = eventValueIrReceiverModule(MyZvEnum::DEB_LONG, 5);
    const QVariant shortKey6 = eventValueIrReceiverModule(MyZvEnum::DEB_COURT, 6);
    const QVariant badKind = QVariant::fromValue(EventIrReceiverModule(MyZvEnum::InputPushStatus(7), 8));

    QTest::newRow("first event") << List() << 9 << List{{0, shortKey5}} << List{{0, shortKey5}} << 5
                                 << QStringList();
    QTest::newRow("through type 0") << List() << 0 << List{{0, shortKey6}} << List{{0, shortKey6}} << 6
                                    << QStringList();
    QTest::newRow("repeated event") << List{{0, shortKey5}} << 9 << List{{0, shortKey5}} << List() << 5
                                    << QStringList();
    QTest::newRow("other push, same key") << List{{0, shortKey5}} << 9 << List{{0, longKey5}}
                                          << List{{0, longKey5}} << 5 << QStringList();
    QTest::newRow("same push, other key") << List{{0, shortKey5}} << 9 << List{{0, shortKey6}}
                                          << List{{0, shortKey6}} << 6 << QStringList();
    QTest::newRow("index 1") << List() << 9 << List{{1, shortKey5}} << List() << 0
                             << QStringList{"io not found 9 1"};
    QTest::newRow("push-button type") << List() << 2 << List{{0, shortKey5}} << List() << 0
                                      << QStringList{"io not found 2 0"};
    QTest::newRow("int value") << List() << 9 << List{{0, QVariant(5)}} << List() << 0
                               << QStringList{"bad QVariant format int"};
    QTest::newRow("text value") << List() << 9 << List{{0, QVariant(QStringLiteral("5"))}} << List() << 0
                                << QStringList{"bad QVariant format QString"};
    QTest::newRow("unauthorised push kind") << List() << 9 << List{{0, badKind}} << List() << 0
                                            << QStringList{"Error: unauthorised push type for input"};
    QTest::newRow("bad pairs around a good one")
        << List() << 9 << List{{3, shortKey5}, {0, QVariant(1)}, {0, shortKey6}} << List{{0, shortKey6}} << 6
        << QStringList{"io not found 9 3", "bad QVariant format int"};
}

void TestIrReceiverModule::statusUpdate()
{
    QFETCH(List, before);
    QFETCH(int, type);
    QFETCH(List, pairs);
    QFETCH(List, changed);
    QFETCH(int, key);
    QFETCH(QStringList, messages);

    QIrModule module(ModuleAdrIrReceiverModule, QVersionNumber(7));
    if (!before.isEmpty())
        module.updateStatus(makePushIrReceiverModule(ModuleAdrIrReceiverModule, QBaseIoDefs::TypeIrIo, before));
    module.setAway(true);

    for (const QString& message : qAsConst(messages))
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    const MyStatusData result = module.updateStatus(makePushIrReceiverModule(ModuleAdrIrReceiverModule, QBaseIoDefs::TypeIo(type), pairs));

    QVERIFY(!module.isAway());
    QCOMPARE(int(result.getType()), type);
    QCOMPARE(result.getAdrAbsolue(), ModuleAdrIrReceiverModule);
    QCOMPARE(result.getIoStatusList(), changed);
    QCOMPARE(irOf(module)->getTelecoPushStatus().second, key);
}

void TestIrReceiverModule::pushForAnotherModule()
{
    QIrModule module(ModuleAdrIrReceiverModule, QVersionNumber(7));
    module.setAway(true);

    QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    const MyStatusData result =
        module.updateStatus(makePushIrReceiverModule(ModuleAdrIrReceiverModule + 1, QBaseIoDefs::TypeIrIo, {{0, eventValueIrReceiverModule(MyZvEnum::DEB_COURT, 3)}}));

    QVERIFY(module.isAway());
    QCOMPARE(result, MyStatusData());
    QVERIFY(!irOf(module)->isInitialStatusReceived());
    QCOMPARE(irOf(module)->getTelecoPushStatus(), EventIrReceiverModule(MyZvEnum::NO_ACTION, 0));
}

void TestIrReceiverModule::statusQuery()
{
    QIrModule module(ModuleAdrIrReceiverModule, QVersionNumber(7));

    // The answer names the module even when it holds no pair.
    MyStatusData empty;
    empty.setAdrAbsolue(ModuleAdrIrReceiverModule);
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), empty);
    QCOMPARE(module.getStatus(MyZvEnum::StatusIrInputs), empty);

    const QVariant value = eventValueIrReceiverModule(MyZvEnum::FIN_LONG, 12);
    module.updateStatus(makePushIrReceiverModule(ModuleAdrIrReceiverModule, QBaseIoDefs::TypeIrIo, {{0, value}}));
    // A remote event alone is no first status: the read-out lists the input
    // only once it has one.
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), empty);
    irOf(module)->setInitialStatus(true);

    for (int kind : {0, 8}) {
        const MyStatusData status = module.getStatus(MyZvEnum::StatusType(kind));
        QCOMPARE(status.getType(), QBaseIoDefs::TypeUnknown);
        QCOMPARE(status.getAdrAbsolue(), ModuleAdrIrReceiverModule);
        QCOMPARE(status.getIoStatusList().size(), 1);
        const QPair<int, QVariant> pair = status.getIoStatusList().first();
        QCOMPARE(pair.first, 0);
        QCOMPARE(pair.second.userType(), QMetaType::type("MyZvEnum::TelecoPushStatusEvent"));
        QCOMPARE(pair.second.value<EventIrReceiverModule>(), EventIrReceiverModule(MyZvEnum::FIN_LONG, 12));
    }
    for (int kind : {1, 2, 4, 16})
        QCOMPARE(module.getStatus(MyZvEnum::StatusType(kind)), empty);

    irOf(module)->resetStatus();
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), empty);
}

void TestIrReceiverModule::paramBlockBytes()
{
    QIrModule module(ModuleAdrIrReceiverModule, QVersionNumber(7));
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));

    QDataStream in(qint32sIrReceiverModule({2}) + BaseBlockIrReceiverModule);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }),
             qint32sIrReceiverModule({2}) + BaseBlockIrReceiverModule);
}

void TestIrReceiverModule::paramBlockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    QTest::newRow("version 2") << qint32sIrReceiverModule({2}) + BaseBlockIrReceiverModule << QString() << true << ok;
    QTest::newRow("older program: base block only")
        << BaseBlockIrReceiverModule << "QIrModule::deSerializeParam : unhandled old version. Rollback." << true << ok;
    QTest::newRow("version 0") << qint32sIrReceiverModule({0, 77}) << "QIrModule::deSerializeParam : unhandled old version. Rollback."
                               << false << ok;
    QTest::newRow("version 4") << qint32sIrReceiverModule({4}) + BaseBlockIrReceiverModule << "QIrModule: Unexpected version, unable to read param"
                               << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("version unreadable") << QByteArray() << "QIrModule : Unable to deSerializeParam version" << false
                                        << int(QDataStream::ReadCorruptData);
}

void TestIrReceiverModule::paramBlockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    QIrModule module(ModuleAdrIrReceiverModule, QVersionNumber(7));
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

AMBERVAULT_TEST_APPLESS(TestIrReceiverModule)
#include "tst_irreceivermodule.moc"
