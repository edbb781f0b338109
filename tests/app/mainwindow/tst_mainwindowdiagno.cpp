#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/foundation/qinisettings.h"
#include "core/com/myzvcomdevice.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/com/mytreatcompc.h"
#include "core/params/myntpinfo.h"
#include "core/project/myappinformation.h"
#include "core/status/mycloudstatus.h"
#include "core/project/myobxmanager.h"
#include "app/transfer/mycustomporteditor.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QFile>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace tstmainwindowdiagno {

// Each value is both a module address and the serial of that module's port. The last test also
// expects it as eight hex digits in a message, here 54000321.
constexpr quint32 DiagnoMasterAddress = 0x54000321;
constexpr quint32 DiagnoOtherAddress = 0x54000322;

// Stands in for the firmware tool: records what the window does with it.
class RecordingDiagnoTool : public MainWindow::DiagnoTool
{
public:
    // The event list is held by reference, so what was recorded outlives the tool. The list itself
    // must outlive it too, since the destructor still writes to it.
    RecordingDiagnoTool(QStringList& events, bool reload, std::function<void()> onDestroy)
        : m_events(events)
        , m_reload(reload)
        , m_onDestroy(std::move(onDestroy))
    {
    }
    ~RecordingDiagnoTool() override
    {
        // The callback runs inside the destructor, so a test can sample the state of the disk at
        // the very moment the window lets go of the tool.
        m_events << QStringLiteral("destroyed");
        m_onDestroy();
    }
    void show() override { m_events << QStringLiteral("show"); }
    // Recording from a const method compiles because constness covers the reference member, not
    // the list it refers to.
    bool getReloadObxFile() const override
    {
        m_events << QStringLiteral("reload?");
        return m_reload;
    }

private:
    QStringList& m_events;
    bool m_reload;
    std::function<void()> m_onDestroy;
};

// The search goes by type and object name, so renaming the widget breaks the tests that send their
// requests through it.
MyMultiMasterWidget* diagnoMastersList(MainWindow& window)
{
    return window.findChild<MyMultiMasterWidget*>("multimasterWidget");
}

} // namespace tstmainwindowdiagno

using namespace tstmainwindowdiagno;

// Qt Test runs initTestCase() once, but init() and cleanup() around each test function and each
// data row, so no row sees another's records.
class TstMainWindowDiagno : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void diagnosisActionShown();
    void requestRunsTheToolOfThatMaster();
    void requestWithoutTaskManagerIsIgnored();
    void alteredProjectIsSavedUntilItWorks();
    void realToolFromTheMastersList();
    void toolScanReadsOnlyTheMasterNamed_data();
    void toolScanReadsOnlyTheMasterNamed();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // The stand-in factory; reload is what the tool answers afterwards.
    void useStandIn(MainWindow& window, bool reload);

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestUserQuestion> m_answers;
    QStringList m_events;
    // Gets one entry per factory call, as does the list of task managers. Comparing with a
    // one-element list thus also proves that the tool was created exactly once.
    QList<QWidget*> m_parents;
    QList<MyTreatComPc*> m_taskManagers;
    std::function<void()> m_onDestroy;
};

void TstMainWindowDiagno::initTestCase()
{
    // Makes sure the resources are registered even when they come from a static library, and does
    // so before the first window is built.
    Q_INIT_RESOURCE(ambervault);
}

void TstMainWindowDiagno::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    // The folders are redirected before a test creates its window, so its files stay inside the
    // temporary directory.
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_events.clear();
    m_parents.clear();
    m_taskManagers.clear();
    // An empty lambda, not an empty std::function: calling the latter throws, and here the call
    // would come from a destructor, which ends the program.
    m_onDestroy = [] {};
}

void TstMainWindowDiagno::cleanup()
{
    m_answers.reset();
    // The roots are changed before the directory is deleted, so the settings don't go on naming a
    // removed folder.
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

// Builds a project with a single master and hands it over unmodified, with the boxes and dialogs
// recorded so far forgotten. Tests can then treat whatever is recorded later as the result of
// their own request.
std::unique_ptr<MainWindow> TstMainWindowDiagno::makeWindow()
{
    auto window = std::make_unique<MainWindow>();
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        window->getObxManager()->CreateModuleItem(QBaseModuleDefs::XJERV04, DiagnoMasterAddress, QVersionNumber(2)));
    // The master's port names it, as one added through the Master entry does.
    MyZvComDevice port = master->getAssociatedPort();
    // The port is a local copy, so the serial reaches the master only through setAssociatedPort()
    // below.
    port.setSerial(DiagnoMasterAddress);
    master->setAssociatedPort(port);
    window->obxAfterReadStuff();
    // Comes after the module and port are in place, since building the project must not count as a
    // change to be saved.
    window->getObxManager()->setModified(false);
    m_answers->asked.clear();
    m_answers->dialogsRun.clear();
    return window;
}

