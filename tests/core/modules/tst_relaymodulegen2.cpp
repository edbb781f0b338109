#include "core/foundation/mylogrepeats.h"
#include "core/io/qtorio.h"
#include "core/modules/bus/myxpeda02module.h"
#include "core/modules/bus/qxpedamodule.h"
#include "core/project/masterrecords.h"
#include "core/status/mytoriostatus.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>

using Pairs = MyStatusData::IoStatusList;

namespace {

const quint32 Address = (quint32(QBaseModuleDefs::XPEDA02) << 24) | 0x000042;

QByteArray hexRelayModuleGen2(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// QBaseModule block: version 1, parent 0x54000003, no child, built-in set.
const char BaseBlockHexRelayModuleGen2[] = "00000001" "54000003" "00000000" "01";

MyStatusData pushRelayModuleGen2(QBaseIoDefs::TypeIo type, quint32 address, const Pairs& pairs)
{
    MyStatusData data;
    data.setType(type);
    data.setAdrAbsolue(address);
    data.setIoStatusList(pairs);
    return data;
}

QStringList texts(const QString& name)
{
    return {name + " : Unable to deSerializeParam version",
            name + "::deSerializeParam : unhandled old version. Rollback.",
            name + ": Unexpected version, unable to read param"};
}

} // namespace

class TestRelayModuleGen2 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void newModule();
    void recordConstructor();
    void updateChecks_data();
    void updateChecks();
    void lookups();
    void status();
    void paramBlockGolden();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestRelayModuleGen2::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestRelayModuleGen2::initTestCase()
{
    MyTorIoStatus::registerMetaType();
}

void TestRelayModuleGen2::newModule()
{
    MyXpeda02Module module(Address, QVersionNumber(5, 1));
    QCOMPARE(int(module.getModuleType()), 106);
    QCOMPARE(module.getRefName(), QStringLiteral("XPEDA02"));
    QCOMPARE(module.getModuleName(), QStringLiteral("Module XPEDA02"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/TorMonOff"));
    QCOMPARE(MyXpeda02Module::getMenuIcon(), QStringLiteral(":/Icons/TorMonOff"));
    QCOMPARE(module.isEnableForMemo(), true);
    QCOMPARE(module.isBaseIpModule(), false);
    QCOMPARE(MyXpeda02Module::getVirtualVersion(), QVersionNumber(255));

    QCOMPARE(module.getNumberOfIo(), 8);
    for (int k = 0; k < 8; ++k) {
        auto* output = dynamic_cast<QTorIo*>(module.getIo(k));
        QVERIFY(output);
        QCOMPARE(int(output->getQBaseIoType()), 1);
        QCOMPARE(int(output->getIoNum()), k);
        QCOMPARE(output->getModule(), &module);
        // Not translated: the model's own text and the number.
        QCOMPARE(output->getIoName(), QStringLiteral("XPEDA02 %1").arg(k + 1));
        QCOMPARE(int(output->getImage(0)), 69);
        QCOMPARE(int(output->getImage(1)), 68);
        QCOMPARE(output->getIconOff(), QStringLiteral(":/Icons/TorMonOff"));
        QCOMPARE(output->getIconOn(), QStringLiteral(":/Icons/TorMonOn"));
        QCOMPARE(output->isHiddenScreen(), false);
    }
    QVERIFY(!module.getIo(8));
}

void TestRelayModuleGen2::recordConstructor()
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.localAdr = qToLittleEndian(quint16(0x0033));
    record.absoluteAdr = qToLittleEndian(Address);
    record.moduleType = qToLittleEndian(quint16(40));
    record.version = qToLittleEndian(quint16(2));
    std::memcpy(record.name, "Boiler room", 11);

    MyXpeda02Module module(&record, nullptr);
    QCOMPARE(int(module.getModuleType()), 106);
    QCOMPARE(module.getModuleName(), QStringLiteral("Boiler room"));
    QCOMPARE(module.getLocalAdr(), quint16(0x0033));
    QCOMPARE(module.getVersion(), QVersionNumber(2));
    QCOMPARE(module.getNumberOfIo(), 8);
}

void TestRelayModuleGen2::updateChecks_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("gen2Stm32");
    QTest::newRow("firmware 1") << QVersionNumber(1) << true;
    QTest::newRow("no version") << QVersionNumber() << true;
    // The answer does not depend on the version, virtual or not.
    QTest::newRow("virtual") << QVersionNumber(255) << true;
}

void TestRelayModuleGen2::updateChecks()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, gen2Stm32);

    MyXpeda02Module gen2(Address, version);
    QCOMPARE(gen2.isStm32Updatable(), gen2Stm32);
    QCOMPARE(gen2.isUpdatable(), false);
    QCOMPARE(gen2.isFtpUpdatable(), false);
    QCOMPARE(gen2.isTcpUpdatable(), false);

    QXpedaModule gen1((quint32(QBaseModuleDefs::XPEDA01) << 24) | 0x42, version);
    QCOMPARE(gen1.isStm32Updatable(), false);
    QCOMPARE(gen1.isUpdatable(), false);
}

