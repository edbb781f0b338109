#include "gui/status/myco2iostatuswidget.h"

#include "core/io/myco2io.h"

MyCo2IoStatusWidget::MyCo2IoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset)
    : MyValueStatusWidget(parent, object, showRefresh, showReset, dynamic_cast<const MyCo2Io*>(object), tr("CO2")),
      m_io(dynamic_cast<const MyCo2Io*>(object))
{
    setObjectName(QStringLiteral("MyCo2IoStatusWidget"));
    refresh();
}

MyCo2IoStatusWidget::~MyCo2IoStatusWidget() = default;

QString MyCo2IoStatusWidget::valueText() const
{
    return QStringLiteral("%1 ppm (%2)").arg(m_io->getCo2(), 0, 'f', 0).arg(m_io->getQualityString());
}

double MyCo2IoStatusWidget::valueKey() const
{
    return m_io->getCo2();
}
