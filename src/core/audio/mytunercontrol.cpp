/*
 * Drives the tuner of an amplifier module through tasks, chains of commands in which the reply to
 * one triggers the next. A task slot gives runTask its table of steps; runTask finds the entry for
 * m_taskStep, sends its command and moves the step on. The matching frame slot filters the
 * replies, then calls the task slot again or ends the task. The tasks share m_taskStep, while
 * m_taskSlot and m_frameSlot remember the running one so that failTask can end it. Frequency
 * reports take their own path, through xsonaDecodeFrequency, for as long as the session is linked.
 */
#include "core/audio/mytunercontrol.h"

#include "core/com/myframedec.h"
#include "core/foundation/mylogrepeats.h"
#include "core/modules/qbasemodule.h"

#include <QRandomGenerator>
#include <QtDebug>

#include <cmath>

namespace MyTunerControlFrames {

// The bytes a step reads: the source, the volume, the frequency.
constexpr int SourceByte = 4;
constexpr int VolumeByte = 5;
// The first of three bytes: whole MHz, then the low and the high byte of the fraction.
constexpr int FrequencyByte = 6;

// bytesRead is the frame length the caller needs, 5 for the source and 9 for the frequency. The
// size test comes before the mark at byte 2 is read, so a short frame is turned down without being
// indexed.
bool isTunerReport(const MyFrameDec& frame, int bytesRead)
{
    const QByteArray& data = frame.getConstData();
    // A shorter frame would make the step read past its data: it does not match.
    return frame.getCommand() == MyFrameDecEnum::COSOUND && data.size() >= bytesRead
        && quint8(data.at(2)) == MyTunerControl::ReportMark;
}

} // namespace MyTunerControlFrames

MyTunerControl::MyTunerControl(MyTreatComPc* treatComPc, QObject* parent)
    : QObject(parent)
    , m_treatComPc(treatComPc)
{
    linkSession();
}

void MyTunerControl::linkSession()
{
    if (!m_treatComPc)
        return;
    connect(m_treatComPc, &MyTreatComPc::transfertFrame, this, &MyTunerControl::xsonaDecodeFrequency);
    connect(m_treatComPc, &MyTreatComPc::errorSendFrame, this, &MyTunerControl::onSendError);
    // With this as context, the lambda is also cut by the disconnect in setTaskManager.
    connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this, [this](bool connected) {
        if (connected)
            return;
        // Told by the running task's window: the main window does not tell it again.
        if (m_taskSlot)
            m_treatComPc->noteSessionFailureTold();
        // Comes after the note above because it clears m_taskSlot. Without a running task it does
        // nothing.
        failTask(tr("the connection to the master was lost"));
    });
}

void MyTunerControl::setTaskManager(MyTreatComPc* treatComPc)
{
    // Linking the same session again would double these connections, and each frame would be
    // treated twice.
    if (treatComPc == m_treatComPc)
        return;
    // The running task ends while m_treatComPc is still the old session, since that is where its
    // slots are connected.
    if (m_taskSlot)
        endTask(m_taskSlot, m_frameSlot, MyTreatComPc::TaskAborted);
    if (m_treatComPc)
        disconnect(m_treatComPc, nullptr, this, nullptr);
    m_treatComPc = treatComPc;
    linkSession();
}

void MyTunerControl::setSelectedHpIndex(int index)
{
    // -1 means no output: selectedHp then gives null and sendSound refuses to send.
    m_selectedHp = isHpIndex(index) ? index : -1;
}

bool MyTunerControl::getHpSoundOn(int index) const
{
    // The accessors by index share one rule: out of range, a getter gives off or zero and a setter
    // does nothing.
    return isHpIndex(index) && m_hp[index].soundOn;
}

void MyTunerControl::setHpSoundOn(int index, bool on)
{
    if (isHpIndex(index))
        m_hp[index].soundOn = on;
}

quint8 MyTunerControl::getHpVolume(int index) const
{
    return isHpIndex(index) ? m_hp[index].volume : 0;
}

void MyTunerControl::setHpVolume(int index, quint8 volume)
{
    if (isHpIndex(index))
        m_hp[index].volume = volume;
}

quint8 MyTunerControl::getHpSensitivity(int index) const
{
    return isHpIndex(index) ? m_hp[index].sensitivity : 0;
}

