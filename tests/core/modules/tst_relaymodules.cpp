#include "core/foundation/mylogrepeats.h"
#include "core/io/qtorio.h"
#include "core/modules/bus/qledmodule.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qwikamodule.h"
#include "core/modules/bus/qxpedamodule.h"
#include "core/project/masterrecords.h"
#include "core/status/mytoriostatus.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

using Defs = QBaseModuleDefs;
using Pairs = MyStatusData::IoStatusList;

namespace {

enum ModelRelayModules { Mire, Wika, Xpeda, Led };

quint8 typeOfRelayModules(ModelRelayModules model)
{
    switch (model) {
    case Mire:
        return Defs::XMIRE01;
    case Wika:
        return Defs::XWIKA01;
    case Xpeda:
        return Defs::XPEDA01;
    case Led:
        return Defs::XSOLI01;
    }
    return 0;
}

quint32 adrOfRelayModules(ModelRelayModules model)
{
    return (quint32(typeOfRelayModules(model)) << 24) | 0x00ABCD;
}

std::unique_ptr<MyBaseTorModule> makeRelayModules(ModelRelayModules model, const QVersionNumber& version = QVersionNumber(3))
{
    switch (model) {
    case Mire:
        return std::make_unique<QMireModule>(adrOfRelayModules(model), version);
    case Wika:
        return std::make_unique<QWikaModule>(adrOfRelayModules(model), version);
    case Xpeda:
        return std::make_unique<QXpedaModule>(adrOfRelayModules(model), version);
    case Led:
        return std::make_unique<QLedModule>(adrOfRelayModules(model), version);
    }
    return nullptr;
}

std::unique_ptr<MyBaseTorModule> makeFromRecordRelayModules(ModelRelayModules model, const TModule* record)
{
    switch (model) {
    case Mire:
        return std::make_unique<QMireModule>(record, nullptr);
    case Wika:
        return std::make_unique<QWikaModule>(record, nullptr);
    case Xpeda:
        return std::make_unique<QXpedaModule>(record, nullptr);
    case Led:
        return std::make_unique<QLedModule>(record, nullptr);
    }
    return nullptr;
}

QString menuIconOfRelayModules(ModelRelayModules model)
{
    switch (model) {
    case Mire:
        return QMireModule::getMenuIcon();
    case Wika:
        return QWikaModule::getMenuIcon();
    case Xpeda:
        return QXpedaModule::getMenuIcon();
    case Led:
        return QLedModule::getMenuIcon();
    }
    return QString();
}

int countOfRelayModules(ModelRelayModules model)
{
    return model == Mire ? 8 : model == Xpeda ? 5 : 4;
}

QByteArray nameOfRelayModules(ModelRelayModules model)
{
    switch (model) {
    case Mire:
        return "Mire";
    case Wika:
        return "Wika";
    case Xpeda:
        return "Xpeda";
    case Led:
        return "Led";
    }
    return QByteArray();
}

const QList<ModelRelayModules> AllModelsRelayModules {Mire, Wika, Xpeda, Led};

MyStatusData pushRelayModules(QBaseIoDefs::TypeIo type, quint32 address, const Pairs& pairs)
{
    MyStatusData data;
    data.setType(type);
    data.setAdrAbsolue(address);
    data.setIoStatusList(pairs);
    return data;
}

MyTorIoStatus torStatus(bool on, quint32 minutes)
{
    MyTorIoStatus status;
    status.setValue(on);
    status.setCurrentOperatingTime(minutes);
    return status;
}

QVariant torValue(bool on, quint32 minutes)
{
    return QVariant::fromValue(torStatus(on, minutes));
}

QByteArray hexRelayModules(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// QBaseModule block: version 1, parent 0x54000001, no child, built-in set.
const char BaseBlockHexRelayModules[] = "00000001" "54000001" "00000000" "01";

} // namespace

Q_DECLARE_METATYPE(ModelRelayModules)

class TestRelayModules : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void newModule_data();
    void newModule();
    void recordConstructor_data();
    void recordConstructor();
    void lookups_data();
    void lookups();
    void updateStatus_data();
    void updateStatus();
    void pushForAnotherModule();
    void getStatus_data();
    void getStatus();
    void paramBlockGolden_data();
    void paramBlockGolden();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestRelayModules::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestRelayModules::initTestCase()
{
    MyTorIoStatus::registerMetaType();
}

void TestRelayModules::newModule_data()
{
    QTest::addColumn<ModelRelayModules>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("refName");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("image0");
    QTest::addColumn<int>("image1");
    QTest::addColumn<QString>("iconOff");
    QTest::addColumn<QString>("iconOn");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("XMIRE01") << Mire << 6 << "XMIRE01"
                             << QStringList {"Output MIRE 1", "Output MIRE 2", "Output MIRE 3", "Output MIRE 4",
                                             "Output MIRE 5", "Output MIRE 6", "Output MIRE 7", "Output MIRE 8"}
                             << 69 << 68 << ":/Icons/TorBipOff" << ":/Icons/TorBipOn" << false;
    QTest::newRow("XWIKA01") << Wika << 8 << "XWIKA01" << QStringList {"WIKA 1", "WIKA 2", "WIKA 3", "WIKA 4"}
                             << 145 << 144 << ":/Icons/WikaIcoOff" << ":/Icons/WikaIcoOn" << false;
    QTest::newRow("XPEDA01") << Xpeda << 40 << "XPEDA01"
                             << QStringList {"XPEDA 1", "XPEDA 2", "XPEDA 3", "XPEDA 4", "XPEDA 5"} << 69 << 68
                             << ":/Icons/TorMonOff" << ":/Icons/TorMonOn" << false;
    QTest::newRow("XSOLI01") << Led << 14 << "XSOLI01" << QStringList {"Led 1", "Led 2", "Led 3", "Led 4"} << 115
                             << 114 << ":/Icons/XsoliIcoOff" << ":/Icons/XsoliIcoOn" << true;
}

void TestRelayModules::newModule()
{
    QFETCH(ModelRelayModules, model);
    QFETCH(int, type);
    QFETCH(QString, refName);
    QFETCH(QStringList, names);
    QFETCH(int, image0);
    QFETCH(int, image1);
    QFETCH(QString, iconOff);
    QFETCH(QString, iconOn);
    QFETCH(bool, hidden);

    const auto module = makeRelayModules(model);
    QCOMPARE(int(module->getModuleType()), type);
    QCOMPARE(module->getRefName(), refName);
    QCOMPARE(module->getNodeIcon(), iconOff);
    QCOMPARE(menuIconOfRelayModules(model), iconOff);
    QCOMPARE(module->isEnableForMemo(), true);
    QCOMPARE(module->isBaseIpModule(), false);
    QCOMPARE(module->isUpdatable(), false);
    QCOMPARE(module->isStm32Updatable(), false);
    QCOMPARE(MyBaseTorModule::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(makeRelayModules(model, MyBaseTorModule::getVirtualVersion())->isVirtualModule());

    QCOMPARE(module->getNumberOfIo(), names.size());
    for (int k = 0; k < names.size(); ++k) {
        auto* output = dynamic_cast<QTorIo*>(module->getIo(k));
        QVERIFY(output);
        QCOMPARE(int(output->getQBaseIoType()), 1);
        QCOMPARE(output->getModule(), module.get());
        QCOMPARE(int(output->getIoNum()), k);
        QCOMPARE(output->getIoName(), names.at(k));
        QCOMPARE(int(output->getImage(0)), image0);
        QCOMPARE(int(output->getImage(1)), image1);
        QCOMPARE(int(output->getImage(2)), 0);
        QCOMPARE(output->getIconOff(), iconOff);
        QCOMPARE(output->getIconOn(), iconOn);
        QCOMPARE(output->isHiddenScreen(), hidden);
        QCOMPARE(output->isInitialStatusReceived(), false);
    }
}

void TestRelayModules::recordConstructor_data()
{
    QTest::addColumn<ModelRelayModules>("model");
    for (ModelRelayModules model : AllModelsRelayModules)
        QTest::newRow(nameOfRelayModules(model).constData()) << model;
}

void TestRelayModules::recordConstructor()
{
    QFETCH(ModelRelayModules, model);

    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = 0x40;
    record.localAdr = qToLittleEndian(quint16(0x0021));
    record.absoluteAdr = qToLittleEndian(adrOfRelayModules(model));
    // The record's own type field does not choose the type.
    record.moduleType = qToLittleEndian(quint16(3));
    record.version = qToLittleEndian(quint16(12));
    std::memcpy(record.name, "Garage", 6);

    const auto module = makeFromRecordRelayModules(model, &record);
    QCOMPARE(int(module->getModuleType()), int(typeOfRelayModules(model)));
    QCOMPARE(module->getAbsoluteAdr(), adrOfRelayModules(model));
    QCOMPARE(module->getModuleName(), QStringLiteral("Garage"));
    QCOMPARE(module->getVersion(), QVersionNumber(12));
    QCOMPARE(module->isAway(), true);
    QCOMPARE(module->getNumberOfIo(), countOfRelayModules(model));
    QCOMPARE(module->getIo(countOfRelayModules(model) - 1)->getLocalAdr(), quint16(0x21));
    module->setLocalAdr(0x44);
    QCOMPARE(module->getIo(countOfRelayModules(model) - 1)->getLocalAdr(), quint16(0x44));
}

void TestRelayModules::lookups_data()
{
    recordConstructor_data();
}

void TestRelayModules::lookups()
{
    QFETCH(ModelRelayModules, model);
    const auto module = makeRelayModules(model);
    const int count = countOfRelayModules(model);
    QBaseIo* first = module->getIo(0);
    QBaseIo* last = module->getIo(count - 1);
    QVERIFY(first);
    QVERIFY(last);

    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeUnknown), count);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeTorIo), count);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeInputIo), 0);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeLedIo), 0);

    QVERIFY(!module->getIo(-1));
    QVERIFY(!module->getIo(count));
    QCOMPARE(module->getIo(QBaseIoDefs::TypeUnknown, 0), first);
    QCOMPARE(module->getIo(QBaseIoDefs::TypeTorIo, 0), first);
    QCOMPARE(module->getIo(QBaseIoDefs::TypeTorIo, count - 1), last);
    QVERIFY(!module->getIo(QBaseIoDefs::TypeTorIo, count));
    QVERIFY(!module->getIo(QBaseIoDefs::TypeTorIo, -1));
    QVERIFY(!module->getIo(QBaseIoDefs::TypeUnknown, -1));
    QVERIFY(!module->getIo(QBaseIoDefs::TypeInputIo, 0));
    QVERIFY(!module->getIo(QBaseIoDefs::TypeDimIo, 0));
    QVERIFY(!module->getIo(QBaseIoDefs::TypeLedIo, 0));

    QCOMPARE(module->getOutIo(count - 1), last);
    QVERIFY(!module->getOutIo(count));
    QVERIFY(!module->getOutIo(-1));
    QVERIFY(!module->getInIo(0));
    QVERIFY(!module->getSensorIo(0));

    QCOMPARE(module->getIoTypeIndex(first), 0);
    QCOMPARE(module->getIoTypeIndex(last), count - 1);
    QCOMPARE(module->getIoTypeIndex(nullptr), -1);
    const auto other = makeRelayModules(model);
    QCOMPARE(module->getIoTypeIndex(other->getIo(0)), -1);
    // No type test: an on/off output of any type is looked for in the list.
    QTorIo stray(nullptr, QBaseIoDefs::TypeLedIo, 0);
    QCOMPARE(module->getIoTypeIndex(&stray), -1);
}

