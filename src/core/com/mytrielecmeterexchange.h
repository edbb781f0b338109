#pragma once

#include "core/com/mytreatcompc.h"
#include "core/modules/bus/qtrielecmodule.h"

#include <QByteArray>
#include <QDate>
#include <QObject>

class MyFrameDec;
class MyOwedAcknowledges;
class MyUserQuestion;
class QMonElecModule;

// The exchanges of the energy meter dialogs with their meter. The
// three-phase meter reads its version, the live values of each phase and
// the energy counters (read sequence 0, 1, 2, 4, 8), and resets its counters
// with a new reference date (5, 6, 7, then the read sequence). The
// single-phase meter reads its counter alone (2, 4, 8) and resets it without
// reading again (5, 6, 7, 8); its records have no counting-mode byte and one
// counter instead of three.
class MyTriElecMeterExchange : public QObject
{
    Q_OBJECT

public:
    enum Step { StepHello = 0, StepAskInsta = 1, StepAskAbso = 2, StepAbsoAsked = 4, StepResetHello = 5,
                StepReset = 6, StepResetSent = 7, StepEnded = 8 };

    struct Phase
    {
        double voltage = 0.0; // V
        double current = 0.0; // A
        double angle = 0.0;   // degrees
        double power = 0.0;   // W
    };

    MyTriElecMeterExchange(MyTreatComPc* taskManager, QTriElecModule* module, QObject* parent = nullptr);
    MyTriElecMeterExchange(MyTreatComPc* taskManager, QMonElecModule* module, QObject* parent = nullptr);

    int getTaskStep() const { return m_taskStep; }
    void setTaskStep(int step) { m_taskStep = step; }
    quint8 getResetSequence() const { return m_resetSequence; }
    // The counters restart from the date; the reset sequence follows.
    void startReset(const QDate& today);
    // Asks the user the question text (Yes or No, default Yes); unless the
    // answer is No, the counters restart from today.
    void confirmReset(MyUserQuestion& user, const QString& text);
    void startRead();

    static quint8 wiringMode(QTriElecModule::EnumWiringConfig config);
    void triElecDecodeInsta(QByteArray record);
    // The counter record of the exchange's meter.
    void triElecDecodeAbso(QByteArray record);
    const Phase& phase(int index) const { return m_phases[qBound(0, index, 2)]; }
    double energyWh() const { return m_energyWh; }
    // The counters' reference date; invalid when the meter sent none.
    QDate referenceDate() const { return QDate(2000 + m_year, m_month, m_day); }
    QByteArray resetRecord();

    struct MeterModel;

public slots:
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame);
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);

signals:
    void versionChanged(const QVersionNumber& version);
    void instantaneousRead();
    void countersRead();
    // A read or a reset ended on a failure; reason names it, for the dialog to tell.
    void failed(const QString& reason);

private:
    MyTriElecMeterExchange(MyTreatComPc* taskManager, QBaseModule* module, QTriElecModule* wiredModule,
                           const MeterModel& model, QObject* parent);
    void send(MyFrameDecEnum::HDR_Command command, const QByteArray& data, MyFrameDecEnum::HDR_Command reply,
              quint8 subCommand);
    void checkVersion(const QByteArray& data);
    int firstReadStep() const;
    // A read or reset sequence was started and has not ended.
    bool running() const;
    // Tells what ended the running sequence, once.
    void tell(const QString& why);

    const MeterModel& m_model;
    MyTreatComPc* m_treatComPc = nullptr;
    QBaseModule* m_module = nullptr;
    // The three-phase meter, whose counter request carries its wiring; null for the single-phase one.
    QTriElecModule* m_wiredModule = nullptr;
    int m_taskStep = StepHello;
    quint8 m_resetSequence = 0;
    // A read or reset sequence runs; the running one is a reset, not yet acknowledged.
    bool m_running = false;
    bool m_resetting = false;
    quint8 m_day = 0;
    quint8 m_month = 0;
    quint8 m_year = 0;
    Phase m_phases[3];
    double m_energyWh = 0.0;
    // What the reset's hello still owes before the reset may leave.
    MyOwedAcknowledges* m_helloAcks = nullptr;
};
