#include "app/dali/xseluform.h"
#include "gui/widgets/myiconcache.h"

#include "ui_xseluform.h"

#include "app/dali/mydalislavecompareform.h"
#include "app/dali/mydalislavecreatorform.h"
#include "app/mainwindow/mynodeeditors.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mymasterliveness.h"
#include "core/dmxdali/myxselucommissioning.h"
#include "core/io/myabstractobject.h"
#include "core/io/qdaliio.h"
#include "core/modules/bus/qselumodule.h"
#include "core/params/myparamglobal.h"
#include "core/params/myvoiceassistantiodata.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/trees/treedisplayutils.h"
#include "gui/widgets/mydocshelper.h"
#include "gui/widgets/mylistwidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMetaObject>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>

namespace xseluform {

const QString voiceTabToolTip()
{
    return QCoreApplication::translate("XseluForm",
                                       "This dialog must be first closed to be able to configure voice assistant !");
}

QString redToolTip(const QString& text)
{
    return QStringLiteral("%1%2%3").arg(QStringLiteral("<font color=red>"), text, QStringLiteral("</font>"));
}

const QFlags<Qt::WindowType> dialogFlags = Qt::Dialog;

// A list's records in ascending short address: hashes have no stable order.
QList<MyDaliSlaveData> byAddress(const QHash<quint8, MyDaliSlaveData>& hash)
{
    QList<quint8> keys = hash.keys();
    std::sort(keys.begin(), keys.end());
    QList<MyDaliSlaveData> records;
    for (quint8 key : keys)
        records.append(hash.value(key));
    return records;
}

void fillList(MyListWidget* list, const QList<MyXseluCommissioning::ListItem>& items)
{
    list->clear();
    for (const MyXseluCommissioning::ListItem& entry : items) {
        auto* item = new QListWidgetItem(MyIconCache::icon(entry.icon), entry.text);
        item->setData(Qt::UserRole, QVariant::fromValue(entry.slave));
        item->setData(Qt::UserRole + 1, int(entry.shortAddress));
        if (!entry.colour.isEmpty())
            item->setForeground(QColor(entry.colour));
        item->setToolTip(entry.toolTip);
        if (!entry.selectable)
            item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
        list->addItem(item);
    }
    list->sortItems(Qt::AscendingOrder);
}

MyListWidget* makeList()
{
    auto* list = new MyListWidget(nullptr);
    list->setDragEnabled(false);
    list->setAcceptDrops(false);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setDropIndicatorShown(false);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    return list;
}

void errorBox(const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, XseluForm::tr("Error"), text, MyUserQuestion::Ok);
}

} // namespace xseluform

using namespace xseluform;

XseluForm::XseluForm(QWidget* parent, QSeluModule* module, MyTreatComPc* treatComPc, MyObxManager* project)
    : QDialog(parent)
    , m_notConnectedText(tr("Ambervault is not connected to your installation."))
    , m_runningText(tr("A commissioning is running"))
    , m_listEditingText(tr("The commissioning is not available when editing the list of slaves !"))
    , m_project(project)
    , m_module(module)
    , m_treatComPc(treatComPc)
{
    QString refusal;
    if (!treatComPc)
        refusal = tr("Please open a communication port.");
    else if (!module)
        refusal = tr("No XSELU01 module found.");
    else if (!project)
        refusal = tr("No OBX file opened.");
    if (!refusal.isEmpty()) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), refusal, MyUserQuestion::Ok);
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }

    ui = new Ui::XseluForm;
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(tr("Settings of %1").arg(m_module->getRefName()));

    m_core = new MyXseluCommissioning(m_module, m_project, m_treatComPc, &MyMessageBoxQuestion::current(), this);
    connect(m_core, &MyXseluCommissioning::statusChanged, this, &XseluForm::cb_statusChanged);
    connect(m_core, &MyXseluCommissioning::commissioningShownChanged, this, &XseluForm::cb_commissioningShownChanged);
    connect(m_core, &MyXseluCommissioning::listViewWanted, this, &XseluForm::createDisplayListLayout);
    connect(m_core, &MyXseluCommissioning::tableRefillWanted, this, &XseluForm::fillTableWidget);
    connect(m_core, &MyXseluCommissioning::collisionsReported, this, &XseluForm::cb_collisionsReported);
    connect(m_core, &MyXseluCommissioning::moduleVersionShown, this,
            [this]() { ui->gbModuleInfo->setVersion(m_module->getVersion()); });

    m_core->loadObxIos();
    createStatusBar();

    const QBaseModule* master = MyObxManager::getParentXjervConst(m_module);
    ui->gbModuleInfo->setName(m_module->getModuleName());
    ui->gbModuleInfo->setVersion(m_module->getVersion());
    ui->gbModuleInfo->setAddress(m_module->getAbsoluteAdr());
    ui->gbModuleInfo->setParent(master ? master->getAbsoluteAdr() : 0);

    ui->tableWidgetDali->setColumnCount(6);
    ui->tableWidgetDali->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->tableWidgetDali->setSortingEnabled(true);
    if (!m_core->daliIos.isEmpty()) {
        fillTableWidget();
    } else {
        cb_statusChanged(tr("No DALI Devices. Please Start Commissioning."), QStringLiteral("color: red"));
    }

    fillInjectWidget();
    showInjectWidget(debugUi());
    setComButtonState(m_treatComPc->isConnected());

    if (MyObxManager* linked = m_treatComPc->getLinkedObx())
        connect(linked, &MyObxManager::moduleStatusChanged, this, &XseluForm::cb_obx_moduleStatusChanged);
    connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this, &XseluForm::cb_treatComPc_connectStateChanged);
    MyMasterLiveness::followIdentity(m_treatComPc, this, [this](bool live) { showLiveness(live); });

    m_core->cb_HelloTaskManager(MyTreatComPc::TaskWip);
    ui->tabSlaves->adjustSize();
    adjustSize();
}

