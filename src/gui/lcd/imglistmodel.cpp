/*
 * Keeps the user images of a dialog as table rows and collects changes until they are exported.
 * Stored images are read once in the constructor; new ones are appended, and removed ones move to
 * a second list instead of being deleted, because the exports still have to process them. Errors
 * stay with the items, so exportErrors has to be read after the exports and before releaseItems.
 */
#include "gui/lcd/imglistmodel.h"

#include "core/images/obxdbimagesmanager.h"
#include "gui/lcd/imglistmodelitem.h"

#include <QBrush>
#include <QColor>
#include <QSet>
#include <QSqlQuery>

namespace imglistmodel {

// The values are the column numbers the views use; ColumnCount has to stay one above the last of
// them.
enum Column {
    ColumnStatus = 0,
    ColumnDisplayName = 1,
    ColumnLocation = 2,
    ColumnCount = 3,
};

} // namespace imglistmodel

ImgListModel::ImgListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    ObxDbImagesManager images;
    QSqlQuery query = images.selectUserImages();
    while (query.next())
        m_images.append(new ImgListModelItem(query.value(0).toUInt(), query.value(1).toString(),
                                             query.value(2).toString()));
}

int ImgListModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_images.size();
}

int ImgListModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return imglistmodel::ColumnCount;
}

QVariant ImgListModel::data(const QModelIndex& index, int role) const
{
    // The lists change without row signals from this class, so a view may still ask with an index
    // past the present end.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_images.size())
        return QVariant();
    const ImgListModelItem* item = m_images.at(index.row());
    // Answered before the column is looked at, so an invalid image turns its whole row red.
    if (role == Qt::ForegroundRole)
        return item->isInvalid() ? QVariant(QBrush(QColor(255, 0, 0))) : QVariant();
    switch (index.column()) {
    case imglistmodel::ColumnStatus:
        if (role == Qt::DisplayRole)
            return item->getStatusText();
        if (role == Qt::DecorationRole)
            return item->getStatusIcon();
        break;
    case imglistmodel::ColumnDisplayName:
        if (role == Qt::DisplayRole)
            return item->getDisplayName();
        break;
    case imglistmodel::ColumnLocation:
        if (role == Qt::DisplayRole)
            return item->getFullPath();
        break;
    default:
        break;
    }
    return QVariant();
}

QVariant ImgListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case imglistmodel::ColumnStatus:
        return tr("Status");
    case imglistmodel::ColumnDisplayName:
        return tr("Display name");
    case imglistmodel::ColumnLocation:
        return tr("File location");
    default:
        return QVariant();
    }
}

ImgListModelItem* ImgListModel::appendNewImage(const QString& path)
{
    QSet<QString> taken;
    taken.reserve(m_images.size() + m_removed.size());
    for (const ImgListModelItem* item : qAsConst(m_images))
        taken.insert(item->getTargetPath());
    // Targets of removed images count as taken too. Their items are exported after the visible
    // ones, so a new image with the same target would have both items working on one path.
    for (const ImgListModelItem* item : qAsConst(m_removed))
        taken.insert(item->getTargetPath());
    ImgListModelItem* item = ImgListModelItem::makeImgItemNotYetInDb(path, taken);
    m_images.append(item);
    return item;
}

void ImgListModel::putThisImageInRemoveList(int row)
{
    if (row < 0 || row >= m_images.size())
        return;
    // Later rows move up by one: to remove rows 1 and 3, take 3 first, or the old row 3 will be at
    // 2. Callers have to tell the views about the change.
    ImgListModelItem* item = m_images.takeAt(row);
    item->remove();
    m_removed.append(item);
}

// Paths are compared as exact strings, and the first repeat ends the check: for A, B, A the third
// item throws. Removed items are left out, so one may share its path with a visible image.
void ImgListModel::checkDuplicatedImages() const
{
    QSet<QString> paths;
    paths.reserve(m_images.size());
    for (const ImgListModelItem* item : m_images) {
        const QString path = item->getFullPath();
        if (paths.contains(path))
            throw DuplicatedImage;
        paths.insert(path);
    }
}

void ImgListModel::exportToDb()
{
    for (ImgListModelItem* item : qAsConst(m_images))
        item->exportToDb();
    // Items marked by remove() are exported as well; skipping them would leave the removal
    // unexported.
    for (ImgListModelItem* item : qAsConst(m_removed))
        item->exportToDb();
}

void ImgListModel::exportToLocalDir()
{
    for (ImgListModelItem* item : qAsConst(m_images))
        item->exportToLocalDir();
    for (ImgListModelItem* item : qAsConst(m_removed))
        item->exportToLocalDir();
}

QStringList ImgListModel::exportErrors() const
{
    QStringList errors;
    // Visible images come first, then removed ones, each group in list order.
    for (const QList<ImgListModelItem*>* list : {&m_images, &m_removed}) {
        for (const ImgListModelItem* item : *list) {
            if (!item->exportError().isEmpty())
                errors.append(item->exportError());
        }
    }
    return errors;
}

void ImgListModel::releaseItems()
{
    qDeleteAll(m_images);
    qDeleteAll(m_removed);
    // qDeleteAll leaves the dead pointers in the lists, so both are emptied at once; a second call
    // then finds nothing to delete. Item pointers handed out earlier are invalid from here on.
    m_images.clear();
    m_removed.clear();
}
