#include "app/links/condition_form.h"
#include "gui/widgets/myiconcache.h"
#include "ui_condition_form.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/io/qvokenoutio.h"
#include "core/links/mylinkeditorchecks.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/myobxmanager.h"
#include "gui/links/myconditionitemdata.h"
#include "gui/links/mytablewidget.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mylistwidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QScrollBar>
#include <QTabBar>

namespace ConditionFormTools {
constexpr int NodeDataRole = MyTreeWidget::NodeDataRole;

QNodeData* recordOfVariant(const QVariant& value)
{
    return value.canConvert<QNodeData*>() ? value.value<QNodeData*>() : nullptr;
}
} // namespace ConditionFormTools

using namespace ConditionFormTools;

condition_form::condition_form(QWidget* parent, MyObxManager* project)
    : QDialog(parent)
    , ui(new Ui::condition_form)
{
    ui->setupUi(this);
    setWindowTitle(tr("Condition"));
    m_pages = {ui->tabOut,      ui->tabDimmer, ui->tabInputs,   ui->tabTempSensor, ui->tabSensor, ui->tabVariable,
               ui->tabClock,    ui->TabMemo,   ui->tabAmbiance, ui->tabVarSys,     ui->tabLed,    ui->tabMisc};
    if (!project) {
        qWarning() << "No Obx provided, abort opening";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    m_project = project;
    fill_lists();

    myTableWidget* table = ui->tableCondition;
    table->setAcceptDrops(true);
    table->setHorizontalHeaderLabels({tr("Item"), tr("Condition"), tr("Setting")});
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    QPalette palette = table->palette();
    const QPalette application = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Highlight, application.color(group, QPalette::ToolTipBase));
        palette.setColor(group, QPalette::HighlightedText, application.color(group, QPalette::ToolTipText));
    }
    table->setPalette(palette);
    QHeaderView* header = table->horizontalHeader();
    header->setMinimumSectionSize(100);
    header->setDefaultSectionSize(250);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    table->verticalHeader()->setMinimumSectionSize(38);
    table->verticalHeader()->setDefaultSectionSize(38);

    connect(table, &myTableWidget::dragDropSignal, this, &condition_form::tableWidgetDrop);
    connect(table, &myTableWidget::dragMoveSignal, this, &condition_form::tableConditionMove);
    connect(table, &myTableWidget::keyPressSignal, this, &condition_form::tableConditionKeyPressed);

    for (QListWidget* list : candidateLists()) {
        if (auto* candidates = qobject_cast<MyListWidget*>(list))
            connect(candidates, &MyListWidget::keyPressSignal, this, &condition_form::cb_listWidget_keyPressSignal);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QListWidget::customContextMenuRequested, this,
                &condition_form::cb_listWidget_customContextMenuRequested);
        connect(list, &QListWidget::itemDoubleClicked, this, &condition_form::cb_listWidget_itemDoubleClicked);
    }
    editTabs();
}

condition_form::~condition_form()
{
    delete ui;
}

QList<QListWidget*> condition_form::candidateLists() const
{
    return {ui->listTorWidget,      ui->listDimWidget,  ui->listInputWidget,    ui->listTempSensorWidget,
            ui->listSensorWidget,   ui->listVariableWidget, ui->listMemoWidget, ui->listAmbianceWidget,
            ui->listVarSysWidget,   ui->listLedWidget,  ui->listMisc};
}

void condition_form::addCandidate(QListWidget* list, QNodeData* data)
{
    m_records.emplace_back(data);
    addListItem(list, data);
}

