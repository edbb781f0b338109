#include "app/modules/mynepoiolistwidget.h"
#include "ui_mynepoiolistwidget.h"

#include "core/io/qnepoio.h"

#include <QTimeEdit>

namespace NepoIoListWidgetHelpers {

const QTime longestTravel(0, 10);

// Starts at ten minutes so that a shutter without a valid stored time shows
// the longest travel; a longer stored time is clamped to it.
QTimeEdit* makeTravelEdit(const QString& name, const QTime& stored)
{
    auto* edit = new QTimeEdit;
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("mm:ss"));
    edit->setTimeRange(QTime(0, 0), longestTravel);
    edit->setTime(longestTravel);
    if (stored.isValid())
        edit->setTime(stored);
    return edit;
}

} // namespace NepoIoListWidgetHelpers

MyNepoIoListWidget::MyNepoIoListWidget(QWidget* parent, const QList<const QNepoIo*>& ios, const QBaseIo* editedIo)
    : QWidget(parent), ui(new Ui::MyNepoIoListWidget)
{
    ui->setupUi(this);
    m_grid = MyIoListGrid(ui->scrollArea, ui->gridLayout);
    using NepoIoListWidgetHelpers::makeTravelEdit;
    for (const QNepoIo* io : ios) {
        const int k = m_grid.count() + 1;
        QTimeEdit* up = makeTravelEdit(QStringLiteral("timeEditUp%1").arg(k), io ? io->getUpTimeout() : QTime());
        QTimeEdit* down = makeTravelEdit(QStringLiteral("timeEditDown%1").arg(k), io ? io->getDownTimeout() : QTime());
        m_grid.addRow(io, editedIo, {up, down});
    }
    m_grid.addEndSpacer();
}

MyNepoIoListWidget::~MyNepoIoListWidget()
{
    delete ui;
}

QString MyNepoIoListWidget::getIoName(int row) const
{
    return m_grid.ioName(row);
}

QTime MyNepoIoListWidget::getUpTime(int row) const
{
    return timeAt(row, 2);
}

QTime MyNepoIoListWidget::getDownTime(int row) const
{
    return timeAt(row, 3);
}

void MyNepoIoListWidget::setLineEnable(int row, bool enabled)
{
    m_grid.setLineEnable(row, 3, enabled);
}

QTime MyNepoIoListWidget::timeAt(int row, int column) const
{
    auto* edit = m_grid.cellAs<QTimeEdit>(row, column);
    return edit ? edit->time() : QTime();
}
