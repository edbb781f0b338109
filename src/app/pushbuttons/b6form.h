/*
 * Hands the six-button form's signals to the shared backlit dialog.
 */
#pragma once

#include "app/pushbuttons/mybacklitpushbuttondialog.h"

namespace Ui {
class b6form;
}

// The backlit push-button with six buttons (QB6Module).
class b6form : public MyBacklitPushButtonDialog {
    Q_OBJECT

public:
    b6form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~b6form() override;

private slots:
    void on_buttonBox_accepted() { acceptDialog(); }
    void on_buttonBox_rejected() { rejectFrame(); }
    // The slot name carries the object name comboBoxNightHandling; renaming either one alone
    // breaks the automatic connection.
    void on_comboBoxNightHandling_currentIndexChanged(int index)
    {
        Q_UNUSED(index)
        nightHandlingChanged();
    }

private:
    Ui::b6form* ui;
};
