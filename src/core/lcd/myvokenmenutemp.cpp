/*
 * Builds the screen of one temperature sensor from a fixed table and refreshes it, along with the
 * main-menu tile for that sensor. The constructor takes the sensor from the LCD output, or falls
 * back on the module's own sensor and stores it in the output. Every frame except the background
 * is tied to that sensor, and updatetFrameData reads it back from the frame. Formatting of the
 * modes, set point and buttons is left to the helpers shared with the air-conditioning screen.
 */
#include "core/lcd/myvokenmenutemp.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qtempio.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/myvokenmenutexts.h"
#include "core/modules/family/mybasevokenmodule.h"

#include <QDebug>

#include <iterator>

namespace MyVokenMenuTempLocal {

using F = MyVokenFrame;
// Position of the sensor in the constructor's related list; 0 there is the null entry used by the
// background.
constexpr int Sensor = 1;

// Build order; the set point comes last, over both push zones.
const MyVokenMenu::FrameSpec Frames[] = {
    {F::TempBackground, F::FunctionTemperature, 0, 2, F::FontSmall, 0x11, 0, 0, 0, 320, 240, {}, 0x11},
    {F::TempTemperature, F::FunctionTemperature, Sensor, 3, F::FontBig, 0x11, 0, 1, 77, 318, 87, {}, 0x11},
    {F::TempModeTemp, F::FunctionTemperature, Sensor, 3, F::FontMedium, 0x11, 8, 1, 1, 159, 75, {}, 0x11},
    {F::TempModeRegul, F::FunctionTemperature, Sensor, 3, F::FontMedium, 0x11, 8, 161, 1, 158, 75, {}, 0x11},
    {F::TempMinusImage, F::FunctionTemperature, Sensor, 2, F::FontSmall, 0x11, 0, 1, 165, 69, 74, "therm_02_moins", 0x11},
    {F::TempMinusZone, F::FunctionTemperature, Sensor, 1, F::FontSmall, 0x11, 0, 1, 165, 98, 74, {}, 0x11},
    {F::TempPlusImage, F::FunctionTemperature, Sensor, 2, F::FontSmall, 0x11, 0, 250, 165, 69, 74, "therm_01_plus", 0x11},
    {F::TempPlusZone, F::FunctionTemperature, Sensor, 1, F::FontSmall, 0x11, 0, 220, 165, 99, 74, {}, 0x11},
    {F::TempSetPoint, F::FunctionTemperature, Sensor, 2, F::FontMedium, 0x11, 0, 70, 165, 179, 74, {}, 0x11},
};

// Maps this screen's frame types to the parts the shared helpers know. Entries are positional and
// must keep the same order as in the air-conditioning menu.
const MyVokenMenuTexts::ThermostatFrames Shared = {F::TempTemperature, F::TempModeTemp,  F::TempModeRegul,
                                                   F::TempSetPoint,    F::TempMinusImage, F::TempPlusImage,
                                                   F::TempMinusZone,   F::TempPlusZone};

// What the sensor calls for: 0 none, 1 heating, 2 cooling, else its
// regulation mode. Mixed regulation calls for heat below the heating set point.
int demand(const QTempIo* io)
{
    // No sensor and no demand look the same to callers: both give 0 and thus the neutral picture.
    if (!io || !io->isOnDemand())
        return 0;
    switch (io->getCurrentModeRegul()) {
    case MyZvEnum::ModeHeat:
        return 1;
    case MyZvEnum::ModeCool:
        return 2;
    case MyZvEnum::ModeMix:
        // With a heating set point of 20, a status of 19 gives 1 for heating. A status of exactly
        // 20 already gives 2 for cooling.
        return io->getStatusTemp() < io->getCurrentHeatSetPoint() ? 1 : 2;
    default:
        return int(io->getCurrentModeRegul());
    }
}

// Needs a non-null io. The large temperature frame and the main tile both use it, so they show the
// same value.
QString tileText(const QTempIo* io)
{
    return io->getHasAccurateMeasTemp() ? MyVokenMenuTemp::getTemperatureString(io)
                                        : MyVokenMenuTemp::getSetPointString(io);
}

} // namespace MyVokenMenuTempLocal

