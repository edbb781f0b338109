#include "core/params/myvoiceassistantiodata.h"

#include "core/doorstation/mydoorbirditem.h"
#include "core/io/qbaseio.h"
#include "core/modules/bus/mydoorbirdmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qvarobj.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testvoiceassistant.h"

#include <QtTest>

#include <memory>

namespace VoiceIoDataTest {

using Kinds = QList<MyZvEnum::VoiceAssistType>;

// A door station with two buttons, one relay, a motion detector and the
// door-unlock input.
MyDoorBirdModule* addDoorStation(MyObxManager& project)
{
    QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
    item->setModelType(QStringLiteral("D2101V"));
    item->setHostName(QStringLiteral("frontdoor"));
    item->setIp(QHostAddress(QHostAddress::LocalHost));
    item->setMAC(QStringLiteral("1CCAE3705678"));
    item->setListOfRelay({QStringLiteral("1")});
    item->setListOfButton({{QStringLiteral("1"), 1}, {QStringLiteral("2"), 2}});
    auto* station = new MyDoorBirdModule(0xF5800020, item);
    project.addModule(station);
    return station;
}

} // namespace VoiceIoDataTest

using namespace VoiceIoDataTest;
using TestVoiceAssistant::voiceParam;

Q_DECLARE_METATYPE(MyZvEnum::VoiceAssistType)

class TestMyVoiceAssistantIoData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultEntry();
    void supportAndDefault_data();
    void supportAndDefault();
    void offeredKinds_data();
    void offeredKinds();
    void ioEntryByModule_data();
    void ioEntryByModule();
    void doorStation();
    void kindZeroReplacedOtherKept();
    void sceneEntry();
    void variableEntry();
    void sameObjectSameId();

private:
    std::unique_ptr<MyObxManager> m_project;
};

void TestMyVoiceAssistantIoData::init()
{
    m_project = std::make_unique<MyObxManager>();
}

void TestMyVoiceAssistantIoData::cleanup()
{
    m_project.reset();
}

void TestMyVoiceAssistantIoData::defaultEntry()
{
    const MyVoiceAssistantIoData entry;
    QCOMPARE(entry.getAbstractObj().getType(), MyAbstractObject::AbstractNone);
    QVERIFY(entry.getAbstractObj().getData() == nullptr);
    QCOMPARE(entry.getId(), ~quint64(0));
    QCOMPARE(entry.getIoType(), QBaseIoDefs::TypeUnknown);
    QVERIFY(entry.getParam() == MyParamVoiceControl());
    QCOMPARE(entry.getParam().getVoiceAssistantType(), MyZvEnum::VA_OTHER);
}

