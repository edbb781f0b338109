#include "core/params/myparamramq02module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/params/myrecordlists.h"
#include "core/status/mystatusrecord.h"

namespace {

constexpr qint32 Ramq02Version = 1;
// Version, serial record (version, baud rate, three bytes), polling period.
constexpr qint64 MinRecordSizeMyParamRamq02Module = 4 + 4 + 4 + 3 + 2;

} // namespace

MyParamRamq02Module::MyParamRamq02Module()
{
    registerMetaType();
}

bool MyParamRamq02Module::operator==(const MyParamRamq02Module& other) const
{
    return m_serialCfg == other.m_serialCfg && m_pollingPeriod10ms == other.m_pollingPeriod10ms;
}

bool MyParamRamq02Module::operator==(const MyParamRamq02Module* other) const
{
    return other && *this == *other;
}

MyParamRamq02Module& MyParamRamq02Module::operator=(const MyParamRamq02Module* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyParamRamq02Module::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyParamRamq02Module>();
}

QDataStream& operator<<(QDataStream& out, const MyParamRamq02Module& param)
{
    out << Ramq02Version << param.getSerialCfgConst() << qint16(param.getPollingPeriod10msConst());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyParamRamq02Module& param)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {Ramq02Version});
    if (versionRead == MyStreamTools::VersionUnreadable)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparamramq02module Unable to extract version of")
            << "Unable to extract version of MyParamRamq02Module";
    else if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled("MyParamRamq02Module", version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    MyModbusSlaveSerialConfigItem serial;
    quint16 period = 0;
    in >> serial >> period;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparamramq02module Unable to extract data of")
            << "Unable to extract data of MyParamRamq02Module";
        return in;
    }
    param.setSerialCfg(serial);
    param.setPollingPeriod10ms(period);
    return in;
}

QDataStream& operator<<(QDataStream& out, const QList<MyParamRamq02Module>& list)
{
    MyRecordLists::write(out, list);
    return out;
}

QDataStream& operator>>(QDataStream& in, QList<MyParamRamq02Module>& list)
{
    MyRecordLists::read(in, list, MinRecordSizeMyParamRamq02Module);
    return in;
}

QDebug operator<<(QDebug debug, const MyParamRamq02Module& param)
{
    const MyModbusSlaveSerialConfigItem& serial = param.getSerialCfgConst();
    QDebugStateSaver saver(debug);
    debug.nospace() << "MyParamRamq02Module(baud: " << serial.getBaudRate() << ", data bits: "
                    << int(serial.getDataBits()) << ", stop bits: " << int(serial.getStopBits())
                    << ", parity: " << int(serial.getParityBits())
                    << ", polling: " << param.getPollingPeriod10msConst() << " x 10 ms)";
    return debug;
}
