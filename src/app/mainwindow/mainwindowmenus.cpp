// The context menus of the output, input and room trees. A menu changes
// nothing itself: each entry carries its node and runs a command of the
// window; entries whose editor or window is not set are left out.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/com/mytreatcompc.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/myiconcache.h"
#include "gui/trees/treedisplayutils.h"
#include "core/foundation/mylogrepeats.h"

#include <QCoreApplication>
#include <QMenu>

#include <memory>
#include <vector>

namespace mainwindowmenus {

using Module = QBaseModuleDefs::ModuleType;
using Command = std::function<void(QNodeData*)>;

constexpr qint32 TitleNode = 1;
constexpr qint32 FollowerNode = 24;
constexpr qint32 OnChangeNode = 26;

const char* const noXRed = ":/Icons/NoXRed";
const char* const notAllowed = QT_TRANSLATE_NOOP("MainWindow", "Multiple selection of these items is not allowed.");
const char* const notCompatible =
    QT_TRANSLATE_NOOP("MainWindow", "Selected items are not compatible with the multiple selection.");

QString text(const char* source)
{
    return QCoreApplication::translate("MainWindow", source);
}

QNodeData* recordOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

// The group types the "Groups" title offers, in menu order.
constexpr QMemoObj::EnumMemoType titleMemoTypes[] = {
    QMemoObj::MemoMixed,    QMemoObj::MemoShutter, QMemoObj::MemoDimmer, QMemoObj::MemoSound,
    QMemoObj::MemoXhumo,    QMemoObj::MemoDmx,     QMemoObj::MemoVideo,  QMemoObj::MemoColorLed,
    QMemoObj::MemoFan,      QMemoObj::MemoDali,    QMemoObj::MemoXbvok,  QMemoObj::MemoRgbw,
};

// The group type a selection of outputs of one I/O type may become; -1 for none.
int memoTypeOfSelection(QBaseIoDefs::TypeIo type)
{
    switch (int(type)) {
    case 3:
        return QMemoObj::MemoDimmer;
    case 6:
        return QMemoObj::MemoShutter;
    case 10:
    case 15:
    case 60:
        return QMemoObj::MemoColorLed;
    case 12:
        return QMemoObj::MemoXhumo;
    case 13:
        return QMemoObj::MemoFan;
    case 18:
        return QMemoObj::MemoSound;
    case 25:
        return QMemoObj::MemoDmx;
    case 29:
        return QMemoObj::MemoDali;
    case 31:
        return QMemoObj::MemoVideo;
    case 42:
        return QMemoObj::MemoXbvok;
    case 46:
        return QMemoObj::MemoRgbw;
    default:
        return -1;
    }
}

// Whether the task manager of the master above module is there and connected.
bool parentConnected(const MainWindow& window, const QBaseModule* module)
{
    const MyTreatComPc* taskManager = module ? window.getTaskManager(module->getParentModule().first) : nullptr;
    return taskManager && taskManager->isConnected();
}

// The entries a module node offers, by module type.
enum ModuleEntry : unsigned {
    RenameEntry = 0x01,
    EditEntry = 0x02,
    SearchEntry = 0x04,
    SearchModuleEntry = 0x08,
    AddDmxEntry = 0x10,
    ModbusTestEntry = 0x20,
};
struct ModuleRow
{
    int type;
    unsigned entries;
};
constexpr unsigned renameEdit = RenameEntry | EditEntry;
constexpr unsigned renameEditSearchModule = RenameEntry | EditEntry | SearchModuleEntry;
constexpr ModuleRow outputModuleRows[] = {
    {Module::XLINO01, renameEditSearchModule},
    {Module::XLUXA01, RenameEntry | AddDmxEntry | SearchModuleEntry},
    {Module::XRAMQ01, EditEntry},
    {Module::XSELU01, renameEditSearchModule},
    {Module::MODBUS_DEVICE, EditEntry},
    {Module::XLUXA02, RenameEntry | AddDmxEntry | SearchModuleEntry},
    {Module::XJERV02, renameEdit},
    {Module::XJERV03, renameEdit},
    {Module::XJERV04, renameEdit},
    {Module::XJERV05, renameEdit},
    {Module::XVEDALO01, renameEditSearchModule},
    {Module::XUPOK02, renameEdit},
    {Module::XRAMQ02, renameEditSearchModule | ModbusTestEntry},
    {Module::MODBUS, EditEntry | SearchModuleEntry},
    {Module::MODBUS_ENERGY_METER, EditEntry | SearchModuleEntry},
    {Module::MODBUS_HVAC, EditEntry | SearchModuleEntry},
    {Module::DOORSTATION, renameEditSearchModule},
};
constexpr ModuleRow inputModuleRows[] = {
    {Module::XLINO01, renameEditSearchModule},
    {Module::XLINO02, renameEditSearchModule},
    {Module::XKIPO01, RenameEntry | EditEntry | SearchEntry},
    {Module::XJERV02, renameEdit},
    {Module::XJERV03, renameEdit},
    {Module::XJERV04, renameEdit},
    {Module::XJERV05, renameEdit},
    {Module::XUPOK02, renameEdit},
    {Module::XHAVI04, renameEdit},
    {Module::XHAVI05, renameEdit},
    {Module::DOORSTATION, renameEdit},
};

unsigned entriesOf(const QBaseModule* module, const ModuleRow* begin, const ModuleRow* end)
{
    for (const ModuleRow* row = begin; row != end; ++row) {
        if (row->type == int(module->getModuleType()))
            return row->entries;
    }
    return 0;
}

// The module of a module node that has a menu in that tree; null, logged, otherwise.
QBaseModule* moduleOf(const QNodeData& node, const ModuleRow* begin, const ModuleRow* end)
{
    QBaseModule* module = nullptr;
    if (!node.getData(&module)) {
        MY_LOG_REPEATS(
            QtDebugMsg, "mainwindowmenus ERROR Module data not found", QStringLiteral("[ERROR] Module data not found"));
        return nullptr;
    }
    if (entriesOf(module, begin, end) == 0) {
        qDebug().nospace() << "No custom context menu on this module " << int(module->getModuleType());
        return nullptr;
    }
    return module;
}

// Adds the entries of one menu; every entry carries the node given unless it
// names another.
class MenuFiller
{
public:
    MenuFiller(MainWindow& window, QMenu& menu, QNodeData* node)
        : m_window(window)
        , m_menu(menu)
        , m_node(node)
    {
    }

