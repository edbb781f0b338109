/*
 * Exercises the path from a tree node to its editor and back, using one main window and one
 * generated project shared by the whole run. A recorder replaces the dialogs, so an edit creates
 * an empty dialog, notes what it was given and answers at once. Before each test row the trees are
 * redrawn, the modified flag is cleared and the items are marked. A test then edits a record and
 * compares the recorded run, the modified flag and the surviving marks, which tell a full redraw
 * from a refresh of single items. Modules, groups and zones that a test adds stay in the project
 * for later tests.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/mynodeeditors.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/bus/mypolutxmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/modules/qdummymodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qsun.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/masterrecords.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"

#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testmodules.h"
#include "support/testobxproject.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QtTest>

#include <memory>

namespace MainWindowEditRig {

// Every editor the dispatch names, by class name.
const QStringList everyEditor = {
    "linq01form", "jent02form", "kipo01form", "XseluForm", "MyLuxa02Form", "xjerv02form", "Xvedalo01Form",
    "xupok01form", "Ramq02Form", "polutherm01form", "MyModbusModuleForm", "MyDoorStationForm", "Quma08_form",
    "b1form", "b2form", "b4form", "b6form", "mire_form", "nepoform", "dim_form", "irform", "ledform", "quma04form",
    "xkolaform", "movform", "nepobtform", "wikavform", "MyAmpliDialog", "out10vform", "fyro01form", "XvokenDialog",
    "xhumoform", "XjalenDialog", "polu02form", "unibato01form", "ternbato01form", "xolm02form", "DmxDialog",
    "polu04form", "xseluslaveform", "miro01form", "miro02form", "miro04form", "polu06form", "quma20form",
    "Xsiro01Form", "miro06form", "xolm05form", "xpero01form", "Xpero02Form", "BvokIoForm", "Xkroma01Form",
    "Xhavi0xForm", "xbato01form", "Memo_Form", "MyTemperatureSensorWindow", "ambiance_form", "qvariableform",
    "horloge_form", "link_form", "MyRegulationLinkForm", "myPeriodicForm", "ZoneForm", "NotificationForm",
};

// What one editor was built with and how it ran.
struct Run
{
    // The name the factory was registered under, which also becomes the dialog's object name.
    QString dialog;
    QBaseModule* module = nullptr;
    // Stays null for editors that work on a whole module, even when the edited node was one of its
    // I/Os, as with linq01form.
    QBaseIo* io = nullptr;
    // The object of a node other than a module or I/O node.
    const void* object = nullptr;
    // Null when the master has no task manager or the module has no master. The dialog is expected
    // to open in both cases.
    MyTreatComPc* taskManager = nullptr;
    MyObxManager* project = nullptr;
    // A copy taken when the dialog is created. The record handed to the window can be deleted
    // while the editor runs or by the redraw after it, so a pointer kept here could dangle.
    QNodeData record;
    QString city;
    bool loaded = false;
    // Filled in by the driver while the dialog runs, not by the factory, because the window flags
    // and modality are set between creation and run.
    bool plainWindow = false;
    bool modal = false;
    // Turns null when the dialog is destroyed, which lets a test check that no finished dialog is
    // left behind.
    QPointer<QDialog> dialogObject;
};

// Returns the first pointer that is set, or null for module and I/O nodes. Only the address
// matters to callers: they compare it through idOf with the id stored in the record.
const void* objectOf(const MyNodeEditContext& c)
{
    const void* objects[] = {c.memo, c.atmosphere, c.scene, c.variable, c.clock, c.link, c.regulationLink,
                             c.periodic, c.zone, c.notification};
    for (const void* object : objects) {
        if (object)
            return object;
    }
    return nullptr;
}

// Stands for every editor: records the run and answers with answer.
struct Recorder
{
    // One entry per created dialog, in order of creation. The loader and the driver write to the
    // last entry, so they depend on the factory having run just before them.
    QList<Run> runs;
    // Read when a dialog runs, not when install is called, so a test can change it between two
    // edits.
    int answer = QDialog::Accepted;
    // Runs inside the editor's run, before it answers.
    std::function<void()> during;

    // Registers a factory and a driver under the same name for each dialog. The lambdas keep the
    // address of this recorder, so it must not move and must outlive any use of the window's
    // registry and of the question object.
    void install(MainWindow& window, TestUserQuestion& question, const QStringList& dialogs = everyEditor)
    {
        for (const QString& name : dialogs) {
            MyNodeEditorFactory factory;
            factory.create = [this, name](const MyNodeEditContext& c) -> QDialog* {
                // A QDialog starts with the window type Qt::Dialog. The driver can therefore find
                // the type Qt::Window only if the window code changed the flags after this call.
                auto* dialog = new QDialog(c.parent);
                dialog->setObjectName(name);
                Run run;
                run.dialog = name;
                run.module = c.module;
                run.io = c.io;
                run.object = objectOf(c);
                run.taskManager = c.taskManager;
                run.project = c.project;
                // A context without a node is recorded as a default record, so reading the run
                // needs no null check.
                run.record = c.node ? *c.node : QNodeData();
                run.city = c.city;
                run.dialogObject = dialog;
                runs.append(run);
                return dialog;
            };
            // Only the two designers get a loader. Its call sets loaded, so the ioNodes test can
            // prove both that they are loaded and that no other dialog is.
            if (name == QLatin1String("XvokenDialog") || name == QLatin1String("XjalenDialog"))
                factory.loadFromObx = [this](QDialog*) { runs.last().loaded = true; };
            window.getNodeEditors().setFactory(name, factory);
            question.setDriver(name, [this](QObject* object) {
                // The cast is unchecked and relies on this driver being called only for the dialog
                // made by the factory of the same name.
                auto* dialog = static_cast<QDialog*>(object);
                // Loaded before the run, in a plain window.
                runs.last().plainWindow = (dialog->windowFlags() & Qt::WindowType_Mask) == Qt::Window;
                runs.last().modal = dialog->isModal();
                if (during)
                    during();
                return answer;
            });
        }
    }
};

// Gives the pointer stored in column 0, not a copy. It is null for a null item and for an item
// that holds no record, such as a bare title, and it must not be used after the tree has dropped
// the record.
QNodeData* recordOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

// Gives null when no tree has that object name. Callers use the result unchecked, so a renamed
// tree would crash the tests rather than fail a comparison.
MyTreeWidget* treeOf(MainWindow& window, const char* name)
{
    return window.findChild<MyTreeWidget*>(QLatin1String(name));
}

// Lists parents before their children, in display order. Working on a finished list lets callers
// change the items while they loop.
QList<QTreeWidgetItem*> itemsOf(QTreeWidget* tree)
{
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        items.append(*it);
    return items;
}

// The first item of the tree whose record has the node type and passes accept.
QTreeWidgetItem* findItem(QTreeWidget* tree, qint32 nodeType,
                          const std::function<bool(const QNodeData&)>& accept = nullptr)
{
    // Takes the first match in display order. An empty accept lets any record of the node type
    // through, and items without a record are skipped.
    for (QTreeWidgetItem* item : itemsOf(tree)) {
        const QNodeData* record = recordOf(item);
        if (record && record->getNodeType() == nodeType && (!accept || accept(*record)))
            return item;
    }
    return nullptr;
}

// Turns an address into the number by which the trees look up records, so a pointer held by a test
// can be matched with an item. Going through quintptr keeps all bits of the address.
long long idOf(const void* object)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(object));
}

// Must differ from the role under which the tree keeps its record, because marking an item would
// otherwise overwrite that record. With Qt::UserRole at 256 this is role 296.
constexpr int markRole = Qt::UserRole + 40;
// Must not equal the real text of any item. A refresh that wrote the same word would look as if
// nothing had happened.
const QString staleText = QStringLiteral("stale");

// Marks every item of both trees: a redraw leaves no marked item, a refresh
// gives a marked item its text back.
void markTrees(MainWindow& window)
{
    // The room tree is left out, so a test that needs marks there sets them itself. Marking emits
    // dataChanged, so anything that records changes has to connect after this.
    for (const char* name : {"inputTree", "outputTree"}) {
        for (QTreeWidgetItem* item : itemsOf(treeOf(window, name))) {
            item->setData(0, markRole, true);
            item->setText(0, staleText);
        }
    }
}

// An item without the mark reads as false, so new items count as redrawn. One surviving mark is
// enough to answer false, and an empty tree counts as redrawn.
bool redrawn(MainWindow& window, const char* name)
{
    for (QTreeWidgetItem* item : itemsOf(treeOf(window, name))) {
        if (item->data(0, markRole).toBool())
            return false;
    }
    return true;
}

// An item counts only if it still has its mark and its text is no longer the stale one. New items
// have no mark and are left out, so after a full redraw the result is empty.
QSet<QTreeWidgetItem*> refreshedItems(MainWindow& window, const char* name)
{
    QSet<QTreeWidgetItem*> items;
    for (QTreeWidgetItem* item : itemsOf(treeOf(window, name))) {
        if (item->data(0, markRole).toBool() && item->text(0) != staleText)
            items.insert(item);
    }
    return items;
}

// Leaves out null entries, so the list can be shorter than the module's I/O count. It is empty for
// a module that lists no I/O of its own.
QList<long long> ioIdsOf(const QBaseModule& module)
{
    QList<long long> ids;
    for (int i = 0; i < module.getNumberOfIo(); ++i) {
        if (QBaseIo* io = module.getIo(i))
            ids.append(idOf(io));
    }
    return ids;
}

// Sets let a test compare which items changed without depending on the order the tree returns them
// in.
QSet<QTreeWidgetItem*> toSet(const QList<QTreeWidgetItem*>& items)
{
    return QSet<QTreeWidgetItem*>(items.cbegin(), items.cend());
}

// Null when the module has no I/O at all, in which case the caller has to supply one or give up.
QBaseIo* firstIoOf(const QBaseModule& module)
{
    for (int i = 0; i < module.getNumberOfIo(); ++i) {
        if (QBaseIo* io = module.getIo(i))
            return io;
    }
    return nullptr;
}

// A module of any type whose I/O list the test grows, as an editor that adds
// an I/O does.
class GrowingModule : public QDummyModule
{
public:
    // The temporary record lives until the private constructor has returned, so the pointer passed
    // to the base class is valid during construction.
    GrowingModule(quint16 type, quint32 serial) : GrowingModule(TestModules::moduleRecord(type, serial)) {}
    // The relays belong to this module. Records or tree items that still point to them are invalid
    // once it is gone.
    ~GrowingModule() override { qDeleteAll(m_ios); }

    QBaseIo* addRelay()
    {
        // The size is read before the append, so the relay's index equals its place in the list:
        // the first gets 0 and the second 1.
        m_ios.append(new QTorIo(this, m_ios.size()));
        return m_ios.last();
    }
    // The count and the lookup read the list afresh on each call, so a relay added while an editor
    // runs is visible at once to code that asks again. An index outside the list gives null.
    int getNumberOfIo() const override { return m_ios.size(); }
    QBaseIo* getIo(int index) const override { return m_ios.value(index, nullptr); }
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override
    {
        // All the I/Os here are relays, so any other type has a count of zero and a null entry, in
        // agreement with the lookup below.
        return type == QBaseIoDefs::TypeTorIo ? m_ios.size() : 0;
    }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override
    {
        return type == QBaseIoDefs::TypeTorIo ? m_ios.value(index, nullptr) : nullptr;
    }

private:
    explicit GrowingModule(const TModule& record) : QDummyModule(&record, nullptr) {}

    QList<QBaseIo*> m_ios;
};

// Returns the first module of that type, or null if there is none. Tests add modules to the shared
// project, so with several of a type the list order decides. The comparison uses int because the
// data tables hold the types as int.
QBaseModule* moduleOfType(MyObxManager& project, int type)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (module && int(module->getModuleType()) == type)
            return module;
    }
    return nullptr;
}

} // namespace MainWindowEditRig

// Qt Test runs the private slots in the order they are declared, with init before and cleanup
// after each data row. A slot ending in _data supplies the rows for the slot it is named after. As
// the class sits in a .cpp file, the moc include at the end is needed to link it.
class TestMainWindowEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void ioNodes_data();
    void ioNodes();
    void moduleNodes_data();
    void moduleNodes();
    void objectNodes_data();
    void objectNodes();
    void moduleIosListedBeforeTheEditor();
    void taskManagerOfAMasterWithoutOne();
    void touchPushButtonFaces_data();
    void touchPushButtonFaces();
    void refusals_data();
    void refusals();
    void editorsNotInTheProgramAreRefused();
    void linkItemGoneWhileTheEditorRuns();
    void entryPoints();
    void specialInputEditsItsModule();
    void outputTreeDoubleClick_data();
    void outputTreeDoubleClick();
    void escapeClosesSearchPages();
    void keys_data();
    void keys();
    void textLinkStaysCurrentAfterAltReturn();
    void everyTreeReportsItsKeys();

private:
    // The project belongs to the window, so this may be called only while m_window exists.
    MyObxManager& project() { return *m_window->getObxManager(); }
    // Sets the answer before it starts the edit, because the dialog runs inside editNodeIo and has
    // finished when that call returns.
    void edit(QNodeData* record, int answer);

    // The settings point into this directory, so it is created before the window and removed after
    // it.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<TestUserQuestion> m_question;
    // Held by value, since the lambdas registered by install keep its address. As the last member
    // it would be destroyed first, which is why cleanupTestCase drops the question and the window
    // explicitly.
    MainWindowEditRig::Recorder m_recorder;
};

void TestMainWindowEdit::initTestCase()
{
    using namespace MainWindowEditRig;
    // Registers the resource by hand, because the linker can drop a resource that sits in a static
    // library and that nothing refers to.
    Q_INIT_RESOURCE(ambervault);
    m_root = std::make_unique<QTemporaryDir>();
    // Must come before the window is built, so that settings read during construction come from
    // the temporary directory and not from the user's own files.
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_window = std::make_unique<MainWindow>();
    // The project has to be filled first, because the loop below gives ports only to modules
    // already in it.
    TestObxProject::addEverything(project(), true);
    // Every master but XJERV05 has a task manager.
    for (QBaseModule* module : project().getModuleList()) {
        // Modules that are not masters fail the cast and are skipped. XJERV05 is left without
        // ports on purpose: taskManagerOfAMasterWithoutOne relies on it.
        auto* master = dynamic_cast<MyBaseJervNgModule*>(module);
        if (master && master->getModuleType() != QBaseModuleDefs::XJERV05)
            m_window->addComPorts(*master);
    }
    // The question object must exist before the recorder registers a driver for each dialog name
    // with it.
    m_question = std::make_unique<TestUserQuestion>();
    m_question->install();
    m_recorder.install(*m_window, *m_question);
}

void TestMainWindowEdit::cleanupTestCase()
{
    using namespace MainWindowEditRig;
    // The question and the window hold lambdas that point to the recorder, so both go while it
    // still exists. The temporary directory goes last, after the window and after the settings
    // have been turned away from it.
    m_question.reset();
    m_window.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestMainWindowEdit::init()
{
    using namespace MainWindowEditRig;
    // Redrawing also brings in objects that a test has just added, which is why some tests call
    // init again in the middle. Marking has to be the last step, because a redraw after it would
    // remove the marks.
    m_window->drawTrees(0, 0);
    project().setModified(false);
    m_recorder.runs.clear();
    m_recorder.answer = QDialog::Accepted;
    m_recorder.during = nullptr;
    markTrees(*m_window);
}

void TestMainWindowEdit::cleanup()
{
    using namespace MainWindowEditRig;
    // A test can leave early on a failed check, and its callback may refer to local variables that
    // are gone by then. Qt Test calls this after a failure too, so such a callback cannot run
    // later.
    m_recorder.during = nullptr;
}

void TestMainWindowEdit::edit(QNodeData* record, int answer)
{
    using namespace MainWindowEditRig;
    m_recorder.answer = answer;
    m_window->editNodeIo(record);
}

// The column after says what an accepted edit changes. "ios" refreshes the module's items in both
// trees, "inputs" refreshes those in the input tree only, and "all" redraws both trees. The ending
// "redrawn when closed" asks for the redraw after a rejection too. givenIo tells whether the
// dialog receives the I/O or just its module.
void TestMainWindowEdit::ioNodes_data()
{
    using namespace MainWindowEditRig;
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("givenIo");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("answer");

    struct Line
    {
        // Types on one line share the dialog and its effects. Types 24 and 101 open movform and
        // refresh items, while 88 opens the same form but redraws the trees, so it needs a line of
        // its own.
        QVector<int> types;
        const char* dialog;
        bool givenIo;
        const char* after;
    };
    const Line lines[] = {
        {{1}, "Quma08_form", true, "inputs"},
        {{2}, "b1form", true, "ios"},
        {{3}, "b2form", true, "ios"},
        {{4}, "b4form", true, "ios"},
        {{5}, "b6form", true, "ios"},
        {{6, 8, 40, 106}, "mire_form", true, "ios"},
        {{7}, "nepoform", true, "ios"},
        {{9}, "dim_form", true, "ios"},
        {{13}, "irform", true, "inputs"},
        {{14}, "ledform", true, "ios"},
        {{15}, "quma04form", true, "inputs"},
        {{22}, "linq01form", false, "all"},
        {{23}, "xkolaform", true, "ios"},
        {{24, 101}, "movform", true, "ios"},
        {{30}, "nepobtform", true, "ios"},
        {{31}, "jent02form", true, "all"},
        {{34}, "wikavform", true, "ios"},
        {{35}, "MyAmpliDialog", true, "ios"},
        {{36}, "out10vform", true, "ios"},
        {{37}, "fyro01form", true, "ios"},
        {{38}, "XvokenDialog", true, "all, redrawn when closed"},
        {{39}, "xhumoform", true, "ios"},
        {{41}, "XjalenDialog", true, "all"},
        {{42}, "polu02form", true, "ios"},
        {{46}, "unibato01form", true, "all"},
        {{47}, "ternbato01form", true, "all"},
        {{50, 55}, "xolm02form", true, "ios"},
        {{52}, "DmxDialog", true, "all"},
        {{60}, "polu04form", true, "ios"},
        {{61}, "kipo01form", false, "all"},
        {{63}, "xseluslaveform", true, "ios"},
        {{65, 76}, "miro01form", true, "ios"},
        {{66, 77}, "miro02form", true, "ios"},
        {{67, 78}, "miro04form", true, "ios"},
        {{69}, "polu06form", true, "ios"},
        {{70}, "quma20form", true, "inputs"},
        {{73}, "Xsiro01Form", true, "all"},
        {{74}, "MyLuxa02Form", true, "all"},
        {{79}, "miro06form", true, "ios"},
        {{82, 84, 103}, "xjerv02form", true, "all"},
        {{85}, "xolm05form", true, "all"},
        {{86}, "xpero01form", true, "all"},
        {{87}, "Xpero02Form", true, "all"},
        {{88}, "movform", true, "all"},
        {{90}, "BvokIoForm", true, "ios"},
        {{92}, "Xkroma01Form", true, "all"},
        {{93}, "xupok01form", false, "all"},
        {{94, 95}, "Xhavi0xForm", true, "ios"},
        {{102}, "polutherm01form", true, "all"},
        {{104}, "xbato01form", true, "all"},
        {{241, 243}, "MyModbusModuleForm", true, "all"},
    };
    for (const Line& line : lines) {
        // Each type gives an accepted and a rejected row. The mire_form line with types 6, 8, 40
        // and 106 becomes eight rows, the first named "6 mire_form accepted".
        for (int type : line.types) {
            for (int answer : {int(QDialog::Accepted), int(QDialog::Rejected)}) {
                const QByteArray name = QByteArray::number(type) + ' ' + line.dialog +
                                        (answer == QDialog::Accepted ? " accepted" : " rejected");
                QTest::newRow(name.constData())
                    << type << QString::fromLatin1(line.dialog) << line.givenIo << line.after << answer;
            }
        }
    }
}

void TestMainWindowEdit::ioNodes()
{
    using namespace MainWindowEditRig;
    QFETCH(int, moduleType);
    QFETCH(QString, dialog);
    QFETCH(bool, givenIo);
    QFETCH(QString, after);
    QFETCH(int, answer);

    // Types the generated project lacks and modules whose I/Os are records of
    // their own (DMX, Modbus) are edited through stand-ins.
    QBaseModule* module = moduleOfType(project(), moduleType);
    // Declared before the I/O that may refer to it, so the I/O is destroyed first. This module is
    // not part of the project and therefore has no master.
    std::unique_ptr<QBaseModule> standInModule;
    if (!module) {
        standInModule = TestModules::dummyModule(quint16(moduleType), 0x4242);
        module = standInModule.get();
    }
    QBaseIo* io = firstIoOf(*module);
    std::unique_ptr<QBaseIo> standInIo;
    if (!io) {
        // A plain relay is enough for any module type, since the expected dialog is chosen by the
        // type of the module and not by the class of the I/O. The relay is not in the module's own
        // list, so ids below is empty in this case.
        standInIo = std::make_unique<QTorIo>(module, 0);
        io = standInIo.get();
    }
    const QList<long long> ids = ioIdsOf(*module);
    // Collected before the edit, while the items exist. If the edit redraws the trees these
    // pointers are no longer valid, and the test returns before it uses them.
    const QSet<QTreeWidgetItem*> outputItems =
        toSet(treeOf(*m_window, "outputTree")->findTreewidgetItemToUpdate(QNodeData::DataIo, ids));
    const QSet<QTreeWidgetItem*> inputItems =
        toSet(treeOf(*m_window, "inputTree")->findTreewidgetItemToUpdate(QNodeData::DataIo, ids));
    const QBaseModule* master = MyObxManager::getParentXjerv(module);
    // Only a module made for this row may lack a master. For one from the project this would mean
    // the generated project is broken, and the task manager check below would compare null with
    // null.
    QVERIFY(master || standInModule);

    // The trees in the order their items change.
    QStringList order;
    QList<QMetaObject::Connection> connections;
    for (const char* name : {"outputTree", "inputTree"}) {
        // Notes a tree's name only when it differs from the last one. Three changes in the output
        // tree followed by two in the input tree give two entries, while switching back and forth
        // would give more and fail the comparison.
        connections.append(QObject::connect(treeOf(*m_window, name)->model(), &QAbstractItemModel::dataChanged,
                                            [&order, name] {
                                                if (order.isEmpty() || order.last() != QLatin1String(name))
                                                    order.append(QLatin1String(name));
                                            }));
    }
    // The node type is output for every row, including modules whose editor refreshes only inputs.
    // What gets refreshed must thus follow from the module type.
    QNodeData record(QNodeData::NodeOutput, io, QNodeData::ExtraNone);
    edit(&record, answer);
    // The lambdas refer to the local list order and are bound to no receiver object, so they have
    // to be disconnected through their handles before the function ends.
    for (const QMetaObject::Connection& connection : qAsConst(connections))
        QObject::disconnect(connection);

    QCOMPARE(m_recorder.runs.size(), 1);
    const Run& run = m_recorder.runs.first();
    QCOMPARE(run.dialog, dialog);
    QCOMPARE(run.module, module);
    QCOMPARE(run.io, givenIo ? io : nullptr);
    // The task manager is looked up by the address of the module's master. A module made for this
    // row has no master, so null is expected.
    QCOMPARE(run.taskManager, master ? m_window->getTaskManager(master->getAbsoluteAdr()) : nullptr);
    QCOMPARE(run.project, &project());
    QVERIFY(run.modal);
    const bool designer = dialog == QLatin1String("XvokenDialog") || dialog == QLatin1String("XjalenDialog");
    QCOMPARE(run.loaded, designer);
    QCOMPARE(run.plainWindow, designer);
    // The dialog must already be destroyed when the edit returns. Otherwise finished dialogs would
    // pile up as children of the window.
    QVERIFY(!run.dialogObject);

    const bool accepted = answer == QDialog::Accepted;
    QCOMPARE(project().isModified(), accepted);
    // For type 38 a rejected edit gives accepted false but redrawnWhenClosed true, so both trees
    // are redrawn although the project stays unmodified. For type 41, whose entry is just "all", a
    // rejected edit redraws nothing.
    const bool redrawnWhenClosed = after.endsWith(QLatin1String("redrawn when closed"));
    const bool redraw = (accepted && after.startsWith(QLatin1String("all"))) || redrawnWhenClosed;
    QCOMPARE(redrawn(*m_window, "outputTree"), redraw);
    QCOMPARE(redrawn(*m_window, "inputTree"), redraw);
    if (redraw)
        return;
    // Both sets start empty. A rejected edit must therefore refresh nothing, and an "inputs" row
    // fails if an output item is touched.
    QSet<QTreeWidgetItem*> expectedOutputs, expectedInputs;
    if (accepted && after == QLatin1String("ios"))
        expectedOutputs = outputItems;
    if (accepted && (after == QLatin1String("ios") || after == QLatin1String("inputs")))
        expectedInputs = inputItems;
    QCOMPARE(refreshedItems(*m_window, "outputTree"), expectedOutputs);
    QCOMPARE(refreshedItems(*m_window, "inputTree"), expectedInputs);
    // When both trees change, the output tree comes first. A tree without items for this module
    // gives no signal and is left out of the expected order.
    QStringList expectedOrder;
    if (!expectedOutputs.isEmpty())
        expectedOrder.append(QStringLiteral("outputTree"));
    if (!expectedInputs.isEmpty())
        expectedOrder.append(QStringLiteral("inputTree"));
    QCOMPARE(order, expectedOrder);
}

// The editor of a module node can differ from that of the module's I/Os: type 63 opens XseluForm
// here but xseluslaveform for an I/O, and type 90 opens Xvedalo01Form instead of BvokIoForm. Only
// type 63 is expected to be expanded after it is accepted.
void TestMainWindowEdit::moduleNodes_data()
{
    using namespace MainWindowEditRig;
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("expands");

    QTest::newRow("22 XLINO01") << 22 << "linq01form" << false;
    QTest::newRow("31 XJENT02") << 31 << "jent02form" << false;
    QTest::newRow("61 XKIPO01") << 61 << "kipo01form" << false;
    QTest::newRow("63 XSELU01 drawn expanded") << 63 << "XseluForm" << true;
    QTest::newRow("74 XLUXA02") << 74 << "MyLuxa02Form" << false;
    QTest::newRow("82 XJERV02") << 82 << "xjerv02form" << false;
    QTest::newRow("84 XJERV04") << 84 << "xjerv02form" << false;
    QTest::newRow("103 XJERV05") << 103 << "xjerv02form" << false;
    QTest::newRow("90 XVEDALO01") << 90 << "Xvedalo01Form" << false;
    QTest::newRow("93 XUPOK02") << 93 << "xupok01form" << false;
    QTest::newRow("97 XRAMQ02") << 97 << "Ramq02Form" << false;
    QTest::newRow("102 XPOLUTHERM01") << 102 << "polutherm01form" << false;
    QTest::newRow("241 Modbus device") << 241 << "MyModbusModuleForm" << false;
    QTest::newRow("243 Modbus HVAC device") << 243 << "MyModbusModuleForm" << false;
}

void TestMainWindowEdit::moduleNodes()
{
    using namespace MainWindowEditRig;
    QFETCH(int, moduleType);
    QFETCH(QString, dialog);
    QFETCH(bool, expands);

    QBaseModule* module = moduleOfType(project(), moduleType);
    std::unique_ptr<QBaseModule> standInModule;
    if (!module) {
        standInModule = TestModules::dummyModule(quint16(moduleType), 0x4343);
        module = standInModule.get();
    }
    // Collapsed first, so that an expanded module at the end can only come from the accepted edit.
    module->setExpand(false);
    const QBaseModule* master = MyObxManager::getParentXjerv(module);
    QVERIFY(master || standInModule);
    QNodeData record(module);

    // Rejected: nothing changes.
    edit(&record, QDialog::Rejected);
    QVERIFY(!project().isModified());
    QVERIFY(!redrawn(*m_window, "outputTree"));
    QVERIFY(refreshedItems(*m_window, "outputTree").isEmpty());
    QVERIFY(refreshedItems(*m_window, "inputTree").isEmpty());
    QVERIFY(!module->isExpand());

    edit(&record, QDialog::Accepted);
    // Both edits share one set of marks and one list of runs. That works because the rejected
    // edit, checked above, leaves the trees and the flag as they were.
    QCOMPARE(m_recorder.runs.size(), 2);
    for (const Run& run : qAsConst(m_recorder.runs)) {
        QCOMPARE(run.dialog, dialog);
        QCOMPARE(run.module, module);
        QCOMPARE(run.io, nullptr);
        QCOMPARE(run.taskManager, master ? m_window->getTaskManager(master->getAbsoluteAdr()) : nullptr);
    }
    QVERIFY(project().isModified());
    QVERIFY(redrawn(*m_window, "outputTree"));
    QVERIFY(redrawn(*m_window, "inputTree"));
    QCOMPARE(module->isExpand(), expands);
}

// The texts in after and taskManager are read by the test. The tree names in after are found by
// searching for "output" and "input", so the wording of these cells matters.
void TestMainWindowEdit::objectNodes_data()
{
    using namespace MainWindowEditRig;
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("taskManager");

    QTest::newRow("group") << "outputTree" << 5 << "Memo_Form" << "all"
                           << "none";
    QTest::newRow("temperature sensor") << "inputTree" << 9 << "MyTemperatureSensorWindow" << "all"
                                        << "module's master";
    QTest::newRow("scene") << "outputTree" << 11 << "ambiance_form" << "output tree"
                           << "none";
    QTest::newRow("atmosphere") << "outputTree" << 12 << "Memo_Form" << "all"
                                << "none";
    QTest::newRow("variable") << "outputTree" << 13 << "qvariableform" << "all"
                              << "none";
    QTest::newRow("clock") << "inputTree" << 14 << "horloge_form" << "input tree"
                           << "main master";
    QTest::newRow("link") << "inputTree" << 15 << "link_form" << "link item"
                          << "none";
    QTest::newRow("regulation link") << "inputTree" << 16 << "MyRegulationLinkForm" << "input and output trees"
                                     << "input's master";
    QTest::newRow("periodic event") << "inputTree" << 19 << "myPeriodicForm" << "input tree"
                                    << "none";
    QTest::newRow("temperature zone") << "outputTree" << 20 << "ZoneForm" << "all"
                                      << "none";
    QTest::newRow("cloud notification") << "outputTree" << 31 << "NotificationForm" << "input and output trees"
                                        << "none";
}

void TestMainWindowEdit::objectNodes()
{
    using namespace MainWindowEditRig;
    QFETCH(QString, tree);
    QFETCH(int, nodeType);
    QFETCH(QString, dialog);
    QFETCH(QString, after);
    QFETCH(QString, taskManager);

    // A link of any kind but text, whose item is refreshed alone.
    QTreeWidgetItem* item = findItem(treeOf(*m_window, tree.toLatin1().constData()), nodeType, [](const QNodeData& r) {
        QBaseLink* link = nullptr;
        QMemoObj* memo = nullptr;
        if (r.getData(&link))
            return link->getTypeOfLink() != QBaseLink::TL_TEXT;
        if (r.getData(&memo))
            return memo->getMemoType() != QMemoObj::MemoFollow;
        return true;
    });
    QVERIFY(item);
    QNodeData* record = recordOf(item);
    // The accepted edit can redraw the trees and replace the record, so the later checks use this
    // copy.
    const QNodeData copy = *record;

    edit(record, QDialog::Rejected);
    QVERIFY(!project().isModified());
    QVERIFY(!redrawn(*m_window, "outputTree"));
    QVERIFY(refreshedItems(*m_window, "outputTree").isEmpty());
    QVERIFY(refreshedItems(*m_window, "inputTree").isEmpty());

    QVarObj* variable = nullptr;
    // True only for the variable row. The variable is collapsed so that the check further down can
    // show the accepted edit expanded it. In the other rows the pointer stays null and the check
    // is skipped.
    if (copy.getData(&variable))
        variable->setExpand(false);
    edit(record, QDialog::Accepted);
    QCOMPARE(m_recorder.runs.size(), 2);
    const Run& run = m_recorder.runs.last();
    QCOMPARE(run.dialog, dialog);
    QVERIFY(run.record == copy);
    long long id = 0;
    QVERIFY(copy.getData(&id));
    // A sensor node holds an I/O, so its address arrives in the io field. The other nodes in this
    // table fill one of the object pointers.
    if (nodeType == QNodeData::NodeTempSensor)
        QCOMPARE(idOf(run.io), id);
    else
        QCOMPARE(idOf(run.object), id);
    QVERIFY(project().isModified());

    // Stays null for the "none" rows, where the editor must get no task manager. In the other rows
    // the expected master is reached from the sensor's module, from the project or from the input
    // of the regulation link.
    MyTreatComPc* expected = nullptr;
    if (taskManager == QLatin1String("module's master"))
        expected = m_window->getTaskManager(MyObxManager::getParentXjerv(run.io->getModule())->getAbsoluteAdr());
    else if (taskManager == QLatin1String("main master"))
        expected = m_window->getTaskManager(project().getMainMaster()->getAbsoluteAdr());
    else if (taskManager == QLatin1String("input's master")) {
        QRegulationLink* link = nullptr;
        QVERIFY(copy.getData(&link));
        expected = m_window->getTaskManager(
            MyObxManager::getParentXjerv(link->getInput()->getModule())->getAbsoluteAdr());
    }
    QCOMPARE(run.taskManager, expected);
    // Without this a lookup that found nothing would match a run that was given nothing, and the
    // row would pass without testing anything.
    if (taskManager != QLatin1String("none"))
        QVERIFY(expected);
    if (nodeType == QNodeData::NodeClock)
        QCOMPARE(run.city, project().getParamGlobalConst().getCity().cityName);

    const bool redraw = after == QLatin1String("all");
    QCOMPARE(redrawn(*m_window, "outputTree"), redraw);
    QCOMPARE(redrawn(*m_window, "inputTree"), redraw);
    if (variable)
        QVERIFY(variable->isExpand());
    if (redraw)
        return;
    const QSet<QTreeWidgetItem*> outputs = refreshedItems(*m_window, "outputTree");
    const QSet<QTreeWidgetItem*> inputs = refreshedItems(*m_window, "inputTree");
    // An ordinary link refreshes its own item and no other. Its item pointer is still valid here,
    // because neither tree was redrawn.
    if (after == QLatin1String("link item")) {
        QCOMPARE(inputs, QSet<QTreeWidgetItem*>({item}));
        QVERIFY(outputs.isEmpty());
        return;
    }
    // A whole tree: every I/O item of it is refreshed.
    const bool outputTree = after.contains(QLatin1String("output"));
    // "input and output trees" sets both flags, and "output tree" sets only outputTree since it
    // does not contain "input". The first I/O item of each tree serves as the sample for a refresh
    // of that tree.
    const bool inputTree = after.contains(QLatin1String("input"));
    QCOMPARE(outputs.contains(findItem(treeOf(*m_window, "outputTree"), QNodeData::NodeOutput)), outputTree);
    QCOMPARE(inputs.contains(findItem(treeOf(*m_window, "inputTree"), QNodeData::NodeInput)), inputTree);
    QCOMPARE(outputs.isEmpty(), !outputTree);
    QCOMPARE(inputs.isEmpty(), !inputTree);
}

// Shows that the window lists the module's I/Os before the editor runs. A relay added during the
// run has a marked item like the others, but its text is not refreshed afterwards.
void TestMainWindowEdit::moduleIosListedBeforeTheEditor()
{
    using namespace MainWindowEditRig;
    auto* module = new GrowingModule(QBaseModuleDefs::XMIRE01, 0x77);
    QBaseIo* first = module->addRelay();
    project().addModule(module);
    // With a master assigned, the redraw below can place the new module in the tree. That redraw
    // also drops the marks set by init, so the callback sets them again.
    module->assignNewParentModule(project().getMainMaster());
    m_window->drawTrees(0, 0);
    MyTreeWidget* outputTree = treeOf(*m_window, "outputTree");
    QTreeWidgetItem* firstItem = outputTree->findTreewidgetItem(QNodeData::DataIo, idOf(first));
    QVERIFY(firstItem);

    // The editor adds a relay, shown at once.
    QTreeWidgetItem* addedItem = nullptr;
    // Runs inside the edit, between the listing of the I/Os and the refresh. The marks are set
    // after the new item has been added, so both relays start out stale and only the refresh can
    // tell them apart.
    m_recorder.during = [&] {
        QBaseIo* added = module->addRelay();
        addedItem = outputTree->addChildNode(firstItem->parent(), new QNodeData(added), QString(), false, false, false);
        markTrees(*m_window);
    };
    QNodeData record(QNodeData::NodeOutput, first, QNodeData::ExtraNone);
    edit(&record, QDialog::Accepted);
    QCOMPARE(m_recorder.runs.size(), 1);
    QVERIFY(addedItem);
    const QSet<QTreeWidgetItem*> refreshed = refreshedItems(*m_window, "outputTree");
    QVERIFY(refreshed.contains(firstItem));
    QVERIFY(!refreshed.contains(addedItem));
}

// initTestCase gave XJERV05 no ports. The editor must open all the same and receive null as its
// task manager.
void TestMainWindowEdit::taskManagerOfAMasterWithoutOne()
{
    using namespace MainWindowEditRig;
    QBaseModule* master = moduleOfType(project(), QBaseModuleDefs::XJERV05);
    QVERIFY(master);
    QVERIFY(!m_window->getTaskManager(master->getAbsoluteAdr()));
    QBaseIo* io = firstIoOf(*master);
    QVERIFY(io);
    QNodeData record(QNodeData::NodeInput, io, QNodeData::ExtraNone);
    edit(&record, QDialog::Accepted);
    QCOMPARE(m_recorder.runs.size(), 1);
    QCOMPARE(m_recorder.runs.first().dialog, QStringLiteral("xjerv02form"));
    QCOMPARE(m_recorder.runs.first().taskManager, nullptr);
    QCOMPARE(m_recorder.runs.first().io, io);
}

// An empty dialog name means that nothing may open for that face count.
void TestMainWindowEdit::touchPushButtonFaces_data()
{
    using namespace MainWindowEditRig;
    QTest::addColumn<int>("faceCode");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("one face") << int(QBaseModuleDefs::FACES_01) << "";
    QTest::newRow("two faces") << int(QBaseModuleDefs::FACES_02) << "polu02form";
    QTest::newRow("four faces") << int(QBaseModuleDefs::FACES_04) << "polu04form";
    QTest::newRow("six faces") << int(QBaseModuleDefs::FACES_06) << "polu06form";
}

void TestMainWindowEdit::touchPushButtonFaces()
{
    using namespace MainWindowEditRig;
    QFETCH(int, faceCode);
    QFETCH(QString, dialog);

    // The module type fills the top eight bits of the serial number and the face code goes into
    // the lower part. Each row thus adds a module with its own serial, which matters because the
    // modules of earlier rows stay in the project.
    auto* touch = new MyPolutxModule((quint32(QBaseModuleDefs::XPOLUT0X) << 24) | quint32(0x5500 + faceCode),
                                     MyPolutxModule::getVirtualVersion(QBaseModuleDefs::XpolutFaces(faceCode)));
    QVERIFY(project().addModule(touch));
    touch->assignNewParentModule(project().getMainMaster());
    // Confirms that the version passed to the constructor gives the intended face count, since the
    // choice of dialog below depends on it.
    QCOMPARE(int(touch->getCurrentFace()), faceCode);
    // The key is a local object and is not in the module's own list. The cast below stores it as a
    // QBaseIo pointer, the type the editor code reads back.
    QTorIo key(touch, 0);
    QNodeData record(QNodeData::NodeInput, static_cast<QBaseIo*>(&key), QNodeData::ExtraNone);
    // Starts collecting here, so messages from adding the module are not counted.
    TestLog::Lines log;
    edit(&record, QDialog::Accepted);
    QVERIFY(!log.lines().contains(QStringLiteral("module not handle in edit form")));
    QVERIFY(!log.lines().contains(QStringLiteral("Error module is not a xpolut0x")));
    // A module with one face is a known case without an editor. It must stay silent, unlike the
    // refusals, which write a line.
    if (dialog.isEmpty()) {
        // One face: nothing at all, not even a line.
        QCOMPARE(log.lines(), QStringList());
        QVERIFY(m_recorder.runs.isEmpty());
        QVERIFY(!project().isModified());
    } else {
        QCOMPARE(m_recorder.runs.size(), 1);
        QCOMPARE(m_recorder.runs.first().dialog, dialog);
        QCOMPARE(m_recorder.runs.first().io, static_cast<QBaseIo*>(&key));
        // Whatever the face, the trees are redrawn.
        QVERIFY(redrawn(*m_window, "outputTree"));
    }
}

// The column line holds the complete expected log output, including the leading space in " Module
// not found". An empty text means the node is refused without a message.
void TestMainWindowEdit::refusals_data()
{
    using namespace MainWindowEditRig;
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("line");

    QTest::newRow("module node without editor") << "XQUMA08 module" << "No edit form for this type";
    QTest::newRow("module record without module") << "empty module record" << " Module not found";
    QTest::newRow("I/O without module") << "I/O without module" << "module not found";
    QTest::newRow("temperature sensor without module") << "sensor without module" << "module not found";
    QTest::newRow("I/O of a module type without editor") << "type 10 input" << "module not handle in edit form";
    QTest::newRow("touch push-button of another class") << "dummy touch input" << "Error module is not a xpolut0x";
    QTest::newRow("follower group") << "follower group" << "";
    QTest::newRow("group of followers shown as a group") << "group of followers shown as a group" << "";
    QTest::newRow("group member") << "member" << "";
    QTest::newRow("record of another kind") << "variable as module" << " Module not found";
    QTest::newRow("regulation link without input") << "regulation link without input" << "";
}

void TestMainWindowEdit::refusals()
{
    using namespace MainWindowEditRig;
    QFETCH(QString, node);
    QFETCH(QString, line);

    // Reports the touch type but is not a MyPolutxModule. The face count is read from that class,
    // so the window has to refuse the module instead of choosing a dialog.
    const std::unique_ptr<QBaseModule> dummyTouch = TestModules::dummyModule(QBaseModuleDefs::XPOLUT0X, 0x66);
    QTorIo touchKey(dummyTouch.get(), 0);
    QTorIo orphan(nullptr, 0);
    QVarObj variable(77u);
    // The cast gives the null pointer a type, so that the compiler can pick the constructor taking
    // an I/O. The link has no input, so there is no module to find a master from.
    QRegulationLink regulation(nullptr, nullptr, static_cast<QBaseIo*>(nullptr));
    QMemoObj followers(QMemoObj::MemoFollow);
    QBaseModule* quma08 = moduleOfType(project(), QBaseModuleDefs::XQUMA08);
    QBaseModule* type10 = moduleOfType(project(), 10);
    // Fails early if the generated project lacks these modules. XQUMA08 has an editor for its I/Os
    // but none for its module node, and type 10 has none for its I/Os.
    QVERIFY(quma08 && type10 && firstIoOf(*type10));

    // Declared after the objects it may point to, so they exist as long as the record does.
    std::unique_ptr<QNodeData> record;
    if (node == QLatin1String("XQUMA08 module"))
        record = std::make_unique<QNodeData>(quma08);
    else if (node == QLatin1String("empty module record"))
        record = std::make_unique<QNodeData>(QNodeData::NodeModule, static_cast<QBaseModule*>(nullptr),
                                             QNodeData::ExtraNone);
    else if (node == QLatin1String("I/O without module"))
        record = std::make_unique<QNodeData>(QNodeData::NodeOutput, static_cast<QBaseIo*>(&orphan),
                                             QNodeData::ExtraNone);
    else if (node == QLatin1String("sensor without module"))
        record = std::make_unique<QNodeData>(QNodeData::NodeTempSensor, static_cast<QBaseIo*>(&orphan),
                                             QNodeData::ExtraNone);
    else if (node == QLatin1String("type 10 input"))
        record = std::make_unique<QNodeData>(QNodeData::NodeInput, firstIoOf(*type10), QNodeData::ExtraNone);
    else if (node == QLatin1String("dummy touch input"))
        record = std::make_unique<QNodeData>(QNodeData::NodeInput, static_cast<QBaseIo*>(&touchKey),
                                             QNodeData::ExtraNone);
    else if (node == QLatin1String("follower group"))
        record = std::make_unique<QNodeData>(QNodeData::NodeFollowMemo, &followers, QNodeData::ExtraNone);
    else if (node == QLatin1String("group of followers shown as a group"))
        record = std::make_unique<QNodeData>(QNodeData::NodeMemo, &followers, QNodeData::ExtraNone);
    else if (node == QLatin1String("member")) {
        // A member passed straight to the window is refused. It is the double click and Alt+Return
        // that go from a member to its group.
        QTreeWidgetItem* member = findItem(treeOf(*m_window, "outputTree"), QNodeData::NodeIoName7);
        QVERIFY(member);
        record = std::make_unique<QNodeData>(*recordOf(member));
    }
    else if (node == QLatin1String("variable as module"))
        record = std::make_unique<QNodeData>(QNodeData::NodeModule, static_cast<QVarObj*>(&variable),
                                             QNodeData::ExtraNone);
    else
        record = std::make_unique<QNodeData>(QNodeData::NodeRegulationLink, &regulation, QNodeData::ExtraNone);

    // Created after the record is prepared, so that only messages of the edit itself are compared.
    TestLog::Lines log;
    edit(record.get(), QDialog::Accepted);
    QVERIFY(m_recorder.runs.isEmpty());
    QVERIFY(!project().isModified());
    QVERIFY(!redrawn(*m_window, "outputTree"));
    // Compares the whole log, so an additional line fails the test just as a missing one does.
    QCOMPARE(log.lines(), line.isEmpty() ? QStringList() : QStringList({line}));
    // A module type without editor says so where the installer looks.
    if (node == QLatin1String("type 10 input"))
        QCOMPARE(m_window->statusBar()->currentMessage(),
                 QStringLiteral("The module %1 has no editor.").arg(type10->getRefName()));
}

void TestMainWindowEdit::editorsNotInTheProgramAreRefused()
{
    using namespace MainWindowEditRig;
    // The program's own registry holds the object editors and the module dialogs.
    const MyNodeEditorRegistry program = MyNodeEditorRegistry::programEditors();
    for (const char* dialog : {"Memo_Form", "MyTemperatureSensorWindow", "ambiance_form", "qvariableform",
                               "horloge_form", "link_form", "MyRegulationLinkForm", "myPeriodicForm", "ZoneForm"})
        QVERIFY2(program.factory(QLatin1String(dialog)), dialog);
    QVERIFY(program.factory(QStringLiteral("xjerv02form")));
    // A second window with its own project keeps the shared window's registry intact for the tests
    // that follow.
    MainWindow window;
    TestObxProject::addEveryModule(*window.getObxManager());
    window.drawTrees(0, 0);
    // A window whose registry has no dialog: its module and I/O nodes open nothing.
    window.getNodeEditors() = MyNodeEditorRegistry();
    QBaseModule* relays = moduleOfType(*window.getObxManager(), QBaseModuleDefs::XMIRE01);
    QBaseModule* master = moduleOfType(*window.getObxManager(), QBaseModuleDefs::XUPOK02);
    QVERIFY(relays && master);
    QNodeData relay(QNodeData::NodeInput, firstIoOf(*relays), QNodeData::ExtraNone);
    QNodeData masterNode(master);

    window.getObxManager()->setModified(false);
    // The question object is shared by all tests and its list keeps growing, so only the
    // difference matters.
    const int runBefore = m_question->dialogsRun.size();
    TestLog::Lines log;
    window.editNodeIo(&relay);
    window.editNodeIo(&masterNode);
    // An I/O node and a module node without a factory are refused with different messages, in the
    // order of the two calls.
    QCOMPARE(log.lines(), QStringList({"module not handle in edit form", "No edit form for this type"}));
    QCOMPARE(m_question->dialogsRun.size(), runBefore);
    QVERIFY(!window.getObxManager()->isModified());

    // A designer registered without its loader is not run either.
    window.getNodeEditors().setFactory(QStringLiteral("XvokenDialog"),
                                       {[](const MyNodeEditContext& c) -> QDialog* { return new QDialog(c.parent); }, {}});
    // The dialog has a factory here but an empty loader, and the window must treat that like an
    // editor it does not have.
    QNodeData screen(QNodeData::NodeOutput,
                     firstIoOf(*moduleOfType(*window.getObxManager(), QBaseModuleDefs::XVOKEN01)),
                     QNodeData::ExtraNone);
    // Qt Test also fails the test if an announced message does not appear, so this line checks the
    // refusal as well as hiding it.
    QTest::ignoreMessage(QtDebugMsg, "module not handle in edit form");
    window.editNodeIo(&screen);
    QCOMPARE(m_question->dialogsRun.size(), runBefore);
}

void TestMainWindowEdit::linkItemGoneWhileTheEditorRuns()
{
    using namespace MainWindowEditRig;
    MyTreeWidget* inputTree = treeOf(*m_window, "inputTree");
    // An ordinary link is needed because accepting it refreshes a single item. A text link would
    // redraw the input tree and not look for the old item.
    QTreeWidgetItem* item = findItem(inputTree, QNodeData::NodeLink, [](const QNodeData& r) {
        QBaseLink* link = nullptr;
        return r.getData(&link) && link->getTypeOfLink() != QBaseLink::TL_TEXT;
    });
    QVERIFY(item);
    // The editor's run empties the input tree, record included.
    m_recorder.during = [inputTree] { inputTree->deleteAll(); };
    QTest::ignoreMessage(QtDebugMsg, "QTreeWidgetItem * not found");
    edit(recordOf(item), QDialog::Accepted);
    QCOMPARE(m_recorder.runs.size(), 1);
    QVERIFY(project().isModified());
}

void TestMainWindowEdit::entryPoints()
{
    using namespace MainWindowEditRig;
    QTreeWidgetItem* item = findItem(treeOf(*m_window, "outputTree"), QNodeData::NodeZone);
    QVERIFY(item);
    QNodeData* record = recordOf(item);

    QAction action;
    QObject::connect(&action, &QAction::triggered, m_window.get(), &MainWindow::cb_qaction_editNodeIo_requested);
    // The action carries no record yet, so triggering it must open nothing.
    action.trigger();
    QVERIFY(m_recorder.runs.isEmpty());
    action.setData(QVariant::fromValue(record));
    action.trigger();
    QCOMPARE(m_recorder.runs.size(), 1);
    QCOMPARE(m_recorder.runs.last().dialog, QStringLiteral("ZoneForm"));

    m_window->cb_editNodeIo_invoked(nullptr);
    // Called directly, the slot has no action that sent it and therefore no record, so the count
    // stays at 1.
    m_window->cb_qaction_editNodeIo_requested();
    QCOMPARE(m_recorder.runs.size(), 1);
    // The accepted zone edit redrew the trees, so the first item and its record must not be used
    // again. The zone is looked up a second time.
    QTreeWidgetItem* zoneItem = findItem(treeOf(*m_window, "outputTree"), QNodeData::NodeZone);
    m_window->cb_editNodeIo_invoked(recordOf(zoneItem));
    QCOMPARE(m_recorder.runs.size(), 2);
}

// The slot has to edit the I/O behind a special node as an ordinary input. The recorded node type
// is NodeInput while the original record keeps type 24, which shows that the window works on a
// record of its own.
void TestMainWindowEdit::specialInputEditsItsModule()
{
    using namespace MainWindowEditRig;
    QBaseModule* relays = moduleOfType(project(), QBaseModuleDefs::XMIRE01);
    QVERIFY(relays);
    // A special node (a follower) of one of the module's I/Os.
    QNodeData special(24, firstIoOf(*relays), QNodeData::ExtraNone);
    QAction action;
    action.setData(QVariant::fromValue(&special));
    QObject::connect(&action, &QAction::triggered, m_window.get(),
                     &MainWindow::cb_qaction_editNodeBaseIoFromTempIo_requested);
    action.trigger();
    QCOMPARE(m_recorder.runs.size(), 1);
    QCOMPARE(m_recorder.runs.first().dialog, QStringLiteral("mire_form"));
    QCOMPARE(m_recorder.runs.first().record.getNodeType(), qint32(QNodeData::NodeInput));
    QCOMPARE(special.getNodeType(), 24);
    m_window->editNodeBaseIoFromSpecialIo(nullptr);
    QCOMPARE(m_recorder.runs.size(), 1);
}

// withChildren selects an item with or without children, and editedType is the node type the
// editor should receive. A member leads to its parent: type 7 is edited as group 5 and type 21 as
// zone 20. In rows without a dialog editedType is not checked.
void TestMainWindowEdit::outputTreeDoubleClick_data()
{
    using namespace MainWindowEditRig;
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<bool>("withChildren");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("editedType");

    QTest::newRow("relay") << 4 << false << "mire_form" << 4;
    QTest::newRow("scene") << 11 << false << "ambiance_form" << 11;
    QTest::newRow("variable") << 13 << false << "qvariableform" << 13;
    QTest::newRow("group member: the group") << 7 << false << "Memo_Form" << 5;
    QTest::newRow("follower group member: the group, not edited") << 8 << false << "" << 0;
    QTest::newRow("zone member: the zone") << 21 << false << "ZoneForm" << 20;
    QTest::newRow("group with members") << 5 << true << "" << 0;
    QTest::newRow("module with I/Os") << 2 << true << "" << 0;
    QTest::newRow("zone without members") << 20 << false << "" << 0;
    QTest::newRow("notification") << 31 << false << "" << 0;
}

void TestMainWindowEdit::outputTreeDoubleClick()
{
    using namespace MainWindowEditRig;
    QFETCH(int, nodeType);
    QFETCH(bool, withChildren);
    QFETCH(QString, dialog);
    QFETCH(int, editedType);

    MyTreeWidget* outputTree = treeOf(*m_window, "outputTree");
    QTreeWidgetItem* item = nullptr;
    for (QTreeWidgetItem* candidate : itemsOf(outputTree)) {
        const QNodeData* record = recordOf(candidate);
        QBaseIo* io = nullptr;
        // Only the output row uses this. It limits the search to I/Os of XMIRE01, because other
        // output modules open other dialogs than the expected mire_form.
        const bool relay = record && record->getData(&io) && io->getTypeModuleOfParent() == QBaseModuleDefs::XMIRE01;
        if (record && record->getNodeType() == nodeType && (candidate->childCount() > 0) == withChildren &&
            (nodeType != QNodeData::NodeOutput || relay)) {
            item = candidate;
            break;
        }
    }
    // Used only if the trees show no such item yet. The group stays in the project, and init
    // redraws the trees so that its member gets an item.
    if (!item && nodeType == QNodeData::NodeIoName8) {
        // A follower group with one member, drawn for this row.
        QMemoObj* followers = project().createNewMemo(QMemoObj::MemoFollow);
        followers->addIo(firstIoOf(*moduleOfType(project(), QBaseModuleDefs::XMIRE01)));
        init();
        item = findItem(outputTree, QNodeData::NodeIoName8);
    }
    if (!item && nodeType == QNodeData::NodeZone) {
        // A zone without sensors, drawn for this row.
        project().getZoneList().insert(0xFFF1, new QZoneObj(0xFFF1));
        init();
        item = findItem(outputTree, QNodeData::NodeZone, [](const QNodeData& r) {
            QZoneObj* zone = nullptr;
            return r.getData(&zone) && zone->getItemCount() == 0;
        });
    }
    QVERIFY(item);
    QCOMPARE(item->childCount() > 0, withChildren);
    // Emitting the signal directly tests the connected slot without needing a visible window or a
    // mouse position.
    emit outputTree->itemDoubleClicked(item, 0);
    if (dialog.isEmpty()) {
        QVERIFY(m_recorder.runs.isEmpty());
        return;
    }
    QCOMPARE(m_recorder.runs.size(), 1);
    QCOMPARE(m_recorder.runs.first().dialog, dialog);
    QCOMPARE(m_recorder.runs.first().record.getNodeType(), editedType);
    m_window->cb_editNodeIo_invoked(nullptr);
    // A null record and a null item must both be ignored, so the count stays at 1. The earlier
    // item is not used again, since the edit may have replaced it.
    emit outputTree->itemDoubleClicked(nullptr, 0);
    QCOMPARE(m_recorder.runs.size(), 1);
}

void TestMainWindowEdit::escapeClosesSearchPages()
{
    using namespace MainWindowEditRig;
    auto* tabs = m_window->findChild<QTabWidget*>(QStringLiteral("tabWidgetSearch"));
    QVERIFY(tabs);
    // One event serves all three calls. Qt creates events as accepted, so the checks below prove
    // that the handler did not ignore it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);

    // No page: accepted, nothing else.
    m_window->cb_myTreeWidgetKeyPress(&escape, nullptr);
    QVERIFY(escape.isAccepted());
    QVERIFY(!redrawn(*m_window, "outputTree"));
    QVERIFY(refreshedItems(*m_window, "outputTree").isEmpty());
    // The test looks at isHidden because isVisible would be false in any case while the main
    // window itself is not shown.
    QVERIFY(tabs->isHidden());

    // Taking a page out of a QTabWidget does not delete it. These pointers become null only if
    // Escape really destroys the page, and they must do so before the call returns.
    QPointer<QLabel> first = new QLabel;
    QPointer<QLabel> second = new QLabel;
    tabs->addTab(first, QStringLiteral("first"));
    tabs->addTab(second, QStringLiteral("second"));
    // Escape closes the current page, so the first one has to go first. The tab widget stays shown
    // while a page is left and is hidden with the last one.
    tabs->setCurrentIndex(0);
    tabs->show();
    m_window->cb_myTreeWidgetKeyPress(&escape, nullptr);
    QVERIFY(escape.isAccepted());
    QVERIFY(!first);
    QCOMPARE(tabs->count(), 1);
    QVERIFY(!tabs->isHidden());
    m_window->cb_myTreeWidgetKeyPress(&escape, nullptr);
    QVERIFY(!second);
    QCOMPARE(tabs->count(), 0);
    QVERIFY(tabs->isHidden());
}

// Only a press of Return with Alt as its sole modifier starts an edit. The rows with an added
// Ctrl, the keypad's Enter, a release or no modifier expect the event to be ignored.
void TestMainWindowEdit::keys_data()
{
    using namespace MainWindowEditRig;
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("dialog");

    const int alt = int(Qt::AltModifier);
    const int press = int(QEvent::KeyPress);
    QTest::newRow("Alt+Return on a zone") << press << int(Qt::Key_Return) << alt << "zone" << true << "ZoneForm";
    QTest::newRow("Alt+Return on a group member: the group")
        << press << int(Qt::Key_Return) << alt << "member" << true << "Memo_Form";
    QTest::newRow("Alt+Return on a member without parent record")
        << press << int(Qt::Key_Return) << alt << "orphan member" << false << "";
    QTest::newRow("Alt+Return without item") << press << int(Qt::Key_Return) << alt << "none" << false << "";
    QTest::newRow("Alt+Return on an item without record")
        << press << int(Qt::Key_Return) << alt << "title without record" << false << "";
    QTest::newRow("Ctrl+Alt+Return") << press << int(Qt::Key_Return) << int(alt | Qt::ControlModifier) << "zone"
                                     << false << "";
    QTest::newRow("Return") << press << int(Qt::Key_Return) << 0 << "zone" << false << "";
    QTest::newRow("Alt+Enter of the keypad") << press << int(Qt::Key_Enter) << alt << "zone" << false << "";
    QTest::newRow("a release") << int(QEvent::KeyRelease) << int(Qt::Key_Return) << alt << "zone" << false << "";
    QTest::newRow("a letter") << press << int(Qt::Key_A) << 0 << "zone" << false << "";
}

void TestMainWindowEdit::keys()
{
    using namespace MainWindowEditRig;
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, item);
    QFETCH(bool, accepted);
    QFETCH(QString, dialog);

    MyTreeWidget* outputTree = treeOf(*m_window, "outputTree");
    QTreeWidgetItem* target = nullptr;
    // Has no record, so it serves as the title row and also as the parent that offers an orphan
    // member nothing to edit.
    QTreeWidgetItem looseParent;
    std::unique_ptr<QTreeWidgetItem> loose;
    if (item == QLatin1String("zone"))
        target = findItem(outputTree, QNodeData::NodeZone);
    else if (item == QLatin1String("member"))
        target = findItem(outputTree, QNodeData::NodeIoName7);
    else if (item == QLatin1String("orphan member")) {
        loose = std::make_unique<QTreeWidgetItem>(&looseParent);
        // The record is shared with the real member in the tree, so the node looks like a group
        // member and only the parent makes the difference.
        loose->setData(0, MyTreeWidget::NodeDataRole,
                       QVariant::fromValue(recordOf(findItem(outputTree, QNodeData::NodeIoName7))));
        // An item created with a parent is deleted by that parent, so ownership passes to
        // looseParent here.
        target = loose.release();
    } else if (item == QLatin1String("title without record")) {
        target = &looseParent;
    }
    if (item != QLatin1String("none"))
        QVERIFY(target);

    QKeyEvent event(QEvent::Type(type), key, Qt::KeyboardModifiers(modifiers));
    m_window->cb_myTreeWidgetKeyPress(&event, target);
    // The event starts out accepted, so false means that the handler explicitly ignored it and
    // left the key to others.
    QCOMPARE(event.isAccepted(), accepted);
    if (dialog.isEmpty()) {
        QVERIFY(m_recorder.runs.isEmpty());
        return;
    }
    QCOMPARE(m_recorder.runs.size(), 1);
    QCOMPARE(m_recorder.runs.first().dialog, dialog);
}

// Accepting a text link redraws the input tree, which would lose the selection. The window has to
// find the new item of the same link and make it current again.
void TestMainWindowEdit::textLinkStaysCurrentAfterAltReturn()
{
    using namespace MainWindowEditRig;
    MyTreeWidget* inputTree = treeOf(*m_window, "inputTree");
    QTreeWidgetItem* item = findItem(inputTree, QNodeData::NodeLink, [](const QNodeData& r) {
        QBaseLink* link = nullptr;
        return r.getData(&link) && link->getTypeOfLink() == QBaseLink::TL_TEXT;
    });
    QVERIFY(item);
    // The link belongs to the project and outlives the redraw, unlike the item and its record. Its
    // address is therefore what the test compares at the end.
    QBaseLink* link = nullptr;
    QVERIFY(recordOf(item)->getData(&link));
    inputTree->setCurrentItem(item);

    QKeyEvent altReturn(QEvent::KeyPress, Qt::Key_Return, Qt::AltModifier);
    // Sent to the tree itself, so the key takes the whole way from the tree to the window and acts
    // on the current item, where the keys test calls the window's handler directly.
    QCoreApplication::sendEvent(inputTree, &altReturn);
    QCOMPARE(m_recorder.runs.size(), 1);
    QCOMPARE(m_recorder.runs.first().dialog, QStringLiteral("link_form"));
    QVERIFY(project().isModified());
    QVERIFY(redrawn(*m_window, "inputTree"));
    QTreeWidgetItem* current = inputTree->currentItem();
    QVERIFY(current);
    QCOMPARE(recordOf(current)->getNodeType(), qint32(QNodeData::NodeLink));
    QBaseLink* currentLink = nullptr;
    QVERIFY(recordOf(current)->getData(&currentLink));
    QCOMPARE(currentLink, link);
}

void TestMainWindowEdit::everyTreeReportsItsKeys()
{
    using namespace MainWindowEditRig;
    // The key for Refresh depends on the platform, so it is looked up, and the test is skipped
    // where there is none.
    const QList<QKeySequence> refresh = QKeySequence::keyBindings(QKeySequence::Refresh);
    if (refresh.isEmpty())
        QSKIP("The platform has no Refresh key");
    // The number holds the key and its modifiers together. For Ctrl+R it is 0x04000052, and the
    // masks below split it into key 0x52 and modifier 0x04000000. For F5 it is 0x01000034 and has
    // no modifier bits.
    const int combined = refresh.first()[0];
    for (const char* name : {"inputTree", "outputTree", "roomTree"}) {
        // Called again for each tree, so that marks removed by the previous refresh are set once
        // more.
        init();
        MyTreeWidget* roomTree = treeOf(*m_window, "roomTree");
        for (QTreeWidgetItem* room : itemsOf(roomTree))
            room->setData(0, markRole, true);
        QKeyEvent key(QEvent::KeyPress, combined & ~Qt::KeyboardModifierMask,
                      Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
        QCoreApplication::sendEvent(treeOf(*m_window, name), &key);
        QVERIFY2(redrawn(*m_window, "outputTree"), name);
        QVERIFY2(redrawn(*m_window, "inputTree"), name);
        // Starts as false for an empty room tree, which would otherwise pass without having been
        // drawn. After that a single surviving mark is enough to fail.
        bool houseRedrawn = roomTree->topLevelItemCount() > 0;
        for (QTreeWidgetItem* room : itemsOf(roomTree))
            houseRedrawn = houseRedrawn && !room->data(0, markRole).toBool();
        QVERIFY2(houseRedrawn, name);
        // A refresh only draws, so it must not make the project look changed.
        QVERIFY(!project().isModified());
    }
}

AMBERVAULT_TEST_WIDGETS(TestMainWindowEdit)
#include "tst_mainwindowedit.moc"
