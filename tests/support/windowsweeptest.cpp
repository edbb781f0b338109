#include "support/windowsweeptest.h"

#include "support/dialogsweeptest.h"
#include "support/testobxproject.h"

#include "app/mainwindow/mainwindow.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/myuserquestion.h"
#include "core/foundation/qnodedata.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/mydbutils.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qbaseio.h"
#include "core/io/qbaseiodefs.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/modules/ip/mybasetouchscreenmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/params/myparamglobal.h"
#include "core/params/myparamvoicecontrol.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/links/qbaselink.h"
#include "core/links/mycondition.h"
#include "core/links/qlinkclockio.h"
#include "core/links/qlinkclockoutput.h"
#include "core/links/qlinkiotemperaturezone.h"
#include "core/links/qregulationlink.h"
#include "core/project/masterrecords.h"
#include "core/project/myobxmanager.h"
#include "core/obx/myobxfilereader.h"
#include "gui/trees/mytreewidget.h"

#include <QAction>
#include <QBuffer>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QDropEvent>
#include <QHash>
#include <QMap>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QtEndian>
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
// The node type of the trees' titles, and of a follower (its followed I/O).
constexpr qint32 TitleNode = 1;
constexpr qint32 FollowerNode = 24;
constexpr qint32 OnChangeNode = 26;
// The name of the free objects addDeletionCases places among the others of
// their kind: their deletion runs on them.
const char* const SpareName = "Spare";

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
    // A follower group's menu is not a group's.
    QMemoObj* memo = nullptr;
    if (node->getDataType() == QNodeData::DataMemo && node->getData(&memo) && memo
        && memo->getMemoType() == QMemoObj::MemoFollow)
        kind += QStringLiteral(" for followers");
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

// The item of that kind at place nth among them in the tree's order (from
// 0), or null.
QTreeWidgetItem* nthOfKind(MyTreeWidget* view, const QString& kind, int nth)
{
    for (QTreeWidgetItemIterator it(view); *it; ++it) {
        if (kindOf(*it) == kind && nth-- == 0)
            return *it;
    }
    return nullptr;
}

// The first item of that kind in the tree, or null.
QTreeWidgetItem* firstOfKind(MyTreeWidget* view, const QString& kind)
{
    return nthOfKind(view, kind, 0);
}

// Whether the object the item carries is in use as the deletion's rules
// have it (linked, in a condition, followed), for the kinds the projects
// give no free object: its deletion is refused.
bool objectInUse(MyObxManager& project, const QTreeWidgetItem* item)
{
    const QNodeData* record = recordOf(item);
    if (!record)
        return false;
    QBaseIo* io = nullptr;
    QMemoObj* memo = nullptr;
    QAmbScene* scene = nullptr;
    MyCloudNotificationObj* notification = nullptr;
    switch (record->getDataType()) {
    case QNodeData::DataIo:
        // A follower's entry takes the follow away, whatever uses the I/O.
        return record->getNodeType() == QNodeData::NodeOutput && record->getData(&io) && io && project.isIoUsed(io);
    case QNodeData::DataMemo:
        return record->getData(&memo) && memo
               && (!project.searchAllLinksWithMemo(memo).isEmpty() || !project.searchMemoInCondition(memo).isEmpty()
                   || project.getBaseIoFollowed(memo));
    case QNodeData::DataScene:
        return record->getData(&scene) && scene
               && (!project.searchAllLinksWithAmbScene(scene).isEmpty()
                   || !project.searchSceneInCondition(scene).isEmpty());
    case QNodeData::DataCloudNotification:
        return record->getData(&notification) && notification
               && !project.searchAllLinksWithCloudNotif(notification).isEmpty();
    default:
        return false;
    }
}

// The place among the items of its kind of the free object of that kind
// (SpareName); -1 for none.
int spareOfKind(MyTreeWidget* view, const QString& kind)
{
    int nth = 0;
    for (QTreeWidgetItemIterator it(view); *it; ++it) {
        if (kindOf(*it) != kind)
            continue;
        if ((*it)->text(0).contains(QLatin1String(SpareName)))
            return nth;
        ++nth;
    }
    return -1;
}

// The node sweeps' node of a group; the follower groups come after the
// followed I/Os and variables.
bool memoNode(MyObxManager& project, const QMemoObj* memo, DialogSweep::Node& node)
{
    if (!memo)
        return false;
    const bool follower = memo->getMemoType() == QMemoObj::MemoFollow;
    int index = 0;
    if (follower) {
        for (QBaseModule* each : project.getModuleList()) {
            for (int i = 0; i < each->getNumberOfIo(); ++i)
                index += each->getIo(i) && each->getIo(i)->isFollowed();
        }
        for (QVarObj* each : project.getVariableList())
            index += each->isFollowed();
    }
    for (QMemoObj* each : project.getMemoList()) {
        if (each == memo) {
            node.kind = follower ? DialogSweep::Kind::Follower : DialogSweep::Kind::Group;
            node.index = index;
            return true;
        }
        index += each && (each->getMemoType() == QMemoObj::MemoFollow) == follower;
    }
    return false;
}

// The node sweeps' node of the object a tree item carries (its kind and its
// index among the objects of that kind, as they count them); false when the
// item carries none of theirs.
bool nodeOfRecord(MyObxManager& project, const QNodeData& record, DialogSweep::Node& node)
{
    using DialogSweep::Kind;
    const auto found = [&node](Kind kind, int index) {
        node.kind = kind;
        node.index = index;
        return index >= 0;
    };
    QHorlObj* clock = nullptr;
    QPeriodicObj* periodic = nullptr;
    QVarObj* variable = nullptr;
    QMemoObj* memo = nullptr;
    QAmbGroupObj* atmosphere = nullptr;
    QAmbScene* scene = nullptr;
    QZoneObj* zone = nullptr;
    MyCloudNotificationObj* notification = nullptr;
    QBaseLink* link = nullptr;
    QRegulationLink* regulation = nullptr;
    QBaseModule* module = nullptr;
    QBaseIo* io = nullptr;
    switch (record.getDataType()) {
    case QNodeData::DataClock:
        return record.getData(&clock) && found(Kind::Clock, project.getClockList().indexOf(clock));
    case QNodeData::DataPeriodic:
        return record.getData(&periodic) && found(Kind::Periodic, project.getPeriodicList().indexOf(periodic));
    case QNodeData::DataVariable:
        return record.getData(&variable) && found(Kind::Variable, project.getVariableList().indexOf(variable));
    case QNodeData::DataAmbGroup:
        return record.getData(&atmosphere)
               && found(Kind::AtmosphereGroup, project.getAmbGroupList().indexOf(atmosphere));
    case QNodeData::DataCloudNotification:
        return record.getData(&notification)
               && found(Kind::Notification, project.getCloudNotifs().indexOf(notification));
    case QNodeData::DataLink:
        return record.getData(&link) && found(Kind::Link, TestObxProject::everyLink(project).indexOf(link));
    case QNodeData::DataModule:
        return record.getData(&module) && found(Kind::Module, project.getModuleList().indexOf(module));
    case QNodeData::DataScene: {
        QList<QAmbScene*> scenes;
        for (QAmbGroupObj* group : project.getAmbGroupList())
            scenes += group->getAmbianceListItems();
        return record.getData(&scene) && found(Kind::Scene, scenes.indexOf(scene));
    }
    case QNodeData::DataZone: {
        const QList<QZoneObj*> zones = project.zonesByAddress();
        return record.getData(&zone) && found(Kind::Zone, zones.indexOf(zone));
    }
    case QNodeData::DataMemo:
        return record.getData(&memo) && memoNode(project, memo, node);
    case QNodeData::DataRegulationLink: {
        if (!record.getData(&regulation))
            return false;
        int index = 0;
        for (QBaseModule* each : project.getModuleList()) {
            for (int i = 0; i < each->getNumberOfIo(); ++i) {
                if (auto* sensor = dynamic_cast<QTempIo*>(each->getIo(i))) {
                    for (QRegulationLink* held : sensor->getRegulationList()) {
                        if (held == regulation)
                            return found(Kind::RegulationLink, index);
                        index += held != nullptr;
                    }
                }
            }
        }
        return false;
    }
    case QNodeData::DataIo: {
        if (!record.getData(&io))
            return false;
        int index = 0;
        for (QBaseModule* each : project.getModuleList()) {
            for (int i = 0; i < each->getNumberOfIo(); ++i) {
                if (each->getIo(i) == io)
                    return found(Kind::Io, index);
                index += each->getIo(i) != nullptr;
            }
        }
        return false;
    }
    default: return false;
    }
}

// Adds to owner the parameter block (a QtData value) saved under address.
void addParameterBlock(DialogSweep::Owner& owner, const QByteArray& file, quint32 address)
{
    const QByteArray head("MyParamNgForObx", 16);
    const QList<QByteArray> values = DialogSweep::sectionRecords(file, "QtData");
    for (int index = 0; index < values.size(); ++index) {
        const QByteArray& value = values.at(index);
        const int at = value.indexOf(head);
        // The words after the head: 1, the address, the I/O type and offset
        // (none for an object of its own).
        if (at < 0 || value.size() < at + head.size() + 16)
            continue;
        const auto word = [&value, at, &head](int place) {
            return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(value.constData()) + at + head.size() + 4 * place);
        };
        if (word(1) == address && word(2) == 0 && word(3) == 0) {
            owner.own["QtData"].insert(index);
            owner.module["QtData"].insert(index);
        }
    }
}