void TestRelayModules::updateStatus_data()
{
    QTest::addColumn<ModelRelayModules>("model");
    QTest::addColumn<int>("pushType");
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<QString>("debugLine");
    QTest::addColumn<Pairs>("changed");
    QTest::addColumn<QList<bool>>("states");  // of outputs 0 to 2

    const QVariant on(true);
    const QVariant off(false);
    const QString intLine = QStringLiteral("status must be a boolean or a MyTorIoStatus int");
    const QString textLine = QStringLiteral("status must be a boolean or a MyTorIoStatus QString");
    for (ModelRelayModules model : {Mire, Xpeda, Led}) {
        const QByteArray name = nameOfRelayModules(model) + ": ";
        auto row = [&name](const char* what) -> QTestData& { return QTest::newRow((name + what).constData()); };
        row("bool on") << model << 1 << Pairs {{0, on}} << QString() << Pairs {{0, on}}
                       << QList<bool> {true, false, false};
        // The first status is reported even when it matches the default.
        row("bool off as first status") << model << 1 << Pairs {{2, off}} << QString() << Pairs {{2, off}}
                                        << QList<bool> {false, false, false};
        row("any type") << model << 0 << Pairs {{1, on}, {2, on}} << QString() << Pairs {{1, on}, {2, on}}
                        << QList<bool> {false, true, true};
        row("record") << model << 1 << Pairs {{1, torValue(true, 90)}} << QString()
                      << Pairs {{1, torValue(true, 90)}} << QList<bool> {false, true, false};
        row("int is refused, the rest applied") << model << 1 << Pairs {{1, on}, {0, QVariant(1)}} << intLine
                                                << Pairs {{1, on}} << QList<bool> {false, true, false};
        row("text is refused") << model << 1 << Pairs {{0, QVariant(QStringLiteral("on"))}} << textLine << Pairs {}
                               << QList<bool> {false, false, false};
        row("no such output") << model << 1 << Pairs {{countOfRelayModules(model), on}, {-1, on}} << QString() << Pairs {}
                              << QList<bool> {false, false, false};
        row("other I/O type") << model << 2 << Pairs {{0, on}} << QString() << Pairs {}
                              << QList<bool> {false, false, false};
        row("LED type") << model << 10 << Pairs {{0, on}} << QString() << Pairs {}
                        << QList<bool> {false, false, false};
        row("same output twice") << model << 1 << Pairs {{0, on}, {0, on}, {0, off}} << QString()
                                 << Pairs {{0, on}, {0, off}} << QList<bool> {false, false, false};
    }
}

