/*
 * Works out which pictures an LCD module needs and turns them into the bytes for its flash.
 * createVokenImageList merges the system pictures and those of the displayed outputs into one list
 * on the module; getImageList loads one image per entry of that list, and encodeArea codes the
 * images in the module's byte order. The list must therefore be built first, as getImageByteArray
 * does. setVokenImageFromObx and FillVokenImageList run over a whole project, the first resolving
 * ids, partly from stored names, the second rebuilding lists. The flash addresses, the room and
 * the checksum test stand apart.
 */
#include "core/lcd/mysendvokenimagemanager.h"

#include "core/foundation/mycrc32.h"
#include "core/foundation/mylogrepeats.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/colorinimanager.h"
#include "core/lcd/myvokenmenu.h"
#include "core/lcd/myvokenmenuhvac.h"
#include "core/lcd/myvokenmenutemp.h"
#include "core/lcd/xjalenflatmanager.h"
#include "core/lcd/xvokenimageconvert.h"
#include "core/lcd/xvokensizechecker.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/params/qparambacklightvoken.h"
#include "core/project/myobxmanager.h"

#include <QDebug>
#include <QSet>
#include <QSqlQuery>

namespace MySendVokenImageManagerDetail {

// Stands for an id that is not known; setVokenImageFromObx then looks the picture up by its name.
constexpr quint32 UnknownId = 0xFFFFFFFF;

bool isVoken(const QBaseModule* module)
{
    return module && module->getModuleType() == QBaseModuleDefs::XVOKEN01;
}

bool isJalen(const QBaseModule* module)
{
    return module && module->getModuleType() == QBaseModuleDefs::XJALEN02;
}

// A colour module showing the recolourable flat pictures.
bool showsFlatPictures(const MyBaseVokenModule* module)
{
    return isJalen(module) && dynamic_cast<const QJalen02Module*>(module)
        && module->getCollection() == QJalenCollection::CollectionFlat;
}

QString extensionOf(const MyBaseVokenModule* module)
{
    // Menu and system names carry no extension, so this choice decides which picture is looked up:
    // sound_05_next becomes sound_05_next.png on a module with flat pictures and sound_05_next.bmp
    // elsewhere.
    return showsFlatPictures(module) ? QStringLiteral(".png") : QStringLiteral(".bmp");
}

ImageFiltersPK filterOfGrid(const MyBaseVokenModule* module)
{
    switch (module->getVokenGridSize()) {
    case XvokenDimensions::GridB1:
        return FILTER_B1;
    case XvokenDimensions::GridB2:
        return FILTER_B2;
    case XvokenDimensions::GridB4:
        return FILTER_B4;
    case XvokenDimensions::GridB6:
        return FILTER_B6;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mysendvokenimagemanager unexpected grid size -> reste to").noquote()
            << " unexpected grid size -> reste to B4";
        return FILTER_B4;
    }
}

QString nameWithAddress(const QBaseModule* module)
{
    return module->getModuleNameWithAdr(false, false);
}

// Pictures each menu function needs, looked up with the module's extension.
QStringList menuPictures(int function)
{
    // The order here carries over to the module's picture list, where the index of a picture
    // matters; sound_05_next stands before sound_04_prev, so sorting the names would change what
    // an index means. A button has no case, since its pictures come from its own two ids.
    switch (function) {
    case QVokenOutIo::FunctionTemperature:
        return MyVokenMenuTemp::getSpecialImagesFileName();
    case QVokenOutIo::FunctionSound:
        return {QStringLiteral("sound_00_menu_on"),    QStringLiteral("sound_01_menu_off"),
                QStringLiteral("sound_02_volume_up"),  QStringLiteral("sound_03_volume_down"),
                QStringLiteral("sound_05_next"),       QStringLiteral("sound_04_prev")};
    case QVokenOutIo::FunctionXhumo:
        return {QStringLiteral("fan_00_speed0"),  QStringLiteral("fan_01_speed1"),  QStringLiteral("fan_02_speed2"),
                QStringLiteral("fan_03_speed3"),  QStringLiteral("fan_04_cooling"), QStringLiteral("fan_05_heating"),
                QStringLiteral("fan_06_off"),     QStringLiteral("fan_07_plus"),    QStringLiteral("fan_08_moins"),
                QStringLiteral("fan_09_toggle")};
    case QVokenOutIo::FunctionXkola:
        return {QStringLiteral("fan_00_speed0"), QStringLiteral("fan_01_speed1"), QStringLiteral("fan_02_speed2"),
                QStringLiteral("fan_03_speed3"), QStringLiteral("fan_07_plus"),   QStringLiteral("fan_08_moins")};
    case QVokenOutIo::FunctionHvac:
        return MyVokenMenuHvac::getSpecialImagesFileName();
    default:
        return {};
    }
}

MyZvEnum::pictureListData pictureEntry(quint32 id, const QString& name, bool transparent)
{
    MyZvEnum::pictureListData entry;
    entry.pictureId = id;
    entry.fatOffset = 0;
    // getImageList turns pictures with this flag into ARGB32, a format with an alpha channel.
    entry.systemFlag = transparent;
    entry.pictureName = name;
    return entry;
}

// The displayed outputs of a module; false when one is missing.
bool displayedOutputs(const MyBaseVokenModule* module, QList<QVokenOutIo*>& outputs)
{
    // The position in outputs equals the IO number, which is what the sets of rebuilt positions
    // count by. On false the list holds only the outputs before the missing one and is to be
    // dropped.
    for (int i = 0; i < module->getNumberOfDisplayedIo(); ++i) {
        auto* output = dynamic_cast<QVokenOutIo*>(module->getOutIo(i));
        if (!output) {
            MY_LOG_REPEATS(QtWarningMsg, "LCD output missing",
                           QStringLiteral("Unable to find IO %1 for module %2").arg(i).arg(nameWithAddress(module)));
            return false;
        }
        outputs << output;
    }
    return true;
}

// What one output's list becomes, applied once every output was found.
struct OutputPictures {
    QVokenOutIo* output = nullptr;
    QList<MyZvEnum::pictureListData> pictures;
    quint32 onId = 0;
    quint32 offId = 0;
};

} // namespace MySendVokenImageManagerDetail

