/*
 * Lets the user arrange what a touch screen shows: a house tree of floors, rooms and objects,
 * ordered lists of temperatures and clocks, and two checklists for menus and popups. The
 * constructor picks the project's default layout or the screen's own and fills the trees, with
 * objects not yet placed in source lists. Each row carries a QNodeData record; keys, drags and
 * context menus move the rows themselves between the trees. The screen is written only on OK, when
 * on_buttonBox_accepted() rebuilds its lists from the rows.
 */
#include "app/screen/myscreenlayoutform.h"
#include "gui/widgets/myiconcache.h"

#include "ui_myscreenlayoutform.h"

#include "app/lcd/myiconeselectionform.h"
#include "core/foundation/qnodedata.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mywindowtitle.h"
#include "core/foundation/mylogrepeats.h"

#include <QAction>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace myscreenlayoutform {

// Node type of the checklist records. Their meaning lies in the extra integer, which holds a menu
// or popup flag.
constexpr qint32 NodeChecklist = 0;
// Floors and rooms share this node type. The code tells them apart by place: a row without a
// parent is treated as a floor, a row inside another as a room.
constexpr qint32 NodeRoomFloor = 23;

const char* const IconShown = ":/Icons/YesVGreen";
// On the popup page this icon marks a read-only popup, not a hidden one.
const char* const IconHidden = ":/Icons/NoXRed";

// The record is kept as a pointer in the row's item data. Null for a null row and for a row whose
// data holds no such pointer, so callers test the result before they use it.
QNodeData* recordOf(const QTreeWidgetItem* row)
{
    if (!row)
        return nullptr;
    const QVariant value = row->data(0, MyTreeWidget::NodeDataRole);
    return value.canConvert<QNodeData*>() ? value.value<QNodeData*>() : nullptr;
}

qint32 nodeTypeOf(const QTreeWidgetItem* row)
{
    // A row without a record gives -1, so it matches none of the node types the callers compare
    // with.
    const QNodeData* record = recordOf(row);
    return record ? record->getNodeType() : -1;
}

bool isRoomRow(const QTreeWidgetItem* row)
{
    return nodeTypeOf(row) == NodeRoomFloor;
}

// A floor or room row holds rooms when one of its own rows is a floor or room row.
bool holdsRooms(const QTreeWidgetItem* row)
{
    for (int index = 0; index < row->childCount(); ++index) {
        if (isRoomRow(row->child(index)))
            return true;
    }
    return false;
}

// The layout keeps floors and rooms two levels deep at most: a floor or
// room row at a deeper level, or holding one there, cannot be stored.
// The first floor or room row, row itself or one inside it, that would lie
// inside a room when row lies at depth; null when there is none.
QTreeWidgetItem* roomTooDeep(QTreeWidgetItem* row, int depth)
{
    // Depth 0 is a floor and depth 1 a room in it, so a floor or room row at depth 2 or more has
    // no place. With floor A holding room B holding room C, the walk reaches C at depth 2 and
    // returns it.
    if (isRoomRow(row) && depth >= 2)
        return row;
    // Plain object rows are walked as well; they are never returned themselves, as the test above
    // wants a floor or room row.
    for (int index = 0; index < row->childCount(); ++index) {
        if (QTreeWidgetItem* found = roomTooDeep(row->child(index), depth + 1))
            return found;
    }
    return nullptr;
}

bool nestsRoomTooDeep(QTreeWidgetItem* row, int depth)
{
    return roomTooDeep(row, depth) != nullptr;
}

int depthOf(const QTreeWidgetItem* row)
{
    // Counts the parents: 0 for a top-level row, 1 for a room in a floor, 2 for an object in that
    // room.
    int depth = 0;
    for (const QTreeWidgetItem* walk = row->parent(); walk; walk = walk->parent())
        ++depth;
    return depth;
}

// Walks from row up to its top level. A null row gives false, so a drop on empty space is never
// taken for a drop of a row into itself.
bool isAncestorOrSelf(const QTreeWidgetItem* candidate, const QTreeWidgetItem* row)
{
    for (const QTreeWidgetItem* walk = row; walk; walk = walk->parent()) {
        if (walk == candidate)
            return true;
    }
    return false;
}

// A null parent makes a top-level row. The record goes with the new row and must be a fresh one,
// since rows are later found by the address of their record.
QTreeWidgetItem* addRow(MyTreeWidget* tree, QTreeWidgetItem* parent, QNodeData* record)
{
    return parent ? tree->addChildNode(parent, record, QString(), false, false, false)
                  : tree->addRootNode(record, QString(), false, false, false);
}

// Takes a row out of its list or its parent; the caller places it again or deletes it.
void takeOut(QTreeWidgetItem* row)
{
    if (QTreeWidgetItem* parent = row->parent())
        parent->takeChild(parent->indexOfChild(row));
    else if (QTreeWidget* tree = row->treeWidget())
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(row));
}

// Deletes a row that is out of every list, with its record and its rows.
void discard(QTreeWidgetItem* row)
{
    // The rows inside go first and one by one: deleting a QTreeWidgetItem deletes its child rows
    // too, but not the records their data points to.
    while (row->childCount() > 0)
        discard(row->takeChild(0));
    // The record is read through the row, so it has to go before the row does.
    delete recordOf(row);
    delete row;
}

// An index past the end appends.
void reinsertTopLevel(QTreeWidget* tree, QTreeWidgetItem* row, int index)
{
    // Qt ignores an insert at an index outside the list, and the row would then belong to no tree.
    // The clamp keeps it: with 3 rows, index 7 becomes 3 and index -1 becomes 0.
    tree->insertTopLevelItem(std::min(std::max(index, 0), tree->topLevelItemCount()), row);
}

// Places the row's object in the layout, or logs a row whose object cannot be read.
template <typename Object>
void placeObject(const QNodeData& record, const QTreeWidgetItem* row, MyHouseLayout* layout, int roomId)
{
    // The type of the pointer selects what getData() is asked for, so Object must match the
    // record's node type; createDataFromTreeWidget() pairs the two.
    Object* object = nullptr;
    if (record.getData(&object))
        layout->addIteminList(object, roomId);
    else
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Unable to find data")
            << "Unable to find data :" << row->text(0);
}

// One line of a checklist: its untranslated text and the flag it switches.
struct ChecklistRow
{
    const char* text;
    int flag;
};

// QT_TRANSLATE_NOOP only marks the texts for translation; addChecklistRow() translates them when
// the row is made, and must use the same context name. The order here is the order on the page.
const ChecklistRow MenuRows[] = {
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Settings"), MyZvEnum::MenuSettings},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Clocks"), MyZvEnum::MenuClocks},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Profiles"), MyZvEnum::MenuTempProfiles},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Temperatures"), MyZvEnum::MenuTempSensors},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Cameras"), MyZvEnum::MenuCameras},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Webradios"), MyZvEnum::MenuWebradios},
};

const ChecklistRow PopupRows[] = {
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Network"), MyZvEnum::PopupNetwork},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Datetime"), MyZvEnum::PopupDate},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Backlight"), MyZvEnum::PopupBacklight},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Cleaning"), MyZvEnum::PopupClean},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Clock"), MyZvEnum::PopupClock},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Profile"), MyZvEnum::PopupProfile},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Restart"), MyZvEnum::PopupRestart},
};

void addChecklistRow(QTreeWidget* tree, const ChecklistRow& entry)
{
    // The flag travels in the record's extra integer, from where checklistValue() reads it back.
    // ExtraInt must be set, as that function refuses any other extra type.
    auto* record = new QNodeData(NodeChecklist, QNodeData::ExtraInt);
    record->setExtraData(entry.flag);
    auto* row = new QTreeWidgetItem(tree);
    row->setText(0, QCoreApplication::translate("MyScreenLayoutForm", entry.text));
    row->setData(0, MyTreeWidget::NodeDataRole, QVariant::fromValue(record));
}

// The flag value a checklist row carries, as one byte; false when the row has
// no record or no integer.
bool checklistValue(const QTreeWidgetItem* row, quint8* value)
{
    const QNodeData* record = recordOf(row);
    int flag = 0;
    if (!record) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Error treewidget data not found")
            << "Error treewidget data not found";
        return false;
    }
    // On failure the caller's value stays untouched, so each caller leaves or skips the row before
    // it uses the value.
    if (record->getNodeExtraType() != QNodeData::ExtraInt || !record->getExtraData(flag))
        return false;
    *value = quint8(flag);
    return true;
}

} // namespace myscreenlayoutform

using namespace myscreenlayoutform;

