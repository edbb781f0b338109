#pragma once

#include "app/modules/myiolistgrid.h"

#include <QList>
#include <QWidget>

class QBaseIo;
class QTorIo;

namespace Ui {
class MyTorIoListWidget;
}

// One row per relay output: its name and its consumption in watts. Reads the
// outputs once; the owning dialog takes the rows back on OK and writes them.
class MyTorIoListWidget : public QWidget
{
    Q_OBJECT

public:
    MyTorIoListWidget(QWidget* parent, const QList<const QTorIo*>& ios, const QBaseIo* editedIo,
                      bool consumptionEnabled);
    ~MyTorIoListWidget() override;

    // The largest consumption a relay output can record.
    static constexpr int MaxConsumption = 34463;

    QString getIoName(int row) const;
    int getConsumption(int row) const;
    void setLineEnable(int row, bool enabled);

private:
    Ui::MyTorIoListWidget* ui;
    MyIoListGrid m_grid;
};
