/*
 * Steps an energy meter through a read of its values or a reset of its counters, one request at a
 * time. cb_formTaskManager sends what the current step asks for and moves m_taskStep on;
 * cb_formTreatFrame then takes the reply that the new step waits for and calls cb_formTaskManager
 * again. A MeterModel holds the differences between the three-phase and the single-phase meter, so
 * both share this path. m_running and m_resetting tell whether a sequence is in progress and
 * whether it is a reset. The hello comes before the live values because the version it brings sets
 * their layout.
 */
#include "core/com/mytrielecmeterexchange.h"

#include "core/com/myconackreason.h"
#include "core/com/myframedec.h"
#include "core/com/mymoduleexchange.h"
#include "core/com/myowedacknowledges.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/myuserquestion.h"
#include "core/modules/bus/qmonelecmodule.h"

#include <QDataStream>
#include <QMetaEnum>
#include <QtDebug>
#include <QtMath>

// What the two meters' exchanges differ in.
struct MyTriElecMeterExchange::MeterModel
{
    int phases;                // counters in the counter record
    bool countingMode;         // a counting-mode byte before the date of the counter and reset records
    bool liveValues;           // the read begins with the hello (version) and the live values
    bool readsAfterReset;      // an acknowledged reset is followed by the read
    // The three header bytes count here: 18 leaves a 15-byte record, which still holds the mode,
    // the date and the whole first counter (1 + 3 + 8 = 12).
    int counterReplySize;      // the shortest counter reply taken
    int tooShortCounterRecord; // a counter record this long or shorter is logged; -1: never
    // From StepHello a first cb_formTaskManager(TaskWip) begins a read; from StepEnded the same
    // call only ends. After a sequence both models stand at StepEnded.
    int restingStep;           // the step before any sequence
    const char* taskErrorLine;
};

namespace MyTriElecMeterDetail {

// The kind is the second data byte of a request and of its reply, after the module type; it tells
// live values from counters.
constexpr quint8 InstaKind = 6;
constexpr quint8 AbsoKind = 7;
constexpr quint8 CountingModeKind = 4;
constexpr int ReplyHeaderSize = 3;
constexpr int InstaReplySize = 20;
// Two skipped bytes, then voltage, current and angle of two bytes each per phase: 2 + 3 * 6 = 20.
constexpr int InstaRecordSize = 20;
// From version 5 on, one byte and three pairs follow: 20 + 1 + 6 = 27.
constexpr int InstaRecordV5Size = 27;
constexpr int DateSize = 3;
// Each phase's counter is followed by eight unused bytes; three more stand between phases.
constexpr int CounterSize = 16;
constexpr int CounterGap = 3;
constexpr int ResetTailSize = 16;
constexpr double SecondsPerHour = 3600.0;

// An exchange keeps a reference to its model, not a copy, so a model must outlive it; these two
// last as long as the program.
const MyTriElecMeterExchange::MeterModel ThreePhase = {
    3, true, true, true, 18, -1, MyTriElecMeterExchange::StepHello, "Task Error"};
const MyTriElecMeterExchange::MeterModel SinglePhase = {
    1, false, false, false, 20, 16, MyTriElecMeterExchange::StepEnded, "Task error"};

} // namespace MyTriElecMeterDetail

MyTriElecMeterExchange::MyTriElecMeterExchange(MyTreatComPc* taskManager, QTriElecModule* module, QObject* parent)
    : MyTriElecMeterExchange(taskManager, module, module, MyTriElecMeterDetail::ThreePhase, parent)
{
}

MyTriElecMeterExchange::MyTriElecMeterExchange(MyTreatComPc* taskManager, QMonElecModule* module, QObject* parent)
    : MyTriElecMeterExchange(taskManager, module, nullptr, MyTriElecMeterDetail::SinglePhase, parent)
{
}

