/*
 * Builds the fan-coil screen from a table of frame specifications and later refreshes single
 * frames. The constructor follows a chain from the output to its fan-coil I/O, that I/O's fan
 * module and the sensor related to the module; a missing link is logged and no frames are added.
 * Each frame is tied to the sensor, the fan-coil or nothing. updatetFrameData is static and works
 * from the frame's own related I/O, leaving the sensor's texts and rules to MyVokenMenuTexts.
 */
#include "core/lcd/myvokenmenuxhumo01.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myxhumocomboio.h"
#include "core/io/qtempio.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/myvokenmenutexts.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/family/mybasevokenmodule.h"

#include <QDebug>

#include <iterator>

namespace MyVokenMenuXhumo01Local {

using F = MyVokenFrame;
// These numbers are places in the related list that the constructor fills with null, the sensor
// and the fan-coil. Changing the order there means changing them here; place 0 is for the
// background, which shows no I/O.
constexpr int Temp = 1;
constexpr int FanCoil = 2;

// The push zones are wider than their pictures so that a push beside the sign counts too: the
// minus picture is 69 wide and its zone 98, both starting at 1. The plus zone starts at 220 and
// its picture at 250, and both end at 319.
const MyVokenMenu::FrameSpec Frames[] = {
    {F::XhumoBackground, F::FunctionXhumo, 0, 2, F::FontSmall, 0x11, 0, 0, 0, 320, 240, {}, 0x11},
    {F::XhumoModeTemp, F::FunctionTemperature, Temp, 3, F::FontMedium, 0x11, 0, 1, 1, 159, 75, {}, 0x11},
    {F::XhumoModeRegul, F::FunctionTemperature, Temp, 3, F::FontMedium, 0x11, 0, 161, 1, 158, 75, {}, 0x11},
    {F::XhumoFanSpeed, F::FunctionXhumo, FanCoil, 2, F::FontSmall, 0x41, 0, 1, 77, 110, 87, "fan_06_off", 0x21},
    {F::XhumoTemperature, F::FunctionTemperature, Temp, 3, F::FontBig, 0x11, 0, 112, 77, 207, 87, {}, 0x11},
    {F::XhumoMinusImage, F::FunctionTemperature, Temp, 2, F::FontSmall, 0x11, 0, 1, 165, 69, 74, "fan_08_moins", 0x11},
    {F::XhumoMinusZone, F::FunctionTemperature, Temp, 1, F::FontSmall, 0x11, 0, 1, 165, 98, 74, {}, 0x11},
    {F::XhumoPlusImage, F::FunctionTemperature, Temp, 2, F::FontSmall, 0x11, 0, 250, 165, 69, 74, "fan_07_plus", 0x11},
    {F::XhumoPlusZone, F::FunctionTemperature, Temp, 1, F::FontSmall, 0x11, 0, 220, 165, 99, 74, {}, 0x11},
    {F::XhumoSetPoint, F::FunctionTemperature, Temp, 2, F::FontMedium, 0x11, 0, 70, 165, 179, 74, {}, 0x11},
};

// The values follow the field order of ThermostatFrames. All fields have the same type, so a
// swapped pair still compiles and would send one frame's text to another.
const MyVokenMenuTexts::ThermostatFrames Shared = {F::XhumoTemperature, F::XhumoModeTemp,  F::XhumoModeRegul,
                                                   F::XhumoSetPoint,    F::XhumoMinusImage, F::XhumoPlusImage,
                                                   F::XhumoMinusZone,   F::XhumoPlusZone};

// The sensor that regulates the fan-coil unit of a combined I/O, or null.
QTempIo* relatedTemp(const MyXhumoComboIo* io)
{
    // A dynamic_cast of a null pointer gives null, so a missing I/O, a missing module and a module
    // of another kind all end in the same null answer.
    const auto* fanModule = io ? dynamic_cast<const QFanModule*>(io->getModule()) : nullptr;
    return fanModule ? fanModule->getRelatedTempIo() : nullptr;
}

} // namespace MyVokenMenuXhumo01Local

const QStringList MyVokenMenuXhumo01::m_specialImageList = {
    QStringLiteral("fan_00_speed0"), QStringLiteral("fan_01_speed1"), QStringLiteral("fan_02_speed2"),
    QStringLiteral("fan_03_speed3"), QStringLiteral("fan_04_cooling"), QStringLiteral("fan_05_heating"),
    QStringLiteral("fan_06_off"), QStringLiteral("fan_07_plus"), QStringLiteral("fan_08_moins"),
    QStringLiteral("fan_09_toggle"), QStringLiteral("fan_10_mix"),
};

