/*
 * Lets the user edit the members, name and options of an output group or an atmosphere by moving
 * rows between a member list and candidate lists. The constructor used fixes the mode, fills the
 * lists from the project and leaves out what is already a member. Drops, keys and the context menu
 * all end in a few move methods, which touch only the rows and two lists of pending removals. The
 * project's data is written in one go when OK passes its checks: removals first, then additions,
 * then the name. Cancel therefore has nothing to undo.
 */
#include "app/objects/memo_form.h"
#include "gui/widgets/myiconcache.h"

#include "ui_memo_form.h"

#include "app/objects/myobjectformtools.h"
#include "core/images/mydbutils.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/myobjecteditorchecks.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mydocshelper.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QSet>
#include <QVersionNumber>

#include <algorithm>

namespace memoform {

// Default names of new groups, by group type; types 7 and above 14 take
// "Other group" directly followed by the number.
const char* const DefaultNames[] = {
    QT_TRANSLATE_NOOP("Memo_Form", "Mixed group"),  QT_TRANSLATE_NOOP("Memo_Form", "Shutter group"),
    QT_TRANSLATE_NOOP("Memo_Form", "Dimmable group"), QT_TRANSLATE_NOOP("Memo_Form", "Sound group"),
    QT_TRANSLATE_NOOP("Memo_Form", "XHUMO group"),  QT_TRANSLATE_NOOP("Memo_Form", "Follower group"),
    QT_TRANSLATE_NOOP("Memo_Form", "DMX group"),    QT_TRANSLATE_NOOP("Memo_Form", "Other group"),
    QT_TRANSLATE_NOOP("Memo_Form", "Screen group"), QT_TRANSLATE_NOOP("Memo_Form", "LED group"),
    QT_TRANSLATE_NOOP("Memo_Form", "XKOLA group"),  QT_TRANSLATE_NOOP("Memo_Form", "DALI group"),
    QT_TRANSLATE_NOOP("Memo_Form", "Somfy group"),  QT_TRANSLATE_NOOP("Memo_Form", "XBVOK group"),
    QT_TRANSLATE_NOOP("Memo_Form", "RGBW group"),
};

QString defaultName(QMemoObj::EnumMemoType type, int number)
{
    // The unsigned cast turns a negative type into a huge index, so one range test covers both
    // ends of the table.
    const auto index = quint32(type);
    if (index == QMemoObj::MemoType7 || index >= sizeof(DefaultNames) / sizeof(DefaultNames[0]))
        return Memo_Form::tr("Other group") + QString::number(number);
    // Index 0 with number 3 gives "Mixed group #3", while index 7 leaves above with "Other
    // group3".
    return Memo_Form::tr(DefaultNames[index]) + QStringLiteral(" #") + QString::number(number);
}

// Whether the Outputs or LED list of a group of that type offers the I/O.
bool isCandidate(QMemoObj::EnumMemoType type, const QBaseIo& io)
{
    // The I/O's own flag decides only for mixed groups. The other types listed go by fixed I/O
    // type numbers, and a type without a case offers no I/O, so its candidate lists stay empty.
    const int ioType = io.getQBaseIoType();
    switch (type) {
    case QMemoObj::MemoMixed: return io.isEnableForMemo();
    case QMemoObj::MemoShutter: return ioType == QBaseIoDefs::TypeIo(6) || ioType == 7;
    case QMemoObj::MemoDimmer: return ioType == 3 || ioType == 23;
    case QMemoObj::MemoSound: return ioType == 18;
    case QMemoObj::MemoXhumo: return ioType == 12;
    case QMemoObj::MemoDmx: return ioType == 25;
    case QMemoObj::MemoVideo: return ioType == 31;
    case QMemoObj::MemoColorLed: return ioType == 10 || ioType == 15 || ioType == 60;
    case QMemoObj::MemoFan: return ioType == 13;
    case QMemoObj::MemoDali: return ioType == 29;
    case QMemoObj::MemoXbvok: return ioType == 42;
    case QMemoObj::MemoRgbw: return ioType == 46;
    default: return false;
    }
}

bool isLedKind(const QBaseIo& io)
{
    // Decides between the LED list and the Outputs list. The lists are filled, drags are tested
    // and removed members are sent back by this same test, so a row returns to the list it would
    // have been drawn in.
    return MyTreeWidget::getIoNodeType(io.getQBaseIoType()) == MyTreeWidget::NodeTypeLedIndicator;
}

bool outputListAccepts(const QNodeData& data)
{
    QBaseIo* io = nullptr;
    // The node type is tested first and getData() must succeed before io is dereferenced;
    // otherwise io is still null here.
    return data.getNodeType() == QNodeData::NodeOutput && data.getData(&io) && !isLedKind(*io);
}

bool ledListAccepts(const QNodeData& data)
{
    QBaseIo* io = nullptr;
    return data.getNodeType() == QNodeData::NodeOutput && data.getData(&io) && isLedKind(*io);
}

bool variableListAccepts(const QNodeData& data)
{
    return data.getNodeType() == QNodeData::NodeVariable || data.getNodeType() == QNodeData::NodeSystemVariable;
}

// Items of one group mode record: no extra value; atmosphere mode records
// carry the output's position in the group (-1 for one it does not hold).
QNodeData* newRecord(QNodeData::EnumNodeType nodeType, QBaseIo* io, bool withPosition, int position)
{
    // Without a position the record has no extra slot, so getExtraData() has no position to give
    // and the position argument is ignored. Group mode callers pass 0 for it.
    auto* data = new QNodeData(nodeType, io, withPosition ? QNodeData::ExtraInt : QNodeData::ExtraNone);
    if (withPosition)
        data->setExtraData(position);
    return data;
}

// XLUXA01 and XLUXA02 outputs never share a DMX group.
bool isOtherDmxGeneration(quint8 first, quint8 other)
{
    // Symmetric, and false for any other pair: a module type outside these two, or 0 for an
    // unknown one, never conflicts.
    return (first == QBaseModuleDefs::XLUXA01 && other == QBaseModuleDefs::XLUXA02)
        || (first == QBaseModuleDefs::XLUXA02 && other == QBaseModuleDefs::XLUXA01);
}

} // namespace memoform

