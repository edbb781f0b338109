// Links by drag and drop: an output-tree node dragged onto the input tree
// becomes a link (edited at once), a regulation link, a follower relation or
// an on-change event source. Editors opened from a drop do not block the drop
// handler; their results come back through cb_linkAccept and its siblings.

#include "app/links/linkform.h"
#include "app/mainwindow/mainwindow.h"
#include "app/objects/myfollowerform.h"
#include "app/objects/myregulationlinkform.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include "ui_mainwindow.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMetaObject>
#include <QPointer>

namespace mainwindowdrag {

constexpr qint32 TitleNode = 1;
constexpr qint32 OnChangeNode = 26;

// Module types whose module node takes a drag (their drop creates nothing).
bool isDropModuleType(quint32 type)
{
    return type == QBaseModuleDefs::XLINO01 || type == QBaseModuleDefs::XLINO02 || type == QBaseModuleDefs::XAKU02;
}

QNodeData* recordOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

void setAccepted(QEvent* event, bool accepted)
{
    if (event)
        event->setAccepted(accepted);
}

// The I/O a record carries; null for any other record.
QBaseIo* ioOf(const QNodeData& record)
{
    QBaseIo* io = nullptr;
    return record.getData(&io) ? io : nullptr;
}

int ioTypeOf(const QNodeData& record)
{
    const QBaseIo* io = ioOf(record);
    return io ? int(io->getQBaseIoType()) : -1;
}

// Outputs an access control input can drive.
bool isAccessControlOutput(int type)
{
    switch (type) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeNepoIo:
    case QBaseIoDefs::TypeNepobtIo:
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeOutputC8Io:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeDmxIo:
    case QBaseIoDefs::TypeTorBasicTempoIo:
    case QBaseIoDefs::TypePoluIo:
        return true;
    default:
        return false;
    }
}

bool acceptOverInput(const QNodeData& dragged, const QNodeData& target)
{
    if (target.getDataType() != QNodeData::DataIo)
        return true;
    const int targetType = ioTypeOf(target);
    // Over an input whose value is measured, a sound output has nothing to play.
    if (QBaseIoDefs::isAnalogSensorType(targetType))
        return ioTypeOf(dragged) != QBaseIoDefs::TypeSoundIo;
    if (targetType == QBaseIoDefs::TypeElecIo)
        return false;
    if (targetType == QBaseIoDefs::TypeAccessCtrlIo)
        return dragged.getDataType() == QNodeData::DataScene || dragged.getDataType() == QNodeData::DataMemo
               || isAccessControlOutput(ioTypeOf(dragged));
    return true;
}

bool acceptOverSensor(const QNodeData& dragged, const QNodeData& target)
{
    if (target.getDataType() != QNodeData::DataIo)
        return true;
    const int targetType = ioTypeOf(target);
    if (targetType == QBaseIoDefs::TypeTempIo)
        return dragged.getDataType() != QNodeData::DataZone && dragged.getDataType() != QNodeData::DataSystemVariable;
    return targetType != QBaseIoDefs::TypeElecIo;
}

bool acceptOverOnChangeEvent(qint32 draggedKind)
{
    switch (draggedKind) {
    case QNodeData::NodeModule:
    case QNodeData::NodeOutput:
    case QNodeData::NodeMemo:
    case QNodeData::NodeFollowMemo:
    case QNodeData::NodeScene:
    case QNodeData::NodeVariable:
    case QNodeData::NodeZone:
    case QNodeData::NodeSystemVariable:
    case QNodeData::NodeCloudNotification:
        return true;
    default:
        return false;
    }
}

// Node kinds of the output tree that a link can act on.
bool isLinkOutputKind(qint32 kind)
{
    return kind != QNodeData::NodeModule && acceptOverOnChangeEvent(kind);
}

template<typename Object> Object* objectOf(const QNodeData& record)
{
    Object* object = nullptr;
    return record.getData(&object) ? object : nullptr;
}

