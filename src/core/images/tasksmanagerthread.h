#pragma once

#include <QList>
#include <QThread>

class AbstractProgressTask;

// Runs the queued start-up tasks one after another on its own thread and
// reports each start and end; it neither owns nor deletes the tasks.
class TasksManagerThread : public QThread
{
    Q_OBJECT

public:
    // Pause between the last task and the end, so the last line can be read.
    static int getEndPauseMs() { return s_endPauseMs; }
    static void setEndPauseMs(int ms) { s_endPauseMs = ms; }

    explicit TasksManagerThread(QObject* parent = nullptr);

    // Before the thread starts.
    void addProgressTask(AbstractProgressTask* task);
    quint32 getTotalWeight() const;
    int getWeightPercentage(AbstractProgressTask* task) const;
    // Ends the run early from another thread: no further task starts, and a
    // task waiting for an answer is let go without one. Returns once done.
    void stopAndWait();

signals:
    void onTasksManagerStart();
    void onTaskStart(int taskPosition, int tasksCount, QString taskName);
    void onTaskEnd(int value);
    void onTasksManagerEnd();

protected:
    void run() override;

private:
    QList<AbstractProgressTask*> m_tasks;
    static inline int s_endPauseMs = 500;
};
