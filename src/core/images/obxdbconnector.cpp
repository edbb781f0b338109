#include "core/images/obxdbconnector.h"

#include "core/foundation/mylogrepeats.h"
#include "core/images/obxdbresources.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>

struct ObxDbConnector::ThreadConnection {
    QString name;
    QSqlDatabase db;
    QMetaObject::Connection threadFinished;
};

namespace ObxDbConnectorDetail {

const char* const SchemaResource = ":/Sql/obxImagesDb.sql";

// Statements every connection runs once it is open and writable.
const char* const WritablePragmas[] = {
    "PRAGMA journal_mode=WAL;",
    "PRAGMA SQLITE_TEMP_STORE=3;",
    "PRAGMA wal_autocheckpoint=1;",
};

void logFailedQuery(const QSqlQuery& query)
{
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbconnector ERROR").noquote() << "ERROR: " + query.lastError().text();
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbconnector line 36").noquote()
        << (query.executedQuery().isEmpty() ? query.lastQuery() : query.executedQuery());
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbconnector line 37") << query.boundValues();
}

bool runStatement(const QSqlDatabase& db, const QString& statement)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    logFailedQuery(query);
    return false;
}

void enableForeignKeys(const QSqlDatabase& db)
{
    runStatement(db, QStringLiteral("PRAGMA foreign_keys = ON;"));
}

void runWritablePragmas(const QSqlDatabase& db)
{
    for (const char* statement : WritablePragmas)
        runStatement(db, QString::fromLatin1(statement));
}

// The statements of a text of semicolon-ended statements, blank ones left out.
bool readScript(const QString& path, QStringList& statements)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbconnector Can't read the images database").noquote()
            << "Can't read the images database schema " + path;
        return false;
    }
    const QStringList parts = QString::fromUtf8(file.readAll()).split(QLatin1Char(';'));
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty())
            statements.append(part);
    }
    return !statements.isEmpty();
}

// Version 0 to 1: the schema as first released. Its statements only create what
// is missing, so a file made from the bare script keeps its rows.
bool createSchema(QStringList& statements)
{
    return readScript(QString::fromLatin1(SchemaResource), statements);
}

// Immutable: read without the journal's shared memory, which a read-only
// folder cannot hold; nobody can write the file there anyway.
void configure(QSqlDatabase& db, const QString& path, bool readOnly, bool immutable)
{
    QString name = path;
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(ObxDbConnector::BusyTimeoutMs);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    if (immutable) {
        QUrl url = QUrl::fromLocalFile(path);
        url.setQuery(QStringLiteral("immutable=1"));
        name = url.toString(QUrl::FullyEncoded);
        options += QStringLiteral(";QSQLITE_OPEN_URI");
    }
    db.setDatabaseName(name);
    db.setConnectOptions(options);
}

// SQLite's answer for bytes that are no database, or a damaged one.
bool isNotADatabase(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 26 || code == 11;
}

// Opens db on path and reads the file's schema version; SQLite opens lazily,
// so only that first read tells whether the file can be used at all.
bool openAndReadVersion(QSqlDatabase& db, const QString& path, bool readOnly, bool immutable, int& version,
                        QSqlError& error)
{
    db.close();
    configure(db, path, readOnly, immutable);
    if (!db.open()) {
        error = db.lastError();
        return false;
    }
    {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("PRAGMA user_version;")) && query.next()) {
            version = query.value(0).toInt();
            enableForeignKeys(db);
            return true;
        }
        error = query.lastError();
    }
    db.close();
    return false;
}

// Opens path read-only as the connector would; false when it cannot be read.
bool openForReading(QSqlDatabase& db, const QString& path, int& version, QSqlError& error, bool* immutable)
{
    *immutable = false;
    if (openAndReadVersion(db, path, true, false, version, error))
        return true;
    if (isNotADatabase(error))
        return false;
    *immutable = true;
    return openAndReadVersion(db, path, true, true, version, error);
}

// A write lock taken and given back: SQLite opens a file it may not write
// read-only without saying so.
bool canWrite(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE;")))
        return (query.lastError().nativeErrorCode().toInt() & 0xff) != 8;   // SQLITE_READONLY
    query.exec(QStringLiteral("ROLLBACK;"));
    return true;
}

