#pragma once

#include <QDialog>
#include <QFuture>
#include <QModelIndex>

class ImgListModel;
class ImgListModelItem;
class ImgSizeCheckerModel;
class QMenu;
class Ui_ImgImporterDialog;

// The user's own images for LCD push-button screens: the stored ones and
// those added here, to rename, remove and preview. Accepting writes them to
// the images database and the user images folder on the thread pool, behind a
// progress dialog, and lists what could not be saved.
class ImgImporterDialog : public QDialog
{
    Q_OBJECT

public:
    ImgImporterDialog(QWidget* parent, bool removeAllowed);
    ~ImgImporterDialog() override;

    // The context menu of the image list, not yet run; the caller owns it.
    QMenu* createImageContextMenu();
    ImgListModel* listModel() const { return m_model; }
    // The save started by accept, on the thread pool; accept returns once it ends.
    QFuture<void> saveTask() const { return m_saveTask; }

public slots:
    void loadSelectedImageProperties(const QModelIndex& current, const QModelIndex& previous);
    void displayImageContextMenu(const QPoint& position);
    void displayImageFileDialog();
    void removeSelectedImageFromView();
    void onTextEditedChangeDisplayName(const QString& text);
    void accept() override;
    void reject() override;

private:
    void connectSlots();
    void checkImageDisplayName() const;
    void setImagePreview(ImgListModelItem* item);
    void setImageProperties(ImgListModelItem* item);
    void save();
    // The selected row, -1 when none is.
    int selectedRow() const;
    void showRow(int row);

    Ui_ImgImporterDialog* ui;
    bool m_removeAllowed;
    QString m_lastImportFolder;
    // Not children: the save's task uses them until it ends.
    ImgListModel* m_model;
    ImgSizeCheckerModel* m_sizeChecker;
    bool m_saving = false;
    QFuture<void> m_saveTask;
};
