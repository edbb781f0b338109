#include "core/doorstation/mydoorbirditem.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

#include <atomic>
#include <limits>
#include <mutex>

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

std::atomic<long> requestTimeoutMsMyDoorBirdItem{MyDoorBirdItem::RequestTimeout * 1000};
std::atomic<quint16> httpPortMyDoorBirdItem{MyDoorBirdItem::DefaultHttpPort};

// An IP address as a URL authority: IPv6 in brackets, its scope id encoded so
// that it cannot end the brackets.
QString addressAuthorityMyDoorBirdItem(const QHostAddress& address)
{
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return address.toString();
    QHostAddress bare(address);
    bare.setScopeId(QString());
    QString text = QLatin1Char('[') + bare.toString();
    if (!address.scopeId().isEmpty())
        text += QLatin1String("%25") + QString::fromLatin1(QUrl::toPercentEncoding(address.scopeId()));
    return text + QLatin1Char(']');
}

// "http://", the authority with the stations' HTTP port when it is not the
// usual one, the path and the query (already encoded).
QString httpUrlMyDoorBirdItem(const QString& authority, const char* path, const QString& query = QString())
{
    QString url = QStringLiteral("http://") + authority;
    const quint16 port = MyDoorBirdItem::httpPort();
    if (port != MyDoorBirdItem::DefaultHttpPort)
        url += QLatin1Char(':') + QString::number(port);
    url += QLatin1String(path);
    if (!query.isEmpty())
        url += QLatin1Char('?') + query;
    return url;
}

// Appends size × count bytes to *out unless that would pass cap; the byte
// count taken, which the HTTP library reads as a failure when it is short.
size_t appendCappedMyDoorBirdItem(void* data, size_t size, size_t count, std::string* out, size_t cap)
{
    if (!out || (count != 0 && size > std::numeric_limits<size_t>::max() / count))
        return 0;
    const size_t bytes = size * count;
    if (bytes == 0)
        return 0;
    if (!data || bytes > cap - qMin(out->size(), cap))
        return 0;
    out->append(static_cast<const char*>(data), bytes);
    return bytes;
}

void logBadHostMyDoorBirdItem()
{
    // The text itself is not logged: a user may have typed credentials there.
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorbirditem Door station address is neither")
        << "Door station address is neither an IP address nor a host name, refused";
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
    if (!MyMetaType::registerType<MyDoorBirdItem, MyMetaType::RecordForms>("MyDoorBirdItem"))
        return;
    MyMetaType::registerAs<QList<QPair<MyDoorBirdItem, QDateTime>>>("QList<QPair<MyDoorBirdItem,QDateTime>>");
}

void MyDoorBirdItem::initHttpLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mydoorbirditem Error during initialization of")
                << "Error during initialization of curl";
    });
}

long MyDoorBirdItem::requestTimeoutMs()
{
    return requestTimeoutMsMyDoorBirdItem;
}

void MyDoorBirdItem::setRequestTimeoutMs(long milliseconds)
{
    requestTimeoutMsMyDoorBirdItem = milliseconds > 0 ? milliseconds : RequestTimeout * 1000;
}

quint16 MyDoorBirdItem::httpPort()
{
    return httpPortMyDoorBirdItem;
}

void MyDoorBirdItem::setHttpPort(quint16 port)
{
    httpPortMyDoorBirdItem = port != 0 ? port : DefaultHttpPort;
}

bool MyDoorBirdItem::isValidHostName(const QString& name)
{
    constexpr int MaxNameLength = 253;
    constexpr int MaxLabelLength = 63;
    if (name.isEmpty() || name.size() > MaxNameLength)
        return false;
    const QStringList labels = name.split(QLatin1Char('.'));
    for (const QString& label : labels) {
        if (label.isEmpty() || label.size() > MaxLabelLength || label.startsWith(QLatin1Char('-'))
            || label.endsWith(QLatin1Char('-')))
            return false;
        for (const QChar c : label) {
            const ushort u = c.unicode();
            const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
                || u == '-';
            if (!allowed)
                return false;
        }
    }
    return true;
}

