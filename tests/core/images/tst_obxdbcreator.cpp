/*
 * Builds the images database from small picture folders and checks what gets entered, what a
 * failing step leaves behind and what is refused. Each test gets its own fixture, and most write
 * pictures first, let the static functions of ObxDbCreator create and fill the database, then
 * connect the shared ObxDbConnector to the same path and count rows. Failures are provoked with
 * SQLite triggers that abort an insert. Expected warnings are announced before the step that logs
 * them, because a message announced but not logged fails the test.
 */
#include "core/foundation/qinisettings.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbconsolidate.h"
#include "core/images/obxdbcreator.h"
#include "core/images/updateimageblobtask.h"
#include "support/testmain.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <memory>

// Creation and filling on small system image folders made by each test.
class TstObxDbCreator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyFolderGivesTheFixedRowsOnly();
    void changedFolderBetweenFillings_data();
    void changedFolderBetweenFillings();
    void failingLinkLeavesNoRowOfTheFile();
    void failingDefaultTableStopsTheContent_data();
    void failingDefaultTableStopsTheContent();
    void newerDatabaseIsNotWritten_data();
    void newerDatabaseIsNotWritten();
    void folderAndFileChecksThrowTheirTexts();

private:
    // A folder with three touch-screen pictures and one of each LCD device.
    void writeSmallTree();
    void createDatabase();
    int rowsNamed(const QString& name) const;

    // Owns the folders and the database path of the running test; empty between two tests.
    std::unique_ptr<ImagesDbFixture> m_db;
};

void TstObxDbCreator::init()
{
    m_db = std::make_unique<ImagesDbFixture>();
}

void TstObxDbCreator::cleanup()
{
    // QtTest calls cleanup also after a failed check has left the test early, so no fixture
    // reaches the next test.
    m_db.reset();
}

void TstObxDbCreator::writeSmallTree()
{
    // The data rows of changedFolderBetweenFillings build on these names: 0005.png is the file
    // that gets moved, and 0161.png is written a second time under another device.
    for (const char* file : {"prog/Img/xolm0x/0005.png", "prog/Img/xolm0x/0161.png", "prog/Img/xolm0x/0138.png",
                             "prog/Img/voken/B2/light_on.bmp", "prog/Img/jalen/B4/light_on.png"})
        m_db->writeImage(file);
}

void TstObxDbCreator::createDatabase()
{
    // The pictures must be on disk before this call, since it already enters them. The connector
    // comes second because it opens the file made here.
    ObxDbCreator::makeDefaultObxImagesDb();
    ObxDbConnector::getInstance()->connect(m_db->dbPath());
}

int TstObxDbCreator::rowsNamed(const QString& name) const
{
    // Matches the file name alone, whatever the device or folder, so two devices with a 0161.png
    // give 2. The name goes into the statement as it stands and must hold no single quote.
    return ImagesDbFixture::count("SELECT COUNT(*) FROM images WHERE imageName = '" + name + "'");
}

void TstObxDbCreator::emptyFolderGivesTheFixedRowsOnly()
{
    // Only the parent folder is made. The three device folders are absent, which gives one warning
    // for each.
    QDir().mkpath(m_db->imgPath());
    for (const char* device : {"xolm0x", "voken", "jalen"})
        QTest::ignoreMessage(QtWarningMsg, qPrintable("No image found in " + m_db->imgPath() + device));
    createDatabase();
    // These four tables are filled with fixed rows that don't depend on the folder; only images
    // stays at 0.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM devices"), 3);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM imageExtensions"), 5);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM categories"), 8);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM imageFilters"), 8);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images"), 0);
}

void TstObxDbCreator::changedFolderBetweenFillings_data()
{
    QTest::addColumn<QString>("from");   // empty: a new file
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    // Number of blob tasks that the second filling alone may start.
    QTest::addColumn<int>("tasks");

    QTest::newRow("unchanged: nothing entered, no task") << "" << "" << "0005.png" << 1 << 0;
    QTest::newRow("added file is entered") << "" << "prog/Img/xolm0x/0400.png" << "0400.png" << 1 << 1;
    // The row made for the old place is kept although its file is gone, so the name counts 2 while
    // just one file is new.
    QTest::newRow("moved file is a new row beside the old")
        << "prog/Img/xolm0x/0005.png" << "prog/Img/xolm0x/old/0005.png" << "0005.png" << 2 << 1;
    QTest::newRow("same name in another device is its own row")
        << "" << "prog/Img/voken/B2/0161.png" << "0161.png" << 2 << 1;
}