// Resolves the I/O to a touch screen module, chooses the layout to show and fills all pages. If
// the I/O has no module, there is no project, or the module is no supported screen, it logs the
// reason and closes the dialog with the trees still empty.
MyScreenLayoutForm::MyScreenLayoutForm(QWidget* parent, QBaseIo* io, MyObxManager* project)
    : QDialog(parent)
    , ui(new Ui::MyScreenLayoutForm)
    , m_io(io)
    , m_project(project)
{
    ui->setupUi(this);
    setWindowTitle(tr("Screen layout"));
    MyWindowTitle::fit(*this);

    // Ties a page of a tab widget to the tree title whose text and icon it takes over. The index
    // is the page's position in the form, so reordering pages there means changing this table as
    // well.
    struct SourceTab
    {
        QTabWidget* tabs;
        int index;
        MyTreeWidget::NodeType title;
    };
    const SourceTab sourceTabs[] = {
        {ui->tabComponents, 0, MyTreeWidget::NodeTypeTitleOutputs},
        {ui->tabComponents, 1, MyTreeWidget::NodeTypeTitleSensors},
        {ui->tabComponents, 2, MyTreeWidget::NodeTypeTitleInputs},
        {ui->tabComponents, 3, MyTreeWidget::NodeTypeTitleVariables},
        {ui->tabComponents, 4, MyTreeWidget::NodeTypeTitleGroups},
        {ui->tabComponents, 5, MyTreeWidget::NodeTypeTitleAtmospheres},
        {ui->tabComponents, 6, MyTreeWidget::NodeTypeTitleTempSensors},
        {ui->tabComponents, 7, MyTreeWidget::NodeTypeTitleZones},
        {ui->tabComponents, 8, MyTreeWidget::NodeTypeTitleLedIndicators},
        {ui->tabSensorComponents, 0, MyTreeWidget::NodeTypeTitleTempSensors},
        {ui->tabSensorComponents, 1, MyTreeWidget::NodeTypeTitleZones},
    };
    for (const SourceTab& tab : sourceTabs) {
        tab.tabs->setTabText(tab.index, MyTreeWidget::getTitleText(tab.title));
        tab.tabs->setTabIcon(tab.index, MyIconCache::icon(MyTreeWidget::getTitleIconName(tab.title)));
    }
    for (MyTreeWidget* checklist : {ui->treeMenus, ui->treePopups}) {
        // A click on a checklist row toggles its flag, so the rows are not selectable.
        checklist->setSelectionMode(QAbstractItemView::NoSelection);
        checklist->setMouseTracking(true);
        checklist->setUseLegacyToolTip(true);
    }

    QBaseModule* module = m_io ? m_io->getModule() : nullptr;
    if (!module) {
        qWarning() << "Io has no parent module";
        // Queued, because the dialog is not running yet while its constructor does: the reject
        // takes effect once the event loop starts.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    // The default layout is the project's: without a project there is nothing to show.
    if (!m_project) {
        qWarning() << "No Obx provided, abort opening";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    // Types 50 and 55 are served by QXolm02Module and type 85 by MyXolm05Module.
    // on_buttonBox_accepted() makes the same choice when it saves, so a new type has to be added
    // in both places.
    const int type = int(module->getModuleType());
    MyBaseTouchScreenModule* screen = nullptr;
    if (type == 50 || type == 55) {
        screen = dynamic_cast<QXolm02Module*>(module);
        if (!screen)
            qWarning() << "Unable to convert QBaseModule to QXolm02Module";
    } else if (type == 85) {
        screen = dynamic_cast<MyXolm05Module*>(module);
        if (!screen)
            qWarning() << "Unable to convert QBaseModule to MyXolm05Module";
    } else {
        qWarning() << "This module has no layout capabilities" << module;
    }
    if (!screen) {
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }

    if (screen->isDefaultScreenLayout()) {
        // Called before the three default lists are fetched from the project below, so that they
        // are read from the layout it leaves behind.
        m_project->createDefaultTftLayout();
        // A change of the box runs on_checkBoxUseDefault_stateChanged(), which turns dragging off.
        // The checklists are still empty at this point, so its reset loops have no row to visit.
        ui->checkBoxUseDefault->setChecked(true);
        // Both branches keep a pointer to the live layout, not a copy. It is used to fill the
        // trees and to see what is already placed.
        m_layout = &m_project->getHouseLayoutRef();
        m_temperatureList = m_project->getDefaultTempLayout();
        m_clockList = m_project->getDefaultClockLayout();
    } else {
        m_layout = &screen->getScreenLayout();
        m_temperatureList = screen->getTemperatureLayout();
        m_clockList = screen->getClockLayout();
        // Only this module type has the two flag sets. For the others, and for the default layout,
        // they keep their initial state.
        if (auto* colour = dynamic_cast<MyXolm05Module*>(screen)) {
            m_menusToHide = colour->getMenusToHide();
            m_popupsReadonly = colour->getPopupsReadonly();
        }
    }
    // The menus and popups page is for type 85 alone. removeTab() takes the page out of the tab
    // widget without deleting it, so ui->tabMenus and its trees stay usable.
    if (type != 85)
        ui->tabHouseConfig->removeTab(ui->tabHouseConfig->indexOf(ui->tabMenus));

    // The layout, temperature and clock lists must be set by now: each display call fills the
    // layout side from its list and puts what the list lacks in the source lists.
    displayLayout(m_layout);
    displaySensorLayout(m_temperatureList);
    displayClockLayout(m_clockList);
    displayMenusToHide();
    displayPopupsReadonly();
    ui->treeHouseLayout->setMouseTracking(true);
}

MyScreenLayoutForm::~MyScreenLayoutForm()
{
    // The trees are cleared before the room copies go, because floor and room records point to
    // those copies. The form, which holds the trees, is deleted last.
    for (MyTreeWidget* tree : findChildren<MyTreeWidget*>())
        tree->deleteAll();
    qDeleteAll(m_rooms);
    delete ui;
}

// ---- Shared helpers ------------------------------------------------------------------

QList<MyTreeWidget*> MyScreenLayoutForm::houseSourceTrees() const
{
    // The nine source lists of the house page, in the order of their tabs.
    return {ui->treeHouseOutput,   ui->treeHouseSensor, ui->treeHouseInput,
            ui->treeHouseVariable, ui->treeHouseMemo,   ui->treeHouseAmbiance,
            ui->treeHouseTempSensor, ui->treeHouseZone, ui->treeHouseLed};
}

QList<MyTreeWidget*> MyScreenLayoutForm::dragTrees() const
{
    // Each tree a row can be dragged from, the layouts included. A tree missing here would keep
    // its drag setting when the default configuration is switched on or off.
    return {ui->treeHouseInput,  ui->treeHouseOutput,     ui->treeHouseSensor,  ui->treeHouseLayout,
            ui->treeHouseVariable, ui->treeHouseAmbiance, ui->treeHouseMemo,    ui->treeHouseZone,
            ui->treeHouseLed,    ui->treeHouseTempSensor, ui->treeClockList,    ui->treeClockLayout,
            ui->treeSensorLayout, ui->treeSensorList,     ui->treeSensorLayoutZoneList};
}

void MyScreenLayoutForm::enablingDragOnTrees(bool enable)
{
    for (MyTreeWidget* tree : dragTrees())
        tree->setDragEnabled(enable);
}

// Appends a top-level row to another list and selects a neighbour in the list it left, so that
// repeated key presses work down the list. A row inside a floor or room is left alone; a row that
// belongs to no tree is simply added.
void MyScreenLayoutForm::moveItem(QTreeWidgetItem* item, QTreeWidget* to)
{
    if (!item || !to)
        return;
    QTreeWidget* from = item->treeWidget();
    if (!from) {
        to->addTopLevelItem(item);
        return;
    }
    if (item->parent())
        return;
    const int index = from->indexOfTopLevelItem(item);
    // Looked up before the row is taken, while the indexes still hold. Null when the moved row was
    // the last; the new last row is then selected instead.
    QTreeWidgetItem* below = from->topLevelItem(index + 1);
    from->takeTopLevelItem(index);
    to->addTopLevelItem(item);
    if (below)
        from->setCurrentItem(below);
    else if (from->topLevelItemCount() > 0)
        from->setCurrentItem(from->topLevelItem(from->topLevelItemCount() - 1));
}

void MyScreenLayoutForm::moveSelectedItems(QTreeWidget* from, QTreeWidget* to)
{
    if (!from || !to)
        return;
    // selectedItems() returns a list of its own, so the loop is not disturbed when moveItem()
    // changes the selection.
    for (QTreeWidgetItem* row : from->selectedItems())
        moveItem(row, to);
}

void MyScreenLayoutForm::moveAllItems(QTreeWidget* from, QTreeWidget* to)
{
    if (!from || !to)
        return;
    // Ends because each call takes the first row away. The two lists must therefore differ: with
    // one and the same list the count would never fall.
    while (from->topLevelItemCount() > 0)
        moveItem(from->topLevelItem(0), to);
}

// Finds the row that carries exactly this record, searching three levels: floors, rooms and the
// objects in rooms. Only addresses are compared and the node itself is never read. Null when the
// node or the tree is null or no row matches.
QTreeWidgetItem* MyScreenLayoutForm::getQTreeWidgetItemFromNodeData(QNodeData* node, QTreeWidget* tree)
{
    if (!node || !tree)
        return nullptr;
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
        QTreeWidgetItem* row = tree->topLevelItem(top);
        if (recordOf(row) == node)
            return row;
        for (int child = 0; child < row->childCount(); ++child) {
            QTreeWidgetItem* inner = row->child(child);
            for (int grandChild = 0; grandChild < inner->childCount(); ++grandChild) {
                if (recordOf(inner->child(grandChild)) == node)
                    return inner->child(grandChild);
            }
            if (recordOf(inner) == node)
                return inner;
        }
    }
    return nullptr;
}

// Maps a key to what it means in these lists. Insert and Delete count with any modifier; the
// arrows need Alt and nothing else, so Alt+Left inserts while Left alone, or Ctrl+Alt+Left, is
// Other.
MyScreenLayoutForm::KeyRole MyScreenLayoutForm::keyRole(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Insert)
        return KeyRole::Insert;
    if (event->key() == Qt::Key_Delete)
        return KeyRole::Remove;
    if (event->modifiers() != Qt::AltModifier)
        return KeyRole::Other;
    switch (event->key()) {
    case Qt::Key_Left:
        return KeyRole::Insert;
    case Qt::Key_Right:
        return KeyRole::Remove;
    case Qt::Key_Up:
        return KeyRole::Up;
    case Qt::Key_Down:
        return KeyRole::Down;
    default:
        return KeyRole::Other;
    }
}

void MyScreenLayoutForm::passKeyToDialog(QKeyEvent* event)
{
    // Calls the base handler for keys that the trees do not use, so that the dialog's usual keys,
    // such as Escape, keep working from within a tree.
    QDialog::keyPressEvent(event);
}

void MyScreenLayoutForm::showDefaultMenuInfo()
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, tr("Default configuration"),
                                     tr("Unselect default configuration to change the layout"), MyUserQuestion::Ok);
}

void MyScreenLayoutForm::showDefaultDeleteInfo()
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, tr("Default configuration"),
                                     tr("Unselect '%1' to change the layout.").arg(ui->checkBoxUseDefault->text()),
                                     MyUserQuestion::Ok);
}

