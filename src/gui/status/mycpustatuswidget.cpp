#include "gui/status/mycpustatuswidget.h"

#include "core/io/myvirtualcpuio.h"
#include "ui_mycpustatuswidget.h"

namespace MyCpuStatusWidgetText {

// The master sends each load average times 100 in one byte.
QString load(quint8 hundredths)
{
    return QString::number(hundredths / 100.0, 'f', 2);
}

} // namespace MyCpuStatusWidgetText

MyCpuStatusWidget::MyCpuStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyCpuStatusWidget)
{
    ui->setupUi(this);
    m_io = dynamic_cast<const MyVirtualCpuIo*>(object);
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyCpuStatusWidget::~MyCpuStatusWidget() = default;

void MyCpuStatusWidget::refresh()
{
    if (!m_io || !m_io->isInitialStatusReceived())
        return;
    const MyCpuStatus& status = m_io->getStatus();
    ui->lbCoresValue->setText(QString::number(status.getNbrCpu()));
    ui->lbLoad1Value->setText(MyCpuStatusWidgetText::load(status.get1minLoad()));
    ui->lbLoad5Value->setText(MyCpuStatusWidgetText::load(status.get5minLoad()));
    ui->lbLoad15Value->setText(MyCpuStatusWidgetText::load(status.get15minLoad()));
}
