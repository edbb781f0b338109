#include "app/mainwindow/mainwindow.h"
#include "app/master/xjerv02form.h"
#include "app/transfer/mycustomporteditor.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/com/myconnectionmanager.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/myzvenum.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qbaseio.h"
#include "core/io/qtorio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/trees/mytreewidget.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testwindowmasters.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// Outside any namespace: the resource's initialiser is a global function.
inline void tstMainWindowLiveInitResources()
{
    Q_INIT_RESOURCE(ambervault);
}

namespace tstmainwindowlive {

constexpr quint32 masterAddress = 0x54000201;
constexpr quint8 toggleCommand = 80;
constexpr quint8 taskCommand = 99;
constexpr int answerBoundMs = 300;

long long idOf(const void* object)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(object));
}

// The shown window on a project of one master served by a fake master over
// TCP, with relay modules under it, its task manager's timings shortened.
struct LiveRig
{
    void build(int relayModules)
    {
        QVERIFY(fake.listen());
        fake.setAbsoluteAddress(masterAddress);
        window = std::make_unique<MainWindow>();
        MyObxManager* project = window->getObxManager();
        master = addServedMaster(*project, masterAddress, fake.tcpUrl());
        QVERIFY(master);
        for (int m = 0; m < relayModules; ++m) {
            QBaseModule* module =
                project->CreateModuleItem(QBaseModuleDefs::XMIRE01, quint32(0x200 + m), QVersionNumber(2));
            QVERIFY(module);
            module->assignNewParentModule(master);
            for (int i = 0; i < module->getNumberOfIo(); ++i)
                if (auto* relay = dynamic_cast<QTorIo*>(module->getIo(i)))
                    relays.append(relay);
        }
        QVERIFY(!relays.isEmpty());
        window->obxAfterReadStuff();
        project->setModified(false);
        window->resize(1200, 1600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        MyTreatComPc* manager = taskManager();
        QVERIFY(manager);
        manager->setRetryTickMs(2);
        manager->setRetryFloorMs(5);
        manager->setAnswerTimeoutMs(answerBoundMs);
        answers.asked.clear();
    }

    MyTreatComPc* taskManager() const { return window->getTaskManager(masterAddress); }
    MyMultiMasterWidget* masters() const
    {
        return window->findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
    }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    MyTreeWidget* outputTree() const { return window->findChild<MyTreeWidget*>(QStringLiteral("outputTree")); }

    // Opens the session and waits for the end of the identification.
    bool connectMaster()
    {
        return connectServedMaster(*window, fake, masterAddress, TestMain::scaledMs(5000));
    }

    bool enterPcActive()
    {
        if (!connectMaster())
            return false;
        QIniSettings().setDontShow(QIniSettings::DialogPcActive, true);
        window->getSettings().setDontShow(QIniSettings::DialogPcActive, true);
        action("actionPC_Active")->setChecked(true);
        return window->isPcActive();
    }

    // Clicks a relay's node in the output tree, as in PC-active mode to toggle it.
    void toggle(QTorIo* relay)
    {
        MyTreeWidget* tree = outputTree();
        QTreeWidgetItem* item = tree->findTreewidgetItem(QNodeData::NodeOutput, idOf(relay));
        QVERIFY(item);
        for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
        tree->scrollToItem(item);
        const QPoint centre = tree->visualItemRect(item).center();
        QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    TestUserQuestion answers;
    FakeMaster fake;
    std::unique_ptr<MainWindow> window;
    MyBaseJervNgModule* master = nullptr;
    QList<QTorIo*> relays;
};

// A push of one relay's state.
MyStatusData relayPush(const QTorIo& relay, bool on)
{
    MyStatusData push;
    push.setType(relay.getQBaseIoType());
    push.setAdrAbsolue(relay.getModule()->getAbsoluteAdr());
    push.appendStatusItem(qMakePair(relay.getModule()->getIoTypeIndex(&relay), QVariant(on)));
    return push;
}

// A frame of the master's that asks for an acknowledge and answers nothing.
FakeMasterFrame taskFrame(int n)
{
    FakeMasterFrame frame = FakeMaster::masterFrame(taskCommand, QByteArray::number(n));
    frame.rxType = 1;
    frame.ackRequested = true;
    return frame;
}

class TstMainWindowLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void floodKeepsTheWindowAnswering_data();
    void floodKeepsTheWindowAnswering();
    void muteMasterIsNamed_data();
    void muteMasterIsNamed();
    void silentMasterIsNamedWhateverTheWindowDoes_data();
    void silentMasterIsNamedWhateverTheWindowDoes();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<LiveRig> m_rig;
};

void TstMainWindowLive::initTestCase()
{
    tstMainWindowLiveInitResources();
    MyStatusData::registerMetaType();
    MyZvEnum::registerMetaTypes();
}

void TstMainWindowLive::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    QIniSettings settings;
    settings.setComSearchPortType(QFlags<MyZvFtdi::SearchFlag>(QFlag(0)));
    m_rig = std::make_unique<LiveRig>();
    m_rig->answers.install();
}

