/*
 * Draws the whole set of system images once into a temporary folder, then inspects the files as a
 * user of them would: by loading them and comparing pixels, sizes and hashes. The generator's own
 * picture list supplies the expected paths and sizes, so the tests depend on the setup having run
 * first. Small pixel helpers measure ink, margins and colour against the top left corner. The last
 * test draws into folders of its own to see when the generator agrees to replace existing content.
 */
#include "support/testmain.h"
#include "tools/systemimages/mysystemimagesgenerator.h"

#include <QCryptographicHash>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace TstSystemImagePictogramsDetail {

// Pixels that differ from the picture's background (its top left corner).
int inkPixels(const QImage& image)
{
    // The corner stands for the background, so a picture with ink there would be measured inside
    // out. Callers rule out a null image first, as it has no pixel to read.
    const QRgb background = image.pixel(0, 0);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != background ? 1 : 0;
    }
    return ink;
}

// True when every pixel of the outermost ring is the background.
bool marginIsBlank(const QImage& image)
{
    const QRgb background = image.pixel(0, 0);
    // Last valid indexes, not sizes: a picture 3 wide and 2 high has right = 2 and bottom = 1. The
    // two loops overlap at the corners, which does no harm.
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (int x = 0; x <= right; ++x) {
        if (image.pixel(x, 0) != background || image.pixel(x, bottom) != background)
            return false;
    }
    for (int y = 0; y <= bottom; ++y) {
        if (image.pixel(0, y) != background || image.pixel(right, y) != background)
            return false;
    }
    return true;
}

// The most saturated ink of the picture.
int strongestSaturation(const QImage& image)
{
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // fromRgba keeps the alpha value, which the plain QRgb constructor of QColor would
            // drop; the check below needs it to leave out fully transparent pixels, whose colour
            // is never seen.
            const QColor colour = QColor::fromRgba(image.pixel(x, y));
            if (colour.alpha() > 0)
                strongest = qMax(strongest, colour.hsvSaturation());
        }
    }
    return strongest;
}

} // namespace TstSystemImagePictogramsDetail

using namespace TstSystemImagePictogramsDetail;

// The drawn system images show a pictogram of their category in the format
// of their device, and pictures that mean different things look different.
class TstSystemImagePictograms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pictureIsAPictogramInItsFormat_data();
    void pictureIsAPictogramInItsFormat();
    void differentMeaningsLookDifferent_data();
    void differentMeaningsLookDifferent();
    void everyPictureOfAFamilyIsDistinct();
    void fanSpeedsDifferAtAGlance();
    void anOldFolderIsRedrawnOnlyWhenOurs_data();
    void anOldFolderIsRedrawnOnlyWhenOurs();

private:
    QImage load(const QString& relativePath) const;

    // Holds the drawn pictures for as long as the test object lives; load() reads from its Img
    // subfolder.
    QTemporaryDir m_img;
    // Expected size by relative path, filled once in initTestCase(). It also serves as the list of
    // pictures that the family and fan speed tests walk through.
    QHash<QString, QSize> m_sizes;
};

void TstSystemImagePictograms::initTestCase()
{
    QVERIFY(m_img.isValid());
    QString error;
    // Img is a subfolder that does not exist yet in the fresh temporary folder. A failure here
    // stops the other tests, which would otherwise fail one by one for lack of files.
    QVERIFY2(MySystemImagesGenerator::writeSystemImages(m_img.path() + "/Img", error), qPrintable(error));
    for (const MySystemImagesGenerator::Picture& picture : MySystemImagesGenerator::pictureList())
        m_sizes.insert(picture.relativePath, picture.size);
}

QImage TstSystemImagePictograms::load(const QString& relativePath) const
{
    return QImage(m_img.path() + "/Img/" + relativePath);
}

void TstSystemImagePictograms::pictureIsAPictogramInItsFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<bool>("coloured");

    // The depth is that of the loaded file: 1 bit per pixel for the monochrome pictures, 32 for
    // the colour ones, with or without an alpha channel.
    QTest::newRow("monochrome tile") << "voken/B6/light_on.bmp" << 1 << false << false;
    QTest::newRow("monochrome screen") << "voken/Screen/screensaver_01.bmp" << 1 << false << false;
    QTest::newRow("monochrome menu") << "voken/therm_03_heat.bmp" << 1 << false << false;
    QTest::newRow("colour tile") << "jalen/B6/bulb_on.png" << 32 << true << true;
    QTest::newRow("colour menu in a layout") << "jalen/B2/hvac_02_heat.png" << 32 << true << true;
    QTest::newRow("colour logo") << "jalen/01-zorvlogo.png" << 32 << true << true;
    QTest::newRow("touch screen output") << "xolm0x/0000.png" << 32 << false << true;
    QTest::newRow("touch screen unlisted") << "xolm0x/0300.png" << 32 << false << true;
    // Has the format of a colour picture but must stay below the saturation limit, so that "off"
    // reads as grey.
    QTest::newRow("colour off is grey") << "jalen/B4/light_off.png" << 32 << true << false;
}

