/*
 * Keeps the Modbus side of an input/output: a table with one Lua item per register type, each item
 * knowing the Modbus registers it uses. Register values and script results are routed to the
 * matching items, and the returned flag tells whether something changed. The table is filled with
 * defaults by createRegister, or replaced as a whole by a stored block, which is first read into a
 * ModbusBlock and applied only when complete. Listings and serialization go through sortedTypes,
 * which gives them a stable order.
 */
#include "core/io/mybasemodbusio.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/modules/virtual/mybasemodbusmodule.h"
#include "core/status/myluascriptstatus.h"
#include "core/status/mymodbusregstatus.h"

#include <QDebug>

#include <algorithm>

// The table starts empty here; default items appear only once createRegister runs.
MyBaseModbusIo::MyBaseModbusIo(const QBaseModule* module, const MyModbusIoKind& kind)
    : m_module(module)
    , m_kind(kind)
{
}

MyBaseModbusIo::~MyBaseModbusIo() = default;

quint16 MyBaseModbusIo::getSlaveId() const
{
    // A null module, another module type and a failed cast all end in the warning below and slave
    // id 0.
    if (m_module) {
        switch (m_module->getModuleType()) {
        case QBaseModuleDefs::MODBUS:
        case QBaseModuleDefs::MODBUS_ENERGY_METER:
        case QBaseModuleDefs::MODBUS_HVAC:
            // A dummy module can carry a Modbus type without being a device.
            if (const auto* device = dynamic_cast<const MyBaseModbusModule*>(m_module))
                return device->getSlaveId();
            break;
        default:
            break;
        }
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemodbusio Parent module is not an handled")
        << "Parent module is not an handled MyBaseModbusModule";
    return 0;
}

bool MyBaseModbusIo::getDefaultSendOnChange(const RegisterType& type)
{
    // A type not named here defaults to false. makeDefaultItem copies the answer into each item it
    // builds.
    switch (type) {
    case MyZvEnum::RegisterSetPoint:
    case MyZvEnum::RegisterTempMode:
    case MyZvEnum::RegisterError:
    case MyZvEnum::RegisterFanSpeed:
    case MyZvEnum::RegisterVanesPosition:
    case MyZvEnum::RegisterTariffIndicator:
    case MyZvEnum::RegisterRelayState:
    case MyZvEnum::RegisterVersion:
    case MyZvEnum::RegisterSerialNumber:
        return true;
    default:
        return false;
    }
}

QList<MyBaseModbusIo::RegisterType> MyBaseModbusIo::sortedTypes() const
{
    // Sorting by enum value gives equal tables the same order in lists and in the stream, whatever
    // order keys() yields.
    QList<RegisterType> types = m_luaItems.keys();
    std::sort(types.begin(), types.end());
    return types;
}

QList<MyBaseModbusIo::RegisterType> MyBaseModbusIo::getRegisterTypeList() const
{
    return sortedTypes();
}

QList<MyBaseModbusIo::RegisterType> MyBaseModbusIo::getRegisterTypeList(
    const MyModbusRegItem::EnumModbusRegType& modbusType, const unsigned short& address) const
{
    QList<RegisterType> types;
    for (const RegisterType type : sortedTypes()) {
        // The type comes from the keys of this same table, so constFind cannot miss and its result
        // needs no check.
        if (m_luaItems.constFind(type)->getModbusZvItemConst().hasRegister(modbusType, address))
            types.append(type);
    }
    return types;
}

MyBaseModbusIo::LuaItemRefList MyBaseModbusIo::getLuaItems() const
{
    LuaItemRefList items;
    // These are references into the table, not copies, so they hold only as long as the items stay
    // in it. getLuaItemsCopy gives items that outlive a change of the table.
    for (const RegisterType type : sortedTypes())
        items.append(std::cref(*m_luaItems.constFind(type)));
    return items;
}

QList<MyLuaModbusItem> MyBaseModbusIo::getLuaItemsCopy() const
{
    QList<MyLuaModbusItem> items;
    for (const RegisterType type : sortedTypes())
        items.append(m_luaItems.value(type));
    return items;
}

MyLuaModbusItem MyBaseModbusIo::getLuaItemConst(const RegisterType& type) const
{
    // A missing type gives a default item and leaves the table as it is, unlike getLuaItem.
    return m_luaItems.value(type, MyLuaModbusItem());
}

MyLuaModbusItem& MyBaseModbusIo::getLuaItem(RegisterType type)
{
    // A missing type is inserted, so even a plain look-up through this method can add an item that
    // is then listed and serialized. Callers that only read should use getLuaItemConst.
    auto it = m_luaItems.find(type);
    if (it == m_luaItems.end())
        it = m_luaItems.insert(type, MyLuaModbusItem());
    return it.value();
}

QList<MyModbusRegItem> MyBaseModbusIo::getModbusItemList(const RegisterType& type) const
{
    const auto it = m_luaItems.constFind(type);
    if (it == m_luaItems.constEnd())
        return {};
    return it->getModbusZvItemConst().getModbusRegsConst();
}

template<typename List>
void MyBaseModbusIo::replaceTable(const List& items)
{
    // The key is the item's own register type, so when a list holds a type twice the later item
    // wins. Types absent from the list are gone afterwards.
    m_luaItems.clear();
    for (const MyLuaModbusItem& item : items)
        m_luaItems.insert(item.getZvRegType(), item);
}

void MyBaseModbusIo::setRegisterList(const QList<MyLuaModbusItem>& items)
{
    replaceTable(items);
}

void MyBaseModbusIo::setRegisterList(const LuaItemRefList& items)
{
    replaceTable(items);
}

void MyBaseModbusIo::updateRegister(const MyLuaModbusItem& item)
{
    m_luaItems.insert(item.getZvRegType(), item);
}

void MyBaseModbusIo::fillZvLuaConstants()
{
    // The constants are looked up by key for items already present, so this must run after the
    // inserts, as it does in createDefaultItems.
    for (auto it = m_luaItems.begin(); it != m_luaItems.end(); ++it)
        it->setZvLuaConstants(MyLuaModbusItem::getZvRegAndConstLuaList(it.key()));
}

bool MyBaseModbusIo::setRegisterValue(const MyModbusRegItem::EnumModbusRegType& modbusType,
                                      const unsigned short& address, const unsigned short& value,
                                      const MyModbusRegItem::ModBusError& error)
{
    // One register can feed several items (the same block read for two values):
    // every one of them takes the value.
    bool changed = false;
    for (auto it = m_luaItems.begin(); it != m_luaItems.end(); ++it) {
        if (!it->getModbusZvItemConst().hasRegister(modbusType, address))
            continue;
        // The flag is only ever raised: if the first matching item changes and the second does
        // not, the answer stays true.
        if (it->setModbusRegisterValue(modbusType, address, value, error))
            changed = true;
    }
    return changed;
}

bool MyBaseModbusIo::setRegisterValue(const MyModbusRegStatus& status)
{
    return setRegisterValue(status.getType(), status.getAddress(), status.getValue(), status.getError());
}

bool MyBaseModbusIo::setLuaScriptStatus(const MyLuaScriptStatus& status)
{
    // A result for a type that is not in the table is dropped; going through getLuaItem instead
    // would create an item for it.
    const auto it = m_luaItems.find(status.getZvReg());
    if (it == m_luaItems.end())
        return false;
    MyLuaModbusItem& item = it.value();
    bool changed = false;
    // Each field is compared before it is set, so the same status received twice returns false the
    // second time. A new error text counts as a change even when the error flag stays the same.
    if (item.getScriptInError() != status.getInError()) {
        item.setScriptInError(status.getInError());
        changed = true;
    }
    if (item.getScriptInErrorStr() != status.getInErrorStr()) {
        item.setScriptInErrorStr(status.getInErrorStr());
        changed = true;
    }
    if (item.getScriptOutError() != status.getOutError()) {
        item.setScriptOutError(status.getOutError());
        changed = true;
    }
    if (item.getScriptOutErrorStr() != status.getOutErrorStr()) {
        item.setScriptOutErrorStr(status.getOutErrorStr());
        changed = true;
    }
    return changed;
}

QDataStream& MyBaseModbusIo::serializeParam(QDataStream& out) const
{
    // The layout is version, item count, items in sorted order, then one byte of 0 or 1.
    // readModbusBlock reads in this order, so a change here needs a new version handled there.
    out << ParamVersion << qint32(m_luaItems.size());
    for (const RegisterType type : sortedTypes())
        out << *m_luaItems.constFind(type);
    out << quint8(m_bcstWorkingValues ? 1 : 0);
    return out;
}

// Reads into locals and fills the block only at the end, so a false return leaves the caller's
// block as it was. The table is not touched; applyModbusBlock does that.
bool MyBaseModbusIo::readModbusBlock(QDataStream& in, ModbusBlock& block) const
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {1, 2});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemodbusio Unable to extract version of")
            << "Unable to extract version of MyBaseModbusIo parameters !!";
        return false;
    }
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemodbusio Version")
            << "Version" << version << "of MyBaseModbusIo parameters not handled !!";
    // An unknown version has only been logged so far. It must stop here, because the layout of
    // what follows depends on the version.
    if (versionRead != MyStreamTools::VersionKnown)
        return false;

    qint32 count32 = 0;
    in >> count32;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemodbusio Unable to extract MyBaseModbusIo")
            << "Unable to extract MyBaseModbusIo parameters count32 in version" << version << "!!";
        return false;
    }
    // The count is not trusted: items are read one by one until it is reached
    // or the stream runs out, nothing is reserved ahead.
    const quint32 count = quint32(count32);
    QList<MyLuaModbusItem> items;
    // A negative stored count becomes a huge unsigned one, -1 giving 4294967295; the loop then
    // ends at the first item that cannot be read.
    for (quint32 i = 0; i < count; ++i) {
        MyLuaModbusItem item;
        in >> item;
        if (in.status() != QDataStream::Ok) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemodbusio Unable to extract")
                << "Unable to extract MyLuaModbusItem for MyBaseModbusIo in version" << version << "!!";
            return false;
        }
        items.append(item);
    }

    // Version 1 ends after the items. hasBcst then stays false, and applyModbusBlock keeps the
    // present m_bcstWorkingValues instead of taking the default below.
    bool hasBcst = false;
    bool bcst = true;
    if (version == 2) {
        // Written as quint8 but read as qint8: both take one byte, and only zero or non-zero
        // matters.
        qint8 bcstRaw8 = 0;
        in >> bcstRaw8;
        if (in.status() != QDataStream::Ok) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemodbusio Unable to extract MyBaseModbusIo")
                << "Unable to extract MyBaseModbusIo parameters bcstRaw8 in version" << version << "!!";
            return false;
        }
        hasBcst = true;
        bcst = bcstRaw8 != 0;
    }

    block.items = items;
    block.hasBcst = hasBcst;
    block.bcst = bcst;
    return true;
}

