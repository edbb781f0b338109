/*
 * Shows a stored house layout as an editable tree and, on OK, turns the tree back into a layout
 * with fresh ids. Drops, renames and removals change tree items only; each item's record carries
 * the old room id, the picture id and the image index. On OK houseEntries copies the tree into
 * plain values, rebuildLayout refills the layout from them and returns pairs of old and new ids,
 * and translateRoomIds applies these pairs to the project's objects. Room id 0 marks a new entry
 * in the tree and no room in an object, so it never enters the pairs.
 */
#include "app/objects/myhousecreationform.h"
#include "gui/widgets/myiconcache.h"
#include "ui_myhousecreationform.h"

#include "app/objects/myobjectformtools.h"
#include "core/foundation/utils.h"
#include "core/io/qbaseio.h"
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

#include <QAction>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QCoreApplication>
#include <QTreeWidgetItem>

#include <algorithm>
#include <memory>

namespace myhousecreationform {

// Floors and rooms carry node type 25: the tree keeps their text and gives no icon.
constexpr qint32 NodeHouseEntry = 25;

// The name is the untranslated source text: QT_TRANSLATE_NOOP only marks it for extraction, and
// fillList looks it up at run time. The context used there must stay the same as in the tables, or
// the lookup finds nothing and the English text is shown.
struct DefaultEntry
{
    const char* name;
    int pictureId;
    int imageIndex;
};

// Row order is the order in the list, and also the order in which several selected entries are
// added to the house. The two numbers become the second and third values of the record: Garden
// yields 0, 10, 93.
const DefaultEntry DefaultFloors[] = {
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Ground floor"), 82, 20},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "1st floor"), 83, 82},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "2nd floor"), 85, 148},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "3rd floor"), 87, 110},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Garden"), 10, 93},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Attic"), 120, 86},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Cellar"), 84, 149},
};

const DefaultEntry DefaultRooms[] = {
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Living room"), 126, 177},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Hall"), 127, 81},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Bathroom"), 103, 127},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Shower"), 102, 75},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Dining room"), 129, 102},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Kitchen"), 79, 58},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Bedroom"), 76, 115},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Children bedroom"), 74, 170},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Baby bedroom"), 113, 59},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Dressing"), 109, 131},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "WC"), 128, 103},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Office"), 130, 15},
};

// Fixes which position of the record holds what. All three are passed as plain int, so the
// compiler does not notice swapped arguments; rebuildLayout reads them back by the same positions.
QNodeData::structTranslateRoomId makeRecord(int roomId, int pictureId, int imageIndex)
{
    QNodeData::structTranslateRoomId record;
    record.first = roomId;
    record.second = pictureId;
    record.third = imageIndex;
    return record;
}

QNodeData::structTranslateRoomId recordOfEntry(const MyRoomObject& entry)
{
    return makeRecord(entry.getRoomId(), entry.getIdPicture(), entry.getImageDbIdx());
}

// The item's record value; false when it carries no record.
bool recordOfItem(const QTreeWidgetItem* item, QNodeData::structTranslateRoomId& record)
{
    const QNodeData* node = MyObjectFormTools::recordOf(item);
    return node && node->getExtraData(record);
}

// Non-null entries by ascending layout place; entries sharing a place keep their order.
template<typename Get> QList<MyRoomObject*> byLayoutPlace(int count, Get get)
{
    QList<MyRoomObject*> entries;
    for (int offset = 0; offset < count; ++offset) {
        if (MyRoomObject* entry = get(offset))
            entries.append(entry);
    }
    // The comparison dereferences both pointers, which is why the loop above drops nulls first.
    // Entries A, B and C with places 1, 0 and 0 come out as B, C, A.
    std::stable_sort(entries.begin(), entries.end(), [](const MyRoomObject* a, const MyRoomObject* b) {
        return a->getLayoutPlace() < b->getLayoutPlace();
    });
    return entries;
}

// What the house table keeps of an entry besides its record: the touch
// screen's picture and whether the screens hide it.
struct ScreenState
{
    QString imageXolm05;
    bool hidden = false;
};

// Taking the table by reference to an array lets Count be deduced, so a table can gain or lose
// rows without a length to maintain.
template<size_t Count> void fillList(MyTreeWidget* list, const DefaultEntry (&entries)[Count])
{
    for (const DefaultEntry& entry : entries) {
        auto* node = new QNodeData(NodeHouseEntry, QNodeData::ExtraTranslateRoomId);
        node->setExtraData(makeRecord(0, entry.pictureId, entry.imageIndex));
        list->addRootNode(node, QCoreApplication::translate("MyHouseCreationForm", entry.name), false, false, false);
    }
}

} // namespace myhousecreationform