XseluForm::~XseluForm()
{
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    if (m_statusList)
        m_statusList->deleteLater();
    delete ui;
}

bool XseluForm::debugUi() const
{
    return m_project && m_project->getParamGlobalConst().getDebugUiMode();
}

int XseluForm::runDialog(QDialog* dialog)
{
    return MyMessageBoxQuestion::current().exec(dialog);
}

// ---- Table view ----

void XseluForm::createStatusBar()
{
    m_statusBar = new QStatusBar(this);
    m_statusLabel = new QLabel(m_statusBar);
    m_statusLabel->setObjectName(QStringLiteral("lbStatus"));
    m_progressBar = new QProgressBar(m_statusBar);
    m_progressBar->setObjectName(QStringLiteral("progressBarCom"));
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    m_cancelButton = new QPushButton(tr("Stop"), m_statusBar);
    m_cancelButton->setObjectName(QStringLiteral("pushButtonCancelCom"));
    m_cancelButton->hide();
    m_statusBar->addWidget(m_statusLabel, 1);
    m_statusBar->addWidget(m_progressBar, 1);
    m_statusBar->addWidget(m_cancelButton);
    ui->statusBar->addWidget(m_statusBar);
}

void XseluForm::setComButtonState(bool connected)
{
    ui->pushButtonComDali->setEnabled(connected);
    ui->pushButtonComDali->setToolTip(connected ? QString() : redToolTip(m_notConnectedText));
}

void XseluForm::disableVoiceTab()
{
    ui->tabVoiceAssist->setEnabled(false);
    ui->tabWidget->setTabToolTip(ui->tabWidget->indexOf(ui->tabVoiceAssist), voiceTabToolTip());
    ui->tabVoiceAssist->setToolTip(voiceTabToolTip());
}

void XseluForm::fillTableWidget()
{
    QTableWidget* table = ui->tableWidgetDali;
    table->setSortingEnabled(false);
    table->clearContents();
    table->setRowCount(0);
    for (const MyDaliSlaveData& slave : qAsConst(m_core->slaves)) {
        const MyDaliSlaveData::Mode mode = slave.getMode();
        if (mode != MyDaliSlaveData::ModeToRemove && mode != MyDaliSlaveData::ModeNone &&
            mode != MyDaliSlaveData::ModeUnsupported)
            addSlaveToTable(slave);
    }
    for (const MyDaliSlaveData& slave : byAddress(m_core->scannedSlaves)) {
        if (slave.getMode() == MyDaliSlaveData::ModeToAdd)
            addSlaveToTable(slave);
    }
    table->setSortingEnabled(true);
    table->sortByColumn(5, Qt::AscendingOrder);
    table->resizeColumnsToContents();
    table->show();
    table->setEnabled(true);

    QList<MyVoiceAssistantIoData> entries;
    for (QDaliIo* io : qAsConst(m_core->daliIos)) {
        if (MyVoiceAssistantIoData::isIoSupported(io->getQBaseIoType(),
                                                  QBaseModuleDefs::ModuleType(io->getTypeModuleOfParent())))
            entries.append(MyVoiceAssistantIoData(MyAbstractObject(io), io->getParamVoiceControl()));
    }
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    m_voiceForm = new MyVoiceAssistantIoConfigForm(this, *m_project, entries, Qt::WindowFlags());
    QLayout* voiceLayout = ui->tabVoiceAssist->layout();
    if (!voiceLayout)
        voiceLayout = new QHBoxLayout(ui->tabVoiceAssist);
    voiceLayout->addWidget(m_voiceForm);
    voiceLayout->setContentsMargins(0, 0, 0, 0);

    if (m_statusList)
        m_statusList->deleteLater();
    QList<MyZvIoObject*> ios;
    for (int i = 0; i < m_module->getNumberOfIo(); ++i) {
        if (QBaseIo* io = m_module->getIo(i))
            ios.append(io);
    }
    m_statusList = new MyStatusListWidget(this, ios);
    enableStatus(MyMasterLiveness::isLive(m_treatComPc));
    ui->scrollAreaStatus->setWidget(m_statusList);

    setComButtonState(m_treatComPc->isConnected());
}

