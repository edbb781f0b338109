#include "core/modbus/mymodbusslaveaddritem.h"

#include "core/status/mystatusrecord.h"

namespace MyModbusSlaveAddrItemStream {
constexpr qint32 Version = 1;
} // namespace MyModbusSlaveAddrItemStream

bool MyModbusSlaveAddrItem::operator==(const MyModbusSlaveAddrItem& other) const
{
    return m_zvAbsAddr == other.m_zvAbsAddr && m_mbSlaveId == other.m_mbSlaveId;
}

void MyModbusSlaveAddrItem::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyModbusSlaveAddrItem>();
}

QDataStream& operator<<(QDataStream& out, const MyModbusSlaveAddrItem& item)
{
    out << MyModbusSlaveAddrItemStream::Version << qint32(item.getZvAbsAddr()) << qint16(item.getMbSlaveId());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyModbusSlaveAddrItem& item)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(in, version, {MyModbusSlaveAddrItemStream::Version},
                                           MyModbusSlaveAddrItem::metatypeName()))
        return in;
    quint32 address = 0;
    quint16 slaveId = 0;
    in >> address >> slaveId;
    if (in.status() != QDataStream::Ok)
        return in;
    item.setZvAbsAddr(address);
    item.setMbSlaveId(slaveId);
    return in;
}