void TestRelayModules::updateStatus()
{
    QFETCH(ModelRelayModules, model);
    QFETCH(int, pushType);
    QFETCH(Pairs, pairs);
    QFETCH(QString, debugLine);
    QFETCH(Pairs, changed);
    QFETCH(QList<bool>, states);

    const auto module = makeRelayModules(model);
    module->setAway(true);
    if (!debugLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, debugLine.toUtf8().constData());

    const MyStatusData answer = module->updateStatus(pushRelayModules(QBaseIoDefs::TypeIo(pushType), adrOfRelayModules(model), pairs));

    QCOMPARE(module->isAway(), false);
    QCOMPARE(int(answer.getType()), pushType);
    QCOMPARE(answer.getAdrAbsolue(), adrOfRelayModules(model));
    QCOMPARE(answer.getIoStatusList(), changed);
    for (int k = 0; k < states.size(); ++k)
        QCOMPARE(module->getIo(k)->getIconStatus(), states.at(k));

    // Pushing the last pair again changes nothing and reports nothing.
    if (!debugLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, debugLine.toUtf8().constData());
    const MyStatusData again =
        module->updateStatus(pushRelayModules(QBaseIoDefs::TypeIo(pushType), adrOfRelayModules(model), pairs.mid(pairs.size() - 1)));
    QCOMPARE(again.getIoStatusList(), Pairs());
}