// The records of the object the item of a kind at place nth carries; for a
// follower (its followed I/O), the I/O's and its follower group's.
DialogSweep::Owner ownerOfItem(MainWindow& window, const QString& treeName, const QString& kind, const QByteArray& file,
                               int nth = 0)
{
    MyTreeWidget* view = tree(window, treeName);
    const QNodeData* record = recordOf(view ? nthOfKind(view, kind, nth) : nullptr);
    MyObxManager& project = *window.getObxManager();
    DialogSweep::Node node;
    if (!record || !nodeOfRecord(project, *record, node))
        return DialogSweep::Owner();
    DialogSweep::Owner owner = DialogSweep::nodeOwner(project, file, node);
    // Clocks, groups and zones keep a parameter block of their own.
    QHorlObj* clock = nullptr;
    QMemoObj* memo = nullptr;
    QZoneObj* zone = nullptr;
    if (record->getDataType() == QNodeData::DataClock && record->getData(&clock) && clock)
        addParameterBlock(owner, file, clock->getAbsoluteAdr());
    else if (record->getDataType() == QNodeData::DataMemo && record->getData(&memo) && memo)
        addParameterBlock(owner, file, memo->getAbsoluteAdr());
    else if (record->getDataType() == QNodeData::DataZone && record->getData(&zone) && zone)
        addParameterBlock(owner, file, zone->getParamKey());
    else if (QAmbScene* scene = nullptr; record->getDataType() == QNodeData::DataScene && record->getData(&scene) && scene)
        addParameterBlock(owner, file, scene->getAbsoluteAdr());
    QBaseIo* io = nullptr;
    if (record->getNodeType() == FollowerNode && record->getData(&io)) {
        for (QMemoObj* memo : project.getMemoList()) {
            DialogSweep::Node group;
            if (!memo || memo->getMemoType() != QMemoObj::MemoFollow || project.getBaseIoFollowed(memo) != io)
                continue;
            if (!memoNode(project, memo, group))
                continue;
            DialogSweep::Owner held = DialogSweep::nodeOwner(project, file, group);
            addParameterBlock(held, file, memo->getAbsoluteAdr());
            for (auto it = held.own.cbegin(); it != held.own.cend(); ++it) {
                owner.own[it.key()] += it.value();
                owner.module[it.key()] += it.value();
            }
        }
    }
    return owner;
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
// triggers the entry named chosen, when enabled; gives the enabled entries'
// texts, and those of the disabled ones in disabled.
QStringList runMenu(MainWindow& window, const QString& treeName, QTreeWidgetItem* item, const QString& chosen,
                    QStringList* disabled = nullptr)
{
    MyTreeWidget* view = tree(window, treeName);
    QStringList entries;
    if (!view)
        return entries;
    const QPoint pos = reveal(view, item);
    if (view->itemAt(pos) != item)
        return entries;
    window.setTreeMenuRunner([&entries, chosen, disabled](QMenu* menu, const QPoint&) -> QAction* {
        QAction* found = nullptr;
        for (QAction* action : menu->actions()) {
            if (disabled && !action->isEnabled() && !action->isSeparator())
                *disabled << action->text();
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

// An entry of the tree menu of the item of a kind at place nth among them
// (the first: "inputTree clock: Delete"; another: "inputTree clock #2:
// Delete").
Window treeEntry(const QString& treeName, const QString& kind, const QString& entry, const QList<Step>& steps,
                 int nth = 0)
{
    Window made;
    const QString item = kind.isEmpty() ? QStringLiteral("space") : kindLabel(kind);
    made.name = nth == 0 ? QStringLiteral("%1 %2: %3").arg(treeName, item, entry)
                         : QStringLiteral("%1 %2 #%3: %4").arg(treeName, item).arg(nth).arg(entry);
    made.steps = steps;
    made.prepare = [treeName, kind, nth](MainWindow& window) {
        MyTreeWidget* view = tree(window, treeName);
        if (view)
            reveal(view, kind.isEmpty() ? nullptr : nthOfKind(view, kind, nth));
    };
    made.open = [treeName, kind, entry, nth](MainWindow& window) {
        MyTreeWidget* view = tree(window, treeName);
        QTreeWidgetItem* item = kind.isEmpty() || !view ? nullptr : nthOfKind(view, kind, nth);
        if (kind.isEmpty() || item)
            runMenu(window, treeName, item, entry);
    };
    if (!kind.isEmpty() && !kind.startsWith(QLatin1String("title "))) {
        made.owner = [treeName, kind, nth](MainWindow& window, const QByteArray& file) {
            return ownerOfItem(window, treeName, kind, file, nth);
        };
    }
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
    made.owner = [treeName, kind](MainWindow& window, const QByteArray& file) {
        return ownerOfItem(window, treeName, kind, file);
    };
    return made;
}

// The rule of a tree-menu entry that runs a command, by its text; -1 for one
// of no known kind.
int entryRuleOf(const QString& entry)
{
    using WindowSweep::EntryRule;
    // The red entry of a refused multiple selection runs nothing.
    if (entry == QLatin1String("Search") || entry == QLatin1String("Search module")
        || entry.startsWith(QLatin1String("Jump to"))
        || entry == QLatin1String("Multiple selection of these items is not allowed.")
        || entry == QLatin1String("Selected items are not compatible with the multiple selection."))
        return int(EntryRule::Nothing);
    if (entry == QLatin1String("Delete") || entry == QLatin1String("Delete scene")
        || entry == QLatin1String("Delete atmosphere") || entry == QLatin1String("Remove"))
        return int(EntryRule::Delete);
    if (entry == QStringLiteral("Convert to %1").arg(QMemoObj::getTypeName(QMemoObj::MemoMixed)))
        return int(EntryRule::Convert);
    if (entry == QLatin1String("Create following group"))
        return int(EntryRule::RebuildFollowers);
    if (entry == QLatin1String("Delete following group"))
        return int(EntryRule::DeleteFollowers);
    return -1;
}

// The on-change event of the kind (an I/O of a module of moduleType, or a
// variable for -1) that no link triggers yet; null when none is shown.
QBaseIo* freeOnChangeIo(MainWindow& window, int moduleType)
{
    MyTreeWidget* view = tree(window, QStringLiteral("inputTree"));
    for (QTreeWidgetItemIterator it(view); view && *it; ++it) {
        const QNodeData* record = recordOf(*it);
        QBaseIo* io = nullptr;
        if (!record || record->getNodeType() != OnChangeNode || !record->getData(&io) || !io
            || io->getNumberOfLink() > 0)
            continue;
        const int type = io->getModule() ? int(io->getModule()->getModuleType()) : -1;
        if (type == moduleType)
            return io;
    }
    return nullptr;
}

// The tree item of io's on-change event; null when none.
QTreeWidgetItem* onChangeItem(MainWindow& window, const QBaseIo* io)
{
    MyTreeWidget* view = tree(window, QStringLiteral("inputTree"));
    for (QTreeWidgetItemIterator it(view); view && io && *it; ++it) {
        const QNodeData* record = recordOf(*it);
        QBaseIo* held = nullptr;
        if (record && record->getNodeType() == OnChangeNode && record->getData(&held) && held == io)
            return *it;
    }
    return nullptr;
}

// A free on-change event of the kind (an output of a module of moduleType,
// or a variable for -1), made as a drop on the on-change title makes one:
// the last I/O of the kind that no link triggers and that is in no on-change
// event. The file holds an on-change event by its links only, so the project
// cannot carry a free one: it is made before the step, and its Delete must
// take it away and change no byte.
Window freeOnChangeEvent(const QString& kind, int moduleType)
{
    Window made;
    made.name = QStringLiteral("inputTree free %1: Delete").arg(kindLabel(kind));
    made.steps = EverySteps;
    made.command = true;
    made.entryRule = int(WindowSweep::EntryRule::DeleteUnstored);
    made.prepare = [moduleType](MainWindow& window) {
        MyObxManager& project = *window.getObxManager();
        QBaseIo* chosen = nullptr;
        const auto consider = [&project, &chosen](QBaseIo* io) {
            if (io && io->getOnChangeEnabled() && !io->getOnChangeStatus() && io->getNumberOfLink() == 0
                && !project.ioIsInOnChangeEvent(io))
                chosen = io;
        };
        if (moduleType < 0) {
            for (QVarObj* variable : project.getVariableList())
                consider(variable);
        }
        for (QBaseModule* module : project.getModuleList()) {
            for (int i = 0; moduleType >= 0 && module && int(module->getModuleType()) == moduleType
                            && i < module->getNumberOfIo();
                 ++i)
                consider(module->getIo(i));
        }
        if (!chosen)
            return;
        chosen->setOnChangeStatus(true);
        window.drawTrees(0, 0);
        reveal(tree(window, QStringLiteral("inputTree")), onChangeItem(window, chosen));
    };
    auto left = std::make_shared<int>(-1);
    made.open = [moduleType, left](MainWindow& window) {
        *left = -1;
        QBaseIo* io = freeOnChangeIo(window, moduleType);
        if (!io)
            return;
        runMenu(window, QStringLiteral("inputTree"), onChangeItem(window, io), QStringLiteral("Delete"));
        *left = onChangeItem(window, io) ? 1 : 0;
    };
    made.left = [left] { return *left; };
    return made;
}

// A tree-menu entry that runs a command, on the item of a kind at place nth.
Window entryCommand(const QString& treeName, const QString& kind, const QString& entry, int nth = 0)
{
    Window made = treeEntry(treeName, kind, entry, EverySteps, nth);
    made.command = true;
    made.entryRule = entryRuleOf(entry);
    // One that changes nothing asks nothing (its verdict fails if it does):
    // declining has nothing to decline.
    if (made.entryRule == int(WindowSweep::EntryRule::Nothing))
        made.steps = {Step::UntouchedOk};
    return made;
}

// A command entry shown disabled on the item of a kind at place nth (why
// names it: "disabled", "in use"): a user cannot run it, and run it changes
// nothing.
Window disabledEntry(const QString& treeName, const QString& kind, const QString& entry, int nth, const QString& why)
{
    Window made = treeEntry(treeName, kind, entry, {Step::UntouchedOk}, nth);
    made.name += QStringLiteral(" (%1)").arg(why);
    made.command = true;
    made.entryRule = int(WindowSweep::EntryRule::Disabled);
    made.shown = [treeName, kind, entry, nth](MainWindow& window) {
        MyTreeWidget* view = tree(window, treeName);
        QStringList disabled;
        const QStringList enabled =
            runMenu(window, treeName, view ? nthOfKind(view, kind, nth) : nullptr, QString(), &disabled);
        return enabled.contains(entry) || disabled.contains(entry);
    };
    return made;
}

// The Delete key on the item a deletion entry of its tree menu (entry) runs
// on, the item of a kind at place nth (why as the entry's: "disabled", "in
// use", or none): the key deletes through the same rules, with the entry's
// rule and steps ("Delete key inputTree clock #2").
Window deleteKey(const Window& entry, const QString& treeName, const QString& kind, int nth, const QString& why)
{
    Window made = entry;
    const QString item = nth == 0 ? kindLabel(kind) : QStringLiteral("%1 #%2").arg(kindLabel(kind)).arg(nth);
    made.name = QStringLiteral("Delete key %1 %2").arg(treeName, item);
    if (!why.isEmpty())
        made.name += QStringLiteral(" (%1)").arg(why);
    // No menu to show it.
    made.shown = nullptr;
    made.open = [treeName, kind, nth](MainWindow& window) {
        MyTreeWidget* view = tree(window, treeName);
        QTreeWidgetItem* item = view ? nthOfKind(view, kind, nth) : nullptr;
        if (!item)
            return;
        reveal(view, item);
        view->setCurrentItem(item);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Delete);
    };
    return made;
}

// The master above the module of the I/O or module the first item of a kind
// carries; 0 for none.
quint32 masterOfItem(MainWindow& window, const QString& treeName, const QString& kind)
{
    MyTreeWidget* view = tree(window, treeName);
    const QNodeData* record = recordOf(view ? firstOfKind(view, kind) : nullptr);
    QBaseIo* io = nullptr;
    QBaseModule* module = nullptr;
    if (record && record->getDataType() == QNodeData::DataIo && record->getData(&io) && io)
        module = io->getModule();
    else if (record && record->getDataType() == QNodeData::DataModule)
        record->getData(&module);
    const QBaseModule* master = module ? MyObxManager::getParentXjervConst(module) : nullptr;
    return master ? master->getAbsoluteAdr() : 0;
}

// "Test mode" on the first item of a kind, run with the window's sessions to
// the fake masters open (the entry is disabled without): its window may talk
// to the item's own master only.
Window testMode(const QString& treeName, const QString& kind, const QString& entry)
{
    Window made = treeEntry(treeName, kind, entry, EverySteps);
    made.master = [treeName, kind](MainWindow& window) { return masterOfItem(window, treeName, kind); };
    return made;
}

// The items at these places in the tree's order (from 0) selected
// together, one after the other, the first shown; gives it, or null when one
// is missing.
QTreeWidgetItem* selectPlaces(MainWindow& window, const QString& treeName, const QList<int>& places)
{
    MyTreeWidget* view = tree(window, treeName);
    if (!view)
        return nullptr;
    QList<QTreeWidgetItem*> items;
    for (int wanted : places) {
        int place = 0;
        for (QTreeWidgetItemIterator it(view); *it; ++it, ++place) {
            if (place == wanted)
                items << *it;
        }
    }
    if (items.size() != places.size())
        return nullptr;
    reveal(view, items.first());
    view->clearSelection();
    for (QTreeWidgetItem* item : qAsConst(items))
        item->setSelected(true);
    return items.first();
}

// The entries of the menu of a multiple selection (selectPlaces), or the
// one named chosen triggered.
QStringList runSelectionMenu(MainWindow& window, const QString& treeName, const QList<int>& places,
                             const QString& chosen)
{
    QTreeWidgetItem* item = selectPlaces(window, treeName, places);
    return item ? runMenu(window, treeName, item, chosen) : QStringList();
}

// An entry of the menu of a multiple selection.
Window selectionEntry(const QString& treeName, const QString& selection, const QList<int>& places,
                      const QString& entry, const QList<Step>& steps)
{
    Window made;
    made.name = QStringLiteral("%1 %2 selected: %3").arg(treeName, selection, entry);
    made.steps = steps;
    made.prepare = [treeName, places](MainWindow& window) { selectPlaces(window, treeName, places); };
    made.open = [treeName, places, entry](MainWindow& window) { runSelectionMenu(window, treeName, places, entry); };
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
    if (!targetKind.startsWith(QLatin1String("title "))) {
        made.owner = [targetKind](MainWindow& window, const QByteArray& file) {
            return ownerOfItem(window, QStringLiteral("inputTree"), targetKind, file);
        };
    } else {
        made.made = [dragKind](MainWindow& window, const QByteArray& file) {
            return ownerOfItem(window, QStringLiteral("outputTree"), dragKind, file);
        };
        // The follower chooser's untouched OK chooses nothing: nothing
        // follows, and the project stays as it was.
        made.steps = EverySteps;
    }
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
    // A deletion entry of an item's menu, and the Delete key on that item
    // (the keys after every tree's entries).
    QList<Window> deleteKeys;
    const auto withDeleteKey = [&windows, &deleteKeys](const Window& made, const QString& entry,
                                                       const QString& treeName, const QString& kind, int nth,
                                                       const QString& why) {
        windows << made;
        if (entryRuleOf(entry) == int(WindowSweep::EntryRule::Delete))
            deleteKeys << deleteKey(made, treeName, kind, nth, why);
    };
    QSet<QString> searched;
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
            QStringList disabled;
            const QStringList enabled = runMenu(window, treeName, kind.second, QString(), &disabled);
            // Clocks, periodic events and on-change events are in use while
            // they trigger links, atmospheres while they hold scenes (their
            // child nodes): their deletion stays disabled on the first item
            // of the kind that is.
            const qint32 nodeType = kind.second && recordOf(kind.second) ? recordOf(kind.second)->getNodeType() : -1;
            const int spare = kind.second ? spareOfKind(view, kind.first) : -1;
            int inUse = -1;
            if (nodeType == QNodeData::NodeClock || nodeType == QNodeData::NodePeriodic || nodeType == OnChangeNode
                || nodeType == QNodeData::NodeAmbGroup) {
                int nth = 0;
                for (QTreeWidgetItem* other = kind.second; other && inUse < 0; other = nthOfKind(view, kind.first, ++nth)) {
                    // A system clock's is for that alone.
                    QHorlObj* clock = nullptr;
                    const bool system = recordOf(other) && recordOf(other)->getDataType() == QNodeData::DataClock
                                        && recordOf(other)->getData(&clock) && clock && clock->isSystem();
                    if (other->childCount() > 0 && !system)
                        inUse = nth;
                }
                for (const QString& entry : enabled + disabled) {
                    if (inUse >= 0 && entryRuleOf(entry) == int(WindowSweep::EntryRule::Delete))
                        withDeleteKey(disabledEntry(treeName, kind.first, entry, inUse, QStringLiteral("in use")),
                                      entry, treeName, kind.first, inUse, QStringLiteral("in use"));
                }
            }
            for (const QString& entry : disabled) {
                // Enabled only with a session to the item's master.
                if (entry == QLatin1String("Test mode")) {
                    windows << testMode(treeName, kind.first, entry);
                    continue;
                }
                const int rule = entryRuleOf(entry);
                if (rule < 0 || rule == int(WindowSweep::EntryRule::Nothing))
                    continue;
                // Disabled on the first item of its kind (a system clock, an
                // object in use): so it stays, and the entry runs on the last
                // item of the kind that enables it.
                if (inUse != 0)
                    withDeleteKey(disabledEntry(treeName, kind.first, entry, 0, QStringLiteral("disabled")), entry,
                                  treeName, kind.first, 0, QStringLiteral("disabled"));
                int enabledAt = 0;
                bool spareEnabled = false;
                int nth = 1;
                for (QTreeWidgetItem* other = nthOfKind(view, kind.first, nth); other;
                     other = nthOfKind(view, kind.first, ++nth)) {
                    if (runMenu(window, treeName, other, QString()).contains(entry)) {
                        enabledAt = nth;
                        spareEnabled = spareEnabled || nth == spare;
                    }
                }
                // The free object among the others, whose removal moves the
                // references to those after it.
                if (spareEnabled)
                    enabledAt = spare;
                if (enabledAt > 0)
                    withDeleteKey(entryCommand(treeName, kind.first, entry, enabledAt), entry, treeName, kind.first,
                                  enabledAt, QString());
            }
            for (const QString& entry : enabled) {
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
                // The editors the node sweeps open through the same command.
                else if (entry == QLatin1String("Edit") || entry == QLatin1String("Edit module settings"))
                    continue;
                else if (entry == QLatin1String("Help")) {
                    windows << treeEntry(treeName, kind.first, entry, EverySteps);
                    windows.last().closeOnly = true;
                } else if (entryRuleOf(entry) == int(WindowSweep::EntryRule::Delete) && spare > 0) {
                    // The first of the kind is in use: its deletion is
                    // refused. It runs on the free one among the others.
                    Window refused = entryCommand(treeName, kind.first, entry);
                    refused.name += QStringLiteral(" (in use)");
                    withDeleteKey(refused, entry, treeName, kind.first, 0, QStringLiteral("in use"));
                    withDeleteKey(entryCommand(treeName, kind.first, entry, spare), entry, treeName, kind.first, spare,
                                  QString());
                } else if (entryRuleOf(entry) == int(WindowSweep::EntryRule::Delete)
                           && objectInUse(*window.getObxManager(), kind.second)) {
                    // No free object of the kind: only the refusal runs.
                    Window refused = entryCommand(treeName, kind.first, entry);
                    refused.name += QStringLiteral(" (in use)");
                    withDeleteKey(refused, entry, treeName, kind.first, 0, QStringLiteral("in use"));
                } else if (entryRuleOf(entry) != int(WindowSweep::EntryRule::Nothing)) {
                    withDeleteKey(entryCommand(treeName, kind.first, entry), entry, treeName, kind.first, 0, QString());
                } else {
                    // A search or a jump runs alike on every module type of a
                    // node type: one of each.
                    const QString nodeKind = kind.first.section(QLatin1Char(' '), 0, 1);
                    if (!searched.contains(treeName + nodeKind + entry)) {
                        searched.insert(treeName + nodeKind + entry);
                        windows << entryCommand(treeName, kind.first, entry);
                    }
                }
            }
        }
    }

    windows << deleteKeys;

    // A free on-change event of each kind the input tree shows.
    if (MyTreeWidget* inputs = tree(window, QStringLiteral("inputTree"))) {
        QSet<QString> onChangeKinds;
        for (QTreeWidgetItemIterator it(inputs); *it; ++it) {
            const QNodeData* record = recordOf(*it);
            QBaseIo* io = nullptr;
            if (!record || record->getNodeType() != OnChangeNode || !record->getData(&io) || !io)
                continue;
            const QString kind = kindOf(*it);
            if (!onChangeKinds.contains(kind)) {
                onChangeKinds.insert(kind);
                windows << freeOnChangeEvent(kind, io->getModule() ? int(io->getModule()->getModuleType()) : -1);
            }
        }
    }

    // The menu of a multiple selection in the output tree; refused, an
    // output with a group, and two groups.
    if (MyTreeWidget* outputs = tree(window, QStringLiteral("outputTree"))) {
        const QString treeName = QStringLiteral("outputTree");
        QHash<int, QList<int>> outputsOfType;
        QList<int> types;
        QList<int> groups;
        int place = 0;
        for (QTreeWidgetItemIterator it(outputs); *it; ++it, ++place) {
            const QNodeData* record = recordOf(*it);
            QBaseIo* io = nullptr;
            if (record && record->getNodeType() == QNodeData::NodeOutput && record->getData(&io) && io) {
                const int type = int(io->getQBaseIoType());
                if (!types.contains(type))
                    types << type;
                outputsOfType[type] << place;
            }
            if (kindOf(*it) == QStringLiteral("node %1").arg(int(QNodeData::NodeMemo)))
                groups << place;
        }
        // Two outputs of each I/O type that offers a group of its own (its
        // mixed group once), or the first two of one type.
        QList<QPair<QString, QList<int>>> selections;
        for (int type : qAsConst(types)) {
            const QList<int>& places = outputsOfType.value(type);
            if (places.size() < 2)
                continue;
            const QStringList entries = runSelectionMenu(window, treeName, places.mid(0, 2), QString());
            if (entries.size() >= 2 || selections.isEmpty())
                selections << qMakePair(QStringLiteral("2 outputs of I/O type %1").arg(type), places.mid(0, 2));
        }
        if (!selections.isEmpty() && !groups.isEmpty())
            selections << qMakePair(QStringLiteral("an output and a group"),
                                    QList<int>{selections.first().second.first(), groups.first()});
        selections << qMakePair(QStringLiteral("2 groups"), groups.mid(0, 2));
        bool mixed = false;
        for (const auto& selected : selections) {
            if (selected.second.size() < 2)
                continue;
            const QStringList entries = runSelectionMenu(window, treeName, selected.second, QString());
            for (const QString& entry : entries) {
                // A group made of the selection comes with its editor, as a
                // group added from the title; a refusal is a red entry that
                // runs nothing.
                const bool creates = entry.startsWith(QLatin1String("Create: "));
                if (entry == QStringLiteral("Create: %1").arg(QMemoObj::getTypeName(QMemoObj::MemoMixed))) {
                    if (mixed)
                        continue;
                    mixed = true;
                }
                Window made = selectionEntry(treeName, selected.first, selected.second, entry,
                                             creates ? EditedSteps : QList<Step>{Step::UntouchedOk});
                if (!creates) {
                    made.command = true;
                    made.entryRule = entryRuleOf(entry);
                }
                windows << made;
            }
        }
        outputs->clearSelection();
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

void addDeletionCases(MyObxManager& project)
{
    // The generated projects' clock links are a system clock's.
    QBaseIo* relay = nullptr;
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && !relay && i < module->getNumberOfIo(); ++i) {
            if (module->getIo(i) && module->getIo(i)->getQBaseIoType() == QBaseIoDefs::TypeTorIo)
                relay = module->getIo(i);
        }
    }
    auto* linked = new QHorlObj(MyZvEnum::ClockStandard);
    linked->setName(QStringLiteral("Linked"));
    project.getClockList().append(linked);
    if (auto* link = relay ? QBaseLink::createValidLink<QLinkClockIo>(nullptr, &project, linked, relay) : nullptr)
        linked->addLink(link);
    // The generated project's free objects sit before others of their kind:
    // the clock's links and conditions name the objects after each, so that
    // removing one moves those references (the follower groups come after
    // the free group, and the I/Os that follow them name them).
    const auto after = [](const auto& list, const QString& name) {
        for (int i = 0; i + 1 < list.size(); ++i) {
            if (list.at(i) && list.at(i)->getName().startsWith(name))
                return list.at(i + 1);
        }
        return decltype(list.value(0))(nullptr);
    };
    const QString spare = QLatin1String(TestObxProject::FreeObjectName);
    QMemoObj* group = after(project.getMemoList(), spare);
    QVarObj* variable = nullptr;
    for (int i = 0; i + 1 < project.getVariableList().size(); ++i) {
        if (project.getVariableList().at(i)->getIoName().startsWith(spare))
            variable = project.getVariableList().at(i + 1);
    }
    MyCloudNotificationObj* notification = after(project.getCloudNotifs(), spare);
    QZoneObj* zone = after(project.zonesByAddress(), spare);
    QAmbScene* scene = nullptr;
    for (QAmbGroupObj* held : project.getAmbGroupList()) {
        if (held && !scene)
            scene = after(held->getAmbianceListItems(), spare);
    }
    // A free follower group after the builder's first one (nothing follows
    // it), and one after it that an I/O follows, whose reference moves when
    // the free one is deleted.
    QList<QMemoObj*>& memos = project.getMemoList();
    const auto firstFollower = std::find_if(memos.cbegin(), memos.cend(), [](const QMemoObj* memo) {
        return memo && memo->getMemoType() == QMemoObj::MemoFollow;
    });
    QBaseIo* unfollowed = nullptr;
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && !unfollowed && i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (io && io->getIsFollowable() && !io->isFollowed() && !project.getFollowedItem(io))
                unfollowed = io;
        }
    }
    if (firstFollower != memos.cend() && unfollowed) {
        int place = int(std::distance(memos.cbegin(), firstFollower)) + 1;
        for (const QString& followerName : {spare, QStringLiteral("Annex followers")}) {
            QMemoObj* followers = project.createNewMemo(QMemoObj::MemoFollow);
            followers->setName(followerName);
            followers->setHiddenScreen(true);
            memos.removeOne(followers);
            memos.insert(place++, followers);
            if (followerName != spare)
                unfollowed->setFollower(followers);
        }
    }
    // The free group and the free zone have members, which go with them.
    QTempIo* sensor = nullptr;
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && !sensor && i < module->getNumberOfIo(); ++i)
            sensor = dynamic_cast<QTempIo*>(module->getIo(i));
    }
    for (QMemoObj* memo : qAsConst(memos)) {
        if (relay && memo && memo->getMemoType() == QMemoObj::MemoMixed && memo->getName().startsWith(spare))
            memo->addIo(relay);
    }
    for (QZoneObj* each : project.zonesByAddress()) {
        if (sensor && each && each->getName().startsWith(spare))
            each->addTempIo(sensor);
    }
    // A touch screen with its own layout shows the free clock and the one
    // after it on its clock page: removing the free one moves that entry.
    const QList<QHorlObj*>& clocks = project.getClockList();
    QHorlObj* freeClock = nullptr;
    for (QHorlObj* clock : clocks) {
        if (clock && !freeClock && clock->getName().startsWith(spare))
            freeClock = clock;
    }
    QHorlObj* nextClock = freeClock ? after(clocks, spare) : nullptr;
    for (QBaseModule* module : project.getModuleList()) {
        auto* screen = dynamic_cast<MyBaseTouchScreenModule*>(module);
        if (!screen || screen->isDefaultScreenLayout() || !nextClock)
            continue;
        QList<QHorlObj*> page = screen->getClockLayout();
        for (QHorlObj* shown : {freeClock, nextClock}) {
            if (!page.contains(shown))
                page << shown;
        }
        screen->setClockLayout(page);
        break;
    }
    MyObxManager* p = &project;
    QList<QBaseLink*> made;
    if (group)
        made << QBaseLink::createValidLink<QLinkClockOutput>(nullptr, p, linked, group);
    if (variable)
        made << QBaseLink::createValidLink<QLinkClockOutput>(nullptr, p, linked, variable);
    if (notification)
        made << QBaseLink::createValidLink<QLinkClockOutput>(nullptr, p, linked, notification);
    if (zone)
        made << QBaseLink::createValidLink<QLinkIoTemperatureZone>(nullptr, p, linked, zone);
    for (QBaseLink* link : qAsConst(made)) {
        if (link)
            linked->addLink(link);
    }
    if (linked->getLinkCount() > 0) {
        QBaseLink* first = linked->getLink(0);
        if (group)
            first->addToCondition(MyCondition(group));
        if (scene)
            first->addToCondition(MyCondition(scene));
        if (variable)
            first->addToCondition(MyCondition(variable));
    }
    // Opened again, as the reader numbers the objects in their new order
    // (the variables and zones by their place, the references by offset).
    QBuffer file;
    file.setData(TestObxProject::savedBytes(project));
    if (!file.open(QIODevice::ReadOnly))
        return;
    project.clear();
    MyObxFileReader reader(project);
    if (!reader.openObx(file, QStringLiteral("villa.obx"), false))
        qWarning("the project with its deletion cases did not open again");
}

