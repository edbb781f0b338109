#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Builds the images database when its file is missing: the schema, the fixed
// rows of the devices, extensions, categories and filters, then every system
// image found beside the program. Entering the system images is also run by
// each consolidation, so files added to the program's folder are entered too.
class ObxDbCreator
{
    Q_DECLARE_TR_FUNCTIONS(ObxDbCreator)

public:
    // Creates the database at the settings' path and returns that path.
    // Throws nothing: every failure is logged.
    static QString makeDefaultObxImagesDb();
    // Builds the default database in a file beside the settings' path, and
    // only when that went through puts it in the path's place; the file it
    // replaces is kept as backupPath (the path and ".bak"). The shared
    // connection is open on the path afterwards. Returns what went wrong,
    // empty when nothing did (the path's file is then untouched).
    static QStringList regenerateDefaultObxImagesDb(QString* backupPath = nullptr);

    ObxDbCreator(const QString& databasePath, const QString& scriptPath);
    ~ObxDbCreator();
    ObxDbCreator(const ObxDbCreator&) = delete;
    ObxDbCreator& operator=(const ObxDbCreator&) = delete;

    // Runs the schema script statement by statement.
    void makeSqlDefaultTables();
    // The four default tables then the system images; stops at the first
    // table that cannot be filled.
    void makeSqlDefaultContent();
    // Each throws the table's error text at its first failing insert.
    void makeSqlDefaultDevices();
    void makeSqlDefaultImageExtensions();
    void makeSqlDefaultImageCategories();
    void makeSqlDefaultImageFilters();

    // Enters the system image files the open database does not hold yet, each
    // with its links in one transaction, and completes rows whose blob is
    // still the placeholder. The blobs are made on a pool of its own.
    static void makeSqlSystemImages();

    // Throw a text when a folder cannot be made or the file is missing.
    static void makeRequiredDatabaseDirectories();
    static void checkImagesDatabaseExists();

    bool init();
    QSqlDatabase getSqlDatabase() const;
    bool executeQuery(const QString& statement);

    // False, with one warning naming the step, when the open database was
    // written by a newer program and must not be written.
    static bool isDatabaseWritable(const char* step);

private:
    void insertDefaultRows(const char* statement, const QStringList& values, const char* errorText);

    QString m_scriptPath;
    QSqlDatabase m_db;
    // What the schema script and the default content could not do.
    QStringList m_failures;
};
