#include "core/foundation/mylogrepeats.h"
#include "core/io/myluxio.h"
#include "core/io/qmovio.h"
#include "core/links/qbaselink.h"
#include "core/modules/bus/mypaso06module.h"
#include "core/modules/bus/mypaso07module.h"
#include "core/modules/bus/qmovmodule.h"
#include "core/project/masterrecords.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/teststatuslist.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

using Defs = QBaseModuleDefs;
using Event = MyZvEnum::InputPushStatusEvent;

namespace {

enum ModelMovModules { Mov, Paso06, Paso07 };

quint32 adrMovModules(quint8 type, quint32 serial)
{
    return (quint32(type) << 24) | serial;
}

quint8 typeOfMovModules(ModelMovModules model)
{
    switch (model) {
    case Mov:
        return Defs::XPASO01;
    case Paso06:
        return Defs::XPASO06;
    case Paso07:
        return Defs::XPASO07;
    }
    return 0;
}

quint32 adrOfMovModules(ModelMovModules model)
{
    return adrMovModules(typeOfMovModules(model), 0x1234);
}

std::unique_ptr<MyBaseMovModule> makeMovModules(ModelMovModules model, const QVersionNumber& version = QVersionNumber(9))
{
    switch (model) {
    case Mov:
        return std::make_unique<QMovModule>(adrOfMovModules(model), version);
    case Paso06:
        return std::make_unique<MyPaso06Module>(adrOfMovModules(model), version);
    case Paso07:
        return std::make_unique<MyPaso07Module>(adrOfMovModules(model), version);
    }
    return nullptr;
}

std::unique_ptr<MyBaseMovModule> makeFromRecordMovModules(ModelMovModules model, const TModule* record)
{
    switch (model) {
    case Mov:
        return std::make_unique<QMovModule>(record, nullptr);
    case Paso06:
        return std::make_unique<MyPaso06Module>(record, nullptr);
    case Paso07:
        return std::make_unique<MyPaso07Module>(record, nullptr);
    }
    return nullptr;
}

TModule makeRecordMovModules(quint16 recordType, quint32 absoluteAdr, quint16 version, const QByteArray& name)
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.localAdr = qToLittleEndian(quint16(0x0012));
    record.absoluteAdr = qToLittleEndian(absoluteAdr);
    record.moduleType = qToLittleEndian(recordType);
    record.version = qToLittleEndian(version);
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), 63)));
    return record;
}

MyStatusData pushMovModules(QBaseIoDefs::TypeIo type, quint32 address, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData data;
    data.setType(type);
    data.setAdrAbsolue(address);
    data.setIoStatusList(pairs);
    return data;
}

QVariant eventValueMovModules(MyZvEnum::InputPushStatus status, bool flag)
{
    return QVariant::fromValue(Event(status, flag));
}

// The settings a motion detector stores; smart values stay 0 on the plain model.
struct Settings
{
    bool enable = false;
    quint16 lux = 0;
    quint16 hysteresis = 0;
    quint16 tempo = 0;
    quint16 preavis = 0;
    quint8 sensibility = MyBaseMovModule::DefaultSensibility;

    bool operator==(const Settings& o) const
    {
        return enable == o.enable && lux == o.lux && hysteresis == o.hysteresis && tempo == o.tempo
            && preavis == o.preavis && sensibility == o.sensibility;
    }
};

Settings settingsOf(const MyBaseMovModule& module)
{
    Settings s;
    s.sensibility = module.getSensibility();
    if (const auto* smart = dynamic_cast<const MyBaseSmartMovModule*>(&module)) {
        s.enable = smart->getEnableNoAction();
        s.lux = smart->getLuxNoAction();
        s.hysteresis = smart->getNoActionHysteresis();
        s.tempo = smart->getTempoValue();
        s.preavis = smart->getPreavisValue();
    }
    return s;
}

void apply(MyBaseMovModule& module, const Settings& s)
{
    module.setSensibility(s.sensibility);
    if (auto* smart = dynamic_cast<MyBaseSmartMovModule*>(&module)) {
        smart->setEnableNoAction(s.enable);
        smart->setLuxNoAction(s.lux);
        smart->setNoActionHysteresis(s.hysteresis);
        smart->setTempoValue(s.tempo);
        smart->setPreavisValue(s.preavis);
    }
}