using namespace memoform;

Memo_Form::Memo_Form(QWidget* parent, MyObxManager* project, QMemoObj* memo, QMemoObj::EnumMemoType type)
    : QDialog(parent)
    , m_mode(QNodeData::NodeMemo)
    , m_memo(memo)
    , m_project(project)
    , m_type(type)
{
    if (!project) {
        // No widget has been created at this point, so nothing below may run without a project.
        MyObjectFormTools::refuseWithoutProject(this);
        return;
    }
    ui = new Ui::Memo_Form;
    ui->setupUi(this);
    setTabTitles();
    setWindowTitle(tr("Modification of the group"));
    ui->lbTypeData->setText(QMemoObj::getTypeName(type));
    // The box is only hidden for types without direct dimming. It still holds a value, which
    // acceptGroup() writes for every type.
    ui->cbDirectDim->setVisible(QMemoObj::isSupportDirectDimming(type));

    if (memo) {
        setWindowIcon(MyIconCache::icon(QMemoObj::getTypeIcon(type, false, memo->getIsHardwareMemo())));
        ui->edMemoName->setText(memo->getName());
        checkHwGroupRadio();
        ui->cbDirectDim->setChecked(memo->getMemoOptions().testFlag(QMemoObj::DirectDim));
    } else {
        setWindowIcon(MyIconCache::icon(QMemoObj::getTypeIcon(type, false, false)));
        ui->cbDirectDim->setChecked(false);
        // One more than the present count: with 4 groups in the project the new one is proposed as
        // number 5.
        const int number = project->getMemoCount() + 1;
        // The name is built inside the callback because tr() picks its translation at the moment
        // it runs, not when the result is used.
        ui->edMemoName->setText(MyObjectFormTools::inProjectLanguage(*project, [type, number] { return defaultName(type, number); }));
        if (type == QMemoObj::MemoDali) {
            // Only a new DALI group starts with direct dimming on and gets the Help button; an
            // existing one shows its stored flag.
            ui->cbDirectDim->setChecked(true);
            ui->buttonBox->addButton(QDialogButtonBox::Help);
        }
    }

    // The drag signals are connected by hand. The on_..._... slots for keys, menu and buttons are
    // connected by name in setupUi(), so renaming a widget or such a slot breaks the link without
    // a compile error.
    connect(ui->outputTree, &MyTreeWidget::dragEnterSignal, this, &Memo_Form::cb_outputTreeEnterDrag);
    connect(ui->outputTree, &MyTreeWidget::dragMoveSignal, this, &Memo_Form::cb_outputTreeMoveDrag);
    connect(ui->outputTree, &MyTreeWidget::dragDropSignal, this, &Memo_Form::cb_outputTreeDropDrag);
    connect(ui->variableTree, &MyTreeWidget::dragEnterSignal, this, &Memo_Form::cb_variableTreeEnterDrag);
    connect(ui->variableTree, &MyTreeWidget::dragMoveSignal, this, &Memo_Form::cb_variableTreeMoveDrag);
    connect(ui->variableTree, &MyTreeWidget::dragDropSignal, this, &Memo_Form::cb_variableTreeDropDrag);
    connect(ui->ledTree, &MyTreeWidget::dragEnterSignal, this, &Memo_Form::cb_ledTreeEnterDrag);
    connect(ui->ledTree, &MyTreeWidget::dragMoveSignal, this, &Memo_Form::cb_ledTreeMoveDrag);
    connect(ui->ledTree, &MyTreeWidget::dragDropSignal, this, &Memo_Form::cb_ledTreeDropDrag);
    connect(ui->memoTree, &MyTreeWidget::dragEnterSignal, this, &Memo_Form::cb_memoTreeEnterDrag);
    connect(ui->memoTree, &MyTreeWidget::dragMoveSignal, this, &Memo_Form::cb_memoTreeMoveDrag);
    connect(ui->memoTree, &MyTreeWidget::dragDropSignal, this, &Memo_Form::cb_memoTreeDropDrag);

    m_initialMembers.clear();
    m_removedMembers.clear();
    // Snapshot of the members as the dialog opens. drawMemoTrees() lists them from it, and the
    // move methods use it to tell a stored member, whose removal must be recorded, from one added
    // in this session. Empty entries are dropped.
    if (memo) {
        for (QBaseIo* io : memo->getItems()) {
            if (io)
                m_initialMembers.append(io);
        }
    }
    // Needs m_initialMembers filled; placeFocus() in turn needs the lists drawn, since it picks
    // the first one that has rows.
    drawMemoTrees();
    placeFocus();

    QString hwGroup = QStringLiteral(": -");
    if (memo && memo->getIsHardwareMemo()) {
        // Only the first entry of the map is shown, even when the group has several hardware
        // groups.
        const QMemoObj::HardwareGroup groups = memo->getHardwareGroup();
        if (!groups.isEmpty())
            hwGroup = QStringLiteral(": %1").arg(groups.constBegin().value().first);
    }
    ui->lbCurrentHwGroupData->setText(hwGroup);
}

