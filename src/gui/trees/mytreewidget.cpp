/*
 * Implements a tree whose items carry heap-allocated records naming the program objects they show.
 * addNode() draws an item by the rule of its node type, puts it in the tree and indexes it by
 * object id; refreshNode() later runs the same rule again. An item may also be indexed under an
 * object its look depends on, so one changed object leads to all these items. Removal has to go
 * through deleteItem(), deleteAllChildren() or deleteAll(), which keep index, records and hover
 * pointer in step. The rest covers input, drags, searches and column widths.
 */
#include "gui/trees/mytreewidget.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/status/myclockstatus.h"
#include "gui/trees/treedisplayutils.h"
#include "gui/widgets/myiconcache.h"

#include <QApplication>
#include <QDebug>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <type_traits>

namespace MyTreeWidgetNodes {

// The address of an object is its id, so an id holds only while the object lives, and null gives
// 0. A base part can have another address than the whole object, which is why callers cast
// variables to QBaseIo* first.
long long idOf(const void* object)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(object));
}

// Stays 0 when the record has no object to give; addNode() then leaves the item out of the index.
long long idOf(const QNodeData& data)
{
    long long id = 0;
    data.getData(&id);
    return id;
}

// A group counts by its first member, the same choice firstMemberRecord() makes. No group gives 0.
long long firstMemberId(const QMemoObj* memo)
{
    return memo ? idOf(memo->getItem(0)) : 0;
}

// Both pointers refer to string literals, so rows can be copied and kept without any ownership.
struct TitleRow
{
    const char* text;
    const char* icon;
};

// Kinds with an icon but no text have a null text.
const QHash<int, TitleRow>& titleRows()
{
    // Keyed by the NodeType of a title. The texts stay untranslated here because the table is
    // built once, while getTitleText() translates at each call and so follows the current
    // language.
    static const QHash<int, TitleRow> rows = {
        {3, {nullptr, ":/Icons/OutputIco"}},
        {9, {nullptr, ":/Icons/SceneIco"}},
        {20, {QT_TRANSLATE_NOOP("MyTreeWidget", "Inputs"), ":/Icons/InputIco"}},
        {21, {QT_TRANSLATE_NOOP("MyTreeWidget", "Outputs"), ":/Icons/OutputIco"}},
        {22, {QT_TRANSLATE_NOOP("MyTreeWidget", "Groups"), ":/Icons/MemoOffIco"}},
        {23, {QT_TRANSLATE_NOOP("MyTreeWidget", "Variables"), ":/Icons/VarIcoOn"}},
        {24, {QT_TRANSLATE_NOOP("MyTreeWidget", "Clocks"), ":/Icons/HorlIco"}},
        {25, {QT_TRANSLATE_NOOP("MyTreeWidget", "Atmospheres"), ":/Icons/AmbIco"}},
        {26, {QT_TRANSLATE_NOOP("MyTreeWidget", "Temperature sensors"), ":/Icons/TempSensorTitleIco"}},
        {27, {QT_TRANSLATE_NOOP("MyTreeWidget", "Remote controlers"), ":/Icons/IrIcoOff"}},
        {28, {QT_TRANSLATE_NOOP("MyTreeWidget", "Periodic events"), ":/Icons/PeriodicIco"}},
        {29, {QT_TRANSLATE_NOOP("MyTreeWidget", "Temperature zones"), ":/Icons/ZoneIcoMenu"}},
        {30, {QT_TRANSLATE_NOOP("MyTreeWidget", "LED indicators"), ":/Icons/LedTitleIco"}},
        {31, {QT_TRANSLATE_NOOP("MyTreeWidget", "Sensors"), ":/Icons/SensorTitleIco"}},
        {32, {QT_TRANSLATE_NOOP("MyTreeWidget", "Interfaces Outputs"), ":/Icons/InterfaceTitleIco"}},
        {33, {QT_TRANSLATE_NOOP("MyTreeWidget", "Followers"), ":/Icons/FollowerIco"}},
        {34, {QT_TRANSLATE_NOOP("MyTreeWidget", "On-change events"), ":/Icons/OnChangeIco"}},
        {35, {nullptr, ":/Icons/ConditionIco"}},
        {36, {QT_TRANSLATE_NOOP("MyTreeWidget", "System variables"), ":/Icons/VarSysIco"}},
        {37, {nullptr, ":/Icons/MaisonIco"}},
        {38, {nullptr, ":/Icons/PieceIco"}},
        {39, {QT_TRANSLATE_NOOP("MyTreeWidget", "Groups for followers"), ":/Icons/FollowerIco"}},
        {40, {QT_TRANSLATE_NOOP("MyTreeWidget", "Dimmers"), ":/Icons/DimIco000"}},
        {41, {QT_TRANSLATE_NOOP("MyTreeWidget", "Interfaces Inputs"), ":/Icons/InterfaceTitleIco"}},
        {42, {QT_TRANSLATE_NOOP("MyTreeWidget", "Notifications"), ":/Icons/NotifTitleIco"}},
        {43, {QT_TRANSLATE_NOOP("MyTreeWidget", "Masters"), ":/Icons/Xjerv04"}},
    };
    return rows;
}

const QHash<int, MyTreeWidget::NodeType>& ioCategories()
{
    // Maps I/O type numbers to tree categories, for example 8 to NodeTypeTempSensor. A type that
    // is not listed gets NodeTypeNone from getIoNodeType().
    static const QHash<int, MyTreeWidget::NodeType> table = [] {
        QHash<int, MyTreeWidget::NodeType> categories;
        // insert() overwrites, so a type listed under two categories would end up in the later
        // one.
        const auto add = [&categories](std::initializer_list<int> types, MyTreeWidget::NodeType kind) {
            for (int type : types)
                categories.insert(type, kind);
        };
        add({1, 3, 5, 6, 7, 12, 13, 18, 19, 23, 25, 29, 31, 46, 52, 54}, MyTreeWidget::NodeTypeOutput);
        add({2, 4, 26, 27, 34, 40, 49, 53}, MyTreeWidget::NodeTypeInput);
        add({16}, MyTreeWidget::NodeTypeVariable);
        add({45}, MyTreeWidget::NodeTypeClock);
        add({44}, MyTreeWidget::NodeTypeScene);
        add({8}, MyTreeWidget::NodeTypeTempSensor);
        add({9}, MyTreeWidget::NodeTypeRemoteControl);
        add({14}, MyTreeWidget::NodeTypeCamera);
        add({10, 15, 20, 60}, MyTreeWidget::NodeTypeLedIndicator);
        add({21, 24, 36, 37, 38, 39, 41, 56, 57}, MyTreeWidget::NodeTypeSensor);
        add({61}, MyTreeWidget::NodeTypeNotification);
        add({55}, MyTreeWidget::NodeTypeDeviceStatus);
        add({11}, MyTreeWidget::NodeTypePlaceholder);
        return categories;
    }();
    return table;
}

// ---- Refresh ----------------------------------------------------------------------

// Icons by resource path, made once: building one from its path reads the
// resource each time, which made a whole-tree refresh cost milliseconds per
// hundred items.
QIcon nodeIcon(const QString& path)
{
    return MyIconCache::icon(path);
}

// Nothing when the item shows that icon already: Qt cannot compare two
// icons, so each set would tell the views that the item changed.
void setNodeIcon(QTreeWidgetItem* item, const QString& path)
{
    const QIcon icon = nodeIcon(path);
    // The keys can match because the cache hands out copies of one icon per path; two icons built
    // separately from the same path would have different keys.
    if (item->icon(0).cacheKey() != icon.cacheKey())
        item->setIcon(0, icon);
}

// Used for title kinds without an icon and for records whose object cannot be read.
const QString DefaultIcon = QStringLiteral(":/Icons/DefaultIco");

// A default palette takes the application's colours at the time of the call. A stored brush would
// keep the old colours after a palette change.
QBrush normalBrush()
{
    return QPalette().brush(QPalette::Active, QPalette::WindowText);
}

QBrush greyedBrush()
{
    return QPalette().brush(QPalette::Disabled, QPalette::WindowText);
}

QString masterOnlyText()
{
    return MyTreeWidget::tr("'Master Only' variable. No status or action available");
}