// Values a module holds before a block is read, so "unchanged" is visible.
const Settings Before {true, 11, 12, 13, 14, 15};
const Settings BeforePlain {false, 0, 0, 0, 0, 15};

QByteArray hexMovModules(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// QBaseModule block: version 1, parent 0x54000001, no child, built-in set.
const char BaseBlockHexMovModules[] = "00000001" "54000001" "00000000" "01";
// Smart block: enable, 300 lux, hysteresis 20, hold 120 s, pre-warning 30 s.
const char SmartBlockHex[] = "00000001" "01" "012c" "0014" "0078" "001e";
// Motion block: sensitivity 70.
const char MovBlockHex[] = "00000001" "46";

const Settings Written {true, 300, 20, 120, 30, 70};
const Settings WrittenPlain {false, 0, 0, 0, 0, 70};

// A link hanging on the detector with the command the test gives it.
class DetectorLink : public TestLinkBase
{
public:
    explicit DetectorLink(int command)
        : TestLinkBase(1)
    {
        setTypeOfLink(TL_IO_IO);
        setAction(QBaseLinkDefs::EnumCommand(command));
    }
};

} // namespace

Q_DECLARE_METATYPE(Settings)
Q_DECLARE_METATYPE(ModelMovModules)

class TestMovModules : public QObject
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
    void plainDetectorInputs();
    void associatedLuxAndClearIos();
    void smartDetectorRule_data();
    void smartDetectorRule();
    void updateStatus_data();
    void updateStatus();
    void pushForAnotherModule();
    void getStatus_data();
    void getStatus();
    void paramBlockGolden_data();
    void paramBlockGolden();
    void paramBlockRead_data();
    void paramBlockRead();
    void smartDetectorDisable_data();
    void smartDetectorDisable();
};

// Each case expects its own lines, whatever ran just before it.
void TestMovModules::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMovModules::initTestCase()
{
    MyZvEnum::registerMetaTypes();
    // Pushed and reported pairs are compared as values, not as raw bytes.
    QMetaType::registerEqualsComparator<Event>();
}

void TestMovModules::newModule_data()
{
    QTest::addColumn<ModelMovModules>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("refName");
    QTest::addColumn<QString>("nodeIcon");
    QTest::addColumn<QString>("menuIcon");
    QTest::addColumn<bool>("enableForMemo");
    QTest::addColumn<int>("luxCount");
    QTest::addColumn<bool>("updatable");

    QTest::newRow("XPASO01") << Mov << 24 << "XPASO01" << ":/Icons/MovIcoOff" << ":/Icons/MovIcoOff" << false << 0
                             << false;
    QTest::newRow("XPASO06") << Paso06 << 88 << "XPASO06" << ":/Icons/XpasoLux" << ":/Icons/XpasoLux" << true << 1
                             << true;
    QTest::newRow("XPASO07") << Paso07 << 101 << "XPASO07" << ":/Icons/XpasoLux" << ":/Icons/MovIcoOff" << false
                             << 1 << true;
}

