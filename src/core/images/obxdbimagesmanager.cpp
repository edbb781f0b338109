/*
 * Runs the SQL statements that read, add, change, delete and order pictures in the images
 * database. A call works on the calling thread's connection or on a query passed in, binds its
 * values by name and executes; a failure shows to the caller, where something is returned, as an
 * empty result, false, 0 or -1. Writing calls first ask whether the file is open read-only and do
 * nothing if it is. A picture may be added with a placeholder blob and get its real one later; the
 * stored checksum tells the two apart. Selects hand back a query that the caller steps through.
 */
#include "core/images/obxdbimagesmanager.h"

#include "core/foundation/mylogrepeats.h"
#include "core/images/obxdbconnector.h"
#include "core/images/sqlblobconverter.h"
#include "core/images/sqlforeignkeyenabler.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QSize>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>

#include <cstddef>
#include <initializer_list>

namespace ObxDbImagesManagerDetail {

// The selects that return whole pictures list the same eleven columns in the same order.
// pixmapOfFirstRow reads imageBinary as column 5 and getIdByUniqueString reads the key as column
// 0, so a new column may only go at the end, in all of them.
const char* const SelectImageById =
    "    SELECT         images.pk_imageId,        images.imageDisplayName,        images.imagePath,        images.imageName,        images.imageDirectory,        images.imageBinary,        images.fk_imageExtensionId,        images.imageWidth,        images.imageHeight,        images.imagePixelDepth,        images.checksum    FROM images    WHERE images.pk_imageId = :imageId";
// The name is not the key: pictures of the same name in different folders each give a row, and a
// caller that takes the first row gets whichever comes first, as no order is asked for.
const char* const SelectImageByName =
    "    SELECT         images.pk_imageId,        images.imageDisplayName,        images.imagePath,        images.imageName,        images.imageDirectory,        images.imageBinary,        images.fk_imageExtensionId,        images.imageWidth,        images.imageHeight,        images.imagePixelDepth,        images.checksum    FROM images    WHERE images.imageName = :imageName";
const char* const SelectImageByDeviceAndName =
    "    SELECT         images.pk_imageId,        images.imageDisplayName,        images.imagePath,        images.imageName,        images.imageDirectory,        images.imageBinary,        images.fk_imageExtensionId,        images.imageWidth,        images.imageHeight,        images.imagePixelDepth,        images.checksum    FROM images    INNER JOIN devices_Images    ON devices_Images.fk_imageId = images.pk_imageId    WHERE devices_Images.fk_deviceId = :deviceId    AND images.imageName = :imageName";
const char* const SelectAllImages =
    "    SELECT         pk_imageId,        imageDisplayName,        imagePath,        imageName,        imageDirectory,        imageBinary,        fk_imageExtensionId,        imageWidth,        imageHeight,        imagePixelDepth,        checksum    FROM images";
const char* const SelectImagesByCategory =
    "    SELECT         images.pk_imageId,        images.imageDisplayName,        images.imagePath,        images.imageName,        images.imageDirectory,        images.imageBinary,        images.fk_imageExtensionId,        images.imageWidth,        images.imageHeight,        images.imagePixelDepth,        images.checksum    FROM categories_Images    INNER JOIN images    ON categories_Images.fk_imageId = images.pk_imageId    WHERE categories_Images.fk_categoryId = :categoryId";
const char* const SelectImagesByFilter =
    "    SELECT         images.pk_imageId,        images.imageDisplayName,        images.imagePath,        images.imageName,        images.imageDirectory,        images.imageBinary,        images.fk_imageExtensionId,        images.imageWidth,        images.imageHeight,        images.imagePixelDepth,        images.checksum    FROM images    INNER JOIN imageFilters_Images    ON imageFilters_Images.fk_imageId = images.pk_imageId    WHERE imageFilters_Images.fk_imageFilterId = :filterId";
const char* const SelectImagesByDevice =
    "    SELECT         images.pk_imageId,        images.imageDisplayName,        images.imagePath,        images.imageName,        images.imageDirectory,        images.imageBinary,        images.fk_imageExtensionId,        images.imageWidth,        images.imageHeight,        images.imagePixelDepth,        images.checksum    FROM images    INNER JOIN devices_Images    ON devices_Images.fk_imageId = images.pk_imageId    WHERE devices_Images.fk_deviceId = :deviceId";
const char* const SelectImagesByDeviceAndFilter =
    "    SELECT         images.pk_imageId,        images.imageDisplayName,        images.imagePath,        images.imageName,        images.imageDirectory,        images.imageBinary,        images.fk_imageExtensionId,        images.imageWidth,        images.imageHeight,        images.imagePixelDepth,        images.checksum    FROM images    INNER JOIN devices_Images ON devices_Images.fk_imageId = images.pk_imageId    INNER JOIN imageFilters_Images ON imageFilters_Images.fk_imageId = images.pk_imageId    WHERE devices_Images.fk_deviceId = :deviceId    AND imageFilters_Images.fk_imageFilterId = :filterId";
const char* const SelectCategories = "   SELECT        pk_categoryId,       categoryName       from categories";
const char* const SelectUserImagesCount =
    "    SELECT         COUNT(images.pk_imageId) AS total    FROM images    INNER JOIN categories_Images    ON categories_Images.fk_imageId = images.pk_imageId    WHERE categories_Images.fk_categoryId = :categoryId";
const char* const SelectAnyImage = "SELECT pk_imageId FROM images LIMIT 1";
const char* const SelectXjalenImageIndex =
    "    SELECT         images.pk_imageId AS id    FROM images    INNER JOIN imageFilters_Images       ON imageFilters_Images.fk_imageId = images.pk_imageId    WHERE images.imageName = :imageName    AND imageFilters_Images.fk_imageFilterId = :filterId";
const char* const SelectExtensionKey = "SELECT pk_extensionId FROM imageExtensions WHERE extensionName = :extension";
// The folder is compared by its end, exactly: "%", "_" and letter case in folder
// names are literal.
const char* const SelectImageByNameAndFolder =
    "    SELECT         images.pk_imageId    FROM images    WHERE        images.imageName = :imageName        AND        (:imagePath = '' OR substr(images.imageDirectory, -length(:imagePath)) = :imagePath)";

const char* const InsertImage =
    "INSERT INTO images(                 imageName,                 imageDisplayName,                 imageDirectory,                 imagePath,                 imageBinary,                 fk_imageExtensionId,                 imageWidth,                 imageHeight,                 imagePixelDepth,                 checksum             )             VALUES(                 :name,                 :displayName,                 :directory,                 :path,                 :binary,                 :extensionId,                 :width,                 :height,                 :pixelDepth,                 :checksum             )";
// Names no columns, so the order of the values must follow the order of the columns in the table:
// the image first, then the device.
const char* const InsertDevice = "INSERT INTO devices_Images VALUES(:imageId, :deviceId)";
const char* const InsertFilter =
    "INSERT INTO imageFilters_Images(                 fk_imageId,                 fk_imageFilterId             )             VALUES(                 :imageId,                 :filterId             )";
const char* const InsertCategory =
    "INSERT INTO categories_Images(                 fk_imageId,                 fk_categoryId             )             VALUES(                 :imageId,                 :categoryId             )";
const char* const UpdateBlob =
    "   UPDATE images   SET imageBinary = :binary,       imageWidth = :width,       imageHeight = :height,       imagePixelDepth = :pixelDepth,       checksum = :checksum   WHERE pk_imageId = :imageId";
// Ordered by key, so when several rows share a name and a matching folder, the filling finds the
// one with the lowest key.
const char* const SelectImageFolders =
    "SELECT imageName, imageDirectory, pk_imageId FROM images ORDER BY pk_imageId";
const char* const SelectImagesByChecksum = "SELECT pk_imageId FROM images WHERE checksum = :checksum";
const char* const DeleteImage = "   DELETE FROM images   WHERE pk_imageId = :imageId";
// The inner select gathers the keys first; a picture is deleted when it carries the category,
// whatever other categories it has too.
const char* const DeleteCategoryImages =
    "   DELETE FROM images    WHERE pk_imageId in (       SELECT            pk_imageId        FROM images        INNER JOIN categories_Images        ON categories_Images.fk_imageId = images.pk_imageId        WHERE fk_categoryId = :categoryId)";

const char* const SelectXolm0xImages =
    "   SELECT        images.pk_imageId AS imageId,       images.imageName AS imageName       FROM images       INNER JOIN devices_Images       ON images.pk_imageId = devices_Images.fk_imageId       WHERE devices_Images.fk_deviceId = :devId ";
// Returned by ascending position, so a picture stored at 4294967295, the place of an unlisted
// name, comes after the listed ones.
const char* const SelectSorterCategory =
    "   SELECT        sorter.fk_categoryId,       sorter.position,       img.pk_imageId,       img.imageName,       img.imageBinary       from xolm0xSorter AS sorter       INNER JOIN images AS img ON img.pk_imageId = sorter.fk_imageId       WHERE sorter.fk_categoryId = :categoryId        ORDER BY sorter.fk_categoryId, sorter.position";
const char* const SelectSorterImage =
    "   SELECT        xolm0xSorter.position AS position,       xolm0xSorter.fk_categoryId AS category       FROM xolm0xSorter       WHERE xolm0xSorter.fk_imageId = :imgId ";
const char* const SelectSorterPosition =
    " SELECT      position     FROM xolm0xSorter     WHERE         fk_categoryId = :categoryId         AND         fk_imageId = :imageId ";
const char* const UpdateSorterPosition =
    " UPDATE xolm0xSorter     SET position = :position     WHERE         fk_categoryId = :categoryId         AND         fk_imageId = :imageId";
const char* const InsertSorterPosition =
    "INSERT INTO xolm0xSorter(                 fk_categoryId,                 position,                 fk_imageId             )             VALUES(                 :categoryId,                 :position,                 :imageId             )";

// The only columns updateImage may name: the column is part of the statement.
const char* const UpdatableColumns[] = {"imageName", "imageDirectory", "imagePath", "imageDisplayName"};

// The default picture, and the blob of rows added without their pixels.
const char* const DefaultImageName = "0005.png";
// One space. Its checksum marks a row as not yet filled: insertImageFile stores it and
// selectImagesWithoutBlob searches for it. With another value here, rows left unfilled in existing
// files would no longer be found.
const char PlaceholderBlob[] = " ";

struct Binding {
    const char* name;
    QVariant value;
};

// The copy is only another handle on the same connection. It is fetched anew and not stored, since
// the answer depends on the calling thread.
QSqlDatabase imagesDatabase()
{
    return *ObxDbConnector::getInstance()->getDatabase();
}

// A failed query can come once per picture of a project: counted over time,
// each text of the first piece a kind of its own.
template <std::size_t N, typename... Pieces>
void warnPieces(const char (&first)[N], const Pieces&... pieces)
{
    // The first piece is the fixed part of the message and decides the kind; names, keys and error
    // texts belong in the later pieces, or each picture would count as a kind of its own.
    const MyLogRepeats::Site site(first);
    MyLogRepeats::Stream stream(QtWarningMsg, site, QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC);
    QDebug line = stream.debug();
    line.nospace().noquote() << first;
    (void)std::initializer_list<int> {((line << pieces), 0)...};
}

// A closed database fails every statement at once: it is not handed to the
// driver, which would log a line of its own for each.
bool databaseOpen(const QSqlQuery& query)
{
    // The driver pointer is tested before it is asked; a connection whose last open failed counts
    // as closed as well.
    const QSqlDriver* driver = query.driver();
    return driver && driver->isOpen() && !driver->isOpenError();
}

// False when the statement cannot be prepared (the error is in the query).
bool prepareAndBind(QSqlQuery& query, const char* sql, std::initializer_list<Binding> bindings)
{
    // The open check must come first, as the rest of the condition is then skipped and the driver
    // is not reached. Values are bound after prepare, because preparing a statement drops earlier
    // bindings.
    if (!databaseOpen(query) || !query.prepare(QString::fromLatin1(sql)))
        return false;
    for (const Binding& binding : bindings)
        query.bindValue(QString::fromLatin1(binding.name), binding.value);
    return true;
}

// Runs one statement; on failure calls logFailure with the driver's error text.
template <typename LogFailure>
QSqlQuery runQuery(const char* sql, std::initializer_list<Binding> bindings, LogFailure logFailure)
{
    // The query is returned whether or not it ran. After a failure it is inactive: first(), next()
    // and isActive() give false, which is how callers tell. logFailure is called before the
    // return, so the callers' lambdas may capture their arguments by reference.
    QSqlQuery query(imagesDatabase());
    // With a closed database the statement was not tried and the driver has no error text for it,
    // so a fixed text is logged.
    if (!prepareAndBind(query, sql, bindings) || !query.exec())
        logFailure(databaseOpen(query) ? query.lastError().text() : QStringLiteral("database not open"));

    return query;
}

// False, with one warning, while the database is open read-only.
bool imagesWritable(const char* operation)
{
    ObxDbConnector* connector = ObxDbConnector::getInstance();
    if (!connector->isReadOnly())
        return true;
    warnPieces("The images database ", connector->readOnlyReason(), ": ", operation, " refused");
    return false;
}

// The parameter type does the work: an enum constant converts to a plain number that QVariant and
// the log stream take as one.
quint32 keyValue(quint32 value)
{
    return value;
}

} // namespace ObxDbImagesManagerDetail

