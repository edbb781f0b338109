// The PC-active mode: switching it, its controls and the trees' gestures that
// follow it, its help box, the long push of a held input and the reset of the
// tags of triggered inputs.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/mainwindow/mypcactivepayload.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/com/mymasterliveness.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/io/qinputio.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace mainwindowpcactive {

const char* const salmonStyle = "QToolButton { background: 'Light Salmon'; }";
const char* const greenStyle = "background: 'Green Yellow';";
const char* const greenSpan = "<span style=\"background-color:'Green Yellow';\">";
const char* const spanEnd = "</span>";
constexpr int refusalShownMs = 10000;

void informError(const QString& text)
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconInformation;
    question.title = MainWindow::tr("Error");
    question.text = text;
    question.buttons = MyUserQuestion::Ok;
    MyMessageBoxQuestion::current().ask(question);
}

// Whether the task manager's master was live when its nodes were last redrawn.
const char* const liveProperty = "pcActiveLive";

// The module whose master decides whether a record's node shows live values:
// the node's own I/O, variable or module, or the output a group or link shows.
const QBaseModule* moduleShownBy(const QNodeData& record)
{
    const QNodeData output = MyTreeWidget::extractOutputFromSpecialNodeForPcActive(record);
    const QNodeData& shown = output.isValid() ? output : record;
    QBaseIo* io = nullptr;
    if (shown.getData(&io))
        return io->getModule();
    QBaseModule* module = nullptr;
    if (shown.getData(&module))
        return module;
    return nullptr;
}

// The master and every module under it, each once (a parent loop read from a
// damaged file ends the walk).
QList<const QBaseModule*> modulesUnder(const QBaseModule& master)
{
    QList<const QBaseModule*> modules{&master};
    QSet<const QBaseModule*> seen{&master};
    for (int i = 0; i < modules.size(); ++i) {
        for (const QBaseModule* child : modules.at(i)->getChildModules()) {
            if (child && !seen.contains(child)) {
                seen.insert(child);
                modules.append(child);
            }
        }
    }
    return modules;
}

} // namespace mainwindowpcactive

void MainWindow::setupLiveRule()
{
    for (MyTreeWidget* tree : {ui->inputTree, ui->outputTree, ui->roomTree})
        tree->setLiveRule([this](const QNodeData& record) { return showsLiveValues(record); });
}

bool MainWindow::isMasterLive(const MyTreatComPc* taskManager)
{
    return MyMasterLiveness::isLive(taskManager);
}

bool MainWindow::showsLiveValues(const QNodeData& record) const
{
    // A clock belongs to no master: its live value is that of the master
    // that pushed it, and none before a push.
    QHorlObj* clock = nullptr;
    if (record.getNodeType() == QNodeData::NodeClock && record.getData(&clock))
        return isClockLive(*clock);
    // One master, the usual site: its state is every node's, and a push's
    // refresh costs no walk to the node's master.
    if (m_taskManagers.size() == 1)
        return isMasterLive(m_taskManagers.cbegin().value());
    return isModuleMasterLive(mainwindowpcactive::moduleShownBy(record));
}

bool MainWindow::isModuleMasterLive(const QBaseModule* module) const
{
    const QBaseModule* master = module ? MyObxManager::getParentXjervConst(module) : nullptr;
    // An object of no master shows what the mode shows.
    if (!master)
        return true;
    return isMasterLive(getTaskManager(master->getAbsoluteAdr()));
}

bool MainWindow::isClockLive(const QHorlObj& clock) const
{
    const quint32 source = m_clockSources.value(clock.getAbsoluteAdr(), 0);
    return source != 0 && isMasterLive(m_taskManagers.value(source, nullptr));
}

