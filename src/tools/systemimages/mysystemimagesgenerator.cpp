#include "mysystemimagesgenerator.h"

#include "core/images/obxdbresources.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace MySystemImagesGeneratorDetail {

using MySystemImagesGenerator::Picture;
using MySystemImagesGenerator::Style;

// The names and sizes of every picture; sizes follow the LCD tiles a picture
// is meant for. Each picture shows a pictogram of its category, drawn from the
// glyphs of Material Design Icons (Debian package
// fonts-materialdesignicons-webfont, an SVG font, CC-BY 4.0 / SIL OFL 1.1).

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
// A menu picture fits every frame the device menus place it in: the frame's
// size, less a line of small text where the frame also shows a text under the
// picture. A name placed in frames of several sizes fits the smallest of each
// side. Pictures shown only on the main menu's tiles fit the smallest tile.
const int TextLine = 24;
struct MenuFrame {
    const char* name;
    int width;
    int height;
};
const MenuFrame MenuFrames[] = {
    {"therm_01_plus", 69, 74},        {"therm_02_moins", 69, 74},           // temperature set point
    {"fan_07_plus", 69, 74},          {"fan_08_moins", 69, 74},             // fan coil set point; fan 104 x 238
    {"fan_04_cooling", 104, 87 - TextLine}, {"fan_05_heating", 104, 87 - TextLine},
    {"fan_06_off", 104, 87 - TextLine},                                     // fan coil speed 110 x 87 and tiles
    {"sound_02_volume_up", 200, 34},  {"sound_03_volume_down", 200, 34},    // volume bars
    {"sound_04_prev", 58, 118},       {"sound_05_next", 58, 118},           // source and station arrows
    {"hvac_06_moins", 69, 50},        {"hvac_07_plus", 69, 50},             // HVAC set point
    {"hvac_08_swing", 100, 77 - TextLine}, {"hvac_10_fan_crop", 100, 77 - TextLine},   // HVAC fan and vane
};
const QSize TilePictureSize(96, 96);

QSize menuPictureSize(const char* name)
{
    for (const MenuFrame& frame : MenuFrames) {
        if (qstrcmp(frame.name, name) == 0)
            return QSize(frame.width, frame.height);
    }
    return TilePictureSize;
}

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
// Marks a folder being drawn, so that a drawing cut short is still known as ours.
const char* const DrawingName = ".drawing";

QString numberedName(int number)
{
    return QStringLiteral("%1.png").arg(number, 4, 10, QLatin1Char('0'));
}

// The touch-screen pictures of the category table, each once, in reading
// order, with the category that lists it first.
struct ListedNumber {
    int number;
    QString category;
    int rank;   // place within its category
};

QList<ListedNumber> listedTouchScreenNumbers()
{
    initObxDbResources();
    QSettings ini(QStringLiteral(":/Sql/imageCategories.ini"), QSettings::IniFormat);
    QList<ListedNumber> numbers;
    QSet<int> seen;
    for (const QString& group : ini.value(QStringLiteral("Imagecategory")).toString().split(QLatin1Char(';'))) {
        ini.beginGroup(group);
        int rank = 0;
        for (const QString& name : ini.value(QStringLiteral("images")).toString().split(QLatin1Char(';'))) {
            bool ok = false;
            const int number = QFileInfo(name).completeBaseName().toInt(&ok);
            if (ok && !seen.contains(number)) {
                seen.insert(number);
                numbers.append(ListedNumber{number, group, rank++});
            }
        }
        ini.endGroup();
    }
    return numbers;
}

const char* const FontPath = "/usr/share/fonts/svg/materialdesignicons-webfont/materialdesignicons-webfont.svg";