using namespace ObxDbImagesManagerDetail;

// The returned query stands before its first row, so the caller must call first() or next() before
// reading a value; this holds for the other selects too.
QSqlQuery ObxDbImagesManager::selectImage(const quint32& imageId)
{
    return runQuery(SelectImageById, {{":imageId", imageId}}, [&](const QString& error) {
        warnPieces("Can't select the image with the primary key ", imageId, " in database: ", error);
    });
}

QSqlQuery ObxDbImagesManager::selectImage(const QString& imageName)
{
    return runQuery(SelectImageByName, {{":imageName", imageName}}, [&](const QString& error) {
        warnPieces("Can't select the image with the name '", imageName, "' in database: ", error);
    });
}

QSqlQuery ObxDbImagesManager::selectImage(const DevicesPK& device, const QString& imageName)
{
    return runQuery(SelectImageByDeviceAndName, {{":deviceId", keyValue(device)}, {":imageName", imageName}},
                    [&](const QString& error) {
                        warnPieces("Can't select images for the given device with index ", keyValue(device),
                                   "and name ", imageName, " in database: ", error);
                    });
}

QSqlQuery ObxDbImagesManager::selectImages()
{
    QSqlQuery query(imagesDatabase());
    if (!query.exec(QString::fromLatin1(SelectAllImages)))
        warnPieces("Can't select images in database: ", query.lastError().text());
    return query;
}

