#pragma once

#include "core/links/mycondition.h"

#include <QDialog>
#include <QList>

class MyObxManager;
class MyTreatComPc;
class QBaseIo;
class QMemoObj;
class QPoint;
class QRegulationLink;
class QVarObj;
class QVarSysObj;

namespace Ui {
class MyRegulationLinkForm;
}

// Sets up one temperature regulation link: on/off, proportional or fan-coil
// regulation, heating and/or cooling, the proportional speed, the offset,
// the inversion and the conditions. The link is written only by OK; the
// sensor's own settings may change earlier through Edit sensor.
class MyRegulationLinkForm : public QDialog
{
    Q_OBJECT

public:
    MyRegulationLinkForm(QWidget* parent, QRegulationLink* link, MyTreatComPc* taskManager);
    ~MyRegulationLinkForm() override;

    QRegulationLink* getRegulLink() const { return m_link; }

    // Fast, Medium and Slow, in that order.
    struct SpeedPreset
    {
        float negativeDelta;
        float positiveDelta;
        quint16 periodSeconds;
    };
    static constexpr int PresetCount = 3;

private slots:
    void on_radioButtonProportional_toggled(bool checked);
    void on_radioButtonOnOff_toggled(bool checked);
    void on_radioButtonFast_toggled(bool checked);
    void on_radioButtonMedium_toggled(bool checked);
    void on_radioButtonSlow_toggled(bool checked);
    void on_radioButtonUser_toggled(bool checked);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_tableCondition_customContextMenuRequested(const QPoint& pos);
    void on_pushButtonEditSensor_clicked();
    void cb_addConditionToForm();
    void cb_deleteCondition();

private:
    bool loadOutput();
    void loadCommand();
    void checkMatchingSpeed();
    void applyPreset(int preset);
    void watchSpeedEdits();
    void refreshConditionList();
    void refreshRegulationCheckBox();
    void failAndClose(const QString& title, const QString& text);

    Ui::MyRegulationLinkForm* ui;
    SpeedPreset m_presets[PresetCount];
    QRegulationLink* m_link;
    MyObxManager* m_project = nullptr;
    MyTreatComPc* m_taskManager;
    QBaseIo* m_outputIo = nullptr;
    QMemoObj* m_outputMemo = nullptr;
    QVarObj* m_outputVariable = nullptr;
    QVarSysObj* m_outputVarSys = nullptr;
    QList<MyCondition> m_conditions;
    // A stored value is kept until the user edits its own box; choosing a
    // preset speed edits the deltas and the period together.
    bool m_periodEdited = false;
    bool m_negativeEdited = false;
    bool m_positiveEdited = false;
    bool m_offsetEdited = false;
    // What the boxes showed once loaded: an edited box put back to it keeps
    // the stored value too.
    int m_shownPeriod = 0;
    double m_shownNegative = 0.0;
    double m_shownPositive = 0.0;
    double m_shownOffset = 0.0;
};
