#include "app/transfer/myresetmoduleform.h"

#include "ui_myresetmoduleform.h"

#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>

namespace myresetmoduleform {

const QString TypingStyle = QStringLiteral("QLineEdit {background-color:#FFEFD5;}");
const QString InvalidStyle = QStringLiteral("QLineEdit {background-color:#FFA07A;}");

quint32 addressOf(const QString& text)
{
    return text.toUInt(nullptr, 16);
}

} // namespace myresetmoduleform

MyResetModuleForm::MyResetModuleForm(QWidget* parent, const MyObxManager& project, MyTreatComPc* taskManager,
                                     SessionOf sessionOf)
    : QDialog(parent)
    , ui(new Ui_MyResetModuleForm)
    , m_project(project)
    , m_taskManager(taskManager)
    , m_sessionOf(std::move(sessionOf))
    , m_answerTimer(new QTimer(this))
{
    ui->setupUi(this);
    setWindowTitle(tr("Restart module"));
    m_answerTimer->setSingleShot(true);
    connect(m_answerTimer, &QTimer::timeout, this, &MyResetModuleForm::cb_answerTimeout);
    // The first entry added becomes current and writes its address in the field.
    for (const QBaseModule* module : project.getModuleList()) {
        if (!module)
            continue;
        const QString text = module->getModuleNameWithAdr(false, false)
            + QStringLiteral(" [LOC:%1]").arg(module->getLocaleAdrInString(false));
        ui->cbModList->addItem(text, QVariant::fromValue<quint32>(module->getAbsoluteAdr()));
    }
    ui->cbModList->model()->sort(0, Qt::AscendingOrder);

    if (QPushButton* apply = ui->buttonBox->button(QDialogButtonBox::Apply))
        apply->setEnabled(m_taskManager != nullptr);
    watch(m_taskManager);
}

void MyResetModuleForm::watch(MyTreatComPc* session)
{
    if (!session)
        return;
    connect(session, &MyTreatComPc::transfertFrame, this, &MyResetModuleForm::cb_com_newFrame, Qt::UniqueConnection);
    connect(session, &MyTreatComPc::errorSendFrame, this, &MyResetModuleForm::cb_com_errorSendFrame,
            Qt::UniqueConnection);
    connect(session, &MyTreatComPc::connectStateChanged, this, &MyResetModuleForm::cb_com_connectStateChanged,
            Qt::UniqueConnection);
    connect(session, &MyTreatComPc::sessionIdentityChanged, this, &MyResetModuleForm::cb_com_sessionIdentityChanged,
            Qt::UniqueConnection);
}

void MyResetModuleForm::cb_com_sessionIdentityChanged(MyTreatComPc::SessionIdentity identity)
{
    // The reset awaits no frame of the session: its answer, on a session
    // refused, would reach no one.
    auto* session = qobject_cast<MyTreatComPc*>(sender());
    if (identity != MyTreatComPc::IdentityRefused || !m_pendingFrame.isValid() || !session
        || session != m_pendingSession.data())
        return;
    if (m_pendingIsMaster)
        log(QStringLiteral("Master %1 may not have restarted: %2").arg(m_pendingModule, session->sessionRefusal()));
    else
        log(QStringLiteral("Module %1 may not have restarted: %2").arg(m_pendingModule, session->sessionRefusal()));
    clearPending();
}

void MyResetModuleForm::cb_com_connectStateChanged(bool connected)
{
    if (connected || !m_pendingFrame.isValid() || sender() != m_pendingSession.data())
        return;
    // Told in this window's log: the main window does not tell it again.
    m_pendingSession->noteSessionFailureTold();
    if (m_pendingIsMaster)
        log(QStringLiteral("The connection to master %1 was lost: it may not have restarted").arg(m_pendingModule));
    else
        log(QStringLiteral("The connection to master %1 was lost: module %2 may not have restarted")
                .arg(m_pendingMaster, m_pendingModule));
    clearPending();
}

MyTreatComPc* MyResetModuleForm::sessionFor(quint32 address, QString& master, bool& isMaster) const
{
    isMaster = false;
    const QBaseModule* module = m_project.getModuleFromAddress(address);
    const QBaseModule* owner = nullptr;
    if (module && m_project.getMasterModuleList().contains(address)) {
        owner = module;
        isMaster = true;
    } else if (module) {
        owner = module->getParentModule().second;
    }
    if (owner && m_sessionOf) {
        // Named as the module is, by its reference: the lines say "master" before it.
        master = QBaseModuleDefs::getRefNameWithAdr(owner->getAbsoluteAdr(), QVersionNumber());
        return m_sessionOf(owner->getAbsoluteAdr());
    }
    // An address the project lacks goes through the caller's session.
    master = m_taskManager ? QBaseModuleDefs::getRefNameWithAdr(m_taskManager->getComDevice().getSerial(),
                                                                QVersionNumber())
                           : QString();
    return m_taskManager;
}

void MyResetModuleForm::clearPending()
{
    m_pendingFrame.clear();
    m_answerTimer->stop();
}

void MyResetModuleForm::cb_answerTimeout()
{
    if (!m_pendingFrame.isValid())
        return;
    if (m_pendingIsMaster)
        log(QStringLiteral("No answer from master %1").arg(m_pendingModule));
    else
        log(QStringLiteral("No answer from module %1 through master %2").arg(m_pendingModule, m_pendingMaster));
    m_pendingFrame.clear();
}

MyResetModuleForm::~MyResetModuleForm()
{
    delete ui;
}

