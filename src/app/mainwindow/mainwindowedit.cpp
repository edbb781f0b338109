// Opening a tree node in its editor: the dispatch from node and module type to
// the editor dialog, the work after an accepted edit, the output tree's
// double-click and the keys of the three trees.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/sensors/mymoduledialogframe.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/bus/mypolutxmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qsun.h"
#include "core/objects/qvarobj.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "core/foundation/mylogrepeats.h"

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStatusBar>

#include <memory>

namespace mainwindowedit {

using Row = MyNodeEditorRow;
using After = MyNodeEditorRow::After;

// One table line before it is spread out: the module types that share an editor, and the row they
// share.
struct TypesRow
{
    QVector<int> moduleTypes;
    Row row;
};

// Gives each listed type its own copy of the row, so the line for 82, 83, 84 and 103 becomes four
// entries that a lookup finds directly. QHash::insert replaces an existing key, so if a type stood
// in two lines, the later line would win without a warning.
QHash<int, Row> byModuleType(std::initializer_list<TypesRow> rows)
{
    QHash<int, Row> table;
    for (const TypesRow& entry : rows) {
        for (int type : entry.moduleTypes)
            table.insert(type, entry.row);
    }
    return table;
}

// Module nodes (node type 2), by module type.
const QHash<int, Row>& moduleNodeEditors()
{
    // Built at the first call and kept until the program ends. Callers hold iterators into the
    // table across a modal dialog, which works because nothing changes it after it is built. Every
    // row here redraws all, which is why editModuleNode can pass an empty list of I/O ids.
    static const QHash<int, Row> rows = byModuleType({
        {{22}, {"linq01form", After::RedrawAll}},
        {{31}, {"jent02form", After::RedrawAll}},
        {{61}, {"kipo01form", After::RedrawAll}},
        {{63}, {"XseluForm", After::RedrawAll, Row::ExpandEdited}},
        {{74}, {"MyLuxa02Form", After::RedrawAll}},
        {{82, 83, 84, 103}, {"xjerv02form", After::RedrawAll}},
        {{90}, {"Xvedalo01Form", After::RedrawAll}},
        {{93}, {"xupok01form", After::RedrawAll}},
        {{97}, {"Ramq02Form", After::RedrawAll}},
        {{102}, {"polutherm01form", After::RedrawAll}},
        {{241, 242, 243}, {"MyModbusModuleForm", After::RedrawAll}},
        {{245}, {"MyDoorStationForm", After::RedrawAll}},
    });
    return rows;
}

// Input/output nodes, by the type of the I/O's module.
const QHash<int, Row>& ioNodeEditors()
{
    // The same module type may open a different editor here than from its module node: 63 gives
    // xseluslaveform here and XseluForm there. The refresh belongs to the row and not to the
    // dialog: movform refreshes the module's I/Os for 24 and 101 but redraws everything for 88.
    // Rows flagged ModuleOnly leave the context's I/O null.
    static const QHash<int, Row> rows = byModuleType({
        {{1}, {"Quma08_form", After::RefreshModuleInputs}},
        {{2}, {"b1form", After::RefreshModuleIos}},
        {{3}, {"b2form", After::RefreshModuleIos}},
        {{4}, {"b4form", After::RefreshModuleIos}},
        {{5}, {"b6form", After::RefreshModuleIos}},
        {{6, 8, 40, 106}, {"mire_form", After::RefreshModuleIos}},
        {{7}, {"nepoform", After::RefreshModuleIos}},
        {{9}, {"dim_form", After::RefreshModuleIos}},
        {{13}, {"irform", After::RefreshModuleInputs}},
        {{14}, {"ledform", After::RefreshModuleIos}},
        {{15}, {"quma04form", After::RefreshModuleInputs}},
        {{22}, {"linq01form", After::RedrawAll, Row::ModuleOnly}},
        {{23}, {"xkolaform", After::RefreshModuleIos}},
        {{24, 101}, {"movform", After::RefreshModuleIos}},
        {{30}, {"nepobtform", After::RefreshModuleIos}},
        {{31}, {"jent02form", After::RedrawAll}},
        {{34}, {"wikavform", After::RefreshModuleIos}},
        {{35}, {"MyAmpliDialog", After::RefreshModuleIos}},
        {{36}, {"out10vform", After::RefreshModuleIos}},
        {{37}, {"fyro01form", After::RefreshModuleIos}},
        {{38}, {"XvokenDialog", After::RedrawAll, Row::Designer | Row::RedrawAfterClose}},
        {{39}, {"xhumoform", After::RefreshModuleIos}},
        {{41}, {"XjalenDialog", After::RedrawAll, Row::Designer}},
        {{42}, {"polu02form", After::RefreshModuleIos}},
        {{46}, {"unibato01form", After::RedrawAll}},
        {{47}, {"ternbato01form", After::RedrawAll}},
        {{50, 55}, {"xolm02form", After::RefreshModuleIos}},
        {{52}, {"DmxDialog", After::RedrawAll}},
        {{60}, {"polu04form", After::RefreshModuleIos}},
        {{61}, {"kipo01form", After::RedrawAll, Row::ModuleOnly}},
        {{63}, {"xseluslaveform", After::RefreshModuleIos}},
        {{65, 76}, {"miro01form", After::RefreshModuleIos}},
        {{66, 77}, {"miro02form", After::RefreshModuleIos}},
        {{67, 78}, {"miro04form", After::RefreshModuleIos}},
        {{69}, {"polu06form", After::RefreshModuleIos}},
        {{70}, {"quma20form", After::RefreshModuleInputs}},
        {{73}, {"Xsiro01Form", After::RedrawAll}},
        {{74}, {"MyLuxa02Form", After::RedrawAll}},
        {{79}, {"miro06form", After::RefreshModuleIos}},
        {{82, 83, 84, 103}, {"xjerv02form", After::RedrawAll}},
        {{85}, {"xolm05form", After::RedrawAll}},
        {{86}, {"xpero01form", After::RedrawAll}},
        {{87}, {"Xpero02Form", After::RedrawAll}},
        {{88}, {"movform", After::RedrawAll}},
        {{90}, {"BvokIoForm", After::RefreshModuleIos}},
        {{92}, {"Xkroma01Form", After::RedrawAll}},
        {{93}, {"xupok01form", After::RedrawAll, Row::ModuleOnly}},
        {{94, 95}, {"Xhavi0xForm", After::RefreshModuleIos}},
        {{100}, {"", After::RedrawAll, Row::FaceSwitch}},
        {{102}, {"polutherm01form", After::RedrawAll}},
        {{104}, {"xbato01form", After::RedrawAll}},
        {{241, 242, 243}, {"MyModbusModuleForm", After::RedrawAll}},
        {{245}, {"MyDoorStationForm", After::RedrawAll, Row::ModuleOnly}},
    });
    return rows;
}

// The other nodes, by node type; memo nodes of memo type 5 are not edited.
const QHash<int, Row>& objectNodeEditors()
{
    // A row here is only half of what a node type needs. editObjectNode must also have a case that
    // fills the context for it, or its default branch returns before any dialog opens.
    static const QHash<int, Row> rows = {
        {QNodeData::NodeMemo, {"Memo_Form", After::RedrawAll}},
        {QNodeData::NodeFollowMemo, {"Memo_Form", After::RedrawAll}},
        {QNodeData::NodeTempSensor, {"MyTemperatureSensorWindow", After::RedrawAll}},
        {QNodeData::NodeScene, {"ambiance_form", After::RefreshOutputTree}},
        {QNodeData::NodeAmbGroup, {"Memo_Form", After::RedrawAll}},
        {QNodeData::NodeVariable, {"qvariableform", After::RedrawAll, Row::ExpandEdited}},
        {QNodeData::NodeClock, {"horloge_form", After::RefreshInputTree}},
        {QNodeData::NodeLink, {"link_form", After::Link}},
        {QNodeData::NodeRegulationLink, {"MyRegulationLinkForm", After::RefreshInputThenOutputTree}},
        {QNodeData::NodePeriodic, {"myPeriodicForm", After::RefreshInputTree}},
        {QNodeData::NodeZone, {"ZoneForm", After::RedrawAll}},
        {QNodeData::NodeCloudNotification, {"NotificationForm", After::RefreshInputThenOutputTree}},
    };
    return rows;
}

// The touch push-button's editor by its face count; one face has none.
QString touchFaceDialog(QBaseModuleDefs::XpolutFaces face)
{
    // A face count without a case gives an empty name, on which editIoNode returns with neither a
    // dialog nor a message.
    switch (face) {
    case QBaseModuleDefs::FACES_02:
        return QStringLiteral("polu02form");
    case QBaseModuleDefs::FACES_04:
        return QStringLiteral("polu04form");
    case QBaseModuleDefs::FACES_06:
        return QStringLiteral("polu06form");
    default:
        return QString();
    }
}

// The object's address serves as its id when the trees are searched for its items. It tells
// objects apart only while they exist, so an id must not be kept beyond the object's life.
long long idOf(const void* object)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(object));
}