// Shared key handler of the source lists: the insert key moves the whole selection to the end of
// the layout list. The item only tells whether there is a row at all; without one the event is
// ignored and nothing moves.
void MyScreenLayoutForm::sourceListKey(QKeyEvent* event, QTreeWidgetItem* item, QTreeWidget* from, QTreeWidget* to)
{
    if (keyRole(event) != KeyRole::Insert) {
        passKeyToDialog(event);
        return;
    }
    if (!item) {
        event->ignore();
        return;
    }
    moveSelectedItems(from, to);
    event->accept();
}

// Moves a top-level row by step places, -1 for up and 1 for down. A row inside a floor or room
// stays where it is, and so does a row at the edge: from index 0 with step -1 the target is -1 and
// nothing happens.
void MyScreenLayoutForm::moveCurrentTopLevelRow(QTreeWidget* tree, QTreeWidgetItem* item, int step)
{
    if (item->parent())
        return;
    const int index = tree->indexOfTopLevelItem(item);
    const int target = index + step;
    if (target < 0 || target >= tree->topLevelItemCount())
        return;
    // Taking a row out of the tree loses its expanded state, so it is kept here and set again once
    // the row is back.
    const bool expanded = item->isExpanded();
    tree->takeTopLevelItem(index);
    // The target counts places in the finished list: in A, B, C, moving A down takes it out and
    // inserts it at 1, which gives B, A, C.
    tree->insertTopLevelItem(target, item);
    item->setExpanded(expanded);
    tree->setCurrentItem(item);
}

// Asks for a name and returns an empty string on cancel. An empty entry looks the same to the
// callers, which then change nothing.
QString MyScreenLayoutForm::askName(const QString& proposed, const QString& label)
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("renameDialog"));
    dialog.setWindowTitle(tr("Rename item"));
    dialog.setLabelText(label);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(proposed);
    MyWindowTitle::fitBySize(dialog);
    if (MyMessageBoxQuestion::current().exec(&dialog) != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

// Finds the row for which a context menu was opened, through the record its action carries. It
// relies on sender(), so it works only inside a slot started by such an action; otherwise, or when
// the action carries no record, the result is null.
QTreeWidgetItem* MyScreenLayoutForm::rowOfActionRecord(QTreeWidget* tree) const
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return nullptr;
    return getQTreeWidgetItemFromNodeData(action->data().value<QNodeData*>(), tree);
}

// ---- Default configuration and checklists --------------------------------------------

void MyScreenLayoutForm::on_checkBoxUseDefault_stateChanged(int state)
{
    const bool useDefault = state == Qt::Checked;
    enablingDragOnTrees(!useDefault);
    // The index is -1 once the constructor has removed the page, and then there is no tab to
    // enable or disable.
    const int menusPage = ui->tabHouseConfig->indexOf(ui->tabMenus);
    if (menusPage >= 0)
        ui->tabHouseConfig->setTabEnabled(menusPage, !useDefault);
    ui->tabMenus->setEnabled(!useDefault);
    // The default configuration hides no menu and locks no popup, so the user's choices are
    // cleared. Unchecking the box does not bring them back.
    if (useDefault) {
        resetMenusToHideItem();
        resetPopupsReadonlyItem();
    }
}

void MyScreenLayoutForm::displayMenusToHide()
{
    for (const ChecklistRow& entry : MenuRows) {
        addChecklistRow(ui->treeMenus, entry);
        // Sets icon and tool tip of the row just appended, from the flags the constructor has
        // read.
        updateMenusToHideItem(ui->treeMenus->topLevelItem(ui->treeMenus->topLevelItemCount() - 1));
    }
}

void MyScreenLayoutForm::displayPopupsReadonly()
{
    for (const ChecklistRow& entry : PopupRows) {
        addChecklistRow(ui->treePopups, entry);
        updatePopupsReadonlyItem(ui->treePopups->topLevelItem(ui->treePopups->topLevelItemCount() - 1));
    }
}

// Shows the state of the row's flag by icon and tool tip. A row whose value cannot be read, or is
// no valid menu flag, keeps the look it has.
void MyScreenLayoutForm::updateMenusToHideItem(QTreeWidgetItem* row)
{
    quint8 value = 0;
    bool ok = false;
    if (!checklistValue(row, &value))
        return;
    const MyZvEnum::ScreenMenuType flag = MyZvEnum::validateScreenMenuType(value, &ok);
    if (!ok)
        return;
    const bool hidden = m_menusToHide.testFlag(flag);
    row->setIcon(0, MyIconCache::icon(QString::fromLatin1(hidden ? IconHidden : IconShown)));
    row->setToolTip(0, hidden ? tr("The menu will be hidden") : tr("The menu will be shown"));
}

// The popup counterpart of updateMenusToHideItem(): a set flag means that the popup is read-only.
void MyScreenLayoutForm::updatePopupsReadonlyItem(QTreeWidgetItem* row)
{
    quint8 value = 0;
    bool ok = false;
    if (!checklistValue(row, &value))
        return;
    const MyZvEnum::ScreenSpecialPopupType flag = MyZvEnum::validateScreenSpecialPopupType(value, &ok);
    if (!ok)
        return;
    const bool readOnly = m_popupsReadonly.testFlag(flag);
    row->setIcon(0, MyIconCache::icon(QString::fromLatin1(readOnly ? IconHidden : IconShown)));
    row->setToolTip(0, readOnly ? tr("The popup could not be validated. Any modified field in the popup will be "
                                     "ignored or requested action will be rejected.")
                                : tr("Fields in popup can be modified and saved."));
}

void MyScreenLayoutForm::toggleMenusToHideItem(QTreeWidgetItem* row)
{
    quint8 value = 0;
    bool ok = false;
    if (!checklistValue(row, &value))
        return;
    const MyZvEnum::ScreenMenuType flag = MyZvEnum::validateScreenMenuType(value, &ok);
    if (!ok)
        return;
    // Only the member set changes here; the module receives it when the dialog is accepted.
    m_menusToHide.setFlag(flag, !m_menusToHide.testFlag(flag));
    updateMenusToHideItem(row);
}

void MyScreenLayoutForm::togglePopupsReadonlyItem(QTreeWidgetItem* row)
{
    quint8 value = 0;
    bool ok = false;
    if (!checklistValue(row, &value))
        return;
    const MyZvEnum::ScreenSpecialPopupType flag = MyZvEnum::validateScreenSpecialPopupType(value, &ok);
    if (!ok)
        return;
    // As with the menus, the module is written on OK, so a cancelled dialog drops this change.
    m_popupsReadonly.setFlag(flag, !m_popupsReadonly.testFlag(flag));
    updatePopupsReadonlyItem(row);
}

// Clears the flag of each menu row and refreshes the row. It goes through the rows and not over
// the whole set, so a bit that has no row here keeps its value.
void MyScreenLayoutForm::resetMenusToHideItem()
{
    for (int index = 0; index < ui->treeMenus->topLevelItemCount(); ++index) {
        QTreeWidgetItem* row = ui->treeMenus->topLevelItem(index);
        quint8 value = 0;
        bool ok = false;
        if (!checklistValue(row, &value))
            continue;
        const MyZvEnum::ScreenMenuType flag = MyZvEnum::validateScreenMenuType(value, &ok);
        if (ok)
            m_menusToHide.setFlag(flag, false);
        updateMenusToHideItem(row);
    }
}

// Does for the popup flags what resetMenusToHideItem() does for the menus, again row by row.
void MyScreenLayoutForm::resetPopupsReadonlyItem()
{
    for (int index = 0; index < ui->treePopups->topLevelItemCount(); ++index) {
        QTreeWidgetItem* row = ui->treePopups->topLevelItem(index);
        quint8 value = 0;
        bool ok = false;
        if (!checklistValue(row, &value))
            continue;
        const MyZvEnum::ScreenSpecialPopupType flag = MyZvEnum::validateScreenSpecialPopupType(value, &ok);
        if (ok)
            m_popupsReadonly.setFlag(flag, false);
        updatePopupsReadonlyItem(row);
    }
}

void MyScreenLayoutForm::on_treeMenus_itemClicked(QTreeWidgetItem* item, int column)
{
    // Only the first column, which holds the icon, toggles the flag.
    if (column == 0 && item)
        toggleMenusToHideItem(item);
}

void MyScreenLayoutForm::on_treePopups_itemClicked(QTreeWidgetItem* item, int column)
{
    if (column == 0 && item)
        togglePopupsReadonlyItem(item);
}

// ---- Accept --------------------------------------------------------------------------

QTreeWidgetItem* MyScreenLayoutForm::houseRowThatCannotBeStored() const
{
    if (ui->checkBoxUseDefault->isChecked())
        return nullptr;
    for (int index = 0; index < ui->treeHouseLayout->topLevelItemCount(); ++index) {
        if (QTreeWidgetItem* row = roomTooDeep(ui->treeHouseLayout->topLevelItem(index), 0))
            return row;
    }
    return nullptr;
}

void MyScreenLayoutForm::accept()
{
    // Checked before anything is written: the layout holds rooms only inside
    // floors, so a room found inside a room (a stored layout may hold one)
    // would be lost.
    if (QTreeWidgetItem* row = houseRowThatCannotBeStored()) {
        // Brings the page and the row into view before the message opens, so the user sees which
        // room is meant.
        ui->tabHouseConfig->setCurrentWidget(ui->tabHouse);
        ui->treeHouseLayout->setCurrentItem(row);
        ui->treeHouseLayout->scrollToItem(row);
        MyMessageBoxQuestion::askCurrent(
            MyUserQuestion::IconWarning, tr("Screen layout"),
            tr("The room \"%1\" lies inside another room: a screen shows rooms only inside floors. Move it into a "
               "floor or to the top level before saving.")
                .arg(row->text(0)),
            MyUserQuestion::Ok);
        return;
    }
    QDialog::accept();
}

