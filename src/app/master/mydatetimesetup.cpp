#include "app/master/mydatetimesetup.h"
#include "ui_mydatetimesetup.h"

#include "app/master/mytimezonechoice.h"
#include "core/com/mymasteridentitycheck.h"
#include "core/com/myzvcomdevice.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLayout>
#include <QPixmap>
#include <QTimeZone>
#include <QTimer>
#include <QVersionNumber>

namespace mydatetimesetup {

bool namesMaster(quint32 address)
{
    return address != 0 && address != 0xFFFFFFFF;
}

} // namespace mydatetimesetup

MyDateTimeSetup::MyDateTimeSetup(QWidget* parent, MyTreatComPc* taskManager, MyObxManager& obx)
    : QDialog(parent)
    , ui(new Ui::MyDateTimeSetup)
    , m_taskManager(taskManager)
    , m_obx(obx)
    , m_timerAskNtp(new QTimer(this))
{
    ui->setupUi(this);
    m_timerAskNtp->setObjectName(QStringLiteral("timerAskNtp"));
    // It also tells why a write failed, which may be longer than a date.
    ui->labelMasterTime->setWordWrap(true);
    MyTimeZoneChoice::setTitlesBold({ui->groupBoxCurrent, ui->groupBoxTZ, ui->groupBoxNtp, ui->groupBoxManual});
    MyTimeZoneChoice::initServerField(ui->lineEditNtpServers, tr("List of space-separated NTP servers to use. i.e. "));

    if (!m_taskManager || !m_taskManager->isConnected()) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("Please open a communication port."), MyUserQuestion::Ok);
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }

    m_expectedMaster = m_taskManager->getComDevice().getSerial();
    MyTimeZoneChoice::fillCombo(ui->comboBoxContinentTZ);
    const MyParamGlobal& global = m_obx.getParamGlobalConst();
    // The project's zone as stored, also one the combo does not offer or this
    // computer does not know: Apply writes back what the dialog shows.
    MyTimeZoneChoice::selectZone(ui->comboBoxContinentTZ, global.getNtpInfo().getTimeZone());
    ui->groupBoxNtp->setChecked(global.getNtpInfo().getEnabled());
    const QDateTime now = MyDateTime::currentDateTime();
    ui->calendarWidget->setSelectedDate(now.date());
    ui->timeEdit->setTime(now.time());

    connect(m_timerAskNtp, &QTimer::timeout, this, &MyDateTimeSetup::cb_timerAskNtp_timeout);
    m_currentRequest = RequestRead;
    queueTaskManager();
}

MyDateTimeSetup::~MyDateTimeSetup()
{
    if (m_taskManager)
        QObject::disconnect(m_taskManager, nullptr, this, nullptr);
    delete ui;
}

QByteArray MyDateTimeSetup::selectedZone() const
{
    return ui->comboBoxContinentTZ->currentIndex() >= 0 ? ui->comboBoxContinentTZ->currentData().toByteArray()
                                                          : QByteArray();
}

quint8 MyDateTimeSetup::masterType() const
{
    return quint8(m_taskManager->getComDevice().getModType());
}

void MyDateTimeSetup::queueTaskManager()
{
    QMetaObject::invokeMethod(
        this, [this] { cb_formTaskManager(MyTreatComPc::TaskWip); }, Qt::QueuedConnection);
}

void MyDateTimeSetup::on_groupBoxNtp_toggled(bool checked)
{
    ui->groupBoxManual->setEnabled(!checked);
}

void MyDateTimeSetup::on_buttonBox_clicked(QAbstractButton* button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::ApplyRole)
        return;
    MyParamGlobal& global = m_obx.getParamGlobal();
    const MyNtpInfo stored = global.getNtpInfo();
    MyNtpInfo applied = stored;
    applied.setTimeZone(selectedZone());
    // Only the zone and the NTP state are the dialog's: the stored date-time
    // stays, so an unchanged dialog leaves the project unmodified.
    applied.setDateTime(stored.getDateTime());
    applied.setEnabled(ui->groupBoxNtp->isChecked());
    if (applied != stored) {
        global.setNtpInfo(applied);
        m_obx.setModified(true);
    }
    m_currentRequest = RequestIdentify;
    queueTaskManager();
}

