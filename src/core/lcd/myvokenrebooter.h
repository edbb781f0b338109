#pragma once

#include "core/lcd/mybasecomtask.h"

#include <QString>

// Restarts one module (CORESETSOFT with the guard word) and reports whether
// the module acknowledged it.
class MyVokenRebooter : public MyBaseComTask
{
    Q_OBJECT

public:
    MyVokenRebooter(QObject* parent, MyTreatComPc& treatComPc);

    // 0 once sent; else the send result, after failed.
    MyTreatComPc::ComError reboot(unsigned int const& moduleAddress);

signals:
    void success();
    // reason: the task manager's text of the error, or the module's refusal.
    void failed(QString reason);

public slots:
    void cb_com_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec const& frame) override;
    void cb_com_newFrameReceived(MyFrameDec frame) override;
};
