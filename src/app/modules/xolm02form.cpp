#include "app/modules/xolm02form.h"
#include "gui/widgets/myiconcache.h"

#include "ui_xolm02form.h"

#include "app/modules/mymoduleinfowidget.h"
#include "core/com/myxolm02networkexchange.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/myledindicatorio.h"
#include "core/io/qinputio.h"
#include "core/io/qtorio.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/modules/qbasemoduledefs.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mystoredvalue.h"

#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QtDebug>

namespace Xolm02FormDetail {

const QString xolm02EditingStyle = QStringLiteral("QLineEdit {background-color:#FFEFD5;}");
const QString xolm02RefusedStyle = QStringLiteral("QLineEdit {background-color:#FFA07A;}");
const QString xolm02OnIcon = QStringLiteral(":/Icons/YesVGreen");
const QString xolm02OffIcon = QStringLiteral(":/Icons/NoXRed");
const QString xolm02UnknownIcon = QStringLiteral(":/Icons/InterroAway");
constexpr int xolm02StateIconSize = 16;
constexpr int xolm02ScreenLockIo = 20;
const QVersionNumber xolm02CheckedFromVersion(32, 0, 1);

QRegularExpression xolm02Ipv4Pattern()
{
    const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QString dot = QStringLiteral("\\.");
    return QRegularExpression(octet + dot + octet + dot + octet + dot + octet);
}

QRegularExpression xolm02CodePattern()
{
    return QRegularExpression(QStringLiteral("[0-9][0-9][0-9][0-9]"));
}

bool xolm02Acceptable(const QValidator* validator, QString text)
{
    int position = 0;
    return validator && validator->validate(text, position) == QValidator::Acceptable;
}

void xolm02ShowIcon(QLabel* label, const QString& name)
{
    label->setPixmap(MyIconCache::icon(name).pixmap(xolm02StateIconSize, xolm02StateIconSize));
    label->setProperty("iconName", name);
}

} // namespace Xolm02FormDetail

using namespace Xolm02FormDetail;

