/*
 * Writes two levels and three range colours into the labels of a form. Either level setter stores
 * its value and then has updateMiddleRange() compare both, so the levels may be set in any order.
 */
#include "gui/widgets/myscalerangepreview.h"

#include "ui_myscalerangepreview.h"

namespace MyScaleRangePreviewHelpers {

// Fixed notation without exponent: 1.5 with precision 2 and unit "V" gives "1.50V".
QString levelText(const float& value, const int& precision, const QString& unit)
{
    return QString::number(double(value), 'f', precision) + unit;
}

QString backgroundStyle(const QString& color)
{
    return QStringLiteral("background-color: %1;").arg(color);
}

} // namespace MyScaleRangePreviewHelpers

using namespace MyScaleRangePreviewHelpers;

MyScaleRangePreview::MyScaleRangePreview(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MyScaleRangePreview)
{
    ui->setupUi(this);
}

MyScaleRangePreview::~MyScaleRangePreview()
{
    delete ui;
}

void MyScaleRangePreview::setLowLevel(const float& value, const int& precision, const QString& unit)
{
    ui->lbLowVal->setText(levelText(value, precision, unit));
    // Must be stored before the update, which reads the members and not the label.
    m_lowLevel = value;
    updateMiddleRange();
}

void MyScaleRangePreview::setHighLevel(const float& value, const int& precision, const QString& unit)
{
    ui->lbHighVal->setText(levelText(value, precision, unit));
    m_highLevel = value;
    updateMiddleRange();
}

void MyScaleRangePreview::setLowRangeColor(const QString& color)
{
    ui->lbLowColor->setStyleSheet(backgroundStyle(color));
}

void MyScaleRangePreview::setMiddleRangeColor(const QString& color)
{
    ui->lbMiddleColor->setStyleSheet(backgroundStyle(color));
}

void MyScaleRangePreview::setHighRangeColor(const QString& color)
{
    ui->lbHighColor->setStyleSheet(backgroundStyle(color));
}

// Levels 1.0 and 1.5 show the middle range; 1.0 and 1.0 hide it with the high level's text,
// leaving one border with the low level. The absolute difference makes swapped levels count the
// same.
void MyScaleRangePreview::updateMiddleRange()
{
    // Levels closer than the finest spin-box step leave no middle range.
    const bool visible = qAbs(double(m_highLevel) - double(m_lowLevel)) >= 0.001;
    ui->lbHighVal->setVisible(visible);
    ui->lbMiddleColor->setVisible(visible);
    ui->lbPad2->setVisible(visible);
    ui->vlHigh->setVisible(visible);
}
