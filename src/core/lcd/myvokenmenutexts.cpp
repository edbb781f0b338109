/*
 * Builds the short texts that the thermostat-like menus show and switches the frame capabilities
 * that go with them. A frame's type is compared with the types in the caller's ThermostatFrames,
 * and the match decides what is set. There are two paths: setBuiltText fills a frame when its menu
 * is made, and refreshShared updates it later, wording modes and set points by other rules. Text
 * methods that take a sensor answer a null one with a placeholder, while setPointChangeable and
 * the temperature and mode branches of setBuiltText need a real one.
 */
#include "core/lcd/myvokenmenutexts.h"

#include "core/foundation/myzvenum.h"
#include "core/io/qtempio.h"

#include <QCoreApplication>

#include <cmath>

namespace MyVokenMenuTextsLocal {

// Qt uses this text as the disambiguation of a translation, so it is part of the lookup: rewording
// it detaches entries that were translated under the old wording.
const char* const ModeComment = "String can not exceed 7 characters (sometime 8 characters are possible)";
const char* const DryComment =
    "This is the dry mode of an air conditioner. String can not exceed 7 characters (sometime 8 characters are possible)";

// Longest text of the set points: "-999.9\u00B0C--999.9\u00B0C" and the like.
constexpr int TextRoom = 24;

// Appends value with one decimal exactly as QString::number(value, 'f', 1)
// writes it (halves away from zero), in the room text already has: every
// thermostat-like menu writes a few temperatures when it is built, and the
// framework's general formatting costs two allocations each time.
void appendOneDecimal(QString& text, float value)
{
    // A float times ten fits a double's mantissa: scaled and its fraction are
    // exact, so the rounding below sees the true value.
    const double scaled = std::fabs(double(value)) * 10.0;
    const double whole = std::floor(scaled);
    // Huge values, infinities and NaN (which fails the comparison) are left
    // to the framework.
    if (!(scaled < 1e9)) {
        text += QString::number(double(value), 'f', 1);
        return;
    }
    // The limit of 1e9 above keeps this sum inside quint32. For 21.25, scaled is 212.5 and whole
    // is 212; the fraction of 0.5 rounds up, so tenths is 213 and the text becomes "21.3".
    quint32 tenths = quint32(whole) + (scaled - whole >= 0.5 ? 1 : 0);
    // Filled from the end backwards, with first at the last character written. The longest case is
    // ten digits, the point and a sign, 12 of the 16 places.
    char digits[16];
    int first = int(sizeof(digits));
    digits[--first] = char('0' + tenths % 10);
    digits[--first] = '.';
    tenths /= 10;
    // The loop body runs at least once so that values below one keep their leading zero: 0.4
    // leaves tenths at 0 here and still gives "0.4".
    do {
        digits[--first] = char('0' + tenths % 10);
        tenths /= 10;
    } while (tenths != 0);
    // The framework's sign rule: a negative value keeps its minus even when
    // it rounds to zero ("-0.0"), a negative zero does not.
    if (value < 0)
        digits[--first] = '-';
    text += QLatin1String(digits + first, int(sizeof(digits)) - first);
}

// Heating comes first and no unit is written: 20 and 24 give "20.0/24.0". The mixed text of
// builtSetPoint has the opposite order.
QString pair(float heat, float cool)
{
    QString text;
    text.reserve(TextRoom);
    appendOneDecimal(text, heat);
    text += QLatin1Char('/');
    appendOneDecimal(text, cool);
    return text;
}

void appendDegrees(QString& text, float value)
{
    appendOneDecimal(text, value);
    text += QChar(0x00B0);
    text += QLatin1Char('C');
}

} // namespace MyVokenMenuTextsLocal

QString MyVokenMenuTexts::degrees(float value)
{
    QString text;
    text.reserve(MyVokenMenuTextsLocal::TextRoom);
    MyVokenMenuTextsLocal::appendDegrees(text, value);
    return text;
}

QString MyVokenMenuTexts::temperature(const QTempIo* io)
{
    return io ? degrees(io->getStatusTemp()) : QStringLiteral("-.-\u00B0C");
}

QString MyVokenMenuTexts::builtSetPoint(const QTempIo* io)
{
    if (!io)
        return QStringLiteral("-.-\u00B0C");
    // Only the regulation mode counts here, not the temperature mode. Modes other than heat, cool
    // and mix get the placeholder even with a sensor, where refreshSetPoint gives an empty text or
    // a pair.
    switch (io->getCurrentModeRegul()) {
    case MyZvEnum::ModeHeat:
        return degrees(io->getCurrentHeatSetPoint());
    case MyZvEnum::ModeCool:
        return degrees(io->getCurrentCoolSetPoint());
    case MyZvEnum::ModeMix: {
        QString text;
        text.reserve(MyVokenMenuTextsLocal::TextRoom);
        MyVokenMenuTextsLocal::appendDegrees(text, io->getCurrentCoolSetPoint());
        text += QLatin1Char('-');
        MyVokenMenuTextsLocal::appendDegrees(text, io->getCurrentHeatSetPoint());
        return text;
    }
    default:
        return QStringLiteral("-.-\u00B0C");
    }
}

