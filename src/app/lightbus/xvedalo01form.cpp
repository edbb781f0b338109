#include "app/lightbus/xvedalo01form.h"
#include "gui/widgets/myiconcache.h"

#include "ui_xvedalo01form.h"

#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/myframedec.h"
#include "core/io/myabstractobject.h"
#include "core/io/mybvokio.h"
#include "core/lightbus/mylightbuslists.h"
#include "core/lightbus/mylightbusscan.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"
#include "core/params/myvoiceassistantiodata.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStatusBar>
#include <QtDebug>

namespace Xvedalo01FormDetail {

constexpr unsigned int SerialMask = 0xFFFFFF;
const char* const BlueColour = "blue";
const char* const ReplacedColour = "lightyellow";

} // namespace Xvedalo01FormDetail

Xvedalo01Form::Xvedalo01Form(QWidget* parent, MyVedalo01Module* module, MyTreatComPc* taskManager,
                             MyObxManager* project)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::Xvedalo01Form)
{
    ui->setupUi(this);
    addFrameWindowFlags();
    setFrameWidgets(ui->gbModuleInfo, ui->tabVoiceAssist, ui->scrollAreaStatus);
    m_module = module;
    m_treatComPc = taskManager;
    m_project = project;
    if (!taskManager) {
        failOpening(tr("Please open a communication port."));
        return;
    }
    if (!module) {
        failOpening(tr("No XVEDALO01 module found."));
        return;
    }
    if (!project) {
        failOpening(tr("No OBX file opened."));
        return;
    }
    setFrameModule(module);
    m_lists = std::make_unique<MyLightBusLists>(module, project);
    m_scan = new MyLightBusScan(taskManager, module, project, *m_lists, this);
    connect(m_scan, &MyLightBusScan::scanEnded, this, &Xvedalo01Form::onScanEnded);
    connect(m_scan, &MyLightBusScan::driversCounted, this, &Xvedalo01Form::showDriversCount);
    connect(m_scan, &MyLightBusScan::noDriverFound, this, &Xvedalo01Form::showNoDriverFound);
    if (taskManager->isConnected()) {
        ui->pb_scanBVOK->setEnabled(true);
        m_scan->startOpeningCheck();
    } else {
        ui->pb_scanBVOK->setEnabled(false);
        ui->pb_scanBVOK->setToolTip(tr("Open a communication port to scan lighting bus"));
        m_scan->setScanState(MyLightBusScan::StateIdle);
    }
    setWindowTitle(tr("Settings of %1").arg(module->getRefName()));
    createStatusBar();
    showModuleInfo();
    m_lists->loadFromModule();
    ui->xbvokioTable->setSortingEnabled(true);
    fillSlaveTableWidget();
    connectLiveLink(taskManager->getLinkedObx(), taskManager);
}

Xvedalo01Form::~Xvedalo01Form()
{
    delete ui;
}

void Xvedalo01Form::createStatusBar()
{
    m_statusBar = new QStatusBar(this);
    ui->statusBar->addWidget(m_statusBar);
    m_statusLabel = new QLabel(m_statusBar);
    m_statusProgress = new QProgressBar(m_statusBar);
    m_statusProgress->setTextVisible(false);
    m_statusBar->addWidget(m_statusLabel, 1);
    m_statusBar->addWidget(m_statusProgress, 1);
    m_statusProgress->hide();
}

void Xvedalo01Form::decodeXbvokInfo(QByteArray records)
{
    if (m_lists)
        m_lists->decodeXbvokInfo(records);
}

bool Xvedalo01Form::checkIoIsInObx(XbvokScannedItem item) const
{
    return m_lists && m_lists->checkIoIsInObx(item);
}

QString Xvedalo01Form::convertGroupMaskToString(unsigned long long mask)
{
    return MyLightBusLists::convertGroupMaskToString(mask);
}

void Xvedalo01Form::isIoAway()
{
    if (m_lists)
        m_lists->isIoAway();
}

void Xvedalo01Form::setItemToPresent(int row)
{
    if (m_lists)
        m_lists->setItemToPresent(row);
}

