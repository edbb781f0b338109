/*
 * Tests a Modbus slave through its interface module, as a state machine kept in m_state. A button
 * or a new connection sets the state and queues cb_formTaskManager(), which builds and sends that
 * state's request. Frames come back through cb_formTreatFrame(), send errors through
 * cb_formErrorSendFrame(). The interface's configuration is cleared before testing, and accept()
 * and reject() ask for it back while a modal box waits. m_clearSent, m_restoreAsked and
 * m_restoreFailed remember how far that clear and restore got, also across a lost connection.
 */
#include "app/modbus/mymodbustestdialog.h"

#include "ui_mymodbustestdialog.h"

#include "app/modbus/mymodbuscomserialwidget.h"
#include "app/modbus/mymodbuscomtcpwidget.h"
#include "core/com/myframedecenum.h"
#include "core/foundation/mylogrepeats.h"
#include "core/modbus/mymodbustestreply.h"
#include "core/modbus/mymodbustestrequest.h"
#include "core/modules/qbasemodule.h"
#include "core/scripting/mymodbusluaenums.h"
#include "gui/widgets/mydocshelper.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDebug>
#include <QTimer>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace mymodbustestdialog {

// Retry intervals in ticks: 40 * 50 ms is 2 s for the clear, 100 is 5 s for the restore and 60 is
// 3 s for a register request.
constexpr int ClearInterval = 40;    // ticks of 50 ms
constexpr int ResetInterval = 100;
constexpr int RegisterInterval = 60;
// Cannot be changed alone: updateReadValues() lays a 16-bit word out as two halves of 8 bits and
// uses this as the width of one half.
constexpr int CoilsPerRow = 8;

} // namespace mymodbustestdialog

// Much of the form is set up through its own signals, so the order of the connects and the set
// calls matters. The first request is queued and therefore runs after the constructor has made all
// its connections.
MyModbusTestDialog::MyModbusTestDialog(QWidget* parent, MyTreatComPc& taskManager, const QBaseModule& module,
                                       const MyModbusComConfigItem& comConfig, const unsigned short& slaveAddress)
    : QDialog(parent)
    , ui(new Ui::MyModbusTestDialog)
    , m_module(module)
    , m_taskManager(taskManager)
    , m_state(ComNotReady)
    , m_comConfig(comConfig)
    , m_slaveAddress(slaveAddress)
{
    ui->setupUi(this);
    // cb_sbNbrItems_valueChanged() casts this layout to QGridLayout without a check, so it must
    // exist, and be a grid, before the first call below.
    ui->frameWriteCoils->setLayout(new QGridLayout);
    // A register request answered by a reply for another slave or address is
    // still unanswered: it ends as a time-out.
    m_replyDeadline = new QTimer(this);
    // Single shot: sendRequest() starts it anew for each register request.
    m_replyDeadline->setSingleShot(true);
    connect(m_replyDeadline, &QTimer::timeout, this, [this] {
        if (m_state == ComReadReg || m_state == ComWriteReg)
            cb_formTaskManager(MyTreatComPc::TaskTimeout);
    });

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &MyModbusTestDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &MyModbusTestDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, &MyModbusTestDialog::cb_buttonBox_helpRequested);
    connect(ui->pbRead, &QPushButton::clicked, this, &MyModbusTestDialog::cb_pbRead_clicked);
    connect(ui->pbWrite, &QPushButton::clicked, this, &MyModbusTestDialog::cb_pbWrite_clicked);

    // Called by hand because setting up the form emitted nothing to this dialog; it creates the
    // coil check boxes for the initial count.
    cb_sbNbrItems_valueChanged(ui->sbNbrItems->value());
    connect(ui->sbNbrItems, qOverload<int>(&QSpinBox::valueChanged), this,
            &MyModbusTestDialog::cb_sbNbrItems_valueChanged);

    ui->radWrite16bit->setChecked(true);
    // The toggled signal is not connected yet, so the handler is called directly. It sets the
    // count to 1, and the connection made just above then trims the coil boxes to match.
    cb_radWrite16bit_toggled(true);
    connect(ui->radWrite16bit, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radWrite16bit_toggled);
    connect(ui->radWrite32bit, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radWrite32bit_toggled);
    connect(ui->radWriteFloat, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radWriteFloat_toggled);
    connect(ui->radWriteRaw, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radWriteRaw_toggled);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MyModbusTestDialog::cb_tabWidget_currentChanged);

    // The type travels as item data, which selectedRegType() reads back, so the order of the
    // entries is free.
    for (const MyModbusRegItem::EnumModbusRegType type :
         {MyModbusRegItem::ModbusRegTypeHolding, MyModbusRegItem::ModbusRegTypeInput,
          MyModbusRegItem::ModbusRegTypeCoil, MyModbusRegItem::ModbusRegTypeDiscreteInput})
        ui->cbRegType->addItem(MyModbusRegItem::stringize(type), int(type));
    // Adding the first entry to an empty combo box selects it. Going back to -1 makes the later
    // choice of the holding type a real change; otherwise index 0 would be set again and
    // currentIndexChanged would not fire.
    ui->cbRegType->setCurrentIndex(-1);
    connect(ui->cbRegType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MyModbusTestDialog::cb_cbRegType_currentIndexChanged);

    // The user cannot switch the kind of connection: it follows the configuration given to the
    // constructor. A disabled button can still be checked by code.
    ui->radSerial->setEnabled(false);
    ui->radTcp->setEnabled(false);
    ui->lbModName->setText(QBaseModuleDefs::getRefNameWithAdr(m_module.getAbsoluteAdr(), QVersionNumber()));
    connect(ui->radSerial, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radSerial_toggled);
    connect(ui->radTcp, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radTcp_toggled);

    if (m_taskManager.isConnected()) {
        setStatusModuleConnected(QString());
        // The state is set before the call is queued, since cb_formTaskManager() chooses the
        // request from m_state when it runs.
        m_state = ComAskClearCfg;
        queueTaskManager(MyTreatComPc::TaskWip);
    } else {
        m_state = ComNotReady;
        setStatusModuleNotConnected(QString());
    }

    connect(&m_taskManager, &MyTreatComPc::newFrameReceived, this, &MyModbusTestDialog::cb_formTreatFrame);
    connect(&m_taskManager, &MyTreatComPc::errorSendFrame, this, &MyModbusTestDialog::cb_formErrorSendFrame);
    connect(&m_taskManager, &MyTreatComPc::connectStateChanged, this,
            &MyModbusTestDialog::cb_com_connectStateChanged);

    ui->radSerial->setChecked(false);
    ui->radTcp->setChecked(false);
    // Checking a button emits toggled, and that handler creates the communication widget through
    // reloadComWidget(). Any configuration that is not serial is shown as TCP.
    if (m_comConfig.getConnectionType() == MyModbusComConfigItem::ConnectionSerial)
        ui->radSerial->setChecked(true);
    else
        ui->radTcp->setChecked(true);

    ui->addressLineEdit->setFocus();
    // Fires currentIndexChanged, which enables the pages and fields for holding registers.
    ui->cbRegType->setCurrentIndex(ui->cbRegType->findData(int(MyModbusRegItem::ModbusRegTypeHolding)));
    // currentChanged is emitted only when the page really changes, so the handler is called
    // directly when the read page is already in front.
    if (ui->tabWidget->currentWidget() == ui->tabRead)
        cb_tabWidget_currentChanged(0);
    else
        ui->tabWidget->setCurrentWidget(ui->tabRead);
}

