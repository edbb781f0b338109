#include "app/doorstation/myipcameraform.h"
#include "gui/widgets/myiconcache.h"

#include "ui_myipcameraform.h"

#include "core/foundation/qnodedata.h"
#include "core/io/qcamio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qcameraobj.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/trees/treedisplayutils.h"
#include "gui/widgets/mydocshelper.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QDebug>
#include <QHostAddress>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QUrl>

const char* const MyIpCameraForm::CameraCatalogueUrl = "https://www.ispyconnect.com/cameras";

namespace myipcameraform {

const char* const EditingStyle = "QLineEdit {background-color:#FFEFD5;}";
const char* const ErrorStyle = "QLineEdit {background-color:#FFA07A;}";

QCameraObj* cameraOf(const QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    const QVariant value = item->data(0, MyTreeWidget::NodeDataRole);
    QNodeData* node = value.canConvert<QNodeData*>() ? value.value<QNodeData*>() : nullptr;
    QCameraObj* camera = nullptr;
    if (node)
        node->getData(&camera);
    return camera;
}

// What Apply may write into a camera, to tell whether it changed anything.
QStringList cameraState(const QCameraObj& camera)
{
    const QCamIo* io = camera.getParentIo();
    return {camera.getName(), camera.getUrl().toString(QUrl::FullyEncoded), camera.getStillJpeg() ? QStringLiteral("1") : QStringLiteral("0"),
            io ? io->getIoName() : QString()};
}

} // namespace myipcameraform

MyIpCameraForm::MyIpCameraForm(QWidget* parent, MyObxManager* project)
    : QDialog(parent), ui(new Ui::MyIpCameraForm), m_project(project)
{
    ui->setupUi(this);
    if (m_project) {
        for (QBaseModule* module : m_project->getModuleList()) {
            for (int i = 0; i < module->getNumberOfIo(); ++i) {
                QBaseIo* io = module->getIo(i);
                if (io && io->getQBaseIoType() == QBaseIoDefs::TypeCamIo) {
                    if (auto* cameraIo = dynamic_cast<QCamIo*>(io))
                        m_cameraIos << cameraIo;
                }
            }
        }
        m_cameras = m_project->getCameraList();
        m_openingCameras = m_cameras;
    }
    ui->checkBoxModif->setEnabled(false);
    ui->cbStreamType->addItem(QStringLiteral("Motion Jpeg"), 0);
    ui->cbStreamType->addItem(QStringLiteral("Image Jpeg auto refresh"), 1);
    on_checkBoxModif_toggled(false);
    const QString site = QString::fromLatin1(CameraCatalogueUrl);
    ui->labelWebLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(site, tr("Stream addresses of camera models")));
    ui->labelWebLink->setToolTip(site);
    drawTree();
}

MyIpCameraForm::~MyIpCameraForm()
{
    // The cameras that left: removed ones after OK, added ones after Cancel.
    const QList<QCameraObj*>& kept = m_project ? m_project->getCameraList() : m_cameras;
    const QSet<QCameraObj*> keptSet(kept.cbegin(), kept.cend());
    QSet<QCameraObj*> gone;
    for (QCameraObj* camera : qAsConst(m_openingCameras)) {
        if (!keptSet.contains(camera))
            gone.insert(camera);
    }
    for (QCameraObj* camera : qAsConst(m_createdCameras)) {
        if (!keptSet.contains(camera))
            gone.insert(camera);
    }
    ui->treeWidget->deleteAll();
    qDeleteAll(gone);
    delete ui;
}

void MyIpCameraForm::drawTree()
{
    ui->treeWidget->deleteAll();
    const QIcon icon(TreeDisplayUtils::getIconName(QBaseIoDefs::TypeCamIo));
    const auto add = [this, &icon](QCameraObj* camera) {
        ui->treeWidget->addRootNode(new QNodeData(camera), camera->getName(), false, false, false)->setIcon(0, icon);
    };
    for (QCamIo* io : qAsConst(m_cameraIos))
        add(io->getCamObject());
    for (QCameraObj* camera : qAsConst(m_cameras))
        add(camera);
}

void MyIpCameraForm::enableCloseButton(bool enable)
{
    ui->buttonBoxOKCancel->button(QDialogButtonBox::Ok)->setEnabled(enable);
}

