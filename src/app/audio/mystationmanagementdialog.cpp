/*
 * Plays radio on an amplifier's outputs and edits the project's station list. A user action stores
 * volume, frequency or the sound flag for the selected output in m_tuner and then starts a task;
 * the tuner's signals bring reported values back to the controls. Changing module takes several
 * passes through the event loop: the four outputs of the module left are switched off one task at
 * a time, and m_selectedModule changes only after the last. Station edits stay in m_stationsModel
 * until accept(), or until the group dialog is opened.
 */
#include "app/audio/mystationmanagementdialog.h"

#include "ui_mystationmanagementdialog.h"

#include "app/audio/mystationgroupdialog.h"
#include "core/audio/mystationclass.h"
#include "core/audio/mystationgroupclass.h"
#include "core/audio/mystationmodelnode.h"
#include "core/audio/mystationstationsmodel.h"
#include "core/audio/mytunercontrol.h"
#include "core/foundation/mymetatype.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QStringList>

namespace MyStationManagementDialogDetail {

// The project's stations and station groups, one line each, to tell whether
// a save changed them.
QStringList stationTables(const MyGlobalData& tables)
{
    // The order of the lines counts, and so does the order of a group's members: members 5,2 and
    // 2,5 give different text. 17 significant digits keep any two different frequencies apart.
    QStringList lines;
    MyStationClass station;
    for (int index = 0; tables.getStationByOffset(station, index); ++index)
        lines << QStringLiteral("station %1 %2 %3")
                     .arg(station.getId())
                     .arg(station.getFreq(), 0, 'g', 17)
                     .arg(station.getName());
    MyStationGroupClass group;
    for (int index = 0; tables.getStationGroupByOffset(group, index); ++index) {
        QStringList members;
        for (int id : qAsConst(group.stationIds))
            members << QString::number(id);
        // Name and members go in with one arg() call, so a name that contains %3 is not filled in
        // itself.
        lines << QStringLiteral("group %1 %2: %3").arg(group.id).arg(group.name, members.join(QLatin1Char(',')));
    }
    return lines;
}

} // namespace MyStationManagementDialogDetail

MyStationManagementDialog::MyStationManagementDialog(MyObxManager* obxManager, MyTreatComPc* treatComPc,
                                                     QWidget* parent)
    : MyStationManagementDialog(obxManager, [treatComPc](const QBaseModule*) { return treatComPc; }, parent)
{
}

// The tuner starts without a session or module; selectModule() gives it both once
// loadAmpliModules() has found one.
MyStationManagementDialog::MyStationManagementDialog(MyObxManager* obxManager, SessionOf sessionOf, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MyStationManagementDialog)
    , m_obxManager(obxManager)
    , m_sessionOf(std::move(sessionOf))
    , m_stationsModel(new MyStationStationsModel(obxManager, this))
    , m_tuner(new MyTunerControl(nullptr, this))
    , m_runMenu([](QMenu* menu, const QPoint& globalPos) { return menu->exec(globalPos); })
{
    MyMetaType::registerType<QAmpliModule, MyMetaType::Pointer>("QAmpliModule");
    ui->setupUi(this);
    // The place in this list is the output index that m_tuner is given, so btnHp1 is output 0.
    m_hpButtons = {ui->btnHp1, ui->btnHp2, ui->btnHp3, ui->btnHp4};
    ui->treeViewStations->setModel(m_stationsModel);
    // Long names scroll rather than being cut.
    ui->treeViewStations->header()->setStretchLastSection(false);
    ui->treeViewStations->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->treeViewStations->installEventFilter(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &MyStationManagementDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &MyStationManagementDialog::reject);
    connect(m_tuner, &MyTunerControl::soundStateChanged, this, &MyStationManagementDialog::showSoundState);
    connect(m_tuner, &MyTunerControl::volumeReported, this, &MyStationManagementDialog::showReportedVolume);
    connect(m_tuner, &MyTunerControl::frequencyReported, this, &MyStationManagementDialog::showReportedFrequency);
    connect(m_tuner, &MyTunerControl::taskEnded, this, &MyStationManagementDialog::onTunerTaskEnded);
    connect(m_tuner, &MyTunerControl::failed, this, [this](const QString& reason) {
        // Switching the outputs of the module left off fails once for all four.
        if (m_switchingOff && m_switchOffFailureTold)
            return;
        // Set before the message is shown, so a failure that arrives while it is open is already
        // counted as told. Outside a switch-off this puts false, and each failure is shown.
        m_switchOffFailureTold = m_switchingOff;
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Tuner"), reason, MyUserQuestion::Ok);
    });

    setDefaultHpAttributes();
    loadAmpliModules();
    // Without a usable module the dialog closes itself. The close is queued because the dialog is
    // not shown yet while its constructor runs, and connectSlots() is skipped, so the playing and
    // station controls stay without effect.
    if (ui->cbModules->count() == 0) {
        ui->gbScanFrequencies->setEnabled(false);
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("Unable to load information from XSONA01."), MyUserQuestion::Ok);
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    // Linked after loadAmpliModules(): the first item added makes the combo box emit
    // currentIndexChanged(), which would start a switch-off through stopCurrentModule().
    connectSlots();
}

