#include "app/modules/myinputiolistwidget.h"
#include "ui_myinputiolistwidget.h"

#include "core/io/qinputio.h"

#include <QCheckBox>

namespace InputIoListWidgetHelpers {

QCheckBox* makeBox(const QString& name, bool checked, bool enabled)
{
    auto* box = new QCheckBox;
    box->setObjectName(name);
    box->setChecked(checked);
    box->setEnabled(enabled);
    return box;
}

} // namespace InputIoListWidgetHelpers

MyInputIoListWidget::MyInputIoListWidget(QWidget* parent, const QList<const QInputIo*>& ios,
                                         const QBaseIo* editedIo, bool longPushEnabled, bool invertedEnabled)
    : QWidget(parent), ui(new Ui::MyInputIoListWidget)
{
    ui->setupUi(this);
    m_grid = MyIoListGrid(ui->scrollArea, ui->gridLayout);
    using InputIoListWidgetHelpers::makeBox;
    for (const QInputIo* io : ios) {
        const int k = m_grid.count() + 1;
        QCheckBox* longPush = makeBox(QStringLiteral("checkBoxLongPush%1").arg(k), io && io->getLongPush() != 0,
                                      longPushEnabled);
        QCheckBox* inverted = makeBox(QStringLiteral("checkBoxInverted%1").arg(k), io && io->getInverted(),
                                      invertedEnabled);
        m_grid.addRow(io, editedIo, {longPush, inverted}, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    m_grid.addEndSpacer();
}

MyInputIoListWidget::~MyInputIoListWidget()
{
    delete ui;
}

QString MyInputIoListWidget::getIoName(int row) const
{
    return m_grid.ioName(row);
}

bool MyInputIoListWidget::getLongPush(int row) const
{
    return isChecked(row, 2);
}

bool MyInputIoListWidget::getInverted(int row) const
{
    return isChecked(row, 3);
}

bool MyInputIoListWidget::isChecked(int row, int column) const
{
    auto* box = m_grid.cellAs<QCheckBox>(row, column);
    return box && box->isChecked();
}
