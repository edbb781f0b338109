#include "app/firmware/myflasherformview.h"
#include "gui/widgets/myiconcache.h"

#include "ui_myflasherformview.h"

#include "app/firmware/myflasherdiagnotreewidget.h"
#include "app/firmware/myflasherfirmwarelist.h"
#include "app/firmware/myflasherrows.h"
#include "app/master/mydatetimesetup.h"
#include "core/firmware/myflasherftpupdater.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/utils.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mycloudstatus.h"
#include "gui/widgets/mymarkdownviewer.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QtGlobal>

namespace flasherformview {

const QString IconUnknown = QStringLiteral(":/Icons/InterroAway");
const QString IconYes = QStringLiteral(":/Icons/YesVGreen");
const QString IconNo = QStringLiteral(":/Icons/NoXRed");
const QString StyleBlack = QStringLiteral("color: black");
const QString StyleRed = QStringLiteral("color: red");
const QString StyleRedLabel = QStringLiteral("color: red;");
constexpr int IconSize = 16;

} // namespace flasherformview

using namespace flasherformview;

MyFlasherFormView::MyFlasherFormView(QWidget* parent, MyTreatComPc* taskManager,
                                     MyFlasherScanTaskManager* scanManager, MyFlasherFirmwareList* firmwareList,
                                     MyFlasherFtpUpdater* updater, MyFlasherDiagnoTreeWidget* diagnoTree)
    : QDialog(parent)
    , ui(new Ui::MyFlasherFormView)
    , m_taskManager(taskManager)
    , m_project(taskManager ? taskManager->getLinkedObx() : nullptr)
    , m_firmwareList(firmwareList)
    , m_updater(updater)
    , m_diagnoTree(diagnoTree)
    , m_scanManager(scanManager)
{
    ui->setupUi(this);
    if (m_diagnoTree)
        ui->tabStatus->insertTab(0, m_diagnoTree, tr("Overview"));
    if (m_firmwareList)
        ui->tabStatus->insertTab(1, m_firmwareList, tr("Firmware"));
    ui->tabStatus->setCurrentIndex(0);
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("System status"));

    for (QLabel* label : {ui->labelNtpVal, ui->labelCloudAllowedVal, ui->labelCloudRegVal, ui->labelCloudConnectVal})
        setIconLabel(label, IconUnknown);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("flasherStatusBar"));
    m_statusBar->setSizeGripEnabled(false);
    m_stepLabel = new QLabel(m_statusBar);
    m_stepLabel->setObjectName(QStringLiteral("labelStep"));
    m_statusLabel = new QLabel(m_statusBar);
    m_statusLabel->setObjectName(QStringLiteral("labelStatus"));
    // It shows what a master or an FTP server said: words, never markup.
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_progressBar = new QProgressBar(m_statusBar);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setTextVisible(true);
    m_statusBar->addWidget(m_stepLabel, 0);
    m_statusBar->addWidget(m_statusLabel, 2);
    m_statusBar->addWidget(m_progressBar, 1);
    m_progressBar->hide();
    m_stepLabel->hide();
    ui->statusBar->addWidget(m_statusBar);

    connect(ui->updateAllButton, &QPushButton::clicked, this, &MyFlasherFormView::cb_updateAllButton_clicked);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &MyFlasherFormView::cb_okButton_clicked);
    connect(ui->pbSetClock, &QPushButton::clicked, this, &MyFlasherFormView::cb_pbSetClock_clicked);
    ui->pbSetClock->setEnabled(m_taskManager && m_taskManager->isConnected());
    ui->updateAllButton->setEnabled(false);
}

MyFlasherFormView::~MyFlasherFormView()
{
    // The tree's rows carry node records it does not free with the rows.
    if (m_diagnoTree) {
        for (int i = 0; i < m_diagnoTree->topLevelItemCount(); ++i)
            firmware_rows::takeModuleRows(m_diagnoTree->topLevelItem(i));
    }
    delete ui;
}

void MyFlasherFormView::init()
{
    m_statusLabel->setStyleSheet(QString());
    if (m_firmwareList) {
        m_firmwareList->init();
        if (m_firmwareList->systemUpToDate())
            ui->updateAllButton->hide();
    }
    if (m_taskManager && m_taskManager->isConnected()) {
        // Before the scan: a scan that cannot start ends within the emit.
        ui->buttonBox->setEnabled(false);
        emit initTaskManager(true);
    } else {
        showOfflineView(tr("Offline mode"));
        emit initTaskManager(false);
        emit refreshFirmwareList();
    }
    adjustSize();
}

