/*
 * Feeds the generic value widget with a humidity, as text through valueText() and as a number
 * through valueKey().
 */
#include "gui/status/myhumidityiostatuswidget.h"

#include "core/io/myhumidityio.h"

MyHumidityIoStatusWidget::MyHumidityIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset)
    : MyValueStatusWidget(parent, object, showRefresh, showReset, dynamic_cast<const MyHumidityIo*>(object), tr("Humidity")),
      m_io(dynamic_cast<const MyHumidityIo*>(object))
{
    setObjectName(QStringLiteral("MyHumidityIoStatusWidget"));
    refresh();
}

MyHumidityIoStatusWidget::~MyHumidityIoStatusWidget() = default;

QString MyHumidityIoStatusWidget::valueText() const
{
    // 45.67 gives "45.7 %", while valueKey() keeps the full value: a small change can alter the
    // key and not the text.
    return QStringLiteral("%1 %").arg(m_io->getHumidty(), 0, 'f', 1);
}

double MyHumidityIoStatusWidget::valueKey() const
{
    return m_io->getHumidty();
}
