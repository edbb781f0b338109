#include "app/lcd/imagesdbmanagerdialog.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbimagesmanager.h"
#include "support/testfailingdisk.h"
#include "support/testfileuser.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

class TstImagesDbManagerDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheEmptyBrowser();
    void generatesTheDefaultDatabase();
    void regeneratesAsideAndKeepsTheOldFile();
    void failedGenerationLeavesTheFile_data();
    void failedGenerationLeavesTheFile();
    void regenerationKeepsWhatTheFileSystemSays_data();
    void regenerationKeepsWhatTheFileSystemSays();
    void okAndCancelCloseIt_data();
    void okAndCancelCloseIt();

private:
    std::unique_ptr<ImagesDbFixture> m_db;
    std::unique_ptr<TestUserQuestion> m_answers;
};

void TstImagesDbManagerDialog::init()
{
    m_db = std::make_unique<ImagesDbFixture>();
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

// Takes the two down in the reverse order of init, so the fixture outlives the message box
// replacement.
void TstImagesDbManagerDialog::cleanup()
{
    m_answers.reset();
    m_db.reset();
}

void TstImagesDbManagerDialog::showsTheEmptyBrowser()
{
    ImagesDbManagerDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Image manager - Database content visualizer"));
    QCOMPARE(dialog.minimumSize(), QSize(800, 600));
    auto* tabs = dialog.findChild<QTabWidget*>("tabWidget");
    QVERIFY(tabs);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("All"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Modified"));
    // Both tables stay without a model until there is something to browse.
    for (const char* name : {"tableView", "tableView_2"})
        QVERIFY(!dialog.findChild<QTableView*>(name)->model());
    QVERIFY(!dialog.findChild<QLineEdit*>("lineEdit")->isEnabled());
    QVERIFY(!dialog.findChild<QLineEdit*>("lineEdit_5")->isEnabled());
    QCOMPARE(dialog.findChild<QGroupBox*>("groupBox_2")->title(), QStringLiteral("Image options"));
}

void TstImagesDbManagerDialog::generatesTheDefaultDatabase()
{
    // The fixture does not create the file, so its existence later proves that the button made it.
    QVERIFY(!QFile::exists(m_db->dbPath()));
    ImagesDbManagerDialog dialog;
    dialog.show();
    // The box is answered during the click, so the answer must be queued before it.
    m_answers->addAnswer(MyUserQuestion::Ok);
    auto* button = dialog.findChild<QPushButton*>("pushButton");
    QCOMPARE(button->text(), QStringLiteral("Generate database"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(QFile::exists(m_db->dbPath()));
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.at(0).icon, MyUserQuestion::IconInformation);
    QCOMPARE(m_answers->asked.at(0).title, QStringLiteral("DB3 file successfully generated"));
    QCOMPARE(m_answers->asked.at(0).text,
             QStringLiteral("The database file has been generated with success at %1.").arg(m_db->dbPath()));
    // The dialog must be usable again once the work is done.
    QVERIFY(dialog.isEnabled());
    // The categories are there, and the shared connection is open again.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM categories"), 8);
    QCOMPARE(ObxDbConnector::getInstance()->getDbFileLocation(), m_db->dbPath());
}

// Over a database in use: the new one is built beside it and swapped in; the
// old file is kept and named in the box.
void TstImagesDbManagerDialog::regeneratesAsideAndKeepsTheOldFile()
{
    m_db->connectWithDefaultRows();
    // The image named Old marks the previous database: it must be in the old file and absent from
    // the new one.
    QVERIFY(ObxDbImagesManager().insertImageVOKEN(m_db->writeImage("pick/old.png", 8), "Old", CATEGORY_USER_IMAGES));
    // Confirms the marker first, as the count of 0 at the end would otherwise prove nothing.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images WHERE imageDisplayName = 'Old'"), 1);
    ImagesDbManagerDialog dialog;
    m_answers->addAnswer(MyUserQuestion::Ok);
    QTest::mouseClick(dialog.findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.at(0).title, QStringLiteral("DB3 file successfully generated"));
    // The single arg() fills both places of %1, so the text names the path and the same path with
    // ".bak".
    QCOMPARE(m_answers->asked.at(0).text,
             QStringLiteral("The database file has been generated with success at %1.\nThe previous file is kept at "
                            "%1.bak.")
                 .arg(m_db->dbPath()));
    QCOMPARE(ObxDbConnector::getInstance()->getDbFileLocation(), m_db->dbPath());
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM categories"), 8);
    // The query runs on the shared connection, so 0 rows also shows that it now reads the new file
    // and not the one set aside.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images WHERE imageDisplayName = 'Old'"), 0);
    QVERIFY(QFile::exists(m_db->dbPath() + ".bak"));
    // The working file has been renamed into place and must not stay behind.
    QVERIFY(!QFile::exists(m_db->dbPath() + ".new"));
}

// The file beside cannot be made: the one in use stays as it was, and the box says so.
void TstImagesDbManagerDialog::failedGenerationLeavesTheFile_data()
{
    // True lets the sync to disk fail. False blocks the name of the new file with a folder.
    QTest::addColumn<bool>("unsynced");
    QTest::newRow("a folder where the new file goes") << false;
    QTest::newRow("the disk does not take the new file") << true;
}

void TstImagesDbManagerDialog::failedGenerationLeavesTheFile()
{
    QFETCH(bool, unsynced);
    m_db->connectWithDefaultRows();
    // The connection is closed while the bytes are read and then reopened, so that the dialog
    // still finds a database in use.
    ObxDbConnector::getInstance()->close();
    QFile file(m_db->dbPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    ObxDbConnector::getInstance()->connect(m_db->dbPath());
    // A folder with the name of the new file makes it impossible to create a file there.
    if (!unsynced)
        QVERIFY(QDir().mkpath(m_db->dbPath() + ".new"));
    ImagesDbManagerDialog dialog;
    m_answers->addAnswer(MyUserQuestion::Ok);
    {
        // The failure is limited to this block, so the checks and queries after it work on a
        // normal disk. With None nothing fails here, and the folder made above is the obstacle.
        TestFailingDisk disk(unsynced ? TestFailingDisk::Sync : TestFailingDisk::None, EIO);
        QTest::mouseClick(dialog.findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    }
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.at(0).icon, MyUserQuestion::IconWarning);
    QCOMPARE(m_answers->asked.at(0).title, QStringLiteral("DB3 file not generated"));
    QVERIFY(m_answers->asked.at(0).text.startsWith(
        QStringLiteral("The database file at %1 was left as it was:").arg(m_db->dbPath())));
    // The reason is compared in full only for the sync failure, where EIO gives a known text. For
    // the folder only the first part of the message is checked.
    if (unsynced)
        QVERIFY2(m_answers->asked.at(0).text.endsWith(
                     QStringLiteral("The new database file could not be written: Input/output error")),
                 qPrintable(m_answers->asked.at(0).text));
    QCOMPARE(ObxDbConnector::getInstance()->getDbFileLocation(), m_db->dbPath());
    // The old database must still answer queries, not merely exist.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM categories"), 8);
    // Closed again for the same reason as before, so that the bytes compared are those of the file
    // at rest.
    ObxDbConnector::getInstance()->close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    ObxDbConnector::getInstance()->connect(m_db->dbPath());
}

void TstImagesDbManagerDialog::regenerationKeepsWhatTheFileSystemSays_data()
{
    // An empty refusal means that the regeneration must succeed; otherwise it is the system's
    // reason expected in the box. The modes are octal, so 0444 lets nobody write and 0640 lets the
    // owner write.
    QTest::addColumn<bool>("userSaves");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("the user's read-only database") << true << 0444 << "Permission denied";
    QTest::newRow("the user's own database") << true << 0640 << QString();
    QTest::newRow("root regenerates the user's database") << false << 0600 << QString();
}

// A database the user may not write stays as it is; a regenerated one keeps
// its owner, group and mode.
void TstImagesDbManagerDialog::regenerationKeepsWhatTheFileSystemSays()
{
    QFETCH(bool, userSaves);
    QFETCH(int, mode);
    QFETCH(QString, refusal);
    // Changing a file's owner is reserved for root, so the test is skipped for other users.
    if (!TestFileUser::isRoot())
        QSKIP("Giving a file to another user needs root");
    m_db->connectWithDefaultRows();
    const QString path = m_db->dbPath();
    // The user reaches the folder.
    const QString root = QDir(m_db->root()).absolutePath();
    // The loop below climbs from the database's folder and ends once it leaves this root, so the
    // path has to lie inside it.
    QVERIFY(path.startsWith(root + '/'));
    // Sets each folder up to and including the root to 0755, which lets other users pass through
    // it. Without this the user could be refused because of a folder and not because of the file's
    // own mode.
    for (QDir folder = QFileInfo(path).absoluteDir(); folder.absolutePath().startsWith(root); folder.cdUp())
        QCOMPARE(::chmod(QFile::encodeName(folder.absolutePath()).constData(), 0755), 0);
    QVERIFY(TestFileUser::giveTo(path));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    // Taken after the owner and mode are set, as the reference for the inode check below.
    const struct stat before = TestFileUser::statOf(path);
    ImagesDbManagerDialog dialog;
    m_answers->addAnswer(MyUserQuestion::Ok);
    {
        // Lives only for the click, and only in the rows where the user saves. The checks after
        // the block run without it.
        std::unique_ptr<TestFileUser> user;
        if (userSaves)
            user = std::make_unique<TestFileUser>();
        QTest::mouseClick(dialog.findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    }
    QCOMPARE(m_answers->asked.size(), 1);
    const struct stat after = TestFileUser::statOf(path);
    if (refusal.isEmpty()) {
        QCOMPARE(m_answers->asked.at(0).title, QStringLiteral("DB3 file successfully generated"));
        // A new inode shows that the file was replaced and not rewritten in place. The old file
        // lives on as the backup, so its number cannot have been given out again.
        QVERIFY(after.st_ino != before.st_ino);
    } else {
        QCOMPARE(m_answers->asked.at(0).text,
                 QStringLiteral("The database file at %1 was left as it was:\nThe database file cannot be replaced: %2")
                     .arg(path, refusal));
        // The same inode and no backup show that the refused run did not move the file.
        QCOMPARE(after.st_ino, before.st_ino);
        QVERIFY(!QFile::exists(path + ".bak"));
    }
    // Owner, group and mode must match in both outcomes: untouched after a refusal, carried over
    // to the new file after a success.
    QCOMPARE(after.st_uid, TestFileUser::Nobody);
    QCOMPARE(after.st_gid, TestFileUser::NoGroup);
    // The mask drops the file type bits: a regular file with 0100640 gives 0640.
    QCOMPARE(int(after.st_mode & 07777), mode);
    QCOMPARE(ObxDbConnector::getInstance()->getDbFileLocation(), path);
}

void TstImagesDbManagerDialog::okAndCancelCloseIt_data()
{
    // The buttons and results travel as int, which a test column can hold without registering a
    // type.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("ok") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
}

void TstImagesDbManagerDialog::okAndCancelCloseIt()
{
    QFETCH(int, button);
    QFETCH(int, result);
    ImagesDbManagerDialog dialog;
    dialog.show();
    auto* box = dialog.findChild<QDialogButtonBox*>("buttonBox");
    QTest::mouseClick(box->button(QDialogButtonBox::StandardButton(button)), Qt::LeftButton);
    QCOMPARE(dialog.result(), result);
    // Rejected is also the result a QDialog starts with, so for Cancel it is this check that
    // proves the dialog closed.
    QVERIFY(!dialog.isVisible());
}

AMBERVAULT_TEST_WIDGETS(TstImagesDbManagerDialog)
#include "tst_imagesdbmanagerdialog.moc"
