/*
 * Edits one sensor's week in working copies, a profile model per day slot, and writes them into
 * the sensor and the project when the user accepts or answers Yes on closing. The constructor
 * fills the widgets, makes and loads the models, connects the signals and then sets m_filled, on
 * which saving and the closing question depend. Charts come later than models: getChartView builds
 * one when its day is first needed and replays that day's profiles into it, so loads and erases
 * work on a day without a chart. Connection and identity changes take a separate path, through
 * showLiveness to the status widget.
 */
#include "app/tempprofiles/mytemperaturesensorwindow.h"
#include "ui_mytemperaturesensorwindow.h"

#include "app/tempprofiles/mytemperatureprofilecopydialog.h"
#include "app/tempprofiles/mytemperatureprofilewindow.h"
#include "app/tempprofiles/mytemperatureslavedialog.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mymasterliveness.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/qtempio.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myparamglobal.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/charts/mytemperatureaxisx.h"
#include "gui/charts/mytemperatureaxisy.h"
#include "gui/charts/mytemperaturechart.h"
#include "gui/charts/mytemperatureprofilemodel.h"
#include "gui/charts/mytemperaturesensorchartmenu.h"
#include "gui/charts/mytemperaturesensorchartview.h"
#include "gui/charts/mytemperatureweekmanager.h"
#include "gui/status/mytempiostatuswidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QMenu>
#include <QMetaObject>
#include <QTabBar>

namespace TemperatureSensorWindowPrivate {

// A plain cast with no range check: the caller must pass a slot from 0 to SlotCount - 1, as the
// loops over the week do.
MyZvEnum::OneWeekOfProfile slotOf(int slot)
{
    return static_cast<MyZvEnum::OneWeekOfProfile>(slot);
}

} // namespace TemperatureSensorWindowPrivate

using namespace TemperatureSensorWindowPrivate;

// Either fills the window completely or refuses it. After a refusal the day models, the status
// widget and m_taskManager stay null and m_filled stays false, which the other methods test before
// they use them.
MyTemperatureSensorWindow::MyTemperatureSensorWindow(MyObxManager* project, MyTreatComPc* taskManager,
                                                     QTempIo* sensor, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MyTemperatureSensorDialog)
    , m_project(project)
    , m_module(sensor ? sensor->getModule() : nullptr)
    , m_sensor(sensor)
    , m_profileListModel(project, this)
{
    // Done before the arguments are tested, because a refused window needs its widgets too: the
    // destructor reaches into ui->listViewProfile.
    ui->setupUi(this);
    ui->listViewProfile->setObxManager(m_project);
    ui->listViewProfile->setWindow(this);
    if (m_sensor)
        setWindowTitle(tr("Settings of %1").arg(m_sensor->getIoName()));

    if (!taskManager || !m_project || !m_sensor || !m_module) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("Please open a communication port."), MyUserQuestion::Ok);
        // Queued, so that the close runs from the event loop once the constructor has returned and
        // the caller has had the chance to show the dialog. With m_filled still false, closeEvent
        // then asks nothing.
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    m_taskManager = taskManager;
    m_statusWidget = new MyTempIoStatusWidget(this, m_sensor, false, false);
    ui->scrollAreaStatus->setWidget(m_statusWidget);
    // Sets the state as it is now; later changes come through the connections made in
    // connectSlots.
    enableStatus(MyMasterLiveness::isLive(m_taskManager));

    createRegulModeCheckBoxes();
    fillUiFieldsForModuleInfos();
    fillUiFieldsForTabSettings();
    fillUiFieldsForTabSetpointAdjustment();
    fillUiFieldsForTabDispModeTemp();
    fillUiFieldsForTabDisModeRegul();
    fillListOfSlaves();
    // Creates the day models, so it has to precede validateProfileAssignment, which skips days
    // without a model, and importListOfProfilesInTable, which hands the model of slot 0 to the
    // list.
    loadChartViewInTabs();
    validateProfileAssignment();
    loadImagesToDropProfiles();
    importListOfProfilesInTable();
    // Last, so that filling the widgets above does not set off the slots connected here. m_filled
    // follows it, because from then on a new chart connects its own menu.
    connectSlots();
    m_filled = true;
}

