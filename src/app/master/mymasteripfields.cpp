#include "app/master/mymasteripfields.h"

#include "core/foundation/utils.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/params/myparamxupok.h"
#include "core/project/qobxtools.h"
#include "gui/status/myipstatuswidget.h"

#include <QCheckBox>
#include <QDataStream>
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

bool MyMasterIpFields::decodeAddressReply(MyBaseIpModule* module, MyIpStatusWidget* live, const QByteArray& bytes,
                                          quint8 kindBit)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::BigEndian);
    qint8 answer = 0;
    qint8 flags = 0;
    in >> answer;
    if (quint8(answer) != 3)
        return false;
    in >> flags;
    if (in.status() != QDataStream::Ok)
        return true;
    const quint8 f = quint8(flags);
    const bool taken = kindBit == 0x01 ? (f & 0x80) && ((f & 0x01) || (f & 0x7F) == 0) : (f & 0x80) && (f & kindBit);
    if (!taken)
        return false;
    if (kindBit == 0x01 || kindBit == 0x02) {
        quint32 address = 0;
        in >> address;
        if (in.status() != QDataStream::Ok)
            return true;
        if (kindBit == 0x01) {
            QNetworkAddressEntry entry;
            entry.setIp(QHostAddress(address));
            quint32 mask = 0;
            in >> mask;
            if (in.status() == QDataStream::Ok)
                entry.setNetmask(QHostAddress(mask));
            module->setCurrentIp(entry);
            live->setIpv4Address(entry.ip());
            live->setNetmaskIpAddress(entry.netmask());
        } else {
            module->setIpv4ll(QHostAddress(address));
            live->setIpv4llAddress(QHostAddress(address));
        }
        return true;
    }
    Q_IPV6ADDR raw;
    if (in.readRawData(reinterpret_cast<char*>(raw.c), 16) != 16)
        return true;
    const QHostAddress address(raw);
    if (kindBit == 0x04) {
        module->setIpv6(address);
        live->setIpv6Address(address);
    } else {
        module->setIpv6ll(address);
        live->setIpv6llAddress(address);
    }
    return true;
}

bool MyMasterIpFields::decodeGatewayReply(MyBaseIpModule* module, MyIpStatusWidget* live, const QByteArray& bytes,
                                          quint8 which)
{
    if (bytes.size() <= 3 || quint8(bytes.at(0)) != 16 || quint8(bytes.at(1)) != which)
        return false;
    const quint8 flags = quint8(bytes.at(2));
    if (!(flags & 0x80) || !((flags & 0x01) || (flags & 0x7F) == 0))
        return false;
    const QByteArray rest = bytes.mid(3);
    if (rest.size() < 4)
        return true;
    const QHostAddress address((quint32(quint8(rest.at(0))) << 24) | (quint32(quint8(rest.at(1))) << 16)
                               | (quint32(quint8(rest.at(2))) << 8) | quint8(rest.at(3)));
    if (which == 12) {
        live->setGatewayIpAddress(address);
        module->setGateway(address);
    } else {
        live->setDnsIpAddress(address);
        module->setDns(address);
    }
    return true;
}
