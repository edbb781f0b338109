#include "app/modules/mytoriolistwidget.h"
#include "ui_mytoriolistwidget.h"

#include "core/io/qtorio.h"

#include <QSpinBox>

MyTorIoListWidget::MyTorIoListWidget(QWidget* parent, const QList<const QTorIo*>& ios, const QBaseIo* editedIo,
                                     bool consumptionEnabled)
    : QWidget(parent), ui(new Ui::MyTorIoListWidget)
{
    ui->setupUi(this);
    m_grid = MyIoListGrid(ui->scrollArea, ui->gridLayout);
    for (const QTorIo* io : ios) {
        auto* consumption = new QSpinBox;
        consumption->setObjectName(QStringLiteral("spinBoxConsumption%1").arg(m_grid.count() + 1));
        consumption->setRange(0, MaxConsumption);
        consumption->setSuffix(QStringLiteral(" W"));
        consumption->setValue(io ? io->getConso() : 0);
        consumption->setEnabled(consumptionEnabled);
        m_grid.addRow(io, editedIo, {consumption});
    }
    m_grid.addEndSpacer();
}

MyTorIoListWidget::~MyTorIoListWidget()
{
    delete ui;
}

QString MyTorIoListWidget::getIoName(int row) const
{
    return m_grid.ioName(row);
}

int MyTorIoListWidget::getConsumption(int row) const
{
    auto* consumption = m_grid.cellAs<QSpinBox>(row, 2);
    return consumption ? consumption->value() : 0;
}

void MyTorIoListWidget::setLineEnable(int row, bool enabled)
{
    m_grid.setLineEnable(row, 2, enabled);
}
