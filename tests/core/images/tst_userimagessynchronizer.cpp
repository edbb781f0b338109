/*
 * Sets a folder of user pictures against the rows of a database and checks what the synchronizer
 * asks and what each answer changes. Every test gets a new fixture, puts files in the folder,
 * enters some of them as rows and then creates a difference. Most runs stay on the test's own
 * thread, where a helper answers the task's question from inside its signal. The last test uses a
 * thread pool to show that the task really sleeps until another thread answers.
 */
#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/obxdbkeys.h"
#include "core/images/userimagessynchronizer.h"
#include "imagesdbfixture.h"
#include "support/testfailingdisk.h"
#include "support/testmain.h"

#include <QAtomicInt>
#include <QFile>
#include <QSignalSpy>
#include <QThreadPool>

namespace UserImagesSyncTest {

// Runs the task on this thread; an error is answered at once with action.
QStringList syncRun(UserImagesSynchronizer& task, int action)
{
    QStringList messages;
    // The direct connection calls the handler inside the emission, so the answer is already given
    // when the task goes on to wait for it. A queued call could not arrive, since this thread is
    // busy in run().
    const auto connection = QObject::connect(
        &task, &AbstractProgressTask::onTaskErrorTriggered, &task,
        [&](const QString& message) {
            messages << message;
            task.handleActionError(action);
        },
        Qt::DirectConnection);
    task.run();
    // The handler refers to locals of this function, so it must not outlive the call. It also lets
    // a test run the same task again without a second handler answering.
    QObject::disconnect(connection);
    return messages;
}

QStringList syncFolderNames()
{
    // QDir::Files leaves out subfolders, so the backup folder inside this one does not show up in
    // the list.
    return QDir(QIniSettings::getUserImagesPath()).entryList(QDir::Files, QDir::Name);
}

} // namespace UserImagesSyncTest

using namespace UserImagesSyncTest;

class TstUserImagesSynchronizer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sameImagesRaiseNothing();
    void countDifferenceUpdatesTheDatabase();
    void differentPictureUpdatesTheLocalFiles();
    void failingDiskWritesNoHalfPicture_data();
    void failingDiskWritesNoHalfPicture();
    void duplicateFilesAreACountDifference();
    void otherAnswerChangesNothing();
    void storedNamesStayInTheFolder();
    void replacedFilesGoToABackupFolder();
    void jpegWrittenBackAsStoredAndAgreesNextTime();
    void waitsOnItsThreadForTheAnswer();

private:
    // The fixture takes paths relative to its root, hence the conversion. The folder path ends
    // with a slash, so the name is simply appended.
    QString userImage(const QString& name, const QColor& colour, int size = 6)
    {
        return m_db->writeImage(QDir(m_db->root()).relativeFilePath(QIniSettings::getUserImagesPath() + name), size,
                                colour);
    }
    // Enters the file as a user would import it: the row is shown under the base name ("a" for
    // a.png) and needs the user category to be counted as a user image.
    quint32 enter(const QString& path)
    {
        const quint32 key = m_images.insertImage(path, QFileInfo(path).completeBaseName());
        m_images.insertCategoryForThisImage(key, CATEGORY_USER_IMAGES);
        return key;
    }
    int userRows() { return m_images.selectUserImagesCount(); }

    std::unique_ptr<ImagesDbFixture> m_db;
    ObxDbImagesManager m_images;
};

void TstUserImagesSynchronizer::init()
{
    m_db = std::make_unique<ImagesDbFixture>();
    m_db->connectWithDefaultRows();
    // The tests write, move and delete files in this folder, so it has to lie inside the fixture's
    // root and not in a real user's data.
    QVERIFY(QIniSettings::getUserImagesPath().startsWith(m_db->root()));
}

void TstUserImagesSynchronizer::cleanup()
{
    m_db.reset();
}

void TstUserImagesSynchronizer::sameImagesRaiseNothing()
{
    UserImagesSynchronizer task(QStringLiteral("User images synchronization"), 100);
    QCOMPARE(task.getName(), QStringLiteral("User images synchronization"));
    QCOMPARE(task.getWeight(), 100u);
    // An empty folder and a database without user images agree, so no question is asked.
    QCOMPARE(syncRun(task, 0), QStringList());

    enter(userImage("a.png", Qt::red));
    enter(userImage("b.bmp", Qt::blue));
    // A file that is no image counts on neither side.
    QFile text(QIniSettings::getUserImagesPath() + "notes.txt");
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("notes");
    text.close();
    QCOMPARE(task.getDirUserImagePaths().size(), 2);
    QCOMPARE(syncRun(task, 0), QStringList());
}