QString MyDateTimeSetup::masterText() const
{
    if (!mydatetimesetup::namesMaster(m_expectedMaster))
        return tr("The master");
    const QBaseModule* module = m_obx.getModuleFromAddress(m_expectedMaster);
    return module ? module->getModuleNameWithAdr(false, false)
                  : QBaseModuleDefs::getRefNameWithAdr(m_expectedMaster, QVersionNumber());
}

void MyDateTimeSetup::startIdentityCheck()
{
    ui->buttonBox->setEnabled(false);
    m_timerAskNtp->stop();
    showMasterTime(tr("This operation can take up to 15 seconds, please wait !"));
    if (!mydatetimesetup::namesMaster(m_expectedMaster)) {
        tellWriteFailure(tr("The project names no master for this connection: no clock was set."));
        return;
    }
    auto* check = new MyMasterIdentityCheck(this);
    connect(check, &MyMasterIdentityCheck::finished, this, &MyDateTimeSetup::cb_identityChecked);
    if (!check->start({{m_expectedMaster, m_taskManager.data()}})) {
        check->deleteLater();
        // The reason the session gave, such as an identification still running.
        tellWriteFailure(tr("%1 could not be asked who it is: its clock was not set.").arg(masterText())
                         + QLatin1Char('\n') + m_taskManager->getLastErrorLabel());
        return;
    }
    m_identityCheck = check;
}

void MyDateTimeSetup::cb_identityChecked()
{
    MyMasterIdentityCheck* check = m_identityCheck;
    m_identityCheck = nullptr;
    if (!check)
        return;
    check->deleteLater();
    if (m_currentRequest != RequestIdentify)
        return;
    if (!m_taskManager || !m_taskManager->isConnected()) {
        if (m_taskManager)
            m_taskManager->noteSessionFailureTold();
        tellWriteFailure(tr("The connection to %1 was lost: its clock was not set.").arg(masterText()));
        return;
    }
    if (!check->allMatch()) {
        const MyMasterIdentityCheck::Master& master = check->masters().first();
        tellWriteFailure(MyMasterIdentityCheck::refusal(masterText(), master.answered, m_expectedMaster)
                         + QLatin1Char('\n') + tr("No clock was set."));
        return;
    }
    m_currentRequest = RequestWrite;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

void MyDateTimeSetup::tellWriteFailure(const QString& reason)
{
    qWarning().noquote() << "Clock settings not written:" << reason;
    cb_formEndOfTask(MyTreatComPc::TaskError);
    showMasterTime(reason);
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Clock configuration"), reason,
                                     MyUserQuestion::Ok);
}

void MyDateTimeSetup::cb_connectionChanged(bool connected)
{
    if (!connected && m_currentRequest == RequestWrite && m_taskManager)
        m_taskManager->noteSessionFailureTold();
    if (!connected && m_currentRequest == RequestWrite)
        tellWriteFailure(tr("The connection to %1 was lost: its clock may not be set.").arg(masterText()));
}

void MyDateTimeSetup::sendRequest(const MyMasterConfigCodec::Request& request, qint32 retryTicks)
{
    const MyTreatComPc::retryParams retry{
        retryTicks, 3, {{request.reply, request.replyFirst, request.replySecond}}, false};
    MyFrameDec frame;
    const MyTreatComPc::ComError error = m_taskManager->SendCmdToMaster(request.command, request.data, retry, frame);
    // A link found down was told through errorSendFrame already.
    if (error == MyTreatComPc::ComSuccess || m_currentRequest == RequestIdle)
        return;
    if (m_currentRequest == RequestWrite) {
        tellWriteFailure(
            tr("%1: %2. Its clock was not set.").arg(masterText(), m_taskManager->getErrorText(error)));
        return;
    }
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Clock configuration"),
                                     m_taskManager->getErrorText(error), MyUserQuestion::Ok);
    cb_formEndOfTask(MyTreatComPc::TaskError);
}

