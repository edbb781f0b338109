/*
 * Builds the twelve-row screen of an air-conditioning unit and keeps its texts current. The
 * constructor goes from the LCD output to its temperature I/O, from there to the Modbus unit, and
 * then to that unit's fan, vane and status I/Os; if one of them is missing, the menu stays without
 * frames. Each row of the frame table names by index the I/O its frame follows. Later,
 * updatetFrameData gets one frame at a time and picks the text from the frame's type and related
 * I/O. It also serves the main-menu tile of such a unit.
 */
#include "core/lcd/myvokenmenuhvac.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/mydevicestatusio.h"
#include "core/io/myfanio.h"
#include "core/io/myswingio.h"
#include "core/io/qtempio.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/myvokenmenutexts.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/modules/virtual/myaircomodbusmodule.h"

#include <QDebug>

#include <iterator>

namespace MyVokenMenuHvacLocal {

using F = MyVokenFrame;
// Positions in the constructor's related and usable arrays, stored in the third column of the
// frame table. Position 0 means no I/O and is used by the background. Reordering these means
// reordering both arrays as well.
constexpr int Temp = 1;
constexpr int Fan = 2;
constexpr int Swing = 3;
constexpr int Status = 4;

// Passed to tr() as the disambiguation, which is part of the key Qt looks a translation up by. A
// new wording no longer matches entries stored under the old one.
const char* const SpeedComment = "String can not exceed 7 characters (sometime 8 characters are possible)";

// The fan, vane and error rows are left out, without using an id, when their
// I/O is not usable. The images and the set point are 50 pixels high so that
// the error line fits below them.
const MyVokenMenu::FrameSpec Frames[] = {
    {F::HvacBackground, F::FunctionHvac, 0, 2, F::FontSmall, 0x11, 0, 0, 0, 320, 240, {}, 0x11},
    {F::HvacModeTemp, F::FunctionHvac, Temp, 3, F::FontMedium, 0x11, 8, 1, 1, 159, 75, {}, 0x11},
    {F::HvacModeRegul, F::FunctionHvac, Temp, 3, F::FontMedium, 0x11, 8, 161, 1, 158, 75, {}, 0x11},
    {F::HvacFanSpeed, F::FunctionHvac, Fan, 3, F::FontSmall, 0x41, 0, 1, 82, 100, 77, "hvac_10_fan_crop", 0x21},
    {F::HvacTemperature, F::FunctionHvac, Temp, 3, F::FontMedium, 0x11, 0, 102, 77, 116, 87, {}, 0x11},
    {F::HvacSwing, F::FunctionHvac, Swing, 3, F::FontSmall, 0x41, 0, 219, 82, 100, 77, "hvac_08_swing", 0x21},
    {F::HvacMinusImage, F::FunctionHvac, Temp, 2, F::FontSmall, 0x11, 0, 1, 165, 69, 50, "hvac_06_moins", 0x11},
    {F::HvacMinusZone, F::FunctionHvac, Temp, 1, F::FontSmall, 0x11, 0, 1, 165, 98, 74, {}, 0x11},
    {F::HvacPlusImage, F::FunctionHvac, Temp, 2, F::FontSmall, 0x11, 0, 250, 165, 69, 50, "hvac_07_plus", 0x11},
    {F::HvacPlusZone, F::FunctionHvac, Temp, 1, F::FontSmall, 0x11, 0, 220, 165, 99, 74, {}, 0x11},
    {F::HvacSetPoint, F::FunctionHvac, Temp, 2, F::FontMedium, 0x11, 0, 70, 165, 179, 50, {}, 0x11},
    {F::HvacError, F::FunctionHvac, Status, 3, F::FontSmall, 0x11, 0, 1, 215, 318, 24, {}, 0x11},
};

// Tells the shared thermostat helpers which frame types play which part on this screen. The
// entries are positional and of one enum type, so two swapped entries still compile but send a
// text to the wrong frame.
const MyVokenMenuTexts::ThermostatFrames Shared = {F::HvacTemperature, F::HvacModeTemp,  F::HvacModeRegul,
                                                   F::HvacSetPoint,    F::HvacMinusImage, F::HvacPlusImage,
                                                   F::HvacMinusZone,   F::HvacPlusZone};

// The unit has something to report: its last event is not a normal one.
bool hasError(const MyDeviceStatusIo* io)
{
    // The order matters: the last event is read only once the I/O is known to exist and to hold
    // events. A null I/O counts as no error.
    return io && io->hasEvents() && io->getLastEvent().getLevelStatus() != MyEventLogItem::LvlNormal;
}

// Dereferences io unchecked, so callers must test it first, as both branches of updatetFrameData
// do.
QString temperatureOrSetPoint(const QTempIo* io)
{
    // A unit without an accurate measurement shows its set point where the room temperature would
    // be.
    return io->getHasAccurateMeasTemp() ? MyVokenMenuHvac::getTemperatureString(io)
                                        : MyVokenMenuHvac::getSetPointString(io);
}

} // namespace MyVokenMenuHvacLocal

