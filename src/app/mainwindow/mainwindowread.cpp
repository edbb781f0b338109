// The main window's side of reading the application back from a master: the
// read dialog, then the project read back made current and saved under a name.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/transfer/mymultimasterwidget.h"
#include "app/transfer/myreadappform.h"
#include "core/project/myappinformation.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

namespace mainwindowread {

// A project that was never given a name keeps the one every new record holds.
bool hasOwnName(const MyObxManager& project)
{
    const QString name = project.getAppName();
    return !name.isEmpty() && name != MyAppInformation().getAppName();
}

} // namespace mainwindowread

void MainWindow::setupReadConnections()
{
    connect(ui->multimasterWidget, &MyMultiMasterWidget::requestRead, this, &MainWindow::cb_multiMaster_requestRead);
}

void MainWindow::cb_multiMaster_requestRead(unsigned int serial)
{
    performReadApplication(serial);
}

void MainWindow::newEmptyProjectAfterRead()
{
    // Connected like every project made current, so its changes enable saving.
    newCurrentProject();
    setCurrentOpenFile(QString());
    obxAfterReadStuff();
}

void MainWindow::performReadApplication(const unsigned int& address)
{
    MyTreatComPc* taskManager = m_taskManagers.value(address, nullptr);
    if (!taskManager)
        return;
    auto* project = new MyObxManager();
    auto* dialog = new MyReadAppForm(this, *project, taskManager);
    dialog->setModal(true);
    const int result = MyMessageBoxQuestion::current().exec(dialog);
    const bool conversionTold = dialog->conversionFailureTold();
    disconnect(dialog, nullptr, this, nullptr);
    disconnect(this, nullptr, dialog, nullptr);
    delete dialog;

    if (result != QDialog::Accepted) {
        // Nothing replaces the open project: it and its sessions stay as they are.
        const myObxConversionInfo& report = project->getConversionInfoConst();
        if (report.hasError()) {
            const QString name = mainwindowread::hasOwnName(*project) ? project->getAppName() : QStringLiteral("read");
            // The read's own box told the failure: the report is kept, not told twice.
            reportConversion(report, tr("Read application"), tr("Warnings while opening the OBX file!"),
                             infoFilePath(name, QString()), !conversionTold);
        }
        delete project;
        return;
    }
    // Only now is there a project to replace the open one with.
    if (!clearObxStuff(true)) {
        delete project;
        return;
    }
    m_obx = project;
    obxAfterReadStuff();
    setCurrentOpenFile(m_obx->getAppName());
    connect(m_obx, &MyObxManager::modified, this, &MainWindow::cb_obxModified);
    // The date stays the master's; the tables are rebuilt before writing.
    if (saveAs(false, true))
        return;
    if (!clearObxStuff(true))
        return;
    newEmptyProjectAfterRead();
}
