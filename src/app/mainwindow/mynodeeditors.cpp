#include "app/mainwindow/mynodeeditors.h"

#include "app/audio/myamplidialog.h"
#include "app/dmx/dmxdialog.h"
#include "app/dmx/myluxa02form.h"
#include "app/links/linkform.h"
#include "app/modbus/mymodbusmoduleform.h"
#include "app/objects/ambiance_form.h"
#include "app/objects/horloge_form.h"
#include "app/objects/memo_form.h"
#include "app/objects/myperiodicform.h"
#include "app/objects/myregulationlinkform.h"
#include "app/objects/notificationform.h"
#include "app/objects/qvariableform.h"
#include "app/objects/zoneform.h"
#include "core/io/qdmxio.h"
#include "core/io/qsoundio.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/virtual/mybasemodbusmodule.h"
#include "core/objects/qmemoobj.h"

MyNodeEditorRegistry MyNodeEditorRegistry::programEditors()
{
    // An editor joins the dispatch with one setFactory line here, under the
    // class name the dispatch tables of mainwindowedit.cpp give it: a lambda
    // that builds the dialog from the context in its constructor's argument
    // order; an LCD designer's through MyNodeEditorRegistry::designer.
    using Context = MyNodeEditContext;
    const auto plain = [](auto create) { return MyNodeEditorFactory{std::move(create), nullptr}; };
    MyNodeEditorRegistry registry;
    // Groups, and atmosphere groups through the same form.
    registry.setFactory(QStringLiteral("Memo_Form"), plain([](const Context& c) -> QDialog* {
                            if (c.atmosphere)
                                return new Memo_Form(c.parent, c.project, c.atmosphere);
                            return new Memo_Form(c.parent, c.project, c.memo, c.memo->getMemoType());
                        }));
    registry.setFactory(QStringLiteral("ambiance_form"),
                        plain([](const Context& c) -> QDialog* { return new ambiance_form(c.parent, c.scene, c.project); }));
    registry.setFactory(QStringLiteral("qvariableform"), plain([](const Context& c) -> QDialog* {
                            return new qvariableform(c.parent, c.variable, c.project);
                        }));
    registry.setFactory(QStringLiteral("horloge_form"), plain([](const Context& c) -> QDialog* {
                            return new horloge_form(c.parent, c.clock, c.taskManager, c.city, c.timeZone);
                        }));
    registry.setFactory(QStringLiteral("link_form"),
                        plain([](const Context& c) -> QDialog* { return new link_form(c.parent, c.link, c.project); }));
    registry.setFactory(QStringLiteral("MyRegulationLinkForm"), plain([](const Context& c) -> QDialog* {
                            return new MyRegulationLinkForm(c.parent, c.regulationLink, c.taskManager);
                        }));
    registry.setFactory(QStringLiteral("myPeriodicForm"),
                        plain([](const Context& c) -> QDialog* { return new myPeriodicForm(c.parent, c.periodic); }));
    registry.setFactory(QStringLiteral("ZoneForm"),
                        plain([](const Context& c) -> QDialog* { return new ZoneForm(c.parent, c.project, c.zone); }));
    registry.setFactory(QStringLiteral("NotificationForm"), plain([](const Context& c) -> QDialog* {
                            return new NotificationForm(c.parent, c.project, c.notification);
                        }));
    registry.setFactory(QStringLiteral("DmxDialog"), plain([](const Context& c) -> QDialog* {
                            return new DmxDialog(c.parent, dynamic_cast<QDmxIo*>(c.io), c.project, c.taskManager);
                        }));
    // From a module node without an item, from an item node with it.
    registry.setFactory(QStringLiteral("MyLuxa02Form"), plain([](const Context& c) -> QDialog* {
                            return new MyLuxa02Form(c.parent, dynamic_cast<MyLuxa02Module*>(c.module),
                                                    dynamic_cast<QDmxIo*>(c.io), c.project, c.taskManager);
                        }));
    registry.setFactory(QStringLiteral("MyAmpliDialog"), plain([](const Context& c) -> QDialog* {
                            return new MyAmpliDialog(c.parent, dynamic_cast<QSoundIo*>(c.io), c.project, c.taskManager);
                        }));
    // From a module node without an I/O, from an I/O node with it.
    registry.setFactory(QStringLiteral("MyModbusModuleForm"), plain([](const Context& c) -> QDialog* {
                            return new MyModbusModuleForm(c.parent, dynamic_cast<MyBaseModbusModule*>(c.module),
                                                          c.taskManager, c.io);
                        }));
    return registry;
}
