// The add commands of the tree menus: each builds its object (or lets its
// editor build it), runs the editor, and on acceptance keeps the object,
// marks the project modified and draws again the titles of its kind; on
// rejection drops what it built.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/foundation/utils.h"
#include "core/images/mydbutils.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qdmxio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qsun.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QMenu>
#include <QTimeZone>

#include <memory>

namespace mainwindowadd {

QAction* senderAction(QObject* sender)
{
    return qobject_cast<QAction*>(sender);
}

QNodeData* nodeOf(QObject* sender)
{
    const QAction* action = senderAction(sender);
    return action ? action->data().value<QNodeData*>() : nullptr;
}

// A group the command built and does not keep: its members leave their
// DMX and hardware groups first.
void dropMemo(QMemoObj* memo)
{
    if (!memo)
        return;
    memo->deleteIo();
    delete memo;
}

} // namespace mainwindowadd

template<typename Build> void MainWindow::inInstallationLanguage(Build build)
{
    const QLocale user;
    Utils::loadLanguage(QLocale(m_obx->getParamGlobalConst().getLanguage()));
    build();
    Utils::loadLanguage(user);
}

void MainWindow::indexNewImages(const myDbUtils::Objects& objects)
{
    ObxDbImagesManager images;
    myDbUtils(m_obx, images).convertZv2ImagetoDbImage(objects);
}

void MainWindow::drawAddedMemo(QMemoObj* memo)
{
    // A follower group makes its members followed: their titles change too.
    if (!memo || memo->getMemoType() == QMemoObj::MemoFollow) {
        drawTrees(0, 0);
        return;
    }
    drawTreeSection(TreeSection::Groups);
    QList<QBaseIo*> members;
    for (int i = 0; i < memo->getItemCount(); ++i)
        members.append(memo->getItem(i));
    redrawNodesOf(members);
}

void MainWindow::addClock(int clockType)
{
    if (!m_treeEditors.clock)
        return;
    const auto type = MyZvEnum::ClockType(clockType);
    const bool astronomical = type == MyZvEnum::ClockSunrise || type == MyZvEnum::ClockSunset;
    const MyParamGlobal& params = m_obx->getParamGlobalConst();
    const QString city = astronomical ? params.getCity().cityName : QString();
    const QTimeZone timeZone = astronomical ? params.getTimeZone() : QTimeZone();

    QHorlObj* clock = nullptr;
    inInstallationLanguage([&]() {
        clock = astronomical ? new MyHorlAstroObj(type, city, timeZone, false) : new QHorlObj(type);
    });
    MyBaseJervNgModule* master = m_obx->getMainMaster();
    MyTreatComPc* taskManager = master ? getTaskManager(master->getAbsoluteAdr()) : nullptr;

    if (!m_treeEditors.clock(clock, taskManager, city, timeZone)) {
        delete clock;
        return;
    }
    m_obx->getClockList().append(clock);
    m_obx->setModified(true);
    drawTreeSection(TreeSection::Clocks);
    myDbUtils::Objects made;
    made.clocks.append(clock);
    indexNewImages(made);
}

void MainWindow::cb_popupAddClassicClock()
{
    addClock(MyZvEnum::ClockStandard);
}

void MainWindow::cb_popupAddSunriseClock()
{
    addClock(MyZvEnum::ClockSunrise);
}

void MainWindow::cb_popupAddSunsetClock()
{
    addClock(MyZvEnum::ClockSunset);
}

void MainWindow::cb_popupAddStartupClock()
{
    addClock(MyZvEnum::ClockStartup);
}

void MainWindow::cb_addPeriodicItem()
{
    if (!m_treeEditors.periodic)
        return;
    QPeriodicObj* periodic = nullptr;
    inInstallationLanguage([&]() {
        periodic = new QPeriodicObj;
        periodic->setName(tr("Event #") + QString::number(m_obx->getPeriodicList().size() + 1));
    });
    if (!m_treeEditors.periodic(periodic)) {
        delete periodic;
        return;
    }
    m_obx->getPeriodicList().append(periodic);
    m_obx->setModified(true);
    m_titleExpanded[MyTreeWidget::NodeTypeTitlePeriodics] = true;
    // A periodic item has no picture to convert.
    drawTreeSection(TreeSection::Periodics);
}

void MainWindow::cb_createFollower()
{
    int deleted = 0;
    int created = 0;
    inInstallationLanguage([&]() {
        deleted = m_obx->deleteFollowers();
        created = m_obx->createFollowers();
    });
    if (created > 0) {
        m_titleExpanded[MyTreeWidget::NodeTypeTitleFollowers] = true;
        m_titleExpanded[MyTreeWidget::NodeTypeTitleFollowerGroups] = true;
    }
    // No follower group dropped or made: the project is as it was.
    if (deleted > 0 || created > 0)
        m_obx->setModified(true);
    drawTreeSection(TreeSection::FollowerGroups);
    drawTreeSection(TreeSection::Followers);
    // Follower groups are dropped and made again over the whole project.
    ObxDbImagesManager images;
    myDbUtils(m_obx, images).convertZv2ImagetoDbImage();
}

