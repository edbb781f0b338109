#include "app/audio/mystationmanagementdialog.h"
#include "app/lcd/myvokenfontcheckerwidget.h"
#include "app/modbus/mymodbustestdialog.h"
#include "app/sensors/unibato01form.h"
#include "core/com/myframedecenum.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qelecio.h"
#include "core/lcd/myfontmanager.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"

#include "app/modbus/modbustestsupport.h"
#include "core/modbus/modbustestrecords.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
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
    // The rig's own answers stand for the device: a refusal is theirs too.
    bool answersItself = false;
};

struct FlowRig
{
    TestTreatComPcRig com;
    TestUserQuestion answers;
    std::unique_ptr<QWidget> window;
    QBaseModule* module = nullptr;
    std::unique_ptr<QBaseModule> ownModule;
    // Set once the step's fault is on: the rig's own answers then stay away.
    bool faulted = false;
    // The rig's own answers refuse, as the device would.
    bool refusing = false;
    QByteArray modbusWriteReply;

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

// ---- LCD fonts outside the send ----
constexpr quint32 FlowFontModule = 0x29000202; // an XJALEN02

bool flowPrepareFonts(FlowRig& rig)
{
    rig.com.master->addModule(FlowFontModule, 4);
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
    rig.window = std::make_unique<MyVokenFontCheckerWidget>(nullptr, rig.com.manager.get(), rig.module,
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
        QObject::connect(rig.com.master.get(), &FakeMaster::frameReceived, rig.com.master.get(),
                         [&rig](FakeMasterFrame frame) {
                             if ((rig.faulted && !rig.refusing) || frame.data.size() < 2
                                 || quint8(frame.data.at(1)) != 2)
                                 return;
                             FakeMaster* master = rig.com.master.get();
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
        auto* dialog = new MyModbusTestDialog(nullptr, *rig.com.manager, *rig.module, serial, 5);
        rig.window.reset(dialog);
        dialog->show();
        if (!waitForTreatComPc([dialog] { return dialog->getState() == MyModbusTestDialog::ComIdle; },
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
    flow.answersItself = true;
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
    flow.prepare = [](FlowRig& rig) {
        rig.module = rig.com.project->CreateModuleItem(QBaseModuleDefs::XSONA01, FlowAmplifierSerial, QVersionNumber(1));
        if (!rig.module)
            return false;
        rig.com.master->addModule(rig.module->getAbsoluteAdr()).amplifier = true;
        return true;
    };
    flow.open = [](FlowRig& rig) {
        rig.window = std::make_unique<MyStationManagementDialog>(rig.com.project.get(), rig.com.manager.get());
        rig.window->show();
        // Choosing the output reads its state: over once the tuner reported.
        rig.click("btnHp1");
        if (!waitForTreatComPc([&rig] { return !rig.com.master->receivedFrames(MyFrameDecEnum::COSOUND).isEmpty(); },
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

// ---- The energy meter's counter reset ----
constexpr quint32 FlowMeterSerial = 0x55;

DeviceFlow flowMeterReset()
{
    DeviceFlow flow;
    flow.name = QStringLiteral("Energy meter counters reset");
    flow.steps = {MyFrameDecEnum::COSETDATA, MyFrameDecEnum::COREADLOCALADR};
    flow.prepare = [](FlowRig& rig) {
        rig.module = rig.com.project->CreateModuleItem(QBaseModuleDefs::XUNIBATO01, FlowMeterSerial, QVersionNumber(1));
        if (!rig.module)
            return false;
        rig.com.master->addLightModule(rig.module->getAbsoluteAdr());
        FakeMasterFrame request;
        request.addressFormat = 0x18;
        request.rxType = 3;
        request.rxAddr = rig.module->getAbsoluteAdr();
        request.txType = quint8(MyFrameDecEnum::TXRX_PC_NETWORK);
        rig.com.master->setScriptFor(MyFrameDecEnum::COSETDATA, QByteArray::fromHex("2e07"),
                                     {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COACKN, QByteArray()).toWire()});
        return true;
    };
    flow.open = [](FlowRig& rig) {
        auto* io = dynamic_cast<QElecIo*>(rig.module->getIo(QBaseIoDefs::TypeElecIo, 0));
        if (!io)
            return false;
        rig.window = std::make_unique<unibato01form>(nullptr, io, rig.com.manager.get());
        rig.window->show();
        return true;
    };
    flow.start = [](FlowRig& rig) {
        rig.answers.addAnswer(MyUserQuestion::Yes);
        static_cast<unibato01form*>(rig.window.get())->cb_statusWidget_clearRequested(0);
    };
    flow.ended = [](FlowRig& rig) {
        return static_cast<unibato01form*>(rig.window.get())->getTaskStep() == unibato01form::StepEnded;
    };
    // The reset question is the first box: any other tells the failure.
    flow.succeeded = [](FlowRig& rig) { return rig.answers.asked.size() == 1; };
    return flow;
}

QList<DeviceFlow> deviceFlows()
{
    return {flowFontFlash(), flowFontErase(), flowModbusWrite(), flowTuner(), flowMeterReset()};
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
        return QRegularExpression(QStringLiteral("refus|reject|CONACK|NACK"), QRegularExpression::CaseInsensitiveOption);
    case FaultGarbled:
    case FaultSilent:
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
        return FakeMaster::nack(12);
    case FaultGarbled:
        return FakeMaster::garble();
    case FaultSilent:
        break;
    }
    return FakeMaster::drop();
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
};

void TstDeviceFlows::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TstDeviceFlows::everyFailureIsTold_data()
{
    QTest::addColumn<QString>("flow");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("step");
    for (const DeviceFlow& flow : deviceFlows()) {
        for (int step = 0; step < flow.steps.size(); ++step) {
            const QString command = MyFrameDecEnum::getCommandName(MyFrameDecEnum::HDR_Command(flow.steps.at(step)));
            QTest::newRow(qPrintable(flow.name + QStringLiteral(": connection lost at ") + command))
                << flow.name << int(FaultLost) << step;
        }
        for (FlowFault fault : {FaultRefused, FaultGarbled, FaultSilent})
            QTest::newRow(qPrintable(flow.name + QStringLiteral(": ") + flowFaultName(fault))) << flow.name << int(fault) << 0;
    }
}

void TstDeviceFlows::everyFailureIsTold()
{
    QFETCH(QString, flow);
    QFETCH(int, fault);
    QFETCH(int, step);
    const DeviceFlow subject = deviceFlowNamed(flow);
    QVERIFY(subject.open);
    FlowRig rig;
    QVERIFY(rig.com.create(true));
    rig.answers.install();
    QVERIFY(subject.prepare(rig));
    // A lost connection is told at once, long before the retries would run
    // out (they keep the program's own timing); a silent device within them.
    const bool lost = fault == FaultLost;
    QVERIFY(rig.com.open(lost ? MyTreatComPc::DefaultRetryTickMs : 2, lost ? MyTreatComPc::DefaultRetryFloorMs : 10));
    QVERIFY(subject.open(rig));
    rig.answers.asked.clear();
    rig.com.master->clearReceived();
    const quint8 command = subject.steps.at(step);
    rig.faulted = step == 0 || !lost;
    rig.refusing = fault == FaultRefused && subject.answersItself;
    if (!rig.refusing)
        rig.com.master->setCommandFault(command, flowFakeFault(FlowFault(fault)));
    subject.start(rig);

    const int bound = TestMain::scaledMs(lost ? 700 : 8000);
    QElapsedTimer clock;
    clock.start();
    // The step was reached, the flow is over and has told something.
    const auto over = [&] {
        return !rig.com.master->receivedFrames(command).isEmpty() && subject.ended(rig)
            && !rig.told(subject).trimmed().isEmpty();
    };
    QVERIFY2(waitForTreatComPc(over, bound),
             qPrintable(QStringLiteral("after %1 ms: %2").arg(clock.elapsed()).arg(rig.told(subject))));
    runForTreatComPc(50);
    const QString told = rig.told(subject);
    QVERIFY2(told.contains(flowReasonOf(FlowFault(fault))), qPrintable(told));
    QVERIFY2(!subject.succeeded(rig), qPrintable(told));
    // Only the flow's own device was addressed.
    for (const FakeMasterFrame& frame : rig.com.master->receivedFrames()) {
        if (frame.rxType == 3)
            QCOMPARE(frame.rxAddr, rig.address());
    }
    rig.window.reset();
    rig.com.destroy();
}

AMBERVAULT_TEST_WIDGETS(TstDeviceFlows)
#include "tst_deviceflows.moc"
