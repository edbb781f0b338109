#pragma once

#include "core/com/myzvftdi.h"

#include <QDialog>
#include <QList>
#include <QSharedPointer>

class MyObxManager;
class MyStatusData;
class MyStatusListWidget;
class MyTreatComPc;
class QAmpliModule;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;
class QSoundIo;
class QSpinBox;

namespace Ui {
class MyAmpliDialog;
}

// Settings of a whole amplifier module, whichever of its outputs it was opened
// for: the module's name, its four auxiliary inputs (name, infrared emitter
// driving the connected device) and its four loudspeaker outputs (name,
// maximum volume, station group, balance). A second tab shows the outputs'
// live status. The model is written only on OK.
class MyAmpliDialog : public QDialog
{
    Q_OBJECT

public:
    MyAmpliDialog(QWidget* parent, QSoundIo* io, MyObxManager* project, MyTreatComPc* treatComPc);
    ~MyAmpliDialog() override;

    static constexpr int AuxCount = 4;
    static constexpr int OutputCount = 4;

public slots:
    void accept() override;

private slots:
    void enableAuxiliary(bool clicked);
    void cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus);
    void cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);
    // Live or not: a lost or refused session shows as not connected.
    void showLiveness(bool live);

private:
    void connectSlots();
    void loadFromObx();
    void loadModuleParameters();
    void loadAuxiliaries();
    void loadOutputSettings();
    void saveToObx();
    void saveModuleParameters();
    void saveAuxiliaries();
    void saveOutputSettings();
    void fillStationGroupsComboBoxes(QList<QSoundIo*> outputs);
    void fillIrOutputsComboBoxes();
    void enableStatus(bool connected);
    void refreshInterface();
    // The module's outputs 1 to 4, null where the module lacks one.
    QList<QSoundIo*> outputs() const;

    Ui::MyAmpliDialog* ui;
    QSoundIo* m_io;
    QAmpliModule* m_module;
    MyObxManager* m_project;
    MyTreatComPc* m_treatComPc;
    MyStatusListWidget* m_statusList = nullptr;
    // Controls by auxiliary and by output, index n-1 for number n.
    QList<QCheckBox*> m_cbAux;
    QList<QLineEdit*> m_editAux;
    QList<QComboBox*> m_cbIrAux;
    QList<QLineEdit*> m_editNameHp;
    QList<QSpinBox*> m_sbMaxVol;
    QList<QComboBox*> m_cbStation;
    QList<QSlider*> m_sliderBalance;
};
