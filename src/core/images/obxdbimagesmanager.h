#pragma once

#include "core/images/obxdbkeys.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSqlQuery>
#include <QString>

class QPixmap;
class QSize;

// Every query on the images database, each a fixed statement with bound values,
// run on the calling thread's connection. Holds no data: build one where needed.
// Failures are logged and answered with a neutral result (an inactive query, 0,
// -1, a null pixmap). While the database is open read-only every writer refuses.
class ObxDbImagesManager
{
public:
    // Image rows, in the columns pk_imageId, imageDisplayName, imagePath,
    // imageName, imageDirectory, imageBinary, fk_imageExtensionId, imageWidth,
    // imageHeight, imagePixelDepth, checksum.
    QSqlQuery selectImage(const quint32& imageId);
    QSqlQuery selectImage(const QString& imageName);
    QSqlQuery selectImage(const DevicesPK& device, const QString& imageName);
    QSqlQuery selectImages();
    QSqlQuery selectImages(const ImageCategoriesPK& category);
    QSqlQuery selectImages(const ImageFiltersPK& filter);
    QSqlQuery selectImages(const DevicesPK& device);
    QSqlQuery selectImages(const DevicesPK& device, const ImageFiltersPK& filter);
    QSqlQuery selectUserImages();

    QSqlQuery selectCategories();
    int selectUserImagesCount();
    // False when the database holds no image at all (not created, not reachable).
    // False for an empty database, and for one that cannot be read (its error in *error).
    bool hasImages(QString* error = nullptr);
    // The key of the image of that name carrying the filter, 0 when none.
    quint32 selectXjalenImageIndex(const QString& imageName, const ImageFiltersPK& filter);
    // Extension names are stored in upper case and compared exactly.
    quint32 selectPrimaryKeyForThisImageExtension(const QString& extension);

    QPixmap getPixmapForThisImage(const quint32& imageId);
    QPixmap getPixmapForThisImage(const QString& imageName);
    // The key of the image of that name, else of the default image, else 0.
    quint32 getIdByUniqueString(QString imageName);
    // The key of the image of that name whose folder ends with directory, or -1.
    static qint32 getIdImageFromPath(const QString& imageName, const QString& directory);

    // Adds an image file; 0 when it is no readable image or the insert failed.
    quint32 insertImage(const QString& path, const QString& displayName);
    // The same with a one-space placeholder blob and the size 1 x 1 x 1.
    quint32 insertImageWithoutBlob(const QString& path, const QString& displayName);
    quint32 insertImageVOKEN(const QString& path, const QString& displayName, const ImageCategoriesPK& category);
    // One link row each; false when it was not written.
    bool insertDeviceForThisImage(const quint32& imageId, const DevicesPK& device);
    bool insertFilterForThisImage(const quint32& imageId, const ImageFiltersPK& filter);
    bool insertCategoryForThisImage(const quint32& imageId, const ImageCategoriesPK& category);
    // Sets one of the text columns imageName, imageDirectory, imagePath and
    // imageDisplayName; any other column is refused.
    void updateImage(const quint32& imageId, const QString& column, const QString& newValue);
    void updateImageVOKEN(const quint32& imageId, const QString& displayName);
    void updateImageBlob(const quint32& imageId, const QPixmap& image, const QByteArray& blob);
    // The same from the size and depth of an image decoded off the main thread;
    // false when not written.
    bool updateImageBlob(const quint32& imageId, const QSize& size, int depth, const QByteArray& blob);
    // Keys of the rows whose blob is still the placeholder of insertImageWithoutBlob.
    QSet<quint32> selectImagesWithoutBlob();
    // Folder and key of every row by image name, in key order.
    QHash<QString, QList<QPair<QString, quint32>>> selectImageFolders();
    void updateImageBlob(const quint32& imageId, const QString& path);
    void deleteImage(const quint32& imageId);
    void deleteImage(const ImageCategoriesPK& category);

    // Touch-screen images and their order per category. The forms taking a query
    // clear it and leave their result in it.
    static void selectXolm0xImages(QSqlQuery& query);
    static void selectXolm0xImagesInSorter(QSqlQuery& query, const ImageCategoriesPK& category);
    QSqlQuery selectXolm0xImagesInSorter(const ImageCategoriesPK& category);
    // Whether the query ran; its rows are the image's positions and categories.
    static bool isXolm0xImagesInSorter(QSqlQuery& query, quint32 imageId);
    // Keeps, moves or inserts the image's one row of the category; true when the
    // image ends at that position.
    static bool sortXolm0xImage(QSqlQuery& query, const ImageCategoriesPK& category, const quint32& position,
                                const quint32& imageId);
    void sortXolm0xImage(const ImageCategoriesPK& category, const quint32& position, const quint32& imageId);

private:
    quint32 insertImageFile(const QString& path, const QString& displayName, bool withPixels);
};