MyModbusTestDialog::~MyModbusTestDialog()
{
    if (m_resetBox)
        m_resetBox->deleteLater();
    delete ui;
}

quint8 MyModbusTestDialog::getSubcommandFromModType(const QBaseModuleDefs::ModuleType& type)
{
    return MyModbusTestRequest::getSubcommandFromModType(int(type));
}

// ---- Exchange ---------------------------------------------------------------

void MyModbusTestDialog::queueTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    // Runs the step from the event loop, after the calling slot has returned. With this dialog as
    // context object, a call still pending when the dialog is destroyed is dropped.
    QMetaObject::invokeMethod(
        this, [this, status] { cb_formTaskManager(status); }, Qt::QueuedConnection);
}

void MyModbusTestDialog::queueEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(
        this, [this, status] { cb_formEndOfTask(status); }, Qt::QueuedConnection);
}

// An empty refusal text means that requests may be sent. Otherwise the text goes to the status
// line and the caller must leave m_state as it is.
bool MyModbusTestDialog::sessionRefused()
{
    const QString refusal = m_taskManager.sessionRefusal();
    if (refusal.isEmpty())
        return false;
    setStatusError(refusal);
    return true;
}

void MyModbusTestDialog::cb_pbRead_clicked(bool checked)
{
    Q_UNUSED(checked)
    if (sessionRefused())
        return;
    // The old values go before the request is sent, so that a read that fails does not leave the
    // previous result on screen.
    removeReadDisplay();
    m_state = ComReadReg;
    queueTaskManager(MyTreatComPc::TaskWip);
}

void MyModbusTestDialog::cb_pbWrite_clicked(bool checked)
{
    Q_UNUSED(checked)
    if (sessionRefused())
        return;
    m_state = ComWriteReg;
    queueTaskManager(MyTreatComPc::TaskWip);
}

