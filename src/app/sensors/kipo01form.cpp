#include "app/sensors/kipo01form.h"

#include "ui_kipo01form.h"

#include "core/com/myframedec.h"
#include "core/com/mymoduleexchange.h"
#include "core/foundation/myzvenum.h"
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "core/modules/bus/qpulsemodule.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/widgetutils.h"
#include "gui/widgets/mystoredvalue.h"
#include "core/foundation/mylogrepeats.h"

#include <QMetaObject>
#include <QtDebug>

quint8 kipo01form::s_inputIndex = 0;

namespace kipo01form_lists {

const MyZvEnum::EnumPulse01TypePulse inputTypes[] = {
    MyZvEnum::PulseUnused, MyZvEnum::PulseInputCombination, MyZvEnum::PulseWater, MyZvEnum::PulseElectricity,
    MyZvEnum::PulseGas,    MyZvEnum::PulseFuelOil,          MyZvEnum::PulseWind,  MyZvEnum::PulseOther,
};
const MyZvEnum::EnumPulse01TypePulse combinedTypes[] = {
    MyZvEnum::PulseUnused, MyZvEnum::PulseWater,   MyZvEnum::PulseElectricity,
    MyZvEnum::PulseGas,    MyZvEnum::PulseFuelOil, MyZvEnum::PulseWind,
};
const MyZvEnum::EnumPulse01RefTime times[] = {MyZvEnum::RefTimeSecond, MyZvEnum::RefTimeMinute,
                                              MyZvEnum::RefTimeHour, MyZvEnum::RefTimeDay};

// A stored type or time unit the list does not offer is shown by its name,
// or as unknown with its number, and given back by an untouched OK.
void showStoredType(QComboBox* box, int type)
{
    setComboVal(box, type);
    if (box->currentIndex() >= 0)
        return;
    const bool named = (type >= MyZvEnum::PulseUnused && type <= MyZvEnum::PulseWind) || type == MyZvEnum::PulseOther;
    MyStoredValue::selectStored(*box, type,
                                named ? MyZvEnum::getPulseTypeString(MyZvEnum::EnumPulse01TypePulse(type))
                                      : QString::number(type),
                                named);
}

void showStoredTime(QComboBox* box, quint32 time)
{
    setComboVal(box, int(time));
    if (box->currentIndex() >= 0)
        return;
    const bool named = time <= MyZvEnum::RefTimeDay
                       || time == MyZvEnum::RefTimeOptimized || time == MyZvEnum::RefTimeGlobalOptimized;
    MyStoredValue::selectStored(*box, time,
                                named ? MyZvEnum::getPulseRefTimeString(MyZvEnum::EnumPulse01RefTime(time))
                                      : QString::number(time),
                                named);
}

} // namespace kipo01form_lists

kipo01form::kipo01form(QWidget* parent, QPulseModule* module, MyTreatComPc* taskManager)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::kipo01form)
    , m_taskManager(taskManager)
    , m_module(module)
{
    m_rebuilding = false;
    ui->setupUi(this);
    setFrameWidgets(ui->gbModuleInfo, nullptr, nullptr);
    setFrameModule(m_module);
    setWindowTitle(tr("Settings of %1").arg(m_module->getRefName()));
    for (QComboBox* slot : {ui->comboBoxSensorName1, ui->comboBoxSensorName2, ui->comboBoxSensorName3})
        connect(slot, qOverload<int>(&QComboBox::currentIndexChanged), this, &kipo01form::enableComboCombination);
    fillLists();
    // The rows of six columns need more than the form's width in some
    // styles: the window never gets narrower than the rows' preferred width.
    setMinimumWidth(sizeHint().width());
    showModuleInfo();
    if (!loadInputs())
        return;
    m_rebuilding = false;
    enableComboCombination();
    restoreCombination();
    if (!m_taskManager) {
        failOpening(tr("Please open a communication port."));
        return;
    }
    const bool connected = m_taskManager->isConnected();
    ui->groupBoxValue->hide();
    adjustSize();
    if (connected) {
        m_step = StepIdle;
        cb_formTaskManager(MyTreatComPc::TaskWip);
    }
}

kipo01form::~kipo01form()
{
    delete ui;
}

