/*
 * Edits the settings of a thermostat push-button module through one form. The constructor checks
 * the I/O and its module, then load() copies the module's values into the widgets;
 * on_buttonBox_accepted() copies them back, so a cancelled dialog leaves the module as it was.
 * Enum values pass through description maps in both directions, as the combo boxes know their
 * entries by text. The two combo slots keep the fields that depend on a choice in step with it.
 */
#include "app/pushbuttons/polutherm01form.h"

#include "ui_polutherm01form.h"

#include "app/pushbuttons/mypushbuttonshared.h"
#include "core/io/qbaseio.h"
#include "gui/widgets/mystoredvalue.h"
#include "core/foundation/mylogrepeats.h"

#include <QTime>
#include <QtDebug>

namespace polutherm01form_detail {

// The screensaver fields show minutes and seconds from midnight.
QTime timeOfSeconds(quint16 seconds)
{
    // 90 seconds show as 00:01:30. The largest quint16, 65535, is 18:12:15, so the sum never wraps
    // past midnight.
    return QTime(0, 0).addSecs(seconds);
}

// The inverse of timeOfSeconds(): 00:01:30 gives 90 again.
quint16 secondsOfTime(const QTime& time)
{
    return quint16(QTime(0, 0).secsTo(time));
}

} // namespace polutherm01form_detail

using polutherm01form_detail::secondsOfTime;
using polutherm01form_detail::timeOfSeconds;