QString MyDoorBirdItem::hostPart() const
{
    // The stored port is not the HTTP port of the station and is not used.
    if (!getIp().isNull())
        return addressAuthorityMyDoorBirdItem(getIp());
    if (isValidHostName(getHostName()))
        return getHostName();
    logBadHostMyDoorBirdItem();
    return QString();
}

QString MyDoorBirdItem::requestUrl(const char* path, const QString& query) const
{
    const QString host = hostPart();
    return host.isEmpty() ? QString() : httpUrlMyDoorBirdItem(host, path, query);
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
    const QString url = requestUrl("");
    if (url.isEmpty())
        return false;
    // Any reply counts, a refused login included.
    return requestFunction(url, credentials(0)) != RequestTransferFailed;
}

// A link is only built on an address that may stand as its authority;
// otherwise it is empty.
QString MyDoorBirdItem::getVideoLink() const
{
    const QString host = hostPart();
    if (host.isEmpty())
        return QString();
    return QStringLiteral("rtsp://") + linkCredentials() + QLatin1Char('@') + host + QLatin1String(VideoPath);
}

QString MyDoorBirdItem::getAudioInLink() const
{
    const QString host = hostPart();
    if (host.isEmpty())
        return QString();
    return QStringLiteral("http://") + linkCredentials() + QLatin1Char('@') + host + QLatin1String(ApiAudioReceive);
}

QString MyDoorBirdItem::getAudioOutLink() const
{
    const QString host = hostPart();
    if (host.isEmpty())
        return QString();
    return QStringLiteral("http://") + linkCredentials() + QLatin1Char('@') + host + QLatin1String(ApiAudioTransmit);
}

int MyDoorBirdItem::getSession()
{
    const int users = getListOfUser().size();
    if (users == 0)
        return 0;
    const QString url = requestUrl(ApiSession);
    if (url.isEmpty())
        return RequestBadHost;
    for (int i = 0; i < users; ++i) {
        std::string header;
        std::string body;
        const int code = requestFunction(url, credentials(i), &header, &body);
        if (code < 0)
            return code;
        const QJsonObject reply = QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
        // The reply carries the session id and the key: only its layout is logged.
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydoorbirditem json obj") << "json obj :" << reply.keys();
        if (reply.contains(QLatin1String("BHA"))) {
            const QJsonObject bha = reply.value(QLatin1String("BHA")).toObject();
            setNotifEncryptionKey(bha.value(QLatin1String("NOTIFICATION_ENCRYPTION_KEY")).toString());
        }
    }
    return 0;
}

int MyDoorBirdItem::getInfo()
{
    const QString url = requestUrl(ApiInfo);
    if (url.isEmpty())
        return RequestBadHost;
    std::string header;
    std::string body;
    const int code = requestFunction(url, credentials(0), &header, &body);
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
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorbirditem WARNING: unknown doorbird")
            << "WARNING: unknown doorbird modelType" << model;
    }
}

int MyDoorBirdItem::openDoor(quint16 relay) const
{
    const QList<QString> relays = getListOfRelay();
    QString query;
    // A station with one relay opens it without being told which. The
    // identifier comes from the station's reply: it is encoded as a value.
    if (relays.size() > 1 && relay < relays.size())
        query = QStringLiteral("r=") + QString::fromLatin1(QUrl::toPercentEncoding(relays.at(relay)));
    const QString url = requestUrl(ApiOpenDoor, query);
    return url.isEmpty() ? int(RequestBadHost) : requestFunction(url, credentials(0));
}

int MyDoorBirdItem::infraRedLightOn() const
{
    const QString url = requestUrl(ApiLightOn);
    return url.isEmpty() ? int(RequestBadHost) : requestFunction(url, credentials(0));
}

int MyDoorBirdItem::restart() const
{
    const QString url = requestUrl(ApiRestart);
    return url.isEmpty() ? int(RequestBadHost) : requestFunction(url, credentials(0));
}