void TstSystemImagePictograms::pictureIsAPictogramInItsFormat()
{
    QFETCH(QString, path);
    QFETCH(int, depth);
    QFETCH(bool, alpha);
    QFETCH(bool, coloured);

    // A path missing from the list would give an invalid size further down; failing here names the
    // path instead.
    QVERIFY2(m_sizes.contains(path), qPrintable(path));
    const QImage image = load(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), m_sizes.value(path));
    QCOMPARE(image.depth(), depth);
    QCOMPARE(image.hasAlphaChannel(), alpha);
    // A transparent corner also makes transparency the background that the ink and margin checks
    // compare with.
    if (alpha)
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // A pictogram fills a good share of its picture and keeps clear of the edges.
    const int ink = inkPixels(image);
    // More than a twentieth of the pixels must be ink. For 64 x 64 that is 4096 / 20 = 204 in
    // whole numbers, so 205 pixels are enough and 204 are not.
    QVERIFY2(ink > image.width() * image.height() / 20, qPrintable(QString::number(ink)));
    QVERIFY(marginIsBlank(image));
    // Checked both ways: a coloured picture needs a saturation above 80 of 255, and any other must
    // not have a single pixel above it.
    QCOMPARE(strongestSaturation(image) > 80, coloured);
}

void TstSystemImagePictograms::differentMeaningsLookDifferent_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("monochrome light on/off") << "voken/B1/light_on.bmp" << "voken/B1/light_off.bmp";
    QTest::newRow("colour light on/off") << "jalen/B4/light_on.png" << "jalen/B4/light_off.png";
    QTest::newRow("shutter up/down") << "voken/B2/shutter_up.bmp" << "voken/B2/shutter_down.bmp";
    QTest::newRow("default on/off") << "voken/0_voken_default_on.bmp" << "voken/0_voken_default_off.bmp";
    QTest::newRow("colour default on/off") << "jalen/B6/0_jalen_default_on.png" << "jalen/B6/0_jalen_default_off.png";
    QTest::newRow("menu on/off") << "voken/sound_00_menu_on.bmp" << "voken/sound_01_menu_off.bmp";
    QTest::newRow("plus/minus") << "jalen/B6/fan_07_plus.png" << "jalen/B6/fan_08_moins.png";
    QTest::newRow("heating/ventilation") << "voken/therm_00_maxi.bmp" << "voken/fan_00_speed0.bmp";
    QTest::newRow("output/input") << "xolm0x/0000.png" << "xolm0x/0139.png";
    QTest::newRow("temperature/audio") << "xolm0x/0032.png" << "xolm0x/0168.png";
    QTest::newRow("floor/various") << "xolm0x/0074.png" << "xolm0x/0138.png";
    QTest::newRow("neighbours in a category") << "xolm0x/0000.png" << "xolm0x/0023.png";
}

void TstSystemImagePictograms::differentMeaningsLookDifferent()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    const QImage one = load(first);
    const QImage other = load(second);
    QVERIFY(!one.isNull() && !other.isNull());
    // Images of unequal size always compare as different, so equal sizes are required first to
    // make the next check speak about the drawing.
    QCOMPARE(one.size(), other.size());
    QVERIFY(one != other);
}

void TstSystemImagePictograms::everyPictureOfAFamilyIsDistinct()
{
    // A family: the pictures of one folder whose names start with the same word
    // ("fan_", "hvac_", "light_"); the numbered touch-screen pictures are one.
    static const QRegularExpression firstWord(QStringLiteral("^([a-z]+|\\d+-|\\d+_)"));
    QHash<QString, QHash<QByteArray, QString>> families;
    QStringList alike;
    int pictures = 0;
    for (auto it = m_sizes.constBegin(); it != m_sizes.constEnd(); ++it) {
        const QFileInfo info(it.key());
        const QString name = info.completeBaseName();
        // "fan_07_plus" gives "fan", "01-zorvlogo" gives "01-" and "0_voken_default_on" gives
        // "0_". A name such as "0000" matches no branch and falls into "numbered", so
        // xolm0x/0000.png belongs to "xolm0x/numbered".
        const QRegularExpressionMatch word = firstWord.match(name);
        const QString family = info.path() + '/' + (word.hasMatch() ? word.captured(1) : QStringLiteral("numbered"));
        QFile file(m_img.path() + "/Img/" + it.key());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(it.key()));
        // The encoded file is hashed, not its decoded pixels, so twins are files with equal bytes.
        const QByteArray hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
        // value() gives an empty string for a hash not met before, and stored paths are not empty,
        // so emptiness means "no twin".
        const QString twin = families[family].value(hash);
        if (!twin.isEmpty())
            alike << twin + " = " + it.key();
        // Replaces the earlier path when there was a twin. Three equal files A, B and C, met in
        // that order, are reported as "A = B" and "B = C".
        families[family].insert(hash, it.key());
        ++pictures;
    }
    // Without these lower limits an empty or shortened list would pass, as no twins would be found
    // in it. The family's size counts distinct hashes, not files.
    QVERIFY(pictures > 400);
    QVERIFY(families.value("xolm0x/numbered").size() > 180);
    QVERIFY2(alike.isEmpty(), qPrintable(alike.join('\n')));
}