polutherm01form::polutherm01form(QWidget* parent, QBaseIo* io)
    : QDialog(parent)
    , ui(new Ui::polutherm01form)
    , m_io(io)
{
    // Slider position to module value. It must be filled before load(), which searches it by
    // value; on_buttonBox_accepted() reads it by position.
    m_sensitivity = {
        {1, MyRidevodazaModule::TouchSensitivityLow},
        {2, MyRidevodazaModule::TouchSensitivityMedium},
        {3, MyRidevodazaModule::TouchSensitivityHigh},
        {4, MyRidevodazaModule::TouchSensitivityVeryHigh},
    };
    ui->setupUi(this);
    if (!m_io || m_io->getQBaseIoType() != QBaseIoDefs::TypeIo(8)) {
        MY_LOG_REPEATS(QtWarningMsg, "polutherm01form The thermostat push button dialog must",
            QStringLiteral("The thermostat push-button dialog must be associated with an I/O"));
        // Queued, because the dialog is still under construction here: the reject runs once the
        // event loop does. m_module stays null until then, which on_buttonBox_accepted() checks.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    m_module = dynamic_cast<MyRidevodazaModule*>(m_io->getModule());
    if (!m_module) {
        MY_LOG_REPEATS(
            QtWarningMsg, "polutherm01form Unable to get parent module", QStringLiteral("Unable to get parent module"));
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    load();
}

polutherm01form::~polutherm01form()
{
    delete ui;
}

void polutherm01form::load()
{
    setWindowTitle(tr("Settings of %1").arg(m_module->getRefName()));
    MyPushButtonDialogs::fillModuleInfo(ui->gbModuleInfo, m_module, m_module->getVersion());
    const QParamBx& record = m_module->getParamConst();

    // The combo boxes are filled with the map's keys, in QMap's sorted order, so an entry's index
    // says nothing about its enum value. That is why the code looks values up by text, here and on
    // saving.
    const QMap<QString, QParamBx::BeepMode> beeps = QParamBx::getBeepEnumDescription();
    ui->cbSound->addItems(beeps.keys());
    ui->cbSound->setCurrentText(beeps.key(record.getBeepValue()));

    const auto modes = QParamBacklight::getNightIntensityModeEnumDescription();
    // Filling the box and choosing its entry change the current index, which runs
    // on_cbMode_currentIndexChanged() through Qt's connection by name. The night fields therefore
    // follow the stored mode without a further call.
    ui->cbMode->addItems(modes.keys());
    ui->cbMode->setCurrentText(modes.key(record.getNightIntensityMode()));
    ui->teFrom->setTime(record.getStartNight());
    ui->teTo->setTime(record.getEndNight());
    ui->spDay->setValue(record.getDayOnPercent());
    ui->spNight->setValue(record.getNightOnPercent());

    ui->teScSaverDelay->setTime(timeOfSeconds(m_module->getScreenSaverDelay()));
    ui->teScSaverDur->setTime(timeOfSeconds(m_module->getScreenSaverDuration()));
    const auto screenSavers = MyRidevodazaModule::getScreenSaverEnumDescription();
    ui->cbScSaverType->addItems(screenSavers.keys());
    ui->cbScSaverType->setCurrentText(screenSavers.key(m_module->getScreenSaver()));
    ui->ckbProximity->setChecked(m_module->getUseProximitySensor());
    switch (m_module->getDateFormat()) {
    case MyRidevodazaModule::DateFormatDayMonthYear:
        ui->rbEuDate->setChecked(true);
        break;
    case MyRidevodazaModule::DateFormatMonthDayYear:
        ui->rbUkDate->setChecked(true);
        break;
    case MyRidevodazaModule::DateFormatYearMonthDay:
        ui->rbUsDate->setChecked(true);
        break;
    }
    if (m_module->getUse24hFormat())
        ui->rb24h->setChecked(true);
    else
        ui->rbAmPm->setChecked(true);
    // The touch sensitivity is set from version 6 on.
    if (m_module->getVersion() < QVersionNumber(6))
        ui->gbTouchSens->hide();
    // A stored sensitivity that is not in the map asks for position 0.
    ui->hs_sensitivity->setValue(m_sensitivity.key(m_module->getSensitivity(), 0));
    // The group may just have been hidden, so the dialog takes a new size.
    adjustSize();
}

void polutherm01form::on_buttonBox_accepted()
{
    if (!m_module) {
        MY_LOG_REPEATS(QtWarningMsg, "polutherm01form Something went wrong parent module don",
            QStringLiteral("Something went wrong parent module don't exist anymore !"));
        reject();
        return;
    }
    m_module->setModuleName(ui->gbModuleInfo->getName());
    QParamBx& record = m_module->getParamRef();
    // The form has no field for the "off" intensities; each save sets both to zero.
    record.setDayOffPercent(0);
    record.setNightOffPercent(0);
    // A stored level beyond its box is kept until the box is edited.
    record.setDayOnPercent(quint8(MyStoredValue::toStore(*ui->spDay, record.getDayOnPercent())));
    record.setNightOnPercent(quint8(MyStoredValue::toStore(*ui->spNight, record.getNightOnPercent())));
    const auto modes = QParamBacklight::getNightIntensityModeEnumDescription();
    // A text that is not in the map falls back to the enum value 0; the sound, the screensaver and
    // the sensitivity do the same.
    record.setNightIntensityMode(modes.value(ui->cbMode->currentText(), QParamBacklight::NightIntensityMode(0)));
    record.setStartNight(ui->teFrom->time());
    record.setEndNight(ui->teTo->time());
    const auto beeps = QParamBx::getBeepEnumDescription();
    record.setBeepValue(beeps.value(ui->cbSound->currentText(), QParamBx::BeepMode(0)));
    const auto screenSavers = MyRidevodazaModule::getScreenSaverEnumDescription();
    m_module->setScreenSaver(
        screenSavers.value(ui->cbScSaverType->currentText(), MyRidevodazaModule::Xpolutherm01ScreenSaver(0)));
    m_module->setScreenSaverDelay(secondsOfTime(ui->teScSaverDelay->time()));
    m_module->setScreenSaverDuration(secondsOfTime(ui->teScSaverDur->time()));
    if (ui->rbUkDate->isChecked())
        m_module->setDateFormat(MyRidevodazaModule::DateFormatMonthDayYear);
    else if (ui->rbUsDate->isChecked())
        m_module->setDateFormat(MyRidevodazaModule::DateFormatYearMonthDay);
    else
        m_module->setDateFormat(MyRidevodazaModule::DateFormatDayMonthYear);
    m_module->setUse24hFormat(ui->rb24h->isChecked());
    m_module->setUseProximitySensor(ui->ckbProximity->isChecked());
    m_module->setSensitivity(
        m_sensitivity.value(ui->hs_sensitivity->value(), MyRidevodazaModule::Xpolutherm01TouchSensitivity(0)));
    // Closes the dialog last, when the module holds all the values.
    accept();
}

void polutherm01form::on_buttonBox_rejected()
{
    reject();
}

// The duration field is open for the clock screensaver and closed for none. A text without a known
// screensaver closes it too.
void polutherm01form::on_cbScSaverType_currentIndexChanged(QString text)
{
    const auto screenSavers = MyRidevodazaModule::getScreenSaverEnumDescription();
    if (!screenSavers.contains(text)) {
        ui->teScSaverDur->setEnabled(false);
        return;
    }
    switch (screenSavers.value(text)) {
    case MyRidevodazaModule::ScreenSaverClock:
        ui->teScSaverDur->setEnabled(true);
        break;
    case MyRidevodazaModule::ScreenSaverNone:
        ui->teScSaverDur->setEnabled(false);
        break;
    }
}

void polutherm01form::on_cbMode_currentIndexChanged(QString text)
{
    // A temporary group with just the widgets the night mode concerns: begin, end and night
    // intensity. The day intensity is left out, so this call does not name it.
    MyBacklightWidgets group;
    group.begin = ui->teFrom;
    group.end = ui->teTo;
    group.nightOn = ui->spNight;
    group.applyMode(MyBacklightWidgets::modeOf(QParamBacklight::getNightIntensityModeEnumDescription(), text));
}
