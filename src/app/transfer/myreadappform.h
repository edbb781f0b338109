#pragma once

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/myuserquestion.h"

#include <QDialog>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVersionNumber>

class MyFileManagerClient;
class MyMasterIdentityCheck;
class MyObxManager;
class QDialogButtonBox;
class QIODevice;
class QLabel;
class QProgressBar;
class QVBoxLayout;

// Reads the application stored in a master back into the project the caller
// hands over: asks the master's version, fetches the project file (a file
// transfer from 17.7 on, one COASKDATA/CODATA exchange before) and converts
// it. Accepted only when the project was read and converted; the caller
// adopts the project then, and discards it when the dialog is rejected.
// First the master on the connection must give the address the session was
// opened for; a lost connection, a refusal and a silence end the read at
// once, each told in a box naming the master.
class MyReadAppForm : public QDialog
{
    Q_OBJECT

public:
    enum Step : int {
        StepStart = 0,
        StepVersionAsked = 1,
        StepApplicationAsked = 2,
        StepFinished = 4,
        // The master asked who it is, before anything else.
        StepIdentityAsked = 5,
    };

    // Largest file content an older master's CODATA may declare once
    // uncompressed: qUncompress would allocate whatever the first four bytes say.
    static constexpr int MaxContentSize = 64 * 1024 * 1024;
    // Refusal byte of a master that holds no application.
    static constexpr quint8 NoApplicationError = 14;
    // The read file could not be converted and this window told why: the
    // caller keeps the report without a second box.
    bool conversionFailureTold() const { return m_conversionFailureTold; }

    // From this version on the file comes by file transfer.
    static QVersionNumber fileTransferVersion() { return QVersionNumber(17, 7); }
    // From this version on an older master's CODATA content is compressed.
    static QVersionNumber compressedContentVersion() { return QVersionNumber(1, 10); }

    // Starts the read at once; run the dialog modally afterwards.
    MyReadAppForm(QWidget* parent, MyObxManager& project, MyTreatComPc* taskManager);
    ~MyReadAppForm() override;

    const QString& getReadFilePath() const { return m_readFilePath; }
    int getStep() const { return m_step; }
    // Major and minor only.
    const QVersionNumber& getMasterVersion() const { return m_masterVersion; }

public slots:
    void cb_taskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_TimeoutReceived(MyFrameDec myFrame);
    void cb_fileManager_finished(bool success, QString finishMessage);
    void cb_fileManager_newFrame(QSharedPointer<MyFrameDec> frame);
    void cb_fileManager_progress(qint64 proceed, qint64 total);
    void on_buttonBox_rejected();
    void cb_connectionChanged(bool connected);
    void cb_sessionIdentityChanged(MyTreatComPc::SessionIdentity identity);

private:
    void startIdentityCheck();
    void cb_identityChecked();
    // The master the session was opened for.
    QString masterText() const;
    // Ends the read in error, after a box saying why.
    void endWithFailure(const QString& text);
    // Closes the progress box, then tells why in one box.
    void endWithBox(const QString& title, const QString& text,
                    MyUserQuestion::Icon icon = MyUserQuestion::IconCritical);
    // The session was lost: told once, here.
    void endWithLoss();
    // A request that could not leave, with the task manager's reason.
    void endWithUnsent(MyTreatComPc::ComError error);
    static QString nothingReadText();
    void buildWidgets();
    // Both queued through the event loop, by slot name.
    void postTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void postEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void askVersion();
    void askApplication();
    void startFileTransfer();
    // The master's version asks for the file transfer rather than COASKDATA.
    bool byFileTransfer() const { return m_masterVersion >= fileTransferVersion(); }
    // An older master's CODATA: false when the frame is no answer to wait for.
    bool treatDataFrame(const MyFrameDec& frame);
    // The master refused (CONACK) the request of steps 1 and 2, or its answer
    // cannot be read (-1): the reason is shown and the read ends.
    void endWithRefusal(int errorCode);
    void showCritical(const QString& title, const QString& text);
    bool createObxFromObxFileContent(QIODevice& device, const QString& name);
    bool removeTmpFile();

    const QString m_readFilePath;
    MyObxManager& m_project;
    QPointer<MyTreatComPc> m_taskManager;
    int m_step = StepStart;
    QVersionNumber m_masterVersion;
    MyFileManagerClient* m_fileManager = nullptr;
    QPointer<MyMasterIdentityCheck> m_identityCheck;
    bool m_conversionFailureTold = false;

    QVBoxLayout* m_layout = nullptr;
    QLabel* m_label = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
