/*
 * Decides which modules may be the parent of a given one. A switch maps the child's type to a
 * fixed list of parent types, and the lookup over a module map keeps the entries whose type is on
 * that list. Neither function holds state or changes a module.
 */
#include "core/project/myparentmigration.h"

#include "core/modules/qbasemodule.h"

QList<QBaseModuleDefs::ModuleType> MyParentMigration::getCompatibleModTypeParents(
    const QBaseModuleDefs::ModuleType& type)
{
    using Defs = QBaseModuleDefs;
    switch (type) {
    case Defs::XBVOKD500:
        return {Defs::XVEDALO01};
    case Defs::XJERV02:
    case Defs::XJERV03:
    case Defs::XJERV04:
    case Defs::XJERV05:
        return {Defs::XHAVI02, Defs::XHAVI04, Defs::XHAVI05};
    case Defs::MODBUS:
    case Defs::MODBUS_HVAC:
        return {Defs::XUPOK02, Defs::XRAMQ02};
    case Defs::DOORSTATION:
        return {Defs::XUPOK02};
    // A type without its own case ends up here, including one added to the enum later.
    default:
        return {Defs::XJERV02, Defs::XJERV04, Defs::XJERV05};
    }
}

QHash<unsigned int, QBaseModule*> MyParentMigration::getCompatibleParents(
    const QBaseModule& module, const QHash<unsigned int, QBaseModule*>& modules)
{
    const QList<QBaseModuleDefs::ModuleType> parentTypes = getCompatibleModTypeParents(module.getModuleType());
    QHash<unsigned int, QBaseModule*> parents;
    for (auto it = modules.cbegin(); it != modules.cend(); ++it) {
        if (it.value() && parentTypes.contains(it.value()->getModuleType()))
            parents.insert(it.key(), it.value());
    }
    // Holds the same pointers as the input map, so they stay valid only while those modules live.
    return parents;
}
