#pragma once

#include <QMutex>
#include <QObject>
#include <QRunnable>
#include <QString>
#include <QWaitCondition>

// One named, weighted step of the start-up checks, run on the checks' worker
// thread. A step that meets an error hands the message to the main thread and
// sleeps until the main thread has answered through handleActionError.
class AbstractProgressTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    AbstractProgressTask(const QString& name, quint32 weight);

    QString getName() const { return m_name; }
    quint32 getWeight() const { return m_weight; }

    // Task thread: emits the message, then blocks until wakeUpThisThread().
    void waitForGuiThread(const QString& message);
    void wakeUpThisThread();

signals:
    void onTaskErrorTriggered(QString error);

public slots:
    // Main thread: the follow-up of the user's answer; ends by waking the task.
    virtual void handleActionError(int action) = 0;

public:
    void run() override = 0;

private:
    const QString m_name;
    const quint32 m_weight;
    QMutex m_mutex;
    QWaitCondition m_condition;
    // An answer that came before the task began to wait is not lost.
    bool m_woken = false;
};
