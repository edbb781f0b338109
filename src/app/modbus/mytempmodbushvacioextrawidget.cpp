#include "app/modbus/mytempmodbushvacioextrawidget.h"

#include "ui_mytempmodbushvacioextrawidget.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/mytempmodbusio.h"
#include "core/params/qparamsensor.h"

#include <QDebug>
#include <QDoubleSpinBox>
#include <QSet>

namespace MyTempModbusHvacIoExtraWidgetLocal {

struct ModeBox
{
    QCheckBox* box;
    MyZvEnum::ModeRegulation mode;
};

QList<ModeBox> modeBoxes(const Ui::MyTempModbusHvacIoExtraWidget* ui)
{
    return {{ui->cbOffMode, MyZvEnum::ModeOff},   {ui->cbAutoMode, MyZvEnum::ModeAutoHvac},
            {ui->cbHeatMode, MyZvEnum::ModeHeat}, {ui->cbCoolMode, MyZvEnum::ModeCool},
            {ui->cbFanMode, MyZvEnum::ModeFan},   {ui->cbDryMode, MyZvEnum::ModeDry}};
}

} // namespace MyTempModbusHvacIoExtraWidgetLocal

MyTempModbusHvacIoExtraWidget::MyTempModbusHvacIoExtraWidget(QWidget* parent, QBaseIo const* io)
    : MyBaseIoExtraWidget(parent)
    , ui(new Ui::MyTempModbusHvacIoExtraWidget)
{
    ui->setupUi(this);
    // Room for the widest value with its unit and a minus sign, whatever the
    // font: the style's own hint leaves the unit clipped.
    for (QDoubleSpinBox* box : {ui->SpinboxMinHeatTemp, ui->spinBoxMaxHeat, ui->SpinboxMinCoolTemp,
                                ui->SpinBoxMaxCoolTemp, ui->SpinboxStep}) {
        const QString widest = QStringLiteral("-") + box->textFromValue(box->maximum()) + box->suffix();
        box->setMinimumWidth(box->sizeHint().width() + box->fontMetrics().horizontalAdvance(widest) / 2);
    }
    loadDataFromIo(io);
}

MyTempModbusHvacIoExtraWidget::~MyTempModbusHvacIoExtraWidget()
{
    delete ui;
}

bool MyTempModbusHvacIoExtraWidget::hasAtLeastOneIssue() const
{
    return false;
}

void MyTempModbusHvacIoExtraWidget::loadDataFromIo(QBaseIo const* io)
{
    if (!io)
        return;
    const auto* temp = dynamic_cast<const MyTempModbusIo*>(io);
    if (!temp) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mytempmodbushvacioextrawidget Given IO is not a MyTempModbusIo")
            << "Given IO is not a MyTempModbusIo" << io->getIoName() << static_cast<int>(io->getQBaseIoType());
        return;
    }
    ui->SpinboxStep->setValue(temp->getMinimalStep());
    ui->SpinboxMinHeatTemp->setValue(temp->getMBMinHeatTemp());
    ui->spinBoxMaxHeat->setValue(temp->getMBMaxHeatTemp());
    ui->SpinboxMinCoolTemp->setValue(temp->getMBMinCoolTemp());
    ui->SpinBoxMaxCoolTemp->setValue(temp->getMBMaxCoolTemp());
    const QParamSensor* sensor = temp->getParamSensorConst();
    const QSet<MyZvEnum::ModeRegulation> modes = sensor ? sensor->getSupportedRegulMode()
                                                        : QSet<MyZvEnum::ModeRegulation>();
    for (const auto& entry : MyTempModbusHvacIoExtraWidgetLocal::modeBoxes(ui))
        entry.box->setChecked(modes.contains(entry.mode));
}

void MyTempModbusHvacIoExtraWidget::saveDataToIo(QBaseIo* io) const
{
    auto* temp = dynamic_cast<MyTempModbusIo*>(io);
    if (!temp)
        return;
    temp->setMinimalStep(ui->SpinboxStep->value());
    temp->setMBMaxCoolTemp(ui->SpinBoxMaxCoolTemp->value());
    temp->setMBMinCoolTemp(ui->SpinboxMinCoolTemp->value());
    temp->setMBMaxHeatTemp(ui->spinBoxMaxHeat->value());
    temp->setMBMinHeatTemp(ui->SpinboxMinHeatTemp->value());
    synchonizeParamSensor(temp);
}

void MyTempModbusHvacIoExtraWidget::synchonizeParamSensor(MyTempModbusIo* io) const
{
    if (!io)
        return;
    QParamSensor* sensor = io->getParamSensor();
    if (!sensor)
        return;
    // Limits only move inwards.
    if (sensor->getMaxTempHeat() > io->getMBMaxHeatTemp())
        sensor->setMaxTempHeat(io->getMBMaxHeatTemp());
    if (sensor->getMinTempHeat() < io->getMBMinHeatTemp())
        sensor->setMinTempHeat(io->getMBMinHeatTemp());
    if (sensor->getMaxTempCool() > io->getMBMaxCoolTemp())
        sensor->setMaxTempCool(io->getMBMaxCoolTemp());
    if (sensor->getMinTempCool() < io->getMBMinCoolTemp())
        sensor->setMinTempCool(io->getMBMinCoolTemp());

    // In tenths of a degree; a step below 0.1 has no tenths and leaves the
    // increment alone (the I/O's own check reports such a step).
    const int incrementTenths = static_cast<int>(sensor->getSetPointIncrement() * 10);
    const int stepTenths = static_cast<int>(io->getMinimalStep() * 10);
    if (stepTenths != 0 && incrementTenths % stepTenths != 0)
        sensor->setSetPointIncrement(io->getMinimalStep());

    QSet<MyZvEnum::ModeRegulation> modes;
    for (const auto& entry : MyTempModbusHvacIoExtraWidgetLocal::modeBoxes(ui)) {
        if (entry.box->isChecked())
            modes.insert(entry.mode);
    }
    sensor->setSupportedRegulMode(modes);
}
