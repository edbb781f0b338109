#include "screenshotsinfrared.h"

#include "app/mainwindow/mainwindow.h"
#include "app/modules/fyro01form.h"
#include "app/modules/irform.h"
#include "app/modules/xolm02form.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qfyroio.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycodeirclass.h"
#include "core/project/myobxmanager.h"
#include "core/infrared/myxfyrotestexchange.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "support/testuserquestion.h"

#include <memory>

#include <QMessageBox>
#include <QTreeWidget>

namespace InfraredShots {

namespace InfraredShotsDetail {

QBaseModule* firstOfType(MainWindow& window, int type)
{
    return window.getObxManager()->getModuleListByModType(QBaseModuleDefs::ModuleType(type)).value(0);
}

MyTreatComPc* infraredTaskManager(MainWindow& window, QBaseModule* module)
{
    auto* master = dynamic_cast<MyBaseJervNgModule*>(MyObxManager::getParentXjerv(module));
    if (!master)
        return nullptr;
    MyTreatComPc* manager = window.getTaskManager(master->getAbsoluteAdr());
    if (!manager)
        manager = window.addComPorts(*master);
    // The window's task managers link to a project only once connected.
    if (manager && !manager->getLinkedObx())
        manager->linkObx(window.getObxManager());
    return manager;
}

void addShotCode(MyObxManager& project, QFyroIo* output, const QString& name, int type, quint16 base)
{
    MyCodeIrClass code;
    code.setName(name);
    code.setCodeAction(quint16(type));
    QVector<quint16> words;
    for (int i = 0; i < 12; ++i)
        words.append(quint16(base + 37 * i));
    code.setIrData(words.constData(), words.size());
    output->addIrcodeIo(project.getGlobalData().addIrCode(code));
}

QWidget* codeTestFailedBox(MainWindow& window, TestUserQuestion& answers)
{
    std::unique_ptr<QWidget> dialog(emitterDialog(window));
    auto* test = dialog ? dialog->findChild<MyXfyroTestExchange*>() : nullptr;
    QBaseModule* module = firstOfType(window, QBaseModuleDefs::XFYRO01);
    if (!test || !module)
        return nullptr;
    answers.asked.clear();
    emit test->failed(MyXfyroTestExchange::tr("%1 did not answer the test of the code.")
                          .arg(module->getModuleNameWithAdr(false, false)));
    return answers.asked.isEmpty() ? nullptr : MyMessageBoxQuestion::createBox(answers.asked.last());
}

} // namespace InfraredShotsDetail

using namespace InfraredShotsDetail;

QWidget* receiverDialog(MainWindow& window)
{
    QBaseModule* module = firstOfType(window, QBaseModuleDefs::XFOSI01);
    if (!module)
        return nullptr;
    module->setModuleName(QStringLiteral("Living room receiver"));
    return new irform(nullptr, module->getIo(0));
}

QWidget* touchScreenDialog(MainWindow& window, int type)
{
    QBaseModule* module = firstOfType(window, type);
    if (!module)
        return nullptr;
    return new xolm02form(nullptr, module->getIo(0), infraredTaskManager(window, module));
}

QWidget* emitterDialog(MainWindow& window)
{
    auto* module = dynamic_cast<QFyroModule*>(firstOfType(window, QBaseModuleDefs::XFYRO01));
    if (!module)
        return nullptr;
    MyObxManager& project = *window.getObxManager();
    const char* names[] = {"Television", "Amplifier", "Projector"};
    for (int i = 0; i < 3; ++i)
        module->getIo(i)->setIoName(QString::fromLatin1(names[i]));
    auto* tv = static_cast<QFyroIo*>(module->getIo(0));
    auto* amplifier = static_cast<QFyroIo*>(module->getIo(1));
    if (tv->getIrCodeItemsCount() == 0) {
        addShotCode(project, tv, QStringLiteral("Power"), MyCodeIrClass::CodeIrNotDefined, 900);
        addShotCode(project, tv, QStringLiteral("Next channel"), MyCodeIrClass::CodeIrNext, 450);
        addShotCode(project, tv, QStringLiteral("Previous channel"), MyCodeIrClass::CodeIrPrevious, 460);
        addShotCode(project, amplifier, QStringLiteral("Play"), MyCodeIrClass::CodeIrPlay, 560);
    }
    auto* dialog = new fyro01form(nullptr, tv, infraredTaskManager(window, module));
    auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("treeWidgetCodeIr"));
    if (tree && tree->topLevelItemCount() > 0 && tree->topLevelItem(0)->childCount() > 1) {
        tree->topLevelItem(0)->setExpanded(true);
        QTreeWidgetItem* row = tree->topLevelItem(0)->child(1);
        tree->setCurrentItem(row);
        dialog->on_treeWidgetCodeIr_itemPressed(row, 0);
    }
    return dialog;
}

QWidget* codeTestFailedBox(MainWindow& window, TestUserQuestion& answers)
{
    std::unique_ptr<QWidget> dialog(emitterDialog(window));
    auto* test = dialog ? dialog->findChild<MyXfyroTestExchange*>() : nullptr;
    QBaseModule* module = firstOfType(window, QBaseModuleDefs::XFYRO01);
    if (!test || !module)
        return nullptr;
    answers.asked.clear();
    emit test->failed(MyXfyroTestExchange::tr("%1 did not answer the test of the code.")
                          .arg(module->getModuleNameWithAdr(false, false)));
    return answers.asked.isEmpty() ? nullptr : MyMessageBoxQuestion::createBox(answers.asked.last());
}

} // namespace InfraredShots