// Writes the edited state to the screen module. The module is looked up anew through the I/O, and
// without a supported one nothing is written.
void MyScreenLayoutForm::on_buttonBox_accepted()
{
    // accept() has refused (and said why): nothing is written.
    if (houseRowThatCannotBeStored())
        return;
    QBaseModule* module = m_io ? m_io->getModule() : nullptr;
    const bool useDefault = ui->checkBoxUseDefault->isChecked();
    const int type = module ? int(module->getModuleType()) : -1;
    MyBaseTouchScreenModule* screen = nullptr;
    if (type == 50 || type == 55) {
        screen = dynamic_cast<QXolm02Module*>(module);
        if (!screen)
            qWarning() << "Unable to convert QBaseModule to QXolm02Module";
    } else if (type == 85) {
        screen = dynamic_cast<MyXolm05Module*>(module);
        if (!screen)
            qWarning() << "Unable to convert QBaseModule to MyXolm05Module";
    } else {
        qWarning() << "This module hase nolayout capabilities" << module;
    }
    if (!screen)
        return;

    // With the default configuration only this switch is written, plus the cleared flags further
    // down; the screen's own lists are left as they are.
    screen->setDefaultScreenLayout(useDefault);
    if (!useDefault) {
        QList<MyAbstractObject*> temperatures;
        for (int index = 0; index < ui->treeSensorLayout->topLevelItemCount(); ++index) {
            // Each entry is a new object made for the module's list. A row that cannot be read
            // yields null and is left out.
            if (MyAbstractObject* entry = createAbstractFromTreeWidget(ui->treeSensorLayout->topLevelItem(index)))
                temperatures.append(entry);
        }
        QList<QHorlObj*> clocks;
        for (int index = 0; index < ui->treeClockLayout->topLevelItemCount(); ++index) {
            const QNodeData* record = recordOf(ui->treeClockLayout->topLevelItem(index));
            QHorlObj* clock = nullptr;
            // The data type is tested before the pointer is fetched, so only clock rows get in.
            // Any other row is logged and skipped.
            if (record && record->getDataType() == QNodeData::DataClock && record->getData(&clock))
                clocks.append(clock);
            else
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Error type not expected")
                    << "Error type not expected";
        }
        MyHouseLayout& layout = screen->getScreenLayout();
        // The layout is emptied and then rebuilt in row order. The floor and room rows hold copies
        // of their own, made by displayLayoutAbstractItem(), so their names and pictures can still
        // be read after this call.
        layout.clearRoomList();
        for (int index = 0; index < ui->treeHouseLayout->topLevelItemCount(); ++index)
            createDataFromTreeWidget(ui->treeHouseLayout->topLevelItem(index), &layout);
        screen->setTemperatureLayout(temperatures);
        screen->setClockLayout(clocks);
    }
    // Written in both cases: with the default configuration the slot of the check box has cleared
    // the flags that have a row.
    if (auto* colour = dynamic_cast<MyXolm05Module*>(screen)) {
        colour->setMenusToHide(m_menusToHide);
        colour->setPopupsReadonly(m_popupsReadonly);
    }
}

// ---- House page ----------------------------------------------------------------------

MyTreeWidget* MyScreenLayoutForm::getComponentTreeFromBaseIo(QBaseIo* io) const
{
    if (!io)
        return nullptr;
    switch (int(io->getQBaseIoType())) {
    case 1:
    case 3:
    case 6:
    case 7:
    case 12:
    case 13:
    case 18:
    case 19:
    case 23:
    case 25:
    case 29:
    case 42:
    case 46:
    case 51:
    case 52:
    case 54:
        return ui->treeHouseOutput;
    case 21:
    case 24:
    case 26:
    case 27:
    case 36:
    case 37:
    case 38:
    case 39:
    case 41:
    case 56:
    case 57:
        return ui->treeHouseSensor;
    case 2:
    case 9:
    case 20:
    case 53:
    case 55:
        return ui->treeHouseInput;
    case 16:
    case 17:
        return ui->treeHouseVariable;
    case 8:
        return ui->treeHouseTempSensor;
    case 10:
    case 15:
    case 60:
        return ui->treeHouseLed;
    default:
        return nullptr;
    }
}

// Turns one layout entry into a row: it makes a record that suits the entry's type and adds the
// row below parent, or at the top level when parent is null. Returns null when the entry is null,
// its object is missing or its type is not handled; except for a null entry, the reason is logged.
QTreeWidgetItem* MyScreenLayoutForm::displayLayoutAbstractItem(MyTreeWidget* tree, QTreeWidgetItem* parent,
                                                               MyAbstractObject* item)
{
    if (!tree || !item)
        return nullptr;
    QNodeData* record = nullptr;
    switch (item->getType()) {
    case MyAbstractObject::AbstractIo:
        if (QBaseIo* io = item->getIoData())
            record = new QNodeData(io);
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Error Io not found") << "Error Io not found";
        break;
    case MyAbstractObject::AbstractRoom:
        if (MyRoomObject* room = item->getRoomData()) {
            // The row gets a copy of the room, so renaming it or changing its picture leaves the
            // layout untouched until OK. The copies are collected in m_rooms, which the destructor
            // frees.
            auto* copy = new MyRoomObject;
            *copy = *room;
            m_rooms.append(copy);
            record = new QNodeData(NodeRoomFloor, copy, QNodeData::ExtraNone);
        } else {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Error room not found") << "Error room not found";
        }
        break;
    case MyAbstractObject::AbstractVar:
        if (QVarObj* variable = item->getVarData())
            record = new QNodeData(variable);
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Error Var not found") << "Error Var not found";
        break;
    case MyAbstractObject::AbstractVarSys:
        if (QVarSysObj* varSys = item->getVarSysData())
            record = new QNodeData(varSys);
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Error VarSys not found") << "Error VarSys not found";
        break;
    case MyAbstractObject::AbstractMemo:
    case MyAbstractObject::AbstractFollowMemo:
        // Both kinds of memo entry hold the same object type; the node type in the record keeps
        // them apart.
        if (QMemoObj* memo = item->getMemoData())
            record = new QNodeData(item->getType() == MyAbstractObject::AbstractMemo ? QNodeData::NodeMemo
                                                                                     : QNodeData::NodeFollowMemo,
                                   memo, QNodeData::ExtraNone);
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Error Memo not found") << "Error Memo not found";
        break;
    case MyAbstractObject::AbstractScene:
        if (QAmbScene* scene = item->getAmbData())
            record = new QNodeData(scene);
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Error Ambiance not found")
                << "Error Ambiance not found";
        break;
    case MyAbstractObject::AbstractZone:
        if (QZoneObj* zone = item->getZoneData())
            record = new QNodeData(zone);
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Error Zone not found") << "Error Zone not found";
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Type not handled") << " Type not handled";
        break;
    }
    return record ? addRow(tree, parent, record) : nullptr;
}

// Builds the house tree from the layout's flat list, in which each entry names the room it lies
// in. The source lists are filled afterwards, even when there is no layout.
void MyScreenLayoutForm::displayLayout(MyHouseLayout* layout)
{
    if (layout) {
        // The first floor or room row made with each id.
        QHash<int, QTreeWidgetItem*> roomRows;
        for (int index = 0; index < layout->getNumberOfAbstractItem(); ++index) {
            MyAbstractObject* item = layout->getAbstractItem(index);
            // An entry whose room id has no row yet goes to the top level, so a floor or room must
            // come before its contents in the list. createDataFromTreeWidget() writes them in that
            // order.
            QTreeWidgetItem* parent = roomRows.value(layout->getAbstractItemRoomId(index), nullptr);
            QTreeWidgetItem* row = displayLayoutAbstractItem(ui->treeHouseLayout, parent, item);
            if (row && item->getType() == MyAbstractObject::AbstractRoom) {
                const int id = item->getRoomData()->getRoomId();
                // If two rooms share an id, the first keeps it and receives the contents.
                if (!roomRows.contains(id))
                    roomRows.insert(id, row);
            }
        }
    }
    fillSourceLists();
}

// Offers the project's objects that may appear on a screen and are not yet placed in the layout.
// An object already placed is left out, so it is not offered a second time.
void MyScreenLayoutForm::fillSourceLists()
{
    // The finder is the MyHouseLayout member that searches for this kind of object. Without a
    // layout nothing counts as placed, and all objects are offered.
    const auto placed = [this](auto* object, auto finder) {
        return m_layout && (m_layout->*finder)(object) != nullptr;
    };
    for (QBaseModule* module : m_project->getModuleList()) {
        for (int index = 0; index < module->getNumberOfIo(); ++index) {
            QBaseIo* io = module->getIo(index);
            if (!io) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform BaseIo not Found") << " BaseIo not Found";
                continue;
            }
            MyTreeWidget* list = getComponentTreeFromBaseIo(io);
            // An I/O must be enabled for screens, not yet be placed and have a list for its type;
            // otherwise it is passed over without a message.
            if (io->isEnableForScreen() && !placed(io, &MyHouseLayout::getIoInListItem) && list)
                addRow(list, nullptr, new QNodeData(io));
        }
    }
    // Used on the lists once they are filled. The output, input and LED lists are not sorted and
    // keep the order of the modules.
    const auto sorted = [](MyTreeWidget* list) {
        list->setSortingEnabled(true);
        list->sortItems(0, Qt::AscendingOrder);
    };
    sorted(ui->treeHouseTempSensor);
    sorted(ui->treeHouseSensor);

    for (QVarObj* variable : m_project->getVariableList()) {
        if (!variable)
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Variable not found") << "Variable not found";
        else if (variable->isEnableForScreen() && !placed(variable, &MyHouseLayout::getVarInListItem))
            addRow(ui->treeHouseVariable, nullptr, new QNodeData(variable));
    }
    sorted(ui->treeHouseVariable);

    for (QMemoObj* memo : m_project->getMemoList()) {
        if (!memo)
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Memo not found") << "Memo not found";
        else if (memo->getMemoType() != QMemoObj::MemoFollow && !placed(memo, &MyHouseLayout::getMemoInListItem))
            addRow(ui->treeHouseMemo, nullptr, new QNodeData(QNodeData::NodeMemo, memo, QNodeData::ExtraNone));
    }
    sorted(ui->treeHouseMemo);

    for (QAmbGroupObj* group : m_project->getAmbGroupList()) {
        // The test of group sits in the loop condition, so a null group gives no turns at all.
        for (int index = 0; group && index < group->getAmbianceCount(); ++index) {
            QAmbScene* scene = group->getAmbianceListItem(index);
            if (!scene)
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Scene not found") << "Scene not found";
            else if (!placed(scene, &MyHouseLayout::getSceneInListItem))
                addRow(ui->treeHouseAmbiance, nullptr, new QNodeData(scene));
        }
    }
    sorted(ui->treeHouseAmbiance);

    for (QZoneObj* zone : m_project->zonesByAddress()) {
        if (!zone)
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Zone not found") << "Zone not found";
        else if (!placed(zone, &MyHouseLayout::getZoneInListItem))
            addRow(ui->treeHouseZone, nullptr, new QNodeData(zone));
    }
    sorted(ui->treeHouseZone);
}