MyBaseModbusIo::ModbusBlock MyBaseModbusIo::currentModbusBlock() const
{
    ModbusBlock block;
    for (const RegisterType type : sortedTypes())
        block.items.append(m_luaItems.value(type));
    // The snapshot carries the setting as well, so applying it later restores both the items and
    // m_bcstWorkingValues.
    block.hasBcst = true;
    block.bcst = m_bcstWorkingValues;
    return block;
}

void MyBaseModbusIo::applyModbusBlock(const ModbusBlock& block)
{
    // Virtual, so a class that derives state from its items follows them.
    setRegisterList(block.items);
    if (block.hasBcst)
        m_bcstWorkingValues = block.bcst;
}

QDataStream& MyBaseModbusIo::deSerializeParam(QDataStream& in)
{
    // A failed read leaves the table and the setting as they were; the caller gets the stream back
    // either way.
    ModbusBlock block;
    if (readModbusBlock(in, block))
        applyModbusBlock(block);
    return in;
}

MyLuaModbusItem MyBaseModbusIo::makeDefaultItem(const RegisterType& type, bool withDescription) const
{
    MyLuaModbusItem item;
    // This refers into item, so what is set through it ends up in the returned copy.
    MyModbusZvItem& zvItem = item.getModbusZvItemRef();
    zvItem.setZvRegType(type);
    if (withDescription)
        zvItem.setModbus2zvRetInfo(MyLuaModbusItem::getRegisterDescription(type));
    zvItem.setSendOnChange(getDefaultSendOnChange(type));
    item.setScriptInMandatory(getDefaultInScriptMandatory(type));
    item.setScriptOutMandatory(getDefaultOutScriptMandatory(type));
    return item;
}

