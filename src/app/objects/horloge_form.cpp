#include "app/objects/horloge_form.h"
#include "ui_horloge_form.h"

#include "app/objects/myobjecteditortools.h"

#include "core/com/mymasterliveness.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/mydatetime.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qsun.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QColor>
#include <QDebug>
#include <QPushButton>
#include <QTime>
#include <QTimeZone>

namespace HorlogeFormPrivate {

const char* const invalidDateStyle = "QDateEdit {background-color:#FFA07A;}";

bool isAstro(const QHorlObj& clock)
{
    return clock.getType() == MyZvEnum::ClockSunrise || clock.getType() == MyZvEnum::ClockSunset;
}

int secondsOf(const QTime& time)
{
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

} // namespace HorlogeFormPrivate

using namespace HorlogeFormPrivate;

horloge_form::horloge_form(QWidget* parent, QHorlObj* clock, MyTreatComPc* taskManager, const QString& cityName,
                           const QTimeZone& timeZone)
    : QDialog(parent)
    , ui(new Ui::horloge_form)
    , m_taskManager(taskManager)
    , m_clock(clock)
{
    if (!m_clock) {
        qCritical() << "[ERRO]" << "myHorloge == NULL";
        // Queued, so that the opener's modal run returns as rejected.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    ui->setupUi(this);
    for (QGroupBox* box : {ui->groupBoxStartupInfo, ui->groupBoxClockTime, ui->groupBoxClockAstro,
                           ui->groupBoxClockDate, ui->groupBoxClockWeekDay})
        MyObjectEditorTools::unboldGroupContents(box);
    if (!m_taskManager) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("Please open a communication port."), MyUserQuestion::Ok);
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    m_project = m_taskManager->getLinkedObx();
    if (!m_project) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), tr("No OBX file opened."),
                                         MyUserQuestion::Ok);
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    if (!loadType(cityName, timeZone))
        return;
    ui->lineEditName->setText(m_clock->getName());
    loadWeekDays();
    loadDateFilter();
    ui->timeEditClock->setTime(QTime(0, 0).addMSecs(int(m_clock->getTime())));
    rememberShown();

    QList<MyZvIoObject*> objects{m_clock};
    m_statusList = new MyStatusListWidget(ui->scrollAreaStatus, objects);
    ui->scrollAreaStatus->setWidget(m_statusList);
    enableStatus(MyMasterLiveness::isLive(m_taskManager));
    connect(m_project, &MyObxManager::moduleStatusChanged, this, &horloge_form::cb_obx_moduleStatusChanged);
    connect(m_taskManager, &MyTreatComPc::connectStateChanged, this, &horloge_form::cb_treatComPc_connectStateChanged);
    MyMasterLiveness::followIdentity(m_taskManager, this, [this](bool live) { showLiveness(live); });
    adjustSize();
}

horloge_form::~horloge_form()
{
    delete ui;
}

bool horloge_form::loadType(const QString& cityName, const QTimeZone& timeZone)
{
    if (isAstro(*m_clock)) {
        auto* astro = dynamic_cast<MyHorlAstroObj*>(m_clock);
        if (!astro) {
            qWarning() << "Can't cast horl into astro clk";
            QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
            return false;
        }
        ui->timeEditSunOffset->setMaximumTime(QTime(8, 0));
        ui->timeEditSunOffset->setTime(QTime(0, 0));
        if (astro->getOffset() != 0) {
            if (astro->getAnticipate())
                ui->radioButtonAvance->setChecked(true);
            else
                ui->radioButtonRetard->setChecked(true);
            ui->timeEditSunOffset->setTime(QTime(0, 0).addSecs(astro->getOffset()));
        }
        if (!astro->isZoneKnown()) {
            // Another city's sun would be shown as this installation's.
            const QString zone = QString::fromUtf8(m_project->getParamGlobalConst().getNtpInfo().getTimeZone());
            ui->label->setText(tr("The time zone of the installation, %1, is unknown on this computer: the times of "
                                  "the sun cannot be computed here.")
                                   .arg(zone));
        } else {
            const bool ownCity = !cityName.isEmpty() && timeZone.isValid();
            const QSun sun(ownCity ? cityName : QStringLiteral("Brussels"),
                           ownCity ? timeZone : QTimeZone(QByteArrayLiteral("Europe/Brussels")));
            // The summary breaks its own lines; wrapping would hide its height from the layout.
            ui->label->setWordWrap(false);
            ui->label->setText(sun.getCityFullResume());
        }
        ui->groupBoxClockTime->hide();
        ui->groupBoxClockAstro->show();
        ui->groupBoxStartupInfo->show();
        if (m_clock->isSystem()) {
            const QString locked = tr("This is a system clock! It can't be edited or removed!");
            for (QGroupBox* box : {ui->groupBoxClockAstro, ui->groupBoxClockWeekDay, ui->groupBoxClockDate}) {
                box->setEnabled(false);
                box->setToolTip(locked);
            }
            ui->groupBoxClockTime->setEnabled(false);
            ui->lineEditName->setEnabled(false);
        }
    } else if (m_clock->getType() == MyZvEnum::ClockStartup) {
        ui->groupBoxClockTime->hide();
        ui->groupBoxClockAstro->hide();
        ui->groupBoxClockWeekDay->hide();
        ui->groupBoxClockDate->hide();
        ui->groupBoxStartupInfo->show();
    } else {
        ui->groupBoxClockTime->show();
        ui->groupBoxClockAstro->hide();
        bool listed = false;
        MyZvEnum::validateClockType(quint8(m_clock->getType()), &listed);
        // A type a newer program names is edited as an ordinary clock and kept.
        ui->groupBoxStartupInfo->setVisible(!listed);
        if (!listed)
            ui->label->setText(tr("Type: Unknown (%1). The clock is edited as an ordinary clock; its type is kept.")
                                   .arg(int(m_clock->getType())));
    }
    return true;
}

