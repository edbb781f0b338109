// What the mouse does in the trees beyond selection and drag: in PC-active
// mode a click drives an output, group, scene or variable and a Ctrl+click
// simulates an input; a double click opens a link's editor; hovering shows a
// node's tooltip; and Shift+Alt+P saves a picture of the widget under the mouse.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/mainwindow/mypcactivepayload.h"
#include "app/sensors/mymoduledialogframe.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>
#include <QToolTip>

#include <memory>

namespace mainwindowpccommands {

QNodeData* recordAt(const QTreeWidgetItem* item)
{
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

// The node's object; null, with the debug line, when it has none.
template<typename Object> Object* objectOf(const QNodeData& node, const char* missing)
{
    Object* object = nullptr;
    if (!node.getData(&object)) {
        qDebug() << missing;
        return nullptr;
    }
    return object;
}

// Runs the registered editor dialog modally; false when it is not accepted
// or not registered.
bool runEditor(const MyNodeEditorRegistry& editors, const QString& dialog, const MyNodeEditContext& context)
{
    const MyNodeEditorFactory* factory = editors.factory(dialog);
    if (!factory || !factory->create)
        return false;
    // A module dialog edits the window's project, whatever its master's task manager is linked to.
    const MyModuleDialogFrame::HandedProject handed(context.project);
    std::unique_ptr<QDialog> editor(factory->create(context));
    if (!editor)
        return false;
    editor->setModal(true);
    return MyMessageBoxQuestion::current().exec(editor.get()) == QDialog::Accepted;
}

// Whether the masters a condition's value comes from are live: its input's;
// every member's for a group; every output's of its atmosphere for a scene;
// the link's own master for a clock, whose time that master judges. A value
// of no master follows the mode.
template<typename Live>
bool conditionIsLive(const MyCondition& condition, const QBaseModule* linkModule, const Live& live)
{
    if (const QBaseIo* input = condition.getQBaseIo())
        return live(input->getModule());
    if (const QMemoObj* memo = condition.getInputMemo()) {
        for (int i = 0; i < memo->getItemCount(); ++i) {
            const QBaseIo* member = memo->getItem(i);
            if (member && !live(member->getModule()))
                return false;
        }
        return true;
    }
    if (const QAmbScene* scene = condition.getInputScene()) {
        for (const QBaseIo* output : scene->getAmbianceOutputs()) {
            if (output && !live(output->getModule()))
                return false;
        }
        return true;
    }
    if (condition.getConditionInputType() == MyCondition::InputClock)
        return live(linkModule);
    return true;
}

// The conditions as rich-text lines, each with its live status only when
// the masters its value comes from are live: a lost master's old values are
// not shown as true now.
template<typename Live>
QString conditionLines(const QList<MyCondition>& conditions, const QBaseModule* linkModule, bool pcActive,
                       bool markMasterOnly, const Live& live)
{
    QStringList lines;
    for (const MyCondition& condition : conditions) {
        const bool withStatus = pcActive && conditionIsLive(condition, linkModule, live);
        lines.append(MyCondition::conditionsHtmlLines({condition}, withStatus, markMasterOnly));
    }
    return lines.join(QStringLiteral("<br>"));
}

// The module whose master runs the link: its input's, or for a clock or a
// periodic event, the output's.
const QBaseModule* linkModuleOf(const QNodeData& node, const QBaseIo* input)
{
    if (input)
        return input->getModule();
    const QNodeData output = MyTreeWidget::extractOutputFromSpecialNodeForPcActive(node);
    QBaseIo* io = nullptr;
    return output.isValid() && output.getData(&io) ? io->getModule() : nullptr;
}

} // namespace mainwindowpccommands

// ---- Output tree: outputs, groups, scenes and variables -----------------------------

void MainWindow::on_outputTree_mousePressed(QMouseEvent* event)
{
    if (!m_pcActive || !event || event->type() != QEvent::MouseButtonPress || event->button() != Qt::LeftButton)
        return;
    // With link creation allowed a plain click selects: commands need Ctrl.
    if (!(event->modifiers() & Qt::ControlModifier) && m_settings.getControlKeyActive())
        return;
    const QNodeData* node = mainwindowpccommands::recordAt(ui->outputTree->itemAt(event->pos()));
    if (node)
        outputTreeCommand(*node, event->modifiers());
}

void MainWindow::outputTreeCommand(const QNodeData& node, Qt::KeyboardModifiers modifiers)
{
    using Payload = MyPcActivePayload;
    using mainwindowpccommands::objectOf;
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    const auto toEveryMaster = [this](const std::function<QByteArray(qint8)>& payload) {
        for (MyTreatComPc* taskManager : qAsConst(m_taskManagers))
            sendPcActiveFrame(taskManager, MyFrameDecEnum::COTOGGLEOUTPUTNG, payload);
    };
    // A variable is driven by the master that holds it.
    const auto toItsMaster = [this](const QBaseIo& variable, const std::function<QByteArray(qint8)>& payload) {
        if (variable.getModule())
            sendPcActiveFrame(getTaskManager(variable.getModule()->getAbsoluteAdr()),
                              MyFrameDecEnum::COTOGGLEOUTPUTNG, payload);
    };
    const qint32 type = node.getNodeType();
    if (type == QNodeData::NodeOutput) {
        QBaseIo* io = objectOf<QBaseIo>(node, "io is null");
        if (!io)
            return;
        if (!io->getModule()) {
            qDebug() << "module not found";
            return;
        }
        qint32 action = Payload::ActionToggle;
        if (Payload::isSteppedOutput(*io))
            action = shift ? Payload::ActionDecrease : Payload::ActionIncrease;
        sendPcActiveFrame(taskManagerOfModule(io->getModule()), MyFrameDecEnum::COTOGGLEOUTPUTNG,
                          [io, action](qint8 counter) { return Payload::ioRecord(counter, *io, action); });
        return;
    }
    // The other kinds are sent only while some master has a task manager.
    if (m_taskManagers.isEmpty())
        return;
    switch (type) {
    case QNodeData::NodeMemo:
    case QNodeData::NodeFollowMemo:
        if (QMemoObj* memo = objectOf<QMemoObj>(node, "memo is null"))
            toEveryMaster([memo](qint8 counter) { return Payload::groupRecord(counter, *memo); });
        return;
    case QNodeData::NodeScene:
        if (QAmbScene* scene = objectOf<QAmbScene>(node, "myScene is null"))
            toEveryMaster([scene](qint8 counter) { return Payload::sceneRecord(counter, *scene); });
        return;
    case QNodeData::NodeVariable:
        if (QVarObj* variable = objectOf<QVarObj>(node, "var is null"))
            toItsMaster(*variable, [variable, shift](qint8 counter) {
                return Payload::variableRecord(counter, *variable, shift);
            });
        return;
    case QNodeData::NodeSystemVariable:
        if (QVarSysObj* variable = objectOf<QVarSysObj>(node, "varsys is null"))
            toItsMaster(*variable,
                        [variable](qint8 counter) { return Payload::systemVariableRecord(counter, *variable); });
        return;
    default:
        return;
    }
}

// ---- Input tree: simulated inputs, sensors and clocks -------------------------------

void MainWindow::on_inputTree_mousePressed(QMouseEvent* event)
{
    if (!m_pcActive || !event || event->button() != Qt::LeftButton)
        return;
    if (event->type() == QEvent::MouseButtonRelease) {
        m_longPushTimer.stop();
        if (!m_longPushIo || !m_longPushIo->getModule())
            return;
        MyTreatComPc* taskManager = pcActiveTaskManagerOf(m_longPushIo->getModule());
        if (!taskManager)
            return;
        QInputIo* input = m_longPushIo;
        const qint32 code =
            m_longPushReached ? MyPcActivePayload::EventLongRelease : MyPcActivePayload::EventRelease;
        sendPcActiveFrame(taskManager, MyFrameDecEnum::COLINKLOOPNG,
                          [input, code](qint8 counter) { return MyPcActivePayload::ioRecord(counter, *input, code); });
        forgetLongPush();
        return;
    }
    if (event->type() != QEvent::MouseButtonPress || !(event->modifiers() & Qt::ControlModifier))
        return;
    const QNodeData* node = mainwindowpccommands::recordAt(ui->inputTree->itemAt(event->pos()));
    if (!node)
        return;
    forgetLongPush();
    inputTreeSimulation(*node, event->modifiers());
}

void MainWindow::inputTreeSimulation(const QNodeData& node, Qt::KeyboardModifiers modifiers)
{
    using Payload = MyPcActivePayload;
    switch (node.getNodeType()) {
    case QNodeData::NodeTempSensor: {
        QBaseIo* io = nullptr;
        auto* sensor = node.getData(&io) ? dynamic_cast<QTempIo*>(io) : nullptr;
        if (!sensor) {
            qDebug() << "io is null";
            return;
        }
        if (!sensor->getModule()) {
            qDebug() << "module not found";
            return;
        }
        const qint32 action = (modifiers & Qt::ShiftModifier) ? Payload::ActionRegulMode : Payload::ActionTempMode;
        sendPcActiveFrame(taskManagerOfModule(sensor->getModule()), MyFrameDecEnum::COTOGGLEOUTPUTNG,
                          [sensor, action](qint8 counter) { return Payload::ioRecord(counter, *sensor, action); });
        return;
    }
    case QNodeData::NodeClock: {
        QHorlObj* clock = nullptr;
        if (!node.getData(&clock)) {
            qDebug() << "io is null";
            return;
        }
        sendPcActiveFrame(taskManagerOfModule(m_obx->getMainMaster()), MyFrameDecEnum::COTOGGLEOUTPUTNG,
                          [clock](qint8 counter) { return Payload::clockRecord(counter, *clock); });
        return;
    }
    case QNodeData::NodeInput: {
        QBaseIo* io = nullptr;
        auto* input = node.getData(&io) ? dynamic_cast<QInputIo*>(io) : nullptr;
        if (!input || !input->hasAtLeastOneLink())
            return;
        if (input->getLongPush()) {
            // Nothing yet: the timer sends the long push if the button is
            // still down, the release sends the end.
            m_longPushTimer.setSingleShot(true);
            m_longPushTimer.start(s_longPushIntervalMs);
            m_longPushIo = input;
            m_longPushLink = input->getLink(0);
            return;
        }
        if (!input->getModule())
            return;
        m_longPushIo = input;
        sendPcActiveFrame(pcActiveTaskManagerOf(input->getModule()), MyFrameDecEnum::COLINKLOOPNG,
                          [input](qint8 counter) { return Payload::ioRecord(counter, *input, Payload::EventPush); });
        return;
    }
    default:
        return;
    }
}

// ---- Double click: the link editors ----------------------------------------------

void MainWindow::on_inputTree_itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    using namespace mainwindowpccommands;
    const QNodeData* node = recordAt(item);
    if (!node)
        return;
    // The item may go with a redraw while the editor runs: it is found again
    // from a copy of its record.
    const QNodeData record = *node;
    MyNodeEditContext context;
    context.parent = this;
    context.project = m_obx;
    QString dialog;
    if (record.getNodeType() == QNodeData::NodeLink) {
        if (!record.getData(&context.link))
            return;
        dialog = QStringLiteral("link_form");
    } else if (record.getNodeType() == QNodeData::NodeRegulationLink) {
        if (!record.getData(&context.regulationLink) || !context.regulationLink->getInput())
            return;
        const QBaseModule* module = context.regulationLink->getInput()->getModule();
        if (!module) {
            qDebug() << "module not found";
            return;
        }
        context.taskManager = taskManagerOfModule(module);
        dialog = QStringLiteral("MyRegulationLinkForm");
    } else {
        return;
    }
    QNodeData edited = record;
    context.node = &edited;
    if (!runEditor(m_nodeEditors, dialog, context))
        return;
    m_obx->setModified(true);
    QTreeWidgetItem* shown = ui->inputTree->findItemWithQNodeData(&record);
    if (!shown)
        return;
    const bool serialHexa = m_settings.getSerialHexa();
    const bool localeAddress = m_settings.getShowLocaleAddress();
    MyTreeWidget::refreshNode(shown, m_pcActive, serialHexa, localeAddress);
    if (context.regulationLink && shown->parent()) {
        checkNodeWarning(shown->parent());
        MyTreeWidget::refreshNode(shown->parent(), m_pcActive, serialHexa, localeAddress);
    }
}

