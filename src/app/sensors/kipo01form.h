#pragma once

#include "app/sensors/mymoduledialogframe.h"
#include "core/com/mytreatcompc.h"

class MyFrameDec;
class QComboBox;
class QPulseModule;
class QSpinBox;

namespace Ui {
class kipo01form;
}

// The pulse counter module: per input and for the combined sensor, what is
// metered, how many pulses make how many units, the unit and the time unit;
// which inputs make up the combined sensor and with which sign. While the
// master is connected it reads the module's counters into the model as it
// opens, one request at a time.
class kipo01form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    kipo01form(QWidget* parent, QPulseModule* module, MyTreatComPc* taskManager);
    ~kipo01form() override;

    enum ReadStep { StepIdle = 0, StepHello = 1, StepPartial = 2, StepAbsolute = 3, StepEnded = 4 };
    int getStep() const { return m_step; }

    // Row accessors for inputs 1 to 3 (rows 0 to 2); null for any other row.
    QComboBox* getComboType(int row) const;
    QSpinBox* getSpinBoxPulse(int row) const;
    QSpinBox* getSpinBoxValue(int row) const;
    QLineEdit* getLineEditName(int row) const;
    QComboBox* getComboCombi(int row) const;

    // The first input (index 0 to 2) with a pulse type, and the next after current.
    bool getFirstConfiguratedIo(quint8& index) const;
    bool getNextConfiguratedIo(quint8 current, quint8& index) const;

public slots:
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void enableComboCombination();

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected() { reject(); }
    void on_comboBoxType1_currentIndexChanged(int index) { enableInputRow(0, index); }
    void on_comboBoxType2_currentIndexChanged(int index) { enableInputRow(1, index); }
    void on_comboBoxType3_currentIndexChanged(int index) { enableInputRow(2, index); }
    void on_comboBoxType4_currentIndexChanged(int index);
    void on_pushButtonRead_clicked();

private:
    void fillLists();
    bool loadInputs();
    void restoreCombination();
    void enableInputRow(int row, int index);
    bool checkInputs();
    bool checkCombination();
    bool inputsPresent() const;
    bool writeInputs();
    void linkTaskManager();
    void sendCounterRequest(quint8 what);
    void refreshData();

    Ui::kipo01form* ui;
    MyTreatComPc* m_taskManager;
    QPulseModule* m_module;
    bool m_rebuilding = false;
    int m_step = StepIdle;
    quint8 m_requestCounter = 0;
    bool m_linked = false;
    // The input being read, shared by every instance: a new reading starts
    // from the input the last one stopped at.
    static quint8 s_inputIndex;
};
