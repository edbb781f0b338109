// Drags that change order and placement rather than logic: a clock, periodic
// event, link or regulation link moved within its own parent in the input
// tree, and objects dropped on a room (or the house) of the room tree.

#include "app/mainwindow/mainwindow.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"

#include "ui_mainwindow.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

#include <algorithm>
#include <iterator>

namespace mainwindowreorder {

constexpr qint32 TitleNode = 1;
constexpr qint32 RoomNode = 23;
constexpr qint32 OnChangeNode = 26;
constexpr qint32 HouseNode = 30;

// Modules whose I/Os are placed in rooms one by one.
constexpr quint32 perIoModules[] = {
    QBaseModuleDefs::XQUMA08,    QBaseModuleDefs::XMIRE01,     QBaseModuleDefs::XNEPO01,
    QBaseModuleDefs::XWIKA01,    QBaseModuleDefs::XVEDA01,     QBaseModuleDefs::XRULA01,
    QBaseModuleDefs::XRULA02,    QBaseModuleDefs::XFOSI01,     QBaseModuleDefs::XSOLI01,
    QBaseModuleDefs::XQUMA04,    QBaseModuleDefs::XPASO01,     QBaseModuleDefs::RIVIZOZ01,
    QBaseModuleDefs::XJENT02,    QBaseModuleDefs::XWIKA02,     QBaseModuleDefs::XSONA01,
    QBaseModuleDefs::XEXA02,     QBaseModuleDefs::XFYRO01,     QBaseModuleDefs::XPEDA01,
    QBaseModuleDefs::XAKU02,     QBaseModuleDefs::XAKU03,      QBaseModuleDefs::XUNIBATO01,
    QBaseModuleDefs::XTERNBATO01, QBaseModuleDefs::XLUXA01,    QBaseModuleDefs::XRAMQ01,
    QBaseModuleDefs::XKIPO01,    QBaseModuleDefs::XSELU01,     QBaseModuleDefs::XQUMA20,
    QBaseModuleDefs::XSIRO01,    QBaseModuleDefs::XLUXA02,     QBaseModuleDefs::XBVOKD500,
    QBaseModuleDefs::XJERV02,    QBaseModuleDefs::XJERV03,     QBaseModuleDefs::XPERO01,
    QBaseModuleDefs::XPERO02,    QBaseModuleDefs::XVEDALO01,   QBaseModuleDefs::XKROMA01,
    QBaseModuleDefs::XUPOK02,    QBaseModuleDefs::XJERV05,     QBaseModuleDefs::XPEDA02,
};

// Modules whose I/Os all go to the room together: push-buttons, keypads and
// devices that sit in one place.
constexpr quint32 wholeModules[] = {
    QBaseModuleDefs::XKEP01,     QBaseModuleDefs::XKEP02,      QBaseModuleDefs::XKEP04,
    QBaseModuleDefs::XKEP06,     QBaseModuleDefs::XLINO01,     QBaseModuleDefs::XKOLA01,
    QBaseModuleDefs::XVOKEN01,   QBaseModuleDefs::XHUMO01,     QBaseModuleDefs::XJALEN02,
    QBaseModuleDefs::XPOLU02,    QBaseModuleDefs::XOLM02,      QBaseModuleDefs::XOLM04,
    QBaseModuleDefs::XTIRO01,    QBaseModuleDefs::XHAVI02,     QBaseModuleDefs::XPOLU04,
    QBaseModuleDefs::XTIRO02,    QBaseModuleDefs::XMIRO01,     QBaseModuleDefs::XMIRO02,
    QBaseModuleDefs::XMIRO04,    QBaseModuleDefs::XMIRO06,     QBaseModuleDefs::XPOLU06,
    QBaseModuleDefs::MODBUS_DEVICE, QBaseModuleDefs::XKEMA01,  QBaseModuleDefs::XKEMA02,
    QBaseModuleDefs::XKEMA04,    QBaseModuleDefs::XKEMA06,     QBaseModuleDefs::XJERV04,
    QBaseModuleDefs::XOLM05,     QBaseModuleDefs::XPASO06,     QBaseModuleDefs::XHAVI04,
    QBaseModuleDefs::XHAVI05,    QBaseModuleDefs::XPOLUT0X,    QBaseModuleDefs::XPASO07,
    QBaseModuleDefs::XPOLUTHERM01, QBaseModuleDefs::XBATO01,   QBaseModuleDefs::MODBUS,
    QBaseModuleDefs::MODBUS_ENERGY_METER, QBaseModuleDefs::MODBUS_HVAC, QBaseModuleDefs::DOORSTATION,
};

template<size_t N> bool contains(const quint32 (&types)[N], quint32 type)
{
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

QNodeData* recordOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

template<typename Object> Object* objectOf(const QNodeData& record)
{
    Object* object = nullptr;
    return record.getData(&object) ? object : nullptr;
}

long long idOf(const QNodeData& record)
{
    long long id = 0;
    record.getData(&id);
    return id;
}

bool isReorderParent(qint32 kind)
{
    return kind == TitleNode || kind == QNodeData::NodeInput || kind == QNodeData::NodeTempSensor
           || kind == QNodeData::NodeClock || kind == QNodeData::NodePeriodic || kind == OnChangeNode;
}

bool isReordered(qint32 kind)
{
    return kind == QNodeData::NodeClock || kind == QNodeData::NodeLink || kind == QNodeData::NodeRegulationLink
           || kind == QNodeData::NodePeriodic;
}

bool isPlaceable(qint32 kind)
{
    switch (kind) {
    case QNodeData::NodeInput:
    case QNodeData::NodeOutput:
    case QNodeData::NodeMemo:
    case QNodeData::NodeFollowMemo:
    case QNodeData::NodeTempSensor:
    case QNodeData::NodeIrInput:
    case QNodeData::NodeScene:
    case QNodeData::NodeVariable:
    case QNodeData::NodeClock:
    case QNodeData::NodeIo:
    case QNodeData::NodeZone:
    case QNodeData::NodeSystemVariable:
        return true;
    default:
        return false;
    }
}

// Moves item within list to index 0 (onParent) or to sibling's index; false
// when either is not in the list.
template<typename Object> bool moveInList(QList<Object*>& list, Object* item, Object* sibling, bool onParent)
{
    const int from = list.indexOf(item);
    const int to = onParent ? 0 : list.indexOf(sibling);
    if (from < 0 || to < 0)
        return false;
    list.move(from, to);
    return true;
}

// Moves a link within the link list of owner (an I/O, clock or periodic event).
template<typename Owner> bool moveLinkOf(Owner* owner, const QNodeData& dragged, const QNodeData& target, bool onParent)
{
    auto* link = objectOf<QBaseLink>(dragged);
    if (!owner || !link || dragged.getNodeType() != QNodeData::NodeLink)
        return false;
    if (onParent)
        return owner->moveLink(link, nullptr);
    auto* other = target.getNodeType() == QNodeData::NodeLink ? objectOf<QBaseLink>(target) : nullptr;
    return other && owner->moveLink(link, other);
}

} // namespace mainwindowreorder

// ---- Input tree: reordering --------------------------------------------------------

bool MainWindow::acceptReorder(const QTreeWidgetItem* sourceItem, const QTreeWidgetItem* targetItem) const
{
    using namespace mainwindowreorder;
    const QTreeWidgetItem* parent = sourceItem->parent();
    if (targetItem->parent() != parent && targetItem != parent)
        return false;
    const QNodeData* parentRecord = recordOf(parent);
    const QNodeData* dragged = recordOf(sourceItem);
    return parentRecord && dragged && isReorderParent(parentRecord->getNodeType())
           && isReordered(dragged->getNodeType());
}

void MainWindow::dropReorder(QDropEvent* event, QTreeWidgetItem* sourceItem, const QNodeData& dragged,
                             const QNodeData& target)
{
    using namespace mainwindowreorder;
    const QNodeData* parentRecord = recordOf(sourceItem->parent());
    if (!isReordered(dragged.getNodeType()) || !parentRecord) {
        if (event)
            event->ignore();
        return;
    }
    const QNodeData parent = *parentRecord;
    const bool onParent = idOf(target) == idOf(parent);
    if (!moveInParent(event, parent, dragged, target, onParent))
        return;
    m_obx->setModified(true);
    drawTrees(0, 0);
    if (event)
        event->accept();
}

bool MainWindow::moveInParent(QDropEvent* event, const QNodeData& parent, const QNodeData& dragged,
                              const QNodeData& target, bool onParent)
{
    using namespace mainwindowreorder;
    const auto refuse = [event] {
        if (event)
            event->ignore();
        return false;
    };
    // A parent of the wrong data kind takes the drop without change.
    const auto notHandled = [event](const char* line, const QNodeData& parentRecord) {
        if (event)
            event->accept();
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowreorder line 201") << line << int(parentRecord.getDataType());
        return false;
    };
    const QNodeData::EnumDataType parentData = parent.getDataType();
    const qint32 draggedKind = dragged.getNodeType();
    switch (parent.getNodeType()) {
    case TitleNode:
        if (draggedKind == QNodeData::NodeClock) {
            auto* clock = objectOf<QHorlObj>(dragged);
            auto* sibling = target.getNodeType() == QNodeData::NodeClock ? objectOf<QHorlObj>(target) : nullptr;
            if (!clock || (!onParent && !sibling))
                return refuse();
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowreorder Move clock") << "Move clock" << draggedKind;
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowreorder to") << "to " << target.getNodeType();
            return moveInList(m_obx->getClockList(), clock, sibling, onParent) || refuse();
        }
        if (draggedKind == QNodeData::NodePeriodic) {
            auto* periodic = objectOf<QPeriodicObj>(dragged);
            auto* sibling =
                target.getNodeType() == QNodeData::NodePeriodic ? objectOf<QPeriodicObj>(target) : nullptr;
            if (!periodic || (!onParent && !sibling))
                return refuse();
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowreorder Move periodic") << "Move periodic" << draggedKind;
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowreorder to") << "to " << target.getNodeType();
            return moveInList(m_obx->getPeriodicList(), periodic, sibling, onParent) || refuse();
        }
        return refuse();
    case QNodeData::NodeInput:
    case OnChangeNode: {
        if (parentData != QNodeData::DataIo && parentData != QNodeData::DataVariable
            && parentData != QNodeData::DataSystemVariable)
            return notHandled("moving this kind of IO not handled on NodeInput", parent);
        QBaseIo* io = nullptr;
        parent.getData(&io);
        return moveLinkOf(io, dragged, target, onParent) || refuse();
    }
    case QNodeData::NodeTempSensor: {
        if (parentData != QNodeData::DataIo)
            return notHandled("moving this kind of IO not handled on NodeSensor", parent);
        QBaseIo* io = nullptr;
        parent.getData(&io);
        auto* sensor = dynamic_cast<QTempIo*>(io);
        auto* link = draggedKind == QNodeData::NodeRegulationLink ? objectOf<QRegulationLink>(dragged) : nullptr;
        if (!sensor || !link)
            return refuse();
        if (onParent)
            return sensor->moveRegulationLink(link, nullptr) || refuse();
        auto* other =
            target.getNodeType() == QNodeData::NodeRegulationLink ? objectOf<QRegulationLink>(target) : nullptr;
        return (other && sensor->moveRegulationLink(link, other)) || refuse();
    }
    case QNodeData::NodeClock:
        if (parentData != QNodeData::DataClock)
            return notHandled("moving this kind of IO not handled on NodeInput", parent);
        return moveLinkOf(objectOf<QHorlObj>(parent), dragged, target, onParent) || refuse();
    case QNodeData::NodePeriodic:
        if (parentData != QNodeData::DataPeriodic)
            return notHandled("moving this kind of IO not handled on NodeInput", parent);
        return moveLinkOf(objectOf<QPeriodicObj>(parent), dragged, target, onParent) || refuse();
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowreorder moving this kind of parent not")
            << "moving this kind of parent not handled";
        if (event)
            event->accept();
        return false;
    }
}

// ---- Room tree ---------------------------------------------------------------------

void MainWindow::cb_roomTreeEnterDrag(QDragEnterEvent* event)
{
    if (event)
        event->accept();
}

void MainWindow::cb_roomTreeMoveDrag(QTreeWidgetItem* item, QDragMoveEvent* event)
{
    using namespace mainwindowreorder;
    if (!event)
        return;
    QObject* source = m_dragSource ? m_dragSource(event) : nullptr;
    auto* sourceTree = qobject_cast<QTreeWidget*>(source);
    const QString name = source ? source->objectName() : QString();
    if (!sourceTree || (name != QLatin1String("outputTree") && name != QLatin1String("inputTree"))) {
        if (!item)
            event->ignore();
        return;
    }
    if (!item) {
        event->ignore();
        return;
    }
    QTreeWidgetItem* current = sourceTree->currentItem();
    if (!current)
        return;
    const QNodeData* dragged = recordOf(current);
    event->setAccepted(dragged && isPlaceable(dragged->getNodeType()));
}

void MainWindow::cb_roomTreeDropDrag(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem)
{
    using namespace mainwindowreorder;
    Q_UNUSED(event)
    const QNodeData* dragged = recordOf(sourceItem);
    const QNodeData* target = recordOf(destItem);
    if (!dragged || !target)
        return;
    int room = 0;
    if (target->getNodeType() == RoomNode) {
        auto* roomObject = objectOf<MyRoomObject>(*target);
        if (!roomObject)
            return;
        room = roomObject->getRoomId();
    } else if (target->getNodeType() != HouseNode) {
        return;
    }
    // A copy: removing the dragged node's item frees its record.
    if (placeInRoom(QNodeData(*dragged), room))
        m_obx->setModified(true);
}

void MainWindow::removeObjectItems(MyTreeWidget* tree, QNodeData::EnumDataType dataType, long long id)
{
    while (QTreeWidgetItem* item = tree->findTreewidgetItem(dataType, id))
        tree->deleteItem(item);
}

bool MainWindow::placeInRoom(const QNodeData& dragged, int room)
{
    using namespace mainwindowreorder;
    const bool filtered = m_roomFilter != 0;
    // Sets the room of an object shown in tree under dataType; with a room
    // filter its items leave the tree at once.
    const auto place = [filtered, room](auto* object, QNodeData::EnumDataType dataType,
                                              std::initializer_list<MyTreeWidget*> trees) {
        if (object->getRoomId() == room)
            return;
        object->setRoomId(room);
        if (filtered)
            for (MyTreeWidget* tree : trees)
                removeObjectItems(tree, dataType, static_cast<long long>(reinterpret_cast<quintptr>(object)));
    };
    const qint32 kind = dragged.getNodeType();
    switch (kind) {
    case QNodeData::NodeInput:
    case QNodeData::NodeOutput:
    case QNodeData::NodeTempSensor:
    case QNodeData::NodeIrInput:
    case QNodeData::NodeIo: {
        QBaseIo* io = objectOf<QBaseIo>(dragged);
        QBaseModule* module = io ? io->getModule() : nullptr;
        if (!module)
            return false;
        const quint32 type = module->getModuleType();
        if (contains(perIoModules, type)) {
            place(io, QNodeData::DataIo, {ui->inputTree, ui->outputTree});
        } else if (contains(wholeModules, type)) {
            for (int i = 0; i < module->getNumberOfIo(); ++i)
                if (QBaseIo* member = module->getIo(i))
                    place(member, QNodeData::DataIo, {ui->inputTree, ui->outputTree});
        }
        return true;
    }
    case QNodeData::NodeMemo:
    case QNodeData::NodeFollowMemo:
        if (auto* group = objectOf<QMemoObj>(dragged)) {
            place(group, QNodeData::DataMemo, {ui->outputTree});
            return true;
        }
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowreorder Error: Memo data not found")
            << "Error: Memo data not found";
        return false;
    case QNodeData::NodeScene:
        if (auto* scene = objectOf<QAmbScene>(dragged)) {
            place(scene, QNodeData::DataScene, {ui->outputTree});
            return true;
        }
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowreorder Error: Memo data not found")
            << "Error: Memo data not found";
        return false;
    case QNodeData::NodeVariable:
    case QNodeData::NodeSystemVariable:
        if (QBaseIo* variable = objectOf<QBaseIo>(dragged)) {
            place(variable, kind == QNodeData::NodeVariable ? QNodeData::DataVariable : QNodeData::DataSystemVariable,
                  {ui->outputTree});
            return true;
        }
        return false;
    case QNodeData::NodeClock:
        if (auto* clock = objectOf<QHorlObj>(dragged)) {
            if (clock->getRoom() != room) {
                clock->setRoom(quint16(room));
                if (filtered)
                    removeObjectItems(ui->inputTree, QNodeData::DataClock, idOf(dragged));
            }
            return true;
        }
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowreorder Error: Memo data not found")
            << "Error: Memo data not found";
        return false;
    case QNodeData::NodeZone:
        if (auto* zone = objectOf<QZoneObj>(dragged)) {
            place(zone, QNodeData::DataZone, {ui->outputTree});
            return true;
        }
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowreorder Error: Memo data not found")
            << "Error: Memo data not found";
        return false;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowreorder roomTree move allowed but drop")
            << "roomTree move allowed but drop not handled for type of node" << kind;
        return true;
    }
}
