/*
 * Asks for target days, target sensors and profile kinds, then copies the profiles when OK is
 * pressed. The make methods build the three groups of choices, and accept starts copyProfiles,
 * which picks a copy method from the radio buttons. The copier turns the choices into a list of
 * writes, and each list goes through runWrites. Writes that touch the current sensor come back
 * through written as signals.
 */
#include "app/tempprofiles/mytemperatureprofilecopydialog.h"

#include "core/io/qtempio.h"
#include "core/project/myobxmanager.h"
#include "gui/charts/mytemperatureweekmanager.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The project and the sensor are held by reference and must outlive the dialog; the two ids are
// copied into plain ints.
MyTemperatureProfileCopyDialog::MyTemperatureProfileCopyDialog(MyObxManager& project, QTempIo& currentSensor,
                                                               const MyZvEnum::OneWeekOfProfile& sourceDay,
                                                               const int& heatingId, const int& coolingId,
                                                               QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_project(project)
    , m_currentSensor(currentSensor)
    , m_heatingId(heatingId)
    , m_coolingId(coolingId)
    , m_copier(project, currentSensor, heatingId, coolingId)
{
    auto* layout = new QGridLayout(this);
    // The days list spans both rows of the left column, beside the two group boxes.
    layout->addWidget(makeDaysList(sourceDay), 0, 0, 2, 1);
    layout->addWidget(makeRbGroup(), 0, 1, 1, 2);
    layout->addWidget(makeCbGroup(), 1, 1, 1, 2);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("pbCancel"));
    // Buttons in a dialog are auto-default, so without this Enter on a focused Cancel would press
    // it instead of the default OK.
    cancel->setAutoDefault(false);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("pbOk"));
    ok->setDefault(true);
    layout->addWidget(cancel, 2, 1);
    layout->addWidget(ok, 2, 2);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &MyTemperatureProfileCopyDialog::accept);
    // Every day name and every option shows whole: 350 x 250 unless the
    // texts of the language need more.
    const int frame = 2 * m_daysList->frameWidth();
    // The spacing lies on both sides of a row: with a height hint of 20 and a spacing of 2 a row
    // takes 24, so seven rows need 168 plus the frame.
    const int rowStep = m_daysList->sizeHintForRow(0) + 2 * m_daysList->spacing();
    m_daysList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_daysList->setMinimumWidth(m_daysList->sizeHintForColumn(0) + 2 * m_daysList->spacing() + frame);
    m_daysList->setMinimumHeight(rowStep * m_daysList->count() + frame);
    // expandedTo takes the larger value per direction: a layout minimum of 380 x 220 gives 380 x
    // 250. The minimum sizes of the list must be set before this.
    setFixedSize(QSize(350, 250).expandedTo(layout->minimumSize()));
    setWindowTitle(tr("Heating handle"));
}

MyTemperatureProfileCopyDialog::~MyTemperatureProfileCopyDialog() = default;

QListWidget* MyTemperatureProfileCopyDialog::makeDaysList(const MyZvEnum::OneWeekOfProfile& sourceDay)
{
    m_daysList = new QListWidget(this);
    m_daysList->setObjectName(QStringLiteral("listDays"));
    m_daysList->setSpacing(2);
    // The ticks carry the choice, so row selection is turned off to keep the two from being
    // confused.
    m_daysList->setSelectionMode(QAbstractItemView::NoSelection);
    const QStringList names = MyTemperatureWeekManager().makeListOfTheWeek();
    const QList<MyZvEnum::OneWeekOfProfile> ticked = MyTemperatureProfileCopier::preTickedDays(sourceDay);
    // The row number is cast to the day enum here and in getSelectedDaysOfTheWeek, so the names
    // must come in the order of the enum and the rows must not be sorted.
    for (int row = 0; row < names.size(); ++row) {
        // Passing the list as parent appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(names.at(row), m_daysList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked.contains(static_cast<MyZvEnum::OneWeekOfProfile>(row)) ? Qt::Checked
                                                                                            : Qt::Unchecked);
    }
    return m_daysList;
}

// The buttons share one parent, which makes them mutually exclusive; one is ticked from the start,
// so copyProfiles finds a target.
QGroupBox* MyTemperatureProfileCopyDialog::makeRbGroup()
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("gbTargets"));
    auto* box = new QVBoxLayout(group);
    m_onlyThisSensor = new QRadioButton(tr("Selected sensor only"), group);
    m_onlyThisSensor->setObjectName(QStringLiteral("rbSelectedSensorOnly"));
    m_sensorsWithoutProfile = new QRadioButton(tr("All sensors without profile"), group);
    m_sensorsWithoutProfile->setObjectName(QStringLiteral("rbAllSensorsWithoutProfile"));
    m_allSensors = new QRadioButton(tr("All sensors"), group);
    m_allSensors->setObjectName(QStringLiteral("rbAllSensors"));
    m_sensorsWithoutProfile->setChecked(true);
    box->addWidget(m_onlyThisSensor);
    box->addWidget(m_sensorsWithoutProfile);
    box->addWidget(m_allSensors);
    return group;
}

