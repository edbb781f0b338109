#include "screenshotstempprofiles.h"

#include "app/tempprofiles/mytemperatureprofilewindow.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "gui/charts/mytemperaturechartview.h"

#include <QPair>
#include <QTime>

namespace TempProfileShots {

namespace TempProfileShotsLocal {

QList<MyTempPlageItem> slotsOf(const QList<QPair<QTime, double>>& entries)
{
    QList<MyTempPlageItem> plages;
    for (const auto& entry : entries) {
        MyTempPlageItem slot;
        slot.setTimeBegin(entry.first);
        slot.setTemperature(entry.second);
        plages.append(slot);
    }
    return plages;
}

} // namespace TempProfileShotsLocal

QWidget* profilesWindow(bool withProfiles)
{
    using TempProfileShotsLocal::slotsOf;
    auto* project = new MyObxManager;
    if (withProfiles) {
        MyGlobalData& data = project->getGlobalData();
        data.addProfile(QStringLiteral("Living room"),
                        slotsOf({{QTime(0, 0), 17.0},
                                 {QTime(6, 30), 21.0},
                                 {QTime(8, 30), 19.0},
                                 {QTime(17, 0), 21.5}}),
                        0);
        data.addProfile(QStringLiteral("Bedrooms"), slotsOf({{QTime(0, 0), 16.0}, {QTime(21, 0), 19.0}}), 0);
        data.addProfile(QStringLiteral("Bathroom"), slotsOf({{QTime(0, 0), 18.0}, {QTime(6, 0), 23.0}}), 0);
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
