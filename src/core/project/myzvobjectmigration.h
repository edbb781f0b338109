#pragma once

#include "core/io/qbaseiodefs.h"

#include <QHash>

// Old master-table offsets of objects, keyed by their 64-bit extended address.
class MyZvObjectMigration
{
public:
    // Replaces an offset stored earlier for the address.
    void add(const unsigned long long& extendedAddress, const int& zv2Offset);
    // -1 and ok false when the address was never added.
    int getZv2Offset(const unsigned long long& extendedAddress, bool& ok) const;
    // The lowest stored address whose bits 24 to 31 hold the I/O type and
    // whose offset is zv2Offset; all bits set and ok false when none.
    unsigned long long getUsn(const QBaseIoDefs::TypeIo& type, const int& zv2Offset, bool& ok) const;

private:
    QHash<unsigned long long, int> m_offsets;
};
