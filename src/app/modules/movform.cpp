#include "app/modules/movform.h"

#include "ui_movform.h"

#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mytreatcompc.h"
#include "core/io/myluxio.h"
#include "core/io/qmovio.h"
#include "core/modules/bus/mypaso06module.h"
#include "core/modules/bus/mypaso07module.h"
#include "core/modules/bus/qmovmodule.h"
#include "core/params/myvoiceassistantiodata.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QMetaObject>
#include <QTime>
#include <QVersionNumber>
#include <QtDebug>

namespace movformDetail {

constexpr int MaxSensitivity = 100;
constexpr int DefaultSensitivity = 50;
// The timer a smart detector is offered when it has none yet.
constexpr int DefaultTempoSeconds = 5 * 60;

// XPASO06 handles the smart detector from this version on.
bool smartPaso06(const QBaseModule& module)
{
    return !(module.getVersion().normalized() < QVersionNumber(8));
}

} // namespace movformDetail

movform::movform(QWidget* parent, MyTreatComPc* treatComPc, QBaseIo* io)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::movform)
{
    ui->setupUi(this);
    addFrameWindowFlags();
    setFrameWidgets(ui->moduleInfo, ui->tabVoice, ui->scrollAreaStatus);
    if (!io) {
        rejectOpening(QStringLiteral("movform must be assciated to an IO"));
        return;
    }
    QBaseModule* module = io->getModule();
    if (!module) {
        rejectOpening(QStringLiteral("Unable to get parent module"));
        return;
    }
    if (!treatComPc) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("Please open a communication port."), MyUserQuestion::Ok);
        closeQueued("reject");
        return;
    }
    m_treatComPc = treatComPc;
    m_project = treatComPc->getLinkedObx();
    if (!m_project) {
        failOpening(tr("No OBX file opened."));
        return;
    }
    m_module = module;
    initForm(module->getModuleType());
    if (!m_module)
        return;
    setFrameModule(m_module);
    connectLiveLink(m_project, m_treatComPc);
}

movform::~movform()
{
    delete ui;
}

quint16 movform::secondsOf(const QTime& time)
{
    return quint16(QTime(0, 0).secsTo(time));
}

int movform::shownSensitivity(quint8 stored)
{
    return stored > movformDetail::MaxSensitivity ? movformDetail::DefaultSensitivity : stored;
}

void movform::closeQueued(const char* slot)
{
    QMetaObject::invokeMethod(this, slot, Qt::QueuedConnection);
}

void movform::failInit(const QString& warning)
{
    // A dialog that failed to set up writes nothing on OK.
    m_module = nullptr;
    rejectOpening(warning);
}

void movform::initForm(QBaseModuleDefs::ModuleType type)
{
    m_modType = type;
    fillModuleInfo(ui->moduleInfo, m_module);
    setWindowTitle(tr("Settings of %1").arg(m_module->getRefName()));

    auto* motion = dynamic_cast<QMovIo*>(m_module->getIo(0));
    if (!motion) {
        failInit(QStringLiteral("Unable to convert QBaseIo to QMovIo"));
        return;
    }
    const QList<QBaseIo*> ios = iosOf(m_module);
    createStatusList(ui->scrollAreaStatus, QList<MyZvIoObject*>(ios.begin(), ios.end()));
    // The luminosity input has no voice; only the motion input is offered.
    const QList<MyVoiceAssistantIoData> voiceList = voiceEntries({motion});

    ui->lineEditInput->setText(motion->getIoName());
    ui->checkBoxInverted->setChecked(motion->getInverted());
    ui->checkBoxLeds->setChecked(motion->getLightLed());
    if (!motion->getHandleSmartDetector())
        ui->groupBoxSmartDetector->hide();

    const QString castFailure = QStringLiteral("Unable to cast parent module with modtype %1").arg(int(type));
    switch (int(type)) {
    case QBaseModuleDefs::XPASO01: {
        auto* detector = dynamic_cast<QMovModule*>(m_module);
        if (!detector) {
            failInit(castFailure);
            return;
        }
        ui->horizontalSliderSensitivity->setValue(shownSensitivity(detector->getSensibility()));
        ui->lb_value->hide();
        ui->lb_luxVal->hide();
        ui->le_luxName->hide();
        ui->groupBoxDetection->hide();
        break;
    }
    case QBaseModuleDefs::XPASO06: {
        auto* lux = dynamic_cast<MyLuxIo*>(m_module->getIo(1));
        if (!lux) {
            failInit(QStringLiteral("Unable to convert QBaseIo to MyLuxIo"));
            return;
        }
        ui->le_luxName->setText(lux->getIoName());
        auto* detector = dynamic_cast<MyPaso06Module*>(m_module);
        if (!detector) {
            failInit(castFailure);
            return;
        }
        ui->horizontalSliderSensitivity->setValue(shownSensitivity(detector->getSensibility()));
        loadNoAction(*detector);
        if (!movformDetail::smartPaso06(*detector))
            break;
        ui->labelPreavis->hide();
        ui->timeEditPreavis->hide();
        loadTimer(*motion, detector->getTempoValue(), detector->getPreavisValue());
        break;
    }
    case QBaseModuleDefs::XPASO07: {
        auto* detector = dynamic_cast<MyPaso07Module*>(m_module);
        if (!detector) {
            failInit(castFailure);
            return;
        }
        auto* lux = dynamic_cast<MyLuxIo*>(m_module->getIo(QBaseIoDefs::TypeIo(36), 0));
        if (!lux) {
            failInit(QStringLiteral("Unable to convert QBaseIo to MyLuxIo"));
            return;
        }
        ui->le_luxName->setText(lux->getIoName());
        loadNoAction(*detector);
        ui->labelPreavis->hide();
        ui->timeEditPreavis->hide();
        ui->horizontalSliderSensitivity->setValue(shownSensitivity(detector->getSensibility()));
        loadTimer(*motion, detector->getTempoValue(), detector->getPreavisValue());
        break;
    }
    default:
        break;
    }

    if (m_voiceForm)
        m_voiceForm->deleteLater();
    createVoiceEntriesForm(ui->tabVoice, *m_project, voiceList);
    adjustSize();
}

