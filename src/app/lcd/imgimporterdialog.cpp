/*
 * Shows the user's images in a table, lets them be renamed, added and removed, and exports the
 * list when accepted. A selection change leads to loadSelectedImageProperties(), which fills the
 * preview, the size fields and the layout list, while the context menu leads to import and
 * removal. These steps all work on one ImgListModel. accept() checks that list first, then save()
 * takes it away from the table, exports it in a task and runs a local event loop until the task
 * ends; m_saving blocks reject() meanwhile.
 */
#include "app/lcd/imgimporterdialog.h"

#include "ui_imgimporterdialog.h"

#include "app/lcd/imgfiledialog.h"
#include "core/images/obxdbconnector.h"
#include "gui/lcd/imglistmodel.h"
#include "gui/lcd/imglistmodelitem.h"
#include "gui/lcd/imgsizecheckermodel.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

#include <limits>

namespace imgimporterdialog {

constexpr int TooltipDurationMs = 1000;

} // namespace imgimporterdialog

ImgImporterDialog::ImgImporterDialog(QWidget* parent, bool removeAllowed)
    : QDialog(parent)
    , ui(new Ui_ImgImporterDialog)
    , m_removeAllowed(removeAllowed)
    , m_model(new ImgListModel)
    , m_sizeChecker(new ImgSizeCheckerModel)
{
    ui->setupUi(this);
    ui->editWidth->setReadOnly(true);
    ui->editHeight->setReadOnly(true);
    ui->tableViewImageList->setModel(m_model);
    ui->listViewSizeChecker->setModel(m_sizeChecker);
    connectSlots();

    // Emitted by hand, and after connectSlots(), so that row 0 is shown at once. With an empty
    // list loadSelectedImageProperties() returns early, on the invalid index or on the row lying
    // past the end.
    emit ui->tableViewImageList->onItemSelectedChanged(m_model->index(0, 0), QModelIndex());
    ui->tableViewImageList->resizeColumnsToContents();
    adjustSize();
}

ImgImporterDialog::~ImgImporterDialog()
{
    // accept waits for the save; this only guards a dialog destroyed from inside its run.
    m_saveTask.waitForFinished();
    delete ui;
    // setModel() takes no ownership, so both models are deleted here. The views still exist at
    // this point, since deleting ui frees only the structure that points to them; a Qt view lets
    // go of a model that is destroyed.
    delete m_sizeChecker;
    m_model->releaseItems();
    delete m_model;
}

void ImgImporterDialog::connectSlots()
{
    connect(ui->tableViewImageList, &TableViewSelectedChanged::onItemSelectedChanged, this,
            &ImgImporterDialog::loadSelectedImageProperties);
    connect(ui->tableViewImageList, &QWidget::customContextMenuRequested, this,
            &ImgImporterDialog::displayImageContextMenu);
    // textEdited, unlike textChanged, is not emitted by setText(): filling the field for another
    // row does not write back into the model.
    connect(ui->editName, &QLineEdit::textEdited, this, &ImgImporterDialog::onTextEditedChangeDisplayName);
}

// Tests the name field, not the model, so it speaks for the row shown at that moment. An empty
// list never throws, as there is nothing to name.
void ImgImporterDialog::checkImageDisplayName() const
{
    if (!m_model->getImages().isEmpty() && ui->editName->text().isEmpty())
        throw EmptyDisplayName;
}

void ImgImporterDialog::loadSelectedImageProperties(const QModelIndex& current, const QModelIndex& previous)
{
    if (!current.isValid())
        return;
    QList<ImgListModelItem*>& images = m_model->getImages();
    // The name field still holds the text of the row being left, so this must run before
    // setImageProperties() overwrites it. The size test covers a previous row that has since been
    // removed.
    if (previous.isValid() && previous.row() < images.size()) {
        try {
            checkImageDisplayName();
        } catch (ImgListModelException) {
            // A name left empty is replaced from the row number: row 2 becomes "UserImage_2".
            images.at(previous.row())->setDisplayName(QStringLiteral("UserImage_") + QString::number(previous.row()));
        }
    }
    if (current.row() >= images.size())
        return;
    setImagePreview(images.at(current.row()));
    setImageProperties(images.at(current.row()));
}

void ImgImporterDialog::setImagePreview(ImgListModelItem* item)
{
    const QPixmap preview = item->toScaledPixmap();
    if (!preview.isNull())
        ui->previewImage->setPixmap(preview);
    else if (item->isNew())
        ui->previewImage->setText(tr("This file cannot be read as an image: it will not be imported."));
    else
        ui->previewImage->setText(tr("This picture cannot be read."));
}

