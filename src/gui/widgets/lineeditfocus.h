#pragma once

#include <QLineEdit>

// A line edit that reports focus changes after handling them itself.
class LineEditFocus : public QLineEdit
{
    Q_OBJECT

public:
    explicit LineEditFocus(QWidget* parent = nullptr);

signals:
    void onFocusIn();
    void onFocusOut();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
