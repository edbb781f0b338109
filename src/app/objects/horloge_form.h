#pragma once

#include "core/com/myzvftdi.h"

#include <QDate>
#include <QDialog>
#include <QSharedPointer>
#include <QString>
#include <QTime>

class MyObxManager;
class MyStatusData;
class MyStatusListWidget;
class MyTreatComPc;
class QCheckBox;
class QDateEdit;
class QHorlObj;
class QTimeZone;

namespace Ui {
class horloge_form;
}

// Edits one clock: name, time of day, week days, date filter and, for the
// sunrise and sunset clocks, the shift. A second tab shows the clock's live
// status. The clock is written only on accept, except that a week-day byte
// of 0 is shown, and stored by OK, as 127 (every day). A field whose widgets
// still show what they showed of the stored clock is written back as stored,
// so a value they cannot hold (a shift beyond 8 hours, a mask beyond its
// edit's range, a time past midnight) survives an untouched OK.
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
    // Live or not: a lost or refused session shows as not connected.
    void showLiveness(bool live);

private:
    bool loadType(const QString& cityName, const QTimeZone& timeZone);
    void loadWeekDays();
    void loadDateFilter();
    void dayUnchecked(bool checked);
    void checkDate(int year, int month, int day);

    // What a date filter's widgets show: checked, and the edit's date.
    struct FilterShown {
        bool checked = false;
        QDate date;
        bool operator!=(const FilterShown& other) const { return checked != other.checked || date != other.date; }
    };
    // What the shift widgets show: the two radio buttons and the time.
    struct ShiftShown {
        bool anticipate = false;
        bool delay = false;
        QTime shift;
        bool operator!=(const ShiftShown& other) const
        {
            return anticipate != other.anticipate || delay != other.delay || shift != other.shift;
        }
    };
    static FilterShown filterShown(const QCheckBox& box, const QDateEdit& edit);
    ShiftShown shiftShown() const;
    void rememberShown();

    Ui::horloge_form* ui;
    MyObxManager* m_project = nullptr;
    MyTreatComPc* m_taskManager;
    QHorlObj* m_clock;
    bool m_updating = false;
    MyStatusListWidget* m_statusList = nullptr;
    // The widgets as loaded from the clock.
    QTime m_shownTime;
    FilterShown m_shownDay;
    FilterShown m_shownMonth;
    FilterShown m_shownYear;
    ShiftShown m_shownShift;
};