void MainWindow::followMasterLiveness(MyTreatComPc* taskManager)
{
    using namespace mainwindowpcactive;
    if (!taskManager || !m_obx)
        return;
    const bool live = isMasterLive(taskManager);
    if (taskManager->property(liveProperty).toBool() == live)
        return;
    taskManager->setProperty(liveProperty, live);
    const quint32 key = keyOfTaskManager(taskManager);
    const QBaseModule* master = key != 0 ? m_obx->getModuleFromAddress(key) : nullptr;
    if (!master)
        return;
    // What the master pushed before it was lost is not true now: its values
    // are unknown until it pushes them again.
    QList<QBaseIo*> objects;
    for (const QBaseModule* module : modulesUnder(*master)) {
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            if (QBaseIo* io = module->getIo(i))
                objects.append(io);
        }
    }
    for (QVarObj* variable : m_obx->getVariableList()) {
        if (variable && variable->getModule() == master)
            objects.append(variable);
    }
    for (QVarSysObj* variable : m_obx->getVariableSysList()) {
        if (variable && variable->getModule() == master)
            objects.append(variable);
    }
    // The clocks whose live status it pushed last: unknown until a master pushes them again.
    QList<QHorlObj*> clocks;
    for (auto it = m_clockSources.begin(); it != m_clockSources.end();) {
        if (it.value() != key) {
            ++it;
            continue;
        }
        if (QHorlObj* clock = m_obx->getClockFromAddress(it.key()))
            clocks.append(clock);
        if (live) {
            ++it;
            continue;
        }
        it = m_clockSources.erase(it);
    }
    if (!live) {
        for (QBaseIo* object : qAsConst(objects))
            object->resetStatus();
        for (QHorlObj* clock : qAsConst(clocks))
            clock->resetStatus();
    }
    if (!m_pcActive)
        return;
    const auto idOf = [](const void* object) { return static_cast<long long>(reinterpret_cast<quintptr>(object)); };
    for (MyTreeWidget* tree : {ui->inputTree, ui->outputTree, ui->roomTree}) {
        const MyTreeWidget::ItemBatch batch(*tree);
        for (QBaseIo* object : qAsConst(objects))
            refreshItems(tree->findTreewidgetItemToUpdate(idOf(object)));
        // A clock's links show its look too.
        for (const QHorlObj* clock : qAsConst(clocks)) {
            for (QTreeWidgetItem* item : tree->findTreewidgetItemToUpdate(idOf(clock))) {
                QList<QTreeWidgetItem*> items{item};
                for (int i = 0; i < item->childCount(); ++i)
                    items.append(item->child(i));
                refreshItems(items);
            }
        }
    }
}

void MainWindow::on_actionPC_Active_toggled(bool checked)
{
    switchPcActive(checked, true);
}

void MainWindow::switchPcActive(bool checked, bool byUser)
{
    // Switching off is never refused: the routing of status pushes must stop.
    if (checked) {
        QString refusal;
        if (!m_obx)
            refusal = tr("No application opened. Please open or read an application.");
        else if (m_obx->isEmpty(true))
            refusal = tr("Empty application. Unable to set PC active mode.");
        if (!refusal.isEmpty()) {
            mainwindowpcactive::informError(refusal);
            m_pcActive = false;
            refreshPcActiveIcon();
            return;
        }
    }
    m_pcActive = checked;
    if (!checked) {
        connectAllObjPcActive(false);
        refreshPcActiveIcon();
        refreshTrees();
        return;
    }
    bool anyConnected = false;
    for (const MyTreatComPc* taskManager : qAsConst(m_taskManagers))
        anyConnected = anyConnected || taskManager->isConnected();
    if (!anyConnected) {
        mainwindowpcactive::informError(tr("The PC active mode can not enabled when no Masters are connected."));
        m_pcActive = false;
        refreshPcActiveIcon();
        return;
    }
    connectAllObjPcActive(true);
    refreshPcActiveIcon();
    refreshTrees();
    // The help comes when the user switches the mode on, not when a flow puts it back.
    if (byUser && !m_settings.getDontShow(QIniSettings::DialogPcActive))
        on_actionHow_to_use_PC_active_triggered();
}

void MainWindow::connectAllObjPcActive(bool on)
{
    if (!m_obx)
        return;
    // The slot has overloads: name the status-push one.
    void (MainWindow::*refresh)(QSharedPointer<MyStatusData>, bool) = &MainWindow::cb_refreshNode;
    if (on) {
        ui->actionTag_triggered_inputs->setChecked(false);
        connect(m_obx, &MyObxManager::moduleStatusChanged, this, refresh, Qt::UniqueConnection);
    } else {
        disconnect(m_obx, &MyObxManager::moduleStatusChanged, this, refresh);
    }
}