Memo_Form::Memo_Form(QWidget* parent, MyObxManager* project, QAmbGroupObj* ambGroup)
    : QDialog(parent)
    , m_mode(QNodeData::NodeAmbGroup)
    , m_ambGroup(ambGroup)
    , m_project(project)
{
    if (!project) {
        MyObjectFormTools::refuseWithoutProject(this);
        return;
    }
    ui = new Ui::Memo_Form;
    ui->setupUi(this);
    ui->frameHwGrpOption->hide();
    setTabTitles();
    setWindowTitle(tr("Modification of the atmosphere"));
    // Members cannot be dragged out or reordered here, and no drop slot is connected for the
    // candidate lists. Outputs leave the atmosphere through deleteMemoItem(), by key or context
    // menu.
    ui->memoTree->setDragEnabled(false);

    connect(ui->outputTree, &MyTreeWidget::dragEnterSignal, this, &Memo_Form::cb_outputTreeEnterDrag);
    connect(ui->outputTree, &MyTreeWidget::dragMoveSignal, this, &Memo_Form::cb_outputTreeMoveDrag);
    connect(ui->memoTree, &MyTreeWidget::dragEnterSignal, this, &Memo_Form::cb_memoTreeEnterDrag);
    connect(ui->memoTree, &MyTreeWidget::dragMoveSignal, this, &Memo_Form::cb_memoTreeMoveDrag);
    // Atmospheres have their own drop slot because a drop must also cancel pending removals by
    // stored position.
    connect(ui->memoTree, &MyTreeWidget::dragDropSignal, this, &Memo_Form::cb_memoTreeDropDragAmbiance);

    if (ambGroup) {
        ui->edMemoName->setText(ambGroup->getName());
    } else {
        // Counted like the group names: with 2 atmospheres the next is proposed as number 3.
        const int number = project->getAmbGroupList().size() + 1;
        ui->edMemoName->setText(MyObjectFormTools::inProjectLanguage(*project, [number] { return tr("Atmosphere #%1").arg(number); }));
    }
    drawAmbianceTrees();
    placeFocus();
}

Memo_Form::~Memo_Form()
{
    delete ui;
}

void Memo_Form::setTabTitles()
{
    // Must run before the lists are drawn: drawing removes tabs, and indexOf() gives -1 for a page
    // that is no longer in the tab widget.
    const struct
    {
        QWidget* page;
        MyTreeWidget::NodeType title;
    } tabs[] = {
        {ui->tabOutput, MyTreeWidget::NodeTypeTitleOutputs},
        {ui->tabVariable, MyTreeWidget::NodeTypeTitleVariables},
        {ui->tabLed, MyTreeWidget::NodeTypeTitleLedIndicators},
    };
    for (const auto& tab : tabs) {
        const int index = ui->tabMemo->indexOf(tab.page);
        ui->tabMemo->setTabText(index, MyTreeWidget::getTitleText(tab.title));
        ui->tabMemo->setTabIcon(index, MyIconCache::icon(MyTreeWidget::getTitleIconName(tab.title)));
    }
}

void Memo_Form::placeFocus()
{
    // Prefers the members, then the outputs, then the variables, and brings the variable tab
    // forward when that list is chosen. If these three are empty, no row is made current; the LED
    // list is not looked at.
    MyTreeWidget* tree = nullptr;
    if (ui->memoTree->topLevelItemCount() > 0) {
        tree = ui->memoTree;
    } else if (ui->outputTree->topLevelItemCount() > 0) {
        tree = ui->outputTree;
    } else if (ui->variableTree->topLevelItemCount() > 0) {
        tree = ui->variableTree;
        ui->tabMemo->setCurrentWidget(ui->tabVariable);
    }
    if (tree) {
        tree->setCurrentItem(tree->topLevelItem(0));
        tree->setFocus();
    }
}

