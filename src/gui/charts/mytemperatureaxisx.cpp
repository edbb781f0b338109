#include "gui/charts/mytemperatureaxisx.h"

#include <QCoreApplication>

MyTemperatureAxisX::MyTemperatureAxisX()
{
    setTitleText(QCoreApplication::translate("MyTemperatureAxisX", "Hours"));
    setRange(0, 24);
    setTickCount(25);
    setMinorTickCount(1);
    setLabelFormat(QStringLiteral("%ih"));
}
