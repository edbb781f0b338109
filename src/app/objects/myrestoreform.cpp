#include "app/objects/myrestoreform.h"
#include "gui/widgets/myiconcache.h"
#include "ui_myrestoreform.h"

#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qvarobj.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QDebug>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>

namespace RestoreFormPrivate {

constexpr int RestoreColumn = 1;
constexpr int SimulationColumn = 2;
constexpr int IconSize = 64;

QNodeData* restoreRecordOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

QPixmap flagPixmap(bool on)
{
    return MyIconCache::icon(on ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed"))
        .pixmap(IconSize, IconSize);
}

QNodeData* flaggedRecord(qint32 nodeType, QBaseIo* io, signed char flags)
{
    auto* record = new QNodeData(nodeType, io, QNodeData::ExtraChar);
    record->setExtraData(flags);
    return record;
}

} // namespace RestoreFormPrivate

using namespace RestoreFormPrivate;

MyRestoreForm::MyRestoreForm(QWidget* parent, MyObxManager* project)
    : QDialog(parent)
    , m_project(project)
{
    if (!parent || !m_project) {
        failAndClose(tr("Restore Form : Unexpected error occurred (nullptr)"));
        return;
    }
    const QList<QBaseModuleDefs::ModuleType> refused = {QBaseModuleDefs::XJERV02, QBaseModuleDefs::XJERV03,
                                                        QBaseModuleDefs::XJERV04, QBaseModuleDefs::XJERV05};
    if (!m_project->getModuleListByModType(refused, true, 0).isEmpty()) {
        failAndClose(tr("Function not yet available for XJERV02/03/04/05 !"));
        return;
    }
    ui = new Ui::MyRestoreForm;
    ui->setupUi(this);
    if (m_project->isEmpty(false)) {
        failAndClose(tr("Application is empty !"));
        return;
    }
    // Column titles are not translated.
    ui->treeRestored->setHeaderLabels({QString(), QStringLiteral("Restore"), QStringLiteral("Simulation")});
    ui->treeRestored->header()->setDefaultAlignment(Qt::AlignCenter);

    m_sourceTree = new MyTreeWidget();
    toQTreeWidget(m_project->getModuleList());
    toQTreeWidget(m_project->getVariableList());
    onLoadByIo();
    ui->treeRestored->header()->resizeSections(QHeaderView::ResizeToContents);
    for (int column = 0; column < 3; ++column)
        ui->treeRestored->resizeColumnToContents(column);
    // Grown to the contents, never below the form's own size.
    resize(size().expandedTo(sizeHint()));
}

MyRestoreForm::~MyRestoreForm()
{
    if (m_sourceTree) {
        m_sourceTree->deleteAll();
        delete m_sourceTree;
    }
    delete ui;
}

void MyRestoreForm::failAndClose(const QString& text)
{
    m_failed = true;
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), text, MyUserQuestion::Ok);
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

void MyRestoreForm::toQTreeWidget(QList<QBaseModule*> modules)
{
    for (QBaseModule* module : modules) {
        if (!module)
            continue;
        QTreeWidgetItem* moduleRow = m_sourceTree->addRootNode(
            new QNodeData(QNodeData::NodeModule, module, QNodeData::ExtraNone), QString(), false, false, false);
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (!io || !io->getModule() || !(io->isEnableForRestore() || io->isEnableForSimulation()))
                continue;
            addStatus(io);
            const signed char flags =
                static_cast<signed char>((io->isRestored() ? RestoreBit : 0) | (io->isSimulation() ? SimulationBit : 0));
            m_sourceTree->addChildNode(moduleRow, flaggedRecord(QNodeData::NodeOutput, io, flags), io->getIoName(),
                                       false, false, false);
        }
        if (moduleRow->childCount() == 0)
            m_sourceTree->deleteItem(moduleRow);
    }
}

