// The input and output trees of the main window: the full redraw from the
// project, the refresh of single nodes between redraws (status pushes, tags,
// highlights) and the warnings shown on inconsistent nodes.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/transfer/mymultimasterwidget.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/utils.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/bus/qpulsemodule.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/mymodulesorter.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "core/transfer/mymultimasterdata.h"
#include "gui/trees/mytreewidget.h"

#include <QBrush>
#include <QColor>
#include <QSet>
#include <QVersionNumber>

#include <algorithm>
#include <stdexcept>

namespace mainwindowtrees {

using Title = MyTreeWidget::NodeType;

// The titles of each tree in the order they are shown.
constexpr Title outputTitles[] = {
    MyTreeWidget::NodeTypeTitleAtmospheres,      MyTreeWidget::NodeTypeTitleGroups,
    MyTreeWidget::NodeTypeTitleFollowerGroups,   MyTreeWidget::NodeTypeTitleZones,
    MyTreeWidget::NodeTypeTitleVariables,        MyTreeWidget::NodeTypeTitleSystemVariables,
    MyTreeWidget::NodeTypeTitleNotifications,    MyTreeWidget::NodeTypeTitleLedIndicators,
    MyTreeWidget::NodeTypeTitleInterfaceOutputs, MyTreeWidget::NodeTypeTitleOutputs,
};
// drawAddedModule looks its titles up through these two arrays, so a title that drawModule places
// nodes under has to be listed in one of them; a title listed here but absent from its tree sends
// that method to the full redraw.
constexpr Title inputTitles[] = {
    MyTreeWidget::NodeTypeTitleClocks,         MyTreeWidget::NodeTypeTitleFollowers,
    MyTreeWidget::NodeTypeTitleOnChange,       MyTreeWidget::NodeTypeTitlePeriodics,
    MyTreeWidget::NodeTypeTitleRemoteControls, MyTreeWidget::NodeTypeTitleTempSensors,
    MyTreeWidget::NodeTypeTitleSensors,        MyTreeWidget::NodeTypeTitleInterfaceInputs,
    MyTreeWidget::NodeTypeTitleInputs,
};

// Node types the redraw creates beyond those QNodeData names.
constexpr qint32 TitleNode = 1;
// Follower and on-change nodes hold the same object as its ordinary node, so one I/O can be shown
// by several nodes at once, in either tree.
constexpr qint32 FollowerNode = 24;
constexpr qint32 OnChangeNode = 26;

// The flags to take away, not a set to apply: removeFlags clears these two bits and leaves the
// item's other flags as they are.
constexpr Qt::ItemFlags notSelectableNorDraggable = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;

// A null item is accepted, so the result of a node that was not drawn can be passed straight in.
void removeFlags(QTreeWidgetItem* item, Qt::ItemFlags flags)
{
    if (item)
        item->setFlags(item->flags() & ~flags);
}

// The address is taken from the pointer as passed, so callers must pass the same base type for the
// same object: a variable given as QVarObj* and as QBaseIo* could yield two different numbers.
long long idOf(const void* object)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(object));
}

// Null for a null item and also for an item that carries no record, since value() then yields a
// default pointer. Callers test the result before they read it.
QNodeData* recordOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

// Non-null entries ordered by name in code-unit order; equal names come out
// in the reverse of their order in the list.
template<typename T, typename NameOf>
QList<T*> sortedByName(const QList<T*>& list, NameOf nameOf)
{
    QList<T*> sorted;
    sorted.reserve(list.size());
    // Walking the list backwards before a stable sort is what reverses equal names: B1, A1, A2 is
    // collected as A2, A1, B1 when both A entries share a name, and the sort keeps A2 ahead of A1.
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        if (*it)
            sorted.append(*it);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [&nameOf](T* a, T* b) { return nameOf(a) < nameOf(b); });
    return sorted;
}

// A hash gives its entries in no dependable order, so the children are sorted by address to come
// out the same at each redraw. Null modules are dropped first because the comparison dereferences
// both sides.
QList<QBaseModule*> byAddress(const QBaseModule::ChildHash& modules)
{
    QList<QBaseModule*> sorted;
    sorted.reserve(modules.size());
    for (QBaseModule* module : modules) {
        if (module)
            sorted.append(module);
    }
    std::sort(sorted.begin(), sorted.end(), &MainWindow::sortByModTypeLessThan);
    return sorted;
}

// Places the nodes of one redraw: the titles of both trees, the room filter
// and the display flags read anew for every node.
class TreeBuilder
{
public:
    // The window and the settings are held by reference and must outlive the builder, which each
    // draw method creates as a local. The room filter is a copy: setRoomIds has to follow when it
    // is not 0.
    TreeBuilder(MainWindow& window, const QIniSettings& settings, bool pcActive, quint32 roomFilter)
        : m_window(window)
        , m_settings(settings)
        , m_pcActive(pcActive)
        , m_roomFilter(roomFilter)
    {
    }

    // Adds one root node for each kind and remembers it by kind, so the later drawing functions
    // can ask for a title without searching the tree. Calling it for both trees fills one shared
    // table.
    void addTitles(MyTreeWidget* tree, const Title* begin, const Title* end)
    {
        for (const Title* kind = begin; kind != end; ++kind) {
            auto* record = new QNodeData(TitleNode, QNodeData::ExtraChar);
            // The kind is narrowed to a signed char, so it is kept unchanged only while its value
            // lies between -128 and 127.
            record->setExtraData(static_cast<signed char>(*kind));
            QTreeWidgetItem* item = tree->addRootNode(record, MyTreeWidget::getTitleText(*kind), false, false, false);
            removeFlags(item, notSelectableNorDraggable);
            m_titles.insert(*kind, item);
        }
    }

    // A title already in its tree, for a redraw of its section alone.
    void useTitle(Title kind, QTreeWidgetItem* item) { m_titles.insert(kind, item); }

    const QHash<int, QTreeWidgetItem*>& titles() const { return m_titles; }
    // Null for a title that was neither added nor given to useTitle. The add methods dereference
    // the parent they get, so a partial redraw must register each title its section places nodes
    // under.
    QTreeWidgetItem* title(Title kind) const { return m_titles.value(kind, nullptr); }

    void setRoomIds(const QList<int>& ids) { m_roomIds = ids; }
    const QList<int>& roomIds() const { return m_roomIds; }
    // With filter 0 everything is shown. With filter 5 and the ids 5 and 7, an I/O of room 7
    // passes and one of room 8 does not. A filter that is set while the ids are still empty hides
    // everything that asks.
    bool inRoom(int roomId) const { return m_roomFilter == 0 || m_roomIds.contains(roomId); }

    // A child of parent, in parent's tree, with the display flags.
    QTreeWidgetItem* add(QTreeWidgetItem* parent, QNodeData* record)
    {
        return addWith(parent, record, m_pcActive, m_settings.getSerialHexa(), m_settings.getShowLocaleAddress());
    }
    // The parent must already sit in a MyTreeWidget: the tree is read from the parent and cast
    // without a check. That is why nodes are built from the title downwards and never assembled
    // apart and attached later.
    QTreeWidgetItem* addWith(QTreeWidgetItem* parent, QNodeData* record, bool pcActive, bool hexa, bool local)
    {
        auto* tree = static_cast<MyTreeWidget*>(parent->treeWidget());
        return tree->addChildNode(parent, record, QString(), pcActive, hexa, local);
    }
    // The record's constructor is chosen by the static type of object, so a caller that wants a
    // node recorded as a plain I/O has to pass a QBaseIo*, as drawZones does with its sensors.
    template<typename T> QTreeWidgetItem* add(QTreeWidgetItem* parent, qint32 nodeType, T* object)
    {
        return add(parent, new QNodeData(nodeType, object, QNodeData::ExtraNone));
    }

    // Works for clocks and periodic events alike, as both offer getLink by index; a null link
    // leaves a gap that is skipped, and the links after it are still drawn.
    template<typename Owner> void addLinkChildren(QTreeWidgetItem* item, Owner* owner, int count)
    {
        for (int i = 0; i < count; ++i) {
            if (QBaseLink* link = owner->getLink(i))
                add(item, QNodeData::NodeLink, link);
        }
    }

    // Input node: the I/O with its links as children.
    QTreeWidgetItem* inputNode(Title under, QBaseIo* io, qint32 nodeType = QNodeData::NodeInput)
    {
        QTreeWidgetItem* item = add(title(under), nodeType, io);
        item->setExpanded(io->isExpand());
        // A null link never ends the loop. It is logged for remote control inputs alone and passed
        // over silently for the other inputs.
        for (int i = 0; i < io->getNumberOfLink(); ++i) {
            if (QBaseLink* link = io->getLink(i))
                add(item, QNodeData::NodeLink, link);
            else if (nodeType == QNodeData::NodeIrInput)
                MY_LOG_REPEATS(QtDebugMsg, "mainwindowtrees Link NULL", QStringLiteral("Link = NULL"));
        }
        return item;
    }

    // Output node: shown when show says so; its follower and on-change nodes
    // whatever the room (the on-change node filters by room itself).
    QTreeWidgetItem* outputNode(QTreeWidgetItem* parent, QBaseIo* io, bool show = true)
    {
        // When show is false no node is made and null is returned, yet the two calls below still
        // run. An I/O hidden by the room filter can therefore still appear under the followers
        // title.
        QTreeWidgetItem* item = show ? add(parent, QNodeData::NodeOutput, io) : nullptr;
        followerNode(io);
        if (io->getOnChangeStatus())
            m_window.displayOnChangeIo(title(MyTreeWidget::NodeTypeTitleOnChange), io, m_roomIds);
        return item;
    }

    void followerNode(QBaseIo* io)
    {
        if (io->isFollowed())
            add(title(MyTreeWidget::NodeTypeTitleFollowers), FollowerNode, io);
    }