// A new link from source to the object of the dragged record, by the record's
// data kind; null when the kinds have no link class or the object is missing.
template<typename Source> QBaseLink* createLink(MyObxManager& project, Source* source, const QNodeData& dragged)
{
    if (!source)
        return nullptr;
    switch (dragged.getDataType()) {
    case QNodeData::DataIo:
        if (QBaseIo* io = ioOf(dragged))
            return project.CreateNewLinkItem(source, io);
        return nullptr;
    case QNodeData::DataMemo:
        if (auto* memo = objectOf<QMemoObj>(dragged))
            return project.CreateNewLinkItem(source, memo);
        return nullptr;
    case QNodeData::DataScene:
        if (auto* scene = objectOf<QAmbScene>(dragged))
            return project.CreateNewLinkItem(source, scene);
        return nullptr;
    case QNodeData::DataVariable:
        if (auto* variable = objectOf<QVarObj>(dragged))
            return project.CreateNewLinkItem(source, variable);
        return nullptr;
    case QNodeData::DataZone:
        if (auto* zone = objectOf<QZoneObj>(dragged))
            return project.CreateNewLinkItem(source, zone);
        return nullptr;
    case QNodeData::DataSystemVariable:
        if (auto* variable = objectOf<QVarSysObj>(dragged))
            return project.CreateNewLinkItem(source, variable);
        return nullptr;
    case QNodeData::DataCloudNotification:
        if (auto* notification = objectOf<MyCloudNotificationObj>(dragged))
            return project.CreateNewLinkItem(source, notification);
        return nullptr;
    default:
        return nullptr;
    }
}

// A link no input took gives its serial back (only the last one drawn can go
// back, as the link factory does for a refused link).
void releaseLinkSerial(MyObxManager& project, const QBaseLink& link)
{
    project.getParamGlobal().releaseUniqueSerial(link.getAbsAddr() & 0xFFFFFF);
}

QString nameOf(const QMemoObj& memo)
{
    return memo.getName();
}

QString nameOf(const QBaseIo& io, bool hexa)
{
    return io.getNameWithAddress(false, hexa, false);
}

} // namespace mainwindowdrag

void MainWindow::setupTreeDrags()
{
    m_dragSource = [](const QDropEvent* event) { return event ? event->source() : nullptr; };
    connect(ui->inputTree, &MyTreeWidget::dragEnterSignal, this, &MainWindow::cb_inputTreeEnterDrag);
    connect(ui->inputTree, &MyTreeWidget::dragMoveSignal, this, &MainWindow::cb_inputTreeMoveDrag);
    connect(ui->inputTree, &MyTreeWidget::dragDropSignal, this, &MainWindow::cb_inputTreeDropDrag);
    connect(ui->outputTree, &MyTreeWidget::dragEnterSignal, this, &MainWindow::cb_outputTreeEnterDrag);
    connect(ui->outputTree, &MyTreeWidget::dragMoveSignal, this, &MainWindow::cb_outputTreeMoveDrag);
    connect(ui->outputTree, &MyTreeWidget::dragDropSignal, this, &MainWindow::cb_outputTreeDropDrag);
    connect(ui->roomTree, &MyTreeWidget::dragEnterSignal, this, &MainWindow::cb_roomTreeEnterDrag);
    connect(ui->roomTree, &MyTreeWidget::dragMoveSignal, this, &MainWindow::cb_roomTreeMoveDrag);
    connect(ui->roomTree, &MyTreeWidget::dragDropSignal, this, &MainWindow::cb_roomTreeDropDrag);
}

MyTreeWidget* MainWindow::dragSourceTree(const QDropEvent* event) const
{
    return m_dragSource ? qobject_cast<MyTreeWidget*>(m_dragSource(event)) : nullptr;
}

void MainWindow::refuseDrop(const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Error"), text, MyUserQuestion::Ok);
}

// ---- Input tree: acceptance while dragging ----------------------------------------

void MainWindow::cb_inputTreeEnterDrag(QDragEnterEvent* event)
{
    const bool refused =
        ui->actionPC_Active->isChecked() && !ui->actionAllow_link_creation_in_pc_active->isChecked();
    mainwindowdrag::setAccepted(event, !refused);
}

