/*
 * Builds a project in memory with numbered profiles and sensors, and turns its profiles into short
 * texts that tests can compare in one line. ProfileProject creates the modules first, then the
 * profiles, and clears the modified flag last. Its useAs methods then link a sensor to a profile
 * for a day. Temperatures grow by one degree with the profile number, so profiles that change
 * places show up in the texts.
 */
#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qtempio.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "support/testobxproject.h"

#include <QStringList>
#include <QVersionNumber>

#include <memory>

// A project of temperature profiles and sensors for the profile list, the
// saver and the profiles window: "Profile 1" to "Profile n", each of three
// plages of its own, and five temperature sensors, one per module.
namespace ProfileProjectFixture {

using ProfilePointer = QExplicitlySharedDataPointer<MyTempProfileItem>;

// Profile n: 0:00 at 15 + n, 8:00 at 20 + n, 17:00 at 16 + n.
inline QList<QPair<QTime, double>> entriesOf(int n)
{
    return {{QTime(0, 0), 15.0 + n}, {QTime(8, 0), 20.0 + n}, {QTime(17, 0), 16.0 + n}};
}

inline QList<MyTempPlageItem> slotsOf(int n)
{
    // The name is left empty because only the plages are used. The list is returned by value, so
    // it outlives the temporary profile.
    return TestObxProject::newProfile(QString(), entriesOf(n))->getPlages();
}

// Hours have no leading zero and temperatures no trailing ones: 8:00 at 21.0 becomes "8:00@21". An
// empty list gives an empty string.
inline QString describeSlots(const QList<MyTempPlageItem>& plages)
{
    QStringList texts;
    for (const MyTempPlageItem& slot : plages)
        texts << QStringLiteral("%1@%2").arg(slot.getTimeBegin().toString(QStringLiteral("H:mm")),
                                            QString::number(slot.getTemperature(), 'g', 6));
    return texts.join(QLatin1Char(' '));
}

// "name#id/offset: 0:00@16 8:00@21 17:00@17"
inline QString describe(const MyTempProfileItem& profile)
{
    return QStringLiteral("%1#%2/%3: %4")
        .arg(profile.getName())
        .arg(profile.getId())
        .arg(profile.zv2_getOffset())
        .arg(describeSlots(profile.getPlages()));
}

// One text for each profile, in the order getProfiles() lists them, so a comparison also checks
// the order.
inline QStringList describeProfiles(const MyObxManager& project)
{
    QStringList texts;
    for (const ProfilePointer& profile : project.getGlobalData().getProfiles())
        texts << describe(*profile);
    return texts;
}

// The name and the id of each profile, "Profile 1#1".
inline QStringList namesAndIds(const MyObxManager& project)
{
    QStringList texts;
    for (const ProfilePointer& profile : project.getGlobalData().getProfiles())
        texts << QStringLiteral("%1#%2").arg(profile->getName()).arg(profile->getId());
    return texts;
}

struct ProfileProject
{
    explicit ProfileProject(int profileCount, int sensorCount = 5)
    {
        // Each module gets its own number: the default five run from 0x100 to 0x104, and
        // sensors.at(2) comes from 0x102.
        for (int i = 0; i < sensorCount; ++i) {
            QBaseModule* module
                = project->CreateModuleItem(QBaseModuleDefs::XRULA01, quint32(0x100 + i), QVersionNumber(1));
            // The cast gives null if the module has no such sensor at index 0; the entry is still
            // appended, so positions keep matching the modules.
            sensors.append(dynamic_cast<QTempIo*>(module->getIo(QBaseIoDefs::TypeTempIo, 0)));
        }
        for (int n = 1; n <= profileCount; ++n) {
            const ProfilePointer profile
                = TestObxProject::newProfile(QStringLiteral("Profile %1").arg(n), entriesOf(n));
            // Profile 1 is given 10, profile 2 gets 20, and so on; this comes before addProfile,
            // so the project receives the profile with its offset set.
            profile->zv2_setOffset(10 * n);
            project->getGlobalData().addProfile(profile);
        }
        // Last, so that a flag seen later comes from what the test did and not from the set-up.
        project->setModified(false);
    }

    ProfilePointer profileAt(int position) const
    {
        // Starts empty and stays null unless the lookup fills it. The useAs methods dereference
        // the result unchecked, so they need a position that exists.
        ProfilePointer profile;
        project->getGlobalData().getProfileByOffset(profile, position);
        return profile;
    }

    // As opening a project leaves it: the id recorded and the profile assigned.
    void useAsCooling(int sensor, int position, MyZvEnum::OneWeekOfProfile day)
    {
        const ProfilePointer profile = profileAt(position);
        sensors.at(sensor)->zv2_setCoolingProfileId(profile->getId(), day);
        // The day comes first here but second in the call above. Both calls are needed: one stores
        // only the id, the other hands over the profile itself.
        sensors.at(sensor)->assignCoolingProfile(day, profile);
    }
    void useAsHeating(int sensor, int position, MyZvEnum::OneWeekOfProfile day)
    {
        const ProfilePointer profile = profileAt(position);
        sensors.at(sensor)->zv2_setHeatingProfileId(profile->getId(), day);
        sensors.at(sensor)->assignHeatingProfile(day, profile);
    }
    void useAsHeatingEveryDay(int sensor, int position)
    {
        // Steps through the enumerators by number, WeekComfort included, and therefore relies on
        // their values being consecutive.
        for (int day = MyZvEnum::WeekMonday; day <= MyZvEnum::WeekComfort; ++day)
            useAsHeating(sensor, position, MyZvEnum::OneWeekOfProfile(day));
    }

    // Created before the constructor body runs, which uses it at once.
    std::unique_ptr<MyObxManager> project = std::make_unique<MyObxManager>();
    // Plain pointers into modules created through the project; use them only while the project
    // lives.
    QList<QTempIo*> sensors;
};

} // namespace ProfileProjectFixture
