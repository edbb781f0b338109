/*
 * Runs the tasks in the order they were added and signals around each one. Interruption is checked
 * only between tasks, so a stop waits for the running task to return.
 */
#include "core/images/tasksmanagerthread.h"

#include "core/images/abstractprogresstask.h"

#include <QCoreApplication>

TasksManagerThread::TasksManagerThread(QObject* parent)
    : QThread(parent)
{
}

void TasksManagerThread::addProgressTask(AbstractProgressTask* task)
{
    if (task)
        m_tasks.append(task);
}

quint32 TasksManagerThread::getTotalWeight() const
{
    quint32 total = 0;
    for (const AbstractProgressTask* task : m_tasks)
        total += task->getWeight();
    return total;
}

int TasksManagerThread::getWeightPercentage(AbstractProgressTask* task) const
{
    const quint32 total = getTotalWeight();
    if (!task || total == 0)
        return 0;
    // The fraction is cut off: weights 1, 1 and 2 give 25, 25 and 50, but three equal weights give
    // 33 each, 99 in all.
    return int(float(task->getWeight()) / float(total) * 100.0f);
}

void TasksManagerThread::run()
{
    emit onTasksManagerStart();
    for (int position = 0; position < m_tasks.size(); ++position) {
        // An interrupted run leaves without onTasksManagerEnd.
        if (isInterruptionRequested())
            return;
        AbstractProgressTask* task = m_tasks.at(position);
        emit onTaskStart(position + 1, m_tasks.size(), task->getName());
        task->run();
        emit onTaskEnd(getWeightPercentage(task));
    }
    msleep(ulong(s_endPauseMs));
    emit onTasksManagerEnd();
}

void TasksManagerThread::stopAndWait()
{
    requestInterruption();
    quit();
    // A task may begin to wait just after being woken, so the wake-up is repeated about every 20
    // ms until the thread has ended.
    while (!wait(20)) {
        for (AbstractProgressTask* task : qAsConst(m_tasks))
            task->wakeUpThisThread();
        // Work a task hands to the main thread and waits for.
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    }
}
