#pragma once

#include <QTableView>

// The list of sensors: a left press on a row drags that sensor at once.
class MyTemperatureSlaveView : public QTableView
{
    Q_OBJECT

public:
    explicit MyTemperatureSlaveView(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
