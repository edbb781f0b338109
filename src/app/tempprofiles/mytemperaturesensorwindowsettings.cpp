// The upper half of the temperature sensor window: module information and
// voice assistant, the settings tabs, "Copy settings" and the slave sensors.
// The rules live in MyTemperatureSensorSettings; these members move values
// between it and the widgets.

#include "app/tempprofiles/mytemperaturesensorwindow.h"
#include "ui_mytemperaturesensorwindow.h"

#include "app/tempprofiles/mytemperatureslavedialog.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/io/qtempio.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myvoiceassistantiodata.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/mytemperaturesensorsettings.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>

namespace TemperatureSensorWindowSettingsPrivate {

// The temperature-mode boxes and their bits in the hidden mask.
struct TempModeBox
{
    QCheckBox* Ui::MyTemperatureSensorDialog::*box;
    QParamSensor::ConfigModeTempMask bit;
};

const TempModeBox tempModeBoxes[] = {
    {&Ui::MyTemperatureSensorDialog::cbAutomatic, QParamSensor::ConfigModeTempMask(0x01)},
    {&Ui::MyTemperatureSensorDialog::cbComfort, QParamSensor::ConfigModeTempMask(0x02)},
    {&Ui::MyTemperatureSensorDialog::cbAbsence, QParamSensor::ConfigModeTempMask(0x04)},
    {&Ui::MyTemperatureSensorDialog::cbFrost, QParamSensor::ConfigModeTempMask(0x08)},
};

} // namespace TemperatureSensorWindowSettingsPrivate

using namespace TemperatureSensorWindowSettingsPrivate;

int MyTemperatureSensorWindow::getModeRegulDisplayPriority(const MyZvEnum::ModeRegulation& mode) const
{
    return MyTemperatureSensorSettings::getModeRegulDisplayPriority(mode);
}

QString MyTemperatureSensorWindow::getCheckBoxRegulModeObjName(const MyZvEnum::ModeRegulation& mode) const
{
    return MyTemperatureSensorSettings::getCheckBoxRegulModeObjName(mode);
}

QSet<MyZvEnum::ModeRegulation> MyTemperatureSensorWindow::supportedRegulModes() const
{
    const QParamSensor* param = m_sensor->getParamSensorConst();
    return param ? param->getSupportedRegulMode() : QSet<MyZvEnum::ModeRegulation>();
}

void MyTemperatureSensorWindow::createRegulModeCheckBoxes()
{
    for (const MyTemperatureSensorRegulModeBox& box :
         MyTemperatureSensorSettings::getRegulModeBoxes(supportedRegulModes())) {
        auto* check = new QCheckBox(box.text, ui->tabRegulMode);
        check->setObjectName(box.objectName);
        ui->gridLayoutRegulMode->addWidget(check, box.row, box.column);
    }
}

// ---- Filling ----

void MyTemperatureSensorWindow::fillUiFieldsForModuleInfos()
{
    ui->editSensorSettingsModName->setText(m_module->getModuleName());
    ui->editSensorSettingsIoName->setText(m_sensor->getIoName());
    ui->editSensorSettingsType->setText(m_module->getRefName());
    ui->editSensorSettingsVersion->setText(m_module->getVersionInString());
    ui->editSensorSettingsAddress->setText(m_module->getAbsoluteAdrInString(false));

    QList<MyVoiceAssistantIoData> entries;
    if (MyVoiceAssistantIoData::isIoSupported(m_sensor->getQBaseIoType(),
                                              QBaseModuleDefs::ModuleType(m_sensor->getTypeModuleOfParent()))) {
        MyVoiceAssistantIoData entry;
        entry.setAbstractObj(MyAbstractObject(m_sensor));
        entry.setParam(m_sensor->getParamVoiceControl());
        entries.append(entry);
    }
    m_voiceForm = new MyVoiceAssistantIoConfigForm(this, *m_project, entries, Qt::WindowFlags());
    QLayout* layout = ui->tabVoiceAssist->layout();
    if (!layout)
        layout = new QHBoxLayout(ui->tabVoiceAssist);
    layout->addWidget(m_voiceForm);
    layout->setContentsMargins(0, 0, 0, 0);
    m_loaded = MyTemperatureSensorSettings::load(*m_sensor, m_project->getParamGlobalConst());
}

