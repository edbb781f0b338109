#pragma once

#include "app/sensors/mymoduledialogframe.h"
#include "core/modules/qbasemoduledefs.h"

class MyTreatComPc;
class QBaseIo;
class QMovIo;

namespace Ui {
class movform;
}

// The motion detectors XPASO01, XPASO06 and XPASO07 in one form: the motion
// input's name, inverted contact and LED, the sensitivity; on the smart
// models also the luminosity input's name, the lux level above which the
// detector does nothing, and the smart detector's timer.
class movform : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    movform(QWidget* parent, MyTreatComPc* treatComPc, QBaseIo* io);
    ~movform() override;

    void initForm(QBaseModuleDefs::ModuleType type);

    // The smart detector's timer and notification as seconds from 00:00.
    static quint16 secondsOf(const QTime& time);
    // A sensitivity above the slider's 100 shows as the module's default.
    static int shownSensitivity(quint8 stored);

public slots:
    void on_check_NoAction_stateChanged(int state);
    void on_spinBox_valueChanged(int value);
    void on_checkBoxEnablesmartDetector_stateChanged(int state);
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();

private:
    void closeQueued(const char* slot);
    void failInit(const QString& warning);
    template <class Smart>
    void loadNoAction(const Smart& module);
    void loadTimer(const QMovIo& motion, quint16 tempo, quint16 preavis);
    template <class Smart>
    void writeNoAction(Smart& module) const;
    template <class Smart>
    void writeTimer(Smart& module) const;

    Ui::movform* ui;
    QBaseModule* m_module = nullptr;
    QBaseModuleDefs::ModuleType m_modType = QBaseModuleDefs::ModuleType(255);
};