void condition_form::fill_lists()
{
    for (QBaseModule* module : m_project->getModuleList()) {
        if (!module)
            continue;
        for (int index = 0; index < module->getNumberOfIo(); ++index) {
            QBaseIo* io = module->getIo(index);
            if (!io || !io->isEnableForCondition())
                continue;
            QListWidget* list = nullptr;
            switch (io->getQBaseIoType()) {
            case QBaseIoDefs::TypeVokenOutIo: {
                auto* output = dynamic_cast<QVokenOutIo*>(io);
                if (!output || output->getOutputFunctionType() != 1)
                    break;
                list = MyTreeWidget::getIoNodeType(io->getQBaseIoType()) == MyTreeWidget::NodeTypeLedIndicator
                    ? ui->listLedWidget
                    : ui->listTorWidget;
                break;
            }
            case QBaseIoDefs::TypeTorIo:
            case QBaseIoDefs::TypeLedIo:
            case QBaseIoDefs::TypeOutputC8Io:
            case QBaseIoDefs::TypePoluIo:
                list = MyTreeWidget::getIoNodeType(io->getQBaseIoType()) == MyTreeWidget::NodeTypeLedIndicator
                    ? ui->listLedWidget
                    : ui->listTorWidget;
                break;
            case QBaseIoDefs::TypeInputIo:
                list = ui->listInputWidget;
                break;
            case QBaseIoDefs::TypeDimIo:
            case QBaseIoDefs::TypeOut10VIo:
            case QBaseIoDefs::TypeDmxIo:
            case QBaseIoDefs::TypeDaliIo:
            case QBaseIoDefs::TypeBvokIo:
            case QBaseIoDefs::TypeRgbwIo:
                list = ui->listDimWidget;
                break;
            case QBaseIoDefs::TypeTempIo:
                list = ui->listTempSensorWidget;
                break;
            case QBaseIoDefs::TypeXhumoComboIo:
            case QBaseIoDefs::TypeFanIo:
                list = ui->listMisc;
                break;
            case QBaseIoDefs::TypeIn10VIo:
            case QBaseIoDefs::TypeLuxIo:
            case QBaseIoDefs::TypeHumidityIo:
            case QBaseIoDefs::TypePressureIo:
            case QBaseIoDefs::TypeCo2Io:
            case QBaseIoDefs::TypeWindIo:
            case QBaseIoDefs::TypePercentInputIo:
            case QBaseIoDefs::TypeAnalogInputIo:
                list = ui->listSensorWidget;
                break;
            default:
                break;
            }
            if (list)
                addCandidate(list, new QNodeData(io));
        }
    }
    for (QListWidget* list : {ui->listSensorWidget, ui->listMisc, ui->listTempSensorWidget}) {
        list->setSortingEnabled(true);
        list->sortItems(Qt::AscendingOrder);
    }

    for (QVarObj* variable : m_project->getVariableList()) {
        if (variable)
            addCandidate(ui->listVariableWidget, new QNodeData(variable));
    }
    for (QMemoObj* memo : m_project->getMemoList()) {
        if (memo && memo->getMemoType() != QMemoObj::MemoShutter && memo->getMemoType() != QMemoObj::MemoFollow)
            addCandidate(ui->listMemoWidget, new QNodeData(memo));
    }
    for (QAmbGroupObj* group : m_project->getAmbGroupList()) {
        for (int j = 0; group && j < group->getAmbianceCount(); ++j) {
            if (QAmbScene* scene = group->getAmbianceListItem(j))
                addCandidate(ui->listAmbianceWidget, new QNodeData(scene));
        }
    }
    for (QVarSysObj* varSys : m_project->getVariableSysList()) {
        if (varSys)
            addCandidate(ui->listVarSysWidget, new QNodeData(varSys));
    }
    for (QListWidget* list : {ui->listVariableWidget, ui->listMemoWidget, ui->listAmbianceWidget, ui->listVarSysWidget}) {
        list->setSortingEnabled(true);
        list->sortItems(Qt::AscendingOrder);
    }
}

