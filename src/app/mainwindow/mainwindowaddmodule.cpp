// The "Add modules" menu: every model that can be added by hand without
// hardware, each creating a virtual module through the creation dialog, and
// "Master", which adds a master from a network port.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/modules/mycreatemoduleform.h"
#include "app/transfer/mycustomporteditor.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/utils.h"
#include "core/images/mydbutils.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/modules/bus/myxhavi0xmodule.h"
#include "core/modules/bus/mybato01module.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/mypaso06module.h"
#include "core/modules/bus/mypaso07module.h"
#include "core/modules/bus/mypero01module.h"
#include "core/modules/bus/mypero02module.h"
#include "core/modules/bus/mypolutxmodule.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/bus/myridevodazamodule.h"
#include "core/modules/bus/mysiro01module.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/bus/qb1module.h"
#include "core/modules/bus/qb2module.h"
#include "core/modules/bus/qb4module.h"
#include "core/modules/bus/qb6module.h"
#include "core/modules/bus/qdimmodule.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/modules/bus/qin10vmodule.h"
#include "core/modules/bus/qirmodule.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/qkemal01module.h"
#include "core/modules/bus/qkemal02module.h"
#include "core/modules/bus/qkemal04module.h"
#include "core/modules/bus/qkemal06module.h"
#include "core/modules/bus/qledmodule.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qmiro01module.h"
#include "core/modules/bus/qmiro02module.h"
#include "core/modules/bus/qmiro04module.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/bus/qmovmodule.h"
#include "core/modules/bus/qnepobtmodule.h"
#include "core/modules/bus/qnepomodule.h"
#include "core/modules/bus/qout10vmodule.h"
#include "core/modules/bus/qpolu02module.h"
#include "core/modules/bus/qpolu04module.h"
#include "core/modules/bus/qpolu06module.h"
#include "core/modules/bus/qquma04module.h"
#include "core/modules/bus/qquma08module.h"
#include "core/modules/bus/qquma20module.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/bus/qrula02module.h"
#include "core/modules/bus/qselumodule.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "core/modules/bus/qvoken01module.h"
#include "core/modules/bus/qwikamodule.h"
#include "core/modules/bus/qwikavmodule.h"
#include "core/modules/bus/qxkolamodule.h"
#include "core/modules/family/mybasebxmodule.h"
#include "core/modules/family/mybasexpedamodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/trees/treedisplayutils.h"
#include "gui/widgets/myiconcache.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QIcon>
#include <QMenu>

// Helpers of the connection commands, shared with them.
namespace mainwindowconnect {
bool hasSerial(quint32 serial);
MyZvComDevice portWithoutCredentials(const MyZvComDevice& port);
} // namespace mainwindowconnect

