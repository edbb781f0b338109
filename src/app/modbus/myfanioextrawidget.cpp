/*
 * Copies a fan's speed count and its off and automatic flags into three form controls and, on
 * saving, back into the I/O. It never reports an issue.
 */
#include "app/modbus/myfanioextrawidget.h"

#include "ui_myfanioextrawidget.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myfanio.h"

#include <QDebug>

MyFanIoExtraWidget::MyFanIoExtraWidget(QWidget* parent, QBaseIo const* io)
    : MyBaseIoExtraWidget(parent)
    , ui(new Ui::MyFanIoExtraWidget)
{
    ui->setupUi(this);
    // During construction this virtual call runs this class's own version.
    loadDataFromIo(io);
}

MyFanIoExtraWidget::~MyFanIoExtraWidget()
{
    delete ui;
}

bool MyFanIoExtraWidget::hasAtLeastOneIssue() const
{
    return false;
}

void MyFanIoExtraWidget::loadDataFromIo(QBaseIo const* io)
{
    if (!io)
        return;
    const auto* fan = dynamic_cast<const MyFanIo*>(io);
    if (!fan) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "myfanioextrawidget Given IO is not a MyFanIo")
            << "Given IO is not a MyFanIo" << io->getIoName() << static_cast<int>(io->getQBaseIoType());
        return;
    }
    ui->sbNbrSpeed->setValue(fan->getNumberOfSpeed());
    ui->cbSpeedEnableOff->setChecked(fan->getFeatureOffEnabled());
    ui->cbSpeedEnableAuto->setChecked(fan->getFeatureAutoEnabled());
}

// A null I/O or one that is not a fan is skipped silently.
void MyFanIoExtraWidget::saveDataToIo(QBaseIo* io) const
{
    auto* fan = dynamic_cast<MyFanIo*>(io);
    if (!fan)
        return;
    // The count is narrowed to 8 bits, so the spin box must stay within 255; 256 would become 0.
    fan->setNumberOfSpeed(static_cast<quint8>(ui->sbNbrSpeed->value()));
    fan->setFeatureAutoEnabled(ui->cbSpeedEnableAuto->isChecked());
    fan->setFeatureOffEnabled(ui->cbSpeedEnableOff->isChecked());
}