void MyTunerControl::setHpSensitivity(int index, quint8 sensitivity)
{
    if (isHpIndex(index))
        m_hp[index].sensitivity = sensitivity;
}

double MyTunerControl::getHpFrequency(int index) const
{
    return isHpIndex(index) ? m_hp[index].frequency : 0.0;
}

void MyTunerControl::setHpFrequency(int index, double frequency)
{
    if (isHpIndex(index))
        m_hp[index].frequency = frequency;
}

const MyTunerControl::HpAttributes* MyTunerControl::selectedHp() const
{
    return isHpIndex(m_selectedHp) ? &m_hp[m_selectedHp] : nullptr;
}

MyTunerControl::HpAttributes* MyTunerControl::selectedHp()
{
    return isHpIndex(m_selectedHp) ? &m_hp[m_selectedHp] : nullptr;
}

// Codes a frequency for the wire: whole MHz in bits 0 to 7, the fraction in 1/10000 MHz in bits 16
// to 31, rounded up to a full tenth. 98.25 gives 2500 units, (2500 + 999) / 1000 = 3 tenths, so 98
// and 3000.
quint32 MyTunerControl::formatFrequency(double frequency)
{
    const double whole = std::floor(frequency);
    const quint32 wholeMHz = quint32(qint64(whole)) & 0xFF;
    // Whole 1/10000 MHz first, so that 101.7 (held as 101.69999...) counts 7000.
    const qint64 units = qRound64((frequency - whole) * 10000.0);
    // Integer division after adding 999 rounds up, and an exact tenth stays: 7000 gives 7. 98.95
    // gives 10 tenths, sent as 98 and 10000, which the decoder reads as 99.0.
    const qint64 tenths = (units + 999) / 1000;
    const quint32 fraction = quint32(tenths * 1000) & 0xFFFF;
    return wholeMHz | (fraction << 16);
}

double MyTunerControl::formatFrequency(uchar wholeMHz, uchar fractionLow, uchar fractionHigh)
{
    // The reverse of the coding above: 101, 0x58 and 0x1B give 0x1B58 = 7000, hence 101.7.
    return wholeMHz + (fractionHigh * 256 + fractionLow) * 0.0001;
}

bool MyTunerControl::decodeFrameSetSource(const MyFrameDec& frame)
{
    return MyTunerControlFrames::isTunerReport(frame, MyTunerControlFrames::SourceByte + 1)
        && quint8(frame.getConstData().at(MyTunerControlFrames::SourceByte)) == TunerSource;
}

void MyTunerControl::endOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    // Whatever the outcome, the step is left at StepDone. A task slot called in that state sends
    // nothing and ends as done, so a new run has to begin at StepStarting.
    m_taskStep = StepDone;
    // A failed or aborted task leaves the output's sound state as it was.
    if (status != MyTreatComPc::TaskOk)
        return;
    HpAttributes* hp = selectedHp();
    // The dialog keeps the output's volume equal to its volume slider.
    const bool on = hp && hp->volume > 0;
    if (hp)
        hp->soundOn = on;
    emit soundStateChanged(on);
}

void MyTunerControl::endTask(TaskSlot taskSlot, FrameSlot frameSlot, MyTreatComPc::returnOfTaskStatus status)
{
    // The links go first, so that code reacting to taskEnded can start another task without having
    // it unlinked here.
    unlinkTask(taskSlot, frameSlot);
    endOfTask(status);
    emit taskEnded(status);
}

void MyTunerControl::endOfTaskStart(MyTreatComPc::returnOfTaskStatus status)
{
    endTask(&MyTunerControl::xsonaTaskManagerStart, &MyTunerControl::xsonaTreatFrameStart, status);
}

void MyTunerControl::endOfTaskGetFrequency(MyTreatComPc::returnOfTaskStatus status)
{
    endTask(&MyTunerControl::xsonaTaskManagerGetFrequency, &MyTunerControl::xsonaTreatFrameGetFrequency, status);
}

void MyTunerControl::endOfTaskPrev(MyTreatComPc::returnOfTaskStatus status)
{
    endTask(&MyTunerControl::xsonaTaskManagerPrev, &MyTunerControl::xsonaTreatFramePrev, status);
}

void MyTunerControl::endOfTaskNext(MyTreatComPc::returnOfTaskStatus status)
{
    endTask(&MyTunerControl::xsonaTaskManagerNext, &MyTunerControl::xsonaTreatFrameNext, status);
}