using namespace MySendVokenImageManagerDetail;

MySendVokenImageManager::MySendVokenImageManager(ObxDbImagesManager& manager)
    : m_images(manager)
{
}

MySendVokenImageManager::ImageRow MySendVokenImageManager::findImage(const quint32& id)
{
    ImageRow row;
    QSqlQuery query = m_images.selectImage(id);
    if (query.first()) {
        row.found = true;
        // Read by column number: the select must keep the id in column 0 and the name in column 3.
        // Only the first row counts if there are several.
        row.id = query.value(0).toUInt();
        row.name = query.value(3).toString();
    }
    return row;
}

MySendVokenImageManager::ImageRow MySendVokenImageManager::findImage(const QString& name)
{
    ImageRow row;
    QSqlQuery query = m_images.selectImage(name);
    if (query.first()) {
        row.found = true;
        row.id = query.value(0).toUInt();
        row.name = query.value(3).toString();
    }
    return row;
}

QString MySendVokenImageManager::getDefaultImageName(MyBaseVokenModule* module, bool on)
{
    const QString voken = on ? QStringLiteral("0_voken_default_on.bmp") : QStringLiteral("0_voken_default_off.bmp");
    if (isVoken(module))
        return voken;
    if (isJalen(module)) {
        if (!dynamic_cast<QJalen02Module*>(module)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mysendvokenimagemanager MySendVokenImageManager: cannot").noquote()
                << "MySendVokenImageManager: cannot return default image name because not XJALEN module";
            return QString();
        }
        if (showsFlatPictures(module))
            return on ? QStringLiteral("bulb_on.png") : QStringLiteral("bulb_off.png");
        return voken;
    }
    MY_LOG_REPEATS(QtDebugMsg, "LCD default image name",
                   QStringLiteral("NO Image by default for this module ")
                       + (module ? nameWithAddress(module) : QString()));
    return QString();
}

