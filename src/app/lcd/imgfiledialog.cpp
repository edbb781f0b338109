/*
 * Extends Qt's file dialog with a column that previews the current file. Each change of the
 * current path ends in setPreviewImage(), which leaves the two labels in one of three states: no
 * preview, too large, or a scaled picture with its real size.
 */
#include "app/lcd/imgfiledialog.h"

#include "gui/lcd/imglistmodelitem.h"

#include <QImageReader>

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace imgfiledialog {

constexpr int PreviewSide = 128;

} // namespace imgfiledialog

ImgFileDialog::ImgFileDialog(QWidget* parent, const QString& folder)
    : QFileDialog(parent, tr("Select one or more images to import"),
                  folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : folder)
{
    setObjectName(QStringLiteral("ImgFileDialog"));
    // The preview column needs the dialog's own layout.
    setOption(QFileDialog::DontUseNativeDialog, true);
    // The patterns stay outside tr(), so a translation can only change the label before them.
    setNameFilter(QStringLiteral("%1 (*.png *.jpg *.bmp)").arg(tr("Image Files")));
    setFileMode(QFileDialog::ExistingFiles);

    auto* column = new QVBoxLayout;
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("imagePreview"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_size = new QLabel(this);
    m_size->setObjectName(QStringLiteral("imageSize"));
    m_size->setAlignment(Qt::AlignCenter);
    column->addStretch();
    column->addWidget(m_preview);
    column->addWidget(m_size);
    column->addStretch();
    // Row 1, column 3, three rows high and one column wide: beside the dialog's own widgets. A
    // native dialog would have no such grid to extend.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addLayout(column, 1, 3, 3, 1);

    // Shows "No preview available" until a file becomes current; both labels must exist by now.
    setPreviewImage(QString());
    connect(this, &QFileDialog::currentChanged, this, &ImgFileDialog::onImagePathChanged);
}

void ImgFileDialog::onImagePathChanged(const QString& path)
{
    setPreviewImage(path);
}

void ImgFileDialog::setPreviewImage(const QString& path)
{
    const QFileInfo info(path);
    // Folders become current too while browsing, hence the isFile() test.
    if (path.isEmpty() || !info.exists() || !info.isFile()) {
        m_preview->setText(tr("No preview available"));
        m_size->clear();
        return;
    }
    // A huge image is measured from its header and never decoded here.
    if (!ImgListModelItem::sizeRefusal(path).isEmpty()) {
        const QSize size = QImageReader(path).size();
        m_preview->setText(tr("Too large to import"));
        m_size->setText(tr("Image size") + QStringLiteral(": (%1x%2)").arg(size.width()).arg(size.height()));
        return;
    }
    const QPixmap image(path);
    // The longer side becomes 128: 1024x512 is shown as 128x64, and 32x32 is enlarged to 128x128.
    // The size text below uses the unscaled image.
    m_preview->setPixmap(image.scaled(imgfiledialog::PreviewSide, imgfiledialog::PreviewSide, Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation));
    m_size->setText(tr("Image size") + QStringLiteral(": (%1x%2)").arg(image.width()).arg(image.height()));
}
