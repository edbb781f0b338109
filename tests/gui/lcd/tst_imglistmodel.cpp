/*
 * Runs the list model of user images against a fresh database fixture with the clock held still.
 * The tests either store rows before a model is constructed, so that it finds them, or append new
 * items to its list directly. They then rename or remove items and save, which here means
 * exportToDb() followed by exportToLocalDir(), with releaseItems() as the last call on the model.
 * Results are read back from the database and from disk. The fixed clock matters because its
 * seconds become part of a file name when the wanted one is taken.
 */
#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbimagesmanager.h"
#include "gui/lcd/imglistmodel.h"
#include "gui/lcd/imglistmodelitem.h"
#include "support/testfailingdisk.h"
#include "support/testmain.h"

#include <QBrush>
#include <QtTest>

#include <memory>

namespace imglistmodeltest {

// 2026-03-01 00:00:00 UTC.
const QDateTime FixedNow = QDateTime::fromSecsSinceEpoch(1772323200, Qt::UTC);

// The tests append a bare file name to this path, so it has to end with a separator.
QString userFolder()
{
    return QIniSettings::getUserImagesPath();
}

} // namespace imglistmodeltest

// The user images of the import dialog: the rows, their names and statuses,
// and what a save writes to the database and the user images folder.
class TstImgListModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void displayNameOfNewFile_data();
    void displayNameOfNewFile();
    void targetAvoidsExistingFiles_data();
    void targetAvoidsExistingFiles();
    void sizeJudgesStatus_data();
    void sizeJudgesStatus();
    void tableShowsStoredImages();
    void duplicatesAreRefused();
    void removingMovesToRemovedList();
    void newImageIsStoredAndCopied();
    void failedCopyIsToldAndUndone_data();
    void failedCopyIsToldAndUndone();
    void invalidNewImageStoredWithoutFilters();
    void renamedStoredImageUpdatesDisplayNameOnly();
    void removedStoredImageIsDeleted();
    void removedNewImageLeavesNoTrace();
    void fileThatIsNoImageWritesNothing();

private:
    // A user image stored in the database, its file in the user images folder.
    quint32 storeUserImage(const QString& name, const QString& displayName, int size = 10);
    int userRowCount() const;

    std::unique_ptr<ImagesDbFixture> m_db;
};

// Registers the ambervault resources by hand, which Qt needs when they are linked in from a static
// library.
void TstImgListModel::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
}

// Runs before every test function and every data row. The clock is fixed so that file names built
// from the current seconds can be predicted: they contain 1772323200.
void TstImgListModel::init()
{
    m_db = std::make_unique<ImagesDbFixture>();
    m_db->connectWithDefaultRows();
    MyDateTime::setFixed(imglistmodeltest::FixedNow);
}

void TstImgListModel::cleanup()
{
    MyDateTime::clearFixed();
    m_db.reset();
}

// Writes the picture first, then inserts its row and sets imagePath to that same path, so that row
// and file agree. Call it before constructing the model that should list the image.
quint32 TstImgListModel::storeUserImage(const QString& name, const QString& displayName, int size)
{
    const QString path = imglistmodeltest::userFolder() + name;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::green);
    image.save(path);
    ObxDbImagesManager images;
    const quint32 key = images.insertImageVOKEN(path, displayName, CATEGORY_USER_IMAGES);
    images.updateImage(key, "imagePath", path);
    return key;
}

int TstImgListModel::userRowCount() const
{
    return ObxDbImagesManager().selectUserImagesCount();
}

void TstImgListModel::displayNameOfNewFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("logo.png") << "logo.png" << "logo";
    QTest::newRow("my.logo.png") << "my.logo.png" << "mylogo";
    QTest::newRow("photo.new.jpg") << "photo.new.jpg" << "photonew";
    QTest::newRow("no dot") << "logo" << "";
    QTest::newRow("only a leading dot") << ".png" << "";
}

// No file is created at the path, so the names must come from the path alone. A new item counts as
// modified from the start.
void TstImgListModel::displayNameOfNewFile()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    ImgListModelItem item(m_db->root() + "/picked/" + file);
    QCOMPARE(item.getDisplayName(), expected);
    QCOMPARE(item.fileName(), file);
    QVERIFY(item.isNew());
    QCOMPARE(item.getStatus(), StatusModified);
}