void MyIpCameraForm::on_treeWidget_itemSelectionChanged()
{
    QTreeWidgetItem* item = ui->treeWidget->currentItem();
    if (!item)
        return;
    ui->checkBoxModif->setEnabled(true);
    ui->checkBoxModif->setChecked(false);
    const QVariant value = item->data(0, MyTreeWidget::NodeDataRole);
    if (!value.canConvert<QNodeData*>() || !value.value<QNodeData*>()) {
        qWarning() << "Error: treewidget data not found";
        return;
    }
    QCameraObj* camera = myipcameraform::cameraOf(item);
    if (!camera) {
        qWarning() << "Error: camera not found";
        return;
    }
    m_currentCamera = camera;
    // The password shows only in its own hidden field.
    ui->lineEditUrl->setText(camera->getUrl().toString(QUrl::RemovePassword));
    ui->lineEditCamName->setText(camera->getName());
    const int index = ui->cbStreamType->findData(camera->getStillJpeg() ? 1 : 0);
    if (index < 0) {
        qWarning() << "Malformed cbStreamType. Missing streamType";
        return;
    }
    ui->cbStreamType->setCurrentIndex(index);
    ui->lineEditUser->setText(camera->getUrl().userName(QUrl::FullyDecoded));
    ui->lineEditPwd->setText(camera->getUrl().password(QUrl::FullyDecoded));
}

void MyIpCameraForm::on_checkBoxModif_toggled(bool checked)
{
    ui->lineEditCamName->setEnabled(checked);
    ui->lineEditUrl->setEnabled(checked);
    ui->lineEditPwd->setEnabled(checked);
    ui->pushButtonApply->setEnabled(checked);
    const bool ipCamera = checked && m_currentCamera && m_cameras.contains(m_currentCamera);
    ui->lineEditUser->setEnabled(ipCamera);
    ui->lineEditPwd->setEnabled(ipCamera);
    ui->lineEditUrl->setEnabled(ipCamera);
    ui->cbStreamType->setEnabled(ipCamera);
    ui->pushButtonCamStream->setEnabled(false);
    if (checked) {
        ui->lineEditCamName->setFocus();
        ui->lineEditCamName->selectAll();
    }
    enableCloseButton(!checked);
}

bool MyIpCameraForm::isValidIpv4Host(const QUrl& url)
{
    static const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    static const QRegularExpression pattern(
        QStringLiteral("^%1\\.%1\\.%1\\.%1$").arg(octet));
    const QString host = url.host(QUrl::FullyDecoded);
    bool ok = false;
    const quint32 address = QHostAddress(host).toIPv4Address(&ok);
    return ok && address != 0 && pattern.match(host).hasMatch();
}

void MyIpCameraForm::on_lineEditUrl_textChanged(const QString& text)
{
    if (!ui->lineEditUrl->isEnabled()) {
        ui->lineEditUrl->setStyleSheet(QString());
        ui->lineEditUrl->setToolTip(QString());
        return;
    }
    if (ui->lineEditUrl->hasFocus())
        ui->lineEditUrl->setStyleSheet(QString::fromLatin1(myipcameraform::EditingStyle));
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.isEmpty()) {
        ui->lineEditUrl->setStyleSheet(QString::fromLatin1(myipcameraform::ErrorStyle));
        ui->lineEditUrl->setToolTip(tr("Malformed URL"));
        ui->pushButtonApply->setEnabled(false);
        return;
    }
    if (isValidIpv4Host(url)) {
        ui->pushButtonApply->setEnabled(true);
        return;
    }
    ui->lineEditUrl->setStyleSheet(QString::fromLatin1(myipcameraform::ErrorStyle));
    ui->lineEditUrl->setToolTip(tr("Host must be a valid IPv4 address"));
    ui->pushButtonApply->setEnabled(false);
}

void MyIpCameraForm::on_lineEditUrl_editingFinished()
{
    auto* edit = qobject_cast<QLineEdit*>(sender());
    if (!edit) {
        qWarning() << "Sender is not a QLineEdit";
        return;
    }
    const QUrl url(edit->text(), QUrl::TolerantMode);
    if (url.isValid() && isValidIpv4Host(url))
        edit->setStyleSheet(QString());
}

void MyIpCameraForm::on_pushButtonAddCam_clicked()
{
    auto* camera = new QCameraObj();
    camera->setUrl(QUrl());
    camera->setStillJpeg(false);
    camera->setParentIo(nullptr);
    camera->setDeviceType(QCameraObj::VideoTypeIpCamera);
    camera->zv2_setOffset(0);
    camera->setName(tr("Camera #%1").arg(m_cameras.size() + 1));
    m_cameras << camera;
    m_createdCameras << camera;
    QTreeWidgetItem* item = ui->treeWidget->addRootNode(new QNodeData(camera), camera->getName(), false, false, false);
    item->setIcon(0, MyIconCache::icon(TreeDisplayUtils::getIconName(QBaseIoDefs::TypeCamIo)));
    ui->treeWidget->setCurrentItem(item);
    ui->checkBoxModif->setChecked(true);
}

bool MyIpCameraForm::heldByProject(QCameraObj* camera) const
{
    if (m_openingCameras.contains(camera))
        return true;
    for (const QCamIo* io : m_cameraIos) {
        if (&io->getCamObjectConst() == camera)
            return true;
    }
    return false;
}

