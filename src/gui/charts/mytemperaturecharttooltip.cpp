/*
 * Turns the mouse position over the chart into a time and temperature text and shows the label
 * only in or near the plotted area. update() takes a pixel position, moves the label, sets its
 * text and then shows or hides it, with the QException of checkVisibility() as the signal to hide.
 */
#include "gui/charts/mytemperaturecharttooltip.h"

#include "gui/charts/mytemperatureaxisy.h"
#include "gui/charts/mytemperaturechart.h"
#include "gui/charts/mytemperaturechartview.h"
#include "gui/charts/mytemperatureseries.h"

#include <QException>

#include <cmath>

MyTemperatureChartTooltip::MyTemperatureChartTooltip(MyTemperatureChartView* view)
    : QLabel(view)
{
    setMinimumWidth(150);
    setMinimumHeight(50);
}

MyTemperatureChartView* MyTemperatureChartTooltip::getChartView() const
{
    return qobject_cast<MyTemperatureChartView*>(parentWidget());
}

void MyTemperatureChartTooltip::update(const QPointF& position)
{
    // Halves go up, for negative coordinates too.
    move(int(std::floor(position.x() + 0.5)), int(std::floor(position.y() + 0.5)) + VerticalOffset);
    const MyTemperatureChartView* view = getChartView();
    const MyTemperatureChart* chart = view ? view->getTemperatureChart() : nullptr;
    // Without a view or a chart the label has moved, but its text and visibility stay as they
    // were.
    if (!chart)
        return;
    const QPointF value = chart->mapPositionToValue(position);
    setTextPosition(value);
    try {
        checkVisibility(value);
        show();
    } catch (const QException&) {
        hide();
    }
}

void MyTemperatureChartTooltip::setTextPosition(const QPointF& value)
{
    setText(MyTemperatureSeries::formatTime(value.x()) + QLatin1Char('\n')
            + MyTemperatureSeries::formatDegreeWithSuffix(value.y()));
}

// Tests a chart point, not the widget's state; the name hides QWidget::isVisible() for calls
// through this class.
bool MyTemperatureChartTooltip::isVisible(const QPointF& value) const
{
    const MyTemperatureChartView* view = getChartView();
    const MyTemperatureChart* chart = view ? view->getTemperatureChart() : nullptr;
    const MyTemperatureAxisY* axis = chart ? chart->getTemperatureAxisY() : nullptr;
    if (!axis)
        return false;
    // The bounds are included and lie a little outside the plot: with an axis from 0 to 30,
    // temperatures from -1 to 31 pass.
    return -0.5 <= value.x() && value.x() <= 24.5 && axis->min() - 1 <= value.y() && value.y() <= axis->max() + 1;
}

void MyTemperatureChartTooltip::checkVisibility(const QPointF& value) const
{
    if (!isVisible(value))
        throw QException();
}
