/*
 * Drives the tree menus of a real, shown main window without a user. Rig replaces the window's
 * menu runner, tree commands and editors with callbacks that write what happened into its own
 * fields. A test draws the trees, finds an item, sets choose and calls rightClick(), which goes
 * through the window's context menu slot to runMenu() and from there to the triggered entry. The
 * free functions turn a tree and its lookup index into text lines, and mark nodes, so that states
 * before and after a change can be compared.
 */
#pragma once

// A main window whose tree menus, editors, boxes and dialogs answer a script:
// menus are read entry by entry instead of shown, and the entry a test names
// is triggered as a click would.

#include "app/mainwindow/mainwindow.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/modules/qdummymodule.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/project/masterrecords.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"

#include "support/testmodules.h"
#include "support/testuserquestion.h"

#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QTimeZone>
#include <QtEndian>

#include <algorithm>
#include <functional>

#include <memory>
#include <vector>

namespace TreeMenuRig {

// A module of any type holding the I/Os a test gives it.
class IoModule : public TestModules::RecordModule
{
public:
    IoModule(quint16 type, quint32 serial) : RecordModule(type, serial) {}
    // The I/Os belong to the module; null entries in the list do no harm here.
    ~IoModule() override { qDeleteAll(m_ios); }

    template<typename Io, typename... Args> Io* addIo(Args&&... args)
    {
        auto* io = new Io(this, std::forward<Args>(args)...);
        m_ios.append(io);
        return io;
    }
    int getNumberOfIo() const override { return m_ios.size(); }
    QBaseIo* getIo(int index) const override { return m_ios.value(index, nullptr); }

private:
    QList<QBaseIo*> m_ios;
};

// Each node of a tree, depth first, as the user sees it: its place, texts,
// tooltip, colour, flags, expansion and the object its record shows.
inline void describeNodes(const QTreeWidgetItem* item, int depth, QStringList& lines)
{
    // The item holds a pointer to its record. An item without one is still listed, with node and
    // data as -1 and id and extra as 0.
    const QNodeData* data = item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
    long long id = 0;
    signed char extra = 0;
    if (data) {
        data->getData(&id);
        data->getExtraData(extra);
    }
    QStringList texts;
    for (int column = 0; column < item->columnCount(); ++column)
        texts << item->text(column);
    // The indent is two spaces per level and the columns are joined by a bar: a node at depth 1
    // with the texts A and B starts with two spaces and then A|B.
    lines << QStringLiteral("%1%2 [%3] tip=%4 fg=%5 flags=%6 open=%7 node=%8 data=%9 id=%10 extra=%11")
                 .arg(QString(depth * 2, QLatin1Char(' ')), texts.join(QLatin1Char('|')),
                      item->icon(0).name(), item->toolTip(0), item->foreground(0).color().name())
                 .arg(int(item->flags()))
                 .arg(item->isExpanded())
                 .arg(data ? data->getNodeType() : -1)
                 .arg(data ? int(data->getDataType()) : -1)
                 .arg(id)
                 .arg(int(extra));
    for (int i = 0; i < item->childCount(); ++i)
        describeNodes(item->child(i), depth + 1, lines);
}

inline QStringList describeTree(const MyTreeWidget* tree)
{
    QStringList lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        describeNodes(tree->topLevelItem(i), 0, lines);
    return lines;
}

// The tree's lookup index as the nodes' places: for every object a node
// shows, the places of the items the index gives for it, in place order
// (an entry for an item no longer in the tree shows as "gone"), and the
// number of entries, which counts those of objects no node shows.
inline QStringList describeIndex(MyTreeWidget* tree)
{
    // A place is the path of child positions from the top: the second child of the first top-level
    // item is 0/1.
    QHash<const QTreeWidgetItem*, QString> places;
    QList<long long> ids;
    std::function<void(const QTreeWidgetItem*, const QString&)> walk = [&](const QTreeWidgetItem* item,
                                                                           const QString& place) {
        places.insert(item, place);
        const QNodeData* data = item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
        long long id = 0;
        // Records without an object, or with id 0, give no line of their own, but their children
        // are still walked.
        if (data && data->getData(&id) && id != 0)
            ids.append(id);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), place + QLatin1Char('/') + QString::number(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), QString::number(i));
    std::sort(ids.begin(), ids.end());
    // One object may be shown by several nodes, so its id is kept once. std::unique drops only
    // neighbouring duplicates, hence the sort before it.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    QStringList lines;
    for (long long id : qAsConst(ids)) {
        QStringList found;
        // The item pointer serves only as a key for the lookup and is not followed, so an entry
        // whose item has been deleted can still be reported.
        for (QTreeWidgetItem* item : tree->findTreewidgetItemToUpdate(id))
            found << places.value(item, QStringLiteral("gone"));
        // The order is that of text, not of numbers: 0/10 comes before 0/2. It makes the line
        // independent of the order in which the index gives the items.
        found.sort();
        lines << QStringLiteral("%1: %2").arg(id).arg(found.join(QLatin1Char(' ')));
    }
    lines << QStringLiteral("entries: %1").arg(tree->indexEntryCount());
    return lines;
}

