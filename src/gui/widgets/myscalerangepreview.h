#pragma once

#include <QWidget>

namespace Ui {
class MyScaleRangePreview;
}

// Shows how a measured value x is coloured on a touch screen's scale: a low,
// a middle and a high range with the two levels written above their borders.
// Display only: it keeps the levels it was given and nothing else.
class MyScaleRangePreview : public QWidget
{
    Q_OBJECT

public:
    explicit MyScaleRangePreview(QWidget* parent = nullptr);
    ~MyScaleRangePreview() override;

    // Writes the level in fixed-point with the unit glued to it; the middle
    // range shows only while the two levels differ by 0.001 or more.
    void setLowLevel(const float& value, const int& precision, const QString& unit);
    void setHighLevel(const float& value, const int& precision, const QString& unit);

    // Colour texts go to the style sheet as they are ("none", "orange", "#ff0000").
    void setLowRangeColor(const QString& color);
    void setMiddleRangeColor(const QString& color);
    void setHighRangeColor(const QString& color);

private:
    void updateMiddleRange();

    Ui::MyScaleRangePreview* ui = nullptr;
    float m_lowLevel = 0;
    float m_highLevel = 0;
};
