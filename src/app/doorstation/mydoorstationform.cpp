/*
 * Lets the user edit a door-station module through one small form for each I/O and writes the
 * result back in one go. addForms() builds the forms and takes a snapshot of the record's user
 * list; the checks and updateButtons() later compare the typed texts with that snapshot and with
 * the current I/O names. OK runs formValid(), then updateModule(), then accepts the voice page,
 * and closes last. The forms find their I/O again by its number, while a button finds its user
 * pair by its position in the list.
 */
#include "app/doorstation/mydoorstationform.h"

#include "ui_mydoorstationform.h"

#include "app/doorstation/mydoorstationbuttonform.h"
#include "app/doorstation/mydoorstationioform.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/modules/family/mybasedoorstationmodule.h"
#include "core/params/myvoiceassistantiodata.h"
#include "gui/widgets/mydocshelper.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QHBoxLayout>

namespace mydoorstationform {

// A MAC of twelve digits as six pairs joined by dashes.
QString dashedMac(const QString& mac)
{
    // "001122aabbcc" becomes "00-11-22-AA-BB-CC". mid() past the end gives an empty string, so a
    // shorter text leaves bare dashes and doesn't fail.
    return QStringLiteral("%1-%2-%3-%4-%5-%6")
        .arg(mac.mid(0, 2), mac.mid(2, 2), mac.mid(4, 2), mac.mid(6, 2), mac.mid(8, 2), mac.mid(10, 2))
        .toUpper();
}

} // namespace mydoorstationform

MyDoorStationForm::MyDoorStationForm(QWidget* parent, MyBaseDoorStationModule* module, MyObxManager& project)
    : QDialog(parent), ui(new Ui::MyDoorStationForm), m_project(project), m_module(module)
{
    ui->setupUi(this);
    // Without a module the dialog stays a shell with no forms: m_voiceForm remains null and
    // on_buttonBox_accepted() turns OK into a reject. Everything below may rely on m_module.
    if (!m_module)
        return;
    addForms();
    ui->lineEditModuleName->setText(m_module->getModuleName());
    ui->labelAddressValue->setText(m_module->getAbsoluteAdrInString(false));
    const QSharedPointer<MyDoorStationItem> item = m_module->getDoorStationItem();
    if (item) {
        ui->labelMacValue->setText(mydoorstationform::dashedMac(item->getMAC()));
        ui->labelIpValue->setText(item->getIp().toString());
        ui->labelModelValue->setText(item->getModelType());
    }
    ui->labelTypeValue->setText(translateDoorstationType(m_module->getDoorStationType()));
    ui->cbAllowAbortCall->setChecked(m_module->getParamDoorStation().getAllowCallerStopCall());
    setWindowTitle(tr("Settings of %1").arg(m_module->getRefName()));
}

MyDoorStationForm::~MyDoorStationForm()
{
    // The forms sit in the widget tree of this dialog, so the base class destructor deletes them
    // right after this body, and Qt then drops their pending deferred deletes.
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    for (MyDoorStationButtonForm* form : qAsConst(m_buttonForms))
        form->deleteLater();
    delete ui;
}

QString MyDoorStationForm::translateDoorstationType(MyDoorStationItem::DoorStationType type)
{
    // The cast to int lets a value outside the named ones reach the default branch, which gives an
    // empty text.
    switch (int(type)) {
    case MyDoorStationItem::DoorStationUnknown:
        return tr("Unknown");
    case MyDoorStationItem::DoorStationDoorBird:
        return QStringLiteral("DoorBird");
    default:
        return QString();
    }
}

