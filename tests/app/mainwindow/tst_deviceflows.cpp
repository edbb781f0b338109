#include "app/audio/mystationmanagementdialog.h"
#include "app/dali/xseluform.h"
#include "app/dmx/dmxtestdialog.h"
#include "app/doorstation/mydoorstationscanform.h"
#include "app/dmx/myluxa02testdialog.h"
#include "app/firmware/myflasherdialog.h"
#include "app/firmware/myflasherfirmwarelist.h"
#include "app/firmware/myflasherformview.h"
#include "app/firmware/myflasherrows.h"
#include "app/mainwindow/mainwindow.h"
#include "app/master/mydatetimesetup.h"
#include "app/master/xjerv02form.h"
#include "app/master/xupok01form.h"
#include "app/transfer/mycustomporteditor.h"
#include "app/transfer/mymultimasterwidget.h"
#include "app/transfer/myreadappform.h"
#include "app/transfer/myresetmoduleform.h"
#include "app/transfer/mysendform.h"
#include "app/lcd/myvokenfontcheckerwidget.h"
#include "app/lightbus/bvokioform.h"
#include "app/modbus/mymodbustestdialog.h"
#include "app/modules/fyro01form.h"
#include "app/modules/xolm02form.h"
#include "app/sensors/ternbato01form.h"
#include "app/sensors/unibato01form.h"
#include "app/sensors/xolm05form.h"
#include "core/com/myconnectionmanager.h"
#include "core/com/mytrielecmeterexchange.h"
#include "core/com/myframedecenum.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myxolm02networkexchange.h"
#include "core/com/myzvcomdevice.h"
#include "core/com/myzvftdi.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamglobal.h"
#include "core/io/mybvokio.h"
#include "core/dmxdali/myxselucommissioning.h"
#include "core/firmware/myflasherftpupdater.h"
#include "core/doorstation/mydoorbirditem.h"
#include "core/doorstation/mydoorstationscanner.h"
#include "core/infrared/myxfyrolearnexchange.h"
#include "core/infrared/myxfyrotestexchange.h"
#include "core/io/qdmxio.h"
#include "core/io/qfyroio.h"
#include "core/io/qelecio.h"
#include "core/lightbus/mybvokioexchange.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/modules/bus/qselumodule.h"
#include "core/lcd/myfontmanager.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/virtual/myvirtualxbvokiomodule.h"
#include "core/objects/mycodeirclass.h"
#include "core/project/myappinformation.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "core/status/mycloudstatus.h"

#include "app/modbus/modbustestsupport.h"
#include "core/modbus/modbustestrecords.h"
#include "support/fakemaster.h"
#include "support/testftpreceiver.h"
#include "support/testobxproject.h"
#include "support/testtransferdialog.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtEndian>
#include <QtTest>

#include <functional>
#include <memory>

namespace tstdeviceflows {

// What a device does with the frames of the flow's step.
enum FlowFault : int {
    FaultLost = 0,    // the connection closes when the step's frame arrives
    FaultRefused = 1, // a CONACK answers it
    FaultGarbled = 2, // its answers come damaged
    FaultSilent = 3,  // nothing answers it
    // The master on the project's master's connection is another master of
    // the project: the session was refused at connection.
    FaultOtherMaster = 4,
    // Another device of the same kind answers in the named device's place
    // (a flow's otherDevice makes it so).
    FaultOtherDevice = 5,
    // The session was confirmed; the step's frame is then answered by an
    // identity answer naming another master of the project.
    FaultLaterOtherMaster = 6,
    // The frame before the step is resent and both its sends' acknowledges
    // come late, the second after the step's frame left; a CONACK then
    // answers the step.
    FaultRefusedAfterLateAck = 7,
    // The step's frame is acknowledged; a CONACK from the device follows
    // (a flow's refuseAfterAck makes it so).
    FaultRefusedAfterAck = 8,
    // As FaultRefusedAfterLateAck, but nothing answers the step.
    FaultSilentAfterLateAck = 9,
};

// One flow of the program that changes a device: opened on a task manager
// joined to a fake master, started as the user starts it.
struct FlowRig;
struct DeviceFlow
{
    QString name;
    // The commands of its steps, in order; the first is the step that changes the device.
    QList<quint8> steps;
    // Builds the project and the emulated devices, before the session opens.
    std::function<bool(FlowRig&)> prepare;
    // Opens the window; true once it is ready for the user's action.
    std::function<bool(FlowRig&)> open;
    std::function<void(FlowRig&)> start;
    // What the window tells now (a status line), besides its boxes.
    std::function<QString(FlowRig&)> shown;
    // The flow's work is over and the window takes the next action.
    std::function<bool(FlowRig&)> ended;
    // The window tells the work done.
    std::function<bool(FlowRig&)> succeeded;
    // The device's own refusal, where the fake master's would not be the device's.
    std::function<void(FlowRig&)> refuse;
    // Its rows besides the lost connections; every fault when empty.
    QList<FlowFault> faults;
    // It addresses every module of the project, not one.
    bool wholeProject = false;
    // What the device's own refusal says, where it names no refusal as such.
    QString refusalWords;
    // Its FaultOtherDevice row: another device answers for the one asked.
    std::function<void(FlowRig&)> otherDevice;
    // The command of the frame that goes before the step, whose late
    // acknowledge must not pass for the step's (its FaultRefusedAfterLateAck
    // row); 0: none.
    quint8 before = 0;
    // Its FaultRefusedAfterAck row: the device acknowledges the step, then refuses it.
    std::function<void(FlowRig&)> refuseAfterAck;
};

struct FlowRig
{
    TestTreatComPcRig com;
    TestUserQuestion answers;
    // The other-master rows' own master and main window.
    std::unique_ptr<FakeMaster> ownFake;
    std::unique_ptr<MainWindow> mainWindow;
    // Where the flow runs: the rig's task manager and fake, or the main window's.
    FakeMaster* fake = nullptr;
    MyObxManager* project = nullptr;
    MyTreatComPc* manager = nullptr;
    std::unique_ptr<QWidget> window;
    QBaseModule* module = nullptr;
    std::unique_ptr<QBaseModule> ownModule;
    // The project a read back fills.
    std::unique_ptr<MyObxManager> ownProject;
    // Set once the step's fault is on: the rig's own answers then stay away.
    bool faulted = false;
    // The rig's own answers refuse, as the device would.
    bool refusing = false;
    QByteArray modbusWriteReply;
    // The firmware tool's uploads, and the version rows it showed.
    std::unique_ptr<TestFtpReceiver> ftp;
    QStringList shownRows;

    template <class T>
    T* child(const char* name) const
    {
        return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    QString label(const char* name) const
    {
        QLabel* found = child<QLabel>(name);
        return found ? found->text().remove(QRegularExpression(QStringLiteral("<[^>]*>"))) : QString();
    }
    void click(const char* name)
    {
        QPushButton* button = child<QPushButton>(name);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            qWarning() << "no button" << name;
    }
    quint32 address() const { return module ? module->getAbsoluteAdr() : 0; }
    // Everything the window told: its status line and the boxes it asked.
    QString told(const DeviceFlow& flow)
    {
        QStringList all;
        if (flow.shown)
            all << flow.shown(*this);
        for (const MyUserQuestion::Question& question : answers.asked)
            all << question.text + QLatin1Char(' ') + question.informativeText;
        return all.join(QLatin1Char('\n'));
    }
};

constexpr quint8 FlowModbusSetData = MyFrameDecEnum::COSETDATA;

// Waits for the window's opening exchange; a session refused at connection
// carries none, so the window is as ready as it gets at once.
// The window has read what it shows, unless the session was refused: the
// wait's deadline, at least 30 s, is one only a hang reaches.
bool flowOpened(FlowRig& rig, const std::function<bool()>& done, int timeoutMs)
{
    timeoutMs = qMax(timeoutMs, TestMain::scaledMs(30000));
    return waitForTreatComPc(
               [&] { return rig.manager->getSessionIdentity() == MyTreatComPc::IdentityRefused || done(); }, timeoutMs)
        && rig.manager->getSessionIdentity() != MyTreatComPc::IdentityRefused;
}

// The other-master rows: the project's two masters.
constexpr quint32 FlowNamedMaster = 0x52000201;
constexpr quint32 FlowOtherMaster = 0x52000202;

// ---- LCD fonts outside the send ----
constexpr quint32 FlowFontModule = 0x29000202; // an XJALEN02

bool flowPrepareFonts(FlowRig& rig)
{
    rig.fake->addModule(FlowFontModule, 4);
    rig.ownModule = std::make_unique<QJalen02Module>(FlowFontModule, QVersionNumber(1, 0));
    rig.module = rig.ownModule.get();
    QByteArray font(3000, '\0');
    for (int i = 0; i < font.size(); ++i)
        font[i] = char((i * 31 + 7) & 0xFF);
    QFile file(MyFontManager::getFontFilename(MyFontManager::CodePage1252, MyFontManager::FontLittle,
                                             rig.module->getModuleType()));
    return file.open(QIODevice::WriteOnly) && file.write(font) == font.size();
}

bool flowOpenFonts(FlowRig& rig)
{
    rig.window = std::make_unique<MyVokenFontCheckerWidget>(nullptr, rig.manager, rig.module,
                                                            MyFontManager::CodePage1252);
    rig.window->show();
    return true;
}

bool flowFontsEnded(FlowRig& rig)
{
    for (const char* name : {"pbChecksum", "pbErase", "pbFlash"}) {
        QWidget* widget = rig.child<QWidget>(name);
        if (!widget || !widget->isEnabled())
            return false;
    }
    return true;
}

DeviceFlow flowFontFlash()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("LCD font written");
    flow.steps = {MyFrameDecEnum::COWRITEMEMEXT, MyFrameDecEnum::COCHECKSUMEXT};
    flow.prepare = flowPrepareFonts;
    flow.open = flowOpenFonts;
    flow.start = [](FlowRig& rig) { rig.click("pbFlash"); };
    flow.shown = [](FlowRig& rig) { return rig.label("lbComStatus"); };
    flow.ended = flowFontsEnded;
    flow.succeeded = [](FlowRig& rig) {
        const QString text = rig.label("lbComStatus");
        return text == QLatin1String("Checksum matches") || text == QLatin1String("Font written.");
    };
    return flow;
}

DeviceFlow flowFontErase()
{
    DeviceFlow flow = flowFontFlash();
    flow.name = QStringLiteral("LCD font erased");
    flow.steps = {MyFrameDecEnum::COERASEMEMEXT};
    flow.start = [](FlowRig& rig) { rig.click("pbErase"); };
    flow.succeeded = [](FlowRig& rig) { return rig.label("lbComStatus") == QLatin1String("Font erased !"); };
    return flow;
}

// ---- The Modbus interface's slave writes ----
constexpr quint32 FlowModbusInterface = 0x61000003; // an XRAMQ02

DeviceFlow flowModbusWrite()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Modbus slave register written");
    flow.steps = {FlowModbusSetData};
    flow.prepare = [](FlowRig& rig) {
        rig.ownModule = std::make_unique<MyRamq02Module>(FlowModbusInterface, QVersionNumber(1));
        rig.module = rig.ownModule.get();
        rig.modbusWriteReply = QByteArray::fromHex("61060501") + ModbusTestRecords::replyRecord(1, 17, 0);
        // The interface acknowledges every request and answers the register writes.
        QObject::connect(rig.fake, &FakeMaster::frameReceived, rig.fake,
                         [&rig](FakeMasterFrame frame) {
                             if ((rig.faulted && !rig.refusing) || frame.data.size() < 2
                                 || quint8(frame.data.at(1)) != 2)
                                 return;
                             FakeMaster* master = rig.fake;
                             const QByteArray data = rig.refusing ? QByteArray(1, char(0x1c)) : rig.modbusWriteReply;
                             const quint8 command = rig.refusing ? MyFrameDecEnum::CONACK : MyFrameDecEnum::CODATA;
                             QMetaObject::invokeMethod(
                                 master,
                                 [master, frame, command, data] {
                                     master->sendFrameToAll(FakeMaster::moduleReplyTo(frame, command, data));
                                 },
                                 Qt::QueuedConnection);
                         });
        return true;
    };
    flow.open = [](FlowRig& rig) {
        MyModbusComConfigItem serial = ModbusTestSupport::serialRecord(
            9600, MyModbusSlaveSerialConfigItem::Data8Bits, MyModbusSlaveSerialConfigItem::ParityEven,
            MyModbusSlaveSerialConfigItem::Stop2Bits);
        auto* dialog = new MyModbusTestDialog(nullptr, *rig.manager, *rig.module, serial, 5);
        rig.window.reset(dialog);
        dialog->show();
        if (!flowOpened(rig, [dialog] { return dialog->getState() == MyModbusTestDialog::ComIdle; },
                        TestMain::scaledMs(10000)))
            return false;
        runForTreatComPc(5);
        rig.child<QTabWidget>("tabWidget")->setCurrentIndex(1);
        QComboBox* types = rig.child<QComboBox>("cbRegType");
        types->setCurrentIndex(types->findText(QStringLiteral("Holding")));
        rig.child<QLineEdit>("addressLineEdit")->setText(QStringLiteral("17"));
        rig.child<QSpinBox>("sbNbrItems")->setValue(1);
        QTest::keyClicks(rig.child<QLineEdit>("le16bits"), QStringLiteral("3"));
        return dialog->getState() == MyModbusTestDialog::ComIdle;
    };
    flow.start = [](FlowRig& rig) { rig.click("pbWrite"); };
    flow.refuse = [](FlowRig& rig) { rig.refusing = true; };
    flow.shown = [](FlowRig& rig) { return rig.label("lbStatus"); };
    flow.ended = [](FlowRig& rig) {
        QLabel* status = rig.child<QLabel>("lbStatus");
        return status && !status->text().contains(QLatin1String("color='blue'"));
    };
    flow.succeeded = [](FlowRig& rig) { return rig.label("lbStatus").startsWith(QLatin1String("Data written to")); };
    return flow;
}

