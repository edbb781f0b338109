#pragma once

#include <QLabel>

// A drop frame of the temperature sensor window: a profile dropped on it is
// loaded as the heating or the cooling profile of the day the drag came from.
// The frame type also tells the heating and cooling ranges of a chart apart.
class MyTemperatureSensorFrame : public QLabel
{
    Q_OBJECT

public:
    enum FrameType : quint8 {
        FrameTypeNone = 0,
        FrameTypeHeating = 1,
        FrameTypeCooling = 2,
    };

    explicit MyTemperatureSensorFrame(QWidget* parent = nullptr);

    void setFrameType(const FrameType& type);
    FrameType getFrameType() const { return m_frameType; }

    // Shows the picture of the frame type; QWidget's own setStyle stays.
    using QLabel::setStyle;
    void setStyle();

    static QString picturePath(const FrameType& type);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    FrameType m_frameType = FrameTypeNone;
};
