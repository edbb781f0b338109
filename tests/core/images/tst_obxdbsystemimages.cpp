/*
 * Creates the images database once from the complete set of drawn system pictures and checks what
 * was entered: fixed rows, links, positions and picture data. The pictures are written before the
 * creation, which reads them from the program folder set in the fixture. All tests then share this
 * one file, so none of them may change its rows; even the second filling has to leave the counts
 * as they are. The connection is opened anew before each test, because one of them closes it.
 */
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbcreator.h"
#include "core/images/sqlblobconverter.h"
#include "core/images/updateimageblobtask.h"
#include "support/testmain.h"
#include "tools/systemimages/mysystemimagesgenerator.h"

#include <QImage>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace TstObxDbSystemImagesDetail {

using Keys = QList<quint32>;

// The keys one image row is linked to in a link table, in ascending order.
Keys linkedKeys(const char* table, const char* column, quint32 imageId)
{
    // Works on the connector's open connection, so init must have connected first.
    QSqlQuery query(*ObxDbConnector::getInstance()->getDatabase());
    // Table and column names cannot be bound as values, so they are put into the text, the column
    // twice; the key itself is bound.
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE fk_imageId = :id ORDER BY %1")
                      .arg(QLatin1String(column), QLatin1String(table)));
    query.bindValue(":id", imageId);
    query.exec();
    // An image without links gives an empty list, which the data rows write as Keys {}.
    Keys keys;
    while (query.next())
        keys.append(query.value(0).toUInt());
    return keys;
}

} // namespace TstObxDbSystemImagesDetail

using namespace TstObxDbSystemImagesDetail;

// The database created from the whole drawn system images folder, as the
// program's build puts it beside the executable.
class TstObxDbSystemImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void fixedRows_data();
    void fixedRows();
    void rowsPerDevice_data();
    void rowsPerDevice();
    void linksFollowTheCategoryTableAndFolders_data();
    void linksFollowTheCategoryTableAndFolders();
    void everyBlobIsComplete();
    void sqliteReadsTheFile();
    void secondFillingEntersNothing();

private:
    std::unique_ptr<ImagesDbFixture> m_db;
    // Holds the drawn pictures. It belongs to the test object, so the folder stays until all tests
    // have run.
    QTemporaryDir m_program;
};

void TstObxDbSystemImages::initTestCase()
{
    QVERIFY(m_program.isValid());
    QString error;
    // Must come before the creation, which would otherwise find no pictures to enter.
    QVERIFY2(MySystemImagesGenerator::writeSystemImages(m_program.path() + "/Img", error), qPrintable(error));
    m_db = std::make_unique<ImagesDbFixture>();
    m_db->setProgramDir(m_program.path());
    // The creation returns the path of the file it made, which has to be the one the later tests
    // open.
    QCOMPARE(ObxDbCreator::makeDefaultObxImagesDb(), m_db->dbPath());
}

void TstObxDbSystemImages::init()
{
    // Needed before every test, as sqliteReadsTheFile leaves the connection closed.
    ObxDbConnector::getInstance()->connect(m_db->dbPath());
}

void TstObxDbSystemImages::cleanupTestCase()
{
    m_db.reset();
}

void TstObxDbSystemImages::fixedRows_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<QStringList>("names");
    // Names are read in the order of their keys, so a changed order of the fixed rows fails as
    // well as a changed name.
    QTest::newRow("devices") << "SELECT deviceName FROM devices ORDER BY pk_deviceId"
                             << QStringList {"XOLM0X", "VOKEN", "JALEN"};
    QTest::newRow("extensions") << "SELECT extensionName FROM imageExtensions ORDER BY pk_extensionId"
                                << QStringList {"BMP", "GIF", "JPG", "JPEG", "PNG"};
    // The stored names stay English whatever the language of the program.
    QTest::newRow("categories, untranslated")
        << "SELECT categoryName FROM categories ORDER BY pk_categoryId"
        << QStringList {"System", "Outputs", "Inputs", "Floors/Rooms", "Temperature", "Audio", "Various", "User images"};
    QTest::newRow("filters") << "SELECT filterName FROM imageFilters ORDER BY pk_filterId"
                             << QStringList {"FLAT", "ON", "OFF", "B1", "B2", "B4", "B6", "Screensaver"};
}