// Folds three cases into one null result: no item, no data under the role, and data of another
// type. Callers can therefore pass item->parent() unchecked, which is null for a top-level item.
QNodeData* recordOf(const QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    const QVariant value = item->data(0, MyTreeWidget::NodeDataRole);
    return value.canConvert<QNodeData*>() ? value.value<QNodeData*>() : nullptr;
}

// Group and zone members are edited through the group or zone above them.
bool isMemberNode(qint32 nodeType)
{
    // The same three types are listed again in on_outputTree_itemDoubleClicked, so a new member
    // type has to be added in both places.
    return nodeType == QNodeData::NodeIoName7 || nodeType == QNodeData::NodeIoName8 ||
           nodeType == QNodeData::NodeIoName21;
}

// The keys of the trees, in the order they are tested: the first key that
// matches and has a row in cb_myTreeWidgetKeyPress acts.
enum class TreeKey {
    Find,
    FindModule,
    Escape,
    Rename,
    Refresh,
    Delete,
    Copy,
    Paste,
    Edit,
};

// Keys given as a QKeySequence standard key follow the platform's own bindings, while the others
// are compared with fixed key codes.
bool matches(TreeKey key, const QKeyEvent& event)
{
    switch (key) {
    case TreeKey::Find:
        return event.matches(QKeySequence::Find);
    case TreeKey::FindModule:
        // The modifiers are compared for equality, so an additional Alt prevents the match.
        return event.key() == Qt::Key_F && event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    case TreeKey::Escape:
        // Modifiers are not looked at here or for F2, so Shift+F2 renames just as F2 does.
        return event.key() == Qt::Key_Escape;
    case TreeKey::Rename:
        return event.key() == Qt::Key_F2;
    case TreeKey::Refresh:
        return event.matches(QKeySequence::Refresh);
    case TreeKey::Delete:
        return event.matches(QKeySequence::Delete);
    case TreeKey::Copy:
        return event.matches(QKeySequence::Copy);
    case TreeKey::Paste:
        return event.matches(QKeySequence::Paste);
    case TreeKey::Edit:
        // Key_Return is the main Return key. Qt reports the keypad's key as Key_Enter, which does
        // not match.
        return event.key() == Qt::Key_Return && event.modifiers() == Qt::AltModifier;
    }
    return false;
}