void MyRestoreForm::toQTreeWidget(QList<QVarObj*> variables)
{
    for (QVarObj* variable : variables) {
        if (!variable)
            continue;
        QTreeWidgetItem* title = m_sourceTree->findTitleItem(MyTreeWidget::NodeTypeTitleVariables);
        if (!title) {
            auto* record = new QNodeData(1, QNodeData::ExtraChar);
            record->setExtraData(static_cast<signed char>(MyTreeWidget::NodeTypeTitleVariables));
            title = m_sourceTree->addRootNode(record, MyTreeWidget::getTitleText(MyTreeWidget::NodeTypeTitleVariables),
                                              false, false, false);
        }
        addStatus(variable);
        const signed char flags = static_cast<signed char>((variable->isRestored() ? RestoreBit : 0)
                                              | (variable->isSimulation() ? SimulationBit : 0));
        auto* record = new QNodeData(QNodeData::NodeVariable, variable, QNodeData::ExtraChar);
        record->setExtraData(flags);
        m_sourceTree->addChildNode(title, record, variable->getIoName(), false, false, false);
    }
}

QTreeWidgetItem* MyRestoreForm::addShownIoRow(QTreeWidgetItem* parent, QBaseIo* io)
{
    const MyStatus status = getStatus(io);
    const signed char flags = static_cast<signed char>((status.restore ? RestoreBit : 0) | (status.simulation ? SimulationBit : 0));
    QNodeData* record = flaggedRecord(QNodeData::NodeOutput, io, flags);
    QTreeWidgetItem* item = parent ? ui->treeRestored->addChildNode(parent, record, io->getIoName(), false, false, false)
                                   : ui->treeRestored->addRootNode(record, io->getIoName(), false, false, false);
    setIconLabel(item, ui->treeRestored, io);
    return item;
}

void MyRestoreForm::onLoadByIo()
{
    ui->treeRestored->deleteAll();
    for (int top = 0; top < m_sourceTree->topLevelItemCount(); ++top) {
        QTreeWidgetItem* group = m_sourceTree->topLevelItem(top);
        for (int i = 0; i < group->childCount(); ++i) {
            QBaseIo* io = nullptr;
            const QNodeData* record = restoreRecordOf(group->child(i));
            if (record && record->getData(&io))
                addShownIoRow(nullptr, io);
        }
    }
    // Once, on the texts shown; the user's later clicks keep the order.
    ui->treeRestored->sortItems(0, Qt::AscendingOrder);
}

void MyRestoreForm::onLoadByModule()
{
    ui->lineEdit->clear();
    ui->treeRestored->deleteAll();
    for (int top = 0; top < m_sourceTree->topLevelItemCount(); ++top) {
        QTreeWidgetItem* group = m_sourceTree->topLevelItem(top);
        const QNodeData* record = restoreRecordOf(group);
        if (!record)
            continue;
        QTreeWidgetItem* shown = nullptr;
        QBaseModule* module = nullptr;
        if (record->getData(&module)) {
            shown = ui->treeRestored->addRootNode(new QNodeData(QNodeData::NodeModule, module, QNodeData::ExtraNone),
                                                  QString(), false, false, false);
        } else {
            auto* title = new QNodeData(1, QNodeData::ExtraChar);
            title->setExtraData(static_cast<signed char>(MyTreeWidget::NodeTypeTitleVariables));
            shown = ui->treeRestored->addRootNode(
                title, MyTreeWidget::getTitleText(MyTreeWidget::NodeTypeTitleVariables), false, false, false);
        }
        for (int i = 0; i < group->childCount(); ++i) {
            QBaseIo* io = nullptr;
            const QNodeData* child = restoreRecordOf(group->child(i));
            if (child && child->getData(&io))
                addShownIoRow(shown, io);
        }
        shown->setExpanded(false);
    }
    // Module names are longer than the I/O names the list by name was fitted to.
    ui->treeRestored->resizeColumnToContents(0);
}