// The overloads are chosen by enum type, and a plain number converts to none of them, so a
// category cannot be passed where a filter is meant.
QSqlQuery ObxDbImagesManager::selectImages(const ImageCategoriesPK& category)
{
    return runQuery(SelectImagesByCategory, {{":categoryId", keyValue(category)}}, [&](const QString& error) {
        warnPieces("Can't select images with the category index ", keyValue(category), " in database: ", error);
    });
}

QSqlQuery ObxDbImagesManager::selectImages(const ImageFiltersPK& filter)
{
    return runQuery(SelectImagesByFilter, {{":filterId", keyValue(filter)}}, [&](const QString& error) {
        warnPieces("Can't select images with the filter index ", keyValue(filter), " in database: ", error);
    });
}

QSqlQuery ObxDbImagesManager::selectImages(const DevicesPK& device)
{
    return runQuery(SelectImagesByDevice, {{":deviceId", keyValue(device)}}, [&](const QString& error) {
        warnPieces("Can't select images for the given device with index ", keyValue(device), " in database: ", error);
    });
}

QSqlQuery ObxDbImagesManager::selectImages(const DevicesPK& device, const ImageFiltersPK& filter)
{
    return runQuery(SelectImagesByDeviceAndFilter, {{":deviceId", keyValue(device)}, {":filterId", keyValue(filter)}},
                    [&](const QString& error) {
                        warnPieces("Can't select images for the given device with index ", keyValue(device),
                                   " in database: ", error);
                    });
}

