#include "core/foundation/myzvenum.h"

#include "core/foundation/mymetatype.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>

#include <initializer_list>

namespace {

// Raw values are compared as unsigned so that a negative int never matches.
bool inRange(quint32 value, quint32 low, quint32 high)
{
    return value >= low && value <= high;
}

bool oneOf(quint32 value, std::initializer_list<quint32> accepted)
{
    for (quint32 candidate : accepted) {
        if (candidate == value)
            return true;
    }
    return false;
}

template <typename E>
E pick(bool accepted, quint32 value, E fallback, bool* ok)
{
    if (ok)
        *ok = accepted;
    return accepted ? static_cast<E>(value) : fallback;
}

template <typename E>
void writeInt32(QDataStream& stream, E value)
{
    stream << static_cast<qint32>(value);
}

template <typename E>
void readInt32(QDataStream& stream, E& value)
{
    qint32 raw = 0;
    stream >> raw;
    value = static_cast<E>(raw);
}

// Registers one type under its documented name, with its stream operators.
template <typename T>
void registerType(const char* name)
{
    MyMetaType::registerType<T, MyMetaType::ValueForms>(name);
}

} // namespace

// --- Validators ------------------------------------------------------------------

MyZvEnum::ModeRegulation MyZvEnum::validateModeRegulation(quint8 value, bool* ok)
{
    return pick(oneOf(value, {0, 1, 2, 3, 5, 6, 7}), value, ModeRegulUnkown, ok);
}

MyZvEnum::ModeTemperature MyZvEnum::validateModeTemperature(quint8 value, bool* ok)
{
    return pick(oneOf(value, {1, 2, 5, 6}), value, ModeTempUnknown, ok);
}

MyZvEnum::DaliType MyZvEnum::validateDaliType(int value, bool* ok)
{
    const quint32 raw = static_cast<quint32>(value);
    return pick(inRange(raw, 0, 8), raw, TypeTL, ok);
}

MyZvEnum::EnumDaliCurve MyZvEnum::validateEnumDaliCurve(int value, bool* ok)
{
    const quint32 raw = static_cast<quint32>(value);
    return pick(inRange(raw, 0, 1), raw, DaliCurveLogarithmic, ok);
}

MyZvEnum::EnumDaliCommitNotifyStatus MyZvEnum::validateDaliCommitNotifyStatus(int value, bool* ok)
{
    const quint32 raw = static_cast<quint32>(value);
    return pick(inRange(raw, 0, 1), raw, DaliCommitNotify1, ok);
}

MyZvEnum::EnumDmxIoType MyZvEnum::validateDmxType(int value, bool* ok)
{
    const quint32 raw = static_cast<quint32>(value);
    return pick(inRange(raw, 1, 6), raw, DMX_TYPE_UNKNOWN, ok);
}

MyZvEnum::InputPushStatus MyZvEnum::validateInputPushStatus(quint32 value, bool* ok)
{
    // TRIGGERED is produced locally and never comes from a module.
    const bool accepted = inRange(value, 0, 5);
    if (!accepted)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myzvenum Bad input push status") << "Bad input push status" << value;
    return pick(accepted, value, NO_ACTION, ok);
}

MyZvEnum::NepoOutputStatus MyZvEnum::validateNepoOutStatus(quint8 value, bool* ok)
{
    return pick(inRange(value, 0, 5), value, NepoNone, ok);
}

MyZvEnum::StatusType MyZvEnum::validateStatusType(quint8 value, bool* ok)
{
    const bool accepted = inRange(value, 0, 8) || value == 16 || value == 17
        || inRange(value, 32, 38) || inRange(value, 96, 107);
    return pick(accepted, value, StatusAll, ok);
}

