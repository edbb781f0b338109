#include "app/sensors/unibato01form.h"

#include "ui_unibato01form.h"

#include "core/com/myframedec.h"
#include "core/com/mymoduleexchange.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/utils.h"
#include "core/io/qelecio.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QLocale>
#include <QMetaEnum>
#include <QMetaObject>
#include <QtDebug>
#include <QtEndian>

namespace unibato01form_record {

// The counter record follows three bytes (type, 7, sequence) of the reply.
constexpr int ReplyHeaderSize = 3;
constexpr int MinimumReplySize = 20;
constexpr int ShortRecordSize = 16;
constexpr quint8 CounterKind = 7;
constexpr double SecondsPerHour = 3600.0;

} // namespace unibato01form_record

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
    m_resetSequence = 0;
    open(io);
}

unibato01form::~unibato01form()
{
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
    setFrameModule(m_module);
    buildTabs({m_io});
    showModuleInfo();
    ui->leIoName->setText(m_io->getIoName());
    ui->cbFreq->clear();
    ui->cbFreq->addItem(QStringLiteral("50Hz"), int(MyZvEnum::Freq50Hz));
    ui->cbFreq->addItem(QStringLiteral("60Hz"), int(MyZvEnum::Freq60Hz));
    ui->cbFreq->setCurrentIndex(int(m_module->getFrequency()));

    connect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &unibato01form::cb_formTreatFrame);
    connect(m_treatComPc, &MyTreatComPc::errorSendFrame, this, &unibato01form::cb_formErrorSendFrame);
    connect(m_project, &MyObxManager::moduleStatusChanged, this, &unibato01form::cb_obx_moduleStatusChanged);
    connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this,
            &unibato01form::cb_treatComPc_connectStateChanged);
    connect(m_statusList, &MyStatusListWidget::askStatusRequested, this,
            &unibato01form::cb_statusWidget_askStatusRequested);
    connect(m_statusList, &MyStatusListWidget::clearRequested, this, &unibato01form::cb_statusWidget_clearRequested);
    enableStatus(isConnected());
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
    if (!newStatus || !m_module)
        return;
    qInfo() << "New status" << newStatus->getAdrAbsolue() << m_module->getAbsoluteAdr() << int(newStatus->getType())
            << newStatus->getIoStatusList();
    if (newStatus->getAdrAbsolue() != m_module->getAbsoluteAdr())
        return;
    for (const auto& pair : newStatus->getIoStatusList()) {
        if (m_module->getIo(newStatus->getType(), pair.first) == m_io) {
            qInfo() << "Refresh interface";
            refreshInterface();
        }
    }
}

void unibato01form::cb_statusWidget_askStatusRequested(uint64_t uid)
{
    Q_UNUSED(uid)
    m_taskStep = StepAskCounter;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

void unibato01form::cb_statusWidget_clearRequested(uint64_t uid)
{
    Q_UNUSED(uid)
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconQuestion;
    question.title = QStringLiteral("ambervault");
    question.text = tr("Do you really want to reset counters ?");
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    question.defaultButton = MyUserQuestion::Yes;
    if (MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::No)
        return;
    const QDate today = MyDateTime::currentDate();
    m_day = quint8(today.day());
    m_month = quint8(today.month());
    m_year = quint8(today.year() % 100);
    m_taskStep = StepHello;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

QByteArray unibato01form::resetRecord()
{
    QByteArray record;
    record.append(char(m_module->getModuleType())).append(char(unibato01form_record::CounterKind));
    record.append(char(m_resetSequence++));
    record.append(MyModuleExchange::meterResetGuardWord());
    record.append(char(m_year)).append(char(m_month)).append(char(m_day));
    record.append(QByteArray(16, '\0'));
    return record;
}

void unibato01form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        qDebug().noquote() << "Task error"
                           << QMetaEnum::fromType<MyTreatComPc::returnOfTaskStatus>().valueToKey(status);
        cb_formEndOfTask(status);
        return;
    }
    if (!m_module)
        return;
    switch (m_taskStep) {
    case StepAskCounter: {
        QByteArray data;
        data.append(char(m_module->getModuleType())).append(char(unibato01form_record::CounterKind));
        MyTreatComPc::retryParams retry = MyModuleExchange::retryFor(MyFrameDecEnum::CODATA);
        retry.expectedReplies.first().matchData0 = quint8(m_module->getModuleType());
        retry.expectedReplies.first().matchData1 = unibato01form_record::CounterKind;
        MyFrameDec frame;
        m_treatComPc->SendCmdToModule(MyFrameDecEnum::COASKDATA, m_module, data, retry, frame,
                                      MyModuleExchange::ackModeFor(MyFrameDecEnum::COASKDATA));
        m_taskStep = StepCounterAsked;
        break;
    }
    case StepHello:
        MyModuleExchange::send(m_treatComPc, MyFrameDecEnum::COREADLOCALADR, m_module, QByteArray(),
                               MyFrameDecEnum::COHELLO);
        m_taskStep = StepReset;
        break;
    case StepReset:
        MyModuleExchange::send(m_treatComPc, MyFrameDecEnum::COSETDATA, m_module, resetRecord(),
                               MyFrameDecEnum::COACKN);
        m_taskStep = StepResetSent;
        break;
    case StepResetSent:
        m_taskStep = StepEnded;
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    default:
        cb_formEndOfTask(status);
        break;
    }
}

