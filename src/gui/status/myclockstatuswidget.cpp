#include "gui/status/myclockstatuswidget.h"

#include "core/objects/myhorlastroobj.h"
#include "core/objects/qhorlobj.h"
#include "core/project/qobxtools.h"
#include "ui_myclockstatuswidget.h"

MyClockStatusWidget::MyClockStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyClockStatusWidget)
{
    ui->setupUi(this);
    for (MyCheckBoxRedGreen* box : {ui->cbEnabled, ui->cbMonday, ui->cbTuesday, ui->cbWednesday, ui->cbThursday,
                                    ui->cbFriday, ui->cbSaturday, ui->cbSunday}) {
        box->setReadOnly(true);
        box->setGrayIconIfDisabled(true);
    }
    m_clock = dynamic_cast<const QHorlObj*>(object);
    if (!m_clock)
        return;
    const MyZvEnum::ClockType type = m_clock->getType();
    ui->gbShift->setVisible(type == MyZvEnum::ClockSunrise || type == MyZvEnum::ClockSunset);
    // A type a newer program names is shown as an ordinary clock, with its number.
    bool listed = false;
    MyZvEnum::validateClockType(quint8(type), &listed);
    ui->lbType->setVisible(!listed);
    if (!listed)
        ui->lbType->setText(tr("Type: Unknown (%1)").arg(int(type)));
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyClockStatusWidget::~MyClockStatusWidget() = default;

void MyClockStatusWidget::refresh()
{
    if (!m_clock)
        return;
    // With the installation's zone unknown here a sunrise or sunset clock
    // holds no time: the field says so rather than show 00:00:00.
    const auto* astro = dynamic_cast<const MyHorlAstroObj*>(m_clock);
    const bool zoneUnknown = astro && !astro->isZoneKnown();
    ui->teHour->setSpecialValueText(zoneUnknown ? tr("Unknown zone") : QString());
    if (zoneUnknown)
        ui->teHour->setTime(ui->teHour->minimumTime());
    if (!m_clock->isInitialStatusReceived())
        return;
    const MyClockStatus status = m_clock->getClockStatus();
    ui->cbEnabled->setChecked(status.getEnable());

    // No day bit means every day; bit 7 carries nothing here.
    quint8 days = status.getWeekDayMask() & QHorlObj::WeekDayAllDays;
    if (days == 0)
        days = QHorlObj::WeekDayAllDays;
    MyCheckBoxRedGreen* const byBit[] = {ui->cbSunday,   ui->cbMonday, ui->cbTuesday, ui->cbWednesday,
                                         ui->cbThursday, ui->cbFriday, ui->cbSaturday};
    for (int bit = 0; bit < 7; ++bit)
        byBit[bit]->setChecked(days & (1u << bit));

    // An invalid time of day (a day or more) leaves the field as it was.
    const QTime hour = QObxTools::zvTimeMsToQtime(status.getTime());
    if (hour.isValid() && !zoneUnknown)
        ui->teHour->setTime(hour);
    ui->teShift->setTime(QTime(0, 0).addSecs(status.getOffset()));

    ui->sbDay->setValue(status.getdayMask());
    ui->sbDay->setEnabled(status.getdayMask() != 0);
    ui->sbMonth->setValue(status.getmonthMask());
    ui->sbMonth->setEnabled(status.getmonthMask() != 0);
    ui->sbYear->setValue(status.getyearMask() + 2000);
    ui->sbYear->setEnabled(status.getyearMask() != 0);
}
