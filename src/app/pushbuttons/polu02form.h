#pragma once

#include "app/pushbuttons/myrgbpushbuttondialog.h"

namespace Ui {
class polu02form;
}

// The RGB push-button with 2 keys (QPolu02Module), and the touch push-button whose face has 2 keys.
class polu02form : public MyRgbPushButtonDialog {
    Q_OBJECT

public:
    polu02form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~polu02form() override;

private slots:
    void on_buttonBoxOkCancel_accepted() { acceptDialog(); }
    void on_buttonBoxOkCancel_rejected() { rejectFrame(); }
    void on_comboBoxMode_currentIndexChanged(int index)
    {
        Q_UNUSED(index)
        nightHandlingChanged();
    }

private:
    Ui::polu02form* ui;
};
