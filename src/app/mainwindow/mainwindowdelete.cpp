// Deleting and renaming from the trees: one rule engine decides per node type
// whether an object may go, refuses with a box and a where-used tab while
// something uses it, and removes it with whatever hangs on it; renaming asks
// for the new name and rebuilds the view that shows it.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/transfer/mymultimasterwidget.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qtempio.h"
#include "core/io/qtextinputio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/myinputcheckdialog.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mywindowtitle.h"

#include <QInputDialog>

namespace mainwindowdelete {

using Node = QNodeData::EnumNodeType;

// Node types that the switches compare by number, next to the named ones of QNodeData.
// deleteTreeItem handles 24 and 26, renameNode handles 23 and 30, so a changed value silently
// moves that node type to another case.
constexpr qint32 FollowerNode = 24;
constexpr qint32 OnChangeNode = 26;
constexpr qint32 RoomNode = 23;
constexpr qint32 HouseNode = 30;

// Gives null both for a missing item and for an item whose data holds no record, as an unset
// QVariant yields a null pointer. Callers therefore need just one null test.
QNodeData* recordOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

// The menu action carries the record of the node it was opened on. A sender that is null or not a
// QAction gives null, which the slots test before they go on.
QNodeData* nodeOf(QObject* sender)
{
    const auto* action = qobject_cast<QAction*>(sender);
    return action ? action->data().value<QNodeData*>() : nullptr;
}

// Trees look nodes up by a number, and for project objects that number is the object's address. A
// null pointer gives 0, which the follower case of deleteTreeItem relies on to tell that there is
// no memo.
long long idOf(const void* object)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(object));
}

// Leaves %1 in place for the caller to fill with arg(): for an object named Lamp the box starts
// with "Lamp is used in links!". The context "MainWindow" is spelled out because a free function
// has no tr() of its own, and translations are looked up by context.
QString usedInLinks()
{
    return QCoreApplication::translate("MainWindow", "%1 is used in links!\nPlease delete link first");
}

// Takes the zone out of the project's table, where it is keyed by its
// address; false, nothing taken, when the table holds another object there.
bool takeZone(MyObxManager& project, QZoneObj* zone)
{
    // Taken by reference, so that the erase below changes the project's own table and not a copy.
    auto& zones = project.getZoneList();
    const auto it = zones.find(zone->getAbsAddr());
    // Both the key and the stored pointer must match. If address 5 holds zone A and zone B also
    // reports 5, taking B finds A, returns false and leaves A in the table; the callers then do
    // not destroy B either.
    if (it == zones.end() || it.value() != zone)
        return false;
    zones.erase(it);
    return true;
}

