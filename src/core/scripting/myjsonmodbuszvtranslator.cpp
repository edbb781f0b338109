#include "core/scripting/myjsonmodbuszvtranslator.h"

#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/scripting/myjsonvaluereader.h"

#include <QHostAddress>

#include <array>
#include <utility>

namespace {

using SerialItemMyJsonModbusZvTranslator = MyModbusSlaveSerialConfigItem;

// The I/O kinds that have a model I/O type, as (JSON kind, model type).
constexpr std::array<std::pair<MyJsonModbusDev::IoType, QBaseIoDefs::TypeIo>, 8> ioTypesMyJsonModbusZvTranslator{{
    {MyJsonModbusDev::IoTemp, QBaseIoDefs::TypeTempIo},
    {MyJsonModbusDev::IoFan, QBaseIoDefs::TypeFanIo},
    {MyJsonModbusDev::IoVanes, QBaseIoDefs::TypeSwingIo},
    {MyJsonModbusDev::IoStatus, QBaseIoDefs::TypeDeviceStatusIo},
    {MyJsonModbusDev::IoElec, QBaseIoDefs::TypeElecIo},
    {MyJsonModbusDev::IoRelay, QBaseIoDefs::TypeTorIo},
    {MyJsonModbusDev::IoPercentIn, QBaseIoDefs::TypePercentInputIo},
    {MyJsonModbusDev::IoAnalogIn, QBaseIoDefs::TypeAnalogInputIo},
}};

constexpr std::array<std::pair<MyJsonModbusComCfg::Parity, SerialItemMyJsonModbusZvTranslator::ParityBits>, 3>
    paritiesMyJsonModbusZvTranslator{{
        {MyJsonModbusComCfg::NoParity, SerialItemMyJsonModbusZvTranslator::ParityNone},
        {MyJsonModbusComCfg::EvenParity, SerialItemMyJsonModbusZvTranslator::ParityEven},
        {MyJsonModbusComCfg::OddParity, SerialItemMyJsonModbusZvTranslator::ParityOdd},
    }};

// Data bits as counts (JSON) and as the model's codes.
constexpr std::array<std::pair<int, SerialItemMyJsonModbusZvTranslator::DataBits>, 3>
    dataBitsMyJsonModbusZvTranslator{{
        {7, SerialItemMyJsonModbusZvTranslator::Data7Bits},
        {8, SerialItemMyJsonModbusZvTranslator::Data8Bits},
        {9, SerialItemMyJsonModbusZvTranslator::Data9Bits},
    }};

constexpr std::array<std::pair<int, SerialItemMyJsonModbusZvTranslator::StopBits>, 2>
    stopBitsMyJsonModbusZvTranslator{{
        {1, SerialItemMyJsonModbusZvTranslator::Stop1Bit},
        {2, SerialItemMyJsonModbusZvTranslator::Stop2Bits},
    }};

// Looks a value up in the first or second column of a pair table.
template <typename Table, typename Key>
bool toSecondMyJsonModbusZvTranslator(const Table& table, const Key& key, decltype(table[0].second)& result)
{
    for (const auto& entry : table) {
        if (entry.first == key) {
            result = entry.second;
            return true;
        }
    }
    return false;
}

template <typename Table, typename Key>
bool toFirstMyJsonModbusZvTranslator(const Table& table, const Key& key, decltype(table[0].first)& result)
{
    for (const auto& entry : table) {
        if (entry.second == key) {
            result = entry.first;
            return true;
        }
    }
    return false;
}

} // namespace

MyJsonModbusReg::RegType MyJsonModbusZvTranslator::convertModBusRegTypeFromZvType(
    const MyModbusRegItem::EnumModbusRegType& type, bool* ok)
{
    MyJsonValueReader::setFlag(ok, false);
    switch (type) {
    case MyModbusRegItem::ModbusRegTypeHolding:
    case MyModbusRegItem::ModbusRegTypeInput:
    case MyModbusRegItem::ModbusRegTypeCoil:
    case MyModbusRegItem::ModbusRegTypeDiscreteInput:
        MyJsonValueReader::setFlag(ok, true);
        return MyJsonModbusReg::RegType(type);
    case MyModbusRegItem::ModbusRegTypeExtension:
        MyJsonValueReader::setFlag(ok, true);
        return MyJsonModbusReg::RegTypeExtension;
    default:
        return MyJsonModbusReg::RegTypeNone;
    }
}

