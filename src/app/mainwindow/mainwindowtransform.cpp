/*
 * Runs the transform dialog; an accepted one marks the project modified before both trees are
 * redrawn, and whatever the result the dialog is deleted later.
 */
#include "app/mainwindow/mainwindow.h"

#include "app/modules/mytransformfrom.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

void MainWindow::on_actionTransform_modules_triggered()
{
    auto* dialog = new MyTransformFrom(this, *m_obx);
    if (MyMessageBoxQuestion::current().exec(dialog) == QDialog::Accepted) {
        m_obx->setModified(true);
        drawTrees(0, 0);
    }
    disconnect(dialog, nullptr, this, nullptr);
    dialog->deleteLater();
}
