/*
 * Lists the built-in wallpapers from the compiled-in resources and turns a chosen picture into the
 * temporary copy, which is checked only after copying.
 */
#include "core/images/myxolm05wallpaper.h"

#include "core/foundation/qinisettings.h"

#include <QDir>
#include <QFile>
#include <QtDebug>

namespace Xolm05WallpaperDetail {

// The copy is the user's own: nobody else may read or replace what is sent to the screen.
constexpr QFileDevice::Permissions OwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace Xolm05WallpaperDetail

// At global scope: the macro declares the resource's initialiser where it is used.
static void xolm05WallpaperInitResources()
{
    Q_INIT_RESOURCE(wallpaper);
}

QString MyXolm05Wallpaper::resourceFolder()
{
    // Paths to the built-in images are built on this result, so the resource is registered before
    // they are looked up.
    xolm05WallpaperInitResources();
    return QStringLiteral(":/Images/wallpaper/xolm05/");
}

QString MyXolm05Wallpaper::defaultImage()
{
    return resourceFolder() + QStringLiteral("ambervault");
}

QStringList MyXolm05Wallpaper::builtInNames()
{
    return QDir(resourceFolder()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString MyXolm05Wallpaper::tmpCopyPath()
{
    return QIniSettings::getTmpPath() + QDir::separator() + QStringLiteral("wallpaper.png");
}

bool MyXolm05Wallpaper::isAcceptedImage(const QImage& image)
{
    return !image.isNull() && image.width() == Width && image.height() == Height;
}

MyXolm05Wallpaper::TakeResult MyXolm05Wallpaper::takeImage(const QString& source, QImage* image)
{
    using namespace Xolm05WallpaperDetail;
    const QString path = tmpCopyPath();
    // QFile::copy never overwrites, so the old copy must go first; if copying then fails, no
    // former copy is left.
    if (QFile::exists(path)) {
        QFile::setPermissions(path, OwnerReadWrite);
        QFile::remove(path);
    }
    if (!QFile::copy(source, path))
        return CopyFailed;
    // The copy inherits the source's permissions, and a built-in resource is read-only.
    QFile::setPermissions(path, OwnerReadWrite);

    QImage loaded;
    // The format is named because the copy is called .png whatever the source held; 551x480 is
    // rejected, not scaled.
    if (!loaded.load(path, "PNG") || !isAcceptedImage(loaded))
        return Rejected;
    if (image)
        *image = loaded;
    return Taken;
}

QString MyXolm05Wallpaper::noticeText()
{
    // Translations are looked up by this context and exact text; changing either loses them.
    return QCoreApplication::translate("QDialog", "Only 550x480px PNG images are supported !");
}
