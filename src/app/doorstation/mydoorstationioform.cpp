/*
 * Shows the name of one I/O in an editable field beside a label with its type. The short
 * constructor looks up the type text and hands over to the long one, and the getters give the
 * owner the number and trimmed name to store.
 */
#include "app/doorstation/mydoorstationioform.h"

#include "ui_mydoorstationioform.h"

MyDoorStationIoForm::MyDoorStationIoForm(QWidget* parent, const QString& typeText, unsigned short ioNum,
                                         QBaseIoDefs::TypeIo ioType, const QString& name, bool showNumber)
    : QWidget(parent), ui(new Ui::MyDoorStationIoForm), m_ioNum(ioNum), m_ioType(ioType)
{
    ui->setupUi(this);
    // The number shown counts from one: ioNum 0 with the type text "Relay" gives "Relay [1]".
    // m_ioNum itself keeps the zero-based value.
    ui->labelInputName->setText(showNumber ? QStringLiteral("%1 [%2]").arg(typeText).arg(int(ioNum) + 1) : typeText);
    ui->lineEditInputName->setText(name);
}

MyDoorStationIoForm::MyDoorStationIoForm(QWidget* parent, unsigned short ioNum, QBaseIoDefs::TypeIo ioType,
                                         const QString& name, bool showNumber)
    : MyDoorStationIoForm(parent, QBaseIoDefs::getHumanName(ioType), ioNum, ioType, name, showNumber)
{
}

MyDoorStationIoForm::~MyDoorStationIoForm()
{
    delete ui;
}

QString MyDoorStationIoForm::getIoName() const
{
    return ui->lineEditInputName->text().trimmed();
}

bool MyDoorStationIoForm::isValid() const
{
    return !getIoName().isEmpty();
}