// ---- The tuner ----
constexpr quint32 FlowAmplifierSerial = 0x000123;

DeviceFlow flowTuner()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Tuner switched on");
    flow.steps = {MyFrameDecEnum::COSOUND, MyFrameDecEnum::COREADLOCALADR};
    flow.before = MyFrameDecEnum::COREADLOCALADR;
    flow.prepare = [](FlowRig& rig) {
        rig.module = rig.project->CreateModuleItem(QBaseModuleDefs::XSONA01, FlowAmplifierSerial, QVersionNumber(1));
        if (!rig.module)
            return false;
        rig.fake->addModule(rig.module->getAbsoluteAdr()).amplifier = true;
        return true;
    };
    flow.open = [](FlowRig& rig) {
        rig.window = std::make_unique<MyStationManagementDialog>(rig.project, rig.manager);
        rig.window->show();
        // Choosing the output reads its state: over once the tuner reported.
        rig.click("btnHp1");
        if (!flowOpened(rig, [&rig] { return !rig.fake->receivedFrames(MyFrameDecEnum::COSOUND).isEmpty(); },
                        TestMain::scaledMs(5000)))
            return false;
        runForTreatComPc(100);
        return rig.child<QPushButton>("btnPlay")->isEnabled();
    };
    flow.start = [](FlowRig& rig) { rig.click("btnPlay"); };
    flow.ended = [](FlowRig& rig) {
        return !rig.answers.asked.isEmpty() || rig.child<QPushButton>("btnNext")->isEnabled();
    };
    // The seek buttons come with the sound.
    flow.succeeded = [](FlowRig& rig) {
        return rig.answers.asked.isEmpty() && rig.child<QPushButton>("btnNext")->isEnabled();
    };
    return flow;
}

// A request from the program to the module at address, over the network,
// as the fake master's replies answer it.
FakeMasterFrame flowRequestTo(quint32 address)
{
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.rxType = 3;
    request.rxAddr = address;
    request.txType = quint8(MyFrameDecEnum::TXRX_PC_NETWORK);
    return request;
}

// ---- The energy meter's counter reset ----
constexpr quint32 FlowMeterSerial = 0x55;

DeviceFlow flowMeterReset()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Energy meter counters reset");
    flow.steps = {MyFrameDecEnum::COSETDATA, MyFrameDecEnum::COREADLOCALADR};
    flow.before = MyFrameDecEnum::COREADLOCALADR;
    flow.prepare = [](FlowRig& rig) {
        rig.module = rig.project->CreateModuleItem(QBaseModuleDefs::XUNIBATO01, FlowMeterSerial, QVersionNumber(1));
        if (!rig.module)
            return false;
        rig.fake->addLightModule(rig.module->getAbsoluteAdr());
        const FakeMasterFrame request = flowRequestTo(rig.module->getAbsoluteAdr());
        rig.fake->setScriptFor(MyFrameDecEnum::COSETDATA, QByteArray::fromHex("2e07"),
                                     {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COACKN, QByteArray()).toWire()});
        return true;
    };
    flow.open = [](FlowRig& rig) {
        auto* io = dynamic_cast<QElecIo*>(rig.module->getIo(QBaseIoDefs::TypeElecIo, 0));
        if (!io)
            return false;
        rig.window = std::make_unique<unibato01form>(nullptr, io, rig.manager);
        rig.window->show();
        return true;
    };
    flow.start = [](FlowRig& rig) {
        rig.answers.addAnswer(MyUserQuestion::Yes);
        static_cast<unibato01form*>(rig.window.get())->cb_statusWidget_clearRequested(0);
    };
    // Over at its end, or once a box after the question told why it stopped.
    flow.ended = [](FlowRig& rig) {
        return rig.answers.asked.size() > 1
            || static_cast<unibato01form*>(rig.window.get())->getTaskStep() == unibato01form::StepEnded;
    };
    // The reset question is the first box: any other tells the failure.
    flow.succeeded = [](FlowRig& rig) { return rig.answers.asked.size() == 1; };
    return flow;
}

// ---- The three-phase meter's counters reset, then read again ----
constexpr quint32 FlowTriMeterSerial = 0x56;

DeviceFlow flowTriMeterReset()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Three-phase meter counters reset");
    flow.steps = {MyFrameDecEnum::COSETDATA, MyFrameDecEnum::COREADLOCALADR};
    flow.before = MyFrameDecEnum::COREADLOCALADR;
    flow.prepare = [](FlowRig& rig) {
        rig.module = rig.project->CreateModuleItem(QBaseModuleDefs::XTERNBATO01, FlowTriMeterSerial, QVersionNumber(1));
        if (!rig.module)
            return false;
        rig.fake->addLightModule(rig.module->getAbsoluteAdr());
        const FakeMasterFrame request = flowRequestTo(rig.module->getAbsoluteAdr());
        const auto answer = [&](quint8 command, const QByteArray& data) {
            return QList<QByteArray>{FakeMaster::moduleReplyTo(request, command, data).toWire()};
        };
        // Its live values and counters, all zero; the reset acknowledged.
        rig.fake->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("2f06"),
                               answer(MyFrameDecEnum::CODATA, QByteArray::fromHex("2f06") + QByteArray(18, '\0')));
        rig.fake->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("2f07"),
                               answer(MyFrameDecEnum::CODATA, QByteArray::fromHex("2f07") + QByteArray(63, '\0')));
        rig.fake->setScriptFor(MyFrameDecEnum::COSETDATA, QByteArray::fromHex("2f07"),
                               answer(MyFrameDecEnum::COACKN, QByteArray()));
        return true;
    };
    flow.open = [](FlowRig& rig) {
        auto* io = dynamic_cast<QElecIo*>(rig.module->getIo(QBaseIoDefs::TypeElecIo, 0));
        if (!io)
            return false;
        auto* dialog = new ternbato01form(nullptr, io, rig.manager);
        rig.window.reset(dialog);
        dialog->show();
        // The opening reads the live values and the counters.
        const auto read = [&rig, dialog] {
            return !rig.fake->receivedFrames(MyFrameDecEnum::COASKDATA).isEmpty()
                && dialog->getTaskStep() == MyTriElecMeterExchange::StepEnded;
        };
        return flowOpened(rig, read, TestMain::scaledMs(5000));
    };
    flow.start = [](FlowRig& rig) {
        rig.answers.addAnswer(MyUserQuestion::Yes);
        rig.click("pushButtonReset");
    };
    flow.ended = [](FlowRig& rig) {
        return rig.answers.asked.size() > 1
            || static_cast<ternbato01form*>(rig.window.get())->getTaskStep() == MyTriElecMeterExchange::StepEnded;
    };
    flow.succeeded = [](FlowRig& rig) { return rig.answers.asked.size() == 1; };
    return flow;
}

// ---- The light bus: a driver's light-on counter reset ----
constexpr quint32 FlowLightBusSerial = 0x42;
constexpr quint32 FlowDriverAddress = 0x51001234;

QByteArray flowBe32(quint32 value)
{
    uchar bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), 4);
}

DeviceFlow flowLightBusReset()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Light-bus driver counter reset");
    flow.steps = {MyFrameDecEnum::COASKDATA};
    flow.before = MyFrameDecEnum::COREADLOCALADR;
    flow.prepare = [](FlowRig& rig) {
        auto* gateway = dynamic_cast<MyVedalo01Module*>(
            rig.project->CreateModuleItem(QBaseModuleDefs::XVEDALO01, FlowLightBusSerial, QVersionNumber(2)));
        if (!gateway)
            return false;
        rig.module = gateway;
        auto* driver = new MyBvokIo(gateway, gateway->getNumberOfIo());
        driver->setAddress(FlowDriverAddress);
        driver->setIoName(QStringLiteral("Spots"));
        driver->setVersion(QVersionNumber(4));
        gateway->addBvokIo(driver);
        rig.fake->addLightModule(gateway->getAbsoluteAdr()).gateway = true;
        FakeMaster::EmulatedModule& emulated = rig.fake->addLightModule(FlowDriverAddress);
        emulated.helloVersion = 4;
        emulated.localAddress = 0x5100;
        const FakeMasterFrame request = flowRequestTo(gateway->getAbsoluteAdr());
        rig.fake->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("5a05"),
                               {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COACKN, QByteArray()).toWire()});
        rig.fake->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("5a04"),
                               {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODATA,
                                                          QByteArray::fromHex("5a04") + flowBe32(FlowDriverAddress)
                                                              + flowBe32(90061))
                                    .toWire()});
        return true;
    };
    flow.open = [](FlowRig& rig) {
        QBaseIo* driver = rig.module->getIo(0);
        auto* dialog = new BvokIoForm(nullptr, driver, rig.manager);
        rig.window.reset(dialog);
        dialog->show();
        // The opening reads the versions of the gateway and of the driver behind it.
        const auto driverRead = [&rig] { return !rig.fake->receivedFrames(MyFrameDecEnum::COFRAMECOPY).isEmpty(); };
        const auto idle = [dialog] { return dialog->exchange()->getTaskIndex() == MyBvokIoExchange::TaskIdle; };
        return flowOpened(rig, driverRead, TestMain::scaledMs(5000)) && flowOpened(rig, idle, TestMain::scaledMs(5000));
    };
    flow.start = [](FlowRig& rig) { rig.click("pb_reset"); };
    flow.ended = [](FlowRig& rig) {
        return static_cast<BvokIoForm*>(rig.window.get())->exchange()->getTaskIndex() == MyBvokIoExchange::TaskIdle;
    };
    flow.succeeded = [](FlowRig& rig) { return rig.label("lb_lightOnValue") == QLatin1String("1 days 01:01:01"); };
    return flow;
}

