#pragma once

#include "app/pushbuttons/mytwocolourpushbuttondialog.h"

namespace Ui {
class miro04form;
}

// The 4-button two-colour LED push-button (QMiro04Module) and push-button with a temperature sensor (QKemal04Module).
class miro04form : public MyTwoColourPushButtonDialog {
    Q_OBJECT

public:
    miro04form(QWidget* parent, QBaseIo* io);
    ~miro04form() override;

private slots:
    void on_buttonBox_accepted() { acceptDialog(); }
    void on_buttonBox_rejected() { reject(); }
    void on_comboBoxMode_currentIndexChanged(int index)
    {
        Q_UNUSED(index)
        nightHandlingChanged();
    }

private:
    Ui::miro04form* ui;
};
