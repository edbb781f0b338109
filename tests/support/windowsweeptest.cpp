#include "support/windowsweeptest.h"

#include "support/dialogsweeptest.h"

#include "app/mainwindow/mainwindow.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/qnodedata.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/mydbutils.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qbaseio.h"
#include "core/io/qbaseiodefs.h"
#include "core/io/qtempio.h"
#include "core/modules/ip/mybasetouchscreenmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myparamglobal.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/project/masterrecords.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QDropEvent>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <algorithm>
#include <cstddef>

static void initWindowSweepResources()
{
    Q_INIT_RESOURCE(ambervault);
}

namespace WindowSweepFinder {

using WindowSweep::Window;
using DialogSweep::Step;

const char* const Trees[] = {"inputTree", "outputTree", "roomTree"};
// The node type of the trees' titles.
constexpr qint32 TitleNode = 1;

MyTreeWidget* tree(MainWindow& window, const QString& name)
{
    return window.findChild<MyTreeWidget*>(name);
}

QNodeData* recordOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

// What tells a tree item's menu apart: a title by its kind, a node by its
// type and, for an I/O or a module, the module's type.
QString kindOf(const QTreeWidgetItem* item)
{
    const QNodeData* node = recordOf(item);
    if (!node)
        return QString();
    const qint32 type = node->getNodeType();
    signed char title = 0;
    if (type == TitleNode && node->getExtraData(title))
        return QStringLiteral("title %1").arg(int(title));
    QString kind = QStringLiteral("node %1").arg(type);
    QBaseIo* io = nullptr;
    QBaseModule* module = nullptr;
    if (node->getDataType() == QNodeData::DataIo && node->getData(&io) && io && io->getModule())
        kind += QStringLiteral(" of module type %1").arg(int(io->getModule()->getModuleType()));
    else if (node->getDataType() == QNodeData::DataModule && node->getData(&module) && module)
        kind += QStringLiteral(" of type %1").arg(int(module->getModuleType()));
    return kind;
}

// The kind in words for a window's name: "title 24" is "Clocks title",
// "node 12" an "atmosphere".
QString kindLabel(const QString& kind)
{
    static const QHash<int, QString> titles = {
        {22, QStringLiteral("Groups title")},        {23, QStringLiteral("Variables title")},
        {24, QStringLiteral("Clocks title")},        {25, QStringLiteral("Atmospheres title")},
        {28, QStringLiteral("Periodic events title")}, {29, QStringLiteral("Zones title")},
        {33, QStringLiteral("Followers title")},     {42, QStringLiteral("Notifications title")}};
    static const QHash<int, QString> nodes = {
        {2, QStringLiteral("module")},        {3, QStringLiteral("input")},
        {4, QStringLiteral("output")},        {5, QStringLiteral("group")},
        {9, QStringLiteral("temperature sensor")}, {10, QStringLiteral("infrared input")},
        {11, QStringLiteral("scene")},        {12, QStringLiteral("atmosphere")},
        {13, QStringLiteral("variable")},     {14, QStringLiteral("clock")},
        {19, QStringLiteral("periodic event")}, {20, QStringLiteral("zone")},
        {17, QStringLiteral("I/O")},          {23, QStringLiteral("floor or room")},
        {29, QStringLiteral("system variable")}, {30, QStringLiteral("house")},
        {31, QStringLiteral("notification")}, {32, QStringLiteral("device status")}};
    const QString word = kind.section(QLatin1Char(' '), 0, 0);
    const int number = kind.section(QLatin1Char(' '), 1, 1).toInt();
    const QString rest = kind.section(QLatin1Char(' '), 2);
    const QHash<int, QString>& names = word == QLatin1String("title") ? titles : nodes;
    if (!names.contains(number))
        return kind;
    return rest.isEmpty() ? names.value(number) : names.value(number) + QLatin1Char(' ') + rest;
}

// The first item of that kind in the tree, or null.
QTreeWidgetItem* firstOfKind(MyTreeWidget* view, const QString& kind)
{
    for (QTreeWidgetItemIterator it(view); *it; ++it) {
        if (kindOf(*it) == kind)
            return *it;
    }
    return nullptr;
}

// The item shown and its centre in the viewport.
QPoint reveal(MyTreeWidget* view, QTreeWidgetItem* item)
{
    if (!item) {
        view->collapseAll();
        view->scrollToTop();
        QTreeWidgetItem* last = view->topLevelItem(view->topLevelItemCount() - 1);
        return QPoint(5, last ? view->visualItemRect(last).bottom() + 5 : 5);
    }
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    view->scrollToItem(item);
    return view->visualItemRect(item).center();
}

// Runs the item's tree menu (null: empty space below the items) and
// triggers the entry named chosen; gives the enabled entries' texts.
QStringList runMenu(MainWindow& window, const QString& treeName, QTreeWidgetItem* item, const QString& chosen)
{
    MyTreeWidget* view = tree(window, treeName);
    QStringList entries;
    if (!view)
        return entries;
    const QPoint pos = reveal(view, item);
    if (view->itemAt(pos) != item)
        return entries;
    window.setTreeMenuRunner([&entries, chosen](QMenu* menu, const QPoint&) -> QAction* {
        QAction* found = nullptr;
        for (QAction* action : menu->actions()) {
            if (!action->isEnabled() || action->isSeparator())
                continue;
            entries << action->text();
            if (!found && !chosen.isEmpty() && action->text() == chosen)
                found = action;
        }
        if (found)
            found->trigger();
        return found;
    });
    if (treeName == QLatin1String("outputTree"))
        window.on_outputTree_customContextMenuRequested(pos);
    else if (treeName == QLatin1String("inputTree"))
        window.on_inputTree_customContextMenuRequested(pos);
    else
        window.on_roomTree_customContextMenuRequested(pos);
    window.setTreeMenuRunner(nullptr);
    return entries;
}

const QList<Step> EditedSteps = {Step::EditedCancel, Step::EditedEscape};
const QList<Step> EverySteps = {Step::UntouchedOk, Step::EditedCancel, Step::EditedEscape};

// A menu action of the window, triggered as a click would.
Window menuAction(const QString& action)
{
    Window made;
    made.name = QStringLiteral("menu %1").arg(action);
    made.steps = EverySteps;
    made.open = [action](MainWindow& window) {
        if (auto* found = window.findChild<QAction*>(action))
            found->trigger();
    };
    return made;
}

// An entry of the tree menu of the first item of a kind.
Window treeEntry(const QString& treeName, const QString& kind, const QString& entry, const QList<Step>& steps)
{
    Window made;
    made.name = QStringLiteral("%1 %2: %3").arg(treeName, kind.isEmpty() ? QStringLiteral("space") : kindLabel(kind), entry);
    made.steps = steps;
    made.prepare = [treeName, kind](MainWindow& window) {
        MyTreeWidget* view = tree(window, treeName);
        if (view)
            reveal(view, kind.isEmpty() ? nullptr : firstOfKind(view, kind));
    };
    made.open = [treeName, kind, entry](MainWindow& window) {
        MyTreeWidget* view = tree(window, treeName);
        QTreeWidgetItem* item = kind.isEmpty() || !view ? nullptr : firstOfKind(view, kind);
        if (kind.isEmpty() || item)
            runMenu(window, treeName, item, entry);
    };
    return made;
}

// F2 on the first item of a kind.
Window renameKey(const QString& treeName, const QString& kind)
{
    Window made;
    made.name = QStringLiteral("F2 %1 %2").arg(treeName, kindLabel(kind));
    made.steps = EverySteps;
    made.prepare = [treeName, kind](MainWindow& window) {
        MyTreeWidget* view = tree(window, treeName);
        if (QTreeWidgetItem* item = view ? firstOfKind(view, kind) : nullptr)
            reveal(view, item);
    };
    made.open = [treeName, kind](MainWindow& window) {
        MyTreeWidget* view = tree(window, treeName);
        QTreeWidgetItem* item = view ? firstOfKind(view, kind) : nullptr;
        if (!item)
            return;
        view->setCurrentItem(item);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_F2);
    };
    return made;
}

