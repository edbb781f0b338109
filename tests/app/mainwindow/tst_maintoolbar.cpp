/*
 * Drives a real MainWindow through its toolbars and checks that clicking a button has the same
 * effect as triggering its action. Dialogs, file prompts and message boxes are recorded by a
 * TestUserQuestion, whose lists the tests then read to learn what was reached. The free functions
 * build a window with a master, find a button and turn the recorded lists into one comparable
 * string. The other tests cover rebuilding the toolbars, checked states shared by button and
 * action, the regional preferences warning, and the boxes of the error report and log actions.
 * Settings are redirected to a temporary directory around each test.
 */
#include "app/mainwindow/mainwindow.h"
#include "core/foundation/qinisettings.h"
#include "core/params/myparamglobal.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/com/myzvcomdevice.h"
#include "core/project/myobxmanager.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QDialog>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace maintoolbartest {

// Used both as the address of the created module and as the serial of its port, so the two agree.
constexpr quint32 MasterAddress = 0x54000321;

// A window on a project with one master, shown, its masters list on that
// master; multiMaster switches the mode on as the About box does.
std::unique_ptr<MainWindow> windowWithMaster(bool multiMaster)
{
    auto window = std::make_unique<MainWindow>();
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        window->getObxManager()->CreateModuleItem(QBaseModuleDefs::XJERV04, MasterAddress, QVersionNumber(2)));
    // port is a local object: the new serial reaches the master only through the
    // setAssociatedPort() call below.
    MyZvComDevice port = master->getAssociatedPort();
    port.setSerial(MasterAddress);
    master->setAssociatedPort(port);
    window->obxAfterReadStuff();
    if (multiMaster) {
        auto* mode = window->findChild<QAction*>("actionMulti_Master");
        // setChecked() emits toggled() but not triggered(), which Qt keeps for user activation or
        // trigger(). The signal is therefore emitted by hand, so that slots connected to
        // triggered() run too.
        mode->setChecked(true);
        emit mode->triggered(true);
    }
    // Cleared after the module and mode changes, so that nothing done by this setup counts as an
    // unsaved change when a test starts.
    window->getObxManager()->setModified(false);
    auto* list = window->findChild<QAbstractItemView*>("listViewMasters");
    // Makes the first row current, so the actions of the masters toolbar have a master to work on.
    list->setCurrentIndex(list->model()->index(0, 0));
    // The window has to be visible: outcome() reads a hidden window as closed, and the click test
    // requires its button to be visible.
    window->show();
    return window;
}

// The button a toolbar shows for the action: by its object name, else the
// unnamed button with the action's tooltip, else the action's own widget.
QToolButton* buttonFor(MainWindow& window, const QString& toolbar, const QString& name, QAction* action)
{
    // An unknown toolbar gives null, and so does a name that no button in it carries; the caller
    // checks for that before clicking.
    auto* bar = window.findChild<QToolBar*>(toolbar);
    if (!bar)
        return nullptr;
    if (!name.isEmpty())
        return bar->findChild<QToolButton*>(name);
    // Buttons with a default action are skipped here, because those are the ones QToolBar makes
    // itself for an added action. They are found by widgetForAction() below, which yields null
    // after the cast if the action's widget is not a tool button.
    for (QToolButton* button : bar->findChildren<QToolButton*>()) {
        if (button->objectName().isEmpty() && button->toolTip() == MainWindow::toolTipWithShortcut(action)
            && !button->defaultAction())
            return button;
    }
    return qobject_cast<QToolButton*>(bar->widgetForAction(action));
}

// What the click or the trigger reached: the first dialog run, file asked
// or box shown, else what changed in the window.
QString outcome(const TestUserQuestion& answers, MainWindow& window, const MyObxManager* before)
{
    // The order sets the priority: a dialog hides a file prompt, which hides a box, and changes in
    // the window count only if nothing was asked. Of several entries in a list only the first is
    // reported.
    if (!answers.dialogsRun.isEmpty())
        return "dialog " + answers.dialogsRun.first();
    if (!answers.filesAsked.isEmpty())
        return "file " + answers.filesAsked.first().title;
    // Only 60 characters of the text are kept, so expected values must be cut likewise. The erase
    // question ends after "from the Master ", trailing space included, which is exactly 60.
    if (!answers.asked.isEmpty())
        return "box " + answers.asked.first().title + ": " + answers.asked.first().text.left(60);
    // The pointers are only compared; before is not dereferenced, since the project it pointed to
    // may be gone by now.
    if (window.getObxManager() != before)
        return "new project";
    if (!window.isVisible())
        return "window closed";
    return "nothing";
}

} // namespace maintoolbartest