void addSelectionCases(MyObxManager& project)
{
    // The fan-coil module and the RGBW controller hold one output of their
    // type each; the second-generation DMX interface one item, when the
    // project gave it one (a second, alike, would make the records of a
    // removed item indistinguishable from the other's).
    QBaseModule* luxa = nullptr;
    QBaseModule* fanCoil = nullptr;
    QBaseModule* rgbw = nullptr;
    for (QBaseModule* module : project.getModuleList()) {
        const int type = module ? int(module->getModuleType()) : -1;
        if (!luxa && type == QBaseModuleDefs::XLUXA02)
            luxa = module;
        if (!fanCoil && type == QBaseModuleDefs::XHUMO01)
            fanCoil = module;
        auto* controller = dynamic_cast<MyXkroma01Module*>(module);
        if (!rgbw && controller && controller->getCurrentMode() == MyXkroma01Module::RgbwOutput)
            rgbw = module;
    }
    if (auto* dmx = dynamic_cast<MyLuxa02Module*>(luxa); dmx && dmx->getNumberOfIo() == 0)
        dmx->addItem(MyZvEnum::DMX_TYPE_RGB, 1);
    // A module of the same type under the same master, at a free address.
    for (QBaseModule* model : {fanCoil, rgbw}) {
        if (!model)
            continue;
        QBaseModule* added = nullptr;
        for (quint32 serial = 0x800; !added && serial < 0x900; ++serial)
            added = project.CreateModuleItem(model->getModuleType(), serial, model->getVersion());
        if (!added)
            continue;
        added->setModuleName(QStringLiteral("Module %1 second").arg(int(model->getModuleType())));
        added->assignNewParentModule(model->getParentModule().second);
    }
}

