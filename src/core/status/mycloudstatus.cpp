#include "core/status/mycloudstatus.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>
#include <QIODevice>

namespace {

const char* const CorruptedMessage = "XJERV_CLOUDINFO seems to be corrupted, abort";

void writeRaw(QDataStream& out, const QByteArray& bytes)
{
    out << quint32(bytes.size());
    out.writeRawData(bytes.constData(), bytes.size());
}

enum class RawRead {
    Done,
    NoLength, // the length could not be read
    Short, // fewer bytes were left than the length announced
};

// Reads a 32-bit length and that many bytes. The length comes from outside,
// so no more than what is left is ever allocated; a length beyond that keeps
// the bytes that were there and marks the stream as read past its end, as a
// short raw read would.
RawRead readRawMyCloudStatus(QDataStream& in, QByteArray& bytes)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return RawRead::NoLength;
    const qint64 left = in.device() ? in.device()->bytesAvailable() : 0;
    const qint64 wanted = qMin<qint64>(length, left);
    bytes = QByteArray(int(wanted), Qt::Uninitialized);
    const int got = in.readRawData(bytes.data(), int(wanted));
    bytes.truncate(qMax(got, 0));
    if (qint64(length) > left)
        in.setStatus(QDataStream::ReadPastEnd);
    return in.status() == QDataStream::Ok ? RawRead::Done : RawRead::Short;
}

} // namespace

MyCloudStatus::ZorvanisCloudServiceErrorType MyCloudStatus::validateZorvanisCloudServiceErrorType(quint8 raw,
                                                                                                 bool* ok)
{
    const bool valid = raw <= CloudErrorCode11;
    if (ok)
        *ok = valid;
    return valid ? ZorvanisCloudServiceErrorType(raw) : CloudErrorCode0;
}

QString MyCloudStatus::getServerFriendlyName(const QByteArray& server)
{
    if (server.isEmpty())
        return tr("n/a");
    if (server.startsWith(TestServerPrefix))
        return tr("Test");
    if (server == ProductionServer)
        return tr("Production");
    return tr("Unknown");
}

void MyCloudStatus::setError(const ZorvanisCloudServiceErrorType& type, const QByteArray& text)
{
    m_errorType = type;
    m_errorText = text;
}

QByteArray MyCloudStatus::getError(ZorvanisCloudServiceErrorType& type) const
{
    type = m_errorType;
    return m_errorText;
}

bool MyCloudStatus::operator==(const MyCloudStatus& other) const
{
    return m_allowed == other.m_allowed && m_registered == other.m_registered && m_connected == other.m_connected
        && m_server == other.m_server && m_obxUid == other.m_obxUid && m_installId == other.m_installId
        && m_errorText == other.m_errorText && m_errorType == other.m_errorType;
}

MyCloudStatus& MyCloudStatus::operator=(const MyCloudStatus* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const MyCloudStatus& status)
{
    MyCloudStatus::ZorvanisCloudServiceErrorType type = MyCloudStatus::CloudErrorCode0;
    const QByteArray errorText = status.getError(type);
    out << MyCloudStatus::StreamVersion << status.getAllowed() << quint8(status.getRegistered() ? 1 : 0)
        << quint8(status.getConnected() ? 1 : 0);
    writeRaw(out, status.getServer());
    writeRaw(out, status.getObxUid());
    writeRaw(out, status.getInstallId());
    out << qint32(type);
    writeRaw(out, errorText);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyCloudStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead =
        MyStreamTools::readVersion(in, version, {MyCloudStatus::StreamVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyCloudStatus::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    qint8 allowed = 0;
    in >> allowed;
    if (in.status() != QDataStream::Ok)
        return in;
    status.setAllowed(allowed);
    quint8 flag = 0;
    in >> flag;
    if (in.status() != QDataStream::Ok)
        return in;
    status.setRegistered(flag != 0);
    in >> flag;
    if (in.status() != QDataStream::Ok)
        return in;
    status.setConnected(flag != 0);

    // A short read keeps the bytes that were there; the stream's status then
    // stops the reader at the next field.
    QByteArray bytes;
    if (readRawMyCloudStatus(in, bytes) == RawRead::NoLength)
        return in;
    status.setServer(bytes);
    if (readRawMyCloudStatus(in, bytes) == RawRead::NoLength)
        return in;
    status.setObxUid(bytes);
    if (readRawMyCloudStatus(in, bytes) == RawRead::NoLength) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycloudstatus line 141") << CorruptedMessage;
        return in;
    }
    status.setInstallId(bytes);

    qint32 rawType = 0;
    in >> rawType;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycloudstatus line 149") << CorruptedMessage;
        return in;
    }
    // An error code a newer master names is kept whole, as it came.
    const auto type = MyCloudStatus::ZorvanisCloudServiceErrorType(rawType);

    if (readRawMyCloudStatus(in, bytes) == RawRead::NoLength) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycloudstatus line 161") << CorruptedMessage;
        return in;
    }
    status.setError(type, bytes);
    return in;
}