void TestMovModules::newModule()
{
    QFETCH(ModelMovModules, model);
    QFETCH(int, type);
    QFETCH(QString, refName);
    QFETCH(QString, nodeIcon);
    QFETCH(QString, menuIcon);
    QFETCH(bool, enableForMemo);
    QFETCH(int, luxCount);
    QFETCH(bool, updatable);

    const auto module = makeMovModules(model);
    QCOMPARE(int(module->getModuleType()), type);
    QCOMPARE(module->getAbsoluteAdr(), adrOfMovModules(model));
    QCOMPARE(module->getRefName(), refName);
    QCOMPARE(module->getNodeIcon(), nodeIcon);
    const QString menu = model == Mov      ? QMovModule::getMenuIcon()
                         : model == Paso06 ? MyPaso06Module::getMenuIcon()
                                           : MyPaso07Module::getMenuIcon();
    QCOMPARE(menu, menuIcon);
    QCOMPARE(module->isEnableForMemo(), enableForMemo);
    QCOMPARE(module->isBaseIpModule(), false);
    QCOMPARE(module->getSensibility(), quint8(50));
    QCOMPARE(MyBaseMovModule::getVirtualVersion(), QVersionNumber(255));
    QCOMPARE(module->isUpdatable(), updatable);
    QCOMPARE(module->isStm32Updatable(), updatable);
    QCOMPARE(settingsOf(*module), Settings());

    auto* mov = dynamic_cast<QMovIo*>(module->getIo(0));
    QVERIFY(mov);
    QCOMPARE(mov->getModule(), module.get());
    QCOMPARE(int(mov->getIoNum()), 0);
    QCOMPARE(mov->getIoName(), QStringLiteral("Motion detector ") + refName);
    QCOMPARE(mov->getImage(0), quint16(158));
    QCOMPARE(mov->getImage(1), quint16(159));
    QCOMPARE(mov->getIconOff(), QStringLiteral(":/Icons/MovIcoOff"));
    QCOMPARE(mov->getIconOn(), QStringLiteral(":/Icons/MovIcoOn"));

    QCOMPARE(module->getNumberOfIo(), 1 + luxCount);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeLuxIo), luxCount);
    if (luxCount) {
        auto* lux = dynamic_cast<MyLuxIo*>(module->getIo(1));
        QVERIFY(lux);
        QCOMPARE(int(lux->getIoNum()), 1);
        QCOMPARE(lux->getIoName(), QStringLiteral("Luminosity ") + refName);
        QCOMPARE(lux->getIconOff(), QStringLiteral(":/Icons/XpasoLux"));
        QCOMPARE(lux->getIconOn(), QStringLiteral(":/Icons/XpasoLux"));
    }

    // Added without hardware: never updatable.
    const auto virtualModule = makeMovModules(model, MyBaseMovModule::getVirtualVersion());
    QVERIFY(virtualModule->isVirtualModule());
    QCOMPARE(virtualModule->isUpdatable(), false);
    QCOMPARE(virtualModule->isStm32Updatable(), false);

    if (model == Paso06)
        QCOMPARE(static_cast<MyPaso06Module*>(module.get())->getPolymorphModType(), Defs::XLUNE01);
}

void TestMovModules::recordConstructor_data()
{
    QTest::addColumn<ModelMovModules>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("smart");

    QTest::newRow("XPASO01") << Mov << 12 << false;
    QTest::newRow("XPASO06 firmware 7") << Paso06 << 7 << false;
    QTest::newRow("XPASO06 firmware 8") << Paso06 << 8 << true;
    QTest::newRow("XPASO07 firmware 1") << Paso07 << 1 << true;
}

void TestMovModules::recordConstructor()
{
    QFETCH(ModelMovModules, model);
    QFETCH(int, version);
    QFETCH(bool, smart);

    // The record's own type field is not what makes the class.
    const TModule record = makeRecordMovModules(3, adrOfMovModules(model), quint16(version), "Hall");
    const auto module = makeFromRecordMovModules(model, &record);

    QCOMPARE(int(module->getModuleType()), int(typeOfMovModules(model)));
    QCOMPARE(module->getModuleName(), QStringLiteral("Hall"));
    QCOMPARE(module->getVersion(), QVersionNumber(version));
    QCOMPARE(module->getLocalAdr(), quint16(0x12));
    QCOMPARE(module->getNumberOfIo(), model == Mov ? 1 : 2);
    auto* mov = dynamic_cast<QMovIo*>(module->getIo(QBaseIoDefs::TypeMovIo, 0));
    QVERIFY(mov);
    QCOMPARE(mov->getHandleSmartDetector(), smart);
}

void TestMovModules::lookups_data()
{
    QTest::addColumn<ModelMovModules>("model");
    QTest::newRow("XPASO01") << Mov;
    QTest::newRow("XPASO06") << Paso06;
    QTest::newRow("XPASO07") << Paso07;
}