void kipo01form::fillLists()
{
    using namespace kipo01form_lists;
    for (QComboBox* box : {ui->comboBoxType1, ui->comboBoxType2, ui->comboBoxType3}) {
        for (MyZvEnum::EnumPulse01TypePulse type : inputTypes)
            box->addItem(MyZvEnum::getPulseTypeString(type), int(type));
    }
    for (MyZvEnum::EnumPulse01TypePulse type : combinedTypes)
        ui->comboBoxType4->addItem(MyZvEnum::getPulseTypeString(type), int(type));
    for (QComboBox* box : {ui->comboBoxTUnit1, ui->comboBoxTUnit2, ui->comboBoxTUnit3, ui->comboBoxTUnit4}) {
        for (MyZvEnum::EnumPulse01RefTime time : times)
            box->addItem(MyZvEnum::getPulseRefTimeString(time), int(time));
    }
    for (QComboBox* box : {ui->comboBoxPlusOuMoins1, ui->comboBoxPlusOuMoins2}) {
        box->addItem(QStringLiteral("+"), int(MyZvEnum::SigmaAdd));
        box->addItem(QStringLiteral("-"), int(MyZvEnum::SigmaSubtract));
    }
}

bool kipo01form::loadInputs()
{
    const QList<QLineEdit*> names = {ui->linePulseIoName1, ui->linePulseIoName2, ui->linePulseIoName3};
    const QList<QComboBox*> types = {ui->comboBoxType1, ui->comboBoxType2, ui->comboBoxType3};
    const QList<QComboBox*> units = {ui->comboBoxTUnit1, ui->comboBoxTUnit2, ui->comboBoxTUnit3};
    const QList<QSpinBox*> pulses = {ui->spinBoxPulses1, ui->spinBoxPulses2, ui->spinBoxPulses3};
    const QList<QSpinBox*> values = {ui->spinBoxValue1, ui->spinBoxValue2, ui->spinBoxValue3};
    const QList<QLineEdit*> texts = {ui->lineEditMeasurmentUnit1, ui->lineEditMeasurmentUnit2,
                                     ui->lineEditMeasurmentUnit3};
    for (int n = 0; n < QPulseModule::PulseInputCount; ++n) {
        const auto* input = dynamic_cast<const QPulseIo*>(m_module->getIo(n));
        if (!input) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "kipo01form Error Io not found at").noquote()
                << QStringLiteral("Error: Io %1 not found").arg(n);
            QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
            return false;
        }
        names[n]->setText(input->getIoName());
        kipo01form_lists::showStoredType(types[n], int(input->getPulseType()));
        kipo01form_lists::showStoredTime(units[n], input->getRefType());
        pulses[n]->setValue(input->getPulseRef());
        values[n]->setValue(input->getUnitRef());
        texts[n]->setText(input->getUnitText());
    }
    const auto* combined = dynamic_cast<const QPulseCombinationIo*>(m_module->getIo(QPulseModule::PulseInputCount));
    if (!combined) {
        qWarning().noquote() << QStringLiteral("Error: Io %1 not found").arg(QPulseModule::PulseInputCount);
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return false;
    }
    ui->lineEditCombination->setText(combined->getIoName());
    kipo01form_lists::showStoredType(ui->comboBoxType4, int(combined->getPulseType()));
    kipo01form_lists::showStoredTime(ui->comboBoxTUnit4, combined->getRefType());
    ui->spinBoxPulses4->setValue(combined->getPulseRef());
    ui->spinBoxValue4->setValue(combined->getUnitRef());
    ui->lineEditMeasurmentUnit4->setText(combined->getUnitText());
    return true;
}

void kipo01form::restoreCombination()
{
    const auto* combined = dynamic_cast<const QPulseCombinationIo*>(m_module->getIo(QPulseModule::PulseInputCount));
    if (!combined || combined->getPulseType() == MyZvEnum::PulseUnused)
        return;
    for (quint8 i = 0; i < combined->getNumberOfInputInCombination() && i < 3; ++i) {
        quint8 offset = 0;
        if (combined->getCombinationInputOffset(i, offset))
            setComboVal(getComboCombi(i), offset + 1);
        if (i == 1)
            setComboVal(ui->comboBoxPlusOuMoins1, int(combined->getCombinationInputSigma(1)));
        else if (i == 2)
            setComboVal(ui->comboBoxPlusOuMoins2, int(combined->getCombinationInputSigma(2)));
    }
    enableComboCombination();
}

QComboBox* kipo01form::getComboType(int row) const
{
    const QList<QComboBox*> list = {ui->comboBoxType1, ui->comboBoxType2, ui->comboBoxType3};
    return list.value(row, nullptr);
}

QSpinBox* kipo01form::getSpinBoxPulse(int row) const
{
    const QList<QSpinBox*> list = {ui->spinBoxPulses1, ui->spinBoxPulses2, ui->spinBoxPulses3};
    return list.value(row, nullptr);
}