void TestRelayModuleGen2::lookups()
{
    MyXpeda02Module module(Address, QVersionNumber(3));
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeUnknown), 8);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeTorIo), 8);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeInputIo), 0);
    QCOMPARE(module.getIo(QBaseIoDefs::TypeTorIo, 7), module.getIo(7));
    QCOMPARE(module.getOutIo(7), module.getIo(7));
    QVERIFY(!module.getIo(QBaseIoDefs::TypeTorIo, 8));
    QVERIFY(!module.getIo(QBaseIoDefs::TypeDimIo, 0));
    QVERIFY(!module.getIo(-1));
    QVERIFY(!module.getOutIo(8));
    QVERIFY(!module.getInIo(0));
    QCOMPARE(module.getIoTypeIndex(module.getIo(5)), 5);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
}

void TestRelayModuleGen2::status()
{
    MyXpeda02Module module(Address, QVersionNumber(3));
    module.setAway(true);

    const MyStatusData answer =
        module.updateStatus(pushRelayModuleGen2(QBaseIoDefs::TypeTorIo, Address, {{7, QVariant(true)}, {8, QVariant(true)}}));
    QCOMPARE(module.isAway(), false);
    QCOMPARE(answer.getIoStatusList(), Pairs({{7, QVariant(true)}}));
    QCOMPARE(module.getIo(7)->getIconStatus(), true);

    const MyStatusData snapshot = module.getStatus(MyZvEnum::StatusOutputs);
    QCOMPARE(int(snapshot.getType()), 0);
    QCOMPARE(snapshot.getAdrAbsolue(), Address);
    QCOMPARE(snapshot.getIoStatusList().size(), 1);
    QCOMPARE(snapshot.getIoStatusList().first().first, 7);
    QCOMPARE(snapshot.getIoStatusList().first().second.value<MyTorIoStatus>().getValue(), true);
    QCOMPARE(module.getStatus(MyZvEnum::StatusInputs), MyStatusData());

    QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    QCOMPARE(module.updateStatus(pushRelayModuleGen2(QBaseIoDefs::TypeTorIo, Address + 1, {{7, QVariant(false)}})),
             MyStatusData());
    QCOMPARE(module.getIo(7)->getIconStatus(), true);
}

void TestRelayModuleGen2::paramBlockGolden()
{
    MyXpeda02Module module(Address, QVersionNumber(3));
    {
        QDataStream in(hexRelayModuleGen2(BaseBlockHexRelayModuleGen2));
        in.setVersion(QDataStream::Qt_5_15);
        module.QBaseModule::deSerializeParam(in);
    }
    // The class's 2, the mono relay base's 2, the family's 2, then the base block.
    const QByteArray bytes = hexRelayModuleGen2("00000002" "00000002" "00000002") + hexRelayModuleGen2(BaseBlockHexRelayModuleGen2);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }), bytes);

    MyXpeda02Module copy(Address, QVersionNumber(3));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    copy.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(copy.getParentModule().first, 0x54000003u);
    QCOMPARE(copy.getBuiltIn(), true);
}

void TestRelayModuleGen2::paramBlockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("left");

    const QStringList own = texts("MyXpeda02Module");
    const QStringList mono = texts("MyXpedaBaseModule");
    const QStringList family = texts("MyTorBaseModule");
    const QByteArray base = hexRelayModuleGen2(BaseBlockHexRelayModuleGen2);
    const QByteArray two = hexRelayModuleGen2("00000002");
    const int ok = QDataStream::Ok;

    // Every layer writes 2: a missing layer shows only where the base's own 1
    // stands, and each layer from there falls back in turn.
    QTest::newRow("current") << two + two + two + base << QStringList() << true << ok << 0;
    QTest::newRow("one layer missing") << two + two + base << QStringList {family.at(1)} << true << ok << 0;
    QTest::newRow("two layers missing") << two + base << QStringList {mono.at(1), family.at(1)} << true << ok << 0;
    QTest::newRow("base block only") << base << QStringList {own.at(1), mono.at(1), family.at(1)} << true << ok
                                     << 0;
    QTest::newRow("version 3") << hexRelayModuleGen2("00000003") + two + two + base << QStringList {own.at(2)}
        << false << int(QDataStream::ReadCorruptData)
                               << 8 + base.size();
    QTest::newRow("family version 9") << two + two + hexRelayModuleGen2("00000009") + base << QStringList {family.at(2)} << false
                                      << int(QDataStream::ReadCorruptData) << base.size();
    QTest::newRow("empty") << QByteArray() << QStringList {own.at(0)} << false << int(QDataStream::ReadCorruptData)
                           << 0;
    QTest::newRow("mono relay version missing") << two << QStringList {mono.at(0)} << false
                                                << int(QDataStream::ReadCorruptData) << 0;
}

void TestRelayModuleGen2::paramBlockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QStringList, warnings);
    QFETCH(bool, baseRead);
    QFETCH(int, status);
    QFETCH(int, left);

    MyXpeda02Module module(Address, QVersionNumber(3));
    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());

    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(int(in.device()->bytesAvailable()), left);
    QCOMPARE(module.getParentModule().first, baseRead ? 0x54000003u : 0u);
    QCOMPARE(module.getBuiltIn(), baseRead);
}

AMBERVAULT_TEST_APPLESS(TestRelayModuleGen2)
#include "tst_relaymodulegen2.moc"