// TaskWip starts the request that belongs to m_state. Any status other than TaskOk and TaskWip
// ends the current request as failed; the state is then idle or not ready, so the switch below
// sends nothing.
void MyModbusTestDialog::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    using namespace mymodbustestdialog;
    // A call here either ends a request or starts the next one, and sendRequest() sets a new
    // deadline for register requests.
    m_replyDeadline->stop();
    if (taskStatus != MyTreatComPc::TaskOk && taskStatus != MyTreatComPc::TaskWip) {
        // moduleAskReset() reads this flag once its box has closed, so it must be set before
        // cb_formEndOfTask() changes the state.
        if (m_state == ComResetModule)
            m_restoreFailed = true;
        // failureText() names the failed request from m_state, so it must come before
        // cb_formEndOfTask().
        setStatusError(failureText(taskStatus));
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mymodbustestdialog Task error") << "Task error" << taskStatus;
        cb_formEndOfTask(taskStatus);
        closeResetBox();
    }
    // Depends on the order of the states in their enumeration: a state placed after ComResetModule
    // is ended here without a request.
    if (m_state > ComResetModule) {
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        return;
    }
    const QList<MyTreatComPc::expectedData> ack{{MyFrameDecEnum::COACKN, 0, 0}};
    // COACKN is not among the replies of a register request, because cb_formTreatFrame() takes it
    // as progress only. The result comes as CODATA, or as CONACK when the request is refused.
    const QList<MyTreatComPc::expectedData> registerReplies{
        {MyFrameDecEnum::CODATA, quint8(m_module.getModuleType()), MyModbusTestReply::ReplyKind},
        {MyFrameDecEnum::CONACK, 0, 0}};
    switch (m_state) {
    case ComAskClearCfg:
        setStatusWaiting(tr("Clearing the current configuration..."));
        // Noted as soon as the request is sent, without waiting for the acknowledgement: the
        // module may have cleared itself even when its answer is lost. tellClosedWithoutRestore()
        // depends on this.
        if (sendRequest(MyFrameDecEnum::COSETDATA, clearRequest(true), ClearInterval, 1, ack))
            m_clearSent = true;
        break;
    case ComReadReg:
    case ComWriteReg: {
        const bool read = m_state == ComReadReg;
        setStatusWaiting((read ? tr("Reading the register %1...") : tr("Writing the register %1..."))
                             .arg(shortRegName()));
        QByteArray data;
        QDataStream stream(&data, QIODevice::WriteOnly);
        // Version and byte order are fixed so that the bytes sent do not change with the Qt
        // release or the machine.
        stream.setVersion(QDataStream::Qt_5_15);
        stream.setByteOrder(QDataStream::BigEndian);
        // A text left by an earlier request would otherwise stop this one at the check below.
        m_requestRefusal.clear();
        const bool built = read ? fillAskReadData(stream) : fillAskWriteData(stream);
        if (built)
            m_requestRefusal = MyModbusTestRequest::lengthRefusal(data.size(), m_taskManager.getMaxFrameLength());
        // The text was set either by requestBuilt() or by the length check above. It replaces the
        // general failure text, and the state goes back to idle so that the user can correct the
        // form.
        if (!m_requestRefusal.isEmpty()) {
            setStatusError(m_requestRefusal);
            cb_formEndOfTask(MyTreatComPc::TaskError);
            break;
        }
        // Reached when building failed without a text of its own, as for an invalid address. The
        // detour through cb_formErrorSendFrame() shows the general message that the request could
        // not be sent.
        if (!built) {
            cb_formErrorSendFrame(MyTreatComPc::ComTaskUndefined, MyFrameDec());
            break;
        }
        sendRequest(read ? MyFrameDecEnum::COASKDATA : MyFrameDecEnum::COSETDATA, data, RegisterInterval, -1,
                    registerReplies);
        break;
    }
    case ComResetModule:
        // The same request as the clear but with false, which asks for the original configuration;
        // it gets the longer interval.
        sendRequest(MyFrameDecEnum::COSETDATA, clearRequest(false), ResetInterval, 1, ack);
        break;
    case ComNotReady:
    case ComIdle:
        break;
    }
}

// Returns true when the task manager took the request, which says nothing about the answer. A
// negative retries keeps the retry count of the profile chosen below; zero or more replaces it.
bool MyModbusTestDialog::sendRequest(MyFrameDecEnum::HDR_Command command, const QByteArray& data, int interval,
                                     int retries, const QList<MyTreatComPc::expectedData>& replies)
{
    // Register requests keep the retry count of the 2.5 s profile.
    MyTreatComPc::retryParams params =
        retries < 0 ? MyTreatComPc::retry2_5Sec_Data() : MyTreatComPc::defaultRetryData();
    params.retryInterval = interval;
    if (retries >= 0)
        params.retryCount = quint8(retries);
    params.expectedReplies = replies;
    MyFrameDec frame;
    const MyTreatComPc::ComError error =
        m_taskManager.SendCmdToModule(command, &m_module, data, params, frame, MyFrameDecEnum::ACK_REQUESTED);
    // The error handler calls cb_formTaskManager() again from inside its own switch. That is
    // harmless to the flow because the nested call leaves the request's state before it reaches
    // the switch.
    if (error != MyTreatComPc::ComSuccess) {
        cb_formErrorSendFrame(error, frame);
        return false;
    }
    // One interval more than the task manager's own tries take, so that an
    // unanswered request ends through the task manager first.
    if (m_state == ComReadReg || m_state == ComWriteReg)
        m_replyDeadline->start(params.retryInterval * m_taskManager.getRetryTickMs() * (params.retryCount + 2));
    return true;
}

QByteArray MyModbusTestDialog::clearRequest(bool clear) const
{
    return MyModbusTestRequest::clearRequest(int(m_module.getModuleType()), clear);
}

// A finished clear or restore falls back to ComNotReady, the state in which a new connection may
// start a clear again. Register requests fall back to ComIdle.
void MyModbusTestDialog::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value)
{
    Q_UNUSED(value)
    switch (m_state) {
    case ComNotReady:
    case ComAskClearCfg:
    case ComResetModule:
        m_state = ComNotReady;
        break;
    case ComIdle:
    case ComReadReg:
    case ComWriteReg:
        m_state = ComIdle;
        break;
    }
}

void MyModbusTestDialog::cb_formErrorSendFrame(MyTreatComPc::ComError error, MyFrameDec sentFrame)
{
    Q_UNUSED(sentFrame)
    // The link went down: its status line already tells why the request ended.
    if (m_state == ComNotReady)
        return;
    // A session that answers as another master: told as such, nothing is sent.
    if (error == MyTreatComPc::ComIdentityRefused) {
        // This path does not pass through cb_formTaskManager(), so it must stop the deadline, mark
        // a failed restore and close the box itself.
        m_replyDeadline->stop();
        if (m_state == ComResetModule)
            m_restoreFailed = true;
        setStatusError(m_taskManager.sessionRefusal());
        cb_formEndOfTask(MyTreatComPc::TaskError);
        closeResetBox();
        return;
    }
    // No answer is told as a time-out, other errors as a request that could not be sent.
    // failureText() makes that difference visible.
    cb_formTaskManager(error == MyTreatComPc::ComTaskNoAnswer ? MyTreatComPc::TaskTimeout
                                                              : MyTreatComPc::TaskError);
}

