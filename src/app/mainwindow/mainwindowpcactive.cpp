// The PC-active mode: switching it, its controls and the trees' gestures that
// follow it, its help box, the long push of a held input and the reset of the
// tags of triggered inputs.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/mainwindow/mypcactivepayload.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qinputio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QMenu>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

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

} // namespace mainwindowpcactive

void MainWindow::on_actionPC_Active_toggled(bool checked)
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
    if (!m_settings.getDontShow(QIniSettings::DialogPcActive))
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

    const MyTreatComPc* first = nullptr;
    if (m_obx && !m_obx->getMasterModuleList().isEmpty())
        first = getTaskManager(m_obx->getMasterModuleList().cbegin().key());
    // The highlighted widgets and the style each had before.
    QList<QPair<QWidget*, QString>> highlighted;
    if (!first || !first->isConnected()) {
        question.text = tr("You are not connected to the Master. Please click on the connect button (currently "
                           "highlighted in %1green%2) to be able to use PC active mode.")
                            .arg(green, close);
    } else {
        QToolButton* button =
            m_secondToolBar ? m_secondToolBar->findChild<QToolButton*>(QStringLiteral("tbPcActive")) : nullptr;
        if (!button) {
            qDebug() << "Unable to find connect button in MainToolbar";
            return;
        }
        QList<QWidget*> widgets = {button, ui->menuDisplay};
        const QList<QWidget*> associated = ui->actionPC_Active->associatedWidgets();
        if (!associated.isEmpty() && !widgets.contains(associated.first()))
            widgets.append(associated.first());
        for (QWidget* widget : qAsConst(widgets)) {
            highlighted.append({widget, widget->styleSheet()});
            widget->setStyleSheet(QLatin1String(greenStyle));
        }
        const QString br = QStringLiteral("<br>");
        question.text =
            tr("PC active mode can be toggled using the PC active button in the toolbar and then click on the PC "
               "Active button (currently highlighted in %1green%2).%3%3When PC active is enabled :%3- To toggle an "
               "output or to execute links related to an input, hold CTRL key (CMD on Mac OS) while clicking on the "
               "input/output.%3- Double-click to show properties of an element is disabled%3- Multiple selection is "
               "disabled.%3- Drag-and-drop is disabled. It is not possible to create link.%3- Long and short clicks "
               "have different behaviour depending the clicked element.")
                .arg(green, close, br);
    }
    bool dontShow = m_settings.getDontShow(QIniSettings::DialogPcActive);
    MyMessageBoxQuestion::current().askDontShowAgain(question, dontShow);
    m_settings.setDontShow(QIniSettings::DialogPcActive, dontShow);
    // The button keeps the colour it had for the masters' connections.
    for (const auto& entry : qAsConst(highlighted))
        entry.first->setStyleSheet(entry.second == QLatin1String(greenStyle) ? QString() : entry.second);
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
        qWarning() << "Unable to find the MyTreatComPc associated to this module";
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
    for (int i = 0; i < ui->inputTree->topLevelItemCount(); ++i)
        refreshTreeItems(ui->inputTree->topLevelItem(i));
}
