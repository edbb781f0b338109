/*
 * Shows the readings of a three-phase energy meter module and edits its names, frequency and
 * wiring. A MyTriElecMeterExchange handles the reading: the dialog passes it the session's frames
 * and send errors, and its signals bring the results back to the labels and the information box.
 * The constructor checks session, I/O and module before it creates the exchange, so the slots test
 * their pointer before using it. OK writes straight into the module object, without the frame's
 * acceptFrame.
 */
#include "app/sensors/ternbato01form.h"

#include "ui_ternbato01form.h"

#include "core/com/myframedec.h"
#include "core/com/mytrielecmeterexchange.h"
#include "core/foundation/utils.h"
#include "core/io/qelecio.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QLocale>
#include <QtMath>
#include <QtDebug>

namespace ternbato01form_texts {

struct WiringChoice
{
    // Holds the source text only. QT_TRANSLATE_NOOP marks it for translation, and tr() looks it up
    // when the box is filled, in the language active then.
    const char* text;
    QTriElecModule::EnumWiringConfig config;
};

// The context string has to match the class whose tr() does the lookup. The order here is just the
// order in the box, since each configuration travels as item data.
const WiringChoice WiringChoices[] = {
    {QT_TRANSLATE_NOOP("ternbato01form", "Star/Wye (3 voltage sensors)"), QTriElecModule::WiringStar3Sensors},
    {QT_TRANSLATE_NOOP("ternbato01form", "Star/Wye (2 voltage sensors)"), QTriElecModule::WiringStar2Sensors},
    {QT_TRANSLATE_NOOP("ternbato01form", "Triangle/Delta (2voltage sensors)"), QTriElecModule::WiringTriangle2Sensors},
    {QT_TRANSLATE_NOOP("ternbato01form", "Triangle/Delta (3 wires - 2voltage sensors)"),
     QTriElecModule::WiringTriangle3Wires2Sensors},
    {QT_TRANSLATE_NOOP("ternbato01form", "1x single-phase"), QTriElecModule::WiringSinglePhase1},
    {QT_TRANSLATE_NOOP("ternbato01form", "2x single-phase"), QTriElecModule::WiringSinglePhase2},
    {QT_TRANSLATE_NOOP("ternbato01form", "3x single-phase"), QTriElecModule::WiringSinglePhase3},
};

} // namespace ternbato01form_texts

ternbato01form::ternbato01form(QWidget* parent, QElecIo* io, MyTreatComPc* taskManager)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::ternbato01form)
{
    m_treatComPc = taskManager;
    ui->setupUi(this);
    // Checked here and not through takeTaskManager, because this dialog needs no project.
    // m_project stays null, so connectFrame and buildTabs must not be called from here.
    if (!taskManager) {
        failOpening(tr("Please open a communication port."));
        return;
    }
    if (!io) {
        failOpening(tr("Invalid Io."));
        return;
    }
    ui->comboBoxWiring->clear();
    m_io = io;
    m_module = dynamic_cast<QTriElecModule*>(moduleOf(io));
    if (!m_module) {
        rejectOpening(QStringLiteral("Unable to convert QBaseModule to QTriElecModule"));
        return;
    }
    m_exchange = new MyTriElecMeterExchange(taskManager, m_module, this);
    // All result signals are connected before startRead below, so nothing from the first read is
    // missed.
    connect(m_exchange, &MyTriElecMeterExchange::versionChanged, ui->gbModuleInfo, &MyModuleInfoWidget::setVersion);
    connect(m_exchange, &MyTriElecMeterExchange::instantaneousRead, this, &ternbato01form::showPhases);
    connect(m_exchange, &MyTriElecMeterExchange::countersRead, this, &ternbato01form::showCounters);
    connect(m_exchange, &MyTriElecMeterExchange::failed, this, [](const QString& reason) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Energy meter"), reason, MyUserQuestion::Ok);
    });

    ui->comboBoxFrequency->clear();
    ui->comboBoxFrequency->addItem(QStringLiteral("50Hz"), int(MyZvEnum::Freq50Hz));
    ui->comboBoxFrequency->addItem(QStringLiteral("60Hz"), int(MyZvEnum::Freq60Hz));
    for (const auto& choice : ternbato01form_texts::WiringChoices)
        ui->comboBoxWiring->addItem(tr(choice.text), int(choice.config));
    fillModuleInfo(ui->gbModuleInfo, m_module);
    // Uses the enum value as an index, so the two items must stay in the order of the enum's
    // values, counted from 0.
    ui->comboBoxFrequency->setCurrentIndex(int(m_module->getFrequency()));
    // Found by item data, so the table's order does not matter. A configuration absent from the
    // table gives -1 and leaves the box without a selection.
    ui->comboBoxWiring->setCurrentIndex(ui->comboBoxWiring->findData(int(m_module->getWiringConfig())));
    for (int i = 0; i < m_module->getNumberOfIo(); ++i) {
        auto* meter = dynamic_cast<QElecIo*>(m_module->getIo(i));
        // Both the meter cast and the edit are needed, so an I/O of another class or beyond the
        // third position is passed over.
        if (QLineEdit* edit = getEditLine(i); meter && edit)
            edit->setText(meter->getIoName());
    }
    connect(taskManager, &MyTreatComPc::newFrameReceived, this, &ternbato01form::cb_formTreatFrame);
    connect(taskManager, &MyTreatComPc::errorSendFrame, this, &ternbato01form::cb_formErrorSendFrame);
    if (taskManager->isConnected())
        m_exchange->startRead();
}

