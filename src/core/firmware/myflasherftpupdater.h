#pragma once

#include "core/com/mytreatcompc.h"
#include "core/firmware/myflasherenums.h"
#include "core/firmware/mymoduleinfomodel.h"
#include "core/modules/ip/mybaseipmodule.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVersionNumber>

#include <memory>

class MyFlasherScanTaskManager;
class MyObxManager;
class QBaseModule;
class QFile;
class QTemporaryDir;
class QTimer;

// Runs the firmware updates of the modules under one master, one at a time:
// a single module, or the whole update list in a fixed order. Each module
// takes one of three paths by what it can take: an STM32 image flashed over
// the bus (directly or through the light-bus gateway), an ESP image sent in
// frames, or an operating-system archive and its MD5 file uploaded by FTP.
// It also follows the update-status texts network modules publish while they
// install, asks updated modules for their versions and reports the outcome.
// It talks to no widget: everything it shows goes out through its signals.
class MyFlasherFtpUpdater : public QObject
{
    Q_OBJECT

public:
    using FileCategory = MyBaseIpModule::FileCategory;
    using SourceFiles = QHash<FileCategory, QString>;
    using DestFiles = QHash<FileCategory, QPair<QString, QString>>;

    // What a firmware file is, for the check before anything is sent.
    enum class FirmwareKind { Stm32Image, EspImage, OsArchive };

    MyFlasherFtpUpdater(QObject* parent, MyFlasherScanTaskManager* scanSequence, MyTreatComPc* taskManager);
    ~MyFlasherFtpUpdater() override;

    QBaseModule* getModuleToUpdate() const { return m_moduleToUpdate; }
    void setModuleToUpdate(QBaseModule* module) { m_moduleToUpdate = module; }
    bool getIsUpdateAll() const { return m_updateAll; }
    bool currentModuleToUpdateMayGetStuckInLoaderMode() const;
    QList<QBaseModule*> getUpdatableModuleList() const;
    const QList<QBaseModule*>& getListToUpdate() const { return m_listToUpdate; }
    MyFlasherEnums::EnumUpdateState getUpdateState() const;
    const SourceFiles& getSourceFileList() const { return m_sourceFileList; }
    void setSourceFileList(const SourceFiles& files) { m_sourceFileList = files; }
    const DestFiles& getDestFileList() const { return m_destFileList; }
    void setDestFileList(const DestFiles& files) { m_destFileList = files; }
    QList<MyModuleInfoModel> getLastStatuses() const { return m_lastStatuses.values(); }
    // The stored record of a module; null when there is none.
    MyModuleInfoModel* getLastStatus(quint32 absoluteAddress);
    QString getFtpDestFile(FileCategory category) const;

    void startUpdate();
    void stopUpdate();
    void endCurrentTask();
    // The order of an "Update All" run: STM32 modules first, the masters
    // XJERV02, XJERV04 and XJERV05 last.
    void sortListToUpdate();
    void updateAll(int index);
    // "Update this module" with the module's tree-node record (a QNodeData*).
    void updateModule(const QVariant& nodeData);
    // Sends a project file and its MD5 file (the sources and destinations of
    // the FileProject categories) to the module to update.
    void startProjectFileUpload();

    // Update progress and version tracking.
    void newUpdateStatus(QString& text, QBaseModule* module);
    QString addTimestamp(MyModuleInfoModel& record) const;
    void requestVersionNumberAfterUpdate(MyModuleInfoModel& record);
    void requestVersionNumberAfterTcpUpdate(MyModuleInfoModel& record);
    void requestVersionNumber(QBaseModule* module, MyModuleInfoModel& record);
    void requestVersionNumberStm32(QBaseModule* module, MyModuleInfoModel& record);
    static MyTreatComPc::ComError requestVersionToFtpMod(MyTreatComPc* taskManager, QBaseModule* module);
    static MyTreatComPc::ComError requestVersionToStm32Mod(MyTreatComPc* taskManager, QBaseModule* module);
    void emitVersionChanges(MyModuleInfoModel& record);
    void updateModuleFinished(QBaseModule* module, const QVersionNumber& version);
    void showUpdateProcessInfo();

    // Reads a firmware file once and checks it before any byte is sent: its
    // name carries refName (an STM32 image also "OS", "STM32" and a version
    // above 0); an image for the bus is over 256 bytes and fits 24 bits; the
    // ".md5" beside it, required for ESP images and archives, optional for
    // STM32 images, holds the MD5 of the bytes read (and, when it names a
    // file, this file's name). False with the reason otherwise.
    static bool readCheckedFirmware(const QString& path, const QString& refName, FirmwareKind kind,
                                    QByteArray& bytes, QByteArray& md5File, QString& reason);

