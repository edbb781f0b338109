// The receiving half of the task manager: the session's queue, received
// frames, status pushes and module announcements.

#include "core/com/mytreatcompc.h"

#include "core/com/mymulticastgroup.h"
#include "core/com/myqtclasscodec.h"
#include "core/com/myrxframe.h"
#include "core/foundation/mylogrepeats.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"

#include <QDataStream>
#include <QDebug>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

// The receive budget of one turn of the event loop belongs to every task
// manager of the thread together. A session whose items arrive while nobody
// waits handles its share at once; what is left, and every session that comes
// while others wait, joins the queue of waiting sessions, which a posted call
// serves in later turns, each session its share in turn. A turn ends when the
// event loop comes round again: its posted events come first. Not a zero
// timer: while a socket keeps the loop busy, timers wait for it to be idle.
class MyTreatComPc::RxTurns : public QObject
{
public:
    RxTurns() = default;

    void open()
    {
        if (m_open)
            return;
        m_open = true;
        m_spent = 0;
        m_clock.start();
        ++m_started;
        QMetaObject::invokeMethod(this, [this] { m_open = false; }, Qt::QueuedConnection);
    }
    bool hasRoom() const
    {
        return m_spent < RxSliceMaxItems
            && (m_spent == 0 || m_budgetMs <= 0 || m_clock.elapsed() < m_budgetMs);
    }
    int room() const { return RxSliceMaxItems - m_spent; }
    void spend()
    {
        ++m_spent;
        m_largest = qMax(m_largest, m_spent);
    }
    int largest() const { return m_largest; }
    void resetLargest() { m_largest = 0; }
    // A session's share when it comes while nobody waits: as if every task
    // manager of the thread came in this turn.
    int firstShare() const { return qMax(1, RxSliceMaxItems / qMax(1, m_managers)); }
    bool anyWaiting() const { return !m_waiting.isEmpty(); }

    void wait(MyTreatComPc* manager)
    {
        if (manager->m_rxWaiting)
            return;
        manager->m_rxWaiting = true;
        m_waiting.append(manager);
        schedule();
    }
    void forget(MyTreatComPc* manager) { m_waiting.removeAll(manager); }

    quint64 started() const { return m_started; }
    int budgetMs() const { return m_budgetMs; }
    void setBudgetMs(int ms) { m_budgetMs = ms; }
    void join() { ++m_managers; }
    // True when the last manager left and this may go.
    bool leave() { return --m_managers <= 0; }
    bool serving() const { return m_serving > 0; }

private:
    // Each session waiting now takes its share once, in order: one left with
    // items goes to the back, one the budget did not reach keeps its place.
    void serve()
    {
        ++m_serving;
        open();
        const int count = m_waiting.size();
        const int share = qMax(1, RxSliceMaxItems / qMax(1, count));
        for (int i = 0; i < count && !m_waiting.isEmpty() && hasRoom(); ++i) {
            const QPointer<MyTreatComPc> manager = m_waiting.takeFirst();
            if (!manager)
                continue;
            manager->m_rxWaiting = false;
            if (manager->handleRxSlice(qMin(share, room())) && manager)
                wait(manager);
        }
        if (!m_waiting.isEmpty())
            schedule();
        --m_serving;
        if (m_serving == 0 && m_managers <= 0)
            deleteLater();
    }

    void schedule()
    {
        if (m_scheduled)
            return;
        m_scheduled = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_scheduled = false;
                serve();
            },
            Qt::QueuedConnection);
    }

    bool m_scheduled = false;
    QList<QPointer<MyTreatComPc>> m_waiting;
    QElapsedTimer m_clock;
    quint64 m_started = 0;
    int m_spent = 0;
    int m_budgetMs = RxSliceBudgetMs;
    int m_largest = 0;
    int m_managers = 0;
    int m_serving = 0;
    bool m_open = false;
};

// The thread's turns, while any of its task managers lives.
thread_local MyTreatComPc::RxTurns* MyTreatComPc::s_rxTurns = nullptr;

void MyTreatComPc::joinRxTurns()
{
    if (!s_rxTurns)
        s_rxTurns = new RxTurns;
    s_rxTurns->join();
}

void MyTreatComPc::leaveRxTurns(MyTreatComPc* manager)
{
    RxTurns* turns = s_rxTurns;
    if (!turns)
        return;
    turns->forget(manager);
    if (!turns->leave())
        return;
    s_rxTurns = nullptr;
    // Left from within its own turn: it goes once that turn is over.
    if (!turns->serving())
        delete turns;
}

void MyTreatComPc::setRxSliceBudgetMs(int ms)
{
    if (s_rxTurns)
        s_rxTurns->setBudgetMs(qMax(0, ms));
}

