#include "mysystemimagesgenerator.h"

#include "core/images/obxdbresources.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSettings>

namespace MySystemImagesGeneratorDetail {

using MySystemImagesGenerator::Picture;
using MySystemImagesGenerator::Style;

// The names and sizes of every picture. Real pictograms replace the drawn ones
// under the same names; sizes follow the LCD tiles a picture is meant for.

struct Layout {
    const char* folder;
    int width;
    int height;
};

// Layout folders of the LCD push buttons and their tile sizes; "B2-B4" holds
// pictures fit for both the two- and the four-tile layout.
const Layout TileLayouts[] = {
    {"B1", 318, 238}, {"B2", 158, 238}, {"B4", 158, 118}, {"B2-B4", 158, 118}, {"B6", 104, 118},
};
const Layout ScreenLayout = {"Screen", 320, 240};

// Pictures offered in every tile layout.
const char* const TilePictures[] = {"light_on", "light_off", "shutter_up", "shutter_down", "scene_01"};
// Whole-screen pictures.
const char* const ScreenPictures[] = {"screensaver_01", "screensaver_02"};

// Pictures the device menus look up by name.
const char* const MenuPictures[] = {
    "therm_00_maxi",    "therm_01_plus",       "therm_02_moins",        "therm_03_heat",       "therm_04_cool",
    "fan_00_speed0",    "fan_01_speed1",       "fan_02_speed2",         "fan_03_speed3",       "fan_04_cooling",
    "fan_05_heating",   "fan_06_off",          "fan_07_plus",           "fan_08_moins",        "fan_09_toggle",
    "fan_10_mix",       "sound_00_menu_on",    "sound_01_menu_off",     "sound_02_volume_up",  "sound_03_volume_down",
    "sound_04_prev",    "sound_05_next",       "hvac_01_off",           "hvac_02_heat",        "hvac_03_cool",
    "hvac_04_auto",     "hvac_05_dry",         "hvac_06_moins",         "hvac_07_plus",        "hvac_08_swing",
    "hvac_09_fan",      "hvac_10_fan_crop",
};
// Menu pictograms also come at a size of no tile.
const QSize MenuPictureSize(96, 96);

struct Named {
    const char* name;
    int width;
    int height;
};

// The maker's logo in full, black-and-white light and tiny forms.
const Named LogoPictures[] = {
    {"01-zorvlogo", 318, 238}, {"02-zorvlogo_bw_light", 158, 118}, {"03-zorvlogo_tiny", 104, 60},
};
// Default pictures of an LCD output: the monochrome pair fits every tile.
const Named VokenDefaults[] = {{"0_voken_default_on", 104, 118}, {"0_voken_default_off", 104, 118}};
// Colour defaults, drawn in every tile layout.
const char* const JalenDefaults[] = {"bulb_on", "bulb_off", "0_jalen_default_on", "0_jalen_default_off"};

// Touch-screen pictures the category table does not list.
const int UnlistedTouchScreenNumbers[] = {236, 237, 300};
const QSize TouchScreenSize(96, 96);

// The marker of a folder this generator drew; only such a folder is replaced.
const char* const StampName = ".generated";

QString numberedName(int number)
{
    return QStringLiteral("%1.png").arg(number, 4, 10, QLatin1Char('0'));
}

// The numbers of the category table, each once, in reading order.
QList<int> listedTouchScreenNumbers()
{
    initObxDbResources();
    QSettings ini(QStringLiteral(":/Sql/imageCategories.ini"), QSettings::IniFormat);
    QList<int> numbers;
    QSet<int> seen;
    for (const QString& group : ini.value(QStringLiteral("Imagecategory")).toString().split(QLatin1Char(';'))) {
        ini.beginGroup(group);
        for (const QString& name : ini.value(QStringLiteral("images")).toString().split(QLatin1Char(';'))) {
            bool ok = false;
            const int number = QFileInfo(name).completeBaseName().toInt(&ok);
            if (ok && !seen.contains(number)) {
                seen.insert(number);
                numbers.append(number);
            }
        }
        ini.endGroup();
    }
    return numbers;
}

void addPicture(QList<Picture>& list, const QString& path, const QSize& size, Style style)
{
    list.append(Picture{path, size, style});
}

QColor colourOf(const QString& name)
{
    // A stable colour per name, so neighbouring pictures differ.
    return QColor::fromHsv(int(qHash(name) % 360), 140, 200);
}

QImage drawPicture(const Picture& picture)
{
    const QString label = QFileInfo(picture.relativePath).completeBaseName();
    QImage image(picture.size, QImage::Format_ARGB32);
    const bool transparent = picture.style == Style::Colour;
    image.fill(transparent ? QColor(Qt::transparent) : QColor(Qt::white));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, picture.style != Style::Monochrome);
    const QRect area = image.rect().adjusted(1, 1, -2, -2);
    if (picture.style == Style::Monochrome) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(QPen(colourOf(label).darker(150), 2));
        painter.setBrush(colourOf(label));
    }
    painter.drawRoundedRect(area, 8, 8);

    QFont font = painter.font();
    font.setPixelSize(qBound(8, picture.size.height() / 6, 28));
    painter.setFont(font);
    painter.setPen(picture.style == Style::Monochrome ? Qt::black : Qt::white);
    painter.drawText(area.adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWrapAnywhere, label);
    painter.end();

    if (picture.style == Style::Monochrome)
        return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    if (picture.style == Style::TouchScreen)
        return image.convertToFormat(QImage::Format_RGB32);
    return image;
}

