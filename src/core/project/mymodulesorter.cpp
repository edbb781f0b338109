/*
 * Puts modules and module records into display order, either by ascending absolute address or by a
 * fixed ranking of module types. Both ways sort plain integer keys and then fetch the values from
 * a hash, so no module or record is ever compared with another. Lists of records first become a
 * hash keyed by address, which is where duplicates disappear. The category variants all end in the
 * overload taking bare addresses, the one place where the rank table is read. Nothing but that
 * table outlives a call.
 */
#include "core/project/mymodulesorter.h"

#include "core/com/myreplacedcardinfo.h"
#include "core/com/myscannedcardinfo.h"
#include "core/modules/qbasemoduledefs.h"

#include <algorithm>
#include <array>
#include <vector>

namespace MyModuleSorterTables {

using Defs = QBaseModuleDefs;

// Module types in category order: displays, masters, IP and interface
// modules, outputs, push buttons, inputs and sensors, then the project's own
// kinds of object.
constexpr std::array<quint8, 109> CategoryTypes = {
    Defs::XHAVI02, Defs::XHAVI04, Defs::XHAVI05, Defs::XJERV01, Defs::XJERV02, Defs::XJERV03, Defs::XJERV04,
    Defs::XJERV05, Defs::XUPOK01, Defs::XUPOK02, Defs::XPELAT01, Defs::XJOR01, Defs::XNIB01, Defs::XLINO01,
    Defs::XAKU02, Defs::XAKU03, Defs::XAKU04, Defs::XAKU07, Defs::XAKU08, Defs::XVIRON01, Defs::XMOTA01,
    Defs::XLINO02, Defs::XRAMQ02, Defs::BOXXMEDOH, Defs::BOXXMEDOC, Defs::BOXXMEDOV, Defs::BOXXMEDOCV,
    Defs::XRULA01, Defs::XRULA02, Defs::XPOLUTHERM01, Defs::XHUMO01, Defs::XRAMQ01, Defs::MODBUS_DEVICE,
    Defs::MODBUS, Defs::MODBUS_HVAC, Defs::XQUMA04, Defs::XQUMA08, Defs::XQUMA20, Defs::XKEP01, Defs::XKEMA01,
    Defs::XMIRO01, Defs::XKEP02, Defs::XKEMA02, Defs::XMIRO02, Defs::XPOLU02, Defs::XKEP04, Defs::XKEMA04,
    Defs::XMIRO04, Defs::XPOLU04, Defs::XKEP06, Defs::XKEMA06, Defs::XMIRO06, Defs::XPOLU06, Defs::XPOLUT0X,
    Defs::XPASO01, Defs::XPASO06, Defs::XPASO07, Defs::XVOKEN01, Defs::XJALEN02, Defs::XFOSI01, Defs::XMIRE01,
    Defs::XWIKA01, Defs::XPEDA01, Defs::XSOLI01, Defs::XNEPO01, Defs::XWIKA02, Defs::RIVIZOZ01, Defs::XKOLA01,
    Defs::XWAVO01, Defs::XVEDA01, Defs::XEXA02, Defs::XLUXA01, Defs::XLUXA02, Defs::XKROMA01, Defs::XSELU01,
    Defs::XBVOKD500, Defs::XVEDALO01, Defs::XSONA01, Defs::XLINO03, Defs::XFYRO01, Defs::XJENT02,
    Defs::XUNIBATO01, Defs::XTERNBATO01, Defs::XKIPO01, Defs::XPERO01, Defs::XPERO02, Defs::XLUNE01,
    Defs::XSIRO01, Defs::XOLM01, Defs::XOLM02, Defs::XOLM04, Defs::XOLM05, Defs::XOLM35, Defs::XOLM100,
    Defs::XNEKA01, Defs::XNEKA03, Defs::XTIRO01, Defs::XTIRO02, Defs::DOORSTATION, Defs::OBX_MODULE, Defs::ROOM,
    Defs::TEMP_PROFILE, Defs::TEMP_ZONE, Defs::CLOCK, Defs::SCENE, Defs::GROUP, Defs::SYSTEM_VARIABLE,
    Defs::AMBIANCE, Defs::NO_MODULE_TYPE,
};

// The largest quint32, so a type missing from the list ranks behind all listed ones. Missing types
// share this rank and fall back to the order of their absolute addresses.
constexpr quint32 UnknownCategory = 0xFFFFFFFF;

// Rank of every type byte, built once from the category list.
const std::array<quint32, 256>& categoryRanks()
{
    static const std::array<quint32, 256> ranks = [] {
        std::array<quint32, 256> built;
        built.fill(UnknownCategory);
        // A type listed twice would end up with its later rank. The size given for CategoryTypes
        // has to match its entries: too large a size pads the array with zeros, and type byte 0
        // would then take the rank of the last padding element.
        for (size_t rank = 0; rank < CategoryTypes.size(); ++rank)
            built[CategoryTypes[rank]] = quint32(rank);
        return built;
    }();
    return ranks;
}

template <typename Value>
void appendBySortedKeys(QList<Value>& out, const QHash<quint32, Value>& in)
{
    QList<quint32> keys = in.keys();
    std::sort(keys.begin(), keys.end());
    out.reserve(out.size() + keys.size());
    for (quint32 key : qAsConst(keys))
        out.append(in.value(key));
}

template <typename Record>
QHash<quint32, Record> recordsByAddress(const QList<Record>& records)
{
    QHash<quint32, Record> hash;
    hash.reserve(records.size());
    // insert() replaces a value already stored under the key, so records at addresses 5, 7 and 5
    // leave two entries, with the third record under 5.
    for (const Record& record : records)
        hash.insert(record.getAbsAddr(), record);
    return hash;
}

template <typename Value>
void appendByCategory(QList<Value>& out, const QHash<quint32, Value>& in)
{
    QList<quint32> ordered;
    MyModuleSorter::sortModuleByCategory(ordered, in.keys());
    out.reserve(out.size() + ordered.size());
    for (quint32 address : qAsConst(ordered))
        out.append(in.value(address));
}

} // namespace MyModuleSorterTables

