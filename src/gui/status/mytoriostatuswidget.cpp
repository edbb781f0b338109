/*
 * Shows the state of an on/off I/O and, when the I/O uses it, its operating time. refresh() runs
 * at the end of construction and again on later updates, falling back to a dash while there is no
 * status.
 */
#include "gui/status/mytoriostatuswidget.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/utils.h"
#include "core/io/qtorio.h"
#include "ui_mytoriostatuswidget.h"

#include <QDebug>

MyTorIoStatusWidget::MyTorIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                         bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyTorIoStatusWidget)
{
    ui->setupUi(this);
    m_io = dynamic_cast<const QTorIo*>(object);
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyTorIoStatusWidget::~MyTorIoStatusWidget() = default;

void MyTorIoStatusWidget::showOperatingTime(bool show)
{
    ui->lbOpTime->setVisible(show);
    ui->lbOpTimeValue->setVisible(show);
}

void MyTorIoStatusWidget::refresh()
{
    if (!m_io || !m_io->isInitialStatusReceived()) {
        // Said once until the I/O has a status: the list refreshes at every
        // push to its module.
        if (m_io && !m_noStatusTold)
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytoriostatuswidget IO has not status")
                << "IO has not status" << m_io->getIoName();
        // Stays false without an I/O. With one, the first call that finds no status warns and
        // later ones are silent, until a status arrives and re-arms the warning.
        m_noStatusTold = m_io != nullptr;
        m_shown.reset();
        ui->lbStateValue->setText(QStringLiteral("-"));
        showOperatingTime(false);
        return;
    }
    m_noStatusTold = false;
    const MyTorIoStatus& status = m_io->getTorIoStatus();
    // The used flag is part of the key, so turning the operating time on or off redraws even when
    // the state and the minutes are equal.
    if (!changedSinceShown(m_shown, std::make_tuple(status.getValue(), status.getCurrentOperatingTime(),
                                                   status.getOperatingTimeUsed())))
        return;
    ui->lbStateValue->setText(status.getValue() ? tr("On") : tr("Off"));
    if (status.getOperatingTimeUsed())
        ui->lbOpTimeValue->setText(Utils::getHumanOperatingTimeFromMinute(status.getCurrentOperatingTime()));
    showOperatingTime(status.getOperatingTimeUsed());
}