void TestMovModules::lookups()
{
    QFETCH(ModelMovModules, model);
    const auto module = makeMovModules(model);
    const int lux = model == Mov ? 0 : 1;
    QBaseIo* mov = module->getIo(0);
    QBaseIo* luxIo = module->getIo(1);
    QCOMPARE(luxIo != nullptr, lux == 1);

    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeUnknown), module->getNumberOfIo());
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeInputIo), 1);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeMovIo), 1);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeLuxIo), lux);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeTorIo), 0);

    QCOMPARE(module->getIo(QBaseIoDefs::TypeInputIo, 0), mov);
    QCOMPARE(module->getIo(QBaseIoDefs::TypeMovIo, 0), mov);
    QCOMPARE(module->getIo(QBaseIoDefs::TypeUnknown, 1), luxIo);
    QCOMPARE(module->getIo(QBaseIoDefs::TypeLuxIo, 0), luxIo);
    QVERIFY(!module->getIo(QBaseIoDefs::TypeMovIo, 1));
    QVERIFY(!module->getIo(QBaseIoDefs::TypeLuxIo, 1));
    QVERIFY(!module->getIo(QBaseIoDefs::TypeTorIo, 0));
    QVERIFY(!module->getIo(2));
    QVERIFY(!module->getIo(-1));
    for (QBaseIoDefs::TypeIo type : {QBaseIoDefs::TypeUnknown, QBaseIoDefs::TypeMovIo, QBaseIoDefs::TypeLuxIo})
        QVERIFY(!module->getIo(type, -1));

    QCOMPARE(module->getIoTypeIndex(mov), 0);
    // The index within the luminosity list, not the module-wide position.
    if (luxIo)
        QCOMPARE(module->getIoTypeIndex(luxIo), 0);
    QCOMPARE(module->getIoTypeIndex(nullptr), -1);
    const auto other = makeMovModules(model);
    QCOMPARE(module->getIoTypeIndex(other->getIo(0)), -1);
}

void TestMovModules::plainDetectorInputs()
{
    QMovModule module(adrOfMovModules(Mov), QVersionNumber(3));
    QCOMPARE(module.getInIo(0), module.getIo(0));
    QVERIFY(!module.getInIo(1));
    QVERIFY(!module.getInIo(-1));
    QVERIFY(!module.getOutIo(0));
    QVERIFY(!module.getSensorIo(0));

    // The smart models keep the base's answer.
    MyPaso07Module smart(adrOfMovModules(Paso07), QVersionNumber(3));
    QVERIFY(!smart.getInIo(0));
}

void TestMovModules::associatedLuxAndClearIos()
{
    MyPaso06Module paso06(adrOfMovModules(Paso06), QVersionNumber(9));
    auto* mov = static_cast<QMovIo*>(paso06.getIo(0));
    QCOMPARE(paso06.getAssociatedLuxIo(mov), paso06.getIo(1));
    QVERIFY(!paso06.getAssociatedLuxIo(nullptr));
    QMovIo stray(nullptr, 0);
    QVERIFY(!paso06.getAssociatedLuxIo(&stray));

    paso06.clearIos();
    QCOMPARE(paso06.getNumberOfIo(), 0);
    QVERIFY(!paso06.getIo(0));

    MyPaso07Module paso07(adrOfMovModules(Paso07), QVersionNumber(9));
    paso07.clearIos();
    QCOMPARE(paso07.getNumberOfIo(), 0);
    // Setting a version with no sensor left is harmless.
    paso06.setVersion(QVersionNumber(10));
}

void TestMovModules::smartDetectorRule_data()
{
    QTest::addColumn<ModelMovModules>("model");
    QTest::addColumn<QVersionNumber>("created");
    QTest::addColumn<bool>("smartCreated");
    QTest::addColumn<QVersionNumber>("later");
    QTest::addColumn<bool>("smartLater");

    const QVersionNumber v73(7, 3);
    QTest::newRow("06: 7.3 then 8.1") << Paso06 << v73 << false << QVersionNumber(8, 1) << true;
    QTest::newRow("06: 7.9 then 7.3") << Paso06 << QVersionNumber(7, 9) << false << v73 << false;
    QTest::newRow("06: 8 exactly") << Paso06 << QVersionNumber(8) << true << QVersionNumber(8) << true;
    QTest::newRow("06: 8.0") << Paso06 << QVersionNumber(8, 0) << true << QVersionNumber(8, 0) << true;
    QTest::newRow("06: 10.2 then back to 7.3 stays on") << Paso06 << QVersionNumber(10, 2) << true << v73 << true;
    QTest::newRow("06: no version") << Paso06 << QVersionNumber() << false << QVersionNumber(7) << false;
    QTest::newRow("07: whatever the version") << Paso07 << QVersionNumber(1) << true << QVersionNumber(0) << true;
    QTest::newRow("01: never") << Mov << QVersionNumber(12) << false << QVersionNumber(20) << false;
}

