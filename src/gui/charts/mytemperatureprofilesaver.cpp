#include "gui/charts/mytemperatureprofilesaver.h"

#include "core/io/qtempio.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/myioextractor.h"
#include "gui/charts/mytemperatureprofilemodel.h"

#include <QDebug>

namespace MyTemperatureProfileSaverLocal {

// The holders of the profile's shared data: the project's list, the sensors'
// day slots and the caller's own pointer.
void logReferences(const char* text, const QExplicitlySharedDataPointer<MyTempProfileItem>& profile)
{
    qInfo().noquote() << QLatin1String(text) << (profile ? profile->ref.loadRelaxed() : 0);
}

} // namespace MyTemperatureProfileSaverLocal

MyTemperatureProfileSaver::MyTemperatureProfileSaver(MyTemperatureProfileModel& model, MyObxManager& project)
    : m_model(model)
    , m_project(project)
{
}

MyGlobalData& MyTemperatureProfileSaver::getGlobalData()
{
    return m_project.getGlobalData();
}

QExplicitlySharedDataPointer<MyTempProfileItem> MyTemperatureProfileSaver::profileAt(int position) const
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    m_project.getGlobalData().getProfileByOffset(profile, position);
    return profile;
}

void MyTemperatureProfileSaver::rememberLoadedSlots(int position)
{
    m_loadedProfile = profileAt(position).data();
    m_loadedSlots = m_model.convertToObxFormat();
}

void MyTemperatureProfileSaver::saveNewProfileInObx(const QString& name)
{
    m_project.getGlobalData().addProfile(name, m_model.convertToObxFormat(), 0);
    m_saved = true;
    m_new = false;
    m_project.setModified(true);
}

void MyTemperatureProfileSaver::saveProfileAlreadyInObx(const QString& name, const int& position)
{
    const QExplicitlySharedDataPointer<MyTempProfileItem> profile = profileAt(position);
    if (!profile)
        return;
    profile->setName(name);
    const QList<MyTempPlageItem> shown = m_model.convertToObxFormat();
    if (profile.data() != m_loadedProfile || shown != m_loadedSlots) {
        profile->setPlages(shown);
        m_loadedProfile = profile.data();
        m_loadedSlots = shown;
    }
    m_saved = true;
    m_project.setModified(true);
}

void MyTemperatureProfileSaver::removeProfileFromObx(const int& position)
{
    const QExplicitlySharedDataPointer<MyTempProfileItem> profile = profileAt(position);
    if (!profile)
        return;
    MyTemperatureProfileSaverLocal::logReferences("removeProfileFromObx : profile is now A", profile);
    if (!m_new)
        m_project.getGlobalData().removeProfile(profile);
    MyTemperatureProfileSaverLocal::logReferences("removeProfileFromObx : profile is now B", profile);
    m_saved = true;
}

void MyTemperatureProfileSaver::removeProfileFromThisSensor(QTempIo& sensor,
                                                            QExplicitlySharedDataPointer<MyTempProfileItem> profile)
{
    sensor.unsetHeatingProfile(profile);
    sensor.unsetCoolingProfile(profile);
    m_project.setModified(true);
}

void MyTemperatureProfileSaver::removeProfileFromAllTemperatureSensors(const int& position)
{
    const QExplicitlySharedDataPointer<MyTempProfileItem> profile = profileAt(position);
    if (!profile)
        return;
    MyTemperatureProfileSaverLocal::logReferences("removeProfileFromAllTemperatureSensors : profile is now A", profile);
    const MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo> sensors(&m_project);
    for (QTempIo* sensor : sensors.getIos())
        removeProfileFromThisSensor(*sensor, profile);
    MyTemperatureProfileSaverLocal::logReferences("removeProfileFromAllTemperatureSensors : profile is now B", profile);
}