void MainWindow::cb_AddMemoItem()
{
    const QAction* action = mainwindowadd::senderAction(sender());
    if (!action || !m_treeEditors.memo)
        return;
    QMemoObj* created = nullptr;
    if (!m_treeEditors.memo(nullptr, action->data().toInt(), &created))
        return;
    m_titleExpanded[MyTreeWidget::NodeTypeTitleGroups] = true;
    myDbUtils::Objects made;
    if (created) {
        created->setRoomId(int(m_roomFilter));
        made.memos.append(created);
    }
    m_obx->setModified(true);
    drawAddedMemo(created);
    indexNewImages(made);
}

void MainWindow::cb_AddMemoListItem()
{
    const QAction* action = mainwindowadd::senderAction(sender());
    const auto* menu = action ? qobject_cast<const QMenu*>(action->parent()) : nullptr;
    auto* tree = menu ? qobject_cast<QTreeWidget*>(menu->parentWidget()) : nullptr;
    if (!tree || !m_treeEditors.memo)
        return;
    const int type = action->data().toInt();
    auto* memo = new QMemoObj(QMemoObj::EnumMemoType(type));
    memo->setName(tr("Group #%1").arg(m_obx->getMemoList().size() + 1));
    for (QTreeWidgetItem* item : tree->selectedItems()) {
        const QNodeData* record = item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
        QBaseIo* io = nullptr;
        if (!record || record->getDataType() != QNodeData::DataIo) {
            mainwindowadd::dropMemo(memo);
            return;
        }
        if (!record->getData(&io)) {
            qWarning("Unable to get QBaseIo from the QNodeData");
            mainwindowadd::dropMemo(memo);
            return;
        }
        memo->addIo(io);
    }
    m_obx->getMemoList().append(memo);
    if (!m_treeEditors.memo(memo, type, nullptr)) {
        m_obx->getMemoList().removeOne(memo);
        mainwindowadd::dropMemo(memo);
        return;
    }
    m_titleExpanded[MyTreeWidget::NodeTypeTitleGroups] = true;
    m_obx->setModified(true);
    drawAddedMemo(memo);
    makeCurrent(ui->outputTree, QNodeData::NodeMemo, static_cast<long long>(reinterpret_cast<quintptr>(memo)));
    myDbUtils::Objects made;
    made.memos.append(memo);
    indexNewImages(made);
}

void MainWindow::cb_AddAmbianceGroupItem()
{
    if (!m_treeEditors.atmosphere || !m_treeEditors.atmosphere())
        return;
    m_titleExpanded[MyTreeWidget::NodeTypeTitleAtmospheres] = true;
    m_obx->setModified(true);
    // An atmosphere has no picture to convert.
    drawTreeSection(TreeSection::Atmospheres);
}

void MainWindow::cb_addNewScene()
{
    const QNodeData* node = mainwindowadd::nodeOf(sender());
    QAmbGroupObj* group = nullptr;
    if (!m_treeEditors.scene || !node || node->getNodeType() != QNodeData::NodeAmbGroup || !node->getData(&group))
        return;
    QAmbScene* scene = nullptr;
    inInstallationLanguage([&]() { scene = group->createZv2AmbianceScene(); });
    if (!scene)
        return;
    if (!m_treeEditors.scene(scene)) {
        // Rejected: the atmosphere is as it was, and so is the flag.
        group->deleteScene(scene);
        return;
    }
    group->setExpand(true);
    scene->setRoomId(int(m_roomFilter));
    m_obx->setModified(true);
    drawTreeSection(TreeSection::Atmospheres);
}

void MainWindow::cb_AddVariableItem()
{
    QVarObj* created = nullptr;
    if (!m_treeEditors.variable || !m_treeEditors.variable(&created))
        return;
    m_titleExpanded[MyTreeWidget::NodeTypeTitleVariables] = true;
    myDbUtils::Objects made;
    if (created) {
        created->setExpand(true);
        created->setRoomId(int(m_roomFilter));
        made.variables.append(created);
    }
    m_obx->setModified(true);
    // A variable that follows or reports its changes also has nodes among the
    // modules' I/Os: those titles are drawn whole.
    if (created && !created->isFollowed() && !created->getOnChangeStatus())
        drawTreeSection(TreeSection::Variables);
    else
        drawTrees(0, 0);
    indexNewImages(made);
}

