/*
 * Checks how picture lists of LCD push-button modules are built from the images database, resolved
 * again after a project is read, and turned into images. A case typically takes a module with
 * cleared outputs, gives one or two of them a function or picture keys, runs
 * MySendVokenImageManager on it and compares what is left in the module and its outputs. The
 * expected keys are looked up in the same database, which one fixture creates before the first
 * test. It is not restored between tests, so deleting a picture changes what any later test would
 * find.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/lcdimagesdbfixture.h"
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

// A button starts with this key in both states before setVokenImageFromObx runs, so a state left
// unresolved cannot pass for a found picture.
constexpr quint32 UnknownIdImageListsTest = 0xFFFFFFFF;

// The cast gives null when output n is of another type. The callers use the result unchecked, so n
// has to name a QVokenOutIo of the module.
QVokenOutIo* outputImageListsTest(MyBaseVokenModule& module, int n)
{
    return dynamic_cast<QVokenOutIo*>(module.getOutIo(n));
}

// A plain button showing the pictures of two keys.
void buttonImageListsTest(MyBaseVokenModule& module, int n, quint32 on, quint32 off, bool transparent = false)
{
    QVokenOutIo* output = outputImageListsTest(module, n);
    output->setTypeOutput(QVokenOutIo::FunctionButton);
    output->setImageOnDbId(on);
    output->setImageOffDbId(off);
    output->getOutParamRef()->setTransparency(transparent);
}

QStringList namesImageListsTest(const QList<MyZvEnum::pictureListData>& pictures)
{
    QStringList names;
    for (const auto& picture : pictures)
        names << picture.pictureName;
    return names;
}

// A new module shows plain buttons: every output is cleared first.
void clearOutputsImageListsTest(MyBaseVokenModule& module)
{
    for (int n = 0; n < MyBaseVokenModule::KeyCount; ++n)
        outputImageListsTest(module, n)->setTypeOutput(QVokenOutIo::FunctionNone);
}

std::unique_ptr<MyBaseVokenModule> moduleImageListsTest(int type, int collection = 0)
{
    std::unique_ptr<MyBaseVokenModule> module;
    // Any type other than 38 gives a QJalen02Module; the rows pass 41 for it. The top byte of the
    // first constructor argument equals the type: 0x26 is 38 and 0x29 is 41.
    if (type == 38)
        module = std::make_unique<QVoken01Module>(0x26000011, QVersionNumber(1, 0));
    else
        module = std::make_unique<QJalen02Module>(0x29000011, QVersionNumber(1, 0));
    module->setCollection(QJalenCollection::EnumType(collection));
    clearOutputsImageListsTest(*module);
    return module;
}

void screenSaverImageListsTest(MyBaseVokenModule& module, QParamBacklightVoken::EnumScreenSaverType type,
                               quint32 image)
{
    QParamBacklightVoken backlight = module.getParamConst().getParamBl();
    backlight.setScreenSaverType(type);
    backlight.setScreensaverUserImage(image);
    module.getParamRef().setParamBl(backlight);
}

// Looks a picture up by name alone and takes column 0 of the first row as its key. The same name
// can be stored in several folders, as light_on.bmp is in voken/B1 and voken/B2, so this fits
// where the first one is expected. A name without a row gives 0.
quint32 firstRowImageListsTest(const QString& name)
{
    ObxDbImagesManager images;
    QSqlQuery query = images.selectImage(name);
    return query.first() ? query.value(0).toUInt() : 0;
}

// These three lead the list of a module with .bmp pictures, so its own pictures start at index 3.
// Lists are compared whole, so the order counts.
const QStringList VokenLogosImageListsTest = {"01-zorvlogo.bmp", "02-zorvlogo_bw_light.bmp", "03-zorvlogo_tiny.bmp"};

} // namespace

class TstLcdImageLists : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void cleanupTestCase();

    void onAndOffOnePicture();
    void twoSoundOutputs();
    void menuExtension_data();
    void menuExtension();
    void missingOnIdTakesTheDefault_data();
    void missingOnIdTakesTheDefault();
    void screenSaverPicture_data();
    void screenSaverPicture();
    void otherModuleRefused();
    void defaultImageName_data();
    void defaultImageName();
    void fillVisitsEveryLcdModule();
    void resolveAfterReading_data();
    void resolveAfterReading();
    void flatPicturesRecoloured();
    // Deletes pictures: runs last.
    void deletedPictureKeepsLaterIndexes();

private:
    LcdImagesDbFixture m_fixture;
    ObxDbImagesManager m_images;
};

void TstLcdImageLists::initTestCase()
{
    QVERIFY(m_fixture.create());
    QVERIFY(LcdImagesDbFixture::keyOf("voken/B1", "light_on.bmp") != 0);
}

// Each case expects its own lines, whatever ran just before it.
void TstLcdImageLists::init()
{
    // A message announced with QTest::ignoreMessage has to appear or the test fails, so a budget
    // used up by an earlier row must not hold it back.
    MyLogRepeats::forgetBudgetsForTest();
}

void TstLcdImageLists::cleanupTestCase()
{
    m_fixture.reset();
}

// The same key for both states gives the output two entries, one per state, but the module lists
// the picture once: three logos and light_on.bmp make four entries.
void TstLcdImageLists::onAndOffOnePicture()
{
    auto module = moduleImageListsTest(38);
    const quint32 picture = LcdImagesDbFixture::keyOf("voken/B1", "light_on.bmp");
    buttonImageListsTest(*module, 0, picture, picture, true);
    MySendVokenImageManager manager(m_images);
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Add new on img light_on.bmp at offset %1").arg(picture)));
    QVERIFY(manager.createVokenImageList(module.get()));

    const QList<MyZvEnum::pictureListData> output = outputImageListsTest(*module, 0)->getPictureDataList();
    QCOMPARE(output.size(), 2);
    for (const auto& entry : output) {
        QCOMPARE(entry.pictureId, picture);
        QCOMPARE(entry.pictureName, QStringLiteral("light_on.bmp"));
        QCOMPARE(entry.fatOffset, 0u);
        QVERIFY(entry.systemFlag);
    }
    const QList<MyZvEnum::pictureListData> pictures = module->getPictureImageList();
    QCOMPARE(namesImageListsTest(pictures), VokenLogosImageListsTest + QStringList{"light_on.bmp"});
    QCOMPARE(pictures.last().pictureId, picture);
    QVERIFY(pictures.first().systemFlag);
}

// Two outputs with the same menu must not double its pictures. The module lists the six names
// once, output 0 holds them, and output 1 ends with an empty list.
void TstLcdImageLists::twoSoundOutputs()
{
    auto module = moduleImageListsTest(38);
    outputImageListsTest(*module, 0)->setTypeOutput(QVokenOutIo::FunctionSound);
    outputImageListsTest(*module, 1)->setTypeOutput(QVokenOutIo::FunctionSound);
    MySendVokenImageManager manager(m_images);
    QVERIFY(manager.createVokenImageList(module.get()));
    // Picture 05 comes before 04 here. Both comparisons below check the order, so this list must
    // not be sorted by number.
    const QStringList sound = {"sound_00_menu_on.bmp",   "sound_01_menu_off.bmp", "sound_02_volume_up.bmp",
                               "sound_03_volume_down.bmp", "sound_05_next.bmp",     "sound_04_prev.bmp"};
    QCOMPARE(namesImageListsTest(module->getPictureImageList()), VokenLogosImageListsTest + sound);
    QCOMPARE(namesImageListsTest(outputImageListsTest(*module, 0)->getPictureDataList()), sound);
    QVERIFY(outputImageListsTest(*module, 1)->getPictureDataList().isEmpty());
}

// A row gives the first picture expected for a menu and its system flag. Names end in .png for
// type 41 with collection 1 and in .bmp otherwise. The flag is false in the .png rows except for
// temperature, whose entry is flagged although the logos of the same module are not.
void TstLcdImageLists::menuExtension_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("collection");
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("colour, flat pictures") << 41 << 1 << int(QVokenOutIo::FunctionSound) << "sound_00_menu_on.png"
                                           << false;
    QTest::newRow("colour, own pictures") << 41 << 0 << int(QVokenOutIo::FunctionSound) << "sound_00_menu_on.bmp"
                                          << true;
    QTest::newRow("monochrome") << 38 << 0 << int(QVokenOutIo::FunctionSound) << "sound_00_menu_on.bmp" << true;
    QTest::newRow("temperature always transparent") << 41 << 1 << int(QVokenOutIo::FunctionTemperature)
                                                    << "therm_00_maxi.png" << true;
    QTest::newRow("fan") << 38 << 0 << int(QVokenOutIo::FunctionXkola) << "fan_00_speed0.bmp" << true;
    QTest::newRow("fan-coil") << 41 << 1 << int(QVokenOutIo::FunctionXhumo) << "fan_00_speed0.png" << false;
    QTest::newRow("HVAC") << 41 << 1 << int(QVokenOutIo::FunctionHvac) << "hvac_01_off.png" << false;
}

void TstLcdImageLists::menuExtension()
{
    QFETCH(int, type);
    QFETCH(int, collection);
    QFETCH(int, function);
    QFETCH(QString, first);
    QFETCH(bool, transparent);
    auto module = moduleImageListsTest(type, collection);
    outputImageListsTest(*module, 0)->setTypeOutput(function);
    MySendVokenImageManager manager(m_images);
    QVERIFY(manager.createVokenImageList(module.get()));
    const QList<MyZvEnum::pictureListData> output = outputImageListsTest(*module, 0)->getPictureDataList();
    QVERIFY(!output.isEmpty());
    QCOMPARE(output.first().pictureName, first);
    QCOMPARE(output.first().pictureId, firstRowImageListsTest(first));
    QCOMPARE(output.first().systemFlag, transparent);
    // The logos come first, in the module's extension, with the system flag.
    const QList<MyZvEnum::pictureListData> pictures = module->getPictureImageList();
    QCOMPARE(pictures.first().pictureName, "01-zorvlogo" + first.right(4));
    // The logos go unflagged for type 41 with collection 1 alone; type 41 with collection 0 is
    // flagged like type 38.
    QCOMPARE(pictures.first().systemFlag, type == 38 || collection != 1);
}

// The on key is missing and the off key is real, so replacing the one can be told from replacing
// both. The default depends on the module: type 38 takes a picture stored directly under voken,
// the flat collection one from the folder of its one-tile layout.
void TstLcdImageLists::missingOnIdTakesTheDefault_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("collection");
    QTest::addColumn<QString>("defaultFolder");
    QTest::addColumn<QString>("defaultName");
    QTest::newRow("monochrome") << 38 << 0 << "voken" << "0_voken_default_on.bmp";
    QTest::newRow("colour flat, one-tile grid") << 41 << 1 << "jalen/B1" << "bulb_on.png";
}

void TstLcdImageLists::missingOnIdTakesTheDefault()
{
    QFETCH(int, type);
    QFETCH(int, collection);
    QFETCH(QString, defaultFolder);
    QFETCH(QString, defaultName);
    auto module = moduleImageListsTest(type, collection);
    const quint32 off = LcdImagesDbFixture::keyOf(type == 38 ? "voken/B1" : "jalen/B1",
                                                  type == 38 ? "light_off.bmp" : "light_off.png");
    QVERIFY(off != 0);
    buttonImageListsTest(*module, 0, 99999, off);
    const quint32 expected = LcdImagesDbFixture::keyOf(defaultFolder, defaultName);
    QVERIFY(expected != 0);
    MySendVokenImageManager manager(m_images);
    QCOMPARE(manager.getDefaultImage(module.get(), true), expected);
    // The number in this message is the key of the default picture, not the missing 99999, and the
    // text has to match in full.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Picture not fond in database %1").arg(expected)));
    QVERIFY(manager.createVokenImageList(module.get()));
    QVokenOutIo* output = outputImageListsTest(*module, 0);
    // The default key is also written into the output itself in place of 99999, not just into the
    // list.
    QCOMPARE(output->getImageOnDbId(), expected);
    QCOMPARE(output->getImageOffDbId(), off);
    QCOMPARE(output->getPictureDataList().first().pictureName, defaultName);
    // Indexes 0 to 2 hold the logos, so the on picture is at 3 and the off picture at 4.
    QCOMPARE(module->getPictureImageList().at(3).pictureId, expected);
    QCOMPARE(module->getPictureImageList().at(4).pictureId, off);
}

// Both rows give the same user image key and differ in the saver type. The clock row must still
// find the name set beforehand, neither replaced nor cleared.
void TstLcdImageLists::screenSaverPicture_data()
{
    QTest::addColumn<int>("saverType");
    QTest::addColumn<QString>("expected");
    QTest::newRow("user image") << int(QParamBacklightVoken::ScreenSaverPersonalized) << "screensaver_01.bmp";
    QTest::newRow("clock keeps the name") << int(QParamBacklightVoken::ScreenSaverAnalogClock) << "kept.bmp";
}

void TstLcdImageLists::screenSaverPicture()
{
    QFETCH(int, saverType);
    QFETCH(QString, expected);
    auto module = moduleImageListsTest(38);
    module->setScreenSaverPicture(QStringLiteral("kept.bmp"));
    screenSaverImageListsTest(*module, QParamBacklightVoken::EnumScreenSaverType(saverType),
                              LcdImagesDbFixture::keyOf("voken/Screen", "screensaver_01.bmp"));
    MySendVokenImageManager manager(m_images);
    QVERIFY(manager.createVokenImageList(module.get()));
    QCOMPARE(module->getScreenSaverPicture(), expected);
}

// A null module counts as not handled: the call warns and returns false. The pattern is anchored
// at the start and leaves the end of the message open.
void TstLcdImageLists::otherModuleRefused()
{
    MySendVokenImageManager manager(m_images);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to define system tranparency. Module not handled "));
    QVERIFY(!manager.createVokenImageList(nullptr));
}

void TstLcdImageLists::defaultImageName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("collection");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::newRow("38") << 38 << 0 << "0_voken_default_on.bmp" << "0_voken_default_off.bmp";
    QTest::newRow("41 flat") << 41 << 1 << "bulb_on.png" << "bulb_off.png";
    QTest::newRow("41 own pictures") << 41 << 0 << "0_voken_default_on.bmp" << "0_voken_default_off.bmp";
}

void TstLcdImageLists::defaultImageName()
{
    QFETCH(int, type);
    QFETCH(int, collection);
    QFETCH(QString, on);
    QFETCH(QString, off);
    auto module = moduleImageListsTest(type, collection);
    MySendVokenImageManager manager(m_images);
    QCOMPARE(manager.getDefaultImageName(module.get(), true), on);
    QCOMPARE(manager.getDefaultImageName(module.get(), false), off);
}

// One call must fill both kinds of module in the project. Each has a single menu output, so a
// skipped module shows by its missing pictures. A null project, passed last, simply has to return.
void TstLcdImageLists::fillVisitsEveryLcdModule()
{
    MyObxManager project;
    auto* voken = dynamic_cast<MyBaseVokenModule*>(
        project.CreateModuleItem(QBaseModuleDefs::XVOKEN01, 0x21, QVersionNumber(1, 0)));
    auto* jalen = dynamic_cast<MyBaseVokenModule*>(
        project.CreateModuleItem(QBaseModuleDefs::XJALEN02, 0x22, QVersionNumber(1, 0)));
    QVERIFY(voken && jalen);
    clearOutputsImageListsTest(*voken);
    clearOutputsImageListsTest(*jalen);
    outputImageListsTest(*voken, 0)->setTypeOutput(QVokenOutIo::FunctionXkola);
    outputImageListsTest(*jalen, 0)->setTypeOutput(QVokenOutIo::FunctionHvac);
    MySendVokenImageManager manager(m_images);
    manager.FillVokenImageList(&project);
    QVERIFY(namesImageListsTest(voken->getPictureImageList()).contains("fan_07_plus.bmp"));
    QVERIFY(!outputImageListsTest(*jalen, 0)->getPictureDataList().isEmpty());
    manager.FillVokenImageList(nullptr);
}

void TstLcdImageLists::resolveAfterReading_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("names");
    // An empty folder makes the test expect the first row of the name; otherwise it expects the
    // picture stored in that folder.
    QTest::addColumn<QString>("onFolder");
    QTest::addColumn<QString>("offFolder");
    QTest::addColumn<QString>("offName");
    // The ids of the first rows of those names for type 38; the pictures of
    // the module's layout for type 41 (one output: layout B1).
    QTest::newRow("monochrome") << 38 << QStringList{"light_on.bmp", "light_off.bmp"} << QString() << QString()
                                << "light_off.bmp";
    QTest::newRow("colour, layout pictures") << 41 << QStringList{"light_on.png", "light_off.png"} << "jalen/B1"
                                             << "jalen/B1" << "light_off.png";
    // With a single entry in the list both states must resolve to it, which is why the off name is
    // light_on.bmp too.
    QTest::newRow("one entry for both states") << 38 << QStringList{"light_on.bmp"} << QString() << QString()
                                               << "light_on.bmp";
}

// Sets up a module as if just read from a project: the picture names are there, but the button
// keys are unknown and the screensaver key is 0. The keys have to be worked out from the names.
void TstLcdImageLists::resolveAfterReading()
{
    QFETCH(int, type);
    QFETCH(QStringList, names);
    QFETCH(QString, onFolder);
    QFETCH(QString, offFolder);
    QFETCH(QString, offName);
    MyObxManager project;
    auto* module = dynamic_cast<MyBaseVokenModule*>(project.CreateModuleItem(
        QBaseModuleDefs::ModuleType(type), 0x31, QVersionNumber(1, 0)));
    QVERIFY(module);
    clearOutputsImageListsTest(*module);
    if (type == 41)
        module->setCollection(QJalenCollection::CollectionFlat);
    buttonImageListsTest(*module, 0, UnknownIdImageListsTest, UnknownIdImageListsTest);
    QList<MyZvEnum::pictureListData> pictures;
    for (const QString& name : names) {
        MyZvEnum::pictureListData picture;
        picture.pictureName = name;
        // Numbering starts at 4 because three logos come first: the first name gets 4 and the
        // second 5.
        picture.fatOffset = quint32(pictures.size() + 4);
        pictures << picture;
    }
    outputImageListsTest(*module, 0)->setPictureDataList(pictures);
    module->setScreenSaverPicture(type == 38 ? "screensaver_02.bmp" : "screensaver_02.png");
    screenSaverImageListsTest(*module, QParamBacklightVoken::ScreenSaverPersonalized, 0);

    MySendVokenImageManager manager(m_images);
    manager.setVokenImageFromObx(&project);
    const QString onName = names.first();
    const quint32 on = onFolder.isEmpty() ? firstRowImageListsTest(onName) : LcdImagesDbFixture::keyOf(onFolder, onName);
    const quint32 off =
        offFolder.isEmpty() ? firstRowImageListsTest(offName) : LcdImagesDbFixture::keyOf(offFolder, offName);
    QVERIFY(on != 0 && off != 0);
    QCOMPARE(outputImageListsTest(*module, 0)->getImageOnDbId(), on);
    QCOMPARE(outputImageListsTest(*module, 0)->getImageOffDbId(), off);
    QCOMPARE(module->getParamConst().getParamBl().getScreensaverUserImage(),
             firstRowImageListsTest(module->getScreenSaverPicture()));
    manager.setVokenImageFromObx(nullptr);
}

void TstLcdImageLists::flatPicturesRecoloured()
{
    auto module = moduleImageListsTest(41, 1);
    module->setThemeName(QStringLiteral("Jumping Hero"));
    outputImageListsTest(*module, 0)->setTypeOutput(QVokenOutIo::FunctionSound);
    MySendVokenImageManager manager(m_images);
    QVERIFY(manager.createVokenImageList(module.get()));
    const QList<QImage> images = manager.getImageList(module.get());
    QCOMPARE(images.size(), module->getPictureImageList().size());
    int drawing = 0;
    for (const QImage& image : images) {
        QVERIFY(!image.hasAlphaChannel() || image.pixelColor(0, 0).alpha() == 255);
        QCOMPARE(image.pixelColor(0, 0), QColor(0, 0, 255));
        // Each pixel of the middle row in the drawing colour adds 1. The sum runs over all the
        // images, because a single picture may have no such pixel there.
        for (int x = 0; x < image.width(); ++x)
            drawing += image.pixelColor(x, image.height() / 2) == QColor(255, 0, 0);
    }
    QVERIFY(drawing > 0);
    // Without a theme the stored pictures are taken as they are.
    module->setThemeName(QString());
    // The picture list is not built again after the theme is dropped, so getImageList has to take
    // the theme into account at the time of the call.
    const QImage stored = manager.getImageList(module.get()).first();
    QVERIFY(stored.pixelColor(0, 0) != QColor(0, 0, 255));
}

// Four button pictures follow the three logos: light_on at index 3, light_off at 4, shutter_up at
// 5 and shutter_down at 6. Once light_off is deleted its place must still be filled, or the two
// after it would move down by one and be shown for the wrong states.
void TstLcdImageLists::deletedPictureKeepsLaterIndexes()
{
    auto module = moduleImageListsTest(38);
    const quint32 lightOn = LcdImagesDbFixture::keyOf("voken/B2", "light_on.bmp");
    const quint32 lightOff = LcdImagesDbFixture::keyOf("voken/B2", "light_off.bmp");
    const quint32 up = LcdImagesDbFixture::keyOf("voken/B2", "shutter_up.bmp");
    // Taken from B6 because its size, 104 x 118, differs from the 158 x 238 of the B2 pictures, so
    // a shifted entry shows in the size checks.
    const quint32 down = LcdImagesDbFixture::keyOf("voken/B6", "shutter_down.bmp");
    buttonImageListsTest(*module, 0, lightOn, lightOff);
    buttonImageListsTest(*module, 1, up, down);
    MySendVokenImageManager manager(m_images);
    QVERIFY(manager.createVokenImageList(module.get()));
    QCOMPARE(module->getPictureImageList().size(), 7);

    m_images.deleteImage(lightOff);
    QTest::ignoreMessage(QtDebugMsg, "image not found");
    // The message counts from 1, so picture 5 is the one at index 4.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Picture 5 light_off.bmp of .* missing: replaced by the default picture$"));
    QList<QImage> images = manager.getImageList(module.get());
    QCOMPARE(images.size(), 7);
    // Packing the images and reading them back shows that the raw form also keeps seven entries,
    // each with its own size.
    QList<QImage> read = XvokenImageConvert::rawToImageList(
        QImage::Format_RGB16, QSysInfo::BigEndian,
        XvokenImageConvert::imageListToRaw(QImage::Format_RGB16, QSysInfo::BigEndian, 1, images));
    QCOMPARE(read.size(), 7);
    QCOMPARE(read.at(3).size(), QSize(158, 238));
    QCOMPARE(read.at(4).size(), QSize(104, 118));   // the default picture
    QCOMPARE(read.at(5).size(), QSize(158, 238));
    QCOMPARE(read.at(6).size(), QSize(104, 118));

    // Without the default picture either: a blank picture of the layout's tile.
    m_images.deleteImage(LcdImagesDbFixture::keyOf("voken", "0_voken_default_on.bmp"));
    QTest::ignoreMessage(QtDebugMsg, "image not found");
    // The default on picture replaces even this off picture, so deleting that one is enough to
    // reach the blank.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Picture 5 light_off.bmp of .* missing: replaced by a blank picture$"));
    images = manager.getImageList(module.get());
    QCOMPARE(images.size(), 7);
    // The size tells the two replacements apart: the blank is 158 x 238, the default picture was
    // 104 x 118.
    QCOMPARE(images.at(4).size(), QSize(158, 238));
    QCOMPARE(images.at(5).size(), QSize(158, 238));
}

AMBERVAULT_TEST_WIDGETS(TstLcdImageLists)
#include "tst_lcdimagelists.moc"