void TestMyVoiceAssistantIoData::supportAndDefault_data()
{
    QTest::addColumn<int>("ioType");
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<MyZvEnum::VoiceAssistType>("kind");
    const int any = 255;
    QTest::newRow("relay of XWIKA01") << 1 << 8 << true << MyZvEnum::VA_OUTLET;
    QTest::newRow("relay of XMIRE01") << 1 << 6 << true << MyZvEnum::VA_LIGHT;
    QTest::newRow("basic tempo relay of XWIKA01") << 52 << 8 << true << MyZvEnum::VA_OUTLET;
    QTest::newRow("basic tempo relay elsewhere") << 52 << any << true << MyZvEnum::VA_LIGHT;
    QTest::newRow("input of XQUMA08") << 2 << 1 << true << MyZvEnum::VA_CONTACT_SENSOR;
    QTest::newRow("basic input elsewhere") << 53 << any << true << MyZvEnum::VA_CONTACT_SENSOR;
    QTest::newRow("dimmer") << 3 << 9 << true << MyZvEnum::VA_DIM_LIGHT;
    QTest::newRow("shutter") << 6 << 7 << true << MyZvEnum::VA_SHUTTER;
    QTest::newRow("low-voltage shutter") << 7 << 30 << true << MyZvEnum::VA_SHUTTER;
    QTest::newRow("temperature") << 8 << 10 << true << MyZvEnum::VA_TEMPERATURE_SENSOR;
    QTest::newRow("variable") << 16 << 254 << true << MyZvEnum::VA_LIGHT;
    QTest::newRow("system variable") << 17 << 253 << true << MyZvEnum::VA_LIGHT;
    QTest::newRow("0-10V") << 23 << 36 << true << MyZvEnum::VA_DIM_LIGHT;
    QTest::newRow("DALI") << 29 << any << true << MyZvEnum::VA_DIM_LIGHT;
    QTest::newRow("motion") << 34 << 24 << true << MyZvEnum::VA_MOTION_SENSOR;
    QTest::newRow("low-voltage dimmer") << 42 << any << true << MyZvEnum::VA_DIM_LIGHT;
    QTest::newRow("scene") << 44 << 251 << true << MyZvEnum::VA_SCENE;
    QTest::newRow("LED not in the set") << 10 << 2 << false << MyZvEnum::VA_OTHER;
    QTest::newRow("text output not in the set") << 5 << 22 << false << MyZvEnum::VA_OTHER;
    QTest::newRow("unknown type") << 0 << any << false << MyZvEnum::VA_OTHER;
    // Push-button inputs of the push-button, LCD and touch push-button families.
    for (const int module : {2, 3, 4, 5, 38, 41, 42, 60, 65, 66, 67, 68, 69, 76, 77, 78, 79, 100}) {
        QTest::addRow("input of module %d", module) << 2 << module << false << MyZvEnum::VA_CONTACT_SENSOR;
        QTest::addRow("basic input of module %d", module) << 53 << module << false << MyZvEnum::VA_CONTACT_SENSOR;
    }
    QTest::newRow("relay of push-button 2") << 1 << 2 << true << MyZvEnum::VA_LIGHT;
    QTest::newRow("temperature of XJALEN02") << 8 << 41 << true << MyZvEnum::VA_TEMPERATURE_SENSOR;
    for (const int module : {50, 55, 56, 57, 85}) {
        QTest::addRow("relay of touch screen %d", module) << 1 << module << false << MyZvEnum::VA_LIGHT;
        QTest::addRow("input of touch screen %d", module) << 2 << module << false << MyZvEnum::VA_CONTACT_SENSOR;
        QTest::addRow("basic input of touch screen %d", module)
            << 53 << module << false << MyZvEnum::VA_CONTACT_SENSOR;
        QTest::addRow("temperature of touch screen %d", module)
            << 8 << module << true << MyZvEnum::VA_TEMPERATURE_SENSOR;
    }
    QTest::newRow("basic tempo relay of touch screen") << 52 << 50 << true << MyZvEnum::VA_LIGHT;
    QTest::newRow("door station basic input") << 53 << 245 << true << MyZvEnum::VA_DOORBELL;
    QTest::newRow("door station input") << 2 << 245 << false << MyZvEnum::VA_DOORBELL;
    QTest::newRow("door station relay") << 1 << 245 << false << MyZvEnum::VA_OUTLET;
    QTest::newRow("door station basic relay") << 52 << 245 << false << MyZvEnum::VA_OUTLET;
    QTest::newRow("door station motion") << 34 << 245 << false << MyZvEnum::VA_MOTION_SENSOR;
}

void TestMyVoiceAssistantIoData::supportAndDefault()
{
    QFETCH(int, ioType);
    QFETCH(int, moduleType);
    QFETCH(bool, supported);
    QFETCH(MyZvEnum::VoiceAssistType, kind);
    const auto type = QBaseIoDefs::TypeIo(ioType);
    const auto module = QBaseModuleDefs::ModuleType(moduleType);
    QCOMPARE(MyVoiceAssistantIoData::isIoSupported(type, module), supported);
    QCOMPARE(MyVoiceAssistantIoData::defaultTypeForIoType(type, module), kind);
}

void TestMyVoiceAssistantIoData::offeredKinds_data()
{
    QTest::addColumn<int>("ioType");
    QTest::addColumn<Kinds>("kinds");
    const Kinds relay = {MyZvEnum::VA_LIGHT, MyZvEnum::VA_OUTLET};
    const Kinds input = {MyZvEnum::VA_CONTACT_SENSOR, MyZvEnum::VA_MOTION_SENSOR, MyZvEnum::VA_DOORBELL};
    const Kinds dim = {MyZvEnum::VA_LIGHT, MyZvEnum::VA_DIM_LIGHT};
    QTest::newRow("relay") << 1 << relay;
    // Refused on push-button modules, offered all the same.
    QTest::newRow("input") << 2 << input;
    QTest::newRow("dimmer") << 3 << dim;
    QTest::newRow("shutter") << 6 << Kinds{MyZvEnum::VA_SHUTTER};
    QTest::newRow("low-voltage shutter") << 7 << Kinds{MyZvEnum::VA_SHUTTER};
    QTest::newRow("temperature") << 8 << Kinds{MyZvEnum::VA_TEMPERATURE_SENSOR};
    QTest::newRow("variable") << 16 << dim;
    QTest::newRow("system variable") << 17 << dim;
    QTest::newRow("0-10V") << 23 << dim;
    QTest::newRow("DALI") << 29 << dim;
    QTest::newRow("motion") << 34 << Kinds{MyZvEnum::VA_MOTION_SENSOR};
    QTest::newRow("low-voltage dimmer") << 42 << dim;
    QTest::newRow("scene") << 44 << Kinds{MyZvEnum::VA_SCENE};
    QTest::newRow("basic tempo relay") << 52 << relay;
    QTest::newRow("basic input") << 53 << input;
    QTest::newRow("IR") << 9 << Kinds();
    QTest::newRow("unknown") << 0 << Kinds();
}

