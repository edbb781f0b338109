/*
 * Checks how ObxDbImagesManager selects, inserts, updates and deletes image rows, against a new
 * database with four known images for every test. The images get keys 1 to 4 in the order in which
 * init adds them, and the expected keys and link counts throughout rest on that order. The
 * table-driven tests store lambdas in their data rows and run them later on the shared manager.
 * Results are checked together with the log: a normal call must stay silent, while a failing one
 * must give its exact warning and a neutral value.
 */
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/sqlblobconverter.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QFile>
#include <QPixmap>
#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <memory>

using TstImagesSelect = std::function<QSqlQuery(ObxDbImagesManager&)>;
using TstImagesLookup = std::function<qint64(ObxDbImagesManager&)>;
// QtTest keeps data columns as QVariant, which needs these function types declared as metatypes.
// The lookup type returns qint64 so that one column can hold unsigned keys, counts, booleans and
// the value -1.
Q_DECLARE_METATYPE(TstImagesSelect)
Q_DECLARE_METATYPE(TstImagesLookup)

class TstObxDbImagesManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void selections_data();
    void selections();
    void rowColumns();
    void lookups_data();
    void lookups();
    void failuresGiveNeutralResults_data();
    void failuresGiveNeutralResults();
    void fallbackKeyWithoutTheDefaultImage();
    void pixmapOfAMissingImage();
    void pixmapByName();

    void insertKeepsTheNameAndTakesTheUpperCaseExtension();
    void insertRefusesWhatIsNoImage_data();
    void insertRefusesWhatIsNoImage();
    void insertOfAFormatTheCodecCannotWrite();
    void insertWithoutBlobThenUpdateBlob();
    void insertImageVokenLinksDeviceAndCategory();
    void updateImage_data();
    void updateImage();
    void deleteImageEmptiesItsLinks();
    void deleteUnknownImage();
    void deleteCategory();

    void folderIsComparedExactly_data();
    void folderIsComparedExactly();

private:
    quint32 add(const QString& relativePath, std::initializer_list<DevicesPK> devices,
                std::initializer_list<ImageCategoriesPK> categories, std::initializer_list<ImageFiltersPK> filters);
    static QString keysOf(QSqlQuery query);

    std::unique_ptr<ImagesDbFixture> m_db;
    // Lives as long as the test object, so one manager works on one database after another while
    // m_db is replaced around it.
    ObxDbImagesManager m_manager;
};

void TstObxDbImagesManager::init()
{
    m_db = std::make_unique<ImagesDbFixture>();
    // The devices, categories, filters and extensions must exist first, because the images added
    // next are linked to them.
    m_db->connectWithDefaultRows();
    // Keys 1 to 4.
    QCOMPARE(add("prog/Img/xolm0x/0005.png", {DEVICE_XOLM0X}, {CATEGORY_SYSTEM, CATEGORY_VARIOUS}, {}), 1u);
    // If one of these comparisons fails, QtTest skips the test function, so no test runs on
    // shifted keys. Images 2 and 3 share the file name on.png on purpose: they differ only in
    // folder, device and filters.
    QCOMPARE(add("prog/Img/voken/B1/on.png", {DEVICE_VOKEN}, {CATEGORY_SYSTEM}, {FILTER_B1, FILTER_ON}), 2u);
    QCOMPARE(add("prog/Img/jalen/B2/on.png", {DEVICE_JALEN}, {CATEGORY_SYSTEM}, {FILTER_FLAT, FILTER_B2, FILTER_ON}),
             3u);
    // The only image without a device, so the four images have three device links but five
    // category links.
    QCOMPARE(add("docs/Lib/Images/user.bmp", {}, {CATEGORY_USER_IMAGES}, {}), 4u);
}

void TstObxDbImagesManager::cleanup()
{
    m_db.reset();
}

quint32 TstObxDbImagesManager::add(const QString& relativePath, std::initializer_list<DevicesPK> devices,
                                   std::initializer_list<ImageCategoriesPK> categories,
                                   std::initializer_list<ImageFiltersPK> filters)
{
    // Writes the file, inserts its row, then adds the links, which need the new key. The display
    // name is the base name, "on" for on.png. A failed insert gives 0, which the comparisons in
    // init reveal.
    const quint32 key = m_manager.insertImage(m_db->writeImage(relativePath), QFileInfo(relativePath).baseName());
    for (DevicesPK device : devices)
        m_manager.insertDeviceForThisImage(key, device);
    for (ImageCategoriesPK category : categories)
        m_manager.insertCategoryForThisImage(key, category);
    for (ImageFiltersPK filter : filters)
        m_manager.insertFilterForThisImage(key, filter);
    return key;
}

