#include "core/modbus/mymodbusslaveserialconfigitem.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/status/mystatusrecord.h"

#include <QDebug>

namespace {
constexpr qint32 SerialConfigVersion = 1;
} // namespace

MyModbusSlaveSerialConfigItem::DataBits MyModbusSlaveSerialConfigItem::validateDataBits(quint8 raw, bool* ok)
{
    return MyStatusRecord::validateEnum(raw, {Data7Bits, Data8Bits, Data9Bits}, Data8Bits, ok);
}

MyModbusSlaveSerialConfigItem::StopBits MyModbusSlaveSerialConfigItem::validateStopBits(quint8 raw, bool* ok)
{
    return MyStatusRecord::validateEnum(raw, {Stop1Bit, Stop2Bits, Stop15Bits}, Stop1Bit, ok);
}

MyModbusSlaveSerialConfigItem::ParityBits MyModbusSlaveSerialConfigItem::validateParityBits(quint8 raw, bool* ok)
{
    return MyStatusRecord::validateEnum(raw, {ParityNone, ParityOdd, ParityEven, ParityMark, ParitySpace},
                                        ParityNone, ok);
}

bool MyModbusSlaveSerialConfigItem::operator==(const MyModbusSlaveSerialConfigItem& other) const
{
    return m_baudRate == other.m_baudRate && m_dataBits == other.m_dataBits && m_parity == other.m_parity
        && m_stopBits == other.m_stopBits;
}

QDataStream& operator<<(QDataStream& out, const MyModbusSlaveSerialConfigItem& item)
{
    out << SerialConfigVersion << qint32(item.getBaudRate()) << qint8(item.getDataBits())
        << qint8(item.getStopBits()) << qint8(item.getParityBits());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyModbusSlaveSerialConfigItem& item)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {SerialConfigVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusslaveserialconfigitem version of")
            << "!! version of MyModbusSlaveSerialConfigItem not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    qint32 baudRate = 0;
    quint8 dataRaw = 0;
    quint8 stopRaw = 0;
    quint8 parityRaw = 0;
    in >> baudRate >> dataRaw >> stopRaw >> parityRaw;
    if (in.status() != QDataStream::Ok)
        return in;
    // A setting a newer master names is carried as stored, and written back.
    item.setBaudRate(quint32(baudRate));
    item.setDataBits(MyModbusSlaveSerialConfigItem::DataBits(dataRaw));
    item.setStopBits(MyModbusSlaveSerialConfigItem::StopBits(stopRaw));
    item.setParityBits(MyModbusSlaveSerialConfigItem::ParityBits(parityRaw));
    return in;
}