void Memo_Form::drawMemoTrees()
{
    ui->outputTree->deleteAll();
    // Members keep the group's order. They are all recorded as NodeOutput, variables included, so
    // the node type of a member row does not tell what it is; deleteMemoItem() goes by the I/O
    // type instead.
    for (QBaseIo* io : qAsConst(m_initialMembers))
        ui->memoTree->addRootNode(newRecord(QNodeData::NodeOutput, io, false, 0), QString(), false, false, false);

    // A set, because membership is asked for each I/O and variable of the project. The comparison
    // is by pointer.
    const QSet<QBaseIo*> initial(m_initialMembers.cbegin(), m_initialMembers.cend());
    MyObjectFormTools::forEachIo(*m_project, [this, &initial](QBaseIo* io) {
        // An I/O that is already a member is left out, so each one has a single row, either in the
        // group or among the candidates.
        if (!isCandidate(m_type, *io) || initial.contains(io))
            return;
        MyTreeWidget* tree = isLedKind(*io) ? ui->ledTree : ui->outputTree;
        tree->addRootNode(newRecord(QNodeData::NodeOutput, io, false, 0), QString(), false, false, false);
    });

    // LED groups keep only the LED tab, other typed groups only the Outputs tab, and mixed groups
    // keep all three. Each index is looked up just before its removal because removing a tab
    // shifts those after it. removeTab() does not delete the page, so the trees on it stay usable.
    if (m_type == QMemoObj::MemoColorLed) {
        ui->tabMemo->removeTab(ui->tabMemo->indexOf(ui->tabOutput));
        ui->tabMemo->removeTab(ui->tabMemo->indexOf(ui->tabVariable));
    } else if (m_type != QMemoObj::MemoMixed) {
        ui->tabMemo->removeTab(ui->tabMemo->indexOf(ui->tabVariable));
        ui->tabMemo->removeTab(ui->tabMemo->indexOf(ui->tabLed));
    } else {
        ui->variableTree->deleteAll();
        for (QVarSysObj* variable : m_project->getVariableSysList()) {
            if (variable && variable->isEnableForMemo() && !initial.contains(variable))
                ui->variableTree->addRootNode(newRecord(QNodeData::NodeSystemVariable, variable, false, 0), QString(),
                                              false, false, false);
        }
        for (QVarObj* variable : m_project->getVariableList()) {
            if (variable && variable->isEnableForMemo() && !initial.contains(variable))
                ui->variableTree->addRootNode(newRecord(QNodeData::NodeVariable, variable, false, 0), QString(),
                                              false, false, false);
        }
        // Sorting is switched on only after filling, so the rows are sorted once rather than at
        // each insertion.
        ui->variableTree->setSortingEnabled(true);
        ui->variableTree->sortItems(0, Qt::AscendingOrder);
    }
    // Looks at the rows of the member list, so it has to come after they are added.
    updateHwGroupAvailability();
}

void Memo_Form::drawAmbianceTrees()
{
    ui->outputTree->deleteAll();
    QSet<QBaseIo*> stored;
    if (m_ambGroup) {
        // The position is the slot in the atmosphere, not the row. With slots A, empty, C the rows
        // carry 0 and 2, and acceptAmbGroup() removes by these numbers, so empty slots must be
        // counted though they are not shown.
        for (int position = 0; position < m_ambGroup->getNumberOfIo(); ++position) {
            QBaseIo* io = m_ambGroup->getAmbianceOutput(position);
            if (!io)
                continue;
            stored.insert(io);
            ui->memoTree->addRootNode(newRecord(QNodeData::NodeOutput, io, true, position), QString(), false, false,
                                      false);
        }
    }
    MyObjectFormTools::forEachIo(*m_project, [this, &stored](QBaseIo* io) {
        if (!io->isEnableForAmbiance() || stored.contains(io))
            return;
        MyTreeWidget* tree = isLedKind(*io) ? ui->ledTree : ui->outputTree;
        // The -1 marks an output the atmosphere does not hold yet; on OK it is what makes
        // acceptAmbGroup() add the row.
        tree->addRootNode(newRecord(QNodeData::NodeOutput, io, true, -1), QString(), false, false, false);
    });

    if (m_project->getVariableList().isEmpty()) {
        // The tab goes only when the project has no variables at all. If it has some but none
        // qualifies, the tab stays with an empty list.
        ui->tabMemo->removeTab(ui->tabMemo->indexOf(ui->tabVariable));
        return;
    }
    ui->variableTree->deleteAll();
    for (QVarObj* variable : m_project->getVariableList()) {
        if (variable && variable->isEnableForAmbiance() && !stored.contains(variable))
            ui->variableTree->addRootNode(newRecord(QNodeData::NodeVariable, variable, true, -1), QString(), false,
                                          false, false);
    }
    ui->variableTree->setSortingEnabled(true);
    ui->variableTree->sortItems(0, Qt::AscendingOrder);
}

// ---- Moving items ------------------------------------------------------------------------