quint32 MySendVokenImageManager::getDefaultImage(MyBaseVokenModule* module, bool on)
{
    if (!isVoken(module) && !isJalen(module)) {
        getDefaultImageName(module, on);
        MY_LOG_REPEATS(QtDebugMsg, "LCD default image",
                       QStringLiteral("NO Image by default for this module ")
                           + (module ? nameWithAddress(module) : QString()));
        return 0;
    }
    const ImageFiltersPK filter = filterOfGrid(module);
    const QString name = getDefaultImageName(module, on);
    if (isVoken(module))
        return findImage(name).id;
    return m_images.selectXjalenImageIndex(name, filter);
}

bool MySendVokenImageManager::createVokenImageList(MyBaseVokenModule* module)
{
    return rebuildVokenImageList(module, nullptr);
}

bool MySendVokenImageManager::createVokenImageList(MyBaseVokenModule* module, const QSet<int>& rebuilt)
{
    return rebuildVokenImageList(module, &rebuilt);
}

// A null set means every output is rebuilt, while an empty set means none is and every output
// keeps its list. The positions are those of displayedOutputs. All reading comes first and the
// setters last, so a false return leaves the module and its outputs unchanged.
bool MySendVokenImageManager::rebuildVokenImageList(MyBaseVokenModule* module, const QSet<int>* rebuilt)
{
    if (!isVoken(module) && !isJalen(module)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mysendvokenimagemanager Unable to define system").noquote()
            << "Unable to define system tranparency. Module not handled"
            << (module ? nameWithAddress(module) : QString());
        return false;
    }
    const QString extension = extensionOf(module);
    const bool systemTransparency = isVoken(module) || !showsFlatPictures(module);

    // Everything is built aside and applied only when every output exists.
    QList<QVokenOutIo*> outputs;
    if (!displayedOutputs(module, outputs))
        return false;

    QList<MyZvEnum::pictureListData> moduleList;
    QSet<quint32> used;
    // System pictures take the first places. Their ids are left out of used, so a button that
    // shows one of them still adds an entry of its own, with its own transparency flag.
    for (const QString& name : MyVokenMenu::getSystemImagesFileName()) {
        const ImageRow row = findImage(name + extension);
        if (row.found)
            moduleList << pictureEntry(row.id, row.name, systemTransparency);
    }

    // Names of the module's list, and those of the outputs that keep their
    // lists: a kept entry may be a picture the database does not hold.
    QSet<QString> listedNames;
    for (const MyZvEnum::pictureListData& entry : qAsConst(moduleList))
        listedNames.insert(entry.pictureName);
    QSet<QString> keptNames;
    // A picture counts as listed by its id, or by its name when a kept output brought it, because
    // such an entry may have no known id.
    const auto taken = [&used, &keptNames](const ImageRow& row) {
        return used.contains(row.id) || keptNames.contains(row.name);
    };

    QList<OutputPictures> outputLists;
    for (int position = 0; position < outputs.size(); ++position) {
        QVokenOutIo* output = outputs.at(position);
        OutputPictures pictures;
        pictures.output = output;
        pictures.onId = output->getImageOnDbId();
        pictures.offId = output->getImageOffDbId();
        if (rebuilt && !rebuilt->contains(position)) {
            pictures.pictures = output->getPictureDataList();
            for (const MyZvEnum::pictureListData& entry : qAsConst(pictures.pictures)) {
                keptNames.insert(entry.pictureName);
                if (listedNames.contains(entry.pictureName) || used.contains(entry.pictureId))
                    continue;
                moduleList << entry;
                listedNames.insert(entry.pictureName);
                // UnknownId is shared by all entries without an id. Recording it would make the
                // second such entry look like a repeat, and a picture with another name would be
                // lost.
                if (entry.pictureId != UnknownId)
                    used.insert(entry.pictureId);
            }
            outputLists << pictures;
            continue;
        }
        const int function = output->getOutputFunctionType();
        if (function == QVokenOutIo::FunctionButton) {
            const bool transparent = output->getOutParamConst()->getTransparency();
            // On comes before off: setVokenImageFromObx takes the first entry of this list as the
            // on picture and the last as the off picture.
            for (const bool on : {true, false}) {
                // A reference, so a default chosen below also replaces the id that is set on the
                // output at the end.
                quint32& id = on ? pictures.onId : pictures.offId;
                ImageRow row = findImage(id);
                if (!row.found) {
                    id = getDefaultImage(module, on);
                    row.id = id;
                    row.name = getDefaultImageName(module, on);
                    MY_LOG_REPEATS(QtDebugMsg, "LCD picture not in database",
                                   QStringLiteral("Picture not fond in database %1").arg(id));
                }
                const MyZvEnum::pictureListData entry = pictureEntry(row.id, row.name, transparent);
                // The output's own list gets both states even when they share a picture. With on
                // and off both at id 12, it has two entries, while the module's list gains one at
                // most.
                pictures.pictures << entry;
                if (!taken(row)) {
                    MY_LOG_REPEATS(QtDebugMsg, "LCD picture listed",
                                   QStringLiteral("%1 %2 at offset %3")
                                       .arg(QLatin1String(on ? "Add new on img" : "Add new off img"), row.name)
                                       .arg(row.id));
                    moduleList << entry;
                    listedNames.insert(row.name);
                    used.insert(row.id);
                }
            }
        } else {
            // Temperature pictures are flagged even on a module with flat pictures; those of the
            // other menus are flagged only elsewhere.
            const bool transparent = function == QVokenOutIo::FunctionTemperature || systemTransparency;
            for (const QString& name : menuPictures(function)) {
                const ImageRow row = findImage(name + extension);
                // A picture already taken is left out of this output's own list too, unlike a
                // button's. With two sound outputs and all six pictures in the database, the first
                // output lists them and the second finds them taken.
                if (!row.found || taken(row))
                    continue;
                const MyZvEnum::pictureListData entry = pictureEntry(row.id, row.name, transparent);
                moduleList << entry;
                listedNames.insert(row.name);
                used.insert(row.id);
                pictures.pictures << entry;
            }
        }
        outputLists << pictures;
    }

    // The stored name is the starting value and is written back as it is, unless the picture of a
    // personalised screen saver is found and gives a new name.
    QString screenSaverPicture = module->getScreenSaverPicture();
    const QParamBacklightVoken& backlight = module->getParamConst().getParamBl();
    if (backlight.getScreenSaverType() == QParamBacklightVoken::ScreenSaverPersonalized) {
        const ImageRow row = findImage(backlight.getScreensaverUserImage());
        if (row.found)
            screenSaverPicture = row.name;
    }

    for (const OutputPictures& pictures : qAsConst(outputLists)) {
        pictures.output->setImageOnDbId(pictures.onId);
        pictures.output->setImageOffDbId(pictures.offId);
        pictures.output->setPictureDataList(pictures.pictures);
    }
    module->setScreenSaverPicture(screenSaverPicture);
    module->setPictureImageList(moduleList);
    return true;
}

