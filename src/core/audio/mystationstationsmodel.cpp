/*
 * Holds a flat, editable copy of the project's stations, offers them to views as a drag source and
 * writes the changes back on request. The constructor loads m_stations; appendStation and
 * removeStation then change only the copy. The node's id tells saveToObx what to do: 0 means add,
 * another id means update, and a removed station waits in m_removedStations until the save deletes
 * it from the project.
 */
#include "core/audio/mystationstationsmodel.h"

#include "core/audio/mystationclass.h"
#include "core/audio/mystationmimedata.h"
#include "core/audio/mystationmodelnode.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"

#include <QPixmap>

MyStationStationsModel::MyStationStationsModel(MyObxManager* obxManager, QObject* parent)
    : QAbstractItemModel(parent)
    , m_obxManager(obxManager)
{
    loadFromObx();
}

MyStationStationsModel::~MyStationStationsModel()
{
    // A station is in one of the two lists at a time, so nothing is deleted twice.
    qDeleteAll(m_stations);
    qDeleteAll(m_removedStations);
}

void MyStationStationsModel::loadFromObx()
{
    if (!m_obxManager)
        return;
    const MyGlobalData& global = m_obxManager->getGlobalData();
    for (int i = 0; i < global.getStationCount(); ++i) {
        MyStationClass station;
        // An offset that yields no station is skipped, so a row number may differ from the
        // project's offset.
        if (global.getStationByOffset(station, i))
            m_stations.append(new MyStationModelNodeStation(station.getName(), station.getFreq(), station.getId()));
    }
}

QModelIndex MyStationStationsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= m_stations.size() || column != 0)
        return QModelIndex();
    // The other methods go by the row, not by the stored pointer: an index kept across
    // removeStation then stands for the station that moved into its row.
    return createIndex(row, column, m_stations.at(row));
}

QModelIndex MyStationStationsModel::parent(const QModelIndex& index) const
{
    Q_UNUSED(index)
    return QModelIndex();
}

int MyStationStationsModel::rowCount(const QModelIndex& parent) const
{
    // Zero below a station is what keeps the list flat for views that can show trees.
    return parent.isValid() ? 0 : m_stations.size();
}

int MyStationStationsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant MyStationStationsModel::data(const QModelIndex& index, int role) const
{
    // The row is checked again because a view may still hold an index from before a removal.
    if (!index.isValid() || index.row() >= m_stations.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_stations.at(index.row())->getDisplayText();
    if (role == Qt::DecorationRole)
        return QPixmap(QStringLiteral(":/Icons/StationIco"));
    return QVariant();
}

Qt::ItemFlags MyStationStationsModel::flags(const QModelIndex& index) const
{
    return QAbstractItemModel::flags(index) | Qt::ItemIsDragEnabled;
}

Qt::DropActions MyStationStationsModel::supportedDragActions() const
{
    return Qt::CopyAction;
}

QStringList MyStationStationsModel::mimeTypes() const
{
    return {MyStationMimeData::mimeType()};
}

QMimeData* MyStationStationsModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty() || !indexes.first().isValid() || indexes.first().row() >= m_stations.size())
        return nullptr;
    const MyStationModelNodeStation* station = m_stations.at(indexes.first().row());
    // The null source group marks the drag as coming from the list, which the group model treats
    // as an addition and not as a reorder.
    return new MyStationMimeData(station->getObxId(), station->getName(), station->getFrequency(), nullptr);
}

bool MyStationStationsModel::hasThisStationName(const QString& name) const
{
    for (const MyStationModelNodeStation* station : m_stations) {
        if (station->getName() == name)
            return true;
    }
    return false;
}

bool MyStationStationsModel::hasThisStationFrequency(double frequency) const
{
    // Comparing text absorbs small differences in the doubles: 101.7 and 101.70001 both read
    // "101.7", while 98.2 and 98.25 stay apart.
    const QString wanted = QString::number(frequency, 'g', 6);
    for (const MyStationModelNodeStation* station : m_stations) {
        if (QString::number(station->getFrequency(), 'g', 6) == wanted)
            return true;
    }
    return false;
}

void MyStationStationsModel::appendStation(const QString& name, double frequency, int id)
{
    // New stations go to the end, an order that updateExistingStations relies on.
    m_stations.append(new MyStationModelNodeStation(name, frequency, id));
    emit layoutChanged();
}

void MyStationStationsModel::removeStation(int row)
{
    if (row < 0 || row >= m_stations.size())
        return;
    // The node is kept, not deleted, because the save still needs its id to remove the station
    // from the project.
    m_removedStations.append(m_stations.takeAt(row));
}

void MyStationStationsModel::saveToObx()
{
    if (!m_obxManager)
        return;
    // The additions come last since they give ids to the new stations: run first, they would have
    // the update pass write those stations a second time.
    updateExistingStations();
    removeExistingStations();
    addNewStations();
}

void MyStationStationsModel::updateExistingStations()
{
    MyGlobalData& global = m_obxManager->getGlobalData();
    for (const MyStationModelNodeStation* node : qAsConst(m_stations)) {
        // Stations in the project come first; the new ones follow.
        if (!node->isInObx())
            break;
        MyStationClass station;
        // Reading the record first preserves what the node does not hold; only name and frequency
        // are replaced. A station gone from the project is skipped.
        if (!global.getStation(station, node->getObxId()))
            continue;
        station.setName(node->getName());
        station.setFreq(node->getFrequency());
        global.refreshStationById(station, node->getObxId());
    }
}

void MyStationStationsModel::removeExistingStations()
{
    MyGlobalData& global = m_obxManager->getGlobalData();
    for (const MyStationModelNodeStation* node : qAsConst(m_removedStations)) {
        // A station added and removed between two saves has id 0, so the project has nothing to
        // delete.
        if (node->isInObx())
            global.removeStationById(node->getObxId());
    }
    // Freed only after the ids were used, and the list is emptied so that the next save does not
    // remove the same ids again.
    qDeleteAll(m_removedStations);
    m_removedStations.clear();
}

void MyStationStationsModel::addNewStations()
{
    MyGlobalData& global = m_obxManager->getGlobalData();
    for (MyStationModelNodeStation* node : qAsConst(m_stations)) {
        // Storing the id turns the node into an existing station, which the next save updates
        // instead of adding again.
        if (!node->isInObx())
            node->setObxId(global.addStation(node->getName(), node->getFrequency()));
    }
}