void unibato01form::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    Q_UNUSED(status)
    m_taskStep = StepEnded;
}

void unibato01form::cb_formTreatFrame(MyFrameDec frame)
{
    using namespace unibato01form_record;
    const QByteArray& data = frame.getConstData();
    switch (m_taskStep) {
    case StepCounterAsked:
        if (frame.getCommand() != MyFrameDecEnum::CODATA || data.size() < MinimumReplySize
            || quint8(data.at(0)) != quint8(m_module->getModuleType()) || quint8(data.at(1)) != CounterKind)
            return;
        monoElecDecodeAbso(data.mid(ReplyHeaderSize));
        m_taskStep = StepEnded;
        cb_formTaskManager(MyTreatComPc::TaskOk);
        showCounter();
        break;
    case StepReset:
        if (frame.getCommand() == MyFrameDecEnum::COHELLO)
            cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    case StepResetSent:
        if (frame.getCommand() == MyFrameDecEnum::COACKN)
            cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    default:
        break;
    }
}

void unibato01form::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    Q_UNUSED(frame)
    cb_formTaskManager(error == MyTreatComPc::ComTaskNoAnswer ? MyTreatComPc::TaskTimeout : MyTreatComPc::TaskError);
    m_taskStep = StepEnded;
}

void unibato01form::monoElecDecodeAbso(QByteArray record)
{
    using namespace unibato01form_record;
    if (record.size() <= ShortRecordSize)
        qDebug() << "Error : Frame AskAbso too short";
    // Fields past a short record's end read as zero.
    record.append(QByteArray(qMax(0, 19 - record.size()), '\0'));
    m_year = quint8(record.at(0));
    m_month = quint8(record.at(1));
    m_day = quint8(record.at(2));
    const quint64 wattSeconds = qFromBigEndian<quint64>(reinterpret_cast<const uchar*>(record.constData() + 3));
    m_energyWh = double(wattSeconds) / SecondsPerHour;
}

void unibato01form::showCounter()
{
    const QDate since(2000 + m_year, m_month, m_day);
    const QString date = since.isValid() ? QLocale::system().toString(since, QLocale::ShortFormat) : QString();
    ui->labelReadingConsumption->setText(
        tr("%1 since %2").arg(Utils::getHumanSizeString(m_energyWh, 0, QStringLiteral("Wh")), date));
}

void unibato01form::on_buttonBoxOKCancel_accepted()
{
    if (!m_module)
        return;
    if (!dynamic_cast<QElecIo*>(m_module->getIo(0))) {
        qWarning() << "Unable to convert QBaseIo to QElecIo";
        return;
    }
    m_module->setModuleName(ui->gbModuleInfo->getName());
    m_module->setFrequency(MyZvEnum::EnumFrequency(ui->cbFreq->currentData().toInt()));
    m_io->setIoName(ui->leIoName->text());
    accept();
}