void TestMovModules::smartDetectorRule()
{
    QFETCH(ModelMovModules, model);
    QFETCH(QVersionNumber, created);
    QFETCH(bool, smartCreated);
    QFETCH(QVersionNumber, later);
    QFETCH(bool, smartLater);

    const auto module = makeMovModules(model, created);
    auto* mov = static_cast<QMovIo*>(module->getIo(0));
    QCOMPARE(mov->getHandleSmartDetector(), smartCreated);

    module->setVersion(later);
    QCOMPARE(module->getVersion(), later);
    QCOMPARE(mov->getHandleSmartDetector(), smartLater);
}

void TestMovModules::updateStatus_data()
{
    QTest::addColumn<ModelMovModules>("model");
    QTest::addColumn<int>("pushType");
    QTest::addColumn<MyStatusData::IoStatusList>("pairs");
    QTest::addColumn<QString>("debugLine");
    QTest::addColumn<MyStatusData::IoStatusList>("changed");
    QTest::addColumn<int>("pushStatus");
    QTest::addColumn<int>("lux");

    using L = MyStatusData::IoStatusList;
    const QVariant start = eventValueMovModules(MyZvEnum::DEB_COURT, true);
    const QVariant end = eventValueMovModules(MyZvEnum::FIN_COURT, true);
    const int none = MyZvEnum::NO_ACTION;

    for (ModelMovModules model : {Mov, Paso06, Paso07}) {
        const QByteArray name = model == Mov ? "01" : model == Paso06 ? "06" : "07";
        auto row = [&name](const char* what) -> QTestData& {
            return QTest::newRow((name + ": " + what).constData());
        };
        row("motion event") << model << 34 << L {{0, start}} << QString() << L {{0, start}} << 1 << 0;
        row("motion event by push-button type") << model << 2 << L {{0, end}} << QString() << L {{0, end}} << 2 << 0;
        row("motion events in turn") << model << 34 << L {{0, start}, {0, end}} << QString()
                                     << L {{0, start}, {0, end}} << 2 << 0;
        row("motion value of the wrong type")
            << model << 34 << L {{0, QVariant(3)}} << "bad QVariant format int" << L {} << none << 0;
        row("no such motion sensor") << model << 34 << L {{1, start}} << QString() << L {} << none << 0;
    }
    for (ModelMovModules model : {Paso06, Paso07}) {
        const QByteArray name = model == Paso06 ? "06" : "07";
        auto row = [&name](const char* what) -> QTestData& {
            return QTest::newRow((name + ": " + what).constData());
        };
        row("lux") << model << 36 << L {{0, QVariant(350)}} << QString() << L {{0, QVariant(350)}} << none << 350;
        row("lux by module-wide position")
            << model << 0 << L {{1, QVariant(42)}} << QString() << L {{1, QVariant(42)}} << none << 42;
        row("lux as a list is skipped")
            << model << 36 << L {{0, QVariant(QVariantList {1})}} << QString() << L {} << none << 0;
        row("lux text that is no number counts as 0")
            << model << 36 << L {{0, QVariant(QStringLiteral("bright"))}} << QString()
            << L {{0, QVariant(QStringLiteral("bright"))}} << none << 0;
        row("motion and lux") << model << 0 << L {{0, start}, {1, QVariant(7)}} << QString()
                              << L {{0, start}, {1, QVariant(7)}} << 1 << 7;
    }
    // The plain detector has no luminosity sensor.
    QTest::newRow("01: lux is skipped") << Mov << 36 << L {{0, QVariant(350)}} << QString() << L {} << none << 0;
}