// What a key's action needs: with a null item, or for Node an item without a
// record, nothing happens and the key stays not accepted.
enum class Needs {
    Nothing,
    Item,
    Node,
};

// Both item and node may be null. An action may use only what its row's Needs value asks for,
// because the key handler checks just that before the call.
struct KeyTarget
{
    MyTreeWidget* tree;
    QTreeWidgetItem* item;
    QNodeData* node;
};

// The action is a plain function pointer, so its lambda cannot capture anything; the window and
// the target reach it as arguments.
struct KeyRow
{
    TreeKey key;
    Needs needs;
    // True when the key is accepted.
    bool (*act)(MainWindow& window, const KeyTarget& target);
};

} // namespace mainwindowedit

void MainWindow::setupTreeKeys()
{
    // One slot serves the three trees and uses sender() to tell which one sent the key. Running
    // this setup twice would connect each tree twice, and each key press would then act twice.
    for (MyTreeWidget* tree : {ui->inputTree, ui->outputTree, ui->roomTree})
        connect(tree, &MyTreeWidget::keyPressSignal, this, &MainWindow::cb_myTreeWidgetKeyPress);
}

MyTreatComPc* MainWindow::taskManagerOfModule(const QBaseModule* module) const
{
    // A null module and a module without a master both end in a null task manager, so callers can
    // pass on the result of a lookup without testing it first.
    const QBaseModule* master = module ? MyObxManager::getParentXjervConst(module) : nullptr;
    return master ? getTaskManager(master->getAbsoluteAdr()) : nullptr;
}

