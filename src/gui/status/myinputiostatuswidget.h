#pragma once

#include "gui/status/myvaluestatuswidget.h"

class QInputIo;

// Push state of a push-button, motion or trigger input.
class MyInputIoStatusWidget : public MyValueStatusWidget
{
    Q_OBJECT

public:
    MyInputIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyInputIoStatusWidget() override;

protected:
    QString valueText() const override;
    double valueKey() const override;

private:
    const QInputIo* m_io;
};