class TestMainToolBar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row as well, so a row does not see files
    // or settings left by the previous one.
    void init();
    void cleanup();
    void buttons();
    void everyButtonReachesWhatItsActionReaches_data();
    void everyButtonReachesWhatItsActionReaches();
    void checkedStatesFollowTheirActions_data();
    void checkedStatesFollowTheirActions();
    void regionalWarning_data();
    void regionalWarning();
    void errorReport_data();
    void errorReport();
    void logsAreNotAvailable_data();
    void logsAreNotAvailable();

private:
    // Owns the directory that holds the settings roots and the saved projects; deleting it removes
    // the contents.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestMainToolBar::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

void TestMainToolBar::cleanup()
{
    // The roots are replaced before the directory is deleted, so the settings do not keep pointing
    // into a removed path.
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestMainToolBar::buttons()
{
    MainWindow window;
    for (const char* name : {"tbNew", "tbOpen", "tbSave", "tbSaveAs", "tbPcActive", "tbHoldLastAction", "tbRegionalPref"})
        QVERIFY2(window.findChild<QToolButton*>(name), name);
    QCOMPARE(window.findChild<QToolButton*>("tbSave")->toolTip(), QString("Save (Ctrl+S)"));
    // A freshly created window has nothing to save, so the button starts disabled.
    QVERIFY(!window.findChild<QToolButton*>("tbSave")->isEnabled());
    auto* second = window.findChild<QToolBar*>("toolbarQuit");
    QVERIFY(second);
    QVERIFY(second->findChild<QToolButton*>("tbRegionalPref"));
    // With this mode the arrow opens the menu while a click on the button itself still triggers
    // it, which the click test relies on.
    QCOMPARE(window.findChild<QToolButton*>("tbOpen")->popupMode(), QToolButton::MenuButtonPopup);

    // Rebuilding leaves one of each.
    window.fillMainToolBar();
    // Objects passed to deleteLater() remain children of the window until this event is delivered.
    // Without the flush, old buttons released that way would still be counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window.findChildren<QToolButton*>("tbSaveAs").size(), 1);
    QCOMPARE(window.findChildren<QToolBar*>("toolbarQuit").size(), 1);
}

void TestMainToolBar::everyButtonReachesWhatItsActionReaches_data()
{
    // An empty button column makes buttonFor() search by tooltip and then by action. In the
    // reached column, "saved" and "switched on" are worded by the test body; the other values come
    // from outcome().
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("multiMaster");
    QTest::addColumn<QString>("reached");

    QTest::newRow("New") << "mainToolBar" << "tbNew" << "actionNew" << false << "new project";
    QTest::newRow("Open") << "mainToolBar" << "tbOpen" << "actionOuvrir" << false << "file Open File";
    QTest::newRow("Save") << "mainToolBar" << "tbSave" << "actionSave" << false << "saved";
    QTest::newRow("Save as") << "mainToolBar" << "tbSaveAs" << "actionSave_as" << false << "file Save file";
    QTest::newRow("PC active") << "toolbarQuit" << "tbPcActive" << "actionPC_Active" << false
                               << "box Error: Empty application. Unable to set PC active mode.";
    QTest::newRow("tag triggered inputs") << "toolbarQuit" << "tbHoldLastAction" << "actionTag_triggered_inputs"
                                          << false << "switched on";
    QTest::newRow("regional preferences") << "toolbarQuit" << "tbRegionalPref" << "actionRegionalPref" << false
                                          << "dialog MyRegionalSettingsForm";
    // The project's master is one the form refuses, as its action does.
    QTest::newRow("Restore/Simulation") << "toolbarQuit" << "" << "actionRestoreSimulation" << false
                                        << "box Error: Function not yet available for XJERV02/03/04/05 !";
    QTest::newRow("Exit") << "toolbarQuit" << "" << "actionClose" << false << "window closed";
    const QList<QPair<const char*, QString>> masters = {
        {"actionConnect", "dialog MyCustomPortEditor"},
        {"actionRemote", "switched on"},
        {"actionRead", "dialog MyReadAppForm"},
        {"actionScan", "dialog MyScanForm"},
        {"actionDiagno", "dialog MyFlasherFormView"},
        {"actionModuleHandler", "dialog MyModuleListForm"},
        {"actionErase", "box Erase the application: Do you really want to erase the application from the Master "},
        {"actionWrite", "box Send the application: Do you really want to write application to the Master ?"},
    };
    for (const auto& master : masters)
        QTest::newRow(master.first) << "toolBarMasters" << "" << master.first << false << master.second;
    // These actions are exercised with the multi-master mode switched on, so windowWithMaster()
    // gets true for them.
    const QList<QPair<const char*, QString>> multiMaster = {
        {"actionReplaceXjerv", "dialog MyCustomPortEditor"},
        {"actionDelXjerv", "box Confirmation: Do you really want to remove this module ?"},
        {"actionAddXjerv", "dialog MyCustomPortEditor"},
    };
    for (const auto& master : multiMaster)
        QTest::newRow(qPrintable(QString(master.first) + " (multi-master)"))
            << "toolBarMasters" << "" << master.first << true << master.second;
}

// Clicking each button of the window's toolbars and of the masters list's
// reaches what its action reaches, and that is not nothing.
void TestMainToolBar::everyButtonReachesWhatItsActionReaches()
{
    using namespace maintoolbartest;
    QFETCH(QString, toolbar);
    QFETCH(QString, button);
    QFETCH(QString, action);
    QFETCH(bool, multiMaster);
    QFETCH(QString, reached);

    QStringList outcomes;
    // The first pass clicks the button and the second triggers the action, each on a new window,
    // so that effects of the click cannot influence the trigger.
    for (const bool click : {true, false}) {
        TestUserQuestion answers;
        // Installed before the window exists, so questions raised while it is built are recorded
        // too. Being declared first, answers also outlives the window at the end of the pass.
        answers.install();
        auto window = windowWithMaster(multiMaster);
        QAction* act = window->findChild<QAction*>(action);
        QVERIFY2(act, qPrintable(action));
        QString saved;
        if (action == "actionSave" || action == "actionSave_as") {
            // Each pass has its own file name; otherwise the existence check of the second pass
            // could be met by the file of the first.
            saved = m_root->path() + (click ? "/clicked.obx" : "/triggered.obx");
            answers.addFileName(saved);
            if (action == "actionSave") {
                // Save writes the project's own file, once it has one.
                window->findChild<QAction*>("actionSave_as")->trigger();
                QVERIFY(QFile::exists(saved));
                // Marks the project as changed again after the preparatory save. A cleared flag
                // afterwards is then proof that the Save under test did its work.
                window->getObxManager()->setModified(true);
            }
        }
        // Drops what the setup recorded, such as the file prompt of the preparatory save, which
        // outcome() would otherwise report as the result.
        answers.asked.clear();
        answers.dialogsRun.clear();
        answers.filesAsked.clear();
        const MyObxManager* before = window->getObxManager();
        const bool checkedBefore = act->isChecked();
        if (click) {
            QToolButton* tool = buttonFor(*window, toolbar, button, act);
            QVERIFY2(tool, qPrintable(toolbar + " has no button for " + action));
            // A disabled button ignores mouse clicks, so without this check the failure would show
            // up only later, as "nothing".
            QVERIFY2(tool->isVisible() && tool->isEnabled(), qPrintable(action));
            QTest::mouseClick(tool, Qt::LeftButton);
        } else {
            act->trigger();
        }
        QString result = outcome(answers, *window, before);
        // A successful Save asks nothing and keeps the same project and window, so outcome() says
        // "nothing"; the modified flag set earlier and now cleared tells it apart.
        if (action == "actionSave" && result == "nothing" && !window->getObxManager()->isModified())
            result = "saved";
        // Likewise for a toggle: an action unchecked before and checked now gives "switched on".
        // Toggles that open a box or dialog keep that as their result.
        if (result == "nothing" && act->isCheckable() && act->isChecked() != checkedBefore)
            result = act->isChecked() ? "switched on" : "switched off";
        outcomes << result;
    }
    // The first entry is the click and the last the trigger. Comparing them separately shows
    // whether the two paths differ or both miss the expected result.
    QCOMPARE(outcomes.first(), outcomes.last());
    QCOMPARE(outcomes.first(), reached);
}

void TestMainToolBar::checkedStatesFollowTheirActions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("action");

    QTest::newRow("PC active") << "tbPcActive" << "actionPC_Active";
    QTest::newRow("tag triggered inputs") << "tbHoldLastAction" << "actionTag_triggered_inputs";
}

