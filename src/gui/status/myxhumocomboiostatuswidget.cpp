/*
 * Shows the speed and regulation of one fan-coil object as two texts. The constructor builds the
 * form and ends with refresh(), which draws dashes until an initial status exists and afterwards
 * rewrites both texts when either value has changed.
 */
#include "gui/status/myxhumocomboiostatuswidget.h"

#include "core/io/myxhumocomboio.h"
#include "ui_myxhumocomboiostatuswidget.h"

MyXhumoComboIoStatusWidget::MyXhumoComboIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                                       bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyXhumoComboIoStatusWidget)
{
    ui->setupUi(this);
    m_io = dynamic_cast<const MyXhumoComboIo*>(object);
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyXhumoComboIoStatusWidget::~MyXhumoComboIoStatusWidget() = default;

void MyXhumoComboIoStatusWidget::refresh()
{
    if (!m_io || !m_io->isInitialStatusReceived()) {
        // Without this reset, a status equal to the one shown before the dashes would count as
        // unchanged and the dashes would stay.
        m_shown.reset();
        ui->lbStateValue->setText(QStringLiteral("-"));
        ui->lbModeValue->setText(QStringLiteral("-"));
        return;
    }
    const MyXhumoComboIoStatus& status = m_io->getFanStatus();
    if (!changedSinceShown(m_shown, std::make_pair(int(status.getSpeed()), int(status.getRegulation()))))
        return;
    ui->lbStateValue->setText(MyXhumoComboIo::getSpeedText(status.getSpeed()));
    ui->lbModeValue->setText(MyXhumoComboIo::getRegulationText(status.getRegulation()));
}
