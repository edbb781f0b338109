#pragma once

#include "core/com/myzvftdi.h"

#include <QDialog>
#include <QSharedPointer>
#include <QString>

class DmxChannelsModel;
class DmxChannelsModelDelegate;
class MyModuleInfoWidget;
class MyObxManager;
class MyStatusData;
class MyStatusListWidget;
class MyTreatComPc;
class MyVoiceAssistantIoConfigForm;
class QBaseModule;
class QDmxIo;
class QDmxModule;

namespace Ui {
class DmxDialog;
}

// Settings of one DMX output of a DMX module: name, start address, number of
// channels and the channels themselves, edited on a working copy. A second tab
// shows the output's live status, a third its voice-assistant settings. The
// project is written only when OK passes the address checks.
class DmxDialog : public QDialog
{
    Q_OBJECT

public:
    // The output must belong to a DMX module.
    DmxDialog(QWidget* parent, QDmxIo* io, MyObxManager* manager, MyTreatComPc* comPc);
    ~DmxDialog() override;

    static constexpr int MaxDmxAddress = 511;

    // Shared by the dialogs of both DMX modules.
    // The module, its version and address and its master's address.
    static void showModule(MyModuleInfoWidget* box, const QBaseModule* module);
    // Enabled when connected; otherwise disabled with the red not-connected message.
    static void showConnection(MyStatusListWidget* list, bool connected);
    // The first DMX output of the module, in its order, other than skip whose
    // used channels meet start..end; an output with no used channel meets none.
    static QDmxIo* firstOverlappingIo(const QBaseModule* module, const QDmxIo* skip, int start, int end);
    // The voice-assistant form of the output (none: no entry), filling tab without margins.
    static MyVoiceAssistantIoConfigForm* embedVoiceForm(QDialog* owner, QWidget* tab, MyObxManager& project,
                                                        QDmxIo* io);

public slots:
    void accept() override;

private slots:
    void changeNumberOfUsedDmxIoChannels(int value);
    void cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus);
    void cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);
    // Live or not: a lost or refused session shows as not connected.
    void showLiveness(bool live);

private:
    // The entered start; the stored start while its box shows it as far as
    // the box can, even one beyond the box's range.
    int startAddress() const;
    // An untouched stored range is kept, even one running past the top.
    bool isDmxAddressOverflowingMaxAddress() const;
    // The first other output of the module whose addresses meet the edited range.
    QDmxIo* isDmxAddressOverlappingOtherIos() const;
    void openTableViewPersistentEdition();
    void closeTableViewPersistentEdition();
    void loadFromObx();
    void loadCardSettings();
    void loadOutputsSettings();
    void saveToObx();
    void saveCardSettings();
    void saveOutputsSettings();
    void enableStatus(bool connected);
    void refreshInterface();

    Ui::DmxDialog* ui;
    QDmxIo* m_io;
    QDmxModule* m_module;
    MyObxManager* m_manager;
    MyTreatComPc* m_comPc;
    // The task manager's project, else the one given.
    MyObxManager* m_project;
    DmxChannelsModel* m_model = nullptr;
    DmxChannelsModelDelegate* m_delegate = nullptr;
    MyVoiceAssistantIoConfigForm* m_voiceForm = nullptr;
    MyStatusListWidget* m_statusList = nullptr;
};
