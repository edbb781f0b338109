#include "core/modbus/mymodbustcpmanager.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QModbusReply>
#include <QModbusTcpClient>
#include <QTimer>

MyModBusTcpManager::MyModBusTcpManager() : QObject(nullptr)
{
    qRegisterMetaType<QModbusDevice::State>("QModbusDevice::State");
    qRegisterMetaType<QModbusReply*>("QModbusReply*");
}

MyModBusTcpManager::~MyModBusTcpManager()
{
    if (m_device) {
        // Closing fails the pending replies and changes the state: nobody
        // hears of it while the manager goes.
        disconnect(m_device, nullptr, this, nullptr);
        const QList<QModbusReply*> replies = m_device->findChildren<QModbusReply*>();
        for (QModbusReply* reply : replies)
            disconnect(reply, nullptr, this, nullptr);
        m_device->disconnectDevice();
        delete m_device;
    }
}

bool MyModBusTcpManager::connectModBusDevice(const QUrl& url)
{
    if (m_device) {
        m_device->disconnectDevice();
        // Later, not now: this may run inside one of the old device's signals.
        disconnect(m_device, nullptr, this, nullptr);
        m_device->deleteLater();
        m_device = nullptr;
    }
    m_url = url;
    auto* client = new QModbusTcpClient();
    m_device = client;
    m_device->setConnectionParameter(QModbusDevice::NetworkPortParameter, url.port(DefaultPort));
    m_device->setConnectionParameter(QModbusDevice::NetworkAddressParameter, url.host(QUrl::FullyDecoded));
    client->setTimeout(m_timeoutMs);
    client->setNumberOfRetries(RequestRetries);
    connect(m_device, &QModbusDevice::stateChanged, this, &MyModBusTcpManager::cb_ModBusStateChange);
    connect(m_device, &QModbusDevice::errorOccurred, this, &MyModBusTcpManager::cb_connectionError);
    return m_device->connectDevice();
}

void MyModBusTcpManager::disConnectModBusDevice()
{
    if (!m_device)
        return;
    disconnect(m_device, &QModbusDevice::stateChanged, this, &MyModBusTcpManager::cb_ModBusStateChange);
    disconnect(m_device, &QModbusDevice::errorOccurred, this, &MyModBusTcpManager::cb_connectionError);
    m_device->disconnectDevice();
}

bool MyModBusTcpManager::isConnected() const
{
    return m_device && m_device->state() == QModbusDevice::ConnectedState;
}

void MyModBusTcpManager::readModBusRequest(QModbusDataUnit::RegisterType type, int serverAddress, int startAddress,
                                           int count)
{
    if (!m_device)
        return;
    const QModbusDataUnit unit(type, startAddress, quint16(count));
    sendRequest(client()->sendReadRequest(unit, serverAddress));
}

void MyModBusTcpManager::readHoldingRegisterRequest(int serverAddress, int startAddress, int count)
{
    readModBusRequest(QModbusDataUnit::HoldingRegisters, serverAddress, startAddress, count);
}

void MyModBusTcpManager::readInputRegisterRequest(int serverAddress, int startAddress, int count)
{
    readModBusRequest(QModbusDataUnit::InputRegisters, serverAddress, startAddress, count);
}

void MyModBusTcpManager::readCoilRequest(int serverAddress, int startAddress, int count)
{
    readModBusRequest(QModbusDataUnit::Coils, serverAddress, startAddress, count);
}

void MyModBusTcpManager::readDiscreteInputRequest(int serverAddress, int startAddress, int count)
{
    readModBusRequest(QModbusDataUnit::DiscreteInputs, serverAddress, startAddress, count);
}

void MyModBusTcpManager::writeHoldingRegisterRequest(int serverAddress, int startAddress,
                                                     QVector<unsigned short> values)
{
    writeThenRead(QModbusDataUnit(QModbusDataUnit::HoldingRegisters, startAddress, values), serverAddress);
}

void MyModBusTcpManager::writeDiscreteInputRegisterRequest(int serverAddress, int startAddress,
                                                           QVector<unsigned short> values)
{
    writeThenRead(QModbusDataUnit(QModbusDataUnit::DiscreteInputs, startAddress, values), serverAddress);
}

void MyModBusTcpManager::writecoilRegisterRequest(int serverAddress, int startAddress, int count, QBitArray bits)
{
    const quint16 coils = quint16(count);
    QModbusDataUnit unit(QModbusDataUnit::Coils, startAddress, coils);
    for (int i = 0; i < coils; ++i)
        unit.setValue(i, i < bits.size() && bits.testBit(i) ? 1 : 0);
    writeThenRead(unit, serverAddress);
}

void MyModBusTcpManager::writeThenRead(const QModbusDataUnit& unit, int serverAddress)
{
    if (!m_device)
        return;
    sendRequest(client()->sendWriteRequest(unit, serverAddress));
    readModBusRequest(unit.registerType(), serverAddress, unit.startAddress(), int(unit.valueCount()));
}

QModbusClient* MyModBusTcpManager::client() const
{
    // Always the client connectModBusDevice made.
    return static_cast<QModbusClient*>(m_device);
}

void MyModBusTcpManager::sendRequest(QModbusReply* reply)
{
    if (!reply) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mymodbustcpmanager Read Error") << "Read Error:" << m_device->errorString();
        return;
    }
    // A broadcast or a request refused at once: nobody waits for it.
    if (reply->isFinished()) {
        delete reply;
        return;
    }
    connect(reply, &QModbusReply::finished, this, &MyModBusTcpManager::cb_readReady);
    // Freed with the reply, so it never fires for a finished one.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply] {
        if (!reply->isFinished())
            reply->setError(QModbusDevice::TimeoutError, tr("Request timeout."));
    });
    deadline->start(m_timeoutMs * RequestTries);
}

void MyModBusTcpManager::cb_readReady()
{
    auto* reply = qobject_cast<QModbusReply*>(sender());
    if (!reply)
        return;
    // Once only: a reply ended by its deadline may still be finished by the
    // framework before it is freed.
    disconnect(reply, nullptr, this, nullptr);
    emit modBusUpdate(reply);
    reply->deleteLater();
}

void MyModBusTcpManager::cb_ModBusStateChange(QModbusDevice::State state)
{
    if (!m_url.isValid()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbustcpmanager invalid url") << "invalid url";
        return;
    }
    const QString url = m_url.toString();
    QString message;
    switch (state) {
    case QModbusDevice::UnconnectedState:
        message = tr("disconnect from %1").arg(url);
        break;
    case QModbusDevice::ConnectingState:
        message = tr("connecting on %1 ...").arg(url);
        break;
    case QModbusDevice::ConnectedState:
        message = tr("connected on %1").arg(url);
        break;
    case QModbusDevice::ClosingState:
        message = tr("disconnecting from %1 ...").arg(url);
        break;
    }
    emit connectStateChanged(isConnected(), state, message);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mymodbustcpmanager line 184") << state;
}

void MyModBusTcpManager::cb_connectionError(QModbusDevice::Error error)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mymodbustcpmanager line 189") << error;
    // Nothing to report about a device nobody can name, as for a state.
    if (!m_url.isValid()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbustcpmanager invalid url") << "invalid url";
        return;
    }
    if (m_device)
        emit connectStateChanged(isConnected(), m_device->state(), m_device->errorString());
}
