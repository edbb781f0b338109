// What the trees show without changing the project: expansion of nodes, kept
// for the next redraw, the room filter and the display choices.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qzoneobj.h"
#include "gui/trees/mytreewidget.h"
#include "core/foundation/mylogrepeats.h"

namespace mainwindowexpand {

// Node types of the room tree: a floor or room, and the house at its root.
constexpr qint32 roomNodeType = 23;
constexpr qint32 houseNodeType = 30;
// The input tree's on-change node, which shows an I/O.
constexpr qint32 onChangeNodeType = 26;

constexpr MyTreeWidget::NodeType usefulInputTitles[] = {
    MyTreeWidget::NodeTypeTitleInputs,         MyTreeWidget::NodeTypeTitleClocks,
    MyTreeWidget::NodeTypeTitleTempSensors,    MyTreeWidget::NodeTypeTitleRemoteControls,
    MyTreeWidget::NodeTypeTitleSensors,
};
constexpr MyTreeWidget::NodeType usefulOutputTitles[] = {
    MyTreeWidget::NodeTypeTitleOutputs,    MyTreeWidget::NodeTypeTitleGroups,
    MyTreeWidget::NodeTypeTitleVariables,  MyTreeWidget::NodeTypeTitleAtmospheres,
    MyTreeWidget::NodeTypeTitleZones,      MyTreeWidget::NodeTypeTitleInterfaceOutputs,
};

QNodeData* recordOf(const QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    const QVariant value = item->data(0, MyTreeWidget::NodeDataRole);
    return value.canConvert<QNodeData*>() ? value.value<QNodeData*>() : nullptr;
}

// Sets the flag of the object the record yields; nothing when it yields none.
template<typename Object> void setExpandOf(const QNodeData& node, bool expanded)
{
    Object* object = nullptr;
    if (node.getData(&object))
        object->setExpand(expanded);
}

} // namespace mainwindowexpand

void MainWindow::on_actionExpand_all_nodes_triggered()
{
    ui->outputTree->expandAll();
    ui->inputTree->expandAll();
    ui->roomTree->expandAll();
}

void MainWindow::on_actionCollapse_all_nodes_triggered()
{
    ui->outputTree->collapseAll();
    ui->inputTree->collapseAll();
    ui->roomTree->collapseAll();
}

void MainWindow::on_actionExpand_useful_nodes_triggered()
{
    using namespace mainwindowexpand;
    ui->roomTree->expandAll();
    for (MyTreeWidget::NodeType kind : usefulInputTitles) {
        if (QTreeWidgetItem* title = ui->inputTree->findTitleItem(kind))
            title->setExpanded(true);
    }
    for (MyTreeWidget::NodeType kind : usefulOutputTitles) {
        if (QTreeWidgetItem* title = ui->outputTree->findTitleItem(kind))
            title->setExpanded(true);
    }
}

void MainWindow::recordTreeExpansion(QTreeWidgetItem* item, bool expanded, bool inputTree)
{
    using namespace mainwindowexpand;
    const QNodeData* node = recordOf(item);
    if (!node)
        return;
    const qint32 nodeType = node->getNodeType();
    // Title nodes, from either tree; the object flags live in the objects and
    // do not mark the project.
    signed char title = 0;
    if (nodeType == 1) {
        if (node->getExtraData(title) && m_titleExpanded.contains(title))
            m_titleExpanded.insert(title, expanded);
        return;
    }
    if (nodeType == QNodeData::NodeModule) {
        setExpandOf<QBaseModule>(*node, expanded);
        return;
    }
    if (inputTree) {
        switch (nodeType) {
        case QNodeData::NodeInput:
        case QNodeData::NodeTempSensor:
        case QNodeData::NodeIrInput:
        case onChangeNodeType:
            setExpandOf<QBaseIo>(*node, expanded);
            return;
        case QNodeData::NodeClock:
            setExpandOf<QHorlObj>(*node, expanded);
            return;
        case QNodeData::NodePeriodic:
            setExpandOf<QPeriodicObj>(*node, expanded);
            return;
        default:
            return;
        }
    }
    switch (nodeType) {
    case QNodeData::NodeMemo:
    case QNodeData::NodeFollowMemo:
        setExpandOf<QMemoObj>(*node, expanded);
        return;
    case QNodeData::NodeAmbGroup:
        setExpandOf<QAmbGroupObj>(*node, expanded);
        return;
    case QNodeData::NodeZone:
        setExpandOf<QZoneObj>(*node, expanded);
        return;
    default:
        return;
    }
}

void MainWindow::on_inputTree_itemExpanded(QTreeWidgetItem* item)
{
    recordTreeExpansion(item, true, true);
}

void MainWindow::on_inputTree_itemCollapsed(QTreeWidgetItem* item)
{
    recordTreeExpansion(item, false, true);
}

void MainWindow::on_outputTree_itemExpanded(QTreeWidgetItem* item)
{
    recordTreeExpansion(item, true, false);
}

void MainWindow::on_outputTree_itemCollapsed(QTreeWidgetItem* item)
{
    recordTreeExpansion(item, false, false);
}

void MainWindow::on_roomTree_itemSelectionChanged()
{
    using namespace mainwindowexpand;
    QTreeWidgetItem* item = ui->roomTree->currentItem();
    if (!item)
        return;
    const QNodeData* node = recordOf(item);
    if (!node) {
        MY_LOG_REPEATS(QtDebugMsg, "mainwindowexpand Error no QNodeData", QStringLiteral("Error no QNodeData"));
        return;
    }
    switch (node->getNodeType()) {
    case roomNodeType: {
        MyRoomObject* room = nullptr;
        if (node->getData(&room))
            applyRoomFilter(quint32(room->getRoomId()));
        return;
    }
    case houseNodeType:
        applyRoomFilter(0);
        return;
    default:
        qDebug().noquote() << QStringLiteral("bad type selected in roomTree ") + QString::number(node->getNodeType());
        return;
    }
}

void MainWindow::applyRoomFilter(quint32 filter)
{
    const bool drawn = m_selectingDrawnRoom && filter == m_roomFilter;
    m_roomFilter = filter;
    if (!drawn)
        drawTrees(0, 0);
}

void MainWindow::redrawForDisplayOption()
{
    if (!m_restoringDisplayOptions)
        drawTrees(0, 0);
}

void MainWindow::on_actionSortVariables_toggled(bool checked)
{
    m_settings.setSortVariables(checked);
    redrawForDisplayOption();
}

void MainWindow::on_actionSortMemos_toggled(bool checked)
{
    m_settings.setSortMemos(checked);
    redrawForDisplayOption();
}

void MainWindow::on_actionSerialHexa_toggled(bool checked)
{
    m_settings.setSerialHexa(checked);
    redrawForDisplayOption();
}

void MainWindow::on_actionShowLocaleAddress_toggled(bool checked)
{
    m_settings.setShowLocaleAddress(checked);
    redrawForDisplayOption();
}
