#pragma once

#include "core/io/qbaseio.h"
#include "core/io/qbaseiodefs.h"
#include "core/modules/qbasemodule.h"

#include <QList>

class MyObxManager;

// The project's I/Os of one type, module by module in project order and by
// index inside a module, as their own class. An I/O of the type that is not of
// that class is left out.
template <class TIoClass, QBaseIoDefs::TypeIo Type>
class MyIoExtractor
{
public:
    // Takes the project's module list (getModuleList()).
    template <class Project = MyObxManager>
    explicit MyIoExtractor(const Project* project)
        : MyIoExtractor(project->getModuleList())
    {
    }

    explicit MyIoExtractor(const QList<QBaseModule*>& modules)
    {
        for (const QBaseModule* module : modules) {
            if (!module)
                continue;
            const int count = module->getNumberOfIo();
            for (int i = 0; i < count; ++i) {
                QBaseIo* io = module->getIo(i);
                if (!io || io->getQBaseIoType() != Type)
                    continue;
                if (auto* typed = dynamic_cast<TIoClass*>(io))
                    m_ios.append(typed);
            }
        }
    }

    const QList<TIoClass*>& getIos() const { return m_ios; }

private:
    QList<TIoClass*> m_ios;
};