namespace mainwindowaddmodule {

using Defs = QBaseModuleDefs;
using Slot = void (MainWindow::*)();

// The model behind each dedicated entry: the entries without data reach it
// through their slot, and the menu takes its icon from it.
struct DedicatedModel
{
    Slot slot;
    Defs::ModuleType type;
    QVersionNumber version;
};

QVersionNumber family(Defs::ButtonFamily buttonFamily)
{
    return MyBaseBxModule::getVirtualVersion(buttonFamily);
}

QVersionNumber faces(Defs::XpolutFaces face)
{
    return MyPolutxModule::getVirtualVersion(face);
}

const QList<DedicatedModel>& dedicatedModels()
{
    static const QList<DedicatedModel> models = {
        {&MainWindow::cb_addModule_XKLAU01, Defs::XKEP01, family(Defs::FAMILY_XKLAU)},
        {&MainWindow::cb_addModule_XKLAU02, Defs::XKEP02, family(Defs::FAMILY_XKLAU)},
        {&MainWindow::cb_addModule_XKLAU04, Defs::XKEP04, family(Defs::FAMILY_XKLAU)},
        {&MainWindow::cb_addModule_XKLAU06, Defs::XKEP06, family(Defs::FAMILY_XKLAU)},
        {&MainWindow::cb_addModule_XKLOD01, Defs::XKEP01, family(Defs::FAMILY_XKLOD)},
        {&MainWindow::cb_addModule_XKLOD02, Defs::XKEP02, family(Defs::FAMILY_XKLOD)},
        {&MainWindow::cb_addModule_XKLOD04, Defs::XKEP04, family(Defs::FAMILY_XKLOD)},
        {&MainWindow::cb_addModule_XKLOD06, Defs::XKEP06, family(Defs::FAMILY_XKLOD)},
        {&MainWindow::cb_addModule_XOSPE01, Defs::XKEP01, family(Defs::FAMILY_XOSPE)},
        {&MainWindow::cb_addModule_XOSPE02, Defs::XKEP02, family(Defs::FAMILY_XOSPE)},
        {&MainWindow::cb_addModule_XOSPE04, Defs::XKEP04, family(Defs::FAMILY_XOSPE)},
        {&MainWindow::cb_addModule_XOSPE06, Defs::XKEP06, family(Defs::FAMILY_XOSPE)},
        {&MainWindow::cb_addModule_XLIMO01, Defs::XKEP01, family(Defs::FAMILY_XVAKO)},
        {&MainWindow::cb_addModule_XLIMO02, Defs::XKEP02, family(Defs::FAMILY_XVAKO)},
        {&MainWindow::cb_addModule_XLIMO04, Defs::XKEP04, family(Defs::FAMILY_XVAKO)},
        {&MainWindow::cb_addModule_XLERA04, Defs::XKEP04, family(Defs::FAMILY_XLERA)},
        {&MainWindow::cb_addModule_XLERA06, Defs::XKEP06, family(Defs::FAMILY_XLERA)},
        {&MainWindow::cb_addModule_XJUNA01, Defs::XKEP01, family(Defs::FAMILY_XJUNA)},
        {&MainWindow::cb_addModule_XJUNA02, Defs::XKEP02, family(Defs::FAMILY_XJUNA)},
        {&MainWindow::cb_addModule_XJUNA04, Defs::XKEP04, family(Defs::FAMILY_XJUNA)},
        {&MainWindow::cb_addModule_XJUNA06, Defs::XKEP06, family(Defs::FAMILY_XJUNA)},
        {&MainWindow::cb_addModule_XOLM02, Defs::XOLM02, QXolm02Module::getVirtualVersion()},
        {&MainWindow::cb_addModule_XOLM04, Defs::XOLM04, QXolm02Module::getVirtualVersion()},
        {&MainWindow::cb_addModule_XVOKEN01, Defs::XVOKEN01, QVoken01Module::getVirtualVersion(false)},
        {&MainWindow::cb_addModule_XVOKEN02, Defs::XVOKEN01, QVoken01Module::getVirtualVersion(true)},
        {&MainWindow::cb_addModule_XPOLUT02, Defs::XPOLUT0X, faces(Defs::FACES_02)},
        {&MainWindow::cb_addModule_XPOLUT04, Defs::XPOLUT0X, faces(Defs::FACES_04)},
        {&MainWindow::cb_addModule_XPOLUT06, Defs::XPOLUT0X, faces(Defs::FACES_06)},
    };
    return models;
}

const DedicatedModel& modelOf(Slot slot)
{
    const QList<DedicatedModel>& models = dedicatedModels();
    for (const DedicatedModel& model : models) {
        if (model.slot == slot)
            return model;
    }
    // Every dedicated slot is listed above.
    Q_UNREACHABLE();
}

QString menuIconOf(const DedicatedModel& model)
{
    switch (quint32(model.type)) {
    case Defs::XKEP01: return QB1Module::getMenuIcon(model.version);
    case Defs::XKEP02: return QB2Module::getMenuIcon(model.version);
    case Defs::XKEP04: return QB4Module::getMenuIcon(model.version);
    case Defs::XKEP06: return QB6Module::getMenuIcon(model.version);
    case Defs::XVOKEN01: return QVoken01Module::getMenuIcon(model.version);
    case Defs::XPOLUT0X:
        return TreeDisplayUtils::getIconName(model.type, quint8(Defs::xpolut0xGetFace(model.version)));
    default: return QXolm02Module::getMenuIcon();
    }
}

QMenu* addSubMenu(QMenu* parent, const QString& title, const QString& icon)
{
    QMenu* menu = parent->addMenu(MyIconCache::icon(icon), title);
    menu->menuAction()->setIconVisibleInMenu(true);
    return menu;
}

QMenu* addTitleMenu(QMenu* parent, MyTreeWidget::NodeType kind)
{
    return addSubMenu(parent, MyTreeWidget::getTitleText(kind), MyTreeWidget::getTitleIconName(kind));
}

QAction* addEntry(QMenu* menu, const QString& text, const QString& icon)
{
    QAction* action = menu->addAction(MyIconCache::icon(icon), text);
    action->setIconVisibleInMenu(true);
    return action;
}

// A line-submenu icon: one push-button model of the line.
QString lineIcon(Defs::ButtonFamily buttonFamily)
{
    return QB4Module::getMenuIcon(family(buttonFamily));
}

void critical(const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, MainWindow::tr("Error"), text,
                                     MyUserQuestion::Ok);
}

} // namespace mainwindowaddmodule

