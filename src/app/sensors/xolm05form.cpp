/*
 * Edits an XOLM05 screen's settings in m_param, a working copy, and reads the live state from the
 * device through a step machine kept in m_currentStep. A step is set with goTo(), queued through
 * cb_formTaskManager(), sent by sendCurrentStep(), and its reply moves it on in treatReply();
 * failures and ends meet in cb_formEndOfTask(), which returns to idle and starts the next pending
 * task. OK validates the fields, compares them with the device when it can be reached, and writes
 * the module only in cb_closeDialog(). The wallpaper goes through a separate file client that
 * shares only the idle state with the steps.
 */
#include "app/sensors/xolm05form.h"

#include "ui_xolm05form.h"
#include "app/transfer/myplainstreamconsent.h"

#include "core/com/myframedecenum.h"
#include "core/com/myxolm02networkexchange.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/myzvenum.h"
#include "core/foundation/utils.h"
#include "core/images/myxolm05wallpaper.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/project/myobxmanager.h"
#include "core/project/qobxtools.h"
#include "core/status/mycloudstatus.h"
#include "core/transfer/myfilemanagerclient.h"
#include "core/transfer/myfiletransfertprotocol.h"
#include "gui/widgets/mystoredvalue.h"
#include "gui/status/myipstatuswidget.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "core/foundation/mylogrepeats.h"

#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtDebug>

namespace Xolm05FormDetail {

// These two styles are also state: an address field with a non-empty style sheet is being edited
// or refused. updateApplyIpEnable() and accept() test just that, so giving these fields a style
// for looks alone would block Apply and OK.
const QString EditingStyle = QStringLiteral("QLineEdit {background-color:#FFEFD5;}");
const QString RefusedStyle = QStringLiteral("QLineEdit {background-color:#FFA07A;}");
const QString RedLabel = QStringLiteral("color: red;");
constexpr int RefreshIntervalMs = 10000;
constexpr quint8 SetCfgGuardLetters = 5;
constexpr quint8 SoundTouch = 0x01;
constexpr quint8 SoundDoorbell = 0x02;

// Each octet matches 0 to 199 with optional leading zeros, 200 to 249, or 250 to 255; 256 does not
// match. The pattern has no anchors because QRegularExpressionValidator matches against the whole
// text.
QRegularExpression addressPattern()
{
    const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QString dot = QStringLiteral("\\.");
    return QRegularExpression(octet + dot + octet + dot + octet + dot + octet);
}

QString dialogText(const char* text)
{
    return QCoreApplication::translate("QDialog", text);
}

QString hostText(const QHostAddress& address)
{
    return address.toString();
}

// The bytes of a status text up to its first zero byte.
QString statusText(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

// The guard word the screen checks in the network-setting frame.
QString setCfgGuardWord()
{
    return QString::fromLatin1(MyFrameDecEnum::GuardWord, SetCfgGuardLetters);
}

} // namespace Xolm05FormDetail

using namespace Xolm05FormDetail;

// Builds the dialog in stages: widgets, argument checks, fields from the module, then timers and
// signals. The network and backlight loaders read m_param, so it is taken from the module before
// they run.
xolm05form::xolm05form(QWidget* parent, MyXolm05Module* module, MyTreatComPc* taskManager, MyObxManager* project,
                       QBaseIo* io)
    : MyModuleDialogFrame(parent)
    , form(new Ui::xolm05form)
{
    form->setupUi(this);
    addFrameWindowFlags();
    form->lbConnectError->hide();
    form->lbStatus->hide();

    // With another kind of layout m_ipStatus stays null, which is why it is tested before each use
    // elsewhere.
    if (auto* layout = qobject_cast<QVBoxLayout*>(form->scrollAreaWidgetContents->layout())) {
        m_ipStatus = new MyIpStatusWidget(this);
        layout->insertWidget(2, m_ipStatus);
        connect(m_ipStatus, &MyIpStatusWidget::setAsConfigButton_clicked, this,
                &xolm05form::cb_pbSetAsConfig_clicked);
    }

    if (!module) {
        rejectOpening(QStringLiteral("No module provided, abort opening"));
        return;
    }
    if (!project) {
        rejectOpening(QStringLiteral("No MyObxManager provided, abort opening"));
        return;
    }
    // Set only after both checks: a rejected opening leaves m_module null, and accept() then does
    // nothing.
    m_module = module;
    m_project = project;
    m_treatComPc = taskManager;

    // Shows the status the module already holds; later ones come through the signal connected
    // next.
    cb_module_newUpdateStatus(statusText(m_module->getUpdateStatus()));
    connect(m_module, &MyBaseIpModule::newUpdateStatus, this, &xolm05form::cb_module_newUpdateStatus);

    for (QLineEdit* edit : {form->lineEditIP, form->lineEditNetmask, form->lineEditGateway, form->lineEditDns})
        edit->setValidator(new QRegularExpressionValidator(addressPattern(), edit));

    setWindowTitle(m_module->getModuleName());
    fillModuleInfo(form->gbModuleInfo, m_module);
    // The working copy that the address slots change. The module gets it back in writeModule(), so
    // a Cancel needs no undo.
    m_param = m_module->getParamXolm();
    loadNetworkFields();
    loadBacklight();

    // With a session the first refresh starts now, instead of after the timer's first ten seconds.
    // Without one, the MAC and link-local addresses are derived from the module's data.
    if (isConnected())
        cb_refreshStatusTimer_timeout();
    else
        showComputedAddresses();

    loadNames(io);
    fillComboSensorDisplayed();
    resetWallpaperLabel();
    loadAudio();
    // Opens the tab that holds the I/O the dialog was called for; for other types, or without an
    // I/O, the form's own first tab stays.
    if (io) {
        const QBaseIoDefs::TypeIo type = io->getQBaseIoType();
        if (type == QBaseIoDefs::TypeInputIo || type == QBaseIoDefs::TypeGestureIo)
            form->tabWidget->setCurrentWidget(form->tabInputs);
        else if (type == QBaseIoDefs::TypeLedIo)
            form->tabWidget->setCurrentWidget(form->tabLeds);
    }

    m_stepWatchdog.setSingleShot(true);
    m_stepWatchdog.setInterval(StepWatchdogMs);
    connect(&m_stepWatchdog, &QTimer::timeout, this, &xolm05form::cb_stepWatchdog_timeout);
    if (m_treatComPc)
        connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this,
                &xolm05form::cb_treatComPc_connectStateChanged);
    // The periodic refresh is started only for a dialog opened with a live session.
    if (isConnected()) {
        m_refreshTimer.setInterval(RefreshIntervalMs);
        m_refreshTimer.start();
        connect(&m_refreshTimer, &QTimer::timeout, this, &xolm05form::cb_refreshStatusTimer_timeout);
    }
    updateWidgetForNewVersion();
    fillWallpaperList();
}

xolm05form::~xolm05form()
{
    if (m_ipStatus)
        m_ipStatus->deleteLater();
    // Ends a running transfer before the dialog's slots are gone.
    if (fileManagerClient) {
        fileManagerClient->disconnect(this);
        delete fileManagerClient;
    }
    // Deleted after the client, which was given this file to read from.
    delete wallpaperFile;
    delete m_messageBox;
    delete form;
}

// Loads the stored addresses into the fields. The DHCP part runs first because its slot sets both
// manual boxes; the stored gateway and DNS come after it and have the last word.
void xolm05form::loadNetworkFields()
{
    MyEthCfg cfg = m_param.getEthCfg();
    form->cbUseDHCP->setChecked(cfg.isDhcpEnabled());
    if (!cfg.isDhcpEnabled()) {
        QNetworkAddressEntry entry = cfg.getIpAddress();
        form->lineEditIP->setText(hostText(entry.ip()));
        // A stored address without a mask gets one derived from the address. It is put into
        // m_param as well as the field, so the two agree even if the user touches neither.
        if (entry.netmask() == QHostAddress(QHostAddress::AnyIPv4) || entry.netmask().toIPv4Address() == 0) {
            entry.setNetmask(Utils::getSubnetMask(entry.ip()));
            cfg.setIpAddress(entry);
            m_param.setEthCfg(cfg);
        }
        form->lineEditNetmask->setText(hostText(entry.netmask()));
    }
    // setChecked() signals only a change of state. Emitting by hand makes the slot enable and
    // judge the fields even when the box already had the stored value; loadManual does the same
    // for its boxes.
    emit form->cbUseDHCP->toggled(form->cbUseDHCP->isChecked());

    // A stored address other than 0.0.0.0 is a manual one.
    const auto loadManual = [](const QHostAddress& stored, QLineEdit* edit, QCheckBox* manual) {
        const bool set = stored.toIPv4Address() != 0;
        if (set)
            edit->setText(hostText(stored));
        manual->setChecked(set);
        edit->setStyleSheet(QString());
        emit manual->toggled(manual->isChecked());
    };
    loadManual(m_param.getEthCfg().getGateway(), form->lineEditGateway, form->cbManualGw);
    loadManual(m_param.getEthCfg().getDns(), form->lineEditDns, form->cbManualDns);
}

// Shows what can be known without asking the device. The MAC is built from the module type and the
// low 16 bits of the absolute address, for example 0x0034 from 0x00120034, and the link-local IPv6
// address from that MAC.
void xolm05form::showComputedAddresses()
{
    if (!m_ipStatus)
        return;
    const QByteArray mac = MyZvEnum::buildMacAddress(MyBaseIpModule::getMacTypeFromModType(m_module->getModuleType()),
                                                     quint16(m_module->getAbsoluteAdr() & 0xFFFF));
    m_ipStatus->setMacAddress(mac);
    m_ipStatus->setIpv6llAddress(QHostAddress(MyZvEnum::buildIPv6llFromMacAddress(mac)));
}