void TstUserImagesSynchronizer::countDifferenceUpdatesTheDatabase()
{
    // One row against two files, so the counts already differ and the pictures themselves need no
    // comparison.
    enter(userImage("a.png", Qt::red));
    userImage("b.png", Qt::green);
    UserImagesSynchronizer task(QStringLiteral("sync"), 100);
    const QStringList messages = syncRun(task, UserImagesSynchronizer::UpdateDatabase);
    QCOMPARE(messages,
             QStringList{QStringLiteral("The count of user images in '%1' is different from the count in database.")
                             .arg(QIniSettings::getUserImagesPath())});
    QCOMPARE(userRows(), 2);
    // Rows written by the update are shown under the full file name, unlike those made by enter().
    // No row called 'a' is left, so the existing picture was entered anew as well.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images WHERE imageDisplayName = 'b.png'"), 1);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images WHERE imageDisplayName = 'a'"), 0);
    // The two sides agree now.
    QCOMPARE(syncRun(task, 0), QStringList());
}

void TstUserImagesSynchronizer::differentPictureUpdatesTheLocalFiles()
{
    enter(userImage("a.png", Qt::red));
    enter(userImage("b.png", Qt::blue));
    const QString moved = m_db->root() + "/elsewhere/";
    // The helper for counting serves here to run an UPDATE. It points the rows at a folder other
    // than the user one, so that the checks below can tell that the directory was set again.
    ImagesDbFixture::count(QStringLiteral("UPDATE images SET imageDirectory = '%1'").arg(moved));
    // Same name and same count, but other pixels than the stored blue ones: only a comparison of
    // the contents can notice this.
    userImage("b.png", Qt::yellow);
    QFile text(QIniSettings::getUserImagesPath() + "notes.txt");
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("notes");
    text.close();
    UserImagesSynchronizer task(QStringLiteral("sync"), 100);
    QCOMPARE(syncRun(task, UserImagesSynchronizer::UpdateLocalFiles),
             QStringList{QStringLiteral("The images in the database are not the same as the ones in the user "
                                        "directory.")});
    // The text file stays where it was, since only pictures are replaced.
    QCOMPARE(syncFolderNames(), (QStringList{"a.png", "b.png", "notes.txt"}));
    // Blue is the colour stored before the file was overwritten with yellow, so the file came from
    // the database.
    QCOMPARE(QImage(QIniSettings::getUserImagesPath() + "b.png").pixelColor(0, 0), QColor(Qt::blue));
    const QString folder = QIniSettings::getUserImagesPath();
    QCOMPARE(ImagesDbFixture::count(QStringLiteral("SELECT COUNT(*) FROM images WHERE imageDirectory = '%1'")
                                        .arg(folder)),
             2);
    QCOMPARE(ImagesDbFixture::scalar("SELECT imagePath FROM images WHERE imageName = 'b.png'").toString(),
             folder + "b.png");
    QCOMPARE(syncRun(task, 0), QStringList());
}

void TstUserImagesSynchronizer::failingDiskWritesNoHalfPicture_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("sync EIO") << "sync" << EIO << "Input/output error";
    QTest::newRow("disk full") << "write" << ENOSPC << "No space left on device";
}

// The pictures written back from the database: a failing disk leaves no
// picture cut short in the folder, and the log says why.
void TstUserImagesSynchronizer::failingDiskWritesNoHalfPicture()
{
    QFETCH(QString, step);
    QFETCH(int, error);
    QFETCH(QString, reason);
    enter(userImage("a.png", Qt::red));
    const QString moved = m_db->root() + "/elsewhere/";
    ImagesDbFixture::count(QStringLiteral("UPDATE images SET imageDirectory = '%1'").arg(moved));
    userImage("a.png", Qt::yellow);
    UserImagesSynchronizer task(QStringLiteral("sync"), 100);
    // Has to be announced before the run. The test fails if the warning does not come, so this
    // checks the logged reason too.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("User image not written a.png : " + reason));
    // Starts to fail only now, after the pictures and rows of the setup have been written, and
    // stays in scope through the check below.
    TestFailingDisk disk(TestFailingDisk::stepNamed(step), error);
    syncRun(task, UserImagesSynchronizer::UpdateLocalFiles);
    // Hidden files are listed as well, so a leftover temporary file with a leading dot would be
    // found. The folder is empty because the yellow file was moved away and its replacement was
    // not completed.
    QCOMPARE(QDir(QIniSettings::getUserImagesPath()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TstUserImagesSynchronizer::duplicateFilesAreACountDifference()
{
    enter(userImage("a.png", Qt::red));
    // Same pixels under a second name: files are counted one by one and not merged by content,
    // which makes two files against one row.
    userImage("copy.png", Qt::red);
    UserImagesSynchronizer task(QStringLiteral("sync"), 100);
    const QStringList messages = syncRun(task, 0);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.at(0).startsWith(QStringLiteral("The count of user images")));
}

void TstUserImagesSynchronizer::otherAnswerChangesNothing()
{
    enter(userImage("a.png", Qt::red));
    userImage("b.png", Qt::green);
    UserImagesSynchronizer task(QStringLiteral("sync"), 100);
    // The difference is reported once, but an answer that is neither of the two updates leaves
    // rows and files as they are.
    QCOMPARE(syncRun(task, 1).size(), 1);
    QCOMPARE(userRows(), 1);
    QCOMPARE(syncFolderNames(), (QStringList{"a.png", "b.png"}));
}

void TstUserImagesSynchronizer::storedNamesStayInTheFolder()
{
    const quint32 key = enter(userImage("a.png", Qt::red));
    // A stored name with a parent folder in it would, if appended to the folder path as it is,
    // lead outside the folder.
    ImagesDbFixture::count(QStringLiteral("UPDATE images SET imageName = '../escape.png' WHERE pk_imageId = %1")
                               .arg(key));
    UserImagesSynchronizer task(QStringLiteral("sync"), 100);
    // Called directly, without run(), so no question has to be answered.
    task.updateLocalFiles();
    QVERIFY(!QFile::exists(QIniSettings::getUserImagesPath() + "../escape.png"));
    // The picture is not written under some other name either, and a.png has left the folder like
    // any replaced file.
    QCOMPARE(syncFolderNames(), QStringList());
}

// "Update local files" moves what it replaces into a backup folder inside the
// user images folder; nothing of the folder's own pictures is lost.
void TstUserImagesSynchronizer::replacedFilesGoToABackupFolder()
{
    // The backup folder is named after the current date and time, so the clock must stand still
    // for the name to be known in advance.
    MyDateTime::setFixed(QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30), Qt::UTC));
    enter(userImage("a.png", Qt::red));
    const QString changed = userImage("b.png", Qt::yellow);
    QFile file(changed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray yellow = file.readAll();
    file.close();
    UserImagesSynchronizer task(QStringLiteral("sync"), 100);
    QCOMPARE(syncRun(task, UserImagesSynchronizer::UpdateLocalFiles).size(), 1);
    const QString backup = QIniSettings::getUserImagesPath() + "Backup/20260504-102030/";
    QCOMPARE(UserImagesSynchronizer::backupFolder(), backup);
    // Both files were moved, even a.png, which equals its row. It is then written back from the
    // database, while b.png has no row and remains only in the backup.
    QCOMPARE(QDir(backup).entryList(QDir::Files, QDir::Name), (QStringList{"a.png", "b.png"}));
    QFile kept(backup + "b.png");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), yellow);
    QCOMPARE(syncFolderNames(), QStringList{"a.png"});
    // The clock is shared by the whole program, so it must run again before the next test, but not
    // before backupFolder() was compared.
    MyDateTime::clearFixed();
}

