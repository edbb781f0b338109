#include "app/mainwindow/mainwindow.h"

#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

void MainWindow::on_actionVoice_assistant_triggered()
{
    if (!m_obx)
        return;
    // A window of its own, not a child of the main window; accepting it marks
    // the project modified itself.
    auto* dialog = new MyVoiceAssistantIoConfigForm(nullptr, *m_obx, Qt::Window | Qt::Dialog);
    dialog->setModal(true);
    MyMessageBoxQuestion::current().exec(dialog);
    dialog->deleteLater();
}
