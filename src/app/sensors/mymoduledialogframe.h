#pragma once

#include "core/com/myzvftdi.h"
#include "core/io/qbaseiodefs.h"

#include <QDialog>
#include <QList>
#include <QSharedPointer>

class MyModuleInfoWidget;
class MyObxManager;
class MyStatusData;
class MyStatusListWidget;
class MyTreatComPc;
class MyVoiceAssistantIoConfigForm;
class MyVoiceAssistantIoData;
class MyZvIoObject;
class QAbstractSpinBox;
class QBaseIo;
class QBaseModule;
class QInputIo;
class QLineEdit;
class QScrollArea;

// What the sensor, meter and interface module dialogs share: the opening
// checks and their report, the module information box, the status tab over
// the module's I/Os, the voice-assistant tab, the connection notice and the
// OK and Cancel sequences. A dialog builds its own form, hands the frame the
// form's three frame widgets, and calls the steps in the order it needs;
// the frame never marks the project modified (only the voice form does).
class MyModuleDialogFrame : public QDialog
{
    Q_OBJECT

public:
    ~MyModuleDialogFrame() override;

    // While it lives, the module dialogs opened take this project, the one
    // the window edits; without one they take their task manager's linked
    // project (a dialog built on its own, as in the tests).
    class HandedProject
    {
    public:
        explicit HandedProject(MyObxManager* project);
        ~HandedProject();
        HandedProject(const HandedProject&) = delete;
        HandedProject& operator=(const HandedProject&) = delete;

    private:
        MyObxManager* m_previous;
    };

    // The name edit of an I/O type on the settings tab; null for a type without one.
    virtual QLineEdit* getLineEdit(QBaseIoDefs::TypeIo type) const;

    // The long push from a check box: a box left as the input showed it keeps
    // the stored value (and the input's links) as they are.
    static void writeLongPush(QInputIo* input, bool checked);
    // A spin box's shown value, kept at load time: a stored value the box
    // cannot show (out of its range, finer than its steps) goes back as
    // stored while the user leaves the box as it was shown.
    static void markShown(QAbstractSpinBox* box);
    static bool changedSinceShown(const QAbstractSpinBox* box);

public slots:
    void cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus);
    void cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);

