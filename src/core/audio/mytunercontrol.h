#pragma once

#include "core/com/mytreatcompc.h"

#include <QByteArray>
#include <QObject>

#include <initializer_list>

class MyFrameDec;
class QBaseModule;

// The live side of the tuner dialog: drives the FM tuner of one amplifier
// output through the master's task manager. Four tasks (start, get-frequency,
// seek down, seek up) chain one frame per reply on one shared step; the report
// filter reads the tuner's status reports. What the dialog shows leaves by
// signals, so the class needs no widget.
class MyTunerControl : public QObject
{
    Q_OBJECT

public:
    enum TaskStep : int {
        StepStarting = 0,
        StepCheckSent = 1,          // start and get-frequency tasks
        StepSetSourceSent = 2,      // start task
        StepSetFrequencySent = 3,   // start task
        StepCheckSentSeekDown = 4,
        StepCheckSentSeekUp = 5,
        StepDone = 6,               // last command sent, or task ended
    };

    enum SoundCommand : quint8 {
        SoundSetSource = 0x11,
        SoundSetVolume = 0x14,
        SoundSeekUp = 0x16,
        SoundSeekDown = 0x17,
        SoundSetFrequency = 0x18,
    };

    static constexpr int OutputCount = 4;
    static constexpr quint8 TunerSource = 4;
    static constexpr quint8 ReportMark = 2;

    // The task manager is borrowed for the object's life; the report filter
    // stays linked to its transfertFrame until then.
    explicit MyTunerControl(MyTreatComPc* treatComPc, QObject* parent = nullptr);

    // The session the frames go through from now on: a task running through
    // the one left ends as aborted.
    void setTaskManager(MyTreatComPc* treatComPc);
    MyTreatComPc* getTaskManager() const { return m_treatComPc; }

    void setSelectedModule(const QBaseModule* module) { m_module = module; }
    const QBaseModule* getSelectedModule() const { return m_module; }
    // 0 to 3 for LS 1 to LS 4, -1 for none.
    void setSelectedHpIndex(int index);
    int getSelectedHpIndex() const { return m_selectedHp; }

    // The four attributes of each output; an index out of 0 to 3 reads the
    // defaults and writes nothing.
    bool getHpSoundOn(int index) const;
    void setHpSoundOn(int index, bool on);
    quint8 getHpVolume(int index) const;
    void setHpVolume(int index, quint8 volume);
    quint8 getHpSensitivity(int index) const;
    void setHpSensitivity(int index, quint8 sensitivity);
    double getHpFrequency(int index) const;
    void setHpFrequency(int index, double frequency);

    int getTaskStep() const { return m_taskStep; }
    void setTaskStep(int step) { m_taskStep = step; }
    // Sent once by the next set-frequency step when above 1 MHz.
    double getPendingStationFrequency() const { return m_pendingStationFrequency; }
    void setPendingStationFrequency(double frequency) { m_pendingStationFrequency = frequency; }

    // Whole MHz in bits 0 to 7, the fraction in 1/10000 MHz, rounded up to a
    // tenth of a MHz, in bits 16 to 31.
    static quint32 formatFrequency(double frequency);
    static double formatFrequency(uchar wholeMHz, uchar fractionLow, uchar fractionHigh);
    // A tuner report from the tuner: COSOUND, byte 2 the report mark and byte 4 the tuner.
    static bool decodeFrameSetSource(const MyFrameDec& frame);

    // What every end does: the step is done and, for TaskOk, the output's
    // sound flag follows its volume.
    void endOfTask(MyTreatComPc::returnOfTaskStatus status);
    void endOfTaskStart(MyTreatComPc::returnOfTaskStatus status);
    void endOfTaskGetFrequency(MyTreatComPc::returnOfTaskStatus status);
    void endOfTaskPrev(MyTreatComPc::returnOfTaskStatus status);
    void endOfTaskNext(MyTreatComPc::returnOfTaskStatus status);