// The name typed in the rename dialog; empty when emptied or cancelled.
QString askName(QWidget* parent, const QString& current)
{
    // The dialog lives on the stack and its text is read before the function returns. Cancelling
    // and confirming an empty text give the same empty result, so callers treat both as "keep the
    // old name" and no object can be renamed to nothing here.
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("renameDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("MainWindow", "Rename item"));
    dialog.setLabelText(QCoreApplication::translate("MainWindow", "New name:"));
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(current);
    MyWindowTitle::fitBySize(dialog);
    if (MyMessageBoxQuestion::current().exec(&dialog) != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

// I/O types whose name "Also apply to input" is meant for.
bool copiesNameToLed(QBaseIoDefs::TypeIo type)
{
    // Matched on the plain number of the type: 15 gives true, 16 falls to the default and gives
    // false. The list must be extended by hand for a further type.
    switch (int(type)) {
    case 1:
    case 2:
    case 10:
    case 15:
    case 20:
    case 53:
    case 60:
        return true;
    default:
        return false;
    }
}

} // namespace mainwindowdelete

// ---- Deleting ----------------------------------------------------------------

void MainWindow::refuseInUse(const QString& text, const QNodeData& node, bool searchTab)
{
    // The box comes first and the where-used tab after it. The record is passed on by reference,
    // so it must still exist when the box is closed; callers therefore refuse before they delete
    // anything from the tree.
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, tr("Delete Impossible"), text,
                                     MyUserQuestion::Ok);
    // The tab is opened through a callback that may be unset; then the refusal consists of the box
    // alone.
    if (searchTab && m_whereUsedTab)
        m_whereUsedTab(node);
}

// Shared last step of the deletions in deleteTreeItem: it drops the node and marks the project as
// changed. The item, and with it the record the caller was working from, must not be used
// afterwards.
void MainWindow::removeNode(MyTreeWidget* tree, QTreeWidgetItem* item)
{
    // The selection moves up before the item is deleted, so the current item is never the one
    // being destroyed. For the first item there is nothing above, and Qt then simply has no
    // current item.
    tree->setCurrentItem(tree->itemAbove(item));
    tree->deleteItem(item);
    m_obx->setModified(true);
}

// Finds the node again by type and id, because a redraw replaces the items and any pointer kept
// from before it is stale. When nothing matches, the current item is left as it is.
void MainWindow::makeCurrent(MyTreeWidget* tree, qint32 nodeType, long long id)
{
    QTreeWidgetItem* item = nullptr;
    // The house is recognised by its place, the first top-level item, and by its type; the id
    // plays no part. An empty tree gives a null top, a null record and so no item.
    if (nodeType == mainwindowdelete::HouseNode) {
        QTreeWidgetItem* top = tree->topLevelItem(0);
        const QNodeData* record = mainwindowdelete::recordOf(top);
        item = record && record->getNodeType() == nodeType ? top : nullptr;
    } else {
        item = tree->findTreewidgetItem(QNodeData::EnumNodeType(nodeType), id);
    }
    if (item)
        tree->setCurrentItem(item);
}

// Each case follows one pattern: read the object from the record, refuse while something uses it,
// detach it from the project, then drop the node. False means refused or not possible. True means
// the request was dealt with, which is not proof that the node is gone: a clock or periodic event
// that still has links stays in place and also gives true.
bool MainWindow::deleteTreeItem(MyTreeWidget* tree, QTreeWidgetItem* item)
{
    using namespace mainwindowdelete;
    if (!tree) {
        MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Given tree is null", QStringLiteral("Given tree is null"));
        return false;
    }
    if (!item) {
        MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Given item is null for tree",
            QStringLiteral("Given item is null for tree"));
        return false;
    }
    QNodeData* node = recordOf(item);
    if (!node)
        return false;

    // The record belongs to the item, so in every case whatever is needed from it is read before
    // removeNode.
    switch (node->getNodeType()) {
    case QNodeData::NodeOutput: {
        QBaseIo* io = nullptr;
        if (!node->getData(&io)) {
            MY_LOG_REPEATS(QtDebugMsg, "mainwindowdelete QBaseIoNotFound", QStringLiteral(" QBaseIoNotFound"));
            return false;
        }
        const QBaseModule* module = io->getModule();
        // A missing module is turned into -1, so that it fails the type test below in the same way
        // as a module of another type.
        const int moduleType = module ? int(module->getModuleType()) : -1;
        // Only outputs of these two module types can be deleted one by one; any other output is
        // refused with a log entry and no box.
        if (moduleType != QBaseModuleDefs::XLUXA01 && moduleType != QBaseModuleDefs::XLUXA02) {
            MY_LOG_REPEATS(QtDebugMsg, "mainwindowdelete Io cannot be delete with delete",
                QStringLiteral("Io cannot be delete with delete key or contextmenu"));
            return false;
        }
        // Tested before the output is taken off the screens, so a refusal leaves the project
        // exactly as it was.
        if (m_obx->isIoUsed(io)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Error Io is used in application",
                QStringLiteral("Error Io is used in application"));
            refuseInUse(usedInLinks().arg(io->getIoName()), *node, true);
            return false;
        }
        // The caller takes the output out of its module and redraws.
        m_obx->deleteFromScreen(io);
        // The node is still in the tree and the project is not yet marked as changed: unlike the
        // other cases this one does not call removeNode. removeOutputNode finishes the work when
        // it sees true.
        return true;
    }
    case QNodeData::NodeMemo:
    case QNodeData::NodeFollowMemo: {
        QMemoObj* memo = nullptr;
        if (!node->getData(&memo)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Error Memo is NULL", QStringLiteral("Error : Memo is NULL"));
            return false;
        }
        // Stays empty as long as nothing stands in the way. The tests run in the order links,
        // conditions, follower and the first hit wins, so a memo used in both a link and a
        // condition is reported for the link first and for the condition on the next attempt.
        QString refusal;
        if (!m_obx->searchAllLinksWithMemo(memo).isEmpty())
            refusal = usedInLinks();
        else if (!m_obx->searchMemoInCondition(memo).isEmpty())
            refusal = tr("%1 is used in conditions!\nPlease delete condition first");
        else if (m_obx->getBaseIoFollowed(memo))
            refusal = tr("%1 is used in a follower!\nPlease delete follower first");
        if (!refusal.isEmpty()) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Error Memo is used in application",
                QStringLiteral("Error Memo is used in application"));
            // The %1 of whichever text was chosen is filled here, so each of the texts above must
            // contain exactly that one placeholder.
            refuseInUse(refusal.arg(memo->getName()), *node, true);
            return false;
        }
        // Read now because the memo is taken apart in the next lines, while the answer is needed
        // only after its node has gone.
        const bool hardware = !memo->getHardwareGroup().isEmpty();
        m_obx->deleteFromScreen(memo);
        memo->deleteIo();
        m_obx->getMemoList().removeOne(memo);
        removeNode(tree, item);
        // Removing a memo that belonged to a hardware group affects the grouping, so the groups
        // are cleared for all memos and then built again from those left. The clearing has to come
        // first. The tree is refreshed afterwards to show the new grouping; memos without a group
        // skip all this.
        if (hardware) {
            m_obx->clearHwGroupForAllMemos();
            m_obx->applyHwGroupForAllMemos();
            tree->refresh(m_pcActive, m_settings.getSerialHexa(), m_settings.getShowLocaleAddress());
        }
        return true;
    }
    case QNodeData::NodeScene: {
        QAmbScene* scene = nullptr;
        if (!node->getData(&scene)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Unable to get scene associated to",
                QStringLiteral("Unable to get scene associated to this item"));
            return false;
        }
        // Empty means the scene may go. Links are looked at before conditions, and just the first
        // reason found is shown.
        QString refusal;
        if (!m_obx->searchAllLinksWithAmbScene(scene).isEmpty())
            refusal = usedInLinks();
        else if (!m_obx->searchSceneInCondition(scene).isEmpty())
            refusal = tr("%1 is used in conditions!\nPlease delete these conditions first.");
        if (!refusal.isEmpty()) {
            MY_LOG_REPEATS(QtDebugMsg, "mainwindowdelete Error Scene is used in links",
                QStringLiteral("Error Scene is used in links"));
            refuseInUse(refusal.arg(scene->getName()), *node, true);
            return false;
        }
        m_obx->deleteFromScreen(scene);
        // The group owns the list the scene sits in, so the removal has to go through it; without
        // a group the node stays.
        QAmbGroupObj* group = scene->getParentAmbianceGroup();
        if (!group) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowdelete Unable to get group associated").noquote()
                << "Unable to get group associated to this scene" << scene->getName();
            return false;
        }
        // The node goes only when the group confirms that it let go of the scene, which keeps the
        // tree in step with the group.
        if (group->deleteScene(scene))
            removeNode(tree, item);
        return true;
    }
    case QNodeData::NodeAmbGroup: {
        QAmbGroupObj* group = nullptr;
        if (!node->getData(&group)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Error ambiance group is null",
                QStringLiteral("Error ambiance group is null"));
            return false;
        }
        // A group has to be emptied scene by scene first, so that each scene passes its own check
        // for links and conditions. One remaining scene is enough to refuse, with a log entry but
        // no box.
        if (group->getAmbianceCount() > 0) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Warning still scene in group",
                QStringLiteral("Warning still scene in group"));
            return false;
        }
        m_obx->getAmbGroupList().removeOne(group);
        removeNode(tree, item);
        // Destroyed last, when neither the project's list nor the tree holds the pointer any more.
        delete group;
        return true;
    }
    case QNodeData::NodeVariable: {
        QVarObj* variable = nullptr;
        if (!node->getData(&variable)) {
            MY_LOG_REPEATS(
                QtWarningMsg, "mainwindowdelete Error Variable is NULL", QStringLiteral("Error : Variable is NULL"));
            return false;
        }
        // One query covers all uses of a variable, so there is a single refusal text here, unlike
        // for memos and scenes.
        if (m_obx->varIsUsedInObx(variable)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Error variable is used in application",
                QStringLiteral("Error variable is used in application"));
            refuseInUse(usedInLinks().arg(variable->getName(false)), *node, true);
            return false;
        }
        m_obx->deleteFromScreen(variable);
        // A variable can have a second node, in the input tree, for its on-change event. It is
        // found by the variable's address and must go too, or it would go on showing a variable
        // that the project no longer lists. The input tree is refreshed only when such a node was
        // there.
        if (QTreeWidgetItem* onChange = ui->inputTree->findTreewidgetItem(Node(OnChangeNode), idOf(variable))) {
            ui->inputTree->deleteItem(onChange);
            ui->inputTree->refresh(m_pcActive, m_settings.getSerialHexa(), m_settings.getShowLocaleAddress());
        }
        m_obx->getVariableList().removeOne(variable);
        removeNode(tree, item);
        return true;
    }
    case QNodeData::NodeClock: {
        QHorlObj* clock = nullptr;
        if (!node->getData(&clock)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Horloge Node Data not found",
                QStringLiteral("Horloge Node Data not found"));
            return false;
        }
        // System clocks are fixed parts of the project; renameNode turns them away by the same
        // test.
        if (clock->isSystem()) {
            MY_LOG_REPEATS(
                QtInfoMsg, "mainwindowdelete Cannot delete system clock", QStringLiteral("Cannot delete system clock"));
            return false;
        }
        // Leaves the clock, its node and the project untouched, without a box, until its links
        // have been deleted.
        if (clock->getLinkCount() > 0)
            return true;
        // Remembered before the list changes, since it decides two things: whether the clock is
        // taken out of the layouts and the list, and whether it is destroyed at the end. A clock
        // that the project does not hold loses its node and nothing else.
        const bool owned = m_obx->getClockList().contains(clock);
        if (owned) {
            m_obx->deleteFromClockLayouts(clock);
            m_obx->getClockList().removeOne(clock);
        }
        removeNode(tree, item);
        // Comes after removeNode, so the tree never shows a node whose clock is already destroyed.
        if (owned)
            delete clock;
        return true;
    }
    case QNodeData::NodeLink: {
        QBaseLink* link = nullptr;
        if (!node->getData(&link)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Baselink not found", QStringLiteral("Baselink not found"));
            return false;
        }
        // The place of the link in the tree is checked before anything is deleted: it needs a
        // parent with a record, and a parent of type NodeInput must really hold an I/O. If one of
        // these fails, link and node both stay.
        QTreeWidgetItem* parent = item->parent();
        if (!parent) {
            MY_LOG_REPEATS(
                QtWarningMsg, "mainwindowdelete Parent of link not found", QStringLiteral("Parent of link not found"));
            return false;
        }
        const QNodeData* parentRecord = recordOf(parent);
        if (!parentRecord) {
            MY_LOG_REPEATS(
                QtWarningMsg, "mainwindowdelete Data of parent not found", QStringLiteral("Data of parent not found"));
            return false;
        }
        QBaseIo* input = nullptr;
        if (parentRecord->getNodeType() == QNodeData::NodeInput && !parentRecord->getData(&input)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete dataio not found", QStringLiteral("dataio not found"));
            return false;
        }
        // deleteLink still reads the record, so it must run before removeNode. When it returns
        // false the node stays, because the link still exists.
        if (deleteLink(node))
            removeNode(tree, item);
        return true;
    }
    case QNodeData::NodeRegulationLink: {
        QRegulationLink* link = nullptr;
        if (!node->getData(&link)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete RegulLink not found", QStringLiteral("RegulLink not found"));
            return false;
        }
        // Same order as for ordinary links: the record is used first and the node dropped only on
        // success.
        if (deleteRegulationLink(node))
            removeNode(tree, item);
        return true;
    }
    case QNodeData::NodePeriodic: {
        QPeriodicObj* periodic = nullptr;
        if (!node->getData(&periodic)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Periodic Node Data not found",
                QStringLiteral("Periodic Node Data not found"));
            return false;
        }
        // An event with links is left alone, as with clocks; its links have to go first.
        if (periodic->getLinkCount() > 0)
            return true;
        // Only an event the project held is destroyed: one it does not own
        // may still be someone else's.
        const bool owned = m_obx->getPeriodicList().removeOne(periodic);
        removeNode(tree, item);
        if (owned)
            delete periodic;
        return true;
    }
    case QNodeData::NodeZone: {
        QZoneObj* zone = nullptr;
        if (!node->getData(&zone)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Error Zone is NULL", QStringLiteral("Error : Zone is NULL"));
            return false;
        }
        // Links are the one use that blocks a zone; its place on the screens does not, as it is
        // simply removed from them below.
        if (!m_obx->searchAllLinksWithTempZone(zone).isEmpty()) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Error Zone is used in application",
                QStringLiteral("Error Zone is used in application"));
            refuseInUse(usedInLinks().arg(zone->getName()), *node, true);
            return false;
        }
        m_obx->deleteFromScreen(zone);
        // Must come before the delete, because takeZone reads the address from the zone itself.
        // Its answer also decides whether the zone may be destroyed at all.
        const bool owned = takeZone(*m_obx, zone);
        removeNode(tree, item);
        if (owned)
            delete zone;
        return true;
    }
    case FollowerNode: {
        QBaseIo* io = nullptr;
        // A follower node can be stored under several data types, and these three all yield the
        // followed object as a QBaseIo. Any other data type is refused with two log entries.
        switch (node->getDataType()) {
        case QNodeData::DataVariable:
        case QNodeData::DataSystemVariable:
        case QNodeData::DataIo:
            if (!node->getData(&io)) {
                MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Input of the follower Node is",
                    QStringLiteral("Input of the follower Node is not a variable"));
                return false;
            }
            break;
        default:
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowdelete Type of follower not handled")
                << "Type of follower not handled" << node->getDataType();
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Unable to get QBaseIo associated to",
                QStringLiteral("Unable to get QBaseIo associated to the follower"));
            return false;
        }
        // Noted as a number before the follower is deleted. The search below only compares that
        // number with the ids in the tree, so it never touches the memo itself, whatever became of
        // it.
        const long long memoId = idOf(io->getFollowItem().getMemoData());
        // The memo's nodes are cleared only if something was deleted and the follower had a memo;
        // an id of 0 means it had none.
        if (m_obx->deleteFollower(io) != 0 && memoId != 0) {
            for (Node type : {QNodeData::NodeMemo, QNodeData::NodeFollowMemo}) {
                // The memo may be shown by more than one node, so the search is repeated until it
                // finds none. Each pass deletes the item it found, and that is what ends the loop.
                while (QTreeWidgetItem* memoItem = ui->outputTree->findItemWithData(type, memoId))
                    ui->outputTree->deleteItem(memoItem);
            }
        }
        removeNode(tree, item);
        return true;
    }
    case OnChangeNode: {
        QBaseIo* io = nullptr;
        if (!node->getData(&io)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Horloge Node Data not found 2",
                QStringLiteral("Horloge Node Data not found"));
            return false;
        }
        // The event can go only when nothing is linked to it any more; the refusal is logged
        // without a box.
        if (io->getNumberOfLink() > 0) {
            MY_LOG_REPEATS(QtDebugMsg, "mainwindowdelete Unable to remove Still has links",
                QStringLiteral("Unable to remove. Still has links"));
            return false;
        }
        // This node stands for a flag on the I/O and not for an object of its own. Clearing the
        // flag is the whole deletion, and the I/O or variable lives on.
        io->setOnChangeStatus(false);
        removeNode(tree, item);
        return true;
    }
    case QNodeData::NodeCloudNotification: {
        MyCloudNotificationObj* notification = nullptr;
        if (!node->getData(&notification)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Node is not a MyCloudNotificationObj",
                QStringLiteral("Node is not a MyCloudNotificationObj"));
            return false;
        }
        if (!m_obx->searchAllLinksWithCloudNotif(notification).isEmpty()) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Error Io is used in application 2",
                QStringLiteral("Error Io is used in application"));
            refuseInUse(usedInLinks().arg(notification->getName()), *node, true);
            return false;
        }
        // The node goes first, so the tree is no longer showing the notification when the project
        // drops it. The pointer was read from the record before, so it can still be passed on.
        removeNode(tree, item);
        m_obx->deleteCloudNotif(notification);
        return true;
    }
    // Node types without a rule above cannot be deleted, so a new type stays protected until it
    // gets a case here.
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdelete Cannot delete this type of node")
            << "Cannot delete this type of node" << node->getNodeType();
        return false;
    }
}