    // Timers the tests shorten.
    static constexpr int DefaultRefreshStatusMs = 1000;
    static constexpr int DefaultRefreshVersionMs = 5000;
    // A running module that stays silent longer than this between two
    // "is running" texts has restarted.
    static constexpr qint64 RestartGapMs = 90000;
    int getRefreshStatusMs() const { return m_refreshStatusMs; }
    void setRefreshStatusMs(int ms);
    int getRefreshVersionMs() const { return m_refreshVersionMs; }
    void setRefreshVersionMs(int ms);
    bool isRefreshStatusRunning() const;
    bool isRefreshVersionRunning() const;

    static const char* const SupportProgramName;

signals:
    void updateStopped();
    void displayInfo(QString info);
    void updateStatus(QString status);
    void statusLabel(QString string);
    void showStatLabels();
    void resetStatLabels();
    void updateSubtaskPercent(int progress);
    void maxStatProgress(int maxProgress);
    void enableUpdateAllButton(bool enabled);
    void setStatusBarHidden(bool hidden);
    void setStatAllLabel(QString string);
    void setButtonBoxEnabled(bool enabled);
    void displayWarning(QString title, QString warning);
    void addError(QString error);
    void displayErrorList();
    void updateEnd();
    // Declared for the update view; never emitted here.
    void reloadObxFile();
    void refreshFirmwareList();
    void updateModuleStatus(quint32 module, QString lastStatus, QString color);
    void updateModuleVersion(quint32 module, QString version, QString color);

public slots:
    void cb_addToUpdateList(QBaseModule* myMod);
    void cb_clearListToUpdate();
    // Reads the module's tree-node record from the sender's "nodeData"
    // property (the context-menu action sets it beside its data).
    void cb_updateModule();
    void cb_updateNext();
    void cb_startUpdateAll();
    void cb_stopUpdate();
    void cb_stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_tcpUpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_ftpOsUpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_ftpObxUpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_stm32UpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_tcpUpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_ftpOsUpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_ftpObxUpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_subtask_upDateProcent(int procent);
    void cb_taskIndexDescription(QString text);
    void cb_moduleXjerv_newUpdateStatus(QString status);
    void cb_ipModule_newUpdateStatus(QString status);
    void cb_timer_refreshVersion();
    void cb_timer_refreshXjervxStatus();
    // The rows that show the versions were made anew: the next end of a
    // module's update shows every record again.
    void cb_versionRowsRefreshed();

private:
    using Status = MyTreatComPc::returnOfTaskStatus;