void MainWindow::cb_inputTreeMoveDrag(QTreeWidgetItem* item, QDragMoveEvent* event)
{
    using namespace mainwindowdrag;
    MyTreeWidget* sourceTree = dragSourceTree(event);
    if (!item || !sourceTree) {
        setAccepted(event, false);
        return;
    }
    QTreeWidgetItem* sourceItem = sourceTree->currentItem();
    if (!sourceItem) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag no item selected in the source")
            << "no item selected in the source treewidget !!";
        setAccepted(event, false);
        return;
    }
    const QNodeData* dragged = recordOf(sourceItem);
    if (!dragged) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag no data for source node") << "no data for source node ";
        setAccepted(event, false);
        return;
    }
    if (!sourceItem->parent()) {
        setAccepted(event, false);
        return;
    }
    if (!recordOf(sourceItem->parent())) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag no data for source parent node")
            << "no data for source parent node ";
        setAccepted(event, false);
        return;
    }
    const QNodeData* target = recordOf(item);
    if (!target) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag no data for dest node") << "no data for dest node ";
        setAccepted(event, false);
        return;
    }
    if (item->parent() && !recordOf(item->parent())) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag no data for destination node")
            << "no data for destination node ";
        setAccepted(event, false);
        return;
    }
    if (!item->parent() && target->getNodeType() != TitleNode) {
        setAccepted(event, false);
        return;
    }
    if (sourceTree == ui->inputTree)
        setAccepted(event, acceptReorder(sourceItem, item));
    else if (sourceTree == ui->outputTree)
        setAccepted(event, acceptOutputDrag(*dragged, *target));
    else
        setAccepted(event, false);
}

bool MainWindow::acceptOutputDrag(const QNodeData& dragged, const QNodeData& target) const
{
    using namespace mainwindowdrag;
    switch (dragged.getNodeType()) {
    case TitleNode:
        return false;
    case QNodeData::NodeModule: {
        QBaseModule* module = objectOf<QBaseModule>(dragged);
        if (!module || !isDropModuleType(module->getModuleType()))
            return false;
        break;
    }
    case QNodeData::NodeOutput:
        if (!ioOf(dragged))
            return false;
        break;
    default:
        break;
    }

    switch (target.getNodeType()) {
    case TitleNode: {
        signed char kind = 0;
        if (!target.getExtraData(kind))
            return false;
        if (kind == MyTreeWidget::NodeTypeTitleFollowers)
            return dragged.getNodeType() != QNodeData::NodeSystemVariable;
        if (kind == MyTreeWidget::NodeTypeTitleOnChange) {
            if (dragged.getNodeType() == QNodeData::NodeVariable
                || dragged.getNodeType() == QNodeData::NodeSystemVariable)
                return true;
            const QBaseIo* io = ioOf(dragged);
            return dragged.getNodeType() == QNodeData::NodeOutput && io && io->getOnChangeEnabled();
        }
        return false;
    }
    case QNodeData::NodeModule: {
        QBaseModule* module = objectOf<QBaseModule>(target);
        return module && isDropModuleType(module->getModuleType());
    }
    case QNodeData::NodeInput:
    case QNodeData::NodeIrInput:
        return acceptOverInput(dragged, target);
    case QNodeData::NodeTempSensor:
        return acceptOverSensor(dragged, target);
    case QNodeData::NodeClock:
    case QNodeData::NodePeriodic:
        return true;
    case OnChangeNode:
        return acceptOverOnChangeEvent(dragged.getNodeType());
    default:
        return false;
    }
}

// ---- Input tree: the drop ----------------------------------------------------------

