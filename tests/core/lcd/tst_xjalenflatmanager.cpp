#include "core/images/obxdbimagesmanager.h"
#include "core/lcd/flatimagepixelsettertask.h"
#include "core/lcd/xjalenflatmanager.h"
#include "core/images/imagesdbfixture.h"
#include "support/testmain.h"

#include <QMutex>
#include <QThreadPool>
#include <QtTest>

#include <memory>

namespace {

// A flat picture: opaque drawing (alpha 255) in the left half, transparent right half.
QImage flatPictureFlatManagerTest(const QSize& size, bool alpha = true)
{
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? qRgba(0, 0, 0, 0) : qRgb(255, 255, 255));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width() / 2; ++x)
            image.setPixel(x, y, qRgb(10, 20, 30));
    }
    return image;
}

// A one-pixel image and the mask colour over it.
QImage maskFlatManagerTest(QRgb colour)
{
    QImage mask(1, 1, QImage::Format_RGB32);
    mask.fill(colour);
    return mask;
}

} // namespace

class TstXjalenFlatManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void colorThisImage_data();
    void colorThisImage();
    void colorThisImageRefuses();
    void colorThisImageMonoMask();
    void taskStoresItsResult();
    void filesByNameAndSize_data();
    void filesByNameAndSize();
    void pictureWithoutAlphaIsLeftOut();
    void lookupsBeforeAnyTheme();
    void getImagesLeavesOutTheDefaults();
    void cacheKeepsTheFirstColours();
    void keyForFlatType_data();
    void keyForFlatType();
    void colorStoredImage();

private:
    quint32 addFlat(const QString& folder, const QString& name, const QSize& size, bool alpha = true);

    std::unique_ptr<ImagesDbFixture> m_db;
    QHash<QString, quint32> m_keys;   // "folder/name" -> key
    std::unique_ptr<XjalenFlatManager> m_manager;
};

quint32 TstXjalenFlatManager::addFlat(const QString& folder, const QString& name, const QSize& size, bool alpha)
{
    const QString path = m_db->root() + "/" + folder + "/" + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    flatPictureFlatManagerTest(size, alpha).save(path, "PNG");
    ObxDbImagesManager images;
    const quint32 key = images.insertImage(path, name);
    images.insertFilterForThisImage(key, FILTER_FLAT);
    m_keys.insert(folder + "/" + name, key);
    return key;
}

void TstXjalenFlatManager::initTestCase()
{
    m_db = std::make_unique<ImagesDbFixture>();
    m_db->connectWithDefaultRows();
    addFlat("B1", "light.png", QSize(318, 238));
    addFlat("B4", "light.png", QSize(158, 118));
    addFlat("B6", "light.png", QSize(104, 118));
    addFlat("menu", "light.png", QSize(96, 96));
    addFlat("screen", "light.png", QSize(320, 240));
    addFlat("B4", "bulb_on.png", QSize(158, 118));
    addFlat("B4", "0_jalen_default_on.png", QSize(158, 118));
    addFlat("B4", "0_jalen_default_off.png", QSize(158, 118));
    // Two pictures of one name and size: the last row read is kept.
    addFlat("B4bis", "shutter.png", QSize(158, 118));
    addFlat("B4", "shutter.png", QSize(158, 118));
    addFlat("B4", "plain.png", QSize(158, 118), false);
    QTest::ignoreMessage(QtWarningMsg, "plain.png has no alpha channel, ignore it");
    m_manager = std::make_unique<XjalenFlatManager>();
}

void TstXjalenFlatManager::cleanupTestCase()
{
    m_manager.reset();
    m_db.reset();
}

void TstXjalenFlatManager::colorThisImage_data()
{
    QTest::addColumn<QRgb>("mask");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QColor>("transparent");
    QTest::addColumn<QColor>("drawing");
    QTest::addColumn<QColor>("expected");
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    QTest::newRow("white mask: background") << qRgb(255, 255, 255) << 255 << QColor(1, 2, 3) << white
                                            << QColor(1, 2, 3);
    QTest::newRow("opaque under black: foreground") << qRgb(0, 0, 0) << 255 << black << QColor(9, 8, 7)
                                                    << QColor(9, 8, 7);
    QTest::newRow("alpha 128 mixes") << qRgb(0, 0, 0) << 128 << black << white << QColor(127, 127, 127);
    QTest::newRow("alpha 254 gives the background") << qRgb(0, 0, 0) << 254 << black << white << QColor(0, 0, 0);
    QTest::newRow("alpha 255 gives the foreground") << qRgb(0, 0, 0) << 255 << black << white << white;
    QTest::newRow("alpha weighs the background") << qRgb(0, 0, 0) << 51 << QColor(255, 0, 100) << QColor(0, 255, 0)
                                                 << QColor(51, 204, 20);
    QTest::newRow("other mask colour: left") << qRgb(128, 128, 128) << 255 << black << white << QColor(10, 20, 30);
}

