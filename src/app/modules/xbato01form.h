#pragma once

#include "app/sensors/mymoduledialogframe.h"

class MyBato01Module;
class MyObxManager;
class MyTreatComPc;
class QBaseIo;
class QElecIo;

namespace Ui {
class xbato01form;
}

// The energy meter XBATO01: the module's identity, the meter's name, whether
// the installation it measures has one or three phases, the meter's live
// status (whose refresh and reset buttons do nothing here) and the voice
// settings of the module's I/Os.
class xbato01form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    xbato01form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~xbato01form() override;

public slots:
    void on_buttonBox_accepted();
    void cb_statusWidget_askStatusRequested(unsigned long uid);
    void cb_statusWidget_clearRequested(unsigned long uid);

private:
    Ui::xbato01form* ui;
    MyBato01Module* m_module = nullptr;
    QElecIo* m_io = nullptr;
};