void TstObxDbSystemImages::fixedRows()
{
    QFETCH(QString, select);
    QFETCH(QStringList, names);
    QSqlQuery query(*ObxDbConnector::getInstance()->getDatabase());
    QVERIFY(query.exec(select));
    QStringList found;
    while (query.next())
        found.append(query.value(0).toString());
    QCOMPARE(found, names);
}

void TstObxDbSystemImages::rowsPerDevice_data()
{
    // The device keys follow the fixed rows: 1 is XOLM0X, 2 is VOKEN and 3 is JALEN.
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("folder");
    QTest::newRow("touch screens") << 1 << "xolm0x/";
    QTest::newRow("LCD push buttons") << 2 << "voken/";
    QTest::newRow("colour LCD push buttons") << 3 << "jalen/";
}

void TstObxDbSystemImages::rowsPerDevice()
{
    QFETCH(int, device);
    QFETCH(QString, folder);
    int files = 0;
    // The expected number comes from the generator's own list, so new pictures need no change
    // here.
    for (const auto& picture : MySystemImagesGenerator::pictureList())
        files += picture.relativePath.startsWith(folder) ? 1 : 0;
    // Without this check, a wrong folder name would compare 0 with 0 and pass.
    QVERIFY(files > 0);
    QCOMPARE(ImagesDbFixture::count(QStringLiteral("SELECT COUNT(*) FROM devices_Images WHERE fk_deviceId = %1")
                                        .arg(device)),
             files);
    // arg() replaces the %1 and leaves the outer percent signs as wildcards: for the touch screens
    // the pattern becomes '%/Img/xolm0x/%'.
    QCOMPARE(ImagesDbFixture::count(QStringLiteral("SELECT COUNT(*) FROM images WHERE imagePath LIKE '%%1%'")
                                        .arg("/Img/" + folder)),
             files);
}

void TstObxDbSystemImages::linksFollowTheCategoryTableAndFolders_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Keys>("categories");
    QTest::addColumn<Keys>("filters");
    QTest::addColumn<QString>("sorter");   // "category:position" rows

    // The largest quint32 is the position of an unlisted image, which puts it behind all listed
    // ones.
    const quint32 last = 4294967295u;
    // Only the winning category gets a link and a position: 6 at 11, with no trace of position 9
    // in outputs. Category 1, System, comes on top in all these rows.
    QTest::newRow("listed in output and audio: audio wins") << "xolm0x/0161.png" << Keys {1, 6} << Keys {} << "6:11";
    QTest::newRow("last of various") << "xolm0x/0005.png" << Keys {1, 7} << Keys {} << "7:32";
    QTest::newRow("first of floor") << "xolm0x/0074.png" << Keys {1, 4} << Keys {} << "4:0";
    QTest::newRow("unlisted touch-screen name") << "xolm0x/0236.png" << Keys {1, 7} << Keys {}
                                                << QStringLiteral("7:%1").arg(last);
    // Colour pictures get filter 1 besides those of their folder; the monochrome ones below get
    // only those of the folder. Neither kind has a row in the sorter.
    QTest::newRow("colour B2-B4") << "jalen/B2-B4/light_on.png" << Keys {1, 7} << Keys {1, 5, 6} << "";
    QTest::newRow("monochrome B2-B4") << "voken/B2-B4/light_on.bmp" << Keys {1, 7} << Keys {5, 6} << "";
    QTest::newRow("colour B6") << "jalen/B6/bulb_on.png" << Keys {1, 7} << Keys {1, 7} << "";
    QTest::newRow("colour screen") << "jalen/Screen/screensaver_01.png" << Keys {1, 7} << Keys {1, 8} << "";
    QTest::newRow("monochrome default") << "voken/0_voken_default_on.bmp" << Keys {1, 7} << Keys {4, 5, 6, 7} << "";
    QTest::newRow("monochrome menu picture") << "voken/therm_00_maxi.bmp" << Keys {1, 7} << Keys {} << "";
    // Outside the button folders a colour picture still keeps filter 1, while the monochrome menu
    // picture above has none.
    QTest::newRow("colour logo") << "jalen/01-zorvlogo.png" << Keys {1, 7} << Keys {1} << "";
}

