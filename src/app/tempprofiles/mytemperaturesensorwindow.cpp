#include "app/tempprofiles/mytemperaturesensorwindow.h"
#include "ui_mytemperaturesensorwindow.h"

#include "core/foundation/myzvenum.h"
#include "core/io/qtempio.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/mytempprofileitem.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMetaObject>
#include <QTableWidgetItem>

namespace TemperatureSensorWindowPrivate {

const char* const slotNames[MyTemperatureSensorWindow::SlotCount] = {
    QT_TRANSLATE_NOOP("MyTemperatureSensorWindow", "Monday"),
    QT_TRANSLATE_NOOP("MyTemperatureSensorWindow", "Tuesday"),
    QT_TRANSLATE_NOOP("MyTemperatureSensorWindow", "Wednesday"),
    QT_TRANSLATE_NOOP("MyTemperatureSensorWindow", "Thursday"),
    QT_TRANSLATE_NOOP("MyTemperatureSensorWindow", "Friday"),
    QT_TRANSLATE_NOOP("MyTemperatureSensorWindow", "Saturday"),
    QT_TRANSLATE_NOOP("MyTemperatureSensorWindow", "Sunday"),
    QT_TRANSLATE_NOOP("MyTemperatureSensorWindow", "Comfort"),
};

MyZvEnum::OneWeekOfProfile weekEntry(int slot)
{
    return MyZvEnum::OneWeekOfProfile(slot);
}

} // namespace TemperatureSensorWindowPrivate

using namespace TemperatureSensorWindowPrivate;

MyTemperatureSensorWindow::MyTemperatureSensorWindow(MyObxManager* project, MyTreatComPc* taskManager,
                                                     QTempIo* sensor, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MyTemperatureSensorWindow)
    , m_project(project)
    , m_sensor(sensor)
{
    // Nothing here is sent to the master: the task manager serves the live pages.
    Q_UNUSED(taskManager)
    ui->setupUi(this);
    ui->tableWeek->setHorizontalHeaderLabels({tr("Heating"), tr("Cooling")});
    ui->tableWeek->setRowCount(SlotCount);
    QStringList rows;
    for (const char* name : slotNames)
        rows.append(tr(name));
    ui->tableWeek->setVerticalHeaderLabels(rows);
    if (!m_project || !m_sensor) {
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    ui->labelSensor->setText(m_sensor->getIoName());
    const auto& profiles = m_project->getGlobalData().getProfiles();
    for (int slot = 0; slot < SlotCount; ++slot) {
        for (const bool cooling : {false, true}) {
            auto* combo = new QComboBox(ui->tableWeek);
            combo->addItem(tr("None"), -1);
            for (int i = 0; i < profiles.size(); ++i)
                combo->addItem(profiles.at(i)->getName(), i);
            bool found = false;
            const QTempIo::ProfilePointer current = cooling ? m_sensor->getCoolingProfile(weekEntry(slot), found)
                                                            : m_sensor->getHeatingProfile(weekEntry(slot), found);
            const int index = found && current ? profiles.indexOf(current) : -1;
            combo->setCurrentIndex(combo->findData(index));
            ui->tableWeek->setCellWidget(slot, cooling ? 1 : 0, combo);
        }
    }
}

MyTemperatureSensorWindow::~MyTemperatureSensorWindow()
{
    delete ui;
}

QComboBox* MyTemperatureSensorWindow::profileCombo(int slot, bool cooling) const
{
    return qobject_cast<QComboBox*>(ui->tableWeek->cellWidget(slot, cooling ? 1 : 0));
}

void MyTemperatureSensorWindow::accept()
{
    if (!m_project || !m_sensor) {
        reject();
        return;
    }
    const auto& profiles = m_project->getGlobalData().getProfiles();
    for (int slot = 0; slot < SlotCount; ++slot) {
        for (const bool cooling : {false, true}) {
            const QComboBox* combo = profileCombo(slot, cooling);
            const int index = combo ? combo->currentData().toInt() : -1;
            if (index >= 0 && index < profiles.size()) {
                if (cooling)
                    m_sensor->assignCoolingProfile(weekEntry(slot), profiles.at(index));
                else
                    m_sensor->assignHeatingProfile(weekEntry(slot), profiles.at(index));
            } else if (cooling) {
                m_sensor->unsetCoolingProfile(weekEntry(slot));
            } else {
                m_sensor->unsetHeatingProfile(weekEntry(slot));
            }
        }
    }
    QDialog::accept();
}