MyStationManagementDialog::~MyStationManagementDialog()
{
    delete ui;
}

void MyStationManagementDialog::connectSlots()
{
    // The tuner's report filter is linked to transfertFrame by MyTunerControl itself.
    connect(ui->cbModules, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MyStationManagementDialog::stopCurrentModule);
    connect(ui->btnPlay, &QPushButton::clicked, this, &MyStationManagementDialog::toggleSound);
    connect(ui->btnPrevious, &QPushButton::clicked, this, &MyStationManagementDialog::prevSound);
    connect(ui->btnNext, &QPushButton::clicked, this, &MyStationManagementDialog::nextSound);
    // Only the link that sends the volume is ever cut; the label has its own link to the slider,
    // so it also follows values that are not sent.
    setVolumeLinked(true);
    connect(ui->sliderVolume, &QSlider::valueChanged, this, &MyStationManagementDialog::displayCurrentVolume);
    connect(ui->sliderSensitivity, &QSlider::valueChanged, this, &MyStationManagementDialog::changeHpSensitivity);
    for (QPushButton* button : qAsConst(m_hpButtons))
        connect(button, &QPushButton::clicked, this, &MyStationManagementDialog::changeCurrentHp);
    connect(ui->btnAutoAdd, &QPushButton::clicked, this, &MyStationManagementDialog::addNewStation);
    connect(ui->btnManualAdd, &QPushButton::clicked, this, &MyStationManagementDialog::addNewStation);
    connect(ui->btnManualSet, &QPushButton::clicked, this, &MyStationManagementDialog::setStation);
    connect(ui->btnManualSearch, &QPushButton::clicked, this, &MyStationManagementDialog::searchStation);
    connect(ui->treeViewStations, &QTreeView::clicked, this, &MyStationManagementDialog::selectTreeViewStation);
    connect(ui->treeViewStations, &QWidget::customContextMenuRequested, this,
            &MyStationManagementDialog::displayContextMenu);
    connect(ui->btnGroupStations, &QPushButton::clicked, this, &MyStationManagementDialog::displayStationGroupDialog);
}

void MyStationManagementDialog::setVolumeLinked(bool linked)
{
    // UniqueConnection makes a second call with true harmless. toggleSound() and
    // showReportedVolume() both relink, and if one runs inside the other a plain connect would
    // send each volume twice.
    if (linked)
        connect(ui->sliderVolume, &QSlider::valueChanged, this, &MyStationManagementDialog::changeHpVolume,
                Qt::UniqueConnection);
    else
        disconnect(ui->sliderVolume, &QSlider::valueChanged, this, &MyStationManagementDialog::changeHpVolume);
}

void MyStationManagementDialog::loadAmpliModules()
{
    if (!m_obxManager)
        return;
    for (QBaseModule* module : m_obxManager->getModuleList()) {
        auto* ampli = module && module->getModuleType() == QBaseModuleDefs::XSONA01
            ? dynamic_cast<QAmpliModule*>(module)
            : nullptr;
        if (ampli)
            ui->cbModules->addItem(ampli->getModuleNameWithAdr(false, false), QVariant::fromValue(ampli));
    }
    if (ui->cbModules->count() > 0)
        selectModule(ui->cbModules->itemData(0).value<QAmpliModule*>());
}

void MyStationManagementDialog::selectModule(QBaseModule* module)
{
    m_selectedModule = module;
    m_tuner->setTaskManager(m_sessionOf && module ? m_sessionOf(module) : nullptr);
    m_tuner->setSelectedModule(module);
}

