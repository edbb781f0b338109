/*
 * Maps the class name of each editor dialog to a function that builds that dialog from a
 * MyNodeEditContext. programEditors registers the factories one by one, then wraps each of them so
 * that a finished dialog gets a usable title and passes through MyWindowTitle::fit before the
 * caller sees it. Nothing is constructed while the registry is filled; a dialog comes into being
 * when its factory is called. A factory narrows the context's base pointers to the classes its
 * dialog wants, and may return null when the node does not suit, which the wrapper passes on
 * unchanged.
 */
#include "app/mainwindow/mynodeeditors.h"

#include "app/audio/myamplidialog.h"
#include "app/dali/xseluform.h"
#include "app/dali/xseluslaveform.h"
#include "app/dmx/dmxdialog.h"
#include "app/dmx/myluxa02form.h"
#include "app/doorstation/mydoorstationform.h"
#include "app/lcd/xjalendialog.h"
#include "app/lcd/xvokendialog.h"
#include "app/links/linkform.h"
#include "app/master/xjerv02form.h"
#include "app/master/xupok01form.h"
#include "app/modbus/mymodbusmoduleform.h"
#include "app/modules/dim_form.h"
#include "app/modules/ledform.h"
#include "app/modules/mire_form.h"
#include "app/modules/movform.h"
#include "app/modules/nepobtform.h"
#include "app/modules/nepoform.h"
#include "app/modules/quma04form.h"
#include "app/modules/quma08_form.h"
#include "app/modules/quma20form.h"
#include "app/modules/wikavform.h"
#include "app/modules/fyro01form.h"
#include "app/modules/irform.h"
#include "app/modules/xbato01form.h"
#include "app/modules/xkolaform.h"
#include "app/modules/xhavi0xform.h"
#include "app/modules/xhumoform.h"
#include "app/modules/xolm02form.h"
#include "app/modbus/ramq02form.h"
#include "app/objects/ambiance_form.h"
#include "app/objects/horloge_form.h"
#include "app/objects/memo_form.h"
#include "app/objects/myperiodicform.h"
#include "app/objects/myregulationlinkform.h"
#include "app/objects/notificationform.h"
#include "app/objects/qvariableform.h"
#include "app/objects/zoneform.h"
#include "app/pushbuttons/b1form.h"
#include "app/pushbuttons/b2form.h"
#include "app/pushbuttons/b4form.h"
#include "app/pushbuttons/b6form.h"
#include "app/pushbuttons/miro01form.h"
#include "app/pushbuttons/miro02form.h"
#include "app/pushbuttons/miro04form.h"
#include "app/pushbuttons/miro06form.h"
#include "app/pushbuttons/polu02form.h"
#include "app/pushbuttons/polu04form.h"
#include "app/pushbuttons/polu06form.h"
#include "app/pushbuttons/polutherm01form.h"
#include "app/sensors/jent02form.h"
#include "app/sensors/kipo01form.h"
#include "app/sensors/linq01form.h"
#include "app/sensors/out10vform.h"
#include "app/sensors/unibato01form.h"
#include "app/sensors/ternbato01form.h"
#include "app/lightbus/bvokioform.h"
#include "app/lightbus/xvedalo01form.h"
#include "core/modules/bus/myvedalo01module.h"
#include "app/sensors/xkroma01form.h"
#include "app/sensors/xolm05form.h"
#include "app/sensors/xpero01form.h"
#include "app/sensors/xpero02form.h"
#include "app/sensors/xsiro01form.h"
#include "app/tempprofiles/mytemperaturesensorwindow.h"
#include "core/io/qdmxio.h"
#include "core/io/qelecio.h"
#include "core/io/qfyroio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/family/mybasedoorstationmodule.h"
#include "core/modules/bus/qselumodule.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/virtual/mybasemodbusmodule.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/bus/qpulsemodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/objects/qmemoobj.h"
#include "gui/widgets/mywindowtitle.h"

#include <QCoreApplication>
#include <QDialog>