// A role no node of the program uses: a mark that only a node kept through
// a change still carries.
constexpr int KeptMarkRole = Qt::UserRole + 77;

// Marks every top-level child of the titles of both trees but those in skip;
// gives how many it marked.
inline int markTitleChildren(const QList<MyTreeWidget*>& trees, const QList<QTreeWidgetItem*>& skip = {})
{
    int marked = 0;
    for (MyTreeWidget* tree : trees) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = tree->topLevelItem(i);
            // Skipping a title leaves all its children unmarked and uncounted.
            if (skip.contains(top))
                continue;
            for (int c = 0; c < top->childCount(); ++c, ++marked)
                top->child(c)->setData(0, KeptMarkRole, true);
        }
    }
    return marked;
}

// Counts the top-level children that still carry the mark. A node that was deleted and built anew
// has lost it: if five were marked and one was rebuilt, this gives 4. It takes no skip list, as
// skipped children were not marked to begin with.
inline int markedTitleChildren(const QList<MyTreeWidget*>& trees)
{
    int kept = 0;
    for (MyTreeWidget* tree : trees) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = tree->topLevelItem(i);
            for (int c = 0; c < top->childCount(); ++c)
                kept += top->child(c)->data(0, KeptMarkRole).toBool() ? 1 : 0;
        }
    }
    return kept;
}

// The object's address as a number, 0 for null. The address is that of the pointer type passed in,
// so for a class with several bases a pointer to another base may give another id.
inline long long menuIdOf(const void* object)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(object));
}

// Null for a null item as well as for an item that holds no record.
inline QNodeData* menuRecordOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

// The order of the members matters: project and master are initialised from the window and so must
// stand after it, while question and refusedModules stand before it so that they outlive it.
struct Rig
{
    Rig()
        : window(std::make_unique<MainWindow>())
        , project(*window->getObxManager())
        , master(project.CreateModuleItem(QBaseModuleDefs::XJERV04, 1, QVersionNumber(2)))
    {
        question.install();
        // The size and the show are needed by rightClick(), which works with the positions of
        // visible rows in the viewport.
        window->resize(1400, 1000);
        window->show();
        window->setTreeMenuRunner([this](QMenu* menu, const QPoint&) { return runMenu(menu); });
        window->setWhereUsedTab([this](const QNodeData& node) { whereUsed.append(node); });
        MainWindow::TreeCommands& commands = window->getTreeCommands();
        const auto record = [this](const char* name) {
            // The name is captured as a bare pointer, so it must be a string literal or live as
            // long as the command.
            return [this, name](QNodeData* node) {
                commandsRun.append(QLatin1String(name));
                // A null node is recorded as a default one, so that commandNodes and commandsRun
                // stay in step: entry i of both belongs to the same call.
                commandNodes.append(node ? *node : QNodeData());
            };
        };
        commands.edit = record("edit");
        commands.editModuleSettings = record("editModuleSettings");
        commands.search = record("search");
        commands.searchModule = record("searchModule");
        commands.jumpToNode = record("jumpToNode");
        commands.dmxTestMode = record("dmxTestMode");
        commands.modbusTestMode = record("modbusTestMode");
        commands.screenLayout = record("screenLayout");
        answerEditors();
    }
    ~Rig()
    {
        // The runner captures this rig. It is taken out here, while the fields it writes to still
        // exist; those declared after the window are destroyed before it.
        window->setTreeMenuRunner(nullptr);
    }

