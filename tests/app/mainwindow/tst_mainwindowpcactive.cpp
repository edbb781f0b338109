/*
 * Drives a real main window against fake masters to check its PC-active mode: the frames sent for
 * clicks, what the trees, help boxes and dialogs show, and what refuses or ends the mode. Each
 * test gets a fresh rig on temporary settings roots, builds a project in it, connects sessions,
 * switches the mode on, then compares results. Expected frames are written out byte by byte, so a
 * master's frame counter has to be read just before the gesture it belongs to. Window, fake
 * masters and scripted answers share the rig, which is torn down before its settings folder.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/mynodeeditors.h"
#include "app/transfer/mycustomporteditor.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/myzvenum.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/links/mycondition.h"
#include "core/links/qbaselink.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/myobxmanager.h"
#include "core/status/myclockstatus.h"
#include "core/status/mydmxchanneldata.h"
#include "core/status/mystatusdata.h"
#include "gui/trees/mytreewidget.h"

#include "support/fakemaster.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/teststatusios.h"
#include "support/testuserquestion.h"
#include "support/testwindowmasters.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QLabel>
#include <QTabWidget>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include "core/foundation/mylogrepeats.h"

#include <QtTest>

#include <memory>

// Outside any namespace: the resource's initialiser is a global function.
inline void tstMainWindowPcActiveInitResources()
{
    Q_INIT_RESOURCE(ambervault);
}

namespace tstmainwindowpcactive {

// The two addresses differ in their last digit, and neither is 0x54000299, the address sent where
// a test needs a session refused, so that answer matches no master of the project.
constexpr quint32 firstAddress = 0x54000201;
constexpr quint32 secondAddress = 0x54000202;
// Command of the frames expected for clicks on outputs, variables, groups, sensors and clocks. The
// next constant is the one expected for presses and releases of push-button inputs.
constexpr quint8 toggleCommand = 80;
constexpr quint8 loopCommand = 81;

// A record written by hand from the protocol's table: the counter byte, then
// each field as four big-endian bytes, then the optional trailing bytes.
QByteArray hand(quint8 counter, std::initializer_list<qint64> fields, const QByteArray& tail = QByteArray())
{
    // Two padded hex digits keep the counter at one byte. For example hand(5, {0x06000103, 1, 0,
    // 1}) gives 05 06000103 00000001 00000000 00000001, which is 17 bytes.
    QString hex = QStringLiteral("%1").arg(counter, 2, 16, QLatin1Char('0'));
    // Fields are taken as qint64 and cut to 32 bits, so a negative address can be written as a
    // subtraction: 5 - 0x2000000 comes out as FE000005. The zero padding to eight digits keeps
    // each later field at its fixed offset.
    for (qint64 field : fields)
        hex += QStringLiteral("%1").arg(quint32(field), 8, 16, QLatin1Char('0'));
    // The tail is joined as raw bytes after the hex has been decoded, so it must not be given as
    // hex text.
    return QByteArray::fromHex(hex.toLatin1()) + tail;
}

// A null module skips the loop and gives null, so the result of addModule can be passed straight
// in and one check on the returned I/O covers both failures. The type is compared as the I/O
// reports it, and the first match in module order wins.
QBaseIo* firstIoOf(QBaseModule* module, QBaseIoDefs::TypeIo type)
{
    for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
        if (module->getIo(i) && module->getIo(i)->getQBaseIoType() == type)
            return module->getIo(i);
    }
    return nullptr;
}

// The trees look nodes up by the address of the object they show, so an id means something only
// while that object is alive.
long long idOf(const void* object)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(object));
}

// Answers the help box and remembers the PC-active button's style while it is shown.
class HelpAnswers : public TestUserQuestion
{
public:
    // Samples the styles before handing the question on, because the highlight is expected only
    // while the box is up; by the time the test regains control it should be gone.
    Button askDontShowAgain(const Question& question, bool& dontShowAgain) override
    {
        // Without a window nothing is recorded. PcRig::build sets it; a test that makes its own
        // window must set it too if it reads the style lists.
        if (window) {
            if (auto* button = window->findChild<QToolButton*>(QStringLiteral("tbPcActive")))
                buttonStyles.append(button->styleSheet());
            QWidget* connect = connectButton(*window);
            // One entry is added per question even when the button is missing, so the list length
            // also tells how many boxes were seen. The PC-active list above grows only when its
            // button exists.
            connectStyles.append(connect ? connect->styleSheet() : QStringLiteral("<none>"));
        }
        return TestUserQuestion::askDontShowAgain(question, dontShowAgain);
    }
    // The masters list's connect button, as the user sees it in its toolbar.
    static QWidget* connectButton(const QWidget& window)
    {
        // The action itself carries no style sheet; the widget the toolbar made for it does. The
        // result is null when the toolbar or the action is missing, or when the action is not in
        // that toolbar.
        auto* bar = window.findChild<QToolBar*>(QStringLiteral("toolBarMasters"));
        auto* action = window.findChild<QAction*>(QStringLiteral("actionConnect"));
        return bar && action ? bar->widgetForAction(action) : nullptr;
    }
    QWidget* window = nullptr;
    QStringList buttonStyles;
    QStringList connectStyles;
};

// A window on a project of one or two masters served by fake masters, with
// modules under the first master.
struct PcRig
{
    // Both fake masters listen from the start, even for a project of one master, because build
    // asks them for their URLs.
    PcRig()
    {
        QVERIFY(first.listen());
        QVERIFY(second.listen());
        // The address a fake master answers with is separate from the one the project expects at
        // its URL. Equal here, they let a session be confirmed; one test swaps them to have both
        // refused.
        first.setAbsoluteAddress(firstAddress);
        second.setAbsoluteAddress(secondAddress);
    }

    // Needs the window to exist, since the project belongs to it.
    MyBaseJervNgModule* addMaster(quint32 address, const QUrl& url)
    {
        return addServedMaster(*project(), address, url);
    }

    QBaseModule* addModule(QBaseModuleDefs::ModuleType type, quint32 serial)
    {
        QBaseModule* module = project()->CreateModuleItem(type, serial, QVersionNumber(2));
        // New modules go under the first master, so that master has to be added before any module.
        // Without it the module is returned with no parent.
        if (module && master)
            module->assignNewParentModule(master);
        return module;
    }

    // The first master lost as loss says: its connection ("lost"), its
    // identity ("refused": it answers as another master) or, otherwise,
    // closed by the user. True once its session is no longer live.
    bool loseFirst(const QString& loss)
    {
        // Taken before the loss, so the wait below watches the very session that was live when the
        // loss was triggered.
        MyTreatComPc* lost = taskManager(firstAddress);
        if (loss == QLatin1String("lost")) {
            first.closeAll();
        } else if (loss == QLatin1String("refused")) {
            FakeMasterFrame answer;
            // Command 42 is the identity answer. Sent unasked on the open connection with an
            // address other than 54000201, it makes the task manager refuse the session while the
            // connection itself stays up.
            answer.command = 42;
            answer.data = QByteArray::fromHex("54000299");
            first.sendFrameToAll(answer);
        } else {
            // Emitted on the masters list as if the user had asked there, so the window's own
            // handling of a disconnection is exercised.
            emit masters()->requestConnect(firstAddress, false);
        }
        // Either condition ends the wait, since a refused session is still connected. False comes
        // back if neither holds within the 5000 ms given.
        return TestMain::waitFor(
            [lost] { return !lost->isConnected() || lost->getSessionIdentity() == MyTreatComPc::IdentityRefused; },
            5000);
    }

    // The masters, then the modules; the trees drawn. A relay module under
    // the second master when asked.
    void build(bool twoMasters, bool moduleUnderOther = false)
    {
        // The window comes first because it owns the project that each later step adds to.
        window = std::make_unique<MainWindow>();
        answers.window = window.get();
        master = addMaster(firstAddress, first.wsUrl());
        QVERIFY(master);
        if (twoMasters) {
            other = addMaster(secondAddress, second.tcpUrl());
            QVERIFY(other);
            // A second master needs the project's multi-master setting as well as the module
            // itself.
            project()->getParamGlobal().setMultiMaster(true);
        }
        // The relay is made before the inputs because each input gets a link to it below. The
        // serials reappear in the expected frames: 0x103 here gives the address 0x06000103.
        relay = firstIoOf(addModule(QBaseModuleDefs::XMIRE01, 0x103), QBaseIoDefs::TypeTorIo);
        fan = firstIoOf(addModule(QBaseModuleDefs::XKOLA01, 0x104), QBaseIoDefs::TypeFanIo);
        QBaseModule* inputs = addModule(QBaseModuleDefs::XQUMA08, 0x105);
        QVERIFY(relay && fan && inputs);
        for (int i = 0; i < inputs->getNumberOfIo(); ++i) {
            auto* input = dynamic_cast<QInputIo*>(inputs->getIo(i));
            // A module may hold I/Os of other kinds, so these are passed over and do not shift the
            // order of the push buttons the tests index.
            if (!input || input->getQBaseIoType() != QBaseIoDefs::TypeInputIo)
                continue;
            QBaseLink* link = project()->CreateNewLinkItem(input, relay);
            QVERIFY(link);
            // Creating the link does not put it on the input; it has to be added to the input's
            // own list, where tests fetch it again with getLink(0).
            input->addLink(link);
            pushButtons.append(input);
        }
        // Tests index the push buttons up to 3, so fewer than four has to stop the build here.
        QVERIFY(pushButtons.size() >= 4);
        sensor = dynamic_cast<QTempIo*>(firstIoOf(addModule(QBaseModuleDefs::XRULA01, 0x106), QBaseIoDefs::TypeTempIo));
        motion = firstIoOf(addModule(QBaseModuleDefs::XPASO01, 0x107), QBaseIoDefs::TypeMovIo);
        QVERIFY(sensor && motion);

        MyParamGlobal& global = project()->getParamGlobal();
        numeric = new QVarObj(global.getNextUniqueSerial());
        numeric->setTypeofVariable(QVarObj::VarNumeric);
        // The sample push sends 7 for this variable, which stays below this maximum.
        numeric->setMaxi(10);
        // The offset ends up in the frame address: 5 becomes FE000005, and the boolean variable's
        // 6 becomes FE000006.
        numeric->zv2_setOffset(5);
        numeric->setVarParent(master);
        project()->getVariableList().append(numeric);
        boolean = new QVarObj(global.getNextUniqueSerial());
        boolean->zv2_setOffset(6);
        boolean->setVarParent(master);
        project()->getVariableList().append(boolean);
        // This variable is fetched from the project, not created, so it may already have a parent,
        // which is then left as it is.
        dayNight = project()->getVariableSysFromType(QVarSysObj::VarSysDayNight);
        QVERIFY(dayNight);
        if (!dayNight->getModule())
            dayNight->setVarParent(master);
        group = project()->createNewMemo(QMemoObj::MemoMixed);
        QVERIFY(group);
        // Offset 0x12 appears in the group's frames as FC000012.
        group->zv2_setOffset(0x12);
        // Holding the relay makes this group serve as the condition on the first master's values
        // in the link tooltip test.
        group->addIo(relay);
        clock = new QHorlObj(MyZvEnum::ClockStandard);
        // Offset 3 appears in the clock's frame as F8000003.
        clock->zv2_setOffset(3);
        project()->getClockList().append(clock);
        // The second relay exists only when both arguments are true; otherwise otherRelay stays
        // null. Its parent is set by hand because addModule would place it under the first master.
        if (twoMasters && moduleUnderOther) {
            QBaseModule* module = project()->CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x108, QVersionNumber(2));
            QVERIFY(module);
            module->assignNewParentModule(other);
            otherRelay = firstIoOf(module, QBaseIoDefs::TypeTorIo);
            QVERIFY(otherRelay);
        }

        window->obxAfterReadStuff();
        // Adding objects may have marked the project, and tests that check the modified flag need
        // it to start cleared.
        project()->setModified(false);
        // Clicks are aimed at the rectangles of tree items, so the window gets a generous height
        // and has to be on screen before a test uses them.
        window->resize(1200, 2400);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Questions and dialogs from the construction are forgotten, so a test can expect exact
        // counts from here on.
        answers.asked.clear();
        answers.dialogsRun.clear();
    }

    // These accessors go through the window on each call and therefore need one to exist.
    MyObxManager* project() const { return window->getObxManager(); }
    MyTreatComPc* taskManager(quint32 address) const { return window->getTaskManager(address); }
    MyMultiMasterWidget* masters() const
    {
        // Widgets and actions are found by object name, so renaming one in the window's design
        // makes these lookups return null.
        return window->findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
    }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    QToolButton* pcButton() const { return window->findChild<QToolButton*>(QStringLiteral("tbPcActive")); }
    MyTreeWidget* tree(bool input) const
    {
        return window->findChild<MyTreeWidget*>(input ? QStringLiteral("inputTree") : QStringLiteral("outputTree"));
    }

    // Opens the session of a master and waits for the end of its identification.
    bool connectMaster(quint32 address)
    {
        // Any address other than the first is served by the second fake master.
        return connectServedMaster(*window, address == firstAddress ? first : second, address);
    }

    // Connects the masters asked for and switches the mode on.
    bool enterPcActive(bool bothMasters = false)
    {
        // A session already open is kept, so a test can connect by itself first and still enter
        // the mode through here.
        const auto connected = [this](quint32 address) {
            return taskManager(address)->isConnected() || connectMaster(address);
        };
        // The second master is tried only when asked for, which lets a test enter the mode with
        // one of two masters connected. Asking for both needs a project built with two.
        if (!connected(firstAddress) || (bothMasters && !connected(secondAddress)))
            return false;
        // The help is switched off both in the stored settings and in the window's own object, so
        // that no box appears on entering. Tests about the help set the flag themselves and check
        // the action directly.
        QIniSettings().setDontShow(QIniSettings::DialogPcActive, true);
        window->getSettings().setDontShow(QIniSettings::DialogPcActive, true);
        action("actionPC_Active")->setChecked(true);
        // Checking the action may be refused by the window, so the mode itself is what gets
        // reported.
        return window->isPcActive();
    }

    // The item of an object in a tree, made visible.
    QTreeWidgetItem* itemOf(bool input, QNodeData::EnumNodeType type, const void* object) const
    {
        // Null when the tree has no node for the object, which callers check before clicking.
        QTreeWidgetItem* item = tree(input)->findTreewidgetItem(type, idOf(object));
        // An item under a collapsed parent has an empty rectangle and could not be clicked, so
        // each ancestor up to the top is expanded before scrolling.
        for (QTreeWidgetItem* parent = item ? item->parent() : nullptr; parent; parent = parent->parent())
            parent->setExpanded(true);
        if (item)
            tree(input)->scrollToItem(item);
        return item;
    }

    // The point is in viewport coordinates, as visualItemRect gives them, so mouse events have to
    // be sent to the viewport and not to the tree.
    QPoint centreOf(bool input, QTreeWidgetItem* item) const { return tree(input)->visualItemRect(item).center(); }

    void click(bool input, QTreeWidgetItem* item, Qt::KeyboardModifiers modifiers)
    {
        // The same modifiers go with press and release. Tests that need them to differ, or a pause
        // in between, send the two events themselves.
        QTest::mousePress(tree(input)->viewport(), Qt::LeftButton, modifiers, centreOf(input, item));
        QTest::mouseRelease(tree(input)->viewport(), Qt::LeftButton, modifiers, centreOf(input, item));
    }

    // The counter the next frame of that master's task manager carries.
    quint8 nextCounter(quint32 address) const { return quint8(taskManager(address)->getNewFrameCounter() + 1); }

    // Declared before the window, like the two fake masters, so that the window is destroyed while
    // the answers it may ask for and the peers it talks to still exist.
    HelpAnswers answers;
    FakeMaster first;
    FakeMaster second;
    std::unique_ptr<MainWindow> window;
    MyBaseJervNgModule* master = nullptr;
    // Null unless the project was built with two masters.
    MyBaseJervNgModule* other = nullptr;
    QBaseIo* relay = nullptr;
    QBaseIo* otherRelay = nullptr;
    QBaseIo* fan = nullptr;
    // In module order, each with one link to the relay.
    QList<QInputIo*> pushButtons;
    QTempIo* sensor = nullptr;
    QBaseIo* motion = nullptr;
    QVarObj* numeric = nullptr;
    QVarObj* boolean = nullptr;
    QVarSysObj* dayNight = nullptr;
    QMemoObj* group = nullptr;
    QHorlObj* clock = nullptr;
};

// A push of one I/O of its module, active.
MyStatusData pressedPush(const QBaseIo& io)
{
    MyStatusData push;
    push.setType(io.getQBaseIoType());
    push.setAdrAbsolue(io.getModule()->getAbsoluteAdr());
    // The position is the I/O's index among those of its type in the module, which is how a push
    // tells several inputs of one address apart.
    push.appendStatusItem(qMakePair(io.getModule()->getIoTypeIndex(&io),
                                    QVariant::fromValue(MyZvEnum::InputPushStatusEvent(MyZvEnum::DEB_LONG, true))));
    return push;
}

// A push of one I/O or variable with a value it shows.
MyStatusData samplePush(const QBaseIo& io)
{
    MyStatusData push;
    push.setType(io.getQBaseIoType());
    // A variable has an address of its own, so its push uses that and position 0, while the push
    // of a module's I/O uses the module's address and the I/O's index. The type check is what
    // makes the static cast below valid.
    if (io.getQBaseIoType() == QBaseIoDefs::TypeVarObj) {
        push.setAdrAbsolue(static_cast<const QVarObj&>(io).getAbsoluteAdr());
        push.appendStatusItem(qMakePair(0, QVariant(7u)));
        return push;
    }
    push.setAdrAbsolue(io.getModule()->getAbsoluteAdr());
    // The sample value is chosen by type; openLiveWindow relies on it being invalid for types that
    // have none.
    push.appendStatusItem(qMakePair(io.getModule()->getIoTypeIndex(&io), TestStatusIos::sampleValue(io.getQBaseIoType())));
    return push;
}

// What every node showing or acting on each object shows (its text and
// icon), item by item, in both trees.
QStringList shownBy(const PcRig& rig, const QList<const QBaseIo*>& objects)
{
    // The order is fixed: object by object, input tree before output tree. Two lists taken at
    // different times can therefore be compared position by position as long as the trees keep the
    // same nodes.
    QStringList shown;
    for (const QBaseIo* object : objects) {
        for (bool input : {true, false}) {
            // Nodes acting on the object, such as links to it, are included besides its own, so
            // one object can give several entries. The icon's cache key stands for the picture: a
            // different icon gives a different entry even when the text is the same.
            for (QTreeWidgetItem* item : rig.tree(input)->findTreewidgetItemToUpdate(idOf(object)))
                shown.append(QStringLiteral("%1 %2 | %3").arg(input ? "in" : "out", item->text(0)).arg(item->icon(0).cacheKey()));
        }
    }
    return shown;
}

// The test class stays in the namespace too: the folder's test files are
// compiled as one batch, and its helpers' names must not reach the others.
class TstMainWindowPcActive : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs a slot with the _data suffix before the slot of the same name and calls that one
    // once per row, with init and cleanup around each row.
    void initTestCase();
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void enteringUnchecksTagsAndShowsHelp_data();
    void enteringUnchecksTagsAndShowsHelp();
    void emptyTableChangesOnlyStateAndTooltip();
    void salmonWhileSomeMastersAreConnected();
    void rebuiltToolbarShowsTheState_data();
    void rebuiltToolbarShowsTheState();
    void treeGesturesFollowTheMode_data();
    void treeGesturesFollowTheMode();
    void outputFrames_data();
    void outputFrames();
    void groupGoesToEveryMaster();
    void anotherMasterOnTheConnectionDrivesNothing_data();
    void anotherMasterOnTheConnectionDrivesNothing();
    void ctrlKeyRuleAndModeOff();
    void inputFrames_data();
    void inputFrames();
    void longPush_data();
    void longPush();
    void plainPressSendsNothingButReleaseCloses();
    void livePushesTagInputs();
    void dmxPushReachesItsOutput_data();
    void dmxPushReachesItsOutput();
    void resetTags_data();
    void resetTags();
    void writingTurnsTheModeOffAndOnOnce();
    void helpBoxHighlights();
    void lostMasterShowsNoLiveValues_data();
    void lostMasterShowsNoLiveValues();
    void clockShowsItsSourceMastersLiveValue_data();
    void clockShowsItsSourceMastersLiveValue();
    void liveWindowsFollowTheSession_data();
    void liveWindowsFollowTheSession();
    void linkTooltipShowsLiveMastersOnly_data();
    void linkTooltipShowsLiveMastersOnly();
    void helpNamesWhatExists_data();
    void helpNamesWhatExists();
    void pcActiveHelpLooksAtEveryMaster_data();
    void pcActiveHelpLooksAtEveryMaster();
    void helpComesAtItsMoment_data();
    void helpComesAtItsMoment();
    void tooltips();
    void widgetPicture();
    void doubleClickOpensLinkEditor();
    void cancelledCloseKeepsTheProjectWhole_data();
    void cancelledCloseKeepsTheProjectWhole();
    void moduleEditorTakesTheWindowsProject_data();
    void moduleEditorTakesTheWindowsProject();
    void moduleEditorKeepsTheDialogRule_data();
    void moduleEditorKeepsTheDialogRule();

private:
    // Declared before the rig so that, should cleanup not run, the folder still outlives the
    // window that uses it.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<PcRig> m_rig;
};

void TstMainWindowPcActive::initTestCase()
{
    // Done before the first window is made, as resources linked in from a library are not
    // registered by themselves.
    tstMainWindowPcActiveInitResources();
    // The fake master streams its status pushes.
    MyStatusData::registerMetaType();
    MyClockStatus::registerMetaType();
    MyZvEnum::registerMetaTypes();
}

void TstMainWindowPcActive::init()
{
    // Each test counts its own repeated lines, whatever ran just before.
    MyLogRepeats::forgetBudgetsForTest();
    // The roots are redirected before any settings object or window is made, so each row starts
    // with empty settings and leaves the user's own alone.
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    QIniSettings settings;
    // No search flag is set, so the window a test makes later starts from settings that ask for no
    // port search.
    settings.setComSearchPortType(QFlags<MyZvFtdi::SearchFlag>(QFlag(0)));
    // Short enough to keep the tests quick, yet well under the 400 ms for which the long push test
    // holds the button.
    MainWindow::setLongPushIntervalMs(150);
    // The rig starts without a window. A test either calls build or makes a bare window for the
    // case of an empty application.
    m_rig = std::make_unique<PcRig>();
    m_rig->answers.install();
}

void TstMainWindowPcActive::cleanup()
{
    // The window goes first, while the settings roots and their folder are still in place.
    m_rig.reset();
    // The interval is static and outlives the window, so the value changed in init has to be put
    // back for whatever runs next in this process.
    MainWindow::setLongPushIntervalMs(400);
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TstMainWindowPcActive::refusals_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty application") << true << "Empty application. Unable to set PC active mode.";
    QTest::newRow("no master connected") << false
                                         << "The PC active mode can not enabled when no Masters are connected.";
}

void TstMainWindowPcActive::refusals()
{
    QFETCH(bool, empty);
    QFETCH(QString, text);
    PcRig& rig = *m_rig;
    if (empty) {
        // A bare window without masters is the empty application; build would add one.
        rig.window = std::make_unique<MainWindow>();
        rig.answers.asked.clear();
    } else {
        rig.build(false);
    }
    QAction* pcActive = rig.action("actionPC_Active");
    // Checking the action runs the same slot as a click. The slot is expected to refuse, ask once
    // and uncheck the action again, and that unchecking must not bring up a second question.
    pcActive->setChecked(true);
    QCOMPARE(rig.answers.asked.size(), 1);
    QCOMPARE(rig.answers.asked.first().title, QStringLiteral("Error"));
    QCOMPARE(rig.answers.asked.first().text, text);
    QVERIFY(!pcActive->isChecked());
    // The toolbar button has its own checked state, which must follow the action back.
    QVERIFY(!rig.pcButton()->isChecked());
    QVERIFY(!rig.window->isPcActive());
}

void TstMainWindowPcActive::enteringUnchecksTagsAndShowsHelp_data()
{
    QTest::addColumn<bool>("dontShow");
    QTest::newRow("help shown") << false;
    QTest::newRow("don't show ticked") << true;
}

void TstMainWindowPcActive::enteringUnchecksTagsAndShowsHelp()
{
    QFETCH(bool, dontShow);
    PcRig& rig = *m_rig;
    rig.build(false);
    // The session is opened on its own here, because enterPcActive would also tick "don't show"
    // and hide the box under test.
    QVERIFY(rig.connectMaster(firstAddress));
    rig.window->getSettings().setDontShow(QIniSettings::DialogPcActive, dontShow);
    rig.action("actionTag_triggered_inputs")->setChecked(true);
    rig.answers.asked.clear();
    // The scripted answer ticks the box's "don't show again", so the setting read after the box
    // must have turned true.
    rig.answers.setDontShowAgain(true);

    rig.action("actionPC_Active")->setChecked(true);
    QVERIFY(rig.window->isPcActive());
    QVERIFY(rig.pcButton()->isChecked());
    // The tagging action was on before; entering the mode must switch it off, which is why other
    // tests check it again after entering.
    QVERIFY(!rig.action("actionTag_triggered_inputs")->isChecked());
    QCOMPARE(rig.answers.asked.size(), dontShow ? 0 : 1);
    if (!dontShow) {
        QCOMPARE(rig.answers.asked.first().title, QStringLiteral("Help"));
        QVERIFY(rig.answers.asked.first().text.startsWith("PC active mode can be toggled using the PC Active button"));
        QVERIFY(rig.window->getSettings().getDontShow(QIniSettings::DialogPcActive));
    }

    // A relay's status pushed by the master changes its node's icon live.
    QTreeWidgetItem* item = rig.itemOf(false, QNodeData::NodeOutput, rig.relay);
    QVERIFY(item);
    // The icon before the push, remembered by its cache key, is the reference that shows the
    // change.
    const qint64 off = item->icon(0).cacheKey();
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeTorIo);
    push.setAdrAbsolue(rig.relay->getModule()->getAbsoluteAdr());
    // Position 0 is the module's first relay, the one the rig uses.
    push.appendStatusItem(qMakePair(0, TestStatusIos::sampleValue(QBaseIoDefs::TypeTorIo)));
    rig.first.sendStatusPushToAll(push);
    QTRY_VERIFY(item->icon(0).cacheKey() != off);
    rig.action("actionPC_Active")->setChecked(false);
    QVERIFY(!rig.window->isPcActive());
}

void TstMainWindowPcActive::emptyTableChangesOnlyStateAndTooltip()
{
    PcRig& rig = *m_rig;
    rig.window = std::make_unique<MainWindow>();
    // The case depends on the window having no task manager, so that is made sure of first.
    QVERIFY(rig.window->getTaskManagers().isEmpty());
    QToolButton* button = rig.pcButton();
    QAction* action = rig.action("actionPC_Active");
    // The style and the disabled state are set to values that a refresh acting on them would
    // overwrite. Finding them untouched shows that with no master only the checked state and the
    // tooltip are handled.
    button->setStyleSheet(QStringLiteral("QToolButton { color: blue; }"));
    button->setEnabled(false);
    action->setEnabled(false);
    button->setToolTip(QString());
    rig.window->refreshPcActiveIcon();
    QCOMPARE(button->styleSheet(), QStringLiteral("QToolButton { color: blue; }"));
    QVERIFY(!button->isEnabled());
    QVERIFY(!action->isEnabled());
    // The tooltip was emptied above, so equality shows the refresh filled it from the action.
    QCOMPARE(button->toolTip(), action->toolTip());
    QVERIFY(!button->isChecked());
}

void TstMainWindowPcActive::salmonWhileSomeMastersAreConnected()
{
    PcRig& rig = *m_rig;
    rig.build(true);
    QToolButton* button = rig.pcButton();
    const QString salmon = QStringLiteral("QToolButton { background: 'Light Salmon'; }");
    const QString arrow =
        QStringLiteral("\n  → At least one Master is not connected. The PC active mode may not work correctly!");

    // Only the first of the two masters is connected, which is enough to enter the mode but leaves
    // the warning colour and the extra tooltip line.
    QVERIFY(rig.enterPcActive(false));
    QTRY_COMPARE(button->styleSheet(), salmon);
    QVERIFY(button->toolTip().endsWith(arrow));
    QVERIFY(button->isEnabled());

    // With both connected, the colour and the warning must go without the mode being switched
    // again.
    QVERIFY(rig.connectMaster(secondAddress));
    QTRY_COMPARE(button->styleSheet(), QString());
    QVERIFY(!button->toolTip().contains(QStringLiteral("→")));
    QCOMPARE(button->toolTip(), rig.action("actionPC_Active")->toolTip());

    // The last master that leaves ends the mode.
    rig.first.closeAll();
    QTRY_VERIFY(!rig.taskManager(firstAddress)->isConnected());
    // Losing one of two masters brings the warning back while the mode stays on.
    QTRY_COMPARE(button->styleSheet(), salmon);
    QVERIFY(rig.window->isPcActive());
    rig.second.closeAll();
    // The window ends the mode by itself here, with no user action, so the action, the button's
    // check and its enabled state must all follow.
    QTRY_VERIFY(!rig.window->isPcActive());
    QTRY_VERIFY(!rig.action("actionPC_Active")->isChecked());
    QVERIFY(!button->isChecked());
    QVERIFY(!button->isEnabled());
}

void TstMainWindowPcActive::rebuiltToolbarShowsTheState_data()
{
    QTest::addColumn<bool>("bothMasters");
    QTest::addColumn<bool>("languageChange");
    QTest::newRow("one master of two, language change") << false << true;
    QTest::newRow("one master of two, toolbar rebuilt") << false << false;
    QTest::newRow("both masters, language change") << true << true;
}

// A rebuild of the toolbars (the language refresh makes one) shows the
// button's colour and warning as the masters' state is, at once.
void TstMainWindowPcActive::rebuiltToolbarShowsTheState()
{
    QFETCH(bool, bothMasters);
    QFETCH(bool, languageChange);
    PcRig& rig = *m_rig;
    rig.build(true);
    QVERIFY(rig.enterPcActive(bothMasters));
    const QString salmon = QStringLiteral("QToolButton { background: 'Light Salmon'; }");
    // The state is settled before the rebuild, so the exact comparison after it tests the rebuild
    // alone and not a refresh that was still on its way.
    QTRY_COMPARE(rig.pcButton()->styleSheet(), bothMasters ? QString() : salmon);

    if (languageChange)
        rig.window->retranslateUi();
    else
        rig.window->fillMainToolBar();
    // The replaced button may only be scheduled for deletion. Running the deferred deletions now
    // makes the lookup below see what remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QToolButton*> buttons = rig.window->findChildren<QToolButton*>(QStringLiteral("tbPcActive"));
    QCOMPARE(buttons.size(), 1);
    QToolButton* button = buttons.first();
    // Compared at once, not retried: the new button must be right as soon as it exists.
    QCOMPARE(button->styleSheet(), bothMasters ? QString() : salmon);
    QCOMPARE(button->toolTip().contains(QStringLiteral("At least one Master is not connected")), !bothMasters);
    QVERIFY(button->isChecked());
    QVERIFY(button->isEnabled());
}

void TstMainWindowPcActive::treeGesturesFollowTheMode_data()
{
    // The column says whether links may be created in PC-active mode. If so, driving a node needs
    // Ctrl and dragging stays possible; if not, a plain click drives and drag and selection are
    // off.
    QTest::addColumn<bool>("ctrlKey");
    QTest::newRow("link creation not allowed") << false;
    QTest::newRow("link creation allowed") << true;
}

void TstMainWindowPcActive::treeGesturesFollowTheMode()
{
    QFETCH(bool, ctrlKey);
    PcRig& rig = *m_rig;
    rig.build(false);
    rig.action("actionAllow_link_creation_in_pc_active")->setChecked(ctrlKey);
    // Read through a new settings object, so this also checks that the action stored its state.
    QCOMPARE(QIniSettings().getControlKeyActive(), ctrlKey);
    MyTreeWidget* input = rig.tree(true);
    MyTreeWidget* output = rig.tree(false);
    // The normal gestures with the mode off are recorded first; the end of the test expects them
    // back.
    QCOMPARE(input->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(output->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(input->dragEnabled() && output->dragEnabled());
    QVERIFY(!input->isDouleClickEventAllowed());

    QVERIFY(rig.enterPcActive());
    for (MyTreeWidget* tree : {input, output}) {
        QVERIFY(tree->isEmitMousePressEventAllowed());
        QVERIFY(!tree->expandsOnDoubleClick());
        QVERIFY(tree->isDouleClickEventAllowed()); // true while blocked
        QCOMPARE(tree->dragEnabled(), ctrlKey);
    }
    // Each tree keeps its own selection mode when links are allowed, and both lose selection when
    // they are not.
    QCOMPARE(input->selectionMode(), ctrlKey ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    QCOMPARE(output->selectionMode(),
             ctrlKey ? QAbstractItemView::ExtendedSelection : QAbstractItemView::NoSelection);

    // Switching the setting while the mode is on applies at once.
    rig.action("actionAllow_link_creation_in_pc_active")->setChecked(!ctrlKey);
    // No leaving and re-entering is needed for the trees to follow the setting.
    QCOMPARE(input->dragEnabled(), !ctrlKey);

    rig.action("actionPC_Active")->setChecked(false);
    // Leaving the mode must restore the gestures whatever the setting is at that moment.
    QVERIFY(!input->isEmitMousePressEventAllowed());
    QVERIFY(input->expandsOnDoubleClick());
    QVERIFY(!input->isDouleClickEventAllowed());
    QVERIFY(input->dragEnabled() && output->dragEnabled());
    QCOMPARE(input->selectionMode(), QAbstractItemView::SingleSelection);
}

void TstMainWindowPcActive::outputFrames_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("relay") << "relay" << int(Qt::NoModifier);
    QTest::newRow("ventilation") << "fan" << int(Qt::NoModifier);
    QTest::newRow("ventilation, Shift") << "fan" << int(Qt::ShiftModifier);
    QTest::newRow("numeric variable") << "numeric" << int(Qt::NoModifier);
    QTest::newRow("numeric variable, Shift") << "numeric" << int(Qt::ShiftModifier);
    QTest::newRow("boolean variable") << "boolean" << int(Qt::NoModifier);
    QTest::newRow("system variable") << "dayNight" << int(Qt::NoModifier);
}

void TstMainWindowPcActive::outputFrames()
{
    QFETCH(QString, object);
    QFETCH(int, modifiers);
    PcRig& rig = *m_rig;
    rig.build(false);
    // With link creation off, a plain click drives an output, so the modifiers of a row can be
    // left to mean only Shift.
    rig.action("actionAllow_link_creation_in_pc_active")->setChecked(false);
    QVERIFY(rig.enterPcActive());
    const bool shift = modifiers & Qt::ShiftModifier;
    // Has to be read right before the click: asking for the counter takes one itself, and the
    // expected value is the one after it, cast to a byte so that 255 + 1 gives 0.
    const quint8 counter = rig.nextCounter(firstAddress);
    QTreeWidgetItem* item = nullptr;
    QByteArray expected;
    if (object == "relay") {
        item = rig.itemOf(false, QNodeData::NodeOutput, rig.relay);
        // The fields are address, type, index and action. Here they are the relay module's address
        // with serial 0x103, then 1, index 0 and 1.
        expected = hand(counter, {0x06000103, 1, 0, 1});
    } else if (object == "fan") {
        item = rig.itemOf(false, QNodeData::NodeOutput, rig.fan);
        // Shift changes the last field from 16 to 17. The ventilation frame also carries one
        // trailing byte, 01, which the variables' frames do not have.
        expected = hand(counter, {0x17000104, 13, 0, shift ? 17 : 16}, QByteArray(1, '\x01'));
    } else if (object == "numeric") {
        item = rig.itemOf(false, QNodeData::NodeVariable, rig.numeric);
        // 5 - 0x2000000 is written as FE000005. The last field follows the same Shift rule as the
        // ventilation.
        expected = hand(counter, {5 - 0x2000000, 1, 0, shift ? 17 : 16});
    } else if (object == "boolean") {
        item = rig.itemOf(false, QNodeData::NodeVariable, rig.boolean);
        expected = hand(counter, {6 - 0x2000000, 0, 0, 1});
    } else {
        item = rig.itemOf(false, QNodeData::NodeSystemVariable, rig.dayNight);
        // 9 - 0x3000000 is written as FD000009, and the variable's own type fills the second
        // field.
        expected = hand(counter, {9 - 0x3000000, qint64(rig.dayNight->getTypeofVariable()), 0, 1});
    }
    QVERIFY(item);
    rig.click(false, item, Qt::KeyboardModifiers(modifiers));
    // Exactly one frame is expected for one click, press and release together.
    QTRY_COMPARE(rig.first.pcActiveCommands(toggleCommand).size(), 1);
    QCOMPARE(rig.first.pcActiveCommands(toggleCommand).first().toHex(), expected.toHex());
    QVERIFY(rig.first.pcActiveCommands(loopCommand).isEmpty());
}

void TstMainWindowPcActive::groupGoesToEveryMaster()
{
    PcRig& rig = *m_rig;
    rig.build(true);
    rig.action("actionAllow_link_creation_in_pc_active")->setChecked(false);
    QVERIFY(rig.enterPcActive(true));
    // The two task managers' counters differ.
    rig.taskManager(secondAddress)->getNewFrameCounter();
    const quint8 firstCounter = rig.nextCounter(firstAddress);
    const quint8 secondCounter = rig.nextCounter(secondAddress);
    // Guards the comparison below: with equal counters, a frame built with the wrong master's
    // counter would pass unnoticed.
    QVERIFY(firstCounter != secondCounter);
    QTreeWidgetItem* item = rig.itemOf(false, QNodeData::NodeMemo, rig.group);
    QVERIFY(item);
    rig.click(false, item, Qt::NoModifier);
    QTRY_COMPARE(rig.first.pcActiveCommands(toggleCommand).size(), 1);
    QTRY_COMPARE(rig.second.pcActiveCommands(toggleCommand).size(), 1);
    // The group's own type fills the second field, and 0x12 - 0x4000000 is written as FC000012.
    // The two frames differ only in their counter byte.
    const qint64 type = rig.group->getMemoType();
    QCOMPARE(rig.first.pcActiveCommands(toggleCommand).first().toHex(),
             hand(firstCounter, {0x12 - 0x4000000, type, 0, 1}).toHex());
    QCOMPARE(rig.second.pcActiveCommands(toggleCommand).first().toHex(),
             hand(secondCounter, {0x12 - 0x4000000, type, 0, 1}).toHex());
    // Each frame is acknowledged: neither session holds it for a resend, and
    // nothing was sent again.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.taskManager(firstAddress)->isRetryTimerActive()
                                 && !rig.taskManager(secondAddress)->isRetryTimerActive(),
                             TestMain::scaledMs(5000));
    // Counted again once the resend timers have stopped, so a frame that was repeated in the
    // meantime would show.
    QCOMPARE(rig.first.pcActiveCommands(toggleCommand).size(), 1);
    QCOMPARE(rig.second.pcActiveCommands(toggleCommand).size(), 1);
}

void TstMainWindowPcActive::anotherMasterOnTheConnectionDrivesNothing_data()
{
    // What the user does with the mode on: a click on an output-tree node,
    // a Ctrl+click on an input (its links), or the status push the master sends.
    QTest::addColumn<QString>("gesture");
    QTest::newRow("relay") << "relay";
    QTest::newRow("numeric variable") << "numeric";
    QTest::newRow("system variable") << "dayNight";
    QTest::newRow("group of every master") << "group";
    QTest::newRow("links of an input") << "input";
    QTest::newRow("status push of a relay") << "push";
}

void TstMainWindowPcActive::anotherMasterOnTheConnectionDrivesNothing()
{
    QFETCH(QString, gesture);
    PcRig& rig = *m_rig;
    // The site's DHCP gave each master the other's address.
    rig.first.setAbsoluteAddress(secondAddress);
    // The swap is made before build, which ties each project master to the URL of its fake. The
    // connection at the first URL then answers 54000202 where 54000201 is expected.
    rig.second.setAbsoluteAddress(firstAddress);
    rig.build(true);
    rig.action("actionAllow_link_creation_in_pc_active")->setChecked(false);
    // The requests are emitted directly because connectMaster waits for a successful
    // identification, which cannot happen here.
    emit rig.masters()->requestConnect(firstAddress, true);
    emit rig.masters()->requestConnect(secondAddress, true);
    // Both asked who they are, and their answers heard.
    QTRY_VERIFY(!rig.first.receivedFrames(41).isEmpty() && !rig.second.receivedFrames(41).isEmpty());
    // Waiting for the refusal matters: before it, nothing sent could also mean that identification
    // was still under way.
    QTRY_VERIFY_WITH_TIMEOUT(int(rig.taskManager(firstAddress)->getSessionIdentity()) == int(MyTreatComPc::IdentityRefused)
                                 && int(rig.taskManager(secondAddress)->getSessionIdentity())
                                     == int(MyTreatComPc::IdentityRefused),
                             TestMain::scaledMs(5000));
    rig.window->getSettings().setDontShow(QIniSettings::DialogPcActive, true);
    // The mode can be entered although both sessions are refused, since the connections are up.
    // What has to hold back is each single command.
    rig.action("actionPC_Active")->setChecked(true);
    QVERIFY(rig.window->isPcActive());

    QTreeWidgetItem* relay = rig.itemOf(false, QNodeData::NodeOutput, rig.relay);
    QVERIFY(relay);
    const qint64 relayIcon = relay->icon(0).cacheKey();
    // Set up before the gesture so that any status applied to a project module is caught.
    QSignalSpy statusApplied(rig.project(), &MyObxManager::moduleStatusChanged);
    if (gesture == "push") {
        MyStatusData push;
        push.setType(QBaseIoDefs::TypeTorIo);
        // The push carries the address of the project's relay module, so only the refused identity
        // of the sender tells it apart from a valid one.
        push.setAdrAbsolue(rig.relay->getModule()->getAbsoluteAdr());
        push.appendStatusItem(qMakePair(0, TestStatusIos::sampleValue(QBaseIoDefs::TypeTorIo)));
        rig.first.sendStatusPushToAll(push);
    } else if (gesture == "input") {
        QTreeWidgetItem* input = rig.itemOf(true, QNodeData::NodeInput, rig.pushButtons.first());
        QVERIFY(input);
        rig.click(true, input, Qt::ControlModifier);
    } else {
        // The rows without a branch of their own, "relay", "numeric" and "dayNight" aside, end up
        // at the group, which would go to both masters.
        QTreeWidgetItem* item = gesture == "relay" ? relay
            : gesture == "numeric"                 ? rig.itemOf(false, QNodeData::NodeVariable, rig.numeric)
            : gesture == "dayNight" ? rig.itemOf(false, QNodeData::NodeSystemVariable, rig.dayNight)
                                    : rig.itemOf(false, QNodeData::NodeMemo, rig.group);
        QVERIFY(item);
        rig.click(false, item, Qt::NoModifier);
    }
    // Each master's marker is read after the gesture's push and acknowledged
    // after whatever the gesture wrote.
    QVERIFY(TestMain::markersPassed({&rig.first, &rig.second}));
    // Neither master's outputs, variables, groups or links were driven.
    for (FakeMaster* fake : {&rig.first, &rig.second}) {
        QVERIFY(fake->pcActiveCommands(toggleCommand).isEmpty());
        QVERIFY(fake->pcActiveCommands(loopCommand).isEmpty());
    }
    if (gesture == "push") {
        // Another master's modules are not the project's.
        QVERIFY(statusApplied.isEmpty());
        // The relay must not count as having received a status; otherwise the trees would treat
        // its state as live.
        QVERIFY(!rig.relay->isInitialStatusReceived());
        QCOMPARE(relay->icon(0).cacheKey(), relayIcon);
        return;
    }
    // The window says why, naming the master expected and the one that answered.
    const QString shown = rig.window->findChild<QStatusBar*>(QStringLiteral("statusBar"))->currentMessage();
    QVERIFY2(shown.startsWith("Command not sent: "), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral(": the master on its connection is ")), qPrintable(shown));
    // The message names the address expected and the address that answered, both written in hex.
    QVERIFY2(shown.contains("54000201") && shown.contains("54000202"), qPrintable(shown));
}

void TstMainWindowPcActive::ctrlKeyRuleAndModeOff()
{
    PcRig& rig = *m_rig;
    rig.build(false);
    rig.action("actionAllow_link_creation_in_pc_active")->setChecked(true);
    // Connected but not yet in the mode, so the silence that follows is due to the mode being off
    // and not to a missing session.
    QVERIFY(rig.connectMaster(firstAddress));
    QTreeWidgetItem* relay = rig.itemOf(false, QNodeData::NodeOutput, rig.relay);
    QTreeWidgetItem* input = rig.itemOf(true, QNodeData::NodeInput, rig.pushButtons.first());
    QVERIFY(relay && input);

    // Mode off: clicks and Ctrl+clicks send nothing.
    rig.click(false, relay, Qt::ControlModifier);
    rig.click(true, input, Qt::ControlModifier);
    // A null item is a press on an empty part of the tree and has to be accepted quietly.
    rig.window->on_outputTree_mousePressed(nullptr);
    // The marker makes silence testable: once it has passed, anything the clicks had written would
    // have arrived before it.
    QVERIFY(TestMain::markersPassed({&rig.first}));
    QVERIFY(rig.first.pcActiveCommands(toggleCommand).isEmpty());
    QVERIFY(rig.first.pcActiveCommands(loopCommand).isEmpty());

    QVERIFY(rig.enterPcActive());
    // With link creation allowed a plain click selects or starts a drag, so it must not drive the
    // relay; only the Ctrl+click further down does.
    rig.click(false, relay, Qt::NoModifier);
    QVERIFY(TestMain::markersPassed({&rig.first}));
    QVERIFY(rig.first.pcActiveCommands(toggleCommand).isEmpty());
    // Read after the plain click has been checked, just before the click whose frame is compared.
    const quint8 counter = rig.nextCounter(firstAddress);
    rig.click(false, relay, Qt::ControlModifier);
    QTRY_COMPARE(rig.first.pcActiveCommands(toggleCommand).size(), 1);
    QCOMPARE(rig.first.pcActiveCommands(toggleCommand).first().toHex(), hand(counter, {0x06000103, 1, 0, 1}).toHex());
}

void TstMainWindowPcActive::inputFrames_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("temperature sensor") << "sensor" << int(Qt::ControlModifier);
    QTest::newRow("temperature sensor, Shift") << "sensor" << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("clock") << "clock" << int(Qt::ControlModifier);
}

void TstMainWindowPcActive::inputFrames()
{
    QFETCH(QString, object);
    QFETCH(int, modifiers);
    PcRig& rig = *m_rig;
    rig.build(false);
    QVERIFY(rig.enterPcActive());
    const quint8 counter = rig.nextCounter(firstAddress);
    QTreeWidgetItem* item = nullptr;
    QByteArray expected;
    if (object == "sensor") {
        item = rig.itemOf(true, QNodeData::NodeTempSensor, rig.sensor);
        // Shift changes only the last field, 56 without it and 83 with it.
        expected = hand(counter, {0x0A000106, 8, 0, (modifiers & Qt::ShiftModifier) ? 83 : 56});
    } else {
        item = rig.itemOf(true, QNodeData::NodeClock, rig.clock);
        // The clock has offset 3 and belongs to no module; its frame still goes to the connected
        // master.
        expected = hand(counter, {0xF8000003, 45, 0, 1});
    }
    QVERIFY(item);
    rig.click(true, item, Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(rig.first.pcActiveCommands(toggleCommand).size(), 1);
    QCOMPARE(rig.first.pcActiveCommands(toggleCommand).first().toHex(), expected.toHex());
}

void TstMainWindowPcActive::longPush_data()
{
    QTest::addColumn<bool>("longPush");
    QTest::addColumn<int>("holdMs");
    // The event values expected in order. Without long push, a press sends 1 and its release 2.
    // With it, nothing is sent until the timer fires: held past it gives 3 and then 4 on release,
    // let go earlier gives a single 2.
    QTest::addColumn<QList<int>>("events");
    QTest::newRow("no long push") << false << 0 << QList<int>({1, 2});
    QTest::newRow("held past the timer") << true << 400 << QList<int>({3, 4});
    QTest::newRow("released before the timer") << true << 0 << QList<int>({2});
}

void TstMainWindowPcActive::longPush()
{
    QFETCH(bool, longPush);
    QFETCH(int, holdMs);
    QFETCH(QList<int>, events);
    PcRig& rig = *m_rig;
    rig.build(false);
    QInputIo* input = rig.pushButtons.at(1);
    // Set before the press, which is when the choice between an immediate frame and the timer is
    // made.
    input->setLongPush(longPush);
    QVERIFY(rig.enterPcActive());
    QTreeWidgetItem* item = rig.itemOf(true, QNodeData::NodeInput, input);
    QVERIFY(item);
    const quint8 counter = rig.nextCounter(firstAddress);
    const QPoint at = rig.centreOf(true, item);
    QTest::mousePress(rig.tree(true)->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    // 400 ms is well past the 150 ms interval set in init. With 0 the release follows the press at
    // once, before the timer can fire.
    if (holdMs > 0)
        QTest::qWait(holdMs);
    QTest::mouseRelease(rig.tree(true)->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    // Reached as soon as enough frames are in. The checks after it are what rule out an extra one
    // sent late by the timer.
    QTRY_COMPARE(rig.first.pcActiveCommands(loopCommand).size(), events.size());
    // The long push's timer has had its time, and what it sent has arrived.
    TestMain::timersOfAtMostFired(MainWindow::getLongPushIntervalMs());
    QVERIFY(TestMain::markersPassed({&rig.first}));
    QCOMPARE(rig.first.pcActiveCommands(loopCommand).size(), events.size());
    // The input's index in its module is the third field, so this also checks that the right input
    // of the module is named.
    const int index = input->getModule()->getIoTypeIndex(input);
    for (int i = 0; i < events.size(); ++i)
        QCOMPARE(rig.first.pcActiveCommands(loopCommand).at(i).toHex(),
                 hand(quint8(counter + i), {0x01000105, 2, index, events.at(i)}).toHex());
}

void TstMainWindowPcActive::plainPressSendsNothingButReleaseCloses()
{
    PcRig& rig = *m_rig;
    rig.build(false);
    QVERIFY(rig.enterPcActive());
    QTreeWidgetItem* first = rig.itemOf(true, QNodeData::NodeInput, rig.pushButtons.at(0));
    QTreeWidgetItem* second = rig.itemOf(true, QNodeData::NodeInput, rig.pushButtons.at(2));
    QVERIFY(first && second);
    // The press lands on a different input from the one pressed with Ctrl later, so the release
    // below can tell the remembered input from the one under the mouse.
    QTest::mousePress(rig.tree(true)->viewport(), Qt::LeftButton, Qt::NoModifier, rig.centreOf(true, second));
    QVERIFY(TestMain::markersPassed({&rig.first}));
    QVERIFY(rig.first.pcActiveCommands(loopCommand).isEmpty());

    // A Ctrl+press remembers its input; a later plain release still closes it.
    QTest::mousePress(rig.tree(true)->viewport(), Qt::LeftButton, Qt::ControlModifier, rig.centreOf(true, first));
    // Now one input is held down at the master, and it has to be closed whatever happens to the
    // Ctrl key.
    QTRY_COMPARE(rig.first.pcActiveCommands(loopCommand).size(), 1);
    // Released without Ctrl and over another node. Were the release tied to either, the input
    // would stay pressed at the master.
    QTest::mouseRelease(rig.tree(true)->viewport(), Qt::LeftButton, Qt::NoModifier, rig.centreOf(true, second));
    QTRY_COMPARE(rig.first.pcActiveCommands(loopCommand).size(), 2);
    // The last four bytes are the event: 2 is the release that matches the press sent before.
    QCOMPARE(rig.first.pcActiveCommands(loopCommand).at(1).right(4).toHex(), QByteArray("00000002"));
    // Byte 0 is the counter, so the address takes bytes 1 to 4: 01000105 is the inputs' module
    // with serial 0x105.
    QCOMPARE(rig.first.pcActiveCommands(loopCommand).at(1).mid(1, 4).toHex(), QByteArray("01000105"));
}

void TstMainWindowPcActive::livePushesTagInputs()
{
    PcRig& rig = *m_rig;
    rig.build(false);
    // Chosen before the movement push at the end, which must then leave the detector without a
    // tag.
    rig.action("actionExclude_movement_detector")->setChecked(true);
    QVERIFY(rig.connectMaster(firstAddress));
    rig.action("actionTag_triggered_inputs")->setChecked(true);
    // PC active off: nothing is tagged (and no push reaches the trees).
    rig.project()->cb_moduleStatusUpDate(pressedPush(*rig.pushButtons.at(3)), false);
    // The icon status shows that the push was applied. Only after that does the missing tag mean
    // anything.
    QTRY_VERIFY(rig.pushButtons.at(3)->getIconStatus());
    // A tag set through a queued call would arrive a little after the status, so it gets a moment
    // to show up.
    QTest::qWait(50);
    QVERIFY(rig.pushButtons.at(3)->getHoldLastActionIndex() < 1);

    QVERIFY(rig.enterPcActive());
    // Entering the mode has just unchecked this action, so tagging must be switched on again.
    rig.action("actionTag_triggered_inputs")->setChecked(true);
    for (int i : {0, 1, 2}) {
        QInputIo* input = rig.pushButtons.at(i);
        // The fourth input aside, each starts from a cleared status, so the push is a change to
        // active and not a repeat.
        input->resetStatus();
        rig.project()->cb_moduleStatusUpDate(pressedPush(*input), false);
        // Tags are numbered in the order of the pushes: the first input gets 1, the second 2, the
        // third 3. The node's text shows the number on two digits, so 3 reads "[03] ".
        QTRY_COMPARE(input->getHoldLastActionIndex(), i + 1);
        QTreeWidgetItem* item = rig.itemOf(true, QNodeData::NodeInput, input);
        QVERIFY(item);
        QVERIFY2(item->text(0).startsWith(QStringLiteral("[%1] ").arg(i + 1, 2, 10, QLatin1Char('0'))),
                 qPrintable(item->text(0)));
    }
    // A second push of an input already tagged must neither renumber it nor use up a new number.
    rig.pushButtons.at(0)->resetStatus();
    rig.project()->cb_moduleStatusUpDate(pressedPush(*rig.pushButtons.at(0)), false);
    QTRY_VERIFY(rig.pushButtons.at(0)->getIconStatus());
    QTest::qWait(50);
    QCOMPARE(rig.pushButtons.at(0)->getHoldLastActionIndex(), 1);
    QVERIFY(rig.itemOf(true, QNodeData::NodeInput, rig.pushButtons.at(0))->text(0).startsWith("[01] "));

    // The same kind of push as for the inputs, so the exclusion setting is the reason why no tag
    // follows.
    rig.project()->cb_moduleStatusUpDate(pressedPush(*rig.motion), false);
    QTRY_VERIFY(rig.motion->getIconStatus());
    QTest::qWait(50);
    QVERIFY(rig.motion->getHoldLastActionIndex() < 1);
}

void TstMainWindowPcActive::dmxPushReachesItsOutput_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<bool>("cut");
    QTest::newRow("DMX module") << int(QBaseModuleDefs::XLUXA01) << false;
    QTest::newRow("DMX interface module") << int(QBaseModuleDefs::XLUXA02) << false;
    QTest::newRow("DMX module, push cut in its last channel") << int(QBaseModuleDefs::XLUXA01) << true;
    QTest::newRow("DMX interface module, push cut in its last channel") << int(QBaseModuleDefs::XLUXA02) << true;
}

// The channel list a master pushes over its connection for a DMX output is
// read whole and stored in the output's channels; a cut push is dropped and
// changes nothing, and the pushes after it are still applied.
void TstMainWindowPcActive::dmxPushReachesItsOutput()
{
    QFETCH(int, moduleType);
    QFETCH(bool, cut);
    PcRig& rig = *m_rig;
    rig.build(false);
    QBaseModule* module = rig.addModule(QBaseModuleDefs::ModuleType(moduleType), 0x108);
    QVERIFY(module);
    QDmxIo* output = nullptr;
    // The two module types get their output in different ways: one adds the item itself, the other
    // takes an output made here and appended to it.
    if (auto* luxa02 = dynamic_cast<MyLuxa02Module*>(module)) {
        output = luxa02->addItem(MyZvEnum::DMX_TYPE_RGB, 1);
    } else if (auto* luxa01 = dynamic_cast<QDmxModule*>(module)) {
        output = new QDmxIo(luxa01, 0);
        output->setDmxType(MyZvEnum::DMX_TYPE_RGB);
        luxa01->appendIo(output);
    }
    QVERIFY(output);
    // RGB gives three channels, which is the number of entries in the push below.
    QCOMPARE(output->getNumberOfChannel(), 3);
    // The module was added after build, so the trees have to be redrawn to know it.
    rig.window->drawTrees(0, 0);
    QVERIFY(rig.enterPcActive());

    MyStatusData push;
    push.setFrameCounter(12);
    push.setType(QBaseIoDefs::TypeDmxIo);
    push.setAdrAbsolue(module->getAbsoluteAdr());
    // Three entries, one per channel: 200 without a state, 0 and 35 with the colour cycle state.
    // The middle one checks that a zero value still carries its state.
    push.appendStatusItem(qMakePair(module->getIoTypeIndex(output),
                                    TestStatusIos::dmxChannels({{200, {}},
                                                                {0, MyDmxChannelData::DmxStateColorCycle},
                                                                {35, MyDmxChannelData::DmxStateColorCycle}})));
    QSignalSpy applied(rig.project(), &MyObxManager::moduleStatusChanged);
    // Started just before the push, so a line about an unreadable status can only come from what
    // follows.
    const TestLog::Lines log;
    if (cut) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << push;
        // One byte less than a whole status, so the loss falls in the last channel, while the item
        // around it is built from the shortened bytes and stays well formed.
        rig.first.sendToAll(FakeMaster::objectItem(QStringLiteral("MyStatusData"), bytes.chopped(1)));
        // A relay push after it marks the end of what the window read.
        MyStatusData relay;
        relay.setType(QBaseIoDefs::TypeTorIo);
        relay.setAdrAbsolue(rig.relay->getModule()->getAbsoluteAdr());
        relay.appendStatusItem(qMakePair(0, TestStatusIos::sampleValue(QBaseIoDefs::TypeTorIo)));
        rig.first.sendStatusPushToAll(relay);
        QVERIFY(applied.wait(5000));
        // One applied status, and of the relay's type, means that the cut push was dropped whole
        // and that the stream was read correctly after it.
        QCOMPARE(applied.count(), 1);
        QCOMPARE(applied.first().first().value<QSharedPointer<MyStatusData>>()->getType(), QBaseIoDefs::TypeTorIo);
        QVERIFY2(log.lines().contains(QStringLiteral("Unreadable MyStatusData, dropped")), qPrintable(log.lines().join('\n')));
        QVERIFY(!output->isInitialStatusReceived());
        // A partly read list must not leak through: each channel keeps its initial value 0 and no
        // state.
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(int(output->getChannelValue(n)), 0);
            QCOMPARE(output->getChanneldmxstate(n), MyDmxChannelData::DmxStates());
        }
        return;
    }
    rig.first.sendStatusPushToAll(push);
    QVERIFY(applied.wait(5000));
    QVERIFY2(!log.lines().contains(QStringLiteral("Unreadable MyStatusData, dropped")), qPrintable(log.lines().join('\n')));
    // The signal carries the status as a shared pointer, so what was applied can be inspected
    // after the fact.
    const auto shown = applied.first().first().value<QSharedPointer<MyStatusData>>();
    QVERIFY(shown);
    QCOMPARE(shown->getType(), QBaseIoDefs::TypeDmxIo);
    QCOMPARE(shown->getAdrAbsolue(), module->getAbsoluteAdr());
    QVERIFY(output->isInitialStatusReceived());
    const QList<int> values{200, 0, 35};
    for (int n = 0; n < 3; ++n) {
        QCOMPARE(int(output->getChannelValue(n)), values.at(n));
        // Channel 0 has no colour cycle state; channels 1 and 2 do.
        QCOMPARE(output->getChanneldmxstate(n).testFlag(MyDmxChannelData::DmxStateColorCycle), n > 0);
    }
}

void TstMainWindowPcActive::resetTags_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps every tag") << false;
    QTest::newRow("Yes clears every input node") << true;
}

void TstMainWindowPcActive::resetTags()
{
    QFETCH(bool, yes);
    PcRig& rig = *m_rig;
    rig.build(false);
    QAction* reset = rig.action("actionReset_tag_on_triggered_inputs");
    QVERIFY(reset->isVisible());
    // The tags are set straight on the inputs, 1 and 2, so no session or mode is needed for this
    // test.
    for (int i : {0, 1})
        rig.pushButtons.at(i)->setHoldLastActionIndex(i + 1);
    // Setting the index does not redraw the node by itself as far as this test relies on it; the
    // refresh brings the tag into the text.
    rig.window->refreshTrees();
    QVERIFY(rig.itemOf(true, QNodeData::NodeInput, rig.pushButtons.at(1))->text(0).startsWith("[02] "));
    rig.answers.addAnswer(yes ? MyUserQuestion::Yes : MyUserQuestion::No);
    reset->trigger();
    QCOMPARE(rig.answers.asked.size(), 1);
    QCOMPARE(rig.answers.asked.first().title, QStringLiteral("Confirmation"));
    QCOMPARE(rig.answers.asked.first().text, QStringLiteral("Do you want to reset tags on all triggered inputs ?"));
    for (int i : {0, 1}) {
        // Both the stored index and the node's text are checked, since clearing one without the
        // other would bring the tag back at the next refresh or leave it on screen.
        QCOMPARE(rig.pushButtons.at(i)->getHoldLastActionIndex() >= 1, !yes);
        QCOMPARE(rig.itemOf(true, QNodeData::NodeInput, rig.pushButtons.at(i))->text(0).startsWith('['), !yes);
    }
}

void TstMainWindowPcActive::writingTurnsTheModeOffAndOnOnce()
{
    PcRig& rig = *m_rig;
    rig.build(false);
    QVERIFY(rig.enterPcActive());
    // Entering through the rig ticked "don't show". It is cleared again so that a help box raised
    // by putting the mode back would appear and be counted.
    rig.window->getSettings().setDontShow(QIniSettings::DialogPcActive, false);
    QAction* pcActive = rig.action("actionPC_Active");
    QSignalSpy toggled(pcActive, &QAction::toggled);
    bool offDuringSend = false;
    // Runs while the send dialog is up, the moment when the mode must be off. Rejecting it covers
    // the path on which nothing was sent, after which the mode must still return.
    rig.answers.setDriver("MySendForm", [&](QObject*) {
        offDuringSend = !rig.window->isPcActive() && !pcActive->isChecked() && !rig.pcButton()->isChecked();
        return int(QDialog::Rejected);
    });
    rig.answers.asked.clear();
    // Answers the confirmation that comes before the dialog.
    rig.answers.addAnswer(MyUserQuestion::Yes);
    rig.window->performWriteApplication();
    QCOMPARE(rig.answers.dialogsRun, QStringList({"MySendForm"}));
    QVERIFY(offDuringSend);
    QVERIFY(rig.window->isPcActive());
    QVERIFY(pcActive->isChecked());
    QVERIFY(rig.pcButton()->isChecked());
    // The action's own signal never ran the slot.
    QCOMPARE(toggled.count(), 0);
    // The titles are compared as a whole, so an extra question of any kind fails the test and not
    // just the help.
    QStringList titles;
    for (const MyUserQuestion::Question& question : rig.answers.asked)
        titles.append(question.title);
    // Put back after the send, the mode shows no help: it is no new start.
    QCOMPARE(titles, QStringList({"Send the application"}));
}

void TstMainWindowPcActive::helpBoxHighlights()
{
    PcRig& rig = *m_rig;
    rig.build(false);
    QAction* help = rig.action("actionHow_to_use_PC_active");
    help->trigger();
    QCOMPARE(rig.answers.asked.size(), 1);
    QVERIFY(rig.answers.asked.first().text.startsWith("You are not connected to the Master."));
    QVERIFY(rig.answers.asked.first().text.contains("<span style=\"background-color:'Green Yellow';\">green</span>"));
    // The green control named is the masters list's connect button, put back after.
    QCOMPARE(rig.answers.connectStyles, QStringList({"background: 'Green Yellow';"}));
    // The sampled list shows the colour during the box; this shows that the previous empty style
    // was restored.
    QCOMPARE(HelpAnswers::connectButton(*rig.window)->styleSheet(), QString());

    QVERIFY(rig.connectMaster(firstAddress));
    rig.answers.asked.clear();
    // The lists are emptied so that the next comparison holds the styles of the second box alone.
    rig.answers.buttonStyles.clear();
    rig.answers.connectStyles.clear();
    help->trigger();
    QCOMPARE(rig.answers.asked.size(), 1);
    const QString text = rig.answers.asked.first().text;
    QVERIFY(text.contains("<br><br>When PC active is enabled :<br>- To toggle an output"));
    // Once connected, the connect button must stay plain: one box was seen and its style was
    // empty.
    QCOMPARE(rig.answers.connectStyles, QStringList({QString()}));
    QVERIFY(text.endsWith("- Long and short clicks have different behaviour depending the clicked element."));
    QCOMPARE(rig.answers.buttonStyles, QStringList({"background: 'Green Yellow';"}));
    QCOMPARE(rig.pcButton()->styleSheet(), QString());
    QCOMPARE(rig.window->findChild<QMenu*>("menuDisplay")->styleSheet(), QString());
}

void TstMainWindowPcActive::lostMasterShowsNoLiveValues_data()
{
    QTest::addColumn<QString>("loss");
    QTest::newRow("connection lost") << "lost";
    QTest::newRow("identity refused") << "refused";
    QTest::newRow("closed by the user") << "closed";
}

// Of two masters, one is lost: its nodes of every kind (outputs, sensors,
// inputs, variables, the links and groups acting on them) drop back to what
// they show without live values, at once and until it pushes again; the
// other master's nodes keep theirs.
void TstMainWindowPcActive::lostMasterShowsNoLiveValues()
{
    QFETCH(QString, loss);
    PcRig& rig = *m_rig;
    // The relay under the second master serves as the control that must stay untouched.
    rig.build(true, true);
    const QList<const QBaseIo*> lostOnes = {rig.relay, rig.sensor, rig.pushButtons.first(), rig.motion, rig.numeric};
    const QList<const QBaseIo*> keptOnes = {rig.otherRelay};
    // Taken before the mode and before any push, this is the look without live values that the
    // lost nodes must return to.
    const QStringList plain = shownBy(rig, lostOnes);
    // Objects appear on more nodes than their own, links to the relay for one, so the list has to
    // be longer than the number of objects.
    QVERIFY(plain.size() > lostOnes.size());
    QHash<const QBaseIo*, QStringList> plainShown;
    // Kept per object too, so that the check for live values can name the object that failed to
    // change.
    for (const QBaseIo* io : lostOnes)
        plainShown.insert(io, shownBy(rig, {io}));
    const auto plainOf = [&plainShown](const QBaseIo* io) { return plainShown.value(io); };
    QVERIFY(rig.enterPcActive(true));
    const auto pushAll = [&rig, lostOnes]() {
        for (const QBaseIo* io : lostOnes)
            rig.first.sendStatusPushToAll(samplePush(*io));
        rig.second.sendStatusPushToAll(samplePush(*rig.otherRelay));
    };
    // Waits on the objects of both masters, so neither list of live values is taken half filled.
    const auto received = [&]() {
        for (const QBaseIo* io : lostOnes + keptOnes) {
            if (!io->isInitialStatusReceived())
                return false;
        }
        return true;
    };
    pushAll();
    QTRY_VERIFY(received());
    const QStringList live = shownBy(rig, lostOnes);
    const QStringList otherLive = shownBy(rig, keptOnes);
    // The nodes must be the same in number, as the lists are compared position by position from
    // here on.
    QCOMPARE(live.size(), plain.size());
    // Each object shows its live value somewhere.
    for (const QBaseIo* io : lostOnes)
        QVERIFY2(shownBy(rig, {io}) != plainOf(io), qPrintable(io->getIoName(false)));

    MyTreatComPc* lost = rig.taskManager(firstAddress);
    QVERIFY(rig.loseFirst(loss));
    QVERIFY(rig.window->isPcActive());
    // Compared without retrying: the live values must be gone by the time the session counts as
    // lost.
    QCOMPARE(shownBy(rig, lostOnes), plain);
    QCOMPARE(shownBy(rig, keptOnes), otherLive);
    // Redrawn or refreshed while it is lost, its nodes still show no live values.
    rig.window->drawTrees(0, 0);
    // A full redraw builds the nodes from the objects, so this fails if an old status was merely
    // hidden on the nodes and not dropped.
    QCOMPARE(shownBy(rig, lostOnes), plain);
    QCOMPARE(shownBy(rig, keptOnes), otherLive);
    rig.window->refreshTrees();
    QCOMPARE(shownBy(rig, lostOnes), plain);
    QCOMPARE(shownBy(rig, keptOnes), otherLive);

    // Back: nothing it pushed before shows again until it pushes it anew.
    if (lost->isConnected()) {
        // A refused session still holds its connection, so it has to be closed before a new one
        // can be opened.
        emit rig.masters()->requestConnect(firstAddress, false);
        QTRY_VERIFY(!lost->isConnected());
    }
    // The identification of the new session, not the first one's.
    rig.first.clearReceived();
    // The received frames were cleared first; otherwise the wait could be satisfied by the
    // identification of the earlier session.
    QVERIFY(rig.connectMaster(firstAddress));
    QVERIFY(lost->isConnected());
    QCOMPARE(int(lost->getSessionIdentity()), int(MyTreatComPc::IdentityConfirmed));
    const QStringList back = shownBy(rig, lostOnes);
    QCOMPARE(back.size(), live.size());
    for (int i = 0; i < back.size(); ++i) {
        // Entries that look the same live and plain prove nothing either way and are passed over.
        if (live.at(i) != plain.at(i))
            QVERIFY2(back.at(i) != live.at(i), qPrintable(back.at(i)));
    }
    // The same pushes must bring back exactly the same look, which shows that the nodes recovered
    // fully.
    pushAll();
    QTRY_COMPARE(shownBy(rig, lostOnes), live);
    QCOMPARE(shownBy(rig, keptOnes), otherLive);
}

void TstMainWindowPcActive::clockShowsItsSourceMastersLiveValue_data()
{
    // The first column says which fake master pushes the clock's status; the loss hits the first
    // master in either case.
    QTest::addColumn<bool>("pushedByTheLostOne");
    QTest::addColumn<QString>("loss");
    QTest::newRow("pushed by the lost master, connection lost") << true << "lost";
    QTest::newRow("pushed by the lost master, identity refused") << true << "refused";
    QTest::newRow("pushed by the lost master, closed by the user") << true << "closed";
    QTest::newRow("pushed by the other master, connection lost") << false << "lost";
    QTest::newRow("pushed by the other master, identity refused") << false << "refused";
}

// A clock belongs to no master: of two masters, the one whose session pushed
// its live status is lost, and the clock and the links under it drop back to
// what they show without live values until a master pushes it again; pushed
// by the other master, the clock keeps its live value.
void TstMainWindowPcActive::clockShowsItsSourceMastersLiveValue()
{
    QFETCH(bool, pushedByTheLostOne);
    QFETCH(QString, loss);
    PcRig& rig = *m_rig;
    rig.build(true, true);
    // A link of the clock to the other master's relay: the link's own master stays live.
    QBaseLink* link = rig.project()->CreateNewLinkItem(rig.clock, rig.otherRelay);
    QVERIFY(link);
    QVERIFY(rig.clock->addLink(link));
    // The link was added after build drew the trees.
    rig.window->drawTrees(0, 0);
    // Texts and text colours only, in a fixed order: clock text, clock colour, link text, link
    // colour, as long as each has one node. The size check on the plain list makes sure of that,
    // so positions 0 to 3 can be used below.
    const auto shown = [&rig, link] {
        QStringList texts;
        for (bool input : {true, false}) {
            for (QTreeWidgetItem* item : rig.tree(input)->findTreewidgetItemToUpdate(idOf(rig.clock)))
                texts << item->text(0) << item->foreground(0).color().name();
            for (QTreeWidgetItem* item : rig.tree(input)->findTreewidgetItemToUpdate(idOf(link)))
                texts << item->text(0) << item->foreground(0).color().name();
        }
        return texts;
    };
    const QStringList plain = shown();
    QCOMPARE(plain.size(), 4);
    QVERIFY(rig.enterPcActive(true));
    // Nothing pushed yet: no live value to show.
    QCOMPARE(shown(), plain);
    MyClockStatus disabled;
    // 12:34:56 in milliseconds since midnight: 12 * 60 + 34 is 754 minutes, 45296 seconds with the
    // 56 added, so 45296000.
    disabled.setTime(((12 * 60 + 34) * 60 + 56) * 1000);
    // The seven low bits are set, one for each day of the week.
    disabled.setWeekDayMask(0x7F);
    // A disabled clock changes the colour of its nodes, which makes the live state visible on the
    // link as well.
    disabled.setEnable(false);
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeHorlObj);
    push.setAdrAbsolue(rig.clock->getAbsoluteAdr());
    push.appendStatusItem(qMakePair(0, QVariant::fromValue(disabled)));
    // A reference, since the same fake master pushes again after the reconnection.
    FakeMaster& source = pushedByTheLostOne ? rig.first : rig.second;
    source.sendStatusPushToAll(push);
    QTRY_VERIFY(rig.clock->isInitialStatusReceived());
    QTRY_VERIFY(shown() != plain);
    const QStringList live = shown();
    // The live time, and the disabled clock greys its link.
    QVERIFY2(live.at(0).contains("12:34:56"), qPrintable(live.join('|')));
    QVERIFY(live.at(1) != plain.at(1));
    QVERIFY(live.at(3) != plain.at(3));

    MyTreatComPc* lost = rig.taskManager(firstAddress);
    QVERIFY(rig.loseFirst(loss));
    QVERIFY(rig.window->isPcActive());
    // Pushed by the lost master, the value must go; pushed by the other one, it must stay,
    // although the clock itself is tied to neither.
    const QStringList expected = pushedByTheLostOne ? plain : live;
    QCOMPARE(shown(), expected);
    QCOMPARE(rig.clock->isInitialStatusReceived(), !pushedByTheLostOne);
    rig.window->drawTrees(0, 0);
    QCOMPARE(shown(), expected);
    rig.window->refreshTrees();
    QCOMPARE(shown(), expected);

    // Back: what it pushed before shows again only once it is pushed anew.
    if (lost->isConnected()) {
        emit rig.masters()->requestConnect(firstAddress, false);
        QTRY_VERIFY(!lost->isConnected());
    }
    rig.first.clearReceived();
    QVERIFY(rig.connectMaster(firstAddress));
    // Reconnecting alone changes nothing: a dropped value stays away until pushed, and a kept one
    // stays.
    QCOMPARE(shown(), expected);
    source.sendStatusPushToAll(push);
    QTRY_COMPARE(shown(), live);
}

// A window that shows a master's live status, opened for a module under it.
struct LiveWindow
{
    // Owned here although the main window is given as its parent, so it has to be destroyed before
    // that window. As a local of a test it is, because the rig goes only in cleanup.
    std::unique_ptr<QDialog> dialog;
    // The I/Os whose sample pushes the window can show; empty for the clock window.
    QList<const QBaseIo*> pushed;
};

LiveWindow openLiveWindow(PcRig& rig, const QString& dialog, QBaseModule* master, quint32 serial)
{
    MyNodeEditContext context;
    context.parent = rig.window.get();
    context.project = rig.project();
    // The window follows the session of the given master, so this must be the task manager of the
    // master the module goes under.
    context.taskManager = rig.taskManager(master->getAbsoluteAdr());
    // Makes a module under the master asked for, unlike PcRig::addModule. The serial has to be new
    // on each call, as one test opens several windows of one kind in the same project.
    const auto under = [&](QBaseModuleDefs::ModuleType type) {
        QBaseModule* module = rig.project()->CreateModuleItem(type, serial, QVersionNumber(2));
        if (module)
            module->assignNewParentModule(master);
        return module;
    };
    if (dialog == "xjerv02form") {
        context.module = master;
    } else if (dialog == "horloge_form") {
        // A clock of the master's own; nothing is pushed for it here.
        context.clock = new QHorlObj(MyZvEnum::ClockStandard);
        // The serial doubles as the clock's offset, cut to 16 bits, so each window gets a clock of
        // its own.
        context.clock->zv2_setOffset(quint16(serial));
        rig.project()->getClockList().append(context.clock);
        context.module = master;
    } else if (dialog == "MyTemperatureSensorWindow") {
        context.io = firstIoOf(under(QBaseModuleDefs::XRULA01), QBaseIoDefs::TypeTempIo);
    } else if (dialog == "MyAmpliDialog") {
        context.io = firstIoOf(under(QBaseModuleDefs::ModuleType(35)), QBaseIoDefs::TypeSoundIo);
    } else if (dialog == "XseluForm") {
        // One DALI output, so that the window has its status list.
        context.module = under(QBaseModuleDefs::XSELU01);
        if (context.module)
            context.module->createDynamicIo(QBaseIoDefs::TypeDaliIo, 0);
    } else if (dialog == "MyModbusModuleForm") {
        // A Modbus device on the master's own line, with one temperature sensor.
        auto* device = new MyGenModbusModule(0xF1000000 | serial, QVersionNumber(1));
        // The device needs its slave number and serial line settings, then a place in the project,
        // before its parent and its sensor are set. Its address is made from the serial: 0x140
        // gives F1000140.
        device->setSlaveId(1);
        MyModbusComConfigItem config;
        config.setComConfig(MyModbusSlaveSerialConfigItem());
        device->getParam()->setComCfg(config);
        rig.project()->addModule(device);
        device->assignNewParentModule(master);
        device->createDynamicIo(QBaseIoDefs::TypeTempIo, device->getNextIoSerial());
        context.module = device;
    } else if (dialog == "DmxDialog") {
        QBaseModule* module = under(QBaseModuleDefs::XLUXA01);
        // This module starts without the output wanted, so one is created; a null module gives a
        // null I/O, which is caught below.
        context.io = module ? module->createDynamicIo(QBaseIoDefs::TypeDmxIo, 0) : nullptr;
    } else {
        // Any other name lands here; the data rows reach it with "MyLuxa02Form". The output is
        // taken from the module as created.
        context.module = under(QBaseModuleDefs::XLUXA02);
        context.io = firstIoOf(context.module, QBaseIoDefs::TypeDmxIo);
    }
    LiveWindow shown;
    // Some windows take a module and others an I/O, so the module is found through whichever was
    // set.
    const QBaseModule* module = context.module ? context.module : context.io ? context.io->getModule() : nullptr;
    const MyNodeEditorFactory* factory = rig.window->getNodeEditors().factory(dialog);
    // The dialog pointer stays null in this case, which the callers test for before going on.
    if (!module || !factory)
        return shown;
    shown.dialog.reset(factory->create(context));
    // Skipped for a clock, whose context names the master as module: the master's own I/Os are not
    // what that window shows.
    for (int i = 0; !context.clock && i < module->getNumberOfIo(); ++i) {
        const QBaseIo* io = module->getIo(i);
        // Types without a valid sample value cannot be pushed and are left out, so waiting for the
        // pushed list can end.
        if (io && TestStatusIos::sampleValue(io->getQBaseIoType()).isValid())
            shown.pushed.append(io);
    }
    shown.dialog->show();
    return shown;
}

// What a live window's status area shows: enabled or not, and every text in it.
QStringList statusShownBy(const QDialog& dialog)
{
    const auto* area = dialog.findChild<QScrollArea*>(QStringLiteral("scrollAreaStatus"));
    const QWidget* status = area ? area->widget() : nullptr;
    // A single entry that equals neither "enabled" nor "disabled", so a window that lacks the area
    // fails the first comparison.
    if (!status)
        return {QStringLiteral("no status")};
    // The first entry is the enabled state, which tests read with first(); the tooltip comes
    // second and the texts follow.
    QStringList shown{status->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                      status->toolTip()};
    // A hidden label gives an empty entry instead of none, so the positions stay the same in two
    // lists of one kind of window. Visibility is taken relative to the area, so it does not depend
    // on the dialog being on screen.
    for (const QLabel* label : status->findChildren<QLabel*>())
        shown.append(label->isVisibleTo(status) ? label->text() : QString());
    for (const QLineEdit* edit : status->findChildren<QLineEdit*>())
        shown.append(edit->text());
    if (const auto* error = dialog.findChild<QLabel*>(QStringLiteral("lbConnectError")))
        shown.append(error->isVisibleTo(&dialog) ? error->text() : QString());
    return shown;
}

void TstMainWindowPcActive::liveWindowsFollowTheSession_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("loss");
    // Each dialog is combined with both losses, which gives 16 rows from eight names.
    for (const char* dialog : {"DmxDialog", "MyLuxa02Form", "MyAmpliDialog", "XseluForm", "MyTemperatureSensorWindow",
                               "xjerv02form", "horloge_form", "MyModbusModuleForm"}) {
        for (const char* loss : {"lost", "refused"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(dialog, loss))) << QString(dialog) << QString(loss);
    }
}

// Of two masters, each with the same kind of window open, one is lost or its
// session refused: its window shows it not connected and none of what it
// pushed, as a window opened then would, and shows its values again once it
// is back and pushes them; the other master's window keeps its live values.
void TstMainWindowPcActive::liveWindowsFollowTheSession()
{
    QFETCH(QString, dialog);
    QFETCH(QString, loss);
    PcRig& rig = *m_rig;
    rig.build(true);
    // One window of the same kind under each master, with different serials so that the objects
    // behind them stay apart.
    LiveWindow lostWindow = openLiveWindow(rig, dialog, rig.master, 0x140);
    LiveWindow keptWindow = openLiveWindow(rig, dialog, rig.other, 0x141);
    QVERIFY(lostWindow.dialog && keptWindow.dialog);
    // Opened before any session exists, a window must start out disabled.
    QCOMPARE(statusShownBy(*lostWindow.dialog).first(), QStringLiteral("disabled"));
    QVERIFY(rig.enterPcActive(true));
    QTRY_COMPARE(statusShownBy(*lostWindow.dialog).first(), QStringLiteral("enabled"));
    QTRY_COMPARE(statusShownBy(*keptWindow.dialog).first(), QStringLiteral("enabled"));
    // The connected look without any pushed value. The window has to return to it after the
    // reconnection, before new pushes arrive.
    const QStringList plain = statusShownBy(*lostWindow.dialog);
    const auto pushAll = [](const LiveWindow& window, FakeMaster& master) {
        for (const QBaseIo* io : window.pushed)
            master.sendStatusPushToAll(samplePush(*io));
    };
    const auto received = [](const LiveWindow& window) {
        for (const QBaseIo* io : window.pushed) {
            if (!io->isInitialStatusReceived())
                return false;
        }
        return true;
    };
    pushAll(lostWindow, rig.first);
    pushAll(keptWindow, rig.second);
    QTRY_VERIFY(received(lostWindow) && received(keptWindow));
    const QStringList live = statusShownBy(*lostWindow.dialog);
    const QStringList otherLive = statusShownBy(*keptWindow.dialog);
    // Nothing is pushed for the clock window, so there is no live value to tell apart.
    if (!lostWindow.pushed.isEmpty())
        QVERIFY(live != plain);

    MyTreatComPc* lost = rig.taskManager(firstAddress);
    QVERIFY(rig.loseFirst(loss));
    // As a window opened now shows it.
    const LiveWindow fresh = openLiveWindow(rig, dialog, rig.master, 0x142);
    // A window opened after the loss knows nothing of the earlier values and so gives the look the
    // old one must have taken on.
    QVERIFY(fresh.dialog);
    const QStringList now = statusShownBy(*fresh.dialog);
    QCOMPARE(now.first(), QStringLiteral("disabled"));
    // For the master's own window only the enabled state is compared with the fresh one; for the
    // others the whole list.
    if (dialog != "xjerv02form")
        QCOMPARE(statusShownBy(*lostWindow.dialog), now);
    else
        QCOMPARE(statusShownBy(*lostWindow.dialog).first(), now.first());
    // The received flags are dropped with the session. With an empty list the helper reports true,
    // which is why that case is let through.
    QVERIFY(!received(lostWindow) || lostWindow.pushed.isEmpty());
    QCOMPARE(statusShownBy(*keptWindow.dialog), otherLive);

    if (lost->isConnected()) {
        emit rig.masters()->requestConnect(firstAddress, false);
        QTRY_VERIFY(!lost->isConnected());
    }
    rig.first.clearReceived();
    QVERIFY(rig.connectMaster(firstAddress));
    // Connected again but with nothing pushed: enabled, and without the values from before the
    // loss.
    QTRY_COMPARE(statusShownBy(*lostWindow.dialog), plain);
    pushAll(lostWindow, rig.first);
    QTRY_COMPARE(statusShownBy(*lostWindow.dialog), live);
    QCOMPARE(statusShownBy(*keptWindow.dialog), otherLive);
}

void TstMainWindowPcActive::linkTooltipShowsLiveMastersOnly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("loss");
    // Each kind of condition is combined with both losses, eight rows in all.
    for (const char* kind : {"output", "group", "scene", "clock"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, connection lost").arg(kind))) << QString(kind) << "lost";
        QTest::newRow(qPrintable(QStringLiteral("%1, identity refused").arg(kind))) << QString(kind) << "refused";
    }
}

// A link of each master holds a condition of one kind on that master's
// values: an output, a group of its outputs, a scene of an atmosphere of its
// outputs, or a clock, which the link's own master judges. Once one master is
// lost, its condition shows no live state in its link's tooltip; the other's
// does.
void TstMainWindowPcActive::linkTooltipShowsLiveMastersOnly()
{
    QFETCH(QString, kind);
    QFETCH(QString, loss);
    PcRig& rig = *m_rig;
    rig.build(true, true);
    QBaseLink* lostLink = rig.pushButtons.first()->getLink(0);
    QVERIFY(lostLink);
    // The rig has no inputs under the second master, so a module is added to hold a link whose own
    // master stays live.
    QBaseModule* otherInputs = rig.project()->CreateModuleItem(QBaseModuleDefs::XQUMA08, 0x109, QVersionNumber(2));
    QVERIFY(otherInputs);
    otherInputs->assignNewParentModule(rig.other);
    auto* otherInput = dynamic_cast<QInputIo*>(firstIoOf(otherInputs, QBaseIoDefs::TypeInputIo));
    QVERIFY(otherInput);
    QBaseLink* keptLink = rig.project()->CreateNewLinkItem(otherInput, rig.otherRelay);
    QVERIFY(keptLink);
    otherInput->addLink(keptLink);

    // The condition of the kind on the values of the master of output.
    const auto conditionOn = [&rig, &kind](QBaseIo* output, int offset) {
        if (kind == "group") {
            // The rig's group already holds the first relay and is used as it is. For the other
            // relay a new group is made, so each group depends on the outputs of one master only.
            QMemoObj* group = output == rig.relay ? rig.group : rig.project()->createNewMemo(QMemoObj::MemoMixed);
            if (group != rig.group) {
                group->zv2_setOffset(offset);
                group->addIo(output);
            }
            return MyCondition(group);
        }
        if (kind == "scene") {
            // A scene needs its atmosphere first: the outputs are put in the atmosphere, which
            // joins the project before the scene is appended to it.
            auto* atmosphere = new QAmbGroupObj();
            atmosphere->addIoInList(output);
            rig.project()->getAmbGroupList().append(atmosphere);
            auto* scene = new QAmbScene(atmosphere);
            scene->setZv2Offset(offset);
            atmosphere->appendScene(scene);
            return MyCondition(scene);
        }
        // Made from the type alone, with no clock object, so the link's own master is the one that
        // judges it.
        if (kind == "clock")
            return MyCondition(QBaseIoDefs::TypeHorlObj);
        return MyCondition(output);
    };
    // The offsets differ so that the scenes made for the two masters stay distinct.
    const MyCondition onLost = conditionOn(rig.relay, 0x20);
    const MyCondition onKept = conditionOn(rig.otherRelay, 0x21);
    lostLink->addToCondition(onLost);
    keptLink->addToCondition(onKept);
    rig.window->drawTrees(0, 0);
    QVERIFY(rig.enterPcActive(true));
    rig.first.sendStatusPushToAll(samplePush(*rig.relay));
    rig.second.sendStatusPushToAll(samplePush(*rig.otherRelay));
    QTRY_VERIFY(rig.relay->isInitialStatusReceived() && rig.otherRelay->isInitialStatusReceived());
    QTreeWidgetItem* lostItem = rig.itemOf(true, QNodeData::NodeLink, lostLink);
    QTreeWidgetItem* keptItem = rig.itemOf(true, QNodeData::NodeLink, keptLink);
    QVERIFY(lostItem && keptItem);
    const QPoint at = rig.window->mapToGlobal(QPoint(50, 50));
    // The text is hidden first so that a tooltip left from an earlier call is not read as this
    // one's.
    const auto tooltip = [&](QTreeWidgetItem* item) {
        QToolTip::hideText();
        rig.window->on_inputTree_tooltipRequested(at, item);
        return QToolTip::text();
    };
    // Builds the expected line with the same function for the live and for the plain look, so only
    // the liveness is under test.
    const auto line = [](const MyCondition& condition, bool live) {
        return MyCondition::conditionsHtmlLines({condition}, live, true);
    };
    // If both looks were the same, finding either in the tooltip would prove nothing.
    QVERIFY(line(onLost, true) != line(onLost, false));
    QVERIFY(line(onKept, true) != line(onKept, false));
    QTRY_VERIFY(tooltip(lostItem).contains(line(onLost, true)));
    QVERIFY(tooltip(keptItem).contains(line(onKept, true)));

    QVERIFY(rig.loseFirst(loss));
    // Read once into a variable, so the text reported on failure is the one that was tested.
    const QString lostShown = tooltip(lostItem);
    QVERIFY2(lostShown.contains(line(onLost, false)), qPrintable(lostShown));
    const QString keptShown = tooltip(keptItem);
    QVERIFY2(keptShown.contains(line(onKept, true)), qPrintable(keptShown));
}

void TstMainWindowPcActive::helpNamesWhatExists_data()
{
    QTest::addColumn<QString>("help");
    // Zero or more gives a window without masters and that many stored ports; -1 builds the
    // project with a master instead.
    QTest::addColumn<int>("ports");
    QTest::addColumn<bool>("searchOnStart");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("linksAllowed");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // Names the control the text calls green: "connect", "pcActive", or empty when no control is
    // highlighted.
    QTest::addColumn<QString>("green");

    // Wordings that no row may show. "1 ports" catches a plural used for a single port.
    const QStringList never = {"orange", "refresh button", "list of the toolbar", "1 ports"};
    QTest::newRow("connect: no port, searched at start")
        << "actionHow_to_connect" << 0 << true << false << true
        << QStringList({"No port has been found.", "as the Master (XJERV02, XJERV04, ...).",
                        "Ambervault searches for them each time it starts (\"Search for Ethernet modules on "
                        "start\" is ticked in the Tools menu)."})
        << never + QStringList({"green"}) << "";
    QTest::newRow("connect: no port, no search at start")
        << "actionHow_to_connect" << 0 << false << false << true
        << QStringList({"No port has been found.",
                        "Tick \"Search for Ethernet modules on start\" in the Tools menu so that Ambervault "
                        "searches for them when it starts."})
        << never + QStringList({"green", "each time it starts"}) << "";
    QTest::newRow("connect: one port")
        << "actionHow_to_connect" << 1 << false << false << true
        << QStringList({"1 port is available. Select the Master you want to connect to in the list of Masters and "
                        "then click on the connect button (currently highlighted in <span "
                        "style=\"background-color:'Green Yellow';\">green</span>)."})
        << never << "connect";
    QTest::newRow("connect: two ports")
        << "actionHow_to_connect" << 2 << false << false << true
        << QStringList({"2 ports are available. Select the Master"}) << never << "connect";
    QTest::newRow("pc active: not connected")
        << "actionHow_to_use_PC_active" << -1 << false << false << true
        << QStringList({"You are not connected to the Master. Please select it in the list of Masters and click on "
                        "the connect button"})
        << never << "connect";
    QTest::newRow("pc active: links allowed")
        << "actionHow_to_use_PC_active" << -1 << false << true << true
        << QStringList({"the PC Active button of the toolbar or the PC Active entry of the Display menu",
                        "hold CTRL key (CMD on Mac OS) while clicking on the input/output.",
                        "- Links can still be created by drag-and-drop (\"Allow link creation in pc active\" is "
                        "ticked in the Display menu)."})
        << never + QStringList({"It is not possible to create link", "Selection is disabled", "Multiple selection"})
        << "pcActive";
    QTest::newRow("pc active: links not allowed")
        << "actionHow_to_use_PC_active" << -1 << false << true << false
        << QStringList({"- To toggle an output or to execute links related to an input, click on the input/output.",
                        "- Selection is disabled.",
                        "- Drag-and-drop is disabled: links cannot be created (tick \"Allow link creation in pc "
                        "active\" in the Display menu to create them)."})
        << never + QStringList({"hold CTRL", "Links can still be created"}) << "pcActive";
}

// Each help box names controls the window has and what the settings allow
// at the moment it is shown; the control it calls green is green while it
// is shown, and only then.
void TstMainWindowPcActive::helpNamesWhatExists()
{
    QFETCH(QString, help);
    QFETCH(int, ports);
    QFETCH(bool, searchOnStart);
    QFETCH(bool, connected);
    QFETCH(bool, linksAllowed);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QFETCH(QString, green);
    PcRig& rig = *m_rig;
    if (ports >= 0) {
        // A project without masters: only the ports of the settings count.
        QIniSettings settings;
        // Stored before the window is made, so that it starts with these ports.
        for (int i = 0; i < ports; ++i)
            settings.addCustomComPort(QStringLiteral("ws://10.0.0.%1:17481").arg(i + 3));
        rig.window = std::make_unique<MainWindow>();
        // The rig's build normally does this; without it no styles would be recorded for the box.
        rig.answers.window = rig.window.get();
    } else {
        rig.build(false);
    }
    MainWindow& window = *rig.window;
    // Set on the window's own settings object after its construction, so the help has to read the
    // current value.
    window.getSettings().setComSearchPortType(
        QFlags<MyZvFtdi::SearchFlag>(QFlag(searchOnStart ? int(MyZvFtdi::SearchEthernet) : 0)));
    if (connected)
        QVERIFY(rig.enterPcActive());
    // The setting changed after the mode was entered: the help reads it as it is shown.
    rig.action("actionAllow_link_creation_in_pc_active")->setChecked(linksAllowed);
    if (connected) {
        // What the help says of links is what the trees do.
        QCOMPARE(rig.tree(true)->dragEnabled(), linksAllowed);
        // Compares the box with the trees' behaviour: selection is off exactly when links are not
        // allowed, as the help text claims.
        QCOMPARE(rig.tree(false)->selectionMode() == QAbstractItemView::NoSelection, !linksAllowed);
    }
    rig.answers.asked.clear();
    rig.answers.buttonStyles.clear();
    rig.answers.connectStyles.clear();

    // The help is asked from its own action, so it shows whatever "don't show again" says.
    rig.action(qPrintable(help))->trigger();
    QCOMPARE(rig.answers.asked.size(), 1);
    const QString text = rig.answers.asked.first().text;
    for (const QString& part : qAsConst(present))
        QVERIFY2(text.contains(part), qPrintable(part + "\n in: " + text));
    for (const QString& part : qAsConst(absent))
        QVERIFY2(!text.contains(part), qPrintable(part + "\n in: " + text));

    const QString greenStyle = QStringLiteral("background: 'Green Yellow';");
    QWidget* connect = HelpAnswers::connectButton(window);
    QVERIFY(connect);
    QVERIFY(rig.action("actionConnect")->isVisible());
    // Checked for each row, with an empty style where the connect button is not the green one, so
    // a highlight on the wrong control fails too.
    QCOMPARE(rig.answers.connectStyles, QStringList({green == "connect" ? greenStyle : QString()}));
    if (rig.pcButton())
        QCOMPARE(rig.answers.buttonStyles, QStringList({green == "pcActive" ? greenStyle : QString()}));
    // After the box both controls are back to an empty style.
    QCOMPARE(connect->styleSheet(), QString());
    if (rig.pcButton())
        QCOMPARE(rig.pcButton()->styleSheet(), QString());
}

void TstMainWindowPcActive::pcActiveHelpLooksAtEveryMaster_data()
{
    QTest::addColumn<QString>("sessions");
    QTest::addColumn<bool>("usable");
    // Positions in the address list below of the masters the help has to name as not connected.
    // Empty for "none", where the general text is expected instead of a line per master.
    QTest::addColumn<QList<int>>("named");
    QTest::newRow("both connected") << "both" << true << QList<int>();
    QTest::newRow("the first not connected") << "second" << true << QList<int>({0});
    QTest::newRow("the second not connected") << "first" << true << QList<int>({1});
    QTest::newRow("the second refused") << "second refused" << true << QList<int>({1});
    QTest::newRow("none connected") << "none" << false << QList<int>();
}

// The PC-active help of a project of two masters: the mode's use whenever a
// master is live, each master that is not named in it; the "not connected"
// text only when none is.
void TstMainWindowPcActive::pcActiveHelpLooksAtEveryMaster()
{
    QFETCH(QString, sessions);
    QFETCH(bool, usable);
    QFETCH(QList<int>, named);
    PcRig& rig = *m_rig;
    rig.build(true);
    // "second refused" passes both conditions: its second master connects properly first and is
    // refused only afterwards.
    if (sessions != "none" && sessions != "second")
        QVERIFY(rig.connectMaster(firstAddress));
    if (sessions != "none" && sessions != "first")
        QVERIFY(rig.connectMaster(secondAddress));
    if (sessions == "second refused") {
        // An identity answer with an address that belongs to neither master turns a confirmed
        // session into a refused one without closing it.
        FakeMasterFrame answer;
        answer.command = 42;
        answer.data = QByteArray::fromHex("54000299");
        rig.second.sendFrameToAll(answer);
        QTRY_COMPARE(int(rig.taskManager(secondAddress)->getSessionIdentity()), int(MyTreatComPc::IdentityRefused));
    }
    rig.answers.asked.clear();
    rig.action("actionHow_to_use_PC_active")->trigger();
    QCOMPARE(rig.answers.asked.size(), 1);
    const QString text = rig.answers.asked.first().text;
    QCOMPARE(text.startsWith("You are not connected to the Master."), !usable);
    QCOMPARE(text.contains("When PC active is enabled :"), usable);
    const QList<quint32> addresses = {firstAddress, secondAddress};
    for (int i = 0; i < addresses.size(); ++i) {
        const QString line = QStringLiteral("%1 is not connected: its modules show no live values and cannot be driven.")
                                 .arg(rig.project()->getModuleFromAddress(addresses.at(i))->getModuleNameWithAdr(false, false));
        // Checks both directions: a master that is not live is named, and a live one is not.
        QVERIFY2(text.contains(line) == named.contains(i), qPrintable(text));
    }
}

void TstMainWindowPcActive::helpComesAtItsMoment_data()
{
    QTest::addColumn<bool>("ticked");
    // What the scripted answer does with the tick box in each help box shown, as opposed to the
    // first column, which is the setting before the first step.
    QTest::addColumn<bool>("tickInTheBox");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("boxes");
    QTest::newRow("entered, unticked") << false << false << QStringList({"enter"}) << 1;
    QTest::newRow("entered, ticked") << true << false << QStringList({"enter"}) << 0;
    QTest::newRow("entered twice, unticked") << false << false << QStringList({"enter", "leave", "enter"}) << 2;
    // The first entry shows the box and ticks it, so the two later entries stay silent and one box
    // is counted.
    QTest::newRow("ticked in the box, entered again")
        << false << true << QStringList({"enter", "leave", "enter", "leave", "enter"}) << 1;
    QTest::newRow("sends while on, unticked") << false << false << QStringList({"enter", "send", "send"}) << 1;
    QTest::newRow("sends while on, ticked") << true << false << QStringList({"enter", "send"}) << 0;
    // Asking from the menu shows the box in spite of the tick.
    QTest::newRow("asked from the menu, ticked") << true << true << QStringList({"menu"}) << 1;
}

// The PC-active help shows when the user switches the mode on, as the
// "Don't show this dialog again" box says, and never because a send put
// the mode back.
void TstMainWindowPcActive::helpComesAtItsMoment()
{
    QFETCH(bool, ticked);
    QFETCH(bool, tickInTheBox);
    QFETCH(QStringList, steps);
    QFETCH(int, boxes);
    PcRig& rig = *m_rig;
    rig.build(false);
    QVERIFY(rig.connectMaster(firstAddress));
    rig.window->getSettings().setDontShow(QIniSettings::DialogPcActive, ticked);
    rig.answers.setDontShowAgain(tickInTheBox);
    // The send dialog is rejected at once; the steps need only the switching off and on around it.
    rig.answers.setDriver("MySendForm", [](QObject*) { return int(QDialog::Rejected); });
    rig.answers.asked.clear();
    QAction* pcActive = rig.action("actionPC_Active");
    for (const QString& step : qAsConst(steps)) {
        if (step == "enter") {
            pcActive->setChecked(true);
            QVERIFY(rig.window->isPcActive());
        } else if (step == "leave") {
            pcActive->setChecked(false);
            QVERIFY(!rig.window->isPcActive());
        } else if (step == "send") {
            // One answer per send, for the confirmation asked before it.
            rig.answers.addAnswer(MyUserQuestion::Yes);
            rig.window->performWriteApplication();
            QVERIFY(rig.window->isPcActive());
        } else {
            rig.action("actionHow_to_use_PC_active")->trigger();
        }
    }
    int shown = 0;
    // The send confirmations are questions as well, so only those titled "Help" count.
    for (const MyUserQuestion::Question& question : qAsConst(rig.answers.asked))
        shown += question.title == "Help" ? 1 : 0;
    QCOMPARE(shown, boxes);
    // The last box shown decides the setting. If none was shown it must be as it was at the start.
    QCOMPARE(rig.window->getSettings().getDontShow(QIniSettings::DialogPcActive), boxes > 0 ? tickInTheBox : ticked);
}

void TstMainWindowPcActive::tooltips()
{
    PcRig& rig = *m_rig;
    rig.build(false);
    QBaseLink* link = rig.pushButtons.first()->getLink(0);
    QVERIFY(link);
    // The output tree rule tested below depends on a link without conditions.
    QVERIFY(link->getConditionsDescription(false).isEmpty());
    QTreeWidgetItem* inInputs = rig.itemOf(true, QNodeData::NodeLink, link);
    QVERIFY(inInputs);
    // A text of the test's own, so that seeing it proves the item's tooltip was used.
    inInputs->setToolTip(0, QStringLiteral("link tip"));
    const QPoint at = rig.window->mapToGlobal(QPoint(50, 50));

    QToolTip::hideText();
    rig.window->on_inputTree_tooltipRequested(at, inInputs);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("link tip"));

    // The output tree's rule: a link without conditions shows nothing.
    QToolTip::hideText();
    QTRY_VERIFY(QToolTip::text().isEmpty());
    // The same item as before, which still has its tip. That nothing appears is therefore the
    // output tree's handling of links and not an empty tip.
    rig.window->on_outputTree_tooltipRequested(at, inInputs);
    // A tooltip shown through the event loop would need a moment to appear.
    QTest::qWait(20);
    QVERIFY(QToolTip::text().isEmpty());
    // Another node shows its own tooltip; no item hides it.
    QTreeWidgetItem* relay = rig.itemOf(false, QNodeData::NodeOutput, rig.relay);
    relay->setToolTip(0, QStringLiteral("relay tip"));
    rig.window->on_outputTree_tooltipRequested(at, relay);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("relay tip"));
    rig.window->on_outputTree_tooltipRequested(at, nullptr);
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

void TstMainWindowPcActive::widgetPicture()
{
    PcRig& rig = *m_rig;
    rig.build(false);
    // The settings roots are new and empty, so the folder the picture is saved in has to be made
    // first.
    QDir().mkpath(QIniSettings::getLogPath());
    MyTreeWidget* tree = rig.tree(true);
    // As the program's start does.
    qApp->installEventFilter(rig.window.get());
    // The tree's own frame, outside its viewport.
    QCursor::setPos(tree->mapToGlobal(QPoint(0, 0)));
    // The shot is taken of the widget under the cursor. Over the viewport that would be the
    // viewport, so this makes sure the frame's corner hits the tree itself.
    QCOMPARE(QApplication::widgetAt(QCursor::pos()), static_cast<QWidget*>(tree));
    // The file name joins the application's name with the object name of the widget.
    const QString path = QStringLiteral("%1/%2-inputTree.png")
                             .arg(QIniSettings::getLogPath(), QCoreApplication::applicationName());
    // Also an expectation: QtTest fails the test if this message does not come.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Widget shot saved in ") + path));
    // The release of Shift+Alt+P triggers the shot, seen by the window through the filter
    // installed on the application.
    QTest::keyRelease(tree, Qt::Key_P, Qt::ShiftModifier | Qt::AltModifier);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!QImage(path).isNull());
    // The size equals the tree's, so the picture is of the whole widget and not of its viewport.
    QCOMPARE(QImage(path).size(), tree->size());
}

void TstMainWindowPcActive::doubleClickOpensLinkEditor()
{
    PcRig& rig = *m_rig;
    rig.build(false);
    QStringList opened;
    // Both link editors are replaced, so opening the wrong one would be recorded and not go
    // unnoticed.
    for (const char* name : {"link_form", "MyRegulationLinkForm"}) {
        const QString dialog = QLatin1String(name);
        // The factory stands in for the real editor: it notes which one was asked for and returns
        // a bare dialog whose object name selects the driver set below.
        rig.window->getNodeEditors().setFactory(dialog, {[dialog, &opened](const MyNodeEditContext& context) {
                                                             opened.append(dialog);
                                                             auto* box = new QDialog(context.parent);
                                                             box->setObjectName(dialog);
                                                             return box;
                                                         },
                                                         {}});
        rig.answers.setDriver(dialog, [](QObject*) { return int(QDialog::Accepted); });
    }
    QBaseLink* link = rig.pushButtons.first()->getLink(0);
    QTreeWidgetItem* item = rig.itemOf(true, QNodeData::NodeLink, link);
    QVERIFY(item);
    QVERIFY(!rig.project()->isModified());
    // The signal is emitted directly, since only the window's reaction to it matters here.
    emit rig.tree(true)->itemDoubleClicked(item, 0);
    QCOMPARE(opened, QStringList({"link_form"}));
    // The accepted editor is what marks the project, which was unmodified just before.
    QVERIFY(rig.project()->isModified());

    // Blocked in PC-active mode.
    QVERIFY(rig.enterPcActive());
    opened.clear();
    item = rig.itemOf(true, QNodeData::NodeLink, link);
    // Real mouse events this time, because the tree itself holds back the double click in
    // PC-active mode and an emitted signal would go round it.
    QTest::mouseClick(rig.tree(true)->viewport(), Qt::LeftButton, Qt::NoModifier, rig.centreOf(true, item));
    QTest::mouseDClick(rig.tree(true)->viewport(), Qt::LeftButton, Qt::NoModifier, rig.centreOf(true, item));
    QVERIFY(opened.isEmpty());
}

void TstMainWindowPcActive::cancelledCloseKeepsTheProjectWhole_data()
{
    QTest::addColumn<QString>("close");
    QTest::newRow("New") << "actionNew";
    QTest::newRow("Open") << "actionOuvrir";
    QTest::newRow("Exit") << "exit";
}

void TstMainWindowPcActive::cancelledCloseKeepsTheProjectWhole()
{
    QFETCH(QString, close);
    PcRig& rig = *m_rig;
    rig.build(false);
    // A modified project with a search tab, a copied link, a connected master in PC-active mode.
    rig.project()->setModified(true);
    // Ctrl+F on the relay opens a search tab, one of the things a close that went too far would
    // lose.
    QKeyEvent find(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    emit rig.tree(false)->keyPressSignal(&find, rig.itemOf(false, QNodeData::NodeOutput, rig.relay));
    auto* tabs = rig.window->findChild<QTabWidget*>(QStringLiteral("tabWidgetSearch"));
    QCOMPARE(tabs->count(), 1);
    // Turns null if the page is deleted, so the comparison after the cancel fails even if a new
    // page took its place.
    QPointer<QWidget> page = tabs->widget(0);
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    emit rig.tree(true)->keyPressSignal(&copy, rig.itemOf(true, QNodeData::NodeLink, rig.pushButtons.first()->getLink(0)));
    QVERIFY(rig.window->hasCopiedNode());
    QVERIFY(rig.enterPcActive());
    QVERIFY(rig.project()->isModified());
    // Remembered to tell that the window still has the same project object and not a new one.
    MyObxManager* project = rig.project();
    rig.answers.asked.clear();

    // The one answer given: Cancel to the question about closing.
    rig.answers.addAnswer(MyUserQuestion::Cancel);
    if (close == "exit") {
        QCloseEvent event;
        QCoreApplication::sendEvent(rig.window.get(), &event);
        // An event left ignored is how the window refuses to close.
        QVERIFY(!event.isAccepted());
    } else {
        // A file is ready for the open dialog, so a path that wrongly goes on would have something
        // to load and be noticed.
        rig.answers.addFileName(m_root->path() + "/other.obx");
        rig.action(qPrintable(close))->trigger();
    }

    QCOMPARE(rig.answers.asked.size(), 1);
    QCOMPARE(rig.answers.asked.first().title, close == "exit" ? QString("Exit application") : QString("Closing application"));
    QCOMPARE(rig.project(), project);
    QVERIFY(project->isModified());
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->widget(0), page.data());
    QVERIFY(!tabs->isHidden());
    QVERIFY(rig.window->hasCopiedNode());
    QVERIFY(rig.window->isPcActive());
    QVERIFY(rig.action("actionPC_Active")->isChecked());
    // The session must survive the cancel as well, still linked to the same project.
    QVERIFY(rig.taskManager(firstAddress)->isConnected());
    QCOMPARE(rig.taskManager(firstAddress)->getLinkedObx(), project);

    // Out of PC-active mode, the relay's editor opens on the project.
    rig.action("actionPC_Active")->setChecked(false);
    rig.answers.asked.clear();
    rig.answers.dialogsRun.clear();
    // Alt+Return on an output opens the editor of its module.
    QKeyEvent edit(QEvent::KeyPress, Qt::Key_Return, Qt::AltModifier);
    emit rig.tree(false)->keyPressSignal(&edit, rig.itemOf(false, QNodeData::NodeOutput, rig.relay));
    QCOMPARE(rig.answers.dialogsRun.size(), 1);
    for (const MyUserQuestion::Question& question : qAsConst(rig.answers.asked))
        QVERIFY2(question.text != "No OBX file opened.", qPrintable(question.text));
}

void TstMainWindowPcActive::moduleEditorTakesTheWindowsProject_data()
{
    QTest::addColumn<bool>("linkedElsewhere");
    QTest::newRow("task manager unlinked") << false;
    QTest::newRow("task manager linked to another project") << true;
}

void TstMainWindowPcActive::moduleEditorTakesTheWindowsProject()
{
    QFETCH(bool, linkedElsewhere);
    PcRig& rig = *m_rig;
    rig.build(false);
    MyObxManager other;
    MyTreatComPc* taskManager = rig.taskManager(firstAddress);
    QVERIFY(taskManager);
    // The task manager is put in a state where its link does not lead to the window's project, so
    // an editor that took the project from there would fail or write to the other one.
    if (linkedElsewhere)
        taskManager->linkObx(&other);
    else
        taskManager->unlinkObx();
    const QString name = rig.relay->getModule()->getRefName();

    // The relay's module editor opens on the window's project and its OK writes there.
    rig.answers.asked.clear();
    rig.answers.dialogsRun.clear();
    // Stays -1 if the dialog never runs, which the check for Accepted then catches.
    int result = -1;
    rig.answers.setDriver("mire_form", [&result](QObject* dialog) {
        auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBoxOkCancel"));
        if (box)
            box->button(QDialogButtonBox::Ok)->click();
        // Read after the click, so it tells whether OK closed the dialog as accepted or was held
        // back by the editor.
        result = qobject_cast<QDialog*>(dialog)->result();
        return result;
    });
    QKeyEvent edit(QEvent::KeyPress, Qt::Key_Return, Qt::AltModifier);
    emit rig.tree(false)->keyPressSignal(&edit, rig.itemOf(false, QNodeData::NodeOutput, rig.relay));
    QCOMPARE(rig.answers.dialogsRun.size(), 1);
    for (const MyUserQuestion::Question& question : qAsConst(rig.answers.asked))
        QVERIFY2(question.text != "No OBX file opened.", qPrintable(question.text));
    QCOMPARE(result, int(QDialog::Accepted));
    // The unrelated project must be untouched by the editor's OK.
    QVERIFY(!other.isModified());
    QCOMPARE(rig.relay->getModule()->getRefName(), name);
}

void TstMainWindowPcActive::moduleEditorKeepsTheDialogRule_data()
{
    QTest::addColumn<QString>("typed");
    // Whether the dialog ends with OK or Cancel. The last column says whether the saved bytes and
    // the name are to change.
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("changes");
    QTest::newRow("Cancel after typing a name") << "Relays of the hall" << false << false;
    QTest::newRow("untouched OK") << QString() << true << false;
    QTest::newRow("new name") << "Relays of the hall" << true << true;
}

// The module editor the window opens on its own project (Alt+Return on an
// output): Cancel changes nothing, an untouched OK writes the same bytes, a new
// name marks the project modified once.
void TstMainWindowPcActive::moduleEditorKeepsTheDialogRule()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(bool, changes);
    // Time is held still so that two saves made at different moments can be compared byte for
    // byte.
    MyDateTime::setFixed(QDateTime(QDate(2026, 12, 16), QTime(10, 20, 30)));
    PcRig& rig = *m_rig;
    rig.build(false);
    MyObxManager& project = *rig.project();
    QBaseModule* module = rig.relay->getModule();
    const QString name = module->getModuleName();
    project.setModified(false);
    // Taken before the editor opens, as the reference for all three rows.
    const QByteArray before = TestObxProject::savedBytes(project);
    // Set up after the flag was cleared above, so only marks made through the editor are counted.
    QSignalSpy marked(&project, &MyObxManager::modified);

    rig.answers.dialogsRun.clear();
    rig.answers.setDriver("mire_form", [typed, ok](QObject* dialog) {
        // An empty text means the field is left alone, which is the untouched OK.
        if (!typed.isEmpty())
            dialog->findChild<QLineEdit*>(QStringLiteral("editName"))->setText(typed);
        auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBoxOkCancel"));
        box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return qobject_cast<QDialog*>(dialog)->result();
    });
    QKeyEvent edit(QEvent::KeyPress, Qt::Key_Return, Qt::AltModifier);
    emit rig.tree(false)->keyPressSignal(&edit, rig.itemOf(false, QNodeData::NodeOutput, rig.relay));
    QCOMPARE(rig.answers.dialogsRun, QStringList({"mire_form"}));

    QCOMPARE(module->getModuleName(), changes ? typed : name);
    if (!ok) {
        QCOMPARE(marked.count(), 0);
        QVERIFY(!project.isModified());
    } else {
        // The window marks an accepted editor's project once.
        QCOMPARE(marked.count(), 1);
        QVERIFY(project.isModified());
    }
    QCOMPARE(TestObxProject::savedBytes(project) == before, !changes);
    // The fixed time is global to the process and must be released for the tests that follow.
    MyDateTime::clearFixed();
}

AMBERVAULT_TEST_WIDGETS(TstMainWindowPcActive)

} // namespace tstmainwindowpcactive

#include "tst_mainwindowpcactive.moc"
