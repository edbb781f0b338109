/*
 * Creates and fills the images database: the schema script runs first, then the fixed rows, then
 * the system image files are walked and entered. The walk inserts rows with a placeholder blob,
 * pool threads make the real blobs into a list under a mutex, and the walk writes them back before
 * it commits a batch. Creators work on the connector's shared connection, so building or
 * destroying one changes which file is open. A rebuild is made in a file of its own and swapped in
 * by renames.
 */
#include "core/images/obxdbcreator.h"

#include "core/foundation/myatomicfile.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/qinisettings.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/obxdbkeys.h"
#include "core/images/obxdbsystemimagecategories.h"
#include "core/images/updateimageblobtask.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>

#include <sys/stat.h>
#include <unistd.h>

namespace ObxDbCreatorDetail {

const char* const SchemaScript = ":/Sql/obxImagesDb.sql";

struct SystemImagesDevice {
    const char* folder;
    DevicesPK device;
    QList<ImageFiltersPK> extraFilters;
};

// Walked in this order.
const SystemImagesDevice SystemImagesDevices[] = {
    {"xolm0x", DEVICE_XOLM0X, {}},
    {"voken", DEVICE_VOKEN, {}},
    {"jalen", DEVICE_JALEN, {FILTER_FLAT}},
};

// Files entered per transaction: one commit per file would cost a disk sync
// each; a file whose row or links fail is rolled back alone.
const int FilesPerBatch = 200;

// One filling of the system images: the walk enters rows and links on its own
// connection, the pool makes the blobs, and the walk writes them back.
class SystemImagesFilling
{
public:
    // The initialisers run in member declaration order: m_images must exist before the two members
    // filled from it. Both are read once, before the first transaction begins, and describe the
    // rows present when the filling starts.
    SystemImagesFilling()
        : m_db(*ObxDbConnector::getInstance()->getDatabase())
        , m_root(QIniSettings::getSystemImagesPath())
        , m_withoutBlob(m_images.selectImagesWithoutBlob())
        , m_folders(m_images.selectImageFolders())
    {
        beginBatch();
    }

    // The folder name is appended to the root without a separator, so the root must end with one.
    // An empty folder gives a warning and the next device is still walked.
    void walk(const SystemImagesDevice& device)
    {
        const QString folder = m_root + QLatin1String(device.folder);
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
        if (!files.hasNext()) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbcreator No image found in").noquote()
                << "No image found in" << folder;
            return;
        }
        while (files.hasNext()) {
            enterFile(device, files.next());
            // The count includes files already present and runs on across devices: with 150 files
            // in the first folder, the first commit comes after the 50th file of the second. Blobs
            // ready by then go into this transaction, the others into a later one.
            if (++m_filesInBatch >= FilesPerBatch) {
                writeBlobs();
                commitBatch();
                beginBatch();
            }
        }
    }