// Fills the name fields and marks the I/O the dialog was opened for with a red label and the
// focus. A null io marks nothing, since missing I/Os are skipped before the comparison. The lists
// of labels, fields and boxes are parallel, and saveNames() must keep the same order.
void xolm05form::loadNames(const QBaseIo* io)
{
    const QList<QLabel*> inLabels{form->labelIn1, form->labelIn2, form->labelIn3, form->labelIn4};
    const QList<QLineEdit*> inEdits{form->LineEditISM1, form->LineEditISM2, form->LineEditISM3, form->LineEditISM4};
    const QList<QCheckBox*> longs{form->cbLong1, form->cbLong2, form->cbLong3, form->cbLong4};
    const QList<QLabel*> ledLabels{form->labelLed1, form->labelLed2, form->labelLed3, form->labelLed4};
    const QList<QLineEdit*> ledEdits{form->lineEditLed1, form->lineEditLed2, form->lineEditLed3,
                                     form->lineEditLed4};

    const int inputs = m_module->getNumberOfIo(QBaseIoDefs::TypeInputIo);
    for (int i = 0; i < inputs; ++i) {
        auto* input = dynamic_cast<QInputIo*>(m_module->getIo(QBaseIoDefs::TypeInputIo, i));
        if (!input) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "xolm05form TypeInputIo not found at index")
                << "TypeInputIo not found at index" << i;
            continue;
        }
        // The module may report more inputs than the form has fields; the surplus is not shown.
        if (i >= inEdits.size())
            continue;
        inEdits.at(i)->setText(input->getIoName());
        longs.at(i)->setChecked(input->getLongPush() != 0);
        if (input == io) {
            inLabels.at(i)->setStyleSheet(RedLabel);
            inEdits.at(i)->setFocus();
        }
    }

    if (QBaseIo* gesture = m_module->getIo(QBaseIoDefs::TypeGestureIo, 0)) {
        form->lineEditGesture1->setText(gesture->getIoName());
        if (gesture == io) {
            form->labelGestureInput->setStyleSheet(RedLabel);
            form->lineEditGesture1->setFocus();
        }
    }

    const int leds = m_module->getNumberOfIo(QBaseIoDefs::TypeLedIo);
    for (int i = 0; i < leds; ++i) {
        QBaseIo* led = m_module->getIo(QBaseIoDefs::TypeLedIo, i);
        if (!led) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "xolm05form TypeLedIo not found at index")
                << "TypeLedIo not found at index" << i;
            continue;
        }
        if (i >= ledEdits.size())
            continue;
        ledEdits.at(i)->setText(led->getIoName());
        if (led == io) {
            ledLabels.at(i)->setStyleSheet(RedLabel);
            ledEdits.at(i)->setFocus();
        }
    }
}

// ---- Address fields

bool xolm05form::isCompleteAddress(const QString& text) const
{
    // validate() takes its text and position by reference, hence the two locals. A half-typed
    // address is Intermediate, not Acceptable, and so counts as incomplete.
    QRegularExpressionValidator validator(addressPattern());
    QString copy = text;
    int pos = 0;
    return validator.validate(copy, pos) == QValidator::Acceptable;
}

bool xolm05form::checkGwIp() const
{
    if (form->cbUseDHCP->isChecked() || !form->cbManualGw->isChecked())
        return true;
    const QHostAddress ip(form->lineEditIP->text());
    const QHostAddress mask(form->lineEditNetmask->text());
    const QHostAddress gateway(form->lineEditGateway->text());
    if (!QObxTools::isValidHostIp(ip) || !QObxTools::isValidHostIp(gateway) || !QObxTools::isValidNetmaskIp(mask))
        return false;
    if (gateway == ip || gateway.isNull())
        return false;
    const quint32 m = mask.toIPv4Address();
    return (ip.toIPv4Address() & m) == (gateway.toIPv4Address() & m);
}

// The mask is set in a copy of the stored entry and read back for the test, because the entry may
// not hold a mask exactly as it was given. m_param is not changed here.
bool xolm05form::netmaskAccepted(const QString& text) const
{
    if (!isCompleteAddress(text))
        return false;
    QNetworkAddressEntry entry = m_param.getEthCfg().getIpAddress();
    entry.setNetmask(QHostAddress(text));
    return !entry.netmask().isNull() && QObxTools::isValidNetmaskIp(entry.netmask());
}

// Common start of the textChanged slots. A disabled field loses its colour, so it cannot block OK,
// and false tells the slot to stop. An enabled one switches Apply off until the edit is finished.
// Only a field with the focus gets the editing colour, so text set by the program does not look
// like typing.
bool xolm05form::startTextChange(QLineEdit* edit)
{
    if (!edit->isEnabled()) {
        edit->setStyleSheet(QString());
        return false;
    }
    form->pbApplyIp->setEnabled(false);
    if (edit->hasFocus())
        edit->setStyleSheet(EditingStyle);
    return true;
}

// Only adds the refused colour. An accepted text keeps the editing colour until the
// editingFinished slot has stored it, so a value still being typed blocks Apply and OK.
void xolm05form::judgeField(QLineEdit* edit, bool accepted)
{
    if (!accepted)
        edit->setStyleSheet(RefusedStyle);
}

void xolm05form::on_lineEditIP_textChanged(const QString& text)
{
    if (!startTextChange(form->lineEditIP))
        return;
    judgeField(form->lineEditIP, isCompleteAddress(text) && QObxTools::isValidHostIp(QHostAddress(text)));
    // The gateway's validity depends on the address and the mask, so a change of either judges it
    // again, and can also clear its colour.
    form->lineEditGateway->setStyleSheet(checkGwIp() ? QString() : RefusedStyle);
}

void xolm05form::on_lineEditNetmask_textChanged(const QString& text)
{
    if (!startTextChange(form->lineEditNetmask))
        return;
    judgeField(form->lineEditNetmask, netmaskAccepted(text));
    form->lineEditGateway->setStyleSheet(checkGwIp() ? QString() : RefusedStyle);
}

void xolm05form::on_lineEditGateway_textChanged(const QString& text)
{
    if (!startTextChange(form->lineEditGateway))
        return;
    judgeField(form->lineEditGateway, isCompleteAddress(text) && checkGwIp());
}

void xolm05form::on_lineEditDns_textChanged(const QString& text)
{
    if (!startTextChange(form->lineEditDns))
        return;
    judgeField(form->lineEditDns, isCompleteAddress(text) && QObxTools::isValidHostIp(QHostAddress(text)));
}

// Stores a valid address in m_param and clears the field's colour. An invalid one returns early:
// m_param keeps the old address and the field stays marked. It has to run from a field's signal,
// since sender() is tested first.
void xolm05form::on_lineEditIP_editingFinished()
{
    if (!qobject_cast<QLineEdit*>(sender())) {
        qDebug() << "Sender is not a QLineEdit";
        return;
    }
    // The gateway is stored or marked first, because the new address may put it in or out of the
    // subnet.
    on_lineEditGateway_editingFinished();
    MyEthCfg cfg = m_param.getEthCfg();
    QNetworkAddressEntry entry = cfg.getIpAddress();
    const QHostAddress address(form->lineEditIP->text());
    entry.setIp(address);
    if (!QObxTools::isValidHostIp(address))
        return;
    cfg.setIpAddress(entry);
    m_param.setEthCfg(cfg);
    // An empty mask field gets the mask derived from the address. Its slot is called directly,
    // since setText() does not emit editingFinished.
    if (form->lineEditNetmask->text().isEmpty()) {
        const QHostAddress mask = Utils::getSubnetMask(address);
        if (!mask.isNull()) {
            form->lineEditNetmask->setText(hostText(mask));
            on_lineEditNetmask_editingFinished();
        }
    }
    form->lineEditIP->setStyleSheet(QString());
    updateApplyIpEnable();
}

// Unlike the address and DNS slots this one does not test sender(), because the address slot also
// calls it directly.
void xolm05form::on_lineEditNetmask_editingFinished()
{
    on_lineEditGateway_editingFinished();
    MyEthCfg cfg = m_param.getEthCfg();
    QNetworkAddressEntry entry = cfg.getIpAddress();
    entry.setNetmask(QHostAddress(form->lineEditNetmask->text()));
    if (!QObxTools::isValidNetmaskIp(entry.netmask()))
        return;
    cfg.setIpAddress(entry);
    m_param.setEthCfg(cfg);
    if (!form->lineEditNetmask->text().isEmpty()) {
        form->lineEditNetmask->setStyleSheet(QString());
        updateApplyIpEnable();
    }
}

// Stores the gateway once it passes checkGwIp(). With the manual box off the check passes and the
// text is stored too; accept() clears the gateway in that case. The address and mask slots call
// this one, so it must not rely on sender().
void xolm05form::on_lineEditGateway_editingFinished()
{
    if (!checkGwIp()) {
        form->lineEditGateway->setStyleSheet(RefusedStyle);
        return;
    }
    MyEthCfg cfg = m_param.getEthCfg();
    cfg.setGateway(QHostAddress(form->lineEditGateway->text()));
    m_param.setEthCfg(cfg);
    form->lineEditGateway->setStyleSheet(QString());
    updateApplyIpEnable();
}

// A DNS address that is not a valid host address is not stored and keeps its colour, which holds
// back both Apply and OK while the manual box is ticked.
void xolm05form::on_lineEditDns_editingFinished()
{
    if (!qobject_cast<QLineEdit*>(sender())) {
        qDebug() << "Sender is not a QLineEdit";
        return;
    }
    const QHostAddress dns(form->lineEditDns->text());
    if (!QObxTools::isValidHostIp(dns))
        return;
    MyEthCfg cfg = m_param.getEthCfg();
    cfg.setDns(dns);
    m_param.setEthCfg(cfg);
    form->lineEditDns->setStyleSheet(QString());
    updateApplyIpEnable();
}

// The fields are enabled or disabled first because the textChanged slots called next look at that:
// with DHCP on they clear the colours of the disabled fields, with DHCP off they judge the texts.
void xolm05form::on_cbUseDHCP_toggled(bool checked)
{
    form->lineEditIP->setEnabled(!checked);
    form->lineEditNetmask->setEnabled(!checked);
    if (!checked)
        form->pbApplyIp->setEnabled(false);
    on_lineEditIP_textChanged(form->lineEditIP->text());
    on_lineEditNetmask_textChanged(form->lineEditNetmask->text());
    MyEthCfg cfg = m_param.getEthCfg();
    cfg.setDhcpEnabled(checked);
    m_param.setEthCfg(cfg);
    // DHCP off ticks both manual boxes, DHCP on clears them, and a change of either runs its own
    // slot. Code that sets the boxes from stored values has to do so after this.
    form->cbManualGw->setChecked(!checked);
    form->cbManualDns->setChecked(!checked);
    updateApplyIpEnable();
}

void xolm05form::on_cbManualGw_toggled(bool checked)
{
    // Enabled before the text is judged: startTextChange() ignores a disabled field and only
    // clears its colour. The DNS slot below follows the same order.
    form->lineEditGateway->setEnabled(checked);
    on_lineEditGateway_textChanged(form->lineEditGateway->text());
    updateApplyIpEnable();
}

void xolm05form::on_cbManualDns_toggled(bool checked)
{
    form->lineEditDns->setEnabled(checked);
    on_lineEditDns_textChanged(form->lineEditDns->text());
    updateApplyIpEnable();
}