// The category of a named picture, by the start of its name (first match);
// "off" names are drawn in grey or with their outline glyph.
struct NamePrefix {
    const char* prefix;
    const char* category;
};
const NamePrefix NameCategories[] = {
    {"light_off", "lights_off"}, {"bulb_off", "lights_off"},  {"light_", "lights"},
    {"bulb_", "lights"},         {"shutter_up", "shutter_up"}, {"shutter_down", "shutter_down"},
    {"scene_", "scenes"},        {"screensaver_", "screensaver"}, {"therm_", "heating"},
    {"fan_", "ventilation"},     {"sound_", "audio"},          {"hvac_", "climate"},
    {"0_voken_default_off", "default_off"}, {"0_jalen_default_off", "default_off"},
    {"0_", "default_on"},        {"01-", "logo"},              {"02-", "logo"},
    {"03-", "logo"},
};

// The glyphs and colour of each category. A category with several glyphs
// hands them out in turn, so neighbouring pictures of a category differ.
struct CategoryPictogram {
    const char* category;
    const char* glyphs;   // ';'-separated glyph names of the font
    const char* colour;
};
const CategoryPictogram Pictograms[] = {
    // Categories of the touch-screen category table.
    {"output", "lightbulb;power-socket;blinds;flash;fan", "#f29e0c"},
    {"input", "hand-pointing-right;toggle-switch;switch;radio-tower", "#1e78d2"},
    {"floor", "home;sofa;stairs;window-closed;home-variant", "#8d6e63"},
    {"temperature", "thermometer;radiator;air-conditioner", "#e4531b"},
    {"audio", "speaker;volume-high;music-note", "#8e44ad"},
    {"various", "star;clock;cellphone-link;format-list-bulleted;image-filter-hdr", "#5c6bc0"},
    // Categories of the named pictures.
    {"lights", "lightbulb", "#f29e0c"},
    {"lights_off", "lightbulb-outline", "#8a8a8a"},
    {"shutter_up", "arrow-up-bold", "#00897b"},
    {"shutter_down", "arrow-down-bold", "#00897b"},
    {"scenes", "movie", "#8e44ad"},
    {"screensaver", "weather-night", "#455a64"},
    {"heating", "thermometer", "#e4531b"},
    {"ventilation", "fan", "#1aa3d9"},
    {"climate", "air-conditioner", "#1aa3d9"},
    {"logo", "home", "#2e9e3e"},
    {"default_on", "checkbox-blank-circle", "#2e9e3e"},
    {"default_off", "checkbox-blank-circle-outline", "#8a8a8a"},
};
const char* const UnlistedCategory = "various";

// Device menu pictures ("fan_07_plus") show their action where one of these
// words names it (first match), else their category's glyph.
struct ActionGlyph {
    const char* word;
    const char* glyph;
};
const ActionGlyph ActionGlyphs[] = {
    {"off", "power"},          {"plus", "plus"},        {"moins", "minus"},           {"volume_up", "volume-high"},
    {"volume_down", "volume-low"}, {"prev", "skip-previous"}, {"next", "skip-next"}, {"heat", "fire"},
    {"cool", "weather-snowy"}, {"dry", "water"},        {"auto", "autorenew"},        {"swing", "swap-vertical"},
    {"toggle", "autorenew"},   {"mix", "weather-windy"}, {"menu", "menu"},    {"fan_crop", "crop"},
    {"fan", "fan"},
};

// Digits 0-9 as 3 x 5 pixel rows (bit 2 is the left column), so that numbered
// pictures carry their number without depending on the fonts of the machine.
const quint8 Digits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// The mark that tells apart pictures of one pictogram: a fan speed shows as
// that many bars, a numbered picture ("0108", "scene_01") as its number.
struct VariantMark {
    int bars = -1;
    QString number;
};

