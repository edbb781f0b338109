/*
 * Runs a where-used search and draws the gathered lists as a two-level tree of titles and their
 * entries. Both performSearch overloads let m_search do the gathering and call drawTrees only on
 * success, so a failed search leaves the previous tree standing. Items refer to heap-allocated
 * QNodeData records by pointer; the tree's records are freed by clearTree, except m_nodeData,
 * which the form owns and hangs into each new tree. Clicks pass such a record on through
 * selectedLink.
 */
#include "app/search/mysearchform.h"

#include "ui_mysearchform.h"

#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qzoneobj.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/myiconcache.h"

#include <QIcon>
#include <QPalette>
#include <QSet>

namespace MySearchFormDrawing {

// Node type of the root and of the section titles.
constexpr qint32 TitleNode = 1;

// I/O types of ioWithLinks shown under "Links" as an input, not as an
// on-change event.
bool isInputLike(QBaseIoDefs::TypeIo type)
{
    // Decides between two sections for an I/O that has links: type 4 is in the list and goes under
    // "Links", type 5 is not and goes under "On-change events".
    switch (int(type)) {
    case 2: case 4: case 9: case 21: case 24: case 26: case 27: case 34: case 36:
    case 37: case 38: case 39: case 40: case 41: case 49: case 51: case 53:
        return true;
    default:
        return false;
    }
}

QNodeData* titleRecord(MyTreeWidget::NodeType kind)
{
    // Titles share one node type, by which the click handler recognises them; which title it is
    // goes into the extra data as a signed char.
    auto* record = new QNodeData(TitleNode, QNodeData::ExtraChar);
    record->setExtraData(static_cast<signed char>(kind));
    return record;
}

// The item stores only the pointer and does not own the record: deleting an item leaves its record
// alive, so clearTree has to free it separately. An empty icon name gives an item without an icon.
QTreeWidgetItem* newItem(const QString& text, const QString& icon, QNodeData* record)
{
    auto* item = new QTreeWidgetItem(0);
    item->setText(0, text);
    if (!icon.isEmpty())
        item->setIcon(0, MyIconCache::icon(icon));
    item->setData(0, MyTreeWidget::NodeDataRole, QVariant::fromValue(record));
    return item;
}

// kind is kept in the record, while iconKind only picks the icon. They differ for the slave
// sensors, which use the icon of the temperature sensors.
QTreeWidgetItem* newSection(const QString& text, MyTreeWidget::NodeType kind, MyTreeWidget::NodeType iconKind)
{
    return newItem(text, MyTreeWidget::getTitleIconName(iconKind), titleRecord(kind));
}

// Hands each object of the list to add once, in list order: repeats (the
// same pointer again) and null entries are skipped.
template<typename List, typename Add> void addOnce(const List& list, Add add)
{
    // The set grows only when a pointer is new, so comparing its size before and after detects
    // repeats. A list of a, null, a, b hands on a and then b.
    QSet<const void*> shown;
    for (auto* object : list) {
        const int before = shown.size();
        shown.insert(object);
        if (object && shown.size() != before)
            add(object);
    }
}

void addLink(QTreeWidgetItem* section, QBaseLink* link)
{
    section->addChild(newItem(link->getDescription(false, false), link->getNodeIcon(false), new QNodeData(link)));
}

void addIo(QTreeWidgetItem* section, QBaseIo* io, QNodeData* record)
{
    section->addChild(newItem(io->getIoName(), io->getNodeIcon(false), record));
}

template<typename Object> void addNamed(QTreeWidgetItem* section, Object* object)
{
    section->addChild(newItem(object->getName(), object->getNodeIcon(false), new QNodeData(object)));
}

} // namespace MySearchFormDrawing

MySearchForm::MySearchForm(QWidget* parent, const QNodeData* node, const MyObxManager* manager,
                           Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui_MySearchForm)
    , m_search(manager)
{
    // A copy, so the form does not depend on how long the caller's node lives.
    m_nodeData = new QNodeData();
    *m_nodeData = *node;
    // Has to come before the search, since a successful search draws into the tree widget at once.
    ui->setupUi(this);
    closeWhenNotSearched(performSearch(nullptr, true), flags);
}

MySearchForm::MySearchForm(QWidget* parent, const QBaseLinkDefs::EnumCommand& command, const MyObxManager* manager,
                           Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui_MySearchForm)
    , m_search(manager)
{
    // Stored so that later searches can fall back on it. m_nodeData stays null in a form built
    // this way.
    m_search.setLinkAction(command);
    ui->setupUi(this);
    closeWhenNotSearched(performSearch(command, true), flags);
}