void Memo_Form::insertMemoItem(QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem)
{
    // Moves the selected candidates into the member list, before destItem or at the end when it is
    // null, as it is for the keyboard. Nothing reaches the project here; only the rows and the
    // pending removals change.
    QTreeWidgetItem* below = nullptr;
    const QList<QTreeWidgetItem*> selection = MyObjectFormTools::selectionOf(sourceItem, &below);
    if (selection.isEmpty())
        return;
    // Read before any row is taken: an item taken out of its tree no longer knows which tree it
    // came from.
    QTreeWidget* source = sourceItem->treeWidget();
    // With 5 members, a drop on row 2 puts the selection at 2, 3 and so on; without a target it
    // starts at 5. The index advances only for rows really inserted, so skipped ones leave no gap.
    int position = destItem ? ui->memoTree->indexOfTopLevelItem(destItem) : -1;
    if (position < 0)
        position = ui->memoTree->topLevelItemCount();

    // The generation of a DMX group is that of its first member when the
    // drop starts, so an empty group takes outputs of both and OK refuses it.
    const bool dmx = m_mode == QNodeData::NodeMemo && m_type == QMemoObj::MemoDmx;
    const bool checkGeneration = dmx && ui->memoTree->topLevelItemCount() > 0;
    QBaseIo* first = checkGeneration ? MyObjectFormTools::ioOf(ui->memoTree->topLevelItem(0)) : nullptr;
    const quint8 firstModuleType = first ? first->getTypeModuleOfParent() : 0;

    QTreeWidgetItem* last = nullptr;
    for (QTreeWidgetItem* item : selection) {
        // The first member has no I/O, so its generation is unknown and the DMX group takes
        // nothing.
        if (checkGeneration && !first)
            continue;
        QBaseIo* io = MyObjectFormTools::ioOf(item);
        if (!io)
            continue;
        // Only the conflicting outputs are passed over and stay in their list; the rest of the
        // selection still moves.
        if (checkGeneration && isOtherDmxGeneration(firstModuleType, io->getTypeModuleOfParent()))
            continue;
        QTreeWidgetItem* taken = MyObjectFormTools::takeItem(item);
        if (!taken)
            continue;
        ui->memoTree->insertTopLevelItem(position++, taken);
        last = taken;
        // Putting a stored member back cancels its pending removal, so acceptGroup() does not
        // delete it and can leave the group's record of it alone.
        if (m_initialMembers.contains(io))
            m_removedMembers.removeOne(io);
        // In atmosphere mode a stored output put back is no longer removed.
        int stored = -1;
        if (m_mode == QNodeData::NodeAmbGroup && MyObjectFormTools::recordOf(taken)->getExtraData(stored) && stored >= 0)
            m_removedScenePositions.removeAll(stored);
    }
    if (last)
        ui->memoTree->setCurrentItem(last);
    // The source list gets a current row again, so repeated key presses can move one candidate
    // after another.
    MyObjectFormTools::setCurrentOrLast(source, below);
    updateHwGroupAvailability();
}

void Memo_Form::deleteMemoItem(QTreeWidgetItem* item)
{
    // Sends the selected members back to the candidate lists and notes which of them the stored
    // group or atmosphere holds. The stored object itself is changed only on OK.
    QTreeWidgetItem* below = nullptr;
    const QList<QTreeWidgetItem*> selection = MyObjectFormTools::selectionOf(item, &below);
    for (QTreeWidgetItem* selected : selection) {
        // The I/O is read first: an item that has none stays in the list.
        QBaseIo* io = MyObjectFormTools::ioOf(selected);
        if (!io || selected->treeWidget() != ui->memoTree)
            continue;
        QTreeWidgetItem* taken = MyObjectFormTools::takeItem(selected);
        if (!taken)
            continue;
        if (m_mode == QNodeData::NodeAmbGroup) {
            // The item keeps its stored position: put back before OK, the
            // output keeps its place and its values in every scene.
            int position = -1;
            // Outputs added in this session carry -1 and need no removal, since the atmosphere
            // never received them.
            if (MyObjectFormTools::recordOf(taken)->getExtraData(position) && position >= 0)
                m_removedScenePositions.append(position);
        }
        // Members added and taken out again before OK are not noted; deleting them from the group
        // would have no object.
        if (m_initialMembers.contains(io))
            m_removedMembers.append(io);
        // The target follows from the I/O, not from the list the user dropped on, so a mixed
        // selection is spread over the right lists. The LED test comes first, then types 16 and 17
        // go to the variables and the rest to the outputs.
        MyTreeWidget* target = ui->outputTree;
        if (isLedKind(*io))
            target = ui->ledTree;
        else if (io->getQBaseIoType() == QBaseIoDefs::TypeIo(16) || io->getQBaseIoType() == QBaseIoDefs::TypeIo(17))
            target = ui->variableTree;
        target->addTopLevelItem(taken);
    }
    // Removing a member can leave the others on a single module, or the group empty, so the
    // hardware options are worked out again.
    updateHwGroupAvailability();
    MyObjectFormTools::setCurrentOrLast(ui->memoTree, below);
}

// ---- Drag and drop -----------------------------------------------------------------------

void Memo_Form::cb_outputTreeEnterDrag(QDragEnterEvent* event)
{
    // Accepted whatever is dragged, because Qt sends move events only after an accepted enter. The
    // move slot then decides by the content.
    event->acceptProposedAction();
}