// A lost connection ends whatever runs. A new one starts the clear again, because the module's
// state after the break is unknown here.
void MyModbusTestDialog::cb_com_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message)
{
    Q_UNUSED(state)
    if (!connected) {
        m_replyDeadline->stop();
        // A request running is told lost by this window: the main window does not tell it again.
        if (m_state == ComAskClearCfg || m_state == ComReadReg || m_state == ComWriteReg || m_state == ComResetModule)
            m_taskManager.noteSessionFailureTold();
        // Remembered before m_state is overwritten, as the check below needs to know whether a
        // restore was running.
        const bool restoring = m_state == ComResetModule;
        m_state = ComNotReady;
        setStatusModuleNotConnected(message);
        // The restore cannot be answered any more: the box gives way to the warning.
        if (restoring) {
            m_restoreFailed = true;
            closeResetBox();
        }
        return;
    }
    // Only a dialog without a running exchange reacts to the connection. A repeated signal in
    // another state must not start a second clear.
    if (m_state != ComNotReady)
        return;
    setStatusModuleConnected(message);
    // The user is closing: the interface is cleared no more; closing again restores it.
    if (m_restoreAsked) {
        // setStatusModuleConnected() has just enabled the group, so this has to come after it.
        ui->grpData->setEnabled(false);
        return;
    }
    m_state = ComAskClearCfg;
    queueTaskManager(MyTreatComPc::TaskWip);
}

// The meaning of a frame depends on m_state: the same COACKN ends a clear or a restore but is mere
// progress for a register request. Frames that do not fit the state are ignored.
void MyModbusTestDialog::cb_formTreatFrame(MyFrameDec myFrame)
{
    const MyFrameDecEnum::HDR_Command command = myFrame.getCommand();
    switch (m_state) {
    case ComAskClearCfg:
        if (command != MyFrameDecEnum::COACKN)
            return;
        setStatusOk(tr("The configuration in %1 has been cleared.",
                       "%1 will be replaced by the name of the module (e.g. XRAMQ02[3])")
                        .arg(m_module.getModuleNameWithAdr(false, false)));
        // Set before the queued end of task runs. cb_formEndOfTask() keeps ComIdle, whereas
        // ComAskClearCfg would bring it to ComNotReady.
        m_state = ComIdle;
        queueEndOfTask(MyTreatComPc::TaskOk);
        return;
    case ComReadReg:
    case ComWriteReg:
        if (command == MyFrameDecEnum::COACKN) {
            setStatusWaiting(m_state == ComReadReg ? tr("Command sent...") : tr("Register written..."));
        } else if (command == MyFrameDecEnum::CONACK) {
            // A refusal is a final answer. The state stays on the register request, so a running
            // deadline would later replace this text with a time-out.
            m_replyDeadline->stop();
            setStatusError(MyModbusTestReply::nackText(myFrame.getConstData()));
        } else if (command == MyFrameDecEnum::CODATA) {
            // False means that the frame does not answer this request. The deadline then keeps
            // running and the right reply may still come.
            if (treatDataReply(myFrame))
                m_replyDeadline->stop();
        }
        return;
    case ComResetModule:
        if (command != MyFrameDecEnum::COACKN)
            return;
        // The module has its configuration back: moduleAskReset() may let the dialog close, and
        // there is no clear left to warn about.
        m_restoreFailed = false;
        m_clearSent = false;
        if (m_resetBox) {
            closeResetBox();
            return;
        }
        setStatusOk(tr("The original configuration has been loaded."));
        m_state = ComIdle;
        queueEndOfTask(MyTreatComPc::TaskOk);
        return;
    case ComNotReady:
    case ComIdle:
        return;
    }
}

// Returns true when the reply settles the request, also when it reports an error; false leaves the
// request open until its deadline.
bool MyModbusTestDialog::treatDataReply(const MyFrameDec& frame)
{
    const QString registerName = shortRegName();
    setStatusWaiting(tr("Processing the register %1...", "%1 will be replaced by the name of register (e.g. H0017)")
                         .arg(registerName));
    if (!m_comWidget)
        return false;
    // The expectation is read from the form as it stands when the reply arrives, not as it stood
    // when the request was sent. Changing the address or type in between makes the reply count as
    // one for something else.
    MyModbusTestReply::Expected expected;
    expected.moduleType = quint8(m_module.getModuleType());
    expected.slaveId = quint8(m_comWidget->getSlaveId());
    expected.regType = selectedRegType();
    expected.address = addressValue(&expected.addressOk);
    expected.read = m_state == ComReadReg;
    expected.moduleName = m_module.getModuleNameWithAdr(false, false);
    const MyModbusTestReply::Decoding decoding = MyModbusTestReply::decode(frame.getConstData(), expected);
    // Tested before the results are stored, so that a foreign frame does not wipe the values of
    // the last read.
    if (decoding.outcome == MyModbusTestReply::NotOurs)
        return false;
    // Results of a reply for another address are cleared all the same.
    m_readResults = decoding.results;
    switch (decoding.outcome) {
    case MyModbusTestReply::NotOurs:
    case MyModbusTestReply::OtherAddress:
        return false;
    case MyModbusTestReply::Malformed:
    case MyModbusTestReply::WriteRefused:
        setStatusError(decoding.errorText);
        return true;
    case MyModbusTestReply::Decoded:
        break;
    }
    if (m_state == ComReadReg) {
        // updateReadValues() writes its own error when the results cannot be shown, so success is
        // told only when it returns true.
        if (updateReadValues())
            setStatusOk(tr("Register %1 read...", "%1 will be replaced by the name of register (e.g. H0017)")
                            .arg(registerName));
    } else {
        setStatusOk(tr("Data written to %1...", "%1 will be replaced by the name of register (e.g. H0017)")
                        .arg(registerName));
    }
    return true;
}

