#include "app/modules/myiolistgrid.h"

#include "core/io/qbaseio.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpacerItem>

namespace IoListGridHelpers {

// Scrolls the marked row into view the first time the rows are laid out: they
// have no geometry while the editor is being built. Leaves room around the
// row, since a negative margin would scroll it just out of sight.
class MarkedRowScroller : public QObject
{
public:
    MarkedRowScroller(QScrollArea* area, QWidget* row) : QObject(row), m_area(area), m_row(row)
    {
        area->widget()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && m_area->isVisible() && m_area->viewport()->height() > 0) {
            m_area->ensureWidgetVisible(m_row, 0, RowMargin);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    static constexpr int RowMargin = 50;
    QScrollArea* m_area;
    QWidget* m_row;
};

} // namespace IoListGridHelpers

MyIoListGrid::MyIoListGrid(QScrollArea* scrollArea, QGridLayout* grid) : m_scrollArea(scrollArea), m_grid(grid) {}

void MyIoListGrid::addRow(const QBaseIo* io, const QBaseIo* editedIo, const QList<QWidget*>& values,
                          Qt::Alignment valueAlignment)
{
    const int k = ++m_count;
    QWidget* parent = m_grid->parentWidget();
    auto* number = new QLabel(QStringLiteral("#%1").arg(k), parent);
    number->setObjectName(QStringLiteral("labelNumber%1").arg(k));
    auto* name = new QLineEdit(io ? io->getIoName(false) : QString(), parent);
    name->setObjectName(QStringLiteral("lineEditName%1").arg(k));
    m_grid->addWidget(number, k, 0);
    m_grid->addWidget(name, k, 1);
    int column = 2;
    for (QWidget* value : values) {
        value->setParent(parent);
        m_grid->addWidget(value, k, column++, valueAlignment);
    }
    if (io && io == editedIo) {
        number->setStyleSheet(QStringLiteral("color: red;"));
        new IoListGridHelpers::MarkedRowScroller(m_scrollArea, number);
        name->setFocus();
    }
}

void MyIoListGrid::addEndSpacer()
{
    m_grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), m_count + 1, 0);
}

QWidget* MyIoListGrid::cell(int row, int column) const
{
    if (row < 0 || row >= m_count)
        return nullptr;
    QLayoutItem* item = m_grid->itemAtPosition(row + 1, column);
    return item ? item->widget() : nullptr;
}

QString MyIoListGrid::ioName(int row) const
{
    auto* name = cellAs<QLineEdit>(row, 1);
    return name ? name->text() : QString();
}

void MyIoListGrid::setLineEnable(int row, int lastColumn, bool enabled)
{
    for (int column = 0; column <= lastColumn; ++column) {
        if (QWidget* widget = cell(row, column))
            widget->setEnabled(enabled);
    }
}
