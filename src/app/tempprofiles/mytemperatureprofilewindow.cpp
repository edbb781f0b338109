/*
 * Edits the project's temperature profiles, one at a time, as a chart and a table over a shared
 * model. The list manager holds the profiles' names and the selection, while the saver tracks
 * unsaved changes and writes to the project. Edits in the model or the name field mark the profile
 * as changed and enable Save. Switching, creating, accepting and closing first go through
 * handleProfileSavingOfSelectedProfile, which can stop them. Menu entries, listed profiles and
 * project positions are matched by index, so their order must stay the same.
 */
#include "app/tempprofiles/mytemperatureprofilewindow.h"
#include "ui_mytemperatureprofilewindow.h"

#include "core/project/myobxmanager.h"
#include "gui/charts/mytemperaturechartview.h"
#include "gui/charts/mytemperatureseries.h"
#include "gui/charts/mytemperaturetableview.h"
#include "gui/widgets/myfieldbyteslimitvalidator.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenu>
#include <QTextCodec>

#include <initializer_list>
#include <utility>

namespace MyTemperatureProfileWindowLocal {

MyUserQuestion::Button askWarning(const QString& title, const QString& text, MyUserQuestion::Buttons buttons)
{
    return MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, title, text, buttons);
}

// Ticks the action offered for value; false when none is.
bool tickMatching(int value, std::initializer_list<std::pair<int, QAction*>> choices)
{
    // The first pair with an equal value wins.
    for (const auto& choice : choices) {
        if (choice.first == value) {
            // setChecked does not emit triggered, so ticking here does not run the menu callbacks.
            choice.second->setChecked(true);
            return true;
        }
    }
    return false;
}

} // namespace MyTemperatureProfileWindowLocal


// The project is dereferenced at once and must not be null. The list manager and the saver are
// both built on m_model, so the model has to be constructed before them.
MyTemperatureProfileWindow::MyTemperatureProfileWindow(MyObxManager* project, QWidget* parent,
                                                       Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::MyTemperatureProfileWindow)
    , m_profileGroup(new QActionGroup(this))
    , m_scaleGroup(new QActionGroup(this))
    , m_temperatureResolutionGroup(new QActionGroup(this))
    , m_hourResolutionGroup(new QActionGroup(this))
    , m_model(nullptr)
    , m_listManager(m_model, *project)
    , m_saver(m_model, *project)
{
    ui->setupUi(this);
    // The order matters: the widgets come from setupUi, and the chart is connected to the model
    // before the model is emptied.
    prepareUiForTopMenu();
    connectSlotsForTextfield(*project);
    prepareUiForChartView();
    m_model.removeAllSeries();
    // The filter answers clicks made while no profile is loaded; the casts give the list a single
    // element type.
    for (QWidget* guarded : {static_cast<QWidget*>(ui->editNewProfile), static_cast<QWidget*>(ui->chartView),
                             static_cast<QWidget*>(ui->tableView)})
        guarded->installEventFilter(this);
}

MyTemperatureProfileWindow::~MyTemperatureProfileWindow()
{
    // The views still point at the model, which goes before them.
    ui->tableView->setModel(nullptr);
    ui->chartView->setModel(nullptr);
    delete ui;
}

// Groups the actions so that one per group is ticked, then ticks what the chart reports as its
// current setting.
void MyTemperatureProfileWindow::prepareUiForTopMenu()
{
    connectSlotsForTopMenu();
    for (QAction* action : {ui->action0_30_C, ui->action_20_80_C, ui->action0_100_C, ui->actionAuto})
        m_scaleGroup->addAction(action);
    m_scaleGroup->setExclusive(true);
    selectAxisScaleInUi();
    for (QAction* action : {ui->action5_min, ui->action15_min})
        m_hourResolutionGroup->addAction(action);
    m_hourResolutionGroup->setExclusive(true);
    selectHourResolutionInUi();
    for (QAction* action : {ui->action1_C, ui->action5_C})
        m_temperatureResolutionGroup->addAction(action);
    m_temperatureResolutionGroup->setExclusive(true);
    selectTemperatureResolutionInUi();
    m_profileGroup->setExclusive(true);
    ui->menuProfile_2->setEnabled(true);
}

