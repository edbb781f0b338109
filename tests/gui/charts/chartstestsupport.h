#pragma once

#include "gui/charts/mytemperaturechart.h"
#include "gui/charts/mytemperaturechartview.h"
#include "gui/charts/mytemperatureprofilemodel.h"
#include "gui/charts/mytemperatureseries.h"

#include <QRegularExpression>
#include <QStringList>

// Ranges written as text, "0-8@0 8-17@21 17-24@0": start and end hours (chart
// times) and the set point of each range, in list order.
namespace ChartsTestSupport {

inline QString describe(const MyTemperatureSeries& range)
{
    return QStringLiteral("%1-%2@%3")
        .arg(QString::number(range.getMinX(), 'g', 6), QString::number(range.getMaxX(), 'g', 6),
             QString::number(range.getMaxY(), 'g', 6));
}

inline QString describe(const MyTemperatureProfileModel& model)
{
    QStringList texts;
    for (const MyTemperatureSeries* range : model.getSeries())
        texts << describe(*range);
    return texts.join(QLatin1Char(' '));
}

inline MyTemperatureSeries* makeRange(const MyTemperatureProfileModel& model, double start, double end,
                                      double setPoint)
{
    auto* range = new MyTemperatureSeries(model.getChart());
    range->makeRect(QRectF(start, setPoint, end - start, -20 - setPoint), false, false);
    return range;
}

// A range of "8-17@21" on the model's chart, not snapped.
inline MyTemperatureSeries* makeRange(const MyTemperatureProfileModel& model, const QString& text)
{
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[-@]")));
    return makeRange(model, parts.value(0).toDouble(), parts.value(1).toDouble(), parts.value(2).toDouble());
}

// Puts the ranges of text into the model as they are, without rules.
inline void fill(MyTemperatureProfileModel& model, const QString& text)
{
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        model.addSeries(makeRange(model, part), true);
}

// A model bound to a chart view that is never shown.
struct ModelFixture
{
    MyTemperatureChartView view;
    MyTemperatureProfileModel model;

    ModelFixture()
    {
        view.setModel(&model);
        model.setChartView(&view);
    }
    int chartSeriesCount() const { return view.chart()->series().size(); }
};

} // namespace ChartsTestSupport
