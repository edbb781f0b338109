#pragma once

#include <QDialog>

namespace Ui {
class MyStationGroupDialog;
}

class MyObxManager;
class MyStationGroupsModel;
class MyStationModelNode;
class MyStationStationsModel;
class QAction;
class QMenu;
class QModelIndex;
class QPoint;

// Builds the project's radio station groups: the stations on the left are
// dragged onto the groups on the right. The edits live in the two models and
// reach the project only on accept().
class MyStationGroupDialog : public QDialog
{
    Q_OBJECT

public:
    MyStationGroupDialog(MyObxManager* obxManager, QWidget* parent);
    ~MyStationGroupDialog() override;

    void accept() override;

    // True when an amplifier output of the project offers this group.
    bool isStationGroupUsedWithSoundIo(const MyStationModelNode* group) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void displayContextMenu(const QPoint& position);

private:
    void handleStationContextMenu(const QPoint& position, MyStationModelNode* station);
    void handleGroupContextMenu(const QPoint& position, MyStationModelNode* group);
    void deleteStation(const QModelIndex& index, MyStationModelNode* station);
    void deleteGroup(const QModelIndex& index, MyStationModelNode* group);
    QAction* runMenu(QMenu& menu, const QPoint& position);
    MyStationModelNode* nodeAt(const QModelIndex& index) const;

    Ui::MyStationGroupDialog* ui;
    MyObxManager* m_obxManager;
    MyStationStationsModel* m_stationsModel;
    MyStationGroupsModel* m_groupsModel;
};