void MyDoorStationForm::addForms()
{
    const QSharedPointer<MyDoorStationItem> item = m_module->getDoorStationItem();
    // This snapshot has to be taken before the button forms are made, since they show its pairs.
    // It isn't refreshed afterwards: updateButtons() starts from it, so a user list changed
    // elsewhere while the dialog is open is overwritten on OK.
    m_storedUsers = item ? item->getListOfUser() : QList<QPair<QString, QString>>();
    m_buttonUsers.clear();
    int nextUser = 0;
    QList<MyVoiceAssistantIoData> voiceEntries;
    // Collects an I/O for the voice page only if its type is supported on the type of its parent
    // module; others still get their name form.
    const auto addVoiceEntry = [&voiceEntries](QBaseIo* io) {
        if (!MyVoiceAssistantIoData::isIoSupported(io->getQBaseIoType(),
                                                   QBaseModuleDefs::ModuleType(io->getTypeModuleOfParent())))
            return;
        MyVoiceAssistantIoData entry;
        entry.setAbstractObj(MyAbstractObject(io));
        entry.setParam(io->getParamVoiceControl());
        voiceEntries << entry;
    };
    for (int i = 0; i < m_module->getPbIoCount(); ++i) {
        QBaseIo* io = m_module->getPbIo(i);
        // The index is taken before the null test, so an empty slot uses up its pair and the later
        // buttons keep theirs. With two stored users and three buttons the buttons get 0, 1 and
        // -1.
        const int user = nextUser < m_storedUsers.size() ? nextUser++ : -1;
        if (!io)
            continue;
        // Grows in step with m_buttonForms, one entry for each form, so the same index serves both
        // lists. Skipped slots enter neither.
        m_buttonUsers << user;
        addButtonForm(io, ui->verticalLayoutButtons, m_buttonForms,
                      user < 0 ? QPair<QString, QString>() : m_storedUsers.at(user));
        addVoiceEntry(io);
    }
    for (int i = 0; i < m_module->getUnlockIoCount(); ++i) {
        if (QBaseIo* io = m_module->getUnlockIo(i)) {
            addIoForm(io, ui->verticalLayoutInputs, m_inputForms);
            addVoiceEntry(io);
        }
    }
    for (int i = 0; i < m_module->getMovIoCount(); ++i) {
        if (QBaseIo* io = m_module->getMovIo(i)) {
            addIoForm(io, ui->verticalLayoutInputs, m_inputForms);
            addVoiceEntry(io);
        }
    }
    for (int i = 0; i < m_module->getRelayIoCount(); ++i) {
        if (QBaseIo* io = m_module->getRelayIo(i)) {
            addIoForm(io, ui->verticalLayoutOutputs, m_outputForms);
            addVoiceEntry(io);
        }
    }
    // The voice page takes its entries in the constructor, so it is made only after the loops
    // above have collected them. An earlier page is dropped first.
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    m_voiceForm = new MyVoiceAssistantIoConfigForm(this, m_project, voiceEntries, Qt::WindowFlags());
    QLayout* layout = ui->tabVoiceAssist->layout();
    if (!layout)
        layout = new QHBoxLayout(ui->tabVoiceAssist);
    layout->addWidget(m_voiceForm);
    layout->setContentsMargins(0, 0, 0, 0);
}

void MyDoorStationForm::addButtonForm(QBaseIo* io, QVBoxLayout* layout, QList<MyDoorStationButtonForm*>& forms,
                                      QPair<QString, QString> credentials)
{
    auto* form = new MyDoorStationButtonForm(this, io->getIoNum(), io->getQBaseIoType(), io->getIoName(),
                                             credentials.first, credentials.second);
    layout->addWidget(form);
    forms << form;
}

void MyDoorStationForm::addIoForm(QBaseIo* io, QVBoxLayout* layout, QList<MyDoorStationIoForm*>& forms)
{
    auto* form = new MyDoorStationIoForm(this, io->getIoNum(), io->getQBaseIoType(), io->getIoName(), true);
    layout->addWidget(form);
    forms << form;
}

bool MyDoorStationForm::checkButtonsValidity(const QList<MyDoorStationButtonForm*>& forms,
                                             bool& missingCredentials) const
{
    // buttonEdited() looks the index up in m_buttonForms, so the list passed in must have the same
    // order as that one. The flag is complete only when the result is true, because the loop stops
    // at the first form without a name.
    missingCredentials = false;
    for (int index = 0; index < forms.size(); ++index) {
        const MyDoorStationButtonForm* form = forms.at(index);
        if (!form->isValid())
            return false;
        // Credentials missing as stored were missing already: only an edited button warns.
        if (form->isMissingCredentials() && buttonEdited(index))
            missingCredentials = true;
    }
    return true;
}

QPair<QString, QString> MyDoorStationForm::storedUser(int index) const
{
    // An index outside the list gives -1 too, and with it an empty pair.
    const int user = m_buttonUsers.value(index, -1);
    return user < 0 ? QPair<QString, QString>() : m_storedUsers.at(user);
}

bool MyDoorStationForm::buttonEdited(int index) const
{
    const MyDoorStationButtonForm* form = m_buttonForms.value(index);
    const QBaseIo* io = form ? m_module->getIo(form->getIoNum()) : nullptr;
    const QPair<QString, QString> stored = storedUser(index);
    // A form or I/O that can't be found counts as edited. The stored texts are trimmed because the
    // getters trim: a stored "bob " left alone reads back as "bob" and must not look like a
    // change.
    return !form || !io || form->getButtonName() != io->getIoName().trimmed()
        || form->getUserName() != stored.first.trimmed() || form->getPassword() != stored.second.trimmed();
}

bool MyDoorStationForm::checkIosValidity(const QList<MyDoorStationIoForm*>& forms) const
{
    for (const MyDoorStationIoForm* form : forms) {
        if (!form->isValid())
            return false;
    }
    return true;
}

