#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class MyObxManager;
class QCamIo;
class QCameraObj;
class QKeyEvent;
class QMenu;
class QTreeWidgetItem;

namespace Ui {
class MyIpCameraForm;
}

// The project's IP cameras: add, delete (when no link uses them), and edit
// each one's name, URL with credentials and stream type. The cameras of the
// modules' camera I/Os are listed too; only their name can be changed.
// Apply writes into the camera at once, and marks the project modified when
// that camera is the project's; OK replaces the project's camera list.
class MyIpCameraForm : public QDialog
{
    Q_OBJECT

public:
    // The outside catalogue of camera stream addresses the link label opens.
    static const char* const CameraCatalogueUrl;

    MyIpCameraForm(QWidget* parent, MyObxManager* project);
    ~MyIpCameraForm() override;

    void drawTree();
    void enableCloseButton(bool enable);

    const QList<QCameraObj*>& getCameraList() const { return m_cameras; }
    const QList<QCamIo*>& getCameraIoList() const { return m_cameraIos; }
    QCameraObj* getCurrentCamera() const { return m_currentCamera; }
    // The context menu of an item: one delete action for an IP camera,
    // otherwise null. The caller owns it.
    QMenu* createContextMenu(QTreeWidgetItem* item);

public slots:
    void on_pushButtonAddCam_clicked();
    void on_pushButtonApply_clicked();
    void on_checkBoxModif_toggled(bool checked);
    void on_treeWidget_itemSelectionChanged();
    void on_treeWidget_customContextMenuRequested(const QPoint& position);
    void on_treeWidget_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_lineEditUrl_textChanged(const QString& text);
    void on_lineEditUrl_editingFinished();
    void on_buttonBoxOKCancel_accepted();
    void on_buttonBoxOKCancel_rejected();
    void on_buttonBoxOKCancel_helpRequested();
    void cb_deleteCamera();

private:
    static bool isValidIpv4Host(const QUrl& url);
    void deleteCamera(QCameraObj* camera);
    bool heldByProject(QCameraObj* camera) const;

    Ui::MyIpCameraForm* ui;
    MyObxManager* m_project;
    QList<QCameraObj*> m_cameras;
    QList<QCamIo*> m_cameraIos;
    QCameraObj* m_currentCamera = nullptr;
    // For the clean-up once the dialog is gone: the project's list at
    // opening, and the cameras this dialog made.
    QList<QCameraObj*> m_openingCameras;
    QList<QCameraObj*> m_createdCameras;
};
