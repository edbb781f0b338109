#pragma once

#include "gui/trees/mytreewidget.h"

class QKeyEvent;
class QTreeWidgetItem;
class Ui_MySearchTreeWidget;

// A project tree whose inner tree carries a search bar above it, shown and
// hidden with the "/" key. The bar's line edit and button have no behaviour
// of their own.
class MySearchTreeWidget : public MyTreeWidget
{
    Q_OBJECT

public:
    explicit MySearchTreeWidget(QWidget* parent = nullptr);
    ~MySearchTreeWidget() override;

public slots:
    // A key reported by the inner tree: "/" toggles the bar (the inner tree
    // takes the focus back when it hides); any other key is left ignored so
    // it travels on to the parent.
    void cb_treewidget_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void toggleSearchBar();

    Ui_MySearchTreeWidget* ui;
};
