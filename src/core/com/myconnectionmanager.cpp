#include "core/com/myconnectionmanager.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QMetaObject>

namespace {

const char* connectionManagerBoolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

MyConnectionManager::MyConnectionManager(QObject* parent)
    : QObject(parent)
    , m_session(new MyZvFtdi())
{
    connect(m_session, &MyZvFtdi::connectStateChanged, this,
            &MyConnectionManager::cb_xjervPort_connectStateChanged);
    connect(m_session, &MyZvFtdi::newFrame, this, &MyConnectionManager::newFrame);
}

MyConnectionManager::~MyConnectionManager()
{
    if (!m_session)
        return;
    // The session's last state change still reaches the receivers.
    if (m_session->isConnected() || m_session->getLinkMode() != MyZvFtdi::LinkNone)
        m_session->disconnectPort(QStringLiteral("INFO:CONNECTION MANAGER DESTROYED:INFO"));
    m_session->disconnect();
    m_session->deleteLater();
    m_session = nullptr;
}

const MyZvComDevice& MyConnectionManager::getComDevice() const
{
    return m_session->getComDevice();
}

bool MyConnectionManager::setComDevice(const MyZvComDevice& device)
{
    return m_session->setZvComDevice(device);
}

void MyConnectionManager::setComDeviceVersion(const QVersionNumber& version)
{
    m_session->setDeviceVersion(version);
}

void MyConnectionManager::setComDeviceSerial(const quint32& serial)
{
    m_session->setZvComDeviceSerial(serial);
}

bool MyConnectionManager::connectPort()
{
    return m_session->connectPort();
}

bool MyConnectionManager::connectPort(const MyZvComDevice& device)
{
    return m_session->connectPort(device);
}

void MyConnectionManager::disconnectPort(const QString& reason)
{
    m_session->disconnectPort(reason);
}

bool MyConnectionManager::isConnected() const
{
    return m_session->isConnected();
}

quint16 MyConnectionManager::getMaxFrameLength() const
{
    return m_session ? m_session->getMaxBufferLen() : 0;
}

MyZvFtdi::SessionState MyConnectionManager::getSessionState() const
{
    return m_session->getSessionState();
}

MyZvFtdi::SessionState MyConnectionManager::getSessionLastError() const
{
    return m_session->getLastError();
}

QString MyConnectionManager::getSessionLastMessage() const
{
    return m_session->getLastMessage();
}

QUrl MyConnectionManager::getUrl(bool withQuery) const
{
    return m_session->getUrl(withQuery);
}

quint64 MyConnectionManager::getReceivedCount() const
{
    return m_session ? m_session->getReceivedCount() : 0;
}

quint64 MyConnectionManager::getTakenCount() const
{
    // Items are numbered in arrival order and the queue holds the newest.
    return m_session ? m_session->getReceivedCount() - quint64(m_session->countFrame()) : 0;
}

bool MyConnectionManager::hasInputWaiting() const
{
    return m_session && m_session->hasInputWaiting();
}

int MyConnectionManager::sendFrame(QByteArray frame)
{
    const bool connected = m_session->isConnected();
    const MyZvFtdi::SessionState state = m_session->getSessionState();
    if (!connected || state != MyZvFtdi::SessionOpened) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myconnectionmanager Error while sending data Com").noquote()
            << "Error while sending data. Com port not ready" << connectionManagerBoolText(connected)
            << MyZvFtdi::getSessionStateName(state);
        return -1;
    }
    if (frame.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myconnectionmanager There is no data to")
            << "There is no data to send. Abort.";
        return -1;
    }
    return int(m_session->send(frame));
}

void MyConnectionManager::cb_xjervPort_connectStateChanged(bool connected, MyZvFtdi::SessionState state,
                                                           QString message)
{
    qDebug().noquote() << "CMANAGER" << "Connect :" << connectionManagerBoolText(connected)
                       << MyZvFtdi::getSessionStateName(state) << message;
    if (signalsBlocked()) {
        qDebug() << "CMANAGER" << "ENABLE SIG AGAIN";
        blockSignals(false);
    }
    emit connectStateChanged(connected, state, message);
    if (state == MyZvFtdi::SessionClosed && m_session
        && m_session->getLastError() == MyZvFtdi::SessionBadPsw) {
        qDebug() << "Creds wanted";
        // After every receiver of the state change has run.
        QMetaObject::invokeMethod(this, &MyConnectionManager::credentialsRequired, Qt::QueuedConnection);
    }
}
