#pragma once

#include <QDebug>
#include <QHostAddress>
#include <QString>
#include <QUrl>

class QCamIo;

// Settings of one video camera: the stream or picture URL (user name and
// password live inside it), its name, the kind of device and its place in the
// master's camera table. A door-station camera belongs to a camera I/O, which
// holds it by value and is its parent I/O; the project's IP cameras have none.
class QCameraObj
{
public:
    // Kind of video device. 0 and 1 come from older camera tables: 0 holds
    // only a password in its URL and is treated like a door station, 1 keeps
    // the URL in parts and is treated like an IP camera.
    enum VideoType : qint32 {
        VideoTypeLegacyDoorStation = 0,
        VideoTypeLegacyIpCamera = 1,
        VideoTypeIpCamera = 2,
        VideoTypeDoorStation = 3,
    };

    QCameraObj();
    // Member-wise, the parent I/O included: a camera I/O that takes a copy
    // makes itself the copy's parent afterwards.
    QCameraObj(const QCameraObj& other) = default;
    QCameraObj& operator=(const QCameraObj& other) = default;
    virtual ~QCameraObj();

    bool getDhcpEnable() const { return m_dhcpEnable; }
    void setDhcpEnable(bool enable) { m_dhcpEnable = enable; }

    QUrl getUrl() const { return m_url; }
    void setUrl(const QUrl& url) { m_url = url; }

    bool getStillJpeg() const { return m_stillJpeg; }
    void setStillJpeg(bool still) { m_stillJpeg = still; }

    QCamIo* getParentIo() const { return m_parentIo; }
    void setParentIo(QCamIo* io) { m_parentIo = io; }

    QString getName() const { return m_name; }
    void setName(const QString& name);

    QString getPath() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    QString getQuery() const { return m_query; }
    void setQuery(const QString& query) { m_query = query; }

    VideoType getDeviceType() const { return m_deviceType; }
    void setDeviceType(const VideoType& type) { m_deviceType = type; }
    static VideoType validateVideoType(int value);

    int zv2_getOffset() const { return m_offset; }
    void zv2_setOffset(int offset) { m_offset = offset; }

    // Parts of the URL; the texts given are taken as decoded text.
    QString getUser() const;
    void setUser(const QString& user);
    QString getPassword() const;
    void setPassword(const QString& password);
    QHostAddress getIpAdr() const;
    void setIpAdr(const QHostAddress& address);
    int getPort() const;
    void setPort(const quint16& port);
    QString getProtocol() const;
    void setProtocol(const QString& protocol);

private:
    bool m_dhcpEnable = false;
    QUrl m_url;
    bool m_stillJpeg = false;
    QCamIo* m_parentIo = nullptr;
    QString m_name;
    QString m_path;
    QString m_query;
    VideoType m_deviceType = VideoTypeIpCamera;
    int m_offset = 0;
};

// Never shows the URL's user name or password.
QDebug operator<<(QDebug debug, const QCameraObj& camera);