void horloge_form::loadWeekDays()
{
    // A clock with no day would never run: it is shown as every day, and OK
    // stores what is shown (Cancel leaves the byte as it was).
    const uchar days = m_clock->getWeekDay() == 0 ? uchar(QHorlObj::WeekDayAllDays) : m_clock->getWeekDay();
    QCheckBox* const boxes[7] = {ui->checkBox_7, ui->checkBox_1, ui->checkBox_2, ui->checkBox_3,
                                 ui->checkBox_4, ui->checkBox_5, ui->checkBox_6};
    for (int bit = 0; bit < 7; ++bit)
        boxes[bit]->setChecked(days & (1 << bit));
    ui->checkBox_8->setChecked((days & QHorlObj::WeekDayAllDays) == QHorlObj::WeekDayAllDays);
}

void horloge_form::loadDateFilter()
{
    const int year = MyDateTime::currentDate().year();
    const QDate firstOfYear(year, 1, 1);
    const auto load = [](QCheckBox* box, QDateEdit* edit, bool filtered, const QDate& date) {
        box->setChecked(filtered);
        edit->setEnabled(filtered);
        edit->setDate(date);
    };
    const uchar day = m_clock->getMaskDay();
    const uchar month = m_clock->getMaskMonth();
    const uchar yearMask = m_clock->getMaskYear();
    load(ui->checkBoxDay, ui->dateEditDay, day != 0, day != 0 ? QDate(year, 1, day) : firstOfYear);
    load(ui->checkBoxMonth, ui->dateEditMonth, month != 0, month != 0 ? QDate(year, month, 1) : firstOfYear);
    load(ui->checkBoxYear, ui->dateEditYear, yearMask != 0, yearMask != 0 ? QDate(2000 + yearMask, 1, 1) : firstOfYear);
}

horloge_form::FilterShown horloge_form::filterShown(const QCheckBox& box, const QDateEdit& edit)
{
    return {box.isChecked(), edit.date()};
}

horloge_form::ShiftShown horloge_form::shiftShown() const
{
    return {ui->radioButtonAvance->isChecked(), ui->radioButtonRetard->isChecked(), ui->timeEditSunOffset->time()};
}

void horloge_form::rememberShown()
{
    m_shownTime = ui->timeEditClock->time();
    m_shownDay = filterShown(*ui->checkBoxDay, *ui->dateEditDay);
    m_shownMonth = filterShown(*ui->checkBoxMonth, *ui->dateEditMonth);
    m_shownYear = filterShown(*ui->checkBoxYear, *ui->dateEditYear);
    m_shownShift = shiftShown();
}

void horloge_form::on_checkBoxDay_toggled(bool checked)
{
    ui->dateEditDay->setEnabled(checked);
}

void horloge_form::on_checkBoxMonth_toggled(bool checked)
{
    ui->dateEditMonth->setEnabled(checked);
}

void horloge_form::on_checkBoxYear_toggled(bool checked)
{
    ui->dateEditYear->setEnabled(checked);
}

void horloge_form::dayUnchecked(bool checked)
{
    if (checked || !ui->checkBox_8->isChecked())
        return;
    m_updating = true;
    ui->checkBox_8->setChecked(false);
    m_updating = false;
}

void horloge_form::on_checkBox_1_toggled(bool checked)
{
    dayUnchecked(checked);
}

void horloge_form::on_checkBox_2_toggled(bool checked)
{
    dayUnchecked(checked);
}

void horloge_form::on_checkBox_3_toggled(bool checked)
{
    dayUnchecked(checked);
}

void horloge_form::on_checkBox_4_toggled(bool checked)
{
    dayUnchecked(checked);
}

void horloge_form::on_checkBox_5_toggled(bool checked)
{
    dayUnchecked(checked);
}

void horloge_form::on_checkBox_6_toggled(bool checked)
{
    dayUnchecked(checked);
}

void horloge_form::on_checkBox_7_toggled(bool checked)
{
    dayUnchecked(checked);
}