// Only switches Apply on; startTextChange() and the DHCP slot switch it off. Fields that do not
// count, because they are disabled or their manual box is off, are left out of the test.
void xolm05form::updateApplyIpEnable()
{
    const auto clear = [](const QLineEdit* edit) { return edit->styleSheet().isEmpty(); };
    if ((!form->lineEditIP->isEnabled() || clear(form->lineEditIP))
        && (!form->lineEditNetmask->isEnabled() || clear(form->lineEditNetmask))
        && (!form->cbManualGw->isChecked() || clear(form->lineEditGateway))
        && (!form->cbManualDns->isChecked() || clear(form->lineEditDns)) && checkGwIp())
        form->pbApplyIp->setEnabled(true);
}

// Tells whether the live state equals the fields, which decides if the set-as-configuration button
// is shown. The DHCP state is compared first; when both sides use DHCP the addresses are not
// compared. For static settings the texts are compared, and an unset address gives an empty text
// that equals an empty field.
bool xolm05form::checkifIpStatusMatchParameter()
{
    if (!m_ipStatus)
        return true;
    const int fields = form->cbUseDHCP->isChecked() ? 1 : 0;
    if (m_ipStatus->getDhcp() != fields)
        return false;
    if (fields == 1)
        return true;
    return form->lineEditIP->text() == hostText(m_ipStatus->getIpv4Address())
        && form->lineEditNetmask->text() == hostText(m_ipStatus->getNetmaskIpAddress())
        && form->lineEditGateway->text() == hostText(m_ipStatus->getGatewayIpAddress())
        && form->lineEditDns->text() == hostText(m_ipStatus->getDnsIpAddress());
}

// Copies the live state into the fields. The DHCP box comes first, as it enables the fields.
void xolm05form::cb_pbSetAsConfig_clicked()
{
    if (!m_ipStatus)
        return;
    form->cbUseDHCP->setChecked(m_ipStatus->getDhcp() != 0);
    const QList<QPair<QLineEdit*, QHostAddress>> fields{
        {form->lineEditIP, m_ipStatus->getIpv4Address()},
        {form->lineEditDns, m_ipStatus->getDnsIpAddress()},
        {form->lineEditGateway, m_ipStatus->getGatewayIpAddress()},
        {form->lineEditNetmask, m_ipStatus->getNetmaskIpAddress()},
    };
    // setText() alone stores nothing, so editingFinished is emitted from each field to run its
    // slot. The mask is last for a reason: the gateway before it may be refused against the old
    // mask, and the mask's slot judges and stores the gateway again with the complete set.
    for (const auto& field : fields) {
        field.first->setText(hostText(field.second));
        emit field.first->editingFinished();
    }
}

// ---- Status, version

void xolm05form::cb_module_newUpdateStatus(QString status)
{
    // The connection line is renewed before the status is looked at, so it is right even when the
    // status is empty. The refresh timer calls this again to keep the line and the elapsed time
    // current.
    if (isConnected()) {
        form->lbConnectError->hide();
    } else {
        form->lbConnectError->setText(QStringLiteral("%1%2%3").arg(
            QStringLiteral("<font color=red>"), dialogText("Ambervault is not connected to your installation."),
            QStringLiteral("</font>")));
        form->lbConnectError->show();
    }
    if (status.isEmpty()) {
        form->lbStatus->hide();
        return;
    }
    qint64 elapsed = 0;
    if (m_module)
        elapsed = m_module->getUpdateStatusTime().msecsTo(MyDateTime::currentDateTime()) / 1000;
    // A clock set back would give a negative age; it is shown as zero. An age of 125 seconds
    // becomes 2:05, the seconds padded to two digits.
    elapsed = qMax<qint64>(0, elapsed);
    const QString ago =
        QStringLiteral("%1:%2").arg((elapsed / 60) % 60).arg(elapsed % 60, 2, 10, QLatin1Char('0'));
    form->lbStatus->setText(QStringLiteral("%1%2%3").arg(QStringLiteral("<font color=blue>"),
                                                          dialogText("%1 (%2 ago)").arg(status, ago),
                                                          QStringLiteral("</font>")));
    form->lbStatus->adjustSize();
    form->lbStatus->show();
}

// Adapts the dialog to the version known so far. It runs at opening and again when the device has
// reported its version, because the cloud group and the sound tests depend on it.
void xolm05form::updateWidgetForNewVersion()
{
    if (!m_module)
        return;
    form->gbModuleInfo->setVersion(m_module->getOsVersion());
    const bool cloud =
        m_module->getVersion().normalized() >= QVersionNumber(9, 1) && m_module->isCloudCapable();
    // The same two conditions decide in sendCurrentStep() whether the cloud state is asked for;
    // changed in one place only, the group would show without ever being filled, or be filled
    // while hidden.
    form->gbCloudState->setVisible(cloud);
    form->lbStatCfgCloudIid->hide();
    form->lbStatCfgCloudIid_State->hide();
    applySoundGating();
    if (!isConnected()) {
        form->grpBgImg->setEnabled(false);
        form->grpBgImg->setToolTip(dialogText("Ambervault is not connected to your installation."));
    }
}

// ---- OK and closing

void xolm05form::accept()
{
    if (!m_module)
        return;
    // A coloured field is refused or not yet finished. OK then opens the address tab on the first
    // such field and goes no further.
    for (QLineEdit* edit : {form->lineEditIP, form->lineEditNetmask, form->lineEditGateway, form->lineEditDns}) {
        if (!edit->styleSheet().isEmpty()) {
            form->tabWidget->setCurrentWidget(form->tabIpConfig);
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            return;
        }
    }
    // Every check runs before anything is written: a refused OK changes nothing.
    if (form->cbManualGw->isChecked() && !checkGwIp()) {
        form->tabWidget->setCurrentWidget(form->tabIpConfig);
        form->lineEditGateway->setFocus(Qt::OtherFocusReason);
        form->lineEditGateway->setStyleSheet(RefusedStyle);
        return;
    }
    // From here on the working copy is brought into its final form: DHCP keeps no fixed address,
    // and a gateway or DNS without its manual box or without a readable text is cleared. The later
    // comparison with the device uses this result.
    MyEthCfg cfg = m_param.getEthCfg();
    if (form->cbUseDHCP->isChecked())
        cfg.setIpAddress(QNetworkAddressEntry());
    if (!form->cbManualGw->isChecked() || QHostAddress(form->lineEditGateway->text()).isNull())
        cfg.clearGateway();
    if (!form->cbManualDns->isChecked() || QHostAddress(form->lineEditDns->text()).isNull())
        cfg.clearDns();
    m_param.setEthCfg(cfg);
    // Writes into m_param only, so it may run before the device has been checked.
    saveDisplayAndSound();
    // The module is written when the dialog closes accepted: a Cancel while
    // the device is checked leaves it as it was. The fields stay as OK saw them.
    m_okPressed = true;
    form->gbModuleInfo->setEnabled(false);
    form->tabWidget->setEnabled(false);
    form->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);

    // A device that can be asked is read first, and the dialog closes when the answer has come.
    // Otherwise the dialog's own settings are passed as the device's, so that closing compares
    // them with themselves.
    if (m_module->getVersion().normalized() >= QVersionNumber(1) && isConnected()
        && !m_module->isVirtualModule())
        cb_askDeviceNetworkCfg();
    else
        cb_closeDialog(m_param.getEthCfg());
}

// The one place where the dialog's fields reach the module, called from cb_closeDialog() after OK.
void xolm05form::writeModule()
{
    m_module->setModuleName(form->gbModuleInfo->getName());
    m_module->setParamXolm(m_param);
    saveNames();
    saveComboSensorDisplayed();
}

// The reverse of loadNames(). All fields are walked, and one without a matching I/O is skipped,
// since the cast of a null pointer is null. toStore() is given the stored name next to the field,
// as for the other values this dialog cannot always show exactly.
void xolm05form::saveNames()
{
    const QList<QLineEdit*> inEdits{form->LineEditISM1, form->LineEditISM2, form->LineEditISM3, form->LineEditISM4};
    const QList<QCheckBox*> longs{form->cbLong1, form->cbLong2, form->cbLong3, form->cbLong4};
    const QList<QLineEdit*> ledEdits{form->lineEditLed1, form->lineEditLed2, form->lineEditLed3,
                                     form->lineEditLed4};
    for (int i = 0; i < inEdits.size(); ++i) {
        if (auto* input = dynamic_cast<QInputIo*>(m_module->getIo(QBaseIoDefs::TypeInputIo, i))) {
            input->setIoName(MyStoredValue::toStore(*inEdits.at(i), input->getIoName()));
            writeLongPush(input, longs.at(i)->isChecked());
        }
    }
    if (QBaseIo* gesture = m_module->getIo(QBaseIoDefs::TypeGestureIo, 0))
        gesture->setIoName(MyStoredValue::toStore(*form->lineEditGesture1, gesture->getIoName()));
    for (int i = 0; i < ledEdits.size(); ++i) {
        if (QBaseIo* led = m_module->getIo(QBaseIoDefs::TypeLedIo, i))
            led->setIoName(MyStoredValue::toStore(*ledEdits.at(i), led->getIoName()));
    }
}

// Holds at most one waiting box; null only removes the present one. Ending it lets the exec() in
// sendCurrentStep() return once control gets back to it.
void xolm05form::replaceMessageBox(QMessageBox* box)
{
    if (m_messageBox) {
        // Its modal run may still be on the stack: end it, delete it later.
        m_messageBox->done(0);
        m_messageBox->deleteLater();
    }
    m_messageBox = box;
}

