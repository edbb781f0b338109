/*
 * Checks how the images database is opened: schema creation, version stamping, read-only opening
 * of files with a foreign version, failures to open, and one connection per thread. Before each
 * case init builds a new fixture that supplies a database path, and cleanup drops it; the case
 * then connects the connector to that path itself. Existing files are made through a separate raw
 * connection, so the connector meets them as if written elsewhere. The last case loads the
 * connector from eight threads at once.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/obxdbkeys.h"
#include "core/images/imagesdbfixture.h"
#include "support/testmain.h"

#include <QFile>
#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <QSet>
#include <QThreadPool>
#include <QtConcurrent>

#include <atomic>
#include <functional>
#include <memory>

namespace TstObxDbConnectorDetail {

// Counts the warnings of every thread while alive, and still forwards them.
class WarningCounter
{
public:
    // The handler is installed for the whole process and the previous one kept in a static. Only
    // one counter may be alive at a time: a second would store the handler as its own forward
    // target and recurse without end.
    WarningCounter() { s_forward = qInstallMessageHandler(&WarningCounter::handler); }
    ~WarningCounter() { qInstallMessageHandler(s_forward); }
    // The count is static and never reset, so a caller must compare it with a value taken earlier.
    int warnings() const { return s_warnings; }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Counts warnings, critical and fatal messages; debug and info lines are only passed on.
        if (type != QtDebugMsg && type != QtInfoMsg)
            ++s_warnings;
        s_forward(type, context, message);
    }
    // Atomic because the handler runs on whichever thread logs, possibly several at once.
    static inline std::atomic<int> s_warnings{0};
    static inline QtMessageHandler s_forward = nullptr;
};

} // namespace TstObxDbConnectorDetail

// Qt Test runs the private slots in the order they are declared, which is why
// locationEmptyBeforeConnect has to stay first among the cases. init and cleanup run around each
// case, and around each data row of a case that has them.
class TstObxDbConnector : public QObject
{
    Q_OBJECT

private slots:
    void locationEmptyBeforeConnect();
    void init();
    void cleanup();

    void freshFileHoldsTheSchema();
    void connectTwiceKeepsOneConnection();
    void missingFolderIsCreated();
    void foreignKeysAreOnInEveryConnection();
    void bareScriptFileIsStampedWithItsRowsKept();
    void foreignVersionRefusesEveryWriter_data();
    void foreignVersionRefusesEveryWriter();
    void unopenableFileLeavesTheConnectionClosed();
    void connectOnAPoolThreadLeavesTheMainConnectionAlone();
    void executeQueryLogsAFailure();
    void eightPoolThreadsInsertAndSelect();

private:
    // A file made by a raw connection: the schema script, one extension row, an
    // image row and the user version given.
    void makeScriptFile(const QString& path, int userVersion);
    std::unique_ptr<ImagesDbFixture> m_db;
};

void TstObxDbConnector::locationEmptyBeforeConnect()
{
    // Runs first, before anything in this process has connected.
    QCOMPARE(ObxDbConnector::getInstance()->getDbFileLocation(), QString());
}

void TstObxDbConnector::init()
{
    // Each case expects its own lines, whatever ran just before it.
    MyLogRepeats::forgetBudgetsForTest();
    m_db = std::make_unique<ImagesDbFixture>();
}

void TstObxDbConnector::cleanup()
{
    m_db.reset();
}

void TstObxDbConnector::makeScriptFile(const QString& path, int userVersion)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        // A named connection of its own keeps this setup apart from the connector. The block ends
        // the life of the handle and the query before removeDatabase, which would otherwise warn
        // that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "scriptFile");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QFile script(":/Sql/obxImagesDb.sql");
        QVERIFY(script.open(QIODevice::ReadOnly));
        QSqlQuery query(db);
        // The SQLite driver runs one statement per exec, so the script is split at semicolons.
        // This holds only while the script has none inside a literal or a trigger; the blank piece
        // after the last one is skipped.
        for (const QString& statement : QString::fromUtf8(script.readAll()).split(';')) {
            if (!statement.trimmed().isEmpty())
                QVERIFY2(query.exec(statement), qPrintable(statement));
        }
        QVERIFY(query.exec("INSERT INTO imageExtensions(extensionName) VALUES ('PNG')"));
        // NULL lets SQLite assign the key, which is 1 in this new table. The cases below rely on
        // that 1 and on the name a.png.
        QVERIFY(query.exec("INSERT INTO images VALUES (NULL, 'a.png', 'a', '/x', '/x/a.png', x'20', 1, 1, 1, 1, 'C')"));
        QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = %1").arg(userVersion)));
        db.close();
    }
    QSqlDatabase::removeDatabase("scriptFile");
}

void TstObxDbConnector::freshFileHoldsTheSchema()
{
    ObxDbConnector* connector = ObxDbConnector::getInstance();
    connector->connect(m_db->dbPath());

    QCOMPARE(connector->getDbFileLocation(), m_db->dbPath());
    QVERIFY(QFile::exists(m_db->dbPath()));
    QSqlQuery tables(*connector->getDatabase());
    // Ordering by rowid lists the tables in the order they were created, so the comparison below
    // checks that too. SQLite's own tables are left out by their name prefix.
    QVERIFY(tables.exec("SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY rowid"));
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    QCOMPARE(names, QStringList({"imageExtensions", "imageFilters", "devices", "categories", "images",
                                 "devices_Images", "imageFilters_Images", "categories_Images", "xolm0xSorter"}));
    QCOMPARE(ImagesDbFixture::scalar("PRAGMA journal_mode").toString(), QString("wal"));
    QCOMPARE(ImagesDbFixture::count("PRAGMA user_version"), 1);
    QCOMPARE(connector->getFileSchemaVersion(), 1);
    QVERIFY(!connector->isReadOnly());
}

void TstObxDbConnector::connectTwiceKeepsOneConnection()
{
    ObxDbConnector* connector = ObxDbConnector::getInstance();
    // Taken after getInstance, so any connection that call makes is already counted and the two
    // connects may add none.
    const QStringList before = QSqlDatabase::connectionNames();
    connector->connect(m_db->dbPath());
    connector->connect(m_db->dbPath());
    QCOMPARE(QSqlDatabase::connectionNames(), before);
    QVERIFY(connector->getDatabase()->isOpen());
    QCOMPARE(ImagesDbFixture::count("SELECT count(*) FROM images"), 0);
}

void TstObxDbConnector::missingFolderIsCreated()
{
    // Two missing levels, so creating only the last folder would not be enough.
    const QString path = m_db->root() + "/deep/er/obxDbImages.db3";
    ObxDbConnector::getInstance()->connect(path);
    QVERIFY(QFile::exists(path));
    QVERIFY(ObxDbConnector::getInstance()->getDatabase()->isOpen());
}

void TstObxDbConnector::foreignKeysAreOnInEveryConnection()
{
    m_db->connectWithDefaultRows();
    // SQLite keeps this setting per connection, off by default and not stored in the file, so it
    // has to be switched on at each connect.
    QCOMPARE(ImagesDbFixture::count("PRAGMA foreign_keys"), 1);
    // A link to an image that does not exist fails instead of leaving an orphan.
    QTest::ignoreMessage(QtWarningMsg,
                         "Can't add the category to the image with index 0: FOREIGN KEY constraint failed Unable to "
                         "fetch row");
    // Assigned keys start at 1, so no image can have key 0 and the link must be rejected.
    ObxDbImagesManager().insertCategoryForThisImage(0, CATEGORY_USER_IMAGES);
    QCOMPARE(ImagesDbFixture::count("SELECT count(*) FROM categories_Images"), 0);
}

void TstObxDbConnector::bareScriptFileIsStampedWithItsRowsKept()
{
    // Version 0 is what SQLite reports for a file that was never stamped. Such a file is accepted,
    // set to version 1 and stays writable, unlike the versions 99 and -1 below.
    makeScriptFile(m_db->dbPath(), 0);
    ObxDbConnector::getInstance()->connect(m_db->dbPath());
    QCOMPARE(ImagesDbFixture::count("PRAGMA user_version"), 1);
    QCOMPARE(ImagesDbFixture::count("SELECT count(*) FROM images"), 1);
    QCOMPARE(ImagesDbFixture::scalar("SELECT imagePath FROM images").toString(), QString("/x/a.png"));
    QVERIFY(!ObxDbConnector::getInstance()->isReadOnly());
}

// Nine writers with two versions each give 18 rows. The reason is the middle part of the refusal
// message, to which the case adds the writer's name.
void TstObxDbConnector::foreignVersionRefusesEveryWriter_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("reason");
    const QString newer = QStringLiteral("has version 99, newer than this program's");
    const QString negative = QStringLiteral("has version -1, which no program writes");
    for (const char* writer : {"insertImage", "insertImageWithoutBlob", "insertDeviceForThisImage",
                               "insertFilterForThisImage", "insertCategoryForThisImage", "updateImage",
                               "updateImageBlob", "deleteImage", "sortXolm0xImage"}) {
        QTest::addRow("newer, %s", writer) << writer << 99 << newer;
        // Taken as ours, it was upgraded through the step at index -1.
        QTest::addRow("below 0, %s", writer) << writer << -1 << negative;
    }
}

// A file of a version this program did not write is read, never written.
void TstObxDbConnector::foreignVersionRefusesEveryWriter()
{
    QFETCH(QString, writer);
    QFETCH(int, version);
    QFETCH(QString, reason);
    const QString image = m_db->writeImage("in/b.png");
    makeScriptFile(m_db->dbPath(), version);
    QFile file(m_db->dbPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file is kept in memory before the connector sees it, to prove at the end that
    // neither opening nor the refused write changed a byte.
    const QByteArray before = file.readAll();
    file.close();

    QTest::ignoreMessage(QtWarningMsg,
                         version > 0 ? "The images database has version 99, newer than this program's 1: opened read-only"
                                     : "The images database has version -1, which no program writes: opened read-only");
    ObxDbConnector::getInstance()->connect(m_db->dbPath());
    QVERIFY(ObxDbConnector::getInstance()->isReadOnly());
    QCOMPARE(ObxDbConnector::getInstance()->getFileSchemaVersion(), version);

    ObxDbImagesManager manager;
    // The keys must match the writer names of the data rows, because calling the empty function
    // returned for an unknown name would throw. Only the row's own writer is run. A QCOMPARE
    // failing in a lambda leaves just that lambda, but still fails the case.
    const QHash<QString, std::function<void()>> writers = {
        {"insertImage", [&] { QCOMPARE(manager.insertImage(image, "b"), 0u); }},
        {"insertImageWithoutBlob", [&] { QCOMPARE(manager.insertImageWithoutBlob(image, "b"), 0u); }},
        {"insertDeviceForThisImage", [&] { manager.insertDeviceForThisImage(1, DEVICE_VOKEN); }},
        {"insertFilterForThisImage", [&] { manager.insertFilterForThisImage(1, FILTER_B1); }},
        {"insertCategoryForThisImage", [&] { manager.insertCategoryForThisImage(1, CATEGORY_VARIOUS); }},
        {"updateImage", [&] { manager.updateImage(1, "imageName", "c.png"); }},
        {"updateImageBlob", [&] { manager.updateImageBlob(1, image); }},
        {"deleteImage", [&] { manager.deleteImage(1); }},
        {"sortXolm0xImage", [&] { manager.sortXolm0xImage(CATEGORY_VARIOUS, 1, 1); }},
    };
    // For insertImage on version 99 the line reads "The images database has version 99, newer than
    // this program's: insertImage refused".
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("The images database " + reason + ": " + writer + " refused"));
    writers.value(writer)();

    // Reading still works.
    QCOMPARE(manager.getIdByUniqueString("a.png"), 1u);
    // Closed before the file is read again, so the comparison covers whatever closing writes as
    // well.
    ObxDbConnector::getInstance()->close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TstObxDbConnector::unopenableFileLeavesTheConnectionClosed()
{
    // A folder where the file should be cannot be opened as a database.
    QVERIFY(QDir().mkpath(m_db->dbPath()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Can't open the database: "));
    ObxDbConnector::getInstance()->connect(m_db->dbPath());
    QVERIFY(!ObxDbConnector::getInstance()->getDatabase()->isOpen());
}

void TstObxDbConnector::connectOnAPoolThreadLeavesTheMainConnectionAlone()
{
    // As the start-up steps do: connect, use and close on a pool thread.
    const QString path = m_db->dbPath();
    // The path is captured by value because the lambda runs on another thread. getInstance and
    // getDatabase are called inside it so that they act for the pool thread.
    const QFuture<QString> task = QtConcurrent::run(QThreadPool::globalInstance(), [path]() {
        ObxDbConnector* connector = ObxDbConnector::getInstance();
        connector->connect(path);
        QSqlDatabase* db = connector->getDatabase();
        // The name is returned only if the connection is open and can read the images table, so
        // one check for an empty string covers both.
        const QString used = db->isOpen() && QSqlQuery(*db).exec("SELECT COUNT(*) FROM images")
            ? db->connectionName()
            : QString();
        connector->close();
        return used;
    });
    // Waits for the task, so the checks below run after the pool thread has closed its connection.
    const QString used = task.result();
    QVERIFY(!used.isEmpty());
    QVERIFY(used != QLatin1String(QSqlDatabase::defaultConnection));
    QVERIFY(!ObxDbConnector::getInstance()->getDatabase()->isOpen());
    // close must also remove the connection's name on the pool thread, or each start-up task would
    // leave one behind.
    QVERIFY(!QSqlDatabase::connectionNames().contains(used));
}

void TstObxDbConnector::executeQueryLogsAFailure()
{
    ObxDbConnector::getInstance()->connect(m_db->dbPath());
    // One failure logs three lines: the error, the statement, and the bound values, here an empty
    // map.
    QTest::ignoreMessage(QtWarningMsg, "ERROR: no such table: absent Unable to execute statement");
    QTest::ignoreMessage(QtWarningMsg, "SELECT * FROM absent");
    QTest::ignoreMessage(QtWarningMsg, "QMap()");
    QVERIFY(!ObxDbConnector::getInstance()->executeQuery("SELECT * FROM absent"));
    QVERIFY(ObxDbConnector::getInstance()->executeQuery("SELECT 1"));
}

void TstObxDbConnector::eightPoolThreadsInsertAndSelect()
{
    m_db->connectWithDefaultRows();
    const QString image = m_db->writeImage("in/t.png");
    // Created before the pool gets any work, so the forward handler is set before another thread
    // can log.
    TstObxDbConnectorDetail::WarningCounter counter;
    const int warningsBefore = counter.warnings();

    QThreadPool pool;
    // A pool of its own with eight threads lets the eight tasks run side by side, whatever the
    // global pool's limit is.
    pool.setMaxThreadCount(8);
    QList<QFuture<QList<quint32>>> tasks;
    for (int thread = 0; thread < 8; ++thread) {
        tasks << QtConcurrent::run(&pool, [image, thread]() {
            QList<quint32> keys;
            {
                // The inner block destroys the manager and its queries before the thread's
                // connection is released, since a connection must not be removed while queries
                // still use it.
                ObxDbImagesManager manager;
                for (int i = 0; i < 200; ++i) {
                    const QString name = QStringLiteral("t%1-%2").arg(thread).arg(i);
                    const quint32 key = manager.insertImage(image, name);
                    QSqlQuery row = manager.selectImage(key);
                    // A key counts only if its row holds the name this thread has just inserted,
                    // such as t3-17. A key mixed up between threads is dropped and lowers the
                    // total.
                    if (key != 0 && row.next() && row.value(1).toString() == name)
                        keys << key;
                }
            }
            ObxDbConnector::getInstance()->releaseThreadConnection();
            return keys;
        });
    }
    QSet<quint32> keys;
    for (QFuture<QList<quint32>>& task : tasks) {
        // result waits for its task. Keys handed out twice collapse in the set, so 8 times 200
        // inserts reach 1600 only if all succeeded with different keys.
        for (quint32 key : task.result())
            keys.insert(key);
    }
    pool.waitForDone();

    QCOMPARE(keys.size(), 1600);
    // Also rules out inserts that logged a warning, for instance about a locked database, and
    // still came through.
    QCOMPARE(counter.warnings() - warningsBefore, 0);
    QCOMPARE(ImagesDbFixture::count("SELECT count(*) FROM images"), 1600);
    QCOMPARE(ImagesDbFixture::count("SELECT count(DISTINCT imageDisplayName) FROM images"), 1600);
    // Each task released its own connection, so no name with this prefix may remain.
    QCOMPARE(QSqlDatabase::connectionNames().filter("obxDbImages-"), QStringList());
}

AMBERVAULT_TEST_WIDGETS(TstObxDbConnector)
#include "tst_obxdbconnector.moc"