// Holds the image names used by the frame table and by getImageNameOverview. Keep the three in
// step when a picture is added or renamed.
const QStringList MyVokenMenuHvac::m_specialImageList = {
    QStringLiteral("hvac_01_off"),   QStringLiteral("hvac_02_heat"),  QStringLiteral("hvac_03_cool"),
    QStringLiteral("hvac_04_auto"),  QStringLiteral("hvac_05_dry"),   QStringLiteral("hvac_06_moins"),
    QStringLiteral("hvac_07_plus"),  QStringLiteral("hvac_08_swing"), QStringLiteral("hvac_09_fan"),
    QStringLiteral("hvac_10_fan_crop"),
};

MyVokenMenuHvac::MyVokenMenuHvac(int& frameCounter, const MyBaseVokenModule* module, QVokenOutIo* output)
    : MyVokenMenu(MyVokenFrame::FunctionHvac)
{
    using namespace MyVokenMenuHvacLocal;
    if (!checkModuleAndOutput("MyVokenMenuHvac", module, output))
        return;
    auto* temp = dynamic_cast<QTempIo*>(output->getOutput());
    if (!temp) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenuhvac MyVokenMenuHvac") << "MyVokenMenuHvac"
                                                                               << "tempIo null";
        return;
    }
    // The unit is the module that owns the temperature I/O, not the LCD module passed in. The
    // latter only supplies the display side of the frames.
    const auto* unit = dynamic_cast<const MyAircoModbusModule*>(temp->getModule());
    if (!unit) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenuhvac MyVokenMenuHvac (82)") << "MyVokenMenuHvac"
                                                                                    << "aircoModule null";
        return;
    }
    // Fan, vane and status I/Os must exist even if the unit does not use them, because isUsable()
    // is called on each below. A missing one abandons the menu, while an unusable one only drops
    // its row.
    auto* swing = dynamic_cast<MySwingIo*>(unit->getIo(QBaseIoDefs::TypeSwingIo, 0));
    if (!swing) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenuhvac MyVokenMenuHvac (87)") << "MyVokenMenuHvac"
                                                                                    << "swingIo null";
        return;
    }
    auto* fan = dynamic_cast<MyFanIo*>(unit->getIo(QBaseIoDefs::TypeFanIo, 0));
    if (!fan) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenuhvac MyVokenMenuHvac (92)") << "MyVokenMenuHvac"
                                                                                    << "xkolaIo null";
        return;
    }
    auto* status = dynamic_cast<MyDeviceStatusIo*>(unit->getIo(QBaseIoDefs::TypeDeviceStatusIo, 0));
    if (!status) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenuhvac MyVokenMenuHvac (97)") << "MyVokenMenuHvac"
                                                                                    << "statusIo null";
        return;
    }

    // Same order as Temp, Fan, Swing and Status, after the null entry for the background.
    const RelatedIos related = {nullptr, temp, fan, swing, status};
    // Counts the whole table, so it is an upper bound when rows are skipped.
    reserveFrames(int(std::size(MyVokenMenuHvacLocal::Frames)));
    // Indexed like related. With an unusable fan, for example, usable[2] is false and the
    // HvacFanSpeed row is skipped; background and temperature rows are built regardless.
    const bool usable[] = {true, true, fan->isUsable(), swing->isUsable(), status->isUsable()};
    for (const FrameSpec& spec : Frames) {
        if (!usable[spec.related])
            continue;
        const QSharedPointer<MyVokenFrame> frame = addFrameFromSpec(frameCounter, spec, module, related);
        MyVokenMenuTexts::setBuiltText(*frame, temp, Shared);
        // These three types are not named in Shared, so their first text is set here from their
        // own I/O.
        if (spec.type == MyVokenFrame::HvacFanSpeed) {
            frame->setText(MyFanIo::getSpeedText(fan->getFanSpeed()));
        } else if (spec.type == MyVokenFrame::HvacSwing) {
            frame->setText(getSwingString(swing));
        } else if (spec.type == MyVokenFrame::HvacError) {
            frame->setText(getErrorString(status));
            // Set only at build time; refreshes replace the text and leave the decoration as it
            // is.
            frame->setTextDeco(MyVokenFrame::TextHighlight);
        }
    }
}

QString MyVokenMenuHvac::getTemperatureString(const QTempIo* io)
{
    // The sensor menu forwards to the same helper, so a change of format there shows on both
    // screens.
    return MyVokenMenuTexts::temperature(io);
}

