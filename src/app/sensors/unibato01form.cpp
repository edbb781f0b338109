/*
 * Edits one single-phase energy meter and forwards its counter traffic to a
 * MyTriElecMeterExchange, which runs the actual frame sequence. The constructor takes the task
 * manager, then open() resolves the module, creates the exchange and connects the signals, in that
 * order. Status list requests start a read or a confirmed reset; frames and send errors from the
 * task manager are passed to the exchange, whose countersRead signal brings the result back to the
 * label. The name and frequency fields reach the module only on OK. Until open() has succeeded the
 * module, I/O and exchange pointers stay null, and the slots test for that.
 */
#include "app/sensors/unibato01form.h"

#include "ui_unibato01form.h"

#include "core/com/myframedec.h"
#include "core/com/mytrielecmeterexchange.h"
#include "core/foundation/utils.h"
#include "core/io/qelecio.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QLocale>
#include <QtDebug>

namespace unibato01form_steps {

// One pair of the table that translates the exchange's step numbers into this dialog's own
// TaskStep values.
struct StepName
{
    MyTriElecMeterExchange::Step exchange;
    unibato01form::TaskStep dialog;
};

// The single-phase steps of the meter exchange; any other is the end.
const StepName StepNames[] = {
    {MyTriElecMeterExchange::StepAskAbso, unibato01form::StepAskCounter},
    {MyTriElecMeterExchange::StepAbsoAsked, unibato01form::StepCounterAsked},
    {MyTriElecMeterExchange::StepResetHello, unibato01form::StepHello},
    {MyTriElecMeterExchange::StepReset, unibato01form::StepReset},
    {MyTriElecMeterExchange::StepResetSent, unibato01form::StepResetSent},
};

} // namespace unibato01form_steps

unibato01form::unibato01form(QWidget* parent, QElecIo* io, MyTreatComPc* taskManager)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::unibato01form)
{
    setWindowFlags(Qt::Window);
    ui->setupUi(this);
    addFrameWindowFlags();
    setFrameWidgets(ui->gbModuleInfo, nullptr, ui->scrollAreaStatus);
    if (!takeTaskManager(taskManager))
        return;
    if (!io) {
        failOpening(tr("Invalid Io."));
        return;
    }
    open(io);
}

unibato01form::~unibato01form()
{
    // Opening can stop before open() makes these connections; disconnecting one that was never
    // made has no effect. Both are cut before ui goes, since a frame treated later could end in
    // showCounter(), which writes to a label.
    if (m_treatComPc) {
        disconnect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &unibato01form::cb_formTreatFrame);
        disconnect(m_treatComPc, &MyTreatComPc::errorSendFrame, this, &unibato01form::cb_formErrorSendFrame);
    }
    delete ui;
}

bool unibato01form::open(QElecIo* io)
{
    m_module = dynamic_cast<QMonElecModule*>(moduleOf(io));
    if (!m_module) {
        rejectOpening(QStringLiteral("Unable to convert QBaseModule to QMonElecModule"));
        return false;
    }
    m_io = io;
    m_exchange = new MyTriElecMeterExchange(m_treatComPc, m_module, this);
    connect(m_exchange, &MyTriElecMeterExchange::countersRead, this, &unibato01form::showCounter);
    connect(m_exchange, &MyTriElecMeterExchange::failed, this, [](const QString& reason) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Energy meter"), reason, MyUserQuestion::Ok);
    });
    setFrameModule(m_module);
    buildTabs({m_io});
    showModuleInfo();
    ui->leIoName->setText(m_io->getIoName());
    ui->cbFreq->clear();
    ui->cbFreq->addItem(QStringLiteral("50Hz"), int(MyZvEnum::Freq50Hz));
    ui->cbFreq->addItem(QStringLiteral("60Hz"), int(MyZvEnum::Freq60Hz));
    // The enum value itself is used as the row number, so the two rows above must stay in the
    // order of the enum's values.
    ui->cbFreq->setCurrentIndex(int(m_module->getFrequency()));

    connect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &unibato01form::cb_formTreatFrame);
    connect(m_treatComPc, &MyTreatComPc::errorSendFrame, this, &unibato01form::cb_formErrorSendFrame);
    connect(m_project, &MyObxManager::moduleStatusChanged, this, &unibato01form::cb_obx_moduleStatusChanged);
    connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this,
            &unibato01form::cb_treatComPc_connectStateChanged);
    followSessionIdentity(m_treatComPc);
    connect(m_statusList, &MyStatusListWidget::askStatusRequested, this,
            &unibato01form::cb_statusWidget_askStatusRequested);
    connect(m_statusList, &MyStatusListWidget::clearRequested, this, &unibato01form::cb_statusWidget_clearRequested);
    enableStatus(isLive());
    refreshInterface();
    adjustSize();
    return true;
}