// ---- Dispatch ---------------------------------------------------------------------

void MainWindow::editNodeIo(QNodeData* node)
{
    if (!node)
        return;
    // The five I/O node types share one path because their editor depends on the I/O's module and
    // not on the node type. Types without a case go to the object table, which ignores those it
    // does not list.
    switch (node->getNodeType()) {
    case QNodeData::NodeModule:
        editModuleNode(node);
        return;
    case QNodeData::NodeInput:
    case QNodeData::NodeOutput:
    case QNodeData::NodeIrInput:
    case QNodeData::NodeIo:
    case QNodeData::NodeDeviceStatus:
        editIoNode(node);
        return;
    default:
        editObjectNode(node);
        return;
    }
}

void MainWindow::editModuleNode(QNodeData* node)
{
    using namespace mainwindowedit;
    MyNodeEditContext context;
    // getData fills the pointer and returns false when the record holds no module, so nothing
    // below runs with a null module.
    if (!node->getData(&context.module)) {
        MY_LOG_REPEATS(QtDebugMsg, "mainwindowedit Module not found", QStringLiteral(" Module not found"));
        return;
    }
    context.parent = this;
    context.node = node;
    context.project = m_obx;
    context.taskManager = taskManagerOfModule(context.module);
    // The key is the type of the module itself, whereas editIoNode asks the I/O for the type of
    // its parent module.
    const auto it = moduleNodeEditors().constFind(int(context.module->getModuleType()));
    // The order of the two tests matters: the iterator may be dereferenced only once it is known
    // not to be the end. The message covers a type without a row as well as a dialog that could
    // not be made. A cancelled dialog counts as run and logs nothing.
    if (it == moduleNodeEditors().cend() || !runNodeEditor(*it, QLatin1String(it->dialog), context, {}))
        MY_LOG_REPEATS(
            QtDebugMsg, "mainwindowedit No edit form for this type", QStringLiteral("No edit form for this type"));
}

void MainWindow::editIoNode(QNodeData* node)
{
    using namespace mainwindowedit;
    QBaseIo* io = nullptr;
    if (!node->getData(&io))
        return;
    // The module supplies the task manager, the list of ids and the text of the status message, so
    // an I/O without one cannot go further.
    QBaseModule* module = io->getModule();
    if (!module) {
        MY_LOG_REPEATS(QtDebugMsg, "mainwindowedit module not found", QStringLiteral("module not found"));
        return;
    }
    MyNodeEditContext context;
    context.parent = this;
    context.node = node;
    context.project = m_obx;
    context.module = module;
    context.taskManager = taskManagerOfModule(module);
    // Listed before the dialog runs: an I/O the dialog adds is not refreshed.
    QList<long long> ioIds;
    const int count = module->getNumberOfIo();
    ioIds.reserve(count);
    // Empty places in the module are skipped, so the list may hold fewer ids than the module's I/O
    // count.
    for (int i = 0; i < count; ++i) {
        if (const QBaseIo* listed = module->getIo(i))
            ioIds.append(idOf(listed));
    }

    const auto it = ioNodeEditors().constFind(int(io->getTypeModuleOfParent()));
    if (it == ioNodeEditors().cend()) {
        MY_LOG_REPEATS(QtDebugMsg, "mainwindowedit module not handle in edit form",
            QStringLiteral("module not handle in edit form"));
        showNoEditorMessage(module);
        return;
    }
    const Row& row = *it;
    // The context's I/O stays null for a ModuleOnly row, so the factory receives the module alone,
    // as it does when the module node itself is opened.
    if (!(row.flags & Row::ModuleOnly))
        context.io = io;
    QString dialog = QLatin1String(row.dialog);
    // For a FaceSwitch row the dialog name comes from the module's present face count and not from
    // the table. With FACES_04, for example, polu04form is opened, the same editor that type 60
    // names directly.
    if (row.flags & Row::FaceSwitch) {
        const auto* touch = dynamic_cast<const MyPolutxModule*>(module);
        if (!touch) {
            MY_LOG_REPEATS(QtDebugMsg, "mainwindowedit Error module is not a xpolut0x",
                QStringLiteral("Error module is not a xpolut0x"));
            return;
        }
        dialog = touchFaceDialog(touch->getCurrentFace());
        if (dialog.isEmpty())
            return;
    }
    // False means that no dialog was shown, so the user gets the same status message as for a type
    // without a row. Cancelling returns true and stays silent.
    if (!runNodeEditor(row, dialog, context, ioIds)) {
        MY_LOG_REPEATS(QtDebugMsg, "mainwindowedit module not handle in edit form 2",
            QStringLiteral("module not handle in edit form"));
        showNoEditorMessage(module);
    }
}