void ImgImporterDialog::setImageProperties(ImgListModelItem* item)
{
    const QSize size = item->imageSize();
    if (item->isUnreadable()) {
        // Nothing of the image shown before may stay next to this one. Its own
        // name is shown: an empty one would be replaced when leaving the row.
        ui->editWidth->clear();
        ui->editHeight->clear();
        ui->editName->setText(item->getDisplayName());
        ui->groupboxImageProperties->setEnabled(true);
        // It has no size: no layout is ticked for it.
        m_sizeChecker->determineFormat(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
        return;
    }
    ui->editWidth->setText(QString::number(size.width()));
    ui->editHeight->setText(QString::number(size.height()));
    ui->editName->setText(item->getDisplayName());
    ui->groupboxImageProperties->setEnabled(true);
    m_sizeChecker->determineFormat(size.width(), size.height());
    // Reads the result of the determineFormat() call just above, so the two must stay in this
    // order.
    if (m_sizeChecker->isFormatInvalid())
        item->invalidate();
}

QMenu* ImgImporterDialog::createImageContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("imageContextMenu"));
    QAction* import = menu->addAction(tr("Import a new image"));
    import->setObjectName(QStringLiteral("actionImportImage"));
    connect(import, &QAction::triggered, this, &ImgImporterDialog::displayImageFileDialog);
    // Deletion is offered only with a row selected. When removal is not allowed, the entry stays
    // visible but disabled, and its tooltip gives the reason.
    if (selectedRow() >= 0) {
        QAction* remove = menu->addAction(tr("Delete the selected image"));
        remove->setObjectName(QStringLiteral("actionDeleteImage"));
        connect(remove, &QAction::triggered, this, &ImgImporterDialog::removeSelectedImageFromView);
        if (!m_removeAllowed) {
            remove->setEnabled(false);
            // QMenu does not show the tooltips of its actions unless told to.
            menu->setToolTipsVisible(true);
            menu->setToolTipDuration(imgimporterdialog::TooltipDurationMs);
            remove->setToolTip(tr("Image can not be removed while an application (OBX file) is opened!"));
        }
    }
    return menu;
}

void ImgImporterDialog::displayImageContextMenu(const QPoint& position)
{
    QMenu* menu = createImageContextMenu();
    // The position of a context menu request on a scroll area is in viewport coordinates, so it is
    // the viewport that maps it to the screen.
    menu->exec(ui->tableViewImageList->viewport()->mapToGlobal(position));
    // The dialog is the menu's parent: without this, each right click would leave one more menu
    // alive until the dialog is destroyed.
    menu->deleteLater();
}

void ImgImporterDialog::displayImageFileDialog()
{
    ImgFileDialog picker(this, m_lastImportFolder);
    if (MyMessageBoxQuestion::current().exec(&picker) != QDialog::Accepted)
        return;
    // A reference, not a copy: the size read after the loop includes the rows appended in it.
    QList<ImgListModelItem*>& images = m_model->getImages();
    QStringList refused;
    for (const QString& path : picker.selectedFiles()) {
        // Kept even when the file is then refused, so the next picker of this dialog opens in the
        // folder last used.
        m_lastImportFolder = QFileInfo(path).absolutePath();
        // Judged from the header: a huge image is never decoded.
        const QString refusal = ImgListModelItem::sizeRefusal(path);
        if (refusal.isEmpty())
            m_model->appendNewImage(path);
        else
            refused.append(refusal);
    }
    emit m_model->layoutChanged();
    if (!refused.isEmpty()) {
        MyUserQuestion::Question question;
        question.icon = MyUserQuestion::IconWarning;
        question.buttons = MyUserQuestion::Ok;
        question.title = tr("Image too large");
        question.text = tr("These files were not added, they are too large for an LCD push-button screen:")
                        + QLatin1Char('\n') + refused.join(QLatin1Char('\n'));
        MyMessageBoxQuestion::current().ask(question);
    }
    if (images.isEmpty())
        return;
    // Selects the last row: with three images and two added, row 4. If each file was refused, this
    // is the last image already there.
    ui->tableViewImageList->selectRow(images.size() - 1);
    ui->listViewSizeChecker->adjustSize();
    ui->tableViewImageList->resizeColumnsToContents();
}