    void temperatureNode(QBaseIo* io)
    {
        QTreeWidgetItem* item = add(title(MyTreeWidget::NodeTypeTitleTempSensors), QNodeData::NodeTempSensor, io);
        item->setExpanded(io->isExpand());
        // The check comes after the node is in the tree because an inconsistent sensor also opens
        // its parent, here the title, to make the red text visible.
        m_window.checkNodeWarning(item);
        if (auto* sensor = dynamic_cast<QTempIo*>(io)) {
            for (QRegulationLink* link : sensor->getRegulationList()) {
                if (link)
                    add(item, QNodeData::NodeRegulationLink, link);
            }
        }
    }

    QTreeWidgetItem* moduleNode(QTreeWidgetItem* parent, QBaseModule* module, bool pcActive, bool local,
                                bool draggable)
    {
        // Live status and local address are arguments here, not the builder's own values, since
        // some interfaces are drawn with one or both switched off whatever the settings say.
        QTreeWidgetItem* item = addWith(parent, new QNodeData(QNodeData::NodeModule, module, QNodeData::ExtraNone),
                                        pcActive, m_settings.getSerialHexa(), local);
        if (!draggable)
            removeFlags(item, Qt::ItemIsDragEnabled);
        return item;
    }
    QTreeWidgetItem* moduleNode(Title under, QBaseModule* module, bool draggable = true)
    {
        return moduleNode(title(under), module, m_pcActive, m_settings.getShowLocaleAddress(), draggable);
    }

    bool pcActive() const { return m_pcActive; }
    bool localAddress() const { return m_settings.getShowLocaleAddress(); }

private:
    MainWindow& m_window;
    const QIniSettings& m_settings;
    const bool m_pcActive;
    const quint32 m_roomFilter;
    QList<int> m_roomIds;
    QHash<int, QTreeWidgetItem*> m_titles;
};

// The I/O an item of the list shows under id, taken from its record so that
// an id is never turned back into a pointer.
QBaseIo* ioShownBy(const QList<QTreeWidgetItem*>& items, long long id)
{
    // The record must answer twice: first that it shows this id, then that its object reads as an
    // I/O. A record that matches the id but holds another kind of object is passed over.
    for (QTreeWidgetItem* item : items) {
        const QNodeData* data = recordOf(item);
        QBaseIo* io = nullptr;
        long long shown = 0;
        if (data && data->getData(&shown) && shown == id && data->getData(&io))
            return io;
    }
    return nullptr;
}

// Categories of I/O a family row places, as bits of MyTreeWidget::NodeType.
constexpr quint32 bit(MyTreeWidget::NodeType category)
{
    // Valid for categories 0 to 31 only, the width of the mask; placeByCategory checks that range
    // before it calls this, as shifting by more is undefined.
    return 1u << category;
}
// Sensors and remote controls are left out, so a master's I/Os of those two categories get no node
// from placeByCategory.
constexpr quint32 masterCategories = bit(MyTreeWidget::NodeTypeOutput) | bit(MyTreeWidget::NodeTypeInput)
                                     | bit(MyTreeWidget::NodeTypeTempSensor) | bit(MyTreeWidget::NodeTypeLedIndicator);
// No output category here: an output of such a module is neither drawn nor given a follower node.
constexpr quint32 luneCategories =
    bit(MyTreeWidget::NodeTypeTempSensor) | bit(MyTreeWidget::NodeTypeSensor) | bit(MyTreeWidget::NodeTypeInput);
constexpr quint32 modbusCategories = bit(MyTreeWidget::NodeTypeOutput) | bit(MyTreeWidget::NodeTypeInput)
                                     | bit(MyTreeWidget::NodeTypeTempSensor) | bit(MyTreeWidget::NodeTypeSensor);
constexpr quint32 anyModuleCategories =
    masterCategories | bit(MyTreeWidget::NodeTypeRemoteControl) | bit(MyTreeWidget::NodeTypeSensor);

// Places an I/O under the title of its category when the row places that category.
void placeByCategory(TreeBuilder& builder, QBaseIo* io, quint32 categories)
{
    const MyTreeWidget::NodeType category = MyTreeWidget::getIoNodeType(io->getQBaseIoType());
    // The range test has to come first, since a negative or too large category must not reach the
    // shift in bit(). A category outside the row's mask is no error and is simply not drawn.
    if (category < 0 || category > 31 || (categories & bit(category)) == 0)
        return;
    switch (category) {
    case MyTreeWidget::NodeTypeOutput:
        builder.outputNode(builder.title(MyTreeWidget::NodeTypeTitleOutputs), io);
        break;
    case MyTreeWidget::NodeTypeInput:
        builder.inputNode(MyTreeWidget::NodeTypeTitleInputs, io);
        break;
    case MyTreeWidget::NodeTypeTempSensor:
        builder.temperatureNode(io);
        break;
    case MyTreeWidget::NodeTypeRemoteControl:
        builder.inputNode(MyTreeWidget::NodeTypeTitleRemoteControls, io, QNodeData::NodeIrInput);
        break;
    case MyTreeWidget::NodeTypeLedIndicator:
        // LED indicators go through outputNode like ordinary outputs and so get follower and
        // on-change nodes too; only the title differs. placesFollower names the same two
        // categories and must change with this switch.
        builder.outputNode(builder.title(MyTreeWidget::NodeTypeTitleLedIndicators), io);
        break;
    case MyTreeWidget::NodeTypeSensor:
        builder.inputNode(MyTreeWidget::NodeTypeTitleSensors, io);
        break;
    default:
        break;
    }
}

// The I/Os of a module in order up to the first null one, each in its room.
void placeUntilNull(TreeBuilder& builder, QBaseModule* module, quint32 categories)
{
    // The stop at a null entry differs from the other loops, which skip it: with the I/Os a, null,
    // b only a is placed. followersUntilNull stops at the same point, which keeps both redraws
    // alike.
    for (int i = 0; i < module->getNumberOfIo(); ++i) {
        QBaseIo* io = module->getIo(i);
        if (!io)
            return;
        if (builder.inRoom(io->getRoomId()))
            placeByCategory(builder, io, categories);
    }
}

// Each I/O under the module's own node, the follower and on-change nodes
// whatever the room.
void outputsUnderModule(TreeBuilder& builder, QTreeWidgetItem* moduleItem, QBaseModule* module)
{
    // Null entries are skipped here and the loop goes on. The room decides only the show argument,
    // so outputNode is called for each remaining I/O and can add its follower node.
    for (int i = 0; i < module->getNumberOfIo(); ++i) {
        if (QBaseIo* io = module->getIo(i))
            builder.outputNode(moduleItem, io, builder.inRoom(io->getRoomId()));
    }
}

// A master's two nodes, one per interface title, sharing its expand flag;
// returns the output one.
QTreeWidgetItem* twoModuleNodes(TreeBuilder& builder, QBaseModule* module)
{
    // The output node is made without the drag flag, the input node keeps it. Both read the same
    // expand flag, so they open and close together at each redraw.
    QTreeWidgetItem* in = builder.moduleNode(MyTreeWidget::NodeTypeTitleInterfaceInputs, module);
    QTreeWidgetItem* out = builder.moduleNode(MyTreeWidget::NodeTypeTitleInterfaceOutputs, module, false);
    in->setExpanded(module->isExpand());
    out->setExpanded(module->isExpand());
    return out;
}

// The room filter is not asked here, so these text inputs and outputs stay visible whichever room
// is selected. Outputs are added without outputNode and get no follower or on-change node.
void drawTextModule(TreeBuilder& builder, QBaseModule* module, bool withOutputs)
{
    const auto inputs = QBaseIoDefs::TypeStringInputIo;
    for (int i = 0; i < module->getNumberOfIo(inputs); ++i) {
        if (QBaseIo* io = module->getIo(inputs, i))
            builder.inputNode(MyTreeWidget::NodeTypeTitleInterfaceInputs, io);
    }
    if (!withOutputs)
        return;
    const auto outputs = QBaseIoDefs::TypeStringOutputIo;
    for (int i = 0; i < module->getNumberOfIo(outputs); ++i) {
        if (QBaseIo* io = module->getIo(outputs, i))
            builder.add(builder.title(MyTreeWidget::NodeTypeTitleInterfaceOutputs), QNodeData::NodeOutput, io);
    }
}

void drawVokenModule(TreeBuilder& builder, MyBaseVokenModule* voken)
{
    // One count serves both loops: index i reads an input in the first and an output in the last.
    // isDislayedInput can hide a single input without hiding the output of the same index.
    const int shown = voken->getNumberOfDisplayedIo();
    for (int i = 0; i < shown; ++i) {
        QBaseIo* io = voken->getInIo(i);
        if (io && builder.inRoom(io->getRoomId()) && voken->isDislayedInput(i))
            builder.inputNode(MyTreeWidget::NodeTypeTitleInputs, io);
    }
    QTempIo* sensor = voken->getSensorIo();
    if (sensor && builder.inRoom(sensor->getRoomId()))
        builder.temperatureNode(sensor);
    for (int i = 0; i < shown; ++i) {
        QBaseIo* io = voken->getOutIo(i);
        if (io && builder.inRoom(io->getRoomId())) {
            // The follower node is asked for by hand since outputNode is not used; the output gets
            // no on-change node this way. The room test covers the follower as well, and
            // drawModuleFollowers repeats that test.
            builder.add(builder.title(MyTreeWidget::NodeTypeTitleLedIndicators), QNodeData::NodeOutput, io);
            builder.followerNode(io);
        }
    }
}

void drawDmxModule(TreeBuilder& builder, QBaseModule* module)
{
    // The two false arguments differ: the first draws the module without live status, the last
    // takes away its drag flag.
    QTreeWidgetItem* item = builder.moduleNode(builder.title(MyTreeWidget::NodeTypeTitleInterfaceOutputs), module,
                                               false, builder.localAddress(), false);
    item->setExpanded(module->isExpand());
    for (int i = 0; i < module->getNumberOfIo(); ++i) {
        // A null entry also fails this cast, so it is logged and skipped just like an I/O of
        // another class.
        auto* dmx = dynamic_cast<QDmxIo*>(module->getIo(i));
        if (!dmx) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowtrees Unable to convert QBaseIo to QDmxIo",
                QStringLiteral("Unable to convert QBaseIo to QDmxIo"));
            continue;
        }
        // An output without channel drives nothing and is not shown.
        if (dmx->getNumberOfChannel() < 1)
            continue;
        // The cast and the channel test come before this call, so an output that fails either gets
        // no follower node, while one that is only outside the room still does.
        builder.outputNode(item, dmx, builder.inRoom(dmx->getRoomId()));
    }
}