void MainWindow::showNoEditorMessage(const QBaseModule* module)
{
    // The text disappears by itself after NoEditorMessageMs milliseconds. The module is used
    // without a null test, which both calls in editIoNode satisfy because they come after that
    // method's own test.
    statusBar()->showMessage(tr("The module %1 has no editor.").arg(module->getRefName()), NoEditorMessageMs);
}

void MainWindow::editObjectNode(QNodeData* node)
{
    using namespace mainwindowedit;
    const qint32 nodeType = node->getNodeType();
    // The table is searched before anything is read from the record, so a node type without an
    // editor leaves at once and without a message.
    const auto it = objectNodeEditors().constFind(nodeType);
    if (it == objectNodeEditors().cend())
        return;
    MyNodeEditContext context;
    context.parent = this;
    context.node = node;
    context.project = m_obx;
    // A failed getter ends the edit silently.
    switch (nodeType) {
    case QNodeData::NodeMemo:
    case QNodeData::NodeFollowMemo:
        // The memo type is read only after getData has succeeded; swapping the two tests would use
        // a null memo.
        if (!node->getData(&context.memo) || context.memo->getMemoType() == QMemoObj::MemoFollow)
            return;
        break;
    case QNodeData::NodeTempSensor:
        // A sensor is edited as an I/O together with its module, so both are filled in, and a
        // sensor without a module opens nothing.
        if (!node->getData(&context.io))
            return;
        context.module = context.io->getModule();
        if (!context.module) {
            MY_LOG_REPEATS(QtDebugMsg, "mainwindowedit module not found 2", QStringLiteral("module not found"));
            return;
        }
        context.taskManager = taskManagerOfModule(context.module);
        break;
    case QNodeData::NodeScene:
        if (!node->getData(&context.scene))
            return;
        break;
    case QNodeData::NodeAmbGroup:
        if (!node->getData(&context.atmosphere))
            return;
        break;
    case QNodeData::NodeVariable:
        if (!node->getData(&context.variable))
            return;
        break;
    case QNodeData::NodeClock: {
        if (!node->getData(&context.clock))
            return;
        // The clock's record supplies only the clock. The city and time zone come from the
        // project's global parameters, and the task manager is that of the project's main master.
        const MyParamGlobal& installation = m_obx->getParamGlobalConst();
        context.city = installation.getCity().cityName;
        context.timeZone = installation.getTimeZone();
        context.taskManager = taskManagerOfModule(m_obx->getMainMaster());
        break;
    }
    case QNodeData::NodeLink:
        if (!node->getData(&context.link))
            return;
        break;
    case QNodeData::NodeRegulationLink: {
        if (!node->getData(&context.regulationLink))
            return;
        // The task manager is found through the module of the link's input, so a regulation link
        // without an input, or whose input has no module, opens nothing.
        const QBaseIo* input = context.regulationLink->getInput();
        if (!input || !input->getModule())
            return;
        context.taskManager = taskManagerOfModule(input->getModule());
        break;
    }
    case QNodeData::NodePeriodic:
        if (!node->getData(&context.periodic))
            return;
        break;
    case QNodeData::NodeZone:
        if (!node->getData(&context.zone))
            return;
        break;
    case QNodeData::NodeCloudNotification:
        if (!node->getData(&context.notification))
            return;
        break;
    // Stops a type that has a table row but no case above from opening its editor with a context
    // that was never filled.
    default:
        return;
    }
    // The result is dropped: for these nodes a missing editor is neither logged nor shown in the
    // status bar.
    runNodeEditor(*it, QLatin1String(it->dialog), context, {});
}