void XseluForm::addSlaveToTable(const MyDaliSlaveData& slave) const
{
    QTableWidget* table = ui->tableWidgetDali;
    const MyParamDaliSlave& param = slave.getParam();
    const int row = table->rowCount();
    table->insertRow(row);

    auto* name = new QTableWidgetItem(slave.getIoName());
    name->setData(Qt::UserRole, QVariant::fromValue(slave));
    if (slave.getMode() == MyDaliSlaveData::ModeAway) {
        name->setIcon(MyIconCache::icon(QStringLiteral(":/Icons/InterroAway")));
    } else if (slave.getMode() == MyDaliSlaveData::ModeToAdd) {
        name->setIcon(MyIconCache::icon(QStringLiteral(":/PrgIcons/NewBorderIco")));
        const QPushButton* ok = ui->buttonBoxOKCancel->button(QDialogButtonBox::Ok);
        name->setToolTip(tr("This slave has not been added yet to the application! Click on '%1' to confirm the new "
                            "configuration.")
                             .arg(ok ? ok->text() : QStringLiteral("OK")));
    }
    table->setItem(row, 0, name);

    const int type = param.getDaliType();
    auto* typeItem = new QTableWidgetItem(MyIconCache::icon(MyXseluCommissioning::getIconPath(quint8(type))),
                                          QStringLiteral("(DT%1)").arg(type));
    typeItem->setTextAlignment(Qt::AlignCenter);
    table->setItem(row, 1, typeItem);
    table->setItem(row, 2,
                   new QTableWidgetItem(QStringLiteral("0x") +
                                        QString::number(param.getDaliEAN(), 16).toUpper().rightJustified(12, QLatin1Char('0'))));
    table->setItem(row, 3,
                   new QTableWidgetItem(QStringLiteral("0x") +
                                        QString::number(param.getDaliSerial(), 16).toUpper().rightJustified(8, QLatin1Char('0'))));
    table->setItem(row, 4, new QTableWidgetItem(QStringLiteral("%1,%2")
                                                    .arg(param.getDaliVersion())
                                                    .arg(param.getDaliSubVersion())));
    auto* address = new QTableWidgetItem;
    // A number, so that the column sorts numerically.
    address->setData(Qt::DisplayRole, uint(param.getDaliAddress()));
    table->setItem(row, 5, address);
}

MyDaliSlaveData XseluForm::tableRecord(int row) const
{
    const QTableWidgetItem* item = ui->tableWidgetDali->item(row, 0);
    if (!item || !item->data(Qt::UserRole).canConvert<MyDaliSlaveData>())
        return MyDaliSlaveData();
    return item->data(Qt::UserRole).value<MyDaliSlaveData>();
}

void XseluForm::on_tableWidgetDali_customContextMenuRequested(const QPoint& pos)
{
    QTableWidget* table = ui->tableWidgetDali;
    const QTableWidgetItem* item = table->itemAt(pos);
    const int row = item ? item->row() : -1;
    QMenu menu(this);
    if (item) {
        connect(menu.addAction(MyIconCache::icon(QStringLiteral(":/Icons/EditCle")), tr("Edit slave")), &QAction::triggered, this,
                [this, row]() { cb_actionMapperInt_editSlave(row); });
    }
    connect(menu.addAction(MyIconCache::icon(QStringLiteral(":/PrgIcons/ModuleMgmt")), tr("Edit list")), &QAction::triggered, this,
            &XseluForm::cb_createDisplayListLayout_requested);
    connect(menu.addAction(MyIconCache::icon(QStringLiteral(":/PrgIcons/SearchTangoIco")), tr("Compare")), &QAction::triggered,
            this, &XseluForm::cb_action_compareFromTable);
    if (item && debugUi()) {
        connect(menu.addAction(MyIconCache::icon(TreeDisplayUtils::getIconName(QBaseIoDefs::TypeDaliIo)), tr("Edit DALI props")),
                &QAction::triggered, this, [this, row]() { cb_actionMapperInt_editDaliPropsTable(row); });
    }
    menu.exec(table->viewport()->mapToGlobal(pos));
}

void XseluForm::enableStatus(bool connected)
{
    if (!m_statusList)
        return;
    m_statusList->setEnabled(connected);
    if (connected) {
        m_statusList->setToolTip(QString());
        m_statusList->setMessage(QString(), QColor());
        return;
    }
    m_statusList->setMessage(m_notConnectedText, QColor(QStringLiteral("red")));
    m_statusList->setToolTip(redToolTip(m_notConnectedText));
}

void XseluForm::refreshInterface()
{
    if (m_statusList)
        m_statusList->refresh();
}

void XseluForm::cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> status)
{
    if (status && status->getAdrAbsolue() == m_module->getAbsoluteAdr())
        refreshInterface();
}

void XseluForm::cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message)
{
    Q_UNUSED(state)
    Q_UNUSED(message)
    showLiveness(connected && MyMasterLiveness::identityLets(*m_treatComPc));
}

void XseluForm::showLiveness(bool live)
{
    enableStatus(live);
    setComButtonState(m_treatComPc->isConnected());
    // What a lost master pushed was forgotten: the status shows that at once.
    refreshInterface();
}

