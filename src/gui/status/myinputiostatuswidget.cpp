/*
 * Feeds the generic value widget with the push state of an input, worded by valueText() and
 * numbered by valueKey(), both from getPushStatus().
 */
#include "gui/status/myinputiostatuswidget.h"

#include "core/io/qinputio.h"

MyInputIoStatusWidget::MyInputIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset)
    : MyValueStatusWidget(parent, object, showRefresh, showReset, dynamic_cast<const QInputIo*>(object), tr("State")),
      m_io(dynamic_cast<const QInputIo*>(object))
{
    setObjectName(QStringLiteral("MyInputIoStatusWidget"));
    // Waits for the constructor body, when m_io is set and virtual calls reach the overrides of
    // this class.
    refresh();
}

MyInputIoStatusWidget::~MyInputIoStatusWidget() = default;

QString MyInputIoStatusWidget::valueText() const
{
    switch (m_io->getPushStatus()) {
    case MyZvEnum::NO_ACTION:
        return QStringLiteral("-");
    case MyZvEnum::DEB_COURT:
        return tr("Start of push");
    case MyZvEnum::FIN_COURT:
        return tr("End of short push");
    case MyZvEnum::DEB_LONG:
        return tr("Start of long push");
    case MyZvEnum::FIN_LONG:
        return tr("End of long push");
    case MyZvEnum::PRESSED_WAIT:
        return tr("Wait feedback");
    case MyZvEnum::TRIGGERED:
        return tr("Triggered");
    }
    // Reached only by a state without a case above; the empty text differs from the "-" of no
    // action.
    return QString();
}

double MyInputIoStatusWidget::valueKey() const
{
    return int(m_io->getPushStatus());
}
