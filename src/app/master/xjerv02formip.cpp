/*
 * Points m_ipFields at this form's address widgets, at m_xupokParam and at the m_ipStatus pointer
 * itself, so a status widget assigned later is seen too.
 */
#include "app/master/xjerv02form.h"

#include "ui_xjerv02form.h"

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
