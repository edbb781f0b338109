#include "app/audio/mywebradioeditorform.h"
#include "gui/widgets/myiconcache.h"

#include "ui_mywebradioeditorform.h"

#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mydocshelper.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QPixmap>
#include <QStandardPaths>
#include <QUrl>

namespace mywebradioeditorform {

const QString StyleError = QStringLiteral("QLineEdit {background-color:#FFA07A;}");
const QString StyleCorrecting = QStringLiteral("QLineEdit {background-color:#FFEFD5;}");

// The format the bytes announce, empty when none is recognised.
QByteArray detectFormat(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).format();
}

} // namespace mywebradioeditorform

using namespace mywebradioeditorform;

MyWebradioEditorForm::MyWebradioEditorForm(QWidget* parent, MyObxManager* obxManager)
    : QDialog(parent)
    , ui(new Ui::MyWebradioEditorForm)
    , m_obxManager(obxManager)
{
    ui->setupUi(this);
    ui->lvWebradio->installEventFilter(this);
    reloadList();
    ui->pbRemove->setEnabled(false);
    m_lastCoverFolder = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
}

MyWebradioEditorForm::~MyWebradioEditorForm()
{
    delete ui;
}

void MyWebradioEditorForm::reloadList()
{
    // Emptying the list would otherwise run the selection on the old rows and
    // load them over the fields a save leaves as they stand.
    const QSignalBlocker blocker(ui->lvWebradio);
    ui->lvWebradio->clear();
    auto* add = new QListWidgetItem(MyIconCache::icon(QStringLiteral(":/PrgIcons/NewTangoIco")),
                                    QStringLiteral("Add new Webradio"));
    add->setData(WebradioRole, QVariant::fromValue(QExplicitlySharedDataPointer<MyWebradioItem>()));
    ui->lvWebradio->addItem(add);
    for (const QExplicitlySharedDataPointer<MyWebradioItem>& radio : m_obxManager->getGlobalData().getWebradios()) {
        auto* item = new QListWidgetItem(radio->getName());
        const QByteArray cover = radio->getPngArtCover(false);
        if (!cover.isEmpty())
            item->setIcon(QIcon(QPixmap::fromImage(QImage::fromData(cover))));
        item->setData(WebradioRole, QVariant::fromValue(radio));
        ui->lvWebradio->addItem(item);
    }
}

bool MyWebradioEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lvWebradio && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        const QModelIndex current = ui->lvWebradio->currentIndex();
        if (current.isValid() && current.row() > 0 && ui->lvWebradio->currentItem()) {
            on_pbRemove_clicked();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MyWebradioEditorForm::fieldTextChanged(QLineEdit* field)
{
    m_modified = true;
    // Only a field marked in error shows that it is being corrected.
    if (!field->styleSheet().isEmpty())
        field->setStyleSheet(StyleCorrecting);
}

bool MyWebradioEditorForm::isNameValid() const
{
    // Not trimmed: a name of blanks is a name.
    return !ui->leName->text().isEmpty();
}

bool MyWebradioEditorForm::isUrlValid() const
{
    const QString text = ui->leUrl->text();
    return !text.isEmpty() && QUrl(text, QUrl::TolerantMode).isValid();
}

void MyWebradioEditorForm::on_leName_textChanged(const QString&)
{
    fieldTextChanged(ui->leName);
}

void MyWebradioEditorForm::on_leName_editingFinished()
{
    ui->leName->setStyleSheet(isNameValid() ? QString() : StyleError);
}

void MyWebradioEditorForm::on_leUrl_textChanged(const QString&)
{
    fieldTextChanged(ui->leUrl);
}

void MyWebradioEditorForm::on_leUrl_editingFinished()
{
    ui->leUrl->setStyleSheet(isUrlValid() ? QString() : StyleError);
}

void MyWebradioEditorForm::showCover()
{
    const QPixmap pixmap = QPixmap::fromImage(m_coverImage);
    const QSize box(qMin(m_coverImage.width(), ui->lbImgCover->minimumWidth()),
                    qMin(m_coverImage.height(), ui->lbImgCover->minimumHeight()));
    ui->lbImgCover->setPixmap(pixmap.scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation));
    ui->lbImgCover->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void MyWebradioEditorForm::clearCover()
{
    m_coverImage = QImage();
    ui->lbImgCover->clear();
}

void MyWebradioEditorForm::on_lvWebradio_itemSelectionChanged()
{
    if (m_modified) {
        const MyUserQuestion::Button answer = MyMessageBoxQuestion::askCurrent(
            MyUserQuestion::IconQuestion, tr("Confirmation"), tr("Do you want to save modifications ?"),
            MyUserQuestion::Yes | MyUserQuestion::No | MyUserQuestion::Cancel);
        if (answer == MyUserQuestion::Cancel) {
            const QSignalBlocker blocker(ui->lvWebradio);
            ui->lvWebradio->setCurrentRow(m_previousRow);
            return;
        }
        if (answer == MyUserQuestion::Yes)
            on_pbSave_clicked();
    }
    m_current.reset();
    QListWidgetItem* item = ui->lvWebradio->currentItem();
    if (!item)
        return;
    m_current = item->data(WebradioRole).value<QExplicitlySharedDataPointer<MyWebradioItem>>();
    if (m_current) {
        ui->pbRemove->setEnabled(true);
        ui->leUrl->setText(m_current->getUrl().toString());
        ui->leName->setText(m_current->getName());
        m_coverBytes = m_current->getPngArtCover(false);
        if (detectFormat(m_coverBytes).isEmpty()) {
            qWarning() << "Image format of current cover can not be detected !";
            clearCover();
        } else {
            m_coverImage = QImage::fromData(m_coverBytes);
            showCover();
        }
    } else {
        ui->pbRemove->setEnabled(false);
        ui->lbImgCover->clear();
        ui->leUrl->clear();
        ui->leName->clear();
        m_coverImage = QImage();
        m_coverBytes.clear();
    }
    m_modified = false;
    m_previousRow = ui->lvWebradio->currentRow();
}

void MyWebradioEditorForm::on_pbSetCover_clicked()
{
    const QString fileName = MyMessageBoxQuestion::current().getOpenFileName(
        {tr("Open Image"), m_lastCoverFolder, tr("%1 (*.png *.svg *.svgz)").arg(tr("Images"))});
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    if (file.size() > MaxCoverFileSize) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("The selected file is toog big ! It should be < 20 kB"),
                                         MyUserQuestion::Ok);
        return;
    }
    const QByteArray bytes = file.readAll();
    const QByteArray format = detectFormat(bytes);
    m_coverImage = QImage::fromData(bytes);
    showCover();
    m_lastCoverFolder = QFileInfo(fileName).absolutePath();
    if (format == "png" || format == "svg" || format == "svgz") {
        m_coverBytes = bytes;
        const double fileSize = bytes.size();
        const int compressed = qCompress(bytes).size();
        qInfo().noquote() << QStringLiteral("Compression ratio %1 :").arg(QString::fromLatin1(format.toUpper()))
                          << bytes.size() << "->" << compressed << "->" << qCompress(m_coverBytes).size() << "="
                          << (fileSize - compressed) / fileSize;
    } else {
        qWarning() << "Selected image format can not be detected :" << format << fileName;
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("The selected file can not be loaded !"), MyUserQuestion::Ok);
        clearCover();
    }
    m_modified = true;
}

