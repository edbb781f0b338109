#pragma once

#include "core/modules/bus/myridevodazamodule.h"

#include <QDialog>
#include <QMap>

class QBaseIo;

namespace Ui {
class polutherm01form;
}

// The thermostat push-button: its screensaver, date and time formats,
// proximity sensor and touch sensitivity, the sound on pushes, the screen
// intensity by day and night with the night handling, and the module name.
class polutherm01form : public QDialog {
    Q_OBJECT

public:
    polutherm01form(QWidget* parent, QBaseIo* io);
    ~polutherm01form() override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_cbScSaverType_currentIndexChanged(QString text);
    void on_cbMode_currentIndexChanged(QString text);

private:
    void load();

    Ui::polutherm01form* ui;
    QBaseIo* m_io;
    MyRidevodazaModule* m_module = nullptr;
    QMap<int, MyRidevodazaModule::Xpolutherm01TouchSensitivity> m_sensitivity;
};