QSqlQuery ObxDbImagesManager::selectUserImages()
{
    return selectImages(CATEGORY_USER_IMAGES);
}

QSqlQuery ObxDbImagesManager::selectCategories()
{
    return runQuery(SelectCategories, {},
                    [](const QString& error) { qWarning().noquote() << "Can't select categories" << error; });
}

int ObxDbImagesManager::selectUserImagesCount()
{
    QSqlQuery query =
        runQuery(SelectUserImagesCount, {{":categoryId", keyValue(CATEGORY_USER_IMAGES)}},
                 [](const QString& error) { warnPieces("Can't select the count of user images: ", error); });
    // The count gives one row even when there are no user images; a missing row means the
    // statement failed. The caller gets 0 in both cases.
    return query.first() ? query.value(QStringLiteral("total")).toInt() : 0;
}

// False has two meanings, told apart by error: it is empty when the table holds no image and
// filled when the read failed. It is set on each call, so an earlier text does not linger.
bool ObxDbImagesManager::hasImages(QString* error)
{
    QString failure;
    QSqlQuery query = runQuery(SelectAnyImage, {}, [&failure](const QString& text) {
        warnPieces("Can't select an image: ", text);
        // A blank driver text is replaced, because an empty failure would read as an empty table.
        failure = text.trimmed().isEmpty() ? QStringLiteral("the images could not be read") : text.trimmed();
    });
    // Fetching a row can fail after a successful exec, so a missing row is checked once more
    // against lastError before the table is taken as empty.
    const bool found = query.first();
    if (!found && failure.isEmpty() && query.lastError().isValid())
        failure = query.lastError().text().trimmed();
    if (error)
        *error = failure;
    return found;
}

quint32 ObxDbImagesManager::selectXjalenImageIndex(const QString& imageName, const ImageFiltersPK& filter)
{
    QSqlQuery query = runQuery(SelectXjalenImageIndex, {{":imageName", imageName}, {":filterId", keyValue(filter)}},
                               [&](const QString& error) {
                                   warnPieces("Can't select the Xjalen image ", imageName, " in database with filter ",
                                              keyValue(filter), ": ", error);
                               });
    // Returns 0 both when no picture of that name has the filter and when the statement failed;
    // only the failure is logged.
    return query.first() ? query.value(QStringLiteral("id")).toUInt() : 0;
}

