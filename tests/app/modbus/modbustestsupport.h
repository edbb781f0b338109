/*
 * Finds child widgets by object name and builds link settings records from serial line values or
 * from a TCP address and port. Each record builder fills the settings item for its link type
 * first, then hands it to the common record and returns that.
 */
#pragma once

#include "core/modbus/mymodbuscomconfigitem.h"

#include <QDebug>
#include <QHostAddress>
#include <QWidget>

// What the Modbus window tests share: widgets by object name and the link
// settings records they load.
namespace ModbusTestSupport {

template<typename T> T* child(QWidget& widget, const char* name)
{
    // The search covers descendants at any depth and needs type T as well as the name to match. A
    // widget of another class therefore gives the warning and a null result too.
    T* found = widget.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

inline MyModbusComConfigItem serialRecord(quint32 baud, MyModbusSlaveSerialConfigItem::DataBits data,
                                          MyModbusSlaveSerialConfigItem::ParityBits parity,
                                          MyModbusSlaveSerialConfigItem::StopBits stop)
{
    MyModbusSlaveSerialConfigItem serial;
    serial.setBaudRate(baud);
    serial.setDataBits(data);
    serial.setParityBits(parity);
    serial.setStopBits(stop);
    MyModbusComConfigItem record;
    record.setComConfig(serial);
    return record;
}

inline MyModbusComConfigItem tcpRecord(const QHostAddress& address, quint16 port = 502)
{
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setIp(address);
    tcp.setPort(port);
    MyModbusComConfigItem record;
    record.setComConfig(tcp);
    return record;
}

} // namespace ModbusTestSupport
