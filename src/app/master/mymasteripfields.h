#pragma once

#include "core/master/mymasterconfigcodec.h"

#include <QString>

class MyBaseIpModule;
class MyIpStatusWidget;
class MyParamXupok;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The IP page shared by the master dialogs: four address fields, the DHCP and
// "Manual" boxes and "Apply now". Edits are checked as typed (invalid fields
// get a style sheet) and written into the dialog's working record when
// finished.
class MyMasterIpFields
{
public:
    QLineEdit* ip = nullptr;
    QLineEdit* netmask = nullptr;
    QLineEdit* gateway = nullptr;
    QLineEdit* dns = nullptr;
    QCheckBox* useDhcp = nullptr;
    QCheckBox* manualGw = nullptr;
    QCheckBox* manualDns = nullptr;
    QPushButton* applyIp = nullptr;
    MyParamXupok* param = nullptr;
    MyIpStatusWidget* const* status = nullptr;

    static const QString& invalidStyle();
    static bool isCompleteAddress(const QString& text);
    // Four octets separated by dots, each 0 to 255.
    static QString addressPattern();
    // The text of a byte array up to its first zero byte.
    static QString textUpToZero(const QByteArray& bytes);

    // Decoded address replies: a taken value goes to the module and the
    // status panel; any other outcome changes nothing.
    static void showAddress(MyBaseIpModule* module, MyIpStatusWidget* live, MyMasterConfigCodec::IpKind kind,
                            const MyMasterConfigCodec::AddressReply& reply);
    static void showGateway(MyBaseIpModule* module, MyIpStatusWidget* live, MyMasterConfigCodec::AddressWhich which,
                            const MyMasterConfigCodec::GatewayReply& reply);

    bool checkGwIp() const;
    void updateApplyIpEnable();
    bool matchesStatus() const;

    void ipTextChanged(const QString& text);
    void netmaskTextChanged(const QString& text);
    void gatewayTextChanged(const QString& text);
    void dnsTextChanged(const QString& text);
    void ipEditingFinished(QLineEdit* edit);
    void netmaskEditingFinished();
    void gatewayEditingFinished();
    void dnsEditingFinished(QLineEdit* edit);
    void dhcpToggled(bool checked);
    void manualGwToggled(bool checked);
    void manualDnsToggled(bool checked);

    // Fills the fields from the working record; a fixed address stored
    // without a netmask gets its class netmask, in the record too.
    void fill();
    // Copies the live values of the status panel into the fields.
    void setAsConfig();
    // The OK flow's check: the first field marked invalid, or none.
    QLineEdit* firstInvalidField() const;

private:
    bool startTextChange(QLineEdit* edit);
};
