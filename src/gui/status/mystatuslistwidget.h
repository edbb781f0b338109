#pragma once

#include <QHash>
#include <QList>
#include <QVector>
#include <QWidget>

#include <cstdint>
#include <memory>

class MyBaseStatusWidget;
class MyZvIoObject;
class QBaseIo;
class QColor;
class QFrame;
class QGroupBox;

namespace Ui {
class MyStatusListWidget;
}

// The status tab of a module dialog: a message line, a selector of the object
// to show and a column with one titled box per object holding the status
// widget of its I/O type. The dialog calls refresh() once a push for its
// module was merged, and setMessage() when the connection changes.
class MyStatusListWidget : public QWidget
{
    Q_OBJECT

public:
    // objects: not owned; placeholder I/Os are left out.
    MyStatusListWidget(QWidget* parent, QList<MyZvIoObject*>& objects);
    ~MyStatusListWidget() override;

    // An empty text hides the line; an invalid colour keeps the default one.
    void setMessage(const QString& text, const QColor& colour);
    // Enabled while connected; otherwise disabled, with the message (already
    // translated by the caller) in red on its line and in its tooltip.
    void showConnection(bool connected, const QString& notConnectedMessage);
    // Every status widget re-reads its object, shown or not.
    void refresh();
    // 0 or all bits set show every box; another uid only the object's box.
    void showRequestedWidget(quint64 uid);

signals:
    void askStatusRequested(uint64_t uid);
    void clearRequested(uint64_t uid);

public slots:
    void cb_comboBox_currentIndexChanged(int index);

private:
    void fillComboBox();
    void buildStatusWidgets();

    std::unique_ptr<Ui::MyStatusListWidget> ui;
    QList<MyZvIoObject*> m_objects;
    QHash<const MyZvIoObject*, QGroupBox*> m_boxes;
    // A status widget and, when its I/O counts its status changes, that I/O
    // and the serial the widget last drew: refresh() then passes over a widget
    // whose I/O has not changed with one read, without calling it.
    struct Shown
    {
        MyBaseStatusWidget* widget = nullptr;
        const QBaseIo* counted = nullptr;
        quint32 serial = 0;
    };
    // Every status widget, up to three per object's box, in the column's
    // order: refresh() walks them all on each push of the module, so they sit
    // in one flat array rather than in hash nodes.
    QVector<Shown> m_widgets;
    // The line under each box, kept so the filter finds it without a scan.
    QHash<const MyZvIoObject*, QFrame*> m_separators;
};
