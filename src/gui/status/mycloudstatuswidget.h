#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <memory>

class MyVirtualCloudIo;
class QByteArray;

namespace Ui {
class MyCloudStatusWidget;
}

// The cloud connection of a master as its cloud status I/O holds it.
class MyCloudStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyCloudStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyCloudStatusWidget() override;

    void refresh() override;

    // An id or text from the master: its bytes up to the first zero byte, one
    // Latin-1 character each.
    static QString textUpToNul(const QByteArray& bytes);
    // "<text> (Error code : <type>)", or "-" without an error text.
    static QString errorInfo(const QByteArray& text, int type);

private:
    std::unique_ptr<Ui::MyCloudStatusWidget> ui;
    const MyVirtualCloudIo* m_io = nullptr;
};
