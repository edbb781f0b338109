/*
 * Draws the wind status of one I/O object into the labels of a generated form. The constructor
 * builds the form, narrows the object to its wind type and draws once. Each later refresh()
 * fetches the status and compares it with what was last shown, so an unchanged status touches no
 * label. A value the status does not flag as used is shown as a dash.
 */
#include "gui/status/mywindiostatuswidget.h"

#include "core/io/mywindio.h"
#include "ui_mywindiostatuswidget.h"

#include <QPixmap>

MyWindIoStatusWidget::MyWindIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                           bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyWindIoStatusWidget)
{
    ui->setupUi(this);
    // Null when the object is null or of another class; refresh() then leaves the labels as the
    // form made them.
    m_io = dynamic_cast<const MyWindIo*>(object);
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyWindIoStatusWidget::~MyWindIoStatusWidget() = default;

void MyWindIoStatusWidget::refresh()
{
    if (!m_io || !m_io->isInitialStatusReceived())
        return;
    const MyWindIoStatus status = m_io->getStatus();
    const MyWindIoStatus::UpdateWindTypes used = status.getUsedData();
    // The flags are part of the comparison, so a value that becomes used is drawn even when its
    // number has not changed.
    if (!changedSinceShown(m_shown, std::make_tuple(int(used), status.getSpeed(), status.getAngle(),
                                                   int(status.getDirection()), status.getSensorError())))
        return;
    // One decimal is shown: a speed of 12.34 reads "12.3 km/h".
    ui->lbSpeedValue->setText(used.testFlag(MyWindIoStatus::UpdateWindType::UpdateWindSpeed)
                                  ? QStringLiteral("%1 km/h").arg(double(status.getSpeed()), 0, 'f', 1)
                                  : QStringLiteral("- km/h"));
    ui->lbAngleValue->setText(used.testFlag(MyWindIoStatus::UpdateWindType::UpdateWindAngle)
                                  ? QStringLiteral("%1°").arg(double(status.getAngle()), 0, 'f', 1)
                                  : QStringLiteral("-°"));
    ui->lbDirectionValue->setText(used.testFlag(MyWindIoStatus::UpdateWindType::UpdateWindDir)
                                      ? MyZvEnum::getWindDirString(status.getDirection(), false)
                                      : QStringLiteral("-"));
    if (used.testFlag(MyWindIoStatus::UpdateWindType::UpdateWindSensError)) {
        ui->lbSensorStateValue->setPixmap(statusPicture(status.getSensorError() ? QStringLiteral(":/Icons/NoXRed")
                                                                          : QStringLiteral(":/Icons/YesVGreen")));
    } else {
        // A label holds either a picture or a text, so this dash also removes an earlier picture.
        ui->lbSensorStateValue->setText(QStringLiteral("-"));
    }
}