// The first item of the output tree of dragKind dropped on the first item of
// the input tree of targetKind, the drag starting in the output tree.
Window drop(const QString& dragKind, const QString& targetKind)
{
    Window made;
    made.name = QStringLiteral("drop on %1: %2").arg(kindLabel(targetKind), kindLabel(dragKind));
    made.steps = EditedSteps;
    made.open = [dragKind, targetKind](MainWindow& window) {
        MyTreeWidget* from = tree(window, QStringLiteral("outputTree"));
        MyTreeWidget* to = tree(window, QStringLiteral("inputTree"));
        QTreeWidgetItem* dragged = firstOfKind(from, dragKind);
        QTreeWidgetItem* target = firstOfKind(to, targetKind);
        if (!dragged || !target)
            return;
        window.setDragSourceReader([from](const QDropEvent*) -> QObject* { return from; });
        from->setCurrentItem(dragged);
        QMimeData mime;
        QDropEvent event(QPointF(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        window.cb_inputTreeDropDrag(&event, dragged, target);
        window.setDragSourceReader(nullptr);
    };
    return made;
}

// The first entry of a menu or of its submenus, depth first.
QAction* firstEntry(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled())
            continue;
        if (!action->menu())
            return action;
        if (QAction* inner = firstEntry(action->menu()))
            return inner;
    }
    return nullptr;
}

