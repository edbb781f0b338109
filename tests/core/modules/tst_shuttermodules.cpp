#include "core/foundation/mylogrepeats.h"
#include "core/modules/bus/qnepobtmodule.h"
#include "core/modules/bus/qnepomodule.h"
#include "core/modules/bus/qwikavmodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

using Defs = QBaseModuleDefs;
using Nepo = MyZvEnum::NepoOutputStatus;

namespace {

enum ModelShutterModules { Nepo4, Wikav, Nepobt };

quint8 typeOfShutterModules(ModelShutterModules model)
{
    switch (model) {
    case Nepo4:
        return Defs::XNEPO01;
    case Wikav:
        return Defs::XWIKA02;
    case Nepobt:
        return Defs::RIVIZOZ01;
    }
    return 0;
}

quint32 adrOfShutterModules(ModelShutterModules model)
{
    return (quint32(typeOfShutterModules(model)) << 24) | 0x00ABCD;
}

std::unique_ptr<QBaseModule> makeShutterModules(ModelShutterModules model, const QVersionNumber& version = QVersionNumber(12))
{
    switch (model) {
    case Nepo4:
        return std::make_unique<QNepoModule>(adrOfShutterModules(model), version);
    case Wikav:
        return std::make_unique<QWikavModule>(adrOfShutterModules(model), version);
    case Nepobt:
        return std::make_unique<QNepobtModule>(adrOfShutterModules(model), version);
    }
    return nullptr;
}

TModule makeRecordShutterModules(quint32 absoluteAdr, const QByteArray& name)
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = 0x40;
    record.localAdr = qToLittleEndian(quint16(0x0021));
    record.absoluteAdr = qToLittleEndian(absoluteAdr);
    // The class gives the type; the record's own field is not read.
    record.moduleType = qToLittleEndian(quint16(99));
    record.version = qToLittleEndian(quint16(7));
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), 63)));
    return record;
}

// The state of a shutter I/O of any of the three kinds, -1 for another I/O.
int shutterState(const QBaseIo* io)
{
    if (const auto* nepo = dynamic_cast<const QNepoIo*>(io))
        return int(nepo->getNepoIoStatus());
    if (const auto* nepobt = dynamic_cast<const QNepobtIo*>(io))
        return int(nepobt->getNepobtIoStatus());
    return -1;
}

QVariant state(Nepo value)
{
    return QVariant::fromValue(value);
}

MyStatusData makePushShutterModules(quint32 absoluteAdr, int type, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeIo(type));
    push.setAdrAbsolue(absoluteAdr);
    push.setIoStatusList(pairs);
    return push;
}