void MainWindow::cb_inputTreeDropDrag(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem)
{
    using namespace mainwindowdrag;
    MyTreeWidget* sourceTree = dragSourceTree(event);
    if (!sourceTree || (sourceTree != ui->inputTree && sourceTree != ui->outputTree))
        return;
    if (!sourceItem) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowdrag Invalid sourceItem") << "Invalid sourceItem !!";
        return;
    }
    const QNodeData* dragged = recordOf(sourceItem);
    if (!dragged) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowdrag sourceItem has no data")
            << "sourceItem has no data !!" << sourceItem->text(0);
        setAccepted(event, false);
        return;
    }
    if (!destItem) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowdrag Invalid destItem") << "Invalid destItem !!";
        return;
    }
    const QNodeData* target = recordOf(destItem);
    if (!target) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowdrag destItem has no data")
            << "destItem has no data !!" << destItem->text(0);
        setAccepted(event, false);
        return;
    }
    // Copies: a redraw frees the items' records before the handlers are done.
    const QNodeData draggedCopy = *dragged;
    const QNodeData targetCopy = *target;
    if (sourceTree == ui->inputTree) {
        dropReorder(event, sourceItem, draggedCopy, targetCopy);
        return;
    }
    // A link dropped on an input is checked as the move was: a drop the
    // input refuses creates nothing and draws no serial.
    const qint32 targetKind = targetCopy.getNodeType();
    const bool linkTarget = targetKind == QNodeData::NodeInput || targetKind == QNodeData::NodeIrInput
                            || targetKind == QNodeData::NodeTempSensor;
    if (linkTarget && !acceptOutputDrag(draggedCopy, targetCopy)) {
        setAccepted(event, false);
        return;
    }
    dropFromOutputTree(event, draggedCopy, targetCopy);
}

void MainWindow::dropFromOutputTree(QDropEvent* event, const QNodeData& dragged, const QNodeData& target)
{
    using namespace mainwindowdrag;
    const qint32 draggedKind = dragged.getNodeType();
    switch (target.getNodeType()) {
    case TitleNode: {
        signed char kind = 0;
        if (!target.getExtraData(kind)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag No treedata title") << "No treedata title ";
        } else if (kind == MyTreeWidget::NodeTypeTitleFollowers) {
            dropOnFollowers(dragged);
        } else if (kind == MyTreeWidget::NodeTypeTitleOnChange) {
            dropOnOnChangeTitle(dragged);
        } else {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag No drop expected here : Node")
                << "No drop expected here : Node Title " << int(kind);
        }
        return;
    }
    case QNodeData::NodeModule:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag [ERROR] Module type not handled")
            << "[ERROR] Module type not handled";
        return;
    case QNodeData::NodeInput:
    case QNodeData::NodeIrInput:
        if (isLinkOutputKind(draggedKind))
            openLinkEditor(createLink(*m_obx, ioOf(target), dragged), event);
        else if (draggedKind == QNodeData::NodeModule)
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag Module not handled to create")
                << "Module not handled to create link ";
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag [WARNING ]Link creation not")
                << "[WARNING ]Link creation not handled in inputTreeDropDrag()";
        return;
    case QNodeData::NodeClock:
        if (isLinkOutputKind(draggedKind))
            openLinkEditor(createLink(*m_obx, objectOf<QHorlObj>(target), dragged), event);
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag Output type not handle in link")
                << "Output type not handle in link Horloge";
        return;
    case QNodeData::NodePeriodic:
        if (isLinkOutputKind(draggedKind))
            openLinkEditor(createLink(*m_obx, objectOf<QPeriodicObj>(target), dragged), event);
        else if (draggedKind == QNodeData::NodeModule)
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag Module not handled to create")
                << "Module not handled to create link ";
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag [ERROR ]periodic event: Output")
                << "[ERROR ]periodic event: Output not handled  in inputTreeDropDrag()";
        return;
    case QNodeData::NodeTempSensor:
        if (draggedKind == QNodeData::NodeOutput || draggedKind == QNodeData::NodeMemo
            || draggedKind == QNodeData::NodeFollowMemo || draggedKind == QNodeData::NodeVariable)
            dropOnTempSensor(event, dragged, target);
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag Not handeled") << "Not handeled";
        return;
    case OnChangeNode:
        dropOnOnChangeEvent(event, dragged, target);
        return;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag Link creation not handled") << "Link creation not handled";
        return;
    }
}

void MainWindow::openLinkEditor(QBaseLink* link, QDropEvent* event)
{
    if (!link)
        return;
    auto* editor = new link_form(this, link, m_obx);
    editor->setModal(true);
    connect(editor, &QDialog::accepted, this, &MainWindow::cb_linkAccept);
    connect(editor, &QDialog::rejected, this, &MainWindow::cb_linkRejected);
    editor->open();
    mainwindowdrag::setAccepted(event, true);
}

// ---- Followers ---------------------------------------------------------------------

