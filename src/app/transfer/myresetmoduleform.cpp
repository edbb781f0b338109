#include "app/transfer/myresetmoduleform.h"

#include "ui_myresetmoduleform.h"

#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace myresetmoduleform {

const QString TypingStyle = QStringLiteral("QLineEdit {background-color:#FFEFD5;}");
const QString InvalidStyle = QStringLiteral("QLineEdit {background-color:#FFA07A;}");

quint32 addressOf(const QString& text)
{
    return text.toUInt(nullptr, 16);
}

} // namespace myresetmoduleform

MyResetModuleForm::MyResetModuleForm(QWidget* parent, const MyObxManager& project, MyTreatComPc* taskManager)
    : QDialog(parent)
    , ui(new Ui_MyResetModuleForm)
    , m_taskManager(taskManager)
{
    ui->setupUi(this);
    setWindowTitle(tr("Restart module"));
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
    if (m_taskManager) {
        connect(m_taskManager, &MyTreatComPc::transfertFrame, this, &MyResetModuleForm::cb_com_newFrame);
        connect(m_taskManager, &MyTreatComPc::errorSendFrame, this, &MyResetModuleForm::cb_com_errorSendFrame);
    }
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
    const QString module = fieldModuleText();
    log(QStringLiteral("Send reset to %1").arg(module));
    m_pendingFrame = MyFrameDec::getResetFrame(myresetmoduleform::addressOf(ui->leAbsAddr->text()),
                                               ui->radSoft->isChecked());
    // One attempt: no retry timer, no reply awaited by the task manager.
    const MyTreatComPc::ComError result = m_taskManager->sendFrame(m_pendingFrame, MyTreatComPc::retryParams());
    if (result != MyTreatComPc::ComSuccess)
        log(QStringLiteral("Unable to send reset to module %1 : %2").arg(module, m_taskManager->getErrorText(result)));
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
        m_pendingFrame.clear();
        return;
    }
    if (frame.getCommand() == MyFrameDecEnum::COACKN && m_pendingFrame.isValid()) {
        if (format == MyFrameDecEnum::ADR_ABSOLUTE)
            log(QStringLiteral("Module %1 has acknowledged a command").arg(absolute));
        else if (format == MyFrameDecEnum::ADR_LOCAL)
            log(QStringLiteral("Module with local address %1 has acknowledged a command").arg(local));
        if (frame.getRXType() == MyFrameDecEnum::TXRX_PC)
            m_pendingFrame.clear();
    }
}

void MyResetModuleForm::cb_com_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    Q_UNUSED(frame)
    log(QStringLiteral("Error while sending frame to %1 : %2")
            .arg(fieldModuleText(), m_taskManager ? m_taskManager->getErrorText(error) : QString()));
}

void MyResetModuleForm::on_pbClear_clicked()
{
    ui->teLog->clear();
    m_pendingFrame.clear();
}

QString MyResetModuleForm::fieldModuleText() const
{
    return QBaseModuleDefs::getRefNameWithAdr(myresetmoduleform::addressOf(ui->leAbsAddr->text()), QVersionNumber());
}

void MyResetModuleForm::log(const QString& line)
{
    ui->teLog->appendPlainText(line);
}