// A module added by hand from "Add modules": the first entry of one of its
// submenus, or an entry of its own (submenu empty), found again by its text.
Window addModule(const QString& submenu, const QString& entry)
{
    Window made;
    made.name = submenu.isEmpty() ? QStringLiteral("add module %1").arg(entry)
                                  : QStringLiteral("add module %1: %2").arg(submenu, entry);
    made.steps = EditedSteps;
    made.open = [submenu, entry](MainWindow& window) {
        auto* root = window.findChild<QMenu*>(QStringLiteral("menuAdd_modules"));
        for (QAction* top : root ? root->actions() : QList<QAction*>()) {
            if (submenu.isEmpty() && !top->menu() && top->text() == entry) {
                top->trigger();
            } else if (top->menu() && top->text() == submenu) {
                if (QAction* found = firstEntry(top->menu()); found && found->text() == entry)
                    found->trigger();
            }
        }
    };
    return made;
}

// Selects the first camera, ticks "Edit camera" and changes its name, then
// presses "Apply changes" unless the step holds it: the rig's own edits
// select the rows again, which unticks the box before its buttons are pressed.
void editFirstCamera(QDialog& dialog)
{
    auto* cameras = dialog.findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    auto* modify = dialog.findChild<QCheckBox*>(QStringLiteral("checkBoxModif"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("lineEditCamName"));
    auto* apply = dialog.findChild<QPushButton*>(QStringLiteral("pushButtonApply"));
    if (!cameras || !modify || !name || !apply || cameras->topLevelItemCount() == 0)
        return;
    cameras->setCurrentItem(cameras->topLevelItem(0));
    if (!modify->isChecked())
        modify->click();
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Sweep camera"));
    DialogSweep::pressWriter(*apply);
}

// Switches every item of the image selection's list between shown and
// hidden, by a click in its "On XOLM0x" column.

void switchEveryItem(QDialog& dialog)
{
    dialog.resize(1400, 700);
    QCoreApplication::processEvents();
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("treeWidgetItemsList"));
    if (!list)
        return;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        list->scrollToItem(item);
        const int x = list->header()->sectionViewportPosition(1) + list->header()->sectionSize(1) / 2;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(x, list->visualItemRect(item).center().y()));
    }
}