void MySendVokenImageManager::FillVokenImageList(MyObxManager* project)
{
    if (!project)
        return;
    for (QBaseModule* module : project->getModuleList()) {
        auto* voken = dynamic_cast<MyBaseVokenModule*>(module);
        if (!voken || (!isVoken(voken) && !isJalen(voken)))
            continue;
        QList<QVokenOutIo*> outputs;
        if (!displayedOutputs(voken, outputs)) {
            createVokenImageList(voken);
            continue;
        }
        // A button whose stored pictures the database does not hold keeps its
        // list: built again it would show the default picture instead.
        QSet<int> rebuilt;
        for (int position = 0; position < outputs.size(); ++position) {
            const QVokenOutIo* output = outputs.at(position);
            // One missing picture is enough to keep the list. With the on id in the database and
            // the off id not, the button is kept; with both there, or with an empty list, it is
            // rebuilt from its ids.
            const bool kept = output->getOutputFunctionType() == QVokenOutIo::FunctionButton
                              && !output->getPictureDataList().isEmpty()
                              && (!findImage(output->getImageOnDbId()).found
                                  || !findImage(output->getImageOffDbId()).found);
            if (!kept)
                rebuilt.insert(position);
        }
        createVokenImageList(voken, rebuilt);
    }
}

void MySendVokenImageManager::setVokenImageFromObx(MyObxManager* project)
{
    if (!project)
        return;
    for (QBaseModule* base : project->getModuleList()) {
        auto* module = dynamic_cast<MyBaseVokenModule*>(base);
        if (!module || (!isVoken(module) && !isJalen(module)))
            continue;
        const ImageFiltersPK filter = filterOfGrid(module);
        // A module missing an output is left as it is; the next ones are resolved.
        QList<QVokenOutIo*> outputs;
        if (!displayedOutputs(module, outputs))
            continue;
        for (QVokenOutIo* output : qAsConst(outputs)) {
            const QList<MyZvEnum::pictureListData> pictures = output->getPictureDataList();
            // Only a button has an on and an off picture to resolve, and an empty list offers no
            // name; first() and last() below also need at least one entry.
            if (output->getOutputFunctionType() != QVokenOutIo::FunctionButton || pictures.isEmpty())
                continue;
            for (const bool on : {true, false}) {
                const quint32 id = on ? output->getImageOnDbId() : output->getImageOffDbId();
                // The off picture is the last entry: a one-entry list shows one picture for both states.
                const ImageRow row = id == UnknownId
                    ? findImage((on ? pictures.first() : pictures.last()).pictureName)
                    : findImage(id);
                // The id stays as it was. FillVokenImageList tests the same ids and keeps the list
                // of a button whose picture it cannot find.
                if (!row.found)
                    continue;
                // The picture's own id holds unless the lookup for this module gives another. For
                // an XJALEN02 button with id 12 whose name and grid yield 40, 40 is stored; a
                // result of 0 means no match, and 12 stays.
                quint32 resolved = id == UnknownId ? row.id : id;
                const quint32 candidate = isVoken(module) ? row.id : m_images.selectXjalenImageIndex(row.name, filter);
                if (candidate != 0)
                    resolved = candidate;
                if (on)
                    output->setImageOnDbId(resolved);
                else
                    output->setImageOffDbId(resolved);
            }
        }
        // The reverse of the step in rebuildVokenImageList, which takes the name from the id: here
        // the stored name gives the id, and a name that is not found leaves the id alone.
        QParamBacklightVoken& backlight = module->getParamRef().getParamBl();
        if (backlight.getScreenSaverType() == QParamBacklightVoken::ScreenSaverPersonalized) {
            const ImageRow row = findImage(module->getScreenSaverPicture());
            if (row.found)
                backlight.setScreensaverUserImage(row.id);
        }
    }
}