// Needs a variable, PC active mode and the master-only flag together. Null counts as not greyed,
// so callers can pass on an output that is not set or a cast that gave nothing.
bool isGreyed(const QVarObj* variable, bool pcActive)
{
    return variable && pcActive && variable->getMasterOnly();
}

// The foreground and tooltip of a node acting on a variable that may live only in the master.
void setMasterOnlyLook(QTreeWidgetItem* item, bool greyed)
{
    // Colour and tooltip are set in both cases, so a node that is no longer greyed loses the grey
    // and the explanation together.
    item->setForeground(0, greyed ? greyedBrush() : normalBrush());
    item->setToolTip(0, greyed ? masterOnlyText() : QString());
}

void logDisabledVariable(const QVarObj* variable)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreewidget Disable masterOnly var").noquote()
        << "Disable masterOnly var" << variable->getName(false);
}

// Variables (node type 13) show their address, system variables (29) and
// variable I/O nodes their name alone.
enum class VariableText { NameWithAddress, Name };

void refreshVariable(QTreeWidgetItem* item, const QVarObj* variable, VariableText form, bool logGreyed, bool pcActive,
                     bool serialHexa, bool localeAddress)
{
    const bool greyed = isGreyed(variable, pcActive);
    if (greyed && logGreyed)
        logDisabledVariable(variable);
    // A greyed variable is drawn as it would be outside PC active mode: its icon and name are
    // asked for without status.
    const bool status = greyed ? false : pcActive;
    setNodeIcon(item, variable->getNodeIcon(status));
    item->setText(0, form == VariableText::Name ? variable->getName(status)
                                                : variable->getNameWithAddress(status, serialHexa, localeAddress));
    setMasterOnlyLook(item, greyed);
}

// Nodes 13 and 29, and variable and system-variable I/O nodes: the record's
// I/O must be of the class V.
template<typename V>
void refreshVariableNode(QTreeWidgetItem* item, const QNodeData& data, const char* castWarning, VariableText form,
                         bool logGreyed, bool pcActive, bool serialHexa, bool localeAddress)
{
    QBaseIo* io = nullptr;
    if (!data.getData(&io)) {
        MY_LOG_REPEATS(QtCriticalMsg, "mytreewidget Unable to getBaseIoFromNode variable",
            QStringLiteral("Unable to getBaseIoFromNode"));
        return;
    }
    // V has to derive from QVarObj, since the result goes to refreshVariable(). An I/O of another
    // class is logged and the item keeps its look.
    const V* variable = dynamic_cast<const V*>(io);
    if (!variable) {
        MY_LOG_REPEATS(QtWarningMsg, "mytreewidget variable cast", QString::fromUtf8(castWarning));
        return;
    }
    refreshVariable(item, variable, form, logGreyed, pcActive, serialHexa, localeAddress);
}

// Links and regulation links: greyed while they act on a master-only variable.
template<typename Link>
void refreshLink(QTreeWidgetItem* item, const Link* link, qint32 outputKind, bool pcActive, bool serialHexa,
                 bool localeAddress)
{
    item->setText(0, link->getDescription(serialHexa, localeAddress));
    // Only output kinds 5 (variable) and 8 (system variable) can be greyed. The others get the
    // normal colour, which applyParentClockLook() may replace afterwards.
    if (outputKind != 5 && outputKind != 8) {
        setNodeIcon(item, link->getNodeIcon(pcActive));
        item->setForeground(0, normalBrush());
        return;
    }
    // The getter may give null here, as isGreyed() accepts it.
    const QVarObj* variable = outputKind == 5 ? link->getOutputVariable() : link->getOutputVarSys();
    const bool greyed = isGreyed(variable, pcActive);
    setNodeIcon(item, link->getNodeIcon(greyed ? false : pcActive));
    setMasterOnlyLook(item, greyed);
}

void refreshFollower(QTreeWidgetItem* item, const QNodeData& data, bool pcActive, bool serialHexa,
                     bool localeAddress)
{
    // After the branches below either variable or io is filled in: the two variable kinds are read
    // in their own class, anything else as a plain I/O. A failed read returns early, so a null
    // variable further down means that io can be used.
    QBaseIo* io = nullptr;
    const QVarObj* variable = nullptr;
    if (data.getDataType() == QNodeData::DataVariable) {
        QVarObj* read = nullptr;
        if (!data.getData(&read)) {
            MY_LOG_REPEATS(
                QtCriticalMsg, "mytreewidget Unable to get var data", QStringLiteral("Unable to get var data"));
            return;
        }
        variable = read;
    } else if (data.getDataType() == QNodeData::DataSystemVariable) {
        QVarSysObj* read = nullptr;
        if (!data.getData(&read)) {
            MY_LOG_REPEATS(
                QtCriticalMsg, "mytreewidget Unable to get varsys data", QStringLiteral("Unable to get varsys data"));
            return;
        }
        variable = read;
    } else if (!data.getData(&io)) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mytreewidget Unable to get follower data,")
            << "Unable to get follower data, data type" << int(data.getDataType());
        return;
    }
    if (!variable) {
        item->setText(0, io->getFollowDescription(serialHexa, localeAddress));
        setNodeIcon(item, io->getFollowIcon(pcActive));
        return;
    }
    const bool greyed = isGreyed(variable, pcActive);
    if (greyed)
        logDisabledVariable(variable);
    item->setText(0, variable->getFollowDescription(serialHexa, localeAddress));
    setNodeIcon(item, variable->getFollowIcon(greyed ? false : pcActive));
    setMasterOnlyLook(item, greyed);
}

void refreshIo(QTreeWidgetItem* item, const QNodeData& data, bool pcActive, bool serialHexa, bool localeAddress)
{
    QBaseIo* io = nullptr;
    if (!data.getData(&io)) {
        MY_LOG_REPEATS(
            QtCriticalMsg, "mytreewidget Unable to getBaseIoFromNode", QStringLiteral("Unable to getBaseIoFromNode"));
        return;
    }
    // The type the I/O announces picks the rule. Variables go to refreshVariableNode(), which
    // reads the record again and checks the real class.
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeVarObj:
        // The false keeps the log quiet about greyed variables; nodes of the variable types
        // themselves pass true.
        refreshVariableNode<QVarObj>(item, data, "Unable to convert QBaseIo to QVarObj", VariableText::Name, false,
                                     pcActive, serialHexa, localeAddress);
        return;
    case QBaseIoDefs::TypeVarSysObj:
        refreshVariableNode<QVarSysObj>(item, data, "Unable to convert QBaseIo to QVarSysObj", VariableText::Name,
                                        false, pcActive, serialHexa, localeAddress);
        return;
    // String inputs return here and so are not numbered by the code below.
    case QBaseIoDefs::TypeStringInputIo:
        setNodeIcon(item, io->getNodeIcon(pcActive));
        item->setText(0, io->getNameWithAddress(pcActive, serialHexa, localeAddress));
        return;
    default:
        break;
    }
    // In PC active mode the inputs are numbered in the order they are triggered.
    const int holdIndex = io->getHoldLastActionIndex();
    const QString text = io->getNameWithAddress(pcActive, serialHexa, localeAddress);
    // An index of 0 or less means that the input has no number, and the usual icon is used.
    if (holdIndex >= 1) {
        setNodeIcon(item, QStringLiteral(":/Icons/HandSelected"));
        // Index 3 on an input shown as "Door" gives "[03] Door", and 12 gives "[12] Door". Number
        // and name go in with one arg() call, so a "%1" inside a name stays as it is.
        item->setText(0, QStringLiteral("[%1] %2").arg(QStringLiteral("%1").arg(holdIndex, 2, 10, QLatin1Char('0')),
                                                       text));
    } else {
        setNodeIcon(item, io->getNodeIcon(pcActive));
        item->setText(0, text);
    }
}