// ---- The master dialog: an account written ----
constexpr quint32 FlowDialogMaster = 0x52000301;

// What the master answers to the dialog's read.
void flowScriptMasterRead(FlowRig& rig)
{
    const FakeMasterFrame request = flowRequestTo(rig.address());
    const auto answer = [&](quint8 command, const QByteArray& prefix, quint8 reply, const QByteArray& data) {
        rig.fake->setScriptFor(command, QByteArray::fromHex(prefix),
                               {FakeMaster::moduleReplyTo(request, reply, data).toWire()});
    };
    const QList<QPair<const char*, const char*>> eth{
        {"02", "01a1b2c3d4e5f6"}, {"0401", "0381c0a8010affffff00"}, {"0402", "0382a9fe0102"},
        {"0404", "0384fd000000000000000000000000000001"}, {"0408", "0388fe800000000000000000000000000002"},
        {"110c", "100c81c0a80101"}, {"1101", "100181c0a80102"}, {"0b", "0a00"}, {"21", "2200"},
        {"16", "170014"}, {"1c", "1d0000"}, {"19", "180100"}, {"1b", "1a00c0a80101"}, {"060f", "050f2233"},
        {"0610", "05100000"}, {"24", "25"}, {"26", "28"},
    };
    for (const auto& entry : eth)
        answer(MyFrameDecEnum::COETH, entry.first, MyFrameDecEnum::COETH, QByteArray::fromHex(entry.second));
    answer(MyFrameDecEnum::COETHSTAT, "", MyFrameDecEnum::COETHSTAT, QByteArray::fromHex("01"));
    // The master's own type leads its data questions and answers (0x52 for
    // an XJERV, 0x53 for a door-station master).
    const auto type = quint8(rig.address() >> 24);
    const QByteArray typeHex = QByteArray(1, char(type)).toHex();
    QByteArray sessions;
    QDataStream out(&sessions, QIODevice::WriteOnly);
    out << qint8(type) << qint8(7) << quint32(1) << quint32(6) << quint32(10) << quint32(3);
    answer(MyFrameDecEnum::COASKDATA, typeHex + "06", MyFrameDecEnum::CODATA, sessions);
    answer(MyFrameDecEnum::COASKDATA, typeHex + "04", MyFrameDecEnum::CODATA,
           QByteArray::fromHex(typeHex + "0528000000000000"));
    // The cloud as the flows' projects have it: not allowed.
    answer(MyFrameDecEnum::COASKDATA, typeHex + "13", MyFrameDecEnum::CODATA,
           QByteArray::fromHex(typeHex + "15") + TestStreams::streamed(MyCloudStatus()));
}

// The master answers its own frames: its refusal of the account write comes
// from its address, instead of the acknowledge.
void flowMasterRefusesAccount(FlowRig& rig)
{
    rig.fake->setAutoAck(false);
    const FakeMasterFrame request = flowRequestTo(rig.address());
    rig.fake->setScriptFor(MyFrameDecEnum::COETH, QByteArray::fromHex("1e"),
                           {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CONACK, QByteArray(1, char(12))).toWire()});
}

void flowTypeAccount(QObject* editor)
{
    editor->findChild<QLineEdit*>(QStringLiteral("lineEditUserName"))->setText(QStringLiteral("anna"));
    editor->findChild<QLineEdit*>(QStringLiteral("lineEditPassword"))->setText(QStringLiteral("sesame"));
}

// The master a master dialog is opened on: on the other master's rows, the named master.
bool flowPrepareDialogMaster(FlowRig& rig)
{
    const quint32 address = rig.mainWindow ? FlowNamedMaster : FlowDialogMaster;
    rig.module = rig.project->getModuleFromAddress(address);
    if (!rig.module)
        rig.module = rig.project->CreateModuleItem(QBaseModuleDefs::XJERV02, address & 0xFFFFFF, QVersionNumber(30, 1));
    if (!rig.module)
        return false;
    if (!rig.mainWindow)
        rig.fake->setAbsoluteAddress(address);
    return true;
}

// The window asked no box: nothing went wrong.
bool flowNothingAsked(FlowRig& rig)
{
    return rig.answers.asked.isEmpty();
}

DeviceFlow flowMasterAccount()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Master account written");
    flow.steps = {MyFrameDecEnum::COETH};
    flow.prepare = [](FlowRig& rig) {
        if (!flowPrepareDialogMaster(rig))
            return false;
        if (!rig.mainWindow)
            rig.fake->setVersionText("30.1");
        flowScriptMasterRead(rig);
        return true;
    };
    flow.open = [](FlowRig& rig) {
        auto* dialog = new xjerv02form(nullptr, dynamic_cast<MyBaseJervNgModule*>(rig.module), rig.manager,
                                       rig.project, nullptr);
        rig.window.reset(dialog);
        dialog->show();
        FakeMaster* fake = rig.fake;
        const auto lastAsked = [fake] {
            for (const FakeMasterFrame& frame : fake->receivedFrames(MyFrameDecEnum::COREADSTATE)) {
                if (frame.data == QByteArray(1, char(104)))
                    return true;
            }
            return false;
        };
        return flowOpened(rig, [dialog, lastAsked] { return lastAsked() && dialog->currentStep() == 0; },
                          TestMain::scaledMs(5000));
    };
    flow.start = [](FlowRig& rig) {
        rig.answers.setDriver(QStringLiteral("credentialsDialog"), [](QObject* editor) {
            flowTypeAccount(editor);
            return int(QDialog::Accepted);
        });
        rig.click("pbAddAccount");
    };
    flow.refuse = flowMasterRefusesAccount;
    flow.ended = [](FlowRig& rig) { return static_cast<xjerv02form*>(rig.window.get())->currentStep() == 0; };
    flow.succeeded = flowNothingAsked;
    return flow;
}

// ---- The network master dialog's sibling: a door-station master's account ----
constexpr quint32 FlowDoorMaster = 0x53000501; // an XUPOK02

DeviceFlow flowDoorMasterAccount()
{
    DeviceFlow flow = flowMasterAccount();
    flow.name = QStringLiteral("Door-station master account written");
    flow.prepare = [](FlowRig& rig) {
        rig.module = rig.project->CreateModuleItem(QBaseModuleDefs::XUPOK02, FlowDoorMaster & 0xFFFFFF,
                                                   QVersionNumber(17, 8));
        if (!rig.module)
            return false;
        rig.project->getParamGlobal().setCloudAllowed(0);
        if (!rig.mainWindow)
            rig.fake->setAbsoluteAddress(rig.address());
        flowScriptMasterRead(rig);
        const FakeMasterFrame request = flowRequestTo(rig.address());
        rig.fake->setScript(MyFrameDecEnum::COASKVERSION,
                            {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COVERSION, "PROG C 17.8").toWire()});
        return true;
    };
    flow.open = [](FlowRig& rig) {
        auto* dialog = new xupok01form(nullptr, rig.module, rig.manager, rig.project, nullptr);
        rig.window.reset(dialog);
        dialog->show();
        FakeMaster* fake = rig.fake;
        const auto read = [dialog, fake] {
            return !fake->receivedFrames(MyFrameDecEnum::COETH).isEmpty() && dialog->currentStep() == 0;
        };
        return flowOpened(rig, read, TestMain::scaledMs(20000));
    };
    flow.start = [](FlowRig& rig) {
        rig.answers.setDriver(QStringLiteral("credentialsDialog"), [](QObject* editor) {
            flowTypeAccount(editor);
            return int(QDialog::Accepted);
        });
        rig.child<QTabWidget>("tabWidget")->setCurrentWidget(rig.child<QWidget>("tabPasswords"));
        rig.click("pbAddAccount");
    };
    flow.ended = [](FlowRig& rig) { return static_cast<xupok01form*>(rig.window.get())->currentStep() == 0; };
    return flow;
}

// ---- A touch screen's own network settings, applied at once ----
constexpr quint32 FlowScreenSerial = 0x124; // an XOLM04

bool flowScreenIdle(FlowRig& rig)
{
    auto* dialog = static_cast<xolm02form*>(rig.window.get());
    return dialog->exchange()->getStep() == MyXolm02NetworkExchange::StepIdle && !dialog->exchange()->isBound();
}

DeviceFlow flowScreenNetwork()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Touch screen network settings applied");
    flow.steps = {MyFrameDecEnum::COETH};
    flow.prepare = [](FlowRig& rig) {
        auto* screen = dynamic_cast<QXolm02Module*>(
            rig.project->CreateModuleItem(QBaseModuleDefs::XOLM04, FlowScreenSerial, QVersionNumber(31)));
        if (!screen)
            return false;
        rig.module = screen;
        screen->getParamRef().setUseDhcp(false);
        screen->getParamRef().setHostAdress(QHostAddress(QStringLiteral("192.168.1.60")));
        rig.fake->addLightModule(screen->getAbsoluteAdr()).ethSettable = true;
        return true;
    };
    flow.open = [](FlowRig& rig) {
        rig.window = std::make_unique<xolm02form>(nullptr, rig.module->getIo(0), rig.manager);
        rig.window->show();
        // The opening reads the screen's state.
        const auto read = [&rig] {
            return !rig.fake->receivedFrames(MyFrameDecEnum::COASKVERSION).isEmpty() && flowScreenIdle(rig);
        };
        return flowOpened(rig, read, TestMain::scaledMs(5000));
    };
    flow.start = [](FlowRig& rig) {
        auto* dhcp = rig.child<QCheckBox>("checkBoxUseDHPC");
        QTest::mouseClick(dhcp, Qt::LeftButton, Qt::NoModifier, QPoint(6, dhcp->height() / 2));
        rig.click("pushButtonApply");
    };
    flow.ended = flowScreenIdle;
    flow.succeeded = flowNothingAsked;
    return flow;
}

// ---- The DMX test: channel values sent to a DMX interface ----
constexpr quint32 FlowDmxModule = 0x34000010; // an XLUXA01

DeviceFlow flowDmxValues()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("DMX channel values sent");
    flow.steps = {MyFrameDecEnum::CODMX, MyFrameDecEnum::COREADLOCALADR};
    flow.before = MyFrameDecEnum::COREADLOCALADR;
    flow.prepare = [](FlowRig& rig) {
        auto* dmx = new QDmxModule(FlowDmxModule, QVersionNumber(1));
        rig.ownModule.reset(dmx);
        rig.module = dmx;
        dmx->setLocalAdr(0x31);
        QDmxIo* io = nullptr;
        for (int i = 0; i <= 2; ++i) {
            io = new QDmxIo(dmx, i);
            dmx->appendIo(io);
        }
        QList<QDmxIo::structDmxChannel> channels;
        for (QDmxIo::EnumChannelType type : {QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE}) {
            QDmxIo::structDmxChannel channel;
            channel.type = type;
            channels.append(channel);
        }
        io->setChannels(channels);
        io->setBaseAdress(7);
        rig.fake->addLightModule(FlowDmxModule).dmx = true;
        const FakeMasterFrame request = flowRequestTo(FlowDmxModule);
        // The module's options and channel values: they match the project's output.
        rig.fake->setScriptFor(MyFrameDecEnum::CODMX, QByteArray::fromHex("02"),
                               {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODMX,
                                                          QByteArray::fromHex("010200070300ff00ff00ff"))
                                    .toWire()});
        rig.fake->setScriptFor(MyFrameDecEnum::CODMX, QByteArray::fromHex("07"),
                               {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODMX,
                                                          QByteArray::fromHex("0802000300000000000000000000"))
                                    .toWire()});
        return true;
    };
    flow.open = [](FlowRig& rig) {
        auto* io = static_cast<QDmxIo*>(rig.module->getIo(2));
        rig.window = std::make_unique<DmxTestDialog>(io, rig.manager);
        rig.window->show();
        return flowOpened(rig, [&rig] { return rig.label("lblStatus") == QLatin1String("Ready"); },
                          TestMain::scaledMs(5000));
    };
    flow.start = [](FlowRig& rig) { rig.child<QSlider>("sliderRed")->setValue(255); };
    flow.shown = [](FlowRig& rig) { return rig.label("lblStatus"); };
    // "Channel values sent" says the frame left: the module's answer still ends the sequence.
    flow.ended = [](FlowRig& rig) {
        const QString status = rig.label("lblStatus");
        return static_cast<DmxTestDialog*>(rig.window.get())->getTaskStep() == int(DmxTestDialog::StepDone)
            && !status.endsWith(QLatin1String("...")) && status != QLatin1String("Channel values sent");
    };
    flow.succeeded = [](FlowRig& rig) {
        const QString status = rig.label("lblStatus");
        return status == QLatin1String("Ready") || status == QLatin1String("Channel values sent");
    };
    return flow;
}