void TstObxDbCreator::changedFolderBetweenFillings()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(int, tasks);

    writeSmallTree();
    createDatabase();
    if (!from.isEmpty()) {
        // QFile::rename doesn't create folders, so the target folder has to exist first.
        QDir().mkpath(QFileInfo(m_db->root() + "/" + to).absolutePath());
        QVERIFY(QFile::rename(m_db->root() + "/" + from, m_db->root() + "/" + to));
    } else if (!to.isEmpty()) {
        m_db->writeImage(to);
    }
    // Creating the database may already have run tasks, so only the difference across the second
    // filling is compared. Reading it straight after the call also requires the tasks to be
    // finished when makeSqlSystemImages returns.
    const int before = UpdateImageBlobTask::getRunCount();
    ObxDbCreator::makeSqlSystemImages();
    QCOMPARE(UpdateImageBlobTask::getRunCount() - before, tasks);
    QCOMPARE(rowsNamed(name), rows);
    // Every row has its links and its blob.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images WHERE pk_imageId NOT IN "
                                    "(SELECT fk_imageId FROM devices_Images)"),
             0);
    // The fixture's pictures are 4 pixels wide, while a row inserted without its blob has width 1.
    // Any other width therefore shows a row whose blob was not filled in.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images WHERE imageWidth <> 4"), 0);
}

void TstObxDbCreator::failingLinkLeavesNoRowOfTheFile()
{
    m_db->writeImage("prog/Img/xolm0x/0161.png");
    createDatabase();
    QSqlDatabase db = *ObxDbConnector::getInstance()->getDatabase();
    // Without its row the file counts as new again, so the next filling has to enter it and meets
    // the trigger.
    QVERIFY(QSqlQuery(db).exec("DELETE FROM images"));
    // ABORT fails the insert of the category link. The image row and its device link must then be
    // gone too, which both counts of 0 check.
    QVERIFY(QSqlQuery(db).exec("CREATE TRIGGER refuseCategory BEFORE INSERT ON categories_Images "
                               "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Image not added in DB, its links failed:.*0161.png$"));
    ObxDbCreator::makeSqlSystemImages();
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images"), 0);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM devices_Images"), 0);

    // With the trigger gone the same call enters the file, so a failed attempt must not mark it as
    // done. It ends with one device link, two category links and position 11 for category 6.
    QVERIFY(QSqlQuery(db).exec("DROP TRIGGER refuseCategory"));
    ObxDbCreator::makeSqlSystemImages();
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images"), 1);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM devices_Images"), 1);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM categories_Images"), 2);
    QCOMPARE(ImagesDbFixture::count("SELECT position FROM xolm0xSorter WHERE fk_categoryId = 6"), 11);
}

void TstObxDbCreator::failingDefaultTableStopsTheContent_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("warning");
    // The refused table and those filled after it. The filling order is devices, imageExtensions,
    // categories, imageFilters, images, so a failure at categories leaves the first two out of
    // this list.
    QTest::addColumn<QStringList>("emptyAfter");

    QTest::newRow("devices") << "devices" << "Can't load devices in Sql table: "
                             << QStringList {"devices", "imageExtensions", "categories", "imageFilters", "images"};
    QTest::newRow("extensions") << "imageExtensions" << "Can't load image extensions in Sql table: "
                                << QStringList {"imageExtensions", "categories", "imageFilters", "images"};
    QTest::newRow("categories") << "categories" << "Can't load image categories in Sql table: "
                                << QStringList {"categories", "imageFilters", "images"};
    QTest::newRow("filters") << "imageFilters" << "Can't load image filters in Sql table: "
                             << QStringList {"imageFilters", "images"};
}

