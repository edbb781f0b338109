#pragma once

#include <QSpinBox>

// The minimum and maximum editor of the channel table: opened for good over
// its cell, it shows its value unselected.
class DmxChannelSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit DmxChannelSpinBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