void TestRelayModules::pushForAnotherModule()
{
    QWikaModule module(adrOfRelayModules(Wika), QVersionNumber(3));
    module.setAway(true);
    const quint32 other = adrOfRelayModules(Wika) + 1;

    QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    const MyStatusData answer = module.updateStatus(pushRelayModules(QBaseIoDefs::TypeTorIo, other, {{0, QVariant(true)}}));

    QCOMPARE(answer, MyStatusData());
    QCOMPARE(module.isAway(), true);
    QCOMPARE(module.getIo(0)->isInitialStatusReceived(), false);
    QCOMPARE(module.getIo(0)->getIconStatus(), false);
}

void TestRelayModules::getStatus_data()
{
    QTest::addColumn<ModelRelayModules>("model");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("listed");

    for (ModelRelayModules model : AllModelsRelayModules) {
        for (int kind : {0, 1, 2, 4, 17})
            QTest::newRow((nameOfRelayModules(model) + " kind " + QByteArray::number(kind)).constData())
                << model << kind << (kind == 0 || kind == 2);
    }
}

void TestRelayModules::getStatus()
{
    QFETCH(ModelRelayModules, model);
    QFETCH(int, kind);
    QFETCH(bool, listed);

    const auto module = makeRelayModules(model);
    const auto statusKind = MyZvEnum::StatusType(kind);
    QCOMPARE(module->getStatus(statusKind), MyStatusData());

    const int last = countOfRelayModules(model) - 1;
    module->updateStatus(
        pushRelayModules(QBaseIoDefs::TypeTorIo, adrOfRelayModules(model), {{last, torValue(true, 15)}, {1, QVariant(false)}}));
    const MyStatusData status = module->getStatus(statusKind);
    if (!listed) {
        QCOMPARE(status, MyStatusData());
        return;
    }

    QCOMPARE(int(status.getType()), 0);
    QCOMPARE(status.getAdrAbsolue(), adrOfRelayModules(model));
    // In list order, as records, whatever form the push used.
    MyTorIoStatus released;
    released.setValue(false);
    const Pairs expected {{1, QVariant::fromValue(released)}, {last, torValue(true, 15)}};
    QCOMPARE(status.getIoStatusList(), expected);
    QCOMPARE(QByteArray(status.getIoStatusList().first().second.typeName()), QByteArray("MyTorIoStatus"));

    module->getIo(1)->resetStatus();
    module->getIo(last)->resetStatus();
    QCOMPARE(module->getStatus(statusKind), MyStatusData());
}

