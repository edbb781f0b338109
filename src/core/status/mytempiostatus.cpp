#include "core/status/mytempiostatus.h"

#include "core/foundation/mystreamtools.h"

#include <QtGlobal>

namespace {

constexpr qint32 TempIoStatusVersion = 1;
constexpr double TemperatureTolerance = 0.1;

// The difference is taken in single precision, as the master does.
bool temperatureDiffers(float a, float b)
{
    return qAbs(double(a - b)) > TemperatureTolerance;
}

} // namespace

void MyTempIoStatus::setRawTemp(const float& value)
{
    m_rawTemp = value;
    m_usedData |= UpdateTempRaw;
}

void MyTempIoStatus::setFinalTemp(const float& value)
{
    m_finalTemp = value;
    m_usedData |= UpdateTempValue;
}

void MyTempIoStatus::setModeTemp(const MyZvEnum::ModeTemperature& mode)
{
    m_modeTemp = mode;
    m_usedData |= UpdateTempModeTemp;
}

void MyTempIoStatus::setModeRegul(const MyZvEnum::ModeRegulation& mode)
{
    m_modeRegul = mode;
    m_usedData |= UpdateTempModeRegul;
}

void MyTempIoStatus::setCurrentHeatSp(const float& value)
{
    m_currentHeatSp = value;
    m_usedData |= UpdateTempHeatSp;
}

void MyTempIoStatus::setCurrentCoolSp(const float& value)
{
    m_currentCoolSp = value;
    m_usedData |= UpdateTempCoolSp;
}

void MyTempIoStatus::setProfileHeatSp(const float& value)
{
    m_profileHeatSp = value;
    m_usedData |= UpdateTempHeatSpProfile;
}

void MyTempIoStatus::setProfileCoolSp(const float& value)
{
    m_profileCoolSp = value;
    m_usedData |= UpdateTempCoolSpProfile;
}

void MyTempIoStatus::clear()
{
    *this = MyTempIoStatus();
}

bool MyTempIoStatus::operator==(const MyTempIoStatus& other) const
{
    if (m_usedData != other.m_usedData)
        return false;
    const struct
    {
        UpdateTempType flag;
        float mine;
        float theirs;
    } temperatures[] = {
        {UpdateTempRaw, m_rawTemp, other.m_rawTemp},
        {UpdateTempValue, m_finalTemp, other.m_finalTemp},
        {UpdateTempHeatSp, m_currentHeatSp, other.m_currentHeatSp},
        {UpdateTempCoolSp, m_currentCoolSp, other.m_currentCoolSp},
        {UpdateTempHeatSpProfile, m_profileHeatSp, other.m_profileHeatSp},
        {UpdateTempCoolSpProfile, m_profileCoolSp, other.m_profileCoolSp},
    };
    for (const auto& temperature : temperatures) {
        if (m_usedData.testFlag(temperature.flag) && temperatureDiffers(temperature.mine, temperature.theirs))
            return false;
    }
    if (m_usedData.testFlag(UpdateTempModeRegul) && m_modeRegul != other.m_modeRegul)
        return false;
    if (m_usedData.testFlag(UpdateTempModeTemp))
        return m_modeTemp == other.m_modeTemp;
    return true;
}

bool MyTempIoStatus::operator==(const MyTempIoStatus* other) const
{
    return other && *this == *other;
}

MyTempIoStatus& MyTempIoStatus::operator=(const MyTempIoStatus* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyTempIoStatus::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyTempIoStatus>();
}

QDataStream& operator<<(QDataStream& out, const MyTempIoStatus& status)
{
    out << TempIoStatusVersion << qint16(quint16(status.getUsedData())) << status.getRawTemp()
        << status.getFinalTemp() << status.getCurrentHeatSp() << status.getCurrentCoolSp()
        << status.getProfileHeatSp() << status.getProfileCoolSp() << quint8(status.getModeRegul())
        << quint8(status.getModeTemp());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyTempIoStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {TempIoStatusVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyTempIoStatus::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    // Everything is read before anything is applied, so a record cut short
    // leaves the status as it was.
    qint16 rawFlags = 0;
    float raw = 0.0f;
    float finalTemp = 0.0f;
    float heatSp = 0.0f;
    float coolSp = 0.0f;
    float profileHeatSp = 0.0f;
    float profileCoolSp = 0.0f;
    quint8 rawModeRegul = 0;
    quint8 rawModeTemp = 0;
    in >> rawFlags >> raw >> finalTemp >> heatSp >> coolSp >> profileHeatSp >> profileCoolSp >> rawModeRegul
        >> rawModeTemp;
    if (in.status() != QDataStream::Ok)
        return in;

    const MyTempIoStatus::UpdateTempTypes flags = QFlag(int(quint16(rawFlags)));
    if (flags.testFlag(MyTempIoStatus::UpdateTempRaw))
        status.setRawTemp(raw);
    if (flags.testFlag(MyTempIoStatus::UpdateTempValue))
        status.setFinalTemp(finalTemp);
    if (flags.testFlag(MyTempIoStatus::UpdateTempHeatSp))
        status.setCurrentHeatSp(heatSp);
    if (flags.testFlag(MyTempIoStatus::UpdateTempCoolSp))
        status.setCurrentCoolSp(coolSp);
    if (flags.testFlag(MyTempIoStatus::UpdateTempHeatSpProfile))
        status.setProfileHeatSp(profileHeatSp);
    if (flags.testFlag(MyTempIoStatus::UpdateTempCoolSpProfile))
        status.setProfileCoolSp(profileCoolSp);

    // The unknown modes are what a record whose modes were never set holds
    // and writes: read back as unknown, present only when the flags say so.
    const bool regulUnknown = rawModeRegul == quint8(MyZvEnum::ModeRegulUnkown);
    const bool tempUnknown = rawModeTemp == quint8(MyZvEnum::ModeTempUnknown);
    bool regulOk = regulUnknown;
    bool tempOk = tempUnknown;
    const MyZvEnum::ModeRegulation modeRegul =
        regulUnknown ? MyZvEnum::ModeRegulUnkown : MyZvEnum::validateModeRegulation(rawModeRegul, &regulOk);
    const MyZvEnum::ModeTemperature modeTemp =
        tempUnknown ? MyZvEnum::ModeTempUnknown : MyZvEnum::validateModeTemperature(rawModeTemp, &tempOk);
    // Both modes are always on the stream, so a known one applies whatever
    // the bits say; one a newer master names is kept as it came.
    if (!regulUnknown || flags.testFlag(MyTempIoStatus::UpdateTempModeRegul))
        status.setModeRegul(regulOk ? modeRegul : MyZvEnum::ModeRegulation(rawModeRegul));
    if (!tempUnknown || flags.testFlag(MyTempIoStatus::UpdateTempModeTemp))
        status.setModeTemp(tempOk ? modeTemp : MyZvEnum::ModeTemperature(rawModeTemp));
    return in;
}
