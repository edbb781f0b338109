#pragma once

#include "core/com/myzvftdi.h"

#include <QDialog>
#include <QList>
#include <QSharedPointer>

class MyModuleInfoWidget;
class MyObxManager;
class MyStatusData;
class MyStatusListWidget;
class MyTreatComPc;
class MyVoiceAssistantIoConfigForm;
class MyZvIoObject;
class QBaseIo;
class QBaseModule;
class QScrollArea;

// What the bus module dialogs share: the window hints, the refusal of a
// dialog that cannot be built, the live status tab, the embedded
// voice-assistant editor and the module information box. A dialog builds its
// own form and fields and calls these in its own order.
class MyModuleDialogFrame : public QDialog
{
    Q_OBJECT

public:
    ~MyModuleDialogFrame() override;

    // Live when enabled; otherwise greyed with the red "not connected" line.
    void enableStatus(bool enabled);
    void refreshInterface();

public slots:
    void cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus);
    void cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);

protected:
    MyModuleDialogFrame(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // System menu, maximize and close buttons, and no other title-bar button.
    void addFrameWindowFlags();
    // A critical box with one OK button, then the dialog closes itself once its
    // event loop runs.
    void refuse(const QString& title, const QString& text);
    void createStatusList(QScrollArea* area, QList<MyZvIoObject*> objects);
    // The editor of the I/Os the voice assistant supports, embedded in the tab.
    void createVoiceForm(QWidget* tab, MyObxManager& project, const QList<QBaseIo*>& ios);
    static void fillModuleInfo(MyModuleInfoWidget* box, const QBaseModule* module);
    // Status pushes for this module refresh the list; the connection state
    // enables it. Starts with the task manager's current state.
    void connectLiveLink(MyObxManager* project, MyTreatComPc* treatComPc);
    // Puts the widget in the tab's layout, a horizontal one when it has none.
    static void embed(QWidget* tab, QWidget* widget);
    // Schedules the voice-assistant editor and the status list for deletion.
    void releaseEditorsLater();
    // Every I/O the module has, in its own order.
    static QList<QBaseIo*> iosOf(const QBaseModule* module);

    // The module whose status pushes refresh the list.
    const QBaseModule* m_statusModule = nullptr;
    MyStatusListWidget* m_statusList = nullptr;
    MyVoiceAssistantIoConfigForm* m_voiceForm = nullptr;
};