bool MyDoorStationForm::formValid()
{
    bool missingCredentials = false;
    // The chain stops at the first failure, and the buttons come last, so missing credentials are
    // looked for only once the module name and the other I/O names have passed.
    const bool valid = !ui->lineEditModuleName->text().trimmed().isEmpty() && checkIosValidity(m_inputForms)
                       && checkIosValidity(m_outputForms) && checkButtonsValidity(m_buttonForms, missingCredentials);
    if (!valid) {
        displayInvalidFormPopup();
        return false;
    }
    // Missing credentials only bring a warning; the form still counts as valid and the save goes
    // on.
    if (missingCredentials)
        displayMissingCredentialsPopup();
    return true;
}

void MyDoorStationForm::displayMissingCredentialsPopup()
{
    MyMessageBoxQuestion::askCurrent(
        MyUserQuestion::IconWarning, windowTitle(),
        tr("The configuration of inputs can not be received correctly because credentials (username/password) are "
           "missing. Please fill fields with correct information."),
        MyUserQuestion::Ok);
}

void MyDoorStationForm::displayInvalidFormPopup()
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, windowTitle(),
                                     tr("At least one field has not been correctly filled. Please make sure all fields "
                                        "are filled before saving your changes."),
                                     MyUserQuestion::Ok);
}

void MyDoorStationForm::updateModule()
{
    m_module->setModuleName(ui->lineEditModuleName->text());
    // The parameters are read, changed in one setting and written back whole, so the other
    // settings in them survive.
    MyParamDoorStation param = m_module->getParamDoorStation();
    param.setAllowCallerStopCall(ui->cbAllowAbortCall->isChecked());
    m_module->setParamDoorStation(param);
    updateButtons();
    updateInputs();
    updateOutputs();
}

void MyDoorStationForm::updateButtons()
{
    // A button's pair replaces the stored pair it showed; pairs no button
    // showed, and buttons left as they opened, keep the list as stored.
    QList<QPair<QString, QString>> users = m_storedUsers;
    // Position of the first button that had no stored pair. It is -1 when each button had one, and
    // then the branch below that uses it isn't reached.
    const int firstWithoutUser = m_buttonUsers.indexOf(-1);
    for (int index = 0; index < m_buttonForms.size(); ++index) {
        const MyDoorStationButtonForm* form = m_buttonForms.at(index);
        if (QBaseIo* io = m_module->getIo(form->getIoNum())) {
            if (form->getButtonName() != io->getIoName().trimmed())
                io->setIoName(form->getButtonName());
        }
        const QPair<QString, QString> stored = storedUser(index);
        const QPair<QString, QString> typed(form->getUserName(), form->getPassword());
        // Skipping an unchanged pair keeps the stored text exactly, outer blanks included.
        if (typed == qMakePair(stored.first.trimmed(), stored.second.trimmed()))
            continue;
        // A button beyond the stored users: the buttons between get empty pairs.
        const int user =
            m_buttonUsers.at(index) >= 0 ? m_buttonUsers.at(index) : m_storedUsers.size() + index - firstWithoutUser;
        // With two stored users and four buttons, m_buttonUsers is 0, 1, -1, -1 and
        // firstWithoutUser is 2. If only the button at index 3 is edited, user is 2 + 3 - 2 = 3,
        // so the list grows from two to four entries and entry 2 stays an empty pair.
        while (users.size() <= user)
            users << QPair<QString, QString>();
        users[user] = typed;
    }
    // Without a record the typed pairs have nowhere to go, but the button names above are stored
    // all the same.
    if (const QSharedPointer<MyDoorStationItem> item = m_module->getDoorStationItem())
        item->setListOfUser(users);
}

void MyDoorStationForm::updateIos(const QList<MyDoorStationIoForm*>& forms)
{
    for (const MyDoorStationIoForm* form : forms) {
        QBaseIo* io = m_module->getIo(form->getIoNum());
        // Comparing with the trimmed name leaves an untouched I/O as it is, even if its stored
        // name has outer blanks.
        if (io && form->getIoName() != io->getIoName().trimmed())
            io->setIoName(form->getIoName());
    }
}

void MyDoorStationForm::updateInputs()
{
    updateIos(m_inputForms);
}

void MyDoorStationForm::updateOutputs()
{
    updateIos(m_outputForms);
}

void MyDoorStationForm::on_buttonBox_accepted()
{
    if (!m_module) {
        reject();
        return;
    }
    if (!formValid())
        return;
    updateModule();
    // The voice page is told to accept only after the checks have passed, so a refused OK leaves
    // it open and uncommitted along with the rest.
    if (m_voiceForm)
        m_voiceForm->accept();
    accept();
}

void MyDoorStationForm::on_buttonBox_rejected()
{
    if (m_voiceForm)
        m_voiceForm->reject();
    reject();
}

void MyDoorStationForm::on_buttonBox_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DoorBird);
}
