#pragma once

#include <QAbstractTableModel>
#include <QList>

class ImgListModelItem;

// The user images of the import dialog: one row per image shown, stored or
// new, and the images removed in the dialog. It neither owns nor deletes its
// items: the dialog's background save hands them to releaseItems.
class ImgListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Reads the stored user images.
    explicit ImgListModel(QObject* parent = nullptr);

    // The visible items; the dialog appends new ones and signals a layout change.
    QList<ImgListModelItem*>& getImages() { return m_images; }
    const QList<ImgListModelItem*>& getRemovedImages() const { return m_removed; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Appends a new image picked at path, its target distinct from every other row's.
    ImgListModelItem* appendNewImage(const QString& path);

    // A row outside the list changes nothing.
    void putThisImageInRemoveList(int row);
    // Throws DuplicatedImage when two visible items have the same full path.
    void checkDuplicatedImages() const;

    void exportToDb();
    void exportToLocalDir();
    // What the last exports could not do, one line per image.
    QStringList exportErrors() const;

    // Deletes every item, visible and removed, and empties both lists.
    void releaseItems();

private:
    QList<ImgListModelItem*> m_images;
    QList<ImgListModelItem*> m_removed;
};