void MyTunerControl::linkTask(TaskSlot taskSlot, FrameSlot frameSlot)
{
    // Recorded so that a lost session, a send error or a refusal can end the task without knowing
    // which one it is.
    m_taskSlot = taskSlot;
    m_frameSlot = frameSlot;
    // Unique links: a task started again while it runs still acts once per reply.
    connect(m_treatComPc, &MyTreatComPc::endofSubTask, this, taskSlot, Qt::UniqueConnection);
    connect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, frameSlot, Qt::UniqueConnection);
}

void MyTunerControl::unlinkTask(TaskSlot taskSlot, FrameSlot frameSlot)
{
    // Ending a task that is not the recorded one must not make the class forget the one that runs.
    if (m_taskSlot == taskSlot) {
        m_taskSlot = nullptr;
        m_frameSlot = nullptr;
    }
    if (!m_treatComPc)
        return;
    disconnect(m_treatComPc, &MyTreatComPc::endofSubTask, this, taskSlot);
    disconnect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, frameSlot);
}

bool MyTunerControl::isFromModule(const MyFrameDec& frame) const
{
    // Without a module no frame matches, and the frame slots ignore what they receive.
    if (!m_module)
        return false;
    switch (frame.getAddressFormat()) {
    case MyFrameDecEnum::ADR_ABSOLUTE:
        return frame.getAddrTXAbsolue() == m_module->getAbsoluteAdr();
    case MyFrameDecEnum::ADR_LOCAL:
        return frame.getAddrTXLocale() == m_module->getLocalAdr();
    default:
        // Frames in other address formats are let through here, whereas xsonaDecodeFrequency drops
        // them.
        return true;
    }
}

bool MyTunerControl::takeRefusal(const MyFrameDec& frame)
{
    // Returns true for a refusal, which tells the frame slot to stop: the task has already been
    // ended and the failure reported.
    if (frame.getCommand() != MyFrameDecEnum::CONACK)
        return false;
    const QByteArray& data = frame.getConstData();
    failTask(tr("the amplifier refused the command (CONACK %1)").arg(data.isEmpty() ? 0 : quint8(data.at(0))));
    return true;
}

void MyTunerControl::onSendError(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    // An error counts only while a task runs and when the frame that failed was addressed to the
    // selected module.
    if (!m_taskSlot || !m_module || frame.getAddrRXAbsolue() != m_module->getAbsoluteAdr())
        return;
    // A lost session takes precedence over the error code, as it is the cause the user needs. The
    // connectStateChanged handler may report it too; whichever comes second finds no task.
    if (!m_treatComPc->isConnected()) {
        m_treatComPc->noteSessionFailureTold();
        failTask(tr("the connection to the master was lost"));
    } else if (error == MyTreatComPc::ComTaskNoAnswer)
        failTask(tr("the amplifier did not answer"));
    else
        failTask(m_treatComPc->getErrorText(error));
}

void MyTunerControl::failTask(const QString& why)
{
    if (!m_taskSlot)
        return;
    // The slots are passed by value, so endTask can clear the members and still disconnect the
    // right ones. With the task ended before failed is emitted, a second failure stops at the test
    // above.
    endTask(m_taskSlot, m_frameSlot, MyTreatComPc::TaskError);
    emit failed(tr("%1: %2.").arg(m_module ? m_module->getRefName() : QString(), why));
}

bool MyTunerControl::sendToModule(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                                  MyFrameDecEnum::HDR_Command awaited)
{
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    // The reply type differs by command, and the session is told which one to wait for.
    params.expectedReplies = {{awaited, 0, 0}};
    MyFrameDec frame;
    if (m_treatComPc && m_module
        && m_treatComPc->SendCmdToModule(command, m_module, data, params, frame, MyFrameDecEnum::ACK_REQUESTED)
            == MyTreatComPc::ComSuccess)
        return true;
    // Sets the step to done but emits no taskEnded; runTask does that when it sees false, so the
    // end is told once.
    endOfTask(MyTreatComPc::TaskError);
    return false;
}