MyTemperatureSensorWindow::~MyTemperatureSensorWindow()
{
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    // The views still point at the models, which go before them.
    ui->listViewProfile->setModel(nullptr);
    // The models were made without a parent, so they are deleted here, each after its view has let
    // go of it. In a refused window both arrays hold null and the loop does nothing.
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (m_chartViews[size_t(slot)])
            m_chartViews[size_t(slot)]->setModel(nullptr);
        delete m_dayModels[size_t(slot)];
    }
    delete ui;
}

// May build the chart, hence not const. Returns null when no tab is current, as the index is then
// -1.
MyTemperatureSensorChartView* MyTemperatureSensorWindow::getSelectedChartView()
{
    return getChartView(ui->tabViewDays->currentIndex());
}

MyTemperatureProfileModel* MyTemperatureSensorWindow::getModelOfSelectedChartView() const
{
    return getDayModel(ui->tabViewDays->currentIndex());
}

// The bounds check lets callers pass a tab index straight in: -1, or anything from SlotCount up,
// gives null, as does a slot whose model was never made.
MyTemperatureProfileModel* MyTemperatureSensorWindow::getDayModel(int slot) const
{
    return slot >= 0 && slot < SlotCount ? m_dayModels[size_t(slot)] : nullptr;
}

// Builds the chart on the first request and returns the same one afterwards. The model must exist
// already, since the new view is attached to it; without one the answer is null and nothing is
// built.
MyTemperatureSensorChartView* MyTemperatureSensorWindow::getChartView(int slot)
{
    if (slot < 0 || slot >= SlotCount || !m_dayModels[size_t(slot)])
        return nullptr;
    if (!m_chartViews[size_t(slot)])
        makeChartViewForThisDay(slot);
    return m_chartViews[size_t(slot)];
}

MyParamGlobal* MyTemperatureSensorWindow::getParamGlobal()
{
    return m_project ? &m_project->getParamGlobal() : nullptr;
}

// ---- The week ----

void MyTemperatureSensorWindow::makeDayModels()
{
    // -1 stands for no profile, in line with validateProfileAssignment, which takes an id below 0
    // as missing. Until its first successful load a day therefore has nothing to fit a scale to.
    m_fittedProfiles.fill(qMakePair(-1, -1));
    for (int slot = 0; slot < SlotCount; ++slot) {
        auto* model = new MyTemperatureProfileModel(nullptr);
        m_dayModels[size_t(slot)] = model;
        // Connected for each slot, so the tab marks are renewed whichever day changes, with or
        // without a chart.
        connect(model, &MyTemperatureProfileModel::profileChanged, this,
                &MyTemperatureSensorWindow::cb_model_profileChanged);
    }
}

// Expects a valid slot with a model and no chart yet, which getChartView has checked. It empties
// the model and fills it again, so that the ranges also get drawn in the new chart.
void MyTemperatureSensorWindow::makeChartViewForThisDay(int day)
{
    QWidget* page = ui->tabViewDays->widget(day);
    MyTemperatureProfileModel* model = m_dayModels[size_t(day)];
    // Built inside its page, whose layout takes it below.
    auto* view = new MyTemperatureSensorChartView(page);
    m_chartViews[size_t(day)] = view;
    MyTemperatureChart* chart = view->getTemperatureChart();
    // One tick every two hours; 0 to 100 °C in steps of 20.
    chart->getTemperatureAxisX()->setTitleText(QString());
    // Ticks count both ends: 13 ticks leave 12 gaps of two hours for the 24 hours, and the 6 ticks
    // below leave 5 gaps of 20 degrees.
    chart->getTemperatureAxisX()->setTickCount(13);
    chart->getTemperatureAxisY()->setTitleText(QString());
    chart->getTemperatureAxisY()->setRange(0, 100);
    chart->getTemperatureAxisY()->setTickCount(6);
    view->setModel(model);
    model->setChartView(view);
    if (page)
        page->layout()->addWidget(view);
    // At once when its page is already on display.
    view->show();
    // The day's ranges, filled before the chart was, drawn in it. The chart
    // takes first the scale it would have had, built at once: fitted to the
    // profiles the day last loaded (an erase keeps the scale).
    const QPair<int, int> shown(model->getHeatingProfile(), model->getCoolingProfile());
    // Both pairs are copies, taken before the model is emptied. A reference would not do here, as
    // loadProfileIntoDay overwrites this entry while the chart is being filled.
    const QPair<int, int> fitted = m_fittedProfiles[size_t(day)];
    model->removeAllSeries();
    // Example: a day was loaded with heating 4 and cooling 7, then emptied by erase-all before its
    // tab was opened. Fitted is (4, 7) and shown is (-1, -1), so 4 and 7 are loaded to set the
    // scale and removed again, and the chart ends up empty. When the pairs are equal, the load
    // below sets the scale by itself.
    if (fitted != shown) {
        loadProfileIntoDay(day, fitted.first, false);
        loadProfileIntoDay(day, fitted.second, true);
        model->removeHeatingSeries();
        model->removeCoolingSeries();
    }
    loadProfileIntoDay(day, shown.first, false);
    loadProfileIntoDay(day, shown.second, true);
    // Charts built while the window is still being filled get their menu connected by
    // connectSlots. Connecting them here as well would run each menu action twice, opening the
    // copy dialog a second time for one click.
    if (MyTemperatureSensorChartMenu* menu = m_filled ? view->getMenu() : nullptr)
        connectChartMenu(*menu);
}

