#include "screenshotstempprofiles.h"

#include "app/tempprofiles/mytemperatureprofilewindow.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "gui/charts/mytemperaturechartview.h"
#include "support/testobxproject.h"

#include <QPair>
#include <QTime>

namespace TempProfileShots {

QWidget* profilesWindow(bool withProfiles)
{
    auto* project = new MyObxManager;
    if (withProfiles) {
        MyGlobalData& data = project->getGlobalData();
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
    chart->chart()->setAnimationOptions(QtCharts::QChart::NoAnimation);
    window->load();
    if (withProfiles)
        chart->selectSeries(1);
    return window;
}

} // namespace TempProfileShots