void MyDateTimeSetup::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (!m_taskManager || !m_taskManager->isConnected()) {
        if (m_currentRequest == RequestIdentify || m_currentRequest == RequestWrite)
            tellWriteFailure(tr("%1 is not connected: its clock was not set.").arg(masterText()));
        else
            cb_formEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    switch (taskStatus) {
    case MyTreatComPc::TaskTimeout:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydatetimesetup Task timeout")
            << "### !! Task timeout !! ###" << m_currentRequest;
        if (m_currentRequest == RequestWrite) {
            tellWriteFailure(tr("%1 did not answer: its clock may not be set.").arg(masterText()));
            return;
        }
        cb_formEndOfTask(MyTreatComPc::TaskTimeout);
        return;
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWip:
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydatetimesetup Task Error")
            << "### !! Task Error !! ###" << m_currentRequest;
        cb_formEndOfTask(taskStatus);
        return;
    }
    if (m_currentRequest == RequestIdentify) {
        startIdentityCheck();
        return;
    }

    connect(m_taskManager, &MyTreatComPc::connectStateChanged, this, &MyDateTimeSetup::cb_connectionChanged,
            Qt::UniqueConnection);
    connect(m_taskManager, &MyTreatComPc::newFrameReceived, this, &MyDateTimeSetup::cb_formTreatFrame,
            Qt::UniqueConnection);
    connect(m_taskManager, &MyTreatComPc::errorSendFrame, this, &MyDateTimeSetup::cb_formErrorSendFrame,
            Qt::UniqueConnection);
    ui->buttonBox->setEnabled(false);
    m_timerAskNtp->stop();

    switch (m_currentRequest) {
    case RequestRead:
        sendRequest(MyMasterConfigCodec::askNtp(masterType()), ReadRetryTicks);
        break;
    case RequestWrite: {
        // A fresh record: now, in local time, relabelled with the chosen zone
        // unless the date and time are set by hand.
        MyNtpInfo info;
        const QByteArray zone = selectedZone();
        info.setEnabled(ui->groupBoxNtp->isChecked());
        info.setTimeZone(zone);
        info.setServerList(MyTimeZoneChoice::splitServerNames(ui->lineEditNtpServers->text()));
        if (!info.getEnabled()) {
            const QDate date = ui->calendarWidget->selectedDate();
            const QTime time = ui->timeEdit->time();
            // A zone this computer's database lacks still labels what was typed.
            const QTimeZone known = MyDateTime::timeZone(zone);
            if (known.isValid())
                info.setDateTime(QDateTime(date, time, known));
            else
                info.setUnknownZoneDateTime({date, time, QString::fromLatin1(zone)});
        }
        showMasterTime(tr("This operation can take up to 15 seconds, please wait !"));
        sendRequest(MyMasterConfigCodec::writeNtp(masterType(), info), WriteRetryTicks);
        break;
    }
    case RequestIdle:
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydatetimesetup Unknown task") << "Unknown task" << m_currentRequest;
        cb_formEndOfTask(MyTreatComPc::TaskAborted);
        break;
    }
}

void MyDateTimeSetup::showMasterSettings(const MyNtpInfo& info)
{
    const QByteArray zone = info.getTimeZone();
    const int end = zone.indexOf('\0');
    const QString zoneText = QString::fromLatin1(end < 0 ? zone : zone.left(end));
    // A zone this computer's zone database lacks is the master's, shown as
    // it sent it and said to be unknown here.
    ui->labelTzVal->setText(zone.isEmpty() || MyDateTime::timeZone(zone).isValid()
                                ? zoneText
                                : tr("%1 (unknown on this computer)").arg(zoneText));
    ui->labelNtpVal->setPixmap(QPixmap(info.getSynchronized() ? QStringLiteral(":/Icons/YesVGreen")
                                                              : QStringLiteral(":/Icons/NoXRed")));
    ui->labelNtpVal->setToolTip(tr("Enabled: %1 - Synchronized: %2")
                                    .arg(info.getEnabled() ? tr("true") : tr("false"),
                                         info.getSynchronized() ? tr("true") : tr("false")));
    const MyStreamTools::UnknownZoneDateTime& unknown = info.getUnknownZoneDateTime();
    if (unknown.isNull())
        showMasterTime(info.getDateTime().toString());
    else
        showMasterTime(tr("%1 %2 (%3, unknown on this computer)")
                           .arg(unknown.date.toString(Qt::ISODate), unknown.time.toString(Qt::ISODate),
                                unknown.zoneId));
}