QByteArray qint32sShutterModules(std::initializer_list<qint32> values)
{
    return TestStreams::written([values](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

// Base block with parent 0x54000001, no child and built-in set.
const QByteArray BaseBlockShutterModules = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

} // namespace

Q_DECLARE_METATYPE(ModelShutterModules)

class TestShutterModules : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void newModule_data();
    void newModule();
    void moduleFromRecord_data();
    void moduleFromRecord();
    void ioGetters_data();
    void ioGetters();
    void ioTypeIndex();
    void nepobtParams();
    void statusUpdate_data();
    void statusUpdate();
    void statusKeepsDirection();
    void statusUpdateSkips_data();
    void statusUpdateSkips();
    void statusQuery_data();
    void statusQuery();
    void paramBlockBytes();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestShutterModules::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestShutterModules::initTestCase()
{
    MyZvEnum::registerMetaTypes();
}

void TestShutterModules::newModule_data()
{
    QTest::addColumn<ModelShutterModules>("model");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("ioType");
    QTest::addColumn<QString>("refName");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("nodeIcon");
    QTest::addColumn<QString>("iconOff");
    QTest::addColumn<QString>("iconOn");
    QTest::addColumn<bool>("enableForMemo");

    QTest::newRow("XNEPO01") << Nepo4 << 4 << 6 << "XNEPO01"
                             << QStringList{"Shutter NEPO 1", "Shutter NEPO 2", "Shutter NEPO 3", "Shutter NEPO 4"}
                             << ":/Icons/NepoIcoUp" << ":/Icons/NepoIcoOff" << ":/Icons/NepoIcoUp" << false;
    QTest::newRow("XWIKA02") << Wikav << 2 << 6 << "XWIKA02" << QStringList{"Shutter WIKAV 1", "Shutter WIKAV 2"}
                             << ":/Icons/WikavIcoUp" << ":/Icons/WikavIcoUp" << ":/Icons/WikavIcoDown" << true;
    QTest::newRow("RIVIZOZ01") << Nepobt << 1 << 7 << "RIVIZOZ01" << QStringList{"Shutter NEPO BT"}
                               << ":/Icons/NepobtIcoUp" << ":/Icons/NepobtIcoDown" << ":/Icons/NepobtIcoUp" << false;
}

void TestShutterModules::newModule()
{
    QFETCH(ModelShutterModules, model);
    QFETCH(int, count);
    QFETCH(int, ioType);
    QFETCH(QString, refName);
    QFETCH(QStringList, names);
    QFETCH(QString, nodeIcon);
    QFETCH(QString, iconOff);
    QFETCH(QString, iconOn);
    QFETCH(bool, enableForMemo);

    const auto module = makeShutterModules(model);
    QCOMPARE(int(module->getModuleType()), int(typeOfShutterModules(model)));
    QCOMPARE(module->getAbsoluteAdr(), adrOfShutterModules(model));
    QCOMPARE(module->getRefName(), refName);
    QCOMPARE(module->getModuleName(), QStringLiteral("Module ") + refName);
    QCOMPARE(module->getNodeIcon(), nodeIcon);
    QCOMPARE(module->isEnableForMemo(), enableForMemo);
    QVERIFY(!module->isBaseIpModule());
    QVERIFY(!module->isUpdatable());
    QVERIFY(!module->isStm32Updatable());
    QCOMPARE(module->getNumberOfIo(), count);

    for (int i = 0; i < count; ++i) {
        const QBaseIo* io = module->getIo(i);
        QVERIFY(io);
        QCOMPARE(io->getModule(), module.get());
        QCOMPARE(int(io->getQBaseIoType()), ioType);
        QCOMPARE(int(io->getIoNum()), i);
        QCOMPARE(io->getIoName(), names.at(i));
        QCOMPARE(io->getImage(0), quint16(0));
        QCOMPARE(io->getImage(1), quint16(23));
        QCOMPARE(io->getIconOff(), iconOff);
        QCOMPARE(io->getIconOn(), iconOn);
        QCOMPARE(shutterState(io), int(MyZvEnum::NepoStopped));
        QVERIFY(!io->isInitialStatusReceived());
    }

    QCOMPARE(QNepoModule::getMenuIcon(), QStringLiteral(":/Icons/NepoIcoUp"));
    QCOMPARE(QWikavModule::getMenuIcon(), QStringLiteral(":/Icons/WikavIcoUp"));
    QCOMPARE(QNepobtModule::getMenuIcon(), QStringLiteral(":/Icons/NepobtIcoUp"));
    QCOMPARE(QNepoModule::getVirtualVersion(), QVersionNumber(255));
    QCOMPARE(QWikavModule::getVirtualVersion(), QVersionNumber(255));
    QCOMPARE(QNepobtModule::getVirtualVersion(), QVersionNumber(255));
}

void TestShutterModules::moduleFromRecord_data()
{
    QTest::addColumn<ModelShutterModules>("model");
    QTest::newRow("XNEPO01") << Nepo4;
    QTest::newRow("XWIKA02") << Wikav;
    QTest::newRow("RIVIZOZ01") << Nepobt;
}

void TestShutterModules::moduleFromRecord()
{
    QFETCH(ModelShutterModules, model);

    const TModule record = makeRecordShutterModules(adrOfShutterModules(model), "Blinds");
    std::unique_ptr<QBaseModule> module;
    switch (model) {
    case Nepo4:
        module = std::make_unique<QNepoModule>(&record, nullptr);
        break;
    case Wikav:
        module = std::make_unique<QWikavModule>(&record, nullptr);
        break;
    case Nepobt:
        module = std::make_unique<QNepobtModule>(&record, nullptr);
        break;
    }
    QCOMPARE(int(module->getModuleType()), int(typeOfShutterModules(model)));
    QCOMPARE(module->getAbsoluteAdr(), adrOfShutterModules(model));
    QCOMPARE(module->getLocalAdr(), quint16(0x21));
    QCOMPARE(module->getModuleName(), QStringLiteral("Blinds"));
    QVERIFY(module->isAway());
    QVERIFY(module->getIo(module->getNumberOfIo() - 1));
    QCOMPARE(module->isEnableForMemo(), model == Wikav);
}

void TestShutterModules::ioGetters_data()
{
    QTest::addColumn<ModelShutterModules>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    // I/O number getIo(type, index) gives, -1 for none.
    QTest::addColumn<int>("expected");

    QTest::newRow("nepo any 0") << Nepo4 << 0 << 0 << 4 << 0;
    QTest::newRow("nepo any 3") << Nepo4 << 0 << 3 << 4 << 3;
    QTest::newRow("nepo shutter 2") << Nepo4 << 6 << 2 << 4 << 2;
    QTest::newRow("nepo shutter 4") << Nepo4 << 6 << 4 << 4 << -1;
    QTest::newRow("nepo shutter -1") << Nepo4 << 6 << -1 << 4 << -1;
    QTest::newRow("nepo low-voltage type") << Nepo4 << 7 << 0 << 0 << -1;
    QTest::newRow("nepo relay type") << Nepo4 << 1 << 0 << 0 << -1;
    QTest::newRow("wikav any 1") << Wikav << 0 << 1 << 2 << 1;
    QTest::newRow("wikav shutter 1") << Wikav << 6 << 1 << 2 << 1;
    QTest::newRow("wikav shutter 2") << Wikav << 6 << 2 << 2 << -1;
    QTest::newRow("wikav low-voltage type") << Wikav << 7 << 0 << 0 << -1;
    QTest::newRow("nepobt any 0") << Nepobt << 0 << 0 << 1 << 0;
    QTest::newRow("nepobt low-voltage 0") << Nepobt << 7 << 0 << 1 << 0;
    QTest::newRow("nepobt low-voltage 1") << Nepobt << 7 << 1 << 1 << -1;
    QTest::newRow("nepobt shutter type") << Nepobt << 6 << 0 << 0 << -1;
    QTest::newRow("nepobt any -1") << Nepobt << 0 << -1 << 1 << -1;
}

void TestShutterModules::ioGetters()
{
    QFETCH(ModelShutterModules, model);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, expected);

    const auto module = makeShutterModules(model);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    const QBaseIo* io = module->getIo(QBaseIoDefs::TypeIo(type), index);
    if (expected < 0) {
        QVERIFY(!io);
    } else {
        QVERIFY(io);
        QCOMPARE(int(io->getIoNum()), expected);
        QCOMPARE(io, module->getIo(expected));
    }
    const bool inRange = index >= 0 && index < module->getNumberOfIo();
    QCOMPARE(module->getIo(index) != nullptr, inRange);
    QCOMPARE(module->getOutIo(index), module->getIo(index));
    QVERIFY(!module->getInIo(index));
}

void TestShutterModules::ioTypeIndex()
{
    QNepoModule nepo(adrOfShutterModules(Nepo4), QVersionNumber(12));
    QWikavModule wikav(adrOfShutterModules(Wikav), QVersionNumber(12));
    QNepobtModule nepobt(adrOfShutterModules(Nepobt), QVersionNumber(12));

    for (int i = 0; i < 4; ++i)
        QCOMPARE(nepo.getIoTypeIndex(nepo.getIo(i)), i);
    QCOMPARE(wikav.getIoTypeIndex(wikav.getIo(1)), 1);
    QCOMPARE(nepobt.getIoTypeIndex(nepobt.getIo(0)), 0);

    // The four- and two-channel models answer the I/O's number, for their own
    // shutters only.
    QCOMPARE(wikav.getIoTypeIndex(nepo.getIo(3)), -1);
    QCOMPARE(wikav.getIoTypeIndex(nepo.getIo(1)), -1);
    QCOMPARE(nepo.getIoTypeIndex(nepobt.getIo(0)), -1);
    QCOMPARE(nepo.getIoTypeIndex(QNepoModule(adrOfShutterModules(Nepo4) + 1, QVersionNumber(12)).getIo(2)), -1);
    QCOMPARE(nepobt.getIoTypeIndex(nepo.getIo(0)), -1);
    QCOMPARE(nepobt.getIoTypeIndex(QNepobtModule(adrOfShutterModules(Nepobt) + 1, QVersionNumber(12)).getIo(0)), -1);

    QCOMPARE(nepo.getIoTypeIndex(nullptr), -1);
    QCOMPARE(wikav.getIoTypeIndex(nullptr), -1);
    QCOMPARE(nepobt.getIoTypeIndex(nullptr), -1);
}

void TestShutterModules::nepobtParams()
{
    QNepobtModule module(adrOfShutterModules(Nepobt), QVersionNumber(12));
    const QParamNepobt& param = module.getParamConst();
    QCOMPARE(param.getUpTimeout(), quint16(300));
    QCOMPARE(param.getDownTimeout(), quint16(300));
    QCOMPARE(param.getSensitivity(), quint8(5));
    QCOMPARE(param.getVoltage(), quint8(24));
    QCOMPARE(param.getWatt(), quint8(60));
    QVERIFY(!param.getRetourHaut());
    QVERIFY(!param.getRetourBas());
    QVERIFY(!param.getNoIntensityCheck());

    module.getParamRef().setTimeUp(120);
    QCOMPARE(module.getParamConst().getUpTimeout(), quint16(120));
    // The motor settings are not part of the parameter block.
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }),
             TestStreams::written([](QDataStream& out) {
                 QNepobtModule(adrOfShutterModules(Nepobt), QVersionNumber(12)).serializeParam(out);
             }));
}