void MyTemperatureSensorWindow::connectChartMenu(MyTemperatureSensorChartMenu& menu)
{
    connect(menu.getActionEraseHeating(), &QAction::triggered, this,
            &MyTemperatureSensorWindow::cb_action_triggered_erase_heating);
    connect(menu.getActionEraseCooling(), &QAction::triggered, this,
            &MyTemperatureSensorWindow::cb_action_triggered_erase_cooling);
    connect(menu.getActionEraseAll(), &QAction::triggered, this,
            &MyTemperatureSensorWindow::cb_action_triggered_erase_all);
    connect(menu.getActionCopy(), &QAction::triggered, this, &MyTemperatureSensorWindow::cb_action_triggered_copy);
}

// Replaces one half of the day, heating or cooling. The tests come before any change, so an
// unknown id leaves both the model and its entry in m_fittedProfiles as they were.
bool MyTemperatureSensorWindow::loadProfileIntoDay(int slot, int id, bool cooling)
{
    MyTemperatureProfileModel* model = getDayModel(slot);
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    if (!model || !m_project || !m_project->getGlobalData().getProfile(profile, id) || !profile)
        return false;
    if (cooling)
        MyTemperatureProfileModel::fillModelWithCoolingSeries(*model, profile);
    else
        MyTemperatureProfileModel::fillModelWithHeatingSeries(*model, profile);
    // Both ids are read back from the model, not just the one loaded. On an empty day, loading
    // heating 4 and then cooling 7 records (4, -1) first and (4, 7) after.
    m_fittedProfiles[size_t(slot)] = qMakePair(model->getHeatingProfile(), model->getCoolingProfile());
    return true;
}

void MyTemperatureSensorWindow::loadChartViewInTabs()
{
    // Must come first: getChartView returns null for a slot without a model, and the current day
    // would then open with no chart.
    makeDayModels();
    // Each day's chart is built when its tab is first shown.
    getChartView(ui->tabViewDays->currentIndex());
    // Loads all the slots, not just the one on display, because validation and saving read the
    // models of days whose tab was never opened.
    for (int slot = 0; slot < SlotCount; ++slot) {
        loadProfileIntoDay(slot, m_sensor->getHeatingProfileId(slotOf(slot)), false);
        loadProfileIntoDay(slot, m_sensor->getCoolingProfileId(slotOf(slot)), true);
    }
}

// Brings in ranges edited in the profiles window while keeping the assignments of this window,
// including those not saved yet. The ids come from the models, not from the sensor, which would
// bring back the last saved week.
void MyTemperatureSensorWindow::reloadAllChartViewsInTabs()
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        MyTemperatureProfileModel* model = getDayModel(slot);
        if (!model)
            continue;
        // Read before removeAllSeries empties the model. If a profile has since been removed from
        // the project, its load fails and that half of the day stays empty.
        const int heating = model->getHeatingProfile();
        const int cooling = model->getCoolingProfile();
        model->removeAllSeries();
        loadProfileIntoDay(slot, heating, false);
        loadProfileIntoDay(slot, cooling, true);
    }
}