// A taken name gets an underscore and the seconds before its extension, and the result is tested
// again. With logo.png and logo_1772323200.png both present the seconds are added twice, giving
// logo_1772323200_1772323200.png.
void TstImgListModel::targetAvoidsExistingFiles_data()
{
    const QString seconds = QString::number(imglistmodeltest::FixedNow.toSecsSinceEpoch());
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free name") << "logo.png" << QStringList() << "logo.png";
    QTest::newRow("logo.png taken") << "logo.png" << QStringList{"logo.png"} << "logo_" + seconds + ".png";
    QTest::newRow("both taken: seconds again") << "logo.png" << QStringList{"logo.png", "logo_" + seconds + ".png"}
                                               << "logo_" + seconds + "_" + seconds + ".png";
    // For a replacement name the stem ends at the first dot and the extension starts after the
    // last one, so photo.new.jpg loses its middle part and becomes photo_1772323200.jpg.
    QTest::newRow("first part only") << "photo.new.jpg" << QStringList{"photo.new.jpg"}
                                     << "photo_" + seconds + ".jpg";
}

void TstImgListModel::targetAvoidsExistingFiles()
{
    QFETCH(QString, file);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    for (const QString& name : existing) {
        QFile taken(imglistmodeltest::userFolder() + name);
        QVERIFY(taken.open(QIODevice::WriteOnly));
    }
    ImgListModelItem item(m_db->writeImage("picked/" + file));
    QCOMPARE(item.getTargetPath(), imglistmodeltest::userFolder() + expected);
}

// The cases follow the layout limits: 100 x 100 is within the 104 x 118 of B6, 320 x 240 exactly
// fills the screensaver, and 400 x 300 exceeds even that.
void TstImgListModel::sizeJudgesStatus_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("invalid");
    QTest::newRow("fits B6") << 100 << 100 << false;
    QTest::newRow("screensaver only") << 320 << 240 << false;
    QTest::newRow("400 x 300 fits nothing") << 400 << 300 << true;
}

// An invalid picture shows in the status text and in a red foreground on the other columns. A
// valid one has no foreground value, so the view keeps its own colour.
void TstImgListModel::sizeJudgesStatus()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, invalid);
    const QString path = m_db->root() + "/picked/image.png";
    // QImage::save() does not create folders, so the folder has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(path));

    ImgListModel model;
    model.getImages().append(ImgListModelItem::makeImgItemNotYetInDb(path));
    const QModelIndex status = model.index(0, 0);
    QCOMPARE(model.data(status, Qt::DisplayRole).toString(), invalid ? "Invalid image" : "Pending...");
    QCOMPARE(model.data(model.index(0, 2), Qt::ForegroundRole).isValid(), invalid);
    if (invalid)
        QCOMPARE(model.data(model.index(0, 1), Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    model.releaseItems();
}

// The model reads the stored images when it is constructed, so the row is stored first. A stored
// image that was not touched shows OK, where a new one shows Pending...
void TstImgListModel::tableShowsStoredImages()
{
    const quint32 key = storeUserImage("sun.png", "Sun");
    ImgListModel model;
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Status"));
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Display name"));
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QString("File location"));
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QString("OK"));
    QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QString("Sun"));
    QCOMPARE(model.data(model.index(0, 2), Qt::DisplayRole).toString(), imglistmodeltest::userFolder() + "sun.png");
    ImgListModelItem* item = model.getImages().first();
    QCOMPARE(item->getKey(), key);
    QCOMPARE(item->toPixmap().size(), QSize(10, 10));
    QCOMPARE(item->toScaledPixmap().size(), QSize(128, 128));
    model.releaseItems();
}

// Case counts: a.png and A.png may stand together, while the same path twice throws
// DuplicatedImage. Appending to the list checks nothing, so checkDuplicatedImages() has to be
// called.
void TstImgListModel::duplicatesAreRefused()
{
    const QString path = m_db->writeImage("picked/a.png");
    ImgListModel model;
    model.getImages().append(ImgListModelItem::makeImgItemNotYetInDb(path));
    model.getImages().append(ImgListModelItem::makeImgItemNotYetInDb(m_db->writeImage("picked/A.png")));
    model.checkDuplicatedImages();
    model.getImages().append(ImgListModelItem::makeImgItemNotYetInDb(path));
    // Stays false when nothing is thrown and also when the exception has another value.
    bool thrown = false;
    try {
        model.checkDuplicatedImages();
    } catch (ImgListModelException error) {
        thrown = error == DuplicatedImage;
    }
    QVERIFY(thrown);
    // A removed copy is not compared.
    model.putThisImageInRemoveList(2);
    model.checkDuplicatedImages();
    model.releaseItems();
}