    QAction* entry(const char* icon, const char* source, void (MainWindow::*slot)(), bool carry = true)
    {
        QAction* action = m_menu.addAction(MyIconCache::icon(QLatin1String(icon)), text(source));
        if (carry)
            action->setData(QVariant::fromValue(m_node));
        QObject::connect(action, &QAction::triggered, &m_window, slot);
        return action;
    }
    // Null, no entry, while the command is not set.
    QAction* command(const Command& run, const QString& icon, const QString& label, QNodeData* carried)
    {
        if (!run)
            return nullptr;
        QAction* action = m_menu.addAction(MyIconCache::icon(icon), label);
        action->setData(QVariant::fromValue(carried));
        QObject::connect(action, &QAction::triggered, &m_window, [run, carried]() { run(carried); });
        return action;
    }
    QAction* command(const Command& run, const char* icon, const char* source)
    {
        return command(run, QLatin1String(icon), text(source), m_node);
    }

    QAction* rename()
    {
        return entry(":/Icons/RenamePen", QT_TRANSLATE_NOOP("MainWindow", "Rename"), &MainWindow::cb_renameNode);
    }
    QAction* edit()
    {
        return command(m_window.getTreeCommands().edit, ":/Icons/EditCle", QT_TRANSLATE_NOOP("MainWindow", "Edit"));
    }
    QAction* search()
    {
        return command(m_window.getTreeCommands().search, ":/Icons/SearchLoupe",
                       QT_TRANSLATE_NOOP("MainWindow", "Search"));
    }
    QAction* searchModule()
    {
        return command(m_window.getTreeCommands().searchModule, ":/Icons/SearchLoupe",
                       QT_TRANSLATE_NOOP("MainWindow", "Search module"));
    }
    QAction* remove(void (MainWindow::*slot)(), const char* source = QT_TRANSLATE_NOOP("MainWindow", "Delete"))
    {
        return entry(noXRed, source, slot);
    }
    // "Rename", "Edit", "Search" and the deletion entry of a project object.
    void objectEntries(void (MainWindow::*slot)(), const char* source = QT_TRANSLATE_NOOP("MainWindow", "Delete"))
    {
        rename();
        edit();
        search();
        remove(slot, source);
    }
    QAction* editModuleSettings()
    {
        return command(m_window.getTreeCommands().editModuleSettings, ":/Icons/EditCle",
                       QT_TRANSLATE_NOOP("MainWindow", "Edit module settings"));
    }
    QAction* screenLayout()
    {
        return command(m_window.getTreeCommands().screenLayout,
                       MyTreeWidget::getTitleIconName(MyTreeWidget::NodeTypeTitleHouse),
                       text(QT_TRANSLATE_NOOP("MainWindow", "Screen layout")), m_node);
    }
    // The jump entry to target, which the caller keeps until the menu has closed.
    QAction* jump(QNodeData* target, const QString& icon, const char* source)
    {
        return command(m_window.getTreeCommands().jumpToNode, icon, text(source), target);
    }
    // An entry that runs an editor: left out while the editor is not set.
    template<typename Editor>
    QAction* adder(const Editor& editor, const QString& icon, const QString& label, void (MainWindow::*slot)(),
                   const QVariant& data = QVariant())
    {
        if (!editor)
            return nullptr;
        QAction* action = m_menu.addAction(MyIconCache::icon(icon), label);
        if (data.isValid())
            action->setData(data);
        QObject::connect(action, &QAction::triggered, &m_window, slot);
        return action;
    }
    // "Test mode", enabled only while the master above module is connected.
    QAction* testMode(const Command& run, const QBaseModule* module, bool tooltip)
    {
        QAction* action = command(run, ":/PrgIcons/StethoIco", QT_TRANSLATE_NOOP("MainWindow", "Test mode"));
        if (action && !parentConnected(m_window, module)) {
            action->setEnabled(false);
            if (tooltip)
                action->setToolTip(text(QT_TRANSLATE_NOOP("MainWindow", "Ambervault is not connected to your installation.")));
        }
        return action;
    }