void refreshGroupMember(QTreeWidgetItem* item, const QNodeData& data, bool pcActive, bool serialHexa,
                        bool localeAddress)
{
    QBaseIo* io = nullptr;
    if (!data.getData(&io)) {
        MY_LOG_REPEATS(QtCriticalMsg, "mytreewidget Unable to getMemoListFromNode",
            QStringLiteral("Unable to getMemoListFromNode"));
        return;
    }
    const QBaseIoDefs::TypeIo type = io->getQBaseIoType();
    if (type == QBaseIoDefs::TypeVarObj || type == QBaseIoDefs::TypeVarSysObj) {
        // A member announcing a variable type without being one is shown as not greyed.
        const auto* variable = type == QBaseIoDefs::TypeVarObj ? dynamic_cast<const QVarObj*>(io)
                                                                 : dynamic_cast<const QVarSysObj*>(io);
        const bool greyed = isGreyed(variable, pcActive);
        const bool status = greyed ? false : pcActive;
        // The icon and name come from the I/O itself, so they can be drawn even when the cast
        // above gave null.
        setNodeIcon(item, io->getNodeIcon(status));
        item->setText(0, io->getIoName(status));
        setMasterOnlyLook(item, greyed);
        return;
    }
    setNodeIcon(item, io->getNodeIcon(pcActive));
    // The false asks for the name without status, also in PC active mode, while the icon above
    // does follow the mode.
    item->setText(0, io->getNameWithAddress(false, serialHexa, localeAddress));
    item->setForeground(0, normalBrush());
}

// In PC active mode a disabled clock greys itself and the links it triggers.
bool isGreyedClock(const QHorlObj* clock, bool pcActive)
{
    return pcActive && !clock->getClockStatus().getEnable();
}

void refreshClock(QTreeWidgetItem* item, const QNodeData& data, bool pcActive)
{
    QHorlObj* clock = nullptr;
    if (!data.getData(&clock)) {
        MY_LOG_REPEATS(
            QtCriticalMsg, "mytreewidget Unable to horloge from node", QStringLiteral("Unable to horloge from node"));
        return;
    }
    setNodeIcon(item, TreeDisplayUtils::getClockIconPathFromType(clock->getType()));
    item->setText(0, TreeDisplayUtils::getNodeName(clock, pcActive));
    const QBrush brush = isGreyedClock(clock, pcActive) ? greyedBrush() : normalBrush();
    item->setForeground(0, brush);
    // The direct children take the clock's colour too, so refreshing the clock alone is enough to
    // repaint its links.
    for (int i = 0; i < item->childCount(); ++i)
        item->child(i)->setForeground(0, brush);
}

// Reads the record's object of class T, or logs the critical line and gives null.
template<typename T>
T* objectOf(const QNodeData& data, const char* failure)
{
    // Starts as null and is given back as null on failure, the one result callers have to test.
    T* object = nullptr;
    if (!data.getData(&object)) {
        MY_LOG_REPEATS(QtCriticalMsg, "mytreewidget object of a node missing", QString::fromUtf8(failure));
        return nullptr;
    }
    return object;
}

// The icon and text of nodes that show an object's icon with status and its name.
template<typename T>
void refreshNamedObject(QTreeWidgetItem* item, const QNodeData& data, const char* failure, bool pcActive)
{
    if (T* object = objectOf<T>(data, failure)) {
        setNodeIcon(item, object->getNodeIcon(pcActive));
        item->setText(0, object->getName());
    }
}

// ---- Related records --------------------------------------------------------------

QNodeData ioRecord(QBaseIo* io)
{
    // Needs an I/O that is not null, as the node type is worked out from the type it reports.
    return QNodeData(QNodeData::getNodeTypeFromIoType(io->getQBaseIoType()), io, QNodeData::ExtraNone);
}

QNodeData firstMemberRecord(const QMemoObj* memo)
{
    return QNodeData(memo->getItem(0));
}

// The output a link or regulation link depends on in PC active mode; a group
// stands for its first member.
template<typename Link>
QNodeData statusOutputOf(const Link* link)
{
    // The first output that is set wins, and the specific getters are asked before the plain I/O.
    // A link with none of the four gives an empty record, which adds nothing to the index.
    if (QVarSysObj* varSys = link->getOutputVarSys())
        return QNodeData(varSys);
    if (QVarObj* variable = link->getOutputVariable())
        return QNodeData(variable);
    if (QMemoObj* memo = link->getOutputMemo())
        return firstMemberRecord(memo);
    if (QBaseIo* io = link->getOutputIo())
        return QNodeData(io);
    return QNodeData();
}

// The record of a link's or regulation link's output as it is shown itself;
// only links reach scenes, zones and notifications.
template<typename Link>
QNodeData outputRecordOf(const Link* link)
{
    // Unlike statusOutputOf(), this gives a group as itself and not as its first member.
    if (QVarSysObj* varSys = link->getOutputVarSys())
        return QNodeData(varSys);
    if (QVarObj* variable = link->getOutputVariable())
        return QNodeData(variable);
    if (QMemoObj* memo = link->getOutputMemo())
        return QNodeData(memo);
    // Compiled for QBaseLink alone, so the class of regulation links does not need these getters.
    if constexpr (std::is_same_v<Link, QBaseLink>) {
        if (QAmbScene* scene = link->getOutputAmbScene())
            return QNodeData(scene);
        if (QZoneObj* zone = link->getOutputZone())
            return QNodeData(zone);
        if (MyCloudNotificationObj* notification = link->getCloudNotifOutput())
            return QNodeData(notification);
    }
    // ioRecord() also works out the node type, so the record can be treated like that of the I/O's
    // own node.
    if (QBaseIo* io = link->getOutputIo())
        return ioRecord(io);
    return QNodeData();
}

// A whole-tree refresh reaches a clock's links after the clock, and their
// own rule would undo the clock's greyed look.
void applyParentClockLook(QTreeWidgetItem* item, const QNodeData* parentRecord, bool pcActive)
{
    // Adds grey but does not take it away: the normal colour is the business of the node's own
    // rule, which has to run before this. No parent record, or a parent that is not a clock,
    // changes nothing.
    QHorlObj* clock = nullptr;
    if (parentRecord && parentRecord->getNodeType() == QNodeData::NodeClock && parentRecord->getData(&clock)
        && isGreyedClock(clock, pcActive))
        item->setForeground(0, greyedBrush());
}

} // namespace MyTreeWidgetNodes

using namespace MyTreeWidgetNodes;

// How long a drag has to rest on an item before the item opens. One value serves all trees and is
// read each time the timer starts.
int MyTreeWidget::s_hoverDelayMs = 1000;

MyTreeWidget::MyTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    setAcceptDrops(true);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_hoverTimer.setSingleShot(true);
    connect(&m_hoverTimer, &QTimer::timeout, this, &MyTreeWidget::expandLastHoveredItem);
    m_columnFitTimer.setSingleShot(true);
    // With an interval of 0 the fit runs when control returns to the event loop, so a burst of
    // changes leads to one fit.
    m_columnFitTimer.setInterval(0);
    connect(&m_columnFitTimer, &QTimer::timeout, this, &MyTreeWidget::adjustColumns);
}

MyTreeWidget::~MyTreeWidget()
{
    // The base class would delete the items but not the records, which the items hold as bare
    // pointers.
    deleteAll();
}

// ---- Records and index --------------------------------------------------------------

QNodeData* MyTreeWidget::nodeDataOf(const QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    // Gives null for a null item and for an item without a record, so item->parent() of a
    // top-level item can be passed in directly.
    const QVariant value = item->data(0, NodeDataRole);
    return value.canConvert<QNodeData*>() ? value.value<QNodeData*>() : nullptr;
}

void MyTreeWidget::indexItem(long long id, QTreeWidgetItem* item)
{
    // The two maps mirror each other: one leads from an id to its items, the other from an item to
    // the ids it was entered under. Without the second, removing an item would mean searching the
    // whole index.
    m_itemIndex.insert(id, item);
    m_itemIds[item].append(id);
}

void MyTreeWidget::unindexItem(QTreeWidgetItem* item)
{
    // An item that was not indexed gives an empty list, and nothing more happens.
    const QList<long long> ids = m_itemIds.take(item);
    for (long long id : ids)
        m_itemIndex.remove(id, item);
}

// Frees one item and its record. Its children have to be released first: the item's destructor
// would delete them but leave their records and index entries behind.
void MyTreeWidget::releaseItem(QTreeWidgetItem* item)
{
    // The hover timer must not expand a freed item.
    if (item == m_lastHoveredItem)
        m_lastHoveredItem = nullptr;
    // The item goes last, since it is the key into the index and the way to its record.
    unindexItem(item);
    delete nodeDataOf(item);
    delete item;
}