MyZvEnum::GestureType MyZvEnum::validateGestureType(quint8 value, bool* ok)
{
    // Despite the wording of the log line, a rejected gesture becomes "no
    // gesture" so that it cannot trigger the links waiting for "up".
    const bool accepted = oneOf(value, {0, 4, 5});
    if (!accepted)
        MY_LOG_REPEATS(QtWarningMsg, "myzvenum gesture not handled reset to UP",
            QStringLiteral("gesture not handled reset to UP "));
    return pick(accepted, value, GestureNone, ok);
}

MyZvEnum::WindDirection MyZvEnum::validateWindDirection(quint8 value, bool* ok)
{
    const bool accepted = inRange(value, 160, 175) || value == 187;
    if (!accepted)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myzvenum Wind direction not handled")
            << "Wind direction not handled" << static_cast<uint>(value);
    return pick(accepted, value, WindError, ok);
}

MyZvEnum::MacBoardId MyZvEnum::validateMacBoardId(quint8 value, bool* ok)
{
    return pick(inRange(value, 1, 5) || inRange(value, 7, 19), value, MacBoardUnknown, ok);
}

MyZvEnum::Zv2Languages MyZvEnum::validateZv2Languages(int value, bool* ok)
{
    const quint32 raw = static_cast<quint32>(value);
    return pick(inRange(raw, 0, 26), raw, LangEnglish, ok);
}

MyZvEnum::EnumFrequency MyZvEnum::validateEnumFrequency(int value, bool* ok)
{
    const quint32 raw = static_cast<quint32>(value);
    return pick(inRange(raw, 0, 1), raw, Freq50Hz, ok);
}

MyZvEnum::EnumCoAskDataMonoElecSubCmd MyZvEnum::validateCoAskDataMonoElecSubCmd(int value, bool* ok)
{
    const quint32 raw = static_cast<quint32>(value);
    return pick(inRange(raw, 1, 7) || raw == 240, raw, AskMonoElec1, ok);
}

MyZvEnum::EnumCoDataMonoElecSubCmd MyZvEnum::validateCoDataMonoElecSubCmd(int value, bool* ok)
{
    const quint32 raw = static_cast<quint32>(value);
    return pick(inRange(raw, 1, 7) || raw == 240 || raw == 242, raw, DataMonoElec1, ok);
}

MyZvEnum::EnumCoSetDataMonoElecSubCmd MyZvEnum::validateCoSetDataMonoElecSubCmd(quint8 value, bool* ok)
{
    return pick(oneOf(value, {1, 5, 7, 240, 241, 242}), value, SetMonoElec1, ok);
}

MyZvEnum::EnumCoAskDataTriElecSubCmd MyZvEnum::validateCoAskDataTriElecSubCmd(quint8 value, bool* ok)
{
    return pick(inRange(value, 1, 7) || value == 240 || value == 241, value, AskTriElec1, ok);
}

MyZvEnum::EnumCoDataTriElecSubCmd MyZvEnum::validateCoDataTriElecSubCmd(quint8 value, bool* ok)
{
    return pick(inRange(value, 1, 8) || value == 240 || value == 241, value, DataTriElec1, ok);
}

MyZvEnum::EnumCoSetDataTriElecSubCmd MyZvEnum::validateCoSetDataTriElecSubCmd(quint8 value, bool* ok)
{
    return pick(oneOf(value, {1, 5, 7, 240}), value, SetTriElec1, ok);
}

MyZvEnum::EnumCoDataPulseSubCmd MyZvEnum::validateCoDataPulseSubCmd(quint8 value, bool* ok)
{
    const bool accepted = inRange(value, 0, 9) || value == 255;
    if (!accepted)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myzvenum Bad EnumCoDataPulseSubCmd")
            << "Bad EnumCoDataPulseSubCmd" << static_cast<uint>(value);
    return pick(accepted, value, PulseSubCmdInvalid, ok);
}

MyZvEnum::EnumPulse01TypePulse MyZvEnum::validateEnumPulse01TypePulse(quint8 value, bool* ok)
{
    return pick(inRange(value, 0, 6) || value == 255, value, PulseUnused, ok);
}

