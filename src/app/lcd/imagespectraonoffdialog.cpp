/*
 * Previews the flat pictograms of one grid size and lets the user drop them on an "on" and an
 * "off" label. The two chosen keys are held in m_onImageIdx and m_offImageIdx: load() draws them,
 * and a drop caught by eventFilter() replaces one and redraws its label.
 */
#include "app/lcd/imagespectraonoffdialog.h"
#include "ui_imageonoffdialog.h"

#include "core/lcd/xjalenflatmanager.h"
#include "gui/lcd/imageslistwidget.h"
#include "gui/lcd/xvokentile.h"

#include <QDragEnterEvent>
#include <QDropEvent>

// Only the address of flatManager is kept, so the manager must outlive the dialog.
ImageSpectraOnOffDialog::ImageSpectraOnOffDialog(const XjalenFlatManager& flatManager, const quint32& onImageIdx,
                                                 const quint32& offImageIdx, const XvokenDimensions::GridSize& size,
                                                 QWidget* parent)
    : ImageOnOffDialog(onImageIdx, offImageIdx, size, parent)
    , m_flatManager(&flatManager)
{
    setObjectName(QStringLiteral("ImageSpectraOnOffDialog"));
    ui->tabWidget->removeTab(1);
    ui->labelSize->hide();
}

void ImageSpectraOnOffDialog::load()
{
    ui->systemImagesListWidget->load(*m_flatManager, m_gridSize);
    showFitted(ui->lblImageOn,
               XvokenTile::genPixmapFlat(*m_flatManager, m_onImageIdx, true, XvokenDimensions::GridB4), 48);
    showFitted(ui->lblImageOff,
               XvokenTile::genPixmapFlat(*m_flatManager, m_offImageIdx, false, XvokenDimensions::GridB4), 48);
}

void ImageSpectraOnOffDialog::setPreviewImage(int selectedRow)
{
    // sender() is null outside a signal, so a direct call to this slot changes nothing.
    if (sender() != ui->systemImagesListWidget)
        return;
    const QPixmap pixmap = m_flatManager->getImage(ui->systemImagesListWidget->getImageIndex(selectedRow));
    showFitted(ui->lblPreview, pixmap, 128);
    showImageSize(pixmap);
}

bool ImageSpectraOnOffDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Without an accepted DragEnter, Qt would send the label no Drop.
    if (event->type() == QEvent::DragEnter) {
        static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->acceptProposedAction();
        auto* label = qobject_cast<QLabel*>(watched);
        if (!label)
            return false;
        const quint32 key = ImagesListWidget::readMimeData(drop->mimeData());
        // Every label but lblImageOn counts as the "off" one.
        if (label == ui->lblImageOn)
            m_onImageIdx = key;
        else
            m_offImageIdx = key;
        showFitted(label, m_flatManager->getImage(key), 48);
        return true;
    }
    // QObject's filter returns false, so other events still reach the watched widget.
    return QObject::eventFilter(watched, event);
}