// The position references parameter records hold: where the byte at tableAt
// names the table into, the 16-bit number at offsetAt is a record of it.
// Those follow their records as a removal moves them; every other byte of a
// parameter record is the object's own data.
QList<DialogSweep::Field> parameterRecordReferences()
{
    using namespace MyObxFileTables56;
    struct Reference
    {
        ZvTable56 section;
        int tableAt;
        int offsetAt;
        ZvTable56 into;
    };
    QList<Reference> references = {
        // A link to a camera: the camera's I/O or its camera list entry.
        {TableParametre16, 4, 6, TableInputs},
        {TableParametre16, 4, 6, TableCameraList},
        // An LCD push-button's output: the output it drives, its pictures.
        {TableParametre48, 14, 16, TableInputs},
        {TableParametre48, 15, 18, TablePictList},
        // An LCD push-button module's screensaver picture.
        {TableParametre48, 31, 32, TablePictures},
        // A temperature sensor's default profiles (its first dependency is
        // an edited object's reference already).
        {TableParametre127, 46, 48, TablePlage},
        {TableParametre127, 47, 50, TablePlage},
    };
    // A temperature sensor's heating and cooling profile of each day.
    for (int day = 0; day < 7; ++day) {
        references.append({TableParametre127, 4 + day, 18 + 2 * day, TablePlage});
        references.append({TableParametre127, 11 + day, 32 + 2 * day, TablePlage});
    }
    // An amplifier's station group (or station) of each loudspeaker output
    // and the emitter of each auxiliary input.
    for (int output = 0; output < 4; ++output) {
        references.append({TableParametre127, 8 + output, 12 + 2 * output, TableStationGroup});
        references.append({TableParametre127, 8 + output, 12 + 2 * output, TableStation});
        references.append({TableParametre127, 116 + output, 120 + 2 * output, TableInputs});
    }
    QList<DialogSweep::Field> fields;
    for (const Reference& reference : qAsConst(references)) {
        fields << DialogSweep::Field::follows(QByteArray(tablesNames(reference.section)), reference.offsetAt, 2,
                                              QByteArray(tablesNames(reference.into)))
                      .inEveryRecord()
                      .where(reference.tableAt, reference.into);
    }
    return fields;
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

// The row of a window's step: one naming the window (or a prefix of it), or
// one whose name, starting with ": ", ends it ("...: Screen layout").
const Row* findNamedRow(const QList<Row>& rows, const QString& window, Step step)
{
    for (const Row& row : rows) {
        if (row.window.startsWith(QLatin1String(": ")) && window.endsWith(row.window)
            && (row.steps.isEmpty() || row.steps.contains(step)))
            return &row;
    }
    return findRow(rows, window, step);
}

const Row* findEditedOkRow(const QList<Row>& rows, const QString& window)
{
    return findNamedRow(rows, window, Step::EditedOk);
}

// The touch screens' layouts (screens and what each shows): the default
// layout shows every new object, and its records, alike from page to page,
// pair by chance; they are judged whole.
QList<QByteArray> defaultLayoutTables()
{
    using namespace MyObxFileTables56;
    return {QByteArray(tablesNames(TableXolm02Screen)), QByteArray(tablesNames(TableXolm02ScreenDetail))};
}

// What a new object changes beside its own records and the screen layouts:
// the installation's object counter moves on, and an I/O's parameter
// references follow the I/Os it moves.
QList<DialogSweep::Field> newObjectFields()
{
    using DialogSweep::Field;
    return {Field::anyBytes("QtData", -4, 4).inValuesOf("MyParamGlobal"),
            Field::follows("Parametre 16", 6, 2, "Inputs").inEveryRecord().mayStay()};
}

// References into the tables of the project's objects (clocks, groups,
// scenes, variables...), in every record, each following the record it
// names as records are added or removed there.
QList<DialogSweep::Field> objectReferences()
{
    using namespace MyObxFileTables56;
    using DialogSweep::Field;
    QList<Field> fields;
    struct Reference
    {
        ZvTable56 section;
        int tableAt;
        int offsetAt;
    };
    const Reference references[] = {
        {TableLink, int(offsetof(TLinkV4, inTable)), int(offsetof(TLinkV4, inOffset))},
        {TableLink, int(offsetof(TLinkV4, outTable)), int(offsetof(TLinkV4, outOffset))},
        {TableLinkTemperature, int(offsetof(TLinkTemperatureV3, outTable)), int(offsetof(TLinkTemperatureV3, outOffset))},
        {TableCondition, int(offsetof(TConditionV2, inTable)), int(offsetof(TConditionV2, inOffset))},
        {TableMemoList, int(offsetof(SMemoListV2, memberTable)), int(offsetof(SMemoListV2, memberOffset))},
        {TableAmbianceList, int(offsetof(SAmbianceListV2, outTable)), int(offsetof(SAmbianceListV2, outOffset))},
        {TableXolm02ScreenDetail, int(offsetof(STOLM_ScreenData, objectTable)),
         int(offsetof(STOLM_ScreenData, objectOffset))},
    };
    for (const Reference& reference : references) {
        for (ZvTable56 into : {TableHorloge, TableMemo, TableAmbiance, TableVariable, TableVariableSysteme,
                               TableAmbianceGroup, TablePeriodic, TableZone}) {
            fields << Field::follows(QByteArray(tablesNames(reference.section)), reference.offsetAt, 2,
                                     QByteArray(tablesNames(into)))
                          .inEveryRecord()
                          .where(reference.tableAt, into);
        }
    }
    // A scene names its atmosphere; the touch screens' pages their items,
    // each item the next.
    const QByteArray details(tablesNames(TableXolm02ScreenDetail));
    fields << Field::follows("Ambiance", offsetof(SAmbianceV3, groupOffset), 2, tablesNames(TableAmbianceGroup))
                  .inEveryRecord()
                  .where(offsetof(SAmbianceV3, groupTable), TableAmbianceGroup)
           << Field::follows(tablesNames(TableXolm02Screen), offsetof(STOLM_Screen, firstDetail), 2, details)
                  .inEveryRecord()
                  .where(offsetof(STOLM_Screen, detailTable), TableXolm02ScreenDetail)
           << Field::follows(details, offsetof(STOLM_ScreenData, next), 2, details)
                  .inEveryRecord()
                  .where(offsetof(STOLM_ScreenData, next), -1);
    return fields;
}

// The references an entry's removals move: those into the objects' tables,
// and those into the I/Os, links, members and parameter records an edit
// keeps.
QList<DialogSweep::Field> followingReferences()
{
    QList<DialogSweep::Field> fields = objectReferences();
    for (const DialogSweep::Field& field : DialogSweep::editedObjectFields()) {
        if (field.writes == DialogSweep::Field::Writes::Follows)
            fields << field;
    }
    return fields;
}

// The records of every follower group and of its members.
DialogSweep::Owner followerGroups(MyObxManager& project, const QByteArray& file)
{
    using namespace MyObxFileTables56;
    DialogSweep::Owner owner;
    for (QMemoObj* memo : project.getMemoList()) {
        if (!memo || memo->getMemoType() != QMemoObj::MemoFollow)
            continue;
        DialogSweep::Owner held = DialogSweep::recordOwner(file, "Memo", memo->zv2_getOffset());
        DialogSweep::addChain(held, file, "Memo", offsetof(SMemoV5, memberTable), TableMemoList,
                              offsetof(SMemoV5, firstMember), "Memo List", offsetof(SMemoListV2, next));
        wsf::addParameterBlock(held, file, memo->getAbsoluteAdr());
        for (auto it = held.own.cbegin(); it != held.own.cend(); ++it) {
            owner.own[it.key()] += it.value();
            owner.module[it.key()] += it.value();
        }
    }
    return owner;
}

// Adds to owner the places of its objects on the touch screens' layouts: the
// screen records naming one of its records.
void addScreenPlaces(DialogSweep::Owner& owner, const QByteArray& file)
{
    using namespace MyObxFileTables56;
    const QByteArray screens(tablesNames(TableXolm02ScreenDetail));
    const QList<QByteArray> records = DialogSweep::sectionRecords(file, screens);
    for (int index = 0; index < records.size(); ++index) {
        const QByteArray& record = records.at(index);
        if (record.size() < int(offsetof(STOLM_ScreenData, objectOffset)) + 2)
            continue;
        const auto table = ZvTable56(quint8(record.at(offsetof(STOLM_ScreenData, objectTable))));
        const int offset = quint8(record.at(offsetof(STOLM_ScreenData, objectOffset)))
                           | quint8(record.at(offsetof(STOLM_ScreenData, objectOffset) + 1)) << 8;
        const char* named = table > 0 ? tablesNames(table) : nullptr;
        if (named && owner.owns(QByteArray(named), offset)) {
            owner.own[screens].insert(index);
            owner.module[screens].insert(index);
        }
    }
}

// The parameter blocks of the objects of their own (clocks, groups, zones):
// by place in the QtData section, the key they carry, its kind byte and the
// object's offset in its table.
QMap<int, quint32> objectBlockKeys(const QByteArray& file)
{
    const QByteArray head("MyParamNgForObx", 16);
    const QList<QByteArray> values = DialogSweep::sectionRecords(file, "QtData");
    QMap<int, quint32> keys;
    for (int index = 0; index < values.size(); ++index) {
        const QByteArray& value = values.at(index);
        const int at = value.indexOf(head);
        if (at < 0 || value.size() < at + head.size() + 16)
            continue;
        const auto word = [&value, at, &head](int place) {
            return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(value.constData()) + at + head.size() + 4 * place);
        };
        if (word(2) == 0 && word(3) == 0)
            keys.insert(index, word(1));
    }
    return keys;
}