MyHouseCreationForm::MyHouseCreationForm(QWidget* parent, MyHouseLayout* layout, MyObxManager* project)
    : QDialog(parent), ui(new Ui::myHouseCreationForm), m_layout(layout), m_project(project)
{
    ui->setupUi(this);
    ui->houseTree->setHeaderLabel(tr("Layout"));
    ui->stageTree->setHeaderLabel(tr("Floors"));
    ui->roomTree->setHeaderLabel(tr("Rooms"));
    if (m_project)
        ui->editHouseName->setText(m_project->getHouseLayoutName());
    setWindowTitle(tr("Control of rooms"));

    connect(ui->houseTree, &MyTreeWidget::dragEnterSignal, this, &MyHouseCreationForm::houseTreeEnterDrag);
    connect(ui->houseTree, &MyTreeWidget::dragDropSignal, this, &MyHouseCreationForm::houseTreeDropDrag);
    connect(ui->houseTree, &MyTreeWidget::keyPressSignal, this, &MyHouseCreationForm::houseKeyPressed);
    // Without this policy the tree does not emit customContextMenuRequested, and the slot that
    // setupUi connects by its name would not run.
    ui->houseTree->setContextMenuPolicy(Qt::CustomContextMenu);

    addDefaultRoomStage();
    loadLayout();
    // Expansion acts on the items already present, so it has to follow loadLayout.
    ui->houseTree->expandAll();
}

MyHouseCreationForm::~MyHouseCreationForm()
{
    // The trees are reached through ui, so they are emptied before it is deleted. Deleting ui
    // frees only the structure of pointers; the widgets are children of the dialog and go with its
    // base class.
    ui->houseTree->deleteAll();
    ui->stageTree->deleteAll();
    ui->roomTree->deleteAll();
    delete ui;
}

void MyHouseCreationForm::addDefaultRoomStage()
{
    // The entries become names in the installation, so they speak its
    // language, not the one the program is shown in.
    const QLocale previous;
    // The default-constructed QLocale above copies the application's default locale, so it must be
    // taken before this call can change it. Names are looked up while the lists are filled and
    // then stay in the items as plain text, so switching back afterwards does not alter them.
    if (m_project)
        Utils::loadLanguage(QLocale(m_project->getParamGlobalConst().getLanguage(), QLocale::AnyCountry));
    myhousecreationform::fillList(ui->stageTree, myhousecreationform::DefaultFloors);
    myhousecreationform::fillList(ui->roomTree, myhousecreationform::DefaultRooms);
    if (m_project)
        Utils::loadLanguage(previous);
}

void MyHouseCreationForm::loadLayout()
{
    // With no layout the tree starts empty, and OK later stores only the house name.
    if (!m_layout)
        return;
    const MyHouseLayout& layout = *m_layout;
    const QList<MyRoomObject*> floors = myhousecreationform::byLayoutPlace(
        layout.getNumberOfFloor(), [&layout](int offset) { return layout.getFloorByOffset(offset); });
    for (const MyRoomObject* floor : floors) {
        QTreeWidgetItem* floorItem =
            addHouseItem(nullptr, floor->getName(), myhousecreationform::recordOfEntry(*floor));
        const int floorId = floor->getRoomId();
        const QList<MyRoomObject*> rooms =
            myhousecreationform::byLayoutPlace(layout.getNumberOfRoom(floorId), [&layout, floorId](int offset) {
                return layout.getRoomByOffset(floorId, offset);
            });
        for (const MyRoomObject* room : rooms)
            addHouseItem(floorItem, room->getName(), myhousecreationform::recordOfEntry(*room));
    }
}