// Removes a link through the object that triggers it, since that object keeps the link. The tree
// is not touched; the caller drops the node when the result is true.
bool MainWindow::deleteLink(QNodeData* node)
{
    QBaseLink* link = nullptr;
    if (!node || !node->getData(&link))
        return false;
    // The kind of input decides where the source is found: 1, 5 and 8 use getInput, 2 the clock
    // and 6 the periodic event.
    switch (link->getInputObjectType()) {
    case 1: {
        QBaseIo* io = link->getInput();
        // The one kind that insists on its source: an input without an object or without a module
        // gives false, so the node stays. For the other kinds a missing source gives true, and the
        // caller removes a node that has nothing behind it.
        if (!io || !io->getModule())
            return false;
        return io->deleteLink(link);
    }
    case 2:
        if (QHorlObj* clock = link->getInputHorloge())
            return clock->deleteLink(link);
        return true;
    case 5:
    case 8:
        if (QBaseIo* variable = link->getInput())
            return variable->deleteLink(link);
        return true;
    case 6:
        if (QPeriodicObj* periodic = link->getInputPeriodic())
            return periodic->deleteLink(link);
        return true;
    default:
        // An unknown kind is logged and still answered with true, so the caller drops the node
        // although no source was asked to release the link.
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdelete Delete not handled")
            << " Delete not handled" << link->getInputObjectType();
        return true;
    }
}