QList<Window> findEveryWindow(MainWindow& window)
{
    QList<Window> windows;
    for (const char* action :
         {"actionRegionalPref", "actionIp_Camera_Management", "actionStation_management", "actionStation_group",
          "actionWebradio", "actionIcon_selection", "actionXVOKEN_Img_importer", "actionVoice_assistant",
          "actionTransform_modules", "actionRestoreSimulation", "actionAbout"})
        windows << menuAction(QLatin1String(action));
    for (Window& made : windows) {
        // The About box's OK only closes it.
        made.closeOnly = made.name == QLatin1String("menu actionAbout");
        // The voice assistant's table takes edits once the cloud is allowed,
        // as the regional settings allow it.
        if (made.name == QLatin1String("menu actionVoice_assistant"))
            made.prepare = [](MainWindow& window) { window.getObxManager()->getParamGlobal().setCloudAllowed(1); };
        if (made.name == QLatin1String("menu actionIcon_selection")) {
            made.editedDialog = QStringLiteral("MyIconeSelectionForm");
            made.edit = switchEveryItem;
        }
        if (made.name == QLatin1String("menu actionIp_Camera_Management")) {
            made.editedDialog = QStringLiteral("MyIpCameraForm");
            made.edit = editFirstCamera;
        }
    }

    // The "Add ..." entries of every kind of item, the
    // screen layout of each kind of touch screen input, F2 on each kind of
    // node.
    QSet<QString> renamed;
    for (const char* name : Trees) {
        const QString treeName = QLatin1String(name);
        MyTreeWidget* view = tree(window, treeName);
        QSet<QString> seen;
        QList<QPair<QString, QTreeWidgetItem*>> kinds;
        for (QTreeWidgetItemIterator it(view); *it; ++it) {
            const QString kind = kindOf(*it);
            if (!kind.isEmpty() && !seen.contains(kind)) {
                seen.insert(kind);
                kinds.append({kind, *it});
            }
        }
        if (treeName == QLatin1String("roomTree"))
            kinds.append({QString(), nullptr});
        for (const auto& kind : qAsConst(kinds)) {
            for (const QString& entry : runMenu(window, treeName, kind.second, QString())) {
                // The floors and rooms editor edits the whole layout, the same
                // from any item: opened from empty space.
                if (entry == QLatin1String("Add a floor/room")) {
                    if (!kind.second)
                        windows << treeEntry(treeName, kind.first, entry, EverySteps);
                }
                else if (entry.startsWith(QLatin1String("Add")))
                    windows << treeEntry(treeName, kind.first, entry, EditedSteps);
                else if (entry == QLatin1String("Screen layout"))
                    windows << treeEntry(treeName, kind.first, entry, EverySteps);
                else if (entry == QLatin1String("Rename")) {
                    const QString nodeKind = kind.first.section(QLatin1Char(' '), 0, 1);
                    if (!renamed.contains(treeName + nodeKind)) {
                        renamed.insert(treeName + nodeKind);
                        windows << renameKey(treeName, kind.first);
                    }
                }
            }
        }
    }

    // Modules made by hand: a virtual module of each family, a master.
    if (auto* root = window.findChild<QMenu*>(QStringLiteral("menuAdd_modules"))) {
        for (QAction* top : root->actions()) {
            if (!top->menu()) {
                if (!top->isSeparator())
                    windows << addModule(QString(), top->text());
            } else if (QAction* entry = firstEntry(top->menu())) {
                windows << addModule(top->text(), entry->text());
            }
        }
    }

    // New objects made by a drop: a follower, a regulation link, a link.
    const QString output = QStringLiteral("node %1").arg(int(QNodeData::NodeOutput));
    MyTreeWidget* outputs = tree(window, QStringLiteral("outputTree"));
    MyTreeWidget* inputs = tree(window, QStringLiteral("inputTree"));
    QString outputKind;
    QString groupKind;
    QString variableKind;
    for (QTreeWidgetItemIterator it(outputs); *it; ++it) {
        const QString kind = kindOf(*it);
        if (outputKind.isEmpty() && kind.startsWith(output + QLatin1Char(' ')))
            outputKind = kind;
        if (groupKind.isEmpty() && kind == QStringLiteral("node %1").arg(int(QNodeData::NodeMemo)))
            groupKind = kind;
        if (variableKind.isEmpty() && kind == QStringLiteral("node %1").arg(int(QNodeData::NodeVariable)))
            variableKind = kind;
    }
    QString sensorKind;
    QString inputKind;
    for (QTreeWidgetItemIterator it(inputs); *it; ++it) {
        const QString kind = kindOf(*it);
        if (sensorKind.isEmpty() && kind.startsWith(QStringLiteral("node %1 ").arg(int(QNodeData::NodeTempSensor))))
            sensorKind = kind;
        if (inputKind.isEmpty() && kind.startsWith(QStringLiteral("node %1 ").arg(int(QNodeData::NodeInput))))
            inputKind = kind;
    }
    const QString followers = QStringLiteral("title %1").arg(int(MyTreeWidget::NodeTypeTitleFollowers));
    for (const QString& dragged : {outputKind, groupKind}) {
        if (!dragged.isEmpty())
            windows << drop(dragged, followers);
    }
    for (const QString& dragged : {outputKind, groupKind, variableKind}) {
        if (!dragged.isEmpty() && !sensorKind.isEmpty())
            windows << drop(dragged, sensorKind);
    }
    if (!outputKind.isEmpty() && !inputKind.isEmpty())
        windows << drop(outputKind, inputKind);
    return windows;
}

} // namespace WindowSweepFinder

