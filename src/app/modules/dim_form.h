#pragma once

#include "app/sensors/mymoduledialogframe.h"

class MyTreatComPc;
class QBaseIo;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace Ui {
class dim_form;
}

// The 8-channel dimmer XVEDA01: per channel its name, consumption and dimmer
// parameters. Firmware 45 and later has the extended parameter set (boost,
// maximum, start at minimum, cancel DediVar); before 33 the minimum and the
// output mode are shown read-only.
class dim_form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    dim_form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~dim_form() override;

    static constexpr int RowCount = 8;

    // Row look-ups for a channel from 0 to 7; null (and a debug line) otherwise.
    QLineEdit* getLineEditName(int index) const;
    QLabel* getLabelName(int index) const;
    QLabel* getOptionLabelName(int index) const;
    QSpinBox* getSpinBoxValMin(int index) const;
    QSpinBox* getSpinBoxBoost(int index) const;
    QSpinBox* getSpinBoxMax(int index) const;
    QSpinBox* getSpinBoxConso(int index) const;
    QCheckBox* getCheckBoxValMemo(int index) const;
    QCheckBox* getCheckBoxStartAtMin(int index) const;
    QCheckBox* getCheckBoxcancelSotDim(int index) const;
    // The Options tab's box under the extended set, the Settings tab's otherwise.
    QCheckBox* getCheckBoxSingleEdge(int index) const;

    int paramVersion() const { return m_paramVersion; }

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_lineEditName_1_editingFinished();
    void on_lineEditName_2_editingFinished();
    void on_lineEditName_3_editingFinished();
    void on_lineEditName_4_editingFinished();
    void on_lineEditName_5_editingFinished();
    void on_lineEditName_6_editingFinished();
    void on_lineEditName_7_editingFinished();
    void on_lineEditName_8_editingFinished();
    void reject() override;

private:
    void displayParam();
    // False, with a box and the field focused, when a channel's minimum is above its maximum.
    bool limitsAcceptable();
    void fillRows(const QBaseIo* edited, QList<QBaseIo*>& voiceIos);
    bool extended() const { return m_paramVersion != 0; }
    template <class Widget>
    Widget* rowWidget(const char* lookUp, const QString& pattern, int index) const;
    void echoName(int index);

    Ui::dim_form* ui;
    int m_paramVersion = 0;
};