MyTriElecMeterExchange::MyTriElecMeterExchange(MyTreatComPc* taskManager, QBaseModule* module,
                                               QTriElecModule* wiredModule, const MeterModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_treatComPc(taskManager)
    , m_module(module)
    , m_wiredModule(wiredModule)
    , m_taskStep(model.restingStep)
    , m_helloAcks(new MyOwedAcknowledges(taskManager, module, this))
{
    // The reset leaves once the hello's every send was acknowledged: a late
    // acknowledge of a resent hello would pass for the reset's own. It may
    // leave from within the acknowledge that settles the count: the meter
    // takes only answers to its pending frame (newFrameReceived), and that
    // acknowledge answered none, so it never reaches the reset's step.
    connect(m_helloAcks, &MyOwedAcknowledges::settled, this, [this] {
        // Only a reset still waiting in StepReset is released; TaskOk makes cb_formTaskManager
        // send it.
        if (m_taskStep == StepReset)
            cb_formTaskManager(MyTreatComPc::TaskOk);
    });
    // A lost session ends the running sequence at once; the retries would only tell it later.
    if (m_treatComPc)
        connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this, [this](bool connected) {
            if (connected || !m_running)
                return;
            // cb_formEndOfTask clears m_resetting, which tell() needs to word a lost reset as one,
            // so the flag is kept and put back between the two calls.
            const bool resetting = m_resetting;
            cb_formEndOfTask(MyTreatComPc::TaskAborted);
            m_resetting = resetting;
            // Told by the meter's window: the main window does not tell it again.
            m_treatComPc->noteSessionFailureTold();
            tell(tr("the connection to the master was lost"));
        });
}

// Gives the wiring byte of the counter request: 1 to 3 for the three single-phase wirings, 0 for
// every other one.
quint8 MyTriElecMeterExchange::wiringMode(QTriElecModule::EnumWiringConfig config)
{
    switch (config) {
    case QTriElecModule::WiringSinglePhase1:
        return 1;
    case QTriElecModule::WiringSinglePhase2:
        return 2;
    case QTriElecModule::WiringSinglePhase3:
        return 3;
    default:
        return 0;
    }
}

int MyTriElecMeterExchange::firstReadStep() const
{
    return m_model.liveValues ? StepHello : StepAskAbso;
}

