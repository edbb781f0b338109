#include "core/images/abstractprogresstask.h"

#include <QMutexLocker>

AbstractProgressTask::AbstractProgressTask(const QString& name, quint32 weight)
    : m_name(name)
    , m_weight(weight)
{
    setAutoDelete(false);
}

void AbstractProgressTask::waitForGuiThread(const QString& message)
{
    QMutexLocker locker(&m_mutex);
    m_woken = false;
    // Emitted without the lock, so an answer given at once (a direct
    // connection) cannot deadlock; the flag keeps an answer that comes early.
    locker.unlock();
    emit onTaskErrorTriggered(message);
    locker.relock();
    while (!m_woken)
        m_condition.wait(&m_mutex);
    m_woken = false;
}

void AbstractProgressTask::wakeUpThisThread()
{
    QMutexLocker locker(&m_mutex);
    m_woken = true;
    m_condition.wakeAll();
}
