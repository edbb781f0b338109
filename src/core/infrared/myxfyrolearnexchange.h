#pragma once

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class MyCodeIrClass;
class MyOwedAcknowledges;
class QFyroModule;

// Learning a remote-control key through the infrared emitter: a presence
// check, the start command, then the recorded signal in one or more packets
// of 16-bit words. The learn step runs 0 to 3 while a learn is under way
// and is 4 when idle; the dialog shows codeTextChanged in its code box.
class MyXfyroLearnExchange : public QObject
{
    Q_OBJECT

public:
    enum LearnStep : int {
        LearnSubscribe = 0,
        LearnHelloSent = 1,
        LearnStartSent = 2,
        LearnWaitingKey = 3,
        LearnIdle = 4,
    };

    // First data bytes of COPARAMIRCODE.
    static constexpr quint8 IrStartLearning = 0x01;
    static constexpr quint8 IrLearntData = 0x02;
    static constexpr int PacketHeaderSize = 4;
    static constexpr qint32 RetryInterval = 20;
    static constexpr quint8 RetryCount = 3;
    // The most a learnt code may hold: what a stored code keeps.
    static constexpr int MaxLearntBytes = 512;

    MyXfyroLearnExchange(QFyroModule* module, MyTreatComPc* taskManager, QObject* parent = nullptr);
    ~MyXfyroLearnExchange() override;

    // A new learn, restarting any running one; false, with nothing sent,
    // when the master is not connected.
    bool start();

    int getLearnStep() const { return m_learnStep; }
    bool isLearnMode() const { return m_learnMode; }
    void setLearnMode(bool on) { m_learnMode = on; }
    bool isCodeReceived() const { return m_codeReceived; }
    void setCodeReceived(bool on) { m_codeReceived = on; }
    const QByteArray& getLearntData() const { return m_learntData; }
    quint8 getLastPacketNumber() const { return m_lastPacketNumber; }
    bool isSubscribed() const { return m_subscribed; }

    // The learnt words as the code box shows them: each word divided by 1.25,
    // truncated, zero-padded to 5 digits and followed by a space.
    static QString learntCodeText(const QByteArray& bytes);
    // A stored code's words as they are, in the same layout.
    static QString storedCodeText(const MyCodeIrClass& code);

public slots:
    void cb_learnCodeManager(MyTreatComPc::returnOfTaskStatus status);
    void endOfLearnCodeManager();
    void cb_formXfyroTreatFrame(MyFrameDec myFrame);
    void cb_formXfyroTimeout(MyFrameDec myFrame);
    void cb_connectionChanged(bool connected);
    void cb_sessionIdentityChanged(MyTreatComPc::SessionIdentity identity);

signals:
    void codeTextChanged(QString text);

private:
    void send(MyFrameDecEnum::HDR_Command command, const QByteArray& data, MyFrameDecEnum::HDR_Command reply);
    void treatPacket(const QByteArray& data);
    void sendStart();
    // Ends a running learn, the code box telling why.
    void fail(const QString& text);
    QString moduleName() const;

    QFyroModule* m_module = nullptr;
    MyTreatComPc* m_taskManager = nullptr;
    int m_learnStep = LearnIdle;
    bool m_learnMode = false;
    bool m_codeReceived = false;
    QByteArray m_learntData;
    quint8 m_lastPacketNumber = 0;
    bool m_subscribed = false;
    // What the presence check still owes before the start may leave.
    MyOwedAcknowledges* m_helloAcks = nullptr;
};