// A JPEG is written back with the stored bytes, not encoded once more, and the
// next start finds both sides equal.
void TstUserImagesSynchronizer::jpegWrittenBackAsStoredAndAgreesNextTime()
{
    QImage photo(40, 30, QImage::Format_RGB32);
    // A gradient rather than one flat colour, so that encoding it once more is likely to change
    // the bytes. The largest values are 39 * 6 = 234 and 29 * 8 = 232, within the limit of 255.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            photo.setPixelColor(x, y, QColor(x * 6, y * 8, 120));
    const QString path = QIniSettings::getUserImagesPath() + "photo.jpg";
    QVERIFY(photo.save(path, "JPG"));
    const quint32 key = enter(path);
    // A clean import agrees at once.
    UserImagesSynchronizer task(QStringLiteral("sync"), 100);
    QCOMPARE(syncRun(task, 0), QStringList());
    // With the file gone, whatever is read below can only come from the stored row.
    QVERIFY(QFile::remove(path));
    task.updateLocalFiles();
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(),
             ImagesDbFixture::scalar(QString("SELECT imageBinary FROM images WHERE pk_imageId = %1").arg(key))
                 .toByteArray());
    QCOMPARE(syncRun(task, 0), QStringList());
}

void TstUserImagesSynchronizer::waitsOnItsThreadForTheAnswer()
{
    enter(userImage("a.png", Qt::red));
    userImage("b.png", Qt::green);
    UserImagesSynchronizer task(QStringLiteral("sync"), 100);
    // Told on the task's thread, maybe before this thread looks: a flag, not
    // a spy's wait for an emission still to come.
    QAtomicInt asked;
    // Direct, so the flag is set on the pool's thread at the moment of the emission; this thread
    // runs no event loop that would have to deliver it.
    QObject::connect(
        &task, &AbstractProgressTask::onTaskErrorTriggered, &task, [&asked] { asked.storeRelease(1); },
        Qt::DirectConnection);
    // Declared after the task and the flag, so it is destroyed first and its destructor waits for
    // the running task while both still exist.
    QThreadPool pool;
    pool.start(&task);
    if (!TestMain::waitFor([&asked] { return asked.loadAcquire() != 0; }, TestMain::scaledMs(30000))) {
        // Answered all the same, so that the pool's end does not wait forever.
        task.handleActionError(UserImagesSynchronizer::UpdateDatabase);
        pool.waitForDone();
        QFAIL("the task never asked");
    }
    // The task sleeps until the main thread has answered.
    QVERIFY(!pool.waitForDone(100));
    task.handleActionError(UserImagesSynchronizer::UpdateDatabase);
    QVERIFY(pool.waitForDone(TestMain::scaledMs(30000)));
    // Two rows show that the answer given from this thread was the one carried out.
    QCOMPARE(userRows(), 2);
}

AMBERVAULT_TEST_WIDGETS(TstUserImagesSynchronizer)
#include "tst_userimagessynchronizer.moc"
