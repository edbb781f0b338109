/*
 * Passes the form's button box and night handling choice on to the shared backlit dialog. Qt
 * connects these slots by name in setupUi, so they must match the form's object names.
 */
#pragma once

#include "app/pushbuttons/mybacklitpushbuttondialog.h"

namespace Ui {
class b1form;
}

// The backlit push-button with one button (QB1Module).
class b1form : public MyBacklitPushButtonDialog {
    Q_OBJECT

public:
    b1form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~b1form() override;

private slots:
    void on_buttonBoxCOk_accepted() { acceptDialog(); }
    void on_buttonBoxCOk_rejected() { rejectFrame(); }
    void on_comboBoxNightHandling_currentIndexChanged(int index)
    {
        Q_UNUSED(index)
        nightHandlingChanged();
    }

private:
    Ui::b1form* ui;
};