// Last stage of OK, reached with the configuration the device reported, or with the dialog's own
// one when there is nothing to compare or the device has just taken it. On a mismatch, Yes sends
// the settings and returns; the acknowledgement then calls this function again. No goes on and
// saves the project although the device differs.
void xolm05form::cb_closeDialog(MyEthCfg devCfg)
{
    replaceMessageBox(nullptr);
    if (!m_param.getEthCfg().matchesDevice(devCfg)) {
        MyUserQuestion::Question question;
        question.icon = MyUserQuestion::IconQuestion;
        question.title = dialogText("Missmatch configuration");
        question.text = dialogText("The network configuration of your module in the OBX file doesn't match the "
                                   "device configuration.%1You should apply changes now or installation may not "
                                   "work properly.%1Do you want to apply changes ?")
                            .arg(QStringLiteral("<br>"));
        question.richText = true;
        question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
        question.defaultButton = MyUserQuestion::Yes;
        if (MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Yes) {
            // Remembered for the second pass, which then tells the user what was set.
            m_networkUpdated = true;
            goTo(TaskSetDeviceCfg);
            queueTaskStep(MyTreatComPc::TaskWip);
            return;
        }
    }
    if (m_networkUpdated) {
        const QNetworkAddressEntry entry = devCfg.getIpAddress();
        const QString text =
            dialogText("The network configuration of your module has been updated.%1DCHP : %2%1IP : %3%1Netmask : "
                       "%4%1Gateway : %5%1DNS : %6%1")
                .arg(QStringLiteral("<br>"),
                     devCfg.isDhcpEnabled() ? dialogText("Enabled") : dialogText("Disabled"),
                     hostText(entry.ip()), hostText(entry.netmask()), hostText(devCfg.getGateway()),
                     hostText(devCfg.getDns()));
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation,
                                         dialogText("Network configuration updated"), text, MyUserQuestion::Ok,
                                         true);
    }
    if (m_okPressed)
        writeModule();
    // The base class is called explicitly: this dialog's own accept() would start the checks
    // again.
    QDialog::accept();
}

// ---- Task list

void xolm05form::goTo(int step)
{
    m_currentStep = step;
    // Armed again by the step's own frame: a step that sends nothing (the
    // wallpaper transfer) has no watchdog.
    m_stepWatchdog.stop();
}

// The task manager may accept a reply the step cannot use: without this the
// step would wait for good, and with it the refresh and OK's device check.
void xolm05form::cb_stepWatchdog_timeout()
{
    if (m_currentStep == TaskIdle)
        return;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "xolm05form No usable reply from the module").noquote()
        << QStringLiteral("No usable reply from the module in step %1: step ended").arg(m_currentStep);
    // A reason noted earlier is more precise and is kept; only an empty one is replaced by the
    // general text for a reply without content.
    if (m_failReason.isEmpty())
        m_failReason = MyXolm02NetworkExchange::replyFailureReason(MyFrameDec());
    if (m_ipStatus)
        m_ipStatus->setToolTip(dialogText("The module did not give a usable reply: the status is read again."));
    cb_formEndOfTask(MyTreatComPc::TaskTimeout);
}

// A lost session ends the running step at once: its frame's retries would only tell it later.
void xolm05form::cb_treatComPc_connectStateChanged(bool connected)
{
    if (connected)
        return;
    // The wallpaper's request goes through the session; once accepted, the
    // file goes to the screen directly.
    if (fileManagerClient && fileManagerClient->isAwaitingReply())
        fileManagerClient->abort(MyXolm02NetworkExchange::lostReason());
    // An idle dialog has no step to end, and a wallpaper already sent ends through
    // cb_fileManager_finished().
    if (m_currentStep == TaskIdle || m_currentStep == TaskWallpaperSent)
        return;
    if (m_failReason.isEmpty())
        m_failReason = MyXolm02NetworkExchange::lostReason();
    // Told by this window: the main window does not tell it again.
    m_treatComPc->noteSessionFailureTold();
    m_treatComPc->abortRetry(m_treatComPc->getRetryFrame());
    cb_formEndOfTask(MyTreatComPc::TaskAborted);
}

// Queued so that the handler that calls it finishes first: steps follow each other from the event
// loop instead of nesting. The call is bound to this object and is dropped if the dialog is
// destroyed before.
void xolm05form::queueTaskStep(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(this, [this, status]() { cb_formTaskManager(status); }, Qt::QueuedConnection);
}

void xolm05form::queueEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(this, [this, status]() { cb_formEndOfTask(status); }, Qt::QueuedConnection);
}

// A task that is already waiting is not added twice, so repeated timer ticks leave one refresh in
// the list.
void xolm05form::addTaskToPerform(const EnumTaskEthForm& task)
{
    if (!m_pendingTasks.contains(task))
        m_pendingTasks.append(task);
}

// Starts one task, and only from idle. The others stay in the list until cb_formEndOfTask() queues
// this function again.
void xolm05form::cb_checkPendingTask()
{
    if (m_currentStep != TaskIdle || m_pendingTasks.isEmpty())
        return;
    goTo(m_pendingTasks.takeFirst());
    queueTaskStep(MyTreatComPc::TaskWip);
}

// The status line is renewed at each tick, but a new refresh is asked for only from idle, so slow
// replies do not pile up refreshes.
void xolm05form::cb_refreshStatusTimer_timeout()
{
    if (m_module)
        cb_module_newUpdateStatus(statusText(m_module->getUpdateStatus()));
    if (m_currentStep != TaskIdle) {
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "xolm05form Not idle task ignore timer")
            << "Not idle task, ignore timer" << m_currentStep;
        return;
    }
    addTaskToPerform(TaskRefresh);
    QMetaObject::invokeMethod(this, &xolm05form::cb_checkPendingTask, Qt::QueuedConnection);
}

// Goes through the pending list: if a refresh is running when OK is pressed, the check starts
// after it.
void xolm05form::cb_askDeviceNetworkCfg()
{
    addTaskToPerform(TaskAskDeviceCfg);
    QMetaObject::invokeMethod(this, &xolm05form::cb_checkPendingTask, Qt::QueuedConnection);
}

// Sets the step directly instead of using the pending list. Once the screen has acknowledged the
// settings, the step turns into a refresh, which shows what it really uses.
void xolm05form::on_pbApplyIp_clicked()
{
    goTo(TaskApplyIp);
    queueTaskStep(MyTreatComPc::TaskWip);
}

// The flag keeps the signals from being connected twice, which would treat each reply twice.
// cb_formEndOfTask() disconnects them, so every task that sends must call this first.
void xolm05form::connectReplies()
{
    if (m_repliesConnected || !m_treatComPc)
        return;
    connect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &xolm05form::cb_formTreatFrame);
    connect(m_treatComPc, &MyTreatComPc::errorSendFrame, this, &xolm05form::cb_formErrorSendFrame);
    m_repliesConnected = true;
}

void xolm05form::disconnectReplies()
{
    if (m_treatComPc) {
        disconnect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &xolm05form::cb_formTreatFrame);
        disconnect(m_treatComPc, &MyTreatComPc::errorSendFrame, this, &xolm05form::cb_formErrorSendFrame);
    }
    m_repliesConnected = false;
}

// Sends one request to the module with the reply it waits for. The watchdog is started before the
// frame leaves and runs until goTo() or the end of the task stops it, so a step whose reply never
// becomes usable still ends. The preset's retry count is replaced by the caller's.
MyTreatComPc::ComError xolm05form::sendStep(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                                            MyFrameDecEnum::HDR_Command reply, quint8 first, quint8 sub,
                                            quint8 resends)
{
    MyTreatComPc::retryParams params = MyTreatComPc::retry4_2Sec_Data();
    params.retryCount = resends;
    params.expectedReplies = {{reply, first, sub}};
    MyFrameDec frame;
    m_stepWatchdog.start();
    return m_treatComPc->SendCmdToModule(command, m_module, data, params, frame, MyFrameDecEnum::ACK_REQUESTED);
}

// Builds the network-setting frame from the working copy. The guard word is streamed as a QString,
// which QDataStream writes as a four-byte length and two bytes per letter: five letters take 14
// bytes. Streaming it as a QByteArray would change the frame.
QByteArray xolm05form::setFrameData() const
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out << quint8(0x27) << setCfgGuardWord() << quint8(0x01) << m_param.getEthCfg();
    return data;
}

// Gate in front of each step. Without a session, for a virtual module or after a failure it queues
// the end of the task; TaskOk and TaskWip both mean that the current step can be sent.
void xolm05form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!isConnected() || !m_module || m_module->isVirtualModule()) {
        queueEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    if (status == MyTreatComPc::TaskTimeout) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "xolm05form Communication error No reply from Module")
            << "Communication error. No reply from Module.";
        queueEndOfTask(MyTreatComPc::TaskTimeout);
        return;
    }
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        queueEndOfTask(status);
        return;
    }
    sendCurrentStep();
}

