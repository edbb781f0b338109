/*
 * Declares a form-based status widget that reads its figures from a MyVirtualMemoryIo.
 */
#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <memory>

class MyVirtualMemoryIo;

namespace Ui {
class MyMemStatusWidget;
}

// Memory sizes and uptime of a master, read-only.
class MyMemStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyMemStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    // Defined in the source file, where the form class is complete, as the unique_ptr needs it to
    // delete the form.
    ~MyMemStatusWidget() override;

    void refresh() override;

private:
    std::unique_ptr<Ui::MyMemStatusWidget> ui;
    const MyVirtualMemoryIo* m_io = nullptr;
};
