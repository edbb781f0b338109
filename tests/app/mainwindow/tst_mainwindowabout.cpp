/*
 * Checks which dialogs the window opens at start-up and from its About and version actions, and
 * what typing special words into the About box changes. TestUserQuestion takes over the dialogs: a
 * driver registered under a dialog's object name operates it, and dialogsRun records the order in
 * which they ran. Drivers must therefore be set before the call that opens the dialog. Start-up
 * cases go through startedWindow(), while the others build a bare window and trigger an action. As
 * the settings live in a temporary directory per test, a case that needs a "later" start first
 * runs one itself.
 */
#include "app/mainwindow/mainwindow.h"
#include "core/foundation/qinisettings.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace MainWindowAboutTest {

// Records the tab each About box opens on, types the given text into it as
// a user would, and closes it with its Ok button.
TestUserQuestion::Driver aboutDriver(QStringList& tabs, const QString& typed = QString())
{
    // The list is captured by reference, so it must outlive every dialog the driver handles; the
    // typed text is copied.
    return [&tabs, typed](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        tabs << dialog->findChild<QTabWidget*>("tabWidget")->currentWidget()->objectName();
        // Showing the dialog lets Qt assign the focus. If no child has it, the keys go to the
        // dialog itself.
        dialog->show();
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        // The "#" is sent in each case, so a driver without a word still presses one key.
        QTest::keyClicks(target, QStringLiteral("#") + typed);
        // The click closes the dialog synchronously, so the result read next is already final.
        dialog->findChild<QDialogButtonBox*>("btnBox")->button(QDialogButtonBox::Ok)->click();
        return dialog->result();
    };
}

QAction* action(MainWindow& window, const char* name)
{
    // Gives null for an unknown name, and the callers use the result unchecked, so names must
    // match the form.
    return window.findChild<QAction*>(name);
}

bool debugMenuShown(MainWindow& window)
{
    // Asks the menu's action, because QMenu::isVisible() only tells whether the menu is popped
    // open at the moment.
    return window.findChild<QMenu*>("menuDebug")->menuAction()->isVisible();
}

// A window as the program starts it: shown, then the boxes of the start.
std::unique_ptr<MainWindow> startedWindow()
{
    auto window = std::make_unique<MainWindow>(nullptr, MainWindow::Start::Program);
    window->show();
    window->finishStartup();
    return window;
}

} // namespace MainWindowAboutTest

class TestMainWindowAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstStartShowsGplThenBetatest();
    void laterStartsShowOnlyBetatest();
    void wordsInTheStartBoxChangeNothing();
    void debugWordShowsDebugMenu();
    void fairShowWordMarksProjectAndHouse();
    void multiMasterWordChecksAndTriggers();
    void aboutOpensOnInfoOnceGplShown();
    void tableOfVersions();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    // New for each test, so drivers and recorded dialogs do not carry over to the next one.
    std::unique_ptr<TestUserQuestion> m_answers;
};

void TestMainWindowAbout::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
}

void TestMainWindowAbout::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