QTreeWidgetItem* MyTreeWidget::addNode(QTreeWidgetItem* parent, QNodeData* data, const QString& text, bool pcActive,
                                       bool serialHexa, bool localeAddress)
{
    // The 0 is the item type, not a parent; the item stays outside the tree for now.
    auto* item = new QTreeWidgetItem(0);
    item->setText(0, text);
    // From here on the record belongs to the item and releaseItem() deletes it. The caller must
    // not delete it or give the same one to a second node.
    item->setData(0, NodeDataRole, QVariant::fromValue(data));
    // Shown before it joins the tree: in a tree, each change of an item is
    // announced to the views, and a drawing sets text and icon of thousands.
    const bool mode = pcActive;
    // The node's own rule gets live mode only if the tree shows live values for this record. The
    // mode as passed in is kept aside for the parent clock, which is judged by its own record.
    pcActive = pcActive && data && showsLiveValues(*data);
    if (data)
        applyNodeRule(item, *data, pcActive, serialHexa, localeAddress);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    const long long id = data ? idOf(*data) : 0;
    // An id of 0 means that there is no object, and so nothing whose change could lead to this
    // item.
    if (id != 0) {
        indexItem(id, item);
        if (parent)
            fillZvPtrsFromItem(item, *data);
    }
    if (data) {
        // The clock's look follows the clock's own live status.
        const QNodeData* parentRecord = nodeDataOf(item->parent());
        // Has to wait until the item has joined its parent, because item->parent() is null before
        // that. It also has to follow applyNodeRule(), which sets the link's own colour.
        applyParentClockLook(item, parentRecord,
                             mode && parentRecord && parentRecord->getNodeType() == QNodeData::NodeClock
                                 && showsLiveValues(*parentRecord));
    }
    return item;
}

QTreeWidgetItem* MyTreeWidget::addRootNode(QNodeData* data, QString text, bool pcActive, bool serialHexa,
                                           bool localeAddress)
{
    return addNode(nullptr, data, text, pcActive, serialHexa, localeAddress);
}

QTreeWidgetItem* MyTreeWidget::addChildNode(QTreeWidgetItem* parent, QNodeData* data, QString text, bool pcActive,
                                            bool serialHexa, bool localeAddress)
{
    if (!parent)
        return addRootNode(data, text, pcActive, serialHexa, localeAddress);
    return addNode(parent, data, text, pcActive, serialHexa, localeAddress);
}

void MyTreeWidget::fillZvPtrsFromItem(QTreeWidgetItem* item, const QNodeData& data)
{
    // Gives the item a second index entry. A link that switches a lamp is found under the link's
    // id and also under the lamp's, so a change of the lamp reaches both the lamp's node and the
    // link's. Node types without such an output give an invalid record and stay with one entry.
    const QNodeData output = extractOutputFromSpecialNodeForPcActive(data);
    if (item && output.isValid())
        indexItem(idOf(output), item);
}

void MyTreeWidget::deleteItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Done while the item is still in the tree, since the view finds the widget through the item's
    // index.
    removeItemWidget(item, 0);
    // The descendants go with the item: left indexed, a later status push
    // would reach items already freed.
    deleteAllChildren(item);
    // The item need not be taken out first: the destructor of a QTreeWidgetItem removes it from
    // its parent or from the top level.
    releaseItem(item);
}

void MyTreeWidget::deleteAllChildren(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Taking the whole list at once detaches the children before any of them is freed, so the loop
    // does not walk a list that changes under it.
    const QList<QTreeWidgetItem*> children = item->takeChildren();
    for (QTreeWidgetItem* child : children) {
        deleteAllChildren(child);
        releaseItem(child);
    }
}

void MyTreeWidget::deleteAll()
{
    // Row 0 each time, because the remaining items move up after each take.
    while (topLevelItemCount() > 0) {
        QTreeWidgetItem* top = takeTopLevelItem(0);
        deleteAllChildren(top);
        releaseItem(top);
    }
    // An entry left over here would point to a freed item and be handed out by the next search.
    m_itemIndex.clear();
    m_itemIds.clear();
    m_lastHoveredItem = nullptr;
    clear();
}

void MyTreeWidget::expandLastHoveredItem()
{
    MY_LOG_REPEATS(QtDebugMsg, "mytreewidget Timer ended", QStringLiteral("Timer ended"));
    // Null when the item was released while the timer was running, as releaseItem() clears the
    // pointer but lets the timer go on.
    if (m_lastHoveredItem)
        m_lastHoveredItem->setExpanded(true);
}

// ---- Mouse, keys, drags and tooltips ------------------------------------------------

void MyTreeWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    // A press on empty ground drops both the current item and the selection, two things Qt keeps
    // apart.
    if (!indexAt(pos).isValid()) {
        setCurrentItem(nullptr);
        clearSelection();
    }
    // mouseMoveEvent() measures the drag distance from this point and drags the item found here,
    // not the one the pointer has reached by then.
    if (event->button() == Qt::LeftButton)
        m_dragStartPosition = pos;
    // Sent before the standard handling, so for a press on an item the receiver still sees the
    // selection as it was.
    if (m_emitMousePressEvent)
        emit mousePressed(event);
    QTreeWidget::mousePressEvent(event);
}

void MyTreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Press and release share this signal; the event's type tells them apart.
    if (m_emitMousePressEvent)
        emit mousePressed(event);
    QTreeWidget::mouseReleaseEvent(event);
}

void MyTreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Blocked, the event gets no standard handling: no expansion and no
    // double-click signals.
    if (m_doubleClickBlocked)
        return;
    QTreeWidget::mouseDoubleClickEvent(event);
}

QImage MyTreeWidget::dragPicture(const QTreeWidgetItem& item)
{
    QImage picture(dragPictureWidth, dragPictureHeight, QImage::Format_ARGB32_Premultiplied);
    // A new image has undefined pixels, so it is cleared before anything is drawn on it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(QRect(0, 0, 16, 16), item.icon(0).pixmap(16, 16, QIcon::Normal, QIcon::Off));
    // The icon takes the first 16 pixels, then come 4 pixels of space, and the text has the
    // stretch from 20 to 190.
    painter.drawText(QRect(20, 0, 170, 20), item.text(0));
    return picture;
}

void MyTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The base class is not called from this method, so Qt's own drag start and its selection by
    // dragging do not take part.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (!dragEnabled() || (event->pos() - m_dragStartPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    QTreeWidgetItem* item = itemAt(m_dragStartPosition);
    if (!item || !(item->flags() & Qt::ItemIsDragEnabled))
        return;
    QTreeWidget* tree = item->treeWidget();
    if (!tree)
        return;
    // Two or more selected items stop the drag unless the tree allows it. Even when allowed,
    // dropEvent() passes on one source item.
    if (tree->selectedItems().size() >= 2 && !m_multiSelectionDragAllowed)
        return;
    // dropEvent() takes the current item of the source tree, so dragging any other item would drop
    // the wrong one.
    if (tree->currentItem() != item)
        return;

    // The payload stays empty: a receiver takes the source tree's current item.
    auto* drag = new QDrag(this);
    drag->setMimeData(new QMimeData);
    drag->setPixmap(QPixmap::fromImage(dragPicture(*item)));
    // The framework deletes the drag once it is over.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void MyTreeWidget::keyPressEvent(QKeyEvent* event)
{
    // Compares the whole modifier set: with Shift held as well, the key goes the normal way.
    const bool ctrlAlt = event->modifiers() == (Qt::ControlModifier | Qt::AltModifier);
    // F closes all branches and U opens them. Neither shortcut is announced through
    // keyPressSignal.
    if (ctrlAlt && (event->key() == Qt::Key_F || event->key() == Qt::Key_U)) {
        if (event->key() == Qt::Key_F)
            collapseAll();
        else
            expandAll();
        event->accept();
        QTreeWidget::keyPressEvent(event);
        return;
    }
    // A key event starts out accepted, so a slot that does not use the key has to call ignore();
    // otherwise the standard handling below is skipped. MySearchTreeWidget follows this rule for
    // keys other than "/".
    emit keyPressSignal(event, currentItem());
    if (event->isAccepted())
        return;
    QTreeWidget::keyPressEvent(event);
}

