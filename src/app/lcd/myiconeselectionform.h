#pragma once

#include "core/images/obxdbkeys.h"
#include "core/modules/qbasemoduledefs.h"

#include <QDialog>
#include <QList>

#include <functional>

class MyObxManager;
class MyRoomObject;
class QAbstractButton;
class QBaseIo;
class QHorlObj;
class QLabel;
class QMemoObj;
class QNodeData;
class QTableWidget;
class QTreeWidgetItem;
class QVarObj;
class QZoneObj;
class Ui_MyIconeSelectionForm;
class myCustomLabel;

// The pictures the XOLM02/04 touch screens show for the installation's items,
// chosen by dragging images of the images database onto an item's image
// slots, and whether each item is shown there. Every change goes into the
// model object at once; closing without OK takes each change back.
class MyIconeSelectionForm : public QDialog
{
    Q_OBJECT

public:
    enum EnumTableType : int {
        TableInputs = 0,
        TableOutputs = 1,
        TableLeds = 2,
        TableTemperature = 3,
        TableVariables = 4,
        TableFloorsRooms = 5,
        TableGroups = 6,
        TableClocks = 7,
        TableNone = 8,
    };

    static constexpr int ImageCellSize = 80;

    // The whole project's items.
    MyIconeSelectionForm(QWidget* parent, MyObxManager* project);
    // The pictures of these floors and rooms only.
    MyIconeSelectionForm(QWidget* parent, QList<MyRoomObject*> rooms);
    ~MyIconeSelectionForm() override;

    int getTableType() const { return m_tableType; }
    void done(int result) override;

public slots:
    void ImageDropped(myCustomLabel* item, QString imgName, int imgDbIdx);

private slots:
    void on_comboBoxTableSelect_currentIndexChanged(int index);
    void on_treeWidgetItemsList_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void on_treeWidgetItemsList_itemClicked(QTreeWidgetItem* item, int column);
    void on_xolm0204RB_toggled(bool checked);
    void on_xolm05RB_toggled(bool checked);
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    struct TouchScreenCount
    {
        int xolm0204 = 0;
        int xolm05 = 0;
    };

    void setupTargets(bool clear);
    void sortImageByCategory();
    void enableImgSelection(QBaseModuleDefs::ModuleType const& type);
    void fillTableWidgetWithImg(QTableWidget* table, ImageCategoriesPK category);
    void updateTreeWidget(EnumTableType type);
    void updateImages(QTreeWidgetItem* item);
    bool setLabelImageByPictId(QLabel* label, int key);
    void setLabelImageByBaseName(QLabel* label, QString const& name);
    void gatherCollections();
    void fillTableSelector();
    void showImageArea(EnumTableType type);
    void addTreeRows(EnumTableType type);
    void addTreeRow(QNodeData* data, const QString& name, bool hidden);
    void switchVisibility(QTreeWidgetItem* item);
    TouchScreenCount countTouchScreens() const;
    QList<myCustomLabel*> targets() const;
    QList<QLabel*> captions() const;

    // Restores what one change overwrote; run newest first when the dialog
    // closes without OK.
    QList<std::function<void()>> m_undo;
    int m_imageCellSize = ImageCellSize;
    Ui_MyIconeSelectionForm* ui;
    MyObxManager* m_project = nullptr;
    int m_tableType = TableNone;
    bool m_loading = false;

    QList<QBaseIo*> m_inputs;
    QList<QBaseIo*> m_outputs;
    QList<QBaseIo*> m_tempInputs;
    QList<QZoneObj*> m_zones;
    QList<QVarObj*> m_variables;
    QList<QMemoObj*> m_groups;
    QList<QHorlObj*> m_clocks;
    QList<MyRoomObject*> m_floorsRooms;
    QString m_xolm05ImagePath;
};
