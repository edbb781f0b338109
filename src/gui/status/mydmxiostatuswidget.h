#pragma once

#include "core/io/qdmxio.h"
#include "gui/status/mybasestatuswidget.h"

#include <QList>

#include <memory>

class QLabel;

namespace Ui {
class MyDmxIoStatusWidget;
}

// The channels of a DMX output, one row each: name, type, value and whether a
// colour cycle runs. The rows are built once, from the channels at creation.
class MyDmxIoStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyDmxIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyDmxIoStatusWidget() override;

    void refresh() override;

    static QString getChannelTypeStr(const QDmxIo::EnumChannelType& type);

private:
    std::unique_ptr<Ui::MyDmxIoStatusWidget> ui;
    const QDmxIo* m_io = nullptr;
    // Row n + 1's value and colour-cycle cells, kept for channel n.
    QList<QLabel*> m_valueCells;
    QList<QLabel*> m_cycleCells;
};
