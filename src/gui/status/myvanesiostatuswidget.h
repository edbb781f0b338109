/*
 * Declares the one-value widget for the position of a MySwingIo.
 */
#pragma once

#include "gui/status/myvaluestatuswidget.h"

class MySwingIo;

// Position of the vanes of an air conditioner.
class MyVanesIoStatusWidget : public MyValueStatusWidget
{
    Q_OBJECT

public:
    MyVanesIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyVanesIoStatusWidget() override;

protected:
    QString valueText() const override;
    double valueKey() const override;

private:
    // Null when the object is not a MySwingIo; the base then shows a dash.
    const MySwingIo* m_io;
};
