/*
 * Models one user image and carries its changes to the images database and the user images folder.
 * Both constructors set a target path and then validate the size, which decodes the image once and
 * fills the cached preview and size that the status text and icon rely on. The status setters just
 * record what is wanted; the two export methods act on it. exportToDb has to run before
 * exportToLocalDir, because the key it leaves in m_insertedKey tells the copy step that a row
 * exists and which row to take back if the copy fails.
 */
#include "gui/lcd/imglistmodelitem.h"
#include "gui/widgets/myiconcache.h"

#include "core/foundation/myatomicfile.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/sqlblobconverter.h"
#include "gui/lcd/imgsizecheckermodel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSqlQuery>

namespace imglistmodelitem {

constexpr int PreviewSide = 128;
// Position of the image bytes in the row selectImage returns; it has to follow that query's column
// order.
constexpr int BinaryColumn = 5;

// Off the main thread a pixmap may not be used: the save decodes to an image.
// A file over the size cap is never decoded.
QImage decodeFile(const QString& path)
{
    if (!ImgListModelItem::sizeRefusal(path).isEmpty())
        return QImage();
    QImageReader reader(path);
    return reader.read();
}

// Both sides are canonical, so symbolic links and ".." parts are resolved before the comparison. A
// file has to lie directly in the folder; one in a subfolder does not pass. A missing folder has
// an empty canonical path, and the empty check keeps two missing folders from counting as equal.
bool insideFolder(const QString& path, const QString& folder)
{
    const QString canonicalFolder = QDir(folder).canonicalPath();
    const QString canonicalParent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !canonicalFolder.isEmpty() && canonicalParent == canonicalFolder;
}

bool fitsNoLayout(const QSize& size)
{
    ImgSizeCheckerModel checker;
    checker.determineFormat(size);
    return checker.isFormatInvalid();
}

} // namespace imglistmodelitem

ImgListModelItem::ImgListModelItem(quint32 key, const QString& displayName, const QString& path)
    : QFile(path)
    , m_key(key)
    , m_status(StatusOk)
    , m_displayName(displayName)
{
    // fileName() gives the last path component here, not QFile's full path. The folder is joined
    // without a separator, so the setting has to end in one.
    m_targetPath = QIniSettings::getUserImagesPath() + fileName();
    validateSizeFormat();
}

ImgListModelItem::ImgListModelItem(const QString& path, const QSet<QString>& takenTargets)
    : QFile(path)
    , m_key(0)
    , m_status(StatusModified)
{
    m_displayName = fileNameWithoutExtension();
    m_targetPath = computeNewFileName(QIniSettings::getUserImagesPath() + fileName(), takenTargets);
    // Comes after the status is set, because it may replace modified with invalid. It also needs
    // m_key, since key 0 makes toPixmap read the file instead of the database.
    validateSizeFormat();
}

ImgListModelItem* ImgListModelItem::makeImgItemNotYetInDb(const QString& path, const QSet<QString>& takenTargets)
{
    return new ImgListModelItem(path, takenTargets);
}

QString ImgListModelItem::sizeRefusal(const QString& path)
{
    const QFileInfo file(path);
    if (file.size() > MaxImageBytes)
        return tr("%1 is larger than %2 MB.").arg(file.fileName()).arg(MaxImageBytes / (1024 * 1024));
    // A size that cannot be read from the header comes back as -1 x -1 and passes both limits, so
    // an empty answer does not promise that the file decodes.
    const QSize size = QImageReader(path).size();
    if (size.width() > MaxImageSide || size.height() > MaxImageSide)
        return tr("%1 measures %2 x %3 pixels, more than %4 x %4.")
            .arg(file.fileName())
            .arg(size.width())
            .arg(size.height())
            .arg(MaxImageSide);
    return QString();
}

void ImgListModelItem::setDisplayName(const QString& displayName)
{
    // The status becomes modified whatever it was before, removed and invalid included.
    m_displayName = displayName;
    modify();
}

