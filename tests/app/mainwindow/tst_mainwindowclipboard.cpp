/*
 * Checks how the main window copies tree items and pastes links onto other inputs, variables and
 * clocks. Each case gets a window whose project holds one link per kind of input, copies an item,
 * pastes it, then looks at the editors run, the links held by the target and the project's
 * modified flag. A recorder stands in for the two link editors, so a case chooses OK or Cancel
 * beforehand and sees which object was edited. The fixture fills the window's own project, so it
 * is built after the window and goes before it. The last case leaves the recorder out and runs the
 * program's own link editor.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/mynodeeditors.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/io/myinputtriggerio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarsysobj.h"
#include "gui/trees/mytreewidget.h"

#include "installationrig.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace MainWindowClipboardRig {

using MainWindowInstallation::Installation;
using MainWindowInstallation::ListedIoModule;

// Both a null item and an item without the role end as a null record: an empty QVariant converts
// to a null pointer. Callers therefore test one pointer only.
QNodeData* nodeOfItem(const QTreeWidgetItem* item)
{
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

// The address as a number, in the form the tree's records give it back through getData(). It must
// be taken from the same base class as the stored pointer: with several bases a cast can shift the
// address, so callers turn variables into QBaseIo pointers before they pass them here.
long long objectId(const void* object)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(object));
}

MyTreeWidget* windowTree(MainWindow& window, const char* name)
{
    return window.findChild<MyTreeWidget*>(QLatin1String(name));
}

// The first item of the tree whose record has the node type and points at object.
QTreeWidgetItem* itemFor(MainWindow& window, const char* tree, qint32 nodeType, long long id)
{
    // The iterator walks the whole tree depth first, items under collapsed parents included, so a
    // node is found whether or not its branch is open.
    for (QTreeWidgetItemIterator it(windowTree(window, tree)); *it; ++it) {
        const QNodeData* record = nodeOfItem(*it);
        long long shown = 0;
        if (record && record->getNodeType() == nodeType && record->getData(&shown) && shown == id)
            return *it;
    }
    return nullptr;
}

// An installation with a link on each kind of input the paste handles, drawn
// in the window.
struct Links
{
    // The order counts: first the modules and their inputs, then the links between them, and the
    // drawing last, so that the trees hold an item for each of these objects when a case looks for
    // it. Of each pair, the A object carries the link and the B object starts empty as the paste's
    // target.
    explicit Links(MainWindow& window) : house(window)
    {
        ListedIoModule* keys = house.listed(2);
        pushA = keys->addIo<QInputIo>(QBaseIoDefs::TypeInputIo, 0);
        pushB = keys->addIo<QInputIo>(QBaseIoDefs::TypeInputIo, 1);
        ListedIoModule* remote = house.listed(9);
        irA = remote->addIo<QIrIo>(0);
        irB = remote->addIo<QIrIo>(1);
        ListedIoModule* contacts = house.listed(53);
        basicA = contacts->addIo<MyInputTriggerIo>(0);
        basicB = contacts->addIo<MyInputTriggerIo>(1);
        ListedIoModule* relays = house.listed(6);
        relay = relays->addIo<QTorIo>(0);
        relay2 = relays->addIo<QTorIo>(1);
        ListedIoModule* sensors = house.listed(15);
        sensorA = sensors->addIo<QTempIo>(0);
        sensorB = sensors->addIo<QTempIo>(1);
        variable = house.variable(QStringLiteral("variable"));
        // There is no break, so the last system variable that is not the day/night one is kept.
        // With none in the list the pointer stays null, as its initialiser left it.
        for (QVarSysObj* listed : house.project.getVariableSysList()) {
            if (listed->getVarSysType() != QVarSysObj::VarSysDayNight)
                system = listed;
        }

        clockA = new QHorlObj(MyZvEnum::ClockStandard);
        clockB = new QHorlObj(MyZvEnum::ClockStandard);
        periodic = new QPeriodicObj();
        house.project.getClockList() << clockA << clockB;
        house.project.getPeriodicList().append(periodic);

        // CreateNewLinkItem() returns the link, and link() then adds it to the input's own list.
        // The clock is no QBaseIo, so its link is added by hand a few lines below.
        pushLink = link(house.project.CreateNewLinkItem(pushA, relay), pushA);
        irLink = link(house.project.CreateNewLinkItem(irA, relay), irA);
        // An infrared link belongs to one key of the remote. The long push case reads this key
        // back with getTouche() and uses it as the index of the flag it checks.
        irLink->setTouche(RemoteKey);
        basicLink = link(house.project.CreateNewLinkItem(basicA, relay), basicA);
        clockLink = house.project.CreateNewLinkItem(clockA, relay);
        clockA->addLink(clockLink);
        // Regulation links live in a list of their own on the sensor, apart from getLinks(), so
        // the paste of one is checked through getRegulationLinks().
        regulation = new QRegulationLink(&house.project, sensorA, relay2);
        regulation->setAction(QBaseLinkDefs::CMDDIRECTMIX);
        sensorA->addRegulationLink(regulation);
        house.draw();
    }

    static constexpr quint8 RemoteKey = 3;

    static QBaseLink* link(QBaseLink* created, QBaseIo* input)
    {
        input->addLink(created);
        return created;
    }

    Installation house;
    QInputIo* pushA;
    QInputIo* pushB;
    QIrIo* irA;
    QIrIo* irB;
    MyInputTriggerIo* basicA;
    MyInputTriggerIo* basicB;
    QTorIo* relay;
    QTorIo* relay2;
    QTempIo* sensorA;
    QTempIo* sensorB;
    QVarObj* variable;
    QVarSysObj* system = nullptr;
    QHorlObj* clockA;
    QHorlObj* clockB;
    QPeriodicObj* periodic;
    QBaseLink* pushLink;
    QBaseLink* irLink;
    QBaseLink* basicLink;
    QBaseLink* clockLink;
    QRegulationLink* regulation;
};

// Stands for the two link editors: records what each was given and answers.
struct EditorRecorder
{
    // The three lists grow together, one entry per editor opened: the same index in each of them
    // speaks of the same run.
    QStringList dialogs;
    QList<const void*> edited;
    QList<MyTreatComPc*> taskManagers;
    // Read when an editor runs, not when install() is called, so a case may change it up to the
    // moment it pastes.
    int answer = QDialog::Accepted;

    // The factories and drivers keep a pointer to this recorder, so it has to stay at the same
    // address while the window can open editors. That is why init() assigns a fresh value to the
    // member, before installing it, and does not create another object.
    void install(MainWindow& window, TestUserQuestion& question)
    {
        for (const QString& name : {QStringLiteral("link_form"), QStringLiteral("MyRegulationLinkForm")}) {
            MyNodeEditorFactory factory;
            // The dialog bears the same name the driver is registered under, which is how the
            // scripted answer finds it. The dialog itself stays empty: what matters is the link it
            // was handed.
            factory.create = [this, name](const MyNodeEditContext& c) -> QDialog* {
                auto* dialog = new QDialog(c.parent);
                dialog->setObjectName(name);
                dialogs.append(name);
                // One of the two pointers is set, depending on the kind of link. They have
                // different types, so they are stored as plain addresses and compared that way
                // with the link found on the target.
                edited.append(c.link ? static_cast<const void*>(c.link) : c.regulationLink);
                taskManagers.append(c.taskManager);
                return dialog;
            };
            window.getNodeEditors().setFactory(name, factory);
            question.setDriver(name, [this](QObject*) { return answer; });
        }
    }
};

} // namespace MainWindowClipboardRig

class TestMainWindowClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void copyText_data();
    void copyText();
    void copyingAnotherNodeKeepsTheCopiedLink();
    void pasteTargets_data();
    void pasteTargets();
    void longPushCarriedOver_data();
    void longPushCarriedOver();
    void rejectedPasteAttachesNothing();
    void secondPasteNeedsANewCopy();
    void regulationLinkPaste();
    void keysCopyAndPaste();
    void pasteThroughTheLinkEditor();

private:
    QTreeWidgetItem* inputItem(qint32 nodeType, const void* object);
    void copyLink(qint32 nodeType, const void* link);

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<MainWindowClipboardRig::Links> m_links;
    std::unique_ptr<TestUserQuestion> m_question;
    MainWindowClipboardRig::EditorRecorder m_editors;
};

void TestMainWindowClipboard::initTestCase()
{
    // Resources compiled into a static library are not registered by themselves; without this call
    // the window's icons and other resource files could not be opened.
    Q_INIT_RESOURCE(ambervault);
    m_root = std::make_unique<QTemporaryDir>();
    // Done once, before the first window is made, so that settings read and written by all the
    // cases stay inside the temporary directory.
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

void TestMainWindowClipboard::init()
{
    using namespace MainWindowClipboardRig;
    m_window = std::make_unique<MainWindow>();
    m_links = std::make_unique<Links>(*m_window);
    m_question = std::make_unique<TestUserQuestion>();
    m_question->install();
    m_editors = EditorRecorder();
    m_editors.install(*m_window, *m_question);
    // The clipboard outlives the window. Text left by the case before could otherwise pass for the
    // text this one expects.
    QGuiApplication::clipboard()->clear();
}

void TestMainWindowClipboard::cleanup()
{
    // Qt shows one tooltip for the whole application, and copying an item without a tooltip of its
    // own takes the shown one into the text. One left over would end up in the next case's
    // clipboard.
    QToolTip::hideText();
    m_question.reset();
    // Links refers to the window and its project, so it is destroyed while both still exist.
    m_links.reset();
    m_window.reset();
}

QTreeWidgetItem* TestMainWindowClipboard::inputItem(qint32 nodeType, const void* object)
{
    return MainWindowClipboardRig::itemFor(*m_window, "inputTree", nodeType,
                                           MainWindowClipboardRig::objectId(object));
}

// A QVERIFY that fails in here leaves this helper only; the calling case runs on, though it is
// already marked as failed.
void TestMainWindowClipboard::copyLink(qint32 nodeType, const void* link)
{
    QTreeWidgetItem* item = inputItem(nodeType, link);
    QVERIFY(item);
    m_window->copyItem(item);
    QVERIFY(m_window->hasCopiedNode());
}

// The item's own tooltip goes before the one on screen: with "on the left" on the item and "shown"
// on screen the clipboard gets "Kitchen (on the left)". With neither, the text stands without
// brackets.
void TestMainWindowClipboard::copyText_data()
{
    QTest::addColumn<QString>("itemTip");
    QTest::addColumn<QString>("shownTip");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QString() << QString() << "Kitchen";
    QTest::newRow("item tooltip") << "on the left" << QString() << "Kitchen (on the left)";
    QTest::newRow("item tooltip wins") << "on the left" << "shown" << "Kitchen (on the left)";
    QTest::newRow("shown tooltip") << QString() << "shown text" << "Kitchen (shown text)";
}

void TestMainWindowClipboard::copyText()
{
    QFETCH(QString, itemTip);
    QFETCH(QString, shownTip);
    QFETCH(QString, expected);
    // A bare item without a node record: its text can be copied, but there is nothing to paste
    // later, which the check on hasCopiedNode() below confirms.
    QTreeWidgetItem item;
    item.setText(0, QStringLiteral("Kitchen"));
    item.setToolTip(0, itemTip);
    if (!shownTip.isEmpty()) {
        QToolTip::showText(m_window->mapToGlobal(QPoint(10, 10)), shownTip, m_window.get());
        QCOMPARE(QToolTip::text(), shownTip);
    }
    m_window->copyItem(&item);
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), expected);
    QVERIFY(!m_window->hasCopiedNode());

    // A null item leaves the clipboard as it was instead of emptying it.
    m_window->copyItem(nullptr);
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), expected);
}

void TestMainWindowClipboard::copyingAnotherNodeKeepsTheCopiedLink()
{
    using namespace MainWindowClipboardRig;
    copyLink(QNodeData::NodeLink, m_links->pushLink);
    QTreeWidgetItem* output = itemFor(*m_window, "outputTree", QNodeData::NodeOutput, objectId(m_links->relay));
    QVERIFY(output);
    // Text and link are remembered apart. Copying the output replaces the clipboard text, while
    // the link copied before it stays ready, so the paste below still opens the link editor.
    m_window->copyItem(output);
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), output->text(0));
    QVERIFY(m_window->hasCopiedNode());

    m_window->pasteItem(inputItem(QNodeData::NodeInput, m_links->pushB));
    QCOMPARE(m_editors.dialogs, QStringList{"link_form"});
    QCOMPARE(m_links->pushB->getLinks().size(), 1);
    QVERIFY(m_links->pushB->getLinks().first() != m_links->pushLink);
}

// Where each kind of link goes: an editor run and the number of links the
// target holds afterwards, or a warning and nothing else.
void TestMainWindowClipboard::pasteTargets_data()
{
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("warning");
    // False covers two outcomes: refused with a warning in the log, and refused silently when the
    // warning column is empty. In both of them no editor opens.
    QTest::addColumn<bool>("attached");
    QTest::newRow("push-button onto push-button") << "push" << "pushB" << QString() << true;
    QTest::newRow("push-button onto an output") << "push" << "relay" << QString() << false;
    QTest::newRow("onto a variable") << "push"
                                     << "variable"
                                     << "unable to copy a link into a Onchange link" << false;
    QTest::newRow("onto a system variable") << "push" << "system" << QString() << true;
    QTest::newRow("basic input onto basic input") << "basic" << "basicB" << QString() << true;
    QTest::newRow("basic input onto push-button") << "basic"
                                                  << "pushB"
                                                  << "MyInputTriggerIo can only be copied to MyInputTriggerIo" << false;
    QTest::newRow("infrared onto infrared") << "ir" << "irB" << QString() << true;
    QTest::newRow("infrared onto push-button") << "ir" << "pushB" << QString() << false;
    QTest::newRow("clock onto clock") << "clock" << "clockB" << QString() << true;
    QTest::newRow("clock onto periodic event") << "clock" << "periodic" << QString() << false;
    QTest::newRow("clock onto an input") << "clock" << "pushB" << QString() << false;
}

void TestMainWindowClipboard::pasteTargets()
{
    using namespace MainWindowClipboardRig;
    QFETCH(QString, copied);
    QFETCH(QString, target);
    QFETCH(QString, warning);
    QFETCH(bool, attached);
    Links& l = *m_links;
    const QHash<QString, QBaseLink*> links = {
        {"push", l.pushLink}, {"basic", l.basicLink}, {"ir", l.irLink}, {"clock", l.clockLink}};
    copyLink(QNodeData::NodeLink, links.value(copied));

    struct Target
    {
        qint32 nodeType;
        const void* object;
        // Each kind of target has its own class and its own getLinks(), so the count is reached
        // through a function and the checks below need not know the type.
        std::function<int()> linkCount;
    };
    const QHash<QString, Target> targets = {
        {"pushB", {QNodeData::NodeInput, l.pushB, [&] { return l.pushB->getLinks().size(); }}},
        {"basicB", {QNodeData::NodeInput, l.basicB, [&] { return l.basicB->getLinks().size(); }}},
        {"irB", {QNodeData::NodeIrInput, l.irB, [&] { return l.irB->getLinks().size(); }}},
        {"relay", {QNodeData::NodeOutput, l.relay, [&] { return l.relay->getLinks().size(); }}},
        {"variable",
         {QNodeData::NodeVariable, static_cast<QBaseIo*>(l.variable), [&] { return l.variable->getLinks().size(); }}},
        {"system",
         {QNodeData::NodeSystemVariable, static_cast<QBaseIo*>(l.system),
          [&] { return l.system->getLinks().size(); }}},
        {"clockB", {QNodeData::NodeClock, l.clockB, [&] { return l.clockB->getLinks().size(); }}},
        {"periodic", {QNodeData::NodePeriodic, l.periodic, [&] { return l.periodic->getLinks().size(); }}},
    };
    // value() returns a temporary, and binding it to a const reference keeps it alive to the end
    // of the function.
    const Target& t = targets.value(target);
    // Outputs and variables are drawn in the output tree only.
    const bool outputTree = QStringList{"relay", "variable", "system"}.contains(target);
    QTreeWidgetItem* item = itemFor(*m_window, outputTree ? "outputTree" : "inputTree", t.nodeType, objectId(t.object));
    QVERIFY2(item, qPrintable(target));
    // Some targets hold links already, so the check is on the difference: one more after an
    // accepted paste, none after a refused one.
    const int before = t.linkCount();

    TestLog::Lines log;
    m_window->pasteItem(item);
    QCOMPARE(m_editors.dialogs.size(), attached ? 1 : 0);
    QCOMPARE(t.linkCount(), before + (attached ? 1 : 0));
    QCOMPARE(log.lines().contains(warning), !warning.isEmpty());
    // A refused paste does not use up the copied link; the user can still choose a proper target
    // for it.
    if (!attached) {
        QVERIFY(m_window->hasCopiedNode());
        return;
    }
    QVERIFY(m_window->getObxManager()->isModified());
    if (outputTree)
        return;
    // The pasted link is current in the input tree, under its expanded input.
    QTreeWidgetItem* current = windowTree(*m_window, "inputTree")->currentItem();
    QVERIFY(current);
    QBaseLink* pasted = nullptr;
    QVERIFY(nodeOfItem(current)->getData(&pasted));
    // The attached link is the very object the editor worked on, and a duplicate of the one
    // copied: the original stays with its own input.
    QCOMPARE(static_cast<const void*>(pasted), m_editors.edited.first());
    QVERIFY(pasted != links.value(copied));
    QVERIFY(current->parent()->isExpanded());
}

void TestMainWindowClipboard::longPushCarriedOver_data()
{
    QTest::addColumn<bool>("forcedOnSource");
    QTest::addColumn<bool>("infrared");
    QTest::newRow("push-button, forced") << true << false;
    QTest::newRow("push-button, not forced") << false << false;
    QTest::newRow("infrared, forced") << true << true;
    QTest::newRow("infrared, not forced") << false << true;
}

// The target takes over whether the source's other links force long push,
// even when the editor is cancelled afterwards.
void TestMainWindowClipboard::longPushCarriedOver()
{
    QFETCH(bool, forcedOnSource);
    QFETCH(bool, infrared);
    MainWindowClipboardRig::Links& l = *m_links;
    QInputIo* source = infrared ? l.irA : l.pushA;
    QInputIo* target = infrared ? l.irB : l.pushB;
    QBaseLink* copied = infrared ? l.irLink : l.pushLink;
    const quint8 key = copied->getTouche();
    if (forcedOnSource) {
        // A second link on the same input and key, set to long push, makes the source one that
        // forces long push. It goes to the other relay and is not the link being copied.
        QBaseLink* forcing = l.house.project.CreateNewLinkItem(source, l.relay2);
        forcing->setTouche(key);
        QVERIFY(forcing->setTypeAction(QBaseLink::DEBLONG));
        source->addLink(forcing);
    }
    // The opposite state on the target beforehand.
    if (infrared)
        l.irB->setLongPush(int(key), !forcedOnSource);
    else
        l.pushB->setLongPush(!forcedOnSource);
    // The trees were drawn before the extra link and the flags were set, so they are redrawn
    // before an item is looked up in them.
    m_window->drawTrees(0, 0);
    copyLink(QNodeData::NodeLink, copied);
    m_editors.answer = QDialog::Rejected;

    m_window->pasteItem(inputItem(infrared ? QNodeData::NodeIrInput : QNodeData::NodeInput, target));
    QCOMPARE(m_editors.dialogs.size(), 1);
    // An infrared input keeps the flag per key, a push-button has a single one. With a forcing
    // source the target starts at false and must end at true; without one it starts at true and
    // must end at false.
    const bool longPush = infrared ? l.irB->getLongPush(int(key)) != 0 : l.pushB->getLongPush() != 0;
    QCOMPARE(longPush, forcedOnSource);
    QVERIFY(target->getLinks().isEmpty());
}

void TestMainWindowClipboard::rejectedPasteAttachesNothing()
{
    copyLink(QNodeData::NodeLink, m_links->clockLink);
    m_editors.answer = QDialog::Rejected;
    m_window->getObxManager()->setModified(false);
    // Copied again after the flag was cleared, so that the paste starts from a link copied in an
    // unmodified project.
    copyLink(QNodeData::NodeLink, m_links->clockLink);
    m_window->pasteItem(inputItem(QNodeData::NodeClock, m_links->clockB));
    QCOMPARE(m_editors.dialogs.size(), 1);
    QVERIFY(m_links->clockB->getLinks().isEmpty());
    QVERIFY(!m_window->getObxManager()->isModified());
    // Still copied: the project did not change.
    QVERIFY(m_window->hasCopiedNode());
}

void TestMainWindowClipboard::secondPasteNeedsANewCopy()
{
    copyLink(QNodeData::NodeLink, m_links->pushLink);
    m_window->pasteItem(inputItem(QNodeData::NodeInput, m_links->pushB));
    QCOMPARE(m_links->pushB->getLinks().size(), 1);
    // An accepted paste uses up the copied link. The second paste therefore opens no editor, and
    // both counts stay at 1.
    QVERIFY(!m_window->hasCopiedNode());

    m_window->pasteItem(inputItem(QNodeData::NodeInput, m_links->pushB));
    QCOMPARE(m_editors.dialogs.size(), 1);
    QCOMPARE(m_links->pushB->getLinks().size(), 1);
}

void TestMainWindowClipboard::regulationLinkPaste()
{
    using namespace MainWindowClipboardRig;
    copyLink(QNodeData::NodeRegulationLink, m_links->regulation);
    // Only a temperature sensor takes it.
    m_window->pasteItem(inputItem(QNodeData::NodeInput, m_links->pushB));
    QVERIFY(m_editors.dialogs.isEmpty());

    m_window->pasteItem(inputItem(QNodeData::NodeTempSensor, m_links->sensorB));
    QCOMPARE(m_editors.dialogs, QStringList{"MyRegulationLinkForm"});
    QCOMPARE(m_links->sensorB->getRegulationLinks().size(), 1);
    QRegulationLink* pasted = m_links->sensorB->getRegulationLinks().first();
    QVERIFY(pasted != m_links->regulation);
    QCOMPARE(static_cast<const void*>(pasted), m_editors.edited.first());
    QTreeWidgetItem* current = windowTree(*m_window, "inputTree")->currentItem();
    QCOMPARE(current, inputItem(QNodeData::NodeRegulationLink, pasted));
    QVERIFY(current->parent()->isExpanded());
}

void TestMainWindowClipboard::keysCopyAndPaste()
{
    using namespace MainWindowClipboardRig;
    MyTreeWidget* tree = windowTree(*m_window, "inputTree");
    QTreeWidgetItem* link = inputItem(QNodeData::NodeLink, m_links->clockLink);
    QVERIFY(link);
    tree->setCurrentItem(link);
    // The event lives on the stack and the signal is emitted directly, so the window has handled
    // it by the time its accepted flag is read.
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    emit tree->keyPressSignal(&copy, tree->currentItem());
    QVERIFY(copy.isAccepted());
    // Only the start is compared, because a tooltip may follow the item's text in brackets.
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(link->text(0)));

    QTreeWidgetItem* clock = inputItem(QNodeData::NodeClock, m_links->clockB);
    tree->setCurrentItem(clock);
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    emit tree->keyPressSignal(&paste, tree->currentItem());
    QVERIFY(paste.isAccepted());
    QCOMPARE(m_links->clockB->getLinks().size(), 1);

    // Without an item the keys are left to the tree.
    QKeyEvent orphan(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    // A new QEvent starts out accepted, so this check passes only if the handler ignored the
    // event.
    emit tree->keyPressSignal(&orphan, nullptr);
    QVERIFY(!orphan.isAccepted());
}

// The program's own link editor, answered with OK: the duplicate it edited is
// the one attached.
void TestMainWindowClipboard::pasteThroughTheLinkEditor()
{
    // A window of its own, without the recorder's factories, so the program's editor is created.
    // The locals are destroyed in reverse: the question, the links, then the window they refer to.
    MainWindow window;
    MainWindowClipboardRig::Links links(window);
    TestUserQuestion question;
    question.install();
    question.setDriver(QStringLiteral("link_form"), [](QObject* dialog) {
        auto* editor = static_cast<QDialog*>(dialog);
        editor->accept();
        return editor->result();
    });
    window.copyItem(MainWindowClipboardRig::itemFor(window, "inputTree", QNodeData::NodeLink,
                                                    MainWindowClipboardRig::objectId(links.pushLink)));
    window.pasteItem(MainWindowClipboardRig::itemFor(
        window, "outputTree", QNodeData::NodeSystemVariable,
        MainWindowClipboardRig::objectId(static_cast<QBaseIo*>(links.system))));
    QCOMPARE(question.dialogsRun, QStringList{"link_form"});
    QCOMPARE(links.system->getLinks().size(), 1);
    QBaseLink* pasted = links.system->getLinks().first();
    // The duplicate is moved to its new input but keeps the action of the link it was copied from.
    QCOMPARE(pasted->getInput(), static_cast<QBaseIo*>(links.system));
    QCOMPARE(pasted->getAction(), links.pushLink->getAction());
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here, after the class.
AMBERVAULT_TEST_WIDGETS(TestMainWindowClipboard)
#include "tst_mainwindowclipboard.moc"