void drawPulseModule(TreeBuilder& builder, QBaseModule* module)
{
    auto* pulse = dynamic_cast<QPulseModule*>(module);
    if (!pulse) {
        MY_LOG_REPEATS(QtWarningMsg, "mainwindowtrees Unable to convert QBaseModule to QPulseModule",
            QStringLiteral("Unable to convert QBaseModule to QPulseModule"));
        return;
    }
    // With all inputs hidden the module itself stands under the sensors title, so it can still be
    // reached there. This happens before any room test, and the filter does not remove it.
    if (pulse->isAllInputHidden()) {
        builder.moduleNode(MyTreeWidget::NodeTypeTitleSensors, module);
        return;
    }
    for (int i = 0; i < module->getNumberOfIo(); ++i) {
        QBaseIo* io = module->getIo(i);
        if (!io || !builder.inRoom(io->getRoomId()))
            continue;
        // Stays false for I/Os that are neither a pulse counter nor a combination, so other types
        // of this module are left out without a log entry.
        bool displayable = false;
        if (io->getQBaseIoType() == QBaseIoDefs::TypePulseIo) {
            auto* counter = dynamic_cast<QPulseIo*>(io);
            if (!counter) {
                MY_LOG_REPEATS(QtWarningMsg, "mainwindowtrees Unable to convert QBaseIo to QPulseIo",
                    QStringLiteral("Unable to convert QBaseIo to QPulseIo"));
                continue;
            }
            displayable = counter->nodeIsDislayable();
        } else if (io->getQBaseIoType() == QBaseIoDefs::TypePulseCombinationIo) {
            auto* combination = dynamic_cast<QPulseCombinationIo*>(io);
            if (!combination) {
                MY_LOG_REPEATS(QtWarningMsg, "mainwindowtrees Unable to convert QBaseIo to QPulseCombinationIo",
                    QStringLiteral("Unable to convert QBaseIo to QPulseCombinationIo"));
                continue;
            }
            displayable = combination->nodeIsDislayable();
        }
        if (displayable)
            builder.add(builder.title(MyTreeWidget::NodeTypeTitleSensors), QNodeData::NodeInput, io);
    }
}

void drawMaster(TreeBuilder& builder, QBaseModule* module)
{
    QTreeWidgetItem* out = twoModuleNodes(builder, module);
    // This type's DALI outputs are drawn under the module's output node and before the other I/Os.
    // drawModuleFollowers walks them in the same order, or the followers would change places when
    // redrawn alone.
    if (module->getModuleType() == QBaseModuleDefs::XJERV03) {
        const auto dali = QBaseIoDefs::TypeDaliIo;
        for (int i = 0; i < module->getNumberOfIo(dali); ++i) {
            if (QBaseIo* io = module->getIo(dali, i))
                builder.outputNode(out, io, builder.inRoom(io->getRoomId()));
        }
    }
    placeUntilNull(builder, module, masterCategories);
}

void drawNetworkMaster(TreeBuilder& builder, QBaseModule* module)
{
    QTreeWidgetItem* out = twoModuleNodes(builder, module);
    // The children are drawn here as module nodes only. Their I/Os come later, as each child is
    // also an entry of its own in modulesToDraw.
    for (QBaseModule* child : byAddress(module->getChildModules()))
        builder.moduleNode(out, child, builder.pcActive(), false, true)->setExpanded(child->isExpand());
}

void drawModbusInterface(TreeBuilder& builder, QBaseModule* module)
{
    QTreeWidgetItem* item = builder.moduleNode(builder.title(MyTreeWidget::NodeTypeTitleInterfaceOutputs), module,
                                               builder.pcActive(), false, true);
    // Without this class the interface keeps its bare node and its expand flag is not applied.
    if (!dynamic_cast<MyRamq02Module*>(module))
        return;
    // These child nodes are the ones drawModbusDevice later looks up to attach a device status, so
    // an interface must be drawn before its devices.
    for (QBaseModule* child : byAddress(module->getChildModules()))
        builder.moduleNode(item, child, builder.pcActive(), false, true);
    item->setExpanded(module->isExpand());
}

void drawModbusDevice(TreeBuilder& builder, MyTreeWidget* outputTree, QBaseModule* module)
{
    // Each I/O is treated alone: swing first, then device status, and the rest by category. Null
    // entries and I/Os of other rooms are skipped without ending the loop.
    for (int i = 0; i < module->getNumberOfIo(); ++i) {
        QBaseIo* io = module->getIo(i);
        if (!io || !builder.inRoom(io->getRoomId()))
            continue;
        if (io->getQBaseIoType() == QBaseIoDefs::TypeSwingIo) {
            // The swing of an air conditioner is driven with its unit, never alone.
            removeFlags(builder.outputNode(builder.title(MyTreeWidget::NodeTypeTitleOutputs), io),
                        notSelectableNorDraggable);
            continue;
        }
        switch (MyTreeWidget::getIoNodeType(io->getQBaseIoType())) {
        case MyTreeWidget::NodeTypeDeviceStatus: {
            // The device's node exists when its interface, sorted before it,
            // drew it; found through the tree's index, the first one drawn.
            QTreeWidgetItem* device = nullptr;
            // The loop has no break, so the last module node in the returned list is kept. The
            // node type is checked because the lookup may also return nodes of another type.
            for (QTreeWidgetItem* item : outputTree->findTreewidgetItemToUpdate(idOf(module))) {
                const QNodeData* data = recordOf(item);
                if (data && data->getNodeType() == QNodeData::NodeModule)
                    device = item;
            }
            // The break leaves the switch and not the loop: without a device node this status is
            // not shown, but the module's remaining I/Os are still placed.
            if (!device)
                break;
            device->setExpanded(module->isExpand());
            QTreeWidgetItem* item = builder.add(device, QNodeData::NodeDeviceStatus, io);
            removeFlags(item, Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
            break;
        }
        default:
            // Outputs, inputs, temperatures and sensors go under the ordinary titles of the trees,
            // not below the device's node.
            placeByCategory(builder, io, modbusCategories);
            break;
        }
    }
}

} // namespace mainwindowtrees

namespace mainwindowtrees {

// The modules of the checked masters (and of masters the list does not know),
// in the module sorter's order.
QList<QBaseModule*> modulesToDraw(const MyObxManager& project, const MyMultiMasterWidget& masters)
{
    // Keyed by absolute address, so a module reached twice is kept once and, if two share an
    // address, the one inserted last stays.
    QHash<quint32, QBaseModule*> table;
    const MyObxManager::MasterHash& list = project.getMasterModuleList();
    for (auto it = list.cbegin(); it != list.cend(); ++it) {
        MyBaseJervNgModule* master = it.value();
        if (!master)
            continue;
        try {
            // getData throws for a master it has no entry for, and the catch lets the flow go on
            // to the inserts below. An unchecked master is skipped here together with its whole
            // branch of children.
            if (!masters.getData(master->getAbsoluteAdr()).isChecked())
                continue;
        } catch (const std::out_of_range&) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowtrees has not asscoiated comport").noquote()
                << master->getModuleNameWithAdr(false, false) + QLatin1String("has not asscoiated comport !");
        }
        table.insert(master->getAbsoluteAdr(), master);
        // The recursive lookup brings in children at each depth, so modules behind a network
        // master or Modbus interface are listed beside the masters themselves.
        const QHash<quint32, QBaseModule*> children = Utils::getChildModulesRecursive(*master);
        for (auto child = children.cbegin(); child != children.cend(); ++child)
            table.insert(child.key(), child.value());
    }
    QList<QBaseModule*> ordered;
    // The result's order is a contract: drawTrees draws in it, drawFollowers repeats it, and
    // drawAddedModule ranks modules by their index in it to find where new nodes belong.
    MyModuleSorter::sortModuleByCategory(ordered, table);
    return ordered;
}

// Chooses how a module is shown by its type. A type that gains or loses an output node here needs
// the same change in drawModuleFollowers, and one that draws below another module's node belongs
// in drawnBeyondItself.
void drawModule(TreeBuilder& builder, MyTreeWidget* outputTree, QBaseModule* module)
{
    switch (module->getModuleType()) {
    case QBaseModuleDefs::XLINO01:
        if (dynamic_cast<QLino_01Module*>(module))
            drawTextModule(builder, module, true);
        else
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowtrees myModule is not a QLino 01Module",
                QStringLiteral("myModule is not a QLino_01Module"));
        break;
    case QBaseModuleDefs::XLINO02:
        drawTextModule(builder, module, false);
        break;
    case QBaseModuleDefs::XVOKEN01:
    case QBaseModuleDefs::XJALEN02:
        if (auto* voken = dynamic_cast<MyBaseVokenModule*>(module))
            drawVokenModule(builder, voken);
        break;
    case QBaseModuleDefs::XLUXA01:
    case QBaseModuleDefs::XLUXA02:
        drawDmxModule(builder, module);
        break;
    case QBaseModuleDefs::XKIPO01:
        drawPulseModule(builder, module);
        break;
    case QBaseModuleDefs::XSELU01:
    case QBaseModuleDefs::XVEDALO01: {
        // The scene module's node shows no live status.
        const bool pcActive = module->getModuleType() == QBaseModuleDefs::XSELU01 ? false : builder.pcActive();
        QTreeWidgetItem* item = builder.moduleNode(builder.title(MyTreeWidget::NodeTypeTitleInterfaceOutputs), module,
                                                   pcActive, builder.localAddress(), false);
        item->setExpanded(module->isExpand());
        outputsUnderModule(builder, item, module);
        break;
    }
    case QBaseModuleDefs::XLUNE01:
        // A module without I/Os would leave no trace in the trees, so its own node stands in for
        // it under the interface inputs.
        if (module->getNumberOfIo() == 0)
            builder.moduleNode(MyTreeWidget::NodeTypeTitleInterfaceInputs, module);
        else
            placeUntilNull(builder, module, luneCategories);
        break;
    case QBaseModuleDefs::XJERV02:
    case QBaseModuleDefs::XJERV03:
    case QBaseModuleDefs::XJERV04:
    case QBaseModuleDefs::XJERV05:
        drawMaster(builder, module);
        break;
    case QBaseModuleDefs::XUPOK02:
        drawNetworkMaster(builder, module);
        break;
    case QBaseModuleDefs::XHAVI04:
    case QBaseModuleDefs::XHAVI05: {
        const auto supply = QBaseIoDefs::TypePowerSupplyIo;
        // Power supply I/Os are read by type and added as plain nodes, without links, follower or
        // on-change nodes.
        for (int i = 0; i < module->getNumberOfIo(supply); ++i) {
            QBaseIo* io = module->getIo(supply, i);
            if (io && builder.inRoom(io->getRoomId()))
                builder.add(builder.title(MyTreeWidget::NodeTypeTitleInterfaceInputs), QNodeData::NodeIo, io);
        }
        break;
    }
    case QBaseModuleDefs::XRAMQ02:
        drawModbusInterface(builder, module);
        break;
    case QBaseModuleDefs::MODBUS:
    case QBaseModuleDefs::MODBUS_ENERGY_METER:
    case QBaseModuleDefs::MODBUS_HVAC:
        drawModbusDevice(builder, outputTree, module);
        break;
    default:
        placeUntilNull(builder, module, anyModuleCategories);
        break;
    }
}