// Returns 0 for an extension without a row as well as for a failed query, and logs neither.
// Example: JPG gives the key of its row, while TIFF, which the default rows lack, gives 0.
quint32 ObxDbImagesManager::selectPrimaryKeyForThisImageExtension(const QString& extension)
{
    QSqlQuery query(imagesDatabase());
    if (prepareAndBind(query, SelectExtensionKey, {{":extension", extension}}))
        query.exec();
    return query.first() ? query.value(0).toUInt() : 0;
}

namespace ObxDbImagesManagerDetail {

// Uses the first row only; with several pictures of one name the others are ignored. No row gives
// a warning and a null pixmap. QPixmap belongs to the GUI thread, so the getPixmapForThisImage
// methods built on this should not be called from a pool thread.
template <typename Key>
QPixmap pixmapOfFirstRow(QSqlQuery query, const Key& imageKey)
{
    if (!query.first()) {
        warnPieces("Image not found ", imageKey);
        return QPixmap();
    }
    return SqlBlobConverter(query.value(5)).fromBlobToPixmap();
}

} // namespace ObxDbImagesManagerDetail

QPixmap ObxDbImagesManager::getPixmapForThisImage(const quint32& imageId)
{
    return pixmapOfFirstRow(selectImage(imageId), imageId);
}

QPixmap ObxDbImagesManager::getPixmapForThisImage(const QString& imageName)
{
    return pixmapOfFirstRow(selectImage(imageName), imageName);
}

// Falls back to the default picture, so a caller with an unknown name still gets a usable key.
// Example: when lamp.png has no row, the key of 0005.png comes back; 0 is returned only when that
// one is not found either.
quint32 ObxDbImagesManager::getIdByUniqueString(QString imageName)
{
    QSqlQuery query = selectImage(imageName);
    if (query.first())
        return query.value(0).toUInt();
    query = selectImage(QString::fromLatin1(DefaultImageName));
    if (query.first())
        return query.value(0).toUInt();
    return 0;
}

// The directory is matched against the end of the stored one: voken/on has 8 characters, and the
// last 8 of /opt/app/img/voken/on equal it, so the root in front may differ. -1 means not found or
// failed, which is why the key is returned signed.
qint32 ObxDbImagesManager::getIdImageFromPath(const QString& imageName, const QString& directory)
{
    QSqlQuery query(imagesDatabase());
    if (!prepareAndBind(query, SelectImageByNameAndFolder, {{":imageName", imageName}, {":imagePath", directory}})
        || !query.exec()) {
        warnPieces("Fail to query/select the image with the name '", imageName, "' in path '", directory,
                   "' in database: ", query.lastError().text());
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "obxdbimagesmanager line 296").noquote() << query.lastQuery();
        return -1;
    }
    if (!query.first()) {
        warnPieces("Image with the name '", imageName, "' in path '", directory, "' in database not found !");
        return -1;
    }
    return query.value(0).toInt();
}

quint32 ObxDbImagesManager::insertImage(const QString& path, const QString& displayName)
{
    return insertImageFile(path, displayName, true);
}

// Meant for entering many files: the pixels are not decoded, and the caller must supply the blob
// later through updateImageBlob.
quint32 ObxDbImagesManager::insertImageWithoutBlob(const QString& path, const QString& displayName)
{
    return insertImageFile(path, displayName, false);
}

