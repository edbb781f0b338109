// IP cameras in the master table 54 "Camera List".

#include "core/foundation/mylogrepeats.h"
#include "core/objects/qcameraobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "core/project/qobxtools.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QtDebug>
#include <QtEndian>

#include <cstring>

namespace {

constexpr int CameraNameFieldSysobj = 64;
// The reader takes one byte less than the name field's 64, so the field's last byte never becomes
// part of a name.
constexpr int CameraNameReadSysobj = 63;
// Marks a record without a port: the URL is then built without its ":port" part, so 65535 cannot
// be read back as a real port.
constexpr quint16 CameraNoPortSysobj = 0xFFFF;

// Reading uses this to choose which form of URL to build, writing to decide whether a camera gets
// a record at all.
bool isStreamCameraType(QCameraObj::VideoType type)
{
    return type == QCameraObj::VideoTypeLegacyIpCamera || type == QCameraObj::VideoTypeIpCamera;
}

// Texts of the record, read with the codec the writer stores them with.
QString cameraText(const char* field, int size, const QTextCodec* codec)
{
    return QObxTools::getQStringFromText(field, size, codec);
}

// User and password go into the URL text percent-encoded, so an "@", ":" or
// "/" of theirs cannot move the host or leak into the path.
QString cameraUserInfoPart(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

// Numbers wider than a byte are little-endian in the record. The table offset is not set here: the
// caller knows the record's position and sets it.
bool MyObxFileTablesFiller56::fillObject(QCameraObj& camera, const MyObxFileTables56::SCameraV2& record,
                                         const QTextCodec* codec)
{
    camera.setDhcpEnable(record.dhcp != 0);
    const QCameraObj::VideoType type = QCameraObj::validateVideoType(record.deviceType);
    camera.setDeviceType(type);
    const QString password = cameraText(record.password, int(sizeof(record.password)), codec);
    // Of the address fields, only the password is read for such a camera. It goes into an
    // otherwise empty URL as plain text, since setPassword does the encoding itself. Still JPEG is
    // switched off whatever the record says.
    if (!isStreamCameraType(type)) {
        QUrl url;
        url.setPassword(password);
        camera.setUrl(url);
        camera.setStillJpeg(false);
    } else {
        QString scheme = cameraText(record.scheme, int(sizeof(record.scheme)), codec);
        if (!scheme.endsWith(QLatin1String("://")))
            scheme += QLatin1String("://");
        // QHostAddress expects the number in the processor's byte order, hence the conversion
        // before it.
        const QString host = QHostAddress(qFromLittleEndian<quint32>(record.ipv4)).toString();
        const QString path = cameraText(record.path, int(sizeof(record.path)), codec);
        // A path "live" and a path "/live" both end up as "/live", and an empty path as "/".
        const QString separator = path.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
        const QString user = cameraUserInfoPart(cameraText(record.user, int(sizeof(record.user)), codec));
        const quint16 port = qFromLittleEndian<quint16>(record.port);
        QString text;
        // All texts go in through one arg() call. Encoded parts can hold sequences such as "%40",
        // which a chain of arg() calls could take for place markers and fill with the next text.
        if (port == CameraNoPortSysobj)
            text = QStringLiteral("%1%2:%3@%4%5%6").arg(scheme, user, cameraUserInfoPart(password), host, separator, path);
        else
            text = QStringLiteral("%1%2:%3@%4:%5%6%7")
                       .arg(scheme, user, cameraUserInfoPart(password), host, QString::number(port), separator,
                            path);
        // The path goes in as stored, unlike user and password; tolerant parsing lets QUrl repair
        // slips such as a lone percent sign in it.
        const QUrl url(text, QUrl::TolerantMode);
        // An invalid URL has no text of its own to show: the log gets the
        // pieces without user and password.
        if (!url.isValid())
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilecameras Invalid stream URL").noquote()
                << "Invalid stream URL"
                << scheme + host + (port == CameraNoPortSysobj ? QString() : QLatin1Char(':') + QString::number(port))
                    + separator + path;
        camera.setUrl(url);
        camera.setStillJpeg(record.stillJpeg != 0);
    }
    camera.setName(QObxTools::getQStringFromText(record.name, CameraNameReadSysobj, codec));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SCameraV2& record, const QCameraObj& camera,
                                        const QTextCodec* codec)
{
    // Clearing first leaves zero in whatever the lines below do not write, so no bytes of the
    // record's earlier content reach the file.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.stillJpeg = camera.getStillJpeg() ? 1 : 0;
    record.dhcp = camera.getDhcpEnable() ? 1 : 0;
    record.deviceType = quint8(camera.getDeviceType());
    MyObxFileTables56::setCameraUrl(record, camera.getUrl(), codec);
    QObxTools::setTextFromQstring(camera.getName(), record.name, CameraNameFieldSysobj, codec);
    return true;
}

// Reads the table in order. An unreadable or free slot is passed over and does not fail the
// import; the result is true either way.
bool MyObxFileReader::CreateCameraObjects()
{
    const QTextCodec* codec = m_tables.getMainCodec();
    const int count = m_tables.GetTableCount(MyObxFileTables56::TableCameraList);
    for (int i = 0; i < count; ++i) {
        const auto* record = static_cast<const MyObxFileTables56::SCameraV2*>(
            m_tables.getItemInObx(MyObxFileTables56::TableCameraList, quint16(i)));
        if (!record) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilecameras ERROR: Struct cameralist NULL")
                << " ERROR: Struct cameralist NULL";
            continue;
        }
        // A slot counts as a camera only with the used flag set and a type other than 0. The
        // stored type is tested here, before validateVideoType can map it to something else.
        if (record->deviceType == 0 || !record->used)
            continue;
        auto* camera = new QCameraObj();
        MyObxFileTablesFiller56::fillObject(*camera, *record, codec);
        // The offset is the slot's index, not the camera's place in the list: with slot 2 free,
        // the camera of slot 3 still gets 3.
        camera->zv2_setOffset(i);
        m_project.getCameraList().append(camera);
    }
    return true;
}

// Gives each camera in the list the offset of its new record, or 0 when it has none, so offsets
// from reading or an earlier save do not survive.
bool MyObxFileWriter::createCameraList(const QTextCodec* codec)
{
    for (QCameraObj* camera : m_project.getCameraList()) {
        if (!camera)
            continue;
        // The camera table keeps stream cameras only, and hosts as IPv4
        // numbers: say what this save cannot keep (no URL in the line: it may
        // carry a password).
        if (!isStreamCameraType(camera->getDeviceType())) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilecameras Camera %1 of video type %2 is").noquote()
                << QStringLiteral("Camera \"%1\" of video type %2 is not saved: the camera table "
                                  "keeps stream cameras only")
                       .arg(camera->getName())
                       .arg(int(camera->getDeviceType()));
            addSaveReport(myObxConversionInfo::ErrParameters, myObxConversionInfo::LevelWarning,
                          QCoreApplication::translate("MyObxFileWriter",
                                                      "The camera \"%1\" is not a stream camera: it has not been "
                                                      "saved, and the links to it are lost.")
                              .arg(camera->getName()),
                          0);
            // An offset of an earlier save would let links name another camera.
            camera->zv2_setOffset(0);
            continue;
        }
        const QString host = camera->getUrl().host();
        // An empty host raises no warning; a host name or an IPv6 address does. Unlike the case
        // above, the camera is still written.
        if (!host.isEmpty() && QHostAddress(host).protocol() != QAbstractSocket::IPv4Protocol) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilecameras Camera %1: the camera table").noquote()
                << QStringLiteral("Camera \"%1\": the camera table keeps IPv4 addresses only, its "
                                  "host is saved as 0.0.0.0")
                       .arg(camera->getName());
            addSaveReport(myObxConversionInfo::ErrParameters, myObxConversionInfo::LevelWarning,
                          QCoreApplication::translate("MyObxFileWriter",
                                                      "The camera \"%1\" has a host name: the file keeps IPv4 "
                                                      "addresses only, and its address has been saved as 0.0.0.0.")
                              .arg(camera->getName()),
                          0);
        }
        auto* record = static_cast<MyObxFileTables56::SCameraV2*>(
            qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableCameraList));
        MyObxFileTablesFiller56::fillTable(*record, *camera, codec);
        // The record is filled before it is added, because its offset is known only from this
        // call. A negative result means it was not added, and the camera then gets 0.
        const int offset = m_tables.AddInTable(MyObxFileTables56::TableCameraList, record, 0);
        camera->zv2_setOffset(offset >= 0 ? offset : 0);
    }
    return true;
}