// An object's key is its kind byte and its offset in its table: removing
// the owner's objects moves the keys of the objects after them, of their
// kind, back. The key words those blocks may change, and empty, or the
// blocks whose keys are not those.
QString movedBlockKeys(const DialogSweep::Owner& owner, const QByteArray& before, const QByteArray& after,
                       QList<DialogSweep::Field>* fields)
{
    const QMap<int, quint32> was = objectBlockKeys(before);
    const QSet<int> removed = owner.own.value("QtData");
    QList<quint32> gone;
    for (int index : removed) {
        if (was.contains(index))
            gone << was.value(index);
    }
    if (gone.isEmpty())
        return QString();
    const QByteArray head("MyParamNgForObx", 16);
    const QList<QByteArray> values = DialogSweep::sectionRecords(before, "QtData");
    QList<quint32> expected;
    for (auto it = was.cbegin(); it != was.cend(); ++it) {
        if (removed.contains(it.key()))
            continue;
        const quint32 key = it.value();
        const int by = int(std::count_if(gone.cbegin(), gone.cend(), [key](quint32 other) {
            return (other & 0xFF000000) == (key & 0xFF000000) && (other & 0x00FFFFFF) < (key & 0x00FFFFFF);
        }));
        expected << key - quint32(by);
        if (by > 0 && fields) {
            const int at = int(values.at(it.key()).indexOf(head)) + head.size() + 4;
            *fields << DialogSweep::Field::anyBytes("QtData", at, 4).inRecord(it.key());
        }
    }
    const QList<quint32> now = objectBlockKeys(after).values();
    if (now == expected)
        return QString();
    QStringList shown;
    for (int i = 0; i < std::max(now.size(), expected.size()); ++i) {
        const quint32 want = i < expected.size() ? expected.at(i) : 0;
        const quint32 got = i < now.size() ? now.at(i) : 0;
        if (want != got)
            shown << QStringLiteral("%1 for %2").arg(got, 8, 16, QLatin1Char('0')).arg(want, 8, 16, QLatin1Char('0'));
    }
    return QStringLiteral("the objects' parameter blocks do not follow their objects: %1")
        .arg(shown.mid(0, 6).join(QStringLiteral(", ")));
}

// The item counts of the touch screens' pages that held items of owner's:
// each goes down by the items removed with it.
QList<DialogSweep::Field> shortenedPages(const DialogSweep::Owner& owner, const QByteArray& file)
{
    using namespace MyObxFileTables56;
    using DialogSweep::Field;
    const QByteArray screens(tablesNames(TableXolm02Screen));
    const QByteArray details(tablesNames(TableXolm02ScreenDetail));
    const QSet<int> removed = owner.own.value(details);
    QList<Field> fields;
    if (removed.isEmpty())
        return fields;
    const QList<QByteArray> pages = DialogSweep::sectionRecords(file, screens);
    const QList<QByteArray> items = DialogSweep::sectionRecords(file, details);
    const auto number = [](const QByteArray& record, int at) {
        return at + 1 < record.size() ? int(quint8(record.at(at)) | quint8(record.at(at + 1)) << 8) : 0;
    };
    for (int page = 0; page < pages.size(); ++page) {
        int held = 0;
        QSet<int> seen;
        for (int at = number(pages.at(page), offsetof(STOLM_Screen, firstDetail)); at > 0 && at < items.size()
                                                                                     && !seen.contains(at);
             at = number(items.at(at), offsetof(STOLM_ScreenData, next))) {
            seen.insert(at);
            held += removed.contains(at);
        }
        if (held > 0)
            fields << Field::shifted(screens, offsetof(STOLM_Screen, detailCount), 2, -held).inRecord(page);
    }
    return fields;
}

namespace WindowSweepPages {

int number(const QByteArray& record, int at)
{
    return at + 1 < record.size() ? int(quint8(record.at(at)) | quint8(record.at(at + 1)) << 8) : 0;
}

// The objects a chain of items shows: (table, record) each.
QList<QPair<int, int>> objectsOf(const QList<QByteArray>& items, const QList<int>& chain)
{
    using namespace MyObxFileTables56;
    QList<QPair<int, int>> objects;
    for (int at : chain) {
        const QByteArray& item = items.at(at);
        if (item.size() > int(offsetof(STOLM_ScreenData, objectOffset)) + 1)
            objects << qMakePair(int(quint8(item.at(offsetof(STOLM_ScreenData, objectTable)))),
                                 number(item, offsetof(STOLM_ScreenData, objectOffset)));
    }
    return objects;
}

QString shown(const QList<QPair<int, int>>& objects)
{
    QStringList texts;
    for (const auto& object : objects)
        texts << QStringLiteral("%1:%2").arg(object.first).arg(object.second);
    return texts.join(QLatin1Char(' '));
}

// How many of the records are before record.
int before(const QSet<int>& records, int record)
{
    return int(std::count_if(records.cbegin(), records.cend(), [record](int each) { return each < record; }));
}

// The records the step removed from the sections the pages name
// (named), by section: the owner's records of each section that lost as
// many; none of a section that lost none. False when such a section lost
// records other than those (where they went is not known).
bool removedRecords(const DialogSweep::Owner& owner, const QByteArray& before, const QByteArray& after,
                    const QSet<QByteArray>& named, QHash<QByteArray, QSet<int>>& removed)
{
    for (auto it = owner.own.cbegin(); it != owner.own.cend(); ++it) {
        if (!named.contains(it.key()))
            continue;
        const int lost = int(DialogSweep::sectionRecords(before, it.key()).size()
                             - DialogSweep::sectionRecords(after, it.key()).size());
        if (lost == int(it.value().size()))
            removed.insert(it.key(), it.value());
        else if (lost != 0)
            return false;
    }
    return true;
}

// What a page shows once the removed records are gone: their items left
// out, the others naming their object where it is now.
QList<QPair<int, int>> without(const QHash<QByteArray, QSet<int>>& removedBySection,
                               const QList<QPair<int, int>>& objects)
{
    using namespace MyObxFileTables56;
    QList<QPair<int, int>> kept;
    for (const auto& object : objects) {
        const char* name = object.first > 0 ? tablesNames(ZvTable56(object.first)) : nullptr;
        const QSet<int> removed = name ? removedBySection.value(QByteArray(name)) : QSet<int>();
        if (!removed.contains(object.second))
            kept << qMakePair(object.first, object.second - before(removed, object.second));
    }
    return kept;
}

} // namespace WindowSweepPages