namespace mynodeeditors {

// The window's title when the dialog gives none: what it edits.
QString editedThing(const MyNodeEditContext& c)
{
    // The module itself comes first, then the module that owns the I/O. A context with an I/O but
    // no module is therefore still titled by its module: one whose getRefName() gives K7 yields
    // "Settings of K7".
    const QBaseModule* module = c.module ? c.module : (c.io ? c.io->getModule() : nullptr);
    if (module)
        return QCoreApplication::translate("MyNodeEditors", "Settings of %1").arg(module->getRefName());
    // Reached only when no module was found. The order is a priority: the first pointer that is
    // set decides the word, so a context with only a clock gives "Clock". A new kind of edited
    // object needs its own entry here, or its dialog falls through to the plain "Settings" below.
    const std::pair<bool, const char*> kinds[] = {
        {c.link != nullptr, "Link"},         {c.regulationLink != nullptr, "Regulation link"},
        {c.memo != nullptr, "Group"},        {c.atmosphere != nullptr, "Atmosphere"},
        {c.scene != nullptr, "Scene"},       {c.variable != nullptr, "Variable"},
        {c.clock != nullptr, "Clock"},       {c.periodic != nullptr, "Periodic event"},
        {c.zone != nullptr, "Zone"},         {c.notification != nullptr, "Notification"},
    };
    for (const auto& kind : kinds) {
        if (kind.first)
            return QCoreApplication::translate("MyNodeEditors", kind.second);
    }
    // Also the answer for an I/O whose getModule() is null when no other object is set.
    return QCoreApplication::translate("MyNodeEditors", "Settings");
}

// A title the designer form left as a placeholder names no window.
bool isPlaceholderTitle(const QString& title)
{
    // Surrounding blanks are ignored, but the match is on the whole title and on case: " Form "
    // counts as a placeholder, while "Dialog settings" and "form" are kept as real titles.
    const QString plain = title.trimmed();
    return plain.isEmpty() || plain == QLatin1String("Dialog") || plain == QLatin1String("Form");
}

} // namespace mynodeeditors

