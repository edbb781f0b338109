#pragma once

#include "core/foundation/myzvenum.h"
#include "core/tempprofiles/mytemperatureprofilecopier.h"

#include <QDialog>
#include <QList>

class MyObxManager;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QTempIo;

// Copies the heating and cooling profiles of the day shown in the sensor
// window to other day slots: of this sensor, of every temperature sensor, or
// of the sensors that have no profile on those days. OK writes at once into
// the project's sensors; Cancel writes nothing.
class MyTemperatureProfileCopyDialog : public QDialog
{
    Q_OBJECT

public:
    // One ticked entry of the days list; the day slot is the item's row.
    struct ItemForDayOfTheWeek
    {
        QListWidgetItem* item = nullptr;
        MyZvEnum::OneWeekOfProfile day = MyZvEnum::WeekMonday;
    };

    MyTemperatureProfileCopyDialog(MyObxManager& project, QTempIo& currentSensor,
                                   const MyZvEnum::OneWeekOfProfile& sourceDay, const int& heatingId,
                                   const int& coolingId, QWidget* parent = nullptr,
                                   Qt::WindowFlags flags = Qt::WindowFlags());
    ~MyTemperatureProfileCopyDialog() override;

    bool needsHeatingTransfer() const;
    bool needsCoolingTransfer() const;
    QList<ItemForDayOfTheWeek> getSelectedDaysOfTheWeek() const;
    QList<QTempIo*> getAllSensors() const;

    void transferHeating(QTempIo& sensor, const MyZvEnum::OneWeekOfProfile& day);
    void transferCooling(QTempIo& sensor, const MyZvEnum::OneWeekOfProfile& day);
    void transferToObx(QTempIo& sensor, const MyZvEnum::OneWeekOfProfile& day);
    void copyProfilesInThisSensor(QTempIo& sensor);
    void copyProfilesToAllSensors();
    void copyProfilesToAllSensorsWithoutProfiles();
    void copyProfiles();

public slots:
    void accept() override;

signals:
    void newHeatingProfileLoadedInCurrentSensor(const MyZvEnum::OneWeekOfProfile& day);
    void newCoolingProfileLoadedInCurrentSensor(const MyZvEnum::OneWeekOfProfile& day);

private:
    QListWidget* makeDaysList(const MyZvEnum::OneWeekOfProfile& sourceDay);
    QGroupBox* makeRbGroup();
    QGroupBox* makeCbGroup();
    QList<MyZvEnum::OneWeekOfProfile> selectedDays() const;
    // Writes the planned slots, signalling those of the current sensor; the
    // project is marked modified when something was written.
    void runWrites(const QList<MyTemperatureProfileCopier::Write>& writes);
    void written(const MyTemperatureProfileCopier::Write& write);

    QListWidget* m_daysList = nullptr;
    QRadioButton* m_onlyThisSensor = nullptr;
    QRadioButton* m_sensorsWithoutProfile = nullptr;
    QRadioButton* m_allSensors = nullptr;
    QCheckBox* m_heating = nullptr;
    QCheckBox* m_cooling = nullptr;
    MyObxManager& m_project;
    QTempIo& m_currentSensor;
    int m_heatingId;
    int m_coolingId;
    MyTemperatureProfileCopier m_copier;
};