// A Delete whose layout tables are judged whole (the default pages are laid
// anew at each save) still leaves every page of every screen holding what
// it held, less the items of the records it removed, each other item naming
// its object where that is now: each screen's page by its place, and every
// chain of page items (the touch screens' sensor and clock pages too) in
// order. Empty, or the pages that differ; empty too where the step removed
// records the owner's are not (where those went is not known).
QString pageFaults(const DialogSweep::Owner& owner, const QByteArray& before, const QByteArray& after)
{
    using namespace MyObxFileTables56;
    namespace wsp = WindowSweepPages;
    const QByteArray details(tablesNames(TableXolm02ScreenDetail));
    const QList<QByteArray> screensBefore = DialogSweep::sectionRecords(before, tablesNames(TableXolm02Screen));
    const QList<QByteArray> screensAfter = DialogSweep::sectionRecords(after, tablesNames(TableXolm02Screen));
    const QList<QByteArray> itemsBefore = DialogSweep::sectionRecords(before, details);
    const QList<QByteArray> itemsAfter = DialogSweep::sectionRecords(after, details);
    if (screensBefore.size() != screensAfter.size())
        return QStringLiteral("the screens went from %1 to %2").arg(screensBefore.size()).arg(screensAfter.size());
    QSet<QByteArray> named;
    for (const QByteArray& item : itemsBefore) {
        const int table = item.size() > int(offsetof(STOLM_ScreenData, objectTable))
                              ? quint8(item.at(offsetof(STOLM_ScreenData, objectTable)))
                              : 0;
        if (table > 0 && tablesNames(ZvTable56(table)))
            named.insert(QByteArray(tablesNames(ZvTable56(table))));
    }
    QHash<QByteArray, QSet<int>> removed;
    if (!wsp::removedRecords(owner, before, after, named, removed))
        return QString();
    QStringList faults;
    const auto shownBy = [](const QList<QByteArray>& items, const QByteArray& screen) {
        return wsp::objectsOf(items, DialogSweep::pageChain(items, wsp::number(screen, offsetof(STOLM_Screen, firstDetail))));
    };
    for (int screen = 0; screen < screensBefore.size(); ++screen) {
        const auto expected = wsp::without(removed, shownBy(itemsBefore, screensBefore.at(screen)));
        const auto now = shownBy(itemsAfter, screensAfter.at(screen));
        if (expected != now)
            faults << QStringLiteral("screen #%1 shows [%2], not [%3]")
                          .arg(screen)
                          .arg(wsp::shown(now), wsp::shown(expected));
    }
    QList<QList<QPair<int, int>>> expected;
    for (int head : DialogSweep::pageChainHeads(itemsBefore)) {
        const auto kept = wsp::without(removed, wsp::objectsOf(itemsBefore, DialogSweep::pageChain(itemsBefore, head)));
        if (!kept.isEmpty())
            expected << kept;
    }
    QList<QList<QPair<int, int>>> now;
    for (int head : DialogSweep::pageChainHeads(itemsAfter))
        now << wsp::objectsOf(itemsAfter, DialogSweep::pageChain(itemsAfter, head));
    for (int page = 0; page < std::max(expected.size(), now.size()); ++page) {
        if (expected.value(page) != now.value(page))
            faults << QStringLiteral("page #%1 shows [%2], not [%3]")
                          .arg(page)
                          .arg(wsp::shown(now.value(page)), wsp::shown(expected.value(page)));
    }
    return faults.isEmpty() ? QString()
                            : QStringLiteral("the screens' pages do not follow the Delete: %1")
                                  .arg(faults.mid(0, 6).join(QStringLiteral(" | ")));
}

// The references that named an I/O the object removed with it (its own
// Inputs records), in the records of its module that stay: its module's head
// of the I/Os' chain and the I/O before it; each names the record the removed
// one went on to, or none (0xFFFF).
QList<DialogSweep::Field> bypassedIos(const DialogSweep::Owner& owner, const QByteArray& file)
{
    using DialogSweep::Field;
    const QSet<int> removed = owner.own.value("Inputs");
    if (removed.isEmpty())
        return {};
    const QList<QByteArray> inputs = DialogSweep::sectionRecords(file, "Inputs");
    const auto number = [](const QByteArray& record, int at) {
        return at + 1 < record.size() ? int(quint8(record.at(at)) | quint8(record.at(at + 1)) << 8) : 0xFFFF;
    };
    // Where a removed record's chain goes on to, as numbered once the
    // removed records are gone.
    const auto wentOn = [&](int named) {
        while (removed.contains(named) && named < inputs.size())
            named = number(inputs.at(named), int(offsetof(TIn, nextInOffset)));
        if (named >= inputs.size())
            return 0xFFFF;
        int before = 0;
        for (int each : removed)
            before += each < named;
        return named - before;
    };
    QList<Field> fields;
    const struct
    {
        const char* section;
        int offset;
    } heads[] = {{"Modules", int(offsetof(TModule, firstInOffset))}, {"Inputs", int(offsetof(TIn, nextInOffset))}};
    for (const auto& head : heads) {
        const QList<QByteArray> records = DialogSweep::sectionRecords(file, head.section);
        for (int index : owner.module.value(head.section)) {
            if (owner.owns(head.section, index) || index >= records.size())
                continue;
            const int named = number(records.at(index), head.offset);
            if (removed.contains(named))
                fields << Field::number(head.section, head.offset, 2, wentOn(named)).inRecord(index);
        }
    }
    return fields;
}

QString recordList(const QList<int>& records)
{
    QStringList texts;
    for (int record : records)
        texts << QString::number(record + 1);
    return texts.join(QStringLiteral(", #"));
}

// The I/O records of file whose follow reference names a follower group;
// with shared, the groups more than one names.
QSet<int> followerGroupReferences(const QByteArray& file, QList<int>* shared = nullptr)
{
    using namespace MyObxFileTables56;
    const QList<QByteArray> ios = DialogSweep::sectionRecords(file, "Inputs");
    const QList<QByteArray> memos = DialogSweep::sectionRecords(file, "Memo");
    QSet<int> records;
    QSet<int> named;
    for (int index = 0; index < ios.size(); ++index) {
        const QByteArray& io = ios.at(index);
        if (io.size() < int(offsetof(TIn, followOffset) + 2) || quint8(io.at(offsetof(TIn, followTable))) != TableMemo)
            continue;
        const int group = quint8(io.at(offsetof(TIn, followOffset))) | quint8(io.at(offsetof(TIn, followOffset) + 1)) << 8;
        if (group < memos.size() && memos.at(group).size() > int(offsetof(SMemoV5, memoType))
            && quint8(memos.at(group).at(offsetof(SMemoV5, memoType))) == QMemoObj::MemoFollow) {
            records.insert(index);
            if (shared && named.contains(group) && !shared->contains(group))
                *shared << group;
            named.insert(group);
        }
    }
    return records;
}

