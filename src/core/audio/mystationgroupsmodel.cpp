/*
 * Builds a two-level tree of nodes from the project's station groups, lets views show it and drop
 * stations into it, and writes it back on request. The indexes it creates carry a node pointer,
 * which nodeOf and groupOf turn back into a node for the Qt overrides. A drag packs a station in
 * mimeData; canDropMimeData judges the target and dropMimeData changes the tree. Ids drive the
 * save: a node with id 0 is new, another id points to a project record, and groups taken out of
 * m_root wait there until removeExistingStationGroups reads them.
 */
#include "core/audio/mystationgroupsmodel.h"

#include "core/audio/mystationclass.h"
#include "core/audio/mystationgroupclass.h"
#include "core/audio/mystationmimedata.h"
#include "core/audio/mystationmodelnode.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"

#include <QHash>
#include <QPixmap>

MyStationGroupsModel::MyStationGroupsModel(MyObxManager* obxManager, QObject* parent)
    : QAbstractItemModel(parent)
    , m_obxManager(obxManager)
    , m_root(new MyStationModelNode())
{
    // The root has to exist by now, since the groups are appended to it.
    loadFromObx();
}

MyStationGroupsModel::~MyStationGroupsModel()
{
    // The root's destructor deletes the whole tree, the nodes taken out of it included.
    delete m_root;
}

void MyStationGroupsModel::loadFromObx()
{
    // Without a project the model is an empty tree; saveToObx has the same guard.
    if (!m_obxManager)
        return;
    const MyGlobalData& global = m_obxManager->getGlobalData();
    // One pass over the stations, so that the groups load in linear time.
    QHash<int, MyStationClass> stations;
    for (int i = 0; i < global.getStationCount(); ++i) {
        MyStationClass station;
        if (global.getStationByOffset(station, i))
            stations.insert(station.getId(), station);
    }
    MyStationGroupClass group;
    // The first offset without a group ends the loop.
    for (int i = 0; global.getStationGroupByOffset(group, i); ++i) {
        auto* groupNode = new MyStationModelNodeGroup(group.getName(), group.id);
        m_root->appendChild(groupNode);
        for (int id : qAsConst(group.stationIds)) {
            const auto it = stations.constFind(id);
            // An id no station carries is left out.
            if (it != stations.constEnd())
                groupNode->appendChild(new MyStationModelNodeStation(it->getName(), it->getFreq(), id));
        }
    }
}

MyStationModelNode* MyStationGroupsModel::nodeOf(const QModelIndex& index) const
{
    // Qt names the top level by an invalid index, so that one stands for the root.
    return index.isValid() ? static_cast<MyStationModelNode*>(index.internalPointer()) : m_root;
}

MyStationModelNodeGroup* MyStationGroupsModel::groupOf(const QModelIndex& index) const
{
    // An invalid index gives null here, not the root: a drop on the empty area of a view therefore
    // has no group to go to.
    return index.isValid() ? dynamic_cast<MyStationModelNodeGroup*>(nodeOf(index)) : nullptr;
}

QModelIndex MyStationGroupsModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex checks row and column against rowCount and columnCount, which keeps at(row) below
    // within the list.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, nodeOf(parent)->getChildren().at(row));
}

QModelIndex MyStationGroupsModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    MyStationModelNode* parentNode = nodeOf(index)->getParent();
    // A group's parent is the root, which views must not see, so groups report an invalid parent
    // like any top-level item.
    if (!parentNode || parentNode == m_root)
        return QModelIndex();
    return createIndex(parentNode->getPositionInParent(), 0, parentNode);
}

int MyStationGroupsModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only column 0 has children.
    if (parent.column() > 0)
        return 0;
    return nodeOf(parent)->getChildren().size();
}

int MyStationGroupsModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return 1;
}

QVariant MyStationGroupsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const MyStationModelNode* node = nodeOf(index);
    if (role == Qt::DisplayRole)
        return node->getDisplayText();
    if (role == Qt::DecorationRole)
        return QPixmap(groupOf(index) ? QStringLiteral(":/Icons/GroupStationIco") : QStringLiteral(":/Icons/StationIco"));
    return QVariant();
}

Qt::ItemFlags MyStationGroupsModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QAbstractItemModel::flags(index);
    if (!index.isValid())
        return base;
    if (groupOf(index))
        return base | Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
    // A drop right on a station is still refused by canDropMimeData, because its parent index is
    // then no group. Drops between stations come with the group as parent.
    return base | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemNeverHasChildren;
}

Qt::DropActions MyStationGroupsModel::supportedDropActions() const
{
    // Even a move within a group runs as a copy: after a move action, a Qt view would remove the
    // source row itself, while moveChildAt has already dealt with the old node.
    return Qt::CopyAction;
}

Qt::DropActions MyStationGroupsModel::supportedDragActions() const
{
    return Qt::CopyAction;
}

QStringList MyStationGroupsModel::mimeTypes() const
{
    return {MyStationMimeData::mimeType()};
}