// ---- Tooltips --------------------------------------------------------------------

void MainWindow::on_inputTree_tooltipRequested(const QPoint& pos, QTreeWidgetItem* item)
{
    showTreeTooltip(pos, item, true);
}

void MainWindow::on_outputTree_tooltipRequested(const QPoint& pos, QTreeWidgetItem* item)
{
    showTreeTooltip(pos, item, false);
}

void MainWindow::showTreeTooltip(const QPoint& pos, QTreeWidgetItem* item, bool inputTree)
{
    if (!item) {
        QToolTip::showText(pos, QString());
        return;
    }
    const QNodeData* node = mainwindowpccommands::recordAt(item);
    if (!node)
        return;
    QBaseLink* link = nullptr;
    QRegulationLink* regulationLink = nullptr;
    bool conditioned = false;
    QString conditions;
    const auto live = [this](const QBaseModule* module) { return isModuleMasterLive(module); };
    if (node->getNodeType() == QNodeData::NodeLink && node->getData(&link)) {
        conditioned = true;
        // As the link describes them, each condition with its own masters' liveness.
        const QString lines = mainwindowpccommands::conditionLines(
            link->getAllConditions(), mainwindowpccommands::linkModuleOf(*node, link->getInput()), m_pcActive, true,
            live);
        if (!lines.isEmpty())
            conditions = QStringLiteral("<p style='white-space:pre'>") + lines + QStringLiteral("</p>");
    } else if (node->getNodeType() == QNodeData::NodeRegulationLink && node->getData(&regulationLink)) {
        conditioned = true;
        conditions = mainwindowpccommands::conditionLines(
            regulationLink->getListOfCondition(), mainwindowpccommands::linkModuleOf(*node, regulationLink->getInput()),
            m_pcActive, false, live);
    }
    if (!conditioned) {
        QToolTip::showText(pos, item->toolTip(0));
        return;
    }
    // The conditions are rich text: the item's tooltip goes on a line of its own.
    QString text;
    if (inputTree)
        text = conditions + (conditions.isEmpty() ? QString() : QStringLiteral("<br>")) + item->toolTip(0);
    else if (!conditions.isEmpty())
        text = conditions + QStringLiteral("<br>") + item->toolTip(0);
    if (text.isEmpty())
        return;
    // A first tip moves the shown one, so the new text is laid out afresh.
    QToolTip::showText(pos, QStringLiteral("."));
    QToolTip::showText(pos, text);
}

// ---- Widget pictures -------------------------------------------------------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_P && key->modifiers() == (Qt::ShiftModifier | Qt::AltModifier)) {
            if (QWidget* widget = QApplication::widgetAt(QCursor::pos())) {
                const QString path = QStringLiteral("%1/%2-%3.png")
                                         .arg(QIniSettings::getLogPath(), QCoreApplication::applicationName(),
                                              widget->objectName());
                widget->grab().save(path, "PNG");
                qDebug().noquote() << "Widget shot saved in" << path;
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
