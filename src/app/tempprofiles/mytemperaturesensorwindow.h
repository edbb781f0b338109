#pragma once

#include "core/foundation/myzvenum.h"
#include "core/com/myzvftdi.h"
#include "core/tempprofiles/mytemperaturesensorsettings.h"
#include "gui/charts/mytemperaturesensordaysource.h"
#include "gui/charts/mytemperaturesensorprofilemodel.h"

#include <QDialog>
#include <QPair>
#include <QSharedPointer>

#include <array>

class MyObxManager;
class MyParamGlobal;
class MyStatusData;
class MyTempIoStatusWidget;
class MyTemperatureProfileModel;
class MyTemperatureSensorChartMenu;
class MyTemperatureSensorChartView;
class MyTreatComPc;
class MyVoiceAssistantIoConfigForm;
class QBaseModule;
class QCloseEvent;
class QTempIo;

namespace Ui {
class MyTemperatureSensorDialog;
}

// One temperature sensor: its week of heating and cooling profiles, one day
// chart per slot filled by dragging profiles onto the heating and cooling
// frames, its settings, set-point limits, shown modes, voice-assistant entry,
// slave sensors and live status. OK (or Yes when closed by the frame) writes
// the week and the settings into the sensor and the project; the copy
// actions, the slave dialog and the profiles window act on the project at
// once.
class MyTemperatureSensorWindow : public QDialog, public MyTemperatureSensorDaySource
{
    Q_OBJECT

public:
    // Week slots: Monday to Sunday, then Comfort.
    static constexpr int SlotCount = 8;

    MyTemperatureSensorWindow(MyObxManager* project, MyTreatComPc* taskManager, QTempIo* sensor, QWidget* parent);
    ~MyTemperatureSensorWindow() override;

    QTempIo* getSelectedTempIo() const { return m_sensor; }
    // The chart of the day on display; a day's chart is built when its tab
    // is first shown, or asked for here.
    MyTemperatureSensorChartView* getSelectedChartView();
    MyTemperatureProfileModel* getModelOfSelectedChartView() const override;
    MyTemperatureProfileModel* getDayModel(int slot) const;
    MyTemperatureSensorChartView* getChartView(int slot);
    MyParamGlobal* getParamGlobal();
    MyTempIoStatusWidget* getStatusWidget() const { return m_statusWidget; }

    // Display order of the regulation-mode boxes; -1 for a mode without box.
    int getModeRegulDisplayPriority(const MyZvEnum::ModeRegulation& mode) const;
    QString getCheckBoxRegulModeObjName(const MyZvEnum::ModeRegulation& mode) const;

    // True when no day lacks a profile a regulation link needs; marks the
    // day tabs that do.
    bool validateProfileAssignment();

public slots:
    void accept() override;

    void cb_action_triggered_add_profile();
    void cb_action_triggered_copy_settings_setpoint_adjustment();
    void cb_action_triggered_copy_settings_mode_temperature();
    void cb_action_triggered_copy_settings_mode_regulation();
    void cb_action_triggered_copy_all_settings();
    void cb_listview_slaves_display_context_menu(const QPoint& point);
    void cb_action_triggered_remove_all_slaves();
    void cb_btn_clicked_modify_slaves_list();
    void cb_tabview_days_current_changed(int index);
    void cb_model_profileChanged();
    void cb_action_triggered_erase_heating();
    void cb_action_triggered_erase_cooling();
    void cb_action_triggered_erase_all();
    void cb_action_triggered_copy();
    void cb_copy_dialog_new_heating_profile_loaded_in_current_sensor(const MyZvEnum::OneWeekOfProfile& day);
    void cb_copy_dialog_new_cooling_profile_loaded_in_current_sensor(const MyZvEnum::OneWeekOfProfile& day);
    void cb_action_triggered_go_to_temperature_profile_window();
    void cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus);
    void cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);
    // Live or not: a lost or refused session shows as not connected.
    void showLiveness(bool live);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void makeDayModels();
    void makeChartViewForThisDay(int day);
    void connectChartMenu(MyTemperatureSensorChartMenu& menu);
    void loadChartViewInTabs();
    void reloadAllChartViewsInTabs();
    void loadImagesToDropProfiles();
    void importListOfProfilesInTable();
    void refreshTheListOfProfiles();
    void removeProfilesInAllTheWeek();
    // The current day's heating or cooling ranges and id.
    void eraseOneProfileOfTheDay(bool cooling);
    void saveWeekProfiles();
    void saveDataInObxManager();
    int presentMessageBoxToSaveDataInObx();
    void enableStatus(bool connected);
    void connectSlots();

    void createRegulModeCheckBoxes();
    void fillUiFieldsForModuleInfos();
    void fillUiFieldsForTabSettings();
    void fillUiFieldsForTabSetpointAdjustment();
    void fillUiFieldsForTabDispModeTemp();
    void fillUiFieldsForTabDisModeRegul();
    void fillListOfSlaves();
    void saveSensorSettings();
    void saveSensorConfigParam();
    void saveSensorConfigSetpointAdjust();
    void saveSensorConfigModeTemp();
    void saveSensorConfigModeRegul();
    QSet<MyZvEnum::ModeRegulation> supportedRegulModes() const;
    // The values the settings widgets show, and those to write: the loaded
    // value for every field the user left as it was filled.
    MyTemperatureSensorSettingsValues valuesShown() const;
    MyTemperatureSensorSettingsValues valuesOfUi() const;

    // Fills day model slot with the profile of that id as heating or cooling
    // ranges; false, leaving the model, when no profile has the id.
    bool loadProfileIntoDay(int slot, int id, bool cooling);
    void openProfileWindow(int position);

    Ui::MyTemperatureSensorDialog* ui;
    MyVoiceAssistantIoConfigForm* m_voiceForm = nullptr;
    MyTempIoStatusWidget* m_statusWidget = nullptr;
    MyObxManager* m_project;
    MyTreatComPc* m_taskManager = nullptr;
    QBaseModule* m_module = nullptr;
    QTempIo* m_sensor;
    std::array<MyTemperatureSensorChartView*, SlotCount> m_chartViews{};
    std::array<MyTemperatureProfileModel*, SlotCount> m_dayModels{};
    // Per day, the heating and cooling profiles its ranges held after its
    // last load: what a chart fits its scale to.
    std::array<QPair<int, int>, SlotCount> m_fittedProfiles;
    MyTemperatureSensorProfileModel m_profileListModel;
    MyTemperatureSensorSettingsValues m_loaded;
    // The window was filled: without a task manager it never is, and then
    // nothing is saved.
    bool m_filled = false;
};