void MyRestoreForm::setIconLabel(QTreeWidgetItem* item, QTreeWidget* tree, QBaseIo* io)
{
    const MyStatus status = getStatus(io);
    const struct
    {
        int column;
        bool on;
        bool available;
        const char* unavailable;
    } cells[] = {
        {RestoreColumn, status.restore, io->isEnableForRestore(),
         QT_TR_NOOP("Restore not available for this item")},
        {SimulationColumn, status.simulation, io->isEnableForSimulation(),
         QT_TR_NOOP("Simulation not available for this item")},
    };
    for (const auto& cell : cells) {
        auto* label = new QLabel();
        label->setAlignment(Qt::AlignHCenter);
        label->setPixmap(flagPixmap(cell.on));
        if (!cell.available) {
            label->setEnabled(false);
            label->setToolTip(tr(cell.unavailable));
        }
        tree->setItemWidget(item, cell.column, label);
        item->setTextAlignment(cell.column, Qt::AlignCenter);
    }
}

void MyRestoreForm::on_treeRestored_itemClicked(QTreeWidgetItem* item, int column)
{
    QNodeData* record = restoreRecordOf(item);
    signed char flags = 0;
    if (column != RestoreColumn && column != SimulationColumn)
        return;
    if (!record || !record->getExtraData(flags))
        return;
    QBaseIo* io = nullptr;
    if (!record->getData(&io)) {
        qCritical() << "Unable to get QBaseIo from NodeData";
        return;
    }
    if (column == RestoreColumn ? !io->isEnableForRestore() : !io->isEnableForSimulation())
        return;
    const signed char bit = column == RestoreColumn ? RestoreBit : SimulationBit;
    const bool wasSet = flags & bit;
    record->setExtraData(static_cast<signed char>(flags ^ bit));
    if (auto* label = qobject_cast<QLabel*>(ui->treeRestored->itemWidget(item, column)))
        label->setPixmap(flagPixmap(!wasSet));
    setStatus(io, !wasSet, column);
}

void MyRestoreForm::applyFilter(QTreeWidget* tree, QString text)
{
    text = text.toLower();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        QBaseIo* io = nullptr;
        const QNodeData* record = restoreRecordOf(item);
        const bool shown = record && record->getData(&io) && io->getIoName().toLower().contains(text);
        item->setHidden(!shown);
    }
}

void MyRestoreForm::on_lineEdit_textEdited(const QString& text)
{
    onLoadByIo();
    ui->byName->setChecked(true);
    applyFilter(ui->treeRestored, text);
}

void MyRestoreForm::on_byName_clicked()
{
    onLoadByIo();
}

void MyRestoreForm::on_byModule_clicked()
{
    onLoadByModule();
}

void MyRestoreForm::addStatus(QBaseIo* io)
{
    MyStatus status;
    status.simulation = io->isSimulation();
    status.restore = io->isRestored();
    m_statuses.insert(io, status);
}

MyRestoreForm::MyStatus MyRestoreForm::getStatus(QBaseIo* io) const
{
    return m_statuses.value(io);
}

void MyRestoreForm::setStatus(QBaseIo* io, bool value, int column)
{
    auto found = m_statuses.find(io);
    if (found == m_statuses.end())
        return;
    if (column == RestoreColumn)
        found->restore = value;
    else if (column == SimulationColumn)
        found->simulation = value;
}

void MyRestoreForm::accept()
{
    if (ui) {
        QTreeWidget* tree = ui->treeRestored;
        const auto write = [this](QTreeWidgetItem* item) {
            const QNodeData* record = restoreRecordOf(item);
            if (!record)
                return;
            if (record->getNodeType() == QNodeData::NodeModule) {
                qDebug() << "We are on main node's module, skip";
                return;
            }
            QBaseIo* io = nullptr;
            if (!record->getData(&io) || !m_statuses.contains(io))
                return;
            const MyStatus status = m_statuses.value(io);
            if (io->isEnableForRestore())
                io->setRestored(status.restore);
            if (io->isEnableForSimulation())
                io->setSimulation(status.simulation);
        };
        // Hidden rows and rows under collapsed modules count too.
        for (int top = 0; top < tree->topLevelItemCount(); ++top) {
            QTreeWidgetItem* item = tree->topLevelItem(top);
            write(item);
            for (int i = 0; i < item->childCount(); ++i)
                write(item->child(i));
        }
    }
    QDialog::accept();
}
