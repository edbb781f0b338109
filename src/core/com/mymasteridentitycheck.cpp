/*
 * Puts the identity question to several masters in parallel and keeps one result for each in
 * m_masters, where the captured index ties a signal to its entry. An answer, a time-out, a closed
 * session and the common deadline all lead to settle, which keeps the first result and drops that
 * master's signals. Once no entry is open, finished is emitted from the event loop, and allMatch
 * and refusals can be read.
 */
#include "core/com/mymasteridentitycheck.h"

#include "core/com/myframedec.h"
#include "core/com/myframedecenum.h"
#include "core/com/mytreatcompc.h"

#include <QMetaObject>
#include <QtEndian>

#include <algorithm>

namespace mymasteridentitycheck {

// As at connection: 5 s for the master's identity, one more attempt.
constexpr qint32 answerTicks = 100;
// Counts the repeats after the first sending, so a question leaves at most twice.
constexpr quint8 answerAttempts = 1;

// Pads to eight lower-case digits, so 0x1A2B reads 00001a2b.
QString hex(quint32 address)
{
    return QString::number(address, 16).rightJustified(8, QLatin1Char('0'));
}

} // namespace mymasteridentitycheck

MyMasterIdentityCheck::MyMasterIdentityCheck(QObject* parent)
    : QObject(parent)
{
    // At the deadline every master still open is settled with 0; settle passes over those already
    // done.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        for (int index = 0; index < m_masters.size(); ++index)
            settle(index, 0);
    });
}

bool MyMasterIdentityCheck::start(const QList<QPair<quint32, MyTreatComPc*>>& masters)
{
    using namespace mymasteridentitycheck;
    // One object runs one check: a second start is refused. An empty list is refused too, but
    // leaves the object free for a later start.
    if (!m_masters.isEmpty() || m_finished || masters.isEmpty())
        return false;
    // Nobody is asked unless everyone can be.
    for (const auto& master : masters) {
        if (!master.second || !master.second->isConnected()) {
            m_finished = true;
            return false;
        }
    }
    // The list is complete before the first question leaves. Were entries added one by one, a
    // first master settled at once would be the whole list and the check would finish without the
    // others.
    for (const auto& master : masters)
        m_masters.append({master.first, master.second, 0, false});

    MyTreatComPc::retryParams params;
    params.retryInterval = answerTicks;
    params.retryCount = answerAttempts;
    MyTreatComPc::expectedData expected;
    expected.command = MyFrameDecEnum::COANSMASTERID;
    params.expectedReplies.append(expected);
    int longest = 0;
    for (int index = 0; index < m_masters.size(); ++index) {
        MyTreatComPc* taskManager = m_masters.at(index).taskManager;
        // Only an answer sent by a master settles the entry; the same command from another kind of
        // sender is passed over.
        connect(taskManager, &MyTreatComPc::newFrameReceived, this, [this, index](const MyFrameDec& frame) {
            if (frame.getCommand() == MyFrameDecEnum::COANSMASTERID
                && frame.getTXType() == MyFrameDecEnum::TXRX_MASTER)
                settle(index, answeredAddress(frame));
        });
        // A time-out of another frame on this task manager leaves the question open.
        connect(taskManager, &MyTreatComPc::timeoutOccurs, this, [this, index](const MyFrameDec& frame) {
            if (frame.getCommand() == MyFrameDecEnum::COASKMASTERID)
                settle(index, 0);
        });
        // No answer can come on a closed session.
        connect(taskManager, &MyTreatComPc::connectStateChanged, this, [this, index](bool connected) {
            if (!connected)
                settle(index, 0);
        });
        MyFrameDec sent;
        if (taskManager->SendCmdToMaster(MyFrameDecEnum::COASKMASTERID, QByteArray(), params, sent)
            != MyTreatComPc::ComSuccess) {
            // Masters already asked are let go as well, so their answers no longer reach this
            // check.
            stop();
            return false;
        }
        // Mirrors the task manager's wait, which never goes below its floor. At 50 ms a tick the
        // interval is 5000 ms, its time-out comes at 10000 ms and the deadline at 15000 ms; a
        // floor of 8000 ms would move the deadline to 24000 ms. The slowest master sets it for
        // all.
        const int interval = std::max(taskManager->getRetryFloorMs(), answerTicks * taskManager->getRetryTickMs());
        longest = std::max(longest, interval);
    }
    // The task manager's own time-out comes after (attempts + 1) intervals.
    m_deadline.start((answerAttempts + 2) * longest);
    finishIfSettled();
    return true;
}

bool MyMasterIdentityCheck::isAsking(const MyTreatComPc* taskManager) const
{
    if (m_finished || !taskManager)
        return false;
    return std::any_of(m_masters.cbegin(), m_masters.cend(), [taskManager](const Master& master) {
        return !master.done && master.taskManager == taskManager;
    });
}

bool MyMasterIdentityCheck::allMatch() const
{
    // An empty list gives true, so the result counts only after start returned true and finished
    // was emitted.
    return std::all_of(m_masters.cbegin(), m_masters.cend(),
                       [](const Master& master) { return master.done && master.answered == master.expected; });
}

// Only the addresses are compared, so a master not yet settled is listed as having given none.
QStringList MyMasterIdentityCheck::refusals(const std::function<QString(quint32)>& masterName) const
{
    QStringList lines;
    for (const Master& master : m_masters) {
        if (master.answered != master.expected)
            lines.append(refusal(masterName(master.expected), master.answered, master.expected));
    }
    return lines;
}

quint32 MyMasterIdentityCheck::answeredAddress(const MyFrameDec& frame)
{
    // Data 01 00 12 34 05 gives 0x01001234; bytes after the fourth are not read.
    const QByteArray& data = frame.getConstData();
    // The master's address, big-endian: its type byte, then its serial.
    return data.size() >= 4 ? qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(data.constData())) : 0;
}

QString MyMasterIdentityCheck::refusal(const QString& master, quint32 answered, quint32 expected)
{
    using mymasteridentitycheck::hex;
    if (answered == 0)
        return tr("%1: the master on its connection did not give its address (%2 expected).")
            .arg(master, hex(expected));
    return tr("%1: the master on its connection is %2, not %3.").arg(master, hex(answered), hex(expected));
}

// The first result stands: a session that closes after its master answered does not turn the
// address back into 0.
void MyMasterIdentityCheck::settle(int index, quint32 answered)
{
    if (m_finished || index < 0 || index >= m_masters.size() || m_masters.at(index).done)
        return;
    Master& master = m_masters[index];
    master.answered = answered;
    master.done = true;
    if (master.taskManager)
        disconnect(master.taskManager, nullptr, this, nullptr);
    finishIfSettled();
}

void MyMasterIdentityCheck::finishIfSettled()
{
    if (m_finished || m_masters.isEmpty())
        return;
    for (const Master& master : qAsConst(m_masters)) {
        if (!master.done)
            return;
    }
    // Set before the signal is queued, so nothing can settle or queue it again. If the check is
    // deleted first, the queued call is dropped with it.
    m_finished = true;
    m_deadline.stop();
    // Queued: the receiver may send to the task manager whose frame is being treated, or delete the check.
    QMetaObject::invokeMethod(this, [this] { emit finished(); }, Qt::QueuedConnection);
}

// Emits nothing itself; the flag makes any later settle return at once.
void MyMasterIdentityCheck::stop()
{
    m_finished = true;
    m_deadline.stop();
    for (const Master& master : qAsConst(m_masters)) {
        if (master.taskManager)
            disconnect(master.taskManager, nullptr, this, nullptr);
    }
}