void TestMovModules::updateStatus()
{
    QFETCH(ModelMovModules, model);
    QFETCH(int, pushType);
    QFETCH(MyStatusData::IoStatusList, pairs);
    QFETCH(QString, debugLine);
    QFETCH(MyStatusData::IoStatusList, changed);
    QFETCH(int, pushStatus);
    QFETCH(int, lux);

    const auto module = makeMovModules(model);
    module->setAway(true);
    if (!debugLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, debugLine.toUtf8().constData());

    const MyStatusData answer = module->updateStatus(pushMovModules(QBaseIoDefs::TypeIo(pushType), adrOfMovModules(model), pairs));

    QCOMPARE(module->isAway(), false);
    QCOMPARE(int(answer.getType()), pushType);
    QCOMPARE(answer.getAdrAbsolue(), adrOfMovModules(model));
    QCOMPARE(answer.getIoStatusList(), changed);
    const auto* mov = static_cast<QMovIo*>(module->getIo(QBaseIoDefs::TypeMovIo, 0));
    QCOMPARE(int(mov->getPushStatus()), pushStatus);
    if (auto* luxIo = static_cast<MyLuxIo*>(module->getIo(QBaseIoDefs::TypeLuxIo, 0)))
        QCOMPARE(int(luxIo->getCurrentLux()), lux);

    // The same push again changes nothing and reports nothing.
    if (!debugLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, debugLine.toUtf8().constData());
    const MyStatusData again = module->updateStatus(pushMovModules(QBaseIoDefs::TypeIo(pushType), adrOfMovModules(model),
                                                         pairs.mid(pairs.size() - 1)));
    QVERIFY(again.getIoStatusList().isEmpty());
}

void TestMovModules::pushForAnotherModule()
{
    MyPaso07Module module(adrOfMovModules(Paso07), QVersionNumber(9));
    module.setAway(true);
    const quint32 other = adrMovModules(Defs::XPASO07, 0x99);

    QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    const MyStatusData answer = module.updateStatus(
        pushMovModules(QBaseIoDefs::TypeUnknown, other, {{0, eventValueMovModules(MyZvEnum::DEB_COURT, true)}, {1, QVariant(5)}}));

    QCOMPARE(module.isAway(), true);
    QCOMPARE(answer, MyStatusData());
    QCOMPARE(static_cast<QMovIo*>(module.getIo(0))->isInitialStatusReceived(), false);
    QCOMPARE(module.getIo(1)->isInitialStatusReceived(), false);
}

void TestMovModules::getStatus_data()
{
    QTest::addColumn<ModelMovModules>("model");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("listed");

    for (ModelMovModules model : {Mov, Paso06, Paso07}) {
        const QByteArray name = model == Mov ? "01" : model == Paso06 ? "06" : "07";
        for (int kind : {0, 1, 2, 4, 97})
            QTest::newRow((name + " kind " + QByteArray::number(kind)).constData())
                << model << kind << (kind == 0 || kind == 1);
    }
}

void TestMovModules::getStatus()
{
    QFETCH(ModelMovModules, model);
    QFETCH(int, kind);
    QFETCH(bool, listed);

    const auto module = makeMovModules(model);
    const MyZvEnum::StatusType statusKind = MyZvEnum::StatusType(kind);
    // Nothing received yet: nothing to report.
    QCOMPARE(module->getStatus(statusKind), MyStatusData());

    module->updateStatus(pushMovModules(QBaseIoDefs::TypeUnknown, adrOfMovModules(model),
                              {{0, eventValueMovModules(MyZvEnum::DEB_LONG, false)}, {1, QVariant(512)}}));
    const MyStatusData status = module->getStatus(statusKind);
    if (!listed) {
        QCOMPARE(status, MyStatusData());
        return;
    }

    // The flag of the snapshot is the sensor's on state, not the pushed flag.
    MyStatusData::IoStatusList expected {{0, eventValueMovModules(MyZvEnum::DEB_LONG, true)}};
    if (model != Mov)
        expected.append({1, QVariant(512)});
    QCOMPARE(int(status.getType()), 0);
    QCOMPARE(status.getAdrAbsolue(), adrOfMovModules(model));
    QCOMPARE(status.getIoStatusList(), expected);
    QCOMPARE(status.getIoStatusList().first().second.userType(), qMetaTypeId<Event>());
    if (model != Mov)
        QCOMPARE(status.getIoStatusList().at(1).second.userType(), int(QMetaType::Int));

    // An ended detection is reported released whatever flag came with it.
    module->updateStatus(pushMovModules(QBaseIoDefs::TypeMovIo, adrOfMovModules(model), {{0, eventValueMovModules(MyZvEnum::FIN_COURT, true)}}));
    QCOMPARE(module->getStatus(statusKind).getIoStatusList().first(),
             qMakePair(0, eventValueMovModules(MyZvEnum::FIN_COURT, false)));

    // After a reset of the sensors the snapshot is empty again.
    module->getIo(0)->resetStatus();
    if (QBaseIo* lux = module->getIo(1))
        lux->resetStatus();
    QCOMPARE(module->getStatus(statusKind), MyStatusData());
}

