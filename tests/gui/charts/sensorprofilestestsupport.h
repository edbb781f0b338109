#pragma once

#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "gui/charts/chartstestsupport.h"
#include "gui/charts/mytemperaturecolorseries.h"
#include "support/testobxproject.h"

#include <QStringList>
#include <QTime>

#include <memory>

// A project of profiles named as given, in that order, for the sensor
// window's profile list; ids 1 to n in project order.
namespace SensorProfilesTestSupport {

using ProfilePointer = QExplicitlySharedDataPointer<MyTempProfileItem>;

// Profile n: 0:00 at 15 + n, 8:00 at 20 + n, 17:00 at 16 + n.
inline std::unique_ptr<MyObxManager> projectOf(const QStringList& names)
{
    auto project = std::make_unique<MyObxManager>();
    int n = 0;
    for (const QString& name : names) {
        ++n;
        const ProfilePointer profile = TestObxProject::newProfile(
            name, {{QTime(0, 0), 15.0 + n}, {QTime(8, 0), 20.0 + n}, {QTime(17, 0), 16.0 + n}});
        profile->setId(n);
        project->getGlobalData().addProfile(profile);
    }
    project->setModified(false);
    return project;
}

inline ProfilePointer profileOf(const MyObxManager& project, int id)
{
    ProfilePointer profile;
    project.getGlobalData().getProfileById(profile, id);
    return profile;
}

// "H:0-8@16 … C:…": the heating ranges, then the cooling ones.
inline QString describeRoles(const MyTemperatureProfileModel& model)
{
    QStringList heating;
    QStringList cooling;
    for (const MyTemperatureSeries* range : model.getSeries()) {
        if (dynamic_cast<const MyTemperatureColorSeries<MyTemperatureSensorFrame::FrameTypeHeating>*>(range))
            heating << ChartsTestSupport::describe(*range);
        else if (dynamic_cast<const MyTemperatureColorSeries<MyTemperatureSensorFrame::FrameTypeCooling>*>(range))
            // A cooling range reaches up from its set point.
            cooling << QStringLiteral("%1-%2@%3").arg(QString::number(range->getMinX(), 'g', 6),
                                                      QString::number(range->getMaxX(), 'g', 6),
                                                      QString::number(range->getMinY(), 'g', 6));
    }
    return QStringLiteral("H:%1 C:%2").arg(heating.join(QLatin1Char(' ')), cooling.join(QLatin1Char(' ')));
}

// Loads profile id as heating or cooling of the model, as a drop does.
inline void load(MyTemperatureProfileModel& model, const MyObxManager& project, int id, bool heating)
{
    const QExplicitlySharedDataPointer<const MyTempProfileItem> profile(profileOf(project, id).data());
    if (heating)
        MyTemperatureProfileModel::fillModelWithHeatingSeries(model, profile);
    else
        MyTemperatureProfileModel::fillModelWithCoolingSeries(model, profile);
}

} // namespace SensorProfilesTestSupport