void TstObxDbCreator::failingDefaultTableStopsTheContent()
{
    QFETCH(QString, table);
    QFETCH(QString, warning);
    QFETCH(QStringList, emptyAfter);

    writeSmallTree();
    ObxDbCreator creator(m_db->dbPath(), ":/Sql/obxImagesDb.sql");
    // Tables and content are made in two steps here because the trigger needs an existing table
    // and must be in place before the first row is inserted.
    creator.makeSqlDefaultTables();
    QVERIFY(QSqlQuery(creator.getSqlDatabase())
                .exec("CREATE TRIGGER refuseRow BEFORE INSERT ON " + table
                      + " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
    // The text of the trigger comes first, followed by the text of the SQLite driver. For the
    // devices row the whole line is "Can't load devices in Sql table: refused by the test Unable
    // to fetch row".
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning + "refused by the test Unable to fetch row"));
    creator.makeSqlDefaultContent();
    for (const QString& empty : emptyAfter)
        QVERIFY2(ImagesDbFixture::count("SELECT COUNT(*) FROM " + empty) == 0, qPrintable(empty));
}

void TstObxDbCreator::newerDatabaseIsNotWritten_data()
{
    // Chooses the call to make and is also the word expected in the warning "... skipped".
    QTest::addColumn<QString>("step");
    QTest::newRow("creation") << "creation";
    QTest::newRow("consolidation") << "consolidation";
}

void TstObxDbCreator::newerDatabaseIsNotWritten()
{
    QFETCH(QString, step);

    writeSmallTree();
    createDatabase();
    // With no image rows left, a creation that wrongly went on would enter the pictures again and
    // so change the file.
    QVERIFY(QSqlQuery(*ObxDbConnector::getInstance()->getDatabase()).exec("DELETE FROM images"));
    QVERIFY(QSqlQuery(*ObxDbConnector::getInstance()->getDatabase()).exec("PRAGMA user_version = 99"));
    // Closed before hashing, so the hash covers the file with both changes above and no connection
    // of the test holds it open.
    ObxDbConnector::getInstance()->close();
    QFile file(m_db->dbPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Hashing the whole file catches any write, even one that no row count would show.
    const QByteArray before = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    file.close();

    QTest::ignoreMessage(QtWarningMsg, "The images database has version 99, newer than this program's 1: opened read-only");
    QTest::ignoreMessage(QtWarningMsg, qPrintable("The images database has version 99, newer than this program's: "
                                                  + step + " skipped"));
    if (step == "creation")
        ObxDbCreator::makeDefaultObxImagesDb();
    else
        ObxDbConsolidate::consolidatingObxImagesDb();
    // The file was closed after the first hash, so opening it again reads from its beginning.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1), before);
}

void TstObxDbCreator::folderAndFileChecksThrowTheirTexts()
{
    // Turns a thrown QString into a return value. A null string means that nothing was thrown; an
    // exception of another type passes through and isn't caught here.
    const auto thrown = [](const std::function<void()>& check) {
        try {
            check();
        } catch (const QString& text) {
            return text;
        }
        return QString();
    };
    const QString path = QIniSettings::getImagesDatabasePath();
    QCOMPARE(thrown(&ObxDbCreator::checkImagesDatabaseExists),
             "Unable to find the images database at '" + path + "'. Did you remove it ?");
    // Has to succeed before the file is opened below, because QFile doesn't create missing
    // folders.
    QCOMPARE(thrown(&ObxDbCreator::makeRequiredDatabaseDirectories), QString());
    QVERIFY(QDir(QIniSettings::getImagesDatabaseDir()).exists());

    QFile file(path);
    // An empty file is enough, as the check looks for existence and not for a valid database.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(thrown(&ObxDbCreator::checkImagesDatabaseExists), QString());

    // A file where the database folder should be cannot become a folder.
    const QString blocked = m_db->root() + "/blocked";
    // Opening the temporary QFile creates the empty file, and its destructor closes it at the end
    // of the statement.
    QVERIFY(QFile(blocked).open(QIODevice::WriteOnly));
    // The third root is the database folder. It now lies below a plain file, so creating it must
    // fail, and the thrown text has to name exactly this path.
    QIniSettings::setTestRoots(m_db->root() + "/docs", m_db->programDir(), blocked + "/config");
    QCOMPARE(thrown(&ObxDbCreator::makeRequiredDatabaseDirectories),
             "Unable to create the directory at '" + blocked + "/config'. Is it a read-only location ?");
}

AMBERVAULT_TEST_WIDGETS(TstObxDbCreator)
#include "tst_obxdbcreator.moc"
