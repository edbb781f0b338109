/*
 * Keeps one flag per screen layout telling whether an image size fits it, and shows the flags as
 * list rows with an icon. The determineFormat overloads funnel into the single-layout one, which
 * asks XvokenSizeChecker and stores the answer; data and the isFormat methods then read the flags.
 * A row number doubles as a grid size, so the order of the names has to match the enum. Until a
 * size has been determined, all flags are false and isFormatInvalid returns true.
 */
#include "gui/lcd/imgsizecheckermodel.h"
#include "gui/widgets/myiconcache.h"

#include "core/lcd/xvokensizechecker.h"

#include <QIcon>

ImgSizeCheckerModel::ImgSizeCheckerModel(QObject* parent)
    : QStringListModel({QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B4"), QStringLiteral("B6"),
                        QStringLiteral("Screensaver")},
                       parent)
{
}

bool ImgSizeCheckerModel::determineFormat(XvokenDimensions::GridSize size, int width, int height)
{
    const bool fits = XvokenSizeChecker::isCompatibleWithThisFormat(size, width, height);
    // A value outside 0 to 4 still gets its answer returned but leaves the flags untouched.
    if (size >= 0 && size < LayoutCount)
        m_fits[size_t(size)] = fits;
    return fits;
}

void ImgSizeCheckerModel::determineFormat(int width, int height)
{
    for (int size = 0; size < LayoutCount; ++size)
        determineFormat(XvokenDimensions::GridSize(size), width, height);
    // Emitted once after the loop, so attached views refresh a single time with all five flags
    // settled.
    emit layoutChanged();
}

void ImgSizeCheckerModel::determineFormat(const QSize& size)
{
    determineFormat(size.width(), size.height());
}

bool ImgSizeCheckerModel::isFormatValid(XvokenDimensions::GridSize size) const
{
    // The range is tested first, because it guards the array index.
    return size >= 0 && size < LayoutCount && m_fits[size_t(size)];
}

bool ImgSizeCheckerModel::isFormatInvalid() const
{
    for (bool fits : m_fits) {
        if (fits)
            return false;
    }
    return true;
}

QVariant ImgSizeCheckerModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (role == Qt::DisplayRole) {
        const QString text = QStringListModel::data(index, Qt::DisplayRole).toString();
        // An invalid index has row -1 and must not be turned into a grid size.
        if (row < 0 || row >= LayoutCount)
            return text;
        const QSize tile = XvokenSizeChecker::getFormatDefaultSize(XvokenDimensions::GridSize(row));
        return text + QStringLiteral(" (%1x%2)").arg(tile.width()).arg(tile.height());
    }
    if (role == Qt::DecorationRole && row >= 0 && row < LayoutCount)
        return MyIconCache::icon(m_fits[size_t(row)] ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed"));
    return QVariant();
}

Qt::ItemFlags ImgSizeCheckerModel::flags(const QModelIndex& index) const
{
    Q_UNUSED(index)
    return Qt::ItemIsEnabled;
}
