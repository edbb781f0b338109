#pragma once

#include "app/transfer/mytransferstageform.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <memory>

class MySendModuleJobs;
class MyVokenImageSource;
class QBaseModule;
class Ui_MySendForm;

// Sends the application file to every connected master, one after the
// other in address order. Before any master is erased, each is asked who it
// is: a connection that reaches another master refuses the whole send.
// Then, master by master: asks the master's version, erases its application,
// brings the memories of the master's modules up to date (the infrared
// codes of every emitter, the images of every LCD push-button, then their
// fonts of the project's code page), transfers the file to the master's
// data folder, follows the master's report and waits for the end of its
// initialisation. The file is read into the dialog's own project first, to
// check it, find each master and its modules in it and resolve its LCD
// pictures from the images database; then what every master's modules need
// is built and checked, before any master is touched. A master that is not
// connected is named, and the user chooses whether the others get the
// application; the result says which masters received it. The dialog
// follows each master's connection: a stage that meets a closed session
// ends the send at once, naming the master.
class MySendForm : public MyTransferStageForm
{
    Q_OBJECT

public:
    enum SendStage : int {
        StageIdentify = 11,
        StageVersion = 12,
        StageErase = 13,
    };

    MySendForm(QWidget* parent, const QHash<quint32, MyTreatComPc*>& taskManagers, QString path);
    ~MySendForm() override;

    // Where the master keeps its application.
    static QString remoteApplicationPath() { return QStringLiteral("/usr/local/data/qxjerv02os/zorvapp.obx"); }

    // The masters the application goes to, in order.
    QList<quint32> getTargets() const;
    // The masters left out because they are not connected, in order.
    QList<quint32> getMastersLeftOut() const { return m_leftOut; }

public slots:
    void cb_endOfSubTask(MyTreatComPc::returnOfTaskStatus status) override;

protected:
    void runStage(int stage) override;
    bool startTransfer(MyFileManagerClient* client, QFile* file) override;
    int streamUse() const override;
    void addResultNotes(MyTreatComPc::returnOfTaskStatus value) override;
    // The master acknowledges the send request: only its report ends the watch.
    bool watchEndsOnOtherFrames() const override { return false; }
    void treatStageFrame(const MyFrameDec& frame) override;
    QString stopQuestionText() const override;
    bool endOnClosedSession() override;

private:
    // What a master holds, as far as the send has gone with it.
    enum Held {
        HeldUntouched = 0,
        // The erase was sent: its application is gone.
        HeldErased = 1,
        // The file is stored; the master loads it.
        HeldStored = 2,
        // It reported the end of its initialisation.
        HeldReceived = 3,
    };

    struct Target
    {
        quint32 key = 0;
        MyTreatComPc* taskManager = nullptr;
        MyBaseJervNgModule* master = nullptr;
        // What its modules get before the file, built before anything is sent.
        QSharedPointer<MySendModuleJobs> jobs;
        Held held = HeldUntouched;
        // The address the master on the connection gave; 0 before it answered.
        quint32 answered = 0;
        // Its session closed after the dialog was built.
        bool lost = false;
    };

    bool runPreChecks();
    bool readProject();
    // The module jobs of every master, built and checked; false, with a
    // line for each refused module, when one cannot take its data.
    bool prepareModuleJobs();
    // Ends the send before anything left: every master keeps its application.
    void endUntouched();
    // Over a secure session the file goes unencrypted: asked once for every
    // such master; No ends the send before anything left.
    bool confirmPlainStreams();
    // Names the masters left out; false when the user does not send to the others.
    bool confirmMastersLeftOut();
    // "name (reference)" of the master at key, its address when the project lacks it.
    QString masterText(quint32 key) const;
    void selectTarget(int index);
    // Asks the next master who it is; once all answered, refuses the send
    // when one is another master, or starts the first master's stages.
    Q_INVOKABLE void identifyNext();
    void targetConnectionChanged(int index, bool connected);
    // Ends the send for the current master's closed session.
    void endLostConnection();
    // Starts the next module job, or the transfer once none is left.
    Q_INVOKABLE void runNextModuleJob();
    // reason: why it could not start, when it did not.
    void moduleJobFailed(int kind, const QBaseModule* module, MyTreatComPc::returnOfTaskStatus status,
                         const QString& reason = QString());
    // The sub-tasks work on the dialog's project while the module jobs run.
    void linkOwnProject();
    void restoreLinkedProject();
    // Sends a command to the current master, waiting for reply; the error
    // when it could not leave.
    MyTreatComPc::ComError sendToMaster(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                                        MyFrameDecEnum::HDR_Command reply, qint32 ticks);

    Ui_MySendForm* ui;
    std::unique_ptr<MyObxManager> m_ownProject;
    QList<Target> m_targets;
    QList<quint32> m_leftOut;
    // A master's connection was lost: the result names every master.
    bool m_connectionLost = false;
    int m_targetIndex = -1;
    // Index of the running job; -1 before the jobs of the current master.
    int m_jobIndex = -1;
    bool m_jobsRunning = false;
    QPointer<MyObxManager> m_previousLinked;
    MyVokenImageSource* m_previousImages = nullptr;
    bool m_linkedOwn = false;
    // A font step refused the font files delivered with the program.
    QString m_fontRefusal;
    // The module stages' texts the dialog shows itself.
    QMetaObject::Connection m_moduleInfo;
    QMetaObject::Connection m_moduleRefusals;
    // The running module step left something undone (fonts refused): it is not ticked as done.
    bool m_stepShort = false;
    // Why the running job's module refused it, from its CONACK; empty while it did not.
    QString m_jobRefusal;
    // Ends the running module step's line, ticked only when all of it was done.
    void closeModuleStep();
};
