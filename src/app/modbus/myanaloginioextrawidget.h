#pragma once

#include "app/modbus/mybaseioextrawidget.h"

class QComboBox;

namespace Ui {
class MyAnalogInIoExtraWidget;
}

// Extra settings of a Modbus analogue input: its range and unit, and the
// display scale (two levels splitting the range into a low, a middle and a
// high part, each with its kind) with a live preview. The spin boxes' bounds
// keep minimum <= low <= high <= maximum while the user types.
class MyAnalogInIoExtraWidget : public MyBaseIoExtraWidget
{
    Q_OBJECT

public:
    MyAnalogInIoExtraWidget(QWidget* parent, QBaseIo const* io);
    ~MyAnalogInIoExtraWidget() override;

    bool hasAtLeastOneIssue() const override;
    void saveDataToIo(QBaseIo* io) const override;
    void loadDataFromIo(QBaseIo const* io) override;

    // Values closer than the single-precision 0.001 count as equal.
    static bool differ(double a, double b);

public slots:
    void cb_sbMin_valueChanged(double value);
    void cb_sbMax_valueChanged(double value);
    void cb_sbLow_valueChanged(double value);
    void cb_sbHigh_valueChanged(double value);
    void cb_cbLow_currentIndexChanged(int index);
    void cb_cbMiddle_currentIndexChanged(int index);
    void cb_cbHigh_currentIndexChanged(int index);

private:
    void updateScaleEnabled();
    void updateMiddleEnabled();
    QString rangeColor(int index, const QComboBox* combo) const;

    Ui::MyAnalogInIoExtraWidget* ui;
};
