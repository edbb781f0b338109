/*
 * Lets the user pick images by their keys, either as an on/off pair or singly. The constructor
 * chosen decides the mode by making the two lists draggable or not, and connectSlots reads that
 * setting. Drops on the target labels arrive through eventFilter, clicks through
 * handleImageClicked; both write the key members that the getters return. Selecting a row only
 * updates the preview and its size text, not the choice.
 */
#include "app/lcd/imageonoffdialog.h"
#include "ui_imageonoffdialog.h"

#include "core/images/obxdbimagesmanager.h"
#include "core/images/sqlblobconverter.h"
#include "gui/lcd/imageslistwidget.h"
#include "gui/lcd/xvokentile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QSqlQuery>

ImageOnOffDialog::ImageOnOffDialog(const quint32& onImageIdx, const quint32& offImageIdx,
                                   const XvokenDimensions::GridSize& size, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_ImageOnOffDialog)
    , m_onImageIdx(onImageIdx)
    , m_offImageIdx(offImageIdx)
    , m_gridSize(size)
{
    ui->setupUi(this);
    // Must be set before connectSlots, which connects clicks only for lists that can't be dragged
    // from.
    ui->systemImagesListWidget->setDraggable(true);
    ui->userImagesListWidget->setDraggable(true);
    ui->lblImageOn->installEventFilter(this);
    ui->lblImageOff->installEventFilter(this);
    // Stays hidden until the first preview has a size to show.
    ui->labelSize->hide();
    connectSlots();
}

// The single choice lives in m_onImageIdx, so it is read with getOnImageIdx; the off key stays 0
// and the target group is hidden.
ImageOnOffDialog::ImageOnOffDialog(const quint32& imageIdx, const XvokenDimensions::GridSize& size, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_ImageOnOffDialog)
    , m_onImageIdx(imageIdx)
    , m_offImageIdx(0)
    , m_gridSize(size)
{
    ui->setupUi(this);
    ui->gbImage->hide();
    ui->systemImagesListWidget->setDraggable(false);
    ui->userImagesListWidget->setDraggable(false);
    connectSlots();
}

ImageOnOffDialog::~ImageOnOffDialog()
{
    delete ui;
}

void ImageOnOffDialog::connectSlots()
{
    for (ImagesListWidget* list : {ui->systemImagesListWidget, ui->userImagesListWidget}) {
        connect(list, &QListWidget::currentRowChanged, this, &ImageOnOffDialog::setPreviewImage);
        if (!list->getDraggable())
            connect(list, &ImagesListWidget::imageClicked, this, &ImageOnOffDialog::handleImageClicked);
    }
}

void ImageOnOffDialog::load()
{
    ui->systemImagesListWidget->load(DEVICE_VOKEN, m_gridSize);
    ui->userImagesListWidget->load(CATEGORY_USER_IMAGES, m_gridSize);
    showFitted(ui->lblImageOn, XvokenTile::genPixmapCustom(m_onImageIdx, true), 48);
    showFitted(ui->lblImageOff, XvokenTile::genPixmapCustom(m_offImageIdx, false), 48);
}

void ImageOnOffDialog::handleImageClicked(quint32 imageIndex)
{
    m_onImageIdx = imageIndex;
}

void ImageOnOffDialog::showFitted(QLabel* label, const QPixmap& pixmap, int size)
{
    // A null pixmap can't be scaled, so it is set as it is and empties the label. Otherwise the
    // proportions are kept: 200x100 fitted into 64 becomes 64x32.
    if (pixmap.isNull())
        label->setPixmap(pixmap);
    else
        label->setPixmap(pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Expects the unscaled pixmap, so the text gives the stored image's size rather than the
// preview's.
void ImageOnOffDialog::showImageSize(const QPixmap& pixmap)
{
    ui->labelSize->setText(tr("Image size") + QStringLiteral(": (%1x%2)").arg(pixmap.width()).arg(pixmap.height()));
    ui->labelSize->setVisible(true);
}

void ImageOnOffDialog::setPreviewImage(int selectedRow)
{
    // Relies on sender() to tell which list changed, so this works only as a slot; a direct call
    // finds no sender and does nothing.
    auto* list = qobject_cast<ImagesListWidget*>(sender());
    if (!list || (list != ui->systemImagesListWidget && list != ui->userImagesListWidget))
        return;
    // currentRowChanged sends -1 when a list loses its current row; the old preview then stays.
    if (selectedRow < 0 || selectedRow >= list->count())
        return;
    const quint32 key = list->getImageIndices().value(selectedRow);
    ObxDbImagesManager images;
    QSqlQuery query = images.selectImage(key);
    // A key with no record gives a null pixmap: the preview empties and the size reads 0x0.
    const QPixmap pixmap = query.next() ? SqlBlobConverter(query.value(5)).fromBlobToPixmap() : QPixmap();
    showFitted(ui->lblPreview, pixmap, 128);
    showImageSize(pixmap);
}

bool ImageOnOffDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Accepting the enter event is what lets the later drop reach the label. Only the two target
    // labels are filtered, and only in the two-image form.
    if (event->type() == QEvent::DragEnter) {
        static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->acceptProposedAction();
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            const quint32 key = ImagesListWidget::readMimeData(drop->mimeData());
            // With just two labels filtered, any other than "On" is the "Off" target.
            if (label == ui->lblImageOn)
                m_onImageIdx = key;
            else
                m_offImageIdx = key;
            ObxDbImagesManager images;
            QSqlQuery query = images.selectImage(key);
            const QPixmap pixmap = query.next() ? SqlBlobConverter(query.value(5)).fromBlobToPixmap() : QPixmap();
            // Updates only the label dropped on; the other target keeps its image and key.
            showFitted(label, pixmap, 64);
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
