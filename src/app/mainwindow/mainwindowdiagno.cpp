// The diagnosis of a master from the masters list: the firmware tool, then,
// when its update altered the project, a save the user cannot skip and a
// reopening of the saved file.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/firmware/myflasherdialog.h"
#include "app/transfer/mymultimasterwidget.h"
#include "gui/widgets/mymessageboxquestion.h"

namespace mainwindowdiagno {

// The program's firmware tool behind the window's diagnosis seam.
class FlasherDiagnoTool : public MainWindow::DiagnoTool
{
public:
    FlasherDiagnoTool(QWidget* parent, MyTreatComPc* taskManager)
        : m_dialog(parent, taskManager)
    {
    }
    void show() override { m_dialog.show(); }
    bool getReloadObxFile() const override { return m_dialog.getReloadObxFile(); }

private:
    MyFlasherDialog m_dialog;
};

} // namespace mainwindowdiagno

void MainWindow::setupDiagnoConnections()
{
    connect(ui->multimasterWidget, &MyMultiMasterWidget::requestDiagno, this,
            &MainWindow::cb_multiMaster_requestDiagno);
}

void MainWindow::cb_multiMaster_requestDiagno(unsigned int address)
{
    if (MyTreatComPc* taskManager = m_taskManagers.value(address, nullptr))
        showDiagnoDialog(taskManager);
}

void MainWindow::showDiagnoDialog(MyTreatComPc* taskManager)
{
    std::unique_ptr<DiagnoTool> tool =
        m_diagnoTool ? m_diagnoTool(this, taskManager)
                     : std::make_unique<mainwindowdiagno::FlasherDiagnoTool>(this, taskManager);
    tool->show();
    if (!tool->getReloadObxFile())
        return;
    // The master already runs the updated modules: the project must follow,
    // so only a successful save ends this.
    for (;;) {
        MyMessageBoxQuestion::askCurrent(
            MyUserQuestion::IconWarning, tr("Warning"),
            tr("OBX file has been altered by updater. It must be saved. Please send the application to the Master "
               "to finalize the update."),
            MyUserQuestion::Ok);
        if (saveAs(true, true)) {
            // A copy: opening clears the current file name first.
            const QString path = m_currentFile;
            openObxFile(path);
            break;
        }
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("Something went wrong when saving OBX file !"), MyUserQuestion::Ok);
    }
}