QImage MySendVokenImageManager::entryImage(quint32 id, const QColor& drawing, const QColor& transparent,
                                           bool recolour)
{
    // Only this path uses the two colours, so the caller may pass unset ones when it does not
    // recolour.
    if (recolour)
        return XjalenFlatManager::colorThisImage(id, drawing, transparent);
    return m_images.getPixmapForThisImage(id).toImage();
}

QList<QImage> MySendVokenImageManager::getImageList(MyBaseVokenModule* module)
{
    QList<QImage> images;
    if (!module)
        return images;
    const QString theme = module->getThemeName();
    const bool recolour = showsFlatPictures(module) && !theme.isEmpty();
    QColor drawing;
    QColor transparent;
    if (recolour) {
        ColorIniManager themes;
        themes.init();
        drawing = themes.getForegroundColor(theme);
        transparent = themes.getBackgroundColor(theme);
    }
    // Looked up once, when the first picture is missing.
    QImage fallback;
    // Also marks whether the fallback was looked up: null means not yet. It is set at the first
    // missing picture, so a list with ten missing pictures does one search.
    const char* fallbackText = nullptr;
    const QList<MyZvEnum::pictureListData> pictures = module->getPictureImageList();
    for (int i = 0; i < pictures.size(); ++i) {
        const MyZvEnum::pictureListData& entry = pictures.at(i);
        QImage image = entryImage(entry.pictureId, drawing, transparent, recolour);
        if (image.isNull()) {
            MY_LOG_REPEATS(QtDebugMsg, "LCD image not found", QStringLiteral("image not found"));
            // Every later picture keeps its index, which the project file and
            // the menus' frames name it by.
            if (!fallbackText) {
                fallback = entryImage(getDefaultImage(module, true), drawing, transparent, recolour);
                fallbackText = "the default picture";
                if (fallback.isNull()) {
                    // Even the default is missing: a black image in the grid's default size keeps
                    // the entry's place.
                    fallback = QImage(XvokenSizeChecker::getFormatDefaultSize(
                                          XvokenDimensions::GridSize(module->getVokenGridSize())),
                                      QImage::Format_RGB16);
                    fallback.fill(Qt::black);
                    fallbackText = "a blank picture";
                }
            }
            MY_LOG_REPEATS(QtWarningMsg, "LCD picture replaced",
                           QStringLiteral("Picture %1 %2 of %3 missing: replaced by %4")
                               .arg(i + 1)
                               .arg(entry.pictureName, nameWithAddress(module), QLatin1String(fallbackText)));
            image = fallback;
        }
        // Done after the replacement, so a fallback is converted as well. convertToFormat returns
        // a new image, and fallback itself stays unchanged for later entries.
        if (entry.systemFlag)
            image = image.convertToFormat(QImage::Format_ARGB32);
        images << image;
    }
    return images;
}

