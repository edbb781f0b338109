#pragma once

#include <QMutex>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <unordered_map>

class QThread;

// The one connector to the images database file. The default connection belongs
// to the main thread; every other thread that asks for the database gets its own
// named connection on the same file with the same settings, since a connection
// must not be used from two threads.
class ObxDbConnector
{
public:
    // What start-up finds at the database path.
    enum class FileState {
        Missing = 0,
        Ours = 1,
        // Not a database, or not ours: no fixed rows, or tables of another program.
        NotOurs = 2,
        // Present but not readable at all (permissions): left alone.
        Unreadable = 3,
    };

    // Version of the schema this program writes, kept in the file's user version.
    static constexpr int SchemaVersion = 1;
    // How long a statement waits for another connection's write lock.
    static constexpr int BusyTimeoutMs = 30000;

    static ObxDbConnector* getInstance();

    // Looks at the file at path read-only, on a connection of its own, without
    // changing it. detail names what makes it not ours or unreadable.
    static FileState inspectFile(const QString& path, QString* detail = nullptr);

    // Opens the database at path, creating its folder, setting the journal and
    // bringing an older schema up to date. A file that can be read but not
    // written is opened read-only. A failure is logged in one line and leaves
    // the connection closed. Called on another thread than the main one, it
    // opens that thread's own connection and leaves the main one alone.
    void connect(const QString& path);
    // Throws "Can't open the database: " and the driver's error text.
    void open();
    void close();
    // The calling thread's connection on the held file.
    QSqlDatabase* getDatabase();
    QString getDbFileLocation() const;
    // Runs one statement on the calling thread's connection; logs a failure.
    bool executeQuery(const QString& statement);
    // Closes and removes the calling thread's own connection (end of a task).
    void releaseThreadConnection();

    // True when the open file was written by a newer program: it is then open
    // read-only and the writers refuse.
    bool isReadOnly() const;
    // Why the writers refuse, as it follows "The images database " in a log line.
    QString readOnlyReason() const;
    // True after a connect that opened the file.
    bool isOpen() const;
    // The schema version the open file carries (0 before any connect).
    int getFileSchemaVersion() const;

    ~ObxDbConnector();
    ObxDbConnector(const ObxDbConnector&) = delete;
    ObxDbConnector& operator=(const ObxDbConnector&) = delete;

private:
    struct ThreadConnection;

    ObxDbConnector();
    bool upgradeSchema(QSqlDatabase& db, int fromVersion);
    QSqlDatabase& connectingDatabase();
    void removeThreadConnections();
    void removeThreadConnection(QThread* thread);

    QSqlDatabase m_db;
    QThread* m_ownerThread = nullptr;

    mutable QMutex m_mutex;   // guards the members below
    QString m_path;
    bool m_open = false;
    bool m_readOnly = false;
    // Read without the journal's shared memory: the folder cannot be written.
    bool m_immutable = false;
    int m_fileVersion = 0;
    std::unordered_map<QThread*, std::unique_ptr<ThreadConnection>> m_threadConnections;
};