// Turns a result into text such as "2 3". Column 0 must hold the key. Passing the query by value
// lets a const query be given, since next() can't be called on a const one.
QString TstObxDbImagesManager::keysOf(QSqlQuery query)
{
    QStringList keys;
    while (query.next())
        keys << query.value(0).toString();
    // Makes the result independent of the row order. The sort is by text, which equals the numeric
    // order only while the keys have one digit; "10" would come before "9".
    keys.sort();
    return keys.join(' ');
}

void TstObxDbImagesManager::selections_data()
{
    using Select = TstImagesSelect;
    QTest::addColumn<Select>("select");
    QTest::addColumn<QString>("keys");
    // The argument type chooses the overload: an unsigned number means a key, a QString a file
    // name, and the enum values a category, filter or device. That is why the literals here are
    // written as 2u or wrapped in QString.
    QTest::newRow("by key") << Select([](auto& m) { return m.selectImage(2u); }) << "2";
    QTest::newRow("by missing key") << Select([](auto& m) { return m.selectImage(99u); }) << "";
    QTest::newRow("by name, two folders") << Select([](auto& m) { return m.selectImage(QString("on.png")); }) << "2 3";
    // The comparison of names is case-sensitive.
    QTest::newRow("by name, other case") << Select([](auto& m) { return m.selectImage(QString("ON.png")); }) << "";
    QTest::newRow("by device and name")
        << Select([](auto& m) { return m.selectImage(DEVICE_JALEN, QString("on.png")); }) << "3";
    QTest::newRow("all") << Select([](auto& m) { return m.selectImages(); }) << "1 2 3 4";
    QTest::newRow("by category") << Select([](auto& m) { return m.selectImages(CATEGORY_SYSTEM); }) << "1 2 3";
    QTest::newRow("by empty category") << Select([](auto& m) { return m.selectImages(CATEGORY_AUDIO); }) << "";
    QTest::newRow("by filter") << Select([](auto& m) { return m.selectImages(FILTER_ON); }) << "2 3";
    QTest::newRow("by device") << Select([](auto& m) { return m.selectImages(DEVICE_VOKEN); }) << "2";
    QTest::newRow("by device and filter")
        << Select([](auto& m) { return m.selectImages(DEVICE_JALEN, FILTER_ON); }) << "3";
    // Only image 3 has FILTER_B2, and it belongs to DEVICE_JALEN. Each condition alone finds an
    // image, but no single image meets both.
    QTest::newRow("by device and filter of another device")
        << Select([](auto& m) { return m.selectImages(DEVICE_VOKEN, FILTER_B2); }) << "";
    QTest::newRow("user images") << Select([](auto& m) { return m.selectUserImages(); }) << "4";
    // These are the keys of the eight category rows, not of images.
    QTest::newRow("categories") << Select([](auto& m) { return m.selectCategories(); }) << "1 2 3 4 5 6 7 8";
}

void TstObxDbImagesManager::selections()
{
    QFETCH(TstImagesSelect, select);
    QFETCH(QString, keys);
    // Created before the query runs, so that a warning logged by the query is caught.
    TestLog::Lines log;
    const QSqlQuery query = select(m_manager);
    // An empty result and a failed query both give an empty key string; only isActive tells them
    // apart.
    QVERIFY(query.isActive());
    QCOMPARE(keysOf(query), keys);
    QCOMPARE(log.lines(), QStringList());
}

