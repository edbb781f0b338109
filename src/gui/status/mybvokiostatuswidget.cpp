#include "gui/status/mybvokiostatuswidget.h"

#include "core/io/mybvokio.h"
#include "gui/status/mydimiostatuswidget.h"
#include "ui_mybvokiostatuswidget.h"

MyBvokIoStatusWidget::MyBvokIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                           bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyBvokIoStatusWidget)
{
    ui->setupUi(this);
    MyDimStatusForm::prepare(*ui);
    m_io = dynamic_cast<const MyBvokIo*>(object);
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyBvokIoStatusWidget::~MyBvokIoStatusWidget() = default;

void MyBvokIoStatusWidget::setShowOperatingTime(bool show)
{
    MyDimStatusForm::showOperatingTime(*ui, show);
}

void MyBvokIoStatusWidget::refresh()
{
    if (!m_io || !m_io->isInitialStatusReceived()) {
        m_shown.reset();
        MyDimStatusForm::clear(*ui);
        return;
    }
    if (changedSinceShown(m_shown, m_io->getStatus().getValue()))
        ui->lbValueValue->setText(QStringLiteral("%1%").arg(int(*m_shown)));
}
