/*
 * Shows the progress of a queue that a worker thread runs, and closes once the queue reports its
 * end. The thread's signals drive the slots here, which write the log, the counter and the bar. A
 * finished flag decides whether closing is accepted, so the dialog stays up while tasks run.
 */
#include "app/lcd/tasksloadprogressdialog.h"

#include "ui_tasksloadprogressdialog.h"

#include "core/images/tasksmanagerthread.h"

TasksLoadProgressDialog::TasksLoadProgressDialog(const QString& title, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::TasksLoadProgressDialog)
    , m_thread(new TasksManagerThread(nullptr))
{
    ui->setupUi(this);
    setWindowTitle(title);
    // CustomizeWindowHint without a close button hint leaves the title bar with no close button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint);
    connect(m_thread, &TasksManagerThread::onTasksManagerStart, this, &TasksLoadProgressDialog::tasksManagerStart);
    connect(m_thread, &TasksManagerThread::onTaskStart, this, &TasksLoadProgressDialog::taskStart);
    connect(m_thread, &TasksManagerThread::onTaskEnd, this, &TasksLoadProgressDialog::taskEnd);
    connect(m_thread, &TasksManagerThread::onTasksManagerEnd, this, &TasksLoadProgressDialog::tasksManagerEnd);
}

TasksLoadProgressDialog::~TasksLoadProgressDialog()
{
    // Ended between tasks, never killed: a killed thread could leave the
    // database in use.
    m_thread->stopAndWait();
    delete m_thread;
    delete ui;
}

int TasksLoadProgressDialog::exec()
{
    // Started right before the modal loop: signals raised in the worker thread are queued and
    // handled once that loop runs.
    m_thread->start(QThread::InheritPriority);
    return QDialog::exec();
}

void TasksLoadProgressDialog::reject()
{
    if (m_finished)
        QDialog::reject();
}

void TasksLoadProgressDialog::appendLog(const QString& line)
{
    ui->listOutputDetails->addItem(line);
}

void TasksLoadProgressDialog::tasksManagerStart()
{
    appendLog(tr("Initializing..."));
}

void TasksLoadProgressDialog::taskStart(int taskPosition, int tasksCount, QString taskName)
{
    const QString counter = QStringLiteral("%1/%2").arg(taskPosition).arg(tasksCount);
    appendLog(counter + QLatin1Char(' ') + tr("Starting the new task..."));
    appendLog(counter + QLatin1Char(' ') + tr("Executing the task..."));
    ui->lblTasksCount->setText(counter);
    ui->lblTaskName->setText(tr("Executing") + QStringLiteral(": '") + taskName + QStringLiteral("'..."));
}

void TasksLoadProgressDialog::taskEnd(int value)
{
    appendLog(tr("Closing the task..."));
    appendLog(QStringLiteral("==========================="));
    // The value is a step, not a total: a bar at 40 given 20 moves to 60.
    ui->progressBar->setValue(ui->progressBar->value() + value);
}

void TasksLoadProgressDialog::tasksManagerEnd()
{
    appendLog(tr("OK. Everything is alright."));
    ui->lblTaskName->setText(tr("Done"));
    // Set before reject(), which does nothing while the flag is false. exec() therefore returns
    // Rejected even after a full run.
    m_finished = true;
    reject();
}
