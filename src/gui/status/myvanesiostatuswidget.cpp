/*
 * Supplies the vane position, as text and as a number, to the one-value display.
 */
#include "gui/status/myvanesiostatuswidget.h"

#include "core/io/myswingio.h"

MyVanesIoStatusWidget::MyVanesIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset)
    : MyValueStatusWidget(parent, object, showRefresh, showReset, dynamic_cast<const MySwingIo*>(object), tr("State")),
      m_io(dynamic_cast<const MySwingIo*>(object))
{
    setObjectName(QStringLiteral("MyVanesIoStatusWidget"));
    refresh();
}

MyVanesIoStatusWidget::~MyVanesIoStatusWidget() = default;

QString MyVanesIoStatusWidget::valueText() const
{
    // m_io needs no check here, because the base's refresh() asks for the text only when the same
    // cast gave an object.
    return MySwingIo::getPositionText(m_io->getPosition());
}

double MyVanesIoStatusWidget::valueKey() const
{
    return int(m_io->getPosition());
}