// The step and the flag are set before the first send, so a failure that comes back during it
// already finds a running sequence.
void MyTriElecMeterExchange::startRead()
{
    m_taskStep = firstReadStep();
    m_running = true;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

// Stores the date for resetRecord(), which runs only once the hello is settled. The year keeps two
// digits, 2031 becoming 31, and referenceDate() adds the 2000 back. A counter reply overwrites the
// same three fields.
void MyTriElecMeterExchange::startReset(const QDate& today)
{
    m_day = quint8(today.day());
    m_month = quint8(today.month());
    m_year = quint8(today.toString(QStringLiteral("yy")).toInt());
    m_taskStep = StepResetHello;
    m_resetting = true;
    m_running = true;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

void MyTriElecMeterExchange::confirmReset(MyUserQuestion& user, const QString& text)
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconQuestion;
    question.title = tr("Reset counters");
    question.text = text;
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    question.defaultButton = MyUserQuestion::Yes;
    // The date is taken after the answer, so a question left open past midnight resets to the new
    // day.
    if (user.ask(question) != MyUserQuestion::No)
        startReset(MyDateTime::currentDate());
}

// Lays out the reset request: type, kind, sequence number, guard word, the counting mode if the
// model has one, the date as year, month and day, then 16 zero bytes. Each call uses up a sequence
// number, which goes from 255 back to 0.
QByteArray MyTriElecMeterExchange::resetRecord()
{
    using namespace MyTriElecMeterDetail;
    QByteArray record;
    record.append(char(m_module->getModuleType())).append(char(AbsoKind));
    record.append(char(m_resetSequence++));
    record.append(MyModuleExchange::meterResetGuardWord());
    if (m_model.countingMode)
        record.append(char(CountingModeKind));
    record.append(char(m_year)).append(char(m_month)).append(char(m_day));
    record.append(QByteArray(ResetTailSize, '\0'));
    return record;
}

// Sends one request with the retry settings of the reply it waits for. Both pointers must be set;
// cb_formTaskManager checks them first.
void MyTriElecMeterExchange::send(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                                  MyFrameDecEnum::HDR_Command reply, quint8 subCommand)
{
    MyTreatComPc::retryParams retry = MyModuleExchange::retryFor(reply);
    // CODATA alone does not say what it carries, so the expected reply is narrowed to this meter's
    // type and the requested kind. For other replies subCommand is ignored.
    if (reply == MyFrameDecEnum::CODATA) {
        retry.expectedReplies.first().matchData0 = quint8(m_module->getModuleType());
        retry.expectedReplies.first().matchData1 = subCommand;
    }
    MyFrameDec frame;
    m_treatComPc->SendCmdToModule(command, m_module, data, retry, frame, MyFrameDecEnum::ACK_REQUESTED);
}

// Any status but TaskOk and TaskWip ends the sequence; those two send the current step's request.
// A sending step leaves m_taskStep at the one that awaits the reply, so StepAskInsta means that
// the hello is out and that the live values come next. Steps without a case, such as StepAbsoAsked
// once its reply is decoded, reach the default and end the sequence.
void MyTriElecMeterExchange::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    using namespace MyTriElecMeterDetail;
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytrielecmeterexchange line 160").noquote()
            << m_model.taskErrorLine << QMetaEnum::fromType<MyTreatComPc::returnOfTaskStatus>().valueToKey(status);
        cb_formEndOfTask(status);
        return;
    }
    if (!m_treatComPc || !m_module)
        return;
    const char type = char(m_module->getModuleType());
    switch (m_taskStep) {
    case StepHello:
        send(MyFrameDecEnum::COREADLOCALADR, QByteArray(), MyFrameDecEnum::COHELLO, 0);
        m_taskStep = StepAskInsta;
        break;
    case StepAskInsta:
        send(MyFrameDecEnum::COASKDATA, QByteArray().append(type).append(char(InstaKind)), MyFrameDecEnum::CODATA,
             InstaKind);
        m_taskStep = StepAskAbso;
        break;
    case StepAskAbso: {
        QByteArray request = QByteArray().append(type).append(char(AbsoKind));
        // The wiring makes the three-phase request three bytes long; the single-phase one stays at
        // two.
        if (m_wiredModule)
            request.append(char(wiringMode(m_wiredModule->getWiringConfig())));
        send(MyFrameDecEnum::COASKDATA, request, MyFrameDecEnum::CODATA, AbsoKind);
        m_taskStep = StepAbsoAsked;
        break;
    }
    case StepResetHello:
        send(MyFrameDecEnum::COREADLOCALADR, QByteArray(), MyFrameDecEnum::COHELLO, 0);
        // No acknowledge is read before the send returns.
        m_helloAcks->start(MyModuleExchange::retryFor(MyFrameDecEnum::COHELLO));
        m_taskStep = StepReset;
        break;
    case StepReset:
        send(MyFrameDecEnum::COSETDATA, resetRecord(), MyFrameDecEnum::COACKN, 0);
        m_taskStep = StepResetSent;
        break;
    case StepResetSent:
        // The reset is acknowledged, so a failure from here on belongs to the read that follows
        // and must not be told as a failed reset.
        m_resetting = false;
        // A model that reads after a reset sends its first read request in the call below; for the
        // other, StepEnded leads to the default case, which ends the sequence.
        m_taskStep = m_model.readsAfterReset ? firstReadStep() : int(StepEnded);
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    default:
        cb_formEndOfTask(status);
        break;
    }
}

// Puts the exchange to rest after success and failure alike. It emits nothing; telling a failure
// is left to tell().
void MyTriElecMeterExchange::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    Q_UNUSED(status)
    m_helloAcks->stop();
    m_taskStep = StepEnded;
    m_running = false;
    m_resetting = false;
}

bool MyTriElecMeterExchange::running() const
{
    return m_running;
}

// Both flags are cleared before the signal goes out, so a slot may start a new sequence from it
// without having its flags wiped afterwards.
void MyTriElecMeterExchange::tell(const QString& why)
{
    const bool resetting = m_resetting;
    m_running = false;
    m_resetting = false;
    const QString name = m_module ? m_module->getRefName() : QString();
    emit failed(resetting ? tr("The counters of %1 were not reset: %2.").arg(name, why)
                          : tr("The counters of %1 were not read: %2.").arg(name, why));
}