// While connected, the dialog closes only if moduleAskReset() agrees; a failed restore keeps it
// open for another try. Without a connection nothing can be restored, so the user is warned and
// the dialog closes.
void MyModbusTestDialog::accept()
{
    if (m_taskManager.isConnected()) {
        if (!moduleAskReset())
            return;
    } else {
        tellClosedWithoutRestore();
    }
    QDialog::accept();
}

// Restores like accept(), because the interface was cleared whichever way the dialog is left.
void MyModbusTestDialog::reject()
{
    if (m_taskManager.isConnected()) {
        if (!moduleAskReset())
            return;
    } else {
        tellClosedWithoutRestore();
    }
    QDialog::reject();
}

QString MyModbusTestDialog::notRestoredText() const
{
    return tr("The original configuration could not be loaded into %1: it stays without its configuration. Close "
              "this window to try again, or send the configuration to the interface again.",
              "%1 will be replaced by the name of the module (e.g. XRAMQ02[3])")
        .arg(m_module.getModuleNameWithAdr(false, false));
}

void MyModbusTestDialog::tellClosedWithoutRestore()
{
    // Without a sent clear, or after an acknowledged restore, there is nothing to warn about.
    if (!m_clearSent)
        return;
    const QString text = tr("The original configuration could not be loaded into %1: Ambervault is not connected "
                            "to your installation. It stays without its configuration: send the configuration to "
                            "the interface again.",
                            "%1 will be replaced by the name of the module (e.g. XRAMQ02[3])")
                             .arg(m_module.getModuleNameWithAdr(false, false));
    setStatusError(text);
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Error"), text, MyUserQuestion::Ok);
}

// Asks the module to restore its configuration and blocks in the box's own event loop until an
// answer, an error, a lost connection or Cancel. Returns false when the restore failed, and the
// caller must then keep the dialog open.
bool MyModbusTestDialog::moduleAskReset()
{
    if (m_resetBox) {
        m_resetBox->deleteLater();
        m_resetBox = nullptr;
    }
    m_resetBox = new QMessageBox(this);
    m_resetBox->setObjectName(QStringLiteral("msgBoxResetModule"));
    m_resetBox->setIcon(QMessageBox::Information);
    m_resetBox->setWindowTitle(tr("Reset the module..."));
    m_resetBox->setText(tr("The ModBus interface is being reset to recover the original configuration.%1Please wait...",
                           "%1 will be replace by formatting tag")
                            .arg(QStringLiteral("<br>")));
    m_resetBox->setStandardButtons(QMessageBox::Cancel);
    m_state = ComResetModule;
    // Clears the outcome of an earlier try, since the handlers set the flag to true on failure.
    m_restoreFailed = false;
    // Stays set also when the restore fails, so that a reconnection does not clear the interface
    // again.
    m_restoreAsked = true;
    // Must be queued and not called directly: the request then starts inside the event loop of
    // exec(). A send that failed at once would otherwise close and reset the box before it was
    // shown.
    queueTaskManager(MyTreatComPc::TaskWip);
    qDebug() << "start";
    MyMessageBoxQuestion::current().exec(m_resetBox);
    qDebug() << "done";
    // Cancel does not set the flag, so the dialog then closes without waiting for the
    // acknowledgement.
    if (!m_restoreFailed)
        return true;
    // The interface is left without its configuration: the user must know,
    // and the dialog stays open to try again.
    m_restoreFailed = false;
    const QString text = notRestoredText();
    setStatusError(text);
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Error"), text, MyUserQuestion::Ok);
    return false;
}

void MyModbusTestDialog::closeResetBox()
{
    if (!m_resetBox)
        return;
    // accept() ends the exec() in moduleAskReset(). That call is still on the stack and uses the
    // box, hence deleteLater() instead of delete.
    m_resetBox->accept();
    m_resetBox->deleteLater();
    // The cleared pointer makes a second call harmless; several failure paths may end here for one
    // restore.
    m_resetBox = nullptr;
}

// ---- Request data -----------------------------------------------------------