// Whether placeByCategory gives an I/O of this category a follower node.
bool placesFollower(const QBaseIo& io, quint32 categories)
{
    const MyTreeWidget::NodeType category = MyTreeWidget::getIoNodeType(io.getQBaseIoType());
    // The category is compared before bit() is called, so the shift sees only these two known
    // values and needs no range test of its own.
    return (category == MyTreeWidget::NodeTypeOutput || category == MyTreeWidget::NodeTypeLedIndicator)
           && (categories & bit(category)) != 0;
}

void followersUntilNull(TreeBuilder& builder, QBaseModule* module, quint32 categories)
{
    for (int i = 0; i < module->getNumberOfIo(); ++i) {
        QBaseIo* io = module->getIo(i);
        if (!io)
            return;
        if (builder.inRoom(io->getRoomId()) && placesFollower(*io, categories))
            builder.followerNode(io);
    }
}

// The follower nodes drawModule gives a module, in the same order, and no
// other node.
void drawModuleFollowers(TreeBuilder& builder, QBaseModule* module)
{
    // Repeats the choice of drawModule for the followers title alone. Each case must apply the
    // same tests as its counterpart there, or drawing the followers section would give other nodes
    // than the full redraw.
    switch (module->getModuleType()) {
    case QBaseModuleDefs::XVOKEN01:
    case QBaseModuleDefs::XJALEN02:
        if (auto* voken = dynamic_cast<MyBaseVokenModule*>(module)) {
            for (int i = 0; i < voken->getNumberOfDisplayedIo(); ++i) {
                QBaseIo* io = voken->getOutIo(i);
                if (io && builder.inRoom(io->getRoomId()))
                    builder.followerNode(io);
            }
        }
        break;
    case QBaseModuleDefs::XLUXA01:
    case QBaseModuleDefs::XLUXA02:
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            auto* dmx = dynamic_cast<QDmxIo*>(module->getIo(i));
            // No room test in this case or in the next one, because outputNode adds the follower
            // even when the output itself is filtered out.
            if (dmx && dmx->getNumberOfChannel() >= 1)
                builder.followerNode(dmx);
        }
        break;
    case QBaseModuleDefs::XSELU01:
    case QBaseModuleDefs::XVEDALO01:
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            if (QBaseIo* io = module->getIo(i))
                builder.followerNode(io);
        }
        break;
    case QBaseModuleDefs::XJERV02:
    case QBaseModuleDefs::XJERV03:
    case QBaseModuleDefs::XJERV04:
    case QBaseModuleDefs::XJERV05:
        // The DALI outputs first and without a room test, then the general list with one, as in
        // drawMaster.
        if (module->getModuleType() == QBaseModuleDefs::XJERV03) {
            const auto dali = QBaseIoDefs::TypeDaliIo;
            for (int i = 0; i < module->getNumberOfIo(dali); ++i) {
                if (QBaseIo* io = module->getIo(dali, i))
                    builder.followerNode(io);
            }
        }
        followersUntilNull(builder, module, masterCategories);
        break;
    case QBaseModuleDefs::MODBUS:
    case QBaseModuleDefs::MODBUS_ENERGY_METER:
    case QBaseModuleDefs::MODBUS_HVAC:
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (!io || !builder.inRoom(io->getRoomId()))
                continue;
            // The swing is named apart because drawModbusDevice sends it through outputNode before
            // any category is looked at.
            if (io->getQBaseIoType() == QBaseIoDefs::TypeSwingIo || placesFollower(*io, modbusCategories))
                builder.followerNode(io);
        }
        break;
    // Listed so that they do not fall into the default branch: drawModule gives the I/Os of these
    // types no follower node, which the general rule might do.
    case QBaseModuleDefs::XLINO01:
    case QBaseModuleDefs::XLINO02:
    case QBaseModuleDefs::XKIPO01:
    case QBaseModuleDefs::XLUNE01:
    case QBaseModuleDefs::XUPOK02:
    case QBaseModuleDefs::XHAVI04:
    case QBaseModuleDefs::XHAVI05:
    case QBaseModuleDefs::XRAMQ02:
        break;
    default:
        followersUntilNull(builder, module, anyModuleCategories);
        break;
    }
}

// Why an item's object is inconsistent, the reasons joined by "<br>"; false
// when the record's object cannot be read.
bool warningOf(const QNodeData& data, QString& text)
{
    // Adds to what text already holds, so the caller must pass an empty string. Two reasons come
    // out as one text with a single break between them and none at the ends.
    const auto append = [&text](const QString& part) {
        if (!text.isEmpty())
            text += QLatin1String("<br>");
        text += part;
    };
    switch (data.getDataType()) {
    case QNodeData::DataMemo: {
        QMemoObj* memo = nullptr;
        if (!data.getData(&memo))
            return false;
        if (memo->getMemoType() == QMemoObj::MemoDmx && !memo->validateLuxa0XMemo())
            append(QCoreApplication::translate("MainWindow",
                                               "This group contains a mix of %1 and %2 outputs which is not allowed ! "
                                               "Please, edit this group and remove either %1 outputs either %2 outputs.",
                                               "%1 will be replaced by 'XLUXA01'; %2 will be replaced 'XLUXA02'.")
                       .arg(QBaseModuleDefs::getRefName(QBaseModuleDefs::XLUXA01, QVersionNumber()),
                            QBaseModuleDefs::getRefName(QBaseModuleDefs::XLUXA02, QVersionNumber())));
        return true;
    }
    case QNodeData::DataIo: {
        QBaseIo* io = nullptr;
        if (!data.getData(&io))
            return false;
        // The cast is tried only for the temperature type. Any other I/O returns true with the
        // text left empty, which the caller reads as consistent.
        auto* sensor = io->getQBaseIoType() == QBaseIoDefs::TypeTempIo ? dynamic_cast<QTempIo*>(io) : nullptr;
        if (!sensor)
            return true;
        if (!sensor->isCoolingConfigurationValid())
            append(QCoreApplication::translate("MainWindow", "At least one cooling profile is not set for some days or "
                                                             "comfort mode while cooling regulation is used !"));
        if (!sensor->isHeatingConfigurationValid())
            append(QCoreApplication::translate("MainWindow", "At least one heating profile is not set for some days or "
                                                             "comfort mode while heating regulation is used !"));
        // The Modbus checks come on top of the general ones, so one such sensor can collect up to
        // four reasons.
        if (auto* modbus = dynamic_cast<MyTempModbusIo*>(sensor)) {
            if (!modbus->isParameterValid())
                append(QCoreApplication::translate(
                    "MainWindow", "Some parameters of temperature are not compatible with parameters of ModBus !"));
            if (!modbus->isTempInProfileValid())
                append(QCoreApplication::translate("MainWindow", "Some temperatures are not correctly set in profiles !"));
        }
        return true;
    }
    case QNodeData::DataModule: {
        QBaseModule* module = nullptr;
        // No rule is checked for a module: true with an empty text when it can be read, which
        // clears an earlier warning.
        return data.getData(&module);
    }
    default:
        return true;
    }
}

} // namespace mainwindowtrees

