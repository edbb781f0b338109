#include "core/modbus/mymodbuszvbusitembase.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/status/mystatusrecord.h"

#include <QDebug>
#include <QMetaEnum>

namespace MyModbusZvBusItemBaseStream {
constexpr qint32 Version = 1;
} // namespace MyModbusZvBusItemBaseStream

void MyModbusZvBusItemBase::setIo(const QBaseIoDefs::TypeIo& type, const quint32& number)
{
    m_ioType = type;
    m_ioNumber = number;
}

bool MyModbusZvBusItemBase::hasRegister(MyModbusRegItem::EnumModbusRegType type, quint16 address) const
{
    for (const MyModbusRegItemForBus& reg : m_modbusRegs) {
        if (reg.getModbusType() == type && reg.getAddressOffset() == address)
            return true;
    }
    return false;
}

bool MyModbusZvBusItemBase::isInitialValueReceived() const
{
    for (const MyModbusRegItemForBus& reg : m_modbusRegs) {
        if (!reg.getInitialStatusReceived())
            return false;
    }
    return true;
}

bool MyModbusZvBusItemBase::setRegisterValue(const MyModbusRegItem::EnumModbusRegType& type, quint16 address,
                                             quint16 value)
{
    for (MyModbusRegItemForBus& reg : m_modbusRegs) {
        if (reg.getModbusType() == type && reg.getAddressOffset() == address) {
            reg.setLastValue(value);
            return true;
        }
    }
    return false;
}

bool MyModbusZvBusItemBase::isAcceptedIoType(qint32 raw)
{
    // The enumeration lists exactly the types in use, gaps left out.
    return QMetaEnum::fromType<QBaseIoDefs::TypeIo>().valueToKey(raw) != nullptr;
}

bool MyModbusZvBusItemBase::sameTarget(const MyModbusZvBusItemBase& other) const
{
    return m_slaveInfo == other.m_slaveInfo && m_zvRegType == other.m_zvRegType && m_modbusRegs == other.m_modbusRegs;
}

void MyModbusZvBusItemBase::assignTarget(const MyModbusZvBusItemBase& other)
{
    m_slaveInfo = other.m_slaveInfo;
    m_zvRegType = other.m_zvRegType;
    m_modbusRegs = other.m_modbusRegs;
}

void MyModbusZvBusItemBase::write(QDataStream& out, const bool* flag) const
{
    out << MyModbusZvBusItemBaseStream::Version << qint32(m_ioType) << qint32(m_ioNumber) << m_slaveInfo;
    if (flag)
        out << qint8(*flag ? 1 : 0);
    out << qint32(m_zvRegType) << qint32(m_modbusRegs.size());
    for (const MyModbusRegItemForBus& reg : m_modbusRegs)
        out << reg;
}

bool MyModbusZvBusItemBase::read(QDataStream& in, const char* recordName, bool* flag)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(in, version, {MyModbusZvBusItemBaseStream::Version}, recordName))
        return false;
    qint32 rawIoType = 0;
    quint32 ioNumber = 0;
    MyModbusSlaveAddrItem slave;
    in >> rawIoType >> ioNumber >> slave;
    qint8 rawFlag = 0;
    if (flag)
        in >> rawFlag;
    qint32 rawKind = 0;
    qint32 count = 0;
    in >> rawKind >> count;
    if (in.status() != QDataStream::Ok)
        return false;

    // An I/O type or register kind a newer master names is logged and
    // carried as stored, and written back; only a negative count is damage.
    bool kindOk = false;
    MyZvEnum::validateEnumThirdPartySensorRegisterType(quint32(rawKind), &kindOk);
    const auto kind = MyZvEnum::EnumThirdPartySensorRegisterType(rawKind);
    if (!isAcceptedIoType(rawIoType) || !kindOk)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbuszvbusitembase carried: I/O type")
            << recordName << "carried: I/O type" << rawIoType << "register kind" << rawKind;
    if (count < 0) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbuszvbusitembase refused: I/O type")
            << recordName << "refused: I/O type" << rawIoType << "register kind" << rawKind << "registers" << count;
        MyStreamTools::fail(in, QDataStream::ReadCorruptData);
        return false;
    }

    // The count is not trusted for room: the loop ends with the data.
    QList<MyModbusRegItemForBus> regs;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        MyModbusRegItemForBus reg;
        in >> reg;
        if (in.status() == QDataStream::Ok)
            regs.append(reg);
    }
    if (in.status() != QDataStream::Ok)
        return false;

    setIo(QBaseIoDefs::TypeIo(rawIoType), ioNumber);
    m_slaveInfo = slave;
    if (flag)
        *flag = rawFlag != 0;
    m_zvRegType = kind;
    m_modbusRegs.append(regs);
    return true;
}