void condition_form::editTabs()
{
    QTabWidget* tabs = ui->tabCondition;
    tabs->clear();
    tabs->setUsesScrollButtons(true);
    tabs->setElideMode(Qt::ElideNone);
    struct Page
    {
        QWidget* page;
        QListWidget* list;
        MyTreeWidget::NodeType title;
    };
    const Page pages[] = {
        {ui->tabOut, ui->listTorWidget, MyTreeWidget::NodeTypeTitleOutputs},
        {ui->tabDimmer, ui->listDimWidget, MyTreeWidget::NodeTypeTitleDimmers},
        {ui->tabInputs, ui->listInputWidget, MyTreeWidget::NodeTypeTitleInputs},
        {ui->tabTempSensor, ui->listTempSensorWidget, MyTreeWidget::NodeTypeTitleTempSensors},
        {ui->tabSensor, ui->listSensorWidget, MyTreeWidget::NodeTypeTitleSensors},
        {ui->tabVariable, ui->listVariableWidget, MyTreeWidget::NodeTypeTitleVariables},
        {ui->tabClock, nullptr, MyTreeWidget::NodeTypeTitleClocks},
        {ui->TabMemo, ui->listMemoWidget, MyTreeWidget::NodeTypeTitleGroups},
        {ui->tabAmbiance, ui->listAmbianceWidget, MyTreeWidget::NodeTypeTitleAtmospheres},
        {ui->tabVarSys, ui->listVarSysWidget, MyTreeWidget::NodeTypeTitleSystemVariables},
        {ui->tabLed, ui->listLedWidget, MyTreeWidget::NodeTypeTitleLedIndicators},
    };
    for (const Page& page : pages) {
        if (page.list && page.list->count() == 0)
            continue;
        tabs->addTab(page.page, MyIconCache::icon(MyTreeWidget::getTitleIconName(page.title)),
                     MyTreeWidget::getTitleText(page.title));
    }
    if (ui->listMisc->count() > 0)
        tabs->addTab(ui->tabMisc, MyIconCache::icon(MyTreeWidget::getTitleIconName(MyTreeWidget::NodeTypeTitleOutputs)),
                     tr("Misc"));
}

void condition_form::addConditions(QList<MyCondition> conditions)
{
    for (MyCondition& condition : conditions) {
        auto* row = new MyConditionItemData(this, &condition, ui->tableCondition->rowCount());
        if (!row->isValid()) {
            delete row;
            continue;
        }
        appendRow(row);
    }
}

MyCondition* condition_form::getCondition(int index)
{
    if (index < 0 || index >= m_rows.size() || !m_rows.at(index))
        return nullptr;
    return m_rows.at(index)->getConditionItem();
}

void condition_form::appendRow(MyConditionItemData* row)
{
    m_rows.append(row);
    addConditionItem(row);
}

QTableWidgetItem* condition_form::addConditionItem(MyConditionItemData* row)
{
    QTableWidget* table = ui->tableCondition;
    const int index = table->rowCount();
    table->insertRow(index);
    auto* header = new QTableWidgetItem(row->getInputName());
    table->setVerticalHeaderItem(index, header);
    connect(row, &MyConditionItemData::geometryChanged, this, &condition_form::refreshCell);
    QWidget* name = row->getNameLabelWidget();
    QWidget* settings = row->getSettingsWidget();
    name->resize(name->sizeHint());
    settings->resize(settings->sizeHint());
    table->setItem(index, 0, new QTableWidgetItem());
    table->setCellWidget(index, 0, name);
    auto* actionItem = new QTableWidgetItem();
    actionItem->setFlags(actionItem->flags() & ~Qt::ItemIsSelectable);
    table->setItem(index, 1, actionItem);
    table->setCellWidget(index, 1, row);
    auto* settingsItem = new QTableWidgetItem();
    settingsItem->setFlags(settingsItem->flags() & ~Qt::ItemIsSelectable);
    table->setItem(index, 2, settingsItem);
    table->setCellWidget(index, 2, settings);
    table->resizeRowToContents(index);
    return header;
}

void condition_form::refreshCell(int row, int h)
{
    Q_UNUSED(row)
    // Rows above may have gone since the row was made: its place is looked up.
    const int index = m_rows.indexOf(qobject_cast<MyConditionItemData*>(sender()));
    if (index < 0)
        return;
    ui->tableCondition->setRowHeight(index, h);
    ui->tableCondition->resizeRowToContents(index);
}

