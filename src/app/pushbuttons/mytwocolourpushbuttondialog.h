#pragma once

#include "app/pushbuttons/mypushbuttonshared.h"

#include <QDialog>

class QBaseIo;
class QBaseModule;
class QCheckBox;
class QColorShape;
class QMouseEvent;
class QOutputC8Io;
template <class Led> class MyBacklitPushButtonModule;

// A model a two-colour LED dialog serves: its module type, the class named in
// its warnings and the cast to it.
struct MyTwoColourServed {
    int type;
    const char* modelClass;
    MyBacklitPushButtonModule<QOutputC8Io>* (*cast)(QBaseModule*);
};

struct MyTwoColourModel {
    int buttons;
    MyTwoColourServed served[2];
    int servedCount;
    bool castFirst; // the cast of the first model before the type check
};

// The settings dialog of a two-colour LED push-button or of a push-button
// with a temperature sensor: per button the input's name and long push and
// the LED's name with its on and off colours among eight named colours, and
// the backlight "on" intensities with the night handling.
class MyTwoColourPushButtonDialog : public QDialog {
    Q_OBJECT

public:
    ~MyTwoColourPushButtonDialog() override;

    // By module position: inputs 0 to N-1, LEDs N to 2N-1; null outside.
    QLineEdit* getLineEdit(int k) const;
    QCheckBox* getCheckBoxLong(int k) const;
    // The swatches of button k+1; null, with a warning, when the form has none.
    QColorShape* getLabelOn(int k) const;
    QColorShape* getLabelOff(int k) const;

public slots:
    void labelColor_clicked(QColorShape* sender, QMouseEvent* event);

protected:
    MyTwoColourPushButtonDialog(QWidget* parent, const MyTwoColourModel& model);

    // Called by the dialog once its form is set up.
    void open(QBaseIo* io);
    // QDialog::open() stays reachable beside it.
    using QDialog::open;
    void acceptDialog();
    void nightHandlingChanged();

    QBaseModule* m_module = nullptr;
    MyBacklightWidgets::Modes m_nightIntensityModes;

private:
    // The module as its family, after the checks of the model; null after
    // the failure line and a queued reject.
    MyBacklitPushButtonModule<QOutputC8Io>* checkedModule();
    void failOpening();

    MyTwoColourModel m_model;
    MyBacklightWidgets m_backlight;
};
