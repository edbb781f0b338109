/*
 * Declares the single-value widget for a MyLuxIo, which adds only the text and the key.
 */
#pragma once

#include "gui/status/myvaluestatuswidget.h"

class MyLuxIo;

// Illuminance of a luminosity sensor.
class MyLuxIoStatusWidget : public MyValueStatusWidget
{
    Q_OBJECT

public:
    MyLuxIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyLuxIoStatusWidget() override;

protected:
    QString valueText() const override;
    double valueKey() const override;

private:
    // Null when the object is of another type; valueText() and valueKey() need it set.
    const MyLuxIo* m_io;
};
