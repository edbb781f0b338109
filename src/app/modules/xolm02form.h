#pragma once

#include "app/sensors/mymoduledialogframe.h"
#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"

#include <QTimer>

class MyXolm02NetworkExchange;
class QCheckBox;
class QLabel;
class QLineEdit;
class QValidator;
class QXolm02Module;

namespace Ui {
class xolm02form;
}

// The older touch screens with IP, XOLM02 and XOLM04: names of the four
// inputs (with long push), the four LED indicators and the screen lock, the
// access code, the speaker volume (XOLM04) and the network settings, with
// the device's live network state read every ten seconds and the settings
// sent to it on "Apply now" or after OK when they differ from the device's.
class xolm02form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    static constexpr int RefreshIntervalMs = 10000;

    xolm02form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~xolm02form() override;

    // The name edit of I/O 0 to 3 or 10 to 13; null for any other number.
    QLineEdit* getLineEdit(int ioNumber) const;
    using MyModuleDialogFrame::getLineEdit;
    // The long-push box of I/O 0 to 3; null for any other number.
    QCheckBox* getCheckBoxLong(int ioNumber) const;

    MyXolm02NetworkExchange* exchange() const { return m_exchange; }
    QTimer& refreshStatusTimer() { return m_refreshStatusTimer; }

public slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();
    void on_lineEditIpAdr_textChanged(const QString& text);
    void on_lineEditIpAdr_editingFinished();
    void on_checkBoxUseDHPC_toggled(bool checked);
    void on_lineEditCode_textChanged(const QString& text);
    void on_lineEditCode_editingFinished();
    void on_pushButtonApply_clicked();

    void cb_refreshStatusTimer_timeout();
    void cb_checkNetworkCfg();
    // The network conversation's slots, run by the exchange.
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);

private:
    void judgeField(QLineEdit* edit, bool acceptable);
    void endEditing(QLineEdit* edit);
    bool ipTextAcceptable() const;
    void updateApplyEnabled();
    void takeApplySettings();
    static void showState(QLabel* label, bool on);

    Ui::xolm02form* ui;
    QXolm02Module* m_module = nullptr;
    MyXolm02NetworkExchange* m_exchange = nullptr;
    QValidator* m_ipValidator = nullptr;
    QValidator* m_codeValidator = nullptr;
    QTimer m_refreshStatusTimer;
};