// ---- The master's clock, set from its date and time dialog ----
DeviceFlow flowMasterClock()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Master clock set");
    flow.steps = {MyFrameDecEnum::COSETDATA, MyFrameDecEnum::COASKMASTERID};
    flow.prepare = [](FlowRig& rig) {
        if (!flowPrepareDialogMaster(rig))
            return false;
        rig.fake->setNtpRecord(FakeMaster::utcNtpRecord());
        return true;
    };
    flow.open = [](FlowRig& rig) {
        // The dialog writes to the master its session names.
        if (!rig.mainWindow)
            rig.manager->setComDeviceSerial(rig.address());
        auto* dialog = new MyDateTimeSetup(nullptr, rig.manager, *rig.project);
        rig.window.reset(dialog);
        dialog->show();
        auto* timer = dialog->findChild<QTimer*>(QStringLiteral("timerAskNtp"));
        return timer
            && flowOpened(rig,
                          [dialog, timer] {
                              return timer->isActive() && dialog->getCurrentRequest() == MyDateTimeSetup::RequestIdle;
                          },
                          TestMain::scaledMs(5000));
    };
    flow.start = [](FlowRig& rig) {
        rig.answers.addAnswer(MyUserQuestion::Ok);
        QTest::mouseClick(rig.child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Apply), Qt::LeftButton);
    };
    flow.shown = [](FlowRig& rig) { return rig.label("labelMasterTime"); };
    flow.ended = [](FlowRig& rig) {
        return static_cast<MyDateTimeSetup*>(rig.window.get())->getCurrentRequest() == MyDateTimeSetup::RequestIdle
            && rig.child<QDialogButtonBox>("buttonBox")->isEnabled();
    };
    flow.succeeded = flowNothingAsked;
    return flow;
}

// ---- A module restarted ----
constexpr quint32 FlowRestartSerial = 0x311; // an XMIRE01

DeviceFlow flowModuleRestart()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Module restarted");
    flow.steps = {MyFrameDecEnum::CORESETSOFT};
    flow.prepare = [](FlowRig& rig) {
        rig.module = rig.project->CreateModuleItem(QBaseModuleDefs::XMIRE01, FlowRestartSerial, QVersionNumber(2));
        if (!rig.module)
            return false;
        // On the other master's rows the module is the named master's.
        if (rig.mainWindow)
            rig.module->assignNewParentModule(rig.project->getModuleFromAddress(FlowNamedMaster));
        rig.fake->addModule(rig.module->getAbsoluteAdr());
        return true;
    };
    flow.open = [](FlowRig& rig) {
        // As the main window opens it: each module through its own master's session.
        MainWindow* window = rig.mainWindow.get();
        MyTreatComPc* manager = rig.manager;
        rig.window = std::make_unique<MyResetModuleForm>(nullptr, *rig.project, manager, [window, manager](quint32 master) {
            return window ? window->getTaskManager(master) : manager;
        });
        rig.window->show();
        rig.child<QLineEdit>("leAbsAddr")->setText(QStringLiteral("%1").arg(rig.address(), 8, 16, QLatin1Char('0')));
        rig.child<QRadioButton>("radHard")->setChecked(true);
        return true;
    };
    flow.start = [](FlowRig& rig) {
        QTest::mouseClick(rig.child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Apply), Qt::LeftButton);
    };
    // Its log, but the line saying what was sent.
    flow.shown = [](FlowRig& rig) {
        QStringList lines = rig.child<QPlainTextEdit>("teLog")->toPlainText().split(QLatin1Char('\n'));
        lines.removeFirst();
        return lines.join(QLatin1Char('\n'));
    };
    flow.ended = [](FlowRig& rig) {
        return !static_cast<MyResetModuleForm*>(rig.window.get())->getPendingFrame().isValid();
    };
    flow.succeeded = [](FlowRig& rig) {
        return rig.child<QPlainTextEdit>("teLog")->toPlainText().endsWith(QLatin1String("has acknowledged a command"));
    };
    return flow;
}

// ---- An infrared code tested on its emitter ----
constexpr quint32 FlowEmitterSerial = 0x611; // an XFYRO01

DeviceFlow flowIrCodeTest()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("IR code tested");
    flow.steps = {MyFrameDecEnum::COPARAMIRCODE, MyFrameDecEnum::COIRACTION};
    flow.prepare = [](FlowRig& rig) {
        auto* emitter = dynamic_cast<QFyroModule*>(
            rig.project->CreateModuleItem(QBaseModuleDefs::XFYRO01, FlowEmitterSerial, QVersionNumber(1)));
        if (!emitter)
            return false;
        rig.module = emitter;
        MyCodeIrClass code;
        code.setName(QStringLiteral("Play"));
        code.setIrData(QByteArray::fromHex("7b00d011"));
        code.setOffset(0x0102);
        static_cast<QFyroIo*>(emitter->getIo(0))->addIrcodeIo(rig.project->getGlobalData().addIrCode(code));
        rig.fake->addModule(emitter->getAbsoluteAdr());
        return true;
    };
    flow.open = [](FlowRig& rig) {
        rig.window = std::make_unique<fyro01form>(nullptr, static_cast<QFyroIo*>(rig.module->getIo(0)), rig.manager);
        rig.window->show();
        auto* tree = rig.child<QTreeWidget>("treeWidgetCodeIr");
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        return true;
    };
    flow.start = [](FlowRig& rig) {
        rig.answers.addAnswer(MyUserQuestion::Ok);
        rig.click("pushButtonTestCode");
    };
    flow.shown = [](FlowRig& rig) {
        return static_cast<fyro01form*>(rig.window.get())->statusBarWidget()->currentMessage();
    };
    flow.ended = [](FlowRig& rig) {
        const MyXfyroTestExchange* test = static_cast<fyro01form*>(rig.window.get())->testExchange();
        return !test->isWaitingWrite() && !test->isWaitingPlay();
    };
    // The status line goes once the code played.
    flow.succeeded = [](FlowRig& rig) {
        return rig.answers.asked.isEmpty() && static_cast<fyro01form*>(rig.window.get())->statusBarWidget()->isHidden();
    };
    return flow;
}

// ---- An infrared code learnt through its emitter ----
DeviceFlow flowIrLearn()
{
    DeviceFlow flow = flowIrCodeTest();
    flow.name = QStringLiteral("IR code learnt");
    // The start of the learn, after the emitter's presence check.
    flow.steps = {MyFrameDecEnum::COPARAMIRCODE, MyFrameDecEnum::COREADLOCALADR};
    flow.before = MyFrameDecEnum::COREADLOCALADR;
    // The emitter takes the start, asks for the key, then cannot learn it.
    flow.refuseAfterAck = [](FlowRig& rig) {
        FakeMasterFrame request;
        request.addressFormat = 0x18;
        request.rxType = 3;
        request.rxAddr = rig.module->getAbsoluteAdr();
        request.txType = quint8(rig.manager->getPcComType());
        rig.fake->setScriptFor(
            MyFrameDecEnum::COPARAMIRCODE, QByteArray(1, char(MyXfyroLearnExchange::IrStartLearning)),
            {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CONACK,
                                       QByteArray(1, char(MyFrameDecEnum::ERR_IR_LEARN)))
                 .toWire()});
    };
    flow.start = [](FlowRig& rig) { rig.click("pushButtonLearn"); };
    flow.shown = [](FlowRig& rig) { return rig.child<QTextEdit>("textEditCode")->toPlainText(); };
    flow.ended = [](FlowRig& rig) {
        const int step = rig.window->findChild<MyXfyroLearnExchange*>()->getLearnStep();
        return step == MyXfyroLearnExchange::LearnIdle || step == MyXfyroLearnExchange::LearnWaitingKey;
    };
    // It waits for the remote control's key.
    flow.succeeded = [](FlowRig& rig) {
        return rig.window->findChild<MyXfyroLearnExchange*>()->getLearnStep() == MyXfyroLearnExchange::LearnWaitingKey;
    };
    return flow;
}

// ---- The DMX interface's test console ----
constexpr quint32 FlowLuxaModule = 0x4A000031; // an XLUXA02

DeviceFlow flowLuxaConsole()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("DMX interface console colour sent");
    flow.steps = {MyFrameDecEnum::CODMX};
    flow.prepare = [](FlowRig& rig) {
        auto* module = new MyLuxa02Module(FlowLuxaModule, QVersionNumber(1));
        rig.ownModule.reset(module);
        rig.module = module;
        module->setLocalAdr(0x44);
        rig.fake->addLightModule(FlowLuxaModule).dmx = true;
        return module->addItem(MyZvEnum::DMX_TYPE_RGB, 1);
    };
    flow.open = [](FlowRig& rig) {
        rig.window = std::make_unique<MyLuxa02TestDialog>(static_cast<QDmxIo*>(rig.module->getIo(0)), rig.manager);
        rig.window->show();
        return true;
    };
    flow.start = [](FlowRig& rig) { rig.click("pushButton_2"); };
    flow.shown = [](FlowRig& rig) { return rig.child<QTextEdit>("textEdit")->toPlainText(); };
    // Over once the list shows the module's answer, or a failure.
    flow.ended = [](FlowRig& rig) { return !rig.child<QTextEdit>("textEdit")->toPlainText().isEmpty(); };
    flow.succeeded = [](FlowRig& rig) {
        return rig.child<QTextEdit>("textEdit")->toPlainText().startsWith(QLatin1String("COACKN"));
    };
    return flow;
}

// ---- DALI commissioning ----
constexpr quint32 FlowDaliSerial = 0x21; // an XSELU01

DeviceFlow flowDaliCommissioning()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("DALI bus commissioned");
    flow.steps = {MyFrameDecEnum::COSETDATA};
    flow.prepare = [](FlowRig& rig) {
        rig.module = rig.project->CreateModuleItem(QBaseModuleDefs::XSELU01, FlowDaliSerial, QVersionNumber(3, 1));
        if (!rig.module)
            return false;
        FakeMaster::EmulatedModule& interface = rig.fake->addModule(rig.module->getAbsoluteAdr());
        interface.helloVersion = 3;
        // One progress report, then the end of a scan that found nothing.
        interface.daliReports = {QByteArray::fromHex("3f8200"), QByteArray::fromHex("3f880000")};
        return true;
    };
    flow.open = [](FlowRig& rig) {
        rig.window = std::make_unique<XseluForm>(nullptr, static_cast<QSeluModule*>(rig.module), rig.manager,
                                                 rig.project);
        rig.window->show();
        rig.child<QCheckBox>("chkVisual")->setChecked(false);
        return true;
    };
    flow.start = [](FlowRig& rig) { rig.click("pushButtonComDali"); };
    flow.shown = [](FlowRig& rig) { return rig.label("lbStatus"); };
    flow.ended = [](FlowRig& rig) {
        return static_cast<XseluForm*>(rig.window.get())->commissioning()->getStep() == MyXseluCommissioning::StepEnded;
    };
    flow.succeeded = [](FlowRig& rig) {
        return rig.label("lbStatus").startsWith(QLatin1String("DALI commissioning done"));
    };
    return flow;
}

