#pragma once

#include "core/tempprofiles/mytempprofileitem.h"

#include <QExplicitlySharedDataPointer>
#include <QHash>
#include <QPair>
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

    // Takes the chart as it shows the project's profile at position, just
    // loaded. While the chart still gives these slots, saving that profile
    // writes its name only: its stored slots stay as they are, also where the
    // chart cannot show them (a start with seconds, a set point beyond the
    // chart, a day whose first slot begins after midnight, shown with a 0 °C
    // range before it). Once the chart changed, a range still shown as loaded
    // is saved as its stored slot.
    void rememberLoadedSlots(int position);
    void saveNewProfileInObx(const QString& name);
    void saveProfileAlreadyInObx(const QString& name, const int& position);
    void removeProfileFromObx(const int& position);
    void removeProfileFromThisSensor(QTempIo& sensor, QExplicitlySharedDataPointer<MyTempProfileItem> profile);
    void removeProfileFromAllTemperatureSensors(const int& position);

private:
    QExplicitlySharedDataPointer<MyTempProfileItem> profileAt(int position) const;
    // Pairs each chart slot with the stored slot that begins in its minute.
    void remember(const QList<MyTempPlageItem>& shown, const QList<MyTempPlageItem>& stored);
    QList<MyTempPlageItem> withStoredSlots(const QList<MyTempPlageItem>& shown) const;

    MyTemperatureProfileModel& m_model;
    MyObxManager& m_project;
    bool m_saved = true;
    bool m_new = false;
    // The profile last loaded into the chart (compared only), the chart's
    // slots then and, by minute of the day, a chart slot and its stored slot.
    const MyTempProfileItem* m_loadedProfile = nullptr;
    QList<MyTempPlageItem> m_loadedSlots;
    QHash<int, QPair<MyTempPlageItem, MyTempPlageItem>> m_storedByMinute;
};
