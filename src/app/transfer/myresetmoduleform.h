#pragma once

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"

#include <QDialog>

class MyObxManager;
class QAbstractButton;
class Ui_MyResetModuleForm;

// Restarts one module, soft or hard, through its master's task manager, and
// logs what was sent, the send failures and the restart and acknowledge
// reports coming back from the bus. Without a task manager nothing is sent.
class MyResetModuleForm : public QDialog
{
    Q_OBJECT

public:
    MyResetModuleForm(QWidget* parent, const MyObxManager& project, MyTreatComPc* taskManager);
    ~MyResetModuleForm() override;

    // Eight hexadecimal digits, the whole text.
    static bool isAddressText(const QString& text);
    // The restart frame waiting for its acknowledge or report; invalid when none.
    const MyFrameDec& getPendingFrame() const { return m_pendingFrame; }

public slots:
    void cb_com_newFrame(MyFrameDec frame);
    void cb_com_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame);

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_buttonBox_rejected();
    void on_leAbsAddr_textChanged(const QString& text);
    void on_cbModList_currentIndexChanged(int index);
    void on_pbClear_clicked();

private:
    void sendReset();
    // The reference name of the module in the field, with its address.
    QString fieldModuleText() const;
    void log(const QString& line);

    Ui_MyResetModuleForm* ui;
    MyTreatComPc* m_taskManager;
    MyFrameDec m_pendingFrame;
};
