// The main window's column proportions and the room tree of the house layout.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "app/transfer/mymultimasterwidget.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/myiconcache.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>

#include <algorithm>

namespace mainwindowpanes {

constexpr qint32 HouseNode = 30;
constexpr qint32 RoomNode = 23;

// Stretch factors of the panes, then sizes of the given extent in the same
// proportions for the first three panes.
void proportion(QSplitter* splitter, const QList<int>& ratio, int extent)
{
    for (int i = 0; i < ratio.size() && i < splitter->count(); ++i)
        splitter->setStretchFactor(i, ratio.at(i));
    QList<int> sizes;
    for (int i = 0; i < qMin(splitter->count(), 3); ++i)
        sizes.append(extent * ratio.at(i) / 100);
    splitter->setSizes(sizes);
}

// Height that shows three rows of the masters list, each of two lines (name,
// then session state), or its tallest rows when they are taller.
int threeMasterRowsHeight(const QAbstractItemView* list)
{
    const int lines = 2 * list->fontMetrics().lineSpacing();
    int row = lines + 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, list);
    const int count = list->model() ? list->model()->rowCount() : 0;
    for (int i = 0; i < count; ++i)
        row = qMax(row, list->sizeHintForRow(i));
    // A narrow column may need the horizontal scroll bar below the rows.
    const int scrollBar =
        list->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : list->horizontalScrollBar()->sizeHint().height();
    return 3 * row + 2 * list->frameWidth() + scrollBar;
}

// Floors or rooms by layout place; those sharing a place all show, in their
// list order.
template<typename At>
QList<MyRoomObject*> byLayoutPlace(int count, At at)
{
    QList<MyRoomObject*> rooms;
    rooms.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (MyRoomObject* room = at(i))
            rooms.append(room);
    }
    std::stable_sort(rooms.begin(), rooms.end(), [](const MyRoomObject* a, const MyRoomObject* b) {
        return a->getLayoutPlace() < b->getLayoutPlace();
    });
    return rooms;
}

} // namespace mainwindowpanes

void MainWindow::on_actionSave_size_of_panes_triggered(bool checked)
{
    m_settings.setSavePanesSize(checked);
    if (checked)
        m_settings.setPanesRatio(ui->splitter->sizes(), false);
}

void MainWindow::on_actionReset_size_of_panes_triggered()
{
    resetPanesRatios();
}

QList<int> MainWindow::resetPanesRatios()
{
    const QList<int> ratio = {20, 50, 30};
    m_settings.setPanesRatio(ratio, true);
    const QRect area = ui->splitter->geometry();
    mainwindowpanes::proportion(ui->splitter, ratio, area.right() - area.left() + 1);
    return ratio;
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Built before it is shown, the column was proportioned on a height it no
    // longer has: the masters list would keep that share, too small for its rows.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    adjustHouseColumnSplitterRatios();
    // The project given on the command line is in the trees by now.
    qInfo().noquote() << "Main window shown:" << m_obx->getModuleList().size() << "modules,"
                      << QStringLiteral("%1x%2").arg(width()).arg(height());
}

QList<int> MainWindow::adjustHouseColumnSplitterRatios()
{
    // The masters list does not grow with the window, but keeps room for three
    // rows; the room tree and the search tabs share the rest 40 to 60.
    const QList<int> ratio = {0, 40, 60};
    QSplitter* column = ui->splitSearch;
    const QRect area = column->geometry();
    mainwindowpanes::proportion(column, ratio, area.bottom() - area.top() + 1);
    const auto* list = ui->multimasterWidget->findChild<QAbstractItemView*>(QStringLiteral("listViewMasters"));
    if (!list || column->count() < 3)
        return ratio;
    const int handles = 2 * column->handleWidth();
    const int available = qMax(0, area.height() - handles);
    const int masters = qMin(available, qMax(ui->multimasterWidget->minimumSizeHint().height(),
                                        mainwindowpanes::threeMasterRowsHeight(list)));
    const int rest = available - masters;
    column->setSizes({masters, rest * ratio.at(1) / 100, rest - rest * ratio.at(1) / 100});
    return ratio;
}

void MainWindow::drawHouseLayout()
{
    using namespace mainwindowpanes;
    ui->roomTree->deleteAll();
    if (!m_obx)
        return;

    const bool hexa = m_settings.getSerialHexa();
    const bool local = m_settings.getShowLocaleAddress();
    auto* house = new QNodeData(HouseNode, QNodeData::ExtraString);
    house->setExtraData(m_obx->getHouseLayoutName());
    QTreeWidgetItem* root = ui->roomTree->addRootNode(house, m_obx->getHouseLayoutName(), m_pcActive, hexa, local);
    if (m_obx->getParamGlobalConst().getFairshowMode())
        root->setIcon(0, MyIconCache::icon(QStringLiteral(":/PrgIcons/FairshowIco")));
    root->setExpanded(true);

    const MyHouseLayout& layout = m_obx->getHouseLayoutRef();
    const QList<MyRoomObject*> floors =
        byLayoutPlace(layout.getNumberOfFloor(), [&layout](int i) { return layout.getFloorByOffset(i); });
    for (MyRoomObject* floor : floors) {
        QTreeWidgetItem* floorItem = ui->roomTree->addChildNode(
            root, new QNodeData(RoomNode, floor, QNodeData::ExtraNone), QString(), m_pcActive, hexa, local);
        const int floorId = floor->getRoomId();
        const QList<MyRoomObject*> rooms = byLayoutPlace(
            layout.getNumberOfRoom(floorId), [&layout, floorId](int j) { return layout.getRoomByOffset(floorId, j); });
        for (MyRoomObject* room : rooms)
            ui->roomTree->addChildNode(floorItem, new QNodeData(RoomNode, room, QNodeData::ExtraNone), QString(),
                                       m_pcActive, hexa, local);
    }
}

void MainWindow::on_actionHouseLayoutSwap_triggered()
{
    // A debugging entry that is kept in the menu but does nothing.
}