bool MyTunerControl::sendSound(SoundCommand command, const QByteArray& values)
{
    // Without a selected output there is no output byte to send.
    if (!selectedHp()) {
        endOfTask(MyTreatComPc::TaskError);
        return false;
    }
    QByteArray data;
    // The data starts with a random byte, then the output index and the command, followed by the
    // command's own values.
    data.append(char(QRandomGenerator::system()->generate() & 0xFF));
    data.append(char(m_selectedHp));
    data.append(char(command));
    data.append(values);
    // A seek is answered by a COACKN, the other sound commands by a COSOUND report.
    const MyFrameDecEnum::HDR_Command awaited =
        (command == SoundSeekUp || command == SoundSeekDown) ? MyFrameDecEnum::COACKN : MyFrameDecEnum::COSOUND;
    return sendToModule(MyFrameDecEnum::COSOUND, data, awaited);
}

bool MyTunerControl::handleSubTaskBegin()
{
    return sendToModule(MyFrameDecEnum::COREADLOCALADR, QByteArray(), MyFrameDecEnum::COHELLO);
}

bool MyTunerControl::handleSubTaskSetSource()
{
    return sendSound(SoundSetSource, QByteArray(1, char(TunerSource)));
}

bool MyTunerControl::handleSubTaskSetFrequency()
{
    double frequency = 0.0;
    // A pending station goes before the output's own frequency and is used for one send; later
    // runs fall back to the output's value.
    if (m_pendingStationFrequency > 1.0) {
        frequency = m_pendingStationFrequency;
        m_pendingStationFrequency = 0.0;
    } else if (const HpAttributes* hp = selectedHp()) {
        frequency = hp->frequency;
    }
    const quint32 coded = formatFrequency(frequency);
    QByteArray values;
    // Whole MHz, fraction low, fraction high, the order in which reports are read: 101.7 goes out
    // as 0x65, 0x58, 0x1B.
    values.append(char(coded & 0xFF)).append(char((coded >> 16) & 0xFF)).append(char((coded >> 24) & 0xFF));
    return sendSound(SoundSetFrequency, values);
}

bool MyTunerControl::handleSubTaskSetVolume()
{
    const HpAttributes* hp = selectedHp();
    // The volume is followed by two zero bytes.
    QByteArray values(3, '\0');
    values[0] = char(hp ? hp->volume : 0);
    return sendSound(SoundSetVolume, values);
}

bool MyTunerControl::handleSubTaskPrev()
{
    const HpAttributes* hp = selectedHp();
    return sendSound(SoundSeekDown, QByteArray(1, char(hp ? hp->sensitivity : 0)));
}

bool MyTunerControl::handleSubTaskNext()
{
    const HpAttributes* hp = selectedHp();
    return sendSound(SoundSeekUp, QByteArray(1, char(hp ? hp->sensitivity : 0)));
}

bool MyTunerControl::handleMyTreatComPcError(MyTreatComPc::returnOfTaskStatus status)
{
    // These two let the task go on; any other status stops it.
    if (status == MyTreatComPc::TaskOk || status == MyTreatComPc::TaskWip)
        return false;
    endOfTask(status);
    if (status == MyTreatComPc::TaskTimeout)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytunercontrol Communication error. No reply").noquote()
            << "Communication error. No reply from Master.";
    return true;
}

void MyTunerControl::logStepNotHandled() const
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytunercontrol SubTask index not handled").nospace().noquote()
        << "SubTask index not handled " << m_taskStep;
}

bool MyTunerControl::taskMayGoOn(TaskSlot taskSlot, FrameSlot frameSlot, MyTreatComPc::returnOfTaskStatus status)
{
    if (!m_treatComPc || !m_treatComPc->isConnected()) {
        // A task started on a master that cannot be reached is told, not taken for done.
        const bool starting = m_taskStep == StepStarting && status == MyTreatComPc::TaskWip && !m_taskSlot;
        endTask(taskSlot, frameSlot, MyTreatComPc::TaskAborted);
        if (starting)
            emit failed(tr("%1: %2.").arg(m_module ? m_module->getRefName() : QString(),
                                          tr("its master is not connected")));
        return false;
    }
    if (handleMyTreatComPcError(status)) {
        // The task ends as TaskError whatever the status was, so a timeout reaches taskEnded as an
        // error too.
        endTask(taskSlot, frameSlot, MyTreatComPc::TaskError);
        return false;
    }
    return true;
}

