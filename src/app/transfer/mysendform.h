#pragma once

#include "app/transfer/mytransferstageform.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class QBaseModule;
class Ui_MySendForm;

// Sends the application file to every connected master, one after the
// other in table order: asks the master's version, erases its application,
// brings the memories of the master's modules up to date (the infrared
// codes of every emitter, the images of every LCD push-button, then their
// fonts of the project's code page), transfers the file to the master's
// data folder, follows the master's report and waits for the end of its
// initialisation. The file is read into the dialog's own project first, to
// check it, find each master and its modules in it and resolve its LCD
// pictures from the images database.
class MySendForm : public MyTransferStageForm
{
    Q_OBJECT

public:
    enum SendStage : int {
        StageVersion = 12,
        StageErase = 13,
    };

    MySendForm(QWidget* parent, const QHash<quint32, MyTreatComPc*>& taskManagers, QString path);
    ~MySendForm() override;

    // Where the master keeps its application.
    static QString remoteApplicationPath() { return QStringLiteral("/usr/local/data/qxjerv02os/zorvapp.obx"); }

    // The masters the application goes to, in order.
    QList<quint32> getTargets() const;

    // The module memories brought up to date before the file, in this order.
    enum ModuleKind : int {
        KindInfrared = 0,
        KindImages = 1,
        KindFonts = 2,
    };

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

private:
    struct Target
    {
        quint32 key = 0;
        MyTreatComPc* taskManager = nullptr;
        MyBaseJervNgModule* master = nullptr;
    };

    struct ModuleJob
    {
        ModuleKind kind = KindInfrared;
        QBaseModule* module = nullptr;
    };

    bool runPreChecks();
    bool readProject();
    void selectTarget(int index);
    // The present modules of the current master, in project order, by kind.
    QList<ModuleJob> moduleJobs() const;
    // Starts the next module job, or the transfer once none is left.
    Q_INVOKABLE void runNextModuleJob();
    void moduleJobFailed(const ModuleJob& job, MyTreatComPc::returnOfTaskStatus status);
    // The sub-tasks work on the dialog's project while the module jobs run.
    void linkOwnProject();
    void restoreLinkedProject();
    // Sends a command to the current master, waiting for reply; false when
    // it could not leave.
    bool sendToMaster(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                      MyFrameDecEnum::HDR_Command reply, qint32 ticks);

    Ui_MySendForm* ui;
    std::unique_ptr<MyObxManager> m_ownProject;
    QList<Target> m_targets;
    int m_targetIndex = -1;
    QList<ModuleJob> m_jobs;
    // Index of the running job; -1 before the jobs of the current master.
    int m_jobIndex = -1;
    bool m_jobsRunning = false;
    QPointer<MyObxManager> m_previousLinked;
    bool m_linkedOwn = false;
    // A font step refused the font files delivered with the program.
    QString m_fontRefusal;
    QMetaObject::Connection m_fontInfo;
};
