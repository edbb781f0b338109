/*
 * Paints a group box in layers: the frame with a gap for the title, then the icon on its own
 * background, then the title text and focus rectangle. The positions come from the common style's
 * sub-control rectangles, with the title moved aside to make room for the icon. Any other control,
 * or a group box with a plain option, goes to QCommonStyle unchanged.
 */
#include "gui/widgets/mycommonstylegroupboxicon.h"

#include "gui/widgets/mystyleoptiongroupboxicon.h"

#include <QPainter>

void MyCommonStyleGroupBoxIcon::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                   QPainter* painter, const QWidget* widget) const
{
    const auto* box = control == CC_GroupBox ? qstyleoption_cast<const MyStyleOptionGroupBoxIcon*>(option)
                                             : nullptr;
    if (!box) {
        QCommonStyle::drawComplexControl(control, option, painter, widget);
        return;
    }

    QRect titleRect = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    const QRect checkBoxRect = subControlRect(CC_GroupBox, box, SC_GroupBoxCheckBox, widget);

    int iconWidth = 0;
    int iconHeight = 0;
    int titleShift = 0;
    // With offset 8, left space 2, a pixmap 16 wide and right space 4, iconWidth is 22 and the
    // title moves by 30. Without a pixmap all three values stay 0 and the title keeps its usual
    // place.
    if (!box->pixmap.isNull()) {
        iconWidth = box->leftSpace + box->pixmap.width() + box->rightSpace;
        iconHeight = box->pixmap.height();
        titleShift = box->offset + iconWidth;
    }
    titleRect.translate(titleShift, 0);

    if (box->subControls & SC_GroupBoxFrame) {
        QStyleOptionFrame frame;
        // Copies only the common QStyleOption part, such as state, direction and palette; the
        // frame's own fields and its rectangle are set afterwards.
        frame.QStyleOption::operator=(*box);
        frame.features = box->features;
        frame.lineWidth = box->lineWidth;
        frame.midLineWidth = box->midLineWidth;
        frame.rect = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
        painter->save();
        QRegion region(box->rect);
        if (!box->text.isEmpty()) {
            QRect titleArea = titleRect;
            if (box->subControls & SC_GroupBoxCheckBox) {
                const bool leftToRight = box->direction == Qt::LeftToRight;
                // The gap spans check box and title and grows by 4 pixels on the leading side:
                // left in left-to-right layouts, right otherwise.
                titleArea = checkBoxRect.united(titleRect);
                titleArea.adjust(leftToRight ? -4 : 0, 0, leftToRight ? 0 : 4, 0);
            }
            region -= titleArea;
        }
        painter->setClipRegion(region);
        drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
        // Ends the clipping, which would otherwise cut away the title drawn below.
        painter->restore();
    }

    if (!box->pixmap.isNull()) {
        // The window colour hides the frame line behind the icon.
        const QRect iconRect(box->offset, 0, iconWidth, iconHeight);
        painter->fillRect(iconRect, box->palette.window());
        drawItemPixmap(painter, iconRect, Qt::AlignCenter, box->pixmap);
    }

    if ((box->subControls & SC_GroupBoxLabel) && !box->text.isEmpty()) {
        const QColor textColor = box->textColor;
        if (textColor.isValid())
            painter->setPen(textColor);
        int alignment = int(box->textAlignment);
        if (!styleHint(SH_UnderlineShortcut, box, widget))
            alignment |= Qt::TextHideMnemonic;
        // With NoRole the text uses the painter's pen set above; WindowText makes drawItemText
        // take the colour from the palette.
        drawItemText(painter, titleRect, Qt::TextShowMnemonic | Qt::AlignHCenter | alignment, box->palette,
                     box->state & State_Enabled, box->text,
                     textColor.isValid() ? QPalette::NoRole : QPalette::WindowText);
        if (box->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*box);
            focus.rect = titleRect;
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }
    // The check box of a checkable box is left out on purpose.
}
