#pragma once

#include "core/tempprofiles/mytempprofileitem.h"

#include <QExplicitlySharedDataPointer>
#include <QString>

class MyGlobalData;
class MyObxManager;
class MyTemperatureProfileModel;
class QTempIo;

// Whether the profile shown in the profiles window has unsaved changes and
// whether it is already in the project; writes the chart model's ranges into
// the project's profiles, removes a profile from the project and takes it out
// of every temperature sensor's week. Positions are those of the project's
// profile list, and must hold a profile.
class MyTemperatureProfileSaver
{
public:
    MyTemperatureProfileSaver(MyTemperatureProfileModel& model, MyObxManager& project);

    bool isSelectedProfileSaved() const { return m_saved; }
    void willNeedSaving() { m_saved = false; }
    void willNotNeedSaving() { m_saved = true; }
    bool willProfileBeNewInObx() const { return m_new; }
    void willBeNewInObx() { m_new = true; }
    // The unsaved new profile was dropped.
    void willNotBeNewInObx() { m_new = false; }
    MyGlobalData& getGlobalData();

    void saveNewProfileInObx(const QString& name);
    void saveProfileAlreadyInObx(const QString& name, const int& position);
    void removeProfileFromObx(const int& position);
    void removeProfileFromThisSensor(QTempIo& sensor, QExplicitlySharedDataPointer<MyTempProfileItem> profile);
    void removeProfileFromAllTemperatureSensors(const int& position);

private:
    QExplicitlySharedDataPointer<MyTempProfileItem> profileAt(int position) const;

    MyTemperatureProfileModel& m_model;
    MyObxManager& m_project;
    bool m_saved = true;
    bool m_new = false;
};
