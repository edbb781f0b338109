/*
 * Declares the single-value widget for a MyPressureIo, which adds only the text and the key.
 */
#pragma once

#include "gui/status/myvaluestatuswidget.h"

class MyPressureIo;

// Air pressure of a pressure sensor.
class MyPressureIoStatusWidget : public MyValueStatusWidget
{
    Q_OBJECT

public:
    MyPressureIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyPressureIoStatusWidget() override;

protected:
    QString valueText() const override;
    double valueKey() const override;

private:
    // Null when the object is of another type; both overrides need it set.
    const MyPressureIo* m_io;
};
