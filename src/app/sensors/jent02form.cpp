/*
 * Edits a 0-10 V input module: its voltage and physical ranges, unit, period, offset and whether
 * it works as an analog input or a temperature sensor. The constructor calls open, which refuses a
 * missing I/O or a wrong module, fills the lists and only then loads the stored values, since
 * loadValues looks them up in those lists. saveSettings takes the widgets' values back into the
 * module. Both voltage lists use the same steps, the upper one shifted by 2 V, so comparing row
 * numbers is enough to keep the range at least 2 V wide.
 */
#include "app/sensors/jent02form.h"

#include "ui_jent02form.h"

#include "app/tempprofiles/mytemperaturesensorwindow.h"
#include "core/io/qin10vio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/qin10vmodule.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/widgetutils.h"

namespace jent02form_lists {

// seconds is the value stored in the module and n the number shown in the text: 300 seconds appear
// as 5 minutes.
struct Period
{
    int seconds;
    const char* text;
    int n;
};

// The macro only marks the texts for translation; fillLists translates them with tr, which also
// picks the plural form from n.
const Period periods[] = {
    {5, QT_TRANSLATE_NOOP("jent02form", "%n second"), 5},     {10, QT_TRANSLATE_NOOP("jent02form", "%n second"), 10},
    {30, QT_TRANSLATE_NOOP("jent02form", "%n second"), 30},   {60, QT_TRANSLATE_NOOP("jent02form", "%n minute"), 1},
    {300, QT_TRANSLATE_NOOP("jent02form", "%n minute"), 5},   {600, QT_TRANSLATE_NOOP("jent02form", "%n minute"), 10},
    {1800, QT_TRANSLATE_NOOP("jent02form", "%n minute"), 30}, {3600, QT_TRANSLATE_NOOP("jent02form", "%n hour"), 1},
    {21600, QT_TRANSLATE_NOOP("jent02form", "%n hour"), 6},   {43200, QT_TRANSLATE_NOOP("jent02form", "%n hour"), 12},
};

const int offsets[] = {0, 5, 10, 15, 20, 25};

QString volts(double value)
{
    // loadValues finds list entries by this text, so lists and lookup must share the format: 3
    // gives "3.00" in both.
    return QString::number(value, 'f', 2);
}

} // namespace jent02form_lists

jent02form::jent02form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::jent02form)
{
    ui->setupUi(this);
    addFrameWindowFlags();
    setFrameWidgets(ui->gbModuleInfo, ui->tabVoiceAssist, ui->scrollAreaStatus);
    // The frame is connected only when opening succeeded, as a refused dialog may have no module.
    if (open(io, treatComPc))
        connectFrame();
}

jent02form::~jent02form()
{
    delete ui;
}

bool jent02form::open(QBaseIo* io, MyTreatComPc* treatComPc)
{
    if (!io) {
        rejectOpening(QStringLiteral("No IO provided, abort opening"));
        return false;
    }
    if (!takeTaskManager(treatComPc))
        return false;
    fillLists();
    // The node editor opens this dialog for 0-10 V input modules only; any
    // other module is refused as a wrong model would be.
    m_module = dynamic_cast<QIn10VModule*>(moduleOf(io));
    // The cast gives null for any other module type. Everything open calls after this check uses
    // m_module without testing it again.
    if (!m_module) {
        failOpening(tr("Invalid module."));
        return false;
    }
    setFrameModule(m_module);
    showMode(io);
    setWindowTitle(tr("Settings of %1").arg(m_module->getRefName()));
    buildTabs(moduleIos());
    showModuleInfo();
    loadValues();
    enableStatus(isLive());
    return true;
}

void jent02form::fillLists()
{
    using namespace jent02form_lists;
    for (int i = 0; i < VoltageSteps; ++i) {
        // Row 4 holds 1.00 in the lower list and 3.00 in the upper one. Multiples of 0.25 convert
        // to float without rounding.
        const double low = 0.25 * i;
        ui->comboBoxVoltMin->addItem(volts(low), QVariant(float(low)));
        ui->comboBoxVoltMax->addItem(volts(low + 2), QVariant(float(low + 2)));
    }
    for (const Period& period : periods)
        ui->comboBoxPeriod->addItem(tr(period.text, nullptr, period.n), period.seconds);
    for (int offset : offsets)
        ui->comboBoxOffset->addItem(QStringLiteral("%1 %").arg(offset), offset);
}

void jent02form::showMode(QBaseIo* io)
{
    bool locked = false;
    if (m_module->getConfigurationType() != In10VTypes::TypeIn10VIo) {
        QTempIo* temperature = m_module->getTemperatureIo();
        ui->lineEditName->setText(temperature ? temperature->getIoName() : QString());
        ui->radioButtonTypeAnalog->setChecked(false);
        ui->radioButtonTypeTemperature->setChecked(true);
        // A sensor used in a regulation, like an analog input with links, ties the module to its
        // present kind, so the type buttons are locked below.
        locked = temperature && !temperature->getRegulationList().isEmpty();
    } else {
        QIn10VIo* analog = m_module->getAnalogIo();
        ui->lineEditName->setText(analog ? analog->getIoName() : QString());
        ui->radioButtonTypeAnalog->setChecked(true);
        ui->radioButtonTypeTemperature->setChecked(false);
        locked = analog && analog->getNumberOfLink() != 0;
    }
    // A condition on the I/O depends on its kind as much as a link does.
    if (!m_project->searchIoInCondition(io).isEmpty())
        locked = true;
    if (locked) {
        ui->radioButtonTypeAnalog->setEnabled(false);
        ui->radioButtonTypeTemperature->setEnabled(false);
    }
    // Set by hand because the handlers that show and hide this button react to clicks, and
    // setChecked does not count as one.
    ui->toolButtonTempParam->setVisible(ui->radioButtonTypeTemperature->isChecked());
}