// Fixes the column order for code that reads by index: 0 key, 1 display name, 2 path, 3 file name,
// 4 folder, 5 blob, 6 extension key, 7 and 8 the side lengths, 9 depth, 10 hash of the blob. A
// column inserted in between would shift all that follow.
void TstObxDbImagesManager::rowColumns()
{
    const QString path = m_db->root() + "/prog/Img/voken/B1/on.png";
    QSqlQuery query = m_manager.selectImage(2u);
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toUInt(), 2u);
    QCOMPARE(query.value(1).toString(), QString("on"));
    QCOMPARE(query.value(2).toString(), path);
    QCOMPARE(query.value(3).toString(), QString("on.png"));
    QCOMPARE(query.value(4).toString(), m_db->root() + "/prog/Img/voken/B1");
    const QByteArray blob = query.value(5).toByteArray();
    // The hex escape ends before the P, which is no hex digit, so this compares four bytes.
    QVERIFY(blob.startsWith("\x89PNG"));
    QCOMPARE(query.value(6).toUInt(), 5u);
    QCOMPARE(query.value(7).toInt(), 4);
    QCOMPARE(query.value(8).toInt(), 4);
    // The depth of a QPixmap depends on the platform, so it is taken from the same file instead of
    // a fixed number.
    QCOMPARE(query.value(9).toInt(), QPixmap(path).depth());
    // The hash is built over the bytes as stored in the row, so it can be recomputed from the row
    // alone.
    QCOMPARE(query.value(10).toByteArray(), SqlBlobConverter::getHashedBlob(blob));
    QCOMPARE(SqlBlobConverter(query.value(5)).fromBlobToPixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
}

void TstObxDbImagesManager::lookups_data()
{
    using Lookup = TstImagesLookup;
    QTest::addColumn<Lookup>("lookup");
    QTest::addColumn<qint64>("result");
    QTest::newRow("user images count") << Lookup([](auto& m) { return m.selectUserImagesCount(); }) << qint64(1);
    // Images 2 and 3 are both named on.png, but only image 3 has FILTER_B2, hence 3. No image has
    // FILTER_B4, and the answer is then 0 and not an error.
    QTest::newRow("xjalen index with a row")
        << Lookup([](auto& m) { return m.selectXjalenImageIndex("on.png", FILTER_B2); }) << qint64(3);
    QTest::newRow("xjalen index without a row")
        << Lookup([](auto& m) { return m.selectXjalenImageIndex("on.png", FILTER_B4); }) << qint64(0);
    QTest::newRow("extension PNG")
        << Lookup([](auto& m) { return m.selectPrimaryKeyForThisImageExtension("PNG"); }) << qint64(5);
    // Extensions are stored in upper case and compared exactly, so a caller has to convert "png"
    // before asking. 0 means no such extension.
    QTest::newRow("extension png")
        << Lookup([](auto& m) { return m.selectPrimaryKeyForThisImageExtension("png"); }) << qint64(0);
    QTest::newRow("extension BMP")
        << Lookup([](auto& m) { return m.selectPrimaryKeyForThisImageExtension("BMP"); }) << qint64(1);
    QTest::newRow("key by name") << Lookup([](auto& m) { return m.getIdByUniqueString("user.bmp"); }) << qint64(4);
    // An unknown name gives the key of the default image, here 1, so a caller can't tell from the
    // result that the name was missing.
    QTest::newRow("key by name falls back to the default image")
        << Lookup([](auto& m) { return m.getIdByUniqueString("missing.png"); }) << qint64(1);
    // Both images 2 and 3 match; the lower key is returned.
    QTest::newRow("key by name takes the first row")
        << Lookup([](auto& m) { return m.getIdByUniqueString("on.png"); }) << qint64(2);
}

void TstObxDbImagesManager::lookups()
{
    QFETCH(TstImagesLookup, lookup);
    QFETCH(qint64, result);
    TestLog::Lines log;
    QCOMPARE(lookup(m_manager), result);
    // Finding nothing is a normal answer here: the results of 0 and the fallback to the default
    // image must not log anything.
    QCOMPARE(log.lines(), QStringList());
}