bool MyTreeWidget::viewportEvent(QEvent* event)
{
    // Without the legacy tooltips, Qt's tooltip event ends here, and mouse moves are reported
    // instead so that the receiver can show a tooltip of its own.
    if (!m_useLegacyToolTip) {
        if (event->type() == QEvent::ToolTip) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            // The item is null over empty ground. Moves without a pressed button arrive only if
            // the viewport tracks the mouse.
            emit tooltipRequested(move->globalPos(), itemAt(move->pos()));
        }
    }
    return QTreeWidget::viewportEvent(event);
}

// Does not accept the event itself. The receiver of the signal decides, and Qt sends moves and
// drops only after the enter event has been accepted.
void MyTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags of this program: a drag carries no data of its own.
    if (qobject_cast<QWidget*>(event->source()))
        emit dragEnterSignal(event);
}

void MyTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    QTreeWidgetItem* item = itemAt(event->pos());
    // The timer restarts only when the item under the pointer changes. Small moves within one item
    // therefore do not put off its opening, while passing on to another item starts the wait
    // afresh.
    if (acceptDrops() && item != m_lastHoveredItem) {
        m_lastHoveredItem = item;
        if (item)
            m_hoverTimer.start(s_hoverDelayMs);
        else
            m_hoverTimer.stop();
    }
    emit dragMoveSignal(item, event);
}

void MyTreeWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event)
    m_lastHoveredItem = nullptr;
    m_hoverTimer.stop();
}

void MyTreeWidget::dropEvent(QDropEvent* event)
{
    QTreeWidgetItem* destItem = itemAt(event->pos());
    // A drag from another program has no source widget and is ignored, as in dragEnterEvent().
    auto* source = qobject_cast<QWidget*>(event->source());
    if (!source)
        return;
    // A source widget that is not a tree gives a null source item; the signal is still sent.
    auto* sourceTree = qobject_cast<QTreeWidget*>(source);
    QTreeWidgetItem* sourceItem = sourceTree ? sourceTree->currentItem() : nullptr;
    // The hover ends before the signal, so the timer cannot open an item if the receiver runs an
    // event loop, for instance for a dialog.
    m_lastHoveredItem = nullptr;
    m_hoverTimer.stop();
    emit dragDropSignal(event, sourceItem, destItem);
}

// ---- Finders ------------------------------------------------------------------------

QTreeWidgetItem* MyTreeWidget::findTitleItem(const MyTreeWidget::NodeType& kind) const
{
    // Titles are looked for at the top level alone. They have node type 1 and keep their kind as a
    // signed char in the extra data.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        const QNodeData* data = nodeDataOf(top);
        signed char title = 0;
        if (data && data->getNodeType() == 1 && data->getExtraData(title) && title == kind)
            return top;
    }
    return nullptr;
}

// Visits children before the item itself, so a match deep in a branch wins over a matching
// ancestor. The item must not be null; items without a record are passed over, but their children
// are still searched.
template<typename Match>
QTreeWidgetItem* MyTreeWidget::findChildFirst(QTreeWidgetItem* item, const Match& match)
{
    for (int i = 0; i < item->childCount(); ++i) {
        if (QTreeWidgetItem* found = findChildFirst(item->child(i), match))
            return found;
    }
    const QNodeData* data = nodeDataOf(item);
    return data && match(*data) ? item : nullptr;
}

QTreeWidgetItem* MyTreeWidget::findChildrenItem(QTreeWidgetItem* item, QNodeData::EnumNodeType nodeType, long long id)
{
    // Type and id are both needed, as one object can stand behind nodes of different types.
    return findChildFirst(item, [nodeType, id](const QNodeData& data) {
        return data.getNodeType() == nodeType && idOf(data) == id;
    });
}

QTreeWidgetItem* MyTreeWidget::findChildrenItem(QTreeWidgetItem* item, QNodeData::EnumDataType dataType, long long id)
{
    return findChildFirst(item, [dataType, id](const QNodeData& data) {
        return data.getDataType() == dataType && idOf(data) == id;
    });
}

QTreeWidgetItem* MyTreeWidget::findChildrenItem(QTreeWidgetItem* item, QNodeData::EnumExtraDataType extraType,
                                                long long id)
{
    // Compares the extra data and not the record's object. Extra data that cannot be read as a
    // number is no match.
    return findChildFirst(item, [extraType, id](const QNodeData& data) {
        long long extraId = 0;
        return data.getNodeExtraType() == extraType && data.getExtraData(extraId) && extraId == id;
    });
}

// Top-level items are searched in order, each with its children first. When both a parent and a
// descendant match, findItemWithData() gives the parent and this method the descendant.
QTreeWidgetItem* MyTreeWidget::findTreewidgetItem(QNodeData::EnumNodeType nodeType, long long id)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (QTreeWidgetItem* found = findChildrenItem(topLevelItem(i), nodeType, id))
            return found;
    }
    return nullptr;
}

QTreeWidgetItem* MyTreeWidget::findTreewidgetItem(QNodeData::EnumDataType dataType, long long id)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (QTreeWidgetItem* found = findChildrenItem(topLevelItem(i), dataType, id))
            return found;
    }
    return nullptr;
}

QTreeWidgetItem* MyTreeWidget::findTreewidgetItem(QNodeData::EnumExtraDataType extraType, long long extraId)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (QTreeWidgetItem* found = findChildrenItem(topLevelItem(i), extraType, extraId))
            return found;
    }
    return nullptr;
}

// The iterator meets a parent before its children and also visits closed and hidden branches.
// Items without a record are passed over.
template<typename Match>
QTreeWidgetItem* MyTreeWidget::findParentFirst(const Match& match)
{
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        const QNodeData* data = nodeDataOf(*it);
        if (data && match(*data))
            return *it;
    }
    return nullptr;
}

QTreeWidgetItem* MyTreeWidget::findItemWithData(QNodeData::EnumNodeType nodeType, long long id)
{
    // Records without an object share the id 0, so a search for it would give an arbitrary one of
    // them.
    if (id == 0)
        return nullptr;
    return findParentFirst([nodeType, id](const QNodeData& data) {
        return data.getNodeType() == nodeType && idOf(data) == id;
    });
}

QTreeWidgetItem* MyTreeWidget::findItemWithQNodeData(const QNodeData* data)
{
    if (!data)
        return nullptr;
    return findParentFirst([data](const QNodeData& other) { return other == *data; });
}

QTreeWidgetItem* MyTreeWidget::findItemWithQNodeData(QNodeData* data)
{
    // The cast picks the overload for const; without it this method would call itself without end.
    return findItemWithQNodeData(static_cast<const QNodeData*>(data));
}

QTreeWidgetItem* MyTreeWidget::findItemWithInnerDataOfQNodeData(const QNodeData* data)
{
    if (!data)
        return nullptr;
    return findParentFirst([data](const QNodeData& other) { return other.deepCompare(*data); });
}

QTreeWidgetItem* MyTreeWidget::findItemWithInnerDataOfQNodeData(QNodeData* data)
{
    return findItemWithInnerDataOfQNodeData(static_cast<const QNodeData*>(data));
}

QList<QTreeWidgetItem*> MyTreeWidget::findTreewidgetItemToUpdate(long long id)
{
    // Answered from the index without walking the tree. The list holds the items that show the
    // object and those entered for it by fillZvPtrsFromItem(), in no promised order.
    return m_itemIndex.values(id);
}

// Walks the tree instead of using the index, because here the data type decides which output of a
// link is compared.
QList<QTreeWidgetItem*> MyTreeWidget::findTreewidgetItemToUpdate(QNodeData::EnumDataType dataType,
                                                                 QList<long long> ids)
{
    // The set is built once so that testing an id does not mean searching the list at each item.
    const QSet<long long> idSet(ids.cbegin(), ids.cend());
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < topLevelItemCount(); ++i)
        items += findChildItemsToUpdate(topLevelItem(i), dataType, idSet);
    return items;
}

