#include "app/master/mymasteripfields.h"

#include "core/foundation/utils.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/params/myparamxupok.h"
#include "core/project/qobxtools.h"
#include "gui/status/myipstatuswidget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>

namespace MyMasterIpFieldsDetail {

const QString IpFieldsEditingStyle = QStringLiteral("QLineEdit {background-color:#FFEFD5;}");
const QString IpFieldsInvalidStyle = QStringLiteral("QLineEdit {background-color:#FFA07A;}");

QHostAddress ipFieldsParsed(const QString& text)
{
    const QHostAddress address(text);
    return address.protocol() == QAbstractSocket::IPv4Protocol ? address : QHostAddress();
}

} // namespace MyMasterIpFieldsDetail

using namespace MyMasterIpFieldsDetail;

const QString& MyMasterIpFields::invalidStyle()
{
    return IpFieldsInvalidStyle;
}

QString MyMasterIpFields::addressPattern()
{
    const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QString dot = QStringLiteral("\\.");
    return octet + dot + octet + dot + octet + dot + octet;
}

QString MyMasterIpFields::textUpToZero(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

bool MyMasterIpFields::isCompleteAddress(const QString& text)
{
    QRegExpValidator validator {QRegExp(addressPattern())};
    QString copy = text;
    int pos = 0;
    return validator.validate(copy, pos) == QValidator::Acceptable;
}

bool MyMasterIpFields::checkGwIp() const
{
    if (useDhcp->isChecked() || !manualGw->isChecked())
        return true;
    const QHostAddress address = ipFieldsParsed(ip->text());
    const QHostAddress mask = ipFieldsParsed(netmask->text());
    const QHostAddress gw = ipFieldsParsed(gateway->text());
    if (!QObxTools::isValidHostIp(address) || !QObxTools::isValidHostIp(gw) || !QObxTools::isValidNetmaskIp(mask))
        return false;
    if (gw == address)
        return false;
    const quint32 m = mask.toIPv4Address();
    return (address.toIPv4Address() & m) == (gw.toIPv4Address() & m);
}

bool MyMasterIpFields::startTextChange(QLineEdit* edit)
{
    if (!edit->isEnabled()) {
        edit->setStyleSheet(QString());
        return false;
    }
    applyIp->setEnabled(false);
    if (edit->hasFocus())
        edit->setStyleSheet(IpFieldsEditingStyle);
    return true;
}

void MyMasterIpFields::ipTextChanged(const QString& text)
{
    if (!startTextChange(ip))
        return;
    if (!isCompleteAddress(text) || !QObxTools::isValidHostIp(ipFieldsParsed(text)))
        ip->setStyleSheet(IpFieldsInvalidStyle);
    gateway->setStyleSheet(checkGwIp() ? QString() : IpFieldsInvalidStyle);
}

void MyMasterIpFields::netmaskTextChanged(const QString& text)
{
    if (!startTextChange(netmask))
        return;
    QNetworkAddressEntry entry = param->getEthCfg().getIpAddress();
    entry.setNetmask(QHostAddress(text));
    if (!isCompleteAddress(text) || entry.netmask().isNull() || !QObxTools::isValidNetmaskIp(ipFieldsParsed(text)))
        netmask->setStyleSheet(IpFieldsInvalidStyle);
    gateway->setStyleSheet(checkGwIp() ? QString() : IpFieldsInvalidStyle);
}

void MyMasterIpFields::gatewayTextChanged(const QString& text)
{
    if (!startTextChange(gateway))
        return;
    if (!isCompleteAddress(text) || !checkGwIp())
        gateway->setStyleSheet(IpFieldsInvalidStyle);
}

void MyMasterIpFields::dnsTextChanged(const QString& text)
{
    if (!startTextChange(dns))
        return;
    if (!isCompleteAddress(text) || !QObxTools::isValidHostIp(ipFieldsParsed(text)))
        dns->setStyleSheet(IpFieldsInvalidStyle);
}

void MyMasterIpFields::gatewayEditingFinished()
{
    if (!checkGwIp()) {
        gateway->setStyleSheet(IpFieldsInvalidStyle);
        return;
    }
    MyEthCfg cfg = param->getEthCfg();
    cfg.setGateway(ipFieldsParsed(gateway->text()));
    param->setEthCfg(cfg);
    gateway->setStyleSheet(QString());
    updateApplyIpEnable();
}

void MyMasterIpFields::netmaskEditingFinished()
{
    gatewayEditingFinished();
    MyEthCfg cfg = param->getEthCfg();
    QNetworkAddressEntry entry = cfg.getIpAddress();
    entry.setNetmask(QHostAddress(netmask->text()));
    if (!QObxTools::isValidNetmaskIp(entry.netmask()))
        return;
    cfg.setIpAddress(entry);
    param->setEthCfg(cfg);
    netmask->setStyleSheet(QString());
    updateApplyIpEnable();
}

void MyMasterIpFields::ipEditingFinished(QLineEdit* edit)
{
    gatewayEditingFinished();
    MyEthCfg cfg = param->getEthCfg();
    QNetworkAddressEntry entry = cfg.getIpAddress();
    const QHostAddress mask = entry.netmask();
    const QHostAddress address = ipFieldsParsed(edit->text());
    if (!QObxTools::isValidHostIp(address))
        return;
    entry.setIp(address);
    if (!mask.isNull())
        entry.setNetmask(mask);
    cfg.setIpAddress(entry);
    param->setEthCfg(cfg);
    if (netmask->text().isEmpty()) {
        const QHostAddress classMask = Utils::getSubnetMask(address);
        if (!classMask.isNull()) {
            netmask->setText(classMask.toString());
            netmaskEditingFinished();
        }
    }
    edit->setStyleSheet(QString());
    updateApplyIpEnable();
}

void MyMasterIpFields::dnsEditingFinished(QLineEdit* edit)
{
    const QHostAddress address = ipFieldsParsed(edit->text());
    if (!QObxTools::isValidHostIp(address))
        return;
    MyEthCfg cfg = param->getEthCfg();
    cfg.setDns(address);
    param->setEthCfg(cfg);
    edit->setStyleSheet(QString());
    updateApplyIpEnable();
}

void MyMasterIpFields::dhcpToggled(bool checked)
{
    ip->setEnabled(!checked);
    netmask->setEnabled(!checked);
    if (!checked)
        applyIp->setEnabled(false);
    ipTextChanged(ip->text());
    netmaskTextChanged(netmask->text());
    MyEthCfg cfg = param->getEthCfg();
    cfg.setDhcpEnabled(checked);
    param->setEthCfg(cfg);
    manualGw->setChecked(!checked);
    manualDns->setChecked(!checked);
    updateApplyIpEnable();
}

void MyMasterIpFields::manualGwToggled(bool checked)
{
    gateway->setEnabled(checked);
    gatewayTextChanged(gateway->text());
    updateApplyIpEnable();
}

void MyMasterIpFields::manualDnsToggled(bool checked)
{
    dns->setEnabled(checked);
    dnsTextChanged(dns->text());
    updateApplyIpEnable();
}

void MyMasterIpFields::updateApplyIpEnable()
{
    const auto clear = [](const QLineEdit* edit) { return edit->styleSheet().isEmpty(); };
    if ((!ip->isEnabled() || clear(ip)) && (!netmask->isEnabled() || clear(netmask))
        && (!manualGw->isChecked() || clear(gateway)) && (!manualDns->isChecked() || clear(dns)) && checkGwIp())
        applyIp->setEnabled(true);
}

bool MyMasterIpFields::matchesStatus() const
{
    const MyIpStatusWidget* live = status ? *status : nullptr;
    if (!live)
        return true;
    const int fields = useDhcp->isChecked() ? 1 : 0;
    if (live->getDhcp() != fields)
        return false;
    if (fields == 1)
        return true;
    return ip->text() == live->getIpv4Address().toString()
        && netmask->text() == live->getNetmaskIpAddress().toString()
        && gateway->text() == live->getGatewayIpAddress().toString()
        && dns->text() == live->getDnsIpAddress().toString();
}

void MyMasterIpFields::fill()
{
    MyEthCfg cfg = param->getEthCfg();
    useDhcp->setChecked(cfg.isDhcpEnabled());
    if (!cfg.isDhcpEnabled()) {
        QNetworkAddressEntry entry = cfg.getIpAddress();
        ip->setText(entry.ip().toString());
        if (entry.netmask().toIPv4Address() == 0) {
            entry.setNetmask(Utils::getSubnetMask(entry.ip()));
            cfg.setIpAddress(entry);
            param->setEthCfg(cfg);
        }
        netmask->setText(entry.netmask().toString());
    }
    emit useDhcp->toggled(useDhcp->isChecked());

    const auto loadManual = [](const QHostAddress& stored, QLineEdit* edit, QCheckBox* manual) {
        const bool set = stored.protocol() == QAbstractSocket::IPv4Protocol && stored.toIPv4Address() != 0;
        if (set)
            edit->setText(stored.toString());
        manual->setChecked(set);
        edit->setStyleSheet(QString());
        emit manual->toggled(manual->isChecked());
    };
    loadManual(param->getEthCfg().getGateway(), gateway, manualGw);
    loadManual(param->getEthCfg().getDns(), dns, manualDns);
}

void MyMasterIpFields::setAsConfig()
{
    const MyIpStatusWidget* live = status ? *status : nullptr;
    if (!live)
        return;
    useDhcp->setChecked(live->getDhcp() != 0);
    const QList<QPair<QLineEdit*, QHostAddress>> values{
        {ip, live->getIpv4Address()},
        {dns, live->getDnsIpAddress()},
        {gateway, live->getGatewayIpAddress()},
        {netmask, live->getNetmaskIpAddress()},
    };
    for (const auto& value : values) {
        value.first->setText(value.second.toString());
        emit value.first->editingFinished();
    }
}

QLineEdit* MyMasterIpFields::firstInvalidField() const
{
    for (QLineEdit* edit : {ip, netmask, gateway, dns}) {
        if (!edit->styleSheet().isEmpty())
            return edit;
    }
    return nullptr;
}

void MyMasterIpFields::showAddress(MyBaseIpModule* module, MyIpStatusWidget* live, MyMasterConfigCodec::IpKind kind,
                                   const MyMasterConfigCodec::AddressReply& reply)
{
    if (reply.outcome != MyMasterConfigCodec::Taken)
        return;
    switch (kind) {
    case MyMasterConfigCodec::KindIpv4:
        module->setCurrentIp(reply.entry);
        live->setIpv4Address(reply.entry.ip());
        live->setNetmaskIpAddress(reply.entry.netmask());
        break;
    case MyMasterConfigCodec::KindIpv4ll:
        module->setIpv4ll(reply.address);
        live->setIpv4llAddress(reply.address);
        break;
    case MyMasterConfigCodec::KindIpv6:
        module->setIpv6(reply.address);
        live->setIpv6Address(reply.address);
        break;
    case MyMasterConfigCodec::KindIpv6ll:
        module->setIpv6ll(reply.address);
        live->setIpv6llAddress(reply.address);
        break;
    }
}

void MyMasterIpFields::showGateway(MyBaseIpModule* module, MyIpStatusWidget* live,
                                   MyMasterConfigCodec::AddressWhich which,
                                   const MyMasterConfigCodec::GatewayReply& reply)
{
    if (reply.outcome != MyMasterConfigCodec::Taken)
        return;
    if (which == MyMasterConfigCodec::WhichGateway) {
        live->setGatewayIpAddress(reply.address);
        module->setGateway(reply.address);
    } else {
        live->setDnsIpAddress(reply.address);
        module->setDns(reply.address);
    }
}
