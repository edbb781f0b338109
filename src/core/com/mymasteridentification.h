#pragma once

#include "core/com/myframedec.h"
#include "core/com/myzvftdi.h"

#include <QObject>
#include <QString>

#include <functional>

class MyTreatComPc;

// The identification of a new session, from its opening to its end: asks
// the master who it is (COASKMASTERID), has the owner judge the address it
// gives, then asks its version (COASKVERSION), its absolute address
// (COREADABSOLADR, answered by its hello) and the state of the installation
// (COREADSTATE). While it runs, no flow's frame takes the place of its own
// (MyTreatComPc::beginIdentification). It always ends: after the state
// question, at a verdict that refuses or drops the session, at a step that
// is refused, unanswered or cannot leave, at the session's refusal and at
// the session's end.
class MyMasterIdentification : public QObject
{
    Q_OBJECT

public:
    enum Verdict : int {
        // The session is the master's: it is confirmed under the address and the exchange goes on.
        VerdictMatched = 0,
        // The owner refused the session, or left it (an unsupported master, no master of the table).
        VerdictEnded = 1,
        // What the verdict was made against changed while the owner asked the user: the master is asked again.
        VerdictAskAgain = 2,
    };
    Q_ENUM(Verdict)

    enum Step : int {
        StepIdle = 0,
        StepIdentity = 1,
        StepVersion = 2,
        StepAbsoluteAddress = 3,
    };
    Q_ENUM(Step)

    // The owner's verdict on the address the master gave (0: it gave none,
    // refused the question or left it unanswered). It may ask the user; the
    // session may end or the identification be stopped meanwhile.
    using Judge = std::function<Verdict(quint32 answered)>;

    // A child of taskManager.
    MyMasterIdentification(MyTreatComPc* taskManager, Judge judge);

    // From the identity question; a running identification starts again.
    void start();
    void stop();
    bool isRunning() const { return m_step != StepIdle; }
    Step step() const { return m_step; }

    // The task manager's identification, when it has one.
    static MyMasterIdentification* of(const MyTreatComPc* taskManager);

private:
    void onFrame(const MyFrameDec& frame);
    void onTimeout(const MyFrameDec& frame);
    void onSessionState(bool connected, MyZvFtdi::SessionState state);
    void judge(quint32 answered);
    void ask(MyFrameDecEnum::HDR_Command command, MyFrameDecEnum::HDR_Command reply, Step next);
    void end(const QString& why);

    MyTreatComPc* m_taskManager = nullptr;
    Judge m_judge;
    Step m_step = StepIdle;
    // Counts runs, so that a verdict given after its run ended changes nothing.
    quint64 m_run = 0;
};
