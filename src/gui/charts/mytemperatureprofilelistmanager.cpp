/*
 * Keeps a list of profile names with a selected index and loads the selected profile into the
 * chart model. Names and project profiles are matched by position alone, so both must have the
 * same order. load() fills the names and selects one, while createNewProfile() appends a name the
 * project does not know yet.
 */
#include "gui/charts/mytemperatureprofilelistmanager.h"

#include "core/io/qtempio.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/myioextractor.h"
#include "gui/charts/mytemperatureprofilemodel.h"

#include <QSet>

MyTemperatureProfileListManager::MyTemperatureProfileListManager(MyTemperatureProfileModel& model,
                                                                 MyObxManager& project)
    : QObject(nullptr)
    , m_model(model)
    , m_project(project)
{
}

MyGlobalData& MyTemperatureProfileListManager::getGlobalData()
{
    return m_project.getGlobalData();
}

QString MyTemperatureProfileListManager::generateUniqueProfileName() const
{
    // Numbered from the project's count; a number whose name a profile of the
    // project already has (one was removed from the middle) is skipped, so no
    // two profiles share a name. The window's unsaved entry does not count.
    QSet<QString> taken;
    for (const QExplicitlySharedDataPointer<MyTempProfileItem>& profile : m_project.getGlobalData().getProfiles()) {
        if (profile)
            taken.insert(profile->getName());
    }
    // With "Profile 1" and "Profile 3" left, the count gives 3, whose name is taken, so the result
    // is "Profile 4".
    int number = m_project.getGlobalData().getItemCount(MyGlobalData::TableTempProfile) + 1;
    QString name = tr("Profile %1").arg(number);
    while (taken.contains(name))
        name = tr("Profile %1").arg(++number);
    return name;
}

void MyTemperatureProfileListManager::unselect()
{
    m_selectedIndex = -1;
    m_model.removeAllSeries();
}

void MyTemperatureProfileListManager::select(const int& index)
{
    if (m_names.isEmpty())
        return;
    m_selectedIndex = (index < 0 || index >= m_names.size()) ? 0 : index;
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    // When the project has no profile at this position, the entry is selected all the same and the
    // chart keeps the ranges it had.
    if (m_project.getGlobalData().getProfileByOffset(profile, m_selectedIndex))
        m_model.importFromObx(profile);
}

void MyTemperatureProfileListManager::createNewProfile()
{
    appendData(generateUniqueProfileName());
    select(m_names.size() - 1);
    // select() loads nothing for an entry the project does not hold, so the ranges of the profile
    // shown before are still there and have to go.
    m_model.removeAllSeries();
}

bool MyTemperatureProfileListManager::importProfilesFromObx()
{
    // A null profile still gets an entry, with an empty name, so that later names keep the
    // position of their profile. Names go behind those already listed, so the list should be empty
    // before the call.
    for (const QExplicitlySharedDataPointer<MyTempProfileItem>& profile : m_project.getGlobalData().getProfiles())
        appendData(profile ? profile->getName() : QString());
    return hasProfiles();
}

bool MyTemperatureProfileListManager::load(const int& index)
{
    // For -1 nothing is imported at all; other indexes out of range import the names and then end
    // at entry 0 through select().
    if (index == -1)
        return false;
    if (!importProfilesFromObx())
        return false;
    select(index);
    return true;
}

bool MyTemperatureProfileListManager::isThisProfileUsedByOneSensor(
    QExplicitlySharedDataPointer<MyTempProfileItem> profile)
{
    const MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo> sensors(&m_project);
    for (const QTempIo* sensor : sensors.getIos()) {
        if (sensor->isProfileUsed(profile))
            return true;
    }
    return false;
}

// An entry the project does not hold counts as unused.
bool MyTemperatureProfileListManager::isSelectedProfileUsedByOneSensor()
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    if (!m_project.getGlobalData().getProfileByOffset(profile, m_selectedIndex))
        return false;
    return isThisProfileUsedByOneSensor(profile);
}

// The last remaining entry is selected, not the neighbour of the removed one. select() loads by
// position, so the project's own list must already match the shortened name list.
void MyTemperatureProfileListManager::removeSelectedProfile()
{
    if (m_selectedIndex >= 0 && m_selectedIndex < m_names.size())
        m_names.removeAt(m_selectedIndex);
    if (m_names.isEmpty())
        unselect();
    else
        select(m_names.size() - 1);
}

void MyTemperatureProfileListManager::renameSelectedProfile(const QString& name)
{
    m_names[m_selectedIndex] = name;
}

void MyTemperatureProfileListManager::restoreNameOfSelectedProfile()
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    if (m_selectedIndex >= 0 && m_selectedIndex < m_names.size()
        && m_project.getGlobalData().getProfileByOffset(profile, m_selectedIndex))
        m_names[m_selectedIndex] = profile->getName();
}