void TestMainToolBar::checkedStatesFollowTheirActions()
{
    QFETCH(QString, button);
    QFETCH(QString, action);

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    auto* tool = window.findChild<QToolButton*>(button);
    auto* act = window.findChild<QAction*>(action);
    // The refusal is tried from both sides, first through the action and then through the button,
    // and each time both must end up unchecked.
    if (action == "actionPC_Active") {
        // The mode is refused on the new (empty) project: both stay unchecked.
        act->setChecked(true);
        QVERIFY(!act->isChecked());
        QVERIFY(!tool->isChecked());
        tool->setChecked(true);
        QVERIFY(!act->isChecked());
        QVERIFY(!tool->isChecked());
        return;
    }
    // The state is passed on in both directions: checking the action checks the button, and
    // unchecking the button unchecks the action.
    act->setChecked(true);
    QVERIFY(tool->isChecked());
    tool->setChecked(false);
    QVERIFY(!act->isChecked());
    act->setChecked(true);
    window.fillMainToolBar();
    // The button is looked up again because tool may belong to the toolbar that the rebuild
    // replaced. The new one must take over the checked state of the action.
    QVERIFY(window.findChild<QToolBar*>("toolbarQuit")->findChild<QToolButton*>(button)->isChecked());
}

void TestMainToolBar::regionalWarning_data()
{
    QTest::addColumn<int>("cloud");
    QTest::addColumn<bool>("altered");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("warning");

    // The altered identity matters only once the cloud is allowed: with 1 it gives the gold
    // warning, with 0 none. The unanswered state warns even with an unaltered identity.
    QTest::newRow("never answered") << 255 << false << "QToolButton { background: 'Light Salmon'; }"
                                    << "\n\n/!\\ You do not explicitly setup Zorvanis cloud ! /!\\";
    QTest::newRow("allowed, identity altered")
        << 1 << true << "QToolButton { background: 'Gold'; }"
        << "\n\n/!\\ OBX UID has been altered ! DO NOT USE THIS OBX anymore on ORIGINAL INSTALLATION ! /!\\";
    QTest::newRow("allowed, same identity") << 1 << false << QString() << QString();
    QTest::newRow("refused, identity altered") << 0 << true << QString() << QString();
}

