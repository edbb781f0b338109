#include "app/lcd/imgimporterdialog.h"

#include "ui_imgimporterdialog.h"

#include "app/lcd/imgfiledialog.h"
#include "core/images/obxdbconnector.h"
#include "gui/lcd/imglistmodel.h"
#include "gui/lcd/imglistmodelitem.h"
#include "gui/lcd/imgsizecheckermodel.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QFileInfo>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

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

    emit ui->tableViewImageList->onItemSelectedChanged(m_model->index(0, 0), QModelIndex());
    ui->tableViewImageList->resizeColumnsToContents();
    adjustSize();
}

ImgImporterDialog::~ImgImporterDialog()
{
    delete ui;
    delete m_sizeChecker;
    // Once the save runs, the model and its items are the task's.
    if (!m_saving) {
        m_model->releaseItems();
        delete m_model;
    }
}

void ImgImporterDialog::connectSlots()
{
    connect(ui->tableViewImageList, &TableViewSelectedChanged::onItemSelectedChanged, this,
            &ImgImporterDialog::loadSelectedImageProperties);
    connect(ui->tableViewImageList, &QWidget::customContextMenuRequested, this,
            &ImgImporterDialog::displayImageContextMenu);
    connect(ui->editName, &QLineEdit::textEdited, this, &ImgImporterDialog::onTextEditedChangeDisplayName);
}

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
    if (previous.isValid() && previous.row() < images.size()) {
        try {
            checkImageDisplayName();
        } catch (ImgListModelException) {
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
}

void ImgImporterDialog::setImageProperties(ImgListModelItem* item)
{
    const QPixmap image = item->toPixmap();
    if (image.isNull())
        return;
    ui->editWidth->setText(QString::number(image.width()));
    ui->editHeight->setText(QString::number(image.height()));
    ui->editName->setText(item->getDisplayName());
    ui->groupboxImageProperties->setEnabled(true);
    m_sizeChecker->determineFormat(image.width(), image.height());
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
    if (selectedRow() >= 0) {
        QAction* remove = menu->addAction(tr("Delete the selected image"));
        remove->setObjectName(QStringLiteral("actionDeleteImage"));
        connect(remove, &QAction::triggered, this, &ImgImporterDialog::removeSelectedImageFromView);
        if (!m_removeAllowed) {
            remove->setEnabled(false);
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
    menu->exec(ui->tableViewImageList->viewport()->mapToGlobal(position));
    menu->deleteLater();
}

void ImgImporterDialog::displayImageFileDialog()
{
    ImgFileDialog picker(this, m_lastImportFolder);
    if (MyMessageBoxQuestion::current().exec(&picker) != QDialog::Accepted)
        return;
    QList<ImgListModelItem*>& images = m_model->getImages();
    for (const QString& path : picker.selectedFiles()) {
        images.append(ImgListModelItem::makeImgItemNotYetInDb(path));
        m_lastImportFolder = QFileInfo(path).absolutePath();
    }
    emit m_model->layoutChanged();
    ui->tableViewImageList->selectRow(images.size() - 1);
    ui->listViewSizeChecker->adjustSize();
    ui->tableViewImageList->resizeColumnsToContents();
}

int ImgImporterDialog::selectedRow() const
{
    const QModelIndexList rows = ui->tableViewImageList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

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
    showRow(qMin(row, count - 1));
}

void ImgImporterDialog::onTextEditedChangeDisplayName(const QString& text)
{
    const int row = selectedRow();
    if (row < 0 || row >= m_model->getImages().size())
        return;
    ImgListModelItem* item = m_model->getImages().at(row);
    item->setDisplayName(text);
    item->validateSizeFormat();
    emit m_model->layoutChanged();
}

void ImgImporterDialog::accept()
{
    QPushButton* ok = ui->okCancelBox->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    try {
        checkImageDisplayName();
        m_model->checkDuplicatedImages();
        save();
        QDialog::accept();
    } catch (ImgListModelException error) {
        MyUserQuestion::Question question;
        question.icon = MyUserQuestion::IconWarning;
        question.buttons = MyUserQuestion::Ok;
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
    ImgListModel* model = m_model;
    m_saving = true;
    m_saveTask = QtConcurrent::run([model]() {
        model->exportToDb();
        model->exportToLocalDir();
        ObxDbConnector::getInstance()->releaseThreadConnection();
        // The model and its items were made on the main thread: freed there.
        QMetaObject::invokeMethod(qApp, [model]() {
            model->releaseItems();
            delete model;
        });
    });
}
