#include "core/doorstation/mydoorbirditem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

namespace {

const char* const ApiInfo = "/bha-api/info.cgi";
const char* const ApiSession = "/bha-api/getsession.cgi";
const char* const ApiOpenDoor = "/bha-api/open-door.cgi";
const char* const ApiLightOn = "/bha-api/light-on.cgi";
const char* const ApiRestart = "/bha-api/restart.cgi";
const char* const ApiAudioReceive = "/bha-api/audio-receive.cgi";
const char* const ApiAudioTransmit = "/bha-api/audio-transmit.cgi";
const char* const VideoPath = ":8557/mpeg/media.amp";

const int FirstButtonName = 101;
// Models the station can report with any number of buttons fall back to this.
const quint16 UnlimitedButtons = 100;

QString httpUrl(const QString& host, const char* path = "")
{
    return QStringLiteral("http://") + host + QLatin1String(path);
}

// Button count that the model code tells, -1 when the model is unknown.
int buttonCountOfModel(const QString& model)
{
    QString code = model;
    const int dash = code.indexOf(QLatin1Char('-'));
    if (dash > 0)
        code.truncate(dash);

    if (code.contains(QLatin1String("D101"), Qt::CaseInsensitive)
        || code.contains(QLatin1String("D1100"), Qt::CaseInsensitive)
        || code.contains(QLatin1String("D2100"), Qt::CaseInsensitive))
        return 1;

    static const QRegularExpression d11(QStringLiteral("D11\\d\\d"));
    static const QRegularExpression d21(QStringLiteral("D21\\d\\d"));
    if (d11.match(code).hasMatch() || d21.match(code).hasMatch()) {
        // The last two digits of the series number count the buttons.
        const QString digits = code.mid(3, 2);
        if (digits.size() == 2 && digits.at(0).isDigit() && digits.at(1).isDigit())
            return digits.toInt();
        return 0;
    }
    return -1;
}

QHash<QString, quint16> numberedButtons(int count)
{
    QHash<QString, quint16> buttons;
    for (int i = 0; i < count; ++i)
        buttons.insert(QString::number(FirstButtonName + i), quint16(i));
    return buttons;
}

QHash<QString, quint16> singleButton(const QString& model)
{
    QHash<QString, quint16> buttons;
    buttons.insert(model.contains(QLatin1String("D2101")) ? QString::number(FirstButtonName)
                                                          : QStringLiteral("1"),
                   0);
    return buttons;
}

// Scopes the easy handle to one request.
struct CurlHandle
{
    CurlHandle()
        : handle(curl_easy_init())
    {
    }
    ~CurlHandle()
    {
        if (handle)
            curl_easy_cleanup(handle);
    }
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    CURL* handle;
};

} // namespace

const char* const MyDoorBirdItem::TwoButtonD2100EMac = "1CCAE3000001";

MyDoorBirdItem::MyDoorBirdItem()
{
    registerMetaType();
    setDeviceType(DoorStationDoorBird);
}

MyDoorBirdItem::MyDoorBirdItem(const MyDoorBirdItem& other)
    : MyDoorStationItem(other)
{
}

MyDoorBirdItem& MyDoorBirdItem::operator=(const MyDoorBirdItem& other)
{
    MyDoorStationItem::operator=(other);
    return *this;
}

MyDoorBirdItem& MyDoorBirdItem::operator=(const MyDoorBirdItem* other)
{
    MyDoorStationItem::operator=(other);
    return *this;
}

MyDoorBirdItem::~MyDoorBirdItem() = default;

void MyDoorBirdItem::registerMetaType()
{
    // Set first: nothing below may come back here, and later calls are free.
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    qRegisterMetaType<MyDoorBirdItem>("MyDoorBirdItem");
    qRegisterMetaType<MyDoorBirdItem*>("MyDoorBirdItem*");
    qRegisterMetaType<QSharedPointer<MyDoorBirdItem>>("QSharedPointer<MyDoorBirdItem>");
    qRegisterMetaType<const MyDoorBirdItem*>("const MyDoorBirdItem*");
    qRegisterMetaType<QList<MyDoorBirdItem>>("QList<MyDoorBirdItem>");
    qRegisterMetaType<QList<MyDoorBirdItem*>>("QList<MyDoorBirdItem*>");
    qRegisterMetaType<QList<QSharedPointer<MyDoorBirdItem>>>("QList<QSharedPointer<MyDoorBirdItem> >");
    const QByteArray stamped = QMetaObject::normalizedType("QList<QPair<MyDoorBirdItem,QDateTime> >");
    qRegisterMetaType<QList<QPair<MyDoorBirdItem, QDateTime>>>(stamped.constData());
    // Registered even when a variant made the name known first: without them a
    // variant holding a record can be neither written nor read.
    qRegisterMetaTypeStreamOperators<MyDoorBirdItem>("MyDoorBirdItem");
}