void MainWindow::dropOnFollowers(const QNodeData& dragged)
{
    using namespace mainwindowdrag;
    const bool hexa = m_settings.getSerialHexa();
    const qint32 kind = dragged.getNodeType();
    if (kind == QNodeData::NodeOutput) {
        QBaseIo* output = ioOf(dragged);
        if (!output)
            return;
        if (QBaseIo* followed = m_obx->getFollowedItem(output)) {
            refuseDrop(tr("%1 follows %2").arg(nameOf(*output, hexa), nameOf(*followed, hexa)));
            return;
        }
        chooseFollowed(output);
    } else if (kind == QNodeData::NodeMemo || kind == QNodeData::NodeFollowMemo) {
        auto* group = objectOf<QMemoObj>(dragged);
        if (!group)
            return;
        for (int i = 0; i < group->getItemCount(); ++i) {
            QBaseIo* member = group->getItem(i);
            if (QBaseIo* followed = member ? m_obx->getFollowedItem(member) : nullptr) {
                refuseDrop(tr("%1 follows %2").arg(nameOf(*member, hexa), nameOf(*followed, hexa)));
                return;
            }
        }
        if (QBaseIo* followed = m_obx->getFollowedItem(group)) {
            refuseDrop(tr("%1 follows %2").arg(nameOf(*group), nameOf(*followed, hexa)));
            return;
        }
        chooseFollowed(group);
    } else {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag No drop on Followers with this")
            << "No drop on Followers with this kind a node" << kind;
    }
}

template<typename Follower> void MainWindow::chooseFollowed(Follower* follower)
{
    MyFollowerForm form(this, m_obx, follower);
    form.setModal(true);
    if (MyMessageBoxQuestion::current().exec(&form) != QDialog::Accepted)
        return;
    const MyAbstractObject chosen = form.getSelectedItem();
    QBaseIo* followed = nullptr;
    switch (chosen.getType()) {
    case MyAbstractObject::AbstractIo:
        followed = chosen.getIoData();
        break;
    case MyAbstractObject::AbstractVar:
        followed = chosen.getVarData();
        break;
    case MyAbstractObject::AbstractVarSys:
        followed = chosen.getVarSysData();
        break;
    default:
        break;
    }
    const bool followable = chosen.getType() == MyAbstractObject::AbstractIo
                            || chosen.getType() == MyAbstractObject::AbstractVar
                            || chosen.getType() == MyAbstractObject::AbstractVarSys;
    if (!followed) {
        if (followable)
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag No io selected to follow") << " No io selected to follow";
        // Nothing chosen: nothing follows, the project is as it was.
        return;
    }
    if (!followed->setFollower(follower))
        return;
    m_titleExpanded[MyTreeWidget::NodeTypeTitleFollowers] = true;
    m_obx->setModified(true);
    drawTrees(0, 0);
}

// ---- On-change events --------------------------------------------------------------

void MainWindow::dropOnOnChangeTitle(const QNodeData& dragged)
{
    using namespace mainwindowdrag;
    const qint32 kind = dragged.getNodeType();
    if (kind != QNodeData::NodeVariable && kind != QNodeData::NodeSystemVariable && kind != QNodeData::NodeOutput) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag No on-change events for this")
            << " No on-change events for this node";
        return;
    }
    QBaseIo* source = ioOf(dragged);
    if (!source)
        return;
    if (!source->getOnChangeEnabled())
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag No on-change events for this")
            << " No on-change events for this node";
    if (kind == QNodeData::NodeOutput) {
        if (QBaseIo* driver = m_obx->ioIsInOnChangeEvent(source)) {
            const bool hexa = m_settings.getSerialHexa();
            refuseDrop(tr("%1 is in on-change event with output %2").arg(nameOf(*source, hexa), nameOf(*driver, hexa)));
            return;
        }
    }
    source->setOnChangeStatus(true);
    m_titleExpanded[MyTreeWidget::NodeTypeTitleOnChange] = true;
    m_obx->setModified(true);
    drawTrees(0, 0);
}

