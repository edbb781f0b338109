#include "app/objects/notificationform.h"

#include "ui_notificationform.h"

#include "core/objects/mycloudnotificationobj.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mydocshelper.h"

#include <QDebug>
#include <QKeyEvent>
#include <QPushButton>

NotificationForm::NotificationForm(QWidget* parent, MyObxManager* project, MyCloudNotificationObj* notification)
    : QDialog(parent)
    , ui(new Ui::NotificationForm)
    , m_project(project)
    , m_notification(notification)
{
    ui->setupUi(this);
    setWindowTitle(tr("Notifications"));
    if (!m_project) {
        qWarning("No Obx provided, abort opening");
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    if (m_notification) {
        ui->lineEditName->setText(m_notification->getName());
        ui->lineEditNotification->setText(m_notification->getNotification());
        ui->lineEditTitle->setText(m_notification->getTitle());
        ui->checkBoxNotif->setChecked(m_notification->getsendPush());
        ui->checkBoxMail->setChecked(m_notification->getSendmail());
        ui->checkBoxSms->setChecked(m_notification->getSendsms());
    } else {
        ui->lineEditName->setText(tr("Notification") + tr("#%1").arg(m_project->getCloudNotifs().size() + 1));
    }
    ui->lbCloudWarn->setVisible(m_project->getParamGlobalConst().getCloudAllowed() != 1);
    // The destinations stay as loaded: this dialog does not offer them.
    ui->GbDestination->hide();

    ui->lineEditName->installEventFilter(this);
    ui->lineEditTitle->installEventFilter(this);
    updateLayout();
    adjustSize();
    ui->lineEditName->setFocus();
    ui->lineEditName->selectAll();
}

NotificationForm::~NotificationForm()
{
    delete ui;
}

bool NotificationForm::eventFilter(QObject* watched, QEvent* event)
{
    // Return in the name and title fields moves on: the field handles it and
    // it goes no further, so the default button does not close the dialog.
    if (event->type() == QEvent::KeyPress && (watched == ui->lineEditName || watched == ui->lineEditTitle)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            watched->event(event);
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NotificationForm::updateLayout()
{
    const bool complete = !ui->lineEditName->text().isEmpty() && !ui->lineEditTitle->text().isEmpty()
                          && !ui->lineEditNotification->text().isEmpty();
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(complete);
}

void NotificationForm::on_lineEditName_textChanged(const QString&)
{
    updateLayout();
}

void NotificationForm::on_lineEditTitle_textChanged(const QString&)
{
    updateLayout();
}

void NotificationForm::on_lineEditNotification_textChanged(const QString&)
{
    updateLayout();
}

void NotificationForm::on_lineEditName_returnPressed()
{
    ui->lineEditTitle->setFocus();
}

void NotificationForm::on_lineEditTitle_returnPressed()
{
    ui->lineEditNotification->setFocus();
}

void NotificationForm::on_lineEditNotification_returnPressed()
{
}

void NotificationForm::on_buttonBox_accepted()
{
    if (!m_project)
        return;
    if (!m_notification)
        m_notification = m_project->createNewCloudNotification();
    if (!ui->checkBoxNotif->isChecked() && !ui->checkBoxMail->isChecked() && !ui->checkBoxSms->isChecked()) {
        qWarning("no destination are selected, -> enable push notification ");
        ui->checkBoxNotif->setChecked(true);
    }
    m_notification->setName(ui->lineEditName->text());
    m_notification->setTitle(ui->lineEditTitle->text());
    m_notification->setNotification(ui->lineEditNotification->text());
    m_notification->setSendmail(ui->checkBoxMail->isChecked());
    m_notification->setSendPush(ui->checkBoxNotif->isChecked());
    m_notification->setSendsms(ui->checkBoxSms->isChecked());
}

void NotificationForm::on_buttonBox_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::CloudNotif);
}
