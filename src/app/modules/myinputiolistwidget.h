#pragma once

#include "app/modules/myiolistgrid.h"

#include <QList>
#include <QWidget>

class QBaseIo;
class QInputIo;

namespace Ui {
class MyInputIoListWidget;
}

// One row per push-button input: its name, long push and inversion. Reads the
// inputs once; the owning dialog takes the rows back on OK and writes them.
class MyInputIoListWidget : public QWidget
{
    Q_OBJECT

public:
    MyInputIoListWidget(QWidget* parent, const QList<const QInputIo*>& ios, const QBaseIo* editedIo,
                        bool longPushEnabled, bool invertedEnabled);
    ~MyInputIoListWidget() override;

    QString getIoName(int row) const;
    bool getLongPush(int row) const;
    bool getInverted(int row) const;

private:
    bool isChecked(int row, int column) const;

    Ui::MyInputIoListWidget* ui;
    MyIoListGrid m_grid;
};
