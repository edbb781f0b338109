/*
 * Writes the chart model's ranges into the project's profiles while keeping stored slots that the
 * chart shows only roughly. rememberLoadedSlots records what the chart gives for a profile next to
 * what the project stores, so it has to run after the model has been filled.
 * saveProfileAlreadyInObx compares the chart with that record, replaces only slots that differ,
 * then renews the record for the next save. The removal methods look a profile up by its position
 * and do nothing when none is found.
 */
#include "gui/charts/mytemperatureprofilesaver.h"

#include "core/foundation/mylogrepeats.h"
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
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "mytemperatureprofilesaver line 16").noquote()
        << QLatin1String(text) << (profile ? profile->ref.loadRelaxed() : 0);
}

// The chart's time grid is the minute.
int minuteOf(const QTime& time)
{
    // Seconds are dropped, so 6:30:20 and 6:30:00 both give 390; an invalid time gives -1, outside
    // the day's 0 to 1439.
    return time.isValid() ? time.hour() * 60 + time.minute() : -1;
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
    const QExplicitlySharedDataPointer<MyTempProfileItem> profile = profileAt(position);
    m_loadedProfile = profile.data();
    // Without a profile the stored list is empty, so no pairs arise and every chart slot is later
    // saved as shown.
    remember(m_model.convertToObxFormat(), profile ? profile->getPlages() : QList<MyTempPlageItem>());
}

void MyTemperatureProfileSaver::remember(const QList<MyTempPlageItem>& shown, const QList<MyTempPlageItem>& stored)
{
    using MyTemperatureProfileSaverLocal::minuteOf;
    m_loadedSlots = shown;
    m_storedByMinute.clear();
    // Of two stored slots in one minute the chart shows the later.
    QHash<int, MyTempPlageItem> storedByMinute;
    for (const MyTempPlageItem& slot : stored) {
        if (slot.getTimeBegin().isValid())
            storedByMinute.insert(minuteOf(slot.getTimeBegin()), slot);
    }
    for (const MyTempPlageItem& slot : shown) {
        const auto found = storedByMinute.constFind(minuteOf(slot.getTimeBegin()));
        // A chart slot without a stored slot in its minute gets no pair. If the first stored slot
        // begins at 6:00, the chart's range from 0:00 finds nothing under key 0 and is saved as
        // shown.
        if (found != storedByMinute.constEnd())
            m_storedByMinute.insert(found.key(), qMakePair(slot, found.value()));
    }
}

QList<MyTempPlageItem> MyTemperatureProfileSaver::withStoredSlots(const QList<MyTempPlageItem>& shown) const
{
    QList<MyTempPlageItem> kept;
    kept.reserve(shown.size());
    for (const MyTempPlageItem& slot : shown) {
        const auto found = m_storedByMinute.constFind(MyTemperatureProfileSaverLocal::minuteOf(slot.getTimeBegin()));
        // The minute alone is not enough: the slot must also equal the one remembered. A slot
        // stored at 6:30:20 and shown at 6:30 goes back as 6:30:20 while it is unchanged, and as
        // the chart's slot once it differs.
        const bool asLoaded = found != m_storedByMinute.constEnd() && found.value().first == slot;
        kept.append(asLoaded ? found.value().second : slot);
    }
    return kept;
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
    // The pairs belong to one profile only. For another one the chart's slots are written whole
    // and paired with themselves, so the next save starts from them.
    if (profile.data() != m_loadedProfile) {
        profile->setPlages(shown);
        m_loadedProfile = profile.data();
        remember(shown, shown);
    } else if (shown != m_loadedSlots) {
        const QList<MyTempPlageItem> kept = withStoredSlots(shown);
        profile->setPlages(kept);
        // Pairing with the kept slots, not the shown ones, lets a start such as 6:30:20 survive
        // further saves.
        remember(shown, kept);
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
    // While m_new is set the project's list is left alone. The local pointer holds its own
    // reference, so the profile can still be logged after its removal.
    if (!m_new)
        m_project.getGlobalData().removeProfile(profile);
    MyTemperatureProfileSaverLocal::logReferences("removeProfileFromObx : profile is now B", profile);
    m_saved = true;
}

void MyTemperatureProfileSaver::removeProfileFromThisSensor(QTempIo& sensor,
                                                            QExplicitlySharedDataPointer<MyTempProfileItem> profile)
{
    // The profile is taken out of both roles, since a sensor may use it for heating, cooling or
    // both.
    sensor.unsetHeatingProfile(profile);
    sensor.unsetCoolingProfile(profile);
    m_project.setModified(true);
}

void MyTemperatureProfileSaver::removeProfileFromAllTemperatureSensors(const int& position)
{
    // The lookup needs the profile still at this position, so call this before
    // removeProfileFromObx.
    const QExplicitlySharedDataPointer<MyTempProfileItem> profile = profileAt(position);
    if (!profile)
        return;
    MyTemperatureProfileSaverLocal::logReferences("removeProfileFromAllTemperatureSensors : profile is now A", profile);
    const MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo> sensors(&m_project);
    for (QTempIo* sensor : sensors.getIos())
        removeProfileFromThisSensor(*sensor, profile);
    MyTemperatureProfileSaverLocal::logReferences("removeProfileFromAllTemperatureSensors : profile is now B", profile);
}