namespace mainwindowtrees {

// The sections an add may draw again alone, and the titles each one fills.
struct SectionTitles
{
    // Only the first count entries of titles are used; a section with one title fills the second
    // place with NodeTypeNone, which must not be looked up.
    MainWindow::TreeSection section;
    bool inOutputTree;
    Title titles[2];
    int count;
};
// Groups own two titles as drawGroups spreads its nodes over both by type. Variables own just one:
// their follower and on-change nodes stand under titles shared with the modules' I/Os, and
// emptying those would remove nodes this section does not draw.
constexpr SectionTitles sectionTitles[] = {
    {MainWindow::TreeSection::Groups, true, {MyTreeWidget::NodeTypeTitleGroups, MyTreeWidget::NodeTypeTitleFollowerGroups}, 2},
    {MainWindow::TreeSection::Zones, true, {MyTreeWidget::NodeTypeTitleZones, MyTreeWidget::NodeTypeNone}, 1},
    {MainWindow::TreeSection::Variables, true, {MyTreeWidget::NodeTypeTitleVariables, MyTreeWidget::NodeTypeNone}, 1},
    {MainWindow::TreeSection::Clocks, false, {MyTreeWidget::NodeTypeTitleClocks, MyTreeWidget::NodeTypeNone}, 1},
    {MainWindow::TreeSection::Periodics, false, {MyTreeWidget::NodeTypeTitlePeriodics, MyTreeWidget::NodeTypeNone}, 1},
    {MainWindow::TreeSection::Atmospheres, true, {MyTreeWidget::NodeTypeTitleAtmospheres, MyTreeWidget::NodeTypeNone}, 1},
    {MainWindow::TreeSection::Notifications, true,
     {MyTreeWidget::NodeTypeTitleNotifications, MyTreeWidget::NodeTypeNone}, 1},
    {MainWindow::TreeSection::FollowerGroups, true,
     {MyTreeWidget::NodeTypeTitleFollowerGroups, MyTreeWidget::NodeTypeNone}, 1},
    {MainWindow::TreeSection::Followers, false, {MyTreeWidget::NodeTypeTitleFollowers, MyTreeWidget::NodeTypeNone}, 1},
};

// The groups in the order they are drawn, null entries left out.
QList<QMemoObj*> groupsInDrawOrder(const MyObxManager& project, bool sorted)
{
    // The sorted path drops null entries inside sortedByName, the other one below, so neither
    // result holds a null. drawRetypedMemo counts positions in this same list and relies on
    // getting the order drawGroups used.
    if (sorted)
        return sortedByName(project.getMemoList(), [](QMemoObj* m) { return m->getName(); });
    QList<QMemoObj*> memos;
    memos.reserve(project.getMemoList().size());
    for (QMemoObj* memo : project.getMemoList()) {
        if (memo)
            memos.append(memo);
    }
    return memos;
}

// One group's node with its members, last under the title of its type.
QTreeWidgetItem* drawGroup(TreeBuilder& builder, MainWindow& window, QMemoObj* memo)
{
    // The type decides three things at once: the title, the node type of the group and the node
    // type of its members.
    const bool follower = memo->getMemoType() == QMemoObj::MemoFollow;
    QTreeWidgetItem* item =
        follower ? builder.add(builder.title(MyTreeWidget::NodeTypeTitleFollowerGroups), QNodeData::NodeFollowMemo, memo)
                 : builder.add(builder.title(MyTreeWidget::NodeTypeTitleGroups), QNodeData::NodeMemo, memo);
    // Follower groups are not checked for warnings. The check may open the groups title, so the
    // state of that title has to be restored before the groups are drawn.
    if (!follower)
        window.checkNodeWarning(item);
    item->setExpanded(memo->isExpand());
    const qint32 memberType = follower ? QNodeData::NodeIoName8 : QNodeData::NodeIoName7;
    for (int i = 0; i < memo->getItemCount(); ++i) {
        if (QBaseIo* io = memo->getItem(i))
            removeFlags(builder.add(item, memberType, io), notSelectableNorDraggable);
    }
    return item;
}

// All groups, or the follower groups alone.
void drawGroups(TreeBuilder& builder, MainWindow& window, const MyObxManager& project, bool sorted,
                bool followersOnly = false)
{
    for (QMemoObj* memo : groupsInDrawOrder(project, sorted)) {
        if (!builder.inRoom(memo->getRoomId()))
            continue;
        // Needed when the follower title alone is registered: an ordinary group would get a null
        // parent from title() and the add would dereference it.
        if (followersOnly && memo->getMemoType() != QMemoObj::MemoFollow)
            continue;
        drawGroup(builder, window, memo);
    }
}

// Temperature zones, by address: the same order whenever the project opens
void drawZones(TreeBuilder& builder, const MyObxManager& project)
{
    for (QZoneObj* zone : project.zonesByAddress()) {
        if (!zone || !builder.inRoom(zone->getRoomId()))
            continue;
        QTreeWidgetItem* item = builder.add(builder.title(MyTreeWidget::NodeTypeTitleZones), QNodeData::NodeZone, zone);
        item->setExpanded(zone->isExpand());
        // The zone's room alone decides; its sensors are listed whatever their own rooms are.
        for (int i = 0; i < zone->getItemCount(); ++i) {
            if (QTempIo* sensor = zone->getTempIo(i))
                removeFlags(builder.add(item, QNodeData::NodeIoName21, static_cast<QBaseIo*>(sensor)),
                            notSelectableNorDraggable);
        }
    }
}

QList<QVarObj*> variablesInDrawOrder(const MyObxManager& project, bool sorted)
{
    // The two results differ in one point: the sorted one holds no null, while the project's own
    // list is passed on as it is, so callers still test each entry.
    return sorted ? sortedByName(project.getVariableList(), [](QVarObj* v) { return v->getIoName(); })
                  : project.getVariableList();
}

// The variables' own nodes; with followers, also their follower and
// on-change nodes, which share their titles with the modules' I/Os.
void drawVariables(TreeBuilder& builder, MainWindow& window, const MyObxManager& project, bool sorted,
                   bool withFollowers)
{
    // Left null in a partial redraw, where the title is not registered either. The continue
    // further down keeps the loop from using it.
    QTreeWidgetItem* onChangeTitle = withFollowers ? builder.title(MyTreeWidget::NodeTypeTitleOnChange) : nullptr;
    for (QVarObj* variable : variablesInDrawOrder(project, sorted)) {
        if (!variable || !builder.inRoom(variable->getRoomId()))
            continue;
        builder.add(builder.title(MyTreeWidget::NodeTypeTitleVariables), QNodeData::NodeVariable, variable);
        if (!withFollowers)
            continue;
        if (variable->isFollowed())
            builder.add(builder.title(MyTreeWidget::NodeTypeTitleFollowers), FollowerNode, variable);
        if (variable->getOnChangeStatus())
            window.displayOnChangeIo(onChangeTitle, variable, builder.roomIds());
    }
}

// The "Followers" title alone: the variables', the system variables' and the
// modules' follower nodes, in the order a full redraw places them.
void drawFollowers(TreeBuilder& builder, const MyObxManager& project, bool sortedVariables,
                   const QList<QBaseModule*>& modules)
{
    // Variables first, then system variables, then modules, with the same sort setting as
    // drawVariables; otherwise the nodes would change places between a partial and a full redraw.
    for (QVarObj* variable : variablesInDrawOrder(project, sortedVariables)) {
        if (variable && builder.inRoom(variable->getRoomId()) && variable->isFollowed())
            builder.add(builder.title(MyTreeWidget::NodeTypeTitleFollowers), FollowerNode, variable);
    }
    for (QVarSysObj* variable : project.getVariableSysList()) {
        if (variable && builder.inRoom(variable->getRoomId()) && variable->isFollowed())
            builder.add(builder.title(MyTreeWidget::NodeTypeTitleFollowers), FollowerNode, variable);
    }
    for (QBaseModule* module : modules) {
        // drawModule cannot be called here, since it places nodes under titles this redraw has not
        // registered.
        if (module)
            drawModuleFollowers(builder, module);
    }
}

void drawSystemVariables(TreeBuilder& builder, MainWindow& window, const MyObxManager& project)
{
    QTreeWidgetItem* onChangeTitle = builder.title(MyTreeWidget::NodeTypeTitleOnChange);
    for (QVarSysObj* variable : project.getVariableSysList()) {
        if (!variable || !builder.inRoom(variable->getRoomId()))
            continue;
        QTreeWidgetItem* item = builder.add(builder.title(MyTreeWidget::NodeTypeTitleSystemVariables),
                                            QNodeData::NodeSystemVariable, variable);
        // The day and night variable stays visible but cannot be selected or dragged, in keeping
        // with its tool tip that it does not take links.
        if (variable->getVarSysType() == QVarSysObj::VarSysDayNight) {
            item->setToolTip(0, QCoreApplication::translate("MainWindow",
                                                            "This variable can not be used for links. It is just used "
                                                            "as feedback in PC active mode."));
            removeFlags(item, notSelectableNorDraggable);
        }
        if (variable->isFollowed())
            builder.add(builder.title(MyTreeWidget::NodeTypeTitleFollowers), FollowerNode, variable);
        if (variable->getOnChangeStatus())
            window.displayOnChangeIo(onChangeTitle, variable, builder.roomIds());
    }
}

// Clocks and periodic events with their links
void drawClocks(TreeBuilder& builder, const MyObxManager& project)
{
    for (QHorlObj* clock : project.getClockList()) {
        if (!clock || !builder.inRoom(int(clock->getRoom())))
            continue;
        QTreeWidgetItem* item = builder.add(builder.title(MyTreeWidget::NodeTypeTitleClocks), QNodeData::NodeClock, clock);
        item->setExpanded(clock->isExpand());
        builder.addLinkChildren(item, clock, clock->getLinkCount());
    }
}

void drawPeriodics(TreeBuilder& builder, const MyObxManager& project)
{
    // Periodic events are not filtered by room, unlike clocks, so the list stays complete when a
    // room is selected.
    for (QPeriodicObj* periodic : project.getPeriodicList()) {
        if (!periodic)
            continue;
        QTreeWidgetItem* item =
            builder.add(builder.title(MyTreeWidget::NodeTypeTitlePeriodics), QNodeData::NodePeriodic, periodic);
        item->setExpanded(periodic->getExpand());
        builder.addLinkChildren(item, periodic, periodic->getLinkCount());
    }
}

// Atmospheres: the scenes of the selected rooms only
void drawAtmospheres(TreeBuilder& builder, const MyObxManager& project)
{
    for (QAmbGroupObj* group : project.getAmbGroupList()) {
        if (!group)
            continue;
        QTreeWidgetItem* item =
            builder.add(builder.title(MyTreeWidget::NodeTypeTitleAtmospheres), QNodeData::NodeAmbGroup, group);
        item->setExpanded(group->isExpand());
        // The group node is drawn before the rooms are asked, so a group whose scenes are all
        // filtered out stays as a node without children.
        for (int i = 0; i < group->getAmbianceCount(); ++i) {
            QAmbScene* scene = group->getAmbianceListItem(i);
            if (scene && builder.inRoom(scene->getRoomId()))
                builder.add(item, QNodeData::NodeScene, scene);
        }
    }
}

void drawNotifications(TreeBuilder& builder, const MyObxManager& project)
{
    // Sorted by name whatever the settings, without a room test. No null check is needed in the
    // loop since sortedByName leaves null entries out.
    for (MyCloudNotificationObj* notification :
         sortedByName(project.getCloudNotifs(), [](MyCloudNotificationObj* n) { return n->getName(); }))
        builder.add(builder.title(MyTreeWidget::NodeTypeTitleNotifications), QNodeData::NodeCloudNotification,
                    notification);
}

} // namespace mainwindowtrees

