#include "core/foundation/mylogrepeats.h"

#include "core/foundation/mydatetime.h"

#include <QMessageLogger>

#include <cstring>

namespace mylogrepeats {

thread_local MyLogRepeats* current = nullptr;

// What one kind of line may still write on this thread, and what it holds
// back: the lines of reads that came while it could write none.
struct Budget
{
    const char* kind = nullptr;
    qint64 creditMs = MyLogRepeats::BurstLines * MyLogRepeats::LineIntervalMs;
    qint64 lastMs = 0;
    bool started = false;
    QtMsgType type = QtDebugMsg;
    QString heldFirst;
    qint64 held = 0;
};

// Few kinds exist (one per call site): searched in order.
thread_local QVector<Budget> budgets;

bool sameKind(const char* a, const char* b)
{
    return a == b || std::strcmp(a, b) == 0;
}

Budget& budgetOf(const char* kind)
{
    for (Budget& budget : budgets) {
        if (sameKind(budget.kind, kind))
            return budget;
    }
    Budget budget;
    budget.kind = kind;
    budgets.append(budget);
    return budgets.last();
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

void hold(Budget& budget, QtMsgType type, const QString& line, qint64 count)
{
    if (budget.held == 0) {
        budget.heldFirst = line;
        budget.type = type;
    }
    budget.held += count;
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

} // namespace mylogrepeats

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
        Budget& budget = budgetOf(kind.kind);
        if (kind.firstWritten && budget.held == 0 && spend(budget, clock()))
            writeLine(logger, kind.type, QStringLiteral("%1 ... and %2 more like it").arg(kind.first).arg(kind.more));
        else if (kind.firstWritten)
            hold(budget, kind.type, kind.first, kind.more);
        else
            budget.held += kind.more;
    }
    // Whatever an earlier read held back is told once its kind may write again.
    if (!m_outer) {
        for (Budget& budget : budgets) {
            if (budget.held > 0)
                tellHeld(budget, clock(), logger);
        }
    }
}

bool MyLogRepeats::write(QtMsgType type, const char* kind, const QString& line)
{
    return !mylogrepeats::current || mylogrepeats::current->count(type, kind, line);
}

bool MyLogRepeats::count(QtMsgType type, const char* kind, const QString& line)
{
    using namespace mylogrepeats;
    for (Kind& known : m_kinds) {
        if (sameKind(known.kind, kind)) {
            ++known.more;
            return false;
        }
    }
    Budget& budget = budgetOf(kind);
    const qint64 now = MyDateTime::currentMSecsSinceEpoch();
    tellHeld(budget, now, QMessageLogger());
    const bool written = budget.held == 0 && spend(budget, now);
    if (!written)
        hold(budget, type, line, 1);
    m_kinds.append({kind, type, line, 0, written});
    return written;
}

void MyLogRepeats::forgetBudgetsForTest()
{
    mylogrepeats::budgets.clear();
}

void MyLogRepeats::writeLine(const QMessageLogger& logger, QtMsgType type, const QString& line)
{
    switch (type) {
    case QtDebugMsg:
        logger.debug("%ls", qUtf16Printable(line));
        break;
    case QtInfoMsg:
        logger.info("%ls", qUtf16Printable(line));
        break;
    case QtWarningMsg:
        logger.warning("%ls", qUtf16Printable(line));
        break;
    default:
        logger.critical("%ls", qUtf16Printable(line));
        break;
    }
}