    // The entries of a module node; gives "Add a DMX slave" when it was added.
    QAction* moduleEntries(QBaseModule* module, unsigned entries)
    {
        QAction* addDmx = nullptr;
        if (entries & RenameEntry)
            rename();
        if (entries & EditEntry)
            edit();
        if (entries & SearchEntry)
            search();
        if (entries & AddDmxEntry) {
            const bool luxa01 = module->getModuleType() == Module::XLUXA01;
            if (luxa01 ? bool(editors().dmxOutput) : bool(editors().luxa02Output)) {
                addDmx = m_menu.addAction(MyIconCache::icon(TreeDisplayUtils::getIconName(QBaseIoDefs::TypeDmxIo)),
                                          text(QT_TRANSLATE_NOOP("MainWindow", "Add a DMX slave")));
                addDmx->setData(QVariant::fromValue(m_node));
                // A full XLUXA01 is told so when asked; an XLUXA02 shows it here.
                if (!luxa01)
                    addDmx->setEnabled(module->getNumberOfIo() < module->getMaxNumberOfIo());
            }
        }
        if (entries & SearchModuleEntry)
            searchModule();
        if (entries & ModbusTestEntry)
            testMode(m_window.getTreeCommands().modbusTestMode, module, true);
        return addDmx;
    }

    MainWindow::TreeEditors& editors() { return m_window.getTreeEditors(); }

private:
    MainWindow& m_window;
    QMenu& m_menu;
    QNodeData* m_node;
};

void enableEntry(QAction* action, bool enabled)
{
    if (action)
        action->setEnabled(enabled);
}

// The single red entry of a refused multiple selection.
std::unique_ptr<QMenu> refusalMenu(QWidget* parent, const char* source)
{
    auto menu = std::make_unique<QMenu>(parent);
    menu->setStyleSheet(QStringLiteral("color: red;"));
    menu->addAction(QIcon(), text(source));
    return menu;
}

} // namespace mainwindowmenus

QAction* MainWindow::runTreeMenu(QMenu* menu, const QPoint& globalPos)
{
    if (!menu || menu->isEmpty())
        return nullptr;
    menu->setToolTipsVisible(true);
    return m_runTreeMenu ? m_runTreeMenu(menu, globalPos) : menu->exec(globalPos);
}