// Both kinds start ticked. With both unticked the copy methods still run, and pass false for each
// kind to the planner.
QGroupBox* MyTemperatureProfileCopyDialog::makeCbGroup()
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("gbProfiles"));
    auto* box = new QVBoxLayout(group);
    m_heating = new QCheckBox(tr("Heating profile"), group);
    m_heating->setObjectName(QStringLiteral("cbHeatingProfile"));
    m_cooling = new QCheckBox(tr("Cooling profile"), group);
    m_cooling->setObjectName(QStringLiteral("cbCoolingProfile"));
    m_heating->setChecked(true);
    m_cooling->setChecked(true);
    box->addWidget(m_heating);
    box->addWidget(m_cooling);
    return group;
}

bool MyTemperatureProfileCopyDialog::needsHeatingTransfer() const
{
    return m_heating->isChecked();
}

bool MyTemperatureProfileCopyDialog::needsCoolingTransfer() const
{
    return m_cooling->isChecked();
}

// Returns the ticked rows from top to bottom, or an empty list. The item pointers still belong to
// the list widget and are valid no longer than it is.
QList<MyTemperatureProfileCopyDialog::ItemForDayOfTheWeek> MyTemperatureProfileCopyDialog::getSelectedDaysOfTheWeek()
    const
{
    QList<ItemForDayOfTheWeek> days;
    for (int row = 0; row < m_daysList->count(); ++row) {
        QListWidgetItem* item = m_daysList->item(row);
        if (item->checkState() == Qt::Checked)
            days.append({item, static_cast<MyZvEnum::OneWeekOfProfile>(row)});
    }
    return days;
}

// Reduces the ticked entries to their days, the form the copier's planning methods take.
QList<MyZvEnum::OneWeekOfProfile> MyTemperatureProfileCopyDialog::selectedDays() const
{
    QList<MyZvEnum::OneWeekOfProfile> days;
    for (const ItemForDayOfTheWeek& entry : getSelectedDaysOfTheWeek())
        days.append(entry.day);
    return days;
}

QList<QTempIo*> MyTemperatureProfileCopyDialog::getAllSensors() const
{
    return m_copier.getAllSensors();
}

void MyTemperatureProfileCopyDialog::written(const MyTemperatureProfileCopier::Write& write)
{
    // Sensors are compared by address: a write to any other sensor needs no signal.
    if (write.sensor != &m_currentSensor)
        return;
    if (write.kind == MyTemperatureProfileCopier::HeatingProfile)
        emit newHeatingProfileLoadedInCurrentSensor(write.day);
    else
        emit newCoolingProfileLoadedInCurrentSensor(write.day);
}

// The transfer and copy methods all end here, so a new way of copying should too, or the current
// sensor's signals would be missing.
void MyTemperatureProfileCopyDialog::runWrites(const QList<MyTemperatureProfileCopier::Write>& writes)
{
    m_copier.write(writes, [this](const MyTemperatureProfileCopier::Write& write) { written(write); });
}

// Builds a plan of one write by hand, so the tick boxes have no say here, unlike in transferToObx.
void MyTemperatureProfileCopyDialog::transferHeating(QTempIo& sensor, const MyZvEnum::OneWeekOfProfile& day)
{
    runWrites({{&sensor, day, MyTemperatureProfileCopier::HeatingProfile}});
}

void MyTemperatureProfileCopyDialog::transferCooling(QTempIo& sensor, const MyZvEnum::OneWeekOfProfile& day)
{
    runWrites({{&sensor, day, MyTemperatureProfileCopier::CoolingProfile}});
}

// Plans a single day for one sensor and takes the kinds from the tick boxes, not the days from the
// list.
void MyTemperatureProfileCopyDialog::transferToObx(QTempIo& sensor, const MyZvEnum::OneWeekOfProfile& day)
{
    runWrites(m_copier.planForSensor(sensor, {day}, needsHeatingTransfer(), needsCoolingTransfer()));
}

void MyTemperatureProfileCopyDialog::copyProfilesInThisSensor(QTempIo& sensor)
{
    runWrites(m_copier.planForSensor(sensor, selectedDays(), needsHeatingTransfer(), needsCoolingTransfer()));
}

void MyTemperatureProfileCopyDialog::copyProfilesToAllSensors()
{
    runWrites(m_copier.planForAllSensors(selectedDays(), needsHeatingTransfer(), needsCoolingTransfer()));
}

// The planner picks the sensors; the days and kinds come from the dialog.
void MyTemperatureProfileCopyDialog::copyProfilesToAllSensorsWithoutProfiles()
{
    runWrites(m_copier.planForSensorsWithoutProfile(selectedDays(), needsHeatingTransfer(), needsCoolingTransfer()));
}

void MyTemperatureProfileCopyDialog::copyProfiles()
{
    if (m_onlyThisSensor->isChecked())
        copyProfilesInThisSensor(m_currentSensor);
    else if (m_sensorsWithoutProfile->isChecked())
        copyProfilesToAllSensorsWithoutProfiles();
    else if (m_allSensors->isChecked())
        copyProfilesToAllSensors();
}

void MyTemperatureProfileCopyDialog::accept()
{
    // The writes come before the base call, so code that reacts to accepted() already finds them
    // done.
    copyProfiles();
    QDialog::accept();
}
