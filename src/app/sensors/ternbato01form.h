#pragma once

#include "app/sensors/mymoduledialogframe.h"
#include "core/com/mytreatcompc.h"
#include "core/modules/bus/qtrielecmodule.h"

class MyFrameDec;
class MyTriElecMeterExchange;
class QElecIo;

namespace Ui {
class ternbato01form;
}

// The three-phase energy meter: the module's name, mains frequency and
// wiring and the meter I/O's name; on one page without tabs, the live
// values of each phase and the energy counters, read from the meter at
// opening and on Refresh, and reset after a confirmation.
class ternbato01form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    ternbato01form(QWidget* parent, QElecIo* io, MyTreatComPc* taskManager);
    ~ternbato01form() override;

    // The name edit of an I/O position (0 to 2); null for any other.
    QLineEdit* getEditLine(int position) const;
    static quint8 wiringMode(QTriElecModule::EnumWiringConfig config);
    void triElecDecodeInsta(QByteArray record);
    void triElecDecodeAbso(QByteArray record);
    // The meter sequence, for the tests.
    MyTriElecMeterExchange* exchange() const { return m_exchange; }
    int getTaskStep() const;

public slots:
    void reject() override;
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame);
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);

private slots:
    void on_buttonBoxOKCancel_accepted();
    void on_buttonBoxOKCancel_rejected();
    void on_pushButtonRefresh_clicked();
    void on_pushButtonReset_clicked();

private:
    void showPhases();
    void showCounters();

    Ui::ternbato01form* ui;
    QElecIo* m_io = nullptr;
    QTriElecModule* m_module = nullptr;
    MyTriElecMeterExchange* m_exchange = nullptr;
};