void TestShutterModules::statusUpdate_data()
{
    QTest::addColumn<ModelShutterModules>("model");
    QTest::addColumn<int>("type");

    QTest::newRow("nepo, shutter type") << Nepo4 << 6;
    QTest::newRow("wikav, shutter type") << Wikav << 6;
    QTest::newRow("wikav, any type") << Wikav << 0;
    QTest::newRow("nepobt, low-voltage type") << Nepobt << 7;
    QTest::newRow("nepobt, any type") << Nepobt << 0;
}

void TestShutterModules::statusUpdate()
{
    QFETCH(ModelShutterModules, model);
    QFETCH(int, type);

    const auto module = makeShutterModules(model);
    module->setAway(true);

    const MyStatusData::IoStatusList pairs {qMakePair(0, state(MyZvEnum::NepoGoingUp)),
                                            qMakePair(5, state(MyZvEnum::NepoUp))};
    MyStatusData changed = module->updateStatus(makePushShutterModules(adrOfShutterModules(model), type, pairs));

    QVERIFY(!module->isAway());
    QCOMPARE(int(changed.getType()), type);
    QCOMPARE(changed.getAdrAbsolue(), adrOfShutterModules(model));
    // Number 5 finds no shutter and is dropped silently.
    QCOMPARE(changed.getIoStatusList(), MyStatusData::IoStatusList {pairs.first()});
    QCOMPARE(shutterState(module->getIo(0)), int(MyZvEnum::NepoGoingUp));
    QVERIFY(module->getIo(0)->isInitialStatusReceived());
    QCOMPARE(module->getIo(0)->getLabelStatus(), QStringLiteral("Going up"));

    // The same push again: the record keeps type and address, with no pair.
    changed = module->updateStatus(makePushShutterModules(adrOfShutterModules(model), type, pairs));
    QCOMPARE(int(changed.getType()), type);
    QCOMPARE(changed.getAdrAbsolue(), adrOfShutterModules(model));
    QVERIFY(changed.getIoStatusList().isEmpty());
}

