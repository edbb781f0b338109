// Where-used search tabs, selection of a search result in the trees, the tag
// mode and the two display switches of triggered inputs.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/search/mysearchform.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "core/project/mywhereusedsearch.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/myiconcache.h"

#include <QAction>
#include <QDebug>
#include <QMenu>
#include <QSet>
#include <QTabWidget>

#include <memory>


namespace mainwindowsearch {

bool isInputTreeType(qint32 type)
{
    switch (type) {
    case 3: case 9: case 15: case 16: case 24: case 26:
        return true;
    default:
        return false;
    }
}

bool isOutputTreeType(qint32 type)
{
    switch (type) {
    case 4: case 5: case 6: case 11: case 12: case 13: case 20: case 29: case 31:
        return true;
    default:
        return false;
    }
}

// The node record an action of a tree menu carries; null for anything else.
QNodeData* nodeOfAction(QObject* sender)
{
    auto* action = qobject_cast<QAction*>(sender);
    return action ? action->data().value<QNodeData*>() : nullptr;
}

} // namespace mainwindowsearch

QNodeData* MainWindow::searchedNodeAt(int index) const
{
    auto* form = qobject_cast<MySearchForm*>(ui->tabWidgetSearch->widget(index));
    return form ? form->getNodeData() : nullptr;
}

void MainWindow::labelSearchTab(int index, const QNodeData& node)
{
    const QString text = node.getNodeText(m_settings.getSerialHexa(), m_settings.getShowLocaleAddress(), false);
    ui->tabWidgetSearch->setTabIcon(index, MyIconCache::icon(MyTreeWidget::getQNodeDataIconName(node, false)));
    ui->tabWidgetSearch->setTabText(index, text);
    ui->tabWidgetSearch->setTabToolTip(index, text);
}

bool MainWindow::addSearchTab(MySearchForm* form)
{
    if (!form->getIsValidSearch()) {
        form->disconnect(this);
        disconnect(form);
        form->deleteLater();
        return false;
    }
    form->setButtonBoxVisible(false);
    connect(form, &MySearchForm::selectedLink, this, &MainWindow::cb_highlightItemInTree);
    form->setWindowFlags(Qt::Widget);
    const int index = ui->tabWidgetSearch->addTab(form, QString());
    if (const QNodeData* node = form->getNodeData()) {
        labelSearchTab(index, *node);
    } else {
        const QString text = QBaseLinkDefs::getActionTextGeneric(form->getLinkAction());
        ui->tabWidgetSearch->setTabIcon(index,
                                        MyIconCache::icon(MyTreeWidget::getTitleIconName(MyTreeWidget::NodeTypeOutputList)));
        ui->tabWidgetSearch->setTabText(index, text);
        ui->tabWidgetSearch->setTabToolTip(index, text);
    }
    ui->tabWidgetSearch->setCurrentIndex(index);
    form->show();
    ui->tabWidgetSearch->show();
    adjustHouseColumnSplitterRatios();
    return true;
}

void MainWindow::showSearchWidgetForData(QNodeData* node, bool moduleOfNode)
{
    if (!node)
        return;
    std::unique_ptr<QNodeData> moduleNode;
    QBaseIo* io = nullptr;
    if (moduleOfNode && node->getDataType() == QNodeData::DataIo && node->getData(&io) && io->getModule()) {
        moduleNode.reset(getModuleNodeData(*node));
        if (moduleNode)
            node = moduleNode.get();
    }
    for (int i = 0; i < ui->tabWidgetSearch->count(); ++i) {
        const QNodeData* searched = searchedNodeAt(i);
        if (searched && *searched == *node) {
            ui->tabWidgetSearch->setCurrentIndex(i);
            return;
        }
    }
    // The form keeps its own copy: the module record made above goes with this call.
    addSearchTab(new MySearchForm(this, node, m_obx));
}

void MainWindow::showSearchWidgetForCommand(QBaseLinkDefs::EnumCommand command)
{
    for (int i = 0; i < ui->tabWidgetSearch->count(); ++i) {
        auto* form = qobject_cast<MySearchForm*>(ui->tabWidgetSearch->widget(i));
        if (form && !form->getNodeData() && form->getLinkAction() == command) {
            ui->tabWidgetSearch->setCurrentIndex(i);
            return;
        }
    }
    addSearchTab(new MySearchForm(this, command, m_obx));
}

