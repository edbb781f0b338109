#pragma once

#include "app/pushbuttons/mypushbuttonshared.h"
#include "app/sensors/mymoduledialogframe.h"
#include "core/params/qparambx.h"

class MyBasePoluxModule;
class QCheckBox;
class QColorShape;
class QMouseEvent;

// The settings dialog of an RGB push-button (and of the touch push-button by
// its face): per key the input's name and long push and the LED's name with
// its on and off colours, the backlight, the sound on pushes, the touch
// sensitivity of the touch push-button, the live status and the
// voice-assistant settings of the module's I/Os.
class MyRgbPushButtonDialog : public MyModuleDialogFrame {
    Q_OBJECT

public:
    ~MyRgbPushButtonDialog() override;

    // The widgets of the key at the 0-based index; null, with a warning, when the form has none.
    QLineEdit* getLineEditInput(int index) const;
    QCheckBox* getCheckBoxLongPush(int index) const;
    QLineEdit* getLineEditOutput(int index) const;
    QColorShape* getLabelOn(int index) const;
    QColorShape* getLabelOff(int index) const;

public slots:
    void labelColor_clicked(QColorShape* sender, QMouseEvent* event);

protected:
    // keys: 2, 4 or 6; modelClass: named in the failed-cast warning.
    MyRgbPushButtonDialog(QWidget* parent, int keys, const char* modelClass);

    // Called by the dialog once its form is set up.
    void open(QBaseIo* io, MyTreatComPc* treatComPc);
    // QDialog::open() stays reachable beside it.
    using QDialog::open;
    void acceptDialog();
    void nightHandlingChanged();

    MyBasePoluxModule* m_module = nullptr;
    MyBacklightWidgets::Modes m_nightIntensityModes;
    QMap<QString, QParamBx::BeepMode> m_beepModes;

private:
    template <class W> W* keyWidget(const char* prefix, int index) const;
    bool loadKeys(const QBaseIo* opened);
    bool isTouchPushButton() const;

    int m_keys;
    const char* m_modelClass;
    MyBacklightWidgets m_backlight;
};