// Positions outside the list, here 5 and -1 with two rows, are ignored. A valid one moves the item
// to the removed images and marks it as removed.
void TstImgListModel::removingMovesToRemovedList()
{
    storeUserImage("one.png", "One");
    storeUserImage("two.png", "Two");
    ImgListModel model;
    model.putThisImageInRemoveList(5);
    model.putThisImageInRemoveList(-1);
    QCOMPARE(model.rowCount(), 2);
    model.putThisImageInRemoveList(0);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.getImages().first()->getDisplayName(), QString("Two"));
    QCOMPARE(model.getRemovedImages().size(), 1);
    QVERIFY(model.getRemovedImages().first()->isRemoved());
    model.releaseItems();
}

// The folder already holds logo.png, so the new file takes another name while its display name
// stays logo. The row and the copy on disk must agree on that file name.
void TstImgListModel::newImageIsStoredAndCopied()
{
    storeUserImage("logo.png", "Old logo");
    const QString picked = m_db->writeImage("picked/logo.png", 100, Qt::red);
    ImgListModel model;
    model.getImages().append(ImgListModelItem::makeImgItemNotYetInDb(picked));
    // Asked for before the save, because afterwards the copy itself occupies the name and the
    // items are released.
    const QString target = model.getImages().last()->getTargetPath();
    model.exportToDb();
    model.exportToLocalDir();
    model.releaseItems();

    const QString seconds = QString::number(imglistmodeltest::FixedNow.toSecsSinceEpoch());
    QCOMPARE(target, imglistmodeltest::userFolder() + "logo_" + seconds + ".png");
    QCOMPARE(userRowCount(), 2);
    const QString where = "FROM images WHERE imageDisplayName = 'logo'";
    QCOMPARE(ImagesDbFixture::scalar("SELECT imageName " + where).toString(), "logo_" + seconds + ".png");
    QCOMPARE(ImagesDbFixture::scalar("SELECT imagePath " + where).toString(), target);
    QCOMPARE(ImagesDbFixture::scalar("SELECT imageDirectory " + where).toString(), imglistmodeltest::userFolder());
    // 100 x 100 fits every layout: B1, B2, B4, B6 and Screensaver.
    QCOMPARE(ImagesDbFixture::count("SELECT GROUP_CONCAT(fk_imageFilterId, '') FROM imageFilters_Images "
                                    "WHERE fk_imageId = (SELECT pk_imageId "
                                    + where + ")"),
             45678);
    QCOMPARE(QImage(target).size(), QSize(100, 100));
    QCOMPARE(QImage(target).pixelColor(0, 0), QColor(Qt::red));
}

// Each row breaks the copy at one step with one errno value; the reason is the system's text for
// that value.
void TstImgListModel::failedCopyIsToldAndUndone_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("sync EIO") << "sync" << EIO << "Input/output error";
    QTest::newRow("disk full") << "write" << ENOSPC << "No space left on device";
    QTest::newRow("rename EIO") << "rename" << EIO << "Input/output error";
}

