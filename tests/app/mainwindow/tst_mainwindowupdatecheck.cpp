/*
 * Tests the two ways the main window brings up its update dialog, the menu action and the delayed
 * check after start, against a test server that serves a version document. A test first registers
 * a driver through driveUpdater; the driver runs once the dialog is shown and appends what it saw
 * to three lists, which the test compares afterwards. init gives every data row fresh settings
 * folders, answers and server and empties the lists, so nothing stored by one row reaches the
 * next.
 */
#include "app/mainwindow/mainwindow.h"
#include "core/foundation/qinisettings.h"

#include "support/testmain.h"
#include "support/testupdatecheck.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

class TestMainWindowUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuActionAsksAndStoresTheBox_data();
    void menuActionAsksAndStoresTheBox();
    void startupCheckFollowsTheSetting_data();
    void startupCheckFollowsTheSetting();

private:
    // Runs each update dialog: records the box as shown, clicks it when
    // toggle is set, and whether the dialog stayed open for Ok.
    void driveUpdater(bool toggle);

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestUserQuestion> m_answers;
    std::unique_ptr<TestUpdateServer> m_server;
    QList<bool> m_boxShown;
    QList<bool> m_stayedOpen;
    QStringList m_notifications;
};

void TestMainWindowUpdateCheck::init()
{
    // The roots are redirected before a window or settings object exists, so what the tests store
    // lands in the temporary folder.
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_server = std::make_unique<TestUpdateServer>();
    // The running version: the dialog in automatic mode closes by itself.
    m_server->serveDocument("21.12.0");
    m_boxShown.clear();
    m_stayedOpen.clear();
    m_notifications.clear();
}

void TestMainWindowUpdateCheck::cleanup()
{
    // The delay is static and outlives the window, so a row that shortened it has to put it back.
    // The temporary folder goes last, after the roots stop pointing into it.
    MainWindow::setUpdateCheckDelayMs(1000);
    m_server.reset();
    m_answers.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestMainWindowUpdateCheck::driveUpdater(bool toggle)
{
    // toggle is captured by value because the driver runs after this method has returned.
    m_answers->setDriver("MyUpdaterWindow", [this, toggle](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        auto* box = dialog->findChild<QCheckBox*>("checkBox");
        auto* notification = dialog->findChild<QLabel*>("labelNotification");
        // Read before the dialog is run, since the callback below may click the box.
        m_boxShown << box->isChecked();
        m_stayedOpen << runUpdaterDialog(
            *dialog, [notification]() { return !notification->text().isEmpty(); },
            [&]() {
                m_notifications << notification->text();
                if (toggle)
                    box->click();
            },
            // A bound for a loaded machine; the dialog is answered once it is ready.
            30000);
        return dialog->result();
    });
}

void TestMainWindowUpdateCheck::menuActionAsksAndStoresTheBox_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("toggle");
    QTest::newRow("off, ticked") << false << true;
    QTest::newRow("on, unticked") << true << true;
    QTest::newRow("on, left") << true << false;
}

void TestMainWindowUpdateCheck::menuActionAsksAndStoresTheBox()
{
    QFETCH(bool, stored);
    QFETCH(bool, toggle);
    MainWindow window;
    // Stored before the action is triggered, as the dialog's box is expected to show this value.
    window.getSettings().setCheckNewVersion(stored);
    driveUpdater(toggle);
    QAction* action = window.findChild<QAction*>("actionCheck_for_new_version");
    QVERIFY(action->isVisible());
    action->trigger();
    QCOMPARE(m_answers->dialogsRun.count("MyUpdaterWindow"), 1);
    QCOMPARE(m_boxShown, QList<bool>{stored});
    // Manual: the latest version is shown, not closed.
    QCOMPARE(m_stayedOpen, QList<bool>{true});
    QCOMPARE(m_notifications, QStringList{"You are running the latest version."});
    // Inequality of the two flags gives the expected setting: on and toggled gives off, off and
    // toggled gives on, on and left stays on.
    QCOMPARE(QIniSettings().getCheckNewVersion(), stored != toggle);
    QVERIFY(window.findChildren<QDialog*>("MyUpdaterWindow").isEmpty());
}

void TestMainWindowUpdateCheck::startupCheckFollowsTheSetting_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestMainWindowUpdateCheck::startupCheckFollowsTheSetting()
{
    QFETCH(bool, enabled);
    // Setting, delay and driver are all in place before the window is built, because the window
    // starts this check without further action from the test.
    QIniSettings().setCheckNewVersion(enabled);
    MainWindow::setUpdateCheckDelayMs(20);
    driveUpdater(false);
    MainWindow window;
    // The check runs once its delay passed, however late a loaded machine runs it.
    if (enabled)
        QTRY_COMPARE_WITH_TIMEOUT(m_answers->dialogsRun.count("MyUpdaterWindow"), 1, 30000);
    else
        QTest::qWait(200);
    // For the disabled row this is the real check: the 200 ms waited are ten times the delay of 20
    // ms, and still no dialog ran.
    QCOMPARE(m_answers->dialogsRun.count("MyUpdaterWindow"), enabled ? 1 : 0);
    if (enabled) {
        QCOMPARE(m_boxShown, QList<bool>{true});
        // Automatic: no newer version, so the dialog closed by itself.
        QCOMPARE(m_stayedOpen, QList<bool>{false});
        QVERIFY(QIniSettings().getCheckNewVersion());
        QVERIFY(window.findChildren<QDialog*>("MyUpdaterWindow").isEmpty());
    }
}

AMBERVAULT_TEST_WIDGETS(TestMainWindowUpdateCheck)
#include "tst_mainwindowupdatecheck.moc"