void TstObxDbImagesManager::failuresGiveNeutralResults_data()
{
    using Lookup = TstImagesLookup;
    QTest::addColumn<Lookup>("lookup");
    QTest::addColumn<qint64>("result");
    QTest::addColumn<QString>("warning");
    // Common end of the warnings: the text of SQLite, followed by that of the Qt driver.
    const QString noTable = "no such table: images Unable to execute statement";
    // A failed selection still returns a query object, but an inactive one, which counts as 0
    // here.
    QTest::newRow("select by key") << Lookup([](auto& m) { return m.selectImage(3u).isActive() ? 1 : 0; })
                                   << qint64(0) << "Can't select the image with the primary key 3 in database: " + noTable;
    QTest::newRow("select by name") << Lookup([](auto& m) { return m.selectImage(QString("a.png")).isActive(); })
                                    << qint64(0) << "Can't select the image with the name 'a.png' in database: " + noTable;
    QTest::newRow("select by device and name")
        << Lookup([](auto& m) { return m.selectImage(DEVICE_VOKEN, QString("a.png")).isActive(); }) << qint64(0)
        << "Can't select images for the given device with index 2and name a.png in database: " + noTable;
    QTest::newRow("select all") << Lookup([](auto& m) { return m.selectImages().isActive(); }) << qint64(0)
                                << "Can't select images in database: " + noTable;
    QTest::newRow("user images count") << Lookup([](auto& m) { return m.selectUserImagesCount(); }) << qint64(0)
                                       << "Can't select the count of user images: " + noTable;
    QTest::newRow("xjalen index") << Lookup([](auto& m) { return m.selectXjalenImageIndex("on.png", FILTER_B2); })
                                  << qint64(0)
                                  << "Can't select the Xjalen image on.png in database with filter 5: " + noTable;
    // This lookup is static and needs no manager. It reports failure as -1, where the other
    // lookups of a key give 0.
    QTest::newRow("key by folder") << Lookup([](auto&) { return ObxDbImagesManager::getIdImageFromPath("on.png", "B1"); })
                                   << qint64(-1)
                                   << "Fail to query/select the image with the name 'on.png' in path 'B1' in database: "
                                          + noTable;
    // QtTest builds the data rows before init runs, so the fixture doesn't exist yet. The picture
    // is therefore written only when the lambda is called, and the path in the warning starts with
    // ROOT until the test knows the real folder.
    QTest::newRow("insert") << Lookup([this](auto& m) { return m.insertImage(m_db->writeImage("in/n.png"), "n"); })
                            << qint64(0) << "Can't insert the image at ROOT/in/n.png in Sql table: " + noTable;
}

void TstObxDbImagesManager::failuresGiveNeutralResults()
{
    QFETCH(TstImagesLookup, lookup);
    QFETCH(qint64, result);
    QFETCH(QString, warning);
    // Removes the table below a working connection, so each statement on images fails while the
    // connection stays open.
    QVERIFY(ObxDbConnector::getInstance()->executeQuery("DROP TABLE images"));
    // Puts the real folder in place of ROOT. Only the insert row contains that word; the other
    // texts stay as they are.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning.replace("ROOT", m_db->root())));
    QCOMPARE(lookup(m_manager), result);
}

// Image 1 is the fallback for unknown names. Once it is deleted, the lookup has nothing to fall
// back on and gives 0.
void TstObxDbImagesManager::fallbackKeyWithoutTheDefaultImage()
{
    m_manager.deleteImage(1u);
    QCOMPARE(m_manager.getIdByUniqueString("missing.png"), 0u);
    QCOMPARE(m_manager.selectUserImagesCount(), 1);
    // The enum value selects the overload that deletes all images of a category, so this isn't a
    // deletion by key. The count of user images drops from 1 to 0.
    m_manager.deleteImage(CATEGORY_USER_IMAGES);
    QCOMPARE(m_manager.selectUserImagesCount(), 0);
}

void TstObxDbImagesManager::pixmapOfAMissingImage()
{
    // The warning ends with what was asked for, the key in one overload and the name in the other,
    // and both return a null pixmap.
    QTest::ignoreMessage(QtWarningMsg, "Image not found 0");
    QVERIFY(m_manager.getPixmapForThisImage(0u).isNull());
    QTest::ignoreMessage(QtWarningMsg, "Image not found gone.png");
    QVERIFY(m_manager.getPixmapForThisImage(QString("gone.png")).isNull());
}

void TstObxDbImagesManager::pixmapByName()
{
    // Goes the whole way from the name through the stored BMP blob back to a picture, which must
    // keep the size and the red fill written by the fixture.
    const QPixmap pixmap = m_manager.getPixmapForThisImage(QString("user.bmp"));
    QCOMPARE(pixmap.size(), QSize(4, 4));
    QCOMPARE(pixmap.toImage().pixelColor(0, 0), QColor(Qt::red));
}