void TestRelayModules::paramBlockGolden_data()
{
    QTest::addColumn<ModelRelayModules>("model");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("Mire") << Mire << hexRelayModules("00000002" "00000002") + hexRelayModules(BaseBlockHexRelayModules);
    QTest::newRow("Wika") << Wika << hexRelayModules("00000002" "00000002") + hexRelayModules(BaseBlockHexRelayModules);
    QTest::newRow("Led") << Led << hexRelayModules("00000002" "00000002") + hexRelayModules(BaseBlockHexRelayModules);
    // The mono relay base adds its own version in front of the family's.
    QTest::newRow("Xpeda") << Xpeda << hexRelayModules("00000002" "00000002" "00000002") + hexRelayModules(BaseBlockHexRelayModules);
}

void TestRelayModules::paramBlockGolden()
{
    QFETCH(ModelRelayModules, model);
    QFETCH(QByteArray, bytes);

    const auto module = makeRelayModules(model);
    {
        QDataStream in(hexRelayModules(BaseBlockHexRelayModules));
        in.setVersion(QDataStream::Qt_5_15);
        module->QBaseModule::deSerializeParam(in);
    }
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module->serializeParam(out); }), bytes);

    const auto copy = makeRelayModules(model);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    copy->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(copy->getParentModule().first, 0x54000001u);
    QCOMPARE(copy->getBuiltIn(), true);
}