void Xvedalo01Form::fillSlaveTableWidget()
{
    using namespace Xvedalo01FormDetail;
    if (!m_lists)
        return;
    QTableWidget* table = ui->xbvokioTable;
    table->show();
    // Rows are filled unsorted, or a sorted insert would move a row between its cells.
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    table->clearContents();
    table->setRowCount(0);
    QList<MyZvIoObject*> statusIos;
    QList<MyVoiceAssistantIoData> voiceList;
    const auto addRow = [&](const XbvokScannedItem& item, bool present) {
        const int row = table->rowCount();
        table->insertRow(row);
        const bool replaced = present && item.getNewAddress() != 0;
        auto* name = new QTableWidgetItem(item.getName());
        auto* serial = new QTableWidgetItem;
        serial->setData(Qt::DisplayRole, int((replaced ? item.getNewAddress() : item.getAddress()) & SerialMask));
        auto* type = new QTableWidgetItem(QBaseModuleDefs::getRefName(item.getAddress(), item.getSoftVersion()));
        auto* version = new QTableWidgetItem(item.getSoftVersion().toString());
        auto* group = new QTableWidgetItem(MyLightBusLists::convertGroupMaskToString(item.getGroup()));
        QTableWidgetItem* cells[] = {name, serial, type, version, group};
        if (replaced) {
            serial->setToolTip(tr("Light driver with address %1 will be replaced by light driver with address %2")
                                   .arg(item.getAddress() & SerialMask)
                                   .arg(item.getNewAddress() & SerialMask));
            for (QTableWidgetItem* cell : cells)
                cell->setBackground(QColor(QString::fromLatin1(ReplacedColour)));
        }
        for (int column = 0; column < 5; ++column)
            table->setItem(row, column, cells[column]);
        if (MyBvokIo* io = m_lists->driverAt(item.getAddress())) {
            statusIos.append(io);
            if (MyVoiceAssistantIoData::isIoSupported(io->getQBaseIoType(),
                                                      QBaseModuleDefs::ModuleType(io->getTypeModuleOfParent())))
                voiceList.append(MyVoiceAssistantIoData(MyAbstractObject(io), io->getParamVoiceControl()));
        }
    };
    for (const XbvokScannedItem& item : qAsConst(m_lists->presentList))
        addRow(item, true);
    for (const XbvokScannedItem& item : qAsConst(m_lists->awayList))
        addRow(item, false);
    table->setSortingEnabled(sorting);
    for (int column = 0; column + 1 < table->columnCount(); ++column)
        table->resizeColumnToContents(column);
    // Wide enough for every column without a scroll bar.
    int width = table->verticalHeader()->sizeHint().width() + 2 * table->frameWidth()
        + table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column + 1 < table->columnCount(); ++column)
        width += table->horizontalHeader()->sectionSize(column);
    int groupWidth = table->horizontalHeader()->sectionSizeHint(table->columnCount() - 1);
    for (int row = 0; row < table->rowCount(); ++row) {
        if (const QTableWidgetItem* group = table->item(row, table->columnCount() - 1))
            groupWidth = qMax(groupWidth, table->fontMetrics().horizontalAdvance(group->text()) + 16);
    }
    width += groupWidth;
    table->setMinimumWidth(qMax(600, width));

    if (m_voiceForm && ui->tabVoiceAssist->layout()) {
        ui->tabVoiceAssist->layout()->removeWidget(m_voiceForm);
        m_voiceForm->hide();
        m_voiceForm->deleteLater();
        m_voiceForm = nullptr;
    }
    m_voiceForm = new MyVoiceAssistantIoConfigForm(this, *m_project, voiceList, Qt::WindowFlags());
    embed(ui->tabVoiceAssist, m_voiceForm);
    if (m_statusList) {
        ui->scrollAreaStatus->takeWidget();
        m_statusList->deleteLater();
        m_statusList = nullptr;
    }
    createStatusList(ui->scrollAreaStatus, statusIos);
    adjustSize();
}

void Xvedalo01Form::disableVoiceTab(const QString& toolTip)
{
    const int index = ui->tabWidget->indexOf(ui->tabVoiceAssist);
    ui->tabWidget->setTabEnabled(index, false);
    ui->tabWidget->setTabToolTip(index, toolTip);
}

void Xvedalo01Form::on_pb_scanBVOK_clicked()
{
    if (!m_scan)
        return;
    createScanLayout();
    ui->pb_scanBVOK->setEnabled(false);
    m_scan->startScan();
}

