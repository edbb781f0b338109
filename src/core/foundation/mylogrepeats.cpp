#include "core/foundation/mylogrepeats.h"

#include "core/foundation/mydatetime.h"

#include <QByteArray>
#include <QHash>
#include <QMessageLogger>
#include <QMutex>

namespace mylogrepeats {

thread_local MyLogRepeats* current = nullptr;

// Every kind of the program, numbered as its first site is reached. Sites
// reach this once each (their static is made once), so the lock is not on
// the path of a line.
struct Registry
{
    QMutex mutex;
    QHash<QByteArray, int> ids;
};

Registry& registry()
{
    static Registry kinds;
    return kinds;
}

int idOf(const char* kind)
{
    Registry& kinds = registry();
    QMutexLocker lock(&kinds.mutex);
    const QByteArray name(kind);
    const auto found = kinds.ids.constFind(name);
    if (found != kinds.ids.constEnd())
        return found.value();
    const int id = kinds.ids.size();
    kinds.ids.insert(name, id);
    return id;
}

// What one kind of line may still write on this thread, and what it holds
// back: the lines that came while it could write none.
struct Budget
{
    qint64 creditMs = MyLogRepeats::BurstLines * MyLogRepeats::LineIntervalMs;
    qint64 lastMs = 0;
    bool started = false;
    bool pending = false;
    QtMsgType type = QtDebugMsg;
    QString heldFirst;
    qint64 held = 0;
};

// What this thread's kinds may write. Lines still come while the program
// ends, after the thread's own objects are gone: from then on every line is
// written, as without a budget.
struct ThreadBudgets
{
    // Indexed by kind: a line finds its budget at once however many kinds exist.
    QVector<Budget> budgets;
    // The kinds holding lines back, so that telling them costs what they hold;
    // the second list is the first's spare, so a flood allocates nothing.
    QVector<int> pendingKinds;
    QVector<int> tellingKinds;
    ~ThreadBudgets();
};

thread_local bool budgetsGone = false;
thread_local ThreadBudgets threadBudgets;

ThreadBudgets::~ThreadBudgets()
{
    budgetsGone = true;
}

Budget& budgetOf(int id)
{
    QVector<Budget>& budgets = threadBudgets.budgets;
    if (id >= budgets.size())
        budgets.resize(id + 1);
    return budgets[id];
}

// Takes one line of the budget when it has one.
bool spend(Budget& budget, qint64 now)
{
    constexpr qint64 Full = MyLogRepeats::BurstLines * MyLogRepeats::LineIntervalMs;
    if (!budget.started) {
        budget.started = true;
        budget.lastMs = now;
    } else if (now > budget.lastMs) {
        budget.creditMs = qMin(Full, budget.creditMs + (now - budget.lastMs));
        budget.lastMs = now;
    } else if (now < budget.lastMs) {
        // The clock went back: no credit until it passes the last instant.
        budget.lastMs = now;
    }
    if (budget.creditMs < MyLogRepeats::LineIntervalMs)
        return false;
    budget.creditMs -= MyLogRepeats::LineIntervalMs;
    return true;
}

void markPending(int id, Budget& budget)
{
    if (budget.pending)
        return;
    budget.pending = true;
    threadBudgets.pendingKinds.append(id);
}

void hold(int id, Budget& budget, QtMsgType type, const QString& line, qint64 count)
{
    if (budget.held == 0) {
        budget.heldFirst = line;
        budget.type = type;
    }
    budget.held += count;
    markPending(id, budget);
}

// Tells what the kind held back, when its budget allows a line.
void tellHeld(Budget& budget, qint64 now, const QMessageLogger& logger)
{
    if (budget.held == 0 || !spend(budget, now))
        return;
    // As a read's own count: a line of the kind, then how many were not written.
    const QString line = QStringLiteral("%1 ... and %2 more like it").arg(budget.heldFirst).arg(budget.held);
    const QtMsgType type = budget.type;
    budget.held = 0;
    budget.heldFirst.clear();
    MyLogRepeats::writeLine(logger, type, line);
}

// Tells every kind held back whose budget allows it; the others stay pending.
void tellPending(qint64 now, const QMessageLogger& logger)
{
    if (budgetsGone || threadBudgets.pendingKinds.isEmpty())
        return;
    QVector<int>& tellingKinds = threadBudgets.tellingKinds;
    tellingKinds.clear();
    tellingKinds.swap(threadBudgets.pendingKinds);
    for (const int id : qAsConst(tellingKinds)) {

        Budget& budget = threadBudgets.budgets[id];
        budget.pending = false;
        tellHeld(budget, now, logger);
        if (budget.held > 0)
            markPending(id, budget);
    }
}

} // namespace mylogrepeats

