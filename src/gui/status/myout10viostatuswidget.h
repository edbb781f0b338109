#pragma once

#include "gui/status/mydimiostatuswidget.h"

class QOut10VIo;

// Level of a 0-10 V output, on the dimmer's form: its status is a dimmer
// record, operating time included, and shows the same way.
class MyOut10vIoStatusWidget : public MyDimIoStatusWidget
{
    Q_OBJECT

public:
    MyOut10vIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyOut10vIoStatusWidget() override;

protected:
    const MyDimIoStatus* currentStatus() const override;

private:
    const QOut10VIo* m_out10vIo = nullptr;
};
