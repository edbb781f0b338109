#pragma once

#include <QLabel>

// A label that reports a mouse press with any button as clicked() while it is
// enabled and clickable. Presses never reach the plain label's handling.
class MyClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MyClickableLabel(QWidget* parent = nullptr);
    explicit MyClickableLabel(const QString& text, QWidget* parent = nullptr);

    void setClickable(bool clickable) { m_clickable = clickable; }
    bool isClickable() const { return m_clickable; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_clickable = true;
};