// Judges the day models, so unsaved changes count. A sensor without regulation links needs no
// profile and passes at once, leaving the tabs untouched.
bool MyTemperatureSensorWindow::validateProfileAssignment()
{
    if (!m_sensor || m_sensor->getRegulationLinkCount() == 0)
        return true;
    const bool heating = m_sensor->hasHeatingRegulationLink();
    const bool cooling = m_sensor->hasCoolingRegulationLink();
    QTabBar* bar = ui->tabViewDays->tabBar();
    bool valid = true;
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Clears the old mark first, so that a day which has since received its profile loses it.
        // An invalid QColor gives the tab text its default colour again.
        bar->setTabToolTip(slot, QString());
        bar->setTabTextColor(slot, QColor());
        const MyTemperatureProfileModel* model = getDayModel(slot);
        if (!model)
            continue;
        QString missing;
        // A day shows one message, heating first. With both links present, heating -1 and cooling
        // -1 report the heating profile; once that is set, the cooling message takes its place.
        if (heating && model->getHeatingProfile() < 0)
            missing = tr("A heating profile is required !");
        else if (cooling && model->getCoolingProfile() < 0)
            missing = tr("A cooling profile is required !");
        if (missing.isEmpty())
            continue;
        bar->setTabToolTip(slot, missing);
        bar->setTabTextColor(slot, Qt::red);
        valid = false;
    }
    return valid;
}

void MyTemperatureSensorWindow::loadImagesToDropProfiles()
{
    ui->imgCooling->setFrameType(MyTemperatureSensorFrame::FrameTypeCooling);
    ui->imgHeating->setFrameType(MyTemperatureSensorFrame::FrameTypeHeating);
    for (MyTemperatureSensorFrame* frame : {ui->imgCooling, ui->imgHeating}) {
        frame->setAutoFillBackground(false);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
    }
}

// The list starts with the model of slot 0; cb_tabview_days_current_changed passes it another one
// at each change of tab.
void MyTemperatureSensorWindow::importListOfProfilesInTable()
{
    m_profileListModel.setTemperatureTableModel(getDayModel(0));
    ui->listViewProfile->setModel(&m_profileListModel);
}

void MyTemperatureSensorWindow::refreshTheListOfProfiles()
{
    // Emitted on the model's behalf, to make the attached views read their rows again without
    // loading the list of profiles anew.
    emit m_profileListModel.layoutChanged();
}

void MyTemperatureSensorWindow::cb_tabview_days_current_changed(int index)
{
    // Called for its side effect: it builds the chart of a day opened for the first time. The
    // returned view is not needed.
    getChartView(index);
    MyTemperatureSensorProfileModel* list = ui->listViewProfile->getModelForListOfProfiles();
    if (!list)
        return;
    list->setTemperatureTableModel(getDayModel(index));
    emit list->layoutChanged();
}

void MyTemperatureSensorWindow::cb_model_profileChanged()
{
    validateProfileAssignment();
}

// Goes through the models rather than the charts, so days never opened are emptied too. The sensor
// keeps its assignments until the window is saved.
void MyTemperatureSensorWindow::removeProfilesInAllTheWeek()
{
    for (MyTemperatureProfileModel* model : m_dayModels) {
        if (!model)
            continue;
        model->removeHeatingSeries();
        model->removeCoolingSeries();
    }
}

void MyTemperatureSensorWindow::eraseOneProfileOfTheDay(bool cooling)
{
    MyTemperatureProfileModel* model = getModelOfSelectedChartView();
    if (!model)
        return;
    if (cooling)
        model->removeCoolingSeries();
    else
        model->removeHeatingSeries();
    // Fits the axes to what is left on the day. Erase-all has no such step, so there the scale
    // stays.
    if (MyTemperatureSensorChartView* view = getSelectedChartView())
        view->resizeAxesFollowingHeatingAndCoolingProfile();
    refreshTheListOfProfiles();
}

void MyTemperatureSensorWindow::cb_action_triggered_erase_heating()
{
    eraseOneProfileOfTheDay(false);
}