template <class Smart>
void movform::loadNoAction(const Smart& module)
{
    ui->check_NoAction->setChecked(module.getEnableNoAction());
    ui->spinBox->setEnabled(module.getEnableNoAction());
    ui->sb_hystVal->setEnabled(module.getEnableNoAction());
    // The threshold first: its change sets the hysteresis's maximum.
    ui->spinBox->setValue(module.getLuxNoAction());
    ui->sb_hystVal->setValue(module.getNoActionHysteresis());
}

void movform::loadTimer(const QMovIo& motion, quint16 tempo, quint16 preavis)
{
    if (motion.hasTempoLink()) {
        ui->groupBoxSmartDetector->setEnabled(false);
        ui->groupBoxSmartDetector->setToolTip(tr("The 'Smart detector' function is not avalaible due to timer links"));
        return;
    }
    if (tempo != 0) {
        ui->checkBoxEnablesmartDetector->setChecked(true);
        ui->timeEditTempo->setTime(QTime(0, 0).addSecs(tempo));
        ui->timeEditPreavis->setTime(QTime(0, 0).addSecs(preavis));
        return;
    }
    ui->timeEditTempo->setEnabled(false);
    ui->timeEditPreavis->setEnabled(false);
    ui->timeEditTempo->setTime(QTime(0, 0).addSecs(movformDetail::DefaultTempoSeconds));
    ui->timeEditPreavis->setTime(QTime(0, 0));
}

void movform::on_check_NoAction_stateChanged(int state)
{
    const bool enabled = state == Qt::Checked;
    ui->spinBox->setEnabled(enabled);
    ui->sb_hystVal->setEnabled(enabled);
}

void movform::on_spinBox_valueChanged(int value)
{
    ui->sb_hystVal->setMaximum(value);
}

void movform::on_checkBoxEnablesmartDetector_stateChanged(int state)
{
    const bool enabled = state == Qt::Checked;
    ui->timeEditTempo->setEnabled(enabled);
    ui->timeEditPreavis->setEnabled(enabled);
}

template <class Smart>
void movform::writeNoAction(Smart& module) const
{
    module.setEnableNoAction(ui->check_NoAction->isChecked());
    module.setLuxNoAction(quint16(ui->spinBox->value()));
    module.setNoActionHysteresis(quint16(ui->sb_hystVal->value()));
}

template <class Smart>
void movform::writeTimer(Smart& module) const
{
    const bool smart = ui->checkBoxEnablesmartDetector->isChecked();
    module.setTempoValue(smart ? secondsOf(ui->timeEditTempo->time()) : quint16(0));
    module.setPreavisValue(smart ? secondsOf(ui->timeEditPreavis->time()) : quint16(0));
}

void movform::on_buttonBoxOkCancel_accepted()
{
    if (!m_module)
        return;
    auto* motion = dynamic_cast<QMovIo*>(m_module->getIo(0));
    if (!motion) {
        qWarning() << "Unable to convert QBaseIo to QMovIo";
        return;
    }
    motion->setInverted(ui->checkBoxInverted->isChecked());
    motion->setLightLed(ui->checkBoxLeds->isChecked());
    motion->setIoName(ui->lineEditInput->text());
    m_module->setModuleName(ui->moduleInfo->getName());
    // A stored sensitivity the slider cannot show stays until the slider is moved.
    const int shown = ui->horizontalSliderSensitivity->value();
    const auto sensitivityFor = [shown](quint8 stored) {
        return shown == shownSensitivity(stored) ? stored : quint8(shown);
    };

    switch (int(m_modType)) {
    case QBaseModuleDefs::XPASO01: {
        auto* detector = dynamic_cast<QMovModule*>(m_module);
        if (!detector)
            return;
        detector->setSensibility(sensitivityFor(detector->getSensibility()));
        break;
    }
    case QBaseModuleDefs::XPASO06: {
        auto* lux = dynamic_cast<MyLuxIo*>(m_module->getIo(1));
        if (!lux) {
            qWarning() << "Unable to convert QBaseIo to MyLuxIo";
            return;
        }
        lux->setIoName(ui->le_luxName->text());
        auto* detector = dynamic_cast<MyPaso06Module*>(m_module);
        if (!detector)
            return;
        detector->setSensibility(sensitivityFor(detector->getSensibility()));
        writeNoAction(*detector);
        if (movformDetail::smartPaso06(*detector))
            writeTimer(*detector);
        break;
    }
    case QBaseModuleDefs::XPASO07: {
        auto* detector = dynamic_cast<MyPaso07Module*>(m_module);
        if (!detector)
            return;
        auto* lux = dynamic_cast<MyLuxIo*>(m_module->getIo(1));
        if (!lux) {
            qWarning() << "Unable to convert QBaseIo to MyLuxIo";
            return;
        }
        lux->setIoName(ui->le_luxName->text());
        writeNoAction(*detector);
        writeTimer(*detector);
        detector->setSensibility(sensitivityFor(detector->getSensibility()));
        break;
    }
    default:
        break;
    }
    if (m_voiceForm)
        m_voiceForm->accept();
    accept();
}

void movform::on_buttonBoxOkCancel_rejected()
{
    rejectFrame();
}