void MyIpCameraForm::on_pushButtonApply_clicked()
{
    if (!m_currentCamera) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("ERROR"), tr("No camera selected"),
                                         MyUserQuestion::Ok);
        enableCloseButton(true);
        return;
    }
    const QStringList before = myipcameraform::cameraState(*m_currentCamera);
    m_currentCamera->setName(ui->lineEditCamName->text());
    if (ui->lineEditUrl->isEnabled()) {
        const QString oldPassword = m_currentCamera->getPassword();
        QUrl url(ui->lineEditUrl->text(), QUrl::TolerantMode);
        // The field shows no password: the stored one stays unless another is given.
        if (url.password().isEmpty() && !oldPassword.isEmpty())
            url.setPassword(oldPassword, QUrl::DecodedMode);
        m_currentCamera->setUrl(url);
        if (!ui->lineEditUser->text().isEmpty())
            m_currentCamera->setUser(ui->lineEditUser->text());
    }
    if (ui->lineEditPwd->isEnabled() && !ui->lineEditPwd->text().isEmpty())
        m_currentCamera->setPassword(ui->lineEditPwd->text());
    if (ui->cbStreamType->isEnabled())
        m_currentCamera->setStillJpeg(ui->cbStreamType->currentIndex() != 0);
    // A camera of the project (one it held at opening, or a camera I/O's)
    // keeps what Apply wrote however the dialog ends: the project must say so.
    if (m_project && myipcameraform::cameraState(*m_currentCamera) != before && heldByProject(m_currentCamera))
        m_project->setModified(true);
    // Redrawn without losing the editing state: the selection stays quiet.
    const QSignalBlocker blocker(ui->treeWidget);
    drawTree();
    ui->pushButtonCamStream->setEnabled(false);
    enableCloseButton(true);
}

QMenu* MyIpCameraForm::createContextMenu(QTreeWidgetItem* item)
{
    if (!item) {
        qDebug() << "Item not found";
        return nullptr;
    }
    const QVariant value = item->data(0, MyTreeWidget::NodeDataRole);
    QNodeData* node = value.canConvert<QNodeData*>() ? value.value<QNodeData*>() : nullptr;
    if (!node) {
        qDebug() << "Node data is null";
        return nullptr;
    }
    QCameraObj* camera = nullptr;
    if (!node->getData(&camera)) {
        qDebug() << "Error: node data is not a camera";
        return nullptr;
    }
    if (!m_cameras.contains(camera)) {
        qDebug() << "Error: camera not found";
        return nullptr;
    }
    auto* menu = new QMenu(this);
    QAction* action = menu->addAction(MyIconCache::icon(QStringLiteral(":/Icons/NoXRed")), tr("Delete camera"));
    action->setObjectName(QStringLiteral("actionDeleteCamera"));
    // The camera itself: the node record goes with the next redraw.
    action->setData(QVariant::fromValue(static_cast<void*>(camera)));
    connect(action, &QAction::triggered, this, &MyIpCameraForm::cb_deleteCamera);
    return menu;
}

void MyIpCameraForm::on_treeWidget_customContextMenuRequested(const QPoint& position)
{
    QMenu* menu = createContextMenu(ui->treeWidget->itemAt(position));
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(ui->treeWidget->viewport()->mapToGlobal(position));
}

void MyIpCameraForm::cb_deleteCamera()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action) {
        qDebug() << "Error: node not found";
        return;
    }
    auto* camera = static_cast<QCameraObj*>(action->data().value<void*>());
    if (!camera) {
        qDebug() << "Error: node data is not a camera";
        return;
    }
    deleteCamera(camera);
}

void MyIpCameraForm::deleteCamera(QCameraObj* camera)
{
    if (!m_cameras.contains(camera)) {
        qDebug() << "Error: camera obj not found";
        return;
    }
    // Any link that shows it, whatever holds it: the camera is deleted once
    // the editor closes.
    if (m_project && m_project->isCameraShownByAnyLink(camera)) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("This camera can not be removed as it is currently used in a link !"),
                                         MyUserQuestion::Ok);
        return;
    }
    // Still alive until the dialog goes, also as the current camera.
    m_cameras.removeAll(camera);
    ui->lineEditCamName->clear();
    ui->lineEditUrl->clear();
    ui->lineEditUser->clear();
    ui->lineEditPwd->clear();
    ui->cbStreamType->setCurrentIndex(0);
    drawTree();
}

void MyIpCameraForm::on_treeWidget_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    Q_UNUSED(item)
    QDialog::keyPressEvent(event);
}

void MyIpCameraForm::on_buttonBoxOKCancel_accepted()
{
    if (ui->checkBoxModif->isChecked())
        return;
    if (m_project) {
        QList<QCameraObj*>& list = m_project->getCameraList();
        list.clear();
        list.append(m_cameras);
    }
    accept();
}

void MyIpCameraForm::on_buttonBoxOKCancel_rejected()
{
    reject();
}

void MyIpCameraForm::on_buttonBoxOKCancel_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::CameraIp);
}