void TestMovModules::paramBlockGolden_data()
{
    QTest::addColumn<ModelMovModules>("model");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("XPASO01") << Mov << hexMovModules("00000001") + hexMovModules(MovBlockHex) + hexMovModules(BaseBlockHexMovModules);
    QTest::newRow("XPASO06") << Paso06
                             << hexMovModules("00000001") + hexMovModules(SmartBlockHex) + hexMovModules(MovBlockHex) + hexMovModules(BaseBlockHexMovModules);
    QTest::newRow("XPASO07") << Paso07
                             << hexMovModules("00000002") + hexMovModules(SmartBlockHex) + hexMovModules(MovBlockHex) + hexMovModules(BaseBlockHexMovModules);
}

void TestMovModules::paramBlockGolden()
{
    QFETCH(ModelMovModules, model);
    QFETCH(QByteArray, bytes);

    const auto module = makeMovModules(model);
    apply(*module, model == Mov ? WrittenPlain : Written);
    {
        // The base block's parent address, set the way a loaded project does.
        QDataStream in(hexMovModules(BaseBlockHexMovModules));
        in.setVersion(QDataStream::Qt_5_15);
        module->QBaseModule::deSerializeParam(in);
    }
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module->serializeParam(out); }), bytes);

    // And back into a new module.
    const auto copy = makeMovModules(model);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    copy->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(settingsOf(*copy), settingsOf(*module));
    QCOMPARE(copy->getParentModule().first, 0x54000001u);
    QCOMPARE(copy->getBuiltIn(), true);
}

void TestMovModules::paramBlockRead_data()
{
    QTest::addColumn<ModelMovModules>("model");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<Settings>("expected");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    const int past = QDataStream::ReadPastEnd;
    const QString unexpected = QStringLiteral("Unexpected version, unable to read param");
    const QString smartFail = QStringLiteral("MyBaseSmartMovModule : Unable to deSerializeParam version");
    const QString movFail = QStringLiteral("MyBaseMovModule : Unable to deSerializeParam version");
    const QByteArray smart = hexMovModules(SmartBlockHex);
    const QByteArray mov = hexMovModules(MovBlockHex);
    const QByteArray base = hexMovModules(BaseBlockHexMovModules);

    // Reading at every layer: a failure at any layer changes nothing.
    QTest::newRow("06: version 2 refused") << Paso06 << hexMovModules("00000002") + smart + mov + base << unexpected << Before
                                           << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("06: empty") << Paso06 << QByteArray() << smartFail << Before << false << past;
    QTest::newRow("06: smart version 2") << Paso06 << hexMovModules("00000001" "00000002") + mov + base << unexpected
                                         << Before << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("06: smart block short") << Paso06 << hexMovModules("00000001") + smart.left(9) << smartFail << Before
                                           << false << past;
    QTest::newRow("06: motion version 3")
        << Paso06 << hexMovModules("00000001") + smart + hexMovModules("00000003" "46") + base << unexpected << Before
        << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("06: sensitivity missing")
        << Paso06 << hexMovModules("00000001") + smart + hexMovModules("00000001") << movFail << Before << false << past;
    QTest::newRow("06: 16-bit values above 32767")
        << Paso06 << hexMovModules("00000001" "00000001" "00" "ffff" "8000" "fffe" "7fff" "00000001" "c8") + base << QString()
        << Settings {false, 65535, 32768, 65534, 32767, 200} << true << ok;

    QTest::newRow("07: current layout") << Paso07 << hexMovModules("00000002") + smart + mov + base << QString() << Written
                                        << true << ok;
    QTest::newRow("07: older layout")
        << Paso07 << hexMovModules("00000001" "01" "012c" "0014" "46" "0078" "001e") << QString() << Written << false << ok;
    QTest::newRow("07: older layout short") << Paso07 << hexMovModules("00000001" "01" "012c" "0014" "46" "0078") << smartFail
                                            << Before << false << past;
    QTest::newRow("07: version 3") << Paso07 << hexMovModules("00000003") + smart + mov + base << unexpected << Before << false
                                   << int(QDataStream::ReadCorruptData);
    QTest::newRow("07: negative version") << Paso07 << hexMovModules("ffffffff") << unexpected << Before << false
        << int(QDataStream::ReadCorruptData);
    QTest::newRow("07: version unreadable") << Paso07 << hexMovModules("0000") << smartFail << Before << false << past;

    QTest::newRow("01: current layout") << Mov << hexMovModules("00000001") + mov + base << QString() << WrittenPlain << true
                                        << ok;
    QTest::newRow("01: version 2 refused") << Mov << hexMovModules("00000002") + mov + base << unexpected << BeforePlain
                                           << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("01: empty") << Mov << QByteArray() << smartFail << BeforePlain << false << past;
    QTest::newRow("01: motion version 0") << Mov << hexMovModules("00000001" "00000000" "46") << unexpected << BeforePlain
                                          << false << int(QDataStream::ReadCorruptData);
}

