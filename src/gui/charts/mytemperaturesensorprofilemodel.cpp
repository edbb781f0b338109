/*
 * Lists the project's profiles by name and id, and colours each row by the part its profile plays
 * in the day chart. The rows are a snapshot taken by load(), while names are looked up in the
 * project again on each request. The day model is held apart from the project and may be missing,
 * in which case no profile counts as heating or cooling.
 */
#include "gui/charts/mytemperaturesensorprofilemodel.h"

#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "gui/charts/mytemperatureprofilemodel.h"

#include <QColor>
#include <QImage>

#include <algorithm>

MyTemperatureSensorProfileModel::MyTemperatureSensorProfileModel(MyObxManager* project, QObject* parent)
    : QAbstractListModel(parent)
    , m_project(project)
{
    load();
}

MyTemperatureSensorProfileModel::~MyTemperatureSensorProfileModel() = default;

int MyTemperatureSensorProfileModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows exist under the invalid root index, and a row has no children.
    return parent.isValid() || parent.column() > 0 ? 0 : m_entries.size();
}

QVariant MyTemperatureSensorProfileModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size() || !m_project)
        return QVariant();
    const int id = m_entries.at(index.row()).id;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::UserRole: {
        // A profile removed since the last load shows nothing.
        QExplicitlySharedDataPointer<MyTempProfileItem> profile;
        // The id is the link to the project, so a renamed profile shows its new name at once but
        // keeps its old place until the next load().
        if (!m_project->getGlobalData().getProfile(profile, id) || !profile)
            return QVariant();
        return role == Qt::DisplayRole ? QVariant(profile->getName()) : QVariant(profile->getId());
    }
    case Qt::DecorationRole: {
        // Without a day model both ids are -1, the value the test for a double role excludes.
        const int heating = m_dayModel ? m_dayModel->getHeatingProfile() : -1;
        const int cooling = m_dayModel ? m_dayModel->getCoolingProfile() : -1;
        // One profile in both roles gets a split mark: columns 0 to 12 are painted blue over the
        // red fill, columns 13 to 25 stay red.
        if (id != -1 && id == heating && id == cooling) {
            QImage both(MarkSide, MarkSide, QImage::Format_RGBA8888);
            both.fill(QColor(255, 0, 0));
            for (int y = 0; y < MarkSide; ++y)
                for (int x = 0; x < MarkSide / 2; ++x)
                    both.setPixelColor(x, y, QColor(0, 0, 255));
            return both;
        }
        if (id == heating)
            return QColor(255, 0, 0);
        if (id == cooling)
            return QColor(0, 0, 255);
        return QColor(255, 255, 255);
    }
    default:
        return QVariant();
    }
}

bool MyTemperatureSensorProfileModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row >= m_entries.size())
        return false;
    // Only the rows that exist are announced and erased.
    const int last = std::min(row + count, int(m_entries.size())) - 1;
    // With 5 rows, a call for row 3 and count 10 gives last = 4, so two rows go.
    beginRemoveRows(QModelIndex(), row, last);
    m_entries.remove(row, last - row + 1);
    endRemoveRows();
    return true;
}

void MyTemperatureSensorProfileModel::load()
{
    // Attached views are told of the removal first; on an empty list the call returns false and
    // sends no signal.
    removeRows(0, rowCount());
    m_entries.clear();
    if (!m_project)
        return;
    // Gathered and sorted aside, so that m_entries changes only between the begin and end calls
    // below.
    QVector<Entry> entries;
    for (const QExplicitlySharedDataPointer<MyTempProfileItem>& profile : m_project->getGlobalData().getProfiles())
        if (profile)
            entries.append({profile->getName(), profile->getId()});
    // Keyed by id: two profiles of one name keep a row each.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int byName = QString::compare(a.name, b.name, Qt::CaseSensitive);
        return byName != 0 ? byName < 0 : a.id < b.id;
    });
    // An empty list would announce rows 0 to -1, which is no valid range.
    if (entries.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, entries.size() - 1);
    m_entries = entries;
    endInsertRows();
}

QModelIndex MyTemperatureSensorProfileModel::indexFromProfileId(const int& id) const
{
    // Ids are not in row order, so the search is linear; an id not listed gives an invalid index.
    for (int row = 0; row < m_entries.size(); ++row)
        if (m_entries.at(row).id == id)
            return index(row, 0);
    return QModelIndex();
}

void MyTemperatureSensorProfileModel::setTemperatureTableModel(MyTemperatureProfileModel* model)
{
    // Sends no signal: the marks change when a view next asks for the decoration.
    m_dayModel = model;
}

MyTemperatureProfileModel* MyTemperatureSensorProfileModel::getTemperatureTableModel() const
{
    // Null once the day model has been destroyed, since the pointer is guarded.
    return m_dayModel.data();
}

MyGlobalData* MyTemperatureSensorProfileModel::getGlobalData()
{
    return m_project ? &m_project->getGlobalData() : nullptr;
}

const MyGlobalData* MyTemperatureSensorProfileModel::getGlobalData() const
{
    return m_project ? &m_project->getGlobalData() : nullptr;
}
