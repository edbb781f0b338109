#pragma once

#include "core/com/myzvftdi.h"

#include <QDialog>
#include <QSharedPointer>
#include <QString>

class MyObxManager;
class MyStatusData;
class MyStatusListWidget;
class MyTreatComPc;
class QDate;
class QHorlObj;
class QTimeZone;

namespace Ui {
class horloge_form;
}

// Edits one clock: name, time of day, week days, date filter and, for the
// sunrise and sunset clocks, the shift. A second tab shows the clock's live
// status. The clock is written only on accept, except that a week-day byte
// of 0 is shown, and stored by OK, as 127 (every day).
class horloge_form : public QDialog
{
    Q_OBJECT

public:
    horloge_form(QWidget* parent, QHorlObj* clock, MyTreatComPc* taskManager, const QString& cityName,
                 const QTimeZone& timeZone);
    ~horloge_form() override;

    void refreshInterface();
    void enableStatus(bool connected);

    // Shifts above this are stored as no shift.
    static constexpr int MaxShiftSeconds = 8 * 3600;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_checkBoxDay_toggled(bool checked);
    void on_checkBoxMonth_toggled(bool checked);
    void on_checkBoxYear_toggled(bool checked);
    void on_checkBox_1_toggled(bool checked);
    void on_checkBox_2_toggled(bool checked);
    void on_checkBox_3_toggled(bool checked);
    void on_checkBox_4_toggled(bool checked);
    void on_checkBox_5_toggled(bool checked);
    void on_checkBox_6_toggled(bool checked);
    void on_checkBox_7_toggled(bool checked);
    void on_checkBox_8_toggled(bool checked);
    void on_dateEditYear_dateChanged(const QDate& date);
    void on_dateEditMonth_dateChanged(const QDate& date);
    void on_dateEditDay_dateChanged(const QDate& date);
    void cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus);
    void cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);

private:
    bool loadType(const QString& cityName, const QTimeZone& timeZone);
    void loadWeekDays();
    void loadDateFilter();
    void dayUnchecked(bool checked);
    void checkDate(int year, int month, int day);

    Ui::horloge_form* ui;
    MyObxManager* m_project = nullptr;
    MyTreatComPc* m_taskManager;
    QHorlObj* m_clock;
    bool m_updating = false;
    MyStatusListWidget* m_statusList = nullptr;
};