// Returns a new registry by value on each call, so a caller may replace or remove factories in its
// own copy without touching another's. The keys are compared exactly, including case and
// underscores, and registering a name twice keeps the later factory. The wrapping loop at the end
// must stay behind the last registration, since an editor added after it would get neither the
// title nor the fitting.
MyNodeEditorRegistry MyNodeEditorRegistry::programEditors()
{
    // An editor joins the dispatch with one setFactory line here, under the
    // class name the dispatch tables of mainwindowedit.cpp give it: a lambda
    // that builds the dialog from the context in its constructor's argument
    // order; an LCD designer's through MyNodeEditorRegistry::designer.
    using Context = MyNodeEditContext;
    // Wraps a builder that needs no loading step. loadFromObx stays an empty std::function, and
    // calling an empty one throws, so a caller has to test it first.
    const auto plain = [](auto create) { return MyNodeEditorFactory{std::move(create), nullptr}; };
    MyNodeEditorRegistry registry;
    // Groups, and atmosphere groups through the same form.
    registry.setFactory(QStringLiteral("Memo_Form"), plain([](const Context& c) -> QDialog* {
                            // A set atmosphere selects the atmosphere constructor. Otherwise the
                            // memo's type is read here, before the form exists, so memo must not
                            // be null whenever atmosphere is.
                            if (c.atmosphere)
                                return new Memo_Form(c.parent, c.project, c.atmosphere);
                            return new Memo_Form(c.parent, c.project, c.memo, c.memo->getMemoType());
                        }));
    registry.setFactory(QStringLiteral("MyTemperatureSensorWindow"), plain([](const Context& c) -> QDialog* {
                            // The sensor arrives as the general I/O pointer. The cast gives null
                            // for a null I/O or one of another class, and the window is built with
                            // that null. The parent comes last here, not first as in most
                            // factories.
                            return new MyTemperatureSensorWindow(c.project, c.taskManager, dynamic_cast<QTempIo*>(c.io),
                                                                 c.parent);
                        }));
    registry.setFactory(QStringLiteral("ambiance_form"),
                        plain([](const Context& c) -> QDialog* { return new ambiance_form(c.parent, c.scene, c.project); }));
    registry.setFactory(QStringLiteral("qvariableform"), plain([](const Context& c) -> QDialog* {
                            return new qvariableform(c.parent, c.variable, c.project);
                        }));
    registry.setFactory(QStringLiteral("horloge_form"), plain([](const Context& c) -> QDialog* {
                            // The clock form is the one editor that uses the context's city and
                            // time zone, so both must be filled in before its factory runs.
                            return new horloge_form(c.parent, c.clock, c.taskManager, c.city, c.timeZone);
                        }));
    // The key has an underscore although the header is named linkform.h: the class name counts,
    // not the file name. The link is passed as its base class, whatever its kind.
    registry.setFactory(QStringLiteral("link_form"),
                        plain([](const Context& c) -> QDialog* { return new link_form(c.parent, c.link, c.project); }));
    registry.setFactory(QStringLiteral("MyRegulationLinkForm"), plain([](const Context& c) -> QDialog* {
                            // Regulation links have a context field and a form of their own, and
                            // this form takes the task manager where link_form takes the project.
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
                            // An I/O that is not a QDmxIo reaches the dialog as null; the factory
                            // itself does not turn it away.
                            return new DmxDialog(c.parent, dynamic_cast<QDmxIo*>(c.io), c.project, c.taskManager);
                        }));
    // From a module node without an item, from an item node with it.
    registry.setFactory(QStringLiteral("MyLuxa02Form"), plain([](const Context& c) -> QDialog* {
                            // Two independent casts: from a module node the item is null and stays
                            // null through its cast, since dynamic_cast accepts a null pointer.
                            // The form is built in either case.
                            return new MyLuxa02Form(c.parent, dynamic_cast<MyLuxa02Module*>(c.module),
                                                    dynamic_cast<QDmxIo*>(c.io), c.project, c.taskManager);
                        }));
    registry.setFactory(QStringLiteral("MyAmpliDialog"), plain([](const Context& c) -> QDialog* {
                            return new MyAmpliDialog(c.parent, dynamic_cast<QSoundIo*>(c.io), c.project, c.taskManager);
                        }));
    // From a module node without an I/O, from an I/O node with it.
    registry.setFactory(QStringLiteral("MyModbusModuleForm"), plain([](const Context& c) -> QDialog* {
                            // The I/O is handed over uncast and last, after the task manager,
                            // while the module is narrowed to the Modbus base class.
                            return new MyModbusModuleForm(c.parent, dynamic_cast<MyBaseModbusModule*>(c.module),
                                                          c.taskManager, c.io);
                        }));
    registry.setFactory(QStringLiteral("XseluForm"), plain([](const Context& c) -> QDialog* {
                            // Works from the module alone: an I/O present in the context is not
                            // passed on.
                            return new XseluForm(c.parent, dynamic_cast<QSeluModule*>(c.module), c.taskManager,
                                                 c.project);
                        }));
    // Takes the I/O as its base class. No cast filters it, so an I/O of any class, or null,
    // reaches the constructor; the same holds for the other factories here that pass c.io
    // directly.
    registry.setFactory(QStringLiteral("xseluslaveform"), plain([](const Context& c) -> QDialog* {
                            return new xseluslaveform(c.parent, c.io, c.taskManager);
                        }));
    registry.setFactory(QStringLiteral("Xhavi0xForm"),
                        plain([](const Context& c) -> QDialog* { return new Xhavi0xForm(c.parent, c.io, c.taskManager); }));
    registry.setFactory(QStringLiteral("xbato01form"),
                        plain([](const Context& c) -> QDialog* { return new xbato01form(c.parent, c.io, c.taskManager); }));
    registry.setFactory(QStringLiteral("xhumoform"),
                        plain([](const Context& c) -> QDialog* { return new xhumoform(c.parent, c.io, c.taskManager); }));
    // This form is given no task manager, so its factory behaves the same whether or not the
    // object's master has one.
    registry.setFactory(QStringLiteral("irform"),
                        plain([](const Context& c) -> QDialog* { return new irform(c.parent, c.io); }));
    registry.setFactory(QStringLiteral("xolm02form"),
                        plain([](const Context& c) -> QDialog* { return new xolm02form(c.parent, c.io, c.taskManager); }));
    registry.setFactory(QStringLiteral("fyro01form"), plain([](const Context& c) -> QDialog* {
                            // Unlike its neighbours this form wants the concrete I/O class, so an
                            // I/O of another class arrives as null.
                            return new fyro01form(c.parent, dynamic_cast<QFyroIo*>(c.io), c.taskManager);
                        }));
    registry.setFactory(QStringLiteral("xpero01form"), plain([](const Context& c) -> QDialog* {
                            return new xpero01form(c.parent, c.io, c.taskManager);
                        }));
    registry.setFactory(QStringLiteral("Xpero02Form"), plain([](const Context& c) -> QDialog* {
                            return new Xpero02Form(c.parent, c.io, c.taskManager);
                        }));
    registry.setFactory(QStringLiteral("Xsiro01Form"), plain([](const Context& c) -> QDialog* {
                            return new Xsiro01Form(c.parent, c.io, c.taskManager);
                        }));
    // From the module node without an I/O: the dialog then refuses to open.
    registry.setFactory(QStringLiteral("jent02form"), plain([](const Context& c) -> QDialog* {
                            return new jent02form(c.parent, c.io, c.taskManager);
                        }));
    registry.setFactory(QStringLiteral("out10vform"), plain([](const Context& c) -> QDialog* {
                            return new out10vform(c.parent, c.io, c.taskManager);
                        }));
    // The module by reference: nothing opens for a module of another class.
    registry.setFactory(QStringLiteral("linq01form"), plain([](const Context& c) -> QDialog* {
                            auto* module = dynamic_cast<QLino_01Module*>(c.module);
                            // The null test has to come before the dereference, because a
                            // reference cannot stand for a missing module. The null result travels
                            // through the wrapper below to the caller, which must be ready for it.
                            return module ? new linq01form(c.parent, *module) : nullptr;
                        }));
    registry.setFactory(QStringLiteral("xjerv02form"), plain([](const Context& c) -> QDialog* {
                            // Gets both the narrowed module and the I/O, the latter last and null
                            // when the context has none.
                            return new xjerv02form(c.parent, dynamic_cast<MyBaseJervNgModule*>(c.module),
                                                   c.taskManager, c.project, c.io);
                        }));
    registry.setFactory(QStringLiteral("xupok01form"), plain([](const Context& c) -> QDialog* {
                            // The last argument is a fixed null, so this form opens the same way
                            // even if the context carries an I/O. The module goes in as its base
                            // class, without a check of its kind.
                            return new xupok01form(c.parent, c.module, c.taskManager, c.project, nullptr);
                        }));
    registry.setFactory(QStringLiteral("kipo01form"), plain([](const Context& c) -> QDialog* {
                            auto* module = dynamic_cast<QPulseModule*>(c.module);
                            // The form takes a pointer, yet the factory still refuses a module of
                            // another class instead of passing null on.
                            return module ? new kipo01form(c.parent, module, c.taskManager) : nullptr;
                        }));
    registry.setFactory(QStringLiteral("unibato01form"), plain([](const Context& c) -> QDialog* {
                            // Narrowed to QElecIo as for ternbato01form further down; both forms
                            // receive null for any other I/O.
                            return new unibato01form(c.parent, dynamic_cast<QElecIo*>(c.io), c.taskManager);
                        }));
    registry.setFactory(QStringLiteral("Xkroma01Form"), plain([](const Context& c) -> QDialog* {
                            // One of the few forms here that take an uncast I/O together with the
                            // project as well as the task manager.
                            return new Xkroma01Form(c.parent, c.io, c.project, c.taskManager);
                        }));
    // The interface's task manager is handed to its slave list: none, no dialog.
    registry.setFactory(QStringLiteral("Ramq02Form"), plain([](const Context& c) -> QDialog* {
                            auto* module = dynamic_cast<MyRamq02Module*>(c.module);
                            // Both conditions matter: the task manager is dereferenced for a
                            // reference parameter, and it is null when the object's master has
                            // none. With either one missing no dialog is created.
                            return module && c.taskManager ? new Ramq02Form(c.parent, *c.taskManager, module) : nullptr;
                        }));
    registry.setFactory(QStringLiteral("xolm05form"), plain([](const Context& c) -> QDialog* {
                            // The module is narrowed but not tested, so the form is built even
                            // when the cast gives null. The I/O follows at the end.
                            return new xolm05form(c.parent, dynamic_cast<MyXolm05Module*>(c.module), c.taskManager,
                                                  c.project, c.io);
                        }));
    // From a door-station module node, and from its I/O nodes without the I/O.
    registry.setFactory(QStringLiteral("MyDoorStationForm"), plain([](const Context& c) -> QDialog* {
                            auto* module = dynamic_cast<MyBaseDoorStationModule*>(c.module);
                            // The project is tested along with the module because it is
                            // dereferenced too. The context's I/O is not used, so a node of the
                            // module and a node of one of its I/Os lead to the same form.
                            return module && c.project ? new MyDoorStationForm(c.parent, module, *c.project) : nullptr;
                        }));
    registry.setFactory(QStringLiteral("ternbato01form"), plain([](const Context& c) -> QDialog* {
                            return new ternbato01form(c.parent, dynamic_cast<QElecIo*>(c.io), c.taskManager);
                        }));
    registry.setFactory(QStringLiteral("Xvedalo01Form"), plain([](const Context& c) -> QDialog* {
                            // Module based like XseluForm, but with the task manager before the
                            // project as well; the context's I/O is left out.
                            return new Xvedalo01Form(c.parent, dynamic_cast<MyVedalo01Module*>(c.module),
                                                     c.taskManager, c.project);
                        }));
    registry.setFactory(QStringLiteral("BvokIoForm"),
                        plain([](const Context& c) -> QDialog* { return new BvokIoForm(c.parent, c.io, c.taskManager); }));
    // Input and output modules.
    registry.setFactory(QStringLiteral("mire_form"),
                        plain([](const Context& c) -> QDialog* { return new mire_form(c.parent, c.io, c.taskManager); }));
    // The capital letter belongs to the key: a lookup for "quma08_form" would find nothing,
    // although the two related forms below start with a small letter.
    registry.setFactory(QStringLiteral("Quma08_form"),
                        plain([](const Context& c) -> QDialog* { return new Quma08_form(c.parent, c.io, c.taskManager); }));
    registry.setFactory(QStringLiteral("quma04form"),
                        plain([](const Context& c) -> QDialog* { return new quma04form(c.parent, c.io, c.taskManager); }));
    registry.setFactory(QStringLiteral("quma20form"),
                        plain([](const Context& c) -> QDialog* { return new quma20form(c.parent, c.io, c.taskManager); }));
    registry.setFactory(QStringLiteral("dim_form"),
                        plain([](const Context& c) -> QDialog* { return new dim_form(c.parent, c.io, c.taskManager); }));
    registry.setFactory(QStringLiteral("nepoform"),
                        plain([](const Context& c) -> QDialog* { return new nepoform(c.parent, c.io, c.taskManager); }));
    // Takes no task manager, unlike nepoform above, so the two factories are not interchangeable
    // despite the similar names.
    registry.setFactory(QStringLiteral("nepobtform"),
                        plain([](const Context& c) -> QDialog* { return new nepobtform(c.parent, c.io); }));
    registry.setFactory(QStringLiteral("wikavform"),
                        plain([](const Context& c) -> QDialog* { return new wikavform(c.parent, c.io, c.taskManager); }));
    registry.setFactory(QStringLiteral("xkolaform"),
                        plain([](const Context& c) -> QDialog* { return new xkolaform(c.parent, c.io, c.taskManager); }));
    // The task manager comes before the I/O here, the reverse of the input and output forms around
    // it.
    registry.setFactory(QStringLiteral("movform"),
                        plain([](const Context& c) -> QDialog* { return new movform(c.parent, c.taskManager, c.io); }));
    registry.setFactory(QStringLiteral("ledform"),
                        plain([](const Context& c) -> QDialog* { return new ledform(c.parent, c.io, c.taskManager); }));
    // The push-button modules: the backlit and RGB ones with the master's task manager.
    registry.setFactory(QStringLiteral("b1form"),
                        plain([](const Context& c) -> QDialog* { return new b1form(c.parent, c.io, c.taskManager); }));
    // The b, polu and miro families have one form per name and no shared factory, so a new variant
    // needs its own registration under its own class name.
    registry.setFactory(QStringLiteral("b2form"),
                        plain([](const Context& c) -> QDialog* { return new b2form(c.parent, c.io, c.taskManager); }));
    registry.setFactory(QStringLiteral("b4form"),
                        plain([](const Context& c) -> QDialog* { return new b4form(c.parent, c.io, c.taskManager); }));
    registry.setFactory(QStringLiteral("b6form"),
                        plain([](const Context& c) -> QDialog* { return new b6form(c.parent, c.io, c.taskManager); }));
    registry.setFactory(QStringLiteral("polu02form"),
                        plain([](const Context& c) -> QDialog* { return new polu02form(c.parent, c.io, c.taskManager); }));
    registry.setFactory(QStringLiteral("polu04form"),
                        plain([](const Context& c) -> QDialog* { return new polu04form(c.parent, c.io, c.taskManager); }));
    registry.setFactory(QStringLiteral("polu06form"),
                        plain([](const Context& c) -> QDialog* { return new polu06form(c.parent, c.io, c.taskManager); }));
    // The miro forms are built from the I/O alone. The context's task manager is ignored for them,
    // so its absence makes no difference.
    registry.setFactory(QStringLiteral("miro01form"),
                        plain([](const Context& c) -> QDialog* { return new miro01form(c.parent, c.io); }));
    registry.setFactory(QStringLiteral("miro02form"),
                        plain([](const Context& c) -> QDialog* { return new miro02form(c.parent, c.io); }));
    registry.setFactory(QStringLiteral("miro04form"),
                        plain([](const Context& c) -> QDialog* { return new miro04form(c.parent, c.io); }));
    registry.setFactory(QStringLiteral("miro06form"),
                        plain([](const Context& c) -> QDialog* { return new miro06form(c.parent, c.io); }));
    // From the module node without an I/O: the dialog then closes at once.
    registry.setFactory(QStringLiteral("polutherm01form"),
                        plain([](const Context& c) -> QDialog* { return new polutherm01form(c.parent, c.io); }));
    // No return type is written on this lambda, on purpose for the template: designer() deduces
    // the concrete dialog class from it and casts back to that class to call loadFromObx().
    // Declared as returning QDialog*, as the plain factories are, it would not compile, because
    // QDialog has no such method.
    registry.setFactory(QStringLiteral("XvokenDialog"), designer([](const Context& c) {
                            return new XvokenDialog(c.project, c.io, c.taskManager, c.parent);
                        }));
    // The designers take the project first and the parent last. Building the dialog does not load
    // its screens; that is left to the loadFromObx function stored beside create.
    registry.setFactory(QStringLiteral("XjalenDialog"), designer([](const Context& c) {
                            return new XjalenDialog(c.project, c.io, c.taskManager, c.parent);
                        }));
    // An editor whose form names no window says what it edits.
    for (MyNodeEditorFactory& factory : registry.m_factories) {
        // The old builder is moved into the new lambda's own capture before the assignment
        // replaces it. Calling factory.create from inside instead would make the wrapper call
        // itself. Only create is replaced, so a designer keeps its loadFromObx function.
        factory.create = [create = std::move(factory.create)](const Context& c) -> QDialog* {
            QDialog* dialog = create(c);
            // Factories that refuse a node end here; the title and fitting steps below both need a
            // real dialog.
            if (!dialog)
                return dialog;
            // Checked after construction, so a title the dialog set in its constructor is kept. A
            // designer's loadFromObx has not run yet at this point, so a title it might set plays
            // no part in the test.
            if (mynodeeditors::isPlaceholderTitle(dialog->windowTitle()))
                dialog->setWindowTitle(mynodeeditors::editedThing(c));
            // Runs for dialogs that kept their own title as well as for those just renamed, and
            // after the renaming, so that it works with the title chosen above.
            MyWindowTitle::fit(*dialog);
            return dialog;
        };
    }
    return registry;
}