void XseluForm::accept()
{
    if (!ui) {
        QDialog::accept();
        return;
    }
    if (isListViewOpen()) {
        deleteDisplayListLayout();
        fillTableWidget();
        ui->tabWidget->setCurrentIndex(0);
        return;
    }
    if (m_core->isCommissioningShown()) {
        m_core->requestCancel();
        ui->tabWidget->setCurrentIndex(0);
        return;
    }
    // The voice form holds the outputs it was built over: it writes them
    // before the removed ones are deleted.
    if (m_voiceForm)
        m_voiceForm->accept();
    m_core->applyNewCfgToModule();
    m_module->setModuleName(ui->gbModuleInfo->getName());
    QDialog::accept();
}

void XseluForm::reject()
{
    if (!ui) {
        QDialog::reject();
        return;
    }
    if (isListViewOpen()) {
        cb_displayListOK();
        return;
    }
    if (m_core->isCommissioningShown()) {
        m_core->cb_buttonCancelCom();
        ui->tabWidget->setCurrentIndex(0);
        return;
    }
    if (m_voiceForm)
        m_voiceForm->reject();
    QDialog::reject();
}

// ---- Commissioning ----

void XseluForm::on_pushButtonComDali_clicked()
{
    m_core->setResetShortAddresses(ui->chkUnaddressed->isChecked());
    m_core->setVisualResponse(ui->chkVisual->isChecked());
    m_core->setResetCheckBoxText(ui->chkUnaddressed->text());
    // The display, the disabled table and button follow commissioningShownChanged.
    m_core->on_pushButtonComDali_clicked();
}

void XseluForm::cb_buttonCancelCom()
{
    m_core->cb_buttonCancelCom();
}

void XseluForm::cb_statusChanged(const QString& text, const QString& styleSheet)
{
    m_statusLabel->setText(text);
    m_statusLabel->setStyleSheet(styleSheet);
}

void XseluForm::cb_commissioningShownChanged(bool shown)
{
    if (shown)
        createCommissioningLayout();
    else
        deleteCommissioningLayout();
}

void XseluForm::createCommissioningLayout()
{
    disableVoiceTab();
    ui->tableWidgetDali->setEnabled(false);
    m_cancelButton->setText(tr("Cancel commissioning"));
    m_cancelButton->show();
    connect(m_cancelButton, &QPushButton::pressed, this, &XseluForm::cb_buttonCancelCom, Qt::UniqueConnection);
    m_progressBar->setMaximum(0);
    m_progressBar->setValue(0);
    m_progressBar->show();
    ui->pushButtonComDali->setEnabled(false);
    ui->pushButtonComDali->setToolTip(m_runningText);
}

void XseluForm::deleteCommissioningLayout()
{
    disconnect(m_cancelButton, &QPushButton::pressed, this, &XseluForm::cb_buttonCancelCom);
    m_cancelButton->hide();
    m_progressBar->hide();
}

void XseluForm::cb_collisionsReported(const QString& report)
{
    QMessageBox box(QMessageBox::Warning, tr("Warning"), report, QMessageBox::Ok | QMessageBox::Help, this);
    box.setObjectName(QStringLiteral("collisionReportBox"));
    box.setTextFormat(Qt::RichText);
    runDialog(&box);
    if (box.clickedButton() == box.button(QMessageBox::Help))
        MyDocsHelper::openDoc(MyDocsHelper::DocId(MyXseluCommissioning::HelpDocCollisions));
}

// ---- Single slaves ----

void XseluForm::showSlaveInfo(const MyDaliSlaveData& slave)
{
    auto* info = new MyDaliSlaveCompareForm(this, dialogFlags, slave);
    runDialog(info);
    delete info;
}

void XseluForm::cb_actionMapperInt_infoTable(int row)
{
    showSlaveInfo(tableRecord(row));
}

void XseluForm::showListSlaveInfo(const QHash<quint8, MyDaliSlaveData>& list, int address)
{
    const auto found = list.constFind(quint8(address));
    if (address < 0 || address > 255 || found == list.constEnd())
        return;
    showSlaveInfo(found->getUsn() != 0 ? m_core->getExistingSlave(quint8(address))
                                       : m_core->scannedSlaves.value(quint8(address)));
}

void XseluForm::cb_actionMapperInt_infoPresentItem(int address)
{
    showListSlaveInfo(m_core->presentSlaves, address);
}

void XseluForm::cb_actionMapperInt_infoAwayItem(int address)
{
    showListSlaveInfo(m_core->awaySlaves, address);
}

void XseluForm::cb_actionMapperInt_infoNewItem(int address)
{
    showListSlaveInfo(m_core->newSlaves, address);
}

void XseluForm::compareFrom(const MyDaliSlaveData& first, const MyDaliSlaveData& second)
{
    QList<MyDaliSlaveData> candidates = m_core->slaves.values();
    candidates += byAddress(m_core->scannedSlaves);
    auto* compare = new MyDaliSlaveCompareForm(this, dialogFlags, candidates, candidates, first, second);
    runDialog(compare);
    compare->deleteLater();
}

