#pragma once

#include <QPlainTextEdit>

// A plain-text editor whose text zooms with Ctrl+wheel also while editable,
// and whose Ctrl+0 puts back the point size it was built with.
class MyPlainTextEdit : public QPlainTextEdit
{
public:
    explicit MyPlainTextEdit(QWidget* parent = nullptr);

    // Current font at the construction-time point size; family and style stay.
    virtual void resetZoom();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    float m_defaultPointSize = 0;
};