MyModbusRegItem::EnumModbusRegType MyJsonModbusZvTranslator::convertModBusRegTypeFromJsonType(
    const MyJsonModbusReg::RegType& type, bool* ok)
{
    MyJsonValueReader::setFlag(ok, false);
    switch (type) {
    case MyJsonModbusReg::RegTypeHolding:
    case MyJsonModbusReg::RegTypeInput:
    case MyJsonModbusReg::RegTypeCoil:
    case MyJsonModbusReg::RegTypeDiscrete:
        MyJsonValueReader::setFlag(ok, true);
        return MyModbusRegItem::EnumModbusRegType(type);
    case MyJsonModbusReg::RegTypeExtension:
        MyJsonValueReader::setFlag(ok, true);
        return MyModbusRegItem::ModbusRegTypeExtension;
    default:
        return MyModbusRegItem::ModbusRegTypeNone;
    }
}

MyJsonModbusReg::RegisterAccess MyJsonModbusZvTranslator::convertModBusRegisterAccessFromZvType(
    const MyModbusRegItem::RegisterAccess& access, bool* ok)
{
    const bool valid = access <= MyModbusRegItem::RegisterAccessWriteOnly;
    MyJsonValueReader::setFlag(ok, valid);
    return valid ? MyJsonModbusReg::RegisterAccess(access) : MyJsonModbusReg::RegisterAccessReadWrite;
}

MyModbusRegItem::RegisterAccess MyJsonModbusZvTranslator::convertModBusRegisterAccessFromJsonType(
    const MyJsonModbusReg::RegisterAccess& access, bool* ok)
{
    const bool valid = access <= MyJsonModbusReg::RegisterAccessWriteOnly;
    MyJsonValueReader::setFlag(ok, valid);
    return valid ? MyModbusRegItem::RegisterAccess(access) : MyModbusRegItem::RegisterAccessNormal;
}

MyJsonModbusReg::DataFormat MyJsonModbusZvTranslator::convertModBusDataFormatFromZvType(
    const MyModbusRegItem::DataFormat& format, bool* ok)
{
    const bool valid = format <= MyModbusRegItem::DataFormatRaw;
    MyJsonValueReader::setFlag(ok, valid);
    return valid ? MyJsonModbusReg::DataFormat(format) : MyJsonModbusReg::DataFormatS16;
}

MyModbusRegItem::DataFormat MyJsonModbusZvTranslator::convertModBusDataFormatFromJsonType(
    const MyJsonModbusReg::DataFormat& format, bool* ok)
{
    const bool valid = format <= MyJsonModbusReg::DataFormatRaw;
    MyJsonValueReader::setFlag(ok, valid);
    return valid ? MyModbusRegItem::DataFormat(format) : MyModbusRegItem::DataFormat16Bits;
}

MyJsonModbusComCfg MyJsonModbusZvTranslator::convertModBusComConfItemFromZvType(const MyModbusComConfigItem& item,
                                                                                bool* ok)
{
    MyJsonValueReader::setFlag(ok, false);
    MyJsonModbusComCfg cfg;
    if (item.getConnectionType() == MyModbusComConfigItem::ConnectionSerial) {
        const MyModbusSlaveSerialConfigItem& serial = item.getComSerialConfig();
        int dataBits = 0;
        int stopBits = 0;
        MyJsonModbusComCfg::Parity parity = MyJsonModbusComCfg::NoParity;
        if (!toFirstMyJsonModbusZvTranslator(dataBitsMyJsonModbusZvTranslator, serial.getDataBits(), dataBits) ||
            !toFirstMyJsonModbusZvTranslator(stopBitsMyJsonModbusZvTranslator, serial.getStopBits(), stopBits) ||
            !toFirstMyJsonModbusZvTranslator(paritiesMyJsonModbusZvTranslator, serial.getParityBits(), parity))
            return MyJsonModbusComCfg();
        cfg.setType(MyJsonModbusComCfg::ConnectionSerial);
        cfg.setBaudrate(int(serial.getBaudRate()));
        cfg.setDataBits(dataBits);
        cfg.setStopBits(stopBits);
        cfg.setParity(parity);
    } else if (item.getConnectionType() == MyModbusComConfigItem::ConnectionTcp) {
        const MyModbusSlaveTcpConfigItem& tcp = item.getComTcpConfig();
        cfg.setType(MyJsonModbusComCfg::ConnectionTcp);
        cfg.setHost(tcp.getIp().toString());
        cfg.setPort(tcp.getPort());
    } else {
        return cfg;
    }
    MyJsonValueReader::setFlag(ok, true);
    return cfg;
}

