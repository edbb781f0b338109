#include "core/params/mytempioslave.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/qtempio.h"

#include <QDebug>
#include <QIODevice>

namespace {

constexpr qint32 TempIoSlaveVersion = 1;

// An entry of a version this reader does not know still takes its version
// number, so no entry of a list is shorter than this.
constexpr qint64 MinStreamedEntrySize = 4;

} // namespace

void MyTempIoSlave::setSlaveTempIo(QTempIo* io)
{
    m_slaveTempIo = io;
    if (io)
        m_slaveTempIoExtAddr = io->getExtendedAddr();
}

bool MyTempIoSlave::operator==(const MyTempIoSlave& other) const
{
    return getSlaveTempIo() == other.getSlaveTempIo()
        && getSlaveTempIoExtAddr() == other.getSlaveTempIoExtAddr()
        && getPropagateSetpoint() == other.getPropagateSetpoint()
        && getPropagateTempMode() == other.getPropagateTempMode()
        && getPropagateRegulMode() == other.getPropagateRegulMode();
}

bool MyTempIoSlave::operator==(const MyTempIoSlave* other) const
{
    return other && *this == *other;
}

MyTempIoSlave& MyTempIoSlave::operator=(const MyTempIoSlave* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

QString MyTempIoSlave::metatypeName()
{
    return QStringLiteral("MyTempIoSlave");
}

void MyTempIoSlave::registerMetaType()
{
    MyMetaType::registerType<MyTempIoSlave, MyMetaType::RecordFormsNoShared>("MyTempIoSlave");
}

QDebug operator<<(QDebug debug, const MyTempIoSlave& slave)
{
    const QDebugStateSaver saver(debug);
    const QTempIo* io = slave.getSlaveTempIo();
    debug.nospace().noquote() << "(" << "Io:" << (io ? io->getIoName() : QStringLiteral("nullptr"))
                              << ", ExtAddr:" << Qt::hex << slave.getSlaveTempIoExtAddr() << Qt::dec
                              << ", Prop. Setpoint:" << slave.getPropagateSetpoint()
                              << ", Prop. temp mode:" << slave.getPropagateTempMode()
                              << ", Prop. regul mode:" << slave.getPropagateRegulMode() << ")";
    return debug;
}

QDataStream& operator<<(QDataStream& out, const MyTempIoSlave& slave)
{
    quint64 address = slave.getSlaveTempIoExtAddr();
    if (address == 0 && slave.getSlaveTempIo())
        address = slave.getSlaveTempIo()->getExtendedAddr();
    out << TempIoSlaveVersion << qint64(address)
        << qint8(slave.getPropagateSetpoint() ? 1 : 0)
        << qint8(slave.getPropagateTempMode() ? 1 : 0)
        << qint8(slave.getPropagateRegulMode() ? 1 : 0);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyTempIoSlave& slave)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {TempIoSlaveVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytempioslave version of MyTempIoSlave not")
            << "!! version of MyTempIoSlave not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    qint64 address = 0;
    qint8 propagateSetpoint = 0;
    qint8 propagateTempMode = 0;
    qint8 propagateRegulMode = 0;
    in >> address >> propagateSetpoint >> propagateTempMode >> propagateRegulMode;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytempioslave Unable to extract MyTempIoSlave")
            << "Unable to extract MyTempIoSlave in version" << version << "!!";
        return in;
    }
    // The resolved sensor is left alone: the loader sets it from the address.
    slave.setSlaveTempIoExtAddr(quint64(address));
    slave.setPropagateSetpoint(propagateSetpoint != 0);
    slave.setPropagateTempMode(propagateTempMode != 0);
    slave.setPropagateRegulMode(propagateRegulMode != 0);
    return in;
}

QDataStream& operator<<(QDataStream& out, const QList<MyTempIoSlave>& slaves)
{
    out << quint32(slaves.size());
    for (const MyTempIoSlave& slave : slaves)
        out << slave;
    return out;
}

QDataStream& operator>>(QDataStream& in, QList<MyTempIoSlave>& slaves)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return in;
    // A sequential device only knows what it has buffered; there the entries
    // are read one by one and the list grows only with what really arrives.
    const QIODevice* device = in.device();
    if (device && !device->isSequential() && qint64(count) > device->bytesAvailable() / MinStreamedEntrySize) {
        in.setStatus(QDataStream::ReadPastEnd);
        return in;
    }
    QList<MyTempIoSlave> read;
    for (quint32 i = 0; i < count; ++i) {
        MyTempIoSlave slave;
        in >> slave;
        if (in.status() != QDataStream::Ok)
            return in;
        read.append(slave);
    }
    slaves = read;
    return in;
}
