#pragma once

#include "gui/status/myvaluestatuswidget.h"

class MyCo2Io;

// CO2 level of an air-quality sensor, with its air-quality word.
class MyCo2IoStatusWidget : public MyValueStatusWidget
{
    Q_OBJECT

public:
    MyCo2IoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyCo2IoStatusWidget() override;

protected:
    QString valueText() const override;
    double valueKey() const override;

private:
    const MyCo2Io* m_io;
};