// Runs one editor from creation to the refresh of the trees. It returns false only before anything
// is shown, and true once the dialog has run, whether it was accepted or cancelled. Callers use
// the result to report a missing editor and cannot learn from it whether anything was changed.
bool MainWindow::runNodeEditor(const MyNodeEditorRow& row, const QString& dialog, const MyNodeEditContext& context,
                               const QList<long long>& ioIds)
{
    const MyNodeEditorFactory* factory = m_nodeEditors.factory(dialog);
    const bool designer = (row.flags & MyNodeEditorRow::Designer) != 0;
    // A Designer row also needs the factory's load function. Testing for it here, before create,
    // means a failure leaves no half-prepared dialog behind.
    if (!factory || !factory->create || (designer && !factory->loadFromObx))
        return false;
    // The record's item may go with a redraw while the dialog runs: the link
    // rule looks for a copy of it.
    const QNodeData record = context.node ? *context.node : QNodeData();

    // A module dialog edits the window's project, whatever its master's task manager is linked to.
    const MyModuleDialogFrame::HandedProject handed(context.project);
    // The dialog is owned here and is freed on every way out. A factory that returns null counts
    // as having no editor.
    std::unique_ptr<QDialog> editor(factory->create(context));
    if (!editor)
        return false;
    editor->setModal(true);
    // The window flags are set before the dialog is shown, because changing them hides a widget
    // that is already visible. The project is loaded before exec, so the dialog opens with its
    // content in place.
    if (designer) {
        editor->setWindowFlags(Qt::Window);
        factory->loadFromObx(editor.get());
    }
    // Blocks until the dialog closes. The result is kept in a variable because the dialog is
    // destroyed on the next line.
    const int result = MyMessageBoxQuestion::current().exec(editor.get());
    // The dialog goes before the trees are touched, so its destructor runs while the tree items
    // are still the ones from before the refresh.
    editor.reset();

    if (result == QDialog::Accepted)
        afterNodeEdit(row, context, ioIds, record);
    // Applies after a cancel too. For module type 38, the row with this flag, a cancel redraws
    // here only, while an accepted edit has already redrawn once in afterNodeEdit.
    if (row.flags & MyNodeEditorRow::RedrawAfterClose)
        drawTrees(0, 0);
    return true;
}

