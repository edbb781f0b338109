/*
 * Maps addresses to offsets in one hash: getZv2Offset is a direct lookup, while getUsn has to scan
 * every entry.
 */
#include "core/project/myzvobjectmigration.h"

void MyZvObjectMigration::add(const unsigned long long& extendedAddress, const int& zv2Offset)
{
    m_offsets.insert(extendedAddress, zv2Offset);
}

int MyZvObjectMigration::getZv2Offset(const unsigned long long& extendedAddress, bool& ok) const
{
    const auto it = m_offsets.constFind(extendedAddress);
    ok = it != m_offsets.cend();
    return ok ? it.value() : -1;
}

unsigned long long MyZvObjectMigration::getUsn(const QBaseIoDefs::TypeIo& type, const int& zv2Offset, bool& ok) const
{
    // The lowest match, so the answer does not depend on the hash's walk order.
    constexpr unsigned long long NoAddress = ~0ULL;
    unsigned long long found = NoAddress;
    ok = false;
    for (auto it = m_offsets.cbegin(); it != m_offsets.cend(); ++it) {
        // For address 0x05001234 the shift leaves 5, which is compared with the type.
        const unsigned long long typeBits = (it.key() >> 24) & 0xFFULL;
        if (typeBits != static_cast<unsigned long long>(qint64(type)) || it.value() != zv2Offset)
            continue;
        // ok marks the first match, so even a stored address equal to NoAddress is reported as
        // found.
        if (!ok || it.key() < found) {
            found = it.key();
            ok = true;
        }
    }
    return found;
}