void MyTunerControl::runTask(TaskSlot taskSlot, FrameSlot frameSlot, MyTreatComPc::returnOfTaskStatus status,
                             std::initializer_list<TaskStepAction> actions)
{
    if (!taskMayGoOn(taskSlot, frameSlot, status))
        return;
    // StepDone means that the last command has been sent. A call in this state closes the task
    // with success.
    if (m_taskStep == StepDone) {
        endTask(taskSlot, frameSlot, MyTreatComPc::TaskOk);
        return;
    }
    for (const TaskStepAction& action : actions) {
        // The table is searched by step, so its order does not matter. A step that belongs to
        // another task matches nothing and falls to the error below.
        if (action.step != m_taskStep)
            continue;
        // Linked before the first command goes out, so that its reply finds the frame slot
        // connected.
        if (m_taskStep == StepStarting)
            linkTask(taskSlot, frameSlot);
        // The step moves on only once the command was sent; a failed send ends the task at once.
        if ((this->*action.send)())
            m_taskStep = action.next;
        else
            endTask(taskSlot, frameSlot, MyTreatComPc::TaskError);
        return;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytunercontrol Unknown task step").noquote() << "Unknown task step";
    endTask(taskSlot, frameSlot, MyTreatComPc::TaskError);
}

void MyTunerControl::xsonaTaskManagerStart(MyTreatComPc::returnOfTaskStatus status)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytunercontrol TM start >").nospace().noquote() << "TM start > " << m_taskStep;
    // Each entry names the current step, the command to send and the step that waits for its
    // reply. The module is checked first, then come source, frequency and volume, each after the
    // reply to the one before.
    runTask(&MyTunerControl::xsonaTaskManagerStart, &MyTunerControl::xsonaTreatFrameStart, status,
            {{StepStarting, &MyTunerControl::handleSubTaskBegin, StepCheckSent},
             {StepCheckSent, &MyTunerControl::handleSubTaskSetSource, StepSetSourceSent},
             {StepSetSourceSent, &MyTunerControl::handleSubTaskSetFrequency, StepSetFrequencySent},
             {StepSetFrequencySent, &MyTunerControl::handleSubTaskSetVolume, StepDone}});
}

void MyTunerControl::xsonaTreatFrameStart(MyFrameDec frame)
{
    // The sender is checked first, so that another module's refusal does not end this task.
    if (!isFromModule(frame) || takeRefusal(frame))
        return;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytunercontrol TF start >").nospace().noquote() << "TF start > " << m_taskStep;
    switch (m_taskStep) {
    // For these two steps, a reply from the module is enough to go on; its content is not read.
    case StepCheckSent:
    case StepSetFrequencySent:
        xsonaTaskManagerStart(MyTreatComPc::TaskWip);
        break;
    // The report has to name the tuner as the source before a frequency is sent.
    case StepSetSourceSent:
        if (decodeFrameSetSource(frame))
            xsonaTaskManagerStart(MyTreatComPc::TaskWip);
        else
            failTask(tr("the amplifier's answer could not be read"));
        break;
    // The reply to the volume command, the last one.
    case StepDone:
        endOfTaskStart(MyTreatComPc::TaskOk);
        break;
    default:
        logStepNotHandled();
        break;
    }
}

void MyTunerControl::xsonaTaskManagerGetFrequency(MyTreatComPc::returnOfTaskStatus status)
{
    // Asks for no frequency as such: selecting the source brings a report, from which the frame
    // slot takes the volume, while xsonaDecodeFrequency takes the frequency if the report is long
    // enough.
    runTask(&MyTunerControl::xsonaTaskManagerGetFrequency, &MyTunerControl::xsonaTreatFrameGetFrequency, status,
            {{StepStarting, &MyTunerControl::handleSubTaskBegin, StepCheckSent},
             {StepCheckSent, &MyTunerControl::handleSubTaskSetSource, StepDone}});
}

void MyTunerControl::xsonaTreatFrameGetFrequency(MyFrameDec frame)
{
    if (!isFromModule(frame) || takeRefusal(frame))
        return;
    switch (m_taskStep) {
    case StepCheckSent:
        xsonaTaskManagerGetFrequency(MyTreatComPc::TaskWip);
        break;
    case StepDone: {
        if (!decodeFrameSetSource(frame)) {
            failTask(tr("the amplifier's answer could not be read"));
            break;
        }
        const QByteArray& data = frame.getConstData();
        // decodeFrameSetSource vouches for five bytes only, so the sixth is checked here. Read as
        // signed, a byte above 127 turns negative: 200 becomes -56 and is not taken as a volume.
        const qint8 volume =
            data.size() > MyTunerControlFrames::VolumeByte ? qint8(data.at(MyTunerControlFrames::VolumeByte)) : 0;
        if (volume > 0) {
            if (HpAttributes* hp = selectedHp()) {
                // Stored before the task ends, because endOfTask derives the sound state from this
                // volume.
                hp->volume = quint8(volume);
                hp->soundOn = true;
            }
            emit soundStateChanged(true);
            emit volumeReported(volume);
        }
        endOfTaskGetFrequency(MyTreatComPc::TaskOk);
        break;
    }
    default:
        logStepNotHandled();
        break;
    }
}

