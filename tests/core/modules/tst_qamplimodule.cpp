#include "core/foundation/mylogrepeats.h"
#include "core/modules/bus/qamplimodule.h"

#include "core/io/qfyroio.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

constexpr quint32 AmpliAdr = (quint32(35) << 24) | 0x000123;

TModule makeRecordQAmpliModule(quint32 absoluteAdr, quint8 graph, const QByteArray& name)
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = graph;
    record.localAdr = qToLittleEndian(quint16(0x0012));
    record.absoluteAdr = qToLittleEndian(absoluteAdr);
    // The class gives the type; the record's own field is not read.
    record.moduleType = qToLittleEndian(quint16(99));
    record.version = qToLittleEndian(quint16(14));
    record.lastIoSerial = 3;
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), 63)));
    return record;
}

MySoundIoStatus soundStatus(int source, quint8 power, double frequency = 0.0)
{
    MySoundIoStatus status;
    status.setSource(MySoundIoStatus::Sources(source));
    status.setPower(power);
    status.setFrequency(frequency);
    return status;
}

QVariant soundValue(int source, quint8 power, double frequency = 0.0)
{
    return QVariant::fromValue(soundStatus(source, power, frequency));
}

MyStatusData makePushQAmpliModule(quint32 absoluteAdr, QBaseIoDefs::TypeIo type, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData push;
    push.setType(type);
    push.setAdrAbsolue(absoluteAdr);
    push.setIoStatusList(pairs);
    return push;
}

QByteArray qint32sQAmpliModule(std::initializer_list<qint32> values)
{
    return TestStreams::written([values](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

// Base block with parent 0x54000001, no child and built-in set.
const QByteArray BaseBlockQAmpliModule = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

} // namespace

class TestQAmpliModule : public QObject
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
    void sourceCycling_data();
    void sourceCycling();
    void whereUsedEmitters();
    void updatable_data();
    void updatable();
    void statusUpdate();
    void statusUpdateSkips_data();
    void statusUpdateSkips();
    void statusQuery();
    void paramBlockBytes();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestQAmpliModule::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestQAmpliModule::initTestCase()
{
    MySoundIoStatus::registerMetaType();
}

void TestQAmpliModule::newModule()
{
    const QAmpliModule module(AmpliAdr, QVersionNumber(14, 2));

    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XSONA01);
    QCOMPARE(module.getAbsoluteAdr(), AmpliAdr);
    QCOMPARE(module.getRefName(), QStringLiteral("XSONA01"));
    QCOMPARE(module.getModuleName(), QStringLiteral("Module XSONA01"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/AmpliIcoOn"));
    QCOMPARE(QAmpliModule::getMenuIcon(), QStringLiteral(":/Icons/AmpliIcoOn"));
    QCOMPARE(QAmpliModule::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(!module.isBaseIpModule());
    QVERIFY(!module.hasAuxSourcesEnabled());

    for (int i = 0; i < 4; ++i) {
        const auto* io = dynamic_cast<QSoundIo*>(module.getIo(i));
        QVERIFY(io);
        QCOMPARE(io->getModule(), &module);
        QCOMPARE(io->getIoName(), QStringLiteral("LS %1").arg(i + 1));
        QCOMPARE(int(io->getIoNum()), i);
        QCOMPARE(io->getImage(0), quint16(142));
        QCOMPARE(io->getImage(1), quint16(143));
        QCOMPARE(io->getIconOff(), QStringLiteral(":/Icons/AmpliIcoOff"));
        QCOMPARE(io->getIconOn(), QStringLiteral(":/Icons/AmpliIcoOn"));
        QCOMPARE(module.getParamConst().getAuxName(i), QStringLiteral("Aux %1").arg(i + 1));
        QVERIFY(!module.getParamConst().getAuxEnable(i));
    }
}

void TestQAmpliModule::moduleFromRecord()
{
    const TModule record = makeRecordQAmpliModule(AmpliAdr, 0x40, "Living amp");
    const QAmpliModule module(&record, nullptr);

    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XSONA01);
    QCOMPARE(module.getAbsoluteAdr(), AmpliAdr);
    QCOMPARE(module.getLocalAdr(), quint16(0x12));
    QCOMPARE(module.getVersion(), QVersionNumber(14));
    QCOMPARE(module.getModuleName(), QStringLiteral("Living amp"));
    QVERIFY(module.isAway());
    QCOMPARE(module.getNumberOfIo(), 4);
    QCOMPARE(module.getIo(3)->getIoName(), QStringLiteral("LS 4"));
}

void TestQAmpliModule::ioGetters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    // List position of the output getIo(type, index) gives, -1 for none.
    QTest::addColumn<int>("expected");

    QTest::newRow("any type, first") << 0 << 0 << 4 << 0;
    QTest::newRow("any type, last") << 0 << 3 << 4 << 3;
    QTest::newRow("sound, 2") << 18 << 2 << 4 << 2;
    QTest::newRow("sound, past the end") << 18 << 4 << 4 << -1;
    QTest::newRow("sound, negative") << 18 << -1 << 4 << -1;
    QTest::newRow("relay type") << 1 << 0 << 0 << -1;
    QTest::newRow("emitter type") << 19 << 1 << 0 << -1;
}

void TestQAmpliModule::ioGetters()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, expected);

    const QAmpliModule module(AmpliAdr, QVersionNumber(14));
    QCOMPARE(module.getNumberOfIo(), 4);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    QBaseIo* const io = module.getIo(QBaseIoDefs::TypeIo(type), index);
    if (expected < 0) {
        QVERIFY(!io);
    } else {
        QVERIFY(io);
        QCOMPARE(io, module.getIo(expected));
        QCOMPARE(module.getIoTypeIndex(io), expected);
    }
    // The untyped and output getters answer the list position alone.
    const bool inList = index >= 0 && index < 4;
    QCOMPARE(module.getIo(index) != nullptr, inList);
    QCOMPARE(module.getOutIo(index), module.getIo(index));
    QVERIFY(!module.getInIo(index));
}

