#pragma once

#include "app/master/mymasteripfields.h"

#include <QDialog>

// A master dialog with the IP configuration panel: the slots its form
// connects by name to the four address fields and the DHCP and "Manual"
// boxes, one implementation over the dialog's MyMasterIpFields. "Apply now"
// stays each dialog's own: it starts the dialog's own step sequence.
class MyMasterIpDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    bool checkGwIp() const;
    void updateApplyIpEnable();
    bool checkifIpStatusMatchParameter();

protected:
    MyMasterIpFields m_ipFields;

private slots:
    void on_lineEditIP_textChanged(const QString& text);
    void on_lineEditNetmask_textChanged(const QString& text);
    void on_lineEditGateway_textChanged(const QString& text);
    void on_lineEditDns_textChanged(const QString& text);
    void on_lineEditIP_editingFinished();
    void on_lineEditNetmask_editingFinished();
    void on_lineEditGateway_editingFinished();
    void on_lineEditDns_editingFinished();
    void on_cbUseDHCP_toggled(bool checked);
    void on_cbManualGw_toggled(bool checked);
    void on_cbManualDns_toggled(bool checked);

private:
    // The field whose signal runs the slot; none logs and changes nothing.
    QLineEdit* senderField();
};
