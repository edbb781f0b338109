/*
 * Checks that two ways of producing an I/O's parameter block, TestParamBlockBytes::streamed and
 * TestParamBlockBytes::written, give the same bytes, with the streamed form as the reference. One
 * test crosses a fixed table of I/O factories with four settings, building a fresh object for each
 * row. The other sweeps the I/Os of the modules that a MyObxManager creates, so it also reaches
 * classes that the table does not name. Both change their objects through
 * configureIoParamByteWriting, which must run before either form of the block is taken.
 */
#include "core/foundation/mybytewriter.h"
#include "core/io/myaccessctrlio.h"
#include "core/io/mybvokio.h"
#include "core/io/myco2io.h"
#include "core/io/mygestureio.h"
#include "core/io/myhumidityio.h"
#include "core/io/myinputtriggerio.h"
#include "core/io/myledindicatorio.h"
#include "core/io/myluxio.h"
#include "core/io/mypowersupplyio.h"
#include "core/io/mypressureio.h"
#include "core/io/myrgbwio.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/mytorbasictempoio.h"
#include "core/io/mytormodbusio.h"
#include "core/io/mywindio.h"
#include "core/io/qcamio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qfyroio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qmovio.h"
#include "core/io/qnepobtio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/io/qvideoio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qcameraobj.h"
#include "core/obx/myparamngforobx.h"
#include "core/project/myobxmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testparamblockbytes.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

using MakerIoParamByteWriting = std::function<std::unique_ptr<QBaseIo>()>;

// Gives a factory for a class whose constructor accepts a null first argument and the number 1. A
// class that needs more arguments cannot use it and gets its own lambda in the table below.
template <typename Io>
MakerIoParamByteWriting makerIoParamByteWriting()
{
    return [] { return std::unique_ptr<QBaseIo>(new Io(nullptr, 1)); };
}

// Every class that writes its block straight, and the classes below them.
QList<QPair<const char*, MakerIoParamByteWriting>> kindsIoParamByteWriting()
{
    // The position in this list is the "kind" number that the data rows carry, and the list is
    // rebuilt for each lookup, so its order must not depend on anything that changes between
    // calls. Kind 0 is "input" and kind 8 is "dimmer".
    return {
        {"input", makerIoParamByteWriting<QInputIo>()},
        {"motion", makerIoParamByteWriting<QMovIo>()},
        {"infrared", makerIoParamByteWriting<QIrIo>()},
        {"trigger", makerIoParamByteWriting<MyInputTriggerIo>()},
        {"relay", makerIoParamByteWriting<QTorIo>()},
        {"tempo relay", [] { return std::unique_ptr<QBaseIo>(new MyTorBasicTempoIo(nullptr, 1, 5)); }},
        {"led", makerIoParamByteWriting<MyLedIndicatorIo>()},
        {"modbus relay", makerIoParamByteWriting<MyTorModbusIo>()},
        {"dimmer", makerIoParamByteWriting<QDimIo>()},
        {"temperature", makerIoParamByteWriting<QTempIo>()},
        {"modbus temperature", makerIoParamByteWriting<MyTempModbusIo>()},
        {"shutter", makerIoParamByteWriting<QNepoIo>()},
        {"shutter button", makerIoParamByteWriting<QNepobtIo>()},
        {"pulse", makerIoParamByteWriting<QPulseIo>()},
        {"pulse combination", makerIoParamByteWriting<QPulseCombinationIo>()},
        {"lux", makerIoParamByteWriting<MyLuxIo>()},
        {"pressure", makerIoParamByteWriting<MyPressureIo>()},
        {"power supply", makerIoParamByteWriting<MyPowerSupplyIo>()},
        {"wind", makerIoParamByteWriting<MyWindIo>()},
        {"dmx", makerIoParamByteWriting<QDmxIo>()},
        {"0-10 V output", makerIoParamByteWriting<QOut10VIo>()},
        {"camera", [] { return std::unique_ptr<QBaseIo>(new QCamIo(nullptr, 1, QCameraObj())); }},
        {"video", makerIoParamByteWriting<QVideoIo>()},
        {"infrared emitter", makerIoParamByteWriting<QFyroIo>()},
        {"access control", makerIoParamByteWriting<MyAccessCtrlIo>()},
        {"bvok", makerIoParamByteWriting<MyBvokIo>()},
        {"co2", makerIoParamByteWriting<MyCo2Io>()},
        {"gesture", makerIoParamByteWriting<MyGestureIo>()},
        {"humidity", makerIoParamByteWriting<MyHumidityIo>()},
        {"rgbw", makerIoParamByteWriting<MyRgbwIo>()},
    };
}

// The values travel through the data rows as int and are cast back in configureIoParamByteWriting.
enum SettingsIoParamByteWriting {
    SettingsNew,
    SettingsAccented,
    SettingsEmptyName,
    SettingsLong,
};