int ImgImporterDialog::selectedRow() const
{
    const QModelIndexList rows = ui->tableViewImageList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Refreshes the fields through the same signal as a selection. The invalid previous index keeps
// loadSelectedImageProperties() from renaming a row.
void ImgImporterDialog::showRow(int row)
{
    emit ui->tableViewImageList->onItemSelectedChanged(m_model->index(row, 0), QModelIndex());
}

void ImgImporterDialog::removeSelectedImageFromView()
{
    int row = selectedRow();
    m_model->putThisImageInRemoveList(row);
    emit m_model->layoutChanged();
    const int count = m_model->getImages().size();
    if (count == 0) {
        ui->previewImage->setText(tr("No preview available"));
        ui->groupboxImageProperties->setEnabled(false);
        ui->editWidth->clear();
        ui->editHeight->clear();
        ui->editName->clear();
        return;
    }
    // The image after the removed one has moved up into its row. Removing row 4 of five leaves
    // four images, so qMin falls back to row 3.
    showRow(qMin(row, count - 1));
}

void ImgImporterDialog::onTextEditedChangeDisplayName(const QString& text)
{
    const int row = selectedRow();
    if (row < 0 || row >= m_model->getImages().size())
        return;
    ImgListModelItem* item = m_model->getImages().at(row);
    // An empty text is stored as it is while typing; it is replaced when the row is left, or stops
    // accept() if it is still there.
    item->setDisplayName(text);
    item->validateSizeFormat();
    emit m_model->layoutChanged();
}

void ImgImporterDialog::accept()
{
    QPushButton* ok = ui->okCancelBox->button(QDialogButtonBox::Ok);
    // save() runs an event loop, so a second click on OK could otherwise enter accept() again
    // during the first save.
    ok->setEnabled(false);
    try {
        // Both checks throw before save() starts, so a refused list has written nothing and the
        // dialog stays open for correction.
        checkImageDisplayName();
        m_model->checkDuplicatedImages();
        save();
        QDialog::accept();
    } catch (ImgListModelException error) {
        MyUserQuestion::Question question;
        question.icon = MyUserQuestion::IconWarning;
        question.buttons = MyUserQuestion::Ok;
        // Anything other than DuplicatedImage is reported as an empty name; a new
        // ImgListModelException value would need its own branch.
        if (error == DuplicatedImage) {
            question.title = tr("Duplicated image");
            question.text = tr("Some images in your list are present at least twice. Please remove them before "
                               "submitting the changes.");
        } else {
            question.title = tr("Image name not valid");
            question.text = tr("The image name cannot be empty. Please, choose one before submitting the changes.");
        }
        MyMessageBoxQuestion::current().ask(question);
    }
    ok->setEnabled(true);
}

void ImgImporterDialog::save()
{
    // The views must not read the model while the task writes it.
    ui->tableViewImageList->setModel(nullptr);
    // A local copy of the pointer, so the task captures the model and not the dialog.
    ImgListModel* model = m_model;
    m_saving = true;
    m_saveTask = QtConcurrent::run([model]() {
        // The three calls run one after the other on the pool thread; the connection is released
        // there too, once both exports are done.
        model->exportToDb();
        model->exportToLocalDir();
        ObxDbConnector::getInstance()->releaseThreadConnection();
    });
    // The dialog stays until the save ends, so neither closing it nor quitting
    // the program can cut the save short; the event loop keeps running.
    QProgressDialog progress(tr("Saving the user images..."), QString(), 0, 0, this);
    progress.setObjectName(QStringLiteral("importProgress"));
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    // Shows the progress at once instead of after QProgressDialog's usual delay.
    progress.setMinimumDuration(0);
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    // Connected before setFuture(), so that the end of a very short task is not missed.
    connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(m_saveTask);
    // A finished task needs no loop. One that ends between this test and exec() still stops the
    // loop, because the watcher reports the end through an event that only the loop delivers.
    if (!m_saveTask.isFinished()) {
        progress.show();
        loop.exec();
    }
    m_saveTask.waitForFinished();
    m_saving = false;
    progress.close();

    // Read only after the wait, when the task no longer touches the model. Errors are reported but
    // do not throw, so accept() goes on to close the dialog.
    const QStringList errors = model->exportErrors();
    if (errors.isEmpty())
        return;
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconWarning;
    question.buttons = MyUserQuestion::Ok;
    question.title = tr("Images not imported");
    question.text = tr("These changes could not be saved:") + QLatin1Char('\n') + errors.join(QLatin1Char('\n'));
    MyMessageBoxQuestion::current().ask(question);
}

// Escape and the window's close button both arrive here in a QDialog, so this one test covers each
// of them.
void ImgImporterDialog::reject()
{
    // The save cannot be taken back half-way.
    if (!m_saving)
        QDialog::reject();
}
