#pragma once

#include "core/foundation/qnodedata.h"
#include "core/io/qbaseiodefs.h"

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QTreeWidget>
#include <QVector>

#include <functional>

class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QImage;
class QKeyEvent;
class QListWidget;
class QListWidgetItem;
class QMouseEvent;
class QShowEvent;

// The tree view of every project tree. Each item holds a tree-node record
// (role 257) that the widget owns, and an index from object id (the address of
// the model object a record points at) to the items showing that object lets a
// status push or an edit refresh exactly those items. The widget takes no
// decision about the model: its owner builds the records, places the nodes and
// answers the drag, drop and key signals.
class MyTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    // Title kinds (20 to 43, and 3, 9, 35, 37, 38 with an icon only) and the
    // categories of I/O types that choose the title an I/O goes under.
    enum NodeType : qint32 {
        NodeTypeNone = 0,
        NodeTypeOutput = 1,
        NodeTypeInput = 2,
        NodeTypeOutputList = 3,
        NodeTypeVariable = 6,
        NodeTypeClock = 7,
        NodeTypeScene = 9,
        NodeTypeTempSensor = 11,
        NodeTypeRemoteControl = 12,
        NodeTypeCamera = 13,
        NodeTypeLedIndicator = 14,
        NodeTypeSensor = 15,
        NodeTypeNotification = 17,
        NodeTypeDeviceStatus = 18,
        NodeTypePlaceholder = 19,
        NodeTypeTitleInputs = 20,
        NodeTypeTitleOutputs = 21,
        NodeTypeTitleGroups = 22,
        NodeTypeTitleVariables = 23,
        NodeTypeTitleClocks = 24,
        NodeTypeTitleAtmospheres = 25,
        NodeTypeTitleTempSensors = 26,
        NodeTypeTitleRemoteControls = 27,
        NodeTypeTitlePeriodics = 28,
        NodeTypeTitleZones = 29,
        NodeTypeTitleLedIndicators = 30,
        NodeTypeTitleSensors = 31,
        NodeTypeTitleInterfaceOutputs = 32,
        NodeTypeTitleFollowers = 33,
        NodeTypeTitleOnChange = 34,
        NodeTypeTitleConditions = 35,
        NodeTypeTitleSystemVariables = 36,
        NodeTypeTitleHouse = 37,
        NodeTypeTitleRoom = 38,
        NodeTypeTitleFollowerGroups = 39,
        NodeTypeTitleDimmers = 40,
        NodeTypeTitleInterfaceInputs = 41,
        NodeTypeTitleNotifications = 42,
        NodeTypeTitleMasters = 43,
    };
    Q_ENUM(NodeType)

    // The role of an item's record, a QNodeData* of the meta-type "QNodeData *".
    static constexpr int NodeDataRole = Qt::UserRole + 1;

    explicit MyTreeWidget(QWidget* parent = nullptr);
    ~MyTreeWidget() override;

    // How long a drag rests on an item before the item opens; tests shorten it.
    static int getHoverDelayMs() { return s_hoverDelayMs; }
    static void setHoverDelayMs(int ms) { s_hoverDelayMs = ms; }
    // Size of the picture a drag carries.
    static constexpr int dragPictureWidth = 186;
    static constexpr int dragPictureHeight = 20;

    // ---- Option flags ----
    void setUseLegacyToolTip(bool use) { m_useLegacyToolTip = use; }
    bool isUseLegacyToolTip() const { return m_useLegacyToolTip; }
    void allowMultiSelectionDrag(bool allow) { m_multiSelectionDragAllowed = allow; }
    bool isMultiSelectionDragAllowed() const { return m_multiSelectionDragAllowed; }
    void allowEmitMousePressEvent(bool allow) { m_emitMousePressEvent = allow; }
    bool isEmitMousePressEventAllowed() const { return m_emitMousePressEvent; }
    void blockDouleClickEvent(bool block) { m_doubleClickBlocked = block; }
    // True while double-clicks are blocked.
    bool isDouleClickEventAllowed() const { return m_doubleClickBlocked; }

    // ---- Nodes (the tree takes the record; the flags go to the refresh) ----
    QTreeWidgetItem* addRootNode(QNodeData* data, QString text, bool pcActive, bool serialHexa, bool localeAddress);
    QTreeWidgetItem* addChildNode(QTreeWidgetItem* parent, QNodeData* data, QString text, bool pcActive,
                                  bool serialHexa, bool localeAddress);
    // Indexes the item also under the object its group, link or regulation-link
    // record acts on, so a status change of that object finds the node.
    void fillZvPtrsFromItem(QTreeWidgetItem* item, const QNodeData& data);

    // An item with children goes with all its descendants, their records and
    // index entries.
    void deleteItem(QTreeWidgetItem* item);
    void deleteAllChildren(QTreeWidgetItem* item);
    void deleteAll();

    // ---- Finders (null or empty when nothing matches) ----
    QTreeWidgetItem* findTitleItem(const MyTreeWidget::NodeType& kind) const;
    // Depth first, each item's descendants before the item itself.
    QTreeWidgetItem* findTreewidgetItem(QNodeData::EnumNodeType nodeType, long long id);
    QTreeWidgetItem* findTreewidgetItem(QNodeData::EnumDataType dataType, long long id);
    QTreeWidgetItem* findTreewidgetItem(QNodeData::EnumExtraDataType extraType, long long extraId);
    // Every item before its children, expanded or not.
    QTreeWidgetItem* findItemWithData(QNodeData::EnumNodeType nodeType, long long id);
    QTreeWidgetItem* findItemWithQNodeData(const QNodeData* data);
    QTreeWidgetItem* findItemWithQNodeData(QNodeData* data);
    QTreeWidgetItem* findItemWithInnerDataOfQNodeData(const QNodeData* data);
    QTreeWidgetItem* findItemWithInnerDataOfQNodeData(QNodeData* data);
    // Through the index: the items entered under id, most recently added first.
    QList<QTreeWidgetItem*> findTreewidgetItemToUpdate(long long id);
    // How many entries the index holds, one per item and id it is found under.
    int indexEntryCount() const { return m_itemIndex.size(); }
    // The items showing, or acting on, an object of kind dataType (1 I/O, 3
    // group, 4 variable, 17 system variable) whose id is in ids.
    QList<QTreeWidgetItem*> findTreewidgetItemToUpdate(QNodeData::EnumDataType dataType, QList<long long> ids);

    // ---- Display ----
    static QString getTitleText(MyTreeWidget::NodeType kind);
    static QString getTitleIconName(MyTreeWidget::NodeType kind);
    static MyTreeWidget::NodeType getIoNodeType(const QBaseIoDefs::TypeIo& type);

    // Whether a record's node may show live values now (its master answers,
    // say). Asked for each node drawn or refreshed with live values; unset,
    // every node may. A node it refuses is drawn as without live values.
    using LiveRule = std::function<bool(const QNodeData&)>;
    void setLiveRule(LiveRule rule) { m_liveRule = std::move(rule); }
    bool showsLiveValues(const QNodeData& data) const { return !m_liveRule || m_liveRule(data); }

    static void refreshNode(QTreeWidgetItem* item, bool pcActive, bool serialHexa, bool localeAddress);
    // Every item, in one batch (see ItemBatch).
    void refresh(bool pcActive, bool serialHexa, bool localeAddress);

    // While a batch lives, the items' texts, icons, colours and flags may
    // change (never the tree's structure) without the view hearing of each:
    // at its end the tree is laid out, painted and its columns fitted once.
    class ItemBatch
    {
    public:
        explicit ItemBatch(MyTreeWidget& tree);
        ~ItemBatch();
        ItemBatch(const ItemBatch&) = delete;
        ItemBatch& operator=(const ItemBatch&) = delete;

    private:
        MyTreeWidget& m_tree;
        bool m_wasBlocked;
    };

    // The columns fit their contents, measured once per change of what the
    // tree shows (items added or removed, a branch opened or closed, a new
    // layout, size or font) in the next turn of the event loop; an item that
    // changes only widens its column when it needs more room, measuring that
    // item alone. A hidden tree measures nothing until it is shown.
    void fitColumnsToContents();

    static const QString getQNodeDataIconName(const QNodeData& data, const bool& withStatus);

    // Records of the object a group, link or regulation-link node depends on;
    // the empty record when there is none.
    static QNodeData extractOutputFromSpecialNodeForPcActive(const QNodeData& data);
    static QNodeData extractOutputFromLinkNode(const QNodeData& data);
    static QNodeData extractInputFromLinkNode(const QNodeData& data);

