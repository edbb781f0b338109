#include "gui/widgets/mygroupboxicon.h"

#include "gui/widgets/mycommonstylegroupboxicon.h"
#include "gui/widgets/mystyleoptiongroupboxicon.h"

#include <QPainter>

MyGroupBoxIcon::MyGroupBoxIcon(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
}

MyGroupBoxIcon::MyGroupBoxIcon(QWidget* parent)
    : QGroupBox(parent)
{
}

void MyGroupBoxIcon::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    // A style of our own for this paint: the application's style knows
    // nothing of the pixmap.
    MyCommonStyleGroupBoxIcon style;
    MyStyleOptionGroupBoxIcon option;
    initStyleOption(&option);
    option.pixmap = m_pixmap;
    option.offset = m_offset;
    option.leftSpace = m_leftSpace;
    option.rightSpace = m_rightSpace;
    QPainter painter(this);
    style.drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}
