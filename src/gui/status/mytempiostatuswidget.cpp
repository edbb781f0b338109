/*
 * Fills the rows of a temperature I/O from its status, with a dash for each value the status does
 * not flag as used. The constructor prepares the form and the I/O pointer, then calls refresh(),
 * which leaves the labels alone when nothing shown has changed.
 */
#include "gui/status/mytempiostatuswidget.h"

#include "core/io/qtempio.h"
#include "ui_mytempiostatuswidget.h"

MyTempIoStatusWidget::MyTempIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                           bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyTempIoStatusWidget)
{
    ui->setupUi(this);
    // Null when the object is not a QTempIo; refresh() then does nothing and the form's own texts
    // remain.
    m_io = dynamic_cast<const QTempIo*>(object);
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyTempIoStatusWidget::~MyTempIoStatusWidget() = default;

void MyTempIoStatusWidget::refresh()
{
    if (!m_io)
        return;
    if (!m_io->isInitialStatusReceived()) {
        // Forgotten since shown (its master was lost): nothing it showed is true now.
        if (m_shown) {
            // Emptied so that the next status is drawn even if it equals the last one shown.
            m_shown.reset();
            for (QLabel* label : {ui->lbTempValue, ui->lbHeatSpValue, ui->lbCoolSpValue, ui->lbHeatSpProfValue,
                                  ui->lbCoolSpProfValue, ui->lbRegulModeValue, ui->lbTempModeValue})
                label->setText(QStringLiteral("-"));
        }
        return;
    }
    const MyTempIoStatus& status = m_io->getStatus();
    const MyTempIoStatus::UpdateTempTypes flags = status.getUsedData();
    const std::array<float, 5> temperatures = {status.getFinalTemp(), status.getCurrentHeatSp(),
                                               status.getCurrentCoolSp(), status.getProfileHeatSp(),
                                               status.getProfileCoolSp()};
    // Everything the labels depend on must be in this key, as a value left out could change
    // without being redrawn. The indices used in the rows below follow the order of the array.
    if (!changedSinceShown(m_shown, std::make_tuple(quint32(flags), temperatures, int(status.getModeRegul()),
                                                   int(status.getModeTemp()))))
        return;
    const struct {
        QLabel* label;
        MyTempIoStatus::UpdateTempType flag;
        float value;
    } rows[] = {
        {ui->lbTempValue, MyTempIoStatus::UpdateTempValue, temperatures[0]},
        {ui->lbHeatSpValue, MyTempIoStatus::UpdateTempHeatSp, temperatures[1]},
        {ui->lbCoolSpValue, MyTempIoStatus::UpdateTempCoolSp, temperatures[2]},
        {ui->lbHeatSpProfValue, MyTempIoStatus::UpdateTempHeatSpProfile, temperatures[3]},
        {ui->lbCoolSpProfValue, MyTempIoStatus::UpdateTempCoolSpProfile, temperatures[4]},
    };
    for (const auto& row : rows) {
        // One decimal is kept, so 21.46 gives 21.5°C; a row whose flag is unset shows a dash
        // before the unit.
        row.label->setText(flags.testFlag(row.flag)
                               ? QStringLiteral("%1°C").arg(double(row.value), 0, 'f', 1)
                               : QStringLiteral("-°C"));
    }
    ui->lbRegulModeValue->setText(flags.testFlag(MyTempIoStatus::UpdateTempModeRegul)
                                      ? MyZvEnum::getModeRegulString(status.getModeRegul())
                                      : QStringLiteral("-"));
    ui->lbTempModeValue->setText(flags.testFlag(MyTempIoStatus::UpdateTempModeTemp)
                                     ? MyZvEnum::getModeTempString(status.getModeTemp())
                                     : QStringLiteral("-"));
}