void MainWindow::on_outputTree_customContextMenuRequested(const QPoint& pos)
{
    using namespace mainwindowmenus;
    MyTreeWidget* tree = ui->outputTree;
    QTreeWidgetItem* item = tree->itemAt(pos);
    if (!item)
        return;
    const QPoint globalPos = tree->viewport()->mapToGlobal(pos);

    // Two or more selected outputs: a group made of them.
    if (item->treeWidget() && item->treeWidget()->selectedItems().size() >= 2) {
        QTreeWidget* owner = item->treeWidget();
        const QList<QTreeWidgetItem*> selected = owner->selectedItems();
        const QNodeData* first = recordOf(selected.first());
        if (!first || first->getDataType() != QNodeData::DataIo) {
            runTreeMenu(refusalMenu(nullptr, notAllowed).get(), globalPos);
            return;
        }
        QBaseIo* firstIo = nullptr;
        if (!first->getData(&firstIo)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowmenus Unable to get QBaseIo from the",
                QStringLiteral("Unable to get QBaseIo from the QNodeData"));
            return;
        }
        const QBaseIoDefs::TypeIo type = firstIo->getQBaseIoType();
        bool sameType = true;
        for (QTreeWidgetItem* other : selected) {
            if (other == selected.first())
                continue;
            const QNodeData* record = recordOf(other);
            if (!record)
                return;
            if (record->getDataType() != first->getDataType()) {
                runTreeMenu(refusalMenu(nullptr, notCompatible).get(), globalPos);
                return;
            }
            if (!sameType)
                continue;
            QBaseIo* io = nullptr;
            if (!record->getData(&io)) {
                MY_LOG_REPEATS(QtWarningMsg, "mainwindowmenus Unable to get QBaseIo from the 2",
                    QStringLiteral("Unable to get QBaseIo from the QNodeData"));
                return;
            }
            sameType = io->getQBaseIoType() == type;
        }
        // A child of the tree: the command finds the selection through it.
        auto menu = std::make_unique<QMenu>(owner);
        MenuFiller fill(*this, *menu, nullptr);
        const QString create = tr("Create: %1");
        fill.adder(m_treeEditors.memo, QMemoObj::getTypeIcon(QMemoObj::MemoMixed, false, false),
                   create.arg(QMemoObj::getTypeName(QMemoObj::MemoMixed)), &MainWindow::cb_AddMemoListItem,
                   int(QMemoObj::MemoMixed));
        const int typed = sameType ? memoTypeOfSelection(type) : -1;
        if (typed >= 0) {
            const auto memoType = QMemoObj::EnumMemoType(typed);
            enableEntry(fill.adder(m_treeEditors.memo, QMemoObj::getTypeIcon(memoType, false, false),
                                  create.arg(QMemoObj::getTypeName(memoType)), &MainWindow::cb_AddMemoListItem, typed),
                       TreeDisplayUtils::canCreateMemo(memoType, m_obx->getModuleHashList()));
        }
        runTreeMenu(menu.get(), globalPos);
        return;
    }

    QNodeData* node = recordOf(item);
    if (!node)
        return;
    auto menu = std::make_unique<QMenu>();
    MenuFiller fill(*this, *menu, node);
    std::vector<std::unique_ptr<QNodeData>> jumpTargets;
    QAction* addDmx = nullptr;
    QBaseModule* dmxModule = nullptr;

    switch (node->getNodeType()) {
    case TitleNode: {
        signed char kind = 0;
        if (!node->getExtraData(kind))
            return;
        switch (kind) {
        case MyTreeWidget::NodeTypeTitleGroups: {
            const QString add = tr("Add: %1");
            for (QMemoObj::EnumMemoType type : titleMemoTypes) {
                QAction* action = fill.adder(m_treeEditors.memo, QMemoObj::getTypeIcon(type, false, false),
                                             add.arg(QMemoObj::getTypeName(type)), &MainWindow::cb_AddMemoItem, int(type));
                enableEntry(action, type == QMemoObj::MemoMixed
                                       || TreeDisplayUtils::canCreateMemo(type, m_obx->getModuleHashList()));
            }
            break;
        }
        case MyTreeWidget::NodeTypeTitleVariables:
            fill.adder(m_treeEditors.variable, QStringLiteral(":/Icons/VarIcoOff"), tr("Add a variable"),
                       &MainWindow::cb_AddVariableItem);
            break;
        case MyTreeWidget::NodeTypeTitleAtmospheres:
            fill.adder(m_treeEditors.atmosphere, QStringLiteral(":/Icons/AmbIco"), tr("Add an atmosphere"),
                       &MainWindow::cb_AddAmbianceGroupItem);
            break;
        case MyTreeWidget::NodeTypeTitleZones:
            fill.adder(m_treeEditors.zone, QStringLiteral(":/Icons/ZoneIco"), tr("Add a temperature zone"),
                       &MainWindow::cb_AddZoneItem);
            break;
        case MyTreeWidget::NodeTypeTitleNotifications: {
            fill.adder(m_treeEditors.notification, QStringLiteral(":/Icons/NotifIco"), tr("Add a notification"),
                       &MainWindow::cb_AddNotificationItem);
            QAction* help = menu->addAction(MyIconCache::icon(QStringLiteral(":/PrgIcons/QuestionIco")), tr("Help"));
            help->setData(uint(MyDocsHelper::CloudNotif));
            connect(help, &QAction::triggered, &m_docsHelper, &MyDocsHelper::cb_requestDoc_actionTriggered);
            break;
        }
        default:
            return;
        }
        break;
    }
    case QNodeData::NodeModule: {
        QBaseModule* module = moduleOf(*node, std::begin(outputModuleRows), std::end(outputModuleRows));
        if (!module)
            return;
        addDmx = fill.moduleEntries(module, entriesOf(module, std::begin(outputModuleRows), std::end(outputModuleRows)));
        dmxModule = module;
        break;
    }
    case QNodeData::NodeOutput: {
        fill.rename();
        fill.edit();
        fill.search();
        fill.searchModule();
        QBaseIo* io = nullptr;
        QBaseModule* module = node->getData(&io) ? io->getModule() : nullptr;
        if (module) {
            if (QBaseIo* input = module->getInputOfLedFollow(io)) {
                jumpTargets.push_back(std::make_unique<QNodeData>(QNodeData::NodeInput, input, QNodeData::ExtraNone));
                fill.jump(jumpTargets.back().get(), MyTreeWidget::getQNodeDataIconName(*jumpTargets.back(), false),
                          QT_TRANSLATE_NOOP("MainWindow", "Jump to the input"));
            }
            if (module->getModuleType() == Module::XLUXA01 || module->getModuleType() == Module::XLUXA02) {
                fill.remove(&MainWindow::cb_removeNode, QT_TRANSLATE_NOOP("MainWindow", "Remove"));
                fill.testMode(m_treeCommands.dmxTestMode, module, false);
            }
        }
        break;
    }
    case QNodeData::NodeMemo:
    case QNodeData::NodeFollowMemo: {
        QMemoObj* memo = nullptr;
        if (!node->getData(&memo))
            return;
        const bool follower = memo->getMemoType() == QMemoObj::MemoFollow;
        if (!follower) {
            fill.rename();
            fill.edit();
        }
        fill.search();
        fill.remove(&MainWindow::cb_popupDeleteLink);
        if (follower) {
            QAction* convert = menu->addAction(
                MyIconCache::icon(QStringLiteral(":/Icons/MemoOffIco")),
                tr("Convert to %1", "%1 will be replaced by 'Mixed group'").arg(QMemoObj::getTypeName(QMemoObj::MemoMixed)));
            convert->setData(QVariant::fromValue(node));
            connect(convert, &QAction::triggered, this, &MainWindow::cb_convertMemoFollowToMixedNode);
        }
        break;
    }
    case QNodeData::NodeIoName7:
        MY_LOG_REPEATS(QtInfoMsg, "mainwindowmenus No extra operation available on items",
            QStringLiteral("No extra operation available on items of a group"));
        return;
    case QNodeData::NodeScene:
        fill.objectEntries(&MainWindow::cb_deleteScene, QT_TRANSLATE_NOOP("MainWindow", "Delete scene"));
        break;
    case QNodeData::NodeAmbGroup: {
        QAmbGroupObj* group = nullptr;
        if (!node->getData(&group)) {
            MY_LOG_REPEATS(
                QtDebugMsg, "mainwindowmenus Can t get ambiance group", QStringLiteral("Can't get ambiance group"));
            return;
        }
        fill.rename();
        fill.edit();
        fill.search();
        fill.adder(m_treeEditors.scene, QStringLiteral(":/Icons/SceneIco"), tr("Add a scene"), &MainWindow::cb_addNewScene,
                   QVariant::fromValue(node));
        fill.remove(&MainWindow::cb_deleteAmbGroup, QT_TRANSLATE_NOOP("MainWindow", "Delete atmosphere"))
            ->setEnabled(item->childCount() == 0);
        break;
    }
    case QNodeData::NodeVariable:
        fill.objectEntries(&MainWindow::cb_deleteVariableItem);
        break;
    case QNodeData::NodeZone:
        fill.objectEntries(&MainWindow::cb_deleteZone);
        break;
    case QNodeData::NodeSystemVariable:
        fill.search();
        break;
    case QNodeData::NodeCloudNotification:
        fill.objectEntries(&MainWindow::cb_deleteCloudNotif);
        break;
    case QNodeData::NodeDeviceStatus:
        fill.rename();
        fill.edit();
        break;
    default:
        qWarning() << "Context menu not handled for node" << node->getNodeType();
        return;
    }

    QAction* chosen = runTreeMenu(menu.get(), globalPos);
    if (chosen && chosen == addDmx)
        addDmxSlave(dmxModule);
}