MyModbusTestRequest MyModbusTestDialog::currentRequest()
{
    MyModbusTestRequest request;
    // The module type is the top byte of the 32-bit address: 0x12000300 >> 24 gives 0x12.
    request.moduleType = quint8(m_module.getAbsoluteAdr() >> 24);
    if (m_comWidget) {
        request.slaveId = quint8(m_comWidget->getSlaveId());
        m_comWidget->saveComConfig(request.comConfig);
    }
    request.regType = selectedRegType();
    request.addressText = ui->addressLineEdit->text();
    request.itemCount = ui->sbNbrItems->value();
    if (ui->radWrite16bit->isChecked())
        request.writeMode = MyModbusTestRequest::Write16Bit;
    else if (ui->radWrite32bit->isChecked())
        request.writeMode = MyModbusTestRequest::Write32Bit;
    else if (ui->radWriteFloat->isChecked())
        request.writeMode = MyModbusTestRequest::WriteFloat;
    else if (ui->radWriteRaw->isChecked())
        request.writeMode = MyModbusTestRequest::WriteRaw;
    request.value16 = ui->le16bits->text();
    request.value32 = ui->le32bits->text();
    request.valueFloat = ui->leFloat32->text();
    request.rawText = ui->leRaw16bits->text();
    // The order of the check boxes is the order of the coils in the request.
    for (int k = 0; k < getNumberOfWriteCoil(); ++k) {
        const QCheckBox* box = getCheckboxForWriteCoil(k);
        if (!box)
            break;
        request.coils.append(box->isChecked());
    }
    return request;
}

// Turns the result into a yes or no and leaves the reason in m_requestRefusal. An invalid address
// and a plain failure set no text, and cb_formTaskManager() then shows its general message.
bool MyModbusTestDialog::requestBuilt(const MyModbusTestRequest& request, MyModbusTestRequest::Result result,
                                      bool write)
{
    switch (result) {
    case MyModbusTestRequest::Built:
        return true;
    case MyModbusTestRequest::AddressInvalid:
        ui->addressLineEdit->setFocus();
        break;
    case MyModbusTestRequest::TooManyItems:
        // A write counts the items it would really send, which may differ from the count in the
        // spin box that a read uses.
        m_requestRefusal = MyModbusTestRequest::itemCountRefusal(write ? request.writeCount() : request.itemCount);
        break;
    case MyModbusTestRequest::OutOfRange:
        m_requestRefusal = request.rangeRefusal(write);
        break;
    case MyModbusTestRequest::Failed:
        break;
    }
    return false;
}

bool MyModbusTestDialog::fillSerialCfg(QDataStream& stream)
{
    return currentRequest().fillSerialCfg(stream);
}

bool MyModbusTestDialog::fillAskReadData(QDataStream& stream)
{
    const MyModbusTestRequest request = currentRequest();
    return requestBuilt(request, request.fillAskReadData(stream), false);
}

bool MyModbusTestDialog::fillAskWriteData(QDataStream& stream)
{
    MyModbusTestRequest request = currentRequest();
    // A raw write shows its part count in the box (clamped to its range) once
    // the request's header could be written; the coils follow the box.
    if (request.writeMode == MyModbusTestRequest::WriteRaw && stream.status() == QDataStream::Ok
        && request.comConfig.getConnectionType() == MyModbusComConfigItem::ConnectionSerial) {
        ui->sbNbrItems->setValue(MyModbusTestRequest::rawParts(request.rawText).size());
        // The first snapshot still holds the count and coils from before the box was changed, so
        // it is taken again.
        request = currentRequest();
    }
    return requestBuilt(request, request.fillAskWriteData(stream), true);
}

// ---- Status line --------------------------------------------------------------

void MyModbusTestDialog::setStatusWaiting(const QString& message)
{
    ui->lbStatus->setText(QStringLiteral("<font color='blue'>") + message + QStringLiteral("</font>"));
}

void MyModbusTestDialog::setStatusOk(const QString& message)
{
    ui->lbStatus->setText(QStringLiteral("<font color='green'>") + message + QStringLiteral("</font>"));
}

void MyModbusTestDialog::setStatusError(const QString& message)
{
    ui->lbStatus->setText(QStringLiteral("<font color='red'>") + message + QStringLiteral("</font>"));
}

QString MyModbusTestDialog::failureText(MyTreatComPc::returnOfTaskStatus status) const
{
    const QString module = m_module.getModuleNameWithAdr(false, false);
    // Both kinds of time-out read the same to the user. In ComReadReg they give "The registers of
    // ... could not be read: it did not answer."
    const QString reason = status == MyTreatComPc::TaskTimeout || status == MyTreatComPc::TaskTimeoutInTask
        ? tr("it did not answer")
        : tr("the request could not be sent");
    switch (m_state) {
    case ComAskClearCfg:
        return tr("The configuration of %1 could not be cleared: %2.").arg(module, reason);
    case ComReadReg:
        return tr("The registers of %1 could not be read: %2.").arg(module, reason);
    case ComWriteReg:
        return tr("The registers of %1 could not be written: %2.").arg(module, reason);
    case ComResetModule:
        return tr("The configuration of %1 could not be restored: %2.").arg(module, reason);
    default:
        return tr("The request to %1 failed: %2.").arg(module, reason);
    }
}

// A session's message in plain words after the status, once; its own
// information repeats the status and is left out.
QString MyModbusTestDialog::withSessionReason(const QString& status, const QString& message)
{
    const QString reason = MyZvFtdi::isInfoMessage(message) ? QString() : MyZvFtdi::plainMessage(message);
    return reason.isEmpty() ? status : status + QLatin1Char(' ') + reason + QLatin1Char('.');
}

void MyModbusTestDialog::setStatusModuleNotConnected(const QString& message)
{
    setStatusError(withSessionReason(tr("Ambervault is not connected to your installation."), message));
    ui->grpData->setEnabled(false);
}

void MyModbusTestDialog::setStatusModuleConnected(const QString& message)
{
    setStatusError(withSessionReason(tr("Connected."), message));
    ui->grpData->setEnabled(true);
}