void MyTemperatureSensorWindow::fillUiFieldsForTabSettings()
{
    for (QDoubleSpinBox* box : {ui->sbAbsenceCooling, ui->sbAbsenceHeating, ui->sbFrost}) {
        box->setMinimum(0.0);
        box->setMaximum(100.0);
    }
    ui->sbAdjustment->setValue(m_loaded.adjustment);
    ui->sbHysteresis->setValue(m_loaded.hysteresis);
    ui->sbAbsenceHeating->setValue(m_loaded.absenceHeating);
    ui->sbAbsenceCooling->setValue(m_loaded.absenceCooling);
    ui->sbFrost->setValue(m_loaded.frost);
}

void MyTemperatureSensorWindow::fillUiFieldsForTabSetpointAdjustment()
{
    ui->sbHeatingMax->setValue(m_loaded.heatingMax);
    ui->sbHeatingMin->setValue(m_loaded.heatingMin);
    ui->sbCoolingMax->setValue(m_loaded.coolingMax);
    ui->sbCoolingMin->setValue(m_loaded.coolingMin);
    ui->sbSetpoint->setValue(m_loaded.increment);
    ui->checkBoxProfileAtmidnight->setChecked(m_loaded.profileAtMidnight);
}

void MyTemperatureSensorWindow::fillUiFieldsForTabDispModeTemp()
{
    for (const TempModeBox& entry : tempModeBoxes)
        (ui->*entry.box)->setChecked(m_loaded.shownTempModes.testFlag(entry.bit));
}

void MyTemperatureSensorWindow::fillUiFieldsForTabDisModeRegul()
{
    for (MyZvEnum::ModeRegulation mode : supportedRegulModes()) {
        if (auto* box = ui->tabRegulMode->findChild<QCheckBox*>(getCheckBoxRegulModeObjName(mode)))
            box->setChecked(m_loaded.shownRegulModes.contains(mode));
    }
}

MyTemperatureSensorSettingsValues MyTemperatureSensorWindow::valuesShown() const
{
    MyTemperatureSensorSettingsValues values;
    values.adjustment = ui->sbAdjustment->value();
    values.hysteresis = ui->sbHysteresis->value();
    values.absenceHeating = ui->sbAbsenceHeating->value();
    values.absenceCooling = ui->sbAbsenceCooling->value();
    values.frost = ui->sbFrost->value();
    values.heatingMax = ui->sbHeatingMax->value();
    values.heatingMin = ui->sbHeatingMin->value();
    values.coolingMax = ui->sbCoolingMax->value();
    values.coolingMin = ui->sbCoolingMin->value();
    values.increment = ui->sbSetpoint->value();
    values.profileAtMidnight = ui->checkBoxProfileAtmidnight->isChecked();
    values.shownTempModes = {};
    for (const TempModeBox& entry : tempModeBoxes) {
        if ((ui->*entry.box)->isChecked())
            values.shownTempModes |= entry.bit;
    }
    for (MyZvEnum::ModeRegulation mode : supportedRegulModes()) {
        const auto* box = ui->tabRegulMode->findChild<QCheckBox*>(getCheckBoxRegulModeObjName(mode));
        if (box && box->isChecked())
            values.shownRegulModes.insert(mode);
    }
    return values;
}

MyTemperatureSensorSettingsValues MyTemperatureSensorWindow::valuesOfUi() const
{
    // A number the user left as filled goes back as loaded, so what a box
    // cannot show (a second decimal, a value beyond its range) stays.
    return MyTemperatureSensorSettings::keepUntouched(valuesShown(), m_loaded);
}