// Sends the frame of m_currentStep. A step that does not apply to this device sets a later one and
// queues it. The requests that read the status share the error handling at the end; the branches
// that return early have their own way to continue.
void xolm05form::sendCurrentStep()
{
    using Cmd = MyFrameDecEnum;
    // Normalising drops trailing zeros, so 10.1.0 counts as 10.1 and is not below it, while 10.0.3
    // is.
    const bool below10_1 = m_module->getVersion().normalized() < QVersionNumber(10, 1);
    MyTreatComPc::ComError error = MyTreatComPc::ComSuccess;
    // A whole refresh read: the notice of an ended step goes.
    if (m_currentStep == TaskRefreshDone && m_ipStatus)
        m_ipStatus->setToolTip(QString());
    switch (m_currentStep) {
    // The list is finished. The step is idle before the end is queued, so cb_formEndOfTask() has
    // no failure to report for it.
    case TaskIdle:
    case TaskRefreshDone:
    case TaskDeviceCfgDone:
        goTo(TaskIdle);
        queueEndOfTask(MyTreatComPc::TaskOk);
        return;
    // Sends nothing itself: it connects the replies and goes straight on to the first question.
    case TaskRefresh:
        connectReplies();
        goTo(TaskAskVersion);
        sendCurrentStep();
        return;
    case TaskAskVersion:
        error = sendStep(Cmd::COASKVERSION, QByteArray(), Cmd::COVERSION, 0, 0);
        break;
    case TaskAskMac:
        error = sendStep(Cmd::COETH, QByteArray(1, char(0x02)), Cmd::COETH, 0, 0x01);
        break;
    case TaskAskLanState:
        error = sendStep(Cmd::COETHSTAT, QByteArray(), Cmd::COETHSTAT, 0, 0);
        break;
    case TaskAskIpv4:
        error = sendStep(Cmd::COETH, QByteArray::fromHex("0401"), Cmd::COETH, 0, 0x03);
        break;
    case TaskAskIpv4ll:
    case TaskAskIpv6:
    case TaskAskIpv6ll: {
        // Older versions are not asked for these three addresses; the first of the steps jumps
        // over all of them to the gateway.
        if (below10_1) {
            goTo(TaskAskGateway);
            queueTaskStep(MyTreatComPc::TaskWip);
            return;
        }
        // Each step asks for one address kind by a single bit: 2 for TaskAskIpv4ll, 4 for
        // TaskAskIpv6, 8 for TaskAskIpv6ll. This needs the steps to be numbered in a row from
        // TaskAskIpv4; treatReply() computes the same bit to check the answer.
        const char kind = char(1 << (m_currentStep - TaskAskIpv4));
        error = sendStep(Cmd::COETH, QByteArray(1, char(0x04)) + kind, Cmd::COETH, 0, 0x03);
        break;
    }
    case TaskAskGateway:
        error = sendStep(Cmd::COETH, QByteArray::fromHex("110c"), Cmd::COETH, 0, 0x10);
        break;
    case TaskAskDns:
        error = sendStep(Cmd::COETH, QByteArray::fromHex("1101"), Cmd::COETH, 0, 0x10);
        break;
    case TaskAskDhcp:
        error = sendStep(Cmd::COETH, QByteArray(1, char(0x0B)), Cmd::COETH, 0, 0x0A);
        break;
    case TaskAskCloud: {
        if (m_module->getVersion().normalized() < QVersionNumber(9, 1) || !m_module->isCloudCapable()) {
            goTo(TaskRefreshDone);
            queueTaskStep(MyTreatComPc::TaskWip);
            return;
        }
        const quint8 type = quint8(m_module->getModuleType());
        QByteArray data;
        data.append(char(type)).append(char(0x01));
        error = sendStep(Cmd::COASKDATA, data, Cmd::CODATA, type, 0x01, 2);
        break;
    }
    case TaskAskDeviceCfg: {
        connectReplies();
        error = sendStep(Cmd::COETH, QByteArray(1, char(0x26)), Cmd::COETH, 0, 0x28);
        // A request that could not be sent shows no waiting box and takes the common error path
        // below.
        if (error != MyTreatComPc::ComSuccess)
            break;
        auto* box = MyMessageBoxQuestion::createBox({MyUserQuestion::IconInformation,
                                                     dialogText("Check device configuration"),
                                                     dialogText("Checking device network configuration.%1Please "
                                                                "wait...")
                                                         .arg(QStringLiteral("<br>")),
                                                     true, QString(), QString(), MyUserQuestion::NoButton,
                                                     MyUserQuestion::NoButton});
        // setParent() without flags would turn the box into a plain child widget; passing its own
        // flags keeps it a window.
        box->setParent(this, box->windowFlags());
        box->setObjectName(QStringLiteral("xolm05CheckDeviceBox"));
        replaceMessageBox(box);
        // Runs an event loop of its own, in which the reply, a timeout or a lost session is
        // handled and removes the box through replaceMessageBox(). The step may have changed by
        // the time it returns, so nothing may follow but the return.
        MyMessageBoxQuestion::current().exec(box);
        return;
    }
    case TaskSetDeviceCfg:
        connectReplies();
        // The result is not looked at: the watchdog is already running and ends the step if no
        // frame leaves. The same holds for TaskApplyIp below; the two differ in what follows the
        // acknowledgement.
        sendStep(Cmd::COETH, setFrameData(), Cmd::COACKN, 0, 0);
        return;
    case TaskApplyIp:
        // The fields go to the screen; the module takes them at OK alone.
        connectReplies();
        sendStep(Cmd::COETH, setFrameData(), Cmd::COACKN, 0, 0);
        return;
    default:
        // Steps that wait for something outside the list (a wallpaper transfer).
        return;
    }
    if (error != MyTreatComPc::ComSuccess) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "xolm05form m_treatComPc getErrorText error")
            << m_treatComPc->getErrorText(error);
        queueTaskStep(MyTreatComPc::TaskError);
    }
}

void xolm05form::cb_formTreatFrame(MyFrameDec frame)
{
    treatReply(frame);
}

// Reads an address answer: an answer byte, a type byte, the address and, for IPv4, a mask. True
// means that the reply belongs to the step, even when it is cut short and nothing is stored, so
// the refresh goes on. False means another reply, and the step keeps waiting.
bool xolm05form::treatAddressReply(const QByteArray& bytes, quint8 typeBit)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::BigEndian);
    qint8 answer = 0;
    qint8 type = 0;
    in >> answer;
    if (quint8(answer) != 0x03)
        return false;
    in >> type;
    if (in.status() != QDataStream::Ok)
        return true;
    // The top bit marks an answer and the low bits tell the kind: 0x81 answers a request for bit
    // 0x01, and 0x82 one for 0x02. A type of 0x82 is refused while bit 0x01 is expected.
    const quint8 t = quint8(type);
    const bool ipv4 = typeBit == 0x01;
    // The old IPv4 answer carries the answer bit alone.
    if (!(t & 0x80) || !((t & typeBit) || (t & 0x7F) == 0))
        return false;
    if (typeBit == 0x01 || typeBit == 0x02) {
        quint32 address = 0;
        in >> address;
        if (in.status() != QDataStream::Ok)
            return true;
        if (ipv4) {
            QNetworkAddressEntry entry;
            entry.setIp(QHostAddress(address));
            quint32 mask = 0;
            in >> mask;
            // The mask may be missing: the address is then kept without one.
            if (in.status() == QDataStream::Ok)
                entry.setNetmask(QHostAddress(mask));
            m_module->setCurrentIp(entry);
            if (m_ipStatus) {
                m_ipStatus->setIpv4Address(entry.ip());
                m_ipStatus->setNetmaskIpAddress(entry.netmask());
            }
        } else {
            m_module->setIpv4ll(QHostAddress(address));
            if (m_ipStatus)
                m_ipStatus->setIpv4llAddress(QHostAddress(address));
        }
        return true;
    }
    // The 16 bytes are read raw, in the order they arrive; the stream's byte order does not touch
    // them.
    Q_IPV6ADDR raw;
    if (in.readRawData(reinterpret_cast<char*>(raw.c), 16) != 16)
        return true;
    const QHostAddress address(raw);
    if (typeBit == 0x04) {
        m_module->setIpv6(address);
        if (m_ipStatus)
            m_ipStatus->setIpv6Address(address);
    } else {
        m_module->setIpv6ll(address);
        if (m_ipStatus)
            m_ipStatus->setIpv6llAddress(address);
    }
    return true;
}

// Handles the gateway (kind 0x0C) and DNS (kind 0x01) answers, which share one layout: three
// leading bytes, then an address of four. As in treatAddressReply(), true lets the step go on and
// false leaves it waiting.
bool xolm05form::treatGatewayReply(const QByteArray& bytes, quint8 kind)
{
    if (bytes.size() <= 3 || quint8(bytes.at(0)) != 0x10 || quint8(bytes.at(1)) != kind)
        return false;
    const quint8 type = quint8(bytes.at(2));
    if (!(type & 0x80) || !((type & 0x01) || (type & 0x7F) == 0))
        return false;
    const QByteArray rest = bytes.mid(3);
    // Fewer than four bytes hold no address. For the gateway that still counts as an answer and
    // the refresh goes on with nothing stored; for the DNS it does not.
    if (rest.size() <= 3)
        return kind == 0x0C;
    QDataStream in(rest);
    in.setByteOrder(QDataStream::BigEndian);
    quint32 address = 0;
    in >> address;
    if (in.status() != QDataStream::Ok)
        return true;
    if (kind == 0x0C) {
        if (m_ipStatus)
            m_ipStatus->setGatewayIpAddress(QHostAddress(address));
        m_module->setGateway(QHostAddress(address));
    } else {
        if (m_ipStatus)
            m_ipStatus->setDnsIpAddress(QHostAddress(address));
        m_module->setDns(QHostAddress(address));
    }
    return true;
}

// Shows the cloud state and ends the refresh. A reply that is too short, or for another type or
// sub-command, is only logged and the step stays open for the right one; the watchdog ends it if
// none comes. A status that cannot be decoded ends the refresh at once.
void xolm05form::treatCloudReply(const QByteArray& data)
{
    if (data.size() < 4) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "xolm05form Not enough param") << "Not enough param";
        return;
    }
    if (quint8(data.at(0)) != quint8(m_module->getModuleType())) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "xolm05form Incorrect module type")
            << "Incorrect module type" << data.toHex();
        return;
    }
    if (quint8(data.at(1)) != 0x01) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "xolm05form Incorrect sub command")
            << "Incorrect sub-command" << data.toHex();
        return;
    }
    QDataStream in(data.mid(2));
    in.setByteOrder(QDataStream::BigEndian);
    MyCloudStatus status;
    in >> status;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "xolm05form Malformed CODATA CLOUDINFO frame")
            << "Malformed CODATA-CLOUDINFO frame";
        goTo(TaskRefreshDone);
        queueTaskStep(MyTreatComPc::TaskWip);
        return;
    }
    m_module->setCloudStatus(status);
    const auto icon = [](bool yes) {
        return QPixmap(yes ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed"));
    };
    // Only the value 1 counts as allowed; each other value shows the red cross.
    form->lbStatCfgCloudEnabled_State->setPixmap(icon(status.getAllowed() == 1));
    form->lbStatCfgCloudRegistered_State->setPixmap(icon(status.getRegistered()));
    form->lbStatCfgCloudConnected_State->setPixmap(icon(status.getConnected()));
    form->lbStatCfgCloudName_State->setText(MyCloudStatus::getServerFriendlyName(status.getServer()));
    const QString hyphen = QStringLiteral("-");
    const QByteArray uid = status.getObxUid();
    form->lbStatCfgCloudUid_State->setText(uid.isEmpty() ? hyphen : QString::fromLatin1(uid));
    const QByteArray iid = status.getInstallId();
    form->lbStatCfgCloudIid_State->setText(iid.isEmpty() ? hyphen : QString::fromLatin1(iid));
    MyCloudStatus::ZorvanisCloudServiceErrorType type{};
    // The call also fills type, so it has to come before the text below that uses it.
    const QByteArray error = status.getError(type);
    form->lbStatCfgCloudInfo_State->setText(
        error.isEmpty() ? hyphen
                        : dialogText("%1 (Error code : %2)").arg(QString::fromLatin1(error)).arg(quint32(type)));
    goTo(TaskRefreshDone);
    queueTaskStep(MyTreatComPc::TaskWip);
}