void MainWindow::cb_AddZoneItem()
{
    QZoneObj* created = nullptr;
    if (!m_treeEditors.zone || !m_treeEditors.zone(&created))
        return;
    m_titleExpanded[MyTreeWidget::NodeTypeTitleZones] = true;
    if (!created) {
        m_obx->setModified(true);
        drawTrees(0, 0);
        return;
    }
    created->setRoomId(int(m_roomFilter));
    m_obx->setModified(true);
    drawTreeSection(TreeSection::Zones);
    // The sensors' own nodes show what the zone made of them.
    QList<QBaseIo*> sensors;
    for (int i = 0; i < created->getItemCount(); ++i)
        sensors.append(created->getTempIo(i));
    redrawNodesOf(sensors);
}

void MainWindow::cb_AddNotificationItem()
{
    if (!m_treeEditors.notification || !m_treeEditors.notification())
        return;
    m_obx->setModified(true);
    drawTreeSection(TreeSection::Notifications);
    if (QTreeWidgetItem* title = ui->outputTree->findTitleItem(MyTreeWidget::NodeTypeTitleNotifications))
        title->setExpanded(true);
}

void MainWindow::cb_editRoomStage()
{
    if (!m_treeEditors.houseLayout || !m_treeEditors.houseLayout(m_obx->getHouseLayoutRef()))
        return;
    drawHouseLayout();
    m_roomFilter = 0;
    m_obx->setModified(true);
    drawTrees(0, 0);
    // The editor may have changed any floor or room, and only those.
    myDbUtils::Objects edited;
    edited.rooms = m_obx->getHouseLayoutRef().getAllRoomFloorList();
    indexNewImages(edited);
}

void MainWindow::addDmxSlave(QBaseModule* module)
{
    if (!module)
        return;
    QBaseModule* master = MyObxManager::getParentXjerv(module);
    MyTreatComPc* taskManager = master ? getTaskManager(master->getAbsoluteAdr()) : nullptr;

    if (module->getModuleType() == QBaseModuleDefs::XLUXA01) {
        auto* dmx = dynamic_cast<QDmxModule*>(module);
        if (!dmx || !m_treeEditors.dmxOutput)
            return;
        auto* output = new QDmxIo(module, module->getNumberOfIo());
        if (dmx->appendIo(output) < 0) {
            // A full module: no dialog on an output it already has, none removed.
            delete output;
            MyMessageBoxQuestion::askCurrent(
                MyUserQuestion::IconInformation, tr("Add a DMX slave"),
                tr("%1 already holds its %2 DMX slaves.")
                    .arg(module->getModuleNameWithAdr(false, false))
                    .arg(QDmxModule::MaxOutputs),
                MyUserQuestion::Ok);
            return;
        }
        const int count = module->getNumberOfIo();
        if (!m_treeEditors.dmxOutput(dynamic_cast<QDmxIo*>(module->getIo(count - 1)), taskManager)) {
            dmx->removeIoAt(count - 1);
            return;
        }
    } else if (module->getModuleType() == QBaseModuleDefs::XLUXA02) {
        auto* luxa = dynamic_cast<MyLuxa02Module*>(module);
        if (!luxa || !m_treeEditors.luxa02Output || !m_treeEditors.luxa02Output(luxa, taskManager))
            return;
    } else {
        return;
    }
    // Expanded only now: the flag is stored, and a cancelled slave changes nothing.
    module->setExpand(true);
    m_obx->setModified(true);
    drawModuleAgain(module);
    // The new slave's pictures; the module's other outputs have their keys.
    myDbUtils::Objects changed;
    changed.modules.append(module);
    indexNewImages(changed);
}

void MainWindow::cb_convertMemoFollowToMixedNode()
{
    const QAction* action = mainwindowadd::senderAction(sender());
    if (!action) {
        qWarning("sender is not a QAction");
        return;
    }
    const QNodeData* node = action->data().value<QNodeData*>();
    if (!node) {
        qWarning().noquote() << "QAction does not have QnodeData" << action->text();
        return;
    }
    QMemoObj* memo = nullptr;
    if (!node->getData(&memo)) {
        qWarning("Can't extract QMemoObj from node");
        return;
    }
    const QString name = memo->getName();
    const MyUserQuestion::Button answer = MyMessageBoxQuestion::askCurrent(
        MyUserQuestion::IconQuestion, tr("Confirmation"),
        tr("Do you really want to convert the follower group '%1' to mixed group ? This can not be undone !",
           "%1 will be replaced by the name of the group")
            .arg(name),
        MyUserQuestion::Yes | MyUserQuestion::No);
    if (answer != MyUserQuestion::Yes)
        return;
    memo->setMemoType(QMemoObj::MemoMixed);
    // The type is saved with the project: a conversion that left it unmarked
    // would be lost on closing without a question.
    m_obx->setModified(true);
    drawRetypedMemo(memo);
    MyMessageBoxQuestion::askCurrent(
        MyUserQuestion::IconInformation, tr("Confirmation"),
        tr("The follower group '%1' has been converted to a mixed group", "%1 will be replaced by the name of the group")
            .arg(name),
        MyUserQuestion::Ok);
}