void condition_form::addConditionFromQNodeData(QNodeData* data)
{
    if (!data)
        return;
    const int rowIndex = ui->tableCondition->rowCount();
    MyConditionItemData* row = nullptr;
    switch (data->getNodeType()) {
    case QNodeData::NodeMemo:
    case QNodeData::NodeFollowMemo: {
        QMemoObj* memo = nullptr;
        if (data->getData(&memo))
            row = new MyConditionItemData(this, memo, rowIndex);
        break;
    }
    case QNodeData::NodeScene: {
        QAmbScene* scene = nullptr;
        if (data->getData(&scene))
            row = new MyConditionItemData(this, scene, rowIndex);
        break;
    }
    case QNodeData::NodeVariable: {
        QVarObj* variable = nullptr;
        if (data->getData(&variable))
            row = new MyConditionItemData(this, variable, rowIndex);
        break;
    }
    case QNodeData::NodeIo: {
        QBaseIo* io = nullptr;
        if (data->getData(&io))
            row = new MyConditionItemData(this, io, rowIndex);
        break;
    }
    case QNodeData::NodeSystemVariable: {
        QVarSysObj* varSys = nullptr;
        if (data->getData(&varSys))
            row = new MyConditionItemData(this, varSys, rowIndex);
        else
            qDebug() << "Variable system not found";
        if (!row)
            return;
        break;
    }
    default:
        qDebug() << "no baseIo item";
        ui->tableCondition->scrollToBottom();
        return;
    }
    if (!row) {
        qDebug() << "Base Io not found";
        return;
    }
    appendRow(row);
    ui->tableCondition->scrollToBottom();
}

void condition_form::on_pushButton_clicked()
{
    appendRow(new MyConditionItemData(this, QBaseIoDefs::TypeHorlObj, ui->tableCondition->rowCount()));
}

void condition_form::tableConditionMove(QDragMoveEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasFormat(QString::fromLatin1(MyListWidget::dragMimeType))) {
        event->accept();
        return;
    }
    event->ignore();
    qDebug() << " not a drop from a tablewidget";
}

void condition_form::tableWidgetDrop(QDropEvent* event, QListWidgetItem* item)
{
    Q_UNUSED(event)
    if (item)
        addConditionFromQNodeData(recordOfVariant(item->data(NodeDataRole)));
}

void condition_form::cb_listWidget_itemDoubleClicked(QListWidgetItem* item)
{
    if (item)
        addConditionFromQNodeData(recordOfVariant(item->data(NodeDataRole)));
}

void condition_form::cb_listWidget_keyPressSignal(QKeyEvent* event, QListWidgetItem* item)
{
    if (event->key() == Qt::Key_Insert) {
        if (item)
            addConditionFromQNodeData(recordOfVariant(item->data(NodeDataRole)));
        event->accept();
        return;
    }
    if (auto* list = qobject_cast<MyListWidget*>(sender()))
        list->processIgnoredKeyPress(event);
}

void condition_form::cb_listWidget_customContextMenuRequested(const QPoint& pos)
{
    auto* list = qobject_cast<QListWidget*>(sender());
    if (!list)
        return;
    QMenu menu(this);
    QAction* add = menu.addAction(MyIconCache::icon(QStringLiteral(":/PrgIcons/AddIco")), tr("Add"));
    add->setObjectName(QStringLiteral("actionAddCondition"));
    add->setIconVisibleInMenu(true);
    if (QListWidgetItem* item = list->itemAt(pos))
        add->setData(item->data(NodeDataRole));
    else
        add->setEnabled(false);
    connect(add, &QAction::triggered, this, &condition_form::popupAddCondition);
    menu.exec(QCursor::pos());
}

void condition_form::popupAddCondition()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        addConditionFromQNodeData(recordOfVariant(action->data()));
}

