/*
 * Shows the folder around one given file as a read-only tree and the text of a file beside it. The
 * constructor derives the folder from the file path, sets up the model and view, and opens that
 * file first; later clicks in the tree go through cb_treeView_clicked to the same showFile.
 */
#include "app/helpers/mylicensesviewer.h"

#include "ui_mylicensesviewer.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QScrollBar>

MyLicensesViewer::MyLicensesViewer(QWidget* parent, const QString& title, const QString& information,
                                   const QString& filePath)
    : QDialog(parent)
    , ui(new Ui_MyLicensesViewer)
    , m_filePath(filePath)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(title);
    ui->lbInformation->setText(information);

    m_rootPath = QFileInfo(filePath).absolutePath();
    m_model = new QFileSystemModel(this);
    m_model->setRootPath(m_rootPath);
    m_model->setFilter(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setReadOnly(true);
    ui->treeView->setModel(m_model);
    ui->treeView->setRootIndex(m_model->index(m_rootPath));
    // Only the name column stays; size, type and date are hidden.
    for (int column = 1; column < m_model->columnCount(); ++column)
        ui->treeView->hideColumn(column);
    ui->treeView->setHeaderHidden(true);
    ui->treeView->expandAll();
    ui->treeView->adjustSize();
    // One third for the tree, two for the text; the splitter keeps the
    // proportion when the dialog grows.
    const int total = qMax(width(), 3);
    // A width of 900 gives 300 and 600; the minimum of 3 leaves the tree at least 1.
    ui->splitter->setSizes({total / 3, total - total / 3});
    connect(ui->treeView, &QTreeView::clicked, this, &MyLicensesViewer::cb_treeView_clicked);

    showFile(m_filePath);
}

MyLicensesViewer::~MyLicensesViewer()
{
    delete ui;
}

void MyLicensesViewer::showFile(const QString& path)
{
    ui->textEdit->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // Text ends at the first zero byte: "abc" followed by two zeros shows as "abc". Without one,
    // indexOf gives -1 and everything is shown.
    const int end = bytes.indexOf('\0');
    ui->textEdit->append(QString::fromUtf8(end < 0 ? bytes : bytes.left(end)));
    file.close();
    // Appending can leave the view at the end of a long text.
    ui->textEdit->verticalScrollBar()->setValue(0);
}

void MyLicensesViewer::cb_treeView_clicked(const QModelIndex& index)
{
    // Clicking a folder keeps the current text.
    if (!m_model->isDir(index))
        showFile(m_model->filePath(index));
}
