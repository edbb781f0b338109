#include "app/transfer/myscanform.h"

#include "ui_myscanform.h"

#include "core/com/myzvcomdevice.h"
#include "core/firmware/myflasherframeprocessor.h"
#include "core/firmware/myflasherscantaskmanager.h"
#include "core/foundation/utils.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"
#include "core/project/mymodulesorter.h"
#include "core/transfer/mysendmodulejobs.h"

#include <QDebug>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

namespace myscanform {

enum Column {
    ColumnType = 0,
    ColumnAddress = 1,
    ColumnLocalAddress = 2,
    ColumnVersion = 3,
    ColumnLoader = 4,
};

QString hexText(quint32 value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

// The modules the project has under the master, in ascending address, as the
// firmware tool's scan asks them.
QList<QBaseModule*> modulesUnder(const MyTreatComPc& taskManager)
{
    QList<QBaseModule*> modules;
    const MyObxManager* project = taskManager.getLinkedObx();
    const QBaseModule* master =
        project ? project->getModuleFromAddress(quint32(taskManager.getComDevice().getSerial())) : nullptr;
    if (master)
        MyModuleSorter::sortModuleBySerial(modules, Utils::getChildModulesRecursive(*master));
    return modules;
}

} // namespace myscanform

MyScanForm::MyScanForm(QWidget* parent, Qt::WindowFlags flags, MyTreatComPc* taskManager)
    : QDialog(parent, flags)
    , ui(new Ui_MyScanForm)
    , m_taskManager(taskManager)
{
    ui->setupUi(this);
    ui->treeModules->setHeaderLabels(
        {tr("Module"), tr("Address"), tr("Local address"), tr("Version"), tr("Loader mode")});
    ui->treeModules->hide();
    ui->progressBar->setRange(0, 1);
    ui->progressBar->setValue(0);
    ui->buttonBox->setStandardButtons(QDialogButtonBox::Cancel);
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &MyScanForm::cb_buttonClicked);
    refreshCount();
}

MyScanForm::~MyScanForm()
{
    stopScan();
    delete ui;
}

void MyScanForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // Started once the dialog is up, so a refusal box has a window to sit on.
    QMetaObject::invokeMethod(this, &MyScanForm::startScan, Qt::QueuedConnection);
}

void MyScanForm::startScan()
{
    if (!isVisible() || m_scan)
        return;
    if (!m_taskManager || !m_taskManager->isConnected()) {
        // Told in the scan's own window, which stays until the user closes it.
        ui->labelStatus->setText(
            tr("%1 is not connected: connect to it before scanning its bus. Its bus was not scanned.")
                .arg(masterText()));
        ui->buttonBox->setStandardButtons(QDialogButtonBox::Close);
        // Nothing was counted: only the reason shows, whole.
        ui->progressBar->hide();
        ui->labelCount->hide();
        adjustSize();
        return;
    }
    const QList<QBaseModule*> modules = myscanform::modulesUnder(*m_taskManager);
    m_scan = new MyFlasherScanTaskManager(this, m_taskManager, modules);
    m_scan->setBusScanOnly(true);
    m_processor = new MyFlasherFrameProcessor(this, m_taskManager, modules, m_scan);
    m_processor->setBusScanOnly(true);
    // The firmware tool's wiring of the two.
    connect(m_processor, &MyFlasherFrameProcessor::nextModule, m_scan, &MyFlasherScanTaskManager::cb_nextModCpt);
    connect(m_processor, &MyFlasherFrameProcessor::taskReturn, m_scan, &MyFlasherScanTaskManager::cb_formTaskManager);
    connect(m_processor, &MyFlasherFrameProcessor::errorSendFrame, m_scan,
            &MyFlasherScanTaskManager::cb_MyFlasherFrameProcessor_errorSendFrame);
    connect(m_scan, &MyFlasherScanTaskManager::formEndOfTask, m_processor, &MyFlasherFrameProcessor::cb_formEndOfTask);

    connect(m_processor, &MyFlasherFrameProcessor::scannedCard, this, &MyScanForm::cb_scannedCard);
    connect(m_processor, &MyFlasherFrameProcessor::helloNotDecoded, this, &MyScanForm::cb_helloNotDecoded);
    connect(m_scan, &MyFlasherScanTaskManager::taskStatus, this, &MyScanForm::cb_taskStatus);
    connect(m_scan, &MyFlasherScanTaskManager::formEndOfTask, this, &MyScanForm::cb_endOfTask);
    // Queued: the scan logs the step it lost the master at after telling.
    connect(m_scan, &MyFlasherScanTaskManager::masterDisconnected, this, &MyScanForm::cb_masterDisconnected,
            Qt::QueuedConnection);
    connect(m_scan, &MyFlasherScanTaskManager::displayWarning, this, &MyScanForm::cb_displayWarning);
    // The scan itself meets a closed session only at its next send: the loss is told at once.
    connect(m_taskManager, &MyTreatComPc::connectStateChanged, this, [this](bool connected) {
        if (!connected)
            cb_masterDisconnected();
    });

    // The master's step, then one per module asked.
    ui->progressBar->setRange(0, modules.size() + 1);
    ui->progressBar->setValue(0);
    m_scan->cb_initTaskManager(false);
}