// Floors and rooms get the same node type and the same kind of record. Having a parent or not is
// all that tells them apart later, when they are dropped, removed or read back on OK.
QTreeWidgetItem* MyHouseCreationForm::addHouseItem(QTreeWidgetItem* parent, const QString& name,
                                                   const QNodeData::structTranslateRoomId& record)
{
    auto* node = new QNodeData(myhousecreationform::NodeHouseEntry, QNodeData::ExtraTranslateRoomId);
    node->setExtraData(record);
    QTreeWidgetItem* item = parent ? ui->houseTree->addChildNode(parent, node, name, false, false, false)
                                   : ui->houseTree->addRootNode(node, name, false, false, false);
    // Tree widget items are not editable by default, and editItem() opens no editor on such an
    // item. Renaming by double click, F2 and the menu all depend on this flag.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

// ---- Drag and drop ------------------------------------------------------------------

void MyHouseCreationForm::houseTreeEnterDrag(QDragEnterEvent* event)
{
    // Qt delivers the later move and drop events only to a widget that has accepted the drag on
    // entry.
    if (event)
        event->acceptProposedAction();
}

void MyHouseCreationForm::houseTreeDropDrag(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem)
{
    Q_UNUSED(event)
    if (!sourceItem || sourceItem == destItem || !MyObjectFormTools::recordOf(sourceItem) || !sourceItem->treeWidget())
        return;
    // The origin of the drag is told by the widget's object name, so the names given in the form
    // are part of this logic. Renaming roomTree there would make its drops fall through all three
    // cases and do nothing.
    const QString sourceTree = sourceItem->treeWidget()->objectName();
    if (sourceTree == QLatin1String("houseTree")) {
        moveHouseItem(sourceItem, destItem);
    } else if (sourceTree == QLatin1String("stageTree")) {
        // The only way to place a first floor: any drop point will do.
        addFromList(ui->stageTree, sourceItem, nullptr);
    } else if (sourceTree == QLatin1String("roomTree")) {
        // A room cannot exist without a floor, so a room dropped on the empty area is ignored,
        // unlike a floor.
        if (!destItem)
            return;
        destItem->setExpanded(true);
        // A drop on a room counts as a drop on that room's floor; which room it was is not passed
        // on.
        addFromList(ui->roomTree, sourceItem, destItem->parent() ? destItem->parent() : destItem);
    }
}

void MyHouseCreationForm::addFromList(MyTreeWidget* list, QTreeWidgetItem* dragged, QTreeWidgetItem* floor)
{
    QNodeData::structTranslateRoomId draggedRecord;
    myhousecreationform::recordOfItem(dragged, draggedRecord);
    // New entries start empty (room id 0); the picture is the dragged entry's.
    const QNodeData::structTranslateRoomId record =
        myhousecreationform::makeRecord(0, draggedRecord.second, draggedRecord.third);
    // Rows are walked by index because selectedItems() promises no particular order. The selection
    // decides which names are added, the dragged item only supplies the picture.
    for (int index = 0; index < list->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* entry = list->topLevelItem(index);
        if (entry->isSelected())
            addHouseItem(floor, entry->text(0), record);
    }
}

void MyHouseCreationForm::moveHouseItem(QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem)
{
    if (!destItem)
        return;
    MyTreeWidget* tree = ui->houseTree;
    if (QTreeWidgetItem* sourceFloor = sourceItem->parent()) {
        // The room is taken out before the target's index is read, so the index already allows for
        // the gap and the room lands directly before the target. With rooms A, B, C, dropping A on
        // C leaves B, C, finds C at 1 and gives B, A, C. Dropped on a floor, even its own, the
        // room goes to the end.
        sourceFloor->removeChild(sourceItem);
        if (QTreeWidgetItem* destFloor = destItem->parent())
            destFloor->insertChild(destFloor->indexOfChild(destItem), sourceItem);
        else
            destItem->addChild(sourceItem);
        return;
    }
    // A floor dropped on a room is refused, since it would otherwise have to become a child and
    // the tree has only two levels.
    if (destItem->parent())
        return;
    // The expanded state belongs to the view and is lost when the item leaves the tree, so it is
    // saved here and set again once the item is back.
    const bool expanded = sourceItem->isExpanded();
    // Here the position is read before the removal, so the floor takes the place the target had.
    // With floors A, B, C, dropping A on C gives B, C, A, while dropping C on A gives C, A, B:
    // moving down lands after the target, moving up before it.
    const int destPosition = tree->indexOfTopLevelItem(destItem);
    tree->takeTopLevelItem(tree->indexOfTopLevelItem(sourceItem));
    tree->insertTopLevelItem(destPosition, sourceItem);
    sourceItem->setExpanded(expanded);
}

// ---- Rename, removal, keys and menu ---------------------------------------------------

void MyHouseCreationForm::on_houseTree_itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (item)
        ui->houseTree->editItem(item, 0);
}

void MyHouseCreationForm::cb_renameNode()
{
    // sender() is the menu action only while this runs as its slot. Called directly, it yields no
    // action, and the function ends in the "not found" branch without renaming.
    auto* action = qobject_cast<QAction*>(sender());
    const QNodeData* node = action ? action->data().value<QNodeData*>() : nullptr;
    long long id = 0;
    QTreeWidgetItem* item = nullptr;
    if (node && node->getExtraData(id))
        item = ui->houseTree->findTreewidgetItem(QNodeData::ExtraTranslateRoomId, id);
    if (!item) {
        qDebug() << "QTreeWidgetItem not found";
        return;
    }
    ui->houseTree->editItem(item, 0);
}