MyDaliSlaveData XseluForm::currentListRecord(const MyListWidget* list) const
{
    const QListWidgetItem* item = list ? list->currentItem() : nullptr;
    if (!item || !item->data(Qt::UserRole).canConvert<MyDaliSlaveData>())
        return MyDaliSlaveData();
    return item->data(Qt::UserRole).value<MyDaliSlaveData>();
}

void XseluForm::cb_action_compareFromTable()
{
    const QTableWidgetItem* item = ui->tableWidgetDali->currentItem();
    MyDaliSlaveData first;
    if (item && item->data(Qt::UserRole).canConvert<MyDaliSlaveData>())
        first = item->data(Qt::UserRole).value<MyDaliSlaveData>();
    compareFrom(first, MyDaliSlaveData());
}

void XseluForm::cb_action_compareFromPresent()
{
    compareFrom(currentListRecord(m_listPresent), MyDaliSlaveData());
}

void XseluForm::cb_action_compareFromAway()
{
    compareFrom(currentListRecord(m_listAway), MyDaliSlaveData());
}

void XseluForm::cb_action_compareFromNew()
{
    compareFrom(MyDaliSlaveData(), currentListRecord(m_listNew));
}

bool XseluForm::editDaliProps(const MyDaliSlaveData& slave)
{
    auto* editor = new MyDaliSlaveCreatorForm(this, slave.getIoName(), slave.getParam());
    bool changed = false;
    for (;;) {
        if (runDialog(editor) != QDialog::Accepted)
            break;
        const MyParamDaliSlave params = editor->getNewParams();
        if (!(params != slave.getParam()))
            break;
        MyDaliSlaveData edited = slave;
        edited.setParam(params);
        auto* confirm = new MyDaliSlaveCompareForm(this, dialogFlags, slave, edited,
                                                   MyDaliSlaveCompareForm::UiModeBeforeAfter);
        confirm->setMessage(QStringLiteral("Do you confirm the new parameters?"));
        confirm->setButtons({QDialogButtonBox::Yes, QDialogButtonBox::No});
        const int confirmed = runDialog(confirm);
        confirm->deleteLater();
        if (confirmed != QDialog::Accepted)
            break;
        const quint8 oldAddress = slave.getParam().getDaliAddress();
        const quint8 newAddress = params.getDaliAddress();
        if (newAddress != oldAddress &&
            (m_core->scannedSlaves.contains(newAddress) || m_core->hasExistingSlave(newAddress, true))) {
            errorBox(QStringLiteral("A new slave already has the same Short Address! Use an unused Short Address."));
            continue;
        }
        if (edited.getMode() == MyDaliSlaveData::ModeCollision && !m_core->hasExistingSlave(newAddress, true))
            edited.setMode(MyDaliSlaveData::ModeNew);
        if (slave.getUsn() != 0) {
            const auto project = m_core->slaves.find(slave.getUsn());
            if (project != m_core->slaves.end())
                project->setParam(params);
        } else {
            m_core->scannedSlaves.remove(oldAddress);
            m_core->scannedSlaves.insert(newAddress, edited);
        }
        changed = true;
        break;
    }
    editor->deleteLater();
    return changed;
}

void XseluForm::cb_actionMapperInt_editDaliPropsTable(int row)
{
    if (!ui->tableWidgetDali->item(row, 0))
        return;
    if (editDaliProps(tableRecord(row)))
        fillTableWidget();
}

void XseluForm::editListDaliProps(const QHash<quint8, MyDaliSlaveData>& list, int address)
{
    const auto found = list.constFind(quint8(address));
    if (address < 0 || address > 255 || found == list.constEnd())
        return;
    // A copy: the hashes are rebuilt by the refresh.
    const MyDaliSlaveData slave = found.value();
    if (editDaliProps(slave))
        refreshList();
}

void XseluForm::cb_actionMapperInt_editDaliPropsPresent(int address)
{
    editListDaliProps(m_core->presentSlaves, address);
}

void XseluForm::cb_actionMapperInt_editDaliPropsAway(int address)
{
    editListDaliProps(m_core->awaySlaves, address);
}

void XseluForm::cb_actionMapperInt_editDaliPropsNew(int address)
{
    editListDaliProps(m_core->newSlaves, address);
}

void XseluForm::cb_actionMapperInt_editSlave(int row)
{
    if (!ui->tableWidgetDali->item(row, 0))
        return;
    const MyDaliSlaveData slave = tableRecord(row);
    if (slave.getUsn() == 0) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Warning"),
                                         tr("This slave is not yet added to the application! Please validate the "
                                            "dialog to finalize and validate modifications."),
                                         MyUserQuestion::Ok);
        cb_actionMapperInt_infoTable(row);
        return;
    }
    QDaliIo* io = m_core->daliIos.value(slave.getUsn());
    if (!io)
        return;
    // The output's own dialog is built by the program's editor registry, so
    // this dialog opens the same one as the output's node.
    const MyNodeEditorRegistry editors = MyNodeEditorRegistry::programEditors();
    const MyNodeEditorFactory* factory = editors.factory(QStringLiteral("xseluslaveform"));
    if (!factory)
        return;
    MyNodeEditContext context;
    context.parent = this;
    context.project = m_project;
    context.taskManager = m_treatComPc;
    context.module = m_module;
    context.io = io;
    QDialog* output = factory->create(context);
    if (!output)
        return;
    output->setModal(true);
    if (runDialog(output) == QDialog::Accepted) {
        // The output's dialog wrote into the project, whatever this dialog's
        // answer: as from the output's node, the project is then modified.
        if (m_project)
            m_project->setModified(true);
        m_core->reloadSlaveFromIo(slave.getUsn());
        fillTableWidget();
    }
    delete output;
}