void TestMyVoiceAssistantIoData::offeredKinds()
{
    QFETCH(int, ioType);
    QFETCH(Kinds, kinds);
    QCOMPARE(MyVoiceAssistantIoData::supportedVaType(QBaseIoDefs::TypeIo(ioType)), kinds);
}

void TestMyVoiceAssistantIoData::ioEntryByModule_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("ioType");
    QTest::addColumn<MyZvEnum::VoiceAssistType>("kind");
    QTest::newRow("XWIKA01 relay") << int(QBaseModuleDefs::XWIKA01) << 1 << MyZvEnum::VA_OUTLET;
    QTest::newRow("XMIRE01 relay") << int(QBaseModuleDefs::XMIRE01) << 1 << MyZvEnum::VA_LIGHT;
    QTest::newRow("XQUMA08 input") << int(QBaseModuleDefs::XQUMA08) << 2 << MyZvEnum::VA_CONTACT_SENSOR;
}

void TestMyVoiceAssistantIoData::ioEntryByModule()
{
    QFETCH(int, moduleType);
    QFETCH(int, ioType);
    QFETCH(MyZvEnum::VoiceAssistType, kind);
    QBaseModule* module =
        m_project->CreateModuleItem(QBaseModuleDefs::ModuleType(moduleType), 0x12, QVersionNumber(2));
    QVERIFY(module);
    QBaseIo* io = module->getIo(QBaseIoDefs::TypeIo(ioType), 1);
    QVERIFY(io);
    QVERIFY(MyVoiceAssistantIoData::isIoSupported(io->getQBaseIoType(),
                                                  QBaseModuleDefs::ModuleType(io->getTypeModuleOfParent())));
    const MyVoiceAssistantIoData built(MyAbstractObject(io), io->getParamVoiceControl());
    QCOMPARE(built.getParam().getVoiceAssistantType(), kind);
    QCOMPARE(int(built.getIoType()), ioType);
    // Type, module address, index among the module's I/Os of that type.
    const quint64 expectedId =
        (quint64(ioType) << 48) | (quint64(module->getAbsoluteAdr()) << 16) | quint64(module->getIoTypeIndex(io));
    QCOMPARE(built.getId(), expectedId);
    QCOMPARE(built.getId() & 0xFFFF, quint64(1));

    // A default entry given the handle, then the parameters, is the same entry.
    MyVoiceAssistantIoData stepped;
    stepped.setAbstractObj(MyAbstractObject(io));
    stepped.setParam(io->getParamVoiceControl());
    QCOMPARE(stepped.getId(), built.getId());
    QCOMPARE(stepped.getIoType(), built.getIoType());
    QVERIFY(stepped.getParam() == built.getParam());
}

void TestMyVoiceAssistantIoData::doorStation()
{
    MyDoorBirdModule* station = addDoorStation(*m_project);
    const auto moduleType = QBaseModuleDefs::ModuleType(station->getModuleType());
    QCOMPARE(int(moduleType), 245);
    for (int i = 0; i < station->getPbIoCount(); ++i) {
        QBaseIo* button = station->getPbIo(i);
        QVERIFY(MyVoiceAssistantIoData::isIoSupported(button->getQBaseIoType(), moduleType));
        const MyVoiceAssistantIoData entry(MyAbstractObject(button), button->getParamVoiceControl());
        QCOMPARE(entry.getParam().getVoiceAssistantType(), MyZvEnum::VA_DOORBELL);
    }
    for (QBaseIo* refused : {station->getRelayIo(0), station->getMovIo(0), station->getUnlockIo(0)}) {
        QVERIFY(refused);
        QVERIFY(!MyVoiceAssistantIoData::isIoSupported(refused->getQBaseIoType(), moduleType));
    }
    // Built anyway, the unlock input reports a contact.
    QBaseIo* unlock = station->getUnlockIo(0);
    const MyVoiceAssistantIoData entry{MyAbstractObject(unlock), MyParamVoiceControl()};
    QCOMPARE(entry.getParam().getVoiceAssistantType(), MyZvEnum::VA_CONTACT_SENSOR);
    QBaseIo* relay = station->getRelayIo(0);
    QCOMPARE(MyVoiceAssistantIoData(MyAbstractObject(relay), MyParamVoiceControl()).getParam().getVoiceAssistantType(),
             MyZvEnum::VA_OUTLET);
}