// Moves the machine on by the reply the current step waits for. Frames that do not match are
// ignored and leave the step, and its watchdog, as they are. A match stores its data and queues
// the next step.
void xolm05form::treatReply(const MyFrameDec& frame)
{
    using Cmd = MyFrameDecEnum;
    const QByteArray data = frame.getConstData();
    const auto next = [this](int step) {
        goTo(step);
        queueTaskStep(MyTreatComPc::TaskWip);
    };
    switch (m_currentStep) {
    case TaskIdle:
    case TaskRefreshDone:
    case TaskDeviceCfgDone:
        goTo(TaskIdle);
        queueEndOfTask(MyTreatComPc::TaskOk);
        return;
    case TaskAskVersion: {
        if (frame.getCommand() != Cmd::COVERSION)
            return;
        const QVersionNumber version = MyTreatComPc::decodePrj4Version(data).normalized();
        // The project is marked as modified only when the version really differs, so that just
        // opening the dialog does not make it look changed.
        if (version != m_module->getOsVersion().normalized()) {
            m_module->setOsVersion(version);
            if (m_project)
                m_project->setModified(true);
        }
        updateWidgetForNewVersion();
        next(TaskAskMac);
        return;
    }
    case TaskAskMac:
        // One answer byte and six address bytes make at least seven. A frame that carries the
        // guard word in place of the address is no MAC answer and is ignored.
        if (frame.getCommand() != Cmd::COETH || data.size() <= 6 || quint8(data.at(0)) != 0x01
            || data.mid(1, 5) == MyFrameDecEnum::guardWord())
            return;
        if (m_ipStatus)
            m_ipStatus->setMacAddress(data.mid(1));
        next(TaskAskLanState);
        return;
    case TaskAskLanState:
        if (frame.getCommand() != Cmd::COETHSTAT || data.isEmpty())
            return;
        if (m_ipStatus)
            m_ipStatus->setLanState(data.at(0) & 0x01);
        next(TaskAskIpv4);
        return;
    case TaskAskIpv4:
    case TaskAskIpv4ll:
    case TaskAskIpv6:
    case TaskAskIpv6ll:
        if (frame.getCommand() != Cmd::COETH
            || !treatAddressReply(data, quint8(1 << (m_currentStep - TaskAskIpv4))))
            return;
        // The IPv6 link-local step names its successor; the others go to the next number, for
        // example from TaskAskIpv4 to TaskAskIpv4ll. The cast gives both branches the type int.
        next(m_currentStep == TaskAskIpv6ll ? int(TaskAskGateway) : m_currentStep + 1);
        return;
    case TaskAskGateway:
    case TaskAskDns:
        if (frame.getCommand() != Cmd::COETH
            || !treatGatewayReply(data, m_currentStep == TaskAskGateway ? 0x0C : 0x01))
            return;
        // Needs the gateway, DNS and DHCP steps to be numbered one after the other.
        next(m_currentStep + 1);
        return;
    case TaskAskDhcp:
        if (frame.getCommand() != Cmd::COETH || data.size() <= 1 || quint8(data.at(0)) != 0x0A)
            return;
        if (m_ipStatus) {
            m_ipStatus->setDhcp(qint8(data.at(1)));
            // Compared at this step because the addresses have been asked for before it: only now
            // does the status widget hold a full set to compare with the fields.
            m_ipStatus->setShowSetAsConfigPb(!checkifIpStatusMatchParameter());
        }
        next(TaskAskCloud);
        return;
    case TaskAskCloud:
        if (frame.getCommand() == Cmd::CODATA)
            treatCloudReply(data);
        // No step is set here: treatCloudReply() does so itself when the reply is usable.
        return;
    case TaskAskDeviceCfg: {
        if (frame.getCommand() != Cmd::COETH || data.isEmpty() || quint8(data.at(0)) != 0x28)
            return;
        QDataStream in(data.mid(1));
        in.setByteOrder(QDataStream::BigEndian);
        MyEthCfg device;
        // Read into a separate object, so that a frame that breaks off gives a default
        // configuration and not a half-filled one. The comparison then runs against that default.
        MyEthCfg read;
        in >> read;
        if (in.status() == QDataStream::Ok)
            device = read;
        // Compared once the check has ended, so that a Yes starting the
        // setting is not undone by this check's end of task.
        m_deviceCfg = device;
        m_deviceCfgRead = true;
        goTo(TaskDeviceCfgDone);
        queueTaskStep(MyTreatComPc::TaskOk);
        return;
    }
    case TaskSetDeviceCfg:
        // A refusal keeps its reason for showWriteFailed(), which cb_formEndOfTask() calls after
        // this step.
        if (frame.getCommand() == Cmd::CONACK) {
            m_failReason = MyXolm02NetworkExchange::replyFailureReason(frame);
            queueEndOfTask(MyTreatComPc::TaskError);
            return;
        }
        if (frame.getCommand() != Cmd::COACKN)
            return;
        // The step is left before the dialog closes: closing shows a message box with its own
        // event loop, and the end of the task queued here runs inside it. It must find the
        // finished step there, not the one that is writing.
        goTo(TaskDeviceCfgDone);
        queueTaskStep(MyTreatComPc::TaskOk);
        cb_closeDialog(m_param.getEthCfg());
        return;
    case TaskApplyIp:
        if (frame.getCommand() == Cmd::CONACK) {
            m_failReason = MyXolm02NetworkExchange::replyFailureReason(frame);
            queueEndOfTask(MyTreatComPc::TaskError);
            return;
        }
        if (frame.getCommand() != Cmd::COACKN)
            return;
        // The new settings are read back from the screen by a full refresh.
        next(TaskRefresh);
        return;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "xolm05form SubTask index not handlded")
            << "SubTask index not handlded " << m_currentStep;
        return;
    }
}

// Ends the waiting box and tells that the device was not reached. OK closes the dialog with its
// own settings in place of the device's, so the project is saved and nothing is sent to the
// screen.
void xolm05form::showUnreachable()
{
    replaceMessageBox(nullptr);
    const auto answer = MyMessageBoxQuestion::askCurrent(
        MyUserQuestion::IconInformation, dialogText("Check device configuration"),
        dialogText("Unable to reach module.%1New network parameters will not be set.").arg(QStringLiteral("<br>")),
        MyUserQuestion::Ok, true);
    if (answer == MyUserQuestion::Ok)
        cb_closeDialog(m_param.getEthCfg());
}

void xolm05form::showWriteFailed(MyTreatComPc::returnOfTaskStatus value)
{
    QString reason = m_failReason;
    // Told in this window's box: the main window does not tell it again.
    if (m_treatComPc && !isConnected())
        m_treatComPc->noteSessionFailureTold();
    // Chosen in this order: the reason already noted, a lost session, no answer, and last the
    // general text. For example, a timeout with the session still open gives the text for
    // ComTaskNoAnswer.
    if (reason.isEmpty())
        reason = !isConnected() ? MyXolm02NetworkExchange::lostReason()
            : value == MyTreatComPc::TaskTimeout
            ? MyXolm02NetworkExchange::sendFailureReason(*m_treatComPc, MyTreatComPc::ComTaskNoAnswer)
            : MyXolm02NetworkExchange::replyFailureReason(MyFrameDec());
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, windowTitle(),
                                     MyXolm02NetworkExchange::applyFailedText(m_module->getModuleName(), reason),
                                     MyUserQuestion::Ok);
}

// Common end of all tasks, after success or failure. It stops the watchdog and the replies,
// returns to idle, reports a failure by the step that was running, and then starts what waits: the
// comparison with the device and the next pending task.
void xolm05form::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value)
{
    m_stepWatchdog.stop();
    updateApplyIpEnable();
    disconnectReplies();
    const bool failed = value != MyTreatComPc::TaskOk && value != MyTreatComPc::TaskWip;
    // Kept before goTo() clears it: the messages below depend on the step that ended.
    const int step = m_currentStep;
    // Ended now: a later end of the same task finds it idle.
    goTo(TaskIdle);
    if ((step == TaskAskDeviceCfg || step == TaskDeviceCfgDone) && failed)
        showUnreachable();
    // The screen's settings were being written: it may not have taken them.
    if ((step == TaskApplyIp || step == TaskSetDeviceCfg) && failed)
        showWriteFailed(value);
    // Cleared only after showWriteFailed() has used it, so that the next task does not report an
    // old reason.
    m_failReason.clear();
    if (m_deviceCfgRead) {
        m_deviceCfgRead = false;
        const MyEthCfg device = m_deviceCfg;
        // Queued, so this function finishes its cleaning up before cb_closeDialog() asks a
        // question or starts a new step.
        QMetaObject::invokeMethod(this, [this, device]() { cb_closeDialog(device); }, Qt::QueuedConnection);
    }
    if (!m_pendingTasks.isEmpty())
        QMetaObject::invokeMethod(this, &xolm05form::cb_checkPendingTask, Qt::QueuedConnection);
}

void xolm05form::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& sentFrame)
{
    Q_UNUSED(sentFrame)
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "xolm05form ErrorSendFrame")
        << "ErrorSendFrame" << int(error) << "in task" << m_currentStep;
    // The first reason is kept; later errors of the same task are often only its consequences.
    if (m_failReason.isEmpty())
        m_failReason = MyXolm02NetworkExchange::sendFailureReason(*m_treatComPc, error);
    if (m_currentStep == TaskAskDeviceCfg) {
        // The box is shown here: the end of task that follows must not show it again.
        goTo(TaskIdle);
        showUnreachable();
    }
    // With the step already idle, the end of task this leads to shows no second message. No answer
    // becomes a timeout, each other error a plain failure.
    cb_formTaskManager(error == MyTreatComPc::ComTaskNoAnswer ? MyTreatComPc::TaskTimeout
                                                              : MyTreatComPc::TaskError);
}

// ---- Backlight

void xolm05form::loadBacklight()
{
    // Loads the stored backlight settings. The night modes come as a map from text to mode: the
    // combo shows its keys, and the stored mode is turned back into its text by a reverse search.
    const MyParamBacklightXolmNg backlight = m_param.getBacklightCfg();
    const QString timeFormat = QLocale().timeFormat(QLocale::ShortFormat);
    form->timeEditBegin->setDisplayFormat(timeFormat);
    form->timeEditEnd->setDisplayFormat(timeFormat);

    const auto modes = MyParamBacklightXolmNg::getNightIntensityModeEnumDescription();
    form->comboBoxNightAndDay->addItems(modes.keys());
    form->comboBoxNightAndDay->setCurrentText(modes.key(backlight.getIntensityMode()));

    switch (backlight.getBrightnessMode()) {
    case MyParamBacklightXolmNg::BrightnessConstant:
        form->radioButtonConstant->setChecked(true);
        break;
    case MyParamBacklightXolmNg::BrightnessNightAndDay:
        form->radioButtonNightAndDay->setChecked(true);
        break;
    case MyParamBacklightXolmNg::BrightnessAutomatic:
        form->radioButtonAuto->setChecked(true);
        break;
    }
    form->comboBoxScreenSaver->hide();

    form->timeEditScreensaverDelay->setTime(backlight.getScreenSaverDelay());
    // A delay of zero means no screen saver, so the proximity option has nothing to act on and is
    // disabled.
    if (backlight.getScreenSaverDelay() == QTime(0, 0)) {
        form->checkBoxProximity->setEnabled(false);
    } else {
        form->checkBoxProximity->setEnabled(true);
        form->checkBoxProximity->setChecked(backlight.getProximityDetection());
    }
    // Called directly as well, since a radio button that was already checked sends no toggled
    // signal.
    setBrightnessCheckBoxEnable();
    form->spinBoxIntensityDay->setValue(backlight.getPercentageDay());
    form->spinBoxIntensityNight->setValue(backlight.getPercentageNight());
    form->timeEditBegin->setTime(backlight.getStartNight());
    form->timeEditEnd->setTime(backlight.getEndNight());
    form->checkBoxProximity->setChecked(backlight.getProximityDetection());
}