namespace WindowSweep {

namespace wsf = WindowSweepFinder;

QList<Window> everyWindow(MainWindow& window)
{
    return wsf::findEveryWindow(window);
}

namespace WindowSweepVerdict {

const Row* findRow(const QList<Row>& rows, const QString& window, Step step)
{
    for (const Row& row : rows) {
        const bool named = window == row.window
                           || (window.startsWith(row.window) && window.at(row.window.size()) == QLatin1Char(' '));
        if (named && (row.steps.isEmpty() || row.steps.contains(step)))
            return &row;
    }
    return nullptr;
}

// The floors and rooms editor's OK in a saved file: in the house records, the
// tree's order, each floor's display position is its place among the floors,
// each room's its place among its floor's rooms, from 0; the house record
// keeps its own.
QList<DialogSweep::Field> renumberedPlaces(const QByteArray& file)
{
    const QList<QByteArray> records = DialogSweep::sectionRecords(file, "MyHouse");
    QList<DialogSweep::Field> fields;
    int floors = 0;
    int rooms = 0;
    for (int index = 0; index < records.size(); ++index) {
        const QByteArray& record = records.at(index);
        const auto number = [&record](int at) {
            return at + 1 < record.size() ? quint8(record.at(at)) | quint8(record.at(at + 1)) << 8 : 0;
        };
        if (record.isEmpty() || record.at(0) == 0)
            continue;
        const bool floor = number(int(offsetof(THouse, room))) == 0;
        if (floor && number(int(offsetof(THouse, floor))) == 0)
            continue;
        const int place = floor ? floors++ : rooms++;
        if (floor)
            rooms = 0;
        fields << DialogSweep::Field::number("MyHouse", offsetof(THouse, layoutPlace), 2, place).inRecord(index);
    }
    return fields;
}

} // namespace WindowSweepVerdict

namespace wsv = WindowSweepVerdict;

SweepTest::SweepTest() = default;
SweepTest::~SweepTest() = default;

Tables SweepTest::tables() const
{
    Tables tables;
    // The project's parameter blocks, one a line.
    const QByteArray blocks("QtData");
    Row about;
    about.window = QStringLiteral("menu actionAbout");
    about.reason = QStringLiteral("the About box shows multi-master mode on for a project with several masters; when "
                                  "it closes, the window switches the mode on, and the project stores it");
    // The global parameters' block: the mode's byte, the fifth from its end.
    about.fields = {DialogSweep::Field::number(blocks, -5, 1, 1).inValuesOf("MyParamGlobal")};
    // Its only button closes it, as Escape does; the mode switched on marks
    // the project.
    about.result = QDialog::Rejected;
    about.modified = true;
    tables.normalisations << about;

    Row rooms;
    rooms.window = QStringLiteral("roomTree space: Add a floor/room");
    rooms.steps = {Step::UntouchedOk};
    rooms.reason = QStringLiteral("the floors and rooms editor rebuilds the layout on OK: floors, and the rooms of "
                                  "each floor, get their display positions 0, 1, 2... in the tree's order");
    rooms.fieldsFor = wsv::renumberedPlaces;
    rooms.result = QDialog::Accepted;
    rooms.modified = true;
    tables.normalisations << rooms;

    const QList<Step> edited = {Step::EditedCancel, Step::EditedEscape};
    Row webradioSave;
    webradioSave.window = QStringLiteral("menu actionWebradio");
    webradioSave.steps = edited;
    webradioSave.writers = QStringList{QStringLiteral("pbSave"), QStringLiteral("pbRemove"),
                                       QStringLiteral("Do you want to save modifications ?")};
    webradioSave.reason = QStringLiteral("webradio editor: \"Save\" and \"Remove\" write the project's webradio "
                                         "list at once and mark the project modified, as does \"Yes\" to its "
                                         "question on saving an edited item; its buttons only close it");
    // The rig's edits save the form twice as new webradios (the values of
    // the parameter blocks' section); the stored ones stay as they are.
    webradioSave.fields = {DialogSweep::Field::records(blocks, 2)};
    Row stations;
    stations.window = QStringLiteral("menu actionStation_management");
    stations.steps = edited;
    stations.writers = QStringList{QStringLiteral("btnGroupStations")};
    stations.reason = QStringLiteral("station control: \"Station group\" saves the station list into the project "
                                     "before the station group dialog opens, which writes the groups when accepted; "
                                     "Cancel keeps both");
    stations.written = {QByteArrayLiteral("Station"), QByteArrayLiteral("StationList"),
                        QByteArrayLiteral("StationGroup")};
    // The regulation link editor that a drop on a sensor opens.
    Row sensor;
    sensor.window = QStringLiteral("drop on temperature sensor");
    sensor.steps = edited;
    sensor.writers = QStringList{QStringLiteral("pushButtonEditSensor")};
    sensor.reason = QStringLiteral("\"Edit sensor\": the sensor window saves the sensor's settings and its slave "
                                   "sensors at once, whatever the regulation link editor's answer");
    sensor.fields = DialogSweep::sensorWriteFields();
    // The sensor dropped on: the input tree's first, the project's first.
    sensor.ownerFor = [](MyObxManager& project, const QByteArray& file) {
        for (QBaseModule* module : project.getModuleList()) {
            for (int i = 0; i < module->getNumberOfIo(); ++i) {
                if (auto* io = dynamic_cast<QTempIo*>(module->getIo(i)))
                    return DialogSweep::ioOwner(file, io);
            }
        }
        return DialogSweep::Owner();
    };
    Row camera;
    camera.window = QStringLiteral("menu actionIp_Camera_Management");
    camera.steps = edited;
    camera.writers = QStringList{QStringLiteral("pushButtonApply")};
    camera.reason = QStringLiteral("IP camera editor: \"Apply changes\" writes the edited camera into the project at "
                                   "once, and Cancel keeps what it wrote");
    // A camera's record and its camera I/O (the name).
    camera.fields = {DialogSweep::Field::anything(QByteArrayLiteral("Camera List")).inEveryRecord(),
                     DialogSweep::Field::anything(QByteArrayLiteral("Inputs"))
                         .where(offsetof(TIn, ioType), QBaseIoDefs::TypeCamIo)
                         .inEveryRecord()};
    tables.writesAtOnce << webradioSave << stations << sensor << camera;

    Row restore;
    restore.window = QStringLiteral("menu actionRestoreSimulation");
    restore.reason = QStringLiteral("Function not yet available for XJERV02/03/04/05 !");
    tables.refusals << restore;

    Row webradio;
    webradio.window = QStringLiteral("menu actionWebradio");
    webradio.steps = {Step::UntouchedOk};
    webradio.reason = QStringLiteral("no OK: the webradio editor has Close only, pressed after edits in its Cancel step");
    Row transform;
    transform.window = QStringLiteral("menu actionTransform_modules");
    transform.steps = {Step::UntouchedOk};
    transform.reason = QStringLiteral("OK is offered only once the modules to transform are chosen, an edit");
    Row webradioEdited = webradio;
    webradioEdited.steps = {Step::EditedOk};
    webradioEdited.reason = QStringLiteral("no OK: the webradio editor has Close only");
    // OK held back (disabled) after the edits: refused, nothing changes. The
    // transformation's edits choose no module to transform; the IP camera
    // editor disables OK while a camera is edited ("Edit camera" ticked),
    // where the edits leave it.
    Row transformEdited = transform;
    transformEdited.steps = {Step::EditedOk};
    transformEdited.reason = QStringLiteral("(OK disabled)");
    Row camerasEdited;
    camerasEdited.window = QStringLiteral("menu actionIp_Camera_Management");
    camerasEdited.steps = {Step::EditedOk};
    camerasEdited.reason = QStringLiteral("(OK disabled)");
    tables.notSwept << webradio << transform << webradioEdited;
    tables.refusals << transformEdited << camerasEdited;
    Row importerEdited;
    importerEdited.window = QStringLiteral("menu actionXVOKEN_Img_importer");
    importerEdited.steps = {Step::EditedOk};
    importerEdited.reason = QStringLiteral("the image importer writes the images database, not the project");
    importerEdited.writesImages = true;
    tables.editsNotWritten << importerEdited;

    Row importer;
    importer.window = QStringLiteral("menu actionXVOKEN_Img_importer");
    // Its OK imports, edited or not (the images database is put back after
    // every step).
    importer.steps = {Step::UntouchedOk, Step::EditedOk};
    importer.reason = QStringLiteral("importProgress");
    tables.progress << importer;
    return tables;
}

void SweepTest::initTestCase()
{
    initWindowSweepResources();
    // The images database the image windows read, in test folders of its own.
    m_images = std::make_unique<ImagesDbFixture>();
    m_images->connectWithDefaultRows();
    ObxDbConnector::getInstance()->close();
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    m_tables = tables();
    m_rig = std::make_unique<DialogSweep::Rig>(builder());
    QVERIFY(m_rig->isReady());
    // Every picture the project uses is in the database, as the system
    // images are in an installation's; the steps are compared with it.
    DialogSweep::addProjectPictures(*m_images, m_rig->project());
    m_rig->keepStores();
    // Shown without painting, so that the trees lay their items out.
    MainWindow& window = m_rig->window();
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(1400, 1000);
    window.show();
    QCoreApplication::processEvents();
    m_windows = everyWindow(window);
    m_rig->restore();
}

void SweepTest::cleanupTestCase()
{
    m_rig.reset();
    MyDateTime::clearFixed();
    m_images.reset();
}

void SweepTest::windowsFound()
{
    QStringList names;
    for (const Window& window : qAsConst(m_windows))
        names << window.name;
    qInfo().noquote() << "windows swept:" << names.join(QStringLiteral("; "));
    // Each way in finds its windows in both generated projects.
    const QStringList expected = {
        QStringLiteral("menu actionRegionalPref"), QStringLiteral("menu actionAbout"),
        QStringLiteral("roomTree space: Add a floor/room"), QStringLiteral(": Screen layout"), QStringLiteral("F2 "),
        QStringLiteral("Clocks title: Add a clock"), QStringLiteral("atmosphere: Add a scene"),
        QStringLiteral(": Add a DMX slave"), QStringLiteral("add module Master"), QStringLiteral("drop on Followers title"),
        QStringLiteral("drop on temperature sensor"), QStringLiteral("drop on input of module type")};
    for (const QString& part : expected) {
        const bool found = std::any_of(names.cbegin(), names.cend(), [&part](const QString& name) {
            return name.contains(part);
        });
        QVERIFY2(found, qPrintable(part));
    }
}

void SweepTest::windowRows(Step step)
{
    QTest::addColumn<int>("window");
    // CTest runs the sweep in parts, one a step: AMBERVAULT_SWEEP_STEPS names
    // the part's steps (test function names, comma-separated); unset, the
    // part is the whole sweep.
    const QByteArray steps = qgetenv("AMBERVAULT_SWEEP_STEPS");
    const QHash<int, QByteArray> names = {{int(Step::UntouchedOk), "untouchedOk"},
                                          {int(Step::EditedCancel), "editedThenCancel"},
                                          {int(Step::EditedEscape), "editedThenEscape"},
                                          {int(Step::EditedOk), "editedThenOk"}};
    if (!steps.isEmpty() && !steps.split(',').contains(names.value(int(step)))) {
        QTest::newRow("not in this part of the sweep") << -1;
        return;
    }
    for (int index = 0; index < m_windows.size(); ++index) {
        const Window& window = m_windows.at(index);
        // Every window edited is also edited, then given OK (a window whose
        // OK only closes it has none).
        const bool runs = step == Step::EditedOk ? window.steps.contains(Step::EditedCancel) && !window.closeOnly
                                                 : window.steps.contains(step);
        if (runs)
            QTest::newRow(qPrintable(window.name)) << index;
    }
}

Outcome SweepTest::run(const Window& swept, Step step, const DialogSweep::Writers& writers, bool& edited)
{
    // The window's own edits run once its dialog is shown, inside the step.
    QTimer editor;
    edited = false;
    if (swept.edit && step != Step::UntouchedOk) {
        editor.setInterval(0);
        connect(&editor, &QTimer::timeout, this, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(widget);
                if (!edited && dialog && dialog->isVisible() && dialog->objectName() == swept.editedDialog) {
                    edited = true;
                    editor.stop();
                    swept.edit(*dialog);
                }
            }
        });
        editor.start();
    }
    const Outcome outcome = m_rig->runWindow(swept.open, step, swept.prepare, writers);
    editor.stop();
    return outcome;
}

