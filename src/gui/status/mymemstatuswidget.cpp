/*
 * Writes the memory sizes and the uptime of a MyVirtualMemoryIo into the labels of a form. The
 * constructor builds the form, adds the base widgets to its layout and fills it once; each later
 * refresh() rewrites the labels from the current status.
 */
#include "gui/status/mymemstatuswidget.h"

#include "core/foundation/utils.h"
#include "core/io/myvirtualmemoryio.h"
#include "ui_mymemstatuswidget.h"

#include <algorithm>
#include <limits>

MyMemStatusWidget::MyMemStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyMemStatusWidget)
{
    ui->setupUi(this);
    m_io = dynamic_cast<const MyVirtualMemoryIo*>(object);
    // The layout exists only after setupUi(), so the order of these calls matters.
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyMemStatusWidget::~MyMemStatusWidget() = default;

void MyMemStatusWidget::refresh()
{
    // Without an I/O or a first status the labels keep the text they already have.
    if (!m_io || !m_io->isInitialStatusReceived())
        return;
    const MyMemStatus& status = m_io->getStatus();
    const QString bytes = QStringLiteral("B");
    ui->lbTotalMemoryValue->setText(Utils::getHumanBinarySizeString(status.getTotalRam(), bytes));
    ui->lbBlankMemoryValue->setText(Utils::getHumanBinarySizeString(status.getFreeRam(), bytes));
    ui->lbOsExeValue->setText(Utils::getHumanBinarySizeString(status.getOsExeSize(), bytes));
    ui->lbOsDataValue->setText(Utils::getHumanBinarySizeString(status.getOsDataSize(), bytes));
    ui->lbOsTotalValue->setText(Utils::getHumanBinarySizeString(status.getOsTotalSize(), bytes));
    // Whole minutes: the seconds of the uptime are dropped. The count of
    // minutes is held at 32 bits, beyond eight thousand years of uptime.
    const quint64 minutes = std::min<quint64>(status.getUptime() / 60, std::numeric_limits<quint32>::max());
    // An uptime of 3725 seconds gives 62 minutes. Without the cap above, 4294967296 minutes would
    // wrap to 0 in this cast.
    ui->lbUptimeValue->setText(Utils::getHumanOperatingTimeFromMinute(quint32(minutes)));
}
