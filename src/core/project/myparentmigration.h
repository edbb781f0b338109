#pragma once

#include "core/modules/qbasemoduledefs.h"

#include <QHash>
#include <QList>

class QBaseModule;

// Which module types may be the parent of a module: a bus module hangs under
// a master, a master under a display, a Modbus device under an interface.
class MyParentMigration
{
public:
    // The allowed parent types of a child type, in a fixed order.
    static QList<QBaseModuleDefs::ModuleType> getCompatibleModTypeParents(const QBaseModuleDefs::ModuleType& type);
    // The entries of modules (keyed by absolute address) that may be the
    // module's parent; null entries are skipped.
    static QHash<unsigned int, QBaseModule*> getCompatibleParents(const QBaseModule& module,
                                                                   const QHash<unsigned int, QBaseModule*>& modules);
};