    bool handleSubTaskBegin();
    bool handleSubTaskSetSource();
    bool handleSubTaskSetFrequency();
    bool handleSubTaskSetVolume();
    bool handleSubTaskPrev();
    bool handleSubTaskNext();
    // True, after ending the task with status, for anything but TaskOk and TaskWip.
    bool handleMyTreatComPcError(MyTreatComPc::returnOfTaskStatus status);

public slots:
    void xsonaTaskManagerStart(MyTreatComPc::returnOfTaskStatus status);
    void xsonaTaskManagerGetFrequency(MyTreatComPc::returnOfTaskStatus status);
    void xsonaTaskManagerPrev(MyTreatComPc::returnOfTaskStatus status);
    void xsonaTaskManagerNext(MyTreatComPc::returnOfTaskStatus status);
    void xsonaTreatFrameStart(MyFrameDec frame);
    void xsonaTreatFrameGetFrequency(MyFrameDec frame);
    void xsonaTreatFramePrev(MyFrameDec frame);
    void xsonaTreatFrameNext(MyFrameDec frame);
    void xsonaDecodeFrequency(MyFrameDec frame);

signals:
    // The selected output's sound flag: the play button and the seek buttons follow it.
    void soundStateChanged(bool on);
    // The volume a get-frequency reply reported for the selected output.
    void volumeReported(int volume);
    // The frequency a tuner report gave.
    void frequencyReported(double frequency);
    // A task ended through one of its end functions.
    void taskEnded(MyTreatComPc::returnOfTaskStatus status);
    // A running task ended on a failure (connection lost, refused, no answer), named in reason.
    void failed(const QString& reason);

private:
    using TaskSlot = void (MyTunerControl::*)(MyTreatComPc::returnOfTaskStatus);
    using FrameSlot = void (MyTunerControl::*)(MyFrameDec);

    struct HpAttributes
    {
        bool soundOn = false;
        quint8 volume = 0;
        quint8 sensitivity = 0;
        double frequency = 0.0;
    };

    bool isHpIndex(int index) const { return index >= 0 && index < OutputCount; }
    void linkSession();
    const HpAttributes* selectedHp() const;
    HpAttributes* selectedHp();
    void linkTask(TaskSlot taskSlot, FrameSlot frameSlot);
    void unlinkTask(TaskSlot taskSlot, FrameSlot frameSlot);
    void endTask(TaskSlot taskSlot, FrameSlot frameSlot, MyTreatComPc::returnOfTaskStatus status);
    // The checks every task manager slot makes first; false when the task ended.
    bool taskMayGoOn(TaskSlot taskSlot, FrameSlot frameSlot, MyTreatComPc::returnOfTaskStatus status);
    struct TaskStepAction
    {
        int step;
        bool (MyTunerControl::*send)();
        int next;
    };
    // One turn of a task: the first checks, then the frame of the step and the
    // step after it; at StepDone the task ends well.
    void runTask(TaskSlot taskSlot, FrameSlot frameSlot, MyTreatComPc::returnOfTaskStatus status,
                 std::initializer_list<TaskStepAction> actions);
    void treatSeekFrame(TaskSlot taskSlot, FrameSlot frameSlot, int checkStep);
    bool sendSound(SoundCommand command, const QByteArray& values);
    bool sendToModule(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                      MyFrameDecEnum::HDR_Command awaited);
    void logStepNotHandled() const;
    // A frame the selected module did not send is no step of its task.
    bool isFromModule(const MyFrameDec& frame) const;
    // A refusal from the module ends the running task: true when frame was one.
    bool takeRefusal(const MyFrameDec& frame);
    void onSendError(MyTreatComPc::ComError error, const MyFrameDec& frame);
    // Ends the running task in error and tells why.
    void failTask(const QString& why);

    MyTreatComPc* m_treatComPc;
    const QBaseModule* m_module = nullptr;
    int m_selectedHp = -1;
    HpAttributes m_hp[OutputCount];
    int m_taskStep = StepDone;
    double m_pendingStationFrequency = 0.0;
    // The running task's slots; null between tasks.
    TaskSlot m_taskSlot = nullptr;
    FrameSlot m_frameSlot = nullptr;
};