void MainWindow::refreshPcActiveIcon()
{
    QAction* action = ui->actionPC_Active;
    QString toolTip = action->toolTip();
    if (!action->shortcut().isEmpty())
        toolTip += QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText));
    QToolButton* button =
        m_secondToolBar ? m_secondToolBar->findChild<QToolButton*>(QStringLiteral("tbPcActive")) : nullptr;
    {
        const QSignalBlocker blocker(action);
        action->setChecked(m_pcActive);
    }
    if (button) {
        const QSignalBlocker blocker(button);
        button->setChecked(m_pcActive);
    }

    int connected = 0;
    for (const MyTreatComPc* taskManager : qAsConst(m_taskManagers))
        connected += taskManager->isConnected() ? 1 : 0;
    if (!m_taskManagers.isEmpty()) {
        QString style;
        if (connected > 0 && connected < m_taskManagers.size()) {
            style = QLatin1String(mainwindowpcactive::salmonStyle);
            toolTip += QStringLiteral("\n  → %1")
                           .arg(tr("At least one Master is not connected. The PC active mode may not work correctly!"));
        }
        action->setEnabled(connected > 0);
        if (button) {
            button->setStyleSheet(style);
            button->setEnabled(connected > 0);
        }
    }
    if (button)
        button->setToolTip(toolTip);
    applyPcActiveTreeModes();
}