MyVokenMenuXhumo01::MyVokenMenuXhumo01(int& frameCounter, const MyBaseVokenModule* module, QVokenOutIo* output)
    : MyVokenMenu(MyVokenFrame::FunctionXhumo)
{
    using namespace MyVokenMenuXhumo01Local;
    // A constructor cannot return a failure, so after an early return the menu object exists but
    // has had no frames added.
    if (!checkModuleAndOutput("MyVokenMenuXhumo01", module, output))
        return;
    auto* fanCoil = dynamic_cast<MyXhumoComboIo*>(output->getOutput());
    if (!fanCoil) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenuxhumo01 MyVokenMenuXhumo01") << "MyVokenMenuXhumo01"
                                                                                     << "fanIo null";
        return;
    }
    // relatedTemp answers null both for a wrong module and for a missing sensor. Testing the
    // module first lets the log tell the two apart.
    if (!dynamic_cast<const QFanModule*>(fanCoil->getModule())) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenuxhumo01 MyVokenMenuXhumo01 (65)") << "MyVokenMenuXhumo01"
                                                                                          << "fanModule null";
        return;
    }
    QTempIo* temp = relatedTemp(fanCoil);
    if (!temp) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenuxhumo01 MyVokenMenuXhumo01 (70)") << "MyVokenMenuXhumo01"
                                                                                          << "tempIo null";
        return;
    }

    const RelatedIos related = {nullptr, temp, fanCoil};
    reserveFrames(int(std::size(MyVokenMenuXhumo01Local::Frames)));
    for (const FrameSpec& spec : Frames) {
        const QSharedPointer<MyVokenFrame> frame = addFrameFromSpec(frameCounter, spec, module, related);
        // The frames outside Shared, the background and the fan speed, pass through this call
        // unchanged; the fan speed gets its text just below.
        MyVokenMenuTexts::setBuiltText(*frame, temp, Shared);
        if (spec.type == MyVokenFrame::XhumoFanSpeed)
            frame->setText(MyXhumoComboIo::getSpeedText(fanCoil->getSpeedStatus()));
    }
}

QString MyVokenMenuXhumo01::getTemperatureString(const QTempIo* io)
{
    return MyVokenMenuTexts::temperature(io);
}

QString MyVokenMenuXhumo01::getSpeedString(const MyXhumoComboIo* io)
{
    // A missing fan-coil reads as speed off, so the text is never taken from a null I/O.
    return MyXhumoComboIo::getSpeedText(io ? io->getSpeedStatus() : MyXhumoComboIoStatus::SpeedOff);
}

QString MyVokenMenuXhumo01::getSetPointString(const QTempIo* io)
{
    // With false, the auto, dry and fan regulations show both set points, such as "20.0/24.0",
    // instead of heating alone.
    return MyVokenMenuTexts::refreshSetPoint(io, false);
}

QString MyVokenMenuXhumo01::getModeTempString(const QTempIo* io)
{
    // The context has no "01" although the class name does. Translations are looked up under this
    // exact string, and updatetFrameData passes the same one, so the two must change together.
    return MyVokenMenuTexts::modeTemp(io, "MyVokenMenuXhumo");
}

QString MyVokenMenuXhumo01::getModeRegulString(const QTempIo* io)
{
    return MyVokenMenuTexts::modeRegul(io, "MyVokenMenuXhumo");
}

QString MyVokenMenuXhumo01::getImageNameOverview(const MyXhumoComboIo* io)
{
    // The picture follows the regulation status, not the fan speed. A null I/O and any status
    // other than heating or cooling share the off picture.
    switch (io ? io->getRegulationStatus() : MyXhumoComboIoStatus::RegulationOff) {
    case MyXhumoComboIoStatus::RegulationHeating:
        return QStringLiteral("fan_05_heating");
    case MyXhumoComboIoStatus::RegulationCooling:
        return QStringLiteral("fan_04_cooling");
    default:
        return QStringLiteral("fan_06_off");
    }
}

bool MyVokenMenuXhumo01::updatetFrameData(QSharedPointer<MyVokenFrame> frame, const MyBaseVokenModule* module)
{
    if (!module || !frame)
        return false;
    // This copies the frame itself, not the shared pointer. The setters below change the shared
    // object, so a copied pointer would be compared with itself and no change would ever be seen.
    const MyVokenFrame before = *frame;
    // The related I/O is tried as both kinds, and a cast that does not fit gives null. The
    // branches test for that, so a frame with an unsuitable I/O stays as it is.
    const auto* fanCoil = dynamic_cast<const MyXhumoComboIo*>(frame->getRelatedIo());
    const auto* temp = dynamic_cast<const QTempIo*>(frame->getRelatedIo());
    const MyVokenFrame::FrameType type = frame->getType();
    // A main tile relates to the fan-coil, yet its text is the temperature of the sensor that
    // regulates it. Without that sensor the picture is not refreshed either.
    if (isMainTile(type)) {
        if (const QTempIo* regulating = MyVokenMenuXhumo01Local::relatedTemp(fanCoil)) {
            frame->setImgFatOffset(module->getImageFatOffset(getImageNameOverview(fanCoil), false));
            frame->setText(getTemperatureString(regulating));
        }
    } else if (type == MyVokenFrame::XhumoFanSpeed) {
        if (fanCoil) {
            frame->setText(getSpeedString(fanCoil));
            frame->setImgFatOffset(module->getImageFatOffset(getImageNameOverview(fanCoil), false));
        }
    } else if (type == MyVokenFrame::XhumoTemperature) {
        if (temp)
            frame->setText(getTemperatureString(temp));
    } else if (temp) {
        // The answer of refreshShared is not needed, since the comparison below already covers
        // frames it does not handle.
        MyVokenMenuTexts::refreshShared(*frame, temp, MyVokenMenuXhumo01Local::Shared, "MyVokenMenuXhumo", false);
    }
    return *frame != before;
}
