#include "core/images/userimagessynchronizer.h"

#include "core/foundation/myatomicfile.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/qinisettings.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/obxdbkeys.h"
#include "core/images/sqlblobconverter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QSqlQuery>
#include <QThread>
#include <QtDebug>

namespace UserImagesSyncDetail {

// Columns of the user images query.
constexpr int IdColumn = 0;
constexpr int NameColumn = 3;
constexpr int BinaryColumn = 5;
constexpr int ChecksumColumn = 10;

// The file's checksum as the import stored it: decoded into a pixmap, encoded
// again in the format of its suffix. Pixmaps live on the main thread only, so
// a task thread has the main thread do it (the byte-exact encoding depends on
// the pixmap's own pixel format).
QByteArray fileChecksum(const QString& path)
{
    const auto compute = [path] {
        const QString format = QFileInfo(path).suffix().toUpper();
        // Not QPixmap(path): its cache would give a file rewritten within the same second as it was.
        const QPixmap image = QPixmap::fromImage(QImage(path));
        return SqlBlobConverter::getHashedBlob(SqlBlobConverter::fromImageFileToBlob(image, path, format));
    };
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return compute();
    QByteArray checksum;
    QMetaObject::invokeMethod(app, [&checksum, &compute] { checksum = compute(); }, Qt::BlockingQueuedConnection);
    return checksum;
}

} // namespace UserImagesSyncDetail

using namespace UserImagesSyncDetail;

UserImagesSynchronizer::UserImagesSynchronizer(const QString& name, quint32 weight)
    : AbstractProgressTask(name, weight)
{
}

QString UserImagesSynchronizer::countMessage()
{
    return tr("The count of user images in '%1' is different from the count in database.")
        .arg(QIniSettings::getUserImagesPath());
}

QString UserImagesSynchronizer::checksumMessage()
{
    return tr("The images in the database are not the same as the ones in the user directory.");
}

void UserImagesSynchronizer::run()
{
    try {
        checkIdenticalImagesCount();
        checkChecksumImages();
    } catch (const QString& error) {
        waitForGuiThread(error);
    }
    ObxDbConnector::getInstance()->releaseThreadConnection();
}

void UserImagesSynchronizer::handleActionError(int action)
{
    if (action == UpdateLocalFiles) {
        updateLocalFiles();
        updateDbUserImageDirectories();
    } else if (action == UpdateDatabase) {
        updateDb();
    }
    wakeUpThisThread();
}

QStringList UserImagesSynchronizer::getDirUserImagePaths() const
{
    const QDir folder(QIniSettings::getUserImagesPath());
    QStringList paths;
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        QImageReader reader(entry.absoluteFilePath());
        if (reader.canRead())
            paths.append(entry.absoluteFilePath());
    }
    return paths;
}

void UserImagesSynchronizer::checkIdenticalImagesCount()
{
    ObxDbImagesManager images;
    if (images.selectUserImagesCount() != getDirUserImagePaths().size())
        throw countMessage();
}

void UserImagesSynchronizer::checkChecksumImages()
{
    // Each file once: its checksum as the import computed it (decoded and
    // encoded again) and that of its bytes as they are, which is what a file
    // written back from the database holds (a JPEG encoded again would differ).
    QSet<QByteArray> folder;
    for (const QString& path : getDirUserImagePaths()) {
        folder.insert(fileChecksum(path));
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            folder.insert(SqlBlobConverter::getHashedBlob(file.readAll()));
    }
    ObxDbImagesManager images;
    int matches = 0;
    QSqlQuery rows = images.selectUserImages();
    while (rows.next()) {
        if (folder.contains(rows.value(ChecksumColumn).toByteArray()))
            ++matches;
    }
    if (matches != images.selectUserImagesCount())
        throw checksumMessage();
}

void UserImagesSynchronizer::updateDb()
{
    flushDbUserImages();
    copyDirUserImagesToDb();
}

void UserImagesSynchronizer::updateLocalFiles()
{
    flushDirUserImages();
    copyDbImagesToDirUser();
}

void UserImagesSynchronizer::flushDbUserImages()
{
    ObxDbImagesManager().deleteImage(CATEGORY_USER_IMAGES);
}

void UserImagesSynchronizer::copyDirUserImagesToDb()
{
    ObxDbImagesManager images;
    for (const QString& path : getDirUserImagePaths()) {
        const quint32 key = images.insertImage(path, QFileInfo(path).fileName());
        images.insertCategoryForThisImage(key, CATEGORY_USER_IMAGES);
    }
}

QString UserImagesSynchronizer::backupFolder()
{
    return QIniSettings::getUserImagesPath() + QStringLiteral("Backup") + QDir::separator()
           + MyDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QDir::separator();
}

void UserImagesSynchronizer::flushDirUserImages()
{
    // Moved aside, never deleted: a picture only the folder held stays with the user.
    const QStringList paths = getDirUserImagePaths();
    if (paths.isEmpty())
        return;
    const QString backup = backupFolder();
    if (!QDir().mkpath(backup)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "userimagessynchronizer User images not replaced, no").noquote()
            << "User images not replaced, no backup folder" << backup;
        return;
    }
    for (const QString& path : paths) {
        if (!QFile::rename(path, backup + QFileInfo(path).fileName()))
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "userimagessynchronizer User image not moved to the").noquote()
                << "User image not moved to the backup folder" << path;
    }
}

void UserImagesSynchronizer::copyDbImagesToDirUser()
{
    const QString folder = QIniSettings::getUserImagesPath();
    QSqlQuery rows = ObxDbImagesManager().selectUserImages();
    while (rows.next()) {
        const QString name = rows.value(NameColumn).toString();
        // A stored name is a file name: nothing may lead out of the folder.
        if (name.isEmpty() || QFileInfo(name).fileName() != name) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "userimagessynchronizer User image not written, bad name")
                << "User image not written, bad name" << name;
            continue;
        }
        // The stored bytes are an encoded image: written as they are, never
        // decoded and encoded again (which would cost a JPEG its quality).
        const QByteArray blob = rows.value(BinaryColumn).toByteArray();
        if (blob.isEmpty() || QFileInfo::exists(folder + name)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "userimagessynchronizer User image not written").noquote()
                << "User image not written" << name;
            continue;
        }
        QString reason;
        if (!MyAtomicFile::writeFile(folder + name, blob, &reason))
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "userimagessynchronizer User image not written (204)").noquote()
                << "User image not written" << name << ":" << reason;
    }
}

void UserImagesSynchronizer::updateDbUserImageDirectories()
{
    const QString folder = QIniSettings::getUserImagesPath();
    ObxDbImagesManager images;
    QList<QPair<quint32, QString>> rows;
    QSqlQuery query = images.selectUserImages();
    while (query.next())
        rows.append({query.value(IdColumn).toUInt(), query.value(NameColumn).toString()});
    for (const auto& row : rows) {
        images.updateImage(row.first, QStringLiteral("imageDirectory"), folder);
        images.updateImage(row.first, QStringLiteral("imagePath"), folder + row.second);
    }
}