void MyDateTimeSetup::showMasterTime(const QString& text)
{
    ui->labelMasterTime->setText(text);
    // The label's box first: its new hint reaches the window's layout only then.
    ui->labelMasterTime->parentWidget()->layout()->activate();
    layout()->activate();
    const int width = qMax(this->width(), minimumSizeHint().width());
    const int needed = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    if (needed > height())
        resize(width, needed);
}

void MyDateTimeSetup::cb_formTreatFrame(MyFrameDec myFrame)
{
    const MyFrameDecEnum::HDR_Command command = myFrame.getCommand();
    const QByteArray& data = myFrame.getConstData();
    if ((m_currentRequest == RequestRead || m_currentRequest == RequestWrite) && command == MyFrameDecEnum::CONACK) {
        // The refusal answers the request: nothing repeats it, so it ends here.
        const int code = data.isEmpty() ? -1 : int(quint8(data.at(0)));
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydatetimesetup Time settings request")
            << "Time settings request" << m_currentRequest << "refused by the master, code" << code;
        if (m_currentRequest == RequestWrite) {
            tellWriteFailure(tr("%1 refused the clock settings (error %2): its clock was not set.")
                                 .arg(masterText())
                                 .arg(code));
            return;
        }
        cb_formEndOfTask(MyTreatComPc::TaskError);
        return;
    }
    switch (m_currentRequest) {
    case RequestRead: {
        MyNtpInfo info;
        const MyMasterConfigCodec::Outcome outcome = MyMasterConfigCodec::readNtpReply(myFrame, info);
        if (outcome == MyMasterConfigCodec::Ignored)
            return;
        if (outcome != MyMasterConfigCodec::Taken) {
            // The reply closed the request: waiting on would leave the dialog locked.
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydatetimesetup Unreadable time settings from the master")
                << "Unreadable time settings from the master";
            cb_formEndOfTask(MyTreatComPc::TaskError);
            return;
        }
        showMasterSettings(info);
        m_currentRequest = RequestIdle;
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        break;
    }
    case RequestWrite:
        if (command != MyFrameDecEnum::COACKN)
            return;
        ui->buttonBox->setEnabled(true);
        // Read the settings back.
        m_currentRequest = RequestRead;
        queueTaskManager();
        break;
    case RequestIdle:
    case RequestIdentify:
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydatetimesetup SubTask index not handlded")
            << "SubTask index not handlded " << m_currentRequest;
        cb_formEndOfTask(MyTreatComPc::TaskError);
        break;
    }
}

void MyDateTimeSetup::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& sentFrame)
{
    Q_UNUSED(sentFrame)
    switch (error) {
    case MyTreatComPc::ComTaskNoAnswer:
        cb_formTaskManager(MyTreatComPc::TaskTimeout);
        break;
    case MyTreatComPc::ComFailure:
        // The link dropped: the request ends, the buttons come back and the
        // periodic read goes on.
        if (m_currentRequest == RequestIdle)
            break;
        if (m_currentRequest == RequestWrite) {
            tellWriteFailure(tr("The connection to %1 was lost: its clock may not be set.").arg(masterText()));
            break;
        }
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydatetimesetup Disconnect")
            << "Disconnect" << 1 << "for task" << m_currentRequest;
        m_currentRequest = RequestIdle;
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Clock configuration"),
                                         m_taskManager ? m_taskManager->getErrorText(error) : QString(),
                                         MyUserQuestion::Ok);
        cb_formEndOfTask(MyTreatComPc::TaskAborted);
        break;
    default:
        if (m_currentRequest == RequestWrite) {
            tellWriteFailure(tr("%1: %2. Its clock may not be set.")
                                 .arg(masterText(), m_taskManager ? m_taskManager->getErrorText(error) : QString()));
            break;
        }
        cb_formTaskManager(MyTreatComPc::TaskError);
        break;
    }
}

void MyDateTimeSetup::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value)
{
    Q_UNUSED(value)
    ui->buttonBox->setEnabled(true);
    m_currentRequest = RequestIdle;
    if (m_taskManager)
        QObject::disconnect(m_taskManager, nullptr, this, nullptr);
    m_timerAskNtp->start(s_askNtpIntervalMs);
}

void MyDateTimeSetup::cb_timerAskNtp_timeout()
{
    if (m_currentRequest != RequestIdle || !m_timerAskNtp->isActive())
        return;
    m_currentRequest = RequestRead;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}
