#include "core/com/myzvcomdevice.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mystreamtools.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QMetaEnum>
#include <QUrlQuery>

namespace {

const QString queryType = QStringLiteral("type");
const QString queryAlias = QStringLiteral("alias");
const QString querySerial = QStringLiteral("serial");

bool isKnownTarget(qint32 target)
{
    return target == MyZvComDevice::TargetLan || target == MyZvComDevice::TargetWan;
}

// Accepts "0x" followed by hexadecimal digits, or plain decimal.
bool parseSerial(const QString& text, quint32& serial)
{
    bool ok = false;
    quint32 value;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toUInt(&ok, 16);
    else
        value = text.toUInt(&ok, 10);
    if (ok)
        serial = value;
    return ok;
}

QUrl withoutIdentityItems(const QUrl& url)
{
    QUrl result(url);
    if (!result.hasQuery())
        return result;
    QUrlQuery query(result);
    query.removeAllQueryItems(queryType);
    query.removeAllQueryItems(queryAlias);
    query.removeAllQueryItems(querySerial);
    if (query.isEmpty())
        result.setQuery(QString());
    else
        result.setQuery(query);
    return result;
}

void readUrlMyZvComDevice(QDataStream& in, QUrl& url)
{
    in >> url;
}

// The framework's form: the encoded text as a byte array (all ones for a null
// one), parsed as the framework parses it, up to its first zero byte.
void readUrlMyZvComDevice(MyByteReader& in, QUrl& url)
{
    quint32 length = 0;
    in >> length;
    if (length == 0xFFFFFFFFu) {
        url.setUrl(QString());
        return;
    }
    if (qint64(length) > in.bytesLeft()) {
        // The framework takes what is left and drops it.
        in.take(in.bytesLeft());
        in.setStatus(QDataStream::ReadPastEnd);
        url.setUrl(QString());
        return;
    }
    const QByteArray text = QByteArray::fromRawData(in.current(), int(length));
    in.take(length);
    url.setUrl(QString::fromLatin1(text));
}

} // namespace

bool MyZvComDevice::operator==(const MyZvComDevice& other) const
{
    return m_valid == other.m_valid
        && m_lanUrl == other.m_lanUrl
        && m_wanUrl == other.m_wanUrl
        && m_currentTarget == other.m_currentTarget
        && m_serial == other.m_serial
        && m_modType == other.m_modType
        && m_alias == other.m_alias
        && m_bookmarked == other.m_bookmarked
        && m_version == other.m_version
        && m_cacheCredentials == other.m_cacheCredentials
        && m_saveCredentials == other.m_saveCredentials
        && m_autoReconnect == other.m_autoReconnect;
}

QUrl MyZvComDevice::getUrl(bool withQuery) const
{
    return getUrl(m_currentTarget, withQuery);
}

QUrl MyZvComDevice::getUrl(const TargetUrl& target, bool withQuery) const
{
    if (!isKnownTarget(target))
        return QUrl();
    QUrl url = target == TargetWan ? m_wanUrl : m_lanUrl;
    if (!withQuery)
        return url;

    QUrlQuery query(url);
    query.removeAllQueryItems(queryType);
    query.removeAllQueryItems(queryAlias);
    query.removeAllQueryItems(querySerial);
    query.addQueryItem(queryType, modTypeQueryName(m_modType));
    // A non-null empty value keeps "alias=" in the text for a record without alias.
    QString alias = QString::fromLatin1(QUrl::toPercentEncoding(m_alias));
    if (alias.isNull())
        alias = QStringLiteral("");
    query.addQueryItem(queryAlias, alias);
    query.addQueryItem(querySerial,
                       QStringLiteral("0x%1").arg(m_serial, 8, 16, QLatin1Char('0')));
    url.setQuery(query);
    return url;
}

void MyZvComDevice::setUrl(const QUrl& url, const TargetUrl& target, bool keepIdentity)
{
    if (!url.isValid()) {
        qDebug() << "Invalid URL";
        return;
    }
    if (!isKnownTarget(target))
        return;

    if (!keepIdentity) {
        const QUrlQuery query(url);
        if (query.hasQueryItem(queryType))
            m_modType = modTypeFromQueryName(query.queryItemValue(queryType, QUrl::FullyDecoded));
        if (query.hasQueryItem(queryAlias))
            m_alias = query.queryItemValue(queryAlias, QUrl::FullyDecoded);
        if (query.hasQueryItem(querySerial))
            parseSerial(query.queryItemValue(querySerial, QUrl::FullyDecoded), m_serial);
    }

    if (target == TargetWan)
        m_wanUrl = withoutIdentityItems(url);
    else
        m_lanUrl = withoutIdentityItems(url);
}