int MyTreatComPc::rxSliceBudgetMs()
{
    return s_rxTurns ? s_rxTurns->budgetMs() : RxSliceBudgetMs;
}

int MyTreatComPc::rxLargestTurn()
{
    return s_rxTurns ? s_rxTurns->largest() : 0;
}

void MyTreatComPc::resetRxLargestTurn()
{
    if (s_rxTurns)
        s_rxTurns->resetLargest();
}

quint64 MyTreatComPc::rxTurnsStarted()
{
    return s_rxTurns ? s_rxTurns->started() : 0;
}

void MyTreatComPc::cb_xjervport_newFrame(MyZvFtdi* port)
{
    if (!port)
        return;
    m_rxPort = port;
    RxTurns* turns = s_rxTurns;
    // Waiting sessions keep their places; one that comes while others wait
    // goes behind them.
    if (!turns || m_rxWaiting || port->countFrame() == 0)
        return;
    if (turns->anyWaiting()) {
        turns->wait(this);
        return;
    }
    turns->open();
    if (!turns->hasRoom() || handleRxSlice(qMin(turns->firstShare(), turns->room())))
        turns->wait(this);
}

bool MyTreatComPc::handleRxSlice(int most)
{
    RxTurns* turns = s_rxTurns;
    if (!turns)
        return false;
    // While input keeps coming the deadline's timer may not get its turn.
    if (answerCheckDue())
        postAnswerCheck();
    const MyLogRepeats read;
    for (int handled = 0; m_rxPort && m_rxPort->countFrame() > 0; ++handled) {
        if (handled >= most || !turns->hasRoom())
            return true;
        turns->spend();
        const MyRxFrame item = m_rxPort->getNextFrame();
        switch (item.getType()) {
        case MyRxFrame::RxFrameZv: {
            dataLog(item.getDataConst());
            const MyFrameDec frame(item.getDataConst(), MyFrameDecEnum::FORMAT_STX_HEX_ETX);
            if (!frame.isValid()) {
                MY_LOG_REPEATS(QtWarningMsg, "undecoded frame", QStringLiteral("Unable to decode frame. abort"));
                break;
            }
            const quint64 outer = m_currentItemNumber;
            m_currentItemNumber = item.getNumber();
            treatNewFrame(frame);
            m_currentItemNumber = outer;
            break;
        }
        case MyRxFrame::RxFrameQtClass:
            dataLog(item.getDataConst());
            treatStatusItem(item.getDataConst());
            break;
        case MyRxFrame::RxFrameInfo:
            break;
        default:
            MY_LOG_REPEATS(QtDebugMsg, "unhandled item",
                           QStringLiteral("Unhandled MyRxFrame type %1").arg(int(item.getType())));
            break;
        }
        // The last item a silent master was waited for: the deadline decides now.
        if (m_lastAwaitedItem != 0 && item.getNumber() >= m_lastAwaitedItem)
            postAnswerCheck();
    }
    return false;
}

void MyTreatComPc::treatStatusItem(const QByteArray& bytes)
{
    const MyQtClassCodec codec(bytes, MyQtClassCodec::FormatDataStream);
    if (!codec.isValid()) {
        MY_LOG_REPEATS(QtDebugMsg, "unreadable object", QStringLiteral("Unreadable serialised object, dropped"));
        return;
    }
    if (codec.getSendClassName() != QLatin1String(MyStatusData::metatypeName()))
        return;
    MyStatusData status;
    QDataStream in(codec.getData());
    in >> status;
    // The record ends the item: bytes after it mean the push was not read as sent.
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        MY_LOG_REPEATS(QtDebugMsg, "unreadable push", QStringLiteral("Unreadable MyStatusData, dropped"));
        return;
    }
    // A master's own state names it: another master's refuses the session.
    noteMasterAddress(masterAddressOf(status.getAdrAbsolue()));
    // Another master's modules are not the project's.
    if (!identityAllows(MyFrameDecEnum::CONONE))
        return;
    if (!m_linkedObx)
        return;
    if (status.getType() == QBaseIoDefs::TypeHorlObj)
        emit clockStatusPushed(status.getAdrAbsolue());
    m_linkedObx->cb_moduleStatusUpDate(status, false);
}

