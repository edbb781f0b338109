#pragma once

#include "app/pushbuttons/mytwocolourpushbuttondialog.h"

namespace Ui {
class miro02form;
}

// The 2-button two-colour LED push-button (QMiro02Module) and push-button with a temperature sensor (QKemal02Module).
class miro02form : public MyTwoColourPushButtonDialog {
    Q_OBJECT

public:
    miro02form(QWidget* parent, QBaseIo* io);
    ~miro02form() override;

private slots:
    void on_buttonBox_accepted() { acceptDialog(); }
    void on_buttonBox_rejected() { reject(); }
    void on_comboBoxMode_currentIndexChanged(int index)
    {
        Q_UNUSED(index)
        nightHandlingChanged();
    }

private:
    Ui::miro02form* ui;
};
