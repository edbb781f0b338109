#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class MyFlasherDiagnoTreeModel;
class MyFlasherDiagnoTreeWidget;
class MyFlasherFirmwareList;
class MyFlasherFormView;
class MyFlasherFrameProcessor;
class MyFlasherFtpUpdater;
class MyFlasherScanTaskManager;
class MyTreatComPc;
class QWidget;

// Builds the firmware tool for one master's task manager: the module set, the
// scan and its frame processor, the update sequencer, the diagnosis tree, the
// firmware list and the window, wired together, and runs the window modally.
// Holds nothing but its objects, and releases them when destroyed.
class MyFlasherDialog : public QObject
{
    Q_OBJECT

public:
    MyFlasherDialog(QWidget* parent, MyTreatComPc* taskManager);
    ~MyFlasherDialog() override;

    // Runs the window modally; nothing when the tool could not be built.
    void show();
    // Whether the update altered the project file; false without a window.
    bool getReloadObxFile() const;

signals:
    void openErrorDialog(QString message);

private:
    void connectSlots();
    static void showError(const QString& text);

    MyTreatComPc* m_taskManager = nullptr;
    // Guarded: the parent widget owns all but the model and may go first.
    QPointer<MyFlasherFormView> m_view;
    QPointer<MyFlasherFirmwareList> m_firmwareList;
    QPointer<MyFlasherFtpUpdater> m_updater;
    QPointer<MyFlasherScanTaskManager> m_scanManager;
    QPointer<MyFlasherFrameProcessor> m_frameProcessor;
    MyFlasherDiagnoTreeModel* m_model = nullptr;
    QPointer<MyFlasherDiagnoTreeWidget> m_tree;
};