void MyTemperatureSensorWindow::cb_action_triggered_erase_cooling()
{
    eraseOneProfileOfTheDay(true);
}

void MyTemperatureSensorWindow::cb_action_triggered_erase_all()
{
    removeProfilesInAllTheWeek();
    refreshTheListOfProfiles();
}

void MyTemperatureSensorWindow::cb_action_triggered_copy()
{
    const MyTemperatureProfileModel* model = getModelOfSelectedChartView();
    // Also covers a refused window, which has no models: past this test m_project and m_sensor are
    // known to be set, and both are dereferenced below.
    if (!model)
        return;
    const int cooling = model->getCoolingProfile();
    const int heating = model->getHeatingProfile();
    const int day = ui->tabViewDays->currentIndex();
    // The dialog receives the ids on display, which may differ from those saved in the sensor.
    // Mind the order of the arguments: heating, then cooling.
    MyTemperatureProfileCopyDialog dialog(*m_project, *m_sensor, slotOf(day), heating, cooling, this,
                                          Qt::WindowFlags());
    dialog.setObjectName(QStringLiteral("MyTemperatureProfileCopyDialog"));
    // Connected before exec, since the dialog emits these while it runs and is destroyed at the
    // end of this method.
    connect(&dialog, &MyTemperatureProfileCopyDialog::newHeatingProfileLoadedInCurrentSensor, this,
            &MyTemperatureSensorWindow::cb_copy_dialog_new_heating_profile_loaded_in_current_sensor);
    connect(&dialog, &MyTemperatureProfileCopyDialog::newCoolingProfileLoadedInCurrentSensor, this,
            &MyTemperatureSensorWindow::cb_copy_dialog_new_cooling_profile_loaded_in_current_sensor);
    MyMessageBoxQuestion::current().exec(&dialog);
}

void MyTemperatureSensorWindow::cb_copy_dialog_new_heating_profile_loaded_in_current_sensor(
    const MyZvEnum::OneWeekOfProfile& day)
{
    // The id is read from the sensor, so the dialog must have written it there before it emits the
    // signal. When no profile has that id, the day keeps its present heating ranges and a line is
    // logged.
    if (!loadProfileIntoDay(int(day), m_sensor->getHeatingProfileId(day), false))
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "mytemperaturesensorwindow No heating profile to copy for")
            << "No heating profile to copy for day" << int(day);
}

void MyTemperatureSensorWindow::cb_copy_dialog_new_cooling_profile_loaded_in_current_sensor(
    const MyZvEnum::OneWeekOfProfile& day)
{
    if (!loadProfileIntoDay(int(day), m_sensor->getCoolingProfileId(day), true))
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "mytemperaturesensorwindow No cooling profile to copy for")
            << "No cooling profile to copy for day" << int(day);
}

// ---- The profiles window ----

void MyTemperatureSensorWindow::cb_action_triggered_add_profile()
{
    MyTemperatureProfileWindow window(m_project, this);
    window.load();
    if (MyMessageBoxQuestion::current().exec(&window) == QDialog::Accepted)
        m_project->setModified(true);
    // Done whatever the dialog's result, because Save in that window writes into the project at
    // once: ranges may have changed even if it was then cancelled.
    reloadAllChartViewsInTabs();
    validateProfileAssignment();
    if (MyTemperatureSensorProfileModel* list = ui->listViewProfile->getModelForListOfProfiles())
        list->load();
}

void MyTemperatureSensorWindow::cb_action_triggered_go_to_temperature_profile_window()
{
    MyTemperatureSensorProfileModel* list = ui->listViewProfile->getModelForListOfProfiles();
    // Remembered as an id because rows can shift when the list is loaded again. Without a list it
    // falls back to 0, and a position out of range makes the profiles window select its first
    // profile.
    const int id = list ? list->data(ui->listViewProfile->currentIndex(), Qt::UserRole).toInt() : 0;
    openProfileWindow(m_project->getGlobalData().getOffsetOfProfile(id));
    reloadAllChartViewsInTabs();
    if (!list)
        return;
    list->load();
    const QModelIndex index = list->indexFromProfileId(id);
    // The index is invalid if the profile was removed in the meantime; the selection is then not
    // restored.
    if (index.isValid())
        ui->listViewProfile->setCurrentIndex(index);
}

