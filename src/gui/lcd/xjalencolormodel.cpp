/*
 * Lists the colour themes that ColorIniManager holds, loading them once in the constructor. data
 * turns a row into a theme name and uses that name to look up the two colours of the sample.
 */
#include "gui/lcd/xjalencolormodel.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

XjalenColorModel::XjalenColorModel(QObject* parent)
    : QAbstractListModel(parent)
{
    m_colors.init();
}

int XjalenColorModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_colors.getNumberOfColors();
}

QVariant XjalenColorModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_colors.getNumberOfColors())
        return QVariant();
    const QString name = m_colors.getColorName(index.row());
    if (role == Qt::DisplayRole)
        return name;
    if (role != Qt::DecorationRole)
        return QVariant();
    // Painted anew at each request and not cached.
    QPixmap sample(32, 32);
    sample.fill(m_colors.getBackgroundColor(name));
    QPainter painter(&sample);
    painter.setFont(QFont(QStringLiteral("Arial"), 16));
    painter.setPen(m_colors.getForegroundColor(name));
    // The second point is inclusive: (0,0) to (31,31) covers the full 32 x 32 pixels.
    painter.drawText(QRect(QPoint(0, 0), QPoint(sample.width() - 1, sample.height() - 1)), Qt::AlignCenter, QStringLiteral("Aa"));
    // Painting has to be finished before the pixmap is copied into the returned variant.
    painter.end();
    return sample;
}