// ---- Form ---------------------------------------------------------------------

MyModbusRegItem::EnumModbusRegType MyModbusTestDialog::selectedRegType() const
{
    // With no entry selected the data is invalid. The type is then ModbusRegTypeNone, for which
    // updateWidgetsToEnable() disables both pages.
    const QVariant data = ui->cbRegType->currentData();
    return data.isValid() ? MyModbusRegItem::EnumModbusRegType(data.toInt()) : MyModbusRegItem::ModbusRegTypeNone;
}

quint16 MyModbusTestDialog::addressValue(bool* ok) const
{
    return MyModbusTestRequest::addressValue(ui->addressLineEdit->text(), ok);
}

QString MyModbusTestDialog::shortRegName() const
{
    return MyModbusLuaEnums::shortRegNameString(selectedRegType(), addressValue(nullptr));
}

void MyModbusTestDialog::cb_cbRegType_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    updateWidgetsToEnable();
}

void MyModbusTestDialog::cb_tabWidget_currentChanged(int index)
{
    Q_UNUSED(index)
    updateWidgetsToEnable();
}

// Applies the rules of the page first and those of the register type second, so that the type can
// override the page. Runs on each change of either.
void MyModbusTestDialog::updateWidgetsToEnable()
{
    if (ui->tabWidget->currentWidget() == ui->tabRead) {
        ui->sbNbrItems->setEnabled(true);
    } else if (ui->tabWidget->currentWidget() == ui->tabWrite) {
        // For registers the write mode decides the count, so the user may not edit it; the coil
        // case below opens the box again.
        ui->sbNbrItems->setEnabled(false);
        // The handlers act only for the checked button. Calling them replaces a count left by the
        // read page: 10 becomes 2 when a 32-bit write is selected.
        cb_radWrite16bit_toggled(ui->radWrite16bit->isChecked());
        cb_radWrite32bit_toggled(ui->radWrite32bit->isChecked());
        cb_radWriteFloat_toggled(ui->radWriteFloat->isChecked());
        cb_radWriteRaw_toggled(ui->radWriteRaw->isChecked());
    }
    const auto pages = [this](bool read, bool write) {
        ui->tabRead->setEnabled(read);
        ui->tabWrite->setEnabled(write);
    };
    // Coils and discrete inputs show check boxes, registers the value fields.
    const auto bits = [this](bool coils) {
        ui->frameWriteCoils->setVisible(coils);
        ui->frameWriteRegs->setVisible(!coils);
    };
    switch (selectedRegType()) {
    case MyModbusRegItem::ModbusRegTypeNone:
    case MyModbusRegItem::ModbusRegTypeExtension:
        pages(false, false);
        break;
    case MyModbusRegItem::ModbusRegTypeHolding:
        pages(true, true);
        bits(false);
        break;
    // Input registers are read-only in Modbus, as are discrete inputs below, so the write page is
    // disabled.
    case MyModbusRegItem::ModbusRegTypeInput:
        pages(true, false);
        bits(false);
        break;
    case MyModbusRegItem::ModbusRegTypeCoil:
        pages(true, true);
        bits(true);
        // The number of coils to write is the user's choice, unlike that of registers, which
        // follows from the write mode.
        ui->sbNbrItems->setEnabled(true);
        break;
    case MyModbusRegItem::ModbusRegTypeDiscreteInput:
        pages(true, false);
        bits(true);
        break;
    }
}

void MyModbusTestDialog::cb_radWrite16bit_toggled(bool checked)
{
    if (checked)
        ui->sbNbrItems->setValue(1);
}

void MyModbusTestDialog::cb_radWrite32bit_toggled(bool checked)
{
    // A Modbus register holds 16 bits, so a 32-bit value fills two; the same goes for the float.
    if (checked)
        ui->sbNbrItems->setValue(2);
}

void MyModbusTestDialog::cb_radWriteFloat_toggled(bool checked)
{
    if (checked)
        ui->sbNbrItems->setValue(2);
}

void MyModbusTestDialog::cb_radWriteRaw_toggled(bool checked)
{
    // The count of a raw write is taken when its request is built.
    Q_UNUSED(checked)
}

// Adds or removes check boxes at the end, so the remaining coils keep their ticks. The list holds
// a label and its box in turn, hence twice the count.
void MyModbusTestDialog::cb_sbNbrItems_valueChanged(int i)
{
    using mymodbustestdialog::CoilsPerRow;
    auto* grid = static_cast<QGridLayout*>(ui->frameWriteCoils->layout());
    while (m_writeCoilWidgets.size() < 2 * i) {
        const int k = m_writeCoilWidgets.size() / 2;
        auto* label = new QLabel(QString::number(k + 1), ui->frameWriteCoils);
        auto* box = new QCheckBox(ui->frameWriteCoils);
        // Labels and boxes use alternating rows. For k = 10 the label "11" goes to row 2, column
        // 2, and its box to row 3, column 2.
        grid->addWidget(label, 2 * (k / CoilsPerRow), k % CoilsPerRow);
        grid->addWidget(box, 2 * (k / CoilsPerRow) + 1, k % CoilsPerRow);
        m_writeCoilWidgets << label << box;
    }
    while (m_writeCoilWidgets.size() > 2 * i) {
        // Taking from the end removes the box of the last coil first and then its label, which
        // keeps the pairs intact.
        QWidget* last = m_writeCoilWidgets.takeLast();
        grid->removeWidget(last);
        delete last;
    }
}