bool MainWindow::searchItemNode(QTreeWidgetItem* item, bool moduleOfNode)
{
    QNodeData* node = item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
    if (!node)
        return false;
    showSearchWidgetForData(node, moduleOfNode);
    return true;
}

void MainWindow::cb_searchNode()
{
    if (QNodeData* node = mainwindowsearch::nodeOfAction(sender()))
        showSearchWidgetForData(node, false);
}

void MainWindow::cb_searchNodeModule()
{
    if (QNodeData* node = mainwindowsearch::nodeOfAction(sender()))
        showSearchWidgetForData(node, true);
}

void MainWindow::on_tabWidgetSearch_tabCloseRequested(int index)
{
    if (sender() != ui->tabWidgetSearch) {
        qDebug() << "Error: Sender is not a QTabWidget";
        return;
    }
    // Deleting the page removes its tab.
    delete ui->tabWidgetSearch->widget(index);
    if (ui->tabWidgetSearch->count() == 0)
        ui->tabWidgetSearch->hide();
}

bool MainWindow::searchedObjectExists(const QNodeData& node)
{
    // Only pointers are compared: the object may have been freed already.
    switch (node.getDataType()) {
    case QNodeData::DataModule: {
        QBaseModule* module = nullptr;
        node.getData(&module);
        return m_obx->getModuleFromAddress(node.getModuleAbsoluteAdr()) == module
               || m_obx->getModuleList().contains(module);
    }
    case QNodeData::DataIo: {
        QBaseIo* io = nullptr;
        node.getData(&io);
        const QBaseModule* module = m_obx->getModuleFromAddress(node.getModuleAbsoluteAdr());
        if (!module)
            return false;
        // An I/O removed from a module that stays (a DMX output) is gone too.
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            if (module->getIo(i) == io)
                return true;
        }
        return module->getFlattenedDynamicIos().contains(io);
    }
    case QNodeData::DataZone: {
        QZoneObj* zone = nullptr;
        node.getData(&zone);
        for (const QZoneObj* held : m_obx->getZoneList()) {
            if (held == zone)
                return true;
        }
        return false;
    }
    case QNodeData::DataMemo: {
        QMemoObj* memo = nullptr;
        node.getData(&memo);
        return m_obx->getMemoList().contains(memo);
    }
    case QNodeData::DataVariable: {
        QVarObj* variable = nullptr;
        node.getData(&variable);
        return m_obx->getVariableList().contains(variable);
    }
    // Scenes, system variables and notifications are looked for in the
    // project too: the trees leave out what the room filter hides.
    case QNodeData::DataScene: {
        QAmbScene* scene = nullptr;
        node.getData(&scene);
        return m_obx->getAllScenes().contains(scene);
    }
    case QNodeData::DataSystemVariable: {
        QVarSysObj* varSys = nullptr;
        node.getData(&varSys);
        return m_obx->getVariableSysList().contains(varSys);
    }
    case QNodeData::DataCloudNotification: {
        MyCloudNotificationObj* notification = nullptr;
        node.getData(&notification);
        return m_obx->getCloudNotifs().contains(notification);
    }
    default:
        return ui->inputTree->findItemWithQNodeData(&node) || ui->outputTree->findItemWithQNodeData(&node);
    }
}