void TestRelayModules::paramBlockRead_data()
{
    QTest::addColumn<ModelRelayModules>("model");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("left");  // bytes not read

    const int ok = QDataStream::Ok;
    const int corrupt = QDataStream::ReadCorruptData;
    const QByteArray base = hexRelayModules(BaseBlockHexRelayModules);
    const QByteArray two = hexRelayModules("00000002");
    auto texts = [](const QString& name) {
        return QStringList {name + " : Unable to deSerializeParam version",
                            name + "::deSerializeParam : unhandled old version. Rollback.",
                            name + ": Unexpected version, unable to read param"};
    };

    for (ModelRelayModules model : {Mire, Wika, Led}) {
        const QString cls = model == Mire ? "QMireModule" : model == Wika ? "QWikaModule" : "QLedModule";
        const QStringList own = texts(cls);
        const QStringList family = texts("MyTorBaseModule");
        const QByteArray name = nameOfRelayModules(model) + ": ";
        auto row = [&name](const char* what) -> QTestData& { return QTest::newRow((name + what).constData()); };
        // Every layer writes 2: a missing layer shows only where the base's own 1
        // stands, and each layer from there falls back in turn.
        row("current") << model << two + two + base << QStringList() << true << ok << 0;
        row("one layer missing") << model << two + base << QStringList {family.at(1)} << true << ok << 0;
        row("base block only") << model << base << QStringList {own.at(1), family.at(1)} << true << ok << 0;
        // Both layers fall back; the base's own version 0 stops the reading.
        row("version 0 falls back") << model << hexRelayModules("00000000") + base.mid(4) << QStringList {own.at(1), family.at(1)}
                                    << false << ok << base.size() - 4;
        row("version 3") << model << hexRelayModules("00000003") + two + base << QStringList {own.at(2)} << false << corrupt
                         << 4 + base.size();
        row("negative version") << model << hexRelayModules("ffffffff") + two + base << QStringList {own.at(2)} << false << corrupt
                                << 4 + base.size();
        row("family version 3") << model << two + hexRelayModules("00000003") + base << QStringList {family.at(2)} << false << corrupt
                                << base.size();
        row("empty") << model << QByteArray() << QStringList {own.at(0)} << false << corrupt << 0;
        row("version cut short") << model << hexRelayModules("0000") << QStringList {own.at(0)} << false << corrupt << 0;
        row("family version missing") << model << two << QStringList {family.at(0)} << false << corrupt << 0;
    }

    const QStringList own = texts("QXpedaModule");
    const QStringList mono = texts("MyXpedaBaseModule");
    const QStringList family = texts("MyTorBaseModule");
    QTest::newRow("Xpeda: current") << Xpeda << two + two + two + base << QStringList() << true << ok << 0;
    QTest::newRow("Xpeda: one layer missing") << Xpeda << two + two + base << QStringList {family.at(1)} << true
                                             << ok << 0;
    QTest::newRow("Xpeda: two layers missing") << Xpeda << two + base << QStringList {mono.at(1), family.at(1)} << true
                                         << ok << 0;
    QTest::newRow("Xpeda: base block only") << Xpeda << base
                                            << QStringList {own.at(1), mono.at(1), family.at(1)} << true << ok << 0;
    QTest::newRow("Xpeda: mono relay version 4") << Xpeda << two + hexRelayModules("00000004") + two + base
                                                 << QStringList {mono.at(2)} << false
                                                 << int(QDataStream::ReadCorruptData) << 4 + base.size();
    QTest::newRow("Xpeda: version 3") << Xpeda << hexRelayModules("00000003") << QStringList {own.at(2)} << false
        << int(QDataStream::ReadCorruptData) << 0;
}

void TestRelayModules::paramBlockRead()
{
    QFETCH(ModelRelayModules, model);
    QFETCH(QByteArray, block);
    QFETCH(QStringList, warnings);
    QFETCH(bool, baseRead);
    QFETCH(int, status);
    QFETCH(int, left);

    const auto module = makeRelayModules(model);
    module->setModuleName(QStringLiteral("Porch"));
    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());

    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module->deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(int(in.device()->bytesAvailable()), left);
    QCOMPARE(module->getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module->getBuiltIn(), baseRead);
    QCOMPARE(module->getModuleName(), QStringLiteral("Porch"));
    QCOMPARE(module->getNumberOfIo(), countOfRelayModules(model));
}

AMBERVAULT_TEST_APPLESS(TestRelayModules)
#include "tst_relaymodules.moc"