void TstObxDbSystemImages::linksFollowTheCategoryTableAndFolders()
{
    QFETCH(QString, file);
    QFETCH(Keys, categories);
    QFETCH(Keys, filters);
    QFETCH(QString, sorter);

    // The database stores the full path, so the relative name is completed with the fixture's
    // picture folder.
    const QString path = m_db->imgPath() + file;
    QSqlQuery query(*ObxDbConnector::getInstance()->getDatabase());
    query.prepare("SELECT pk_imageId FROM images WHERE imagePath = :path");
    query.bindValue(":path", path);
    QVERIFY(query.exec() && query.next());
    const quint32 imageId = query.value(0).toUInt();
    // A second row for the same path would mean that the file was entered twice.
    QVERIFY2(!query.next(), "one row per file");

    QCOMPARE(linkedKeys("categories_Images", "fk_categoryId", imageId), categories);
    QCOMPARE(linkedKeys("imageFilters_Images", "fk_imageFilterId", imageId), filters);
    // A picture belongs to one device, whatever its number of categories and filters.
    QCOMPARE(linkedKeys("devices_Images", "fk_deviceId", imageId).size(), 1);

    query.prepare("SELECT fk_categoryId, position FROM xolm0xSorter WHERE fk_imageId = :id");
    query.bindValue(":id", imageId);
    QVERIFY(query.exec());
    QStringList places;
    while (query.next())
        places.append(query.value(0).toString() + ":" + query.value(1).toString());
    // The rows are joined, so a second place in the sorter would show up in the text; an image
    // without a place gives an empty one.
    QCOMPARE(places.join(","), sorter);
}

void TstObxDbSystemImages::everyBlobIsComplete()
{
    // The checksum of a single space marks a row whose picture data has not been filled in, so
    // none may be left.
    const QString placeholder = QString::fromLatin1(SqlBlobConverter::getHashedBlob(QByteArray(" ")));
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images WHERE checksum = '" + placeholder + "'"), 0);
    // Such a row would also show by its size: a filled one has the real width and height of its
    // picture.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images WHERE imageWidth <= 1 OR imageHeight <= 1"), 0);

    const QByteArray blob = ImagesDbFixture::scalar("SELECT imageBinary FROM images WHERE imagePath LIKE "
                                                    "'%/jalen/B6/bulb_on.png'")
                                .toByteArray();
    const QImage image = QImage::fromData(blob);
    // Size and transparency are read from the stored bytes, so the picture must have come through
    // the database undamaged.
    QCOMPARE(image.size(), QSize(104, 118));
    QVERIFY(image.hasAlphaChannel());
}

void TstObxDbSystemImages::sqliteReadsTheFile()
{
    // Counted while the connection is open, as the next line closes it.
    const int images = ImagesDbFixture::count("SELECT COUNT(*) FROM images");
    // The other program should find a file that is finished and held by nobody.
    ObxDbConnector::getInstance()->close();
    const QString sqlite = QStandardPaths::findExecutable("sqlite3");
    QVERIFY2(!sqlite.isEmpty(), "sqlite3 is in the package list");
    QProcess process;
    // The two statements print one line each: "ok" when the file is sound, then the number of
    // rows.
    process.start(sqlite, {m_db->dbPath(), "PRAGMA integrity_check; SELECT COUNT(*) FROM images;"});
    // Also false when the program could not be started, not just after 20 seconds.
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
             QStringList({"ok", QString::number(images)}));
}

void TstObxDbSystemImages::secondFillingEntersNothing()
{
    const int images = ImagesDbFixture::count("SELECT COUNT(*) FROM images");
    const int links = ImagesDbFixture::count("SELECT COUNT(*) FROM categories_Images");
    // The number of picture tasks run so far: besides the rows, the test watches that no picture
    // is processed again.
    const int tasks = UpdateImageBlobTask::getRunCount();
    // Fills the same database from the same pictures a second time; files that already have a row
    // must be passed over.
    ObxDbCreator::makeSqlSystemImages();
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images"), images);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM categories_Images"), links);
    QCOMPARE(UpdateImageBlobTask::getRunCount(), tasks);
}

AMBERVAULT_TEST_WIDGETS(TstObxDbSystemImages)
#include "tst_obxdbsystemimages.moc"