void TstMainWindowLive::cleanup()
{
    m_rig.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TstMainWindowLive::floodKeepsTheWindowAnswering_data()
{
    QTest::addColumn<int>("pushes");
    QTest::addColumn<int>("frameEvery");
    QTest::newRow("status pushes") << 6000 << 0;
    QTest::newRow("pushes and frames asking for acknowledge") << 6000 << 10;
}

// A master pushing far faster than the window applies: the window's timers
// get their turn between slices, the session's backlog stays bounded, every
// frame is treated and acknowledged once, and every relay ends in the state
// last pushed.
void TstMainWindowLive::floodKeepsTheWindowAnswering()
{
    QFETCH(int, pushes);
    QFETCH(int, frameEvery);
    LiveRig& rig = *m_rig;
    rig.build(4);
    QVERIFY(rig.enterPcActive());
    rig.fake.clearReceived();
    // The answer deadline stands still: the master's answers wait behind its
    // own flood for as long as the machine takes to read it.
    rig.taskManager()->setAnswerClock([] { return qint64(0); });

    QByteArray flood;
    QHash<QTorIo*, bool> last;
    int frames = 0;
    for (int n = 0; n < pushes; ++n) {
        QTorIo* relay = rig.relays.at(n % rig.relays.size());
        const bool on = (n / rig.relays.size()) % 2 == 0;
        last.insert(relay, on);
        flood += FakeMaster::statusPushItem(relayPush(*relay, on));
        if (frameEvery > 0 && n % frameEvery == 0)
            flood += taskFrame(frames++).toWire();
    }
    int treated = 0;
    connect(rig.taskManager(), &MyTreatComPc::transfertFrame, this, [&](MyFrameDec frame) {
        if (frame.getCommand() == MyFrameDecEnum::HDR_Command(taskCommand))
            ++treated;
    });
    MyZvFtdi* session = rig.taskManager()->connectionManagerForTest()->sessionForTest();
    const auto* socket = session->findChild<QTcpSocket*>();
    QVERIFY(socket);
    // The session's backlog stays bounded. The items of one turn are counted
    // by the turns themselves: a zero timer of the test's own fires less
    // often on a busy machine. How late timers are by the clock is the
    // benchmark's (tools/bench.sh).
    int largestBacklog = 0;
    const quint64 before = session->getReceivedCount();
    QTimer ticker;
    ticker.setInterval(0);
    connect(&ticker, &QTimer::timeout, this, [&] {
        largestBacklog = qMax(largestBacklog, session->countFrame());
    });

    const quint64 expected = before + quint64(pushes + frames);
    MyTreatComPc::resetRxLargestTurn();
    const quint64 turnsBefore = MyTreatComPc::rxTurnsStarted();
    rig.fake.sendToAll(flood);
    ticker.start();
    // The program's own loop, which never sleeps while work is due.
    QEventLoop loop;
    QTimer check;
    connect(&check, &QTimer::timeout, &loop, [&] {
        if (session->getReceivedCount() >= expected && session->countFrame() == 0)
            loop.quit();
    });
    check.start(20);
    QTimer::singleShot(TestMain::scaledMs(60000), &loop, &QEventLoop::quit);
    loop.exec();
    QVERIFY(session->getReceivedCount() >= expected && session->countFrame() == 0);
    ticker.stop();

    // Each turn of the event loop that handled received items kept to the budget.
    QVERIFY2(MyTreatComPc::rxLargestTurn() <= MyTreatComPc::RxSliceMaxItems,
             qPrintable(QStringLiteral("%1 items in one turn").arg(MyTreatComPc::rxLargestTurn())));
    QVERIFY(MyTreatComPc::rxTurnsStarted() - turnsBefore >= quint64(pushes / MyTreatComPc::RxSliceMaxItems));
    QVERIFY2(largestBacklog <= MyZvFtdi::MaxQueuedItems + int(MyZvFtdi::ReadBufferBytes / 10),
             qPrintable(QString::number(largestBacklog)));
    QCOMPARE(treated, frames);
    QTRY_COMPARE(rig.fake.receivedFrames(MyFrameDecEnum::COACKN).size(), frames);
    for (auto it = last.cbegin(); it != last.cend(); ++it)
        QCOMPARE(it.key()->getTorIoStatus().getValue(), it.value());
    QVERIFY(rig.window->isPcActive());
    rig.taskManager()->setAnswerClock({});
}

void TstMainWindowLive::muteMasterIsNamed_data()
{
    QTest::addColumn<QString>("flow");
    QTest::addColumn<bool>("mute");
    QTest::newRow("identification") << "identification" << true;
    QTest::newRow("PC-active command") << "toggle" << true;
    QTest::newRow("answering master") << "toggle" << false;
}

// A master whose session stays open but that answers nothing is named as
// not answering, with the reason, in the masters list and the flow's box, at
// the second deadline on the clock the test moves, and PC-active ends with
// it; one that answers stays as it is deadlines past it.
void TstMainWindowLive::muteMasterIsNamed()
{
    QFETCH(QString, flow);
    QFETCH(bool, mute);
    LiveRig& rig = *m_rig;
    rig.build(1);
    MyTreatComPc* manager = rig.taskManager();
    constexpr int deadline = 1000;
    manager->setAnswerTimeoutMs(deadline);
    qint64 now = 0;
    manager->setAnswerClock([&now] { return now; });
    const auto clockTo = [&](qint64 ms) {
        now = ms;
        manager->answerClockMoved();
    };
    const QString reason = QStringLiteral("ERROR:The master has not answered for 1 s:ERROR");
    if (flow == QLatin1String("identification")) {
        rig.fake.setNextFramesFault(100000, FakeMaster::drop());
        emit rig.masters()->requestConnect(masterAddress, true);
        QTRY_VERIFY(manager->isConnected());
    } else {
        rig.action("actionAllow_link_creation_in_pc_active")->setChecked(false);
        QVERIFY(rig.enterPcActive());
        // What entering asked is answered before the master falls silent.
        QTRY_VERIFY(!manager->isRetryTimerActive());
        if (mute)
            rig.fake.setNextFramesFault(100000, FakeMaster::drop());
        rig.fake.clearReceived();
        rig.toggle(rig.relays.first());
        QTRY_VERIFY(!rig.fake.pcActiveCommands(toggleCommand).isEmpty());
        QTRY_VERIFY(!manager->isRetryTimerActive());
    }
    int answers = 0;
    connect(manager, &MyTreatComPc::transfertFrame, this, [&](MyFrameDec frame) {
        answers += frame.getCommand() == MyFrameDecEnum::COANSMASTERID ? 1 : 0;
    });
    // Each step from the last answer on: the toggle's acknowledge, or the session's opening.
    const qint64 start = now;
    if (!mute) {
        for (int step = 1; step <= 3; ++step) {
            clockTo(start + step * deadline);
            QTRY_COMPARE(answers, step);
            QCOMPARE(rig.fake.receivedFrames(MyFrameDecEnum::COASKMASTERID).size(), step);
        }
        QTRY_VERIFY(!manager->isRetryTimerActive());
        const MyMultiMasterData row = rig.masters()->getData(masterAddress);
        QVERIFY(manager->isConnected());
        QCOMPARE(row.getCurrentSessionState(), MyZvFtdi::SessionOpened);
        QVERIFY(rig.window->isPcActive());
        QVERIFY(rig.answers.asked.isEmpty());
        manager->setAnswerClock({});
        return;
    }
    // The identification's own question is the one left unanswered: one
    // deadline after it; otherwise the one asked at the first deadline.
    const qint64 named = start + (flow == QLatin1String("identification") ? 1 : 2) * deadline;
    clockTo(named - deadline);
    clockTo(named - 1);
    QVERIFY(manager->isConnected());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not answering: The master has not")));
    clockTo(named);
    // Closed one unanswered question after the deadline.
    QTRY_VERIFY_WITH_TIMEOUT(!manager->isConnected(), TestMain::scaledMs(5000));
    manager->setAnswerClock({});
    const MyMultiMasterData row = rig.masters()->getData(masterAddress);
    QCOMPARE(row.getCurrentSessionState(), MyZvFtdi::SessionClosed);
    QCOMPARE(row.getInfo(), reason);
    QVERIFY(!rig.window->isPcActive());
    QVERIFY(!rig.action("actionPC_Active")->isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(rig.answers.asked.size(), 1, TestMain::scaledMs(5000));
    QCOMPARE(rig.answers.asked.first().title, QStringLiteral("Connection"));
    // In plain words, naming the master lost.
    const QString text = rig.answers.asked.first().text;
    QVERIFY2(text.startsWith(QStringLiteral("The connection to ")) && text.endsWith(QStringLiteral(
                 " was lost: The master has not answered for 1 s.")) && !text.contains(QLatin1Char('\n')),
             qPrintable(text));
}

void TstMainWindowLive::silentMasterIsNamedWhateverTheWindowDoes_data()
{
    QTest::addColumn<QString>("activity");
    QTest::addColumn<bool>("frozen");
    QTest::newRow("idle") << "idle" << true;
    QTest::newRow("PC-active, live status pushed") << "pushing" << true;
    QTest::newRow("PC-active, live status pushed as fast as read") << "flooding" << true;
    QTest::newRow("network master dialog open") << "dialog" << true;
    QTest::newRow("master trickling frames of its own") << "trickle" << true;
    QTest::newRow("answering master, idle") << "idle" << false;
    QTest::newRow("answering master, live status pushed") << "pushing" << false;
}

// A master that stops answering, while the session stays open, is asked who
// it is once nothing answered for the deadline, and named "not answering"
// when that question stays unanswered as long again, not before and not
// later, on the clock the test moves: idle, in PC-active with live status
// still pushed (however fast), under its own dialog (which reaches it as a
// module), or while it sends frames of its own. One that answers is asked
// at each deadline and stays as it is.
void TstMainWindowLive::silentMasterIsNamedWhateverTheWindowDoes()
{
    QFETCH(QString, activity);
    QFETCH(bool, frozen);
    LiveRig& rig = *m_rig;
    rig.build(1);
    constexpr int deadline = 1000;
    MyTreatComPc* manager = rig.taskManager();
    manager->setAnswerTimeoutMs(deadline);
    const bool pushing = activity == QLatin1String("pushing") || activity == QLatin1String("flooding");
    if (pushing) {
        rig.action("actionAllow_link_creation_in_pc_active")->setChecked(false);
        QVERIFY(rig.enterPcActive());
    } else {
        QVERIFY(rig.connectMaster());
    }
    std::unique_ptr<xjerv02form> dialog;
    if (activity == QLatin1String("dialog")) {
        dialog = std::make_unique<xjerv02form>(nullptr, rig.master, manager, rig.window->getObxManager(), nullptr);
        dialog->show();
        QTRY_VERIFY(!rig.fake.receivedFrames(MyFrameDecEnum::COETH).isEmpty());
    }
    // What the window asked is answered before the master falls silent.
    QTRY_VERIFY(!manager->isRetryTimerActive());
    qint64 now = 0;
    manager->setAnswerClock([&now] { return now; });
    const auto clockTo = [&](qint64 ms) {
        now = ms;
        manager->answerClockMoved();
    };
    if (frozen)
        rig.fake.setNextFramesFault(100000000, FakeMaster::drop());
    rig.fake.clearReceived();
    rig.answers.asked.clear();
    int answers = 0;
    connect(manager, &MyTreatComPc::transfertFrame, this, [&](MyFrameDec frame) {
        answers += frame.getCommand() == MyFrameDecEnum::COANSMASTERID ? 1 : 0;
    });
    MyConnectionManager* connection = manager->connectionManagerForTest();
    const int wait = TestMain::scaledMs(5000);
    QByteArray item;
    if (pushing)
        item = FakeMaster::statusPushItem(relayPush(*rig.relays.first(), true));
    else if (activity == QLatin1String("trickle"))
        item = taskFrame(1).toWire();
    // What the master sends between two steps of the clock, handled first.
    const auto between = [&] {
        if (item.isEmpty() || activity == QLatin1String("flooding"))
            return;
        const quint64 taken = connection->getTakenCount();
        rig.fake.sendToAll(item);
        QVERIFY(TestMain::waitFor([&] { return connection->getTakenCount() > taken; }, wait));
    };
    if (activity == QLatin1String("flooding")) {
        rig.fake.startFlooding(item, 4 * MyTreatComPc::RxSliceMaxItems);
        QVERIFY(TestMain::waitFor([&] { return connection->getTakenCount() > 4 * MyTreatComPc::RxSliceMaxItems; },
                                  wait));
    }
    const auto questions = [&] { return rig.fake.receivedFrames(MyFrameDecEnum::COASKMASTERID).size(); };

    if (!frozen) {
        for (int step = 1; step <= 4; ++step) {
            between();
            clockTo(now + deadline);
            QVERIFY(TestMain::waitFor([&] { return answers == step; }, wait));
            QCOMPARE(questions(), step);
            QVERIFY(manager->isConnected());
        }
        QCOMPARE(rig.masters()->getData(masterAddress).getCurrentSessionState(), MyZvFtdi::SessionOpened);
        QCOMPARE(rig.window->isPcActive(), pushing);
        QVERIFY(rig.answers.asked.isEmpty());
        manager->setAnswerClock({});
        return;
    }
    between();
    clockTo(deadline - 1);
    between();
    clockTo(deadline);
    QVERIFY(TestMain::waitFor([&] { return questions() == 1; }, wait));
    between();
    clockTo(2 * deadline - 1);
    QVERIFY(manager->isConnected());
    QVERIFY(rig.answers.asked.isEmpty());
    between();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not answering: The master has not")));
    clockTo(2 * deadline);
    QTRY_VERIFY_WITH_TIMEOUT(!manager->isConnected(), wait);
    rig.fake.stopFlooding();
    manager->setAnswerClock({});
    QCOMPARE(questions(), 1);
    const MyMultiMasterData row = rig.masters()->getData(masterAddress);
    QCOMPARE(row.getCurrentSessionState(), MyZvFtdi::SessionClosed);
    QCOMPARE(row.getInfo(), QStringLiteral("ERROR:The master has not answered for 1 s:ERROR"));
    QVERIFY(!rig.window->isPcActive());
    QTRY_VERIFY(!rig.answers.asked.isEmpty());
    bool named = false;
    for (const MyUserQuestion::Question& question : qAsConst(rig.answers.asked)) {
        named = named
            || (question.title == QLatin1String("Connection") && question.text.startsWith(QLatin1String("The connection to "))
                && question.text.endsWith(QLatin1String(" was lost: The master has not answered for 1 s."))
                && !question.text.contains(QLatin1Char('\n')));
    }
    QVERIFY2(named, qPrintable(rig.answers.asked.first().text));
    if (!dialog)
        QCOMPARE(rig.answers.asked.size(), 1);
}

AMBERVAULT_TEST_WIDGETS(TstMainWindowLive)

} // namespace tstmainwindowlive

#include "tst_mainwindowlive.moc"
