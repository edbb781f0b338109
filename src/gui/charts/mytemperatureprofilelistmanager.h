#pragma once

#include "core/tempprofiles/mytempprofileitem.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QObject>
#include <QString>

class MyGlobalData;
class MyObxManager;
class MyTemperatureProfileModel;

// The names the profiles window offers, which one is selected, and the
// loading of the selected profile into the window's chart model. Entry p
// stands for the project's profile at position p; a new profile not yet in
// the project is always the last entry. The project is never changed here.
class MyTemperatureProfileListManager : public QObject
{
    Q_OBJECT

public:
    MyTemperatureProfileListManager(MyTemperatureProfileModel& model, MyObxManager& project);

    int getIndexOfSelectedProfile() const { return m_selectedIndex; }
    MyGlobalData& getGlobalData();
    int getNumberOfProfiles() const { return m_names.size(); }
    bool hasProfiles() const { return !m_names.isEmpty(); }
    QList<QString> getProfiles() const { return m_names; }
    // Only while an entry is selected.
    QString getNameOfSelectedProfile() const { return m_names.at(m_selectedIndex); }
    void appendData(const QString& name) { m_names.append(name); }
    QString generateUniqueProfileName() const;

    void unselect();
    // Out-of-range indexes select entry 0; an empty list changes nothing.
    void select(const int& index);
    void createNewProfile();
    bool importProfilesFromObx();
    // False for -1 and for a project without profiles.
    bool load(const int& index);

    bool isThisProfileUsedByOneSensor(QExplicitlySharedDataPointer<MyTempProfileItem> profile);
    bool isSelectedProfileUsedByOneSensor();

    void removeSelectedProfile();
    // Only while an entry is selected; the project keeps its name.
    void renameSelectedProfile(const QString& name);
    // The selected entry takes the name the project holds for it, if any.
    void restoreNameOfSelectedProfile();

private:
    int m_selectedIndex = -1;
    MyTemperatureProfileModel& m_model;
    MyObxManager& m_project;
    QList<QString> m_names;
};