QSpinBox* kipo01form::getSpinBoxValue(int row) const
{
    const QList<QSpinBox*> list = {ui->spinBoxValue1, ui->spinBoxValue2, ui->spinBoxValue3};
    return list.value(row, nullptr);
}

QLineEdit* kipo01form::getLineEditName(int row) const
{
    const QList<QLineEdit*> list = {ui->linePulseIoName1, ui->linePulseIoName2, ui->linePulseIoName3};
    return list.value(row, nullptr);
}

QComboBox* kipo01form::getComboCombi(int row) const
{
    const QList<QComboBox*> list = {ui->comboBoxSensorName1, ui->comboBoxSensorName2, ui->comboBoxSensorName3};
    return list.value(row, nullptr);
}

void kipo01form::enableInputRow(int row, int index)
{
    const QList<QComboBox*> units = {ui->comboBoxTUnit1, ui->comboBoxTUnit2, ui->comboBoxTUnit3};
    const QList<QLineEdit*> texts = {ui->lineEditMeasurmentUnit1, ui->lineEditMeasurmentUnit2,
                                     ui->lineEditMeasurmentUnit3};
    // "Unused" and "Input combination" take no settings of their own.
    const bool enabled = index != 0 && index != 1;
    units[row]->setEnabled(enabled);
    getSpinBoxValue(row)->setEnabled(enabled);
    getSpinBoxPulse(row)->setEnabled(enabled);
    texts[row]->setEnabled(enabled);
}

void kipo01form::on_comboBoxType4_currentIndexChanged(int index)
{
    const bool enabled = index != 0;
    ui->groupBoxSensorcombination->setEnabled(enabled);
    ui->comboBoxTUnit4->setEnabled(enabled);
    ui->spinBoxPulses4->setEnabled(enabled);
    ui->spinBoxValue4->setEnabled(enabled);
    ui->lineEditMeasurmentUnit4->setEnabled(enabled);
}

void kipo01form::enableComboCombination()
{
    if (m_rebuilding)
        return;
    m_rebuilding = true;
    int chosen[3];
    for (int k = 0; k < 3; ++k)
        chosen[k] = getComboCombi(k)->currentData().toInt();
    for (int k = 0; k < 3; ++k) {
        getComboCombi(k)->clear();
        getComboCombi(k)->addItem(tr("Available"), 0);
    }
    // Each input can stand in one slot at most: a slot lists the inputs
    // the two other slots do not hold.
    for (int n = 1; n <= 3; ++n) {
        const QString name = getLineEditName(n - 1)->text();
        for (int k = 0; k < 3; ++k) {
            if (n != chosen[(k + 1) % 3] && n != chosen[(k + 2) % 3])
                getComboCombi(k)->addItem(name, n);
        }
    }
    for (int k = 0; k < 3; ++k)
        setComboVal(getComboCombi(k), chosen[k]);
    m_rebuilding = false;
}

bool kipo01form::checkInputs()
{
    for (int row = 0; row < 3; ++row) {
        const int type = getComboType(row)->currentData().toInt();
        if (type == 0)
            continue;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "kipo01form type").noquote() << "type " << type;
        QSpinBox* empty = getSpinBoxValue(row)->value() == 0   ? getSpinBoxValue(row)
                          : getSpinBoxPulse(row)->value() == 0 ? getSpinBoxPulse(row)
                                                               : nullptr;
        if (empty) {
            MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Enter value"),
                                             tr("Please enter a value for input") + QLatin1Char(' ') +
                                                 getLineEditName(row)->text(),
                                             MyUserQuestion::Ok);
            empty->setFocus();
            return false;
        }
    }
    return true;
}

bool kipo01form::checkCombination()
{
    const QString sameCombination = tr("All combinations in configuration must have the same configuration.");
    const QString sameInputs = tr("All inputs in combination must have the same configuration.");
    const auto* combined = dynamic_cast<const QPulseCombinationIo*>(m_module->getIo(QPulseModule::PulseInputCount));
    if (!combined)
        return true; // the presence check refuses
    // Compare the numbers OK writes: a stored number beyond its box is kept.
    const int combinedPulses = MyStoredValue::toStore(*ui->spinBoxPulses4, combined->getPulseRef());
    const int combinedValue = MyStoredValue::toStore(*ui->spinBoxValue4, combined->getUnitRef());
    for (int k = 0; k < 3; ++k) {
        const int n = getComboCombi(k)->currentData().toInt();
        if (n < 1 || n > 3)
            continue;
        const auto* input = dynamic_cast<const QPulseIo*>(m_module->getIo(n - 1));
        if (!input)
            return true; // the presence check refuses
        const int pulses = MyStoredValue::toStore(*getSpinBoxPulse(n - 1), input->getPulseRef());
        const int value = MyStoredValue::toStore(*getSpinBoxValue(n - 1), input->getUnitRef());
        QString text;
        if (pulses != 0 && pulses != combinedPulses)
            text = k == 0 ? sameCombination : sameInputs;
        else if (value != 0 && value != combinedValue)
            text = sameCombination;
        if (!text.isEmpty()) {
            MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), text, MyUserQuestion::Ok);
            return false;
        }
    }
    return true;
}