MyLogRepeats::Site::Site(const char* kind)
    : m_kind(kind)
    , m_id(mylogrepeats::idOf(kind))
{
}

MyLogRepeats::Stream::Stream(QtMsgType type, const Site& site, const char* file, int line, const char* function)
    : m_type(type)
    , m_site(site)
    , m_file(file)
    , m_line(line)
    , m_function(function)
{
    m_debug.emplace(&m_text);
}

MyLogRepeats::Stream::~Stream()
{
    // As the message handler gets it: without the space after the last item.
    const bool spaced = m_debug->autoInsertSpaces();
    m_debug.reset();
    if (spaced && m_text.endsWith(QLatin1Char(' ')))
        m_text.chop(1);
    if (write(m_type, m_site, m_text))
        writeLine(QMessageLogger(m_file, m_line, m_function), m_type, m_text);
}

MyLogRepeats::MyLogRepeats()
    : m_outer(mylogrepeats::current)
{
    mylogrepeats::current = this;
}

MyLogRepeats::~MyLogRepeats()
{
    using namespace mylogrepeats;
    current = m_outer;
    const QMessageLogger logger;
    qint64 now = 0;
    bool timed = false;
    const auto clock = [&now, &timed]() {
        if (!timed) {
            now = MyDateTime::currentMSecsSinceEpoch();
            timed = true;
        }
        return now;
    };
    for (const Kind& kind : qAsConst(m_kinds)) {
        if (kind.more == 0)
            continue;
        if (budgetsGone) {
            writeLine(logger, kind.type, QStringLiteral("%1 ... and %2 more like it").arg(kind.first).arg(kind.more));
            continue;
        }
        Budget& budget = budgetOf(kind.site);
        if (kind.firstWritten && budget.held == 0 && spend(budget, clock()))
            writeLine(logger, kind.type, QStringLiteral("%1 ... and %2 more like it").arg(kind.first).arg(kind.more));
        else
            hold(kind.site, budget, kind.type, kind.first, kind.more);
    }
    // Whatever was held back before is told once its kind may write again.
    if (!m_outer && !budgetsGone && !threadBudgets.pendingKinds.isEmpty())
        tellPending(clock(), logger);
}

bool MyLogRepeats::write(QtMsgType type, const Site& site, const QString& line)
{
    using namespace mylogrepeats;
    if (budgetsGone)
        return true;
    if (current)
        return current->count(type, site.id(), line);
    Budget& budget = budgetOf(site.id());
    const qint64 now = MyDateTime::currentMSecsSinceEpoch();
    tellHeld(budget, now, QMessageLogger());
    if (budget.held == 0 && spend(budget, now))
        return true;
    hold(site.id(), budget, type, line, 1);
    return false;
}

bool MyLogRepeats::write(QtMsgType type, const char* kind, const QString& line)
{
    return write(type, Site(kind), line);
}

bool MyLogRepeats::count(QtMsgType type, int site, const QString& line)
{
    using namespace mylogrepeats;
    for (Kind& known : m_kinds) {
        if (known.site == site) {
            ++known.more;
            return false;
        }
    }
    Budget& budget = budgetOf(site);
    const qint64 now = MyDateTime::currentMSecsSinceEpoch();
    tellHeld(budget, now, QMessageLogger());
    const bool written = budget.held == 0 && spend(budget, now);
    if (!written)
        hold(site, budget, type, line, 1);
    m_kinds.append({site, type, line, 0, written});
    return written;
}

void MyLogRepeats::tellHeldLines()
{
    mylogrepeats::tellPending(MyDateTime::currentMSecsSinceEpoch(), QMessageLogger());
}

void MyLogRepeats::forgetBudgetsForTest()
{
    if (mylogrepeats::budgetsGone)
        return;
    mylogrepeats::threadBudgets.budgets.clear();
    mylogrepeats::threadBudgets.pendingKinds.clear();
}

void MyLogRepeats::writeLine(const QMessageLogger& logger, QtMsgType type, const QString& line)
{
    // Streamed whole, not through a format: a line holding a NUL is written
    // past it, and a trailing space stays.
    switch (type) {
    case QtDebugMsg:
        logger.debug().noquote().nospace() << line;
        break;
    case QtInfoMsg:
        logger.info().noquote().nospace() << line;
        break;
    case QtWarningMsg:
        logger.warning().noquote().nospace() << line;
        break;
    default:
        logger.critical().noquote().nospace() << line;
        break;
    }
}