void TestQAmpliModule::ioTypeIndex()
{
    const QAmpliModule module(AmpliAdr, QVersionNumber(14));
    const QAmpliModule other(AmpliAdr + 1, QVersionNumber(14));
    const QFyroIo emitter(nullptr, 0);

    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
    QCOMPARE(module.getIoTypeIndex(other.getIo(1)), -1);
    QTest::ignoreMessage(QtDebugMsg, "Type of Io not handled in QAmpliModule 19");
    QCOMPARE(module.getIoTypeIndex(&emitter), -1);
}

void TestQAmpliModule::sourceCycling_data()
{
    QTest::addColumn<int>("enabledMask");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");

    // Sources 1 and 3 enabled.
    QTest::newRow("1,3 from 0") << 0x0A << 0 << 1 << 4;
    QTest::newRow("1,3 from 1") << 0x0A << 1 << 3 << 4;
    QTest::newRow("1,3 from 2") << 0x0A << 2 << 3 << 1;
    QTest::newRow("1,3 from 3") << 0x0A << 3 << 4 << 1;
    QTest::newRow("1,3 from tuner") << 0x0A << 4 << 1 << 3;
    QTest::newRow("none from 0") << 0x00 << 0 << 4 << 4;
    QTest::newRow("none from 2") << 0x00 << 2 << 4 << 4;
    QTest::newRow("none from tuner") << 0x00 << 4 << 4 << 4;
    QTest::newRow("all from tuner") << 0x0F << 4 << 0 << 3;
    QTest::newRow("all from 0") << 0x0F << 0 << 1 << 4;
    // Values the master never sends stay within the four sources.
    QTest::newRow("all from 9") << 0x0F << 9 << 0 << 3;
    QTest::newRow("all from -3") << 0x0F << -3 << 0 << 4;
}

void TestQAmpliModule::sourceCycling()
{
    QFETCH(int, enabledMask);
    QFETCH(int, current);
    QFETCH(int, next);
    QFETCH(int, previous);

    QAmpliModule module(AmpliAdr, QVersionNumber(14));
    for (int pos = 0; pos < 4; ++pos)
        module.getParamRef().setAuxEnable(pos, enabledMask & (1 << pos));
    QCOMPARE(module.hasAuxSourcesEnabled(), enabledMask != 0);
    QCOMPARE(int(module.getNextSourceAvalable(MySoundIoStatus::Sources(current))), next);
    QCOMPARE(int(module.getPrevSourceAvalable(MySoundIoStatus::Sources(current))), previous);
}

void TestQAmpliModule::whereUsedEmitters()
{
    QAmpliModule module(AmpliAdr, QVersionNumber(14));
    QFyroIo bound(nullptr, 2);
    QFyroIo unbound(nullptr, 3);

    // No source bound yet: a null I/O must not match the empty slots.
    QVERIFY(!module.searchIoInModuleParameter(nullptr));
    QVERIFY(!module.isIoInModuleParameter(nullptr));

    module.getParamRef().setEmitter(2, &bound);
    QCOMPARE(module.searchIoInModuleParameter(&bound), &module);
    QVERIFY(module.isIoInModuleParameter(&bound));
    QVERIFY(!module.searchIoInModuleParameter(&unbound));
    QVERIFY(!module.isIoInModuleParameter(&unbound));
    QVERIFY(!module.searchIoInModuleParameter(module.getIo(2)));
    QVERIFY(!module.searchIoInModuleParameter(nullptr));
}