protected:
    explicit MyModuleDialogFrame(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // The whole reference opening for a dialog of the model class Model: the
    // checks, the connections, the module cast ("Invalid module."), both
    // tabs over every I/O of the module, the box, the name edits, the
    // connection notice and a first refresh. Null after a failure report.
    template <class Model>
    Model* openReference(QBaseIo* io, MyTreatComPc* treatComPc)
    {
        if (!checkIoAndTaskManager(io, treatComPc))
            return nullptr;
        connectFrame();
        auto* model = dynamic_cast<Model*>(moduleOf(io));
        if (!model) {
            failOpening(tr("Invalid module."));
            return nullptr;
        }
        setFrameModule(model);
        buildTabs(moduleIos());
        showModuleInfo();
        fillNameEdits(io);
        enableStatus(isConnected());
        refreshInterface();
        return model;
    }

    // The form's module information box, voice-assistant tab and status area.
    void setFrameWidgets(MyModuleInfoWidget* info, QWidget* voiceTab, QScrollArea* statusArea);
    // The window flags every module dialog adds to its own.
    void addFrameWindowFlags();
    // Stores the task manager and its project; false after the failure report
    // ("Please open a communication port." or "No OBX file opened.").
    bool takeTaskManager(MyTreatComPc* treatComPc);
    // The project handed in by the window, else the task manager's linked one.
    static MyObxManager* projectFor(const MyTreatComPc* treatComPc);
    // "Invalid Io." for a null I/O, then takeTaskManager.
    bool checkIoAndTaskManager(QBaseIo* io, MyTreatComPc* treatComPc);
    static QBaseModule* moduleOf(const QBaseIo* io);
    bool isConnected() const;
    // Connected and known to reach its master: its pushes are live status.
    bool isLive() const;
    // A critical box titled "Error", then a queued close: the modal run ends
    // at once, rejected, with nothing written.
    void failOpening(const QString& text);
    // The same report under another title.
    void refuse(const QString& title, const QString& text);
    // The quiet form of the report: a warning line, then a queued reject.
    void rejectOpening(const QString& warning);
    // The project's status pushes and the task manager's connection changes.
    void connectFrame();
    // The module the status pushes are compared with, already cast by the dialog.
    void setFrameModule(QBaseModule* module) { m_frameModule = module; }
    QBaseModule* frameModule() const { return m_frameModule; }
    // Every I/O of the frame module, in its order.
    QList<QBaseIo*> moduleIos() const { return iosOf(m_frameModule); }
    static QList<QBaseIo*> iosOf(const QBaseModule* module);
    // The voice-assistant tab over the I/Os the assistant supports and the
    // status tab over all of them, both in the list's order.
    void buildTabs(const QList<QBaseIo*>& ios);
    // Name, version, address and master of the frame module in the box.
    void showModuleInfo() { fillModuleInfo(m_info, m_frameModule); }
    static void fillModuleInfo(MyModuleInfoWidget* box, const QBaseModule* module);
    // For dialogs that build the two tabs in their own order: the status
    // list over the objects in the area, the voice-assistant editor of the
    // I/Os the assistant supports in the tab.
    void createStatusList(QScrollArea* area, QList<MyZvIoObject*> objects);
    void createVoiceForm(QWidget* tab, MyObxManager& project, const QList<QBaseIo*>& ios);
    // Puts the widget in the tab's layout, a horizontal one when it has none.
    static void embed(QWidget* tab, QWidget* widget);
    // The connection notice for the task manager's current state, then the
    // project's status pushes and the task manager's connection changes.
    void connectLiveLink(MyObxManager* project, MyTreatComPc* treatComPc);
    // Each I/O's name in its name edit; the edit of the I/O the dialog was
    // opened through is red.
    void fillNameEdits(const QBaseIo* edited);
    // The module name from the box, then each name edit into its I/O.
    void writeNames();
    // OK: names, the dialog's own setters (saveSettings), the voice form, accept().
    void acceptFrame();
    // Cancel: the voice form's reject, then the dialog's.
    void rejectFrame();
    virtual void saveSettings();

    // The input and output module dialogs' own opening. The task manager,
    // the I/O and its module must be there, or a critical box "Error with
    // module" / "Please contact the support" and a queued close; returns the
    // module, stored as the frame module with the task manager.
    QBaseModule* checkModuleArguments(QBaseIo* io, MyTreatComPc* treatComPc);
    // "Settings of" and the frame module's model code.
    void setModuleTitle();
    // One entry per I/O the voice assistant supports on its module, in the list's order.
    static QList<MyVoiceAssistantIoData> voiceEntries(const QList<QBaseIo*>& ios);
    void createVoiceEntriesForm(QWidget* tab, MyObxManager& project, const QList<MyVoiceAssistantIoData>& entries);
    // The end of that opening: the task manager's project ("No OBX file
    // opened." and a queued close when it has none), the voice editor of the
    // entries in the tab, the size, the connection notice and the live link.
    bool finishModuleFrame(QWidget* voiceTab, const QList<MyVoiceAssistantIoData>& entries);
    // The name edit of the I/O the dialog was opened through.
    static void markEdited(QLineEdit* edit);
    static QString editedStyle();
    // A module position without I/O met while writing back.
    static void logMissingIo(int position);

    void enableStatus(bool connected);
    void refreshInterface();
    // The status list shows the session refused as not connected.
    void followSessionIdentity(MyTreatComPc* session);

    MyObxManager* m_project = nullptr;
    MyTreatComPc* m_treatComPc = nullptr;
    MyVoiceAssistantIoConfigForm* m_voiceForm = nullptr;
    MyStatusListWidget* m_statusList = nullptr;

private:
    static MyObxManager* s_handedProject;
    QBaseModule* m_frameModule = nullptr;
    MyModuleInfoWidget* m_info = nullptr;
    QWidget* m_voiceTab = nullptr;
    QScrollArea* m_statusArea = nullptr;
};