MyZvEnum::EnumPulse01RefTime MyZvEnum::validateEnumPulse01RefTime(quint8 value, bool* ok)
{
    return pick(inRange(value, 0, 3) || value >= 254, value, RefTimeGlobalOptimized, ok);
}

MyZvEnum::EnumPulse01SigmaPulse MyZvEnum::validateEnumPulse01SigmaPulse(quint8 value, bool* ok)
{
    return pick(inRange(value, 0, 2), value, SigmaNone, ok);
}

MyZvEnum::EnumCoDataPulseRazOpt MyZvEnum::validateEnumCoDataPulseRazOpt(quint8 value, bool* ok)
{
    return pick(oneOf(value, {1, 2, 64, 128}), value, PulseRazOpt1, ok);
}

MyZvEnum::EnumCoDataPulseCounterType MyZvEnum::validateEnumCoDataPulseCounterType(int value, bool* ok)
{
    const quint32 raw = static_cast<quint32>(value);
    return pick(inRange(raw, 0, 1), raw, CounterAbsolute, ok);
}

MyZvEnum::EnumCoSoundSubCmd MyZvEnum::validateEnumCoSoundSubCmd(quint8 value, bool* ok)
{
    return pick(value == 1 || value == 2 || inRange(value, 17, 33) || value == 160, value, SoundSubCmd1,
                ok);
}

MyZvEnum::OneWeekOfProfile MyZvEnum::validateOneWeekOfProfile(quint8 value, bool* ok)
{
    return pick(inRange(value, 0, 8), value, WeekMonday, ok);
}

MyZvEnum::EnumTreatDimSide MyZvEnum::validateTreatDimSide(int value, bool* ok)
{
    const quint32 raw = static_cast<quint32>(value);
    return pick(inRange(raw, 0, 2), raw, DimSide0, ok);
}

MyZvEnum::EnumThirdPartyCodeId MyZvEnum::validateEnumThirdPartyCodeId(int value, bool* ok)
{
    const quint32 raw = static_cast<quint32>(value);
    return pick(inRange(raw, 0, 37), raw, CodeId37, ok);
}

MyZvEnum::EnumThirdPartySensorRegisterType
MyZvEnum::validateEnumThirdPartySensorRegisterType(quint32 value, bool* ok)
{
    return pick(inRange(value, 0, 40), value, RegisterUnknown, ok);
}

MyZvEnum::EnumModbusRamq02Type MyZvEnum::validateEnumModbusRamq02Type(quint32 value, bool* ok)
{
    return pick(inRange(value, 0, 2), value, Ramq02Type0, ok);
}

// The three screen validators accept a single key only: a stored menu or
// pop-up entry names exactly one of them, never a combination.
MyZvEnum::ScreenMenuType MyZvEnum::validateScreenMenuType(quint8 value, bool* ok)
{
    return pick(oneOf(value, {0, 1, 2, 4, 8, 16, 32, 64}), value, MenuUndefined, ok);
}

MyZvEnum::ScreenSpecialPopupType MyZvEnum::validateScreenSpecialPopupType(quint8 value, bool* ok)
{
    return pick(oneOf(value, {0, 1, 2, 4, 8, 16, 32, 64, 128}), value, PopupUndefined, ok);
}

MyZvEnum::ScreenScaleRangeType MyZvEnum::validateScreenScaleRangeType(quint8 value, bool* ok)
{
    return pick(inRange(value, 0, 3), value, ScaleRangeNone, ok);
}

MyZvEnum::Xramq02ModbusError MyZvEnum::validateXramq02ModbusError(quint8 value, bool* ok)
{
    return pick(oneOf(value, {0, 1, 2, 4, 8}), value, MB_ERROR_UNDEF, ok);
}

MyZvEnum::VoiceAssistType MyZvEnum::validateVoidAssistType(quint8 value, bool* ok)
{
    return pick(inRange(value, 0, 12), value, VA_OTHER, ok);
}