xolm02form::xolm02form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::xolm02form)
{
    ui->setupUi(this);
    // The handlers judge with these whether or not the fields carry them yet.
    m_ipValidator = new QRegularExpressionValidator(xolm02Ipv4Pattern(), this);
    m_codeValidator = new QRegularExpressionValidator(xolm02CodePattern(), this);
    xolm02ShowIcon(ui->lbCableState, xolm02UnknownIcon);
    xolm02ShowIcon(ui->lbDhcpState, xolm02UnknownIcon);
    m_refreshStatusTimer.setInterval(RefreshIntervalMs);
    connect(&m_refreshStatusTimer, &QTimer::timeout, this, &xolm02form::cb_refreshStatusTimer_timeout);

    if (!treatComPc) {
        rejectOpening(QStringLiteral("No MyTreatComPc provided, abort opening"));
        return;
    }
    // A missing I/O leaves no module to edit: refused like a module of another class.
    m_module = dynamic_cast<QXolm02Module*>(moduleOf(io));
    if (!m_module) {
        rejectOpening(QStringLiteral("Unable to convert QBaseModule to QXolm02Module"));
        return;
    }
    m_treatComPc = treatComPc;
    m_exchange = new MyXolm02NetworkExchange(m_module, treatComPc, this);
    connect(m_exchange, &MyXolm02NetworkExchange::osVersionRead, this,
            [this](const QVersionNumber& version) { ui->gbModuleInfo->setVersion(version); });
    connect(m_exchange, &MyXolm02NetworkExchange::cableStateRead, this,
            [this](bool on) { showState(ui->lbCableState, on); });
    connect(m_exchange, &MyXolm02NetworkExchange::dhcpStateRead, this,
            [this](bool on) { showState(ui->lbDhcpState, on); });
    connect(m_exchange, &MyXolm02NetworkExchange::ipAddressRead, ui->labelCurrentIpAddressData, &QLabel::setText);
    connect(m_exchange, &MyXolm02NetworkExchange::checkRequested, this, &xolm02form::cb_checkNetworkCfg);
    connect(m_exchange, &MyXolm02NetworkExchange::sequenceEnded, this, &xolm02form::updateApplyEnabled);
    connect(m_exchange, &MyXolm02NetworkExchange::applyFailed, this, [this](const QString& reason) {
        MyMessageBoxQuestion::askCurrent(
            MyUserQuestion::IconCritical, windowTitle(),
            MyXolm02NetworkExchange::applyFailedText(m_module->getRefName(), reason),
            MyUserQuestion::Ok);
    });

    setWindowTitle(tr("Settings of %1").arg(m_module->getRefName()));
    fillModuleInfo(ui->gbModuleInfo, m_module);

    const QParamXolm& param = m_module->getParamConst();
    for (int n = 0; n < m_module->getNumberOfIo(); ++n) {
        QBaseIo* ioN = m_module->getIo(n);
        if (n <= 3) {
            auto* input = dynamic_cast<QInputIo*>(ioN);
            if (!input) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "xolm02form Missing XOLM Io") << "Missing XOLM Io" << n;
                continue;
            }
            getLineEdit(n)->setText(input->getIoName());
            getCheckBoxLong(n)->setChecked(input->getLongPush() != 0);
        } else if (n >= 10 && n <= 13) {
            if (!ioN)
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "xolm02form Missing XOLM Io (117)") << "Missing XOLM Io" << n;
            else if (dynamic_cast<MyLedIndicatorIo*>(ioN))
                getLineEdit(n)->setText(ioN->getIoName());
        } else if (n == xolm02ScreenLockIo) {
            if (!ioN) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "xolm02form Missing XOLM Io (122)") << "Missing XOLM Io" << n;
                continue;
            }
            if (dynamic_cast<QTorIo*>(ioN))
                ui->lineEditScreenLock->setText(ioN->getIoName());
            ui->lineEditCode->setText(QStringLiteral("%1").arg(param.getAccessCode(), 4, 10, QLatin1Char('0')));
        }
    }

    ui->lineEditIpAdr->setValidator(m_ipValidator);
    if (param.getUseDhcp()) {
        ui->checkBoxUseDHPC->setChecked(true);
        ui->lineEditIpAdr->clear();
    } else {
        ui->checkBoxUseDHPC->setChecked(false);
        ui->lineEditIpAdr->setText(param.getHostAdress().isNull() ? QString() : param.getHostAdress().toString());
    }
    const bool withVolume = m_module->getModuleType() == QBaseModuleDefs::XOLM04;
    ui->groupBoxVolume->setVisible(withVolume);
    if (withVolume)
        ui->spinBoxSpeakerVolume->setValue(param.getSpeakerVolume());
    ui->lineEditCode->setToolTip(tr("A 4-digit code"));
    // The code is shown masked until the user asks to see it.
    ui->lineEditCode->setEchoMode(QLineEdit::Password);
    connect(ui->toolButtonShowCode, &QToolButton::toggled, this, [this](bool shown) {
        ui->lineEditCode->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    ui->lineEditCode->setValidator(m_codeValidator);
    updateApplyEnabled();

    adjustSize();
    if (isConnected())
        cb_refreshStatusTimer_timeout();
    m_refreshStatusTimer.start();
}

xolm02form::~xolm02form()
{
    delete ui;
}

QLineEdit* xolm02form::getLineEdit(int ioNumber) const
{
    switch (ioNumber) {
    case 0: return ui->lineEditInput1;
    case 1: return ui->lineEditInput2;
    case 2: return ui->lineEditInput3;
    case 3: return ui->lineEditInput4;
    case 10: return ui->lineEditOutput1;
    case 11: return ui->lineEditOutput2;
    case 12: return ui->lineEditOutput3;
    case 13: return ui->lineEditOutput4;
    default: return nullptr;
    }
}

QCheckBox* xolm02form::getCheckBoxLong(int ioNumber) const
{
    switch (ioNumber) {
    case 0: return ui->checkBoxLongPush1;
    case 1: return ui->checkBoxLongPush2;
    case 2: return ui->checkBoxLongPush3;
    case 3: return ui->checkBoxLongPush4;
    default: return nullptr;
    }
}

void xolm02form::showState(QLabel* label, bool on)
{
    xolm02ShowIcon(label, on ? xolm02OnIcon : xolm02OffIcon);
}

void xolm02form::judgeField(QLineEdit* edit, bool isAcceptable)
{
    if (edit->hasFocus())
        edit->setStyleSheet(xolm02EditingStyle);
    QPushButton* ok = ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok);
    if (isAcceptable) {
        ok->setEnabled(true);
    } else {
        edit->setStyleSheet(xolm02RefusedStyle);
        ok->setEnabled(false);
    }
}

void xolm02form::endEditing(QLineEdit* edit)
{
    edit->setStyleSheet(QString());
    ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok)->setEnabled(true);
}

bool xolm02form::ipTextAcceptable() const
{
    return xolm02Acceptable(m_ipValidator, ui->lineEditIpAdr->text());
}

// "Apply now" never sends a fixed address the field does not hold whole.
void xolm02form::updateApplyEnabled()
{
    ui->pushButtonApply->setEnabled(!ui->lineEditIpAdr->isEnabled() || ipTextAcceptable());
}

void xolm02form::on_lineEditIpAdr_textChanged(const QString& text)
{
    if (!ui->lineEditIpAdr->isEnabled()) {
        ui->lineEditIpAdr->setStyleSheet(QString());
    } else {
        judgeField(ui->lineEditIpAdr, xolm02Acceptable(m_ipValidator, text));
    }
    updateApplyEnabled();
}

void xolm02form::on_lineEditIpAdr_editingFinished()
{
    endEditing(ui->lineEditIpAdr);
}

void xolm02form::on_checkBoxUseDHPC_toggled(bool checked)
{
    ui->lineEditIpAdr->setEnabled(!checked);
    on_lineEditIpAdr_textChanged(ui->lineEditIpAdr->text());
}

void xolm02form::on_lineEditCode_textChanged(const QString& text)
{
    judgeField(ui->lineEditCode, xolm02Acceptable(m_codeValidator, text));
}

