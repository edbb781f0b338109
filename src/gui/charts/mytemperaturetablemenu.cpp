/*
 * Offers removal of the selected range and passes its row to the model. The selection is read
 * twice: showAt needs one for the menu to open, and the Remove action looks it up again when
 * triggered, so the row selected at that moment counts.
 */
#include "gui/charts/mytemperaturetablemenu.h"

#include "gui/charts/mytemperatureprofilemodel.h"
#include "gui/charts/mytemperaturetableview.h"

#include <QAction>
#include <QItemSelectionModel>

MyTemperatureTableMenu::MyTemperatureTableMenu(MyTemperatureTableView* view)
    : QMenu(nullptr)
    , m_view(view)
{
    connect(addAction(tr("Remove")), &QAction::triggered, this, &MyTemperatureTableMenu::removeThisRowOnClick);
}

void MyTemperatureTableMenu::showAt(const QPoint& position)
{
    // This also stops a null view, whose selection counts as empty, before m_view is dereferenced
    // below.
    if (!hasSelectedElements())
        return;
    popup(m_view->viewport()->mapToGlobal(position));
}

QModelIndexList MyTemperatureTableMenu::getSelectedElements() const
{
    const QItemSelectionModel* selection = m_view ? m_view->selectionModel() : nullptr;
    return selection ? selection->selection().indexes() : QModelIndexList();
}

bool MyTemperatureTableMenu::hasSelectedElements() const
{
    return !getSelectedElements().isEmpty();
}

// Last in the order of the selection's own index list, which need not be the bottom row.
QModelIndex MyTemperatureTableMenu::getLastSelectedElement() const
{
    const QModelIndexList selected = getSelectedElements();
    return selected.isEmpty() ? QModelIndex() : selected.last();
}

// -1 when nothing is selected, the row of a default QModelIndex.
int MyTemperatureTableMenu::getLastSelectedElementIdx() const
{
    return getLastSelectedElement().row();
}

MyTemperatureSeries* MyTemperatureTableMenu::getLastSelectedSeries() const
{
    const MyTemperatureProfileModel* model = m_view ? m_view->getModel() : nullptr;
    const int row = getLastSelectedElementIdx();
    return model && row >= 0 && row < model->size() ? (*model)[uint(row)] : nullptr;
}

void MyTemperatureTableMenu::removeThisRowOnClick(bool)
{
    if (MyTemperatureProfileModel* model = m_view ? m_view->getModel() : nullptr)
        model->deleteSeries(getLastSelectedElementIdx());
}