QString ImgListModelItem::getStatusText() const
{
    // A removed image skips this text and gets the one from the switch. The icon needs no such
    // exception, as both cases show the same cross.
    if (isUnreadable() && !isRemoved())
        return tr("Cannot be read");
    switch (m_status) {
    case StatusInvalid:
    case StatusRemoved:
        return tr("Invalid image");
    case StatusModified:
        return tr("Pending...");
    default:
        return tr("OK");
    }
}

QIcon ImgListModelItem::getStatusIcon() const
{
    if (isUnreadable())
        return MyIconCache::icon(QStringLiteral(":/Icons/NoXRed"));
    switch (m_status) {
    case StatusInvalid:
    case StatusRemoved:
        return MyIconCache::icon(QStringLiteral(":/Icons/NoXRed"));
    case StatusModified:
        return MyIconCache::icon(QStringLiteral(":/Icons/RenamePen"));
    default:
        return MyIconCache::icon(QStringLiteral(":/Icons/YesVGreen"));
    }
}

QString ImgListModelItem::fileName() const
{
    return QFileInfo(getFullPath()).fileName();
}

QString ImgListModelItem::fileNameWithoutExtension() const
{
    // "a.b.png" splits into "a", "b" and "png" and gives "ab". Keeping empty parts means the list
    // has at least one entry for removeLast to drop.
    QStringList parts = fileName().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    parts.removeLast();
    return parts.join(QString());
}

QPixmap ImgListModelItem::toPixmap() const
{
    if (isNew())
        return QPixmap::fromImage(imglistmodelitem::decodeFile(getFullPath()));
    ObxDbImagesManager images;
    QSqlQuery query = images.selectImage(m_key);
    if (!query.first())
        return QPixmap();
    return SqlBlobConverter(query.value(imglistmodelitem::BinaryColumn)).fromBlobToPixmap();
}

