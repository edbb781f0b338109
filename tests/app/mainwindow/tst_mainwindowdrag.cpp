/*
 * Exercises dragging nodes from the main window's output tree onto its input tree, and checks what
 * each pair of nodes leads to. A rig supplies the window, the project and a recorder for questions
 * and modal dialogs, and an installation built on it fills the project with devices and draws the
 * trees. Tests look nodes up by type and object, then either ask whether a position is accepted or
 * perform the drop. They then compare links, followers, expansion of the target and the project's
 * modified flag with what was there before. Editors opened by a drop stay open until the test
 * accepts or rejects them, and their deletion must be flushed before results are read.
 */
#include "app/links/linkform.h"
#include "app/mainwindow/mainwindow.h"
#include "app/objects/myregulationlinkform.h"
#include "core/io/myaccessctrlio.h"
#include "core/io/myhumidityio.h"
#include "core/io/mywindio.h"
#include "core/io/qelecio.h"
#include "core/io/qin10vio.h"
#include "core/io/qinputio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/foundation/mydatetime.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/myparamglobal.h"

#include "support/testmain.h"
#include "treedragrig.h"

#include <QAction>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace TreeMenuRig;

namespace MainWindowDragFixtures {

// The drag rig with the editors a drop opens and the nodes of the trees.
struct DragRig : TreeDragRig
{
    // Both lookups go by node type and object address, so a test can fetch the current item again
    // after a redraw instead of holding on to an old pointer.
    QTreeWidgetItem* out(qint32 nodeType, const void* object) const { return item("outputTree", nodeType, object); }
    QTreeWidgetItem* in(qint32 nodeType, const void* object) const { return item("inputTree", nodeType, object); }
    // Searches the window's children by class, so it finds an editor only while that editor is a
    // descendant of the window, and gives null otherwise. Tests use the null result to prove that
    // no editor was opened.
    template<typename Dialog> Dialog* openEditor() const { return window->findChild<Dialog*>(); }
    // Runs the deletions the editors scheduled.
    static void settle()
    {
        // Deferred deletions are dispatched by name because processEvents() alone does not run
        // them when called straight from a test function. The second pass deletes objects whose
        // deleteLater() was called while the ordinary events were being processed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Answers the regulation editor's queued modal run.
    void answerRegulation(bool accepted)
    {
        // The flag is captured by value because the driver runs later, from the event loop, after
        // this method has returned. The dialog is really closed through accept() or reject(), so
        // its own handling runs, and the matching result code is handed back to whoever asked for
        // the modal run.
        question.setDriver(QStringLiteral("MyRegulationLinkForm"), [accepted](QObject* object) {
            auto* dialog = static_cast<QDialog*>(object);
            accepted ? dialog->accept() : dialog->reject();
            return accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
};

// Every kind the acceptance table names, in one project.
struct DragInstallation
{
    // Builds everything into the rig's project and draws once at the end, so objects a test added
    // to the project beforehand appear in the trees as well. The struct only keeps pointers and
    // frees nothing, so it must not be used after its rig is gone.
    explicit DragInstallation(DragRig& rig)
    {
        IoModule* inputs = rig.module(QBaseModuleDefs::XQUMA04);
        in10v = inputs->addIo<QIn10VIo>(0);
        humidity = inputs->addIo<MyHumidityIo>(1);
        wind = inputs->addIo<MyWindIo>(2);
        elec = inputs->addIo<QElecIo>(3);
        access = inputs->addIo<MyAccessCtrlIo>(4);
        sensor = inputs->addIo<QTempIo>(5);
        input = inputs->addIo<QInputIo>(6);
        IoModule* outputs = rig.module(QBaseModuleDefs::XQUMA04);
        relay = outputs->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
        // The capital letter matters: followerChosen() picks the list row containing "Relay" with
        // a case-sensitive search, which this name matches and "Other relay" does not. Renaming
        // either output can make that test choose the wrong row.
        relay->setIoName(QStringLiteral("Relay"));
        otherRelay = outputs->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 1);
        otherRelay->setIoName(QStringLiteral("Other relay"));
        sound = outputs->addIo<QSoundIo>(2);
        group = rig.project.createNewMemo(QMemoObj::MemoMixed);
        auto* atmospheres = new QAmbGroupObj;
        rig.project.getAmbGroupList().append(atmospheres);
        scene = atmospheres->createZv2AmbianceScene();
        // Only the other relay belongs to the ambiance group at first. The relay stays out of it,
        // and onChangeRefusals() adds it when it needs a scene that holds an on-change source.
        atmospheres->addIoInList(otherRelay);
        variable = rig.variable(QStringLiteral("Var"));
        systemVariable = new QVarSysObj(QVarSysObj::VarSysDayNight);
        rig.project.getVariableSysList().append(systemVariable);
        zone = rig.project.createNewZone();
        // Drawing comes last, since the item lookups of the tests need nodes for all the objects
        // created above.
        rig.draw();
    }

    // The constructor assigns each of these pointers, so none has a default value. A new member
    // needs its own assignment there, or it would hold an indeterminate address.
    QBaseIo* in10v;
    QBaseIo* humidity;
    QBaseIo* wind;
    QBaseIo* elec;
    QBaseIo* access;
    // Kept with its concrete type because the regulation tests add and count regulation links on
    // it.
    QTempIo* sensor;
    QBaseIo* input;
    QBaseIo* relay;
    QBaseIo* otherRelay;
    QBaseIo* sound;
    // Starts without outputs; outputTreeTakesNothing() relies on that when it expects an item
    // count of 0 after the refused drop.
    QMemoObj* group;
    QAmbScene* scene;
    QVarObj* variable;
    QVarSysObj* systemVariable;
    QZoneObj* zone;
};

// Turns a name from a data table into the node being dragged. The node type has to fit the object,
// as outputs, groups, scenes, variables and zones are looked up under different types. An unknown
// name gives null, which the callers' QVERIFY reports, so a misspelt row fails instead of passing
// unnoticed.
QTreeWidgetItem* draggedItem(DragRig& rig, const DragInstallation& install, const QString& name)
{
    if (name == QLatin1String("relay"))
        return rig.out(QNodeData::NodeOutput, install.relay);
    if (name == QLatin1String("sound"))
        return rig.out(QNodeData::NodeOutput, install.sound);
    if (name == QLatin1String("group"))
        return rig.out(QNodeData::NodeMemo, install.group);
    if (name == QLatin1String("scene"))
        return rig.out(QNodeData::NodeScene, install.scene);
    if (name == QLatin1String("variable"))
        return rig.out(QNodeData::NodeVariable, install.variable);
    if (name == QLatin1String("system variable"))
        return rig.out(QNodeData::NodeSystemVariable, install.systemVariable);
    if (name == QLatin1String("zone"))
        return rig.out(QNodeData::NodeZone, install.zone);
    return nullptr;
}

// Counterpart of draggedItem() for the input tree. Names lead either to the node of a device or to
// a section title, which has no object and is found by its title type. Unknown names give null
// here too.
QTreeWidgetItem* targetItem(DragRig& rig, const DragInstallation& install, const QString& name)
{
    if (name == QLatin1String("0-10V"))
        return rig.in(QNodeData::NodeInput, install.in10v);
    if (name == QLatin1String("humidity"))
        return rig.in(QNodeData::NodeInput, install.humidity);
    if (name == QLatin1String("wind"))
        return rig.in(QNodeData::NodeInput, install.wind);
    if (name == QLatin1String("power"))
        return rig.in(QNodeData::NodeInput, install.elec);
    if (name == QLatin1String("access"))
        return rig.in(QNodeData::NodeInput, install.access);
    // The temperature sensor has a node type of its own; looking it up as an ordinary input would
    // ask for a different node.
    if (name == QLatin1String("sensor"))
        return rig.in(QNodeData::NodeTempSensor, install.sensor);
    if (name == QLatin1String("input"))
        return rig.in(QNodeData::NodeInput, install.input);
    if (name == QLatin1String("followers"))
        return rig.title("inputTree", MyTreeWidget::NodeTypeTitleFollowers);
    if (name == QLatin1String("on-change"))
        return rig.title("inputTree", MyTreeWidget::NodeTypeTitleOnChange);
    if (name == QLatin1String("clocks"))
        return rig.title("inputTree", MyTreeWidget::NodeTypeTitleClocks);
    return nullptr;
}

// The PC-active state as the toolbar leaves it, without running what the
// actions' own slots do on a change.
void setPcActive(MainWindow& window, bool on, bool allowLinks)
{
    // The actions are found by object name, so renaming them in the window's form breaks this
    // helper.
    auto* pcActive = window.findChild<QAction*>(QStringLiteral("actionPC_Active"));
    auto* allow = window.findChild<QAction*>(QStringLiteral("actionAllow_link_creation_in_pc_active"));
    // A failing QVERIFY returns from this helper only. The failure is recorded, but the calling
    // test continues with its next statement.
    QVERIFY(pcActive && allow);
    // Both blockers must exist before the first setChecked(), otherwise the toggled signals would
    // reach the connected slots. They restore normal signalling when the function ends, leaving
    // just the changed check states behind.
    const QSignalBlocker blockPcActive(pcActive);
    const QSignalBlocker blockAllow(allow);
    pcActive->setChecked(on);
    allow->setChecked(allowLinks);
}

// The project as saved, with the save time fixed.
QByteArray savedBytes(MyObxManager& project)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Saves made at different moments can be compared byte for byte only if the clock stands
    // still. The fixed time is cleared right after the write, so the rest of the test runs on real
    // time again.
    MyDateTime::setFixed(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    const bool saved = MyObxFileWriter(project).saveObxToDisk(buffer, QStringLiteral("drag.obx"), false, true, false);
    MyDateTime::clearFixed();
    // A failed save gives an empty array, which a caller has to rule out before comparing, because
    // two failed saves would be equal.
    return saved ? buffer.data() : QByteArray();
}

} // namespace MainWindowDragFixtures

// Qt Test runs the private slots in the order they are declared and calls a test once per row of
// its _data function. Each test builds its own rig, so no project state passes from one row or
// test to the next.
class TestMainWindowDrag : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. The macro has to be expanded outside any namespace, which
    // holds here because the class is declared at global scope.
    void initTestCase() { Q_INIT_RESOURCE(ambervault); }
    void acceptance_data();
    void acceptance();
    void pcActiveRefusesUnlessLinksAllowed();
    void outputTreeTakesNothing();
    void linkEditorResult_data();
    void linkEditorResult();
    void clockAndPeriodicLinks();
    void followerAlreadyFollowing();
    void followerChosen();
    void followerNotChosen_data();
    void followerNotChosen();
    void onChangeRefusals_data();
    void onChangeRefusals();
    void onChangeSourceAndLink();
    void regulationEditor_data();
    void regulationEditor();
    void unhandledPairsCreateNothing();
    void refusedDropChangesNothing_data();
    void refusedDropChangesNothing();
};

// Each row names a dragged node, a target and the expected answer. The literals are stored as
// QString, and the names must be ones that draggedItem() and targetItem() know.
void TestMainWindowDrag::acceptance_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("relay over 0-10V") << "relay" << "0-10V" << true;
    QTest::newRow("relay over humidity") << "relay" << "humidity" << true;
    QTest::newRow("relay over wind") << "relay" << "wind" << true;
    // The sound output is turned down by every target in this table except the plain input, while
    // the relay is refused only by the power input and the clocks title.
    QTest::newRow("sound over 0-10V") << "sound" << "0-10V" << false;
    QTest::newRow("sound over humidity") << "sound" << "humidity" << false;
    QTest::newRow("sound over wind") << "sound" << "wind" << false;
    QTest::newRow("relay over power") << "relay" << "power" << false;
    QTest::newRow("group over power") << "group" << "power" << false;
    QTest::newRow("scene over access") << "scene" << "access" << true;
    QTest::newRow("group over access") << "group" << "access" << true;
    QTest::newRow("relay over access") << "relay" << "access" << true;
    QTest::newRow("variable over access") << "variable" << "access" << false;
    QTest::newRow("sound over access") << "sound" << "access" << false;
    QTest::newRow("zone over sensor") << "zone" << "sensor" << false;
    QTest::newRow("system variable over sensor") << "system variable" << "sensor" << false;
    QTest::newRow("relay over sensor") << "relay" << "sensor" << true;
    QTest::newRow("variable over sensor") << "variable" << "sensor" << true;
    QTest::newRow("sound over input") << "sound" << "input" << true;
    QTest::newRow("relay over followers") << "relay" << "followers" << true;
    QTest::newRow("system variable over followers") << "system variable" << "followers" << false;
    QTest::newRow("relay over on-change") << "relay" << "on-change" << true;
    QTest::newRow("sound over on-change") << "sound" << "on-change" << false;
    QTest::newRow("variable over on-change") << "variable" << "on-change" << true;
    QTest::newRow("group over on-change") << "group" << "on-change" << false;
    // Only the title is refused. A drop on an actual clock node creates a link, as
    // clockAndPeriodicLinks() shows with a scene.
    QTest::newRow("relay over clocks title") << "relay" << "clocks" << false;
}

// Only asks whether the position would be accepted and performs no drop, so no editor has to be
// closed here. What a refused drop leaves behind is checked in refusedDropChangesNothing().
void TestMainWindowDrag::acceptance()
{
    using namespace MainWindowDragFixtures;
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(bool, accepted);
    DragRig rig;
    const DragInstallation install(rig);
    QTreeWidgetItem* from = draggedItem(rig, install, dragged);
    QTreeWidgetItem* over = targetItem(rig, install, target);
    // Both nodes are checked first so that a missing node shows up as such and is not mistaken for
    // a refused position.
    QVERIFY(from);
    QVERIFY(over);
    QCOMPARE(rig.acceptsOver("outputTree", from, over), accepted);
}

// Goes through the combinations of the two toolbar states with a bare enter event. No nodes are
// needed and the mime data stays empty, so the answer changes with the two actions alone.
void TestMainWindowDrag::pcActiveRefusesUnlessLinksAllowed()
{
    using namespace MainWindowDragFixtures;
    DragRig rig;
    QMimeData mime;
    const auto enters = [&rig, &mime] {
        QDragEnterEvent event(QPoint(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The event starts out ignored, so an accepted result can only come from the handler. A
        // new event is built on each call to keep one answer from leaking into the next.
        event.ignore();
        rig.window->cb_inputTreeEnterDrag(&event);
        return event.isAccepted();
    };
    QVERIFY(enters());
    setPcActive(*rig.window, true, false);
    QVERIFY(!enters());
    setPcActive(*rig.window, true, true);
    QVERIFY(enters());
    // Disallowing links matters only while PC-active is on: on without permission refuses, on with
    // permission accepts, and off accepts even without permission.
    setPcActive(*rig.window, false, false);
    QVERIFY(enters());
}

// The output tree lets a drag enter but refuses it at the move and at the drop. Each event is
// first put into the opposite of the expected state, so a handler that did nothing would fail the
// check.
void TestMainWindowDrag::outputTreeTakesNothing()
{
    using namespace MainWindowDragFixtures;
    DragRig rig;
    const DragInstallation install(rig);
    rig.project.setModified(false);
    QTreeWidgetItem* relay = rig.out(QNodeData::NodeOutput, install.relay);
    QTreeWidgetItem* group = rig.out(QNodeData::NodeMemo, install.group);
    rig.startDrag("outputTree", relay);

    QDragEnterEvent enter(QPoint(1, 1), Qt::MoveAction, &rig.mime, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    rig.window->cb_outputTreeEnterDrag(&enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(QPoint(1, 1), Qt::MoveAction, &rig.mime, Qt::LeftButton, Qt::NoModifier);
    move.accept();
    rig.window->cb_outputTreeMoveDrag(group, &move);
    QVERIFY(!move.isAccepted());
    QDropEvent drop(QPointF(1, 1), Qt::MoveAction, &rig.mime, Qt::LeftButton, Qt::NoModifier);
    drop.accept();
    rig.window->cb_outputTreeDropDrag(&drop, relay, group);
    QVERIFY(!drop.isAccepted());
    QVERIFY(!rig.project.isModified());
    QVERIFY(!rig.openEditor<link_form>());
    // The target is a group that could hold the relay, so an unchanged count of 0 shows that the
    // refused drop did not add it as a member.
    QCOMPARE(install.group->getItemCount(), 0);
}

void TestMainWindowDrag::linkEditorResult_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("rejected") << false;
    QTest::newRow("accepted") << true;
}

void TestMainWindowDrag::linkEditorResult()
{
    using namespace MainWindowDragFixtures;
    QFETCH(bool, accepted);
    DragRig rig;
    const DragInstallation install(rig);
    // Reset after the installation is built, so that a set flag later on can only stem from the
    // drop or its editor.
    rig.project.setModified(false);
    QVERIFY(rig.drop(rig.out(QNodeData::NodeOutput, install.relay), rig.in(QNodeData::NodeInput, install.input)));

    // The editor is open, not running: nothing is attached yet.
    QPointer<link_form> editor = rig.openEditor<link_form>();
    // The guarded pointer turns null when the editor is destroyed. That lets the check after
    // settling tell a deleted editor from one that is merely hidden.
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(editor->isModal());
    QCOMPARE(editor->getBaseLink()->getInput(), install.input);
    QCOMPARE(install.input->getNumberOfLink(), 0);

    // Closing the editor is what decides: accept attaches the prepared link, so the count goes
    // from 0 to 1, and reject leaves it at 0 with the project unmodified.
    accepted ? editor->accept() : editor->reject();
    DragRig::settle();
    QVERIFY(!editor);
    QCOMPARE(install.input->getNumberOfLink(), accepted ? 1 : 0);
    QCOMPARE(rig.project.isModified(), accepted);
    // Fetched anew because attaching the link may have redrawn the tree, which would leave an
    // earlier item pointer dangling.
    QTreeWidgetItem* input = rig.in(QNodeData::NodeInput, install.input);
    QVERIFY(input);
    QCOMPARE(input->isExpanded(), accepted);
    if (accepted) {
        QCOMPARE(install.input->getLink(0)->getOutputIo(), install.relay);
        QCOMPARE(input->childCount(), 1);
    }
}

// Covers the two targets that are no devices, a clock and a periodic object. Both must be in the
// project before the installation is constructed, because its constructor draws the trees and the
// drops need their nodes.
void TestMainWindowDrag::clockAndPeriodicLinks()
{
    using namespace MainWindowDragFixtures;
    DragRig rig;
    auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
    rig.project.getClockList().append(clock);
    auto* periodic = new QPeriodicObj;
    rig.project.getPeriodicList().append(periodic);
    const DragInstallation install(rig);

    QVERIFY(rig.drop(rig.out(QNodeData::NodeScene, install.scene), rig.in(QNodeData::NodeClock, clock)));
    rig.openEditor<link_form>()->accept();
    DragRig::settle();
    QCOMPARE(clock->getLinkCount(), 1);
    // Expansion is kept in two places, on the clock object and on its tree item, and accepting the
    // link has to set both.
    QVERIFY(clock->isExpand());
    QVERIFY(rig.in(QNodeData::NodeClock, clock)->isExpanded());

    QVERIFY(rig.drop(rig.out(QNodeData::NodeVariable, install.variable), rig.in(QNodeData::NodePeriodic, periodic)));
    rig.openEditor<link_form>()->accept();
    DragRig::settle();
    QCOMPARE(periodic->getLinks().size(), 1);
    QVERIFY(periodic->getExpand());
}

void TestMainWindowDrag::followerAlreadyFollowing()
{
    using namespace MainWindowDragFixtures;
    DragRig rig;
    const DragInstallation install(rig);
    // The other relay follows the relay.
    QVERIFY(install.relay->setFollower(install.otherRelay));
    // The follower relation was made directly on the objects, so the trees are redrawn to show it
    // and the modified flag is reset before the drop is judged.
    rig.draw();
    rig.project.setModified(false);
    QVERIFY(!rig.drop(rig.out(QNodeData::NodeOutput, install.otherRelay), rig.title("inputTree", MyTreeWidget::NodeTypeTitleFollowers)));
    QCOMPARE(rig.question.asked.size(), 1);
    QCOMPARE(rig.question.asked.at(0).title, QStringLiteral("Error"));
    QCOMPARE(rig.question.asked.at(0).icon, MyUserQuestion::IconWarning);
    QCOMPARE(rig.question.asked.at(0).buttons, MyUserQuestion::Buttons(MyUserQuestion::Ok));
    // The dragged output comes first as the one that follows. Passing both names to a single arg()
    // call substitutes them in one go, so a percent sign inside a name is not taken for a
    // placeholder.
    QCOMPARE(rig.question.asked.at(0).text,
             QStringLiteral("%1 follows %2")
                 .arg(install.otherRelay->getNameWithAddress(false, false, false),
                      install.relay->getNameWithAddress(false, false, false)));
    // The refusal comes before the selection: the warning is shown and the follower dialog never
    // runs.
    QVERIFY(rig.question.dialogsRun.isEmpty());
    QVERIFY(!rig.project.isModified());
}

void TestMainWindowDrag::followerChosen()
{
    using namespace MainWindowDragFixtures;
    DragRig rig;
    const DragInstallation install(rig);
    QString offered;
    // Plays the user inside the modal dialog. The captured string records the chosen row, and it
    // is safe to hold by reference only because the dialog runs within the drop, while this
    // function is still active.
    rig.question.setDriver(QStringLiteral("MyFollowerForm"), [&offered](QObject* object) {
        auto* list = object->findChild<QListWidget*>(QStringLiteral("listWidget"));
        // Without a list the loop is skipped and the recorded text stays empty, which the check
        // after the drop reports. If several rows matched, the last one would be selected.
        for (int row = 0; list && row < list->count(); ++row) {
            if (list->item(row)->text().contains(QStringLiteral("Relay"))) {
                list->setCurrentRow(row);
                offered = list->item(row)->text();
            }
        }
        // Pressing the real OK button runs the dialog's own handling of the choice, which merely
        // returning the accepted code would bypass.
        object->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return int(QDialog::Accepted);
    });
    rig.project.setModified(false);
    rig.drop(rig.out(QNodeData::NodeOutput, install.otherRelay), rig.title("inputTree", MyTreeWidget::NodeTypeTitleFollowers));
    QCOMPARE(rig.question.dialogsRun, QStringList{QStringLiteral("MyFollowerForm")});
    QVERIFY(!offered.isEmpty());
    // The dragged output is the follower and the row picked in the dialog is what it follows, so
    // the lookup starts from the other relay and must yield the relay.
    QCOMPARE(rig.project.getFollowedItem(install.otherRelay), install.relay);
    QVERIFY(rig.project.isModified());
    QVERIFY(rig.title("inputTree", MyTreeWidget::NodeTypeTitleFollowers)->isExpanded());

    // Cancelled: nothing changes.
    rig.question.setDriver(QStringLiteral("MyFollowerForm"), [](QObject*) { return int(QDialog::Rejected); });
    rig.project.setModified(false);
    rig.drop(rig.out(QNodeData::NodeMemo, install.group), rig.title("inputTree", MyTreeWidget::NodeTypeTitleFollowers));
    // The record of dialogs grows over the whole test, so the cancelled run is the second entry,
    // not the first.
    QCOMPARE(rig.question.dialogsRun.size(), 2);
    QVERIFY(!rig.project.getFollowedItem(install.group));
    QVERIFY(!rig.project.isModified());
}

// Builds every combination of 2 dragged nodes, 3 ways to close and 2 initial flag states, 12 rows
// in all, with names such as "group, Escape, already modified".
void TestMainWindowDrag::followerNotChosen_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("markedBefore");
    for (const QString& dragged : {QStringLiteral("relay"), QStringLiteral("group")}) {
        for (const QString& close : {QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Escape")}) {
            for (bool marked : {false, true})
                QTest::addRow("%s, %s%s", qPrintable(dragged), qPrintable(close), marked ? ", already modified" : "")
                    << dragged << close << marked;
        }
    }
}

// The follower selection closed with no output chosen (OK on an empty
// choice, Cancel, Escape): nothing follows, the project and its modified
// flag are as they were.
void TestMainWindowDrag::followerNotChosen()
{
    using namespace MainWindowDragFixtures;
    QFETCH(QString, dragged);
    QFETCH(QString, close);
    QFETCH(bool, markedBefore);
    DragRig rig;
    const DragInstallation install(rig);
    rig.question.setDriver(QStringLiteral("MyFollowerForm"), [close](QObject* object) {
        auto* dialog = static_cast<QDialog*>(object);
        // The dialog is shown first because the simulated clicks and key presses are meant for a
        // visible widget.
        dialog->show();
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("listWidget"));
        // Row -1 clears the current row, so that OK is pressed with nothing chosen even if the
        // dialog preselects an entry.
        list->setCurrentRow(-1);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (close == QLatin1String("OK"))
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        else if (close == QLatin1String("Cancel"))
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        // Returns what the dialog itself recorded on closing, so each way of closing reports its
        // genuine result and not one assumed by the test.
        return dialog->result();
    });
    const QByteArray before = savedBytes(rig.project);
    // Set after the first save and compared before the second, so that saving cannot influence the
    // check. Starting from both states shows that the drop neither sets the flag nor clears it.
    rig.project.setModified(markedBefore);
    // In this test "relay" stands for the other relay, not for the output that draggedItem()
    // returns under the same name.
    const bool relay = dragged == QLatin1String("relay");
    rig.drop(relay ? rig.out(QNodeData::NodeOutput, install.otherRelay) : rig.out(QNodeData::NodeMemo, install.group),
             rig.title("inputTree", MyTreeWidget::NodeTypeTitleFollowers));
    QCOMPARE(rig.question.dialogsRun, QStringList{QStringLiteral("MyFollowerForm")});
    QVERIFY(!(relay ? rig.project.getFollowedItem(install.otherRelay) : rig.project.getFollowedItem(install.group)));
    QCOMPARE(rig.project.isModified(), markedBefore);
    QCOMPARE(savedBytes(rig.project), before);
}

// The names pick a branch in onChangeRefusals(). Its last branch has no test of its own and takes
// whatever is not one of the first three, so a new scenario needs its own branch there.
void TestMainWindowDrag::onChangeRefusals_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("output driven by an on-change link") << "driven";
    QTest::newRow("on-change source onto another event") << "source";
    QTest::newRow("group holding a source") << "group";
    QTest::newRow("scene holding a source") << "scene";
}

// All scenarios share one setup in which the relay is an on-change source, alone and as a member
// of both the group and the ambiance. Only the dropped node and its target differ, and each must
// end in exactly one error and no new link.
void TestMainWindowDrag::onChangeRefusals()
{
    using namespace MainWindowDragFixtures;
    QFETCH(QString, scenario);
    DragRig rig;
    const DragInstallation install(rig);
    // The relay is an on-change source; its on-change link drives the sound output.
    QVERIFY(install.relay->addOnChangeLink(rig.project.CreateNewLinkItem(install.relay, install.sound)));
    // The variable is another on-change event.
    install.variable->setOnChangeStatus(true);
    QVERIFY(install.group->addIo(install.relay));
    auto* atmospheres = install.scene->getParentAmbianceGroup();
    atmospheres->addIoInList(install.relay);
    rig.draw();
    rig.project.setModified(false);
    // The count is compared with its value before the drop, so the check does not depend on how
    // many links the variable has after the setup.
    const int linksBefore = install.variable->getNumberOfLink();
    const QString relay = install.relay->getNameWithAddress(false, false, false);
    QTreeWidgetItem* event = rig.in(26, install.variable);
    QVERIFY(event);

    QString text;
    if (scenario == QLatin1String("driven")) {
        rig.drop(rig.out(QNodeData::NodeOutput, install.sound), rig.title("inputTree", MyTreeWidget::NodeTypeTitleOnChange));
        text = QStringLiteral("%1 is in on-change event with output %2")
                   .arg(install.sound->getNameWithAddress(false, false, false), relay);
        // The sound output is already driven by the relay's event, so it must not become a source
        // itself.
        QVERIFY(!install.sound->getOnChangeStatus());
    } else if (scenario == QLatin1String("source")) {
        rig.drop(rig.out(QNodeData::NodeOutput, install.relay), event);
        text = QStringLiteral("%1 already has an on-change event.").arg(relay);
    } else if (scenario == QLatin1String("group")) {
        rig.drop(rig.out(QNodeData::NodeMemo, install.group), event);
        text = QStringLiteral("The output %1 in the group %2 already has an on-change event")
                   .arg(relay, install.group->getName());
    } else {
        // The scene is refused because of its ambiance group, to which the relay was added during
        // setup.
        rig.drop(rig.out(QNodeData::NodeScene, install.scene), event);
        text = QStringLiteral("The output %1 in the ambiance %2 already has a on-change event")
                   .arg(relay, install.scene->getName());
    }
    QCOMPARE(rig.question.asked.size(), 1);
    QCOMPARE(rig.question.asked.at(0).title, QStringLiteral("Error"));
    QCOMPARE(rig.question.asked.at(0).text, text);
    QVERIFY(!rig.openEditor<link_form>());
    QCOMPARE(install.variable->getNumberOfLink(), linksBefore);
    QVERIFY(!rig.project.isModified());
}

void TestMainWindowDrag::onChangeSourceAndLink()
{
    using namespace MainWindowDragFixtures;
    DragRig rig;
    const DragInstallation install(rig);
    rig.project.setModified(false);
    // A drop on the title opens no editor: it turns the output into a source straight away, marks
    // the project and expands the title. The new event's node is then looked up without an
    // explicit redraw.
    rig.drop(rig.out(QNodeData::NodeOutput, install.relay), rig.title("inputTree", MyTreeWidget::NodeTypeTitleOnChange));
    QVERIFY(install.relay->getOnChangeStatus());
    QVERIFY(rig.project.isModified());
    QTreeWidgetItem* event = rig.in(26, install.relay);
    QVERIFY(event);
    QVERIFY(rig.title("inputTree", MyTreeWidget::NodeTypeTitleOnChange)->isExpanded());

    // A link of the new event: marked and redrawn at once, then edited.
    rig.project.setModified(false);
    QVERIFY(rig.drop(rig.out(QNodeData::NodeOutput, install.sound), event));
    // Checked while the editor is still open, in contrast to a drop on an input, where the project
    // counts as modified only once the editor has been accepted.
    QVERIFY(rig.project.isModified());
    link_form* editor = rig.openEditor<link_form>();
    QVERIFY(editor);
    editor->accept();
    DragRig::settle();
    QCOMPARE(install.relay->getNumberOfLink(), 1);
    // Asking for the event that drives the sound output must lead back to the relay, which shows
    // that the link is registered in both directions.
    QVERIFY(rig.project.ioIsInOnChangeEvent(install.sound) == install.relay);

    // A module dropped on an event creates nothing.
    rig.draw();
    // The trees have just been redrawn, so the event node is looked up again for the drop below.
    // The step runs only if the tree has a node for the module.
    QTreeWidgetItem* module = rig.out(QNodeData::NodeModule, install.relay->getModule());
    if (module) {
        // Must be registered before the drop. The text has to match exactly, including the space
        // at its end, and the test fails if the message does not appear.
        QTest::ignoreMessage(QtDebugMsg, "Module not handled to create link ");
        rig.drop(module, rig.in(26, install.relay));
        QCOMPARE(install.relay->getNumberOfLink(), 1);
    }
}

// The first column selects both the dragged node and the way the editor runs: an output gets an
// editor that is simply opened, a variable one whose modal run is queued.
void TestMainWindowDrag::regulationEditor_data()
{
    QTest::addColumn<bool>("queued");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("output cancelled") << false << false;
    QTest::newRow("output accepted") << false << true;
    QTest::newRow("variable cancelled") << true << false;
    QTest::newRow("variable accepted") << true << true;
}

void TestMainWindowDrag::regulationEditor()
{
    using namespace MainWindowDragFixtures;
    QFETCH(bool, queued);
    QFETCH(bool, accepted);
    DragRig rig;
    const DragInstallation install(rig);
    // One regulation link is there before.
    auto* existing = new QRegulationLink(&rig.project, install.sensor, install.otherRelay);
    install.sensor->addRegulationLink(existing);
    rig.draw();
    rig.project.setModified(false);
    QTreeWidgetItem* sensor = rig.in(QNodeData::NodeTempSensor, install.sensor);

    if (!queued) {
        QVERIFY(rig.drop(rig.out(QNodeData::NodeOutput, install.relay), sensor));
        QPointer<MyRegulationLinkForm> editor = rig.openEditor<MyRegulationLinkForm>();
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        // The editor for an output does not go through the recorder of modal runs, so that list
        // must stay empty.
        QVERIFY(rig.question.dialogsRun.isEmpty());
        accepted ? editor->accept() : editor->reject();
        DragRig::settle();
        QVERIFY(!editor);
    } else {
        // The answer is prepared before the drop because the queued run starts as soon as events
        // are processed, and nothing else would close the dialog.
        rig.answerRegulation(accepted);
        QVERIFY(rig.drop(rig.out(QNodeData::NodeVariable, install.variable), sensor));
        // The modal run waits until the drop handler has returned.
        QVERIFY(rig.question.dialogsRun.isEmpty());
        // Keeps processing events until the queued run has been recorded, and fails only after its
        // timeout.
        QTRY_COMPARE(rig.question.dialogsRun, QStringList{QStringLiteral("MyRegulationLinkForm")});
        DragRig::settle();
        QVERIFY(!rig.openEditor<MyRegulationLinkForm>());
    }
    QCOMPARE(install.sensor->getRegulationLinkCount(), accepted ? 2 : 1);
    // The earlier link keeps its place at index 0 whether or not a new one is added behind it.
    QCOMPARE(install.sensor->getRegulationLink(0), existing);
    QCOMPARE(rig.project.isModified(), accepted);
    QCOMPARE(rig.in(QNodeData::NodeTempSensor, install.sensor)->isExpanded(), accepted);
}

// Performs six drops that have no meaning and expects each to leave no trace. The first five
// announce a message that must be registered before its drop, with the text matching exactly,
// numbers included. The checks at the end cover all six together.
void TestMainWindowDrag::unhandledPairsCreateNothing()
{
    using namespace MainWindowDragFixtures;
    DragRig rig;
    const DragInstallation install(rig);
    rig.project.setModified(false);
    QTest::ignoreMessage(QtDebugMsg, "Not handeled");
    rig.drop(rig.out(QNodeData::NodeScene, install.scene), rig.in(QNodeData::NodeTempSensor, install.sensor));
    QTest::ignoreMessage(QtDebugMsg, "No drop on Followers with this kind a node 11");
    rig.drop(rig.out(QNodeData::NodeScene, install.scene), rig.title("inputTree", MyTreeWidget::NodeTypeTitleFollowers));
    QTest::ignoreMessage(QtDebugMsg, "No drop expected here : Node Title  24");
    rig.drop(rig.out(QNodeData::NodeScene, install.scene), rig.title("inputTree", MyTreeWidget::NodeTypeTitleClocks));
    QTest::ignoreMessage(QtWarningMsg, "Invalid destItem !!");
    // A missing target and a missing source are each reported with a warning, and the handler must
    // cope with either being null.
    rig.drop(rig.out(QNodeData::NodeScene, install.scene), nullptr);
    QTest::ignoreMessage(QtWarningMsg, "Invalid sourceItem !!");
    rig.drop(nullptr, rig.in(QNodeData::NodeInput, install.input));
    // A drag from another widget is not a tree's.
    rig.source = rig.window.get();
    QDropEvent drop(QPointF(1, 1), Qt::MoveAction, &rig.mime, Qt::LeftButton, Qt::NoModifier);
    rig.window->cb_inputTreeDropDrag(&drop, rig.out(QNodeData::NodeOutput, install.relay),
                                     rig.in(QNodeData::NodeInput, install.input));
    QVERIFY(!rig.openEditor<link_form>());
    QVERIFY(!rig.openEditor<MyRegulationLinkForm>());
    QVERIFY(!rig.project.isModified());
    QCOMPARE(install.sensor->getRegulationLinkCount(), 0);
}

// The last column stands for three expectations at once: the position is accepted, the drop event
// is accepted and an editor opens. Only the final row expects them, and it cancels the editor.
void TestMainWindowDrag::refusedDropChangesNothing_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("editorOpens");
    QTest::newRow("relay over power") << "relay" << "power" << false;
    QTest::newRow("group over power") << "group" << "power" << false;
    QTest::newRow("sound over 0-10V") << "sound" << "0-10V" << false;
    QTest::newRow("sound over access") << "sound" << "access" << false;
    QTest::newRow("variable over access") << "variable" << "access" << false;
    QTest::newRow("zone over sensor") << "zone" << "sensor" << false;
    QTest::newRow("relay over input, editor cancelled") << "relay" << "input" << true;
}

// A drop the position refuses, reaching the window through the input tree's
// own drop signal as a real drop does, or a link editor cancelled: the
// project saves to the same bytes, its serial counter and modified flag
// included.
void TestMainWindowDrag::refusedDropChangesNothing()
{
    using namespace MainWindowDragFixtures;
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(bool, editorOpens);
    DragRig rig;
    const DragInstallation install(rig);
    rig.project.setModified(false);
    // Creating an object that is thrown away again could still use up a serial number, so the
    // counter is recorded separately from the saved bytes.
    const quint32 serial = rig.project.getParamGlobal().getLastUniqueSerial();
    const QByteArray before = savedBytes(rig.project);
    // Rules out a failed save, whose empty result would make the comparison at the end
    // meaningless.
    QVERIFY(!before.isEmpty());
    QTreeWidgetItem* from = draggedItem(rig, install, dragged);
    QTreeWidgetItem* over = targetItem(rig, install, target);
    QVERIFY(from && over);
    QCOMPARE(rig.acceptsOver("outputTree", from, over), editorOpens);

    rig.startDrag("outputTree", from);
    QDropEvent drop(QPointF(1, 1), Qt::MoveAction, &rig.mime, Qt::LeftButton, Qt::NoModifier);
    // Starts as ignored so that acceptance has to come from the window's handler.
    drop.ignore();
    // Emitting the tree's signal tests the connection to the window too, which calling the handler
    // directly would skip.
    emit rig.tree("inputTree")->dragDropSignal(&drop, from, over);
    QCOMPARE(drop.isAccepted(), editorOpens);
    QPointer<link_form> editor = rig.openEditor<link_form>();
    QCOMPARE(bool(editor), editorOpens);
    if (editor) {
        editor->reject();
        DragRig::settle();
        QVERIFY(!editor);
    }
    // Refused drops must also be silent: no error or question is shown. The row that opens an
    // editor is exempt from this check.
    if (!editorOpens)
        QVERIFY(rig.question.asked.isEmpty());
    // The flag is read before the project is saved a second time, so the save cannot affect the
    // result.
    QVERIFY(!rig.project.isModified());
    QCOMPARE(rig.project.getParamGlobal().getLastUniqueSerial(), serial);
    QCOMPARE(savedBytes(rig.project), before);
}

// The include after this line brings in the generated meta-object code, which is needed because
// the Q_OBJECT class is declared in a source file and not in a header. It must stay below the
// class definition.
AMBERVAULT_TEST_WIDGETS(TestMainWindowDrag)
#include "tst_mainwindowdrag.moc"
