#include "gui/lcd/imglistmodelitem.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/sqlblobconverter.h"
#include "gui/lcd/imgsizecheckermodel.h"

#include <QDir>
#include <QImage>
#include <QSqlQuery>

namespace imglistmodelitem {

constexpr int PreviewSide = 128;
constexpr int BinaryColumn = 5;

// Off the main thread a pixmap may not be used: the save decodes to an image.
QImage decodeFile(const QString& path)
{
    return QImage(path);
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
    m_targetPath = QIniSettings::getUserImagesPath() + fileName();
    validateSizeFormat();
}

ImgListModelItem::ImgListModelItem(const QString& path)
    : QFile(path)
    , m_key(0)
    , m_status(StatusModified)
{
    m_displayName = fileNameWithoutExtension();
    m_targetPath = computeNewFileName(QIniSettings::getUserImagesPath() + fileName());
    validateSizeFormat();
}

ImgListModelItem* ImgListModelItem::makeImgItemNotYetInDb(const QString& path)
{
    return new ImgListModelItem(path);
}

void ImgListModelItem::setDisplayName(const QString& displayName)
{
    m_displayName = displayName;
    modify();
}

QString ImgListModelItem::getStatusText() const
{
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
    switch (m_status) {
    case StatusInvalid:
    case StatusRemoved:
        return QIcon(QStringLiteral(":/Icons/NoXRed"));
    case StatusModified:
        return QIcon(QStringLiteral(":/Icons/RenamePen"));
    default:
        return QIcon(QStringLiteral(":/Icons/YesVGreen"));
    }
}

QString ImgListModelItem::fileName() const
{
    return QFileInfo(getFullPath()).fileName();
}

QString ImgListModelItem::fileNameWithoutExtension() const
{
    QStringList parts = fileName().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    parts.removeLast();
    return parts.join(QString());
}

QPixmap ImgListModelItem::toPixmap() const
{
    if (isNew())
        return QPixmap(getFullPath());
    ObxDbImagesManager images;
    QSqlQuery query = images.selectImage(m_key);
    if (!query.first())
        return QPixmap();
    return SqlBlobConverter(query.value(imglistmodelitem::BinaryColumn)).fromBlobToPixmap();
}

QPixmap ImgListModelItem::toScaledPixmap() const
{
    const QPixmap image = toPixmap();
    if (image.isNull())
        return image;
    return image.scaled(imglistmodelitem::PreviewSide, imglistmodelitem::PreviewSide, Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
}

void ImgListModelItem::validateSizeFormat()
{
    // A file that does not decode measures 0 x 0, which every layout takes.
    if (imglistmodelitem::fitsNoLayout(toPixmap().size()))
        invalidate();
}

QString ImgListModelItem::computeNewFileName(const QString& candidate) const
{
    if (!QFileInfo::exists(candidate))
        return candidate;
    const QString suffix = getFullPath().section(QLatin1Char('.'), -1);
    const QString seconds = QString::number(MyDateTime::currentDateTimeUtc().toSecsSinceEpoch());
    const QString firstPart = QFileInfo(candidate).fileName().section(QLatin1Char('.'), 0, 0);
    return computeNewFileName(QIniSettings::getUserImagesPath() + firstPart + QLatin1Char('_') + seconds
                              + QLatin1Char('.') + suffix);
}

void ImgListModelItem::exportToDb()
{
    ObxDbImagesManager images;
    if (isNew() && !isRemoved()) {
        const quint32 key = images.insertImageVOKEN(getFullPath(), m_displayName, CATEGORY_USER_IMAGES);
        // No row was written (the file is no image, or the insert failed and
        // was logged): there is nothing to complete.
        if (key == 0)
            return;
        images.updateImage(key, QStringLiteral("imageName"), m_targetPath.split(QDir::separator()).last());
        images.updateImage(key, QStringLiteral("imageDirectory"), QIniSettings::getUserImagesPath());
        images.updateImage(key, QStringLiteral("imagePath"), m_targetPath);
        const QSize size = imglistmodelitem::decodeFile(getFullPath()).size();
        ImgSizeCheckerModel checker;
        checker.determineFormat(size);
        for (int grid = XvokenDimensions::GridB1; grid <= XvokenDimensions::GridScreensaver; ++grid) {
            if (checker.isFormatValid(XvokenDimensions::GridSize(grid)))
                images.insertFilterForThisImage(key, ImageFiltersPK(grid + 4));
        }
        return;
    }
    if (isNew())
        return;
    if (isModified() || isInvalid())
        images.updateImageVOKEN(m_key, m_displayName);
    else if (isRemoved())
        images.deleteImage(m_key);
}

void ImgListModelItem::exportToLocalDir()
{
    if (isNew() && !isRemoved()) {
        // Decoded first, so a file that is no image leaves no empty target behind.
        const QImage image = imglistmodelitem::decodeFile(getFullPath());
        QFile target(m_targetPath);
        if (image.isNull() || !target.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        const QByteArray format = getFullPath().section(QLatin1Char('.'), -1).toUpper().toLatin1();
        image.save(&target, format.constData());
        return;
    }
    if (!isNew() && isRemoved())
        QFile::remove(getFullPath());
}