void TestMyVoiceAssistantIoData::kindZeroReplacedOtherKept()
{
    QBaseModule* module = m_project->CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x13, QVersionNumber(2));
    QVERIFY(module);
    QBaseIo* relay = module->getIo(QBaseIoDefs::TypeTorIo, 0);
    QVERIFY(relay);
    MyVoiceAssistantIoData entry(MyAbstractObject(relay), voiceParam(true, MyZvEnum::VA_OTHER, QStringLiteral("Hall")));
    QCOMPARE(entry.getParam().getVoiceAssistantType(), MyZvEnum::VA_LIGHT);
    QCOMPARE(entry.getParam().getFriendlyName(), QStringLiteral("Hall"));
    QVERIFY(entry.getParam().getUseVoiceControl());

    entry.setParam(voiceParam(false, MyZvEnum::VA_OUTLET, QString()));
    QCOMPARE(entry.getParam().getVoiceAssistantType(), MyZvEnum::VA_OUTLET);
    entry.setParam(voiceParam(false, MyZvEnum::VA_OTHER, QString()));
    QCOMPARE(entry.getParam().getVoiceAssistantType(), MyZvEnum::VA_LIGHT);
    // A kind the relay does not offer stays once set.
    entry.setParam(voiceParam(false, MyZvEnum::VA_THERMOSTAT, QString()));
    QCOMPARE(entry.getParam().getVoiceAssistantType(), MyZvEnum::VA_THERMOSTAT);
    const MyVoiceAssistantIoData thermostat(MyAbstractObject(relay), voiceParam(false, MyZvEnum::VA_THERMOSTAT, QString()));
    QCOMPARE(thermostat.getParam().getVoiceAssistantType(), MyZvEnum::VA_THERMOSTAT);

    // setIoType alone changes no kind.
    entry.setIoType(QBaseIoDefs::TypeSceneObj);
    QCOMPARE(entry.getIoType(), QBaseIoDefs::TypeSceneObj);
    QCOMPARE(entry.getParam().getVoiceAssistantType(), MyZvEnum::VA_THERMOSTAT);
}

void TestMyVoiceAssistantIoData::sceneEntry()
{
    QAmbScene* scene = TestVoiceAssistant::addScene(*m_project, QStringLiteral("Evening"), 5);
    const MyAbstractObject handle(scene);
    const MyVoiceAssistantIoData entry(handle, scene->getParamVoiceControl());
    QCOMPARE(entry.getIoType(), QBaseIoDefs::TypeSceneObj);
    QCOMPARE(entry.getId() >> 48, quint64(44));
    QCOMPARE((entry.getId() >> 16) & 0xFFFFFFFF, quint64(handle.getAbsoluteAddr()));
    QCOMPARE(handle.getAbsoluteAddr() >> 24, quint32(0xFB));
    QCOMPARE(entry.getParam().getVoiceAssistantType(), MyZvEnum::VA_SCENE);
}

void TestMyVoiceAssistantIoData::variableEntry()
{
    auto* variable = new QVarObj(m_project->getParamGlobal().getNextUniqueSerial());
    variable->setIoName(QStringLiteral("Away"));
    m_project->getVariableList().append(variable);
    // Held as a variable, it follows the plain rule of type 16; held as an
    // I/O, its module byte is its own object kind.
    for (const MyAbstractObject& handle : {MyAbstractObject(variable), MyAbstractObject(static_cast<QBaseIo*>(variable))}) {
        const MyVoiceAssistantIoData entry(handle, MyParamVoiceControl());
        QCOMPARE(entry.getIoType(), QBaseIoDefs::TypeVarObj);
        QCOMPARE(entry.getParam().getVoiceAssistantType(), MyZvEnum::VA_LIGHT);
    }
    const MyVoiceAssistantIoData entry{MyAbstractObject(variable), MyParamVoiceControl()};
    QCOMPARE(entry.getId() >> 48, quint64(16));
    QCOMPARE(entry.getId() & 0xFFFF, quint64(variable->getTypeofVariable()));
}

void TestMyVoiceAssistantIoData::sameObjectSameId()
{
    QBaseModule* module = m_project->CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x15, QVersionNumber(2));
    QVERIFY(module);
    QBaseIo* first = module->getIo(QBaseIoDefs::TypeTorIo, 0);
    QBaseIo* second = module->getIo(QBaseIoDefs::TypeTorIo, 1);
    const MyVoiceAssistantIoData a(MyAbstractObject(first), voiceParam(false, MyZvEnum::VA_LIGHT, QString()));
    const MyVoiceAssistantIoData b(MyAbstractObject(first), voiceParam(true, MyZvEnum::VA_OUTLET, QString()));
    const MyVoiceAssistantIoData c(MyAbstractObject(second), voiceParam(false, MyZvEnum::VA_LIGHT, QString()));
    QCOMPARE(a.getId(), b.getId());
    QVERIFY(a.getId() < c.getId());
}

AMBERVAULT_TEST_GUILESS(TestMyVoiceAssistantIoData)
#include "tst_myvoiceassistantiodata.moc"
