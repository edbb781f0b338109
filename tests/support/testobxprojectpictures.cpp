/*
 * Fills a test project with LCD modules, a door station and a touch screen, and finds the first
 * place where two such projects differ. The two add functions create modules in a MyObxManager and
 * store settings in them. The compare function walks the expected project's modules, looks up the
 * partner of each by address and uses dynamic_cast to choose the checks that fit. A check returns
 * text for the first difference it meets and an empty string for none, so the first text that is
 * not empty ends the walk.
 */
#include "support/testobxproject.h"

#include "core/doorstation/mydoorbirditem.h"
#include "core/io/qbaseiodefs.h"
#include "core/io/qtempio.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/bus/mydoorbirdmodule.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/params/qparambacklightvoken.h"
#include "core/project/myobxmanager.h"

namespace TestObxProject {

namespace {

MyZvEnum::pictureListData picturesTestEntry(const QString& name, quint32 fatOffset)
{
    MyZvEnum::pictureListData picture;
    picture.fatOffset = fatOffset;
    picture.pictureName = name;
    return picture;
}

QVokenOutIo* picturesTestOutput(MyBaseVokenModule* module, int n)
{
    return dynamic_cast<QVokenOutIo*>(module->getIo(QBaseIoDefs::TypeVokenOutIo, n));
}

// A display settings record without the pointer that ties it to one project.
MyParamXolmNg picturesComparableXolmParam(MyParamXolmNg param)
{
    // param is a copy, so clearing the pointer leaves the caller's settings intact and
    // picturesCompareTouchScreen can still read both sensors afterwards.
    param.setDisplayedSensor(nullptr);
    return param;
}

// Compares by position, so the same pictures in another order count as a difference. The address
// in the text is hex, padded with spaces to eight characters: 0x700 gives five spaces and "700".
QString picturesCompareLcdModule(const MyBaseVokenModule* a, const MyBaseVokenModule* b)
{
    const QString where = QStringLiteral("LCD module %1: ").arg(a->getAbsoluteAdr(), 8, 16);
    const QList<MyZvEnum::pictureListData> left = a->getPictureImageList();
    const QList<MyZvEnum::pictureListData> right = b->getPictureImageList();
    // The sizes must match before the loop, because it uses indexes of left on right and QList::at
    // needs an index in range.
    if (left.size() != right.size())
        return where + QStringLiteral("picture count %1 != %2").arg(left.size()).arg(right.size());
    for (int i = 0; i < left.size(); ++i) {
        if (left.at(i).pictureName != right.at(i).pictureName || left.at(i).fatOffset != right.at(i).fatOffset)
            return where + QStringLiteral("picture %1 (%2)").arg(i).arg(left.at(i).pictureName);
    }
    if (a->getScreenSaverPicture() != b->getScreenSaverPicture())
        return where + QStringLiteral("screensaver picture");
    const int outputs = a->getNumberOfIo(QBaseIoDefs::TypeVokenOutIo);
    for (int n = 0; n < outputs; ++n) {
        const QVokenOutIo* x = dynamic_cast<const QVokenOutIo*>(a->getIo(QBaseIoDefs::TypeVokenOutIo, n));
        const QVokenOutIo* y = dynamic_cast<const QVokenOutIo*>(b->getIo(QBaseIoDefs::TypeVokenOutIo, n));
        // An output that is null on either side is reported, unlike in compareParamNg, which
        // passes over a null I/O.
        if (!x || !y)
            return where + QStringLiteral("output %1 missing").arg(n);
        const QList<MyZvEnum::pictureListData> xs = x->getPictureDataList();
        const QList<MyZvEnum::pictureListData> ys = y->getPictureDataList();
        if (xs.size() != ys.size())
            return where + QStringLiteral("output %1 picture count %2 != %3").arg(n).arg(xs.size()).arg(ys.size());
        for (int i = 0; i < xs.size(); ++i) {
            if (xs.at(i).pictureName != ys.at(i).pictureName || xs.at(i).fatOffset != ys.at(i).fatOffset)
                return where + QStringLiteral("output %1 picture %2").arg(n).arg(i);
        }
    }
    return QString();
}

QString picturesCompareTouchScreen(const MyXolm05Module* a, const MyXolm05Module* b)
{
    const QString where = QStringLiteral("touch screen %1: ").arg(a->getAbsoluteAdr(), 8, 16);
    const MyParamXolmNg x = a->getParamXolm();
    const MyParamXolmNg y = b->getParamXolm();
    if (picturesComparableXolmParam(x) != picturesComparableXolmParam(y))
        return where + QStringLiteral("settings");
    const QTempIo* sx = x.getDisplayedSensor();
    const QTempIo* sy = y.getDisplayedSensor();
    // Two absent sensors match, and one absent sensor is a difference. As the bool test comes
    // first, sy is known to be set wherever sx is followed. Sensors are matched by extended
    // address, since each project has its own objects.
    if (bool(sx) != bool(sy) || (sx && sx->getExtendedAddr() != sy->getExtendedAddr()))
        return where + QStringLiteral("displayed sensor");
    if (x.getDisplaySensorAdr() != y.getDisplaySensorAdr() || x.getDisplaySensorTypeIo() != y.getDisplaySensorTypeIo()
        || x.getDisplaySensorIoOffset() != y.getDisplaySensorIoOffset())
        return where + QStringLiteral("displayed sensor place");
    return QString();
}

} // namespace

void addLcdPictures(MyObxManager& project)
{
    // Type 38 gets 0x700 and type 41 gets 0x701, apart from the 0x720 and 0x721 used in
    // addDoorStationAndTouchScreen. The number moves on even when a module is skipped below.
    quint32 serial = 0x700;
    for (int type : {38, 41}) {
        auto* module = dynamic_cast<MyBaseVokenModule*>(
            project.CreateModuleItem(static_cast<QBaseModuleDefs::ModuleType>(type), serial++, QVersionNumber(2)));
        if (!module)
            continue;
        module->setModuleName(QStringLiteral("LCD %1").arg(type));
        // Six outputs in use: all of them are displayed.
        for (int n = 0; n < MyBaseVokenModule::KeyCount; ++n) {
            if (QVokenOutIo* output = picturesTestOutput(module, n))
                output->setTypeOutput(QVokenOutIo::FunctionButton);
        }
        // The module's list holds the outputs' pictures in output order, each
        // at the position of the first picture of its name, as a file gives it.
        const QString shutter = QStringLiteral("shutter %1.png").arg(type);
        // Output 1 gets no picture, so the shutter of output 2 comes third in the module's list.
        // The bell.png of output 3 is the fourth entry there but keeps offset 1, the position of
        // the first bell.png.
        picturesTestOutput(module, 0)->addPictureData(picturesTestEntry(QStringLiteral("bell.png"), 1));
        picturesTestOutput(module, 0)->addPictureData(picturesTestEntry(QStringLiteral("lamp.png"), 2));
        picturesTestOutput(module, 2)->addPictureData(picturesTestEntry(shutter, 3));
        picturesTestOutput(module, 3)->addPictureData(picturesTestEntry(QStringLiteral("bell.png"), 1));
        module->setPictureImageList({picturesTestEntry(QStringLiteral("bell.png"), 1),
                                     picturesTestEntry(QStringLiteral("lamp.png"), 2), picturesTestEntry(shutter, 3),
                                     picturesTestEntry(QStringLiteral("bell.png"), 1)});
        // Only type 41 gets a personalized screensaver. The backlight settings are edited in a
        // copy, which has to be put back through getParamRef to take effect. The picture is one
        // the module's list already holds.
        if (type == 41) {
            QParamBacklightVoken backlight = module->getParamConst().getParamBl();
            backlight.setScreenSaverType(QParamBacklightVoken::ScreenSaverPersonalized);
            backlight.setScreensaverTimeoutSec(60);
            module->getParamRef().setParamBl(backlight);
            module->setScreenSaverPicture(QStringLiteral("bell.png"));
        }
    }
}

void addDoorStationAndTouchScreen(MyObxManager& project)
{
    QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
    item->setModelType(QStringLiteral("D2101V"));
    item->setHostName(QStringLiteral("frontdoor"));
    item->setIp(QHostAddress(QStringLiteral("192.168.1.60")));
    item->setPort(80);
    item->setMAC(QStringLiteral("1CCAE3705678"));
    item->setListOfRelay({QStringLiteral("1")});
    item->setListOfButton({{QStringLiteral("1"), 1}, {QStringLiteral("2"), 2}});
    item->addUser({QStringLiteral("ghjk0002"), QStringLiteral("Secret-Word")});
    auto* station = new MyDoorBirdModule(0xF5800020, item);
    project.addModule(station);

    QBaseModule* thermostat = project.CreateModuleItem(QBaseModuleDefs::XRULA01, 0x720, QVersionNumber(2));
    auto* screen = dynamic_cast<MyXolm05Module*>(
        project.CreateModuleItem(QBaseModuleDefs::XOLM05, 0x721, QVersionNumber(2)));
    // The settings below need both the screen and a sensor from the thermostat. The door station
    // has already been added when this returns early.
    if (!thermostat || !screen)
        return;
    MyParamXolmNg param = screen->getParamXolm();
    param.setUsedDefaultScreenLayout(false);
    param.setZv2HouseLayoutOffset(3);
    param.setSoundVolume(7);
    // The settings point at the thermostat's own I/O, so the thermostat must be created first. A
    // failed cast gives null, which picturesCompareTouchScreen treats as no sensor.
    param.setDisplayedSensor(dynamic_cast<QTempIo*>(thermostat->getIo(QBaseIoDefs::TypeTempIo, 0)));
    screen->setParamXolm(param);
}

QString compareLcdPicturesAndStations(const MyObxManager& expected, const MyObxManager& actual)
{
    for (const QBaseModule* a : expected.getModuleList()) {
        const QBaseModule* b = actual.getModuleFromAddress(a->getAbsoluteAdr());
        // A module that actual lacks is passed over here; compareParamNg is the one that reports
        // it as missing.
        if (!b)
            continue;
        const auto* lcdA = dynamic_cast<const MyBaseVokenModule*>(a);
        const auto* lcdB = dynamic_cast<const MyBaseVokenModule*>(b);
        // The check runs only when both modules cast to the class, and the same holds for the
        // screens and stations below.
        if (lcdA && lcdB) {
            const QString difference = picturesCompareLcdModule(lcdA, lcdB);
            if (!difference.isEmpty())
                return difference;
        }
        const auto* screenA = dynamic_cast<const MyXolm05Module*>(a);
        const auto* screenB = dynamic_cast<const MyXolm05Module*>(b);
        if (screenA && screenB) {
            const QString difference = picturesCompareTouchScreen(screenA, screenB);
            if (!difference.isEmpty())
                return difference;
        }
        const auto* stationA = dynamic_cast<const MyBaseDoorStationModule*>(a);
        const auto* stationB = dynamic_cast<const MyBaseDoorStationModule*>(b);
        if (stationA && stationB) {
            const QSharedPointer<MyDoorStationItem> x = stationA->getDoorStationItem();
            const QSharedPointer<MyDoorStationItem> y = stationB->getDoorStationItem();
            // Each project has its own item, so the contents are compared and not the pointers.
            // Two null items match, one null item is a difference, and the bool test first keeps y
            // from being followed when it is null.
            if (bool(x) != bool(y) || (x && *x != *y))
                return QStringLiteral("door station %1: station").arg(a->getAbsoluteAdr(), 8, 16);
        }
    }
    return QString();
}

} // namespace TestObxProject