// ---- The application read back from a master ----
// What a master before file transfer answers to the read: its type, the kind,
// then the application's name and its compressed file.
QByteArray flowApplicationData(quint32 master)
{
    MyObxManager saved;
    saved.setAppName(QStringLiteral("Villa"));
    saved.CreateModuleItem(QBaseModuleDefs::XJERV02, master & 0xFFFFFF, QVersionNumber(17, 6));
    TestObxProject::finishAsOpened(saved);
    QBuffer file;
    if (!file.open(QIODevice::ReadWrite)
        || !MyObxFileWriter(saved).saveObxToDisk(file, QStringLiteral("Villa"), true, true, true))
        return QByteArray();
    QByteArray data;
    data.append(char(MyZvComDevice::MODXJERV02)).append(char(3));
    QByteArray stream;
    QDataStream out(&stream, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << saved.getAppName() << qCompress(file.data());
    return data + stream;
}

DeviceFlow flowReadBack()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Application read back");
    flow.steps = {MyFrameDecEnum::COASKDATA, MyFrameDecEnum::COASKVERSION, MyFrameDecEnum::COASKMASTERID};
    flow.prepare = [](FlowRig& rig) {
        if (!flowPrepareDialogMaster(rig))
            return false;
        rig.fake->setVersionText("PROG C 17.6");
        const QByteArray application = flowApplicationData(rig.address());
        FakeMasterFrame answer = FakeMaster::replyTo(FakeMasterFrame{}, MyFrameDecEnum::CODATA, application);
        answer.rxType = 1;
        rig.fake->setScript(MyFrameDecEnum::COASKDATA, {answer.toWire()});
        rig.fake->setMaxItemLength(1 << 20);
        // The read asks the master its session names, of the model it names.
        rig.com.sessionSerial = rig.address();
        rig.com.sessionModType = MyZvComDevice::MODXJERV02;
        return !application.isEmpty();
    };
    flow.open = [](FlowRig& rig) {
        rig.manager->connectionManagerForTest()->sessionForTest()->setMaxBufferLen(0xFFFF);
        rig.ownProject = std::make_unique<MyObxManager>();
        return true;
    };
    // The read starts as its window opens.
    flow.start = [](FlowRig& rig) {
        rig.answers.addAnswer(MyUserQuestion::Ok);
        rig.window = std::make_unique<MyReadAppForm>(nullptr, *rig.ownProject, rig.manager);
        rig.window->show();
    };
    flow.shown = [](FlowRig& rig) { return rig.window ? rig.label("label") : QString(); };
    flow.ended = [](FlowRig& rig) {
        return rig.window && static_cast<MyReadAppForm*>(rig.window.get())->getStep() == MyReadAppForm::StepFinished;
    };
    flow.succeeded = [](FlowRig& rig) {
        return static_cast<QDialog*>(rig.window.get())->result() == QDialog::Accepted && rig.ownProject->getAppName() == QLatin1String("Villa");
    };
    return flow;
}

// ---- The application sent ----
constexpr quint32 FlowSendMaster = 0x54000123; // an XJERV04
constexpr quint32 FlowSendEmitter = 0x25000203; // an XFYRO01 behind it

// The send's master: on the other master's rows, the named one.
quint32 flowSendMaster(const FlowRig& rig)
{
    return rig.mainWindow ? FlowNamedMaster : FlowSendMaster;
}

DeviceFlow flowSend()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Application sent");
    // The master's erase, then the modules' parameters (the emitter's codes).
    flow.steps = {MyFrameDecEnum::COSETDATA, MyFrameDecEnum::COPARAMIRCODE};
    flow.faults = {FaultRefused, FaultSilent, FaultOtherMaster};
    flow.wholeProject = true;
    flow.prepare = [](FlowRig& rig) {
        const quint32 address = flowSendMaster(rig);
        QBaseModule* master = rig.project->getModuleFromAddress(address);
        if (!master) {
            const QString folder = rig.com.root->path() + QStringLiteral("/master");
            QDir().mkpath(folder);
            rig.fake->setAbsoluteAddress(address);
            rig.fake->setApplicationFolder(folder);
            if (!rig.fake->listenOnMasterPorts(false))
                return false;
            rig.com.sessionSerial = address;
            master = rig.project->CreateModuleItem(QBaseModuleDefs::ModuleType(address >> 24), address,
                                                   QVersionNumber(2));
        }
        auto* emitter = dynamic_cast<QFyroModule*>(
            rig.project->CreateModuleItem(QBaseModuleDefs::XFYRO01, FlowSendEmitter, QVersionNumber(2)));
        if (!master || !emitter)
            return false;
        emitter->setParentModule(master);
        master->addChildModule(emitter);
        quint16 words[MyCodeIrClass::MaxDataWords] = {};
        for (int number = 0; number < 2; ++number) {
            MyCodeIrClass code;
            code.setName(QStringLiteral("Code %1").arg(number));
            code.setIrData(words, MyCodeIrClass::MaxDataWords);
            static_cast<QFyroIo*>(emitter->getOutIo(number))->addIrcodeIo(rig.project->getGlobalData().addIrCode(code));
        }
        rig.fake->addModule(FlowSendEmitter, 2);
        rig.module = master;
        return true;
    };
    flow.open = [](FlowRig& rig) {
        if (!rig.mainWindow)
            rig.manager->setComDeviceSerial(flowSendMaster(rig));
        MyObxFileWriter writer(*rig.project);
        return writer.saveObxToDisk(rig.com.root->path() + QStringLiteral("/send.obx"), true, true, true);
    };
    // The send starts as its window opens.
    flow.start = [](FlowRig& rig) {
        QHash<quint32, MyTreatComPc*> managers{{flowSendMaster(rig), rig.manager}};
        rig.window =
            std::make_unique<MySendForm>(nullptr, managers, rig.com.root->path() + QStringLiteral("/send.obx"));
        rig.window->show();
    };
    flow.shown = [](FlowRig& rig) {
        return rig.window ? transferLines(*static_cast<QDialog*>(rig.window.get())).join(QLatin1Char('\n')) : QString();
    };
    flow.ended = [](FlowRig& rig) {
        return rig.window && transferButtons(*static_cast<QDialog*>(rig.window.get())) == QStringList({"Close"});
    };
    flow.succeeded = [](FlowRig& rig) { return !static_cast<MySendForm*>(rig.window.get())->hasError(); };
    return flow;
}

// ---- The firmware tool: a module's update and "Update All" ----
// The bus module takes an STM32 image in frames through the master, a
// light-bus driver the same through its gateway, the battery module an ESP
// image in frames too; the door-station master an archive by FTP, once the
// master gave its LAN state and address. The tool opens on the master of its session, as the main window's
// "System status" does.
constexpr quint32 FlowToolMaster = 0x52000401;    // an XJERV02
constexpr quint32 FlowToolBusSerial = 0x000411;   // an XJALEN02
constexpr quint32 FlowToolUpokSerial = 0x000450;  // an XUPOK02
constexpr quint32 FlowToolEspSerial = 0x000460;   // an XBATO01
constexpr quint32 FlowToolGatewaySerial = 0x000470; // an XVEDALO01
constexpr quint32 FlowToolDriver = 0x51004711;     // a light-bus driver behind it

quint32 flowToolMaster(const FlowRig& rig)
{
    return rig.mainWindow ? FlowNamedMaster : FlowToolMaster;
}

QByteArray flowToolImage(int size, quint8 seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed) & 0xFF);
    return bytes;
}

bool flowWriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

enum FlowToolTarget { FlowToolBus, FlowToolUpok, FlowToolEsp, FlowToolGateway, FlowToolAll };

// The master, the bus, battery, door-station and light-bus modules under it,
// what the fake answers to the tool's scan, and a newer firmware for each
// module; the flow's module is the target (the master for the whole list;
// the gateway, which every frame to its driver goes to, for the driver).
bool flowPrepareTool(FlowRig& rig, FlowToolTarget target)
{
    const quint32 address = flowToolMaster(rig);
    QBaseModule* master = rig.project->getModuleFromAddress(address);
    if (!master)
        master = rig.project->CreateModuleItem(QBaseModuleDefs::XJERV02, address & 0xFFFFFF, QVersionNumber(2, 0));
    QBaseModule* bus = rig.project->CreateModuleItem(QBaseModuleDefs::XJALEN02, FlowToolBusSerial, QVersionNumber(1, 0));
    QBaseModule* upok = rig.project->CreateModuleItem(QBaseModuleDefs::XUPOK02, FlowToolUpokSerial, QVersionNumber(1));
    QBaseModule* esp = rig.project->CreateModuleItem(QBaseModuleDefs::XBATO01, FlowToolEspSerial, QVersionNumber(1, 0, 0));
    auto* gateway = dynamic_cast<MyVedalo01Module*>(
        rig.project->CreateModuleItem(QBaseModuleDefs::XVEDALO01, FlowToolGatewaySerial, QVersionNumber(2)));
    if (!master || !bus || !upok || !esp || !gateway)
        return false;
    for (QBaseModule* module : std::initializer_list<QBaseModule*>{bus, upok, esp, gateway})
        module->assignNewParentModule(master);
    auto* driver = new MyBvokIo(gateway, gateway->getNumberOfIo());
    driver->setAddress(FlowToolDriver);
    driver->setIoName(QStringLiteral("Spots"));
    driver->setVersion(QVersionNumber(4));
    gateway->addBvokIo(driver);
    const QList<QBaseModule*> targets{bus, upok, esp, gateway, master};
    rig.module = targets.at(target);
    if (!rig.mainWindow) {
        rig.fake->setAbsoluteAddress(address);
        rig.com.sessionSerial = address;
        rig.com.sessionModType = MyZvComDevice::MODXJERV02;
    }
    MyAppInformation header;
    header.setAppName(QStringLiteral("House"));
    rig.fake->setAppHeader(TestStreams::streamed(header).leftJustified(MyAppInformation::getSVAppRawSize(), char(0)));
    rig.fake->setNtpRecord(TestStreams::streamed(MyNtpInfo()));
    MyCloudStatus cloud;
    cloud.setAllowed(1);
    rig.fake->setCloudRecord(TestStreams::streamed(cloud));
    rig.fake->setEthAddressAnswer(QByteArray::fromHex("0301c0a80002ffffff00"));
    rig.fake->setTimeText("261214153000");
    rig.fake->addModule(bus->getAbsoluteAdr(), 4).helloVersion = 1;
    FakeMaster::EmulatedModule& emulatedUpok = rig.fake->addLightModule(upok->getAbsoluteAdr());
    emulatedUpok.cloudRecord = TestStreams::streamed(cloud);
    rig.fake->addModule(esp->getAbsoluteAdr()).esp = true;
    rig.fake->addLightModule(gateway->getAbsoluteAdr()).gateway = true;
    FakeMaster::EmulatedModule& emulatedDriver = rig.fake->addModule(FlowToolDriver, 4);
    emulatedDriver.helloVersion = 4;
    emulatedDriver.localAddress = 0x4711;
    const QString folder = QIniSettings::getFirmwarePath() + QLatin1Char('/');
    QDir().mkpath(folder);
    // A file and the ".md5" beside it.
    const auto withSum = [&folder](const QString& name, const QByteArray& bytes) {
        return flowWriteFile(folder + name, bytes)
            && flowWriteFile(folder + name + QStringLiteral(".md5"),
                             QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex() + "  " + name.toUtf8()
                                 + "\n");
    };
    return flowWriteFile(folder + QStringLiteral("%1-OS-STM32-v7-release.bin").arg(bus->getRefName()),
                         flowToolImage(3000, 7))
        && withSum(upok->getRefName() + QStringLiteral("-2.0.0.tar.gpg"), flowToolImage(5000, 3))
        && withSum(esp->getRefName() + QStringLiteral("-2.0.0.bin"), flowToolImage(1200, 4))
        && flowWriteFile(folder
                             + QStringLiteral("%1-OS-STM32-v7-release.bin")
                                   .arg(MyVirtualXbvokioModule(*driver).getRefName()),
                         flowToolImage(2000, 9));
}