void MyScreenLayoutForm::on_treeHouseLayout_dragEnterSignal(QDragEnterEvent* event) { event->acceptProposedAction(); }
void MyScreenLayoutForm::on_treeHouseOutput_dragEnterSignal(QDragEnterEvent* event) { event->acceptProposedAction(); }
void MyScreenLayoutForm::on_treeHouseSensor_dragEnterSignal(QDragEnterEvent* event) { event->acceptProposedAction(); }
void MyScreenLayoutForm::on_treeHouseInput_dragEnterSignal(QDragEnterEvent* event) { event->acceptProposedAction(); }
void MyScreenLayoutForm::on_treeHouseVariable_dragEnterSignal(QDragEnterEvent* event) { event->acceptProposedAction(); }
void MyScreenLayoutForm::on_treeHouseMemo_dragEnterSignal(QDragEnterEvent* event) { event->acceptProposedAction(); }
void MyScreenLayoutForm::on_treeHouseAmbiance_dragEnterSignal(QDragEnterEvent* event) { event->acceptProposedAction(); }
void MyScreenLayoutForm::on_treeHouseTempSensor_dragEnterSignal(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}
void MyScreenLayoutForm::on_treeHouseZone_dragEnterSignal(QDragEnterEvent* event) { event->acceptProposedAction(); }
void MyScreenLayoutForm::on_treeHouseLed_dragEnterSignal(QDragEnterEvent* event) { event->acceptProposedAction(); }

// Decides where a dropped row goes. On empty space it is appended; on an object row it takes the
// place just before it. On a floor or room row it depends on whether either side holds rooms and
// on Shift, which asks for the top level instead of the inside. The row must already be out of its
// old list. The caller checks the resulting depth afterwards.
void MyScreenLayoutForm::placeInHouseTree(QTreeWidgetItem* moved, QTreeWidgetItem* target, bool shift)
{
    MyTreeWidget* house = ui->treeHouseLayout;
    if (!target) {
        house->addTopLevelItem(moved);
        return;
    }
    QTreeWidgetItem* targetParent = target->parent();
    // Read after the moved row has left its list, so it fits the list as it is now. With objects
    // A, B, C and A dropped on C, C is at 1 by then; A goes in at 1 and the order is B, A, C.
    const int position = targetParent ? targetParent->indexOfChild(target) : house->indexOfTopLevelItem(target);
    const auto beforeTarget = [&]() {
        if (targetParent) {
            targetParent->insertChild(position, moved);
            targetParent->setExpanded(true);
        } else {
            house->insertTopLevelItem(position, moved);
        }
    };
    const auto atTopLevel = [&]() { house->insertTopLevelItem(position, moved); };
    const auto inside = [&]() {
        target->addChild(moved);
        target->setExpanded(true);
    };
    // An object row cannot hold others, so the moved row becomes its neighbour.
    if (!isRoomRow(target)) {
        if (targetParent)
            targetParent->insertChild(position, moved);
        else
            house->insertTopLevelItem(position, moved);
        return;
    }
    const bool movedIsRoom = isRoomRow(moved);
    const bool movedHoldsRooms = movedIsRoom && holdsRooms(moved);
    // The target already holds rooms, so it acts as a floor. Objects go inside it, with or without
    // Shift, and so does a room that holds no rooms unless Shift is down. A floor with rooms stays
    // out of it: on a top-level target it is put at the target's place.
    if (holdsRooms(target)) {
        if (!movedIsRoom)
            inside();
        else if (!movedHoldsRooms)
            shift ? atTopLevel() : inside();
        else if (shift || !targetParent)
            atTopLevel();
        else
            beforeTarget();
        return;
    }
    // The target holds no rooms. An object or a room without rooms goes inside a top-level target,
    // or to the top level with Shift. A floor that holds rooms is put at the top level, as its
    // rooms would otherwise lie too deep.
    if (!movedIsRoom)
        shift ? atTopLevel() : inside();
    else if (movedHoldsRooms)
        atTopLevel();
    else if (targetParent)
        beforeTarget();
    else
        shift ? atTopLevel() : inside();
}

void MyScreenLayoutForm::on_treeHouseLayout_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                           QTreeWidgetItem* destItem)
{
    if (!sourceItem || !sourceItem->treeWidget() || sourceItem == destItem)
        return;
    // Refused at once: the dragged row has rows of its own and the target lies inside a floor or
    // room.
    if (destItem && destItem->parent() && sourceItem->childCount() > 0) {
        qDebug() << "Floor on room -> reject";
        return;
    }
    const bool shift = event && event->keyboardModifiers() == Qt::ShiftModifier;
    QTreeWidget* source = sourceItem->treeWidget();
    // The whole selection is moved, not just the row under the cursor.
    for (QTreeWidgetItem* row : source->selectedItems()) {
        // A row inside a floor or room is not moved by a drag, nor a row that
        // holds the target (it would end up inside itself).
        if (row->parent() || row->treeWidget() != source || isAncestorOrSelf(row, destItem))
            continue;
        const int index = source->indexOfTopLevelItem(row);
        // Taken out first: Qt does not insert a row that still belongs to a tree, and
        // placeInHouseTree() counts its positions without this row.
        source->takeTopLevelItem(index);
        placeInHouseTree(row, destItem, shift);
        // Checked after placing, when the real depth is known. A floor holding a room that ended
        // up inside another floor has depth 1, its room depth 2, and the move is undone.
        if (nestsRoomTooDeep(row, depthOf(row))) {
            // Put back where it came from: the layout could not keep it.
            if (QTreeWidgetItem* parent = row->parent())
                parent->removeChild(row);
            else
                row->treeWidget()->takeTopLevelItem(row->treeWidget()->indexOfTopLevelItem(row));
            // The index still fits, as the row is the one just taken from this place. The loop
            // then stops; rows moved before this one stay at their new place.
            source->insertTopLevelItem(index, row);
            MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Screen layout"),
                                             tr("A floor cannot go inside a room."), MyUserQuestion::Ok);
            return;
        }
        if (!destItem)
            break;
    }
}

// A drop on any source list removes the dragged row from the house layout. The row goes to the
// list that fits its object, whichever list it was dropped on, since deleteInHouseLayout() chooses
// by type. Drags from one source list to another have no effect.
void MyScreenLayoutForm::giveBackToSourceList(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                              QTreeWidgetItem* destItem)
{
    Q_UNUSED(event)
    if (sourceItem && sourceItem != destItem && sourceItem->treeWidget() == ui->treeHouseLayout)
        deleteInHouseLayout(sourceItem);
}

void MyScreenLayoutForm::on_treeHouseOutput_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                           QTreeWidgetItem* destItem)
{
    giveBackToSourceList(event, sourceItem, destItem);
}
void MyScreenLayoutForm::on_treeHouseSensor_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                           QTreeWidgetItem* destItem)
{
    giveBackToSourceList(event, sourceItem, destItem);
}
void MyScreenLayoutForm::on_treeHouseInput_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                          QTreeWidgetItem* destItem)
{
    giveBackToSourceList(event, sourceItem, destItem);
}
void MyScreenLayoutForm::on_treeHouseVariable_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                             QTreeWidgetItem* destItem)
{
    giveBackToSourceList(event, sourceItem, destItem);
}
void MyScreenLayoutForm::on_treeHouseMemo_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                         QTreeWidgetItem* destItem)
{
    giveBackToSourceList(event, sourceItem, destItem);
}
void MyScreenLayoutForm::on_treeHouseAmbiance_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                             QTreeWidgetItem* destItem)
{
    giveBackToSourceList(event, sourceItem, destItem);
}
void MyScreenLayoutForm::on_treeHouseTempSensor_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                               QTreeWidgetItem* destItem)
{
    giveBackToSourceList(event, sourceItem, destItem);
}
void MyScreenLayoutForm::on_treeHouseZone_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                         QTreeWidgetItem* destItem)
{
    giveBackToSourceList(event, sourceItem, destItem);
}
void MyScreenLayoutForm::on_treeHouseLed_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                        QTreeWidgetItem* destItem)
{
    giveBackToSourceList(event, sourceItem, destItem);
}

// Removes or shifts the current row by key. With the default configuration the remove key only
// explains why nothing changes, and the up and down keys go to the dialog like any other key.
void MyScreenLayoutForm::on_treeHouseLayout_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    const KeyRole role = keyRole(event);
    if (role == KeyRole::Remove) {
        if (ui->checkBoxUseDefault->isChecked()) {
            showDefaultDeleteInfo();
            event->accept();
        } else if (!item) {
            event->ignore();
        } else {
            deleteInHouseLayout(item);
            event->accept();
        }
        return;
    }
    if ((role == KeyRole::Up || role == KeyRole::Down) && !ui->checkBoxUseDefault->isChecked()) {
        if (!item) {
            event->ignore();
            return;
        }
        moveCurrentTopLevelRow(ui->treeHouseLayout, item, role == KeyRole::Up ? -1 : 1);
        event->accept();
        return;
    }
    passKeyToDialog(event);
}

