/*
 * Feeds arbitrary bytes to the stream operators of five Modbus types, under the single target
 * modbusbus. Each type becomes an entry that tells FuzzSupport::readWriteRead how to make, read
 * and write an object; runPicked and pickedSeeds both work from that one entry list. The sample
 * builders nest: the slave address and the registers go into the Zv items, and one of those goes
 * into the slave configuration.
 */
#include "fuzzsupport.h"

#include "core/modbus/mymodbusregitemforbus.h"
#include "core/modbus/mymodbusslaveaddritem.h"
#include "core/modbus/mymodbusslaveconfigitem.h"
#include "core/modbus/mymodbuszvconfigitem.h"
#include "core/modbus/mymodbuszvitemforbus.h"

#include <QHostAddress>

#include <memory>

namespace FuzzModbusBus {

namespace {

using FuzzSupport::Entry;

// The run function keeps name as a bare pointer, so it must outlive the entry, as a string literal
// does. T needs a default constructor and both stream operators.
template <typename T>
Entry entryFuzzModbusBus(const char* name, const T& sample)
{
    Entry entry;
    entry.name = name;
    entry.run = [name](const QByteArray& data) {
        FuzzSupport::readWriteRead(
            name, data, [] { return std::make_unique<T>(); }, [](T& t, QDataStream& in) { in >> t; },
            [](const T& t, QDataStream& out) { out << t; });
    };
    // The sample is captured by value because the caller's argument is a temporary, gone long
    // before the seeds are asked for. The two seeds are a default object and the filled sample.
    entry.seeds = [sample] {
        return QList<QByteArray>{FuzzSupport::written([](QDataStream& out) { out << T(); }),
                                 FuzzSupport::written([&sample](QDataStream& out) { out << sample; })};
    };
    return entry;
}

MyModbusSlaveAddrItem slaveFuzzModbusBus()
{
    MyModbusSlaveAddrItem slave;
    slave.setZvAbsAddr(0xF1000005);
    slave.setMbSlaveId(17);
    return slave;
}

MyModbusRegItemForBus regFuzzModbusBus(quint16 address)
{
    MyModbusRegItemForBus reg;
    reg.setModbusType(MyModbusRegItem::ModbusRegTypeHolding);
    reg.setAddressOffset(address);
    reg.setRegisterName(QStringLiteral("setpoint"));
    reg.setLastValue(215);
    return reg;
}

template <typename T>
T zvFuzzModbusBus()
{
    T item;
    item.setIo(QBaseIoDefs::TypeTempIo, 3);
    item.setSlaveInfo(slaveFuzzModbusBus());
    item.setZvRegType(MyZvEnum::EnumThirdPartySensorRegisterType(2));
    item.addModbusReg(regFuzzModbusBus(16));
    item.addModbusReg(regFuzzModbusBus(17));
    return item;
}

MyModbusSlaveConfigItem slaveConfigFuzzModbusBus()
{
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setIp(QHostAddress(QStringLiteral("192.168.1.20")));
    MyModbusComConfigItem link;
    link.setComConfig(tcp);
    MyModbusZvConfigItem config = zvFuzzModbusBus<MyModbusZvConfigItem>();
    config.setSendOnChange(true);
    MyModbusSlaveConfigItem slave;
    slave.setSlaveInfo(slaveFuzzModbusBus());
    // The same item goes in twice, so the seed carries a list with more than one element.
    slave.addZvRegs({config, config});
    slave.setComCfg(link);
    return slave;
}

const QList<Entry>& entriesFuzzModbusBus()
{
    static const QList<Entry> entries{
        entryFuzzModbusBus("MyModbusSlaveAddrItem", slaveFuzzModbusBus()),
        entryFuzzModbusBus("MyModbusRegItemForBus", regFuzzModbusBus(16)),
        entryFuzzModbusBus("MyModbusZvItemForBus", zvFuzzModbusBus<MyModbusZvItemForBus>()),
        entryFuzzModbusBus("MyModbusZvConfigItem", zvFuzzModbusBus<MyModbusZvConfigItem>()),
        entryFuzzModbusBus("MyModbusSlaveConfigItem", slaveConfigFuzzModbusBus()),
    };
    return entries;
}

} // namespace

QList<FuzzTargets::Target> targets()
{
    return {{"modbusbus", [](const QByteArray& data) { FuzzSupport::runPicked(entriesFuzzModbusBus(), data); },
             [] { return FuzzSupport::pickedSeeds(entriesFuzzModbusBus()); }}};
}

} // namespace FuzzModbusBus