// SQLite opens a file it may not write read-only without saying so, and
// takes write locks on it; only a write tells. Opening the file for writing
// asks the system as the program runs (an immutable file refuses root too).
bool fileCanBeWritten(const QString& path)
{
    QFile file(path);
    return !file.exists() || file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

// SQLite's own check of the pages and the b-trees (not of the indexes'
// contents): linear in the file's size. Empty when the file passes.
QString damageFound(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check;")))
        return QStringLiteral("damaged: ") + query.lastError().text();
    QStringList found;
    while (query.next()) {
        // One log line: SQLite's first answer starts on a line of its own.
        const QString line = query.value(0).toString().simplified();
        if (line != QLatin1String("ok"))
            found.append(line);
    }
    if (query.lastError().isValid())
        found.append(query.lastError().text());
    return found.isEmpty() ? QString() : QStringLiteral("damaged: ") + found.first();
}

// The tables of our schema and the fixed rows each of the filled ones holds.
const char* const OurTables[] = {"imageExtensions", "imageFilters", "devices", "categories",
                                 "images", "devices_Images", "imageFilters_Images", "categories_Images",
                                 "xolm0xSorter"};
const struct {
    const char* table;
    int rows;
} FixedRows[] = {{"devices", 3}, {"imageExtensions", 5}, {"categories", 8}, {"imageFilters", 8}};

ObxDbConnector::FileState inspectOpened(const QSqlDatabase& db, int version, QString& detail)
{
    using FileState = ObxDbConnector::FileState;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        detail = query.lastError().text();
        return isNotADatabase(query.lastError()) ? FileState::NotOurs : FileState::Unreadable;
    }
    QStringList tables;
    while (query.next()) {
        const QString table = query.value(0).toString();
        if (!table.startsWith(QLatin1String("sqlite_")))
            tables.append(table);
    }
    QStringList missing;
    for (const char* table : OurTables) {
        if (!tables.removeOne(QLatin1String(table)))
            missing.append(QLatin1String(table));
    }
    if (missing.size() == int(sizeof(OurTables) / sizeof(OurTables[0]))) {
        detail = QStringLiteral("none of the images tables");
        return FileState::NotOurs;
    }
    if (!missing.isEmpty()) {
        detail = QStringLiteral("tables missing: ") + missing.join(QStringLiteral(", "));
        return FileState::NotOurs;
    }
    // A newer program may add tables; at our version or below they are another program's.
    if (version <= ObxDbConnector::SchemaVersion && !tables.isEmpty()) {
        detail = QStringLiteral("tables of another program: ") + tables.join(QStringLiteral(", "));
        return FileState::NotOurs;
    }
    // No program writes a version below 0: the file is not ours to upgrade.
    if (version < 0) {
        detail = QStringLiteral("schema version %1").arg(version);
        return FileState::NotOurs;
    }
    detail = damageFound(db);
    if (!detail.isEmpty())
        return FileState::NotOurs;
    // A newer program's file is left to that program's judgement.
    if (version > ObxDbConnector::SchemaVersion)
        return FileState::Ours;
    for (const auto& fixed : FixedRows) {
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(fixed.table))) || !query.next()
            || query.value(0).toInt() < fixed.rows) {
            detail = QStringLiteral("no fixed rows in ") + QLatin1String(fixed.table);
            return FileState::NotOurs;
        }
    }
    return FileState::Ours;
}

using MigrationStep = bool (*)(QStringList& statements);

// Step i brings a file from version i to version i + 1.
const MigrationStep Migrations[] = {
    &createSchema,
};
static_assert(sizeof(Migrations) / sizeof(Migrations[0]) == ObxDbConnector::SchemaVersion,
              "one migration step per schema version");

} // namespace ObxDbConnectorDetail

using namespace ObxDbConnectorDetail;

ObxDbConnector* ObxDbConnector::getInstance()
{
    // Built once, thread-safely, and kept for the whole run.
    static ObxDbConnector* const instance = new ObxDbConnector();
    return instance;
}

