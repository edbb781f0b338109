#include "screenshotsdoorstation.h"

#include "app/doorstation/mydoorstationbuttonlogindialog.h"
#include "app/doorstation/mydoorstationform.h"
#include "app/doorstation/mydoorstationmanagerform.h"
#include "app/doorstation/mydoorstationscanform.h"
#include "app/doorstation/myipcameraform.h"
#include "app/mainwindow/mainwindow.h"
#include "core/com/mytreatcompc.h"
#include "core/doorstation/mydoorbirditem.h"
#include "core/modules/bus/mydoorbirdmodule.h"
#include "core/objects/qcameraobj.h"
#include "core/project/myobxmanager.h"

#include <QTabWidget>
#include <QTreeWidget>

namespace DoorStationShots {

namespace {

QSharedPointer<MyDoorBirdItem> shotStation(const QString& mac, const QString& ip, int buttons)
{
    QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
    item->setModelType(buttons > 1 ? QStringLiteral("D2103BV") : QStringLiteral("D2101V"));
    item->setHostName(QStringLiteral("bha-%1").arg(mac));
    item->setIp(QHostAddress(ip));
    item->setMAC(mac);
    item->setListOfRelay({QStringLiteral("1"), QStringLiteral("gggaaa@1")});
    QHash<QString, quint16> list;
    for (int i = 0; i < buttons; ++i)
        list.insert(QString::number(101 + i), quint16(i));
    item->setListOfButton(list);
    item->setButtonCountMax(quint16(buttons));
    item->addUser({QStringLiteral("ghjk0001"), QStringLiteral("Secret-1")});
    return item;
}

} // namespace

QWidget* doorStationForm()
{
    auto* host = new QWidget();
    auto* project = new MyObxManager(host);
    auto* module = new MyDoorBirdModule(0xF5000003, shotStation(QStringLiteral("1CCAE3711111"),
                                                                QStringLiteral("192.168.1.61"), 3));
    project->addModule(module);
    auto* form = new MyDoorStationForm(nullptr, module, *project);
    form->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    QObject::connect(form, &QObject::destroyed, host, &QObject::deleteLater);
    return form;
}

QWidget* scanForm(MainWindow& window)
{
    auto* host = new QWidget();
    auto* project = new MyObxManager(host);
    QBaseModule* master = project->CreateModuleItem(QBaseModuleDefs::XUPOK02, 0x12, QVersionNumber(1));
    auto* existing = new MyDoorBirdModule(0xF5000001, shotStation(QStringLiteral("1CCAE3700001"),
                                                                  QStringLiteral("192.168.1.60"), 1));
    existing->setModuleName(QStringLiteral("Front door"));
    project->addModule(existing);
    if (master)
        master->addChildModule(existing);
    // Not connected: the page shows the found stations without a scan.
    auto* manager = new MyTreatComPc(window.getSettings(), project);
    manager->setParent(host);
    auto* form = new MyDoorStationScanForm(nullptr, *project, *manager, master ? *master : *existing, Qt::Dialog);
    form->cb_myDoorStationScanner_scanDoorStationFound(
        shotStation(QStringLiteral("1CCAE3700002"), QStringLiteral("192.168.1.62"), 2));
    form->cb_myDoorStationScanner_scanDoorStationFound(
        shotStation(QStringLiteral("1CCAE3700003"), QStringLiteral("192.168.1.63"), 1));
    QObject::connect(form, &QObject::destroyed, host, &QObject::deleteLater);
    return form;
}

QWidget* loginDialog()
{
    return new MyDoorStationButtonLoginDialog(
        nullptr, shotStation(QStringLiteral("1CCAE3700002"), QStringLiteral("192.168.1.62"), 2));
}

QWidget* managerForm()
{
    auto* host = new QWidget();
    auto* project = new MyObxManager(host);
    QList<MyBaseDoorStationModule*> modules;
    for (int i = 0; i < 3; ++i) {
        auto* module = new MyDoorBirdModule(
            0xF5000001 + quint32(i), shotStation(QStringLiteral("1CCAE370000%1").arg(i + 1),
                                                 QStringLiteral("192.168.1.6%1").arg(i), i + 1));
        project->addModule(module);
        modules << module;
    }
    auto* form = new MyDoorStationManagerForm(nullptr, modules);
    QObject::connect(form, &QObject::destroyed, host, &QObject::deleteLater);
    return form;
}

QWidget* ipCameraForm(MainWindow& window)
{
    MyObxManager* project = window.getObxManager();
    if (project->getCameraList().isEmpty()) {
        for (int i = 0; i < 2; ++i) {
            auto* camera = new QCameraObj();
            camera->setName(i ? QStringLiteral("Garden") : QStringLiteral("Driveway"));
            camera->setUrl(QUrl(QStringLiteral("http://admin:pass@192.168.1.7%1/mjpeg/video.jpg").arg(i)));
            project->getCameraList().append(camera);
        }
    }
    auto* form = new MyIpCameraForm(nullptr, project);
    auto* tree = form->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    tree->setCurrentItem(tree->topLevelItem(tree->topLevelItemCount() - 1));
    return form;
}

} // namespace DoorStationShots
