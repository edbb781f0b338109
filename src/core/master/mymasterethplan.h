#pragma once

#include "core/master/mymasterconfigcodec.h"

#include <QObject>
#include <QString>
#include <QVersionNumber>

// The widget-free half of the master dialog's configuration steps: which
// step follows which on a given master. Each step sends one exchange of the
// codec, whose readers the plan's name reaches too. The dialog owns the
// queue and applies what the readers return.
class MyMasterEthPlan : public MyMasterConfigCodec
{
    Q_GADGET

public:
    // Values are fixed: chaining adds one.
    enum EnumTaskEthForm : int {
        SubTaskIdle = 0,
        SubTaskStartRead = 1,
        SubTaskGetVersion = 2,
        SubTaskGetZvGwVersion = 3,
        SubTaskGetMac = 4,
        SubTaskGetLanState = 5,
        SubTaskGetIpv4 = 6,
        SubTaskGetIpv4ll = 7,
        SubTaskGetIpv6 = 8,
        SubTaskGetIpv6ll = 9,
        SubTaskGetGateway = 10,
        SubTaskGetDns = 11,
        SubTaskGetDhcp = 12,
        SubTaskGetDhcpServer = 13,
        SubTaskGetServicesState = 14,
        SubTaskGetAccounts = 15,
        SubTaskGetUpnpWanIp = 16,
        SubTaskGetUpnpIgd = 17,
        SubTaskGetPlainWirePort = 18,
        SubTaskGetAmbervaultPort = 19,
        SubTaskGetCardLog = 20,
        SubTaskGetSessionsCount = 21,
        SubTaskGetSessions = 22,
        SubTaskGetCloudInfo = 23,
        SubTaskReadState105 = 24,
        SubTaskReadState103 = 25,
        SubTaskReadState104 = 26,
        SubTaskEndRead = 27,
        SubTaskStartApplyIp = 28,
        SubTaskSetIp = 29,
        SubTaskSetGateway = 30,
        SubTaskSetDns = 31,
        SubTaskSetDhcp = 32,
        SubTaskApplyIp = 33,
        SubTaskEndApplyIp = 34,
        SubTaskStartSetAccount = 35,
        SubTaskSetAccount = 36,
        SubTaskEndSetAccount = 37,
        SubTaskStartRemoveAccount = 38,
        SubTaskRemoveAccount = 39,
        SubTaskEndRemoveAccount = 40,
        SubTaskStartDhcpServer = 41,
        SubTaskSetDhcpServer = 42,
        SubTaskEndDhcpServer = 43,
        SubTaskStartClearCardLog = 44,
        SubTaskClearCardLog = 45,
        SubTaskEndClearCardLog = 46,
        SubTaskGetDeviceEthCfg = 50,
        SubTaskSetDeviceEthCfg = 51,
        SubTaskEndDeviceEthCfg = 52,
        SubTaskResetMaster = 53,
        SubTaskLast = SubTaskResetMaster,
    };
    Q_ENUM(EnumTaskEthForm)
    // The step's name, as the enumeration spells it.
    static QString stepName(int step);

    // What the leave-out rules look at.
    struct Facts
    {
        int moduleType = 0;
        QVersionNumber version;
        QVersionNumber osVersion;
        bool accountsRead = false;   // the accounts-read hash holds accounts
        bool passwordsTab = true;    // the accounts page is among the dialog's pages
        bool cardLogEmpty = true;
        bool accessIo = false;       // the master has an access-control I/O
        bool cloudView = false;      // the dialog shows a cloud status view
    };

    // Both sides normalised (trailing zero segments dropped); strict.
    static bool below(const QVersionNumber& version, const QVersionNumber& limit);
    static bool above(const QVersionNumber& version, const QVersionNumber& limit);

    static bool isLeftOut(int step, const Facts& facts);
    // The step after step, skipping the steps left out on this master.
    static int getNextTask(int step, const Facts& facts);
    static bool isOpeningStep(int step);
    static bool isClosingStep(int step);
};
