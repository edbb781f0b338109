#pragma once

#include <QDialog>

class TasksManagerThread;

namespace Ui {
class TasksLoadProgressDialog;
}

// Modal progress of the start-up tasks: bar, task counter, current task and
// a running log. It closes itself once the queue has run.
class TasksLoadProgressDialog : public QDialog
{
    Q_OBJECT

public:
    TasksLoadProgressDialog(const QString& title, QWidget* parent = nullptr);
    ~TasksLoadProgressDialog() override;

    TasksManagerThread* getTasksManager() const { return m_thread; }

public slots:
    int exec() override;
    // Refused while the tasks run: a task may be inside the database.
    void reject() override;
    void tasksManagerStart();
    void taskStart(int taskPosition, int tasksCount, QString taskName);
    void taskEnd(int value);
    void tasksManagerEnd();

private:
    void appendLog(const QString& line);

    Ui::TasksLoadProgressDialog* ui = nullptr;
    TasksManagerThread* m_thread = nullptr;
    bool m_finished = false;
};
