#include "gui/status/mydimiostatuswidget.h"

#include "core/foundation/utils.h"
#include "core/io/qdimio.h"
#include "ui_mydimiostatuswidget.h"

MyDimIoStatusWidget::MyDimIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                         bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyDimIoStatusWidget)
{
    ui->setupUi(this);
    MyDimStatusForm::prepare(*ui);
    m_io = dynamic_cast<const QDimIo*>(object);
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyDimIoStatusWidget::~MyDimIoStatusWidget() = default;

const MyDimIoStatus* MyDimIoStatusWidget::currentStatus() const
{
    if (!m_io || !m_io->isInitialStatusReceived())
        return nullptr;
    return &m_io->getDimIoStatus();
}

void MyDimIoStatusWidget::setShowOperatingTime(bool show)
{
    MyDimStatusForm::showOperatingTime(*ui, show);
}

void MyDimIoStatusWidget::refresh()
{
    const MyDimIoStatus* status = currentStatus();
    if (!status) {
        m_shown.reset();
        MyDimStatusForm::clear(*ui);
        return;
    }
    if (!changedSinceShown(m_shown, std::make_tuple(status->getValue(), int(status->getDimStat()),
                                                   status->getCurrentOperatingTime(),
                                                   status->getOperatingTimeUsed())))
        return;
    ui->lbValueValue->setText(QStringLiteral("%1%").arg(int(status->getValue())));
    const MyDimIoStatus::DimStates flags = status->getDimStat();
    ui->cbDimming->setChecked(flags.testFlag(MyDimIoStatus::DimStateDimming));
    const bool up = flags.testFlag(MyDimIoStatus::DimStateUp);
    ui->rbUp->setChecked(up);
    ui->rbDown->setChecked(!up);
    if (status->getOperatingTimeUsed())
        ui->lbOpTimeValue->setText(Utils::getHumanOperatingTimeFromMinute(status->getCurrentOperatingTime()));
    setShowOperatingTime(status->getOperatingTimeUsed());
}
