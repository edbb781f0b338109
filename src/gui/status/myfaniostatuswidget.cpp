/*
 * Feeds the generic value widget with a fan's speed: valueText() gives the wording and valueKey()
 * the number, both from getFanSpeed().
 */
#include "gui/status/myfaniostatuswidget.h"

#include "core/io/myfanio.h"

MyFanIoStatusWidget::MyFanIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset)
    : MyValueStatusWidget(parent, object, showRefresh, showReset, dynamic_cast<const MyFanIo*>(object), tr("State")),
      m_io(dynamic_cast<const MyFanIo*>(object))
{
    setObjectName(QStringLiteral("MyFanIoStatusWidget"));
    // Called here because a base constructor cannot reach the overrides below.
    refresh();
}

MyFanIoStatusWidget::~MyFanIoStatusWidget() = default;

QString MyFanIoStatusWidget::valueText() const
{
    return MyFanIo::getSpeedText(m_io->getFanSpeed());
}

double MyFanIoStatusWidget::valueKey() const
{
    return int(m_io->getFanSpeed());
}