void MyFlasherFormView::updateStatusDisplay(QBaseModule* module, QString text)
{
    Q_UNUSED(module)
    m_statusLabel->setText(text);
}

void MyFlasherFormView::setupNodes()
{
}

void MyFlasherFormView::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value)
{
    m_progressBar->hide();
    ui->buttonBox->setEnabled(true);
    m_stepLabel->hide();
    emit refreshFirmwareList();
    emit refreshDiagnoList();
    if (m_firmwareList)
        m_firmwareList->setEnabled(true);

    QString error;
    switch (value) {
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWarning:
        setStatusText(tr("Done."), QString());
        return;
    case MyTreatComPc::TaskError:
        m_statusLabel->setStyleSheet(StyleRed);
        return;
    case MyTreatComPc::TaskTimeout:
        error = tr("Error: Timeout");
        break;
    case MyTreatComPc::TaskWip:
        qWarning().noquote() << "TASK ENDED WHILE WIP, THIS SHOULD NOT HAPPEN";
        return;
    case MyTreatComPc::TaskAborted:
        error = tr("Error: Task aborted");
        break;
    case MyTreatComPc::TaskTimeoutInTask:
        error = tr("Error: Task timeout");
        break;
    case MyTreatComPc::TaskErrorVersion:
        error = tr("Error: Version mismatch");
        break;
    default:
        return;
    }
    setStatusText(error, StyleRed);
    m_errorList.append(error);
}

void MyFlasherFormView::cb_setStatusLabel(QString status)
{
    m_statusLabel->show();
    setStatusText(status, StyleBlack);
}

void MyFlasherFormView::cb_endProgress()
{
    m_statusLabel->clear();
    m_progressBar->hide();
}

void MyFlasherFormView::cb_addError(QString error)
{
    m_errorList.append(error);
    // Told as it happens; the list is shown again at the end of the run.
    m_statusLabel->show();
    setStatusText(error, StyleRed);
}

void MyFlasherFormView::cb_masterDisconnected()
{
    showOfflineView(tr("Master disconnected"));
}

void MyFlasherFormView::cb_newCloudInfo()
{
    bool allowed = true;
    bool registered = true;
    bool connected = false;
    if (m_project) {
        for (QBaseModule* module : m_project->getModuleList()) {
            const auto* ipModule = dynamic_cast<const MyBaseIpModule*>(module);
            if (!ipModule || !ipModule->isCloudCapable())
                continue;
            const MyCloudStatus status = ipModule->getCloudStatus();
            if (status.getAllowed() != 1)
                allowed = false;
            if (!status.getRegistered())
                registered = false;
            if (status.getConnected())
                connected = true;
        }
    }
    setIconLabel(ui->labelCloudAllowedVal, allowed ? IconYes : IconNo);
    setIconLabel(ui->labelCloudRegVal, registered ? IconYes : IconNo);
    setIconLabel(ui->labelCloudConnectVal, connected ? IconYes : IconNo);
}

void MyFlasherFormView::cb_displayWarning(QString message)
{
    cb_displayWarning(tr("System status"), message);
}

void MyFlasherFormView::cb_displayWarning(QString title, QString message)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, title, message, MyUserQuestion::Ok);
}

void MyFlasherFormView::cb_MyFlasherFtpUpdater_displayInfo(QString message)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, tr("Firmware update"), message,
                                     MyUserQuestion::Ok);
}

void MyFlasherFormView::cb_showStatLabels()
{
    m_progressBar->setMaximum(0);
    m_progressBar->setValue(0);
    m_progressBar->show();
    m_statusBar->show();
    m_statusLabel->show();
}

void MyFlasherFormView::cb_maxStatProgress(int maxProgressValue)
{
    // The sequencer sends a value here, not a maximum.
    cb_setUpdateProgress(maxProgressValue);
}

void MyFlasherFormView::cb_setUpdateProgress(int percentage)
{
    m_progressBar->setMaximum(100);
    m_progressBar->setValue(percentage);
}

void MyFlasherFormView::cb_resetStatLabels()
{
    m_statusLabel->hide();
    m_progressBar->hide();
    m_progressBar->setMaximum(0);
    m_progressBar->setValue(0);
    m_statusLabel->setStyleSheet(QString());
    m_statusBar->show();
}

void MyFlasherFormView::cb_enableUpdateAllButton(bool enabled)
{
    ui->updateAllButton->setEnabled(enabled);
}

void MyFlasherFormView::cb_setStatusBarHidden(bool hidden)
{
    m_progressBar->setHidden(hidden);
    m_stepLabel->setHidden(hidden);
}

