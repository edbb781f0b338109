#pragma once

#include "core/com/mytreatcompc.h"
#include "core/modules/bus/qtrielecmodule.h"

#include <QByteArray>
#include <QDate>
#include <QObject>

class MyFrameDec;

// The exchanges of the three-phase meter dialog with its meter: the version,
// the live values of each phase and the energy counters (read sequence
// 0, 1, 2, 4, 8), and the counter reset with a new reference date (5, 6, 7,
// then the read sequence).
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

    int getTaskStep() const { return m_taskStep; }
    void setTaskStep(int step) { m_taskStep = step; }
    quint8 getResetSequence() const { return m_resetSequence; }
    // The counters restart from the date; the reset sequence follows.
    void startReset(const QDate& today);
    void startRead();

    static quint8 wiringMode(QTriElecModule::EnumWiringConfig config);
    void triElecDecodeInsta(QByteArray record);
    void triElecDecodeAbso(QByteArray record);
    const Phase& phase(int index) const { return m_phases[qBound(0, index, 2)]; }
    double energyWh() const { return m_energyWh; }
    // The counters' reference date; invalid when the meter sent none.
    QDate referenceDate() const { return QDate(2000 + m_year, m_month, m_day); }
    QByteArray resetRecord();

public slots:
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame);
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);

signals:
    void versionChanged(const QVersionNumber& version);
    void instantaneousRead();
    void countersRead();

private:
    void send(MyFrameDecEnum::HDR_Command command, const QByteArray& data, MyFrameDecEnum::HDR_Command reply,
              quint8 subCommand);
    void checkVersion(const QByteArray& data);

    MyTreatComPc* m_treatComPc = nullptr;
    QTriElecModule* m_module = nullptr;
    int m_taskStep = StepHello;
    quint8 m_resetSequence = 0;
    quint8 m_day = 0;
    quint8 m_month = 0;
    quint8 m_year = 0;
    Phase m_phases[3];
    double m_energyWh = 0.0;
};
