#include "core/images/obxdbimagesmanager.h"
#include "core/lcd/lcdimagesdbfixture.h"
#include "core/lcd/lcdmenufixture.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/lcd/myvokenscreenlayout.h"
#include "core/modules/bus/qjalen02module.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>

namespace TstLcdMenuPicturesFitDetail {

// The devices every menu shows, from the menus' own fixture; a fan-coil unit
// takes the place of its clock.
struct Devices : LcdMenuFixture
{
    // Shows the first `used` of: a plain button, then one device of each menu.
    void showOn(MyBaseVokenModule& module, int used) const
    {
        const QList<QPair<int, QBaseIo*>> shown = {
            {F::FunctionButton, nullptr},    {F::FunctionTemperature, sensor()}, {F::FunctionXhumo, combo()},
            {F::FunctionSound, sound()},     {F::FunctionXkola, fan()},          {F::FunctionHvac, hvacTemp()},
        };
        for (int i = 0; i < MyBaseVokenModule::KeyCount; ++i) {
            auto* output = dynamic_cast<QVokenOutIo*>(module.getIo(Io::TypeVokenOutIo, i));
            output->setTypeOutput(i < used ? shown.at(i).first : int(F::FunctionNone));
            output->setOutput(i < used ? shown.at(i).second : nullptr);
        }
    }
};

// The module's pictures numbered by place, as the project file gives them back.
void numberPictures(MyBaseVokenModule& module)
{
    QList<MyZvEnum::pictureListData> pictures = module.getPictureImageList();
    QHash<quint32, quint32> places;
    for (int i = 0; i < pictures.size(); ++i) {
        pictures[i].fatOffset = quint32(i + 1);
        places.insert(pictures.at(i).pictureId, pictures.at(i).fatOffset);
    }
    module.setPictureImageList(pictures);
    for (int i = 0; i < MyBaseVokenModule::KeyCount; ++i) {
        auto* output = dynamic_cast<QVokenOutIo*>(module.getIo(QBaseIoDefs::TypeVokenOutIo, i));
        QList<MyZvEnum::pictureListData> own = output->getPictureDataList();
        for (MyZvEnum::pictureListData& picture : own)
            picture.fatOffset = places.value(picture.pictureId);
        output->setPictureDataList(own);
    }
}

QSize storedSize(quint32 imageId)
{
    ObxDbImagesManager images;
    QSqlQuery query = images.selectImage(imageId);
    if (!query.first())
        return QSize();
    return QSize(query.value(QStringLiteral("imageWidth")).toInt(), query.value(QStringLiteral("imageHeight")).toInt());
}

} // namespace TstLcdMenuPicturesFitDetail

using namespace TstLcdMenuPicturesFitDetail;

// Every picture the screen layout places in a frame, looked up in the images
// database the program builds from its drawn system pictures, fits that frame.
class TstLcdMenuPicturesFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPlacedPictureFitsItsFrame_data();
    void everyPlacedPictureFitsItsFrame();

private:
    LcdImagesDbFixture m_fixture;
};

void TstLcdMenuPicturesFit::initTestCase()
{
    QVERIFY(m_fixture.create());
}

void TstLcdMenuPicturesFit::cleanupTestCase()
{
    m_fixture.reset();
}

void TstLcdMenuPicturesFit::everyPlacedPictureFitsItsFrame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("collection");
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("placed");   // frames that show a picture

    // Six tiles: a plain button, temperature, fan coil, amplifier, fan, HVAC.
    // Menus: temperature 2, fan coil 3, amplifier 6, fan 3, HVAC 4; the device
    // tiles 5 and the plain button 1.
    QTest::newRow("LCD, six tiles") << 38 << 0 << 6 << 24;
    QTest::newRow("colour LCD, flat pictures, six tiles") << 41 << 1 << 6 << 24;
    QTest::newRow("colour LCD, monochrome pictures, six tiles") << 41 << 0 << 6 << 24;
    // Two tiles: a plain button and the temperature menu.
    QTest::newRow("LCD, two tiles") << 38 << 0 << 2 << 4;
    QTest::newRow("colour LCD, flat pictures, two tiles") << 41 << 1 << 2 << 4;
}

void TstLcdMenuPicturesFit::everyPlacedPictureFitsItsFrame()
{
    QFETCH(int, type);
    QFETCH(int, collection);
    QFETCH(int, used);
    QFETCH(int, placed);

    Devices devices;
    std::unique_ptr<MyBaseVokenModule> module;
    if (type == 38)
        module = std::make_unique<QVoken01Module>(0x26000011u, QVersionNumber(1, 0));
    else
        module = std::make_unique<QJalen02Module>(0x29000011u, QVersionNumber(1, 0));
    module->setCollection(QJalenCollection::EnumType(collection));
    devices.showOn(*module, used);

    ObxDbImagesManager images;
    QVERIFY(MySendVokenImageManager(images).createVokenImageList(module.get()));
    numberPictures(*module);
    const QList<MyZvEnum::pictureListData> pictures = module->getPictureImageList();
    const QSharedPointer<MyVokenScreenLayout> layout = module->createScreenLayout();
    QVERIFY(layout);

    QStringList tooLarge;
    int shown = 0;
    for (int id = 0; id <= layout->getLastFrameId(); ++id) {
        const QSharedPointer<MyVokenFrame> frame = layout->getFrame(id);
        if (!frame || frame->getImgFatOffset() == 0)
            continue;
        const quint32 place = frame->getImgFatOffset();
        QVERIFY2(place <= quint32(pictures.size()), qPrintable(QStringLiteral("frame %1 names no picture").arg(id)));
        const MyZvEnum::pictureListData& picture = pictures.at(int(place) - 1);
        const QSize size = storedSize(picture.pictureId);
        QVERIFY2(size.isValid(), qPrintable(picture.pictureName));
        ++shown;
        if (size.width() > frame->getSize().width() || size.height() > frame->getSize().height())
            tooLarge << QStringLiteral("frame %1 (type %2, %3 x %4) shows %5 of %6 x %7")
                            .arg(id)
                            .arg(frame->getType())
                            .arg(frame->getSize().width())
                            .arg(frame->getSize().height())
                            .arg(picture.pictureName)
                            .arg(size.width())
                            .arg(size.height());
    }
    QCOMPARE(shown, placed);
    QVERIFY2(tooLarge.isEmpty(), qPrintable(tooLarge.join(QLatin1Char('\n'))));
}

AMBERVAULT_TEST_WIDGETS(TstLcdMenuPicturesFit)
#include "tst_lcdmenupicturesfit.moc"