    // Must be called once after the last walk: it waits without a time limit for the remaining
    // tasks, so blobs still being made reach the last batch.
    void finish()
    {
        m_pool.waitForDone(-1);
        writeBlobs();
        commitBatch();
    }

private:
    void enterFile(const SystemImagesDevice& device, const QString& path)
    {
        const QFileInfo file(path);
        const QString name = file.fileName();
        const QString folder = file.absolutePath().remove(m_root);
        // Example: with the root /opt/app/img/, the file /opt/app/img/voken/on/a.png gives the
        // name a.png and the folder voken/on, which also matches a row stored under
        // /usr/app/img/voken/on. A database filled from another install location therefore gets no
        // second rows.
        const qint32 existing = findImage(name, folder);
        if (existing >= 0) {
            // A row whose blob task failed is completed once the file reads.
            if (m_withoutBlob.contains(quint32(existing)))
                startBlobTask(quint32(existing), path);
            return;
        }

        // Row, links and order go in together, so no row is left without its
        // links (a later filling would take it as present and never link it).
        const QString savepoint = QStringLiteral("systemImage");
        // The savepoint nests in the batch's transaction. ROLLBACK TO undoes the work but leaves
        // the savepoint standing, hence the RELEASE after it; without that, savepoints would pile
        // up until the commit.
        ObxDbConnector::getInstance()->executeQuery(QStringLiteral("SAVEPOINT ") + savepoint);
        const quint32 imageId = m_images.insertImageWithoutBlob(path, name);
        if (imageId == 0 || !linkImage(device, imageId, path, name)) {
            ObxDbConnector::getInstance()->executeQuery(QStringLiteral("ROLLBACK TO ") + savepoint);
            ObxDbConnector::getInstance()->executeQuery(QStringLiteral("RELEASE ") + savepoint);
            if (imageId != 0)
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbcreator Image not added in DB, its links").noquote()
                    << "Image not added in DB, its links failed:" << path;
            return;
        }
        ObxDbConnector::getInstance()->executeQuery(QStringLiteral("RELEASE ") + savepoint);
        // Keeps the rows read at the start up to date, so the same name and folder met again in
        // this filling is found and not entered twice.
        m_folders[name].append(qMakePair(file.absolutePath(), imageId));
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "obxdbcreator Image added in DB").noquote() << "Image added in DB" << path;
        startBlobTask(imageId, path);
    }

    // The key of the row of that name whose folder ends with folder, or -1: the
    // same answer as getIdImageFromPath, from the rows read once, since one
    // query per file would read the whole table for each file.
    qint32 findImage(const QString& name, const QString& folder) const
    {
        for (const auto& row : m_folders.value(name)) {
            if (row.first.endsWith(folder))
                return qint32(row.second);
        }
        return -1;
    }

    // The first failing link returns false, on which enterFile rolls back the row. Touch-screen
    // images get a place in the sorter as their last step; images of the other devices get the
    // filters read from their path.
    bool linkImage(const SystemImagesDevice& device, quint32 imageId, const QString& path, const QString& name)
    {
        const ImageCategoriesPK category = m_categories.getCategoryForThisImage(name);
        bool linked = m_images.insertDeviceForThisImage(imageId, device.device)
                      && m_images.insertCategoryForThisImage(imageId, CATEGORY_SYSTEM)
                      && m_images.insertCategoryForThisImage(imageId, category);
        for (ImageFiltersPK filter : device.extraFilters)
            linked = linked && m_images.insertFilterForThisImage(imageId, filter);
        if (!linked)
            return false;

        if (device.device == DEVICE_XOLM0X) {
            // The position is first and the category second; the -1 of an unlisted name becomes
            // 4294967295, which an ascending order puts last.
            const QPair<qint32, ImageCategoriesPK> place = m_categories.getIndexPositionInCategory(name, category);
            // An unlisted name goes after every listed one: -1 taken as unsigned.
            QSqlQuery query(m_db);
            return ObxDbImagesManager::sortXolm0xImage(query, place.second, quint32(place.first), imageId);
        }
        for (ImageFiltersPK filter : m_categories.getVokenFilters(path)) {
            if (!m_images.insertFilterForThisImage(imageId, filter))
                return false;
        }
        return true;
    }

    void startBlobTask(quint32 imageId, const QString& path)
    {
        m_pool.start(new UpdateImageBlobTask(m_mutex, imageId, path, m_blobs));
    }

    void writeBlobs()
    {
        QList<UpdatedImageBlob> blobs;
        {
            // Only the swap is done under the lock, so pool threads are not held up while the
            // blobs are written to the database.
            QMutexLocker lock(&m_mutex);
            blobs.swap(m_blobs);
        }
        for (const UpdatedImageBlob& blob : qAsConst(blobs))
            m_images.updateImageBlob(blob.imageId, blob.size, blob.depth, blob.blob);
    }

    void beginBatch()
    {
        m_filesInBatch = 0;
        if (!m_db.transaction())
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbcreator Can't begin entering the system").noquote()
                << "Can't begin entering the system images:" << m_db.lastError().text();
    }

    // A failed commit drops the whole batch: the rows and links of up to 200 files are undone, and
    // the filling goes on with the next batch.
    void commitBatch()
    {
        if (m_db.commit())
            return;
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbcreator Can't commit the system images").noquote()
            << "Can't commit the system images entered:" << m_db.lastError().text();
        m_db.rollback();
        // Keys of the rows rolled back are given again: no blob made for one of
        // them may land on a later row.
        m_pool.waitForDone(-1);
        QMutexLocker lock(&m_mutex);
        m_blobs.clear();
    }

    QSqlDatabase m_db;
    const QString m_root;
    ObxDbImagesManager m_images;
    const ObxDbSystemImageCategories m_categories;
    const QSet<quint32> m_withoutBlob;
    QHash<QString, QList<QPair<QString, quint32>>> m_folders;   // by image name
    QMutex m_mutex;   // guards m_blobs
    QList<UpdatedImageBlob> m_blobs;
    int m_filesInBatch = 0;
    QThreadPool m_pool;   // last member: its threads end before the rest goes
};

} // namespace ObxDbCreatorDetail

using namespace ObxDbCreatorDetail;

// The creator lives until the return, so the shared connection is closed again when the caller
// gets the path.
QString ObxDbCreator::makeDefaultObxImagesDb()
{
    const QString path = QIniSettings::getImagesDatabasePath();
    ObxDbCreator creator(path, QString::fromLatin1(SchemaScript));
    // The connector has logged why it could not open the file.
    if (ObxDbConnector::getInstance()->isOpen() && isDatabaseWritable("creation")) {
        creator.makeSqlDefaultTables();
        creator.makeSqlDefaultContent();
    }
    return path;
}