signals:
    void dragEnterSignal(QDragEnterEvent* event);
    void dragMoveSignal(QTreeWidgetItem* InputItem, QDragMoveEvent* event);
    void dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void tooltipRequested(const QPoint& pos, QTreeWidgetItem* item);
    void mousePressed(QMouseEvent* event);

public slots:
    // Opens the item a drag rests on; it stays the hovered item, so one pause
    // opens it once.
    void expandLastHoveredItem();

protected:
    // The widget reports and never decides: drags go to the owner, which
    // accepts or refuses them and performs the drop; keys go to the owner
    // first (Ctrl+Alt+F and Ctrl+Alt+U excepted) and get the standard handling
    // only when it leaves them ignored; a move with the left button held
    // starts a drag and never a drag-selection.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Without the legacy flag the owner shows the tooltips: the items' own
    // tooltip role is never shown and each move over the viewport is reported.
    bool viewportEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Every new layout, branch opened or closed, size or font reaches it.
    void updateGeometries() override;
    void showEvent(QShowEvent* event) override;

private:
    // The dragged item's icon and text on a transparent strip.
    static QImage dragPicture(const QTreeWidgetItem& item);

    static QNodeData* nodeDataOf(const QTreeWidgetItem* item);
    // The text, icon, colour and tooltip rule of the record's node type.
    static void applyNodeRule(QTreeWidgetItem* item, const QNodeData& data, bool pcActive, bool serialHexa,
                              bool localeAddress);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, QNodeData* data, const QString& text, bool pcActive,
                             bool serialHexa, bool localeAddress);
    // The whole columns measured in the next turn.
    void scheduleColumnFit();
    // Changed items measured in the next turn, each once.
    void noteChangedItems(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void adjustColumns();
    // Widens the columns that these items no longer fit in.
    void widenColumnsFor(const QSet<QPersistentModelIndex>& items);
    void indexItem(long long id, QTreeWidgetItem* item);
    void unindexItem(QTreeWidgetItem* item);
    // Deletes the record and the item; the item holds no children by then.
    void releaseItem(QTreeWidgetItem* item);

    QTreeWidgetItem* findChildrenItem(QTreeWidgetItem* item, QNodeData::EnumNodeType nodeType, long long id);
    QTreeWidgetItem* findChildrenItem(QTreeWidgetItem* item, QNodeData::EnumDataType dataType, long long id);
    QTreeWidgetItem* findChildrenItem(QTreeWidgetItem* item, QNodeData::EnumExtraDataType extraType, long long id);
    template<typename Match> QTreeWidgetItem* findChildFirst(QTreeWidgetItem* item, const Match& match);
    template<typename Match> QTreeWidgetItem* findParentFirst(const Match& match);
    QList<QTreeWidgetItem*> findChildItemsToUpdate(QTreeWidgetItem* item, QNodeData::EnumDataType dataType,
                                                   const QSet<long long>& ids);

    QPoint m_dragStartPosition;
    bool m_multiSelectionDragAllowed = true;
    bool m_doubleClickBlocked = false;
    bool m_emitMousePressEvent = false;
    bool m_useLegacyToolTip = false;
    QTreeWidgetItem* m_lastHoveredItem = nullptr;
    QTimer m_hoverTimer;
    static int s_hoverDelayMs;
    bool m_fitColumns = false;
    // The next geometry update follows the columns' own resize, not a change of what is shown.
    bool m_ownColumnResize = false;
    bool m_fitWhenShown = false;
    bool m_fitPending = false;
    QSet<QPersistentModelIndex> m_changedItems;
    QTimer m_columnFitTimer;
    // Several items per id, the newest found first.
    QMultiHash<long long, QTreeWidgetItem*> m_itemIndex;
    // The ids each indexed item was entered under, so removing an item's
    // entries does not scan the whole index.
    QHash<QTreeWidgetItem*, QList<long long>> m_itemIds;
    LiveRule m_liveRule;
};

// A line of a list widget showing the record as the trees do (its icon, and
// its text with absolute address and decimal serial number, without status).
// The record stays the caller's; null adds nothing.
QListWidgetItem* addListItem(QListWidget* list, QNodeData* data);
