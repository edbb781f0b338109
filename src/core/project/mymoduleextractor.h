#pragma once

#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"

#include <QList>

class MyObxManager;

// The project's modules of one type, in project order, as their own class.
// A module of the type that is not of that class is left out.
template <class TModuleClass, QBaseModuleDefs::ModuleType Type>
class MyModuleExtractor
{
public:
    // Takes the project's module list (getModuleList()).
    template <class Project = MyObxManager>
    explicit MyModuleExtractor(const Project* project)
        : MyModuleExtractor(project->getModuleList())
    {
    }

    explicit MyModuleExtractor(const QList<QBaseModule*>& modules)
    {
        for (QBaseModule* module : modules) {
            if (!module || module->getModuleType() != Type)
                continue;
            if (auto* typed = dynamic_cast<TModuleClass*>(module))
                m_modules.append(typed);
        }
    }

    const QList<TModuleClass*>& getModules() const { return m_modules; }

private:
    QList<TModuleClass*> m_modules;
};
