/*
 * Shows the serial line settings of a slave in four combo boxes and builds a new serial record
 * from them on save. Data bits, parity and stop bits travel as enumeration values held in the item
 * data, while the baud rate travels as the text of its box. Loading first rebuilds the three
 * enumeration lists and then selects the stored values, so the fill methods have to run before the
 * setters. The slave id goes through its own setter and getter and is not part of the record saved
 * here.
 */
#include "app/modbus/mymodbuscomserialwidget.h"

#include "ui_mymodbuscomserialwidget.h"

#include "app/modbus/myserialstoredchoice.h"
#include "core/modbus/mymodbuscomconfigitem.h"

#include <QVariant>

namespace mymodbuscomserialwidget {

using Serial = MyModbusSlaveSerialConfigItem;

// A value the list does not offer is shown and kept as stored.
template<typename Enum> void selectData(QComboBox* box, Enum value)
{
    // The value is passed twice: as the item data that currentData() reads back later, and as a
    // plain number for the helper. The stop bits go through here; data bits and parity have
    // helpers of their own.
    MySerialStoredChoice::selectNumber(*box, QVariant::fromValue(value), int(value));
}

// The value of the current item; the fallback when the box has none.
template<typename Enum> Enum currentData(const QComboBox* box, Enum fallback)
{
    // A box without a current item returns an invalid QVariant, which converts to nothing, so the
    // caller's fallback is returned instead of a zero cast to the enumeration.
    const QVariant data = box->currentData();
    return data.canConvert<Enum>() ? data.value<Enum>() : fallback;
}

} // namespace mymodbuscomserialwidget

MyModbusComSerialWidget::MyModbusComSerialWidget(QWidget* parent)
    : MyBaseModbusComWidget(parent)
    , ui(new Ui::MyModbusComSerialWidget)
{
    ui->setupUi(this);
    // The lists are filled here as well as in loadComConfig(), so the boxes offer their values
    // even when no serial record is loaded.
    fillComboData();
    fillComboParity();
    fillComboStop();
}

MyModbusComSerialWidget::~MyModbusComSerialWidget()
{
    // Frees just the struct of pointers; the boxes themselves are children of this widget and go
    // with it.
    delete ui;
}

void MyModbusComSerialWidget::fillComboData()
{
    using mymodbuscomserialwidget::Serial;
    ui->comboBoxData->clear();
    ui->comboBoxData->addItem(QStringLiteral("7 bits"), QVariant::fromValue(Serial::Data7Bits));
    ui->comboBoxData->addItem(QStringLiteral("8 bits"), QVariant::fromValue(Serial::Data8Bits));
}

void MyModbusComSerialWidget::fillComboParity()
{
    using mymodbuscomserialwidget::Serial;
    ui->comboBoxParity->clear();
    ui->comboBoxParity->addItem(QStringLiteral("None"), QVariant::fromValue(Serial::ParityNone));
    ui->comboBoxParity->addItem(QStringLiteral("Odd"), QVariant::fromValue(Serial::ParityOdd));
    ui->comboBoxParity->addItem(QStringLiteral("Even"), QVariant::fromValue(Serial::ParityEven));
}

void MyModbusComSerialWidget::fillComboStop()
{
    using mymodbuscomserialwidget::Serial;
    ui->comboBoxStop->clear();
    ui->comboBoxStop->addItem(QStringLiteral("1 bit"), QVariant::fromValue(Serial::Stop1Bit));
    ui->comboBoxStop->addItem(QStringLiteral("1.5 bits"), QVariant::fromValue(Serial::Stop15Bits));
    ui->comboBoxStop->addItem(QStringLiteral("2 bits"), QVariant::fromValue(Serial::Stop2Bits));
}

void MyModbusComSerialWidget::setSlaveId(quint8 const& slaveId)
{
    ui->spinBoxSlaveId->setValue(slaveId);
}

void MyModbusComSerialWidget::setReadOnly(bool readOnly)
{
    ui->comboBoxBaudeRate->setEnabled(!readOnly);
    ui->comboBoxData->setEnabled(!readOnly);
    ui->comboBoxParity->setEnabled(!readOnly);
    ui->comboBoxStop->setEnabled(!readOnly);
}

quint8 MyModbusComSerialWidget::getSlaveId() const
{
    return quint8(ui->spinBoxSlaveId->value());
}

bool MyModbusComSerialWidget::getReadOnly() const
{
    return !isEnabled();
}

void MyModbusComSerialWidget::loadComConfig(MyModbusComConfigItem const& config)
{
    if (config.getConnectionType() != MyModbusComConfigItem::ConnectionSerial)
        return;
    const MyModbusSlaveSerialConfigItem& serial = config.getComSerialConfig();
    // The lists lose what an earlier record added to them.
    fillComboData();
    fillComboParity();
    fillComboStop();
    // Selecting comes after the refills, because clearing a box drops its current item. The baud
    // rate box is not refilled, so a rate added for an earlier record stays in its list.
    setBaudRate(serial.getBaudRate());
    setDataBits(serial.getDataBits());
    setParity(serial.getParityBits());
    setStopBits(serial.getStopBits());
}

void MyModbusComSerialWidget::saveComConfig(MyModbusComConfigItem& config) const
{
    // Starts from a default record and sets the four line settings from the boxes. Disabled boxes
    // are read too, so a read-only widget gives back what it was loaded with.
    MyModbusSlaveSerialConfigItem serial;
    serial.setBaudRate(getBaudRate());
    serial.setDataBits(getDataBits());
    serial.setParityBits(getParity());
    serial.setStopBits(getStopBits());
    config.setComConfig(serial);
}

void MyModbusComSerialWidget::setBaudRate(unsigned int const& baudRate)
{
    MySerialStoredChoice::selectBaudRate(*ui->comboBoxBaudeRate, baudRate);
}

unsigned int MyModbusComSerialWidget::getBaudRate() const
{
    // The text is the value: "9600" gives 9600, and text that is no number gives 0.
    return ui->comboBoxBaudeRate->currentText().toUInt();
}

void MyModbusComSerialWidget::setDataBits(MyModbusSlaveSerialConfigItem::DataBits const& bits)
{
    MySerialStoredChoice::selectDataBits(*ui->comboBoxData, QVariant::fromValue(bits), bits);
}

void MyModbusComSerialWidget::setParity(MyModbusSlaveSerialConfigItem::ParityBits const& parity)
{
    MySerialStoredChoice::selectParity(*ui->comboBoxParity, QVariant::fromValue(parity), parity);
}

void MyModbusComSerialWidget::setStopBits(MyModbusSlaveSerialConfigItem::StopBits const& bits)
{
    mymodbuscomserialwidget::selectData(ui->comboBoxStop, bits);
}

MyModbusSlaveSerialConfigItem::DataBits MyModbusComSerialWidget::getDataBits() const
{
    // An empty box counts as 8 data bits; the two getters below fall back to no parity and 1 stop
    // bit.
    return mymodbuscomserialwidget::currentData(ui->comboBoxData, MyModbusSlaveSerialConfigItem::Data8Bits);
}

MyModbusSlaveSerialConfigItem::ParityBits MyModbusComSerialWidget::getParity() const
{
    return mymodbuscomserialwidget::currentData(ui->comboBoxParity, MyModbusSlaveSerialConfigItem::ParityNone);
}

MyModbusSlaveSerialConfigItem::StopBits MyModbusComSerialWidget::getStopBits() const
{
    return mymodbuscomserialwidget::currentData(ui->comboBoxStop, MyModbusSlaveSerialConfigItem::Stop1Bit);
}