// Must cover the names used in the frame table and in getImageNameOverview.
const QStringList MyVokenMenuTemp::m_specialImageList = {
    QStringLiteral("therm_00_maxi"), QStringLiteral("therm_01_plus"), QStringLiteral("therm_02_moins"),
    QStringLiteral("therm_03_heat"), QStringLiteral("therm_04_cool"),
};

MyVokenMenuTemp::MyVokenMenuTemp(int& frameCounter, const MyBaseVokenModule* module, QVokenOutIo* output)
    : MyVokenMenu(MyVokenFrame::FunctionTemperature)
{
    using namespace MyVokenMenuTempLocal;
    if (!checkModuleAndOutput("MyVokenMenuTemp", module, output, "Not a QVokenOutIo"))
        return;
    // Leaves silently, without frames, when the output is set to another function.
    if (output->getOutputFunctionType() != MyVokenFrame::FunctionTemperature)
        return;
    QTempIo* sensor = dynamic_cast<QTempIo*>(output->getOutput());
    if (!sensor) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenutemp MyVokenMenuTemp")
            << "MyVokenMenuTemp"
            << "No QTempIo associated to QVokenOutIo. Use QtempIo from this MyBaseVokenModule.";
        // Fallback for an output that has no temperature I/O assigned: the sensor built into the
        // LCD module.
        sensor = module->getSensorIo();
        if (!sensor) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenutemp MyVokenMenuTemp (79)").noquote()
                << "MyVokenMenuTemp"
                << "This MyBaseVokenModule do not have Temp sensor, abort."
                << module->getModuleNameWithAdr(false, false);
            return;
        }
        // Changes the output itself, not just this menu. The main menu reads getOutput() for its
        // tile, so when built afterwards it finds the same sensor.
        output->setOutput(sensor);
    }

    const RelatedIos related = {nullptr, sensor};
    reserveFrames(int(std::size(MyVokenMenuTempLocal::Frames)));
    // The returned frame is dereferenced at once, so addFrameFromSpec must not return null here.
    for (const FrameSpec& spec : Frames)
        MyVokenMenuTexts::setBuiltText(*addFrameFromSpec(frameCounter, spec, module, related), sensor, Shared);
}

QString MyVokenMenuTemp::getTemperatureString(const QTempIo* io)
{
    return MyVokenMenuTexts::temperature(io);
}

QString MyVokenMenuTemp::getSetPointString(const QTempIo* io)
{
    return MyVokenMenuTexts::refreshSetPoint(io, true);
}

QString MyVokenMenuTemp::getModeTempString(const QTempIo* io)
{
    return MyVokenMenuTexts::modeTemp(io, "MyVokenMenuTemp");
}

QString MyVokenMenuTemp::getModeRegulString(const QTempIo* io)
{
    return MyVokenMenuTexts::modeRegul(io, "MyVokenMenuTemp");
}

QString MyVokenMenuTemp::getImageNameOverview(const QTempIo* io)
{
    // Only demands 1 and 2 have their own picture; 0 and other regulation modes share the neutral
    // one.
    switch (MyVokenMenuTempLocal::demand(io)) {
    case 1:
        return QStringLiteral("therm_03_heat");
    case 2:
        return QStringLiteral("therm_04_cool");
    default:
        return QStringLiteral("therm_00_maxi");
    }
}

bool MyVokenMenuTemp::updatetFrameData(QSharedPointer<MyVokenFrame> frame, const MyBaseVokenModule* module)
{
    if (!frame || !module)
        return false;
    const QTempIo* io = dynamic_cast<const QTempIo*>(frame->getRelatedIo());
    // Covers the background, whose related I/O is null, and a frame tied to another kind of I/O.
    if (!io)
        return false;
    // Copied before any setter runs, so the final comparison reports a real change and not merely
    // a refresh.
    const MyVokenFrame before = *frame;
    // A main tile also gets a picture that follows the demand, which the large temperature frame
    // does not have.
    if (isMainTile(frame->getType())) {
        frame->setText(MyVokenMenuTempLocal::tileText(io));
        frame->setImgFatOffset(module->getImageFatOffset(getImageNameOverview(io), false));
    } else if (frame->getType() == MyVokenFrame::TempTemperature) {
        frame->setText(MyVokenMenuTempLocal::tileText(io));
    } else {
        MyVokenMenuTexts::refreshShared(*frame, io, MyVokenMenuTempLocal::Shared, "MyVokenMenuTemp", true);
    }
    return *frame != before;
}