void MyModuleSorter::sortModuleBySerial(QList<MyScannedCardInfo>& out, const QHash<quint32, MyScannedCardInfo>& in)
{
    out.clear();
    MyModuleSorterTables::appendBySortedKeys(out, in);
}

void MyModuleSorter::sortModuleBySerial(QList<MyReplacedCardInfo>& out, const QHash<quint32, MyReplacedCardInfo>& in)
{
    out.clear();
    MyModuleSorterTables::appendBySortedKeys(out, in);
}

void MyModuleSorter::sortModuleBySerial(QList<QBaseModule*>& out, const QHash<quint32, QBaseModule*>& in)
{
    MyModuleSorterTables::appendBySortedKeys(out, in);
}

void MyModuleSorter::sortModuleBySerial(QList<MyScannedCardInfo>& out, const QList<MyScannedCardInfo>& in)
{
    // The hash holds copies and is complete before the output is cleared, so both arguments may be
    // the same list.
    sortModuleBySerial(out, MyModuleSorterTables::recordsByAddress(in));
}

void MyModuleSorter::sortModuleBySerial(QList<MyReplacedCardInfo>& out, const QList<MyReplacedCardInfo>& in)
{
    sortModuleBySerial(out, MyModuleSorterTables::recordsByAddress(in));
}

void MyModuleSorter::sortModuleByCategory(QList<quint32>& out, const QList<quint32>& in)
{
    const std::array<quint32, 256>& ranks = MyModuleSorterTables::categoryRanks();
    std::vector<quint64> keys;
    keys.reserve(size_t(in.size()));
    // The rank fills the upper 32 bits and the address the lower ones, so one integer comparison
    // settles rank, then type, then serial. An XHAVI05 (rank 2) with serial 9 comes before an
    // XJERV01 (rank 3) with serial 1. The shift leaves 0 to 255, which the 256 entries cover.
    for (quint32 address : in)
        keys.push_back((quint64(ranks[address >> 24]) << 32) | address);
    std::sort(keys.begin(), keys.end());

    out.clear();
    out.reserve(int(keys.size()));
    for (quint64 key : keys)
        out.append(quint32(key));
}

// Works from the hash keys alone: each key must be an absolute address, as its top byte selects
// the rank. The module pointers are passed on without being dereferenced.
void MyModuleSorter::sortModuleByCategory(QList<QBaseModule*>& out, const QHash<quint32, QBaseModule*>& in)
{
    MyModuleSorterTables::appendByCategory(out, in);
}

void MyModuleSorter::sortModuleByCategory(QList<MyScannedCardInfo>& out, const QHash<quint32, MyScannedCardInfo>& in)
{
    MyModuleSorterTables::appendByCategory(out, in);
}

void MyModuleSorter::sortModuleByCategory(QList<MyReplacedCardInfo>& out, const QHash<quint32, MyReplacedCardInfo>& in)
{
    MyModuleSorterTables::appendByCategory(out, in);
}