// Counterpart of deleteLink for regulation links, which are kept by their temperature sensor.
// Without a sensor there is nothing to detach from, and true lets the caller remove the node.
bool MainWindow::deleteRegulationLink(QNodeData* node)
{
    QRegulationLink* link = nullptr;
    if (!node || !node->getData(&link)) {
        MY_LOG_REPEATS(QtDebugMsg, "mainwindowdelete Error not a regulation link can",
            QStringLiteral("Error: not a regulation link can't delete link"));
        return false;
    }
    QTempIo* sensor = link->getInput();
    return sensor ? sensor->deleteRegulationLink(link) : true;
}

bool MainWindow::deleteCurrentNode(MyTreeWidget* tree)
{
    // A null tree is passed on as it is, and so is a null current item when nothing is selected.
    // deleteTreeItem logs both and returns false.
    return deleteTreeItem(tree, tree ? tree->currentItem() : nullptr);
}

// The action knows the record but not the item or the tree, so the item is searched by type and
// id.
void MainWindow::cb_popupDeleteLink()
{
    const QNodeData* node = mainwindowdelete::nodeOf(sender());
    if (!node) {
        MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Unable to get dataNode from QAction",
            QStringLiteral("Unable to get dataNode from QAction"));
        return;
    }
    long long id = 0;
    if (!node->getData(&id)) {
        MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Unable to get raw Data associated",
            QStringLiteral("Unable to get raw Data associated to node"));
        return;
    }
    const auto type = QNodeData::EnumNodeType(node->getNodeType());
    // The trees are tried in this order and the search stops at the first match, so one call
    // deletes at most one item. The return is also needed because the record behind the action may
    // be gone after the deletion.
    for (MyTreeWidget* tree : {ui->inputTree, ui->outputTree, ui->roomTree}) {
        if (QTreeWidgetItem* item = tree->findTreewidgetItem(type, id)) {
            deleteTreeItem(tree, item);
            return;
        }
    }
    MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Can t found QTreeWidgetItem associated to",
        QStringLiteral("Can't found QTreeWidgetItem associated to dataNode"));
}