void MyTemperatureProfileWindow::connectSlotsForTopMenu()
{
    using W = MyTemperatureProfileWindow;
    // triggered comes from the user's choice and not from setChecked, so the window can tick
    // actions without starting these callbacks.
    connect(ui->actionNew, &QAction::triggered, this, &W::cb_action_new_triggered);
    connect(ui->actionSave, &QAction::triggered, this, &W::cb_action_save_triggered);
    connect(ui->actionRemove, &QAction::triggered, this, &W::cb_action_remove_triggered);
    connect(ui->actionFlush_chart, &QAction::triggered, this, &W::cb_action_flush_chart_triggered);
    connect(ui->actionAuto, &QAction::triggered, this, &W::cb_action_t_scale_auto_triggered);
    connect(ui->action0_30_C, &QAction::triggered, this, &W::cb_action_t_scale_0_30_triggered);
    connect(ui->action_20_80_C, &QAction::triggered, this, &W::cb_action_t_scale__20_80_triggered);
    connect(ui->action0_100_C, &QAction::triggered, this, &W::cb_action_t_scale_0_100_triggered);
    connect(ui->action5_min, &QAction::triggered, this, &W::cb_action_resolution_5_min);
    connect(ui->action15_min, &QAction::triggered, this, &W::cb_action_resolution_15_min);
    connect(ui->action1_C, &QAction::triggered, this, &W::cb_action_resolution_1_C);
    connect(ui->action5_C, &QAction::triggered, this, &W::cb_action_resolution_5_C);
    // One connection on the group serves the profile entries too, though they are added and
    // deleted later.
    connect(m_profileGroup, &QActionGroup::triggered, this, &W::cb_profile_action_group_triggered);
}

void MyTemperatureProfileWindow::connectSlotsForTextfield(const MyObxManager& project)
{
    // The name field takes what the project file keeps of a name.
    ui->editNewProfile->setValidator(new MyFieldBytesLimitValidator(
        MyTempProfileItem::MaxNameBytes,
        QTextCodec::codecForName(project.getParamGlobalConst().getCharset().toLatin1()), ui->editNewProfile));
    // textEdited is sent for typing but not for setText. With textChanged, merely showing another
    // profile's name would mark it as modified.
    connect(ui->editNewProfile, &QLineEdit::textEdited, this,
            &MyTemperatureProfileWindow::cb_text_edit_profile_name_edited);
}

void MyTemperatureProfileWindow::prepareUiForChartView()
{
    // Both views share this one model, so a change made in the chart also shows in the table. The
    // callbacks below keep the Save state and the selection in step with it.
    m_model.setChartView(ui->chartView);
    ui->chartView->setModel(&m_model);
    ui->tableView->setModel(&m_model);
    using W = MyTemperatureProfileWindow;
    connect(&m_model, &MyTemperatureProfileModel::seriesAdded, this, &W::cb_model_series_added);
    connect(&m_model, &MyTemperatureProfileModel::seriesRemoved, this, &W::cb_model_series_removed);
    connect(&m_model, &MyTemperatureProfileModel::selectedSeries, this, &W::cb_model_selected_series);
    connect(ui->tableView, &QAbstractItemView::clicked, this, &W::cb_tableview_clicked);
    connect(ui->tableView, &QAbstractItemView::activated, this, &W::cb_tableview_activated);
}

// Takes the tick from the chart's own scale and falls back to the automatic one when the menu
// offers no match.
void MyTemperatureProfileWindow::selectAxisScaleInUi()
{
    if (!MyTemperatureProfileWindowLocal::tickMatching(ui->chartView->getAxisScale(),
                                                       {{AxisScaleAuto, ui->actionAuto},
                                                        {AxisScale0To30, ui->action0_30_C},
                                                        {AxisScaleMinus20To80, ui->action_20_80_C},
                                                        {AxisScale0To100, ui->action0_100_C}}))
        forceAxisScaleInChartview();
}

void MyTemperatureProfileWindow::forceAxisScaleInChartview()
{
    // The tick alone would leave the chart as it was, because setChecked does not run the
    // callback; both are set.
    ui->chartView->setAxisScale(AxisScaleAuto);
    ui->actionAuto->setChecked(true);
}