void XseluForm::fillInjectWidget()
{
    ui->cbTestScenario->addItem(QStringLiteral("Custom"), int(InjectCustomSlave));
    connect(ui->pbInjectCfg, &QPushButton::clicked, this, &XseluForm::cb_pbInjectCfg_clicked);
}

void XseluForm::showInjectWidget(bool show)
{
    ui->widInject->setVisible(show);
}

void XseluForm::cb_pbInjectCfg_clicked(bool checked)
{
    Q_UNUSED(checked)
    if (ui->cbTestScenario->currentData().toInt() != InjectCustomSlave)
        return;
    // Lives as a child of this dialog.
    auto* editor = new MyDaliSlaveCreatorForm(this, QString(), MyParamDaliSlave());
    if (runDialog(editor) != QDialog::Accepted)
        return;
    const MyParamDaliSlave& params = editor->getNewParams();
    MyDaliSlaveData slave;
    slave.setParam(params);
    slave.setIoName(MyXseluCommissioning::getDeviceTypeStr(quint8(params.getDaliType())) + QStringLiteral(" #0x") +
                    QString::number(params.getDaliSerial(), 16).toUpper().rightJustified(8, QLatin1Char('0')));
    const bool tableShown = ui->tabWidget->currentWidget() == ui->tabSlaves && !isListViewOpen();
    if (tableShown) {
        slave.setMode(MyDaliSlaveData::ModeToAdd);
        m_core->scannedSlaves.insert(params.getDaliAddress(), slave);
        fillTableWidget();
    } else if (isListViewOpen()) {
        slave.setMode(MyDaliSlaveData::ModeWantAdd);
        m_core->scannedSlaves.insert(params.getDaliAddress(), slave);
        refreshList();
    }
}

// ---- The three lists ----

void XseluForm::cb_createDisplayListLayout_requested()
{
    ui->tableWidgetDali->hide();
    disableVoiceTab();
    createDisplayListLayout();
}

void XseluForm::createDisplayListLayout()
{
    if (isListViewOpen())
        return;
    m_listPresent = makeList();
    m_listPresent->setObjectName(QStringLiteral("listWidgetPresent"));
    m_listAway = makeList();
    m_listAway->setObjectName(QStringLiteral("listWidgetAway"));
    m_listNew = makeList();
    m_listNew->setObjectName(QStringLiteral("listWidgetNew"));
    m_labelPresent = new QLabel(tr("Present Items"));
    m_labelPresent->setObjectName(QStringLiteral("labelPresent"));
    m_labelAway = new QLabel(tr("Missing Items"));
    m_labelAway->setObjectName(QStringLiteral("labelAway"));
    m_labelNew = new QLabel(tr("New Items"));
    m_labelNew->setObjectName(QStringLiteral("labelNew"));
    m_applyButton = new QPushButton(tr("Apply"));
    m_applyButton->setObjectName(QStringLiteral("pushButtonApply"));

    ui->pushButtonComDali->setEnabled(false);
    ui->pushButtonComDali->setToolTip(m_listEditingText);
    ui->tableWidgetDali->hide();
    disableVoiceTab();
    ui->tabWidget->setCurrentWidget(ui->tabSlaves);

    ui->LayoutModif->addWidget(m_labelPresent, 0, 0);
    ui->LayoutModif->addWidget(m_labelAway, 0, 1);
    ui->LayoutModif->addWidget(m_labelNew, 0, 2);
    ui->LayoutModif->addWidget(m_listPresent, 1, 0);
    ui->LayoutModif->addWidget(m_listAway, 1, 1);
    ui->LayoutModif->addWidget(m_listNew, 1, 2);
    ui->LayoutModif->addWidget(m_applyButton, 2, 2);
    connect(m_listPresent, &QWidget::customContextMenuRequested, this,
            &XseluForm::cb_listWidgetPresent_customContextMenuRequested);
    connect(m_listAway, &QWidget::customContextMenuRequested, this,
            &XseluForm::cb_listWidgetAway_customContextMenuRequested);
    connect(m_listNew, &QWidget::customContextMenuRequested, this,
            &XseluForm::cb_listWidgetNew_customContextMenuRequested);
    connect(m_listPresent, &MyListWidget::keyPressSignal, this, &XseluForm::cb_listWidgetPresent_keyPressSignal);
    connect(m_listAway, &MyListWidget::keyPressSignal, this, &XseluForm::cb_listWidgetAway_keyPressSignal);
    connect(m_listNew, &MyListWidget::keyPressSignal, this, &XseluForm::cb_listWidgetNew_keyPressSignal);
    connect(m_applyButton, &QPushButton::pressed, this, &XseluForm::cb_displayListOK);

    refreshList();
    ui->tabSlaves->adjustSize();
    adjustSize();
}

