/*
 * Builds the temperature-profile dialogs on small projects made for each call, with no main
 * window. Each function fills its project, creates the widget from it and then makes the widget
 * the project's parent, so that both are destroyed together. Where sensors are needed and too few
 * came out, the project is deleted and null is returned. The sensor window also gets its own task
 * manager and has its charts refilled after it is shown.
 */
#include "screenshotstempprofiles.h"

#include "app/tempprofiles/mytemperatureprofilecopydialog.h"
#include "app/tempprofiles/mytemperatureprofilewindow.h"
#include "app/tempprofiles/mytemperaturesensorwindow.h"
#include "app/tempprofiles/mytemperatureslavedialog.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qtempio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/myioextractor.h"
#include "gui/charts/mytemperaturechartview.h"
#include "gui/charts/mytemperatureprofilemodel.h"
#include "gui/charts/mytemperaturesensorchartview.h"
#include "support/testobxproject.h"

#include <QApplication>
#include <QPair>
#include <QTabWidget>
#include <QTime>
#include <QVersionNumber>

namespace TempProfileShots {

namespace TempProfileShotsDetail {

// Three room thermostats with named sensors; the dialog made on it owns it.
MyObxManager* thermostats()
{
    // Created without a parent: until the caller sets one or deletes it, nothing frees it.
    auto* project = new MyObxManager();
    const char* names[] = {"Living room", "Kitchen", "Bedroom"};
    for (quint32 serial = 1; serial <= 3; ++serial) {
        // Serials 1 to 3 map to names 0 to 2. A module that cannot be created is skipped, which is
        // one reason why callers check the number of sensors.
        if (QBaseModule* module = project->CreateModuleItem(QBaseModuleDefs::XRULA01, serial, QVersionNumber(1)))
            module->setModuleName(QString::fromLatin1(names[serial - 1]));
    }
    // Collected after the modules exist; the names then follow the order in which the extractor
    // lists the sensors.
    const QList<QTempIo*> sensors = MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo>(project).getIos();
    for (int i = 0; i < sensors.size() && i < 3; ++i)
        sensors.at(i)->setIoName(QString::fromLatin1(names[i]));
    return project;
}

// The list holds pointers to the project's own sensors, so it is good only while the project
// lives.
QList<QTempIo*> sensorsOf(const MyObxManager& project)
{
    return MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo>(&project).getIos();
}

// Makes the record for a dependent sensor. The temperature mode is always passed on to it; the
// setpoint only when asked for.
MyTempIoSlave slave(QTempIo* sensor, bool setpoint)
{
    MyTempIoSlave record;
    record.setSlaveTempIo(sensor);
    record.setPropagateTempMode(true);
    record.setPropagateSetpoint(setpoint);
    return record;
}

} // namespace TempProfileShotsDetail

QWidget* profileCopyDialog()
{
    using namespace TempProfileShotsDetail;
    MyObxManager* project = thermostats();
    const QList<QTempIo*> sensors = sensorsOf(*project);
    // One sensor is enough here, unlike in the functions below, which index up to the third or
    // share its check.
    if (sensors.isEmpty()) {
        delete project;
        return nullptr;
    }
    auto* dialog = new MyTemperatureProfileCopyDialog(*project, *sensors.first(), MyZvEnum::WeekSunday, 1, 2);
    // Done after construction, since the dialog needs the project as an argument before it can
    // become its parent.
    project->setParent(dialog);
    return dialog;
}

QWidget* slaveDialog()
{
    using namespace TempProfileShotsDetail;
    MyObxManager* project = thermostats();
    const QList<QTempIo*> sensors = sensorsOf(*project);
    if (sensors.size() < 3) {
        delete project;
        return nullptr;
    }
    // The second sensor depends on two masters: on the first with its setpoint, on the third
    // without. The dialog opens on the first.
    sensors.at(0)->AddDependSensor(slave(sensors.at(1), true));
    sensors.at(2)->AddDependSensor(slave(sensors.at(1), false));
    auto* dialog = new MyTemperatureSlaveDialog(project, sensors.first(), nullptr);
    project->setParent(dialog);
    return dialog;
}

QWidget* profilesWindow(bool withProfiles)
{
    auto* project = new MyObxManager;
    if (withProfiles) {
        MyGlobalData& data = project->getGlobalData();
        // Pairs of a time and a temperature, in rising order and starting at midnight: 17.0 at
        // 0:00, then 21.0 at 6:30, and so on.
        data.addProfile(TestObxProject::newProfile(
            QStringLiteral("Living room"),
            {{QTime(0, 0), 17.0}, {QTime(6, 30), 21.0}, {QTime(8, 30), 19.0}, {QTime(17, 0), 21.5}}));
        data.addProfile(
            TestObxProject::newProfile(QStringLiteral("Bedrooms"), {{QTime(0, 0), 16.0}, {QTime(21, 0), 19.0}}));
        data.addProfile(
            TestObxProject::newProfile(QStringLiteral("Bathroom"), {{QTime(0, 0), 18.0}, {QTime(6, 0), 23.0}}));
    }
    auto* window = new MyTemperatureProfileWindow(project);
    project->setParent(window);
    auto* chart = window->findChild<MyTemperatureChartView*>(QStringLiteral("chartView"));
    // Switched off before load() fills the chart, so that a picture taken at once shows finished
    // curves and not the start of an animation.
    chart->chart()->setAnimationOptions(QtCharts::QChart::NoAnimation);
    window->load();
    // Skipped without profiles, as the chart then has no profile curve to select.
    if (withProfiles)
        chart->selectSeries(1);
    return window;
}

QWidget* sensorWindow(QIniSettings& settings, bool statusTab)
{
    using namespace TempProfileShotsDetail;
    MyObxManager* project = thermostats();
    const QList<QTempIo*> sensors = sensorsOf(*project);
    if (sensors.size() < 3) {
        delete project;
        return nullptr;
    }
    MyGlobalData& data = project->getGlobalData();
    // The returned ids are kept, because the sensor is linked to its profiles by id and the charts
    // fetch the profiles by id again below.
    const int living = data.addProfile(TestObxProject::newProfile(
        QStringLiteral("Living room"),
        {{QTime(0, 0), 17.0}, {QTime(6, 30), 21.0}, {QTime(8, 30), 19.0}, {QTime(17, 0), 21.5}, {QTime(22, 30), 17.0}}));
    const int summer = data.addProfile(TestObxProject::newProfile(
        QStringLiteral("Summer cooling"), {{QTime(0, 0), 27.0}, {QTime(7, 0), 25.0}, {QTime(23, 0), 27.0}}));
    data.addProfile(TestObxProject::newProfile(QStringLiteral("Bedrooms"), {{QTime(0, 0), 16.0}, {QTime(21, 0), 19.0}}));
    QTempIo* sensor = sensors.first();
    // The upper bound is included, so the entry WeekComfort gets the same heating and cooling
    // profiles as the days before it.
    for (int day = 0; day <= int(MyZvEnum::WeekComfort); ++day) {
        const auto entry = MyZvEnum::OneWeekOfProfile(day);
        sensor->zv2_setHeatingProfileId(living, entry);
        sensor->zv2_setCoolingProfileId(summer, entry);
    }
    sensor->AddDependSensor(slave(sensors.at(1), true));
    auto* manager = new MyTreatComPc(settings, project);
    auto* window = new MyTemperatureSensorWindow(project, manager, sensor, nullptr);
    // The manager is made a child before the project. Qt deletes children in the order they were
    // added, so the manager goes before the project it was given.
    manager->setParent(window);
    project->setParent(window);
    // The charts lay their ranges out over a few turns of the event loop once
    // shown; then the week is drawn again without the ranges' animation.
    window->show();
    for (int turn = 0; turn < 5; ++turn)
        QApplication::processEvents();
    // For each slot the animation goes off first, then the heating and cooling curves are put into
    // the same day model. The other order would animate the new curves.
    for (int day = 0; day < MyTemperatureSensorWindow::SlotCount; ++day) {
        window->getChartView(day)->chart()->setAnimationOptions(QtCharts::QChart::NoAnimation);
        MyTemperatureProfileModel::fillModelWithHeatingSeries(*window->getDayModel(day), data.getProfilePtr(living));
        MyTemperatureProfileModel::fillModelWithCoolingSeries(*window->getDayModel(day), data.getProfilePtr(summer));
    }
    // Otherwise the window stays on the tab it opened with.
    if (statusTab)
        window->findChild<QTabWidget*>(QStringLiteral("tabWidget_2"))->setCurrentIndex(1);
    return window;
}

} // namespace TempProfileShots