void TstMainWindowDiagno::useStandIn(MainWindow& window, bool reload)
{
    // The factory keeps a pointer to this fixture, and the window owns the tool it returns.
    window.setDiagnoToolFactory([this, reload](QWidget* parent, MyTreatComPc* taskManager) {
        m_parents << parent;
        m_taskManagers << taskManager;
        // The inner lambda looks up m_onDestroy only when the tool dies, so a test may assign its
        // callback after calling useStandIn().
        return std::make_unique<RecordingDiagnoTool>(m_events, reload, [this] { m_onDestroy(); });
    });
}

void TstMainWindowDiagno::diagnosisActionShown()
{
    auto window = makeWindow();
    // The masters list shows a request's button once the event loop has run.
    QCoreApplication::processEvents();
    MyMultiMasterWidget* list = diagnoMastersList(*window);
    // An action shown in a toolbar need not be the toolbar's child, hence the second search
    // through the whole list.
    auto* action = list->getToolbar()->findChild<QAction*>(QStringLiteral("actionDiagno"));
    if (!action)
        action = list->findChild<QAction*>(QStringLiteral("actionDiagno"));
    QVERIFY(action);
    QVERIFY(action->isVisible());
}

void TstMainWindowDiagno::requestRunsTheToolOfThatMaster()
{
    auto window = makeWindow();
    MyTreatComPc* taskManager = window->getTaskManager(DiagnoMasterAddress);
    QVERIFY(taskManager);
    useStandIn(*window, false);
    emit diagnoMastersList(*window)->requestDiagno(DiagnoMasterAddress);
    QCOMPARE(m_parents, QList<QWidget*>({window.get()}));
    QCOMPARE(m_taskManagers, QList<MyTreatComPc*>({taskManager}));
    QCOMPARE(m_events, QStringList({"show", "reload?", "destroyed"}));
    // Nothing to save: no box, no file dialog.
    QVERIFY(m_answers->asked.isEmpty());
    QVERIFY(m_answers->filesAsked.isEmpty());
}

void TstMainWindowDiagno::requestWithoutTaskManagerIsIgnored()
{
    auto window = makeWindow();
    useStandIn(*window, true);
    emit diagnoMastersList(*window)->requestDiagno(0x54000999);
    QVERIFY(m_events.isEmpty());
    QVERIFY(m_answers->asked.isEmpty());
}

void TstMainWindowDiagno::alteredProjectIsSavedUntilItWorks()
{
    auto window = makeWindow();
    useStandIn(*window, true);
    const QString path = m_root->filePath(QStringLiteral("updated.obx"));
    bool savedBeforeDestroyed = false;
    // Captures locals by reference, so the tool has to be gone before this function returns; the
    // event list checked at the end confirms it.
    m_onDestroy = [&] { savedBeforeDestroyed = QFile::exists(path); };
    // The first save is cancelled, the second one chooses a file.
    m_answers->addFileName(QString());
    m_answers->addFileName(path);

    window->showDiagnoDialog(window->getTaskManager(DiagnoMasterAddress));
    QStringList boxes;
    // Each box becomes one "icon|title|text" string, so a single list comparison covers all three
    // and their order. Title and text go in with one arg() call, so a percent sign in the title
    // can't be taken for a placeholder.
    for (const MyUserQuestion::Question& question : m_answers->asked)
        boxes << QStringLiteral("%1|%2|%3").arg(int(question.icon)).arg(question.title, question.text);
    const QString warning = QStringLiteral("%1|Warning|OBX file has been altered by updater. It must be saved. Please "
                                           "send the application to the Master to finalize the update.")
                                .arg(int(MyUserQuestion::IconWarning));
    const QString failed = QStringLiteral("%1|Error|Something went wrong when saving OBX file !")
                               .arg(int(MyUserQuestion::IconCritical));
    // What follows is the reopening's own report of the generated project.
    QCOMPARE(boxes.mid(0, 3), QStringList({warning, failed, warning}));
    QVERIFY(!boxes.mid(3).contains(failed));
    // One file dialog per warning: the cancelled one led to the error box and a second warning,
    // the next one to the save.
    QCOMPARE(m_answers->filesAsked.size(), 2);
    // Saved, then opened again from that file.
    QVERIFY(QFile::exists(path));
    QCOMPARE(window->getCurrentOpenFile(), path);
    QVERIFY(window->getObxManager()->getModuleFromAddress(DiagnoMasterAddress));
    QVERIFY(!window->getObxManager()->isModified());
    // The tool lives until the save is done.
    QCOMPARE(m_events, QStringList({"show", "reload?", "destroyed"}));
    QVERIFY(savedBeforeDestroyed);
}