// Works on the tree's selection and not on the record in the menu action, so the Delete key can
// call it directly and several entries can go at once.
void MyHouseCreationForm::cb_removeNode()
{
    MyTreeWidget* tree = ui->houseTree;
    // Items are collected first and deleted afterwards, so the index loops never run over a tree
    // that is shrinking.
    QList<QTreeWidgetItem*> removed;
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        QTreeWidgetItem* floor = tree->topLevelItem(index);
        if (floor->isSelected()) {
            removed.append(floor);
            // The rooms of a selected floor are skipped because deleting a tree item deletes its
            // children too; a room listed as well would be a dangling pointer by its turn.
            continue;
        }
        for (int child = 0; child < floor->childCount(); ++child) {
            if (floor->child(child)->isSelected())
                removed.append(floor->child(child));
        }
    }
    for (QTreeWidgetItem* item : qAsConst(removed))
        tree->deleteItem(item);
}

void MyHouseCreationForm::houseKeyPressed(QKeyEvent* event, QTreeWidgetItem* item)
{
    if (!event)
        return;
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        cb_removeNode();
    } else if (event->key() == Qt::Key_F2 && item) {
        event->accept();
        ui->houseTree->editItem(item, 0);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Taken here, so the Return that ends an in-place rename never
        // reaches the dialog's OK button.
        event->accept();
    } else {
        // Arrows and the other keys keep the tree's own handling.
        event->ignore();
    }
}

void MyHouseCreationForm::on_houseTree_customContextMenuRequested(const QPoint& pos)
{
    QTreeWidgetItem* item = ui->houseTree->itemAt(pos);
    if (!item)
        return;
    qDebug().noquote() << "Ctx on" << item->text(0);
    const QVariant record = QVariant::fromValue(MyObjectFormTools::recordOf(item));
    // exec() below returns only after the menu has closed and the chosen slot has run, so the menu
    // and its actions still exist when cb_renameNode asks for its sender.
    auto menu = std::make_unique<QMenu>(this);
    QAction* rename = menu->addAction(MyIconCache::icon(QStringLiteral(":/Icons/RenamePen")), tr("Rename"), this,
                                      &MyHouseCreationForm::cb_renameNode);
    QAction* remove = menu->addAction(MyIconCache::icon(QStringLiteral(":/Icons/NoXRed")), tr("Remove"), this,
                                      &MyHouseCreationForm::cb_removeNode);
    for (QAction* action : {rename, remove}) {
        action->setIconVisibleInMenu(true);
        action->setData(record);
    }
    // The position arrives in viewport coordinates, as itemAt() expects them. Mapping it through
    // the tree itself would shift the menu by the header's height.
    menu->exec(ui->houseTree->viewport()->mapToGlobal(pos));
}

// ---- OK ------------------------------------------------------------------------------

QList<MyHouseCreationForm::FloorEntry> MyHouseCreationForm::houseEntries() const
{
    QList<FloorEntry> floors;
    const MyTreeWidget* tree = ui->houseTree;
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* floorItem = tree->topLevelItem(index);
        FloorEntry floor;
        // A floor without a record is left out together with all its rooms, as the loop over its
        // children is not reached.
        if (!myhousecreationform::recordOfItem(floorItem, floor.floor.record))
            continue;
        // The record holds no name, so the item's text is the source; this is how an in-place
        // rename reaches the layout.
        floor.floor.name = floorItem->text(0);
        for (int child = 0; child < floorItem->childCount(); ++child) {
            Entry room;
            if (!myhousecreationform::recordOfItem(floorItem->child(child), room.record))
                continue;
            room.name = floorItem->child(child)->text(0);
            floor.rooms.append(room);
        }
        floors.append(floor);
    }
    return floors;
}

