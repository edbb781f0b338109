#include "app/master/xjerv02form.h"

#include "ui_xjerv02form.h"

#include "core/foundation/utils.h"
#include "core/project/qobxtools.h"
#include "gui/status/myipstatuswidget.h"

#include <QRegExpValidator>
#include <QtDebug>

namespace Xjerv02FormIpDetail {

const QString XjervEditingStyle = QStringLiteral("QLineEdit {background-color:#FFEFD5;}");
const QString XjervInvalidStyle = QStringLiteral("QLineEdit {background-color:#FFA07A;}");

QHostAddress xjervParsed(const QString& text)
{
    const QHostAddress address(text);
    return address.protocol() == QAbstractSocket::IPv4Protocol ? address : QHostAddress();
}

} // namespace Xjerv02FormIpDetail

using namespace Xjerv02FormIpDetail;

bool xjerv02form::isCompleteAddress(const QString& text) const
{
    const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QString dot = QStringLiteral("\\.");
    QRegExpValidator validator(QRegExp(octet + dot + octet + dot + octet + dot + octet));
    QString copy = text;
    int pos = 0;
    return validator.validate(copy, pos) == QValidator::Acceptable;
}

bool xjerv02form::checkGwIp() const
{
    if (ui->cbUseDHCP->isChecked() || !ui->cbManualGw->isChecked())
        return true;
    const QHostAddress ip = xjervParsed(ui->lineEditIP->text());
    const QHostAddress mask = xjervParsed(ui->lineEditNetmask->text());
    const QHostAddress gateway = xjervParsed(ui->lineEditGateway->text());
    if (!QObxTools::isValidHostIp(ip) || !QObxTools::isValidHostIp(gateway) || !QObxTools::isValidNetmaskIp(mask))
        return false;
    if (gateway == ip)
        return false;
    const quint32 m = mask.toIPv4Address();
    return (ip.toIPv4Address() & m) == (gateway.toIPv4Address() & m);
}

bool xjerv02form::startTextChange(QLineEdit* edit)
{
    if (!edit->isEnabled()) {
        edit->setStyleSheet(QString());
        return false;
    }
    ui->pbApplyIp->setEnabled(false);
    if (edit->hasFocus())
        edit->setStyleSheet(XjervEditingStyle);
    return true;
}

void xjerv02form::on_lineEditIP_textChanged(const QString& text)
{
    if (!startTextChange(ui->lineEditIP))
        return;
    if (!isCompleteAddress(text) || !QObxTools::isValidHostIp(xjervParsed(text)))
        ui->lineEditIP->setStyleSheet(XjervInvalidStyle);
    ui->lineEditGateway->setStyleSheet(checkGwIp() ? QString() : XjervInvalidStyle);
}

void xjerv02form::on_lineEditNetmask_textChanged(const QString& text)
{
    if (!startTextChange(ui->lineEditNetmask))
        return;
    QNetworkAddressEntry entry = m_xupokParam.getEthCfg().getIpAddress();
    entry.setNetmask(QHostAddress(text));
    if (!isCompleteAddress(text) || entry.netmask().isNull() || !QObxTools::isValidNetmaskIp(xjervParsed(text)))
        ui->lineEditNetmask->setStyleSheet(XjervInvalidStyle);
    ui->lineEditGateway->setStyleSheet(checkGwIp() ? QString() : XjervInvalidStyle);
}

void xjerv02form::on_lineEditGateway_textChanged(const QString& text)
{
    if (!startTextChange(ui->lineEditGateway))
        return;
    if (!isCompleteAddress(text) || !checkGwIp())
        ui->lineEditGateway->setStyleSheet(XjervInvalidStyle);
}

void xjerv02form::on_lineEditDns_textChanged(const QString& text)
{
    if (!startTextChange(ui->lineEditDns))
        return;
    if (!isCompleteAddress(text) || !QObxTools::isValidHostIp(xjervParsed(text)))
        ui->lineEditDns->setStyleSheet(XjervInvalidStyle);
}

void xjerv02form::commitGateway()
{
    if (!checkGwIp()) {
        ui->lineEditGateway->setStyleSheet(XjervInvalidStyle);
        return;
    }
    MyEthCfg cfg = m_xupokParam.getEthCfg();
    cfg.setGateway(xjervParsed(ui->lineEditGateway->text()));
    m_xupokParam.setEthCfg(cfg);
    ui->lineEditGateway->setStyleSheet(QString());
    updateApplyIpEnable();
}