QStringList ObxDbCreator::regenerateDefaultObxImagesDb(QString* backupPath)
{
    const QString path = QIniSettings::getImagesDatabasePath();
    const QString aside = path + QStringLiteral(".new");
    const QString backup = path + QStringLiteral(".bak");
    if (backupPath)
        *backupPath = backup;
    const auto removeWithJournals = [](const QString& file) {
        for (const char* journal : {"", "-wal", "-shm"})
            QFile::remove(file + QLatin1String(journal));
    };
    // A file the user may not write is theirs to keep.
    if (const int refusal = MyAtomicFile::refusalOf(path))
        return {tr("The database file cannot be replaced: %1").arg(qt_error_string(refusal))};
    // Left over from an interrupted run, the file would be opened as an existing database and
    // filled on top of its old rows.
    removeWithJournals(aside);
    QStringList failures;
    {
        // The block ends the creator before the file is synced and renamed, as its destructor
        // closes the connection. Its failures are copied out first, since they go with it.
        ObxDbCreator creator(aside, QString::fromLatin1(SchemaScript));
        creator.makeSqlDefaultTables();
        creator.makeSqlDefaultContent();
        failures = creator.m_failures;
    }
    ObxDbConnector* connector = ObxDbConnector::getInstance();
    if (!failures.isEmpty()) {
        removeWithJournals(aside);
        connector->connect(path);
        return failures;
    }
    // On the disk before it replaces anything.
    QString reason;
    if (!MyAtomicFile::syncFile(aside, &reason)) {
        removeWithJournals(aside);
        connector->connect(path);
        return {tr("The new database file could not be written: %1").arg(reason)};
    }
    // The new file takes the old one's owner and group where the user may
    // give them, then its mode.
    struct stat old = {};
    if (::stat(QFile::encodeName(path).constData(), &old) == 0) {
        const QByteArray made = QFile::encodeName(aside);
        // Changing the owner usually needs privileges, so a refusal is followed by a try with the
        // group alone; uid_t(-1) leaves the owner as it is. The mode comes last because a change
        // of owner may clear the setuid and setgid bits. The mask drops the file type: 0100644
        // becomes 0644.
        if (::chown(made.constData(), old.st_uid, old.st_gid) != 0)
            ::chown(made.constData(), uid_t(-1), old.st_gid);
        ::chmod(made.constData(), old.st_mode & 07777);
    }
    // The creator closed the shared connection: the old file may move now.
    QFile::remove(backup);
    // QFile::rename does not overwrite, which is why the earlier backup is removed first. Between
    // this rename and the next one nothing stands at the path.
    if (QFile::exists(path) && !QFile::rename(path, backup)) {
        removeWithJournals(aside);
        connector->connect(path);
        return {tr("The database file at %1 could not be set aside.").arg(path)};
    }
    // A journal left beside the new file would be replayed into it.
    for (const char* journal : {"-wal", "-shm"})
        QFile::remove(path + QLatin1String(journal));
    if (!QFile::rename(aside, path)) {
        QFile::rename(backup, path);
        removeWithJournals(aside);
        connector->connect(path);
        return {tr("The new database file could not be put at %1.").arg(path)};
    }
    MyAtomicFile::syncFile(path);
    connector->connect(path);
    return {};
}

ObxDbCreator::ObxDbCreator(const QString& databasePath, const QString& scriptPath)
    : m_scriptPath(scriptPath)
{
    ObxDbConnector* connector = ObxDbConnector::getInstance();
    connector->connect(databasePath);
    m_db = *connector->getDatabase();
}

// Closes the connection for its other users too; whoever needs the database afterwards must
// connect again, as regenerateDefaultObxImagesDb does.
ObxDbCreator::~ObxDbCreator()
{
    // The copy goes before the connection it refers to is closed and removed.
    m_db = QSqlDatabase();
    ObxDbConnector::getInstance()->close();
}

void ObxDbCreator::makeSqlDefaultTables()
{
    QFile script(m_scriptPath);
    if (!script.open(QIODevice::ReadOnly)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbcreator Error during database tables").noquote()
            << "Error during database tables creation: unable to open the Sql script file located at " + m_scriptPath;
        m_failures.append(tr("The tables script %1 cannot be read.").arg(m_scriptPath));
        return;
    }
    const QByteArray bytes = script.readAll();
    // Anything from the first zero byte on is dropped; -1 means there is none and the whole script
    // is used.
    const int end = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
    QSqlQuery query(m_db);
    // The split knows nothing of SQL: a semicolon inside a string or a trigger body would cut the
    // statement in two. A failing statement is recorded and the next ones still run.
    for (const QString& statement : text.split(QLatin1Char(';'))) {
        if (statement.trimmed().isEmpty())
            continue;
        if (!query.exec(statement)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbcreator Error during database tables").noquote()
                << "Error during database tables creation: " + query.lastError().text();
            m_failures.append(query.lastError().text());
        }
    }
}