QList<QTreeWidgetItem*> MyTreeWidget::findChildItemsToUpdate(QTreeWidgetItem* item, QNodeData::EnumDataType dataType,
                                                             const QSet<long long>& ids)
{
    QList<QTreeWidgetItem*> items;
    // Results of the children go first; the test for duplicates at the end relies on this order.
    for (int i = 0; i < item->childCount(); ++i)
        items += findChildItemsToUpdate(item->child(i), dataType, ids);

    const QNodeData* data = nodeDataOf(item);
    if (!data)
        return items;
    // These two carry the object the node depends on out of the switch, where it is tested once
    // for all cases. The node's own object is tested inside the first case.
    bool selected = false;
    long long id = 0;
    switch (data->getDataType()) {
    case QNodeData::DataIo:
    case QNodeData::DataVariable:
    case QNodeData::DataSystemVariable: {
        if (ids.contains(idOf(*data)))
            items.append(item);
        QBaseIo* io = nullptr;
        // Node type 24 is the follower that refreshFollower() draws. Other I/O nodes are done
        // after the test of their own id.
        if (data->getNodeType() != 24 || !data->getData(&io))
            break;
        // A follower also changes with the object it follows.
        const MyAbstractObject followed = io->getFollowItem();
        // A followed group counts by its first member. If there is no group, nothing is selected
        // and id 0 is not looked up.
        if (followed.getType() == MyAbstractObject::AbstractFollowMemo) {
            const QMemoObj* memo = followed.getMemoData();
            selected = memo != nullptr;
            id = firstMemberId(memo);
        } else {
            selected = true;
            id = idOf(followed.getIoData());
        }
        break;
    }
    case QNodeData::DataMemo: {
        QMemoObj* memo = nullptr;
        selected = data->getData(&memo);
        id = firstMemberId(memo);
        break;
    }
    case QNodeData::DataLink: {
        QBaseLink* link = nullptr;
        if (!data->getData(&link))
            break;
        selected = true;
        // The data type asked for chooses the output to compare. An output that is not set gives
        // 0, which matches only if the caller passed 0. A type without a branch is logged and
        // leaves the link out.
        if (dataType == QNodeData::DataVariable)
            id = idOf(static_cast<QBaseIo*>(link->getOutputVariable()));
        else if (dataType == QNodeData::DataSystemVariable)
            id = idOf(static_cast<QBaseIo*>(link->getOutputVarSys()));
        else if (dataType == QNodeData::DataIo)
            id = idOf(link->getOutputIo());
        else {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytreewidget Type of IO not handled")
                << "Type of IO not handled" << int(dataType);
            selected = false;
        }
        break;
    }
    case QNodeData::DataRegulationLink: {
        QRegulationLink* link = nullptr;
        if (!data->getData(&link))
            break;
        selected = true;
        // Here the group's own id is compared, unlike the DataMemo case above, which uses the
        // first member.
        if (dataType == QNodeData::DataMemo)
            id = idOf(link->getOutputMemo());
        else if (dataType == QNodeData::DataIo)
            id = idOf(link->getOutputIo());
        else if (dataType == QNodeData::DataVariable)
            id = idOf(static_cast<QBaseIo*>(link->getOutputVariable()));
        else if (dataType == QNodeData::DataSystemVariable)
            id = idOf(static_cast<QBaseIo*>(link->getOutputVarSys()));
        else {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytreewidget Type of IO not handled")
                << "Type of IO not handled" << int(dataType);
            selected = false;
        }
        break;
    }
    default:
        break;
    }
    // An item already added for its own id is the last entry, as its children came before it.
    // Looking at that entry is therefore enough to keep a follower from being listed twice when
    // both its own object and the followed one are in the set.
    if (selected && ids.contains(id) && (items.isEmpty() || items.constLast() != item))
        items.append(item);
    return items;
}

// ---- Display ------------------------------------------------------------------------

QString MyTreeWidget::getTitleText(MyTreeWidget::NodeType kind)
{
    const TitleRow row = titleRows().value(kind, TitleRow{nullptr, nullptr});
    // Kinds without a text, and kinds not in the table, both give an empty string.
    return row.text ? tr(row.text) : QString();
}

QString MyTreeWidget::getTitleIconName(MyTreeWidget::NodeType kind)
{
    const TitleRow row = titleRows().value(kind, TitleRow{nullptr, nullptr});
    // A path is given for any kind, so callers need no test for an empty one.
    return row.icon ? QString::fromLatin1(row.icon) : DefaultIcon;
}

MyTreeWidget::NodeType MyTreeWidget::getIoNodeType(const QBaseIoDefs::TypeIo& type)
{
    return ioCategories().value(type, NodeTypeNone);
}

void MyTreeWidget::refresh(bool pcActive, bool serialHexa, bool localeAddress)
{
    // Lasts until the end of the method, so the walk below sets texts and icons without a signal
    // for each, and the view is laid out once at the end.
    const ItemBatch batch(*this);
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        refreshNode(*it, pcActive, serialHexa, localeAddress);
}

// While signals are blocked the view learns nothing from the model, so a batch may change items
// but must not add or remove any. The earlier state is kept so that batches can be nested.
MyTreeWidget::ItemBatch::ItemBatch(MyTreeWidget& tree)
    : m_tree(tree)
    , m_wasBlocked(tree.model()->blockSignals(true))
{
}

MyTreeWidget::ItemBatch::~ItemBatch()
{
    m_tree.model()->blockSignals(m_wasBlocked);
    // True for a batch inside another one: the signals are still blocked, and the outer batch
    // brings the view up to date.
    if (m_wasBlocked)
        return;
    // The rows are laid out again (their heights may have changed), and a
    // tree that fits its columns measures them after the layout.
    m_tree.scheduleDelayedItemsLayout();
    m_tree.viewport()->update();
}

// ---- Columns ------------------------------------------------------------------------