// ---- Outputs and live control -----------------------------------------------------

int MyStationManagementDialog::getSelectedHpIndex() const
{
    // Gives -1 when no button is checked, because the null button is not in the list.
    return m_hpButtons.indexOf(getSelectedHpButton());
}

QPushButton* MyStationManagementDialog::getSelectedHpButton() const
{
    for (QPushButton* button : m_hpButtons) {
        if (button->isChecked())
            return button;
    }
    return nullptr;
}

// Ends all four kinds of task by reporting each as aborted. The flag only decides whether next is
// ended before previous or after it.
void MyStationManagementDialog::abortTasks(bool upBeforeDown)
{
    m_tuner->endOfTaskGetFrequency(MyTreatComPc::TaskAborted);
    m_tuner->endOfTaskStart(MyTreatComPc::TaskAborted);
    if (upBeforeDown) {
        m_tuner->endOfTaskNext(MyTreatComPc::TaskAborted);
        m_tuner->endOfTaskPrev(MyTreatComPc::TaskAborted);
    } else {
        m_tuner->endOfTaskPrev(MyTreatComPc::TaskAborted);
        m_tuner->endOfTaskNext(MyTreatComPc::TaskAborted);
    }
}

void MyStationManagementDialog::startTask(void (MyTunerControl::*taskSlot)(MyTreatComPc::returnOfTaskStatus))
{
    m_tuner->setTaskStep(MyTunerControl::StepStarting);
    (m_tuner->*taskSlot)(MyTreatComPc::TaskWip);
}

void MyStationManagementDialog::setDefaultHpAttributes()
{
    abortTasks(true);
    for (int i = 0; i < MyTunerControl::OutputCount; ++i) {
        m_tuner->setHpSoundOn(i, false);
        m_tuner->setHpVolume(i, 0);
        m_tuner->setHpSensitivity(i, 0);
        m_tuner->setHpFrequency(i, 0.0);
    }
}

void MyStationManagementDialog::showSoundState(bool on)
{
    // setChecked() emits no clicked(), so showing the tuner's state does not run toggleSound().
    ui->btnPlay->setChecked(on);
    ui->btnNext->setEnabled(on);
    ui->btnPrevious->setEnabled(on);
}

void MyStationManagementDialog::showReportedVolume(int volume)
{
    // The volume comes from the tuner: showing it must not send it back.
    setVolumeLinked(false);
    ui->sliderVolume->setValue(volume);
    setVolumeLinked(true);
}

void MyStationManagementDialog::showReportedFrequency(double frequency)
{
    ui->sbAutoFrequency->setValue(frequency);
}

void MyStationManagementDialog::changeCurrentHp(bool on)
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    // The four buttons are made exclusive by hand so that none may be checked: clicking the
    // checked one again gives on = false and index -1.
    for (QPushButton* button : qAsConst(m_hpButtons))
        button->setChecked(false);
    if (clicked)
        clicked->setChecked(on);
    const int index = getSelectedHpIndex();
    m_tuner->setSelectedHpIndex(index);
    const bool sound = m_tuner->getHpSoundOn(index);

    ui->btnPlay->setEnabled(on);
    ui->btnPrevious->setEnabled(on && sound);
    ui->btnNext->setEnabled(on && sound);
    for (QWidget* widget : {static_cast<QWidget*>(ui->sliderVolume), static_cast<QWidget*>(ui->sliderSensitivity),
                            static_cast<QWidget*>(ui->gbAutoSearch), static_cast<QWidget*>(ui->btnManualSearch)})
        widget->setEnabled(on);
    if (!on)
        return;
    ui->btnPlay->setChecked(sound);
    // The slider is still linked, so a changed value also runs changeHpVolume(). That writes to
    // the output whose button is checked, which is why the buttons are updated first: the output
    // gets its own volume back, and the output left keeps its value.
    ui->sliderVolume->setValue(m_tuner->getHpVolume(index));
    ui->sliderSensitivity->setValue(m_tuner->getHpSensitivity(index));
    ui->sbAutoFrequency->setValue(m_tuner->getHpFrequency(index));
    if (!sound) {
        // Asks the tuner whether this output already plays.
        m_tuner->endOfTaskStart(MyTreatComPc::TaskWip);
        startTask(&MyTunerControl::xsonaTaskManagerGetFrequency);
    }
}

