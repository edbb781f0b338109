/*
 * Translates between mode numbers and single mask bits, and decides from those bits whether a mode
 * is offered to the user. A display query maps the mode to its bit and tests that bit against the
 * stored hidden mask; for a regulation mode, membership in the supported set is checked first. The
 * mapping functions are static and depend on no record.
 */
#include "core/params/qparamsensor.h"

namespace {

// A mode is hidden when its bit is set in the hidden mask. A mode without a
// bit counts as hidden only while nothing at all is hidden, so it shows up as
// soon as the user hides any real mode.
bool isOffered(quint32 bit, quint32 hidden)
{
    // With hidden 0x06, bit 0x01 survives the mask and is offered, while bit 0x02 gives 0 and is
    // refused by the last test because the bit itself is not 0.
    if ((bit & ~hidden) != 0)
        return true;
    return bit == 0 && hidden != 0;
}

} // namespace

QParamSensor::QParamSensor() = default;

QParamSensor::ConfigModeRegulMask QParamSensor::getMaskFromRegulMode(const MyZvEnum::ModeRegulation& mode)
{
    switch (mode) {
    case MyZvEnum::ModeOff:
        return MaskRegulOff;
    case MyZvEnum::ModeHeat:
        return MaskRegulHeat;
    case MyZvEnum::ModeCool:
        return MaskRegulCool;
    case MyZvEnum::ModeMix:
        return MaskRegulMix;
    case MyZvEnum::ModeAutoHvac:
        return MaskRegulAutoHvac;
    case MyZvEnum::ModeDry:
        return MaskRegulDry;
    case MyZvEnum::ModeFan:
        return MaskRegulFan;
    // With no default label, a compiler that checks enum switches can report an enumerator added
    // without a case.
    case MyZvEnum::ModeRegulUnkown:
        break;
    }
    return MaskRegulNone;
}

MyZvEnum::ModeRegulation QParamSensor::getRegulModeFromMask(const ConfigModeRegulMask& mask)
{
    // Matches single bits only: a combination such as 0x06 fits no case and gives the unknown
    // mode.
    switch (mask) {
    case MaskRegulOff:
        return MyZvEnum::ModeOff;
    case MaskRegulHeat:
        return MyZvEnum::ModeHeat;
    case MaskRegulCool:
        return MyZvEnum::ModeCool;
    case MaskRegulMix:
        return MyZvEnum::ModeMix;
    case MaskRegulAutoHvac:
        return MyZvEnum::ModeAutoHvac;
    case MaskRegulDry:
        return MyZvEnum::ModeDry;
    case MaskRegulFan:
        return MyZvEnum::ModeFan;
    case MaskRegulNone:
        break;
    }
    return MyZvEnum::ModeRegulUnkown;
}

QParamSensor::ConfigModeTempMask QParamSensor::getMaskFromTempMode(const MyZvEnum::ModeTemperature& mode)
{
    switch (mode) {
    case MyZvEnum::ModeAuto:
        return MaskTempAuto;
    case MyZvEnum::ModeComfort:
        return MaskTempComfort;
    case MyZvEnum::ModeAbsence:
        return MaskTempAbsence;
    case MyZvEnum::ModeFrost:
        return MaskTempFrost;
    case MyZvEnum::ModeTempUnknown:
        break;
    }
    return MaskTempNone;
}

MyZvEnum::ModeTemperature QParamSensor::getTempModeFromMask(const ConfigModeTempMask& mask)
{
    switch (mask) {
    case MaskTempAuto:
        return MyZvEnum::ModeAuto;
    case MaskTempComfort:
        return MyZvEnum::ModeComfort;
    case MaskTempAbsence:
        return MyZvEnum::ModeAbsence;
    case MaskTempFrost:
        return MyZvEnum::ModeFrost;
    case MaskTempNone:
        break;
    }
    return MyZvEnum::ModeTempUnknown;
}

bool QParamSensor::hasModeTempDisplayed(const MyZvEnum::ModeTemperature& mode) const
{
    return isOffered(getMaskFromTempMode(mode), quint32(m_hideModeTemp));
}

bool QParamSensor::hasModeRegulDisplayed(const MyZvEnum::ModeRegulation& mode) const
{
    // The set is empty after construction, and until it is filled no regulation mode is displayed,
    // whatever the hidden mask holds.
    if (!m_supportedRegulMode.contains(mode))
        return false;
    return isOffered(getMaskFromRegulMode(mode), quint32(m_hideModeRegul));
}
