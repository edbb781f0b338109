#include "gui/status/mynepoiostatuswidget.h"

#include "core/io/qnepoio.h"

MyNepoIoStatusWidget::MyNepoIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset)
    : MyValueStatusWidget(parent, object, showRefresh, showReset, dynamic_cast<const QNepoIo*>(object), tr("State")),
      m_io(dynamic_cast<const QNepoIo*>(object))
{
    setObjectName(QStringLiteral("MyNepoIoStatusWidget"));
    refresh();
}

MyNepoIoStatusWidget::~MyNepoIoStatusWidget() = default;

QString MyNepoIoStatusWidget::valueText() const
{
    switch (m_io->getNepoIoStatus()) {
    case MyZvEnum::NepoNone:
    case MyZvEnum::NepoStopped:
        return QStringLiteral("-");
    case MyZvEnum::NepoGoingUp:
        return tr("Going up");
    case MyZvEnum::NepoGoingDown:
        return tr("Going down");
    case MyZvEnum::NepoUp:
        return tr("Up");
    case MyZvEnum::NepoDown:
        return tr("Down");
    }
    return QString();
}

double MyNepoIoStatusWidget::valueKey() const
{
    return int(m_io->getNepoIoStatus());
}