// SettingsNew leaves the object exactly as its constructor or module made it. The other settings
// share the voice control, dynamic and subtype values and differ only in the two strings.
void configureIoParamByteWriting(QBaseIo& io, int settings)
{
    if (settings == SettingsNew)
        return;
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setVoiceAssistantType(MyZvEnum::VA_LIGHT);
    io.setIsDynamicIo(true);
    io.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    switch (SettingsIoParamByteWriting(settings)) {
    case SettingsNew:
        break;
    case SettingsAccented:
        // An accented letter has different bytes in each encoding: é is 00e9 in UTF-16, c3a9 in
        // UTF-8 and e9 in Latin-1. A block written with the wrong one therefore cannot match.
        voice.setFriendlyName(QStringLiteral("Entr\u00e9e \u00e0 l'\u00e9tage"));
        io.setImageXolm05(QStringLiteral("caf\u00e9.png"), QBaseIo::ImageXolm05);
        break;
    case SettingsEmptyName:
        voice.setFriendlyName(QString(QLatin1String("")));
        // QString() is null and not merely empty. QDataStream keeps the two apart for a QString,
        // writing length ffffffff for null and 0 for empty.
        io.setImageXolm05(QString(), QBaseIo::ImageXolm05);
        break;
    case SettingsLong:
        // 5000 characters need a length wider than one byte: in UTF-16 this name takes 10000
        // bytes, or 0x2710.
        voice.setFriendlyName(QString(5000, QChar(0x00E9)));
        io.setImageXolm05(QString(5000, QLatin1Char('i')), QBaseIo::ImageXolm05);
        break;
    }
    // The switch only fills the local copy; the I/O gets its voice settings here, so this has to
    // follow it.
    io.setParamVoiceControl(voice);
    // The cast looks at the real class, so classes derived from QTempIo or QDimIo get these extra
    // values too, and other kinds skip them.
    if (auto* temp = dynamic_cast<QTempIo*>(&io)) {
        temp->setHasAccurateMeasTemp(true);
        temp->setUseAsyncModeRegul(true);
    }
    if (auto* dimmer = dynamic_cast<QDimIo*>(&io)) {
        dimmer->getDimParamRef().setValMin(12);
        dimmer->getDimParamRef().setValMax(200);
    }
}

} // namespace

class TestIoParamByteWriting : public QObject
{
    Q_OBJECT

private slots:
    void writesAsTheStream_data();
    void writesAsTheStream();
    void everyModuleIoWritesAsTheStream_data();
    void everyModuleIoWritesAsTheStream();
};

// Makes four rows for each kind, 120 for the 30 kinds in the table. The row carries the index, not
// the factory, since std::function is not a type that a test column knows by itself.
void TestIoParamByteWriting::writesAsTheStream_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("settings");
    const auto kinds = kindsIoParamByteWriting();
    for (int kind = 0; kind < kinds.size(); ++kind) {
        QTest::addRow("%s new", kinds.at(kind).first) << kind << int(SettingsNew);
        QTest::addRow("%s accented", kinds.at(kind).first) << kind << int(SettingsAccented);
        QTest::addRow("%s empty name", kinds.at(kind).first) << kind << int(SettingsEmptyName);
        QTest::addRow("%s long", kinds.at(kind).first) << kind << int(SettingsLong);
    }
}

void TestIoParamByteWriting::writesAsTheStream()
{
    QFETCH(int, kind);
    QFETCH(int, settings);
    std::unique_ptr<QBaseIo> io = kindsIoParamByteWriting().at(kind).second();
    configureIoParamByteWriting(*io, settings);
    const QByteArray expected = TestParamBlockBytes::streamed(*io);
    // Two empty arrays would compare equal, so a reference without bytes has to fail by itself.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(TestParamBlockBytes::written(*io).toHex(), expected.toHex());
}

void TestIoParamByteWriting::everyModuleIoWritesAsTheStream_data()
{
    QTest::addColumn<bool>("configured");
    QTest::newRow("new") << false;
    QTest::newRow("configured") << true;
}

// Every I/O every module makes, whichever class writes its block: a class
// below one that writes straight and that adds to the block would lose it.
void TestIoParamByteWriting::everyModuleIoWritesAsTheStream()
{
    QFETCH(bool, configured);
    // Making every kind of module logs much.
    TestLog::Lines lines(false);
    MyObxManager project;
    int checked = 0;
    // Tries each value that fits in one byte; numbers for which no module is created give null and
    // are skipped.
    for (quint32 type = 0; type < 256; ++type) {
        // The second argument differs for each type, running from 0x100 to 0x1ff; type 3 gets
        // 0x103.
        QBaseModule* module =
            project.CreateModuleItem(QBaseModuleDefs::ModuleType(type), 0x100 + type, QVersionNumber(2));
        if (!module)
            continue;
        for (int index = 0; index < module->getNumberOfIo(); ++index) {
            QBaseIo* io = module->getIo(index);
            if (!io)
                continue;
            if (configured)
                configureIoParamByteWriting(*io, SettingsAccented);
            const QByteArray expected = TestParamBlockBytes::streamed(*io);
            const QByteArray written = TestParamBlockBytes::written(*io);
            // QCOMPARE leaves the function at the first mismatch and shows only the hex text, so
            // the module and the I/O have to be named before it.
            if (written != expected)
                qWarning() << "module type" << type << "I/O" << index << "type" << int(io->getQBaseIoType());
            QCOMPARE(written.toHex(), expected.toHex());
            ++checked;
        }
    }
    // Null modules and null I/Os are passed over silently, so without this floor a sweep that
    // created nothing would succeed.
    QVERIFY(checked > 100);
}

AMBERVAULT_TEST_GUILESS(TestIoParamByteWriting)
#include "tst_ioparambytewriting.moc"
