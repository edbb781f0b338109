/*
 * Keeps one camera's settings, reading and writing user name, password, host, port and protocol
 * straight in a single QUrl, so that no second copy of these parts can drift from it. The name is
 * shared with another object: a change travels on to the parent camera I/O, which may call back. A
 * static check turns raw video type numbers into enum values.
 */
#include "core/objects/qcameraobj.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qcamio.h"

#include <QRegularExpression>

QCameraObj::QCameraObj() = default;

QCameraObj::~QCameraObj() = default;

void QCameraObj::setName(const QString& name)
{
    // Stored before the parent is told, so a call coming back from the I/O already finds the new
    // name here.
    m_name = name;
    // The camera I/O passes a new name back only when it differs, so the two
    // renames stop after one round.
    if (m_parentIo && m_parentIo->getIoName() != name)
        m_parentIo->setIoName(name);
}

QCameraObj::VideoType QCameraObj::validateVideoType(int value)
{
    switch (value) {
    case VideoTypeLegacyDoorStation:
    case VideoTypeLegacyIpCamera:
    case VideoTypeIpCamera:
    case VideoTypeDoorStation:
        return VideoType(value);
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qcameraobj Variable type not handled, set")
            << "Variable type not handled, set to default";
        // An unknown number ends up as the type a new camera starts with.
        return VideoTypeIpCamera;
    }
}

QString QCameraObj::getUser() const
{
    return m_url.userName(QUrl::FullyDecoded);
}

void QCameraObj::setUser(const QString& user)
{
    m_url.setUserName(user, QUrl::DecodedMode);
}

QString QCameraObj::getPassword() const
{
    return m_url.password(QUrl::FullyDecoded);
}

void QCameraObj::setPassword(const QString& password)
{
    m_url.setPassword(password, QUrl::DecodedMode);
}

QHostAddress QCameraObj::getIpAdr() const
{
    // A host name reads back as an invalid address.
    return QHostAddress(m_url.host(QUrl::FullyDecoded));
}

void QCameraObj::setIpAdr(const QHostAddress& address)
{
    m_url.setHost(address.toString(), QUrl::DecodedMode);
}

int QCameraObj::getPort() const
{
    // QUrl gives -1 when the address names no port.
    return m_url.port();
}

void QCameraObj::setPort(const quint16& port)
{
    m_url.setPort(port);
}

QString QCameraObj::getProtocol() const
{
    return m_url.scheme() + QStringLiteral("://");
}

void QCameraObj::setProtocol(const QString& protocol)
{
    // "rtsp", "rtsp://" and a whole address all give the same scheme.
    static const QRegularExpression tail(QStringLiteral(":\\/\\/.*"));
    QString scheme = protocol;
    scheme.remove(tail);
    m_url.setScheme(scheme);
}

QDebug operator<<(QDebug debug, const QCameraObj& camera)
{
    // Puts the caller's spacing back on return, since nospace() below changes the stream's own
    // setting.
    QDebugStateSaver saver(debug);
    debug.nospace() << "QCameraObj(" << camera.getName() << ", "
                    << camera.getUrl().toString(QUrl::RemoveUserInfo) << ", type " << int(camera.getDeviceType())
                    << ", offset " << camera.zv2_getOffset() << ')';
    return debug;
}