void MyTemperatureSensorWindow::openProfileWindow(int position)
{
    MyTemperatureProfileWindow window(m_project, this);
    window.load(position);
    MyMessageBoxQuestion::current().exec(&window);
}

// ---- Saving and closing ----

void MyTemperatureSensorWindow::saveWeekProfiles()
{
    // Writes each slot's ids and then the profile items themselves. With cooling 7 in the project
    // and heating -1, the cooling profile is assigned and the heating one unset.
    for (int day = 0; day < SlotCount; ++day) {
        bool valid = false;
        MyZvEnum::validateOneWeekOfProfile(quint8(day), &valid);
        if (!valid)
            continue;
        const MyTemperatureProfileModel* model = getDayModel(day);
        if (!model)
            continue;
        const auto entry = slotOf(day);
        const int cooling = model->getCoolingProfile();
        const int heating = model->getHeatingProfile();
        m_sensor->zv2_setCoolingProfileId(cooling, entry);
        m_sensor->zv2_setHeatingProfileId(heating, entry);
        QExplicitlySharedDataPointer<MyTempProfileItem> profile;
        // An id can be set and still find nothing, if its profile has left the project; the slot
        // is then unset, just as for -1.
        if (cooling >= 0 && m_project->getGlobalData().getProfileById(profile, cooling) && profile)
            m_sensor->assignCoolingProfile(entry, profile);
        else
            m_sensor->unsetCoolingProfile(entry);
        // Emptied between the two lookups, so that the heating test cannot pass on the cooling
        // item left in the pointer.
        profile.reset();
        if (heating >= 0 && m_project->getGlobalData().getProfileById(profile, heating) && profile)
            m_sensor->assignHeatingProfile(entry, profile);
        else
            m_sensor->unsetHeatingProfile(entry);
    }
}

void MyTemperatureSensorWindow::saveDataInObxManager()
{
    // In a refused window the project, the sensor or the models may be null, and the calls below
    // rely on them.
    if (!m_filled)
        return;
    saveSensorSettings();
    saveSensorConfigParam();
    saveSensorConfigSetpointAdjust();
    saveSensorConfigModeTemp();
    saveSensorConfigModeRegul();
    saveWeekProfiles();
    m_project->setModified(true);
}

void MyTemperatureSensorWindow::accept()
{
    if (!m_filled) {
        QDialog::reject();
        return;
    }
    try {
        // Signals an overlap by throwing; without one the code goes straight to the save. Days
        // marked for a missing profile do not hold the save back, since this method does not
        // consult validateProfileAssignment.
        MyTemperatureWeekManager().checkOverlappingProfiles(m_dayModels.data());
    } catch (MyTemperatureWeekManagerException) {
        const MyUserQuestion::Button answer = MyMessageBoxQuestion::askCurrent(
            MyUserQuestion::IconQuestion, windowTitle(),
            tr("Heating and cooling profiles are overlapping for some days of the week. Do you really want to "
               "save the changes ?"),
            MyUserQuestion::Yes | MyUserQuestion::No | MyUserQuestion::Cancel);
        // No drops the changes but still closes with the Accepted result, so that result alone
        // does not tell a caller that the week was written.
        if (answer == MyUserQuestion::No) {
            QDialog::accept();
            return;
        }
        // Cancel, or any answer other than Yes and No, leaves the window open with its changes
        // intact.
        if (answer != MyUserQuestion::Yes)
            return;
    }
    saveDataInObxManager();
    QDialog::accept();
}

int MyTemperatureSensorWindow::presentMessageBoxToSaveDataInObx()
{
    return MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Warning"),
                                            tr("Do you want to save sensor modifications ?"),
                                            MyUserQuestion::Yes | MyUserQuestion::No | MyUserQuestion::Cancel);
}

void MyTemperatureSensorWindow::closeEvent(QCloseEvent* event)
{
    // A window refused for want of a task manager holds nothing to save.
    if (m_filled) {
        const int answer = presentMessageBoxToSaveDataInObx();
        // Yes saves directly, without the overlap question that accept puts first. No closes
        // without writing, and any other answer keeps the window open.
        if (answer == MyUserQuestion::Yes) {
            saveDataInObxManager();
        } else if (answer != MyUserQuestion::No) {
            event->ignore();
            return;
        }
    }
    QDialog::closeEvent(event);
}