QList<MyHouseCreationForm::TransIdTable> MyHouseCreationForm::rebuildLayout(MyHouseLayout& layout,
                                                                            const QList<FloorEntry>& floors)
{
    // The states are copied by value and keyed by old id before clearRoomList() empties the
    // layout, as the old entries cannot be asked afterwards.
    QHash<int, myhousecreationform::ScreenState> screenStates;
    for (const MyRoomObject* entry : layout.getAllRoomFloorList())
        screenStates.insert(entry->getRoomId(), {entry->getImageXolm05(), entry->getIsHiddenForscreen()});

    QList<TransIdTable> table;
    // The touch screens' settings of an entry follow it to its new id.
    const auto place = [&table, &screenStates](MyRoomObject* created, const Entry& entry, int layoutPlace) {
        created->setIdPicture(entry.record.second);
        created->setImageDbIdx(entry.record.third);
        created->setLayoutPlace(layoutPlace);
        const int oldId = entry.record.first;
        // Id 0 means the entry came from a default list: there are no old screen settings to carry
        // over. A pair for 0 would also be wrong, because objects use 0 for no room.
        if (oldId == 0)
            return;
        // An entry that had id 3 and is created again as 9 adds the pair 3, 9. Removed entries add
        // no pair, and translateRoomIds relies on that absence.
        table.append({oldId, created->getRoomId()});
        const auto state = screenStates.constFind(oldId);
        if (state != screenStates.constEnd()) {
            created->setImageXolm05(state->imageXolm05);
            created->setIsHiddenForscreen(state->hidden);
        }
    };

    layout.clearRoomList();
    for (int floorPlace = 0; floorPlace < floors.size(); ++floorPlace) {
        const FloorEntry& floor = floors.at(floorPlace);
        MyRoomObject* createdFloor = layout.addnewFloor(floor.floor.name);
        place(createdFloor, floor.floor, floorPlace);
        // Places start at 0 again on each floor, so they order rooms only within their own floor.
        // loadLayout sorts by these numbers the next time the dialog opens.
        for (int roomPlace = 0; roomPlace < floor.rooms.size(); ++roomPlace) {
            const Entry& room = floor.rooms.at(roomPlace);
            // The floor was just added: its id is always found.
            place(layout.addnewRoom(room.name, createdFloor->getRoomId()), room, roomPlace);
        }
    }
    return table;
}

void MyHouseCreationForm::translateRoomIds(MyObxManager& project, const QList<TransIdTable>& table)
{
    // Each old id has one entry; the first one wins should the list repeat it.
    QHash<int, int> newIds;
    newIds.reserve(table.size());
    for (const TransIdTable& entry : table) {
        if (!newIds.contains(entry.oldId))
            newIds.insert(entry.oldId, entry.newId);
    }
    // With the pairs 3 to 9 and 4 to 10, an object in room 3 moves to 9, and one in room 5, whose
    // entry was removed, gets 0. A table is good for one pass only: run again, it would find no
    // entry for 9 and set that object to 0.
    const auto moved = [&newIds](int roomId) { return newIds.value(roomId, 0); };
    // Fits any pointer type with getRoomId() and setRoomId(). Null pointers are skipped, and
    // objects without a room are left untouched.
    const auto translate = [&moved](auto* object) {
        if (object && object->getRoomId() != 0)
            object->setRoomId(moved(object->getRoomId()));
    };

    MyObjectFormTools::forEachIo(project, [&translate](QBaseIo* io) { translate(io); });
    for (QMemoObj* memo : qAsConst(project.getMemoList()))
        translate(memo);
    for (QVarObj* variable : qAsConst(project.getVariableList()))
        translate(variable);
    for (QVarSysObj* variable : qAsConst(project.getVariableSysList()))
        translate(variable);
    for (QZoneObj* zone : qAsConst(project.getZoneList()))
        translate(zone);
    // Clocks call their accessors getRoom() and setRoom(), so the shared lambda does not fit them.
    // The cast keeps 16 bits, so an id has to be at most 65535 to arrive unchanged.
    for (QHorlObj* clock : qAsConst(project.getClockList())) {
        if (clock && clock->getRoom() != 0)
            clock->setRoom(quint16(moved(clock->getRoom())));
    }
    for (const QAmbGroupObj* group : qAsConst(project.getAmbGroupList())) {
        if (!group)
            continue;
        // In an atmosphere group the scenes are what gets translated; the group object itself is
        // only walked through.
        for (QAmbScene* scene : group->getAmbianceListItems())
            translate(scene);
    }
}

void MyHouseCreationForm::on_buttonBox_accepted()
{
    // The name is stored in the project and does not depend on the layout, so it is written even
    // when there is no layout to rebuild.
    if (m_project)
        m_project->setHouseLayoutName(ui->editHouseName->text());
    if (!m_layout)
        return;
    // The whole tree is read before the layout is touched, so the layout is
    // rebuilt in one go.
    const QList<TransIdTable> table = rebuildLayout(*m_layout, houseEntries());
    // An empty table still has an effect: when every old entry was removed from the tree, this
    // pass sets each placed object's room id to 0. Skipping it would leave ids that no longer
    // exist in the layout.
    if (m_project)
        translateRoomIds(*m_project, table);
}