bool MyDoorBirdItem::isDoorBird(const QHostAddress& address)
{
    if (address.isNull()) {
        logBadHostMyDoorBirdItem();
        return false;
    }
    std::string header;
    std::string body;
    if (requestFunction(httpUrlMyDoorBirdItem(addressAuthorityMyDoorBirdItem(address), ""), QString(), &header,
                        &body)
        != 0)
        return false;
    if (QString::fromUtf8(body.data(), int(body.size())).contains(QLatin1String("DoorBird"))) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydoorbirditem Target device with Ip")
            << "Target device with Ip:" << address.toString() << "is a DoorBird";
        return true;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydoorbirditem Target device with Ip (430)")
        << "Target device with Ip:" << address.toString() << "is Not a DoorBird";
    return false;
}

int MyDoorBirdItem::requestFunction(const QString& url, const QString& credentials, std::string* header,
                                    std::string* body)
{
    initHttpLibrary();
    std::string ownHeader;
    std::string ownBody;
    if (!header)
        header = &ownHeader;
    if (!body)
        body = &ownBody;

    CurlHandle curl;
    if (!curl.handle) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mydoorbirditem Error during initialization of")
            << "Error during initialization of curl";
        return RequestInitFailed;
    }
    const QByteArray urlText = url.toUtf8();
    curl_easy_setopt(curl.handle, CURLOPT_URL, urlText.constData());
    // Name and password apart, so a password holding a colon stays whole.
    const int colon = credentials.indexOf(QLatin1Char(':'));
    const QByteArray user = (colon < 0 ? credentials : credentials.left(colon)).toUtf8();
    const QByteArray password = (colon < 0 ? QString() : credentials.mid(colon + 1)).toUtf8();
    if (!credentials.isEmpty()) {
        curl_easy_setopt(curl.handle, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl.handle, CURLOPT_PASSWORD, password.constData());
    }
    // Straight to the station: a proxy from the environment would receive its
    // Basic credentials. An empty proxy name turns every proxy off.
    curl_easy_setopt(curl.handle, CURLOPT_PROXY, "");
    // Requests run on the main thread: no signal may be used for time-outs.
    curl_easy_setopt(curl.handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.handle, CURLOPT_TIMEOUT_MS, requestTimeoutMs());
    // Plain HTTP only, and a redirect is the station's answer, not a new target.
    curl_easy_setopt(curl.handle, CURLOPT_FOLLOWLOCATION, 0L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl.handle, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(curl.handle, CURLOPT_REDIR_PROTOCOLS_STR, "http");
#else
    curl_easy_setopt(curl.handle, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP));
    curl_easy_setopt(curl.handle, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP));
#endif
    curl_easy_setopt(curl.handle, CURLOPT_WRITEFUNCTION, &MyDoorBirdItem::writeFunction);
    curl_easy_setopt(curl.handle, CURLOPT_WRITEDATA, body);
    curl_easy_setopt(curl.handle, CURLOPT_HEADERFUNCTION, &MyDoorBirdItem::headerFunction);
    curl_easy_setopt(curl.handle, CURLOPT_HEADERDATA, header);

    const CURLcode result = curl_easy_perform(curl.handle);
    if (result == CURLE_WRITE_ERROR) {
        // Only the write function refuses bytes: the reply outgrew its cap.
        header->clear();
        body->clear();
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorbirditem request failed: reply larger").nospace()
            << "request failed: reply larger than " << qulonglong(MaxReplyBytes)
            << " bytes or header lines larger than " << qulonglong(MaxReplyHeaderBytes) << " bytes";
        return RequestReplyTooLarge;
    }
    if (result != CURLE_OK) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorbirditem request failed").nospace()
            << "request failed: " << curl_easy_strerror(result);
        return RequestTransferFailed;
    }
    long status = 0;
    curl_easy_getinfo(curl.handle, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorbirditem HTTP status code =").nospace()
            << "HTTP status code = " << status;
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
    return appendCappedMyDoorBirdItem(data, size, count, out, MaxReplyBytes);
}

size_t MyDoorBirdItem::headerFunction(void* data, size_t size, size_t count, std::string* out)
{
    return appendCappedMyDoorBirdItem(data, size, count, out, MaxReplyHeaderBytes);
}
