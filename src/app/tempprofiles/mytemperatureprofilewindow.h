#pragma once

#include "gui/charts/mytemperatureprofilelistmanager.h"
#include "gui/charts/mytemperatureprofilemodel.h"
#include "gui/charts/mytemperatureprofilesaver.h"

#include <QDialog>
#include <QModelIndex>

class MyObxManager;
class MyTemperatureSeries;
class QAction;
class QActionGroup;
class QCloseEvent;

namespace Ui {
class MyTemperatureProfileWindow;
}

// The project's temperature profiles, one shown at a time: its name, its
// ranges on the chart and in the table. Save writes into the project at once;
// closing only asks about the changes not saved yet.
class MyTemperatureProfileWindow : public QDialog
{
    Q_OBJECT

public:
    MyTemperatureProfileWindow(MyObxManager* project, QWidget* parent = nullptr,
                               Qt::WindowFlags flags = Qt::WindowFlags());
    ~MyTemperatureProfileWindow() override;

    // Fills the window from the project, selecting the profile at position
    // (out of range: the first); called once, before exec.
    void load(const int& position);
    void load();

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void accept() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void cb_action_new_triggered(bool checked);
    void cb_action_save_triggered(bool checked);
    void cb_action_remove_triggered(bool checked);
    void cb_action_flush_chart_triggered(bool checked);
    void cb_action_t_scale_auto_triggered(bool checked);
    void cb_action_t_scale_0_30_triggered(bool checked);
    void cb_action_t_scale__20_80_triggered(bool checked);
    void cb_action_t_scale_0_100_triggered(bool checked);
    void cb_action_resolution_5_min(bool checked);
    void cb_action_resolution_15_min(bool checked);
    void cb_action_resolution_1_C(bool checked);
    void cb_action_resolution_5_C(bool checked);
    void cb_profile_action_group_triggered(QAction* entry);
    void cb_text_edit_profile_name_edited(const QString& text);
    void cb_model_series_added(MyTemperatureSeries* pSeries);
    void cb_model_series_removed();
    void cb_model_selected_series(int row);
    void cb_tableview_clicked(const QModelIndex& index);
    void cb_tableview_activated(const QModelIndex& index);

private:
    void prepareUiForTopMenu();
    void connectSlotsForTopMenu();
    void connectSlotsForTextfield(const MyObxManager& project);
    void prepareUiForChartView();
    void selectAxisScaleInUi();
    void forceAxisScaleInChartview();
    void selectHourResolutionInUi();
    void forceHourResolutionInChartview();
    void selectTemperatureResolutionInUi();
    void forceTemperatureResolutionInChartview();

    void fillMenuWithListOfProfiles();
    void flushActions();
    void appendProfileInMenu(const QString& name);
    void changeNameOfProfileInMenu(int position, const QString& name);
    void removeProfileFromMenu(int position);
    void enableUiBecauseProfileListIsNotEmpty();
    void disableUiBecauseNoProfiles();
    // Whether the caller may leave the selected profile (asks about unsaved
    // changes).
    bool handleProfileSavingOfSelectedProfile();
    // Whether Remove may go on (asks when a sensor uses the profile).
    bool handleProfileUsedInSensors();
    void dropChangesOfSelectedProfile();
    void showSelectedProfileAsSaved();

    Ui::MyTemperatureProfileWindow* ui;
    QActionGroup* m_profileGroup;
    QActionGroup* m_scaleGroup;
    QActionGroup* m_temperatureResolutionGroup;
    QActionGroup* m_hourResolutionGroup;
    MyTemperatureProfileModel m_model;
    MyTemperatureProfileListManager m_listManager;
    MyTemperatureProfileSaver m_saver;
};