// If the chart reports 10, for instance, neither action matches, so the chart is set to 5 and that
// action is ticked.
void MyTemperatureProfileWindow::selectHourResolutionInUi()
{
    if (!MyTemperatureProfileWindowLocal::tickMatching(ui->chartView->getHourResolution(),
                                                       {{5, ui->action5_min}, {15, ui->action15_min}}))
        forceHourResolutionInChartview();
}

void MyTemperatureProfileWindow::forceHourResolutionInChartview()
{
    ui->chartView->changeResolutionHour(5);
    ui->action5_min->setChecked(true);
}

// Works like the hour step: a value other than 1 or 5 is replaced by 1 in both the chart and the
// menu.
void MyTemperatureProfileWindow::selectTemperatureResolutionInUi()
{
    if (!MyTemperatureProfileWindowLocal::tickMatching(ui->chartView->getTemperatureResolution(),
                                                       {{1, ui->action1_C}, {5, ui->action5_C}}))
        forceTemperatureResolutionInChartview();
}

void MyTemperatureProfileWindow::forceTemperatureResolutionInChartview()
{
    ui->chartView->changeResolutionTemperature(1);
    ui->action1_C->setChecked(true);
}

void MyTemperatureProfileWindow::load(const int& position)
{
    // The sensor window passes -1 when its row shows no profile. Listing
    // nothing then would leave a later new profile at position 0 of the list
    // while the project holds it behind its own profiles, so Save would
    // overwrite another profile: the project's profiles are listed and the
    // first is shown.
    if (m_listManager.load(position == -1 ? 0 : position)) {
        // Comes after the list manager's load, because a series added to the model on the way
        // would mark the profile as changed.
        m_saver.willNotNeedSaving();
        m_saver.rememberLoadedSlots(m_listManager.getIndexOfSelectedProfile());
        fillMenuWithListOfProfiles();
        // Runs after the saver's calls, since it takes the state of Save from the saver.
        enableUiBecauseProfileListIsNotEmpty();
    } else {
        // With no profile to show there is nothing to save, whatever the model reported during the
        // load.
        m_saver.willNotNeedSaving();
        disableUiBecauseNoProfiles();
    }
}

void MyTemperatureProfileWindow::load()
{
    load(0);
}

void MyTemperatureProfileWindow::flushActions()
{
    // actions() returns a copy of the list, so entries can be removed from the group inside the
    // loop.
    for (QAction* entry : m_profileGroup->actions()) {
        m_profileGroup->removeAction(entry);
        // The entries are children of the window, not of the menu, so clearing the menu would not
        // delete them.
        delete entry;
    }
    ui->menuOther_profiles->clear();
}

void MyTemperatureProfileWindow::fillMenuWithListOfProfiles()
{
    flushActions();
    for (const QString& name : m_listManager.getProfiles())
        appendProfileInMenu(name);
}

// Entries go to the end of both the group and the menu. The index in the group serves as the
// profile's position, so profiles must be appended in list order.
void MyTemperatureProfileWindow::appendProfileInMenu(const QString& name)
{
    auto* entry = new QAction(name, this);
    m_profileGroup->addAction(entry);
    ui->menuOther_profiles->addAction(entry);
}

void MyTemperatureProfileWindow::changeNameOfProfileInMenu(int position, const QString& name)
{
    // value() gives null for a position outside the list, so a profile without a menu entry is
    // passed over.
    if (QAction* entry = m_profileGroup->actions().value(position))
        entry->setText(name);
}

void MyTemperatureProfileWindow::removeProfileFromMenu(int position)
{
    QAction* entry = m_profileGroup->actions().value(position);
    if (!entry)
        return;
    // Later entries move up by one: after removing position 1 of three, the entry at 2 is found at
    // 1. The profile list has to lose the same position.
    m_profileGroup->removeAction(entry);
    ui->menuOther_profiles->removeAction(entry);
    delete entry;
}

