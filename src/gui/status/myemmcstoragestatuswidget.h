#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <memory>

class MyPartitionInfo;
class MyVirtualStorageIo;

namespace Ui {
class MyEmmcStorageStatusWidget;
}

// Health, capacity and partitions of a master's eMMC storage, read-only.
class MyEmmcStorageStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyEmmcStorageStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyEmmcStorageStatusWidget() override;

    void refresh() override;

    // "<n> % used", or "-" when the sizes give no share (size 0, or more free
    // space than size).
    static QString usedShareText(const MyPartitionInfo& partition);

private:
    std::unique_ptr<Ui::MyEmmcStorageStatusWidget> ui;
    const MyVirtualStorageIo* m_io = nullptr;
};