VariantMark variantMarkOf(const Picture& picture)
{
    static const QRegularExpression speed(QStringLiteral("speed(\\d)$"));
    static const QRegularExpression numbered(QStringLiteral("^(?:\\d+|[a-z]+_(\\d\\d))$"));
    const QString name = QFileInfo(picture.relativePath).completeBaseName();
    VariantMark mark;
    const QRegularExpressionMatch fan = speed.match(name);
    if (fan.hasMatch()) {
        mark.bars = fan.captured(1).toInt();
        return mark;
    }
    const QRegularExpressionMatch number = numbered.match(name);
    if (number.hasMatch())
        mark.number = QString::number((number.captured(1).isEmpty() ? name : number.captured(1)).toInt());
    return mark;
}

// Draws the mark in the bottom right corner, on the background's colour so it
// reads over the pictogram, one pixel clear of the edges.
void drawVariantMark(QPainter& painter, const QSize& size, const VariantMark& mark, const QColor& ink,
                     const QColor& background)
{
    const int cell = qMax(1, qMin(size.width(), size.height()) / 40);
    QRect area;
    if (mark.bars >= 0)
        area = QRect(0, 0, (3 * 3 - 1) * cell, 5 * cell);
    else if (!mark.number.isEmpty())
        area = QRect(0, 0, (mark.number.size() * 4 - 1) * cell, 5 * cell);
    else
        return;
    area.moveBottomRight(QPoint(size.width() - 1 - 2 * cell, size.height() - 1 - 2 * cell));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area.adjusted(-cell, -cell, cell, cell), background);
    if (mark.bars >= 0) {
        // Three slots of rising height, as many filled as the speed; speed 0 shows empty slots.
        for (int bar = 0; bar < 3; ++bar) {
            const int height = (bar + 1) * 5 * cell / 3;
            const QRect slot(area.left() + bar * 3 * cell, area.bottom() + 1 - height, 2 * cell, height);
            if (bar < mark.bars)
                painter.fillRect(slot, ink);
            else
                painter.fillRect(QRect(slot.left(), slot.bottom() + 1 - cell, slot.width(), cell), ink);
        }
        return;
    }
    for (int i = 0; i < mark.number.size(); ++i) {
        const quint8* rows = Digits[mark.number.at(i).digitValue()];
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 3; ++x) {
                if (rows[y] & (4 >> x))
                    painter.fillRect(area.left() + (i * 4 + x) * cell, area.top() + y * cell, cell, cell, ink);
            }
        }
    }
}

// Draws the three speed slots along the bottom of a picture of the given size
// (each filled up to the speed, the others outlined) and answers the square
// left above them for the pictogram. Each step fills a slot of about a
// twentieth of the picture, so neighbouring speeds differ at a glance.
QRect drawSpeedBars(QPainter& painter, const QSize& size, int speed, const QColor& ink)
{
    const int margin = qMax(2, qMin(size.width(), size.height()) / 24);
    const int gap = qMax(2, size.width() / 24);
    const int innerWidth = size.width() - 2 * margin;
    const int innerHeight = size.height() - 2 * margin;
    const int barsHeight = innerHeight * 46 / 100;
    const int barWidth = (innerWidth - 2 * gap) / 3;
    const int line = qMax(1, size.width() / 48);
    const int bottom = size.height() - margin;
    for (int bar = 0; bar < 3; ++bar) {
        const int height = barsHeight * (bar + 2) / 4;
        const QRect slot(margin + bar * (barWidth + gap), bottom - height, barWidth, height);
        if (bar < speed) {
            painter.fillRect(slot, ink);
        } else {
            painter.fillRect(QRect(slot.left(), slot.top(), slot.width(), line), ink);
            painter.fillRect(QRect(slot.left(), slot.bottom() + 1 - line, slot.width(), line), ink);
            painter.fillRect(QRect(slot.left(), slot.top(), line, slot.height()), ink);
            painter.fillRect(QRect(slot.right() + 1 - line, slot.top(), line, slot.height()), ink);
        }
    }
    const int side = qMax(1, qMin(innerWidth, innerHeight - barsHeight - gap));
    QRect square(0, 0, side, side);
    square.moveCenter(QPoint(size.width() / 2, margin + (innerHeight - barsHeight - gap) / 2));
    return square;
}