void MainWindow::dropOnOnChangeEvent(QDropEvent* event, const QNodeData& dragged, const QNodeData& target)
{
    using namespace mainwindowdrag;
    const QNodeData::EnumDataType targetData = target.getDataType();
    if (targetData != QNodeData::DataIo && targetData != QNodeData::DataVariable
        && targetData != QNodeData::DataSystemVariable)
        return;
    QBaseIo* source = ioOf(target);
    if (!source) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag QBaseIo *input not found") << "QBaseIo *input  not found";
        return;
    }
    const bool hexa = m_settings.getSerialHexa();
    switch (dragged.getDataType()) {
    case QNodeData::DataIo: {
        QBaseIo* io = ioOf(dragged);
        if (io && m_obx->getOnChangeIo(io)) {
            refuseDrop(tr("%1 already has an on-change event.").arg(nameOf(*io, hexa)));
            return;
        }
        break;
    }
    case QNodeData::DataMemo: {
        auto* group = objectOf<QMemoObj>(dragged);
        if (QBaseIo* io = group ? m_obx->getOnChangeIo(group) : nullptr) {
            refuseDrop(tr("The output %1 in the group %2 already has an on-change event")
                           .arg(nameOf(*io, hexa), group->getName()));
            return;
        }
        break;
    }
    case QNodeData::DataScene: {
        auto* scene = objectOf<QAmbScene>(dragged);
        if (QBaseIo* io = scene ? m_obx->getOnChangeIo(scene) : nullptr) {
            refuseDrop(tr("The output %1 in the ambiance %2 already has a on-change event")
                           .arg(nameOf(*io, hexa), scene->getName()));
            return;
        }
        break;
    }
    case QNodeData::DataVariable:
    case QNodeData::DataZone:
    case QNodeData::DataSystemVariable:
    case QNodeData::DataCloudNotification:
        break;
    case QNodeData::DataModule:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag Module not handled to create")
            << "Module not handled to create link ";
        return;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag [ERROR] Onchange not allowed")
            << "[ERROR] Onchange not allowed" << int(dragged.getDataType()) << int(targetData);
        return;
    }
    QBaseLink* link = createLink(*m_obx, source, dragged);
    m_titleExpanded[MyTreeWidget::NodeTypeTitleOnChange] = true;
    m_obx->setModified(true);
    drawTrees(0, 0);
    openLinkEditor(link, event);
}

// ---- Regulation links --------------------------------------------------------------

void MainWindow::dropOnTempSensor(QDropEvent* event, const QNodeData& dragged, const QNodeData& target)
{
    using namespace mainwindowdrag;
    QBaseIo* io = ioOf(target);
    if (!io) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowdrag QBaseIo *input not found (634)")
            << "QBaseIo *input not found";
        return;
    }
    if (!io->getModule()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag module not found") << "module not found";
        return;
    }
    auto* sensor = dynamic_cast<QTempIo*>(io);
    if (!sensor) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowdrag inputIo is not a QTempIo") << "inputIo is not a QTempIo";
        return;
    }
    MyTreatComPc* taskManager = taskManagerOfModule(io->getModule());

    QRegulationLink* link = nullptr;
    const qint32 kind = dragged.getNodeType();
    if (kind == QNodeData::NodeOutput) {
        QBaseIo* output = ioOf(dragged);
        if (!output) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowdrag QBaseIo *Output not found")
                << "QBaseIo *Output not found";
            return;
        }
        link = new QRegulationLink(m_obx, sensor, output);
    } else if (kind == QNodeData::NodeMemo || kind == QNodeData::NodeFollowMemo) {
        auto* group = objectOf<QMemoObj>(dragged);
        if (!group) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowdrag QMemoObj *Output not found")
                << "QMemoObj *Output not found";
            return;
        }
        link = new QRegulationLink(m_obx, sensor, group);
    } else {
        auto* variable = objectOf<QVarObj>(dragged);
        if (!variable)
            return;
        link = new QRegulationLink(m_obx, sensor, variable);
    }

    auto* editor = new MyRegulationLinkForm(this, link, taskManager);
    editor->setModal(true);
    connect(editor, &QDialog::accepted, this, &MainWindow::cb_regulLinkAccept);
    connect(editor, &QDialog::rejected, this, &MainWindow::cb_regulLinkRejected);
    if (kind == QNodeData::NodeOutput) {
        editor->open();
    } else {
        // Starts once the drop handler has returned, so that no modal loop
        // runs inside the drop event.
        QMetaObject::invokeMethod(
            editor, [editor] { MyMessageBoxQuestion::current().exec(editor); }, Qt::QueuedConnection);
    }
    setAccepted(event, true);
}

