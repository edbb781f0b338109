#include "app/master/xjerv02form.h"

#include "ui_xjerv02form.h"

#include <QtDebug>

void xjerv02form::setUpIpFields()
{
    m_ipFields.ip = ui->lineEditIP;
    m_ipFields.netmask = ui->lineEditNetmask;
    m_ipFields.gateway = ui->lineEditGateway;
    m_ipFields.dns = ui->lineEditDns;
    m_ipFields.useDhcp = ui->cbUseDHCP;
    m_ipFields.manualGw = ui->cbManualGw;
    m_ipFields.manualDns = ui->cbManualDns;
    m_ipFields.applyIp = ui->pbApplyIp;
    m_ipFields.param = &m_xupokParam;
    m_ipFields.status = &m_ipStatus;
}

bool xjerv02form::checkGwIp() const
{
    return m_ipFields.checkGwIp();
}

void xjerv02form::on_lineEditIP_textChanged(const QString& text)
{
    m_ipFields.ipTextChanged(text);
}

void xjerv02form::on_lineEditNetmask_textChanged(const QString& text)
{
    m_ipFields.netmaskTextChanged(text);
}

void xjerv02form::on_lineEditGateway_textChanged(const QString& text)
{
    m_ipFields.gatewayTextChanged(text);
}

void xjerv02form::on_lineEditDns_textChanged(const QString& text)
{
    m_ipFields.dnsTextChanged(text);
}

void xjerv02form::on_lineEditIP_editingFinished()
{
    auto* edit = qobject_cast<QLineEdit*>(sender());
    if (!edit) {
        qDebug() << "Sender is not a QLineEdit";
        return;
    }
    m_ipFields.ipEditingFinished(edit);
}

void xjerv02form::on_lineEditNetmask_editingFinished()
{
    m_ipFields.netmaskEditingFinished();
}

void xjerv02form::on_lineEditGateway_editingFinished()
{
    m_ipFields.gatewayEditingFinished();
}

void xjerv02form::on_lineEditDns_editingFinished()
{
    auto* edit = qobject_cast<QLineEdit*>(sender());
    if (!edit) {
        qDebug() << "Sender is not a QLineEdit";
        return;
    }
    m_ipFields.dnsEditingFinished(edit);
}

void xjerv02form::on_cbUseDHCP_toggled(bool checked)
{
    m_ipFields.dhcpToggled(checked);
}

void xjerv02form::on_cbManualGw_toggled(bool checked)
{
    m_ipFields.manualGwToggled(checked);
}

void xjerv02form::on_cbManualDns_toggled(bool checked)
{
    m_ipFields.manualDnsToggled(checked);
}

void xjerv02form::updateApplyIpEnable()
{
    m_ipFields.updateApplyIpEnable();
}

bool xjerv02form::checkifIpStatusMatchParameter()
{
    return m_ipFields.matchesStatus();
}