void MyScreenLayoutForm::on_treeHouseOutput_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    sourceListKey(event, item, ui->treeHouseOutput, ui->treeHouseLayout);
}
void MyScreenLayoutForm::on_treeHouseSensor_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    sourceListKey(event, item, ui->treeHouseSensor, ui->treeHouseLayout);
}
void MyScreenLayoutForm::on_treeHouseInput_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    sourceListKey(event, item, ui->treeHouseInput, ui->treeHouseLayout);
}
void MyScreenLayoutForm::on_treeHouseVariable_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    sourceListKey(event, item, ui->treeHouseVariable, ui->treeHouseLayout);
}
void MyScreenLayoutForm::on_treeHouseMemo_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    sourceListKey(event, item, ui->treeHouseMemo, ui->treeHouseLayout);
}
void MyScreenLayoutForm::on_treeHouseAmbiance_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    sourceListKey(event, item, ui->treeHouseAmbiance, ui->treeHouseLayout);
}
void MyScreenLayoutForm::on_treeHouseTempSensor_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    sourceListKey(event, item, ui->treeHouseTempSensor, ui->treeHouseLayout);
}
void MyScreenLayoutForm::on_treeHouseZone_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    sourceListKey(event, item, ui->treeHouseZone, ui->treeHouseLayout);
}
void MyScreenLayoutForm::on_treeHouseLed_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    sourceListKey(event, item, ui->treeHouseLed, ui->treeHouseLayout);
}

// Takes a row out of the house layout. Objects return to their source list; floors, rooms and
// objects without a list are deleted. The contents of a floor or room are given back first, so
// deleting a floor loses none of the objects that have a list.
void MyScreenLayoutForm::deleteInHouseLayout(QTreeWidgetItem* row)
{
    if (!row)
        return;
    // Ends because each call takes its row out of this parent, whether it is moved or deleted.
    while (row->childCount() > 0)
        deleteInHouseLayout(row->child(0));

    MyTreeWidget* house = ui->treeHouseLayout;
    QTreeWidgetItem* next = nullptr;
    // Chooses the row to select afterwards, while the row still has its place: the one below, else
    // the one above, else the parent when this was its only row. A top-level row without one below
    // leaves next null, and the last remaining row is taken at the end.
    if (QTreeWidgetItem* parent = row->parent()) {
        const int index = parent->indexOfChild(row);
        next = parent->child(index + 1);
        if (!next)
            next = parent->childCount() == 1 ? parent : parent->child(index - 1);
    } else {
        next = house->topLevelItem(house->indexOfTopLevelItem(row) + 1);
    }

    const QNodeData* record = recordOf(row);
    MyTreeWidget* list = nullptr;
    switch (record ? record->getDataType() : QNodeData::DataNone) {
    case QNodeData::DataIo: {
        QBaseIo* io = nullptr;
        list = record->getData(&io) ? getComponentTreeFromBaseIo(io) : nullptr;
        // No list takes this I/O, so its row is deleted. The function returns here and does not
        // set a new current row.
        if (!list) {
            house->deleteItem(row);
            return;
        }
        break;
    }
    case QNodeData::DataMemo:
        list = ui->treeHouseMemo;
        break;
    case QNodeData::DataVariable:
        list = ui->treeHouseVariable;
        break;
    case QNodeData::DataScene:
        list = ui->treeHouseAmbiance;
        break;
    case QNodeData::DataZone:
        list = ui->treeHouseZone;
        break;
    default:
        break;
    }
    if (list) {
        // The row must leave its parent before it is added elsewhere, as Qt does not insert a row
        // that still belongs to a tree.
        takeOut(row);
        list->addTopLevelItem(row);
    } else {
        // For a floor or room this ends the row but not its MyRoomObject, which stays in m_rooms
        // until the dialog is destroyed.
        house->deleteItem(row);
    }

    if (next)
        house->setCurrentItem(next);
    else if (house->topLevelItemCount() > 0)
        house->setCurrentItem(house->topLevelItem(house->topLevelItemCount() - 1));
}

// Slot of the menu's delete action: finds the row through the action's record. Without a match the
// row is null and nothing is deleted.
void MyScreenLayoutForm::deleteInHouseLayout()
{
    deleteInHouseLayout(rowOfActionRecord(ui->treeHouseLayout));
}

void MyScreenLayoutForm::deleteAllInTreeWidget()
{
    // Gives back one top-level row with all its contents on each turn, until the tree is empty.
    while (ui->treeHouseLayout->topLevelItemCount() > 0)
        deleteInHouseLayout(ui->treeHouseLayout->topLevelItem(0));
}

// Builds the menu for the place that was clicked: empty space, a floor, a room or an object. With
// the default configuration a message appears instead of a menu.
void MyScreenLayoutForm::on_treeHouseLayout_customContextMenuRequested(const QPoint& pos)
{
    if (ui->checkBoxUseDefault->isChecked()) {
        showDefaultMenuInfo();
        return;
    }
    QTreeWidgetItem* row = ui->treeHouseLayout->itemAt(pos);
    // The actions carry the record and not the row; rowOfActionRecord() searches the tree for it
    // when a slot runs. On empty space no data is set and the slots get a null row.
    const QVariant record = QVariant::fromValue(recordOf(row));
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("houseLayoutMenu"));
    const auto add = [&](const char* icon, const QString& text, void (MyScreenLayoutForm::*slot)()) {
        QAction* action = menu->addAction(MyIconCache::icon(QString::fromLatin1(icon)), text, this, slot);
        action->setIconVisibleInMenu(true);
        if (row)
            action->setData(record);
    };
    if (!row) {
        add(":/Icons/PieceIco", tr("Add floor"), &MyScreenLayoutForm::cb_insertFloor);
        add(":/Icons/PieceIco", tr("Delete all"), &MyScreenLayoutForm::deleteAllInTreeWidget);
    } else if (isRoomRow(row) && !row->parent()) {
        add(":/Icons/RenamePen", tr("Rename floor"), &MyScreenLayoutForm::cb_renameRoomFloor);
        add(":/Icons/XOLM0xInputIco", tr("Select image"), &MyScreenLayoutForm::cb_selectImage);
        add(":/Icons/EtageIco", tr("Insert floor"), &MyScreenLayoutForm::cb_insertFloor);
        add(":/Icons/PieceIco", tr("Add room"), &MyScreenLayoutForm::cb_insertRoom);
        menu->addSeparator();
        // qOverload<>() picks the version without arguments, which takes the row from the action.
        add(":/Icons/NoXRed", tr("Delete"), qOverload<>(&MyScreenLayoutForm::deleteInHouseLayout));
    } else if (isRoomRow(row)) {
        add(":/Icons/RenamePen", tr("Rename room"), &MyScreenLayoutForm::cb_renameRoomFloor);
        add(":/Icons/XOLM0xInputIco", tr("Select image"), &MyScreenLayoutForm::cb_selectImage);
        add(":/Icons/PieceIco", tr("Insert room"), &MyScreenLayoutForm::cb_insertRoom);
        menu->addSeparator();
        add(":/Icons/NoXRed", tr("Delete"), qOverload<>(&MyScreenLayoutForm::deleteInHouseLayout));
    } else {
        add(":/Icons/NoXRed", tr("Delete"), qOverload<>(&MyScreenLayoutForm::deleteInHouseLayout));
    }
    // Blocks until the menu closes, so the menu may be deleted when this function ends.
    menu->exec(QCursor::pos());
}

// Makes a row for a new floor or room. It belongs to no tree yet, so the caller has to insert it;
// the entry itself is kept in m_rooms.
QTreeWidgetItem* MyScreenLayoutForm::newRoomFloorRow(MyRoomObject* entry)
{
    auto* row = new QTreeWidgetItem;
    row->setText(0, entry->getName());
    row->setIcon(0, MyIconCache::icon(QStringLiteral(":/Icons/EtageIco")));
    row->setData(0, MyTreeWidget::NodeDataRole,
                 QVariant::fromValue(new QNodeData(NodeRoomFloor, entry, QNodeData::ExtraNone)));
    return row;
}

// Adds a floor after the clicked one, or at the end when the menu was opened on empty space. A
// cancelled or empty name adds nothing.
void MyScreenLayoutForm::cb_insertFloor()
{
    QTreeWidgetItem* clicked = rowOfActionRecord(ui->treeHouseLayout);
    const QString name = askName(tr("New floor"), tr("New name:"));
    if (name.isEmpty())
        return;
    auto* entry = new MyRoomObject;
    entry->setName(name);
    entry->setTypeOfRoom(MyZvEnum::EntryFloor);
    entry->setImageDbIdx(int(ObxDbImagesManager().getIdByUniqueString(QStringLiteral("0127.png"))));
    m_rooms.append(entry);
    QTreeWidgetItem* row = newRoomFloorRow(entry);
    if (clicked && !clicked->parent()) {
        const int index = ui->treeHouseLayout->indexOfTopLevelItem(clicked);
        qDebug() << "insert treewigdetitem at " << index;
        // With the clicked floor at index 0 the new one goes to index 1, directly below it.
        ui->treeHouseLayout->insertTopLevelItem(index + 1, row);
    } else {
        ui->treeHouseLayout->addTopLevelItem(row);
    }
}

// Adds a room. A click on a floor puts it last inside that floor; a click on a room puts it right
// after that room in the same floor. The new row is therefore never deeper than depth 1 when a
// room at that depth was clicked.
void MyScreenLayoutForm::cb_insertRoom()
{
    QTreeWidgetItem* clicked = rowOfActionRecord(ui->treeHouseLayout);
    if (!clicked) {
        qDebug() << " no TreeWidgetItem selected";
        return;
    }
    const QString name = askName(tr("New room"), tr("New name:"));
    if (name.isEmpty())
        return;
    auto* entry = new MyRoomObject;
    entry->setName(name);
    entry->setTypeOfRoom(MyZvEnum::EntryRoom);
    entry->setImageDbIdx(int(ObxDbImagesManager().getIdByUniqueString(QStringLiteral("0127.png"))));
    m_rooms.append(entry);
    QTreeWidgetItem* row = newRoomFloorRow(entry);
    if (QTreeWidgetItem* parent = clicked->parent()) {
        parent->insertChild(parent->indexOfChild(clicked) + 1, row);
    } else {
        clicked->addChild(row);
        clicked->setExpanded(true);
    }
}