void Memo_Form::cb_variableTreeEnterDrag(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void Memo_Form::cb_ledTreeEnterDrag(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void Memo_Form::cb_memoTreeEnterDrag(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void Memo_Form::candidateMoveDrag(QDragMoveEvent* event, bool (*accept)(const QNodeData&))
{
    // The source is null for a drag from another application, and the cast gives null for a widget
    // that is not a tree; both end as a refusal below.
    auto* source = qobject_cast<QTreeWidget*>(event->source());
    // Only the current row is tested and it speaks for the whole selection. A wrong mix does no
    // harm, as deleteMemoItem() chooses the list for each row.
    const QNodeData* data = MyObjectFormTools::recordOf(source ? source->currentItem() : nullptr);
    if (!data) {
        qDebug() << "no data for source node ";
        event->ignore();
        return;
    }
    if (accept(*data))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Memo_Form::cb_outputTreeMoveDrag(QTreeWidgetItem*, QDragMoveEvent* event)
{
    candidateMoveDrag(event, outputListAccepts);
}

void Memo_Form::cb_variableTreeMoveDrag(QTreeWidgetItem*, QDragMoveEvent* event)
{
    candidateMoveDrag(event, variableListAccepts);
}

void Memo_Form::cb_ledTreeMoveDrag(QTreeWidgetItem*, QDragMoveEvent* event)
{
    candidateMoveDrag(event, ledListAccepts);
}

// Adds no test of its own. What may not join the group is sorted out at the drop, in
// insertMemoItem().
void Memo_Form::cb_memoTreeMoveDrag(QTreeWidgetItem*, QDragMoveEvent*)
{
}

// Only rows coming from the member list count, so dragging from one candidate list to another
// changes nothing.
void Memo_Form::candidateDropDrag(QTreeWidgetItem* sourceItem)
{
    // A drop on a candidate list in atmosphere mode has no effect.
    if (m_mode == QNodeData::NodeMemo && sourceItem && sourceItem->treeWidget() == ui->memoTree)
        deleteMemoItem(sourceItem);
}

void Memo_Form::cb_outputTreeDropDrag(QDropEvent*, QTreeWidgetItem* sourceItem, QTreeWidgetItem*)
{
    candidateDropDrag(sourceItem);
}

void Memo_Form::cb_variableTreeDropDrag(QDropEvent*, QTreeWidgetItem* sourceItem, QTreeWidgetItem*)
{
    candidateDropDrag(sourceItem);
}

void Memo_Form::cb_ledTreeDropDrag(QDropEvent*, QTreeWidgetItem* sourceItem, QTreeWidgetItem*)
{
    candidateDropDrag(sourceItem);
}

void Memo_Form::cb_memoTreeDropDrag(QDropEvent*, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem)
{
    if (!sourceItem || !sourceItem->treeWidget())
        return;
    // Rows from a candidate list join the group; rows of the member list itself are only reordered
    // below.
    if (sourceItem->treeWidget() != ui->memoTree) {
        insertMemoItem(sourceItem, destItem);
        return;
    }
    // Reordering: the selection lands before the item under the drop point.
    const QList<QTreeWidgetItem*> selection = ui->memoTree->selectedItems();
    int position = destItem ? ui->memoTree->indexOfTopLevelItem(destItem) : -1;
    QTreeWidgetItem* last = nullptr;
    for (QTreeWidgetItem* item : selection) {
        QTreeWidgetItem* taken = MyObjectFormTools::takeItem(item);
        if (!taken)
            continue;
        if (position < 0) {
            ui->memoTree->addTopLevelItem(taken);
        } else {
            // Each take shortens the list, so the index can pass its end: at position 4 with 3
            // rows left, the row goes in at 3. QTreeWidget ignores an insert beyond the end, which
            // would leave the taken row in no list.
            ui->memoTree->insertTopLevelItem(qMin(position, ui->memoTree->topLevelItemCount()), taken);
            ++position;
        }
        last = taken;
    }
    if (last)
        ui->memoTree->setCurrentItem(last);
}

// The row a user picks matters only among new outputs, which are added in row order. A stored
// output put back in another row keeps its stored slot, because acceptAmbGroup() does not touch
// it.
void Memo_Form::cb_memoTreeDropDragAmbiance(QDropEvent*, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem)
{
    QTreeWidgetItem* below = nullptr;
    const QList<QTreeWidgetItem*> selection = MyObjectFormTools::selectionOf(sourceItem, &below);
    int position = destItem ? ui->memoTree->indexOfTopLevelItem(destItem) : -1;
    if (position < 0)
        position = ui->memoTree->topLevelItemCount();
    for (QTreeWidgetItem* item : selection) {
        QTreeWidgetItem* taken = MyObjectFormTools::takeItem(item);
        if (!taken)
            continue;
        // Clamped for the same reason as in cb_memoTreeDropDrag(): the list may be shorter than
        // the running index.
        ui->memoTree->insertTopLevelItem(qMin(position++, ui->memoTree->topLevelItemCount()), taken);
        // A stored output put back is no longer removed.
        int stored = -1;
        if (MyObjectFormTools::recordOf(taken)->getExtraData(stored) && stored >= 0)
            m_removedScenePositions.removeAll(stored);
    }
}

// ---- Keys and menu -----------------------------------------------------------------------

void Memo_Form::on_memoTree_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    // Ignored first and accepted only once a key has been used, so unused keys fall through to the
    // list's own handling.
    event->ignore();
    if (!item)
        return;
    if (event->key() == Qt::Key_Delete || MyObjectFormTools::isAltKey(event, Qt::Key_Right)) {
        deleteMemoItem(item);
        event->accept();
        return;
    }
    // The rows are the group's order, so moving one here changes the member order that
    // acceptGroup() compares and stores.
    if (MyObjectFormTools::moveCurrentItem(ui->memoTree, event))
        event->accept();
}

void Memo_Form::candidateKeyPress(QKeyEvent* event, QTreeWidgetItem* item)
{
    // Left unaccepted: the list's own handling runs as well.
    event->ignore();
    if (item && (event->key() == Qt::Key_Insert || MyObjectFormTools::isAltKey(event, Qt::Key_Left)))
        insertMemoItem(item, nullptr);
}

void Memo_Form::on_outputTree_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    candidateKeyPress(event, item);
}

void Memo_Form::on_variableTree_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    candidateKeyPress(event, item);
}

void Memo_Form::on_ledTree_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    candidateKeyPress(event, item);
}

