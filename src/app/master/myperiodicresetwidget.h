#pragma once

#include "core/params/myparamperiodicreset.h"

#include <QGroupBox>

class QTime;

namespace Ui {
class MyPeriodicResetWidget;
}

// Edits a copy of a master's planned restart: on when the box is checked, a
// value with its granularity and, for the calendar rhythms, the time of day.
// The master dialog compares getParam() with the master's record on OK; this
// box never writes into the master.
class MyPeriodicResetWidget : public QGroupBox
{
    Q_OBJECT

public:
    MyPeriodicResetWidget(QWidget* parent, const MyParamPeriodicReset& reset);
    ~MyPeriodicResetWidget() override;

    const MyParamPeriodicReset& getParam() const { return m_param; }

public slots:
    void cb_this_clicked(bool checked);

private slots:
    void on_sbValue_valueChanged(int i);
    void on_cbGranularity_currentIndexChanged(int index);
    void on_timeEdit_timeChanged(const QTime& time);

private:
    MyParamPeriodicReset::Granularity currentGranularity() const;

    MyParamPeriodicReset m_param;
    // The record as given, and whether its hour is one the field cannot show.
    const MyParamPeriodicReset m_original;
    bool m_hourCarried = false;
    Ui::MyPeriodicResetWidget* ui;
};
