#pragma once

#include "app/pushbuttons/mytwocolourpushbuttondialog.h"

namespace Ui {
class miro01form;
}

// The 1-button two-colour LED push-button (QMiro01Module) and push-button with a temperature sensor (QKemal01Module).
class miro01form : public MyTwoColourPushButtonDialog {
    Q_OBJECT

public:
    miro01form(QWidget* parent, QBaseIo* io);
    ~miro01form() override;

private slots:
    void on_buttonBox_accepted() { acceptDialog(); }
    void on_buttonBox_rejected() { reject(); }
    void on_comboBoxMode_currentIndexChanged(int index)
    {
        Q_UNUSED(index)
        nightHandlingChanged();
    }

private:
    Ui::miro01form* ui;
};
