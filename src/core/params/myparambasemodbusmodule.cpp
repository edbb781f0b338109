/*
 * Streams a Modbus device record, looks up its initial register values and compares and copies it.
 * Writing sorts the register keys, then puts out slave address, count, entries and link settings.
 * Reading gathers the same parts in locals and applies them at the end, so a failure at any step
 * returns with the record untouched. The base part takes part in comparison and assignment but not
 * in the stream, so reading leaves the target's base part as it is.
 */
#include "core/params/myparambasemodbusmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/params/myrecordlists.h"
#include "core/status/mystatusrecord.h"

#include <algorithm>

namespace {

constexpr qint32 BaseModbusVersion = 1;
// Register type, address and value.
constexpr qint64 InitRegisterSizeMyParamBaseModbusModule = 1 + 2 + 2;
// Version, slave, count, and a link-settings record without settings.
constexpr qint64 MinRecordSizeMyParamBaseModbusModule = 4 + 2 + 4 + 4 + 1;

// One entry as it lies in the stream, five bytes long, held until the rest of the record has been
// read.
struct InitRegisterMyParamBaseModbusModule {
    quint8 type = 0;
    quint16 address = 0;
    quint16 value = 0;
};

} // namespace

MyParamBaseModbusModule::MyParamBaseModbusModule()
{
    // Runs for each default-constructed record, so the type is registered once a first one exists;
    // the defaulted copy constructor does not do this.
    registerMetaType();
}

MyParamBaseModbusModule::~MyParamBaseModbusModule() = default;

void MyParamBaseModbusModule::setInitRegister(const MyModbusRegItem::EnumModbusRegType& type, quint16 address,
                                               quint16 value)
{
    m_initRegisters.insert(RegisterKey(type, address), value);
}

qint32 MyParamBaseModbusModule::getInitRegister(const MyModbusRegItem::EnumModbusRegType& type,
                                                quint16 address) const
{
    const auto found = m_initRegisters.constFind(RegisterKey(type, address));
    // The result is wider than the stored quint16, so -1 cannot be mistaken for a value: 65535
    // comes back as 65535.
    return found == m_initRegisters.constEnd() ? -1 : qint32(found.value());
}

bool MyParamBaseModbusModule::operator==(const MyParamBaseModbusModule& other) const
{
    // Two records that differ only in initial values or link settings count as equal, so this is
    // no test for whether a record needs to be sent or saved again.
    return m_idSlave == other.m_idSlave && QBaseParam::operator==(other);
}

bool MyParamBaseModbusModule::operator==(const MyParamBaseModbusModule* other) const
{
    return other && *this == *other;
}

MyParamBaseModbusModule& MyParamBaseModbusModule::operator=(const MyParamBaseModbusModule& other)
{
    // A field added to this class must also be copied below, as the assignment is written out by
    // hand.
    if (&other == this)
        return *this;
    m_idSlave = other.m_idSlave;
    m_initRegisters = other.m_initRegisters;
    m_comCfg = other.m_comCfg;
    QBaseParam::operator=(other);
    return *this;
}

MyParamBaseModbusModule& MyParamBaseModbusModule::operator=(const MyParamBaseModbusModule* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyParamBaseModbusModule::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyParamBaseModbusModule>();
}

QDataStream& operator<<(QDataStream& out, const MyParamBaseModbusModule& param)
{
    QList<MyParamBaseModbusModule::RegisterKey> keys = param.getInitRegisters().keys();
    // QHash gives its keys in no fixed order. Sorting turns (1, 9), (0, 7), (1, 2) into (0, 7),
    // (1, 2), (1, 9).
    std::sort(keys.begin(), keys.end());
    // The signed casts keep the bits: address 40000 goes out as -25536 and is read back into a
    // quint16 as 40000. The register type below is cut to one byte, so its value must fit in eight
    // bits.
    out << BaseModbusVersion << qint16(param.getIdSlave()) << qint32(keys.size());
    for (const MyParamBaseModbusModule::RegisterKey& key : keys)
        out << qint8(key.first) << qint16(key.second) << qint16(param.getInitRegisters().value(key));
    out << param.getComCfgConst();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyParamBaseModbusModule& param)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {BaseModbusVersion});
    if (versionRead == MyStreamTools::VersionUnreadable)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparambasemodbusmodule Unable to extract version of")
            << "Unable to extract version of MyParamBaseModbusModule param !!";
    else if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled("MyParamBaseModbusModule", version);
    // Covers both failures logged above; param has not been touched.
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    quint16 slaveId = 0;
    in >> slaveId;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparambasemodbusmodule Unable to extract version of (102)")
            << "Unable to extract version of MyParamBaseModbusModule param idSlave!!";
        return in;
    }
    quint32 count = 0;
    // The entry size lets the count be judged against the data: 3 entries need 15 bytes. This
    // comes before the reserve below, which relies on the count.
    if (!MyStreamTools::readCount(in, count, InitRegisterSizeMyParamBaseModbusModule)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparambasemodbusmodule Unable to extract version of (107)")
            << "Unable to extract version of MyParamBaseModbusModule param registerCount!!";
        return in;
    }
    QList<InitRegisterMyParamBaseModbusModule> registers;
    registers.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        InitRegisterMyParamBaseModbusModule entry;
        in >> entry.type >> entry.address >> entry.value;
        // Checked for each entry, so a stream that ends early stops the loop at once instead of
        // adding zero entries up to count.
        if (in.status() != QDataStream::Ok) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparambasemodbusmodule Unable to extract version of (116)")
                << "Unable to extract version of MyParamBaseModbusModule param register and value!!";
            return in;
        }
        registers.append(entry);
    }
    MyModbusComConfigItem comCfg;
    in >> comCfg;
    if (in.status() != QDataStream::Ok)
        return in;

    // Initial values are merged: an address present in both takes the value read, and one held
    // only by param stays. To get exactly the stored set, read into a new record.
    param.setIdSlave(slaveId);
    // The type byte is kept as stored, unchecked.
    for (const InitRegisterMyParamBaseModbusModule& entry : registers)
        param.setInitRegister(MyModbusRegItem::EnumModbusRegType(entry.type), entry.address, entry.value);
    param.setComCfg(comCfg);
    return in;
}

QDataStream& operator<<(QDataStream& out, const QList<MyParamBaseModbusModule>& list)
{
    MyRecordLists::write(out, list);
    return out;
}

QDataStream& operator>>(QDataStream& in, QList<MyParamBaseModbusModule>& list)
{
    // The minimum is 15 bytes, a record with no initial values and the shortest link settings.
    MyRecordLists::read(in, list, MinRecordSizeMyParamBaseModbusModule);
    return in;
}

QDebug operator<<(QDebug debug, const MyParamBaseModbusModule& param)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MyParamBaseModbusModule(slave: " << param.getIdSlave()
                    << ", link: " << int(param.getComCfgConst().getConnectionType())
                    << ", initial values: " << param.getInitRegisters().size() << ')';
    return debug;
}