void SweepTest::sweep(Step step)
{
    QFETCH(int, window);
    if (window < 0)
        QSKIP("run by another part of the sweep");
    const Window& swept = m_windows.at(window);
    // A write at once is pressed in a step of its own; this one leaves it
    // alone and is judged as any other.
    // An edited OK holds the writers too: a refused OK would keep what they
    // wrote.
    const Row* writing =
        wsv::findRow(m_tables.writesAtOnce, swept.name, step == Step::EditedOk ? Step::EditedCancel : step);
    DialogSweep::Writers held;
    if (writing) {
        held.mode = DialogSweep::Writers::Mode::Held;
        held.names = writing->writers;
    }
    bool edited = false;
    const Outcome outcome = run(swept, step, held, edited);
    if (swept.edit && step != Step::UntouchedOk)
        QVERIFY2(edited, qPrintable("the window's own edits did not run: " + DialogSweep::describe(outcome)));
    const QString what = DialogSweep::describe(outcome);
    QVERIFY2(outcome.deviceFault.isEmpty(), qPrintable(outcome.deviceFault + ": " + what));
    QVERIFY2(!outcome.settingsChanged, qPrintable("the settings file changed: " + what));
    const Row* imagesWriter = wsv::findRow(m_tables.editsNotWritten, swept.name, step);
    if (!imagesWriter || !imagesWriter->writesImages)
        QVERIFY2(outcome.storesDifference.isEmpty(), qPrintable(outcome.storesDifference + ": " + what));
    if (const Row* row = wsv::findRow(m_tables.notSwept, swept.name, step)) {
        QVERIFY2(!outcome.notDone.isEmpty() || !outcome.unseamed.isEmpty(),
                 qPrintable("listed as not swept (" + row->reason + "), yet: " + what));
        QVERIFY2(!outcome.changedProject, qPrintable(what));
        return;
    }
    if (const Row* row = wsv::findRow(m_tables.refusals, swept.name, step)) {
        if (!row->reason.isEmpty())
            QVERIFY2(outcome.asked.contains(row->reason), qPrintable("not refused: " + what));
        QVERIFY2(outcome.result != QDialog::Accepted, qPrintable("accepted: " + what));
        QVERIFY2(!outcome.changedProject && !outcome.modified, qPrintable(what));
        return;
    }
    QVERIFY2(!outcome.dialogs.isEmpty(), qPrintable(what));
    // A progress window shows only while its work lasts.
    if (const Row* row = wsv::findRow(m_tables.progress, swept.name, step))
        QVERIFY2(outcome.unseamed.isEmpty() || outcome.unseamed == QStringList{row->reason}, qPrintable(what));
    else
        QVERIFY2(outcome.unseamed.isEmpty(), qPrintable(what));
    QVERIFY2(outcome.notDone.isEmpty(), qPrintable(what));
    if (step == Step::EditedOk) {
        if (const Row* row = wsv::findRow(m_tables.editsNotWritten, swept.name, step)) {
            QVERIFY2(outcome.result == QDialog::Accepted && !outcome.changedProject && !outcome.settingsChanged,
                     qPrintable("listed as writing nothing (" + row->reason + "), yet: " + what));
            return;
        }
        // A window edits no one object: what an accepted edited OK writes is
        // not yet held to the records of what it edited.
        QList<DialogSweep::Field> anything = {DialogSweep::Field::anything(QByteArray()).inEveryRecord()};
        for (const DialogSweep::RecordChange& change : outcome.changes) {
            if (change.before.isEmpty())
                anything << DialogSweep::Field::records(change.section, -1);
        }
        const QString fault = DialogSweep::editedOkFault(outcome, anything);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        return;
    }
    if (step == Step::UntouchedOk && !swept.closeOnly)
        QVERIFY2(outcome.result == QDialog::Accepted, qPrintable("not accepted: " + what));
    if (const Row* row = wsv::findRow(m_tables.normalisations, swept.name, step)) {
        QList<DialogSweep::Field> fields = row->fields;
        if (row->fieldsFor)
            fields += row->fieldsFor(outcome.expectedBytes);
        const QString fault =
            DialogSweep::normalisationFault(outcome, row->reason, fields, row->result, row->modified);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    } else {
        QVERIFY2(outcome.difference.isEmpty(), qPrintable(what));
        // Cancel and Escape leave the flag as it was; an untouched OK may mark.
        if (step != Step::UntouchedOk)
            QVERIFY2(!outcome.modified, qPrintable("marked modified: " + what));
    }
    if (step == Step::EditedCancel && !outcome.deviceButtonsFound.isEmpty()) {
        sweepDevices(swept, step, held);
        if (QTest::currentTestFailed())
            return;
    }
    if (writing)
        sweepWriters(swept, step, *writing);
}