void MainWindow::rerunSearchTabs()
{
    // No page, nothing to search: a change costs no walk over the project.
    if (ui->tabWidgetSearch->count() == 0) {
        ui->tabWidgetSearch->hide();
        return;
    }
    // Pages whose object is gone go first; the I/Os the others search are
    // indexed in one walk over the project.
    QSet<const QBaseIo*> ios;
    for (int i = ui->tabWidgetSearch->count() - 1; i >= 0; --i) {
        auto* form = qobject_cast<MySearchForm*>(ui->tabWidgetSearch->widget(i));
        const QNodeData* node = form ? form->getNodeData() : nullptr;
        if (!node || form->getLinkAction() != QBaseLinkDefs::CMDNOACTION)
            continue;
        if (!searchedObjectExists(*node)) {
            delete form;
            continue;
        }
        QBaseIo* io = nullptr;
        QBaseModule* module = nullptr;
        if (node->getData(&io))
            ios.insert(io);
        else if (node->getData(&module))
            ios.unite(MyWhereUsedIndex::ioSetOf(*module));
    }
    // Only node pages read the index; command pages search by themselves.
    std::unique_ptr<const MyWhereUsedIndex> index;
    if (!ios.isEmpty())
        index = std::make_unique<const MyWhereUsedIndex>(*m_obx, ios);
    for (int i = 0; i < ui->tabWidgetSearch->count(); ++i) {
        auto* form = qobject_cast<MySearchForm*>(ui->tabWidgetSearch->widget(i));
        if (!form)
            continue;
        if (form->getLinkAction() != QBaseLinkDefs::CMDNOACTION) {
            form->performSearch(QBaseLinkDefs::CMDNOACTION, true);
        } else if (const QNodeData* node = form->getNodeData()) {
            form->setSearchIndex(index.get());
            form->performSearch(nullptr, true);
            form->setSearchIndex(nullptr);
            labelSearchTab(i, *node);
        }
    }
    if (ui->tabWidgetSearch->count() == 0)
        ui->tabWidgetSearch->hide();
}

void MainWindow::cb_highlightItemInTree(QNodeData* node)
{
    long long id = 0;
    if (!node || !node->isValid() || !node->getData(&id))
        return;
    const qint32 type = node->getNodeType();
    if (type == QNodeData::NodeNone)
        return;
    MyTreeWidget* tree = nullptr;
    MyTreeWidget* other = nullptr;
    const char* notFound = nullptr;
    if (mainwindowsearch::isInputTreeType(type)) {
        tree = ui->inputTree;
        other = ui->outputTree;
        notFound = "Unable to find the search result in inputTree !";
    } else if (mainwindowsearch::isOutputTreeType(type)) {
        tree = ui->outputTree;
        other = ui->inputTree;
        notFound = "Unable to find the search result in outputTree !";
    } else {
        qDebug() << "Error Qnode net handeled" << type;
        return;
    }
    const auto nodeType = QNodeData::EnumNodeType(type);
    QTreeWidgetItem* item = tree->findTreewidgetItem(nodeType, id);
    if (!item) {
        // The house: the room filter goes and the trees show everything.
        ui->roomTree->setCurrentItem(ui->roomTree->topLevelItem(0));
        if (m_roomFilter != 0) {
            setRoomFilter(0);
            drawTrees(0, 0);
        }
        item = tree->findTreewidgetItem(nodeType, id);
    }
    if (!item) {
        qWarning() << notFound;
        return;
    }
    other->setCurrentItem(nullptr);
    tree->setCurrentItem(item);
    tree->setFocus();
}

void MainWindow::cb_action_jumpToNode()
{
    if (QNodeData* node = mainwindowsearch::nodeOfAction(sender()))
        cb_highlightItemInTree(node);
}

void MainWindow::on_actionTag_triggered_inputs_toggled(bool on)
{
    m_tagMode = on;
    qInfo() << "Tag triggered is now" << on;
}

void MainWindow::cb_actionTag_triggered_inputs_customContextMenuRequested(const QPoint& pos)
{
    auto* button = qobject_cast<QWidget*>(sender());
    if (!button)
        return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menuTagHelp"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* help = menu->addAction(MyIconCache::icon(QStringLiteral(":/PrgIcons/QuestionIco")), tr("Help"));
    help->setIconVisibleInMenu(true);
    help->setData(int(MyDocsHelper::TagInput));
    connect(help, &QAction::triggered, &m_docsHelper, &MyDocsHelper::cb_requestDoc_actionTriggered);
    menu->popup(button->mapToGlobal(pos));
}

void MainWindow::on_actionHighlight_triggered_inputs_toggled(bool on)
{
    m_settings.setHighlightInput(on);
}

void MainWindow::on_actionExclude_movement_detector_toggled(bool on)
{
    m_settings.setExcludeDetector(on);
}

void MainWindow::on_actionTreeWidgetSearch_triggered()
{
    // A debugging entry kept in the menu; it does nothing.
}
