/*
 * Shows one push button as a row of text fields and hands the typed texts back trimmed. The
 * constructor fills the fields once, and nothing here writes to an I/O or a record: the owning
 * dialog reads the getters and does the storing.
 */
#include "app/doorstation/mydoorstationbuttonform.h"

#include "ui_mydoorstationbuttonform.h"

// ioNum and ioType are kept for the getters only. MyDoorStationForm uses the number to find the
// I/O again when it compares or stores the name.
MyDoorStationButtonForm::MyDoorStationButtonForm(QWidget* parent, unsigned short ioNum, QBaseIoDefs::TypeIo ioType,
                                                 const QString& name, const QString& userName,
                                                 const QString& password)
    : QWidget(parent), ui(new Ui::MyDoorStationButtonForm), m_ioNum(ioNum), m_ioType(ioType)
{
    ui->setupUi(this);
    ui->labelInputName->setText(QStringLiteral("%1").arg(QBaseIoDefs::getHumanName(ioType)));
    ui->lineEditInputName->setText(name);
    ui->lineEditUserName->setText(userName);
    ui->lineEditPassword->setText(password);
}

MyDoorStationButtonForm::~MyDoorStationButtonForm()
{
    delete ui;
}

bool MyDoorStationButtonForm::isValid() const
{
    return !ui->lineEditInputName->text().isEmpty();
}

bool MyDoorStationButtonForm::isMissingCredentials() const
{
    return ui->lineEditUserName->text().isEmpty() || ui->lineEditPassword->text().isEmpty();
}

QString MyDoorStationButtonForm::getButtonName() const
{
    return ui->lineEditInputName->text().trimmed();
}

QString MyDoorStationButtonForm::getUserName() const
{
    return ui->lineEditUserName->text().trimmed();
}

QString MyDoorStationButtonForm::getPassword() const
{
    return ui->lineEditPassword->text().trimmed();
}