MyZvEnum::ClockType MyZvEnum::validateClockType(quint8 value, bool* ok)
{
    return pick(oneOf(value, {0, 5, 242, 243, 244}), value, ClockStandard, ok);
}

MyZvEnum::ElecPhaseNumber MyZvEnum::validateElecPhaseNumber(quint8 value, bool* ok)
{
    return pick(inRange(value, 0, 3), value, ElecPhaseNone, ok);
}

// --- Display texts -----------------------------------------------------------------

QString MyZvEnum::getModeRegulString(const ModeRegulation& mode)
{
    switch (mode) {
    case ModeOff:
        return tr("Off");
    case ModeHeat:
        return tr("Heating");
    case ModeCool:
        return tr("Cooling");
    case ModeMix:
        return tr("Mixed");
    case ModeAutoHvac:
        //: HVAC stands for 'Heating, ventilation, and air conditioning'
        return tr("Auto HVAC");
    case ModeDry:
        //: This is the dry mode of an air conditioner
        return tr("Dry");
    case ModeFan:
        return tr("Fan");
    case ModeRegulUnkown:
        break;
    }
    return QString();
}

QString MyZvEnum::getModeTempString(const ModeTemperature& mode)
{
    switch (mode) {
    case ModeAbsence:
        return tr("Absence");
    case ModeAuto:
        return tr("Auto");
    case ModeComfort:
        return tr("Comfort");
    case ModeFrost:
        return tr("No frost");
    case ModeTempUnknown:
        break;
    }
    return QString();
}

QString MyZvEnum::getDaliTypeString(const quint8& type)
{
    switch (type) {
    case TypeTL:
        return QStringLiteral("TL");
    case TypeER:
        return QStringLiteral("ER");
    case TypeDIS:
        return QStringLiteral("DIS");
    case Type12V:
        return QStringLiteral("LV");
    case Type220V:
        return QStringLiteral("PHASE");
    case TypeDAC:
        return QStringLiteral("DAC");
    case TypeLED:
        return QStringLiteral("LED");
    case TypeSW:
        return QStringLiteral("SW");
    case TypeRGB:
        return QStringLiteral("RGB");
    default:
        return QStringLiteral("DALI");
    }
}

QString MyZvEnum::getPulseTypeString(EnumPulse01TypePulse type)
{
    switch (type) {
    case PulseUnused:
        return tr("Unused");
    case PulseInputCombination:
        return tr("Input combination");
    case PulseWater:
        return tr("Water");
    case PulseElectricity:
        return tr("Electricity");
    case PulseGas:
        return tr("Gas");
    case PulseFuelOil:
        return tr("Fuel oil");
    case PulseWind:
        return tr("Wind");
    case PulseOther:
        return tr("Other");
    }
    return tr("Unknown Type");
}

QString MyZvEnum::getPulseRefTimeString(EnumPulse01RefTime refTime)
{
    switch (refTime) {
    case RefTimeSecond:
        return tr("Second");
    case RefTimeMinute:
        return tr("Minute");
    case RefTimeHour:
        return tr("Hour");
    case RefTimeDay:
        return tr("Day");
    case RefTimeOptimized:
        return tr("optimized");
    case RefTimeGlobalOptimized:
        return tr("Global optimized");
    }
    return tr("Type unknown");
}

QString MyZvEnum::getPulseSygmaString(EnumPulse01SigmaPulse sigma)
{
    switch (sigma) {
    case SigmaNone:
        return QStringLiteral("None");
    case SigmaAdd:
        return QStringLiteral("+");
    case SigmaSubtract:
        return QStringLiteral("-");
    }
    return QStringLiteral("unknown sigma");
}