void ObxDbCreator::makeSqlDefaultContent()
{
    // The steps are ordered by need: system images are linked to devices, categories and filters
    // by key and look up their extension. One throw skips the steps after it.
    try {
        makeSqlDefaultDevices();
        makeSqlDefaultImageExtensions();
        makeSqlDefaultImageCategories();
        makeSqlDefaultImageFilters();
        makeSqlSystemImages();
    } catch (const QString& error) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbcreator line 330").noquote() << error;
        m_failures.append(error);
    }
}

// Throws a QString, the type makeSqlDefaultContent catches; another type would pass through it.
// Rows inserted before the failing one are not undone here.
void ObxDbCreator::insertDefaultRows(const char* statement, const QStringList& values, const char* errorText)
{
    QSqlQuery query(m_db);
    for (const QString& value : values) {
        query.prepare(QString::fromLatin1(statement));
        query.bindValue(QStringLiteral(":name"), value);
        if (!query.exec())
            throw QString::fromLatin1(errorText) + query.lastError().text();
    }
}

// The insert gives no key, while links later bind the DevicesPK constants as keys. The order of
// the names must therefore match the constants; the categories and filters below follow the same
// rule.
void ObxDbCreator::makeSqlDefaultDevices()
{
    insertDefaultRows("INSERT INTO devices(deviceName) VALUES (:name)",
                      {QStringLiteral("XOLM0X"), QStringLiteral("VOKEN"), QStringLiteral("JALEN")},
                      "Can't load devices in Sql table: ");
}

void ObxDbCreator::makeSqlDefaultImageExtensions()
{
    insertDefaultRows("INSERT INTO imageExtensions(extensionName) VALUES (:name)",
                      {QStringLiteral("BMP"), QStringLiteral("GIF"), QStringLiteral("JPG"), QStringLiteral("JPEG"),
                       QStringLiteral("PNG")},
                      "Can't load image extensions in Sql table: ");
}

// The names are stored in the language active at creation; a later change of language leaves them
// as they are.
void ObxDbCreator::makeSqlDefaultImageCategories()
{
    insertDefaultRows("INSERT INTO categories(categoryName) VALUES (:name)",
                      {tr("System"), tr("Outputs"), tr("Inputs"), tr("Floors/Rooms"), tr("Temperature"), tr("Audio"),
                       tr("Various"), tr("User images")},
                      "Can't load image categories in Sql table: ");
}

void ObxDbCreator::makeSqlDefaultImageFilters()
{
    insertDefaultRows("INSERT INTO imageFilters(filterName) VALUES (:name)",
                      {QStringLiteral("FLAT"), QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("B1"),
                       QStringLiteral("B2"), QStringLiteral("B4"), QStringLiteral("B6"),
                       QStringLiteral("Screensaver")},
                      "Can't load image filters in Sql table: ");
}

// Works on whatever database the connector has open, without a creator, so the consolidation can
// call it too.
void ObxDbCreator::makeSqlSystemImages()
{
    if (!isDatabaseWritable("system images"))
        return;
    SystemImagesFilling filling;
    for (const SystemImagesDevice& device : SystemImagesDevices)
        filling.walk(device);
    filling.finish();
}

void ObxDbCreator::makeRequiredDatabaseDirectories()
{
    for (const QString& folder : {QIniSettings::getImagesDatabaseDir(), QIniSettings::getUserImagesPath()}) {
        if (!QDir().mkpath(folder))
            throw QStringLiteral("Unable to create the directory at '") + folder
                + QStringLiteral("'. Is it a read-only location ?");
    }
}

void ObxDbCreator::checkImagesDatabaseExists()
{
    const QString path = QIniSettings::getImagesDatabasePath();
    if (!QFileInfo::exists(path))
        throw QStringLiteral("Unable to find the images database at '") + path
            + QStringLiteral("'. Did you remove it ?");
}

bool ObxDbCreator::init()
{
    return m_db.transaction();
}

QSqlDatabase ObxDbCreator::getSqlDatabase() const
{
    return m_db;
}

bool ObxDbCreator::executeQuery(const QString& statement)
{
    return ObxDbConnector::getInstance()->executeQuery(statement);
}

// Asks only for the read-only state, not whether a file is open, so makeDefaultObxImagesDb checks
// isOpen first.
bool ObxDbCreator::isDatabaseWritable(const char* step)
{
    ObxDbConnector* connector = ObxDbConnector::getInstance();
    if (!connector->isReadOnly())
        return true;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbcreator The images database").noquote().nospace()
        << "The images database " << connector->readOnlyReason() << ": " << step << " skipped";
    return false;
}