QMimeData* MyStationGroupsModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty() || !indexes.first().isValid())
        return nullptr;
    // Only the first index is dragged. A group node fails the cast and gives null, so no drag
    // starts from it.
    const auto* station = dynamic_cast<const MyStationModelNodeStation*>(nodeOf(indexes.first()));
    auto* group = station ? dynamic_cast<MyStationModelNodeGroup*>(station->getParent()) : nullptr;
    if (!group)
        return nullptr;
    return new MyStationMimeData(station->getObxId(), station->getName(), station->getFrequency(), group);
}

bool MyStationGroupsModel::isDropOnStationGroup(const QModelIndex& index) const
{
    return groupOf(index) != nullptr;
}

bool MyStationGroupsModel::isStationInGroup(int id, const MyStationModelNode* group) const
{
    if (!group)
        return false;
    for (const MyStationModelNode* station : group->getChildren()) {
        if (station->getObxId() == id)
            return true;
    }
    return false;
}

bool MyStationGroupsModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                           const QModelIndex& parent) const
{
    const MyStationModelNodeGroup* group = groupOf(parent);
    const auto* station = qobject_cast<const MyStationMimeData*>(data);
    if (action != Qt::CopyAction || !group || !station)
        return false;
    // From the station list, a drop on the group or between its rows will do, as long as the group
    // does not hold that id yet.
    if (!station->isInnerDrag())
        return !isStationInGroup(station->getStationId(), group);
    // Within the tree a station can only be reordered inside its own group, and that takes an
    // exact place: a drop on the group itself comes with row and column -1.
    return row != -1 && column != -1 && station->isDroppedInSameGroup(group);
}

bool MyStationGroupsModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                        const QModelIndex& parent)
{
    const auto* station = qobject_cast<const MyStationMimeData*>(data);
    MyStationModelNodeGroup* group = groupOf(parent);
    if (!station || action != Qt::CopyAction || !group)
        return false;
    // A station no longer in its group has nothing to move: the new node would be lost.
    if (station->isInnerDrag() && !isStationInGroup(station->getStationId(), group))
        return false;
    // The drag carries values, not the node, so a move also builds a new node; moveChildAt then
    // retires the old one with the same id.
    auto* node = new MyStationModelNodeStation(station->getStationName(), station->getStationFrequency(),
                                               station->getStationId());
    // A station from the list dropped on the group goes last, one dropped between rows goes to
    // that row. For a reorder, row counts the places before the move: station 0 dropped at row 2
    // ends at index 1.
    if (row == -1 && column == -1 && !station->isInnerDrag())
        group->appendChild(node);
    else if (station->isInnerDrag())
        group->moveChildAt(row, node);
    else
        group->insertChildAt(row, node);
    emit layoutChanged();
    return true;
}

void MyStationGroupsModel::addNewStationGroup()
{
    const QString name = tr("Station group") + QLatin1Char(' ') + QString::number(m_root->getChildren().size() + 1);
    // Id 0 marks the group as new, so that insertNewStationGroups adds it to the project at the
    // next save.
    m_root->appendChild(new MyStationModelNodeGroup(name, 0));
    emit layoutChanged();
}

void MyStationGroupsModel::saveToObx()
{
    if (!m_obxManager)
        return;
    // The insertion comes last because it gives the new groups their ids: run first, it would make
    // the update pass rewrite the groups just added.
    updateExistingStationGroups();
    removeExistingStationGroups();
    insertNewStationGroups();
}

void MyStationGroupsModel::updateExistingStationGroups()
{
    MyGlobalData& global = m_obxManager->getGlobalData();
    for (const MyStationModelNode* node : m_root->getChildren()) {
        // Groups in the project come first; the new ones follow.
        if (!node->isInObx())
            break;
        MyStationGroupClass group;
        // The record is read before it is changed, so that fields the tree does not hold, such as
        // zv2Offset, keep their values. A group the project no longer has is passed over.
        if (!global.getStationGroupById(group, node->getObxId()))
            continue;
        group.name = node->getName();
        // The list is rebuilt from the tree, which carries over additions, removals and the new
        // order at once.
        group.stationIds.clear();
        for (const MyStationModelNode* station : node->getChildren())
            group.stationIds.append(station->getObxId());
        global.refreshStationGroupById(group, group.id);
    }
}

void MyStationGroupsModel::removeExistingStationGroups()
{
    MyGlobalData& global = m_obxManager->getGlobalData();
    // These are the groups taken out of the root. One that was added and deleted between two saves
    // has id 0 and was never in the project.
    for (const MyStationModelNode* node : m_root->getChildrenToFree()) {
        if (node->isInObx())
            global.removeStationGroupById(node->getObxId());
    }
}

void MyStationGroupsModel::insertNewStationGroups()
{
    MyGlobalData& global = m_obxManager->getGlobalData();
    for (MyStationModelNode* node : m_root->getChildren()) {
        if (node->isInObx())
            continue;
        // The project hands out the id, so the group must be added before its stations can be
        // attached to it.
        const int newId = global.addStationGroup(node->getName());
        for (const MyStationModelNode* station : node->getChildren())
            global.addStationToStationGroup(newId, station->getObxId());
        // A later save updates the group instead of adding it again.
        node->setObxId(newId);
    }
}
