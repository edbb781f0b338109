#pragma once

#include <QPixmap>
#include <QStyleOptionGroupBox>

// A group-box option carrying the pixmap drawn before the title and the
// spacing around it, in pixels.
class MyStyleOptionGroupBoxIcon : public QStyleOptionGroupBox
{
public:
    enum StyleOptionType { Type = SO_GroupBox };
    enum StyleOptionVersion { Version = 1 };

    MyStyleOptionGroupBoxIcon()
        : QStyleOptionGroupBox()
    {
    }

    QPixmap pixmap;
    // From the box's left edge to the icon area.
    int offset = 0;
    int leftSpace = 0;
    int rightSpace = 0;
};