void TestQAmpliModule::updatable_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("stm32");

    QTest::newRow("no version") << QVersionNumber() << true;
    QTest::newRow("0.4") << QVersionNumber(0, 4) << true;
    QTest::newRow("1.0") << QVersionNumber(1, 0) << false;
    QTest::newRow("5.2") << QVersionNumber(5, 2) << false;
    QTest::newRow("8.9") << QVersionNumber(8, 9) << false;
    QTest::newRow("9.0") << QVersionNumber(9, 0) << true;
    QTest::newRow("12.1") << QVersionNumber(12, 1) << true;
    QTest::newRow("192") << QVersionNumber(192) << true;
    QTest::newRow("virtual 193") << QVersionNumber(193) << false;
    QTest::newRow("virtual 255") << QVersionNumber(255) << false;
    QTest::newRow("256") << QVersionNumber(256) << false;
    QTest::newRow("negative") << QVersionNumber(-1) << false;
}

void TestQAmpliModule::updatable()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, stm32);

    const QAmpliModule module(AmpliAdr, version);
    QCOMPARE(module.isStm32Updatable(), stm32);
    QCOMPARE(module.isUpdatable(), stm32);
    QVERIFY(!module.isFtpUpdatable());
    QVERIFY(!module.isTcpUpdatable());
}

void TestQAmpliModule::statusUpdate()
{
    const TModule record = makeRecordQAmpliModule(AmpliAdr, 0x40, "Amp");
    QAmpliModule module(&record, nullptr);
    QVERIFY(module.isAway());

    const QVariant first = soundValue(1, 40);
    const QVariant third = soundValue(4, 65, 98.2);
    MyStatusData changed = module.updateStatus(
        makePushQAmpliModule(AmpliAdr, QBaseIoDefs::TypeSoundIo, {qMakePair(0, first), qMakePair(2, third)}));

    QVERIFY(!module.isAway());
    QCOMPARE(changed.getType(), QBaseIoDefs::TypeSoundIo);
    QCOMPARE(changed.getAdrAbsolue(), AmpliAdr);
    QCOMPARE(changed.getIoStatusList(), (MyStatusData::IoStatusList{qMakePair(0, first), qMakePair(2, third)}));
    const auto* io0 = static_cast<QSoundIo*>(module.getIo(0));
    const auto* io2 = static_cast<QSoundIo*>(module.getIo(2));
    QVERIFY(io0->getSoundIostatus() == soundStatus(1, 40));
    QVERIFY(io2->getSoundIostatus() == soundStatus(4, 65, 98.2));
    QVERIFY(!module.getIo(1)->isInitialStatusReceived());

    // A push of type 0 reaches the outputs too; only the real change comes back.
    const QVariant louder = soundValue(1, 55);
    changed = module.updateStatus(
        makePushQAmpliModule(AmpliAdr, QBaseIoDefs::TypeUnknown, {qMakePair(0, louder), qMakePair(2, third)}));
    QCOMPARE(changed.getType(), QBaseIoDefs::TypeSoundIo);
    QCOMPARE(changed.getIoStatusList(), (MyStatusData::IoStatusList{qMakePair(0, louder)}));

    // Nothing changed: the empty record.
    module.setAway(true);
    QCOMPARE(module.updateStatus(makePushQAmpliModule(AmpliAdr, QBaseIoDefs::TypeSoundIo, {qMakePair(0, louder)})),
             MyStatusData());
    QVERIFY(!module.isAway());
}

void TestQAmpliModule::statusUpdateSkips_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");

    const QVariant good = soundValue(0, 30);
    QTest::newRow("index past the outputs") << AmpliAdr << 18 << 5 << good << -1 << QString();
    QTest::newRow("negative index") << AmpliAdr << 18 << -1 << good << -1 << QString();
    QTest::newRow("type of another I/O") << AmpliAdr << 19 << 0 << good << -1 << QString();
    QTest::newRow("int value") << AmpliAdr << 18 << 1 << QVariant(30) << int(QtDebugMsg)
                               << "bad QVariant format int";
    QTest::newRow("invalid value") << AmpliAdr << 18 << 1 << QVariant() << int(QtDebugMsg)
                                   << "bad QVariant format ";
    QTest::newRow("other status record") << AmpliAdr << 18 << 1 << QVariant::fromValue(MyStatusData())
                                         << int(QtDebugMsg) << "bad QVariant format MyStatusData";
    QTest::newRow("another module's address") << AmpliAdr + 1 << 18 << 1 << good << int(QtWarningMsg)
                                              << "Wrong absolute address, abort";
}