    bool initFtpUpdate();
    // The STM32 and TCP paths' report of a sub-task (their two slots).
    void imageTaskReport(bool stm32, Status status);
    // The common end of the TCP and FTP paths' tasks.
    void endNetworkTask(Status status, const char* logLine, void (MyFlasherFtpUpdater::*taskSlot)(Status));
    // The status line says how the O.S. update of the module ended, so it
    // never keeps "Updating O.S. of ..." once it is over.
    void tellOsUpdateEnd(Status status);
    // A module to update that is present and a task manager; otherwise the task ends aborted.
    bool ftpPathReady(void (MyFlasherFtpUpdater::*endOfTask)(Status));
    // The STM32 and TCP paths' Begin step: the checked image handed to the sub-task.
    void startImageUpload(bool stm32);
    // The checks of one category of the FTP paths (destination, source, file
    // present); a failure is shown and ends the task.
    bool ftpCategoryReady(FileCategory category, bool projectFile);
    // Sends one category of the FTP paths; true when its sub-task started.
    bool sendFtpCategory(FileCategory category, bool projectFile);
    // Ends the path's task with status when a starter refused without ending it.
    void endUnstartedTask(MyTreatComPc::ComError error, int endsBefore,
                          void (MyFlasherFtpUpdater::*endOfTask)(Status));
    void addPathError(Status status, bool stm32Wording);
    // An error of the running task, with its reason when one was noted; a
    // single module's errors are also told at the end of its task.
    void reportError(const QString& error);
    // The task of a path starts: its end-of-task slot, which a lost
    // connection calls at once, and no reason yet.
    void beginTask(void (MyFlasherFtpUpdater::*endOfTask)(Status));
    // What a running task meets first, besides its status: a module's
    // refusal, the session's refusal, a lost link, no answer.
    void noteTaskReason(const QString& reason);
    void cb_taskManagerConnectStateChanged(bool connected);
    // Ends the running task at once in error, for reason: its sub-task is stopped.
    void endRunningTask(const QString& reason);
    void cb_taskManagerFrame(const MyFrameDec& frame);
    void cb_taskManagerSendError(MyTreatComPc::ComError error, const MyFrameDec& frame);
    void cb_taskManagerTaskInfo(const QString& text, MyTreatComPc::EnumSubTask subTask, int index,
                                MyTreatComPc::ComError error);
    void connectProgress(void (MyFlasherFtpUpdater::*taskSlot)(Status), bool withDescription);
    void disconnectPath(void (MyFlasherFtpUpdater::*taskSlot)(Status));
    void queueUpdateNext();
    QString nameWithAdr() const;
    void logTimeout() const;
    MyModuleInfoModel& recordFor(QBaseModule* module);
    bool stillAsking(const MyModuleInfoModel& record) const;
    void showVersion(const MyModuleInfoModel& record, const QString& text, const QString& color);
    // The version row of a restarted network module or a running ESP module, by its version-check state.
    void showCheckedVersion(MyModuleInfoModel& record, const QVersionNumber& now, bool esp);
    // The "Updated/Downgraded to version" change of a record; true when there was one.
    bool versionChange(MyModuleInfoModel& record, const QVersionNumber& now, QString& text);
    // What emitVersionChanges reads of a record and its module.
    struct VersionInputs
    {
        MyFlasherEnums::EnumModuleState step;
        MyFlasherEnums::EnumUpdatedVersionState checked;
        QVersionNumber current;
        QVersionNumber version;
        QVersionNumber osVersion;
        bool operator==(const VersionInputs& other) const;
    };
    static VersionInputs versionInputs(const MyModuleInfoModel& record);
    // The version questions and the version rows of every record; with
    // changedOnly, a record whose inputs are those of its last evaluation,
    // which changed nothing, is not evaluated again (it would show the same).
    void refreshVersions(bool changedOnly);
    // The newest firmware file of a module, from a scan of the firmware
    // folder made once per reference name while the folder is unchanged.
    QString newestFile(const QBaseModule* module);

    QTimer* m_refreshVersionTimer = nullptr;
    QTimer* m_refreshStatusTimer = nullptr;
    int m_refreshStatusMs = DefaultRefreshStatusMs;
    int m_refreshVersionMs = DefaultRefreshVersionMs;
    MyTreatComPc* m_taskManager = nullptr;
    MyObxManager* m_project = nullptr;
    MyFlasherScanTaskManager* m_scanSequence = nullptr;
    MyFlasherEnums::EnumTaskUpdateFtp m_ftpStep = MyFlasherEnums::TaskFtpDone;
    MyFlasherEnums::EnumTaskUpdateStm32 m_stm32Step = MyFlasherEnums::TaskStm32Done;
    MyFlasherEnums::EnumTaskUpdateTcp m_tcpStep = MyFlasherEnums::TaskTcpDone;
    int m_updateAllIndex = 0;
    QBaseModule* m_moduleToUpdate = nullptr;
    SourceFiles m_sourceFileList;
    DestFiles m_destFileList;
    bool m_updateAll = false;
    QList<QBaseModule*> m_listToUpdate;
    QHash<quint32, MyModuleInfoModel> m_lastStatuses;
    // By address: the inputs of a record's last evaluation when it changed nothing.
    QHash<quint32, VersionInputs> m_unchangedVersions;
    struct NewestFile
    {
        QString folder;
        QDateTime folderModified;
        QString file;
    };
    QHash<QString, NewestFile> m_newestFiles;
    QList<QBaseModuleDefs::ModuleType> m_noticeTypes;

    // Each end of a task counts, so a starter's refusal can be told from a
    // sub-task that ended at once.
    int m_taskEnds = 0;
    // The checked bytes of the archive and its MD5 file, sent from copies so
    // that what was checked is what goes out.
    QHash<FileCategory, QByteArray> m_checkedFiles;
    // The copy handed to the running upload (the task manager opens and
    // closes it), in a folder of this sequencer's own.
    std::unique_ptr<QTemporaryDir> m_uploadDir;
    std::unique_ptr<QFile> m_uploadFile;
    // The running task's end-of-task slot; null when no task runs.
    void (MyFlasherFtpUpdater::*m_runningEnd)(Status) = nullptr;
    QString m_taskReason;
    // The errors of a single module's update, told when its task ends.
    QStringList m_taskErrors;
    bool m_taskTold = false;
    // The modules whose last update task failed: no success is shown for them.
    QSet<quint32> m_failedUpdates;
};
