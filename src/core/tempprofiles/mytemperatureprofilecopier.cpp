/*
 * Copies heating and cooling profile ids to other day slots in two stages: the plan functions
 * build a list of slots without touching a sensor, then write() passes each entry to apply(),
 * which sets the id and the profile object. copy() runs both stages. The ids are fixed at
 * construction, so a plan says only which slot and which kind, and apply() picks the id from the
 * kind.
 */
#include "core/tempprofiles/mytemperatureprofilecopier.h"

#include "core/io/qtempio.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/myioextractor.h"

// Project and sensor are held by reference, so both must outlive the copier.
MyTemperatureProfileCopier::MyTemperatureProfileCopier(MyObxManager& project, QTempIo& current, int heatingId,
                                                       int coolingId)
    : m_project(project)
    , m_current(current)
    , m_heatingId(heatingId)
    , m_coolingId(coolingId)
{
}

QList<MyZvEnum::OneWeekOfProfile> MyTemperatureProfileCopier::preTickedDays(const MyZvEnum::OneWeekOfProfile& source)
{
    switch (source) {
    case MyZvEnum::WeekComfort:
        return {MyZvEnum::WeekComfort};
    case MyZvEnum::WeekSaturday:
    case MyZvEnum::WeekSunday:
        return {MyZvEnum::WeekSaturday, MyZvEnum::WeekSunday};
    // Any value other than Comfort, Saturday and Sunday ends here, so Wednesday as source also
    // proposes itself.
    default:
        return {MyZvEnum::WeekMonday, MyZvEnum::WeekTuesday, MyZvEnum::WeekWednesday, MyZvEnum::WeekThursday,
                MyZvEnum::WeekFriday};
    }
}

QList<QTempIo*> MyTemperatureProfileCopier::getAllSensors() const
{
    return MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo>(&m_project).getIos();
}

QList<MyTemperatureProfileCopier::Write> MyTemperatureProfileCopier::planForSensor(
    QTempIo& sensor, const QList<MyZvEnum::OneWeekOfProfile>& days, bool heating, bool cooling) const
{
    QList<Write> writes;
    // With both flags set, two days give four entries: day 1 heating, day 1 cooling, day 2
    // heating, day 2 cooling. With neither flag the list is empty.
    for (const MyZvEnum::OneWeekOfProfile day : days) {
        if (heating)
            writes.append({&sensor, day, HeatingProfile});
        if (cooling)
            writes.append({&sensor, day, CoolingProfile});
    }
    return writes;
}

QList<MyTemperatureProfileCopier::Write> MyTemperatureProfileCopier::planForAllSensors(
    const QList<MyZvEnum::OneWeekOfProfile>& days, bool heating, bool cooling) const
{
    QList<Write> writes;
    for (QTempIo* sensor : getAllSensors())
        writes.append(planForSensor(*sensor, days, heating, cooling));
    return writes;
}

QList<MyTemperatureProfileCopier::Write> MyTemperatureProfileCopier::planForSensorsWithoutProfile(
    const QList<MyZvEnum::OneWeekOfProfile>& days, bool heating, bool cooling) const
{
    QList<Write> writes;
    for (QTempIo* sensor : getAllSensors()) {
        for (const MyZvEnum::OneWeekOfProfile day : days) {
            // One profile of either kind rules out the whole day, even when only the other kind is
            // being copied. The test is made per day: a sensor with heating on Monday only is
            // skipped for Monday and still planned for Tuesday.
            if (sensor->getHeatingProfileId(day) != -1 || sensor->getCoolingProfileId(day) != -1)
                continue;
            writes.append(planForSensor(*sensor, {day}, heating, cooling));
        }
    }
    return writes;
}

QList<MyTemperatureProfileCopier::Write> MyTemperatureProfileCopier::plan(
    CopyMode mode, const QList<MyZvEnum::OneWeekOfProfile>& days, bool heating, bool cooling) const
{
    switch (mode) {
    case SelectedSensorOnly:
        return planForSensor(m_current, days, heating, cooling);
    case AllSensorsWithoutProfile:
        return planForSensorsWithoutProfile(days, heating, cooling);
    case AllSensors:
        return planForAllSensors(days, heating, cooling);
    }
    // Reached only by a number cast to CopyMode that matches none of its values; nothing is then
    // planned.
    return {};
}

void MyTemperatureProfileCopier::apply(const Write& write) const
{
    if (!write.sensor)
        return;
    QTempIo& sensor = *write.sensor;
    const bool heating = write.kind == HeatingProfile;
    const int id = heating ? m_heatingId : m_coolingId;
    const QExplicitlySharedDataPointer<MyTempProfileItem> profile =
        id >= 0 ? m_project.getGlobalData().getProfilePtr(id) : QExplicitlySharedDataPointer<MyTempProfileItem>();
    if (heating) {
        // The id is written whether or not it names a profile; the object assigned or unset next
        // follows the lookup above, which is made only for ids from 0 up.
        sensor.zv2_setHeatingProfileId(id, write.day);
        if (profile)
            sensor.assignHeatingProfile(write.day, profile);
        else
            sensor.unsetHeatingProfile(write.day);
    } else {
        sensor.zv2_setCoolingProfileId(id, write.day);
        if (profile)
            sensor.assignCoolingProfile(write.day, profile);
        else
            sensor.unsetCoolingProfile(write.day);
    }
}

void MyTemperatureProfileCopier::write(const QList<Write>& writes,
                                       const std::function<void(const Write&)>& afterWrite) const
{
    for (const Write& one : writes) {
        apply(one);
        // The callback runs before the next slot is written and before the project is marked
        // modified, so it sees the slots up to this one.
        if (afterWrite)
            afterWrite(one);
    }
    if (!writes.isEmpty())
        m_project.setModified(true);
}

QList<MyTemperatureProfileCopier::Write> MyTemperatureProfileCopier::copy(
    CopyMode mode, const QList<MyZvEnum::OneWeekOfProfile>& days, bool heating, bool cooling,
    const std::function<void(const Write&)>& afterWrite) const
{
    // The plan is complete before the first write, so the test for existing profiles cannot be
    // affected by ids this copy sets.
    const QList<Write> writes = plan(mode, days, heating, cooling);
    write(writes, afterWrite);
    return writes;
}