void MyStationManagementDialog::toggleSound(bool play)
{
    // Without the link, setting the slider below does not start a task of its own through
    // changeHpVolume(). Each way out of this method has to link it again.
    setVolumeLinked(false);
    ui->btnPrevious->setEnabled(play);
    ui->btnNext->setEnabled(play);
    const int index = getSelectedHpIndex();
    if (index < 0) {
        setVolumeLinked(true);
        return;
    }
    // Off stores volume 0, and on with the slider at 0 raises it to 10, so an output switched off
    // and on again comes back at 10 rather than at its former volume. A slider already at 25 is
    // left alone.
    if (!play) {
        m_tuner->setHpVolume(index, 0);
        ui->sliderVolume->setValue(0);
    } else if (ui->sliderVolume->value() == 0) {
        m_tuner->setHpVolume(index, 10);
        ui->sliderVolume->setValue(10);
    }
    // The same task is started for on and off, so the flag and the volume are stored before it.
    m_tuner->setHpSoundOn(index, play);
    startTask(&MyTunerControl::xsonaTaskManagerStart);
    setVolumeLinked(true);
}

void MyStationManagementDialog::prevSound(bool checked)
{
    Q_UNUSED(checked)
    startTask(&MyTunerControl::xsonaTaskManagerPrev);
}

void MyStationManagementDialog::nextSound(bool checked)
{
    Q_UNUSED(checked)
    startTask(&MyTunerControl::xsonaTaskManagerNext);
}

void MyStationManagementDialog::changeHpVolume(int value)
{
    const int index = getSelectedHpIndex();
    // With the sound off the value is only stored, for the next start. With it on, each slider
    // move ends the running tasks and starts again with the newest value.
    m_tuner->setHpVolume(index, quint8(value));
    if (!m_tuner->getHpSoundOn(index))
        return;
    abortTasks(false);
    startTask(&MyTunerControl::xsonaTaskManagerStart);
}

void MyStationManagementDialog::displayCurrentVolume(int value)
{
    ui->lblVolume->setText(QStringLiteral("(%1)").arg(value));
}

void MyStationManagementDialog::changeHpSensitivity(int value)
{
    m_tuner->setHpSensitivity(getSelectedHpIndex(), quint8(value));
}

void MyStationManagementDialog::searchStation(bool checked)
{
    Q_UNUSED(checked)
    const double frequency = ui->sbManualFrequency->value();
    m_tuner->setHpFrequency(getSelectedHpIndex(), frequency);
    // The tuner's answer to set source reports where it plays now and would
    // overwrite the output's frequency before set frequency goes: armed, the
    // typed frequency is the one sent.
    m_tuner->setPendingStationFrequency(frequency);
    ui->sbAutoFrequency->setValue(frequency);
    ui->btnPlay->setChecked(true);
    toggleSound(true);
}

void MyStationManagementDialog::stopCurrentModule(int index)
{
    Q_UNUSED(index)
    ui->btnPlay->setChecked(false);
    // getSelectedHpIndex() takes the first checked button, so none may stay checked while
    // switchOffNextOutput() checks them one by one.
    for (QPushButton* button : qAsConst(m_hpButtons))
        button->setChecked(false);
    const QVariant data = ui->cbModules->currentData();
    QAmpliModule* chosen = data.canConvert<QAmpliModule*>() ? data.value<QAmpliModule*>() : nullptr;
    // Noted before the test of m_switchingOff, so a choice made during a switch-off replaces the
    // target without restarting it. An entry without a module keeps the present one.
    m_nextModule = chosen ? chosen : m_selectedModule;
    if (m_switchingOff)
        return;
    // What runs for the module left ends first; the switch-off tasks then run
    // one at a time, since the tuner drives one task at a time.
    abortTasks(true);
    m_switchingOff = true;
    m_switchOffFailureTold = false;
    m_outputsToSwitchOff = {0, 1, 2, 3};
    ui->cbModules->setEnabled(false);
    // Saved only when a switch-off begins, so this is the title from before and never the text set
    // below.
    m_scanTitle = ui->gbScanFrequencies->title();
    ui->gbScanFrequencies->setEnabled(false);
    ui->gbScanFrequencies->setTitle(
        tr("Switching off %1...").arg(m_selectedModule ? m_selectedModule->getModuleNameWithAdr(false, false)
                                                       : QString()));
    switchOffNextOutput();
}