// Returns the new key, or 0 when the file is refused or the insert fails. No link is made here:
// until a device or category is added, the selects that join those tables do not return the
// picture.
quint32 ObxDbImagesManager::insertImageFile(const QString& path, const QString& displayName, bool withPixels)
{
    if (!imagesWritable(withPixels ? "insertImage" : "insertImageWithoutBlob"))
        return 0;
    const QString unreadable = path + " : is it really an readable image ?";
    // Tests whether the format is recognised without decoding the picture. It comes first in both
    // modes, so a file that is no image gets no row.
    if (!QImageReader(path).canRead()) {
        warnPieces("Can't read the image at ", unreadable);
        return 0;
    }
    const QFileInfo file(path);
    // Only the part after the last dot counts: photo.final.jpg gives JPG, the spelling of the
    // extension rows.
    const QString format = file.suffix().toUpper();
    const quint32 extensionId = selectPrimaryKeyForThisImageExtension(format);

    // Without pixels the row gets a size of 1 by 1 and a depth of 1 beside the placeholder, all
    // replaced by writeBlob later.
    QByteArray blob(PlaceholderBlob);
    int width = 1;
    int height = 1;
    int depth = 1;
    if (withPixels) {
        // A file whose header reads but whose pixels do not is no image either.
        // Decoded as an image: the importer's save runs on a pool thread.
        const QImage image(path);
        if (image.isNull()) {
            warnPieces("Can't read the image at ", unreadable);
            return 0;
        }
        blob = SqlBlobConverter::fromImageFileToBlob(image, path, format);
        width = image.width();
        height = image.height();
        depth = image.depth();
    }

    QSqlQuery query(imagesDatabase());
    // The checksum is taken over the blob as stored, not over the file, so that it can be compared
    // with that of the placeholder.
    if (!prepareAndBind(query, InsertImage,
                        {{":name", file.fileName()},
                         {":displayName", displayName},
                         {":directory", file.absolutePath()},
                         {":path", path},
                         {":binary", blob},
                         {":extensionId", extensionId},
                         {":width", width},
                         {":height", height},
                         {":pixelDepth", depth},
                         {":checksum", SqlBlobConverter::getHashedBlob(blob)}})
        || !query.exec()) {
        warnPieces("Can't insert the image at ", path, " in Sql table: ", query.lastError().text());
        return 0;
    }
    // Read straight after the insert: SQLite keeps the last row id per connection, so a further
    // insert on it would change the answer.
    return query.lastInsertId().toUInt();
}

// The key is returned even when a link could not be made; the failed link is in the log. With 0
// nothing is linked, as there is no row to link to.
quint32 ObxDbImagesManager::insertImageVOKEN(const QString& path, const QString& displayName,
                                             const ImageCategoriesPK& category)
{
    const quint32 imageId = insertImage(path, displayName);
    if (imageId != 0) {
        insertDeviceForThisImage(imageId, DEVICE_VOKEN);
        insertCategoryForThisImage(imageId, category);
    }
    return imageId;
}

// isActive() is true after a statement that ran, so it serves as the success flag. The filter and
// category versions below work the same way.
bool ObxDbImagesManager::insertDeviceForThisImage(const quint32& imageId, const DevicesPK& device)
{
    if (!imagesWritable("insertDeviceForThisImage"))
        return false;
    return runQuery(InsertDevice, {{":imageId", imageId}, {":deviceId", keyValue(device)}}, [&](const QString& error) {
        warnPieces("Can't add the device to the image with index ", imageId, ": ", error);
    }).isActive();
}

bool ObxDbImagesManager::insertFilterForThisImage(const quint32& imageId, const ImageFiltersPK& filter)
{
    if (!imagesWritable("insertFilterForThisImage"))
        return false;
    return runQuery(InsertFilter, {{":imageId", imageId}, {":filterId", keyValue(filter)}}, [&](const QString& error) {
        warnPieces("Can't add the filter to the image with index ", imageId, ": ", error);
    }).isActive();
}

bool ObxDbImagesManager::insertCategoryForThisImage(const quint32& imageId, const ImageCategoriesPK& category)
{
    if (!imagesWritable("insertCategoryForThisImage"))
        return false;
    const auto logFailure = [&](const QString& error) {
        warnPieces("Can't add the category to the image with index ", imageId, ": ", error);
    };
    return runQuery(InsertCategory, {{":imageId", imageId}, {":categoryId", keyValue(category)}}, logFailure)
        .isActive();
}

// A column name cannot be bound as a value and has to go into the SQL text, so it is accepted only
// when it equals one of UpdatableColumns exactly, letter case included. The new value itself is
// bound and may hold any text, quotes too.
void ObxDbImagesManager::updateImage(const quint32& imageId, const QString& column, const QString& newValue)
{
    if (!imagesWritable("updateImage"))
        return;
    const auto logFailure = [&](const QString& error) {
        warnPieces("Can't update the image ", imageId, " with ", column, "('" + newValue + "'): ", error);
    };
    bool known = false;
    for (const char* updatable : UpdatableColumns)
        known = known || column == QLatin1String(updatable);
    if (!known) {
        logFailure(QStringLiteral("no such text column"));
        return;
    }
    const QString sql = "   UPDATE images   SET " + column + " = :newValue   WHERE pk_imageId = :imageId";
    // Kept in a variable because constData() points into it, and runQuery needs the pointer until
    // it has prepared the statement.
    const QByteArray statement = sql.toLatin1();
    runQuery(statement.constData(), {{":newValue", newValue}, {":imageId", imageId}}, logFailure);
}

