/*
 * Lets the user reorder and delete the nodes of the station group tree, by context menu or with
 * the Delete key. Both routes turn an index into a node, tell a station from a group by
 * dynamic_cast and end in deleteStation() or deleteGroup(). Those change the node tree directly,
 * past the model, and then emit layoutChanged() so that the view catches up. A group that a sound
 * output of the project refers to is not removed.
 */
#include "app/audio/mystationgroupdialog.h"

#include "ui_mystationgroupdialog.h"

#include "core/audio/mystationgroupsmodel.h"
#include "core/audio/mystationmodelnode.h"
#include "core/audio/mystationstationsmodel.h"
#include "core/io/qbaseio.h"
#include "core/io/qsoundio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "gui/audio/mystationgroupsmodeldelegate.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

MyStationGroupDialog::MyStationGroupDialog(MyObxManager* obxManager, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MyStationGroupDialog)
    , m_obxManager(obxManager)
{
    ui->setupUi(this);
    // Given no parent here, so the destructor deletes it by hand.
    m_stationsModel = new MyStationStationsModel(obxManager);
    m_groupsModel = new MyStationGroupsModel(obxManager, ui->treeViewGroups);
    ui->treeViewStations->setModel(m_stationsModel);
    ui->treeViewGroups->setModel(m_groupsModel);
    // Station names are shown whole, with a scroll bar when the pane is narrow.
    for (QTreeView* view : {ui->treeViewStations, ui->treeViewGroups}) {
        view->header()->setStretchLastSection(false);
        view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    ui->treeViewGroups->setItemDelegate(new MyStationGroupsModelDelegate(ui->treeViewGroups));
    ui->treeViewGroups->installEventFilter(this);
    connect(ui->treeViewGroups, &QWidget::customContextMenuRequested, this,
            &MyStationGroupDialog::displayContextMenu);
    connect(ui->btnNewGroup, &QPushButton::clicked, m_groupsModel, &MyStationGroupsModel::addNewStationGroup);
}

MyStationGroupDialog::~MyStationGroupDialog()
{
    // The view goes with the form after the model: detach it first.
    ui->treeViewStations->setModel(nullptr);
    delete m_stationsModel;
    delete ui;
}

void MyStationGroupDialog::accept()
{
    m_groupsModel->saveToObx();
    QDialog::accept();
}

MyStationModelNode* MyStationGroupDialog::nodeAt(const QModelIndex& index) const
{
    // A cast from void* is neither checked nor adjusted, so the model has to store its nodes as
    // MyStationModelNode pointers, not as pointers to a derived class.
    return index.isValid() ? static_cast<MyStationModelNode*>(index.internalPointer()) : nullptr;
}

void MyStationGroupDialog::displayContextMenu(const QPoint& position)
{
    MyStationModelNode* node = nodeAt(ui->treeViewGroups->indexAt(position));
    if (dynamic_cast<MyStationModelNodeStation*>(node))
        handleStationContextMenu(position, node);
    else if (dynamic_cast<MyStationModelNodeGroup*>(node))
        handleGroupContextMenu(position, node);
}

QAction* MyStationGroupDialog::runMenu(QMenu& menu, const QPoint& position)
{
    // The entry comes from the menu's signal, which also reports an entry
    // triggered by code, where exec() gives nothing.
    QAction* chosen = nullptr;
    // The lambda writes to a local of this call, so the menu must not be triggered again once
    // runMenu() has returned. A menu closed without a choice leaves null.
    connect(&menu, &QMenu::triggered, this, [&chosen](QAction* action) { chosen = action; });
    // The position is relative to the viewport, as indexAt() expects too; mapping it from the tree
    // itself would be off by the header.
    menu.exec(ui->treeViewGroups->viewport()->mapToGlobal(position));
    return chosen;
}

void MyStationGroupDialog::handleStationContextMenu(const QPoint& position, MyStationModelNode* station)
{
    MyStationModelNode* group = station->getParent();
    QMenu menu;
    QAction* up = nullptr;
    QAction* down = nullptr;
    // A lone station has nowhere to move. Its up and down stay null, and the test of chosen below
    // keeps a dismissed menu from matching them.
    if (group->getChildren().size() >= 2) {
        up = menu.addAction(tr("&Up"));
        down = menu.addAction(tr("D&own"));
        menu.addSeparator();
    }
    QAction* remove = menu.addAction(tr("&Delete"));
    const QModelIndex index = ui->treeViewGroups->indexAt(position);
    QAction* chosen = runMenu(menu, position);
    if (chosen && chosen == remove) {
        deleteStation(index, station);
    } else if (chosen && (chosen == up || chosen == down)) {
        // moveChildAt takes the station out before it inserts: one place down
        // is two places past where it stands.
        const int place = station->getPositionInParent();
        // The station at place 1 is sent to 0 going up and to 3 going down. At the ends the target
        // lies outside the list: -1 for the first station going up, 4 for the last of three going
        // down.
        group->moveChildAt(chosen == up ? place - 1 : place + 2, station);
        emit m_groupsModel->layoutChanged();
    }
}

void MyStationGroupDialog::handleGroupContextMenu(const QPoint& position, MyStationModelNode* group)
{
    // Delete is the only entry here, so a group that still has stations gets no menu at all.
    if (!group->getChildren().isEmpty())
        return;
    QMenu menu;
    QAction* remove = menu.addAction(tr("&Delete"));
    const QModelIndex index = ui->treeViewGroups->indexAt(position);
    if (runMenu(menu, position) == remove)
        deleteGroup(index, group);
}

void MyStationGroupDialog::deleteStation(const QModelIndex& index, MyStationModelNode* station)
{
    if (!station || !index.isValid())
        return;
    station->getParent()->removeChild(station);
    emit m_groupsModel->layoutChanged();
}

void MyStationGroupDialog::deleteGroup(const QModelIndex& index, MyStationModelNode* group)
{
    if (!group || !index.isValid())
        return;
    if (isStationGroupUsedWithSoundIo(group)) {
        MyMessageBoxQuestion::askCurrent(
            MyUserQuestion::IconWarning, tr("Error"),
            tr("You can't remove this station group. It is used with an output of a XSONA module."),
            MyUserQuestion::Ok);
        return;
    }
    m_groupsModel->getRoot()->removeChild(group);
    emit m_groupsModel->layoutChanged();
}

bool MyStationGroupDialog::isStationGroupUsedWithSoundIo(const MyStationModelNode* group) const
{
    // Ids are compared only for a group already in the project; for a new one the answer is false
    // without a search.
    if (!group || !group->isInObx())
        return false;
    for (const QBaseModule* module : m_obxManager->getModuleList()) {
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            const QBaseIo* io = module->getIo(i);
            if (io && io->getQBaseIoType() == QBaseIoDefs::TypeSoundIo
                && static_cast<const QSoundIo*>(io)->getStationGroupId() == group->getObxId())
                return true;
        }
    }
    return false;
}

bool MyStationGroupDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->treeViewGroups || event->type() != QEvent::KeyPress
        || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete)
        return QDialog::eventFilter(watched, event);
    QTreeView* tree = ui->treeViewGroups;
    const QModelIndex current = tree->currentIndex();
    // Delete is swallowed even with nothing current, so the tree never handles the key itself.
    if (!current.isValid())
        return true;
    // Taken before the deletion, since current must not be used once the model has changed.
    const int row = current.row();
    const int column = current.column();
    const QPersistentModelIndex parent = current.parent();
    MyStationModelNode* node = nodeAt(current);
    if (dynamic_cast<MyStationModelNodeStation*>(node))
        deleteStation(current, node);
    else if (dynamic_cast<MyStationModelNodeGroup*>(node))
        deleteGroup(current, node);
    // Deleting row 2 of 3 leaves 2 rows, so the current row becomes 1; deleting row 0 keeps row 0,
    // now the next node. After a refused deletion the row is unchanged.
    const int rows = m_groupsModel->rowCount(parent);
    if (rows == 0)
        tree->setCurrentIndex(QModelIndex());
    else
        tree->setCurrentIndex(m_groupsModel->index(row < rows ? row : rows - 1, column, parent));
    return true;
}
