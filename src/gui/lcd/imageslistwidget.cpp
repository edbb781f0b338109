/*
 * Fills an icon list from the images database or from a set of flat pictograms and hands out the
 * key of the image the user presses. Each load appends its images and then sorts the whole list by
 * name; none of them clears it, so a second load adds to the first. A left press ends either in a
 * drag, whose data createMimeData writes and readMimeData reads back at the drop, or in the
 * imageClicked signal.
 */
#include "gui/lcd/imageslistwidget.h"

#include "core/foundation/mylogrepeats.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/sqlblobconverter.h"
#include "core/lcd/xjalenflatmanager.h"
#include "core/lcd/xvokensizechecker.h"

#include <QDebug>
#include <QDrag>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QSqlQuery>
#include <QVariant>

namespace imageslistwidget {
// Columns of an image row.
constexpr int ColumnName = 3;
// QSqlQuery counts columns from 0 in select order, so these numbers have to follow the queries of
// ObxDbImagesManager; the key is read from column 0.
constexpr int ColumnData = 5;
constexpr int ColumnWidth = 7;
constexpr int ColumnHeight = 8;
} // namespace imageslistwidget

ImagesListWidget::ImagesListWidgetItem::ImagesListWidgetItem(quint32 imageIndex, QListWidget* parent)
    : QListWidgetItem(parent, QListWidgetItem::UserType)
    , m_imageIndex(imageIndex)
{
}

// sortItems compares through this operator, so "Zebra" comes before "apple".
bool ImagesListWidget::ImagesListWidgetItem::operator<(const QListWidgetItem& other) const
{
    return data(Qt::ToolTipRole).toString() < other.data(Qt::ToolTipRole).toString();
}

ImagesListWidget::ImagesListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    // Icon mode would otherwise let the user move items about and start the view's own drags;
    // static movement leaves dragging to makeDrag.
    setMovement(QListView::Static);
    setGridSize(QSize(100, 100));
    setResizeMode(QListView::Adjust);
}

void ImagesListWidget::append(quint32 imageIndex, const QString& name, const QPixmap& pixmap)
{
    // Created without a parent, because an item given one is inserted at once, before its name and
    // icon are set. addItem passes ownership to the list.
    auto* item = new ImagesListWidgetItem(imageIndex);
    item->setData(Qt::ToolTipRole, name);
    item->setIcon(QIcon(pixmap));
    addItem(item);
}

quint32 ImagesListWidget::getImageIndex(int row) const
{
    const auto* listItem = dynamic_cast<const ImagesListWidgetItem*>(item(row));
    return listItem ? listItem->getImageIndex() : 0;
}

QList<quint32> ImagesListWidget::getImageIndices() const
{
    QList<quint32> indices;
    indices.reserve(count());
    for (int row = 0; row < count(); ++row)
        indices.append(getImageIndex(row));
    return indices;
}

// Expects an executed query that stands before its first row, as next() moves on before reading.
void ImagesListWidget::appendFitting(QSqlQuery& query, const XvokenDimensions::GridSize& size)
{
    using namespace imageslistwidget;
    while (query.next()) {
        // The size is tested on the stored width and height, so the blob of an unsuitable image is
        // never decoded.
        if (!XvokenSizeChecker::isCompatibleWithThisFormat(size, query.value(ColumnWidth).toInt(),
                                                           query.value(ColumnHeight).toInt()))
            continue;
        const QPixmap pixmap = SqlBlobConverter(query.value(ColumnData)).fromBlobToPixmap();
        append(query.value(0).toUInt(), query.value(ColumnName).toString(), pixmap);
    }
    sortItems(Qt::AscendingOrder);
}

void ImagesListWidget::load(const ImageCategoriesPK& category, const XvokenDimensions::GridSize& size)
{
    ObxDbImagesManager images;
    QSqlQuery query = images.selectImages(category);
    appendFitting(query, size);
}

void ImagesListWidget::load(const DevicesPK& device, const XvokenDimensions::GridSize& size)
{
    switch (size) {
    case XvokenDimensions::GridB1:
    case XvokenDimensions::GridB2:
    case XvokenDimensions::GridB4:
    case XvokenDimensions::GridB6:
    case XvokenDimensions::GridScreensaver:
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "imageslistwidget GridSize not handled for")
            << "GridSize not handled for ImageFiltersPK" << int(size);
        return;
    }
    ObxDbImagesManager images;
    // The filter key is computed from the enum value, so a size of value 2 would ask for filter 6.
    // This holds only for the sizes listed above; any other is logged and leaves the list
    // unchanged.
    QSqlQuery query = images.selectImages(device, ImageFiltersPK(quint32(size) + 4));
    appendFitting(query, size);
}

void ImagesListWidget::load(const XjalenFlatManager& flatManager, const XvokenDimensions::GridSize& size)
{
    ObxDbImagesManager images;
    const QList<QPair<quint32, QPixmap>> flats = flatManager.getImages(size);
    for (const auto& flat : flats) {
        // The flat manager already delivers pictures for this size, so the database is asked for
        // the name alone. A pictogram without a row there is still shown, with no name.
        QSqlQuery query = images.selectImage(flat.first);
        const QString name = query.next() ? query.value(imageslistwidget::ColumnName).toString() : QString();
        append(flat.first, name, flat.second);
    }
    sortItems(Qt::AscendingOrder);
}

void ImagesListWidget::mousePressEvent(QMouseEvent* event)
{
    // The base class updates the selection first; read earlier, selectedItems() would still give
    // the previously chosen image.
    QListWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    const auto* item = dynamic_cast<const ImagesListWidgetItem*>(selected.first());
    if (!item)
        return;
    if (m_draggable)
        makeDrag(item->getImageIndex());
    else
        emit imageClicked(item->getImageIndex());
}

void ImagesListWidget::makeDrag(quint32 imageIndex)
{
    // Qt deletes the drag object itself, and the drag owns its mime data. exec returns only when
    // the drag has ended, so the press handler lasts until then.
    auto* drag = new QDrag(this);
    drag->setMimeData(createMimeData(imageIndex));
    drag->exec(Qt::MoveAction);
}

QMimeData* ImagesListWidget::createMimeData(quint32 imageIndex)
{
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(MimeFormat), QByteArray::number(imageIndex));
    return mime;
}

quint32 ImagesListWidget::readMimeData(const QMimeData* mime)
{
    if (!mime)
        return 0;
    bool ok = false;
    // Key 42 travels as the text "42". An absent format gives empty data, which fails to convert
    // just like "abc" or a number too large for 32 bits. A real key 0 could not be told from these
    // failures.
    const quint32 key = mime->data(QLatin1String(MimeFormat)).toUInt(&ok);
    return ok ? key : 0;
}