QString MyDoorBirdItem::hostPart() const
{
    // The stored port is not the HTTP port of the station and is not used.
    const QString ip = getIp().toString();
    if (ip.isEmpty())
        return getHostName();
    return getIp().protocol() == QAbstractSocket::IPv6Protocol ? QLatin1Char('[') + ip + QLatin1Char(']') : ip;
}

QString MyDoorBirdItem::credentials(int user) const
{
    return getUsername(user) + QLatin1Char(':') + getPassword(user);
}

QString MyDoorBirdItem::linkCredentials() const
{
    // Encoded so that a password holding "@", "/" or "#" cannot break the
    // link (and end up outside its user-info part).
    return QString::fromLatin1(QUrl::toPercentEncoding(getUsername(0))) + QLatin1Char(':')
        + QString::fromLatin1(QUrl::toPercentEncoding(getPassword(0)));
}

bool MyDoorBirdItem::isOnline() const
{
    // Any reply counts, a refused login included.
    return requestFunction(httpUrl(hostPart()), credentials(0)) != RequestTransferFailed;
}

QString MyDoorBirdItem::getVideoLink() const
{
    return QStringLiteral("rtsp://") + linkCredentials() + QLatin1Char('@') + hostPart() + QLatin1String(VideoPath);
}

QString MyDoorBirdItem::getAudioInLink() const
{
    return QStringLiteral("http://") + linkCredentials() + QLatin1Char('@') + hostPart()
        + QLatin1String(ApiAudioReceive);
}

QString MyDoorBirdItem::getAudioOutLink() const
{
    return QStringLiteral("http://") + linkCredentials() + QLatin1Char('@') + hostPart()
        + QLatin1String(ApiAudioTransmit);
}

int MyDoorBirdItem::getSession()
{
    const int users = getListOfUser().size();
    for (int i = 0; i < users; ++i) {
        std::string header;
        std::string body;
        const int code = requestFunction(httpUrl(hostPart(), ApiSession), credentials(i), &header, &body);
        if (code < 0)
            return code;
        const QJsonObject reply = QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
        // The reply carries the session id and the key: only its layout is logged.
        qDebug() << "json obj :" << reply.keys();
        if (reply.contains(QLatin1String("BHA"))) {
            const QJsonObject bha = reply.value(QLatin1String("BHA")).toObject();
            setNotifEncryptionKey(bha.value(QLatin1String("NOTIFICATION_ENCRYPTION_KEY")).toString());
        }
    }
    return 0;
}

int MyDoorBirdItem::getInfo()
{
    std::string header;
    std::string body;
    const int code = requestFunction(httpUrl(hostPart(), ApiInfo), credentials(0), &header, &body);
    if (code < 0)
        return code;
    applyInfo(QByteArray::fromStdString(body));
    return 0;
}

void MyDoorBirdItem::applyInfo(const QByteArray& body)
{
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    if (!reply.contains(QLatin1String("BHA")))
        return;
    const QJsonArray versions =
        reply.value(QLatin1String("BHA")).toObject().value(QLatin1String("VERSION")).toArray();
    for (const QJsonValue& value : versions) {
        const QJsonObject version = value.toObject();
        QList<QString> relays;
        const QJsonArray relayArray = version.value(QLatin1String("RELAYS")).toArray();
        for (const QJsonValue& relay : relayArray)
            relays.append(relay.toString());

        QString model = version.value(QLatin1String("DEVICE-TYPE")).toString().toUpper();
        model.remove(QLatin1String("DOORBIRD"));
        model.remove(QLatin1Char(' '));
        setModelType(model);
        setMAC(version.value(QLatin1String("WIFI_MAC_ADDR")).toString());
        setFirmwareVersion(version.value(QLatin1String("FIRMWARE")).toString() + QStringLiteral(" - ")
                           + version.value(QLatin1String("BUILD_NUMBER")).toString());
        setListOfRelay(relays);
        applyButtons();
    }
}