// Common path of the three slots below. The node type comes from the slot and only the id from the
// record, so an action whose record is of another kind does not lead to the deletion of that node.
bool MainWindow::deleteFromOutputTree(qint32 nodeType)
{
    const QNodeData* node = mainwindowdelete::nodeOf(sender());
    if (!node) {
        MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Unable to get QNodeData associated to",
            QStringLiteral("Unable to get QNodeData associated to QAction"));
        return false;
    }
    long long id = 0;
    if (!node->getData(&id)) {
        MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Unable to get raw Data associated 2",
            QStringLiteral("Unable to get raw Data associated to node"));
        return false;
    }
    // Searches only the output tree, so a node of the same object in another tree is not picked
    // here.
    QTreeWidgetItem* item = ui->outputTree->findTreewidgetItem(QNodeData::EnumNodeType(nodeType), id);
    if (!item) {
        MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Unable to get QTreeWidgetItem associated to",
            QStringLiteral("Unable to get QTreeWidgetItem associated to this QAction"));
        return false;
    }
    return deleteTreeItem(ui->outputTree, item);
}

void MainWindow::cb_deleteScene()
{
    deleteFromOutputTree(QNodeData::NodeScene);
}

// A group that still holds scenes stays, since deleteTreeItem only logs in that case.
void MainWindow::cb_deleteAmbGroup()
{
    deleteFromOutputTree(QNodeData::NodeAmbGroup);
}

// Goes through deleteTreeItem and so also clears the variable's on-change node in the input tree.
void MainWindow::cb_deleteVariableItem()
{
    deleteFromOutputTree(QNodeData::NodeVariable);
}

// Does the work itself instead of calling deleteTreeItem. The link check is the same, but the
// refusal opens no where-used tab, and a zone whose node cannot be found is still deleted.
void MainWindow::cb_deleteZone()
{
    const QNodeData* node = mainwindowdelete::nodeOf(sender());
    QZoneObj* zone = nullptr;
    if (!node || !node->getData(&zone)) {
        MY_LOG_REPEATS(QtDebugMsg, "mainwindowdelete Error Zone is NULL 2", QStringLiteral("Error: Zone is NULL"));
        return;
    }
    if (!m_obx->searchAllLinksWithTempZone(zone).isEmpty()) {
        MY_LOG_REPEATS(
            QtDebugMsg, "mainwindowdelete Error Zone is used in links", QStringLiteral("Error Zone is used in links"));
        refuseInUse(mainwindowdelete::usedInLinks().arg(zone->getName()), *node, false);
        return;
    }
    // The zone's own node goes, with its sensors' names under it; the rest
    // of the trees does not show the zone.
    MyTreeWidget* tree = ui->outputTree;
    // Looked up while the zone still exists. The search can return several items for one zone, and
    // only one whose record has the type NodeZone is kept; the last of them if there are more.
    QTreeWidgetItem* item = nullptr;
    for (QTreeWidgetItem* shown : tree->findTreewidgetItemToUpdate(mainwindowdelete::idOf(zone))) {
        const QNodeData* record = shown->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
        if (record && record->getNodeType() == QNodeData::NodeZone)
            item = shown;
    }
    m_obx->deleteFromScreen(zone);
    // The zone is destroyed only if the project's table gave it up. From here on the pointer may
    // be dangling, so the remaining lines use just the item found earlier.
    if (mainwindowdelete::takeZone(*m_obx, zone))
        delete zone;
    // Marked here by hand, because removeNode, which does this elsewhere, is not used.
    m_obx->setModified(true);
    // Deleting the one item leaves the rest of the tree as the user arranged it. A full redraw is
    // needed only when no node was found.
    if (item)
        tree->deleteItem(item);
    else
        drawTrees(0, 0);
}

// Like the zone slot: same check as in deleteTreeItem, a box without the tab, and the notification
// goes even if no node shows it.
void MainWindow::cb_deleteCloudNotif()
{
    const QNodeData* node = mainwindowdelete::nodeOf(sender());
    MyCloudNotificationObj* notification = nullptr;
    if (!node || !node->getData(&notification)) {
        MY_LOG_REPEATS(
            QtDebugMsg, "mainwindowdelete Error notification is NULL", QStringLiteral("Error: notification is NULL"));
        return;
    }
    if (!m_obx->searchAllLinksWithCloudNotif(notification).isEmpty()) {
        MY_LOG_REPEATS(QtDebugMsg, "mainwindowdelete Error notification is used in links",
            QStringLiteral("Error notification is used in links"));
        refuseInUse(mainwindowdelete::usedInLinks().arg(notification->getName()), *node, false);
        return;
    }
    MyTreeWidget* tree = ui->outputTree;
    // Has to be found before deleteCloudNotif, as the search uses the notification's address as
    // the id.
    QTreeWidgetItem* item =
        tree->findItemWithData(QNodeData::NodeCloudNotification, mainwindowdelete::idOf(notification));
    if (item) {
        // Moves the current item away from the one about to be deleted, as removeNode does.
        tree->setCurrentItem(tree->itemAbove(item));
        tree->deleteItem(item);
    }
    m_obx->deleteCloudNotif(notification);
    m_obx->setModified(true);
    // Without a node to delete, the trees are rebuilt from the project, which no longer has the
    // notification.
    if (!item) {
        MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete FALLBACK Unable to find node that",
            QStringLiteral("FALLBACK Unable to find node that holds this notification"));
        drawTrees(0, 0);
    }
}