void TstXjalenFlatManager::colorThisImage()
{
    QFETCH(QRgb, mask);
    QFETCH(int, alpha);
    QFETCH(QColor, transparent);
    QFETCH(QColor, drawing);
    QFETCH(QColor, expected);
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, alpha));
    const QImage colored = XjalenFlatManager::colorThisImage(image, maskFlatManagerTest(mask), drawing, transparent);
    QCOMPARE(colored.pixelColor(0, 0), expected);
    QCOMPARE(colored.pixelColor(0, 0).alpha(), 255);
}

void TstXjalenFlatManager::colorThisImageRefuses()
{
    QTest::ignoreMessage(QtWarningMsg, "Image is not valid. Abort colorizing!");
    QVERIFY(XjalenFlatManager::colorThisImage(QImage(), maskFlatManagerTest(0), Qt::white, Qt::black).isNull());
    QTest::ignoreMessage(QtWarningMsg, "Mask is not valid. Abort colorizing!");
    QVERIFY(XjalenFlatManager::colorThisImage(maskFlatManagerTest(0), QImage(), Qt::white, Qt::black).isNull());
}

void TstXjalenFlatManager::colorThisImageMonoMask()
{
    // The mask the loader builds: opaque pixels black, transparent ones white.
    const QImage image = flatPictureFlatManagerTest(QSize(10, 3));
    const QImage mask = XjalenFlatManager::alphaMask(image);
    QVERIFY(mask.format() == QImage::Format_MonoLSB || mask.format() == QImage::Format_Mono);
    const QImage colored = XjalenFlatManager::colorThisImage(image, mask, QColor(200, 0, 0), QColor(0, 0, 90));
    QCOMPARE(colored.pixelColor(0, 0), QColor(200, 0, 0));
    QCOMPARE(colored.pixelColor(4, 2), QColor(200, 0, 0));
    QCOMPARE(colored.pixelColor(5, 0), QColor(0, 0, 90));
    QCOMPARE(colored.pixelColor(9, 2), QColor(0, 0, 90));
}

void TstXjalenFlatManager::taskStoresItsResult()
{
    QMutex mutex;
    QHash<quint32, QImage> result;
    const QColor background(0, 0, 90);
    QThreadPool pool;
    const QImage image = flatPictureFlatManagerTest(QSize(4, 4));
    pool.start(new FlatImagePixelSetterTask(mutex, 7, result, image, XjalenFlatManager::alphaMask(image), background,
                                            QColor(200, 0, 0)));
    QTest::ignoreMessage(QtWarningMsg, "Mask is not valid. Abort colorizing!");
    pool.start(new FlatImagePixelSetterTask(mutex, 8, result, image, QImage(), background, QColor(200, 0, 0)));
    pool.waitForDone();
    QCOMPARE(result.keys(), QList<quint32>{7});
    QCOMPARE(result.value(7).pixelColor(3, 3), background);
}

void TstXjalenFlatManager::filesByNameAndSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("grid");
    QTest::addColumn<QString>("file");
    QTest::newRow("318x238 is B1") << "light.png" << 0 << "B1/light.png";
    QTest::newRow("158x118 is B4") << "light.png" << 2 << "B4/light.png";
    QTest::newRow("104x118 is B6") << "light.png" << 3 << "B6/light.png";
    QTest::newRow("no B2 picture") << "light.png" << 1 << QString();
    QTest::newRow("320x240 is no tile") << "light.png" << 6 << "screen/light.png";
    QTest::newRow("last of one name and size") << "shutter.png" << 2 << "B4/shutter.png";
    QTest::newRow("unknown name") << "dark.png" << 2 << QString();
}

void TstXjalenFlatManager::filesByNameAndSize()
{
    QFETCH(QString, name);
    QFETCH(int, grid);
    QFETCH(QString, file);
    const quint32 key = m_keys.value(file, 0);
    QCOMPARE(m_manager->getImageIdx(name, XvokenDimensions::GridSize(grid)), key);
    // The same picture in another size, found through any key of its name.
    if (name == QLatin1String("light.png"))
        QCOMPARE(m_manager->getImageIdxInAnotherDimension(m_keys.value("B1/light.png"), XvokenDimensions::GridSize(grid)),
                 key);
    QCOMPARE(m_manager->getImageIdxInAnotherDimension(99999, XvokenDimensions::GridSize(grid)), 0u);
}

