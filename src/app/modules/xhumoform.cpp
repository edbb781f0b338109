#include "app/modules/xhumoform.h"

#include "ui_xhumoform.h"

#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qbaseio.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/params/myparamxhumo.h"
#include "core/project/myobxmanager.h"

namespace xhumoformDetail {

// Offsets are stored in tenths of a degree.
double offsetToDegrees(quint8 tenths)
{
    return double(float(tenths) / 10);
}

// Rounded, not truncated: 2.3 is held as 2.2999..., which would come back as 22.
quint8 offsetToTenths(double degrees)
{
    return quint8(qBound(0, qRound(degrees * 10.0), 255));
}

// Ticked means allowed: the group is unticked when every mode is disabled.
void showModes(QGroupBox* group, const QList<QCheckBox*>& boxes, const QList<bool>& disabled)
{
    const bool allDisabled = !disabled.contains(false);
    group->setChecked(!allDisabled);
    for (int index = 0; index < boxes.size(); ++index)
        boxes.at(index)->setChecked(!allDisabled && !disabled.at(index));
}

// An unticked group disables every mode, whatever its boxes show.
QList<bool> disabledModes(const QGroupBox* group, const QList<QCheckBox*>& boxes)
{
    QList<bool> disabled;
    for (const QCheckBox* box : boxes)
        disabled.append(!group->isChecked() || !box->isChecked());
    return disabled;
}

} // namespace xhumoformDetail

xhumoform::xhumoform(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::xhumoform)
{
    ui->setupUi(this);
    addFrameWindowFlags();

    if (!treatComPc || !io) {
        refuse(tr("Error with module"), tr("Please contact the support"));
        return;
    }
    auto* module = dynamic_cast<QFanModule*>(io->getModule());
    if (!module) {
        qWarning() << "Unable to convert QBaseModule to QFanModule";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    MyObxManager* project = treatComPc->getLinkedObx();
    if (!project) {
        failOpening(tr("No OBX file opened."));
        return;
    }
    m_treatComPc = treatComPc;
    m_module = module;
    m_io = io;
    setFrameModule(module);

    const QList<QBaseIo*> ios = iosOf(m_module);
    createStatusList(ui->scrollAreaStatus, QList<MyZvIoObject*>(ios.begin(), ios.end()));
    setWindowTitle(tr("Settings of %1").arg(m_module->getRefName()));
    fillModuleInfo(ui->moduleInfo, m_module);
    ui->lineEditOutput->setText(io->getIoName());
    m_shownName = ui->lineEditOutput->text();
    createVoiceForm(ui->tabVoice, *project, ios);

    const MyParamXhumo& param = m_module->getParamConst();
    ui->doubleSpinBoxOffset1->setValue(xhumoformDetail::offsetToDegrees(param.getSpeedOffset1()));
    ui->doubleSpinBoxOffset2->setValue(xhumoformDetail::offsetToDegrees(param.getSpeedOffset2()));
    ui->doubleSpinBoxOffset3->setValue(xhumoformDetail::offsetToDegrees(param.getSpeedOffset3()));
    loadModes();

    connectLiveLink(project, m_treatComPc);
}

xhumoform::~xhumoform()
{
    delete ui;
}

void xhumoform::loadModes()
{
    const MyParamXhumo& param = m_module->getParamConst();
    xhumoformDetail::showModes(
        ui->groupBoxCooling, {ui->checkBoxCoolingAbsence, ui->checkBoxCoolingComfort, ui->checkBoxCoolingFrost},
        {param.getDisableInAbsenceCool(), param.getDisableInAutoComfortCool(), param.getDisableInGelCool()});
    xhumoformDetail::showModes(
        ui->groupBoxHeating, {ui->checkBoxHeatingAbsence, ui->checkBoxHeatingComfort, ui->checkBoxHeatingFrost},
        {param.getDisableInAbsenceHeat(), param.getDisableInAutoComfortHeat(), param.getDisableInGelHeat()});
}

void xhumoform::on_buttonBoxOkCancel_accepted()
{
    if (!m_module) {
        qWarning() << "parentModule is not initialized";
        return;
    }
    m_module->setModuleName(ui->moduleInfo->getName());
    // The name goes back to the I/O it came from; left as shown, a stored
    // name longer than the field keeps its end.
    if (m_io && ui->lineEditOutput->text() != m_shownName)
        m_io->setIoName(ui->lineEditOutput->text());

    MyParamXhumo& param = m_module->getParamRef();
    param.setSpeedOffset1(xhumoformDetail::offsetToTenths(ui->doubleSpinBoxOffset1->value()));
    param.setSpeedOffset2(xhumoformDetail::offsetToTenths(ui->doubleSpinBoxOffset2->value()));
    param.setSpeedOffset3(xhumoformDetail::offsetToTenths(ui->doubleSpinBoxOffset3->value()));
    const QList<bool> cooling = xhumoformDetail::disabledModes(
        ui->groupBoxCooling, {ui->checkBoxCoolingAbsence, ui->checkBoxCoolingComfort, ui->checkBoxCoolingFrost});
    param.setDisableInAbsenceCool(cooling.at(0));
    param.setDisableInAutoComfortCool(cooling.at(1));
    param.setDisableInGelCool(cooling.at(2));
    const QList<bool> heating = xhumoformDetail::disabledModes(
        ui->groupBoxHeating, {ui->checkBoxHeatingAbsence, ui->checkBoxHeatingComfort, ui->checkBoxHeatingFrost});
    param.setDisableInAbsenceHeat(heating.at(0));
    param.setDisableInAutoComfortHeat(heating.at(1));
    param.setDisableInGelHeat(heating.at(2));

    m_voiceForm->accept();
    accept();
}

void xhumoform::on_buttonBoxOkCancel_rejected()
{
    if (m_voiceForm)
        m_voiceForm->reject();
    reject();
}
