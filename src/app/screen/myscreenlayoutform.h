#pragma once

#include "core/foundation/myzvenum.h"

#include <QDialog>
#include <QFlags>
#include <QList>

class MyAbstractObject;
class MyHouseLayout;
class MyObxManager;
class MyRoomObject;
class MyTreeWidget;
class QBaseIo;
class QBaseModule;
class QDragEnterEvent;
class QDropEvent;
class QHorlObj;
class QKeyEvent;
class QNodeData;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class MyScreenLayoutForm;
}

// What a touch screen shows: the objects of its house pages placed in floors
// and rooms, the sensors and zones of its temperature page, the clocks of its
// clock page and, for the colour screen, its hidden menus and read-only
// pop-ups. The rows point at the project's objects (floors and rooms at the
// editor's own copies); the module is written only on OK.
class MyScreenLayoutForm : public QDialog
{
    Q_OBJECT

public:
    MyScreenLayoutForm(QWidget* parent, QBaseIo* io, MyObxManager* project);
    ~MyScreenLayoutForm() override;

    // ---- Helpers shared by the pages
    void enablingDragOnTrees(bool enable);
    void moveItem(QTreeWidgetItem* item, QTreeWidget* to);
    void moveSelectedItems(QTreeWidget* from, QTreeWidget* to);
    void moveAllItems(QTreeWidget* from, QTreeWidget* to);
    static QTreeWidgetItem* getQTreeWidgetItemFromNodeData(QNodeData* node, QTreeWidget* tree);

    // ---- House page
    void displayLayout(MyHouseLayout* layout);
    QTreeWidgetItem* displayLayoutAbstractItem(MyTreeWidget* tree, QTreeWidgetItem* parent, MyAbstractObject* item);
    MyTreeWidget* getComponentTreeFromBaseIo(QBaseIo* io) const;
    void deleteInHouseLayout(QTreeWidgetItem* row);
    void createDataFromTreeWidget(QTreeWidgetItem* row, MyHouseLayout* layout);

    // ---- Temperature and clock pages
    void displaySensorLayout(QList<MyAbstractObject*> list);
    void displayClockLayout(QList<QHorlObj*> list);
    void deleteInSensorLayout(QTreeWidgetItem* row);
    void deleteInClockLayout(QTreeWidgetItem* row);
    // A new handle the caller owns; null for a row that gives none.
    MyAbstractObject* createAbstractFromTreeWidget(QTreeWidgetItem* row);

    // ---- Menus and pop-ups page
    void displayMenusToHide();
    void displayPopupsReadonly();
    void updateMenusToHideItem(QTreeWidgetItem* row);
    void updatePopupsReadonlyItem(QTreeWidgetItem* row);
    void toggleMenusToHideItem(QTreeWidgetItem* row);
    void togglePopupsReadonlyItem(QTreeWidgetItem* row);
    void resetMenusToHideItem();
    void resetPopupsReadonlyItem();
    MyZvEnum::ScreenMenuTypes getMenusToHide() const { return m_menusToHide; }
    MyZvEnum::ScreenSpecialPopupTypes getPopupsReadonly() const { return m_popupsReadonly; }
    // Every floor and room object the editor has held since it opened.
    const QList<MyRoomObject*>& getRoomEntries() const { return m_rooms; }

    // Refuses, with a message, a house tree the layout cannot hold (a room
    // inside a room) before anything is written.
    void accept() override;

public slots:
    void on_buttonBox_accepted();
    void on_checkBoxUseDefault_stateChanged(int state);
    void on_treeMenus_itemClicked(QTreeWidgetItem* item, int column);
    void on_treePopups_itemClicked(QTreeWidgetItem* item, int column);

