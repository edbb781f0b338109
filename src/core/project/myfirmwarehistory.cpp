/*
 * Answers whether a module type at a given version lies in a range of versions listed for a
 * defect, and which version ends that range. Both queries look the type up in a switch table of
 * their own and hand the range to one shared check. Nothing is stored between calls, so the answer
 * depends on the arguments alone.
 */
#include "core/project/myfirmwarehistory.h"

namespace MyFirmwareHistoryTables {

using Defs = QBaseModuleDefs;

// The versions from firstAffected (0: from the first one) up to below firstFixed.
struct DefectRange {
    // Zero marks a type without an entry, so a default-made range matches no version.
    int firstFixed = 0;
    int firstAffected = 0;
};

DefectRange erraticRxBufferRange(Defs::ModuleType type)
{
    switch (type) {
    case Defs::XKEP01:
    case Defs::XKEP02:
    case Defs::XKEP04:
    case Defs::XKEP06:
        return {32, 0};
    case Defs::XMIRO01:
    case Defs::XMIRO02:
    case Defs::XMIRO04:
    case Defs::XMIRO06:
        return {16, 0};
    case Defs::RIVIZOZ01:
        return {11, 0};
    case Defs::XFYRO01:
        return {10, 0};
    case Defs::XNEPO01:
    case Defs::XPASO01:
        return {8, 0};
    case Defs::XEXA02:
        return {5, 0};
    case Defs::XRULA01:
        return {4, 0};
    case Defs::XFOSI01:
    case Defs::XKEMA01:
    case Defs::XKEMA02:
    case Defs::XKEMA04:
    case Defs::XKEMA06:
        return {3, 0};
    case Defs::XKOLA01:
    case Defs::XJENT02:
    case Defs::XHUMO01:
    case Defs::XPEDA01:
    case Defs::XQUMA20:
        return {2, 0};
    case Defs::XQUMA08:
    case Defs::XMIRE01:
    case Defs::XWIKA01:
    case Defs::XRULA02:
    case Defs::XNEKA01:
    case Defs::XSOLI01:
    case Defs::XQUMA04:
    case Defs::XMOTA01:
    case Defs::XNEKA03:
    case Defs::XWIKA02:
    case Defs::XJALEN02:
    case Defs::XPOLU02:
    case Defs::XPOLU04:
    case Defs::XPOLU06:
        return {255, 0};
    case Defs::XVEDA01:
        // The lower bound is included: 32 and 40.1 match, 31.9 does not.
        return {255, 32};
    case Defs::XSONA01:
        return {255, 6};
    case Defs::XVOKEN01:
        return {255, 65};
    default:
        return {};
    }
}

DefectRange corruptibleSerialRange(Defs::ModuleType type)
{
    switch (type) {
    case Defs::XFOSI01:
        return {3, 0};
    case Defs::XEXA02:
        return {4, 0};
    default:
        return {};
    }
}

bool versionInRange(const DefectRange& range, const QVersionNumber& version, QVersionNumber& firstFixed)
{
    // Set before the checks, so the caller gets it on false too; for a type without an entry it is
    // 0.
    firstFixed = QVersionNumber(range.firstFixed);
    if (range.firstFixed == 0)
        return false;
    // An empty version compares below every other one.
    if (range.firstAffected > 0 && version < QVersionNumber(range.firstAffected))
        return false;
    // The upper bound is left out: for {32, 0}, 31.9 matches while 32 and 32.1 do not. An empty
    // version matches a range without a lower bound; one with a lower bound has already turned it
    // away.
    return version < firstFixed;
}

} // namespace MyFirmwareHistoryTables

bool MyFirmwareHistory::moduleHasErraticRxBuffer(const QBaseModuleDefs::ModuleType& type,
                                                 const QVersionNumber& version, QVersionNumber& firstFixed)
{
    using namespace MyFirmwareHistoryTables;
    return versionInRange(erraticRxBufferRange(type), version, firstFixed);
}

bool MyFirmwareHistory::moduleHasCorruptibleSerial(const QBaseModuleDefs::ModuleType& type,
                                                   const QVersionNumber& version, QVersionNumber& firstFixed)
{
    using namespace MyFirmwareHistoryTables;
    // The two tables are independent: XEXA02 at 4.2 is past the range used here, which ends at 4,
    // but inside the other query's, which ends at 5.
    return versionInRange(corruptibleSerialRange(type), version, firstFixed);
}