// Both arguments are ignored. The trees are emptied and rebuilt, so item pointers taken before a
// call must not be used after it.
void MainWindow::drawTrees(int unused, qintptr unusedId)
{
    Q_UNUSED(unused)
    Q_UNUSED(unusedId)
    using namespace mainwindowtrees;

    if (m_obx)
        warningRegionalPref();
    ui->outputTree->deleteAll();
    ui->inputTree->deleteAll();

    TreeBuilder builder(*this, m_settings, m_pcActive, m_roomFilter);
    builder.addTitles(ui->outputTree, std::begin(outputTitles), std::end(outputTitles));
    builder.addTitles(ui->inputTree, std::begin(inputTitles), std::end(inputTitles));
    // The titles are already in place here, so without a project both trees show their bare titles
    // in place of nothing.
    if (!m_obx)
        return;

    const QHash<int, QTreeWidgetItem*>& titles = builder.titles();
    // Applied before the sections are drawn: a warning found while drawing opens its title, and
    // restoring the stored state afterwards could close it again. A title without a stored state
    // starts closed.
    for (auto it = titles.cbegin(); it != titles.cend(); ++it)
        it.value()->setExpanded(m_titleExpanded.value(it.key(), false));

    // Has to come before the first section, as inRoom would refuse each room while the list is
    // empty. With filter 0 the list is not read by it.
    if (m_roomFilter != 0)
        builder.setRoomIds(m_obx->getHouseLayoutRef().getAllRoomFloorIdList(int(m_roomFilter)));

    // The order of the calls matters where sections share a title: variables and system variables
    // put their follower and on-change nodes there first, the modules after them. drawAddedModule
    // counts on this when it searches for the place of a new node.
    drawGroups(builder, *this, *m_obx, m_settings.getSortMemos());
    drawZones(builder, *m_obx);
    drawVariables(builder, *this, *m_obx, m_settings.getSortVariables(), true);
    drawSystemVariables(builder, *this, *m_obx);
    drawClocks(builder, *m_obx);
    drawPeriodics(builder, *m_obx);
    drawAtmospheres(builder, *m_obx);
    drawNotifications(builder, *m_obx);

    // An unchecked master and its children are absent from this list, so they get no nodes, while
    // groups, zones and variables above do not depend on the checked masters.
    for (QBaseModule* module : modulesToDraw(*m_obx, *ui->multimasterWidget)) {
        if (module)
            drawModule(builder, ui->outputTree, module);
    }
}

// Redraws the titles of one section and leaves the other nodes alone. It pays only when nothing
// outside those titles changed; anything it cannot place falls back to the full redraw.
void MainWindow::drawTreeSection(TreeSection section)
{
    using namespace mainwindowtrees;

    const SectionTitles* entry = nullptr;
    for (const SectionTitles& candidate : sectionTitles) {
        if (candidate.section == section)
            entry = &candidate;
    }
    MyTreeWidget* tree = entry && entry->inOutputTree ? ui->outputTree : ui->inputTree;
    QList<QTreeWidgetItem*> items;
    // For a section missing from the table the loop does not run, and the test on entry below then
    // chooses the full redraw. A title not found is collected as null and has the same effect.
    for (int i = 0; entry && i < entry->count; ++i)
        items.append(tree->findTitleItem(entry->titles[i]));
    // Trees never drawn, or drawn without this section: the whole redraw.
    if (!m_obx || !entry || items.contains(nullptr)) {
        drawTrees(0, 0);
        return;
    }
    warningRegionalPref();

    TreeBuilder builder(*this, m_settings, m_pcActive, m_roomFilter);
    for (int i = 0; i < entry->count; ++i) {
        // The title item itself stays and only its children go, so its place in the tree is kept.
        // Its open state is set again before drawing, as a warning may open it afterwards.
        tree->deleteAllChildren(items.at(i));
        items.at(i)->setExpanded(m_titleExpanded.value(entry->titles[i], false));
        builder.useTitle(entry->titles[i], items.at(i));
    }
    if (m_roomFilter != 0)
        builder.setRoomIds(m_obx->getHouseLayoutRef().getAllRoomFloorIdList(int(m_roomFilter)));

    switch (section) {
    case TreeSection::Groups:
        drawGroups(builder, *this, *m_obx, m_settings.getSortMemos());
        break;
    case TreeSection::Zones:
        drawZones(builder, *m_obx);
        break;
    case TreeSection::Variables:
        // Called without followers, so existing follower and on-change nodes of variables stay as
        // they are; a change to those needs the followers section or a full redraw.
        drawVariables(builder, *this, *m_obx, m_settings.getSortVariables(), false);
        break;
    case TreeSection::Clocks:
        drawClocks(builder, *m_obx);
        break;
    case TreeSection::Periodics:
        drawPeriodics(builder, *m_obx);
        break;
    case TreeSection::Atmospheres:
        drawAtmospheres(builder, *m_obx);
        break;
    case TreeSection::Notifications:
        drawNotifications(builder, *m_obx);
        break;
    case TreeSection::FollowerGroups:
        // The last argument limits the drawing to follower groups, as the title of ordinary groups
        // is not registered for this section.
        drawGroups(builder, *this, *m_obx, m_settings.getSortMemos(), true);
        break;
    case TreeSection::Followers:
        drawFollowers(builder, *m_obx, m_settings.getSortVariables(), modulesToDraw(*m_obx, *ui->multimasterWidget));
        break;
    }
}

namespace mainwindowtrees {

// The module whose drawing placed a top-level node of a title; null for the
// nodes drawn before the modules (variables' followers, on-change events).
const QBaseModule* ownerOf(const QTreeWidgetItem* item)
{
    const QNodeData* data = recordOf(item);
    if (!data)
        return nullptr;
    // A title's child may show a module or one of its I/Os; both lead to the module. Other
    // records, such as groups or clocks, yield null and are ranked before each module.
    if (data->getDataType() == QNodeData::DataModule) {
        QBaseModule* module = nullptr;
        return data->getData(&module) ? module : nullptr;
    }
    if (data->getDataType() == QNodeData::DataIo) {
        QBaseIo* io = nullptr;
        return data->getData(&io) ? io->getModule() : nullptr;
    }
    return nullptr;
}

void collectExpanded(QTreeWidgetItem* item, QList<QPair<QTreeWidgetItem*, bool>>& states)
{
    // The parent is listed before its children, and moveTrailingChildren reopens the items in that
    // same order.
    states.append({item, item->isExpanded()});
    for (int i = 0; i < item->childCount(); ++i)
        collectExpanded(item->child(i), states);
}

// Moves the children of title from index from on to index to; the view
// forgets which moved items were open, so they are opened again.
void moveTrailingChildren(QTreeWidgetItem* title, int from, int to)
{
    // The states are read before any item is taken out, because they are held by the view and can
    // be asked only while the item is in it.
    QList<QPair<QTreeWidgetItem*, bool>> states;
    for (int i = from; i < title->childCount(); ++i)
        collectExpanded(title->child(i), states);
    QList<QTreeWidgetItem*> moved;
    // Taking from the end and prepending keeps the order of the moved items. Moving from index 3
    // to 1 in a, b, c, x, y collects x, y and gives a, x, y, b, c.
    while (title->childCount() > from)
        moved.prepend(title->takeChild(title->childCount() - 1));
    // The target index counts among the children that remain, so to must not be greater than from.
    title->insertChildren(to, moved);
    for (const auto& state : qAsConst(states))
        state.first->setExpanded(state.second);
}

// Modules whose drawing reaches beyond their own nodes: a child drawn under
// its network master or Modbus interface, a device under its interface.
bool drawnBeyondItself(const QBaseModule& module)
{
    // True here means that adding or replacing only the module's direct nodes would not be enough,
    // and both callers then choose the full redraw. The type of the module, its parent and its
    // I/Os are asked in turn.
    switch (module.getModuleType()) {
    case QBaseModuleDefs::XUPOK02:
    case QBaseModuleDefs::XRAMQ02:
        if (!module.getChildModules().isEmpty())
            return true;
        break;
    case QBaseModuleDefs::MODBUS:
    case QBaseModuleDefs::MODBUS_ENERGY_METER:
    case QBaseModuleDefs::MODBUS_HVAC:
        return true;
    default:
        break;
    }
    const QBaseModule* parent = module.getParentModule().second;
    if (parent && (parent->getModuleType() == QBaseModuleDefs::XUPOK02
                   || parent->getModuleType() == QBaseModuleDefs::XRAMQ02))
        return true;
    // A followed or watched I/O also has nodes under the shared follower and on-change titles,
    // which the partial redraw leaves to the full one. The test covers each non-null I/O, whatever
    // the room.
    for (int i = 0; i < module.getNumberOfIo(); ++i) {
        const QBaseIo* io = module.getIo(i);
        if (io && (io->isFollowed() || io->getOnChangeStatus()))
            return true;
    }
    return false;
}

} // namespace mainwindowtrees