void MyBaseModbusIo::createDefaultItems(const QList<RegisterType>& types, bool withDescription)
{
    // Inserting replaces an item of the same type, so calling this on a filled table puts the
    // listed types back to their defaults and keeps the others.
    for (const RegisterType type : types)
        m_luaItems.insert(type, makeDefaultItem(type, withDescription));
    fillZvLuaConstants();
}

const MyModbusIoKind::Mandatory* MyBaseModbusIo::mandatoryRow(const RegisterType& type) const
{
    // A type without a row is logged and gives null, which both mandatory getters turn into false.
    // makeDefaultItem calls both, so such a type is looked up twice per item.
    const MyModbusIoKind::Mandatory* row = m_kind.findMandatory(type);
    if (!row)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemodbusio has no default script mandatory")
            << m_kind.className << "has no default script mandatory flag for register type" << int(type);
    return row;
}

bool MyBaseModbusIo::getDefaultInScriptMandatory(const RegisterType& type) const
{
    const MyModbusIoKind::Mandatory* row = mandatoryRow(type);
    // The null test has to come first: it stops the expression before the row is read.
    return row && row->in;
}

bool MyBaseModbusIo::getDefaultOutScriptMandatory(const RegisterType& type) const
{
    const MyModbusIoKind::Mandatory* row = mandatoryRow(type);
    return row && row->out;
}

void MyBaseModbusIo::createRegister()
{
    createDefaultItems(m_kind.created, m_kind.describeCreated);
}

void MyBaseModbusIo::serializeIoParam(QDataStream& out) const
{
    // Two versions are nested: this one for the wrapper, then the one serializeParam writes for
    // the Modbus block. deSerializeIoParam reads them in the same order.
    out << IoParamVersion;
    serializeParam(out);
}

// Only fills the block and leaves the table alone, so the caller can finish its own reading before
// it applies anything.
bool MyBaseModbusIo::deSerializeIoParam(QDataStream& in, const char* className, const QString& ioName,
                                        ModbusBlock& block)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {IoParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemodbusio Unable to extract version of")
            << "Unable to extract version of" << className << ioName << "parameters !!";
        return false;
    }
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemodbusio Version (341)")
            << "Version" << version << "of" << className << ioName << "parameters not handled !!";
    if (versionRead != MyStreamTools::VersionKnown)
        return false;
    if (!readModbusBlock(in, block)) {
        // Passes the refusal on to the stream, so that an inner version other than 1 or 2 is
        // reported there too and not just by the return value.
        MyStreamTools::fail(in, QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}