void MyZvComDevice::setCurrentTargetUrl(const TargetUrl& target)
{
    if (isKnownTarget(target))
        m_currentTarget = target;
}

QString MyZvComDevice::getModName() const
{
    if (m_modType == MODUNKNOWN)
        return QStringLiteral("Unknown");
    return modTypeQueryName(m_modType).toUpper();
}

QString MyZvComDevice::getPortDescription() const
{
    const QString url = getUrl(false).toString(QUrl::RemoveUserInfo);
    return m_alias.isEmpty() ? url : QStringLiteral("%1 (%2)").arg(m_alias, url);
}

QString MyZvComDevice::modTypeQueryName(ftModType modType)
{
    const QMetaEnum meta = QMetaEnum::fromType<ftModType>();
    const char* key = meta.valueToKey(modType);
    if (!key)
        key = meta.valueToKey(MODUNKNOWN);
    // Keys are "MOD" followed by the model name.
    return QString::fromLatin1(key).mid(3).toLower();
}

MyZvComDevice::ftModType MyZvComDevice::modTypeFromQueryName(const QString& name)
{
    if (name.isEmpty())
        return MODUNKNOWN;
    const QMetaEnum meta = QMetaEnum::fromType<ftModType>();
    bool ok = false;
    const QByteArray key = QByteArrayLiteral("MOD") + name.toUpper().toLatin1();
    const int value = meta.keyToValue(key.constData(), &ok);
    return ok ? static_cast<ftModType>(value) : MODUNKNOWN;
}

QDataStream& operator<<(QDataStream& out, const MyZvComDevice& device)
{
    out << qint32(MyZvComDevice::streamVersion)
        << device.m_valid
        << device.m_lanUrl
        << device.m_wanUrl
        << qint32(device.m_currentTarget)
        << device.m_serial
        << quint8(device.m_modType)
        << device.m_alias
        << device.m_bookmarked
        << device.m_version
        << device.m_cacheCredentials
        << device.m_saveCredentials
        << device.m_autoReconnect;
    return out;
}

template <typename Stream>
void MyZvComDevice::readRecord(Stream& in, MyZvComDevice& device)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead =
        MyStreamTools::readVersion(in, version, {MyZvComDevice::streamVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myzvcomdevice version of MyZvComDevice not handled")
            << "!! version of MyZvComDevice not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return;

    // Read into a copy so that a short record leaves the device untouched.
    MyZvComDevice read;
    qint32 target = 0;
    quint8 modType = 0;
    in >> read.m_valid;
    readUrlMyZvComDevice(in, read.m_lanUrl);
    readUrlMyZvComDevice(in, read.m_wanUrl);
    in >> target
        >> read.m_serial
        >> modType
        >> read.m_alias
        >> read.m_bookmarked;
    // The framework's own reader makes room for the announced segment count
    // before reading any: a few damaged bytes asked for 2^64 - 1 bytes.
    if (in.status() != QDataStream::Ok || !MyStreamTools::readVersionNumber(in, read.m_version))
        return;
    in >> read.m_cacheCredentials
        >> read.m_saveCredentials
        >> read.m_autoReconnect;
    if (in.status() != QDataStream::Ok)
        return;
    if (!isKnownTarget(target)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myzvcomdevice MyZvComDevice unknown target")
            << "MyZvComDevice: unknown target" << target;
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    read.m_currentTarget = static_cast<MyZvComDevice::TargetUrl>(target);
    read.m_modType = static_cast<MyZvComDevice::ftModType>(modType);
    device = std::move(read);
}

QDataStream& operator>>(QDataStream& in, MyZvComDevice& device)
{
    MyZvComDevice::readRecord(in, device);
    return in;
}

MyByteReader& operator>>(MyByteReader& in, MyZvComDevice& device)
{
    MyZvComDevice::readRecord(in, device);
    return in;
}
