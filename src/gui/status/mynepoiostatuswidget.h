/*
 * Declares the single-value widget for a QNepoIo, which adds only the text and the key.
 */
#pragma once

#include "gui/status/myvaluestatuswidget.h"

class QNepoIo;

// Movement of a shutter.
class MyNepoIoStatusWidget : public MyValueStatusWidget
{
    Q_OBJECT

public:
    MyNepoIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyNepoIoStatusWidget() override;

protected:
    QString valueText() const override;
    double valueKey() const override;

private:
    // Null when the object is of another type; both overrides need it set.
    const QNepoIo* m_io;
};