// ---- Status ----

void MyTemperatureSensorWindow::enableStatus(bool connected)
{
    // Null in a refused window, which has no status to show.
    if (!m_statusWidget)
        return;
    m_statusWidget->setEnabled(connected);
    if (connected)
        m_statusWidget->setToolTip(QString());
    else
        m_statusWidget->setToolTip(QStringLiteral("%1%2%3").arg(
            QStringLiteral("<font color=red>"), tr("Ambervault is not connected to your installation."),
            QStringLiteral("</font>")));
}

// An open connection is not enough: the identity test has to pass as well before the status counts
// as live. The task manager can be dereferenced because this slot is connected only in a filled
// window.
void MyTemperatureSensorWindow::cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message)
{
    Q_UNUSED(state)
    Q_UNUSED(message)
    showLiveness(connected && MyMasterLiveness::identityLets(*m_taskManager));
}

void MyTemperatureSensorWindow::showLiveness(bool live)
{
    enableStatus(live);
    // What a lost master pushed was forgotten: the status shows that at once.
    if (m_statusWidget)
        m_statusWidget->refresh();
}

void MyTemperatureSensorWindow::cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus)
{
    // The project announces the status of its modules in general, so the absolute address picks
    // out the changes that concern this sensor's module.
    if (!newStatus || !m_module || !m_statusWidget || newStatus->getAdrAbsolue() != m_module->getAbsoluteAdr())
        return;
    m_statusWidget->refresh();
}

// Meant to run once, at the end of the constructor: a second call would double the connections,
// and the project, the task manager and the list view must be in place.
void MyTemperatureSensorWindow::connectSlots()
{
    connect(ui->actionAdd_Modify, &QAction::triggered, this, &MyTemperatureSensorWindow::cb_action_triggered_add_profile);
    connect(ui->actionCopy_setpoint_adjustment, &QAction::triggered, this,
            &MyTemperatureSensorWindow::cb_action_triggered_copy_settings_setpoint_adjustment);
    connect(ui->actionCopy_mode_temperature, &QAction::triggered, this,
            &MyTemperatureSensorWindow::cb_action_triggered_copy_settings_mode_temperature);
    connect(ui->actionCopy_mode_regulation, &QAction::triggered, this,
            &MyTemperatureSensorWindow::cb_action_triggered_copy_settings_mode_regulation);
    connect(ui->actionCopy_all_parameters, &QAction::triggered, this,
            &MyTemperatureSensorWindow::cb_action_triggered_copy_all_settings);
    connect(ui->listViewSlaveSensors, &QWidget::customContextMenuRequested, this,
            &MyTemperatureSensorWindow::cb_listview_slaves_display_context_menu);
    connect(ui->btnSlaveSensorModify, &QPushButton::clicked, this,
            &MyTemperatureSensorWindow::cb_btn_clicked_modify_slaves_list);
    connect(ui->tabViewDays, &QTabWidget::currentChanged, this,
            &MyTemperatureSensorWindow::cb_tabview_days_current_changed);
    // Reaches the charts that exist by now, normally that of the tab shown at opening; the null
    // entries belong to days not opened yet.
    for (MyTemperatureSensorChartView* view : m_chartViews) {
        if (MyTemperatureSensorChartMenu* menu = view ? view->getMenu() : nullptr)
            connectChartMenu(*menu);
    }
    connect(ui->listViewProfile->getActionToOpenProfileWindow(), &QAction::triggered, this,
            &MyTemperatureSensorWindow::cb_action_triggered_go_to_temperature_profile_window);
    connect(m_project, &MyObxManager::moduleStatusChanged, this, &MyTemperatureSensorWindow::cb_obx_moduleStatusChanged);
    connect(m_taskManager, &MyTreatComPc::connectStateChanged, this, &MyTemperatureSensorWindow::cb_treatComPc_connectStateChanged);
    // The identity can change without a change of connection, so it is followed separately. Both
    // routes end in showLiveness, which keeps the widget's state and its refresh together.
    MyMasterLiveness::followIdentity(m_taskManager, this, [this](bool live) { showLiveness(live); });
}