void MyFlasherFormView::cb_setStatAllLabel(QString status)
{
    m_stepLabel->setText(status);
    m_stepLabel->setVisible(!status.isEmpty());
}

void MyFlasherFormView::cb_setButtonBoxEnabled(bool enabled)
{
    ui->buttonBox->setEnabled(enabled);
}

void MyFlasherFormView::cb_MyFlasherFtpUpdater_displayErrorList()
{
    if (m_errorList.isEmpty())
        return;
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconWarning;
    question.title = tr("Firmware update");
    question.text = tr("An error occured while updating module. The system may not work correctly !");
    question.detailedText = construcDetailText(m_errorList);
    question.buttons = MyUserQuestion::Ok;
    MyMessageBoxQuestion::current().ask(question);
    m_errorList.clear();
}

void MyFlasherFormView::cb_updateEnd()
{
    m_statusBar->hide();
    m_statusLabel->hide();
    m_progressBar->hide();
    m_stepLabel->hide();
    m_progressBar->setValue(0);
    m_statusLabel->setStyleSheet(QString());
    ui->buttonBox->setEnabled(true);
}

void MyFlasherFormView::cb_reloadObxFile()
{
    m_reloadObxFile = true;
}

void MyFlasherFormView::cb_setAppVersionWidget(MyAppInformation appVersion)
{
    // Only ever turned red: a value once found different stays marked.
    ui->labelAppName->setText(appVersion.getAppName());
    ui->labelAppVersion->setText(appVersion.getAppVersion().toString());
    ui->labelAppDate->setText(appVersion.getDateTime().toString(Qt::TextDate));
    if (!m_project)
        return;
    if (appVersion.getAppName() != m_project->getAppInfo().getAppName())
        ui->labelAppName->setStyleSheet(StyleRedLabel);
    if (Utils::compareVersion(appVersion.getAppVersion(), m_project->getVersion()) != 0)
        ui->labelAppVersion->setStyleSheet(StyleRedLabel);
    if (appVersion.getDateTime() != m_project->getAppInfo().getDateTime())
        ui->labelAppDate->setStyleSheet(StyleRedLabel);
}

void MyFlasherFormView::cb_setAppVersionWidgetNoApp()
{
    ui->labelAppVersion->setText(tr("No application"));
    ui->labelAppName->setText(QStringLiteral("-"));
    ui->labelAppDate->setText(QStringLiteral("-"));
}

void MyFlasherFormView::cb_setMasterTime(QDateTime myMasterTime)
{
    if (!myMasterTime.isValid()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherformview Unable to decode receive data ignore").noquote()
            << "Unable to decode receive data, ignore it";
        ui->labelMasterTime->setText(tr("Unable to decode date/time !"));
        emit formTaskManager(MyTreatComPc::TaskWip);
        return;
    }
    ui->labelMasterTime->setText(myMasterTime.toString(Qt::TextDate));
    const qint64 drift =
        qAbs(myMasterTime.toSecsSinceEpoch() - MyDateTime::currentDateTime().toSecsSinceEpoch());
    if (drift <= MaxClockDriftSecs) {
        ui->labelMasterTime->setStyleSheet(QString());
        ui->labelMasterTime->setToolTip(QString());
    } else {
        ui->labelMasterTime->setStyleSheet(StyleRedLabel);
        ui->labelMasterTime->setToolTip(tr("Clock of Master does not seem to be synchronized !"));
    }
}

void MyFlasherFormView::cb_setNtpInfo(MyNtpInfo ntpInfo)
{
    const QByteArray zone = ntpInfo.getTimeZone();
    const int end = zone.indexOf('\0');
    ui->labelTzVal->setText(QString::fromUtf8(end < 0 ? zone : zone.left(end)));
    setIconLabel(ui->labelNtpVal, ntpInfo.getSynchronized() ? IconYes : IconNo);
    const auto flag = [](bool on) { return on ? tr("true") : tr("false"); };
    ui->labelNtpVal->setToolTip(
        tr("Enabled: %1 - Synchronized: %2").arg(flag(ntpInfo.getEnabled()), flag(ntpInfo.getSynchronized())));
}

void MyFlasherFormView::cb_firmwareListRefreshed(bool systemUptoDate)
{
    ui->tabStatus->setEnabled(true);
    if (systemUptoDate) {
        ui->updateAllButton->setEnabled(false);
        return;
    }
    ui->updateAllButton->setEnabled(true);
    if (m_firmwareList)
        ui->tabStatus->setCurrentWidget(m_firmwareList);
}