void ObxDbImagesManager::updateImageVOKEN(const quint32& imageId, const QString& displayName)
{
    updateImage(imageId, QStringLiteral("imageDisplayName"), displayName);
}

namespace ObxDbImagesManagerDetail {

// The common end of the updateImageBlob overloads. With the new checksum the row no longer counts
// as unfilled. True means that the statement ran, also when no row has that key.
bool writeBlob(const quint32& imageId, int width, int height, int depth, const QByteArray& blob)
{
    if (!imagesWritable("updateImageBlob"))
        return false;
    return runQuery(UpdateBlob,
                    {{":binary", blob},
                     {":width", width},
                     {":height", height},
                     {":pixelDepth", depth},
                     {":checksum", SqlBlobConverter::getHashedBlob(blob)},
                     {":imageId", imageId}},
                    [&](const QString& error) {
                        warnPieces("Can't update the BLOB for the image ", imageId, ": ", error);
                    })
        .isActive();
}

} // namespace ObxDbImagesManagerDetail

void ObxDbImagesManager::updateImageBlob(const quint32& imageId, const QPixmap& image, const QByteArray& blob)
{
    writeBlob(imageId, image.width(), image.height(), image.depth(), blob);
}

// Takes size and depth as plain values, so no pixmap is needed and the filling can pass on what
// its pool tasks produced.
bool ObxDbImagesManager::updateImageBlob(const quint32& imageId, const QSize& size, int depth, const QByteArray& blob)
{
    return writeBlob(imageId, size.width(), size.height(), depth, blob);
}

// A name found in two folders gives one entry with two pairs, in key order: on.png may hold the
// voken folder with key 12 and the jalen folder with key 40.
QHash<QString, QList<QPair<QString, quint32>>> ObxDbImagesManager::selectImageFolders()
{
    QHash<QString, QList<QPair<QString, quint32>>> folders;
    QSqlQuery query = runQuery(SelectImageFolders, {}, [](const QString& error) {
        warnPieces("Can't select the folders of the images: ", error);
    });
    while (query.next())
        folders[query.value(0).toString()].append(qMakePair(query.value(1).toString(), query.value(2).toUInt()));
    return folders;
}

// Finds the rows by their checksum and not by comparing blobs. After a failure the set is empty,
// so no row counts as unfilled.
QSet<quint32> ObxDbImagesManager::selectImagesWithoutBlob()
{
    QSet<quint32> keys;
    QSqlQuery query = runQuery(SelectImagesByChecksum,
                               {{":checksum", SqlBlobConverter::getHashedBlob(QByteArray(PlaceholderBlob))}},
                               [](const QString& error) {
                                   warnPieces("Can't select the images without their blob: ", error);
                               });
    while (query.next())
        keys.insert(query.value(0).toUInt());
    return keys;
}

void ObxDbImagesManager::updateImageBlob(const quint32& imageId, const QString& path)
{
    const QImage image(path);
    writeBlob(imageId, image.width(), image.height(), image.depth(),
              SqlBlobConverter::fromImageFileToBlob(image, path, QFileInfo(path).suffix().toUpper()));
}

// SQLite enforces foreign keys on a connection only when that is switched on. The enabler is
// therefore made before the delete and, as a local variable, lives until the method returns.
void ObxDbImagesManager::deleteImage(const quint32& imageId)
{
    if (!imagesWritable("deleteImage"))
        return;
    QSqlQuery query(imagesDatabase());
    SqlForeignKeyEnabler enabler(query);
    if (!prepareAndBind(query, DeleteImage, {{":imageId", imageId}}) || !query.exec())
        warnPieces("Can't delete the image ", imageId, ": ", query.lastError().text());
}

// Deletes the pictures themselves, not just their link to the category. System images get a second
// category besides CATEGORY_SYSTEM, so naming that one removes them too.
void ObxDbImagesManager::deleteImage(const ImageCategoriesPK& category)
{
    if (!imagesWritable("deleteImage"))
        return;
    QSqlQuery query(imagesDatabase());
    SqlForeignKeyEnabler enabler(query);
    if (!prepareAndBind(query, DeleteCategoryImages, {{":categoryId", keyValue(category)}}) || !query.exec())
        warnPieces("Can't delete the images with category index ", keyValue(category), ": ", query.lastError().text());
}

// Works on the caller's query and so on the caller's connection; clear() first drops the previous
// result. Column 0 is the key and column 1 the name, as getXolm0xImgList reads them. After a
// failure next() returns false, which gives an empty list there.
void ObxDbImagesManager::selectXolm0xImages(QSqlQuery& query)
{
    query.clear();
    if (!prepareAndBind(query, SelectXolm0xImages, {{":devId", keyValue(DEVICE_XOLM0X)}}) || !query.exec())
        warnPieces("Can't select XOLM0x images in database: ", query.lastError().text());
}