QPixmap ImgListModelItem::toScaledPixmap() const
{
    if (m_measured)
        return m_preview;
    const QPixmap image = toPixmap();
    // Set even when the decode failed, so that a broken image is not decoded again at each status
    // query.
    m_measured = true;
    m_size = image.size();
    // The ratio is kept and small images grow too: 320 x 240 becomes 128 x 96, and 64 x 32 becomes
    // 128 x 64. m_size keeps the unscaled size.
    if (!image.isNull())
        m_preview = image.scaled(imglistmodelitem::PreviewSide, imglistmodelitem::PreviewSide, Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
    return m_preview;
}

QSize ImgListModelItem::imageSize() const
{
    if (!m_measured)
        toScaledPixmap();
    return m_size;
}

void ImgListModelItem::validateSizeFormat()
{
    // A file that does not decode measures 0 x 0, which every layout takes.
    if (imglistmodelitem::fitsNoLayout(imageSize()))
        invalidate();
}

// Calls itself until the name is free. If "cat.png" is taken at second 1700000000, the next
// candidate is "cat_1700000000.png"; if that is taken too, another "_" and seconds are appended,
// so the name keeps changing. Just the part before the first dot survives: "my.cat.png" turns into
// "my_1700000000.png".
QString ImgListModelItem::computeNewFileName(const QString& candidate, const QSet<QString>& takenTargets) const
{
    if (!QFileInfo::exists(candidate) && !takenTargets.contains(candidate))
        return candidate;
    const QString suffix = getFullPath().section(QLatin1Char('.'), -1);
    const QString seconds = QString::number(MyDateTime::currentDateTimeUtc().toSecsSinceEpoch());
    const QString firstPart = QFileInfo(candidate).fileName().section(QLatin1Char('.'), 0, 0);
    return computeNewFileName(QIniSettings::getUserImagesPath() + firstPart + QLatin1Char('_') + seconds
                                  + QLatin1Char('.') + suffix,
                              takenTargets);
}

void ImgListModelItem::exportToDb()
{
    m_exportError.clear();
    m_insertedKey = 0;
    ObxDbImagesManager images;
    if (isNew() && !isRemoved()) {
        // decodeFile would turn down an oversized file as well, but without a reason to report.
        const QString refusal = sizeRefusal(getFullPath());
        if (!refusal.isEmpty()) {
            m_exportError = refusal;
            return;
        }
        // Decoded afresh instead of using the cached size, so the file counts as it is now, not as
        // it was when listed.
        const QSize size = imglistmodelitem::decodeFile(getFullPath()).size();
        if (size.isEmpty()) {
            m_exportError = tr("%1 cannot be read as an image.").arg(getFullPath());
            return;
        }
        // A file that appeared in the folder since the image was listed is not overwritten.
        m_targetPath = computeNewFileName(m_targetPath);
        const quint32 key = images.insertImageVOKEN(getFullPath(), m_displayName, CATEGORY_USER_IMAGES);
        if (key == 0) {
            m_exportError = tr("%1 could not be stored in the images database.").arg(getFullPath());
            return;
        }
        // m_key stays 0, so exportToLocalDir still sees a new image and finds its row through this
        // key.
        m_insertedKey = key;
        // The insert was given the picked file's path; these updates make the row name the copy
        // that exportToLocalDir is about to write.
        images.updateImage(key, QStringLiteral("imageName"), m_targetPath.split(QDir::separator()).last());
        images.updateImage(key, QStringLiteral("imageDirectory"), QIniSettings::getUserImagesPath());
        images.updateImage(key, QStringLiteral("imagePath"), m_targetPath);
        ImgSizeCheckerModel checker;
        checker.determineFormat(size);
        // One filter row per layout that fits, with the grid value shifted by 4: B1 is 0 and gives
        // filter 4, Screensaver is 4 and gives filter 8.
        for (int grid = XvokenDimensions::GridB1; grid <= XvokenDimensions::GridScreensaver; ++grid) {
            if (checker.isFormatValid(XvokenDimensions::GridSize(grid)))
                images.insertFilterForThisImage(key, ImageFiltersPK(grid + 4));
        }
        return;
    }
    // New and removed: no row was ever stored, so there is nothing to delete.
    if (isNew())
        return;
    if (isModified() || isInvalid())
        images.updateImageVOKEN(m_key, m_displayName);
    else if (isRemoved())
        images.deleteImage(m_key);
}

void ImgListModelItem::exportToLocalDir()
{
    // m_exportError is not cleared in this method, so a failure reported by exportToDb stays
    // readable when the copy is skipped.
    if (isNew() && !isRemoved()) {
        // Only an image whose row was stored is copied.
        if (m_insertedKey == 0)
            return;
        // Copied as it is, never re-encoded: every format keeps its bytes (there
        // is no GIF encoder) and the stored checksum describes the file. Written
        // aside and synced; an existing file is never replaced.
        QDir().mkpath(QFileInfo(m_targetPath).absolutePath());
        QFile source(getFullPath());
        QString reason;
        // The checks run in order and the first failure fills reason; a reason that is still empty
        // counts as success.
        if (QFileInfo::exists(m_targetPath))
            reason = tr("The file already exists.");
        else if (!source.open(QIODevice::ReadOnly))
            reason = source.errorString();
        else
            MyAtomicFile::writeFile(m_targetPath, source.readAll(), &reason);
        if (!reason.isEmpty()) {
            m_exportError =
                tr("%1 could not be copied to %2.").arg(getFullPath(), m_targetPath) + QLatin1Char('\n') + reason;
            // Without its file the new row would point at nothing, so it is taken back.
            ObxDbImagesManager().deleteImage(m_insertedKey);
            m_insertedKey = 0;
        }
        return;
    }
    // Renaming a stored image changes just its display name in the database, so the file is left
    // alone.
    if (isNew() || !isRemoved())
        return;
    const QString path = getFullPath();
    // A stored path may name any file: only the user images folder is ours to delete in.
    if (!imglistmodelitem::insideFolder(path, QIniSettings::getUserImagesPath())) {
        if (QFileInfo::exists(path))
            m_exportError = tr("%1 lies outside the user images folder and was kept.").arg(path);
        return;
    }
    // The static QFile::remove is named in full because this class's own remove() merely sets the
    // status. A file that is already gone is no error.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        m_exportError = tr("%1 could not be deleted.").arg(path);
}
