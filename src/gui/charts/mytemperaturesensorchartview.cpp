/*
 * Turns the general temperature chart view into one that only displays: it swaps in its own
 * context menu and sends key and mouse events past the editing handlers of its base.
 */
#include "gui/charts/mytemperaturesensorchartview.h"

#include "gui/charts/mytemperaturechart.h"
#include "gui/charts/mytemperaturesensorchartmenu.h"

#include <QCursor>

MyTemperatureSensorChartView::MyTemperatureSensorChartView(QWidget* parent)
    : MyTemperatureChartView(parent)
{
    // The inherited menu must go first, as m_menu holds just one; getMenu relies on the new type
    // and its cast gives null for another.
    delete m_menu;
    m_menu = new MyTemperatureSensorChartMenu(this);
    setDragMode(QGraphicsView::NoDrag);
}

MyTemperatureSensorChartView::~MyTemperatureSensorChartView() = default;

MyTemperatureSensorChartMenu* MyTemperatureSensorChartView::getMenu() const
{
    return qobject_cast<MyTemperatureSensorChartMenu*>(m_menu);
}

void MyTemperatureSensorChartView::cb_context_menu_requested(QPoint position)
{
    const MyTemperatureChart* temperatureChart = getTemperatureChart();
    // Without a chart the menu still opens, but its chart position stays as it was.
    if (temperatureChart)
        m_menu->setChartPosition(temperatureChart->mapPositionToValue(position));
    m_menu->popup(QCursor::pos());
    getTooltip()->hide();
}

// The base's range selection and editing are left out.
void MyTemperatureSensorChartView::keyPressEvent(QKeyEvent* event)
{
    QGraphicsView::keyPressEvent(event);
}

void MyTemperatureSensorChartView::mousePressEvent(QMouseEvent* event)
{
    // Naming QChartView skips MyTemperatureChartView's handler while Qt's own handling still runs.
    QtCharts::QChartView::mousePressEvent(event);
}

void MyTemperatureSensorChartView::mouseMoveEvent(QMouseEvent* event)
{
    QtCharts::QChartView::mouseMoveEvent(event);
}

void MyTemperatureSensorChartView::mouseReleaseEvent(QMouseEvent* event)
{
    QtCharts::QChartView::mouseReleaseEvent(event);
}