MyFlasherFormView* flowToolView(const FlowRig& rig)
{
    return rig.window ? rig.window->findChild<MyFlasherFormView*>() : nullptr;
}

MyFlasherFtpUpdater* flowToolUpdater(const FlowRig& rig)
{
    return rig.window ? rig.window->findChild<MyFlasherFtpUpdater*>() : nullptr;
}

// The tool on the session's task manager, its window shown once the scan is over.
bool flowOpenTool(FlowRig& rig)
{
    rig.ftp = std::make_unique<TestFtpReceiver>();
    if (!rig.ftp->listen())
        return false;
    rig.manager->setFtpPort(rig.ftp->port());
    rig.window = std::make_unique<QWidget>();
    new MyFlasherDialog(rig.window.get(), rig.manager);
    MyFlasherFormView* view = flowToolView(rig);
    MyFlasherFtpUpdater* updater = flowToolUpdater(rig);
    if (!view || !updater)
        return false;
    QObject::connect(updater, &MyFlasherFtpUpdater::updateModuleVersion, view,
                     [&rig](quint32, QString text, QString) { rig.shownRows << text; });
    view->show();
    auto* buttons = view->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    auto* status = view->findChild<QLabel*>(QStringLiteral("labelStatus"));
    return flowOpened(rig, [buttons, status] { return buttons->isEnabled() && status->text() == QLatin1String("Done."); },
                      TestMain::scaledMs(20000));
}

// "Update this module" from the module's row in the firmware tab.
void flowToolUpdateModule(FlowRig& rig)
{
    auto* list = rig.window->findChild<MyFlasherFirmwareList*>();
    if (!list)
        return;
    list->setMenuRunner([](QMenu* menu, const QPoint&) {
        for (QAction* action : menu->actions()) {
            if (action->text() == QLatin1String("Update this module")) {
                action->trigger();
                return action;
            }
        }
        return static_cast<QAction*>(nullptr);
    });
    list->expandAll();
    // The row of the module behind it, or its own.
    QTreeWidgetItem* row = nullptr;
    for (int g = 0; g < list->topLevelItemCount(); ++g) {
        for (int i = 0; i < list->topLevelItem(g)->childCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(g)->child(i);
            QNodeData* record = firmware_rows::nodeData(item);
            QBaseModule* module = nullptr;
            if (!record || !record->getData(&module) || !module)
                continue;
            if (module->getParentModule().second == rig.module)
                row = item;
            else if (!row && module == rig.module)
                row = item;
        }
    }
    if (!row) {
        qWarning() << "no firmware row for" << rig.module->getModuleNameWithAdr(false, false);
        return;
    }
    list->scrollToItem(row);
    emit list->customContextMenuRequested(list->visualItemRect(row).center());
}

bool flowToolEnded(FlowRig& rig)
{
    MyFlasherFtpUpdater* updater = flowToolUpdater(rig);
    MyFlasherFormView* view = flowToolView(rig);
    return updater && view && !updater->getIsUpdateAll()
        && updater->getUpdateState() == MyFlasherEnums::UpdateStateDone
        && rig.manager->getCurrentSubTask() == MyTreatComPc::SubTaskNone
        && view->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->isEnabled();
}

DeviceFlow flowModuleFirmware()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Module firmware updated");
    // Loader mode, erase, the body, its checksum, program mode, the hello after it.
    flow.steps = {MyFrameDecEnum::COMODELOADER, MyFrameDecEnum::COERASEMEM,    MyFrameDecEnum::COWRITEMEM,
                  MyFrameDecEnum::COCHECKSUMEXT, MyFrameDecEnum::COMODEPROGRAM, MyFrameDecEnum::COREADLOCALADR};
    flow.prepare = [](FlowRig& rig) { return flowPrepareTool(rig, FlowToolBus); };
    flow.open = flowOpenTool;
    flow.start = flowToolUpdateModule;
    // Its status line and the texts of its boxes, their details too.
    flow.shown = [](FlowRig& rig) {
        QStringList all;
        if (MyFlasherFormView* view = flowToolView(rig))
            all << view->findChild<QLabel*>(QStringLiteral("labelStatus"))->text();
        for (const MyUserQuestion::Question& question : rig.answers.asked)
            all << question.detailedText;
        return all.join(QLatin1Char('\n'));
    };
    flow.ended = flowToolEnded;
    // A version row saying so, or nothing told but the work.
    flow.succeeded = [](FlowRig& rig) {
        for (const QString& row : qAsConst(rig.shownRows)) {
            if (row.startsWith(QLatin1String("Updated to version")) || row == QLatin1String("Update successful."))
                return true;
        }
        for (const MyUserQuestion::Question& question : rig.answers.asked) {
            if (question.icon == MyUserQuestion::IconWarning)
                return false;
        }
        return true;
    };
    return flow;
}

// The module update of another of the tool's modules.
DeviceFlow flowToolFirmware(const QString& name, const QList<quint8>& steps, FlowToolTarget target)
{
    DeviceFlow flow = flowModuleFirmware();
    flow.name = name;
    flow.steps = steps;
    flow.prepare = [target](FlowRig& rig) { return flowPrepareTool(rig, target); };
    return flow;
}

DeviceFlow flowNetworkModuleFirmware()
{
    // Its LAN state and its address, asked through the master; the archive then goes by FTP.
    return flowToolFirmware(QStringLiteral("Network module firmware updated"),
                            {MyFrameDecEnum::COETHSTAT, MyFrameDecEnum::COETH}, FlowToolUpok);
}

DeviceFlow flowEspModuleFirmware()
{
    // The start with the image's size, then its chunks; the validation and
    // the restart after them.
    return flowToolFirmware(QStringLiteral("ESP module firmware updated"),
                            {MyFrameDecEnum::COASKDATA, MyFrameDecEnum::COWRITEMEM}, FlowToolEsp);
}

DeviceFlow flowDriverFirmware()
{
    // Every frame of the update goes inside a copy frame to the gateway.
    DeviceFlow flow = flowToolFirmware(QStringLiteral("Light-bus driver firmware updated"),
                                       {MyFrameDecEnum::COFRAMECOPY}, FlowToolGateway);
    return flow;
}

DeviceFlow flowUpdateAll()
{
    // The bus module comes first, the others after it.
    DeviceFlow flow = flowToolFirmware(
        QStringLiteral("Firmware Update All"),
        {MyFrameDecEnum::COMODELOADER, MyFrameDecEnum::COASKDATA, MyFrameDecEnum::COETHSTAT}, FlowToolAll);
    flow.wholeProject = true;
    flow.start = [](FlowRig& rig) {
        if (MyFlasherFormView* view = flowToolView(rig))
            QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("updateAllButton")), Qt::LeftButton);
    };
    return flow;
}

// A frame of the program to the flow's module, as the fake's answers reply to it.
FakeMasterFrame flowRequestTo(const FlowRig& rig)
{
    return flowRequestTo(rig.address());
}

// ---- The colour touch screen (XOLM05): its network settings applied at once ----
constexpr quint32 FlowColourScreenSerial = 0x125;

bool flowColourScreenIdle(FlowRig& rig)
{
    auto* dialog = static_cast<xolm05form*>(rig.window.get());
    return dialog->currentStep() == xolm05form::TaskIdle && dialog->pendingTasks().isEmpty();
}

DeviceFlow flowColourScreenNetwork()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Colour touch screen network settings applied");
    flow.steps = {MyFrameDecEnum::COETH};
    flow.prepare = [](FlowRig& rig) {
        auto* screen = dynamic_cast<MyXolm05Module*>(
            rig.project->CreateModuleItem(QBaseModuleDefs::XOLM05, FlowColourScreenSerial, QVersionNumber(1)));
        if (!screen)
            return false;
        rig.module = screen;
        MyParamXolmNg param = screen->getParamXolm();
        MyEthCfg cfg;
        cfg.setDhcpEnabled(false);
        QNetworkAddressEntry entry;
        entry.setIp(QHostAddress(QStringLiteral("192.168.1.61")));
        entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
        cfg.setIpAddress(entry);
        param.setEthCfg(cfg);
        screen->setParamXolm(param);
        rig.fake->addLightModule(screen->getAbsoluteAdr());
        // The refresh's network questions.
        const FakeMasterFrame request = flowRequestTo(rig);
        const QList<QPair<const char*, const char*>> answers{
            {"02", "01a1b2c3d4e5f6"}, {"0401", "0381c0a8013dffffff00"}, {"110c", "100c81c0a80101"},
            {"1101", "100181c0a80102"}, {"0b", "0a00"},
        };
        for (const auto& answer : answers)
            rig.fake->setScriptFor(MyFrameDecEnum::COETH, QByteArray::fromHex(answer.first),
                                   {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COETH,
                                                              QByteArray::fromHex(answer.second))
                                        .toWire()});
        // The settings written are acknowledged.
        rig.fake->setScriptFor(MyFrameDecEnum::COETH, QByteArray(1, char(0x27)),
                               {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COACKN, QByteArray()).toWire()});
        return true;
    };
    flow.open = [](FlowRig& rig) {
        rig.window = std::make_unique<xolm05form>(nullptr, dynamic_cast<MyXolm05Module*>(rig.module), rig.manager,
                                                  rig.project, nullptr);
        rig.window->show();
        // The opening reads the screen's state.
        const auto read = [&rig] {
            return !rig.fake->receivedFrames(MyFrameDecEnum::COASKVERSION).isEmpty() && flowColourScreenIdle(rig);
        };
        if (!flowOpened(rig, read, TestMain::scaledMs(5000)))
            return false;
        // The refresh's queued end of task.
        runForTreatComPc(20);
        return flowColourScreenIdle(rig);
    };
    flow.start = [](FlowRig& rig) {
        // A new address typed, its field left, then "Apply now".
        rig.child<QTabWidget>("tabWidget")->setCurrentWidget(rig.child<QWidget>("tabIpConfig"));
        auto* address = rig.child<QLineEdit>("lineEditIP");
        address->setFocus();
        address->selectAll();
        QTest::keyClicks(address, QStringLiteral("192.168.1.62"));
        emit address->editingFinished();
        rig.click("pbApplyIp");
    };
    flow.ended = flowColourScreenIdle;
    flow.succeeded = flowNothingAsked;
    return flow;
}

// ---- The colour touch screen's wallpaper, sent at once ----
DeviceFlow flowColourScreenWallpaper()
{
    DeviceFlow flow = flowColourScreenNetwork();
    flow.name = QStringLiteral("Colour touch screen wallpaper sent");
    // The transfer request; the file would then go to the screen directly.
    flow.steps = {MyFrameDecEnum::COSETDATA};
    flow.start = [](FlowRig& rig) {
        rig.child<QTabWidget>("tabWidget")->setCurrentWidget(rig.child<QWidget>("tabHome"));
        rig.click("pbSendWallpaper");
    };
    flow.ended = [](FlowRig& rig) {
        return !static_cast<xolm05form*>(rig.window.get())->getFileManagerClient();
    };
    flow.succeeded = [](FlowRig& rig) {
        for (const MyUserQuestion::Question& question : rig.answers.asked) {
            if (question.text == QLatin1String("New wallpaper has been installed on XOLM05."))
                return true;
        }
        return false;
    };
    return flow;
}

