/*
 * Runs the images database steps of the program's start against a file that is missing, whole,
 * foreign, damaged, read-only or from a newer program. The tests compare the splash messages, the
 * warnings, the notice and the bytes of the file with what is expected. All database access goes
 * through the one ObxDbConnector instance, so a test that opens it closes it again before the next
 * start is tried. Cases about rights change the permissions first, then run the steps as a user
 * bound by them, and check the results once the former user is back.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/obxdbstartup.h"
#include "support/testmain.h"
#include "tools/systemimages/mysystemimagesgenerator.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <unistd.h>

namespace TstObxDbStartupDetail {

// The marker keeps a file that cannot be opened from passing for an empty one, which matters where
// a 0-byte file is compared.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Files cannot be made read-only for root: the steps then run as "nobody"
// (user and group, since root's group would keep the group's rights).
class ReadOnlyUser
{
public:
    // The group goes first: once the effective user is no longer root, the process may not change
    // its group. A process not started by root skips both calls through the short-circuit and
    // keeps its own user, whom the rights bind anyway.
    ReadOnlyUser()
        : m_switched(geteuid() == 0 && setegid(65534) == 0 && seteuid(65534) == 0)
    {
    }
    // The reverse order of the constructor: root has to be the user again before the group can be
    // set back. This works because only the effective ids were changed. A failure aborts the whole
    // run, as later tests would otherwise work with the wrong rights.
    ~ReadOnlyUser()
    {
        if (m_switched && (seteuid(0) != 0 || setegid(0) != 0))
            qFatal("cannot switch back to root");
    }
    // A copy would switch back a second time, and too early, when it is destroyed.
    ReadOnlyUser(const ReadOnlyUser&) = delete;
    ReadOnlyUser& operator=(const ReadOnlyUser&) = delete;

private:
    // Set only when both ids were changed, so the destructor leaves an unchanged process alone.
    bool m_switched;
};

// Every warning line and above written while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        // The lines are static and would otherwise still hold those of the previous capture. For
        // the same reason two captures must not live at once.
        s_lines.clear();
        // This also replaces Qt Test's own handler: while the capture lives, ignoreMessage is not
        // consulted, and the expected warnings are compared as a list instead.
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // Hands out a copy made under the lock, since a line may be logged from another thread at the
    // same moment.
    QStringList warnings() const
    {
        QMutexLocker lock(&s_mutex);
        return s_lines;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // The two types are named one by one because QtMsgType is not ordered by severity:
        // QtInfoMsg has a higher value than QtFatalMsg.
        if (type == QtDebugMsg || type == QtInfoMsg)
            return;
        QMutexLocker lock(&s_mutex);
        s_lines.append(message);
    }
    // Static like the lines it guards: a Qt message handler is a plain function without an object
    // to reach.
    static QMutex s_mutex;
    static QStringList s_lines;
    // Whatever handler was installed before, put back by the destructor.
    QtMessageHandler m_previous;
};

QMutex LogCapture::s_mutex;
QStringList LogCapture::s_lines;

} // namespace TstObxDbStartupDetail

using namespace TstObxDbStartupDetail;

// The entry's images database steps, with the splash messages taken through
// the callback the entry hands to its splash screen.
class TstObxDbStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stepsRunInOrderWhileEventsAreServed_data();
    void stepsRunInOrderWhileEventsAreServed();
    void fileNotOursIsSetAsideAndReplaced_data();
    void fileNotOursIsSetAsideAndReplaced();
    void readOnlyFolderWithoutFileStopsWithOneLine();
    void readOnlyDatabaseIsReadWithItsPictures();
    void readOnlyFileInAWritableFolderIsReadWithItsPictures();
    void fileNotOursInAReadOnlyFolderIsLeftAlone();
    void newerProgramsFileStaysAsItIs();

private:
    // Writes the delivered system pictures; returns how many files they are.
    int writeSystemImages();
    // Runs the start's steps and returns the splash messages in the order they were shown.
    QStringList prepare();
    // Makes the database folder (and the file, when there is one) read-only,
    // runs work as a user those rights bind and returns the warnings it wrote.
    QStringList inReadOnlyFolder(const std::function<void()>& work);

    std::unique_ptr<ImagesDbFixture> m_db;
};

int TstObxDbStartup::writeSystemImages()
{
    QString error;
    const QString img = m_db->programDir() + "/Img";
    // A failure is only reported here; tests that depend on the pictures compare the returned
    // number.
    if (!MySystemImagesGenerator::writeSystemImages(img, error))
        qWarning().noquote() << error;
    int files = 0;
    // Counts the files really on disk, in all subfolders, so the result can be compared with the
    // rows of the images table.
    for (QDirIterator it(img, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++files;
    return files;
}

QStringList TstObxDbStartup::inReadOnlyFolder(const std::function<void()>& work)
{
    const QString path = m_db->dbPath();
    const QString folder = QFileInfo(path).absolutePath();
    // The folder has to exist before its rights can be set, also in the case without a database
    // file.
    QDir().mkpath(folder);
    // The other user reaches the database folder only if others may read and enter the root above
    // it.
    QFile::setPermissions(m_db->root(), QFile::permissions(m_db->root()) | QFile::ReadOther | QFile::ExeOther);
    // The owner loses the write right too, because without root the steps run as the owner.
    if (QFileInfo::exists(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther);
    // Without the write right on the folder no file can be created, renamed or removed in it; the
    // execute right is still needed to enter it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QStringList warnings;
    {
        LogCapture log;
        // Declared after the capture, so it is destroyed first: a warning written up to the switch
        // back still reaches the capture.
        ReadOnlyUser user;
        work();
        // Copied while the capture still lives, as the list is shared by later captures.
        warnings = log.warnings();
    }
    // With the owner's write right back, the folder's contents can be deleted at the end of the
    // test. The file itself may stay read-only, since deleting depends on the folder's rights.
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOwner);
    return warnings;
}

QStringList TstObxDbStartup::prepare()
{
    QStringList shown;
    // The callback runs during the call, so capturing the local list by reference is enough.
    ObxDbStartup::prepareImagesDatabase([&shown](const QString& message) { shown.append(message); });
    return shown;
}

void TstObxDbStartup::init()
{
    // Each case expects its own lines, whatever ran just before it.
    MyLogRepeats::forgetBudgetsForTest();
    m_db = std::make_unique<ImagesDbFixture>();
}

void TstObxDbStartup::cleanup()
{
    m_db.reset();
}

void TstObxDbStartup::stepsRunInOrderWhileEventsAreServed_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("missing file: creation, then consolidation")
        << false << QStringList {ObxDbStartup::creationMessage(), ObxDbStartup::consolidationMessage()};
    QTest::newRow("existing file: consolidation only") << true << QStringList {ObxDbStartup::consolidationMessage()};
}

void TstObxDbStartup::stepsRunInOrderWhileEventsAreServed()
{
    QFETCH(bool, fileExists);
    QFETCH(QStringList, messages);

    // The file's only picture, which the consolidation has to bring into the database in both
    // cases.
    m_db->writeImage("prog/Img/xolm0x/0005.png");
    if (fileExists) {
        // The existing file has its fixed rows but not the picture. It is closed again so that the
        // steps start without an open connection.
        m_db->connectWithDefaultRows();
        ObxDbConnector::getInstance()->close();
    }
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Images database: " + m_db->dbPath()));
    // The creation line ends in a duration that differs from run to run, so only its form is
    // checked. The path is escaped because its dots would match any character.
    if (!fileExists)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Images database created: "
                                                            + QRegularExpression::escape(m_db->dbPath())
                                                            + " in \\d\\d:\\d\\d:\\d\\d$"));

    QStringList shown;
    QList<bool> fileWhenShown;
    int eventsServed = 0;
    // Each message notes whether the file exists at that moment and starts a timer of 0 ms, which
    // fires only when an event loop runs.
    ObxDbStartup::prepareImagesDatabase([&](const QString& message) {
        shown.append(message);
        fileWhenShown.append(QFileInfo::exists(m_db->dbPath()));
        // Served only if the caller keeps its event loop running meanwhile.
        QTimer::singleShot(0, [&eventsServed]() { ++eventsServed; });
    });

    QCOMPARE(shown, messages);
    // No event loop runs between the call and this line, so even the last message's timer must
    // have fired during the steps: 2 events for a missing file, 1 for an existing one.
    QCOMPARE(eventsServed, messages.size());
    // The consolidation starts once the creation has made the file.
    QCOMPARE(fileWhenShown.last(), true);
    // Both steps have ended: the file holds the picture and no connection is open.
    QVERIFY(!ObxDbConnector::getInstance()->getDatabase()->isOpen());
    // Opened again to look at the result, after the check that the steps have closed their
    // connection.
    ObxDbConnector::getInstance()->connect(m_db->dbPath());
    // The width shows that the picture itself was read, not just its name entered.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images WHERE imageName = '0005.png' AND imageWidth = 4"), 1);
}

void TstObxDbStartup::fileNotOursIsSetAsideAndReplaced_data()
{
    // The kind chooses how the test builds the file; the detail is the reason expected in the
    // parentheses of the warning.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("detail");
    // SQLite takes a 0-byte file for an empty database, so it is refused for its missing tables
    // and not for its format.
    QTest::newRow("0 bytes (creation interrupted)") << "empty" << "none of the images tables";
    QTest::newRow("another program's SQLite file") << "foreign" << "none of the images tables";
    // One table that is not ours is enough to refuse the file, even if all of ours are there.
    QTest::newRow("another program's table beside ours") << "extra" << "tables of another program: contacts";
    QTest::newRow("random bytes") << "random" << "file is not a database Unable to fetch row";
    QTest::newRow("our tables without their fixed rows") << "bare" << "no fixed rows in devices";
    QTest::newRow("our whole schema at version -1") << "negative" << "schema version -1";
    // SQLite's own words name the pages: only their start is fixed.
    QTest::newRow("60 pages of the images table overwritten") << "damaged" << "damaged: ";
}

void TstObxDbStartup::fileNotOursIsSetAsideAndReplaced()
{
    QFETCH(QString, kind);
    QFETCH(QString, detail);
    const int pictures = writeSystemImages();
    // Makes sure the pictures were written, since the later counts are compared with this number
    // and the damage needs a large images table.
    QVERIFY(pictures > 400);
    const QString path = m_db->dbPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (kind == "empty") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == "random") {
        QByteArray bytes(8192, Qt::Uninitialized);
        // The fixed seed gives the same bytes in every run, so a failure can be repeated.
        QRandomGenerator generator(111);
        for (char& byte : bytes)
            byte = char(generator.bounded(256));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    } else if (kind == "bare") {
        // Connecting to a missing file makes the tables but not the fixed rows, which is just what
        // this case needs.
        ObxDbConnector::getInstance()->connect(path);
        ObxDbConnector::getInstance()->close();
    } else if (kind == "negative" || kind == "damaged") {
        // Our own database, whole, with its pictures.
        QTest::ignoreMessage(QtDebugMsg, qPrintable("Images database: " + path));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Images database created: "));
        prepare();
        // Shows that the file is accepted before it is spoilt, so that the refusal below can only
        // come from the change made here.
        QCOMPARE(ObxDbConnector::inspectFile(path), ObxDbConnector::FileState::Ours);
        if (kind == "negative") {
            // A connection under its own name leaves the connector's connection untouched.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "otherProgram");
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec("PRAGMA user_version = -1"));
            other.close();
        } else {
            QList<qint64> pages;
            int pageSize = 0;
            {
                // The inner block ends the query and the connection object before removeDatabase
                // is called below; Qt warns when a connection is removed while still in use.
                QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "otherProgram");
                other.setDatabaseName(path);
                QVERIFY(other.open());
                QSqlQuery query(other);
                QVERIFY(query.exec("PRAGMA page_size") && query.next());
                pageSize = query.value(0).toInt();
                // SQLite's dbstat table lists the pages of each table, so the damage can be aimed
                // at the images table and spares the others.
                QVERIFY(query.exec("SELECT pageno FROM dbstat WHERE name = 'images' ORDER BY pageno"));
                while (query.next())
                    pages.append(query.value(0).toLongLong());
                other.close();
            }
            // The damage starts a third of the way in and covers 60 pages: with 201 pages these
            // are the indexes 67 to 126, well inside the list.
            QVERIFY2(pages.size() > 200, qPrintable(QString::number(pages.size())));
            // With a write-ahead log beside it, the file alone would not be the whole database,
            // and SQLite could read pages from the log instead of the overwritten ones.
            QVERIFY(!QFileInfo::exists(path + "-wal"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QRandomGenerator generator(60);
            for (int i = 0; i < 60; ++i) {
                QByteArray bytes(pageSize, Qt::Uninitialized);
                for (char& byte : bytes)
                    byte = char(generator.bounded(256));
                // SQLite numbers its pages from 1, so page 5 starts at byte 16384 when a page has
                // 4096 bytes.
                QVERIFY(file.seek((pages.at(pages.size() / 3 + i) - 1) * pageSize));
                QCOMPARE(file.write(bytes), qint64(pageSize));
            }
        }
        // Reached after the blocks of both cases have ended, so no object holds the connection any
        // more.
        QSqlDatabase::removeDatabase("otherProgram");
    } else {
        // The "extra" file gets our tables first and the other table afterwards; the "foreign"
        // file gets the other table alone.
        if (kind == "extra") {
            ObxDbConnector::getInstance()->connect(path);
            ObxDbConnector::getInstance()->close();
        }
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "otherProgram");
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QSqlQuery query(other);
            QVERIFY(query.exec("CREATE TABLE contacts (name TEXT)"));
            QVERIFY(query.exec("INSERT INTO contacts VALUES ('Alice')"));
            other.close();
        }
        QSqlDatabase::removeDatabase("otherProgram");
    }
    // Read after all connections are closed, so these are the final bytes that the start finds.
    const QByteArray before = fileBytes(path);

    QTest::ignoreMessage(QtDebugMsg, qPrintable("Images database: " + path));
    // The parenthesis stays open: the damaged case still has SQLite's words to come, the others
    // close it at once.
    const QString keptAs = "The images database " + path + " is not ours (" + detail;
    if (kind == "damaged")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(keptAs) + ".+\\): kept as "
                                                              + QRegularExpression::escape(path + ".bad") + "$"));
    else
        QTest::ignoreMessage(QtWarningMsg, qPrintable(keptAs + "): kept as " + path + ".bad"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Images database created: "));
    const QStringList shown = prepare();

    // With the file moved away, the start goes on as if there had been none, hence both messages.
    QCOMPARE(shown, QStringList({ObxDbStartup::creationMessage(), ObxDbStartup::consolidationMessage()}));
    QCOMPARE(ObxDbStartup::takeNotice(), ObxDbStartup::setAsideNotice(path + ".bad"));
    // Taking the notice empties it, so the user is told once.
    QCOMPARE(ObxDbStartup::takeNotice(), QString());
    // The file that was there is kept as it was, beside a new database.
    QCOMPARE(fileBytes(path + ".bad"), before);
    QCOMPARE(ObxDbConnector::inspectFile(path), ObxDbConnector::FileState::Ours);
    ObxDbConnector::getInstance()->connect(path);
    // The new database is complete: its fixed rows are there, and one image row for each picture
    // file.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM devices"), 3);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM categories"), 8);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images"), pictures);
    // The connector is shared, so it is closed before the start is run a second time.
    ObxDbConnector::getInstance()->close();

    // The next start finds its own database and only consolidates it.
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Images database: " + path));
    QCOMPARE(prepare(), QStringList {ObxDbStartup::consolidationMessage()});
    QCOMPARE(ObxDbStartup::takeNotice(), QString());
    // The new database was accepted, so no second file was set aside.
    QVERIFY(!QFileInfo::exists(path + ".bad2"));
}

void TstObxDbStartup::readOnlyFolderWithoutFileStopsWithOneLine()
{
    writeSystemImages();
    QStringList shown;
    // Only the steps run inside the lambda. The checks come after it, because a failing QVERIFY
    // there would leave the lambda and not the test.
    const QStringList warnings = inReadOnlyFolder([&]() { shown = prepare(); });

    // The creation is announced before it fails, and the consolidation does not follow, as there
    // is nothing to consolidate.
    QCOMPARE(shown, QStringList {ObxDbStartup::creationMessage()});
    QVERIFY2(warnings.size() == 1, qPrintable(warnings.join('\n')));
    QVERIFY2(warnings.first().startsWith("Can't open the database: "), qPrintable(warnings.first()));
    QVERIFY(!QFileInfo::exists(m_db->dbPath()));
    // No file was set aside, so there is nothing to tell the user beyond the warning.
    QCOMPARE(ObxDbStartup::takeNotice(), QString());
}

void TstObxDbStartup::readOnlyDatabaseIsReadWithItsPictures()
{
    const int pictures = writeSystemImages();
    const QString path = m_db->dbPath();
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Images database: " + path));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Images database created: "));
    // Makes the whole database while the folder can still be written; the rights are taken away
    // afterwards.
    prepare();
    // Rows still waiting in a write-ahead log would be missing from the bytes kept for the
    // comparison.
    QVERIFY(!QFileInfo::exists(path + "-wal"));
    const QByteArray before = fileBytes(path);

    QStringList shown;
    int rows = 0;
    bool pictureShown = false;
    bool readOnly = false;
    const QStringList warnings = inReadOnlyFolder([&]() {
        shown = prepare();
        // What the main window does next.
        ObxDbConnector::getInstance()->connect(path);
        // Read while the connection is open and the rights still bind; the results are kept in
        // locals and checked once the rights are back.
        readOnly = ObxDbConnector::getInstance()->isReadOnly();
        rows = ImagesDbFixture::count("SELECT COUNT(*) FROM images");
        // Goes beyond counting rows: the stored picture has to be found by its name and turned
        // into a pixmap without writing.
        pictureShown = !ObxDbImagesManager().getPixmapForThisImage(QStringLiteral("0005.png")).isNull();
        ObxDbConnector::getInstance()->close();
    });

    QVERIFY2(shown == QStringList {ObxDbStartup::consolidationMessage()}, qPrintable(warnings.join('\n')));
    QVERIFY(readOnly);
    QCOMPARE(rows, pictures);
    QVERIFY(pictureShown);
    QCOMPARE(fileBytes(path), before);
    QVERIFY(!QFileInfo::exists(path + ".bad"));
    const QString cannotWrite = "The images database " + path + " cannot be written: opened read-only";
    // The first line comes from the connection the steps open, the second from the skipped
    // consolidation, and the third from the connection opened directly after them.
    QCOMPARE(warnings, QStringList({cannotWrite, "The images database cannot be written: consolidation skipped",
                                    cannotWrite}));
}

// A file that cannot be written in a folder that can: SQLite opens it
// read-only without saying so, and takes the locks of a write on it.
void TstObxDbStartup::readOnlyFileInAWritableFolderIsReadWithItsPictures()
{
    const int pictures = writeSystemImages();
    const QString path = m_db->dbPath();
    const QString folder = QFileInfo(path).absolutePath();
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Images database: " + path));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Images database created: "));
    prepare();
    const QByteArray before = fileBytes(path);
    // A picture added since: the consolidation would insert it.
    m_db->writeImage("prog/Img/xolm0x/9999.png");

    QFile::setPermissions(m_db->root(), QFile::permissions(m_db->root()) | QFile::ReadOther | QFile::ExeOther);
    // Nobody may write the file, neither the owner nor the group, so the case holds whichever user
    // runs it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // The folder is open to everyone, so only the rights of the file itself stand in the way. That
    // is why inReadOnlyFolder, which locks the folder too, is not used here.
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                   | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                                   | QFile::ExeOther;
    QFile::setPermissions(folder, all);
    QStringList shown;
    QStringList warnings;
    int rows = 0;
    bool readOnly = false;
    bool pictureShown = false;
    {
        // The same order as in inReadOnlyFolder: capture first, then the user, with the warnings
        // copied while both live.
        LogCapture log;
        ReadOnlyUser user;
        shown = prepare();
        // What the main window does next.
        ObxDbConnector::getInstance()->connect(path);
        readOnly = ObxDbConnector::getInstance()->isReadOnly();
        rows = ImagesDbFixture::count("SELECT COUNT(*) FROM images");
        pictureShown = !ObxDbImagesManager().getPixmapForThisImage(QStringLiteral("0005.png")).isNull();
        ObxDbConnector::getInstance()->close();
        warnings = log.warnings();
    }
    // Gives the owner the write right again now that the steps are done.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    QVERIFY2(shown == QStringList {ObxDbStartup::consolidationMessage()}, qPrintable(warnings.join('\n')));
    QVERIFY(readOnly);
    // The folder holds one picture more than the table: 9999.png was not entered, because the
    // consolidation was skipped.
    QCOMPARE(rows, pictures);
    QVERIFY(pictureShown);
    QCOMPARE(fileBytes(path), before);
    QVERIFY(!QFileInfo::exists(path + ".bad"));
    const QString cannotWrite = "The images database " + path + " cannot be written: opened read-only";
    QCOMPARE(warnings, QStringList({cannotWrite, "The images database cannot be written: consolidation skipped",
                                    cannotWrite}));
    QCOMPARE(ObxDbStartup::takeNotice(), QString());
}

void TstObxDbStartup::fileNotOursInAReadOnlyFolderIsLeftAlone()
{
    const QString path = m_db->dbPath();
    const QString folder = QFileInfo(path).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 letters lack the header SQLite expects, so the file is refused as no database at
        // all.
        file.write(QByteArray(4096, 'x'));
    }
    QStringList shown;
    const QStringList warnings = inReadOnlyFolder([&]() { shown = prepare(); });

    // Neither step is begun, so the splash screen shows no message at all.
    QCOMPARE(shown, QStringList());
    QCOMPARE(warnings, QStringList({"The images database " + path
                                    + " is not ours (file is not a database Unable to fetch row) and cannot be set "
                                      "aside: creation and consolidation skipped"}));
    QCOMPARE(fileBytes(path), QByteArray(4096, 'x'));
    // Nothing was left beside the file: no renamed copy, no journal and no new database.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList {QFileInfo(path).fileName()});
    QCOMPARE(ObxDbStartup::takeNotice(), QString());
}

void TstObxDbStartup::newerProgramsFileStaysAsItIs()
{
    // Our tables, no fixed rows: what a newer program keeps there is its own affair.
    const QString path = m_db->dbPath();
    // Connecting makes the tables; the version is raised afterwards, through the same connection.
    ObxDbConnector::getInstance()->connect(path);
    QVERIFY(ObxDbConnector::getInstance()->executeQuery("PRAGMA user_version = 99;"));
    ObxDbConnector::getInstance()->close();
    const QByteArray before = fileBytes(path);

    QTest::ignoreMessage(QtDebugMsg, qPrintable("Images database: " + path));
    QTest::ignoreMessage(QtWarningMsg, "The images database has version 99, newer than this program's 1: opened read-only");
    QTest::ignoreMessage(QtWarningMsg, "The images database has version 99, newer than this program's: consolidation skipped");
    // The message is shown although the consolidation is then skipped. The missing fixed rows,
    // which get the "bare" file set aside, do not matter here: the higher version decides.
    QCOMPARE(prepare(), QStringList {ObxDbStartup::consolidationMessage()});
    QCOMPARE(fileBytes(path), before);
    QVERIFY(!QFileInfo::exists(path + ".bad"));
    QCOMPARE(ObxDbStartup::takeNotice(), QString());
}

AMBERVAULT_TEST_WIDGETS(TstObxDbStartup)
#include "tst_obxdbstartup.moc"