void TstObxDbImagesManager::insertKeepsTheNameAndTakesTheUpperCaseExtension()
{
    // Side length 6 and blue differ from the 4 and red of the other pictures, so the width checked
    // below can only come from this file.
    const QString path = m_db->writeImage("in/Lower.png", 6, Qt::blue);
    const quint32 key = m_manager.insertImage(path, "Shown");
    // Keys 1 to 4 are taken by init, so the first insert of a test gets 5.
    QCOMPARE(key, 5u);
    QSqlQuery row = m_manager.selectImage(key);
    QVERIFY(row.next());
    QCOMPARE(row.value(1).toString(), QString("Shown"));
    // The file name comes from the path with its letter case kept, while the display name is the
    // text passed in.
    QCOMPARE(row.value(3).toString(), QString("Lower.png"));
    // The file ends in ".png", yet the row refers to the "PNG" extension. Without the change to
    // upper case the lookup would give 0.
    QCOMPARE(row.value(6).toUInt(), m_manager.selectPrimaryKeyForThisImageExtension("PNG"));
    QVERIFY(row.value(5).toByteArray().startsWith("\x89PNG"));
    QCOMPARE(row.value(7).toInt(), 6);
}

void TstObxDbImagesManager::insertRefusesWhatIsNoImage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text") << QByteArray("not a picture\n");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the content has zero bytes; without it the array would stop at
    // the first one. The data breaks off after the header, so a check of the first bytes alone
    // would accept it.
    QTest::newRow("png header only") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x04\x08\x06\0\0\0", 29);
}

void TstObxDbImagesManager::insertRefusesWhatIsNoImage()
{
    QFETCH(QByteArray, content);
    // The name ends in .png for every content, so the refusal has to come from reading the file
    // and not from its extension.
    const QString path = m_db->root() + "/notes.png";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes the buffered bytes to disk before the manager reads the file.
    file.close();
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("Can't read the image at " + path + " : is it really an readable image ?"));
    QCOMPARE(m_manager.insertImage(path, "notes"), 0u);
    // The four images of init and nothing more: a refused file leaves no row behind.
    QCOMPARE(ImagesDbFixture::count("SELECT count(*) FROM images"), 4);
}

void TstObxDbImagesManager::insertOfAFormatTheCodecCannotWrite()
{
    // A 1 x 1 GIF: the codec reads GIF but cannot write it.
    const QByteArray gif = QByteArray::fromHex("4749463839610100010080000"
                                               "0ff00000000002c00000000010001000002024401003b");
    const QString path = m_db->root() + "/dot.gif";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(gif);
    file.close();

    const quint32 key = m_manager.insertImage(path, "dot");
    QVERIFY(key != 0);
    QSqlQuery row = m_manager.selectImage(key);
    QVERIFY(row.next());
    // The picture can't be encoded again, so the row keeps the bytes of the file unchanged.
    // Extension and hash must fit these bytes, and the pixmap must still be readable from them.
    QCOMPARE(row.value(5).toByteArray(), gif);
    QCOMPARE(row.value(6).toUInt(), m_manager.selectPrimaryKeyForThisImageExtension("GIF"));
    QCOMPARE(row.value(10).toByteArray(), SqlBlobConverter::getHashedBlob(gif));
    QCOMPARE(m_manager.getPixmapForThisImage(key).toImage().pixelColor(0, 0), QColor(Qt::red));
}

void TstObxDbImagesManager::insertWithoutBlobThenUpdateBlob()
{
    const QString path = m_db->writeImage("in/late.bmp", 5, Qt::green);
    // Enters the row first and leaves the picture for later. Until then the blob is a single
    // space, side lengths and depth are 1, and the hash is that of the space, so hash and blob
    // agree at every stage.
    const quint32 key = m_manager.insertImageWithoutBlob(path, "late.bmp");
    QSqlQuery row = m_manager.selectImage(key);
    QVERIFY(row.next());
    QCOMPARE(row.value(5).toByteArray(), QByteArray(" "));
    QCOMPARE(row.value(7).toInt(), 1);
    QCOMPARE(row.value(8).toInt(), 1);
    QCOMPARE(row.value(9).toInt(), 1);
    QCOMPARE(row.value(10).toByteArray(), SqlBlobConverter::getHashedBlob(QByteArray(" ")));
    // The placeholder is no picture, so a row still waiting for its blob gives a null pixmap.
    QVERIFY(SqlBlobConverter(row.value(5)).fromBlobToPixmap().isNull());

    m_manager.updateImageBlob(key, path);
    // The row has to be selected again, because the first result still holds the values from
    // before the update.
    row = m_manager.selectImage(key);
    QVERIFY(row.next());
    const QByteArray blob = row.value(5).toByteArray();
    // The blob keeps the format of the file, here BMP, and isn't turned into PNG.
    QVERIFY(blob.startsWith("BM"));
    QCOMPARE(row.value(7).toInt(), 5);
    QCOMPARE(row.value(8).toInt(), 5);
    QCOMPARE(row.value(9).toInt(), QPixmap(path).depth());
    QCOMPARE(row.value(10).toByteArray(), SqlBlobConverter::getHashedBlob(blob));
    // The update replaces blob, sizes, depth and hash but leaves the file name alone.
    QCOMPARE(row.value(3).toString(), QString("late.bmp"));
}