MySearchForm::~MySearchForm()
{
    // Has to run before the two deletes: it walks the tree widget and compares each record with
    // m_nodeData.
    clearTree();
    delete m_nodeData;
    delete ui;
}

// Called from the constructors, before the caller can show the form. A direct close would be
// undone by the later show, so the close is queued.
void MySearchForm::closeWhenNotSearched(bool searched, Qt::WindowFlags flags)
{
    // Embedded (no flags), the owner decides from getIsValidSearch().
    if (!searched && flags != Qt::WindowFlags())
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool MySearchForm::performSearch(const QNodeData* node, bool clear)
{
    // Without a node and without a copy this is a command form, and CMDNOACTION makes the other
    // overload search for the stored command.
    if (!node && !m_nodeData)
        return performSearch(QBaseLinkDefs::CMDNOACTION, clear);
    // A node passed in is used for this search only; m_nodeData is not replaced and remains the
    // node drawn below the root.
    if (!m_search.searchNode(node ? *node : *m_nodeData, clear))
        return false;
    drawTrees();
    return true;
}

bool MySearchForm::performSearch(const QBaseLinkDefs::EnumCommand& command, bool clear)
{
    if (!m_search.searchCommand(command, clear))
        return false;
    drawTrees();
    return true;
}

void MySearchForm::setButtonBoxVisible(const bool& visible)
{
    ui->buttonBoxOk->setVisible(visible);
}

void MySearchForm::on_treeWidget_itemClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (!item)
        return;
    // The room or house and the section titles hold TitleNode records, so a click on them emits
    // nothing.
    auto* record = item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
    if (record && record->getNodeType() != MySearchFormDrawing::TitleNode)
        emit selectedLink(record);
}

void MySearchForm::clearTree()
{
    QTreeWidget* tree = ui->treeWidget;
    const auto release = [this](QTreeWidgetItem* item) {
        auto* record = item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
        // The form's copy is spared because getNodeData hands it out and the next drawing uses it
        // again.
        if (record != m_nodeData)
            delete record;
        delete item;
    };
    // Titles and their entries are the only two levels, so one inner loop reaches every item.
    // Deleting a top-level item also removes it from the tree, so topLevelItem(0) moves on to the
    // next one until it returns null.
    while (QTreeWidgetItem* top = tree->topLevelItem(0)) {
        while (QTreeWidgetItem* child = top->takeChild(0))
            release(child);
        release(top);
    }
}