ObxDbConnector::ObxDbConnector()
    : m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE")))
{
    initObxDbResources();
    // The default connection serves the main thread, whichever thread asks first.
    QCoreApplication* app = QCoreApplication::instance();
    m_ownerThread = app ? app->thread() : QThread::currentThread();
    if (m_db.driver() && m_db.driver()->thread() != m_ownerThread)
        m_db.driver()->moveToThread(m_ownerThread);
}

ObxDbConnector::~ObxDbConnector()
{
    close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QString::fromLatin1(QSqlDatabase::defaultConnection));
}

ObxDbConnector::FileState ObxDbConnector::inspectFile(const QString& path, QString* detail)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileState::Missing;
    QString found;
    FileState state = FileState::Unreadable;
    const QString name = QStringLiteral("obxDbImages-inspect-%1").arg(quintptr(QThread::currentThread()), 0, 16);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        int version = -1;
        QSqlError error;
        bool immutable = false;
        if (!info.isFile()) {
            found = QStringLiteral("not a file");
        } else if (openForReading(db, path, version, error, &immutable)) {
            state = inspectOpened(db, version, found);
        } else {
            found = error.text();
            state = isNotADatabase(error) ? FileState::NotOurs : FileState::Unreadable;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (detail)
        *detail = found;
    return state;
}

void ObxDbConnector::connect(const QString& path)
{
    removeThreadConnections();
    {
        QMutexLocker lock(&m_mutex);
        m_path = path;
        m_open = false;
        m_readOnly = false;
        m_immutable = false;
        m_fileVersion = 0;
    }

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbconnector Unable to create DB path") << "Unable to create DB path";

    // The calling thread's connection: the main one only on the main thread.
    QSqlDatabase& db = *getDatabase();
    int version = -1;
    QSqlError error;
    bool readOnly = false;
    bool immutable = false;
    bool opened = openAndReadVersion(db, path, false, false, version, error);
    if (!opened && QFileInfo(path).isFile() && !isNotADatabase(error)) {
        // A file in a folder that cannot be written can still be read.
        readOnly = true;
        opened = openForReading(db, path, version, error, &immutable);
    }
    if (!opened) {
        db.close();
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbconnector Can't open the database").noquote()
            << "Can't open the database: " + error.text();
        return;
    }

    const bool foreignVersion = version > SchemaVersion || version < 0;
    const bool writable = !foreignVersion && !readOnly && fileCanBeWritten(path) && canWrite(db);
    // Reopened read-only, so that no statement can try to write.
    if (!writable && !readOnly && !openForReading(db, path, version, error, &immutable)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbconnector Can't open the database").noquote()
            << "Can't open the database: " + error.text();
        return;
    }
    readOnly = !writable;
    if (version > SchemaVersion) {
        // Written by a newer program: reading is safe, writing could break it.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbconnector The images database has version").nospace()
            << "The images database has version " << version << ", newer than this program's " << SchemaVersion
            << ": opened read-only";
    } else if (version < 0) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbconnector The images database has version (358)").nospace()
            << "The images database has version " << version << ", which no program writes: opened read-only";
    } else if (readOnly) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbconnector The images database").noquote()
            << "The images database " + path + " cannot be written: opened read-only";
    }
    {
        QMutexLocker lock(&m_mutex);
        m_open = true;
        m_readOnly = readOnly;
        m_immutable = immutable;
        m_fileVersion = version;
    }
    if (readOnly)
        return;
    runWritablePragmas(db);
    if (version < SchemaVersion)
        upgradeSchema(db, version);
}

bool ObxDbConnector::upgradeSchema(QSqlDatabase& db, int fromVersion)
{
    // Only the versions of this program's own steps.
    if (fromVersion < 0 || fromVersion > SchemaVersion)
        return false;
    for (int version = fromVersion; version < SchemaVersion; ++version) {
        QStringList statements;
        bool done = Migrations[version](statements);
        for (int i = 0; done && i < statements.size(); ++i)
            done = runStatement(db, statements.at(i));
        if (done)
            done = runStatement(db, QStringLiteral("PRAGMA user_version = %1;").arg(version + 1));
        if (!done) {
            // A step that stopped half-way must not leave its transaction open.
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK;"));
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbconnector Can't bring the images database")
                << "Can't bring the images database to version" << version + 1;
            return false;
        }
        QMutexLocker lock(&m_mutex);
        m_fileVersion = version + 1;
    }
    return true;
}