QByteArray MySendVokenImageManager::encodeArea(const MyBaseVokenModule* module, const QList<QImage>& images)
{
    if (isVoken(module))
        return XvokenImageConvert::imageListToRaw(QImage::Format_RGB16, QSysInfo::BigEndian, 1, images);
    if (isJalen(module)) {
        QByteArray area = XvokenImageConvert::imageListToRaw(QImage::Format_RGB16, QSysInfo::LittleEndian, 1, images);
        // Fills up to a multiple of four with 0xFF: 4098 bytes leave a rest of 2 and get 2 more,
        // 4100 in all. The test is needed because a rest of 0 would otherwise append 4 bytes.
        if (area.size() % 4 != 0)
            area.append(4 - area.size() % 4, char(0xFF));
        return area;
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mysendvokenimagemanager Image conversion not handled for").noquote()
        << "Image conversion not handled for this module" << int(module->getModuleType());
    return QByteArray();
}

QByteArray MySendVokenImageManager::getImageByteArray(MyBaseVokenModule* module)
{
    if (!module) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mysendvokenimagemanager No module given").noquote() << "No module given";
        return QByteArray();
    }
    // Rebuilds every output, so the list fits the current ids; this changes the module's stored
    // lists as well as the bytes returned. If an output is missing, the list already on the module
    // is coded.
    createVokenImageList(module);
    return encodeArea(module, getImageList(module));
}

