/*
 * Connects the six-button form to the shared two-colour dialog by slot names that setupUi matches
 * to the form's objects. Cancel goes straight to reject, while OK goes through acceptDialog.
 */
#pragma once

#include "app/pushbuttons/mytwocolourpushbuttondialog.h"

namespace Ui {
class miro06form;
}

// The 6-button push-button with a temperature sensor (QKemal06Module).
class miro06form : public MyTwoColourPushButtonDialog {
    Q_OBJECT

public:
    miro06form(QWidget* parent, QBaseIo* io);
    ~miro06form() override;

private slots:
    void on_buttonBox_accepted() { acceptDialog(); }
    void on_buttonBox_rejected() { reject(); }
    void on_comboBoxMode_currentIndexChanged(int index)
    {
        Q_UNUSED(index)
        nightHandlingChanged();
    }

private:
    Ui::miro06form* ui;
};
