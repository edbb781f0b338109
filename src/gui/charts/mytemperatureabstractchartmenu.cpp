/*
 * Builds the base menu without a parent widget.
 */
#include "gui/charts/mytemperatureabstractchartmenu.h"

MyTemperatureAbstractChartMenu::MyTemperatureAbstractChartMenu(MyTemperatureChartView* view)
    : QMenu(nullptr)
    , m_view(view)
{
}

// Derived destructors call it, so the pure virtual destructor needs this body.
MyTemperatureAbstractChartMenu::~MyTemperatureAbstractChartMenu() = default;
