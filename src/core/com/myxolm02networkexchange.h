#pragma once

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"

#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QObject>
#include <QVersionNumber>

class QParamXolm;
class QXolm02Module;

// The network conversation of the older touch screens with IP (XOLM02 and
// XOLM04) through their master's task manager: a read of the OS version,
// cable, IPv4 configuration and DHCP state, and an apply of an address and
// the DHCP flag. One integer step, a task slot that sends the step's
// request, a reply slot that checks the reply and re-enters the task slot
// through a queued call, and an end slot that releases the bindings. The
// dialog shows what the signals report.
class MyXolm02NetworkExchange : public QObject
{
    Q_OBJECT

public:
    enum Step : int {
        StepReadStart = 0,
        StepAskVersion = 1,
        StepAskEthStat = 2,
        StepAskIp = 3,
        StepAskDhcp = 4,
        StepIdle = 5,
        StepApplyStart = 6,
        StepSetIp = 7,
        StepSetDhcp = 8,
        StepApplyDone = 9,
    };

    // Data bytes of the COETH requests and answers.
    static constexpr quint8 EthSetIp = 3;
    static constexpr quint8 EthAskIp = 4;
    static constexpr quint8 EthSetDhcp = 10;
    static constexpr quint8 EthAskDhcp = 11;
    // Retry intervals (50 ms ticks) of the two set requests.
    static constexpr qint32 SetIpInterval = 40;
    static constexpr qint32 SetDhcpInterval = 100;
    static constexpr quint8 SetRetries = 3;

    MyXolm02NetworkExchange(QXolm02Module* module, MyTreatComPc* taskManager, QObject* parent = nullptr);
    ~MyXolm02NetworkExchange() override;

    int getStep() const { return m_step; }
    // For tests: the step as if a sequence had stopped there.
    void setStep(int step) { m_step = step; }
    const QNetworkAddressEntry& getDeviceIpEntry() const { return m_deviceIpEntry; }
    bool getDeviceUseDhcp() const { return m_deviceUseDhcp; }
    // Whether a DHCP answer came since the exchange was made.
    bool hasDeviceState() const { return m_deviceStateRead; }
    bool isApplyRequested() const { return m_applyRequested; }
    bool isBound() const { return m_bound; }
    // From the start of a sequence until its end slot has run.
    bool isActive() const { return m_active; }

    // What an apply sends: the DHCP flag and, without DHCP, the address
    // (0.0.0.0 when null). Read when the request leaves.
    void setApplySettings(bool useDhcp, const QHostAddress& address);

    // A read when idle (the refresh tick); nothing in any other step.
    void startRead();
    // An apply; while a sequence runs it waits for that sequence's end.
    void startApply();
    // An apply after the user agreed to bring the device to the project's
    // settings: its read back is then followed by checkRequested.
    void startAgreedApply();

    // The project and the device match when the DHCP flags are equal and,
    // without DHCP, the addresses are (the netmask is not compared).
    static bool deviceMatches(const QParamXolm& param, bool deviceUseDhcp, const QNetworkAddressEntry& deviceEntry);
    bool deviceMatches(const QParamXolm& param) const;

    // Why a touch screen's network write did not reach it, in plain words;
    // the colour touch screen's dialog says the same.
    static QString lostReason();
    static QString sendFailureReason(const MyTreatComPc& taskManager, MyTreatComPc::ComError error);
    // A reply of the screen the step cannot take: its refusal, or an unreadable answer.
    static QString replyFailureReason(const MyFrameDec& frame);
    // The box that tells a failed write.
    static QString applyFailedText(const QString& screen, const QString& reason);

    // Data of the set-IP request: 3, type ETH_IP4_OLD, IPv4 most significant byte first.
    static QByteArray setIpData(const QHostAddress& address);
    static QByteArray setDhcpData(bool useDhcp);

public slots:
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);

signals:
    void osVersionRead(QVersionNumber version);
    void cableStateRead(bool connected);
    void ipAddressRead(QString address);
    void dhcpStateRead(bool useDhcp);
    // A read that followed an agreed apply ended well: compare again.
    void checkRequested();
    void sequenceEnded(MyTreatComPc::returnOfTaskStatus status);
    // An apply ended before the screen took its settings; reason names why.
    void applyFailed(const QString& reason);

private:
    void queueTask(MyTreatComPc::returnOfTaskStatus status);
    void queueEnd(MyTreatComPc::returnOfTaskStatus status);
    void bind();
    void release();
    void send(MyFrameDecEnum::HDR_Command command, const QByteArray& data, MyTreatComPc::retryParams params);
    static MyTreatComPc::retryParams expecting(MyFrameDecEnum::HDR_Command reply, quint8 firstByte = 0);
    // False when the frame does not fit the step.
    bool treatStepReply(const MyFrameDec& frame);

    QXolm02Module* m_module = nullptr;
    MyTreatComPc* m_taskManager = nullptr;
    int m_step = StepIdle;
    QNetworkAddressEntry m_deviceIpEntry;
    bool m_deviceUseDhcp = false;
    bool m_deviceStateRead = false;
    bool m_applyRequested = false;
    bool m_bound = false;
    bool m_active = false;
    bool m_applyQueued = false;
    // The running sequence writes the settings; what stopped it, when it failed.
    bool m_applying = false;
    QString m_failReason;
    bool m_applyDhcp = false;
    QHostAddress m_applyAddress;
};