void TestShutterModules::statusKeepsDirection()
{
    QNepoModule module(adrOfShutterModules(Nepo4), QVersionNumber(12));
    const QVariant stopped = state(MyZvEnum::NepoStopped);
    const QVariant down = state(MyZvEnum::NepoGoingDown);

    module.updateStatus(makePushShutterModules(adrOfShutterModules(Nepo4), 6, {qMakePair(1, down), qMakePair(2, state(MyZvEnum::NepoGoingUp))}));
    const MyStatusData changed =
        module.updateStatus(makePushShutterModules(adrOfShutterModules(Nepo4), 6, {qMakePair(1, stopped), qMakePair(2, stopped)}));
    QCOMPARE(changed.getIoStatusList(), (MyStatusData::IoStatusList {qMakePair(1, stopped), qMakePair(2, stopped)}));
    QCOMPARE(shutterState(module.getIo(1)), int(MyZvEnum::NepoDown));
    QCOMPARE(shutterState(module.getIo(2)), int(MyZvEnum::NepoUp));
    QCOMPARE(module.getIo(1)->getLabelStatus(), QStringLiteral("Down"));

    // A second stop changes nothing.
    QVERIFY(module.updateStatus(makePushShutterModules(adrOfShutterModules(Nepo4), 6, {qMakePair(1, stopped)})).getIoStatusList().isEmpty());
    QCOMPARE(shutterState(module.getIo(1)), int(MyZvEnum::NepoDown));
}