void TestMainWindowAbout::cleanup()
{
    // Undoes init() in reverse order: dialogs first, then the roots, then the directory.
    m_answers.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestMainWindowAbout::firstStartShowsGplThenBetatest()
{
    QStringList tabs;
    m_answers->setDriver("myAboutForm", MainWindowAboutTest::aboutDriver(tabs));
    // Guards the starting point: with the flag already set, the GPL box would not be expected.
    QVERIFY(!QIniSettings().getDontShow(QIniSettings::GplShown));
    const auto started = MainWindowAboutTest::startedWindow();
    MainWindow& window = *started;
    // The list fixes the order as well as the number: the progress dialog, then the About box
    // twice.
    QCOMPARE(m_answers->dialogsRun, QStringList({"TasksLoadProgressDialog", "myAboutForm", "myAboutForm"}));
    QCOMPARE(tabs, QStringList({"tabGpl", "tabBetatest"}));
    // Read through a new settings object, so the flag must have been stored and not just held by
    // the window.
    QVERIFY(QIniSettings().getDontShow(QIniSettings::GplShown));
    QVERIFY(!MainWindowAboutTest::debugMenuShown(window));
    QVERIFY(!MainWindowAboutTest::action(window, "actionAssignSerial")->isVisible());
    QVERIFY(MainWindowAboutTest::action(window, "actionAbout")->isVisible());
    QVERIFY(MainWindowAboutTest::action(window, "actionTableOfVersions")->isVisible());
}

void TestMainWindowAbout::laterStartsShowOnlyBetatest()
{
    // This start only gets the GPL box out of the way. The returned window is destroyed at the end
    // of the statement.
    MainWindowAboutTest::startedWindow();
    // Drops what the first start recorded, so the comparison covers the second start alone.
    m_answers->dialogsRun.clear();
    QStringList tabs;
    m_answers->setDriver("myAboutForm", MainWindowAboutTest::aboutDriver(tabs));
    MainWindowAboutTest::startedWindow();
    QCOMPARE(m_answers->dialogsRun, QStringList({"TasksLoadProgressDialog", "myAboutForm"}));
    QCOMPARE(tabs, QStringList({"tabBetatest"}));
}

void TestMainWindowAbout::wordsInTheStartBoxChangeNothing()
{
    MainWindowAboutTest::startedWindow();
    QStringList tabs;
    // The three words that the following tests use one at a time, run together: "kompasy",
    // "fendrako" and "plenaxjvrus". Typed in the start box, none of them may have its effect.
    m_answers->setDriver("myAboutForm", MainWindowAboutTest::aboutDriver(tabs, "kompasyfendrakoplenaxjvrus"));
    const auto started = MainWindowAboutTest::startedWindow();
    MainWindow& window = *started;
    QCOMPARE(tabs, QStringList({"tabBetatest"}));
    const MyParamGlobal& global = window.getObxManager()->getParamGlobalConst();
    QVERIFY(!global.getDebugUiMode());
    QVERIFY(!global.getFairshowMode());
    QVERIFY(!window.getObxManager()->isModified());
    QVERIFY(!MainWindowAboutTest::debugMenuShown(window));
    QVERIFY(!MainWindowAboutTest::action(window, "actionAssignSerial")->isVisible());
    QVERIFY(!MainWindowAboutTest::action(window, "actionMulti_Master")->isChecked());
}

void TestMainWindowAbout::debugWordShowsDebugMenu()
{
    MainWindow window;
    QStringList tabs;
    m_answers->setDriver("myAboutForm", MainWindowAboutTest::aboutDriver(tabs, "KompaSy"));
    // The box runs inside trigger(), and the driver closes it there, so the effects can be checked
    // as soon as the call returns.
    MainWindowAboutTest::action(window, "actionAbout")->trigger();
    QVERIFY(MainWindowAboutTest::debugMenuShown(window));
    // The entry has no dialog to open: it stays hidden with the debug menu.
    QVERIFY(!MainWindowAboutTest::action(window, "actionAssignSerial")->isVisible());
    QVERIFY(window.getObxManager()->getParamGlobalConst().getDebugUiMode());
    // The debug switch is not a change of the project.
    QVERIFY(!window.getObxManager()->isModified());

    // The box opens with the project's flag: the word switches it off again.
    MainWindowAboutTest::action(window, "actionAbout")->trigger();
    QVERIFY(!MainWindowAboutTest::debugMenuShown(window));
    QVERIFY(!MainWindowAboutTest::action(window, "actionAssignSerial")->isVisible());
    // The same driver typed the same word, so the flag acts as a toggle: on after the first box,
    // off after the second.
    QVERIFY(!window.getObxManager()->getParamGlobalConst().getDebugUiMode());
}

void TestMainWindowAbout::fairShowWordMarksProjectAndHouse()
{
    MainWindow window;
    // Makes sure that the flag found below comes from the word and not from building the window.
    QVERIFY(!window.getObxManager()->isModified());
    QStringList tabs;
    m_answers->setDriver("myAboutForm", MainWindowAboutTest::aboutDriver(tabs, "fendrako"));
    MainWindowAboutTest::action(window, "actionAbout")->trigger();
    QVERIFY(window.getObxManager()->getParamGlobalConst().getFairshowMode());
    // Unlike the debug word, this one counts as a change of the project.
    QVERIFY(window.getObxManager()->isModified());
    auto* tree = window.findChild<MyTreeWidget*>(QStringLiteral("roomTree"));
    QTreeWidgetItem* house = tree->topLevelItem(0);
    QVERIFY(house);
    // QIcon has no equality operator, so both icons are rendered at the same size and compared
    // pixel by pixel.
    QCOMPARE(house->icon(0).pixmap(16).toImage(),
             QIcon(QStringLiteral(":/PrgIcons/FairshowIco")).pixmap(16).toImage());
}

void TestMainWindowAbout::multiMasterWordChecksAndTriggers()
{
    MainWindow window;
    QAction* multiMaster = MainWindowAboutTest::action(window, "actionMulti_Master");
    QVERIFY(!multiMaster->isChecked());
    // The spy listens to triggered, which setChecked() does not emit. A count of one therefore
    // proves that the action was really triggered, not merely ticked.
    QSignalSpy triggered(multiMaster, &QAction::triggered);
    QStringList tabs;
    m_answers->setDriver("myAboutForm", MainWindowAboutTest::aboutDriver(tabs, "plenaxjvrus"));
    MainWindowAboutTest::action(window, "actionAbout")->trigger();
    QCOMPARE(triggered.count(), 1);
    QVERIFY(multiMaster->isChecked());
}

void TestMainWindowAbout::aboutOpensOnInfoOnceGplShown()
{
    const auto started = MainWindowAboutTest::startedWindow();
    MainWindow& window = *started;
    QStringList tabs;
    // Set after start-up, so the list holds only the tab of the box opened from the menu.
    m_answers->setDriver("myAboutForm", MainWindowAboutTest::aboutDriver(tabs));
    MainWindowAboutTest::action(window, "actionAbout")->trigger();
    QCOMPARE(tabs, QStringList({"tabInfo"}));
    // The driver still typed its "#", and that alone must not mark the project as changed.
    QVERIFY(!window.getObxManager()->isModified());
}

void TestMainWindowAbout::tableOfVersions()
{
    MainWindow window;
    // Stays -1 if the driver never runs, which keeps an unopened dialog apart from an empty table.
    int rows = -1;
    m_answers->setDriver("MyVersionSummaryForm", [&rows](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        // Counted while the dialog is still open, before the Close click below.
        rows = dialog->findChild<QTableView*>("tvVersions")->model()->rowCount();
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Close)->click();
        return dialog->result();
    });
    MainWindowAboutTest::action(window, "actionTableOfVersions")->trigger();
    QCOMPARE(rows, 120);
    // The row count can only match if the driver ran, so the list is not empty when last() is
    // called.
    QCOMPARE(m_answers->dialogsRun.last(), QStringLiteral("MyVersionSummaryForm"));
}

AMBERVAULT_TEST_WIDGETS(TestMainWindowAbout)
#include "tst_mainwindowabout.moc"
