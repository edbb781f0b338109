#pragma once

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"

#include <QObject>
#include <QString>

// Base of the small jobs that drive one module's external flash through the
// task manager of its master: one frame at a time, each sent with its retries,
// the next step taken on its answer. A task reacts only to its own frame: the
// failure of another sender's frame and the answer to a frame that is no
// longer pending reach it too, and are ignored.
class MyBaseComTask : public QObject
{
    Q_OBJECT

public:
    MyBaseComTask(QObject* parent, MyTreatComPc& treatComPc);

    // Retry interval of every frame, in ticks of the task manager.
    static constexpr qint32 RetryInterval = 60;

signals:
    void info(QString errMsg, bool isError);
    void progress(int value, int max);
    void finished(bool success);

public slots:
    virtual void cb_com_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec const& frame) = 0;
    virtual void cb_com_newFrameReceived(MyFrameDec frame) = 0;

protected:
    // Builds the frame to moduleAddress and sends it with retries and one
    // expected reply; the frame is this task's own until the job ends.
    MyTreatComPc::ComError sendTaskFrame(quint32 moduleAddress, MyFrameDecEnum::HDR_Command command,
                                         const QByteArray& data, quint8 retries,
                                         MyFrameDecEnum::HDR_Command expected);
    // The failure is about this task's pending frame; the job then ends.
    bool takeOwnFailure(const MyFrameDec& frame);
    // The answer is to this task's pending frame, from its module.
    bool isOwnReply(const MyFrameDec& reply) const;
    // A refusal of the module (CONACK) ends the job: true, with its text in why.
    bool takeRefusal(const MyFrameDec& reply, QString& why);
    void endJob() { m_waiting = false; }
    bool isWaiting() const { return m_waiting; }
    // "Communication error : %1" as info, as an error.
    void reportComError(const QString& text);
    // The failure of this task's frame, reported as "Communication error : %1".
    void reportOwnFailure(MyTreatComPc::ComError error, const MyFrameDec& frame);
    // True for the acknowledge of this task's frame, which ends the step. A
    // refusal reports its error; other frames are ignored.
    bool takeAcknowledge(const MyFrameDec& reply);
    // After a next step's send: its error, unless the failure of its frame
    // has already been reported.
    void reportStepError(MyTreatComPc::ComError error);
    QString errorText(MyTreatComPc::ComError error) const { return m_treatComPc.getErrorText(error); }
    // "Rx reply" and the like, followed by the command's name.
    static void logReply(const char* what, const MyFrameDec& reply);
    // The 24 bits of module memory addresses hold [address, address + length).
    static bool fitsFlash(quint64 address, quint64 length) { return address + length <= 0x1000000u; }

    MyTreatComPc& m_treatComPc;

private:
    MyFrameDec m_sentFrame;
    quint32 m_moduleAddress = 0;
    bool m_waiting = false;
    // The failure of the last frame sent has been taken.
    bool m_failureTaken = false;
};