void XseluForm::deleteDisplayListLayout()
{
    for (QWidget* widget : {static_cast<QWidget*>(m_listNew), static_cast<QWidget*>(m_listAway),
                            static_cast<QWidget*>(m_listPresent), static_cast<QWidget*>(m_labelPresent),
                            static_cast<QWidget*>(m_labelAway), static_cast<QWidget*>(m_labelNew),
                            static_cast<QWidget*>(m_applyButton)}) {
        if (!widget)
            continue;
        ui->LayoutModif->removeWidget(widget);
        // Deferred: the Apply button closes the lists from its own pressed().
        widget->hide();
        widget->deleteLater();
    }
    m_listNew = m_listAway = m_listPresent = nullptr;
    m_labelPresent = m_labelAway = m_labelNew = nullptr;
    m_applyButton = nullptr;
}

void XseluForm::refreshList()
{
    if (!isListViewOpen())
        return;
    m_core->refreshList();
    fillList(m_listAway, m_core->awayItems());
    fillList(m_listPresent, m_core->presentItems());
    fillList(m_listNew, m_core->newItems());
}

void XseluForm::runListMenu(MyListWidget* list, const QPoint& pos)
{
    const QListWidgetItem* item = list->itemAt(pos);
    const int address = item ? item->data(Qt::UserRole + 1).toInt() : -1;
    const bool used = item && item->data(Qt::UserRole).value<MyDaliSlaveData>().getUsed();
    const bool present = list == m_listPresent;
    const bool away = list == m_listAway;
    QMenu menu(this);
    const auto entry = [this, &menu, address](const char* icon, const QString& text, void (XseluForm::*slot)(int),
                                              bool enabled) {
        QAction* action = menu.addAction(MyIconCache::icon(QLatin1String(icon)), text);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, slot, address]() { (this->*slot)(address); });
    };
    if (item) {
        entry(":/PrgIcons/infoPng", tr("Info"),
              present ? &XseluForm::cb_actionMapperInt_infoPresentItem
                      : away ? &XseluForm::cb_actionMapperInt_infoAwayItem : &XseluForm::cb_actionMapperInt_infoNewItem,
              true);
        if (present || away) {
            entry(":/PrgIcons/RefreshIco", tr("Replace"),
                  present ? &XseluForm::cb_actionMapperInt_swapPresentItem
                          : &XseluForm::cb_actionMapperInt_replaceAwayItem,
                  present || !m_core->newSlaves.isEmpty());
            entry(":/Icons/NoXRed", tr("Delete"),
                  present ? &XseluForm::cb_actionMapperInt_deletePresentItem
                          : &XseluForm::cb_actionMapperInt_deleteAwayItem,
                  !used);
        } else {
            entry(":/PrgIcons/AddIco", tr("Add"), &XseluForm::cb_actionMapperInt_addNewItem,
                  item->flags() & Qt::ItemIsSelectable);
        }
    }
    if (!present && !away) {
        connect(menu.addAction(MyIconCache::icon(QStringLiteral(":/PrgIcons/AddIco")), tr("Add all")), &QAction::triggered, this,
                &XseluForm::cb_action_addAllNewItems);
    }
    connect(menu.addAction(MyIconCache::icon(QStringLiteral(":/PrgIcons/SearchTangoIco")), tr("Compare")), &QAction::triggered,
            this,
            present ? &XseluForm::cb_action_compareFromPresent
                    : away ? &XseluForm::cb_action_compareFromAway : &XseluForm::cb_action_compareFromNew);
    if (item && debugUi()) {
        QAction* edit = menu.addAction(MyIconCache::icon(TreeDisplayUtils::getIconName(QBaseIoDefs::TypeDaliIo)),
                                       tr("Edit DALI props"));
        const auto slot = present ? &XseluForm::cb_actionMapperInt_editDaliPropsPresent
                                  : away ? &XseluForm::cb_actionMapperInt_editDaliPropsAway
                                         : &XseluForm::cb_actionMapperInt_editDaliPropsNew;
        connect(edit, &QAction::triggered, this, [this, slot, address]() { (this->*slot)(address); });
    }
    menu.exec(list->viewport()->mapToGlobal(pos));
}

void XseluForm::cb_listWidgetPresent_customContextMenuRequested(const QPoint& pos)
{
    runListMenu(m_listPresent, pos);
}

void XseluForm::cb_listWidgetAway_customContextMenuRequested(const QPoint& pos)
{
    runListMenu(m_listAway, pos);
}

void XseluForm::cb_listWidgetNew_customContextMenuRequested(const QPoint& pos)
{
    runListMenu(m_listNew, pos);
}

