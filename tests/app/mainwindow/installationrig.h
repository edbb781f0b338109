/*
 * Sets up a project for tests of the main window: an Installation borrows a window the test owns,
 * works on that window's own project and creates a master in it. Modules and variables go straight
 * into that project, and draw() then has the window draw its trees, so additions come before the
 * draw that should show them. A ListedIoModule lets the test decide which I/Os are reached by
 * index and which by type alone.
 */
#pragma once

#include "app/mainwindow/mainwindow.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qvarobj.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"

#include "support/testmodules.h"

#include <QVersionNumber>

#include <utility>

namespace MainWindowInstallation {

// A module of any type whose I/Os a test lists: numbered ones (null entries
// allowed) and ones reached only by type, as some families keep them apart.
class ListedIoModule : public TestModules::RecordModule
{
public:
    ListedIoModule(quint16 type, quint32 serial) : RecordModule(type, serial) {}
    ~ListedIoModule() override
    {
        qDeleteAll(m_numbered);
        qDeleteAll(m_typed);
    }

    template<typename Io, typename... Args> Io* addIo(Args&&... args)
    {
        auto* io = new Io(this, std::forward<Args>(args)...);
        m_numbered.append(io);
        return io;
    }
    template<typename Io, typename... Args> Io* addTypedIo(Args&&... args)
    {
        auto* io = new Io(this, std::forward<Args>(args)...);
        m_typed.append(io);
        return io;
    }
    // A null entry still takes an index: it counts in getNumberOfIo(), and getIo() gives null for
    // it just as for an index out of range.
    void addNullIo() { m_numbered.append(nullptr); }

    int getNumberOfIo() const override { return m_numbered.size(); }
    QBaseIo* getIo(int index) const override { return m_numbered.value(index, nullptr); }
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override { return ofType(type).size(); }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override
    {
        return ofType(type).value(index, nullptr);
    }

private:
    // Rebuilt on each call, numbered I/Os first and nulls left out. With numbered A (type X),
    // null, B (type Y) and typed C (type X), type X counts two and its index 1 gives C.
    QList<QBaseIo*> ofType(QBaseIoDefs::TypeIo type) const
    {
        QList<QBaseIo*> found;
        for (QBaseIo* io : m_numbered + m_typed) {
            if (io && io->getQBaseIoType() == type)
                found.append(io);
        }
        return found;
    }

    QList<QBaseIo*> m_numbered;
    QList<QBaseIo*> m_typed;
};

// The project of a fresh window: one XJERV04 master that every module added
// here hangs under.
struct Installation
{
    explicit Installation(MainWindow& w)
        : window(w)
        , project(*w.getObxManager())
        , master(project.CreateModuleItem(QBaseModuleDefs::XJERV04, 1, QVersionNumber(2)))
    {
    }

    // The module joins the project before it gets its parent; a null parent means the master.
    template<typename Module> Module* add(Module* module, QBaseModule* parent = nullptr)
    {
        project.addModule(module);
        module->assignNewParentModule(parent ? parent : master);
        return module;
    }
    ListedIoModule* listed(quint16 type) { return add(new ListedIoModule(type, nextSerial++)); }
    QBaseModule* create(int type, QBaseModule* parent = nullptr)
    {
        const auto moduleType = QBaseModuleDefs::ModuleType(type);
        QBaseModule* module = project.CreateModuleItem(moduleType, nextSerial++, QVersionNumber(2));
        // An XJERV module gets no parent here, even when the caller passed one.
        if (module && !QBaseModuleDefs::isXjerv(moduleType))
            module->assignNewParentModule(parent ? parent : master);
        return module;
    }
    QVarObj* variable(const QString& name)
    {
        auto* variable = new QVarObj(project.getParamGlobal().getNextUniqueSerial());
        variable->setIoName(name);
        project.getVariableList().append(variable);
        return variable;
    }
    void draw() { window.drawTrees(0, 0); }

    MainWindow& window;
    MyObxManager& project;
    QBaseModule* master;
    quint32 nextSerial = 0x100;
};

} // namespace MainWindowInstallation