void TestMainToolBar::regionalWarning()
{
    QFETCH(int, cloud);
    QFETCH(bool, altered);
    QFETCH(QString, style);
    QFETCH(QString, warning);

    MainWindow window;
    auto* button = window.findChild<QToolBar*>("toolbarQuit")->findChild<QToolButton*>("tbRegionalPref");
    // Read before the project's state is touched, to show that the warning is appended to the
    // action's own tooltip.
    const QString before = button->toolTip();
    MyParamGlobal& global = window.getObxManager()->getParamGlobal();
    // The casts wrap the column value into a signed byte: 255 becomes -1, the unanswered state
    // tested at the end, while 0 and 1 stay as they are.
    global.setCloudAllowed(qint8(quint8(cloud)));
    if (altered)
        global.setUIDArray(QByteArray::fromHex("0102030405"));
    window.warningRegionalPref();
    QCOMPARE(button->styleSheet(), style);
    // The tooltip follows the state: without a warning it is the action's own.
    QVERIFY(before.startsWith("Set regional preferences (F7)"));
    QCOMPARE(button->toolTip(), "Set regional preferences (F7)" + warning);

    // The cloud question answered in the regional preferences: the colour and
    // the warning both go.
    TestUserQuestion answers;
    answers.install();
    MyParamGlobal* answered = &global;
    // The driver stands in for the user: it changes the project as the form would and returns
    // Accepted. Restoring the original identity removes the second cause of a warning as well.
    answers.setDriver(QStringLiteral("MyRegionalSettingsForm"), [answered](QObject*) {
        answered->setCloudAllowed(1);
        answered->setUIDArray(answered->getOriginalUIDArray());
        return int(QDialog::Accepted);
    });
    // warningRegionalPref() is not called here, so the checks below also prove that the action
    // itself refreshes the button once the dialog is accepted.
    window.findChild<QAction*>("actionRegionalPref")->trigger();
    QCOMPARE(answers.dialogsRun, QStringList{"MyRegionalSettingsForm"});
    QCOMPARE(button->styleSheet(), QString());
    QCOMPARE(button->toolTip(), QString("Set regional preferences (F7)"));

    // A new project clears the colour.
    window.findChild<QAction*>("actionNew")->trigger();
    // The project is fetched anew, since the action may have replaced the one global refers to.
    // The expectation follows its cloud state: at -1 the button must be coloured, with any other
    // value it must not.
    QCOMPARE(button->styleSheet().isEmpty(), window.getObxManager()->getParamGlobalConst().getCloudAllowed() != -1);
}