void unibato01form::reject()
{
    QDialog::reject();
}

void unibato01form::cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus)
{
    // Every push of the project comes here: only the meter's own is read, and none is logged.
    if (!newStatus || !m_module || newStatus->getAdrAbsolue() != m_module->getAbsoluteAdr())
        return;
    // pair.first is the I/O number within the pushed status type. One match with the shown I/O is
    // enough, so a push causes at most one refresh.
    for (const auto& pair : newStatus->getIoStatusList()) {
        if (m_module->getIo(newStatus->getType(), pair.first) == m_io) {
            refreshInterface();
            return;
        }
    }
}

void unibato01form::cb_statusWidget_askStatusRequested(uint64_t uid)
{
    Q_UNUSED(uid)
    if (m_exchange)
        m_exchange->startRead();
}

// The uid is not needed because the exchange is bound to this dialog's one module. The question is
// asked inside confirmReset(), through the message box handler passed to it.
void unibato01form::cb_statusWidget_clearRequested(uint64_t uid)
{
    Q_UNUSED(uid)
    if (!m_exchange)
        return;
    m_exchange->confirmReset(MyMessageBoxQuestion::current(), tr("Do you really want to reset counters ?"));
}

// Looks the exchange's step up in StepNames. Without an exchange the step is StepEnded, which the
// table does not hold, so the loop finds nothing and the dialog's own StepEnded is returned; a
// step of the exchange that has no row ends the same way.
int unibato01form::getTaskStep() const
{
    const int step = m_exchange ? m_exchange->getTaskStep() : int(MyTriElecMeterExchange::StepEnded);
    for (const auto& name : unibato01form_steps::StepNames) {
        if (name.exchange == step)
            return name.dialog;
    }
    return StepEnded;
}

// A record that comes before open() has created the exchange is dropped.
void unibato01form::monoElecDecodeAbso(QByteArray record)
{
    if (m_exchange)
        m_exchange->triElecDecodeAbso(record);
}

void unibato01form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (m_exchange)
        m_exchange->cb_formTaskManager(status);
}

void unibato01form::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    if (m_exchange)
        m_exchange->cb_formEndOfTask(status);
}

void unibato01form::cb_formTreatFrame(MyFrameDec frame)
{
    if (m_exchange)
        m_exchange->cb_formTreatFrame(frame);
}

void unibato01form::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    if (m_exchange)
        m_exchange->cb_formErrorSendFrame(error, frame);
}

// Runs on the exchange's countersRead signal, so m_exchange is set here. An invalid reference date
// gives an empty date text. Both values go into one arg() call, so a percent sign in the first is
// not taken as a place for the second.
void unibato01form::showCounter()
{
    const QDate since = m_exchange->referenceDate();
    const QString date = since.isValid() ? QLocale::system().toString(since, QLocale::ShortFormat) : QString();
    ui->labelReadingConsumption->setText(
        tr("%1 since %2").arg(Utils::getHumanSizeString(m_exchange->energyWh(), 0, QStringLiteral("Wh")), date));
}

void unibato01form::on_buttonBoxOKCancel_accepted()
{
    if (!m_module)
        return;
    // Tested before the first write: an OK that stops here leaves the module unchanged and the
    // dialog open.
    if (!dynamic_cast<QElecIo*>(m_module->getIo(0))) {
        qWarning() << "Unable to convert QBaseIo to QElecIo";
        return;
    }
    m_module->setModuleName(ui->gbModuleInfo->getName());
    // The enum value comes from the row's data, set in open(), so the row texts can change freely.
    m_module->setFrequency(MyZvEnum::EnumFrequency(ui->cbFreq->currentData().toInt()));
    m_io->setIoName(ui->leIoName->text());
    accept();
}
