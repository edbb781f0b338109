#include "gui/charts/mytemperatureaxisx.h"

#include <QCoreApplication>
#include <QFontMetricsF>

namespace MyTemperatureAxisXLocal {

// The chart leaves this much on each side of a label, and elides a label
// wider than its share of the axis.
constexpr qreal LabelPadding = 5;
// Room for the chart's text frame around the glyphs.
constexpr qreal TextMargin = 2;
constexpr qreal SmallestPointSize = 7;
constexpr qreal PointSizeStep = 0.5;
const char* const WidestLabel = "24h";

} // namespace MyTemperatureAxisXLocal

MyTemperatureAxisX::MyTemperatureAxisX()
{
    setTitleText(QCoreApplication::translate("MyTemperatureAxisX", "Hours"));
    setRange(0, 24);
    setTickCount(25);
    setMinorTickCount(1);
    setLabelFormat(QStringLiteral("%ih"));
    m_labelsFont = labelsFont();
}

void MyTemperatureAxisX::fitLabelsToWidth(qreal width)
{
    using namespace MyTemperatureAxisXLocal;
    const qreal share = width / tickCount() - 2 * LabelPadding - TextMargin;
    const QString widest = QLatin1String(WidestLabel);
    // Level labels in the largest size that fits, then upright ones; when
    // nothing fits the chart elides the smallest upright labels.
    QFont font = m_labelsFont;
    int angle = 0;
    bool fitted = false;
    for (const int candidate : {0, -90}) {
        angle = candidate;
        font = m_labelsFont;
        qreal size = font.pointSizeF();
        for (;;) {
            const QFontMetricsF metrics(font);
            fitted = (angle == 0 ? metrics.horizontalAdvance(widest) : metrics.height()) <= share;
            if (fitted || size <= 0 || size - PointSizeStep < SmallestPointSize)
                break;
            size -= PointSizeStep;
            font.setPointSizeF(size);
        }
        if (fitted)
            break;
    }
    if (labelsFont() != font)
        setLabelsFont(font);
    if (labelsAngle() != angle)
        setLabelsAngle(angle);
}
