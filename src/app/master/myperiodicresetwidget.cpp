#include "app/master/myperiodicresetwidget.h"
#include "ui_myperiodicresetwidget.h"

#include <QSignalBlocker>

MyPeriodicResetWidget::MyPeriodicResetWidget(QWidget* parent, const MyParamPeriodicReset& reset)
    : QGroupBox(parent), m_param(reset), m_original(reset), ui(new Ui::MyPeriodicResetWidget)
{
    // The slots are connected by name here, so loading the fields below runs
    // them and the copy follows what the fields show.
    ui->setupUi(this);
    MyParamPeriodicReset::Granularity stored = MyParamPeriodicReset::GranularityUndefined;
    const quint8 value = reset.getInterval(stored);

    setChecked(reset.getEnabled());
    ui->sbValue->setValue(value);
    for (quint8 g = MyParamPeriodicReset::GranularityHours; g <= MyParamPeriodicReset::GranularityYearly; ++g) {
        const auto granularity = MyParamPeriodicReset::Granularity(g);
        ui->cbGranularity->addItem(MyParamPeriodicReset::getGranularityHumanString(granularity), int(g));
    }
    // A granularity a newer master names is offered as stored, so that an
    // untouched OK keeps it.
    bool listed = false;
    MyParamPeriodicReset::validateGranularity(quint8(stored), &listed);
    if (!listed)
        ui->cbGranularity->addItem(tr("Unknown (%1)").arg(int(stored)), int(stored));
    // "Undefined" is not offered: such a record stays on "Hours".
    const int index = listed ? ui->cbGranularity->findText(MyParamPeriodicReset::getGranularityHumanString(stored))
                             : ui->cbGranularity->findData(int(stored));
    if (index >= 0)
        ui->cbGranularity->setCurrentIndex(index);
    if (reset.getExecutionHour().isValid()) {
        ui->timeEdit->setTime(reset.getExecutionHour());
    } else {
        // An hour out of range is carried: the field names it until the user
        // sets a time.
        const QSignalBlocker quiet(ui->timeEdit);
        ui->timeEdit->setTime(ui->timeEdit->minimumTime());
        m_hourCarried = true;
        ui->timeEdit->setSpecialValueText(tr("Unknown (%1:%2)")
                                              .arg(reset.getStoredHour(), 2, 10, QLatin1Char('0'))
                                              .arg(reset.getStoredMinute(), 2, 10, QLatin1Char('0')));
    }

    // Only the user's click changes the enabled flag, not setChecked() above.
    connect(this, &QGroupBox::clicked, this, &MyPeriodicResetWidget::cb_this_clicked);
}

MyPeriodicResetWidget::~MyPeriodicResetWidget()
{
    delete ui;
}

void MyPeriodicResetWidget::cb_this_clicked(bool checked)
{
    Q_UNUSED(checked)
    m_param.setEnabled(isChecked());
}

void MyPeriodicResetWidget::on_sbValue_valueChanged(int i)
{
    m_param.setInterval(quint32(i), currentGranularity());
}

void MyPeriodicResetWidget::on_cbGranularity_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    const auto granularity = MyParamPeriodicReset::Granularity(ui->cbGranularity->itemData(index).toInt());
    m_param.setInterval(quint32(ui->sbValue->value()), granularity);
    ui->sbValue->setEnabled(MyParamPeriodicReset::isRepeatValueRequired(granularity));
    ui->timeEdit->setEnabled(MyParamPeriodicReset::canCustomExecHour(granularity));
}

void MyPeriodicResetWidget::on_timeEdit_timeChanged(const QTime& time)
{
    // Back at the field's start, a carried hour is what the field names again.
    if (m_hourCarried && time == ui->timeEdit->minimumTime()) {
        m_param.setStoredExecutionHour(m_original.getStoredHour(), m_original.getStoredMinute());
        return;
    }
    m_param.setExecutionHour(time);
}

MyParamPeriodicReset::Granularity MyPeriodicResetWidget::currentGranularity() const
{
    const QVariant data = ui->cbGranularity->currentData();
    return data.isValid() ? MyParamPeriodicReset::Granularity(data.toInt()) : MyParamPeriodicReset::GranularityUndefined;
}
