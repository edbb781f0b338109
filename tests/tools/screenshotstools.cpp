#include "screenshotstools.h"

#include "app/mainwindow/mainwindow.h"
#include "app/master/myloginpswgeneratorform.h"
#include "app/transfer/mymodulelistform.h"
#include "app/transfer/myreplaceform.h"
#include "app/transfer/myresetmoduleform.h"
#include "core/com/myscannedcardinfo.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace MasterToolShots {

constexpr quint32 ShotMasterAddress = 0x54000123;

MyScannedCardInfo shotScanned(quint32 address, int version)
{
    MyScannedCardInfo info;
    info.setAbsAddr(address);
    info.setVersion(QVersionNumber(version));
    return info;
}

QWidget* moduleList()
{
    auto* project = new MyObxManager();
    QBaseModule* master = project->CreateModuleItem(QBaseModuleDefs::XJERV04, ShotMasterAddress, QVersionNumber(28));
    if (!master)
        return nullptr;
    master->setModuleName(QStringLiteral("House master"));
    const struct
    {
        quint32 address;
        const char* name;
        bool away;
    } children[] = {{0x09000101, "Kitchen lights", false},
                    {0x09000102, "Living room lights", false},
                    {0x0A000201, "Shutters", false},
                    {0x09000103, "Garage lights", true}};
    for (const auto& child : children) {
        QBaseModule* module = project->CreateModuleItem(QBaseModuleDefs::ModuleType(child.address >> 24),
                                                        child.address, QVersionNumber(3));
        if (!module)
            return nullptr;
        module->setModuleName(QLatin1String(child.name));
        module->assignNewParentModule(master);
        module->setAway(child.away);
    }
    const QList<MyScannedCardInfo> found = {shotScanned(0x09000101, 4), shotScanned(0x09000102, 4),
                                            shotScanned(0x0A000201, 3), shotScanned(0x09000150, 4),
                                            shotScanned(0x0A000260, 3), shotScanned(0xEE000001, 1)};
    auto* form = new MyModuleListForm(nullptr, Qt::Dialog, *project, found, true, ShotMasterAddress);
    project->setParent(form);
    auto* away = form->findChild<QTreeWidget*>(QStringLiteral("treeAway"));
    away->setCurrentItem(away->topLevelItem(0));
    return form;
}

QWidget* replaceModule()
{
    static QList<MyReplacedCardInfo> candidates;
    candidates.clear();
    for (quint32 address : {0x09000150u, 0x09000151u}) {
        MyReplacedCardInfo candidate;
        candidate.setAbsAddr(address);
        candidate.setVersion(QVersionNumber(4));
        candidates.append(candidate);
    }
    MyReplacedCardInfo replaced;
    replaced.setAbsAddr(0x09000103);
    replaced.setVersion(QVersionNumber(3));
    replaced.setModuleName(QStringLiteral("Garage lights [259]"));
    return new MyReplaceForm(nullptr, candidates, replaced);
}

QWidget* restartModule(MainWindow& window)
{
    MyTreatComPc* taskManager = nullptr;
    if (!window.getTaskManagers().isEmpty())
        taskManager = window.getTaskManagers().cbegin().value();
    auto* form = new MyResetModuleForm(nullptr, *window.getObxManager(), taskManager);
    // The master is not connected: the log shows the attempt and both failures.
    if (QPushButton* apply = form->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                                 ->button(QDialogButtonBox::Apply))
        apply->click();
    return form;
}

QWidget* loginGenerator()
{
    auto* form = new MyLoginPswGeneratorForm(nullptr);
    form->findChild<QLineEdit*>(QStringLiteral("lineEditRequestSalt"))
        ->setText(QStringLiteral("INFO:REQUESTSALT:USERNAME=user:NONCE=2061538720416275014:SALT=412093170:INFO"));
    form->findChild<QLineEdit*>(QStringLiteral("lineEditPassword"))->setText(QStringLiteral("secret"));
    form->findChild<QPushButton*>(QStringLiteral("pushButtonGenLoginPsw"))->click();
    return form;
}

} // namespace MasterToolShots
