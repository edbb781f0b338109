#pragma once

#include <QMenu>
#include <QModelIndexList>

class MyTemperatureSeries;
class MyTemperatureTableView;

// The context menu of the range table: removes the selected range.
class MyTemperatureTableMenu : public QMenu
{
    Q_OBJECT

public:
    explicit MyTemperatureTableMenu(MyTemperatureTableView* view);

    // position: in the table's viewport; opens only over a selection.
    void showAt(const QPoint& position);
    QModelIndexList getSelectedElements() const;
    bool hasSelectedElements() const;
    QModelIndex getLastSelectedElement() const;
    int getLastSelectedElementIdx() const;
    MyTemperatureSeries* getLastSelectedSeries() const;

public slots:
    void removeThisRowOnClick(bool checked);

private:
    MyTemperatureTableView* m_view = nullptr;
};
