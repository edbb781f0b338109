#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/foundation/qinisettings.h"
#include "core/com/myzvcomdevice.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace tstmainwindowdiagno {

constexpr quint32 DiagnoMasterAddress = 0x54000321;

// Stands in for the firmware tool: records what the window does with it.
class RecordingDiagnoTool : public MainWindow::DiagnoTool
{
public:
    RecordingDiagnoTool(QStringList& events, bool reload, std::function<void()> onDestroy)
        : m_events(events)
        , m_reload(reload)
        , m_onDestroy(std::move(onDestroy))
    {
    }
    ~RecordingDiagnoTool() override
    {
        m_events << QStringLiteral("destroyed");
        m_onDestroy();
    }
    void show() override { m_events << QStringLiteral("show"); }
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

MyMultiMasterWidget* diagnoMastersList(MainWindow& window)
{
    return window.findChild<MyMultiMasterWidget*>("multimasterWidget");
}

} // namespace tstmainwindowdiagno

using namespace tstmainwindowdiagno;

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

private:
    std::unique_ptr<MainWindow> makeWindow();
    // The stand-in factory; reload is what the tool answers afterwards.
    void useStandIn(MainWindow& window, bool reload);

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestUserQuestion> m_answers;
    QStringList m_events;
    QList<QWidget*> m_parents;
    QList<MyTreatComPc*> m_taskManagers;
    std::function<void()> m_onDestroy;
};

void TstMainWindowDiagno::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
}

void TstMainWindowDiagno::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_events.clear();
    m_parents.clear();
    m_taskManagers.clear();
    m_onDestroy = [] {};
}

void TstMainWindowDiagno::cleanup()
{
    m_answers.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

std::unique_ptr<MainWindow> TstMainWindowDiagno::makeWindow()
{
    auto window = std::make_unique<MainWindow>();
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        window->getObxManager()->CreateModuleItem(QBaseModuleDefs::XJERV04, DiagnoMasterAddress, QVersionNumber(2)));
    // The master's port names it, as one added through the Master entry does.
    MyZvComDevice port = master->getAssociatedPort();
    port.setSerial(DiagnoMasterAddress);
    master->setAssociatedPort(port);
    window->obxAfterReadStuff();
    window->getObxManager()->setModified(false);
    m_answers->asked.clear();
    m_answers->dialogsRun.clear();
    return window;
}

void TstMainWindowDiagno::useStandIn(MainWindow& window, bool reload)
{
    window.setDiagnoToolFactory([this, reload](QWidget* parent, MyTreatComPc* taskManager) {
        m_parents << parent;
        m_taskManagers << taskManager;
        return std::make_unique<RecordingDiagnoTool>(m_events, reload, [this] { m_onDestroy(); });
    });
}

void TstMainWindowDiagno::diagnosisActionShown()
{
    auto window = makeWindow();
    // The masters list shows a request's button once the event loop has run.
    QCoreApplication::processEvents();
    MyMultiMasterWidget* list = diagnoMastersList(*window);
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
    m_onDestroy = [&] { savedBeforeDestroyed = QFile::exists(path); };
    // The first save is cancelled, the second one chooses a file.
    m_answers->addFileName(QString());
    m_answers->addFileName(path);

    window->showDiagnoDialog(window->getTaskManager(DiagnoMasterAddress));
    QStringList boxes;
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

AMBERVAULT_TEST_WIDGETS(TstMainWindowDiagno)
#include "tst_mainwindowdiagno.moc"