bool kipo01form::writeInputs()
{
    const QList<QComboBox*> units = {ui->comboBoxTUnit1, ui->comboBoxTUnit2, ui->comboBoxTUnit3};
    const QList<QLineEdit*> texts = {ui->lineEditMeasurmentUnit1, ui->lineEditMeasurmentUnit2,
                                     ui->lineEditMeasurmentUnit3};
    for (int row = 0; row < 3; ++row) {
        auto* input = dynamic_cast<QPulseIo*>(m_module->getIo(row));
        if (!input) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "kipo01form Error Io not found") << "Error: Io not found";
            return false;
        }
        input->setSigmaInCombination(MyZvEnum::SigmaNone);
        input->setIoName(MyStoredValue::toStore(*getLineEditName(row), input->getIoName()));
        input->setPulseType(MyStoredValue::toStore(*getComboType(row), input->getPulseType()));
        input->setRefType(MyStoredValue::toStore(*units[row], input->getRefType()));
        input->setPulseRef(quint16(MyStoredValue::toStore(*getSpinBoxPulse(row), input->getPulseRef())));
        input->setUnitRef(quint16(MyStoredValue::toStore(*getSpinBoxValue(row), input->getUnitRef())));
        input->setUnitText(MyStoredValue::toStore(*texts[row], input->getUnitText()));
    }
    auto* combined = dynamic_cast<QPulseCombinationIo*>(m_module->getIo(QPulseModule::PulseInputCount));
    if (!combined) {
        qWarning() << "Error: Io not found";
        return false;
    }
    combined->setIoName(MyStoredValue::toStore(*ui->lineEditCombination, combined->getIoName()));
    combined->setPulseType(MyStoredValue::toStore(*ui->comboBoxType4, combined->getPulseType()));
    combined->setRefType(MyStoredValue::toStore(*ui->comboBoxTUnit4, combined->getRefType()));
    combined->setPulseRef(quint16(MyStoredValue::toStore(*ui->spinBoxPulses4, combined->getPulseRef())));
    combined->setUnitRef(quint16(MyStoredValue::toStore(*ui->spinBoxValue4, combined->getUnitRef())));
    combined->setUnitText(MyStoredValue::toStore(*ui->lineEditMeasurmentUnit4, combined->getUnitText()));
    combined->clearCombination();
    for (int k = 0; k < 3; ++k) {
        const int n = getComboCombi(k)->currentData().toInt();
        if (n < 1 || n > 3)
            continue;
        int sign = int(MyZvEnum::SigmaAdd);
        if (k == 1)
            sign = ui->comboBoxPlusOuMoins1->currentData().toInt();
        else if (k == 2)
            sign = ui->comboBoxPlusOuMoins2->currentData().toInt();
        const auto sigma = MyZvEnum::validateEnumPulse01SigmaPulse(quint8(sign));
        combined->AddInputInCombination(quint8(n - 1), sigma);
        auto* input = dynamic_cast<QPulseIo*>(m_module->getIo(n - 1));
        if (!input)
            continue;
        input->setSigmaInCombination(sigma);
        // An input without a type of its own counts for the combination
        // with the combined sensor's settings.
        if (input->getPulseType() == MyZvEnum::PulseUnused) {
            input->setPulseType(MyZvEnum::PulseInputCombination);
            input->setPulseRef(combined->getPulseRef());
            input->setRefType(combined->getRefType());
            input->setUnitRef(combined->getUnitRef());
            input->setUnitText(combined->getUnitText());
        }
    }
    return true;
}

void kipo01form::on_buttonBox_accepted()
{
    // Every check runs before anything is written: a refused OK changes nothing.
    if (!checkInputs() || !checkCombination() || !inputsPresent())
        return;
    writeNames();
    writeInputs();
    accept();
}

bool kipo01form::inputsPresent() const
{
    for (int row = 0; row < QPulseModule::PulseInputCount; ++row) {
        if (!dynamic_cast<const QPulseIo*>(m_module->getIo(row))) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "kipo01form Error Io not found (358)") << "Error: Io not found";
            return false;
        }
    }
    if (!dynamic_cast<const QPulseCombinationIo*>(m_module->getIo(QPulseModule::PulseInputCount))) {
        qWarning() << "Error: Io not found";
        return false;
    }
    return true;
}

