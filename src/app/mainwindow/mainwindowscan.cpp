// The bus scan of a master from the masters list: the scan dialog, then the
// module list comparing what it found with the project.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/transfer/mymodulelistform.h"
#include "app/transfer/mymultimasterwidget.h"
#include "app/transfer/myscanform.h"
#include "core/com/myreplacedcardinfo.h"
#include "core/com/myzvcomdevice.h"
#include "core/images/mydbutils.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QAction>

void MainWindow::setupScanConnections()
{
    connect(ui->multimasterWidget, &MyMultiMasterWidget::requestScan, this, &MainWindow::cb_multiMaster_requestScan);
}

void MainWindow::cb_multiMaster_requestScan(unsigned int address)
{
    MyTreatComPc* taskManager = m_taskManagers.value(address, nullptr);
    if (!taskManager)
        return;
    // Live status would cross the scan's exchanges: PC active mode goes off
    // first and stays off.
    if (m_pcActive) {
        if (ui->actionPC_Active->isChecked())
            ui->actionPC_Active->setChecked(false);
        else
            on_actionPC_Active_toggled(false);
    }
    showScanDialog(taskManager);
}

void MainWindow::showScanDialog(MyTreatComPc* taskManager)
{
    QList<MyScannedCardInfo> modules;
    {
        MyScanForm scan(this, Qt::Dialog, taskManager);
        if (MyMessageBoxQuestion::current().exec(&scan) == 0)
            return;
        modules = scan.getScannedModuleList();
    }
    if (!taskManager)
        return;
    const unsigned int address = taskManager->getComDevice().getSerial();
    MyModuleListForm dialog(this, Qt::Dialog, *m_obx, modules, true, address);
    if (MyMessageBoxQuestion::current().exec(&dialog) != QDialog::Accepted)
        return;
    dialog.applyChanges(*m_obx);
    // Only the new modules bring pictures: the others keep theirs.
    myDbUtils::Objects made;
    for (const MyReplacedCardInfo& record : dialog.getNewModules()) {
        if (QBaseModule* module = m_obx->getModuleFromAddress(record.getAbsAddr()))
            made.modules.append(module);
    }
    indexNewImages(made);
    drawTrees(0, 0);
}