const CategoryPictogram* pictogramOf(const QString& category)
{
    for (const CategoryPictogram& pictogram : Pictograms) {
        if (category == QLatin1String(pictogram.category))
            return &pictogram;
    }
    return nullptr;
}

QString categoryOfName(const QString& name)
{
    for (const NamePrefix& row : NameCategories) {
        if (name.startsWith(QLatin1String(row.prefix)))
            return QString::fromLatin1(row.category);
    }
    return QString::fromLatin1(UnlistedCategory);
}

// The path data of every glyph the pictograms use, read once from the font.
const QHash<QString, QByteArray>& glyphPaths()
{
    static const QHash<QString, QByteArray> paths = [] {
        QSet<QString> wanted;
        for (const CategoryPictogram& pictogram : Pictograms) {
            for (const QString& glyph : QString::fromLatin1(pictogram.glyphs).split(QLatin1Char(';')))
                wanted.insert(glyph);
        }
        for (const ActionGlyph& action : ActionGlyphs)
            wanted.insert(QString::fromLatin1(action.glyph));
        QHash<QString, QByteArray> found;
        QFile font(QString::fromLatin1(FontPath));
        if (!font.open(QIODevice::ReadOnly))
            return found;
        QXmlStreamReader xml(&font);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("glyph"))
                continue;
            const QString name = xml.attributes().value(QLatin1String("glyph-name")).toString();
            if (wanted.contains(name))
                found.insert(name, xml.attributes().value(QLatin1String("d")).toLatin1());
        }
        return found;
    }();
    return paths;
}

// The font's em is 512 units, the baseline 448 units below the top, y upwards.
QByteArray glyphSvg(const QByteArray& path, const QColor& colour)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\"><path transform=\"matrix(1 0 0 -1 0 "
           "448)\" fill=\"" + colour.name().toLatin1() + "\" d=\"" + path + "\"/></svg>";
}

void addPicture(QList<Picture>& list, const QString& path, const QSize& size, Style style, const QString& category,
                int rank)
{
    list.append(Picture{path, size, style, category, rank});
}

void addNamedPicture(QList<Picture>& list, const QString& path, const QSize& size, Style style)
{
    addPicture(list, path, size, style, categoryOfName(QFileInfo(path).completeBaseName()), 0);
}

QString glyphOf(const Picture& picture, const CategoryPictogram& pictogram)
{
    static const QRegularExpression menuName(QStringLiteral("^[a-z]+_\\d\\d_(.+)$"));
    const QRegularExpressionMatch menu = menuName.match(QFileInfo(picture.relativePath).completeBaseName());
    if (menu.hasMatch()) {
        for (const ActionGlyph& action : ActionGlyphs) {
            if (menu.captured(1).contains(QLatin1String(action.word)))
                return QString::fromLatin1(action.glyph);
        }
    }
    const QStringList glyphs = QString::fromLatin1(pictogram.glyphs).split(QLatin1Char(';'));
    return glyphs.at(picture.rank % glyphs.size());
}