void TestMainToolBar::errorReport_data()
{
    QTest::addColumn<int>("entries");

    QTest::newRow("no entries") << 0;
    QTest::newRow("two entries") << 2;
}

void TestMainToolBar::errorReport()
{
    QFETCH(int, entries);

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    // A reference into the window's project, so entries added here are the ones the action
    // reports.
    myObxConversionInfo& report = window.getObxManager()->getConversionInfoRef();
    for (int i = 0; i < entries; ++i)
        report.addError(myObxConversionInfo::ErrLink, myObxConversionInfo::LevelError, QStringLiteral("link %1").arg(i),
                        QByteArray(), 0, false);
    // Leaves only the report's own box to be counted, whatever was asked while the window was
    // built.
    answers.asked.clear();
    window.findChild<QAction*>("actionError_report")->trigger();

    QCOMPARE(answers.asked.size(), 1);
    const MyUserQuestion::Question& box = answers.asked.first();
    QCOMPARE(box.buttons, MyUserQuestion::Buttons(MyUserQuestion::Ok));
    if (entries == 0) {
        QCOMPARE(box.icon, MyUserQuestion::IconInformation);
        QCOMPARE(box.text, QString("No errors found in the OBX file"));
        return;
    }
    QCOMPARE(box.icon, MyUserQuestion::IconWarning);
    QCOMPARE(box.text, QString("Warnings while opening the OBX file!"));
    QCOMPARE(box.informativeText, QString("Please check your configuration!"));
    // Each entry becomes one line, "* " plus its text and a line break, in the order added:
    // entries 0 and 1 give "link 0" and then "link 1".
    QCOMPARE(box.detailedText, QString("* link 0\n* link 1\n"));
}

void TestMainToolBar::logsAreNotAvailable_data()
{
    QTest::addColumn<QString>("action");

    QTest::newRow("temperature") << "actionTemplog";
    QTest::newRow("simulation") << "actionSimulationlog";
}

void TestMainToolBar::logsAreNotAvailable()
{
    QFETCH(QString, action);

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    answers.asked.clear();
    window.findChild<QAction*>(action)->trigger();
    // Exactly one box is expected, so an action that stayed silent or asked a second question
    // would fail here.
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(answers.asked.first().title, QString("Error"));
    QCOMPARE(answers.asked.first().text, QString("Function not yet available !"));
}

// Q_OBJECT is used in a .cpp file, so the moc file has to be included below for the meta-object of
// the class to be defined.
AMBERVAULT_TEST_WIDGETS(TestMainToolBar)
#include "tst_maintoolbar.moc"