void TestShutterModules::statusUpdateSkips_data()
{
    QTest::addColumn<ModelShutterModules>("model");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");
    // Whether the answer still carries the push's type and the address.
    QTest::addColumn<bool>("addressed");

    const QVariant up = state(MyZvEnum::NepoGoingUp);
    const int debug = int(QtDebugMsg);
    QTest::newRow("nepo refuses type 0") << Nepo4 << adrOfShutterModules(Nepo4) << 0 << 0 << up << debug
                                         << " status not handled 0" << true;
    QTest::newRow("nepo int value") << Nepo4 << adrOfShutterModules(Nepo4) << 6 << 1 << QVariant(2) << debug
                                    << "bad QVariant format int" << true;
    QTest::newRow("wikav int value") << Wikav << adrOfShutterModules(Wikav) << 6 << 1 << QVariant(2) << debug
                                     << "bad QVariant format int" << true;
    QTest::newRow("nepobt invalid value") << Nepobt << adrOfShutterModules(Nepobt) << 7 << 0 << QVariant() << debug
                                          << "bad QVariant format " << true;
    QTest::newRow("nepobt other enum") << Nepobt << adrOfShutterModules(Nepobt) << 7 << 0
                                       << QVariant::fromValue(MyZvEnum::StatusAll) << debug
                                       << "bad QVariant format MyZvEnum::StatusType" << true;
    QTest::newRow("nepo past the outputs") << Nepo4 << adrOfShutterModules(Nepo4) << 6 << 4 << up << -1 << QString() << true;
    QTest::newRow("wikav negative") << Wikav << adrOfShutterModules(Wikav) << 6 << -1 << up << -1 << QString() << true;
    QTest::newRow("nepobt shutter type") << Nepobt << adrOfShutterModules(Nepobt) << 6 << 0 << up << -1 << QString() << true;
    QTest::newRow("nepo another module") << Nepo4 << adrOfShutterModules(Nepo4) + 1 << 6 << 0 << up << int(QtWarningMsg)
                                         << "Wrong absolute address, abort" << false;
    QTest::newRow("nepobt another module") << Nepobt << adrOfShutterModules(Wikav) << 7 << 0 << up << int(QtWarningMsg)
                                           << "Wrong absolute address, abort" << false;
}

void TestShutterModules::statusUpdateSkips()
{
    QFETCH(ModelShutterModules, model);
    QFETCH(quint32, address);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(int, level);
    QFETCH(QString, message);
    QFETCH(bool, addressed);

    const auto module = makeShutterModules(model);
    module->setAway(true);
    if (level >= 0)
        QTest::ignoreMessage(QtMsgType(level), qPrintable(message));
    const MyStatusData changed = module->updateStatus(makePushShutterModules(address, type, {qMakePair(index, value)}));

    QVERIFY(changed.getIoStatusList().isEmpty());
    if (addressed) {
        QCOMPARE(int(changed.getType()), type);
        QCOMPARE(changed.getAdrAbsolue(), adrOfShutterModules(model));
    } else {
        // Refused as a whole: the module is left exactly as it was.
        QCOMPARE(changed, MyStatusData());
    }
    QCOMPARE(module->isAway(), !addressed);
    for (int i = 0; i < module->getNumberOfIo(); ++i) {
        QVERIFY(!module->getIo(i)->isInitialStatusReceived());
        QCOMPARE(shutterState(module->getIo(i)), int(MyZvEnum::NepoStopped));
    }
}