void MyWebradioEditorForm::on_pbSave_clicked()
{
    if (!isNameValid()) {
        ui->leName->setStyleSheet(StyleError);
        ui->leName->setFocus();
        return;
    }
    if (!isUrlValid()) {
        ui->leUrl->setStyleSheet(StyleError);
        ui->leUrl->setFocus();
        return;
    }
    const QString name = ui->leName->text();
    const QUrl url(ui->leUrl->text(), QUrl::TolerantMode);
    if (m_current) {
        if (MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconQuestion, tr("Confirmation"),
                                             tr("Do you really want to save modifications ? This can not be undone !"),
                                             MyUserQuestion::Yes | MyUserQuestion::No)
            != MyUserQuestion::Yes)
            return;
        qInfo() << "Updating" << name;
        m_current->setName(name);
        m_current->setUrl(url);
        m_current->setPngArtCover(m_coverBytes, false);
    } else {
        qInfo() << "No webradio currently edited";
        m_current = new MyWebradioItem;
        m_current->setName(name);
        m_current->setUrl(url);
        // A new webradio always stores PNG, re-encoded from the decoded image.
        if (!m_coverImage.isNull()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            m_coverImage.save(&buffer, "PNG");
            m_current->setPngArtCover(png, false);
        }
        m_obxManager->getGlobalData().addWebradio(m_current);
    }
    m_obxManager->setModified(true);
    m_modified = false;
    reloadList();
}

void MyWebradioEditorForm::on_pbRemove_clicked()
{
    if (!m_current)
        return;
    qInfo() << "Remove" << m_current->getName() << m_current->ref.loadRelaxed();
    QList<QExplicitlySharedDataPointer<MyWebradioItem>> radios = m_obxManager->getGlobalData().getWebradios();
    const MyWebradioItem* removed = m_current.data();
    radios.erase(std::remove_if(radios.begin(), radios.end(),
                                [removed](const QExplicitlySharedDataPointer<MyWebradioItem>& radio) {
                                    return radio.data() == removed;
                                }),
                 radios.end());
    m_obxManager->getGlobalData().setWebradios(radios);
    m_obxManager->setModified(true);
    reloadList();
    m_modified = false;
    QModelIndex top = ui->lvWebradio->indexAt(QPoint(0, 0));
    if (!top.isValid())
        top = ui->lvWebradio->model()->index(0, 0);
    ui->lvWebradio->setCurrentIndex(top);
}

void MyWebradioEditorForm::on_buttonBox_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::WebRadio);
}