void MyTemperatureSensorWindow::fillListOfSlaves()
{
    if (m_sensor->getDependeciesCount() <= 0) {
        ui->stackedSlaveSensor->setCurrentIndex(0);
        return;
    }
    ui->stackedSlaveSensor->setCurrentIndex(1);
    ui->listViewSlaveSensors->clear();
    ui->listViewSlaveSensors->addItems(MyTemperatureSensorSettings::getSlaveTexts(*m_sensor, *m_project));
}

// ---- Saving ----

void MyTemperatureSensorWindow::saveSensorSettings()
{
    if (ui->editSensorSettingsModName->text() != m_module->getModuleName())
        m_module->setModuleName(ui->editSensorSettingsModName->text());
    if (ui->editSensorSettingsIoName->text() != m_sensor->getIoName())
        m_sensor->setIoName(ui->editSensorSettingsIoName->text());
    if (m_voiceForm)
        m_voiceForm->accept();
}

void MyTemperatureSensorWindow::saveSensorConfigParam()
{
    MyTemperatureSensorSettings::saveParam(valuesOfUi(), *m_sensor, m_project->getParamGlobal());
}

void MyTemperatureSensorWindow::saveSensorConfigSetpointAdjust()
{
    MyTemperatureSensorSettings::saveSetpointAdjust(valuesOfUi(), *m_sensor, m_project->getParamGlobal());
}

void MyTemperatureSensorWindow::saveSensorConfigModeTemp()
{
    MyTemperatureSensorSettings::saveModeTemp(valuesOfUi(), *m_sensor);
}

void MyTemperatureSensorWindow::saveSensorConfigModeRegul()
{
    MyTemperatureSensorSettings::saveModeRegul(valuesOfUi(), *m_sensor);
}

// ---- Copy settings ----

void MyTemperatureSensorWindow::cb_action_triggered_copy_settings_setpoint_adjustment()
{
    MyTemperatureSensorSettings::copySetpointAdjust(valuesOfUi(), *m_project);
}

void MyTemperatureSensorWindow::cb_action_triggered_copy_settings_mode_temperature()
{
    MyTemperatureSensorSettings::copyModeTemp(valuesOfUi(), *m_project);
}

void MyTemperatureSensorWindow::cb_action_triggered_copy_settings_mode_regulation()
{
    MyTemperatureSensorSettings::copyModeRegul(valuesOfUi(), *m_sensor, *m_project);
}

void MyTemperatureSensorWindow::cb_action_triggered_copy_all_settings()
{
    MyTemperatureSensorSettings::copyAll(valuesOfUi(), *m_sensor, *m_project);
}

// ---- Slave sensors ----

void MyTemperatureSensorWindow::cb_btn_clicked_modify_slaves_list()
{
    MyTemperatureSlaveDialog dialog(m_project, m_sensor, this);
    if (MyMessageBoxQuestion::current().exec(&dialog) != QDialog::Accepted)
        return;
    fillListOfSlaves();
    m_project->setModified(true);
}

void MyTemperatureSensorWindow::cb_listview_slaves_display_context_menu(const QPoint& point)
{
    QMenu menu(this);
    QAction* removeAll = menu.addAction(tr("Delete all slave sensors"));
    connect(removeAll, &QAction::triggered, this, &MyTemperatureSensorWindow::cb_action_triggered_remove_all_slaves);
    menu.exec(ui->listViewSlaveSensors->viewport()->mapToGlobal(point));
}

void MyTemperatureSensorWindow::cb_action_triggered_remove_all_slaves()
{
    MyTemperatureSensorSettings::removeAllSlaves(*m_sensor, *m_project);
    ui->listViewSlaveSensors->clear();
    ui->stackedSlaveSensor->setCurrentIndex(0);
}