bool kipo01form::getFirstConfiguratedIo(quint8& index) const
{
    return getNextConfiguratedIo(quint8(-1), index);
}

bool kipo01form::getNextConfiguratedIo(quint8 current, quint8& index) const
{
    // quint8(-1) + 1 wraps to 0: the scan of the first input.
    for (int i = quint8(current + 1); i < QPulseModule::PulseInputCount; ++i) {
        const auto* input = dynamic_cast<const QPulseIo*>(m_module->getIo(i));
        if (!input)
            return false;
        if (input->getPulseType() != MyZvEnum::PulseUnused) {
            index = quint8(i);
            return true;
        }
    }
    return false;
}

void kipo01form::linkTaskManager()
{
    if (m_linked || !m_taskManager)
        return;
    connect(m_taskManager, &MyTreatComPc::newFrameReceived, this, &kipo01form::cb_formTreatFrame);
    connect(m_taskManager, &MyTreatComPc::endofSubTask, this, &kipo01form::cb_formTaskManager);
    // A request without answer ends the reading; the counters read stay.
    connect(m_taskManager, &MyTreatComPc::errorSendFrame, this,
            [this]() { cb_formEndOfTask(MyTreatComPc::TaskTimeout); });
    m_linked = true;
}

void kipo01form::sendCounterRequest(quint8 what)
{
    ++m_requestCounter;
    QByteArray data;
    data.append(char(m_requestCounter)).append(char(3)).append(char(s_inputIndex + 1)).append(char(what));
    MyModuleExchange::send(m_taskManager, MyFrameDecEnum::CODATAPULSE, m_module, data, MyFrameDecEnum::CODATAPULSE);
}

void kipo01form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (status == MyTreatComPc::TaskTimeout) {
        if (m_step == StepHello)
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "kipo01form module not found") << "module not found";
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "kipo01form Warning no treatment expected here")
                << "Warning no treatment expected here";
        cb_formEndOfTask(status);
        return;
    }
    switch (m_step) {
    case StepIdle:
        linkTaskManager();
        m_step = StepHello;
        MyModuleExchange::send(m_taskManager, MyFrameDecEnum::COREADLOCALADR, m_module, QByteArray(),
                               MyFrameDecEnum::COHELLO);
        break;
    case StepHello:
        if (!getFirstConfiguratedIo(s_inputIndex)) {
            cb_formEndOfTask(status);
            return;
        }
        m_step = StepPartial;
        sendCounterRequest(1);
        break;
    case StepPartial:
        m_step = StepAbsolute;
        sendCounterRequest(0);
        break;
    case StepAbsolute:
        if (!getNextConfiguratedIo(s_inputIndex, s_inputIndex)) {
            cb_formEndOfTask(status);
            return;
        }
        m_step = StepPartial;
        sendCounterRequest(3);
        break;
    default:
        break;
    }
}

void kipo01form::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    Q_UNUSED(status)
    if (m_linked && m_taskManager)
        disconnect(m_taskManager, nullptr, this, nullptr);
    m_linked = false;
    m_step = StepEnded;
}

void kipo01form::cb_formTreatFrame(MyFrameDec frame)
{
    switch (m_step) {
    case StepHello:
        if (frame.getCommand() == MyFrameDecEnum::COHELLO)
            cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    case StepPartial:
    case StepAbsolute:
        if (frame.getCommand() != MyFrameDecEnum::CODATAPULSE)
            break;
        m_module->decodeStatus(frame.getData());
        refreshData();
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "kipo01form Warning no treatment expected here (476)")
            << "Warning no treatment expected here";
        break;
    }
}

void kipo01form::refreshData()
{
    const QList<QLabel*> partial = {ui->labelPartialCounter1, ui->labelPartialCounter2, ui->labelPartialCounter3};
    const QList<QLabel*> absolute = {ui->labelAbsoluteCounter1, ui->labelAbsoluteCounter2,
                                     ui->labelAbsoluteCounter3};
    for (int row = 0; row < 3; ++row) {
        const auto* input = dynamic_cast<const QPulseIo*>(m_module->getIo(row));
        if (!input)
            continue;
        partial[row]->setText(input->getFullDataDescriptionValue(MyZvEnum::CounterPartial));
        absolute[row]->setText(input->getFullDataDescriptionValue(MyZvEnum::CounterAbsolute));
    }
}

void kipo01form::on_pushButtonRead_clicked()
{
    linkTaskManager();
    m_step = StepHello;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}