void MyDoorBirdItem::applyButtons()
{
    const QString model = getModelType();
    const int count = buttonCountOfModel(model);

    if (model.startsWith(QLatin1String("D2100E"))) {
        if (getMAC() == QLatin1String(TwoButtonD2100EMac)) {
            setButtonCountMax(2);
            setListOfButton(numberedButtons(2));
        } else {
            setButtonCountMax(1);
            setListOfButton(singleButton(model));
        }
        return;
    }

    setButtonCountMax(quint16(count));
    if (count == 1) {
        setListOfButton(singleButton(model));
    } else if (count > 1) {
        setListOfButton(numberedButtons(count));
    } else if (count == 0) {
        setButtonCountMax(UnlimitedButtons);
    } else {
        qWarning() << "WARNING: unknown doorbird modelType" << model;
    }
}

int MyDoorBirdItem::openDoor(quint16 relay) const
{
    QString url = httpUrl(hostPart(), ApiOpenDoor);
    const QList<QString> relays = getListOfRelay();
    // A station with one relay opens it without being told which.
    if (relays.size() > 1 && relay < relays.size())
        url += QStringLiteral("?r=") + relays.at(relay);
    return requestFunction(url, credentials(0));
}

int MyDoorBirdItem::infraRedLightOn() const
{
    return requestFunction(httpUrl(hostPart(), ApiLightOn), credentials(0));
}

int MyDoorBirdItem::restart() const
{
    return requestFunction(httpUrl(hostPart(), ApiRestart), credentials(0));
}

bool MyDoorBirdItem::isDoorBird(const QHostAddress& address)
{
    std::string header;
    std::string body;
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
        ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
        : address.toString();
    if (requestFunction(httpUrl(host), QString(), &header, &body) != 0)
        return false;
    if (QString::fromUtf8(body.data(), int(body.size())).contains(QLatin1String("DoorBird"))) {
        qDebug() << "Target device with Ip:" << address.toString() << "is a DoorBird";
        return true;
    }
    qDebug() << "Target device with Ip:" << address.toString() << "is Not a DoorBird";
    return false;
}

int MyDoorBirdItem::requestFunction(const QString& url, const QString& credentials, std::string* header,
                                    std::string* body)
{
    CurlHandle curl;
    if (!curl.handle) {
        qCritical() << "Error during initialization of curl";
        return RequestInitFailed;
    }
    const QByteArray urlText = url.toUtf8();
    const QByteArray userPwd = credentials.toUtf8();
    curl_easy_setopt(curl.handle, CURLOPT_URL, urlText.constData());
    curl_easy_setopt(curl.handle, CURLOPT_USERPWD, userPwd.constData());
    curl_easy_setopt(curl.handle, CURLOPT_TIMEOUT, RequestTimeout);
    curl_easy_setopt(curl.handle, CURLOPT_WRITEFUNCTION, &MyDoorBirdItem::writeFunction);
    curl_easy_setopt(curl.handle, CURLOPT_WRITEDATA, body);
    // Without a header function the library hands the header lines to the
    // write function as well.
    curl_easy_setopt(curl.handle, CURLOPT_HEADERDATA, header);

    const CURLcode result = curl_easy_perform(curl.handle);
    if (result != CURLE_OK) {
        qWarning().nospace() << "request failed: " << curl_easy_strerror(result);
        return RequestTransferFailed;
    }
    long status = 0;
    curl_easy_getinfo(curl.handle, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200) {
        qWarning().nospace() << "HTTP status code = " << status;
        return RequestBadHttpStatus;
    }
    return 0;
}

int MyDoorBirdItem::requestFunction(const QString& url, const QString& credentials)
{
    std::string header;
    std::string body;
    return requestFunction(url, credentials, &header, &body);
}

size_t MyDoorBirdItem::writeFunction(void* data, size_t size, size_t count, std::string* out)
{
    const size_t bytes = size * count;
    out->append(static_cast<const char*>(data), bytes);
    return bytes;
}
