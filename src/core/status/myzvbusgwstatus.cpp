/*
 * Compares gateway records, copies them through pointers and carries them over a QDataStream. The
 * writer puts out the stream version, gateway version, state, online flag, description length and
 * description bytes, and the reader takes them in that same order, so both operators must change
 * together. The reader stores each field as soon as it has arrived, so a stream that ends early
 * leaves a record with new values in front and its earlier ones behind.
 */
#include "core/status/myzvbusgwstatus.h"

#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

#include <QByteArray>

namespace {
constexpr qint32 StreamVersionWithoutOnline = 1;
}

bool MyZvBusGwStatus::registerMetaType()
{
    // Unlike the other records, no shared-pointer or list forms.
    return MyMetaType::registerType<MyZvBusGwStatus, MyMetaType::Value | MyMetaType::Pointer | MyMetaType::Streams>(
        metatypeName());
}

MyZvBusGwStatus::GwState MyZvBusGwStatus::validateGwState(quint8 raw, bool* ok)
{
    return MyStatusRecord::validateEnum(raw, {GwUnknown, GwError, GwPresent, GwUpdating, GwLoader, GwFailure},
                                        GwUnknown, ok);
}

bool MyZvBusGwStatus::operator==(const MyZvBusGwStatus& other) const
{
    return m_version == other.m_version && m_state == other.m_state && m_online == other.m_online
        && m_description == other.m_description;
}

MyZvBusGwStatus& MyZvBusGwStatus::operator=(const MyZvBusGwStatus* other)
{
    // The dereferenced record selects the implicit copy assignment, so this does not call itself
    // again.
    if (other && other != this)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const MyZvBusGwStatus& status)
{
    const std::string description = status.getDescription();
    // The length must fit its single byte and match the raw bytes that follow. For 300 bytes it is
    // 255; an uncut 300 would travel as 44 and leave the reader in the middle of the text.
    const int length = int(qMin<size_t>(description.size(), MyZvBusGwStatus::MaxDescriptionSize));
    out << MyZvBusGwStatus::StreamVersion << status.getVersion() << quint8(status.getState())
        << quint8(status.getOnline() ? 1 : 0) << quint8(length);
    out.writeRawData(description.data(), length);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyZvBusGwStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead =
        MyStreamTools::readVersion(in, version, {StreamVersionWithoutOnline, MyZvBusGwStatus::StreamVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyZvBusGwStatus::metatypeName(), version);
    // A version that is not known leaves the whole record untouched, since none of its layout can
    // be relied on.
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    quint8 byte = 0;
    in >> byte;
    // A failed read yields 0, which as a version would mean VersionInLoader, so the status is
    // tested before the value is stored.
    if (in.status() != QDataStream::Ok)
        return in;
    status.setVersion(byte);

    in >> byte;
    if (in.status() != QDataStream::Ok)
        return in;
    // A state a newer gateway names is kept as it came.
    bool ok = false;
    // The flag separates a real 0 from a replaced value: byte 0 gives GwUnknown with ok true, byte
    // 9 gives GwUnknown with ok false and is then stored as 9.
    const MyZvBusGwStatus::GwState state = MyZvBusGwStatus::validateGwState(byte, &ok);
    status.setState(ok ? state : MyZvBusGwStatus::GwState(byte));

    if (version == MyZvBusGwStatus::StreamVersion) {
        in >> byte;
        if (in.status() != QDataStream::Ok)
            return in;
        status.setOnline(byte != 0);
    }

    quint8 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return in;
    // At most 255 bytes, so the buffer needs no check against what is left.
    QByteArray description(length, '\0');
    in.readRawData(description.data(), length);
    if (in.status() != QDataStream::Ok)
        return in;
    status.setDescription(description.toStdString());
    return in;
}