void MyScanForm::stopScan()
{
    if (!m_scan)
        return;
    const bool running = m_scan->taskIndex() != MyFlasherEnums::SubTaskDone;
    // Nothing the scan's objects still do reaches this dialog, and the scan
    // sends nothing more: its step timer and late replies find it done.
    disconnect(m_scan, nullptr, this, nullptr);
    disconnect(m_processor, nullptr, this, nullptr);
    disconnect(m_processor, nullptr, m_scan, nullptr);
    if (m_processor->getBusScanOnly())
        m_processor->cb_formEndOfTask(MyTreatComPc::TaskAborted);
    m_scan->setTaskIndex(MyFlasherEnums::SubTaskDone);
    if (running && m_taskManager) {
        qDebug().noquote() << "Bus scan stopped";
        m_taskManager->abortRetry(m_taskManager->getRetryFrame());
    }
    // This may run inside one of their own signals.
    m_scan->deleteLater();
    m_processor->deleteLater();
    m_scan = nullptr;
    m_processor = nullptr;
}

void MyScanForm::reject()
{
    stopScan();
    QDialog::reject();
}

void MyScanForm::cb_buttonClicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        accept();
        break;
    default:
        reject();
        break;
    }
}

void MyScanForm::cb_scannedCard(const MyScannedCardInfo& card)
{
    // The master speaks on its own link, but is no module of its bus.
    if (m_taskManager && card.getAbsAddr() == m_taskManager->getComDevice().getSerial())
        return;
    // A module that answers twice is one module; its last answer holds.
    m_cards.insert(card.getAbsAddr(), card);
    refreshCount();
}

void MyScanForm::cb_helloNotDecoded()
{
    ++m_notDecoded;
    refreshCount();
}

void MyScanForm::refreshCount()
{
    QString text = tr("Modules found: %1").arg(m_cards.size());
    if (m_notDecoded > 0)
        text += QStringLiteral(" - ") + tr("Answers not understood: %1").arg(m_notDecoded);
    ui->labelCount->setText(text);
}

void MyScanForm::cb_taskStatus(const QString& status)
{
    m_step = status;
    ui->labelStatus->setText(status);
    if (m_scan && m_scan->taskIndex() == MyFlasherEnums::SubTaskGetModBusVersion)
        ui->progressBar->setValue(qMin(ui->progressBar->maximum(), 1 + m_scan->modCpt()));
}

void MyScanForm::cb_displayWarning(const QString& warning)
{
    m_warning = warning;
}

void MyScanForm::cb_endOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    switch (status) {
    case MyTreatComPc::TaskOk:
        break;
    case MyTreatComPc::TaskTimeout:
        showFailure(tr("No answer from the master at the step \"%1\"").arg(m_step));
        return;
    default:
        showFailure(tr("The scan failed at the step \"%1\"").arg(m_step));
        return;
    }
    stopScan();
    m_found.clear();
    MyModuleSorter::sortModuleByCategory(m_found, m_cards);
    ui->progressBar->setValue(ui->progressBar->maximum());
    ui->labelStatus->setText(tr("Scan done."));
    fillList();
    ui->buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
}

void MyScanForm::cb_masterDisconnected()
{
    // Told after a Cancel that stopped the scan already.
    if (!m_scan)
        return;
    // Told here: the main window does not tell it again.
    const QString reason = m_taskManager ? m_taskManager->getSessionLastReason() : QString();
    if (m_taskManager)
        m_taskManager->noteSessionFailureTold();
    const QString lost = reason.isEmpty()
        ? tr("The connection to %1 was lost at the step \"%2\"").arg(masterText(), m_step)
        : tr("The connection to %1 was lost at the step \"%2\": %3").arg(masterText(), m_step, reason);
    showFailure(lost + QStringLiteral(". ") + tr("Its bus was not scanned."));
}

QString MyScanForm::masterText() const
{
    const quint32 address = m_taskManager ? quint32(m_taskManager->getComDevice().getSerial()) : 0;
    const MyObxManager* project = m_taskManager ? m_taskManager->getLinkedObx() : nullptr;
    if (const QBaseModule* master = project ? project->getModuleFromAddress(address) : nullptr)
        return MySendModuleJobs::moduleText(master);
    return address != 0 ? QBaseModuleDefs::getRefNameWithAdr(address, QVersionNumber()) : tr("The master");
}

void MyScanForm::showFailure(const QString& why)
{
    stopScan();
    QString text = why;
    if (!m_warning.isEmpty())
        text += QStringLiteral(": ") + m_warning;
    qWarning().noquote() << "Bus scan failed:" << text;
    ui->labelStatus->setText(text);
    ui->buttonBox->setStandardButtons(QDialogButtonBox::Close);
    // The reason shows whole, however long.
    adjustSize();
}

void MyScanForm::fillList()
{
    using namespace myscanform;
    QTreeWidget* tree = ui->treeModules;
    tree->clear();
    for (const MyScannedCardInfo& card : qAsConst(m_found)) {
        auto* item = new QTreeWidgetItem(tree);
        item->setText(ColumnType, QBaseModuleDefs::getRefName(card.getAbsAddr(), card.getVersion()));
        item->setText(ColumnAddress, hexText(card.getAbsAddr(), 8));
        item->setText(ColumnLocalAddress, hexText(card.getLocAddr(), 4));
        item->setText(ColumnVersion, card.getVersion().toString());
        item->setText(ColumnLoader, card.getLoaderMode() ? tr("Yes") : tr("No"));
    }
    for (int column = 0; column < tree->columnCount(); ++column)
        tree->resizeColumnToContents(column);
    tree->show();
    // Compact while scanning; room for the list once there is one.
    resize(qMax(width(), 640), qMax(height(), 400));
}