void MainWindow::on_inputTree_customContextMenuRequested(const QPoint& pos)
{
    using namespace mainwindowmenus;
    MyTreeWidget* tree = ui->inputTree;
    QTreeWidgetItem* item = tree->itemAt(pos);
    QNodeData* node = recordOf(item);
    if (!node)
        return;
    auto menu = std::make_unique<QMenu>();
    MenuFiller fill(*this, *menu, node);
    std::vector<std::unique_ptr<QNodeData>> jumpTargets;
    auto jumpToOutput = [&]() {
        const QNodeData output = MyTreeWidget::extractOutputFromLinkNode(*node);
        if (!output.isValid())
            return;
        jumpTargets.push_back(std::make_unique<QNodeData>(output));
        fill.jump(jumpTargets.back().get(), QStringLiteral(":/PrgIcons/GoNextTangoBlue"),
                  QT_TRANSLATE_NOOP("MainWindow", "Jump to the output"));
    };

    switch (node->getNodeType()) {
    case TitleNode: {
        signed char kind = 0;
        if (!node->getExtraData(kind))
            return;
        switch (kind) {
        case MyTreeWidget::NodeTypeTitleClocks: {
            const struct
            {
                MyZvEnum::ClockType type;
                const char* label;
                void (MainWindow::*slot)();
            } clocks[] = {
                {MyZvEnum::ClockStandard, QT_TRANSLATE_NOOP("MainWindow", "Add a clock"),
                 &MainWindow::cb_popupAddClassicClock},
                {MyZvEnum::ClockSunrise, QT_TRANSLATE_NOOP("MainWindow", "Add a sunrise clock"),
                 &MainWindow::cb_popupAddSunriseClock},
                {MyZvEnum::ClockSunset, QT_TRANSLATE_NOOP("MainWindow", "Add a sunset clock"),
                 &MainWindow::cb_popupAddSunsetClock},
                {MyZvEnum::ClockStartup, QT_TRANSLATE_NOOP("MainWindow", "Add a startup clock"),
                 &MainWindow::cb_popupAddStartupClock},
            };
            for (const auto& clock : clocks)
                fill.adder(m_treeEditors.clock, TreeDisplayUtils::getClockIconPathFromType(clock.type), text(clock.label),
                           clock.slot, QVariant::fromValue(node));
            break;
        }
        case MyTreeWidget::NodeTypeTitlePeriodics:
            fill.adder(m_treeEditors.periodic, MyTreeWidget::getTitleIconName(MyTreeWidget::NodeTypeTitlePeriodics),
                       tr("Add a periodic event"), &MainWindow::cb_addPeriodicItem);
            break;
        case MyTreeWidget::NodeTypeTitleFollowers:
            menu->addAction(MyIconCache::icon(MyTreeWidget::getTitleIconName(MyTreeWidget::NodeTypeTitleFollowers)),
                            tr("Create following group"), this, &MainWindow::cb_createFollower);
            menu->addAction(MyIconCache::icon(QLatin1String(noXRed)), tr("Delete following group"), this,
                            &MainWindow::cb_deleteFollower);
            break;
        default:
            return;
        }
        break;
    }
    case QNodeData::NodeModule: {
        QBaseModule* module = moduleOf(*node, std::begin(inputModuleRows), std::end(inputModuleRows));
        if (!module)
            return;
        fill.moduleEntries(module, entriesOf(module, std::begin(inputModuleRows), std::end(inputModuleRows)));
        break;
    }
    case QNodeData::NodeInput:
    case QNodeData::NodeIrInput: {
        fill.rename();
        fill.edit();
        if (node->getNodeType() == QNodeData::NodeInput)
            fill.search();
        fill.searchModule();
        QBaseIo* io = nullptr;
        QBaseModule* module = node->getData(&io) ? io->getModule() : nullptr;
        if (module) {
            const int type = module->getModuleType();
            if (type == Module::XOLM02 || type == Module::XOLM04 || type == Module::XOLM05)
                fill.screenLayout();
            if (QBaseIo* led = module->getLedIOInput(io)) {
                jumpTargets.push_back(std::make_unique<QNodeData>(QNodeData::NodeOutput, led, QNodeData::ExtraNone));
                fill.jump(jumpTargets.back().get(), MyTreeWidget::getQNodeDataIconName(*jumpTargets.back(), false),
                          QT_TRANSLATE_NOOP("MainWindow", "Jump to the LED indicator"));
            }
        }
        break;
    }
    case QNodeData::NodeTempSensor: {
        fill.rename();
        fill.edit();
        fill.search();
        fill.searchModule();
        QBaseIo* io = nullptr;
        const QBaseModule* module = node->getData(&io) ? io->getModule() : nullptr;
        switch (module ? int(module->getModuleType()) : -1) {
        case Module::XJENT02:
        case Module::XVOKEN01:
        case Module::XJALEN02:
        case Module::XKEMA01:
        case Module::XKEMA02:
        case Module::XKEMA04:
        case Module::XKEMA06:
        case Module::XPERO01:
        case Module::XPERO02:
        case Module::XPOLUTHERM01:
        case Module::MODBUS:
        case Module::MODBUS_ENERGY_METER:
        case Module::MODBUS_HVAC:
            fill.editModuleSettings();
            break;
        case Module::XOLM02:
        case Module::XOLM04:
        case Module::XOLM05:
            fill.screenLayout();
            fill.editModuleSettings();
            break;
        default:
            break;
        }
        break;
    }
    case QNodeData::NodeClock: {
        QHorlObj* clock = nullptr;
        if (!node->getData(&clock)) {
            MY_LOG_REPEATS(QtDebugMsg, "mainwindowmenus ERROR Clock data not found",
                QStringLiteral("[ERROR] Clock data not found"));
            return;
        }
        fill.rename()->setEnabled(!clock->isSystem());
        fill.edit();
        fill.remove(&MainWindow::cb_popupDeleteLink)->setEnabled(item->childCount() == 0 && !clock->isSystem());
        break;
    }
    case QNodeData::NodeLink:
    case QNodeData::NodeRegulationLink:
        fill.edit();
        fill.remove(&MainWindow::cb_popupDeleteLink);
        jumpToOutput();
        break;
    case QNodeData::NodeIo: {
        fill.rename();
        QBaseIo* io = nullptr;
        if (node->getData(&io) && io->getQBaseIoType() == QBaseIoDefs::TypePowerSupplyIo)
            fill.edit();
        break;
    }
    case QNodeData::NodePeriodic:
        fill.rename();
        fill.edit();
        fill.remove(&MainWindow::cb_popupDeleteLink)->setEnabled(item->childCount() == 0);
        break;
    case FollowerNode:
        fill.remove(&MainWindow::cb_popupDeleteLink);
        break;
    case OnChangeNode:
        fill.remove(&MainWindow::cb_popupDeleteLink)->setEnabled(item->childCount() == 0);
        jumpToOutput();
        break;
    default:
        qWarning() << "Context menu not handled for node" << node->getNodeType();
        return;
    }
    runTreeMenu(menu.get(), tree->viewport()->mapToGlobal(pos));
}

void MainWindow::on_roomTree_customContextMenuRequested(const QPoint& pos)
{
    using namespace mainwindowmenus;
    MyTreeWidget* tree = ui->roomTree;
    QTreeWidgetItem* item = tree->itemAt(pos);
    QNodeData* node = recordOf(item);
    if (item && !node) {
        MY_LOG_REPEATS(QtDebugMsg, "mainwindowmenus node data is null", QStringLiteral("node data is null"));
        return;
    }
    auto menu = std::make_unique<QMenu>();
    MenuFiller fill(*this, *menu, node);
    if (node)
        fill.rename();
    fill.adder(m_treeEditors.houseLayout, MyTreeWidget::getTitleIconName(MyTreeWidget::NodeTypeTitleRoom),
               tr("Add a floor/room"), &MainWindow::cb_editRoomStage);
    runTreeMenu(menu.get(), tree->viewport()->mapToGlobal(pos));
}
