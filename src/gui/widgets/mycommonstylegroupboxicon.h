#pragma once

#include <QCommonStyle>

// Draws a group box like the common style, with the pixmap of a
// MyStyleOptionGroupBoxIcon before the title and without the check box.
// Only MyGroupBoxIcon hands it that option for a group box.
class MyCommonStyleGroupBoxIcon : public QCommonStyle
{
    Q_OBJECT

public:
    MyCommonStyleGroupBoxIcon() = default;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};
