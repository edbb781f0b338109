#pragma once

#include "app/pushbuttons/myrgbpushbuttondialog.h"

namespace Ui {
class polu06form;
}

// The RGB push-button with 6 keys (QPolu06Module), and the touch push-button whose face has 6 keys.
class polu06form : public MyRgbPushButtonDialog {
    Q_OBJECT

public:
    polu06form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~polu06form() override;

private slots:
    void on_buttonBoxOkCancel_accepted() { acceptDialog(); }
    void on_buttonBoxOkCancel_rejected() { rejectFrame(); }
    void on_comboBoxMode_currentIndexChanged(int index)
    {
        Q_UNUSED(index)
        nightHandlingChanged();
    }

private:
    Ui::polu06form* ui;
};