void xjerv02form::commitNetmask()
{
    commitGateway();
    MyEthCfg cfg = m_xupokParam.getEthCfg();
    QNetworkAddressEntry entry = cfg.getIpAddress();
    entry.setNetmask(QHostAddress(ui->lineEditNetmask->text()));
    if (!QObxTools::isValidNetmaskIp(entry.netmask()))
        return;
    cfg.setIpAddress(entry);
    m_xupokParam.setEthCfg(cfg);
    ui->lineEditNetmask->setStyleSheet(QString());
    updateApplyIpEnable();
}

void xjerv02form::commitIp(QLineEdit* edit)
{
    commitGateway();
    MyEthCfg cfg = m_xupokParam.getEthCfg();
    QNetworkAddressEntry entry = cfg.getIpAddress();
    const QHostAddress netmask = entry.netmask();
    const QHostAddress address = xjervParsed(edit->text());
    if (!QObxTools::isValidHostIp(address))
        return;
    entry.setIp(address);
    if (!netmask.isNull())
        entry.setNetmask(netmask);
    cfg.setIpAddress(entry);
    m_xupokParam.setEthCfg(cfg);
    if (ui->lineEditNetmask->text().isEmpty()) {
        const QHostAddress mask = Utils::getSubnetMask(address);
        if (!mask.isNull()) {
            ui->lineEditNetmask->setText(mask.toString());
            commitNetmask();
        }
    }
    edit->setStyleSheet(QString());
    updateApplyIpEnable();
}

void xjerv02form::on_lineEditIP_editingFinished()
{
    auto* edit = qobject_cast<QLineEdit*>(sender());
    if (!edit) {
        qDebug() << "Sender is not a QLineEdit";
        return;
    }
    commitIp(edit);
}

void xjerv02form::on_lineEditNetmask_editingFinished()
{
    commitNetmask();
}

void xjerv02form::on_lineEditGateway_editingFinished()
{
    commitGateway();
}

void xjerv02form::on_lineEditDns_editingFinished()
{
    auto* edit = qobject_cast<QLineEdit*>(sender());
    if (!edit) {
        qDebug() << "Sender is not a QLineEdit";
        return;
    }
    const QHostAddress dns = xjervParsed(edit->text());
    if (!QObxTools::isValidHostIp(dns))
        return;
    MyEthCfg cfg = m_xupokParam.getEthCfg();
    cfg.setDns(dns);
    m_xupokParam.setEthCfg(cfg);
    edit->setStyleSheet(QString());
    updateApplyIpEnable();
}

void xjerv02form::on_cbUseDHCP_toggled(bool checked)
{
    ui->lineEditIP->setEnabled(!checked);
    ui->lineEditNetmask->setEnabled(!checked);
    if (!checked)
        ui->pbApplyIp->setEnabled(false);
    on_lineEditIP_textChanged(ui->lineEditIP->text());
    on_lineEditNetmask_textChanged(ui->lineEditNetmask->text());
    MyEthCfg cfg = m_xupokParam.getEthCfg();
    cfg.setDhcpEnabled(checked);
    m_xupokParam.setEthCfg(cfg);
    ui->cbManualGw->setChecked(!checked);
    ui->cbManualDns->setChecked(!checked);
    updateApplyIpEnable();
}

void xjerv02form::on_cbManualGw_toggled(bool checked)
{
    ui->lineEditGateway->setEnabled(checked);
    on_lineEditGateway_textChanged(ui->lineEditGateway->text());
    updateApplyIpEnable();
}

void xjerv02form::on_cbManualDns_toggled(bool checked)
{
    ui->lineEditDns->setEnabled(checked);
    on_lineEditDns_textChanged(ui->lineEditDns->text());
    updateApplyIpEnable();
}

void xjerv02form::updateApplyIpEnable()
{
    const auto clear = [](const QLineEdit* edit) { return edit->styleSheet().isEmpty(); };
    if ((!ui->lineEditIP->isEnabled() || clear(ui->lineEditIP))
        && (!ui->lineEditNetmask->isEnabled() || clear(ui->lineEditNetmask))
        && (!ui->cbManualGw->isChecked() || clear(ui->lineEditGateway))
        && (!ui->cbManualDns->isChecked() || clear(ui->lineEditDns)) && checkGwIp())
        ui->pbApplyIp->setEnabled(true);
}

bool xjerv02form::checkifIpStatusMatchParameter()
{
    if (!m_ipStatus)
        return true;
    const int fields = ui->cbUseDHCP->isChecked() ? 1 : 0;
    if (m_ipStatus->getDhcp() != fields)
        return false;
    if (fields == 1)
        return true;
    return ui->lineEditIP->text() == m_ipStatus->getIpv4Address().toString()
        && ui->lineEditNetmask->text() == m_ipStatus->getNetmaskIpAddress().toString()
        && ui->lineEditGateway->text() == m_ipStatus->getGatewayIpAddress().toString()
        && ui->lineEditDns->text() == m_ipStatus->getDnsIpAddress().toString();
}
