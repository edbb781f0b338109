#pragma once

#include "app/modbus/mybaseioextrawidget.h"

class QComboBox;

namespace Ui {
class MyPercentInIoExtraWidget;
}

// Extra settings of a Modbus 0-100 % input: the two display levels and the
// kind of the three ranges they delimit, with a live preview. The low level
// never exceeds the high one.
class MyPercentInIoExtraWidget : public MyBaseIoExtraWidget
{
    Q_OBJECT

public:
    MyPercentInIoExtraWidget(QWidget* parent, QBaseIo const* io);
    ~MyPercentInIoExtraWidget() override;

    bool hasAtLeastOneIssue() const override;
    void saveDataToIo(QBaseIo* io) const override;
    void loadDataFromIo(QBaseIo const* io) override;

public slots:
    void cb_sbLow_valueChanged(int value);
    void cb_sbHigh_valueChanged(int value);
    void cb_cbLow_currentIndexChanged(int index);
    void cb_cbMiddle_currentIndexChanged(int index);
    void cb_cbHigh_currentIndexChanged(int index);

private:
    void updateMiddleEnabled();
    // The low range paints the kind None as "none", the others as "transparent".
    static QString rangeColor(const QComboBox* combo, int index, const QString& noneColor);

    Ui::MyPercentInIoExtraWidget* ui;
};