void TestShutterModules::statusQuery_data()
{
    QTest::addColumn<ModelShutterModules>("model");
    QTest::addColumn<int>("type");

    QTest::newRow("XNEPO01") << Nepo4 << 6;
    QTest::newRow("XWIKA02") << Wikav << 6;
    QTest::newRow("RIVIZOZ01") << Nepobt << 7;
}

void TestShutterModules::statusQuery()
{
    QFETCH(ModelShutterModules, model);
    QFETCH(int, type);

    const auto module = makeShutterModules(model);
    QCOMPARE(module->getStatus(MyZvEnum::StatusAll), MyStatusData());
    QCOMPARE(module->getStatus(MyZvEnum::StatusOutputs), MyStatusData());

    const int last = module->getNumberOfIo() - 1;
    module->updateStatus(makePushShutterModules(adrOfShutterModules(model), type, {qMakePair(last, state(MyZvEnum::NepoGoingDown))}));

    // Plain int values, under the shutter type.
    const MyStatusData expected = makePushShutterModules(adrOfShutterModules(model), type, {qMakePair(last, QVariant(3))});
    QCOMPARE(module->getStatus(MyZvEnum::StatusAll), expected);
    QCOMPARE(module->getStatus(MyZvEnum::StatusOutputs), expected);
    for (int kind : {1, 3, 8})
        QCOMPARE(module->getStatus(MyZvEnum::StatusType(kind)), MyStatusData());

    // A snapshot is not a push: its int values are refused.
    QTest::ignoreMessage(QtDebugMsg, "bad QVariant format int");
    QVERIFY(module->updateStatus(module->getStatus(MyZvEnum::StatusAll)).getIoStatusList().isEmpty());
    QCOMPARE(shutterState(module->getIo(last)), 3);
}

void TestShutterModules::paramBlockBytes()
{
    QNepobtModule module(adrOfShutterModules(Nepobt), QVersionNumber(12));
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));

    QDataStream in(BaseBlockShutterModules);
    in.setVersion(QDataStream::Qt_5_15);
    module.QBaseModule::deSerializeParam(in);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }),
             qint32sShutterModules({2}) + BaseBlockShutterModules);
}

void TestShutterModules::paramBlockRead_data()
{
    QTest::addColumn<ModelShutterModules>("model");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    const struct {
        ModelShutterModules model;
        const char* name;
    } classes[] = {{Nepo4, "QNepoModule"}, {Wikav, "QWikavModule"}, {Nepobt, "QNepobtModule"}};
    for (const auto& entry : classes) {
        const QString name = QString::fromLatin1(entry.name);
        QTest::addRow("%s version 2", entry.name) << entry.model << qint32sShutterModules({2}) + BaseBlockShutterModules << QString() << true << ok;
        QTest::addRow("%s base block only", entry.name)
            << entry.model << BaseBlockShutterModules << name + "::deSerializeParam : unhandled old version. Rollback." << true << ok;
        QTest::addRow("%s base version 0", entry.name)
            << entry.model << qint32sShutterModules({0, 7}) << name + "::deSerializeParam : unhandled old version. Rollback."
            << false << ok;
        QTest::addRow("%s version 3", entry.name) << entry.model << qint32sShutterModules({3}) + BaseBlockShutterModules
                                                  << name + ": Unexpected version, unable to read param" << false
                                                  << int(QDataStream::ReadCorruptData);
        QTest::addRow("%s negative version", entry.name)
            << entry.model << qint32sShutterModules({-1}) + BaseBlockShutterModules << name + ": Unexpected version, unable to read param" << false
            << int(QDataStream::ReadCorruptData);
        QTest::addRow("%s unreadable", entry.name) << entry.model << QByteArray("\x00\x02", 2)
                                                   << name + " : Unable to deSerializeParam version" << false
                                                   << int(QDataStream::ReadCorruptData);
    }
}

void TestShutterModules::paramBlockRead()
{
    QFETCH(ModelShutterModules, model);
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    const auto module = makeShutterModules(model);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module->deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(module->getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module->getBuiltIn(), baseRead);
    if (baseRead)
        QVERIFY(in.atEnd());
}

AMBERVAULT_TEST_APPLESS(TestShutterModules)
#include "tst_shuttermodules.moc"