void TstObxDbImagesManager::insertImageVokenLinksDeviceAndCategory()
{
    // Inserts the row and both links in one call. The device then has images 2 and 5, and the user
    // images rise from 1 to 2.
    const quint32 key = m_manager.insertImageVOKEN(m_db->writeImage("in/v.png"), "v", CATEGORY_USER_IMAGES);
    QCOMPARE(keysOf(m_manager.selectImages(DEVICE_VOKEN)), QString("2 %1").arg(key));
    QCOMPARE(m_manager.selectUserImagesCount(), 2);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Can't read the image at "));
    // A file that can't be read gives 0 and must not leave a link to key 0. The 4 device links
    // below are the three from init and the one of v.png.
    QCOMPARE(m_manager.insertImageVOKEN(m_db->root() + "/none.png", "none", CATEGORY_USER_IMAGES), 0u);
    QCOMPARE(ImagesDbFixture::count("SELECT count(*) FROM devices_Images"), 4);
}

void TstObxDbImagesManager::updateImage_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("changed");   // the columns of row 2 expected to change, empty when refused
    QTest::newRow("folder") << "imageDirectory" << "imageDirectory";
    QTest::newRow("name") << "imageName" << "imageName";
    QTest::newRow("path") << "imagePath" << "imagePath";
    QTest::newRow("display name") << "imageDisplayName" << "imageDisplayName";
    // The column exists, but only the four text columns above may be changed, so it is refused
    // like an unknown one.
    QTest::newRow("not a text column") << "checksum" << "";
    QTest::newRow("unknown column") << "imageColour" << "";
    // A valid column name followed by more text is refused as a whole. The count of tables at the
    // end of the test shows that nothing after the semicolon was run.
    QTest::newRow("pasted statement") << "imageName; DROP TABLE images" << "";
}