// The flags are copied first because cb_formTaskManager clears them on its way to the end. An
// error that arrives when nothing runs is not told, so a session loss already told by the
// connectStateChanged handler is not told again.
void MyTriElecMeterExchange::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    Q_UNUSED(frame)
    const bool wasRunning = m_running;
    const bool resetting = m_resetting;
    QString why;
    if (!m_treatComPc || !m_treatComPc->isConnected()) {
        why = tr("the connection to the master was lost");
        if (m_treatComPc && wasRunning)
            m_treatComPc->noteSessionFailureTold();
    }
    else if (error == MyTreatComPc::ComTaskNoAnswer)
        why = tr("the meter did not answer");
    else
        why = m_treatComPc->getErrorText(error);
    cb_formTaskManager(error == MyTreatComPc::ComTaskNoAnswer ? MyTreatComPc::TaskTimeout : MyTreatComPc::TaskError);
    m_taskStep = StepEnded;
    if (wasRunning) {
        m_resetting = resetting;
        tell(why);
    }
}

// Takes the version from the fourth byte and emits only when it differs from the stored one; a
// stored version without segments counts as 0. Data ending in "LDR" gives version 0 and is
// announced even when nothing changed. With 4 stored, a byte of 5 gives version 5, and the live
// values are then read in the longer layout.
void MyTriElecMeterExchange::checkVersion(const QByteArray& data)
{
    if (data.endsWith("LDR")) {
        m_module->setVersion(QVersionNumber(0));
        emit versionChanged(m_module->getVersion());
        return;
    }
    // A hello without its version byte leaves the version alone.
    if (data.size() < 4) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytrielecmeterexchange Hello too short for a version")
            << "Hello too short for a version" << data.size();
        return;
    }
    const int version = qint8(data.at(3));
    const QVersionNumber stored = m_module->getVersion();
    if (version != (stored.segmentCount() > 0 ? stored.segmentAt(0) : 0)) {
        m_module->setVersion(QVersionNumber(version));
        emit versionChanged(m_module->getVersion());
    }
}

void MyTriElecMeterExchange::cb_formTreatFrame(MyFrameDec frame)
{
    using namespace MyTriElecMeterDetail;
    if (!m_module)
        return;
    const QByteArray& data = frame.getConstData();
    // Only a refusal sent by this module under its absolute address ends the sequence; other
    // CONACKs fall through to the steps, none of which takes them.
    if (frame.getCommand() == MyFrameDecEnum::CONACK && running()
        && frame.getAddressFormat() == MyFrameDecEnum::ADR_ABSOLUTE
        && frame.getAddrTXAbsolue() == m_module->getAbsoluteAdr()) {
        cb_formEndOfTask(MyTreatComPc::TaskError);
        tell(tr("the meter refused the request: %1").arg(MyConackReason::ofData(data)));
        return;
    }
    const quint8 type = quint8(m_module->getModuleType());
    // Frames of another type or kind are passed over silently, while a matching reply that is too
    // short is logged. Either way the step stays as it is.
    const auto isData = [&](int size, quint8 kind) {
        if (frame.getCommand() != MyFrameDecEnum::CODATA || data.size() < 2 || quint8(data.at(0)) != type
            || quint8(data.at(1)) != kind)
            return false;
        // The awaited reply cut short: nothing is decoded, the sequence waits for the next request.
        if (data.size() < size) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytrielecmeterexchange Meter reply too short, ignored")
                << "Meter reply too short, ignored:" << data.size() << "bytes instead of" << size;
            return false;
        }
        return true;
    };
    switch (m_taskStep) {
    case StepAskInsta:
        if (frame.getCommand() != MyFrameDecEnum::COHELLO)
            return;
        checkVersion(data);
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    case StepAskAbso:
        if (!isData(InstaReplySize, InstaKind))
            return;
        triElecDecodeInsta(data.mid(ReplyHeaderSize));
        // The counter request is sent before the signal, so slots of instantaneousRead run with
        // the next step already set.
        cb_formTaskManager(MyTreatComPc::TaskOk);
        emit instantaneousRead();
        break;
    case StepAbsoAsked:
        if (!isData(m_model.counterReplySize, AbsoKind))
            return;
        triElecDecodeAbso(data.mid(ReplyHeaderSize));
        // This call ends the sequence, so slots of countersRead find the exchange at rest and can
        // start another.
        cb_formTaskManager(MyTreatComPc::TaskOk);
        emit countersRead();
        break;
    case StepReset:
        // The hello is only counted here; the settled signal, not this frame, sends the reset.
        if (frame.getCommand() == MyFrameDecEnum::COHELLO)
            m_helloAcks->answered();
        break;
    case StepResetSent:
        if (frame.getCommand() == MyFrameDecEnum::COACKN)
            cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    default:
        break;
    }
}