void horloge_form::on_checkBox_8_toggled(bool checked)
{
    if (m_updating)
        return;
    for (QCheckBox* box : {ui->checkBox_1, ui->checkBox_2, ui->checkBox_3, ui->checkBox_4, ui->checkBox_5,
                           ui->checkBox_6, ui->checkBox_7})
        box->setChecked(checked);
}

void horloge_form::on_dateEditYear_dateChanged(const QDate& date)
{
    checkDate(date.year(), ui->dateEditMonth->date().month(), ui->dateEditDay->date().day());
}

void horloge_form::on_dateEditMonth_dateChanged(const QDate& date)
{
    checkDate(ui->dateEditYear->date().year(), date.month(), ui->dateEditDay->date().day());
}

void horloge_form::on_dateEditDay_dateChanged(const QDate& date)
{
    checkDate(ui->dateEditYear->date().year(), ui->dateEditMonth->date().month(), date.day());
}

void horloge_form::checkDate(int year, int month, int day)
{
    // The three filters together must name a real date, checked or not.
    const bool valid = QDate::isValid(year, month, day);
    const QString style = valid ? QString() : QString::fromLatin1(invalidDateStyle);
    for (QDateEdit* edit : {ui->dateEditYear, ui->dateEditMonth, ui->dateEditDay})
        edit->setStyleSheet(style);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(valid);
}

void horloge_form::on_buttonBox_accepted()
{
    auto* astro = dynamic_cast<MyHorlAstroObj*>(m_clock);
    if (isAstro(*m_clock) && !astro) {
        qWarning() << "Can't cast horl into astro clk";
        reject();
        return;
    }
    uchar days = ui->checkBox_7->isChecked() ? 1 : 0;
    QCheckBox* const weekdays[6] = {ui->checkBox_1, ui->checkBox_2, ui->checkBox_3,
                                    ui->checkBox_4, ui->checkBox_5, ui->checkBox_6};
    for (int i = 0; i < 6; ++i) {
        if (weekdays[i]->isChecked())
            days |= uchar(1 << (i + 1));
    }
    // Bit 7 clear: accepting enables the clock again.
    m_clock->setWeekDay(days);
    // A field the user left as shown keeps its stored value.
    if (filterShown(*ui->checkBoxDay, *ui->dateEditDay) != m_shownDay)
        m_clock->setMaskDay(ui->checkBoxDay->isChecked() ? uchar(ui->dateEditDay->date().day()) : 0);
    if (filterShown(*ui->checkBoxMonth, *ui->dateEditMonth) != m_shownMonth)
        m_clock->setMaskMonth(ui->checkBoxMonth->isChecked() ? uchar(ui->dateEditMonth->date().month()) : 0);
    if (filterShown(*ui->checkBoxYear, *ui->dateEditYear) != m_shownYear) {
        const int year = ui->dateEditYear->date().year();
        const bool inRange = year >= 2000 && year <= 2099;
        m_clock->setMaskYear(ui->checkBoxYear->isChecked() && inRange ? uchar(year - 2000) : 0);
    }
    if (ui->timeEditClock->time() != m_shownTime)
        m_clock->setTime(unsigned(QTime(0, 0).msecsTo(ui->timeEditClock->time())));
    m_clock->setName(ui->lineEditName->text());
    if (isAstro(*m_clock) && shiftShown() != m_shownShift) {
        const int seconds = secondsOf(ui->timeEditSunOffset->time());
        astro->setAnticipate(false);
        quint16 offset = 0;
        if (seconds <= MaxShiftSeconds) {
            offset = quint16(seconds);
            astro->setAnticipate(ui->radioButtonAvance->isChecked());
        }
        astro->setOffset(offset);
    }
    accept();
}

void horloge_form::on_buttonBox_rejected()
{
    reject();
}

void horloge_form::refreshInterface()
{
    if (m_statusList)
        m_statusList->refresh();
}

void horloge_form::enableStatus(bool connected)
{
    if (!m_statusList)
        return;
    m_statusList->setEnabled(connected);
    if (connected) {
        m_statusList->setToolTip(QString());
        m_statusList->setMessage(QString(), QColor());
        return;
    }
    const QString message = tr("Ambervault is not connected to your installation.");
    m_statusList->setMessage(message, QColor(QStringLiteral("red")));
    m_statusList->setToolTip(QStringLiteral("%1%2%3").arg(QStringLiteral("<font color=red>"), message,
                                                           QStringLiteral("</font>")));
}

void horloge_form::cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus)
{
    if (newStatus && newStatus->getAdrAbsolue() == m_clock->getAbsoluteAdr())
        refreshInterface();
}

void horloge_form::cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message)
{
    Q_UNUSED(state)
    Q_UNUSED(message)
    showLiveness(connected && MyMasterLiveness::identityLets(*m_taskManager));
}

void horloge_form::showLiveness(bool live)
{
    enableStatus(live);
    // What a lost master pushed was forgotten: the status shows that at once.
    refreshInterface();
}