// The verdict on a tree-menu entry that runs a command: empty when it kept
// its rule (see EntryRule); declined (a question answered No or not at all)
// or refused, it changes nothing.
QString entryFault(const Outcome& outcome, Step step, int rule, const DialogSweep::Owner& found,
                   MyObxManager& project, const QByteArray& file)
{
    using namespace MyObxFileTables56;
    using DialogSweep::Field;
    const QString what = DialogSweep::describe(outcome);
    if (rule < 0)
        return QStringLiteral("an entry of no known kind: give it a rule of what it changes: %1").arg(what);
    if (outcome.settingsChanged)
        return QStringLiteral("the settings file changed: %1").arg(what);
    if (!outcome.unseamed.isEmpty())
        return QStringLiteral("a window outside the question seam: %1").arg(what);
    if (EntryRule(rule) == EntryRule::DeleteUnstored) {
        if (outcome.changedProject)
            return QStringLiteral("the deletion of an object the file does not hold changed the file: %1").arg(what);
        return QString();
    }
    const bool declined = step != Step::UntouchedOk && !outcome.asked.isEmpty();
    const bool refused = outcome.boxTitles.contains(QStringLiteral("Delete Impossible"));
    if (EntryRule(rule) == EntryRule::Nothing && !outcome.asked.isEmpty())
        return QStringLiteral("an entry that changes nothing asked a question: %1").arg(what);
    if (EntryRule(rule) == EntryRule::Disabled
        && outcome.boxTitles.count(QStringLiteral("Delete Impossible")) != outcome.asked.size())
        return QStringLiteral("a disabled entry ran and asked a question: %1").arg(what);
    if (declined || refused || EntryRule(rule) == EntryRule::Nothing || EntryRule(rule) == EntryRule::Disabled) {
        if (outcome.changedProject || outcome.modified)
            return QStringLiteral("%1, yet it changed the project or marked it: %2")
                .arg(declined                                ? QStringLiteral("declined")
                     : refused                               ? QStringLiteral("refused")
                     : EntryRule(rule) == EntryRule::Disabled ? QStringLiteral("a disabled entry")
                                                              : QStringLiteral("an entry that changes nothing"),
                     what);
        return QString();
    }
    // Follower groups still in use are kept, and made anew they may be the
    // same; making them anew marks the project whatever it made.
    if (!outcome.changedProject && EntryRule(rule) == EntryRule::DeleteFollowers && !outcome.modified)
        return QString();
    if (!outcome.changedProject && EntryRule(rule) == EntryRule::RebuildFollowers && outcome.modified)
        return QString();
    if (!outcome.changedProject)
        return QStringLiteral("it ran, yet changed nothing: %1").arg(what);
    if (!outcome.modified)
        return QStringLiteral("it changed the project, yet did not mark it: %1").arg(what);
    DialogSweep::Owner owner = found;
    QList<Field> fields;
    // The step removed I/Os (the object's own, judged below).
    const bool iosRemoved = DialogSweep::sectionRecords(outcome.savedBytes, "Inputs").size()
                            < DialogSweep::sectionRecords(outcome.expectedBytes, "Inputs").size();
    switch (EntryRule(rule)) {
    case EntryRule::Delete:
        DialogSweep::addHeldRecords(owner, file);
        addScreenPlaces(owner, file);
        fields << Field::anything(QByteArray()) << followingReferences()
               // A module whose last I/O goes names no first I/O.
               << Field::bytesAt("Modules", offsetof(TModule, firstInOffset), QByteArray("\xff\xff", 2)).inModule();
        if (iosRemoved)
            fields << bypassedIos(owner, file);
        fields << shortenedPages(owner, file);
        movedBlockKeys(owner, file, outcome.savedBytes, &fields);
        fields << parameterRecordReferences();
        break;
    case EntryRule::Convert:
        // The group's own record takes the type; its members, as every
        // other group's, are kept.
        fields << Field::number("Memo", offsetof(SMemoV5, memoType), 1, QMemoObj::MemoMixed);
        break;
    case EntryRule::RebuildFollowers:
    case EntryRule::DeleteFollowers: {
        owner = followerGroups(project, file);
        fields << Field::anything(QByteArray()) << followingReferences();
        // An I/O's follow reference changes only where it named a follower
        // group the step removed or moved, or names one it made or moved.
        QList<int> shared;
        const QSet<int> naming = followerGroupReferences(outcome.savedBytes, &shared);
        // Each follower group follows one I/O.
        if (!shared.isEmpty())
            return QStringLiteral("follower groups named by more than one I/O (Memo #%1): %2")
                .arg(recordList(shared), what);
        for (int record : followerGroupReferences(file) + naming) {
            fields << Field::anyBytes("Inputs", offsetof(TIn, followTable), 1).inRecord(record)
                   << Field::anyBytes("Inputs", offsetof(TIn, followOffset), 2).inRecord(record);
        }
        // Made anew, each with its parameter block.
        if (EntryRule(rule) == EntryRule::RebuildFollowers)
            fields << Field::records("Memo", -1) << Field::records("Memo List", -1) << Field::records("QtData", -1);
        break;
    }
    case EntryRule::Nothing:
    case EntryRule::Disabled:
    case EntryRule::DeleteUnstored: break;
    }
    if (EntryRule(rule) != EntryRule::Convert) {
        // Named record by record, so that the removed records are paired as
        // the owner's, not as alike ones of other objects.
        for (auto it = owner.own.cbegin(); it != owner.own.cend(); ++it) {
            for (int record : it.value())
                fields << Field::anything(it.key()).inRecord(record);
        }
        // Records alike in the chains' tables pair by chance: those are
        // judged by what each other chain holds, as an edited OK's are. So do
        // the parameter records the follower groups are made anew with: their
        // tables are judged whole, and the references into them may name any
        // record. A Delete judges every remaining parameter record field by
        // field: only its position references move.
        QList<QByteArray> whole;
        for (const Field& field : DialogSweep::editedObjectFields()) {
            if (EntryRule(rule) != EntryRule::Delete && field.writes == Field::Writes::Follows
                && field.bytes.startsWith("Param") && !whole.contains(field.bytes))
                whole << field.bytes;
        }
        for (Field& field : fields) {
            if (field.writes == Field::Writes::Follows && whole.contains(field.bytes)) {
                field.writes = Field::Writes::Any;
                field.mustMove = false;
            }
        }
        // The default layout's pages list every clock, and the groups,
        // variables, zones and outputs shown, and are laid anew at each save;
        // their items, alike from object to object, pair by chance: the
        // removal of such an object is judged with the layouts whole, and
        // the pages by what they show (pageFaults).
        if (EntryRule(rule) == EntryRule::Delete
            && (owner.own.contains(QByteArray(tablesNames(TableHorloge)))
                || owner.own.contains(QByteArray(tablesNames(TableXolm02ScreenDetail))) || iosRemoved)) {
            whole << defaultLayoutTables();
            const QString pages = pageFaults(owner, file, outcome.savedBytes);
            if (!pages.isEmpty())
                return QStringLiteral("%1: %2").arg(pages, DialogSweep::describe(outcome));
        }
        if (EntryRule(rule) == EntryRule::Delete) {
            const QString keys = movedBlockKeys(owner, file, outcome.savedBytes, nullptr);
            if (!keys.isEmpty())
                return QStringLiteral("%1: %2").arg(keys, DialogSweep::describe(outcome));
        }
        Outcome ran = outcome;
        ran.result = QDialog::Accepted;
        return DialogSweep::editedOkFault(ran, fields, owner, whole);
    }
    QStringList faults = DialogSweep::fieldFaults(outcome.expectedBytes, outcome.savedBytes, fields, owner);
    faults += DialogSweep::chainFaults(outcome.expectedBytes, outcome.savedBytes, DialogSweep::Owner());
    if (faults.isEmpty())
        return QString();
    return QStringLiteral("changes the entry does not make (the object's records: %1): %2")
        .arg(owner.describe(), faults.mid(0, 24).join(QStringLiteral(" | ")));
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

    // The test installation holds no help documents.
    Row help;
    help.window = QStringLiteral("outputTree Notifications title: Help");
    help.reason = QStringLiteral("The help document \"cloudnotif\" is missing.");
    tables.refusals << help;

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
    // The Modbus test window (a module's "Test mode") has Close and Help.
    Row modbusTest;
    modbusTest.window = QStringLiteral("outputTree module of type 97: Test mode");
    modbusTest.steps = {Step::UntouchedOk, Step::EditedOk};
    modbusTest.reason = QStringLiteral("no OK: the Modbus test window has Close only, pressed after edits in its "
                                       "Cancel step");
    tables.notSwept << webradio << transform << webradioEdited << modbusTest;
    tables.refusals << transformEdited << camerasEdited;
    // Windows whose edited OK edits many objects, or a table as a whole, as
    // the behaviour documented for them asks.
    const auto editsMany = [&tables](const QString& window, const QString& reason,
                                     const QList<DialogSweep::Field>& fields, const QList<QByteArray>& written = {}) {
        Row row;
        row.window = window;
        row.steps = {Step::EditedOk};
        row.reason = reason;
        row.fields = fields;
        row.written = written;
        tables.editedOkWrites << row;
        return &tables.editedOkWrites.last();
    };
    using DialogSweep::Field;
    using namespace MyObxFileTables56;
    const QByteArray screens("XOLM02 Screen");
    const QByteArray details("XOLM02 ScreenDetail");
    editsMany(QStringLiteral("menu actionRegionalPref"),
              QStringLiteral("regional settings: the installation's parameters; the language chosen sets the "
                             "character set every stored name is written in, a letter outside it written as '?'"),
              {Field::anything(blocks).inValuesOf("MyParamGlobal"), Field::anything(QByteArray()).inEveryRecord()});
    editsMany(QStringLiteral("menu actionStation_management"),
              QStringLiteral("station control: the station list and its groups, written whole"), {},
              {QByteArrayLiteral("Station"), QByteArrayLiteral("StationList"), QByteArrayLiteral("StationGroup")});
    editsMany(QStringLiteral("menu actionStation_group"),
              QStringLiteral("station groups: every group, written whole"), {},
              {QByteArrayLiteral("StationGroup"), QByteArrayLiteral("StationList")});
    editsMany(QStringLiteral("menu actionIcon_selection"),
              QStringLiteral("image selection: whether each I/O, variable and group shows on the touch screens (its "
                             "graph byte)"),
              {Field::anyBytes("Inputs", offsetof(TIn, graph), 1).inEveryRecord(),
               Field::anyBytes("Variable", offsetof(SVarV4, graph), 1).inEveryRecord(),
               Field::anyBytes("Memo", offsetof(SMemoV5, graph), 1).inEveryRecord()},
              wsv::defaultLayoutTables());
    editsMany(QStringLiteral("menu actionVoice_assistant"),
              QStringLiteral("voice assistant: the voice name and use of every I/O and object, in their parameter "
                             "blocks"),
              {Field::anything(blocks).inValuesOf("MyParamNgForObx")});
    editsMany(QStringLiteral(": Screen layout"),
              QStringLiteral("screen layout: the touch screens' displays, floors, rooms and pages, written whole, "
                             "the screens' parameters, and the layouts' blocks that count their screens"),
              {Field::anything(blocks).inEveryRecord(), Field::anything("Param TOLM").inEveryRecord()},
              {screens, details});
    editsMany(QStringLiteral("roomTree space: Add a floor/room"),
              QStringLiteral("floors and rooms editor: the whole house layout, the rooms' parameter blocks, the "
                             "touch-screen pages made from its floors and rooms and the layouts' blocks that count "
                             "them"),
              {Field::anything(blocks).inEveryRecord()}, {QByteArrayLiteral("MyHouse"), screens, details});
    editsMany(QStringLiteral("F2 roomTree"),
              QStringLiteral("a floor's, a room's or the house's name: its record's and every touch-screen page's "
                             "made from it"),
              {Field::anyBytes("MyHouse", offsetof(THouse, name), 64).inEveryRecord(),
               Field::anyBytes(screens, offsetof(STOLM_Screen, name), 64).inEveryRecord()});
    editsMany(QStringLiteral("drop on Followers title:"),
              QStringLiteral("follower editor: the follow reference of the I/O it makes a follower"),
              {Field::anyBytes("Inputs", offsetof(TIn, followTable), 1).inEveryRecord(),
               Field::anyBytes("Inputs", offsetof(TIn, followOffset), 2).inEveryRecord()});
    // A new module joins its master's bus list.
    editsMany(QStringLiteral("add module"),
              QStringLiteral("add module: the new module's records, and its master's, which lists it"), {})
        ->ownerFor = [](MyObxManager& project, const QByteArray& file) {
        DialogSweep::Owner owner;
        for (QBaseModule* module : project.getModuleList()) {
            if (!module || !QBaseModuleDefs::isXjerv(module->getModuleType()))
                continue;
            const DialogSweep::Owner master = DialogSweep::moduleOwner(file, module->getAbsoluteAdr());
            for (auto it = master.own.cbegin(); it != master.own.cend(); ++it) {
                owner.own[it.key()] += it.value();
                owner.module[it.key()] += it.value();
            }
        }
        return owner;
    };

    Row importerEdited;
    importerEdited.window = QStringLiteral("menu actionXVOKEN_Img_importer");
    importerEdited.steps = {Step::EditedOk};
    importerEdited.reason = QStringLiteral("the image importer writes the images database, not the project");
    importerEdited.writesImages = true;
    Row dmxTest;
    dmxTest.window = QStringLiteral("outputTree output of module type 52: Test mode");
    dmxTest.steps = {Step::EditedOk};
    dmxTest.reason = QStringLiteral("the DMX test window drives the output live through its master and changes "
                                    "nothing in the project");
    Row luxaTest = dmxTest;
    luxaTest.window = QStringLiteral("outputTree output of module type 74: Test mode");
    tables.editsNotWritten << importerEdited << dmxTest << luxaTest;

    Row importer;
    importer.window = QStringLiteral("menu actionXVOKEN_Img_importer");
    // Its OK imports, edited or not (the images database is put back after
    // every step).
    importer.steps = {Step::UntouchedOk, Step::EditedOk};
    importer.reason = QStringLiteral("importProgress");
    tables.progress << importer;
    // What a window shows at its second opening otherwise than the first left
    // it, as its documented behaviour asks.
    const auto shownAnew = [&tables](const QString& window, const QString& reason, const QStringList& widgets) {
        Row row;
        row.window = window;
        row.steps = {Step::OkReopenOk};
        row.reason = reason;
        row.shown = widgets;
        tables.shownAnew << row;
    };
    shownAnew(QStringLiteral("menu actionVoice_assistant"),
              QStringLiteral("voice assistant: its search text and the column it searches only choose the rows its "
                             "table shows, and each opening starts with an empty search over every column"),
              {QStringLiteral("voiceAssistWidget/leFilter"), QStringLiteral("voiceAssistWidget/cbFilterType"),
               QStringLiteral("voiceAssistWidget/tableView")});
    shownAnew(QStringLiteral("menu actionStation_management"),
              QStringLiteral("internet stations: the manual search fields only fill the station the Add button "
                             "takes, and each opening starts them empty"),
              {QStringLiteral("gbManualSearch/editManualName"), QStringLiteral("gbManualSearch/sbManualFrequency")});
    shownAnew(QStringLiteral("menu actionIcon_selection"),
              QStringLiteral("icon selection: the table box only chooses which objects the list shows, and each "
                             "opening starts on the outputs"),
              {QStringLiteral("comboBoxTableSelect"), QStringLiteral("treeWidgetItemsList")});
    shownAnew(QStringLiteral(": Screen layout"),
              QStringLiteral("screen layout: a sensor or zone taken off a page goes back at the end of its list, and "
                             "each opening lists them in the project's order"),
              {QStringLiteral("treeSensorList"), QStringLiteral("treeSensorLayoutZoneList")});
    shownAnew(QStringLiteral("F2"),
              QStringLiteral("F2 renames the first node of its kind in the tree's order: renamed, it may sort after "
                             "another, which the second F2 opens"),
              {QStringLiteral("QLineEdit#0")});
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
        QStringLiteral("drop on temperature sensor"), QStringLiteral("drop on input of module type"),
        QStringLiteral("scene: Delete scene"), QStringLiteral("zone: Delete"), QStringLiteral(": Search module"),
        QStringLiteral(": Jump to the input"), QStringLiteral("Followers title: Create following group"),
        QStringLiteral(": Remove"), QStringLiteral("clock #"), QStringLiteral(": Delete (in use)"),
        QStringLiteral("periodic event #"), QStringLiteral("atmosphere #1: Delete atmosphere"),
        QStringLiteral("atmosphere: Delete atmosphere (in use)"), QStringLiteral(": Test mode"),
        QStringLiteral("zone #2: Delete"), QStringLiteral("group: Delete (in use)"),
        QStringLiteral("zone: Delete (in use)"),
        QStringLiteral("selected: Create: Mixed group"), QStringLiteral("Delete key inputTree clock #"),
        QStringLiteral("Delete key outputTree atmosphere (in use)"),
        QStringLiteral("Delete key inputTree clock (disabled)"),
        QStringLiteral("output of module type 74: Test mode"), QStringLiteral("I/O type 25 selected: Create: "),
        QStringLiteral("I/O type 46 selected: Create: "), QStringLiteral("I/O type 12 selected: Create: ")};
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
        const bool runs = step == Step::EditedOk
                              ? window.steps.contains(Step::EditedCancel) && !window.closeOnly && !window.command
                              : window.steps.contains(step);
        if (runs)
            QTest::newRow(qPrintable(window.name)) << index;
    }
}

Outcome SweepTest::run(const Window& swept, Step step, const DialogSweep::Writers& writers, bool& edited,
                       Outcome* reopened)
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
    const quint32 master = swept.master ? swept.master(m_rig->window()) : 0;
    const Outcome outcome = m_rig->runWindow(swept.open, step, swept.prepare, writers, {}, reopened, master);
    editor.stop();
    return outcome;
}

