#pragma once

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"

#include <QDialog>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class MyBaseJervNgModule;
class MyFileManagerClient;
class MyObxManager;
class QDialogButtonBox;
class QFile;
class QListWidget;
class QListWidgetItem;
class QProgressBar;

// The stage machine the dialogs that move the application file share: a list
// of status lines, a file transfer with the master's reports, the wait for the
// master's end-of-initialisation report and the end of the task. A stage
// number selects what runs next; stages advance only through queued calls of
// the slots below (by slot name), so a stage never runs inside the handler
// that ended the previous one.
class MyTransferStageForm : public QDialog
{
    Q_OBJECT

public:
    enum Stage : int {
        NoStage = -1,
        StageTransfer = 14,
        StageWaitInit = 15,
        StageFinished = 16,
    };

    static constexpr int DefaultInitWaitMs = 300000;

    ~MyTransferStageForm() override;

    // Longest wait for the end-of-initialisation report; tests shorten it.
    static int getInitWaitInterval() { return s_initWaitMs; }
    static void setInitWaitInterval(int ms) { s_initWaitMs = ms; }

    int getStage() const { return m_stage; }
    bool hasError() const { return m_error; }
    // The task has ended or the user stopped it.
    bool isStopped() const { return m_ended || m_cancelled; }

public slots:
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value);
    virtual void cb_endOfSubTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_timerUpdate();
    void cb_waitInitFrame(MyFrameDec frame);
    void cb_sendObx_status(MyFrameDec frame);
    void cb_formTreatFrame(MyFrameDec myFrame);
    void cb_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& sentFrame);
    void cb_TaskInfo(QString str, MyTreatComPc::EnumSubTask currentTask, int index,
                     MyTreatComPc::ComError errorStatus);
    void cb_fileManager_finished(bool success, QString errorMessage);
    void cb_fileManager_newFrame(QSharedPointer<MyFrameDec> frame);
    void cb_fileManager_progress(qint64 bytesProcessed, qint64 bytesTotal);
    // Closes at once before the transfer and once finished; otherwise asks.
    void reject() override;

protected:
    enum LineIcon { NoIcon, IconRunning, IconSucceeded, IconFailed };

    MyTransferStageForm(QWidget* parent, MyTreatComPc* taskManager, const QString& projectFilePath);

    // The form's widgets, given once the subclass has built its form.
    void attachWidgets(QProgressBar* progress, QListWidget* status, QDialogButtonBox* buttons);

    // What the stage number selects; the base runs the transfer, the wait
    // and the end.
    virtual void runStage(int stage);
    // Starts the file transfer of the transfer stage with the client, the
    // file object on the project file (open read-only) and the stream port.
    virtual bool startTransfer(MyFileManagerClient* client, QFile* file) = 0;
    // Lines of the subclass under the task's result line.
    virtual void addResultNotes(MyTreatComPc::returnOfTaskStatus value) { Q_UNUSED(value) }
    // A frame other than CODATA ends the watch of the master's reports.
    virtual bool watchEndsOnOtherFrames() const { return true; }
    // Replies matched by the task manager, at the subclass's own stages.
    virtual void treatStageFrame(const MyFrameDec& frame) { Q_UNUSED(frame) }
    // The question asked before the user stops the task.
    virtual QString stopQuestionText() const;
    // A failure met on a closed session: true when the subclass has ended
    // the task for it, naming what was lost.
    virtual bool endOnClosedSession() { return false; }

    // What the transfer is for (a MyFileTransfertProtocol::TransferUse),
    // which decides the master's file-server port.
    virtual int streamUse() const = 0;
    quint16 streamPort() const;
    // A failed check shown by a box closes the dialog right after it.
    void refuseWithBox(const QString& text);
    // Checks shown as failed lines; the dialog stays open.
    bool checkProjectFilePath();
    // The master module of project at the task manager's device serial.
    MyBaseJervNgModule* findMaster(const MyObxManager& project, const MyTreatComPc& taskManager);
    // An empty project ends the task with an error.
    bool checkNotEmpty(const MyObxManager& project);
    // A session its master may not be reached through (another master on the
    // connection, or none that gave its address yet): its reason as a failed
    // line, and true.
    bool refusesSession(const MyTreatComPc& taskManager);
    // Over a secure session the file stream is still plain: true when the
    // user allows it for the masters named (or none is named); otherwise
    // each gets its refusal as a failed line.
    bool confirmPlainStream(const QStringList& names);

    // A line at the end of the list, which then scrolls to the bottom.
    QListWidgetItem* addLine(const QString& text, LineIcon icon = NoIcon, bool red = false);
    QListWidgetItem* addIndentedLine(const QString& text, bool red = false);
    // A step line: running, it becomes the current line.
    void addStepLine(const QString& text);
    void setCurrentIcon(LineIcon icon);
    static void setLineIcon(QListWidgetItem* item, LineIcon icon);
    void queueFormTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void queueEndOfTask(MyTreatComPc::returnOfTaskStatus status);

    // Connections of the task manager made when a stage starts; unique, so a
    // stage run again does not double them.
    void connectTaskManager();
    void disconnectTaskManager();
    // Ends the transfer's client and file object, if any.
    void releaseTransfer();

    MyObxManager* m_project = nullptr;
    MyTreatComPc* m_taskManager = nullptr;
    MyBaseJervNgModule* m_master = nullptr;
    int m_stage = NoStage;
    QListWidgetItem* m_currentLine = nullptr;
    QFile* m_projectFile = nullptr;
    QTimer m_waitTimer;
    bool m_error = false;
    QString m_projectFilePath;
    MyFileManagerClient* m_fileClient = nullptr;
    QProgressBar* m_progress = nullptr;
    QListWidget* m_status = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    // The user allowed the file to go unencrypted over a secure session.
    bool m_plainStreamAllowed = false;

private:
    void startTransferStage();
    void startWaitStage();
    void stopWatchingReports();

protected:
    // A send failure other than no answer and time-out runs the stage once
    // more; the stage that did so.
    int m_rerunStage = NoStage;

private:
    // The task has ended: a later end (a report racing the success) changes nothing.
    bool m_ended = false;

protected:
    // The user stopped the task: no stage runs any more.
    bool m_cancelled = false;
    // While the stop question is open the next stage waits for the answer,
    // so what the question says each master holds stays true.
    bool m_asking = false;
    bool m_heldStage = false;
    MyTreatComPc::returnOfTaskStatus m_heldStatus = MyTreatComPc::TaskOk;

    static inline int s_initWaitMs = DefaultInitWaitMs;
};
