/*
 * Builds the four actions of the day chart's context menu and lays them out; nothing is connected
 * here, so whoever uses the menu reaches the actions through its getters.
 */
#include "gui/charts/mytemperaturesensorchartmenu.h"
#include "gui/widgets/myiconcache.h"

#include <QAction>
#include <QIcon>

// Each action has the menu as parent, which destroys it; addAction alone would not take ownership.
MyTemperatureSensorChartMenu::MyTemperatureSensorChartMenu(MyTemperatureChartView* view)
    : MyTemperatureAbstractChartMenu(view)
    , m_actionEraseHeating(new QAction(MyIconCache::icon(QStringLiteral(":/PrgIcons/ThermometerHot")),
                                       tr("Erase heating profile"), this))
    , m_actionEraseCooling(new QAction(MyIconCache::icon(QStringLiteral(":/PrgIcons/ThermometerCold")),
                                       tr("Erase cooling profile"), this))
    , m_actionEraseAll(new QAction(tr("Erase all profiles (week + comfort)"), this))
    , m_actionCopy(new QAction(MyIconCache::icon(QStringLiteral(":/PrgIcons/CopyPng")), tr("Copy profiles to other sensors"), this))
{
    addAction(m_actionEraseCooling);
    addAction(m_actionEraseHeating);
    // Separates the one-day erase actions from the one that covers the week.
    addSeparator();
    addAction(m_actionEraseAll);
    addSeparator();
    addAction(m_actionCopy);
}

MyTemperatureSensorChartMenu::~MyTemperatureSensorChartMenu() = default;