void xolm02form::on_lineEditCode_editingFinished()
{
    endEditing(ui->lineEditCode);
}

void xolm02form::takeApplySettings()
{
    if (m_exchange)
        m_exchange->setApplySettings(ui->checkBoxUseDHPC->isChecked(), QHostAddress(ui->lineEditIpAdr->text()));
}

void xolm02form::on_pushButtonApply_clicked()
{
    if (!m_exchange || !ui->pushButtonApply->isEnabled())
        return;
    takeApplySettings();
    m_exchange->startApply();
}

void xolm02form::cb_refreshStatusTimer_timeout()
{
    if (m_exchange)
        m_exchange->startRead();
}

void xolm02form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (m_exchange)
        m_exchange->cb_formTaskManager(status);
}

void xolm02form::cb_formTreatFrame(MyFrameDec frame)
{
    if (m_exchange)
        m_exchange->cb_formTreatFrame(frame);
}

void xolm02form::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    if (m_exchange)
        m_exchange->cb_formErrorSendFrame(error, frame);
}

void xolm02form::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    if (m_exchange)
        m_exchange->cb_formEndOfTask(status);
}

void xolm02form::on_buttonBoxOkCancel_accepted()
{
    if (!m_module) {
        reject();
        return;
    }
    // Every check runs before anything is written: a refused OK changes nothing.
    const bool useDhcp = ui->checkBoxUseDHPC->isChecked();
    QHostAddress host;
    if (!useDhcp) {
        // Only a whole dotted address: QHostAddress alone would take "10.1" as 10.0.0.1.
        if (!ipTextAcceptable() || !host.setAddress(ui->lineEditIpAdr->text())) {
            qDebug() << "invalid ip address";
            MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, tr("IP address"), tr("invalid format"),
                                             MyUserQuestion::Ok);
            ui->lineEditIpAdr->setFocus();
            return;
        }
    }
    // The file keeps the code as a number: anything but four digits would come back changed.
    auto* lock = dynamic_cast<QTorIo*>(m_module->getIo(xolm02ScreenLockIo));
    if (lock && !xolm02Acceptable(m_codeValidator, ui->lineEditCode->text())) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, tr("Access code"),
                                         tr("The access code must have four digits."), MyUserQuestion::Ok);
        ui->lineEditCode->setFocus();
        return;
    }
    m_module->setModuleName(ui->gbModuleInfo->getName());
    m_refreshStatusTimer.stop();

    for (int n = 0; n <= 3; ++n) {
        auto* input = dynamic_cast<QInputIo*>(m_module->getIo(n));
        if (!input) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "xolm02form Unable to convert QBaseIo to QInputIo")
                << "Unable to convert QBaseIo to QInputIo";
            continue;
        }
        input->setIoName(MyStoredValue::toStore(*getLineEdit(n), input->getIoName()));
        writeLongPush(input, getCheckBoxLong(n)->isChecked());
    }
    for (int n = 10; n <= 13; ++n) {
        if (auto* led = dynamic_cast<MyLedIndicatorIo*>(m_module->getIo(n)))
            led->setIoName(MyStoredValue::toStore(*getLineEdit(n), led->getIoName()));
    }
    QParamXolm& param = m_module->getParamRef();
    if (lock) {
        lock->setIoName(MyStoredValue::toStore(*ui->lineEditScreenLock, lock->getIoName()));
        param.setAccesCode(quint16(ui->lineEditCode->text().toUInt()));
        if (m_module->getModuleType() == QBaseModuleDefs::XOLM04)
            param.setSpeakerVolume(quint8(MyStoredValue::toStore(*ui->spinBoxSpeakerVolume, param.getSpeakerVolume())));
    }
    param.setUseDhcp(useDhcp);
    param.setHostAdress(useDhcp ? QHostAddress() : host);

    if (m_module->getVersion() >= xolm02CheckedFromVersion && isConnected())
        cb_checkNetworkCfg();
    else
        accept();
}

void xolm02form::on_buttonBoxOkCancel_rejected()
{
    reject();
}

void xolm02form::cb_checkNetworkCfg()
{
    if (!m_module || !m_exchange) {
        accept();
        return;
    }
    // Before the device has told its state there is nothing to compare with.
    if (!m_exchange->hasDeviceState()) {
        qDebug() << "device network state unknown, not compared";
        accept();
        return;
    }
    if (m_exchange->deviceMatches(m_module->getParamConst())) {
        accept();
        return;
    }
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconInformation;
    question.title = tr("Missmatch configuration");
    question.text = tr("Your module network configuration in obx don't match with device configuration.%1This "
                       "operation will disconnect you from this module.%1You should apply changes now or "
                       "application might not work correctly.%1Do you want to apply changes ?")
                        .replace(QStringLiteral("%1"), QStringLiteral("<br>"));
    question.richText = true;
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    question.defaultButton = MyUserQuestion::Yes;
    if (MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Yes) {
        takeApplySettings();
        m_exchange->startAgreedApply();
    } else {
        accept();
    }
}