void MainWindow::applyPcActiveTreeModes()
{
    const bool on = m_pcActive;
    for (MyTreeWidget* tree : {ui->inputTree, ui->outputTree}) {
        tree->allowEmitMousePressEvent(on);
        tree->setExpandsOnDoubleClick(!on);
        tree->blockDouleClickEvent(on);
        tree->setDragEnabled(!on);
    }
    // With link creation allowed the trees keep their drags and selection.
    if (on && !m_settings.getControlKeyActive()) {
        for (MyTreeWidget* tree : {ui->inputTree, ui->outputTree}) {
            tree->setSelectionMode(QAbstractItemView::NoSelection);
            tree->clearSelection();
        }
        return;
    }
    if (on) {
        ui->inputTree->setDragEnabled(true);
        ui->outputTree->setDragEnabled(true);
    }
    ui->inputTree->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->outputTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void MainWindow::on_actionHow_to_use_PC_active_triggered()
{
    using namespace mainwindowpcactive;
    const QString green = QLatin1String(greenSpan);
    const QString close = QLatin1String(spanEnd);
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconInformation;
    question.title = tr("Help");
    question.richText = true;
    question.buttons = MyUserQuestion::Ok;

    // Every master counts: the mode works with any live one, and the others are named.
    QStringList notLive;
    bool anyLive = false;
    if (m_obx) {
        QList<quint32> keys = m_obx->getMasterModuleList().keys();
        std::sort(keys.begin(), keys.end());
        for (const quint32 key : qAsConst(keys)) {
            if (isMasterLive(getTaskManager(key)))
                anyLive = true;
            else
                notLive.append(masterNameWithAddress(key));
        }
    }
    QList<QWidget*> widgets;
    if (!anyLive) {
        question.text = tr("You are not connected to the Master. Please select it in the list of Masters and click on "
                           "the connect button (currently highlighted in %1green%2) to be able to use PC active mode.")
                            .arg(green, close);
        if (QWidget* button = connectButtonWidget())
            widgets.append(button);
    } else {
        QToolButton* button =
            m_secondToolBar ? m_secondToolBar->findChild<QToolButton*>(QStringLiteral("tbPcActive")) : nullptr;
        if (!button) {
            qDebug() << "Unable to find connect button in MainToolbar";
            return;
        }
        widgets = {button, ui->menuDisplay};
        const QList<QWidget*> associated = ui->actionPC_Active->associatedWidgets();
        if (!associated.isEmpty() && !widgets.contains(associated.first()))
            widgets.append(associated.first());
        // What the trees allow is read now: the setting may have changed since the mode was entered.
        const bool linksAllowed = m_settings.getControlKeyActive();
        const QString allow = ui->actionAllow_link_creation_in_pc_active->text();
        QStringList lines;
        lines << tr("PC active mode can be toggled using the PC Active button of the toolbar or the PC Active entry "
                    "of the Display menu (currently highlighted in %1green%2).")
                     .arg(green, close)
              << QString() << tr("When PC active is enabled :");
        if (linksAllowed) {
            lines << tr("- To toggle an output or to execute links related to an input, hold CTRL key (CMD on Mac "
                        "OS) while clicking on the input/output.")
                  << tr("- Double-click to show properties of an element is disabled.")
                  << tr("- Links can still be created by drag-and-drop (\"%1\" is ticked in the Display menu).")
                         .arg(allow);
        } else {
            lines << tr("- To toggle an output or to execute links related to an input, click on the input/output.")
                  << tr("- Double-click to show properties of an element is disabled.")
                  << tr("- Selection is disabled.")
                  << tr("- Drag-and-drop is disabled: links cannot be created (tick \"%1\" in the Display menu to "
                        "create them).")
                         .arg(allow);
        }
        lines << tr("- Long and short clicks have different behaviour depending the clicked element.");
        if (!notLive.isEmpty()) {
            lines << QString();
            for (const QString& name : qAsConst(notLive))
                lines << tr("%1 is not connected: its modules show no live values and cannot be driven.")
                             .arg(name.toHtmlEscaped());
        }
        question.text = lines.join(QStringLiteral("<br>"));
    }
    // The highlighted widgets and the style each had before.
    QList<QPair<QPointer<QWidget>, QString>> highlighted;
    for (QWidget* widget : qAsConst(widgets)) {
        highlighted.append({widget, widget->styleSheet()});
        widget->setStyleSheet(QLatin1String(greenStyle));
    }
    bool dontShow = m_settings.getDontShow(QIniSettings::DialogPcActive);
    MyMessageBoxQuestion::current().askDontShowAgain(question, dontShow);
    m_settings.setDontShow(QIniSettings::DialogPcActive, dontShow);
    // The button keeps the colour it had for the masters' connections.
    for (const auto& entry : qAsConst(highlighted))
        if (entry.first)
            entry.first->setStyleSheet(entry.second == QLatin1String(greenStyle) ? QString() : entry.second);
}

QWidget* MainWindow::connectButtonWidget() const
{
    QToolBar* bar = ui->multimasterWidget->getToolbar();
    auto* action = ui->multimasterWidget->findChild<QAction*>(QStringLiteral("actionConnect"));
    return bar && action && action->isVisible() ? bar->widgetForAction(action) : nullptr;
}

void MainWindow::on_actionAllow_link_creation_in_pc_active_toggled(bool checked)
{
    m_settings.setControlKeyActive(checked);
    refreshPcActiveIcon();
}

MyTreatComPc* MainWindow::pcActiveTaskManagerOf(const QBaseModule* module) const
{
    MyTreatComPc* taskManager = taskManagerOfModule(module);
    if (!taskManager)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowpcactive Unable to find the MyTreatComPc associated")
            << "Unable to find the MyTreatComPc associated to this module";
    return taskManager;
}

void MainWindow::sendPcActiveFrame(MyTreatComPc* taskManager, int command,
                                   const std::function<QByteArray(qint8)>& payload)
{
    if (!taskManager)
        return;
    MyFrameDec frame;
    const MyTreatComPc::ComError result =
        taskManager->SendCmdToMaster(MyFrameDecEnum::HDR_Command(command),
                                     payload(qint8(taskManager->getNewFrameCounter())),
                                     MyTreatComPc::defaultRetryData(), frame);
    // A session that reaches another master drives nothing, and says why.
    if (result == MyTreatComPc::ComIdentityRefused) {
        ui->statusBar->showMessage(tr("Command not sent: %1").arg(taskManager->getErrorText(result)),
                                   mainwindowpcactive::refusalShownMs);
        ui->statusBar->show();
    }
}

void MainWindow::forgetLongPush()
{
    m_longPushTimer.stop();
    m_longPushIo = nullptr;
    m_longPushLink = nullptr;
    m_longPushReached = false;
}

void MainWindow::cb_longPushCounter_timeout()
{
    if (!m_pcActive || !m_longPushIo || !m_longPushLink)
        return;
    m_longPushReached = true;
    const QBaseModule* module = m_longPushIo->getModule();
    if (!module)
        return;
    QInputIo* input = m_longPushIo;
    sendPcActiveFrame(pcActiveTaskManagerOf(module), MyFrameDecEnum::COLINKLOOPNG, [input](qint8 counter) {
        return MyPcActivePayload::ioRecord(counter, *input, MyPcActivePayload::EventLongPush);
    });
}

void MainWindow::on_actionReset_tag_on_triggered_inputs_triggered()
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconQuestion;
    question.title = tr("Confirmation");
    question.text = tr("Do you want to reset tags on all triggered inputs ?");
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    if (MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Yes)
        resetAllIoHoldLastAction();
}

void MainWindow::resetAllIoHoldLastAction()
{
    m_tagCounter = 0;
    if (m_obx) {
        for (QBaseModule* module : m_obx->getModuleList()) {
            for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
                if (QBaseIo* io = module->getIo(i))
                    io->resetHoldLastActionIndex();
            }
        }
    }
    const MyTreeWidget::ItemBatch batch(*ui->inputTree);
    for (int i = 0; i < ui->inputTree->topLevelItemCount(); ++i)
        refreshTreeItems(ui->inputTree->topLevelItem(i));
}
