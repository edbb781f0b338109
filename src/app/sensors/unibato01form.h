#pragma once

#include "app/sensors/mymoduledialogframe.h"
#include "core/com/mytreatcompc.h"

#include <cstdint>

class MyFrameDec;
class MyTriElecMeterExchange;
class QElecIo;
class QMonElecModule;

namespace Ui {
class unibato01form;
}

// The single-phase energy meter: the module's name and mains frequency, the
// meter I/O's name and its energy counter with the date it counts from. The
// counter is read, or reset after a confirmation, when the status list asks.
class unibato01form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    unibato01form(QWidget* parent, QElecIo* io, MyTreatComPc* taskManager);
    ~unibato01form() override;

    // The counter sequence's steps, as the meter exchange's steps read for this dialog.
    enum TaskStep { StepAskCounter = 0, StepCounterAsked = 1, StepHello = 2, StepReset = 3, StepResetSent = 4,
                    StepEnded = 5 };
    int getTaskStep() const;
    void monoElecDecodeAbso(QByteArray record);
    // The meter sequence, for the tests.
    MyTriElecMeterExchange* exchange() const { return m_exchange; }

public slots:
    void reject() override;
    void cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus);
    void cb_statusWidget_askStatusRequested(uint64_t uid);
    void cb_statusWidget_clearRequested(uint64_t uid);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame);
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);

private slots:
    void on_buttonBoxOKCancel_accepted();
    void on_buttonBoxOKCancel_rejected() { reject(); }

private:
    bool open(QElecIo* io);
    // QDialog::open() stays reachable beside it.
    using QDialog::open;
    void showCounter();

    Ui::unibato01form* ui;
    QElecIo* m_io = nullptr;
    QMonElecModule* m_module = nullptr;
    MyTriElecMeterExchange* m_exchange = nullptr;
};
