/*
 * Compares the bytes that the image manager produces for a display module's pictures and
 * screensaver with bytes encoded directly from the same small images. The pictures are written and
 * registered once in initTestCase(), and the tests find their database keys by file name in
 * m_keys. Each test then builds its own module, points it at those keys and asks the manager for
 * the area. Module type 38 expects big-endian pixels without padding, type 41 little-endian ones
 * padded with 0xFF.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/lcd/xvokenimageconvert.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/qvoken01module.h"
#include "core/params/qparambacklightvoken.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>

namespace {

// One tile only: the other outputs of a new module are cleared. The colour
// model shows its own pictures: no recolouring.
std::unique_ptr<MyBaseVokenModule> moduleImageAreasTest(int type)
{
    // 38 gives a QVoken01Module and any other number a QJalen02Module; the rows use 41 for that
    // one.
    std::unique_ptr<MyBaseVokenModule> module;
    if (type == 38)
        module = std::make_unique<QVoken01Module>(0x26000021, QVersionNumber(1, 0));
    else
        module = std::make_unique<QJalen02Module>(0x29000021, QVersionNumber(1, 0));
    module->setCollection(QJalenCollection::CollectionCustom);
    // Outputs left with their function could bring pictures of their own into the area and change
    // its length.
    for (int n = 0; n < MyBaseVokenModule::KeyCount; ++n)
        dynamic_cast<QVokenOutIo*>(module->getOutIo(n))->setTypeOutput(QVokenOutIo::FunctionNone);
    return module;
}

} // namespace

// The flash areas of small pictures, byte for byte.
class TstLcdImageAreas : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void cleanupTestCase();

    void imageArea_data();
    void imageArea();
    void screenSaverArea_data();
    void screenSaverArea();
    void screenSaverMissing();
    void nullModule();
    void baseAddressOfAnotherType();

private:
    // Saves a one-colour PNG below the fixture's folder, inserts it into the database and records
    // the key under its name. PNG is lossless, so the file can later serve as the expected image.
    // A key of 0 counts as failure.
    quint32 addPicture(const QString& name, const QSize& size, QRgb colour);

    std::unique_ptr<ImagesDbFixture> m_db;
    QHash<QString, quint32> m_keys;
};

quint32 TstLcdImageAreas::addPicture(const QString& name, const QSize& size, QRgb colour)
{
    const QString path = m_db->root() + "/pictures/" + name;
    // QImage::save() doesn't create folders, so the folder has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path, "PNG");
    const quint32 key = ObxDbImagesManager().insertImage(path, name);
    m_keys.insert(name, key);
    return key;
}

void TstLcdImageAreas::initTestCase()
{
    m_db = std::make_unique<ImagesDbFixture>();
    // The database has to be connected before addPicture() can insert anything. A failed check
    // here makes QtTest skip the test functions, which would otherwise run without their keys.
    m_db->connectWithDefaultRows();
    QVERIFY(addPicture("red.png", QSize(2, 2), qRgb(255, 0, 0)) != 0);
    QVERIFY(addPicture("blue.png", QSize(2, 2), qRgb(0, 0, 255)) != 0);
    QVERIFY(addPicture("dot.png", QSize(1, 1), qRgb(0, 255, 0)) != 0);
    QVERIFY(addPicture("saver.png", QSize(2, 2), qRgb(0, 255, 0)) != 0);
}

// Each case expects its own lines, whatever ran just before it.
void TstLcdImageAreas::init()
{
    // This runs before each data row too, so a message expected by one row isn't held back because
    // an earlier row logged it.
    MyLogRepeats::forgetBudgetsForTest();
}

void TstLcdImageAreas::cleanupTestCase()
{
    // Ends the database fixture here instead of leaving it to the destructor of the test object.
    m_db.reset();
}

void TstLcdImageAreas::imageArea_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::addColumn<int>("length");
    // The area of type 41 is filled up to a multiple of four: 43 bytes become 44, while 16 stay
    // 16. The last row uses one picture for both states, so the area holds it once.
    QTest::newRow("type 38: big-endian, 43 bytes") << 38 << "red.png" << "blue.png" << 43;
    QTest::newRow("type 41: 43 bytes padded to 44") << 41 << "red.png" << "blue.png" << 44;
    QTest::newRow("type 41: 16 bytes unpadded") << 41 << "dot.png" << "dot.png" << 16;
}

void TstLcdImageAreas::imageArea()
{
    QFETCH(int, type);
    QFETCH(QString, on);
    QFETCH(QString, off);
    QFETCH(int, length);
    auto module = moduleImageAreasTest(type);
    auto* output = dynamic_cast<QVokenOutIo*>(module->getOutIo(0));
    output->setTypeOutput(QVokenOutIo::FunctionButton);
    output->setImageOnDbId(m_keys.value(on));
    output->setImageOffDbId(m_keys.value(off));
    // The expected bytes come from the unchanged files, so the output must not alter its pictures.
    output->getOutParamRef()->setTransparency(false);
    ObxDbImagesManager images;
    MySendVokenImageManager manager(images);
    const QByteArray area = manager.getImageByteArray(module.get());
    QCOMPARE(area.size(), length);

    const QSysInfo::Endian endian = type == 38 ? QSysInfo::BigEndian : QSysInfo::LittleEndian;
    QList<QImage> expected;
    // The set only tells whether the two names are equal. The images come from a string list
    // because a set has no fixed order, and on has to precede off.
    for (const QString& name : QSet<QString>{on, off}.size() == 1 ? QStringList{on} : QStringList{on, off})
        expected << QImage(m_db->root() + "/pictures/" + name);
    const QByteArray encoded = XvokenImageConvert::imageListToRaw(QImage::Format_RGB16, endian, 1, expected);
    // The area is split at the encoded length: first the pictures, then nothing but 0xFF. In the
    // second row that is 43 bytes and 1 filler byte; in the other rows the rest is empty.
    QCOMPARE(area.left(encoded.size()).toHex(), encoded.toHex());
    QCOMPARE(area.mid(encoded.size()), QByteArray(length - encoded.size(), char(0xFF)));
    // Decoding the whole area, filler included, has to give the same number of pictures, so the
    // filler isn't taken for another one.
    QCOMPARE(XvokenImageConvert::rawToImageList(QImage::Format_RGB16, endian, area).size(), expected.size());
    // The lists were rebuilt on the way.
    QCOMPARE(module->getPictureImageList().size(), expected.size());
}

void TstLcdImageAreas::screenSaverArea_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("saverType");
    QTest::addColumn<QByteArray>("expected");
    // Has to keep the size and colour of saver.png from initTestCase(), as the expected bytes are
    // encoded from this copy.
    const QImage saver = [] {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(qRgb(0, 255, 0));
        return image;
    }();
    const QByteArray head = QByteArray::fromHex("010100000006");
    // The 6 bytes of the head and 16 of the encoded picture make 22, which two bytes of 0xFF bring
    // to 24; type 38 below stays at 22.
    QTest::newRow("type 41: 24 bytes") << 41 << int(QParamBacklightVoken::ScreenSaverPersonalized)
                                       << head + XvokenImageConvert::imageToRaw(QImage::Format_RGB16,
                                                                                 QSysInfo::LittleEndian, saver)
            + QByteArray(2, char(0xFF));
    QTest::newRow("type 38: 22 bytes") << 38 << int(QParamBacklightVoken::ScreenSaverPersonalized)
                                       << head + XvokenImageConvert::imageToRaw(QImage::Format_RGB16,
                                                                                 QSysInfo::BigEndian, saver);
    QTest::newRow("clock screensaver: none") << 38 << int(QParamBacklightVoken::ScreenSaverAnalogClock)
                                             << QByteArray();
    QTest::newRow("temperature screensaver: none") << 41 << int(QParamBacklightVoken::ScreenSaverTemperature)
                                                   << QByteArray();
}

void TstLcdImageAreas::screenSaverArea()
{
    QFETCH(int, type);
    QFETCH(int, saverType);
    QFETCH(QByteArray, expected);
    auto module = moduleImageAreasTest(type);
    // The settings are changed in a local copy, which affects the module only once setParamBl()
    // hands it back.
    QParamBacklightVoken backlight = module->getParamConst().getParamBl();
    backlight.setScreenSaverType(QParamBacklightVoken::EnumScreenSaverType(saverType));
    // Set for the clock and temperature rows as well: their area is empty because of the
    // screensaver type, not for want of a picture.
    backlight.setScreensaverUserImage(m_keys.value("saver.png"));
    module->getParamRef().setParamBl(backlight);
    ObxDbImagesManager images;
    const QByteArray area = MySendVokenImageManager(images).getScreenSaverByteArray(module.get());
    QCOMPARE(area.size(), expected.size());
    QCOMPARE(area.toHex(), expected.toHex());
}

void TstLcdImageAreas::screenSaverMissing()
{
    auto module = moduleImageAreasTest(41);
    QParamBacklightVoken backlight = module->getParamConst().getParamBl();
    backlight.setScreenSaverType(QParamBacklightVoken::ScreenSaverPersonalized);
    // A key that none of the pictures has. The result is an empty area and a debug message, and
    // the test fails if that message doesn't come.
    backlight.setScreensaverUserImage(77777);
    module->getParamRef().setParamBl(backlight);
    ObxDbImagesManager images;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(" screensaver image not found$"));
    QVERIFY(MySendVokenImageManager(images).getScreenSaverByteArray(module.get()).isEmpty());
}

void TstLcdImageAreas::nullModule()
{
    ObxDbImagesManager images;
    MySendVokenImageManager manager(images);
    // Covers one occurrence of the warning and makes the test fail if it never appears. All three
    // calls have to return something empty for a null module.
    QTest::ignoreMessage(QtWarningMsg, "No module given");
    QVERIFY(manager.getImageByteArray(nullptr).isEmpty());
    QVERIFY(manager.getScreenSaverByteArray(nullptr).isEmpty());
    QVERIFY(manager.getImageList(nullptr).isEmpty());
}

void TstLcdImageAreas::baseAddressOfAnotherType()
{
    MyObxManager project;
    QBaseModule* module = project.CreateModuleItem(QBaseModuleDefs::XPOLU02, 0x41, QVersionNumber(1, 0));
    QVERIFY(module);
    // One ignoreMessage() covers one message, so it is repeated before the second call.
    QTest::ignoreMessage(QtDebugMsg, "Invalid module type 42");
    // Both lookups are static, so they need neither a manager nor the pictures in the database. A
    // module type without these areas gives -1.
    QCOMPARE(MySendVokenImageManager::getImageBaseAdress(module), -1);
    QTest::ignoreMessage(QtDebugMsg, "Invalid module type 42");
    QCOMPARE(MySendVokenImageManager::getScreenSaverBaseAdress(module), -1);
}

AMBERVAULT_TEST_WIDGETS(TstLcdImageAreas)
#include "tst_lcdimageareas.moc"
