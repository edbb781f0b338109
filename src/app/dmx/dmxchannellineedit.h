#pragma once

#include <QLineEdit>

// The name editor of the channel table: opened for good over its cell, it
// shows its text unselected.
class DmxChannelLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DmxChannelLineEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