void SweepTest::judgeReopened(const Window& swept, Step step, const Outcome& reopened)
{
    const QString what = DialogSweep::describe(reopened);
    QVERIFY2(reopened.deviceFault.isEmpty(), qPrintable(reopened.deviceFault + ": " + what));
    QVERIFY2(!reopened.settingsChanged, qPrintable("the settings file changed: " + what));
    QVERIFY2(reopened.storesDifference.isEmpty(), qPrintable(reopened.storesDifference + ": " + what));
    if (wsv::findRow(m_tables.notSwept, swept.name, Step::UntouchedOk)
        || wsv::findRow(m_tables.refusals, swept.name, Step::UntouchedOk)) {
        QVERIFY2(!reopened.changedProject, qPrintable(what));
        return;
    }
    // A drop whose accepted chooser made the dropped object a follower:
    // dropped again, it follows already, and the drop is refused with the
    // words before any chooser opens.
    const bool follows = std::any_of(reopened.asked.cbegin(), reopened.asked.cend(),
                                     [](const QString& text) { return text.contains(QLatin1String(" follows ")); });
    if (swept.made && follows) {
        QVERIFY2(step == Step::EditedOk && reopened.firstResult == QDialog::Accepted,
                 qPrintable("refused as a follower already, though the first opening made none: " + what));
        QVERIFY2(reopened.dialogs.isEmpty() && reopened.asked.size() == 1,
                 qPrintable("the refused drop showed more than its refusal: " + what));
        QVERIFY2(!reopened.changedProject && !reopened.modified, qPrintable("the refused drop changed the project: " + what));
        return;
    }
    QVERIFY2(reopened.notDone.isEmpty(), qPrintable(what));
    // It shows what the first opening left.
    const Row* shown = wsv::findNamedRow(m_tables.shownAnew, swept.name, DialogSweep::secondOpening(step));
    const QString fault =
        DialogSweep::shownAgainFault(DialogSweep::secondOpening(step), reopened, shown ? shown->shown : QStringList());
    QVERIFY2(fault.isEmpty(), qPrintable(fault + " (" + what + ")"));
    if (reopened.editsPutBack > 0) {
        // Put back, every widget shows what it showed as it opened: the OK
        // is then an untouched one.
        const QStringList left = DialogSweep::shownDifferences(reopened.shownAtOpening, reopened.shownAtOk,
                                                               shown ? shown->shown : QStringList());
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 value edits put back, yet: %2 (%3)")
                                                .arg(reopened.editsPutBack)
                                                .arg(left.mid(0, 8).join(QStringLiteral(" | ")), what)));
    }
    if (!reopened.changedProject)
        return;
    // Written: only what an untouched OK normalises.
    const Row* row = wsv::findRow(m_tables.normalisations, swept.name, Step::UntouchedOk);
    QVERIFY2(row, qPrintable("opened again, its untouched OK changed the project: " + what));
    QList<DialogSweep::Field> fields = row->fields;
    if (row->fieldsFor)
        fields += row->fieldsFor(reopened.expectedBytes);
    const QStringList faults = DialogSweep::fieldFaults(reopened.expectedBytes, reopened.savedBytes, fields, {});
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("opened again, changes the normalisation does not make: %1 (%2)")
                                              .arg(faults.mid(0, 24).join(QStringLiteral(" | ")), what)));
}

void SweepTest::sweep(Step step)
{
    QFETCH(int, window);
    if (window < 0)
        QSKIP("run by another part of the sweep");
    const Window& swept = m_windows.at(window);
    m_okTookReturn = false;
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
    if (swept.command) {
        sweepEntry(swept, step);
        return;
    }
    // A window that talks to a master runs with the sessions open.
    std::unique_ptr<DialogSweep::OpenSessions> sessions;
    if (swept.master) {
        sessions = std::make_unique<DialogSweep::OpenSessions>(*m_rig);
        QVERIFY2(sessions->isOpen(), "the sessions to the fake masters did not open");
        QVERIFY2(swept.master(m_rig->window()) != 0, qPrintable("no master above the item: " + swept.name));
    }
    // Found in the project as it is before the step.
    const DialogSweep::Owner ownerBefore =
        swept.owner && step == Step::EditedOk ? swept.owner(m_rig->window(), m_rig->baseline()) : DialogSweep::Owner();
    bool edited = false;
    // An edited Cancel or OK on a window that takes an untouched OK (not one
    // that adds an object) opens it again in the same process; that second
    // opening is judged once the first passed.
    const bool reopens = (step == Step::EditedCancel || step == Step::EditedOk) && swept.steps.contains(Step::UntouchedOk);
    Outcome reopened;
    // After an edited Cancel, the second opening gets its value edits put
    // back before its untouched OK.
    m_rig->setEditsPutBack(step == Step::EditedCancel
                           && !wsv::findRow(m_tables.editsNotPutBack, swept.name, Step::CancelReopenOk));
    m_rig->setOkByReturn(m_okByReturn);
    const Outcome outcome = run(swept, step, held, edited, reopens ? &reopened : nullptr);
    m_rig->setOkByReturn(false);
    m_rig->setEditsPutBack(false);
    if (m_okByReturn)
        QVERIFY2(outcome.okThroughReturn,
                 qPrintable("OK was not given as Return: " + DialogSweep::describe(outcome)));
    const auto judgeAgain = qScopeGuard([&] {
        if (reopens && !QTest::currentTestFailed())
            judgeReopened(swept, step, reopened);
    });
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
        // A refused OK leaves the window open, or holds OK back: the user
        // mends the entry or cancels.
        if (step == Step::EditedOk && !outcome.dialogs.isEmpty())
            QVERIFY2(outcome.refusedOpen, qPrintable("the window closed at the refused OK: " + what));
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
        // Judged like an untouched OK outside the records of the object the
        // window opened on and of the new objects it adds, but where a row
        // names more.
        QList<DialogSweep::Field> fields = DialogSweep::editedObjectFields() + wsv::objectReferences();
        // A window that makes a new object adds its records, numbers it from
        // the installation's counter and shows it on the default screen
        // layout.
        if (!swept.steps.contains(Step::UntouchedOk)) {
            for (const DialogSweep::RecordChange& change : outcome.changes) {
                if (change.before.isEmpty() && !change.sectionLine)
                    fields << DialogSweep::Field::records(change.section, -1);
            }
            fields << wsv::newObjectFields();
        }
        QList<QByteArray> written;
        if (!swept.steps.contains(Step::UntouchedOk))
            written << wsv::defaultLayoutTables();
        DialogSweep::Owner owner = ownerBefore;
        if (const Row* row = wsv::findEditedOkRow(m_tables.editedOkWrites, swept.name)) {
            fields += row->fields;
            if (row->fieldsFor)
                fields += row->fieldsFor(outcome.expectedBytes);
            written += row->written;
            if (row->ownerFor) {
                const DialogSweep::Owner more = row->ownerFor(m_rig->project(), m_rig->baseline());
                for (auto it = more.own.cbegin(); it != more.own.cend(); ++it)
                    owner.own[it.key()] += it.value();
                for (auto it = more.module.cbegin(); it != more.module.cend(); ++it)
                    owner.module[it.key()] += it.value();
            }
        }
        if (swept.made) {
            // A follow reference may be written in any record, only to name
            // the object the window was given (the I/O or group dropped).
            using namespace MyObxFileTables56;
            const DialogSweep::Owner given = swept.made(m_rig->window(), m_rig->baseline());
            const bool io = !given.own.value("Inputs").isEmpty();
            const QSet<int> records = given.own.value(io ? "Inputs" : "Memo");
            QVERIFY2(records.size() == 1, qPrintable("the records of the dropped object are not found: " + swept.name));
            QList<DialogSweep::Field> narrowed;
            for (const DialogSweep::Field& field : qAsConst(fields)) {
                const bool follow = field.section == "Inputs" && field.writes == DialogSweep::Field::Writes::Any
                                    && field.scope == DialogSweep::Field::Scope::Every
                                    && (field.offset == int(offsetof(TIn, followTable))
                                        || field.offset == int(offsetof(TIn, followOffset)));
                if (!follow)
                    narrowed << field;
            }
            narrowed << DialogSweep::Field::number("Inputs", offsetof(TIn, followTable), 1, io ? TableInputs : TableMemo)
                            .inEveryRecord()
                     << DialogSweep::Field::number("Inputs", offsetof(TIn, followOffset), 2, *records.cbegin())
                            .inEveryRecord();
            fields = narrowed;
        }
        const QString fault = DialogSweep::editedOkFault(outcome, fields, owner, written);
        QVERIFY2(fault.isEmpty(), qPrintable(swept.name + ": " + fault));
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
    m_okTookReturn = step == Step::UntouchedOk && outcome.okTakesReturn;
    if (m_okByReturn)
        return;
    if (step == Step::EditedCancel && !outcome.deviceButtonsFound.isEmpty()) {
        sweepDevices(swept, step, held);
        if (QTest::currentTestFailed())
            return;
    }
    if (writing)
        sweepWriters(swept, step, *writing);
}

void SweepTest::sweepEntry(const Window& swept, Step step)
{
    // Found in the project as it is before the step.
    const DialogSweep::Owner owner = swept.owner ? swept.owner(m_rig->window(), m_rig->baseline()) : DialogSweep::Owner();
    if (swept.owner && swept.entryRule != int(EntryRule::Nothing))
        QVERIFY2(!owner.own.isEmpty(), qPrintable("the records of the entry's object are not found: " + swept.name));
    const auto rule = swept.entryRule;
    if (swept.shown)
        QVERIFY2(swept.shown(m_rig->window()), qPrintable("the item's menu does not show the entry: " + swept.name));
    m_rig->setDeclineAnswers({MyUserQuestion::No, MyUserQuestion::Cancel});
    const Outcome outcome = m_rig->runWindow(
        swept.open, step, swept.prepare, DialogSweep::Writers());
    m_rig->setDeclineAnswers({});
    QVERIFY2(outcome.storesDifference.isEmpty(), qPrintable(outcome.storesDifference + ": " + DialogSweep::describe(outcome)));
    QVERIFY2(outcome.dialogs.isEmpty(), qPrintable("the entry opened a window: " + DialogSweep::describe(outcome)));
    const QString fault = wsv::entryFault(outcome, step, rule, owner, m_rig->project(), m_rig->baseline());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    if (swept.left) {
        // Taken away, but where its question was declined.
        const int left = swept.left();
        QVERIFY2(left >= 0, qPrintable("the object to delete was not made: " + DialogSweep::describe(outcome)));
        const bool declined = step != Step::UntouchedOk && !outcome.asked.isEmpty();
        QVERIFY2(left == (declined ? 1 : 0),
                 qPrintable(QStringLiteral("the object is %1 after the step: %2")
                                .arg(left ? QStringLiteral("still there") : QStringLiteral("gone"),
                                     DialogSweep::describe(outcome))));
    }
    // A refused deletion judges nothing of what a deletion moves: only the
    // rows of objects in use may be refused, and those must be.
    if (rule == int(EntryRule::Delete) && step == Step::UntouchedOk) {
        const bool refused = outcome.boxTitles.contains(QStringLiteral("Delete Impossible"));
        const bool inUse = swept.name.endsWith(QLatin1String("(in use)"));
        QVERIFY2(!refused || inUse,
                 qPrintable("the deletion was refused: run it on a free object: " + DialogSweep::describe(outcome)));
        QVERIFY2(refused || !inUse,
                 qPrintable("the deletion of an object in use was not refused: " + DialogSweep::describe(outcome)));
    }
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
    // Where OK is the default button, a user may end with Return: the same
    // verdict holds.
    if (m_okTookReturn && !QTest::currentTestFailed()) {
        m_okByReturn = true;
        sweep(Step::UntouchedOk);
        m_okByReturn = false;
    }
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
