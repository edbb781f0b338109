/*
 * Supplies the text and the comparison key of a light reading to the shared single-value widget,
 * both read from the same MyLuxIo.
 */
#include "gui/status/myluxiostatuswidget.h"

#include "core/io/myluxio.h"

MyLuxIoStatusWidget::MyLuxIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset)
    : MyValueStatusWidget(parent, object, showRefresh, showReset, dynamic_cast<const MyLuxIo*>(object), tr("Luminosity")),
      m_io(dynamic_cast<const MyLuxIo*>(object))
{
    setObjectName(QStringLiteral("MyLuxIoStatusWidget"));
    // Inside the base constructor valueText() and valueKey() would not yet reach this class and
    // m_io would be unset, so the first refresh happens here.
    refresh();
}

MyLuxIoStatusWidget::~MyLuxIoStatusWidget() = default;

QString MyLuxIoStatusWidget::valueText() const
{
    return QStringLiteral("%1 lx").arg(m_io->getCurrentLux());
}

double MyLuxIoStatusWidget::valueKey() const
{
    return int(m_io->getCurrentLux());
}