void MainWindow::afterNodeEdit(const MyNodeEditorRow& row, const MyNodeEditContext& context,
                               const QList<long long>& ioIds, const QNodeData& record)
{
    using After = MyNodeEditorRow::After;
    const bool serialHexa = m_settings.getSerialHexa();
    const bool localeAddress = m_settings.getShowLocaleAddress();

    // The flag is set before the switch below, so the redraw already works with the new value. A
    // context with a variable expands that variable, and the module is considered only when there
    // is none.
    if (row.flags & MyNodeEditorRow::ExpandEdited) {
        if (context.variable)
            context.variable->setExpand(true);
        else if (context.module)
            context.module->setExpand(true);
    }
    // runNodeEditor comes here only for an accepted dialog, so cancelling does not mark the
    // project as modified.
    m_obx->setModified(true);

    switch (row.after) {
    case After::RedrawAll:
        drawTrees(0, 0);
        return;
    // The two cases differ only in the trees searched: type 2 (b1form) looks in the output and
    // input trees, type 1 (Quma08_form) in the input tree alone. Only items of the module's listed
    // I/Os are refreshed, and the trees are not rebuilt.
    case After::RefreshModuleIos:
    case After::RefreshModuleInputs: {
        QList<QTreeWidgetItem*> items;
        if (row.after == After::RefreshModuleIos)
            items = ui->outputTree->findTreewidgetItemToUpdate(QNodeData::DataIo, ioIds);
        items += ui->inputTree->findTreewidgetItemToUpdate(QNodeData::DataIo, ioIds);
        for (QTreeWidgetItem* item : qAsConst(items))
            MyTreeWidget::refreshNode(item, m_pcActive, serialHexa, localeAddress);
        return;
    }
    case After::RefreshInputTree:
        ui->inputTree->refresh(m_pcActive, serialHexa, localeAddress);
        return;
    case After::RefreshOutputTree:
        ui->outputTree->refresh(m_pcActive, serialHexa, localeAddress);
        return;
    // The input tree is refreshed first, as the enumerator's name says.
    case After::RefreshInputThenOutputTree:
        ui->inputTree->refresh(m_pcActive, serialHexa, localeAddress);
        ui->outputTree->refresh(m_pcActive, serialHexa, localeAddress);
        return;
    case After::Link:
        // A text link redraws everything, so its item must be searched for after drawTrees and not
        // before. The link's address finds it again, and it is made the current item. Other links
        // refresh just their one item.
        if (context.link && context.link->getTypeOfLink() == QBaseLink::TL_TEXT) {
            drawTrees(0, 0);
            if (QTreeWidgetItem* item =
                    ui->inputTree->findTreewidgetItem(QNodeData::NodeLink, mainwindowedit::idOf(context.link)))
                ui->inputTree->setCurrentItem(item);
            return;
        }
        // The search uses the copy taken before the dialog ran, since the original record may have
        // gone with its item by now. If no item matches, this is only logged, and the edit stays
        // accepted.
        if (QTreeWidgetItem* item = ui->inputTree->findItemWithQNodeData(&record))
            MyTreeWidget::refreshNode(item, m_pcActive, serialHexa, localeAddress);
        else
            MY_LOG_REPEATS(
                QtDebugMsg, "mainwindowedit QTreeWidgetItem not found", QStringLiteral("QTreeWidgetItem * not found"));
        return;
    }
}

// ---- Entry points -----------------------------------------------------------------

void MainWindow::cb_qaction_editNodeIo_requested()
{
    // sender() is null when the slot is called directly and not through a signal, in which case
    // nothing is edited.
    const auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // An action whose data is not a node record gives a null pointer here and is ignored.
    if (QNodeData* node = action->data().value<QNodeData*>())
        editNodeIo(node);
}

void MainWindow::cb_editNodeIo_invoked(QNodeData* node)
{
    if (node)
        editNodeIo(node);
}

void MainWindow::editNodeBaseIoFromSpecialIo(QNodeData* node)
{
    if (!node)
        return;
    // The NodeInput type sends the edit through editIoNode, whatever type the given record has.
    // The local record lives long enough because editNodeIo returns only after the modal dialog
    // has closed.
    QNodeData input(QNodeData::NodeInput, *node);
    editNodeIo(&input);
}

void MainWindow::cb_qaction_editNodeBaseIoFromTempIo_requested()
{
    const auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    if (QNodeData* node = action->data().value<QNodeData*>())
        editNodeBaseIoFromSpecialIo(node);
}

void MainWindow::on_outputTree_itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    using namespace mainwindowedit;
    // An item with children opens and closes as usual.
    if (!item || item->childCount() > 0)
        return;
    QNodeData* node = recordOf(item);
    if (!node || node->getNodeType() > QNodeData::NodeIoName21)
        return;
    // Only these types react to a double-click, fewer than editNodeIo could open.
    switch (node->getNodeType()) {
    case QNodeData::NodeOutput:
    case QNodeData::NodeScene:
    case QNodeData::NodeVariable:
        editNodeIo(node);
        return;
    case QNodeData::NodeIoName7:
    case QNodeData::NodeIoName8:
    case QNodeData::NodeIoName21:
        // A member's parent can itself be of a type without an editor; editNodeIo then does
        // nothing.
        if (QNodeData* parent = recordOf(item->parent()))
            editNodeIo(parent);
        return;
    default:
        return;
    }
}