void jent02form::loadValues()
{
    using jent02form_lists::volts;
    const int low = ui->comboBoxVoltMin->findText(volts(m_module->getBaseLow()));
    if (low >= 0)
        ui->comboBoxVoltMin->setCurrentIndex(low);
    // Loaded after the lower voltage, whose handler may have moved this box. For a stored 1.00 and
    // 5.00, choosing row 4 below lifts this box from row 0 to row 4 (3.00), and then it is set to
    // row 12 (5.00).
    const int high = ui->comboBoxVoltMax->findText(volts(m_module->getBaseHigh()));
    if (high >= 0)
        ui->comboBoxVoltMax->setCurrentIndex(high);
    setComboVal(ui->comboBoxPeriod, m_module->getHysteresysMaxTimeout());
    setComboVal(ui->comboBoxOffset, m_module->getHysteresys());
    ui->spinboxPhysicHigh->setValue(m_module->getPhysicHigh());
    ui->spinboxPhysicLow->setValue(m_module->getPhysicLow());
    ui->lineEditMeasurementUnit->setText(m_module->getMeasureUnit());
    const bool temperature = m_module->getConfigurationType() == In10VTypes::TypeIn10VSensor;
    ui->radioButtonTypeTemperature->setChecked(temperature);
    ui->radioButtonTypeAnalog->setChecked(!temperature);
}

// Goes by the type stored in the module, not by the radio buttons, and can return null.
QBaseIo* jent02form::ioInUse() const
{
    if (m_module->getConfigurationType() != In10VTypes::TypeIn10VIo)
        return m_module->getTemperatureIo();
    return m_module->getAnalogIo();
}

void jent02form::saveSettings()
{
    // The name has to be written before the type: ioInUse relies on the stored type, which the
    // last call here may change.
    if (QBaseIo* io = ioInUse())
        io->setIoName(ui->lineEditName->text());
    m_module->setBaseHigh(ui->comboBoxVoltMax->currentData().toFloat());
    m_module->setBaseLow(ui->comboBoxVoltMin->currentData().toFloat());
    // A stored offset or period no entry carries is kept as it is.
    if (ui->comboBoxOffset->currentIndex() >= 0)
        m_module->setHysteresys(quint16(ui->comboBoxOffset->currentData().toInt()));
    // Without a chosen entry currentData would convert to 0 and overwrite the stored period. The
    // longest entry, 43200 seconds, still fits a quint16; a new one must not exceed 65535.
    if (ui->comboBoxPeriod->currentIndex() >= 0)
        m_module->setHysteresysMaxTimeout(quint16(ui->comboBoxPeriod->currentData().toInt()));
    m_module->setPhysicHigh(float(ui->spinboxPhysicHigh->value()));
    m_module->setPhysicLow(float(ui->spinboxPhysicLow->value()));
    m_module->setMeasureUnit(ui->lineEditMeasurementUnit->text());
    m_module->setConfigurationType(ui->radioButtonTypeAnalog->isChecked() ? In10VTypes::TypeIn10VIo
                                                                           : In10VTypes::TypeIn10VSensor);
}

void jent02form::on_radioButtonTypeAnalog_clicked()
{
    // Only the view changes here; the module keeps its type until saveSettings.
    ui->toolButtonTempParam->hide();
}

void jent02form::on_radioButtonTypeTemperature_clicked()
{
    ui->toolButtonTempParam->show();
}

void jent02form::on_comboBoxVoltMin_currentIndexChanged(int index)
{
    // Moving the lower box to row 8 (2.00) while the upper is on row 4 (3.00) pulls the upper to
    // row 8 (4.00). The upper box's handler then finds equal rows and stops, so the two do not
    // call each other endlessly.
    if (ui->comboBoxVoltMax->currentIndex() < index)
        ui->comboBoxVoltMax->setCurrentIndex(index);
}

void jent02form::on_comboBoxVoltMax_currentIndexChanged(int index)
{
    // The mirror case: an upper box moved down to row 4 (3.00) takes a lower box on row 8 down to
    // row 4 (1.00).
    if (ui->comboBoxVoltMin->currentIndex() > index)
        ui->comboBoxVoltMin->setCurrentIndex(index);
}

void jent02form::on_toolButtonTempParam_clicked()
{
    // The button may be visible before the module has a temperature I/O, for instance right after
    // the type was switched; then nothing opens.
    QTempIo* sensor = m_module ? m_module->getTemperatureIo() : nullptr;
    if (!sensor)
        return;
    MyTemperatureSensorWindow window(m_project, m_treatComPc, sensor, this);
    MyMessageBoxQuestion::current().exec(&window);
}
