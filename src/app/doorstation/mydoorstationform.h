#pragma once

#include "core/doorstation/mydoorstationitem.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class MyBaseDoorStationModule;
class MyDoorStationButtonForm;
class MyDoorStationIoForm;
class MyObxManager;
class MyVoiceAssistantIoConfigForm;
class QBaseIo;
class QVBoxLayout;

namespace Ui {
class MyDoorStationForm;
}

// Settings of one door-station module: its name, whether a caller may abort
// a call, the names of its buttons with the station account bound to each,
// the names of its other inputs and outputs, and their voice-assistant
// settings. Nothing reaches the module before OK passes the checks.
class MyDoorStationForm : public QDialog
{
    Q_OBJECT

public:
    MyDoorStationForm(QWidget* parent, MyBaseDoorStationModule* module, MyObxManager& project);
    ~MyDoorStationForm() override;

    static QString translateDoorstationType(MyDoorStationItem::DoorStationType type);

    void addForms();
    void addButtonForm(QBaseIo* io, QVBoxLayout* layout, QList<MyDoorStationButtonForm*>& forms,
                       QPair<QString, QString> credentials);
    void addIoForm(QBaseIo* io, QVBoxLayout* layout, QList<MyDoorStationIoForm*>& forms);

    bool checkButtonsValidity(const QList<MyDoorStationButtonForm*>& forms, bool& missingCredentials) const;
    bool checkIosValidity(const QList<MyDoorStationIoForm*>& forms) const;
    bool formValid();
    void displayMissingCredentialsPopup();
    void displayInvalidFormPopup();

    void updateModule();
    void updateButtons();
    void updateInputs();
    void updateOutputs();

    const QList<MyDoorStationButtonForm*>& getButtonForms() const { return m_buttonForms; }
    const QList<MyDoorStationIoForm*>& getInputForms() const { return m_inputForms; }
    const QList<MyDoorStationIoForm*>& getOutputForms() const { return m_outputForms; }

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_buttonBox_helpRequested();

private:
    void updateIos(const QList<MyDoorStationIoForm*>& forms);
    // The stored pair of the button form at index (empty when it had none).
    QPair<QString, QString> storedUser(int index) const;
    // Whether the button form at index differs from what it showed at opening.
    bool buttonEdited(int index) const;

    Ui::MyDoorStationForm* ui;
    MyVoiceAssistantIoConfigForm* m_voiceForm = nullptr;
    MyObxManager& m_project;
    MyBaseDoorStationModule* m_module;
    QList<MyDoorStationButtonForm*> m_buttonForms;
    // The record's user list at opening, and the index in it of each button
    // form's pair (-1 for none): an untouched OK keeps the list as stored.
    QList<QPair<QString, QString>> m_storedUsers;
    QList<int> m_buttonUsers;
    QList<MyDoorStationIoForm*> m_inputForms;
    QList<MyDoorStationIoForm*> m_outputForms;
};
