/*
 * A value widget specialised for fans: it keeps a typed pointer to the I/O, from which its two
 * overrides read.
 */
#pragma once

#include "gui/status/myvaluestatuswidget.h"

class MyFanIo;

// Speed of a mechanical ventilation fan.
class MyFanIoStatusWidget : public MyValueStatusWidget
{
    Q_OBJECT

public:
    MyFanIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyFanIoStatusWidget() override;

protected:
    QString valueText() const override;
    double valueKey() const override;

private:
    const MyFanIo* m_io;
};
