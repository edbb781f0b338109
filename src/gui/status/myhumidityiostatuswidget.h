/*
 * A value widget specialised for humidity: its two overrides read the same measure, one for
 * display and one as a plain number.
 */
#pragma once

#include "gui/status/myvaluestatuswidget.h"

class MyHumidityIo;

// Relative humidity of a humidity sensor.
class MyHumidityIoStatusWidget : public MyValueStatusWidget
{
    Q_OBJECT

public:
    MyHumidityIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyHumidityIoStatusWidget() override;

protected:
    QString valueText() const override;
    double valueKey() const override;

private:
    const MyHumidityIo* m_io;
};
