/*
 * Draws the fixed grid of a day profile into a scene that the form's graphics view shows. The
 * constructor draws it once; scene() hands the same scene to callers.
 */
#include "app/screen/myprofileform.h"

#include "ui_myprofileform.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPen>

myProfileForm::myProfileForm(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::myProfileForm)
{
    ui->setupUi(this);
    m_scene = new QGraphicsScene(this);
    ui->graphicsView->setScene(m_scene);
    createBackGround();
}

myProfileForm::~myProfileForm()
{
    delete ui;
}

void myProfileForm::createBackGround()
{
    const QPen light{QColor(Qt::lightGray)};
    const QPen dark{QColor(Qt::darkGray)};
    const QPen black{QColor(Qt::black)};
    const int width = 24 * HourWidth;
    const int height = 30 * StepHeight;

    for (int step = 0; step <= 30; ++step) {
        // The border lines are black and each fifth step is dark: step 5 lies at y = 50.
        const QPen& pen = (step == 0 || step == 30) ? black : (step % 5 == 0 ? dark : light);
        m_scene->addLine(m_offsetX, StepHeight * step, m_offsetX + width, StepHeight * step, pen);
    }
    for (int hour = 0; hour <= 24; ++hour) {
        const int x = m_offsetX + HourWidth * hour;
        m_scene->addLine(x, 0, x, height, hour % 6 == 0 ? dark : light);
    }
    // Set by hand to suit the grid: 6h is at x = 20 + 6 * 25 = 170 and its text starts at 155.
    // Value 5 counts from the bottom, y = 300 - 50 = 250, with its text at 240.
    const struct
    {
        QString text;
        QPointF at;
    } marks[] = {
        {tr("0h"), {0, 310}},   {tr("6h"), {155, 310}}, {tr("12h"), {305, 310}},
        {tr("18h"), {455, 310}}, {tr("24h"), {605, 310}}, {QStringLiteral("5"), {0, 240}},
        {QStringLiteral("10"), {0, 190}},
    };
    for (const auto& mark : marks)
        m_scene->addText(mark.text)->setPos(mark.at);
}