MyModbusComConfigItem MyJsonModbusZvTranslator::convertModBusComConfItemFromJsonType(const MyJsonModbusComCfg& cfg,
                                                                                    bool* ok)
{
    MyJsonValueReader::setFlag(ok, false);
    MyModbusComConfigItem item;
    if (cfg.getType() == MyJsonModbusComCfg::ConnectionSerial) {
        MyModbusSlaveSerialConfigItem serial;
        MyModbusSlaveSerialConfigItem::DataBits dataBits = MyModbusSlaveSerialConfigItem::Data8Bits;
        MyModbusSlaveSerialConfigItem::StopBits stopBits = MyModbusSlaveSerialConfigItem::Stop1Bit;
        MyModbusSlaveSerialConfigItem::ParityBits parity = MyModbusSlaveSerialConfigItem::ParityNone;
        if (!toSecondMyJsonModbusZvTranslator(dataBitsMyJsonModbusZvTranslator, cfg.getDataBits(), dataBits) ||
            !toSecondMyJsonModbusZvTranslator(stopBitsMyJsonModbusZvTranslator, cfg.getStopBits(), stopBits) ||
            !toSecondMyJsonModbusZvTranslator(paritiesMyJsonModbusZvTranslator, cfg.getParity(), parity))
            return MyModbusComConfigItem();
        serial.setBaudRate(quint32(cfg.getBaudrate()));
        serial.setDataBits(dataBits);
        serial.setStopBits(stopBits);
        serial.setParityBits(parity);
        item.setComConfig(serial);
    } else if (cfg.getType() == MyJsonModbusComCfg::ConnectionTcp) {
        MyModbusSlaveTcpConfigItem tcp;
        // A host that is no address gives the null address, not a failure.
        tcp.setIp(QHostAddress(cfg.getHost()));
        tcp.setPort(cfg.getPort());
        item.setComConfig(tcp);
    } else {
        return item;
    }
    MyJsonValueReader::setFlag(ok, true);
    return item;
}

MyJsonModbusDev::LuaScriptType MyJsonModbusZvTranslator::convertLuaScriptTypeFromZvType(
    const MyZvEnum::EnumThirdPartySensorRegisterType& type, bool* ok)
{
    const bool valid = type >= 1 && quint32(type) <= quint32(MyJsonModbusDev::LuaScriptSerial);
    MyJsonValueReader::setFlag(ok, valid);
    return valid ? MyJsonModbusDev::LuaScriptType(type) : MyJsonModbusDev::LuaScriptNone;
}

MyZvEnum::EnumThirdPartySensorRegisterType MyJsonModbusZvTranslator::convertLuaScriptTypeFromJsonType(
    const MyJsonModbusDev::LuaScriptType& type, bool* ok)
{
    const bool valid = type >= 1 && type <= MyJsonModbusDev::LuaScriptSerial;
    MyJsonValueReader::setFlag(ok, valid);
    return valid ? MyZvEnum::EnumThirdPartySensorRegisterType(type) : MyZvEnum::RegisterUnknown;
}

MyJsonModbusDev::IoType MyJsonModbusZvTranslator::convertIoTypeFromZvType(const QBaseIoDefs::TypeIo& type, bool* ok)
{
    MyJsonModbusDev::IoType result = MyJsonModbusDev::IoNone;
    MyJsonValueReader::setFlag(ok, toFirstMyJsonModbusZvTranslator(ioTypesMyJsonModbusZvTranslator, type, result));
    return result;
}

QBaseIoDefs::TypeIo MyJsonModbusZvTranslator::convertIoTypeFromJsonType(const MyJsonModbusDev::IoType& type, bool* ok)
{
    QBaseIoDefs::TypeIo result = QBaseIoDefs::TypeUnknown;
    MyJsonValueReader::setFlag(ok, toSecondMyJsonModbusZvTranslator(ioTypesMyJsonModbusZvTranslator, type, result));
    return result;
}