// Gives the pictures of one category in the order of their positions; the position is column 1 and
// the picture's bytes are column 4.
void ObxDbImagesManager::selectXolm0xImagesInSorter(QSqlQuery& query, const ImageCategoriesPK& category)
{
    query.clear();
    if (!prepareAndBind(query, SelectSorterCategory, {{":categoryId", keyValue(category)}}) || !query.exec())
        warnPieces("Can't select images with the category index ", keyValue(category),
                   " in database: ", query.lastError().text());
}

QSqlQuery ObxDbImagesManager::selectXolm0xImagesInSorter(const ImageCategoriesPK& category)
{
    QSqlQuery query(imagesDatabase());
    selectXolm0xImagesInSorter(query, category);
    return query;
}

// True says that the lookup ran, not that the picture has a row in the sorter. The query is left
// on the result, so the caller can read position and category from it.
bool ObxDbImagesManager::isXolm0xImagesInSorter(QSqlQuery& query, quint32 imageId)
{
    query.clear();
    if (!prepareAndBind(query, SelectSorterImage, {{":imgId", imageId}}) || !query.exec()) {
        warnPieces("Images with index ", imageId, " not found in xolm0xSorter: ", query.lastError().text());
        return false;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "obxdbimagesmanager line 541").noquote() << query.executedQuery();
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "obxdbimagesmanager Record found") << "Record found:" << query.size();
    if (query.size() == 0)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbimagesmanager Record not found for index")
            << "Record not found for index" << imageId << query.size();
    return true;
}

// Writes only what is needed: a row already right is left alone, a row at another position is
// updated, and a missing one is inserted. Example: wanted 3 and stored 7 gives an update to 3; a
// second call then finds 3 and writes nothing. False means refused or failed.
bool ObxDbImagesManager::sortXolm0xImage(QSqlQuery& query, const ImageCategoriesPK& category, const quint32& position,
                                         const quint32& imageId)
{
    if (!imagesWritable("sortXolm0xImage"))
        return false;
    const quint32 categoryId = keyValue(category);
    // The same query object serves the statements here and the next image of a caller's loop, so
    // each use begins with clear().
    query.clear();
    if (!prepareAndBind(query, SelectSorterPosition, {{":categoryId", categoryId}, {":imageId", imageId}})
        || !query.exec()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbimagesmanager Unable search image position").noquote()
            << "Unable search image position using query" << query.lastQuery() << query.lastError().text();
        return false;
    }

    if (query.next()) {
        // Copied before the clear() below, which drops the row; read as unsigned to compare with
        // position.
        const quint32 stored = query.value(0).toUInt();
        if (stored == position)
            return true;
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbimagesmanager Image index").noquote()
            << "Image index" << imageId << "is in the category" << categoryId << " but at position" << stored
            << "while it should be at position" << position;
        query.clear();
        if (!prepareAndBind(query, UpdateSorterPosition,
                            {{":categoryId", categoryId}, {":position", position}, {":imageId", imageId}})
            || !query.exec()) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbimagesmanager Unable to update position of the").noquote()
                << "Unable to update position of the image index" << imageId << "with the category" << categoryId
                << "to position" << position << query.lastError().text();
            return false;
        }
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "obxdbimagesmanager Image index (576)").noquote()
            << "Image index" << imageId << "is in the category" << categoryId << "is now at position" << position;
        return true;
    }

    // Reached only when the lookup ran and found no row, which is the normal case for a picture
    // just entered.
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbimagesmanager Can't find position for the").noquote()
        << "Can't find position for the image index" << imageId << "with the category" << categoryId
        << "in the xolm0xSorter";
    query.clear();
    if (!prepareAndBind(query, InsertSorterPosition,
                        {{":categoryId", categoryId}, {":position", position}, {":imageId", imageId}})
        || !query.exec()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbimagesmanager Can't add the image index").noquote()
            << "Can't add the image index" << imageId << "with the category" << categoryId << "at position" << position
            << " for the XOLM0X: " << query.lastError().text();
        return false;
    }
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "obxdbimagesmanager Image index (591)").noquote()
        << "Image index" << imageId << "with the category" << categoryId << "added at position" << position
        << "in the xolm0xSorter";
    return true;
}

// Drops the result, for callers to whom the log entry is enough.
void ObxDbImagesManager::sortXolm0xImage(const ImageCategoriesPK& category, const quint32& position,
                                         const quint32& imageId)
{
    QSqlQuery query(imagesDatabase());
    sortXolm0xImage(query, category, position, imageId);
}