bool MyResetModuleForm::isAddressText(const QString& text)
{
    static const QRegularExpression expression(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-fA-F]{8}")));
    return expression.match(text).hasMatch();
}

void MyResetModuleForm::on_cbModList_currentIndexChanged(int index)
{
    if (index == -1)
        return;
    const QSignalBlocker blocker(ui->leAbsAddr);
    ui->leAbsAddr->setText(QStringLiteral("%1").arg(ui->cbModList->itemData(index).toUInt(), 8, 16, QLatin1Char('0')));
}

void MyResetModuleForm::on_leAbsAddr_textChanged(const QString& text)
{
    if (ui->leAbsAddr->hasFocus())
        ui->leAbsAddr->setStyleSheet(myresetmoduleform::TypingStyle);
    const QSignalBlocker blocker(ui->cbModList);
    if (isAddressText(text)) {
        ui->cbModList->setCurrentIndex(
            ui->cbModList->findData(QVariant::fromValue<quint32>(myresetmoduleform::addressOf(text))));
    } else {
        ui->leAbsAddr->setStyleSheet(myresetmoduleform::InvalidStyle);
        ui->cbModList->setCurrentIndex(-1);
    }
}

void MyResetModuleForm::on_buttonBox_clicked(QAbstractButton* button)
{
    if (ui->buttonBox->buttonRole(button) == QDialogButtonBox::ApplyRole)
        sendReset();
}

void MyResetModuleForm::on_buttonBox_rejected()
{
    reject();
}

void MyResetModuleForm::sendReset()
{
    // The field's colour says nothing certain about its text: the text is checked.
    if (!m_taskManager || !isAddressText(ui->leAbsAddr->text()))
        return;
    const quint32 address = myresetmoduleform::addressOf(ui->leAbsAddr->text());
    const QString module = fieldModuleText();
    log(QStringLiteral("Send reset to %1").arg(module));
    clearPending();
    QString master;
    bool isMaster = false;
    MyTreatComPc* session = sessionFor(address, master, isMaster);
    if (!session) {
        log(QStringLiteral("Unable to send reset to module %1 : master %2 has no connection").arg(module, master));
        return;
    }
    watch(session);
    m_pendingFrame = MyFrameDec::getResetFrame(address, ui->radSoft->isChecked());
    m_pendingModule = module;
    m_pendingMaster = master;
    m_pendingIsMaster = isMaster;
    m_pendingSession = session;
    // One attempt: no retry timer, no reply awaited by the task manager. A
    // frame that cannot leave is told once, here, not again by its signal.
    m_sending = true;
    const MyTreatComPc::ComError result = session->sendFrame(m_pendingFrame, MyTreatComPc::retryParams());
    m_sending = false;
    if (result != MyTreatComPc::ComSuccess) {
        log(QStringLiteral("Unable to send reset to module %1 : %2").arg(module, session->getErrorText(result)));
        clearPending();
        return;
    }
    m_answerTimer->start(s_answerWaitMs);
}

void MyResetModuleForm::cb_com_newFrame(MyFrameDec frame)
{
    const MyFrameDecEnum::HDR_AddressFormat format = frame.getAddressFormat();
    const QString absolute = QBaseModuleDefs::getRefNameWithAdr(frame.getAddrTXAbsolue(), QVersionNumber());
    const QString local = QString::number(frame.getAddrTXLocale());
    if (frame.getCommand() == MyFrameDecEnum::CODIDRESET) {
        if (format == MyFrameDecEnum::ADR_ABSOLUTE)
            log(QStringLiteral("Module %1 has reset").arg(absolute));
        else if (format == MyFrameDecEnum::ADR_LOCAL)
            log(QStringLiteral("Module with local address %1 has reset").arg(local));
        clearPending();
        return;
    }
    if (frame.getCommand() == MyFrameDecEnum::CONACK && m_pendingFrame.isValid()
        && frame.getAddrTXAbsolue() == m_pendingFrame.getAddrRXAbsolue()) {
        const QByteArray& data = frame.getConstData();
        log(QStringLiteral("Module %1 refused the restart (error %2)")
                .arg(absolute)
                .arg(data.isEmpty() ? -1 : int(quint8(data.at(0)))));
        clearPending();
        return;
    }
    if (frame.getCommand() == MyFrameDecEnum::COACKN && m_pendingFrame.isValid()) {
        if (format == MyFrameDecEnum::ADR_ABSOLUTE)
            log(QStringLiteral("Module %1 has acknowledged a command").arg(absolute));
        else if (format == MyFrameDecEnum::ADR_LOCAL)
            log(QStringLiteral("Module with local address %1 has acknowledged a command").arg(local));
        if (frame.getRXType() == MyFrameDecEnum::TXRX_PC)
            clearPending();
    }
}

void MyResetModuleForm::cb_com_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    Q_UNUSED(frame)
    if (m_sending)
        return;
    auto* session = qobject_cast<MyTreatComPc*>(sender());
    if (!session)
        session = m_taskManager;
    log(QStringLiteral("Error while sending frame to %1 : %2")
            .arg(fieldModuleText(), session ? session->getErrorText(error) : QString()));
}

void MyResetModuleForm::on_pbClear_clicked()
{
    ui->teLog->clear();
    clearPending();
}

QString MyResetModuleForm::fieldModuleText() const
{
    return QBaseModuleDefs::getRefNameWithAdr(myresetmoduleform::addressOf(ui->leAbsAddr->text()), QVersionNumber());
}

void MyResetModuleForm::log(const QString& line)
{
    ui->teLog->appendPlainText(line);
}
