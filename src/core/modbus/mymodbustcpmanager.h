#pragma once

#include <QBitArray>
#include <QModbusDataUnit>
#include <QModbusDevice>
#include <QObject>
#include <QUrl>
#include <QVector>

class QModbusClient;
class QModbusReply;

// A Modbus TCP client for one device given by a URL: reports the connection
// state with short texts, sends reads by register type and writes (each write
// followed by a read of the same data), and hands every finished reply to its
// owner through modBusUpdate, during which the owner reads it.
class MyModBusTcpManager : public QObject
{
    Q_OBJECT

public:
    // Every request: the framework's own timeout and retries.
    static constexpr int RequestTimeoutMs = 2000;
    static constexpr int RequestRetries = 2;
    static constexpr int RequestTries = RequestRetries + 1;
    // Taken when the URL gives no port: the Modbus TCP port.
    static constexpr int DefaultPort = 502;

    MyModBusTcpManager();
    ~MyModBusTcpManager() override;

    // Replaces the device by a new one for url and starts connecting.
    bool connectModBusDevice(const QUrl& url);
    // Closes the connection; the device object stays until the next connection.
    void disConnectModBusDevice();
    bool isConnected() const;
    // The framework's timeout for each try, for the next connection. A request
    // not finished after this times the tries ends failed whatever the peer
    // sends: the framework stops its own timer once a reply's header is in.
    void setRequestTimeout(int ms) { m_timeoutMs = ms; }
    int requestTimeout() const { return m_timeoutMs; }
    // The device of the last connection, for reading its settings; null before.
    const QModbusDevice* device() const { return m_device; }

    void readModBusRequest(QModbusDataUnit::RegisterType type, int serverAddress, int startAddress, int count);
    void readHoldingRegisterRequest(int serverAddress, int startAddress, int count);
    void readInputRegisterRequest(int serverAddress, int startAddress, int count);
    void readCoilRequest(int serverAddress, int startAddress, int count);
    void readDiscreteInputRequest(int serverAddress, int startAddress, int count);

    void writeHoldingRegisterRequest(int serverAddress, int startAddress, QVector<unsigned short> values);
    // Discrete inputs cannot be written: the write is refused and logged, the
    // read is sent all the same.
    void writeDiscreteInputRegisterRequest(int serverAddress, int startAddress, QVector<unsigned short> values);
    // Coil i takes bit i of bits; coils beyond the array are 0.
    void writecoilRegisterRequest(int serverAddress, int startAddress, int count, QBitArray bits);

signals:
    void modBusUpdate(QModbusReply* item);
    void connectStateChanged(bool connected, QModbusDevice::State state, QString message);

public slots:
    void cb_readReady();
    void cb_ModBusStateChange(QModbusDevice::State state);
    void cb_connectionError(QModbusDevice::Error error);

private:
    QModbusClient* client() const;
    void sendRequest(QModbusReply* reply);
    void writeThenRead(const QModbusDataUnit& unit, int serverAddress);

    QModbusDevice* m_device = nullptr;
    QUrl m_url;
    int m_timeoutMs = RequestTimeoutMs;
};
