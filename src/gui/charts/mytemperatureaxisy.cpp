#include "gui/charts/mytemperatureaxisy.h"

#include <QCoreApplication>

MyTemperatureAxisY::MyTemperatureAxisY()
{
    setTitleText(QCoreApplication::translate("MyTemperatureAxisY", "Temperatures"));
    setRange(0, 30);
    setTickCount(7);
    setMinorTickCount(4);
    // The labels render the entity as the degree sign.
    setLabelFormat(QStringLiteral("%i&deg;C"));
}
