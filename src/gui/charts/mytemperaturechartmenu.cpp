/*
 * Builds the two-entry popup of a profile chart and carries out its entries on the view's model.
 * Both handlers read the clicked point from m_chartPosition, in chart values, so the view has to
 * store it before the popup opens.
 */
#include "gui/charts/mytemperaturechartmenu.h"

#include "gui/charts/mytemperaturechartview.h"
#include "gui/charts/mytemperatureprofilemodel.h"
#include "gui/charts/mytemperatureseries.h"

#include <QAction>

MyTemperatureChartMenu::MyTemperatureChartMenu(MyTemperatureChartView* view)
    : MyTemperatureAbstractChartMenu(view)
{
    // The order of these two calls matters: the getters find the actions by position, 0 for add
    // and 1 for remove.
    connect(addAction(tr("Add a range here")), &QAction::triggered, this, &MyTemperatureChartMenu::addSeriesOnClick);
    connect(addAction(tr("Remove this range")), &QAction::triggered, this,
            &MyTemperatureChartMenu::removeSeriesOnClick);
}

MyTemperatureChartMenu::~MyTemperatureChartMenu() = default;

QAction* MyTemperatureChartMenu::getAddAction() const
{
    return actions().value(0);
}

QAction* MyTemperatureChartMenu::getRemoveAction() const
{
    return actions().value(1);
}

void MyTemperatureChartMenu::enableAllMenu()
{
    getAddAction()->setVisible(true);
    getRemoveAction()->setVisible(true);
}

void MyTemperatureChartMenu::enableAddMenuOnly()
{
    getAddAction()->setVisible(true);
    getRemoveAction()->setVisible(false);
}

void MyTemperatureChartMenu::addSeriesOnClick(bool)
{
    MyTemperatureProfileModel* model = m_view ? m_view->getModel() : nullptr;
    if (!model)
        return;
    const int i = model->getSeriesIdxCoveringThatX(m_chartPosition.x());
    if (i < 0 || i >= model->size())
        return;
    // The new range starts at the click and ends where the covered range ends: a click at (10, 21)
    // over a range whose lower right corner is (12, -20) gives width 2 and height -41.
    const QPointF r = (*model)[uint(i)]->getLowerRightPoint();
    auto* range = new MyTemperatureSeries(m_view->chart());
    range->makeRect(QRectF(m_chartPosition.x(), m_chartPosition.y(), r.x() - m_chartPosition.x(),
                           r.y() - m_chartPosition.y()),
                    false, true);
    model->addSeries(range, false);
}

void MyTemperatureChartMenu::removeSeriesOnClick(bool)
{
    // Among several ranges the index -1 of a click beside them changes nothing, but a model with
    // fewer than two is cleared whatever the index.
    if (MyTemperatureProfileModel* model = m_view ? m_view->getModel() : nullptr)
        model->deleteSeries(model->getSeriesIdxAt(m_chartPosition));
}
