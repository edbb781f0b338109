#pragma once

#include "app/transfer/mytransferstageform.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class Ui_MySendForm;

// Sends the application file to every connected master, one after the
// other in table order: asks the master's version, erases its application,
// transfers the file to the master's data folder, follows the master's
// report and waits for the end of its initialisation. The file is read into
// the dialog's own project first, to check it and find each master in it.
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

protected:
    void runStage(int stage) override;
    bool startTransfer(MyFileManagerClient* client, QFile* file) override;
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

    bool runPreChecks();
    bool readProject();
    void selectTarget(int index);
    // Sends a command to the current master, waiting for reply; false when
    // it could not leave.
    bool sendToMaster(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                      MyFrameDecEnum::HDR_Command reply, qint32 ticks);

    Ui_MySendForm* ui;
    std::unique_ptr<MyObxManager> m_ownProject;
    QList<Target> m_targets;
    int m_targetIndex = -1;
};
