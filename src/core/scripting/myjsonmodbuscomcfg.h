#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// How a JSON device definition says its device is reached: a serial line or a
// TCP connection. Both kinds of settings are held; the connection type says
// which one is in force. The record accepts any value: which data bits, stop
// bits and parities the model can take is decided when it is translated.
class MyJsonModbusComCfg
{
public:
    enum ConnectionType : quint32 {
        ConnectionSerial = 0,
        ConnectionTcp = 1,
    };

    // The serial parities with the numbers of QSerialPort::Parity, which the
    // project does not link.
    enum Parity : qint32 {
        NoParity = 0,
        EvenParity = 2,
        OddParity = 3,
        SpaceParity = 4,
        MarkParity = 5,
    };

    MyJsonModbusComCfg() = default;

    void setHost(const QString& host) { m_host = host; }
    const QString& getHost() const { return m_host; }
    void setType(const ConnectionType& type) { m_type = type; }
    const ConnectionType& getType() const { return m_type; }
    void setParity(const Parity& parity) { m_parity = parity; }
    const Parity& getParity() const { return m_parity; }
    void setPort(const quint16& port) { m_port = port; }
    const quint16& getPort() const { return m_port; }
    void setBaudrate(const int& baudrate) { m_baudrate = baudrate; }
    const int& getBaudrate() const { return m_baudrate; }
    void setDataBits(const int& dataBits) { m_dataBits = dataBits; }
    const int& getDataBits() const { return m_dataBits; }
    void setStopBits(const int& stopBits) { m_stopBits = stopBits; }
    const int& getStopBits() const { return m_stopBits; }

private:
    QString m_host;
    ConnectionType m_type = ConnectionSerial;
    Parity m_parity = EvenParity;
    // Not the Modbus 502: a TCP definition always carries its own port.
    quint16 m_port = 65535;
    int m_baudrate = 19200;
    int m_dataBits = 8;
    int m_stopBits = 1;
};

Q_DECLARE_METATYPE(MyJsonModbusComCfg)