QByteArray MySendVokenImageManager::getScreenSaverByteArray(MyBaseVokenModule* module)
{
    if (!module)
        return QByteArray();
    const QParamBacklightVoken& backlight = module->getParamConst().getParamBl();
    // An empty result is normal here: only the personalised type has a user picture to send. A
    // picture that cannot be loaded gives the same result, with a log entry.
    if (backlight.getScreenSaverType() != QParamBacklightVoken::ScreenSaverPersonalized)
        return QByteArray();
    const QPixmap pixmap = m_images.getPixmapForThisImage(backlight.getScreensaverUserImage());
    if (pixmap.isNull()) {
        MY_LOG_REPEATS(QtDebugMsg, "LCD screensaver not found",
                       nameWithAddress(module) + QStringLiteral(" screensaver image not found"));
        return QByteArray();
    }
    return encodeArea(module, {pixmap.toImage()});
}

int MySendVokenImageManager::getImageBaseAdress(const QBaseModule* module)
{
    if (isVoken(module))
        return 0x100000;
    if (isJalen(module))
        return 0;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mysendvokenimagemanager Invalid module type").noquote()
        << "Invalid module type" << (module ? int(module->getModuleType()) : 0);
    return -1;
}

// The picture area ends here, so moving this address changes getImageAreaRoom. The next area known
// to MyFontManager is the big font: at 0x160000 for XVOKEN01, 64 KiB further, and at 0x0D0000 for
// XJALEN02, 192 KiB further.
int MySendVokenImageManager::getScreenSaverBaseAdress(const QBaseModule* module)
{
    if (isVoken(module))
        return 0x150000;
    if (isJalen(module))
        return 0x0A0000;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mysendvokenimagemanager Invalid module type").noquote()
        << "Invalid module type" << (module ? int(module->getModuleType()) : 0);
    return -1;
}

qint64 MySendVokenImageManager::getImageAreaRoom(const QBaseModule* module)
{
    // XVOKEN01 has 0x150000 - 0x100000 = 327680 bytes, XJALEN02 has 0x0A0000 = 655360. For another
    // module both addresses are -1, so the room is 0 and no picture fits.
    return qint64(getScreenSaverBaseAdress(module)) - getImageBaseAdress(module);
}

bool MySendVokenImageManager::veriFyCrc(QByteArray checksum, QByteArray bytes)
{
    // The length picks the method: 2 bytes are the folded sum of calCrc16, 4 bytes a CRC-32, and
    // any other length, an empty checksum included, fails.
    if (checksum.size() == 2) {
        const quint16 computed = calCrc16(bytes);
        // High byte first: 0x12 0x34 becomes 0x1234. The casts to quint8 keep a byte from 0x80 up
        // from being sign-extended.
        const quint16 received = quint16((quint8(checksum.at(0)) << 8) | quint8(checksum.at(1)));
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mysendvokenimagemanager PC compute crc16").noquote()
            << "PC compute crc16 :" << QString::number(computed, 16);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mysendvokenimagemanager Received crc16").noquote()
            << "Received crc16  :" << QString::fromLatin1(checksum.toHex());
        return computed == received;
    }
    if (checksum.size() == 4) {
        MyCrc32 crc = MyCrc32::stm32();
        crc.addData(bytes);
        return crc.getResult(true) == checksum;
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mysendvokenimagemanager unexpected crc length").noquote()
        << "unexpected crc length " << checksum.size();
    return false;
}

// Adds up the bytes and folds the carries back in. It is a sum and not a polynomial CRC, so the
// order of the bytes does not matter; empty input gives 0.
quint16 MySendVokenImageManager::calCrc16(QByteArray bytes)
{
    quint32 sum = 0;
    // The cast matters where char is signed: 0xFF must add 255, not -1. The 32-bit sum holds 16
    // MiB of 0xFF, 4278190080, without overflow.
    for (char c : bytes)
        sum += quint8(c);
    // 300 bytes of 0xFF add up to 0x12AD4, folded to 0x2AD4 + 1 = 0x2AD5. The second fold below is
    // for a carry out of the first: 0x1FFFF gives 0x10000, then 1.
    const quint32 folded = (sum & 0xFFFF) + (sum >> 16);
    return quint16((folded & 0xFFFF) + (folded >> 16));
}