QString MyVokenMenuHvac::getSpeedString(const MyFanIo* io)
{
    if (!io)
        return QStringLiteral("-");
    const quint8 speed = io->getFanSpeed();
    // 0, 254 and 255 are special states; other values are shown as a number, so 3 gives "Speed 3"
    // before translation.
    switch (speed) {
    case 0:
        return tr("Off", MyVokenMenuHvacLocal::SpeedComment);
    case 254:
        return tr("Auto", MyVokenMenuHvacLocal::SpeedComment);
    case 255:
        // The fan's undefined state reads as the fan's own text for it.
        return tr("Unknown", MyVokenMenuHvacLocal::SpeedComment);
    default:
        return tr("Speed %1", "%1 will be the speed 1, 2, 3, .. e.g. 'Speed 1'. String can not exceed 7 characters "
                              "(sometime 8 characters are possible)")
            .arg(speed);
    }
}

QString MyVokenMenuHvac::getSwingString(const MySwingIo* io)
{
    // A null I/O reads as position 0.
    return MySwingIo::getPositionText(io ? io->getPosition() : 0);
}

QString MyVokenMenuHvac::getSetPointString(const QTempIo* io)
{
    return MyVokenMenuTexts::refreshSetPoint(io, true);
}

QString MyVokenMenuHvac::getModeTempString(const QTempIo* io)
{
    return MyVokenMenuTexts::modeTemp(io, "MyVokenMenuHvac");
}

QString MyVokenMenuHvac::getModeRegulString(const QTempIo* io)
{
    return MyVokenMenuTexts::modeRegul(io, "MyVokenMenuHvac");
}

QString MyVokenMenuHvac::getImageNameOverview(const QTempIo* io)
{
    // A null I/O counts as mode 0. Modes without a case, such as 3 and 4, also get the off
    // picture.
    switch (io ? int(io->getCurrentModeRegul()) : 0) {
    case 1:
        return QStringLiteral("hvac_02_heat");
    case 2:
        return QStringLiteral("hvac_03_cool");
    case 5:
        return QStringLiteral("hvac_04_auto");
    case 6:
        return QStringLiteral("hvac_05_dry");
    case 7:
        return QStringLiteral("hvac_09_fan");
    default:
        return QStringLiteral("hvac_01_off");
    }
}

QString MyVokenMenuHvac::getErrorString(const MyDeviceStatusIo* io)
{
    if (!MyVokenMenuHvacLocal::hasError(io))
        return QString();
    // Up to the first zero byte, and never past the event's own bytes.
    const QByteArray data = io->getLastEvent().getData();
    // With the bytes 'E', '4', 0, 0 the index is 2 and the text is "E4". Without a zero byte
    // indexOf gives -1 and the whole array is used.
    const int end = data.indexOf('\0');
    return QString::fromUtf8(data.constData(), end < 0 ? data.size() : end);
}

bool MyVokenMenuHvac::updatetFrameData(QSharedPointer<MyVokenFrame> frame, const MyBaseVokenModule* module)
{
    using namespace MyVokenMenuHvacLocal;
    if (!frame || !module)
        return false;
    // The setters below run whether or not a value differs; comparing with this copy at the end is
    // what detects a change.
    const MyVokenFrame before = *frame;
    QBaseIo* related = frame->getRelatedIo();
    const auto* temp = dynamic_cast<const QTempIo*>(related);
    const MyVokenFrame::FrameType type = frame->getType();
    // Tested first because a main tile carries the same temperature I/O as many frames of this
    // menu but needs a picture and an error mark too.
    if (isMainTile(type)) {
        if (temp) {
            frame->setImgFatOffset(module->getImageFatOffset(getImageNameOverview(temp), false));
            QString text = temperatureOrSetPoint(temp);
            const QBaseModule* unit = temp->getModule();
            // The tile has no error line of its own, so an abnormal last event is shown by
            // wrapping its text in exclamation marks.
            if (unit && hasError(dynamic_cast<const MyDeviceStatusIo*>(unit->getIo(QBaseIoDefs::TypeDeviceStatusIo, 0))))
                text = QStringLiteral("!! ") + text + QStringLiteral(" !!");
            frame->setText(text);
        }
    } else if (type == MyVokenFrame::HvacFanSpeed) {
        if (const auto* fan = dynamic_cast<const MyFanIo*>(related))
            frame->setText(getSpeedString(fan));
    } else if (type == MyVokenFrame::HvacSwing) {
        if (const auto* swing = dynamic_cast<const MySwingIo*>(related))
            frame->setText(getSwingString(swing));
    } else if (type == MyVokenFrame::HvacError) {
        if (const auto* status = dynamic_cast<const MyDeviceStatusIo*>(related))
            frame->setText(getErrorString(status));
    } else if (type == MyVokenFrame::HvacTemperature) {
        if (temp)
            frame->setText(temperatureOrSetPoint(temp));
    } else if (temp) {
        // What is left with a temperature I/O: modes, set point, minus and plus. The background
        // has no related I/O and stays unchanged.
        MyVokenMenuTexts::refreshShared(*frame, temp, Shared, "MyVokenMenuHvac", true);
    }
    return *frame != before;
}