void MyTreatComPc::treatNewFrame(const MyFrameDec& frame)
{
    sendAcknowledge(frame);
    const bool answer = receiveAcknowledge(frame);
    noteIdentityAnswer(frame);
    // Only answers say that the master is alive: pushes and frames of its own do not.
    if (answer || isAnswerCommand(frame.getCommand()))
        masterAnswered();
    // Until the master said it is this one, only its identity (or its
    // refusal of the question) reaches anyone.
    if (!identityAllows(MyFrameDecEnum::CONONE) && frame.getCommand() != MyFrameDecEnum::COANSMASTERID
        && frame.getCommand() != MyFrameDecEnum::COACKN && !(answer && frame.getCommand() == MyFrameDecEnum::CONACK))
        return;
    emit transfertFrame(frame);
    if (answer) {
        if (m_currentSubTask != SubTaskNone)
            cb_treatSubTaskFrame(frame);
        else
            emit newFrameReceived(frame);
    }
    if (!dropFrame(frame.getCommand()))
        decodeNewFrame(frame);
}

bool MyTreatComPc::dropFrame(MyFrameDecEnum::HDR_Command command) const
{
    Q_UNUSED(command)
    return false;
}

void MyTreatComPc::decodeNewFrame(const MyFrameDec& frame)
{
    const QByteArray& data = frame.getConstData();
    switch (frame.getCommand()) {
    case MyFrameDecEnum::CODEBUGFRAME:
        if (!data.isEmpty() && data.at(0) == 'T') {
            if (data.size() >= 2)
                MY_LOG_REPEATS(QtDebugMsg, "master debug text", QString::fromLatin1(data.mid(1)));
        } else if (!data.isEmpty()) {
            MY_LOG_REPEATS(QtDebugMsg, "master debug bytes",
                           QStringLiteral("dbg ") + QString::fromLatin1(data.toHex(' ')));
        }
        break;
    case MyFrameDecEnum::COFRAMECOPY: {
        // A gateway forwards the frame without its sum.
        QByteArray raw = data;
        raw.append(char(MyFrameDec::computeChecksum(raw)));
        const MyFrameDec inner(raw, MyFrameDecEnum::FORMAT_RAW);
        if (!inner.isValid()) {
            MY_LOG_REPEATS(QtDebugMsg, "undecoded frame copy", QStringLiteral("Unable to decode the framecopy"));
            break;
        }
        emit transfertFrame(inner);
        decodeNewFrame(inner);
        break;
    }
    case MyFrameDecEnum::COGIVENBRMOD:
        if (data.size() < 2) {
            MY_LOG_REPEATS(QtDebugMsg, "bus speed answer short",
                           MyFrameDecEnum::getCommandName(frame.getCommand()) + QStringLiteral(" bad data"));
            emitError(ComTaskDataLength, frame);
        }
        break;
    case MyFrameDecEnum::COSENDTASK:
        if (data.isEmpty())
            MY_LOG_REPEATS(QtDebugMsg, "task frame empty",
                           MyFrameDecEnum::getCommandName(frame.getCommand()) + QStringLiteral(" Incomplete frame"));

        break;
    default:
        break;
    }
}

void MyTreatComPc::cb_multicastgroup_newFrame(MyMulticastFrame frame, QHostAddress senderIp)
{
    if (!m_linkedObx || frame.getType() != MyMulticastFrame::TypeUpdateStatus)
        return;
    QBaseModule* module = m_linkedObx->getModuleFromAddress(frame.getAbsSender());
    if (!module || !module->isBaseIpModule())
        return;
    auto* ipModule = dynamic_cast<MyBaseIpModule*>(module);
    if (!ipModule)
        return;
    const QByteArray& data = frame.getData();
    if (data.isEmpty() || data.size() > MaxAnnouncementLength) {
        MY_LOG_REPEATS(QtDebugMsg, "announcement size",
                       QStringLiteral("Announcement of %1 without data or too long, ignored")
                           .arg(module->getAbsoluteAdrInString(true)));
        return;
    }
    // Anyone on the network can send to the group: a module whose address is
    // known is believed only from that address.
    // (A module's address starts as the unspecified address until it is learnt.)
    const QHostAddress known = ipModule->getCurrentIp().ip();
    const bool addressKnown = !known.isNull() && known != QHostAddress(QHostAddress::AnyIPv4)
        && known != QHostAddress(QHostAddress::AnyIPv6);
    if (addressKnown && !known.isEqual(senderIp, QHostAddress::ConvertV4MappedToIPv4)) {
        MY_LOG_REPEATS(QtDebugMsg, "announcement sender",
                       QStringLiteral("Announcement of %1 from %2 ignored, the module is at %3")
                           .arg(module->getAbsoluteAdrInString(true), senderIp.toString(), known.toString()));
        return;
    }
    ipModule->setUpdateStatus(data);
}

void MyTreatComPc::cb_timer10s_timeout()
{
    m_multicastGroup->joinGroup(true, false);
}
