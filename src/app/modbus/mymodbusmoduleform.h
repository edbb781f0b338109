#pragma once

#include "core/com/myzvftdi.h"
#include "core/io/qbaseiodefs.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSharedPointer>

class MyBaseModbusComWidget;
class MyBaseModbusModule;
class MyGenIoListWidget;
class MyObxManager;
class MyStatusData;
class MyStatusListWidget;
class MyTreatComPc;
class MyVoiceAssistantIoConfigForm;
class QBaseIo;

namespace Ui {
class MyModbusModuleForm;
}

// Settings of one Modbus slave (generic device, energy meter, HVAC device):
// its name, link settings and slave address, one I/O list per I/O type, the
// live status of its I/Os and their voice-assistant settings. New and removed
// I/Os stay pending in the lists until OK; Cancel leaves the module as it was
// (only its I/O serial counter keeps the advance of each creation request).
class MyModbusModuleForm : public QDialog
{
    Q_OBJECT

public:
    MyModbusModuleForm(QWidget* parent, MyBaseModbusModule* module, MyTreatComPc* treatComPc, QBaseIo* io);
    ~MyModbusModuleForm() override;

    void reloadUi();
    void enableStatus(bool connected);
    void refreshInterface();
    // Flags of the temperature and energy I/Os that follow from their registers.
    void syncMbParamToBasisIo();

public slots:
    void accept() override;
    void reject() override;
    void cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus);
    void cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);
    // Live or not: a lost or refused session shows as not connected.
    void showLiveness(bool live);
    void cb_genIoListWidget_requestCreateIoInvoke(QBaseIoDefs::TypeIo ioType);
    void cb_buttonBox_helpRequested();

private:
    void fitTabs();
    void refuse(const QString& text);
    bool refuseAccept(const QString& text);
    MyGenIoListWidget* addIoListTab(QBaseIoDefs::TypeIo type, const QList<QBaseIo*>& ios, int index, QBaseIo* io);

    Ui::MyModbusModuleForm* ui;
    MyVoiceAssistantIoConfigForm* m_voiceForm = nullptr;
    MyBaseModbusComWidget* m_comWidget = nullptr;
    MyStatusListWidget* m_statusList = nullptr;
    MyBaseModbusModule* m_module = nullptr;
    MyObxManager* m_project = nullptr;
    MyTreatComPc* m_treatComPc = nullptr;
    QHash<QBaseIoDefs::TypeIo, MyGenIoListWidget*> m_ioLists;
    // The lists of the types a generic device has no I/O of yet.
    QHash<QBaseIoDefs::TypeIo, QList<QBaseIo*>*> m_emptyIoLists;
    // -1: no limit.
    qint32 m_maxRegisters = -1;
    // The I/O serials the dialog has used up; the module's own counter moves
    // only on OK, so a Cancel leaves it as it was.
    quint32 m_lastIoSerial = 0;
};