void MyStationManagementDialog::switchOffNextOutput()
{
    // Runs five times for a full change: outputs 0 to 3 each get a task, then the empty list leads
    // to the change itself.
    if (m_outputsToSwitchOff.isEmpty()) {
        finishModuleChange();
        return;
    }
    const int output = m_outputsToSwitchOff.takeFirst();
    QPushButton* button = m_hpButtons.at(output);
    // toggleSound() finds its output through the checked button, so the button is checked for the
    // length of that call.
    button->setChecked(true);
    m_tuner->setSelectedHpIndex(output);
    // Set before the task starts, because the task may end within the call and onTunerTaskEnded()
    // ignores an end while this is false.
    m_switchOffTaskRunning = true;
    toggleSound(false);
    button->setChecked(false);
}

void MyStationManagementDialog::onTunerTaskEnded()
{
    if (!m_switchOffTaskRunning)
        return;
    // Tasks started by the user end here too and are passed over by the test above. Clearing the
    // flag lets one task advance the sequence once, even if its end is told twice.
    m_switchOffTaskRunning = false;
    // Queued: the task manager finishes the ended task before the next one starts.
    QMetaObject::invokeMethod(this, &MyStationManagementDialog::switchOffNextOutput, Qt::QueuedConnection);
}

void MyStationManagementDialog::finishModuleChange()
{
    // The selected output is dropped before the tuner moves to the new module. m_switchingOff is
    // cleared only after setDefaultHpAttributes(), so a failure told while that aborts tasks still
    // counts as part of the switch-off.
    m_tuner->setSelectedHpIndex(-1);
    if (m_nextModule)
        selectModule(m_nextModule);
    m_tuner->setTaskStep(MyTunerControl::StepStarting);
    setDefaultHpAttributes();
    m_switchingOff = false;
    ui->gbScanFrequencies->setTitle(m_scanTitle);
    ui->gbScanFrequencies->setEnabled(true);
    ui->cbModules->setEnabled(true);
}

// ---- Station list -----------------------------------------------------------------

void MyStationManagementDialog::warn(const QString& text) const
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Error"), text, MyUserQuestion::Ok);
}

void MyStationManagementDialog::selectTreeViewStation(const QModelIndex& index)
{
    // The view's row is used as the index in the station list, here and in the other station
    // methods, so the model has to keep both in the same order.
    const QList<MyStationModelNodeStation*>& stations = m_stationsModel->getStations();
    if (!index.isValid() || index.row() >= stations.size()) {
        ui->btnManualSet->setEnabled(false);
        return;
    }
    const MyStationModelNodeStation* station = stations.at(index.row());
    ui->editAutoName->setText(station->getName());
    ui->editManualName->setText(station->getName());
    ui->sbManualFrequency->setValue(station->getFrequency());
    m_tuner->setPendingStationFrequency(station->getFrequency());
    ui->btnManualSet->setEnabled(true);
    const int hp = getSelectedHpIndex();
    // Without a module or a checked output a click only fills the fields and arms the frequency.
    // Otherwise the frequency is stored before toggleSound() starts the task.
    if (!m_selectedModule || hp < 0)
        return;
    m_tuner->setHpFrequency(hp, station->getFrequency());
    abortTasks(false);
    toggleSound(true);
    ui->btnPlay->setChecked(true);
}

void MyStationManagementDialog::addNewStation(bool checked)
{
    Q_UNUSED(checked)
    const bool manual = sender() == ui->btnManualAdd;
    // The sender decides which pair of fields is read; a call from anything but the two add
    // buttons does nothing.
    if (!manual && sender() != ui->btnAutoAdd)
        return;
    const QString name = manual ? ui->editManualName->text() : ui->editAutoName->text();
    const double frequency = manual ? ui->sbManualFrequency->value() : ui->sbAutoFrequency->value();
    if (name.isEmpty()) {
        warn(tr("You need to add a name to the station before adding it."));
        return;
    }
    if (m_stationsModel->hasThisStationName(name)) {
        warn(tr("You cannot add this station. This name is already taken."));
        return;
    }
    if (m_stationsModel->hasThisStationFrequency(frequency)) {
        warn(tr("You cannot add this station. This frequency is already taken."));
        return;
    }
    m_stationsModel->appendStation(name, frequency, 0);
    ui->treeViewStations->clearSelection();
    const QModelIndex last = m_stationsModel->index(m_stationsModel->getStations().size() - 1, 0);
    ui->treeViewStations->selectionModel()->setCurrentIndex(last, QItemSelectionModel::ClearAndSelect);
    // Selecting by code emits no clicked(), so selectTreeViewStation() does not run and the sound
    // stays as it is. After an automatic add the manual fields may hold another station's values,
    // which setting would write over the new one.
    ui->btnManualSet->setEnabled(manual);
}