namespace MyTreeWidgetColumns {

// Whether a change of these roles may change how wide an item is (no roles: any).
bool mayChangeWidth(const QVector<int>& roles)
{
    if (roles.isEmpty())
        return true;
    // One role that affects the size is enough. Changes of colour or tooltip alone, such as
    // greying a node makes, fall to the default and cause no fit.
    for (int role : roles) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::DecorationRole:
        case Qt::FontRole:
        case Qt::SizeHintRole:
        case Qt::CheckStateRole:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace MyTreeWidgetColumns

void MyTreeWidget::fitColumnsToContents()
{
    // A second call would connect the signals again, and each change would then be handled twice.
    if (m_fitColumns)
        return;
    m_fitColumns = true;
    // Fixed keeps the user and Qt from changing the widths, while the resize calls made by this
    // class still work.
    header()->setSectionResizeMode(QHeaderView::Fixed);
    connect(model(), &QAbstractItemModel::dataChanged, this, &MyTreeWidget::noteChangedItems);
    connect(model(), &QAbstractItemModel::headerDataChanged, this, &MyTreeWidget::scheduleColumnFit);
    scheduleColumnFit();
}

void MyTreeWidget::updateGeometries()
{
    QTreeWidget::updateGeometries();
    // A width set by adjustColumns() makes the view come back here. The flag lets that one call
    // pass without scheduling a further fit.
    if (m_ownColumnResize)
        m_ownColumnResize = false;
    else
        scheduleColumnFit();
}

void MyTreeWidget::showEvent(QShowEvent* event)
{
    QTreeWidget::showEvent(event);
    // Changes made while the tree was hidden were not measured, so one full fit makes up for them.
    if (m_fitWhenShown) {
        m_fitWhenShown = false;
        scheduleColumnFit();
    }
}

void MyTreeWidget::scheduleColumnFit()
{
    if (!m_fitColumns)
        return;
    // Does nothing until fitColumnsToContents() has been called. A full fit covers single items as
    // well, so those noted so far are dropped.
    m_fitPending = true;
    m_changedItems.clear();
    m_columnFitTimer.start();
}

void MyTreeWidget::noteChangedItems(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                    const QVector<int>& roles)
{
    if (m_fitPending || !MyTreeWidgetColumns::mayChangeWidth(roles))
        return;
    // Nothing is measured while the tree is hidden; showEvent() picks this flag up.
    if (!isVisible()) {
        m_fitWhenShown = true;
        return;
    }
    const QModelIndex parent = topLeft.parent();
    // A range that is invalid or spans two parents cannot be walked by row and column, so the
    // whole tree is measured instead.
    if (!topLeft.isValid() || !bottomRight.isValid() || bottomRight.parent() != parent) {
        scheduleColumnFit();
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        // The indexes are kept as persistent ones because rows may move or go before the timer
        // fires. An index whose row was removed turns invalid and is skipped later.
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
            m_changedItems.insert(QPersistentModelIndex(model()->index(row, column, parent)));
    }
    // A timer already running will take these items along.
    if (!m_columnFitTimer.isActive())
        m_columnFitTimer.start();
}

void MyTreeWidget::adjustColumns()
{
    // The tree may have been hidden after the timer was started. Open work is then carried over to
    // the next showing and not lost.
    if (!isVisible()) {
        m_fitWhenShown = m_fitPending || !m_changedItems.isEmpty();
        m_fitPending = false;
        m_changedItems.clear();
        return;
    }
    QHeaderView* columns = header();
    // Kept to find out below whether the fit really changed a width.
    QList<int> before;
    for (int column = 0; column < columns->count(); ++column)
        before.append(columns->sectionSize(column));
    // A full fit can narrow a column, while the fit for single items can only widen it. A column
    // that became too wide thus shrinks at the next full fit.
    if (m_fitPending)
        columns->resizeSections(QHeaderView::ResizeToContents);
    else
        widenColumnsFor(m_changedItems);
    m_fitPending = false;
    m_changedItems.clear();
    // Set only if some width differs, since only then does updateGeometries() follow from the fit.
    // Set without a change, the flag would swallow the next call that has another cause. The loop
    // ends at the first difference.
    for (int column = 0; column < columns->count() && !m_ownColumnResize; ++column)
        m_ownColumnResize = columns->sectionSize(column) != before.value(column);
}

void MyTreeWidget::widenColumnsFor(const QSet<QPersistentModelIndex>& items)
{
    QHeaderView* columns = header();
    const QStyleOptionViewItem option = viewOptions();
    for (const QPersistentModelIndex& item : items) {
        // Leaves out items removed since they were noted and columns that are not shown.
        if (!item.isValid() || columns->isSectionHidden(item.column()))
            continue;
        // Inside a closed branch nothing is shown, and the fit measures nothing.
        bool shown = !isRowHidden(item.row(), item.parent());
        // Counts the ancestors on the way up to the root. The climb ends early at a closed or
        // hidden one, and the item is then skipped.
        int depth = 0;
        for (QModelIndex up = item.parent(); up.isValid() && shown; up = up.parent(), ++depth)
            shown = isExpanded(up) && !isRowHidden(up.row(), up.parent());
        if (!shown)
            continue;
        const QModelIndex index = item;
        int width = itemDelegate(index)->sizeHint(option, index).width();
        // The column with the branches needs room for the indentation too. An item with two
        // ancestors, in a tree with root decoration and an indentation of 20, gets (2 + 1) * 20 =
        // 60 pixels on top of its own width.
        if (index.column() == treePosition())
            width += (depth + (rootIsDecorated() ? 1 : 0)) * indentation();
        width = std::min(width, columns->maximumSectionSize());
        // Widens only: another item may need the present width, and this method does not look at
        // the others.
        if (width > columns->sectionSize(index.column()))
            columns->resizeSection(index.column(), width);
    }
}

void MyTreeWidget::refreshNode(QTreeWidgetItem* item, bool pcActive, bool serialHexa, bool localeAddress)
{
    const QNodeData* record = nodeDataOf(item);
    if (!record)
        return;
    // Null when the item is in no tree or in a plain QTreeWidget. There is then no
    // showsLiveValues() to ask, and the mode is used as passed in.
    const auto* tree = qobject_cast<const MyTreeWidget*>(item->treeWidget());
    const QNodeData* parentRecord = nodeDataOf(item->parent());
    // The clock's look follows the clock's own live status.
    const bool parentLive = pcActive && parentRecord && parentRecord->getNodeType() == QNodeData::NodeClock
        && (!tree || tree->showsLiveValues(*parentRecord));
    // Comes after parentLive, which needs the mode as passed in: a link without live values can
    // hang under a clock that has them.
    if (pcActive && tree)
        pcActive = tree->showsLiveValues(*record);
    applyNodeRule(item, *record, pcActive, serialHexa, localeAddress);
    // Comes after the rule, which may just have set the link's normal colour.
    applyParentClockLook(item, parentRecord, parentLive);
}

// Draws one item by the type of its record, for addNode() as well as refreshNode(). The item may
// not be in a tree yet, so nothing here can rely on its parent. When an object cannot be read, the
// failure is logged and the item keeps its look.
void MyTreeWidget::applyNodeRule(QTreeWidgetItem* item, const QNodeData& data, bool pcActive, bool serialHexa,
                                 bool localeAddress)
{
    switch (data.getNodeType()) {
    // These types are logged and left as they are.
    case QNodeData::NodeNone:
    case 18:
    case QNodeData::NodeCondition:
    case 25:
    case 27:
    case QNodeData::NodeCamera:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytreewidget This node is not supposed to be")
            << "This node is not supposed to be refreshed" << data.getNodeType();
        return;
    // A title keeps the text it was created with; only its icon is worked out from its kind.
    case 1: {
        signed char kind = 0;
        if (data.getExtraData(kind))
            setNodeIcon(item, getTitleIconName(NodeType(kind)));
        return;
    }
    case QNodeData::NodeModule:
        if (QBaseModule* module = objectOf<QBaseModule>(data, "Unable to getModuleFromNode")) {
            setNodeIcon(item, module->getNodeIcon());
            item->setText(0, module->getModuleNameWithAdr(serialHexa, localeAddress));
        }
        return;
    case QNodeData::NodeMemo:
        // The member count follows the name: a group "Kitchen" with 4 members reads "Kitchen {4}".
        if (QMemoObj* memo = objectOf<QMemoObj>(data, "Unable to getMemoFromNode")) {
            setNodeIcon(item, memo->getNodeIcon(pcActive));
            item->setText(0, QStringLiteral("%1 {%2}").arg(memo->getName(), QString::number(memo->getItemCount())));
        }
        return;
    case QNodeData::NodeFollowMemo:
        // A followed group shows its name without the member count.
        refreshNamedObject<QMemoObj>(item, data, "Unable to getMemoFromNode", pcActive);
        return;
    case QNodeData::NodeIoName7:
    case QNodeData::NodeIoName8:
        refreshGroupMember(item, data, pcActive, serialHexa, localeAddress);
        return;
    case QNodeData::NodeScene:
        refreshNamedObject<QAmbScene>(item, data, "Unable to getAmbSceneFromNode", pcActive);
        return;
    case QNodeData::NodeAmbGroup:
        refreshNamedObject<QAmbGroupObj>(item, data, "Unable to getAmbGroupFromNode", pcActive);
        return;
    case QNodeData::NodeVariable:
        // The true has greyed variables logged, in contrast to variables shown through
        // refreshIo().
        refreshVariableNode<QVarObj>(item, data, "Unable to convert QBaseIo to QVarObj",
                                     VariableText::NameWithAddress, true, pcActive, serialHexa, localeAddress);
        return;
    case QNodeData::NodeSystemVariable:
        refreshVariableNode<QVarSysObj>(item, data, "Unable to convert QBaseIo to QVarSysObj", VariableText::Name,
                                        true, pcActive, serialHexa, localeAddress);
        return;
    case QNodeData::NodeClock:
        refreshClock(item, data, pcActive);
        return;
    case QNodeData::NodeLink:
        if (QBaseLink* link = objectOf<QBaseLink>(data, "Unable to getLinkFromNode"))
            refreshLink(item, link, link->getOutputObjectType(), pcActive, serialHexa, localeAddress);
        return;
    case QNodeData::NodeRegulationLink:
        // The two link classes name the getter of the output kind differently, so the kind is read
        // here and passed to the shared template.
        if (QRegulationLink* link = objectOf<QRegulationLink>(data, "Unable to getLinkFromNode"))
            refreshLink(item, link, link->getOutputTypeObject(), pcActive, serialHexa, localeAddress);
        return;
    case QNodeData::NodePeriodic:
        if (QPeriodicObj* periodic = objectOf<QPeriodicObj>(data, "Unable to get periodic data")) {
            setNodeIcon(item, periodic->getNodeIcon(pcActive));
            item->setText(0, periodic->getNodeDescription());
        }
        return;
    case QNodeData::NodeZone:
        refreshNamedObject<QZoneObj>(item, data, "Unable to getZoneFromNode", pcActive);
        return;
    case QNodeData::NodeIoName21:
        if (QBaseIo* io = objectOf<QBaseIo>(data, "Unable to getBaseIoFromNode")) {
            setNodeIcon(item, io->getNodeIcon(pcActive));
            item->setText(0, io->getNameWithAddress(pcActive, serialHexa, localeAddress));
        }
        return;
    case 23:
        if (MyRoomObject* room = objectOf<MyRoomObject>(data, "Unable to get room/ floor data")) {
            setNodeIcon(item, room->getIcon());
            item->setText(0, room->getName());
        }
        return;
    case 24:
        refreshFollower(item, data, pcActive, serialHexa, localeAddress);
        return;
    // The name is held as a string in the extra data; there is no object to read.
    case 30: {
        QString house;
        if (data.getExtraData(house)) {
            setNodeIcon(item, getTitleIconName(NodeTypeTitleHouse));
            item->setText(0, house);
        }
        return;
    }
    case QNodeData::NodeCloudNotification:
        if (auto* notification =
                objectOf<MyCloudNotificationObj>(data, "Unable to get NodeCloudNotification from node")) {
            setNodeIcon(item, notification->getNodeIcon());
            item->setText(0, notification->getName());
        }
        return;
    case QNodeData::NodeInput:
    case QNodeData::NodeOutput:
    case QNodeData::NodeTempSensor:
    case QNodeData::NodeIrInput:
    case QNodeData::NodeIo:
    case 26:
    case QNodeData::NodeDeviceStatus:
        refreshIo(item, data, pcActive, serialHexa, localeAddress);
        return;
    // Other types stay as addNode() received them, without a log line.
    default:
        return;
    }
}

// Gives the path alone and touches no item, so it also serves list widgets. The status flag is
// used as passed in, without the greying of master-only variables. Types without a case, such as
// regulation links, are logged and get the default icon.
const QString MyTreeWidget::getQNodeDataIconName(const QNodeData& data, const bool& withStatus)
{
    switch (data.getNodeType()) {
    case 1: {
        signed char kind = 0;
        return data.getExtraData(kind) ? getTitleIconName(NodeType(kind)) : DefaultIcon;
    }
    case QNodeData::NodeModule: {
        QBaseModule* module = nullptr;
        return data.getData(&module) ? module->getNodeIcon() : DefaultIcon;
    }
    case QNodeData::NodeInput:
    case QNodeData::NodeOutput:
    case QNodeData::NodeIoName7:
    case QNodeData::NodeIoName8:
    case QNodeData::NodeTempSensor:
    case QNodeData::NodeIrInput:
    case QNodeData::NodeIo:
    case QNodeData::NodeIoName21:
    case QNodeData::NodeVariable:
    case QNodeData::NodeSystemVariable: {
        QBaseIo* io = nullptr;
        return data.getData(&io) ? io->getNodeIcon(withStatus) : DefaultIcon;
    }
    case QNodeData::NodeMemo:
    case QNodeData::NodeFollowMemo: {
        QMemoObj* memo = nullptr;
        return data.getData(&memo) ? memo->getNodeIcon(withStatus) : DefaultIcon;
    }
    case QNodeData::NodeScene: {
        QAmbScene* scene = nullptr;
        return data.getData(&scene) ? scene->getNodeIcon(withStatus) : DefaultIcon;
    }
    case QNodeData::NodeAmbGroup: {
        QAmbGroupObj* group = nullptr;
        return data.getData(&group) ? group->getNodeIcon(withStatus) : DefaultIcon;
    }
    case QNodeData::NodeClock: {
        QHorlObj* clock = nullptr;
        return data.getData(&clock) ? TreeDisplayUtils::getClockIconPathFromType(clock->getType()) : DefaultIcon;
    }
    case QNodeData::NodeLink: {
        QBaseLink* link = nullptr;
        // A link that cannot be read gets the output icon and not the default one.
        return data.getData(&link) ? link->getNodeIcon(withStatus) : QStringLiteral(":/Icons/OutputIco");
    }
    case QNodeData::NodePeriodic: {
        QPeriodicObj* periodic = nullptr;
        return data.getData(&periodic) ? periodic->getNodeIcon(withStatus) : DefaultIcon;
    }
    case QNodeData::NodeZone: {
        QZoneObj* zone = nullptr;
        return data.getData(&zone) ? zone->getNodeIcon(withStatus) : DefaultIcon;
    }
    case QNodeData::NodeCloudNotification: {
        if (data.getDataType() != QNodeData::DataCloudNotification)
            return DefaultIcon;
        MyCloudNotificationObj* notification = nullptr;
        return data.getData(&notification) ? notification->getNodeIcon() : DefaultIcon;
    }
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytreewidget NoteType of QNodeData not")
            << "NoteType of QNodeData not handled" << data.getNodeType();
        return DefaultIcon;
    }
}

// Gives the object a node's look depends on besides its own, used as the second index key. Groups,
// links and regulation links have one; other types give an empty record.
QNodeData MyTreeWidget::extractOutputFromSpecialNodeForPcActive(const QNodeData& data)
{
    if (!data.isValid())
        return QNodeData();
    switch (data.getNodeType()) {
    case QNodeData::NodeMemo:
    case QNodeData::NodeFollowMemo: {
        QMemoObj* memo = nullptr;
        // An empty group has no first member to depend on, so it gets no second entry.
        if (!data.getData(&memo) || memo->getItemCount() == 0)
            return QNodeData();
        return firstMemberRecord(memo);
    }
    case QNodeData::NodeLink: {
        QBaseLink* link = nullptr;
        return data.getData(&link) ? statusOutputOf(link) : QNodeData();
    }
    case QNodeData::NodeRegulationLink: {
        QRegulationLink* link = nullptr;
        return data.getData(&link) ? statusOutputOf(link) : QNodeData();
    }
    default:
        return QNodeData();
    }
}

// Gives what a link acts on, with a group as itself. Records that are no link or regulation link
// give an empty one.
QNodeData MyTreeWidget::extractOutputFromLinkNode(const QNodeData& data)
{
    if (!data.isValid())
        return QNodeData();
    if (data.getNodeType() == QNodeData::NodeRegulationLink) {
        QRegulationLink* link = nullptr;
        return data.getData(&link) ? outputRecordOf(link) : QNodeData();
    }
    if (data.getNodeType() == QNodeData::NodeLink) {
        QBaseLink* link = nullptr;
        return data.getData(&link) ? outputRecordOf(link) : QNodeData();
    }
    return QNodeData();
}

QNodeData MyTreeWidget::extractInputFromLinkNode(const QNodeData& data)
{
    if (!data.isValid())
        return QNodeData();
    if (data.getNodeType() == QNodeData::NodeLink) {
        QBaseLink* link = nullptr;
        if (!data.getData(&link))
            return QNodeData();
        // The I/O is tried first, then the clock, then the periodic object; the first one set is
        // the input.
        if (QBaseIo* io = link->getInput())
            return ioRecord(io);
        if (QHorlObj* clock = link->getInputHorloge())
            return QNodeData(clock);
        if (QPeriodicObj* periodic = link->getInputPeriodic())
            return QNodeData(periodic);
        return QNodeData();
    }
    if (data.getNodeType() == QNodeData::NodeRegulationLink) {
        QRegulationLink* link = nullptr;
        if (data.getData(&link) && link->getInput())
            return ioRecord(link->getInput());
    }
    return QNodeData();
}

// Shows a record in a list as the tree would, without status. The item holds a bare pointer and
// does not delete it, so the record has to outlive the item and be freed elsewhere.
QListWidgetItem* addListItem(QListWidget* list, QNodeData* data)
{
    if (!data)
        return nullptr;
    // Creating the item with the list as parent appends it at once; the 0 is the item type.
    auto* item = new QListWidgetItem(list, 0);
    item->setData(MyTreeWidget::NodeDataRole, QVariant::fromValue(data));
    item->setData(Qt::DecorationRole, nodeIcon(MyTreeWidget::getQNodeDataIconName(*data, false)));
    item->setData(Qt::DisplayRole, data->getNodeText(false, false, false));
    return item;
}
