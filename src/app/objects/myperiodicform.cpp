#include "app/objects/myperiodicform.h"
#include "ui_myperiodicform.h"

#include "core/objects/qperiodicobj.h"

#include <QTime>

namespace PeriodicFormPrivate {

// What the time edit can show: one day less a second.
constexpr unsigned int LongestPeriod = 86399;

} // namespace PeriodicFormPrivate

myPeriodicForm::myPeriodicForm(QWidget* parent, QPeriodicObj* object)
    : QDialog(parent)
    , ui(new Ui::myPeriodicForm)
    , m_object(object)
{
    ui->setupUi(this);
    setWindowTitle(tr("Periodic event"));
    if (!m_object) {
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    ui->lineEditName->setText(m_object->getName());
    const unsigned int period = unsigned(m_object->getPeriod());
    m_periodTooLong = period > PeriodicFormPrivate::LongestPeriod;
    if (m_periodTooLong) {
        ui->timeEditPeriod->setTime(ui->timeEditPeriod->maximumTime());
        ui->timeEditPeriod->setToolTip(tr("The period is longer than %1 seconds; it is kept unless you change it.")
                                           .arg(period));
    } else {
        ui->timeEditPeriod->setTime(QTime(0, 0).addSecs(int(period)));
    }
}

myPeriodicForm::~myPeriodicForm()
{
    delete ui;
}

void myPeriodicForm::on_buttonBox_accepted()
{
    if (!m_object)
        return;
    // A period beyond the field is kept while the field shows its longest.
    if (!m_periodTooLong || ui->timeEditPeriod->time() != ui->timeEditPeriod->maximumTime())
        m_object->setPeriod(unsigned(QTime(0, 0).secsTo(ui->timeEditPeriod->time())));
    m_object->setName(ui->lineEditName->text());
}