void MyScreenLayoutForm::cb_renameRoomFloor()
{
    QTreeWidgetItem* row = rowOfActionRecord(ui->treeHouseLayout);
    if (!row) {
        qDebug() << "unable to find treewidgetItem";
        return;
    }
    // The record leads to the dialog's own copy of the room. The new name is set there and on the
    // row, and reaches the layout on OK through createDataFromTreeWidget().
    const QNodeData* record = recordOf(row);
    MyRoomObject* entry = nullptr;
    if (!record || !record->getData(&entry)) {
        qDebug() << "Unable to find roomFloor data :" << row->text(0);
        return;
    }
    const QString name = askName(entry->getName(), QStringLiteral("New name:"));
    if (name.isEmpty())
        return;
    entry->setName(name);
    row->setText(0, name);
}

void MyScreenLayoutForm::cb_selectImage()
{
    // The list is a new one, but its pointers are those in m_rooms. What the form changes in these
    // objects is copied to the stored rooms by createDataFromTreeWidget() on OK.
    MyIconeSelectionForm form(this, QList<MyRoomObject*>(m_rooms));
    if (MyMessageBoxQuestion::current().exec(&form) == QDialog::Accepted && m_project)
        emit m_project->modified(true);
}

// Writes one row, and with it the rows inside, to the layout. Objects are listed under the id of
// the room they lie in, 0 for the top level. A floor or room is created in the layout first and
// its contents follow, so the caller has to pass only the top-level rows, in order.
void MyScreenLayoutForm::createDataFromTreeWidget(QTreeWidgetItem* row, MyHouseLayout* layout)
{
    if (!row || !layout)
        return;
    int roomId = 0;
    QTreeWidgetItem* parent = row->parent();
    if (parent) {
        const QNodeData* parentRecord = recordOf(parent);
        MyRoomObject* parentEntry = nullptr;
        // Only a floor or room can hold rows in the layout; a row below anything else is not
        // written.
        if (!parentRecord || parentRecord->getNodeType() != NodeRoomFloor || !parentRecord->getData(&parentEntry))
            return;
        // The parent has been stored by now and carries its new id, set further down in this
        // function during the parent's own turn.
        roomId = parentEntry->getRoomId();
    }
    const QNodeData* record = recordOf(row);
    if (!record)
        return;
    const auto unreadable = [row]() {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Unable to find data")
            << "Unable to find data :" << row->text(0);
    };
    switch (record->getNodeType()) {
    case QNodeData::NodeMemo: {
        QMemoObj* memo = nullptr;
        if (!record->getData(&memo))
            unreadable();
        else if (memo->getMemoType() != QMemoObj::MemoFollow)
            layout->addIteminList(memo, roomId);
        return;
    }
    case QNodeData::NodeScene:
        placeObject<QAmbScene>(*record, row, layout, roomId);
        return;
    case QNodeData::NodeVariable:
        placeObject<QVarObj>(*record, row, layout, roomId);
        return;
    case QNodeData::NodeIo:
        placeObject<QBaseIo>(*record, row, layout, roomId);
        return;
    case QNodeData::NodeZone:
        placeObject<QZoneObj>(*record, row, layout, roomId);
        return;
    case QNodeData::NodeSystemVariable:
        placeObject<QVarSysObj>(*record, row, layout, roomId);
        return;
    case NodeRoomFloor:
        break;
    default:
        return;
    }

    MyRoomObject* entry = nullptr;
    if (!record->getData(&entry)) {
        unreadable();
        return;
    }
    // The layout holds rooms only inside floors; OK refuses such a tree before
    // anything is written, so this guard is never reached from there.
    if (parent && parent->parent()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myscreenlayoutform Room inside a room not stored")
            << "Room inside a room not stored:" << row->text(0);
        return;
    }
    // Place decides the kind: a row without a parent is stored as a floor, one inside a floor as a
    // room of that floor.
    MyRoomObject* stored = parent ? layout->addnewRoom(entry->getName(), roomId) : layout->addnewFloor(entry->getName());
    if (!stored)
        return;
    stored->setIdPicture(entry->getIdPicture());
    stored->setImageDbIdx(entry->getImageDbIdx());
    // The new id goes back into the dialog's copy before the rows inside are handled, as they read
    // it from there. If the layout gives a floor the id 3, its rooms and objects are all written
    // with room id 3; without this line they would use the old one.
    entry->setRoomId(stored->getRoomId());
    // The room enters the list before its contents, the order displayLayout() needs to find the
    // parent row again.
    layout->addIteminList(stored, parent ? roomId : 0);
    for (int index = 0; index < row->childCount(); ++index)
        createDataFromTreeWidget(row->child(index), layout);
}

// ---- Temperature and clock pages -----------------------------------------------------

void MyScreenLayoutForm::displaySensorLayout(QList<MyAbstractObject*> list)
{
    for (MyAbstractObject* entry : list)
        displayLayoutAbstractItem(ui->treeSensorLayout, nullptr, entry);
    for (QBaseModule* module : m_project->getModuleList()) {
        for (int index = 0; index < module->getNumberOfIo(); ++index) {
            QBaseIo* io = module->getIo(index);
            if (io && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo && !MyAbstractObject::isInList(io, list))
                addRow(ui->treeSensorList, nullptr, new QNodeData(io));
        }
    }
    for (QZoneObj* zone : m_project->zonesByAddress()) {
        if (zone && !MyAbstractObject::isInList(zone, list))
            addRow(ui->treeSensorLayoutZoneList, nullptr, new QNodeData(zone));
    }
}

// Fills the clock page in the same way: the chosen clocks in their order, then the project's other
// clocks. Null entries are skipped.
void MyScreenLayoutForm::displayClockLayout(QList<QHorlObj*> list)
{
    for (QHorlObj* clock : list) {
        if (clock)
            addRow(ui->treeClockLayout, nullptr, new QNodeData(clock));
    }
    for (QHorlObj* clock : m_project->getClockList()) {
        if (clock && !list.contains(clock))
            addRow(ui->treeClockList, nullptr, new QNodeData(clock));
    }
}

void MyScreenLayoutForm::on_treeSensorLayout_dragEnterSignal(QDragEnterEvent* event) { event->acceptProposedAction(); }
void MyScreenLayoutForm::on_treeSensorList_dragEnterSignal(QDragEnterEvent* event) { event->acceptProposedAction(); }
void MyScreenLayoutForm::on_treeSensorLayoutZoneList_dragEnterSignal(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}
void MyScreenLayoutForm::on_treeClockLayout_dragEnterSignal(QDragEnterEvent* event) { event->acceptProposedAction(); }
void MyScreenLayoutForm::on_treeClockList_dragEnterSignal(QDragEnterEvent* event) { event->acceptProposedAction(); }

// Drops the selected rows before the target, or at the end when there is none. It serves drags
// from a source list as well as reordering within the layout list.
void MyScreenLayoutForm::dropOnOrderedList(QTreeWidget* layoutList, QTreeWidgetItem* destItem,
                                           QTreeWidgetItem* sourceItem)
{
    if (!sourceItem || !sourceItem->treeWidget())
        return;
    QTreeWidget* source = sourceItem->treeWidget();
    // Taken once: rows from another list land before the target in the
    // reverse order of the selection.
    const int index = destItem ? layoutList->indexOfTopLevelItem(destItem) : -1;
    // The index is fixed while rows move. Within one list A, B, C, dragging A on C gives index 2
    // and, with A taken out, the order B, C, A. Two rows X and Y from another list dropped at 2
    // end as Y at 2 and X at 3.
    for (QTreeWidgetItem* row : source->selectedItems()) {
        const int from = source->indexOfTopLevelItem(row);
        // Rows that are not at the top level are left alone.
        if (from < 0)
            continue;
        source->takeTopLevelItem(from);
        if (index >= 0)
            reinsertTopLevel(layoutList, row, index);
        else
            layoutList->addTopLevelItem(row);
    }
}

void MyScreenLayoutForm::on_treeSensorLayout_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                            QTreeWidgetItem* destItem)
{
    Q_UNUSED(event)
    dropOnOrderedList(ui->treeSensorLayout, destItem, sourceItem);
}

void MyScreenLayoutForm::on_treeClockLayout_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                           QTreeWidgetItem* destItem)
{
    Q_UNUSED(event)
    dropOnOrderedList(ui->treeClockLayout, destItem, sourceItem);
}

void MyScreenLayoutForm::on_treeSensorList_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                          QTreeWidgetItem* destItem)
{
    Q_UNUSED(event)
    if (sourceItem && sourceItem != destItem)
        deleteInSensorLayout(sourceItem);
}

void MyScreenLayoutForm::on_treeSensorLayoutZoneList_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                                    QTreeWidgetItem* destItem)
{
    Q_UNUSED(event)
    if (sourceItem && sourceItem != destItem)
        deleteInSensorLayout(sourceItem);
}

void MyScreenLayoutForm::on_treeClockList_dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem,
                                                         QTreeWidgetItem* destItem)
{
    Q_UNUSED(event)
    Q_UNUSED(destItem)
    if (sourceItem)
        deleteInClockLayout(sourceItem);
}

