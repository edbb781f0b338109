// The master tools the main window opens: module handling of a master, the
// module restart, the changelog and the login hash generator.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/master/myloginpswgeneratorform.h"
#include "app/transfer/mymodulelistform.h"
#include "app/transfer/mymultimasterwidget.h"
#include "app/transfer/myresetmoduleform.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/utils.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymarkdownviewer.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>

void MainWindow::setupToolsConnections()
{
    connect(ui->multimasterWidget, &MyMultiMasterWidget::requestModuleHandler, this,
            &MainWindow::cb_multiMaster_requestModuleHandler);
}

void MainWindow::cb_multiMaster_requestModuleHandler(unsigned int address)
{
    if (m_taskManagers.contains(address))
        showModuleHandlerDialog(address);
}

void MainWindow::on_actionModules_management_triggered()
{
    showModuleHandlerDialog(0);
}

void MainWindow::showModuleHandlerDialog(const unsigned int& address)
{
    const QBaseModule* master = m_obx->getModuleHashList().value(address, nullptr);
    if (!master)
        return;
    QList<MyScannedCardInfo> modules;
    const QBaseModule::ChildHash& children = master->getChildModules();
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        if (it.value() && !it.value()->isAway())
            modules.append(Utils::scannedInfoFromModule(*it.value()));
    }

    {
        MyModuleListForm dialog(this, Qt::Dialog, *m_obx, modules, true, address);
        if (MyMessageBoxQuestion::current().exec(&dialog) == QDialog::Accepted) {
            dialog.applyChanges(*m_obx);
            drawTrees(0, 0);
        }
    }
    if (!Utils::generateModuleListCsv(m_obx->getModuleList(), QIniSettings::getTmpPath()))
        qWarning().noquote() << "Unable to write the module report in" << QIniSettings::getTmpPath();
}

void MainWindow::on_actionChangelog_triggered()
{
    const QString path = QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("readme.md");
    if (!QFileInfo(path).isFile()) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Help"),
                                         tr("The help document \"%1\" is missing.").arg(QDir::toNativeSeparators(path)),
                                         MyUserQuestion::Ok);
        return;
    }
    MyMarkdownViewer viewer(this, Qt::Dialog, tr("Changelog"), QString(), path);
    MyMessageBoxQuestion::current().exec(&viewer);
}

void MainWindow::on_actionLOGINPSW_generator_triggered()
{
    MyLoginPswGeneratorForm dialog(this);
    MyMessageBoxQuestion::current().exec(&dialog);
}

void MainWindow::on_actionRestartModule_triggered()
{
    MyTreatComPc* taskManager = nullptr;
    const auto& masters = m_obx->getMasterModuleList();
    if (!masters.isEmpty() && masters.cbegin().value())
        taskManager = getTaskManager(masters.cbegin().value()->getAbsoluteAdr());
    // Each module of the project is restarted through its own master's session.
    MyResetModuleForm dialog(this, *m_obx, taskManager, [this](quint32 master) { return getTaskManager(master); });
    MyMessageBoxQuestion::current().exec(&dialog);
}

QTreeWidgetItem* MainWindow::addNewMainRootNode(QTreeWidget* tree, QNodeData* node, QString text)
{
    MyMetaType::registerType<QNodeData, MyMetaType::Pointer>("QNodeData");
    auto* item = new QTreeWidgetItem();
    item->setData(0, Qt::DisplayRole, text);
    item->setData(0, MyTreeWidget::NodeDataRole, QVariant::fromValue(node));
    tree->addTopLevelItem(item);
    return item;
}
