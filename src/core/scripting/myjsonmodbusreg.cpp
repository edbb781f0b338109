#include "core/scripting/myjsonmodbusreg.h"

#include "core/scripting/myjsonvaluereader.h"

#include <QDebug>

MyJsonModbusReg::RegType MyJsonModbusReg::validateRegType(const unsigned int& value, bool* ok)
{
    const bool valid = value >= RegTypeHolding && value <= RegTypeDiscrete;
    MyJsonValueReader::setFlag(ok, valid);
    return valid ? RegType(value) : RegTypeNone;
}

MyJsonModbusReg::RegisterAccess MyJsonModbusReg::validateRegisterAccess(const unsigned char& value, bool* ok)
{
    const bool valid = value <= RegisterAccessWriteOnly;
    MyJsonValueReader::setFlag(ok, valid);
    return valid ? RegisterAccess(value) : RegisterAccessReadWrite;
}

MyJsonModbusReg::DataFormat MyJsonModbusReg::validateDataFormat(const unsigned char& value, bool* ok)
{
    const bool valid = value <= DataFormatRaw;
    MyJsonValueReader::setFlag(ok, valid);
    return valid ? DataFormat(value) : DataFormatS16;
}

QDebug operator<<(QDebug debug, const MyJsonModbusReg& reg)
{
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "(Name:" << reg.getName() << ", Type:" << quint32(reg.getType())
                              << ", Addr.:" << reg.getAddress() << ", Desc.:" << reg.getDescription()
                              << ", Value:" << reg.getValue() << ", Range:" << reg.getRange() << ")";
    return debug;
}
