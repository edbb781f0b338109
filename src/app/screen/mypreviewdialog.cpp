/*
 * Runs a file chooser with a picture panel and imports the chosen bitmap into the module image
 * folder. The MyPreviewDialog constructor builds the inner dialog, runs it to its end and leaves
 * the result in m_picture and m_successful, so both can be read as soon as it returns. While it
 * runs, OnCurrentChanged() refreshes the panel for the highlighted file. importImage() makes such
 * a chooser, checks that the file loads as an image, asks before it overwrites, and lets
 * copyOver() write the file and report a failure.
 */
#include "app/screen/mypreviewdialog.h"

#include "core/foundation/myatomicfile.h"
#include "core/foundation/qinisettings.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <memory>

namespace mypreviewdialog {

// Side of the square preview in pixels, and the width added to the inner dialog for it.
constexpr int PreviewSize = 250;

// Replaces (or creates) destination with the bytes of source through a
// synced temporary file, so a failed copy leaves the old file whole; a
// failure is told with its reason.
void copyOver(const QString& source, const QString& destination)
{
    QFile in(source);
    QString reason;
    if (!in.open(QIODevice::ReadOnly))
        reason = in.errorString();
    else if (MyAtomicFile::writeFile(destination, in.readAll(), &reason))
        return;
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, QCoreApplication::translate("MyPreviewDialog", "Import picture"),
                                     QCoreApplication::translate("MyPreviewDialog", "Unable to create %1")
                                             .arg(destination)
                                         + QLatin1Char('\n') + reason,
                                     MyUserQuestion::Ok);
}

} // namespace mypreviewdialog

MyPreviewDialog::MyPreviewDialog(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filter)
    : QFileDialog(parent, caption, directory, filter)
{
    setObjectName(QStringLiteral("QPreviewDialog"));

    m_inner = new QFileDialog(this, caption, directory, filter);
    m_inner->setObjectName(QStringLiteral("previewFileDialog"));
    // Qt's own dialog is needed here: a native one has no widget layout to which the preview panel
    // could be added.
    m_inner->setOption(QFileDialog::DontUseNativeDialog, true);
    m_inner->setNameFilter(filter);
    // Widened by the panel's 250 pixels, so the file list does not lose that room to the preview.
    m_inner->setFixedWidth(m_inner->width() + mypreviewdialog::PreviewSize);

    m_preview = new QLabel(tr("Preview"), this);
    m_preview->setObjectName(QStringLiteral("labelPreview"));
    m_preview->setFixedSize(mypreviewdialog::PreviewSize, mypreviewdialog::PreviewSize);
    m_preview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_preview->setAlignment(Qt::AlignCenter);
    m_fileName = new QLabel(this);
    m_fileName->setObjectName(QStringLiteral("labelFileName"));
    m_width = new QLabel(this);
    m_width->setObjectName(QStringLiteral("labelWidth"));
    m_height = new QLabel(this);
    m_height->setObjectName(QStringLiteral("labelHeight"));
    for (QLabel* label : {m_fileName, m_width, m_height})
        label->setAlignment(Qt::AlignCenter);

    auto* box = new QVBoxLayout;
    // The two expanding spacers, above and below, keep the panel centred in height.
    box->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    box->addWidget(m_preview);
    box->addWidget(m_fileName);
    box->addWidget(m_width);
    box->addWidget(m_height);
    box->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The panel goes in a new column to the right of the last one and spans every row. With 3
    // columns, numbered 0 to 2, it takes column 3.
    if (auto* grid = qobject_cast<QGridLayout*>(m_inner->layout()))
        grid->addLayout(box, 0, grid->columnCount(), grid->rowCount(), 1);
    else
        qWarning() << "The file dialog has no grid layout: no preview";

    // Connected before exec(), as the highlighted file changes only while the inner dialog runs.
    connect(m_inner, &QFileDialog::currentChanged, this, &MyPreviewDialog::OnCurrentChanged);

    // Blocks until the user has chosen or cancelled. An accepted dialog with no selected file
    // counts as cancelled.
    if (MyMessageBoxQuestion::current().exec(m_inner) == QDialog::Accepted && !m_inner->selectedFiles().isEmpty()) {
        m_picture = m_inner->selectedFiles().first();
        m_successful = true;
        // The file dialog's own accept() would look for a choice of the base dialog.
        QDialog::accept();
    } else {
        m_picture.clear();
        m_successful = false;
        QDialog::reject();
    }
}

MyPreviewDialog::~MyPreviewDialog() = default;

void MyPreviewDialog::OnCurrentChanged(const QString& path)
{
    const QFileInfo info(path);
    // A folder, a missing file and a file that is no picture all give a null pixmap, which resets
    // the panel below.
    const QPixmap picture = info.isFile() ? QPixmap(path) : QPixmap();
    if (picture.isNull()) {
        m_preview->clear();
        m_fileName->setText(tr("Preview"));
        m_width->clear();
        m_height->clear();
        return;
    }
    // At its own size: a larger picture shows its centre part.
    m_preview->setPixmap(picture);
    m_fileName->setText(info.fileName());
    m_width->setText(tr("Width") + QLatin1Char(' ') + QString::number(picture.width()) + QStringLiteral("px"));
    m_height->setText(tr("Height") + QLatin1Char(' ') + QString::number(picture.height()) + QStringLiteral("px"));
}

void MyPreviewDialog::importImage()
{
    const QString folder = QIniSettings::getModuleImagePath();
    QString source;
    {
        // The block deletes the chooser before any question about the copy is asked.
        const std::unique_ptr<MyPreviewDialog> chooser(
            new MyPreviewDialog(nullptr, tr("Import Image File"), folder, QStringLiteral("image/bmp (*.bmp);;")));
        source = chooser->getPicture();
    }
    // An empty path means the user cancelled; a null image means Qt could not read the file. Both
    // end the import without a message.
    if (source.isEmpty() || QImage(source).isNull())
        return;

    const QFileInfo sourceInfo(source);
    const QString destination = folder + QDir::separator() + sourceInfo.fileName();
    const QFileInfo destinationInfo(destination);
    if (destinationInfo.exists()) {
        const auto answer =
            MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, tr("The file already exists"),
                                             tr("Do you wish to overwrite ?"), MyUserQuestion::Yes | MyUserQuestion::No);
        if (answer != MyUserQuestion::Yes)
            return;
        // Copying a file over itself would empty it.
        if (destinationInfo.canonicalFilePath() == sourceInfo.canonicalFilePath())
            return;
        mypreviewdialog::copyOver(sourceInfo.absoluteFilePath(), destinationInfo.absoluteFilePath());
        return;
    }
    mypreviewdialog::copyOver(sourceInfo.absoluteFilePath(), destinationInfo.absoluteFilePath());
}