QImage drawPicture(const Picture& picture)
{
    const CategoryPictogram* pictogram = pictogramOf(picture.category);
    if (!pictogram)
        return QImage();
    const QByteArray path = glyphPaths().value(glyphOf(picture, *pictogram));
    if (path.isEmpty())
        return QImage();

    QImage image(picture.size, QImage::Format_ARGB32);
    const QColor background = picture.style == Style::Colour ? QColor(Qt::transparent) : QColor(Qt::white);
    image.fill(background);
    const QColor colour = picture.style == Style::Monochrome ? QColor(Qt::black) : QColor(pictogram->colour);
    QSvgRenderer renderer(glyphSvg(path, colour));
    if (!renderer.isValid())
        return QImage();
    const VariantMark mark = variantMarkOf(picture);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, picture.style != Style::Monochrome);
    if (mark.bars >= 0) {
        // A fan speed is read at a glance: the pictogram above, the speed as
        // three wide slots below it, as many filled as the speed.
        renderer.render(&painter, drawSpeedBars(painter, picture.size, mark.bars, colour));
    } else {
        // A square pictogram centred with a small margin, the way the LCD tiles show it.
        const int side = qMax(1, qMin(picture.size.width(), picture.size.height()) * 7 / 8);
        QRect square(0, 0, side, side);
        square.moveCenter(image.rect().center());
        renderer.render(&painter, square);
        drawVariantMark(painter, picture.size, mark, colour, background);
    }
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
    if (!folder.exists(QString::fromLatin1(StampName)) && !folder.exists(QString::fromLatin1(DrawingName))
        && !folder.isEmpty()) {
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
    for (const ListedNumber& listed : listedTouchScreenNumbers())
        addPicture(list, QStringLiteral("xolm0x/") + numberedName(listed.number), TouchScreenSize,
                   Style::TouchScreen, listed.category, listed.rank);
    int rank = 0;
    for (int number : UnlistedTouchScreenNumbers)
        addPicture(list, QStringLiteral("xolm0x/") + numberedName(number), TouchScreenSize, Style::TouchScreen,
                   QString::fromLatin1(UnlistedCategory), rank++);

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
                addNamedPicture(list, folder + QLatin1String(name) + suffix, size, device.style);
            if (!colour)
                continue;
            // The colour model looks its menu and default pictures up by layout.
            for (const char* name : MenuPictures)
                addNamedPicture(list, folder + QLatin1String(name) + suffix, menuPictureSize(name), device.style);
            for (const char* name : JalenDefaults)
                addNamedPicture(list, folder + QLatin1String(name) + suffix, size, device.style);
        }
        const QString screen = root + QLatin1String(ScreenLayout.folder) + QLatin1Char('/');
        for (const char* name : ScreenPictures)
            addNamedPicture(list, screen + QLatin1String(name) + suffix, QSize(ScreenLayout.width, ScreenLayout.height),
                       device.style);
        for (const char* name : MenuPictures)
            addNamedPicture(list, root + QLatin1String(name) + suffix, menuPictureSize(name), device.style);
        for (const Named& logo : LogoPictures)
            addNamedPicture(list, root + QLatin1String(logo.name) + suffix, QSize(logo.width, logo.height), device.style);
        if (!colour) {
            for (const Named& picture : VokenDefaults)
                addNamedPicture(list, root + QLatin1String(picture.name) + suffix, QSize(picture.width, picture.height),
                           device.style);
        }
    }
    return list;
}

QList<Picture> numberedPictures(const QString& folder, int first, int count, const QSize& size)
{
    QList<Picture> list;
    for (int number = first; number < first + count; ++number)
        addPicture(list, folder + QLatin1Char('/') + numberedName(number), size, Style::TouchScreen,
                   QString::fromLatin1(UnlistedCategory), number - first);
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
    if (glyphPaths().isEmpty()) {
        error = QStringLiteral("Can't read the pictogram glyphs of %1").arg(QString::fromLatin1(FontPath));
        return false;
    }
    if (!removeDrawnFolder(imgFolder, error) || !QDir().mkpath(imgFolder))
        return false;
    QFile drawing(QDir(imgFolder).filePath(QString::fromLatin1(DrawingName)));
    if (!drawing.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("Can't write %1").arg(drawing.fileName());
        return false;
    }
    drawing.close();
    if (!writePictures(imgFolder, pictureList(), error))
        return false;
    QFile stamp(QDir(imgFolder).filePath(QString::fromLatin1(StampName)));
    if (!stamp.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("Can't write %1").arg(stamp.fileName());
        return false;
    }
    stamp.close();
    drawing.remove();
    return true;
}

} // namespace MySystemImagesGenerator
