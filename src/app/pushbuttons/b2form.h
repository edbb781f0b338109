/*
 * Forwards OK, Cancel and night handling changes to the shared backlit dialog, through slots that
 * setupUi connects by name.
 */
#pragma once

#include "app/pushbuttons/mybacklitpushbuttondialog.h"

namespace Ui {
class b2form;
}

// The backlit push-button with two buttons (QB2Module).
class b2form : public MyBacklitPushButtonDialog {
    Q_OBJECT

public:
    b2form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~b2form() override;

private slots:
    void on_buttonBox_accepted() { acceptDialog(); }
    void on_buttonBox_rejected() { rejectFrame(); }
    void on_comboBoxNightHandling_currentIndexChanged(int index)
    {
        // The index is not needed: the base class reads the combo box's current text.
        Q_UNUSED(index)
        nightHandlingChanged();
    }

private:
    Ui::b2form* ui;
};