void MyTemperatureProfileWindow::enableUiBecauseProfileListIsNotEmpty()
{
    // The saver must already hold the right state when this runs: Save is on for unsaved changes
    // and off otherwise.
    ui->actionSave->setEnabled(!m_saver.isSelectedProfileSaved());
    ui->actionRemove->setEnabled(true);
    ui->menuParameters->setEnabled(true);
    ui->editNewProfile->setEnabled(true);
    ui->chartView->setEnabled(true);
    ui->tableView->setEnabled(true);
    // setText does not emit textEdited, so filling in the name does not count as an edit.
    ui->editNewProfile->setText(m_listManager.getNameOfSelectedProfile());
    ui->menuOther_profiles->setEnabled(true);
}

// Also empties the name field and the list of profiles, so nothing of a removed profile stays on
// screen.
void MyTemperatureProfileWindow::disableUiBecauseNoProfiles()
{
    ui->actionSave->setEnabled(false);
    ui->actionRemove->setEnabled(false);
    ui->menuParameters->setEnabled(false);
    ui->editNewProfile->setEnabled(false);
    ui->editNewProfile->clear();
    ui->chartView->setEnabled(false);
    ui->tableView->setEnabled(false);
    flushActions();
    ui->menuOther_profiles->setEnabled(false);
}

bool MyTemperatureProfileWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool guarded = watched == ui->editNewProfile || watched == ui->chartView || watched == ui->tableView;
    // Stops a mouse press on a guarded widget while the list is empty and shows a hint instead.
    // Returning true keeps the press from the widget; other events take the normal way.
    if (guarded && event->type() == QEvent::MouseButtonPress && !m_listManager.hasProfiles()) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("No loaded profile"),
                                         tr("Please insert a profile in 'Profile' menu before trying to edit it."),
                                         MyUserQuestion::Ok);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Undoes unsaved work in one of two ways: a profile the project does not hold yet leaves the list
// altogether, while a stored one gets its former name back.
void MyTemperatureProfileWindow::dropChangesOfSelectedProfile()
{
    if (m_saver.willProfileBeNewInObx()) {
        // The unsaved new profile is always the last entry and has no menu entry.
        m_listManager.removeSelectedProfile();
        m_saver.willNotBeNewInObx();
    } else {
        m_listManager.restoreNameOfSelectedProfile();
    }
    // Comes last because removing a profile can empty the chart, which reports a change.
    m_saver.willNotNeedSaving();
}

// Returns true when the caller may go on: nothing was unsaved, or the user chose Yes or No. False
// means the caller must stop and leave everything as it is.
bool MyTemperatureProfileWindow::handleProfileSavingOfSelectedProfile()
{
    if (m_saver.isSelectedProfileSaved())
        return true;
    switch (MyTemperatureProfileWindowLocal::askWarning(
        tr("Warning"), tr("Do you want to save profile modifications ?"),
        MyUserQuestion::Yes | MyUserQuestion::No | MyUserQuestion::Cancel)) {
    case MyUserQuestion::Yes:
        // Saves through the same slot as the menu, so the menu entries and actions are updated
        // too. It runs before the caller selects another profile.
        cb_action_save_triggered(false);
        return true;
    case MyUserQuestion::No:
        dropChangesOfSelectedProfile();
        return true;
    // Covers Cancel and any answer other than Yes or No.
    default:
        return false;
    }
}

// Call this after the selection has changed: it clears the unsaved mark that filling the chart may
// have set, then takes the slots and the name from the newly selected profile.
void MyTemperatureProfileWindow::showSelectedProfileAsSaved()
{
    m_saver.willNotNeedSaving();
    m_saver.rememberLoadedSlots(m_listManager.getIndexOfSelectedProfile());
    ui->editNewProfile->setText(m_listManager.getNameOfSelectedProfile());
    ui->actionSave->setEnabled(false);
}

