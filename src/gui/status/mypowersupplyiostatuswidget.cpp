/*
 * Shows the load, voltage and temperature of a MyPowerSupplyIo on a form. The constructor builds
 * the form and fills it once, and refresh() then writes either the current readings or
 * placeholders.
 */
#include "gui/status/mypowersupplyiostatuswidget.h"

#include "core/io/mypowersupplyio.h"
#include "ui_mypowersupplyiostatuswidget.h"

MyPowerSupplyIoStatusWidget::MyPowerSupplyIoStatusWidget(QWidget* parent, const MyZvObject* object,
                                                         bool showRefresh, bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyPowerSupplyIoStatusWidget)
{
    ui->setupUi(this);
    m_io = dynamic_cast<const MyPowerSupplyIo*>(object);
    // Needs the layout that setupUi() creates.
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyPowerSupplyIoStatusWidget::~MyPowerSupplyIoStatusWidget() = default;

void MyPowerSupplyIoStatusWidget::refresh()
{
    // Placeholders replace all three readings, so no older figure stays on display without a
    // status to back it.
    if (!m_io || !m_io->isInitialStatusReceived()) {
        ui->lbLoadValue->setText(QStringLiteral("-%"));
        ui->lbVoltageValue->setText(QStringLiteral("- V"));
        ui->lbTemperatureValue->setText(QStringLiteral("-°C"));
        return;
    }
    // Only %1 is a place marker; the second percent sign is printed, so 45 gives 45%. For the
    // voltage below, 235 gives 23.5 V.
    ui->lbLoadValue->setText(QStringLiteral("%1%").arg(m_io->getConsumption()));
    // The supply reports its voltage in tenths of a volt.
    ui->lbVoltageValue->setText(QStringLiteral("%1 V").arg(m_io->getVoltage() / 10.0, 0, 'f', 1));
    ui->lbTemperatureValue->setText(QStringLiteral("%1°C").arg(m_io->getTemperature()));
}
