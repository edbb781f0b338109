/*
 * Feeds the dimmer form with the status record of a 0-10 V output by overriding currentStatus().
 */
#include "gui/status/myout10viostatuswidget.h"

#include "core/io/qout10vio.h"

MyOut10vIoStatusWidget::MyOut10vIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                               bool showReset)
    : MyDimIoStatusWidget(parent, object, showRefresh, showReset)
{
    setObjectName(QStringLiteral("MyOut10vIoStatusWidget"));
    m_out10vIo = dynamic_cast<const QOut10VIo*>(object);
    // During the base constructor currentStatus() does not yet reach this class, so the form is
    // filled again once m_out10vIo is set.
    refresh();
}

MyOut10vIoStatusWidget::~MyOut10vIoStatusWidget() = default;

const MyDimIoStatus* MyOut10vIoStatusWidget::currentStatus() const
{
    if (!m_out10vIo || !m_out10vIo->isInitialStatusReceived())
        return nullptr;
    // Points at the record inside the output, not at a copy.
    return &m_out10vIo->getDimStatus();
}