QString MyZvEnum::getVoiceAssistHumanString(const VoiceAssistType& type)
{
    switch (type) {
    case VA_OTHER:
        return tr("Unknown");
    case VA_LIGHT:
        return tr("Light");
    case VA_DIM_LIGHT:
        return tr("Dimmable light");
    case VA_OUTLET:
        return tr("Outlet");
    case VA_SCENE:
        return tr("Scene");
    case VA_TEMPERATURE_SENSOR:
        return tr("Temperature sensor");
    case VA_THERMOSTAT:
        return tr("Thermostat");
    case VA_RGB_LIGHT:
        return tr("Colored light");
    case VA_SHUTTER:
        return tr("Shutter");
    case VA_SWITCH:
        return tr("Switch");
    case VA_CONTACT_SENSOR:
        return tr("Contact sensor");
    case VA_MOTION_SENSOR:
        return tr("Motion detector");
    case VA_DOORBELL:
        return tr("Doorbell");
    }
    // A kind a newer assistant names is carried: it is shown with its number.
    return tr("Unknown (%1)").arg(int(type));
}

QString MyZvEnum::getVoiceAssistTypeString(const VoiceAssistType& type)
{
    switch (type) {
    case VA_OTHER:
        return QStringLiteral("VA_OTHER");
    case VA_LIGHT:
        return QStringLiteral("VA_LIGHT");
    case VA_DIM_LIGHT:
        return QStringLiteral("VA_DIM_LIGHT");
    case VA_OUTLET:
        return QStringLiteral("VA_OUTLET");
    case VA_SCENE:
        return QStringLiteral("VA_SCENE");
    case VA_TEMPERATURE_SENSOR:
        return QStringLiteral("VA_TEMPERATURE_SENSOR");
    case VA_THERMOSTAT:
        return QStringLiteral("VA_THERMOSTAT");
    case VA_RGB_LIGHT:
        return QStringLiteral("VA_RGB_LIGHT");
    case VA_SHUTTER:
        return QStringLiteral("VA_SHUTTER");
    case VA_SWITCH:
        return QStringLiteral("VA_SWITCH");
    case VA_CONTACT_SENSOR:
        return QStringLiteral("VA_CONTACT_SENSOR");
    case VA_MOTION_SENSOR:
        return QStringLiteral("VA_MOTION_SENSOR");
    case VA_DOORBELL:
        return QStringLiteral("VA_DOORBELL");
    }
    return QString();
}