// ---- The door-station scanner: a found station's login sent through its master ----
constexpr quint32 FlowDoorScanSerial = 0x000502; // an XUPOK02
const char* const FlowDoorStationMac = "1CCAE3700A01";
const char* const FlowOtherStationMac = "1CCAE3700A02";

QSharedPointer<MyDoorStationItem> flowDoorStation(const QString& mac)
{
    QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem());
    item->setMAC(mac);
    item->setIp(QHostAddress(QStringLiteral("192.168.1.70")));
    item->setHostName(QStringLiteral("bha-") + mac);
    item->setModelType(QStringLiteral("D2101V"));
    return item;
}

// The master's answer to the login: the information of the station named by mac.
void flowScriptDoorInfo(FlowRig& rig, const QString& mac)
{
    const quint8 type = quint8(rig.module->getModuleType());
    const FakeMasterFrame request = flowRequestTo(rig);
    QByteArray info;
    QDataStream out(&info, QIODevice::WriteOnly);
    out << type << MyDoorstationScanner::SubInfo << qint32(1) << qint32(MyDoorStationItem::DoorStationDoorBird)
        << *flowDoorStation(mac);
    rig.fake->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray(1, char(type)) + char(MyDoorstationScanner::SubList),
                           {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODATA, info).toWire()});
}

DeviceFlow flowDoorStationLogin()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Door-station login sent");
    flow.steps = {MyFrameDecEnum::COASKDATA};
    flow.prepare = [](FlowRig& rig) {
        // On the other master's rows, the named master.
        rig.module = rig.mainWindow ? rig.project->getModuleFromAddress(FlowNamedMaster)
                                    : rig.project->CreateModuleItem(QBaseModuleDefs::XUPOK02, FlowDoorScanSerial,
                                                                    QVersionNumber(17, 8));
        if (!rig.module)
            return false;
        if (!rig.mainWindow)
            rig.fake->setAbsoluteAddress(rig.address());
        flowScriptDoorInfo(rig, QLatin1String(FlowDoorStationMac));
        return true;
    };
    flow.open = [](FlowRig& rig) {
        auto* form = new MyDoorStationScanForm(nullptr, *rig.project, *rig.manager, *rig.module, Qt::Dialog);
        rig.window.reset(form);
        form->show();
        // What a scan found.
        form->cb_myDoorStationScanner_scanDoorStationFound(flowDoorStation(QLatin1String(FlowDoorStationMac)));
        return true;
    };
    flow.start = [](FlowRig& rig) {
        rig.answers.setDriver(QStringLiteral("MyDoorStationButtonLoginDialog"), [](QObject* shown) {
            shown->findChild<QLineEdit*>(QStringLiteral("lineEditUsername"))->setText(QStringLiteral("ghfd01"));
            shown->findChild<QLineEdit*>(QStringLiteral("lineEditPassword"))->setText(QStringLiteral("sesame"));
            return int(QDialog::Accepted);
        });
        auto* form = static_cast<MyDoorStationScanForm*>(rig.window.get());
        QWidget* entry = form->itemWidgets().value(QLatin1String(FlowDoorStationMac));
        QPushButton* add = entry ? entry->findChild<QPushButton*>(QStringLiteral("pushButtonAdd")) : nullptr;
        if (add)
            QTest::mouseClick(add, Qt::LeftButton);
        else
            qWarning() << "no entry for" << FlowDoorStationMac;
    };
    // The station's own refusal, as its master reports it.
    flow.refuse = [](FlowRig& rig) {
        rig.fake->setAutoAck(false);
        const FakeMasterFrame request = flowRequestTo(rig);
        const quint8 type = quint8(rig.module->getModuleType());
        rig.fake->setScriptFor(
            MyFrameDecEnum::COASKDATA, QByteArray(1, char(type)) + char(MyDoorstationScanner::SubList),
            {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CONACK, QByteArray(1, char(MyFrameDecEnum::ERRPASSWORD)))
                 .toWire()});
    };
    flow.refusalWords = QStringLiteral("username/password");
    flow.otherDevice = [](FlowRig& rig) { flowScriptDoorInfo(rig, QLatin1String(FlowOtherStationMac)); };
    flow.faults = {FaultRefused, FaultGarbled, FaultSilent, FaultOtherMaster, FaultOtherDevice};
    flow.shown = [](FlowRig& rig) { return rig.label("labelStatus"); };
    flow.ended = [](FlowRig& rig) {
        auto* scan = rig.child<QPushButton>("pushButtonScan");
        auto* progress = rig.child<QProgressBar>("progressBar");
        return scan && scan->isEnabled() && progress && progress->maximum() != 0;
    };
    // The station's information came: its module is shown in the module dialog.
    flow.succeeded = [](FlowRig& rig) { return rig.answers.dialogsRun.contains(QStringLiteral("MyDoorStationForm")); };
    return flow;
}

QList<DeviceFlow> deviceFlows()
{
    return {flowFontFlash(), flowFontErase(), flowModbusWrite(), flowTuner(), flowMeterReset(), flowTriMeterReset(), flowLightBusReset(),
            flowMasterAccount(), flowDoorMasterAccount(), flowScreenNetwork(),
            flowDmxValues(), flowMasterClock(), flowModuleRestart(),
            flowIrCodeTest(), flowDaliCommissioning(), flowReadBack(), flowSend(), flowIrLearn(), flowLuxaConsole(),
            flowModuleFirmware(), flowNetworkModuleFirmware(), flowEspModuleFirmware(), flowDriverFirmware(),
            flowUpdateAll(), flowColourScreenNetwork(), flowDoorStationLogin(), flowColourScreenWallpaper()};
}

DeviceFlow deviceFlowNamed(const QString& name)
{
    for (const DeviceFlow& flow : deviceFlows()) {
        if (flow.name == name)
            return flow;
    }
    return DeviceFlow();
}

QString flowFaultName(FlowFault fault)
{
    switch (fault) {
    case FaultLost:
        return QStringLiteral("connection lost at");
    case FaultRefused:
        return QStringLiteral("refused");
    case FaultGarbled:
        return QStringLiteral("garbled");
    case FaultSilent:
        return QStringLiteral("silent");
    case FaultOtherMaster:
        return QStringLiteral("another master on the connection");
    case FaultOtherDevice:
        return QStringLiteral("another device answering");
    case FaultLaterOtherMaster:
        return QStringLiteral("a later answer names another master");
    case FaultRefusedAfterLateAck:
        return QStringLiteral("refused after late acknowledges");
    case FaultRefusedAfterAck:
        return QStringLiteral("refused after its acknowledge");
    case FaultSilentAfterLateAck:
        return QStringLiteral("silent after late acknowledges");
    }
    return QString();
}

// The words a reason of each kind holds.
QRegularExpression flowReasonOf(FlowFault fault)
{
    switch (fault) {
    case FaultLost:
        return QRegularExpression(QStringLiteral("connect"), QRegularExpression::CaseInsensitiveOption);
    case FaultRefused:
    case FaultRefusedAfterLateAck:
    case FaultRefusedAfterAck:
        return QRegularExpression(QStringLiteral("refus|reject|CONACK|NACK"), QRegularExpression::CaseInsensitiveOption);
    case FaultOtherMaster:
    case FaultLaterOtherMaster:
        return QRegularExpression(QStringLiteral("the master on its connection is [0-9a-f]{8}, not [0-9a-f]{8}"));
    case FaultOtherDevice:
        // Both are named: the one that answered, not the one asked.
        return QRegularExpression(QStringLiteral(", not "));
    case FaultGarbled:
    case FaultSilent:
    case FaultSilentAfterLateAck:
        break;
    }
    return QRegularExpression(QStringLiteral("answer|repl|respon|time ?out"), QRegularExpression::CaseInsensitiveOption);
}

FakeMaster::Fault flowFakeFault(FlowFault fault)
{
    switch (fault) {
    case FaultLost:
        return FakeMaster::close();
    case FaultRefused:
    case FaultRefusedAfterLateAck:
        return FakeMaster::nack(12);
    case FaultGarbled:
        return FakeMaster::garble();
    case FaultLaterOtherMaster:
        return FakeMaster::answerAs(FlowOtherMaster);
    case FaultSilent:
    case FaultSilentAfterLateAck:
    case FaultOtherMaster:
    case FaultOtherDevice:
    case FaultRefusedAfterAck:
        break;
    }
    return FakeMaster::drop();
}

// The later-answer rows: a module no project has, whose frame marks the
// moment of the refusal in what the fake receives.
constexpr quint32 FlowMarkerModule = 0x7e0000a5;

FakeMasterFrame flowMarkerFrame(const FlowRig& rig)
{
    // A hello from the module to the program, as if the program had asked it.
    FakeMasterFrame asked;
    asked.txType = quint8(rig.manager->getPcComType());
    asked.rxAddr = FlowMarkerModule;
    FakeMasterFrame frame = FakeMaster::moduleReplyTo(asked, MyFrameDecEnum::COHELLO, FakeMaster::helloData(0x7e, 1));
    frame.ackRequested = true;
    return frame;
}

// The index of the marker's acknowledge among the frames received; -1 while none.
int flowMarkerAcknowledged(const FlowRig& rig)
{
    const QList<FakeMasterFrame> frames = rig.fake->receivedFrames();
    for (int i = 0; i < frames.size(); ++i) {
        const FakeMasterFrame& frame = frames.at(i);
        if (frame.command == MyFrameDecEnum::COACKN && frame.rxType == 3 && frame.rxAddr == FlowMarkerModule)
            return i;
    }
    return -1;
}

// The frames that left after the refusal, but for acknowledges and the
// identity question; empty when none did.
QString flowFramesAfterTheRefusal(const FlowRig& rig)
{
    const int marked = flowMarkerAcknowledged(rig);
    if (marked < 0)
        return QStringLiteral("the marker was not acknowledged");
    const QList<FakeMasterFrame> frames = rig.fake->receivedFrames();
    QStringList sent;
    for (int i = marked + 1; i < frames.size(); ++i) {
        const quint8 command = frames.at(i).command;
        if (command != MyFrameDecEnum::COACKN && command != MyFrameDecEnum::COASKMASTERID)
            sent << MyFrameDecEnum::getCommandName(MyFrameDecEnum::HDR_Command(command));
    }
    return sent.isEmpty() ? QString() : QStringLiteral("sent after the refusal: ") + sent.join(QStringLiteral(", "));
}

// Two masters of the project; the first one's connection reaches the fake,
// which answers as the second.
bool flowOpenOnOtherMaster(FlowRig& rig)
{
    rig.ownFake = std::make_unique<FakeMaster>();
    if (!rig.ownFake->listen())
        return false;
    rig.ownFake->setAbsoluteAddress(FlowOtherMaster);
    rig.fake = rig.ownFake.get();
    {
        // No search for masters at start.
        QIniSettings settings;
        settings.setComSearchPortType(QFlags<MyZvFtdi::SearchFlag>(QFlag(0)));
    }
    rig.mainWindow = std::make_unique<MainWindow>();
    rig.project = rig.mainWindow->getObxManager();
    for (const quint32 address : {FlowNamedMaster, FlowOtherMaster}) {
        auto* master = dynamic_cast<MyBaseJervNgModule*>(
            rig.project->CreateModuleItem(QBaseModuleDefs::ModuleType(address >> 24), address, QVersionNumber(2)));
        if (!master)
            return false;
        MyZvComDevice port;
        if (address == FlowNamedMaster)
            port.setUrl(rig.ownFake->tcpUrl(), MyZvComDevice::TargetLan, true);
        port.setSerial(address);
        port.setModType(MyCustomPortEditor::convertModTypeToFtModType(QBaseModuleDefs::ModuleType(address >> 24)));
        master->setAssociatedPort(port);
    }
    rig.project->getParamGlobal().setMultiMaster(true);
    return true;
}

