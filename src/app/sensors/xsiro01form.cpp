/*
 * Shows and saves the settings of a wind I/O, converting between stored tenths and the values on
 * screen. The constructor calls open, which checks the module and the I/O, fills the widgets and
 * calls loadParameters; saveSettings later writes them back. Loading notes the numbers as shown,
 * so that saving can leave untouched ones alone.
 */
#include "app/sensors/xsiro01form.h"

#include "ui_xsiro01form.h"

#include "core/io/mywindio.h"
#include "core/modules/bus/mysiro01module.h"
#include "gui/widgets/widgetutils.h"

#include <cmath>

namespace xsiro01form {

// km/h per knot.
constexpr double KnotInKmh = 1.852;

} // namespace xsiro01form

Xsiro01Form::Xsiro01Form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::Xsiro01Form)
{
    ui->setupUi(this);
    addFrameWindowFlags();
    setFrameWidgets(ui->gbModuleInfo, ui->tabVoiceAssist, ui->scrollAreaStatus);
    // A failed open leaves the frame unconnected.
    if (open(io, treatComPc))
        connectFrame();
}

Xsiro01Form::~Xsiro01Form()
{
    delete ui;
}

bool Xsiro01Form::open(QBaseIo* io, MyTreatComPc* treatComPc)
{
    if (!checkIoAndTaskManager(io, treatComPc))
        return false;
    // A module of another class, or none, gives null here and ends the opening.
    m_module = dynamic_cast<MySiro01Module*>(moduleOf(io));
    if (!m_module) {
        failOpening(tr("Invalid module."));
        return false;
    }
    auto* wind = dynamic_cast<MyWindIo*>(io);
    if (!wind) {
        failOpening(tr("Invalid Io."));
        return false;
    }
    setFrameModule(m_module);
    // Each choice carries its period in seconds as item data, 60 for the minute; saveSettings
    // reads that number, not the text. The list must be filled before loadParameters selects from
    // it.
    ui->cb_refresh->addItem(tr("%n second", nullptr, 5), 5);
    ui->cb_refresh->addItem(tr("%n second", nullptr, 10), 10);
    ui->cb_refresh->addItem(tr("%n second", nullptr, 30), 30);
    ui->cb_refresh->addItem(tr("%n minute", nullptr, 1), 60);
    buildTabs(moduleIos());
    showModuleInfo();
    ui->le_ioName->setText(wind->getIoName());
    loadParameters(*wind);
    enableStatus(isLive());
    return true;
}

void Xsiro01Form::loadParameters(const MyWindIo& wind)
{
    ui->ch_enableCorr->setChecked(wind.getUseCorrection());
    // A stored 125 shows as 12.5.
    ui->dsb_corr->setValue(wind.getCorrection() / 10.0);
    // stateChanged fires only on a change of tick, so the field's state is also set here.
    ui->dsb_corr->setEnabled(ui->ch_enableCorr->isChecked());
    setComboVal(ui->cb_refresh, wind.getRefreshPeriod());
    ui->ch_alertS->setChecked(wind.getUseSpeedAlert());
    // A stored 100 is 10 knots and shows as 18.52.
    ui->dsb_alertS->setValue(wind.getSpeedAlertVal() / 10.0 * xsiro01form::KnotInKmh);
    ui->dsb_alertS->setEnabled(ui->ch_alertS->isChecked());
    ui->ch_alertA->setChecked(wind.getUseAngleAlert());
    ui->dsb_alertA->setValue(wind.getAngleAlertVal() / 10.0);
    ui->dsb_alertA->setEnabled(ui->ch_alertA->isChecked());
    // Done after all three values are set: this is the state changedSinceShown refers to in
    // saveSettings.
    for (QAbstractSpinBox* box : {static_cast<QAbstractSpinBox*>(ui->dsb_corr), static_cast<QAbstractSpinBox*>(ui->dsb_alertS),
                                  static_cast<QAbstractSpinBox*>(ui->dsb_alertA)})
        markShown(box);
}

void Xsiro01Form::saveSettings()
{
    // Each wind I/O of the module gets the same settings; others are skipped.
    for (QBaseIo* io : moduleIos()) {
        auto* wind = dynamic_cast<MyWindIo*>(io);
        if (!wind)
            continue;
        wind->setIoName(ui->le_ioName->text());
        wind->setUseCorrection(ui->ch_enableCorr->isChecked());
        if (changedSinceShown(ui->dsb_corr))
            wind->setCorrection(quint32(ui->dsb_corr->value() * 10));
        // A stored period none of the choices carries keeps its value.
        if (ui->cb_refresh->currentIndex() >= 0)
            wind->setRefreshPeriod(quint8(ui->cb_refresh->currentData().toInt() & 0xFF));
        // For the alert speed, 50 km/h gives 269.98 tenths of a knot, which lround turns into 270
        // where a plain cast would give 269.
        wind->setUseSpeedAlert(ui->ch_alertS->isChecked());
        // Knots shown in km/h round: an untouched value keeps its stored tenths.
        if (changedSinceShown(ui->dsb_alertS))
            wind->setSpeedAlertVal(quint32(std::lround(ui->dsb_alertS->value() / xsiro01form::KnotInKmh * 10)));
        wind->setUseAngleAlert(ui->ch_alertA->isChecked());
        if (changedSinceShown(ui->dsb_alertA))
            wind->setAngleAlertVal(quint32(ui->dsb_alertA->value() * 10));
    }
}

void Xsiro01Form::on_ch_enableCorr_stateChanged(int state)
{
    ui->dsb_corr->setEnabled(state == Qt::Checked);
}

void Xsiro01Form::on_ch_alertS_stateChanged(int state)
{
    ui->dsb_alertS->setEnabled(state == Qt::Checked);
}

void Xsiro01Form::on_ch_alertA_stateChanged(int state)
{
    ui->dsb_alertA->setEnabled(state == Qt::Checked);
}