void TstXjalenFlatManager::pictureWithoutAlphaIsLeftOut()
{
    QCOMPARE(m_manager->getImageIdx(QStringLiteral("plain.png"), XvokenDimensions::GridB4), 0u);
    XjalenFlatManager manager;
    QTest::ignoreMessage(QtWarningMsg, "plain.png has no alpha channel, ignore it");
    manager.copyRawImagesFromDatabase();
    manager.generatePixmaps(QStringLiteral("Pure Black"), Qt::black, Qt::white);
    QVERIFY(manager.getImage(m_keys.value("B4/plain.png")).isNull());
}

void TstXjalenFlatManager::lookupsBeforeAnyTheme()
{
    XjalenFlatManager manager;
    QVERIFY(manager.getImage(m_keys.value("B4/light.png")).isNull());
    QVERIFY(manager.getImage(QStringLiteral("light.png")).isNull());
    QVERIFY(manager.getDefaultImage(XjalenFlatManager::FlatOn, XvokenDimensions::GridB4).isNull());
    const auto images = manager.getImages(XvokenDimensions::GridB4);
    QVERIFY(!images.isEmpty());
    for (const auto& image : images)
        QVERIFY(image.second.isNull());
    QVERIFY(manager.getImage(0).isNull());
}

void TstXjalenFlatManager::getImagesLeavesOutTheDefaults()
{
    QSet<quint32> keys;
    for (const auto& image : m_manager->getImages(XvokenDimensions::GridB4))
        keys.insert(image.first);
    const QSet<quint32> expected{m_keys.value("B4/light.png"), m_keys.value("B4/bulb_on.png"),
                                 m_keys.value("B4/shutter.png")};
    QCOMPARE(keys, expected);
}

void TstXjalenFlatManager::cacheKeepsTheFirstColours()
{
    XjalenFlatManager manager;
    const quint32 key = m_keys.value("B4/light.png");
    manager.generatePixmaps(QStringLiteral("Pure Black"), QColor(0, 0, 0), QColor(255, 255, 255));
    QVERIFY(manager.hasColor(QStringLiteral("Pure Black")));
    QVERIFY(!manager.hasColor(QStringLiteral("Poison")));
    manager.generatePixmaps(QStringLiteral("Poison"), QColor("#880E4F"), QColor("#FF80AB"));
    QCOMPARE(manager.getImage(key).toImage().pixelColor(0, 0), QColor("#FF80AB"));
    manager.generatePixmaps(QStringLiteral("Pure Black"), QColor(255, 0, 0), QColor(0, 0, 255));
    const QImage image = manager.getImage(key).toImage();
    QCOMPARE(image.size(), QSize(158, 118));
    QCOMPARE(image.pixelColor(0, 0), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(157, 117), QColor(0, 0, 0));
    QCOMPARE(manager.getImage(QStringLiteral("light.png"), XvokenDimensions::GridB4).cacheKey(),
             manager.getImage(key).cacheKey());
    QCOMPARE(manager.getImage(QStringLiteral("light.png")).size(), QSize(320, 240));
    QCOMPARE(manager.getDefaultImage(XjalenFlatManager::FlatOn, XvokenDimensions::GridB4).size(), QSize(158, 118));
    QVERIFY(manager.getDefaultImage(XjalenFlatManager::FlatOff, XvokenDimensions::GridB4).isNull());
}

void TstXjalenFlatManager::keyForFlatType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("on") << 0 << "bulb_on.png";
    QTest::newRow("off") << 1 << "bulb_off.png";
    QTest::newRow("2") << 2 << "bulb_off.png";
}

void TstXjalenFlatManager::keyForFlatType()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    QCOMPARE(m_manager->getKeyForFlatType(XjalenFlatManager::XjalenFlatType(type)), expected);
}

void TstXjalenFlatManager::colorStoredImage()
{
    const QImage colored =
        XjalenFlatManager::colorThisImage(m_keys.value("B6/light.png"), QColor(1, 2, 3), QColor(4, 5, 6));
    QCOMPARE(colored.size(), QSize(104, 118));
    QCOMPARE(colored.pixelColor(0, 0), QColor(1, 2, 3));
    QCOMPARE(colored.pixelColor(103, 0), QColor(4, 5, 6));
    QTest::ignoreMessage(QtWarningMsg, "Image is not valid. Abort colorizing!");
    QVERIFY(XjalenFlatManager::colorThisImage(99999, QColor(1, 2, 3), QColor(4, 5, 6)).isNull());
}

AMBERVAULT_TEST_WIDGETS(TstXjalenFlatManager)
#include "tst_xjalenflatmanager.moc"