// The result becomes the accepted state of the key event. It is false only for a member node whose
// parent has no record; true means the node was handed on, even if no editor was found for it. The
// node must not be null, which Needs::Node guarantees for the key's row.
bool MainWindow::editNodeOrParent(QTreeWidgetItem* item, QNodeData* node)
{
    if (mainwindowedit::isMemberNode(node->getNodeType())) {
        node = mainwindowedit::recordOf(item->parent());
        if (!node)
            return false;
    }
    editNodeIo(node);
    return true;
}

void MainWindow::closeCurrentSearchPage()
{
    QTabWidget* tabs = ui->tabWidgetSearch;
    if (tabs->count() == 0)
        return;
    // removeTab takes the page out of the tab widget without deleting it, so the pointer is
    // fetched first and the page deleted here. After removal, currentWidget would already name
    // another page.
    QWidget* page = tabs->currentWidget();
    tabs->removeTab(tabs->currentIndex());
    delete page;
    if (tabs->count() == 0)
        tabs->hide();
}

void MainWindow::cb_myTreeWidgetKeyPress(QKeyEvent* event, QTreeWidgetItem* item)
{
    using namespace mainwindowedit;
    // Every early return below therefore leaves the key not accepted; only an action that has run
    // can change this.
    event->setAccepted(false);
    // Without this test a key release delivered to this slot would run the action a second time.
    if (event->type() != QEvent::KeyPress)
        return;

    // One row per handled key, in TreeKey's order.
    static const KeyRow rows[] = {
        {TreeKey::Find, Needs::Node,
         [](MainWindow& window, const KeyTarget& target) {
             // Find and FindModule differ only in this last argument: false here, true for
             // Ctrl+Shift+F.
             window.showSearchWidgetForData(target.node, false);
             return true;
         }},
        {TreeKey::FindModule, Needs::Node,
         [](MainWindow& window, const KeyTarget& target) {
             window.showSearchWidgetForData(target.node, true);
             return true;
         }},
        {TreeKey::Escape, Needs::Nothing,
         [](MainWindow& window, const KeyTarget&) {
             window.closeCurrentSearchPage();
             return true;
         }},
        {TreeKey::Rename, Needs::Node,
         [](MainWindow& window, const KeyTarget& target) {
             window.renameNode(target.node);
             return true;
         }},
        {TreeKey::Refresh, Needs::Nothing,
         [](MainWindow& window, const KeyTarget&) {
             window.drawTrees(0, 0);
             window.drawHouseLayout();
             return true;
         }},
        {TreeKey::Delete, Needs::Item,
         [](MainWindow& window, const KeyTarget& target) {
             // A DMX slave output goes out of its module as "Remove" takes
             // it; deleteTreeItem alone would only drop it from the screens.
             if (isDmxSlaveOutput(target.node))
                 window.removeOutputNode(target.node);
             else
                 window.deleteTreeItem(target.tree, target.item);
             return true;
         }},
        {TreeKey::Copy, Needs::Item,
         [](MainWindow& window, const KeyTarget& target) {
             // Copy and Paste need only an item, so they also run for one without a record.
             window.copyItem(target.item);
             return true;
         }},
        {TreeKey::Paste, Needs::Item,
         [](MainWindow& window, const KeyTarget& target) {
             window.pasteItem(target.item);
             return true;
         }},
        {TreeKey::Edit, Needs::Node,
         [](MainWindow& window, const KeyTarget& target) { return window.editNodeOrParent(target.item, target.node); }},
    };

    // recordOf accepts a null item, so the target can be built before it is known whether the key
    // needs one.
    const KeyTarget target{qobject_cast<MyTreeWidget*>(sender()), item, recordOf(item)};
    for (const KeyRow& row : rows) {
        // The first matching row ends the search, even when its needs are not met: Copy without an
        // item returns below, and no later row is tried.
        if (!matches(row.key, *event))
            continue;
        if (row.needs != Needs::Nothing && !target.item)
            return;
        if (row.needs == Needs::Node && !target.node)
            return;
        // Each action reports whether the key is accepted. Edit is the only one that can say no,
        // when editNodeOrParent finds no parent record.
        event->setAccepted(row.act(*this, target));
        return;
    }
}
