#pragma once

#include "core/com/myzvftdi.h"
#include "core/foundation/myzvenum.h"

#include <QDialog>
#include <QSharedPointer>
#include <QString>

class MyLuxa02Module;
class MyObxManager;
class MyStatusData;
class MyStatusListWidget;
class MyTreatComPc;
class MyVoiceAssistantIoConfigForm;
class QDmxIo;

namespace Ui {
class MyLuxa02Form;
}

// One DMX item of an XLUXA02: its name, item type and start address, the end
// address the type gives and any clash with the module's other items, plus
// the module's name, the item's live status and its voice-assistant entry.
// Opened without an item it proposes one and adds it to the module on OK.
class MyLuxa02Form : public QDialog
{
    Q_OBJECT

public:
    // item: null for a new item. The project is asked only whether the item
    // is in use; the task manager's project feeds the status and voice tabs.
    MyLuxa02Form(QWidget* parent, MyLuxa02Module* module, QDmxIo* item, MyObxManager* project,
                 MyTreatComPc* taskManager);
    ~MyLuxa02Form() override;

    static constexpr int MaxDmxAddress = 511;

public slots:
    void accept() override;

private slots:
    void cb_comboRgbType_currentIndexChanged(int index);
    void cb_sbDmxAddress_valueChanged(int i);
    void cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus);
    void cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);
    // Live or not: a lost or refused session shows as not connected.
    void showLiveness(bool live);

private:
    // Addresses an item of that type spans.
    int getAddressSize(MyZvEnum::EnumDmxIoType const& type) const;
    // The type of the selected entry; with none selected the edited item's own
    // type (unknown for a new item).
    MyZvEnum::EnumDmxIoType selectedType() const;
    // An existing item whose type is not changed keeps its channels as they are.
    bool keepsItemChannels() const;
    // The entered start; an edited item's stored start while its box is
    // untouched, even one the box cannot show.
    quint16 startAddress() const;
    // The last address the entered start and type give.
    quint16 endAddress() const;
    // The first other item of the module whose addresses meet the entered range.
    QDmxIo* isDmxAddressOverlappingOtherIos() const;
    // An item this acceptance created goes again when the acceptance is refused.
    void dropCreatedItem();
    void updateEndAddress();
    void enableStatus(bool connected);
    void refreshInterface();

    Ui::MyLuxa02Form* ui;
    MyLuxa02Module* m_module;
    QDmxIo* m_item;
    MyObxManager* m_manager;
    MyTreatComPc* m_comPc;
    bool m_itemCreated = false;
    bool m_startEdited = false;
    MyStatusListWidget* m_statusList = nullptr;
    MyVoiceAssistantIoConfigForm* m_voiceForm = nullptr;
};
