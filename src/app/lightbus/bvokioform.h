#pragma once

#include "app/sensors/mymoduledialogframe.h"
#include "core/com/mytreatcompc.h"

class MyBvokIo;
class MyBvokIoExchange;
class MyVedalo01Module;

namespace Ui {
class BvokIoForm;
}

// One lamp driver on the light bus of an LED-driver module: its name,
// maximum current (confirmed twice when changed), dim range and memorized
// value; its version read at opening and its light-on time read or reset
// on request, through the module.
class BvokIoForm : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    BvokIoForm(QWidget* parent, QBaseIo* io, MyTreatComPc* taskManager);
    ~BvokIoForm() override;

    MyBvokIoExchange* exchange() const { return m_exchange; }

public slots:
    void accept() override;
    void reject() override;
    void on_cbMaxCurrent_currentIndexChanged(int index);
    void on_pb_updateTime_clicked();
    void on_pb_reset_clicked();
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void formEndOfTask(MyTreatComPc::returnOfTaskStatus status, QString text);

private:
    void onEnded(MyTreatComPc::returnOfTaskStatus status, const QString& text);
    int selectedCurrent() const;
    bool confirmCurrentChange();

    Ui::BvokIoForm* ui;
    MyBvokIo* m_driver = nullptr;
    MyVedalo01Module* m_module = nullptr;
    MyBvokIoExchange* m_exchange = nullptr;
};
