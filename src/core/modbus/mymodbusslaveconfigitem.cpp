#include "core/modbus/mymodbusslaveconfigitem.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/status/mystatusrecord.h"

#include <QDebug>

namespace MyModbusSlaveConfigItemStream {
constexpr qint32 Version = 1;
} // namespace MyModbusSlaveConfigItemStream

bool MyModbusSlaveConfigItem::operator==(const MyModbusSlaveConfigItem& other) const
{
    return m_slaveInfo == other.m_slaveInfo && m_zvRegs == other.m_zvRegs && m_comCfg == other.m_comCfg;
}

void MyModbusSlaveConfigItem::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyModbusSlaveConfigItem>();
}

QDataStream& operator<<(QDataStream& out, const MyModbusSlaveConfigItem& item)
{
    const QList<MyModbusZvConfigItem>& regs = item.getZvRegsConst();
    out << MyModbusSlaveConfigItemStream::Version << item.getSlaveInfo() << qint32(regs.size());
    for (const MyModbusZvConfigItem& reg : regs)
        out << reg;
    out << item.getComCfg();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyModbusSlaveConfigItem& item)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(in, version, {MyModbusSlaveConfigItemStream::Version},
                                           MyModbusSlaveConfigItem::metatypeName()))
        return in;
    MyModbusSlaveAddrItem slave;
    qint32 count = 0;
    in >> slave >> count;
    if (in.status() != QDataStream::Ok)
        return in;
    if (count < 0) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusslaveconfigitem Bad number of register")
            << "Bad number of register configurations in MyModbusSlaveConfigItem" << count;
        MyStreamTools::fail(in, QDataStream::ReadCorruptData);
        return in;
    }
    // The count is not trusted for room: the loop ends with the data.
    QList<MyModbusZvConfigItem> regs;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        MyModbusZvConfigItem reg;
        in >> reg;
        if (in.status() == QDataStream::Ok)
            regs.append(reg);
    }
    MyModbusComConfigItem comCfg;
    in >> comCfg;
    if (in.status() != QDataStream::Ok)
        return in;
    item.setSlaveInfo(slave);
    item.setZvRegs(regs);
    item.setComCfg(comCfg);
    return in;
}
