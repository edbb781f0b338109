/*
 * Sums up the icon, font weight and text colour a table model gives for one cell in a short string
 * such as "tick bold red", so that a test compares the whole look at once.
 */
#pragma once

// Reads how a status table model draws a state cell.

#include <QAbstractItemModel>
#include <QBrush>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

namespace StatusTableCheck {

// QIcon has no comparison, so both are drawn at 16 by 16 and compared as images. A null icon never
// matches, even if the resource itself draws nothing.
inline bool sameIcon(const QIcon& icon, const char* resource)
{
    const QIcon expected{QString::fromLatin1(resource)};
    return !icon.isNull() && icon.pixmap(16, 16).toImage() == expected.pixmap(16, 16).toImage();
}

// "tick" or "cross", the weight, and "red" when the text is drawn red.
inline QString look(const QAbstractItemModel& model, const QModelIndex& index)
{
    QStringList parts;
    const QIcon icon = model.data(index, Qt::DecorationRole).value<QIcon>();
    parts << (sameIcon(icon, ":/Icons/YesVGreen") ? QStringLiteral("tick")
              : sameIcon(icon, ":/Icons/NoXRed")  ? QStringLiteral("cross")
                                                  : QStringLiteral("no icon"));
    const QVariant font = model.data(index, Qt::FontRole);
    parts << (!font.isValid() ? QStringLiteral("no font")
              : font.value<QFont>().weight() == QFont::Bold ? QStringLiteral("bold")
                                                            : QStringLiteral("w%1").arg(font.value<QFont>().weight()));
    const QVariant brush = model.data(index, Qt::ForegroundRole);
    // Without a brush no third word is added, so an uncoloured cell reads "cross bold". Red counts
    // only with a solid pattern.
    if (brush.isValid()) {
        const QBrush b = brush.value<QBrush>();
        parts << (b.color() == Qt::red && b.style() == Qt::SolidPattern ? QStringLiteral("red")
                                                                         : QStringLiteral("other brush"));
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace StatusTableCheck