void MyTunerControl::treatSeekFrame(TaskSlot taskSlot, FrameSlot frameSlot, int checkStep)
{
    // The reply to the module check sends the seek; the reply to the seek, which finds StepDone,
    // ends the task. Both directions share this and differ in their slots and check step.
    if (m_taskStep == checkStep)
        (this->*taskSlot)(MyTreatComPc::TaskWip);
    else if (m_taskStep == StepDone)
        endTask(taskSlot, frameSlot, MyTreatComPc::TaskOk);
    else
        logStepNotHandled();
}

void MyTunerControl::xsonaTaskManagerPrev(MyTreatComPc::returnOfTaskStatus status)
{
    // The seek has check steps of its own for each direction, so a reply cannot carry on a task of
    // the other direction.
    runTask(&MyTunerControl::xsonaTaskManagerPrev, &MyTunerControl::xsonaTreatFramePrev, status,
            {{StepStarting, &MyTunerControl::handleSubTaskBegin, StepCheckSentSeekDown},
             {StepCheckSentSeekDown, &MyTunerControl::handleSubTaskPrev, StepDone}});
}

void MyTunerControl::xsonaTaskManagerNext(MyTreatComPc::returnOfTaskStatus status)
{
    runTask(&MyTunerControl::xsonaTaskManagerNext, &MyTunerControl::xsonaTreatFrameNext, status,
            {{StepStarting, &MyTunerControl::handleSubTaskBegin, StepCheckSentSeekUp},
             {StepCheckSentSeekUp, &MyTunerControl::handleSubTaskNext, StepDone}});
}

void MyTunerControl::xsonaTreatFramePrev(MyFrameDec frame)
{
    if (!isFromModule(frame) || takeRefusal(frame))
        return;
    treatSeekFrame(&MyTunerControl::xsonaTaskManagerPrev, &MyTunerControl::xsonaTreatFramePrev,
                   StepCheckSentSeekDown);
}

void MyTunerControl::xsonaTreatFrameNext(MyFrameDec frame)
{
    if (!isFromModule(frame) || takeRefusal(frame))
        return;
    treatSeekFrame(&MyTunerControl::xsonaTaskManagerNext, &MyTunerControl::xsonaTreatFrameNext, StepCheckSentSeekUp);
}

// Connected to the session rather than to a task, so it also follows the frequency when no task
// runs, for instance while the tuner seeks after the command was acknowledged.
void MyTunerControl::xsonaDecodeFrequency(MyFrameDec frame)
{
    if (!m_module)
        return;
    switch (frame.getAddressFormat()) {
    case MyFrameDecEnum::ADR_ABSOLUTE:
        if (frame.getAddrTXAbsolue() != m_module->getAbsoluteAdr())
            return;
        break;
    case MyFrameDecEnum::ADR_LOCAL:
        // Only the selected module's reports: another amplifier's must not
        // change the frequency shown.
        if (frame.getAddrTXLocale() != m_module->getLocalAdr())
            return;
        break;
    default:
        // Without an absolute or local address the sender cannot be matched with the module.
        return;
    }
    // The last byte read is at index 8, so nine bytes are needed.
    if (!MyTunerControlFrames::isTunerReport(frame, MyTunerControlFrames::FrequencyByte + 3))
        return;
    const QByteArray& data = frame.getConstData();
    const double frequency =
        formatFrequency(uchar(data.at(MyTunerControlFrames::FrequencyByte)),
                        uchar(data.at(MyTunerControlFrames::FrequencyByte + 1)),
                        uchar(data.at(MyTunerControlFrames::FrequencyByte + 2)));
    // The value is kept for the selected output, where handleSubTaskSetFrequency finds it at the
    // next start. The signal goes out even when no output is selected.
    if (HpAttributes* hp = selectedHp())
        hp->frequency = frequency;
    emit frequencyReported(frequency);
}
