/*
 * Shows the state of a QSoundIo on a form. The constructor builds the form and fills it once;
 * refresh() then writes dashes while there is no status, or else the readings, with
 * signalQualityClass() and protectionText() supplying the words for signal quality and
 * overheating.
 */
#include "gui/status/mysoundiostatuswidget.h"

#include "core/io/qsoundio.h"
#include "ui_mysoundiostatuswidget.h"

#include <QPixmap>

MySoundIoStatusWidget::MySoundIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                             bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MySoundIoStatusWidget)
{
    ui->setupUi(this);
    m_io = dynamic_cast<const QSoundIo*>(object);
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MySoundIoStatusWidget::~MySoundIoStatusWidget() = default;

// The limits are tested from the top down, so the first match is the best class: 7 fails the test
// for 9, passes the one for 6 and is good. Values 0 to 2 fall through to the last.
QString MySoundIoStatusWidget::signalQualityClass(quint8 quality)
{
    if (quality >= 9)
        return tr("Very good");
    if (quality >= 6)
        return tr("Good");
    if (quality >= 3)
        return tr("Bad");
    return tr("Very bad");
}

QString MySoundIoStatusWidget::protectionText()
{
    // Non-breaking spaces keep the indent, since rich text folds ordinary spaces into one.
    const QString hint = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;- ");
    return QStringLiteral("<font color=red>") + tr("The protection against the overheating has been enabled!")
        + QStringLiteral("</font><br>") + hint + tr("Check the wiring of the loudspeaker.") + QStringLiteral("<br>")
        + hint
        + tr("Check if the power and the impedance of the loudspeaker is compatible with the specifications of "
             "the XSONA01.")
        + QStringLiteral("<br>") + hint + tr("Check the ventilation of the XSONA01.") + QStringLiteral("<br>") + hint
        + tr("Check that the XSON01 is not exposed to an external heat source.");
}

void MySoundIoStatusWidget::refresh()
{
    // The state label is reset too: setting its text also removes a picture left by an earlier
    // refresh.
    if (!m_io || !m_io->isInitialStatusReceived()) {
        for (QLabel* label : {ui->lbVolumeValue, ui->lbSourceValue, ui->lbFrequencyValue, ui->lbSignalQualityValue,
                              ui->lbStateValue})
            label->setText(QStringLiteral("-"));
        return;
    }
    const MySoundIoStatus& status = m_io->getSoundIostatus();
    ui->lbVolumeValue->setText(QStringLiteral("%1%").arg(status.getPower()));
    ui->lbSourceValue->setText(status.getSoundSourceString());
    // Two decimals are always written, so 98.5 shows as 98.50 MHz.
    ui->lbFrequencyValue->setText(QString::number(status.getFrequency(), 'f', 2) + QStringLiteral(" MHz"));
    // A quality of 7 shows as 7 (Good).
    ui->lbSignalQualityValue->setText(QStringLiteral("%1 (%2)")
                                          .arg(status.getSignalQuality())
                                          .arg(signalQualityClass(status.getSignalQuality())));
    // An attenuation of 0 gives the green picture and any other value the protection message. A
    // QLabel holds either a picture or text, so setting one replaces the other without clearing
    // first.
    if (status.getAttenuation() == 0)
        ui->lbStateValue->setPixmap(statusPicture(QStringLiteral(":/Icons/YesVGreen")));
    else
        ui->lbStateValue->setText(protectionText());
}