    // Every editor records its run and answers accept; a group, variable or
    // zone editor given no object adds a new one to the project on acceptance.
    void answerEditors()
    {
        // The callbacks read accept when they run, not when they are set, so a test can change the
        // answer between two commands.
        MainWindow::TreeEditors& editors = window->getTreeEditors();
        editors.clock = [this](QHorlObj* clock, MyTreatComPc*, const QString& city, const QTimeZone&) {
            editorsRun.append(QStringLiteral("clock"));
            editorClock = clock;
            editorName = clock->getName();
            editorClockType = clock->getType();
            editorCity = city;
            // A default-constructed QLocale takes the default locale in force at this moment,
            // which lets a test see what was set while the editor was open.
            localeAtEditor = QLocale();
            return accept;
        };
        editors.periodic = [this](QPeriodicObj* periodic) {
            editorsRun.append(QStringLiteral("periodic"));
            editorPeriodic = periodic;
            editorName = periodic->getName();
            localeAtEditor = QLocale();
            return accept;
        };
        editors.memo = [this](QMemoObj* memo, int type, QMemoObj** edited) {
            editorsRun.append(QStringLiteral("memo %1").arg(type));
            editorMemo = memo;
            // Counted before a memo is created below, so it shows whether the command had already
            // added one when it opened the editor.
            editorMemoCount = project.getMemoList().size();
            // An existing memo is never replaced, and on rejection the caller's pointer stays as
            // it was.
            if (!memo && accept && edited)
                *edited = project.createNewMemo(QMemoObj::EnumMemoType(type));
            return accept;
        };
        editors.atmosphere = [this]() {
            editorsRun.append(QStringLiteral("atmosphere"));
            return accept;
        };
        editors.scene = [this](QAmbScene*) {
            editorsRun.append(QStringLiteral("scene"));
            return accept;
        };
        editors.variable = [this](QVarObj** edited) {
            editorsRun.append(QStringLiteral("variable"));
            if (accept && edited) {
                *edited = new QVarObj(project.getParamGlobal().getNextUniqueSerial());
                project.getVariableList().append(*edited);
            }
            return accept;
        };
        editors.zone = [this](QZoneObj** edited) {
            editorsRun.append(QStringLiteral("zone"));
            if (accept && edited)
                *edited = project.createNewZone();
            return accept;
        };
        editors.notification = [this]() {
            editorsRun.append(QStringLiteral("notification"));
            // There is no pointer to hand the new object back through; the caller can find it only
            // in the project.
            if (accept)
                project.createNewCloudNotification();
            return accept;
        };
        editors.houseLayout = [this](MyHouseLayout&) {
            editorsRun.append(QStringLiteral("houseLayout"));
            return accept;
        };
        editors.dmxOutput = [this](QDmxIo* output, MyTreatComPc*) {
            editorsRun.append(QStringLiteral("dmxOutput"));
            editorDmx = output;
            return accept;
        };
        editors.luxa02Output = [this](MyLuxa02Module*, MyTreatComPc*) {
            editorsRun.append(QStringLiteral("luxa02Output"));
            return accept;
        };
    }

    // Reads the menu; triggers the enabled entry whose text is choose.
    QAction* runMenu(QMenu* menu)
    {
        ++menusShown;
        // The lists describe the latest menu only; menusShown tells how many there were.
        entries.clear();
        toolTips.clear();
        for (QAction* action : menu->actions()) {
            // A leading dash marks a disabled entry: Delete reads as -Delete when it cannot be
            // chosen. Submenus are not entered.
            entries.append((action->isEnabled() ? QString() : QStringLiteral("-")) + action->text());
            // Qt gives an action without a tooltip of its own its text instead, so a tooltip equal
            // to the text is recorded as empty.
            toolTips.append(action->toolTip() == action->text() ? QString() : action->toolTip());
        }
        styleSheet = menu->styleSheet();
        menuParent = menu->parent();
        // The choice is taken and cleared before anything is triggered, so it holds for one menu
        // only and a menu opened by the triggered entry does not pick it again.
        const QString wanted = choose;
        choose.clear();
        for (QAction* action : menu->actions()) {
            // The text must match exactly, including any ampersand for a shortcut. A disabled
            // match is passed over, as a click on it would do nothing.
            if (!wanted.isEmpty() && action->text() == wanted && action->isEnabled()) {
                // Stored before the trigger, so that it is already set while the entry's handlers
                // run.
                chosenData = action->data();
                action->trigger();
                return action;
            }
        }
        // Null is also what QMenu::exec() gives for a menu closed without a choice.
        return nullptr;
    }

    // Gives a new module under the master, with the next free serial of the rig. When the project
    // refuses it, refusedModules takes ownership, yet it still gets the master as parent and is
    // returned like the others.
    IoModule* module(quint16 type)
    {
        auto* module = new IoModule(type, nextSerial++);
        if (!project.addModule(module))
            refusedModules.emplace_back(module);
        module->assignNewParentModule(master);
        return module;
    }
    QBaseModule* create(QBaseModuleDefs::ModuleType type)
    {
        QBaseModule* module = project.CreateModuleItem(type, nextSerial++, QVersionNumber(2));
        // The project may give null, which is passed on to the caller. An XJERV module is not hung
        // under the master.
        if (module && !QBaseModuleDefs::isXjerv(type))
            module->assignNewParentModule(master);
        return module;
    }
    QVarObj* variable(const QString& name)
    {
        auto* variable = new QVarObj(project.getParamGlobal().getNextUniqueSerial());
        variable->setIoName(name);
        project.getVariableList().append(variable);
        return variable;
    }