void Memo_Form::on_memoTree_customContextMenuRequested(const QPoint& pos)
{
    MyObjectFormTools::runMenu(MyObjectFormTools::createDeleteMenu(ui->memoTree, pos, QStringLiteral(":/Icons/NoXRed"), this, SLOT(cb_deleteInTree())));
}

void Memo_Form::cb_deleteInTree()
{
    // The row is found through the menu action that sent the signal. sender() is null in a direct
    // call, so this works only as a connected slot.
    if (QTreeWidgetItem* item = MyObjectFormTools::itemOfMenuAction(ui->memoTree, sender()))
        deleteMemoItem(item);
}

// ---- Hardware groups ---------------------------------------------------------------------

void Memo_Form::checkHwGroupRadio()
{
    // Reads m_memo unchecked, so it may be called only for an existing group. If both flags were
    // set, Never would win.
    const QMemoObj::MemoOptions options = m_memo->getMemoOptions();
    if (options.testFlag(QMemoObj::AvoidAsHwGroup))
        ui->radHwGrpNever->setChecked(true);
    else if (options.testFlag(QMemoObj::PriorAsHwGroup))
        ui->radHwGrpAlways->setChecked(true);
    else
        ui->radHwGrpAuto->setChecked(true);
}

bool Memo_Form::isSelectedIosFromSameModule() const
{
    // Looks at every row of the member list, not at the highlighted ones. An empty list, a row
    // without I/O or a first member without module counts as not the same module.
    const int count = ui->memoTree->topLevelItemCount();
    if (count == 0)
        return false;
    QBaseIo* first = MyObjectFormTools::ioOf(ui->memoTree->topLevelItem(0));
    QBaseModule* module = first ? first->getModule() : nullptr;
    if (!module)
        return false;
    for (int index = 0; index < count; ++index) {
        QBaseIo* io = MyObjectFormTools::ioOf(ui->memoTree->topLevelItem(index));
        if (!io || io->getModule() != module)
            return false;
    }
    return true;
}

void Memo_Form::updateHwGroupAvailability()
{
    if (m_mode != QNodeData::NodeMemo || m_type != QMemoObj::MemoDali) {
        ui->frameHwGrpOption->hide();
        return;
    }
    ui->frameHwGrpOption->show();
    // A new group has no stored choice to return to, so its radio buttons are left as they are,
    // whatever modules its members come from.
    if (!m_memo)
        return;
    // A disabled Auto button is the sign that Never was forced earlier; the stored choice is
    // reloaded only then, so a click made while the buttons were enabled is kept.
    if (isSelectedIosFromSameModule()) {
        // A forced Never gives way to the group's own choice, not to the
        // radio clicked before.
        if (!ui->radHwGrpAuto->isEnabled())
            checkHwGroupRadio();
        ui->radHwGrpAuto->setEnabled(true);
        ui->radHwGrpAlways->setEnabled(true);
        ui->radHwGrpNever->setEnabled(true);
        ui->radHwGrpNever->setToolTip(QString());
    } else {
        // The forced choice is also what OK stores: a group set to Always whose members end up on
        // two modules is saved as Never.
        ui->radHwGrpNever->setChecked(true);
        ui->radHwGrpAlways->setEnabled(false);
        ui->radHwGrpAuto->setEnabled(false);
        ui->radHwGrpNever->setEnabled(true);
        ui->radHwGrpNever->setToolTip(tr("Hardware group can not be used with slaves belonging to several "
                                         "interfaces/buses !"));
    }
}

// ---- OK ----------------------------------------------------------------------------------