int MyModbusTestDialog::getNumberOfWriteCoil() const
{
    return m_writeCoilWidgets.size() / 2;
}

QCheckBox* MyModbusTestDialog::getCheckboxForWriteCoil(int k) const
{
    if (k < 0 || k >= getNumberOfWriteCoil())
        return nullptr;
    // Coil k has its label at 2 * k and its box at 2 * k + 1: for k = 3 these are 6 and 7.
    return qobject_cast<QCheckBox*>(m_writeCoilWidgets.at(2 * k + 1));
}

QLabel* MyModbusTestDialog::getLabelForWriteCoil(int k) const
{
    if (k < 0 || k >= getNumberOfWriteCoil())
        return nullptr;
    return qobject_cast<QLabel*>(m_writeCoilWidgets.at(2 * k));
}

void MyModbusTestDialog::cb_radSerial_toggled(bool checked)
{
    // toggled also fires for the button that is being unchecked; without this test the widget
    // would be built for the wrong kind.
    if (!checked)
        return;
    // A configuration that is already serial keeps its settings; one of another kind is replaced
    // by a default serial one. The TCP handler does the same for its kind.
    if (m_comConfig.getConnectionType() != MyModbusComConfigItem::ConnectionSerial)
        m_comConfig.setComConfig(MyModbusSlaveSerialConfigItem());
    reloadComWidget();
}

void MyModbusTestDialog::cb_radTcp_toggled(bool checked)
{
    if (!checked)
        return;
    if (m_comConfig.getConnectionType() != MyModbusComConfigItem::ConnectionTcp)
        m_comConfig.setComConfig(MyModbusSlaveTcpConfigItem());
    reloadComWidget();
}

void MyModbusTestDialog::reloadComWidget()
{
    // The old widget leaves the layout and is hidden at once but deleted later, so that a signal
    // it may still be handling can finish.
    if (m_comWidget) {
        ui->grpConfig->layout()->removeWidget(m_comWidget);
        m_comWidget->disconnect();
        m_comWidget->hide();
        m_comWidget->deleteLater();
        m_comWidget = nullptr;
    }
    switch (m_comConfig.getConnectionType()) {
    case MyModbusComConfigItem::ConnectionSerial:
        m_comWidget = new MyModbusComSerialWidget(ui->grpConfig);
        break;
    case MyModbusComConfigItem::ConnectionTcp:
        m_comWidget = new MyModbusComTcpWidget(ui->grpConfig);
        break;
    default:
        // 9600 baud, 8 data bits, 1 stop bit, no parity.
        m_comConfig.setComConfig(MyModbusSlaveSerialConfigItem());
        m_comWidget = new MyModbusComSerialWidget(ui->grpConfig);
        break;
    }
    m_comWidget->loadComConfig(m_comConfig);
    // The slave id comes from the address given to the constructor and goes in after the
    // configuration is loaded. Only its low byte is used: 0x0111 gives 17. A reload therefore
    // discards an id typed by the user.
    m_comWidget->setSlaveId(quint8(m_slaveAddress & 0xFF));
    ui->grpConfig->layout()->addWidget(m_comWidget);
    ui->grpConfig->adjustSize();
}

// ---- Read display ----------------------------------------------------------------

void MyModbusTestDialog::removeReadDisplay()
{
    while (!m_readWidgets.isEmpty())
        delete m_readWidgets.takeFirst();
    // A widget that still has a layout does not accept another, so it must go before
    // updateReadValues() creates a new grid. Deleting a null layout does nothing.
    delete ui->frameRead->layout();
}

// Rebuilds the display from m_readResults for the selected type. Returns false, with the reason in
// the status line, when there is nothing to show.
bool MyModbusTestDialog::updateReadValues()
{
    using mymodbustestdialog::CoilsPerRow;
    removeReadDisplay();
    const MyModbusTestReply::ReadDisplay display = MyModbusTestReply::readDisplay(m_readResults, selectedRegType());
    if (!display.shown) {
        setStatusError(display.errorText);
        return false;
    }
    auto* grid = new QGridLayout(ui->frameRead);
    if (!display.coils) {
        auto* label = new QLabel(display.text, ui->frameRead);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(label, 0, 0);
        // Entries are prepended and removeReadDisplay() takes from the front, so the newest
        // widgets are deleted first.
        m_readWidgets.prepend(label);
        return true;
    }
    for (int w = 0; w < display.words.size(); ++w) {
        const quint16 value = display.words.at(w);
        for (int j = 0; j < CoilsPerRow; ++j) {
            for (int half = 0; half < 2; ++half) {
                // Lowest bit first, in two halves of eight. Word 1, half 1, column 3 is bit 11:
                // its label "27" (16 + 11) is in row 6 and its box in row 7.
                const int bit = j + 8 * half;
                auto* label = new QLabel(QString::number(16 * w + bit), ui->frameRead);
                grid->addWidget(label, 4 * w + 2 * half, j);
                m_readWidgets.prepend(label);
                auto* box = new QCheckBox(ui->frameRead);
                // The box only displays a value; disabling it keeps the user from taking it for an
                // input.
                box->setEnabled(false);
                box->setChecked(value & (1u << bit));
                grid->addWidget(box, 4 * w + 2 * half + 1, j);
                m_readWidgets.prepend(box);
            }
        }
    }
    return true;
}

void MyModbusTestDialog::cb_buttonBox_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::ModbusTest);
}
