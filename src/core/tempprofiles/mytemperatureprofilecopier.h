#pragma once

#include "core/foundation/myzvenum.h"

#include <QList>

#include <functional>

class MyObxManager;
class QTempIo;

// The rules of copying a day's heating and cooling profiles to other day
// slots: which days are proposed, which sensors receive, and in which order
// the slots are written. Every write sets a slot's profile id and the profile
// object it names, so the sensor's can-heat and can-cool states follow at once.
class MyTemperatureProfileCopier
{
public:
    enum CopyMode : int {
        SelectedSensorOnly = 0,
        AllSensorsWithoutProfile = 1,
        AllSensors = 2,
    };

    enum ProfileKind : int {
        HeatingProfile = 1,
        CoolingProfile = 2,
    };

    // One slot to write: the copier's heating or cooling id goes into it.
    struct Write
    {
        QTempIo* sensor = nullptr;
        MyZvEnum::OneWeekOfProfile day = MyZvEnum::WeekMonday;
        ProfileKind kind = HeatingProfile;
    };

    MyTemperatureProfileCopier(MyObxManager& project, QTempIo& current, int heatingId, int coolingId);

    // The days proposed for a source day: Comfort alone, the weekend, or
    // Monday to Friday.
    static QList<MyZvEnum::OneWeekOfProfile> preTickedDays(const MyZvEnum::OneWeekOfProfile& source);

    // Every temperature sensor of the project, modules in project order, I/Os
    // by index.
    QList<QTempIo*> getAllSensors() const;

    // The writes of one copy in their order: sensors in project order, days
    // in the order given, heating before cooling. The "without profile" test
    // reads the ids stored in each sensor before anything is written.
    QList<Write> planForSensor(QTempIo& sensor, const QList<MyZvEnum::OneWeekOfProfile>& days, bool heating,
                               bool cooling) const;
    QList<Write> planForAllSensors(const QList<MyZvEnum::OneWeekOfProfile>& days, bool heating,
                                   bool cooling) const;
    QList<Write> planForSensorsWithoutProfile(const QList<MyZvEnum::OneWeekOfProfile>& days, bool heating,
                                              bool cooling) const;
    QList<Write> plan(CopyMode mode, const QList<MyZvEnum::OneWeekOfProfile>& days, bool heating,
                      bool cooling) const;

    // Sets the slot's id and assigns the profile it names; -1 or an id that
    // names no profile leaves the slot without profile.
    void apply(const Write& write) const;

    // Writes each slot in order, calls afterWrite after each write, and marks
    // the project modified when something was written.
    void write(const QList<Write>& writes, const std::function<void(const Write&)>& afterWrite = {}) const;
    // plan(), then write(). Returns the writes.
    QList<Write> copy(CopyMode mode, const QList<MyZvEnum::OneWeekOfProfile>& days, bool heating, bool cooling,
                      const std::function<void(const Write&)>& afterWrite = {}) const;

    QTempIo& getCurrentSensor() const { return m_current; }
    int getHeatingId() const { return m_heatingId; }
    int getCoolingId() const { return m_coolingId; }

private:
    MyObxManager& m_project;
    QTempIo& m_current;
    int m_heatingId;
    int m_coolingId;
};