void MyFlasherFormView::cb_connectStateChanged(bool connected, const MyZvFtdi::SessionState& state,
                                               const QString& message)
{
    Q_UNUSED(state)
    Q_UNUSED(message)
    ui->pbSetClock->setEnabled(connected);
    if (!connected)
        showOfflineView(tr("Offline mode"));
}

void MyFlasherFormView::cb_begin()
{
    ui->updateAllButton->setEnabled(false);
    ui->tabStatus->setEnabled(false);
    m_progressBar->setMaximum(0);
    m_progressBar->show();
    ui->labelAppVersion->clear();
    ui->labelAppName->clear();
}

void MyFlasherFormView::cb_updateAllButton_clicked()
{
    ui->buttonBox->setEnabled(false);
    m_errorList.clear();
    emit startUpdateAll();
}

void MyFlasherFormView::cb_okButton_clicked()
{
    close();
}

void MyFlasherFormView::cb_pbSetClock_clicked(bool checked)
{
    Q_UNUSED(checked)
    if (!m_project)
        return;
    MyDateTimeSetup dialog(this, m_taskManager, *m_project);
    MyMessageBoxQuestion::current().exec(&dialog);
}

void MyFlasherFormView::cb_stopUpdate()
{
    if (m_updater && m_updater->currentModuleToUpdateMayGetStuckInLoaderMode()) {
        if (displayCancelUpdateDialog(true) != MyUserQuestion::Yes)
            return;
    }
    emit stopUpdate();
}

void MyFlasherFormView::cb_updateModulePercent(int cur, int max)
{
    m_progressBar->setMaximum(max);
    m_progressBar->setValue(cur);
}

void MyFlasherFormView::cb_updateModuleStep(int cur, int max, QString desc)
{
    m_stepLabel->setText(tr("Step %1 of %2").arg(cur + 1).arg(max + 1));
    m_statusLabel->setText(desc);
}

void MyFlasherFormView::cb_scanFormFinished()
{
    ui->buttonBox->setEnabled(true);
}

void MyFlasherFormView::cb_label_linkActivated(QString link)
{
    auto* viewer = new MyMarkdownViewer(this, Qt::Dialog, tr("Changelog"), QString(), link);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
}

void MyFlasherFormView::cb_errorSendFrame(QString error)
{
    setStatusText(error, StyleRed);
}

void MyFlasherFormView::cb_timer_refreshXjervxStatus()
{
}

void MyFlasherFormView::closeEvent(QCloseEvent* event)
{
    if (!confirmLeave()) {
        event->ignore();
        return;
    }
    // The framework's close of a visible dialog rejects it: asked once.
    m_leaveConfirmed = true;
    QDialog::closeEvent(event);
    m_leaveConfirmed = false;
}

void MyFlasherFormView::reject()
{
    if (m_leaveConfirmed || confirmLeave())
        QDialog::reject();
}

bool MyFlasherFormView::confirmLeave()
{
    // A disabled button box means a scan or an update is running.
    if (ui->buttonBox->isEnabled())
        return true;
    const bool mayStayInLoader = m_updater && m_updater->currentModuleToUpdateMayGetStuckInLoaderMode();
    return displayCancelUpdateDialog(mayStayInLoader) == MyUserQuestion::Yes;
}

MyUserQuestion::Button MyFlasherFormView::displayCancelUpdateDialog(bool mayStayInLoader)
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconWarning;
    question.title = tr("Warning");
    question.text = mayStayInLoader
                        ? tr("Do you really wish to stop the upgrade ? The module will remain on loader mode.")
                        : tr("Do you really wish to stop the upgrade ?");
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    question.defaultButton = MyUserQuestion::No;
    return MyMessageBoxQuestion::current().ask(question);
}

QString MyFlasherFormView::construcDetailText(const QStringList& errors)
{
    QString text;
    for (const QString& error : errors)
        text += QStringLiteral("- ") + error + QLatin1Char('\n');
    return text;
}

void MyFlasherFormView::showOfflineView(const QString& status)
{
    setStatusText(status, StyleRed);
    ui->labelAppDate->setText(QStringLiteral("-"));
    ui->labelAppName->setText(QStringLiteral("-"));
    ui->labelAppVersion->setText(QStringLiteral("-"));
    ui->updateAllButton->hide();
    m_stepLabel->hide();
}

void MyFlasherFormView::setStatusText(const QString& text, const QString& style)
{
    m_statusLabel->setText(text);
    m_statusLabel->setStyleSheet(style);
}

void MyFlasherFormView::setIconLabel(QLabel* label, const QString& icon)
{
    label->setPixmap(MyIconCache::icon(icon).pixmap(IconSize, IconSize));
}