// In every folder that holds the fan speeds, each two speeds differ in at
// least 3 % of their pixels, as plus and minus do.
void TstSystemImagePictograms::fanSpeedsDifferAtAGlance()
{
    // The loops take their bounds from the first image, so the second must be at least as large.
    const auto differing = [](const QImage& one, const QImage& other) {
        int count = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x)
                count += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
        }
        return count;
    };
    const QImage plus = load("voken/fan_07_plus.bmp");
    const QImage minus = load("voken/fan_08_moins.bmp");
    QVERIFY(!plus.isNull() && plus.size() == minus.size());
    // Multiplying both sides avoids the rounding of an integer division. With 20 x 20 pixels the
    // limit is 400 * 3 = 1200, so 12 differing pixels pass and 11 do not.
    QVERIFY(differing(plus, minus) * 100 >= plus.width() * plus.height() * 3);

    QStringList folders;
    for (auto it = m_sizes.constBegin(); it != m_sizes.constEnd(); ++it) {
        // Each entry joins folder and file suffix: "voken/fan_00_speed0.bmp" becomes "voken/bmp".
        // The suffix is needed later to build the names of the other speeds.
        if (QFileInfo(it.key()).completeBaseName() == QLatin1String("fan_00_speed0"))
            folders << QFileInfo(it.key()).path() + '/' + QFileInfo(it.key()).suffix();
    }
    QVERIFY(folders.size() >= 2);
    QStringList alike;
    for (const QString& folder : qAsConst(folders)) {
        // Splits the entry again at its last slash: "jalen/B6/png" gives the path "jalen/B6" and
        // the suffix "png".
        const QString path = folder.section('/', 0, -2);
        const QString suffix = folder.section('/', -1);
        QList<QImage> speeds;
        for (int speed = 0; speed < 4; ++speed) {
            // %2 occurs twice and one arg() fills both places, so speed 1 in "voken" with "bmp"
            // loads "voken/fan_01_speed1.bmp".
            speeds << load(QStringLiteral("%1/fan_0%2_speed%2.%3").arg(path).arg(speed).arg(suffix));
            QVERIFY2(!speeds.last().isNull(), qPrintable(path));
        }
        // Starting the second index after the first visits each pair once, six pairs for four
        // speeds. Failures are collected so that one run reports them all.
        for (int first = 0; first < 4; ++first) {
            for (int second = first + 1; second < 4; ++second) {
                const QImage& one = speeds.at(first);
                const int count = differing(one, speeds.at(second));
                if (count * 100 < one.width() * one.height() * 3)
                    alike << QStringLiteral("%1 speeds %2 and %3: %4 of %5 pixels")
                                 .arg(path).arg(first).arg(second).arg(count).arg(one.width() * one.height());
            }
        }
    }
    QVERIFY2(alike.isEmpty(), qPrintable(alike.join('\n')));
}

void TstSystemImagePictograms::anOldFolderIsRedrawnOnlyWhenOurs_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("redrawn");
    QTest::newRow("finished drawing") << ".generated" << true;
    // A build stopped while the folder was drawn must not block the next one.
    QTest::newRow("drawing cut short") << ".drawing" << true;
    QTest::newRow("someone else's folder") << "" << false;
}

void TstSystemImagePictograms::anOldFolderIsRedrawnOnlyWhenOurs()
{
    QFETCH(QString, marker);
    QFETCH(bool, redrawn);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString img = root.path() + "/Img";
    QVERIFY(QDir().mkpath(img));
    // The stray picture is a probe: whether it is still there afterwards tells if the folder was
    // cleared. An empty marker name opens no file, which leaves the folder unmarked.
    for (const QString& name : {marker, QStringLiteral("stray.png")}) {
        QFile file(img + "/" + name);
        QVERIFY(name.isEmpty() || file.open(QIODevice::WriteOnly));
    }
    QString error;
    QCOMPARE(MySystemImagesGenerator::writeSystemImages(img, error), redrawn);
    // A refusal must leave the folder as it was found, while a redraw removes what the generator
    // did not draw.
    QCOMPARE(QFile::exists(img + "/stray.png"), !redrawn);
    QCOMPARE(QFile::exists(img + "/.generated"), redrawn);
    // Holds in all rows: the marker of an unfinished drawing must be gone after a completed one,
    // and a refusal must not leave one behind.
    QVERIFY(!QFile::exists(img + "/.drawing"));
    QCOMPARE(error.contains("did not draw"), !redrawn);
}

AMBERVAULT_TEST_WIDGETS(TstSystemImagePictograms)
#include "tst_systemimagepictograms.moc"