void Xvedalo01Form::createScanLayout()
{
    ui->xbvokioTable->hide();
    disableVoiceTab(tr("This dialog must be first closed to be able to the configure voice assistant !"));
    ui->tabWidget->setCurrentWidget(ui->tabSlaves);
    if (m_statusLabel)
        m_statusLabel->setText(tr("Scanning Light Bus. Please wait..."));
    // A list editor still open gives way to the scan.
    deleteListLayout();
    if (m_scanLabel)
        return;
    m_scanSpacerTop = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_scanSpacerBottom = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_scanLabel = new QLabel(tr("Module(s) found : 0"), this);
    m_scanProgress = new QProgressBar(this);
    m_scanProgress->setRange(0, 0);
    m_pushButton = new QPushButton(tr("Cancel scan"), this);
    ui->layoutDisplay->addItem(m_scanSpacerTop, 0, 0, 1, 2);
    ui->layoutDisplay->addWidget(m_scanLabel, 1, 0);
    ui->layoutDisplay->addWidget(m_scanProgress, 1, 1);
    ui->layoutDisplay->addWidget(m_pushButton, 1, 2);
    ui->layoutDisplay->addItem(m_scanSpacerBottom, 2, 0, 1, 2);
    connect(m_pushButton, &QPushButton::clicked, this, &Xvedalo01Form::cb_pushButttonStopScan);
}

bool Xvedalo01Form::deleteScanLayout()
{
    if (!m_scanLabel)
        return false;
    if (m_statusLabel)
        m_statusLabel->clear();
    for (QSpacerItem* spacer : {m_scanSpacerTop, m_scanSpacerBottom}) {
        ui->layoutDisplay->removeItem(spacer);
        delete spacer;
    }
    // The button may be the one whose click ends the scan.
    for (QWidget* widget : {static_cast<QWidget*>(m_scanLabel), static_cast<QWidget*>(m_scanProgress),
                            static_cast<QWidget*>(m_pushButton)}) {
        ui->layoutDisplay->removeWidget(widget);
        widget->hide();
        widget->deleteLater();
    }
    m_scanSpacerTop = m_scanSpacerBottom = nullptr;
    m_scanLabel = nullptr;
    m_scanProgress = nullptr;
    m_pushButton = nullptr;
    return true;
}

void Xvedalo01Form::cb_scanLightBusTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (m_scan)
        m_scan->cb_scanLightBusTaskManager(status);
}

void Xvedalo01Form::cb_formTreatFrame(MyFrameDec frame)
{
    if (m_scan)
        m_scan->cb_formTreatFrame(frame);
}

void Xvedalo01Form::cb_scanLightBusEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    if (m_scan)
        m_scan->cb_scanLightBusEndOfTask(status);
}

void Xvedalo01Form::cb_timerTimeOut()
{
    if (m_scan)
        m_scan->cb_timerTimeOut();
}

void Xvedalo01Form::cb_pushButttonStopScan()
{
    if (m_scan)
        m_scan->cb_pushButttonStopScan();
}

void Xvedalo01Form::showDriversCount(int count)
{
    if (m_scanLabel)
        m_scanLabel->setText(tr("Module(s) found : %1").arg(count));
}

void Xvedalo01Form::showNoDriverFound()
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, tr("No module found"),
                                     tr("No module found on lighting bus !"), MyUserQuestion::Ok);
}

void Xvedalo01Form::onScanEnded(MyTreatComPc::returnOfTaskStatus status)
{
    if (!deleteScanLayout()) {
        qWarning() << "######### END OF SCAN RECEIVED TWICE #########";
        return;
    }
    if (status == MyTreatComPc::TaskOk && m_lists->settleScan()) {
        createListLayout();
        return;
    }
    fillSlaveTableWidget();
    ui->pb_scanBVOK->setEnabled(true);
}

QAction* Xvedalo01Form::runMenu(QMenu* menu, QWidget* on, const QPoint& pos)
{
    const QPoint global = on->mapToGlobal(pos);
    if (m_menuRunner)
        return m_menuRunner(menu, global);
    return menu->exec(global);
}

void Xvedalo01Form::on_xbvokioTable_customContextMenuRequested(QPoint const& pos)
{
    QMenu menu(this);
    QAction* edit = menu.addAction(MyIconCache::icon(QStringLiteral(":/Icons/RenamePen")), tr("Edit list"));
    edit->setVisible(true);
    connect(edit, &QAction::triggered, this, &Xvedalo01Form::cb_editXbvokList);
    runMenu(&menu, ui->xbvokioTable->viewport(), pos);
}

