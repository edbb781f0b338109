#include "app/modbus/myvanesioextrawidget.h"

#include "ui_myvanesioextrawidget.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myswingio.h"

#include <QDebug>

MyVanesIoExtraWidget::MyVanesIoExtraWidget(QWidget* parent, QBaseIo const* io)
    : MyBaseIoExtraWidget(parent)
    , ui(new Ui::MyVanesIoExtraWidget)
{
    ui->setupUi(this);
    loadDataFromIo(io);
}

MyVanesIoExtraWidget::~MyVanesIoExtraWidget()
{
    delete ui;
}

bool MyVanesIoExtraWidget::hasAtLeastOneIssue() const
{
    return false;
}

void MyVanesIoExtraWidget::loadDataFromIo(QBaseIo const* io)
{
    if (!io)
        return;
    const auto* swing = dynamic_cast<const MySwingIo*>(io);
    if (!swing) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "myvanesioextrawidget Given IO is not a MySwingIo")
            << "Given IO is not a MySwingIo" << io->getIoName() << static_cast<int>(io->getQBaseIoType());
        return;
    }
    ui->sbNbrPos->setValue(swing->getNumberOfPosition());
    ui->cbVanesEnableAuto->setChecked(swing->getFeatureAutoEnabled());
    // The device's off state is the frozen position; there is no separate off feature.
    ui->cbVanesEnableOff->setChecked(swing->getFeatureFreezePosEnabled());
    ui->cbVanesEnableSwing->setChecked(swing->getFeatureSwingEnabled());
}

void MyVanesIoExtraWidget::saveDataToIo(QBaseIo* io) const
{
    if (!io)
        return;
    auto* swing = dynamic_cast<MySwingIo*>(io);
    if (!swing) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "myvanesioextrawidget Given IO is not a MyVanesIo")
            << "Given IO is not a MyVanesIo" << io->getIoName() << static_cast<int>(io->getQBaseIoType());
        return;
    }
    swing->setNumberOfPosition(static_cast<quint8>(ui->sbNbrPos->value()));
    swing->setFeatureAutoEnabled(ui->cbVanesEnableAuto->isChecked());
    swing->setFeatureFreezePosEnabled(ui->cbVanesEnableOff->isChecked());
    swing->setFeatureSwingEnabled(ui->cbVanesEnableSwing->isChecked());
}
