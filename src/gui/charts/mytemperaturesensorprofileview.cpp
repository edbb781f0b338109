/*
 * Starts a drag straight from a left press on the profile list and offers a context menu for the
 * selected row. The press first lets the base class update the selection, then reads the profile
 * id from it and packs that id with the day chart's model into the drag. The window and the
 * project are set from outside; without a window the drag carries a null chart model.
 */
#include "gui/charts/mytemperaturesensorprofileview.h"

#include "core/foundation/mylogrepeats.h"
#include "gui/charts/mytemperaturemimedata.h"
#include "gui/charts/mytemperaturesensordaysource.h"
#include "gui/charts/mytemperaturesensorprofilemodel.h"

#include <QAction>
#include <QDebug>
#include <QDrag>
#include <QMenu>
#include <QMouseEvent>

MyTemperatureSensorProfileView::MyTemperatureSensorProfileView(QWidget* parent)
    : QListView(parent)
    , m_menu(std::make_unique<QMenu>())
{
    // The menu is the action's parent and destroys it.
    m_actionOpenProfileWindow = new QAction(tr("Go to temperature profiles"), m_menu.get());
    m_menu->addAction(m_actionOpenProfileWindow);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Without this policy the signal connected below is not emitted.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            &MyTemperatureSensorProfileView::cb_action_context_menu_requested);
}

MyTemperatureSensorProfileView::~MyTemperatureSensorProfileView() = default;

MyTemperatureSensorProfileModel* MyTemperatureSensorProfileView::getModelForListOfProfiles() const
{
    return qobject_cast<MyTemperatureSensorProfileModel*>(model());
}

int MyTemperatureSensorProfileView::getSelectedProfileId() const
{
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    // A row whose profile left the project has no id to drag.
    const QVariant id = selected.isEmpty() ? QVariant() : selected.first().data(Qt::UserRole);
    // Callers must be ready for the exception, as no selection and a vanished profile both end
    // here.
    if (!id.isValid())
        throw NoSelectedProfile;
    return id.toInt();
}

void MyTemperatureSensorProfileView::cb_action_context_menu_requested(const QPoint& pos)
{
    const QModelIndex index = indexAt(pos);
    // Selects the row under the cursor, so the menu refers to the row clicked; a click on empty
    // space leaves nothing selected.
    setCurrentIndex(index);
    if (!index.isValid())
        clearSelection();
    m_menu->popup(viewport()->mapToGlobal(pos));
}

void MyTemperatureSensorProfileView::mousePressEvent(QMouseEvent* event)
{
    // Other buttons don't reach the base class, so a right press leaves the selection to the
    // context menu handler.
    if (event->button() != Qt::LeftButton)
        return;
    QAbstractItemView::mousePressEvent(event);
    int id = -1;
    try {
        id = getSelectedProfileId();
    } catch (MyTemperatureMimeDataException) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytemperaturesensorprofileview Can't load data in ChartView: No")
            << "Can't load data in ChartView: No selected profile";
        return;
    }
    MyTemperatureProfileModel* chartModel = m_window ? m_window->getModelOfSelectedChartView() : nullptr;
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data, and Qt deletes the drag object itself when it is
    // over.
    drag->setMimeData(new MyTemperatureMimeData(id, chartModel, m_project));
    // Blocks until the drop or cancel, running events meanwhile, so the day chart can change or go
    // before it returns.
    drag->exec(Qt::MoveAction);
    // Dropped or not, the marks follow the day chart.
    if (QAbstractItemModel* listModel = model())
        emit listModel->layoutChanged();
}
