#pragma once

#include "core/params/myaceitem.h"
#include "core/params/mycardaccessitem.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QVersionNumber>

class MyEthCfg;

// The widget-free half of the master dialog's configuration steps: which
// step follows which on a given master, and the payloads of the requests and
// replies whose layout is more than a byte or two. The dialog owns the queue
// and applies what these readers return.
class MyMasterEthPlan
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

    // Account reply: [29, count, index, compressed account].
    struct AccountReply
    {
        bool taken = false;
        qint8 count = 0;
        qint8 index = 0;
        bool hasItem = false;
        bool readFailed = false;
        MyAceItem item;
    };
    static AccountReply readAccountReply(const QByteArray& data);
    // Where an account reply leaves the paged reading. The first reply (no
    // count known yet) may carry any index up to its count; each later one
    // must carry the next index under the same count. Anything else is out of
    // order and ends the reading, so a master repeating a page cannot keep
    // the dialog asking for ever.
    enum AccountPage : int {
        PageMore = 0,       // ask for the next index
        PageLast = 1,       // the last account has come
        PageOutOfOrder = 2, // not the page asked: the reading ends here
    };
    static AccountPage accountPage(int knownCount, int lastIndex, const AccountReply& reply);
    // The compressed stream form of one account, as the writes carry it.
    static QByteArray accountBlock(const MyAceItem& item);

    using CardLog = QList<QPair<MyCardAccessItem, QDateTime>>;
    // The card-log reply's checks (logged when they fail); then the list is
    // read into log, with readOk telling whether it read whole.
    static bool readCardLog(const QByteArray& data, quint8 type, CardLog& log, bool& readOk);

    enum SessionsCountResult : int {
        SessionsIgnored = 0,
        SessionsShort = 1, // complete, nothing shown
        SessionsTaken = 2,
    };
    static QByteArray sessionsCountRequest(quint8 type, quint32 service, quint32 protocol);
    static SessionsCountResult readSessionsCount(const QByteArray& data, quint8 type, quint32 service,
                                                 quint32 protocol, quint32& maximum, quint32& used);
    // The open sessions reply after its first byte: one line per record.
    static QString readSessions(const QByteArray& data);

    // Network configuration: the write request and the reply after its first byte.
    static QByteArray setEthCfgRequest(const MyEthCfg& cfg);
    static bool readEthCfg(const QByteArray& data, MyEthCfg& cfg);
    // The software restart: the guard word and a fixed suffix, 8 bytes.
    static QByteArray restartPayload();

    // A CODATA reply's data in hexadecimal for the program log; of one that
    // carries cards, only its header.
    static QByteArray loggedData(const QByteArray& codata);

    // "%1 (0x%2)": the id as a 32-bit hexadecimal number in decimal (0 when
    // it is none), and the id's text up to its first zero byte.
    static QString cardIdText(const QByteArray& id);
};