// Moves a row of the temperature layout back to its source list and selects a neighbour. Null and
// rows of other lists have the index -1 and are ignored, which the drop handlers rely on.
void MyScreenLayoutForm::deleteInSensorLayout(QTreeWidgetItem* row)
{
    MyTreeWidget* layoutList = ui->treeSensorLayout;
    const int index = row ? layoutList->indexOfTopLevelItem(row) : -1;
    if (index < 0)
        return;
    layoutList->takeTopLevelItem(index);
    // With the row gone, the one that was below it now has its index. If it was the last, the new
    // last row is chosen.
    QTreeWidgetItem* next = layoutList->topLevelItem(index);
    if (!next && layoutList->topLevelItemCount() > 0)
        next = layoutList->topLevelItem(layoutList->topLevelItemCount() - 1);

    const QNodeData* record = recordOf(row);
    const QNodeData::EnumDataType dataType = record ? record->getDataType() : QNodeData::DataNone;
    QBaseIo* io = nullptr;
    if (dataType == QNodeData::DataIo && !record->getData(&io)) {
        // An I/O record without a readable I/O belongs in no list, so the row and its record are
        // deleted.
        discard(row);
        return;
    }
    if (dataType == QNodeData::DataIo)
        ui->treeSensorList->addTopLevelItem(row);
    else if (dataType == QNodeData::DataZone)
        ui->treeSensorLayoutZoneList->addTopLevelItem(row);
    else
        discard(row);
    if (next)
        layoutList->setCurrentItem(next);
}

// Moves a row of the clock layout back to the clock list. A row of another tree is ignored, and a
// row without a readable clock is deleted with its record.
void MyScreenLayoutForm::deleteInClockLayout(QTreeWidgetItem* row)
{
    const int index = row ? ui->treeClockLayout->indexOfTopLevelItem(row) : -1;
    if (index < 0)
        return;
    ui->treeClockLayout->takeTopLevelItem(index);
    const QNodeData* record = recordOf(row);
    QHorlObj* clock = nullptr;
    if (record && record->getDataType() == QNodeData::DataClock && record->getData(&clock)) {
        ui->treeClockList->addTopLevelItem(row);
        return;
    }
    if (!record || record->getDataType() != QNodeData::DataClock)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform unexpected type of item")
            << "unexpected type of item" << (record ? int(record->getDataType()) : -1);
    discard(row);
}

void MyScreenLayoutForm::on_treeSensorList_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    sourceListKey(event, item, ui->treeSensorList, ui->treeSensorLayout);
}

void MyScreenLayoutForm::on_treeSensorLayoutZoneList_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    sourceListKey(event, item, ui->treeSensorLayoutZoneList, ui->treeSensorLayout);
}

void MyScreenLayoutForm::on_treeClockList_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    sourceListKey(event, item, ui->treeClockList, ui->treeClockLayout);
}

// Handles the keys of the temperature layout. Removing works on the whole selection and sends each
// row to the list that fits its type, which is why moveSelectedItems(), with its single target, is
// not used here.
void MyScreenLayoutForm::on_treeSensorLayout_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    const KeyRole role = keyRole(event);
    MyTreeWidget* layoutList = ui->treeSensorLayout;
    if (role == KeyRole::Remove) {
        // Accepted at once, so the remove key does not go on to the dialog, not even when only the
        // message is shown.
        event->accept();
        if (ui->checkBoxUseDefault->isChecked()) {
            showDefaultDeleteInfo();
            return;
        }
        QList<QTreeWidgetItem*> selected = layoutList->selectedItems();
        // Sorted by position, since Qt promises no order for the selection. The last entry is then
        // the lowest selected row, and the rows reach the source lists in the order they had here.
        std::sort(selected.begin(), selected.end(), [layoutList](QTreeWidgetItem* a, QTreeWidgetItem* b) {
            return layoutList->indexOfTopLevelItem(a) < layoutList->indexOfTopLevelItem(b);
        });
        if (selected.isEmpty())
            return;
        // The row below the lowest selected one is itself not selected, so it is still in the list
        // after the loop and can become the current row.
        QTreeWidgetItem* below = layoutList->topLevelItem(layoutList->indexOfTopLevelItem(selected.last()) + 1);
        for (QTreeWidgetItem* row : selected) {
            layoutList->takeTopLevelItem(layoutList->indexOfTopLevelItem(row));
            const qint32 nodeType = nodeTypeOf(row);
            if (nodeType == QNodeData::NodeIo)
                ui->treeSensorList->addTopLevelItem(row);
            else if (nodeType == QNodeData::NodeZone)
                ui->treeSensorLayoutZoneList->addTopLevelItem(row);
            else
                discard(row);
        }
        if (below)
            layoutList->setCurrentItem(below);
        else if (layoutList->topLevelItemCount() > 0)
            layoutList->setCurrentItem(layoutList->topLevelItem(layoutList->topLevelItemCount() - 1));
        return;
    }
    if ((role == KeyRole::Up || role == KeyRole::Down) && !ui->checkBoxUseDefault->isChecked()) {
        if (!item) {
            event->ignore();
            return;
        }
        moveCurrentTopLevelRow(layoutList, item, role == KeyRole::Up ? -1 : 1);
        event->accept();
        return;
    }
    passKeyToDialog(event);
}

// Handles the keys of the clock layout. All its rows go back to the one clock list, so the shared
// moveSelectedItems() does the removal and picks the next row.
void MyScreenLayoutForm::on_treeClockLayout_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    const KeyRole role = keyRole(event);
    if (role == KeyRole::Remove) {
        event->accept();
        if (ui->checkBoxUseDefault->isChecked())
            showDefaultDeleteInfo();
        else
            moveSelectedItems(ui->treeClockLayout, ui->treeClockList);
        return;
    }
    if ((role == KeyRole::Up || role == KeyRole::Down) && !ui->checkBoxUseDefault->isChecked()) {
        if (!item) {
            event->ignore();
            return;
        }
        moveCurrentTopLevelRow(ui->treeClockLayout, item, role == KeyRole::Up ? -1 : 1);
        event->accept();
        return;
    }
    passKeyToDialog(event);
}

// Offers to delete the clicked row, if there is one, or all rows. With the default configuration a
// message appears instead.
void MyScreenLayoutForm::on_treeSensorLayout_customContextMenuRequested(const QPoint& pos)
{
    if (ui->checkBoxUseDefault->isChecked()) {
        showDefaultMenuInfo();
        return;
    }
    QTreeWidgetItem* row = ui->treeSensorLayout->itemAt(pos);
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("sensorLayoutMenu"));
    if (row) {
        QAction* remove = menu->addAction(MyIconCache::icon(QStringLiteral(":/PrgIcons/CutPng")), tr("Delete"), this,
                                          qOverload<>(&MyScreenLayoutForm::deleteInSensorLayout));
        // deleteInSensorLayout() finds the row again through this record.
        remove->setData(QVariant::fromValue(recordOf(row)));
    }
    menu->addAction(MyIconCache::icon(QStringLiteral(":/Icons/PieceIco")), tr("Delete all"), this,
                    &MyScreenLayoutForm::deleteAllInTreeSensor);
    menu->exec(QCursor::pos());
}

void MyScreenLayoutForm::on_treeClockLayout_customContextMenuRequested(const QPoint& pos)
{
    if (ui->checkBoxUseDefault->isChecked()) {
        showDefaultMenuInfo();
        return;
    }
    QTreeWidgetItem* row = ui->treeClockLayout->itemAt(pos);
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("clockLayoutMenu"));
    if (row) {
        QAction* remove = menu->addAction(MyIconCache::icon(QStringLiteral(":/PrgIcons/CutPng")), tr("Delete"), this,
                                          qOverload<>(&MyScreenLayoutForm::deleteInClockLayout));
        remove->setData(QVariant::fromValue(recordOf(row)));
    }
    menu->addAction(MyIconCache::icon(QStringLiteral(":/Icons/PieceIco")), tr("Delete all"), this,
                    &MyScreenLayoutForm::deleteAllInTreeClock);
    menu->exec(QCursor::pos());
}

void MyScreenLayoutForm::deleteInSensorLayout()
{
    deleteInSensorLayout(rowOfActionRecord(ui->treeSensorLayout));
}

void MyScreenLayoutForm::deleteInClockLayout()
{
    deleteInClockLayout(rowOfActionRecord(ui->treeClockLayout));
}

// Empties the temperature layout into the I/O and zone lists. Rows of any other node type stay
// where they are.
void MyScreenLayoutForm::deleteAllInTreeSensor()
{
    // The rows are collected first, because moveItem() takes them out and would shift the indexes
    // under the loop.
    QList<QTreeWidgetItem*> rows;
    for (int index = 0; index < ui->treeSensorLayout->topLevelItemCount(); ++index)
        rows.append(ui->treeSensorLayout->topLevelItem(index));
    for (QTreeWidgetItem* row : rows) {
        const qint32 nodeType = nodeTypeOf(row);
        if (nodeType == QNodeData::NodeIo)
            moveItem(row, ui->treeSensorList);
        else if (nodeType == QNodeData::NodeZone)
            moveItem(row, ui->treeSensorLayoutZoneList);
    }
}

void MyScreenLayoutForm::deleteAllInTreeClock()
{
    moveAllItems(ui->treeClockLayout, ui->treeClockList);
}

// Makes a new layout entry for a temperature row, from its I/O or its zone. Null for a row without
// a record, with another type of data or with data that cannot be read; on_buttonBox_accepted()
// skips these.
MyAbstractObject* MyScreenLayoutForm::createAbstractFromTreeWidget(QTreeWidgetItem* row)
{
    const QNodeData* record = recordOf(row);
    if (!record)
        return nullptr;
    if (record->getDataType() == QNodeData::DataIo) {
        QBaseIo* io = nullptr;
        if (record->getData(&io))
            return new MyAbstractObject(io);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Unable to find Io data")
            << "Unable to find Io data :" << row->text(0);
        return nullptr;
    }
    if (record->getDataType() == QNodeData::DataZone) {
        QZoneObj* zone = nullptr;
        if (record->getData(&zone))
            return new MyAbstractObject(zone);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myscreenlayoutform Unable to find Io data (1691)")
            << "Unable to find Io data :" << row->text(0);
    }
    return nullptr;
}
