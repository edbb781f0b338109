#pragma once

#include "core/com/mytreatcompc.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

class MyBvokIo;
class MyFrameDec;
class MyOwedAcknowledges;
class MyVedalo01Module;

// The exchanges of the lamp driver dialog, through the driver's LED-driver
// module: the module's hello, then by mode the driver's light-on counter
// (read, or reset and read) or the driver's own hello with its version.
class MyBvokIoExchange : public QObject
{
    Q_OBJECT

public:
    enum TaskIndex { TaskModuleHello = 0, TaskReadCounter = 1, TaskResetCounter = 2, TaskDriverHello = 3,
                     TaskIdle = 4 };
    enum Mode { ModeReadCounter = 0, ModeResetCounter = 1, ModeReadVersion = 2, ModeNone = 3 };

    MyBvokIoExchange(MyTreatComPc* taskManager, MyBvokIo* driver, MyVedalo01Module* module,
                     QObject* parent = nullptr);
    ~MyBvokIoExchange() override;

    int getTaskIndex() const { return m_taskIndex; }
    int getMode() const { return m_mode; }
    // Task index 0 in the mode; queued runs the first step after the caller returns.
    void start(Mode mode, bool queued = false);

    // "%n days hh:mm:ss" of a light-on time.
    static QString lightOnText(qint32 seconds);

public slots:
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void formEndOfTask(MyTreatComPc::returnOfTaskStatus status, QString text);

signals:
    void lightOnRead(qint32 seconds);
    void driverVersionRead(const QVersionNumber& version);
    // A sequence ended; a text not empty is for the user.
    void ended(MyTreatComPc::returnOfTaskStatus status, const QString& text);

private:
    void send(MyFrameDecEnum::HDR_Command command, const QByteArray& data, MyTreatComPc::retryParams retry,
              MyFrameDecEnum::HDR_AckMode ack);
    QByteArray driverRequest(quint8 subCommand) const;
    // Ends the running sequence with "Error: why" for the user.
    void failStep(MyTreatComPc::returnOfTaskStatus status, const QString& why);

    MyTreatComPc* m_treatComPc = nullptr;
    MyBvokIo* m_driver = nullptr;
    MyVedalo01Module* m_module = nullptr;
    int m_taskIndex = TaskIdle;
    int m_mode = ModeNone;
    // The reset leaves once the gateway's hello was acknowledged for each of
    // its sends: a late acknowledge of a resent hello would pass for the reset's.
    MyOwedAcknowledges* m_helloAcks = nullptr;
};