    // House page
    void on_treeHouseLayout_dragEnterSignal(QDragEnterEvent* event);
    void on_treeHouseOutput_dragEnterSignal(QDragEnterEvent* event);
    void on_treeHouseSensor_dragEnterSignal(QDragEnterEvent* event);
    void on_treeHouseInput_dragEnterSignal(QDragEnterEvent* event);
    void on_treeHouseVariable_dragEnterSignal(QDragEnterEvent* event);
    void on_treeHouseMemo_dragEnterSignal(QDragEnterEvent* event);
    void on_treeHouseAmbiance_dragEnterSignal(QDragEnterEvent* event);
    void on_treeHouseTempSensor_dragEnterSignal(QDragEnterEvent* event);
    void on_treeHouseZone_dragEnterSignal(QDragEnterEvent* event);
    void on_treeHouseLed_dragEnterSignal(QDragEnterEvent* event);
    void on_treeHouseLayout_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void on_treeHouseOutput_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void on_treeHouseSensor_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void on_treeHouseInput_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void on_treeHouseVariable_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                             QTreeWidgetItem* destItem);
    void on_treeHouseMemo_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void on_treeHouseAmbiance_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                             QTreeWidgetItem* destItem);
    void on_treeHouseTempSensor_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                               QTreeWidgetItem* destItem);
    void on_treeHouseZone_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void on_treeHouseLed_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void on_treeHouseLayout_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeHouseOutput_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeHouseSensor_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeHouseInput_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeHouseVariable_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeHouseMemo_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeHouseAmbiance_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeHouseTempSensor_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeHouseZone_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeHouseLed_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeHouseLayout_customContextMenuRequested(const QPoint& pos);
    void cb_insertFloor();
    void cb_insertRoom();
    void cb_renameRoomFloor();
    void cb_selectImage();
    void deleteInHouseLayout();
    void deleteAllInTreeWidget();

    // Temperature and clock pages
    void on_treeSensorLayout_dragEnterSignal(QDragEnterEvent* event);
    void on_treeSensorList_dragEnterSignal(QDragEnterEvent* event);
    void on_treeSensorLayoutZoneList_dragEnterSignal(QDragEnterEvent* event);
    void on_treeClockLayout_dragEnterSignal(QDragEnterEvent* event);
    void on_treeClockList_dragEnterSignal(QDragEnterEvent* event);
    void on_treeSensorLayout_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void on_treeClockLayout_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void on_treeSensorList_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void on_treeSensorLayoutZoneList_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                    QTreeWidgetItem* destItem);
    void on_treeClockList_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void on_treeSensorLayout_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeSensorList_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeSensorLayoutZoneList_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeClockLayout_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeClockList_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_treeSensorLayout_customContextMenuRequested(const QPoint& pos);
    void on_treeClockLayout_customContextMenuRequested(const QPoint& pos);
    void deleteInSensorLayout();
    void deleteAllInTreeSensor();
    void deleteInClockLayout();
    void deleteAllInTreeClock();

private:
    // A floor or room row of the house tree that the module's layout cannot
    // hold; null when the tree can be stored or the default layout is chosen.
    QTreeWidgetItem* houseRowThatCannotBeStored() const;
    enum class KeyRole {
        Insert,   // Insert or Alt+Left
        Remove,   // Delete or Alt+Right
        Up,       // Alt+Up
        Down,     // Alt+Down
        Other,
    };
    static KeyRole keyRole(const QKeyEvent* event);
    // Gives the key to the dialog (Escape, Return); what it leaves goes to the list.
    void passKeyToDialog(QKeyEvent* event);
    // The two default-configuration boxes.
    void showDefaultMenuInfo();
    void showDefaultDeleteInfo();
    void sourceListKey(QKeyEvent* event, QTreeWidgetItem* item, QTreeWidget* from, QTreeWidget* to);
    // Alt+Up or Alt+Down on a top-level row of a layout list.
    void moveCurrentTopLevelRow(QTreeWidget* tree, QTreeWidgetItem* item, int step);
    void giveBackToSourceList(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void dropOnOrderedList(QTreeWidget* layoutList, QTreeWidgetItem* destItem, QTreeWidgetItem* sourceItem);
    void placeInHouseTree(QTreeWidgetItem* moved, QTreeWidgetItem* target, bool shift);
    void fillSourceLists();
    QTreeWidgetItem* newRoomFloorRow(MyRoomObject* entry);
    // The name the user types in the rename box; empty when cancelled.
    QString askName(const QString& proposed, const QString& label);
    QTreeWidgetItem* rowOfActionRecord(QTreeWidget* tree) const;
    QList<MyTreeWidget*> dragTrees() const;
    QList<MyTreeWidget*> houseSourceTrees() const;

    Ui::MyScreenLayoutForm* ui;
    QBaseIo* m_io = nullptr;
    MyObxManager* m_project = nullptr;
    QList<MyRoomObject*> m_rooms;
    MyHouseLayout* m_layout = nullptr;
    QList<MyAbstractObject*> m_temperatureList;
    QList<QHorlObj*> m_clockList;
    MyZvEnum::ScreenMenuTypes m_menusToHide;
    MyZvEnum::ScreenSpecialPopupTypes m_popupsReadonly;
};
