/*
 * Adds a search bar, toggled with "/", to a tree widget that holds a second tree. The key can
 * arrive by two ways: as a signal from the inner tree when that has the focus, or through
 * keyPressEvent() of the outer widget. Both end in toggleSearchBar().
 */
#include "gui/trees/mysearchtreewidget.h"

#include "core/foundation/mylogrepeats.h"

#include "ui_mysearchtreewidget.h"

#include <QDebug>
#include <QKeyEvent>

MySearchTreeWidget::MySearchTreeWidget(QWidget* parent)
    : MyTreeWidget(parent)
    , ui(new Ui_MySearchTreeWidget)
{
    ui->setupUi(this);
    connect(ui->treeWidget, &MyTreeWidget::keyPressSignal, this, &MySearchTreeWidget::cb_treewidget_keyPressSignal);
}

MySearchTreeWidget::~MySearchTreeWidget()
{
    // Frees the struct of pointers alone; the widgets are children of this one and Qt deletes
    // them.
    delete ui;
}

void MySearchTreeWidget::toggleSearchBar()
{
    // isHidden, not isVisible: the bar's own state, also while the widget is not shown.
    ui->widSearch->setVisible(ui->widSearch->isHidden());
}

void MySearchTreeWidget::cb_treewidget_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    Q_UNUSED(item)
    if (event->text() != QLatin1String("/")) {
        event->ignore();
        return;
    }
    toggleSearchBar();
    // Asked after the toggle, so hidden means that the bar has just been closed.
    if (ui->widSearch->isHidden())
        ui->treeWidget->setFocus(Qt::OtherFocusReason);
    event->accept();
}

void MySearchTreeWidget::keyPressEvent(QKeyEvent* event)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mysearchtreewidget line 42") << event;
    if (event->text() == QLatin1String("/")) {
        toggleSearchBar();
        event->accept();
        return;
    }
    MyTreeWidget::keyPressEvent(event);
}