bool XseluForm::treatListKey(MyListWidget* list, QKeyEvent* event, QListWidgetItem* item, bool takeOut, bool bringIn,
                             bool fromPresent)
{
    const bool alt = event->modifiers() == Qt::AltModifier;
    const int key = event->key();
    const bool out = takeOut && (key == Qt::Key_Delete || (alt && key == Qt::Key_Right));
    const bool in = bringIn && (key == Qt::Key_Insert || (alt && key == Qt::Key_Left));
    if (!item || (!out && !in)) {
        event->ignore();
        return false;
    }
    const quint8 address = quint8(item->data(Qt::UserRole + 1).toInt());
    int row = list->row(item);
    if (out && fromPresent)
        m_core->moveSlaveToNew(address);
    else if (out)
        m_core->removeAwaySlave(address);
    else
        m_core->moveSlaveToPresent(address);
    refreshList();
    if (row >= list->count())
        row = list->count() - 1;
    list->setCurrentRow(row);
    event->accept();
    return true;
}

void XseluForm::cb_listWidgetPresent_keyPressSignal(QKeyEvent* event, QListWidgetItem* item)
{
    treatListKey(m_listPresent, event, item, true, false, true);
}

void XseluForm::cb_listWidgetAway_keyPressSignal(QKeyEvent* event, QListWidgetItem* item)
{
    treatListKey(m_listAway, event, item, true, true, false);
}

void XseluForm::cb_listWidgetNew_keyPressSignal(QKeyEvent* event, QListWidgetItem* item)
{
    treatListKey(m_listNew, event, item, false, true, false);
}

void XseluForm::cb_actionMapperInt_addNewItem(int address)
{
    m_core->moveSlaveToPresent(quint8(address));
    refreshList();
}

void XseluForm::cb_actionMapperInt_forcePresent(int address)
{
    cb_actionMapperInt_addNewItem(address);
}

void XseluForm::cb_actionMapperInt_deletePresentItem(int address)
{
    m_core->moveSlaveToNew(quint8(address));
    refreshList();
}

void XseluForm::cb_actionMapperInt_deleteAwayItem(int address)
{
    m_core->removeAwaySlave(quint8(address));
    refreshList();
}

void XseluForm::cb_action_addAllNewItems()
{
    m_core->addAllNewItems();
    refreshList();
}

void XseluForm::cb_action_forceAllPresent()
{
    m_core->forceAllPresent();
    refreshList();
}

void XseluForm::cb_actionMapperInt_replaceAwayItem(int address)
{
    const auto found = m_core->awaySlaves.constFind(quint8(address));
    if (address < 0 || address > 255 || found == m_core->awaySlaves.constEnd())
        return;
    const MyDaliSlaveData record = found.value();
    if (!m_core->checkSwapReplaceSource(record))
        return;
    auto* compare = new MyDaliSlaveCompareForm(this, dialogFlags, record, byAddress(m_core->newSlaves),
                                               MyDaliSlaveCompareForm::UiModeReplace);
    compare->setMessage(tr("Select slaves to swap!"));
    compare->setButtons({QDialogButtonBox::Save, QDialogButtonBox::Cancel});
    const int result = runDialog(compare);
    const MyDaliSlaveData first = compare->getSlave1();
    const MyDaliSlaveData second = compare->getSlave2();
    delete compare;
    if (result == QDialog::Accepted && first != second) {
        MyParamDaliSlave params = second.getParam();
        bool replace = true;
        if (!m_core->replaceKeepsParameters(first, second)) {
            auto* editor = new MyDaliSlaveCreatorForm(this, m_core->slaves.value(first.getUsn()).getIoName(), params);
            editor->setLockShortAddress(true);
            replace = runDialog(editor) == QDialog::Accepted;
            params = editor->getNewParams();
            editor->deleteLater();
        }
        if (replace)
            m_core->replaceAwaySlave(first, second, params);
    }
    refreshList();
}

void XseluForm::cb_actionMapperInt_swapPresentItem(int address)
{
    const auto found = m_core->presentSlaves.constFind(quint8(address));
    if (address < 0 || address > 255 || found == m_core->presentSlaves.constEnd())
        return;
    const MyDaliSlaveData record = found.value();
    if (!m_core->checkSwapReplaceSource(record))
        return;
    QList<MyDaliSlaveData> choices = byAddress(m_core->presentSlaves);
    choices += byAddress(m_core->newSlaves);
    choices += byAddress(m_core->awaySlaves);
    auto* compare =
        new MyDaliSlaveCompareForm(this, dialogFlags, record, choices, MyDaliSlaveCompareForm::UiModeSwap);
    compare->setMessage(tr("Select slaves to swap!"));
    compare->setButtons({QDialogButtonBox::Save, QDialogButtonBox::Cancel});
    const int result = runDialog(compare);
    const MyDaliSlaveData first = compare->getSlave1();
    const MyDaliSlaveData second = compare->getSlave2();
    delete compare;
    if (result == QDialog::Accepted && first != second)
        m_core->swapPresentSlave(first, second);
    refreshList();
}

void XseluForm::cb_displayListOK()
{
    if (m_core->cb_displayListOK() != MyXseluCommissioning::ListsClosed)
        return;
    deleteDisplayListLayout();
    fillTableWidget();
}