// ---- Editor results ----------------------------------------------------------------

void MainWindow::cb_linkAccept()
{
    auto* editor = qobject_cast<link_form*>(sender());
    if (!editor)
        return;
    if (QBaseLink* link = editor->getBaseLink()) {
        bool attached = false;
        switch (link->getInputObjectType()) {
        case QBaseLink::LinkObjIo:
        case QBaseLink::LinkObjVariable:
        case QBaseLink::LinkObjVarSys:
            if (QBaseIo* input = link->getInput()) {
                attached = input->addLink(link);
                m_obx->setModified(true);
                input->setExpand(true);
                drawTrees(0, 0);
            } else {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag input Io not found") << "input Io not found ";
            }
            break;
        case QBaseLink::LinkObjClock:
            if (QHorlObj* clock = link->getInputHorloge()) {
                clock->setExpand(true);
                attached = clock->addLink(link);
                m_obx->setModified(true);
                drawTrees(0, 0);
            } else {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag Horloge not found") << "Horloge not found ";
            }
            break;
        case QBaseLink::LinkObjPeriodic:
            if (QPeriodicObj* periodic = link->getInputPeriodic()) {
                periodic->setExpand(true);
                periodic->addLink(link);
                attached = true;
                m_obx->setModified(true);
                drawTrees(0, 0);
            } else {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag Periodic not found") << "Periodic not found ";
            }
            break;
        default:
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag Input type not handled in link")
                << "Input type not handled in link";
            break;
        }
        // Nothing else owns a link its input did not take.
        if (!attached) {
            mainwindowdrag::releaseLinkSerial(*m_obx, *link);
            delete link;
        }
    }
    disconnect(editor, nullptr, this, nullptr);
    editor->deleteLater();
}

void MainWindow::cb_linkRejected()
{
    auto* editor = qobject_cast<link_form*>(sender());
    if (!editor)
        return;
    // The serial the new link drew goes back: a cancelled drop leaves the
    // installation's counter as it was.
    if (QBaseLink* link = editor->getBaseLink()) {
        mainwindowdrag::releaseLinkSerial(*m_obx, *link);
        delete link;
    } else {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowdrag link not found") << "link not found";
    }
    disconnect(editor, nullptr, this, nullptr);
    editor->deleteLater();
}

void MainWindow::cb_regulLinkAccept()
{
    auto* editor = qobject_cast<MyRegulationLinkForm*>(sender());
    if (!editor)
        return;
    if (QRegulationLink* link = editor->getRegulLink()) {
        if (QTempIo* sensor = link->getInput()) {
            sensor->addRegulationLink(link);
            sensor->setExpand(true);
            m_obx->setModified(true);
            drawTrees(0, 0);
        } else {
            delete link;
        }
    }
    disconnect(editor, nullptr, this, nullptr);
    editor->deleteLater();
}

void MainWindow::cb_regulLinkRejected()
{
    auto* editor = qobject_cast<MyRegulationLinkForm*>(sender());
    if (!editor)
        return;
    if (QRegulationLink* link = editor->getRegulLink())
        link->deleteLater();
    disconnect(editor, nullptr, this, nullptr);
    editor->deleteLater();
}

// ---- Output tree: nothing drops there ----------------------------------------------

void MainWindow::cb_outputTreeEnterDrag(QDragEnterEvent* event)
{
    mainwindowdrag::setAccepted(event, true);
}

void MainWindow::cb_outputTreeMoveDrag(QTreeWidgetItem* item, QDragMoveEvent* event)
{
    Q_UNUSED(item)
    mainwindowdrag::setAccepted(event, false);
}

void MainWindow::cb_outputTreeDropDrag(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem)
{
    Q_UNUSED(sourceItem)
    Q_UNUSED(destItem)
    mainwindowdrag::setAccepted(event, false);
}
