/*
 * Runs a chain of questions to a master, driven by the task manager's signals. ask records the
 * awaited step in m_step before a question leaves, and the frame, time-out and session handlers
 * read m_step to decide what a signal means. The owner's verdict stands between the first answer
 * and the second question. A running exchange stops through end, which goes back to StepIdle,
 * raises m_run and tells the task manager. Code that has called out compares m_run with its own
 * copy to learn whether its run is still the current one.
 */
#include "core/com/mymasteridentification.h"

#include "core/com/myconackreason.h"
#include "core/com/mymasteridentitycheck.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/mylogrepeats.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"

#include <QDebug>
#include <QPointer>
#include <QVersionNumber>

#include <utility>

namespace mymasteridentification {

// Each step waits 5 s for its reply, once.
MyTreatComPc::retryParams waitFor(MyFrameDecEnum::HDR_Command reply)
{
    // The interval is counted in the task manager's ticks, not in milliseconds: 100 ticks make the
    // 5 s at 50 ms a tick.
    MyTreatComPc::retryParams params;
    params.retryInterval = 100;
    params.retryCount = 1;
    MyTreatComPc::expectedData expected;
    expected.command = reply;
    params.expectedReplies.append(expected);
    return params;
}

} // namespace mymasteridentification

// Being a child of the task manager, the object is deleted with it and can be found by of. The
// connections name this object as their context, so they end when it is deleted.
MyMasterIdentification::MyMasterIdentification(MyTreatComPc* taskManager, Judge judge)
    : QObject(taskManager)
    , m_taskManager(taskManager)
    , m_judge(std::move(judge))
{
    setObjectName(QStringLiteral("masterIdentification"));
    connect(taskManager, &MyTreatComPc::newFrameReceived, this, &MyMasterIdentification::onFrame);
    connect(taskManager, &MyTreatComPc::timeoutOccurs, this, &MyMasterIdentification::onTimeout);
    connect(taskManager, &MyTreatComPc::connectStateChanged, this,
            [this](bool connected, MyZvFtdi::SessionState state) { onSessionState(connected, state); });
    // This can run inside judge's call to confirmSessionIdentity. end then raises m_run, which is
    // how judge notices on return that its run is over.
    connect(taskManager, &MyTreatComPc::sessionIdentityChanged, this, [this](MyTreatComPc::SessionIdentity identity) {
        if (identity == MyTreatComPc::IdentityRefused && isRunning())
            end(QStringLiteral("the session is refused"));
    });
}

MyMasterIdentification* MyMasterIdentification::of(const MyTreatComPc* taskManager)
{
    // The empty name matches a child of any name, so the type alone decides. Grandchildren are not
    // searched.
    return taskManager ? taskManager->findChild<MyMasterIdentification*>(QString(), Qt::FindDirectChildrenOnly)
                       : nullptr;
}

void MyMasterIdentification::start()
{
    // A verdict still being given belongs to the run it was asked for.
    ++m_run;
    // The step is set before the calls into the task manager, so a signal raised inside them
    // already finds a running identification.
    m_step = StepIdentity;
    m_taskManager->beginIdentification();
    ask(MyFrameDecEnum::COASKMASTERID, MyFrameDecEnum::COANSMASTERID, StepIdentity);
}

// With no run in progress the task manager is still told that the identification has ended, while
// the step and m_run stay as they are.
void MyMasterIdentification::stop()
{
    if (isRunning())
        end(QStringLiteral("stopped"));
    else
        m_taskManager->endIdentification();
}

void MyMasterIdentification::ask(MyFrameDecEnum::HDR_Command command, MyFrameDecEnum::HDR_Command reply, Step next)
{
    // Set before sending, so that whatever the send itself sets off is read against the new step
    // and not the one just left.
    m_step = next;
    MyFrameDec sent;
    // A step that cannot leave holds no flow back.
    if (m_taskManager->sendIdentificationCmd(command, mymasteridentification::waitFor(reply), sent)
        != MyTreatComPc::ComSuccess)
        end(QStringLiteral("%1 could not be sent").arg(MyFrameDecEnum::getCommandName(command)));
}

void MyMasterIdentification::end(const QString& why)
{
    // The step and the run number change before the task manager is told, so anything that call
    // sets off finds the run already over. For example, if run 5 ends while its verdict is open,
    // m_run becomes 6 and judge, holding 5, drops the verdict.
    m_step = StepIdle;
    ++m_run;
    m_taskManager->endIdentification();
    qDebug().noquote() << "Identification ended:" << why;
}