void TstMainWindowDiagno::realToolFromTheMastersList()
{
    auto window = makeWindow();
    m_answers->setDriver(QStringLiteral("MyFlasherFormView"), [](QObject*) { return int(QDialog::Accepted); });
    emit diagnoMastersList(*window)->requestDiagno(DiagnoMasterAddress);
    // The master is not connected: the tool opens offline, without a box.
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyFlasherFormView"}));
    QVERIFY(m_answers->asked.isEmpty());
    QVERIFY(m_answers->filesAsked.isEmpty());
}

void TstMainWindowDiagno::toolScanReadsOnlyTheMasterNamed_data()
{
    // What the master on the diagnosed master's connection answers, and the
    // answer to "Serial numbers mismatch" when it is asked.
    QTest::addColumn<quint32>("answering");
    QTest::addColumn<int>("adopt");
    QTest::addColumn<bool>("named");
    QTest::newRow("the master named") << DiagnoMasterAddress << int(MyUserQuestion::NoButton) << true;
    QTest::newRow("another master of the project") << DiagnoOtherAddress << int(MyUserQuestion::NoButton) << false;
    // The u suffix matters: without it the literal is an int, and Qt Test rejects a value whose
    // type differs from its quint32 column.
    QTest::newRow("a master the project lacks, No") << 0x54000399u << int(MyUserQuestion::No) << false;
}