void Memo_Form::on_buttonBox_accepted()
{
    // Every refusal first: the group (or a new group) is written only when OK
    // goes ahead, so a refused OK leaves the project as it was.
    if (ui->memoTree->topLevelItemCount() == 0) {
        MyObjectFormTools::showError(tr("You must add at least one item."));
        return;
    }
    if (m_mode == QNodeData::NodeMemo && m_type == QMemoObj::MemoDmx) {
        // Catches what insertMemoItem() lets through, such as both generations dropped together
        // into an empty group. An empty text means the group is accepted.
        const QString refusal = MyObjectEditorChecks::dmxGroupRefusal(memberIos());
        if (!refusal.isEmpty()) {
            MyObjectFormTools::showError(refusal);
            return;
        }
    }
    if (m_mode == QNodeData::NodeMemo)
        acceptGroup();
    else
        acceptAmbGroup();
    accept();
}

QList<QBaseIo*> Memo_Form::memberIos() const
{
    // Row order is member order; rows without I/O are left out, so the result can be shorter than
    // the list.
    QList<QBaseIo*> members;
    for (int index = 0; index < ui->memoTree->topLevelItemCount(); ++index) {
        if (QBaseIo* io = MyObjectFormTools::ioOf(ui->memoTree->topLevelItem(index)))
            members.append(io);
    }
    return members;
}

void Memo_Form::acceptGroup()
{
    if (!m_memo) {
        // Created only now, so a cancelled dialog adds no group. From here on new and existing
        // groups take the same path.
        m_memo = m_project->createNewMemo(m_type);
        myDbUtils::Objects made;
        // Only the new group is handed over, so the image conversion is not asked to go through
        // the project's other objects.
        made.memos.append(m_memo);
        ObxDbImagesManager images;
        myDbUtils(m_project, images).convertZv2ImagetoDbImage(made);
    }
    // Deleting one by one often spares the rebuild below: taking B out of A, B, C leaves A, C,
    // which equals the rows, so the records of A and C survive. An added or reordered member makes
    // the lists differ and the group is refilled.
    for (QBaseIo* io : qAsConst(m_removedMembers))
        m_memo->deleteIo(io);

    const QList<QBaseIo*> members = memberIos();
    // Unchanged members are not rebuilt, so the group's own records of them
    // (hardware groups among them) stay as they are.
    if (m_memo->getItems() != members) {
        m_memo->clear();
        m_memo->addIo(members);
    }
    m_memo->setName(ui->edMemoName->text());

    if (m_type == QMemoObj::MemoDali) {
        // The two flags are written as a pair so that at most one is set; both cleared means Auto.
        if (ui->radHwGrpNever->isChecked()) {
            m_memo->setMemoOptionFlag(QMemoObj::PriorAsHwGroup, false);
            m_memo->setMemoOptionFlag(QMemoObj::AvoidAsHwGroup, true);
        } else if (ui->radHwGrpAlways->isChecked()) {
            m_memo->setMemoOptionFlag(QMemoObj::AvoidAsHwGroup, false);
            m_memo->setMemoOptionFlag(QMemoObj::PriorAsHwGroup, true);
        } else {
            m_memo->setMemoOptionFlag(QMemoObj::AvoidAsHwGroup, false);
            m_memo->setMemoOptionFlag(QMemoObj::PriorAsHwGroup, false);
        }
        // Hardware groups are assigned across all groups, so they are cleared and applied again
        // together, after this group's members and flags are in place.
        m_project->clearHwGroupForAllMemos();
        m_project->applyHwGroupForAllMemos();
    }
    // Written even when the box is hidden; it then holds the value loaded from the group, so that
    // value is kept.
    m_memo->setMemoOptionFlag(QMemoObj::DirectDim, ui->cbDirectDim->isChecked());
}

void Memo_Form::acceptAmbGroup()
{
    // Removal has to precede the additions, because the positions refer to the atmosphere as it
    // was loaded.
    if (m_ambGroup && !m_removedScenePositions.isEmpty()) {
        // From the highest down, so the positions still to remove stay valid.
        std::sort(m_removedScenePositions.begin(), m_removedScenePositions.end());
        // With 1 and 3 to remove, 3 goes first. Starting with 1 would move the old 3 to slot 2,
        // and the second call would hit another output.
        for (int index = m_removedScenePositions.size() - 1; index >= 0; --index)
            m_ambGroup->removeIo(m_removedScenePositions.at(index));
        m_removedScenePositions.clear();
    }
    if (!m_ambGroup) {
        m_ambGroup = new QAmbGroupObj();
        // The new atmosphere is kept by the project's list, and the dialog does not delete it.
        m_project->getAmbGroupList().append(m_ambGroup);
    }
    for (int index = 0; index < ui->memoTree->topLevelItemCount(); ++index) {
        QTreeWidgetItem* item = ui->memoTree->topLevelItem(index);
        QBaseIo* io = MyObjectFormTools::ioOf(item);
        int position = -1;
        MyObjectFormTools::recordOf(item)->getExtraData(position);
        // Only rows marked -1 are added, in row order. Rows with a stored position are already in
        // the atmosphere and adding them again would duplicate them.
        if (io && position < 0)
            m_ambGroup->addIoInList(io);
    }
    m_ambGroup->setName(ui->edMemoName->text());
}

void Memo_Form::on_buttonBox_rejected()
{
    reject();
}

void Memo_Form::on_buttonBox_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DaliGroup);
}
