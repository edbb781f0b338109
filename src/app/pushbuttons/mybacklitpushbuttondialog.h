#pragma once

#include "app/pushbuttons/mypushbuttonshared.h"
#include "app/sensors/mymoduledialogframe.h"

class MyBaseBxModule;
class QCheckBox;
class QLabel;

// What the backlit push-button dialogs differ in.
struct MyBacklitModel {
    int buttons;
    const char* modelClass; // named in the failed-cast warning
    bool single;            // one button: unnumbered rows, a fault stops loading and OK, no red line
    bool reloadNightWindow; // the night window is loaded whatever the family
    bool backlightFirst;    // OK writes the backlight before the rows
};

// The settings dialog of a backlit push-button with one to six buttons: per
// button the input's name, long push and inversion and the LED's name, the
// backlight as far as the button family has one, the live status and the
// voice-assistant settings of the module's I/Os.
class MyBacklitPushButtonDialog : public MyModuleDialogFrame {
    Q_OBJECT

public:
    ~MyBacklitPushButtonDialog() override;

    using MyModuleDialogFrame::getLineEdit;
    // By module position: inputs 0 to N-1, LEDs N to 2N-1; null outside.
    QLineEdit* getLineEdit(int k) const;
    QCheckBox* getCheckBoxLong(int k) const;
    QCheckBox* getCheckBoxInverted(int k) const;

protected:
    MyBacklitPushButtonDialog(QWidget* parent, MyTreatComPc* treatComPc, const MyBacklitModel& model);

    using Cast = MyBaseBxModule* (*)(QBaseModule*);
    // Called by the dialog once its form is set up.
    void open(QBaseIo* io, Cast cast);
    // QDialog::open() stays reachable beside it.
    using QDialog::open;
    void acceptDialog();
    void nightHandlingChanged();

    MyBaseBxModule* m_module = nullptr;
    MyBacklightWidgets::Modes m_nightIntensityModes;

private:
    bool loadRows(const QBaseIo* opened);
    void applyFamily();
    bool rowsWritable() const;
    void writeRows();
    bool hasBacklight() const;
    void writeBacklight(QParamBacklight& record) const;
    template <class W> W* widget(const QString& name) const { return findChild<W*>(name); }
    QString rowName(const char* stem, const char* single, int n) const;

    MyBacklitModel m_model;
    MyBacklightWidgets m_backlight;
};
