/*
 * Runs the IP camera dialog on the project and marks the project modified only if the dialog is
 * accepted.
 */
#include "app/mainwindow/mainwindow.h"

#include "app/doorstation/myipcameraform.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

void MainWindow::on_actionIp_Camera_Management_triggered()
{
    MyIpCameraForm dialog(this, m_obx);
    if (MyMessageBoxQuestion::current().exec(&dialog) == QDialog::Accepted)
        m_obx->setModified(true);
}
