#include "app/mainwindow/mainwindow.h"

#include "app/audio/mystationgroupdialog.h"
#include "app/audio/mystationmanagementdialog.h"
#include "app/audio/mywebradioeditorform.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

void MainWindow::on_actionStation_group_triggered()
{
    MyStationGroupDialog dialog(m_obx, this);
    if (MyMessageBoxQuestion::current().exec(&dialog) == QDialog::Accepted)
        m_obx->setModified(true);
}

void MainWindow::on_actionWebradio_triggered()
{
    // The editor writes into the project and marks it modified itself.
    auto* editor = new MyWebradioEditorForm(nullptr, m_obx);
    MyMessageBoxQuestion::current().exec(editor);
    editor->deleteLater();
}

void MainWindow::on_actionStation_management_triggered()
{
    if (m_taskManagers.isEmpty())
        return;
    // Each amplifier's tuner is driven through its own master's session.
    MyStationManagementDialog dialog(
        m_obx, [this](const QBaseModule* amplifier) { return taskManagerOfModule(amplifier); }, this);
    if (MyMessageBoxQuestion::current().exec(&dialog) == QDialog::Accepted)
        m_obx->setModified(true);
}