    // Looks the tree up by object name and gives null for an unknown one; item(), title() and
    // rightClick() use the result unchecked, so they need a name that exists.
    MyTreeWidget* tree(const char* name) const { return window->findChild<MyTreeWidget*>(QLatin1String(name)); }
    void draw()
    {
        window->drawTrees(0, 0);
        window->drawHouseLayout();
    }
    QTreeWidgetItem* item(const char* treeName, qint32 nodeType, const void* object) const
    {
        // The node type is part of the search, since nodes of different types may show the same
        // object.
        return tree(treeName)->findTreewidgetItem(QNodeData::EnumNodeType(nodeType), menuIdOf(object));
    }
    QTreeWidgetItem* title(const char* treeName, MyTreeWidget::NodeType kind) const
    {
        return tree(treeName)->findTitleItem(kind);
    }

    // A right click on the item, or on empty space below the last item.
    void rightClick(const char* treeName, QTreeWidgetItem* item)
    {
        MyTreeWidget* view = tree(treeName);
        QPoint pos;
        if (item) {
            // A row under a collapsed parent has no visible rectangle, so the whole chain of
            // parents is opened first.
            for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
                parent->setExpanded(true);
            view->scrollToItem(item);
            // Taken after the scroll, because the rectangle is relative to what the viewport shows
            // now.
            pos = view->visualItemRect(item).center();
        } else {
            // With all collapsed, the last top-level item is also the last row, so below it there
            // is nothing to hit.
            view->collapseAll();
            view->scrollToTop();
            QTreeWidgetItem* last = view->topLevelItem(view->topLevelItemCount() - 1);
            // Five pixels below the last row: a bottom of 200 gives y 205. In an empty tree y is
            // 5.
            pos = QPoint(5, last ? view->visualItemRect(last).bottom() + 5 : 5);
            QVERIFY(pos.y() < view->viewport()->height());
        }
        // Confirms that the point hits the intended item, or none for a null item. On failure the
        // macro returns from this function, so no menu is requested.
        QCOMPARE(view->itemAt(pos), item);
        const int before = menusShown;
        if (QLatin1String(treeName) == QLatin1String("outputTree"))
            window->on_outputTree_customContextMenuRequested(pos);
        else if (QLatin1String(treeName) == QLatin1String("inputTree"))
            window->on_inputTree_customContextMenuRequested(pos);
        else
            window->on_roomTree_customContextMenuRequested(pos);
        // Without this, entries would still show the previous menu and a test could take it for
        // the new one.
        if (menusShown == before)
            entries = QStringList{QStringLiteral("(no menu)")};
    }

    TestUserQuestion question;
    // Modules the project refuses stay the rig's; they go after the window
    // whose trees may still show them.
    std::vector<std::unique_ptr<QBaseModule>> refusedModules;
    std::unique_ptr<MainWindow> window;
    MyObxManager& project;
    QBaseModule* master;
    // The master has serial 1; the modules made here count up from 256.
    quint32 nextSerial = 0x100;

    // Menus.
    int menusShown = 0;
    QStringList entries;
    QStringList toolTips;
    QString styleSheet;
    QObject* menuParent = nullptr;
    // Set this before the right click; the next menu uses it up, whether or not an entry matches.
    QString choose;
    // Keeps its earlier value when a menu ends without a choice.
    QVariant chosenData;
    QStringList commandsRun;
    QList<QNodeData> commandNodes;
    QList<QNodeData> whereUsed;

    // Editors.
    bool accept = true;
    QStringList editorsRun;
    // Rejected objects are gone after the command: their name and type are kept.
    QHorlObj* editorClock = nullptr;
    // Shared by the clock and periodic editors, so it holds the name from whichever ran last.
    QString editorName;
    int editorClockType = -1;
    QString editorCity;
    QPeriodicObj* editorPeriodic = nullptr;
    QMemoObj* editorMemo = nullptr;
    // Stays -1 until a memo editor has run, which tells that apart from a run with an empty memo
    // list.
    int editorMemoCount = -1;
    QDmxIo* editorDmx = nullptr;
    QLocale localeAtEditor;
};

} // namespace TreeMenuRig