ternbato01form::~ternbato01form()
{
    // Cut before ui is deleted; QObject would drop these connections only later, in its own
    // destructor. The pointer is a plain one, so the session must outlive the dialog.
    if (m_treatComPc) {
        disconnect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &ternbato01form::cb_formTreatFrame);
        disconnect(m_treatComPc, &MyTreatComPc::errorSendFrame, this, &ternbato01form::cb_formErrorSendFrame);
    }
    delete ui;
}

// Maps module positions 0, 1 and 2 to edits A, B and C. Loading and saving both use it, so a name
// goes back to the I/O it came from.
QLineEdit* ternbato01form::getEditLine(int position) const
{
    switch (position) {
    case 0:
        return ui->lineEditNameA;
    case 1:
        return ui->lineEditNameB;
    case 2:
        return ui->lineEditNameC;
    default:
        return nullptr;
    }
}

quint8 ternbato01form::wiringMode(QTriElecModule::EnumWiringConfig config)
{
    return MyTriElecMeterExchange::wiringMode(config);
}

void ternbato01form::triElecDecodeInsta(QByteArray record)
{
    if (m_exchange)
        m_exchange->triElecDecodeInsta(record);
}

void ternbato01form::triElecDecodeAbso(QByteArray record)
{
    if (m_exchange)
        m_exchange->triElecDecodeAbso(record);
}

int ternbato01form::getTaskStep() const
{
    // Without an exchange the step reads as ended, so a dialog that failed to open looks like one
    // with no reading under way.
    return m_exchange ? m_exchange->getTaskStep() : int(MyTriElecMeterExchange::StepEnded);
}

// Bypasses the frame's rejectFrame, as no voice form is created here. The queued reject of a
// failed opening arrives here too.
void ternbato01form::reject()
{
    QDialog::reject();
}

void ternbato01form::cb_formTreatFrame(MyFrameDec frame)
{
    if (m_exchange)
        m_exchange->cb_formTreatFrame(frame);
}

void ternbato01form::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    if (m_exchange)
        m_exchange->cb_formErrorSendFrame(error, frame);
}

void ternbato01form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (m_exchange)
        m_exchange->cb_formTaskManager(status);
}

void ternbato01form::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    if (m_exchange)
        m_exchange->cb_formEndOfTask(status);
}

// Connected only to the exchange's own signal, so m_exchange exists whenever this runs.
void ternbato01form::showPhases()
{
    QLabel* voltages[] = {ui->labelU1, ui->labelU2, ui->labelU3};
    QLabel* currents[] = {ui->labelI1, ui->labelI2, ui->labelI3};
    QLabel* powers[] = {ui->labelP1, ui->labelP2, ui->labelP3};
    for (int i = 0; i < 3; ++i) {
        const MyTriElecMeterExchange::Phase& phase = m_exchange->phase(i);
        // Six significant digits, not six decimals: 230.1234 is shown as 230.123, and 1234567
        // would appear as 1.23457e+06.
        voltages[i]->setText(QString::number(phase.voltage, 'g', 6) + QStringLiteral(" V"));
        currents[i]->setText(QString::number(phase.current, 'g', 6) + QStringLiteral(" A"));
    }
    for (int i = 0; i < 3; ++i) {
        const MyTriElecMeterExchange::Phase& phase = m_exchange->phase(i);
        // The power factor is the cosine of the phase angle, which is in degrees while qCos
        // expects radians. An angle of 60 gives "(PF = 0.50 / 60.0°)".
        const double factor = qCos(qDegreesToRadians(phase.angle));
        powers[i]->setText(QString::number(phase.power, 'g', 6) + QStringLiteral(" W") + QStringLiteral(" (PF = ")
                           + QString::number(factor, 'f', 2) + QStringLiteral(" / ")
                           + QString::number(phase.angle, 'f', 1) + QStringLiteral("°)"));
    }
}

void ternbato01form::showCounters()
{
    const QDate since = m_exchange->referenceDate();
    // An invalid reference date becomes an empty text, so the label ends after "since".
    const QString date = since.isValid() ? QLocale::system().toString(since, QLocale::ShortFormat) : QString();
    ui->labelReadingConsumption->setText(
        tr("%1 since %2").arg(Utils::getHumanSizeString(m_exchange->energyWh(), 0, QStringLiteral("Wh")), date));
}

void ternbato01form::on_pushButtonRefresh_clicked()
{
    if (m_exchange)
        m_exchange->startRead();
}

void ternbato01form::on_pushButtonReset_clicked()
{
    if (!m_exchange)
        return;
    // Only hands over the asker and the question; the decision to reset is not taken in this
    // dialog.
    m_exchange->confirmReset(MyMessageBoxQuestion::current(), tr("Do you really want to reset counters ?"));
}

void ternbato01form::on_buttonBoxOKCancel_accepted()
{
    // After a failed opening there is no module to write to, and the closing is already queued, so
    // OK has nothing to do.
    if (!m_module)
        return;
    m_module->setModuleName(ui->gbModuleInfo->getName());
    // Reads the item data and not the index, so the enum value is stored whatever the item's
    // position.
    m_module->setFrequency(MyZvEnum::EnumFrequency(ui->comboBoxFrequency->currentData().toInt()));
    m_module->setWiringConfig(QTriElecModule::EnumWiringConfig(ui->comboBoxWiring->currentData().toInt()));
    for (int i = 0; i < m_module->getNumberOfIo(); ++i) {
        auto* meter = dynamic_cast<QElecIo*>(m_module->getIo(i));
        if (QLineEdit* edit = getEditLine(i); meter && edit)
            meter->setIoName(edit->text());
    }
    // acceptFrame would add nothing here: no frame module is set and there is no voice form.
    accept();
}

void ternbato01form::on_buttonBoxOKCancel_rejected()
{
    reject();
}