void TestMovModules::paramBlockRead()
{
    QFETCH(ModelMovModules, model);
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(Settings, expected);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    const auto module = makeMovModules(model);
    apply(*module, model == Mov ? BeforePlain : Before);
    module->setModuleName(QStringLiteral("Corridor"));

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module->deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(settingsOf(*module), expected);
    QCOMPARE(module->getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module->getBuiltIn(), baseRead);
    QCOMPARE(module->getModuleName(), QStringLiteral("Corridor"));
    if (status == QDataStream::Ok && warning.isEmpty())
        QVERIFY(in.atEnd());
}

void TestMovModules::smartDetectorDisable_data()
{
    QTest::addColumn<int>("owner");  // -1 no module, else a Model
    QTest::addColumn<bool>("handle");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<bool>("disabled");

    QTest::newRow("flag off") << int(Paso07) << false << 60 << QList<int> {} << true;
    QTest::newRow("no module") << -1 << true << 60 << QList<int> {} << true;
    QTest::newRow("plain motion module") << int(Mov) << true << 60 << QList<int> {} << true;
    QTest::newRow("smart module, hold time 0") << int(Paso07) << true << 0 << QList<int> {} << true;
    QTest::newRow("hold time, no link") << int(Paso06) << true << 60 << QList<int> {} << false;
    QTest::newRow("hold time, on link") << int(Paso07) << true << 60 << QList<int> {2} << false;
    QTest::newRow("hold time, timer link") << int(Paso07) << true << 60 << QList<int> {2, 7} << true;
    QTest::newRow("hold time, timer with value") << int(Paso06) << true << 1 << QList<int> {41} << true;
    QTest::newRow("hold time, DMX timer") << int(Paso07) << true << 65535 << QList<int> {73} << true;
}

void TestMovModules::smartDetectorDisable()
{
    QFETCH(int, owner);
    QFETCH(bool, handle);
    QFETCH(int, tempo);
    QFETCH(QList<int>, commands);
    QFETCH(bool, disabled);

    std::unique_ptr<MyBaseMovModule> module;
    std::unique_ptr<QMovIo> loose;
    QMovIo* io = nullptr;
    if (owner < 0) {
        loose = std::make_unique<QMovIo>(nullptr, 0);
        io = loose.get();
    } else {
        module = makeMovModules(ModelMovModules(owner));
        io = static_cast<QMovIo*>(module->getIo(0));
        if (auto* smart = dynamic_cast<MyBaseSmartMovModule*>(module.get()))
            smart->setTempoValue(quint16(tempo));
    }
    io->setHandleSmartDetector(handle);
    for (int command : commands)
        io->addLink(new DetectorLink(command));

    QCOMPARE(io->isSmartDetectorDisable(), disabled);
}

AMBERVAULT_TEST_APPLESS(TestMovModules)
#include "tst_movmodules.moc"