void Xvedalo01Form::cb_editXbvokList()
{
    if (!m_lists || m_listNew || m_scanLabel)
        return;
    ui->xbvokioTable->hide();
    disableVoiceTab(tr("This dialog must be first closed to be able to configure the voice assistant !"));
    createListLayout();
}

void Xvedalo01Form::createListLayout()
{
    if (m_listNew)
        return;
    m_labelPresent = new QLabel(tr("Present Items"), this);
    m_labelAway = new QLabel(tr("Missing Items"), this);
    m_labelNew = new QLabel(tr("New Items"), this);
    m_listPresent = new QListWidget(this);
    m_listPresent->setObjectName(QStringLiteral("listPresent"));
    m_listAway = new QListWidget(this);
    m_listAway->setObjectName(QStringLiteral("listMissing"));
    m_listNew = new QListWidget(this);
    m_listNew->setObjectName(QStringLiteral("listNew"));
    m_pushButton = new QPushButton(QStringLiteral("Ok"), this);
    m_pushButton->setObjectName(QStringLiteral("pushButtonListOk"));
    ui->layoutDisplay->addWidget(m_labelPresent, 0, 0);
    ui->layoutDisplay->addWidget(m_listPresent, 1, 0);
    ui->layoutDisplay->addWidget(m_labelAway, 0, 1);
    ui->layoutDisplay->addWidget(m_listAway, 1, 1);
    ui->layoutDisplay->addWidget(m_labelNew, 0, 2);
    ui->layoutDisplay->addWidget(m_listNew, 1, 2);
    ui->layoutDisplay->addWidget(m_pushButton, 2, 2);
    for (QListWidget* list : {m_listPresent, m_listAway, m_listNew})
        list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_listPresent, &QWidget::customContextMenuRequested, this, &Xvedalo01Form::cb_ListPresent_customContex);
    connect(m_listAway, &QWidget::customContextMenuRequested, this, &Xvedalo01Form::cb_ListAway_customContex);
    connect(m_listNew, &QWidget::customContextMenuRequested, this, &Xvedalo01Form::cb_ListNew_customContex);
    connect(m_pushButton, &QPushButton::clicked, this, &Xvedalo01Form::cb_displayListOK);
    refreshList();
}

void Xvedalo01Form::refreshList()
{
    using namespace Xvedalo01FormDetail;
    if (!m_listNew || !m_lists)
        return;
    m_listNew->clear();
    m_listPresent->clear();
    m_listAway->clear();
    const auto add = [this](QListWidget* list, const XbvokScannedItem& item, const QString& text) {
        auto* entry = new QListWidgetItem(text, list);
        if (!m_lists->isUsed(item))
            entry->setForeground(QColor(QString::fromLatin1(BlueColour)));
    };
    const auto withSerial = [](const XbvokScannedItem& item) {
        return QStringLiteral("%1 (%2)").arg(item.getName()).arg(item.getAddress() & SerialMask);
    };
    for (const XbvokScannedItem& item : qAsConst(m_lists->newList))
        add(m_listNew, item, item.getName());
    for (const XbvokScannedItem& item : qAsConst(m_lists->presentList)) {
        QString text = withSerial(item);
        if (item.getNewAddress() != 0)
            text += QStringLiteral(" (%1 -> %2)").arg(item.getAddress() & SerialMask).arg(item.getNewAddress() & SerialMask);
        add(m_listPresent, item, text);
    }
    for (const XbvokScannedItem& item : qAsConst(m_lists->awayList))
        add(m_listAway, item, withSerial(item));
}

void Xvedalo01Form::deleteListLayout()
{
    if (!m_listNew)
        return;
    disconnect(m_listPresent, nullptr, this, nullptr);
    disconnect(m_listAway, nullptr, this, nullptr);
    disconnect(m_listNew, nullptr, this, nullptr);
    disconnect(m_pushButton, nullptr, this, nullptr);
    for (QListWidget* list : {m_listPresent, m_listAway, m_listNew})
        list->clear();
    // The "Ok" button may be the one whose click closes the editor.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_labelPresent, m_labelAway, m_labelNew, m_listPresent,
                                                          m_listAway, m_listNew, m_pushButton}) {
        ui->layoutDisplay->removeWidget(widget);
        widget->hide();
        widget->deleteLater();
    }
    m_labelPresent = m_labelAway = m_labelNew = nullptr;
    m_listPresent = m_listAway = m_listNew = nullptr;
    m_pushButton = nullptr;
}