void ObxDbConnector::open()
{
    if (!m_db.open())
        throw QStringLiteral("Can't open the database: ") + m_db.lastError().text();
    enableForeignKeys(m_db);
}

void ObxDbConnector::close()
{
    removeThreadConnections();
    // The main connection is not this thread's to close.
    if (QThread::currentThread() == m_ownerThread)
        m_db.close();
    QMutexLocker lock(&m_mutex);
    m_open = false;
}

QSqlDatabase* ObxDbConnector::getDatabase()
{
    QThread* thread = QThread::currentThread();
    if (thread == m_ownerThread)
        return &m_db;

    QMutexLocker lock(&m_mutex);
    auto found = m_threadConnections.find(thread);
    if (found != m_threadConnections.end())
        return &found->second->db;

    auto connection = std::make_unique<ThreadConnection>();
    connection->name = QStringLiteral("obxDbImages-%1").arg(quintptr(thread), 0, 16);
    connection->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection->name);
    if (m_open) {
        configure(connection->db, m_path, m_readOnly, m_immutable);
        if (!connection->db.open()) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbconnector Can't open the database (435)").noquote()
                << "Can't open the database: " + connection->db.lastError().text();
        } else {
            enableForeignKeys(connection->db);
            if (!m_readOnly)
                runWritablePragmas(connection->db);
        }
    }
    // A thread that ends without releasing its connection still drops it.
    connection->threadFinished = QObject::connect(
        thread, &QThread::finished, thread, [this, thread]() { removeThreadConnection(thread); },
        Qt::DirectConnection);
    QSqlDatabase* db = &connection->db;
    m_threadConnections.emplace(thread, std::move(connection));
    return db;
}

QString ObxDbConnector::getDbFileLocation() const
{
    QMutexLocker lock(&m_mutex);
    return m_path;
}

bool ObxDbConnector::executeQuery(const QString& statement)
{
    return runStatement(*getDatabase(), statement);
}

void ObxDbConnector::releaseThreadConnection()
{
    removeThreadConnection(QThread::currentThread());
}

bool ObxDbConnector::isReadOnly() const
{
    QMutexLocker lock(&m_mutex);
    return m_readOnly;
}

QString ObxDbConnector::readOnlyReason() const
{
    QMutexLocker lock(&m_mutex);
    if (m_fileVersion > SchemaVersion)
        return QStringLiteral("has version %1, newer than this program's").arg(m_fileVersion);
    if (m_fileVersion < 0)
        return QStringLiteral("has version %1, which no program writes").arg(m_fileVersion);
    return QStringLiteral("cannot be written");
}

bool ObxDbConnector::isOpen() const
{
    QMutexLocker lock(&m_mutex);
    return m_open;
}

int ObxDbConnector::getFileSchemaVersion() const
{
    QMutexLocker lock(&m_mutex);
    return m_fileVersion;
}

void ObxDbConnector::removeThreadConnections()
{
    std::vector<QThread*> threads;
    {
        QMutexLocker lock(&m_mutex);
        for (const auto& entry : m_threadConnections)
            threads.push_back(entry.first);
    }
    for (QThread* thread : threads)
        removeThreadConnection(thread);
}

void ObxDbConnector::removeThreadConnection(QThread* thread)
{
    std::unique_ptr<ThreadConnection> connection;
    {
        QMutexLocker lock(&m_mutex);
        auto found = m_threadConnections.find(thread);
        if (found == m_threadConnections.end())
            return;
        connection = std::move(found->second);
        m_threadConnections.erase(found);
    }
    QObject::disconnect(connection->threadFinished);
    const QString name = connection->name;
    connection->db.close();
    connection.reset();   // the last handle goes before the registration
    QSqlDatabase::removeDatabase(name);
}
