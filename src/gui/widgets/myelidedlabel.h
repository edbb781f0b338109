#pragma once

#include <QLabel>

// A label that shortens its text to its width with an ellipsis instead of
// growing, keeping room for the first character and "...". Elide mode none
// makes it a plain label.
class MyElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MyElidedLabel(QWidget* parent = nullptr);
    explicit MyElidedLabel(const QString& text, QWidget* parent = nullptr);

    void setElideMode(Qt::TextElideMode mode);
    Qt::TextElideMode elideMode() const { return m_elideMode; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshCache();
    void setTextQuietly(const QString& text);

    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    // The full text the elided one was made from; empty forces a new eliding.
    QString m_cachedText;
    QString m_cachedElidedText;
};