void TstObxDbImagesManager::updateImage()
{
    QFETCH(QString, column);
    QFETCH(QString, changed);
    // The position in this list is also the index into a row, and the loop below reads five
    // values, so list and loop must be changed together.
    const QString columns = "imageName, imageDisplayName, imageDirectory, imagePath, checksum";
    // Reads all images in key order, so index 1 is always image 2. It runs once before and once
    // after the update.
    const auto rows = [&] {
        QSqlQuery query(*ObxDbConnector::getInstance()->getDatabase());
        query.exec("SELECT " + columns + " FROM images ORDER BY pk_imageId");
        QList<QVariantList> all;
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < 5; ++i)
                row << query.value(i);
            all << row;
        }
        return all;
    };
    // The expected state is the state before, with one cell replaced. For "imageDirectory" the
    // index in the list is 2, so expected[1][2] becomes "new". For a refused column nothing is
    // replaced.
    QList<QVariantList> expected = rows();
    if (changed.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("Can't update the image 2 with " + column + "('new'): no such text column"));
    else
        expected[1][columns.split(", ").indexOf(changed)] = "new";

    m_manager.updateImage(2, column, "new");
    // Comparing all rows also shows a change to another image or another column, for example to
    // the checksum.
    QCOMPARE(rows(), expected);
    QCOMPARE(ImagesDbFixture::count("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), 10);
}

void TstObxDbImagesManager::deleteImageEmptiesItsLinks()
{
    // init gives image 1 no filter and no place in the sorter. Without these two calls the check
    // for those two tables would hold even if the deletion left them untouched.
    m_manager.sortXolm0xImage(CATEGORY_VARIOUS, 32, 1);
    m_manager.insertFilterForThisImage(1, FILTER_OFF);
    m_manager.deleteImage(1u);
    for (const char* table : {"devices_Images", "imageFilters_Images", "categories_Images", "xolm0xSorter"})
        QCOMPARE(ImagesDbFixture::count(QStringLiteral("SELECT count(*) FROM %1 WHERE fk_imageId = 1").arg(table)), 0);
    // init made five category links and two of them belonged to image 1, so three must remain for
    // the other images.
    QCOMPARE(ImagesDbFixture::count("SELECT count(*) FROM categories_Images"), 3);
    QCOMPARE(keysOf(m_manager.selectImages()), QString("2 3 4"));
}

void TstObxDbImagesManager::deleteUnknownImage()
{
    // Deleting a key that doesn't exist is no error: nothing is removed and nothing is logged.
    TestLog::Lines log;
    m_manager.deleteImage(77u);
    QCOMPARE(keysOf(m_manager.selectImages()), QString("1 2 3 4"));
    QCOMPARE(log.lines(), QStringList());
}

void TstObxDbImagesManager::deleteCategory()
{
    // Deletes the images of the category, here 1, 2 and 3, and not the category itself. Their
    // other links go too: all three device links, and also the link of image 1 to
    // CATEGORY_VARIOUS. Only the category link of image 4 is left.
    m_manager.deleteImage(CATEGORY_SYSTEM);
    QCOMPARE(keysOf(m_manager.selectImages()), QString("4"));
    QCOMPARE(ImagesDbFixture::count("SELECT count(*) FROM devices_Images"), 0);
    QCOMPARE(ImagesDbFixture::count("SELECT count(*) FROM categories_Images"), 1);
}

void TstObxDbImagesManager::folderIsComparedExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("found");   // the folder of the image found, empty for none
    // The given folder may be just the end of the stored one: "voken/B1" matches a path ending in
    // prog/Img/voken/B1.
    QTest::newRow("last two folders") << "on.png" << "voken/B1" << "prog/Img/voken/B1";
    QTest::newRow("whole folder of another device") << "on.png" << "jalen/B2" << "prog/Img/jalen/B2";
    // The stored folder goes on with /B1 after this part, so it doesn't end in "Img/voken" and
    // isn't found.
    QTest::newRow("folders in the middle") << "on.png" << "Img/voken" << "";
    QTest::newRow("percent is literal") << "p.png" << "50%off" << "50%off";
    // As an SQL pattern this would match both 50xoff and 50%off; compared as plain text it matches
    // neither.
    QTest::newRow("percent is no wildcard") << "p.png" << "50%ff" << "";
    // As an SQL pattern the underscore would also match axb, which is inserted earlier and holds a
    // file of the same name.
    QTest::newRow("underscore is literal") << "q.png" << "a_b" << "a_b";
    // SQLite's LIKE ignores the case of ASCII letters, so these three rows would fail with it. Two
    // folders differ only in case, and each must be found by its own spelling.
    QTest::newRow("letter case counts") << "c.png" << "case" << "case";
    QTest::newRow("letter case counts, upper") << "c.png" << "CASE" << "CASE";
    QTest::newRow("other case absent") << "c.png" << "Case" << "";
    QTest::newRow("name must match") << "x.png" << "a_b" << "";
}

void TstObxDbImagesManager::folderIsComparedExactly()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, found);
    // Each look-alike folder comes first, so a pattern match would find it.
    for (const char* path : {"50xoff/p.png", "50%off/p.png", "axb/q.png", "a_b/q.png", "CASE/c.png", "case/c.png"})
        QVERIFY(m_manager.insertImage(m_db->writeImage(path), "x") != 0);

    if (found.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Image with the name '" + name + "' in path '" + folder
                                                      + "' in database not found !"));
    // The result is signed because -1 stands for not found, unlike getIdByUniqueString, which
    // falls back to the default image.
    const qint32 key = ObxDbImagesManager::getIdImageFromPath(name, folder);
    if (found.isEmpty()) {
        QCOMPARE(key, -1);
        // Ends the test here, since -1 converted to quint32 below would become a huge key.
        return;
    }
    QSqlQuery row = m_manager.selectImage(quint32(key));
    QVERIFY(row.next());
    // Checks the complete folder of the row found. The file name alone proves nothing, as p.png,
    // q.png and c.png each exist in two folders.
    QCOMPARE(row.value(4).toString(), m_db->root() + "/" + found);
}

AMBERVAULT_TEST_WIDGETS(TstObxDbImagesManager)
#include "tst_obxdbimagesmanager.moc"