void MainWindow::cb_deleteFollower()
{
    // Works on the followers as a whole and reads no record from the action. The result counts
    // what went; with none deleted, the project stays unmarked and nothing is redrawn.
    if (m_obx->deleteFollowers() <= 0)
        return;
    m_obx->setModified(true);
    // Groups and followers are two sections of the tree and both can change, so both are redrawn;
    // the other sections keep their state.
    drawTreeSection(TreeSection::FollowerGroups);
    drawTreeSection(TreeSection::Followers);
}

void MainWindow::cb_removeNode()
{
    removeOutputNode(mainwindowdelete::nodeOf(sender()));
}

// Applies the same module test as the output case of deleteTreeItem, so the two must be changed
// together. True says only that this kind of output can be removed, not that it is unused.
bool MainWindow::isDmxSlaveOutput(const QNodeData* node)
{
    QBaseIo* io = nullptr;
    if (!node || node->getNodeType() != QNodeData::NodeOutput || !node->getData(&io) || !io)
        return false;
    const QBaseModule* module = io->getModule();
    const int type = module ? int(module->getModuleType()) : -1;
    return type == QBaseModuleDefs::XLUXA01 || type == QBaseModuleDefs::XLUXA02;
}

// Removes an output in two stages: deleteTreeItem checks it and takes it off the screens, then its
// module gives it up. The tree is rebuilt at the end instead of losing a single item.
void MainWindow::removeOutputNode(const QNodeData* node)
{
    if (!node || node->getNodeType() != QNodeData::NodeOutput) {
        MY_LOG_REPEATS(
            QtDebugMsg, "mainwindowdelete Remove node not handled", QStringLiteral("Remove node not handled"));
        // Nothing was changed; the trees are only brought back in line with the project.
        drawTrees(0, 0);
        return;
    }
    long long id = 0;
    if (!node->getData(&id)) {
        MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Unable to get raw Data associated 3",
            QStringLiteral("Unable to get raw Data associated to node"));
        return;
    }
    QBaseIo* io = nullptr;
    if (!node->getData(&io)) {
        MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete io Not Found", QStringLiteral("io Not Found"));
        return;
    }
    // Obtained before the deletion starts, together with the module, so that nothing has to be
    // read from the record afterwards.
    auto* output = dynamic_cast<QDmxIo*>(io);
    QBaseModule* module = io->getModule();
    bool removed = false;
    switch (module ? int(module->getModuleType()) : -1) {
    case QBaseModuleDefs::XLUXA01: {
        auto* dmx = dynamic_cast<QDmxModule*>(module);
        if (!dmx) {
            MY_LOG_REPEATS(QtDebugMsg, "mainwindowdelete dmxModule not found", QStringLiteral("dmxModule not found"));
            return;
        }
        // The module is asked only after deleteTreeItem agreed. If the output is in use or has no
        // item in the tree, that call returns false, removed stays false and the project is not
        // marked.
        if (deleteTreeItem(ui->outputTree, ui->outputTree->findTreewidgetItem(QNodeData::NodeOutput, id)))
            removed = dmx->removeIo(output);
        break;
    }
    case QBaseModuleDefs::XLUXA02:
        if (deleteTreeItem(ui->outputTree, ui->outputTree->findTreewidgetItem(QNodeData::NodeOutput, id))) {
            auto* luxa = dynamic_cast<MyLuxa02Module*>(module);
            if (!luxa) {
                MY_LOG_REPEATS(
                    QtDebugMsg, "mainwindowdelete dmxModule not found 2", QStringLiteral("dmxModule not found"));
                return;
            }
            removed = luxa->removeIo(output);
        }
        break;
    default:
        MY_LOG_REPEATS(
            QtDebugMsg, "mainwindowdelete Remove node not handled 2", QStringLiteral("Remove node not handled"));
        break;
    }
    // The output is gone from the project file: unmarked, closing would not
    // offer to save the change.
    if (removed)
        m_obx->setModified(true);
    // Runs after a refusal too. It replaces items and records, so the node passed in must not be
    // used after this point.
    drawTrees(0, 0);
}

// ---- Renaming ----------------------------------------------------------------

void MainWindow::cb_renameNode()
{
    const auto* action = qobject_cast<QAction*>(sender());
    if (!action) {
        MY_LOG_REPEATS(
            QtWarningMsg, "mainwindowdelete sender is not a QAction", QStringLiteral("sender is not a QAction"));
        return;
    }
    QNodeData* node = action->data().value<QNodeData*>();
    if (!node) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowdelete QAction does not have QnodeData").noquote()
            << "QAction does not have QnodeData" << action->text();
        return;
    }
    renameNode(node);
}

void MainWindow::renameCurrentNode(MyTreeWidget* tree)
{
    // No tree, no current item or an item without a record ends here quietly, with no dialog.
    if (QNodeData* node = tree ? mainwindowdelete::recordOf(tree->currentItem()) : nullptr)
        renameNode(node);
}