// Expects the record without its reply header. The shortest reply taken, 20 bytes, leaves 17 here,
// so three zero bytes are added.
void MyTriElecMeterExchange::triElecDecodeInsta(QByteArray record)
{
    using namespace MyTriElecMeterDetail;
    const QVersionNumber version = m_module ? m_module->getVersion() : QVersionNumber();
    const bool extended = version.segmentCount() > 0 && version.segmentAt(0) >= 5;
    // Fields past a short record's end read as zero.
    record.append(QByteArray(qMax(0, (extended ? InstaRecordV5Size : InstaRecordSize) - record.size()), '\0'));
    QDataStream stream(record);
    stream.setByteOrder(QDataStream::BigEndian);
    qint8 skipped0 = 0;
    qint8 skipped1 = 0;
    stream >> skipped0 >> skipped1;
    for (Phase& phase : m_phases) {
        quint16 voltage = 0;
        quint16 current = 0;
        qint16 angle = 0;
        stream >> voltage >> current >> angle;
        phase.voltage = voltage;
        // Hundredths of an ampere and, below, tenths of a degree: 500 reads as 5 A and 600 as 60
        // degrees. At 230 V the power is then 230 * 5 * 0.5 = 575 W.
        phase.current = current / 100.0;
        phase.angle = angle / 10.0;
    }
    if (extended) {
        qint8 unused8 = 0;
        quint16 unused16[3] = {0, 0, 0};
        stream >> unused8 >> unused16[0] >> unused16[1] >> unused16[2];
    }
    // Each phase's active power from its own voltage, current and angle.
    for (Phase& phase : m_phases)
        phase.power = phase.voltage * phase.current * qCos(qDegreesToRadians(phase.angle));
}

void MyTriElecMeterExchange::triElecDecodeAbso(QByteArray record)
{
    using namespace MyTriElecMeterDetail;
    if (record.size() <= m_model.tooShortCounterRecord)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytrielecmeterexchange Error : Frame AskAbso too short")
            << "Error : Frame AskAbso too short";
    // The full record takes 1 + 3 + 3 * 16 + 2 * 3 = 58 bytes for three phases and 3 + 16 = 19 for
    // one.
    const int size = (m_model.countingMode ? 1 : 0) + DateSize + m_model.phases * CounterSize
        + (m_model.phases - 1) * CounterGap;
    // Fields past a short record's end read as zero.
    record.append(QByteArray(qMax(0, size - record.size()), '\0'));
    QDataStream stream(record);
    stream.setByteOrder(QDataStream::BigEndian);
    // Stays 0 for a model without the mode byte, whose total is then its one counter.
    qint8 mode = 0;
    if (m_model.countingMode)
        stream >> mode;
    qint8 year = 0;
    qint8 month = 0;
    qint8 day = 0;
    stream >> year >> month >> day;
    // Counters are in watt-seconds. With 3600, 7200 and 10800, mode 0 gives 21600 / 3600 = 6 Wh;
    // another mode takes the first alone, 1 Wh.
    double first = 0.0;
    double total = 0.0;
    for (int i = 0; i < m_model.phases; ++i) {
        // The gap lies between phases, so none is skipped before the first.
        if (i > 0)
            stream.skipRawData(CounterGap);
        quint64 counter = 0;
        quint64 unused = 0;
        stream >> counter >> unused;
        if (i == 0)
            first = double(counter);
        total += double(counter);
    }
    m_year = quint8(year);
    m_month = quint8(month);
    m_day = quint8(day);
    // A counting mode other than 0: phase A's counter holds the total.
    m_energyWh = (mode != 0 ? first : total) / SecondsPerHour;
}