// The entries with data carry their type and are added at version 255.
void MainWindow::addModuleEntry(QMenu* menu, quint32 type, const QString& icon, const char* fixedText)
{
    const auto moduleType = QBaseModuleDefs::ModuleType(type);
    const QString text = fixedText ? QString::fromLatin1(fixedText)
                                   : QBaseModuleDefs::getRefName(moduleType, QVersionNumber());
    QAction* action = mainwindowaddmodule::addEntry(menu, text, icon);
    action->setData(int(type));
    connect(action, &QAction::triggered, this, &MainWindow::cb_addModuleFromQAction);
}

void MainWindow::addDedicatedEntry(QMenu* menu, const char* text, void (MainWindow::*slot)())
{
    const QString icon = mainwindowaddmodule::menuIconOf(mainwindowaddmodule::modelOf(slot));
    QAction* action = mainwindowaddmodule::addEntry(menu, QString::fromLatin1(text), icon);
    connect(action, &QAction::triggered, this, slot);
}

void MainWindow::buildUserAddModuleMenu()
{
    using namespace mainwindowaddmodule;
    using Tree = MyTreeWidget;
    QMenu* root = ui->menuAdd_modules;
    root->clear();
    // clear() deletes the entries, not the submenus the menu is parent of.
    for (QMenu* menu : root->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        delete menu;

    QMenu* inputs = addTitleMenu(root, Tree::NodeTypeTitleInputs);
    QMenu* line = addSubMenu(inputs, tr("Spectra line"), QPolu04Module::getMenuIcon());
    addModuleEntry(line, Defs::XPOLU02, QPolu02Module::getMenuIcon());
    addModuleEntry(line, Defs::XPOLU04, QPolu04Module::getMenuIcon());
    addModuleEntry(line, Defs::XPOLU06, QPolu06Module::getMenuIcon());
    addModuleEntry(line, Defs::XJALEN02, QJalen02Module::getMenuIcon());
    for (Slot slot : {&MainWindow::cb_addModule_XPOLUT02, &MainWindow::cb_addModule_XPOLUT04,
                      &MainWindow::cb_addModule_XPOLUT06}) {
        const DedicatedModel& model = modelOf(slot);
        QAction* action = addEntry(line, Defs::getRefName(model.type, model.version), menuIconOf(model));
        connect(action, &QAction::triggered, this, slot);
    }

    line = addSubMenu(inputs, tr("Zorvanis line"), QKemal04Module::getMenuIcon());
    addModuleEntry(line, Defs::XKEMA01, QKemal01Module::getMenuIcon());
    addModuleEntry(line, Defs::XKEMA02, QKemal02Module::getMenuIcon());
    addModuleEntry(line, Defs::XKEMA04, QKemal04Module::getMenuIcon());
    addModuleEntry(line, Defs::XKEMA06, QKemal06Module::getMenuIcon());
    addDedicatedEntry(line, "XKLOD01", &MainWindow::cb_addModule_XKLOD01);
    addDedicatedEntry(line, "XKLOD02", &MainWindow::cb_addModule_XKLOD02);
    addDedicatedEntry(line, "XKLOD04", &MainWindow::cb_addModule_XKLOD04);
    addDedicatedEntry(line, "XKLOD06", &MainWindow::cb_addModule_XKLOD06);
    addDedicatedEntry(line, "XKLOVEN01", &MainWindow::cb_addModule_XVOKEN01);
    addDedicatedEntry(line, "XKLOVEN02", &MainWindow::cb_addModule_XVOKEN02);

    line = addSubMenu(inputs, tr("Calcite line"), QMiro04Module::getMenuIcon());
    addModuleEntry(line, Defs::XMIRO01, QMiro01Module::getMenuIcon());
    addModuleEntry(line, Defs::XMIRO02, QMiro02Module::getMenuIcon());
    addModuleEntry(line, Defs::XMIRO04, QMiro04Module::getMenuIcon());

    line = addSubMenu(inputs, tr("Ardent line"), lineIcon(Defs::FAMILY_XOSPE));
    addDedicatedEntry(line, "XOSPE01", &MainWindow::cb_addModule_XOSPE01);
    addDedicatedEntry(line, "XOSPE02", &MainWindow::cb_addModule_XOSPE02);
    addDedicatedEntry(line, "XOSPE04", &MainWindow::cb_addModule_XOSPE04);
    addDedicatedEntry(line, "XOSPE06", &MainWindow::cb_addModule_XOSPE06);
    addDedicatedEntry(line, "XOSPEVEN01", &MainWindow::cb_addModule_XVOKEN01);
    addDedicatedEntry(line, "XOSPEVEN02", &MainWindow::cb_addModule_XVOKEN02);

    line = addSubMenu(inputs, tr("Dwell line"), lineIcon(Defs::FAMILY_XKLAU));
    addDedicatedEntry(line, "XKLAU01", &MainWindow::cb_addModule_XKLAU01);
    addDedicatedEntry(line, "XKLAU02", &MainWindow::cb_addModule_XKLAU02);
    addDedicatedEntry(line, "XKLAU04", &MainWindow::cb_addModule_XKLAU04);
    addDedicatedEntry(line, "XKLAU06", &MainWindow::cb_addModule_XKLAU06);

    line = addSubMenu(inputs, tr("Marlow line"), lineIcon(Defs::FAMILY_XJUNA));
    addDedicatedEntry(line, "XJUNA01", &MainWindow::cb_addModule_XJUNA01);
    addDedicatedEntry(line, "XJUNA02", &MainWindow::cb_addModule_XJUNA02);
    addDedicatedEntry(line, "XJUNA04", &MainWindow::cb_addModule_XJUNA04);
    addDedicatedEntry(line, "XJUNA06", &MainWindow::cb_addModule_XJUNA06);

    line = addSubMenu(inputs, tr("Tundra line"), lineIcon(Defs::FAMILY_XVAKO));
    addDedicatedEntry(line, "XLIMO01", &MainWindow::cb_addModule_XLIMO01);
    addDedicatedEntry(line, "XLIMO02", &MainWindow::cb_addModule_XLIMO02);
    addDedicatedEntry(line, "XLIMO04", &MainWindow::cb_addModule_XLIMO04);

    line = addSubMenu(inputs, tr("For dry contacts"), QQuma08Module::getMenuIcon());
    addModuleEntry(line, Defs::XQUMA04, QQuma04Module::getMenuIcon());
    addModuleEntry(line, Defs::XQUMA08, QQuma08Module::getMenuIcon());
    addModuleEntry(line, Defs::XQUMA20, QQuma20Module::getMenuIcon());
    addDedicatedEntry(line, "XLERA04", &MainWindow::cb_addModule_XLERA04);
    addDedicatedEntry(line, "XLERA06", &MainWindow::cb_addModule_XLERA06);

    addModuleEntry(inputs, Defs::XFOSI01, QIrModule::getMenuIcon());
    addModuleEntry(inputs, Defs::XPASO01, QMovModule::getMenuIcon());
    addModuleEntry(inputs, Defs::XPASO06, MyPaso06Module::getMenuIcon());
    addModuleEntry(inputs, Defs::XPASO07, MyPaso07Module::getMenuIcon());

    QMenu* outputs = addTitleMenu(root, Tree::NodeTypeTitleOutputs);
    addModuleEntry(outputs, Defs::XMIRE01, QMireModule::getMenuIcon());
    addModuleEntry(outputs, Defs::XPEDA01, MyBaseXpedaModule::getMenuIcon());
    addModuleEntry(outputs, Defs::XPEDA02, MyBaseXpedaModule::getMenuIcon());
    addModuleEntry(outputs, Defs::XWIKA01, QWikaModule::getMenuIcon());
    addModuleEntry(outputs, Defs::XSONA01, QAmpliModule::getMenuIcon());
    addModuleEntry(outputs, Defs::XKOLA01, QXkolaModule::getMenuIcon());
    addModuleEntry(outputs, Defs::XSOLI01, QLedModule::getMenuIcon());
    QMenu* sub = addSubMenu(outputs, tr("Dimmers"), QDimModule::getMenuIcon());
    addModuleEntry(sub, Defs::XVEDA01, QDimModule::getMenuIcon());
    addModuleEntry(sub, Defs::XEXA02, QOut10VModule::getMenuIcon());
    addModuleEntry(sub, Defs::XKROMA01, MyXkroma01Module::getMenuIcon());
    sub = addSubMenu(outputs, tr("Shutters"), QStringLiteral(":/Icons/ShutterMid"));
    addModuleEntry(sub, Defs::XNEPO01, QNepoModule::getMenuIcon());
    addModuleEntry(sub, Defs::XWIKA02, QWikavModule::getMenuIcon());
    addModuleEntry(sub, Defs::RIVIZOZ01, QNepobtModule::getMenuIcon());

    QMenu* sensors = addTitleMenu(root, Tree::NodeTypeTitleSensors);
    addModuleEntry(sensors, Defs::XUNIBATO01, QMonElecModule::getMenuIcon());
    addModuleEntry(sensors, Defs::XTERNBATO01, QTriElecModule::getMenuIcon());
    addModuleEntry(sensors, Defs::XJENT02, QIn10VModule::getMenuIcon());
    addModuleEntry(sensors, Defs::XPERO01, MyPero01Module::getMenuIcon());
    addModuleEntry(sensors, Defs::XPERO02, MyPero02Module::getMenuIcon());
    addModuleEntry(sensors, Defs::XSIRO01, MySiro01Module::getMenuIcon());
    addModuleEntry(sensors, Defs::XBATO01, MyBato01Module::getMenuIcon(), "XBATO01");

    QMenu* displays = addSubMenu(root, tr("Displays"), QStringLiteral(":/Icons/Display"));
    addDedicatedEntry(displays, "XOLM02", &MainWindow::cb_addModule_XOLM02);
    addDedicatedEntry(displays, "XOLM04", &MainWindow::cb_addModule_XOLM04);
    addModuleEntry(displays, Defs::XOLM05, MyXolm05Module::getMenuIcon());

    QMenu* interfaces = addTitleMenu(root, Tree::NodeTypeTitleInterfaceOutputs);
    addModuleEntry(interfaces, Defs::XLINO01, QLino_01Module::getMenuIcon());
    addModuleEntry(interfaces, Defs::XUPOK02, MyUpok02Module::getMenuIcon());
    addModuleEntry(interfaces, Defs::XFYRO01, QFyroModule::getMenuIcon());
    addModuleEntry(interfaces, Defs::XLUXA01, QDmxModule::getMenuIcon());
    addModuleEntry(interfaces, Defs::XLUXA02, MyLuxa02Module::getMenuIcon());
    addModuleEntry(interfaces, Defs::XSELU01, QSeluModule::getMenuIcon());
    addModuleEntry(interfaces, Defs::XVEDALO01, MyVedalo01Module::getMenuIcon());
    addModuleEntry(interfaces, Defs::XRAMQ02, MyRamq02Module::getMenuIcon(), "XRAMQ02");

    QMenu* temperature = addTitleMenu(root, Tree::NodeTypeTitleTempSensors);
    addModuleEntry(temperature, Defs::XRULA01, QRula01Module::getMenuIcon());
    addModuleEntry(temperature, Defs::XHUMO01, QFanModule::getMenuIcon());
    addModuleEntry(temperature, Defs::XRULA02, QRula02Module::getMenuIcon());
    addModuleEntry(temperature, Defs::XPOLUTHERM01, MyRidevodazaModule::getMenuIcon());

    addModuleEntry(root, Defs::XHAVI04, MyXhavi0xModule::getMenuIcon());
    addModuleEntry(root, Defs::XHAVI05, MyXhavi0xModule::getMenuIcon());
    QAction* master = addEntry(root, tr("Master"), Tree::getTitleIconName(Tree::NodeTypeTitleMasters));
    connect(master, &QAction::triggered, this, &MainWindow::cb_addMasterFromQAction);
}

void MainWindow::cb_addModuleFromQAction()
{
    const auto* action = qobject_cast<const QAction*>(sender());
    if (!action) {
        qWarning().noquote() << "cb_addModuleFromQAction" << "Sender is not a QAction";
        return;
    }
    const QVariant data = action->data();
    auto type = QBaseModuleDefs::ModuleType(0);
    if (data.userType() == qMetaTypeId<QBaseModuleDefs::ModuleType>()) {
        type = data.value<QBaseModuleDefs::ModuleType>();
    } else {
        bool ok = false;
        const uint value = data.toUInt(&ok);
        if (ok)
            type = QBaseModuleDefs::ModuleType(value);
    }
    addVirtualModule(type, QVersionNumber(255));
}

void MainWindow::addVirtualModule(QBaseModuleDefs::ModuleType type, QVersionNumber version)
{
    if (!m_obx)
        return;
    if (m_obx->getModuleList().isEmpty() && !QBaseModuleDefs::isXjerv(type)) {
        mainwindowaddmodule::critical(tr("A master must be added before adding a module."));
        return;
    }
    MyCreateModuleForm dialog(this, *m_obx, type, version);
    if (MyMessageBoxQuestion::current().exec(&dialog) != QDialog::Accepted) {
        qInfo().noquote() << "Module creation rejected by user";
        return;
    }
    const quint32 serial = quint32(dialog.getSerial());
    const quint32 address = (quint32(type) << 24) | (serial & 0xFFFFFF);
    // A second module at one address would hide the first from every lookup
    // and be written twice into the project file.
    if (const QBaseModule* existing = m_obx->getModuleFromAddress(address)) {
        qWarning().noquote() << "Module creation refused: address" << QString::number(address, 16)
                             << "is used by" << existing->getModuleNameWithAdr(false, false);
        mainwindowaddmodule::critical(
            tr("The serial number is already used by %1: the module was not created.")
                      .arg(existing->getModuleNameWithAdr(false, false)));
        return;
    }

    const QLocale user;
    Utils::loadLanguage(QLocale(m_obx->getParamGlobalConst().getLanguage()));
    MyBaseJervNgModule* parent = nullptr;
    QBaseModule* module = nullptr;
    {
        // The module and its mark are one change, told once.
        const MyObxManager::ChangeBatch batch(*m_obx);
        module = m_obx->CreateModuleItem(type, serial, version);
        // The model leaves a first master unmarked (that is how a file starts); one added by hand is a change.
        if (module)
            m_obx->setModified(true);
        parent = dialog.getSelectedParent();
        if (module && parent)
            parent->addChildModule(module);
    }
    Utils::loadLanguage(user);
    // Also without a parent: the module is in the project, and no later
    // command converts its pictures before they are saved.
    if (module) {
        myDbUtils::Objects made;
        made.modules.append(module);
        indexNewImages(made);
    }
    if (!parent) {
        qDebug().noquote() << "selected parent is nullptr";
        return;
    }
    drawAddedModule(module);
}

void MainWindow::cb_addMasterFromQAction()
{
    MyCustomPortEditor editor(this, QList<MyZvComDevice>(), m_lastScannedPorts, MyZvComDevice(), &m_settings);
    if (MyMessageBoxQuestion::current().exec(&editor) != QDialog::Accepted)
        return;
    const MyZvComDevice device = editor.getZvComDevice();
    const quint32 serial = device.getSerial();
    if (!mainwindowconnect::hasSerial(serial))
        return;
    if (m_obx->getModuleFromAddress(serial)) {
        qWarning().noquote() << "Master" << QString::number(serial, 16) << "is already in the project, not added";
        return;
    }
    QBaseModule* module = m_obx->CreateModuleItem(QBaseModuleDefs::ModuleType(serial >> 24), serial, QVersionNumber());
    auto* master = dynamic_cast<MyBaseJervNgModule*>(module);
    if (!master) {
        // Not a master: nothing would reach or own it.
        delete m_obx->takeModule(module);
        return;
    }
    master->setAssociatedPort(mainwindowconnect::portWithoutCredentials(device));
    if (MyTreatComPc* taskManager = getTaskManager(master->getAbsoluteAdr()))
        taskManager->linkObx(m_obx);
    else
        addComPorts(*master);
    m_obx->setModified(true);
    drawAddedModule(master);
}

void MainWindow::addDedicatedModel(void (MainWindow::*slot)())
{
    const mainwindowaddmodule::DedicatedModel& model = mainwindowaddmodule::modelOf(slot);
    addVirtualModule(model.type, model.version);
}

void MainWindow::cb_addModule_XKLAU01() { addDedicatedModel(&MainWindow::cb_addModule_XKLAU01); }
void MainWindow::cb_addModule_XKLAU02() { addDedicatedModel(&MainWindow::cb_addModule_XKLAU02); }
void MainWindow::cb_addModule_XKLAU04() { addDedicatedModel(&MainWindow::cb_addModule_XKLAU04); }
void MainWindow::cb_addModule_XKLAU06() { addDedicatedModel(&MainWindow::cb_addModule_XKLAU06); }
void MainWindow::cb_addModule_XKLOD01() { addDedicatedModel(&MainWindow::cb_addModule_XKLOD01); }
void MainWindow::cb_addModule_XKLOD02() { addDedicatedModel(&MainWindow::cb_addModule_XKLOD02); }
void MainWindow::cb_addModule_XKLOD04() { addDedicatedModel(&MainWindow::cb_addModule_XKLOD04); }
void MainWindow::cb_addModule_XKLOD06() { addDedicatedModel(&MainWindow::cb_addModule_XKLOD06); }
void MainWindow::cb_addModule_XOSPE01() { addDedicatedModel(&MainWindow::cb_addModule_XOSPE01); }
void MainWindow::cb_addModule_XOSPE02() { addDedicatedModel(&MainWindow::cb_addModule_XOSPE02); }
void MainWindow::cb_addModule_XOSPE04() { addDedicatedModel(&MainWindow::cb_addModule_XOSPE04); }
void MainWindow::cb_addModule_XOSPE06() { addDedicatedModel(&MainWindow::cb_addModule_XOSPE06); }
void MainWindow::cb_addModule_XLIMO01() { addDedicatedModel(&MainWindow::cb_addModule_XLIMO01); }
void MainWindow::cb_addModule_XLIMO02() { addDedicatedModel(&MainWindow::cb_addModule_XLIMO02); }
void MainWindow::cb_addModule_XLIMO04() { addDedicatedModel(&MainWindow::cb_addModule_XLIMO04); }
void MainWindow::cb_addModule_XLERA04() { addDedicatedModel(&MainWindow::cb_addModule_XLERA04); }
void MainWindow::cb_addModule_XLERA06() { addDedicatedModel(&MainWindow::cb_addModule_XLERA06); }
void MainWindow::cb_addModule_XJUNA01() { addDedicatedModel(&MainWindow::cb_addModule_XJUNA01); }
void MainWindow::cb_addModule_XJUNA02() { addDedicatedModel(&MainWindow::cb_addModule_XJUNA02); }
void MainWindow::cb_addModule_XJUNA04() { addDedicatedModel(&MainWindow::cb_addModule_XJUNA04); }
void MainWindow::cb_addModule_XJUNA06() { addDedicatedModel(&MainWindow::cb_addModule_XJUNA06); }
void MainWindow::cb_addModule_XOLM02() { addDedicatedModel(&MainWindow::cb_addModule_XOLM02); }
void MainWindow::cb_addModule_XOLM04() { addDedicatedModel(&MainWindow::cb_addModule_XOLM04); }
void MainWindow::cb_addModule_XVOKEN01() { addDedicatedModel(&MainWindow::cb_addModule_XVOKEN01); }
void MainWindow::cb_addModule_XVOKEN02() { addDedicatedModel(&MainWindow::cb_addModule_XVOKEN02); }
void MainWindow::cb_addModule_XPOLUT02() { addDedicatedModel(&MainWindow::cb_addModule_XPOLUT02); }
void MainWindow::cb_addModule_XPOLUT04() { addDedicatedModel(&MainWindow::cb_addModule_XPOLUT04); }
void MainWindow::cb_addModule_XPOLUT06() { addDedicatedModel(&MainWindow::cb_addModule_XPOLUT06); }