void MyStationManagementDialog::setStation(bool checked)
{
    Q_UNUSED(checked)
    const QModelIndex current = ui->treeViewStations->currentIndex();
    const QList<MyStationModelNodeStation*>& stations = m_stationsModel->getStations();
    if (!current.isValid() || current.row() >= stations.size())
        return;
    // Unchecked on purpose: the user may give two stations one name or frequency here.
    MyStationModelNodeStation* station = stations.at(current.row());
    station->setName(ui->editManualName->text());
    station->setFrequency(ui->sbManualFrequency->value());
    emit m_stationsModel->layoutChanged();
}

bool MyStationManagementDialog::isStationInGroup(int id) const
{
    if (!m_obxManager)
        return false;
    // Searches the groups as the project holds them; the group dialog writes its own there on
    // accept().
    const MyGlobalData& tables = m_obxManager->getGlobalData();
    const int count = tables.getItemCount(MyGlobalData::TableStationGroup);
    for (int i = 0; i < count; ++i) {
        MyStationGroupClass group;
        if (tables.getStationGroupByOffset(group, i) && group.stationIds.contains(id))
            return true;
    }
    return false;
}

void MyStationManagementDialog::deleteStation(const QModelIndex& index)
{
    const QList<MyStationModelNodeStation*>& stations = m_stationsModel->getStations();
    if (!index.isValid() || index.row() >= stations.size())
        return;
    if (isStationInGroup(stations.at(index.row())->getObxId())) {
        warn(tr("You cannot remove this station. It is used within a station group."));
        return;
    }
    // The row that setStation() would write to is about to go, so the button waits for a new
    // selection.
    ui->btnManualSet->setEnabled(false);
    m_stationsModel->removeStation(index.row());
    emit m_stationsModel->layoutChanged();
}

void MyStationManagementDialog::displayContextMenu(const QPoint& pos)
{
    const QModelIndex index = ui->treeViewStations->indexAt(pos);
    if (!index.isValid())
        return;
    QMenu menu(this);
    QAction* remove = menu.addAction(tr("&Delete"));
    if (m_runMenu(&menu, ui->treeViewStations->viewport()->mapToGlobal(pos)) == remove)
        deleteStation(index);
}

bool MyStationManagementDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->treeViewStations && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Only the row and column numbers of this index are read after the deletion. With the last
        // of five rows deleted, row 4 becomes 3; with the only row deleted, rows - 1 is -1 and the
        // current index is cleared. After a refused deletion the row stays.
        const QModelIndex current = ui->treeViewStations->currentIndex();
        deleteStation(current);
        const int rows = m_stationsModel->rowCount();
        const int row = current.row() < rows ? current.row() : rows - 1;
        ui->treeViewStations->setCurrentIndex(row >= 0 ? m_stationsModel->index(row, qMax(0, current.column()))
                                                       : QModelIndex());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void MyStationManagementDialog::displayStationGroupDialog()
{
    using MyStationManagementDialogDetail::stationTables;
    // Taken before the save, so that changes from the list and from the group dialog are both
    // found by the comparison below.
    const QStringList before = m_obxManager ? stationTables(m_obxManager->getGlobalData()) : QStringList();
    // The group dialog builds its own station model from the project, so unsaved stations would be
    // missing from it.
    m_stationsModel->saveToObx();
    MyStationGroupDialog dialog(m_obxManager, this);
    MyMessageBoxQuestion::current().exec(&dialog);
    // What the list's save and the group dialog wrote stays, however this
    // dialog ends: the project must say it changed.
    if (m_obxManager && stationTables(m_obxManager->getGlobalData()) != before)
        m_obxManager->setModified(true);
}

void MyStationManagementDialog::accept()
{
    m_stationsModel->saveToObx();
    QDialog::accept();
}
