/*
 * Presents the sensor tree to Qt's views and edits it by drops and row removals. Each model index
 * carries a pointer to its tree item, and an invalid index stands for the hidden root, so
 * navigation comes down to itemOf plus the item's own parent and child links. Building the tree
 * can fill in sensor pointers in the project's slave records, whereas drops and removals touch
 * only the tree. Changes to the rows after construction run between the begin and end calls of
 * QAbstractItemModel, which keep views and persistent indexes in step.
 */
#include "core/tempprofiles/mytemperatureinheritancemodel.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qtempio.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/myioextractor.h"
#include "core/tempprofiles/mytemperatureinheritanceitem.h"
#include "core/tempprofiles/mytemperatureslavemimedata.h"

#include <QColor>
#include <QDebug>

MyTemperatureInheritanceModel::MyTemperatureInheritanceModel(const MyObxManager* project, const QTempIo* current,
                                                             QObject* parent)
    : QAbstractItemModel(parent)
    , m_root(new MyTemperatureInheritanceItem(nullptr, nullptr))
    , m_current(current)
{
    // No view can be attached yet, so the tree is filled without row signals. Without a project
    // the model stays empty but still has its root.
    if (project)
        buildTree(*project);
}

MyTemperatureInheritanceModel::~MyTemperatureInheritanceModel()
{
    // The items are not QObjects, so the QObject parent does not free them; deleting the root
    // takes every row with it.
    delete m_root;
}

void MyTemperatureInheritanceModel::buildTree(const MyObxManager& project)
{
    const QList<QTempIo*> sensors = MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo>(&project).getIos();
    for (QTempIo* sensor : sensors) {
        auto* master = new MyTemperatureInheritanceItem(sensor, m_root);
        const int count = sensor->getDependeciesCount();
        for (int j = 0; j < count; ++j) {
            MyTempIoSlave* record = sensor->getDependencySensor(j);
            if (!record)
                continue;
            // Only a record without a sensor pointer is looked up by its address. The object found
            // must have the temperature type and also pass the cast, otherwise the record gets no
            // row.
            if (!record->getSlaveTempIo()) {
                MyZvIoObject* found = project.getZvIoObjectFromExtendedAddress(record->getSlaveTempIoExtAddr());
                auto* slave = found && found->getZvIoObjType() == QBaseIoDefs::TypeTempIo
                                  ? dynamic_cast<QTempIo*>(found)
                                  : nullptr;
                if (!slave) {
                    // The address is written as 16 hexadecimal digits, so 0x1a appears as
                    // 0x000000000000001a. The sensor name is inserted last, so a percent sign in
                    // it is not taken for a placeholder.
                    MY_LOG_REPEATS_STREAM(QtWarningMsg,
                                          "mytemperatureinheritancemodel Slave sensor 0x%1 of %2 is not a")
                            .noquote()
                        << QStringLiteral("Slave sensor 0x%1 of %2 is not a temperature sensor "
                                          "of the project: left out of the inheritance tree")
                               .arg(record->getSlaveTempIoExtAddr(), 16, 16, QLatin1Char('0'))
                               .arg(sensor->getNameWithAddress(false, false, false));
                    continue;
                }
                // Kept in the sensor's own record, whether the tree is saved or not.
                record->setSlaveTempIo(slave);
            }
            master->appendChildNode(new MyTemperatureInheritanceItemSlave(record->getSlaveTempIo(),
                                                                          record->getPropagateTempMode(),
                                                                          record->getPropagateRegulMode(),
                                                                          record->getPropagateSetpoint(), master));
        }
        m_root->appendChildNode(master);
    }
}

MyTemperatureInheritanceItem* MyTemperatureInheritanceModel::itemOf(const QModelIndex& index) const
{
    // The pointer is used unchecked, so the index must come from this model and its item must
    // still exist.
    return index.isValid() ? static_cast<MyTemperatureInheritanceItem*>(index.internalPointer()) : m_root;
}

bool MyTemperatureInheritanceModel::isMasterRow(const QModelIndex& index) const
{
    return index.isValid() && itemOf(index)->getParentNode() == m_root;
}

QModelIndex MyTemperatureInheritanceModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex tests row and column against rowCount and columnCount, so out-of-range requests end
    // here.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    MyTemperatureInheritanceItem* child = itemOf(parent)->getChildAt(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex MyTemperatureInheritanceModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    MyTemperatureInheritanceItem* parentItem = itemOf(index)->getParentNode();
    // Master rows are top level for the views: their parent is the hidden root, which must be
    // reported as an invalid index. For an option under the second slave of a master, the result
    // is row 1, the slave's place in that master.
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    return createIndex(parentItem->getPositionIdxInParent(), 0, parentItem);
}

int MyTemperatureInheritanceModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children, the usual convention for Qt tree models.
    if (parent.column() > 0)
        return 0;
    return itemOf(parent)->getChildCount();
}

int MyTemperatureInheritanceModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant MyTemperatureInheritanceModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const MyTemperatureInheritanceItem* item = itemOf(index);
    switch (role) {
    case Qt::DisplayRole:
        return item->getItemName();
    case Qt::DecorationRole:
        return item->getIcon(false);
    case Qt::ForegroundRole:
        // Red marks the master row of the current sensor. The same sensor shown as a slave
        // elsewhere stays black because its parent is not the root.
        return item->getParentNode() == m_root && item->getIo() == m_current ? QColor(255, 0, 0) : QColor(0, 0, 0);
    default:
        return QVariant();
    }
}

QVariant MyTemperatureInheritanceModel::headerData(int, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Sensor inheritance");
    return QVariant();
}

Qt::ItemFlags MyTemperatureInheritanceModel::flags(const QModelIndex& index) const
{
    // Drops are enabled on every index, including the invalid one; canDropMimeData makes the
    // actual choice.
    return QAbstractItemModel::flags(index) | Qt::ItemIsDropEnabled;
}

Qt::DropActions MyTemperatureInheritanceModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool MyTemperatureInheritanceModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                                    const QModelIndex& parent) const
{
    // A drop between master rows or on empty space arrives with an invalid parent and is refused.
    if (!parent.isValid())
        return false;
    const auto* payload = qobject_cast<const MyTemperatureSlaveMimeData*>(data);
    if (!payload)
        return false;
    const MyTemperatureInheritanceItem* master = itemOf(parent);
    // Slave and option rows have a parent other than the root, so only a master row accepts a
    // sensor.
    if (master->getParentNode() != m_root)
        return false;
    // A sensor cannot become its own slave, and the next test keeps it from appearing twice under
    // one master.
    if (payload->getIo() == master->getIo())
        return false;
    return !master->hasThisChildIo(payload->getIo());
}

bool MyTemperatureInheritanceModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                                 const QModelIndex& parent)
{
    // The views call this only where the test allowed it; other callers are refused too.
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    MyTemperatureInheritanceItem* master = itemOf(parent);
    QTempIo* sensor = qobject_cast<const MyTemperatureSlaveMimeData*>(data)->getIo();
    // The requested row is ignored and the new slave goes to the end: with three slaves present,
    // the announced row is 3. The count must be taken before the append.
    const int position = master->getChildCount();
    beginInsertRows(parent, position, position);
    // A dropped slave starts by inheriting the temperature mode only; regulation mode and set
    // point are off until switched.
    master->appendChildNode(new MyTemperatureInheritanceItemSlave(sensor, true, false, false, master));
    endInsertRows();
    emit layoutChanged();
    return true;
}

bool MyTemperatureInheritanceModel::removeSlaveRow(const QModelIndex& index)
{
    if (!index.isValid())
        return false;
    MyTemperatureInheritanceItem* slave = itemOf(index);
    MyTemperatureInheritanceItem* master = slave->getParentNode();
    // Refuses the other two kinds of row: a master's parent is the root, and an option's parent is
    // a slave, which does not hang from the root.
    if (!master || master == m_root || master->getParentNode() != m_root)
        return false;
    const int position = slave->getPositionIdxInParent();
    if (position < 0)
        return false;
    // The parent index is worked out while the slave is still in the tree. The slave is deleted
    // only after endRemoveRows, when the model's persistent indexes to it have been invalidated,
    // so views reacting to the removal do not meet a freed item.
    beginRemoveRows(index.parent(), position, position);
    master->removeThisChildNode(slave);
    endRemoveRows();
    delete slave;
    emit layoutChanged();
    return true;
}

void MyTemperatureInheritanceModel::itemChanged(const QModelIndex& index)
{
    // An invalid index skips this signal, but the layout signal still goes out.
    if (index.isValid())
        emit dataChanged(index, index);
    emit layoutChanged();
}