bool flowConnectToOtherMaster(FlowRig& rig)
{
    rig.mainWindow->obxAfterReadStuff();
    rig.manager = rig.mainWindow->getTaskManager(FlowNamedMaster);
    if (!rig.manager)
        return false;
    rig.answers.addAnswer(MyUserQuestion::Ok);
    auto* masters = rig.mainWindow->findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
    emit masters->requestConnect(FlowNamedMaster, true);
    // Also the main window's own box, which then cannot count as the flow's.
    return waitForTreatComPc(
        [&rig] {
            return rig.manager->getSessionIdentity() == MyTreatComPc::IdentityRefused && !rig.answers.asked.isEmpty();
        },
        TestMain::scaledMs(30000));
}

} // namespace tstdeviceflows

using namespace tstdeviceflows;

class TstDeviceFlows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFailureIsTold_data();
    void everyFailureIsTold();

private:
    void otherMasterIsNeverUsed(const DeviceFlow& subject, FlowRig& rig);
};

void TstDeviceFlows::initTestCase()
{
    TestTreatComPcRig::registerTypes();
    MyAppInformation::registerMetaType();
    MyNtpInfo::registerMetaType();
    MyResetModuleForm::setAnswerWaitMs(300);
    xolm05form::setWallpaperWaitMs(TestMain::scaledMs(1000));
}

void TstDeviceFlows::everyFailureIsTold_data()
{
    QTest::addColumn<QString>("flow");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("step");
    // CTest runs the table in parts side by side; the class's own entry
    // only checks that each flow has a name of its own, which its rows find.
    if (TestMain::noShare()) {
        QTest::newRow("run by the parts") << QString() << -1 << 0;
        return;
    }
    int row = 0;
    const auto add = [&row](const QString& tag, const QString& flow, FlowFault fault, int step) {
        if (TestMain::inShare(row++))
            QTest::newRow(qPrintable(tag)) << flow << int(fault) << step;
    };
    for (const DeviceFlow& flow : deviceFlows()) {
        for (int step = 0; step < flow.steps.size(); ++step) {
            const QString command = MyFrameDecEnum::getCommandName(MyFrameDecEnum::HDR_Command(flow.steps.at(step)));
            add(flow.name + QStringLiteral(": connection lost at ") + command, flow.name, FaultLost, step);
        }
        const QList<FlowFault> faults = flow.faults.isEmpty()
            ? QList<FlowFault>({FaultRefused, FaultGarbled, FaultSilent, FaultOtherMaster})
            : flow.faults;
        for (FlowFault fault : faults)
            add(flow.name + QStringLiteral(": ") + flowFaultName(fault), flow.name, fault, 0);
        if (flow.before != 0) {
            for (FlowFault late : {FaultRefusedAfterLateAck, FaultSilentAfterLateAck})
                add(flow.name + QStringLiteral(": ") + flowFaultName(late), flow.name, late, 0);
        }
        if (flow.refuseAfterAck)
            add(flow.name + QStringLiteral(": ") + flowFaultName(FaultRefusedAfterAck), flow.name,
                FaultRefusedAfterAck, 0);
        // Every flow: its session may be contradicted at any time.
        add(flow.name + QStringLiteral(": ") + flowFaultName(FaultLaterOtherMaster), flow.name,
            FaultLaterOtherMaster, 0);
    }
}

void TstDeviceFlows::everyFailureIsTold()
{
    QFETCH(QString, flow);
    QFETCH(int, fault);
    QFETCH(int, step);
    if (fault < 0) {
        QSet<QString> names;
        for (const DeviceFlow& each : deviceFlows()) {
            QVERIFY2(each.open && !names.contains(each.name), qPrintable(each.name));
            names.insert(each.name);
        }
        return;
    }
    const DeviceFlow subject = deviceFlowNamed(flow);
    QVERIFY(subject.open);
    FlowRig rig;
    QVERIFY(rig.com.create(true));
    rig.answers.install();
    if (fault == FaultOtherMaster) {
        otherMasterIsNeverUsed(subject, rig);
        return;
    }
    rig.fake = rig.com.master.get();
    rig.project = rig.com.project.get();
    rig.manager = rig.com.manager.get();
    QVERIFY(subject.prepare(rig));
    // The window opens at the program's own timing, which a busy machine
    // keeps. Then a lost connection, or a session refused, is told at once,
    // long before the retries would run out: their ticks are ten times the
    // program's own, so that the first resend of a frame is seconds away. A
    // silent device is told within short retries.
    const bool contradicted = fault == FaultLaterOtherMaster;
    const bool lost = fault == FaultLost || contradicted;
    // As the main window does: the session is its master's once it said so.
    rig.manager->setIdentityBinding(contradicted);
    QVERIFY(rig.com.open(MyTreatComPc::DefaultRetryTickMs, MyTreatComPc::DefaultRetryFloorMs));
    if (contradicted) {
        QVERIFY(rig.fake->absoluteAddress() != FlowOtherMaster);
        rig.manager->confirmSessionIdentity(rig.fake->absoluteAddress());
        QCOMPARE(rig.manager->getSessionIdentity(), MyTreatComPc::IdentityConfirmed);
    }
    QVERIFY(subject.open(rig));
    rig.manager->setRetryTickMs(lost ? 10 * MyTreatComPc::DefaultRetryTickMs : 1);
    rig.manager->setRetryFloorMs(lost ? MyTreatComPc::DefaultRetryFloorMs : 10);
    rig.answers.asked.clear();
    rig.fake->clearReceived();
    const quint8 command = subject.steps.at(step);
    rig.faulted = step == 0 || !lost;
    const bool lateAcks = fault == FaultRefusedAfterLateAck || fault == FaultSilentAfterLateAck;
    if (lateAcks)
        rig.fake->setLateAcknowledge(subject.before);
    if ((fault == FaultRefused || fault == FaultRefusedAfterLateAck) && subject.refuse)
        subject.refuse(rig);
    else if (fault == FaultOtherDevice && subject.otherDevice)
        subject.otherDevice(rig);
    else if (fault == FaultRefusedAfterAck)
        subject.refuseAfterAck(rig);
    else
        rig.fake->setCommandFault(command, flowFakeFault(FlowFault(fault)));
    // At the refusal a frame from a module no project has asks for an
    // acknowledge: the program's acknowledge follows whatever it wrote
    // before, so what the fake receives after it left after the refusal.
    QMetaObject::Connection marking;
    if (contradicted) {
        marking = QObject::connect(rig.manager, &MyTreatComPc::sessionIdentityChanged, rig.fake,
                                   [&rig](MyTreatComPc::SessionIdentity identity) {
                                       if (identity == MyTreatComPc::IdentityRefused)
                                           rig.fake->sendFrameToAll(flowMarkerFrame(rig));
                                   });
    }
    subject.start(rig);

    // Hang guards: the flow ends on its fault well before, and the waits end
    // on that event; only a missing deadline reaches them, not a busy machine.
    const int bound = TestMain::scaledMs(lost ? 15000 : 30000);
    QElapsedTimer clock;
    clock.start();
    const QRegularExpression reason =
        (fault == FaultRefused || fault == FaultRefusedAfterLateAck) && !subject.refusalWords.isEmpty()
        ? QRegularExpression(QRegularExpression::escape(subject.refusalWords))
        : flowReasonOf(FlowFault(fault));
    // The step was reached, the flow is over and has told the reason: a box
    // may follow the end of the flow's step by some turns of a busy loop.
    const auto over = [&] {
        return !rig.fake->receivedFrames(command).isEmpty() && subject.ended(rig)
            && rig.told(subject).contains(reason);
    };
    QVERIFY2(waitForTreatComPc(over, bound),
             qPrintable(QStringLiteral("after %1 ms: %2").arg(clock.elapsed()).arg(rig.told(subject))));
    if (contradicted) {
        QVERIFY(waitForTreatComPc([&rig] { return flowMarkerAcknowledged(rig) >= 0; }, bound));
        QObject::disconnect(marking);
    }
    runForTreatComPc(50);
    const QString told = rig.told(subject);
    QVERIFY2(told.contains(reason), qPrintable(told));
    QVERIFY2(!subject.succeeded(rig), qPrintable(told));
    // The late acknowledge of the frame before did not pass for the step's:
    // the step's own answer ended the flow, which sent nothing more but
    // acknowledges and the step's resends.
    if (lateAcks) {
        const QList<FakeMasterFrame> frames = rig.fake->receivedFrames();
        int first = 0;
        while (first < frames.size() && frames.at(first).command != command)
            ++first;
        QVERIFY(first < frames.size());
        for (int i = first + 1; i < frames.size(); ++i) {
            const FakeMasterFrame& frame = frames.at(i);
            const bool resend = frame.command == command && frame.data == frames.at(first).data;
            QVERIFY2(resend || frame.command == MyFrameDecEnum::COACKN,
                     qPrintable(QStringLiteral("%1 %2 after the step").arg(frame.command).arg(QString(frame.data.toHex()))));
        }
    }
    if (contradicted) {
        const QString after = flowFramesAfterTheRefusal(rig);
        QVERIFY2(after.isEmpty(), qPrintable(after));
    }
    // The loss it told is its own to tell: the main window does not tell it again.
    if (fault == FaultLost)
        QVERIFY2(rig.manager->takeSessionFailureTold(), qPrintable(told));
    // Only the flow's own device, or the project's own modules, were addressed.
    for (const FakeMasterFrame& frame : rig.fake->receivedFrames()) {
        if (frame.rxType != 3 || frame.rxAddr == FlowMarkerModule)
            continue;
        if (subject.wholeProject)
            QVERIFY2(rig.project->getModuleFromAddress(frame.rxAddr), qPrintable(QString::number(frame.rxAddr, 16)));
        else
            QCOMPARE(frame.rxAddr, rig.address());
    }
    rig.window.reset();
    rig.com.destroy();
}

void TstDeviceFlows::otherMasterIsNeverUsed(const DeviceFlow& subject, FlowRig& rig)
{
    QVERIFY(flowOpenOnOtherMaster(rig));
    QVERIFY(subject.prepare(rig));
    QVERIFY(flowConnectToOtherMaster(rig));
    const QString refusal = rig.manager->sessionRefusal();
    QVERIFY(!refusal.isEmpty());
    rig.answers.asked.clear();
    rig.fake->clearReceived();
    // The window may tell it as it opens, or at the user's action.
    subject.open(rig);
    subject.start(rig);
    const auto over = [&] { return subject.ended(rig) && rig.told(subject).contains(refusal); };
    QVERIFY2(waitForTreatComPc(over, TestMain::scaledMs(20000)), qPrintable(rig.told(subject)));
    runForTreatComPc(50);
    const QString told = rig.told(subject);
    QVERIFY2(told.contains(flowReasonOf(FaultOtherMaster)), qPrintable(told));
    QVERIFY2(!subject.succeeded(rig), qPrintable(told));
    // The other master heard nothing but who-are-you questions and acknowledges.
    for (const FakeMasterFrame& frame : rig.fake->receivedFrames())
        QVERIFY2(frame.command == MyFrameDecEnum::COASKMASTERID || frame.command == MyFrameDecEnum::COACKN,
                 qPrintable(MyFrameDecEnum::getCommandName(MyFrameDecEnum::HDR_Command(frame.command))));
    rig.window.reset();
    rig.mainWindow.reset();
    rig.com.destroy();
}

AMBERVAULT_TEST_WIDGETS(TstDeviceFlows)
#include "tst_deviceflows.moc"