QString MyZvEnum::getThirdPartyRegisterTypeString(const EnumThirdPartySensorRegisterType& type)
{
    // The texts label table columns and combo boxes, hence the length limit.
    switch (type) {
    case RegisterUnknown:
        // Callers never pass it on purpose; answer like any unknown kind
        // instead of taking the whole program down.
        MY_LOG_REPEATS(QtWarningMsg, "myzvenum Type MyZvEnum RegisterUnknown can not be used",
            QStringLiteral("Type MyZvEnum::RegisterUnknown can not be used !"));
        return QString();
    case RegisterMeasuredTemp:
        //: Keep it as short as possible (25 chars max)
        return tr("Measured temperature");
    case RegisterSetPoint:
        //: Keep it as short as possible (25 chars max)
        return tr("Temperature set-point");
    case RegisterTempMode:
        //: Keep it as short as possible (25 chars max)
        return tr("Mode of temperature");
    case RegisterError:
        //: Keep it as short as possible (25 chars max)
        return tr("Error");
    case RegisterFanSpeed:
        //: Keep it as short as possible (25 chars max)
        return tr("Speed of fan");
    case RegisterVanesPosition:
        //: Keep it as short as possible (25 chars max)
        return tr("Position of vanes");
    case RegisterFrequency:
        //: Keep it as short as possible (25 chars max)
        return tr("Frequency");
    case RegisterPowerFactorL1:
        //: Keep it as short as possible (25 chars max)
        return tr("Power factor L1");
    case RegisterPowerFactorL2:
        //: Keep it as short as possible (25 chars max)
        return tr("Power factor L2");
    case RegisterPowerFactorL3:
        //: Keep it as short as possible (25 chars max)
        return tr("Power factor L3");
    case RegisterVoltageL1:
        //: Keep it as short as possible (25 chars max)
        return tr("Voltage L1");
    case RegisterVoltageL2:
        //: Keep it as short as possible (25 chars max)
        return tr("Voltage L2");
    case RegisterVoltageL3:
        //: Keep it as short as possible (25 chars max)
        return tr("Voltage L3");
    case RegisterCurrentL1:
        //: Keep it as short as possible (25 chars max)
        return tr("Current L1");
    case RegisterCurrentL2:
        //: Keep it as short as possible (25 chars max)
        return tr("Current L2");
    case RegisterCurrentL3:
        //: Keep it as short as possible (25 chars max)
        return tr("Current L3");
    case RegisterPowerL1:
        //: Keep it as short as possible (25 chars max)
        return tr("Power L1");
    case RegisterPowerL2:
        //: Keep it as short as possible (25 chars max)
        return tr("Power L2");
    case RegisterPowerL3:
        //: Keep it as short as possible (25 chars max)
        return tr("Power L3");
    case RegisterConsumedPower:
        //: Keep it as short as possible (25 chars max)
        return tr("Consumed power");
    case RegisterProducedPower:
        //: Keep it as short as possible (25 chars max)
        return tr("Produced power");
    case RegisterTotalPower:
        //: Keep it as short as possible (25 chars max)
        return tr("Total power");
    case RegisterEnergyL1:
        //: Keep it as short as possible (25 chars max)
        return tr("Energy L1");
    case RegisterEnergyL2:
        //: Keep it as short as possible (25 chars max)
        return tr("Energy L2");
    case RegisterEnergyL3:
        //: Keep it as short as possible (25 chars max)
        return tr("Energy L3");
    case RegisterForwardEnergy:
        //: Keep it as short as possible (25 chars max)
        return tr("Forward energy");
    case RegisterReverseEnergy:
        //: Keep it as short as possible (25 chars max)
        return tr("Reverse energy");
    case RegisterTotalEnergy:
        //: Keep it as short as possible (25 chars max)
        return tr("Total energy");
    case RegisterTotalEnergyT1:
        //: Keep it as short as possible (25 chars max)
        return tr("Total energy (tariff 1)");
    case RegisterTotalEnergyT2:
        //: Keep it as short as possible (25 chars max)
        return tr("Total energy (tariff 2)");
    case RegisterTotalEnergyT3:
        //: Keep it as short as possible (25 chars max)
        return tr("Total energy (tariff 3)");
    case RegisterTotalEnergyT4:
        //: Keep it as short as possible (25 chars max)
        return tr("Total energy (tariff 4)");
    case RegisterTariffIndicator:
        //: Keep it as short as possible (25 chars max)
        return tr("Tariff indicator");
    case RegisterRelayState:
        //: Keep it as short as possible (25 chars max)
        return tr("State of relay");
    case RegisterVersion:
        //: Keep it as short as possible (25 chars max)
        return tr("Version");
    case RegisterPercentInput:
        //: Keep it as short as possible (25 chars max)
        return tr("Percentage input");
    case RegisterAnalogInput:
        //: Keep it as short as possible (25 chars max)
        return tr("Analog input");
    case RegisterSerialNumber:
        //: Keep it as short as possible (25 chars max)
        return tr("Serial number");
    case RegisterAll:
        // These two are never translated.
        return QStringLiteral("All");
    case RegisterAllButTxOnChange:
        return QStringLiteral("All but TX on-change");
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myzvenum Register type not handled")
        << "Register type not handled" << static_cast<qint32>(type);
    return QString();
}

QString MyZvEnum::getWindDirString(const WindDirection& direction, bool shortText)
{
    struct WindText {
        const char* shortText;
        const char* longText;
    };
    // Indexed by direction - WindN.
    static const WindText points[16] = {
        {"N", "North"},     {"NNE", "North-northeast"}, {"NE", "North by east"},
        {"ENE", "East-northeast"}, {"E", "East"},       {"ESE", "East-southeast"},
        {"SE", "South by east"},  {"SSE", "South-southeast"}, {"S", "South"},
        {"SSW", "South-southwest"}, {"SW", "South by west"}, {"WSW", "West-southwest"},
        {"W", "West"},     {"WNW", "West-northwest"}, {"NW", "North by west"},
        {"NNW", "North-northwest"},
    };
    const quint8 value = direction;
    if (value == WindError)
        return shortText ? QStringLiteral("X") : QStringLiteral("Error");
    if (value < WindN || value > WindNNW)
        return QString();
    const WindText& text = points[value - WindN];
    return QString::fromLatin1(shortText ? text.shortText : text.longText);
}

QHash<QString, MyZvEnum::EnumDaliCurve> MyZvEnum::getDaliCurveHash()
{
    QHash<QString, EnumDaliCurve> hash;
    hash.insert(QCoreApplication::translate("MyZvEnum", "Logarithmic"), DaliCurveLogarithmic);
    hash.insert(QCoreApplication::translate("MyZvEnum", "Linear"), DaliCurveLinear);
    return hash;
}

QHash<QString, MyZvEnum::EnumFrequency> MyZvEnum::getFreqHash()
{
    QHash<QString, EnumFrequency> hash;
    hash.insert(QStringLiteral("50Hz"), Freq50Hz);
    hash.insert(QStringLiteral("60Hz"), Freq60Hz);
    return hash;
}

MyZvEnum::OneWeekOfProfile MyZvEnum::convertDateDayToDayOfWeekProfile(Qt::DayOfWeek day)
{
    const int number = static_cast<int>(day);
    if (number < Qt::Monday || number > Qt::Sunday)
        return WeekNone;
    return static_cast<OneWeekOfProfile>(number - Qt::Monday);
}

// --- IP module addresses -------------------------------------------------------------

QByteArray MyZvEnum::buildMacAddress(const MacBoardId& boardId, const quint16& serial)
{
    QByteArray mac;
    mac.reserve(6);
    mac.append(static_cast<char>(MacVendorPrefix[0]));
    mac.append(static_cast<char>(MacVendorPrefix[1]));
    mac.append(static_cast<char>(MacVendorPrefix[2]));
    mac.append(static_cast<char>(boardId));
    mac.append(static_cast<char>(serial >> 8));
    mac.append(static_cast<char>(serial & 0xFF));
    return mac;
}

QString MyZvEnum::buildIPv6llFromMacAddress(const QByteArray& mac)
{
    if (mac.size() < 6)
        return QString();
    const auto byte = [&mac](int index) { return static_cast<uint>(static_cast<quint8>(mac.at(index))); };
    const auto plain = [](uint value) { return QString::number(value, 16); };
    const auto padded = [](uint value) { return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')); };
    // Modified EUI-64: flip the universal/local bit and put ff:fe in the middle.
    return QStringLiteral("fe80::%1%2:%3ff:fe%4:%5%6")
        .arg(plain(byte(0) ^ 0x02), padded(byte(1)), plain(byte(2)), padded(byte(3)), plain(byte(4)),
             padded(byte(5)));
}

// --- Meta-type registration ---------------------------------------------------------

void MyZvEnum::registerMetaTypes()
{
    registerType<InputPushStatusEvent>("MyZvEnum::InputPushStatusEvent");
    registerType<TelecoPushStatusEvent>("MyZvEnum::TelecoPushStatusEvent");
    registerType<NepoOutputStatus>("MyZvEnum::NepoOutputStatus");
    registerType<InputPushStatus>("MyZvEnum::InputPushStatus");
    registerType<StatusType>("MyZvEnum::StatusType");
    registerType<ModeTemperature>("MyZvEnum::ModeTemperature");
    registerType<ModeRegulation>("MyZvEnum::ModeRegulation");
    registerType<GestureType>("MyZvEnum::GestureType");
    registerType<DoorStationStatus>("MyZvEnum::DoorStationStatus");
    registerType<DoorStationStatuses>("MyZvEnum::DoorStationStatuses");
    registerType<ScreenMenuType>("MyZvEnum::ScreenMenuType");
    registerType<ScreenMenuTypes>("MyZvEnum::ScreenMenuTypes");
    registerType<ScreenSpecialPopupType>("MyZvEnum::ScreenSpecialPopupType");
    registerType<ScreenSpecialPopupTypes>("MyZvEnum::ScreenSpecialPopupTypes");
    registerType<ElecPhaseNumber>("MyZvEnum::ElecPhaseNumber");
}

// --- Stream forms ---------------------------------------------------------------------

QDataStream& operator<<(QDataStream& stream, const MyZvEnum::NepoOutputStatus& value)
{
    writeInt32(stream, value);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::NepoOutputStatus& value)
{
    readInt32(stream, value);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const MyZvEnum::InputPushStatus& value)
{
    writeInt32(stream, value);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::InputPushStatus& value)
{
    readInt32(stream, value);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const MyZvEnum::StatusType& value)
{
    writeInt32(stream, value);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::StatusType& value)
{
    readInt32(stream, value);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const MyZvEnum::ModeTemperature& value)
{
    writeInt32(stream, value);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::ModeTemperature& value)
{
    readInt32(stream, value);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const MyZvEnum::ModeRegulation& value)
{
    writeInt32(stream, value);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::ModeRegulation& value)
{
    readInt32(stream, value);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const MyZvEnum::GestureType& value)
{
    writeInt32(stream, value);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::GestureType& value)
{
    readInt32(stream, value);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const MyZvEnum::DoorStationStatus& value)
{
    writeInt32(stream, value);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::DoorStationStatus& value)
{
    readInt32(stream, value);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const MyZvEnum::ScreenMenuType& value)
{
    writeInt32(stream, value);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::ScreenMenuType& value)
{
    readInt32(stream, value);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const MyZvEnum::ScreenSpecialPopupType& value)
{
    writeInt32(stream, value);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::ScreenSpecialPopupType& value)
{
    readInt32(stream, value);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const MyZvEnum::EnumThirdPartySensorRegisterType& value)
{
    writeInt32(stream, value);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::EnumThirdPartySensorRegisterType& value)
{
    readInt32(stream, value);
    return stream;
}

// The 8-bit types travel as 32-bit numbers; only the low byte is kept on reading.
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::ScreenScaleRangeType& value)
{
    writeInt32(stream, value);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::ScreenScaleRangeType& value)
{
    qint32 raw = 0;
    stream >> raw;
    value = static_cast<MyZvEnum::ScreenScaleRangeType>(raw & 0xFF);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const MyZvEnum::Xramq02ModbusError& value)
{
    writeInt32(stream, value);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::Xramq02ModbusError& value)
{
    qint32 raw = 0;
    stream >> raw;
    value = static_cast<MyZvEnum::Xramq02ModbusError>(raw & 0xFF);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const MyZvEnum::WindDirection& value)
{
    stream << static_cast<quint8>(value);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::WindDirection& value)
{
    quint8 raw = 0;
    stream >> raw;
    value = static_cast<MyZvEnum::WindDirection>(raw);
    return stream;
}

// The phase number is 32 bits in memory but one byte on the stream.
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::ElecPhaseNumber& value)
{
    stream << static_cast<quint8>(static_cast<qint32>(value) & 0xFF);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::ElecPhaseNumber& value)
{
    quint8 raw = 0;
    stream >> raw;
    value = static_cast<MyZvEnum::ElecPhaseNumber>(raw);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const MyZvEnum::InputPushStatusEvent& value)
{
    stream << value.first << value.second;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::InputPushStatusEvent& value)
{
    stream >> value.first >> value.second;
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const MyZvEnum::TelecoPushStatusEvent& value)
{
    stream << value.first << value.second;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MyZvEnum::TelecoPushStatusEvent& value)
{
    stream >> value.first >> value.second;
    return stream;
}