void MyTemperatureProfileWindow::cb_action_new_triggered(bool)
{
    // Unsaved work on the current profile is settled first, as the new profile takes over the
    // selection.
    if (!handleProfileSavingOfSelectedProfile())
        return;
    m_listManager.createNewProfile();
    // Both marks must be set before the UI is enabled, or Save would stay off for the new profile.
    m_saver.willBeNewInObx();
    m_saver.willNeedSaving();
    enableUiBecauseProfileListIsNotEmpty();
    // Corrects the enabling just done: a count of 1 is the new profile itself, so there is nothing
    // to switch to; from 2 on there is.
    ui->menuOther_profiles->setEnabled(m_listManager.getNumberOfProfiles() > 1);
    // Remove stays off until the profile has been saved, and clearing the chart stays off until a
    // first series is added.
    ui->actionRemove->setEnabled(false);
    ui->actionFlush_chart->setEnabled(false);
}

void MyTemperatureProfileWindow::cb_action_save_triggered(bool)
{
    // Name and position are read before anything is written, so the project and the menu get the
    // same ones.
    const QString name = m_listManager.getNameOfSelectedProfile();
    const int position = m_listManager.getIndexOfSelectedProfile();
    if (m_saver.willProfileBeNewInObx()) {
        // A new profile has no menu entry until now. It is the last in the list, so appending puts
        // the entry at its position.
        appendProfileInMenu(name);
        m_saver.saveNewProfileInObx(name);
    } else {
        m_saver.saveProfileAlreadyInObx(name, position);
    }
    // Needed for a stored profile that was renamed; for a new one it sets the same text again.
    changeNameOfProfileInMenu(position, name);
    ui->actionSave->setEnabled(false);
    ui->actionRemove->setEnabled(true);
    ui->menuOther_profiles->setEnabled(true);
}

void MyTemperatureProfileWindow::cb_profile_action_group_triggered(QAction* entry)
{
    const int position = m_profileGroup->actions().indexOf(entry);
    // An entry that is not in the group gives -1. Choosing the profile already shown does nothing,
    // so its unsaved edits stay.
    if (position < 0 || position == m_listManager.getIndexOfSelectedProfile())
        return;
    // Asked before select, because saving or dropping works on the selected profile. Dropping a
    // new profile does not shift the chosen position, since it sits behind the profiles that have
    // entries.
    if (!handleProfileSavingOfSelectedProfile())
        return;
    m_listManager.select(position);
    showSelectedProfileAsSaved();
    ui->actionRemove->setEnabled(true);
}

// Returns true when removal may go on: no sensor uses the profile, or the user agreed and it was
// taken out of the sensors. This runs while the profile's index is still valid.
bool MyTemperatureProfileWindow::handleProfileUsedInSensors()
{
    if (!m_listManager.isSelectedProfileUsedByOneSensor())
        return true;
    const MyUserQuestion::Button answer = MyTemperatureProfileWindowLocal::askWarning(
        tr("Warning"),
        tr("This profile is currently used by at least one temperature sensor. If you click 'Yes', this profile "
           "will be removed everywhere."),
        MyUserQuestion::Yes | MyUserQuestion::No);
    if (answer != MyUserQuestion::Yes)
        return false;
    m_saver.removeProfileFromAllTemperatureSensors(m_listManager.getIndexOfSelectedProfile());
    return true;
}

void MyTemperatureProfileWindow::cb_action_remove_triggered(bool)
{
    if (!m_listManager.hasProfiles() || !handleProfileUsedInSensors())
        return;
    // Kept in a variable because removing the selected profile changes the selection, while the
    // project and the menu must drop the same position.
    const int position = m_listManager.getIndexOfSelectedProfile();
    m_saver.removeProfileFromObx(position);
    m_listManager.removeSelectedProfile();
    removeProfileFromMenu(position);
    if (!m_listManager.hasProfiles()) {
        // Emptying the chart reported a change; nothing is left to save.
        m_saver.willNotNeedSaving();
        disableUiBecauseNoProfiles();
        return;
    }
    // Another profile is selected now. It has no edits, but changing the chart may have marked it
    // as modified.
    showSelectedProfileAsSaved();
}

void MyTemperatureProfileWindow::cb_action_flush_chart_triggered(bool)
{
    if (MyTemperatureProfileWindowLocal::askWarning(tr("Flush chart"),
                                                    tr("Do you want to remove everything from the chart?"),
                                                    MyUserQuestion::Yes | MyUserQuestion::No)
        != MyUserQuestion::Yes)
        return;
    // Empties the chart only; the project keeps the stored profile until Save, and the mark below
    // makes the window ask before leaving it.
    m_model.removeAllSeries();
    ui->actionSave->setEnabled(true);
    ui->actionFlush_chart->setEnabled(!m_model.isEmpty());
    ui->chartView->resizeAxisYForEmptyChart();
    m_saver.willNeedSaving();
}