void SweepTest::sweepDevices(const Window& swept, Step step, const DialogSweep::Writers& held)
{
    // The step again with the window's sessions to the fake masters open and
    // the device buttons pressed, their questions answered Yes, then
    // declined: what they do changes nothing, as any Cancel.
    const DialogSweep::OpenSessions sessions(*m_rig);
    QVERIFY2(sessions.isOpen(), "the sessions to the fake masters did not open");
    for (const bool declined : {false, true}) {
        m_rig->setDeviceQuestionsDeclined(declined);
        bool edited = false;
        const Outcome outcome = run(swept, step, held, edited);
        const QString what = QStringLiteral("with the sessions open, the device buttons' questions %1: %2")
                                 .arg(declined ? QStringLiteral("declined") : QStringLiteral("answered Yes"),
                                      DialogSweep::describe(outcome));
        QVERIFY2(outcome.deviceFault.isEmpty(), qPrintable(outcome.deviceFault + ": " + what));
        QVERIFY2(!outcome.settingsChanged, qPrintable("the settings file changed: " + what));
        QVERIFY2(outcome.storesDifference.isEmpty(), qPrintable(outcome.storesDifference + ": " + what));
        QVERIFY2(outcome.notDone.isEmpty(), qPrintable(what));
        QVERIFY2(outcome.difference.isEmpty(), qPrintable(what));
        QVERIFY2(!outcome.modified, qPrintable("marked modified: " + what));
    }
}

