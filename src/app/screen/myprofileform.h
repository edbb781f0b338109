#pragma once

#include <QDialog>

class QGraphicsScene;

namespace Ui {
class myProfileForm;
}

// The empty background of a day profile: 24 hours across, 30 steps up, with
// hour marks below and two value marks on the left. It holds no data.
class myProfileForm : public QDialog
{
    Q_OBJECT

public:
    explicit myProfileForm(QWidget* parent = nullptr);
    ~myProfileForm() override;

    void createBackGround();
    QGraphicsScene* scene() const { return m_scene; }

    // Pixels per hour and per step; the day is 600 pixels wide, the grid 300 high.
    static constexpr int HourWidth = 25;
    static constexpr int StepHeight = 10;

private:
    Ui::myProfileForm* ui;
    // Left margin of the grid, where the value marks stand.
    int m_offsetX = 20;
    QGraphicsScene* m_scene = nullptr;
};
