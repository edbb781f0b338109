/*
 * Supplies the movement label of a QNepoIo as the text, and its status code as the key, to the
 * shared single-value widget.
 */
#include "gui/status/mynepoiostatuswidget.h"

#include "core/io/qnepoio.h"

MyNepoIoStatusWidget::MyNepoIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset)
    : MyValueStatusWidget(parent, object, showRefresh, showReset, dynamic_cast<const QNepoIo*>(object), tr("State")),
      m_io(dynamic_cast<const QNepoIo*>(object))
{
    setObjectName(QStringLiteral("MyNepoIoStatusWidget"));
    // Must run in this constructor: only now is m_io set and do the overrides below take effect.
    refresh();
}

MyNepoIoStatusWidget::~MyNepoIoStatusWidget() = default;

QString MyNepoIoStatusWidget::valueText() const
{
    // A motor without a state or at rest shows a dash.
    const QString label = m_io->getLabelStatus();
    return label.isEmpty() ? QStringLiteral("-") : label;
}

// The key comes from the status itself and not from the label, so it does not depend on the
// wording shown.
double MyNepoIoStatusWidget::valueKey() const
{
    return int(m_io->getNepoIoStatus());
}