// The scale and step callbacks change how the chart is set up and do not mark the profile as
// unsaved.
void MyTemperatureProfileWindow::cb_action_t_scale_auto_triggered(bool)
{
    ui->chartView->setAxisScale(AxisScaleAuto);
}

void MyTemperatureProfileWindow::cb_action_t_scale_0_30_triggered(bool)
{
    ui->chartView->setAxisScale(AxisScale0To30);
}

void MyTemperatureProfileWindow::cb_action_t_scale__20_80_triggered(bool)
{
    ui->chartView->setAxisScale(AxisScaleMinus20To80);
}

void MyTemperatureProfileWindow::cb_action_t_scale_0_100_triggered(bool)
{
    ui->chartView->setAxisScale(AxisScale0To100);
}

// Passes the same 5 that selectHourResolutionInUi matches, so the menu and the chart agree.
void MyTemperatureProfileWindow::cb_action_resolution_5_min(bool)
{
    ui->chartView->changeResolutionHour(5);
}

void MyTemperatureProfileWindow::cb_action_resolution_15_min(bool)
{
    ui->chartView->changeResolutionHour(15);
}

void MyTemperatureProfileWindow::cb_action_resolution_1_C(bool)
{
    ui->chartView->changeResolutionTemperature(1);
}

void MyTemperatureProfileWindow::cb_action_resolution_5_C(bool)
{
    ui->chartView->changeResolutionTemperature(5);
}

void MyTemperatureProfileWindow::cb_text_edit_profile_name_edited(const QString& text)
{
    // Without a profile there is no selected name to change.
    if (!m_listManager.hasProfiles())
        return;
    // The new name goes to the list manager first. The project and the menu entry get it on Save,
    // and dropping the changes restores the former one.
    m_listManager.renameSelectedProfile(text);
    m_saver.willNeedSaving();
    ui->actionSave->setEnabled(true);
}

void MyTemperatureProfileWindow::cb_model_series_added(MyTemperatureSeries*)
{
    m_saver.willNeedSaving();
    ui->actionSave->setEnabled(true);
    ui->actionFlush_chart->setEnabled(true);
    // A fixed scale chosen by the user is kept; only the automatic one follows the new series.
    if (ui->chartView->getAxisScale() == AxisScaleAuto)
        ui->chartView->autoResizeAxes();
}

void MyTemperatureProfileWindow::cb_model_series_removed()
{
    m_saver.willNeedSaving();
    ui->actionSave->setEnabled(true);
    // Removing the last series turns the clear action off; adding one turns it on again.
    ui->actionFlush_chart->setEnabled(!m_model.isEmpty());
}

void MyTemperatureProfileWindow::cb_model_selected_series(int row)
{
    // Carries a selection made in the model over to the table. selectRow does not emit clicked or
    // activated, so this does not call back into the model.
    ui->tableView->selectRow(row);
}

void MyTemperatureProfileWindow::cb_tableview_clicked(const QModelIndex& index)
{
    // The table's row number serves as the series index in the model, so the two orders must
    // match.
    m_model.select(index.row());
}

// Does the same for rows activated in other ways, such as with the Enter key.
void MyTemperatureProfileWindow::cb_tableview_activated(const QModelIndex& index)
{
    m_model.select(index.row());
}

void MyTemperatureProfileWindow::accept()
{
    // Yes saves, No accepts without saving, Cancel keeps the window open.
    if (handleProfileSavingOfSelectedProfile())
        QDialog::accept();
}

void MyTemperatureProfileWindow::closeEvent(QCloseEvent* event)
{
    if (!handleProfileSavingOfSelectedProfile()) {
        // Cancel was chosen: ignoring the event keeps the window open with its edits.
        event->ignore();
        return;
    }
    // Reached once the changes are saved or dropped, or when there were none.
    QDialog::closeEvent(event);
}
