#include "app/master/mymasteripdialog.h"

#include <QLineEdit>
#include <QtDebug>

bool MyMasterIpDialog::checkGwIp() const
{
    return m_ipFields.checkGwIp();
}

void MyMasterIpDialog::updateApplyIpEnable()
{
    m_ipFields.updateApplyIpEnable();
}

bool MyMasterIpDialog::checkifIpStatusMatchParameter()
{
    return m_ipFields.matchesStatus();
}

QLineEdit* MyMasterIpDialog::senderField()
{
    auto* edit = qobject_cast<QLineEdit*>(sender());
    if (!edit)
        qDebug() << "Sender is not a QLineEdit";
    return edit;
}

void MyMasterIpDialog::on_lineEditIP_textChanged(const QString& text)
{
    m_ipFields.ipTextChanged(text);
}

void MyMasterIpDialog::on_lineEditNetmask_textChanged(const QString& text)
{
    m_ipFields.netmaskTextChanged(text);
}

void MyMasterIpDialog::on_lineEditGateway_textChanged(const QString& text)
{
    m_ipFields.gatewayTextChanged(text);
}

void MyMasterIpDialog::on_lineEditDns_textChanged(const QString& text)
{
    m_ipFields.dnsTextChanged(text);
}

void MyMasterIpDialog::on_lineEditIP_editingFinished()
{
    if (QLineEdit* edit = senderField())
        m_ipFields.ipEditingFinished(edit);
}

void MyMasterIpDialog::on_lineEditNetmask_editingFinished()
{
    m_ipFields.netmaskEditingFinished();
}

void MyMasterIpDialog::on_lineEditGateway_editingFinished()
{
    m_ipFields.gatewayEditingFinished();
}

void MyMasterIpDialog::on_lineEditDns_editingFinished()
{
    if (QLineEdit* edit = senderField())
        m_ipFields.dnsEditingFinished(edit);
}

void MyMasterIpDialog::on_cbUseDHCP_toggled(bool checked)
{
    m_ipFields.dhcpToggled(checked);
}

void MyMasterIpDialog::on_cbManualGw_toggled(bool checked)
{
    m_ipFields.manualGwToggled(checked);
}

void MyMasterIpDialog::on_cbManualDns_toggled(bool checked)
{
    m_ipFields.manualDnsToggled(checked);
}