// The step decides what a frame means, and a frame the current step does not wait for is ignored.
// A CONACK counts as the refusal of the question that is pending.
void MyMasterIdentification::onFrame(const MyFrameDec& frame)
{
    switch (m_step) {
    case StepIdle:
        return;
    case StepIdentity:
        if (frame.getCommand() == MyFrameDecEnum::COANSMASTERID) {
            // A short answer is logged but still judged: with 3 data bytes, answeredAddress gives
            // 0 and the owner hears that there was no address.
            if (frame.getConstData().size() < 4)
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymasteridentification Incomplete MasterID")
                    << "Incomplete MasterID" << int(frame.getCommand()) << frame.getConstData().toHex();
            judge(MyMasterIdentityCheck::answeredAddress(frame));
        } else if (frame.getCommand() == MyFrameDecEnum::CONACK) {
            // A refused identity question gives no address.
            judge(0);
        }
        return;
    case StepVersion:
        if (frame.getCommand() == MyFrameDecEnum::COVERSION) {
            // Only the master's own version is the master's; a module's is ignored.
            if (frame.getTXType() != MyFrameDecEnum::TXRX_MASTER)
                return;
            const QVersionNumber version = MyTreatComPc::decodePrj4Version(frame.getConstData());
            m_taskManager->setComDeviceVersion(version);
            // The version also goes to the project's module at the connected device's address.
            // Without a linked project, or a module at that address, only the task manager
            // receives it.
            if (MyObxManager* project = m_taskManager->getLinkedObx()) {
                if (QBaseModule* module = project->getModuleFromAddress(m_taskManager->getComDevice().getSerial()))
                    module->setOsVersion(version);
            }
            ask(MyFrameDecEnum::COREADABSOLADR, MyFrameDecEnum::COHELLO, StepAbsoluteAddress);
        } else if (frame.getCommand() == MyFrameDecEnum::CONACK) {
            end(QStringLiteral("the version question was refused: ") + MyConackReason::ofData(frame.getConstData()));
        }
        return;
    case StepAbsoluteAddress:
        if (frame.getCommand() == MyFrameDecEnum::COHELLO) {
            qDebug() << "ComDevice Master AbsAddr" << Qt::hex << m_taskManager->getComDevice().getSerial();
            qDebug() << "Hello TX frame AbsAddr" << Qt::hex << frame.getAddrTX();
            // No step waits for the reply to the state question, so the run ends as soon as the
            // question has been handed over.
            MyFrameDec sent;
            m_taskManager->sendIdentificationCmd(MyFrameDecEnum::COREADSTATE, MyTreatComPc::defaultRetryData(), sent);
            end(QStringLiteral("done"));
        } else if (frame.getCommand() == MyFrameDecEnum::CONACK) {
            end(QStringLiteral("the absolute address question was refused: ")
                + MyConackReason::ofData(frame.getConstData()));
        }
        return;
    }
}

// In the identity step, a time-out of some other frame is ignored and the question stays open.
void MyMasterIdentification::onTimeout(const MyFrameDec& frame)
{
    switch (m_step) {
    case StepIdle:
        return;
    case StepIdentity:
        // A master silent at the identity question is not known to be this one.
        if (frame.getCommand() == MyFrameDecEnum::COASKMASTERID)
            judge(0);
        return;
    case StepVersion:
    case StepAbsoluteAddress:
        // A later step unanswered: the exchange ends there, the master being known.
        end(QStringLiteral("%1 was not answered").arg(MyFrameDecEnum::getCommandName(frame.getCommand())));
        return;
    }
}

// A session that opens starts nothing here; one that closes ends the run whatever its step.
void MyMasterIdentification::onSessionState(bool connected, MyZvFtdi::SessionState state)
{
    Q_UNUSED(state)
    if (!connected && isRunning())
        end(QStringLiteral("the session ended"));
}

void MyMasterIdentification::judge(quint32 answered)
{
    // The owner may ask the user, and events are handled meanwhile, so this object can be stopped,
    // restarted or deleted before the verdict comes back. The copy of m_run and the guarded
    // pointer detect this, and the pointer must be tested first because the members cannot be read
    // once the object is gone.
    const quint64 run = m_run;
    QPointer<MyMasterIdentification> self(this);
    // Without a judge function the verdict is VerdictEnded, so no session is confirmed by default.
    const Verdict verdict = m_judge ? m_judge(answered) : VerdictEnded;
    // Stopped, restarted or gone while the owner asked the user.
    if (!self || m_run != run || !isRunning())
        return;
    switch (verdict) {
    case VerdictMatched:
        // A match without an address leaves nothing to confirm the session under.
        if (answered == 0) {
            end(QStringLiteral("no address"));
            return;
        }
        m_taskManager->confirmSessionIdentity(answered);
        // It also said it is another master: refused, the exchange is over.
        if (m_run != run || !isRunning())
            return;
        // The later questions go out only on a confirmed session, so any other identity left by
        // the call above ends the run.
        if (m_taskManager->getSessionIdentity() != MyTreatComPc::IdentityConfirmed) {
            end(QStringLiteral("the session is not confirmed"));
            return;
        }
        ask(MyFrameDecEnum::COASKVERSION, MyFrameDecEnum::COVERSION, StepVersion);
        return;
    case VerdictAskAgain:
        // start raises m_run and puts the identity question again, so the new answer gets a
        // verdict of its own.
        start();
        return;
    case VerdictEnded:
        end(QStringLiteral("the owner's verdict"));
        return;
    }
}
