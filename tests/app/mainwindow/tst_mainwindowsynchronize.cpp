#include "app/lcd/tasksloadprogressdialog.h"
#include "app/mainwindow/mainwindow.h"
#include "core/foundation/qinisettings.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/obxdbkeys.h"
#include "core/images/tasksmanagerthread.h"
#include "core/images/userimagessynchronizer.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The start-up checks of the images as the main window runs them: the tasks'
// progress dialog, and the question when the user images differ.
class TstMainWindowSynchronize : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void questionGivesTheChosenAction_data();
    void questionGivesTheChosenAction();
    void cleanRunLogsEveryTask();
    void differentUserImagesAskAndUpdate();

private:
    // Runs the progress dialog for real and keeps what it showed.
    void driveProgress();

    std::unique_ptr<ImagesDbFixture> m_db;
    std::unique_ptr<TestUserQuestion> m_answers;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_log;
    QString m_count;
    QString m_taskName;
    int m_progress = -1;
    QString m_boxText;
    QString m_clicked;
};

void TstMainWindowSynchronize::init()
{
    TasksManagerThread::setEndPauseMs(0);
    m_db = std::make_unique<ImagesDbFixture>();
    m_db->connectWithDefaultRows();
    ObxDbConnector::getInstance()->close();
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_window = std::make_unique<MainWindow>();
    m_answers->asked.clear();
    m_answers->dialogsRun.clear();
    m_log.clear();
    m_boxText.clear();
    m_clicked.clear();
    driveProgress();
}

void TstMainWindowSynchronize::cleanup()
{
    m_window.reset();
    m_answers.reset();
    m_db.reset();
    TasksManagerThread::setEndPauseMs(500);
}

void TstMainWindowSynchronize::driveProgress()
{
    m_answers->setDriver(QStringLiteral("TasksLoadProgressDialog"), [this](QObject* object) {
        auto* dialog = qobject_cast<TasksLoadProgressDialog*>(object);
        if (!dialog)
            return 0;
        // Escape while the tasks run is refused.
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        const int result = dialog->exec();
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("listOutputDetails"));
        for (int row = 0; row < list->count(); ++row)
            m_log << list->item(row)->text();
        m_count = dialog->findChild<QLabel*>(QStringLiteral("lblTasksCount"))->text();
        m_taskName = dialog->findChild<QLabel*>(QStringLiteral("lblTaskName"))->text();
        m_progress = dialog->findChild<QProgressBar*>(QStringLiteral("progressBar"))->value();
        return result;
    });
}

void TstMainWindowSynchronize::questionGivesTheChosenAction_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("action");
    QTest::newRow("local files") << "buttonUpdateLocalFiles" << 8;
    QTest::newRow("database") << "buttonUpdateDatabase" << 2;
    QTest::newRow("leave as is") << "buttonLeaveAsIs" << 0;
    QTest::newRow("no choice") << "" << 0;
}

void TstMainWindowSynchronize::questionGivesTheChosenAction()
{
    QFETCH(QString, button);
    QFETCH(int, action);
    m_answers->setDriver(QStringLiteral("userImagesSynchronizationBox"), [&](QObject* object) {
        auto* box = qobject_cast<QMessageBox*>(object);
        m_boxText = box->windowTitle() + QLatin1Char('|') + box->text();
        QStringList texts;
        for (QAbstractButton* each : box->buttons())
            texts << each->text();
        texts.sort();
        m_clicked = texts.join(QLatin1Char(','));
        if (!button.isEmpty())
            box->findChild<QPushButton*>(button)->click();
        return 0;
    });
    QSignalSpy done(m_window.get(), &MainWindow::onUserImagesSynchronizerActionDone);
    m_window->handleUserImagesSynchronizerAction(QStringLiteral("They differ."));
    QCOMPARE(m_boxText, QStringLiteral("Synchronization error|They differ.\n\nWhat do you want to do ?"));
    QCOMPARE(m_clicked, QStringLiteral("Leave as is,Update database,Update local files"));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toInt(), action);
}

void TstMainWindowSynchronize::cleanRunLogsEveryTask()
{
    m_window->synchronize();
    QCOMPARE(m_answers->dialogsRun, QStringList{QStringLiteral("TasksLoadProgressDialog")});
    const QString line = QStringLiteral("===========================");
    QCOMPARE(m_log, (QStringList{"Initializing...", "1/3 Starting the new task...", "1/3 Executing the task...",
                                 "Closing the task...", line, "2/3 Starting the new task...",
                                 "2/3 Executing the task...", "Closing the task...", line,
                                 "3/3 Starting the new task...", "3/3 Executing the task...",
                                 "Closing the task...", line, "OK. Everything is alright."}));
    QCOMPARE(m_count, QStringLiteral("3/3"));
    QCOMPARE(m_taskName, QStringLiteral("Done"));
    QCOMPARE(m_progress, 99);
    // No error box (the window's own port search may tell something else).
    for (const MyUserQuestion::Question& question : m_answers->asked)
        QVERIFY2(question.title != QStringLiteral("Error"), qPrintable(question.text));
    QVERIFY(!m_answers->dialogsRun.contains(QStringLiteral("userImagesSynchronizationBox")));
}

void TstMainWindowSynchronize::differentUserImagesAskAndUpdate()
{
    QVERIFY(QIniSettings::getUserImagesPath().startsWith(m_db->root()));
    m_db->writeImage(QDir(m_db->root()).relativeFilePath(QIniSettings::getUserImagesPath() + "extra.png"), 5,
                     Qt::green);
    m_answers->setDriver(QStringLiteral("userImagesSynchronizationBox"), [&](QObject* object) {
        auto* box = qobject_cast<QMessageBox*>(object);
        m_boxText = box->text();
        box->findChild<QPushButton*>(QStringLiteral("buttonUpdateDatabase"))->click();
        return 0;
    });
    m_window->synchronize();
    QVERIFY(m_boxText.startsWith(QStringLiteral("The count of user images in '%1'")
                                     .arg(QIniSettings::getUserImagesPath())));
    QCOMPARE(m_log.last(), QStringLiteral("OK. Everything is alright."));
    ObxDbImagesManager images;
    QCOMPARE(images.selectUserImagesCount(), 1);
}

AMBERVAULT_TEST_WIDGETS(TstMainWindowSynchronize)
#include "tst_mainwindowsynchronize.moc"