// Enables the fields by brightness mode: constant uses the day intensity alone, automatic uses
// none, and night and day uses both intensities and the night mode combo.
void xolm05form::setBrightnessCheckBoxEnable()
{
    if (form->radioButtonNightAndDay->isChecked()) {
        form->spinBoxIntensityDay->setEnabled(true);
        form->spinBoxIntensityNight->setEnabled(true);
        form->comboBoxNightAndDay->setEnabled(true);
        // In this mode the two times depend on the combo's choice too, so its slot is run to
        // settle them.
        on_comboBoxNightAndDay_currentIndexChanged(form->comboBoxNightAndDay->currentText());
        return;
    }
    const bool constant = form->radioButtonConstant->isChecked();
    form->spinBoxIntensityDay->setEnabled(constant);
    form->spinBoxIntensityNight->setEnabled(false);
    form->comboBoxNightAndDay->setEnabled(false);
    form->timeEditBegin->setEnabled(false);
    form->timeEditEnd->setEnabled(false);
}

void xolm05form::on_radioButtonConstant_toggled(bool checked)
{
    Q_UNUSED(checked)
    setBrightnessCheckBoxEnable();
}

void xolm05form::on_radioButtonNightAndDay_toggled(bool checked)
{
    Q_UNUSED(checked)
    setBrightnessCheckBoxEnable();
}

void xolm05form::on_radioButtonAuto_toggled(bool checked)
{
    Q_UNUSED(checked)
    setBrightnessCheckBoxEnable();
}

void xolm05form::on_comboBoxNightAndDay_currentIndexChanged(const QString& text)
{
    Q_UNUSED(text)
    const auto modes = MyParamBacklightXolmNg::getNightIntensityModeEnumDescription();
    const QString current = form->comboBoxNightAndDay->currentText();
    // A text that is not in the map, such as that of an empty combo, leaves the time fields as
    // they are. They can be edited only with NightIntensityUser.
    if (!modes.contains(current))
        return;
    const bool user = modes.value(current) == MyParamBacklightXolmNg::NightIntensityUser;
    form->timeEditBegin->setEnabled(user);
    form->timeEditEnd->setEnabled(user);
}

// Only enables the box while the time is being typed. Disabling is left to the editingFinished
// slot: the value may pass through 0:00 on the way to another one, and clearing the box then would
// lose the user's choice.
void xolm05form::on_timeEditScreensaverDelay_timeChanged(const QTime& time)
{
    if (time != QTime(0, 0))
        form->checkBoxProximity->setEnabled(true);
}

void xolm05form::on_timeEditScreensaverDelay_editingFinished()
{
    if (form->timeEditScreensaverDelay->time() == QTime(0, 0)) {
        form->checkBoxProximity->setChecked(false);
        form->checkBoxProximity->setEnabled(false);
    } else {
        form->checkBoxProximity->setEnabled(true);
    }
}

// ---- Audio

void xolm05form::loadAudio()
{
    // The sliders count in tens: a stored volume of 47 shows as 4. The shown position is kept, and
    // saveDisplayAndSound() writes a new volume only when the slider has left it, so 47 survives
    // an untouched OK while a move to 5 stores 50.
    form->sliderVolume->setValue(m_param.getSoundVolume() / 10);
    form->sliderCallVolume->setValue(m_param.getCallVolume() / 10);
    m_soundVolumeShown = form->sliderVolume->value();
    m_callVolumeShown = form->sliderCallVolume->value();
    form->cbRepeatRing->setChecked(m_param.getRepeatCallBell());
    form->grpLimitDoorbell->setChecked(m_param.getUseScheduleBell());
    const QPair<QTime, QTime> schedule = m_param.getScheduleBellTime();
    // An invalid stored time leaves the value set in the form.
    if (schedule.first.isValid())
        form->timeLimitDoorbellStart->setTime(schedule.first);
    if (schedule.second.isValid())
        form->timeLimitDoorbellEnd->setTime(schedule.second);
}

// Both time slots call this, each with its new time first and the other field's second. An invalid
// time gives no warning, and the equal times are warned about but not changed.
void xolm05form::warnIfEmptySchedule(const QTime& changed, const QTime& other)
{
    if (!changed.isValid() || changed != other)
        return;
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, dialogText("Warning"),
                                     dialogText("If start and end time are set to the same value, this display "
                                                "will not ring at all when a doorsation will call."),
                                     MyUserQuestion::Ok);
}

void xolm05form::on_timeLimitDoorbellStart_timeChanged(const QTime& time)
{
    warnIfEmptySchedule(time, form->timeLimitDoorbellEnd->time());
}

void xolm05form::on_timeLimitDoorbellEnd_timeChanged(const QTime& time)
{
    warnIfEmptySchedule(time, form->timeLimitDoorbellStart->time());
}

void xolm05form::on_pbTestSndTouch_clicked()
{
    testSound(SoundTouch, form->sliderVolume->value());
}

void xolm05form::on_pbTestSndCall_clicked()
{
    testSound(SoundDoorbell, form->sliderCallVolume->value());
}

// Plays a sound on the screen at the slider's present position, saved or not. The slider counts in
// tens, so position 7 sends a volume of 70. The frame goes outside the step list and does not
// change the current step.
void xolm05form::testSound(quint8 selector, int sliderValue)
{
    if (!isConnected() || !m_module) {
        queueEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    QByteArray data;
    data.append(char(quint8(m_module->getModuleType())));
    data.append(char(0x01));
    data.append(char(m_module->getNewFrameCounterTx()));
    data.append(char(selector));
    data.append(char(quint8(sliderValue * 10)));
    MyFrameDec frame;
    const MyTreatComPc::ComError error =
        m_treatComPc->SendCmdToModule(MyFrameDecEnum::COSETDATA, m_module, data, MyTreatComPc::defaultRetryData(),
                                      frame, MyFrameDecEnum::ACK_REQUESTED);
    if (error != MyTreatComPc::ComSuccess) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "xolm05form m_treatComPc getErrorText error (1393)")
            << m_treatComPc->getErrorText(error);
        queueTaskStep(MyTreatComPc::TaskError);
    }
}

void xolm05form::applySoundGating()
{
    // Normalised on both sides: 5.12 would sort before 5.12.0.
    const bool recentOs = m_module->getOsVersion().normalized() >= QVersionNumber(5, 12);
    const bool testable = recentOs && isConnected();
    // Stays empty when the test is possible, which also removes a tip set by an earlier call. The
    // version is named first, since connecting would not help with too old a system.
    QString tip;
    if (!recentOs)
        tip = dialogText("Test is only possible with a touch screen running an O.S. version higher than 5.11.0");
    else if (!isConnected())
        tip = dialogText("Ambervault is not connected to your installation.");
    for (QPushButton* button : {form->pbTestSndTouch, form->pbTestSndCall}) {
        button->setEnabled(testable);
        button->setToolTip(tip);
    }
    // Depends on the version alone: the call volume can be set without a connection.
    form->lbCallVolume->setVisible(recentOs);
    form->sliderCallVolume->setVisible(recentOs);
}

// ---- Displayed sensor

QList<QTempIo*> xolm05form::displayedSensorCandidates() const
{
    // Collects the temperature I/Os in the order of the project's modules. The combo holds only
    // names, and saveComboSensorDisplayed() finds the sensor by row in a list built anew here, so
    // the order must be the same at opening and at OK.
    QList<QTempIo*> candidates;
    if (!m_project)
        return candidates;
    for (const QBaseModule* module : m_project->getModuleList()) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            QBaseIo* io = module->getIo(index);
            if (io && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo)
                candidates.append(dynamic_cast<QTempIo*>(io));
        }
    }
    return candidates;
}

void xolm05form::fillComboSensorDisplayed()
{
    const QList<QTempIo*> candidates = displayedSensorCandidates();
    // Without a chosen sensor the module's own first one is preselected.
    const QBaseIo* wanted = m_module->getDisplayedSensor();
    if (!wanted)
        wanted = m_module->getSensorIo(0);
    for (int position = 0; position < candidates.size(); ++position) {
        QTempIo* sensor = candidates.at(position);
        if (!sensor)
            continue;
        form->cbDisplayedSensor->addItem(sensor->getNameWithAddress(false, false, false));
        if (wanted && sensor == wanted)
            form->cbDisplayedSensor->setCurrentIndex(position);
    }
}

void xolm05form::saveComboSensorDisplayed()
{
    const QList<QTempIo*> candidates = displayedSensorCandidates();
    const int index = form->cbDisplayedSensor->currentIndex();
    // No selection, or a row beyond the list, stores a null sensor.
    m_module->setDisplayedSensor(index >= 0 && index < candidates.size() ? candidates.at(index) : nullptr);
}