void MySearchForm::drawTrees()
{
    using namespace MySearchFormDrawing;
    using Kind = MyTreeWidget::NodeType;
    clearTree();

    QTreeWidgetItem* root;
    if (MyRoomObject* room = m_search.getRoom())
        root = newItem(room->getName(), room->getIcon(), titleRecord(Kind::NodeTypeTitleRoom));
    else
        root = newItem(tr("House"), QStringLiteral(":/Icons/MaisonIco"), titleRecord(Kind::NodeTypeTitleRoom));
    if (m_nodeData)
        root->addChild(newItem(m_nodeData->getNodeText(false, false, false),
                               MyTreeWidget::getQNodeDataIconName(*m_nodeData, false), m_nodeData));

    // The sections are filled while still outside the tree and attached at the end, when their
    // child count decides where they go.
    QTreeWidgetItem* groups = newSection(tr("Groups"), Kind::NodeTypeTitleGroups, Kind::NodeTypeTitleGroups);
    QTreeWidgetItem* followerGroups = newSection(tr("Groups for followers"), Kind::NodeTypeTitleFollowerGroups,
                                                 Kind::NodeTypeTitleFollowerGroups);
    addOnce(m_search.getMemos(), [&](QMemoObj* memo) {
        addNamed(memo->getMemoType() == QMemoObj::MemoFollow ? followerGroups : groups, memo);
    });
    QTreeWidgetItem* zones = newSection(tr("Temperature zones"), Kind::NodeTypeTitleZones, Kind::NodeTypeTitleZones);
    addOnce(m_search.getZones(), [&](QZoneObj* zone) { addNamed(zones, zone); });
    QTreeWidgetItem* atmospheres =
        newSection(tr("Atmospheres"), Kind::NodeTypeTitleAtmospheres, Kind::NodeTypeTitleAtmospheres);
    addOnce(m_search.getAmbianceGroups(), [&](QAmbGroupObj* group) { addNamed(atmospheres, group); });
    QTreeWidgetItem* conditions =
        newSection(tr("Condition"), Kind::NodeTypeTitleConditions, Kind::NodeTypeTitleConditions);
    addOnce(m_search.getConditionLinks(), [&](QBaseLink* link) { addLink(conditions, link); });
    QTreeWidgetItem* clocks = newSection(tr("Clocks"), Kind::NodeTypeTitleClocks, Kind::NodeTypeTitleClocks);
    QTreeWidgetItem* periodics =
        newSection(tr("Periodic events"), Kind::NodeTypeTitlePeriodics, Kind::NodeTypeTitlePeriodics);
    QTreeWidgetItem* links = newSection(tr("Links"), Kind::NodeTypeOutputList, Kind::NodeTypeOutputList);
    // Clock and periodic links are told apart by their input object and get sections of their own.
    // The "Links" section is not complete yet: input-like I/Os are added to it further down.
    addOnce(m_search.getLinks(), [&](QBaseLink* link) {
        if (link->getInputObjectType() == QBaseLink::LinkObjClock)
            addLink(clocks, link);
        else if (link->getInputObjectType() == QBaseLink::LinkObjPeriodic)
            addLink(periodics, link);
        else
            addLink(links, link);
    });
    QTreeWidgetItem* regulation =
        newSection(tr("Regulation Links"), Kind::NodeTypeTitleTempSensors, Kind::NodeTypeTitleTempSensors);
    // Does not use addLink, so that the record is built from the QRegulationLink pointer and not
    // from a QBaseLink one.
    addOnce(m_search.getRegulationLinks(), [&](QRegulationLink* link) {
        regulation->addChild(newItem(link->getDescription(false, false), link->getNodeIcon(false), new QNodeData(link)));
    });
    QTreeWidgetItem* followers =
        newSection(tr("Followers"), Kind::NodeTypeTitleFollowers, Kind::NodeTypeTitleFollowers);
    addOnce(m_search.getFollowers(),
            [&](QBaseIo* io) { addIo(followers, io, new QNodeData(24, io, QNodeData::ExtraNone)); });
    QTreeWidgetItem* onChange =
        newSection(tr("On-change events"), Kind::NodeTypeTitleOnChange, Kind::NodeTypeTitleOnChange);
    addOnce(m_search.getIoWithLinks(), [&](QBaseIo* io) {
        if (isInputLike(io->getQBaseIoType()))
            addIo(links, io, new QNodeData(QNodeData::NodeInput, io, QNodeData::ExtraNone));
        else
            addIo(onChange, io, new QNodeData(26, io, QNodeData::ExtraNone));
    });

    QTreeWidget* tree = ui->treeWidget;
    // Each insert goes to row 0, so the last one ends up on top: with matches for clocks and zones
    // only, the tree reads root, zones, clocks, then the empty sections. Expanding comes after
    // inserting because an item outside a tree cannot be expanded.
    const auto insertExpanded = [tree](QTreeWidgetItem* section) {
        tree->insertTopLevelItem(0, section);
        section->setExpanded(true);
    };
    // Slave sensors and related I/O get a section only when their list has entries, unlike the
    // sections further down, which are shown even without matches.
    if (!m_search.getSlaveSensors().isEmpty()) {
        QTreeWidgetItem* slaves =
            newSection(tr("Slave sensor"), Kind::NodeTypeTitleSensors, Kind::NodeTypeTitleTempSensors);
        // The cast selects the QNodeData constructor for a plain QBaseIo.
        addOnce(m_search.getSlaveSensors(),
                [&](QTempIo* sensor) { addIo(slaves, sensor, new QNodeData(static_cast<QBaseIo*>(sensor))); });
        insertExpanded(slaves);
    }
    if (!m_search.getRelatedModules().isEmpty()) {
        QTreeWidgetItem* related =
            newSection(tr("Related I/O"), Kind::NodeTypeTitleOutputs, Kind::NodeTypeTitleOutputs);
        addOnce(m_search.getRelatedModules(), [&](QBaseModule* module) {
            related->addChild(
                newItem(module->getModuleNameWithAdr(false, false), module->getNodeIcon(), new QNodeData(module)));
        });
        insertExpanded(related);
    }

    const QBrush grey = QPalette().brush(QPalette::Disabled, QPalette::WindowText);
    for (QTreeWidgetItem* section : {clocks, periodics, links, regulation, followerGroups, groups, zones, followers,
                                     onChange, conditions, atmospheres}) {
        // Sections with matches are stacked expanded at the top. Empty ones are appended at the
        // bottom in the order of this list, not expanded, with one grey row.
        if (section->childCount() > 0) {
            insertExpanded(section);
            continue;
        }
        QTreeWidgetItem* none =
            ui->treeWidget->addChildNode(section, new QNodeData(QNodeData::NodeNone, QNodeData::ExtraNone),
                                         tr("No matches found"), false, false, false);
        none->setForeground(0, grey);
        tree->addTopLevelItem(section);
    }
    // Inserted last so that it lands above all sections.
    insertExpanded(root);
}
