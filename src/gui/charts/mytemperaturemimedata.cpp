/*
 * Bundles a dragged profile with the chart model meant to take it, looking the profile up by id
 * once at construction and the global data again at each request.
 */
#include "gui/charts/mytemperaturemimedata.h"

#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "gui/charts/mytemperatureprofilemodel.h"

MyTemperatureMimeData::MyTemperatureMimeData(const int& profileId, MyTemperatureProfileModel* chartModel,
                                             MyObxManager* project)
    : m_project(project)
    , m_chartModel(chartModel)
{
    // A null project is allowed; m_profile then stays null as well.
    if (m_project)
        m_project->getGlobalData().getProfileById(m_profile, profileId);
}

MyTemperatureMimeData::~MyTemperatureMimeData() = default;

QStringList MyTemperatureMimeData::formats() const
{
    return {QStringLiteral("text/plain")};
}

MyTemperatureProfileModel* MyTemperatureMimeData::getChartModel() const
{
    return m_chartModel.data();
}

MyGlobalData* MyTemperatureMimeData::getGlobalData() const
{
    return m_project ? &m_project->getGlobalData() : nullptr;
}