// Expects a module that has no nodes yet: it draws without removing anything, so calling it for
// one already shown would double its nodes. drawModuleAgain deletes the old ones first.
void MainWindow::drawAddedModule(QBaseModule* module)
{
    using namespace mainwindowtrees;

    if (!m_obx || !module || drawnBeyondItself(*module)) {
        drawTrees(0, 0);
        return;
    }
    const QList<QBaseModule*> order = modulesToDraw(*m_obx, *ui->multimasterWidget);
    QHash<const QBaseModule*, int> rank;
    rank.reserve(order.size());
    // The rank is the module's index in the drawing order; a lower one is drawn earlier under the
    // titles they share.
    for (int i = 0; i < order.size(); ++i)
        rank.insert(order.at(i), i);
    // A module of a master the trees do not show adds no node.
    if (!rank.contains(module))
        return;

    TreeBuilder builder(*this, m_settings, m_pcActive, m_roomFilter);
    QList<QPair<QTreeWidgetItem*, int>> before;
    for (MyTreeWidget* tree : {ui->outputTree, ui->inputTree}) {
        const Title* begin = tree == ui->outputTree ? std::begin(outputTitles) : std::begin(inputTitles);
        const Title* end = tree == ui->outputTree ? std::end(outputTitles) : std::end(inputTitles);
        for (const Title* kind = begin; kind != end; ++kind) {
            QTreeWidgetItem* title = tree->findTitleItem(*kind);
            // drawModule may use many of the titles, so all must exist before anything is drawn.
            // Nothing has been changed at this point and the full redraw can take over.
            if (!title) {
                drawTrees(0, 0);
                return;
            }
            builder.useTitle(*kind, title);
            // The child count before drawing marks the boundary: afterwards the children from this
            // index on are the new ones.
            before.append({title, title->childCount()});
        }
    }
    warningRegionalPref();
    if (m_roomFilter != 0)
        builder.setRoomIds(m_obx->getHouseLayoutRef().getAllRoomFloorIdList(int(m_roomFilter)));
    drawModule(builder, ui->outputTree, module);

    // The new nodes came last in each title: they go before the first node
    // of a module drawn after this one.
    const int own = rank.value(module);
    for (const auto& entry : qAsConst(before)) {
        QTreeWidgetItem* title = entry.first;
        const int count = entry.second;
        if (title->childCount() == count)
            continue;
        int at = count;
        // Walks back over nodes of later modules. With four old children of ranks -1, 2, 5, 7 and
        // own rank 3, at goes from 4 to 2 and the new nodes land after rank 2. Nodes without a
        // ranked owner count as -1 and stop the walk.
        while (at > 0 && rank.value(ownerOf(title->child(at - 1)), -1) > own)
            --at;
        if (at != count)
            moveTrailingChildren(title, count, at);
    }
}

// Removes the module's nodes and lets drawAddedModule put them back in their place. The objects
// behind the old nodes must still exist, as their records are read to find the owner.
void MainWindow::drawModuleAgain(QBaseModule* module)
{
    using namespace mainwindowtrees;

    if (!m_obx || !module || drawnBeyondItself(*module)) {
        drawTrees(0, 0);
        return;
    }
    // Its nodes among the titles' children, found through the index: those
    // of the module itself and of its I/Os.
    QList<long long> ids {idOf(module)};
    for (int i = 0; i < module->getNumberOfIo(); ++i) {
        if (QBaseIo* io = module->getIo(i))
            ids.append(idOf(io));
    }
    // A set, since an item found more than once must be deleted only once. The items are collected
    // first and deleted afterwards, so the lookups run on unchanged trees.
    QSet<QTreeWidgetItem*> own;
    for (MyTreeWidget* tree : {ui->outputTree, ui->inputTree}) {
        for (long long id : qAsConst(ids)) {
            for (QTreeWidgetItem* item : tree->findTreewidgetItemToUpdate(id)) {
                // Accepts direct children of a title only: the item has a parent and that parent
                // has none. Deeper nodes, for example the same I/O listed as a group member, are
                // kept.
                const QTreeWidgetItem* parent = item->parent();
                if (parent && !parent->parent() && ownerOf(item) == module)
                    own.insert(item);
            }
        }
    }
    for (QTreeWidgetItem* item : qAsConst(own))
        static_cast<MyTreeWidget*>(item->treeWidget())->deleteItem(item);
    // When the module's master is no longer checked this call draws nothing, and the module simply
    // stays out of the trees.
    drawAddedModule(module);
}

// To be called after the type has changed: the new type tells the title the group belongs under,
// and the old node is looked for under the other one.
void MainWindow::drawRetypedMemo(QMemoObj* memo)
{
    using namespace mainwindowtrees;

    MyTreeWidget* tree = ui->outputTree;
    QTreeWidgetItem* groups = tree->findTitleItem(MyTreeWidget::NodeTypeTitleGroups);
    QTreeWidgetItem* followerGroups = tree->findTitleItem(MyTreeWidget::NodeTypeTitleFollowerGroups);
    QTreeWidgetItem* followers = ui->inputTree->findTitleItem(MyTreeWidget::NodeTypeTitleFollowers);
    if (!m_obx || !memo || !groups || !followerGroups || !followers) {
        drawTrees(0, 0);
        return;
    }
    const bool follower = memo->getMemoType() == QMemoObj::MemoFollow;
    QTreeWidgetItem* from = follower ? groups : followerGroups;
    QTreeWidgetItem* to = follower ? followerGroups : groups;
    const long long id = idOf(memo);
    for (QTreeWidgetItem* item : tree->findTreewidgetItemToUpdate(id)) {
        const QNodeData* data = recordOf(item);
        long long shown = 0;
        // The parent test picks the group's own node, and the id test rejects a node that only
        // refers to the group. If the group was filtered out and has no node, the loop deletes
        // nothing.
        if (item->parent() == from && data && data->getData(&shown) && shown == id) {
            tree->deleteItem(item);
            break;
        }
    }

    TreeBuilder builder(*this, m_settings, m_pcActive, m_roomFilter);
    builder.useTitle(MyTreeWidget::NodeTypeTitleGroups, groups);
    builder.useTitle(MyTreeWidget::NodeTypeTitleFollowerGroups, followerGroups);
    if (m_roomFilter != 0)
        builder.setRoomIds(m_obx->getHouseLayoutRef().getAllRoomFloorIdList(int(m_roomFilter)));
    if (builder.inRoom(memo->getRoomId())) {
        // Its place: after the groups of its new title drawn before it.
        int at = 0;
        // Counts only groups that have a node under the new title, so type and room are both
        // tested. For groups A, C, D of the new type with C the changed one, at is 1.
        for (const QMemoObj* other : groupsInDrawOrder(*m_obx, m_settings.getSortMemos())) {
            if (other == memo)
                break;
            if (builder.inRoom(other->getRoomId()) && (other->getMemoType() == QMemoObj::MemoFollow) == follower)
                ++at;
        }
        // drawGroup appends, so the new node takes index count and is then moved to at. With A and
        // D present, count is 2 and the move from 2 to 1 gives A, C, D; when at equals count it
        // already stands right.
        const int count = to->childCount();
        drawGroup(builder, *this, memo);
        if (at < count)
            moveTrailingChildren(to, count, at);
    }

    // A follower's text tells whether it follows a follower group.
    QList<QTreeWidgetItem*> changed;
    // Runs even when the group's room is filtered out, because its followers can be visible in
    // other rooms. Only those whose follow item is this group are refreshed, in place.
    for (int i = 0; i < followers->childCount(); ++i) {
        QTreeWidgetItem* item = followers->child(i);
        const QNodeData* data = recordOf(item);
        QBaseIo* io = nullptr;
        if (data && data->getData(&io) && io->getFollowItem().getData() == memo)
            changed.append(item);
    }
    refreshItems(changed);
}

// Refreshes the existing nodes in place and adds or removes none, so a change that moves an I/O to
// another title needs a redraw.
void MainWindow::redrawNodesOf(const QList<QBaseIo*>& ios)
{
    for (QBaseIo* io : ios) {
        if (!io)
            continue;
        const long long id = mainwindowtrees::idOf(io);
        for (MyTreeWidget* tree : {ui->inputTree, ui->outputTree}) {
            for (QTreeWidgetItem* item : tree->findTreewidgetItemToUpdate(id)) {
                const QNodeData* data = mainwindowtrees::recordOf(item);
                long long shown = 0;
                // Only the nodes showing the I/O itself, not those acting on it.
                if (!data || !data->getData(&shown) || shown != id)
                    continue;
                refreshItems({item});
                // The refresh alone does not judge the sensor's configuration, so the warning is
                // worked out again for temperature nodes, in case a setting has changed.
                if (data->getNodeType() == QNodeData::NodeTempSensor)
                    checkNodeWarning(item);
            }
        }
    }
}

// Filters by room itself, so outputNode can call it for hidden outputs as well. Callers test
// getOnChangeStatus; getOnChangeEnabled must hold in addition before a node is made.
void MainWindow::displayOnChangeIo(QTreeWidgetItem* title, QBaseIo* io, QList<int> roomIds)
{
    if (!io || !title || !io->getOnChangeEnabled())
        return;
    if (m_roomFilter != 0 && !roomIds.contains(io->getRoomId()))
        return;
    auto* tree = static_cast<MyTreeWidget*>(title->treeWidget());
    // The three false arguments switch off live status, hexadecimal serials and local addresses
    // for the event's node, and the same is done for its links below.
    QTreeWidgetItem* item = tree->addChildNode(
        title, new QNodeData(mainwindowtrees::OnChangeNode, io, QNodeData::ExtraNone), QString(), false, false, false);
    item->setExpanded(io->isExpand());
    for (int i = 0; i < io->getNumberOfLink(); ++i) {
        if (QBaseLink* link = io->getLink(i))
            tree->addChildNode(item, new QNodeData(QNodeData::NodeLink, link, QNodeData::ExtraNone), QString(), false,
                               false, false);
    }
}

// Hands out a newly allocated record that the caller has to take over. Null means that the data
// shows no I/O, or that the I/O has no module.
QNodeData* MainWindow::getModuleNodeData(const QNodeData& data)
{
    QBaseIo* io = nullptr;
    if (data.getDataType() != QNodeData::DataIo || !data.getData(&io) || !io->getModule())
        return nullptr;
    return new QNodeData(io->getModule());
}

// Compares absolute addresses, not types. The casts make the order unsigned, so 0x80000001 comes
// after 0x00000001. Both pointers must be valid, which byAddress ensures by dropping null entries.
bool MainWindow::sortByModTypeLessThan(QBaseModule* first, QBaseModule* second)
{
    return quint32(first->getAbsoluteAdr()) < quint32(second->getAbsoluteAdr());
}