void TestQAmpliModule::statusUpdateSkips()
{
    QFETCH(quint32, address);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(int, level);
    QFETCH(QString, message);

    QAmpliModule module(AmpliAdr, QVersionNumber(14));
    module.setAway(true);
    if (level >= 0)
        QTest::ignoreMessage(QtMsgType(level), qPrintable(message));
    const MyStatusData changed =
        module.updateStatus(makePushQAmpliModule(address, QBaseIoDefs::TypeIo(type), {qMakePair(index, value)}));

    QCOMPARE(changed, MyStatusData());
    // A push for another module is no sign of life of this one.
    QCOMPARE(module.isAway(), address != AmpliAdr);
    for (int i = 0; i < module.getNumberOfIo(); ++i)
        QVERIFY(!module.getIo(i)->isInitialStatusReceived());
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
}

void TestQAmpliModule::statusQuery()
{
    QAmpliModule module(AmpliAdr, QVersionNumber(14));
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
    QCOMPARE(module.getStatus(MyZvEnum::StatusOutputs), MyStatusData());

    const QVariant second = soundValue(2, 20);
    const QVariant fourth = soundValue(4, 90, 101.4);
    module.updateStatus(makePushQAmpliModule(AmpliAdr, QBaseIoDefs::TypeSoundIo, {qMakePair(3, fourth), qMakePair(1, second)}));

    // In list order, whatever the order of the push.
    const MyStatusData expected = makePushQAmpliModule(AmpliAdr, QBaseIoDefs::TypeSoundIo,
                                           {qMakePair(1, second), qMakePair(3, fourth)});
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), expected);
    QCOMPARE(module.getStatus(MyZvEnum::StatusOutputs), expected);
    for (int kind : {1, 4, 8, 101})
        QCOMPARE(module.getStatus(MyZvEnum::StatusType(kind)), MyStatusData());

    static_cast<QSoundIo*>(module.getIo(1))->resetStatus();
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll).getIoStatusList(),
             (MyStatusData::IoStatusList{qMakePair(3, fourth)}));
}

void TestQAmpliModule::paramBlockBytes()
{
    QAmpliModule module(AmpliAdr, QVersionNumber(14));
    // The auxiliary sources are kept elsewhere in the project file.
    module.getParamRef().setAuxEnable(1, true);
    module.getParamRef().setAuxName(1, QStringLiteral("CD"));
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));

    QDataStream in(BaseBlockQAmpliModule);
    in.setVersion(QDataStream::Qt_5_15);
    module.QBaseModule::deSerializeParam(in);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }),
             qint32sQAmpliModule({2}) + BaseBlockQAmpliModule);
}

void TestQAmpliModule::paramBlockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    QTest::newRow("version 2") << qint32sQAmpliModule({2}) + BaseBlockQAmpliModule << QString() << true << ok;
    QTest::newRow("older program: base block only")
        << BaseBlockQAmpliModule << "QAmpliModule::deSerializeParam : unhandled old version. Rollback." << true << ok;
    QTest::newRow("older program: base version 0")
        << qint32sQAmpliModule({0, 99}) << "QAmpliModule::deSerializeParam : unhandled old version. Rollback." << false << ok;
    QTest::newRow("version 3") << qint32sQAmpliModule({3}) + BaseBlockQAmpliModule << "QAmpliModule: Unexpected version, unable to read param"
                               << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("negative version") << qint32sQAmpliModule({-2}) + BaseBlockQAmpliModule
                                      << "QAmpliModule: Unexpected version, unable to read param" << false
                                      << int(QDataStream::ReadCorruptData);
    QTest::newRow("version unreadable") << QByteArray("\x00\x00\x02", 3)
                                        << "QAmpliModule : Unable to deSerializeParam version" << false
                                        << int(QDataStream::ReadCorruptData);
}

void TestQAmpliModule::paramBlockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    QAmpliModule module(AmpliAdr, QVersionNumber(14));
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
    QCOMPARE(module.getNumberOfIo(), 4);
}

AMBERVAULT_TEST_APPLESS(TestQAmpliModule)
#include "tst_qamplimodule.moc"