void Xvedalo01Form::cb_ListNew_customContex(QPoint const& pos)
{
    QListWidgetItem* item = m_listNew ? m_listNew->itemAt(pos) : nullptr;
    if (!item) {
        qWarning() << "No item selcted";
        return;
    }
    const int row = m_listNew->row(item);
    QMenu menu(this);
    connect(menu.addAction(tr("Add")), &QAction::triggered, this, [this, row] { cb_addNewItem(row); });
    connect(menu.addAction(tr("Add all")), &QAction::triggered, this, &Xvedalo01Form::cb_addAll);
    runMenu(&menu, m_listNew->viewport(), pos);
}

void Xvedalo01Form::cb_ListPresent_customContex(QPoint const& pos)
{
    QListWidgetItem* item = m_listPresent ? m_listPresent->itemAt(pos) : nullptr;
    if (!item) {
        qWarning() << "No item selected";
        return;
    }
    const int row = m_listPresent->row(item);
    QMenu menu(this);
    menu.setToolTipsVisible(true);
    QAction* remove = menu.addAction(tr("Delete"));
    if (row < m_lists->presentList.size() && m_lists->isUsed(m_lists->presentList.at(row))) {
        remove->setEnabled(false);
        remove->setToolTip(tr("Lamp is used in the application"));
    }
    connect(remove, &QAction::triggered, this, [this, row] { cb_deleteItemPresent(row); });
    runMenu(&menu, m_listPresent->viewport(), pos);
}

void Xvedalo01Form::cb_ListAway_customContex(QPoint const& pos)
{
    QListWidgetItem* item = m_listAway ? m_listAway->itemAt(pos) : nullptr;
    if (!item) {
        qWarning() << "No item selected";
        return;
    }
    const int row = m_listAway->row(item);
    QMenu menu(this);
    menu.setToolTipsVisible(true);
    QAction* remove = menu.addAction(tr("Delete"));
    if (row < m_lists->awayList.size() && m_lists->isUsed(m_lists->awayList.at(row))) {
        remove->setEnabled(false);
        remove->setToolTip(tr("Lamp is used in the application"));
    }
    connect(remove, &QAction::triggered, this, [this, row] { cb_deleteAwayItem(row); });
    if (!m_lists->newList.isEmpty())
        connect(menu.addAction(tr("Replace")), &QAction::triggered, this, [this, row] { cb_replaceAwayItem(row); });
    connect(menu.addAction(tr("Set as Present")), &QAction::triggered, this, [this, row] { cb_setAsPresent(row); });
    runMenu(&menu, m_listAway->viewport(), pos);
}

void Xvedalo01Form::cb_addNewItem(int row)
{
    setItemToPresent(row);
    refreshList();
}

void Xvedalo01Form::cb_addAll()
{
    if (m_lists)
        m_lists->addAll();
    refreshList();
}

void Xvedalo01Form::cb_setAsPresent(int row)
{
    if (m_lists)
        m_lists->setAsPresent(row);
    refreshList();
}

void Xvedalo01Form::cb_deleteItemPresent(int row)
{
    if (m_lists && m_lists->deleteItemPresent(row))
        refreshList();
}

void Xvedalo01Form::cb_deleteAwayItem(int row)
{
    if (m_lists && m_lists->deleteAwayItem(row))
        refreshList();
}

void Xvedalo01Form::cb_replaceAwayItem(int row)
{
    if (!m_lists || m_lists->newList.isEmpty())
        return;
    QStringList names;
    for (const XbvokScannedItem& item : qAsConst(m_lists->newList))
        names.append(item.getName());
    QInputDialog choice(this);
    choice.setObjectName(QStringLiteral("exchangeXbvokDriver"));
    choice.setWindowTitle(tr("Exchange XBVOK driver"));
    choice.setLabelText(QStringLiteral("Select new XBVOK driver"));
    choice.setComboBoxItems(names);
    choice.setComboBoxEditable(false);
    choice.setTextValue(names.first());
    if (MyMessageBoxQuestion::current().exec(&choice) != QDialog::Accepted)
        return;
    if (m_lists->replaceAwayItem(row, choice.textValue()))
        refreshList();
}

void Xvedalo01Form::cb_displayListOK(bool checked)
{
    Q_UNUSED(checked)
    deleteListLayout();
    ui->pb_scanBVOK->setEnabled(true);
    fillSlaveTableWidget();
}

void Xvedalo01Form::saveSettings()
{
    if (m_lists)
        m_lists->apply();
}
