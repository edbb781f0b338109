/*
 * Sets up the read-only status tables and the rules for their cells. Construction installs the
 * table in the widget's layout, then loads and draws it only for a Modbus I/O. The height rule
 * sums the visible rows up to a fixed limit, past which the table scrolls. Two helpers turn a
 * state into its icon, font and colour, and check an incoming value before it becomes a byte code.
 */
#include "gui/status/mystatustableutils.h"
#include "core/foundation/mylogrepeats.h"
#include "gui/widgets/myiconcache.h"

#include "gui/status/mybasestatuswidget.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBrush>
#include <QDebug>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace MyStatusTableUtils {

// Hidden headers still size the sections. The last column and the last row stretch to fill the
// view, which verticalResizeToContents() has to allow for.
void setUpStatusHeader(QHeaderView* header)
{
    header->setVisible(false);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(true);
}

QVBoxLayout* buildTableLayout(QWidget* owner, QAbstractItemModel* model, QTableView*& view)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    view = new QTableView(owner);
    view->setObjectName(QStringLiteral("tableView"));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->setAlternatingRowColors(true);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setWordWrap(false);
    view->setCornerButtonEnabled(false);
    view->setFocusPolicy(Qt::NoFocus);
    setUpStatusHeader(view->horizontalHeader());
    setUpStatusHeader(view->verticalHeader());
    view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->setModel(model);
    layout->addWidget(view);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return layout;
}

void setUpStatusTable(MyBaseStatusWidget& widget, const char* name, QAbstractItemModel& model, QTableView*& view,
                      bool showsModbusIo, const std::function<void()>& loadModel)
{
    if (widget.objectName().isEmpty())
        widget.setObjectName(QLatin1String(name));
    widget.setWindowTitle(QStringLiteral("Form"));
    QVBoxLayout* layout = buildTableLayout(&widget, &model, view);
    // A widget without a Modbus I/O keeps its table and spacer but gets no data load, no base rows
    // and no first refresh.
    if (!showsModbusIo)
        return;
    loadModel();
    widget.addBaseWidgetsToVerticalLayout(layout);
    widget.adjustSize();
    widget.refresh();
}

void verticalResizeToContents(QTableView* view)
{
    // The last row is stretched to fill the view, so its current height
    // follows the view's own: each row counts the height of its contents,
    // which is what rows sized to their contents take, and the stretched
    // last row never takes less than the header's default section.
    const QHeaderView* rows = view->verticalHeader();
    // QTableView hides the size hint its base offers.
    const QAbstractItemView* cells = view;
    int height = 2 * view->frameWidth();
    // The stretched row is the last visible one, so hidden rows at the end are passed over. With
    // no visible row, last ends at -1 and the loop adds nothing.
    int last = rows->count() - 1;
    while (last >= 0 && view->isRowHidden(last))
        --last;
    // Once the limit is reached, further rows cannot change the result, so a long table is not
    // measured to its end.
    for (int row = 0; row <= last && height < MaxTableHeight; ++row) {
        if (view->isRowHidden(row))
            continue;
        int rowHeight = qBound(rows->minimumSectionSize(), std::max(cells->sizeHintForRow(row), rows->sectionSizeHint(row)),
                               rows->maximumSectionSize());
        // For example, with a frame of 1, rows of 24 and a default section of 30, three rows give
        // 2 + 24 + 24 + 30 = 80, while ten rows give 248 and are held at 220.
        if (row == last && rows->stretchLastSection())
            rowHeight = std::max(rowHeight, rows->defaultSectionSize());
        height += rowHeight;
    }
    // Asked relative to the view, so the answer also holds while the view itself is not on screen.
    if (view->horizontalScrollBar()->isVisibleTo(view))
        height += view->horizontalScrollBar()->height();
    if (view->horizontalHeader()->isVisibleTo(view))
        height += view->horizontalHeader()->height();
    // Also the least height: in a box whose items share its height by
    // stretch, a table would otherwise be squeezed below its rows.
    view->setMaximumHeight(std::min(MaxTableHeight, height));
    view->setMinimumHeight(view->maximumHeight());
    view->resizeColumnsToContents();
}

QVariant stateCellRole(int role, bool healthy)
{
    switch (role) {
    case Qt::DecorationRole:
        return MyIconCache::icon(healthy ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed"));
    case Qt::FontRole: {
        QFont font = QApplication::font();
        font.setWeight(healthy ? QFont::Normal : QFont::Bold);
        return font;
    }
    case Qt::ForegroundRole:
        // A healthy cell returns no brush, which leaves the view's own text colour.
        return healthy ? QVariant() : QVariant(QBrush(Qt::red, Qt::SolidPattern));
    default:
        return QVariant();
    }
}

std::optional<quint8> stateCode(const QVariant& value, int enumTypeId, bool (*validate)(quint8),
                                const char* expected)
{
    bool ok = false;
    uint number = 0;
    if (value.userType() == enumTypeId) {
        // The enumerations are one byte wide.
        number = *static_cast<const quint8*>(value.constData());
        ok = true;
    } else if (value.canConvert<uint>()) {
        // Text can be convertible too, so ok tells whether it really held a number.
        number = value.toUInt(&ok);
    }
    // The range is tested before narrowing, as 300 would otherwise become 44 and might pass
    // validate.
    if (ok && number <= 0xFF && validate(quint8(number)))
        return quint8(number);
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mystatustableutils Unexpected new value : got")
        << "Unexpected new value : got" << value.typeName() << "- expected :" << expected;
    return std::nullopt;
}

} // namespace MyStatusTableUtils