void SweepTest::sweepWriters(const Window& swept, Step step, const Row& row)
{
    QVERIFY2(!row.writers.isEmpty(), qPrintable("a write at once that names no writer: " + row.reason));
    // Found in the project as it is before the step.
    const DialogSweep::Owner owner =
        row.ownerFor ? row.ownerFor(m_rig->project(), m_rig->baseline()) : DialogSweep::Owner();
    DialogSweep::Writers pressed;
    pressed.names = row.writers;
    bool edited = false;
    const Outcome outcome = run(swept, step, pressed, edited);
    const QString what = DialogSweep::describe(outcome);
    if (swept.edit)
        QVERIFY2(edited, qPrintable("the window's own edits did not run: " + what));
    QVERIFY2(outcome.deviceFault.isEmpty(), qPrintable(outcome.deviceFault + ": " + what));
    QVERIFY2(!outcome.writersPressed.isEmpty(),
             qPrintable("none of the writers (" + row.writers.join(QStringLiteral(", ")) + ") was pressed: " + what));
    QVERIFY2(outcome.unseamed.isEmpty(), qPrintable(what));
    QVERIFY2(outcome.notDone.isEmpty(), qPrintable(what));
    QVERIFY2(outcome.storesDifference.isEmpty(), qPrintable(outcome.storesDifference + ": " + what));
    QList<DialogSweep::Field> fields = row.fields;
    if (row.fieldsFor && outcome.changedProject)
        fields += row.fieldsFor(outcome.expectedBytes);
    const QString fault = DialogSweep::writesAtOnceFault(outcome, row.reason, fields, row.written, owner);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void SweepTest::untouchedOk_data()
{
    windowRows(Step::UntouchedOk);
}

void SweepTest::untouchedOk()
{
    sweep(Step::UntouchedOk);
}

void SweepTest::editedThenCancel_data()
{
    windowRows(Step::EditedCancel);
}

void SweepTest::editedThenCancel()
{
    sweep(Step::EditedCancel);
}

void SweepTest::editedThenEscape_data()
{
    windowRows(Step::EditedEscape);
}

void SweepTest::editedThenEscape()
{
    sweep(Step::EditedEscape);
}

void SweepTest::editedThenOk_data()
{
    windowRows(Step::EditedOk);
}

void SweepTest::editedThenOk()
{
    sweep(Step::EditedOk);
}

void SweepTest::nothingLostAfterSweep()
{
    QCOMPARE(m_rig->reopenedDifference(), QString());
}

} // namespace WindowSweep
