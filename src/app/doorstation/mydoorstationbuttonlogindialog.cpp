/*
 * Edits one user name and password pair and, on OK, writes it to the shared door-station record as
 * its whole user list. Each text change runs checkFormValidity(), which enables OK only while both
 * trimmed fields hold something. The record changes before accept(), so a caller that sees
 * Accepted finds the new pair in it already.
 */
#include "app/doorstation/mydoorstationbuttonlogindialog.h"

#include "ui_mydoorstationbuttonlogindialog.h"

#include "core/doorstation/mydoorstationitem.h"

#include <QPushButton>

MyDoorStationButtonLoginDialog::MyDoorStationButtonLoginDialog(QWidget* parent, QSharedPointer<MyDoorStationItem> item)
    : QDialog(parent), ui(new Ui::MyDoorStationButtonLoginDialog), m_item(item)
{
    ui->setupUi(this);
    setWindowTitle(tr("Door station login"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    // Without a record the fields start empty, and OK then stores nothing: the typed pair can be
    // had from the getters alone.
    if (m_item) {
        ui->lineEditUsername->setText(m_item->getUsername(0));
        ui->lineEditPassword->setText(m_item->getPassword(0));
    }
    // setText() emits textChanged() only when the text differs, so the first state of OK is set
    // explicitly.
    checkFormValidity();
}

MyDoorStationButtonLoginDialog::~MyDoorStationButtonLoginDialog()
{
    delete ui;
}

QString MyDoorStationButtonLoginDialog::getUsername() const
{
    return ui->lineEditUsername->text().trimmed();
}

QString MyDoorStationButtonLoginDialog::getPassword() const
{
    return ui->lineEditPassword->text().trimmed();
}

bool MyDoorStationButtonLoginDialog::isValid() const
{
    return !getUsername().isEmpty() && !getPassword().isEmpty();
}

void MyDoorStationButtonLoginDialog::checkFormValidity()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(isValid());
}

void MyDoorStationButtonLoginDialog::on_lineEditUsername_textChanged(const QString& text)
{
    Q_UNUSED(text)
    checkFormValidity();
}

void MyDoorStationButtonLoginDialog::on_lineEditPassword_textChanged(const QString& text)
{
    Q_UNUSED(text)
    checkFormValidity();
}

void MyDoorStationButtonLoginDialog::on_buttonBox_accepted()
{
    // The Return key reaches accept even with OK disabled.
    if (!isValid())
        return;
    if (m_item)
        m_item->setListOfUser({qMakePair(getUsername(), getPassword())});
    accept();
}

void MyDoorStationButtonLoginDialog::on_buttonBox_rejected()
{
    reject();
}
