/*
 * Displays a door station's name, MAC and IP address, and passes edit and remove requests to the
 * owner as signals. The one change made here is that of the MAC: the slot asks for it, checks its
 * form, has it confirmed, lets applyNewMac() rewrite the record and the names, and finally asks
 * the owner to open the settings. The module isn't owned and must stay alive while the entry can
 * still be clicked.
 */
#include "app/doorstation/mydoorstationmanageritemform.h"

#include "ui_mydoorstationmanageritemform.h"

#include "core/foundation/utils.h"
#include "core/io/qbaseio.h"
#include "core/modules/family/mybasedoorstationmodule.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QDebug>
#include <QInputDialog>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

// Each separator is optional on its own, so "AA:BB-CCDD:EE-FF" matches as well as the three forms
// named in the dialog. The anchors refuse extra text before or after.
const char* const MyDoorStationManagerItemForm::MacPattern = "^([0-9A-Fa-f]{2}[:-]?){5}([0-9A-Fa-f]{2})$";

MyDoorStationManagerItemForm::MyDoorStationManagerItemForm(QWidget* parent, MyBaseDoorStationModule* module)
    : QWidget(parent), ui(new Ui::MyDoorStationManagerItemForm), m_module(module)
{
    ui->setupUi(this);
    ui->labelName->setElideMode(Qt::ElideNone);
    ui->labelName->setWordWrap(true);
    ui->labelMac->addAction(ui->actionChangeMac);
    connect(ui->actionChangeMac, &QAction::triggered, this, &MyDoorStationManagerItemForm::cb_actionChangeMac_triggered);
    updateDisplayedInfo();
}

MyDoorStationManagerItemForm::~MyDoorStationManagerItemForm()
{
    delete ui;
}

void MyDoorStationManagerItemForm::updateDisplayedInfo()
{
    // Without a module the labels keep their present texts.
    if (!m_module)
        return;
    ui->labelName->setText(m_module->getModuleNameWithAdr(false, false));
    const QSharedPointer<MyDoorStationItem> item = m_module->getDoorStationItem();
    ui->labelMac->setText(item ? Utils::getFormattedMacAddress(item->getMAC()) : QString());
    ui->labelIP->setText(item ? item->getIp().toString() : QString());
}

void MyDoorStationManagerItemForm::on_pushButtonEdit_clicked()
{
    // With a direct connection the owner's slot, and a modal dialog opened in it, finishes before
    // emit returns, so the refresh picks up the edited name.
    emit editItem(m_module);
    updateDisplayedInfo();
}

void MyDoorStationManagerItemForm::on_pushButtonRemove_clicked()
{
    // The owner may delete the module in its slot, as MyDoorStationScanForm does with one just
    // added, so nothing may touch m_module after this signal.
    emit removeItem(m_module);
}

void MyDoorStationManagerItemForm::applyNewMac(MyBaseDoorStationModule& module, const QString& newMac)
{
    const QSharedPointer<MyDoorStationItem> item = module.getDoorStationItem();
    if (!item)
        return;
    // Read before setMAC(), because the old text is what the names below are searched for.
    const QString oldMac = item->getMAC();
    item->setMAC(newMac);
    // An empty old MAC would be found between every two characters.
    if (oldMac.isEmpty())
        return;
    // With old MAC 001122AABBCC and new MAC 001122DDEEFF, "Door 001122AABBCC" becomes "Door
    // 001122DDEEFF". A name that holds the MAC with separators or in lower case doesn't match and
    // stays.
    item->setHostName(item->getHostName().replace(oldMac, newMac, Qt::CaseSensitive));
    module.setModuleName(module.getModuleName().replace(oldMac, newMac, Qt::CaseSensitive));
    for (int i = 0; i < module.getNumberOfIo(); ++i) {
        if (QBaseIo* io = module.getIo(i))
            io->setIoName(io->getIoName().replace(oldMac, newMac, Qt::CaseSensitive));
    }
}

void MyDoorStationManagerItemForm::cb_actionChangeMac_triggered(bool checked)
{
    Q_UNUSED(checked)
    if (!m_module || !m_module->getDoorStationItem())
        return;
    const QString oldMac = m_module->getDoorStationItem()->getMAC();
    qInfo() << "Current MAC" << oldMac;

    QInputDialog dialog;
    dialog.setObjectName(QStringLiteral("MyDoorStationMacInputDialog"));
    dialog.setWindowTitle(tr("MAC address of the door station"));
    dialog.setInputMode(QInputDialog::TextInput);
    const QString lineBreak = QStringLiteral("\n");
    dialog.setLabelText(
        tr("Please enter the new MAC address (accepted formats: %1).%2%2Only change MAC address if you know what you "
           "do !%2If you enter an invalid/wrong MAC address, your doorstation will stop working with Zorvanis !%2This "
           "feature must only be used to replace a doorstation to a new doorstation of the same model (for example "
           "due to a warranty exchange (RMA)) !")
            .arg(QStringLiteral("AA:BB:CC:DD:EE:FF, AA-BB-CC-DD-EE-FF or AABBCCDDEEFF"), lineBreak));
    dialog.setTextValue(Utils::getFormattedMacAddress(oldMac));
    if (MyMessageBoxQuestion::current().exec(&dialog) != QDialog::Accepted)
        return;

    // The typed text is tested as a whole after the dialog closes. An incomplete address gives
    // Intermediate, not Acceptable, and is refused like a wrong one. validate() takes its
    // arguments by reference, hence the local text and position.
    QRegularExpressionValidator validator(QRegularExpression(QString::fromLatin1(MacPattern)));
    QString text = dialog.textValue();
    int position = 0;
    if (validator.validate(text, position) != QValidator::Acceptable) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), tr("The MAC address is invalid !"),
                                         MyUserQuestion::Ok);
        return;
    }
    // The raw form goes into the record and the names; the formatted one serves only for display.
    const QString newMac = Utils::getRawMacAddress(text);
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconQuestion;
    question.title = tr("Confirmation");
    question.text = tr("Do you really want to replace MAC address of doorstation '%1' by %2")
                        .arg(m_module->getModuleName(), Utils::getFormattedMacAddress(newMac));
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    // An answer other than Yes ends here, before anything has been written.
    if (MyMessageBoxQuestion::current().ask(question) != MyUserQuestion::Yes)
        return;

    applyNewMac(*m_module, newMac);
    ui->labelMac->setText(Utils::getFormattedMacAddress(newMac));
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, tr("Information"),
                                     tr("Please check credentials associated to each buttons!"), MyUserQuestion::Ok);
    // In MyDoorStationScanForm this opens the settings, where the credentials can be checked. Its
    // slot also notices the changed MAC and marks the project modified, even if that dialog is
    // cancelled.
    emit editItem(m_module);
}
