#include "app/mainwindow/mainwindow.h"

#include "app/dmx/dmxdialog.h"
#include "app/dmx/dmxtestdialog.h"
#include "app/dmx/myluxa02form.h"
#include "app/modbus/mymodbustestdialog.h"
#include "app/objects/ambiance_form.h"
#include "app/objects/horloge_form.h"
#include "app/objects/memo_form.h"
#include "app/objects/myhousecreationform.h"
#include "app/objects/myperiodicform.h"
#include "app/objects/myrestoreform.h"
#include "app/objects/notificationform.h"
#include "app/objects/qvariableform.h"
#include "app/objects/zoneform.h"
#include "app/screen/myscreenlayoutform.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qdmxio.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/bus/myramq02module.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <memory>

namespace mainwindoweditors {

// Runs an editor modally and destroys it; true when accepted.
bool accepted(QDialog& dialog)
{
    return MyMessageBoxQuestion::current().exec(&dialog) == QDialog::Accepted;
}

} // namespace mainwindoweditors

void MainWindow::setupTreeMenuCommands()
{
    using mainwindoweditors::accepted;

    m_treeCommands.edit = [this](QNodeData* node) { editNodeIo(node); };
    m_treeCommands.editModuleSettings = [this](QNodeData* node) { editNodeBaseIoFromSpecialIo(node); };
    m_treeCommands.search = [this](QNodeData* node) { showSearchWidgetForData(node, false); };
    m_treeCommands.searchModule = [this](QNodeData* node) { showSearchWidgetForData(node, true); };
    m_treeCommands.jumpToNode = [this](QNodeData* node) { cb_highlightItemInTree(node); };
    // A DMX output of either DMX module, driven live through its master.
    m_treeCommands.dmxTestMode = [this](QNodeData* node) {
        QBaseIo* io = nullptr;
        if (!node || !node->getData(&io) || !io)
            return;
        const QBaseModule* module = io->getModule();
        DmxTestDialog dialog(dynamic_cast<QDmxIo*>(io), module ? getTaskManager(module->getParentModule().first) : nullptr,
                             this);
        accepted(dialog);
    };
    // Offered for the inputs and temperature sensors of touch screens.
    m_treeCommands.screenLayout = [this](QNodeData* node) {
        QBaseIo* io = nullptr;
        if (!node || !m_obx || !node->getData(&io))
            return;
        const qint32 type = node->getNodeType();
        if (type != QNodeData::NodeInput && type != QNodeData::NodeTempSensor && type != QNodeData::NodeIrInput)
            return;
        MyScreenLayoutForm form(this, io, m_obx);
        if (accepted(form))
            m_obx->setModified(true);
    };
    // The Modbus test tool of an interface module, on the interface's own line
    // settings and slave address 0, through its master's task manager.
    m_treeCommands.modbusTestMode = [this](QNodeData* node) {
        QBaseModule* module = nullptr;
        auto* ramq02 = node && node->getData(&module) ? dynamic_cast<MyRamq02Module*>(module) : nullptr;
        MyTreatComPc* taskManager = ramq02 ? getTaskManager(ramq02->getParentModule().first) : nullptr;
        if (!taskManager)
            return;
        MyModbusComConfigItem config;
        config.setComConfig(ramq02->getParamConst().getSerialCfgConst());
        MyModbusTestDialog dialog(this, *taskManager, *ramq02, config, 0);
        MyMessageBoxQuestion::current().exec(&dialog);
    };
    // The search form keeps its own copy of the node.
    setWhereUsedTab([this](const QNodeData& node) {
        QNodeData copy(node);
        showSearchWidgetForData(&copy, false);
    });

    m_treeEditors.clock = [this](QHorlObj* clock, MyTreatComPc* taskManager, const QString& city,
                                 const QTimeZone& timeZone) {
        horloge_form form(this, clock, taskManager, city, timeZone);
        return accepted(form);
    };
    m_treeEditors.periodic = [this](QPeriodicObj* periodic) {
        myPeriodicForm form(this, periodic);
        return accepted(form);
    };
    m_treeEditors.memo = [this](QMemoObj* memo, int type, QMemoObj** edited) {
        Memo_Form form(this, m_obx, memo, QMemoObj::EnumMemoType(type));
        const bool ok = accepted(form);
        if (edited)
            *edited = ok ? form.getEditedMemo() : nullptr;
        return ok;
    };
    m_treeEditors.atmosphere = [this]() {
        Memo_Form form(this, m_obx, static_cast<QAmbGroupObj*>(nullptr));
        return accepted(form);
    };
    m_treeEditors.scene = [this](QAmbScene* scene) {
        ambiance_form form(this, scene, m_obx);
        return accepted(form);
    };
    m_treeEditors.variable = [this](QVarObj** edited) {
        qvariableform form(this, nullptr, m_obx);
        const bool ok = accepted(form);
        if (edited)
            *edited = ok ? form.getEditedVariable() : nullptr;
        return ok;
    };
    m_treeEditors.zone = [this](QZoneObj** edited) {
        ZoneForm form(this, m_obx, nullptr);
        const bool ok = accepted(form);
        if (edited)
            *edited = ok ? form.getEditedZone() : nullptr;
        return ok;
    };
    m_treeEditors.notification = [this]() {
        NotificationForm form(this, m_obx, nullptr);
        return accepted(form);
    };
    m_treeEditors.houseLayout = [this](MyHouseLayout& layout) {
        MyHouseCreationForm form(this, &layout, m_obx);
        return accepted(form);
    };
    m_treeEditors.dmxOutput = [this](QDmxIo* output, MyTreatComPc* taskManager) {
        DmxDialog form(this, output, m_obx, taskManager);
        return accepted(form);
    };
    m_treeEditors.luxa02Output = [this](MyLuxa02Module* module, MyTreatComPc* taskManager) {
        MyLuxa02Form form(this, module, nullptr, m_obx, taskManager);
        return accepted(form);
    };
}

void MainWindow::on_actionRestoreSimulation_triggered()
{
    MyRestoreForm form(this, m_obx);
    // A refusal was told: no empty window after it.
    if (form.hasFailed())
        return;
    if (mainwindoweditors::accepted(form))
        m_obx->setModified(true);
}
