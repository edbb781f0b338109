#pragma once

#include "core/com/mytreatcompc.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QTimer>

class DmxTestChannelsModel;
class DmxTestChannelsModelDelegate;
class MyFrameDec;
class MyOwedAcknowledges;
class QDmxIo;
class QSlider;

namespace Ui {
class DmxTestDialog;
}

// Drives one DMX output of either DMX module live through its master's task
// manager. On opening a synchronisation sequence checks that the module
// answers, compares the module's configuration of the output with the
// project's (offering to copy it into an XLUXA01), then shows the controls of
// the output's type and reads the module's current values into them. Every
// change is sent by a sending sequence started 200 ms after the last one.
// The project is never changed.
class DmxTestDialog : public QDialog
{
    Q_OBJECT

public:
    // The steps of both sequences, which share one step.
    enum TaskStep : int {
        StepBegin = 0,
        StepReadOptions = 1,
        StepOptionsSent = 2,
        StepGetColors = 3,
        StepSendValues = 4,
        StepDone = 5,
    };

    static constexpr int CommandDelayMs = 200;

    DmxTestDialog(QDmxIo* io, MyTreatComPc* taskManager, QWidget* parent = nullptr);
    ~DmxTestDialog() override;

    int getTaskStep() const { return taskStep; }
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void changeColorChannel(int value);
    void dmxTestTaskManagerSynchronizeColors(MyTreatComPc::returnOfTaskStatus taskStatus);
    void dmxTestTreatFrameSynchronizeColors(MyFrameDec myFrame);
    void pendingDmxTestTaskManager();
    void dmxTestTaskManagerSendColors(MyTreatComPc::returnOfTaskStatus taskStatus);
    void dmxTestTreatFrameSendColors(MyFrameDec myFrame);

private:
    void prepareDialogContent();
    void prepareUiRgbOutputs();
    void connectSlotsRgbOutputs();
    void prepareColorChannelSlider(QSlider* slider, int channelType);
    int getChannelIndexOfThisType(int channelType) const;
    void prepareUiOutputs();
    void connectSlotsOutputs();
    void openTableViewPersistentEdition();
    void changeColorOverview();
    QColor getSelectedColor() const;
    void setSelectedColor(const QColor& color);
    void startCommandTimer();
    QList<quint8> getChannels() const;
    bool readColorOptions(const QByteArray& data) const;
    void setChannels(const QByteArray& data);

    bool handleSubTaskBegin();
    bool handleSubTaskReadColorOptions();
    bool handleSubTaskCopyColorOptions();
    bool handleSubTaskGetColors();
    bool handleSubTaskSendColors();
    // True, after ending the task, for any status but TaskOk and TaskWip.
    bool handleMyTreatComPcError(MyTreatComPc::returnOfTaskStatus status);
    void endOfTask(MyTreatComPc::returnOfTaskStatus status);
    void endOfTaskSynchronizeColors(MyTreatComPc::returnOfTaskStatus status);
    void endOfTaskSendColors(MyTreatComPc::returnOfTaskStatus status);
    // Ends the running sequence in error, the status line naming why.
    void failRunning(const QString& why);
    // A sequence is linked to the task manager: its last frame may still be unanswered.
    bool m_sequenceRunning = false;
    // What the connection check still owes before the values may leave.
    MyOwedAcknowledges* m_helloAcks = nullptr;
    // What the options query still owes before the copy may leave, and
    // whether the user asked for the copy.
    MyOwedAcknowledges* m_optionsAcks = nullptr;
    bool m_copyWanted = false;

    // Sends data to the output's module, awaiting the replies given; the
    // status line shows before, then after on success or failure.
    bool sendStep(MyFrameDecEnum::HDR_Command command, const QByteArray& data, MyTreatComPc::retryParams params,
                  const QList<MyTreatComPc::expectedData>& awaited, const QString& before, const QString& after,
                  const QString& failure);
    void setStatus(const char* text);
    void showUnconfiguredSlave();

    Ui::DmxTestDialog* ui;
    QDmxIo* m_io;
    MyTreatComPc* m_taskManager;
    int taskStep = StepBegin;
    QTimer commandTimer;
    DmxTestChannelsModel* m_channelsModel = nullptr;
    DmxTestChannelsModelDelegate* m_channelsDelegate = nullptr;
    // The copy went to the module: its acknowledgement reads the options again.
    bool m_copySent = false;
};