// The disk fails under the copy into the user images folder: no file, no
// row, and the error says why.
void TstImgListModel::failedCopyIsToldAndUndone()
{
    QFETCH(QString, step);
    QFETCH(int, error);
    QFETCH(QString, reason);
    const QString picked = m_db->writeImage("picked/logo.png", 100, Qt::red);
    ImgListModel model;
    model.getImages().append(ImgListModelItem::makeImgItemNotYetInDb(picked));
    const QString target = model.getImages().last()->getTargetPath();
    // Runs before the disk starts to fail, so the row count at the end shows that nothing of the
    // image stays in the database once its copy has failed.
    model.exportToDb();
    {
        // The object lives only inside these braces, so the copy is the one step of the model that
        // runs under it.
        TestFailingDisk disk(TestFailingDisk::stepNamed(step), error);
        model.exportToLocalDir();
    }
    QCOMPARE(model.exportErrors(),
             QStringList{QString("%1 could not be copied to %2.\n%3").arg(picked, target, reason)});
    model.releaseItems();
    QCOMPARE(userRowCount(), 0);
    // Hidden files are listed as well, so a leftover whose name starts with a dot would be
    // noticed.
    QCOMPARE(QDir(imglistmodeltest::userFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A picture too large for every layout is still saved as row and file. Only the links to filters
// are left out, so imageFilters_Images stays empty.
void TstImgListModel::invalidNewImageStoredWithoutFilters()
{
    const QString path = m_db->root() + "/picked/wide.png";
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QVERIFY(image.save(path));
    ImgListModel model;
    model.getImages().append(ImgListModelItem::makeImgItemNotYetInDb(path));
    QVERIFY(model.getImages().first()->isInvalid());
    model.exportToDb();
    model.exportToLocalDir();
    model.releaseItems();
    QCOMPARE(userRowCount(), 1);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM imageFilters_Images"), 0);
    QCOMPARE(QImage(imglistmodeltest::userFolder() + "wide.png").size(), QSize(400, 300));
}

// A new display name turns the status from OK to Pending... until the save. The other columns are
// joined into one string in SQL, so a change in any of them shows in a single comparison.
void TstImgListModel::renamedStoredImageUpdatesDisplayNameOnly()
{
    const quint32 key = storeUserImage("moon.png", "Moon");
    const QString before = ImagesDbFixture::scalar(QString("SELECT checksum || imagePath || imageName FROM images "
                                                           "WHERE pk_imageId = %1")
                                                       .arg(key))
                               .toString();
    ImgListModel model;
    model.getImages().first()->setDisplayName("Full moon");
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QString("Pending..."));
    model.exportToDb();
    model.exportToLocalDir();
    model.releaseItems();
    QCOMPARE(ImagesDbFixture::scalar(QString("SELECT imageDisplayName FROM images WHERE pk_imageId = %1").arg(key))
                 .toString(),
             QString("Full moon"));
    QCOMPARE(ImagesDbFixture::scalar(QString("SELECT checksum || imagePath || imageName FROM images "
                                             "WHERE pk_imageId = %1")
                                         .arg(key))
                 .toString(),
             before);
    QCOMPARE(userRowCount(), 1);
}

// For a stored image the save deletes both the row and the file. The second image shows that its
// neighbour is left alone.
void TstImgListModel::removedStoredImageIsDeleted()
{
    storeUserImage("star.png", "Star");
    storeUserImage("keep.png", "Keep");
    ImgListModel model;
    model.putThisImageInRemoveList(0);
    model.exportToDb();
    model.exportToLocalDir();
    model.releaseItems();
    QCOMPARE(userRowCount(), 1);
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images WHERE imageDisplayName = 'Star'"), 0);
    QVERIFY(!QFileInfo::exists(imglistmodeltest::userFolder() + "star.png"));
    QVERIFY(QFileInfo::exists(imglistmodeltest::userFolder() + "keep.png"));
}

// An image added and removed again before the save must not reach the database or the user images
// folder, and the picked file itself has to survive.
void TstImgListModel::removedNewImageLeavesNoTrace()
{
    const QString picked = m_db->writeImage("picked/ghost.png");
    ImgListModel model;
    model.getImages().append(ImgListModelItem::makeImgItemNotYetInDb(picked));
    model.putThisImageInRemoveList(0);
    model.exportToDb();
    model.exportToLocalDir();
    model.releaseItems();
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images"), 0);
    QVERIFY(!QFileInfo::exists(imglistmodeltest::userFolder() + "ghost.png"));
    QVERIFY(QFileInfo::exists(picked));
}

// The name ends in .png but the content is text. The size check does not stop it, yet the save
// must leave neither a row nor a copy.
void TstImgListModel::fileThatIsNoImageWritesNothing()
{
    const QString path = m_db->root() + "/picked/notes.png";
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    file.close();
    ImgListModel model;
    model.getImages().append(ImgListModelItem::makeImgItemNotYetInDb(path));
    // It measures 0 x 0, which every layout takes.
    QVERIFY(!model.getImages().first()->isInvalid());
    QVERIFY(model.getImages().first()->toScaledPixmap().isNull());
    model.exportToDb();
    model.exportToLocalDir();
    model.releaseItems();
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images"), 0);
    QVERIFY(!QFileInfo::exists(imglistmodeltest::userFolder() + "notes.png"));
}

AMBERVAULT_TEST_WIDGETS(TstImgListModel)
#include "tst_imglistmodel.moc"