void xolm05form::saveDisplayAndSound()
{
    // Starts from a new object and not from the stored settings: a value that is not set below
    // falls back to its default, so a new backlight setting must be added here too.
    MyParamBacklightXolmNg backlight;
    if (form->radioButtonConstant->isChecked())
        backlight.setBrightnessMode(MyParamBacklightXolmNg::BrightnessConstant);
    else if (form->radioButtonNightAndDay->isChecked())
        backlight.setBrightnessMode(MyParamBacklightXolmNg::BrightnessNightAndDay);
    else if (form->radioButtonAuto->isChecked())
        backlight.setBrightnessMode(MyParamBacklightXolmNg::BrightnessAutomatic);

    const QTime delay = form->timeEditScreensaverDelay->time();
    backlight.setScreenSaverDelay(delay);
    // A zero delay switches both the screen saver and the proximity detection off, whatever the
    // box shows.
    if (delay == QTime(0, 0)) {
        backlight.setProximityDetection(false);
        backlight.setScreensaverMode(MyParamBacklightXolmNg::ScreenSaverNone);
    } else {
        backlight.setProximityDetection(form->checkBoxProximity->isChecked());
        backlight.setScreensaverMode(MyParamBacklightXolmNg::ScreenSaverBlackScreen);
    }
    const auto modes = MyParamBacklightXolmNg::getNightIntensityModeEnumDescription();
    // A text that is not in the map gives the mode with the value 0.
    backlight.setIntensityMode(
        modes.value(form->comboBoxNightAndDay->currentText(), MyParamBacklightXolmNg::XolmNgNightIntensityMode(0)));
    backlight.setStartNight(form->timeEditBegin->time());
    backlight.setEndNight(form->timeEditEnd->time());
    // An intensity beyond the boxes stays as stored until its box changes.
    const MyParamBacklightXolmNg stored = m_param.getBacklightCfg();
    backlight.setPercentageDay(quint8(MyStoredValue::toStore(*form->spinBoxIntensityDay, stored.getPercentageDay())));
    backlight.setPercentageNight(
        quint8(MyStoredValue::toStore(*form->spinBoxIntensityNight, stored.getPercentageNight())));
    m_param.setBacklightCfg(backlight);

    // A stored volume the sliders' tens cannot show is kept while its slider
    // shows the tens it opened with.
    if (form->sliderVolume->value() != m_soundVolumeShown)
        m_param.setSoundVolume(quint8(form->sliderVolume->value() * 10));
    if (form->sliderCallVolume->value() != m_callVolumeShown)
        m_param.setCallVolume(quint8(form->sliderCallVolume->value() * 10));
    m_param.setRepeatCallBell(form->cbRepeatRing->isChecked());
    m_param.setUseScheduleBell(form->grpLimitDoorbell->isChecked());
    // With the time limit off, the fields are not stored; the fixed range from 7:00 to 22:00 is
    // written instead.
    if (form->grpLimitDoorbell->isChecked())
        m_param.setScheduleBellTime(qMakePair(form->timeLimitDoorbellStart->time(), form->timeLimitDoorbellEnd->time()));
    else
        m_param.setScheduleBellTime(qMakePair(QTime(7, 0), QTime(22, 0)));
}

// ---- Wallpaper

void xolm05form::resetWallpaperLabel()
{
    form->lbWallpaper->clear();
    form->lbWallpaper->setText(MyXolm05Wallpaper::noticeText());
}

// Adding the first name to an empty combo selects it, which runs
// on_cbWallpaper_currentIndexChanged() and loads that picture as a preview while the dialog is
// still opening.
void xolm05form::fillWallpaperList()
{
    const QStringList names = MyXolm05Wallpaper::builtInNames();
    qDebug() << "Built-in wallpapers" << names;
    for (const QString& name : names)
        form->cbWallpaper->addItem(name);
}

// Takes a picture and remembers whether it may be sent. The flag is cleared first, so every way
// out but success leaves sending blocked. A failed copy also clears the path, while a rejected
// picture is told to the user.
void xolm05form::takeWallpaper(const QString& source)
{
    wallpaperFilePath = MyXolm05Wallpaper::tmpCopyPath();
    m_wallpaperAccepted = false;
    QImage image;
    switch (MyXolm05Wallpaper::takeImage(source, &image)) {
    case MyXolm05Wallpaper::CopyFailed:
        wallpaperFilePath.clear();
        resetWallpaperLabel();
        return;
    case MyXolm05Wallpaper::Rejected:
        resetWallpaperLabel();
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, dialogText("Error"),
                                         MyXolm05Wallpaper::noticeText(), MyUserQuestion::Ok);
        return;
    case MyXolm05Wallpaper::Taken:
        break;
    }
    m_wallpaperAccepted = true;
    // Only the preview is scaled; what is sent is read from wallpaperFilePath.
    form->lbWallpaper->setPixmap(QPixmap::fromImage(image).scaled(form->frameWallpaper->minimumSize(),
                                                                  Qt::KeepAspectRatio, Qt::FastTransformation));
}

void xolm05form::on_cbWallpaper_currentIndexChanged(const QString& name)
{
    // An empty name stands for no picture; without this test the bare folder would be taken as the
    // source.
    if (name.isEmpty())
        return;
    resetWallpaperLabel();
    takeWallpaper(MyXolm05Wallpaper::resourceFolder() + name);
}

void xolm05form::on_pbOpenDefaultWallpaper_clicked()
{
    resetWallpaperLabel();
    takeWallpaper(MyXolm05Wallpaper::defaultImage());
}

void xolm05form::on_pbOpenWallpaper_clicked()
{
    resetWallpaperLabel();
    wallpaperFilePath = MyXolm05Wallpaper::tmpCopyPath();
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    MyUserQuestion::FileQuestion question;
    question.title = dialogText("Open image");
    question.directory = pictures.isEmpty() ? QString() : pictures.first();
    //: %1 will be '*.png'
    question.filter = QCoreApplication::translate("QDialog", "Images (%1)").arg(QStringLiteral("*.png"));
    const QString chosen = MyMessageBoxQuestion::current().getOpenFileName(question);
    if (chosen.isEmpty())
        return;
    takeWallpaper(chosen);
}

// Prepares and starts the upload of the accepted picture. It goes through several checks first,
// and the refusals after the user's question and at the start both end in
// cb_fileManager_finished(), which shows the reason and cleans up.
void xolm05form::on_pbSendWallpaper_clicked()
{
    if (!m_module || !m_treatComPc)
        return;
    const MyBaseIpModule::FileLists files =
        m_module->getNeededFileLists(true, {MyBaseIpModule::FileWallpaper});
    // One transfer at a time: the client pointer is set from here until cb_fileManager_finished()
    // clears it.
    if (!files.contains(MyBaseIpModule::FileWallpaper) || fileManagerClient)
        return;
    // A copy that failed the size check is no wallpaper: it is not sent.
    if (!m_wallpaperAccepted)
        return;
    // The screen takes the file unencrypted, whatever the session: over a
    // secure one the user decides first.
    if (MyPlainStreamConsent::isNeeded(m_treatComPc->getUrl(false))) {
        const QString screen = m_module->getModuleNameWithAdr(false, false);
        if (!MyPlainStreamConsent::ask({screen})) {
            cb_fileManager_finished(false, MyPlainStreamConsent::refusal(screen));
            return;
        }
    }
    if (wallpaperFile)
        wallpaperFile->deleteLater();
    // Kept open as a member for the whole transfer, since the client reads from it after this
    // function has returned.
    auto* file = new QFile(wallpaperFilePath, this);
    wallpaperFile = file;
    if (wallpaperFilePath.isEmpty() || !file->open(QIODevice::ReadOnly)) {
        file->deleteLater();
        wallpaperFile = nullptr;
        return;
    }
    const QPair<QString, QString> entry = files.value(MyBaseIpModule::FileWallpaper);
    fileManagerClient = new MyFileManagerClient(
        this, MyFileTransfertProtocol::serverPortFor(MyFileTransfertProtocol::UseWallpaperUpload, QUrl()));
    fileManagerClient->setWaitInterval(s_wallpaperWaitMs);
    // Transfer frames go from the task manager straight to the client; treatReply() has no part in
    // them. The signals are all connected before startSend(), so nothing it emits is lost.
    connect(m_treatComPc, &MyTreatComPc::transfertFrame, fileManagerClient,
            QOverload<MyFrameDec>::of(&MyFileManagerClient::cb_treatFrame));
    connect(fileManagerClient, &MyFileManagerClient::newFrame, this, &xolm05form::cb_fileManager_newFrame);
    connect(fileManagerClient, &MyFileManagerClient::progress, this, &xolm05form::cb_fileManager_progress);
    connect(fileManagerClient, &MyFileManagerClient::finished, this, &xolm05form::cb_fileManager_finished);
    if (!fileManagerClient->startSend(QUrl(entry.first), MyFrameDecEnum::FileTransfertFileType(2),
                                      m_module->getAbsoluteAdr(), MyFrameDecEnum::HDR_TxRxType(2), QUrl(entry.first),
                                      entry.second, wallpaperFile))
        // A refused transfer ends like a failed one: Send can be used again.
        cb_fileManager_finished(false, dialogText("The transfer could not be started."));
}

void xolm05form::cb_fileManager_newFrame(QSharedPointer<MyFrameDec> frame)
{
    if (!frame || !m_treatComPc)
        return;
    // A request that cannot leave (a refused session) ends the transfer now,
    // with its reason, rather than after the client's waits.
    const MyTreatComPc::ComError error = m_treatComPc->sendFrame(*frame, MyTreatComPc::defaultNoRetry());
    if (error != MyTreatComPc::ComSuccess && fileManagerClient)
        fileManagerClient->abort(MyXolm02NetworkExchange::sendFailureReason(*m_treatComPc, error));
}

// When all bytes are processed the transfer is not over yet: finished() is still to come. The step
// holds the dialog out of idle until then, so that no refresh or queued task starts in between.
// goTo() also stops the watchdog, and this step sends nothing that would start it again.
void xolm05form::cb_fileManager_progress(qint64 processed, qint64 total)
{
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "xolm05form Transfert progression")
        << "Transfert progression" << processed << total;
    if (processed == total) {
        goTo(TaskWallpaperSent);
        queueTaskStep(MyTreatComPc::TaskWip);
    }
}

// Common end of a transfer, a refused start and a declined question, so the client and the file
// may each be missing. The client is deleted later because this can run from its own signal, but
// the pointer is cleared at once, which lets Send be used again.
void xolm05form::cb_fileManager_finished(bool success, QString reason)
{
    if (fileManagerClient) {
        fileManagerClient->deleteLater();
        fileManagerClient = nullptr;
    }
    // Closed before the deferred deletion, so the temporary copy is free for the next picture at
    // once.
    if (wallpaperFile) {
        if (wallpaperFile->isOpen())
            wallpaperFile->close();
        wallpaperFile->deleteLater();
        wallpaperFile = nullptr;
    }
    // The refresh and the queued tasks wait for an idle step.
    if (m_currentStep == TaskWallpaperSent)
        goTo(TaskIdle);
    qInfo() << "File transfered" << success << reason;
    if (success) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, dialogText("Confirmation"),
                                         dialogText("New wallpaper has been installed on XOLM05."),
                                         MyUserQuestion::Ok);
    } else {
        // Told in this box: the main window does not tell a lost connection again.
        if (m_treatComPc && !isConnected())
            m_treatComPc->noteSessionFailureTold();
        //: %1 will be the reason of fail
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, dialogText("Error"),
                                         QCoreApplication::translate("QDialog", "New wallpaper has not been "
                                                                                "installed on XOLM05 : %1")
                                             .arg(reason),
                                         MyUserQuestion::Ok);
    }
}