void condition_form::on_tableCondition_customContextMenuRequested(const QPoint& pos)
{
    QMenu menu(this);
    QAction* remove = menu.addAction(MyIconCache::icon(QStringLiteral(":/Icons/NoXRed")), tr("Delete"));
    remove->setObjectName(QStringLiteral("actionDeleteCondition"));
    remove->setIconVisibleInMenu(true);
    remove->setData(ui->tableCondition->currentRow());
    remove->setEnabled(ui->tableCondition->itemAt(pos) != nullptr);
    connect(remove, &QAction::triggered, this, &condition_form::popupDeleteNode);
    menu.exec(QCursor::pos());
}

void condition_form::popupDeleteNode()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const int row = action->data().toInt();
    if (row >= ui->tableCondition->rowCount())
        return;
    removeRow(row);
}

void condition_form::removeRow(int row)
{
    if (row < 0)
        return;
    if (row < m_rows.size())
        m_rows.removeAt(row);
    ui->tableCondition->removeRow(row);
}

void condition_form::tableConditionKeyPressed(QKeyEvent* event, int rowPressed)
{
    if (event->key() != Qt::Key_Delete) {
        event->ignore();
        return;
    }
    if (rowPressed < ui->tableCondition->rowCount())
        removeRow(rowPressed);
    event->accept();
}

void condition_form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F6 && event->modifiers() == Qt::NoModifier) {
        QTabBar* bar = ui->tabCondition->tabBar();
        QWidget* page = ui->tabCondition->currentWidget();
        QWidget* next = page ? page->nextInFocusChain() : nullptr;
        if (bar->hasFocus() && next && page->isAncestorOf(next))
            next->setFocus(Qt::TabFocusReason);
        else
            bar->setFocus(Qt::TabFocusReason);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void condition_form::checkBetweenCondition()
{
    for (MyConditionItemData* row : qAsConst(m_rows)) {
        if (!row) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "condition_form No item found in list at")
                << "No item found in list at this index";
            continue;
        }
        switch (row->getCurrentAction()) {
        case MyCondition::CondActSetPointBetween:
        case MyCondition::CondActTempBetween:
        case MyCondition::CondActValueBetween:
            row->swapBetween();
            break;
        default:
            break;
        }
    }
}

void condition_form::on_buttonBox_accepted()
{
    // Every row is asked first: a row whose record cannot be stored keeps the
    // dialog open, and the caller's conditions stay as they were.
    for (int index = 0; index < m_rows.size(); ++index) {
        const MyCondition* condition = getCondition(index);
        const QString refusal = condition ? MyLinkEditorChecks::conditionRefusal(*condition) : QString();
        if (refusal.isEmpty())
            continue;
        ui->tableCondition->selectRow(index);
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Condition"), refusal, MyUserQuestion::Ok);
        return;
    }
    checkBetweenCondition();
    accept();
}

void condition_form::on_buttonBox_rejected()
{
    reject();
}

void condition_form::showConditionList(QTableWidget* table, const QList<MyCondition>& conditions)
{
    table->clear();
    table->setRowCount(0);
    table->setHorizontalHeaderLabels({tr("Item"), tr("Function"), tr("Setting")});
    table->setColumnWidth(0, 200);
    table->setColumnWidth(1, 100);
    appendConditionRows(table, conditions);
}

void condition_form::appendConditionRows(QTableWidget* table, const QList<MyCondition>& conditions)
{
    const Qt::ItemFlags flags = QTableWidgetItem().flags() & ~Qt::ItemIsEditable;
    for (const MyCondition& condition : conditions) {
        const int row = table->rowCount();
        table->insertRow(row);
        auto* item = new QTableWidgetItem(MyIconCache::icon(condition.getInputIcon(false)), condition.getInputName(false, false, false));
        auto* action = new QTableWidgetItem(condition.getCurrentActionText());
        auto* setting = new QTableWidgetItem(condition.getSettingText());
        for (QTableWidgetItem* cell : {item, action, setting})
            cell->setFlags(flags);
        table->setItem(row, 0, item);
        table->setItem(row, 1, action);
        table->setItem(row, 2, setting);
    }
}
