/*
 * Checks the pass that brings an existing images database back in line with its image files: the
 * order of touch screen images is restored and images whose data could not be stored are
 * completed. A case writes its image files first, because the database is created from them, then
 * damages the database or a file, closes the connection and runs the consolidation. It connects
 * again to look at the rows. Each case has its own fixture, so no damage carries over.
 */
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbconsolidate.h"
#include "core/images/obxdbcreator.h"
#include "core/images/sqlblobconverter.h"
#include "support/testmain.h"

#include <QFile>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

class TstObxDbConsolidate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void variousOrderIsRestored_data();
    void variousOrderIsRestored();
    void failedBlobIsCompletedOnceReadable();
    void noTouchScreenImageChangesNothing();

private:
    void createDatabase();
    static QString sorterRows(const QString& name);
    std::unique_ptr<ImagesDbFixture> m_db;
};

void TstObxDbConsolidate::init()
{
    m_db = std::make_unique<ImagesDbFixture>();
}

void TstObxDbConsolidate::cleanup()
{
    m_db.reset();
}

void TstObxDbConsolidate::createDatabase()
{
    // Creates the file from the images written so far, then connects so that the case can query
    // and change it. Images written after this call are not part of the new database.
    ObxDbCreator::makeDefaultObxImagesDb();
    ObxDbConnector::getInstance()->connect(m_db->dbPath());
}

// "category:position" of every order row of the image of that name.
QString TstObxDbConsolidate::sorterRows(const QString& name)
{
    // Needs an open connection. An image in categories 6 and 7 would give "6:40,7:0", one without
    // order rows an empty string, so a comparison also shows rows that should not be there.
    QSqlQuery query(*ObxDbConnector::getInstance()->getDatabase());
    query.prepare("SELECT fk_categoryId, position FROM xolm0xSorter INNER JOIN images ON pk_imageId = fk_imageId "
                  "WHERE imageName = :name ORDER BY fk_categoryId");
    query.bindValue(":name", name);
    query.exec();
    QStringList rows;
    while (query.next())
        rows.append(query.value(0).toString() + ":" + query.value(1).toString());
    return rows.join(",");
}

void TstObxDbConsolidate::variousOrderIsRestored_data()
{
    QTest::addColumn<QString>("change");   // run on the created database
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // The change moves every image of category 7 to position 3, and 0005.png must return to 32.
    QTest::newRow("moved in various: back to its place")
        << "UPDATE xolm0xSorter SET position = 3 WHERE fk_categoryId = 7" << "0005.png" << "7:32";
    QTest::newRow("without its various row: row added")
        << "DELETE FROM xolm0xSorter WHERE fk_categoryId = 7" << "0138.png" << "7:0";
    // Checks two things at once: position 40 in category 6 survives, and no row for category 7 is
    // added.
    QTest::newRow("listed in output and audio only: untouched")
        << "UPDATE xolm0xSorter SET position = 40 WHERE fk_categoryId = 6" << "0161.png" << "6:40";
    // "SELECT 1" changes nothing. The position is the largest 32-bit unsigned value, 2^32 - 1, so
    // an unlisted image sorts behind all listed ones.
    QTest::newRow("unlisted name keeps its place after the listed ones")
        << "SELECT 1" << "0236.png" << "7:4294967295";
}

void TstObxDbConsolidate::variousOrderIsRestored()
{
    QFETCH(QString, change);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    // All four files exist in every row, so the change can affect several images while the row
    // checks just one name.
    for (const char* file : {"prog/Img/xolm0x/0005.png", "prog/Img/xolm0x/0138.png", "prog/Img/xolm0x/0161.png",
                             "prog/Img/xolm0x/0236.png"})
        m_db->writeImage(file);
    createDatabase();
    QVERIFY(QSqlQuery(*ObxDbConnector::getInstance()->getDatabase()).exec(change));
    // The consolidation is called without a path or a connection, so the one used for the damage
    // is closed first.
    ObxDbConnector::getInstance()->close();

    ObxDbConsolidate::consolidatingObxImagesDb();
    ObxDbConnector::getInstance()->connect(m_db->dbPath());
    QCOMPARE(sorterRows(name), expected);
    // Still four images: the pass must not enter a file again that already has a row.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images"), 4);
}

void TstObxDbConsolidate::failedBlobIsCompletedOnceReadable()
{
    const QString path = m_db->writeImage("prog/Img/xolm0x/0005.png", 6);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // Its header reads, its pixels do not: the row is entered, its blob fails.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A PNG signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes keep the image size
    // readable and cut off the pixel data.
    file.write(whole.left(40));
    file.close();

    QTest::ignoreMessage(QtWarningMsg, qPrintable("Can't decode the image at " + path + " for the image index 1"));
    createDatabase();
    // A row whose image could not be decoded carries the checksum of a single space, which marks
    // its data as missing.
    const QString placeholder = QString::fromLatin1(SqlBlobConverter::getHashedBlob(QByteArray(" ")));
    QCOMPARE(ImagesDbFixture::scalar("SELECT checksum FROM images").toString(), placeholder);
    ObxDbConnector::getInstance()->close();

    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The complete file is back, so the consolidation can now decode it.
    file.write(whole);
    file.close();
    ObxDbConsolidate::consolidatingObxImagesDb();
    ObxDbConnector::getInstance()->connect(m_db->dbPath());
    // The existing row is completed, not joined by a second one for the same file.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images"), 1);
    QCOMPARE(ImagesDbFixture::count("SELECT imageWidth FROM images"), 6);
    const QByteArray blob = ImagesDbFixture::scalar("SELECT imageBinary FROM images").toByteArray();
    // The checksum must belong to the blob now stored, no longer to the placeholder, and the blob
    // must decode to the full 6 by 6 picture.
    QCOMPARE(ImagesDbFixture::scalar("SELECT checksum FROM images").toByteArray(),
             SqlBlobConverter::getHashedBlob(blob));
    QCOMPARE(QImage::fromData(blob).size(), QSize(6, 6));
}

void TstObxDbConsolidate::noTouchScreenImageChangesNothing()
{
    // The only image lies outside the touch screen folder, so the database has a row for it but
    // nothing to order.
    m_db->writeImage("prog/Img/voken/B2/light_on.bmp");
    createDatabase();
    ObxDbConsolidate consolidator(m_db->dbPath());
    QVERIFY(consolidator.getXolm0xImgList().isEmpty());
    ObxDbConsolidate::ImageList none;
    // Sorting an empty list must add no order rows and leave the one image in place.
    consolidator.sortXolm0xVariousImages(none);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM xolm0xSorter"), 0);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images"), 1);
}

AMBERVAULT_TEST_WIDGETS(TstObxDbConsolidate)
#include "tst_obxdbconsolidate.moc"