// The fake sits on the connection of the diagnosed master but identifies itself with the row's
// address. When the two agree, its data must show up in the dialog and the project; otherwise none
// of it may, and the dialog must explain why.
void TstMainWindowDiagno::toolScanReadsOnlyTheMasterNamed()
{
    QFETCH(quint32, answering);
    QFETCH(int, adopt);
    QFETCH(bool, named);
    FakeMaster fake;
    QVERIFY(fake.listen());
    fake.setAbsoluteAddress(answering);
    MyAppInformation header;
    header.setAppName(QStringLiteral("House"));
    header.setAppVersion(QVersionNumber(3, 4));
    // The header is filled up with zero bytes to its full raw size; leftJustified() would leave a
    // longer one uncut.
    fake.setAppHeader(TestStreams::streamed(header).leftJustified(MyAppInformation::getSVAppRawSize(), char(0)));
    // The leading 26 is what the checks below look for as 2026 in the displayed time.
    fake.setTimeText("261214153000");
    // Differs from the version 2 the modules are created with, so the project's version tells
    // whether this answer was taken over.
    fake.setVersionText("PROG C 28.13.1");
    fake.setNtpRecord(TestStreams::streamed(MyNtpInfo()));
    fake.setCloudRecord(TestStreams::streamed(MyCloudStatus()));
    fake.setEthAddressAnswer(QByteArray::fromHex("0301c0a80002ffffff00"));

    auto window = std::make_unique<MainWindow>();
    MyObxManager* project = window->getObxManager();
    for (const quint32 address : {DiagnoMasterAddress, DiagnoOtherAddress}) {
        auto* master = dynamic_cast<MyBaseJervNgModule*>(
            project->CreateModuleItem(QBaseModuleDefs::XJERV04, address, QVersionNumber(2)));
        QVERIFY(master);
        MyZvComDevice port;
        // Only the diagnosed master's port leads to the fake; the other one points to a port the
        // fake doesn't listen on.
        port.setUrl(address == DiagnoMasterAddress ? fake.tcpUrl() : QUrl("tcp://127.0.0.1:1"),
                    MyZvComDevice::TargetLan, true);
        // The port keeps the address the project expects, so in the last two rows it disagrees
        // with what the fake answers.
        port.setSerial(address);
        port.setModType(MyCustomPortEditor::convertModTypeToFtModType(QBaseModuleDefs::XJERV04));
        master->setAssociatedPort(port);
    }
    project->getParamGlobal().setMultiMaster(true);
    window->obxAfterReadStuff();
    project->setModified(false);
    m_answers->asked.clear();
    if (adopt != MyUserQuestion::NoButton)
        m_answers->addAnswer(MyUserQuestion::Button(adopt));
    emit diagnoMastersList(*window)->requestConnect(DiagnoMasterAddress, true);
    // Asked who it is, and its answer heard.
    QVERIFY(TestMain::waitFor([&] { return !fake.receivedFrames(named ? 128 : 41).isEmpty(); }, 5000));
    // The identification is over, and a box it brought has been shown.
    QVERIFY(TestMain::markersPassed({&fake}));
    TestMain::timersOfAtMostFired(MainWindow::getSessionErrorGatherMs());
    m_answers->asked.clear();
    // Drops the frames of the connection phase, so the later check for no frames speaks about the
    // diagnosis alone.
    fake.clearReceived();

    QString status;
    QString appName;
    QString masterTime;
    // Stays false if the dialog never opens, so the check after the request catches that too.
    // QVERIFY can't be used in the driver, because it returns without a value where an int is due.
    bool ended = false;
    m_answers->setDriver(QStringLiteral("MyFlasherFormView"), [&](QObject* dialog) {
        auto* view = qobject_cast<QDialog*>(dialog);
        auto* buttons = view->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        // The button box becoming enabled is taken as the end of the scan.
        ended = TestMain::waitFor([&] { return buttons->isEnabled(); }, 10000);
        // Whatever the master sent has been read.
        ended = ended && TestMain::markersPassed({&fake});
        // The texts are copied while the dialog is still alive; the request may have destroyed it
        // by the time it returns.
        status = view->findChild<QLabel*>(QStringLiteral("labelStatus"))->text();
        appName = view->findChild<QLabel*>(QStringLiteral("labelAppName"))->text();
        masterTime = view->findChild<QLabel*>(QStringLiteral("labelMasterTime"))->text();
        return int(QDialog::Accepted);
    });
    emit diagnoMastersList(*window)->requestDiagno(DiagnoMasterAddress);
    QVERIFY(ended);
    const QBaseModule* master = project->getModuleFromAddress(DiagnoMasterAddress);
    if (named) {
        QCOMPARE(appName, QStringLiteral("House"));
        QVERIFY2(masterTime.contains("2026"), qPrintable(masterTime));
        QCOMPARE(master->getOsVersion(), QVersionNumber(28, 13, 1));
        return;
    }
    // Nothing the other master holds is shown as this master's, or taken into the project.
    QVERIFY2(appName != QStringLiteral("House"), qPrintable(appName));
    QVERIFY2(!masterTime.contains("2026"), qPrintable(masterTime));
    // Still the version given at creation, not the fake's 28.13.1.
    QCOMPARE(master->getOsVersion(), QVersionNumber(2));
    QVERIFY(fake.receivedFrames().isEmpty());
    // The tool says why, naming both masters.
    const auto hex = [](quint32 address) { return QString::number(address, 16).rightJustified(8, '0'); };
    QStringList texts;
    for (const MyUserQuestion::Question& question : m_answers->asked)
        texts << question.text;
    // For the second row the message ends in "the master on its connection is 54000322, not
    // 54000321."
    const QString expected = master->getModuleNameWithAdr(false, false) + ": the master on its connection is "
        + hex(answering) + ", not " + hex(DiagnoMasterAddress) + ".";
    QVERIFY2(texts.contains(expected), qPrintable(texts.join(" | ")));
    // Other boxes may have appeared as well, but the status label must hold exactly this message.
    QCOMPARE(status, expected);
}

// The moc file included below is needed because the Q_OBJECT class is declared in a source file,
// not in a header.
AMBERVAULT_TEST_WIDGETS(TstMainWindowDiagno)
#include "tst_mainwindowdiagno.moc"