bool removeDrawnFolder(const QString& imgFolder, QString& error)
{
    QDir folder(imgFolder);
    if (!folder.exists())
        return true;
    if (!folder.exists(QString::fromLatin1(StampName)) && !folder.isEmpty()) {
        error = QStringLiteral("%1 holds files this tool did not draw: left alone").arg(imgFolder);
        return false;
    }
    if (!folder.removeRecursively()) {
        error = QStringLiteral("Can't remove the old %1").arg(imgFolder);
        return false;
    }
    return true;
}

} // namespace MySystemImagesGeneratorDetail

using namespace MySystemImagesGeneratorDetail;

namespace MySystemImagesGenerator {

QList<Picture> pictureList()
{
    QList<Picture> list;
    for (int number : listedTouchScreenNumbers())
        addPicture(list, QStringLiteral("xolm0x/") + numberedName(number), TouchScreenSize, Style::TouchScreen);
    for (int number : UnlistedTouchScreenNumbers)
        addPicture(list, QStringLiteral("xolm0x/") + numberedName(number), TouchScreenSize, Style::TouchScreen);

    struct Device {
        const char* folder;
        const char* suffix;
        Style style;
    };
    const Device devices[] = {{"voken", ".bmp", Style::Monochrome}, {"jalen", ".png", Style::Colour}};
    for (const Device& device : devices) {
        const QString root = QString::fromLatin1(device.folder) + QLatin1Char('/');
        const QString suffix = QString::fromLatin1(device.suffix);
        const bool colour = device.style == Style::Colour;
        for (const Layout& layout : TileLayouts) {
            const QString folder = root + QLatin1String(layout.folder) + QLatin1Char('/');
            const QSize size(layout.width, layout.height);
            for (const char* name : TilePictures)
                addPicture(list, folder + QLatin1String(name) + suffix, size, device.style);
            if (!colour)
                continue;
            // The colour model looks its menu and default pictures up by layout.
            for (const char* name : MenuPictures)
                addPicture(list, folder + QLatin1String(name) + suffix, size, device.style);
            for (const char* name : JalenDefaults)
                addPicture(list, folder + QLatin1String(name) + suffix, size, device.style);
        }
        const QString screen = root + QLatin1String(ScreenLayout.folder) + QLatin1Char('/');
        for (const char* name : ScreenPictures)
            addPicture(list, screen + QLatin1String(name) + suffix, QSize(ScreenLayout.width, ScreenLayout.height),
                       device.style);
        for (const char* name : MenuPictures)
            addPicture(list, root + QLatin1String(name) + suffix, MenuPictureSize, device.style);
        for (const Named& logo : LogoPictures)
            addPicture(list, root + QLatin1String(logo.name) + suffix, QSize(logo.width, logo.height), device.style);
        if (!colour) {
            for (const Named& picture : VokenDefaults)
                addPicture(list, root + QLatin1String(picture.name) + suffix, QSize(picture.width, picture.height),
                           device.style);
        }
    }
    return list;
}

QList<Picture> numberedPictures(const QString& folder, int first, int count, const QSize& size)
{
    QList<Picture> list;
    for (int number = first; number < first + count; ++number)
        addPicture(list, folder + QLatin1Char('/') + numberedName(number), size, Style::TouchScreen);
    return list;
}

bool writePicture(const QString& imgFolder, const Picture& picture)
{
    const QString path = QDir(imgFolder).filePath(picture.relativePath);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QByteArray format = QFileInfo(path).suffix().toUpper().toLatin1();
    return drawPicture(picture).save(path, format.constData());
}

bool writePictures(const QString& imgFolder, const QList<Picture>& pictures, QString& error)
{
    for (const Picture& picture : pictures) {
        if (!writePicture(imgFolder, picture)) {
            error = QStringLiteral("Can't write %1").arg(QDir(imgFolder).filePath(picture.relativePath));
            return false;
        }
    }
    return true;
}

bool writeSystemImages(const QString& imgFolder, QString& error)
{
    if (!removeDrawnFolder(imgFolder, error) || !QDir().mkpath(imgFolder))
        return false;
    if (!writePictures(imgFolder, pictureList(), error))
        return false;
    QFile stamp(QDir(imgFolder).filePath(QString::fromLatin1(StampName)));
    if (!stamp.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("Can't write %1").arg(stamp.fileName());
        return false;
    }
    return true;
}

} // namespace MySystemImagesGenerator
