// The main window's side of sending the application to the masters and of
// reading a master's log file.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/transfer/mydldlogfileform.h"
#include "app/transfer/mysendform.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/myuserquestion.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QSignalBlocker>

namespace mainwindowtransfer {

bool confirm(const QString& text, bool richText)
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconQuestion;
    question.title = MainWindow::tr("Send the application");
    question.text = text;
    question.richText = richText;
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    question.defaultButton = MyUserQuestion::No;
    return MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Yes;
}

} // namespace mainwindowtransfer

void MainWindow::cb_multiMaster_requestWrite()
{
    performWriteApplication();
}

void MainWindow::performWriteApplication()
{
    if (m_obx->isModified()) {
        //: %1 will be replaced by formatting tags
        const QString text = tr("The application has been modified and it needs to be saved before being written to "
                                "the Master. %1%1Do you want to continue ?")
                                 .arg(QStringLiteral("<br>"));
        if (!mainwindowtransfer::confirm(text, true))
            return;
        // Also when the project has a file: the file chosen here is the one sent.
        if (!saveAs(true, true))
            return;
    } else if (!mainwindowtransfer::confirm(tr("Do you really want to write application to the Master ?"), false)) {
        return;
    }

    // The transfer runs with the PC-active mode off; the action's signals are
    // blocked so its slot runs once each way.
    const bool pcActive = m_pcActive;
    if (pcActive) {
        const QSignalBlocker blocker(ui->actionPC_Active);
        ui->actionPC_Active->setChecked(false);
        on_actionPC_Active_toggled(false);
    }

    auto* dialog = new MySendForm(this, m_taskManagers, m_currentFile);
    dialog->setModal(true);
    MyMessageBoxQuestion::current().exec(dialog);
    disconnect(dialog, nullptr, this, nullptr);
    dialog->deleteLater();

    if (pcActive) {
        const QSignalBlocker blocker(ui->actionPC_Active);
        switchPcActive(true, false);
        // Refused (no master connected any more), the action stays unchecked.
        ui->actionPC_Active->setChecked(m_pcActive);
    }
}

void MainWindow::on_actionGet_log_file_triggered()
{
    MyTreatComPc* taskManager = nullptr;
    const auto& masters = m_obx->getMasterModuleList();
    if (!masters.isEmpty() && masters.cbegin().value())
        taskManager = getTaskManager(masters.cbegin().value()->getAbsoluteAdr());
    MyDldLogFileForm dialog(this, taskManager, m_currentFile);
    dialog.setModal(true);
    MyMessageBoxQuestion::current().exec(&dialog);
}
