#include "core/images/obxdbconnector.h"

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
    qWarning().noquote() << "ERROR: " + query.lastError().text();
    qWarning().noquote() << (query.executedQuery().isEmpty() ? query.lastQuery() : query.executedQuery());
    qWarning() << query.boundValues();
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

// The file's schema version, -1 when it cannot be read (no database at all).
int readUserVersion(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version;")) || !query.next()) {
        qWarning().noquote() << "Can't read the version of the images database: " + query.lastError().text();
        return -1;
    }
    return query.value(0).toInt();
}

// The statements of a text of semicolon-ended statements, blank ones left out.
bool readScript(const QString& path, QStringList& statements)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Can't read the images database schema " + path;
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

QString connectOptions(bool readOnly)
{
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(ObxDbConnector::BusyTimeoutMs)
           + (readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString());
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

void ObxDbConnector::connect(const QString& path)
{
    removeThreadConnections();
    {
        QMutexLocker lock(&m_mutex);
        m_path = path;
        m_open = false;
        m_readOnly = false;
        m_fileVersion = 0;
    }

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        qWarning() << "Unable to create DB path";

    m_db.setDatabaseName(path);
    const auto openLogged = [this]() {
        m_db.setConnectOptions(connectOptions(isReadOnly()));
        try {
            open();
            return true;
        } catch (const QString& error) {
            qWarning().noquote() << error;
            return false;
        }
    };
    if (!openLogged())
        return;

    const int version = readUserVersion(m_db);
    if (version > SchemaVersion) {
        // Written by a newer program: reading is safe, writing could break it.
        m_db.close();
        {
            QMutexLocker lock(&m_mutex);
            m_readOnly = true;
        }
        if (!openLogged())
            return;
        qWarning().nospace() << "The images database has version " << version
                             << ", newer than this program's " << SchemaVersion << ": opened read-only";
        QMutexLocker lock(&m_mutex);
        m_open = true;
        m_fileVersion = version;
        return;
    }

    runWritablePragmas(m_db);
    {
        QMutexLocker lock(&m_mutex);
        m_open = true;
        m_fileVersion = version;
    }
    if (version >= 0 && version < SchemaVersion)
        upgradeSchema(version);
}

bool ObxDbConnector::upgradeSchema(int fromVersion)
{
    for (int version = fromVersion; version < SchemaVersion; ++version) {
        QStringList statements;
        bool done = Migrations[version](statements);
        for (int i = 0; done && i < statements.size(); ++i)
            done = runStatement(m_db, statements.at(i));
        if (done)
            done = runStatement(m_db, QStringLiteral("PRAGMA user_version = %1;").arg(version + 1));
        if (!done) {
            // A step that stopped half-way must not leave its transaction open.
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK;"));
            qWarning() << "Can't bring the images database to version" << version + 1;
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
        connection->db.setDatabaseName(m_path);
        connection->db.setConnectOptions(connectOptions(m_readOnly));
        if (!connection->db.open()) {
            qWarning().noquote() << "Can't open the database: " + connection->db.lastError().text();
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
