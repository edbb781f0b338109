#include "core/params/myparamdoorstation.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>
#include <QIODevice>

namespace {

constexpr qint32 DoorStationVersion = 1;
// Version and flag.
constexpr qint64 MinRecordSizeMyParamDoorStation = 4 + 1;

} // namespace

MyParamDoorStation::MyParamDoorStation() = default;

bool MyParamDoorStation::operator==(const MyParamDoorStation& other) const
{
    return getAllowCallerStopCall() == other.getAllowCallerStopCall()
        && QBaseParam::operator==(other);
}

bool MyParamDoorStation::operator==(const MyParamDoorStation* other) const
{
    return other && *this == *other;
}

MyParamDoorStation& MyParamDoorStation::operator=(const MyParamDoorStation& other)
{
    if (&other == this)
        return *this;
    m_allowCallerStopCall = other.m_allowCallerStopCall;
    QBaseParam::operator=(other);
    return *this;
}

MyParamDoorStation& MyParamDoorStation::operator=(const MyParamDoorStation* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyParamDoorStation::registerMetaType()
{
    MyMetaType::registerType<MyParamDoorStation, MyMetaType::RecordForms>("MyParamDoorStation");
}

QDataStream& operator<<(QDataStream& out, const MyParamDoorStation& param)
{
    out << DoorStationVersion << param.getAllowCallerStopCall();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyParamDoorStation& param)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {DoorStationVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparamdoorstation version of MyParamDoorStation")
            << "!! version of MyParamDoorStation not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    bool allow = false;
    in >> allow;
    if (in.status() != QDataStream::Ok)
        return in;
    param.setAllowCallerStopCall(allow);
    return in;
}

QDataStream& operator<<(QDataStream& out, const QList<MyParamDoorStation>& list)
{
    out << quint32(list.size());
    for (const MyParamDoorStation& param : list)
        out << param;
    return out;
}

QDataStream& operator>>(QDataStream& in, QList<MyParamDoorStation>& list)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return in;
    QIODevice* device = in.device();
    if (!device || qint64(count) > device->bytesAvailable() / MinRecordSizeMyParamDoorStation) {
        in.setStatus(QDataStream::ReadPastEnd);
        return in;
    }
    QList<MyParamDoorStation> read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        MyParamDoorStation param;
        in >> param;
        if (in.status() != QDataStream::Ok)
            return in;
        read.append(param);
    }
    list = read;
    return in;
}

QDebug operator<<(QDebug debug, const MyParamDoorStation& param)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MyParamDoorStation(allowCallerStopCall: " << param.getAllowCallerStopCall() << ')';
    return debug;
}