// Works in four steps: find the item for the record, ask for the name, set it and redraw, then
// make the node current again. The item is found first because without it there is nothing to
// return to.
void MainWindow::renameNode(QNodeData* node)
{
    using namespace mainwindowdelete;
    if (!node)
        return;
    // The redraws below delete the record: what is needed afterwards is read now.
    const qint32 type = node->getNodeType();
    // Keeps 0 when the record has no raw data. The house does not need the id, as it is found by
    // its place in the tree.
    long long id = 0;
    node->getData(&id);

    MyTreeWidget* tree = nullptr;
    QTreeWidgetItem* item = nullptr;
    // Sets tree and item together at the first match, so the order of the list decides which tree
    // wins. After a search without a match item is null and tree stays null.
    auto lookIn = [&](std::initializer_list<MyTreeWidget*> trees) {
        for (MyTreeWidget* candidate : trees) {
            if (type == HouseNode) {
                QTreeWidgetItem* top = candidate->topLevelItem(0);
                const QNodeData* record = recordOf(top);
                item = record && record->getNodeType() == HouseNode ? top : nullptr;
            } else {
                item = candidate->findTreewidgetItem(Node(type), id);
            }
            if (item) {
                tree = candidate;
                return;
            }
        }
    };
    // Tells which trees can show each type. A type missing here never gets an item and is turned
    // away below, so a new renamable type needs an entry in this switch as well as in the second
    // one.
    switch (type) {
    case QNodeData::NodeModule:
    // Modules and their I/Os may be in either tree; the input tree is tried first, and later that
    // same tree gets the current item.
    case QNodeData::NodeIo:
        lookIn({ui->inputTree, ui->outputTree});
        break;
    case QNodeData::NodeInput:
    case QNodeData::NodeTempSensor:
    case QNodeData::NodeIrInput:
    case QNodeData::NodeClock:
    case QNodeData::NodePeriodic:
        lookIn({ui->inputTree});
        break;
    case QNodeData::NodeOutput:
    case QNodeData::NodeMemo:
    case QNodeData::NodeScene:
    case QNodeData::NodeAmbGroup:
    case QNodeData::NodeVariable:
    case QNodeData::NodeZone:
    case QNodeData::NodeDeviceStatus:
    case QNodeData::NodeCloudNotification:
        lookIn({ui->outputTree});
        break;
    case RoomNode:
    case HouseNode:
        lookIn({ui->roomTree});
        break;
    default:
        break;
    }
    // Stops before any dialog opens, so the user is never asked for a name that could not be
    // applied.
    if (!item) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowdelete QTreeWidgetItem not found for")
            << "QTreeWidgetItem not found for nodetype" << type;
        return;
    }

    // Sets a non-empty name through set, then marks and redraws.
    auto rename = [&](const QString& current, auto set) {
        // The dialog opens with the current name. An empty answer returns before set is called, so
        // the object, the modified mark and the trees all stay as they were.
        const QString name = askName(this, current);
        if (name.isEmpty())
            return false;
        set(name);
        m_obx->setModified(true);
        // From here the item and the record found at the start are no longer valid. Code after a
        // call to rename may use only the saved type, id and tree.
        drawTrees(0, 0);
        return true;
    };

    switch (type) {
    case QNodeData::NodeModule: {
        QBaseModule* module = nullptr;
        if (!node->getData(&module)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Can t rename Io io not",
                QStringLiteral("Can't rename Io io not found"));
            return;
        }
        const QBaseModuleDefs::ModuleType moduleType = module->getModuleType();
        // Type and address are read up front and used by the callback after the user has confirmed
        // the name.
        const quint32 address = module->getAbsoluteAdr();
        rename(module->getModuleName(), [&](const QString& name) {
            module->setModuleName(name);
            // The multimaster widget shows such modules too and finds them by address, so its
            // entry is updated separately; drawTrees handles the trees.
            if (QBaseModuleDefs::isXjerv(moduleType))
                ui->multimasterWidget->updateName(address, name);
        });
        break;
    }
    case QNodeData::NodeInput:
    case QNodeData::NodeOutput:
    case QNodeData::NodeTempSensor:
    case QNodeData::NodeIrInput: {
        QBaseIo* io = nullptr;
        if (!node->getData(&io)) {
            MY_LOG_REPEATS(QtDebugMsg, "mainwindowdelete Can t rename Io io not 2",
                QStringLiteral("Can't rename Io io not found"));
            return;
        }
        // An I/O that belongs to no module is left alone, and the module's type is needed for the
        // next choice anyway.
        if (!io->getModule())
            return;
        QString name;
        // An I/O whose module has no type gets the dialog with the extra check box, ticked at
        // first; all others get the plain name dialog. On both ways a cancelled or empty answer
        // returns before the name is touched.
        if (io->getModule()->getModuleType() == QBaseModuleDefs::NO_MODULE_TYPE) {
            MyInputCheckDialog dialog(this, tr("Rename item"), tr("New name:"), QLineEdit::Normal, io->getIoName(),
                                      tr("Also apply to input"), true);
            dialog.setObjectName(QStringLiteral("inputCheckDialog"));
            if (MyMessageBoxQuestion::current().exec(&dialog) != QDialog::Accepted || dialog.getText().isEmpty())
                return;
            name = dialog.getText();
            if (dialog.getChecked() && !copiesNameToLed(io->getQBaseIoType()))
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowdelete QBaseIo type not handled to use")
                    << "QBaseIo type not handled to use with copyNameToLed" << int(io->getQBaseIoType());
        } else {
            name = askName(this, io->getIoName());
            if (name.isEmpty())
                return;
        }
        // Reached only with a non-empty name, from either dialog.
        io->setIoName(name);
        if (io->getQBaseIoType() == QBaseIoDefs::TypeStringInputIo && !dynamic_cast<QTextInputIo*>(io)) {
            MY_LOG_REPEATS(
                QtDebugMsg, "mainwindowdelete Error io is not a string", QStringLiteral("Error io is not a string io"));
            break;
        }
        m_obx->setModified(true);
        drawTrees(0, 0);
        break;
    }
    case QNodeData::NodeMemo: {
        QMemoObj* memo = nullptr;
        if (!node->getData(&memo)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Can t rename variable not found",
                QStringLiteral("Can't rename, variable not found"));
            return;
        }
        // The memo is captured by value as a pointer, and rename calls the function before it
        // returns, so the capture cannot outlive the case.
        rename(memo->getName(), [memo](const QString& name) { memo->setName(name); });
        break;
    }
    case QNodeData::NodeScene: {
        QAmbScene* scene = nullptr;
        if (!node->getData(&scene)) {
            MY_LOG_REPEATS(QtDebugMsg, "mainwindowdelete Can t rename module not found",
                QStringLiteral("Can't rename, module not found"));
            return;
        }
        rename(scene->getName(), [scene](const QString& name) { scene->setName(name); });
        break;
    }
    case QNodeData::NodeAmbGroup: {
        QAmbGroupObj* group = nullptr;
        if (!node->getData(&group)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Can t rename Ambiance group not",
                QStringLiteral("Can't rename, Ambiance group not found"));
            return;
        }
        rename(group->getName(), [group](const QString& name) { group->setName(name); });
        break;
    }
    case QNodeData::NodeVariable: {
        QVarObj* variable = nullptr;
        if (!node->getData(&variable)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Can t rename variable not found 2",
                QStringLiteral("Can't rename, variable not found"));
            return;
        }
        // Shows and sets the I/O name, so the text offered in the dialog is the one that gets
        // replaced.
        rename(variable->getIoName(), [variable](const QString& name) { variable->setIoName(name); });
        break;
    }
    case QNodeData::NodeClock: {
        QHorlObj* clock = nullptr;
        if (!node->getData(&clock)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Can t rename variable not found 3",
                QStringLiteral("Can't rename, variable not found"));
            return;
        }
        // Leaves the switch without opening a dialog; the clock merely becomes the current item.
        if (clock->isSystem()) {
            MY_LOG_REPEATS(
                QtInfoMsg, "mainwindowdelete Cannot rename system clock", QStringLiteral("Cannot rename system clock"));
            break;
        }
        rename(clock->getName(), [clock](const QString& name) { clock->setName(name); });
        break;
    }
    case QNodeData::NodeIo:
    case QNodeData::NodeDeviceStatus: {
        QBaseIo* io = nullptr;
        if (!node->getData(&io)) {
            MY_LOG_REPEATS(QtDebugMsg, "mainwindowdelete Can t rename Io io not 3",
                QStringLiteral("Can't rename Io io not found"));
            return;
        }
        rename(io->getIoName(), [io](const QString& name) { io->setIoName(name); });
        // Returns instead of breaking, so these nodes are not made current again after the redraw.
        return;
    }
    case QNodeData::NodePeriodic: {
        QPeriodicObj* periodic = nullptr;
        if (!node->getData(&periodic)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Can t rename peridioc not found",
                QStringLiteral("Can't rename, peridioc not found"));
            return;
        }
        rename(periodic->getName(), [periodic](const QString& name) { periodic->setName(name); });
        break;
    }
    case QNodeData::NodeZone: {
        QZoneObj* zone = nullptr;
        if (!node->getData(&zone)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Can t rename variable not found 4",
                QStringLiteral("Can't rename, variable not found"));
            return;
        }
        // Does not use the rename helper: that would redraw all trees and make the item invalid,
        // while here it is still needed after the new name is set.
        const QString name = askName(this, zone->getName());
        if (!name.isEmpty()) {
            zone->setName(name);
            m_obx->setModified(true);
            // Only its own item: the others keep their expansion and selection.
            MyTreeWidget::refreshNode(item, m_pcActive, m_settings.getSerialHexa(), m_settings.getShowLocaleAddress());
        }
        // Current without touching the selection of the other items.
        tree->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        return;
    }
    case RoomNode: {
        MyRoomObject* room = nullptr;
        if (!node->getData(&room)) {
            MY_LOG_REPEATS(QtDebugMsg, "mainwindowdelete Can t rename Io io not 4",
                QStringLiteral("Can't rename Io io not found"));
            return;
        }
        // Rooms are part of the house layout, so this case redraws the layout and not all trees,
        // which is why it does not use the rename helper.
        const QString name = askName(this, room->getName());
        if (!name.isEmpty()) {
            room->setName(name);
            m_obx->setModified(true);
            drawHouseLayout();
        }
        break;
    }
    case HouseNode: {
        // The house has no object of its own in the record; its name is kept as extra data there
        // and as the layout name in the project.
        QString current;
        if (!node->getExtraData(current)) {
            MY_LOG_REPEATS(QtDebugMsg, "mainwindowdelete Can t rename Io io not 5",
                QStringLiteral("Can't rename Io io not found"));
            return;
        }
        const QString name = askName(this, current);
        if (!name.isEmpty()) {
            // Both copies are updated before the redraw, which may replace the record; the record
            // must not be written after it.
            m_obx->setHouseLayoutName(name);
            node->setExtraData(name);
            m_obx->setModified(true);
            drawHouseLayout();
        }
        break;
    }
    case QNodeData::NodeCloudNotification: {
        MyCloudNotificationObj* notification = nullptr;
        if (!node->getData(&notification)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowdelete Can t rename variable not found 5",
                QStringLiteral("Can't rename, variable not found"));
            return;
        }
        // Ends without making the node current again, like the I/O and device status case.
        rename(notification->getName(), [notification](const QString& name) { notification->setName(name); });
        return;
    }
    default:
        return;
    }
    // The item pointer may be stale after the redraw, so the node is looked up anew. For a scene,
    // the saved type and the scene's unchanged id lead to its new item in the output tree. After a
    // cancelled dialog the same call just makes the old item current.
    makeCurrent(tree, type, id);
}