// ---- Refresh between redraws ------------------------------------------------

void MainWindow::refreshTrees()
{
    for (MyTreeWidget* tree : {ui->inputTree, ui->outputTree}) {
        // The batch has to be a named local: it lasts until the end of this tree's turn, whereas
        // an unnamed one would end at once.
        const MyTreeWidget::ItemBatch batch(*tree);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            refreshTreeItems(tree->topLevelItem(i));
    }
}

void MainWindow::refreshTreeItems(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Depth first: the children are refreshed before the item itself, and the whole subtree is
    // covered.
    for (int i = 0; i < item->childCount(); ++i)
        refreshTreeItems(item->child(i));
    MyTreeWidget::refreshNode(item, m_pcActive, m_settings.getSerialHexa(), m_settings.getShowLocaleAddress());
}

void MainWindow::refreshItems(const QList<QTreeWidgetItem*>& items)
{
    for (QTreeWidgetItem* item : items)
        MyTreeWidget::refreshNode(item, m_pcActive, m_settings.getSerialHexa(), m_settings.getShowLocaleAddress());
}

void MainWindow::cb_refreshNode(QNodeData::EnumDataType dataType, qintptr id)
{
    for (MyTreeWidget* tree : {ui->outputTree, ui->inputTree, ui->roomTree}) {
        // One item at most is refreshed in each tree, and the room tree is included here, unlike
        // in the two other overloads.
        if (QTreeWidgetItem* item = tree->findTreewidgetItem(dataType, id))
            refreshItems({item});
    }
}

void MainWindow::cb_refreshNode(MyAbstractObject::EnumAbstractType kind, qintptr id)
{
    QNodeData::EnumDataType dataType = QNodeData::DataNone;
    switch (kind) {
    case MyAbstractObject::AbstractIo:
        dataType = QNodeData::DataIo;
        break;
    case MyAbstractObject::AbstractVar:
        dataType = QNodeData::DataVariable;
        break;
    case MyAbstractObject::AbstractVarSys:
        dataType = QNodeData::DataSystemVariable;
        break;
    default:
        MY_LOG_REPEATS(QtDebugMsg, "mainwindowtrees cb refreshNode node handled in globalRefresh",
            QStringLiteral("cb_refreshNode node handled in globalRefresh "));
        return;
    }
    // These lists can hold several nodes for one object, so its follower, link or group nodes can
    // be refreshed together with its main one.
    const QList<QTreeWidgetItem*> outputs = ui->outputTree->findTreewidgetItemToUpdate(dataType, {id});
    const QList<QTreeWidgetItem*> inputs = ui->inputTree->findTreewidgetItemToUpdate(dataType, {id});

    // The tag number is set before the refresh below, so that the nodes are redrawn with the I/O
    // already tagged. A null result, when no node shows the I/O, is accepted by tagTriggeredInput.
    if (kind == MyAbstractObject::AbstractIo)
        tagTriggeredInput(mainwindowtrees::ioShownBy(outputs + inputs, id));
    refreshItems(outputs + inputs);

    if (!m_settings.getHighlightInput())
        return;
    // Searches from the end and stops at the first input of a highlighted type, so one push moves
    // the view once at most.
    for (auto it = inputs.crbegin(); it != inputs.crend(); ++it) {
        const QNodeData* data = mainwindowtrees::recordOf(*it);
        QBaseIo* io = nullptr;
        if (data && data->getDataType() == QNodeData::DataIo && data->getData(&io) && isHighlightedType(*io)) {
            jumpToTriggeredInput(*it);
            return;
        }
    }
}

void MainWindow::cb_refreshNode(QSharedPointer<MyStatusData> status, bool ignoreLedFollower)
{
    Q_UNUSED(ignoreLedFollower)
    if (!status || !m_obx)
        return;
    const quint32 address = status->getAdrAbsolue();
    // Ids are gathered first and refreshed at the end, after the I/Os have been tagged.
    QList<long long> objects;
    // A variable, system variable or clock: the one object the push names.
    const void* single = nullptr;
    const char* missing = nullptr;
    switch (status->getType()) {
    case QBaseIoDefs::TypeVarObj:
        // The mask keeps the low 24 bits as the offset: 0x12000034 becomes 0x34. The cast to
        // QBaseIo* comes before the conversion to a plain pointer, so that the id is taken from
        // that base as it is for other I/Os.
        single = static_cast<QBaseIo*>(m_obx->getVariableFromZv2Offset(address & 0x00FFFFFF));
        missing = "Variable not found";
        break;
    case QBaseIoDefs::TypeVarSysObj:
        single = static_cast<QBaseIo*>(m_obx->getVariableSysFromZv2Offset(address & 0x00FFFFFF));
        missing = "SysVar not found";
        break;
    case QBaseIoDefs::TypeHorlObj:
        // Clocks are looked up with the whole address, without the mask used for variables.
        single = m_obx->getClockFromAddress(address);
        missing = "Clock not found";
        break;
    // Scenes and temperature profiles have no node to refresh here, so the push ends without a log
    // entry.
    case QBaseIoDefs::TypeSceneObj:
    case QBaseIoDefs::TypeTempProfile:
        return;
    default: {
        QBaseModule* module = m_obx->getModuleFromAddress(address);
        if (!module) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowtrees module not found").noquote()
                << "module not found" << QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'));
            return;
        }
        // One push can carry several I/Os of the module; the first of each pair is the index
        // within the pushed type. An index the module does not have is skipped and the others are
        // still handled.
        for (const auto& pair : status->getIoStatusList()) {
            QBaseIo* io = module->getIo(status->getType(), pair.first);
            if (!io)
                continue;
            const long long id = mainwindowtrees::idOf(io);
            // Prepending means the I/O named last in the push is refreshed first.
            objects.prepend(id);
            tagTriggeredInput(io);
            // The type is not tested here because jumpToTriggeredInput does so itself. With
            // several inputs in one push the jump is made for each, and the last one handled stays
            // the current item.
            if (m_settings.getHighlightInput()) {
                const QList<QTreeWidgetItem*> items = ui->inputTree->findTreewidgetItemToUpdate(id);
                if (!items.isEmpty())
                    jumpToTriggeredInput(items.first());
            }
        }
        break;
    }
    }
    // Set only for the kinds that name a single object, so it also tells them from a module push,
    // whose ids are already in the list.
    if (missing) {
        if (!single) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowtrees line 931") << missing << address;
            return;
        }
        objects.append(mainwindowtrees::idOf(single));
    }
    // An object without a node, for example one outside the selected room, gives empty lists and
    // nothing happens.
    for (long long id : qAsConst(objects)) {
        refreshItems(ui->inputTree->findTreewidgetItemToUpdate(id));
        refreshItems(ui->outputTree->findTreewidgetItemToUpdate(id));
    }
}

bool MainWindow::isHighlightedType(const QBaseIo& io) const
{
    switch (io.getQBaseIoType()) {
    case QBaseIoDefs::TypeInputIo:
    case QBaseIoDefs::TypeIrIo:
    case QBaseIoDefs::TypeInputTriggerIo:
        return true;
    // Movement detectors count as highlighted unless the settings exclude them, which keeps
    // frequent movement from taking over the view.
    case QBaseIoDefs::TypeMovIo:
        return !m_settings.getExcludeDetector();
    default:
        return false;
    }
}

// Numbers inputs in the order they are first seen active, and only in tag mode while the PC is
// active. A null I/O is ignored.
void MainWindow::tagTriggeredInput(QBaseIo* io)
{
    if (!io || !m_tagMode || !m_pcActive)
        return;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeInputIo:
    case QBaseIoDefs::TypeIrIo:
    case QBaseIoDefs::TypeInputTriggerIo:
        break;
    case QBaseIoDefs::TypeMovIo:
        // The menu action is asked here, while isHighlightedType reads the setting, so tagging and
        // highlighting each follow their own source.
        if (ui->actionExclude_movement_detector->isChecked())
            return;
        break;
    default:
        return;
    }
    // An index below 1 means not tagged yet, so a later activation keeps the first number. The
    // counter is raised before use: at 4 the next input gets 5, and an inactive input does not use
    // up a number.
    if (io->getIconStatus() && io->getHoldLastActionIndex() < 1)
        io->setHoldLastActionIndex(++m_tagCounter);
}

// The item must belong to the input tree, as the scroll and the selection are made there. An item
// without a record, without an I/O or of another type is left alone.
void MainWindow::jumpToTriggeredInput(QTreeWidgetItem* item)
{
    const QNodeData* data = mainwindowtrees::recordOf(item);
    QBaseIo* io = nullptr;
    if (!data || !data->getData(&io) || !isHighlightedType(*io))
        return;
    // An item that is not selectable or enabled could not be selected below, so both flags are
    // added first. They are not taken away again afterwards.
    item->setFlags(item->flags() | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    ui->inputTree->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    ui->inputTree->setCurrentItem(item, 0, QItemSelectionModel::Select | QItemSelectionModel::Current);
}

// Sets or clears the warning look of one node and can be called repeatedly. It replaces the tool
// tip of any node whose record can be read, so a node with a tip of its own should not be passed
// in.
void MainWindow::checkNodeWarning(QTreeWidgetItem* item)
{
    const QNodeData* data = mainwindowtrees::recordOf(item);
    if (!data)
        return;
    QString text;
    // When the object cannot be read nothing is known about its state, so the node keeps the look
    // it had.
    if (!mainwindowtrees::warningOf(*data, text))
        return;
    if (text.isEmpty()) {
        // An empty brush removes the red set by an earlier check and gives the text its default
        // colour again.
        item->setForeground(0, QBrush());
    } else {
        item->setForeground(0, QBrush(QColor(QStringLiteral("red"))));
        // Opens the direct parent only, so a warning does not stay hidden in a closed title. The
        // parent is not closed again once the warning is gone.
        if (item->parent())
            item->parent()->setExpanded(true);
    }
    // Reached in both cases: an empty text also removes the tool tip of a warning that no longer
    // holds.
    item->setToolTip(0, text);
}
