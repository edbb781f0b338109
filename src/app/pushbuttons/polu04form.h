#pragma once

#include "app/pushbuttons/myrgbpushbuttondialog.h"

namespace Ui {
class polu04form;
}

// The RGB push-button with 4 keys (QPolu04Module), and the touch push-button whose face has 4 keys.
class polu04form : public MyRgbPushButtonDialog {
    Q_OBJECT

public:
    polu04form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~polu04form() override;

private slots:
    void on_buttonBoxOkCancel_accepted() { acceptDialog(); }
    void on_buttonBoxOkCancel_rejected() { rejectFrame(); }
    void on_comboBoxMode_currentIndexChanged(int index)
    {
        Q_UNUSED(index)
        nightHandlingChanged();
    }

private:
    Ui::polu04form* ui;
};
