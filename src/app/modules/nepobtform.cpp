#include "app/modules/nepobtform.h"

#include "ui_nepobtform.h"

#include "app/modules/mymoduleinfowidget.h"
#include "core/io/qnepobtio.h"
#include "core/modules/bus/qnepobtmodule.h"
#include "core/params/qparamnepobt.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mystoredvalue.h"

#include <QTime>
#include <QtDebug>

namespace nepobtformDetail {

constexpr float MaxCurrent = 8.0f;
constexpr int MaxSensitivity = 10;
constexpr int DefaultSensitivity = 5;

int seconds(const QTime& time)
{
    return time.minute() * 60 + time.second();
}

} // namespace nepobtformDetail

nepobtform::nepobtform(QWidget* parent, QBaseIo* io)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::nepobtform)
{
    ui->setupUi(this);
    setFrameWidgets(ui->moduleInfo, nullptr, nullptr);
    auto* module = dynamic_cast<QNepobtModule*>(moduleOf(io));
    if (!module) {
        rejectOpening(QStringLiteral("Unable to convert QBaseModule to QNepobtModule"));
        return;
    }
    auto* shutter = dynamic_cast<QNepobtIo*>(io);
    if (!shutter) {
        rejectOpening(QStringLiteral("Unable to convert QBaseIo to QNepobtIo"));
        return;
    }
    m_module = module;
    setFrameModule(module);
    showModuleInfo();
    setModuleTitle();

    const QParamNepobt& param = module->getParamConst();
    ui->lineEditName->setText(shutter->getIoName());
    ui->timeEditTimeUp->setTime(QTime(0, 0).addSecs(param.getUpTimeout()));
    ui->timeEditTimeDown->setTime(QTime(0, 0).addSecs(param.getDownTimeout()));
    ui->checkBoxConsumptionCheck->setChecked(!param.getNoIntensityCheck());
    ui->spinBoxPower->setValue(param.getWatt());
    ui->spinBoxVoltage->setValue(param.getVoltage());
    ui->horizontalSliderSensitivity->setValue(param.getSensitivity() <= nepobtformDetail::MaxSensitivity
                                                  ? param.getSensitivity()
                                                  : nepobtformDetail::DefaultSensitivity);
    ui->checkBoxUp->setChecked(param.getRetourHaut());
    ui->checkBoxDown->setChecked(param.getRetourBas());
}

nepobtform::~nepobtform()
{
    delete ui;
}

nepobtform::MotorCheck nepobtform::checkMotor(int power, int voltage)
{
    if (power == 0)
        return MotorNoPower;
    if (voltage == 0)
        return MotorNoVoltage;
    // Single precision, as the module computes it: exactly 8 A passes.
    if (float(power) / float(voltage) > nepobtformDetail::MaxCurrent)
        return MotorCurrentTooHigh;
    return MotorOk;
}

void nepobtform::refuseMotor(const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, tr("Error"), text, MyUserQuestion::Ok);
}

void nepobtform::on_buttonBoxOkCancel_accepted()
{
    if (!m_module)
        return;
    switch (checkMotor(ui->spinBoxPower->value(), ui->spinBoxVoltage->value())) {
    case MotorNoPower:
        refuseMotor(tr("Please enter the motor power"));
        ui->spinBoxPower->setFocus();
        return;
    case MotorNoVoltage:
        refuseMotor(tr("Please enter a supply voltage"));
        ui->spinBoxVoltage->setFocus();
        return;
    case MotorCurrentTooHigh:
        refuseMotor(tr("Warning the consumption or the module is too high. We suggest you to use a XWIKA02. "
                       "The current is limited to 8 amps for this module."));
        return;
    case MotorOk:
        break;
    }
    m_module->setModuleName(ui->moduleInfo->getName());
    auto* shutter = dynamic_cast<QNepobtIo*>(m_module->getIo(0));
    if (!shutter) {
        qWarning() << "Unable to convert QBaseIo to QNepobtIo";
        return;
    }
    shutter->setIoName(MyStoredValue::toStore(*ui->lineEditName, shutter->getIoName()));
    QParamNepobt& param = m_module->getParamRef();
    param.setWatt(quint8(ui->spinBoxPower->value()));
    param.setVoltage(quint8(ui->spinBoxVoltage->value()));
    param.setTimeDown(quint16(nepobtformDetail::seconds(ui->timeEditTimeDown->time())));
    param.setTimeUp(quint16(nepobtformDetail::seconds(ui->timeEditTimeUp->time())));
    param.setNoIntensityCheck(!ui->checkBoxConsumptionCheck->isChecked());
    param.setRetourBas(ui->checkBoxDown->isChecked());
    param.setRetourHaut(ui->checkBoxUp->isChecked());
    param.setSensitivity(quint8(ui->horizontalSliderSensitivity->value()));
    accept();
}

void nepobtform::on_buttonBoxOkCancel_rejected()
{
    reject();
}