QString MyVokenMenuTexts::refreshSetPoint(const QTempIo* io, bool autoModesAsHeating)
{
    if (!io)
        return QStringLiteral("-.-\u00B0C");
    const float heat = io->getCurrentHeatSetPoint();
    // No frost is tested before the regulation mode, so such a sensor shows its heating set point
    // even when the regulation is off. Tested after the switch, the off case would blank the text
    // first.
    if (io->getCurrentModeTemp() == MyZvEnum::ModeFrost)
        return degrees(heat);
    switch (io->getCurrentModeRegul()) {
    case MyZvEnum::ModeOff:
        return QString();
    case MyZvEnum::ModeCool:
        return degrees(io->getCurrentCoolSetPoint());
    case MyZvEnum::ModeHeat:
        return degrees(heat);
    case MyZvEnum::ModeAutoHvac:
    case MyZvEnum::ModeDry:
    case MyZvEnum::ModeFan:
        // With 20 for heating and 24 for cooling, the fan mode gives "20.0°C" when the flag is set
        // and "20.0/24.0" when it is not. Modes that reach the default case show the pair whatever
        // the flag says.
        if (autoModesAsHeating)
            return degrees(heat);
        return MyVokenMenuTextsLocal::pair(heat, io->getCurrentCoolSetPoint());
    default:
        return MyVokenMenuTextsLocal::pair(heat, io->getCurrentCoolSetPoint());
    }
}

QString MyVokenMenuTexts::modeTemp(const QTempIo* io, const char* context)
{
    using namespace MyVokenMenuTextsLocal;
    if (!io)
        return QStringLiteral("-");
    // The mode is compared as a plain number. 255 shows a dash like a missing sensor, while a
    // number not listed gives an empty text and so blanks the frame. The English words are lookup
    // keys and also what appears when no translation is found.
    switch (int(io->getCurrentModeTemp())) {
    case 1:
        return QCoreApplication::translate(context, "Absence", ModeComment);
    case 2:
        return QCoreApplication::translate(context, "Auto", ModeComment);
    case 5:
        return QCoreApplication::translate(context, "Comfort", ModeComment);
    case 6:
        return QCoreApplication::translate(context, "NoFrost", ModeComment);
    case 255:
        return QStringLiteral("-");
    default:
        return QString();
    }
}

QString MyVokenMenuTexts::modeRegul(const QTempIo* io, const char* context)
{
    using namespace MyVokenMenuTextsLocal;
    if (!io)
        return QStringLiteral("-");
    switch (int(io->getCurrentModeRegul())) {
    case 0:
        return QCoreApplication::translate(context, "Off", ModeComment);
    case 1:
        return QCoreApplication::translate(context, "Heating", ModeComment);
    case 2:
        return QCoreApplication::translate(context, "Cooling", ModeComment);
    case 3:
        return QCoreApplication::translate(context, "Mixed", ModeComment);
    case 4:
        return QStringLiteral("-");
    case 5:
        return QCoreApplication::translate(context, "Auto", ModeComment);
    // This word has its own disambiguation, so translators can tell the air conditioner's mode
    // from other meanings of "Dry".
    case 6:
        return QCoreApplication::translate(context, "Dry", DryComment);
    case 7:
        return QCoreApplication::translate(context, "Fan", ModeComment);
    default:
        return QString();
    }
}

bool MyVokenMenuTexts::setPointChangeable(const QTempIo* io)
{
    // io is used without a check, so it must not be null. A single failing condition is enough to
    // block the set point: a heating sensor in absence answers false.
    const MyZvEnum::ModeTemperature mode = io->getCurrentModeTemp();
    return io->getCurrentModeRegul() != MyZvEnum::ModeOff && mode != MyZvEnum::ModeAbsence
        && mode != MyZvEnum::ModeFrost;
}

void MyVokenMenuTexts::setCap(MyVokenFrame& frame, MyVokenFrame::FrameCap cap, bool on)
{
    // The whole set is read, changed and written back because only cap may change; the frame's
    // other capabilities must survive.
    QFlags<MyVokenFrame::FrameCap> caps = frame.getCaps();
    caps.setFlag(cap, on);
    frame.setCaps(caps);
}

void MyVokenMenuTexts::applySetPointCaps(MyVokenFrame& frame, const QTempIo* io, bool isImage)
{
    setCap(frame, isImage ? MyVokenFrame::CapVisible : MyVokenFrame::CapPushable, setPointChangeable(io));
}

void MyVokenMenuTexts::setBuiltText(MyVokenFrame& frame, const QTempIo* io, const ThermostatFrames& frames)
{
    // Mode texts come from MyZvEnum here, not from modeTemp and modeRegul, so no translation
    // context is needed. A frame of another type keeps its text, which lets a caller pass each
    // frame of its menu without sorting them first.
    const MyVokenFrame::FrameType type = frame.getType();
    if (type == frames.temperature)
        frame.setText(degrees(io->getStatusTemp()));
    else if (type == frames.modeTemp)
        frame.setText(MyZvEnum::getModeTempString(io->getCurrentModeTemp()));
    else if (type == frames.modeRegul)
        frame.setText(MyZvEnum::getModeRegulString(io->getCurrentModeRegul()));
    else if (type == frames.setPoint)
        frame.setText(builtSetPoint(io));
}

bool MyVokenMenuTexts::refreshShared(MyVokenFrame& frame, const QTempIo* io, const ThermostatFrames& frames,
                                     const char* context, bool autoModesAsHeating)
{
    // The temperature type is not matched here, so its frame returns false and the caller must set
    // that text itself. The set point and mode branches cope with a null io, but the minus and
    // plus branches do not.
    const MyVokenFrame::FrameType type = frame.getType();
    if (type == frames.setPoint)
        frame.setText(refreshSetPoint(io, autoModesAsHeating));
    else if (type == frames.modeTemp)
        frame.setText(modeTemp(io, context));
    else if (type == frames.modeRegul)
        frame.setText(modeRegul(io, context));
    else if (type == frames.minusImage || type == frames.plusImage)
        applySetPointCaps(frame, io, true);
    else if (type == frames.minusZone || type == frames.plusZone)
        applySetPointCaps(frame, io, false);
    else
        return false;
    // True means that the type was handled, not that the frame looks different; a caller that
    // needs to know about changes has to compare.
    return true;
}
