/*
 * Links the four-button form's signals, connected by name in setupUi, to the accept, reject and
 * night handling steps of the shared backlit dialog.
 */
#pragma once

#include "app/pushbuttons/mybacklitpushbuttondialog.h"

namespace Ui {
class b4form;
}

// The backlit push-button with four buttons (QB4Module).
class b4form : public MyBacklitPushButtonDialog {
    Q_OBJECT

public:
    b4form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~b4form() override;

private slots:
    void on_buttonBox_accepted() { acceptDialog(); }
    void on_buttonBox_rejected() { rejectFrame(); }
    void on_comboBoxNightHandling_currentIndexChanged(int index)
    {
        Q_UNUSED(index)
        nightHandlingChanged();
    }

private:
    // Owned here: created in the constructor, deleted in the destructor.
    Ui::b4form* ui;
};
