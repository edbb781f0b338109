/*
 * Supplies the reading of a MyPressureIo to the shared single-value widget, as text and as a key.
 */
#include "gui/status/mypressureiostatuswidget.h"

#include "core/io/mypressureio.h"

MyPressureIoStatusWidget::MyPressureIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset)
    : MyValueStatusWidget(parent, object, showRefresh, showReset, dynamic_cast<const MyPressureIo*>(object), tr("Pressure")),
      m_io(dynamic_cast<const MyPressureIo*>(object))
{
    setObjectName(QStringLiteral("MyPressureIoStatusWidget"));
    // The overrides and m_io are ready only from here on, not in the base constructor.
    refresh();
}

MyPressureIoStatusWidget::~MyPressureIoStatusWidget() = default;

QString MyPressureIoStatusWidget::valueText() const
{
    return QStringLiteral("%1 hpa").arg(m_io->getPressure(), 0, 'f', 1);
}

double MyPressureIoStatusWidget::valueKey() const
{
    // The key is not rounded: 1013.26 and 1013.31 both show as 1013.3 but have different keys.
    return m_io->getPressure();
}
