#include "app/modbus/ramq02form.h"

#include "ui_ramq02form.h"

#include "app/modbus/mymodbusmodulelistwidget.h"
#include "app/modbus/myserialstoredchoice.h"
#include "core/modules/bus/myramq02module.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QPushButton>

namespace ramq02form {

using Serial = MyModbusSlaveSerialConfigItem;

// Polling periods offered, in units of 10 ms.
constexpr int PollingPeriods[] = {10, 20, 50, 100};
// Stored periods at or below this are raised to the shortest one offered.
constexpr int ShortestPeriodFloor = 9;

} // namespace ramq02form

Ramq02Form::Ramq02Form(QWidget* parent, MyTreatComPc& taskManager, MyRamq02Module* module)
    : QDialog(parent)
    , ui(new Ui::Ramq02Form)
    , m_module(module)
    , m_taskManager(taskManager)
{
    using namespace ramq02form;
    ui->setupUi(this);
    if (!m_module) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), tr("Invalid module."),
                                         MyUserQuestion::Ok);
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    setWindowTitle(m_module->getModuleName());
    fillComboParity();
    fillComboStop();
    ui->gbModuleInfo->setName(m_module->getModuleName());
    ui->gbModuleInfo->setVersion(m_module->getVersion());
    ui->gbModuleInfo->setAddress(m_module->getAbsoluteAdr());
    ui->gbModuleInfo->setParent(m_module->getParentModule().first);

    // A rate, parity or stop setting the combos do not offer is shown and
    // kept as stored.
    const Serial& serial = m_module->getParamConst().getSerialCfgConst();
    MySerialStoredChoice::selectBaudRate(*ui->comboBoxBaudeRate, serial.getBaudRate());
    MySerialStoredChoice::selectParity(*ui->comboBoxParity, int(serial.getParityBits()), serial.getParityBits());
    MySerialStoredChoice::selectNumber(*ui->comboBoxStop, int(serial.getStopBits()), int(serial.getStopBits()));

    const int period = m_module->getParamConst().getPollingPeriod10msConst();
    for (const int value : PollingPeriods) {
        ui->comboBoxPollSpeed->addItem(tr("%1 ms").arg(value * 10), value);
        if (value == period)
            ui->comboBoxPollSpeed->setCurrentIndex(ui->comboBoxPollSpeed->count() - 1);
    }
    if (ui->comboBoxPollSpeed->findData(period) < 0)
        ui->comboBoxPollSpeed->setCurrentIndex(0);

    m_comCfg.setComConfig(serial);
    QList<QBaseModule*> slaves;
    for (QBaseModule* child : m_module->getChildModules())
        slaves.append(child);
    m_mbModListWidget = new MyModbusModuleListWidget(this, m_module, m_comCfg, slaves, m_taskManager);
    ui->grpModules->layout()->addWidget(m_mbModListWidget);

    connect(m_mbModListWidget, &MyModbusModuleListWidget::duplicateState, this,
            &Ramq02Form::cb_mbModListWidget_duplicateState);
    connect(ui->comboBoxBaudeRate, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Ramq02Form::cb_comboBoxBaudeRate_currentIndexChanged);
    connect(ui->comboBoxParity, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Ramq02Form::cb_comboBoxParity_currentIndexChanged);
    connect(ui->comboBoxStop, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Ramq02Form::cb_comboBoxStop_currentIndexChanged);
    // The list reported its duplicates before the connection existed.
    cb_mbModListWidget_duplicateState(m_mbModListWidget->hasDuplicate());
}

Ramq02Form::~Ramq02Form()
{
    if (m_mbModListWidget) {
        disconnect(m_mbModListWidget, nullptr, this, nullptr);
        m_mbModListWidget->deleteLater();
    }
    delete ui;
}

void Ramq02Form::fillComboParity()
{
    using ramq02form::Serial;
    ui->comboBoxParity->clear();
    ui->comboBoxParity->addItem(QStringLiteral("None"), int(Serial::ParityNone));
    ui->comboBoxParity->addItem(QStringLiteral("Odd"), int(Serial::ParityOdd));
    ui->comboBoxParity->addItem(QStringLiteral("Even"), int(Serial::ParityEven));
}

void Ramq02Form::fillComboStop()
{
    using ramq02form::Serial;
    ui->comboBoxStop->clear();
    ui->comboBoxStop->addItem(QStringLiteral("1 bit"), int(Serial::Stop1Bit));
    ui->comboBoxStop->addItem(QStringLiteral("1.5 bits"), int(Serial::Stop15Bits));
    ui->comboBoxStop->addItem(QStringLiteral("2 bits"), int(Serial::Stop2Bits));
}

MyModbusSlaveSerialConfigItem Ramq02Form::getNewSerialCfg() const
{
    using ramq02form::Serial;
    // The data bits have no combo: they stay as stored.
    Serial serial = m_module ? m_module->getParamConst().getSerialCfgConst() : Serial();
    serial.setBaudRate(ui->comboBoxBaudeRate->currentText().toUInt());
    serial.setStopBits(Serial::StopBits(ui->comboBoxStop->currentData().toInt()));
    serial.setParityBits(Serial::ParityBits(ui->comboBoxParity->currentData().toInt()));
    return serial;
}

void Ramq02Form::applySerial(const MyModbusSlaveSerialConfigItem& serial)
{
    m_comCfg.setComConfig(serial);
    m_mbModListWidget->updateDefComCfg(m_comCfg);
}

void Ramq02Form::cb_comboBoxBaudeRate_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    if (!m_mbModListWidget)
        return;
    MyModbusSlaveSerialConfigItem serial = m_comCfg.getComSerialConfig();
    serial.setBaudRate(ui->comboBoxBaudeRate->currentText().toUInt());
    applySerial(serial);
}

void Ramq02Form::cb_comboBoxParity_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    if (!m_mbModListWidget)
        return;
    MyModbusSlaveSerialConfigItem serial = m_comCfg.getComSerialConfig();
    serial.setParityBits(MyModbusSlaveSerialConfigItem::ParityBits(ui->comboBoxParity->currentData().toInt()));
    applySerial(serial);
}

void Ramq02Form::cb_comboBoxStop_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    if (!m_mbModListWidget)
        return;
    MyModbusSlaveSerialConfigItem serial = m_comCfg.getComSerialConfig();
    serial.setStopBits(MyModbusSlaveSerialConfigItem::StopBits(ui->comboBoxStop->currentData().toInt()));
    applySerial(serial);
}

void Ramq02Form::cb_mbModListWidget_duplicateState(bool state)
{
    if (QPushButton* ok = ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok))
        ok->setEnabled(!state);
}

void Ramq02Form::on_buttonBoxOkCancel_accepted()
{
    if (!m_module || !m_mbModListWidget) {
        QDialog::reject();
        return;
    }
    m_module->setModuleName(ui->gbModuleInfo->getName());
    m_module->getParam().setSerialCfg(getNewSerialCfg());
    const int period = ui->comboBoxPollSpeed->currentData().toInt();
    m_module->getParam().setPollingPeriod10ms(
        quint16(period <= ramq02form::ShortestPeriodFloor ? ramq02form::PollingPeriods[0] : period));
    m_mbModListWidget->accept();
    QDialog::accept();
}

void Ramq02Form::on_buttonBoxOkCancel_rejected()
{
    reject();
}

void Ramq02Form::reject()
{
    if (m_mbModListWidget)
        m_mbModListWidget->reject();
    QDialog::reject();
}
